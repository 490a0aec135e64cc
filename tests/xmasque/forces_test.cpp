// Strain state for given forces: elastic sections against eps = N/EA and
// kappa = M/EI, the component scales and start state, and what counts as
// converged (only the callback's residual stop, info -1 of the solver).
#include "xmasque/xm_limit.h"   // the strain-state solve and its robust variant

#include "tests/xmasque/xm_limit_fixture.h"

#include <cmath>
#include <cstring>

#include "xmasque/xm_integrate.h"
#include "xmasque/xm_props.h"

namespace {

const double E = 210000.0;   // kN/m2 per mm/m
const XM_Solver_Options TIGHT = {1e-9, 100};

using ForcesTest = LimitTest;

// A rectangle off the origin: the strain at the centroid is N/EA, the curvatures
// about the centroid My/(E I_y) and -Mz/(E I_z) (Mz = -int sigma y dA).
TEST_F(ForcesTest, ElasticRectangleGivesNOverEAAndMOverEI)
{
    const double b = 0.3, h = 0.6, yc = 0.1, zc = -0.05;
    Rectangle(Elastic(E), b, h, yc, zc);
    const double A = b * h, Iy = b * h * h * h / 12.0, Iz = h * b * b * b / 12.0;
    const double T[][4] = {{1000.0, 0, 0, 0}, {0, 300.0, 0, 0}, {0, 0, -120.0, 0},
                           {-2500.0, -150.0, 80.0, 0}, {0, 0, 0, 0}};
    for (const auto& t : T) {
        const double My = t[1] - zc * t[0], Mz = t[2] + yc * t[0];   // about the centroid
        XM_State_Result r = {};
        ASSERT_EQ(XM_Solve_Strain_State(q, t, &TIGHT, 1.0, &r, 0), 1);
        EXPECT_EQ(r.status, XM_SOLVE_CONVERGED);
        XM_Strain_Cartesian c;
        XM_Strain_From_Polar(&r.state, &c);
        const double ky = -Mz / (E * Iz), kz = My / (E * Iy);
        EXPECT_NEAR(c.curvature_y, ky, 1e-9);
        EXPECT_NEAR(c.curvature_z, kz, 1e-9);
        EXPECT_NEAR(c.strain + c.curvature_y * yc + c.curvature_z * zc, t[0] / (E * A), 1e-9);
        EXPECT_GE(r.state.angle, 0.0);
        EXPECT_LT(r.state.angle, 2.0 * 3.14159265358979323846);
        EXPECT_EQ(r.state.warping, 0.0);
        EXPECT_GT(r.evaluations, 0);
    }
}

// An I-section of two materials: the solver finds the state whose resultants
// are the target (checked by integrating again), starting from its own guess.
TEST_F(ForcesTest, ResultantsOfTheSolutionAreTheTarget)
{
    ISection(Steel(E, 355.0, 25.0), 0.4, 0.2, 0.016, 0.009);
    Rectangle(Elastic(30000.0), 0.2, 0.1, 0.0, 0.25);
    const double T[4] = {-800.0, 250.0, 40.0, 0.0};
    XM_State_Result r = {};
    ASSERT_EQ(XM_Solve_Strain_State(q, T, &TIGHT, 1.0, &r, 0), 1);
    double R[4];
    ASSERT_EQ(XM_Calc_Resultants(q, &r.state, 1.0, R), 1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(R[i], T[i], 1e-5 * 800.0) << i;
    EXPECT_LT(r.residual, 1e-9);
}

// Warping as fourth unknown: the I-section's flanges with omega = +-h_m/2 y give
// I_w = t_f b^3 h_m^2 / 24, and a bimoment B alone the warping w = -B/(E I_w)
// (the strain -w omega, B = int sigma omega dA).
TEST_F(ForcesTest, ElasticBimomentOfAnISection)
{
    const double h = 0.3, b = 0.15, tf = 0.0107, tw = 0.0071, hm = h - tf;
    ISection(Elastic(E), h, b, tf, tw, true);
    ASSERT_EQ(XM_Section_Has_Active_Planes(q), 0);   // not yet scanned
    XM_Update_Querschnitt(q, 0);
    ASSERT_EQ(XM_Section_Has_Active_Planes(q), 1);
    const double Iw = tf * b * b * b * hm * hm / 24.0;
    const double T[4] = {-100.0, 20.0, 0.0, 3.0};
    XM_State_Result r = {};
    ASSERT_EQ(XM_Solve_Strain_State(q, T, &TIGHT, 1.0, &r, 0), 1);
    EXPECT_NEAR(r.state.warping, -T[3] / (E * Iw), 1e-9 * std::fabs(T[3] / (E * Iw)));
    double R[4];
    XM_Calc_Resultants(q, &r.state, 1.0, R);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(R[i], T[i], 1e-6) << i;
}

// Only the residual stop counts: a run cut short by its evaluation limit, or
// one that cannot reach forces beyond the capacity, reports failure with the
// solver's code + 1, whatever its last point.
TEST_F(ForcesTest, ConvergedOnlyWhenTheResidualTestStopsTheSolver)
{
    const double b = 0.2, h = 0.4;
    Rectangle(Steel(E, 235.0, 25.0), b, h);
    const double Npl = 235000.0 * b * h;
    const XM_Solver_Options one = {1e-6, 1};
    const double T[4] = {0.5 * Npl, 0.0, 0.0, 0.0};
    XM_State_Result r = {};
    EXPECT_EQ(XM_Solve_Strain_State(q, T, &one, 1.0, &r, 0), 0);
    EXPECT_EQ(r.status, XM_SOLVE_EVALUATION_LIMIT);
    const double beyond[4] = {1.5 * Npl, 0.0, 0.0, 0.0};
    EXPECT_EQ(XM_Solve_Strain_State(q, beyond, &TIGHT, 1.0, &r, 0), 0);
    EXPECT_GT(r.status, XM_SOLVE_REFUSED);
    EXPECT_GT(r.residual, 0.0);
    const XM_Solver_Options negative = {-1.0, 100};
    EXPECT_EQ(XM_Solve_Strain_State(q, T, &negative, 1.0, &r, 0), 0);
    EXPECT_EQ(r.status, XM_SOLVE_REFUSED);
    EXPECT_EQ(XM_Solve_Strain_State(q, T, nullptr, 1.0, &r, 0), 1);
    EXPECT_EQ(r.status, XM_SOLVE_CONVERGED);
}

// Flag bit 0 starts from the given state; a start on the solution needs one
// evaluation.
TEST_F(ForcesTest, StartFromTheGivenState)
{
    Rectangle(Elastic(E), 0.2, 0.4);
    const double T[4] = {100.0, 0.0, 0.0, 0.0};
    XM_State_Result r = {};
    r.state = {0.0, 100.0 / (E * 0.08), 0.0, 0.0};
    ASSERT_EQ(XM_Solve_Strain_State(q, T, &TIGHT, 1.0, &r, XM_SOLVE_FROM_STATE), 1);
    EXPECT_EQ(r.evaluations, 1);
    // Without an active plane the warping is no unknown: it comes back 0.
    r.state.warping = 5.0;
    ASSERT_EQ(XM_Solve_Strain_State(q, T, &TIGHT, 1.0, &r, XM_SOLVE_FROM_STATE), 1);
    EXPECT_EQ(r.state.warping, 0.0);
}

// Scales: a = 1/A, b = 1/sqrt(I1^2 + I2^2) make the scaled target of unit length.
TEST_F(ForcesTest, ComponentScalesGiveTheTargetUnitLength)
{
    const double b = 0.2, h = 0.4;
    Rectangle(Elastic(E), b, h);
    const double A = b * h, I1 = b * h * h * h / 12.0, I2 = h * b * b * b / 12.0;
    XM_Solver_Context* c = XM_Get_Solver_Context();
    c->section = q;
    const double T[4] = {300.0, 40.0, -20.0, 0.0};
    XM_Set_Component_Scales(T);
    const double bb = 1.0 / std::sqrt(I1 * I1 + I2 * I2);
    const double m = T[0] * T[0] / A + bb * (T[1] * T[1] + T[2] * T[2]);
    EXPECT_NEAR(c->scale[XM_N], std::sqrt(1.0 / A / m), 1e-12);
    EXPECT_NEAR(c->scale[XM_MY], std::sqrt(bb / m), 1e-9);
    EXPECT_EQ(c->scale[XM_MY], c->scale[XM_MZ]);
    const double zero[4] = {0, 0, 0, 0};
    XM_Set_Component_Scales(zero);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c->scale[i], 1.0);
    // No area, moments or warping value: a = b = e = 1, every scale 1/|T''|.
    Querschnitt* empty = XM_New_Querschnitt(2, 0);
    c->section = empty;
    const double T2[4] = {3.0, 4.0, 0.0, 12.0};
    XM_Set_Component_Scales(T2);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(c->scale[i], 1.0 / 13.0, 1e-15) << i;
    c->section = nullptr;
    XM_Free_Querschnitt(empty);
}

// Start: -1e-4 at the centroid and, for a moment about y, the curvature
// 0.01/sqrt(r) about z; a section without area and moments starts with 1.0.
TEST_F(ForcesTest, StartStateFromTheSectionValues)
{
    const double b = 0.2, h = 0.4, zc = 0.3;
    Rectangle(Elastic(E), b, h, 0.0, zc);
    XM_Solver_Context* c = XM_Get_Solver_Context();
    c->section = q;
    XM_Strain_State s;
    const double T[4] = {0.0, 50.0, 0.0, 0.0};
    XM_Strain_State_Start(T, &s);
    const double I1 = b * h * h * h / 12.0, I2 = h * b * b * b / 12.0;
    const double r = std::sqrt(I1 * I1 + I2 * I2) / (b * h);
    EXPECT_NEAR(s.curvature, 0.01 / std::sqrt(r), 1e-12);
    EXPECT_NEAR(s.angle, 3.14159265358979323846 / 2.0, 1e-12);
    EXPECT_NEAR(s.strain + s.curvature * zc, -1e-4, 1e-15);
    const double about_z[4] = {0.0, 0.0, 50.0, 0.0};   // compression on the +y side
    XM_Strain_State_Start(about_z, &s);
    EXPECT_NEAR(s.angle, 3.14159265358979323846, 1e-12);
    c->section = nullptr;

    Querschnitt* empty = XM_New_Querschnitt(2, 0);
    c->section = empty;
    XM_Strain_State_Start(T, &s);
    EXPECT_EQ(s.curvature, 1.0);
    c->section = nullptr;
    XM_Free_Querschnitt(empty);
}

// The solve forms the section's values once (level 3) for its reference
// point, its scales and its start. A level's values are the passes of every
// level below it, in the same order: the same to the bit. The solve's
// scales and start are those of XM_Set_Component_Scales and
// XM_Strain_State_Start, each with its own pass, to the bit. An I with
// warping and a plate beside it (centroid off the origin, principal axes
// turned), the section placed off the origin and turned.
TEST_F(ForcesTest, SolveTakesTheScalesAndStartOfItsOwnSectionValuesToTheBit)
{
    const double h = 0.3, b = 0.15, tf = 0.0107, tw = 0.0071, hm = h - tf;
    Spannungsdehnungslinie* steel = Steel(E, 355.0, 25.0);
    ISection(steel, h, b, tf, tw, true);
    Rectangle(steel, 0.08, 0.01, 0.12, 0.2);
    XM_Set_Placement(q, 0.01, -0.02, 0.3, 0);
    XM_Update_Querschnitt(q, 0);
    XM_Section_Values_Record v[3];
    for (int level = 1; level <= 3; ++level) XM_Section_Values(q, XM_TAKE_ALL, level, &v[level - 1]);
    for (int level = 0; level < 2; ++level) {
        EXPECT_EQ(std::memcmp(&v[level].area, &v[2].area, 3 * sizeof(double)), 0) << level;
    }
    EXPECT_EQ(std::memcmp(&v[1].I_y, &v[2].I_y, 6 * sizeof(double)), 0);
    EXPECT_NE(v[2].alpha, 0.0);
    // The flanges' planes omega = -+h_m/2 y: I_w = t_f b^3 h_m^2 / 24.
    EXPECT_NEAR(v[2].I_w, tf * b * b * b * hm * hm / 24.0, 1e-12);

    const double T[4] = {-400.0, 60.0, -15.0, 0.5};
    XM_State_Result own = {};
    ASSERT_EQ(XM_Solve_Strain_State(q, T, &TIGHT, 1.0, &own, 0), 1);
    XM_Solver_Context* c = XM_Get_Solver_Context();
    double scales[4];
    std::memcpy(scales, c->scale, sizeof scales);
    c->section = q;
    XM_Set_Component_Scales(T);
    EXPECT_EQ(std::memcmp(scales, c->scale, sizeof scales), 0);
    XM_State_Result given = {};
    XM_Strain_State_Start(T, &given.state);
    c->section = nullptr;
    ASSERT_EQ(XM_Solve_Strain_State(q, T, &TIGHT, 1.0, &given, XM_SOLVE_FROM_STATE), 1);
    EXPECT_EQ(std::memcmp(&own.state, &given.state, sizeof own.state), 0);
    EXPECT_EQ(own.evaluations, given.evaluations);
}

// The retrying variant: a solvable target is solved as by the plain solve; an
// unreachable one (beyond the hardening steel's asymptote) fails also after the
// retries, which the flag "no retry" skips; the pre-strain scale is back at 1.
TEST_F(ForcesTest, RobustSolveRetriesOnlyWhenAllowed)
{
    const double b = 0.2, h = 0.4, Mpl = 235000.0 * b * h * h / 4.0;
    Rectangle(Steel(E, 235.0, 25.0, 2000.0), b, h);
    const double T[4] = {0.0, 0.99 * Mpl, 0.0, 0.0};
    XM_State_Result r = {};
    ASSERT_EQ(XM_Solve_Strain_State_Robust(q, T, 1.0, &TIGHT, &r, 0), 1);
    double R[4];
    XM_Calc_Resultants(q, &r.state, 1.0, R);
    EXPECT_NEAR(R[XM_MY], T[1], 1e-6 * T[1]);
    const double beyond[4] = {0.0, 1.003 * Mpl, 0.0, 0.0};
    XM_State_Result plain = {};
    EXPECT_EQ(XM_Solve_Strain_State(q, beyond, &TIGHT, 1.0, &plain, 0), 0);
    EXPECT_EQ(XM_Solve_Strain_State_Robust(q, beyond, 1.0, &TIGHT, &r, XM_SOLVE_NO_RETRY), 0);
    EXPECT_EQ(r.evaluations, plain.evaluations);
    EXPECT_EQ(XM_Solve_Strain_State_Robust(q, beyond, 1.0, &TIGHT, &r, 0), 0);
    EXPECT_GT(r.evaluations, plain.evaluations);
    EXPECT_NE(r.status, XM_SOLVE_CONVERGED);
    EXPECT_EQ(XM_Get_Pre_Strain_Scale(), 1.0);
    EXPECT_EQ(XM_Solve_Strain_State_Robust(nullptr, T, 1.0, &TIGHT, &r, 0), 0);
    EXPECT_EQ(r.status, XM_SOLVE_REFUSED);
    EXPECT_EQ(XM_Solve_Strain_State_Robust(q, T, 1.0, &TIGHT, nullptr, 0), 0);
}

}  // namespace
