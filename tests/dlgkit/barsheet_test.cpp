// barsheet_test.cpp - the bar-area sheet "Bew.fläche Stabstahl" driven by
// event scripts on the headless screen: counts typed into the rows, the
// areas shown, cancel and accept, the counts kept for the next opening, and
// the picture of the sheet.
#include "tests/platform/gfx_fixture.h"

#include <cmath>
#include <string>

#include "dlgkit/barsheet.h"
#include "platform/qub_sheet.h"

namespace {

class BarSheetTest : public GfxTest {
protected:
    void Open(const std::string& script)
    {
        setenv("QUB_SCREEN", "400x400", 1);
        Write("settings.txt", "");
        Start(script);
        Init_Prop_Sheets();
        Use_Bar_Area_Sheet();
    }
    void TearDown() override
    {
        Exit_Prop_Sheets();
        Install_Bar_Area_Sheet(nullptr);
        GfxTest::TearDown();
    }
};

// The sheet of 218 x 330 around the centre (200, 200) of the 400 x 400
// screen: from (91, 35); the count field of row k from (104, 77 + 25 k).
std::string Count(int row, int n)
{
    std::string at = std::to_string(91 + 13 + 8) + " " + std::to_string(35 + 42 + 25 * row + 8);
    return "move " + at + "\ntype " + std::to_string(n) + "\nkey Enter\n";
}

// A = n pi d²/4 (closed form): 4 bars of 12 mm 4.52 cm², 2 of 20 mm 6.28 cm²,
// together 10.80 cm² (0.00108 m²); cancel (Esc, asked first since counts
// changed: "j") answers -1 and keeps the counts.
TEST_F(BarSheetTest, RowsShowTheirAreasAndAcceptGivesTheSum)
{
    const struct { const char* end; double result; } cases[] = {
        {"move 5 5\nkey Esc\nkey j\n", -1.0}, {"move 5 5\nkey Enter\n", 0.00108}};
    for (const auto& c : cases) {
        Open(Count(3, 4) + Count(6, 2) + "screenshot bar_sheet.png\n" + c.end);
        double area = Reinforcement_Area_Sheet();
        if (c.result < 0) {
            EXPECT_EQ(area, -1.0);
        } else {
            EXPECT_NEAR(area, 4 * M_PI / 4 * 0.012 * 0.012 + 2 * M_PI / 4 * 0.020 * 0.020, 1e-6);
            EXPECT_NEAR(area, c.result, 1e-5);
        }
        EXPECT_NEAR(Bar_Sheet_Row_Area(3), 4 * M_PI / 4 * 0.012 * 0.012, 1e-6);   // 4.52 cm²
        EXPECT_NEAR(Bar_Sheet_Row_Area(6), 2 * M_PI / 4 * 0.020 * 0.020, 1e-6);   // 6.28 cm²
        char text[32];
        EXPECT_STREQ(Bar_Sheet_Area_Text(Bar_Sheet_Total_Area(), text, sizeof text), " 10.80 cm²");
        EXPECT_EQ(Prop_Sheet_Count(), 0);
        Exit_Prop_Sheets();
        Install_Bar_Area_Sheet(nullptr);
        GfxTest::TearDown();
        GfxTest::SetUp();
    }
}

// The counts stay for the next opening within the run: accepted at once, the
// second opening gives the sum of the first (5 bars of 16 mm: 10.05 cm²).
TEST_F(BarSheetTest, CountsStayForTheNextOpening)
{
    Open(Count(5, 5) + "move 5 5\nkey Esc\nkey j\nmove 5 5\nkey Enter\n");
    EXPECT_EQ(Reinforcement_Area_Sheet(), -1.0);
    EXPECT_NEAR(Reinforcement_Area_Sheet(), 5 * M_PI / 4 * 0.016 * 0.016, 1e-6);
}

// The window's close button and Esc cancel the sheet, asked first when a
// count changed, also one still typed in its open field: "n" keeps the sheet
// with the count, which accept then gives (4 bars of 12 mm: A = 4 pi d²/4 =
// 4.52 cm²); "j" cancels. Unchanged, nothing is asked.
TEST_F(BarSheetTest, CloseAsksBeforeChangedCountsAreDropped)
{
    const std::string typing = "move 112 160\ntype 4\n";   // row 3 (12 mm), the field left open
    const double four_12 = 4 * M_PI / 4 * 0.012 * 0.012;
    const struct { const char* what; std::string script; bool asked; double result; } cases[] = {
        {"close in the open field, no", typing + "close\nkey n\nmove 5 5\nkey Enter\n", true, four_12},
        {"close in the open field, yes", typing + "close\nkey j\n", true, -1.0},
        {"Esc after a count, no", Count(3, 4) + "move 5 5\nkey Esc\nkey n\nkey Enter\n", true, four_12},
        {"close unchanged", "move 5 5\nclose\n", false, -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.script);
        testing::internal::CaptureStderr();
        const double area = Reinforcement_Area_Sheet();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("Aktuelle Bearbeitung abbrechen?") != std::string::npos, c.asked) << err;
        if (c.result < 0) EXPECT_EQ(area, -1.0);
        else EXPECT_NEAR(area, c.result, 1e-6);
        EXPECT_EQ(Prop_Sheet_Count(), 0);
        Exit_Prop_Sheets();
        Install_Bar_Area_Sheet(nullptr);
        GfxTest::TearDown();
        GfxTest::SetUp();
    }
}

TEST_F(BarSheetTest, PictureOfTheSheet)
{
    Open(Count(3, 4) + Count(6, 2) + "move 5 5\nscreenshot bar_sheet.png\nkey Esc\nkey j\n");
    EXPECT_EQ(Reinforcement_Area_Sheet(), -1.0);
    Expect_Shot_Is_Reference(dir + "/bar_sheet.png", "bar_sheet.png");
}

}  // namespace
