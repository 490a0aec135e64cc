// Crossings of lines and segments with polylines, of two polylines, and
// self-crossings; the growing forms hand back counted arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lib/counted_alloc.h"
#include "lib/ctools_geo.h"

#include "support/kx_test_support.h"
#include "tests/lib/counted_points.h"

namespace {

const double EPS = 1e-9;
const double SQ_X[] = {0, 2, 2, 0};
const double SQ_Y[] = {0, 0, 2, 2};

// Counted result arrays, released after each case; the live-block counter must
// come back to where it started.
class CrossTest : public kxtest::CountedPointsTest {
protected:
    void ExpectPoints(int count, const std::vector<double>& x, const std::vector<double>& y)
    {
        ASSERT_EQ(count, (int)x.size());
        if (count == 0) {
            EXPECT_EQ(rx, nullptr);
            EXPECT_EQ(ry, nullptr);
        }
        for (int i = 0; i < count; i++) {
            EXPECT_NEAR(rx[i], x[i], EPS) << i;
            EXPECT_NEAR(ry[i], y[i], EPS) << i;
        }
    }
};

// A zigzag between y = 0 and y = 2 with 31 points: 30 edges crossing y = 1.
struct Zigzag {
    double x[31], y[31];
    Zigzag()
    {
        for (int i = 0; i < 31; i++) {
            x[i] = i;
            y[i] = (i % 2) * 2.0;
        }
    }
};

TEST_F(CrossTest, LineThroughSquare)
{
    const double lx[] = {-1, 3}, ly[] = {1, 1};
    ExpectPoints(Intersect_Line_Polyline(4, SQ_X, SQ_Y, 1, lx, ly, &rx, &ry), {2, 0}, {1, 1});
    ExpectPoints(Intersect_Line_Polyline(4, SQ_X, SQ_Y, 0, lx, ly, &rx, &ry), {2}, {1});
}

TEST_F(CrossTest, DiagonalDropsTheRepeatOfTheNextEdgeOnly)
{
    const double lx[] = {0, 1}, ly[] = {0, 1};
    ExpectPoints(Intersect_Line_Polyline(4, SQ_X, SQ_Y, 1, lx, ly, &rx, &ry),
                 {0, 2, 0}, {0, 2, 0});
}

TEST_F(CrossTest, LineMissingThePolylineReleasesTheArrays)
{
    const double lx[] = {-1, 3}, ly[] = {5, 5};
    rx = (double*)Counted_Realloc(nullptr, 8 * (int)sizeof(double), 0);
    ry = (double*)Counted_Realloc(nullptr, 8 * (int)sizeof(double), 0);
    ExpectPoints(Intersect_Line_Polyline(4, SQ_X, SQ_Y, 1, lx, ly, &rx, &ry), {}, {});
    ExpectPoints(Intersect_Line_Polyline(0, SQ_X, SQ_Y, 1, lx, ly, &rx, &ry), {}, {});
}

TEST_F(CrossTest, SegmentThroughSquare)
{
    ExpectPoints(Intersect_Segment_Polyline(4, SQ_X, SQ_Y, 1, -1, 1, 3, 1, &rx, &ry),
                 {2, 0}, {1, 1});
    ExpectPoints(Intersect_Segment_Polyline(4, SQ_X, SQ_Y, 1, 1, 1, 1, 5, &rx, &ry), {1}, {2});
}

TEST_F(CrossTest, SegmentThroughCorners)
{
    // The first corner of a closed polyline, met by its first and closing edges.
    ExpectPoints(Intersect_Segment_Polyline(4, SQ_X, SQ_Y, 1, -1, -1, 1, 1, &rx, &ry), {0}, {0});
    // An inner corner of an open polyline, met by both of its edges.
    const double ox[] = {0, 2, 2}, oy[] = {0, 0, 2};
    ExpectPoints(Intersect_Segment_Polyline(3, ox, oy, 0, 1, -1, 3, 1, &rx, &ry),
                 {2, 2}, {0, 0});
}

TEST_F(CrossTest, FixedFormsStopAtTen)
{
    Zigzag z;
    const double lx[] = {-1, 40}, ly[] = {1, 1};
    double fx[10], fy[10];
    EXPECT_EQ(Intersect_Line_Polyline_Fixed(31, z.x, z.y, 0, lx, ly, fx, fy), 10);
    EXPECT_NEAR(fx[9], 9.5, EPS);
    EXPECT_EQ(Intersect_Segment_Polyline_Fixed(31, z.x, z.y, 0, -1, 1, 40, 1, fx, fy), 10);
    EXPECT_NEAR(fx[9], 9.5, EPS);
    EXPECT_EQ(Intersect_Line_Polyline(31, z.x, z.y, 0, lx, ly, &rx, &ry), 30);
    EXPECT_NEAR(rx[29], 29.5, EPS);
}

TEST_F(CrossTest, TwoPolylines)
{
    const double bx[] = {1, 3, 3, 1}, by[] = {1, 1, 3, 3};
    ExpectPoints(Intersect_Polylines(4, SQ_X, SQ_Y, 1, 4, bx, by, 1, &rx, &ry),
                 {2, 1}, {1, 2});
    // A zigzag crossed by a long segment: more points than both polylines hold.
    Zigzag z;
    const double hx[] = {-1, 40}, hy[] = {1, 1};
    EXPECT_EQ(Intersect_Polylines(2, hx, hy, 0, 31, z.x, z.y, 0, &rx, &ry), 30);
    const double far_x[] = {10, 11}, far_y[] = {10, 10};
    ExpectPoints(Intersect_Polylines(2, far_x, far_y, 0, 4, SQ_X, SQ_Y, 1, &rx, &ry), {}, {});
}

TEST(SelfIntersections, Counts)
{
    const double bow_x[] = {0, 2, 2, 0}, bow_y[] = {0, 2, 0, 2};
    EXPECT_EQ(Count_Self_Intersections(4, bow_x, bow_y, 1), 1);
    EXPECT_EQ(Count_Self_Intersections(4, bow_x, bow_y, 0), 1);
    EXPECT_EQ(Count_Self_Intersections(4, SQ_X, SQ_Y, 1), 0);
    EXPECT_EQ(Count_Self_Intersections(3, SQ_X, SQ_Y, 1), 0);
    EXPECT_EQ(Count_Self_Intersections(2, SQ_X, SQ_Y, 0), 0);
    // A star drawn in one stroke crosses itself five times.
    double sx[5], sy[5];
    for (int i = 0; i < 5; i++) {
        sx[i] = cos(M_PI / 2 + i * 4 * M_PI / 5);
        sy[i] = sin(M_PI / 2 + i * 4 * M_PI / 5);
    }
    EXPECT_EQ(Count_Self_Intersections(5, sx, sy, 1), 5);
}

}  // namespace
