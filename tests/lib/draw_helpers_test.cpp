// Drawing and pointer helpers: the pick test against a segment, the sign,
// text widths, the framed text box and the rubber band on a headless screen.
#include "lib/draw_helpers.h"

#include "tests/platform/gfx_fixture.h"

#include <cstring>

struct Pick_Case { int x1, y1, x2, y2, px, py, near; const char* why; };

// Tolerance 3 about the segment (0, 0)-(10, 0): the distance from the line is
// |y| inside the span, and the box test widens the span by 3 at either end.
static const Pick_Case PICK_CASES[] = {
    {0, 0, 10, 0, 5, 3, 1, "3 pixels from the line: at the tolerance"},
    {0, 0, 10, 0, 5, 4, 0, "4 pixels from the line"},
    {0, 0, 10, 0, 13, 0, 1, "on the line, 3 beyond the end: inside the widened box"},
    {0, 0, 10, 0, 14, 0, 0, "4 beyond the end: outside the box"},
    {10, 0, 0, 0, 5, -3, 1, "ends given the other way round"},
    // (0, 0)-(30, 40) has length 50: the point (8, 0) lies 40 * 8 / 50 = 6.4 from its line
    {0, 0, 30, 40, 8, 0, 0, "6.4 from a slanted line"},
    // (4, 4) lies |30 * 4 - 40 * 4| / 50 = 0.8 from it
    {0, 0, 30, 40, 4, 4, 1, "0.8 from a slanted line"},
    {5, 5, 5, 5, 5, 5, 0, "a segment of length 0 is never near, not even its own point"},
};

TEST(DrawHelpers, PointNearSegmentWithTheDefaultTolerance)
{
    Set_Pick_Tolerance(3);
    EXPECT_EQ(Get_Pick_Tolerance(), 3);
    for (const Pick_Case& c : PICK_CASES)
        EXPECT_EQ(Point_Near_Segment(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.near) << c.why;
}

TEST(DrawHelpers, ToleranceIsSettable)
{
    Set_Pick_Tolerance(5);
    EXPECT_EQ(Point_Near_Segment(0, 0, 10, 0, 5, 5), 1);   // 5 from the line
    EXPECT_EQ(Point_Near_Segment(0, 0, 10, 0, 5, 6), 0);
    Set_Pick_Tolerance(3);
}

TEST(DrawHelpers, SignOfZeroIsPositive)
{
    EXPECT_EQ(Sign_Of(0.0), 1);
    EXPECT_EQ(Sign_Of(2.5), 1);
    EXPECT_EQ(Sign_Of(-1e-300), -1);
}

TEST(DrawHelpers, WidthOfNullIsZero) { EXPECT_EQ(Text_Pixel_Width(nullptr), 0); }

class DrawHelpersScreen : public GfxWhiteScreen {};

TEST_F(DrawHelpersScreen, WidthFollowsTheFont)
{
    // A bold face is wider than the regular one; the width in a font leaves
    // the current font as it was.
    int normal = Text_Pixel_Width_In_Font("Querschnitt", QUB_FONT_NORMAL);
    int bold = Text_Pixel_Width_In_Font("Querschnitt", QUB_FONT_NORMAL | QUB_FONT_BOLD);
    EXPECT_GT(normal, 0);
    EXPECT_GT(bold, normal);
    EXPECT_EQ(Text_Pixel_Width("Querschnitt"), normal);
    int extent[4], x = 0, y = 0, height = 0;
    EXPECT_EQ(Text_Pixel_Width("Querschnitt"), pxQTxX("Querschnitt", 11, &x, &y, extent, &height));
}

TEST_F(DrawHelpersScreen, BoxWithoutColoursDrawsOnlyTheFrame)
{
    Draw_Framed_Text_Box(20, 20, 120, 60, "Text", 0xD2, 1, -1, DRAW_NO_COLOUR, DRAW_NO_COLOUR);
    // the frame changed the box's edge; the inset interior is still white
    int edge = 0;
    for (int x = 20; x <= 120; x++) edge += Pixel(x, 20) != 0xFFFFFFu;
    EXPECT_GT(edge, 0);
    for (int y = 22; y <= 58; y++)
        for (int x = 22; x <= 118; x++) ASSERT_EQ(Pixel(x, y), 0xFFFFFFu) << x << ", " << y;
}

TEST_F(DrawHelpersScreen, FilledBoxWithTextRestoresColourAndClip)
{
    pxFgc(blue);
    pxView(0, 0, 150, 100);
    Draw_Framed_Text_Box(20, 20, 120, 60, "Text", 0xD2, 3, QUB_FONT_NORMAL, BLACK_CI, red);
    // style 3 insets by 2: the fill starts at 22
    EXPECT_EQ(Pixel(22, 22), 0xFF0000u);
    EXPECT_EQ(Pixel(118, 58), 0xFF0000u);
    int black = 0;
    for (int y = 22; y <= 58; y++)
        for (int x = 22; x <= 118; x++) black += Pixel(x, y) == 0;
    EXPECT_GT(black, 0);   // the text
    int colour = -1, x1, y1, x2, y2;
    pxQFgc(&colour);
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(colour, blue);
    EXPECT_EQ(x2, 150);
    EXPECT_EQ(y2, 100);
}

class DrawHelpersRubber : public GfxTest {};

TEST_F(DrawHelpersRubber, RubberBandEndsAtTheReleaseAndLeavesNoTrace)
{
    Start("down 30 30\nmove 60 50\nmove 90 80\nup 90 80\n");
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    int x2 = 0, y2 = 0;
    Drag_Rubber_Rectangle(30, 30, &x2, &y2);
    EXPECT_EQ(x2, 90);
    EXPECT_EQ(y2, 80);
    // exclusive or drawn twice removes itself: the screen is white again
    for (int y = 0; y < NPIXEL_Y; y++)
        for (int x = 0; x < NPIXEL_X; x++) ASSERT_EQ(Pixel(x, y), 0xFFFFFFu) << x << ", " << y;
}
