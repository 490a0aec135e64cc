// The plastic check after EN 1993-1-1 6.2 against the standard's formulas
// computed here from the dimensions: A, W_pl and the shear areas of 6.2.6(3)
// of rolled I and H sections, a rolled rectangular hollow section, a circular
// tube and flat bars; N_pl, M_pl, V_pl, rho of 6.2.8, M_N,Rd of 6.36 to 6.39
// with n and a, alpha and beta of 6.41; then the refusals, the protocol and
// the faults mended (vanished area, zero section values, printed texts).
#include "verify_fixture.h"

#include "dwqb/dwqb_calc.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "nad/nadset.h"
#include "profile/linemodel.h"
#include "profile/profgeom.h"
#include "profile/secvalues.h"
#include "profile/shapevalues.h"
#include "verify/plastec3.h"
#include "verify/sectiondata.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using kxverify::Checked;
using kxverify::GRADE_S235;
using kxverify::GRADE_S355;
using kxverify::Has;
using kxverify::FreshPrintTest;
using kxverify::Rolled_I;

const double PI = 3.14159265358979323846;
const double F = 235;   // S235, t <= 40, gamma_M0 = 1

// EN 1993-1-1 values of a rolled I section h x b x t_w x t_f, root radius r
// (fillets (4 - pi) r² in all, their centroid 0.2234 r from the web face).
struct I_Values {
    double A, W_pl_y, W_pl_z, A_vz, A_vy, A_f, h_w;
};

I_Values Rolled_I_Values(double h, double b, double t_w, double t_f, double r)
{
    I_Values v;
    const double fillets = (4 - PI) * r * r;
    v.A = 2 * b * t_f + (h - 2 * t_f) * t_w + fillets;
    v.W_pl_y = t_w * h * h / 4 + (b - t_w) * (h - t_f) * t_f + (4 - PI) / 2 * r * r * (h - 2 * t_f) +
               (3 * PI - 10) / 3 * r * r * r;
    v.W_pl_z = t_f * b * b / 2 + (h - 2 * t_f) * t_w * t_w / 4 +
               fillets * (t_w / 2 + (10 - 3 * PI) / (12 - 3 * PI) * r);
    v.h_w = h - 2 * t_f;
    v.A_vz = std::max(v.A - 2 * b * t_f + (t_w + 2 * r) * t_f, v.h_w * t_w);   // 6.2.6(3)a), eta 1
    v.A_f = 2 * b * t_f;
    v.A_vy = v.A_f;
    return v;
}

// The profile with its plastic moduli, as the check computes them.
Profile_Record With_Wpl(Profile_Record p)
{
    Set_Wpl_Calculation(1);
    EXPECT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    Set_Wpl_Calculation(0);
    return p;
}

struct Result {
    int code;
    double max_U, U, ct;
    Road_Result record;
};

class Plastic : public FreshPrintTest {
protected:
    Result Run(Profile_Record& p, double N, double M_y, double M_z, double V_y, double V_z,
               double T_t = 0, double T_w = 0, double B = 0, int level = 2, bool ct = false,
               int fire = 0)
    {
        Result r = {};
        r.code = Verify_Plastic_EC3_6_2(&p, 1.0, 0, fire, 1, N, M_y, M_z, V_y, V_z, T_t, T_w, B,
                                        &r.max_U, &r.U, ct ? &r.ct : nullptr, print, level, &r.record);
        return r;
    }
};

const double kN = 1e3, kNm = 1e6;

// The check hands back its utilisation, the same before the 1.001 rule and
// its refusal in its record, not through a module value read after the call:
// a flat bar 100 x 10, S 235, gamma_M0 1, in tension N = 1.0005 N_pl with
// N_pl = A f_y = 235 kN (EN 1993-1-1 6.2.3(2)) is judged 1 and keeps 1.0005;
// a second call with the half force leaves its own record (0.50025), and a
// refused call a reason without a utilisation.
TEST_F(Plastic, RecordHandsBackTheUtilisationBeforeTheRuleAndTheRefusal)
{
    Profile_Record p = Checked(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    const Result over = Run(p, 1.0005 * 235 * kN, 0, 0, 0, 0);
    const Result half = Run(p, 0.50025 * 235 * kN, 0, 0, 0, 0);
    EXPECT_EQ(over.code, PLASTIC_DONE);
    EXPECT_EQ(over.U, 1.0);
    EXPECT_EQ(over.record.U, 1.0);
    EXPECT_NEAR(over.record.U_unrounded, 1.0005, 1e-9);
    EXPECT_STREQ(over.record.refusal, "");
    EXPECT_NEAR(half.record.U, 0.50025, 1e-9);
    EXPECT_NEAR(half.record.U_unrounded, 0.50025, 1e-9);
    const Result refused = Run(p, 10 * kN, 0, 0, 0, 0, 0, 0, 1e6);
    EXPECT_EQ(refused.code, PLASTIC_NOT_POSSIBLE);
    EXPECT_EQ(refused.record.U_unrounded, 0.0);
    EXPECT_EQ(std::string(refused.record.refusal).find("Wölbkrafttorsion"), 0u) << refused.record.refusal;
}

TEST_F(Plastic, RolledIAgainstEn1993)
{
    Profile_Record p = Rolled_I(300, 150, 7.1, 10.7, 15, GRADE_S235);   // IPE 300
    const I_Values v = Rolled_I_Values(300, 150, 7.1, 10.7, 15);
    const double N_pl = v.A * F, M_pl_y = v.W_pl_y * F, M_pl_z = v.W_pl_z * F;
    const double V_pl_z = v.A_vz * F / sqrt(3.0), V_pl_y = v.A_vy * F / sqrt(3.0);
    EXPECT_NEAR(v.W_pl_y, 628.4e3, 0.1e3);   // catalogue IPE 300
    EXPECT_NEAR(v.W_pl_z, 125.2e3, 0.1e3);
    EXPECT_NEAR(v.A_vz, 2568, 2);
    const double tol = 2e-3;   // the profile's section values against these closed forms
    struct Case {
        const char* what;
        double N, M_y, M_z, V_y, V_z, U;
    } cases[] = {
        {"N_pl", 600 * kN, 0, 0, 0, 0, 600 * kN / N_pl},
        {"M_pl,y", 0, 120 * kNm, 0, 0, 0, 120 * kNm / M_pl_y},
        {"M_pl,z", 0, 0, -20 * kNm, 0, 0, 20 * kNm / M_pl_z},
        {"V_pl,z", 0, 0, 0, 0, 300 * kN, 300 * kN / V_pl_z},
        {"V_pl,y", 0, 0, 0, -200 * kN, 0, 200 * kN / V_pl_y},
        {"biaxial, alpha 2, beta 1", 0, 80 * kNm, 10 * kNm, 0, 0,
         pow(80 * kNm / M_pl_y, 2) + 10 * kNm / M_pl_z},
    };
    for (const Case& c : cases) {
        const Result r = Run(p, c.N, c.M_y, c.M_z, c.V_y, c.V_z);
        EXPECT_EQ(r.code, PLASTIC_DONE) << c.what;
        EXPECT_NEAR(r.U, c.U, tol * c.U) << c.what;
        EXPECT_EQ(r.max_U, r.U) << c.what;
    }
}

// A part of the interaction that is no number makes the whole check and its
// maximum no number, whatever the other parts give (M_y alone would be
// 80 kNm / M_pl,y = 0.54): std::max would keep the other parts' value.
TEST_F(Plastic, PartThatIsNoNumberIsNeverTheSmallerOne)
{
    Profile_Record p = Rolled_I(300, 150, 7.1, 10.7, 15, GRADE_S235);   // IPE 300
    const double nan = std::nan("");
    struct Case {
        const char* what;
        double N, M_y, M_z, V_y, V_z;
    } cases[] = {
        {"M_z", 0, 80 * kNm, nan, 0, 0},
        {"V_z", 0, 80 * kNm, 0, 0, nan},
        {"N", nan, 80 * kNm, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const Result r = Run(p, c.N, c.M_y, c.M_z, c.V_y, c.V_z);
        EXPECT_TRUE(std::isnan(r.U)) << c.what << " " << r.U;
        EXPECT_TRUE(std::isnan(r.max_U)) << c.what << " " << r.max_U;
    }
}

TEST_F(Plastic, RolledIShearReductionOfBending)
{
    // V_z = 0.75 V_pl,z: rho = (2 0.75 - 1)² = 0.25 on the web's share of
    // W_pl,y, W_pl,w = W_pl,y - 2 b t_f (h - t_f)/2 (6.2.8(5)).
    Profile_Record p = Rolled_I(300, 150, 7.1, 10.7, 15, GRADE_S235);
    const I_Values v = Rolled_I_Values(300, 150, 7.1, 10.7, 15);
    const double V_pl_z = p.A_vz * F / sqrt(3.0);
    const double W_w = v.W_pl_y - 150 * 10.7 * (300 - 10.7);
    const double M = 130 * kNm;
    const Result r = Run(p, 0, M, 0, 0, 0.75 * V_pl_z);
    EXPECT_EQ(r.code, PLASTIC_DONE);
    ASSERT_GT(M / ((v.W_pl_y - 0.25 * W_w) * F), 0.75);
    EXPECT_NEAR(r.U, M / ((v.W_pl_y - 0.25 * W_w) * F), 2e-3 * r.U);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "╦╬\\z╬r = (|V╬\\z,Ed╬r|/(0.5╬/.╬rV╬\\pl,z,Rd╬r) - 1)² = 0.250"));
    EXPECT_TRUE(Has(text, "M╬\\pl,V,y,Rd╬r = W╬\\V,y╬r"));
    // At V_pl/2 no reduction.
    Clear();
    const Result half = Run(p, 0, M, 0, 0, 0.5 * V_pl_z);
    EXPECT_NEAR(half.U, std::max(0.5, M / (p.W_pl_y * F)), 1e-9);
    EXPECT_TRUE(Has(Text(), "╦╬\\z╬r = 0  (keine Abminderung)"));
}

TEST_F(Plastic, RolledIAxialForceAndBendingBy636And638)
{
    Profile_Record p = With_Wpl(Rolled_I(300, 150, 7.1, 10.7, 15, GRADE_S235));
    const double A = p.A, N_pl = A * F;
    const double a = std::min((A - 2 * 150 * 10.7) / A, 0.5);
    const double h_w = 300 - 2 * 10.7;
    // Below N_c,lim = min(0.25 N_pl, 0.5 h_w t_w f_y): M_pl,y unchanged.
    const double N_small = 0.15 * N_pl;
    ASSERT_LT(N_small, 0.5 * h_w * 7.1 * F);
    Result r = Run(p, -N_small, 100 * kNm, 0, 0, 0);
    EXPECT_NEAR(r.U, std::max(0.15, 100 * kNm / (p.W_pl_y * F)), 1e-9);
    EXPECT_TRUE(Has(Text(), "N╬\\Ed╬r ¾ N╬\\c,lim╬r:  f╬\\N,y╬r = 1"));
    // n = 0.6 > a: 6.36 and 6.38, then 6.41 with alpha 2 and beta 5 n.
    const double n = 0.6, N = n * N_pl;
    ASSERT_GT(n, a);
    const double M_N_y = p.W_pl_y * F * (1 - n) / (1 - 0.5 * a);
    const double M_N_z = p.W_pl_z * F * (1 - pow((n - a) / (1 - a), 2));
    const double M_y = 60 * kNm, M_z = 10 * kNm;
    Clear();
    r = Run(p, -N, M_y, M_z, 0, 0);
    EXPECT_EQ(r.code, PLASTIC_DONE);
    EXPECT_NEAR(r.U, pow(M_y / M_N_y, 2) + pow(M_z / M_N_z, 5 * n), 1e-9);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "mit ║ = 2.00,  ╗ = max(5╬/.╬rn, 1) = max(3.00, 1) = 3.00"));
    // The weak-axis limit is the web, N_c,lim = h_w t_w f_y/gamma_M0.
    EXPECT_TRUE(Has(text, "N╬\\c,lim╬r = A╬\\w╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = "));
    EXPECT_FALSE(Has(text, "N╬\\c,lim╬r = A╬\\w╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r) = "));
}

// The printed factors are the ones the check uses. EN 1993-1-1 6.2.9.1(5):
// M_N,Rd = M_pl,Rd (1-n)/(1-0.5 a) but M_N,Rd <= M_pl,Rd, so where the
// formula gives more than 1 the factor used is 1; (6.41) beta = 5 n but
// beta >= 1, so below n = 0.2 beta is 1 while 5 n is less.
TEST_F(Plastic, PrintedFactorsAreTheOnesUsed)
{
    // RHS 200 x 100 x 5, n = 0.05: a_w = 0.5 (capped, 6.39), (1-n)/(1-0.5 a_w)
    // = 0.95/0.75 = 1.267 > 1, so M_N,y,Rd = M_pl,y,Rd and f_N,y = 1.
    Profile_Record rhs =
        With_Wpl(Checked(PROFILE_RECT_HOLLOW, 200, 5, 100, 5, 100, 5, 1, 7.5, 5, GRADE_S235));
    ASSERT_GE((rhs.A - 2 * 100 * 5) / rhs.A, 0.5);
    const double M_pl_y = rhs.W_pl_y * F;
    Result r = Run(rhs, 0.05 * rhs.A * F, 0.5 * M_pl_y, 0, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(r.code, PLASTIC_DONE);
    EXPECT_NEAR(r.U, 0.5, 1e-9);
    std::string text = Text();
    char line[120];
    snprintf(line, sizeof line, "= %.2lf kNm,  f╬\\N,y╬r = 1.000\n", M_pl_y / kNm);
    EXPECT_TRUE(Has(text, line)) << text;
    EXPECT_FALSE(Has(text, "1.267")) << text;
    // Rolled I 300 x 150, n = 0.11 with both moments: 5 n = 0.55, beta = 1.
    Profile_Record i = With_Wpl(Rolled_I(300, 150, 7.1, 10.7, 15, GRADE_S235));
    Clear();
    r = Run(i, -0.11 * i.A * F, 20 * kNm, 5 * kNm, 0, 0);
    EXPECT_EQ(r.code, PLASTIC_DONE);
    text = Text();
    EXPECT_TRUE(Has(text, "mit ║ = 2.00,  ╗ = max(5╬/.╬rn, 1) = max(0.55, 1) = 1.00\n")) << text;
    EXPECT_FALSE(Has(text, "= 5╬/.╬rn ‗ 1")) << text;
}

TEST_F(Plastic, HSectionWeakAxisWithShearUsesTheWebReduction)
{
    // HE 200 A with V_z reducing the web: N_c,lim,z = h_w t_w (1 - rho_z) f_y.
    Profile_Record p = With_Wpl(Checked(PROFILE_H, 190, 6.5, 200, 10, 200, 10, 1, 18, 0, GRADE_S235));
    const I_Values v = Rolled_I_Values(190, 200, 6.5, 10, 18);
    EXPECT_NEAR(p.A, v.A, 2e-3 * v.A);
    EXPECT_NEAR(p.W_pl_z, v.W_pl_z, 2e-3 * v.W_pl_z);
    const double V_pl_z = p.A_vz * F / sqrt(3.0);
    const Result r = Run(p, -100 * kN, 0, 20 * kNm, 0, 0.8 * V_pl_z);
    EXPECT_EQ(r.code, PLASTIC_DONE);
    const double rho = 0.36;   // (2 0.8 - 1)²
    const double A_w = (190 - 20) * 6.5 * (1 - rho);
    char line[200];
    snprintf(line, sizeof line, "N╬\\c,lim╬r = A╬\\w╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = %.2lf kN", A_w * F / kN);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, line)) << text;
    EXPECT_TRUE(Has(text, "A╬\\w╬r = h╬\\w╬r╬/.╬rt╬\\w╬r╬/.╬r(1-╦╬\\z╬r)"));
}

TEST_F(Plastic, RectangularHollowSectionBy639And641)
{
    // Hot-finished RHS 200 x 100 x 5, outer corner radius 7.5, inner 5.
    Profile_Record p =
        With_Wpl(Checked(PROFILE_RECT_HOLLOW, 200, 5, 100, 5, 100, 5, 1, 7.5, 5, GRADE_S235));
    EXPECT_NEAR(p.A_vz, p.A * 200 / 300, 1e-9);   // 6.2.6(3)f)
    const double N_pl = p.A * F;
    const double a_w = std::min((p.A - 2 * 100 * 5) / p.A, 0.5);
    const double a_f = std::min((p.A - 2 * 200 * 5) / p.A, 0.5);   // 6.2.9.1(5): full h
    struct Case {
        double n, alpha;
    } cases[] = {{0.5, 2.3136}, {0.9, 6.0}, {0.95, 1.0}};
    for (const Case& c : cases) {
        const double e = 1.66 / (1 - 1.13 * c.n * c.n);
        EXPECT_NEAR(e >= 1 ? std::min(e, 6.0) : 1.0, c.alpha, 1e-4);
        const double M_N_y = p.W_pl_y * F * std::min((1 - c.n) / (1 - 0.5 * a_w), 1.0);
        const double M_N_z = p.W_pl_z * F * std::min((1 - c.n) / (1 - 0.5 * a_f), 1.0);
        const double M_y = 0.6 * M_N_y, M_z = 0.6 * M_N_z;
        Clear();
        const Result r = Run(p, c.n * N_pl, M_y, M_z, 0, 0);
        EXPECT_EQ(r.code, PLASTIC_DONE) << c.n;
        const double alpha = e >= 1 ? std::min(e, 6.0) : 1.0;
        EXPECT_NEAR(r.U, std::max(c.n, 2 * pow(0.6, alpha)), 1e-9) << c.n;
    }
    // Shear: V_pl,z = A h/(b + h) f_y/sqrt(3).
    const Result v = Run(p, 0, 0, 0, 0, 150 * kN);
    EXPECT_NEAR(v.U, 150 * kN / (p.A * 2 / 3 * F / sqrt(3.0)), 1e-9);
}

// EN 1993-1-1 6.2.9.1(5) for hollow sections: (6.39) M_N,y = M_pl,y (1-n)/(1-0.5 a_w),
// a_w = (A - 2 b t)/A <= 0.5, and (6.40) M_N,z = M_pl,z (1-n)/(1-0.5 a_f),
// a_f = (A - 2 h t)/A <= 0.5, both with the full outer h and b. Hot-finished
// tubes of EN 10210-2 (r_o = 1.5 t, r_i = t): A = 2 t (b + h - 2 t) - (4 - pi)
// (r_o² - r_i²), RHS 200x100x8 44.75 cm², SHS 150x150x6.3 35.79 cm² (tables:
// 44.8 and 35.8). With one moment U = M_Ed/M_N,Rd.
//   RHS 200x100x8 S355, N = -600 kN, M_z = 40 kNm: n = 0.378, a_f = 0.285,
//     M_N,z/M_pl,z = 0.726, U = 0.904 (the clear web height gave a_f 0.342 and 0.874);
//   SHS 150x150x6.3 S355, n = 0.472: a_w = a_f = 0.472, M_N/M_pl = 0.691 about both
//     axes (published for this tube: 0.69).
TEST_F(Plastic, HollowSectionAxialReductionUsesTheFullDepthAndWidth)
{
    struct Case {
        const char* what;
        double h, b, t;
        bool about_y;
        double n;          // N/N_pl, or 0 with N and M given
        double N, M;       // N, N·mm
        double factor;     // M_N,Rd/M_pl,Rd by (6.39)/(6.40), hand values above
        double U;          // 0: M = 0.5 M_N,Rd
    } cases[] = {
        {"RHS 200x100x8 about z", 200, 100, 8, false, 0, -600 * kN, 40 * kNm, 0.7257, 0.904},
        {"SHS 150x150x6.3 about z", 150, 150, 6.3, false, 0.472, 0, 0, 0.691, 0},
        {"SHS 150x150x6.3 about y", 150, 150, 6.3, true, 0.472, 0, 0, 0.691, 0},
    };
    const double f = 355;   // S355, t <= 40 mm, gamma_M0 = 1
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record p = With_Wpl(Checked(PROFILE_RECT_HOLLOW, c.h, c.t, c.b, c.t, c.b, c.t, 1,
                                            1.5 * c.t, c.t, kxverify::GRADE_S355));
        const double A = 2 * c.t * (c.b + c.h - 2 * c.t) - (4 - PI) * 1.25 * c.t * c.t;
        ASSERT_NEAR(p.A, A, 1e-6 * A);
        const double n = c.n > 0 ? c.n : fabs(c.N) / (A * f);
        const double a = std::min((A - 2 * (c.about_y ? c.b : c.h) * c.t) / A, 0.5);
        const double factor = (1 - n) / (1 - 0.5 * a);
        EXPECT_NEAR(factor, c.factor, 5e-4);
        const double M_pl = (c.about_y ? p.W_pl_y : p.W_pl_z) * f;
        const double N = c.n > 0 ? -c.n * A * f : c.N;
        const double M = c.M > 0 ? c.M : 0.5 * factor * M_pl;
        Clear();
        const Result r = Run(p, N, c.about_y ? M : 0, c.about_y ? 0 : M, 0, 0);
        EXPECT_EQ(r.code, PLASTIC_DONE);
        EXPECT_NEAR(r.U, std::max(n, M / (factor * M_pl)), 1e-9);
        if (c.U > 0) {
            EXPECT_NEAR(r.U, c.U, 5e-4);
        }
    }
}

TEST_F(Plastic, CircularTubeResultantsAndAxialForce)
{
    Profile_Record p = With_Wpl(Checked(PROFILE_TUBE, 168.3, 4, 0, 0, 0, 0, 1, 0, 0, GRADE_S235));
    const double A = PI * 4 * (168.3 - 4);
    EXPECT_NEAR(p.A, A, 1e-6 * A);
    EXPECT_NEAR(p.A_vz, 2 * A / PI, 1e-6 * A);   // 6.2.6(3)g)
    // V_y = 3 kN and V_z = 4 kN act as V = 5 kN.
    Result r = Run(p, 0, 0, 0, 3 * kN, 4 * kN);
    EXPECT_NEAR(r.U, 5 * kN / (2 * A / PI * F / sqrt(3.0)), 1e-9);
    EXPECT_TRUE(Has(Text(), "V = (V╬\\y╬r²+V╬\\z╬r²)╬/1/2╬r = 5.00 kN"));
    // M = (M_y² + M_z²)^½ against M_pl (1 - n^1.7).
    const double n = 0.4, M = 15 * kNm;
    Clear();
    r = Run(p, -n * A * F, 9 * kNm, 12 * kNm, 0, 0);
    ASSERT_GT(M / (p.W_pl_y * F * (1 - pow(n, 1.7))), n);
    EXPECT_NEAR(r.U, M / (p.W_pl_y * F * (1 - pow(n, 1.7))), 1e-9);
    // A thin ring's W_pl = D_m² t, within the wall's thickness.
    EXPECT_NEAR(p.W_pl_y, (168.3 - 4) * (168.3 - 4) * 4, 0.01 * p.W_pl_y);
}

TEST_F(Plastic, FlatBarShearReducesTheAreaAndBending)
{
    // 200 x 20 (h >= 5 t): the whole area is web.
    Profile_Record p = Checked(PROFILE_FLAT, 200, 20, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    const double A = 4000, W_y = 200.0 * 200 * 20 / 4, W_z = 200.0 * 20 * 20 / 4;
    const double V_pl = A * F / sqrt(3.0);
    const double rho = 0.36;   // V = 0.8 V_pl
    const double N_V = (1 - rho) * A * F;
    const double N = 0.3 * N_V;
    const double M_y = 14 * kNm, M_z = 1.5 * kNm;
    const Result r = Run(p, N, M_y, M_z, 0, 0.8 * V_pl);
    EXPECT_EQ(r.code, PLASTIC_DONE);
    const double f_N = 1 - 0.3 * 0.3;
    // 6.2.8(3): (1 - rho) f_y on the shear area, the whole bar, so about z
    // as about y.
    const double U = M_y / ((1 - rho) * W_y * F * f_N) + M_z / ((1 - rho) * W_z * F * f_N);
    ASSERT_GT(U, 0.8);
    // The plate model's W_pl of a slender bar lies 0.035 % below h² t/4.
    EXPECT_NEAR(r.U, U, 1e-3 * U);
    EXPECT_TRUE(Has(Text(), "|M╬\\y,Ed╬r|/M╬\\pl,V,N,y,Rd╬r + |M╬\\z,Ed╬r|/M╬\\pl,V,N,z,Rd╬r")) << Text();
    // The axial factor reduces the resistance the shear force left (6.2.8(5)
    // then 6.2.9.1(5)): M_pl,V,N,y,Rd = M_pl,V,y,Rd f_N,y, and so about z.
    EXPECT_TRUE(Has(Text(), "M╬\\pl,V,N,y,Rd╬r = M╬\\pl,V,y,Rd╬r")) << Text();
    EXPECT_TRUE(Has(Text(), "M╬\\pl,V,N,z,Rd╬r = M╬\\pl,V,z,Rd╬r")) << Text();
}

// A flat bar's shear area is the whole bar for V_y as for V_z (6.2.6(3),
// A_vy = A_vz = A): both forces stress the same material, so the check takes
// their resultant V = (V_y² + V_z²)^½ against V_pl,Rd = A f_y/(3^½ gamma_M0)
// (6.2.6(1), the yield criterion 6.2.1(5) with tau = (tau_y² + tau_z²)^½),
// and its rho = (2 V/V_pl,Rd - 1)² (6.2.8(3)) reduces the whole bar, (1 - rho)
// f_y for N and both moments (6.2.8(3), (5), 6.2.10(3)). Flat bars h x t in
// S235, gamma_M0 = 1: N_pl = A f_y, M_pl,y = t h² f_y/4, M_pl,z = h t² f_y/4.
TEST_F(Plastic, FlatBarShearActsOnTheWholeBar)
{
    const double tau_Rd = F / sqrt(3.0);
    double W_T = 0;
    Rectangle_Torsion_Values(20, 100, &W_T);
    const double T_36 = 0.36 * tau_Rd * W_T;   // 6.2.7(9): V_pl,T,Rd = (1 - 0.36)^½ V_pl,Rd = 0.8 V_pl,Rd
    // rho(V/V_pl) = (2 V/V_pl - 1)²
    auto rho = [](double v) { return v > 0.5 ? (2 * v - 1) * (2 * v - 1) : 0.0; };
    struct Case {
        const char* what;
        double h, t;
        // forces as shares of N_pl, M_pl,y, M_pl,z, V_pl,Rd, V_pl,Rd; T_t in N·mm
        double n, m_y, m_z, v_y, v_z, T_t;
        double U;   // closed form
    } const cases[] = {
        // 100 x 20, N = -420 kN = 0.894 N_pl, V_y = 0.75 V_pl: rho = 0.25.
        {"100 x 20, N + V_y", 100, 20, -420e3 / (2000 * F), 0, 0, 0.75, 0, 0, 420e3 / (0.75 * 2000 * F)},
        {"100 x 20, M_y + V_y", 100, 20, 0, 0.9, 0, 0.75, 0, 0, 0.9 / 0.75},
        {"100 x 20, M_z + V_z", 100, 20, 0, 0, 0.7, 0, 0.8, 0, 0.7 / (1 - rho(0.8))},
        // n = N/N_V,Rd = 0.3, then M_V,N,y,Rd = (1 - rho) M_pl,y (1 - n²) (6.2.9.1(3)).
        {"100 x 20, N + M_y + V_y", 100, 20, 0.3 * 0.75, 0.6, 0, 0.75, 0, 0, 0.6 / (0.75 * (1 - 0.09))},
        // h < 5 t: the whole bar all the same.
        {"60 x 20, N + V_y", 60, 20, 0.7, 0, 0, 0.75, 0, 0, 0.7 / 0.75},
        {"60 x 20, M_y + V_y", 60, 20, 0, 0.7, 0, 0.75, 0, 0, 0.7 / 0.75},
        // the resultant: 2^½ 0.74 = 1.047
        {"100 x 20, V_y = V_z = 0.74 V_pl", 100, 20, 0, 0, 0, 0.74, 0.74, 0, sqrt(2.0) * 0.74},
        {"100 x 20, N + V_y + V_z", 100, 20, 0.8, 0, 0, 0.5, 0.5, 0, 0.8 / (1 - rho(sqrt(0.5)))},
        {"100 x 20, M_y + V_y + V_z", 100, 20, 0, 0.7, 0, 0.5, 0.5, 0, 0.7 / (1 - rho(sqrt(0.5)))},
        {"100 x 20, M_z + V_y + V_z", 100, 20, 0, 0, 0.7, 0.5, 0.5, 0, 0.7 / (1 - rho(sqrt(0.5)))},
        // V_y = V_z = 0.5 V_pl,T,Rd: the resultant 0.707 of V_pl,T,Rd.
        {"100 x 20, V_y + V_z + T_t", 100, 20, 0, 0, 0, 0.4, 0.4, T_36, sqrt(0.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record p = Checked(PROFILE_FLAT, c.h, c.t, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
        const double A = c.h * c.t, V_pl = A * tau_Rd;
        const double M_y = c.t * c.h * c.h / 4 * F, M_z = c.h * c.t * c.t / 4 * F;
        Clear();
        const Result r = Run(p, c.n * A * F, c.m_y * M_y, c.m_z * M_z, c.v_y * V_pl, c.v_z * V_pl, c.T_t);
        EXPECT_EQ(r.code, PLASTIC_DONE) << Text();
        // the plate model's W_pl of the bar lies 0.035 % below the rectangle's
        EXPECT_NEAR(r.U, c.U, 1e-3 * c.U) << Text();
    }
    // The list names the resultant and the one rho of the bar.
    Profile_Record p = Checked(PROFILE_FLAT, 100, 20, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    Clear();
    Run(p, 300e3, 0, 0, 0.5 * 2000 * tau_Rd, 0.5 * 2000 * tau_Rd);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "Flachstahl:  V╬\\Ed╬r = (V╬\\y,Ed╬r²+V╬\\z,Ed╬r²)╬/1/2╬r = 191.88 kN")) << text;
    EXPECT_TRUE(Has(text, "V╬\\Ed╬r/V╬\\pl,z,Rd╬r = 0.707")) << text;
    EXPECT_TRUE(Has(text, "╦ = (V╬\\Ed╬r/(0.5╬/.╬rV╬\\pl,z,Rd╬r) - 1)² = 0.172")) << text;
    EXPECT_TRUE(Has(text, "N╬\\pl,V,Rd╬r = A╬/.╬r(1-╦)╬/.╬rf╬\\y╬r/└╬\\M0╬r = 389.36 kN")) << text;
}

// A given torque has its check line at every level, however small its ratio,
// as a given shear force or moment has: T_t = 200 N·mm, above the negligible
// 100 N·mm (Force_Counts), on an IPE 300 printed no utilisation line.
// tau_t = T_t/W_t = 200/(I_T/10.7) = 0.000 of tau_Rd.
TEST_F(Plastic, ATorqueJustAboveItsLimitHasItsLine)
{
    Profile_Record p = Rolled_I(300, 150, 7.1, 10.7, 15, GRADE_S235);
    for (int level : {0, 1, 2}) {
        Clear();
        const Result r = Run(p, 0, 0, 0, 0, 0, 200, 0, 0, level);
        EXPECT_EQ(r.code, PLASTIC_DONE) << level;
        EXPECT_LT(r.U, 0.001) << level;
        EXPECT_TRUE(Has(Text(), "Í╬\\t,Ed╬r/Í╬\\Rd╬r = 0.000")) << level << Text();
    }
}

TEST_F(Plastic, TorsionRatioAndShearWithTorsion)
{
    Profile_Record p = Rolled_I(300, 150, 7.1, 10.7, 15, GRADE_S235);
    const double tau_Rd = F / sqrt(3.0);
    const double W_t = p.I_T / 10.7;
    // Ratio 1.0005 counts as 1 and the check goes on; 1.002 ends it.
    Result r = Run(p, 0, 0, 0, 0, 0, 1.0005 * tau_Rd * W_t);
    EXPECT_EQ(r.U, 1.0);
    EXPECT_TRUE(Has(Text(), "Í╬\\t,Ed╬r/Í╬\\Rd╬r = 1.000  ¾  1"));
    Clear();
    r = Run(p, 0, 0, 0, 0, 100 * kN, 1.002 * tau_Rd * W_t);
    EXPECT_NEAR(r.U, 1.002, 1e-9);
    EXPECT_FALSE(Has(Text(), "╬_Querkraft"));
    // 6.26: V_pl,T,Rd = (1 - tau_t/(1.25 tau_Rd))^½ V_pl,z,Rd, tau_t from I_T/t_w.
    const double T = 0.5 * tau_Rd * W_t;
    const double tau_z = T / (p.I_T / 7.1);
    const double V_T = sqrt(1 - tau_z / (1.25 * tau_Rd)) * p.A_vz * F / sqrt(3.0);
    Clear();
    r = Run(p, 0, 0, 0, 0, 100 * kN, T);
    EXPECT_NEAR(r.U, std::max(0.5, 100 * kN / V_T), 1e-9);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "|V╬\\z,Ed╬r|/V╬\\pl,T,z,Rd╬r"));
    // The shear resistance after torsion is a force.
    EXPECT_TRUE(Has(text, "V╬\\pl,T,z,Rd╬r = V╬\\pl,z,Rd╬r╬/.╬rf╬\\T,z╬r = "));
    const size_t at = text.find("V╬\\pl,T,z,Rd╬r = V");
    ASSERT_NE(at, std::string::npos);
    const std::string line = text.substr(at, text.find('\n', at) - at);
    EXPECT_TRUE(Has(line, " kN")) << line;
    EXPECT_FALSE(Has(line, "kNm")) << line;
}

TEST_F(Plastic, TorsionWithoutShearReducesTheArea)
{
    // tau_t/tau_Rd = 0.6: rho = 1 - (1 - 0.36)^½ = 0.2 on web and flanges.
    Profile_Record p = Checked(PROFILE_FLAT, 200, 20, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    double W_T = 0;
    Rectangle_Torsion_Values(20, 200, &W_T);
    const double tau_Rd = F / sqrt(3.0);
    const double N = 500 * kN;
    const Result r = Run(p, N, 0, 0, 0, 0, 0.6 * tau_Rd * W_T);
    EXPECT_NEAR(r.U, N / (0.8 * 4000 * F), 1e-6);
    EXPECT_TRUE(Has(Text(), "1 - (1-(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = 0.200"));
}

// St. Venant torsion stresses every wall its shear runs through: Bredt's
// flow tau_t = T/(2 A_m t) every wall of a hollow section, tau_t = T t/I_T
// every plate of an I (EN 1993-1-1 6.2.7(9)). By the yield criterion of
// 6.2.1(5) such a wall keeps f_y (1 - (tau_t/tau_Rd)²)^½ for its normal
// stresses, whichever axis it bends about; a wall that carries a shear force
// too takes the larger of that reduction and rho of 6.2.8(4). Plain plates
// (sharp corners, no fillets), so that the closed forms are exact:
//   box h x b x t: A_m = (h - t)(b - t), W_pl,y = (b h² - (b - 2t)(h - 2t)²)/4,
//     the flanges' part b t (h - t), about z the flanges' 2 t b²/4;
//   welded I h x b x t_w x t_f: W_pl,y = b t_f (h - t_f) + t_w h_w²/4,
//     W_pl,z = t_f b²/2 + h_w t_w²/4.
// The moment's utilisation is M_Ed over the reduced modulus times f_y. A
// shear force reduces its shear area (6.2.8(3)): the box's A_vz = A h/(b + h)
// (6.2.6(3)(f)) lies in its two webs, A_vz²/(8 t) about y ((6.30)'s form for
// each web), its flanges' A_vy = A b/(b + h) A_vy²/(8 t) about z, and the
// other area holds the rest of W_pl.
TEST_F(Plastic, TorsionReducesEveryWallItRunsThrough)
{
    const double tau_Rd = F / sqrt(3.0);
    auto root = [&](double tau) { return sqrt(1 - tau * tau / (tau_Rd * tau_Rd)); };
    auto rho_T = [&](double tau) { return 1 - root(tau); };
    // Box 200 x 100 x 8.
    const double h = 200, b = 100, t = 8;
    Profile_Record box = With_Wpl(Checked(PROFILE_RECT_HOLLOW, h, t, b, t, b, t, 0, 0, 0, GRADE_S235));
    const double A_m = (h - t) * (b - t);
    const double W_y = (b * h * h - (b - 2 * t) * (h - 2 * t) * (h - 2 * t)) / 4;
    const double W_z = (h * b * b - (h - 2 * t) * (b - 2 * t) * (b - 2 * t)) / 4;
    EXPECT_NEAR(box.W_pl_y, W_y, 1e-3 * W_y);
    EXPECT_NEAR(box.W_pl_z, W_z, 1e-3 * W_z);
    const double A_box = 2 * t * (b + h) - 4 * t * t;
    ASSERT_NEAR(box.A_vz, A_box * h / (b + h), 1e-6 * A_box);
    const double A_vz = A_box * h / (b + h), A_vy = A_box * b / (b + h);
    const double W_vz_y = A_vz * A_vz / (8 * t), W_vy_z = A_vy * A_vy / (8 * t);
    const double T_box = 30 * kNm, tau_box = T_box / (2 * A_m * t);   // 86.8 N/mm²
    // The webs also carry V_z = 0.9 V_pl,T,Rd (6.2.7(9): V_pl,T,Rd = (1 -
    // tau_t/tau_Rd) V_pl,Rd of a hollow section): rho = (2 0.9 - 1)² = 0.64.
    const double V_pl_T = (1 - tau_box / tau_Rd) * box.A_vz * tau_Rd;
    // Welded I 400 x 200 x 8 x 12.
    const double hi = 400, bi = 200, t_w = 8, t_f = 12, h_w = hi - 2 * t_f;
    Profile_Record weld = With_Wpl(Checked(PROFILE_I, hi, t_w, bi, t_f, bi, t_f, 0, 0, 0, GRADE_S235));
    const double Wi_y = bi * t_f * (hi - t_f) + t_w * h_w * h_w / 4;
    const double Wi_z = t_f * bi * bi / 2 + h_w * t_w * t_w / 4;
    EXPECT_NEAR(weld.W_pl_y, Wi_y, 1e-3 * Wi_y);
    EXPECT_NEAR(weld.W_pl_z, Wi_z, 1e-3 * Wi_z);
    const double T_i = 1.5 * kNm;
    const double tau_f = T_i * t_f / weld.I_T, tau_w = T_i * t_w / weld.I_T;
    ASSERT_LT(tau_f, tau_Rd);
    // Tube 168.3 x 8 (W_pl = (D³ - d³)/6) and flat bar 200 x 20 (St. Venant's
    // rectangle for tau_t), each one wall; a shear force below half its
    // resistance reduces nothing by 6.2.8(2), but the torsion does.
    Profile_Record tube = With_Wpl(Checked(PROFILE_TUBE, 168.3, 8, 0, 0, 0, 0, 1, 0, 0, GRADE_S235));
    const double r_m = (168.3 - 8) / 2, T_tube = 25 * kNm, tau_tube = T_tube / (2 * PI * r_m * r_m * 8);
    // The section's W_pl is its ring of chords, 0.3 % below the circle's.
    const double d = 168.3 - 16, W_tube = (168.3 * 168.3 * 168.3 - d * d * d) / 6;
    EXPECT_NEAR(tube.W_pl_y, W_tube, 5e-3 * W_tube);
    Profile_Record flat = Checked(PROFILE_FLAT, 200, 20, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    double W_T = 0;
    Rectangle_Torsion_Values(20, 200, &W_T);
    const double T_flat = 0.6 * tau_Rd * W_T;   // rho = 0.2
    struct Case {
        const char* what;
        Profile_Record* p;
        double N, M_y, M_z, V_z, T_t;
        double U;   // closed form
    } cases[] = {
        {"box, M_y + T_t", &box, 0, 40 * kNm, 0, 0, T_box, 40 * kNm / (W_y * F * root(tau_box))},
        {"box, M_z + T_t", &box, 0, 0, 24 * kNm, 0, T_box, 24 * kNm / (W_z * F * root(tau_box))},
        {"box, N + T_t", &box, 600 * kN, 0, 0, 0, T_box, 600 * kN / (box.A * F * root(tau_box))},
        {"box, M_y + V_z + T_t", &box, 0, 31 * kNm, 0, 0.9 * V_pl_T, T_box,
         31 * kNm / ((W_y - 0.64 * W_vz_y - rho_T(tau_box) * (W_y - W_vz_y)) * F)},
        {"box, M_z + V_z + T_t", &box, 0, 0, 16 * kNm, 0.9 * V_pl_T, T_box,
         16 * kNm / ((W_z - 0.64 * (W_z - W_vy_z) - rho_T(tau_box) * W_vy_z) * F)},
        {"welded I, M_y + T_t", &weld, 0, 240 * kNm, 0, 0, T_i,
         240 * kNm / ((Wi_y - rho_T(tau_f) * bi * t_f * (hi - t_f) - rho_T(tau_w) * t_w * h_w * h_w / 4) * F)},
        {"welded I, M_z + T_t", &weld, 0, 0, 48 * kNm, 0, T_i,
         48 * kNm / ((Wi_z - rho_T(tau_f) * t_f * bi * bi / 2 - rho_T(tau_w) * h_w * t_w * t_w / 4) * F)},
        {"tube, M + V + T_t", &tube, 0, 37 * kNm, 0, 20 * kN, T_tube,
         37 * kNm / (tube.W_pl_y * F * root(tau_tube))},
        {"flat bar, N + V_z + T_t", &flat, 700 * kN, 0, 0, 20 * kN, T_flat, 700 * kN / (0.8 * 4000 * F)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        const Result r = Run(*c.p, c.N, c.M_y, c.M_z, 0, c.V_z, c.T_t);
        EXPECT_EQ(r.code, PLASTIC_DONE) << Text();
        ASSERT_GT(c.U, 0.85);
        EXPECT_NEAR(r.U, c.U, 2e-3 * c.U) << Text();
    }
    // The print list names the flanges' reduction beside the web's.
    Clear();
    Run(weld, 0, 150 * kNm, 0, 0, 0, T_i);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "Flansche:  Í╬\\t,f,Ed╬r = |T╬\\t,Ed╬r|╬/.╬rt╬\\f╬r/I╬\\T╬r = ")) << text;
    EXPECT_TRUE(Has(text, " - ╦╬\\y╬r╬/.╬rW╬\\pl,y,f╬r = ")) << text;
}

// 6.2.8(3): the reduced yield strength (1 - rho) f_y holds for the whole
// shear area, whichever moment it carries: V_z reduces the webs of a box
// about z too (its A_vz = A h/(b + h) holds W_pl,z less the flanges'
// A_vy²/(8 t), A_vy = A b/(b + h)), V_y the flanges of an I about y too.
TEST_F(Plastic, ShearAreaIsReducedAboutBothAxes)
{
    const double h = 200, b = 100, t = 8;
    Profile_Record box = With_Wpl(Checked(PROFILE_RECT_HOLLOW, h, t, b, t, b, t, 0, 0, 0, GRADE_S235));
    const double W_z = (h * b * b - (h - 2 * t) * (b - 2 * t) * (b - 2 * t)) / 4;
    const double A_vy = (2 * t * (b + h) - 4 * t * t) * b / (b + h), W_vy_z = A_vy * A_vy / (8 * t);
    const double V_z = 0.8 * box.A_vz * F / sqrt(3.0);   // rho_z = 0.36
    Result r = Run(box, 0, 0, 28 * kNm, 0, V_z);
    EXPECT_NEAR(r.U, 28 * kNm / ((W_z - 0.36 * (W_z - W_vy_z)) * F), 2e-3 * r.U) << Text();
    const double hi = 400, bi = 200, t_w = 8, t_f = 12, h_w = hi - 2 * t_f;
    Profile_Record weld = With_Wpl(Checked(PROFILE_I, hi, t_w, bi, t_f, bi, t_f, 0, 0, 0, GRADE_S235));
    const double W_y = bi * t_f * (hi - t_f) + t_w * h_w * h_w / 4;
    const double V_y = 0.8 * weld.A_vy * F / sqrt(3.0);
    Clear();
    r = Run(weld, 0, 195 * kNm, 0, V_y, 0);
    EXPECT_NEAR(r.U, 195 * kNm / ((W_y - 0.36 * bi * t_f * (hi - t_f)) * F), 2e-3 * r.U) << Text();
}

// Closed forms of a rectangular hollow section h x b with side walls t_w,
// top and bottom walls t_f, outer corner radius r_o and inner r_i: the
// rectangles less the four outer spandrels (1 - pi/4) r_o², whose centres lie
// (10 - 3 pi)/(12 - 3 pi) r_o from both faces, plus the four inner ones.
struct RHS_Values {
    double A, W_pl_y, W_pl_z;
};

RHS_Values Rounded_RHS(double h, double b, double t_w, double t_f, double r_o, double r_i)
{
    const double s = 1 - PI / 4, k = (10 - 3 * PI) / (12 - 3 * PI);
    const double h_i = h - 2 * t_f, b_i = b - 2 * t_w;
    RHS_Values v;
    v.A = b * h - b_i * h_i - 4 * s * (r_o * r_o - r_i * r_i);
    v.W_pl_y = (b * h * h - b_i * h_i * h_i) / 4 - 4 * s * r_o * r_o * (h / 2 - k * r_o) +
               4 * s * r_i * r_i * (h_i / 2 - k * r_i);
    v.W_pl_z = (h * b * b - h_i * b_i * b_i) / 4 - 4 * s * r_o * r_o * (b / 2 - k * r_o) +
               4 * s * r_i * r_i * (b_i / 2 - k * r_i);
    return v;
}

// By 6.2.8(3) the reduced yield strength (1 - rho) f_y acts on the shear area
// that V_pl takes (6.2.6(3)): one area for the shear check, N and both
// moments. A hollow section's A_vz = A h/(b + h) (walls of two thicknesses:
// the webs between the flanges, 2 t_w h_w, 6.2.6(3)(d)) lies in its two
// webs, A_vz/(2 t_w) deep about the centroid: its share of W_pl,y is
// A_vz²/(8 t_w), (6.30)'s A_w²/(4 t_w) for each web. V_y's A_vy = A - A_vz
// lies in the flanges: A_vy²/(8 t_f) of W_pl,z. V = 0.8 V_pl: rho = (2 0.8 -
// 1)² = 0.36. Cold-formed SHS 100 x 10 (r_o 25, r_i 15): A = 32.57 cm²,
// W_pl,y = 105.25 cm³, A_vz = A/2, A_vz²/(8 t) = 33.14 cm³, so M_y = 22.74
// kNm gives U = 22.74/((105.25 - 0.36 33.14) 0.235) = 1.037 (the flanges
// taken at their full width, 2 b t z_f = 90 cm³, left the webs 15.25 cm³ and
// U = 0.970, "Nachweis erbracht"); the corners hold whatever "gewalzt" says.
TEST_F(Plastic, HollowSectionIsReducedOverItsShearArea)
{
    struct Case {
        const char* what;
        double h, b, t_w, t_f, r_o, r_i;
        int rolled;
        bool V_z;   // V_z reducing M_y, else V_y reducing M_z
        double M;   // N mm
    } cases[] = {
        {"cold-formed SHS 100 x 10", 100, 100, 10, 10, 25, 15, 0, true, 22.74 * kNm},
        {"the same, gewalzt", 100, 100, 10, 10, 25, 15, 1, true, 22.74 * kNm},
        {"hot-finished SHS 100 x 10", 100, 100, 10, 10, 15, 10, 1, true, 24 * kNm},
        {"cold-formed SHS 100 x 6", 100, 100, 6, 6, 12, 6, 0, true, 15 * kNm},
        {"RHS 200 x 100 x 8, V_y and M_z", 200, 100, 8, 8, 12, 8, 1, false, 36 * kNm},
        {"RHS 200 x 100, walls 6 and 10", 200, 100, 6, 10, 10, 4, 0, true, 54 * kNm},
        {"the same, V_y and M_z", 200, 100, 6, 10, 10, 4, 0, false, 29 * kNm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record p =
            With_Wpl(Checked(PROFILE_RECT_HOLLOW, c.h, c.t_w, c.b, c.t_f, c.b, c.t_f, c.rolled, c.r_o, c.r_i,
                             GRADE_S235));
        const RHS_Values v = Rounded_RHS(c.h, c.b, c.t_w, c.t_f, c.r_o, c.r_i);
        ASSERT_NEAR(p.A, v.A, 1e-6 * v.A);
        ASSERT_NEAR(p.W_pl_y, v.W_pl_y, 2e-3 * v.W_pl_y);
        ASSERT_NEAR(p.W_pl_z, v.W_pl_z, 2e-3 * v.W_pl_z);
        const double A_vz = c.t_w == c.t_f ? v.A * c.h / (c.b + c.h) : 2 * c.t_w * (c.h - 2 * c.t_f);
        const double A_vy = v.A - A_vz;
        const double W_V = c.V_z ? v.W_pl_y - 0.36 * A_vz * A_vz / (8 * c.t_w)
                                 : v.W_pl_z - 0.36 * A_vy * A_vy / (8 * c.t_f);
        const double V = 0.8 * (c.V_z ? A_vz : A_vy) * F / sqrt(3.0);
        Clear();
        const Result r = Run(p, 0, c.V_z ? c.M : 0, c.V_z ? 0 : c.M, c.V_z ? 0 : V, c.V_z ? V : 0);
        EXPECT_EQ(r.code, PLASTIC_DONE);
        ASSERT_GT(c.M / (W_V * F), 0.9);
        EXPECT_NEAR(r.U, c.M / (W_V * F), 2e-3 * r.U) << Text();
    }
    // The hand values of the cold-formed SHS 100 x 10 above.
    const RHS_Values cold = Rounded_RHS(100, 100, 10, 10, 25, 15);
    EXPECT_NEAR(22.74 * kNm / ((cold.W_pl_y - 0.36 * cold.A * cold.A / 4 / 80) * F), 1.037, 5e-4);
    // N with V_z takes (1 - rho) f_y on A_vz (6.2.10(3)) as before.
    Profile_Record shs = With_Wpl(Checked(PROFILE_RECT_HOLLOW, 100, 10, 100, 10, 100, 10, 0, 25, 15, GRADE_S235));
    const double A = Rounded_RHS(100, 100, 10, 10, 25, 15).A;
    Clear();
    const Result n = Run(shs, -600 * kN, 0, 0, 0, 0.8 * A / 2 * F / sqrt(3.0));
    EXPECT_NEAR(n.U, 600 * kN / ((A - 0.36 * A / 2) * F), 1e-6);
}

// A rolled I's A_vz = A - 2 b t_f + (t_w + 2 r) t_f (6.2.6(3)(a)) reaches
// into its flanges by (t_w + 2 r) t_f, half a flange thick and t_w + 2 r wide
// in each: N takes (1 - rho) f_y on all of A_vz (6.2.10(3)), M_z on its web
// with the fillets and those two strips, (t_w + 2 r)² t_f/4 about z
// (6.2.8(3)); M_y keeps (6.30) of 6.2.8(5) for the web (with its fillets, no
// less than A_w²/(4 t_w)). IPE 300, V_z = 0.8 V_pl,z, rho = 0.36: N_V,Rd =
// (53.81 - 0.36 25.68) 23.5 = 1047.3 kN (the web and fillets alone, 21.71
// cm², gave 1080.8 kN).
TEST_F(Plastic, RolledIShearAreaReachesIntoTheFlanges)
{
    const double h = 300, b = 150, t_w = 7.1, t_f = 10.7, r_root = 15;
    Profile_Record p = With_Wpl(Rolled_I(h, b, t_w, t_f, r_root, GRADE_S235));
    const I_Values v = Rolled_I_Values(h, b, t_w, t_f, r_root);
    ASSERT_NEAR(p.A_vz, v.A_vz, 1e-3 * v.A_vz);
    ASSERT_NEAR(p.W_pl_z, v.W_pl_z, 2e-3 * v.W_pl_z);
    const double V_z = 0.8 * v.A_vz * F / sqrt(3.0);
    const double N = 1040 * kN;
    Result r = Run(p, N, 0, 0, 0, V_z);
    EXPECT_NEAR(r.U, N / ((v.A - 0.36 * v.A_vz) * F), 2e-3 * r.U) << Text();
    EXPECT_TRUE(Has(Text(), "úA╬\\vz╬r = ╦╬\\z╬r╬/.╬rA╬\\vz╬r = ")) << Text();
    const double w = t_w + 2 * r_root;
    const double W_vz_z = v.W_pl_z - t_f * b * b / 2 + w * w * t_f / 4;
    const double M_z = 28 * kNm;
    Clear();
    r = Run(p, 0, 0, M_z, 0, V_z);
    EXPECT_NEAR(r.U, M_z / ((v.W_pl_z - 0.36 * W_vz_z) * F), 2e-3 * r.U) << Text();
    // V_z and V_y both: the strips lie in both shear areas and lose the
    // larger rho once; V_y 0.9 V_pl,y gives rho_y = 0.64 on the flanges.
    const double V_y = 0.9 * v.A_vy * F / sqrt(3.0);
    const double N_2 = 570 * kN;
    Clear();
    r = Run(p, N_2, 0, 0, V_y, V_z);
    const double A_both = (t_w + 2 * r_root) * t_f;
    EXPECT_NEAR(r.U, N_2 / ((v.A - 0.36 * v.A_vz - 0.64 * v.A_vy + 0.36 * A_both) * F), 2e-3 * r.U) << Text();
}

// Bredt's A_m of a rectangular hollow section: the mid-line rectangle with
// its corners on R_c = (r_o + r_i)/2, A_m = (b - t_w)(h - t_f) - (4 - pi) R_c²
// (EN 10210-2, EN 10219-2; RHS 200 x 100 x 8, r_o 12, r_i 8: 175.78 cm²),
// W_t = 2 A_m t_min (6.2.7), whether "gewalzt" is set or not: a catalogue
// section and the same section given by its dimensions have one A_m.
TEST_F(Plastic, BredtAreaFollowsTheCornerRule)
{
    struct Case {
        const char* what;
        double h, b, t_w, t_f, r_o, r_i;
        int rolled;
    } cases[] = {
        {"RHS 200 x 100 x 8, gewalzt", 200, 100, 8, 8, 12, 8, 1},
        {"RHS 200 x 100 x 8, not gewalzt", 200, 100, 8, 8, 12, 8, 0},
        {"cold-formed SHS 100 x 10", 100, 100, 10, 10, 25, 15, 0},
        {"RHS 200 x 100, walls 6 and 10", 200, 100, 6, 10, 10, 4, 0},
    };
    const double tau_Rd = F / sqrt(3.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record p = With_Wpl(Checked(PROFILE_RECT_HOLLOW, c.h, c.t_w, c.b, c.t_f, c.b, c.t_f,
                                            c.rolled, c.r_o, c.r_i, GRADE_S235));
        const double R_c = (c.r_o + c.r_i) / 2;
        const double A_m = (c.b - c.t_w) * (c.h - c.t_f) - (4 - PI) * R_c * R_c;
        const double W_t = 2 * A_m * std::min(c.t_w, c.t_f);
        const double T = 0.9 * W_t * tau_Rd;
        Clear();
        const Result r = Run(p, 0, 0, 0, 0, 0, T);
        EXPECT_NEAR(r.U, 0.9, 1e-9) << Text();
    }
    EXPECT_NEAR((100 - 8) * (200 - 8) - (4 - PI) * 100, 17578.16, 0.01);
}

TEST_F(Plastic, VanishedAreaFailsVisibly)
{
    // Torsion at tau_Rd leaves rho = 1: no area for the axial force.
    Profile_Record p = Checked(PROFILE_FLAT, 200, 20, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    double W_T = 0;
    Rectangle_Torsion_Values(20, 200, &W_T);
    const Result r = Run(p, 10 * kN, 0, 0, 0, 0, F / sqrt(3.0) * W_T, 0, 0, 0);
    EXPECT_EQ(r.code, PLASTIC_FAILED);
    EXPECT_EQ(r.U, PLASTIC_NO_AREA);
    EXPECT_EQ(r.max_U, PLASTIC_FAILED_RATIO);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "|N╬\\Ed╬r|/N╬\\pl,V,Rd╬r = 1000.000  >  1")) << text;
}

TEST_F(Plastic, ZeroSectionValuesFail)
{
    // A flat bar without dimensions has no area, moduli, shear areas or torsion
    // constant: every ratio is 1000, never "ok" and never no number.
    Profile_Record p = kxprofile::Parametric(PROFILE_FLAT, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    struct Case {
        double N, M_y, V_z, T_t;
    } cases[] = {{10 * kN, 0, 0, 0}, {0, 1 * kNm, 0, 0}, {0, 0, 10 * kN, 0}, {0, 0, 0, 1 * kNm}};
    for (const Case& c : cases) {
        const Result r = Run(p, c.N, c.M_y, 0, 0, c.V_z, c.T_t, 0, 0, 0);
        EXPECT_EQ(r.code, PLASTIC_DONE);
        EXPECT_EQ(r.U, PLASTIC_FAILED_RATIO);
    }
}

// Every refusal writes its line and leaves its reason for standard error in
// the check's record (the buckling gates say theirs themselves). The
// interaction formulas of 6.2 hold no warping stresses: a warping force that
// reaches the check refuses it, whatever the section. The run decides before
// what becomes of the warping forces of a section without warping
// resistance (a closed hollow section's T_omega is St. Venant torque by
// EN 1993-1-1 6.2.7(2), (7), app/loadcomb.h) and hands none on to the check.
TEST_F(Plastic, RefusalsAndNotes)
{
    const char* warping = "Wölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht möglich";
    struct Case {
        Profile_Record p;
        double T_w, B;
        int code;
        const char* text;
        const char* reason;   // on standard error, "" none
    } cases[] = {
        {Checked(PROFILE_ROUND, 50, 0, 0, 0, 0, 0, 0, 0, 0, GRADE_S235), 0, 0, PLASTIC_NOT_POSSIBLE,
         "Berechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich",
         "Nachweis nach EC 3-1-1, 6.2 für dieses Profil nicht möglich"},
        {Checked(PROFILE_ANGLE, 100, 10, 100, 10, 0, 0, 1, 12, 6, GRADE_S235), 0, 0,
         PLASTIC_NOT_POSSIBLE, "Berechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich",
         "Nachweis nach EC 3-1-1, 6.2 für dieses Profil nicht möglich"},
        {Checked(PROFILE_I, 300, 8, 150, 10, 150, 12, 0, 0, 0, GRADE_S235), 0, 0, PLASTIC_NOT_POSSIBLE,
         "I-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, 6.2 nicht möglich",
         "I-Profil mit ungleichen Flanschen: Nachweis nach EC 3-1-1, 6.2 nicht möglich"},
        {Checked(PROFILE_I, 300, 8, 150, 10, 150, 10.5, 0, 0, 0, GRADE_S235), 0, 0, PLASTIC_DONE,
         "plastischer Spannungsnachweis für  N╬\\Ed╬r = 10.00 kN", ""},
        {Checked(PROFILE_I, 300, 8, 150, 10, 150, 10, 0, 0, 0, GRADE_S235), 0, 2000, PLASTIC_NOT_POSSIBLE,
         warping, warping},
        {Checked(PROFILE_I, 300, 8, 150, 10, 150, 10, 0, 0, 0, GRADE_S235), 1e5, 0, PLASTIC_NOT_POSSIBLE,
         warping, warping},
        {Checked(PROFILE_RECT_HOLLOW, 200, 5, 100, 5, 100, 5, 0, 0, 0, GRADE_S235), 0, 2000,
         PLASTIC_NOT_POSSIBLE, warping, warping},
        {Checked(PROFILE_RECT_HOLLOW, 200, 5, 100, 5, 100, 5, 0, 0, 0, GRADE_S235), 1e6, 0, PLASTIC_NOT_POSSIBLE,
         warping, warping},
        {Checked(PROFILE_TUBE, 168.3, 4, 0, 0, 0, 0, 1, 0, 0, GRADE_S235), 0, 2000, PLASTIC_NOT_POSSIBLE, warping,
         warping},
        {Checked(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 0, 0, 0, GRADE_S235), 1e5, 0, PLASTIC_NOT_POSSIBLE, warping,
         warping},
    };
    for (Case& c : cases) {
        Clear();
        const Result r = Run(c.p, 10 * kN, 0, 0, 0, 0, 0, c.T_w, c.B);
        EXPECT_EQ(r.code, c.code) << c.text;
        EXPECT_TRUE(Has(Text(), c.text)) << c.text << "\n" << Text();
        const std::string reason = r.record.refusal;
        if (c.reason[0])
            EXPECT_EQ(reason.find(c.reason), 0u) << reason;
        else
            EXPECT_EQ(reason, "");
        EXPECT_EQ(Plastic_EC3_6_2_Takes(&c.p), c.code == PLASTIC_DONE || c.T_w != 0 || c.B != 0) << c.text;
    }
    Profile_Record imported = Checked(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    imported.kind = PROFILE_IMPORTED;
    Clear();
    EXPECT_EQ(Run(imported, 10 * kN, 0, 0, 0, 0).code, PLASTIC_NOT_POSSIBLE);
    EXPECT_TRUE(Has(Text(), "KX-SEKTA-Profil: Berechnung nicht möglich"));
    // Forces below their bounds: the note, nothing else.
    Profile_Record p = Rolled_I(300, 150, 7.1, 10.7, 15, GRADE_S235);
    Clear();
    const Result zero = Run(p, 9.9, 99, 0, 0, 0);
    EXPECT_EQ(zero.code, PLASTIC_DONE);
    EXPECT_EQ(zero.U, 0);
    EXPECT_EQ(Text(), "Schnittgrößen = 0: Nachweis nicht erforderlich" OLI_NO_BREAK_SPACE + std::string(Oli_Mark_Note()) + "\n");
}

TEST_F(Plastic, ProtocolLevelsAndFireLabel)
{
    Profile_Record p = Rolled_I(300, 150, 7.1, 10.7, 15, GRADE_S235);
    // Level 0: only the check line, without "Nachweis: ".
    Run(p, 100 * kN, 0, 0, 0, 0, 0, 0, 0, 0);
    const std::string quiet = Text();
    EXPECT_EQ(quiet.find("Nachweis: "), std::string::npos);
    EXPECT_TRUE(Has(quiet, "|N╬\\Ed╬r|/N╬\\pl,Rd╬r = "));
    EXPECT_FALSE(Has(quiet, "plastischer Spannungsnachweis"));
    Clear();
    Run(p, 100 * kN, 0, 0, 0, 0, 0, 0, 0, 1, false, 1);
    EXPECT_TRUE(Has(Text(), "N╬\\pl,Rd╬r = A╬/.╬rf╬\\y╬r/└╬\\M,fi╬r = "));
    // The c/t utilisation joins the largest one.
    Clear();
    const Result r = Run(p, -100 * kN, 0, 0, 0, 0, 0, 0, 0, 1, true);
    EXPECT_GT(r.ct, 0);
    EXPECT_EQ(r.max_U, std::max(r.ct, r.U));
}

// EN 1993-1-1 6.2.1(7), 6.2.5(2): plastic resistances need a section of class
// 1 or 2. A section of class 3 is refused on this road as an I section is,
// whatever its family (Table 5.2, S355: epsilon 0.8136, epsilon² 0.6620):
//   CHS 406.4 x 8: D/t = 50.8 > 70 epsilon² = 46.34, <= 90 epsilon² = 59.58: class 3
//     (the elastic check with W_el gives 1.15 where M_pl and 1 - n^1.7 gave 0.85);
//   RHS 300 x 220 x 6 (r_o 9, r_i 6): compressed flange c/t = (220 - 3·6)/6 = 33.67
//     > 38 epsilon = 30.92, <= 42 epsilon = 34.17: class 3;
//   I 400 x 200 x 6 x 12 welded: flange (100 - 3)/12 = 8.08 > 9 epsilon...: web
//     388/6 = 64.7 in compression > 38 epsilon = 30.92: class 4.
// Stocky sections of the same families stay verified, and a class-3 tube
// under tension alone has no compressed part to classify.
TEST_F(Plastic, SectionAboveClass2IsRefusedInEveryFamily)
{
    struct Case {
        const char* label;
        Profile_Record p;
        double N, M_y;   // N, N·mm
        int code;
        int section_class;   // the class line printed, 0: none expected
    } cases[] = {
        {"CHS 406.4 x 8, N + M", Checked(PROFILE_TUBE, 406.4, 8, 0, 0, 0, 0, 1, 0, 0, GRADE_S355),
         -1000 * kN, 300 * kNm, PLASTIC_NOT_POSSIBLE, 3},
        {"CHS 406.4 x 8, M", Checked(PROFILE_TUBE, 406.4, 8, 0, 0, 0, 0, 1, 0, 0, GRADE_S355), 0,
         300 * kNm, PLASTIC_NOT_POSSIBLE, 3},
        {"CHS 406.4 x 8, tension", Checked(PROFILE_TUBE, 406.4, 8, 0, 0, 0, 0, 1, 0, 0, GRADE_S355),
         1000 * kN, 0, PLASTIC_DONE, 0},
        {"CHS 406.4 x 12.5", Checked(PROFILE_TUBE, 406.4, 12.5, 0, 0, 0, 0, 1, 0, 0, GRADE_S355),
         -1000 * kN, 300 * kNm, PLASTIC_DONE, 1},
        {"RHS 300 x 220 x 6", Checked(PROFILE_RECT_HOLLOW, 300, 6, 220, 6, 220, 6, 1, 9, 6, GRADE_S355),
         -300 * kN, 150 * kNm, PLASTIC_NOT_POSSIBLE, 3},
        {"RHS 300 x 220 x 10", Checked(PROFILE_RECT_HOLLOW, 300, 10, 220, 10, 220, 10, 1, 15, 10, GRADE_S355),
         -300 * kN, 150 * kNm, PLASTIC_DONE, 1},
        // The gate classifies with the road's own switch (here not "for
        // stability"), as its c/t line does: the web's compression 300e3/11856
        // = 25.3 N/mm² raises epsilon by (355/25.3)^0.5 = 3.75 (EN 1993-1-1
        // 5.5.2(9)), 64.7 <= 42 0.8136 3.75 = 128: class 3, still above 2.
        {"welded I, class 4 web", Checked(PROFILE_I, 400, 6, 200, 12, 200, 12, 0, 0, 0, GRADE_S355),
         -300 * kN, 0, PLASTIC_NOT_POSSIBLE, 3},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.label);
        Clear();
        const Result r = Run(c.p, c.N, c.M_y, 0, 0, 0, 0, 0, 0, 1);
        EXPECT_EQ(r.code, c.code);
        const std::string text = Text();
        const bool refused = c.code == PLASTIC_NOT_POSSIBLE;
        EXPECT_EQ(Has(text, "Nachweis nicht möglich"), refused) << text;
        EXPECT_EQ(Has(text, "Nachweis: "), !refused) << text;
        if (c.section_class > 0) {
            const std::string line = "Plattenbeulen: Q-Klasse des Profils " + std::to_string(c.section_class);
            EXPECT_TRUE(Has(text, line)) << text;
        }
        if (refused) {
            EXPECT_EQ(r.U, 0);
        }
    }
}

// M_N,Rd of a circular hollow section (6.2.9.1): 1 - n^1.7 lies above the
// tube's own plastic interaction for n above about 0.7, so the smaller of the
// two is taken. The oracle sums the annulus in fibres of a polar grid (80
// rings, 7200 sectors; fully plastic stress blocks, the fibres taken from the
// top down until the net force is n N_pl); a thin ring tends to cos(pi n/2).
double Fibre_Ring_Ratio(double n, double D, double t)
{
    const int rings = 80, sectors = 7200;
    const double R = D / 2, r = R - t, dr = t / rings, dt = 2 * PI / sectors;
    std::vector<std::pair<double, double>> fibres;   // y, area
    double A = 0, S_0 = 0;
    for (int i = 0; i < rings; i++) {
        const double rho = r + (i + 0.5) * dr;
        for (int j = 0; j < sectors; j++) {
            const double y = rho * sin((j + 0.5) * dt), a = rho * dr * dt;
            fibres.push_back({y, a});
            A += a;
            if (y > 0) S_0 += y * a;
        }
    }
    std::sort(fibres.begin(), fibres.end(), [](const auto& u, const auto& v) { return u.first > v.first; });
    double cap = 0, S = 0;
    for (const auto& f : fibres) {
        if (1 - 2 * (cap + f.second) / A < n) break;
        cap += f.second;
        S += f.first * f.second;
    }
    return S / S_0;
}

TEST(AnnulusPlasticMoment, AgainstStripsAndTheThinRing)
{
    for (double n : {0.0, 0.3, 0.5, 0.7, 0.8, 0.909, 0.95, 0.99}) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(Annulus_Plastic_Moment_Ratio(n, 168.3, 8), Fibre_Ring_Ratio(n, 168.3, 8), 5e-5);
        EXPECT_NEAR(Annulus_Plastic_Moment_Ratio(n, 1000, 0.5), cos(PI * n / 2), 1e-3);
    }
    EXPECT_EQ(Annulus_Plastic_Moment_Ratio(1.0, 168.3, 8), 0);
    EXPECT_EQ(Annulus_Plastic_Moment_Ratio(-0.1, 168.3, 8), 1);
}

// CHS 168.3 x 8 S235 (D/t = 21: class 1), M = 0.99 M_pl (1 - n^1.7): at
// n = 0.5 the formula governs (1 - n^1.7 = 0.692 < 0.707 of the ring) and U
// stays 0.99; above n 0.7 the ring governs: n = 0.909 gives 0.1449 against
// 0.1497, U = 0.99·0.1497/0.1449 = 1.023, n = 0.95: 0.0805 against 0.0835,
// U = 1.027 (fibre oracle beside).
TEST_F(Plastic, TubeMomentWithAxialForceNeverAboveTheRing)
{
    Profile_Record p = With_Wpl(Checked(PROFILE_TUBE, 168.3, 8, 0, 0, 0, 0, 1, 0, 0, GRADE_S235));
    struct Case {
        double n, U_hand;
    } cases[] = {{0.5, 0.990}, {0.8, 1.007}, {0.909, 1.023}, {0.95, 1.027}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const double formula = 1 - pow(c.n, 1.7);
        const double M = 0.99 * p.W_pl_y * F * formula;
        Clear();
        const Result r = Run(p, -c.n * p.A * F, M, 0, 0, 0);
        EXPECT_EQ(r.code, PLASTIC_DONE);
        const double ring = Fibre_Ring_Ratio(c.n, 168.3, 8);
        EXPECT_NEAR(r.U, M / (p.W_pl_y * F * std::min(formula, ring)), 1e-3);
        EXPECT_NEAR(r.U, c.U_hand, 2e-3);
        EXPECT_EQ(Has(Text(), "des Kreisrings"), ring < formula) << Text();
    }
}


// The section values of a position's profile are the same for each of its
// combinations: the check computes them (a calculation of the plate model in
// the thin-walled engine, counted by the engine's invalidation hook) once and
// again only when the profile or its material changed or a run starts. Each
// step's resistance against the closed form of EN 1993-1-1 6.2.4 (N_pl = A f_y)
// with A of the rolled I section (Rolled_I_Values) and f_y of the grade
// (235 and 355 N/mm², t <= 40 mm, EN 1993-1-1 Table 3.1).
int s_calculations = 0;
void Count_Calculation()
{
    ++s_calculations;
}

TEST_F(Plastic, SectionValuesAreComputedOncePerProfileAndMaterial)
{
    Plastic_Forget_Section_Values();
    DWQB_Set_Invalidate_Hook(Count_Calculation);
    Profile_Record p = Rolled_I(300, 150, 7.1, 10.7, 15, GRADE_S235);   // IPE 300
    const double A_300 = Rolled_I_Values(300, 150, 7.1, 10.7, 15).A;
    const double A_330 = Rolled_I_Values(330, 160, 7.5, 11.5, 18).A;    // IPE 330
    const double N = 500 * kN;
    struct Step {
        const char* what;
        void (*change)(Profile_Record*);
        int calculations;   // counted from the start
        double U;
    } steps[] = {
        {"first combination", [](Profile_Record*) {}, 1, N / (A_300 * 235)},
        {"next combinations", [](Profile_Record*) {}, 1, N / (A_300 * 235)},
        {"other grade", [](Profile_Record* q) { q->material.grade = GRADE_S355; }, 2, N / (A_300 * 355)},
        {"same again", [](Profile_Record*) {}, 2, N / (A_300 * 355)},
        {"other profile",
         [](Profile_Record* q) {
             q->h = 330, q->b_fo = q->b_fu = 160, q->t_w = 7.5, q->t_fo = q->t_fu = 11.5, q->r = 18;
         },
         3, N / (A_330 * 355)},
        {"a new run", [](Profile_Record*) { Plastic_Forget_Section_Values(); }, 4, N / (A_330 * 355)},
    };
    s_calculations = 0;
    for (const Step& step : steps) {
        step.change(&p);
        for (int combination = 0; combination < 3; combination++) {
            const Result r = Run(p, N, 0, 0, 0, 0);
            EXPECT_EQ(r.code, PLASTIC_DONE) << step.what;
            EXPECT_NEAR(r.U, step.U, 2e-3 * step.U) << step.what;
        }
        EXPECT_EQ(s_calculations, step.calculations) << step.what;
    }
    DWQB_Set_Invalidate_Hook(Line_Model_Invalidate);
}

// The shear buckling refusal of this road names the plate it refused on
// standard error: the web of an I, a flange of a hollow section under V_y.
// S355, thin plate 10.1 mm (f_y 355, EN 1993-1-1 Table 3.1) beside plates of
// 50 mm (335, which the section takes); limit 72 (235/355)^½/1.2 = 48.817
// (EN 1993-1-5 5.1(2), eta 1.2), ratio 48.83 just beyond it.
TEST_F(Plastic, ShearBucklingRefusalNamesThePlate)
{
    ASSERT_EQ(NAD_Get_EC3()->ec3_8.eta, 1.2);
    const double t = 10.1, T = 50, b = 48.83 * t + 2 * T;
    struct Case {
        Profile_Record p;
        double V_y, V_z;
        const char* named;
    } cases[] = {
        {Checked(PROFILE_I, 48.83 * t + 2 * T, t, 300, T, 300, T, 0, 0, 0, GRADE_S355), 0, 300 * kN,
         "Nachweis: Steg mit h_w/t_w = 48.83 "},
        {Checked(PROFILE_RECT_HOLLOW, 400 + 2 * t, T, b, t, b, t, 0, 0, 0, GRADE_S355), 300 * kN, 0,
         "Nachweis: Flansch mit b/t = 48.83 "},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.named);
        testing::internal::CaptureStderr();
        const Result r = Run(c.p, 0, 0, 0, c.V_y, c.V_z);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r.code, PLASTIC_NOT_POSSIBLE);
        EXPECT_TRUE(Has(err, c.named)) << err;
        // Standard error is UTF-8, this source the print list's code page:
        // the texts compared are ASCII.
        EXPECT_TRUE(Has(err, "72 eps/eta (EN 1993-1-5, 5.1(2)) braucht einen Schubbeulnachweis, "
                             "Nachweis nach EC 3-1-1, 6.2 nicht m"))
            << err;
    }
}

}  // namespace
