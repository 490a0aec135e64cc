// toollaunch.cpp - launchers of the environment's tools.
// Owns the component selection's record and the process id of the picture
// viewer. A tool's window stands while the program started under its title
// runs (the platform names the window before the start), so a launcher waits
// for the window to go and keeps the screen alive with a running light. A tool
// that could not be started is a failure, never an end: the launcher does not
// wait for a window that cannot come. A tool that ran and ended with a
// failure (an exit code not 0, or killed) is told in a message box naming
// the tool and its code, and the launch is a failure too; a viewer, which
// keeps running, is watched for a moment after its start, the time in which
// a viewer that cannot show the file gives up. Programs are started with an
// argument vector, never through a shell.
#include "lib/toollaunch.h"

#include "platform/qeltwin.h"
#include "platform/qub_console.h"
#include "platform/qub_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

static Component_Selection s_selection;
static int s_viewer_pid = -1;

static const int QUOTE_OPEN = 0xAE, QUOTE_CLOSE = 0xAF;

// One tool of the launch protocol: its program, its window title (CP1252),
// the refusal message and the text of the waiting box.
struct Tool_Face {
    const char* program;
    const char* title;
    const char* refusal[3];
    const char* waiting;
    int         text_left;   // pixels left of the screen's centre
};

// The titles are bytes of code page 1252 (ö 0xF6, ß 0xDF), as the tools name their windows.
static const Tool_Face LUDRIN = {
    "Ludrin", "QUB - Schnittgr\xF6\xDF" "enauswahl",
    {"Das QUB-Werkzeug zur Auswahl von Schnittgrößen-", "sätzen ist bereits aktiv. Bitte schließen Sie",
     "das Fenster und versuchen es erneut."},
    "Bitte wählen Sie Schnittgrößen aus", 110};
static const Tool_Face PARMIK = {
    "Parmik", "QUB - Bauteilauswahl",
    {"Das QUB-Werkzeug zur Auswahl von Bauteilen", "ist bereits aktiv. Bitte schließen Sie",
     "das Fenster und versuchen es erneut."},
    "Bitte wählen Sie ein Bauteil aus", 110};
static const Tool_Face SKETRA = {
    "Sketra", "QUB - Planbearbeitung",
    {"Das QUB-Werkzeug zur Planbearbeitung", "ist bereits aktiv. Bitte schließen Sie",
     "das Fenster und versuchen es erneut."},
    "Warte auf Ende des Planerstellungsmoduls", 130};
static const Tool_Face NADEDIT = {
    "kx-nadedit", "QUB - Anwendungsdokumente",
    {"Der Editor der nationalen Anwendungsdokumente", "ist bereits aktiv. Bitte schließen Sie",
     "das Fenster und versuchen es erneut."},
    "Warte auf Ende des NAD-Editors", 100};

static int _Title_Length(const Tool_Face* tool) { return (int)strlen(tool->title); }

static void _Message(const char* title, const char* const* lines, int count)
{
    Init_Message();
    if (title) Set_Message_Title(title);
    for (int i = 0; i < count; i++) Fill_Message(lines[i]);
    Draw_Message();
}

// A tool that has ended: a failure is told on standard error and in a box
// ("Das Werkzeug Sketra ist mit dem Fehlercode 3 beendet worden."); 1 when it
// ended well or its end is not known.
static int _Ended_Well(int pid, const char* tool)
{
    int code = 0, signal = 0;
    char text[160];
    if (QUBProcessEnded(pid, &code, &signal) != 1 ||
        !QUBProcessFailureText((std::string("Das Werkzeug ") + tool).c_str(), code, signal, text, sizeof text))
        return 1;
    QUBReport("%s", text);
    const char* const lines[] = {text};
    _Message("Werkzeugfehler", lines, 1);
    return 0;
}

// The moment in which a viewer that cannot show its file gives up (ms).
static const int VIEWER_START_MS = 800;

// ---------------------------------------------------------------------------
// The waiting box
// ---------------------------------------------------------------------------

struct Waiting_Box {
    int cx, cy;                 // the screen's centre
    int black, white, blue;
    int square;                 // the square of the running light now
};

static const int SQUARES = 10, SQUARE_SIZE = 15, SQUARE_STEP = 23;

static void _Square(const Waiting_Box* box, int k, int fill, int outline)
{
    int x = box->cx - 110 + k * SQUARE_STEP, y = box->cy;
    pxFgc(fill);
    pxRect(x, y, x + SQUARE_SIZE - 1, y + SQUARE_SIZE - 1);
    pxFgc(outline);
    pxLine(x, y, x + SQUARE_SIZE - 1, y);
    pxLine(x + SQUARE_SIZE - 1, y, x + SQUARE_SIZE - 1, y + SQUARE_SIZE - 1);
    pxLine(x + SQUARE_SIZE - 1, y + SQUARE_SIZE - 1, x, y + SQUARE_SIZE - 1);
    pxLine(x, y + SQUARE_SIZE - 1, x, y);
}

static void _Open_Waiting_Box(Waiting_Box* box, const Tool_Face* tool)
{
    box->cx = NPIXEL_X / 2;
    box->cy = NPIXEL_Y / 2;
    box->square = 0;
    int x1 = box->cx - 130, y1 = box->cy - 30, x2 = x1 + 259, y2 = y1 + 59;
    Save_Screen_Rectangle(x1, y1, x2, y2);
    int keep;
    pxQFgc(&keep);
    pxFgc(box->white);
    pxRect(x1, y1, x2, y2);
    pxFgc(box->black);
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
    Pop_RFont(4096);
    int left = box->cx - tool->text_left, top = box->cy - 10;
    pxText(left, top, tool->waiting, -1);   // twice, a pixel apart: a bold look in any font
    pxText(left + 1, top, tool->waiting, -1);
    Push_RFont();
    for (int k = 0; k < SQUARES; k++) _Square(box, k, box->white, box->blue);
    pxFgc(keep);
    setMouseCursor(6);
    pxFlsh();
}

static void _Step_Running_Light(Waiting_Box* box)
{
    int keep;
    pxQFgc(&keep);
    _Square(box, box->square, box->white, box->blue);
    box->square = (box->square + 1) % SQUARES;
    _Square(box, box->square, box->blue, box->black);
    pxFgc(keep);
    pxFlsh();
}

static void _Close_Waiting_Box(void)
{
    setMouseCursor(0);
    Restore_Screen_Rectangle();
    pxFlsh();
}

// ---------------------------------------------------------------------------
// The launch protocol
// ---------------------------------------------------------------------------

// Starts the tool with the arguments after its program path and waits while
// its window stands. 1 when the tool ran and has ended well; 0 when its window
// was open already (message), when EXEC is not set (silently), when it could
// not be started (one line on standard error), or when it ended with a
// failure (a line and a box).
static int _Launch(const Tool_Face* tool, const std::vector<std::string>& arguments)
{
    Waiting_Box box;
    box.black = Nearest_RGB_Color(0, 0, 0);
    box.white = Nearest_RGB_Color(255, 255, 255);
    box.blue = Nearest_RGB_Color(0, 128, 255);
    if (FindQUBWindow(tool->title, _Title_Length(tool))) {
        _Message(nullptr, tool->refusal, 3);
        return 0;
    }
    const char* exec = QUBGetEnv("EXEC");
    if (!exec || !exec[0]) return 0;
    std::string program = std::string(exec) + "/" + tool->program;
    std::vector<const char*> argv{program.c_str()};
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    fflush(nullptr);
    QUBNameNextProcessWindow(tool->title, _Title_Length(tool));
    int pid = QUBSpawnv(2, program.c_str(), argv.data());
    if (pid <= 0) {
        QUBConsolePrintf(stderr, "%s: das Werkzeug %s kann nicht gestartet werden\n", program.c_str(), tool->program);
        return 0;
    }
    _Open_Waiting_Box(&box, tool);
    // The window stands exactly while the program runs: no grace period is
    // needed for it to appear, and a program that ended at once has ended.
    while (FindQUBWindow(tool->title, _Title_Length(tool)) && CheckQUBProcess(pid) == 0) {
        _Step_Running_Light(&box);
        QUBSleep(120);
    }
    _Close_Waiting_Box();
    return _Ended_Well(pid, tool->program);
}

static std::string _Decimal(int value) { return std::to_string(value); }

int Force_Selection_Tool_Available(void)
{
    const char* exec = QUBGetEnv("EXEC");
    if (!exec || !exec[0]) return 0;
    return access((std::string(exec) + "/" + LUDRIN.program).c_str(), X_OK) == 0 ? 1 : 0;
}

int Run_Force_Selection_Tool(const char* exchange_file, int a, int b, int c, int d, int count,
                             const char* const* texts)
{
    if (!exchange_file) return 0;
    std::vector<std::string> arguments{exchange_file, _Decimal(a), _Decimal(b), _Decimal(c), _Decimal(d)};
    if (count != 0) arguments.push_back(_Decimal(count));
    for (int i = 0; i < count; i++) arguments.push_back(texts && texts[i] ? texts[i] : "");
    return _Launch(&LUDRIN, arguments);
}

// ---------------------------------------------------------------------------
// The component selection
// ---------------------------------------------------------------------------

// One quoted text after tabs, newlines and blanks into field (size bytes):
// cut to size - 1 bytes, the rest up to the closing byte dropped. A text
// without its opening byte leaves the field as it was.
static void _Read_Field(FILE* stream, char* field, int size)
{
    int c;
    do c = fgetc(stream); while (c == ' ' || c == '\t' || c == '\n');
    if (c != QUOTE_OPEN) return;
    int length = 0;
    while ((c = fgetc(stream)) != EOF && c != QUOTE_CLOSE)
        if (length < size - 1) field[length++] = (char)c;
    field[length] = 0;
}

static int _Read_Int(FILE* stream, int* value)
{
    return fscanf(stream, "%d", value) == 1;
}

int Read_Component_Selection(const char* path, Component_Selection* s)
{
    FILE* stream = path ? QUBOpenFile(path, "rb") : nullptr;
    if (!stream) return 0;
    s->archived = 0;
    s->archive[0] = 0;
    if (_Read_Int(stream, &s->a) && _Read_Int(stream, &s->b)) {
        _Read_Field(stream, s->name, sizeof s->name);
        _Read_Field(stream, s->second, sizeof s->second);
        _Read_Field(stream, s->last_action, sizeof s->last_action);
        _Read_Field(stream, s->exchange_base, sizeof s->exchange_base);
        _Read_Field(stream, s->fifth, sizeof s->fifth);
        _Read_Field(stream, s->sixth, sizeof s->sixth);
        if (_Read_Int(stream, &s->archived) && s->archived) _Read_Field(stream, s->archive, sizeof s->archive);
    }
    fclose(stream);
    return 1;
}

// Removes an earlier answer so that only one written by this start is read;
// 0 (with a line on standard error) when it stays.
static int _Remove_Old_Answer(const std::string& path)
{
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return 1;
    QUBConsolePrintf(stderr, "%s: alte Antwort nicht löschbar (%s)\n", QUBFileNameText(path.c_str()).c_str(),
                     QUBErrorText(errno));
    return 0;
}

Component_Selection* Select_Component(int mode)
{
    const char* temp = QUBGetEnv("TEMP");
    std::string answer = temp ? std::string(temp) + "/Parmik.tmp" : "";
    if (temp && !_Remove_Old_Answer(answer)) return nullptr;
    if (!_Launch(&PARMIK, {_Decimal(mode)})) return nullptr;
    if (!temp) return nullptr;
    if (!Read_Component_Selection(answer.c_str(), &s_selection)) {
        QUBConsolePrintf(stderr, "%s: die Bauteilauswahl hat keine Antwort geschrieben\n", answer.c_str());
        return nullptr;
    }
    unlink(answer.c_str());
    return &s_selection;
}

// ---------------------------------------------------------------------------
// Plan editor, picture viewer, archiver
// ---------------------------------------------------------------------------

int Run_Plan_Editor(const char* plan_file, const char* option)
{
    if (!plan_file) return 0;
    std::vector<std::string> arguments{plan_file};
    if (option) arguments.push_back(option);
    return _Launch(&SKETRA, arguments);
}

int Edit_Component_Plan(const char* component_path) { return Run_Plan_Editor(component_path, nullptr); }

int Plan_Editor_Available(char* path, int size)
{
    const char* exec = QUBGetEnv("EXEC");
    if (!exec) {
        if (size > 0) path[0] = 0;
        return 0;
    }
    snprintf(path, (size_t)size, "%s/%s", exec, SKETRA.program);
    return exec[0] && access(path, X_OK) == 0 ? 1 : 0;
}

void Show_Picture_Viewer(const char* picture_file)
{
    if (s_viewer_pid > 0 && CheckQUBProcess(s_viewer_pid) != 1) {
        ShowQUBProcessWindow(s_viewer_pid, 4);
        return;
    }
    const char* exec = QUBGetEnv("EXEC");
    if (!exec || !exec[0]) {
        static const char* const lines[] = {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"};
        _Message("Installationsfehler", lines, 2);
        return;
    }
    std::string program = std::string(exec) + "/KELPIT";
    if (access(program.c_str(), X_OK) != 0) {
        static const char* const lines[] = {"Das QUB-Werkzeug", "- KELPIT -", "ist nicht installiert!"};
        _Message("Installationsproblem", lines, 3);
        return;
    }
    const char* const argv[] = {program.c_str(), picture_file ? picture_file : "", nullptr};
    s_viewer_pid = QUBSpawnv(2, program.c_str(), argv);
    if (s_viewer_pid <= 0) {
        fprintf(stderr, "%s: der Bildbetrachter kann nicht gestartet werden\n", program.c_str());
        return;
    }
    // The stop point of the tests (QUB_TEST_VIEWER_UNTIL_END set): the first
    // moment lasts until the viewer ends, however slowly a loaded machine
    // starts it.
    int code, signal, ended;
    if (getenv("QUB_TEST_VIEWER_UNTIL_END"))
        while ((ended = QUBProcessEnded(s_viewer_pid, &code, &signal)) == 0) QUBSleep(10);
    else ended = QUBWaitProcessEnd(s_viewer_pid, VIEWER_START_MS, &code, &signal);
    if (ended == 1) _Ended_Well(s_viewer_pid, "KELPIT");
}

// A path that begins with '-' would be read by the archiver as an option:
// it is named from the current directory instead.
static std::string _Not_An_Option(const char* path)
{
    return path[0] == '-' ? std::string("./") + path : std::string(path);
}

// The answer of _Run_Archiver when its log could not be made (said in one line).
static const int ARCHIVER_NO_LOG = -2;

// Runs the archiver and waits; its standard output goes to the log file.
static int _Run_Archiver(const std::string& program, const char* const* argv, const std::string& log)
{
    fflush(nullptr);
    int saved = dup(1);
    // Written in place: a link or a second name at the log's name is refused
    // (QUBOpenFileDescriptor), the file behind it untouched.
    int out = QUBOpenFileDescriptor(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (saved < 0 || out < 0) {
        const int error = errno;
        if (saved >= 0) close(saved);
        if (out >= 0) close(out);
        QUBConsolePrintf(stderr, "%s: das Protokoll des Archivprogramms kann nicht angelegt werden: %s\n",
                         QUBFileNameText(log.c_str()).c_str(), QUBErrorText(error));
        return ARCHIVER_NO_LOG;
    }
    dup2(out, 1);
    close(out);
    int status = QUBSpawnv(0, program.c_str(), argv);
    dup2(saved, 1);
    close(saved);
    return status;
}

int Extract_From_Archive(const char* archive, const char* member, const char* output_dir)
{
    if (!archive || !member || !output_dir || access(archive, R_OK) != 0) {
        QUBConsolePrintf(stderr, "%s: das Archiv ist nicht lesbar\n", archive ? archive : "(kein Archiv)");
        return ARCHIVE_UNREADABLE;
    }
    if (access(output_dir, W_OK) != 0) {
        QUBConsolePrintf(stderr, "%s: in das Verzeichnis kann nicht geschrieben werden\n", QUBFileNameText(output_dir).c_str());
        return ARCHIVE_DIR_NOT_WRITABLE;
    }
    const char* exec = getenv("EXEC");
    if (!exec || !exec[0]) {
        QUBReport("Archiv %s: die Umgebungsvariable EXEC ist nicht gesetzt", archive);
        return ARCHIVE_NO_EXEC;
    }
    const char* temp = getenv("TEMP");
    if (!temp || !temp[0]) {
        QUBReport("Archiv %s: die Umgebungsvariable TEMP ist nicht gesetzt", archive);
        return ARCHIVE_NO_TEMP;
    }
    int cursor = setMouseCursor(6);
    std::string program = std::string(exec) + "/7za";
    std::string archive_arg = _Not_An_Option(archive), member_arg = _Not_An_Option(member);
    std::string output = std::string("-o") + output_dir;
    const char* const argv[] = {program.c_str(), "e", archive_arg.c_str(), member_arg.c_str(),
                                output.c_str(), "-y", nullptr};
    int status = _Run_Archiver(program, argv, std::string(temp) + "/7zprot.txt");
    setMouseCursor(cursor);
    if (status == ARCHIVER_NO_LOG) return ARCHIVE_FAILED;   // its line is said
    if (status != 0) {
        QUBConsolePrintf(stderr, "%s: das Archivprogramm %s ist gescheitert (Status %d)\n", archive, program.c_str(),
                         status);
        return ARCHIVE_FAILED;
    }
    return ARCHIVE_DONE;
}

// ---------------------------------------------------------------------------
// The annex editor
// ---------------------------------------------------------------------------

int Run_Annex_Editor(const char* annex_file, int read_only)
{
    struct stat status;
    if (!annex_file || !annex_file[0] || stat(annex_file, &status) != 0 || !S_ISREG(status.st_mode) ||
        access(annex_file, R_OK) != 0) {
        const std::string named = annex_file && annex_file[0] ? QUBFileNameText(annex_file) : "(keine Datei)";
        QUBConsolePrintf(stderr, "%s: die Anhangsdatei ist nicht lesbar; der Editor wird nicht gestartet\n",
                         named.c_str());
        // the user pressed the editor's button and is told in the window too
        const char* const lines[] = {"Die Datei des Anwendungsdokuments", named.c_str(), "ist nicht lesbar;",
                                     "der Editor wird nicht gestartet."};
        _Message("Anhangsdatei nicht lesbar", lines, 4);
        return 0;
    }
    const char* exec = QUBGetEnv("EXEC");
    std::string program = exec && exec[0] ? std::string(exec) + "/" + NADEDIT.program : "";
    if (program.empty() || access(program.c_str(), X_OK) != 0) {
        QUBConsolePrintf(stderr, "%s: der Editor der Anwendungsdokumente ist nicht installiert\n",
                program.empty() ? "EXEC" : program.c_str());
        static const char* const lines[] = {"Der Editor der nationalen", "Anwendungsdokumente",
                                            "- kx-nadedit -", "ist nicht installiert!"};
        _Message("Installationsproblem", lines, 4);
        return 0;
    }
    std::vector<std::string> arguments;
    if (read_only) arguments.push_back("-r");
    arguments.push_back("-c");
    arguments.push_back("3");
    arguments.push_back(_Not_An_Option(annex_file));
    return _Launch(&NADEDIT, arguments);
}
