// Points along lines, parallel shifts, projections and the slope-and-intercept
// intersections of lines, segments and half-lines.
#include <gtest/gtest.h>

#include <cmath>

#include "lib/ctools_geo.h"
#include "lib/ctools_num.h"

namespace {

// Checks the straight-line routines on small cases that can be worked by hand, among them the
// 3-4-5 triangle. Return codes and output points are compared separately, because some routines
// deliver a point although their code reports no hit, and the meaning of the codes differs between
// routines. Vertical and parallel lines have cases of their own, since a slope and intercept can't
// describe the first and give no crossing for the second. Where a tolerance decides, values stand
// just inside and just outside it.
const double EPS = 1e-9;

TEST(LineDirection, VerticalLinesTakeTheFixedCosines)
{
    double c, s;
    // A dx of 0.000005 counts as vertical, so the fixed cosine is returned and can be compared
    // exactly. Two equal points have no rise and take the downward direction.
    Line_Direction(0, 0, 0.000005, 1, &c, &s);
    EXPECT_EQ(c, CT_COS_HALF_PI);
    EXPECT_EQ(s, 1.0);
    Line_Direction(3, 3, 3, 3, &c, &s);
    EXPECT_EQ(c, CT_COS_THREE_HALF_PI);
    EXPECT_EQ(s, -1.0);
    Line_Direction(0, 0, -3, -4, &c, &s);
    EXPECT_NEAR(c, -0.6, EPS);
    EXPECT_NEAR(s, -0.8, EPS);
}

TEST(RangeTest, JudgedAtDecimals)
{
    // The last argument is the number of decimals: with 5, an excess of 0.000004 is ignored but
    // 0.00001 is not. The limits may come in either order.
    EXPECT_EQ(Value_Within_Range(1.000004, 0, 1, 5), 1);
    EXPECT_EQ(Value_Within_Range(1.00001, 0, 1, 5), 0);
    EXPECT_EQ(Value_Within_Range(0.5, 1, 0, 5), 1);
    EXPECT_EQ(Value_Within_Range(1.000000004, 1, 0, 8), 1);
    EXPECT_EQ(Value_Within_Range(1.00000001, 1, 0, 8), 0);
}

TEST(PointsAndLines, PointAlongLine)
{
    struct Case { double d; int from_second; double x, y; };
    // The direction is (0.6, 0.8), so 10 gives (6, 8), or (9, 12) when counted from the second
    // point; a negative distance goes back.
    const Case cases[] = {{10, 0, 6, 8}, {10, 1, 9, 12}, {-5, 0, -3, -4}, {0, 1, 3, 4}};
    for (const Case& c : cases) {
        double x, y;
        Point_Along_Line(0, 0, 3, 4, c.d, c.from_second, &x, &y);
        EXPECT_NEAR(x, c.x, EPS) << c.d;
        EXPECT_NEAR(y, c.y, EPS) << c.d;
    }
}

TEST(PointsAndLines, PointFromSegmentEnd)
{
    struct Case { double d; double x, y; int too_short; };
    // A positive distance starts at the first point, a negative or zero one at the second going
    // back: -2 gives (3 - 1.2, 4 - 1.6). Above the length 5 the return is 1, but the point is
    // still set, beyond the end.
    const Case cases[] = {{2, 1.2, 1.6, 0}, {-2, 1.8, 2.4, 0}, {6, 3.6, 4.8, 1}, {0, 3, 4, 0},
                          {-6, -0.6, -0.8, 1}};
    for (const Case& c : cases) {
        double x, y;
        EXPECT_EQ(Point_From_Segment_End(0, 0, 3, 4, c.d, &x, &y), c.too_short) << c.d;
        EXPECT_NEAR(x, c.x, EPS) << c.d;
        EXPECT_NEAR(y, c.y, EPS) << c.d;
    }
}

TEST(PointsAndLines, OffsetSegmentMovesToTheLeft)
{
    double x1 = 0, y1 = 0, x2 = 10, y2 = 0;
    // The segment is moved in place. Left is seen along its direction: up when it runs to the
    // right, towards negative x when it runs up.
    Offset_Segment(&x1, &y1, &x2, &y2, 1);
    EXPECT_NEAR(x1, 0, EPS);
    EXPECT_NEAR(y1, 1, EPS);
    EXPECT_NEAR(x2, 10, EPS);
    EXPECT_NEAR(y2, 1, EPS);
    x1 = 0, y1 = 0, x2 = 0, y2 = 10;
    Offset_Segment(&x1, &y1, &x2, &y2, 1);
    EXPECT_NEAR(x1, -1, EPS);
    EXPECT_NEAR(y1, 0, EPS);
    EXPECT_NEAR(x2, -1, EPS);
    EXPECT_NEAR(y2, 10, EPS);
}

TEST(PointsAndLines, DistanceProjectionExtent)
{
    EXPECT_NEAR(Point_Line_Distance(0, 5, 0, 0, 10, 0), 5, EPS);
    // Turning the line round doesn't change the sign of the distance.
    EXPECT_NEAR(Point_Line_Distance(0, 5, 10, 0, 0, 0), 5, EPS);
    EXPECT_NEAR(Point_Line_Distance(0, 0, 0, 2, 2, 0), sqrt(2.0), EPS);
    double x[] = {2, 0}, y[] = {0, 3};
    // The points are overwritten by their feet on y = x, where both coordinates are the mean of
    // the old ones: (2, 0) gives 1 and (0, 3) gives 1.5.
    Project_Points_On_Line(2, x, y, 0, 0, 1, 1);
    EXPECT_NEAR(x[0], 1, EPS);
    EXPECT_NEAR(y[0], 1, EPS);
    EXPECT_NEAR(x[1], 1.5, EPS);
    EXPECT_NEAR(y[1], 1.5, EPS);
    const double px[] = {0, 3}, py[] = {0, 4};
    EXPECT_NEAR(Extent_Along_Direction(2, px, py, 0), 3, EPS);
    EXPECT_NEAR(Extent_Along_Direction(2, px, py, M_PI / 2), 4, EPS);
    EXPECT_NEAR(Extent_Along_Direction(2, px, py, atan2(4.0, 3.0)), 5, EPS);
    // Without points the result is 2e100, not 0, so a caller has to treat a count of 0 itself.
    EXPECT_EQ(Extent_Along_Direction(0, px, py, 0), 2e100);
}

TEST(LineIntersections, LineLine)
{
    double x = -1, y = -1;
    EXPECT_EQ(Intersect_Line_Line(0, 0, 1, 1, 0, 2, 2, 0, &x, &y), 0);
    EXPECT_NEAR(x, 1, EPS);
    EXPECT_NEAR(y, 1, EPS);
    // Slopes 1 and 1.000005 count as parallel. Here 1 means no crossing, with the point set to 0,
    // whereas Intersect_Segments returns 1 for a hit.
    EXPECT_EQ(Intersect_Line_Line(0, 0, 1, 1, 0, 1, 1, 2.000005, &x, &y), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(Intersect_Line_Line(1, 0, 1, 1, 2, 0, 2, 5, &x, &y), 1);   // both vertical
    EXPECT_EQ(Intersect_Line_Line(1, -1, 1, 1, 0, 3, 2, 5, &x, &y), 0);  // one vertical
    EXPECT_NEAR(x, 1, EPS);
    EXPECT_NEAR(y, 4, EPS);
}

TEST(LineIntersections, Segments)
{
    struct Case { double c[8]; int result; double x, y; };
    // With result 0 the point is still the crossing of the two full lines, as (1.5, 1.5) in the
    // second case; only parallel pairs give (0, 0). An end missed by 0.000004 is accepted, by
    // 0.00001 not.
    const Case cases[] = {
        {{0, 0, 2, 2, 0, 2, 2, 0}, 1, 1, 1},
        {{0, 0, 1, 1, 3, 0, 2, 1}, 0, 1.5, 1.5},
        {{0, 0, 1, 0, 1.000004, -1, 1.000004, 1}, 1, 1.000004, 0},
        {{0, 0, 1, 0, 1.00001, -1, 1.00001, 1}, 0, 1.00001, 0},
        {{1, -1, 1, 1, 0, 0, 2, 0}, 1, 1, 0},
        {{1, -1, 1, 1, 2, -1, 2, 1}, 0, 0, 0},
        {{0, 0, 1, 1, 0, 1, 1, 2}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        double x = -9, y = -9;
        const double* p = c.c;
        EXPECT_EQ(Intersect_Segments(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], &x, &y),
                  c.result) << p[4];
        EXPECT_NEAR(x, c.x, EPS) << p[4];
        EXPECT_NEAR(y, c.y, EPS) << p[4];
    }
}

TEST(LineIntersections, RaySegment)
{
    double x, y;
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, 5, -1, 5, 1, &x, &y), 1);
    EXPECT_NEAR(x, 5, EPS);
    EXPECT_NEAR(y, 0, EPS);
    // The segment lies behind the start of the half-line, where the full line would cross it.
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, -5, -1, -5, 1, &x, &y), 0);
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 0, 1, -1, 5000, 1, 5000, &x, &y), 1);
}

TEST(LineIntersections, LineSegment)
{
    const double lx[] = {0, 1}, ly[] = {0, 0};
    struct Case { double sx[2], sy[2]; int result; double x, y; };
    // Result 2 stands for a segment on the line and gives no point. In the last case the slope is
    // 1 from (5, 1), so the lines cross at (4, 0), which is returned although the result is 0.
    const Case cases[] = {
        {{5, 5}, {-1, 1}, 1, 5, 0},     // beyond the line's two points
        {{2, 3}, {0, 0}, 2, 0, 0},      // on the line
        {{2, 3}, {1, 1}, 0, 0, 0},      // parallel
        {{5, 6}, {1, 2}, 0, 4, 0},      // the crossing lies off the segment
    };
    for (const Case& c : cases) {
        double x = -9, y = -9;
        EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, c.sx, c.sy), c.result) << c.sx[0];
        EXPECT_NEAR(x, c.x, EPS);
        EXPECT_NEAR(y, c.y, EPS);
    }
}

// Oracle: the common part of two collinear segments, by their parameters.
TEST(LineIntersections, OverlapParallelSegments)
{
    struct Case { double c[8]; int result; double xl, yl, xh, yh; };
    // The outputs are the low and high corners of the box round the common part, not its ends. For
    // a rising or level part these are the same; for a falling one a caller has to pair xl with yh
    // and xh with yl.
    const Case cases[] = {
        {{0, 0, 10, 0, 5, 0, 20, 0}, 1, 5, 0, 10, 0},
        {{0, 0, 10, 0, 0, 1, 10, 1}, 0, 0, 0, 0, 0},
        {{0, 0, 10, 10, 5, 5, 20, 20}, 1, 5, 5, 10, 10},
        {{0, 10, 10, 0, 5, 5, 20, -10}, 1, 5, 0, 10, 5},   // falling: the box of (5,5)-(10,0)
        {{0, 0, 10, 10, 10, 0, 0, 10}, 0, 0, 0, 0, 0},     // crossing, boxes alike
        {{0, 0, 10, 10, 0, 1, 10, 11}, 0, 0, 0, 0, 0},     // parallel, apart
        {{0, 0, 0, 10, 0, 5, 0, 20}, 1, 0, 5, 0, 10},
        {{0, 0, 0, 10, 1, 5, 1, 20}, 0, 0, 0, 0, 0},
        {{0, 0, 10, 10, 11, 11, 20, 20}, 0, 0, 0, 0, 0},   // same line, no common part
    };
    for (const Case& c : cases) {
        double xl = 0, yl = 0, xh = 0, yh = 0;
        const double* p = c.c;
        EXPECT_EQ(Overlap_Parallel_Segments(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7],
                                            &xl, &yl, &xh, &yh), c.result) << p[4] << "," << p[5];
        // The corners are compared only where a common part exists; the zeros in the other rows
        // are fillers.
        if (!c.result) continue;
        EXPECT_NEAR(xl, c.xl, EPS);
        EXPECT_NEAR(yl, c.yl, EPS);
        EXPECT_NEAR(xh, c.xh, EPS);
        EXPECT_NEAR(yh, c.yh, EPS);
    }
}

}  // namespace
