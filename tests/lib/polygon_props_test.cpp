// Polygon section properties against closed-form values of rectangles and
// triangles.
#include "lib/polygon_props.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PolygonProperties, UnitSquareCounterClockwise)
{
    // The corners run (0,0), (1,0), (1,1), (0,1), which is counter-clockwise with y to the right
    // and z upwards.
    const double y[] = {0, 1, 1, 0}, z[] = {0, 0, 1, 1};
    double yc = 0, zc = 0;
    EXPECT_EQ(Polygon_Centroid(4, y, z, &yc, &zc), 0);
    EXPECT_DOUBLE_EQ(yc, 0.5);
    EXPECT_DOUBLE_EQ(zc, 0.5);
    EXPECT_DOUBLE_EQ(Polygon_Area(4, y, z), 1.0);
    EXPECT_DOUBLE_EQ(Polygon_Perimeter(4, y, z), 4.0);
    EXPECT_DOUBLE_EQ(Polygon_First_Moment_Y(4, y, z), 0.5);
    EXPECT_DOUBLE_EQ(Polygon_First_Moment_Z(4, y, z), 0.5);
    // The second moments refer to the coordinate axes and not to the centroid: a unit square has
    // 1/3 about its edge, but 1/12 about its centre.
    EXPECT_DOUBLE_EQ(Polygon_Second_Moment_Y(4, y, z), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(Polygon_Second_Moment_Z(4, y, z), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(Polygon_Product_Moment(4, y, z), 0.25);
}

TEST(PolygonProperties, ClockwiseGivesPositiveAreaAndNegativeMoments)
{
    // This is the same square with its corners in reverse order. Only the area drops the sign of
    // the orientation. The moments keep it, so a caller must fix the order before adding them up.
    // In the centroid the sign cancels: -0.5 / -1 = 0.5.
    const double y[] = {0, 0, 1, 1}, z[] = {0, 1, 1, 0};
    EXPECT_DOUBLE_EQ(Polygon_Area(4, y, z), 1.0);
    EXPECT_DOUBLE_EQ(Polygon_First_Moment_Y(4, y, z), -0.5);
    EXPECT_DOUBLE_EQ(Polygon_Second_Moment_Z(4, y, z), -1.0 / 3.0);
    Polygon_Centroid_Point c = Polygon_Centroid_Pair(4, y, z);
    EXPECT_DOUBLE_EQ(c.yc, 0.5);
    EXPECT_DOUBLE_EQ(c.zc, 0.5);
}

// Triangle (0,0), (b,0), (0,h): centroid (b/3, h/3), A = bh/2,
// Iy about the origin = b h^3 / 12, Iz = h b^3 / 12, Iyz = b^2 h^2 / 24.
TEST(PolygonProperties, RightTriangleClosedForm)
{
    // With these sides the centroid is (2, 1), A = 9, Iy = 6 * 27 / 12 = 13.5, Iz = 3 * 216 / 12 =
    // 54 and Iyz = 36 * 9 / 24 = 13.5.
    const double b = 6, h = 3;
    const double y[] = {0, b, 0}, z[] = {0, 0, h};
    Polygon_Centroid_Point c = Polygon_Centroid_Pair(3, y, z);
    EXPECT_DOUBLE_EQ(c.yc, b / 3);
    EXPECT_DOUBLE_EQ(c.zc, h / 3);
    EXPECT_DOUBLE_EQ(Polygon_Area(3, y, z), b * h / 2);
    EXPECT_DOUBLE_EQ(Polygon_Second_Moment_Y(3, y, z), b * h * h * h / 12);
    EXPECT_DOUBLE_EQ(Polygon_Second_Moment_Z(3, y, z), h * b * b * b / 12);
    EXPECT_DOUBLE_EQ(Polygon_Product_Moment(3, y, z), b * b * h * h / 24);
    EXPECT_DOUBLE_EQ(Polygon_Perimeter(3, y, z), b + h + std::sqrt(b * b + h * h));
}

TEST(PolygonProperties, EmptyAndDegeneratePolygonsHaveDefinedCentroids)
{
    double yc = 0, zc = 0;
    // With a count of 0 the coordinate arrays may be null. The NaN results must overwrite the
    // zeros set above.
    EXPECT_EQ(Polygon_Centroid(0, nullptr, nullptr, &yc, &zc), -1);
    EXPECT_TRUE(std::isnan(yc));
    EXPECT_TRUE(std::isnan(zc));
    EXPECT_EQ(Polygon_Area(0, nullptr, nullptr), 0.0);

    // Three points on the line z = y / 2 enclose no area, so dividing by the area is impossible.
    // The result is still -1, but the outputs hold the usable point (2, 1) instead of NaN.
    const double y[] = {0, 2, 4}, z[] = {0, 1, 2};
    EXPECT_EQ(Polygon_Centroid(3, y, z, &yc, &zc), -1);
    EXPECT_DOUBLE_EQ(yc, 2.0);
    EXPECT_DOUBLE_EQ(zc, 1.0);
    const double py[] = {5}, pz[] = {-1};
    EXPECT_EQ(Polygon_Centroid(1, py, pz, &yc, &zc), -1);
    EXPECT_DOUBLE_EQ(yc, 5.0);
    EXPECT_DOUBLE_EQ(zc, -1.0);
}

struct RectangleCase {
    double width, height, y0, z0;
};

TEST(EquivalentRectangle, RectangleReproducesItselfAndIsMovedToItsCentroid)
{
    const RectangleCase cases[] = {{2, 6, 10, -3}, {6, 2, 0, 0}, {4, 4, -2, 7}};
    for (const RectangleCase& r : cases) {
        // The coordinate arrays are not const because the call shifts them in place.
        double y[] = {r.y0, r.y0 + r.width, r.y0 + r.width, r.y0};
        double z[] = {r.z0, r.z0, r.z0 + r.height, r.z0 + r.height};
        double b = 0, h = 0, alpha = 0;
        ASSERT_EQ(Polygon_Equivalent_Rectangle(4, y, z, &b, &h, &alpha), 0);
        EXPECT_NEAR(b * h, r.width * r.height, 1e-12);
        // Starting at 1 makes sure that the zeros checked below were really written by the call.
        double yc = 1, zc = 1;
        Polygon_Centroid(4, y, z, &yc, &zc);
        EXPECT_NEAR(yc, 0.0, 1e-12);
        EXPECT_NEAR(zc, 0.0, 1e-12);
        // In a square every axis through the centroid is a principal axis, so no particular angle
        // can be expected.
        if (r.width != r.height) {
            EXPECT_NEAR(alpha, 0.0, 1e-12);
            EXPECT_NEAR(b, r.width, 1e-12);
            EXPECT_NEAR(h, r.height, 1e-12);
        } else {
            EXPECT_NEAR(b, h, 1e-12);
        }
    }
}

// A 2 x 6 rectangle turned by 30 degrees keeps its equivalent rectangle, and
// the principal angle finds the turn (within the range of the arc tangent).
TEST(EquivalentRectangle, TurnedRectangleFindsItsPrincipalAxes)
{
    const double turn = M_PI / 6;
    const double ly[] = {-1, 1, 1, -1}, lz[] = {-3, -3, 3, 3};
    double y[4], z[4];
    for (int i = 0; i < 4; i++) {
        // The corners are turned about the origin first and then shifted by (5, 1), so the shift
        // itself is not turned.
        y[i] = 5 + ly[i] * std::cos(turn) - lz[i] * std::sin(turn);
        z[i] = 1 + ly[i] * std::sin(turn) + lz[i] * std::cos(turn);
    }
    double b = 0, h = 0, alpha = 0;
    ASSERT_EQ(Polygon_Equivalent_Rectangle(4, y, z, &b, &h, &alpha), 0);
    EXPECT_NEAR(b * h, 12.0, 1e-9);
    // Which side comes out as b depends on the axis chosen, so the test compares the ratio of the
    // longer to the shorter side, 6 / 2 = 3.
    EXPECT_NEAR(std::max(b, h) / std::min(b, h), 3.0, 1e-9);
    EXPECT_NEAR(std::fabs(alpha), turn, 1e-9);
}

TEST(EquivalentRectangle, NoAreaGivesNanAndAnError)
{
    // All points lie on z = 0, so there is no area from which sides or an angle could be derived.
    double y[] = {0, 1, 2}, z[] = {0, 0, 0};
    double b = 0, h = 0, alpha = 0;
    EXPECT_EQ(Polygon_Equivalent_Rectangle(3, y, z, &b, &h, &alpha), -1);
    EXPECT_TRUE(std::isnan(b));
    EXPECT_TRUE(std::isnan(h));
    EXPECT_TRUE(std::isnan(alpha));
    EXPECT_EQ(Polygon_Equivalent_Rectangle(0, y, z, &b, &h, &alpha), -1);
}

}  // namespace
