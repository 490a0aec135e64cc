// profmanager.cpp - starting the profile manager and reading its answer.
// The manager is started through QUBSpawnv with an argument vector (no shell
// sees the default name or the filter) and waited for while its process runs,
// with a small waiting box and an animation on the screen. The answer file is
// removed before the manager starts and only a file written since then is
// read, so an answer left by an earlier run is never taken for this one.
#include "profile/profmanager.h"

#include "dwqb/dwqb_model.h"
#include "lib/memhelp.h"
#include "lib/textfile.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"
#include "profile/profreport.h"
#include "profile/qimport.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

static const char NEW_MANAGER[] = "Hadrun";
static const char OLD_MANAGER[] = "PROFILE";
static const char MODELLER[] = "Brixtel";
static const char ANSWER_FILE[] = "PROFIL";
static const char ANIMATION[] = "Anima1.bmp";
static const char SOURCE[] = "Profilmanager";
static const int  APPEAR_POLLS = 30;
static const int  APPEAR_POLL_MS = 100;
static const int  FRAME_MS = 60;
static const int  FRAME_COUNT = 18;
static const int  FRAME_WIDTH = 63;
static const int  WAIT_FONT = 4096;
static const int  ANIMATION_MODE = 201;   // the strip at natural size
// Files get their times from a coarse clock: a second of grace keeps an answer
// written just after the start from looking older than the start.
static const int  CLOCK_GRACE_S = 1;

static int   s_enabled;
static int   s_new_available = -1;
static int   s_modeller_available = -1;
static char* s_default;
static char* s_filter;
static char  s_answer[PROFILE_ANSWER_SIZE];
static int   s_manager_pid;   // the manager process started last, 0 for none

void Enable_Profile_Manager(void)
{
    s_enabled = 1;
    DWQB_Model.outline_switch = 1;
}

// 1 when the program below EXEC exists and may be run.
static int _Program_Runs(const char* name)
{
    const char* exec = QUBGetEnv("EXEC");
    if (!exec) return 0;
    return access((std::string(exec) + "/" + name).c_str(), X_OK) == 0 ? 1 : 0;
}

int Profile_Manager_Available(void)
{
    if (!s_enabled) return 0;
    if (s_new_available < 0) s_new_available = _Program_Runs(NEW_MANAGER);
    return s_new_available;
}

// The one rule of KX-SEKTA's programs (qimport.h): the directory and the
// file as the disk holds them, without regard to case.
int Sekta_Modeller_Available(void)
{
    if (s_modeller_available < 0) s_modeller_available = Sekta_Directory_File(MODELLER, nullptr, 0);
    return s_modeller_available;
}

static void _Replace_Text(char** slot, const char* text)
{
    if (*slot) Mem_Free(__FILE__, __LINE__, "profile manager", *slot);
    *slot = text ? Mem_Strdup(__FILE__, __LINE__, "profile manager", text) : nullptr;
}

void Set_Profile_Manager_Default(const char* name)
{
    _Replace_Text(&s_default, name);
    // The default travels as one argument: its blanks become '~'.
    for (char* c = s_default; c && *c; ++c)
        if (*c == ' ') *c = '~';
}

void Set_Profile_Manager_Filter(const char* filter)
{
    _Replace_Text(&s_filter, filter);
}

void Profile_Manager_Reset(void)
{
    s_enabled = 0;
    s_new_available = s_modeller_available = -1;
    _Replace_Text(&s_default, nullptr);
    _Replace_Text(&s_filter, nullptr);
    s_manager_pid = 0;
}

// The manager's window stands while the manager process started last runs.
static int _Manager_Window_Open(void)
{
    if (s_manager_pid > 0 && CheckQUBProcess(s_manager_pid) == 0) return 1;
    s_manager_pid = 0;
    return 0;
}

static void _Already_Active_Message(void)
{
    Init_Message();
    Fill_Message("Der Profilmanager ist bereits aktiv.");
    Fill_Message("Bitte schließen Sie das Fenster");
    Fill_Message("und versuchen es erneut.");
    Draw_Message();
}

// Starts the program with the arguments; 1 with the process kept, else 0 (reported).
static int _Start(const std::string& path, const std::vector<std::string>& arguments)
{
    std::vector<const char*> argv;
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    int pid = QUBSpawnv(2, path.c_str(), argv.data());
    if (pid <= 0) {
        Profile_Report(SOURCE, path.c_str(), "kann nicht gestartet werden");
        return 0;
    }
    s_manager_pid = pid;
    return 1;
}

// ---- waiting box ------------------------------------------------------------

static void _Open_Waiting_Box(int cx, int cy)
{
    Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
    Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
    pxFgc(Nearest_Color_Index(192, 192, 192));
    pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
    pxFgc(BLACK_CI);
    Pop_RFont(WAIT_FONT);
    pxText(cx - 25, cy - 5, "Warte auf Antwort", 17);
    pxText(cx - 25, cy + 13, "des Profilmanagers", 18);
    Push_RFont();
}

// Waits up to 30 polls for the window; while it stands, shows the animation
// from the frame of the poll count on. Returns when the manager has gone; a
// manager that has ended before its window was seen opens none any more.
static void _Wait_For_Manager(int cx, int cy)
{
    int polls = 0, seen = 0;
    while (polls < APPEAR_POLLS) {
        ++polls;
        if ((seen = _Manager_Window_Open()) || !s_manager_pid) break;
        QUBSleep(APPEAR_POLL_MS);
    }
    if (!seen) return;
    for (int k = polls % FRAME_COUNT; _Manager_Window_Open(); k = (k + 1) % FRAME_COUNT) {
        pxDrawPartialTransparentDIB(ANIMATION, FRAME_WIDTH * k, 0, FRAME_WIDTH * k + 62, 62,
                                    cx - 100, cy - 30, cx - 38, cy + 32, ANIMATION_MODE, -1, -1, -1,
                                    -1);
        pxFlsh();
        QUBSleep(FRAME_MS);
    }
}

// ---- answer -------------------------------------------------------------------

int Read_Profile_Manager_Answer(const char* path, time_t not_before, char* answer)
{
    if (!answer) return 0;
    answer[0] = '\0';
    struct stat status;
    if (!path || stat(path, &status) != 0) return 0;
    int taken = 0;
    FILE* file = status.st_mtime >= not_before ? QUBOpenFile(path, "r") : nullptr;
    if (file) {
        char line[PROFILE_ANSWER_SIZE] = "";
        if (!fgets(line, sizeof line, file)) line[0] = '\0';
        line[strcspn(line, "\r\n")] = '\0';
        snprintf(answer, PROFILE_ANSWER_SIZE, "%s", Trim_Blanks(line));
        fclose(file);
        taken = 1;
    } else if (status.st_mtime < not_before) {
        Profile_Report(SOURCE, path, "Antwort ist älter als der Aufruf und wird verworfen");
    }
    remove(path);
    return taken;
}

// The answer file, emptied before the manager starts; "" when TEMP is not set
// or an old answer cannot be removed (both reported).
static std::string _Prepare_Answer_File(void)
{
    const char* temp = QUBGetEnv("TEMP");
    if (!temp) {
        Profile_Report(SOURCE, nullptr, "TEMP ist nicht gesetzt, keine Antwort möglich");
        return "";
    }
    std::string path = std::string(temp) + "/" + ANSWER_FILE;
    if (remove(path.c_str()) != 0 && errno != ENOENT) {
        Profile_Report(SOURCE, path.c_str(), "alte Antwort kann nicht entfernt werden");
        return "";
    }
    return path;
}

const char* Start_Profile_Manager(int transfer)
{
    const char* exec = QUBGetEnv("EXEC");
    if (!exec) {
        Profile_Report(SOURCE, nullptr, "EXEC ist nicht gesetzt");
        return nullptr;
    }
    if (_Manager_Window_Open()) {
        _Already_Active_Message();
        return nullptr;
    }
    if (!transfer) {
        std::string path = std::string(exec) + "/" + OLD_MANAGER;
        _Start(path, {path});
        return nullptr;
    }
    int new_manager = Profile_Manager_Available();
    std::string path = std::string(exec) + "/" + (new_manager ? NEW_MANAGER : OLD_MANAGER);
    std::vector<std::string> arguments = {path, "TRANSFER"};
    if (new_manager && s_default) arguments.push_back(std::string("DEFAULT=") + s_default);
    if (new_manager && s_filter) arguments.push_back(std::string("FILTER=") + s_filter);

    std::string answer_path = _Prepare_Answer_File();
    if (answer_path.empty()) return nullptr;
    time_t started = time(nullptr);
    if (!_Start(path, arguments)) return nullptr;

    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    _Open_Waiting_Box(cx, cy);
    _Wait_For_Manager(cx, cy);
    Restore_Screen_Rectangle();
    if (!Read_Profile_Manager_Answer(answer_path.c_str(), started - CLOCK_GRACE_S, s_answer))
        return nullptr;
    return s_answer;
}
