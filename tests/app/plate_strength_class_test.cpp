// Welded sections of plates in different thickness bands on the plastic
// roads: every plate is classified with the yield strength of its own
// thickness (EN 1993-1-1 Table 5.2, epsilon = (235/f_y)^0.5 of the part
// considered; Table 3.1 with EN 10025-2 and -3: S355 355 N/mm² up to 40 mm,
// 335 above; S460 N/NL 460 and 430). A thin web beside 45 mm flanges that is
// class 3 by its own strength is never verified plastically: the road of EN
// 1993-1-1 6.2 refuses the plastic resistance of a class-3 section (6.2.1(7)),
// the line-model roads (partial internal forces, strain iteration) take the
// elastic utilisation of the thin-walled check (6.2.1(5)), whose resistance
// keeps the section's lowest strength, that of its thickest plate. By the
// flanges' strength each web was class 2 and passed plastically.
// The closed forms (mm): I and channel W_el = (b h³ - (b - t_w)(h - 2 t_f)³)/(6 h),
// W_pl = b t_f (h - t_f) + t_w (h - 2 t_f)²/4; the box with its two webs
// W_el = (b h³ - (b - 2 t_w)(h - 2 t_f)³)/(6 h), W_pl = b t_f (h - t_f) + t_w (h - 2 t_f)²/2.
#include "verify_fixture.h"

#include "app/services.h"
#include "profile/profimport.h"
#include "verify/sectiondata.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

using kxverifyapp::GRADE_S355;
using kxverifyapp::Has;
using kxverifyapp::LineModelVerifyTest;
using kxverifyapp::VerifyTest;

const int GRADE_S460_NL = 7;   // S460 N/NL of the grade list

struct Section {
    int type;
    double h, t_w, b, t_f;
};

double W_el(const Section& s)
{
    const double webs = s.type == PROFILE_RECT_HOLLOW ? 2 : 1, d = s.h - 2 * s.t_f;
    return (s.b * s.h * s.h * s.h - (s.b - webs * s.t_w) * d * d * d) / (6 * s.h);
}

double W_pl(const Section& s)
{
    const double webs = s.type == PROFILE_RECT_HOLLOW ? 2 : 1, d = s.h - 2 * s.t_f;
    return s.b * s.t_f * (s.h - s.t_f) + webs * s.t_w * d * d / 4;
}

// The web's c/t utilisation against the class-3 limit of pure bending, 124
// eps' (EN 1993-1-1 Table 5.2 sheet 1), eps' = eps (f_y/sigma)^0.5 (5.5.2(9),
// gamma_M0 = 1) with the web's own f_y and sigma = M_y (h/2 - t_f)/I_y at
// the ends of its clear depth, I_y = W_el h/2.
double Web_Class_3_U(const Section& s, double ct, double f_y_web, double M_y)
{
    const double sigma = M_y * (s.h / 2 - s.t_f) / (W_el(s) * s.h / 2);
    const double eps = sqrt(235 / f_y_web) * sqrt(std::max(1.0, f_y_web / sigma));
    return ct / (124 * eps);
}

struct Road_Case {
    const char* what;
    Section s;
    int grade;
    double f_y_web, f_y_flange;   // Table 3.1: the web's band (t <= 40), the flanges' (40 < t <= 80)
    double ct;                    // the web's c/t as the road measures it
    int road;
};

// Every road measures the web as Table 5.2 does, its clear depth h - 2 t_f
// over t_w between the flanges' faces (no weld given, so no weld toe to
// deduct): the same section has the same ratio on the 6.2 road and in the
// line model of the partial internal forces and the strain iteration (which
// once deducted min(t_f, t_w) at either flange, so that the sections below
// were 24 (20) mm deeper there for the same ratio). Each ratio lies between
// 83 eps of the web's strength and of the flanges' (S355: 67.53 and 69.52;
// S460: 59.32 and 61.36), class 3 by the web's own strength.
const Road_Case CASES[] = {
    {"welded I 912 S355 (flanges 300 x 45, web 822 x 12), 6.2", {PROFILE_I, 912, 12, 300, 45},
     GRADE_S355, 355, 335, 68.5, PLASTIC_EC3_6_2},
    {"welded I 695 S460 (flanges 300 x 45, web 605 x 10), 6.2", {PROFILE_I, 695, 10, 300, 45},
     GRADE_S460_NL, 460, 430, 60.5, PLASTIC_EC3_6_2},
    {"welded box 912 S355 (flanges 400 x 45, webs 822 x 12), 6.2",
     {PROFILE_RECT_HOLLOW, 912, 12, 400, 45}, GRADE_S355, 355, 335, 68.5, PLASTIC_EC3_6_2},
    {"welded I 912 S355, partial internal forces", {PROFILE_I, 912, 12, 300, 45}, GRADE_S355, 355,
     335, 68.5, PLASTIC_PARTIAL_FORCES},
    {"welded I 912 S355, strain iteration", {PROFILE_I, 912, 12, 300, 45}, GRADE_S355, 355, 335,
     68.5, PLASTIC_STRAIN_ITERATION},
    {"welded I 695 S460, partial internal forces", {PROFILE_I, 695, 10, 300, 45}, GRADE_S460_NL,
     460, 430, 60.5, PLASTIC_PARTIAL_FORCES},
    {"welded I 695 S460, strain iteration", {PROFILE_I, 695, 10, 300, 45}, GRADE_S460_NL, 460, 430,
     60.5, PLASTIC_STRAIN_ITERATION},
    {"welded box 912 S355, strain iteration", {PROFILE_RECT_HOLLOW, 912, 12, 400, 45}, GRADE_S355,
     355, 335, 68.5, PLASTIC_STRAIN_ITERATION},
    {"welded channel 912 S355, partial internal forces", {PROFILE_C, 912, 12, 150, 45}, GRADE_S355,
     355, 335, 68.5, PLASTIC_PARTIAL_FORCES},
    {"welded channel 912 S355, strain iteration", {PROFILE_C, 912, 12, 150, 45}, GRADE_S355, 355,
     335, 68.5, PLASTIC_STRAIN_ITERATION},
};

using PlateStrengthRoadsTest = LineModelVerifyTest;

TEST_F(PlateStrengthRoadsTest, WebOfClass3ByItsOwnStrengthIsNeverVerifiedPlastically)
{
    for (const Road_Case& c : CASES) {
        SCOPED_TRACE(c.what);
        const double eps_web = sqrt(235 / c.f_y_web), eps_flange = sqrt(235 / c.f_y_flange);
        ASSERT_GT(c.ct, 83 * eps_web);      // class 3 by the web's own strength
        ASSERT_LT(c.ct, 83 * eps_flange);   // class 2 by the flanges'
        // Plastically 0.97 of the resistance, elastically beyond it: the
        // resistances of the section's lowest strength (its 45 mm plates).
        const double M_y = 0.97 * W_pl(c.s) * c.f_y_flange;
        const double U_elastic = M_y / (W_el(c.s) * c.f_y_flange);
        ASSERT_GT(U_elastic, 1.02);
        Parametric(c.s.type, c.s.h, c.s.t_w, c.s.b, c.s.t_f, c.grade);
        ASSERT_NEAR(position->profile.material.f_y, c.f_y_flange, 1e-9);
        Methods(CHECK_PLASTIC, ELASTIC_THIN_WALLED, c.road, 1);
        Forces(0, 0, M_y);
        const int code = Verify(0, RESULTS_DETAILED);
        const std::string text = Text();
        if (c.road == PLASTIC_EC3_6_2) {
            // Refused: a class-3 section takes no plastic resistance.
            EXPECT_NE(code, CHECK_DONE) << text;
            EXPECT_TRUE(Has(text, "Plattenbeulen: Q-Klasse des Profils 3")) << text;
            char web[96];
            snprintf(web, sizeof web, "Q-Klasse 3 für c/t = %.2lf (beidseitig gestützt, Biegung)", c.ct);
            EXPECT_TRUE(Has(text, web)) << text;
            snprintf(web, sizeof web, "(t = %.1lf mm, f╬\\y╬r = %.0lf N/mm², ¥ = %.2lf)", c.s.t_w,
                     c.f_y_web, eps_web);
            EXPECT_TRUE(Has(text, web)) << web << "\n" << text;
        } else {
            EXPECT_EQ(code, CHECK_DONE) << text;
            EXPECT_TRUE(Has(text, "Q-Klasse 3  ê  elastischer Nachweis maßgebend")) << text;
            // The line model's c/t over the class-3 limit of the check that
            // stands: 124 eps' of the web in bending (Table 5.2 sheet 1),
            // eps' = eps (f_y/sigma)^0.5 of the web's own strength at its
            // ends (5.5.2(9)); over 83 eps, the class-2 limit, it exceeded 1.
            EXPECT_TRUE(Has(text, "c/t-Verhältnis bzgl. Q-Klasse 3")) << text;
            EXPECT_NEAR(R().U_pl_ct, Web_Class_3_U(c.s, c.ct, c.f_y_web, M_y), 0.002) << text;
            EXPECT_GE(R().U, U_elastic - 0.002) << text;
            EXPECT_LE(R().U, U_elastic * 1.01) << text;
        }
        Clear();
    }
}

// The example: welded I 912 (flanges 300 x 45, web 822 x 12) in S355 under
// M_y = 4346 kNm. The elastic check rests on the section's lowest strength,
// 335 N/mm² of its flanges: U = M_y/(W_el f_y/gamma_M0) = 1.050 with W_el =
// 12 354 976 mm³ (gamma_M0 = 1.0 of the annex in force).
TEST_F(PlateStrengthRoadsTest, ExampleElasticallyOnTheFlangesStrength)
{
    const Section s = {PROFILE_I, 912, 12, 300, 45};
    Parametric(s.type, s.h, s.t_w, s.b, s.t_f, GRADE_S355);
    Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0, 1);
    Forces(0, 0, 4346e6);
    EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE) << Text();
    EXPECT_NEAR(W_el(s), 12354976, 1);
    const double U = 4346e6 / (W_el(s) * 335 / position->gamma_m.gamma_M0);
    EXPECT_NEAR(U, 1.050, 0.0005);
    EXPECT_NEAR(R().U_el, U, 0.002) << Text();
}

// The same example on the line-model roads: the line model measures the web
// between the flanges' faces as the 6.2 road does, c/t = 822/12 = 68.5 >
// 83 eps = 67.53 of the web's own 355 N/mm² (Table 5.2, Table 3.1): class 3,
// so the partial internal forces and the strain iteration take no plastic
// resistance (6.2.1(5)) and the elastic utilisation governs, U = 1.050 as
// above, not verified. (Measured with min(t_f, t_w) deducted at either
// flange, 798/12 = 66.5, the web was class 2 and passed plastically at 0.945.)
TEST_F(PlateStrengthRoadsTest, ExampleOnTheLineModelRoadsIsClass3)
{
    const Section s = {PROFILE_I, 912, 12, 300, 45};
    ASSERT_GT(822 / 12.0, 83 * sqrt(235.0 / 355));
    for (int road : {PLASTIC_PARTIAL_FORCES, PLASTIC_STRAIN_ITERATION}) {
        SCOPED_TRACE(road);
        Parametric(s.type, s.h, s.t_w, s.b, s.t_f, GRADE_S355);
        Methods(CHECK_PLASTIC, ELASTIC_THIN_WALLED, road, 1);
        Forces(0, 0, 4346e6);
        EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE) << Text();
        const std::string text = Text();
        EXPECT_TRUE(Has(text, "Q-Klasse 3  ê  elastischer Nachweis maßgebend")) << text;
        const double U = 4346e6 / (W_el(s) * 335 / position->gamma_m.gamma_M0);
        EXPECT_NEAR(R().U, U, 0.002) << text;
        EXPECT_GT(R().U, 1) << text;
        // U_c/t against the class-3 limit of the elastic check that stands:
        // 124 eps' at the web's ends, sigma = 4346e6·411/(W_el·456) = 317.0
        // N/mm², eps' = 0.8136 (355/317.0)^0.5: 68.5/106.76 = 0.642 (the
        // class-2 limit gave 68.5/(83 · 0.8136) = 1.014 above the check).
        char line[64];
        snprintf(line, sizeof line, "Ausnutzung U╬\\c/t╬r = %.3lf  <  1", Web_Class_3_U(s, 68.5, 355, 4346e6));
        EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
        EXPECT_NEAR(Web_Class_3_U(s, 68.5, 355, 4346e6), 0.642, 0.001);
        EXPECT_TRUE(Has(text, "U = 1.050  >  1")) << text;
        Clear();
    }
}

}  // namespace

namespace {

// A welded tee (flange 300 x 45, stem 12 mm) in S355 under compression,
// N = 0.9 A f_y with the flange's 335: the line model measures the stem from
// the flange's face (no weld given), c/t = (144 - 45)/12 = 8.25,
// above 10 eps = 8.136 of the stem's own 355 and below 8.375 of 335 (Table
// 5.2 sheet 2, outstand in compression, class 2). By its own strength the
// tee is class 3: the line says that the elastic check stands for the
// plastic one (6.2.1(5)); under compression alone both give N/(A f_y) = 0.900.
TEST_F(PlateStrengthRoadsTest, TeeStemOfClass3ByItsOwnStrength)
{
    const double h = 144, A = 300 * 45 + (h - 45) * 12;
    ASSERT_GT(8.25, 10 * sqrt(235.0 / 355));
    ASSERT_LT(8.25, 10 * sqrt(235.0 / 335));
    for (int road : {PLASTIC_PARTIAL_FORCES, PLASTIC_STRAIN_ITERATION}) {
        SCOPED_TRACE(road);
        Parametric(PROFILE_T, h, 12, 300, 45, GRADE_S355);
        Methods(CHECK_PLASTIC, ELASTIC_THIN_WALLED, road, 1);
        Forces(0, -0.9 * A * 335, 0);
        EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE) << Text();
        EXPECT_TRUE(Has(Text(), "Q-Klasse 3  ê  elastischer Nachweis")) << Text();
        EXPECT_NEAR(R().U, 0.900, 0.002) << Text();
        Clear();
    }
}

}  // namespace
