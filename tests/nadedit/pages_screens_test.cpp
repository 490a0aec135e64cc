// Screenshots of the annex editor: kx-nadedit run headless on a 640 x 480
// screen on the shipped annex "Deutschland", one shot per page (-c 0, 2, 3, 5,
// 6, 9) as the window first shows it and one of the display options over the
// EN 1990 page. With KX_SCREENS_DIR set the shots are written there
// (nadedit_ec0.png ... nadedit_options.png); the EN 1995 page, whose panels
// are pictures, is compared with its reference.
#include "tests/platform/gfx_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class NadeditScreens : public GfxTest {
protected:
    std::string shots;
    void SetUp() override
    {
        GfxTest::SetUp();
        setenv("QUB_SCREEN", "640x480", 1);
        setenv("DATA", KX_SOURCE_DATA, 1);
        const char* wanted = getenv("KX_SCREENS_DIR");
        shots = wanted && *wanted ? wanted : dir;
    }
    // Runs the editor on a copy of "Deutschland"; its exit code.
    int Run(const std::string& script, const std::string& options)
    {
        std::ifstream in(std::string(KX_SOURCE_DATA) + "/NAD/Deutschland.NAD", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string annex = Write("Mein.NAD", text.str());
        setenv("QUB_EVENT_SCRIPT", Write("events.txt", script).c_str(), 1);
        setenv("QUB_SCREENSHOT_DIR", shots.c_str(), 1);
        const std::string command =
            std::string(KX_NADEDIT_PROGRAM) + " " + options + " '" + annex + "' 2>'" + dir + "/stderr.txt'";
        const int status = std::system(command.c_str());
        setenv("QUB_SCREENSHOT_DIR", dir.c_str(), 1);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// "Abbrechen" of the editor and "Optionen" on the 640 x 480 screen.
const char* const CANCEL = "move 130 458\nclick 130 458\n";
const char* const OPTIONS = "move 240 458\nclick 240 458\n";

TEST_F(NadeditScreens, EveryPageAndTheDisplayOptions)
{
    const struct { const char* code; const char* shot; } pages[] = {
        {"0", "nadedit_ec0.png"}, {"2", "nadedit_ec2.png"}, {"3", "nadedit_ec3.png"},
        {"5", "nadedit_ec5.png"}, {"6", "nadedit_ec6.png"}, {"9", "nadedit_ec9.png"},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.shot);
        ASSERT_EQ(Run(std::string("move 320 20\nscreenshot ") + p.shot + "\n" + CANCEL, std::string("-c ") + p.code), 0);
        Png shot;
        ASSERT_TRUE(Read_Png(shots + "/" + p.shot, shot));
        EXPECT_EQ(shot.width, 640);
        EXPECT_EQ(shot.height, 480);
    }
    ASSERT_EQ(Run(std::string(OPTIONS) + "move 320 20\nscreenshot nadedit_options.png\nkey Esc\n" + CANCEL, "-c 0"), 0);
    Png options, page;
    ASSERT_TRUE(Read_Png(shots + "/nadedit_options.png", options));
    ASSERT_TRUE(Read_Png(shots + "/nadedit_ec0.png", page));
    EXPECT_FALSE(options.pixels == page.pixels);   // the sheet stands over the page

    setenv("KX_TEST_DATA", KX_NADEDIT_DATA, 1);
    Expect_Shot_Is_Reference(shots + "/nadedit_ec5.png", "nadedit_ec5.png");
}

}   // namespace
