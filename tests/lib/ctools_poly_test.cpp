// Polygon tests, measures, orientation, clean-up, vertex offsets and the
// intersection of two polygons, against shoelace area and centroid.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lib/ctools_geo.h"
#include "lib/ctools_poly.h"

#include "support/kx_test_support.h"

namespace {

// Runs the polygon routines on outlines small enough to work out by hand and compares results with
// those numbers. The square and the U are shared and const; routines that change their corners in
// place get local arrays instead, so no test depends on another. EPS is the absolute tolerance for
// computed coordinates and measures, while values expected unchanged or exactly representable are
// compared with EXPECT_EQ.
const double EPS = 1e-9;
// Counter-clockwise, and the first corner is not repeated at the end: the closing edge from the
// last corner back to the first is implied.
const double SQ_X[] = {0, 2, 2, 0};
const double SQ_Y[] = {0, 0, 2, 2};
// A U open to the top, notch from x 1 to 2 down to y 1.
const double U_X[] = {0, 3, 3, 2, 2, 1, 1, 0};
const double U_Y[] = {0, 0, 3, 3, 1, 1, 3, 3};

using kxtest::Shoelace;

TEST(PointInsidePolygon, ToleranceBand)
{
    const double ux[] = {0, 1, 1, 0}, uy[] = {0, 0, 1, 1};
    struct Case { double px, py; int expected; };
    // With tolerance 0.01, y = 1.005 lies 0.005 above the top edge and still counts as inside,
    // while 1.02 lies 0.02 above it and does not.
    const Case cases[] = {{0.5, 0.5, 1}, {0.5, 1.005, 1}, {1.5, 0.5, 0}, {1, 0, 1},
                          {0.5, 1.02, 0},
                          {-0.005, 0.5, 0}};   // the band runs along horizontal edges only
    for (const Case& c : cases)
        EXPECT_EQ(Point_Inside_Polygon(4, ux, uy, c.px, c.py, 0.01), c.expected)
            << c.px << "," << c.py;
    EXPECT_EQ(Point_Inside_Polygon(0, ux, uy, 0.5, 0.5, 0.01), 0);
}

TEST(PointInPolygon, InsideOnOutside)
{
    struct Case { double px, py; int expected; };
    // The answers are 0 outside, 1 inside and 2 on the boundary. The boundary has a small width:
    // 1.999995 is 0.000005 short of the top edge and already gives 2.
    const Case square[] = {{1, 1, 1}, {3, 1, 0}, {2, 1, 2}, {0, 0, 2}, {1, 1.999995, 2},
                           {1, 2.1, 0}, {-0.5, 1, 0}};
    for (const Case& c : square)
        EXPECT_EQ(Point_In_Polygon(4, SQ_X, SQ_Y, c.px, c.py), c.expected)
            << c.px << "," << c.py;
    // (1.5, 2) is within the bounding box but in the notch, hence 0; (1.5, 1) is on the notch's
    // floor, hence 2.
    const Case u[] = {{1.5, 2, 0}, {0.5, 2, 1}, {2.5, 0.5, 1}, {1.5, 1, 2}, {1.5, 0.5, 1},
                      {2.5, 3, 2}};
    for (const Case& c : u)
        EXPECT_EQ(Point_In_Polygon(8, U_X, U_Y, c.px, c.py), c.expected)
            << c.px << "," << c.py;
    EXPECT_EQ(Point_In_Polygon(0, SQ_X, SQ_Y, 1, 1), 0);
}

// The two tests must agree away from the boundary, on a concave outline.
TEST(PointInPolygon, AgreesWithBandTestOnAGrid)
{
    for (int i = 0; i < 40; i++)
        for (int j = 0; j < 40; j++) {
            // The odd starts keep every sample at least 0.03 from the whole-number lines that
            // carry the edges. So the answer 2, which the band test does not have, cannot occur,
            // and its 1e-6 band has no effect.
            double px = -0.47 + i * 0.1, py = -0.53 + j * 0.1;
            EXPECT_EQ(Point_In_Polygon(8, U_X, U_Y, px, py),
                      Point_Inside_Polygon(8, U_X, U_Y, px, py, 1e-6)) << px << "," << py;
        }
}

TEST(PolygonMeasures, SquareAndLShape)
{
    // Rectangles 3 x 1 and 1 x 2 make the L: area 5, centroid (1.1, 1.1), perimeter 12.
    const double rx[] = {0, 0, 2, 2}, ry[] = {0, 2, 2, 0};
    // The centroid weighs each rectangle by its area: x = (3 * 1.5 + 2 * 0.5) / 5 = 1.1 and y = (3
    // * 0.5 + 2 * 2) / 5 = 1.1.
    const double lx[] = {0, 3, 3, 1, 1, 0}, ly[] = {0, 0, 1, 1, 3, 3};
    struct Case { int n; const double* x; const double* y; double area, cx, cy, per; };
    // The same square in both directions must give area +4: the sign of the orientation may not
    // reach the caller.
    const Case cases[] = {{4, SQ_X, SQ_Y, 4, 1, 1, 8},     // counter-clockwise
                          {4, rx, ry, 4, 1, 1, 8},         // clockwise
                          {6, lx, ly, 5, 1.1, 1.1, 12}};
    for (const Case& c : cases) {
        double cx, cy, area, per;
        Polygon_Properties(c.n, c.x, c.y, &cx, &cy, &area, &per);
        EXPECT_NEAR(area, c.area, EPS) << c.n;
        EXPECT_NEAR(cx, c.cx, EPS) << c.n;
        EXPECT_NEAR(cy, c.cy, EPS) << c.n;
        EXPECT_NEAR(per, c.per, EPS) << c.n;
    }
    double area;
    // Results that are not wanted may be passed as null.
    Polygon_Properties(6, lx, ly, nullptr, nullptr, &area, nullptr);
    EXPECT_NEAR(area, 5, EPS);
}

TEST(PolygonMeasures, NoArea)
{
    const double x[] = {0, 1, 2}, y[] = {0, 1, 2};
    // Starting at 9 shows that the zeros are written by the call, not left over.
    double cx = 9, cy = 9, area = 9, per = 9;
    Polygon_Properties(3, x, y, &cx, &cy, &area, &per);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
    // The perimeter includes the closing edge: 2 * sqrt(2) out along the line and the same back.
    EXPECT_NEAR(per, 4 * sqrt(2.0), EPS);
    Polygon_Properties(1, x, y, &cx, &cy, &area, &per);
    EXPECT_EQ(per, 0);
    Polygon_Properties(0, x, y, &cx, &cy, &area, &per);
    EXPECT_EQ(area, 0);
}

TEST(OffsetPolygon, SquareCornersMoveAlongTheBisector)
{
    // The distance is measured along the corner's bisector, so a right-angled corner moves 1 *
    // cos(45 degrees) = 0.7071 in x and in y. Moving the edges by 1 would put (2, 0) at (3, -1)
    // instead.
    const double h = sqrt(0.5);
    double x[] = {0, 2, 2, 0}, y[] = {0, 0, 2, 2};
    ASSERT_EQ(Offset_Polygon(4, x, y, 1), 0);
    EXPECT_NEAR(x[1], 2 + h, EPS);
    EXPECT_NEAR(y[1], -h, EPS);
    EXPECT_NEAR(x[3], -h, EPS);
    EXPECT_NEAR(y[3], 2 + h, EPS);
    // The same square clockwise, where (2, 0) is corner 3: a positive distance goes outward for
    // either direction.
    double cx[] = {0, 0, 2, 2}, cy[] = {0, 2, 2, 0};
    ASSERT_EQ(Offset_Polygon(4, cx, cy, 1), 0);
    EXPECT_NEAR(cx[3], 2 + h, EPS);
    EXPECT_NEAR(cy[3], -h, EPS);
    // A negative distance shrinks the polygon: (0, 0) moves to (0.7071, 0.7071).
    double ix[] = {0, 2, 2, 0}, iy[] = {0, 0, 2, 2};
    ASSERT_EQ(Offset_Polygon(4, ix, iy, -1), 0);
    EXPECT_NEAR(ix[0], h, EPS);
    EXPECT_NEAR(iy[0], h, EPS);
}

// A regular polygon's corners move radially, for any number of corners.
TEST(OffsetPolygon, ManyCornersMoveRadially)
{
    const int n = 120;
    std::vector<double> x(n), y(n);
    for (int i = 0; i < n; i++) {
        x[i] = 5 * cos(2 * M_PI * i / n);
        y[i] = 5 * sin(2 * M_PI * i / n);
    }
    ASSERT_EQ(Offset_Polygon(n, x.data(), y.data(), 0.5), 0);
    // Moving the edges by 0.5 would give about 5.50017 here, so the tolerance tells the two rules
    // apart.
    for (int i = 0; i < n; i++) EXPECT_NEAR(hypot(x[i], y[i]), 5.5, 1e-9) << i;
}

TEST(OffsetPolygon, DuplicatesFollowAndDegenerateGivesUp)
{
    // Corners 1 and 2 coincide, so the edge between them has no direction; both must still move as
    // the single corner (2, 0) would.
    double x[] = {0, 2, 2, 2, 0}, y[] = {0, 0, 0, 2, 2};
    ASSERT_EQ(Offset_Polygon(5, x, y, 1), 0);
    EXPECT_NEAR(x[1], x[2], EPS);
    EXPECT_NEAR(y[1], y[2], EPS);
    EXPECT_NEAR(x[2], 2 + sqrt(0.5), EPS);
    // Points on one line enclose nothing: the call returns 1 and the middle point keeps its place.
    double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};
    EXPECT_EQ(Offset_Polygon(3, lx, ly, 1), 1);
    EXPECT_EQ(lx[1], 1);
    EXPECT_EQ(Offset_Polygon(0, lx, ly, 1), 1);
}

class IntersectPolygonsTest : public ::testing::Test {
protected:
    double ox[16], oy[16];
    // Set to -1, which is no possible count, so that the first call has to write it.
    int n = -1;
};

TEST_F(IntersectPolygonsTest, OverlappingSquares)
{
    const double bx[] = {1, 3, 3, 1}, by[] = {1, 1, 3, 3};
    Intersect_Polygons(SQ_X, SQ_Y, 4, bx, by, 4, ox, oy, &n, 16);
    ASSERT_EQ(n, 4);
    // The order is part of the check: the result starts at (2, 2) and runs clockwise although both
    // inputs are counter-clockwise, hence the signed area of -1 below.
    const double ex[] = {2, 2, 1, 1}, ey[] = {2, 1, 1, 2};
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(ox[i], ex[i], EPS) << i;
        EXPECT_NEAR(oy[i], ey[i], EPS) << i;
    }
    EXPECT_NEAR(Shoelace(n, ox, oy), -1, EPS);
    // The fixture does not initialise the array, so the zero after the last corner has to come
    // from the call.
    EXPECT_EQ(ox[4], 0);
}

TEST_F(IntersectPolygonsTest, DisjointAndContained)
{
    const double fx[] = {5, 6, 6, 5}, fy[] = {5, 5, 6, 6};
    Intersect_Polygons(SQ_X, SQ_Y, 4, fx, fy, 4, ox, oy, &n, 16);
    EXPECT_EQ(n, 0);
    // Whichever polygon comes first, the contained square is the result, again clockwise with
    // signed area -4.
    const double big_x[] = {-1, 4, 4, -1}, big_y[] = {-1, -1, 4, 4};
    Intersect_Polygons(big_x, big_y, 4, SQ_X, SQ_Y, 4, ox, oy, &n, 16);
    ASSERT_EQ(n, 4);
    EXPECT_NEAR(Shoelace(n, ox, oy), -4, EPS);
    Intersect_Polygons(SQ_X, SQ_Y, 4, big_x, big_y, 4, ox, oy, &n, 16);
    ASSERT_EQ(n, 4);
    EXPECT_NEAR(Shoelace(n, ox, oy), -4, EPS);
    Intersect_Polygons(SQ_X, SQ_Y, 0, big_x, big_y, 4, ox, oy, &n, 16);
    EXPECT_EQ(n, 0);
}

TEST_F(IntersectPolygonsTest, TriangleOverSquareAndShortPath)
{
    // The triangle's apex pokes 0.5 into the square: the common part is a
    // triangle of base 1/3 at y = 2.
    const double tx[] = {0.5, 1.5, 1}, ty[] = {3, 3, 1.5};
    // The triangle is 1 wide at 1.5 above its apex, so 0.5 above it the width is 1/3 and the area
    // 1/2 * 1/3 * 1/2 = 1/12.
    Intersect_Polygons(SQ_X, SQ_Y, 4, tx, ty, 3, ox, oy, &n, 16);
    ASSERT_EQ(n, 3);
    EXPECT_NEAR(fabs(Shoelace(n, ox, oy)), 1.0 / 12.0, EPS);
    const double bx[] = {1, 3, 3, 1}, by[] = {1, 1, 3, 3};
    // The last argument is the room in the output: with 1, only the first of the four corners is
    // stored and the count says 1.
    Intersect_Polygons(SQ_X, SQ_Y, 4, bx, by, 4, ox, oy, &n, 1);
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(ox[0], 2, EPS);
    EXPECT_NEAR(oy[0], 2, EPS);
}

TEST(Orientation, ReversesOnlyTheUnwantedSign)
{
    double x[] = {0, 0, 1, 1}, y[] = {0, 1, 1, 0};
    Make_Clockwise(4, x, y);
    EXPECT_EQ(x[1], 0);
    EXPECT_EQ(y[1], 1);
    Make_Counterclockwise(4, x, y);
    // A reversal turns the whole list round, so the former last corner (1, 0) becomes the first;
    // callers can't rely on the start corner.
    const double ex[] = {1, 1, 0, 0}, ey[] = {0, 1, 1, 0};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(x[i], ex[i]);
        EXPECT_EQ(y[i], ey[i]);
    }
    double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};
    Make_Counterclockwise(3, lx, ly);
    Make_Clockwise(3, lx, ly);
    EXPECT_EQ(lx[0], 0);
}

TEST(Orientation, FlipY)
{
    const double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
    double ox[4], oy[4];
    // Each y becomes 10 - y, which alone would turn the outline clockwise; the order is therefore
    // reversed too, and the former last corner (0, 1) comes first as (0, 9).
    Flip_Y_Counterclockwise(4, x, y, 10, ox, oy);
    const double ex[] = {0, 1, 1, 0}, ey[] = {9, 9, 10, 10};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(ox[i], ex[i]);
        EXPECT_EQ(oy[i], ey[i]);
    }
}

TEST(SmallPolygonHelpers, BoxRectangleMirror)
{
    double x0, y0, x1, y1;
    EXPECT_EQ(Bounding_Box(0, SQ_X, SQ_Y, &x0, &y0, &x1, &y1), 0);
    // Without points the box stays inside out, minimum above maximum, so it can't be mistaken for
    // a real extent.
    EXPECT_EQ(x0, 1e100);
    EXPECT_EQ(y0, 1e100);
    EXPECT_EQ(x1, -1e100);
    EXPECT_EQ(y1, -1e100);
    const double ux[] = {3, -1, 2}, uy[] = {0, 5, -2};
    Bounding_Box(3, ux, uy, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, -1);
    EXPECT_EQ(y0, -2);
    EXPECT_EQ(x1, 3);
    EXPECT_EQ(y1, 5);
    double rx[4], ry[4];
    // Width 4 and height 2 about the centre (1, 1) give x from -1 to 3 and y from 0 to 2; the
    // positive area shows counter-clockwise corners.
    Rectangle_Corners(4, 2, 1, 1, rx, ry);
    EXPECT_EQ(rx[0], -1);
    EXPECT_EQ(ry[0], 0);
    EXPECT_EQ(rx[2], 3);
    EXPECT_EQ(ry[2], 2);
    EXPECT_NEAR(Shoelace(4, rx, ry), 8, EPS);
    // The second argument is the axis: 2 * 3 - 1 = 5.
    EXPECT_EQ(Mirror_Value(1, 3), 5);
}

TEST(CleanUp, RepeatedPoints)
{
    // The last point is 0.000004 from the first and goes as well: the comparison has a tolerance
    // and wraps round the end of the list.
    double x[] = {0, 0, 1, 1, 0}, y[] = {0, 0, 0, 1, 0.000004};
    ASSERT_EQ(Remove_Repeated_Points(5, x, y), 3);
    EXPECT_EQ(x[0], 0);
    EXPECT_EQ(x[1], 1);
    EXPECT_EQ(y[2], 1);
    double same_x[] = {2, 2, 2}, same_y[] = {3, 3, 3};
    ASSERT_EQ(Remove_Repeated_Points(3, same_x, same_y), 1);
    EXPECT_EQ(same_x[0], 2);
    EXPECT_EQ(Remove_Repeated_Points(0, same_x, same_y), 0);
}

TEST(CleanUp, RightTurnsOfAnLShape)
{
    // At (1, 1) the path turns from (-1, 0) to (0, 1), cross product -1, a right turn, so this
    // corner alone is dropped.
    double x[] = {0, 2, 2, 1, 1, 0}, y[] = {0, 0, 1, 1, 2, 2};
    ASSERT_EQ(Remove_Right_Turns(6, x, y), 5);
    const double ex[] = {0, 2, 2, 1, 0}, ey[] = {0, 0, 1, 2, 2};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(x[i], ex[i]) << i;
        EXPECT_EQ(y[i], ey[i]) << i;
    }
    // At (1, 0) the cross product is 0: a straight run is no right turn and the point stays.
    double sx[] = {0, 1, 2, 2}, sy[] = {0, 0, 0, 2};
    EXPECT_EQ(Remove_Right_Turns(4, sx, sy), 4);
}

}  // namespace
