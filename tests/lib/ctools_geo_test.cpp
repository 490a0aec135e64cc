// Number helpers, interpolation, Simpson integration, drawing scale, point
// tests and the general line, segment and circle intersections.
#include <gtest/gtest.h>

#include <cmath>

#include "lib/ctools_geo.h"

namespace {

const double EPS = 1e-9;

TEST(NumberHelpers, SmallFunctions)
{
    EXPECT_EQ(Always_One() + Always_One(), 2);
    EXPECT_DOUBLE_EQ(Square(-3.0), 9.0);
    EXPECT_DOUBLE_EQ(Cube(-2.0), -8.0);
    EXPECT_DOUBLE_EQ(Point_Distance(0, 0, 3, 4), 5.0);
    EXPECT_DOUBLE_EQ(Point_Distance(1, 1, 1, 1), 0.0);
    double a = 1.0, b = 2.0;
    Exchange_Doubles(&a, &b);
    EXPECT_EQ(a, 2.0);
    EXPECT_EQ(b, 1.0);
    EXPECT_EQ(Sign_Tolerant(-2e-6), -1);
    EXPECT_EQ(Sign_Tolerant(5e-7), 0);
    EXPECT_EQ(Sign_Tolerant(2e-6), 1);
}

TEST(NumberHelpers, RoundToMultipleRoundsUpFromFourNinths)
{
    struct Case { double x, step, expected; };
    const Case cases[] = {
        {2.45, 1, 3}, {2.44, 1, 2}, {-7.3, 5, -10}, {-6.9, 5, -5},
        {2.45, 0, 3}, {2.4, 0, 2}, {0.0, 5, 0}, {12.3, 0.5, 12.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Round_To_Multiple(c.x, c.step), c.expected) << c.x << " step " << c.step;
}

TEST(NumberHelpers, QuadraticRoots)
{
    double x1, x2;
    EXPECT_EQ(Quadratic_Roots(0, -4, &x1, &x2), 0);
    EXPECT_DOUBLE_EQ(x1, 2.0);
    EXPECT_DOUBLE_EQ(x2, -2.0);
    EXPECT_EQ(Quadratic_Roots(-3, 2, &x1, &x2), 0);
    EXPECT_DOUBLE_EQ(x1, 2.0);
    EXPECT_DOUBLE_EQ(x2, 1.0);
    EXPECT_EQ(Quadratic_Roots(0, 4, &x1, &x2), 1);
    EXPECT_EQ(x1, 0.0);
    EXPECT_EQ(x2, 0.0);
}

TEST(Interpolation, LinearCases)
{
    struct Case { double x1, y1, x2, y2, x, y; int in; };
    const Case cases[] = {
        {0, 0, 10, 10, 5, 5, 1},
        {0, 0, 10, 10, 12, 12, 0},
        {0, 0, 10, 10, -1, -1, 0},
        {1, 2, 1, 4, 1, 3, 1},   // vertical segment, x on it: the mean
        {1, 2, 1, 4, 3, 0, 0},   // vertical segment, x away from it
        {1, 2, 1, 2, 5, 2, 0},   // coinciding ends, x away: their value, outside
    };
    for (const Case& c : cases) {
        double y = -99.0;
        EXPECT_EQ(Interpolate_Linear(c.x1, c.y1, c.x2, c.y2, c.x, &y), c.in) << c.x;
        EXPECT_NEAR(y, c.y, EPS) << c.x;
        EXPECT_TRUE(std::isfinite(y));
    }
}

// S1 y = x at position 0, S2 y = x + 10 at position 10.
TEST(Interpolation, BetweenSegments)
{
    double x = 5.0, y = -1.0;
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 10, 0, 10, 10, 20, 5, &y, &x, 1), 1);
    EXPECT_NEAR(y, 10.0, EPS);
    y = -1.0;
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 10, 0, 10, 10, 20, 20, &y, &x, 1), 0);
    EXPECT_EQ(y, 0.0);
    x = 12.0;
    y = -1.0;
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 10, 0, 10, 10, 20, 5, &y, &x, 1), 0);
    EXPECT_EQ(y, -1.0);
    // Other mode: x at y = 8 is 8 on S1 and -2 on S2, outside S2.
    y = 8.0;
    x = -1.0;
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 10, 0, 10, 10, 20, 5, &y, &x, 0), 0);
    EXPECT_EQ(x, -1.0);
    // x at y = 10 is 10 on S1 and 0 on S2: 5 halfway.
    y = 10.0;
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 10, 0, 10, 10, 20, 5, &y, &x, 0), 1);
    EXPECT_NEAR(x, 5.0, EPS);
}

// Oracles: polynomials that the rule integrates exactly.
TEST(Simpson, IntegralsOfPolynomials)
{
    const double sq3[] = {0, 1, 4};
    const double sq4[] = {0, 1, 4, 9};
    const double sq5[] = {0, 0.0625, 0.25, 0.5625, 1};
    double cube6[6];
    for (int i = 0; i < 6; i++) cube6[i] = pow(i / 5.0, 3);
    double cube8[8];
    for (int i = 0; i < 8; i++) cube8[i] = pow(2.0 * i / 7.0, 3);
    const double one[] = {3};
    const double two[] = {1, 3};
    struct Case { double a, b; int n; const double* v; double expected; };
    const Case cases[] = {
        {0, 2, 3, sq3, 8.0 / 3.0},
        {0, 3, 4, sq4, 9.0},           // x^2 on [0, 3], even count
        {0, 1, 5, sq5, 1.0 / 3.0},
        {0, 1, 6, cube6, 0.25},        // x^3 on [0, 1], even count
        {0, 2, 8, cube8, 4.0},         // x^3 on [0, 2], even count
        {0, 2, 1, one, 6.0},           // a constant
        {0, 2, 2, two, 4.0},           // a straight line
        {1, 1, 3, sq3, 0.0},
        {0, 2, 0, sq3, 0.0},
        {0, 2, -1, sq3, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Simpson_Integral(c.a, c.b, c.n, c.v), c.expected, 1e-12) << "n " << c.n;
}

TEST(Simpson, SineOverHalfTurnForOddAndEvenCounts)
{
    for (int n : {101, 100, 12, 13}) {
        double v[101];
        for (int i = 0; i < n; i++) v[i] = sin(M_PI * i / (n - 1));
        EXPECT_NEAR(Simpson_Integral(0, M_PI, n, v), 2.0, 1e-4) << n;
    }
}

TEST(DrawingScale, Steps)
{
    struct Case { double ex, ey, rx, ry; int exact; double expected; };
    const Case cases[] = {
        {60, 10, 10, 10, 0, 1.0 / 6.0},
        {60, 10, 10, 10, 1, 1.0 / 6.0},
        {0.12, 0, 10, 10, 0, 50},
        {11, 0, 100, 100, 0, 100.0 / 15.0},
        {11, 0, 100, 100, 1, 100.0 / 11.0},
        {32, 0, 100, 100, 0, 100.0 / 35.0},
        {0, 0, 10, 10, 0, 100},        // no extent: divisor 1
        {5, 5, 0.5, 0.5, 1, 100},      // no room: divisor 1
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Choose_Drawing_Scale(c.ex, c.ey, c.rx, c.ry, c.exact), c.expected, 1e-12)
            << c.ex << " " << c.exact;
}

TEST(PointTests, PointOnLine)
{
    struct Case { double x1, y1, x2, y2, px, py, tol; int expected; };
    const Case cases[] = {
        {0, 0, 10, 10, 5, 5, 0.01, 1},
        {0, 0, 10, 10, 25, 25, 0.01, 1},     // beyond the points, on the line
        {0, 0, 10, 10, 5, 5.5, 0.01, 0},
        {0, 0, 10, 0, 3, 0.005, 0.01, 1},
        {0, 0, 0, 10, 0.005, 3, 0.01, 1},
        {0, 0, 0, 0, 0, 0, 0.01, 0},         // no line
        {0, 0, 10, 10, 5, 5, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Point_On_Line(c.x1, c.y1, c.x2, c.y2, c.px, c.py, c.tol), c.expected)
            << c.px << "," << c.py;
}

TEST(PointTests, PointInsideSegment)
{
    struct Case { double x1, y1, x2, y2, px, py; int expected; };
    const Case cases[] = {
        {0, 0, 10, 0, 5, 0, 1}, {0, 0, 10, 10, 5, 5, 1}, {0, 0, 0, 10, 0, 5, 1},
        {0, 0, 10, 0, 0.005, 0, 0},   // within tol of an end
        {0, 0, 10, 0, 11, 0, 0}, {0, 0, 10, 10, 5, 6, 0}, {0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Point_Inside_Segment(c.x1, c.y1, c.x2, c.y2, c.px, c.py, 0.01), c.expected)
            << c.px << "," << c.py;
}

TEST(Intersections, InfiniteLines)
{
    double x = -1, y = -1;
    EXPECT_EQ(Intersect_Lines(0, 0, 2, 2, 0, 2, 2, 0, &x, &y), 0);
    EXPECT_NEAR(x, 1.0, EPS);
    EXPECT_NEAR(y, 1.0, EPS);
    EXPECT_EQ(Intersect_Lines(0, 0, 1, 0, 5, -1, 5, 1, &x, &y), 0);
    EXPECT_NEAR(x, 5.0, EPS);
    EXPECT_NEAR(y, 0.0, EPS);
    EXPECT_EQ(Intersect_Lines(0, 0, 1, 1, 0, 1, 1, 2, &x, &y), 1);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
}

TEST(Intersections, SegmentIntersectionCodes)
{
    struct Case { double c[8]; int result; double x, y; };
    const Case cases[] = {
        {{0, 0, 2, 2, 0, 2, 2, 0}, 0, 1, 1},
        {{0, 0, 1, 1, 3, 0, 2, 1}, -1, 0, 0},          // lines cross off the segments
        {{0, 0, 1, 1, 0, 1, 1, 2}, 1, 0, 0},           // parallel
        {{1, 1, 1 + 5e-7, 1, 0, 0, 20, 20}, 0, 1, 1},  // a point on the other segment
        {{1, 1.5, 1 + 5e-7, 1.5, 0, 0, 20, 20}, 1, 0, 0},  // a point off its line
        {{0, 0, 9e-7, 10, 9e-7, 0, 0, 10}, 1, 4.5e-7, 5},  // both vertical
    };
    for (const Case& c : cases) {
        double x = -9, y = -9;
        const double* p = c.c;
        EXPECT_EQ(Segment_Intersection(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], &x, &y),
                  c.result) << p[0] << "," << p[1];
        EXPECT_NEAR(x, c.x, 1e-7);
        EXPECT_NEAR(y, c.y, 1e-7);
    }
}

TEST(Intersections, SegmentsCross)
{
    EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 1, 1, 2, 0), 0);   // starts on the first
    EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 2, 0, 1, 1), 1);   // ends on the first
    EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 0, 2, 2, 0), 1);
    EXPECT_EQ(Segments_Cross(0, 0, 1, 1, 3, 0, 2, 1), 0);
    EXPECT_EQ(Segments_Cross(0, 0, 2, 0, 1, 0, 3, 0), 0);   // collinear
}

TEST(Intersections, DistancePointSegment)
{
    EXPECT_NEAR(Distance_Point_Segment(0, 0, 10, 0, 5, 3), 3.0, EPS);
    EXPECT_NEAR(Distance_Point_Segment(0, 0, 10, 0, 13, 4), 5.0, EPS);
    EXPECT_NEAR(Distance_Point_Segment(0, 0, 10, 0, -3, -4), 5.0, EPS);
    EXPECT_NEAR(Distance_Point_Segment(0, 0, 10, 0, 0.0005, 2), hypot(0.0005, 2), EPS);
    EXPECT_NEAR(Distance_Point_Segment(1, 1, 1, 1, 4, 5), 5.0, EPS);
}

TEST(Intersections, TwoCircles)
{
    double x, y;
    EXPECT_EQ(Intersect_Circles(0, 0, 1, 1, 0, 1, 0, &x, &y), 0);
    EXPECT_NEAR(x, 0.5, EPS);
    EXPECT_NEAR(y, -sqrt(0.75), EPS);
    EXPECT_EQ(Intersect_Circles(0, 0, 1, 1, 0, 1, 1, &x, &y), 0);
    EXPECT_NEAR(y, sqrt(0.75), EPS);
    EXPECT_EQ(Intersect_Circles(0, 0, 1, 2, 0, 1, 0, &x, &y), 0);   // touching
    EXPECT_NEAR(x, 1.0, EPS);
    EXPECT_NEAR(y, 0.0, EPS);
    EXPECT_EQ(Intersect_Circles(0, 0, 1, 3, 0, 1, 0, &x, &y), 1);   // apart
    EXPECT_EQ(Intersect_Circles(2, 3, 1, 2, 3, 2, 0, &x, &y), 1);   // one centre
    // Any two meeting circles: the point lies on both.
    EXPECT_EQ(Intersect_Circles(1, 2, 3, 4, -1, 2.5, 1, &x, &y), 0);
    EXPECT_NEAR(hypot(x - 1, y - 2), 3.0, EPS);
    EXPECT_NEAR(hypot(x - 4, y + 1), 2.5, EPS);
}

}  // namespace
