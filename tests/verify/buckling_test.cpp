// The gates before a plastic check: the c/t utilisation against the class the
// method admits, plate buckling by the class of the section and of its web,
// and shear buckling of an unstiffened web after EN 1993-1-1 6.2.6(6):
// h_w/t_w <= 72 epsilon/eta (S355, eta = 1.2: 48.817).
#include "verify_fixture.h"

#include "ktools/koliwrt_marks.h"
#include "nad/nadset.h"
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
                          " 2  ê  genauer Nachweis erforderlich " + Oli_Mark_Error() + "\n");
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
// 137.6; with web 12 it is 57.33. Without shear force, for an imported
// section and for a profile without an I's web the gate stays open.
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
        {"rectangular hollow", PROFILE_RECT_HOLLOW, PROFILE_PARAMETRIC, 5, 0, 420e3, 0, 0},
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
                          "  ê  genauer Nachweis erforderlich " + Oli_Mark_Error() + "\n");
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
                  "t╬\\p╬r = 10.0 mm  ê  genauer Nachweis erforderlich " + Oli_Mark_Error() + "\n" +
                  "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 60.00 " + Oli_Red_Begin() + "╬H>╬r" +
                  Oli_Colour_End() + " 72╬/.╬r¥/┴ = 48.82  ê  genauer Nachweis erforderlich " +
                  Oli_Mark_Error() + "\n");
}

}  // namespace
