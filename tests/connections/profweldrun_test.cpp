// The whole verification of profile weld connections with catalogue profiles:
// an HE 400 A welded all round under M_y against the line section computed
// here by hand, the forces of the seams giving back the design forces (and
// the shear stresses of the seams carrying all of V_y and V_z) over random
// loads in the three distribution modes for an I, an H, a channel, an angle,
// a rectangular hollow section and a tube, torsion carried or failing
// visibly, a tube's inclined seam by the worse of its two readings, the
// verdict at every print level, and the report of the example with its
// picture byte for byte.
#include "connections/profverify.h"

#include "connections/profdist.h"
#include "connections/weldrec.h"
#include "ktools/koliplot.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "profile/profgeom.h"
#include "support/kx_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

namespace {

const double PI = 3.14159265358979323846;

class ProfWeldRun : public ::testing::Test {
protected:
    Profile_Weld_Connection c{};

    void SetUp() override
    {
        setenv("DATA", KX_CATALOGUE_DIR, 1);
        Para_Reset();
        Para_SetIndent(0.0);
    }
    void TearDown() override
    {
        Profile_Clear(&c.profile);
        unsetenv("DATA");
    }
    // A catalogue profile welded all round with one throat onto a plate.
    void Connect(const char* name, double a, double t_p = 15)
    {
        Init_Example_Profile_Weld(&c);
        ASSERT_EQ(Profile_Set_from_Manager(&c.profile, name), 0) << name;
        c.profile.material.grade = 0;
        Profile_Check_Geometry(&c.profile, nullptr, 0, "");
        c.plate.t = t_p;
        for (double& x : c.a) x = 0;
        c.a[0] = a;
        double lengths[PROFWELD_SLOTS];
        Profile_Weld_Default_Seams(&c.profile, lengths, c.number);
        c.number[12] = 13;   // the halves of the outer flange seams in mode 2
        c.number[13] = 14;
        c.N = c.M_y = c.M_z = c.V_y = c.V_z = c.M_x = 0;
    }
    // The stages up to the end-point stresses; 0 when they ran.
    int Stages(Profile_Weld_Table* t)
    {
        Profile_Weld_Prepare(&c, t);
        if (Profile_Weld_Build_Seams(&c, t, nullptr, 0, 0) != 0) return 1;
        Profile_Weld_Section_Values(t);
        if (Profile_Weld_Print_Forces(&c, t, nullptr, 0) != 0) return 2;
        if (Profile_Weld_Distribute(&c, t, nullptr, 0, 0) != 0) return 3;
        Profile_Weld_End_Point_Stresses(&c, t, nullptr, 0, 0);
        return 0;
    }
    std::string Report(int level, int detail = 0, int picture = 0, int distribution = 0, int* result = nullptr)
    {
        FILE* f = tmpfile();
        EXPECT_NE(f, nullptr);
        Para_Reset();
        Para_SetIndent(0.0);
        const int r = Print_Profile_Weld_Verification(&c, f, level, detail, picture, distribution);
        if (result) *result = r;
        Grafic_Set_Colour_Mode(0);
        Grafic_Redirect_Stream(nullptr);
        std::string text = kxtest::Contents(f);
        fclose(f);
        return text;
    }
};

// HE 400 A (h 390, b 300, t_w 11, t_f 19, r 27) welded all round with a =
// 10 mm: the flange seams 300 (outside) and (300 - 11 - 2 27)/2 = 117.5 mm
// (inside), the web seams 390 - 2 19 - 2 27 = 298 mm, the four flange ends
// 19 mm centred 185.5 mm from the axis. I_w,y = 2 300 a 195^2 + 4 117.5 a
// 176^2 + 2 a 298^3/12 + 4 (19 a 185.5^2 + a 19^3/12), and every end point
// carries sigma = M_y z / I_w,y.
TEST_F(ProfWeldRun, HE400AUnderMyAgainstTheLineSectionByHand)
{
    Connect("HE400A", 10, 24);
    c.M_y = 225e6;
    const double a = 10;
    const double I = 2 * 300 * a * 195.0 * 195 + 4 * 117.5 * a * 176.0 * 176 + 2 * a * 298.0 * 298 * 298 / 12 +
                     4 * (19 * a * 185.5 * 185.5 + a * 19.0 * 19 * 19 / 12);
    Profile_Weld_Table t;
    ASSERT_EQ(Stages(&t), 0);
    EXPECT_EQ(t.seam_count, 12);
    EXPECT_NEAR(t.A_w, a * (2 * 300 + 4 * 117.5 + 2 * 298 + 4 * 19), 1e-3);
    EXPECT_NEAR(t.I_w_y, I, 1e-8 * I);
    int points = 0;
    for (int slot = 0; slot < PROFWELD_SLOTS; ++slot) {
        const Profile_Weld_Seam& s = t.seam[slot];
        if (!s.exists) continue;
        for (int j = 0; j < PROFWELD_POINTS; ++j) {
            if (s.point_z[j] < 0) continue;
            SCOPED_TRACE(testing::Message() << "seam " << s.number << " point " << j);
            EXPECT_NEAR(s.sigma[j], 225e6 * (s.point_z[j] - 195) / I, 1e-6);
            ++points;
        }
    }
    EXPECT_EQ(points, 24);
    // The flange tips: seam 1 on the top face (slot 0) and seam 2 under the
    // flange (slot 1), which runs from the root radius (5.5 + 27 mm from the
    // web axis) to the tip at 150 mm.
    EXPECT_NEAR(-225e6 * 195 / I, -98.81, 0.01);
    EXPECT_NEAR(std::fabs(t.seam[0].point_y[0]), 150, 1e-6);
    EXPECT_NEAR(t.seam[0].sigma[0], -225e6 * 195 / I, 1e-6);
    EXPECT_NEAR(std::fabs(t.seam[1].point_y[0]) + std::fabs(t.seam[1].point_y[1]), 32.5 + 150, 1e-6);
    EXPECT_NEAR(t.seam[1].sigma[1], -225e6 * 176 / I, 1e-6);

    // The verification: sigma_perp = tau_perp = 98.81/sqrt(2) on the top face,
    // sigma_1 = sqrt(2) 98.81 against f_u/(beta_w gamma_M2).
    ASSERT_EQ(Print_Profile_Weld_Verification(&c, nullptr, 0, 0, 0, 0), 0);
    const double f_1 = 360 / (0.8 * c.gamma_M2);
    EXPECT_NEAR(c.utilisation, std::sqrt(2.0) * 225e6 * 195 / I / f_1, 1e-8);
    EXPECT_NEAR(c.decisive[7], -225e6 * 195 / I, 1e-6);
}

// The seams' forces give back N, M_y, M_z (about the profile's centroid) and
// their shear stresses times their areas V_y and V_z, in every mode; the
// verification runs through.
TEST_F(ProfWeldRun, SeamsCarryTheDesignForcesUnderRandomLoads)
{
    struct Case {
        const char* name;
        double a;
    };
    const Case cases[] = {{"IPE300", 4}, {"HE400A", 8}, {"U200", 4}, {"L100X10", 5}, {"MSH200X100X8.0", 4}};
    std::mt19937 random(36);
    std::uniform_real_distribution<double> force(-100e3, 100e3), moment(-20e6, 20e6);
    for (const Case& k : cases) {
        for (int mode = 0; mode <= 2; ++mode) {
            for (int trial = 0; trial < 8; ++trial) {
                SCOPED_TRACE(testing::Message() << k.name << " mode " << mode << " trial " << trial);
                Connect(k.name, k.a);
                c.distribution_mode = mode;
                c.N = force(random);
                c.M_y = moment(random);
                c.M_z = moment(random) / 4;
                c.V_y = force(random) / 2;
                c.V_z = force(random) / 2;
                Profile_Weld_Table t;
                ASSERT_EQ(Stages(&t), 0);
                double N = 0, M_y = 0, M_z = 0, V_y = 0, V_z = 0;
                for (const Profile_Weld_Seam& s : t.seam) {
                    if (!s.exists) continue;
                    N += s.N;
                    M_y += s.N * s.z + s.M_y;
                    M_z += -s.N * s.y + s.M_z;
                    int j = 0;
                    while (j < PROFWELD_POINTS && s.point_z[j] < 0) ++j;
                    ASSERT_LT(j, PROFWELD_POINTS);
                    V_y += s.tau_y[j] * s.A;
                    V_z += s.tau_z[j] * s.A;
                }
                EXPECT_NEAR(N, c.N, 1.0);
                EXPECT_NEAR(M_y, c.M_y, 1e3);
                EXPECT_NEAR(M_z, c.M_z, 1e3);
                EXPECT_NEAR(V_y, c.V_y, 1.0);
                EXPECT_NEAR(V_z, c.V_z, 1.0);
                EXPECT_EQ(Print_Profile_Weld_Verification(&c, nullptr, 0, 0, 0, 0), 0);
                EXPECT_GT(c.utilisation, 0.0);
            }
        }
    }
}

// HE 400 A welded all round with a = 10 mm under V_z = 200 kN alone: the
// seams along z (webs 298 mm, flange ends 19 mm) share it by their area,
// A_w,z = 10 (2 298 + 4 19) = 6720 mm², tau_par = V_z/A_w,z = 29.76 N/mm² in
// the conventional split (mode 0) and in the distribution with parallel-axis
// terms (mode 2) alike; by EN 1993-1-8 4.5.3.2 eq. (4.1) U = √3 tau_par /
// (f_u/(beta_w gamma_M2)), S235: f_u = 360 N/mm², beta_w = 0.8.
TEST_F(ProfWeldRun, ShearForceOfModeTwoGoesByShearArea)
{
    for (int mode : {PROFWELD_SPLIT_CONVENTIONAL, PROFWELD_SPLIT_PARALLEL_AXIS}) {
        SCOPED_TRACE(mode);
        Connect("HE400A", 10, 24);
        c.distribution_mode = mode;
        c.V_z = 200e3;
        ASSERT_EQ(Print_Profile_Weld_Verification(&c, nullptr, 0, 0, 0, 0), 0);
        const double tau = 200e3 / (10 * (2 * 298.0 + 4 * 19));
        EXPECT_NEAR(c.utilisation, std::sqrt(3.0) * tau / (360 / (0.8 * c.gamma_M2)), 1e-6);
    }
}

// Welded-through butt welds of an HE 400 A under N = 1000 kN and V_z = 200 kN:
// EN 1993-1-8 4.7.1 rates them at the part joined, by the simplified method
// as by the directional one: at the decisive point U = (sigma² + 3(tau_y² +
// tau_z²))^½ / (f_y/gamma_M0), S235 f_y = 235 N/mm², gamma_M0 = 1.0 (EN
// 1993-1-1 6.1, recommended and German annex alike).
TEST_F(ProfWeldRun, ButtWeldsWeldedThroughAreRatedAtThePartByBothMethods)
{
    double u[2] = {0, 0};
    for (int directional : {0, 1}) {
        SCOPED_TRACE(directional);
        Connect("HE400A", 10, 24);
        c.weld_kind = WELD_BUTT;
        c.full_penetration = 1;
        c.directional_method = directional;
        c.N = 1000e3;
        c.V_z = 200e3;
        ASSERT_EQ(Print_Profile_Weld_Verification(&c, nullptr, 0, 0, 0, 0), 0);
        const double* d = c.decisive;
        EXPECT_NEAR(c.utilisation, std::sqrt(d[7] * d[7] + 3 * (d[8] * d[8] + d[9] * d[9])) / 235.0, 1e-9);
        u[directional] = c.utilisation;
    }
    EXPECT_GT(u[0], 0.1);
    EXPECT_NEAR(u[0], u[1], 1e-9);
}

// The tube's ring: A = 2 pi R a, I = pi R^3 a, W_w,t = 2 pi R^2 a (Bredt);
// under M_y its extreme points lie at the top and bottom of the ring.
TEST_F(ProfWeldRun, TubeRingUnderRandomLoads)
{
    std::mt19937 random(9);
    std::uniform_real_distribution<double> force(-100e3, 100e3), moment(-20e6, 20e6);
    for (int mode = 0; mode <= 2; ++mode) {
        for (int trial = 0; trial < 5; ++trial) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " trial " << trial);
            Connect("R219.1X8.0", 5);
            c.distribution_mode = mode;
            c.N = force(random);
            c.M_y = moment(random);
            c.M_z = trial ? moment(random) : 0;
            c.V_y = force(random) / 2;
            c.V_z = force(random) / 2;
            c.M_x = moment(random) / 2;
            const double R = 219.1 / 2, a = 5;
            Profile_Weld_Table t;
            ASSERT_EQ(Stages(&t), 0);
            // The catalogue holds its diameter in single precision.
            const double rel = 1e-7;
            EXPECT_NEAR(t.A_w, 2 * PI * R * a, rel * t.A_w);
            EXPECT_NEAR(t.I_w_y, PI * R * R * R * a, rel * t.I_w_y);
            EXPECT_NEAR(t.W_w_t, 2 * PI * R * R * a, rel * t.W_w_t);
            const double M = std::hypot(c.M_y, c.M_z), V = std::hypot(c.V_y, c.V_z);
            const Profile_Weld_Seam& s = t.seam[0];
            // sigma = N/A +- M/(pi R^2 a) at the first two points, the largest
            // shear V/(pi R a) + M_x/W_w,t in magnitude at the last two.
            EXPECT_NEAR(std::fabs(s.sigma[0] - c.N / t.A_w), M / (PI * R * R * a), 1e-4);
            EXPECT_NEAR(s.sigma[0] + s.sigma[1], 2 * c.N / t.A_w, 1e-6);
            EXPECT_NEAR(std::fabs(s.tau_z[2] - c.M_x / t.W_w_t), V / (PI * R * a), 1e-4);
            if (trial == 0) {
                EXPECT_NEAR(s.point_y[0], 0.0, 1e-9);
                EXPECT_NEAR(s.point_y[1], 0.0, 1e-9);
            }
            EXPECT_EQ(Print_Profile_Weld_Verification(&c, nullptr, 0, 0, 0, 0), 0);
            EXPECT_GT(c.utilisation, 0.0);
        }
    }
}

// The end plate of a hollow section is a plate of EN 1993-1-8 4.1(1), held
// to 4 mm; only the section's walls are covered from 2.5 mm (4.1(2)). An
// RHS 200 x 100 x 8 and a CHS 168.3 x 8 on an end plate of 3.9 or 2.5 mm
// were verified ("Hohlprofil: Blechdicke t1 = 3.9 mm > 2.5 mm ok", exit 0)
// by both methods, with the construction check and without it; they are not
// verified ("nicht geführt"), and a 4 mm end plate is.
TEST_F(ProfWeldRun, HollowSectionsEndPlateIsHeldToFourMillimetres)
{
    for (const char* name : {"MSH200X100X8.0", "R168.3X8.0"})
        for (double t_p : {3.9, 2.5, 4.0})
            for (int method : {0, 1})
                for (int skip : {0, 1}) {
                    SCOPED_TRACE(testing::Message() << name << ", t_p " << t_p << ", directional " << method
                                                    << ", construction check left out " << skip);
                    Connect(name, 4, t_p);
                    c.directional_method = method;
                    c.skip_construction_check = skip;
                    c.N = 100e3;
                    int result = -1;
                    const std::string text = Report(2, 1, 0, 0, &result);
                    if (t_p >= 4) {
                        EXPECT_EQ(result, 0) << text;
                        EXPECT_NE(text.find(Oli_Verdict_Ok()), std::string::npos) << text;
                        continue;
                    }
                    EXPECT_EQ(result, 1) << text;
                    EXPECT_EQ(c.unchecked, 1);
                    char line[80];
                    snprintf(line, sizeof line, "Blechdicke t╬\\1╬r = %.1f mm < 4 mm", t_p);
                    EXPECT_NE(text.find(line), std::string::npos) << text;
                    EXPECT_EQ(text.find("Hohlprofil: Blechdicke t╬\\1"), std::string::npos) << text;
                    EXPECT_EQ(text.find(Oli_Verdict_Ok()), std::string::npos) << text;
                    EXPECT_NE(text.find(Oli_Verdict_Not_Checked()), std::string::npos) << text;
                }
}

// A CHS 168.3 x 8 in S 235 welded all round with a = 5 mm onto a 15 mm
// plate under N = 300 kN, directional method (EN 1993-1-8 4.5.3.2): the
// ring of radius R = 84.15 mm carries σ_w,x = N/(2πRa) = 113.48 N/mm². Its
// seam at an opening angle α is resolved at θ = α/2 and at 90° - θ, and the
// worse is kept: σ_1 = (σ⊥² + 3τ⊥²)^½ = (sin²θ' + 3cos²θ')^½·σ at the
// reading θ' with the larger τ⊥, against f_1w,d = 360/(0.8·1.25) = 360 N/mm²:
// α = 60° and 120°: (0.25 + 3·0.75)^½·113.48/360 = 0.4984 (60° gave 0.386,
// the seam resolved at 30° only); α = 90°: 2^½·113.48/360 = 0.4458.
TEST_F(ProfWeldRun, InclinedSeamOfATubeTakesTheWorseReading)
{
    const double R = 168.3 / 2, a = 5, sigma = 300e3 / (2 * PI * R * a);
    const struct {
        double alpha, u;
        const char* decisive;   // the angle the decisive point took, in its result line
    } rows[] = {
        {60, std::sqrt(2.5) * sigma / 360, "(║ = 60°)"},
        {90, std::sqrt(2.0) * sigma / 360, nullptr},
        {120, std::sqrt(2.5) * sigma / 360, "(║ = 60°)"},
    };
    for (const auto& k : rows) {
        SCOPED_TRACE(testing::Message() << "opening angle " << k.alpha);
        Connect("R168.3X8.0", a);
        c.directional_method = 1;
        c.opening_angle = k.alpha;
        c.N = 300e3;
        int result = -1;
        const std::string text = Report(2, 1, 0, 0, &result);
        EXPECT_EQ(result, 0) << text;
        // The catalogue holds its diameter in single precision.
        EXPECT_NEAR(c.utilisation, k.u, 1e-6);
        if (k.decisive) {
            EXPECT_NE(text.find(k.decisive), std::string::npos) << text;
        }
        EXPECT_EQ(text.find("ob die Profilkraft unter") != std::string::npos, k.decisive != nullptr) << text;
    }
}

// A torsional moment on a closed weld ring adds M_x/W_w,t to the shear; on
// seams that do not close (flanges only) it fails with its reason.
TEST_F(ProfWeldRun, TorsionIsCarriedOrFailsVisibly)
{
    Connect("HE400A", 8, 24);
    c.M_x = 20e6;
    ASSERT_EQ(Print_Profile_Weld_Verification(&c, nullptr, 0, 0, 0, 0), 0);
    const double with_torsion = c.utilisation;
    c.M_x = 0;
    ASSERT_EQ(Print_Profile_Weld_Verification(&c, nullptr, 0, 0, 0, 0), 0);
    EXPECT_EQ(c.utilisation, 0.0);
    EXPECT_GT(with_torsion, 0.05);

    c.one_throat = 0;
    c.a[0] = c.a[3] = 8;   // the outer flange faces only
    c.M_x = 20e6;
    c.M_y = 100e6;
    for (int level = 0; level <= 2; ++level) {
        SCOPED_TRACE(level);
        int result = 0;
        const std::string text = Report(level, 0, 0, 0, &result);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(c.utilisation, -1.0);
        EXPECT_NE(text.find("Das Torsionsmoment kann von diesem Profil nicht aufgenommen werden"), std::string::npos);
        EXPECT_NE(text.find(std::string("╬B") + Oli_Verdict_Failed()), std::string::npos) << text;
    }
}

// A stage that makes the verification impossible leaves a space of 0.3 cm
// below its lines at every level, so the verdict stands apart: a seam
// failing a construction rule (a plate 3 mm thin) as a torsional moment
// without a closed weld ring.
TEST_F(ProfWeldRun, FailingStageLeavesItsSpaceBeforeTheVerdict)
{
    // A plate of 3 mm lies outside the scope of EN 1993-1-8 4.1(1): the
    // connection is not verified ("nicht geführt"), the torsion fails it.
    struct Case {
        const char* name;
        double t_p, M_x;
        const char* verdict;
    } cases[] = {{"construction rule", 3, 0, Oli_Verdict_Not_Checked()}, {"torsion", 24, 20e6, Oli_Verdict_Failed()}};
    for (const Case& k : cases) {
        const std::string verdict = std::string("╬B") + k.verdict;
        for (int level = 0; level <= 2; ++level) {
            SCOPED_TRACE(std::string(k.name) + " at level " + std::to_string(level));
            Connect("HE400A", 8, k.t_p);
            c.one_throat = 0;
            c.a[0] = c.a[3] = 8;   // the outer flange faces only
            c.M_x = k.M_x;
            c.M_y = 100e6;
            int result = 0;
            const std::string text = Report(level, 1, 0, 0, &result);
            EXPECT_EQ(result, 1);
            const size_t at = text.find(verdict);
            ASSERT_NE(at, std::string::npos) << text;
            const size_t para = text.rfind("#SHOWPARA", at);
            ASSERT_NE(para, std::string::npos);
            EXPECT_NE(text.substr(para, at - para).find(" 0.3\n"), std::string::npos) << text.substr(para);
        }
    }
}

// The verdict closes every report: ok, failed for a utilisation above 1,
// failed after a failing stage or without a utilisation computed as a
// number; no verdict when nothing was to be verified.
TEST_F(ProfWeldRun, VerdictAtEveryLevel)
{
    struct Case {
        const char* name;
        double M_y, V_y, gamma_M2;
        int task;
        int verdict;   // NONE, OK, FAILED
    };
    enum { NONE, OK, FAILED };
    const std::string ok = std::string("╬B") + Oli_Verdict_Ok(), failed = std::string("╬B") + Oli_Verdict_Failed();
    const Case cases[] = {
        {"holds", 20e6, 0, 1.25, 1, OK},
        {"overloaded", 1500e6, 0, 1.25, 1, FAILED},
        {"no seam takes V_y", 20e6, 50e3, 1.25, 1, FAILED},
        {"no weld strength at a point", 20e6, 0, 0, 1, FAILED},
        {"moment no number: no utilisation", NAN, 0, 1.25, 1, FAILED},
        {"stresses only", 20e6, 0, 1.25, 0, NONE},
        {"line task failing", 20e6, 50e3, 1.25, -1, FAILED},
    };
    for (const Case& k : cases) {
        for (int level = 0; level <= 2; ++level) {
            SCOPED_TRACE(testing::Message() << k.name << " level " << level);
            Connect("HE400A", 8, 24);
            c.one_throat = 0;
            c.a[0] = 0;
            c.a[2] = c.a[6] = 8;   // the web seams only
            c.M_y = k.M_y;
            c.V_y = k.V_y;
            c.gamma_M2 = k.gamma_M2;
            c.task = k.task;
            const std::string text = Report(level);
            const size_t at_ok = text.find(ok), at_failed = text.find(failed);
            if (k.verdict == NONE) {
                EXPECT_EQ(at_ok, std::string::npos);
                EXPECT_EQ(at_failed, std::string::npos);
            } else if (k.verdict == OK) {
                EXPECT_NE(at_ok, std::string::npos) << text;
                EXPECT_EQ(at_failed, std::string::npos);
            } else {
                EXPECT_NE(at_failed, std::string::npos) << text;
                EXPECT_EQ(at_ok, std::string::npos);
            }
        }
    }
}

// A symmetric I connection without M_z, V_y and M_x shows the seams of one
// half and refers the others to their partners.
TEST_F(ProfWeldRun, HalfSymmetryRefersToThePartnerSeams)
{
    Connect("HE400A", 8, 24);
    c.M_y = 100e6;
    c.V_z = 100e3;
    const std::string text = Report(2);
    for (const char* line : {"Naht 3, ╬tsiehe Naht 2\n", "Naht 5, ╬tsiehe Naht 4\n", "Naht 7, ╬tsiehe Naht 6\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // Seam 1 straddles the axis of symmetry: its first point only.
    const size_t seam_1 = text.find("Naht 1, ╬tPkt. 0: ╬t"), seam_2 = text.find("Naht 2, ╬tPkt. 0: ╬t");
    ASSERT_NE(seam_1, std::string::npos);
    ASSERT_NE(seam_2, std::string::npos);
    EXPECT_EQ(text.substr(seam_1, seam_2 - seam_1).find("Pkt. 1"), std::string::npos);
}

// Level 0 keeps to the rule lines, the "Max:" line and the verdict, whatever
// the switches ask for.
TEST_F(ProfWeldRun, LevelZeroWritesTheResultOnly)
{
    Init_Example_Profile_Weld(&c);
    const std::string text = Report(0, 1, 0, 1);
    for (const char* block : {"Endpunkte der", "Bemessungsgrößen", "Schnittgrößenverteilung", "Spannungen in den",
                              "Extremale", "Nachweise in den", "Ergebnis"})
        EXPECT_EQ(text.find(block), std::string::npos) << block;
    EXPECT_NE(text.find("Max:  ╬t"), std::string::npos);
    EXPECT_NE(text.find(std::string("╬B") + Oli_Verdict_Ok()), std::string::npos);
}

// The report of the example at the detailed level with the construction
// limits, the picture, the distribution and the end points, byte for byte.
TEST_F(ProfWeldRun, ExampleReportWithPicture)
{
    Init_Example_Profile_Weld(&c);
    int result = 1;
    const std::string text = Report(2, 1, 1, 1, &result);
    EXPECT_EQ(result, 0);
    EXPECT_GT(c.utilisation, 0.0);
    const char* dir = getenv("KX_TEST_DATA");
    const std::string path = std::string(dir ? dir : "data") + "/profweld_example.golden";
    const std::string want = kxtest::Read_All(path, "<missing>");
    if (text != want) kxtest::Write_File("profweld_example.golden.actual", text);
    EXPECT_EQ(text, want);
}

// The tab stops of the report's tables (the seam forces, the end points and
// their stresses; counted in steps of 0.3 cm) are set in centimetres: the first columns of every table
// lie within the first half of the text width, the labels before them.
TEST_F(ProfWeldRun, TableColumnsLieOnThePage)
{
    Init_Example_Profile_Weld(&c);
    const std::string text = Report(2, 1, 1, 1);
    // Tab lists: a line "0x0 n" followed by n lines "unit position".
    std::istringstream in(text);
    std::string line;
    int lists = 0;
    while (std::getline(in, line)) {
        int count = 0;
        if (sscanf(line.c_str(), "0x0 %d", &count) != 1 || count < 3) continue;
        double first = 0, third = 0;
        int unit = 0;
        for (int k = 0; k < count && std::getline(in, line); ++k) {
            double position = 0;
            ASSERT_EQ(sscanf(line.c_str(), "%d %lf", &unit, &position), 2) << line;
            if (k == 0) first = position;
            if (k == 2) third = position;
        }
        if (unit != 2) continue;   // the seam list beside the picture
        ++lists;
        EXPECT_GT(first, 1.5) << "the label column";
        EXPECT_LT(first, 3.0);
        EXPECT_LT(third, 11.0);
    }
    EXPECT_GE(lists, 3);
}

}  // namespace
