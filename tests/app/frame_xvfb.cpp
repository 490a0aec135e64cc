// The interactive session of the built program in the SDL window on a
// virtual X server (scripts/xvfb-test.sh): the same script as on the headless screen,
// played into the window, adds a combination in the table, goes through
// every page, previews (the desktop's viewer is a stand-in that notes the
// PDF it is handed) and saves; an edit of the table survives a kill of the
// program through the crash backup.
#include "frame_fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

using kxframe::Script;

class FrameWindow : public kxframe::FrameRun {};

TEST_F(FrameWindow, SessionInTheWindowSaves)
{
    const char* display = getenv("DISPLAY");
    ASSERT_TRUE(display && display[0]) << "run on scripts/xvfb-test.sh";
    // the stand-in of the desktop's viewer: notes its argument
    ASSERT_EQ(mkdir(Path("bin").c_str(), 0700), 0);
    ASSERT_TRUE(kxtest::Write_File(Path("bin/xdg-open"), "#!/bin/sh\necho \"$1\" >> '" + Path("bin/viewed.txt") + "'\n"));
    ASSERT_EQ(chmod(Path("bin/xdg-open").c_str(), 0700), 0);
    Put_Example(5);
    Script s;
    s.Tab(MEMBER_FORCES)
        .Append_Row(2)
        .Cell(2, 1, "50")
        .Cell(2, 8, "Neue Lk")
        .Tab(MEMBER_RESULTS)
        .Tab(MEMBER_FEM)
        .Tab(MEMBER_INPUT)
        .Bar(BAR_PREVIEW)
        .Shot("window.png")
        .End(Script::END_CHOICE_SAVE);
    const std::string path = std::string("PATH='") + Path("bin") + ":" + getenv("PATH") + "'";
    EXPECT_EQ(Run(s, "QUB_BACKEND=sdl " + path), 1) << err;
    EXPECT_NE(kxtest::Read_All(Path("bin/viewed.txt")).find("ABCD0001_03.pdf"), std::string::npos) << err;
    Reset_Position_Files_State();
    ASSERT_EQ(Read_Position_Input(), 0);
    position = The_Position();
    ASSERT_EQ(position->combination_count, 3);
    EXPECT_DOUBLE_EQ(position->combinations[2].M_y, 50.0e6);   // 50 kNm typed, N·mm stored
    // U = 50 kNm / (533.3 cm³ · 23.5 kN/cm²) = 0.399 (README of the examples)
    EXPECT_NE(kxtest::Read_All(File(".VAV")).find("0.399"), std::string::npos);
    EXPECT_EQ(Leftovers(), "");
}

// The forces table edited in the window, the program killed (SIGKILL) right
// after: the crash backup holds the edit, the next start in the window offers
// it, and "j" brings M_y = 130 kNm (typed in place of the example's 100) into
// the saved position.
TEST_F(FrameWindow, TableEditSurvivesAKillInTheWindow)
{
    const char* display = getenv("DISPLAY");
    ASSERT_TRUE(display && display[0]) << "run on scripts/xvfb-test.sh";
    Put_Example(5);
    Script edit;
    edit.Tab(MEMBER_FORCES).Cell(0, 1, "130").Shot("changed.png");
    ASSERT_TRUE(Run_And_Kill(edit, "changed.png", "QUB_BACKEND=sdl")) << err;
    EXPECT_TRUE(Exists(".bak"));
    Script recover;
    recover.Key("j").Wait().Shot("recovered.png").End(Script::END_CHOICE_SAVE);
    EXPECT_EQ(Run(recover, "QUB_BACKEND=sdl"), 1) << err;
    EXPECT_FALSE(Exists(".bak"));
    Reset_Position_Files_State();
    ASSERT_EQ(Read_Position_Input(), 0);
    position = The_Position();
    ASSERT_EQ(position->combination_count, 2);
    EXPECT_DOUBLE_EQ(position->combinations[0].M_y, 130.0e6);   // 130 kNm typed, N·mm stored
    EXPECT_DOUBLE_EQ(position->combinations[1].M_y, 150.0e6);
}

// A stop signal ends the session in the window as it ends the batch run:
// one line, and the process ends by the signal (before, SDL turned it into a
// close request whose question no one answered, and the program stayed).
TEST_F(FrameWindow, StopSignalEndsTheSessionInTheWindow)
{
    const char* display = getenv("DISPLAY");
    ASSERT_TRUE(display && display[0]) << "run on scripts/xvfb-test.sh";
    Put_Example(5);
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        Script s;
        s.Tab(MEMBER_FORCES).Shot("open.png");
        int status = 0;
        ASSERT_TRUE(Run_And_Kill(s, "open.png", "QUB_BACKEND=sdl", signal, &status)) << err;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status << err;
        // the signal named in German (QUBSignalText), never "Terminated"
        EXPECT_NE(err.find("kx-ec3k5: Sitzung beendet (Signal " + std::to_string(signal) + ", " +
                           (signal == SIGTERM ? "Beendet)" : "Unterbrechung)")),
                  std::string::npos) << err;
    }
}

// A window the X server takes away (the client killed, as xkill does) ends
// with a code of its own and one line; Xlib's own end was exit code 1, which
// means "saved".
TEST_F(FrameWindow, WindowDestroyedByTheServerEndsWithItsOwnCode)
{
    const char* display = getenv("DISPLAY");
    ASSERT_TRUE(display && display[0]) << "run on scripts/xvfb-test.sh";
    if (system("command -v xkill >/dev/null && command -v xwininfo >/dev/null") != 0)
        GTEST_SKIP() << "xkill and xwininfo (x11-utils) are not installed";
    Put_Example(5);
    Script s;
    s.Tab(MEMBER_FORCES).Shot("open.png");
    int status = 0;
    const std::string killer =
        "xkill -id $(xwininfo -root -children | awk '/^ +0x/ {print $1; exit}') >/dev/null 2>&1";
    ASSERT_TRUE(Run_And_Kill(s, "open.png", "QUB_BACKEND=sdl", SIGKILL, &status, killer)) << err;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 5) << status << err;   // README, exit codes
    EXPECT_NE(err.find("die Verbindung zum X-Server ist abgebrochen"), std::string::npos) << err;
}

}  // namespace
