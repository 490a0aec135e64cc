// Section values of profiles through the thin-walled engine as the geometry
// check takes them, and the stiffened section: its print line and the
// stresses at its points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "dwqb/dwqb_model.h"
#include "profile/profgeom.h"
#include "profile/secvalues.h"
#include "profile/stiffsec.h"
#include "profile_fixture.h"

namespace {

Profile_Record Parametric(int type, double h, double t_w, double b_fo, double t_fo, int rolled,
                          double r)
{
    Profile_Record p = {};
    Profile_Clear(&p);
    Material_Init(&p.material);
    p.kind = PROFILE_PARAMETRIC;
    p.type = type;
    p.h = h;
    p.t_w = t_w;
    p.b_fo = p.b_fu = b_fo;
    p.t_fo = p.t_fu = t_fo;
    p.rolled = rolled;
    p.r = r;
    return p;
}

// The check carries the engine's torsion, warping and plastic values: an
// IPE 300 never leaves it with I_T = 0.
TEST(ProfileSectionValues, CheckTakesTheEngineValues)
{
    Profile_Record ipe = Parametric(4, 300, 7.1, 150, 10.7, 1, 15);
    Set_Wpl_Calculation(1);
    ASSERT_EQ(Profile_Check_Geometry(&ipe, nullptr, 0, ""), 0);
    Set_Wpl_Calculation(0);
    EXPECT_NEAR(ipe.I_T / 1e4, 20.12, 0.25 * 20.12);
    EXPECT_NEAR(ipe.I_w / 1e6, 125.9e3, 0.01 * 125.9e3);
    EXPECT_NEAR(ipe.W_pl_y / 1e3, 628.4, 0.005 * 628.4);
    EXPECT_NEAR(ipe.W_pl_z / 1e3, 125.2, 0.005 * 125.2);
    EXPECT_NEAR(ipe.y_M, 0, 1e-3);
    // Switched off, the moduli are 0 whatever they held.
    ASSERT_EQ(Calc_Section_Values(&ipe, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(ipe.W_pl_y, 0);
    Profile_Clear(&ipe);
}

// The plastic moduli come from the engine's limit states once per shape:
// the same profile again takes them without building the nonlinear model
// (which the new plate model has dropped), a changed profile is computed
// anew. Oracles: IPE 300 W_pl,y = 628.4 cm³, W_pl,z = 125.2 cm³ and IPE 330
// 804.3 cm³, 153.7 cm³ (published section tables of rolled I-sections).
TEST(ProfileSectionValues, PlasticModuliOnceForEachShape)
{
    struct Case {
        double h, t_w, b, t_f, r, W_pl_y, W_pl_z;   // mm; cm³
    };
    const Case cases[] = {{300, 7.1, 150, 10.7, 15, 628.4, 125.2},
                          {330, 7.5, 160, 11.5, 18, 804.3, 153.7}};
    for (const Case& c : cases) {
        for (int pass = 0; pass < 2; pass++) {
            SCOPED_TRACE(std::to_string(c.h) + " pass " + std::to_string(pass));
            Profile_Record p = Parametric(4, c.h, c.t_w, c.b, c.t_f, 1, c.r);
            Set_Wpl_Calculation(1);
            ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
            Set_Wpl_Calculation(0);
            EXPECT_NEAR(p.W_pl_y / 1e3, c.W_pl_y, 0.005 * c.W_pl_y);
            EXPECT_NEAR(p.W_pl_z / 1e3, c.W_pl_z, 0.005 * c.W_pl_z);
            // The second pass of a shape builds no nonlinear model.
            if (pass == 1) {
                EXPECT_EQ(DWQB_Model.plastic_model[0], nullptr);
            }
            Profile_Clear(&p);
        }
    }
}

TEST(ProfileSectionValues, ClosedFormsAndImportedProfiles)
{
    Profile_Record flat = Parametric(1, 100, 20, 0, 0, 0, 0);
    ASSERT_EQ(Calc_Section_Values(&flat, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(flat.I_y, 100.0 * 100 * 100 * 20 / 12);
    // Beyond the aspect limit the engine's single plate.
    flat.h = 101;
    ASSERT_EQ(Calc_Section_Values(&flat, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(flat.A, 2020, 1e-6);
    EXPECT_NEAR(flat.y_s, -10, 1e-9);
    EXPECT_NEAR(flat.z_s, 50.5, 1e-9);
    Profile_Record none = Parametric(0, 100, 10, 0, 0, 0, 0);
    EXPECT_EQ(Calc_Section_Values(&none, nullptr, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(none.A, 0);
    Profile_Record imported = Parametric(4, 300, 7.1, 150, 10.7, 1, 15);
    imported.kind = PROFILE_IMPORTED;
    imported.A = 123;
    EXPECT_EQ(Calc_Section_Values(&imported, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(imported.A, 123);
}

// The closed forms of the compact flat bar (either way round) and the solid
// round bar, with the plastic moduli only when switched on; the flat bar
// beyond the aspect limit takes the engine road.
TEST(ProfileSectionValues, WorkedValuesOfTheClosedForms)
{
    struct Case {
        const char* name;
        int    type;
        double h, t, wpl_on;
        double A, I_y, I_z, I_T, y_S, z_S, W_pl_y, W_pl_z;
    };
    const Case cases[] = {
        {"flat 100 x 20", 1, 100, 20, 0, 2000, 1666666.7, 66666.7, -1, -10, 50, 0, 0},
        {"flat 100 x 20, W_pl", 1, 100, 20, 1, 2000, 1666666.7, 66666.7, -1, -10, 50, 50000,
         10000},
        {"flat 20 x 100", 1, 20, 100, 0, 2000, 66666.7, 1666666.7, -1, -50, 10, 0, 0},
        {"round 20", 2, 20, 0, 0, 314.159, 7853.98, 7853.98, 15707.96, -10, 10, 0, 0},
        {"round 20, W_pl", 2, 20, 0, 1, 314.159, 7853.98, 7853.98, 15707.96, -10, 10, 1333.33,
         1333.33},
        // engine road: W_pl = t h^2/4 and h t^2/4 from the limit states
        {"flat 101 x 20, W_pl", 1, 101, 20, 1, 2020, 101.0 * 101 * 101 * 20 / 12,
         101.0 * 20 * 20 * 20 / 12, -1, -10, 50.5, 20 * 101.0 * 101 / 4, 101 * 20.0 * 20 / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile_Record p = Parametric(c.type, c.h, c.t, 0, 0, 0, 0);
        p.W_pl_y = p.W_pl_z = 99;
        Set_Wpl_Calculation(c.wpl_on != 0);
        EXPECT_EQ(Calc_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
        Set_Wpl_Calculation(0);
        EXPECT_NEAR(p.A, c.A, 1e-3);
        EXPECT_NEAR(p.I_y, c.I_y, 0.05 + 1e-9 * c.I_y);
        EXPECT_NEAR(p.I_z, c.I_z, 0.05 + 1e-9 * c.I_z);
        if (c.I_T > 0) {
            EXPECT_NEAR(p.I_T, c.I_T, 0.01);
        }
        EXPECT_NEAR(p.y_s, c.y_S, 1e-9);
        EXPECT_NEAR(p.z_s, c.z_S, 1e-9);
        EXPECT_NEAR(p.W_pl_y, c.W_pl_y, 0.005 + 0.005 * c.W_pl_y);
        EXPECT_NEAR(p.W_pl_z, c.W_pl_z, 0.005 + 0.005 * c.W_pl_z);
        EXPECT_EQ(p.I_w, 0);
        EXPECT_EQ(p.I_yz, 0);
        EXPECT_EQ(p.alpha, 0);
        Profile_Clear(&p);
    }
}

class StiffenedSection : public kxprofile::PrintTest {
protected:
    Stiffened_Section_Record rec = {};
    void SetUp() override
    {
        PrintTest::SetUp();
        Stiffened_Section_Init(&rec);
        rec.profile = Parametric(1, 300, 12, 0, 0, 0, 0);
        Material_Init(&rec.profile.material);
    }
    void TearDown() override
    {
        Profile_Clear(&rec.profile);
        PrintTest::TearDown();
    }
    void Point(int i, double z)
    {
        rec.points[i] = Stress_Point{i, STRESS_POINT_WEB, 0, 0.0, z, 0, 0, 0};
        rec.point_count = std::max(rec.point_count, i + 1);
    }
};

TEST_F(StiffenedSection, PrintLineOfAFlatBar)
{
    Profile_Record bar = Parametric(1, 100, 20, 0, 0, 0, 0);
    Material_Init(&bar.material);
    rec.rows[0].count = -1;
    ASSERT_EQ(Print_Section_Values(&rec, &bar, print, 1, 1), 0);
    EXPECT_EQ(Text(), "Querschnittswerte: A = 20.00 cm²,  z╬\\s╬r = 50.0 mm, I╬\\y╬r = 166.67 "
                      "cm╬/4╬r,  y╬\\s╬r = 0.0 mm, I╬\\z╬r = 6.67 cm╬/4╬r\n");
    Profile_Clear(&bar);
}

// Style 2 puts the values under the heading; the plastic moduli line only
// when asked for and switched on; style 0 prints nothing.
TEST_F(StiffenedSection, PrintStylesAndPlasticModuli)
{
    Profile_Record bar = Parametric(1, 100, 20, 0, 0, 0, 0);
    Material_Init(&bar.material);
    rec.rows[0].count = -1;
    ASSERT_EQ(Print_Section_Values(&rec, &bar, print, 0, 1), 0);
    ASSERT_EQ(Print_Section_Values(&rec, &bar, nullptr, 2, 1), 0);
    EXPECT_EQ(Text(), "");
    ASSERT_EQ(Print_Section_Values(&rec, &bar, print, 1, 1), 0);   // switched off: no moduli
    EXPECT_EQ(Text().find("pl,y"), std::string::npos);
    Set_Wpl_Calculation(1);
    const int code = Print_Section_Values(&rec, &bar, print, 2, 1);
    Set_Wpl_Calculation(0);
    ASSERT_EQ(code, 0);
    const std::string text = Text();
    // A stiffener argument takes the engine road: its limit states give
    // W_pl = t h^2/4 and h t^2/4 within 0.5 %.
    const std::string values =
        "╬_Querschnittswerte\nA = 20.00 cm²,  z╬\\s╬r = 50.0 mm, I╬\\y╬r = 166.67 cm╬/4╬r,  "
        "y╬\\s╬r = 0.0 mm, I╬\\z╬r = 6.67 cm╬/4╬r\n";
    const size_t at = text.rfind(values);
    ASSERT_NE(at, std::string::npos);
    double w_y = 0, w_z = 0;
    ASSERT_EQ(std::sscanf(text.c_str() + at + values.size(),
                          "W╬\\pl,y╬r = %lf cm╬/3╬r, W╬\\pl,z╬r = %lf cm╬/3╬r\n", &w_y, &w_z),
              2);
    EXPECT_NEAR(w_y, 50.0, 0.25);
    EXPECT_NEAR(w_z, 10.0, 0.05);
    Profile_Clear(&bar);
}

// sigma = N/A + My (z - z_s)/I_y on the bar; a torsion moment alone gives
// shear stresses (it is not dropped from the force set).
TEST_F(StiffenedSection, PointStressesOfTheBar)
{
    Point(0, 50);
    Point(1, 250);
    rec.points[2].id = -1;
    rec.point_count = 3;
    ASSERT_EQ(Stiffened_Section_Point_Stresses(&rec, nullptr, nullptr), 0);
    const double A = 300 * 12, I = 12 * 300.0 * 300 * 300 / 12;
    const double forces[6] = {10000, 2e6, 0, 0, 0, 0};
    ASSERT_EQ(Stiffened_Section_Point_Stresses(&rec, forces, nullptr), 0);
    EXPECT_NEAR(rec.points[0].sigma, 10000 / A + 2e6 * (50 - 150) / I, 1e-9);
    EXPECT_NEAR(rec.points[1].sigma, 10000 / A + 2e6 * (250 - 150) / I, 1e-9);
    EXPECT_EQ(rec.points[2].sigma, 0);
    const double torsion[6] = {0, 0, 0, 0, 0, 1e5};
    ASSERT_EQ(Stiffened_Section_Point_Stresses(&rec, torsion, nullptr), 0);
    EXPECT_EQ(rec.points[0].sigma, 0);
    EXPECT_EQ(rec.points[0].tau, 0);   // on the midline of the open plate
    rec.points[0].y = 6;               // on its face: tau = T t / I_T
    ASSERT_EQ(Stiffened_Section_Point_Stresses(&rec, nullptr, nullptr), 0);
    ASSERT_EQ(Stiffened_Section_Point_Stresses(&rec, torsion, nullptr), 0);
    EXPECT_NEAR(std::fabs(rec.points[0].tau), 1e5 * 12 / (300 * 12.0 * 12 * 12 / 3), 0.01);
    const double tiny[6] = {0.0005, 0, 0, 0, 0, 0};
    EXPECT_EQ(Stiffened_Section_Point_Stresses(&rec, tiny, nullptr), 0);
}

// A stiffener on the bar and an opening: the point in the opening lies on no
// plate, which fails the evaluation; a row of 25 stiffeners builds 20.
TEST_F(StiffenedSection, StiffenersOpeningsAndBounds)
{
    rec.rows[0].count = 1;
    rec.rows[0].spacing[0] = 150;
    rec.rows[0].stiffener.type = 1;
    rec.rows[0].stiffener.h = 80;
    rec.rows[0].stiffener.t_w = 10;
    rec.openings.plate[0].width[0] = 20;
    rec.openings.plate[0].centre[0] = 60;
    Point(0, 65);
    Point(1, 100);
    EXPECT_EQ(Stiffened_Section_Point_Stresses(&rec, nullptr, print), 1);
    EXPECT_EQ(rec.points[0].line, 0);
    EXPECT_NE(rec.points[1].line, 0);
    rec.openings.plate[0].width[0] = 0;
    rec.rows[0].count = 25;
    for (int i = 0; i < 25; ++i) rec.rows[0].spacing[i] = 10;
    rec.point_count = 60;
    for (int i = 0; i < STRESS_POINTS; ++i) Point(i, 5 + i);
    rec.point_count = 60;
    EXPECT_EQ(Stiffened_Section_Point_Stresses(&rec, nullptr, nullptr), 0);
    // bar: 21 segments and 20 stiffeners
    EXPECT_EQ(DWQB_Model.header.line_count, 41);
}

}  // namespace
