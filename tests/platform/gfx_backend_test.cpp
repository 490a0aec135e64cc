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

// The program's texts are CP850; the window system takes its title in UTF-8.
// A back end that records what it is given stands in for the window.
static std::string s_given_title;
static void _Record_Title(const char* title) { s_given_title = title; }

TEST_F(GfxBackend, FrameTitleReachesTheWindowInUtf8)
{
    Start();
    QUB_Backend recording = *QUBGfx_Backend();
    recording.set_title = _Record_Title;
    const QUB_Backend* started = QUBGfx_Backend();
    QUBGfx_Set_Backend(&recording);
    // CP850 bytes (IBM code page 850: 0x81 ü, 0x8E Ä, 0xE1 ß, 0x94 ö) and the
    // UTF-8 of their code points (U+00FC, U+00C4, U+00DF, U+00F6; RFC 3629)
    const struct { const char* cp850; const char* utf8; } cases[] = {
        { "Position 3 St\x81tze", "Position 3 St\xc3\xbctze" },
        { "\x8e" "nderung Ma\xe1" "e Gr\x94\xe1" "e", "\xc3\x84nderung Ma\xc3\x9f" "e Gr\xc3\xb6\xc3\x9f" "e" },
        { "KX-EC3K5", "KX-EC3K5" },   // plain ASCII passes as it is
    };
    for (const auto& c : cases) {
        s_given_title.clear();
        QUBSetFrameTitle(c.cp850);
        EXPECT_EQ(c.utf8, s_given_title) << c.cp850;
    }
    QUBGfx_Set_Backend(started);
}
