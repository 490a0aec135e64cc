// Overlap measures of two polygons and the reshaping routines, against
// closed-form lengths, shoelace areas and offsets of regular polygons.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lib/counted_alloc.h"
#include "lib/ctools_geo.h"
#include "lib/ctools_poly.h"
#include "lib/ctools_shape.h"

#include "support/kx_test_support.h"
#include "tests/lib/counted_points.h"

namespace {

const double EPS = 1e-9;
const double SQ_X[] = {0, 2, 2, 0};
const double SQ_Y[] = {0, 0, 2, 2};

using kxtest::Shoelace;

void RegularPolygon(int n, double r, std::vector<double>* x, std::vector<double>* y)
{
    x->resize(n);
    y->resize(n);
    for (int i = 0; i < n; i++) {
        (*x)[i] = r * cos(2 * M_PI * i / n);
        (*y)[i] = r * sin(2 * M_PI * i / n);
    }
}

TEST(LengthInside, Squares)
{
    const double ux[] = {0, 1, 1, 0}, uy[] = {0, 0, 1, 1};
    const double bx[] = {-1, 2, 2, -1}, by[] = {-1, -1, 2, 2};
    EXPECT_NEAR(Length_Inside_Polygon(4, ux, uy, 4, bx, by), 4, EPS);
    EXPECT_NEAR(Length_Inside_Polygon(4, bx, by, 4, ux, uy), 0, EPS);
    const double rx[] = {1, 3, 3, 1}, ry[] = {-1, -1, 3, 3};
    EXPECT_NEAR(Length_Inside_Polygon(4, SQ_X, SQ_Y, 4, rx, ry), 4, EPS);
    EXPECT_EQ(Length_Inside_Polygon(0, SQ_X, SQ_Y, 4, rx, ry), 0);
}

// A notch from below: a horizontal edge meets the walls at x = 0, 5, 4, 1 in
// the order of the outline, but lies inside only on [0, 1] and [4, 5].
TEST(LengthInside, NonConvexPolygon)
{
    const double nx[] = {0, 0, 5, 5, 4, 4, 1, 1}, ny[] = {0, 3, 3, 0, 0, 2.5, 2.5, 0};
    const double ax[] = {-1, 6, 6, -1}, ay[] = {1.5, 1.5, 2, 2};
    EXPECT_NEAR(Length_Inside_Polygon(4, ax, ay, 8, nx, ny), 4, EPS);
}

// A triangle whose long side runs through two corners of the square: the
// bottom and left edges lie inside (on the boundary at their ends).
TEST(LengthInside, CrossingsAtCorners)
{
    const double tx[] = {-10, 12, -10}, ty[] = {-10, -10, 12};
    EXPECT_NEAR(Length_Inside_Polygon(4, SQ_X, SQ_Y, 3, tx, ty), 4, EPS);
}

TEST(OverlapGrid, WorkedValues)
{
    double area, width, height;
    ASSERT_EQ(Polygon_Overlap_Grid(4, SQ_X, SQ_Y, 4, SQ_X, SQ_Y, &area, &width, &height), 1);
    EXPECT_NEAR(area, 4, 1e-9);
    EXPECT_NEAR(width, 2 - 0.02, 1e-9);
    const double bx[] = {1, 3, 3, 1}, by[] = {0, 0, 2, 2};
    EXPECT_NEAR(Polygon_Overlap_Area(4, SQ_X, SQ_Y, 4, bx, by), 2, 1e-9);
    const double fx[] = {5, 6, 6, 5};
    EXPECT_EQ(Polygon_Overlap_Grid(4, SQ_X, SQ_Y, 4, fx, SQ_Y, &area, &width, &height), 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(width, -2e100);
    EXPECT_EQ(height, -2e100);
    EXPECT_EQ(Polygon_Overlap_Area(4, SQ_X, SQ_Y, 4, fx, SQ_Y), 0);
}

TEST(OverlapGrid, TriangleAgainstClosedFormAndDegenerateBox)
{
    const double big_x[] = {0, 4, 4, 0}, big_y[] = {0, 0, 4, 4};
    const double tx[] = {0, 4, 0}, ty[] = {0, 0, 4};
    // Half the area of the 4 x 4 box, plus half of each of the 100 cells of
    // 0.04 x 0.04 whose centres lie on the hypotenuse and count whole.
    EXPECT_NEAR(Polygon_Overlap_Area(4, big_x, big_y, 3, tx, ty), 8 + 100 * 0.0016 / 2, 1e-9);
    const double lx[] = {1, 1, 1}, ly[] = {0, 1, 2};
    double area = -1, width = 0, height = 0;
    EXPECT_EQ(Polygon_Overlap_Grid(3, lx, ly, 3, lx, ly, &area, &width, &height), 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(Polygon_Overlap_Grid(0, lx, ly, 3, lx, ly, &area, &width, &height), 0);
}

class CutTest : public kxtest::CountedPointsTest {
protected:
    int count = -1;
};

TEST_F(CutTest, SquareKeepsTheLeftSide)
{
    const double lx[] = {1, 1}, ly[] = {-1, 3};
    EXPECT_EQ(Cut_Polygon_By_Line(4, SQ_X, SQ_Y, lx, ly, &count, &rx, &ry), 1);
    ASSERT_EQ(count, 4);
    const double ex[] = {0, 1, 1, 0}, ey[] = {0, 0, 2, 2};
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(rx[i], ex[i], EPS) << i;
        EXPECT_NEAR(ry[i], ey[i], EPS) << i;
    }
    const double fx[] = {5, 5}, fy[] = {0, 1};
    EXPECT_EQ(Cut_Polygon_By_Line(4, SQ_X, SQ_Y, fx, fy, &count, &rx, &ry), 0);
    EXPECT_EQ(count, 4);
    const double rev_y[] = {3, -1};
    EXPECT_EQ(Cut_Polygon_By_Line(4, SQ_X, SQ_Y, lx, rev_y, &count, &rx, &ry), 1);
    EXPECT_NEAR(Shoelace(count, rx, ry), 2, EPS);
}

// Three teeth cut at half height keep more points than n + 2: six corners and
// six crossings. Area below y = 1: the 6 x 1 base and 1.5 per tooth.
TEST_F(CutTest, SawtoothNeedsMoreThanNPlusTwoPoints)
{
    const double x[] = {0, 1, 2, 3, 4, 5, 6, 6, 0}, y[] = {0, 2, 0, 2, 0, 2, 0, -1, -1};
    const double lx[] = {10, -10}, ly[] = {1, 1};
    EXPECT_EQ(Cut_Polygon_By_Line(9, x, y, lx, ly, &count, &rx, &ry), 1);
    ASSERT_EQ(count, 12);
    EXPECT_NEAR(fabs(Shoelace(count, rx, ry)), 10.5, EPS);
    const double gone_y[] = {-5, -5};
    EXPECT_EQ(Cut_Polygon_By_Line(9, x, y, lx, gone_y, &count, &rx, &ry), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(rx, nullptr);
}

TEST(AboutCentroid, ScaleAndGrow)
{
    double x[] = {0, 2, 2, 0}, y[] = {0, 0, 2, 2};
    EXPECT_EQ(Scale_About_Centroid(4, x, y, 0.5), 0);
    const double sx[] = {0.5, 1.5, 1.5, 0.5}, sy[] = {0.5, 0.5, 1.5, 1.5};
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(x[i], sx[i], EPS);
        EXPECT_NEAR(y[i], sy[i], EPS);
    }
    double gx[] = {0, 2, 2, 0}, gy[] = {0, 0, 2, 2};
    EXPECT_EQ(Grow_About_Centroid(4, gx, gy, 1, 1), 0);
    const double ex[] = {-1, 3, 3, -1}, ey[] = {-1, -1, 3, 3};
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(gx[i], ex[i], EPS);
        EXPECT_NEAR(gy[i], ey[i], EPS);
    }
    // A polygon without area scales about the mean of its points.
    double lx[] = {0, 2, 4}, ly[] = {0, 0, 0};
    EXPECT_EQ(Scale_About_Centroid(3, lx, ly, 0.5), 0);
    EXPECT_NEAR(lx[0], 1, EPS);
    EXPECT_NEAR(lx[2], 3, EPS);
    EXPECT_TRUE(std::isfinite(ly[0]));
}

TEST(AboutCentroid, CornersMoveOutwardAlongTheBisector)
{
    double x[] = {0, 2, 2, 0}, y[] = {0, 0, 2, 2};
    EXPECT_EQ(Offset_Corners_About_Centroid(4, x, y, 1), 0);
    const double h = sqrt(0.5);
    EXPECT_NEAR(x[0], -h, EPS);
    EXPECT_NEAR(y[0], -h, EPS);
    EXPECT_NEAR(x[2], 2 + h, EPS);
    EXPECT_NEAR(y[2], 2 + h, EPS);
    // At the acute corner (4, 0) of a 3-4-5 triangle the moved point lies at
    // equal distances from y = 0 and from 3x + 4y = 12, outside.
    const double tx0[] = {0, 4, 0}, ty0[] = {0, 0, 3};
    double tx[] = {0, 4, 0}, ty[] = {0, 0, 3};
    EXPECT_EQ(Offset_Corners_About_Centroid(3, tx, ty, 0.5), 0);
    EXPECT_NEAR(hypot(tx[1] - 4, ty[1]), 0.5, EPS);
    EXPECT_NEAR(fabs(ty[1]), fabs(3 * tx[1] + 4 * ty[1] - 12) / 5, EPS);
    EXPECT_EQ(Point_In_Polygon(3, tx0, ty0, tx[1], ty[1]), 0);
}

TEST(OffsetPolyline, SquareAndOpenPolyline)
{
    double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
    EXPECT_EQ(Offset_Polyline(x, y, 4, 0.1), 0);
    const double ix[] = {0.1, 0.9, 0.9, 0.1}, iy[] = {0.1, 0.1, 0.9, 0.9};
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(x[i], ix[i], EPS) << i;
        EXPECT_NEAR(y[i], iy[i], EPS) << i;
    }
    double gx[] = {0, 1, 1, 0}, gy[] = {0, 0, 1, 1};
    EXPECT_EQ(Offset_Polyline(gx, gy, 4, -0.1), 0);
    EXPECT_NEAR(gx[0], -0.1, EPS);
    EXPECT_NEAR(gy[2], 1.1, EPS);
    double ox[] = {0, 1, 1}, oy[] = {0, 0, 1};
    EXPECT_EQ(Offset_Polyline(ox, oy, -3, 0.1), 0);
    const double ex[] = {0, 0.9, 0.9}, ey[] = {0.1, 0.1, 1};
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(ox[i], ex[i], EPS) << i;
        EXPECT_NEAR(oy[i], ey[i], EPS) << i;
    }
}

TEST(OffsetPolyline, CountsAndTinyDistances)
{
    double x[] = {0, 1, 1}, y[] = {0, 0, 1};
    EXPECT_EQ(Offset_Polyline(x, y, 1, 0.1), 1);
    EXPECT_EQ(Offset_Polyline(x, y, -1, 0.1), 1);
    EXPECT_EQ(x[0], 0);
    EXPECT_EQ(Offset_Polyline(x, y, -2, 0.1), 0);
    EXPECT_NEAR(y[0], 0.1, EPS);
    EXPECT_NEAR(y[1], 0.1, EPS);
    double sx[] = {0, 1, 1, 0}, sy[] = {0, 0, 1, 1};
    EXPECT_EQ(Offset_Polyline(sx, sy, 4, 0.000001), 0);
    EXPECT_NEAR(sx[2], 1, EPS);
    EXPECT_NEAR(sy[2], 1, EPS);
}

// Moving the edges of a regular n-gon inward by d shrinks its inradius by d:
// the new circumradius is R - d / cos(pi / n), for any number of corners.
TEST(OffsetPolyline, RegularPolygonOfManyCorners)
{
    const int n = 120;
    std::vector<double> x, y;
    RegularPolygon(n, 5, &x, &y);
    EXPECT_EQ(Offset_Polyline(x.data(), y.data(), n, 0.2), 0);
    for (int i = 0; i < n; i++)
        EXPECT_NEAR(hypot(x[i], y[i]), 5 - 0.2 / cos(M_PI / n), 1e-9) << i;
}

}  // namespace
