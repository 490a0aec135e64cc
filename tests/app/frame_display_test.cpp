// The interactive program asked for a window where no display shows one:
// without a display named, and with one named that does not answer (SDL
// would then open an invisible window and wait in it for ever), it says so
// on standard error and ends with a failure at once; the position file stays.
// So does the headless screen when no back end is named and no event script
// drives it.
#include "frame_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

using kxframe::Script;

class FrameDisplay : public kxframe::FrameRun {};

TEST_F(FrameDisplay, WindowWithoutADisplayIsRefusedAtOnce)
{
    Put_Example(5);
    const std::string before = kxtest::Read_All(File(".INP"));
    // exit code 2: a call the program cannot serve (the usage's "Fehler im Aufruf")
    const struct { const char* what; const char* environment; const char* said; } cases[] = {
        {"no display named", "QUB_BACKEND=sdl DISPLAY= WAYLAND_DISPLAY=",
         "kx-ec3k5: kein Fenster: keine Anzeige (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)\n"},
        {"display not answering", "QUB_BACKEND=sdl DISPLAY=:1789 WAYLAND_DISPLAY=",
         "kx-ec3k5: kein Fenster: keine Anzeige erreichbar (DISPLAY \":1789\", WAYLAND_DISPLAY \"\")"},
        // no back end named, no display and no script: the headless screen
        // would wait out its idle limit with nobody to see it
        {"no display, no back end, no script", "QUB_BACKEND= QUB_EVENT_SCRIPT= DISPLAY= WAYLAND_DISPLAY=",
         "kx-ec3k5: kein Fenster: keine Anzeige (DISPLAY ist nicht gesetzt) und kein Ereignisskript (QUB_EVENT_SCRIPT)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Script s;
        s.Tab(MEMBER_FORCES);
        const auto start = std::chrono::steady_clock::now();
        // a program that waits is killed after a minute (exit code 137)
        const int code = Run(s, std::string(c.environment) + " timeout -s KILL 60");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
        EXPECT_EQ(code, 2) << err;
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        // one line: the window's reason, no second line of the program's
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(kxtest::Read_All(File(".INP")), before);
    }
}

}  // namespace
