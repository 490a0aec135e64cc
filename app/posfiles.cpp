// posfiles.cpp - the files of a position: reading with backups, restoring,
// clean-up, print list, export and import, saving, number and title.
// Backups: Read_Position_Input copies the section object file (.XPR) and the
// import protocol (.EXP), which the pages change at once, to _NN_TMP.XPR and
// _NN_TMP.EXP and remembers, per file, whether it existed and whether its
// copy was made. Ending without saving puts back what was copied and removes
// only what did not exist at the read; a file whose state at the read is not
// known (no read, or its copy failed) is never removed, and a backup that
// could not be put back stays on disk: it holds the only old contents.
// An input file whose copy failed is not replaced by the session either (a
// guard of lib/outfile tries the copy again before each write and refuses
// the write when it fails): the end without saving could not put it back.
// The FEM result file _NN.res, which the FEM solver rewrites whenever the
// session verifies on the FEM road, is kept from the read as well (in
// _NN_TMP.RES, upper case so that it is never taken for a node stress file).
// The outputs of the position (print list, its PDF, plan file) are kept the
// same way, from the first time a session writes them: copied to _NN_TMP.VAV,
// _NN_TMP.pdf and <plan>_TMP.SPF before they are replaced, and put back when
// the session ends without saving, so that the folder never holds the report
// of a state that was thrown away. An output whose copy cannot be made is not
// written at all (the write is refused and tried again at the next one): its
// old contents would be lost to the end without saving. A backup of an
// output that a crashed run left is never copied over: it holds the outputs
// of the saved position. A file that did not exist when its backup would
// have been taken gets an empty marker beside the backup's name (+ ".neu")
// instead, so that the discard after a crashed session also removes what
// that session made where nothing was.
// The position file and the export file are written to a temporary file that
// is renamed over the old one only when every byte was written.
// A position file the reader refuses is the user's work in a form this
// program does not take (a typo, an older file's value now refused): the
// session shows the start values, and the file stays byte for byte unless
// the user saves; before that save its bytes are copied beside it under the
// name "<file>.abgelehnt" (the first of ".abgelehnt", ".abgelehnt2" ..
// that is free), which the read's message box tells.
#include "app/posfiles.h"

#include "app/lcresult.h"
#include "app/position.h"
#include "app/printhead.h"
#include "app/startup.h"
#include "app/verirun.h"
#include "ktools/koliwrt.h"
#include "lib/codepage.h"
#include "lib/comppath.h"
#include "lib/fieldread.h"
#include "lib/outfile.h"
#include "lib/textfile.h"
#include "lib/texttools.h"
#include "nad/nadlegacy.h"
#include "nad/nadset.h"
#include "platform/qub_files.h"
#include "platform/qub_outputs.h"
#include "profile/qimport.h"
#include "platform/qeltwin.h"
#include "verify/nodefile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

enum { SUFFIX_SIZE = 64 };

enum Backup_Kind { BACKUP_INPUT, BACKUP_OUTPUT, BACKUP_PLAN };

struct Backup_Pair {
    const char* ending;          // ".XPR"
    const char* backup_ending;   // "_TMP.XPR"
    Backup_Kind kind;            // an input file taken at the read, an output at its first write
    bool taken;                  // the state below is known
    bool existed;                // the file existed when the backup was taken
    bool saved;                  // its backup was made
    bool kept;                   // putting the backup back failed: it is not removed
    bool marked;                 // the file did not exist, and its marker says so on disk
};

static bool s_adopt_leftovers;
static Page_Transfer_Hooks s_hooks;
static Backup_Pair s_backups[6] = {{".XPR", "_TMP.XPR", BACKUP_INPUT, false, false, false, false, false},
                                   {".EXP", "_TMP.EXP", BACKUP_INPUT, false, false, false, false, false},
                                   {".VAV", "_TMP.VAV", BACKUP_OUTPUT, false, false, false, false, false},
                                   {".pdf", "_TMP.pdf", BACKUP_OUTPUT, false, false, false, false, false},
                                   {".SPF", "_TMP.SPF", BACKUP_PLAN, false, false, false, false, false},
                                   {".res", "_TMP.RES", BACKUP_INPUT, false, false, false, false, false}};
// The FEM result file's pair: removed with the outputs' backups at the end.
static Backup_Pair& s_fem_result = s_backups[5];
// Why the last write of the outputs was refused ("" when it was not): the
// file whose old contents could not be copied, and the reason.
static char s_output_refusal[COMP_PATH_SIZE + 96];
static bool s_refused;   // the session started from a position file the reader refused
static bool s_refused_kept;   // ... and its bytes are copied beside it
static bool s_read_utf8;   // the position file was read as UTF-8: a save writes it so again
static int  s_read_replaced;   // characters of the position file read as their nearest CP850 letter
static int  s_read_changed;    // letters of the position file that print as another
static char s_refused_copy[COMP_PATH_SIZE];   // the name of that copy, "" none free
static int  s_export_requested;
static int  s_import_requested;
static char s_export_path[COMP_PATH_SIZE];

// "_NN" + ending.
static const char* _Suffix(char* buffer, const char* ending)
{
    snprintf(buffer, SUFFIX_SIZE, "%s%s", File_Id_Suffix(), ending);
    return buffer;
}

void Set_Page_Transfer_Hooks(const Page_Transfer_Hooks* hooks)
{
    s_hooks = hooks ? *hooks : Page_Transfer_Hooks{};
}

// The transfers run only in an interactive run: the batch run has no pages.
static void _Pages_to_Position(void)
{
    if (s_hooks.pages_to_position && !Get_Batch_Flag()) s_hooks.pages_to_position(The_Position());
}

static void _Position_to_Pages(void)
{
    if (s_hooks.position_to_pages && !Get_Batch_Flag()) s_hooks.position_to_pages(The_Position());
}

static void _Refresh_Pages(void)
{
    if (s_hooks.refresh_pages && !Get_Batch_Flag()) s_hooks.refresh_pages(The_Position());
}

void Reset_Position_Files_State(void)
{
    s_adopt_leftovers = false;
    for (Backup_Pair& pair : s_backups) pair.taken = pair.existed = pair.saved = pair.kept = pair.marked = false;
    s_export_requested = s_import_requested = 0;
    s_refused = s_refused_kept = false;
    s_refused_copy[0] = 0;
    s_output_refusal[0] = 0;
    s_read_utf8 = false;
    s_read_replaced = s_read_changed = 0;
}

// ---------------------------------------------------------------------------
// Number and title
// ---------------------------------------------------------------------------

// A line of the title file without its line end (LF, or CR LF of a file
// written on another system), the rest of a longer line skipped; false at the
// end of the file.
static bool _Title_Line(FILE* file, char* line, int size)
{
    Read_Text_Line(file, line, size);
    const size_t length = strlen(line);
    if (length > 0 && line[length - 1] == '\r') line[length - 1] = 0;
    return line[0] || !feof(file);
}

static void _Copy_Cut(char* target, const char* text, int size)
{
    snprintf(target, (size_t)size, "%.*s", size - 1, text);
}

// How the title file's bytes were read.
enum Title_Encoding { TITLE_ASCII_OR_850, TITLE_UTF8, TITLE_NEITHER };

// The bytes of the title file (at most TITLE_FILE_LIMIT, cut after the last
// whole line of a longer file), turned into code page 850: a file that is
// valid UTF-8 with other than ASCII characters is what an editor of this
// system writes and is converted (*lost: characters code page 850 lacks),
// any other is taken as code page 850, the environment's own; one that holds
// control characters (a NUL of UTF-16, say) is neither. *changes: what the
// conversion changed (nothing for a file read as it is). False when the file
// cannot be opened or read.
static bool _Read_Title_Text(const char* path, std::string* text, Title_Encoding* encoding,
                             Text_850_Changes* changes)
{
    enum { TITLE_FILE_LIMIT = 65536 };
    *encoding = TITLE_ASCII_OR_850;
    *changes = Text_850_Changes{};
    FILE* file = path ? QUBOpenFile(path, "rb") : nullptr;
    if (!file) return false;
    text->assign(TITLE_FILE_LIMIT, '\0');
    const size_t count = fread(&(*text)[0], 1, TITLE_FILE_LIMIT, file);
    const bool failed = ferror(file) != 0;
    const bool longer = count == TITLE_FILE_LIMIT && fgetc(file) != EOF;
    fclose(file);
    if (failed) return false;
    text->resize(count);
    if (longer) text->resize(text->rfind('\n') == std::string::npos ? 0 : text->rfind('\n') + 1);
    bool high = false;
    for (unsigned char c : *text) {
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') *encoding = TITLE_NEITHER;
        high = high || c >= 0x80;
    }
    if (*encoding == TITLE_NEITHER) {
        // A NUL ends the text: what stands before it is read.
        text->resize(strlen(text->c_str()));
        return true;
    }
    if (!high) return true;
    std::string converted = *text;
    Text_850_Changes made;
    if (UTF8_To_850_In_Place(&converted[0], &made) < 0) return true;
    converted.resize(strlen(converted.c_str()));
    *text = converted;
    *encoding = TITLE_UTF8;
    *changes = made;
    return true;
}

// The bytes of a line of the title file a field keeps (at most size - 1).
static size_t _Kept(const char* line, int size)
{
    const size_t length = strlen(line);
    return length < (size_t)size - 1 ? length : (size_t)size - 1;
}

// Number and title from the text of the title file; 0 when both were read.
// *changed: the letters of the number and the title as kept that print as
// another (Oli_Typed_Changed_Count); the project line is not printed.
static int _Parse_Title(const std::string& text, const Text_850_Changes* changes, int* changed)
{
    char* number = Position_Number_Buffer();
    char* title = Position_Title_Buffer();
    *changed = 0;
    if (text.empty()) return 1;
    FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    if (!file) return 1;
    char first[101], line[101];
    int result = 1;
    const char* t = text.c_str();
    if (_Title_Line(file, first, sizeof first)) {
        long at = ftell(file);
        if (_Title_Line(file, line, sizeof line)) {
            _Copy_Cut(number, line, POSITION_NUMBER_SIZE);
            *changed += Oli_Typed_Changed_Count(t, (size_t)at, (size_t)at + _Kept(line, POSITION_NUMBER_SIZE), changes);
            at = ftell(file);
            if (_Title_Line(file, line, sizeof line)) {
                _Copy_Cut(title, line, POSITION_TITLE_SIZE);
                *changed += Oli_Typed_Changed_Count(t, (size_t)at, (size_t)at + _Kept(line, POSITION_TITLE_SIZE), changes);
                result = 0;
            }
        } else {
            // one line "number:title"
            char* colon = strchr(first, ':');
            if (colon) *colon = 0;
            _Copy_Cut(number, first, POSITION_NUMBER_SIZE);
            *changed += Oli_Typed_Changed_Count(t, 0, _Kept(first, POSITION_NUMBER_SIZE), changes);
            if (colon) {
                _Copy_Cut(title, colon + 1, POSITION_TITLE_SIZE);
                const size_t from = (size_t)(colon + 1 - first);
                *changed += Oli_Typed_Changed_Count(t, from, from + _Kept(colon + 1, POSITION_TITLE_SIZE), changes);
            }
            result = 0;
        }
    }
    fclose(file);
    return result;
}

// The lines of a title file shorter than its form, else -1: the form is three
// lines (project, number, title) or one line "number:title". With a line
// deleted or the file cut, the lines that remain move up into the fields
// before them (the title "Riegel ..." read as the number, the head "POS.
// Riegel"), so such a file is named.
static int _Title_Lines_Short(const std::string& text)
{
    int lines = 0;
    for (char c : text) lines += c == '\n';
    if (!text.empty() && text.back() != '\n') lines++;
    if (lines >= 3) return -1;
    if (lines == 1 && text.find(':') != std::string::npos) return -1;
    return lines;
}

int Read_Position_Title_File(const char* path)
{
    Position_Number_Buffer()[0] = Position_Title_Buffer()[0] = Position_Title_Note_Buffer()[0] = 0;
    std::string text;
    Title_Encoding encoding;
    Text_850_Changes changes;
    int changed;
    if (!_Read_Title_Text(path, &text, &encoding, &changes)) return 1;
    return _Parse_Title(text, &changes, &changed);
}

int Read_Position_Title(const char* component_identifier)
{
    if (!component_identifier) return 1;
    char path[2 * SUFFIX_SIZE];
    snprintf(path, sizeof path, "%.4s%s.TXT", component_identifier, File_Id_Suffix());
    Position_Number_Buffer()[0] = Position_Title_Buffer()[0] = Position_Title_Note_Buffer()[0] = 0;
    std::string text;
    Title_Encoding encoding;
    Text_850_Changes changes;
    if (!_Read_Title_Text(path, &text, &encoding, &changes)) {
        QUBConsolePrintf(stderr, "kx-ec3k5: Titeldatei %s nicht lesbar (%s): die Druckliste erhält keinen "
                         "Positionskopf\n", QUBFileNameText(path).c_str(), QUBErrorText(errno));
        return 1;
    }
    if (encoding == TITLE_NEITHER)
        QUBConsolePrintf(stderr, "kx-ec3k5: Titeldatei %s ist weder UTF-8 noch Codepage 850 (sie enthält "
                         "Steuerzeichen): Nummer und Titel können verstümmelt sein\n", QUBFileNameText(path).c_str());
    const int lines = encoding == TITLE_NEITHER ? -1 : _Title_Lines_Short(text);
    if (lines >= 0)
        QUBConsolePrintf(stderr, "kx-ec3k5: Titeldatei %s hat %d Zeile%s statt drei (Projekt, Nummer, Titel) "
                         "oder einer (Nummer:Titel): Nummer und Titel können verschoben sein\n",
                         QUBFileNameText(path).c_str(), lines, lines == 1 ? "" : "n");
    int changed;
    const int result = _Parse_Title(text, &changes, &changed);
    // The letters of number and title that print as others: once on
    // standard error and in the notes of the list (Position_Letters_Note).
    if (changed > 0) {
        const std::string source = std::string("Titeldatei ") + QUBFileNameText(path);
        snprintf(Position_Title_Note_Buffer(), POSITION_TITLE_NOTE_SIZE, "%s",
                 Oli_Typed_Changed_Line(source.c_str(), changed).c_str());
        QUBConsolePrintf(stderr, "kx-ec3k5: %s\n", Get_Position_Title_Note());
    }
    return result;
}

// ---------------------------------------------------------------------------
// Reading, backups, clean-up
// ---------------------------------------------------------------------------

int Copy_Text_File(const char* source, const char* target)
{
    if (!source || !target || access(source, F_OK) != 0) return 1;
    return QUBCopyFile(source, target, 0) ? 0 : 1;
}

// The path of a pair's file or of its backup: P + "_NN" + ending for the
// files of the component, the plan file's name in the component's folder
// with the backup's ending in place of its own. False when it does not fit.
static bool _Pair_Path(const Backup_Pair& pair, bool backup, char* path)
{
    const char* ending = backup ? pair.backup_ending : pair.ending;
    if (pair.kind != BACKUP_PLAN) {
        char suffix[SUFFIX_SIZE];
        return Make_Component_File_Name(path, _Suffix(suffix, ending), COMP_PATH_SIZE) != nullptr;
    }
    const char* name = Get_Plan_File_Name();
    const char* dot = strrchr(name, '.');
    const int stem = dot ? (int)(dot - name) : (int)strlen(name);
    const int n = snprintf(path, COMP_PATH_SIZE, "%s/%.*s%s", Get_Component_Dir(), stem, name, ending);
    return n > 0 && n < COMP_PATH_SIZE;
}

static bool _Exists(const char* path) { return access(path, F_OK) == 0; }

// The marker of a file that did not exist when its backup was taken: the
// backup's name + ".neu", an empty file. A crashed session leaves it with
// the file it made, so that the next start's discard removes that file as
// this session's would (without it, a PDF the crashed session rendered
// where none was would stay beside the saved state's print list).
static bool _Marker_Path(const Backup_Pair& pair, char* path)
{
    if (!_Pair_Path(pair, true, path)) return false;
    const size_t length = strlen(path);
    if (length + 5 > COMP_PATH_SIZE) return false;
    memcpy(path + length, ".neu", 5);
    return true;
}

// Makes (1) or removes (0) the marker of a pair; false when it could not be made.
static bool _Mark_Absent(Backup_Pair& pair, bool absent)
{
    char marker[COMP_PATH_SIZE];
    pair.marked = false;
    if (!_Marker_Path(pair, marker)) return !absent;
    if (!absent) {
        unlink(marker);
        return true;
    }
    // An empty file: made anew, or one of this program's (one name) cut to
    // nothing; a second name at the marker's is refused (QUBOpenFileDescriptor).
    const int fd = QUBOpenFileDescriptor(marker, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return false;
    close(fd);
    pair.marked = true;
    return true;
}

// A device node, FIFO or socket at the name, or behind a link at it.
static bool _Special(const char* path)
{
    struct stat info;
    return QUBSpecialFile(path) ||
           (stat(path, &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode));
}

int Special_Position_File(char* path, int size)
{
    char name[COMP_PATH_SIZE];
    if (Make_Component_File_Name(name, Get_Position_File_Name(), sizeof name) && _Special(name)) {
        snprintf(path, (size_t)size, "%s", name);
        return 1;
    }
    for (const Backup_Pair& pair : s_backups) {
        for (bool backup : {false, true}) {
            if (!_Pair_Path(pair, backup, name) || !_Special(name)) continue;
            snprintf(path, (size_t)size, "%s", name);
            return 1;
        }
    }
    return 0;
}

// The state of one file: whether it exists, and its backup. With adopt, a
// backup already there (left by a crashed run) is taken as the backup of the
// file, as it was before that session; with copy, the file is copied.
static void _Take_Backup(Backup_Pair& pair, bool adopt, bool copy)
{
    char file[COMP_PATH_SIZE], backup[COMP_PATH_SIZE];
    pair.taken = true;
    pair.saved = pair.kept = pair.marked = false;
    if (!_Pair_Path(pair, false, file) || !_Pair_Path(pair, true, backup)) {
        pair.existed = true;   // unknown: never removed
        return;
    }
    pair.existed = _Exists(file);
    char marker[COMP_PATH_SIZE];
    if (adopt && _Exists(backup)) {
        pair.existed = pair.saved = true;
    } else if (adopt && _Marker_Path(pair, marker) && _Exists(marker)) {
        pair.existed = false;   // made by the crashed session
        pair.marked = true;
    } else if (pair.existed && copy) {
        pair.saved = Copy_Text_File(file, backup) == 0;
        if (!pair.saved) {
            const int error = errno;   // the caller names the reason as well
            QUBConsolePrintf(stderr, "kx-ec3k5: keine Sicherungskopie von %s: %s\n", QUBFileNameText(file).c_str(), QUBErrorText(error));
            errno = error;
        } else {
            _Mark_Absent(pair, false);
        }
    } else if (!pair.existed && copy && pair.kind != BACKUP_INPUT && !Get_Batch_Flag() &&
               !_Mark_Absent(pair, true)) {
        const int error = errno;
        QUBConsolePrintf(stderr, "kx-ec3k5: keine Sicherungsmarke für %s: %s\n", QUBFileNameText(file).c_str(),
                         QUBErrorText(error));
        errno = error;
    }
}

// True when a and b name one file: the same path, or the same file on disk.
static bool _Same_File(const char* a, const char* b)
{
    if (strcmp(a, b) == 0) return true;
    struct stat sa, sb;
    return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The guard of every output the session opens (lib/outfile): an input file
// whose copy the read could not make (the section object file, the FEM
// result file: a folder at its backup's name, a full disk) is not replaced,
// since the end without saving could not put it back. The copy is tried
// again first; the batch run keeps nothing. An input file that did not exist
// at the read gets its marker before the session first writes it (a read
// alone leaves none), or is not written.
static int _Guard_Kept_Inputs(const char* path, char* why, int size)
{
    if (Get_Batch_Flag()) return 1;
    for (Backup_Pair& pair : s_backups) {
        char file[COMP_PATH_SIZE], backup[COMP_PATH_SIZE];
        if (pair.kind != BACKUP_INPUT || !pair.taken) continue;
        if (!pair.existed && !pair.marked && _Pair_Path(pair, false, file) && _Same_File(file, path)) {
            if (_Mark_Absent(pair, true)) return 1;
            const int error = errno;
            if (!_Marker_Path(pair, backup)) backup[0] = 0;
            snprintf(why, (size_t)size, "keine Sicherungsmarke %s möglich (%s)", backup, QUBErrorText(error));
            return 0;
        }
        if (!pair.existed || pair.saved) continue;
        if (!_Pair_Path(pair, false, file) || !_Pair_Path(pair, true, backup) || !_Same_File(file, path)) continue;
        pair.saved = Copy_Text_File(file, backup) == 0;
        if (pair.saved) return 1;
        snprintf(why, (size_t)size, "von der vorigen Fassung ist keine Sicherungskopie %s möglich (%s)", backup,
                 QUBErrorText(errno));
        return 0;
    }
    return 1;
}

// The input files at the read; the outputs wait for their first write (an
// output's backup that could not be put back stays as it is). The batch run
// writes the FEM result file of the saved position: nothing to keep.
static void _Take_Backups(void)
{
    Output_File_Set_Guard(_Guard_Kept_Inputs);
    for (Backup_Pair& pair : s_backups) {
        if (&pair == &s_fem_result && Get_Batch_Flag())
            pair.taken = pair.existed = pair.saved = pair.kept = false;
        else if (pair.kind == BACKUP_INPUT)
            _Take_Backup(pair, s_adopt_leftovers, true);
        else if (!pair.kept)
            pair.taken = pair.existed = pair.saved = false;
    }
}

// Before the session writes the position's outputs for the first time.
// The batch run writes the outputs of the saved position: nothing to keep.
// False when an output exists and its copy could not be made: then nothing
// may be written (the end without saving could not put it back), and the
// copy is tried again before the next write.
static bool _Take_Output_Backups(void)
{
    s_output_refusal[0] = 0;
    if (Get_Batch_Flag()) return true;
    bool kept = true;
    for (Backup_Pair& pair : s_backups) {
        if (pair.kind == BACKUP_INPUT || pair.taken) continue;
        _Take_Backup(pair, true, true);
        // An output that exists needs its copy, one that does not its marker.
        if (pair.existed ? pair.saved : pair.marked) continue;
        const int error = errno;
        char file[COMP_PATH_SIZE];
        if (!_Pair_Path(pair, false, file)) file[0] = 0;
        if (kept)
            snprintf(s_output_refusal, sizeof s_output_refusal, "%s (%s)", QUBFileNameText(file).c_str(),
                     QUBErrorText(error));
        pair.taken = false;
        kept = false;
    }
    return kept;
}

const char* Output_Backup_Refusal(void)
{
    return s_output_refusal;
}

// The position file as a text editor on Linux saves it: a file that is valid
// UTF-8 with other than ASCII characters is turned into code page 850 as the
// title file is, so that its texts (the names of the load combinations and of
// the profile, the annex's name) read as the program's own; a character code
// page 850 lacks reads as its nearest letter (lib/codepage), counted in
// *replaced. Any other file (code page 850, the environment's own, or one
// holding a NUL) is read as it is. *changed: the letters of the file that
// print as another (those code page 850 lacks and those the print font
// draws as a sign of its own, Oli_Typed_Changed_Count), said once on
// standard error here and in the notes of the list (Position_Letters_Note).
// *changes: what the conversion changed, for the readers that count the
// file's characters (Field_Source). Returns the stream to read: the file
// itself, rewound, or one over the converted text in *text, the file then
// closed.
static FILE* _Position_Text(FILE* file, const char* path, std::string* text, Text_850_Changes* changes,
                            bool* utf8 = nullptr, int* replaced = nullptr, int* changed = nullptr)
{
    int lost = 0;
    FILE* stream = Text_Stream_In_850(file, text, &lost, changes);
    // The converted text is a stream in memory, which has no descriptor.
    if (utf8) *utf8 = stream && fileno(stream) < 0;
    const int count = Oli_Typed_Changed_Count(text->c_str(), 0, text->size(), changes);
    if (count > 0 && changed)
        QUBConsolePrintf(stderr, "kx-ec3k5: %s\n",
                         Oli_Typed_Changed_Line((std::string("Positionsdatei ") + QUBFileNameText(path)).c_str(),
                                                count).c_str());
    if (replaced) *replaced = lost;
    if (changed) *changed = count;
    return stream;
}

// The position file read from the stream _Position_Text made, its counts in
// characters of the file (Field_Source); the texts the reader cut to their
// fields stay in the record (texts_cut). As Read_Position_File.
static int _Read_Counted(FILE* file, Position_Record* position, const Text_850_Changes* changes)
{
    Field_Source(file, changes);
    Field_Clear_Cuts();
    const int r = Read_Position_File(file, position);
    Field_Source(nullptr, nullptr);
    snprintf(position->texts_cut, sizeof position->texts_cut, "%s", Field_Cuts());
    return r;
}

// Before anything can be saved: the texts the reader cut to their fields
// (texts_cut), which a save writes so, after its question.
static void _Show_Cut_Texts(const char* cut)
{
    Init_Message();
    Set_Message_Title("Texte gekürzt");
    Fill_Message("Texte der Positionsdatei sind länger als ihr Feld und gekürzt:");
    Fill_Message(cut);
    Fill_Message("Das Speichern fragt, bevor es sie gekürzt schreibt.");
    Draw_Message();
}

// The annex of the position file: the older block when the file holds one.
static void _Read_Annex(FILE* file)
{
    if (NAD_Read_Legacy_Position(file))
        NAD_Set_By_Name(NAD_Legacy_Name());
    else
        NAD_Read_Position(file);
}

// With `kept`, the name under which a save keeps the refused file.
static void _Show_Read_Error(const char* first_line, bool defaults, const char* why = "",
                             const char* kept = nullptr)
{
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message(first_line);
    if (why && why[0]) Fill_Message(why);
    if (defaults) {
        Fill_Message("Der Datenzustand wird auf");
        Fill_Message("voreingestellte Werte gesetzt!");
    }
    if (kept) {
        Fill_Message("Die Datei bleibt unverändert, solange nicht gespeichert wird.");
        Fill_Message("Beim Speichern bleibt ihr Inhalt erhalten als");
        Fill_Message(kept[0] ? QUBFileNameText(kept).c_str() : "(kein freier Name: Speichern wird verweigert)");
    }
    Draw_Message();
}

// The first free name "<position file>.abgelehnt", ".abgelehnt2" .. ".abgelehnt99"
// into s_refused_copy; "" when none is free or the name is too long.
static void _Name_Refused_Copy(void)
{
    s_refused_copy[0] = 0;
    char path[COMP_PATH_SIZE];
    if (!Make_Component_File_Name(path, Get_Position_File_Name(), sizeof path)) return;
    for (int k = 1; k <= 99; k++) {
        char name[COMP_PATH_SIZE];
        const int n = k == 1 ? snprintf(name, sizeof name, "%s.abgelehnt", path)
                             : snprintf(name, sizeof name, "%s.abgelehnt%d", path, k);
        if (n < 0 || n >= (int)sizeof name) return;
        if (access(name, F_OK) != 0 && errno == ENOENT) {
            strcpy(s_refused_copy, name);
            return;
        }
    }
}

// The refused position file's bytes copied to s_refused_copy, which must not
// exist (an older copy is never replaced). True when copied, or when the
// file is gone and there is nothing to keep; else the reason in errno and
// no copy left.
static bool _Keep_Refused_File(void)
{
    char path[COMP_PATH_SIZE];
    if (!s_refused_copy[0] || !Make_Component_File_Name(path, Get_Position_File_Name(), sizeof path)) {
        errno = ENAMETOOLONG;
        return false;
    }
    FILE* source = QUBOpenFile(path, "rb");
    if (!source) return errno == ENOENT;
    const int fd = QUBOpenFileDescriptor(s_refused_copy, O_WRONLY | O_CREAT | O_EXCL, 0666);
    FILE* target = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!target) {
        const int error = errno;
        if (fd >= 0) close(fd);
        fclose(source);
        errno = error;
        return false;
    }
    char chunk[4096];
    bool copied = true;
    for (size_t count; copied && (count = fread(chunk, 1, sizeof chunk, source)) > 0;)
        copied = fwrite(chunk, 1, count, target) == count;
    copied = copied && !ferror(source) && fflush(target) == 0 && fsync(fileno(target)) == 0;
    const int error = errno;
    copied = fclose(target) == 0 && copied;
    fclose(source);
    if (!copied) {
        unlink(s_refused_copy);
        errno = error ? error : EIO;
    }
    return copied;
}

// Before anything can be saved: the file's letters that code page 850 lacks
// now stand as their nearest letters, and a save writes them so.
static void _Show_Replaced_Letters(int count)
{
    char line[160];
    snprintf(line, sizeof line, "Die Positionsdatei (UTF-8) enthält %d Zeichen ohne Entsprechung in Codepage 850:",
             count);
    Init_Message();
    Set_Message_Title("Zeichen ersetzt");
    Fill_Message(line);
    Fill_Message("sie stehen als ihr nächstes Zeichen da (der Buchstabe ohne sein Zeichen),");
    Fill_Message("und so schreibt sie das Speichern.");
    Draw_Message();
}

int Position_File_Refused_Unsaved(void)
{
    return s_refused && !s_refused_kept;
}

int Read_Position_Input(void)
{
    Position_Record* position = The_Position();
    FILE* file = Open_Component_File(Get_Position_File_Name(), "r");
    std::string text;
    Text_850_Changes changes;
    if (file) {
        const std::string path = std::string(Get_Component_Path()) + Get_Position_File_Name();
        file = _Position_Text(file, path.c_str(), &text, &changes, &s_read_utf8, &s_read_replaced, &s_read_changed);
        if (file && s_read_replaced > 0 && !Get_Batch_Flag()) _Show_Replaced_Letters(s_read_replaced);
    }
    if (!file) {
        // A batch run rewrites the print list of a position that exists: with
        // no file it has nothing to verify and must not print the empty one.
        Set_Position_Read_Refusal("%s", QUBErrorText(errno));
        Position_Clear(position);
        return Get_Batch_Flag() ? 1 : 0;
    }
    int r = _Read_Counted(file, position, &changes);
    position->letters_replaced = s_read_changed;
    if (!Get_Batch_Flag() && position->texts_cut[0]) _Show_Cut_Texts(position->texts_cut);
    if (r != 2) {
        _Take_Backups();
        if (r != 0) {
            if (Get_Batch_Flag()) {
                fclose(file);
                return 1;
            }
            s_refused = true;
            s_refused_kept = false;
            _Name_Refused_Copy();
            _Show_Read_Error("Die Eingabedaten können nicht gelesen werden!", true,
                             Position_Read_Refusal(), s_refused_copy);
            Position_Set_Defaults(position);
        }
    }
    _Read_Annex(file);
    fclose(file);
    _Position_to_Pages();
    return r == 1 ? 1 : 0;
}

void Adopt_Leftover_Backups(int adopt)
{
    s_adopt_leftovers = adopt != 0;
}

void Restore_And_Retake_Backups(void)
{
    Restore_Backup_Files();
    bool kept = false;
    for (const Backup_Pair& pair : s_backups) kept = kept || (pair.kind == BACKUP_INPUT && pair.kept);
    if (kept) return;   // a backup that could not be put back is never copied over
    s_adopt_leftovers = false;
    _Take_Backups();
}

// The backups are neither put back nor removed: the files stay as they are
// and their backups beside them.
void Keep_Backup_Files(void)
{
    for (Backup_Pair& pair : s_backups) {
        pair.taken = pair.existed = pair.kept = true;
        pair.saved = false;
    }
}

// Every file the last putting back could not restore, one a line, with the
// reason and where its old contents stay ("" when every file went back).
static std::string s_restore_failure;

const char* Restore_Failure(void)
{
    return s_restore_failure.c_str();
}

static void _Note_Restore_Failure(const std::string& line)
{
    if (!s_restore_failure.empty()) s_restore_failure += '\n';
    s_restore_failure += line;
}

int Restore_Backup_Files(void)
{
    char file[COMP_PATH_SIZE], backup[COMP_PATH_SIZE];
    int failed = 0;
    s_restore_failure.clear();
    for (Backup_Pair& pair : s_backups) {
        // An output this session did not write may still have a backup a
        // crashed run left: the outputs of the saved position go back.
        if (!pair.taken && pair.kind != BACKUP_INPUT) _Take_Backup(pair, true, false);
        if (!pair.taken || !_Pair_Path(pair, false, file) || !_Pair_Path(pair, true, backup)) continue;
        if (pair.saved) {
            if (_Exists(backup) && QUBRenameReplacing(backup, file) != 0) {
                const int error = errno;
                pair.kept = true;
                QUBConsolePrintf(stderr, "kx-ec3k5: %s nicht wiederhergestellt (%s); der alte Inhalt bleibt in %s\n",
                                 QUBFileNameText(file).c_str(), QUBErrorText(error), QUBFileNameText(backup).c_str());
                failed++;
                _Note_Restore_Failure(QUBFileNameText(file) + " (" + QUBErrorText(error) + "); der alte Inhalt bleibt in " +
                                      QUBFileNameText(backup));
            }
        } else if (!pair.existed && unlink(file) != 0 && errno != ENOENT) {
            // made during the session: left, it would pass for the saved state's
            const int error = errno;
            QUBConsolePrintf(stderr, "kx-ec3k5: %s nicht entfernt (%s); die Datei gehört zur verworfenen Bearbeitung\n",
                             QUBFileNameText(file).c_str(), QUBErrorText(error));
            failed++;
            _Note_Restore_Failure(QUBFileNameText(file) + " nicht entfernt (" + QUBErrorText(error) +
                                  "); die Datei gehört zur verworfenen Bearbeitung");
        }
    }
    return failed;
}

int Restore_Output_Files(void)
{
    char file[COMP_PATH_SIZE], backup[COMP_PATH_SIZE];
    int failed = 0;
    for (Backup_Pair& pair : s_backups) {
        if (pair.kind == BACKUP_INPUT || !pair.taken || pair.kept) continue;
        if (!_Pair_Path(pair, false, file) || !_Pair_Path(pair, true, backup)) continue;
        if (pair.saved) {
            if (_Exists(backup) && QUBRenameReplacing(backup, file) != 0) {
                QUBConsolePrintf(stderr, "kx-ec3k5: %s nicht wiederhergestellt (%s); der alte Inhalt bleibt in %s\n",
                                 QUBFileNameText(file).c_str(), QUBErrorText(errno), QUBFileNameText(backup).c_str());
                pair.kept = true;
                failed++;
                continue;
            }
        } else if (!pair.existed && unlink(file) != 0 && errno != ENOENT) {
            QUBConsolePrintf(stderr, "kx-ec3k5: %s nicht entfernt (%s)\n", QUBFileNameText(file).c_str(), QUBErrorText(errno));
            failed++;
            continue;
        }
        pair.taken = false;   // the next write takes its backup anew
    }
    return failed;
}

void Remove_Node_Stress_Files(int count)
{
    for (int i = 0; i < count; i++) Remove_Combination_Stress_Files(i);
}

// The backup of a pair and its marker, unless it could not be put back.
static void _Remove_Backup(const Backup_Pair& pair)
{
    char backup[COMP_PATH_SIZE];
    if (!pair.kept && _Pair_Path(pair, true, backup)) unlink(backup);
    if (!pair.kept && _Marker_Path(pair, backup)) unlink(backup);
}

void Remove_Temp_Files(void)
{
    char name[SUFFIX_SIZE];
    _Remove_Backup(s_backups[0]);
    for (const Backup_Pair& pair : s_backups)
        if (pair.kind != BACKUP_INPUT) _Remove_Backup(pair);
    if (!Get_Batch_Flag()) _Remove_Backup(s_fem_result);   // the batch run takes none
    Forget_Node_Stress_Files();   // the final clean-up lists the folder again
    Remove_Node_Stress_Files(The_Position()->result_count);
    // The KX-SEKTA conversion store lies beside the component files under its
    // own name (the directory of the component path plus "_NN.GRQ").
    char store[COMP_PATH_SIZE];
    if (QImport_Store_Path(-1, store, sizeof store)) QUBRemoveFile(store, 0);
    Remove_Component_File(_Suffix(name, ".QIN"));
    _Remove_Backup(s_backups[1]);
}

// The window's close button ends the session without saving only on a
// clear yes: Enter, Esc and a script at its end keep the work, since a
// slip of one key must not drop every edit.
int On_Close_Request(void)
{
    if (!Ask_Drop_Edits(nullptr)) return 0;
    // put back while the screen is there, so that a file that does not go
    // back is told in a box (Restore_Failure keeps it for the exit code)
    if (Restore_Backup_Files()) {
        Init_Message();
        Set_Message_Title("Verwerfen");
        Fill_Message("Nicht alle Dateien konnten wiederhergestellt werden:");
        Fill_Message(Restore_Failure());
        Draw_Message();
    }
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Remove_Temp_Files();
    return CLOSE_REQUEST_END;
}

// ---------------------------------------------------------------------------
// Print list
// ---------------------------------------------------------------------------

int Write_Print_List(void)
{
    Position_Record* position = The_Position();
    const double reserve = position->print_control.graphic ? 16.0 : 6.0;
    if (!_Take_Output_Backups()) {
        QUBConsolePrintf(stderr, "kx-ec3k5: die Druckliste wird nicht geschrieben: von %s ist keine "
                         "Sicherungskopie möglich\n", s_output_refusal);
        return 1;
    }
    _Pages_to_Position();
    FILE* print = Open_Print_List_With_Head(Get_Position_Number(), Get_Position_Title(), 1, reserve,
                                            position->print_control.suppress_numbering);
    int result = 1;   // not opened: the reason is on standard error
    if (print) {
        Run_Verification(position, print);
        result = Commit_Verification_Outputs(print);   // the print list and its plan file together
    }
    _Position_to_Pages();
    return result;
}

void Preview_Load_Combination(int n)
{
    Position_Record* position = The_Position();
    Print_Control_Record saved{};
    Print_Control_Copy(&position->print_control, &saved);
    Print_Control_Record& pc = position->print_control;
    pc.graphic = pc.additional = pc.partial_factors = pc.input_parameters = 0;
    pc.nad_parameters = pc.rules = 0;
    pc.intermediate = pc.sketches = 1;
    pc.results_mode = RESULTS_PREVIEW;
    pc.detail = -n;
    const bool kept = _Take_Output_Backups();
    _Pages_to_Position();
    FILE* print = kept ? Open_Print_List_With_Head(Get_Position_Number(), Get_Position_Title(), 1, 6.0,
                                                   pc.suppress_numbering)
                       : nullptr;
    int written = 1;   // not opened: the reason is on standard error
    if (print) {
        Run_Verification(position, print);
        written = Close_Print_List(print);
    }
    _Position_to_Pages();
    Print_Control_Copy(&saved, &position->print_control);
    Print_Control_Free(&saved);
    char name[COMP_PATH_SIZE];
    if (!Make_Component_File_Name(name, Get_Print_List_File_Name(), sizeof name)) name[0] = 0;
    if (written != 0) {
        // The file on disk is the previous list: shown, it would pass for this one.
        Init_Message();
        Set_Message_Title("Vorschau");
        Fill_Message("Die Druckliste kann nicht geschrieben werden!");
        Fill_Message(QUBFileNameText(name).c_str());
        if (!kept) {
            QUBConsolePrintf(stderr, "kx-ec3k5: die Vorschau wird nicht geschrieben: von %s ist keine "
                             "Sicherungskopie möglich\n", s_output_refusal);
            Fill_Message("Von der vorigen Fassung ist keine Sicherungskopie möglich:");
            Fill_Message(s_output_refusal);
        }
        Fill_Message("Die Vorschau unterbleibt: die Datei enthält noch die vorige Druckliste.");
        Draw_Message();
        return;
    }
    if (name[0]) Quick_OLI_View(Get_Component_Identifier(), name);
}

// ---------------------------------------------------------------------------
// Saving
// ---------------------------------------------------------------------------

// Why the last save was refused by its read-back ("" when it was not).
static char s_save_refusal[512];

const char* Position_Save_Refusal(void)
{
    return s_save_refusal;
}

// The written file read back as the batch run reads it (Read_Position_File:
// the record's strict reader, into a record of its own, and the annex's block
// behind it): true when it reads, else the reader's reason (line, block,
// field, token) in s_save_refusal.
static bool _Reads_Back(const char* temporary)
{
    FILE* file = QUBOpenFile(temporary, "r");
    if (!file) {
        snprintf(s_save_refusal, sizeof s_save_refusal, "%s", QUBErrorText(errno));
        return false;
    }
    std::string text;
    Text_850_Changes changes;
    file = _Position_Text(file, temporary, &text, &changes);
    Set_Position_Read_Kind(DATA_VERSION_INPUT);
    Position_Record read{};
    const int r = _Read_Counted(file, &read, &changes);
    fclose(file);
    Position_Free(&read);
    if (r == 0) return true;
    const char* why = Position_Read_Refusal();
    snprintf(s_save_refusal, sizeof s_save_refusal, "%s", why[0] ? why : "der Datensatz ist unvollständig");
    return false;
}

// The record and the annex block in code page 850, or in UTF-8 as the
// position file was read (its texts turned back as the editor wrote them).
static bool _Write_Record_Text(FILE* file, Position_Record* position, bool utf8)
{
    if (!utf8) return Write_Position_Record(file, position) == 0 && NAD_Write_Position(file, 0) == 0;
    char* buffer = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&buffer, &size);
    if (!memory) return false;
    bool written = Write_Position_Record(memory, position) == 0 && NAD_Write_Position(memory, 0) == 0;
    written = fclose(memory) == 0 && written;
    const std::string text = written ? Text_850_To_UTF8(std::string(buffer, size)) : std::string();
    free(buffer);
    return written && fwrite(text.data(), 1, text.size(), file) == text.size();
}

// The record and the annex block into path, replacing it whole only when the
// written file reads back: a file the next open would refuse never replaces
// the old one. 0 written; 1 not (the reason in errno, or in s_save_refusal).
static int _Write_Input_File(const char* path, Position_Record* position, bool utf8 = false)
{
    s_save_refusal[0] = 0;
    char temporary[COMP_PATH_SIZE];
    FILE* file = QUBOpenReplacement(path, temporary, sizeof temporary);
    if (!file) return 1;
    const bool written = _Write_Record_Text(file, position, utf8);
    const bool finished = QUBFinishReplacement(file, written) != 0;
    const bool reads = finished && _Reads_Back(temporary);
    if (finished && !reads) errno = 0;
    return QUBInstallReplacement(temporary, path, reads) ? 0 : 1;
}

// The line of a position file that its mode protects from writing.
static void _Say_Protected(const char* path)
{
    QUBConsolePrintf(stderr, "kx-ec3k5: die Positionsdatei %s ist schreibgeschützt: sie wird nicht ersetzt\n", QUBFileNameText(path).c_str());
}

int Refuse_Protected_Position_File(void)
{
    char path[COMP_PATH_SIZE];
    if (!Make_Component_File_Name(path, Get_Position_File_Name(), sizeof path) || !Output_File_Write_Protected(path))
        return 0;
    _Say_Protected(path);
    Init_Message();
    Set_Message_Title("Speichern");
    Fill_Message("Die Positionsdatei ist schreibgeschützt:");
    Fill_Message(QUBFileNameText(path).c_str());
    Fill_Message("Sie wird nicht ersetzt; die Position ist nicht gespeichert, die Bearbeitung geht weiter.");
    Draw_Message();
    return 1;
}

// A save of a position whose texts the reader cut to their fields writes
// them cut, their ends lost from the file: in the window only after a clear
// yes to the question that names them; then they are the position's texts.
static bool _Cut_Texts_Confirmed(Position_Record* position)
{
    if (!position->texts_cut[0] || Get_Batch_Flag()) return true;
    Init_Message();
    Set_Message_Symbol(3, 1, 0, 0);
    Set_Message_Title("Texte gekürzt");
    Fill_Message("Texte der Positionsdatei sind länger als ihr Feld und gekürzt:");
    Fill_Message(position->texts_cut);
    Fill_Message("Gekürzt speichern? (Ihr Ende fehlt dann in der Datei.)");
    if (Answer_of_Question(0) != 1) return false;
    position->texts_cut[0] = 0;
    return true;
}

int Save_Position_Input(void)
{
    char path[COMP_PATH_SIZE];
    if (!Make_Component_File_Name(path, Get_Position_File_Name(), sizeof path)) {
        QUBConsolePrintf(stderr, "kx-ec3k5: der Name der Positionsdatei ist zu lang\n");
        return 1;
    }
    if (Output_File_Write_Protected(path)) {
        _Say_Protected(path);
        return 1;
    }
    if (!_Cut_Texts_Confirmed(The_Position())) {
        QUBConsolePrintf(stderr, "kx-ec3k5: die Positionsdatei %s ist nicht gespeichert: Texte länger als ihr Feld "
                         "wären gekürzt (%s); die alte bleibt\n", QUBFileNameText(path).c_str(),
                         The_Position()->texts_cut);
        return 1;
    }
    if (_Write_Input_File(path, The_Position(), s_read_utf8)) {
        if (s_save_refusal[0])
            QUBConsolePrintf(stderr, "kx-ec3k5: die Positionsdatei %s ist nicht gespeichert: die geschriebene Datei "
                             "wird beim Lesen abgelehnt (%s); die alte bleibt\n", QUBFileNameText(path).c_str(),
                             s_save_refusal);
        else
            QUBConsolePrintf(stderr, "kx-ec3k5: die Positionsdatei %s ist nicht gespeichert: %s\n",
                             QUBFileNameText(path).c_str(), QUBErrorText(errno));
        return 1;
    }
    return 0;
}

int End_Session(int save)
{
    s_save_refusal[0] = 0;
    if (save) {
        if (s_refused && !s_refused_kept) {
            if (!_Keep_Refused_File()) {
                QUBConsolePrintf(stderr, "kx-ec3k5: die abgelehnte Positionsdatei kann nicht nach %s kopiert "
                                 "werden (%s): sie wird nicht überschrieben\n",
                                 s_refused_copy[0] ? QUBFileNameText(s_refused_copy).c_str() : "(kein freier Name)",
                                 QUBErrorText(errno));
                return -1;
            }
            s_refused_kept = true;
            QUBConsolePrintf(stderr, "kx-ec3k5: der Inhalt der abgelehnten Positionsdatei bleibt erhalten in %s\n",
                             QUBFileNameText(s_refused_copy).c_str());
        }
        if (Save_Position_Input()) return -1;
        Remove_Temp_Files();
        return 1;
    }
    const int failed = Restore_Backup_Files();
    Remove_Temp_Files();
    return failed ? -2 : 0;
}

// ---------------------------------------------------------------------------
// Export and import
// ---------------------------------------------------------------------------

// The user's private directory below TEMP: made with mode 0700, or accepted
// when it is a directory (not a link) of this user that no one else may use.
static bool _Private_Directory(const char* dir)
{
    if (mkdir(dir, 0700) != 0 && errno != EEXIST) return false;
    struct stat info;
    if (lstat(dir, &info) != 0) return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid() || (info.st_mode & 077)) {
        errno = EACCES;
        return false;
    }
    return true;
}

const char* Export_File_Path(void)
{
    const char* temp = QUBGetEnv("TEMP");
    if (!temp || !temp[0]) return nullptr;
    char dir[COMP_PATH_SIZE];
    int n = snprintf(dir, sizeof dir, "%s/KX-EC3R7.%u", temp, (unsigned)geteuid());
    if (n < 0 || n >= (int)sizeof dir) return nullptr;
    if (!_Private_Directory(dir)) return nullptr;
    n = snprintf(s_export_path, sizeof s_export_path, "%s/%s", dir, EXPORT_FILE_NAME);
    return n < 0 || n >= (int)sizeof s_export_path ? nullptr : s_export_path;
}

static void _Export(void)
{
    if (!QUBGetEnv("TEMP")) {
        PrintMessage("Die Daten können nicht exportiert werden!");
        return;
    }
    const char* path = Export_File_Path();
    s_save_refusal[0] = 0;
    if (!path || _Write_Input_File(path, The_Position())) {
        // a file the import would refuse is not exported either
        if (s_save_refusal[0])
            PrintMessage("Die Daten können nicht exportiert werden!\nDie geschriebene Datei wird beim Lesen "
                         "abgelehnt:\n%s", s_save_refusal);
        else
            PrintMessage("Fehler bei der Dateiöffnung\nDie Daten können nicht exportiert werden!");
        s_save_refusal[0] = 0;
        return;
    }
    PrintMessage("Die Daten wurden erfolgreich exportiert.");
}

void Export_Position_Input(void)
{
    _Pages_to_Position();
    _Export();
    _Position_to_Pages();
}

// The export file is read into a record of its own: the user's input is
// replaced only by a complete import, never by the start values.
static void _Import(void)
{
    if (!QUBGetEnv("TEMP")) {
        PrintMessage("Die Daten können nicht importiert werden!");
        return;
    }
    const char* path = Export_File_Path();
    FILE* file = path ? QUBOpenFile(path, "r") : nullptr;
    if (!file) {
        PrintMessage("Fehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!");
        return;
    }
    std::string text;
    Text_850_Changes changes;
    file = _Position_Text(file, path, &text, &changes);
    Set_Position_Read_Kind(DATA_VERSION_IMPORT);
    Position_Record imported{};
    int r = _Read_Counted(file, &imported, &changes);
    if (r == 0) {
        Position_Record* position = The_Position();
        Position_Record previous = *position;
        *position = imported;
        imported = previous;
        _Read_Annex(file);
        _Position_to_Pages();
        _Refresh_Pages();
        _Pages_to_Position();
        PrintMessage("Die Daten wurden erfolgreich importiert.");
    } else if (r == 2) {
        PrintMessage("Die Daten können nicht importiert werden!");
    } else {
        _Show_Read_Error("Die Daten können nicht gelesen werden!", false, Position_Read_Refusal());
    }
    fclose(file);
    Position_Free(&imported);
}

void Import_Position_Input(void)
{
    _Pages_to_Position();
    _Import();
    _Position_to_Pages();
}

void Request_Position_Export(void)
{
    s_export_requested = 1;
}

void Request_Position_Import(void)
{
    s_import_requested = 1;
}

void Run_Pending_Export_Import(void)
{
    if (s_import_requested == 1) Import_Position_Input();
    s_import_requested = 0;
    if (s_export_requested == 1) Export_Position_Input();
    s_export_requested = 0;
}
