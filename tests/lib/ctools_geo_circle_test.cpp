// Circle geometry against closed forms: lens area and chord of two discs,
// crossings with lines, segments, half-lines and polylines, equal-area polygon.
#include <gtest/gtest.h>

#include <cmath>

#include "lib/counted_alloc.h"
#include "lib/ctools_geo.h"

#include "support/kx_test_support.h"

namespace {

// Compares the circle routines with hand-worked tables and, where no simple number exists, with
// properties of a right answer, such as a point lying both on the line and at the radius from the
// centre. The line, segment and half-line forms fill arrays of the caller with up to two points,
// and their order is checked as well as their number. The growing polyline form hands back counted
// blocks instead, so its test compares the block counter before and after.
const double EPS = 1e-9;

// Area of the lens of two discs by the textbook formula.
double LensArea(double r1, double r2, double d)
{
    // k is four times the area of the triangle with sides r1, r2 and d. It needs circles that
    // really cross, |r1 - r2| < d < r1 + r2, or a factor or an acos argument leaves its range. For
    // 1, 1, 1 it is sqrt(3), which gives the 2 * M_PI / 3 - sqrt(3) / 2 of the table above the
    // lens test.
    double k = sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2));
    return r1 * r1 * acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1))
         + r2 * r2 * acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2)) - k / 2;
}

TEST(CircleOverlap, WorkedValues)
{
    struct Case { double r1, r2, d; int result; double area, width, chord; };
    // Touching discs (d = 2) count as overlapping with area 0, while d = 2.1 gives 0. With one
    // disc inside the other, as 2 + 1 < 5, the area is that of the small disc, and width and chord
    // are its diameter.
    const Case cases[] = {
        {1, 1, 2, 1, 0, 0, 0},
        {1, 1, 2.1, 0, 0, 0, 0},
        {1, 1, 0, 1, M_PI, 2, 2},
        {1, 1, 1, 1, 2 * M_PI / 3 - sqrt(3.0) / 2, 1, sqrt(3.0)},
        {1, 5, 2, 1, M_PI, 2, 2},      // small disc inside, off the centre
        {5, 1, 2, 1, M_PI, 2, 2},
        {0, 1, 0.5, 0, 0, 0, 0},       // no disc
    };
    for (const Case& c : cases) {
        // The -1 shows that all three outputs are written even when the result is 0.
        double area = -1, width = -1, chord = -1;
        EXPECT_EQ(Circle_Overlap(c.r1, c.r2, c.d, &area, &width, &chord), c.result) << c.d;
        EXPECT_NEAR(area, c.area, EPS) << c.r1 << " " << c.r2 << " " << c.d;
        EXPECT_NEAR(width, c.width, EPS) << c.r1 << " " << c.r2 << " " << c.d;
        EXPECT_NEAR(chord, c.chord, EPS) << c.r1 << " " << c.r2 << " " << c.d;
        EXPECT_NEAR(Circle_Overlap_Area(c.r1, c.r2, c.d), c.area, EPS);
    }
}

// Lenses of every kind, the smaller centre on either side of the chord.
TEST(CircleOverlap, LensAgainstClosedForm)
{
    struct Case { double r1, r2, d; };
    const Case cases[] = {{1, 1, 1.5}, {2, 1, 1.5}, {1, 2, 1.5}, {2, 1, 2.5}, {3, 1, 2.2},
                          {1, 3, 2.9}, {1, 3, 2.2}, {2.5, 2, 0.8}};
    for (const Case& c : cases) {
        double area, width, chord;
        ASSERT_EQ(Circle_Overlap(c.r1, c.r2, c.d, &area, &width, &chord), 1);
        EXPECT_NEAR(area, LensArea(c.r1, c.r2, c.d), 1e-9) << c.r1 << " " << c.r2 << " " << c.d;
        EXPECT_NEAR(width, c.r1 + c.r2 - c.d, EPS) << c.r1 << " " << c.r2 << " " << c.d;
        // a is the distance from the first centre to the chord. For radii 2 and 1 at d = 1.5 it is
        // 5.25 / 3 = 1.75, beyond the second centre; at d = 2.5 it is 1.85, between the two.
        double a = (c.d * c.d + c.r1 * c.r1 - c.r2 * c.r2) / (2 * c.d);
        EXPECT_NEAR(chord, 2 * sqrt(c.r1 * c.r1 - a * a), 1e-9);
    }
}

TEST(CircleCrossings, LineOrderAndTangent)
{
    struct Case { double x[2], y[2]; int count; double ox[2], oy[2]; };
    // The points come in the direction of the line, so swapping its ends swaps them. A tangent
    // counts as 1, but both output places get the touching point.
    const Case cases[] = {
        {{-5, 5}, {0, 0}, 2, {-1, 1}, {0, 0}},
        {{5, -5}, {0, 0}, 2, {1, -1}, {0, 0}},
        {{-5, 5}, {1, 1}, 1, {0, 0}, {1, 1}},
        {{0, 0}, {-5, 5}, 2, {0, 0}, {-1, 1}},
    };
    for (const Case& c : cases) {
        double ox[2], oy[2];
        ASSERT_EQ(Intersect_Line_Circle(0, 0, 1, c.x, c.y, ox, oy), c.count);
        for (int k = 0; k < 2; k++) {
            EXPECT_NEAR(ox[k], c.ox[k], EPS);
            EXPECT_NEAR(oy[k], c.oy[k], EPS);
        }
    }
    const double x[] = {-5, 5}, y[] = {1.00001, 1.00001};
    double ox[2] = {7, 7}, oy[2] = {7, 7};
    EXPECT_EQ(Intersect_Line_Circle(0, 0, 1, x, y, ox, oy), 0);
    EXPECT_EQ(ox[0], 7);
}

TEST(CircleCrossings, SlopedLinePointsLieOnBoth)
{
    const double x[] = {-3, 4}, y[] = {-1, 2.5};
    double ox[2], oy[2];
    ASSERT_EQ(Intersect_Line_Circle(1, 0.5, 2, x, y, ox, oy), 2);
    for (int k = 0; k < 2; k++) {
        EXPECT_NEAR(hypot(ox[k] - 1, oy[k] - 0.5), 2, 1e-9);
        // Cross product with the line's direction (7, 3.5), taken from its first point: zero means
        // on the line.
        EXPECT_NEAR((ox[k] + 3) * 3.5 - (oy[k] + 1) * 7, 0, 1e-9);
    }
    EXPECT_LT(ox[0], ox[1]);
}

TEST(CircleCrossings, Segments)
{
    struct Case { double x[2], y[2]; int ends; int count; double ox, oy; };
    // Here a miss sets the first output point to 0, and touching doesn't count. Without end
    // points, the segment from (-1, 0) drops that point and the crossing at (1, 0) moves to the
    // first place.
    const Case cases[] = {
        {{0, 5}, {0, 0}, 1, 1, 1, 0},
        {{2, 5}, {0, 0}, 1, 0, 0, 0},
        {{-5, 5}, {1, 1}, 1, 0, 0, 0},   // touching
        {{1, 5}, {0, 0}, 1, 1, 1, 0},    // from a point of the circle
        {{1, 5}, {0, 0}, 0, 0, 0, 0},    // the same without its end points
        {{-1, 5}, {0, 0}, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        double ox[2] = {7, 7}, oy[2] = {7, 7};
        ASSERT_EQ(Intersect_Segment_Circle(0, 0, 1, c.x, c.y, c.ends, ox, oy), c.count) << c.x[0];
        EXPECT_NEAR(ox[0], c.ox, EPS);
        EXPECT_NEAR(oy[0], c.oy, EPS);
    }
    const double x[] = {-5, 5}, y[] = {0, 0};
    double ox[2], oy[2];
    EXPECT_EQ(Intersect_Segment_Circle_Ends(0, 0, 1, x, y, ox, oy), 2);
}

TEST(CircleCrossings, Ray)
{
    double ox[2], oy[2];
    const double inside_x[] = {0, 0.5}, inside_y[] = {0, 0};
    // The half-line runs on beyond its second point: the segment ends at 0.5, yet the circle is
    // met at 1.
    ASSERT_EQ(Intersect_Ray_Circle(0, 0, 1, inside_x, inside_y, ox, oy), 1);
    EXPECT_NEAR(ox[0], 1, EPS);
    const double before_x[] = {-5, -4}, before_y[] = {0, 0};
    EXPECT_EQ(Intersect_Ray_Circle(0, 0, 1, before_x, before_y, ox, oy), 2);
    const double away_x[] = {-5, -6}, away_y[] = {0, 0};
    EXPECT_EQ(Intersect_Ray_Circle(0, 0, 1, away_x, away_y, ox, oy), 0);
}

TEST(CircleCrossings, PolylineGrowsBeyondItsPointCount)
{
    int blocks = Inquire_Counted_Blocks();
    const double x[] = {-2, 2, -2}, y[] = {0, 0, 0.5};
    double* rx = nullptr;
    double* ry = nullptr;
    // Each of the two edges crosses twice, so three points give four crossings and arrays sized by
    // the point count would be too small.
    ASSERT_EQ(Intersect_Polyline_Circle(3, x, y, 0, 0, 0, 1, &rx, &ry), 4);
    EXPECT_NEAR(rx[0], -1, EPS);
    EXPECT_NEAR(rx[1], 1, EPS);
    EXPECT_NEAR(hypot(rx[3], ry[3]), 1, EPS);
    // One point makes no edge. The arrays of the call before are released, which brings the
    // counter back.
    EXPECT_EQ(Intersect_Polyline_Circle(1, x, y, 0, 0, 0, 1, &rx, &ry), 0);
    EXPECT_EQ(rx, nullptr);
    EXPECT_EQ(Inquire_Counted_Blocks(), blocks);
}

TEST(CircleCrossings, FixedPolylineStopsAfterTenOrMore)
{
    // Starts at the centre (one crossing), then crosses the circle twice per edge.
    double x[8] = {0, 3, -3, 3, -3, 3, -3, 3}, y[8];
    for (int i = 0; i < 8; i++) y[i] = i * 0.1;
    double ox[11], oy[11];
    // The first edge gives 1 and each later one 2, so the count is 9 after five edges and 11 after
    // six. The limit of ten is applied between edges, so the seventh is left out and the arrays
    // need 11 places.
    EXPECT_EQ(Intersect_Polyline_Circle_Fixed(8, x, y, 0, 0, 0, 1, ox, oy), 11);
    EXPECT_EQ(Intersect_Polyline_Circle_Fixed(1, x, y, 0, 0, 0, 1, ox, oy), 0);
}

TEST(CircleRelation, OnInsideOutside)
{
    // 2 means on the circle, 1 inside, 0 outside; a point 0.000004 off still counts as on it.
    EXPECT_EQ(Point_Circle_Relation(1.000004, 0, 1, 0, 0), 2);
    EXPECT_EQ(Point_Circle_Relation(0.5, 0, 1, 0, 0), 1);
    EXPECT_EQ(Point_Circle_Relation(1.1, 0, 1, 0, 0), 0);
    EXPECT_EQ(Point_Circle_Relation(3, 4, 5, 0, 0), 2);
}

TEST(CircleToPolygon, EqualArea)
{
    for (int n : {3, 4, 7, 64}) {
        double x[64], y[64];
        ASSERT_EQ(Circle_To_Polygon(2, 1, -1, n, x, y), 0);
        // For the area to be equal the corners must lie outside the circle. With n = 4 a square of
        // area 4 * M_PI has its corners at sqrt(2 * M_PI) = 2.507 from the centre, so x[0] is
        // about 3.507, beyond the circle's own 3.
        EXPECT_NEAR(kxtest::Shoelace(n, x, y), M_PI * 4, 1e-9) << n;
        EXPECT_NEAR(y[0], -1, EPS);
        EXPECT_GT(x[0], 3);
    }
    double x[2] = {7, 7}, y[2] = {7, 7};
    // Two corners are refused with 1, while 0 corners return 0; neither call touches x[0].
    EXPECT_EQ(Circle_To_Polygon(1, 0, 0, 2, x, y), 1);
    EXPECT_EQ(Circle_To_Polygon(1, 0, 0, 0, x, y), 0);
    EXPECT_EQ(x[0], 7);
}

}  // namespace
