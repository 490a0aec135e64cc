// Webs of classes 1 and 2 take the plastic alpha of EN 1993-1-1 Table 5.2
// sheet 1 on every plastic road. Under N + M_y the plastic stress block of
// a doubly symmetric I puts alpha = (1 + N/(c t_w f_y))/2 into its web, of a
// box (1 + N/(2 c t_w f_y))/2 into both webs; a mono-symmetric I under a
// moment that compresses its small flange has its plastic axis at the
// equal-area line. The elastic alpha of these sections is smaller, and the
// class-2 limit 456 eps/(13 alpha - 1) it gives let each web pass as class
// 2; by the plastic alpha it is class 3, so the road of EN 1993-1-1 6.2
// refuses the plastic resistance (6.2.1(7)) and the line-model roads
// (partial internal forces, strain iteration) take the elastic check
// (6.2.1(5)): U = N/(A f_y) + M/(W_el f_y), gamma_M0 = 1.0.
#include "verify_fixture.h"

#include "app/services.h"
#include "verify/sectiondata.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using kxverifyapp::GRADE_S355;
using kxverifyapp::Has;
using kxverifyapp::LineModelVerifyTest;

const double EPS = 0.81362;   // (235/355)^0.5, Table 5.2

struct Road_Case {
    const char* what;
    const char* catalogue;     // or null: the welded section below
    int type;
    double h, t_w, b, t_f, b_u, t_f_u;   // mm
    double N, M_y;             // N, N·mm (tension positive)
    double ct, alpha_pl;       // the web's c/t and the closed-form plastic alpha
    double U_elastic;          // N/(A f_y) + M/(W_el f_y) of the closed form
    int road;
};

// IPE 600 (A = 15 600 mm², c = 600 - 2·19 - 2·24 = 514, t_w = 12, W_el = 3 069 000 mm³),
// N = 0.2 A f_y: alpha = (1 + 0.2·15600/(514·12))/2 = 0.7529, 456 eps/(13 alpha - 1)
// = 42.22 < c/t = 42.83; M_y = 1136 kNm gives the elastic alpha 0.612 (limit 53.4).
// Welded I 600 x 300 x 9 x 25 (A = 19 950, c = 550, I_y = 1.3646e9 mm⁴), N = -400 kN:
// alpha = (1 + 400 000/(550·9·355))/2 = 0.6138, limit 53.16 < 61.11; M_y = 1706 kNm,
// elastic alpha 0.529 (limit 63.1).
// Welded box 600 x 400, webs 10, flanges 20 (A = 27 200, c = 560, I_y = 1.6383e9),
// n = 0.15: alpha = (1 + 0.15·27200/(2·560·10))/2 = 0.6821, limit 47.16 < 56.0;
// M_y = 2000 kNm, elastic alpha 0.578 (limit 56.96).
// Mono-symmetric I 632: top flange 150 x 12, web 600 x 14, bottom flange 300 x 20
// (A = 16 200), M_y compressing the small flange: plastic axis 12 + (8100 - 1800)/14 =
// 462 mm below the top, alpha = 450/600 = 0.75, limit 42.40 < 42.86; elastic axis
// 392.8 mm below the top (alpha 0.635, limit 51.2), I_y = 891.3e6 mm⁴, W_el = 2.269e6 mm³
// (the 6.2 road takes no I of unequal flanges).
const double IPE_N = -0.2 * 15600 * 355;
const Road_Case CASES[] = {
    {"IPE 600, 6.2", "IPE600", 0, 0, 0, 0, 0, 0, 0, IPE_N, 1136e6, 42.83, 0.753,
     0.2 + 1136e6 / (3069e3 * 355), PLASTIC_EC3_6_2},
    {"IPE 600, partial internal forces", "IPE600", 0, 0, 0, 0, 0, 0, 0, IPE_N, 1136e6, 42.83,
     0.753, 0.2 + 1136e6 / (3069e3 * 355), PLASTIC_PARTIAL_FORCES},
    {"IPE 600, strain iteration", "IPE600", 0, 0, 0, 0, 0, 0, 0, IPE_N, 1136e6, 42.83, 0.753,
     0.2 + 1136e6 / (3069e3 * 355), PLASTIC_STRAIN_ITERATION},
    {"welded I, 6.2", nullptr, PROFILE_I, 600, 9, 300, 25, 300, 25, -400e3, 1706e6, 61.11, 0.614,
     400e3 / (19950 * 355) + 1706e6 * 300 / (1.364625e9 * 355), PLASTIC_EC3_6_2},
    {"welded I, partial internal forces", nullptr, PROFILE_I, 600, 9, 300, 25, 300, 25, -400e3,
     1706e6, 61.11, 0.614, 400e3 / (19950 * 355) + 1706e6 * 300 / (1.364625e9 * 355),
     PLASTIC_PARTIAL_FORCES},
    {"welded I, strain iteration", nullptr, PROFILE_I, 600, 9, 300, 25, 300, 25, -400e3, 1706e6,
     61.11, 0.614, 400e3 / (19950 * 355) + 1706e6 * 300 / (1.364625e9 * 355),
     PLASTIC_STRAIN_ITERATION},
    {"welded box, 6.2", nullptr, PROFILE_RECT_HOLLOW, 600, 10, 400, 20, 400, 20,
     -0.15 * 27200 * 355, 2000e6, 56.0, 0.682, 0.15 + 2000e6 * 300 / (1.638293e9 * 355),
     PLASTIC_EC3_6_2},
    {"welded box, strain iteration", nullptr, PROFILE_RECT_HOLLOW, 600, 10, 400, 20, 400, 20,
     -0.15 * 27200 * 355, 2000e6, 56.0, 0.682, 0.15 + 2000e6 * 300 / (1.638293e9 * 355),
     PLASTIC_STRAIN_ITERATION},
    {"mono-symmetric I, partial internal forces", nullptr, PROFILE_I, 632, 14, 150, 12, 300, 20,
     0, 966e6, 42.86, 0.75, 966e6 / (2.269e6 * 355), PLASTIC_PARTIAL_FORCES},
    {"mono-symmetric I, strain iteration", nullptr, PROFILE_I, 632, 14, 150, 12, 300, 20, 0,
     966e6, 42.86, 0.75, 966e6 / (2.269e6 * 355), PLASTIC_STRAIN_ITERATION},
};

using PlasticAlphaRoadsTest = LineModelVerifyTest;

TEST_F(PlasticAlphaRoadsTest, WebOfClass3ByThePlasticAlphaIsNeverVerifiedPlastically)
{
    for (const Road_Case& c : CASES) {
        SCOPED_TRACE(c.what);
        const double limit_pl = 456 * EPS / (13 * c.alpha_pl - 1);
        ASSERT_GT(c.ct, limit_pl);   // class 3 by the plastic alpha
        ASSERT_GT(c.U_elastic, 1);
        if (c.catalogue) {
            Catalogue(c.catalogue, GRADE_S355);
        } else {
            Profile_Record p = kxprofile::Parametric(c.type, c.h, c.t_w, c.b, c.t_f, c.b_u,
                                                     c.t_f_u, 0, 0, 0);
            Profile_Copy(&p, &position->profile);
            Profile_Clear(&p);
            Prepare(GRADE_S355, 1);
        }
        ASSERT_NEAR(position->profile.material.f_y, 355, 1e-9);
        Methods(CHECK_PLASTIC, ELASTIC_THIN_WALLED, c.road, 1);
        Forces(0, c.N, c.M_y);
        const int code = Verify(0, RESULTS_DETAILED);
        const std::string text = Text();
        if (c.road == PLASTIC_EC3_6_2) {
            EXPECT_NE(code, CHECK_DONE) << text;
            EXPECT_TRUE(Has(text, "Plattenbeulen: Q-Klasse des Profils 3")) << text;
            // The alpha taken for classes 1 and 2 is printed beside psi.
            char alpha[64];
            snprintf(alpha, sizeof alpha, "║╬\\pl╬r = %.2lf)", c.alpha_pl);
            EXPECT_TRUE(Has(text, alpha)) << alpha << "\n" << text;
            char web[64];
            snprintf(web, sizeof web, "Q-Klasse 3 für c/t = %.2lf", c.ct);
            EXPECT_TRUE(Has(text, web)) << web << "\n" << text;
        } else {
            EXPECT_EQ(code, CHECK_DONE) << text;
            EXPECT_TRUE(Has(text, "Q-Klasse 3  ê  elastischer Nachweis maßgebend")) << text;
            EXPECT_GE(R().U, c.U_elastic * 0.99) << text;
        }
        Clear();
    }
}

}  // namespace
