// Equilibrium of the unit flows over open, closed, multi-cell and multi-part
// sections: the flows of unit shear forces add up to those forces and pass
// through the shear centre; the warping shear flow has no force resultant and
// the torque of a unit warping moment about the shear centre; closed cells
// carry Bredt's flows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dwqb/dwqb_lineval.h"
#include "dwqb/dwqb_readers.h"
#include "dwqb/dwqb_summary.h"
#include "dwqb_sections.h"

namespace {

using namespace dwqbtest;

struct Named_Section {
    std::string name;
    Section section;
};

// A tube 20 x 10 with a fin of 6 from its top right corner: a closed cell with
// an open branch.
Section Tube_With_Fin()
{
    Section s = {{{1, 0, 0}, {2, 20, 0}, {3, 20, 10}, {4, 0, 10}, {5, 26, 10}},
                 {{1, 1, 2, 0.5, 0}, {2, 2, 3, 0.8, 0}, {3, 3, 4, 0.5, 0}, {4, 4, 1, 0.8, 0},
                  {5, 3, 5, 0.6, 0}}};
    return s;
}

// Two cells 2a x a side by side, sharing the middle web; walls t.
Section Two_Cells(double a, double t)
{
    return {{{1, 0, 0}, {2, a, 0}, {3, 2 * a, 0}, {4, 2 * a, a}, {5, a, a}, {6, 0, a}},
            {{1, 1, 2, t, 0}, {2, 2, 3, t, 0}, {3, 3, 4, t, 0}, {4, 4, 5, t, 0}, {5, 5, 6, t, 0},
             {6, 6, 1, t, 0}, {7, 2, 5, t, 0}}};
}

// Two separate channels facing each other 30 apart, and a lone angle beside.
Section Separate_Parts()
{
    Section s = Channel(8, 20, 0.6, 0.5);
    Section mirror = Channel(8, 20, 0.6, 0.5);
    for (Node_Row& n : mirror.nodes) {
        n.id += 10;
        n.y = 30 - n.y;
    }
    for (Line_Row& l : mirror.lines) {
        l.id += 10;
        l.a += 10;
        l.b += 10;
    }
    s.nodes.insert(s.nodes.end(), mirror.nodes.begin(), mirror.nodes.end());
    s.lines.insert(s.lines.end(), mirror.lines.begin(), mirror.lines.end());
    return s;
}

std::vector<Named_Section> Sections()
{
    return {{"channel", Channel(10, 30, 1.0, 0.6)},
            {"I", I_Section(20, 30, 1.2, 0.8)},
            {"angle", Angle(10, 1)},
            {"tube", Square_Tube(20, 0.4)},
            {"tube with fin", Tube_With_Fin()},
            {"two cells", Two_Cells(10, 0.5)},
            {"separate parts", Separate_Parts()},
            {"mono-symmetric I", Unequal_I(12, 1.1, 24, 1.6, 40, 0.9)},
            {"Z", Z_Section(9, 30, 1.2, 0.7)},
            {"unequal angle", Unequal_Angle(15, 8, 1.0)}};
}

// Resultants of the flows of one line over its arc length: {int q1 dy, q1 dz,
// q2 dy, q2 dz, q1 r_M, q2 r_M, int qw dy, qw dz, qw r_M}, r_M the lever arm
// about the shear centre.
struct Resultants {
    double v[9];
};

void Resultant_Integrand(double* out, int k, DWQB_Line* line, double xi, void*)
{
    double q[5], w[5], y, z, c, s;
    DWQB_Line_Shear_Flows(line, xi, 0, 0.0, q);
    DWQB_Line_Warping_Flow(line, xi, 2, 0.0, 0.0, w);
    DWQB_Line_Frame(line, xi, &y, &z, &c, &s);
    double L = line->geometry.length;
    double r = (y - DWQB_Section_Values.y_M) * s - (z - DWQB_Section_Values.z_M) * c;
    const double all[9] = {q[0] * c, q[0] * s, q[1] * c, q[1] * s, q[0] * r, q[1] * r,
                           w[3] * c, w[3] * s, w[3] * r};
    for (int i = 0; i < k && i < 9; ++i) out[i] = all[i] * L;
}

Resultants Section_Resultants()
{
    Resultants r = {};
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next)
        DWQB_Integrate_Line(line, -1.0, 1.0, 9, Resultant_Integrand, nullptr, r.v);
    return r;
}

TEST(Flows, UnitShearForcesAreCarriedThroughTheShearCentre)
{
    for (const Named_Section& ns : Sections()) {
        ASSERT_EQ(Calculate(ns.section), 0) << ns.name;
        Resultants r = Section_Resultants();
        double size = DWQB_Section_Values.z_max - DWQB_Section_Values.z_min;
        // q1 belongs to a unit force along y, q2 to one along z.
        EXPECT_NEAR(r.v[0], 1.0, 1e-6) << ns.name;
        EXPECT_NEAR(r.v[1], 0.0, 1e-6) << ns.name;
        EXPECT_NEAR(r.v[2], 0.0, 1e-6) << ns.name;
        EXPECT_NEAR(r.v[3], 1.0, 1e-6) << ns.name;
        EXPECT_NEAR(r.v[4], 0.0, 1e-6 * size) << ns.name;
        EXPECT_NEAR(r.v[5], 0.0, 1e-6 * size) << ns.name;
        // The stored resultants of the root are these integrals.
        const DWQB_Part* root = DWQB_Model.root;
        EXPECT_NEAR(root->shear_resultants[0], r.v[0], 1e-9) << ns.name;
        EXPECT_NEAR(root->shear_resultants[3], r.v[3], 1e-9) << ns.name;
    }
}

TEST(Flows, WarpingShearFlowCarriesAUnitWarpingMoment)
{
    for (const Named_Section& ns : Sections()) {
        ASSERT_EQ(Calculate(ns.section), 0) << ns.name;
        Resultants r = Section_Resultants();
        EXPECT_NEAR(r.v[6], 0.0, 1e-6) << ns.name;
        EXPECT_NEAR(r.v[7], 0.0, 1e-6) << ns.name;
        if (DWQB_Section_Values.I_w > 0.0) {
            EXPECT_NEAR(std::fabs(r.v[8]), 1.0, 1e-6) << ns.name;
        } else {
            EXPECT_EQ(r.v[8], 0.0) << ns.name;
        }
    }
}

// On an arc the flows are kept as quintics through six points of the line,
// which follow the trigonometric static moments to a few parts in 10^4. The
// warping flow of a half circle, whose small warping constant is the
// difference of much larger integrals, carries its unit moment to 2 or 3 %.
TEST(Flows, ArcFlowsFollowTheirQuinticsClosely)
{
    const Named_Section arcs[] = {
        {"half circle", {{{1, 0, -10}, {2, 0, 10}}, {{1, 1, 2, 0.2, -10}}}},
        {"tube of two arcs with a fin",
         {{{1, 0, -10}, {2, 0, 10}, {3, 0, 16}},
          {{1, 1, 2, 0.2, -10}, {2, 2, 1, 0.3, -10}, {3, 2, 3, 0.4, 0}}}}};
    for (const Named_Section& ns : arcs) {
        ASSERT_EQ(Calculate(ns.section), 0) << ns.name;
        Resultants r = Section_Resultants();
        EXPECT_NEAR(r.v[0], 1.0, 1e-3) << ns.name;
        EXPECT_NEAR(r.v[1], 0.0, 1e-3) << ns.name;
        EXPECT_NEAR(r.v[2], 0.0, 1e-3) << ns.name;
        EXPECT_NEAR(r.v[3], 1.0, 1e-3) << ns.name;
        EXPECT_NEAR(r.v[4], 0.0, 1e-2) << ns.name;
        EXPECT_NEAR(r.v[5], 0.0, 1e-2) << ns.name;
        EXPECT_NEAR(r.v[6], 0.0, 1e-3) << ns.name;
        EXPECT_NEAR(r.v[7], 0.0, 1e-2) << ns.name;
        EXPECT_NEAR(std::fabs(r.v[8]), 1.0, 0.03) << ns.name;
    }
}

TEST(Flows, TwoCellsShareTheirWebWithoutTorsionFlow)
{
    const double a = 10.0, t = 0.5;
    ASSERT_EQ(Calculate(Two_Cells(a, t)), 0);
    DWQB_Section_Summary s;
    ASSERT_EQ(DWQB_Get_Section_Summary(&s), 1);
    EXPECT_EQ(s.cell_count, 2);
    // By symmetry both cells carry psi = 2 a^2 / (3 a / t); the web carries none.
    double psi = 2.0 * a * t / 3.0;
    EXPECT_NEAR(s.I_T_cells, 2.0 * psi * 2.0 * a * a, 1e-9 * s.I_T_cells);
    EXPECT_NEAR(DWQB_Find_Line(7)->result->psi, 0.0, 1e-9 * psi);
    for (int id : {1, 2, 3, 4, 5, 6})
        EXPECT_NEAR(std::fabs(DWQB_Find_Line(id)->result->psi), psi, 1e-9 * psi) << id;
}

TEST(Flows, OpenSectionFlowsVanishAtTheFreeEnds)
{
    ASSERT_EQ(Calculate(Channel(10, 30, 1.0, 0.6)), 0);
    for (int id : {1, 3}) {
        DWQB_Line* line = DWQB_Find_Line(id);
        double xi = id == 1 ? -1.0 : 1.0;   // the flange tips
        double q[5], w[5];
        DWQB_Line_Shear_Flows(line, xi, 0, 0.0, q);
        DWQB_Line_Warping_Flow(line, xi, 2, 0.0, 0.0, w);
        EXPECT_NEAR(q[0], 0.0, 1e-12) << id;
        EXPECT_NEAR(q[1], 0.0, 1e-12) << id;
        EXPECT_NEAR(w[3], 0.0, 1e-12) << id;
        EXPECT_EQ(q[2], 0.0);   // no closed cell
    }
    EXPECT_EQ(DWQB_Model.cell_count, 0);
}

TEST(Flows, IBeamWebCarriesTheShearForceAndNoWarpingFlow)
{
    const double b = 20.0, h = 30.0, t_f = 1.2, t_w = 0.8;
    ASSERT_EQ(Calculate(I_Section(b, h, t_f, t_w)), 0);
    DWQB_Line* web = DWQB_Find_Line(5);
    double q[5], w[5];
    DWQB_Line_Shear_Flows(web, 0.0, 0, 0.0, q);
    double I_y = DWQB_Section_Values.I_y;
    // The static moment at the neutral axis, of the midline model.
    double S = b * t_f * h / 2 + t_w * h * h / 8;
    EXPECT_NEAR(std::fabs(q[1]), S / I_y, 0.02 * S / I_y);
    for (double xi : {-1.0, -0.3, 0.5, 1.0}) {
        DWQB_Line_Warping_Flow(web, xi, 2, 0.0, 0.0, w);
        EXPECT_NEAR(w[3], 0.0, 1e-12) << xi;
    }
    // In a flange the warping flow is a parabola, largest at the web.
    DWQB_Line_Warping_Flow(DWQB_Find_Line(1), 1.0, 2, 0.0, 0.0, w);
    double at_web = std::fabs(w[3]);
    DWQB_Line_Warping_Flow(DWQB_Find_Line(1), 0.0, 2, 0.0, 0.0, w);
    EXPECT_NEAR(std::fabs(w[3]), 0.75 * at_web, 1e-9 * at_web);
}

// The warping constant is taken as 0 below 1e-6 A I_T. The warping shear
// flows follow the constant the section reports: sections whose warping
// constant lies between that bound and 1e-6 A^3 have flows exactly when they
// report a constant.
TEST(Flows, WarpingFlowsFollowTheReportedWarpingConstant)
{
    // A nearly square tube: I_w = b^2 h^2 t (b - h)^2 / (24 (b + h)), below the bound.
    const double b = 10.0, h = 10.01, t = 0.1;
    Section tube = {{{1, 0, 0}, {2, b, 0}, {3, b, h}, {4, 0, h}},
                    {{1, 1, 2, t, 0}, {2, 2, 3, t, 0}, {3, 3, 4, t, 0}, {4, 4, 1, t, 0}}};
    ASSERT_EQ(Calculate(tube), 0);
    const DWQB_Part* root = DWQB_Model.root;
    double A = root->midline_int[0], I_T = root->I_T_open + root->I_T_cells;
    double I_w = b * b * h * h * t * (b - h) * (b - h) / (24 * (b + h));
    ASSERT_LT(I_w, 1e-6 * A * I_T);
    ASSERT_GT(I_w, 1e-6 * A * A * A);
    EXPECT_EQ(DWQB_Section_Values.I_w, 0.0);
    Resultants r = Section_Resultants();
    EXPECT_EQ(r.v[8], 0.0);
    for (const DWQB_Line* line = DWQB_Model.first_line; line; line = line->next)
        EXPECT_EQ(line->result->qw_a, 0.0) << line->id;
    // A plate with lips of a twelfth of its thickness: a small constant above the bound.
    ASSERT_EQ(Calculate(Channel(0.008, 10, 0.1, 0.1)), 0);
    root = DWQB_Model.root;
    A = root->midline_int[0];
    EXPECT_GT(DWQB_Section_Values.I_w, 0.0);
    EXPECT_LT(DWQB_Section_Values.I_w, 1e-6 * A * A * A);
    // Such a constant is the small difference of large integrals: a few
    // digits are lost.
    r = Section_Resultants();
    EXPECT_NEAR(std::fabs(r.v[8]), 1.0, 0.01);
}

}  // namespace
