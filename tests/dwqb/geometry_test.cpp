// Line geometry and the moment kernels: arcs against hand geometry of circles
// (semicircle, sagitta rule, arc length), points across the thickness, the
// local coordinates as the inverse of the point, and the triangle kernels
// against polygon formulas.
#include "dwqb/dwqb_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dwqb/dwqb_model.h"
#include "dwqb_fixture.h"

using dwqbtest::PI;

namespace {

DWQB_Line_Geometry Geometry(double y_a, double z_a, double y_b, double z_b, double s,
                            double t_a = 0.0, double t_b = 0.0)
{
    DWQB_Line_Geometry g;
    _Set_Line_Geometry(y_a, z_a, y_b, z_b, s, t_a, t_b, DWQB_ARC_TOL, &g);
    return g;
}

TEST(LineGeometry, SemicircleHasCentreAtChordMidpointAndHalfCircumference)
{
    const double L = 10.0;
    DWQB_Line_Geometry g = Geometry(0.0, 0.0, L, 0.0, L / 2);
    EXPECT_NEAR(g.half_angle, PI / 2, 1e-12);
    EXPECT_NEAR(g.radius, L / 2, 1e-12);
    EXPECT_NEAR(g.y_c, L / 2, 1e-12);
    EXPECT_NEAR(g.z_c, 0.0, 1e-12);
    EXPECT_EQ(g.subdiv, 20);
    EXPECT_NEAR(g.length, PI * L / 2, 1e-12);
    EXPECT_EQ(g.half_chord, 0.0);
    double y, z;
    _Line_Point(0.0, 0.0, &g, &y, &z);   // apex, to the left of a -> b
    EXPECT_NEAR(y, L / 2, 1e-12);
    EXPECT_NEAR(z, L / 2, 1e-12);
    _Line_Point(1.0, 0.0, &g, &y, &z);
    EXPECT_NEAR(y, L, 1e-12);
    EXPECT_NEAR(z, 0.0, 1e-12);
    _Line_Point(-0.5, 0.0, &g, &y, &z);   // a quarter of the way: 45 degrees from a
    EXPECT_NEAR(y, L / 2 - L / 2 * std::cos(PI / 4), 1e-12);
    EXPECT_NEAR(z, L / 2 * std::sin(PI / 4), 1e-12);
}

TEST(LineGeometry, SagittaAtTheToleranceDecidesBetweenStraightAndArc)
{
    DWQB_Line_Geometry straight = Geometry(0.0, 0.0, 10.0, 0.0, 0.01);
    EXPECT_EQ(straight.subdiv, 0);
    EXPECT_EQ(straight.radius, 0.0);
    EXPECT_EQ(straight.half_angle, 0.0);
    EXPECT_EQ(straight.half_chord, 5.0);
    DWQB_Line_Geometry arc = Geometry(0.0, 0.0, 10.0, 0.0, 0.0101);
    EXPECT_EQ(arc.subdiv, 1);
    EXPECT_GT(arc.radius, 0.0);
}

TEST(LineGeometry, NegativeSagittaMirrorsTheArc)
{
    DWQB_Line_Geometry pos = Geometry(1.0, 2.0, 7.0, 10.0, 2.0);
    DWQB_Line_Geometry neg = Geometry(1.0, 2.0, 7.0, 10.0, -2.0);
    EXPECT_EQ(neg.subdiv, pos.subdiv);
    EXPECT_NEAR(neg.radius, -pos.radius, 1e-12);
    EXPECT_NEAR(neg.half_angle, -pos.half_angle, 1e-12);
    EXPECT_NEAR(neg.length, pos.length, 1e-12);
    // The apex lies |s| to the right of the chord midpoint (4, 6); chord direction (0.6, 0.8).
    double y, z;
    _Line_Point(0.0, 0.0, &neg, &y, &z);
    EXPECT_NEAR(y, 4.0 + 2.0 * 0.8, 1e-12);
    EXPECT_NEAR(z, 6.0 - 2.0 * 0.6, 1e-12);
}

TEST(LineGeometry, CoincidentEndsGiveAnEmptyLineWithOffsetsAlongZ)
{
    DWQB_Line_Geometry g = Geometry(3.0, 4.0, 3.0, 4.0, 1.0, 2.0, 2.0);
    EXPECT_EQ(g.length, 0.0);
    EXPECT_EQ(g.half_chord, 0.0);
    EXPECT_EQ(g.cos_chord, 1.0);
    EXPECT_EQ(g.subdiv, 0);
    double y, z;
    _Line_Point(0.3, 1.0, &g, &y, &z);
    EXPECT_EQ(y, 3.0);
    EXPECT_EQ(z, 5.0);
}

TEST(LineGeometry, FacesFollowTheLinearThickness)
{
    DWQB_Line_Geometry g = Geometry(0.0, 0.0, 10.0, 0.0, 0.0, 1.0, 3.0);
    double y, z;
    _Line_Point(-1.0, 1.0, &g, &y, &z);
    EXPECT_NEAR(y, 0.0, 1e-12);
    EXPECT_NEAR(z, 0.5, 1e-12);
    _Line_Point(1.0, -1.0, &g, &y, &z);
    EXPECT_NEAR(y, 10.0, 1e-12);
    EXPECT_NEAR(z, -1.5, 1e-12);
    // On an arc the offset is radial: the faces are concentric circles.
    DWQB_Line_Geometry arc = Geometry(0.0, 0.0, 10.0, 0.0, 5.0, 1.0, 1.0);
    for (double u : {-1.0, -0.3, 0.0, 0.8}) {
        _Line_Point(u, 1.0, &arc, &y, &z);
        EXPECT_NEAR(std::hypot(y - 5.0, z), 5.5, 1e-12);
        _Line_Point(u, -1.0, &arc, &y, &z);
        EXPECT_NEAR(std::hypot(y - 5.0, z), 4.5, 1e-12);
    }
}

TEST(LineGeometry, TangentIsTheDerivativeOfThePoint)
{
    const DWQB_Line_Geometry lines[] = {Geometry(1.0, 2.0, 7.0, -3.0, 0.0, 1.0, 2.5),
                                        Geometry(1.0, 2.0, 7.0, -3.0, 2.0, 1.0, 2.5),
                                        Geometry(1.0, 2.0, 7.0, -3.0, -4.0, 0.5, 0.2)};
    const double h = 1e-6;
    for (const DWQB_Line_Geometry& g : lines) {
        for (double u : {-1.0, -0.2, 0.7}) {
            for (double v : {-1.0, 0.0, 0.6}) {
                double y0, z0, y1, z1, dy, dz;
                _Line_Point(u - h, v, &g, &y0, &z0);
                _Line_Point(u + h, v, &g, &y1, &z1);
                _Line_Tangent(u, v, &g, &dy, &dz);
                EXPECT_NEAR(dy, (y1 - y0) / (2 * h), 1e-6);
                EXPECT_NEAR(dz, (z1 - z0) / (2 * h), 1e-6);
            }
        }
    }
}

TEST(LineGeometry, LocalCoordinatesInvertThePoint)
{
    const double sagittas[] = {0.0, 3.0, -2.0};
    for (double s : sagittas) {
        dwqbtest::Build({{1, 2.0, 1.0}, {2, 9.0, 5.0}}, {});
        DWQB_Line_Props props = {1.0, 2.0, s, 0, 0, {0, 0, 0, 0}};
        DWQB_Add_Line(1, 0, 1, 2, &props);
        const DWQB_Line* line = DWQB_Find_Line(1);
        ASSERT_NE(line, nullptr);
        for (double u : {-0.9, 0.0, 0.4}) {
            for (double v : {-1.0, 0.5}) {
                double y, z, u2, v2;
                _Line_Point(u, v, &line->geometry, &y, &z);
                _Line_Local_Coordinates(line, y, z, &u2, &v2);
                EXPECT_NEAR(u2, u, 1e-9) << "s " << s;
                EXPECT_NEAR(v2, v, 1e-9) << "s " << s;
            }
        }
    }
    double u = 7.0, v = 7.0;
    _Line_Local_Coordinates(nullptr, 1.0, 1.0, &u, &v);
    EXPECT_EQ(u, 0.0);
    EXPECT_EQ(v, 0.0);
}

TEST(LineGeometry, NullGeometryGivesTheOrigin)
{
    double y = 5.0, z = 5.0;
    _Line_Point(0.0, 0.0, nullptr, &y, &z);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
    _Line_Tangent(0.0, 0.0, nullptr, &y, nullptr);
    EXPECT_EQ(y, 0.0);
    _Set_Line_Geometry(0, 0, 1, 1, 0, 0, 0, DWQB_ARC_TOL, nullptr);
}

// Moments of a polygon by the kernels, summed over its directed edges.
double Kernel_Sum(const std::vector<dwqbtest::Point>& p, bool yz, int k)
{
    double sum = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const dwqbtest::Point& a = p[i];
        const dwqbtest::Point& b = p[(i + 1) % p.size()];
        sum += yz ? _Edge_Moment_YZ(k, a.y, a.z, b.y, b.z) : _Edge_Moment_Z(k, a.y, a.z, b.y, b.z);
    }
    return sum;
}

TEST(MomentKernels, UnitSquareAreaIsSignedWithTheDirection)
{
    std::vector<dwqbtest::Point> ccw = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<dwqbtest::Point> cw(ccw.rbegin(), ccw.rend());
    EXPECT_NEAR(Kernel_Sum(ccw, false, 0), 1.0, 1e-15);
    EXPECT_NEAR(Kernel_Sum(cw, false, 0), -1.0, 1e-15);
}

// A rectangle b x h at (y0, z0): int z^k dA = b (z1^(k+1) - z0^(k+1))/(k+1) and
// int y z^k dA = (y1^2 - y0^2)/2 * (z1^(k+1) - z0^(k+1))/(k+1); a right
// triangle checks the mixed terms against the formulas of its own.
TEST(MomentKernels, RectangleAndTriangleMomentsMatchTheClosedForms)
{
    const double y0 = 1.5, z0 = -2.0, y1 = 4.0, z1 = 3.0;
    std::vector<dwqbtest::Point> rect = {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}};
    for (int k = 0; k <= 3; ++k) {
        double zk = (std::pow(z1, k + 1) - std::pow(z0, k + 1)) / (k + 1);
        EXPECT_NEAR(Kernel_Sum(rect, false, k), (y1 - y0) * zk, 1e-10) << "z^" << k;
        EXPECT_NEAR(Kernel_Sum(rect, true, k), (y1 * y1 - y0 * y0) / 2 * zk, 1e-10) << "y z^" << k;
    }
    // Triangle (0,0), (a,0), (0,c): int y z dA = a^2 c^2/24, int y z^2 = a^2 c^3/60,
    // int y z^3 = a^2 c^4/120, int z^3 = a c^4/20.
    const double a = 3.0, c = 2.0;
    std::vector<dwqbtest::Point> tri = {{0, 0}, {a, 0}, {0, c}};
    EXPECT_NEAR(Kernel_Sum(tri, true, 1), a * a * c * c / 24, 1e-12);
    EXPECT_NEAR(Kernel_Sum(tri, true, 2), a * a * c * c * c / 60, 1e-12);
    EXPECT_NEAR(Kernel_Sum(tri, true, 3), a * a * std::pow(c, 4) / 120, 1e-12);
    EXPECT_NEAR(Kernel_Sum(tri, false, 3), a * std::pow(c, 4) / 20, 1e-12);
    // Shifted away from the origin the sums still give the same moments about the origin.
    std::vector<dwqbtest::Point> moved;
    for (const dwqbtest::Point& p : tri) moved.push_back({p.y + 2.0, p.z + 1.0});
    EXPECT_NEAR(Kernel_Sum(moved, false, 0), a * c / 2, 1e-12);
    EXPECT_NEAR(Kernel_Sum(moved, true, 0), a * c / 2 * (2.0 + a / 3), 1e-12);
    EXPECT_NEAR(Kernel_Sum(moved, false, 1), a * c / 2 * (1.0 + c / 3), 1e-12);
}

TEST(MomentKernels, LowOrdersAreTheTriangleFormulas)
{
    const double y1 = 2.0, z1 = 1.0, y2 = -1.0, z2 = 3.0;
    double area = (y1 * z2 - y2 * z1) / 2;
    EXPECT_NEAR(_Edge_Moment_Z(0, y1, z1, y2, z2), area, 1e-15);
    EXPECT_NEAR(_Edge_Moment_Z(1, y1, z1, y2, z2), area * (z1 + z2) / 3, 1e-15);
    EXPECT_NEAR(_Edge_Moment_YZ(0, y1, z1, y2, z2), area * (y1 + y2) / 3, 1e-15);
    EXPECT_NEAR(_Edge_Moment_YZ(1, y1, z1, y2, z2),
                area / 12 * (2 * y1 * z1 + y1 * z2 + y2 * z1 + 2 * y2 * z2), 1e-15);
}

// The midline walk of a semicircle sums the circle's chord polygon: closed by
// the diameter its area tends to pi r^2 / 2, clockwise (the arc bulges to the
// left of a -> b, over the top).
int Add_Area(double y0, double z0, double y1, double z1, double, double, void* user)
{
    *(double*)user += _Edge_Moment_Z(0, y0, z0, y1, z1);
    return 1;
}

int Count_Pieces(double, double, double, double, double u0, double u1, void* user)
{
    std::vector<double>* us = (std::vector<double>*)user;
    if (us->empty()) us->push_back(u0);
    us->push_back(u1);
    return us->size() < 4 ? 1 : 0;
}

TEST(LineGeometry, WalkCutsTheMidlineInEqualStepsEndingAtB)
{
    DWQB_Line_Geometry g = Geometry(0.0, 0.0, 10.0, 0.0, 5.0);
    double area = 0.0;
    EXPECT_EQ(_Walk_Line_Geometry(&g, 200, Add_Area, &area), 1);
    area += _Edge_Moment_Z(0, 10.0, 0.0, 0.0, 0.0);
    EXPECT_NEAR(area, -PI * 25.0 / 2, 0.01);
    std::vector<double> us;
    EXPECT_EQ(_Walk_Line_Geometry(&g, -1, Count_Pieces, &us), 0);   // stopped after 3 pieces
    ASSERT_EQ(us.size(), 4u);
    EXPECT_DOUBLE_EQ(us[1] - us[0], 0.1);   // subdiv 20
    EXPECT_EQ(_Walk_Line_Geometry(nullptr, 1, Add_Area, &area), 0);
    EXPECT_EQ(_Walk_Line_Geometry(&g, 1, nullptr, nullptr), 0);
}

}  // namespace
