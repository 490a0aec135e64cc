// Property sheets: painted at definition over a kept screen, nested as a
// stack, put back exactly at undefinition; the sheet box; checked pixel by
// pixel on a 200 x 150 screen.
#include "tests/platform/gfx_fixture.h"

// Checks that a sheet keeps the screen below it when it is defined and puts it back exactly when
// it is undefined. The tests work on a patterned background, compare copies of the whole
// framebuffer from before and after, and probe single pixels for frame, title bar and face. The
// sheets form one stack shared by all calls, so Undefine_Prop_Sheet acts on the last one defined.
// The owner paints the content between definition and activation.
static const uint32_t SHEET = 0xD4D0C8, LIGHT = 0xFFFFFF, DARK = 0x808080, DARKER = 0x404040;
static const uint32_t TITLE_BAR = 0x000080, WHITE = 0xFFFFFF;

class GfxSheet : public GfxTest {
protected:
    // No two background pixels are equal, since 977 and 131 share no factor and there are fewer
    // than 977 rows. The highest value, 199 * 977 + 149 * 131 = 213942, lies below the greys and
    // white, and none equals TITLE_BAR, so a probe cannot mistake background for sheet.
    void SetUp() override
    {
        GfxTest::SetUp();
        Start();
        Init_Prop_Sheets();
        // a background that differs from pixel to pixel, so that a restore
        // into the wrong place shows
        for (int y = 0; y < NPIXEL_Y; y++)
            for (int x = 0; x < NPIXEL_X; x++) QUBGfx_Pixels()[(size_t)y * NPIXEL_X + x] = (uint32_t)(x * 977 + y * 131);
    }
    void TearDown() override
    {
        Init_Prop_Sheets();
        GfxTest::TearDown();
    }
    static std::vector<uint32_t> Screen()
    {
        return std::vector<uint32_t>(QUBGfx_Pixels(), QUBGfx_Pixels() + (size_t)NPIXEL_X * NPIXEL_Y);
    }
    static int Count_in(int x1, int y1, int x2, int y2, uint32_t rgb)
    {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++) n += Pixel(x, y) == rgb;
        return n;
    }
};

TEST_F(GfxSheet, BoxIsSheetColourWithARaisedDoubleFrame)
{
    int red = Nearest_RGB_Color(255, 0, 0);
    pxFgc(red);
    Draw_Prop_Sheet_Box(60, 50, 20, 10);   // corners in any order
    EXPECT_EQ(Pixel(40, 30), SHEET);
    EXPECT_EQ(Pixel(20, 30), SHEET);    // outer ring, top and left
    EXPECT_EQ(Pixel(40, 10), SHEET);
    EXPECT_EQ(Pixel(60, 30), DARKER);   // outer ring, bottom and right
    EXPECT_EQ(Pixel(40, 50), DARKER);
    EXPECT_EQ(Pixel(21, 30), LIGHT);    // inner ring
    EXPECT_EQ(Pixel(40, 11), LIGHT);
    EXPECT_EQ(Pixel(59, 30), DARK);
    EXPECT_EQ(Pixel(40, 49), DARK);
    EXPECT_NE(Pixel(19, 30), SHEET);
    EXPECT_NE(Pixel(61, 30), SHEET);
    int colour;
    pxQFgc(&colour);
    EXPECT_EQ(colour, red);
}

TEST_F(GfxSheet, FramedSheetIsPaintedAtDefinitionAndPutBackAtUndefinition)
{
    std::vector<uint32_t> before = Screen();
    ASSERT_EQ(Define_Prop_Sheet(40, 30, 160, 90, 1, 0, "Netzgenerierung", 18, 1), 1);
    EXPECT_EQ(Prop_Sheet_Count(), 1);
    EXPECT_EQ(Pixel(100, 70), SHEET);
    EXPECT_EQ(Pixel(160, 60), DARKER);
    EXPECT_EQ(Pixel(44, 40), TITLE_BAR);          // title bar below the frame
    EXPECT_EQ(Pixel(100, 52), TITLE_BAR);
    EXPECT_EQ(Pixel(100, 53), SHEET);
    // LIGHT and WHITE are the same value; the box starts at column 43 and row 33, so the light
    // ring at column 41 and row 31 is not counted as text.
    EXPECT_GT(Count_in(43, 33, 157, 52, WHITE), 20);   // the title text
    EXPECT_EQ(Pixel(39, 30), before[30 * NPIXEL_X + 39]);

    // the owner draws the content before the sheet is shown; showing keeps it
    pxFgc(BLACK_CI);
    pxRect(60, 60, 70, 70);
    Activate_Prop_Sheet();
    EXPECT_EQ(Pixel(65, 65), 0u);

    Undefine_Prop_Sheet();
    EXPECT_EQ(Prop_Sheet_Count(), 0);
    EXPECT_TRUE(Screen() == before);
}

TEST_F(GfxSheet, EmptyTitleLeavesThePlainBarAndUnframedSheetsPaintNothing)
{
    ASSERT_EQ(Define_Prop_Sheet(40, 30, 160, 90, 1, 1, nullptr, 10, 1), 1);
    EXPECT_EQ(Count_in(43, 33, 157, 52, TITLE_BAR), 115 * 20);
    Undefine_Prop_Sheet();

    std::vector<uint32_t> before = Screen();
    ASSERT_EQ(Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1), 1);
    // Nothing is painted, yet the screen must already be kept at this point: the owner paints over
    // it before activation, when a copy would come too late.
    EXPECT_TRUE(Screen() == before);
    pxFgc(GetQUBColor(-1));                     // the owner paints the sheet
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Activate_Prop_Sheet();
    Undefine_Prop_Sheet();
    EXPECT_TRUE(Screen() == before);
}

TEST_F(GfxSheet, NestedSheetsComeOffInReverseOrderAndExitTakesThemAll)
{
    std::vector<uint32_t> bare = Screen();
    Define_Prop_Sheet(10, 10, 120, 100, 1, 0, "A", 10, 1);
    Activate_Prop_Sheet();
    std::vector<uint32_t> with_a = Screen();
    Define_Prop_Sheet(80, 60, 190, 140, 1, 0, "B", 10, 1);
    Activate_Prop_Sheet();
    // Row 100 is the dark bottom edge of A, so the sheet colour here shows that B lies on top.
    EXPECT_EQ(Pixel(100, 100), SHEET);
    EXPECT_EQ(Prop_Sheet_Count(), 2);
    Undefine_Prop_Sheet();
    EXPECT_TRUE(Screen() == with_a);
    Define_Prop_Sheet(80, 60, 190, 140, 1, 0, "B", 10, 1);
    // B is defined but not activated here, and it must come off before A, because the pixels it
    // kept include part of A.
    Exit_Prop_Sheets();
    EXPECT_EQ(Prop_Sheet_Count(), 0);
    EXPECT_TRUE(Screen() == bare);
    Undefine_Prop_Sheet();   // none left: nothing happens
    Activate_Prop_Sheet();
    EXPECT_TRUE(Screen() == bare);
}

TEST_F(GfxSheet, DefinitionKeepsTheCallersDrawingState)
{
    int red = Nearest_RGB_Color(255, 0, 0);
    pxFgc(red);
    pxView(5, 5, 50, 50);
    // With exclusive-or still in force the face would be mixed with the background, so the exact
    // colour at (150, 80) needs plain drawing as well as a wider view.
    pxSBop(3);
    pxSLn(2);
    Pop_RFont(QUB_FONT_SMALL);
    int height = RFONT_HEIGHT;
    Define_Prop_Sheet(40, 30, 160, 90, 1, 0, "Titel", 18, 1);
    EXPECT_EQ(Pixel(150, 80), SHEET);   // painted outside the caller's view
    int colour, x1, y1, x2, y2;
    pxQFgc(&colour);
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(colour, red);
    EXPECT_EQ(x1, 5);
    EXPECT_EQ(y2, 50);
    EXPECT_EQ(pxSBop(0), 3);
    EXPECT_EQ(pxSLn(0), 2);
    EXPECT_EQ(RFONT_HEIGHT, height);
    Push_RFont();
}

TEST_F(GfxSheet, SheetsReachingOffTheScreenAndTheStackLimit)
{
    std::vector<uint32_t> before = Screen();
    ASSERT_EQ(Define_Prop_Sheet(150, 100, 400, 300, 1, 0, "Rand", 18, 1), 1);
    EXPECT_EQ(Pixel(190, 140), SHEET);
    ASSERT_EQ(Define_Prop_Sheet(-500, -500, -400, -400, 1, 0, "weg", 18, 1), 1);   // nothing visible
    Exit_Prop_Sheets();
    EXPECT_TRUE(Screen() == before);

    // Each sheet is shifted by one pixel and overlaps its predecessor, so only taking them off in
    // reverse gives the first background back.
    for (int i = 0; i < QUB_MAX_PROP_SHEETS; i++) ASSERT_EQ(Define_Prop_Sheet(i, i, i + 20, i + 20, 1, 0, "x", 1, 1), 1);
    EXPECT_EQ(Define_Prop_Sheet(0, 0, 10, 10, 1, 0, "zu viel", 1, 1), 0);
    EXPECT_EQ(Prop_Sheet_Count(), QUB_MAX_PROP_SHEETS);
    Exit_Prop_Sheets();
    EXPECT_TRUE(Screen() == before);
}

TEST_F(GfxSheet, WithoutGraphicsModeSheetsAreOnlyRemembered)
{
    Exit_Grafik_Mode();
    Init_Prop_Sheets();
    // The string is a temporary that ends with this statement, so the later calls cannot rely on
    // the caller's pointer; its 300 characters must not stop the definition.
    EXPECT_EQ(Define_Prop_Sheet(10, 10, 100, 100, 1, 0, std::string(300, 'x').c_str(), 18, 1), 1);
    Activate_Prop_Sheet();
    EXPECT_EQ(Prop_Sheet_Count(), 1);
    Undefine_Prop_Sheet();
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}
