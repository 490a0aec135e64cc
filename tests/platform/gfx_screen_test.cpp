// The framebuffer: palette, primitives, clipping, raster operations and the
// keeping of screen areas, checked pixel by pixel on a 200 x 150 screen.
#include "tests/platform/gfx_fixture.h"

// Drives the drawing calls on a small framebuffer and reads single pixels back as 24-bit colours,
// often at an edge and just past it. The drawing state is shared: the foreground colour, view,
// line style and raster operation set by one call govern those after it, so the order of calls
// matters. The setters of style and raster operation answer the previous value, which lets a test
// check and reset it in one step. The last test runs without the fixture because it needs graphics
// mode off.
class GfxScreen : public GfxWhiteScreen {};

TEST_F(GfxScreen, SizeComesFromTheSettingAndTheProgramWins)
{
    EXPECT_EQ(NPIXEL_X, 200);
    EXPECT_EQ(NPIXEL_Y, 150);
    Exit_Grafik_Mode();
    QUBSetGrafikSize(250, 280);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    EXPECT_EQ(NPIXEL_X, 250);
    EXPECT_EQ(NPIXEL_Y, 280);
    QUBSetGrafikSize(0, 0);
}

TEST_F(GfxScreen, PaletteGivesExactColoursUntilFullThenTheNearest)
{
    EXPECT_EQ(Nearest_RGB_Color(255, 0, 0), red);
    EXPECT_EQ(Nearest_Color_Index(255, 0, 0), red);
    int r, g, b;
    pxQCR(BLACK_CI, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0);
    pxQCR(WHITE_CI, &r, &g, &b);
    EXPECT_EQ(r + g + b, 765);
    int c = Nearest_RGB_Color(255, 251, 240);
    pxQCR(c, &r, &g, &b);
    EXPECT_EQ((r << 16 | g << 8 | b), 0xFFFBF0);
    // The colours repeat after 256 steps, because 256 * 7 is a multiple of 256, so the loop asks
    // for 256 different ones and for the first 44 twice.
    for (int i = 0; i < 300; i++) Nearest_RGB_Color(i % 256, (i * 7) % 256, 100);
    int near = Nearest_RGB_Color(1, 2, 101);   // palette full now
    pxQCR(near, &r, &g, &b);
    // Step 0 asked for (0, 0, 100), which is 1 + 2 + 1 = 4 away from the wanted colour, well
    // within the limit.
    EXPECT_LE(abs(r - 1) + abs(g - 2) + abs(b - 101), 12);
    EXPECT_GE(GetQUBColor(-1), 0);
    EXPECT_EQ(GetQUBColor(5), 5);
}

TEST_F(GfxScreen, RectangleIncludesItsCornersAndKeepsToTheView)
{
    pxFgc(red);
    pxRect(10, 10, 20, 15);
    EXPECT_EQ(Pixel(10, 10), 0xFF0000u);
    EXPECT_EQ(Pixel(20, 15), 0xFF0000u);
    EXPECT_EQ(Pixel(21, 15), 0xFFFFFFu);
    EXPECT_EQ(Pixel(20, 16), 0xFFFFFFu);
    pxView(50, 50, 60, 60);
    pxRect(-1000, -1000, 100000, 100000);
    EXPECT_EQ(Pixel(50, 50), 0xFF0000u);
    EXPECT_EQ(Pixel(60, 60), 0xFF0000u);
    EXPECT_EQ(Pixel(49, 55), 0xFFFFFFu);
    EXPECT_EQ(Pixel(61, 55), 0xFFFFFFu);
    int x1, y1, x2, y2;
    pxView(-5, -5, 5000, 5000);
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y2, NPIXEL_Y - 1);
}

TEST_F(GfxScreen, LinesReachBothEndsAndDashesLeaveGaps)
{
    pxFgc(blue);
    pxLine(5, 5, 25, 12);
    EXPECT_EQ(Pixel(5, 5), 0x0000FFu);
    EXPECT_EQ(Pixel(25, 12), 0x0000FFu);
    pxLine(30, 30, 30, 30);   // zero length: one dot
    EXPECT_EQ(Pixel(30, 30), 0x0000FFu);
    pxSLn(1);
    // Both ends count, so columns 0 to 31 are 32 pixels, of which the dashes cover half.
    pxLine(0, 100, 31, 100);
    int drawn = 0;
    for (int x = 0; x < 32; x++) drawn += Pixel(x, 100) == 0x0000FFu;
    EXPECT_EQ(drawn, 16);
    EXPECT_EQ(pxSLn(0), 1);
}

TEST_F(GfxScreen, PolygonRingRunningOutAndBackAlongOneRayKeepsItsHoleOpen)
{
    // outer square clockwise, along the seam in, inner square the other way, back out
    int xs[] = {20, 80, 80, 20, 20, 40, 40, 60, 60, 40, 40, 20};
    // The seam between (20, 50) and (40, 50) is walked once each way and must not close the hole;
    // the probes in rows 45 and 60 look into it above and below that seam.
    int ys[] = {20, 20, 80, 80, 50, 50, 70, 70, 30, 30, 50, 50};
    pxFgc(red);
    pxFill(12, xs, ys);
    EXPECT_EQ(Pixel(30, 30), 0xFF0000u);
    EXPECT_EQ(Pixel(70, 75), 0xFF0000u);
    EXPECT_EQ(Pixel(50, 45), 0xFFFFFFu);
    EXPECT_EQ(Pixel(55, 60), 0xFFFFFFu);
    EXPECT_EQ(Pixel(90, 50), 0xFFFFFFu);
    pxTri(100, 100, 140, 100, 100, 140);
    EXPECT_EQ(Pixel(105, 105), 0xFF0000u);
    EXPECT_EQ(Pixel(135, 135), 0xFFFFFFu);
}

TEST_F(GfxScreen, ExclusiveOrDrawnTwiceRemovesTheShape)
{
    pxFgc(blue);
    pxRect(40, 40, 60, 60);
    pxFgc(red);
    EXPECT_EQ(pxSBop(3), 0);
    // Red FF0000 over blue 0000FF gives FF00FF, over white FFFFFF it gives 00FFFF; the same line
    // again flips the same bits back.
    pxLine(30, 50, 70, 50);
    EXPECT_EQ(Pixel(50, 50), 0xFF00FFu);
    EXPECT_EQ(Pixel(35, 50), 0x00FFFFu);
    pxLine(30, 50, 70, 50);
    EXPECT_EQ(pxSBop(0), 3);
    EXPECT_EQ(Pixel(50, 50), 0x0000FFu);
    EXPECT_EQ(Pixel(35, 50), 0xFFFFFFu);
}

TEST_F(GfxScreen, SavedAreasComeBackInStackOrder)
{
    pxFgc(red);
    pxRect(0, 0, 30, 30);
    ASSERT_TRUE(Save_Screen_Rectangle(10, 10, 20, 20));
    pxFgc(blue);
    pxRect(0, 0, 30, 30);
    ASSERT_TRUE(Save_Screen_Rectangle(0, 0, 5, 5));
    pxFgc(WHITE_CI);
    pxRect(0, 0, 30, 30);
    // The later area, 0 to 5, comes back first, so (15, 15) stays white until the second call
    // brings its red; (21, 21) lies outside both areas.
    Restore_Screen_Rectangle();
    EXPECT_EQ(Pixel(5, 5), 0x0000FFu);
    EXPECT_EQ(Pixel(15, 15), 0xFFFFFFu);
    Restore_Screen_Rectangle();
    EXPECT_EQ(Pixel(15, 15), 0xFF0000u);
    EXPECT_EQ(Pixel(21, 21), 0xFFFFFFu);
    Restore_Screen_Rectangle();   // nothing left: no effect
    EXPECT_FALSE(Save_Screen_Rectangle(500, 500, 600, 600));
}

TEST_F(GfxScreen, CallersBufferMustMatchTheRectangle)
{
    pxFgc(red);
    pxRect(0, 0, 9, 9);
    std::vector<unsigned char> buffer(pxQSvR(0, 0, 9, 9));
    ASSERT_EQ(buffer.size(), 8u + 4u * 100u);
    ASSERT_TRUE(pxSvRc(0, 0, 9, 9, buffer.data()));
    pxFgc(blue);
    pxRect(0, 0, 9, 9);
    // The buffer was filled from 10 x 10 pixels, so a 20 x 20 target is refused and (3, 3) stays
    // blue.
    EXPECT_FALSE(pxStRc(0, 0, 19, 19, buffer.data()));
    EXPECT_EQ(Pixel(3, 3), 0x0000FFu);
    EXPECT_TRUE(pxStRc(0, 0, 9, 9, buffer.data()));
    EXPECT_EQ(Pixel(3, 3), 0xFF0000u);
}

TEST_F(GfxScreen, MaskPaintsTheDiscOfTheCallers)
{
    const unsigned char disc[] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxFgc(red);
    pxMask(10, 10, 14, 14, disc, 1);
    EXPECT_EQ(Pixel(10, 10), 0xFFFFFFu);
    EXPECT_EQ(Pixel(11, 10), 0xFF0000u);
    EXPECT_EQ(Pixel(10, 12), 0xFF0000u);
    EXPECT_EQ(Pixel(14, 14), 0xFFFFFFu);
    EXPECT_EQ(Pixel(15, 12), 0xFFFFFFu);
}

TEST_F(GfxScreen, ClassFillColoursEachPixelByItsInterpolatedValue)
{
    const float bounds[] = {0.5f};
    const int colours[] = {red, blue};
    pxSCnt4(0, 1, bounds, 2, colours, 0);
    // At column 20 the value is 0.2, below the bound, and takes the first colour; at column 70 it
    // is 0.7 and takes the second.
    pxCnt3(0, 0, 100, 0, 0, 100, 0.0f, 1.0f, 0.0f);   // value = x / 100
    EXPECT_EQ(Pixel(20, 10), 0xFF0000u);
    EXPECT_EQ(Pixel(70, 10), 0x0000FFu);
    EXPECT_EQ(Pixel(80, 80), 0xFFFFFFu);   // outside the triangle
}

TEST_F(GfxScreen, CircleArcAndThickLineDrawOnTheirPaths)
{
    pxFgc(red);
    pxCrcl(100, 75, 10);
    EXPECT_EQ(Pixel(110, 75), 0xFF0000u);
    EXPECT_EQ(Pixel(100, 65), 0xFF0000u);
    EXPECT_EQ(Pixel(100, 75), 0xFFFFFFu);
    pxFgc(blue);
    // The box gives centre (150, 40) and radius 20; the path goes from (170, 40) to (150, 20), so
    // the bottom point (150, 60) must stay white.
    pxArc(130, 20, 170, 60, 170, 40, 150, 20, 0);   // quarter from east to north
    EXPECT_EQ(Pixel(170, 40), 0x0000FFu);
    EXPECT_EQ(Pixel(150, 20), 0x0000FFu);
    EXPECT_EQ(Pixel(150, 60), 0xFFFFFFu);
    pxTkLn(10, 140, 60, 140, 2);
    EXPECT_EQ(Pixel(30, 140), 0x0000FFu);
    EXPECT_EQ(Pixel(30, 141), 0x0000FFu);
}

TEST(GfxScreenOff, DrawingWithoutGraphicsModeDoesNothingHarmful)
{
    // The drawing calls carry no expectation: getting through them without graphics mode is the
    // test, while the last two must answer false and 0.
    Exit_Grafik_Mode();
    pxFgc(3);
    pxRect(0, 0, 100, 100);
    pxLine(0, 0, 10, 10);
    pxText(0, 10, "Text", -1);
    pxFlsh();
    EXPECT_FALSE(Save_Screen_Rectangle(0, 0, 10, 10));
    EXPECT_EQ(QUBScreenshot("/tmp/never.png"), 0);
}
