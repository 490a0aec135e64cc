// Class-3 sections on the plastic line-model roads (partial internal forces,
// strain iteration). The resistance of a class-3 section is the elastic one
// (EN 1993-1-1 5.5.2(1), 6.2.1(5) to (7)): the combination's utilisation is
// that of the elastic thin-walled check of the same section and forces, and
// the list says that it governs. Class-1 and class-2 sections keep the
// plastic utilisation. The sections, with their closed forms:
//   - CHS 406.4 x 8 in S355 (EN 10210-2), eps² = 235/355 = 0.662: D/t = 50.8
//     lies between 70 eps² = 46.34 and 90 eps² = 59.58 (Table 5.2 sheet 3),
//     class 3. A = pi (D - t) t = 10012.9 mm², W_el = pi/32 (D⁴ - d⁴)/D =
//     978046 mm³; 6.2.1(7): U = N/(A f_y) + M/(W_el f_y).
//   - CHS 406.4 x 10 in S355: D/t = 40.64 between 50 eps² = 33.10 and
//     70 eps², class 2. Its plastic check against the thin ring's fully
//     plastic interaction M/M_pl = cos(pi n/2), M_pl = (D - t)² t f_y, N_pl
//     = A f_y, for the proportional load factor of N and M.
//   - Welded channel h 300, t_w 8, b 100, t_f 8 in S235 (eps = 1) under M_z
//     with the flange tips in compression: A = 3872 mm², centroid 23.008 mm
//     from the web's back, I_z = 3332042 mm⁴, W_el,z at the tips = I_z/76.992
//     = 43278 mm³, U_el = M_z/(W_el,z f_y). The flanges (c/t = 92/8 = 11.5)
//     lie wholly in compression under the plastic distribution (the neutral
//     axis in the web, 300·8 mm² being more than half of A): 10 eps/alpha =
//     10 < 11.5, not class 2 (Table 5.2 sheet 2); elastically psi = (8 -
//     23.008)/76.992 = -0.195 at the root, k_sigma = 0.57 - 0.21 psi + 0.07
//     psi² = 0.614, 21 eps sqrt(k_sigma) = 16.45 > 11.5: class 3. With the
//     tips in tension the flanges are class 1: W_pl,z = 76594 mm³ (neutral
//     axis 6.453 mm into the web), U_pl = M_z/(W_pl,z f_y) (6.2.5).
// The elastic check of the thin-walled road takes the less favourable of
// the line model and the outline net; for the tube that is the net, whose
// sixteen straight walls give 2.2 % more than the closed form.
#include "verify_fixture.h"

#include "app/services.h"
#include "profile/profimport.h"
#include "verify/sectiondata.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using kxverifyapp::GRADE_S235;
using kxverifyapp::GRADE_S355;
using kxverifyapp::Has;
using kxverifyapp::PI;
using kxverifyapp::LineModelVerifyTest;
using kxverifyapp::VerifyTest;

// The closed forms of the sections above (mm, N/mm²).
double CHS_A(double D, double t)
{
    return PI * (D - t) * t;
}
double CHS_W_el(double D, double t)
{
    const double d = D - 2 * t;
    return PI / 32 * (D * D * D * D - d * d * d * d) / D;
}
// 6.2.1(7) for a tube under N and M: the extreme fibre, N/A + M/W_el.
double CHS_Elastic_U(double D, double t, double f_y, double N, double M)
{
    return fabs(N) / (CHS_A(D, t) * f_y) + fabs(M) / (CHS_W_el(D, t) * f_y);
}
// 1/lambda of the thin ring: lambda N/N_pl = n, lambda M = M_pl cos(pi n/2).
double Thin_Ring_Plastic_U(double D, double t, double f_y, double N, double M)
{
    const double N_pl = CHS_A(D, t) * f_y, M_pl = (D - t) * (D - t) * t * f_y;
    double lo = 0, hi = 10;
    for (int i = 0; i < 200; i++) {
        const double lambda = (lo + hi) / 2, n = lambda * fabs(N) / N_pl;
        if (n < 1 && lambda * fabs(M) <= M_pl * cos(PI * n / 2)) lo = lambda;
        else hi = lambda;
    }
    return 1 / lo;
}

const double CHANNEL_W_EL_Z_TIPS = 3332042.4 / (100 - 23.00826);   // mm³
const double CHANNEL_W_PL_Z = 76594.35;                             // mm³

enum Kind { CLASS_3, CLASS_1_OR_2 };

struct Class_Case {
    const char* what;
    const char* catalogue;   // null: the welded channel
    int grade;
    int road;                // PLASTIC_PARTIAL_FORCES or PLASTIC_STRAIN_ITERATION
    double N, M_y, M_z;      // N, N·mm
    Kind kind;
    double U;                // the closed form of the governing check
    double above;            // the check may lie this share above U (the tube's net)
};

const double TUBE_NET = 0.025;

const Class_Case CASES[] = {
    // 0.885 where the plastic check gave 0.63 (the thin ring: 0.631).
    {"CHS 406.4x8 S355, N -1200 kN, M_y 190 kNm, strain iteration", "R406.4X8.0", GRADE_S355,
     PLASTIC_STRAIN_ITERATION, -1200e3, 190e6, 0, CLASS_3,
     CHS_Elastic_U(406.4, 8, 355, 1200e3, 190e6), TUBE_NET},
    // 1.007: the outline yields. The plastic check gave 0.74; the c/t check
    // against the class-2 limits (which the elastic stresses beyond f_y ask
    // for) refuses it as before, and now the elastic check as well.
    {"CHS 406.4x8 S355, N -1500 kN, M_y 203 kNm, strain iteration", "R406.4X8.0", GRADE_S355,
     PLASTIC_STRAIN_ITERATION, -1500e3, 203e6, 0, CLASS_3,
     CHS_Elastic_U(406.4, 8, 355, 1500e3, 203e6), TUBE_NET},
    // 0.757 where the plastic checks gave 0.43 to 0.44.
    {"welded channel S235, M_z -7.7 kNm (tips compressed), partial internal forces", nullptr,
     GRADE_S235, PLASTIC_PARTIAL_FORCES, 0, 0, -7.7e6, CLASS_3, 7.7e6 / (CHANNEL_W_EL_Z_TIPS * 235),
     0.001},
    {"welded channel S235, M_z -7.7 kNm (tips compressed), strain iteration", nullptr, GRADE_S235,
     PLASTIC_STRAIN_ITERATION, 0, 0, -7.7e6, CLASS_3, 7.7e6 / (CHANNEL_W_EL_Z_TIPS * 235), 0.001},
    // Class 2 and class 1 keep the plastic check: 0.509 of the thin ring
    // (the iteration's sixteen straight walls 1.4 % weaker), 0.428.
    {"CHS 406.4x10 S355, N -1200 kN, M_y 190 kNm, strain iteration", "R406.4X10.0", GRADE_S355,
     PLASTIC_STRAIN_ITERATION, -1200e3, 190e6, 0, CLASS_1_OR_2,
     Thin_Ring_Plastic_U(406.4, 10, 355, 1200e3, 190e6), 0.02},
    {"welded channel S235, M_z 7.7 kNm (tips in tension), strain iteration", nullptr, GRADE_S235,
     PLASTIC_STRAIN_ITERATION, 0, 0, 7.7e6, CLASS_1_OR_2, 7.7e6 / (CHANNEL_W_PL_Z * 235), 0.002},
};

class Class3Test : public LineModelVerifyTest {
protected:
    void Section(const Class_Case& c)
    {
        if (c.catalogue) Catalogue(c.catalogue, c.grade);
        else Parametric(PROFILE_U, 300, 8, 100, 8, c.grade);
    }
    // The elastic thin-walled road's utilisation of the case.
    double Elastic_Road(const Class_Case& c)
    {
        Section(c);
        Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0, 1);
        Forces(0, c.N, c.M_y, c.M_z);
        EXPECT_EQ(Verify(0, RESULTS_STANDARD, false), CHECK_DONE);
        return R().U_el;
    }
};

TEST_F(Class3Test, Class3SectionOnThePlasticRoadsTakesTheElasticUtilisation)
{
    for (const Class_Case& c : CASES) {
        SCOPED_TRACE(c.what);
        const double U_elastic_road = Elastic_Road(c);
        Clear();
        Section(c);
        Methods(CHECK_PLASTIC, 0, c.road, 1);
        Forces(0, c.N, c.M_y, c.M_z);
        EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE) << Text();
        const std::string text = Text();
        EXPECT_GE(R().U_pl, c.U - 0.001) << text;
        EXPECT_LE(R().U_pl, c.U * (1 + c.above)) << text;
        EXPECT_EQ(R().U, R().U_pl);
        const bool class_3 = c.kind == CLASS_3;
        EXPECT_EQ(Has(text, "Q-Klasse 3  ê  elastischer Nachweis maßgebend (EN 1993-1-1, 6.2.1(5))"),
                  class_3)
            << text;
        if (class_3) {
            // The same value as the elastic road, printed as the governing one.
            // The c/t check takes the class-3 limits of the check that stands,
            // the elastic one (6.2.1(5)), which the section meets, also where
            // its elastic stresses exceed f_y: the tube's D/t = 50.8 against
            // 90 eps² = 59.58 (Table 5.2 sheet 3), 0.853 where the class-2
            // limit 70 eps² gave 1.096 and the combination's U (above the
            // elastic 1.007) came from a class the section need not meet.
            EXPECT_EQ(R().U_pl, U_elastic_road);
            char line[64];
            snprintf(line, sizeof line, "U = %.3lf  %s  1", R().U_pl, R().U_pl <= 1 ? "<" : ">");
            EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
            EXPECT_TRUE(Has(text, "c/t-Verhältnis bzgl. Q-Klasse 3")) << text;
            EXPECT_FALSE(Has(text, "c/t-Verhältnis bzgl. Q-Klasse 2")) << text;
            EXPECT_LE(R().U_pl_ct, 1.0);
            if (c.catalogue && std::string(c.catalogue) == "R406.4X8.0") {
                EXPECT_LE(R().U_pl_ct, 50.8 / (90 * 235.0 / 355) + 1e-3);
            }
            EXPECT_LE(R().U_ct, R().U);
        } else {
            EXPECT_LT(R().U_pl, 0.85 * U_elastic_road);
        }
        Clear();
    }
}

// With the c/t check switched off the section's class is not established:
// the plastic check stands as the position asks for it.
TEST_F(Class3Test, WithoutTheCtCheckThePlasticCheckStands)
{
    const Class_Case& c = CASES[3];
    Section(c);
    Methods(CHECK_PLASTIC, 0, c.road, 0);
    Forces(0, c.N, c.M_y, c.M_z);
    EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE) << Text();
    EXPECT_NEAR(R().U_pl, 7.7e6 / (CHANNEL_W_PL_Z * 235), 0.002);   // 6.2.5, W_pl,z
    EXPECT_FALSE(Has(Text(), "Q-Klasse 3")) << Text();
}

// Checked both ways, a class-3 section's plastic check agrees with the elastic
// one, so the combination's utilisation is the elastic one either way; in the
// shortest list the governing line stands as well.
TEST_F(Class3Test, BothChecksAgreeAndTheShortListNamesTheElasticCheck)
{
    const Class_Case& c = CASES[2];
    Section(c);
    Methods(CHECK_BOTH, ELASTIC_THIN_WALLED, c.road, 1);
    Forces(0, c.N, c.M_y, c.M_z);
    EXPECT_EQ(Verify(0, RESULTS_MINIMAL), CHECK_DONE) << Text();
    EXPECT_NEAR(R().U_el, c.U, 0.001 * c.U);
    EXPECT_EQ(R().U_pl, R().U_el);
    EXPECT_EQ(R().U, R().U_el);
    EXPECT_TRUE(Has(Text(), "Q-Klasse 3  ê  elastischer Nachweis maßgebend")) << Text();
}

// The run of the built program: the print list of a welded channel of class
// 3 on the road of partial internal forces, its combination's line and the
// final result with the elastic utilisation.
class Class3BatchTest : public kxapp::AppTest {};

TEST_F(Class3BatchTest, FinalResultHoldsTheElasticUtilisation)
{
    Profile_Record p = kxprofile::Parametric(PROFILE_U, 300, 8, 100, 8, 100, 8, 0, 0, 0);
    One_Combination_Position(p, GRADE_S235, CHECK_PLASTIC, 0, PLASTIC_PARTIAL_FORCES);
    Profile_Clear(&p);
    position->combinations[0].M_z = -7.7e6;
    std::string list, err;
    ASSERT_EQ(Run_Position_Batch(34, "Klasse 3", &err, &list), 1) << err;
    // M_z/(W_el,z f_y) = 7.7e6/(43278 235) = 0.757 (6.2.1(7)), not the 0.44
    // of the plastic method.
    char U[16];
    snprintf(U, sizeof U, "%.3lf", 7.7e6 / (CHANNEL_W_EL_Z_TIPS * 235));
    EXPECT_STREQ(U, "0.757");
    EXPECT_TRUE(Has(list, "Q-Klasse 3  ê  elastischer Nachweis maßgebend")) << list;
    EXPECT_TRUE(Has(list, std::string("max U = ") + U)) << list;
    EXPECT_TRUE(Has(list, "Nachweis erbracht")) << list;
}

}  // namespace
