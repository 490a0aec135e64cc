// Heat-affected zones of welded aluminium sections: which sections hold
// welds, b_haz of EN 1999-1-1 6.1.6.3 and the design strength every check
// rests on, f_d = min(rho_o,haz f_o/gamma_M1, rho_u,haz f_u/gamma_M2)
// (6.1.6.2, every plate at rho_haz), against hand values.
#include "profile/alhaz.h"

#include <gtest/gtest.h>

#include <string>

#include "nad/nadec9.h"
#include "nad/nadset.h"
#include "profile/alguete.h"
#include "profile/material.h"
#include "profile/profile_fixture.h"

namespace {

// b_haz of 6.1.6.3(3), MIG welding, interpass temperature up to 60 °C.
TEST(AluHAZ, WidthOfTheZoneByPlateThickness)
{
    const struct {
        double t, b_haz;   // mm
    } rows[] = {{3, 20}, {6, 20}, {6.5, 30}, {12, 30}, {12.5, 35}, {25, 35}, {30, 40}};
    for (const auto& r : rows) EXPECT_EQ(Alu_HAZ_Width(r.t), r.b_haz) << r.t;
}

Profile_Record Section(int type, int rolled, int family, int grade, double f_y, double f_u)
{
    Profile_Record p = kxprofile::Parametric(type, 154, 8, 120, 12, 120, 12, rolled, rolled ? 1 : 0, 0);
    p.material.family = family;
    p.material.user_defined = 0;
    p.material.grade = grade;
    p.material.f_y = f_y;
    p.material.f_u = f_u;
    return p;
}

// The strength the checks take (f_d·gamma_M1), gamma_M1 = 1.10 and gamma_M2
// = 1.25 (EN 1999-1-1 6.1.3).
TEST(AluHAZ, StrengthOfTheSectionsChecks)
{
    ASSERT_NEAR(NAD_Get_EC9()->gamma_m2, 1.25, 1e-12);
    // A user row whose rho_u,haz is low enough for the fracture term to govern:
    // f_d = min(1.0·200/1.10, 0.5·300/1.25) = min(181.82, 120.0) = 120.0 N/mm².
    Alu_Grade_Record user = *Alu_Grade_Fallback_Row();
    user.id = 7;
    user.f_o = 200, user.f_u = 300, user.rho_o_haz = 1.0, user.rho_u_haz = 0.5;
    const int user_id = Alu_Grade_Add_User(&user);
    ASSERT_EQ(user_id, 0x8007);
    const struct {
        const char* name;
        int         type, rolled, family, grade;
        double      f_y, f_u;
        double      strength;   // hand value
    } rows[] = {
        // 6082 T6/T651 plate, Table 3.2a: rho_o,haz 0.49, rho_u,haz 0.62;
        // min(0.49·255/1.10, 0.62·300/1.25) = 113.59 = f_d, times 1.10 = 124.95.
        {"welded I 6082", PROFILE_I, 0, MATERIAL_ALUMINIUM, 43, 255, 300, 0.49 * 255},
        {"box 6082, always welded", PROFILE_BOX, 1, MATERIAL_ALUMINIUM, 43, 255, 300, 0.49 * 255},
        {"welded channel 6082", PROFILE_C, 0, MATERIAL_ALUMINIUM, 43, 255, 300, 0.49 * 255},
        {"extruded I 6082", PROFILE_I, 1, MATERIAL_ALUMINIUM, 43, 255, 300, 255},
        {"flat bar 6082, no weld", PROFILE_FLAT, 0, MATERIAL_ALUMINIUM, 43, 255, 300, 255},
        {"welded I S235", PROFILE_I, 0, MATERIAL_STEEL, 0, 235, 360, 235},
        {"welded I, fracture governs", PROFILE_I, 0, MATERIAL_ALUMINIUM, user_id, 200, 300, 120.0 * 1.10},
        // 6082 T6 forging (Table 3.3) gives f_o,haz = 125 without the ratio:
        // rho_o,haz = 125/260 = 0.481, rho_u,haz = 185/310 = 0.597;
        // min(125/1.10, 185/1.25) = 113.64, times 1.10 = 125.0.
        {"welded I, forging 6082", PROFILE_I, 0, MATERIAL_ALUMINIUM, 95, 260, 310, 125.0},
    };
    for (const auto& r : rows) {
        const Profile_Record p = Section(r.type, r.rolled, r.family, r.grade, r.f_y, r.f_u);
        EXPECT_NEAR(Section_Resistance_Strength(&p, 1.10), r.strength, 1e-9) << r.name;
    }
    // Strengths given by the user name no alloy: no factor, no strength.
    Profile_Record p = Section(PROFILE_I, 0, MATERIAL_ALUMINIUM, 43, 255, 300);
    p.material.user_defined = 1;
    Alu_HAZ_Record h;
    EXPECT_EQ(Alu_HAZ_of(&p, 1.10, &h), 1);
    EXPECT_EQ(h.known, 0);
    EXPECT_EQ(Section_Resistance_Strength(&p, 1.10), 0.0);
    Alu_Grade_Clear_User();
}

// The factors are rho_o,haz and rho_u,haz (EN 1999-1-1 6.1.6.2), the print
// font's rho (byte 0xCB, "╦" in this source), never its eta (0xC1, "┴"):
// 6082 T6/T651 plate, Table 3.2a: 0.49 and 0.62; without the alloy's row
// (strengths given by the user) the line says they are not known.
class AluHAZPrint : public kxprofile::PrintTest {};

TEST_F(AluHAZPrint, FactorsArePrintedAsRho)
{
    Profile_Record p = Section(PROFILE_I, 0, MATERIAL_ALUMINIUM, 43, 255, 300);
    Alu_HAZ_Record h;
    ASSERT_EQ(Alu_HAZ_of(&p, 1.10, &h), 1);
    Alu_HAZ_Print(&p, &h, print);
    p.material.user_defined = 1;
    ASSERT_EQ(Alu_HAZ_of(&p, 1.10, &h), 1);
    Alu_HAZ_Print(&p, &h, print);
    const std::string text = Text();
    EXPECT_NE(text.find("alle Bleche mit ╦╬\\o,haz╬r = 0.49,  ╦╬\\u,haz╬r = 0.62"), std::string::npos)
        << text;
    EXPECT_NE(text.find("min(╦╬\\o,haz╬r"), std::string::npos) << text;
    EXPECT_NE(text.find("╦╬\\u,haz╬r der Legierung nicht bekannt"), std::string::npos) << text;
    EXPECT_EQ(text.find("┴"), std::string::npos) << text;
}

}  // namespace
