// screenxf_test.cpp - the screen transform, pixel rotation and the small
// window shapes; the geometry without a screen, the shapes on the headless
// framebuffer.
#include "pictures/screenxf.h"

#include "lib/ctools_num.h"
#include "tests/pictures/window_fixture.h"

#include <cmath>

using namespace window_test;

namespace {

const double PI = 3.141592653589793;

TEST(RotateScreenPoints, CounterClockwiseOnTheScreenWithExactQuarterTurns)
{
    // Oracle: (X, Y) about (p, q) by a with y pointing down:
    // X' = p + (X - p) cos a + (Y - q) sin a, Y' = q + (Y - q) cos a - (X - p) sin a,
    // rounded; (150, 100) about (100, 100) lies 50 px right of the pivot.
    struct Case {
        double angle;
        int x, y;
    };
    const Case cases[] = {{0.0, 150, 100},      {PI / 2, 100, 50},     {PI, 50, 100},
                          {3 * PI / 2, 100, 150}, {0.3, 148, 85},      // 100 + 50 cos .3 = 147.8, 100 - 50 sin .3 = 85.2
                          {-PI / 2, 100, 150}};
    for (const Case& c : cases) {
        int x = 150, y = 100;
        Rotate_Screen_Point(100, 100, &x, &y, c.angle);
        EXPECT_EQ(x, c.x) << c.angle;
        EXPECT_EQ(y, c.y) << c.angle;
        int xs[4] = {150, 150, 150, 150}, ys[4] = {100, 100, 100, 100};
        Rotate_Screen_Quad(100, 100, xs, ys, c.angle);
        EXPECT_EQ(xs[3], c.x);
        EXPECT_EQ(ys[3], c.y);
    }
    int x = 7, y = 9;
    Rotate_Screen_Points(0, 0, &x, &y, 0, PI / 2);   // no points: nothing changes
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 9);
}

TEST(ScreenFilletArcPoints, PointsAtEighthTurnsOfTheQuarter)
{
    // Oracle: (cx + R(40 sin phi), cy - R(40 cos phi)) at phi = 22.5, 45, 67.5
    // degrees (k = 0) and 112.5, 135, 157.5 degrees (k = 4), reversed for order < 0.
    int xs[3], ys[3];
    Screen_Fillet_Arc_Points(100, 100, 40, 40, xs, ys, 0, 1);
    EXPECT_EQ((std::vector<int>{xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]}),
              (std::vector<int>{115, 63, 128, 72, 137, 85}));
    Screen_Fillet_Arc_Points(100, 100, 40, 40, xs, ys, 4, -1);
    EXPECT_EQ((std::vector<int>{xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]}),
              (std::vector<int>{115, 137, 128, 128, 137, 115}));
}

TEST(ScreenTransform, WorldScreenWorldRoundTripsWithinOnePixel)
{
    // y grows to the left and z downwards: px = x0 - R(y s), py = y0 + R(z s).
    struct Case {
        int x0, y0;
        double scale;
    };
    const Case transforms[] = {{300, 40, 25.0}, {0, 0, 1.0}, {-20, 500, 0.37}, {640, 480, 123.4}};
    const float points[][2] = {{0, 0}, {1.5f, 2.25f}, {-3.7f, 0.01f}, {-12.345f, -7.5f}, {0.4f, 9.99f}};
    for (const Case& t : transforms) {
        Set_Screen_Transform(t.x0, t.y0, t.scale);
        for (const auto& p : points) {
            int px, py;
            World_To_Screen(p[0], p[1], &px, &py);
            EXPECT_EQ(px, t.x0 - Round_To_Int(p[0] * t.scale));
            float y = 99, z = 99;
            Screen_To_World(px, py, &y, &z);
            EXPECT_LE(std::fabs(y - p[0]) * t.scale, 1.0) << t.scale << " " << p[0];
            EXPECT_LE(std::fabs(z - p[1]) * t.scale, 1.0) << t.scale << " " << p[1];
            int qx, qy;   // and back: the same pixel
            World_To_Screen(y, z, &qx, &qy);
            EXPECT_EQ(qx, px);
            EXPECT_EQ(qy, py);
        }
    }
    Set_Screen_Transform(100, 100, 10.0);
    int px, py;
    World_To_Screen(1.0f, 2.0f, &px, &py);   // 1 to the left, 2 down at 10 px per unit
    EXPECT_EQ(px, 90);
    EXPECT_EQ(py, 120);
    Set_Screen_Transform(100, 100, 0.001);   // no usable scale: outputs untouched
    float y = 5, z = 6;
    Screen_To_World(10, 10, &y, &z);
    EXPECT_EQ(y, 5.0f);
    EXPECT_EQ(z, 6.0f);
    const Screen_Transform now = Get_Screen_Transform();
    EXPECT_EQ(now.x0, 100);
    EXPECT_EQ(now.scale, 0.001);
}

class ScreenShapes : public WindowPictureTest {
protected:
    int fill = 0, line = 0;
    uint32_t fill_rgb = 0, line_rgb = 0;
    void SetUp() override
    {
        WindowPictureTest::SetUp();
        Open(300, 300);
        fill = Nearest_RGB_Color(255, 0, 0);
        line = Nearest_RGB_Color(0, 0, 255);
        fill_rgb = Rgb(fill);
        line_rgb = Rgb(line);
    }
};

TEST_F(ScreenShapes, CircleOfMoreThan64SegmentsDrawsNothing)
{
    Draw_Screen_Circle(150, 150, 100, 65, fill, 1, line);
    EXPECT_EQ(Drawn(), 0);
}

TEST_F(ScreenShapes, CircleCornersTruncatedFromThePointAtAngleZero)
{
    // Corners (cx + r cos(2 pi i/n), cy + r sin(2 pi i/n)) truncated: i = 0
    // gives (290, 150), i = 1 (150 + 137.3, 150 + 27.3) = (287, 177).
    int keep_before = WHITE_CI, keep_after = -1;
    pxFgc(keep_before);
    Draw_Screen_Circle(150, 150, 140, 32, fill, 1, line);
    pxQFgc(&keep_after);
    EXPECT_EQ(keep_after, keep_before);
    EXPECT_EQ(Pixel(290, 150), line_rgb);
    EXPECT_EQ(Pixel(287, 177), line_rgb);
    EXPECT_EQ(Pixel(150, 150), fill_rgb);
    EXPECT_EQ(Pixel(291, 150), WHITE);
}

TEST_F(ScreenShapes, RingKeepsItsHoleOpenAndDegenerateRingsAreCircles)
{
    Draw_Screen_Ring(100, 100, 60, 30, 32, fill, 1, line);
    EXPECT_EQ(Pixel(100, 100), WHITE);      // the hole
    EXPECT_EQ(Pixel(100, 145), fill_rgb);   // between the circles
    EXPECT_EQ(Pixel(100 + 45, 101), fill_rgb);   // beside the seam along angle 0
    for (int inner : {0, 60, 80}) {
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Draw_Screen_Ring(100, 100, 60, inner, 32, fill, 1, line);
        EXPECT_EQ(Pixel(100, 100), fill_rgb) << inner;
    }
}

TEST_F(ScreenShapes, AxisArrowShaftHeadAndLabelPlaces)
{
    // (80, 150), length 56, angle 0: shaft from (24, 150), tip L/9 = 6 beyond
    // at (18, 150), base L/3 = 18 back at x = 36, half width L/9 = 6.
    pxFgc(line);
    Draw_Axis_Arrow(80, 150, 56, "", 0.0);
    const Box b = Find(line_rgb);
    EXPECT_EQ(b.x1, 18);
    EXPECT_EQ(b.x2, 80);
    EXPECT_EQ(b.y1, 144);
    EXPECT_EQ(b.y2, 156);
    EXPECT_EQ(Pixel(50, 150), line_rgb);
    // Pointing down (pi/2): the shaft runs from (80, 150) to (80, 206).
    pxFgc(fill);
    Draw_Axis_Arrow(80, 150, 56, "", PI / 2);
    const Box d = Find(fill_rgb);
    EXPECT_EQ(d.y2, 212);
    EXPECT_EQ(d.x1, 74);
    EXPECT_EQ(d.x2, 86);
}

// The label of an arrow pointing down ("Z", as tall as the font's ascent)
// stands 3 pixels or more below the tip, clear of the head, and centred on
// the shaft (x 80); the label of an arrow to the left still starts 8 pixels
// past its tip (x = 18 - 8 = 10).
TEST_F(ScreenShapes, AxisArrowLabelStandsClearOfTheHead)
{
    pxFgc(line);
    Draw_Axis_Arrow(80, 150, 56, "", PI / 2);
    const Box arrow = Find(line_rgb);
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(line);
    Draw_Axis_Arrow(80, 150, 56, "Z", PI / 2);
    int top = NPIXEL_Y, left = NPIXEL_X, right = -1;
    for (int y = arrow.y2 + 1; y < NPIXEL_Y; y++)
        for (int x = 0; x < NPIXEL_X; x++)
            if (Pixel(x, y) == line_rgb) {
                top = std::min(top, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0) << "no label below the tip";
    EXPECT_GE(top, arrow.y2 + 3) << "the label's top, tip at " << arrow.y2;
    EXPECT_LE(std::abs((left + right) / 2 - 80), 1) << left << " .. " << right;
    // Nothing of the label above the tip's row: the head alone is there.
    for (int y = arrow.y1; y <= arrow.y2; y++)
        for (int x = 0; x < NPIXEL_X; x++)
            if (x < arrow.x1 || x > arrow.x2) {
                EXPECT_NE(Pixel(x, y), line_rgb) << x << ", " << y;
            }

    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(line);
    Draw_Axis_Arrow(80, 150, 56, "y", 0.0);
    EXPECT_LE(Find(line_rgb).x1, 10 + 1);
}

TEST_F(ScreenShapes, WeldTriangleAndFilletWedgeCorners)
{
    // Weld triangle (100, 100), a = 20, b = 10: corners (80, 110) and (100, 110).
    Draw_Weld_Triangle(100, 100, 20, 10, 0.0, 0, fill, line);
    Box b = Find(line_rgb);
    EXPECT_EQ((std::vector<int>{b.x1, b.y1, b.x2, b.y2}), (std::vector<int>{80, 100, 100, 110}));
    // Turned counter-clockwise by pi/2 about its corner: the leg that pointed
    // left points down, the one that pointed down points right.
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Draw_Weld_Triangle(100, 100, 20, 10, PI / 2, 0, fill, line);
    b = Find(line_rgb);
    EXPECT_EQ((std::vector<int>{b.x1, b.y1, b.x2, b.y2}), (std::vector<int>{100, 100, 110, 120}));
    // Wedge from angle 0 over a quarter turn: (120, 100) and (100, 80).
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Draw_Fillet_Wedge(100, 100, 20, 0.0, PI / 2, fill, 1, line);
    b = Find(line_rgb);
    EXPECT_EQ((std::vector<int>{b.x1, b.y1, b.x2, b.y2}), (std::vector<int>{100, 80, 120, 100}));
    // Negative colours leave the parts out.
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Draw_Fillet_Wedge(100, 100, 20, 0.0, PI / 2, -1, 1, -1);
    EXPECT_EQ(Drawn(), 0);
}

}   // namespace
