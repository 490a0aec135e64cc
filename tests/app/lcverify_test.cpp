// The check of one load combination: the elastic roads against sigma = N/A +
// M/W_el (of the published table's section values), the plastic check after EN 1993-1-1 6.2 against M/M_pl, the c/t
// ratio of an IPE web in compression against Table 5.2, the combination of
// elastic and plastic utilisations (a failed value stays), the return codes,
// the force line and the FEM road over a hand-built node table.
#include "verify_fixture.h"

#include "app/lcparts.h"

#include "app/posfiles.h"
#include "profile/profprint.h"
#include "lib/comppath.h"
#include "ktools/koliwrt_marks.h"
#include "nad/nadapp.h"
#include "verify/nodefile.h"
#include "verify/veriopts.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace kxverifyapp;

// IPE 300 of EN 10365: A 53.81 cm², I_y 8356 cm⁴, W_pl,y 628.4 cm³. The
// tables print four digits: the roads agree with them within 0.1 %. The
// section itself (root radius 15 mm) may be up to half a unit of the last
// digit stiffer: A 53.815 cm², I_y 8356.5 cm⁴ (its exact A is 53.812 cm²).
const double IPE300_A = 5381, IPE300_I_y = 8356e4, IPE300_W_pl_y = 628.4e3;
const double IPE300_A_ROUNDED_UP = 5381.5, IPE300_I_y_ROUNDED_UP = 8356.5e4;

TEST_F(VerifyTest, ThinWalledRoadChecksNormalStressOfNAndM)
{
    struct Case {
        const char* what;
        double N, M_y;   // N, N·mm
    };
    for (const Case& c : {Case{"IPE300 M_y", 0, 100e6}, Case{"IPE300 N", -500e3, 0},
                          Case{"IPE300 N+M_y", 200e3, 60e6}}) {
        SCOPED_TRACE(c.what);
        Catalogue("IPE300");
        Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
        Forces(0, c.N, c.M_y);
        EXPECT_EQ(Verify(), CHECK_DONE) << Text();
        // The line model is the rolled section with its root radii on the
        // profile table's values, and the outline net is no less favourable:
        // sigma = N/A + M_y (h/2)/I_y of the published table (before, the
        // plates without fillets gave 0.798 for 0.764 under M_y). It is never
        // below the table's stress with A and I_y rounded up by half a digit.
        const double table = fabs(c.N) / IPE300_A + fabs(c.M_y) * 150 / IPE300_I_y;
        const double least =
            fabs(c.N) / IPE300_A_ROUNDED_UP + fabs(c.M_y) * 150 / IPE300_I_y_ROUNDED_UP;
        EXPECT_NEAR(R().U_el, table / Sigma_Rd(), 0.001 * table / Sigma_Rd());
        EXPECT_GE(R().U_el, least / Sigma_Rd());
        EXPECT_EQ(R().U, R().U_el);
        EXPECT_EQ(R().U_pl, 0);
    }
    // Flat bar 100 x 25 (the closed form of compact bars): sigma = N/A + 6 M/(t h²).
    Parametric(PROFILE_FLAT, 100, 25, 0, 0);
    Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
    Forces(0, 100e3, 2e6);
    EXPECT_EQ(Verify(), CHECK_DONE);
    const double flat = 100e3 / 2500 + 6 * 2e6 / (25 * 100.0 * 100);
    EXPECT_NEAR(R().U_el, flat / Sigma_Rd(), 1e-9);
    // Hollow section 200 x 100 x 8, hot-finished: sigma = M h / (2 I_y) with
    // I_y = 2234 cm⁴ of EN 10210-2.
    Catalogue("MSH200X100X8.0");
    Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
    Forces(0, 0, 50e6);
    EXPECT_EQ(Verify(), CHECK_DONE) << Text();
    const double rhs = 50e6 * 100 / 2234e4;
    EXPECT_NEAR(R().U_el, rhs / Sigma_Rd(), 0.001 * rhs / Sigma_Rd());
}

// Stainless steel after EN 1993-1-4: gamma_M0 = 1.10 (5.1(2), recommended; the
// annex record holds no stainless factors) unless the user set the factors,
// and f_y of Table 2.1 for the product form: a flat bar and a catalogue
// section take the row of bars, rods and sections, 1.4301 190, 1.4401 200,
// 1.4571 200, 1.4003 260, 1.4462 450 N/mm² (1.4301 and 1.4401 took their
// plate values 210 and 220 for every form before, too strong for bars and
// sections).
enum { GRADE_1_4301 = 26 };

TEST_F(VerifyTest, StainlessFlatBarTakesGammaM0OfEn1993_1_4)
{
    // Flat 100 x 10, 1.4301, N = 150 kN: N_pl,Rd = A f_y/gamma_M0 (6.2.3(2)),
    // U = 150000/(100 10 190/1.10) = 0.868; with the factors the user set to
    // 1.00 it stays 150000/(100 10 190) = 0.789.
    struct Case {
        const char* what;
        int genormt;
        double U;
    };
    for (const Case& c : {Case{"annex", 1, 0.8684}, Case{"user factors", 0, 0.7895}}) {
        SCOPED_TRACE(c.what);
        position->gamma_m.genormt = c.genormt;
        position->gamma_m.gamma_M0 = position->gamma_m.gamma_M1 = 1.0;
        Parametric(PROFILE_FLAT, 100, 10, 0, 0, GRADE_1_4301);
        Methods(CHECK_PLASTIC, 0, PLASTIC_EC3_6_2);
        Forces(0, 150e3, 0);
        EXPECT_EQ(Verify(), CHECK_DONE) << Text();
        EXPECT_NEAR(R().U, c.U, 1e-4);
        EXPECT_EQ(position->gamma_m.gamma_M1, c.genormt ? 1.10 : 1.0);
    }
}

TEST_F(VerifyTest, EveryStainlessGradeIsCheckedOnTheLineModelWithItsOwnStrength)
{
    // IPE 300 under M_y = 60 kNm: sigma = M h/(2 I_y), U = sigma/(f_y/1.10), with
    // I_y of the published table (the line model is the rolled section with its
    // root radii): sigma = 107.7 N/mm² (its plates without fillets gave 112.5).
    struct Case {
        int grade;
        const char* name;
        double f_y;
    };
    const double sigma = 60e6 * 150 / IPE300_I_y;
    for (const Case& c : {Case{26, "1.4301", 190}, Case{27, "1.4401", 200},
                          Case{28, "1.4571", 200}, Case{29, "1.4003", 260},
                          Case{30, "1.4462", 450}}) {
        SCOPED_TRACE(c.name);
        Catalogue("IPE300", c.grade);
        Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
        Forces(0, 0, 60e6);
        Clear();
        EXPECT_EQ(Verify(), CHECK_DONE) << Text();
        EXPECT_FALSE(Has(Text(), "Für dieses Material kann der Nachweis nicht geführt werden"));
        EXPECT_EQ(position->profile.material.f_y, c.f_y);
        const double U = sigma * 1.10 / c.f_y;
        EXPECT_NEAR(R().U_el, U, 0.001 * U);
    }
}

TEST_F(VerifyTest, PlasticCheckAfter6_2IsMOverMpl)
{
    Catalogue("IPE300");
    Methods(CHECK_PLASTIC, 0, PLASTIC_EC3_6_2);
    Forces(0, 0, 120e6);
    EXPECT_EQ(Verify(), CHECK_DONE) << Text();
    const double U = 120e6 / (IPE300_W_pl_y * Sigma_Rd());
    EXPECT_NEAR(R().U_pl, U, 0.001 * U);
    EXPECT_EQ(R().U, R().U_pl);
    EXPECT_EQ(R().U_el, 0);
    EXPECT_TRUE(Has(Text(), "plastischer Spannungsnachweis"));
}

TEST_F(VerifyTest, WebInCompressionGivesTheCtRatioAndNoPlasticCheck)
{
    // IPE 300 in S355: web c/t = (300 - 2 10.7 - 2 15) / 7.1 = 35.01 against
    // the class-3 limit 42 eps = 34.17 (Table 5.2). The line model raises eps
    // by (f_y / sigma_com)^½ (5.5.2(9)); the classification of the FE road
    // does so only without the stability switch.
    const double eps = sqrt(235.0 / 355.0);
    const double ratio = (300 - 2 * 10.7 - 2 * 15) / 7.1 / (42 * eps);
    const double raised = ratio * sqrt(300e3 / IPE300_A / 355);
    const Verify_Services fem = Fake_FEM_Services();
    struct Case {
        int method, stability;
        double expected;
    };
    for (const Case& c : {Case{ELASTIC_THIN_WALLED, 0, raised}, Case{ELASTIC_FEM, 1, ratio},
                          Case{ELASTIC_FEM, 0, raised}}) {
        SCOPED_TRACE(testing::Message() << c.method << " " << c.stability);
        Catalogue("IPE300", GRADE_S355);
        Methods(CHECK_ELASTIC, c.method, 0, 1);
        Set_Verify_Services(&fem);
        position->ct_stability = c.stability;
        Forces(0, -300e3, 0);
        EXPECT_EQ(Verify(), CHECK_DONE);
        EXPECT_NEAR(R().U_el_ct, c.expected, 0.005 * c.expected);
        EXPECT_EQ(R().U_ct, R().U_el_ct);
    }
    // The class-4 web leaves no plastic check after 6.2: not applicable.
    Methods(CHECK_PLASTIC, 0, PLASTIC_EC3_6_2, 1);
    position->ct_stability = 1;
    EXPECT_EQ(Verify(), CHECK_NOT_DONE) << Text();
    EXPECT_EQ(R().U_pl, 0);
    EXPECT_EQ(R().U, 0);
}

// The line-model check faked: its utilisation and result word by mode.
struct Fake_Result {
    double U;
    int word;
};
Fake_Result s_fake[3];

int Fake_Line_Model(Profile_Description*, const Line_Model_Options* options, int, double, int,
                    double, double, double, double, double, double, double, double, double* U_max,
                    double* U, double* U_ct, double*, double*, double*, double*, double*, FILE*,
                    int, Road_Result*)
{
    const Fake_Result& f = s_fake[options->word[0]];
    *U_max = *U = f.U;
    if (U_ct) *U_ct = 0;
    return f.word;
}

TEST_F(VerifyTest, ElasticAndPlasticCombineAndAFailureStays)
{
    const double nan = std::nan("");
    const int done = 0x100, plastic = 0x4100, failed = 0x8100;
    struct Case {
        double U_el;
        int el_word;
        double U_pl;
        int pl_word;
        double el, pl, total;
        int code;
    };
    const Case cases[] = {
        {0.7, done, 0.6, plastic, 0.7, 0.6, 0.7, CHECK_DONE},
        {0.6, done, 0.7, plastic, 0.6, 0.7, 0.7, CHECK_DONE},
        {0.7, done, 0.6, failed, 0.7, -1, -1, CHECK_FAILED},
        {0.5, failed, 0.9, plastic, -1, 0.9, -1, CHECK_FAILED},
        // A utilisation that is no number or negative cannot pass.
        {nan, done, 0.5, plastic, -1, 0.5, -1, CHECK_FAILED},
        {0.4, done, nan, plastic, 0.4, -1, -1, CHECK_FAILED},
        {-0.5, done, 0.3, plastic, -1, 0.3, -1, CHECK_FAILED},
        // 1 < U < 1.001 is stored as 1.
        {1.0005, done, 0.2, plastic, 1.0, 0.2, 1.0, CHECK_DONE},
        {1.002, done, 0.2, plastic, 1.002, 0.2, 1.002, CHECK_DONE},
        // Carried out without a plastic value; not carried out at all.
        {0.3, done, 0.8, 0x100, 0.3, 0, 0.3, CHECK_NOT_DONE},
        {0.3, 0, 0.4, plastic, 0, 0.4, 0.4, CHECK_NOT_DONE},
    };
    Catalogue("IPE300");
    Set_Line_Model_Verifier(Fake_Line_Model);
    // M_y = 20 kNm: the real outline's own utilisation, 20/(628.4 cm³ 0.235)
    // = 0.135, stays below every faked plastic value, which the plastic roads
    // therefore keep.
    Forces(0, 0, 20e6);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.U_el << " / " << c.U_pl);
        Methods(CHECK_BOTH, ELASTIC_THIN_WALLED, PLASTIC_PARTIAL_FORCES);
        s_fake[VERIFY_ELASTIC] = {c.U_el, c.el_word};
        s_fake[VERIFY_PARTIAL_FORCES] = {c.U_pl, c.pl_word};
        EXPECT_EQ(Verify(0, RESULTS_STANDARD), c.code);
        EXPECT_EQ(R().U_el, c.el);
        EXPECT_EQ(R().U_pl, c.pl);
        EXPECT_EQ(R().U, c.total);
    }
    Clear();
    s_fake[VERIFY_ELASTIC] = {0, 0};
    Verify();
    EXPECT_TRUE(Has(Text(), "Der Nachweis kann nicht geführt werden"));
    Clear();
    s_fake[VERIFY_ELASTIC] = {0, 0x80000};
    Verify();
    EXPECT_TRUE(Has(Text(), "Für dieses Material kann der Nachweis nicht geführt werden"));
}

TEST_F(VerifyTest, NegligibleForcesWriteOnlyTheHeading)
{
    Catalogue("IPE300");
    Methods(CHECK_BOTH, ELASTIC_THIN_WALLED, PLASTIC_EC3_6_2);
    Forces(0, 9, 99, 99, 9, 9, 99);
    EXPECT_EQ(Verify(), CHECK_DONE);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "Querschnittsnachweis")) << text;
    EXPECT_FALSE(Has(text, "Spannungsnachweis")) << text;
    // The section says why it holds no check.
    EXPECT_TRUE(Has(text, "Schnittgrößen = 0: Nachweis nicht erforderlich")) << text;
    for (double u : {R().U_el, R().U_el_ct, R().U_pl, R().U_pl_ct, R().U_ct, R().U})
        EXPECT_EQ(u, 0);
    EXPECT_EQ(Get_Verify_Heading_Level(), 1);
    // An index beyond the results checks nothing.
    EXPECT_EQ(Verify_Load_Combination(position, 1, print, 2), 0);
    EXPECT_EQ(Verify_Load_Combination(position, -1, print, 2), 0);
}

// The design forces named by the principal-axis letters are the values about
// the principal axes: with the axes turned by a = 30°, M_y = 5 kNm, M_z = 0
// gives M_eta = M_y cos a = 4.33 kNm and M_zeta = -M_y sin a = -2.50 kNm,
// V_z = 10 kN gives V_zeta = V_z cos a = 8.66 kN and V_eta = V_z sin a =
// 5.00 kN (the line printed the section-axis M_y = 5.00 kNm as M_eta).
TEST_F(VerifyTest, DesignForcesAboutThePrincipalAxesCarryTheirOwnValues)
{
    Load_Combination_Result r = {};
    r.alpha = 30 * M_PI / 180;
    r.M_y = 5e6;
    r.V_z = 10e3;
    Print_Design_Forces(print, &r);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "M╬\\┴,Ed╬r = 4.33 kNm")) << text;
    EXPECT_TRUE(Has(text, "M╬\\Ë,Ed╬r = -2.50 kNm")) << text;
    EXPECT_TRUE(Has(text, "V╬\\Ë,Ed╬r = 8.66 kN")) << text;
    EXPECT_TRUE(Has(text, "V╬\\┴,Ed╬r = 5.00 kN")) << text;
    EXPECT_FALSE(Has(text, "5.00 kNm")) << text;
}

// The partial internal forces: under a single force the check is linear in
// it, so the total of the load-increase search is the partial utilisation
// itself (M_y alone printed U_My = 0.619 beside "max U = 0.621", which then
// governed: the search accepted a factor within 0.5 % below the limit). M_z
// alone is carried by the flanges' lateral bending and printed no line of its
// utilisation in the shortest list: IPE 300, M_z = 20 kNm, the plate model's
// flanges M_pl,z = 2 f_y t_f b²/4 = 2·235·10.7·150²/4 = 28.29 kNm, U = 0.707.
TEST_F(VerifyTest, PartialForcesTotalIsThePartialUtilisationOfASingleForce)
{
    struct Case {
        const char* what;
        double M_y, M_z;
        const char* partial;   // the printed partial utilisation
        int mode;
    } cases[] = {
        {"M_y, detailed", 120e6, 0, "U╬\\My╬r = ", RESULTS_DETAILED},
        {"M_y, standard", 120e6, 0, "U╬\\My╬r = ", RESULTS_STANDARD},
        {"M_z, standard", 0, 20e6, "U╬\\MS╬r = ", RESULTS_STANDARD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Catalogue("IPE300");
        Methods(CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_PARTIAL_FORCES);
        Forces(0, 0, c.M_y, c.M_z);
        Clear();
        EXPECT_EQ(Verify(0, c.mode), CHECK_DONE) << Text();
        const std::string text = Text();
        const size_t at = text.find(c.partial);
        ASSERT_NE(at, std::string::npos) << text;
        const double partial = atof(text.c_str() + at + strlen(c.partial));
        const size_t total = text.find("Gesamt (ggf. aus Laststeigerung): max U = ");
        ASSERT_NE(total, std::string::npos) << text;
        const double U = atof(text.c_str() + total + strlen("Gesamt (ggf. aus Laststeigerung): max U = "));
        EXPECT_EQ(U, partial) << text;
        EXPECT_NEAR(R().U_pl, partial, 0.0005) << text;
        if (c.M_z > 0) {
            EXPECT_NEAR(U, 20e6 / (2 * 235 * 10.7 * 150 * 150 / 4), 0.01) << text;
        }
    }
}

// A force that is no number is no negligible force: the check runs and
// cannot verify it, also where the other parts of the EN 1993-1-1 6.2
// interaction give a finite utilisation (M_y alone: 50e6 / (W_pl,y f_y) = 0.34).
TEST_F(VerifyTest, ForceThatIsNoNumberIsNeverVerified)
{
    const double nan = std::nan("");
    struct Case {
        double N, M_y, M_z;
    } cases[] = {{0, nan, 0}, {0, 50e6, nan}, {nan, 50e6, 0}};
    Catalogue("IPE300");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.N << " / " << c.M_y << " / " << c.M_z);
        Methods(CHECK_PLASTIC, 0, PLASTIC_EC3_6_2);
        Forces(0, c.N, c.M_y, c.M_z);
        EXPECT_EQ(Verify(0, RESULTS_DETAILED, false), CHECK_FAILED);
        EXPECT_EQ(R().U, -1);
    }
    EXPECT_EQ(Load_Combination_Has_Loads(position, 0), 1);
}

// A check kind outside elastic, plastic and both runs no check: the loaded
// combination is not verified.
TEST_F(VerifyTest, CheckKindOutsideItsRangeVerifiesNothing)
{
    Catalogue("IPE300");
    Methods(7, ELASTIC_THIN_WALLED, PLASTIC_EC3_6_2);
    Forces(0, 0, 120e6);
    EXPECT_EQ(Verify(0, RESULTS_DETAILED, false), CHECK_NOT_DONE);
    EXPECT_EQ(R().U, 0);
}

TEST_F(VerifyTest, ForceLineInEachUnitSystem)
{
    struct Case {
        int units;
        const char *N, *M;
    };
    for (const Case& c : {Case{UNITS_KN_KNM, "N = 12.50 kN", "M╬\\y╬r = 30.00 kNm"},
                          Case{UNITS_KN_KNCM, "N = 12.50 kN", "M╬\\y╬r = 3000.00 kNcm"},
                          Case{UNITS_N_NM, "N = 12500.00 N", "M╬\\y╬r = 30000.00 Nm"}}) {
        Catalogue("IPE300");
        Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
        position->unit_system = c.units;
        Forces(0, 12.5e3, 30e6);
        Clear();
        Verify(0, RESULTS_DETAILED);
        const std::string text = Text();
        EXPECT_TRUE(Has(text, std::string("Schnittgrößen: ") + c.N + ", " + c.M + "\n")) << text;
        Clear();
        Verify(0, RESULTS_STANDARD);
        EXPECT_FALSE(Has(Text(), "Schnittgrößen: "));
    }
    // Forces about turned axes: the forces about the principal axes follow,
    // M_eta = M_y cos phi + M_z sin phi, M_zeta = M_z cos phi - M_y sin phi,
    // and the principal second moments (I_yz = 0: I_eta = I_y).
    Catalogue("IPE300");
    Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
    Forces(0, 0, 30e6);
    R().alpha = PI / 6;
    Clear();
    Verify(0, RESULTS_DETAILED);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "Schnittgrößen bezogen auf die Querschnittsachsen: M╬\\y╬r = 30.00 kNm\n"));
    const std::string principal =
        "Schnittgrößen bezogen auf die Hauptachsen: M╬\\┴╬r = " +
        std::string(Format_Temp("%.2lf", 30 * cos(PI / 6))) + " kNm, M╬\\Ë╬r = " +
        std::string(Format_Temp("%.2lf", -30 * sin(PI / 6))) + " kNm\n";
    EXPECT_TRUE(Has(text, principal)) << text;
    EXPECT_TRUE(Has(text, Format_Temp("Hauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r",
                                      position->profile.I_y * 1e-4)));
}

// The principal second moments and the angle a list prints, from "I╬\┴╬r =
// a cm╬/4╬r,  I╬\Ë╬r = b cm╬/4╬r" and the first "║ = c°" after them.
struct Printed_Axes {
    bool found;
    double I_eta, I_zeta, alpha;
};
static Printed_Axes Read_Principal_Axes(const std::string& text)
{
    Printed_Axes a = {false, 0, 0, 0};
    const size_t at = text.find("Hauptträgheitsmomente I╬\\┴╬r = ");
    if (at == std::string::npos) return a;
    const std::string rest = text.substr(at);
    const size_t zeta = rest.find("I╬\\Ë╬r = "), angle = rest.find("║ = ");
    if (zeta == std::string::npos || angle == std::string::npos) return a;
    a.I_eta = atof(rest.c_str() + strlen("Hauptträgheitsmomente I╬\\┴╬r = "));
    a.I_zeta = atof(rest.c_str() + zeta + strlen("I╬\\Ë╬r = "));
    a.alpha = atof(rest.c_str() + angle + strlen("║ = "));
    a.found = true;
    return a;
}

// An angle's principal axes are one pair in the whole list: the section's own
// paragraph (the input protocol) and the force line of every combination name
// eta the axis at the section's angle alpha, about which the forces are
// turned. Before, the combination took an angle of its own from I_yz and an
// equal angle read "I_eta = 286.58, I_zeta = 73.43 cm⁴, alpha = 45°" in the
// input protocol and "I_eta = 73.43, I_zeta = 286.58, alpha = -45°" in every
// combination. Either way the pair is the principal one of Mohr's circle:
// I_eta + I_zeta = I_y + I_z and I_eta I_zeta = I_y I_z - I_yz².
TEST_F(VerifyTest, PrincipalAxesOfAnAngleAreOnePairInTheWholeList)
{
    struct Angle {
        const char* name;   // a catalogue row, or null: parametric h x b x t (mm)
        double h, b, t;
    };
    for (const Angle& a : {Angle{"L100X10", 0, 0, 0}, Angle{"L200X100X10", 0, 0, 0},
                           Angle{nullptr, 120, 120, 12}, Angle{nullptr, 150, 100, 10},
                           Angle{nullptr, 100, 150, 10}}) {
        SCOPED_TRACE(a.name ? a.name : Format_Temp("L %g x %g x %g", a.h, a.b, a.t));
        if (a.name) Catalogue(a.name);
        else Parametric(PROFILE_ANGLE, a.h, a.t, a.b, a.t);
        Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
        Forces(0, 0, 5e6, 1e6);
        const Profile_Record& p = position->profile;
        // The run turns the forces by the section's angle (Run_Verification).
        R().alpha = p.alpha * PI / 180;
        Clear();
        Verify(0, RESULTS_DETAILED);
        const Printed_Axes combination = Read_Principal_Axes(Text());
        Clear();
        Profile_Print_Parameters(&position->profile, print, 1, 1, 0);
        const Printed_Axes input = Read_Principal_Axes(Text());
        ASSERT_TRUE(combination.found);
        ASSERT_TRUE(input.found);
        EXPECT_DOUBLE_EQ(combination.I_eta, input.I_eta);
        EXPECT_DOUBLE_EQ(combination.I_zeta, input.I_zeta);
        EXPECT_DOUBLE_EQ(combination.alpha, input.alpha);
        EXPECT_NEAR(input.alpha, p.alpha, 0.005);
        const double I_y = p.I_y * 1e-4, I_z = p.I_z * 1e-4, I_yz = p.I_yz * 1e-4;
        EXPECT_NEAR(input.I_eta + input.I_zeta, I_y + I_z, 0.02);
        EXPECT_NEAR(input.I_eta * input.I_zeta, I_y * I_z - I_yz * I_yz,
                    0.01 * (I_y + I_z));
        // eta is the principal axis nearest y (|alpha| <= 45°): the major one
        // of an angle whose vertical leg h is the longer, the minor one where
        // the horizontal leg b is; an equal angle's is the major one at 45°.
        EXPECT_LE(fabs(input.alpha), 45.005);
        const bool lying = !a.name && a.b > a.h;
        EXPECT_EQ(input.I_eta > input.I_zeta, !lying);
    }
}

TEST_F(VerifyTest, SixItemsOnALineBreakToTheTab)
{
    Catalogue("IPE300");
    Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
    position->with_torsion = 1;
    Forces(0, 1e3, 2e6, 3e6, 4e3, 5e3, 6e6);
    Verify(0, RESULTS_DETAILED);
    // The heading and five forces fill the line; T_t goes on after the tab.
    EXPECT_TRUE(Has(Text(), "V╬\\y╬r = 4.00 kN\n╬tT╬\\t╬r = 6.00 kNm\n")) << Text();
}

TEST_F(VerifyTest, OldNodeStressFilesOfTheCombinationAreRemoved)
{
    Catalogue("IPE300", GRADE_S235, 2);
    Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
    for (const char* name : {"_03_0e.res", "_03_0p.res", "_03_1e.res"})
        ASSERT_TRUE(kxtest::Write_File(Path(std::string("ABCD0001") + name), "x"));
    Verify(0);
    EXPECT_FALSE(Exists("_0e.res"));
    EXPECT_FALSE(Exists("_0p.res"));
    EXPECT_TRUE(Exists("_1e.res"));
    Reset_Results(position);
    EXPECT_FALSE(Exists("_1e.res"));
}

// The node stress files of a check are written where a reader of the run
// takes them: the contour plots and point tables of the combination's section
// of the list (a mode above the minimal) and, in the window, the FEM view page
// after the run. The batch run removes them at its end: its silent checks (the
// first pass of the summary modes) and its checks in the minimal mode, which
// print no node output, write none. Before, every check wrote its file
// whatever the mode (11 to 29 % of a strain iteration's batch run).
TEST_F(VerifyTest, NodeStressFilesAreWrittenOnlyWhereTheRunReadsThem)
{
    struct Case {
        const char* what;
        int batch;
        bool list;
        int mode;
        bool read;
    };
    const Case CASES[] = {
        {"window, silent run (the FEM view page reads the files)", 0, false, RESULTS_TABLE, true},
        {"window, minimal list", 0, true, RESULTS_MINIMAL, true},
        {"batch run, standard list: contour plots and point table", 1, true, RESULTS_STANDARD, true},
        {"batch run, detailed list", 1, true, RESULTS_DETAILED, true},
        {"batch run, minimal list: no node output", 1, true, RESULTS_MINIMAL, false},
        {"batch run, first pass of a summary mode (silent)", 1, false, RESULTS_TABLE, false},
        {"batch run, first pass of the governing mode (silent)", 1, false, RESULTS_GOVERNING, false},
    };
    struct Road {
        int kind, elastic, plastic;
        const char* file;
    };
    const Road ROADS[] = {{CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0, "_0e.res"},
                          {CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION, "_0p.res"}};
    const int files = Get_Res_File_Output();
    Set_Res_File_Output(1);
    Set_File_Id_Suffix_Source(File_Id_Suffix);
    Catalogue("IPE300", GRADE_S235, 1);
    for (const Road& road : ROADS) {
        for (const Case& c : CASES) {
            SCOPED_TRACE(std::string(road.file) + ": " + c.what);
            Methods(road.kind, road.elastic, road.plastic);
            Forces(0, 0, 100e6);   // U about 0.7 on both roads
            Set_Batch_Flag(c.batch);
            EXPECT_EQ(Node_Stress_Files_Read(c.list ? print : nullptr, c.mode), c.read ? 1 : 0);
            const int before = Node_Stress_File_Writes();
            EXPECT_EQ(Verify(0, c.mode, c.list), CHECK_DONE) << Text();
            EXPECT_EQ(Node_Stress_File_Writes() - before, c.read ? 1 : 0);
            EXPECT_EQ(Exists(road.file), c.read);
            // The switch of the program stays as it was for the next check.
            EXPECT_EQ(Get_Res_File_Output(), 1);
        }
    }
    Set_Batch_Flag(0);
    Remove_Temp_Files();
    Set_File_Id_Suffix_Source(nullptr);
    Set_Res_File_Output(files);
}

// A run of six combinations on the plastic road of 6.2 with shear (the shear
// buckling gate reads the plate strengths from the annex in force at every
// combination), with an EXEC that holds programs only, as the batch run's:
// EXEC is listed once for the run, the folder of the node stress files once at
// the first combination and once at the final clean-up, and no unlink call is
// made for a file that no one wrote (the road writes none). Before, EXEC was
// listed twice a combination and unlink called four times a combination.
TEST_F(VerifyTest, ARunListsItsFoldersOnceAndUnlinksNoMissingFile)
{
    ASSERT_TRUE(kxtest::Write_File(Path("EXEC/kx-ec3k5"), "program\n"));
    NAD_App_Reset();
    Catalogue("IPE300", GRADE_S235, 6);
    Methods(CHECK_PLASTIC, 0, PLASTIC_EC3_6_2);
    for (int i = 0; i < 6; i++) Forces(i, 100e3 * i, 20e6, 0, 0, 50e3 + 10e3 * i);
    const int unlinks = Node_Stress_File_Unlinks(), listings = Node_Stress_File_Listings();
    for (int i = 0; i < 6; i++) EXPECT_EQ(Verify(i), CHECK_DONE) << i << Text();
    Remove_Temp_Files();
    EXPECT_EQ(1, NAD_App_Listings());
    EXPECT_EQ(2, Node_Stress_File_Listings() - listings);
    EXPECT_EQ(0, Node_Stress_File_Unlinks() - unlinks);
}

// ---------------------------------------------------------------------------
// FEM road
// ---------------------------------------------------------------------------

class FEMRoad : public VerifyTest {
protected:
    void SetUp() override
    {
        VerifyTest::SetUp();
        Catalogue("IPE300", GRADE_S235, 2);
        Methods(CHECK_ELASTIC, ELASTIC_FEM, 0);
        Forces(0, 0, 50e6);
        Forces(1, 0, 80e6);
        const Verify_Services s = Fake_FEM_Services();
        Set_Verify_Services(&s);
    }
};

TEST_F(FEMRoad, UtilisationIsTheLargestNodeValueOfTheCombination)
{
    struct Case {
        std::vector<std::vector<double>> nodes;   // per node: U of combination 1, 2
        int row;
        double U;
        int code;
    };
    const Case cases[] = {
        {{{0.3, 0.9}, {0.5, 0.2}, {0.4, 0.1}}, 0, 0.5, CHECK_DONE},
        {{{0.3, 0.9}, {0.5, 0.2}, {0.4, 0.1}}, 1, 0.9, CHECK_DONE},
        // A node that could not be computed ends the scan.
        {{{0.3, 0.9}, {-1, 0.2}, {0.8, 0.1}}, 0, -1, CHECK_FAILED},
        {{{1.0004, 0.1}}, 0, 1.0, CHECK_DONE},
        {{}, 0, 0, CHECK_DONE},
    };
    for (const Case& c : cases) {
        s_calls.node_U = c.nodes;
        EXPECT_EQ(Verify(c.row), c.code);
        EXPECT_EQ(R(c.row).U_el, c.U);
        EXPECT_EQ(R(c.row).U, c.U);
    }
    s_calls.build_result = 1;
    EXPECT_EQ(Verify(0), CHECK_FAILED);
    EXPECT_EQ(R().U_el, -1);
}

TEST_F(FEMRoad, ContourSelectionsAreTheCommonBits)
{
    s_calls.node_U = {{0.5, 0.5}};
    position->print_control.sketches = 1;
    position->output_selection = 0x1C0;
    position->contour_selection = 0x1D0;
    position->table_selection = 0x110;
    position->print_control.optimised_table = 0;
    Verify(0, RESULTS_STANDARD);
    EXPECT_EQ(s_calls.plot_selection, 0xC1);
    EXPECT_EQ(s_calls.table_selection, 0);
    position->table_selection = 0x1C0;
    position->print_control.optimised_table = 1;
    Verify(0, RESULTS_STANDARD);
    EXPECT_EQ(s_calls.table_selection, 0xC2 | 0x200);
    // Without the sketches switch no plots.
    position->print_control.sketches = 0;
    s_calls.plots = 0;
    Verify(0, RESULTS_STANDARD);
    EXPECT_EQ(s_calls.plots, 0);
    EXPECT_EQ(s_calls.tables, 3);
}

TEST_F(FEMRoad, SteelChecksSigmaVAluminiumEachStress)
{
    s_calls.node_U = {{0.5, 0.5}, {0.25, 0.25}};
    Verify(0, RESULTS_STANDARD);
    std::string text = Text();
    EXPECT_TRUE(Has(text, "Nachweis:  max ╠╬\\v╬r = 110.00 N/mm²")) << text;
    EXPECT_FALSE(Has(text, "Gesamt"));
    position->material_kind = MATERIAL_KIND_ALUMINIUM;
    Clear();
    Verify(0, RESULTS_STANDARD);
    text = Text();
    EXPECT_TRUE(Has(text, "Nachweise\n")) << text;
    EXPECT_TRUE(Has(text, "max |╠╬\\x╬r| = 100.00 N/mm²")) << text;
    EXPECT_TRUE(Has(text, "max Í = 25.00 N/mm²")) << text;
    EXPECT_TRUE(Has(text, "U╬\\╠v╬r = 0.500")) << text;
    EXPECT_TRUE(Has(text, "Gesamt: max U╬\\╠╬r = 0.500")) << text;
}

// EN 1999-1-1 6.1.4: the elastic check of an aluminium section holds for
// classes 1 to 3. Welded square hollow sections in EN AW-6082 T6, t <= 5 mm
// (Table 3.2b: f_o = 250 N/mm², epsilon = 1, buckling class A) in axial
// compression: the walls of 100 x 4 have b/t = 92/4 = 23 above beta_3 = 18 of
// Table 6.2 (class A, welded, internal part), class 4; those of 80 x 5 have
// 70/5 = 14 in (13, 18], class 3. The class-4 check is not carried out in any
// results mode, with or without a list, and says so once per run on standard
// error; its stresses are still computed.
TEST_F(FEMRoad, AluminiumSectionOfClass4IsNotCarriedOut)
{
    const int ALLOY_6082_T6_TO_5MM = 83;
    position->material_kind = MATERIAL_KIND_ALUMINIUM;
    Parametric(PROFILE_RECT_HOLLOW, 100, 4, 100, 4, ALLOY_6082_T6_TO_5MM, 2);
    Methods(CHECK_ELASTIC, ELASTIC_FEM, 0);
    Forces(0, -100e3, 0);
    Forces(1, -100e3, 0);
    s_calls.node_U = {{0.3, 0.3}};
    testing::internal::CaptureStderr();
    for (int mode : {RESULTS_MINIMAL, RESULTS_STANDARD, RESULTS_DETAILED}) {
        SCOPED_TRACE(mode);
        Clear();
        EXPECT_EQ(Verify(0, mode), CHECK_NOT_DONE);
        EXPECT_TRUE(Has(Text(), "Q-Klasse des Profils 4")) << Text();
        EXPECT_TRUE(Has(Text(), "mindestens in Klasse 3 befinden, Nachweis nicht möglich"));
        EXPECT_NEAR(R().U_el_ct, 23.0 / 18, 1e-9);
        EXPECT_NEAR(R().U_el, 0.3, 1e-12);
    }
    EXPECT_EQ(Verify(1, RESULTS_DETAILED, false), CHECK_NOT_DONE);
    const std::string err = testing::internal::GetCapturedStderr();
    // One line (the text is written in UTF-8, this source in the code page).
    EXPECT_EQ(err.find(std::string(program_invocation_short_name) +
                       ": Nachweis: Lk 1: der Aluminiumquerschnitt liegt in Q-Klasse 4"),
              0u) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;

    Parametric(PROFILE_RECT_HOLLOW, 80, 5, 80, 5, ALLOY_6082_T6_TO_5MM, 2);
    Methods(CHECK_ELASTIC, ELASTIC_FEM, 0);
    Forces(0, -100e3, 0);
    Clear();
    EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE);
    EXPECT_TRUE(Has(Text(), "Gesamt: Q-Klasse 3")) << Text();
    EXPECT_FALSE(Has(Text(), "Q-Klasse des Profils 4"));
    EXPECT_NEAR(R().U_el_ct, 14.0 / 18, 1e-9);
}

TEST_F(FEMRoad, WithoutTheFELinkTheCheckIsNotCarriedOut)
{
    Set_Verify_Services(nullptr);
    EXPECT_EQ(Verify(0), CHECK_NOT_DONE);
    EXPECT_EQ(R().U_el, 0);
    EXPECT_EQ(R().U, 0);
    EXPECT_TRUE(Has(Text(), "Die FE-Berechnung ist in dieser Programmversion nicht verfügbar"));
}

}  // namespace
