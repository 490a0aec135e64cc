// One part, one figure on every road that classifies it: the elastic
// thin-walled road, the stress plane and the FE net (the c/t switch on), the
// partial internal forces and the strain iteration. The hand values:
//   - A welded angle L 150 x 12 / 60 x 6 in S235 under N = -100 kN, both legs
//     compressed over their whole width: EN 1993-1-1 Table 5.2 sheet 3, h/t
//     <= 15 eps and (b + h)/2t <= 11.5 eps, whose mean rule names no t for
//     legs of two thicknesses. Its safe reading is the larger of (h/t_h +
//     b/t_b)/2 = (12.5 + 10)/2 = 11.25 and (h + b)/(t_h + t_b) = 210/18 =
//     11.667: U_c/t = 11.667/11.5 = 1.0145, class 4, on every road (the
//     profile's classification took 0.978, the line model 1.0145). The legs
//     as outstands, c/t 12 and 8 against 14 eps' (sheet 2, eps' raised by
//     5.5.2(9) at 48 N/mm²), stay far below.
//   - A welded I 400 x 200 x 8 x 20 with welds a = 4 mm in S235: the web's
//     clear part c = 360 - 2·4·√2 = 348.686 mm (Table 5.2, c to the weld
//     toe). Under N = 40 A (tension) and M_y = 80 I_y/(c/2) its ends carry
//     40 -+ 80 N/mm²: psi = 120/-40 = -3.00 of the stresses at the ends of c.
//     The thin-walled road took psi at the plates' faces, where the engine's
//     outline (drawn without its welds) cut the web: 40 -+ 80·360/348.686,
//     psi = -2.88.
//   - A web near pure bending (psi = -0.961): the class-3 limit of its own
//     psi, 119.0 eps, not the band's 124 eps (see the last test).
#include "verify_fixture.h"

#include "app/services.h"

#include <cmath>
#include <string>

namespace {

using kxverifyapp::GRADE_S235;
using kxverifyapp::Has;
using kxverifyapp::LineModelVerifyTest;

struct Road {
    const char* name;
    int kind, elastic, plastic;
    bool fem;
};
const Road ROADS[] = {
    {"thin-walled", CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0, false},
    {"stress plane", CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0, false},
    {"FE net", CHECK_ELASTIC, ELASTIC_FEM, 0, true},
    {"partial internal forces", CHECK_PLASTIC, 0, PLASTIC_PARTIAL_FORCES, false},
    {"strain iteration", CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION, false},
};

class OnePartOneFigure : public LineModelVerifyTest {
protected:
    Verify_Services fake = {};

    // The road's check of the profile p under N and M_y with the c/t switch
    // on and the detailed list; the FE net answers U = 0.5 at its one node.
    int Run(Profile_Record& p, const Road& road, double N, double M_y)
    {
        Profile_Copy(&p, &position->profile);
        Prepare(GRADE_S235, 1);
        Methods(road.kind, road.elastic, road.plastic, 1);
        if (road.fem) {
            kxverifyapp::s_calls.node_U = {{0.5}};
            fake = kxverifyapp::Fake_FEM_Services();
            Set_Verify_Services(&fake);
        } else {
            Install_Verify_Services();
        }
        Forces(0, N, M_y);
        return Verify(0, RESULTS_DETAILED);
    }
};

TEST_F(OnePartOneFigure, WeldedAngleOfTwoThicknessesTakesTheSafeReadingOnEveryRoad)
{
    const double U = 210.0 / 18 / 11.5;   // Table 5.2 sheet 3, (h + b)/(t_h + t_b) against 11.5 eps
    for (const Road& road : ROADS) {
        SCOPED_TRACE(road.name);
        Profile_Record p = kxprofile::Parametric(PROFILE_ANGLE, 150, 12, 60, 6, 60, 6, 0, 0, 0);
        Run(p, road, -100e3, 0);
        Profile_Clear(&p);
        const std::string text = Text();
        EXPECT_NEAR(R().U_ct, U, 1e-3) << text;
        EXPECT_GT(R().U_ct, 1.0) << text;   // class 4: no verdict passes
        Clear();
    }
}

TEST_F(OnePartOneFigure, WebStressRatioIsTakenAtTheEndsOfItsClearPartOnEveryRoad)
{
    const double A = 2 * 200 * 20 + 360 * 8;                          // mm²
    const double I_y = (200 * 400.0 * 400 * 400 - 192 * 360.0 * 360 * 360) / 12;   // mm⁴
    const double c = 360 - 2 * 4 * std::sqrt(2.0);
    for (const Road& road : ROADS) {
        if (road.fem) continue;   // the FE net's list classifies as the stress plane does
        SCOPED_TRACE(road.name);
        Profile_Record p = kxprofile::Parametric(PROFILE_I, 400, 8, 200, 20, 200, 20, 0, 0, 0);
        p.a_o = p.a_u = 4;
        Run(p, road, 40 * A, 80 * I_y / (c / 2));
        Profile_Clear(&p);
        ASSERT_NEAR(position->profile.d_w, c, 1e-9);
        const std::string text = Text();
        EXPECT_TRUE(Has(text, "Ê = -3.00")) << text;
        EXPECT_FALSE(Has(text, "Ê = -2.88")) << text;
        Clear();
    }
}

// The band around pure bending never gives more than Table 5.2's formula:
// a welded I 528 x 250 x 4 x 20 in S235 (no welds, c = 488 mm, c/t = 122)
// with its web's clear part at -235 and +0.961·235 N/mm² (N = -4.58 A,
// M_y = 230.42 I_y/(c/2)): psi = -0.961, elastic alpha = 0.5099 within the
// band, 42/(0.67 + 0.33 psi) = 119.02 (Table 5.2 sheet 1; no raised limit,
// the compression is f_y): U_c/t = 122/119.02 = 1.025, class 4, on every
// elastic road, where the band's 124 gave 0.984, class 3.
TEST_F(OnePartOneFigure, WebNearPureBendingTakesTheFormulaOfItsPsiOnEveryElasticRoad)
{
    const double c = 488, A = 2 * 250 * 20 + c * 4;
    const double I_y = (250 * 528.0 * 528 * 528 - 246 * c * c * c) / 12;
    const double psi = -0.961, U = 122 / (42 / (0.67 + 0.33 * psi));
    for (const Road& road : ROADS) {
        if (road.kind != CHECK_ELASTIC) continue;
        SCOPED_TRACE(road.name);
        Profile_Record p = kxprofile::Parametric(PROFILE_I, 528, 4, 250, 20, 250, 20, 0, 0, 0);
        Run(p, road, 235 * (-1 - psi) / 2 * A, 235 * (1 - psi) / 2 * I_y / (c / 2));
        Profile_Clear(&p);
        const std::string text = Text();
        EXPECT_NEAR(R().U_ct, U, 0.005) << text;
        EXPECT_GT(R().U_ct, 1.001) << text;
        Clear();
    }
}

}  // namespace
