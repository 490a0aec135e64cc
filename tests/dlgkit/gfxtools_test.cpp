// The graphics tools: the drawing transform and its inverse, styled and thick
// lines, dots, arrows, the texts of a length dimension, the zoom animation and
// the HSL shader, checked on the pixels of the headless screen.
#include "dlgkit/gfxtools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "lib/counted_alloc.h"
#include "platform/gfx_fixture.h"

namespace {

class GfxTools : public GfxWhiteScreen {
protected:
    void SetUp() override
    {
        GfxWhiteScreen::SetUp();
        Set_Drawing_Transform(0.0, 0.0, 0.0, 1.0, 1.0);
        Set_Line_Width(1);
        Set_Line_Style(0);
        pxFgc(red);
    }
    uint32_t Red() const { return 0xFF0000; }
    bool Is_Red(int x, int y) { return (Pixel(x, y) & 0xFFFFFF) == 0xFF0000; }
    int Red_In_Row(int y, int x0, int x1)
    {
        int n = 0;
        for (int x = x0; x <= x1; x++) n += Is_Red(x, y);
        return n;
    }
};

TEST_F(GfxTools, DefaultTransformIsIdentityAndToWorldUndoesToDevice)
{
    double x = 10, y = 20;
    To_Device(&x, &y);
    EXPECT_DOUBLE_EQ(x, 10.0);
    EXPECT_DOUBLE_EQ(y, 20.0);
    struct Case { double x0, y0, phi, sx, sy; } cases[] = {
        {0, 0, 0.3, 2.0, 3.0}, {5, -7, -2.1, 0.5, 4.0}, {1, 2, 3.0, -1.5, 2.5}};
    for (const Case& c : cases) {
        Set_Drawing_Transform(c.x0, c.y0, c.phi, c.sx, c.sy);
        double px = 3.25, py = -8.5;
        To_Device(&px, &py);
        To_World(&px, &py);
        EXPECT_NEAR(px, 3.25, 1e-12);
        EXPECT_NEAR(py, -8.5, 1e-12);
    }
    // Lengths: only the given coordinate is scaled.
    Set_Drawing_Transform(100, 100, 1.0, 2.0, 3.0);
    double length = 5.0;
    To_Device_Optional(&length, nullptr);
    EXPECT_DOUBLE_EQ(length, 10.0);
    To_Device_Optional(nullptr, &length);
    EXPECT_DOUBLE_EQ(length, 30.0);
}

TEST_F(GfxTools, DashedLineOfWidthTwoIsTwoDashedCopiesAndWidthFourOneThickLine)
{
    Set_Line_Style(1);
    Set_Line_Width(2);
    Draw_Line(10, 40, 150, 40);
    // Shifted by k = 1, 0 across the flat line: rows 41 and 40, not 39 or 42.
    int on_40 = Red_In_Row(40, 10, 150), on_41 = Red_In_Row(41, 10, 150);
    EXPECT_GT(on_40, 20);
    EXPECT_LT(on_40, 141);   // dashed: gaps
    EXPECT_EQ(on_40, on_41);
    EXPECT_EQ(Red_In_Row(39, 0, 199) + Red_In_Row(42, 0, 199), 0);
    Set_Line_Width(4);
    Draw_Line(10, 100, 150, 100);
    // One thick line of the library (still dashed): four rows, the same dashes.
    int rows = 0;
    for (int y = 94; y <= 106; y++) rows += Red_In_Row(y, 10, 150) > 0;
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(Red_In_Row(99, 10, 150), Red_In_Row(100, 10, 150));
}

TEST_F(GfxTools, DotOfWidthTwoIsOnePixelAndOfWidthSixADiscOfRadiusThree)
{
    Set_Line_Width(2);
    Draw_Dot(50, 50);
    int count = 0;
    for (int y = 45; y <= 55; y++) count += Red_In_Row(y, 45, 55);
    EXPECT_EQ(count, 1);
    Set_Line_Width(6);
    Draw_Dot(100, 100);
    EXPECT_TRUE(Is_Red(100, 100));
    EXPECT_TRUE(Is_Red(102, 100));
    EXPECT_TRUE(Is_Red(100, 98));
    EXPECT_FALSE(Is_Red(105, 100));
    EXPECT_FALSE(Is_Red(100, 96));
}

TEST_F(GfxTools, ArrowHeadLongerThanTheLineIsCutToTheLine)
{
    // Shaft 20 long, head asked 60 long: the barbs lie at the start point,
    // nothing is drawn behind it (x < 40).
    Draw_Arrow(40, 75, 60, 75, 60, 60, 1);
    EXPECT_TRUE(Is_Red(50, 75));
    EXPECT_GT(Red_In_Row(70, 40, 60), 0);   // the head is 20 wide: y 65 .. 85
    for (int y = 0; y < 150; y++) EXPECT_EQ(Red_In_Row(y, 0, 38), 0) << y;
}

TEST_F(GfxTools, ThickLineIsABarOfTheWorldWidth)
{
    Draw_Thick_Line(20, 50, 80, 50, 8, 0);
    EXPECT_TRUE(Is_Red(50, 47));
    EXPECT_TRUE(Is_Red(50, 53));
    EXPECT_FALSE(Is_Red(50, 43));
    EXPECT_FALSE(Is_Red(50, 57));
}

// The dimension text in cm below 1 m and in m with two decimals above; a rest
// of 1/4 to 3/4 cm as a raised 5.
TEST(LengthDimension, TextsInCentimetresOrMetresWithTheRaisedHalf)
{
    struct Case { double length; int drawn; const char* main; const char* raised; } cases[] = {
        {0.355, 1, "35", "5"},    // 35.5 cm
        {2.5, 1, "2.50", ""},     // 250 cm
        {0.004, 0, "", ""},       // below 1 cm: nothing
        {0.42, 1, "42", ""},
        {1.238, 1, "1.24", ""},   // 123.8 cm: the rest 0.8 >= 0.75 rounds up
    };
    for (const Case& c : cases) {
        char main[32], raised[4];
        EXPECT_EQ(Length_Dimension_Texts(c.length, main, raised), c.drawn) << c.length;
        EXPECT_STREQ(main, c.main) << c.length;
        EXPECT_STREQ(raised, c.raised) << c.length;
    }
}

TEST_F(GfxTools, ZoomAnimationLeavesTheScreenAsItWas)
{
    pxRect(30, 30, 60, 60);
    std::vector<uint32_t> before(QUBGfx_Pixels(), QUBGfx_Pixels() + NPIXEL_X * NPIXEL_Y);
    Zoom_Rectangle(10, 10, 20, 20, 5, 5, 190, 140);
    std::vector<uint32_t> after(QUBGfx_Pixels(), QUBGfx_Pixels() + NPIXEL_X * NPIXEL_Y);
    EXPECT_TRUE(before == after);
    int colour = -1;
    pxQFgc(&colour);
    EXPECT_EQ(colour, red);
    EXPECT_EQ(pxSBop(0), 0);
}

TEST_F(GfxTools, ShadingScalesTheLightnessOfHsl)
{
    // Pure red: H 0, S 1, L 0.5. Darkened by 50 %: L 0.25, v = L (1 + S) = 0.5,
    // so (127.5, 0, 0), rounded half away: 128.
    int r = 255, g = 0, b = 0;
    Shade_RGB(&r, &g, &b, -50);
    EXPECT_EQ(r, 128);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
    // Grey 100: S 0, L 100/255; lightened by 20 %: 120.
    r = g = b = 100;
    Shade_RGB(&r, &g, &b, 20);
    EXPECT_EQ(r, 120);
    EXPECT_EQ(g, 120);
    EXPECT_EQ(b, 120);
    // Percent 0 keeps the colour: the palette's entry of it.
    int teal = Nearest_RGB_Color(40, 160, 200);
    EXPECT_EQ(Shade_Colour(teal, 0), teal);
}

TEST(BitSet, BlockIsZeroedAndRoundedUpToBytes)
{
    Bit_Set set;
    EXPECT_EQ(Init_Bit_Set(&set, 17, 5), 0);
    EXPECT_EQ(set.count, 17);
    EXPECT_EQ(set.value, 5);
    ASSERT_NE(set.bits, nullptr);
    for (int i = 0; i < 3; i++) EXPECT_EQ(set.bits[i], 0);
    Counted_Free((void**)&set.bits);
}

}  // namespace
