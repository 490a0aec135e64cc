// winprim_test.cpp - the window drawing primitives on the headless framebuffer.
#include "pictures/winprim.h"

#include "tests/pictures/window_fixture.h"

#include <cmath>

using namespace window_test;

namespace {

const double PI = 3.141592653589793;

// Each test starts on a freshly opened 200 x 200 window. The two test colours are kept twice: as
// the index that the drawing calls take, and as the pixel value that Pixel and Find compare.
class WindowPrimitives : public WindowPictureTest {
protected:
    int fill = 0, line = 0;
    uint32_t fill_rgb = 0, line_rgb = 0;
    void SetUp() override
    {
        WindowPictureTest::SetUp();
        Open(200, 200);
        fill = Nearest_RGB_Color(255, 0, 0);
        line = Nearest_RGB_Color(0, 0, 255);
        fill_rgb = Rgb(fill);
        line_rgb = Rgb(line);
    }
    // Leaves white as the foreground colour, so a test that draws with the current foreground must
    // set it again afterwards.
    void Clear()
    {
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
};

TEST_F(WindowPrimitives, FilledPolygonLeavesOutNegativePartsAndKeepsTheColour)
{
    const int xs[4] = {20, 20, 80, 80}, ys[4] = {20, 60, 60, 20};
    struct Case {
        int fill, width, line;
        bool filled, edged;
    };
    // A colour of -1 leaves that part out. The fourth case has a valid line colour but width -1,
    // so a negative width alone must suppress the edge.
    const Case cases[] = {{-1, 1, -1, false, false}, {-1, 1, 1, false, true},
                          {1, 1, -1, true, false},   {1, -1, 1, true, false},
                          {1, 2, 1, true, true}};
    for (const Case& c : cases) {
        Clear();
        // A third colour, different from fill and line, so that a foreground left behind by the
        // drawing would show in the query.
        const int keep = Nearest_RGB_Color(0, 255, 0);
        pxFgc(keep);
        Draw_Filled_Polygon(4, xs, ys, c.fill < 0 ? -1 : fill, c.width, c.line < 0 ? -1 : line);
        int now = -1;
        pxQFgc(&now);
        EXPECT_EQ(now, keep);
        // (50, 40) is the middle of the figure, (50, 60) lies on its lower edge.
        EXPECT_EQ(Pixel(50, 40) == fill_rgb, c.filled) << c.fill << c.width << c.line;
        EXPECT_EQ(Pixel(50, 60) == line_rgb, c.edged) << c.fill << c.width << c.line;
    }
}

// One point with an outline is one edge of zero length from the point to
// itself: it shows as that pixel, like every zero-length line of the window.
TEST_F(WindowPrimitives, OnePointPolygonDrawsItsPixel)
{
    const int x = 33, y = 44;
    Draw_Filled_Polygon(1, &x, &y, fill, 1, line);
    EXPECT_EQ(Pixel(33, 44), line_rgb);
    EXPECT_EQ(Drawn(), 1);
}

TEST_F(WindowPrimitives, ScreenPolygonAndQuadEdgeTheSameRing)
{
    const int xs[4] = {30, 30, 90, 90}, ys[4] = {30, 70, 70, 30};
    Draw_Screen_Polygon(4, xs, ys, -1, 1, line);
    const Box a = Find(line_rgb);
    Clear();
    Draw_Screen_Quad(xs, ys, -1, 1, line);
    const Box b = Find(line_rgb);
    // Equal counts tie the polygon to the quad, whose ring is then pinned to the corner
    // coordinates.
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ((std::vector<int>{b.x1, b.y1, b.x2, b.y2}), (std::vector<int>{30, 30, 90, 70}));
}

TEST_F(WindowPrimitives, RightAlignedTextEndsAtX)
{
    // Font kind 0 advances 6.5 px a character: ten characters start 65 px left of x.
    Draw_Screen_Text(150, 100, "0123456789", 1, line, 0);
    const Box left = Find(line_rgb);
    Clear();
    Draw_Screen_Text(85, 100, "0123456789", 0, line, 0);
    const Box plain = Find(line_rgb);
    // Without this, two empty results could agree on x1 and the test would pass with nothing
    // drawn.
    EXPECT_GT(left.count, 0);
    EXPECT_EQ(left.x1, plain.x1);
}

TEST_F(WindowPrimitives, ArrowHeadAtPiPointsTheOtherWay)
{
    pxFgc(line);
    Draw_Arrow_Head(100, 100, 0.0);   // tip at x = 100, base 15 px back on the left
    const Box right = Find(line_rgb);
    Clear();
    // The arrow head takes no colour argument, and Clear has just set the foreground to white.
    pxFgc(line);
    Draw_Arrow_Head(100, 100, PI);
    const Box left = Find(line_rgb);
    EXPECT_EQ((std::vector<int>{right.x1, right.x2}), (std::vector<int>{85, 100}));
    EXPECT_EQ((std::vector<int>{left.x1, left.x2}), (std::vector<int>{100, 115}));
    EXPECT_EQ(right.y2 - right.y1, 10);
}

TEST_F(WindowPrimitives, CirclesAndHexagonsOfNoRadiusDrawNothing)
{
    Draw_Screen_Circle16(50, 50, 0, fill, 1, line);
    Draw_Circle16_Symbol(50, 50, 0, fill, 1, line);
    Draw_Hexagon_Symbol(50, 50, -3, fill, 1, line);
    Draw_Stadium_Shape(50, 50, 0, 40, 0, fill, 1, line);
    // The radius of 20 is valid here; it is the 4 after it that must make the call draw nothing.
    Draw_Quadrant_Wedge(50, 50, 20, 4, fill, 1, line);
    EXPECT_EQ(Drawn(), 0);
    Draw_Screen_Circle16(100, 100, 30, fill, 1, line);   // (cx + R(r sin), cy + R(r cos)): 70 .. 130
    const Box b = Find(line_rgb);
    EXPECT_EQ((std::vector<int>{b.x1, b.y1, b.x2, b.y2}), (std::vector<int>{70, 70, 130, 130}));
}

TEST(QuarterEllipsePoints, EqualStepsInsideTheQuarterReversedByOrder)
{
    // phi = k (pi/2)/(count + 1), k = 1 .. 3: 22.5, 45, 67.5 degrees.
    int xs[3], ys[3];
    // At 22.5 degrees x = 100 + 40 sin = 115.3 and y = 100 - 40 cos = 63.04, giving (115, 63);
    // 67.5 degrees gives (137, 85).
    Quarter_Ellipse_Points(100, 100, 40, 40, xs, ys, 0, 3, 1);
    EXPECT_EQ((std::vector<int>{xs[0], ys[0], xs[2], ys[2]}), (std::vector<int>{115, 63, 137, 85}));
    Quarter_Ellipse_Points(100, 100, 40, 40, xs, ys, 0, 3, -1);
    EXPECT_EQ((std::vector<int>{xs[0], ys[0], xs[2], ys[2]}), (std::vector<int>{137, 85, 115, 63}));
}

}   // namespace
