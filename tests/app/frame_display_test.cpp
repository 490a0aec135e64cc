// The interactive program asked for a window where no display shows one:
// without a display named, and with one named that does not answer (SDL
// would then open an invisible window and wait in it for ever), it says so
// on standard error and ends with a failure at once; the position file stays.
#include "frame_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using kxframe::Script;

class FrameDisplay : public kxframe::FrameRun {};

TEST_F(FrameDisplay, WindowWithoutADisplayIsRefusedAtOnce)
{
    Put_Example(5);
    const std::string before = kxtest::Read_All(File(".INP"));
    const struct { const char* what; const char* environment; const char* said; } cases[] = {
        {"no display named", "DISPLAY= WAYLAND_DISPLAY=",
         "kx-ec3k5: kein Fenster: keine Anzeige (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)\n"},
        {"display not answering", "DISPLAY=:1789 WAYLAND_DISPLAY=",
         "kx-ec3k5: kein Fenster: keine Anzeige erreichbar (DISPLAY \":1789\", WAYLAND_DISPLAY \"\")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Script s;
        s.Tab(MEMBER_FORCES);
        const auto start = std::chrono::steady_clock::now();
        // a program that waits is killed after a minute (exit code 137)
        const int code = Run(s, std::string("QUB_BACKEND=sdl ") + c.environment + " timeout -s KILL 60");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
        EXPECT_NE(code, 0);
        EXPECT_NE(code, 137) << err;
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_EQ(kxtest::Read_All(File(".INP")), before);
    }
}

}  // namespace
