// The drawing helpers on the headless screen: the rubber rectangle follows
// the pointer while the left button is held, whole at every corner, and
// leaves the picture as it was; the width of a text in the current font.
#include "lib/draw_helpers.h"
#include "platform/gfx_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Pixels of the screenshot that differ from the white screen.
int Changed(const Png& png, int x, int y)
{
    return png.pixels[(size_t)y * png.width + x] != 0xFFFFFF;
}

// Dragged from (20, 30) to (120, 90) and then to (60, 110): mid-drag the
// outline of the second rectangle stands, its four corners included (drawn
// once each, so exclusive or does not take them out again), the first is
// gone; after the release the white screen is back.
TEST_F(GfxWhiteScreen, RubberRectangleFollowsThePointerAndLeavesNoTrace)
{
    Exit_Grafik_Mode();
    Start("down 20 30\nmove 120 90\nmove 60 110\nscreenshot drag.png\nup 60 110\n");
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    ASSERT_EQ(Get_Mouse_Event(), QUB_MSG_DOWN);
    int x2 = -1, y2 = -1;
    Drag_Rubber_Rectangle(M_XPOS, M_YPOS, &x2, &y2);
    EXPECT_EQ(x2, 60);
    EXPECT_EQ(y2, 110);
    Png drag;
    ASSERT_TRUE(Read_Png(dir + "/drag.png", drag));
    const int outline[][2] = {{20, 30}, {60, 30}, {20, 110}, {60, 110}, {40, 30}, {20, 70}};
    for (const auto& p : outline) EXPECT_TRUE(Changed(drag, p[0], p[1])) << p[0] << " " << p[1];
    EXPECT_FALSE(Changed(drag, 120, 90));   // the first rectangle's corner is gone
    EXPECT_FALSE(Changed(drag, 100, 30));
    EXPECT_FALSE(Changed(drag, 40, 70));    // inside: only the outline
    for (int y = 0; y < NPIXEL_Y; y++)
        for (int x = 0; x < NPIXEL_X; x++) ASSERT_EQ(Pixel(x, y), 0xFFFFFFu) << x << " " << y;
}

TEST_F(GfxWhiteScreen, TextWidthGrowsWithTheText)
{
    EXPECT_EQ(Text_Pixel_Width(nullptr), 0);
    EXPECT_EQ(Text_Pixel_Width(""), 0);
    const int one = Text_Pixel_Width("0");
    EXPECT_GT(one, 0);
    EXPECT_GT(Text_Pixel_Width("000"), 2 * one);
    Pop_RFont(QUB_FONT_LARGE);
    EXPECT_GT(Text_Pixel_Width("0"), one);   // the large font is wider
    Push_RFont();
}

}  // namespace
