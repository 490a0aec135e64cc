// Tests of the line-model stresses: the comparison stress at the stress
// points against hand values, the extremes and their ties, the element end
// stresses, and the force transformations with their inverses.
#include "profile/linestress.h"

#include "dwqb/dwqb_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A line model of n points with the given coefficient columns.
struct Point_Coefficients {
    // N, M1, M2 and B multiply into sigma, V1, V2, Tt and Tw into tau. The order differs from that
    // of the forces: B stands fourth here but last among the arguments of Line_Model_Stresses.
    double N, M1, M2, B, V1, V2, Tt, Tw;
};

void Set_Points(const std::vector<Point_Coefficients>& points, int type)
{
    // Line_Model is shared by the tests, so the reset removes what an earlier one left. It has to
    // come first, since it also clears the point count set below.
    Line_Model_Reset();
    Line_Model.type = type;
    Line_Model.point_count = (int)points.size();
    for (size_t i = 0; i < points.size(); ++i) {
        const Point_Coefficients& p = points[i];
        Line_Model.coef_N[i] = p.N;
        Line_Model.coef_M1[i] = p.M1;
        Line_Model.coef_M2[i] = p.M2;
        Line_Model.coef_B[i] = p.B;
        Line_Model.coef_V1[i] = p.V1;
        Line_Model.coef_V2[i] = p.V2;
        Line_Model.coef_Tt[i] = p.Tt;
        Line_Model.coef_Tw[i] = p.Tw;
    }
}

// Same order as the arguments of Line_Model_Stresses and Transform_Section_Forces, so that a
// braced list reads like a call.
struct Forces {
    double N, Vy, Vz, Tt, My, Mz, Tw, B;
};

TEST(LineModelStresses, ComparisonStressAtEveryPointFollowsHandValues)
{
    // Point 0: sigma = 10*0.1 + 200*0.01 = 3, tau = 0; point 1: sigma = 1 - 2 = -1,
    // tau = 5*0.2 + 30*0.05 = 2.5; point 2: sigma = 0, tau = -(5*0.4) = -2.
    Set_Points({{0.1, 0.01, 0, 0, 0, 0, 0, 0},
                {0.1, -0.01, 0, 0, 0, 0.2, 0.05, 0},
                {0, 0, 0, 0, 0, -0.4, 0, 0}},
               FORCES_UNCHANGED);
    ASSERT_EQ(Line_Model_Stresses(10, 0, 5, 30, 200, 0, 0, 0), 0);
    const Line_Model_Stress_Result& r = Line_Model_Stress;
    const double sigma[3] = {3, -1, 0}, tau[3] = {0, 2.5, -2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(r.sigma[i], sigma[i], 1e-12) << i;
        EXPECT_NEAR(r.tau[i], tau[i], 1e-12) << i;
        EXPECT_NEAR(r.sigma_v[i], sqrt(sigma[i] * sigma[i] + 3 * tau[i] * tau[i]), 1e-12) << i;
    }
    EXPECT_DOUBLE_EQ(r.sigma_max, 3);
    EXPECT_EQ(r.i_sigma_max, 0);
    EXPECT_DOUBLE_EQ(r.sigma_min, -1);
    EXPECT_EQ(r.i_sigma_min, 1);
    EXPECT_DOUBLE_EQ(r.max_abs_tau, 2.5);
    EXPECT_EQ(r.i_max_abs_tau, 1);
    // Point 1 governs with sqrt(1 + 18.75) = 4.44, although sigma is largest at point 0 (3.0);
    // point 2 reaches 2 sqrt(3) = 3.46.
    EXPECT_NEAR(r.sigma_v_max, sqrt(1 + 3 * 6.25), 1e-12);
    EXPECT_EQ(r.i_sigma_v_max, 1);
}

TEST(LineModelStresses, BimomentAndWarpingTorsionEnterTheirColumns)
{
    Set_Points({{0, 0, 0, 0.5, 0, 0, 0, 0.25}}, FORCES_UNCHANGED);
    // Tw = 8 and B = 4 give tau = 8 * 0.25 = 2 and sigma = 4 * 0.5 = 2.
    Line_Model_Stresses(0, 0, 0, 0, 0, 0, 8, 4);
    EXPECT_DOUBLE_EQ(Line_Model_Stress.sigma[0], 2);
    EXPECT_DOUBLE_EQ(Line_Model_Stress.tau[0], 2);
    // The variant with seven forces has no warping torsion: a last argument taken as Tw would give
    // tau = 4 * 0.25 = 1, and a result kept from the call before would give 2.
    Line_Model_Stresses_7(0, 0, 0, 0, 0, 0, 4);
    EXPECT_DOUBLE_EQ(Line_Model_Stress.tau[0], 0);
}

TEST(LineModelStresses, OnePointIsBothExtremes)
{
    Set_Points({{1, 0, 0, 0, 1, 0, 0, 0}}, FORCES_UNCHANGED);
    // sigma is -4 and tau 2 at the only point. An extreme search started from 0 instead of the
    // first point would report sigma_max = 0 and tau_min = 0.
    Line_Model_Stresses(-4, 2, 0, 0, 0, 0, 0, 0);
    const Line_Model_Stress_Result& r = Line_Model_Stress;
    EXPECT_EQ(r.sigma_min, r.sigma_max);
    EXPECT_EQ(r.tau_min, r.tau_max);
    EXPECT_EQ(r.max_abs_sigma, 4);
    for (int index : {r.i_sigma_min, r.i_sigma_max, r.i_tau_min, r.i_tau_max, r.i_sigma_v_min,
                      r.i_sigma_v_max, r.i_max_abs_sigma, r.i_max_abs_tau, r.i_max_abs_sigma_v})
        EXPECT_EQ(index, 0);
}

TEST(LineModelStresses, TiesKeepTheEarlierPoint)
{
    // The other points carry 0.1, between the two extremes, so that only the ties at 2 and 7 and
    // at 4 and 5 decide the indices.
    std::vector<Point_Coefficients> points(9, Point_Coefficients{0.1, 0, 0, 0, 0, 0, 0, 0});
    points[2].N = points[7].N = 1;   // the largest value twice
    points[4].N = points[5].N = -1;  // the smallest twice
    Set_Points(points, FORCES_UNCHANGED);
    Line_Model_Stresses(1, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Line_Model_Stress.i_sigma_max, 2);
    EXPECT_EQ(Line_Model_Stress.i_sigma_min, 4);
    // |min| = |max|: the larger magnitude is taken from the maximum.
    EXPECT_EQ(Line_Model_Stress.i_max_abs_sigma, 2);
}

TEST(LineModelStresses, NoPointsGiveZeros)
{
    Set_Points({{1, 1, 1, 1, 1, 1, 1, 1}}, FORCES_UNCHANGED);
    // Leaves sigma = tau = 4 * 5 = 20 in the shared result, so that the zeros after the reset
    // prove that a call without points clears it.
    Line_Model_Stresses(5, 5, 5, 5, 5, 5, 5, 5);
    Line_Model_Reset();
    Line_Model_Stresses(5, 5, 5, 5, 5, 5, 5, 5);
    EXPECT_EQ(Line_Model_Stress.sigma_max, 0);
    EXPECT_EQ(Line_Model_Stress.max_abs_sigma_v, 0);
    EXPECT_EQ(Line_Model_Stress.sigma[0], 0);
}

TEST(LineModelStresses, PrincipalModelTurnsTheForcesByItsStoredAngle)
{
    // A model in principal axes at 30 degrees: My about y becomes
    // M1 = My cos, M2 = -My sin.
    Set_Points({{0, 1, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 0}}, FORCES_PRINCIPAL);
    const double alpha = M_PI / 6;
    // The stresses take the stored cosine and sine, so a test that sets the angle sets all three
    // together.
    Line_Model.alpha = alpha;
    Line_Model.cos_alpha = cos(alpha);
    Line_Model.sin_alpha = sin(alpha);
    Line_Model_Stresses(0, 0, 0, 0, 100, 0, 0, 0);
    // Point 0 reads M1 alone and point 1 M2 alone: 86.6 and -50 for My = 100.
    EXPECT_NEAR(Line_Model_Stress.sigma[0], 100 * cos(alpha), 1e-9);
    EXPECT_NEAR(Line_Model_Stress.sigma[1], -100 * sin(alpha), 1e-9);
}

TEST(LineModelStresses, UniaxialTypeNeedsAnAngle)
{
    // Unit coefficients show the turned forces directly: sigma[0] is M1, sigma[1] is M2, tau[1] is
    // V1 and tau[2] is V2.
    Set_Points({{0, 1, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 1, 0, 0}},
               FORCES_UNIAXIAL);
    DWQB_Section_Values = DWQB_Section_Values_Record{};
    DWQB_Section_Values.I_y = 200;
    // J = -I_yz / I_y = 50 / 200, the share of My and Vz that acts about the other axis.
    DWQB_Section_Values.I_yz = -50;   // J = 0.25
    Line_Model.alpha = 0.0005;
    Line_Model.cos_alpha = cos(0.0005);
    Line_Model.sin_alpha = sin(0.0005);
    Line_Model_Stresses(0, 7, 3, 0, 10, 20, 0, 0);
    EXPECT_DOUBLE_EQ(Line_Model_Stress.sigma[0], 10);   // unchanged below 0.001
    EXPECT_DOUBLE_EQ(Line_Model_Stress.sigma[1], 20);
    EXPECT_DOUBLE_EQ(Line_Model_Stress.tau[1], 7);

    const double a = 0.2, c = cos(a), s = sin(a), J = 0.25;
    Line_Model.alpha = a;
    Line_Model.cos_alpha = c;
    Line_Model.sin_alpha = s;
    // Above the threshold the given Mz = 20 and Vy = 7 drop out. In their place stand J My = 2.5
    // and -J Vz = -0.75, which are then turned by the angle together with My = 10 and Vz = 3.
    Line_Model_Stresses(0, 7, 3, 0, 10, 20, 0, 0);
    EXPECT_NEAR(Line_Model_Stress.sigma[0], 10 * c + J * 10 * s, 1e-12);
    EXPECT_NEAR(Line_Model_Stress.sigma[1], J * 10 * c - 10 * s, 1e-12);
    EXPECT_NEAR(Line_Model_Stress.tau[1], -J * 3 * c + 3 * s, 1e-12);
    EXPECT_NEAR(Line_Model_Stress.tau[2], 3 * c + J * 3 * s, 1e-12);
    // The section values are global as well, so they are cleared again for the tests that follow.
    DWQB_Section_Values = DWQB_Section_Values_Record{};
}

// ---- elements ---------------------------------------------------------------------

TEST(LineModelElement, EndStressesInNewtonPerSquareMillimetre)
{
    Set_Points({}, FORCES_UNCHANGED);
    // Two lines of 33 points each, set by hand after Set_Points, which has just set the point
    // count to 0. The first line's points get the coefficient 1, the second's 2.
    Line_Model.point_count = 66;
    Line_Model.line_count = 2;
    for (int i = 0; i < 66; ++i) Line_Model.coef_N[i] = i < 33 ? 1 : 2;
    Line_Model.plate_type[0] = PLATE_INTERNAL;
    Line_Model.ct_ratio[0] = 0;   // a tube segment has none: reported as 1
    Line_Model.plate_start_point[0] = 0;
    // Point 63 = 33 + 30 lies on the second line, so the plate runs from 1.5 to 3 kN/cm², reported
    // as 15 and 30 N/mm².
    Line_Model.plate_end_point[0] = 63;
    Line_Model.plate_type[1] = PLATE_NONE;
    Line_Model_Stresses(1.5, 0, 0, 0, 0, 0, 0, 0);   // 1.5 and 3 kN/cm²

    double ct = -1, a = -1, b = -1;
    EXPECT_EQ(Line_Model_Element(0, &ct, &a, &b), PLATE_INTERNAL);
    EXPECT_EQ(ct, 1);
    EXPECT_DOUBLE_EQ(a, 15);
    EXPECT_DOUBLE_EQ(b, 30);

    // End parameters shift the stresses to the plate part's ends.
    Line_Model.plate_end_params[0][0] = 0.25;
    // Each parameter is the fraction by which its end moves towards the other one: the start goes
    // from 15 to 18.75, the end from 30 back to 22.5 N/mm².
    Line_Model.plate_end_params[0][1] = 0.5;
    // The c/t output may be null when only the stresses are wanted.
    EXPECT_EQ(Line_Model_Element(0, nullptr, &a, &b), PLATE_INTERNAL);
    EXPECT_DOUBLE_EQ(a, 15 * 0.75 + 30 * 0.25);
    EXPECT_DOUBLE_EQ(b, 30 * 0.5 + 15 * 0.5);

    // Row 1 exists but carries PLATE_NONE, 2 is the first past line_count, and -1 and 100 lie far
    // outside. All of them must overwrite the outputs with 0, not leave the values of the call
    // before.
    for (int row : {1, 2, -1, 100}) {
        EXPECT_EQ(Line_Model_Element(row, &ct, &a, &b), PLATE_NONE) << row;
        EXPECT_EQ(ct, 0);
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 0);
    }
}

// ---- transformations ----------------------------------------------------------------

Forces Transformed(Forces f, double angle, int type)
{
    // The transformation works in place on the by-value copy, so the caller's forces stay
    // available for comparison.
    Transform_Section_Forces(&f.N, &f.Vy, &f.Vz, &f.Tt, &f.My, &f.Mz, &f.Tw, &f.B, angle, type);
    return f;
}

void Expect_Forces(const Forces& a, const Forces& b, double tolerance)
{
    EXPECT_NEAR(a.N, b.N, tolerance);
    EXPECT_NEAR(a.Vy, b.Vy, tolerance);
    EXPECT_NEAR(a.Vz, b.Vz, tolerance);
    EXPECT_NEAR(a.Tt, b.Tt, tolerance);
    EXPECT_NEAR(a.My, b.My, tolerance);
    EXPECT_NEAR(a.Mz, b.Mz, tolerance);
    EXPECT_NEAR(a.Tw, b.Tw, tolerance);
    EXPECT_NEAR(a.B, b.B, tolerance);
}

TEST(TransformSectionForces, TypesByTheirTable)
{
    // Chosen for whole resultants: Vy = 3 and Vz = -4 give 5, My = 30 and Mz = 40 give 50. The
    // negative Tt shows which types take its magnitude.
    const Forces f = {11, 3, -4, -2, 30, 40, 5, 6};
    const double a = 0.4, c = cos(a), s = sin(a);
    struct Case {
        int type;
        Forces expected;
    };
    // Types 5, 6 and 7 put the shear resultant into Vz and take |Tt|; they differ in the moments,
    // which 5 keeps, 6 turns and 7 merges into My. Types 0 and 8 stand for numbers outside the
    // table and clear every force.
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {8, {0, 0, 0, 0, 0, 0, 0, 0}},
        {1, f},
        {3, f},
        {4, f},
        {2, {11, 3 * c - 4 * s, -4 * c - 3 * s, -2, 30 * c + 40 * s, 40 * c - 30 * s, 5, 6}},
        {5, {11, 0, 5, 2, 30, 40, 5, 6}},
        {6, {11, 0, 5, 2, 30 * c + 40 * s, 40 * c - 30 * s, 5, 6}},
        {7, {11, 0, 5, 2, 50, 0, 5, 6}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        Expect_Forces(Transformed(f, a, k.type), k.expected, 1e-12);
    }
}

TEST(TransformSectionForces, TurningByTheAngleAndBackIsTheIdentity)
{
    const Forces f = {11, 3, -4, -2, 30, 40, 5, 6};
    // Only type 2 is tested this way, as a pure rotation: the types that form resultants lose the
    // signs and cannot be turned back.
    for (double a : {0.0, 0.3, -1.2, 2.5}) Expect_Forces(Transformed(Transformed(f, a, 2), -a, 2), f, 1e-12);
}

TEST(SectionAxes, EccentricNormalForceGivesItsMoments)
{
    // N = 10 at (y1, z1) = (2, -3) about the centroid (0, 0): My = -N (z_s - z1) = -30,
    // Mz = N (y_s - y1) = -20; at the shear centre (0, 1) and omega 4 the bimoment
    // N omega = 40.
    Forces f = {10, 0, 0, 0, 0, 0, 0, 0};
    // After the two leading zeros come the point of N (2, -3), omega 4, the angle 0, the centroid
    // (0, 0) and the shear centre (0, 1). Without shear forces the offset of the shear centre adds
    // no torsion.
    Forces_to_Section_Axes(0, 0, 2, -3, 4, 0, 0, 0, 0, 1, &f.N, &f.Vy, &f.Vz, &f.Tt, &f.My, &f.Mz,
                           &f.Tw, &f.B);
    Expect_Forces(f, {10, 0, 0, 0, -30, -20, 0, 40}, 1e-12);
}

TEST(SectionAxes, ToAndFromTheSectionAxesAreInverse)
{
    const Forces f = {12, -3, 7, 4, 55, -21, 9, -13};
    for (double angle : {0.0, 0.35, -0.8}) {
        Forces g = f;
        Forces_to_Section_Axes(0, 0, 1.5, -2.5, 3.25, angle, -0.4, 0.6, 0.9, -1.1, &g.N, &g.Vy,
                               &g.Vz, &g.Tt, &g.My, &g.Mz, &g.Tw, &g.B);
        // The way back needs the same ten geometry arguments, including the sign of the angle; the
        // function itself reverses the steps.
        Forces_from_Section_Axes(0, 0, 1.5, -2.5, 3.25, angle, -0.4, 0.6, 0.9, -1.1, &g.N, &g.Vy,
                                 &g.Vz, &g.Tt, &g.My, &g.Mz, &g.Tw, &g.B);
        SCOPED_TRACE(angle);
        Expect_Forces(g, f, 1e-9);
    }
}

}  // namespace
