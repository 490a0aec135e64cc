// Reinforced-concrete front end: the built section, the strain domains of
// EN 1992-1-1 Fig. 6.1 on it, the parabola-rectangle stress block (resultant
// 17/21 b x f_c at 99/238 x from the edge), the five analyses and the limit of
// 256 evaluation points.
#include "xmasque/xm_concrete.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "xmasque/xm_integrate.h"

namespace {

const double FC = 17500.0;    // B25, kN/m2
const double FS = 500000.0;   // BSt 500 SA
const double AS = 0.0016;     // each of the two bars

// Concrete 0.3 x 0.5 (y from -0.15 to 0.15, z from -0.25 to 0.25) with two
// bars at z = -0.2: effective depth 0.45 from the top edge.
class RCBeam : public ::testing::Test {
protected:
    void SetUp() override
    {
        const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
        const double by[2] = {-0.1, 0.1}, bz[2] = {-0.2, -0.2}, ba[2] = {AS, AS};
        q = XM_New_RC_Querschnitt(7, 4, y, z, 2, by, bz, ba, XM_Find_Builtin_Line("B25"),
                                  XM_Find_Builtin_Line("BSt 500 SA"));
        ASSERT_NE(q, nullptr);
        ASSERT_EQ(XM_Set_RC_Section(q, 1, 1), 1);
    }
    void TearDown() override
    {
        XM_Clear_RC_Section();
        XM_Free_Querschnitt(q);
    }
    XM_RC_Result Run(int type, XM_RC_Input in)
    {
        XM_RC_Result out;
        EXPECT_EQ(XM_RC_Analysis(type, &in, &out), 1);
        return out;
    }
    // The bars as flagged steel groups, scaled by the design's strength factor.
    void FlagBars()
    {
        const XM_Group_Factor flagged = {1, 0, 1.0};
        for (int i = 1; i < XM_Count_Groups(q); ++i) {
            XM_Group_Factor old;
            XM_Set_Group_Factor(&old, XM_Get_Group(q, i), &flagged);
        }
    }
    Querschnitt* q = nullptr;
};

TEST_F(RCBeam, BuiltSection)
{
    EXPECT_EQ(XM_Count_Nodes(q), 6);
    EXPECT_EQ(XM_Count_Edges(q), 4);
    EXPECT_EQ(XM_Count_Groups(q), 3);
    EXPECT_EQ(XM_Count_Stress_Strain_Lines(q), 2);
    const int node_ids[6] = {1, 2, 3, 4, 1, 2};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(XM_Get_Item_Id(XM_Get_Node(q, i)), node_ids[i]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(XM_Get_Item_Id(XM_Get_Edge(q, i)), i + 1);
    EXPECT_EQ(XM_Get_Group(q, 0)->type, XM_GROUP_AREA);
    EXPECT_EQ(XM_Get_Item_Id(XM_Get_Group(q, 0)), 1);
    EXPECT_EQ(XM_Get_Item_Id(XM_Get_Group(q, 1)), 2);
    EXPECT_EQ(XM_Get_Item_Id(XM_Get_Group(q, 2)), 3);
    // The closing edge runs from the last node back to the first.
    EXPECT_EQ(XM_Get_Edge(q, 3)->end, XM_Get_Node(q, 0));
}

TEST(RCBuild, RequiredPartsAndThePointLimit)
{
    const double y[3] = {0, 1, 0}, z[3] = {0, 0, 1}, a[1] = {1e-4};
    const Spannungsdehnungslinie* c = XM_Find_Builtin_Line("B25");
    EXPECT_EQ(XM_New_RC_Querschnitt(1, 3, y, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(XM_New_RC_Querschnitt(1, 3, y, nullptr, 0, nullptr, nullptr, nullptr, c, nullptr), nullptr);
    EXPECT_EQ(XM_New_RC_Querschnitt(1, 0, nullptr, nullptr, 1, y, z, a, c, nullptr), nullptr);
    // Two outline points: no area and no concrete line needed (B25 stands in).
    Querschnitt* bars = XM_New_RC_Querschnitt(1, 2, y, z, 1, y, z, a, nullptr,
                                              XM_Find_Builtin_Line("BSt 500 SA"));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(XM_Count_Groups(bars), 1);
    EXPECT_EQ(XM_Count_Stress_Strain_Lines(bars), 2);
    XM_Free_Querschnitt(bars);
    // 256 evaluation points fit, 257 are refused.
    std::vector<double> py(300), pz(300), pa(300, 1e-4);
    for (int i = 0; i < 300; ++i) {
        py[i] = std::cos(i * 0.02);
        pz[i] = std::sin(i * 0.02);
    }
    const Spannungsdehnungslinie* s = XM_Find_Builtin_Line("BSt 500 SA");
    Querschnitt* full = XM_New_RC_Querschnitt(1, 200, py.data(), pz.data(), 56, py.data(), pz.data(),
                                              pa.data(), c, s);
    ASSERT_NE(full, nullptr);
    XM_RC_Result out;
    const XM_Strain_State st = {0.0, -1.0, 1.0, 0.0};
    EXPECT_EQ(XM_RC_Point_Results(full, &st, &out), 1);
    XM_Free_Querschnitt(full);
    EXPECT_EQ(XM_New_RC_Querschnitt(1, 200, py.data(), pz.data(), 57, py.data(), pz.data(), pa.data(), c, s),
              nullptr);
    // Counts whose sum leaves the int range are refused before any array is read.
    EXPECT_EQ(XM_New_RC_Querschnitt(1, 3, y, z, INT_MAX, y, z, a, c, s), nullptr);
}

// A section built elsewhere with more than 256 evaluation points (a disc has
// 32) is refused by the point results and so by the analyses: nothing is
// written beyond the record.
TEST(RCBuild, ForeignSectionWithTooManyPointsIsRefused)
{
    Querschnitt* q = XM_New_Querschnitt(1, 0);
    Spannungsdehnungslinie* c = XM_Duplicate_Stress_Strain_Line(XM_Find_Builtin_Line("B25"));
    ASSERT_EQ(XM_Add_Stress_Strain_Line(q, c), 1);
    for (int i = 0; i < 9; ++i) {
        Querschnittsknoten* centre = XM_New_Node(i, i * 0.3, 0.0);
        ASSERT_EQ(XM_Add_Node(q, centre), 1);
        ASSERT_EQ(XM_Add_Group(q, XM_New_Circle_Group(i, c, centre, 0.1)), 1);
    }
    XM_RC_Result* out = new XM_RC_Result;
    const XM_Strain_State st = {0.0, -1.0, 0.0, 0.0};
    EXPECT_EQ(XM_RC_Point_Results(q, &st, out), 0);   // 9 x 32 = 288 points
    XM_Free_Group(XM_Remove_Group(q, 8));
    EXPECT_EQ(XM_RC_Point_Results(q, &st, out), 1);   // 256
    EXPECT_NEAR(out->field[XM_RC_STRESSES + 255], -17500.0 * (1.0 - 0.25), 1e-9);
    // The 32 points of a disc lie on the radius of the 32-gon of equal area.
    const double r = 0.1 * std::sqrt((3.14159265358979323846 / 16.0) / std::sin(3.14159265358979323846 / 16.0));
    const XM_Strain_State along_y = {0.0, 0.0, 1.0, 0.0};
    ASSERT_EQ(XM_RC_Point_Results(q, &along_y, out), 1);
    EXPECT_NEAR(out->field[XM_RC_STRAINS], r, 1e-12);
    EXPECT_NEAR(out->field[XM_RC_STRAINS + 16], -r, 1e-12);
    delete out;
    XM_Free_Querschnitt(q);
}

// The strain domains on the built section turn about the pivots of EN 1992-1-1
// Fig. 6.1: C (-2 at 3/7 of the depth), B (-3.5 at the top), A (25 at the bars).
TEST_F(RCBeam, StrainDomainsTurnAboutThePivots)
{
    const double down = -3.14159265358979323846 / 2.0;   // gradient towards the bars
    for (double d = 0.0; d <= 33.0; d += 0.5) {
        const XM_Domain_Parameter p = {down, d};
        XM_Strain_State s;
        ASSERT_EQ(XM_Domain_Strain_State(q, &p, &s), 1);
        double top, bars, pivot_c;
        XM_Strain_At_Point(&s, 0.0, 0.25, &top);
        XM_Strain_At_Point(&s, 0.0, -0.2, &bars);
        XM_Strain_At_Point(&s, 0.0, 0.25 - 0.5 * 3.0 / 7.0, &pivot_c);
        if (d <= 5.0) {
            EXPECT_NEAR(pivot_c, -2.0, 1e-12) << d;
        } else if (d <= 16.0) {
            EXPECT_NEAR(top, -3.5, 1e-12) << d;
        } else {
            EXPECT_NEAR(bars, 25.0, 1e-12) << d;
        }
    }
}

// Type 1 at the state of pivots A and B together (-3.5 at the top, 25 at the
// bars): the point results give the concrete and steel stresses of the laws.
TEST_F(RCBeam, EdgeStrainsAndPointResults)
{
    const XM_RC_Result r = Run(1, {270.0, -3.5, 25.0, 0.0, 0.0, 0.0});
    const double* f = r.field;
    EXPECT_NEAR(f[XM_RC_EXTREMES + 1], -3.5, 1e-12);   // lowest one-sided
    EXPECT_NEAR(f[XM_RC_EXTREMES + 3], 25.0, 1e-12);   // highest two-sided
    EXPECT_NEAR(f[XM_RC_STATE_ANGLE], 270.0, 1e-9);
    // Points: the four outline corners (start nodes), then the two bars.
    EXPECT_NEAR(f[XM_RC_STRAINS + 2], -3.5, 1e-12);
    EXPECT_NEAR(f[XM_RC_STRESSES + 2], -FC, 1e-9);
    EXPECT_NEAR(f[XM_RC_STRESSES + 0], 0.0, 1e-9);       // bottom corner, tension
    EXPECT_NEAR(f[XM_RC_STRAINS + 4], 25.0, 1e-12);
    EXPECT_NEAR(f[XM_RC_STRESSES + 4], FS, 1e-9);
    EXPECT_EQ(f[XM_RC_STRESSES + 6], 0.0);
    // The neutral axis is horizontal, 3.5/28.5 of the effective depth below the top.
    EXPECT_NEAR(f[XM_RC_AXIS_POINT + 1], 0.25 - 0.45 * 3.5 / 28.5, 1e-12);
    // Both fibres in the concrete: 1 per mille at the bottom edge.
    const XM_RC_Result c = Run(1, {270.0, -3.5, 1.0, 1.0, 0.0, 0.0});
    EXPECT_NEAR(c.field[XM_RC_STRAINS + 0], 1.0, 1e-12);
    EXPECT_NEAR(c.field[XM_RC_EXTREMES + 2], 1.0, 1e-12);
}

// Type 5: the parabola-rectangle block of -3.5 at the top with the bars at 10
// per mille: x = 3.5/13.5 d, C = 17/21 b x f_c at 99/238 x below the top, T =
// A_s f_s at the bars.
TEST_F(RCBeam, PartialResultantsGiveTheStressBlock)
{
    const XM_RC_Result r = Run(5, {270.0, -3.5, 10.0, 0.0, 0.0, 0.0});
    const double* f = r.field;
    const double d = 0.45, x = 3.5 / 13.5 * d;
    EXPECT_NEAR(f[XM_RC_TENSION], 2.0 * AS * FS, 1e-6);
    EXPECT_NEAR(f[XM_RC_TENSION + 2], -0.2, 1e-12);
    EXPECT_NEAR(f[XM_RC_COMPRESSION], -17.0 / 21.0 * 0.3 * x * FC, 1e-6);
    EXPECT_NEAR(f[XM_RC_COMPRESSION + 2], 0.25 - 99.0 / 238.0 * x, 1e-9);
    EXPECT_NEAR(f[XM_RC_LEVER_ARM], d - 99.0 / 238.0 * x, 1e-9);
    EXPECT_NEAR(f[XM_RC_DEPTH_X], x, 1e-12);
    EXPECT_NEAR(f[XM_RC_DEPTH_D], d, 1e-12);
    for (int i = 12; i <= 16; ++i) EXPECT_EQ(f[i], 0.0);
    EXPECT_EQ(f[XM_RC_STRESSES], 0.0);
}

// Type 2 reproduces the forces; type 3 finds the same limit as the engine; the
// moments of the output are about the concrete's centroid.
TEST_F(RCBeam, GivenForcesAndLimitLoad)
{
    const XM_RC_Result s = Run(2, {-200.0, -150.0, 10.0, 0.0, 0.0, 0.0});
    EXPECT_NEAR(s.field[XM_RC_STATE_FORCES], -200.0, 1e-3);
    EXPECT_NEAR(s.field[XM_RC_STATE_FORCES + 1], -150.0, 1e-3);
    EXPECT_NEAR(s.field[XM_RC_STATE_FORCES + 2], 10.0, 1e-3);
    EXPECT_EQ(s.field[XM_RC_FORCES + 1], -150.0);
    EXPECT_LT(s.field[XM_RC_EXTREMES + 1], 0.0);

    const XM_RC_Result l = Run(3, {-200.0, -150.0, 10.0, 0.0, 0.0, 0.0});
    const double F[4] = {-200.0, -150.0, 10.0, 0.0};
    XM_Limit_Result ref = {};
    ASSERT_EQ(XM_Calc_Limit_State(q, F, 1.0, nullptr, &ref, 0), 1);
    EXPECT_NEAR(l.field[XM_RC_LOAD_FACTOR] / ref.load_factor, 1.0, 1e-3);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(l.field[XM_RC_STATE_FORCES + i], F[i], 1e-3 * 200.0);
    // The limit state reaches a limit strain.
    EXPECT_TRUE(std::fabs(l.field[XM_RC_EXTREMES + 1] + 3.5) < 1e-3 ||
                std::fabs(l.field[XM_RC_EXTREMES + 3] - 25.0) < 1e-2);
}

// With the centroid switch off the input moments are taken about the centroid
// of the concrete; fields 0-2 and 3-5 then hold moments about it.
TEST(RCCentroid, SwitchMovesTheMoments)
{
    const double y[4] = {0.0, 0.3, 0.3, 0.0}, z[4] = {0.0, 0.0, 0.5, 0.5};
    const double by[1] = {0.15}, bz[1] = {0.05}, ba[1] = {0.002};
    Querschnitt* q = XM_New_RC_Querschnitt(1, 4, y, z, 1, by, bz, ba, XM_Find_Builtin_Line("B25"),
                                           XM_Find_Builtin_Line("BSt 500 SA"));
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(XM_Set_RC_Section(q, 0, 1), 1);
    const XM_RC_Input in = {-300.0, -50.0, 0.0, 0.0, 0.0, 0.0};
    XM_RC_Result out;
    ASSERT_EQ(XM_RC_Analysis(2, &in, &out), 1);
    EXPECT_NEAR(out.field[XM_RC_CENTROID], 0.15, 1e-12);
    EXPECT_NEAR(out.field[XM_RC_CENTROID + 1], 0.25, 1e-12);
    EXPECT_NEAR(out.field[XM_RC_FORCES + 1], -50.0 + 300.0 * 0.25, 1e-9);
    EXPECT_NEAR(out.field[XM_RC_STATE_FORCES + 1], out.field[XM_RC_FORCES + 1], 1e-3);
    EXPECT_NEAR(out.field[XM_RC_FORCES + 2], -300.0 * 0.15, 1e-9);
    // Switch on: the forces stay at the origin, the output moments likewise.
    ASSERT_EQ(XM_Set_RC_Section(q, 1, 0), 1);
    ASSERT_EQ(XM_RC_Analysis(2, &in, &out), 1);
    EXPECT_EQ(out.field[XM_RC_FORCES + 1], -50.0);
    EXPECT_NEAR(out.field[XM_RC_STATE_FORCES + 1], -50.0, 1e-3);
    EXPECT_EQ(XM_Clear_RC_Section(), 1);
    EXPECT_EQ(XM_Clear_RC_Section(), 0);
    ASSERT_EQ(XM_RC_Analysis(2, &in, &out), 1);   // no section: a cleared result
    EXPECT_EQ(out.field[XM_RC_STATE_FORCES + 1], 0.0);
    EXPECT_EQ(XM_Set_RC_Section(nullptr, 0, 0), 0);
    XM_Free_Querschnitt(q);
}

// Type 2 beyond the limit strains: with residual stiffness beyond the limit a
// state of utilisation 1.1 stands for the limit state, which carries the forces
// within half a per cent; at 1.25 the analysis fails and the result is cleared.
TEST(RCBars, GivenForcesBeyondTheLimitStrain)
{
    const double by[2] = {-0.1, 0.1}, bz[2] = {-0.2, 0.2}, ba[2] = {0.001, 0.001};
    Querschnitt* q = XM_New_RC_Querschnitt(1, 0, nullptr, nullptr, 2, by, bz, ba, nullptr,
                                           XM_Find_Builtin_Line("BSt 500 SA"));
    ASSERT_NE(q, nullptr);
    const XM_Analysis_Options residual = {XM_OPTION_RESIDUAL, 0, 1e-3};
    XM_Set_Analysis_Options(q, &residual);
    XM_Set_RC_Section(q, 1, 1);
    struct Row { double eps; bool solved; };
    for (const Row& r : {Row{27.5, true}, Row{31.25, false}}) {
        const XM_Strain_State s = {0.0, r.eps, 0.0, 0.0};
        double R[4];
        XM_Calc_Resultants(q, &s, 1.0, R);
        const XM_RC_Input in = {R[XM_N], 0.0, 0.0, 0.0, 0.0, 0.0};
        XM_RC_Result out;
        ASSERT_EQ(XM_RC_Analysis(2, &in, &out), 1);
        if (r.solved) {
            EXPECT_NEAR(out.field[XM_RC_EXTREMES + 3], 25.0, 1e-6);   // the limit state
            EXPECT_NEAR(out.field[XM_RC_STATE_FORCES], 1000.0, 1e-6);
        } else {
            for (double v : out.field) ASSERT_EQ(v, 0.0);
        }
    }
    XM_Clear_RC_Section();
    XM_Free_Querschnitt(q);
}

// Type 4 with a given safety factor: at the strength factor found the limit
// load factor is gamma; the flagged bar area scales with it.
TEST_F(RCBeam, ReinforcementForAGivenSafetyFactor)
{
    FlagBars();
    const XM_RC_Result r = Run(4, {0.0, -150.0, 0.0, 1.5, 0.0, 0.5});
    const double sf = r.field[XM_RC_STRENGTH_FACTOR];
    ASSERT_GT(sf, 0.0);
    EXPECT_NEAR(r.field[XM_RC_LOAD_FACTOR], 1.5, 1.5e-3);
    const double F[4] = {0.0, -150.0, 0.0, 0.0};
    XM_Limit_Result check = {};
    ASSERT_EQ(XM_Calc_Limit_State(q, F, sf, nullptr, &check, 0), 1);
    EXPECT_NEAR(check.load_factor, 1.5, 2e-3);
    EXPECT_NEAR(r.field[XM_RC_STATE_FORCES + 1], -150.0, 0.5);
    EXPECT_EQ(r.field[XM_RC_AXIS_ANGLE], 0.0);   // no neutral axis in type 4
}

// When the least reinforcement (in5 per cent of the concrete) already carries
// the forces with the safety factor, it is the design: never less.
TEST_F(RCBeam, LeastReinforcementSufficesAndIsKept)
{
    FlagBars();
    const double A_c = 0.15, A_s = 2.0 * AS;
    const XM_RC_Result r = Run(4, {0.0, -20.0, 0.0, 1.5, 1.0, 0.5});
    const double lowest = A_c / A_s * 0.01 * 1.0;
    EXPECT_NEAR(r.field[XM_RC_STRENGTH_FACTOR], lowest, 1e-12);
    EXPECT_GT(r.field[XM_RC_LOAD_FACTOR], 1.5);
    XM_Design_Result est = {};
    const XM_Design_Limits limits = {lowest, A_c * 0.5 * 100.0, A_s, 1.5};
    const double F[4] = {0.0, -20.0, 0.0, 0.0};
    const double values[3] = {A_c, 0.0, 0.0};
    ASSERT_EQ(XM_RC_Design_Estimate(q, F, &limits, values, &est), 1);
    EXPECT_EQ(est.strength_factor, lowest);
    EXPECT_EQ(est.design_code, XM_DESIGN_LOWEST_SUFFICES);
    const double large[4] = {0.0, -400.0, 0.0, 0.0};   // the least is too little: no estimate
    EXPECT_EQ(XM_RC_Design_Estimate(q, large, &limits, values, &est), 0);
}

TEST_F(RCBeam, StrainStateOfGivenForces)
{
    const double F[4] = {-100.0, -80.0, 0.0, 0.0};
    XM_Strain_State s;
    ASSERT_EQ(XM_RC_Strain_State(q, F, &s), 1);
    double R[4];
    XM_Calc_Resultants(q, &s, 1.0, R);
    EXPECT_NEAR(R[XM_N], -100.0, 1e-3);
    EXPECT_NEAR(R[XM_MY], -80.0, 1e-3);
    EXPECT_EQ(XM_RC_Strain_State(q, nullptr, &s), 0);
}

}  // namespace
