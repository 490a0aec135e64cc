// Single plates in uniform compression, stiffeners and the flange width test
// of I-like profiles.
#include "verify_fixture.h"

#include "ktools/koliwrt_marks.h"
#include "verify/ctclass.h"
#include "verify/ctsingle.h"

#include <string>

namespace {

using kxverify::PrintTest;

// An outstand 200 x 10 of S235 under 20000 N: c/t = 20, sigma_com = 10, the
// class-3 limit rises from 14 to 14 sqrt(23.5) = 67.87.
TEST(CtClassifySinglePlate, RaisedLimitOfALightlyLoadedPlate)
{
    EXPECT_EQ(CT_Classify_Single_Plate(CT_OUTSTAND, 200, 10, 235, 20000, 1.0, nullptr, 0), 3);
    EXPECT_EQ(CT_Classify_Single_Plate(CT_OUTSTAND, 200, 10, 235, 20000, 0, nullptr, 0), 4);
    EXPECT_EQ(CT_Classify_Single_Plate(CT_INTERNAL, 200, 10, 235, 20000, 1.0, nullptr, 0), 1);
    EXPECT_EQ(CT_Classify_Single_Plate(CT_INTERNAL, 0, 10, 235, 20000, 1.0, nullptr, 0), 0);
    EXPECT_EQ(CT_Classify_Single_Plate(CT_INTERNAL, 200, 0.0005, 235, 20000, 1.0, nullptr, 0), 0);
}

// A uniformly compressed plate takes the limits of compression (EN 1993-1-1
// Table 5.2): at f_y (no raised limit) an outstand 150 x 10, c/t = 15 > 14,
// and an internal plate 450 x 10, c/t = 45 > 42, are class 4. A plate whose
// far end were at zero stress (psi = 0) would have 21 sqrt(0.57) = 15.85 and
// 42/0.67 = 62.69, class 3 both: the plate is passed as uniformly compressed,
// not as the compressed fraction 1.
TEST(CtClassifySinglePlate, UniformCompressionTakesTheLimitsOfCompression)
{
    EXPECT_EQ(CT_Classify_Single_Plate(CT_OUTSTAND, 150, 10, 235, 150 * 10 * 235.0, 1.0, nullptr, 0), 4);
    EXPECT_EQ(CT_Classify_Single_Plate(CT_INTERNAL, 450, 10, 235, 450 * 10 * 235.0, 1.0, nullptr, 0), 4);
    EXPECT_EQ(CT_Classify_Single_Plate(CT_INTERNAL, 420, 10, 235, 420 * 10 * 235.0, 1.0, nullptr, 0), 3);
    EXPECT_EQ(CT_Check_Stiffener(150, 10, 235, 0, 0, 150 * 10 * 235.0, 1.0, nullptr, 0), 1);
}

class Stiffener : public PrintTest {};

TEST_F(Stiffener, Class4IsAtRisk)
{
    // 200 x 10 under f_y: c/t = 20 > 14.
    EXPECT_EQ(CT_Check_Stiffener(200, 10, 235, 0, 0, 470000, 1.0, print, 0), 1);
    EXPECT_EQ(Text(), std::string("Q-Klasse der Steifen 4 ") + Oli_Red_Begin() + "╬H>╬r" +
                          Oli_Colour_End() + " 3  " + Oli_Mark_Not_Ok() + "\n");
}

TEST_F(Stiffener, WithoutThicknessIsOk)
{
    EXPECT_EQ(CT_Check_Stiffener(100, 0, 235, 0, 0, 1000, 1.0, print, 1), 0);
    EXPECT_EQ(Text(), std::string("Voraussetzung: Steifen nicht beulgefährdet:   ¾ 3  ") +
                          Oli_Mark_Ok() + "\n");
}

TEST_F(Stiffener, Level2ShowsTheClassification)
{
    EXPECT_EQ(CT_Check_Stiffener(80, 10, 235, 0, 0, 188000, 1.0, print, 2), 0);
    EXPECT_EQ(Text(), std::string("Voraussetzung: Steifen nicht beulgefährdet:\n"
                                  "Q-Klasse 1 für ║ = 1.000,  c/t = 8.00 (einseitig gestützt) < "
                                  "9.00╬/.╬r¥ = 9.00 ¾ 3  ") +
                          Oli_Mark_Ok() + "\n");
    EXPECT_EQ(CT_Check_Stiffener(200, 10, 235, 0, 0, 470000, 1.0, nullptr, 2), 1);
}

TEST(FlangeTooNarrow, ThreeWebThicknessesAndTheCorners)
{
    Profile_Record p = kxprofile::Parametric(PROFILE_I, 300, 10, 44, 10, 60, 10, 0, 0, 0);
    p.a_o = p.a_u = 5;
    // Welded: 10 + 2 sqrt(2) 5 + 20 = 44.14 > 44.
    EXPECT_EQ(Flange_Too_Narrow(&p), 1);
    p.b_fo = 44.2;
    EXPECT_EQ(Flange_Too_Narrow(&p), 0);
    p.through_o = 1;   // welded through: 10 + 20
    p.b_fo = 30;
    EXPECT_EQ(Flange_Too_Narrow(&p), 0);
    p.b_fo = 29.9;
    EXPECT_EQ(Flange_Too_Narrow(&p), 1);
    // Rolled: 2 r at both flanges, the throats ignored.
    p = kxprofile::Parametric(PROFILE_H, 300, 10, 70, 10, 70, 10, 1, 10, 0);
    p.a_o = p.a_u = 50;
    EXPECT_EQ(Flange_Too_Narrow(&p), 0);
    p.b_fu = 49.9;
    EXPECT_EQ(Flange_Too_Narrow(&p), 1);
    // Only parametric I-like profiles are tested.
    p.kind = PROFILE_ROLLED;
    EXPECT_EQ(Flange_Too_Narrow(&p), 0);
    p.kind = PROFILE_PARAMETRIC;
    p.type = PROFILE_BOX;
    EXPECT_EQ(Flange_Too_Narrow(&p), 0);
    EXPECT_EQ(Flange_Too_Narrow(nullptr), 0);
}

}  // namespace
