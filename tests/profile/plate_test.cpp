// The plate: its check and thickness limit, file block and paragraph, the
// input block's layout, and the resistances in shear, torsion and tension.
#include "profile/plate.h"

#include "ktools/koliwrt_marks.h"
#include "profile_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using kxprofile::PrintTest;

// Plate_Init runs first so that the three dimensions, in mm and in the order t, b, l, are written
// over a filled record and the material is never left undefined.
Plate_Record Plate(double t, double b, double l)
{
    Plate_Record p;
    Plate_Init(&p);
    p.t = t, p.b = b, p.l = l;
    return p;
}

// The empty class only names the suite. GoogleTest refuses TEST and TEST_F under one suite name,
// so tests here that need no print sink use other suite names.
class Plates : public PrintTest {};

TEST_F(Plates, CheckReportsEachDimensionInOrder)
{
    // All three dimensions lie below the 1 mm minimum, so a single call has to report each of
    // them.
    Plate_Record p = Plate(0.5, 0, 0);
    // The message boxes reach the terminal in its character set: UTF-8 here.
    setenv("LC_ALL", "C.UTF-8", 1);
    testing::internal::CaptureStderr();
    // The result is a flag, not a count: three failures still return 1. The mask 0x70 asks for t
    // (0x40), b (0x20) and l (0x10).
    EXPECT_EQ(Plate_Check(&p, print, 1, 0x70, "Blech 1: "), 1);
    const std::string boxes = testing::internal::GetCapturedStderr();
    unsetenv("LC_ALL");
    const std::string mark = Oli_Mark_Not_Ok();
    // Length is reported before breadth, although the record is filled as t, b, l.
    EXPECT_EQ(Text(), "Blech 1: Blechdicke t = 0.5 mm < 1 mm  " + mark + "\n" +
                          "Blech 1: Blechlänge l = 0.0 mm < 1 mm  " + mark + "\n" +
                          "Blech 1: Blechbreite b = 0.0 mm < 1 mm  " + mark + "\n");
    // The boxes reach the terminal in its character set (UTF-8 under the tests).
    EXPECT_LT(boxes.find("Blechdicke"), boxes.find(u8"Blechlänge"));
    EXPECT_LT(boxes.find(u8"Blechlänge"), boxes.find("Blechbreite"));
    p = Plate(10, 100, 200);
    // With valid dimensions the check returns 0 and accepts a null print sink and a null prefix.
    EXPECT_EQ(Plate_Check(&p, nullptr, 0, 0x71, nullptr), 0);
    EXPECT_EQ(p.material.f_y, 235);
}

TEST(PlateLimits, ThickPlatesNeedOwnValues)
{
    Plate_Record p = Plate(90, 100, 100);
    testing::internal::CaptureStderr();
    // At 90 mm the call reports the 80 mm limit and returns 1. It marks the material as
    // user-defined, which is why the same call returns 0 the second time.
    EXPECT_EQ(Plate_Limit_Thickness(&p, "", 1), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Blechdicke t = 90.0 mm > 80 mm"),
              std::string::npos);
    EXPECT_EQ(p.material.user_defined, 1);
    EXPECT_EQ(Plate_Limit_Thickness(&p, "", 1), 0);   // now user-defined: left alone
    p = Plate(80.05, 100, 100);
    // Here the plate is 0.05 mm over the limit and the last argument is 0: the call returns 0 and
    // t is cut to exactly 80.
    EXPECT_EQ(Plate_Limit_Thickness(&p, "", 0), 0);
    EXPECT_EQ(p.t, 80);
}

class PlateFile : public kxtest::StreamTest {};

TEST_F(PlateFile, RoundTripAndRefusals)
{
    Plate_Record p = Plate(12, 150, 300), back;
    p.material.grade = 2;
    Material_Values_for_Thickness(&p.material, p.t, nullptr, 0, "");
    ASSERT_EQ(Plate_Write(stream, &p), 0);
    // The 36 characters are the 3 of the leading 0 line and the 33 of the line with t, b and l,
    // six decimals each.
    EXPECT_EQ(Written().substr(0, 36), " 0\n 12.000000 150.000000 300.000000\n");
    Plate_Init(&back);
    ASSERT_EQ(Plate_Read(stream, &back), 0);
    EXPECT_EQ(Plate_Equal(&p, &back), 1);
    // A difference of 0.02 mm in one dimension is already enough to make two plates unequal.
    back.l += 0.02;
    EXPECT_EQ(Plate_Equal(&p, &back), 0);
    Plate_Copy(&p, &back);
    EXPECT_EQ(Plate_Equal(&p, &back), 1);
    // The block starts with 1 where Plate_Write puts 0, and the reader returns 1. Capturing stderr
    // keeps any message out of the test output.
    Load(" 1\n 1 2 3\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Plate_Read(stream, &back), 1);
    testing::internal::GetCapturedStderr();
    // The leading 0 is right this time, but only two of the three dimensions follow, so the read
    // fails as well.
    Load(" 0\n 1 2\n");
    EXPECT_EQ(Plate_Read(stream, &back), 1);
}

TEST_F(Plates, ParagraphContinuesWithTheGrade)
{
    Plate_Record p = Plate(10, 100, 200);
    Material_Values_for_Thickness(&p.material, p.t, nullptr, 0, "");
    // The mask picks the parts: 0x61 is t (0x40), b (0x20) and the grade (0x01), while 0x30 is b
    // and l (0x10) with the index 2. The last call, with mask 0, adds no part of its own.
    Plate_Print(&p, print, 0x61, 0, "");
    Plate_Print(&p, print, 0x30, 0, "2");
    Plate_Print(&p, print, 0, 0, "");
    EXPECT_EQ(Text(), "Dicke t╬\\╬r = 10.0 mm,  Breite b╬\\╬r = 100.0 mm,  Stahlgüte S235\n"
                      "Breite b╬\\2╬r = 100.0 mm,  Länge l╬\\2╬r = 200.0 mm\n");
}

TEST(PlateResistances, ShearAndTensionTakeTheSmallerResistance)
{
    struct Case {
        double (*resistance)(double, double, double, double, double, double, double);
        double gamma_M0, gamma_M2, expected;
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case. They
    // fill in the print arguments that the table does not vary.
    auto shear = [](double fy, double fu, double t, double h, double hn, double g0, double g2) {
        return Plate_Shear_Resistance(fy, fu, t, h, hn, g0, g2, nullptr, 0, "h");
    };
    auto tension = [](double fy, double fu, double t, double b, double bn, double g0, double g2) {
        return Plate_Tension_Resistance(fy, fu, t, b, bn, g0, g2, nullptr, 0);
    };
    // A partial factor of 0 switches its resistance off, and with both at 0 the result is 0. For
    // tension the net section gives 0.9 * 800 * 360 / 1.25 = 207360 N, below the gross 1000 * 235
    // = 235000 N.
    const Case cases[] = {
        {shear, 1.0, 1.25, 10 * 80 * 360 / (sqrt(3.0) * 1.25)},   // 133021.5 < 135677.3
        {shear, 1.0, 0, 10 * 100 * 235 / sqrt(3.0)},
        {shear, 0, 0, 0},
        {tension, 1.0, 1.25, 207360},                             // 0.9 A_net f_u / 1.25
        {tension, 1.0, 0, 235000},
        {tension, 0.01, 1.25, 207360},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.resistance(235, 360, 10, 100, 80, c.gamma_M0, c.gamma_M2), c.expected, 0.05)
            << c.gamma_M0 << " " << c.gamma_M2;
    }
    // The table repeats the formula for this case; the literal number pins the result
    // independently of it.
    EXPECT_NEAR(shear(235, 360, 10, 100, 80, 1.0, 1.25), 133021.5, 0.05);
}

// Torsion modulus of a rectangle b x t, W_t = k2 b t² (St. Venant; the
// coefficients k2 of Timoshenko and Goodier, Theory of Elasticity, Table 109.1).
TEST(PlateResistances, TorsionModulusOfARectangle)
{
    struct Case {
        double ratio, k2;
    };
    for (const Case& c : {Case{1, 0.208}, Case{1.5, 0.231}, Case{2, 0.246}, Case{3, 0.267},
                          Case{4, 0.282}, Case{5, 0.291}, Case{10, 0.312}}) {
        const double t = 10, b = c.ratio * t;
        // Dividing by b t² leaves the bare coefficient. The tolerance of 0.0006 just covers the
        // rounding of the tabulated values to three decimals.
        EXPECT_NEAR(Rectangle_Torsion_Modulus(b, t) / (b * t * t), c.k2, 0.0006) << c.ratio;
        // The sides may come in either order, and the results must be identical, not merely close.
        EXPECT_EQ(Rectangle_Torsion_Modulus(t, b), Rectangle_Torsion_Modulus(b, t));
    }
    // For a very thin strip the coefficient tends to 1/3; a side of zero gives 0 instead of a
    // division by zero.
    EXPECT_NEAR(Rectangle_Torsion_Modulus(10000, 1) / 10000, 1.0 / 3, 1e-4);
    EXPECT_EQ(Rectangle_Torsion_Modulus(10, 0), 0);
}

// M_Rd = W_t f_y / (sqrt(3) gamma_M0), a moment (N mm) that grows with t² h.
TEST_F(Plates, TorsionResistanceIsAMoment)
{
    const double m = Plate_Torsion_Resistance(235, 10, 100, 1.0, print, 2, "h");
    const double w_t = Rectangle_Torsion_Modulus(100, 10);
    EXPECT_NEAR(m, w_t * 235 / sqrt(3.0), 1e-6);
    // Doubling both t and h multiplies t² h by 4 * 2 = 8.
    EXPECT_NEAR(Plate_Torsion_Resistance(235, 20, 200, 1.0, nullptr, 0, "h"), 8 * m, 1e-6);
    // A partial factor as small as 0.01 counts as not given and yields 0, not a hundredfold
    // resistance.
    EXPECT_EQ(Plate_Torsion_Resistance(235, 10, 100, 0.01, nullptr, 0, "h"), 0);
    char expected[300];
    // The factor 0.0001 turns N mm into kN cm, and 0.001 turns mm³ into cm³.
    snprintf(expected, sizeof expected,
             "Schubtragfähigkeit infolge Torsion M╬\\Rd╬r = W╬\\t╬r╬/.╬rf╬\\y╬r / "
             "(3╬/1/2╬r╬/.╬r└╬\\M0╬r) = %.2f kNcm  mit W╬\\t╬r = %.2f cm·,  t = 10.0 mm,  "
             "h = 100.0 mm\n",
             m * 0.0001, w_t * 0.001);
    EXPECT_EQ(Text(), expected);
}

TEST_F(Plates, ShearPrintWithAreas)
{
    // With both factors the call prints both resistances and their minimum, three lines in all.
    // Without gamma_M2 one line remains, and with print style 0 neither areas nor the symbol "xy"
    // appear. With both factors at 0 nothing is printed.
    Plate_Shear_Resistance(235, 360, 10, 100, 80, 1.0, 1.25, print, 2, "b");
    Plate_Shear_Resistance(235, 360, 10, 100, 80, 1.0, 0, print, 0, "xy");
    Plate_Shear_Resistance(235, 360, 10, 100, 80, 0, 0, print, 2, "b");
    EXPECT_EQ(Text(),
              "V╬\\pl,Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 135.68 kN  mit "
              "A╬\\v╬r = b╬/.╬rt = 10.00 cm²,  b = 100.0 mm\n"
              "V╬\\u,Rd╬r = (A╬\\v,net╬r╬/.╬rf╬\\u╬r) / (3╬/1/2╬r╬/.╬r└╬\\M2╬r) = 133.02 kN  mit "
              "A╬\\v,net╬r = b╬\\net╬r╬/.╬rt = 8.00 cm²,  b╬\\net╬r = 80.0 mm\n"
              "Schubtragfähigkeit V╬\\Rd╬r = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r) = 133.02 kN\n"
              "Schubtragfähigkeit V╬\\Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (3╬/1/2╬r╬/.╬r└╬\\M0╬r) = "
              "135.68 kN\n");
}

TEST_F(Plates, TensionPrintForEachCase)
{
    // Both factors give three lines; a single one gives one line for the resistance that remains,
    // with the net area added under style 2.
    Plate_Tension_Resistance(235, 360, 10, 100, 80, 1.0, 1.25, print, 1);
    Plate_Tension_Resistance(235, 360, 10, 100, 80, 0, 1.25, print, 2);
    Plate_Tension_Resistance(235, 360, 10, 100, 80, 1.0, 0, print, 0);
    EXPECT_EQ(Text(), "N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 235.00 kN\n"
                      "N╬\\u,Rd╬r = (0.9╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 207.36 kN\n"
                      "Zugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r) = 207.36 kN\n"
                      "Zugtragfähigkeit N╬\\t,Rd╬r = N╬\\u,Rd╬r = (0.9╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / "
                      "└╬\\Mu╬r = 207.36 kN,  A╬\\net╬r = b╬\\net╬r╬/.╬rt = 8.00 cm²,  "
                      "b╬\\net╬r = 80.0 mm,  └╬\\Mu╬r = 1.25\n"
                      "Zugtragfähigkeit N╬\\t,Rd╬r = 235.00 kN\n");
}

// The drawer callbacks are lambdas without captures, so they hand their results to the test
// through these file-level variables.
std::vector<Plate_Input_Item> s_drawn;
int s_material_y = -1;

TEST(PlateInput, RowsOfTheBlockAndTheMaterialAfterThem)
{
    Plate_Install_Input_Drawer(
        [](const Plate_Input_Layout* layout) {
            // The items are copied so that they can be examined after the call has returned.
            s_drawn.assign(layout->item, layout->item + layout->count);
        },
        [](Material_Record*, int, int, int* y, int c, int, int, int, int) {
            s_material_y = *y;
            *y += 2 * c;
            return *y;
        });
    Plate_Record p = Plate(10, 100, 200);
    int y = 50;
    Set_Plate_Label_Style(1);
    // Mask 0x61 gives rows for t and b and then the material: 50 + 36 for the rows + 36 for the
    // material = 122.
    EXPECT_EQ(Plate_Input_Page(&p, 0, 20, &y, 18, 5, 1, 0, 0x61, "1"), 50 + 2 * 18 + 2 * 18);
    ASSERT_EQ(s_drawn.size(), 10u);   // label, symbol, index, field, unit per row
    EXPECT_STREQ(s_drawn[0].text, "Dicke");
    // The symbol stands 30 left of the field, which starts at 20 + 80 = 100; its index follows 6
    // to the right and 2 lower.
    EXPECT_EQ(s_drawn[1].x, 20 + 80 - 30);
    EXPECT_EQ(s_drawn[2].x, 20 + 80 - 30 + 6);
    EXPECT_EQ(s_drawn[2].y, 52);
    EXPECT_EQ(s_drawn[3].kind, PLATE_ITEM_FIELD);
    // The item points at the plate's own member, so a field writes straight into the record.
    EXPECT_EQ(s_drawn[3].value, &p.t);
    EXPECT_EQ(s_drawn[3].x, 100);
    EXPECT_STREQ(s_drawn[4].text, "mm");
    EXPECT_EQ(s_drawn[4].x, 165);
    EXPECT_STREQ(s_drawn[5].text, "Breite");
    EXPECT_EQ(s_drawn[5].y, 68);
    EXPECT_EQ(s_drawn[8].value, &p.b);
    // The material starts below the two rows, at 50 + 2 * 18 = 86.
    EXPECT_EQ(s_material_y, 86);
    EXPECT_STREQ(s_drawn[3].name, "t");
    EXPECT_STREQ(s_drawn[8].name, "b");
    // The field judges as the reader: 0 to 100 m (mm), by the symbol.
    char reason[160];
    EXPECT_EQ(Plate_Dimension_Within(-4, "b", reason, sizeof reason), 0);
    EXPECT_STREQ(reason, "b = -4 mm liegt nicht zwischen 0 und 100000 mm");
    EXPECT_EQ(Plate_Dimension_Within(1e308, "t", reason, sizeof reason), 0);
    // Both ends of the range, 0 and 100000 mm, are still accepted.
    EXPECT_EQ(Plate_Dimension_Within(100000, "l", reason, sizeof reason), 1);
    EXPECT_EQ(Plate_Dimension_Within(0, "t", reason, sizeof reason), 1);
    EXPECT_EQ(Set_Plate_Label_Style(7), 110);
    y = 40;
    // An empty mask draws no row and no material, so y comes back unchanged.
    EXPECT_EQ(Plate_Input_Page(&p, 0, 0, &y, 18, 5, 1, 0, 0, ""), 40);
    // The drawers are global state; removing them keeps later tests from calling these lambdas.
    Plate_Install_Input_Drawer(nullptr, nullptr);
}

}  // namespace
