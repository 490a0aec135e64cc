// Section values of the outline mode against closed-form thin-walled theory:
// the rectangle's moments and moduli, Bredt's torsion constant of a tube, the
// warping constant of a doubly symmetric I, the shear centre and warping
// constant of a channel, the principal axes of an angle, separate parts.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqb/dwqb_calc.h"
#include "dwqb/dwqb_summary.h"
#include "dwqb/dwqb_warping.h"
#include "dwqb_sections.h"

namespace {

using namespace dwqbtest;

const DWQB_Section_Values_Record& V = DWQB_Section_Values;

TEST(Calculate, RectangleHasItsMomentsAndModuli)
{
    struct Case {
        double b, h;
    } cases[] = {{10, 2}, {3, 12}, {0.5, 0.5}};
    for (const Case& c : cases) {
        ASSERT_EQ(Calculate(Rectangle(c.b, c.h)), 0);
        double tol = 1e-10 * c.b * c.h * (c.b * c.b + c.h * c.h);
        EXPECT_NEAR(V.A, c.b * c.h, 1e-12 * c.b * c.h);
        EXPECT_NEAR(V.I_y, c.b * c.h * c.h * c.h / 12.0, tol) << c.b << " x " << c.h;
        EXPECT_NEAR(V.I_z, c.h * c.b * c.b * c.b / 12.0, tol);
        EXPECT_NEAR(V.I_yz, 0.0, tol);
        EXPECT_EQ(V.alpha, 0.0);
        EXPECT_EQ(V.I_1, V.I_y);
        EXPECT_NEAR(V.y_s, c.b / 2, 1e-12 * c.b);
        EXPECT_NEAR(V.z_s, 0.0, 1e-12 * c.h);
        EXPECT_NEAR(V.W_1_max, c.b * c.h * c.h / 6.0, 1e-10 * c.b * c.h * c.h);
        EXPECT_NEAR(V.W_1_min, -c.b * c.h * c.h / 6.0, 1e-10 * c.b * c.h * c.h);
        EXPECT_NEAR(V.y_min, 0.0, 1e-12);
        EXPECT_NEAR(V.z_max, c.h / 2, 1e-12);
        EXPECT_NEAR(V.I_y0, V.I_y, tol);
        EXPECT_NEAR(V.I_z0, V.I_z + V.A * V.y_s * V.y_s, tol);
    }
    // The plastic modulus of the midline model about its equal-area axis; a
    // plate lying along the axis (within half its thickness) contributes nothing.
    ASSERT_EQ(Calculate(Rectangle(10, 2)), 0);
    EXPECT_NEAR(V.y_pl, 5.0, 1e-3);
    EXPECT_NEAR(V.W_pl_z, 2.0 * 10 * 10 / 4.0, 1e-9);
    EXPECT_EQ(V.W_pl_y, 0.0);
}

TEST(Calculate, ThinSquareTubeFollowsBredt)
{
    const double a = 20.0, t = 0.4;
    ASSERT_EQ(Calculate(Square_Tube(a, t)), 0);
    DWQB_Section_Summary s;
    ASSERT_EQ(DWQB_Get_Section_Summary(&s), 1);
    EXPECT_EQ(s.cell_count, 1);
    EXPECT_EQ(DWQB_Model.cell_count, 1);
    // 4 A_m^2 / (sum s/t) = a^3 t; the open walls add (1/3) sum t^3 s.
    EXPECT_NEAR(s.I_T_cells, a * a * a * t, 1e-9 * a * a * a * t);
    EXPECT_NEAR(V.I_T, a * a * a * t + 4.0 * a * t * t * t / 3.0, 1e-9 * a * a * a * t);
    // A square tube does not warp; its shear centre is its centre.
    EXPECT_NEAR(V.y_M, a / 2, 1e-9 * a);
    EXPECT_NEAR(V.z_M, a / 2, 1e-9 * a);
    EXPECT_NEAR(V.I_w, 0.0, 1e-6 * a * a * a * a * a * t);
    // The cell flow psi = 2 A_m / (closed int ds/t) per unit G theta'.
    const DWQB_Line_Result* r = DWQB_Find_Line(1)->result;
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(std::fabs(r->psi), 2.0 * a * a / (4.0 * a / t), 1e-9 * a * t);
    EXPECT_NEAR(std::fabs(r->psi_n), std::fabs(r->psi) / s.I_T_cells, 1e-12);
}

TEST(Calculate, DoublySymmetricIWarpsWithItsFlanges)
{
    const double b = 20.0, h = 30.0, t_f = 1.2, t_w = 0.8;
    ASSERT_EQ(Calculate(I_Section(b, h, t_f, t_w)), 0);
    double I_z_flange = t_f * b * b * b / 12.0;
    EXPECT_NEAR(V.I_w, I_z_flange * h * h / 2.0, 1e-9 * I_z_flange * h * h);
    EXPECT_NEAR(V.y_M, V.y_s, 1e-9 * b);
    EXPECT_NEAR(V.z_M, V.z_s, 1e-9 * h);
    EXPECT_NEAR(V.y_M, 0.0, 1e-9 * b);
    EXPECT_NEAR(V.z_M, h / 2, 1e-9 * h);
    EXPECT_EQ(V.alpha, 0.0);
    // The omega range: +-b h/4 at the flange tips.
    EXPECT_NEAR(V.omega_max, b * h / 4.0, 1e-9 * b * h);
    EXPECT_NEAR(V.omega_min, -b * h / 4.0, 1e-9 * b * h);
    // The equal-area axes lie on the axes of symmetry.
    EXPECT_NEAR(V.y_pl, 0.0, 1e-9);
    EXPECT_NEAR(V.z_pl, h / 2, 1e-9);
}

TEST(Calculate, ChannelShearCentreLiesBehindTheWeb)
{
    struct Case {
        double b, h, t_f, t_w;
    } cases[] = {{8, 20, 0.5, 0.5}, {10, 30, 1.0, 0.6}, {5, 10, 0.2, 0.3}};
    for (const Case& c : cases) {
        ASSERT_EQ(Calculate(Channel(c.b, c.h, c.t_f, c.t_w)), 0);
        double e = Channel_Shear_Centre(c.b, c.h, c.t_f, c.t_w);
        EXPECT_NEAR(V.y_M, -e, 1e-9 * e) << c.b << " x " << c.h;
        EXPECT_NEAR(V.z_M, c.h / 2, 1e-9 * c.h);
        if (c.t_f == c.t_w) {
            double I_w = Channel_Warping(c.b, c.h, c.t_f);
            EXPECT_NEAR(V.I_w, I_w, 1e-9 * I_w);
        }
    }
}

TEST(Calculate, AngleTurnsItsPrincipalAxesByFortyFiveDegrees)
{
    const double a = 10.0, t = 1.0;
    ASSERT_EQ(Calculate(Angle(a, t)), 0);
    EXPECT_NEAR(std::fabs(V.alpha), PI / 4, 1e-12);
    double c = std::cos(V.alpha), s = std::sin(V.alpha);
    // I_1 is the moment about the axis eta at alpha: int zeta^2 dA.
    EXPECT_NEAR(V.I_1, V.I_y * c * c + V.I_z * s * s - V.I_yz * 2 * s * c, 1e-9 * V.I_y);
    EXPECT_NEAR(V.I_1 + V.I_2, V.I_y + V.I_z, 1e-9 * V.I_y);
    EXPECT_NEAR(V.I_y, V.I_z, 1e-9 * V.I_y);
    // Both legs pass through the shear centre at their junction.
    EXPECT_NEAR(V.y_M, 0.0, 1e-9);
    EXPECT_NEAR(V.z_M, 0.0, 1e-9);
    EXPECT_EQ(V.I_w, 0.0);
}

TEST(ShearCentre, DegenerateInertiaGivesTheCentroid)
{
    // Midline integrals with I_y I_z - I_yz^2 < 0 (no real section) and with
    // no second moments at all: the shear centre is the centroid, not a
    // point scaled by the product.
    struct Case {
        double yy, zz, yz;
    } cases[] = {{1, 1, 2}, {0, 0, 0}, {4, 1, 0}};
    for (const Case& c : cases) {
        DWQB_Part rec = {};
        rec.midline_int[0] = 2.0;
        rec.midline_int[1] = 6.0;   // y_s = 3
        rec.midline_int[2] = -2.0;  // z_s = -1
        rec.midline_int[3] = c.yy + 2.0 * 9.0;
        rec.midline_int[5] = c.zz + 2.0 * 1.0;
        rec.midline_int[4] = c.yz + 2.0 * 3.0 * -1.0;
        rec.warping_int[1] = 5.0;
        rec.warping_int[2] = 7.0;
        rec.I_T_open = 1.0;
        DWQB_Warping_Values w;
        _Calc_Shear_Centre(&rec, &w);
        if (c.yy * c.zz - c.yz * c.yz > 0.0) {
            EXPECT_NE(w.y_M, 3.0);
            continue;
        }
        EXPECT_EQ(w.y_M, 3.0) << c.yy << " " << c.zz << " " << c.yz;
        EXPECT_EQ(w.z_M, -1.0);
    }
    _Calc_Shear_Centre(nullptr, nullptr);
}

TEST(ShearCentre, StraightPlatesTurnAboutTheirCentroids)
{
    // One plate: a principal moment of the midline is 0, the centre is the centroid.
    ASSERT_EQ(Calculate(Rectangle(10, 0.2)), 0);
    EXPECT_NEAR(DWQB_Section_Values.y_M, 5.0, 1e-12);
    EXPECT_NEAR(DWQB_Section_Values.z_M, 0.0, 1e-12);
    EXPECT_EQ(DWQB_Section_Values.I_w, 0.0);
    // Two separate plates: a horizontal shear force is shared by their
    // second moments I_z, so the shear centre lies at the I_z-weighted height.
    Section two = {{{1, 0, 0}, {2, 10, 0}, {3, -5, 6}, {4, 15, 6}},
                   {{1, 1, 2, 1.0, 0}, {2, 3, 4, 0.5, 0}}};
    ASSERT_EQ(Calculate(two), 0);
    double I_z1 = 1.0 * 1000 / 12, I_z2 = 0.5 * 8000 / 12;
    EXPECT_NEAR(DWQB_Section_Values.y_M, 5.0, 1e-9);
    EXPECT_NEAR(DWQB_Section_Values.z_M, 6 * I_z2 / (I_z1 + I_z2), 1e-9);
}

}  // namespace
