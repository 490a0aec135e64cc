// frame_fixture.h - what the suites of the interactive program share: the
// event script of a session written step by step in the words of the user
// (a register tab, a button of the bar, the end dialog, a cell of the
// load-combination table), and a component directory with the shipped
// example position and the shipped pictures, in which the built program runs
// with the headless screen (or the SDL window) and that script.
// The coordinates are those of the 1280 x 900 screen the runs ask for: the
// tabs in the top row of the register, the bar at the right edge
// (x0 = 1280 - 321), the end dialog centred on the screen.
#ifndef KX_TESTS_APP_FRAME_FIXTURE_H
#define KX_TESTS_APP_FRAME_FIXTURE_H

#include "app_fixture.h"

#include "app/mainloop.h"

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace kxframe {

enum { SCREEN_W = 1280, SCREEN_H = 900 };

// The centre of a register tab (x0, x1 of the members, tab row 6 to 56).
inline int Tab_X(int member)
{
    switch (member) {
    case MEMBER_INPUT: return 39;
    case MEMBER_FORCES: return 110;
    case MEMBER_RESULTS: return 181;
    default: return 252;   // MEMBER_FEM
    }
}

// The centre of a bar button: its offset from the bar's x0, 42 x 37 pixels,
// 6 below the bar's top at y 3.
inline int Bar_X(int code)
{
    const int x0 = SCREEN_W - 321;
    switch (code) {
    case BAR_ANNEX: return x0 - 10 + 21;
    case BAR_PRINT_CONTROL: return x0 + 45 + 21;
    case BAR_PREVIEW: return x0 + 90 + 21;
    case BAR_PRINT: return x0 + 135 + 21;
    case BAR_PLOT: return x0 + 180 + 21;
    case BAR_HELP: return x0 + 225 + 21;
    default: return x0 + 270 + 21;   // BAR_END
    }
}

// A cell of the load-combination table on the forces page: row from 0, the
// columns of the eight forces (N, M_y, V_z, M_z, V_y, T_t, T_w, B) 0 to 7 and
// the name 8; the "+" that appends a row below the last one. The rows begin
// at x 51, right of the row numbers up to "10000:".
inline int Cell_X(int column) { return column < 8 ? 130 + 82 * column : 852; }
inline int Row_Y(int row) { return 240 + 22 * row; }

struct Script {
    std::string text = "wait 100\n";

    Script& Line(const std::string& line)
    {
        text += line + "\n";
        return *this;
    }
    Script& Click(int x, int y) { return Line("click " + std::to_string(x) + " " + std::to_string(y)).Wait(); }
    Script& Wait() { return Line("wait 100"); }
    Script& Key(const std::string& key) { return Line("key " + key); }
    Script& Shot(const std::string& name) { return Wait().Line("screenshot " + name); }
    Script& Tab(int member) { return Click(Tab_X(member), 30); }
    // A bar button: the pointer enters the bar, rests, presses and lets go.
    // The first move may only end the hover of a page item the pointer left
    // (its tooltip), so the pointer arrives twice.
    Script& Bar(int code)
    {
        const std::string at = std::to_string(Bar_X(code)) + " 27";
        return Line("move " + at).Wait().Line("move " + at).Wait().Line("down " + at).Wait().Line("up " + at).Wait();
    }
    // The end dialog of the bar's "Ende": save, discard or cancel.
    Script& End(int choice)
    {
        Bar(BAR_END);
        if (choice == END_CHOICE_DISCARD) Click(546, 465);
        return choice == END_CHOICE_CANCEL ? Click(557, 511) : Click(738, 511);
    }
    // Types text into a table cell in place of what it holds and leaves it.
    Script& Cell(int row, int column, const std::string& value)
    {
        Click(Cell_X(column), Row_Y(row));
        for (int i = 0; i < 8; i++) Key("Backspace");
        return Line("type " + value).Key("Enter").Wait().Key("Esc").Wait();
    }
    Script& Append_Row(int rows) { return Click(65, Row_Y(rows)); }

    enum { END_CHOICE_SAVE = 1, END_CHOICE_DISCARD = 0, END_CHOICE_CANCEL = -1 };
};

class FrameRun : public kxapp::AppTest {
protected:
    std::string err;
    std::string shots;   // folder of the script's screenshots

    void SetUp() override
    {
        AppTest::SetUp();
        // the shipped pictures of the pages (the annexes and the catalogue are there)
        namespace fs = std::filesystem;
        const fs::path data = kxapp::Source_File("data");
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            const fs::path target = fs::path(Path("DATA")) / fs::relative(entry.path(), data);
            if (entry.is_directory()) fs::create_directories(target);
            else if (!fs::exists(target)) fs::copy_file(entry.path(), target);
        }
        shots = Path("shots");
        ASSERT_EQ(mkdir(shots.c_str(), 0700), 0);
    }

    // The shipped example of file id `example` as the position of file id 3.
    void Put_Example(int example)
    {
        char name[64];
        snprintf(name, sizeof name, "examples/kx-ec3k5/ABCD0001_%02d.INP", example);
        const std::string position = kxtest::Read_All(kxapp::Source_File(name), "<none>");
        snprintf(name, sizeof name, "examples/kx-ec3k5/ABCD_%02d.TXT", example);
        const std::string title = kxtest::Read_All(kxapp::Source_File(name), "<none>");
        ASSERT_NE(position, "<none>");
        ASSERT_NE(title, "<none>");
        ASSERT_TRUE(kxtest::Write_File(File(".INP"), position));
        ASSERT_TRUE(kxtest::Write_File(Path("ABCD_03.TXT"), title));
    }

    // Runs the program interactively on the position of file id 3 with the
    // script; environment: the fixture's, the headless screen of 1280 x 900,
    // and `extra` ("NAME=value ..."). With limit_blocks > 0 every file the
    // program writes is limited to that many blocks of 512 bytes (a full
    // disk; standard error goes through a pipe, which the limit does not
    // touch). The exit code, -1 when it did not exit.
    int Run(const Script& script, const std::string& extra = "", int limit_blocks = 0)
    {
        const std::string script_file = Path("events.txt");
        if (!kxtest::Write_File(script_file, script.text)) return -1;
        std::string command = "env";
        for (const char* v : {"DATA", "DRAM", "EXEC", "TEMP", "QUB_PRIVAT_DATAPATH"})
            command += std::string(" ") + v + "='" + getenv(v) + "'";
        command += " QUB_BACKEND=headless QUB_SCREEN=1280x900 QUB_EVENT_SCRIPT='" + script_file +
                   "' QUB_SCREENSHOT_DIR='" + shots + "' ASAN_OPTIONS=detect_leaks=0 " + extra +
                   " '" KX_APP_PROGRAM "' ABCD0001 7 3 12 >'" + Path("out.txt") + "'";
        const std::string code_file = Path("code.txt");
        remove(code_file.c_str());
        std::string limit = limit_blocks > 0 ? "trap '' XFSZ; ulimit -f " + std::to_string(limit_blocks) + "; " : "";
        command = "cd '" + dir + "' && ( " + limit + command + "; echo $? >'" + code_file + "' ) 2>&1 | cat >'" +
                  Path("err.txt") + "'";
        system(command.c_str());
        err = kxtest::Read_All(Path("err.txt"));
        const std::string code = kxtest::Read_All(code_file, "");
        return code.empty() ? -1 : atoi(code.c_str());
    }

    // Runs the program as Run does, in the background, and kills it with
    // SIGKILL (no handler, no clean-up: a crash or a power cut), or stops it
    // with `signal`, as soon as the script has taken the screenshot `mark`.
    // The script ends the run's events; the idle guard is set so high that
    // the program waits to be killed. A program that has not ended 30 s
    // after the signal is killed. False when the mark never came (within two
    // minutes); the wait status in `*status` when asked for.
    bool Run_And_Kill(const Script& script, const std::string& mark, const std::string& extra = "",
                      int signal = SIGKILL, int* status = nullptr, const std::string& killer = "")
    {
        const std::string script_file = Path("events.txt");
        if (!kxtest::Write_File(script_file, script.text)) return false;
        std::string command = "cd '" + dir + "' && exec env";
        for (const char* v : {"DATA", "DRAM", "EXEC", "TEMP", "QUB_PRIVAT_DATAPATH"})
            command += std::string(" ") + v + "='" + getenv(v) + "'";
        command += " QUB_BACKEND=headless QUB_SCREEN=1280x900 QUB_IDLE_LIMIT=2000000000 QUB_EVENT_SCRIPT='" +
                   script_file + "' QUB_SCREENSHOT_DIR='" + shots + "' ASAN_OPTIONS=detect_leaks=0 " + extra +
                   " '" KX_APP_PROGRAM "' ABCD0001 7 3 12 >'" + Path("out.txt") + "' 2>'" + Path("err.txt") + "'";
        const std::string marked = shots + "/" + mark;
        remove(marked.c_str());
        const pid_t pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), (char*)nullptr);
            _exit(127);
        }
        bool seen = false;
        for (int k = 0; k < 6000 && !seen; k++) {
            seen = access(marked.c_str(), F_OK) == 0;
            if (!seen) usleep(20000);
        }
        if (killer.empty())
            kill(pid, signal);
        else if (system(killer.c_str()) != 0)
            kill(pid, SIGKILL);
        int ended = 0;
        pid_t result = 0;
        for (int k = 0; k < 1500 && (result = waitpid(pid, &ended, WNOHANG)) == 0; k++) usleep(20000);
        if (result == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &ended, 0);
        }
        if (status) *status = ended;
        err = kxtest::Read_All(Path("err.txt"));
        return seen;
    }

    // The files of the component directory that a run leaves behind beyond
    // the position's own (position file, print list, plan file, title file,
    // the viewer's PDF of the print list).
    std::string Leftovers()
    {
        std::string left;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_directory() || name == "ABCD_03.TXT" || name == "events.txt" || name == "out.txt" ||
                name == "err.txt" || name == "code.txt")
                continue;
            if (name == "ABCD0001_03.INP" || name == "ABCD0001_03.VAV" || name == "ABCD0001_03.pdf" ||
                name == "ABCD00010012.SPF")
                continue;
            left += name + " ";
        }
        for (const auto& entry : std::filesystem::directory_iterator(Path("TEMP")))
            left += "TEMP/" + entry.path().filename().string() + " ";
        return left;
    }
};

}  // namespace kxframe

#endif
