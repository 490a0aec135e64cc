// kxmain.cpp - main of kx-ec3k5: the start-up from the command line and the
// environment, and the batch run "-refresh" that rewrites the print list of
// the position and ends.
// Exit codes: 0 after an interactive end without saving; 1 after saving or
// a batch run that ended (the verdict is in the print list); 2 after a wrong
// call or set-up (the four arguments missing: the usage on standard error;
// an id that is no number or out of its range, a fifth argument other than
// -refresh, a missing environment variable: one line on standard error) and
// when a batch run could not read the position file or write its outputs;
// 2 also when the position is open in another window (the window's or the
// batch run's claim on it is held by a live session), and when a device
// node, a FIFO or a socket stands at the name of one of the position's files.
// The interactive run opens the full-screen window with its four pages and
// the button bar and ends with the end dialog or the window's close request.
#include "app/mainloop.h"
#include "app/posfiles.h"
#include "app/position.h"
#include "app/services.h"
#include "app/startup.h"
#include "dlgkit/posbackup.h"
#include "fem/femrun_internal.h"
#include "lib/comppath.h"
#include "lib/texttools.h"
#include "nad/nadset.h"
#include "nad/nadsheet.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"
#include "platform/qub_outputs.h"
#include "profile/profdata.h"
#include "profile/proftable.h"
#include "profile/stguete.h"
#include "verify/nodefile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <cstring>
#if defined(__SSE2__)
#include <pmmintrin.h>
#include <xmmintrin.h>
#endif

enum { EXIT_DONE = 1, EXIT_BATCH_FAILED = 2, EXIT_USAGE = 2 };
// The widths of the file names: "_NN" and the plan file's four digits.
enum { FILE_ID_LAST = 99, POSITION_ID_LAST = 9999 };

// Before main: denormal results are flushed to zero and denormal inputs read
// as zero, so that the section engines never crawl through subnormal values.
__attribute__((constructor)) static void _Flush_Denormals(void)
{
#if defined(__SSE2__)
    _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
    _MM_SET_DENORMALS_ZERO_MODE(_MM_DENORMALS_ZERO_ON);
#endif
}

// A wrong call or set-up: one line on standard error, exit code 2.
static int _Refuse(const char* what)
{
    QUBConsolePrintf(stderr, "kx-ec3k5: %s\n", what);
    return EXIT_USAGE;
}

// A whole decimal number from low to high and nothing else in the argument.
static bool _Number_Argument(const char* text, long low, long high, int* value)
{
    char* end = nullptr;
    errno = 0;
    const long number = strtol(text, &end, 10);
    if (end == text || *end || errno == ERANGE || number < low || number > high) return false;
    *value = (int)number;
    return true;
}

// The usage, under the program's name without its folder: asked for with
// --help on standard output (exit code 0), after a wrong call on standard
// error (exit code 2).
static int _Usage(const char* program, bool asked = false)
{
    static const char* const LINES[] = {
        "  Bauteilkennung  Kennung des Bauteils (1 bis 31 Zeichen), nennt die Dateien der Position",
        "  Icon-Id         Nummer des Symbols der Umgebung (vom Lauf nicht verwendet)",
        "  File-Id         Dateinummer NN (0 bis 99): Positionsdatei <Bauteilkennung>_NN.INP,",
        "                  Druckliste _NN.VAV",
        "  Pos-Id          Positionsnummer (0 bis 9999): Plandatei <Bauteilkennung><Pos-Id, 4 Ziffern>.SPF",
        "  -refresh        Stapellauf: Positionsdatei lesen, Druckliste schreiben und enden",
        "Umgebung: EXEC (installierte Programme), DATA (NAD/, ProfilData.bin, PROFIL), DRAM (Daten",
        "  des Benutzers), TEMP (temporäre Dateien), QUB_PRIVAT_DATAPATH (privater Datenpfad);",
        "  QUB_BACKEND=headless für einen Lauf ohne Bildschirm; das Fenster: DISPLAY (Bildschirm),",
        "  QUB_SCREEN (Größe, z. B. 1280x900), QUB_EVENT_SCRIPT (Ereignisskript ohne Bildschirm)",
        "Rückgabewerte: 0 --help, oder das Fenster endete ohne Speichern; 1 Stapellauf beendet",
        "  (das Ergebnis steht in der Druckliste) oder das Fenster endete mit Speichern; 2 falscher",
        "  Aufruf, ein Stapellauf ohne Druckliste, die Position anderswo geöffnet, kein Bildschirm",
        "  und kein Ereignisskript; 3 das Ereignisskript ist zu Ende oder sein Bildschirmfoto",
        "  nicht geschrieben; 4 ohne Speichern beendet, aber eine Datei der Sitzung nicht",
        "  wiederhergestellt; 5 das Fenster vom X-Server zerstört",
    };
    FILE* stream = asked ? stdout : stderr;
    const char* slash = strrchr(program, '/');
    QUBConsolePrintf(stream, "Aufruf: %s Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]\n",
                     slash ? slash + 1 : program);
    for (const char* line : LINES) QUBConsolePrintf(stream, "%s\n", line);
    return asked ? 0 : EXIT_USAGE;
}

// The verification of the batch run, in the child process: the graphics
// mode for the FEM road, the print list and the plan file, the temporary
// files removed.
static int _Batch_Verification(void)
{
    Position_Record* position = The_Position();
    const bool elastic = position->check_kind == CHECK_ELASTIC || position->check_kind == CHECK_BOTH;
    const bool graphics = elastic && position->elastic_method == ELASTIC_FEM && Init_Grafik_Mode() == 0;
    if (graphics) Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const int code = Write_Print_List() ? EXIT_BATCH_FAILED : EXIT_DONE;
    if (graphics) Exit_Grafik_Mode();
    Remove_Temp_Files();
    Position_Free(position);
    return code;
}

// What killed runs left beside the position, the batch run's and the
// window's alike: the temporary outputs (".qubnew-<pid>-XXXXXX") and FE run
// directories of processes that no longer exist, never those of a run still
// going; with the position read, its node stress files ("_NN_<n>e.res"),
// which a run removes at its end.
static void _Remove_Left_Temporaries(void)
{
    QUBRemoveLeftTemporaries(Get_Component_Dir(), 0);
    FEM_Remove_Left_Run_Directories(0);
}

static void _Remove_Left_Node_Stress_Files(void)
{
    Forget_Node_Stress_Files();   // the folder is listed afresh
    Remove_Node_Stress_Files(The_Position()->combination_count);
}

static bool s_pair_completed;   // the stopped child's print list and plan file were put in place

// What a stopped run of the child leaves: its temporary outputs beside the
// print list, its FEM run directory below TEMP, the backups and node stress
// files of the position. The previous print list and plan file stay, unless
// the child was stopped between their renames (then both are new).
static void _Clean_Up_After(long child)
{
    // A child stopped between the renames of its print list and plan file
    // has written both whole: the renames are completed, and said so.
    s_pair_completed = QUBCompleteLeftReplacements(Get_Component_Dir(), child) > 0;
    QUBRemoveLeftTemporaries(Get_Component_Dir(), child);
    FEM_Remove_Left_Run_Directories(child);
    Forget_Node_Stress_Files();   // the child's files: this process did not write them
    Remove_Node_Stress_Files(The_Position()->combination_count);
    Remove_Temp_Files();
}

// The line of a stopped run (signal 0: the child died of a signal of its own
// that is unknown); a stop of this process then ends it by that signal.
static int _Report_Stop(int signal, bool stopped)
{
    QUBConsolePrintf(stderr, "kx-ec3k5: Lauf abgebrochen (Signal %d, %s): %s\n", signal,
                     signal ? QUBSignalText(signal) : "kein Prozess",
                     s_pair_completed ? "Druckliste und Plandatei waren schon geschrieben, ihr Ersetzen ist vollendet"
                                      : "Druckliste und Plandatei bleiben wie zuvor");
    if (stopped) {
        Release_Position_Backup();   // the claim's file goes before the signal ends this process
        ::signal(signal, SIG_DFL);
        raise(signal);
    }
    return EXIT_BATCH_FAILED;
}

// A run stopped while it read the position: the backups it took go, and it
// ends by the signal after its line, the print list and plan file untouched.
static int _Stopped_Before_Run(Position_Record* position)
{
    _Clean_Up_After(getpid());
    Position_Free(position);
    return _Report_Stop(QUBNotedStopSignal(), true);
}

// The batch run: the temporary files of earlier killed runs go (by the pid
// in their names, only of processes that no longer exist, so a run of the
// same folder still going keeps its own), the position is read, and the
// verification runs in a child process; when it is stopped (SIGTERM, SIGINT,
// SIGHUP, or the child killed) this process removes what it left, says so in
// one line and ends by the same signal (exit code 2 when only the child was
// stopped). A position file that is missing or cannot be read ends the run
// before the print list is opened, so an existing print list stays as it was.
static int _Batch_Run_Claimed(void)
{
    Position_Record* position = The_Position();
    // From here a stop signal is only noted until the child runs: the read
    // below copies the position to its backups, and a copy cut off half-way
    // would stay behind as a hidden temporary.
    QUBNoteStopSignals();
    _Remove_Left_Temporaries();
    NAD_Damaged_Annex_Ends_Run(1);   // its line names the annex file and the field
    const bool refused = Read_Position_Input() != 0;
    if (QUBNotedStopSignal()) return _Stopped_Before_Run(position);
    if (!refused && NAD_Annex_Refusal()[0]) {
        Remove_Temp_Files();
        Position_Free(position);
        return EXIT_BATCH_FAILED;
    }
    // The reader refuses a results mode without a print list with the rest.
    if (refused) {
        const char* why = Position_Read_Refusal();
        QUBConsolePrintf(stderr, "kx-ec3k5: die Positionsdatei %s%s kann nicht gelesen werden%s%s\n",
                         QUBFileNameText(Get_Component_Path()).c_str(), QUBFileNameText(Get_Position_File_Name()).c_str(), why[0] ? ": " : "", why);
        Remove_Temp_Files();
        Position_Free(position);
        return EXIT_BATCH_FAILED;
    }
    // A rolled-section database that is there but damaged would turn the
    // rolled section into its plates without a word: the run is refused.
    if (position->profile.kind == PROFILE_ROLLED && position->rolled_database == PROFILDATA_DAMAGED) {
        char database[COMP_PATH_SIZE], why[256], whole[160];
        ProfilData_State(database, sizeof database, whole, sizeof whole);
        Profil_Catalogue_Section_State(position->read_profile_name, why, sizeof why);
        QUBConsolePrintf(stderr, "kx-ec3k5: die Profildatenbank %s ist beschädigt (%s): kein Stapellauf, Druckliste und Plandatei bleiben wie zuvor\n",
                         QUBFileNameText(database).c_str(), why);
        Remove_Temp_Files();
        Position_Free(position);
        return EXIT_BATCH_FAILED;
    }
    // The title file only for a position that is read: a missing position
    // file is one line, not two.
    Read_Position_Title(Get_Component_Identifier());
    for (int n = 0; const char* assumed = Position_Assumption(position, n); n++)
        QUBConsolePrintf(stderr, "kx-ec3k5: %s%s: %s\n", QUBFileNameText(Get_Component_Path()).c_str(), QUBFileNameText(Get_Position_File_Name()).c_str(),
                         assumed);
    long child = 0;
    int stopped_by = 0, child_signal = 0;
    const int code = QUBRunAsChild(_Batch_Verification, &child, &stopped_by, &child_signal);
    const int start_error = errno;
    if (code >= 0) {
        Position_Free(position);
        return code;
    }
    if (child > 0)
        _Clean_Up_After(child);
    else if (stopped_by)   // stopped before the child was started
        _Clean_Up_After(getpid());
    Position_Free(position);
    const int signal = stopped_by ? stopped_by : child_signal;
    if (child == 0 && !stopped_by) {   // no child process could be started: nothing was written
        QUBConsolePrintf(stderr, "kx-ec3k5: Lauf nicht gestartet, kein Kindprozess (%s): Druckliste und Plandatei bleiben wie zuvor\n",
                         QUBErrorText(start_error));
        return EXIT_BATCH_FAILED;
    }
    return _Report_Stop(signal, stopped_by != 0);
}

// A device node, FIFO or socket at the name of one of the position's files:
// a FIFO would hold the read or the copy of the file until some writer came,
// a device is no file of the position. The run is refused at its start with
// one line, before anything is read, copied or replaced.
static int _Refuse_Special(const char* path, bool batch)
{
    QUBConsolePrintf(stderr, "kx-ec3k5: %s %s: %s\n", QUBFileNameText(path).c_str(), QUBErrorText(QUB_ENOTFILE),
                     batch ? "kein Stapellauf, Druckliste und Plandatei bleiben wie zuvor"
                           : "die Position wird nicht geöffnet");
    return batch ? EXIT_BATCH_FAILED : EXIT_USAGE;
}

// A window on the position holds its claim (the kernel's lock on
// P_NN.bak.lock, mainloop's crash backup); the batch run takes the same claim
// for its whole run, so that it never replaces the section files of a live
// session nor removes its temporary files, and a window is not opened on the
// position while the run goes. A claim that cannot be taken (a folder or
// another user's lock file at its name, a folder not writable: a line on
// standard error) refuses the run, as a window does, since a second run would
// go unseen; a path too long for the backup's names is refused by the read.
static int _Batch_Run(void)
{
    char name[COMP_PATH_SIZE], data[COMP_PATH_SIZE];
    long holder = 0;
    const bool named = Make_Component_File_Name(name, File_Id_Suffix(), sizeof name) &&
                       Make_Component_File_Name(data, Get_Position_File_Name(), sizeof data) &&
                       Init_Position_Backup(nullptr, nullptr, "", name, data, nullptr) == 0;
    Disable_Position_Backup();   // the run writes and removes no backup of the window's
    const int claim = named ? Claim_Position_Backup(&holder) : BACKUP_CLAIMED;
    if (claim == BACKUP_UNCLAIMED) return EXIT_BATCH_FAILED;   // the claim said why, in one line
    if (claim == BACKUP_HELD_ELSEWHERE) {
        char pid[32] = "";
        if (holder > 0) snprintf(pid, sizeof pid, " (Prozess %ld)", holder);
        QUBConsolePrintf(stderr, "kx-ec3k5: die Position %s ist %s geöffnet%s: kein Stapellauf, Druckliste und Plandatei bleiben wie zuvor\n",
                         QUBFileNameText(data).c_str(), Position_Holder_Text(), pid);
        return EXIT_BATCH_FAILED;
    }
    char special[COMP_PATH_SIZE];
    const int code = Special_Position_File(special, sizeof special) ? _Refuse_Special(special, true)
                                                                   : _Batch_Run_Claimed();
    Release_Position_Backup();
    return code;
}

// The position read for the pages. A file that cannot be read is named with
// the reason in the message box (posfiles) and here on standard error; the
// file itself stays as it is unless the user saves.
static void _Read_Interactive(void)
{
    if (Read_Position_Input() == 0) return;
    const char* why = Position_Read_Refusal();
    QUBConsolePrintf(stderr, "kx-ec3k5: die Positionsdatei %s%s kann nicht gelesen werden%s%s\n",
                     QUBFileNameText(Get_Component_Path()).c_str(), QUBFileNameText(Get_Position_File_Name()).c_str(), why[0] ? ": " : "", why);
}

// The window, the position, the loop. With no display and no event script
// the headless screen would have nobody to show it and nothing to play: it
// would only wait out its idle limit. That is said at once and refused, as the
// window refuses a display that is not there; a back end named by QUB_BACKEND
// is the caller's own choice and is kept.
static int _Interactive_Run(void)
{
    char special[COMP_PATH_SIZE];
    if (Special_Position_File(special, sizeof special)) return _Refuse_Special(special, false);
    if (Init_Interactive_Grafik_Mode() != 0) return EXIT_USAGE;   // the reason is said in one line
    Init_Prop_Sheets();
    NAD_Init(4);
    NAD_Install_Sheets();
    QUBSetCloseFct(Close_Request_Of_Session);
    Init_Helpview(Get_Private_Data_Path(), "KRBT_508.HLP");
    Install_Page_Transfers();
    if (Build_Main_Window()) {
        Exit_Grafik_Mode();
        return _Refuse("das Fenster der Seiten kann nicht aufgebaut werden");
    }
    if (Init_Crash_Backup() == CRASH_BACKUP_OPEN_ELSEWHERE) {
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        return EXIT_USAGE;
    }
    // the position is this session's alone now (its claim holds): what a
    // killed session left goes, as a batch run removes it
    _Remove_Left_Temporaries();
    _Read_Interactive();
    _Remove_Left_Node_Stress_Files();
    Offer_Crash_Recovery();
    Init_Grade_Name_Buffers();
    Run_Pending_Export_Import();
    Refresh_Position_Pages(The_Position());
    Activate_Prop_Sheet();
    const int code = Run_Main_Loop();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Position_Free(The_Position());
    return code;
}

int main(int argc, char** argv)
{
    QUBProgramStart();   // a file size limit fails a write with EFBIG, not by a signal
    if (argc == 2 && strcmp(argv[1], "--help") == 0) return _Usage(argv[0], true);
    if (argc <= 4) return _Usage(argv[0]);
    if (argc > 6 || (argc == 6 && strcmp(argv[5], "-refresh") != 0)) {
        const char* unknown = strcmp(argv[5], "-refresh") != 0 ? argv[5] : argv[6];
        QUBConsolePrintf(stderr, "kx-ec3k5: unbekanntes Argument \"%s\" (nach Pos-Id ist nur -refresh erlaubt)\n",
                         unknown);
        return EXIT_USAGE;
    }
    if (Set_Component_Identifier(argv[1]))
        return _Refuse("die Bauteilkennung muss 1 bis 31 Zeichen haben");
    int icon_id, file_id, position_id;
    if (!_Number_Argument(argv[2], INT_MIN, INT_MAX, &icon_id))
        return _Refuse("die Icon-Id ist keine ganze Zahl");
    if (!_Number_Argument(argv[3], 0, FILE_ID_LAST, &file_id))
        return _Refuse("die File-Id ist keine ganze Zahl von 0 bis 99");
    if (!_Number_Argument(argv[4], 0, POSITION_ID_LAST, &position_id))
        return _Refuse("die Pos-Id ist keine ganze Zahl von 0 bis 9999");
    if (argc == 6) Set_Batch_Flag(1);

    Set_Component_Path(argv[1]);
    if (!Get_Component_Path()[0]) return _Refuse("der Pfad des Bauteils kann nicht gesetzt werden");
    Set_Start_Ids(file_id, position_id);

    const char* exec = getenv("EXEC");
    if (!exec) return _Refuse("die Umgebungsvariable EXEC ist nicht gesetzt");
    if (Set_Program_Root(exec)) return _Refuse("der Pfad in EXEC ist zu lang");
    const char* private_path = CurOb_Privat_Datapath();
    if (!private_path)
        return _Refuse("der private Datenpfad (QUB_PRIVAT_DATAPATH) ist nicht gesetzt");
    if (Set_Private_Data_Path(private_path)) return _Refuse("der private Datenpfad ist zu lang");
    if (!Get_Batch_Flag()) Read_Position_Title(argv[1]);

    Install_Program_Services(file_id);

    if (Get_Batch_Flag()) return _Batch_Run();
    return _Interactive_Run();
}
