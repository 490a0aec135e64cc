// fems_run.cpp - the run order of Tiverk and its reports.
// The run is one straight sequence: read the net, fit the window, number the
// equations, solve both passes, map the results onto the reference net and
// rewrite the reference file. The net path travels as an argument from the
// command line to every step that needs it; the run keeps only a copy for the
// report of a memory shortage, which can strike anywhere.
// Every refusal and failure ends in one line on standard error, "tiverk: FILE:
// REASON", with the reason in the terminal's character set. The exit codes
// (fems_report.h): 1 the run ended, 2 a wrong call (also a reference file
// that is the net itself, by device and inode), 3 nothing computed (the
// net or the environment refused, the heap or the scratch file failed), 4 the
// solution exists but the reference file was refused or could not be written,
// so nothing was delivered, 5 the disk took no scratch file or reference file
// (full, quota, size limit, I/O error, read-only: a fault of the environment,
// the reference file is left as it was); the usage asked for with --help is 0.
#include "femsolver/fems_run.h"

#include "femsolver/fems_memory.h"
#include "femsolver/fems_net.h"
#include "femsolver/fems_number.h"
#include "femsolver/fems_profile.h"
#include "femsolver/fems_reference.h"
#include "femsolver/fems_report.h"
#include "femsolver/fems_section.h"
#include "femsolver/fems_window.h"
#include "lib/memhelp.h"
#include "lib/stdiobridge.h"
#include "platform/qeltwin.h"
#include "platform/qub_outputs.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static const size_t PATH_SIZE = 260;   // a path holds at most 259 characters
static const char USAGE[] = "Aufruf: tiverk NETZDATEI";
// What --help adds to the usage: the argument, the environment, the exit codes
// (docs/tiverk.md).
static const char HELP[] =
    "  NETZDATEI  das Dreiecksnetz des Querschnitts (NODES, ELEMENTS); die Ergebnisse\n"
    "             ersetzen die Referenzdatei daneben mit der Endung .ref (Profil.net:\n"
    "             Profil.ref); tiverk hat keine Optionen\n"
    "Umgebung: EXEC, DATA und TEMP müssen gesetzt sein (je höchstens 259 Zeichen), in TEMP\n"
    "  liegt die Auslagerungsdatei; QUB_BACKEND=headless für einen Lauf ohne Bildschirm;\n"
    "  " FEMS_MEMORY_VARIABLE "=MiB: Speicher für Netz und Gleichungen (sonst ein Viertel des\n"
    "  verfügbaren Speichers, 64 MiB bis 2 GiB); was nicht hineinpasst, wird ausgelagert\n"
    "Rückgabewerte: 0 --help; 1 gerechnet, die Referenzdatei hält Kennwerte und Ergebnisse;\n"
    "  2 falscher Aufruf; 3 nichts gerechnet (Umgebung, Netzdatei abgelehnt, Speicher,\n"
    "  Auslagerungsdatei, keine endliche Lösung); 4 gerechnet, aber die Referenzdatei\n"
    "  abgelehnt oder nicht geschrieben (sie bleibt, wie sie war); 5 der Datenträger\n"
    "  nahm die Auslagerungs- oder die Referenzdatei nicht auf (voll, Kontingent,\n"
    "  Schreibfehler; die Referenzdatei bleibt, wie sie war)\n"
    "Eine Referenzdatei, die die Netzdatei selbst ist, ist ein falscher Aufruf.\n";

static char s_net_path[PATH_SIZE];     // the run's net, named by a memory shortage

void FEMS_Release_Run(void)
{
    FEMS_Release_Rows();
    FEMS_Release_Reference();
    FEMS_Release_Section();
    FEMS_Release_Numbering();
    FEMS_Release_Net();
}

// Names the first node that the numbering did not reach and the likely cause.
static void _Report_Unnumbered(const char* net_path)
{
    int count = 0;
    const FEMS_Node* first = nullptr;
    for (int i = 0; i < FEMS_Node_Count; i++)
        if (FEMS_Nodes[i].equation < 0 && count++ == 0) first = &FEMS_Nodes[i];
    if (!first) {
        FEMS_Report(net_path, "die Gleichungsnummern sind nicht eindeutig");
    } else if (first->element_count == 0) {
        FEMS_Report(net_path, "Knoten %d gehört zu keinem Element (%d Knoten ohne Gleichungsnummer)",
                    (int)(first - FEMS_Nodes) + 1, count);
    } else {
        FEMS_Report(net_path,
                    "Knoten %d der Teilfläche %d wird nicht erreicht: die Teilflächen sind nicht lückenlos "
                    "von 1 an numeriert oder eine hängt nicht zusammen (%d Knoten ohne Gleichungsnummer)",
                    (int)(first - FEMS_Nodes) + 1, first->part, count);
    }
}

int FEMS_Run(const char* net_path)
{
    FEMS_Release_Run();
    snprintf(s_net_path, sizeof s_net_path, "%s", net_path ? net_path : "");
    if (!FEMS_Read_Net(net_path)) {
        FEMS_Report(net_path, "%s", FEMS_Refusal_Reason());
        return FEMS_RUN_FAILED;
    }
    FEMS_Fit_Net_to_Window();
    FEMS_Draw_Nodes();
    if (!FEMS_Renumber()) {
        _Report_Unnumbered(net_path);
        return FEMS_RUN_FAILED;
    }
    if (!FEMS_Solve()) {
        FEMS_Report(net_path, "die Lösung ergab keine Querschnittswerte");
        return FEMS_RUN_FAILED;
    }
    char reference[1024];
    if (!FEMS_Reference_Path(net_path, reference, (int)sizeof reference))
        snprintf(reference, sizeof reference, "%s", net_path);
    // Constants or results that are no finite numbers are no solution: the
    // run failed, and the reference file keeps what it holds.
    if (!FEMS_Results_Finite()) {
        FEMS_Report(net_path, "die Lösung ergab Werte, die keine endlichen Zahlen sind (Koordinaten zu groß?); "
                              "die Referenzdatei bleibt unverändert");
        return FEMS_RUN_FAILED;
    }
    if (!FEMS_Map_Reference_Net(net_path)) {
        FEMS_Report(reference, "kein Referenznetz (%s); die Datei bleibt unverändert", FEMS_Refusal_Reason());
        return FEMS_RUN_NOT_DELIVERED;
    }
    // A reference node off the solved section would get extrapolated results
    // (a coordinate of 1e5 beside a section of 1 gives finite nonsense).
    int node_id = 0;
    double node_y = 0, node_z = 0;
    if (FEMS_Reference_Node_Outside(&node_id, &node_y, &node_z)) {
        FEMS_Report(reference, "kein Referenznetz (Knoten %d bei y = %g, z = %g liegt außerhalb des Netzes); "
                               "die Datei bleibt unverändert", node_id, node_y, node_z);
        return FEMS_RUN_NOT_DELIVERED;
    }
    // A finite solution that the reference net carries to no finite number
    // there: a node of the reference net lies far outside the section.
    if (!FEMS_Reference_Results_Finite(&node_id)) {
        FEMS_Report(reference,
                    "kein Referenznetz (Knoten %d liegt so weit außerhalb des Netzes, dass seine Werte keine "
                    "endlichen Zahlen sind); die Datei bleibt unverändert", node_id);
        return FEMS_RUN_NOT_DELIVERED;
    }
    // A full disk is a fault of the environment, not of the section: the
    // caller keeps its previous outputs rather than report a failed check.
    errno = 0;
    if (!FEMS_Write_Reference_File(net_path)) {
        const bool disk = FEMS_Disk_Fault(errno) != 0;
        FEMS_Report(reference, "die Ergebnisse sind nicht geschrieben (%s); die Datei bleibt unverändert",
                    FEMS_Refusal_Reason());
        return disk ? FEMS_RUN_DISK_FAULT : FEMS_RUN_NOT_DELIVERED;
    }
    return FEMS_RUN_DELIVERED;
}

static void _Report_Shortage(long bytes)
{
    FEMS_Report(s_net_path[0] ? s_net_path : nullptr, "kein Speicher für weitere %ld Bytes (%ld Bytes belegt)",
                bytes, FEMS_Memory_Total());
}

// 1 when the environment holds the variable and its value fits a path; else
// the refusal is reported for the net.
static int _Environment_Fits(const char* name, const char* net_path)
{
    const char* value = getenv(name);
    if (!value) FEMS_Report(net_path, "die Umgebungsvariable %s ist nicht gesetzt", name);
    else if (strlen(value) >= PATH_SIZE)
        FEMS_Report(net_path, "die Umgebungsvariable %s ist länger als %d Zeichen", name, (int)PATH_SIZE - 1);
    else return 1;
    return 0;
}

int FEMS_Main(int argc, char** argv)
{
    // "--help" alone asks for the usage (standard output, 0). A wrong call is
    // bad usage: no net file, more than one argument, or any other option,
    // which Tiverk has none of.
    if (argc == 2 && strcmp(argv[1], "--help") == 0) {
        QUBConsolePrintf(stdout, "%s\n%s", USAGE, HELP);
        return 0;
    }
    if (argc < 2) {
        FEMS_Report(nullptr, "keine Netzdatei genannt (%s)", USAGE);
        return FEMS_EXIT_USAGE;
    }
    if (argc > 2 || argv[1][0] == '-') {
        FEMS_Report(nullptr, "unbekanntes Argument \"%s\" (%s)", argv[argc > 2 ? 2 : 1], USAGE);
        return FEMS_EXIT_USAGE;
    }
    if (strlen(argv[1]) >= PATH_SIZE) {
        FEMS_Report(argv[1], "der Pfad ist länger als %d Zeichen", (int)PATH_SIZE - 1);
        return FEMS_EXIT_NOTHING;
    }
    // EXEC and DATA are required but not used further.
    if (!_Environment_Fits("EXEC", argv[1]) || !_Environment_Fits("TEMP", argv[1]) ||
        !_Environment_Fits("DATA", argv[1]))
        return FEMS_EXIT_NOTHING;
    // The results replace the reference file: one that is the net itself
    // (Profil.ref named as the net, or a link from one to the other) would
    // lose the net. A wrong call, refused before anything is read.
    char reference[1024];
    const char* net = argv[1];
    if (FEMS_Reference_Path(net, reference, (int)sizeof reference) && QUBOutputIsInput(reference, &net, 1)) {
        FEMS_Report(reference, "die Referenzdatei ist die Netzdatei %s selbst (dieselbe Datei), nichts geschrieben",
                    QUBFileNameText(net).c_str());
        return FEMS_EXIT_USAGE;
    }
    // The rows that fit into the budget stay in memory; the setting is read
    // strictly: a budget the user meant and the run did not take would pass
    // unseen.
    long budget = 0;
    if (!FEMS_Choose_Memory_Budget(getenv(FEMS_MEMORY_VARIABLE), &budget)) {
        FEMS_Report(argv[1], "die Umgebungsvariable %s = \"%.40s\" ist keine ganze Zahl von MiB ab 1",
                    FEMS_MEMORY_VARIABLE, getenv(FEMS_MEMORY_VARIABLE));
        return FEMS_EXIT_NOTHING;
    }
    FEMS_Set_Memory_Budget(budget);
    FEMS_Set_Temp_Directory(getenv("TEMP"));
    FEMS_Set_Memory_Shortage_Report(_Report_Shortage);
    // A heap that refuses a block, or a scratch file that cannot be made, ends
    // the program at once: nothing computed.
    Memory_Set_Shortage_Status(FEMS_EXIT_NOTHING);
    // Headless without an event script nobody sees the node dots: no graphics
    // mode then, and every drawing call returns at once.
    if (QUBGraphicsSeen()) FEMS_Open_Window();
    Init_Stdio_Bridge();
    const int run = FEMS_Run(argv[1]);
    FEMS_Close_Window(run != FEMS_RUN_FAILED);
    return run == FEMS_RUN_DELIVERED ? FEMS_EXIT_RAN
         : run == FEMS_RUN_NOT_DELIVERED ? FEMS_EXIT_NOT_DELIVERED
         : run == FEMS_RUN_DISK_FAULT ? FEMS_EXIT_DISK_FAULT
                                      : FEMS_EXIT_NOTHING;
}
