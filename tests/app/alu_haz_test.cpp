// Welded aluminium sections are checked with the strengths of their
// heat-affected zones (EN 1999-1-1 6.1.6), every plate taken at rho_haz:
//   f_d = min(rho_o,haz f_o / gamma_M1, rho_u,haz f_u / gamma_M2).
// Welded I 154 x 120 x 8 x 12 (parametric, no root radii: built of welded
// plates) in EN AW-6082 T6/T651, 6 < t <= 12.5 mm (Table 3.2a): f_o = 255,
// f_u = 300 N/mm², rho_o,haz = 0.49, rho_u,haz = 0.62; gamma_M1 = 1.10,
// gamma_M2 = 1.25 (6.1.3, recommended):
//   f_d = min(0.49·255/1.10, 0.62·300/1.25) = min(113.59, 148.80) = 113.59 N/mm².
// A = 2·120·12 + 130·8 = 3920 mm², I_y = (120·154³ - 112·130³)/12
// = 16 017 306.7 mm⁴, W_el,y = I_y/77 = 208 017.0 mm³; class 3 at most
// (flange c/t = 56/12 = 4.67 <= 5 eps, web 130/8 = 16.25 <= 18 eps, Table 6.2,
// class A welded, eps = (250/255)^½ = 0.99).
#include "verify_fixture.h"

#include "app/position.h"
#include "app/services.h"
#include "app/stressplane.h"
#include "app/verirun.h"
#include "profile/alhaz.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kxverifyapp {
namespace {

const int ALLOY_6082_T6_PLATE_TO_12_5 = 43;   // EN 1999-1-1 Table 3.2a
const double F_D = 0.49 * 255 / 1.10;         // N/mm², f_o governs
const double A = 3920, W_Y = 208017.0;         // mm², mm³

class AluHAZ : public VerifyTest {
protected:
    // The welded I (rolled 0) or the same outline extruded with root radii.
    void Section(int rolled)
    {
        position->material_kind = MATERIAL_KIND_ALUMINIUM;
        position->material.user_defined = 0;
        Profile_Record p = kxprofile::Parametric(PROFILE_I, 154, 8, 120, 12, 120, 12, rolled, rolled ? 1 : 0, 0);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        Prepare(ALLOY_6082_T6_PLATE_TO_12_5, 1);
    }
};

// The stress plane takes f_d in place of f_o/gamma_M1 (EN 1999-1-1 6.2.3 to
// 6.2.5 with A_haz = A rho_o,haz and W_haz = W_el rho_o,haz); the same outline
// extruded (root radii, no weld) keeps f_o/gamma_M1 = 231.82 N/mm².
TEST_F(AluHAZ, StressPlaneTakesTheReducedStrengthOfTheHeatAffectedZone)
{
    struct {
        const char* name;
        const char* clause;
        double      N, M_y;   // N, N·mm
        double      U;        // hand value
    } rows[] = {
        {"compression N -600 kN", "6.2.4", -600e3, 0, 600e3 / A / F_D},    // 153.06/113.59 = 1.347
        {"bending M_y 40 kNm", "6.2.5", 0, 40e6, 40e6 / W_Y / F_D},        // 192.29/113.59 = 1.693
        {"tension N 400 kN", "6.2.3", 400e3, 0, 400e3 / A / F_D},          // 102.04/113.59 = 0.898
        {"N -200 kN + M_y 10 kNm", "6.2.9", -200e3, 10e6, (200e3 / A + 10e6 / W_Y) / F_D},   // 0.872
    };
    Install_Verify_Services();   // the outline of the picture library
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.name << ", EN 1999-1-1 " << r.clause);
        Section(0);
        ASSERT_NEAR(position->profile.material.f_y, 255, 1e-9);
        ASSERT_NEAR(position->gamma_m.gamma_M0, 1.10, 1e-9);
        Methods(CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0);
        Forces(0, r.N, r.M_y);
        Clear();
        Verify(0, RESULTS_DETAILED);
        EXPECT_NEAR(R().U_el, r.U, 2e-3 * r.U) << Text();
        EXPECT_TRUE(Has(Text(), "(Wärmeeinflusszone) = 113.6 N/mm²")) << Text();

        Section(1);
        Methods(CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0);
        Forces(0, r.N, r.M_y);
        Verify(0, RESULTS_STANDARD, false);
        EXPECT_NEAR(R().U_el, r.U * F_D / (255 / 1.10), 2e-3 * r.U) << "extruded";
    }
}

// The given section values take f_d and f_d/√3 (EN 1999-1-1 6.2.4 with
// A_haz = A rho_o,haz; 6.2.6 with the shear area A_v = h_w t_w = 130·8 = 1040
// mm² at rho_o,haz).
TEST_F(AluHAZ, GivenSectionValuesTakeTheReducedStrength)
{
    struct {
        const char* name;
        const char* clause;
        double      N, V_z;   // N
        double      U;        // hand value
    } rows[] = {
        {"compression N -300 kN", "6.2.4", -300e3, 0, 300e3 / A / F_D},             // 76.53/113.59 = 0.674
        {"shear V_z 80 kN", "6.2.6", 0, 80e3, 80e3 / 1040 / (F_D / std::sqrt(3.0))},  // 76.92/65.58 = 1.173
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.name << ", EN 1999-1-1 " << r.clause);
        Section(0);
        Methods(CHECK_ELASTIC, ELASTIC_GIVEN, 0);
        Position_Record& p = *position;
        p.given_A = A, p.given_I_y = 16017306.7, p.given_I_z = 3462000;
        p.given_A_vy = 2880, p.given_A_vz = 1040, p.given_W_T = 0;
        p.given_y = 0, p.given_z = 0, p.given_alpha = 0;
        Forces(0, r.N, 0, 0, 0, r.V_z);
        Clear();
        EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE);
        EXPECT_NEAR(R().U_el, r.U, 1e-9 * r.U) << Text();
    }
}

// The plastic roads follow EN 1993-1-1 and know no heat-affected zone: a
// welded alloy is not verified on them, with the line that says why. An alloy
// whose factors are not known (strengths given by the user) is verified on no
// road.
TEST_F(AluHAZ, RoadsWithoutTheZoneRefuseTheWeldedAlloy)
{
    struct {
        const char* name;
        int         kind, elastic, plastic, user_defined;
        const char* line;
    } rows[] = {
        {"6.2", CHECK_PLASTIC, ELASTIC_STRESS_PLANE, PLASTIC_EC3_6_2, 0, "auf den plastischen Wegen"},
        {"partial internal forces", CHECK_PLASTIC, ELASTIC_STRESS_PLANE, PLASTIC_PARTIAL_FORCES, 0,
         "auf den plastischen Wegen"},
        {"strain iteration", CHECK_PLASTIC, ELASTIC_STRESS_PLANE, PLASTIC_STRAIN_ITERATION, 0,
         "auf den plastischen Wegen"},
        {"thin-walled line model", CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0, 0, "auf dem dünnwandigen Weg"},
        {"stress plane, user strengths", CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0, 1,
         "╦╬\\o,haz╬r, ╦╬\\u,haz╬r der Legierung nicht bekannt"},
        {"FE net, user strengths", CHECK_ELASTIC, ELASTIC_FEM, 0, 1,
         "╦╬\\o,haz╬r, ╦╬\\u,haz╬r der Legierung nicht bekannt"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Section(0);
        if (r.user_defined) {
            position->material.user_defined = 1;
            position->material.f_y1 = position->material.f_y2 = position->material.f_y3 = 255;
            position->material.f_u1 = position->material.f_u2 = position->material.f_u3 = 300;
            ASSERT_EQ(Prepare_Position_Data(position, nullptr, 0), 0);
            Reset_Results(position);
        }
        Methods(r.kind, r.elastic, r.plastic);
        Forces(0, 100e3, 0);
        Clear();
        EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_NOT_DONE);
        EXPECT_TRUE(Has(Text(), r.line)) << Text();
        EXPECT_TRUE(Has(Text(), "Nachweis nicht möglich")) << Text();
    }
}

// The method section of the print list names the zone and the values used,
// and the run's verdict rests on them: the bending row above fails.
TEST_F(AluHAZ, PrintListNamesTheValuesOfTheZone)
{
    Install_Verify_Services();
    Section(0);
    Methods(CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0);
    position->print_control.input_parameters = 1;
    position->print_control.graphic = 0;
    position->print_control.sketches = 0;
    position->print_control.results_mode = RESULTS_STANDARD;
    position->combinations[0].M_y = 40e6;
    const std::string text = kxapp::Written([&](FILE* f) { Run_Verification(position, f); });
    EXPECT_TRUE(Has(text, "Wärmeeinflusszone╬r (EN 1999-1-1, 6.1.6): geschweißter Querschnitt")) << text;
    // rho_o,haz and rho_u,haz of EN 1999-1-1 6.1.6.2 in the print font's rho.
    EXPECT_TRUE(Has(text, "╦╬\\o,haz╬r = 0.49,  ╦╬\\u,haz╬r = 0.62")) << text;
    // b_haz of EN 1999-1-1 6.1.6.3: 30 mm for 6 < t <= 12 mm.
    EXPECT_TRUE(Has(text, "b╬\\haz╬r = 30 mm für t = 8.0 mm,  b╬\\haz╬r = 30 mm für t = 12.0 mm")) << text;
    EXPECT_TRUE(Has(text, "min(113.6; 148.8) = 113.6 N/mm²")) << text;
    EXPECT_TRUE(Has(text, "Tragfähigkeit nicht gewährleistet")) << text;
    EXPECT_FALSE(Has(text, "Nachweis erbracht")) << text;
}

}  // namespace
}  // namespace kxverifyapp
