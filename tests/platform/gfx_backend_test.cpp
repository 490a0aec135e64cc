// The choice of back end as the settings make it, and what a graphics mode
// without a window costs: the SDL back end loads its library only when a
// window opens, so a headless graphics mode (and a program that never starts
// one) maps no display library into the process.
#include "tests/platform/gfx_fixture.h"

#include <fstream>

class GfxBackend : public GfxTest {
protected:
    void TearDown() override
    {
        unsetenv("DISPLAY");
        GfxTest::TearDown();
    }
};

// The settings of docs/platform.md: QUB_BACKEND names the back end, else the
// window when DISPLAY is set; an event script is someone who sees the headless one.
TEST_F(GfxBackend, GraphicsAreSeenThroughAWindowOrAnEventScript)
{
    struct Case { const char* backend; const char* display; bool script; int seen; };
    const Case cases[] = {
        { "headless", nullptr, false, 0 },
        { "headless", ":99", false, 0 },   // the setting wins over the display
        { "headless", nullptr, true, 1 },
        { "sdl", nullptr, false, 1 },
        { nullptr, ":99", false, 1 },
        { nullptr, nullptr, false, 0 },
        { "", nullptr, false, 0 },         // an empty setting is no setting
    };
    for (const Case& c : cases) {
        if (c.backend) setenv("QUB_BACKEND", c.backend, 1);
        else unsetenv("QUB_BACKEND");
        if (c.display) setenv("DISPLAY", c.display, 1);
        else unsetenv("DISPLAY");
        if (c.script) setenv("QUB_EVENT_SCRIPT", Write("events.txt", "").c_str(), 1);
        else unsetenv("QUB_EVENT_SCRIPT");
        EXPECT_EQ(c.seen, QUBGraphicsSeen()) << (c.backend ? c.backend : "(none)") << ", "
                                             << (c.display ? c.display : "no display") << ", "
                                             << (c.script ? "script" : "no script");
    }
}

// A headless graphics mode draws and presents without SDL, X or Wayland in
// the process (/proc/self/maps lists every file mapped, libraries included).
TEST_F(GfxBackend, HeadlessGraphicsMapNoDisplayLibrary)
{
    Start();
    pxFgc(WHITE_CI);
    pxRect(0, 0, 20, 20);
    pxFlsh();
    Exit_Grafik_Mode();
    std::ifstream maps("/proc/self/maps");
    ASSERT_TRUE(maps.good());
    std::string line;
    int lines = 0;
    while (std::getline(maps, line)) {
        lines++;
        for (const char* library : { "libSDL2", "libX11", "libxcb", "libwayland", "libdbus", "libpulse" })
            EXPECT_EQ(std::string::npos, line.find(library)) << line;
    }
    EXPECT_GT(lines, 10);
}
