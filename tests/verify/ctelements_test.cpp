// The c/t check by line-model elements: the limits of one element (EN steel
// without the modulus of elasticity, or DIN 18800), the utilisations of the
// elements of a line model filled in the fixture, and the check with its
// protocol.
#include "verify_fixture.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "verify/ctelements.h"

#include <cmath>
#include <string>

namespace {

using kxverify::EPS_355;
using kxverify::LineModelTest;

CT_Limit_Values Limits(int code, int flags, int kind, double sigma_a, double sigma_b,
                       double f_y = 355, double gamma = 1.0)
{
    const CT_Element_Input in = {code, flags, kind, f_y, gamma, sigma_a, sigma_b, 1.0, 0.85};
    CT_Limit_Values v;
    EXPECT_EQ(CT_Element_Limits(&in, &v), 1);
    return v;
}

TEST(CtElementLimits, EnSteel)
{
    // Outstand in uniform compression, S235: k_sigma 0.43 (kind 0), 0.4313 (kind 1);
    // class 3 14 epsilon (Table 5.2 sheet 2, compression), not 21 sqrt(0.43) = 13.77.
    CT_Limit_Values v = Limits(1, 0, PLATE_OUTSTAND_FREE_START, -235, -235, 235);
    EXPECT_EQ(v.alpha, 1.0);
    EXPECT_NEAR(v.k_sigma, 0.43, 1e-12);
    EXPECT_NEAR(v.limit[0], 9, 1e-12);
    EXPECT_NEAR(v.limit[1], 10, 1e-12);
    EXPECT_NEAR(v.limit[2], 14.0, 1e-12);
    v = Limits(1, 0, PLATE_OUTSTAND_FREE_END, -235, -235, 235);
    EXPECT_NEAR(v.k_sigma, 0.578 / 1.34, 1e-12);
    // Internal part in bending: alpha 0.5, 72, 83 and 124 epsilon (Table 5.2
    // sheet 1, bending; 62 (1 - psi) sqrt(-psi) at psi = -1).
    v = Limits(1, 0, PLATE_INTERNAL, -355, 355);
    EXPECT_EQ(v.alpha, 0.5);
    EXPECT_EQ(v.psi, -1.0);
    EXPECT_NEAR(v.k_sigma, 23.88, 1e-9);
    EXPECT_NEAR(v.epsilon, EPS_355, 1e-12);
    EXPECT_NEAR(v.limit[0], 72 * EPS_355, 1e-9);
    EXPECT_NEAR(v.limit[1], 83 * EPS_355, 1e-9);
    EXPECT_NEAR(v.limit[2], 124 * EPS_355, 1e-9);
    // The low 16 bits choose the code; the modulus plays no part.
    v = Limits(0x10001, 0, PLATE_INTERNAL, -355, -355);
    EXPECT_NEAR(v.limit[0], 33 * EPS_355, 1e-9);
}

TEST(CtElementLimits, FlagsAndOtherCodes)
{
    // Flag 1: the class-3 epsilon rises for a compression below f_y/gamma.
    CT_Limit_Values v = Limits(1, CT_REDUCE_CLASS3, PLATE_INTERNAL, -177.5, -177.5);
    EXPECT_NEAR(v.limit[2], 42 * EPS_355 * sqrt(2.0), 1e-9);
    v = Limits(1, CT_REDUCE_CLASS3, PLATE_INTERNAL, -177.5, -177.5, 355, 2.0);
    EXPECT_NEAR(v.limit[2], 42 * EPS_355, 1e-9);
    // Flag 4: epsilon times the factor.
    v = Limits(1, CT_EPSILON_FACTOR, PLATE_INTERNAL, -235, -235, 235);
    EXPECT_NEAR(v.epsilon, 0.85, 1e-12);
    // Any other code: DIN 18800.
    v = Limits(5, 0, PLATE_INTERNAL, -240, -240, 240);
    EXPECT_NEAR(v.limit[0], 32, 1e-9);
    v = Limits(1, 0, PLATE_NONE, -240, -240);
    EXPECT_EQ(v.psi, 1.0);
    EXPECT_EQ(v.limit[2], 0.0);
    EXPECT_EQ(CT_Element_Limits(nullptr, &v), 0);
    EXPECT_EQ(v.epsilon, 1.0);
    EXPECT_EQ(v.k_sigma, 0.0);
}

class CtElements : public LineModelTest {};

TEST_F(CtElements, UtilisationsByGroup)
{
    Add_Element(PLATE_INTERNAL, 30, -355, 355);                  // web in bending
    Add_Element(PLATE_OUTSTAND_FREE_START, 8, -355, -355);       // compressed flange
    Add_Element(PLATE_OUTSTAND_FREE_START, 8, 355, 355);         // flange in tension
    const CT_Check_Params params = {1, 0, 355, 1.0, 1.0, nullptr};
    double u[9];
    ASSERT_EQ(CT_Element_Utilisations(&params, u), 1);
    // Table 5.2: outstand in compression 9, 10, 14 epsilon; internal part in
    // bending 72, 83, 124 epsilon.
    const double flange[3] = {8 / (9 * EPS_355), 8 / (10 * EPS_355), 8 / (14 * EPS_355)};
    const double web[3] = {30 / (72 * EPS_355), 30 / (83 * EPS_355), 30 / (124 * EPS_355)};
    for (int c = 0; c < 3; c++) {
        EXPECT_NEAR(u[c], flange[c], 1e-4);
        EXPECT_NEAR(u[3 + c], web[c], 1e-4);
        EXPECT_NEAR(u[6 + c], fmax(flange[c], web[c]), 1e-4);
    }
    EXPECT_EQ(CT_Element_Utilisations(nullptr, u), 0);
    EXPECT_EQ(u[0], 0.0);
    EXPECT_EQ(CT_Element_Utilisations(&params, nullptr), 0);
}

TEST_F(CtElements, NothingToCheckWithoutForces)
{
    Profile_Record p = kxverify::IPE300();
    double U = -1;
    EXPECT_EQ(CT_Check_by_Elements(&p, 1.0, 0, 0, 0, 0, 0.005, 0.00005, 0, 0, 0, 0, 0, 5e-7, &U,
                                   print, 1),
              0);
    EXPECT_EQ(U, -1.0);
    const std::string note =
        std::string("Schnittgrößen = 0: Nachweis nicht erforderlich" OLI_NO_BREAK_SPACE) + Oli_Mark_Note() + "\n";
    EXPECT_EQ(Text(), note);
    // Level 0 writes nothing.
    EXPECT_EQ(CT_Check_by_Elements(&p, 1.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, &U, print, 0), 0);
    EXPECT_EQ(Text(), note);
}

TEST_F(CtElements, SectionThatCannotBeBuilt)
{
    Profile_Record p = {};
    Profile_Clear(&p);
    p.kind = PROFILE_IMPORTED;
    p.import_kind = 1;
    EXPECT_EQ(CT_Check_by_Elements(&p, 1.0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, nullptr, print, 2), 1);
    EXPECT_EQ(Text(), "");
}

}  // namespace

namespace {

// The whole road on a profile: its line model is built, evaluated for the
// forces and its elements classified. IPE 300 in S355 as the engine models it
// (flanges as outstands of kind 0, the web as an internal part); the c/t of
// each element is the engine's.
class CtCheckByElements : public LineModelTest {
protected:
    Profile_Record p = kxverify::IPE300();

    // The c/t of the first element of the kind after the last evaluation.
    double Ratio(int kind)
    {
        for (int i = 0; i < Line_Model.line_count; i++) {
            double ct;
            if (Line_Model_Element(i, &ct, nullptr, nullptr) == kind) return ct;
        }
        ADD_FAILURE() << "no element of kind " << kind;
        return 0;
    }
};

TEST_F(CtCheckByElements, CompressionForStability)
{
    double U = 0;
    // N = -100 kN (compression): every element uniformly compressed.
    ASSERT_EQ(CT_Check_by_Elements(&p, 1.0, 1, 0, 0, 0, -100, 0, 0, 0, 0, 0, 0, 0, &U, nullptr, 0), 0);
    const double web = Ratio(PLATE_INTERNAL), flange = Ratio(PLATE_OUTSTAND_FREE_START);
    EXPECT_NEAR(U, web / (42 * EPS_355), 1e-9);
    ASSERT_EQ(CT_Check_by_Elements(&p, 1.0, 1, 0, 0, 1, -100, 0, 0, 0, 0, 0, 0, 0, &U, print, 2), 0);
    EXPECT_NEAR(U, web / (38 * EPS_355), 1e-9);
    const std::string text = Text();
    EXPECT_TRUE(kxverify::Has(text, "Querschnitt in Klasse 4,  Materialbeiwert ¥ = (235/355)╬/0.5╬r = 0.814\n"))
        << text;
    char line[200];
    snprintf(line, sizeof line, "c/t-Nachweis: ╬teinseitig gestützt: Ausnutzung U╬\\c/t╬r = %.3lf  <  1  ",
             flange / (10 * EPS_355));
    EXPECT_TRUE(kxverify::Has(text, std::string(line) + Oli_Mark_Ok())) << text;
    // Each part with its class and the limit of it: the web in uniform
    // compression beyond 42 eps (EN 1993-1-1 Table 5.2 sheet 1, no raise
    // with the stability flag) is class 4.
    snprintf(line, sizeof line, "Q-Klasse 4 für c/t = %.2lf (beidseitig gestützt) > 42.00%s¥ = %.2lf\n", web,
             Protocol_Mult_Dot, 42 * EPS_355);
    EXPECT_TRUE(kxverify::Has(text, line)) << text;
    snprintf(line, sizeof line, "╬tgesamt: Ausnutzung U╬\\c/t╬r = %.3lf  >  1  ", U);
    EXPECT_TRUE(kxverify::Has(text, std::string(line) + Oli_Mark_Not_Ok() +
                                        "╬r  (bzgl. Querschnittsklasse 2)\n"))
        << text;
}

// Without the stability flag a lightly compressed part has its class-3
// epsilon raised by (f_y/sigma)^0.5.
TEST_F(CtCheckByElements, RaisedClass3Limit)
{
    double U = 0;
    ASSERT_EQ(CT_Check_by_Elements(&p, 1.0, 0, 0, 0, 0, -100, 0, 0, 0, 0, 0, 0, 0, &U, nullptr, 0), 0);
    double ct, sigma_a, sigma_b;
    int web = 0;
    while (Line_Model_Element(web, &ct, &sigma_a, &sigma_b) != PLATE_INTERNAL) web++;
    EXPECT_NEAR(U, ct / (42 * EPS_355 * sqrt(355 / -sigma_a)), 1e-9);
}

// Pure bending: the web's alpha is 0.5 (72/83/124 epsilon), the compressed
// flange is uniform, the other in tension.
TEST_F(CtCheckByElements, BendingAtLevel1)
{
    double U = 0;
    ASSERT_EQ(CT_Check_by_Elements(&p, 1.0, 1, 0, 0, 1, 0, 50, 0, 0, 0, 0, 0, 0, &U, print, 1), 0);
    const double web = Ratio(PLATE_INTERNAL), flange = Ratio(PLATE_OUTSTAND_FREE_START);
    EXPECT_NEAR(U, fmax(web / (83 * EPS_355), flange / (10 * EPS_355)), 1e-9);
    char line[200];
    snprintf(line, sizeof line, "c/t-Nachweis: ╬tAusnutzung U╬\\c/t╬r = %.3lf  <  1  ", U);
    EXPECT_EQ(Text(), std::string(line) + Oli_Mark_Ok() + "╬r\n");
}

}  // namespace
