// sheet_fixture.h - the annex sheets on a headless 640 x 480 screen, with
// private DATA (the shipped annex files and pictures of the repository's
// data/NAD), DRAM, EXEC and TEMP directories, the annex state of program
// start, the sheets installed and the complaints collected.
//
// Where the sheets stand on this screen (centre 320, 240):
//   selection sheet (175, 95)-(465, 384); cancel (191, 356), OK (425, 356),
//   both 36 x 24; the list view (187, 155)-(433, 347) (its slider to the
//   right), row i at content y 5 + 25 i; the header (187, 130)-(450, 145),
//   the editor button at (438, 137), 9 x 7.
//   warning sheet (190, 128)-(450, 352); its area (200, 168)-(440, 342), the
//   button "Anwendungsdokument auswählen" at (373, 292), 40 x 41.
#ifndef KX_TESTS_NAD_SHEET_FIXTURE_H
#define KX_TESTS_NAD_SHEET_FIXTURE_H

#include "nad/nadfile.h"
#include "nad/nadsheet.h"
#include "tests/nad/nad_fixture.h"
#include "tests/platform/gfx_fixture.h"

#include "lib/sva_area.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace kxnad {

// The framebuffer's pixel at (x, y), 0xRRGGBB.
inline uint32_t Screen_Pixel(int x, int y)
{
    const uint32_t* pixels = QUBGfx_Pixels();
    if (!pixels || x < 0 || y < 0 || x >= NPIXEL_X || y >= NPIXEL_Y) return 0xFF000000;
    return pixels[(size_t)y * NPIXEL_X + x];
}

// Screen points of the sheets (see above).
struct Point { int x, y; };
const Point CANCEL = {209, 368}, OK = {443, 368}, EDITOR = {442, 140}, CHOOSE = {392, 312};
inline Point Row(int i) { return Point{287, 155 + 5 + 25 * i + 10}; }

inline std::string Click(Point p)
{
    return "move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\nclick " + std::to_string(p.x) +
           " " + std::to_string(p.y) + "\nmove " + std::to_string(p.x + 1) + " " + std::to_string(p.y) + "\n";
}

class SheetTest : public kxtest::TempDirTest {
protected:
    FILE* complaints = nullptr;
    bool started = false;

    void SetUp() override
    {
        TempDirTest::SetUp();
        for (const char* sub : {"DATA", "DATA/NAD", "DRAM", "EXEC", "TEMP"}) {
            ASSERT_EQ(mkdir(Path(sub).c_str(), 0700), 0);
        }
        for (const char* name : {"Standard.NAD", "Deutschland.NAD", "WUSL-Tabs.def", "WUSL-Tabs.val",
                                 "EuroFlags.bmp", "Buttons.bmp"}) {
            std::string text = kxtest::Read_All(Source_Data(name), "missing");
            ASSERT_NE(text, "missing") << name;
            ASSERT_TRUE(kxtest::Write_File(Path(std::string("DATA/NAD/") + name), text));
        }
        setenv("DATA", Path("DATA").c_str(), 1);
        setenv("DRAM", Path("DRAM").c_str(), 1);
        setenv("EXEC", Path("EXEC").c_str(), 1);
        setenv("TEMP", Path("TEMP").c_str(), 1);
        setenv("QUB_APPLICATION_NUMBER", "180", 1);
        setenv("QUB_BACKEND", "headless", 1);
        setenv("QUB_SCREEN", "640x480", 1);
        setenv("QUB_SCREENSHOT_DIR", dir.c_str(), 1);
        setenv("QUB_SETTINGS", Path("settings.txt").c_str(), 1);
        ASSERT_TRUE(kxtest::Write_File(Path("settings.txt"), ""));
        unsetenv("QUB_EVENT_SCRIPT");
        unsetenv("QUB_IDLE_LIMIT");
        unsetenv("QUB_FONT");
        unsetenv("FAKE_NADEDIT_NAME");
        complaints = tmpfile();
        ASSERT_NE(complaints, nullptr);
        NAD_Set_Complaint_Stream(complaints);
        Reset_Annex_State();
        NAD_Reset_Sheets();
        NAD_Install_Sheets();
    }

    void TearDown() override
    {
        if (started) {
            Undefine_All_Scrollable_View_Areas();
            Exit_Prop_Sheets();
            Exit_Grafik_Mode();
            started = false;
        }
        Reset_Annex_State();
        NAD_Reset_Sheets();
        NAD_Set_Complaint_Stream(stderr);
        if (complaints) fclose(complaints);
        for (const char* variable : {"DATA", "DRAM", "EXEC", "TEMP", "QUB_APPLICATION_NUMBER",
                                     "QUB_EVENT_SCRIPT", "QUB_SCREENSHOT_DIR", "QUB_SETTINGS"}) {
            unsetenv(variable);
        }
        TempDirTest::TearDown();
    }

    static std::string Source_Data(const std::string& name) { return std::string(KX_SOURCE_DATA) + "/NAD/" + name; }

    // Starts the headless screen with the event script, the screen white.
    void Open(const std::string& script)
    {
        ASSERT_TRUE(kxtest::Write_File(Path("events.txt"), script));
        setenv("QUB_EVENT_SCRIPT", Path("events.txt").c_str(), 1);
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        started = true;
        Init_Prop_Sheets();
        Set_MouseWheel_Activity(1);
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }

    std::string Complaints() { return kxtest::Contents(complaints); }

    // A user annex n.NAD with the name and the flag id, else the recommended values.
    void User_Annex(int n, const std::string& name, int id)
    {
        struct stat info;
        if (stat(Path("DRAM/NADS").c_str(), &info) != 0) {
            ASSERT_EQ(mkdir(Path("DRAM/NADS").c_str(), 0700), 0);
        }
        NAD_Set* set = new NAD_Set();
        NAD_Set_Defaults(set);
        set->id = id;
        set->number = 0;
        NAD_Copy_Name(set->name, NAD_NAME_SIZE, name.c_str());
        std::string text = Written([&](FILE* f) { NAD_Write_File(f, set); });
        delete set;
        size_t open = text.find("«"), close = text.find("»");
        text = text.substr(0, open + 1) + name + text.substr(close);
        ASSERT_TRUE(kxtest::Write_File(Path("DRAM/NADS/" + std::to_string(n) + ".NAD"), text));
    }
};

}  // namespace kxnad

#endif
