// The gates before a plastic check: the c/t utilisation against the class the
// method admits, plate buckling by the class of the section and of its web,
// and shear buckling of an unstiffened web after EN 1993-1-1 6.2.6(6):
// h_w/t_w <= 72 epsilon/eta (S355, eta = 1.2: 48.817).
#include "verify_fixture.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "nad/nadset.h"
#include "profile/material.h"
#include "profile/profgeom.h"
#include "verify/buckling.h"
#include "verify/ctprofile.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

using kxverify::Has;
using kxverify::IPE300;
using kxverify::PrintTest;

TEST(CalcCtUtilisation, AgainstTheAdmissibleClass)
{
    const Profile_Record p = IPE300();
    const double web = 35.0141 / 0.813617;   // lambda of the web
    // Mode 0 admits class 3 (web 43.03/42), mode 1 class 2 (43.03/38).
    EXPECT_NEAR(Calc_CT_Utilisation(&p, 0, 100000, 0, 0, 1.0, 1, 0, nullptr, 0), web / 42, 1e-4);
    EXPECT_NEAR(Calc_CT_Utilisation(&p, 1, 100000, 0, 0, 1.0, 1, 0, nullptr, 0), web / 38, 1e-4);
    EXPECT_EQ(Calc_CT_Utilisation(&p, -1, 100000, 0, 0, 1.0, 1, 0, nullptr, 0), 0.0);
    Profile_Record imported = p;
    imported.kind = PROFILE_IMPORTED;
    EXPECT_EQ(Calc_CT_Utilisation(&imported, 0, 100000, 0, 0, 1.0, 1, 0, nullptr, 0), 0.0);
}

// A root radius that is no number leaves every plate of an IPE 300 without a
// c/t ratio: under compression or bending the gates must not read "class 0"
// as a pass. Without forces nothing is to be classified and nothing fails.
TEST(CalcCtUtilisation, NothingClassifiedUnderCompressionIsNotComputable)
{
    const Profile_Record p = kxverify::Rolled_I(300, 150, 7.1, 10.7,
                                                std::numeric_limits<double>::quiet_NaN(), kxverify::GRADE_S355);
    struct Case {
        double N, M_y;
        bool computable;
    } const CASES[] = {{100000, 0, false}, {0, 50e6, false}, {-100000, 0, true}, {0, 0, true}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.N + c.M_y);
        const double U = Calc_CT_Utilisation(&p, 0, c.N, c.M_y, 0, 1.0, 1, 0, nullptr, 0);
        EXPECT_EQ(std::isfinite(U), c.computable) << U;
        EXPECT_EQ(Check_Plate_Buckling_Class(&p, 1, c.N, c.M_y, 0, 1.0, nullptr, 0), c.computable ? 0 : 1);
    }
}

class PlateBuckling : public PrintTest {};

TEST_F(PlateBuckling, SectionAboveTheAdmissibleClass)
{
    const Profile_Record p = IPE300();
    EXPECT_EQ(Check_Plate_Buckling_Class(&p, 1, 100000, 0, 0, 1.0, print, 2), 1);
    EXPECT_EQ(Text(), std::string("Nachweisverfahren 'Elastisch-Plastisch' ê zul. Q-Klasse 2\n"
                                  "Plattenbeulen: Q-Klasse des Profils 4 ") +
                          Oli_Red_Begin() + "╬H>╬r" + Oli_Colour_End() +
                          " 2  ê  genauer Nachweis erforderlich" OLI_NO_BREAK_SPACE + Oli_Mark_Error() + "\n");
}

TEST_F(PlateBuckling, SectionWithinTheAdmissibleClass)
{
    const Profile_Record p = IPE300();
    EXPECT_EQ(Check_Plate_Buckling_Class(&p, 0, 0, 50e6, 0, 1.0, print, 1), 0);
    EXPECT_EQ(Text(), std::string("Plattenbeulen: Q-Klasse des Profils 1 ¾ 3  ") + Oli_Mark_Ok() + "\n");
}

TEST_F(PlateBuckling, SwitchedOffOrImported)
{
    const Profile_Record p = IPE300();
    EXPECT_EQ(Check_Plate_Buckling_Class(&p, -1, 100000, 0, 0, 1.0, print, 2), 0);
    Profile_Record imported = p;
    imported.kind = PROFILE_IMPORTED;
    EXPECT_EQ(Check_Plate_Buckling_Class(&imported, 1, 100000, 0, 0, 1.0, print, 2), 0);
    EXPECT_EQ(Text(), "");
}

// The plate buckling check serves stability: no raised class-3 limit. A flat
// bar 450 x 10 in S235 with c/t 45 > 42 under a small force stays class 4.
TEST_F(PlateBuckling, NoRaisedLimit)
{
    const Profile_Record p = kxverify::Checked(PROFILE_FLAT, 450, 10, 0, 0, 0, 0, 0, 0, 0,
                                               kxverify::GRADE_S235);
    EXPECT_EQ(Check_Plate_Buckling_Class(&p, 0, 1000, 0, 0, 1.0, nullptr, 0), 1);
}

TEST_F(PlateBuckling, WebPlate)
{
    const Profile_Record p = IPE300();
    EXPECT_EQ(Check_Web_Plate_Buckling_Class(&p, 1, 100000, 0, 0, 1.0, nullptr, 2), 1);
    EXPECT_EQ(Check_Web_Plate_Buckling_Class(&p, 1, 0, 50e6, 0, 1.0, print, 2), 0);
    EXPECT_EQ(Check_Web_Plate_Buckling_Class(&p, -1, 100000, 0, 0, 1.0, print, 2), 0);
    EXPECT_EQ(Text(), std::string("Plattenbeulen: Q-Klasse des Stegblechs 1 ¾ 2  ") + Oli_Mark_Ok() + "\n");
}

// eta of EN 1993-1-5 comes from the annex in force.
class ShearBuckling : public PrintTest {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        saved_eta = NAD_Get_EC3()->ec3_8.eta;
        NAD_Get_EC3()->ec3_8.eta = 1.2;
    }
    void TearDown() override
    {
        NAD_Get_EC3()->ec3_8.eta = saved_eta;
        PrintTest::TearDown();
    }
    double saved_eta = 1;
};

TEST_F(ShearBuckling, LimitWithEta)
{
    const double L = 72 * 0.8136165134668 / 1.2;
    EXPECT_NEAR(L, 48.817, 0.001);
    EXPECT_EQ(Check_Shear_Buckling(48.815, 1, 355, 210000, nullptr, 0), 0);
    EXPECT_EQ(Check_Shear_Buckling(L + 0.001, 1, 355, 210000, nullptr, 0), 0);
    EXPECT_EQ(Check_Shear_Buckling(48.82, 1, 355, 210000, nullptr, 0), 1);
    // A web of no thickness, or dimensions that are no numbers, fail.
    EXPECT_EQ(Check_Shear_Buckling(500, 0, 355, 210000, nullptr, 0), 1);
    EXPECT_EQ(Check_Shear_Buckling(0, 0, 355, 210000, nullptr, 0), 1);
    EXPECT_EQ(Check_Shear_Buckling(std::numeric_limits<double>::quiet_NaN(), 10, 355, 210000,
                                   nullptr, 0),
              1);
}

// The web of an I-like profile under shear: h_w = h - t_fo - t_fu against
// 72 epsilon/eta (EN 1993-1-5 5.1(2); S235: epsilon = 1, eta = 1.2, limit
// 60.00). A welded I 728 x 300, web 5, flanges 20 has h_w/t_w = 688/5 =
// 137.6; with web 12 it is 57.33. Without shear force and for an imported
// section the gate stays open.
TEST_F(ShearBuckling, WebOfAnILikeProfile)
{
    struct Case {
        const char* label;
        int type, kind;
        double t_w, V_y, V_z;
        int gated;
        double ratio;
    } cases[] = {
        {"slender web, V_z", PROFILE_I, PROFILE_PARAMETRIC, 5, 0, 420e3, 1, 137.6},
        {"slender web, V_y", PROFILE_I, PROFILE_PARAMETRIC, 5, 10e3, 0, 1, 137.6},
        {"stocky web", PROFILE_I, PROFILE_PARAMETRIC, 12, 0, 420e3, 0, 688.0 / 12},
        {"no shear force", PROFILE_I, PROFILE_PARAMETRIC, 5, 0, 0, 0, 0},
        {"imported", PROFILE_I, PROFILE_IMPORTED, 5, 0, 420e3, 0, 0},
        // The webs of a hollow section are gated too (h_w = h - 2 t_f).
        {"rectangular hollow", PROFILE_RECT_HOLLOW, PROFILE_PARAMETRIC, 5, 0, 420e3, 1, 137.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Profile_Record p = kxverify::Checked(c.type, 728, c.t_w, 300, 20, 300, 20, 0, 0, 0,
                                             kxverify::GRADE_S235);
        p.kind = c.kind;
        double ratio = -1;
        EXPECT_EQ(Check_Web_Shear_Buckling(&p, c.V_y, c.V_z, nullptr, 0, &ratio), c.gated);
        EXPECT_NEAR(ratio, c.ratio, 1e-9);
    }
    const Profile_Record p = kxverify::Checked(PROFILE_I, 728, 5, 300, 20, 300, 20, 0, 0, 0,
                                               kxverify::GRADE_S235);
    Check_Web_Shear_Buckling(&p, 0, 420e3, print, 2, nullptr);
    EXPECT_EQ(Text(), std::string("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 137.60 ") + Oli_Red_Begin() + "╬H>╬r" +
                          Oli_Colour_End() + " 72╬/.╬r¥/┴ = 60.00,  h╬\\p╬r = 688.0 mm,  t╬\\p╬r = 5.0 mm"
                          "  ê  genauer Nachweis erforderlich" OLI_NO_BREAK_SPACE + Oli_Mark_Error() + "\n");
}

// A limit that cannot hold lets no web pass: an annex eta of 0 (or one that
// is no number) makes 72 epsilon/eta of EN 1993-1-5 5.1(2) infinite or no
// number, and a web of h_w/t_w = 81.7 would need no shear buckling check at
// all. The gate closes (the combination has no proof) and the line says the
// limit cannot be determined. eta 1.2 keeps the limit 48.82 for S355.
TEST_F(ShearBuckling, EtaThatCannotHoldClosesTheGate)
{
    const struct {
        double eta;
        double h_w;
        int gated;
    } rows[] = {
        {0.0, 817, 1}, {-1.2, 817, 1}, {std::numeric_limits<double>::quiet_NaN(), 817, 1},
        {std::numeric_limits<double>::infinity(), 400, 1},
        {1.2, 400, 0},   // 40.00 <= 72 eps/eta = 48.82
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.eta);
        NAD_Get_EC3()->ec3_8.eta = r.eta;
        EXPECT_EQ(Check_Shear_Buckling(r.h_w, 10, 355, 210000, nullptr, 0), r.gated);
    }
    NAD_Get_EC3()->ec3_8.eta = 0.0;
    Check_Shear_Buckling(817, 10, 355, 210000, print, 1);
    EXPECT_EQ(Text(), std::string("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 81.70 ") + Oli_Red_Begin() + "╬H>╬r" +
                          Oli_Colour_End() + " 72╬/.╬r¥/┴ nicht bestimmbar  ê  genauer Nachweis erforderlich" OLI_NO_BREAK_SPACE +
                          Oli_Mark_Error() + "\n");
}

TEST_F(ShearBuckling, ProtocolLines)
{
    Check_Shear_Buckling(400, 10, 355, 210000, print, 2);
    Check_Shear_Buckling(600, 10, 355, 210000, print, 2);
    Check_Shear_Buckling(600, 10, 355, 210000, print, 1);
    EXPECT_EQ(Text(),
              std::string("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 40.00 ¾ 72╬/.╬r¥/┴ = 48.82,  h╬\\p╬r = "
                          "400.0 mm,  t╬\\p╬r = 10.0 mm  ") +
                  Oli_Mark_Ok() + "\n" + "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 60.00 " + Oli_Red_Begin() +
                  "╬H>╬r" + Oli_Colour_End() + " 72╬/.╬r¥/┴ = 48.82,  h╬\\p╬r = 600.0 mm,  "
                  "t╬\\p╬r = 10.0 mm  ê  genauer Nachweis erforderlich" OLI_NO_BREAK_SPACE + Oli_Mark_Error() + "\n" +
                  "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 60.00 " + Oli_Red_Begin() + "╬H>╬r" +
                  Oli_Colour_End() + " 72╬/.╬r¥/┴ = 48.82  ê  genauer Nachweis erforderlich" OLI_NO_BREAK_SPACE +
                  Oli_Mark_Error() + "\n");
}

// Every family whose record gives webs is gated, each web of a box along its
// slope, by the limit of its material: 72 epsilon/eta for steel (EN 1993-1-1
// 6.2.6(6), EN 1993-1-5 5.1(2); S235, eta 1.2: 60.00), 39 epsilon for an
// aluminium alloy (EN 1999-1-1 6.5.5(2); f_o = 250: epsilon 1, limit 39.00).
// Under V_y the flanges of a closed section between its webs carry the shear
// and are gated as well. Sections without webs stay open.
TEST_F(ShearBuckling, EveryFamilyWithWebsByItsMaterial)
{
    struct Case {
        const char* label;
        int type;
        double h, t_w, b_fo, t_fo, b_fu, t_fu;
        bool aluminium;
        double V_y, V_z;
        int gated;
        double ratio;   // h_w/t_w by hand
    } cases[] = {
        // Welded box girder of the two webs 1200 x 8 (rectangular hollow
        // type): 1200/8 = 150 > 60.
        {"hollow, webs 1200 x 8", PROFILE_RECT_HOLLOW, 1232, 8, 600, 16, 600, 16, false, 0, 1500e3, 1, 150},
        {"hollow, webs 400 x 8", PROFILE_RECT_HOLLOW, 432, 8, 600, 16, 600, 16, false, 0, 1500e3, 0, 50},
        // V_y: flanges (600 - 2·8)/16 = 36.5 pass, (1000 - 2·16)/8 = 121 fail.
        {"hollow, V_y, stocky flanges", PROFILE_RECT_HOLLOW, 432, 8, 600, 16, 600, 16, false, 500e3, 0, 0, 50},
        {"hollow, V_y, slender flanges", PROFILE_RECT_HOLLOW, 432, 16, 1000, 8, 1000, 8, false, 500e3, 0, 1, 121},
        // Box of parallel webs 1200 x 8, and with inclined webs: flanges 600
        // and 800 wide, the web runs 100 mm outwards over 1200 mm:
        // (1200² + 100²)^½/8 = 150.52.
        {"box", PROFILE_BOX, 1232, 8, 600, 16, 600, 16, false, 0, 1500e3, 1, 150},
        {"box, inclined webs", PROFILE_BOX, 1232, 8, 600, 16, 800, 16, false, 0, 1500e3, 1,
         sqrt(1200.0 * 1200 + 100 * 100) / 8},
        // Welded channel and Z, web 960 x 8: 120 > 60.
        {"welded channel", PROFILE_C, 984, 8, 200, 12, 200, 12, false, 0, 800e3, 1, 120},
        {"welded Z", PROFILE_Z, 984, 8, 200, 12, 200, 12, false, 0, 800e3, 1, 120},
        {"stocky channel", PROFILE_C, 384, 8, 200, 12, 200, 12, false, 0, 800e3, 0, 45},
        // Tee 500, flange 12, web 6: (500 - 12)/6 = 81.33.
        {"welded tee", PROFILE_T, 500, 6, 200, 12, 200, 12, false, 0, 200e3, 1, 488.0 / 6},
        // Aluminium I, web 950 x 10 (95 > 39) and 360 x 10 (36 <= 39).
        {"aluminium I, 95", PROFILE_I, 970, 10, 300, 10, 300, 10, true, 0, 300e3, 1, 95},
        {"aluminium I, 36", PROFILE_I, 380, 10, 300, 10, 300, 10, true, 0, 300e3, 0, 36},
        // No webs: tube, angle, flat bar.
        {"tube", PROFILE_TUBE, 1000, 5, 0, 0, 0, 0, false, 0, 300e3, 0, 0},
        {"angle", PROFILE_ANGLE, 200, 5, 200, 5, 0, 0, false, 0, 30e3, 0, 0},
        {"flat bar", PROFILE_FLAT, 800, 5, 0, 0, 0, 0, false, 0, 30e3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Profile_Record p = kxverify::Checked(c.type, c.h, c.t_w, c.b_fo, c.t_fo, c.b_fu, c.t_fu, 0,
                                             0, 0, kxverify::GRADE_S235);
        if (c.aluminium) {
            // An alloy of the user's strengths, f_o 250 for every thickness:
            // each plate is evaluated at its own thickness as the section was.
            p.material.family = MATERIAL_ALUMINIUM;
            p.material.user_defined = 1;
            p.material.f_y = p.material.f_y1 = 250;   // f_o
            p.material.f_u1 = 290;
            p.material.E = 70000;
        }
        double ratio = -1;
        EXPECT_EQ(Check_Web_Shear_Buckling(&p, c.V_y, c.V_z, nullptr, 0, &ratio), c.gated);
        EXPECT_NEAR(ratio, c.ratio, 1e-9);
    }
}

// An alloy's web takes the f_o of the row of EN 1999-1-1 Table 3.2b that
// covers its own thickness, not the section's lowest: an I in 6060 T5
// with a web 240 x 4 (row t <= 5 mm, f_o = 120) and flanges 100 x 8 (row
// 5 < t <= 25 mm, f_o = 100, the section's). 6.5.5(2): h_w/t_w = 60 >
// 39 (250/120)^0.5 = 56.29, so the web is gated, where the section's 100
// N/mm² would give 39 (250/100)^0.5 = 61.66 and let it through.
TEST_F(ShearBuckling, AluminiumWebTakesTheRowOfItsOwnThickness)
{
    Profile_Record p = kxverify::Checked(PROFILE_I, 256, 4, 100, 8, 100, 8, 0, 0, 0, kxverify::GRADE_S235);
    p.material.family = MATERIAL_ALUMINIUM;
    p.material.grade = 57;   // 6060 T5, t <= 5 mm
    ASSERT_EQ(Material_Values_for_Section(&p.material, &p, nullptr, 0, ""), 0);
    ASSERT_EQ(p.material.f_y, 100);
    double ratio = -1;
    EXPECT_EQ(Check_Web_Shear_Buckling(&p, 0, 100e3, nullptr, 0, &ratio), 1);
    EXPECT_NEAR(ratio, 60, 1e-9);
}

// The aluminium line names its own limit; a failing flange is named.
TEST_F(ShearBuckling, AluminiumLineAndFlangeLine)
{
    Profile_Record p = kxverify::Checked(PROFILE_I, 970, 10, 300, 10, 300, 10, 0, 0, 0,
                                         kxverify::GRADE_S235);
    p.material.family = MATERIAL_ALUMINIUM;
    p.material.user_defined = 1;   // the user's f_o 250 for every thickness
    p.material.f_y = p.material.f_y1 = 250;
    p.material.f_u1 = 290;
    p.material.E = 70000;
    Check_Web_Shear_Buckling(&p, 0, 300e3, print, 1, nullptr);
    const Profile_Record box = kxverify::Checked(PROFILE_RECT_HOLLOW, 432, 16, 1000, 8, 1000, 8, 0,
                                                 0, 0, kxverify::GRADE_S235);
    Check_Web_Shear_Buckling(&box, 500e3, 0, print, 1, nullptr);
    EXPECT_EQ(Text(), std::string("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 95.00 ") + Oli_Red_Begin() + "╬H>╬r" +
                          Oli_Colour_End() + " 39╬/.╬r¥ = 39.00  ê  genauer Nachweis erforderlich" OLI_NO_BREAK_SPACE +
                          Oli_Mark_Error() + "\n" + "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 26.00 ¾ 72╬/.╬r¥/┴ = "
                          "60.00  " + Oli_Mark_Ok() + "\n" + "Schubbeulen: Flansche h╬\\p╬r/t╬\\p╬r = "
                          "121.00 " + Oli_Red_Begin() + "╬H>╬r" + Oli_Colour_End() +
                          " 72╬/.╬r¥/┴ = 60.00  ê  genauer Nachweis erforderlich" OLI_NO_BREAK_SPACE +
                          Oli_Mark_Error() + "\n");
}

// An imported section's webs are not known: under shear its print list says
// that shear buckling is not checked; the gate itself stays open.
TEST_F(ShearBuckling, ImportedSectionIsSaidUnchecked)
{
    Profile_Record p = kxverify::Checked(PROFILE_I, 728, 5, 300, 20, 300, 20, 0, 0, 0,
                                         kxverify::GRADE_S235);
    p.kind = PROFILE_IMPORTED;
    EXPECT_EQ(Shear_Buckling_Unchecked(&p, 0, 0, print), 0);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Refuse_Shear_Buckling(&p, 0, 420e3, print, 1), 0);
    EXPECT_EQ(Text(), "Schubbeulen: die Stege eines importierten Querschnitts sind nicht bekannt, "
                      "Schubbeulen ist nicht untersucht\n");
    p.kind = PROFILE_PARAMETRIC;
    EXPECT_EQ(Shear_Buckling_Unchecked(&p, 0, 420e3, nullptr), 0);
}

// A stainless grade of the list takes 52 epsilon/eta (EN 1993-1-4 5.6(2);
// epsilon = (235/f_y · E/210000)^½ of its own f_y and E, eta 1.2): a welded I
// whose web lies halfway between that limit and the carbon-steel one (62
// epsilon/eta) is gated, one at 0.9 of it is not.
TEST_F(ShearBuckling, StainlessGradeTakesItsOwnLimit)
{
    for (int grade = GRADE_LIST_FIRST_STAINLESS; grade < GRADE_LIST_COUNT; grade++) {
        SCOPED_TRACE(grade);
        const Profile_Record probe = kxverify::Checked(PROFILE_I, 520, 10, 250, 10, 250, 10, 0, 0, 0, grade);
        const double eps = sqrt(235 / probe.material.f_y * probe.material.E / 210000);
        struct Row {
            double ratio;
            int gated;
        } rows[] = {{62 * eps / 1.2, 1}, {0.9 * 52 * eps / 1.2, 0}};
        for (const Row& r : rows) {
            // Flanges 10, web 10: h = 10 r + 20.
            Profile_Record p = kxverify::Checked(PROFILE_I, 10 * r.ratio + 20, 10, 250, 10, 250, 10,
                                                 0, 0, 0, grade);
            ASSERT_EQ(p.material.f_y, probe.material.f_y);
            double ratio = 0;
            EXPECT_EQ(Check_Web_Shear_Buckling(&p, 0, 100e3, nullptr, 0, &ratio), r.gated);
            EXPECT_NEAR(ratio, r.ratio, 1e-9);
        }
    }
}

// epsilon of the shear buckling limit is that of the plate considered (EN
// 1993-1-5 5.1(2)). In S355 the section's f_y is that of its thickest plate:
// 335 N/mm² for 50 mm (EN 1993-1-1 Table 3.1, 40 < t <= 80), while a 10.1 mm
// plate has 355 (t <= 40). With eta = 1.2 the limit of the thin plate is
// 72 (235/355)^½/1.2 = 48.817; with the thick plate's f_y it would be
// 72 (235/335)^½/1.2 = 50.253, which passes the middle rows wrongly.
// Under V_y the flanges of a closed section are gated by their own f_y, and
// the refusal on standard error names the plate it refused.
TEST_F(ShearBuckling, EachPlateTakesTheYieldStrengthOfItsOwnThickness)
{
    const double t = 10.1, T = 50;   // thin plate, thick plates (mm)
    struct Case {
        const char* label;
        int type;
        double ratio;   // h_w/t or (b - 2 t_w)/t of the thin plate
        double V_y, V_z;
        int gated;
        const char* named;   // the plate on standard error
    } cases[] = {
        {"I, web just within 48.817", PROFILE_I, 48.80, 0, 300e3, 0, nullptr},
        {"I, web just beyond 48.817", PROFILE_I, 48.83, 0, 300e3, 1, "Steg mit h_w/t_w = 48.83"},
        {"I, web below 50.253", PROFILE_I, 50.20, 0, 300e3, 1, "Steg mit h_w/t_w = 50.20"},
        {"I, web beyond both", PROFILE_I, 50.30, 0, 300e3, 1, "Steg mit h_w/t_w = 50.30"},
        {"box, flanges just within", PROFILE_BOX, 48.80, 300e3, 0, 0, nullptr},
        {"box, flanges just beyond", PROFILE_BOX, 48.83, 300e3, 0, 1,
         "Flansch oben mit b/t = 48.83"},
        {"box, flanges below 50.253", PROFILE_BOX, 50.20, 300e3, 0, 1,
         "Flansch oben mit b/t = 50.20"},
        {"hollow, flanges just beyond", PROFILE_RECT_HOLLOW, 48.83, 300e3, 0, 1,
         "Flansch mit b/t = 48.83"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The I: web t between flanges T. The closed sections: webs T, 400 mm
        // between the flanges (ratio 8), flanges t, b = ratio t + 2 T.
        const bool I = c.type == PROFILE_I;
        const Profile_Record p =
            I ? kxverify::Checked(PROFILE_I, c.ratio * t + 2 * T, t, 300, T, 300, T, 0, 0, 0,
                                  kxverify::GRADE_S355)
              : kxverify::Checked(c.type, 400 + 2 * t, T, c.ratio * t + 2 * T, t,
                                  c.ratio * t + 2 * T, t, 0, 0, 0, kxverify::GRADE_S355);
        ASSERT_EQ(p.material.f_y, 335);   // EN 1993-1-1 Table 3.1, S355, 40 < t <= 80
        double ratio = 0;
        EXPECT_EQ(Check_Web_Shear_Buckling(&p, c.V_y, c.V_z, nullptr, 0, &ratio), c.gated);
        EXPECT_NEAR(ratio, c.gated || I ? c.ratio : 400 / T, 1e-9);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Refuse_Shear_Buckling(&p, c.V_y, c.V_z, nullptr, 0), c.gated);
        const std::string err = testing::internal::GetCapturedStderr();
        if (!c.named) {
            EXPECT_EQ(err, "");
            continue;
        }
        EXPECT_TRUE(Has(err, std::string("Nachweis: ") + c.named)) << err;
        EXPECT_TRUE(Has(err, "72 eps/eta (EN 1993-1-5, 5.1(2)) braucht einen Schubbeulnachweis, "
                             "Querschnitt nicht nachgewiesen"))
            << err;
    }
    // The print list shows the limit of the thin plate.
    const Profile_Record p = kxverify::Checked(PROFILE_I, 48.83 * t + 2 * T, t, 300, T, 300, T, 0,
                                               0, 0, kxverify::GRADE_S355);
    Check_Web_Shear_Buckling(&p, 0, 300e3, print, 1, nullptr);
    EXPECT_TRUE(Has(Text(), " 72╬/.╬r¥/┴ = 48.82  ê  genauer Nachweis erforderlich")) << Text();
}

}  // namespace
