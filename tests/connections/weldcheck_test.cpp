// Weld joint verification: the directional method (σ⊥, τ⊥, τ∥ against
// f_u/(β_w γ_M2) and 0.9 f_u/γ_M2) and the simplified method (resultant
// against f_u/(√3 β_w γ_M2)·a) for S235, S355 and S460 computed here by hand;
// the utilisation tolerance, full-penetration butt welds at the weaker part
// joined, plug welds, both weld angles and packing plates, one-sided welds
// with their eccentricity and two welds that carry M_p,Ed as a couple.
#include "connections/weldcheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include "connections/weldforce.h"
#include "connections/weldprint.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_verdict.h"
#include "nad/nadset.h"
#include "support/kx_test_support.h"

namespace {

using kxtest::Contents;

struct Grade {
    const char* name;
    double f_y, f_u, beta_w;
};
const Grade GRADES[] = {{"S235", 235, 360, 0.8}, {"S355", 355, 490, 0.9}, {"S460", 460, 540, 1.0}};

void Set_Plate(Plate_Record* p, const Grade& g, double t)
{
    Plate_Init(p);
    p->material.user_defined = 1;
    p->material.f_y1 = p->material.f_y2 = p->material.f_y3 = g.f_y;
    p->material.f_u1 = p->material.f_u2 = p->material.f_u3 = g.f_u;
    p->material.beta_w = g.beta_w;
    p->t = t;
}

class WeldCheck : public ::testing::Test {
protected:
    Weld_Joint    joint{};
    GammaM_Record gamma{};
    FILE*         out = nullptr;
    void SetUp() override
    {
        gamma.gamma_M0 = 1.0;
        gamma.gamma_M2 = 1.25;
        joint.gamma_m = &gamma;
        Use(GRADES[0]);
        joint.weld.kind = WELD_FILLET;
        joint.weld.a = 5;
        joint.weld.opening_angle = 90;
        joint.side = WELD_TWO_SIDED;
        joint.l_eff = 100;
        joint.skip_input_check = 1;
        joint.verify = 1;
        joint.print_result = 1;
        out = tmpfile();
        ASSERT_NE(out, nullptr);
        Para_Reset();
    }
    void TearDown() override { fclose(out); }
    void Use(const Grade& g)
    {
        Set_Plate(&joint.plate1, g, 10);
        Set_Plate(&joint.plate2, g, 10);
    }
    // A new print list for the next row of a table (a shorter list would leave
    // the tail of the one before).
    void Fresh()
    {
        fclose(out);
        out = tmpfile();
        ASSERT_NE(out, nullptr);
        Para_Reset();
    }
    std::string Text()
    {
        Para_EndText(out);
        return Contents(out);
    }
    // The print list of a weld of the one-sided tables: a fillet weld a 5 mm
    // at 90° (θ = 45°) on a 10 mm plate, l 100 mm, or a partial-penetration
    // butt weld a 8 mm from one face of a 30 mm plate (θ = 90°), l 300 mm.
    std::string One_Sided(int kind, int side, double N, double M_p, double V_s, int directional)
    {
        const int butt = kind == WELD_BUTT;
        joint.weld.kind = kind;
        joint.weld.a = butt ? 8 : 5;
        joint.plate1.t = joint.plate2.t = butt ? 30 : 10;
        joint.l_eff = joint.weld.l_w = butt ? 300 : 100;
        joint.side = side;
        joint.options = WELD_OPT_ECCENTRIC | (directional ? WELD_OPT_DIRECTIONAL : 0);
        joint.N_Ed = N;
        joint.M_p_Ed = M_p;
        joint.V_s_Ed = V_s;
        Fresh();
        Print_Weld_Joint_Verification(&joint, out, 2, 0, "w");
        return Text();
    }
};

struct Load {
    const char* name;
    double N, V_p;   // N: axial force and shear along the weld
};
const Load LOADS[] = {{"axial", 150000, 0}, {"shear", 0, 80000}, {"combined", 120000, 60000}};

TEST_F(WeldCheck, DirectionalMethodByHand)
{
    joint.options = WELD_OPT_DIRECTIONAL;
    for (const Grade& g : GRADES) {
        for (const Load& load : LOADS) {
            Use(g);
            joint.N_Ed = load.N;
            joint.V_p_Ed = load.V_p;
            ASSERT_EQ(Print_Weld_Joint_Verification(&joint, nullptr, 0, 0, "w"), 0);
            // Two fillet welds at 90°: each carries N/2 over l, split at 45° onto the
            // throat, and V_p/2 along it (the joint's forces are sums over both welds).
            const double s = load.N / 2 / 100 / std::sqrt(2.0) / 5;
            const double tau_par = load.V_p / 2 / 100 / 5;
            const double s1 = std::sqrt(s * s + 3 * (s * s + tau_par * tau_par));
            const double f1 = g.f_u / (g.beta_w * 1.25), f2 = 0.9 * g.f_u / 1.25;
            EXPECT_NEAR(joint.sigma_perp, s, 1e-9) << g.name << " " << load.name;
            EXPECT_NEAR(joint.tau_perp, s, 1e-9) << g.name << " " << load.name;
            EXPECT_NEAR(joint.tau_par, tau_par, 1e-9) << g.name << " " << load.name;
            EXPECT_NEAR(joint.sigma_1_w_Ed, s1, 1e-9) << g.name << " " << load.name;
            EXPECT_NEAR(joint.f_1w_d, f1, 1e-9) << g.name;
            EXPECT_NEAR(joint.f_2w_d, f2, 1e-9) << g.name;
            EXPECT_NEAR(joint.U_max, std::fmax(s1 / f1, s / f2), 1e-9) << g.name << " " << load.name;
        }
    }
}

// Each strength of the weld metal has one home, which the checks take and the
// free-pair functions give back, value and line (EN 1993-1-8 4.5.3.2(6):
// f_1w,d = f_u/(β_w γ_M2) of the part of the smaller f_u/β_w, f_2w,d =
// 0.9 f_u/γ_M2 of the smaller f_u; 4.5.3.3: f_vw,d = f_1w,d/√3; γ_M2 1.25).
// Weld_Strength_Condition_1 and Weld_Strength_Shear were second homes the
// checks never called, with lines of their own ("= 360.0 N/mm²" beside the
// check's "360.00", "207.8" beside "207.85") and, below γ_M2 = 0.01, no line
// where the check refuses the strength.
TEST_F(WeldCheck, FreePairStrengthsAreTheChecksOwn)
{
    const Grade S420 = {"S420 N/NL", 420, 520, 1.0};   // EN 1993-1-1 Table 3.1, EN 1993-1-8 Table 4.1
    const struct {
        const char* name;
        Grade  g1, g2;
        double gamma_M2;
        double f_1, f_2;   // by hand; 0: refused
    } rows[] = {
        {"S235", GRADES[0], GRADES[0], 1.25, 360 / (0.8 * 1.25), 0.9 * 360 / 1.25},              // 360, 259.2
        {"S355 beside S235", GRADES[1], GRADES[0], 1.25, 360 / (0.8 * 1.25), 0.9 * 360 / 1.25},  // S235 weaker
        {"S460", GRADES[2], GRADES[2], 1.25, 540 / (1.0 * 1.25), 0.9 * 540 / 1.25},              // 432, 388.8
        // 520/1.0 < 490/0.9: f_1w,d of S420 (416), f_2w,d of S355's f_u (352.8).
        {"S420 beside S355", S420, GRADES[1], 1.25, 520 / (1.0 * 1.25), 0.9 * 490 / 1.25},
        {"gamma_M2 below 0.01", GRADES[0], GRADES[0], 0.005, 0, 0},
    };
    for (const auto& k : rows) {
        SCOPED_TRACE(k.name);
        gamma.gamma_M2 = k.gamma_M2;
        Set_Plate(&joint.plate1, k.g1, 10);
        Set_Plate(&joint.plate2, k.g2, 10);
        joint.verify = 0;   // the strengths alone
        for (int directional : {1, 0}) {
            joint.options = directional ? WELD_OPT_DIRECTIONAL : 0;
            Fresh();
            Print_Weld_Joint_Verification(&joint, out, 2, 0, "w");
            const std::string check = Text();
            Fresh();
            double f = 0.0;
            if (directional) {
                f = Weld_Strength_Condition_1(&joint.plate1, &joint.plate2, k.gamma_M2, out, 2);
                EXPECT_NEAR(joint.f_1w_d, k.f_1, 1e-9);
                EXPECT_NEAR(joint.f_2w_d, k.f_2, 1e-9);
                EXPECT_EQ(f, joint.f_1w_d);
            } else {
                f = Weld_Strength_Shear(&joint.plate1, &joint.plate2, k.gamma_M2, out, 2);
                EXPECT_NEAR(joint.f_vw_d, k.f_1 / std::sqrt(3.0), 1e-9);
                EXPECT_EQ(f, joint.f_vw_d);
            }
            // The text line the free pair wrote (the list's text lines begin
            // with a blank, its control lines do not), as the check wrote it.
            std::string line;
            std::istringstream written(Text());
            for (std::string l; std::getline(written, l);)
                if (!l.empty() && l[0] == ' ') line += l + "\n";
            ASSERT_FALSE(line.empty());
            EXPECT_NE(check.find(line), std::string::npos) << "free pair:\n" << line << "check:\n" << check;
            if (k.f_1 == 0) {
                EXPECT_NE(line.find("Festigkeit nicht ermittelbar"), std::string::npos) << line;
            }
        }
    }
}

TEST_F(WeldCheck, SimplifiedMethodByHand)
{
    for (const Grade& g : GRADES) {
        for (const Load& load : LOADS) {
            Use(g);
            joint.N_Ed = load.N;
            joint.V_p_Ed = load.V_p;
            ASSERT_EQ(Print_Weld_Joint_Verification(&joint, nullptr, 0, 0, "w"), 0);
            // Resultant per length of one of the two welds: N/2/l across, V/2/l along (N/mm).
            const double f = std::hypot(load.N / 2 / 100, load.V_p / 2 / 100);
            const double r = g.f_u / std::sqrt(3.0) / (g.beta_w * 1.25) * 5;
            EXPECT_NEAR(joint.F_w_Ed_result, f * 1000, 1e-6) << g.name << " " << load.name;
            EXPECT_NEAR(joint.F_w_Rd, r * 1000, 1e-6) << g.name;
            EXPECT_NEAR(joint.U_max, f / r, 1e-9) << g.name << " " << load.name;
        }
    }
}

// Joints written by hand against EN 1993-1-8, each row with its clause and its
// closed form. Plates t = 10 mm, l_eff = 100 mm, γ_M0 = 1.0, γ_M2 = 1.25.
//  - Fillet welds, two-sided at 90°, a = 5 mm: the joint's forces are sums over
//    both welds, so each weld carries N/2, V_p/2 and V_s/2 over l.
//    4.5.3.3 simplified method: F_w,Ed = (n² + v_p² + v_s²)^½ against
//    F_w,Rd = f_vw,d·a, f_vw,d = f_u/(√3 β_w γ_M2) (S235: 207.85 N/mm²).
//    4.5.3.2 directional method, eq. (4.1): σ⊥ = τ⊥ = n/(√2 a), τ∥ = v_p/a,
//    (σ⊥² + 3(τ⊥² + τ∥²))^½ <= f_u/(β_w γ_M2) and σ⊥ <= 0.9 f_u/γ_M2.
//  - Full-penetration butt welds, square (t = 10 mm): 4.7.1, the resistance of
//    the weaker part joined for the stresses σ = N/(l t), τ = V/(l t) it
//    carries, f_y/γ_M0 in tension and f_y/(√3 γ_M0) in shear, combined by
//    EN 1993-1-1 6.2.1(5): U = (σ² + 3τ²)^½ / (f_y/γ_M0), by both methods.
struct EN_Case {
    const char* name;
    const char* clause;
    int         grade;         // GRADES index
    int         butt;          // 1: full-penetration butt weld, else two-sided fillet
    int         directional;   // 1: directional method, 0: simplified
    double      N, V_p, V_s;   // N
    double      U;             // closed form
};
const double F_VW_A = 360 / std::sqrt(3.0) / (0.8 * 1.25) * 5;   // S235 fillet, N/mm
const double R2 = std::sqrt(2.0), R3 = std::sqrt(3.0);
const EN_Case EN_CASES[] = {
    {"S235 butt 200 kN tension", "4.7.1", 0, 1, 0, 200000, 0, 0, 200.0 / 235},
    {"S235 butt 200 kN tension", "4.7.1, 4.5.3.2 (4.1)", 0, 1, 1, 200000, 0, 0, 200.0 / 235},
    {"S235 butt 100 kN shear V_p", "4.7.1", 0, 1, 0, 0, 100000, 0, R3 * 100 / 235},
    {"S235 butt 100 kN shear V_p", "4.7.1, 4.5.3.2 (4.1)", 0, 1, 1, 0, 100000, 0, R3 * 100 / 235},
    {"S235 butt N 150 kN + V_s 50 kN", "4.7.1", 0, 1, 0, 150000, 0, 50000,
     std::sqrt(150.0 * 150 + 3 * 50.0 * 50) / 235},
    {"S235 butt N 150 kN + V_s 50 kN", "4.7.1, 4.5.3.2 (4.1)", 0, 1, 1, 150000, 0, 50000,
     std::sqrt(150.0 * 150 + 3 * 50.0 * 50) / 235},
    {"S460 butt 200 kN tension", "4.7.1", 2, 1, 0, 200000, 0, 0, 200.0 / 460},
    {"S460 butt 200 kN tension", "4.7.1, 4.5.3.2 (4.1)", 2, 1, 1, 200000, 0, 0, 200.0 / 460},
    {"fillet 80 kN shear V_p", "4.5.3.3", 0, 0, 0, 0, 80000, 0, 400 / F_VW_A},
    {"fillet 80 kN shear V_p", "4.5.3.2 (4.1)", 0, 0, 1, 0, 80000, 0, R3 * 80 / 360},
    {"fillet 80 kN shear V_s", "4.5.3.3", 0, 0, 0, 0, 0, 80000, 400 / F_VW_A},
    {"fillet N 120 kN + V_p 60 kN", "4.5.3.3", 0, 0, 0, 120000, 60000, 0, std::hypot(600.0, 300.0) / F_VW_A},
    {"fillet N 120 kN + V_p 60 kN", "4.5.3.2 (4.1)", 0, 0, 1, 120000, 60000, 0,
     // σ⊥ = τ⊥ = 84.85, τ∥ = 60 N/mm²: condition 1 governs (σ⊥/(0.9 f_u/γ_M2) = 0.327).
     std::sqrt(4 * (600 / R2 / 5) * (600 / R2 / 5) + 3 * 60.0 * 60) / 360},
};

TEST_F(WeldCheck, HandWrittenJointsAgainstEN1993_1_8)
{
    for (const EN_Case& c : EN_CASES) {
        SCOPED_TRACE(::testing::Message() << c.name << ", EN 1993-1-8 " << c.clause
                                          << (c.directional ? ", directional" : ", simplified"));
        Use(GRADES[c.grade]);
        joint.weld.kind = c.butt ? WELD_BUTT : WELD_FILLET;
        joint.weld.full_penetration = c.butt;
        joint.weld.opening_angle = c.butt ? 0 : 90;
        joint.weld.a = c.butt ? 10 : 5;
        joint.side = c.butt ? WELD_LEFT : WELD_TWO_SIDED;
        joint.options = c.directional ? WELD_OPT_DIRECTIONAL : 0;
        joint.N_Ed = c.N;
        joint.V_p_Ed = c.V_p;
        joint.V_s_Ed = c.V_s;
        Para_Reset();
        rewind(out);
        ASSERT_EQ(Print_Weld_Joint_Verification(&joint, out, 2, 0, "w"), 0);
        EXPECT_NEAR(joint.U_max, c.U, 1e-9);
        const std::string text = Text();
        EXPECT_NE(text.find(Oli_Verdict_Ok()), std::string::npos) << text;
    }
}

// The verdict "Nachweis erbracht" only on a utilisation computed as a finite
// number: a force that is no number fails the joint with its line, and a
// resultant given for a welded-through butt weld is checked (its direction
// unknown: against the part in shear, f_y/(√3 γ_M0)·t = 1356.77 N/mm, 4.7.1).
TEST_F(WeldCheck, VerdictOnlyOnAFiniteUtilisation)
{
    struct {
        const char* name;
        int         butt, options, input;
        double      N, F_w;   // N, N/m
        double      U;        // -1: not verified
    } rows[] = {
        {"fillet, simplified, N no number", 0, 0, WELD_INPUT_PLATE, NAN, 0, -1},
        {"fillet, directional, N no number", 0, WELD_OPT_DIRECTIONAL, WELD_INPUT_PLATE, NAN, 0, -1},
        {"butt, simplified, N no number", 1, 0, WELD_INPUT_PLATE, NAN, 0, -1},
        {"butt, directional, N no number", 1, WELD_OPT_DIRECTIONAL, WELD_INPUT_PLATE, NAN, 0, -1},
        {"butt, simplified, resultant given", 1, 0, WELD_INPUT_FORCES, 0, 1e6, 1000 / (235 / std::sqrt(3.0) * 10)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        joint.weld.kind = r.butt ? WELD_BUTT : WELD_FILLET;
        joint.weld.full_penetration = r.butt;
        joint.weld.opening_angle = r.butt ? 0 : 90;
        joint.weld.a = r.butt ? 10 : 5;
        joint.weld.l_w = 100;
        joint.side = r.butt ? WELD_LEFT : WELD_TWO_SIDED;
        joint.options = r.options;
        joint.force_input = r.input;
        joint.N_Ed = r.N;
        joint.F_w_Ed = r.F_w;
        Para_Reset();
        rewind(out);
        const int result = Print_Weld_Joint_Verification(&joint, out, 2, 0, "w");
        const std::string text = Text();
        if (r.U < 0) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(text.find(Oli_Verdict_Ok()), std::string::npos) << text;
            EXPECT_NE(text.find(Oli_Verdict_Failed()), std::string::npos) << text;
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_NEAR(joint.U_max, r.U, 1e-9);
            EXPECT_NE(text.find("F╬\\w,Rd╬r = f╬\\y╬r/(3╬/1/2╬r╬/.╬r└╬\\M0╬r)╬/.╬rt = 13.57 kN/cm"),
                      std::string::npos)
                << text;
        }
    }
}

TEST_F(WeldCheck, UtilisationJustAboveOneCountsAsOne)
{
    joint.force_input = WELD_INPUT_FORCES;
    joint.weld.l_w = 100;
    const double f_rd = 360 / std::sqrt(3.0) / (0.8 * 1.25) * 5 * 1000;
    struct {
        double factor;
        int    ok;
        const char* line;
    } rows[] = {{1.0005, 1, "U╬\\w╬r = 1.000"}, {1.002, 0, "U╬\\w╬r = 1.002"}};
    for (const auto& r : rows) {
        joint.F_w_Ed = r.factor * f_rd;
        Para_Reset();
        EXPECT_EQ(Print_Weld_Joint_Verification(&joint, out, 1, 0, "w"), 0);
        const std::string text = Text();
        EXPECT_NE(text.find(r.line), std::string::npos) << text;
        // The action and its resistance compare as the utilisation was judged
        // (Judged_Utilisation): within the allowance "≈", not ">" beside U = 1.000.
        EXPECT_NE(text.find(std::string("kN/cm  ") + (r.ok ? OLI_SIGN_APPROX_TEXT : ">") + "  F╬\\w,Rd╬r"),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.find(Oli_Verdict_Failed()) == std::string::npos, r.ok == 1) << r.factor;
        EXPECT_EQ(joint.U_max > 1.0, r.ok == 0) << r.factor;
        rewind(out);
    }
}

// One value is written as one figure however it was formed: V_p,Ed 62.5 kN
// over two welds of 100 mm is 312.5 N/mm = 3.125 kN/cm, formed as V/l (N/mm,
// · 0.01) and as the force per length (N/m, · 1e-5); it was written "3.12"
// and "3.13" in one list. Rounded half away from zero: 3.13, every time.
TEST_F(WeldCheck, OneValueIsWrittenAsOneFigure)
{
    joint.V_p_Ed = 62500;
    for (int options : {0, (int)WELD_OPT_DIRECTIONAL}) {
        SCOPED_TRACE(options);
        joint.options = options;
        Fresh();
        ASSERT_EQ(Print_Weld_Joint_Verification(&joint, out, 2, 0, "w"), 0);
        const std::string text = Text();
        EXPECT_NE(text.find("= 3.13 kN/cm"), std::string::npos) << text;
        EXPECT_EQ(text.find("3.12"), std::string::npos) << text;
    }
}

// The list's echo of the file writes its figure as the checks do: F_Ed(σ⊥) =
// 112500 N/m = 1.125 kN/cm was "1.12 kN/cm (Datei: 112500 N/m)" above
// "F_w,Ed = 1.13 kN/cm".
TEST_F(WeldCheck, TheEchoOfAForceIsTheFigureOfItsCheck)
{
    joint.force_input = WELD_INPUT_FORCES;
    joint.weld.l_w = 100;
    joint.F_Ed_sigma_perp = 112500;
    Fresh();
    Print_Weld_Connection(&joint, out, 0);
    ASSERT_EQ(Print_Weld_Joint_Verification(&joint, out, 2, 0, "w"), 0);
    const std::string text = Text();
    EXPECT_NE(text.find("= 1.13 kN/cm  ╬S(Datei: 112500 N/m)"), std::string::npos) << text;
    EXPECT_NE(text.find("F╬\\w,Ed╬r = 1.13 kN/cm"), std::string::npos) << text;
    EXPECT_EQ(text.find("1.12"), std::string::npos) << text;
}

// A full-penetration butt weld is as strong as the weaker part joined: for S235
// f_y/γ_M0 = 235 N/mm² is below f_u/(β_w γ_M2) = 360 N/mm².
TEST_F(WeldCheck, FullPenetrationButtWeldRatedAtTheWeakerPart)
{
    joint.weld.kind = WELD_BUTT;
    joint.weld.full_penetration = 1;
    joint.weld.opening_angle = 0;
    joint.weld.a = 10;
    joint.side = WELD_LEFT;
    joint.N_Ed = 200000;   // 200 N/mm over 100 mm on t = 10 mm: σ⊥ = 200 N/mm²
    joint.options = WELD_OPT_DIRECTIONAL;
    ASSERT_EQ(Print_Weld_Joint_Verification(&joint, out, 2, 0, "w"), 0);
    EXPECT_DOUBLE_EQ(joint.f_1w_d, 235.0);
    EXPECT_DOUBLE_EQ(joint.f_2w_d, 235.0);
    EXPECT_NEAR(joint.sigma_perp, 200.0, 1e-9);
    EXPECT_NEAR(joint.U_max, 200.0 / 235.0, 1e-9);
    EXPECT_NE(Text().find("f╬\\y╬r/└╬\\M0╬r = 235.00 N/mm²"), std::string::npos);
    EXPECT_DOUBLE_EQ(joint.weld.a, 10.0);
    EXPECT_EQ(joint.side, WELD_LEFT);

    // Simplified method: the part in tension, f_y/γ_M0·t = 2350 N/mm (4.7.1).
    joint.options = 0;
    ASSERT_EQ(Print_Weld_Joint_Verification(&joint, nullptr, 0, 0, "w"), 0);
    EXPECT_NEAR(joint.F_w_Rd, 235.0 * 10 * 1000, 1e-6);
    EXPECT_NEAR(joint.U_max, 2000.0 / 2350.0, 1e-9);   // 2000 N/mm

    // S460 with γ_M2 = 1.25: the weld metal's f_u/(β_w γ_M2) = 432 N/mm² does not
    // enter; the weld has the part's f_y/γ_M0 = 460 N/mm² (4.7.1).
    Use(GRADES[2]);
    joint.options = WELD_OPT_DIRECTIONAL;
    ASSERT_EQ(Print_Weld_Joint_Verification(&joint, nullptr, 0, 0, "w"), 0);
    EXPECT_DOUBLE_EQ(joint.f_1w_d, 460.0);
    EXPECT_DOUBLE_EQ(joint.f_2w_d, 460.0);
}

// A full-penetration butt weld has the resistance of the weaker part joined
// (EN 1993-1-8 4.7.1(1)): N_Ed acts on the part's section t l, normal to it,
// whatever the opening angle; it was resolved onto the inclined plane and its
// von Mises sum taken (60°: 1.22, 45°: 1.41 times the part's stress). N_Ed
// 100 kN on t_2 = 10 mm, l 100 mm in S 235: σ = N/(t l) = 100 N/mm² against
// f_y/γ_M0 = 235 N/mm², U = 0.4255, by both methods, one- and two-sided;
// the list writes the section it takes, t_2 = 10 mm (it wrote 5 mm, the half
// of a two-sided weld, and took 10).
TEST_F(WeldCheck, FullPenetrationButtWeldAtAnAngleCarriesNOnThePartsSection)
{
    joint.weld.kind = WELD_BUTT;
    joint.weld.full_penetration = 1;
    joint.weld.a = 0;
    joint.weld.l_w = 100;
    joint.N_Ed = 100000;
    joint.skip_input_check = 0;
    for (double angle : {90.0, 60.0, 45.0, 120.0, 0.05, 0.0})
        for (int side : {(int)WELD_TWO_SIDED, (int)WELD_LEFT})
            for (int options : {0, (int)WELD_OPT_DIRECTIONAL}) {
                SCOPED_TRACE(::testing::Message() << "angle " << angle << ", side " << side << ", options "
                                                  << options);
                joint.weld.opening_angle = angle;
                joint.side = side;
                joint.options = options;
                Fresh();
                ASSERT_EQ(Print_Weld_Joint_Verification(&joint, out, 2, 0, "w"), 0);
                EXPECT_NEAR(joint.U_max, 100.0 / 235.0, 1e-9);
                const std::string text = Text();
                EXPECT_NE(text.find(angle < 0.1 ? "wirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = 10.0 mm"
                                                : "wirksame Nahtdicke a = t╬\\2╬r = 10.0 mm"),
                          std::string::npos)
                    << text;
            }
}

// A butt weld not flagged as fully penetrated but whose throat reaches the plate
// thickness (a = t one-sided, a = t/2 on each side) is welded through: the whole
// section t carries N, σ⊥ = N/(l·t), as for the flagged full-penetration weld.
TEST_F(WeldCheck, WeldedThroughButtWeldCarriesTheWholeForce)
{
    joint.weld.kind = WELD_BUTT;
    joint.weld.opening_angle = 0;
    joint.N_Ed = 100000;   // 1000 N/mm over 100 mm on t = 10 mm: σ⊥ = 100 N/mm²
    struct {
        const char* name;
        int side;
        double a;
    } rows[] = {{"one-sided", WELD_LEFT, 10}, {"two-sided", WELD_TWO_SIDED, 5}};
    for (const auto& r : rows) {
        joint.side = r.side;
        joint.weld.a = r.a;
        joint.options = WELD_OPT_DIRECTIONAL;
        ASSERT_EQ(Print_Weld_Joint_Verification(&joint, nullptr, 0, 0, "w"), 0) << r.name;
        EXPECT_NEAR(joint.sigma_perp, 100.0, 1e-9) << r.name;
        EXPECT_NEAR(joint.U_max, 100.0 / 235.0, 1e-9) << r.name;
        EXPECT_EQ(joint.weld.full_penetration, 0) << r.name;
        EXPECT_EQ(joint.side, r.side) << r.name;
        EXPECT_DOUBLE_EQ(joint.weld.a, r.a) << r.name;

        joint.options = 0;   // simplified: 1000 N/mm against the part in tension
        ASSERT_EQ(Print_Weld_Joint_Verification(&joint, nullptr, 0, 0, "w"), 0) << r.name;
        EXPECT_NEAR(joint.F_w_Ed_result, 1000.0 * 1000, 1e-6) << r.name;
        EXPECT_NEAR(joint.U_max, 1000.0 / (235.0 * 10), 1e-9) << r.name;
    }
}

// Stresses given to a welded-through butt weld by the simplified method: the
// part joined resists σ_w,Ed in the direction of σ⊥, τ⊥, τ∥ when they are its
// components, (σ⊥² + 3(τ⊥² + τ∥²))^½ <= f_y/γ_M0 (4.7.1); stresses that do
// not make up σ_w,Ed leave its direction unknown, and the part's shear
// strength f_y/(√3 γ_M0) bounds it. S235, γ_M0 = 1.0.
TEST_F(WeldCheck, ButtWeldStressInputTakesTheDirectionOfItsComponents)
{
    joint.weld.kind = WELD_BUTT;
    joint.weld.full_penetration = 1;
    joint.weld.opening_angle = 0;
    joint.weld.a = 10;
    joint.side = WELD_LEFT;
    joint.force_input = WELD_INPUT_STRESSES;
    struct {
        const char* name;
        double sigma_w, s, t_s, t_p;
        double U;
    } rows[] = {
        {"tension", 200, 200, 0, 0, 200.0 / 235},
        {"tension and shear", 130, 120, 0, 50, std::sqrt(120.0 * 120 + 3 * 50.0 * 50) / 235},
        {"resultant alone", 100, 0, 0, 0, 100 * std::sqrt(3.0) / 235},
        // Stresses that are not the components of sigma_w,Ed were left
        // unread (U = 100·√3/235 = 0.737): a force given and not read leaves
        // the weld not verified.
        {"stresses of another load", 100, 200, 0, 0, -1},
    };
    for (const auto& r : rows) {
        joint.sigma_w_Ed = r.sigma_w;
        joint.sigma_perp = r.s;
        joint.tau_perp = r.t_s;
        joint.tau_par = r.t_p;
        ASSERT_EQ(Print_Weld_Joint_Verification(&joint, nullptr, 0, 0, "w"), r.U < 0 ? 1 : 0) << r.name;
        if (r.U < 0) EXPECT_NE(joint.status & WELD_STATUS_UNCHECKED, 0) << r.name;
        else EXPECT_NEAR(joint.U_max, r.U, 1e-9) << r.name;
    }
}

TEST_F(WeldCheck, PlugWeldResistancePerLength)
{
    // f_u chosen so that f_vw,d = 200 N/mm².
    Grade g = {"plug", 235, 200 * std::sqrt(3.0) * 0.8 * 1.25, 0.8};
    Use(g);
    joint.weld.kind = WELD_PLUG;
    joint.weld.d = 20;
    joint.weld.l = 20;
    joint.side = WELD_LEFT;
    joint.verify = 0;
    ASSERT_EQ(Print_Weld_Joint_Verification(&joint, out, 1, 0, "w"), 0);
    EXPECT_NEAR(joint.A_w, 314.159265, 1e-5);
    EXPECT_NEAR(joint.F_w_Rd, 1e6, 1e-3);
    EXPECT_NE(Text().find("= 10.00 kN/cm,  f╬\\vw,d╬r = 200.00 N/mm²"), std::string::npos);
}

TEST_F(WeldCheck, TwoSidedFilletAtAnObliqueAngleIsCheckedOnBothSides)
{
    joint.weld.opening_angle = 60;
    joint.N_Ed = 100000;
    ASSERT_EQ(Print_Weld_Joint_Verification(&joint, out, 2, 0, "w"), 0);
    const std::string text = Text();
    EXPECT_NE(text.find("Schweißnahtwinkel ┌ = 60.0°:"), std::string::npos);
    EXPECT_NE(text.find("Schweißnahtwinkel ┌ = 120.0°:"), std::string::npos);
    EXPECT_EQ(joint.weld.opening_angle, 60.0);
    // The resultant does not depend on the split onto the throat: n = 500 N/mm per weld.
    EXPECT_NEAR(joint.U_max, 500.0 / (360 / std::sqrt(3.0) / (0.8 * 1.25) * 5), 1e-9);
}

// Packing plate t_p = 4 mm, U_max = 0.5, a = 5 mm, 90°: a_erf = 2.5 raised to 3 mm,
// a_1 = 3/cos 45° = 4.24 mm > t_p, so a_erf = (4.24 + 4)·cos 45° = 5.83 mm > a.
TEST_F(WeldCheck, PackingPlateThinnerThanTheLegNeedsALargerThroat)
{
    joint.force_input = WELD_INPUT_FORCES;
    joint.weld.l_w = 100;
    joint.F_w_Ed = 0.5 * 360 / std::sqrt(3.0) / (0.8 * 1.25) * 5 * 1000;
    joint.packing_plate = 1;
    struct {
        double t_p;
        int    status;
        const char* line;
    } rows[] = {
        {4, 1, "a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)╬/.╬rcos(┌/2) = 5.8 mm"},
        {5, 0, "separater Schweißnähte der Dicke 2 x a╬\\erf╬r = 3.0 mm."},
    };
    for (const auto& r : rows) {
        joint.t_p = r.t_p;
        Para_Reset();
        rewind(out);
        EXPECT_EQ(Print_Weld_Joint_Verification(&joint, out, 2, 0, "w"), 0);
        EXPECT_NEAR(joint.U_max, 0.5, 1e-9);
        EXPECT_EQ(joint.status, r.status) << r.t_p;
        const std::string text = Text();
        EXPECT_NE(text.find(r.line), std::string::npos) << r.t_p;
        EXPECT_EQ(text.find(Oli_Verdict_Failed()) != std::string::npos, r.status == 1) << r.t_p;
    }
}

// A partial factor of zero fails the verification with a line, no division.
TEST_F(WeldCheck, ZeroPartialFactorFailsTheVerification)
{
    gamma.gamma_M2 = 0;
    joint.N_Ed = 100000;
    for (int options : {0, (int)WELD_OPT_DIRECTIONAL}) {
        joint.options = options;
        EXPECT_EQ(Print_Weld_Joint_Verification(&joint, out, 1, 0, "w"), 1) << options;
        EXPECT_EQ(joint.U_max, -1.0) << options;
        EXPECT_TRUE(joint.status & WELD_STATUS_FAILED) << options;
    }
    const std::string text = Text();
    EXPECT_NE(text.find("Festigkeit nicht ermittelbar"), std::string::npos);
    EXPECT_NE(text.find(Oli_Verdict_Failed()), std::string::npos);
}

// A transverse shear V_s,Ed adds to σ⊥ and relieves τ⊥ in the weld on the side
// it points to, and adds to τ⊥ in the mirror-image weld (V_s,Ed > 0 points
// from the left weld to the right one); τ⊥ counts three times in EN 1993-1-8
// 4.5.3.2 (4.1), so the joint's utilisation is that of the worse weld.
// S235, a = 5 mm, l_eff = 100 mm, 90° (θ = 45°), γ_M2 = 1.25: f_1w,d = 360,
// f_2w,d = 259.2 N/mm². With n and v the forces per length on the weld:
//   favourable weld   σ⊥ = (n + v)/(√2 a), τ⊥ = (n - v)/(√2 a)
//   mirror-image weld σ⊥ = (n - v)/(√2 a), τ⊥ = (n + v)/(√2 a)
// and U = max((σ⊥² + 3τ⊥²)^½ / f_1w,d, |σ⊥| / f_2w,d).
//  - n = 500, v = 300 N/mm: favourable 0.43649 (condition 2), mirror 0.54997.
//  - n = 1000, v = 750 N/mm: favourable 0.95481, mirror 1.19477.
//  - one-sided eccentric, N = 50 kN, t_2 = 10 mm, tension at the root: the
//    throat alone carries N and ΔM = N e, e = t_2/2 + a sin θ/2 = 6.768 mm
//    (EN 1993-1-8 4.12(2), elastically after 4.9), so that σ⊥ gains
//    6 ΔM/(a² l) = 812.13 N/mm² at the throat's edge; n = N/l = 500 N/mm,
//    v = 200 N/mm: favourable σ⊥ = 911.13, τ⊥ = 42.43 N/mm², U = 3.51515
//    (condition 2), mirror σ⊥ = 854.56, τ⊥ = 98.99 N/mm², U = 3.29691. (The
//    couple N + N t_2/(2a) of before gave 0.72008 and 0.87489.)
// The simplified method (4.5.3.3) takes the resultant (n² + v²)^½, the same
// for both welds: 583.10 / (207.85·5) = 0.56108.
TEST_F(WeldCheck, TransverseShearTakesTheWorseOfTheTwoWelds)
{
    struct {
        const char* name;
        int         side, options;
        double      N, V_s;   // N
        double      U;        // hand value above
        int         passes;
    } rows[] = {
        {"two-sided N 100, V_s 60", WELD_TWO_SIDED, WELD_OPT_DIRECTIONAL, 100000, 60000, 0.54997, 1},
        {"two-sided N 100, V_s -60", WELD_TWO_SIDED, WELD_OPT_DIRECTIONAL, 100000, -60000, 0.54997, 1},
        {"two-sided N -100, V_s 60", WELD_TWO_SIDED, WELD_OPT_DIRECTIONAL, -100000, 60000, 0.54997, 1},
        {"two-sided N 200, V_s 150", WELD_TWO_SIDED, WELD_OPT_DIRECTIONAL, 200000, 150000, 1.19477, 0},
        {"left side of two, N 100, V_s 60", WELD_LEFT, WELD_OPT_DIRECTIONAL, 100000, 60000, 0.43649, 1},
        {"right side of two, N 100, V_s 60", WELD_RIGHT, WELD_OPT_DIRECTIONAL, 100000, 60000, 0.54997, 1},
        {"left side of two, N 100, V_s -60", WELD_LEFT, WELD_OPT_DIRECTIONAL, 100000, -60000, 0.54997, 1},
        {"left side of two, N -100, V_s 60", WELD_LEFT, WELD_OPT_DIRECTIONAL, -100000, 60000, 0.54997, 1},
        {"one-sided left, N 50, V_s 20", WELD_LEFT, WELD_OPT_DIRECTIONAL | WELD_OPT_ECCENTRIC, 50000, 20000,
         3.51515, 0},
        {"one-sided left, N 50, V_s -20", WELD_LEFT, WELD_OPT_DIRECTIONAL | WELD_OPT_ECCENTRIC, 50000, -20000,
         3.29691, 0},
        {"simplified two-sided N 100, V_s 60", WELD_TWO_SIDED, 0, 100000, 60000, 0.56108, 1},
        {"simplified two-sided N 100, V_s -60", WELD_TWO_SIDED, 0, 100000, -60000, 0.56108, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        joint.side = r.side;
        joint.options = r.options;
        joint.N_Ed = r.N;
        joint.V_s_Ed = r.V_s;
        Fresh();
        Print_Weld_Joint_Verification(&joint, out, 2, 0, "w");
        EXPECT_NEAR(joint.U_max, r.U, 5e-5);
        const std::string text = Text();
        EXPECT_EQ(text.find(Oli_Verdict_Ok()) != std::string::npos, r.passes == 1) << text;
    }
}

// A one-sided weld whose root is in tension (EN 1993-1-8 4.12(2), Fig. 4.13):
// the far edge of the plate lifts off its contact, so that the throat section
// a x l alone carries N and ΔM = N e ∓ M_p about its centroid, with the
// elastic stresses of 4.9 (no reliance on the weld's ductility):
//   σ⊥ = N sin θ/(a l) + 6 |ΔM|/(a² l),  τ⊥ = N cos θ/(a l),
// e the lever arm of N (mid-plane of plate 2) about the throat's centroid.
//  - partial-penetration butt weld from one face, θ = 90°: the throat lies in
//    the plate, e = (t_2 - a)/2; a = 8, t_2 = 30, l = 300 mm, N = 150 kN:
//    e = 11 mm, σ⊥ = 62.5·(1 + 6·11/8) = 578.125 N/mm²;
//  - fillet weld at 90° (θ = 45°): the throat lies outside the plate,
//    e = t_2/2 + a sin θ/2; a = 5, t_2 = 10, l = 100 mm, N = 20 kN:
//    e = 6.768 mm, σ⊥ = 28.28 + 324.85 = 353.14, τ⊥ = 28.28 N/mm².
// M_p,Ed enters in its sense: side 2 adds it, side 1 takes it off. With no
// tension at the root (N in compression) the plate bears on its contact and
// the weld carries N alone, as before: σ⊥ = N/(a l) (butt), σ⊥ = τ⊥ =
// N/(√2 a l) (fillet). Two-sided welds share N and are unchanged.
// S235: directional (4.5.3.2) U = max((σ⊥² + 3τ⊥²)^½/360, |σ⊥|/259.2),
// simplified (4.5.3.3) U = (σ⊥² + τ⊥²)^½/207.85.
// (The couple of lever arm a, σ⊥ = (N + N t_2/(2a))/(a l), gave the butt
// weld 0.693 where the elastic throat gives 2.230 and the fully plastic one
// 1.369.)
TEST_F(WeldCheck, OneSidedWeldInTensionCarriesItsEccentricityOnTheThroat)
{
    struct {
        const char* name;
        int    kind, side;
        double N, M_p;                       // N, N m
        double U_directional, U_simplified;  // hand values above
        int    eccentric;                    // the throat carries ΔM
    } rows[] = {
        // a 8, t_2 30, l 300, N 150 kN: 578.125/259.2 = 2.23042 (condition 2), 578.125/207.85.
        {"butt left, N 150", WELD_BUTT, WELD_LEFT, 150000, 0, 2.23042, 2.78151, 1},
        {"butt right, N 150", WELD_BUTT, WELD_RIGHT, 150000, 0, 2.23042, 2.78151, 1},
        // ΔM = 1.65 ∓ 1 kNm: σ⊥ = 62.5 + 6·0.65e6/(64·300) = 265.625 N/mm² (side 1),
        // 62.5 + 6·2.65e6/(64·300) = 890.625 N/mm² (side 2).
        {"butt left, N 150, M_p 1", WELD_BUTT, WELD_LEFT, 150000, 1000, 1.02479, 1.27799, 1},
        {"butt right, N 150, M_p 1", WELD_BUTT, WELD_RIGHT, 150000, 1000, 3.43605, 4.28502, 1},
        // Compression: σ⊥ = 62.5 N/mm².
        {"butt left, N -150", WELD_BUTT, WELD_LEFT, -150000, 0, 0.24113, 0.30070, 0},
        {"butt right, N -150", WELD_BUTT, WELD_RIGHT, -150000, 0, 0.24113, 0.30070, 0},
        // 353.14/259.2 = 1.36241 (condition 2), (353.14² + 28.28²)^½/207.85.
        {"fillet left, N 20", WELD_FILLET, WELD_LEFT, 20000, 0, 1.36241, 1.70447, 1},
        {"fillet right, N 20", WELD_FILLET, WELD_RIGHT, 20000, 0, 1.36241, 1.70447, 1},
        // ΔM = 135.36 ∓ 30 N m.
        {"fillet left, N 20, M_p 0.03", WELD_FILLET, WELD_LEFT, 20000, 30, 1.08463, 1.35945, 1},
        {"fillet right, N 20, M_p 0.03", WELD_FILLET, WELD_RIGHT, 20000, 30, 1.64019, 2.04996, 1},
        // Compression: σ⊥ = τ⊥ = 28.28 N/mm², condition 1 2·28.28/360, 40/207.85.
        {"fillet left, N -20", WELD_FILLET, WELD_LEFT, -20000, 0, 0.15713, 0.19245, 0},
        {"fillet right, N -20", WELD_FILLET, WELD_RIGHT, -20000, 0, 0.15713, 0.19245, 0},
        // Two-sided fillet: N/2 on each weld, σ⊥ = τ⊥ = 14.14 N/mm².
        {"two-sided fillet, N 20", WELD_FILLET, WELD_TWO_SIDED, 20000, 0, 0.07857, 0.09623, 0},
        // Two-sided butt weld a = 8 from each face: σ⊥ = N/2/(a l) = 31.25 N/mm².
        {"two-sided butt, N 150", WELD_BUTT, WELD_TWO_SIDED, 150000, 0, 0.12056, 0.15035, 0},
    };
    for (const auto& r : rows) {
        for (int directional : {1, 0}) {
            SCOPED_TRACE(::testing::Message() << r.name << (directional ? ", directional" : ", simplified"));
            const std::string text = One_Sided(r.kind, r.side, r.N, r.M_p, 0, directional);
            const double u = directional ? r.U_directional : r.U_simplified;
            EXPECT_NEAR(joint.U_max, u, 5e-5);
            EXPECT_EQ(text.find(Oli_Verdict_Ok()) != std::string::npos, u <= 1.0) << text;
            EXPECT_EQ(text.find("Zug in der Nahtwurzel: die Nahtfläche") != std::string::npos, r.eccentric == 1)
                << text;
            if (r.side != WELD_TWO_SIDED && r.N < 0.0) {
                EXPECT_NE(text.find("(kein Zug in der Nahtwurzel)"), std::string::npos) << text;
            }
        }
    }
    // The lines of that butt weld say what was computed: the lever arm and
    // the moment about the throat's centroid, σ⊥ from F_N and F_ΔM.
    const std::string text = One_Sided(WELD_BUTT, WELD_LEFT, 150000, 0, 0, 1);
    for (const char* line : {
             "Moment aus Lastexzentrizität úM╬\\p,Ed╬r = N╬\\Ed╬r╬/.╬re - M╬\\p,Ed╬r = 1.65 kNm,  "
             "e = t╬\\2╬r/2 - a╬/.╬rsin(║)/2 = 11.00 mm\n",
             "F╬\\N,Ed╬r = N╬\\Ed╬r / l╬\\eff╬r = 5.00 kN/cm\n",
             // 6·1.65e6/(8·300) = 4125 N/mm.
             "F╬\\úM,Ed╬r = |úM╬\\p,Ed╬r|╬/.╬r6/a / l╬\\eff╬r = 41.25 kN/cm\n",
             "F╬\\Ed╬r(╠╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rsin(║) + F╬\\úM,Ed╬r = 46.25 kN/cm\n",
             "╠╬\\s╬r = F╬\\Ed╬r(╠╬\\s╬r)/a = 578.1",   // 578.125
             "U╬\\w╬r = 2.230",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// A one-sided weld whose loads close the joint: the moment about the
// throat's centroid ΔM = N e ∓ M_p is negative, plate 2's free edge bears on
// plate 1 and the weld is the tie of a couple (statics of the rigid plate;
// EN 1993-1-8 4.12 for the one-sided weld, 4.9 for the elastic weld). x from
// the welded face: N at t_2/2, the weld's tension Z at its centroid
// x_w = t_2/2 - e, the contact C at the far face and below, spread over the
// depth x_c at f_y/γ_M0 = 235 N/mm² (EN 1993-1-1 6.2.4). Z - C = N and
// C (d - x_c/2) = |ΔM|, d = t_2 - x_w the distance from the weld to the far
// face, so that
//   x_c = d - (d² - 2|ΔM|/(f_y l))^½,  C = f_y l x_c,  Z = N + C,
// and σ⊥ = Z sin θ/(a l), τ⊥ = Z cos θ/(a l), the weld carrying at least
// |N| as before. Fillet d = 10 + 5 sin 45°/2 = 11.768 mm, butt d = 30 - 8/2
// = 26 mm. The line contact at the far face would give Z = (N t_2/2 ∓ M_p)/d
// (in brackets below): less by x_c/(2z). The old model dropped M_p and
// carried |N|: U = 0 under M_p alone. Where ΔM > 0 although the moment about
// the welded face, N t_2/2 ∓ M_p, is not, the throat carries ΔM alone (the
// contact would have to pull); where the tie is in tension but smaller than
// a compressive N the weld is checked with |N| in both senses of V_s; where
// the face cannot bear C the throat carries ΔM alone.
// S235: directional U = max((σ⊥² + 3τ⊥²)^½/360, |σ⊥|/259.2), simplified
// U = (σ⊥² + τ⊥² + τ∥²)^½/207.85.
TEST_F(WeldCheck, OneSidedWeldClosingOnItsContactCarriesTheCouple)
{
    struct {
        const char* name;
        int    kind, side;
        double N, M_p, V_s;                  // N, N m, N
        double U_directional, U_simplified;  // hand values above
        const char* model;                   // the line that names the model
    } rows[] = {
        // M_p alone, ΔM = -1 kNm: x_c = 4.462 mm, z = 9.537 mm, Z = C = 104.86 kN
        // (84.98), σ⊥ = τ⊥ = 148.29 N/mm²: 2·148.29/360, √2·148.29/207.85.
        {"fillet left, M_p 1", WELD_FILLET, WELD_LEFT, 0, 1000, 0, 0.82384, 1.00899,
         "Z = N╬\\Ed╬r + C = 104.86 kN"},
        {"fillet right, M_p -1", WELD_FILLET, WELD_RIGHT, 0, -1000, 0, 0.82384, 1.00899,
         "Z = N╬\\Ed╬r + C = 104.86 kN"},
        // ΔM = -15 kNm: x_c = 10.174 mm, z = 20.913 mm, Z = 717.25 kN (576.92, which
        // would pass at 0.9274), σ⊥ = 298.86 N/mm²: /259.2, /207.85.
        {"butt left, M_p 15", WELD_BUTT, WELD_LEFT, 0, 15000, 0, 1.15299, 1.43787,
         "Z = N╬\\Ed╬r + C = 717.25 kN"},
        {"butt right, M_p -15", WELD_BUTT, WELD_RIGHT, 0, -15000, 0, 1.15299, 1.43787,
         "Z = N╬\\Ed╬r + C = 717.25 kN"},
        // N in compression, large closing M_p: ΔM = -1.0677 kNm, x_c = 4.868 mm,
        // C = 114.39 kN, Z = 104.39 kN (80.73), σ⊥ = τ⊥ = 147.62 N/mm².
        {"fillet left, N -10, M_p 1", WELD_FILLET, WELD_LEFT, -10000, 1000, 0, 0.82013, 1.00445,
         "Z = N╬\\Ed╬r + C = 104.39 kN"},
        // ΔM = -11.65 kNm, x_c = 7.412 mm, C = 522.57 kN, Z = 372.57 kN (298.08),
        // σ⊥ = 155.24 N/mm².
        {"butt right, N -150, M_p -10", WELD_BUTT, WELD_RIGHT, -150000, -10000, 0, 0.59890, 0.74688,
         "Z = N╬\\Ed╬r + C = 372.57 kN"},
        // N in tension, small closing M_p: ΔM = 1.65 - 3 kNm, Z = 202.68 kN > N
        // (201.92), σ⊥ = 84.45 N/mm².
        {"butt left, N 150, M_p 3", WELD_BUTT, WELD_LEFT, 150000, 3000, 0, 0.32581, 0.40631,
         "Z = N╬\\Ed╬r + C = 202.68 kN"},
        // ΔM = 135.36 - 300 N m, Z = 34.36 kN (33.99), σ⊥ = τ⊥ = 48.60 N/mm².
        {"fillet right, N 20, M_p -0.3", WELD_FILLET, WELD_RIGHT, 20000, -300, 0, 0.26999, 0.33067,
         "Z = N╬\\Ed╬r + C = 34.36 kN"},
        // N t_2/2 - M_p = +0.25 kNm about the welded face, but ΔM = 1.65 - 2 =
        // -0.35 kNm about the throat's centroid: the plate bears, Z = 163.51 kN,
        // σ⊥ = 68.13 N/mm² (the throat taken to carry 0.35 kNm alone: 171.9).
        {"butt left, N 150, M_p 2", WELD_BUTT, WELD_LEFT, 150000, 2000, 0, 0.26285, 0.32779,
         "Z = N╬\\Ed╬r + C = 163.51 kN"},
        // The reverse: N t_2/2 - M_p = -0.02 kNm, ΔM = 135.36 - 120 = +15.36 N m:
        // the throat carries N and ΔM, σ⊥ = 28.28 + 6·15 360/(25·100) = 65.14,
        // τ⊥ = 28.28 N/mm²: 65.14/259.2 (condition 2), 71.01/207.85.
        {"fillet left, N 20, M_p 0.12", WELD_FILLET, WELD_LEFT, 20000, 120, 0, 0.25130, 0.34166,
         "Zug in der Nahtwurzel: die Nahtfläche"},
        // ΔM = -335.36 N m: Z = 10.14 kN in tension < |N| = 20 kN: |N|, n = 200
        // N/mm, v = 200 N/mm, in the worse sense σ⊥ = 0, τ⊥ = 56.57 N/mm²:
        // √3·56.57/360; simplified (n² + v²)^½/a/207.85.
        {"fillet left, N -20, M_p 0.2, V_s -20", WELD_FILLET, WELD_LEFT, -20000, 200, -20000, 0.27217,
         0.27217, "(Zugkraft der Naht Z = 10.14 kN < |N╬\\Ed╬r|)"},
        // The plate's edge bears at most f_y l t_2 (d - t_2/2) = 235·100·10·6.768
        // N mm = 1.59 kNm about the weld, less than M_p = 2 kNm: the throat
        // carries it alone, σ⊥ = 6·2e6/(25·100) = 4800 N/mm²: /259.2, /207.85.
        {"fillet left, M_p 2", WELD_FILLET, WELD_LEFT, 0, 2000, 0, 18.51852, 23.09401,
         "Kontakt am freien Rand trägt die Druckkraft nicht"},
    };
    for (const auto& r : rows) {
        for (int directional : {1, 0}) {
            SCOPED_TRACE(::testing::Message() << r.name << (directional ? ", directional" : ", simplified"));
            const std::string text = One_Sided(r.kind, r.side, r.N, r.M_p, r.V_s, directional);
            const double u = directional ? r.U_directional : r.U_simplified;
            EXPECT_NEAR(joint.U_max, u, 5e-5);
            EXPECT_EQ(text.find(Oli_Verdict_Ok()) != std::string::npos, u <= 1.0) << text;
            EXPECT_NE(text.find(r.model), std::string::npos) << text;
            EXPECT_EQ(text.find("(kein Zug in der Nahtwurzel)"), std::string::npos) << text;
        }
    }
    // The lines of the butt weld under M_p alone: the model, the moment about
    // the throat's centroid, the compression zone, the lever arm, C and Z.
    const std::string text = One_Sided(WELD_BUTT, WELD_LEFT, 0, 15000, 0, 1);
    for (const char* line : {
             "einseitige Naht, Kontakt am freien Rand: die Naht trägt die Zugkraft Z des Kräftepaares "
             "aus N╬\\Ed╬r und M╬\\p,Ed╬r\n",
             "Moment aus Lastexzentrizität úM╬\\p,Ed╬r = N╬\\Ed╬r╬/.╬re - M╬\\p,Ed╬r = -15.00 kNm,  "
             "e = t╬\\2╬r/2 - a╬/.╬rsin(║)/2 = 11.00 mm\n",
             "Druckzone x╬\\c╬r = C/(f╬\\y╬r/└╬\\M0╬r╬/.╬rl╬\\eff╬r) = 10.17 mm,  "
             "f╬\\y╬r/└╬\\M0╬r = 235.0 N/mm²\n",
             "Hebelarm z = t╬\\2╬r - a╬/.╬rsin(║)/2 - x╬\\c╬r/2 = 20.91 mm,  C = |úM╬\\p,Ed╬r|/z = 717.25 kN,  "
             "Z = N╬\\Ed╬r + C = 717.25 kN\n",
             // 717 254/300 = 2391 N/mm.
             "F╬\\N,Ed╬r = Z / l╬\\eff╬r = 23.91 kN/cm\n",
             "U╬\\w╬r = 1.153",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// Two welds that share M_p,Ed carry it as a couple: each throat takes a
// uniform stress (EN 1993-1-8 4.5.3.2(4)), its force at its centroid, and
// the force of each weld is M_p,Ed/z besides N_Ed/2. Partial-penetration
// butt welds a 8 mm from both faces of a 30 mm plate (designed as deep-
// penetration fillet welds, EN 1993-1-8 4.7.2(1)) have their throats inside
// the plate, z = t_2 - a sin θ: 22 mm at 90°, 30 - 8 sin 60° = 23.07 mm at
// 60° (checked at 60° and 120°); l 300 mm, S235. So
//   n = (|N_Ed|/2 + M_p,Ed/z)/l,  σ⊥ = n sin θ/a,  τ⊥ = n cos θ/a,
// directional U = max((σ⊥² + 3τ⊥²)^½/360, |σ⊥|/259.2) (EN 1993-1-8 (4.1),
// (4.2): f_u/(β_w γ_M2) = 360/(0.8·1.25), 0.9·360/1.25), simplified
// U = n/(a·207.85) (4.5.3.3: f_vw,d = 360/(√3·0.8·1.25)). The lever t_2 that
// was taken before gave the values in brackets. Fillet welds a 5 mm on both
// faces of a 10 mm plate (θ = 45°, l 100 mm) keep z = t_2 (their centroids
// lie t_2 + a sin θ apart, so t_2 is on the safe side): σ⊥ = τ⊥ = n/(a√2).
// A full-penetration butt weld carries M_p,Ed on its whole section at the
// weaker part's f_y/γ_M0 = 235 N/mm² (4.7.1): σ⊥ = 6 M_p,Ed/(t_2² l) +
// N_Ed/(t_2 l) by both methods.
TEST_F(WeldCheck, TwoWeldsCarryThePlateMomentAsACoupleOfTheirThroats)
{
    struct {
        const char* name;
        int    kind, side, full;
        double alpha, N, M_p;                // °, N, N m
        double U_directional, U_simplified;  // hand values above
    } rows[] = {
        // n = 12e6/22/300 = 1818.18 N/mm, σ⊥ = 227.27 N/mm² (166.67: 0.643, 0.802).
        {"two-sided butt, M_p 12", WELD_BUTT, WELD_TWO_SIDED, 0, 90, 0, 12000, 0.87682, 1.09347},
        // n = (75 000 + 10e6/22)/300 = 1765.15 N/mm, σ⊥ = 220.64 (170.14: 0.656, 0.819).
        {"two-sided butt, N 150, M_p 10", WELD_BUTT, WELD_TWO_SIDED, 0, 90, 150000, 10000, 0.85125, 1.06157},
        // n = 10e6/23.072/300 = 1444.77 N/mm, σ⊥ = 156.40, |τ⊥| = 90.30 N/mm²
        // (120.28, 69.44: 0.473, 0.668).
        {"two-sided butt 60°, M_p 10", WELD_BUTT, WELD_TWO_SIDED, 0, 60, 0, 10000, 0.61440, 0.86889},
        // One side of the two: n = |N/2 ± M_p/z|/l, + for side 1, - for side 2;
        // side 2 is in compression, |75 000 - 454 545|/300 = 1265.15 N/mm
        // (170.14 and 107.64: 0.656 and 0.415).
        {"one side of two butt, left", WELD_BUTT, WELD_LEFT, 0, 90, 150000, 10000, 0.85125, 1.06157},
        {"one side of two butt, right", WELD_BUTT, WELD_RIGHT, 0, 90, 150000, 10000, 0.61012, 0.76087},
        // Fillet: n = 1e6/10/100 = 1000 N/mm, σ⊥ = τ⊥ = 141.42: 2·141.42/360, 200/207.85.
        {"two-sided fillet, M_p 1", WELD_FILLET, WELD_TWO_SIDED, 0, 90, 0, 1000, 0.78567, 0.96225},
        // n = (10 000 + 50 000)/100 = 600 N/mm, σ⊥ = τ⊥ = 84.85 N/mm².
        {"two-sided fillet, N 20, M_p 0.5", WELD_FILLET, WELD_TWO_SIDED, 0, 90, 20000, 500, 0.47140, 0.57735},
        // σ⊥ = 6·10e6/(900·300) = 222.22 N/mm²: /235.
        {"full penetration, M_p 10", WELD_BUTT, WELD_TWO_SIDED, 1, 90, 0, 10000, 0.94563, 0.94563},
        // σ⊥ = 177.78 + 150 000/9000 = 194.44 N/mm²: /235.
        {"full penetration, N 150, M_p 8", WELD_BUTT, WELD_TWO_SIDED, 1, 90, 150000, 8000, 0.82742, 0.82742},
    };
    for (const auto& r : rows) {
        for (int directional : {1, 0}) {
            SCOPED_TRACE(::testing::Message() << r.name << (directional ? ", directional" : ", simplified"));
            const int butt = r.kind == WELD_BUTT;
            joint.weld.kind = r.kind;
            joint.weld.full_penetration = r.full;
            joint.weld.opening_angle = r.alpha;
            joint.weld.a = butt ? 8 : 5;
            joint.plate1.t = joint.plate2.t = butt ? 30 : 10;
            joint.l_eff = joint.weld.l_w = butt ? 300 : 100;
            joint.side = r.side;
            joint.options = directional ? WELD_OPT_DIRECTIONAL : 0;
            joint.N_Ed = r.N;
            joint.M_p_Ed = r.M_p;
            Fresh();
            Print_Weld_Joint_Verification(&joint, out, 2, 0, "w");
            const std::string text = Text();
            const double u = directional ? r.U_directional : r.U_simplified;
            EXPECT_NEAR(joint.U_max, u, 5e-5);
            EXPECT_EQ(text.find(Oli_Verdict_Ok()) != std::string::npos, u <= 1.0) << text;
            // The formula names the lever arm it took.
            const bool inside = butt && !r.full;
            EXPECT_EQ(text.find("M╬\\p,Ed╬r/(t╬\\2╬r - a╬/.╬rsin(║))") != std::string::npos, inside) << text;
            EXPECT_EQ(text.find("M╬\\p,Ed╬r/t╬\\2╬r") != std::string::npos, !butt) << text;
        }
    }
    // Throats that would meet (a sin θ = t_2, the input check skipped): no
    // lever arm, the joint is refused by both methods, never "ok".
    for (int directional : {1, 0}) {
        SCOPED_TRACE(directional ? "no lever, directional" : "no lever, simplified");
        joint.weld.kind = WELD_BUTT;
        joint.weld.full_penetration = 0;
        joint.weld.opening_angle = 90;
        joint.weld.a = 30;
        joint.side = WELD_TWO_SIDED;
        joint.options = directional ? WELD_OPT_DIRECTIONAL : 0;
        joint.M_p_Ed = 10000;
        Fresh();
        EXPECT_EQ(Print_Weld_Joint_Verification(&joint, out, 2, 0, "w"), 1);
        const std::string text = Text();
        EXPECT_NE(text.find("t╬\\2╬r - a╬/.╬rsin(║) = 0.00 mm  ê  Kräfte nicht ermittelbar"), std::string::npos)
            << text;
        EXPECT_EQ(text.find(Oli_Verdict_Ok()), std::string::npos) << text;
        EXPECT_NE(text.find(Oli_Verdict_Failed()), std::string::npos) << text;
    }
}

// A fillet weld shorter than 30 mm or 6 a carries no load (EN 1993-1-8
// 4.5.1(2)): the joint is refused, never "ok", whatever its forces. The
// effective length is l_w - 2a (end craters); a = 5 mm, so 6 a = 30 mm.
TEST_F(WeldCheck, WeldThatCarriesNoLoadIsNotVerified)
{
    struct {
        double l_w, a;   // mm
        int    refused;
    } rows[] = {
        {39, 5, 1},   // l_eff 29 mm < 30 mm
        {40, 5, 0},   // l_eff 30 mm = 30 mm = 6 a
        {44, 6, 1},   // l_eff 32 mm < 6 a = 36 mm
        {48, 6, 0},   // l_eff 36 mm = 6 a
    };
    joint.skip_input_check = 0;
    joint.N_Ed = 1000;   // far below any resistance
    for (int options : {0, (int)WELD_OPT_DIRECTIONAL}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(::testing::Message() << "l_w " << r.l_w << ", a " << r.a << ", options " << options);
            joint.options = options;
            joint.weld.l_w = r.l_w;
            joint.weld.a = r.a;
            Fresh();
            EXPECT_EQ(Print_Weld_Joint_Verification(&joint, out, 2, 0, "w"), r.refused);
            const std::string text = Text();
            EXPECT_EQ(text.find(Oli_Verdict_Ok()) == std::string::npos, r.refused == 1) << text;
            EXPECT_EQ(text.find("Kehlnaht statisch nicht wirksam") != std::string::npos, r.refused == 1) << text;
        }
    }
}

// A weld whose design resistance vanishes under a huge partial factor cannot be
// checked: the joint is "nicht geführt", never "Nachweis erbracht". Two-sided
// fillet weld a = 5 mm, l = 100 mm at 90° (θ = 45°), N_Ed = 100 kN, S235
// (f_u = 360 N/mm², β_w = 0.8): each weld n = 50 kN/100 mm = 500 N/mm,
// σ⊥ = τ⊥ = n/(√2 a) = 70.711 N/mm².
//  - directional (EN 1993-1-8 4.5.3.2 (4.1)): (σ⊥² + 3τ⊥²)^½ = 141.421 N/mm²
//    against f_u/(β_w γ_M2) = 360 (γ_M2 1.25): U = 0.39284; γ_M2 1e3:
//    0.36 N/mm², U = 392.84 (a check made, failed); γ_M2 1e10: 3.6e-8 N/mm²,
//    no check.
//  - simplified (4.5.3.3): F_w,Ed = 500 N/mm against f_u/(√3 β_w γ_M2)·a =
//    1039.23 N/mm (γ_M2 1.25): U = 0.48113; 1.039 N/mm at 1e3 (U = 481.13);
//    1.04e-7 N/mm at 1e10, no check.
//  - a plug weld d = l = 20 mm under F_w,Ed = 500 N/mm given (force input 1):
//    F_w,Rd = f_vw,d·A_w/(π d) = f_vw,d·d/4 = 1039.23 N/mm (4.3.5, 4.5.3.3),
//    U = 0.48113 (the weld was not checked at all before, "Nachweis
//    erbracht" under any force); no check at 1e10.
//  - a slot weld as the fillet weld by the directional method: no check at
//    1e10.
TEST_F(WeldCheck, WeldWhoseStrengthVanishesIsNotVerified)
{
    const double root2 = std::sqrt(2.0);
    const double sigma_1 = std::sqrt(4.0) * 500 / (root2 * 5);   // (σ⊥² + 3τ⊥²)^½ with σ⊥ = τ⊥
    struct {
        const char* name;
        int         kind, options;
        double      gamma_M2;
        int         verified;   // 1 checked and ok, 0 checked and failed, -1 not checked
        double      U;
    } rows[] = {
        {"fillet, directional, 1.25", WELD_FILLET, WELD_OPT_DIRECTIONAL, 1.25, 1, sigma_1 / (360 / (0.8 * 1.25))},
        {"fillet, directional, 1e3", WELD_FILLET, WELD_OPT_DIRECTIONAL, 1e3, 0, sigma_1 / (360 / (0.8 * 1e3))},
        {"fillet, directional, 1e10", WELD_FILLET, WELD_OPT_DIRECTIONAL, 1e10, -1, 0},
        {"fillet, simplified, 1.25", WELD_FILLET, 0, 1.25, 1, 500 / (360 / (std::sqrt(3.0) * 0.8 * 1.25) * 5)},
        {"fillet, simplified, 1e3", WELD_FILLET, 0, 1e3, 0, 500 / (360 / (std::sqrt(3.0) * 0.8 * 1e3) * 5)},
        {"fillet, simplified, 1e10", WELD_FILLET, 0, 1e10, -1, 0},
        {"slot, directional, 1e10", WELD_SLOT, WELD_OPT_DIRECTIONAL, 1e10, -1, 0},
        {"plug, 1.25", WELD_PLUG, 0, 1.25, 1, 500 / (360 / (std::sqrt(3.0) * 0.8 * 1.25) * 20 / 4)},
        {"plug, 2.5e3", WELD_PLUG, 0, 2.5e3, 0, 500 / (360 / (std::sqrt(3.0) * 0.8 * 2.5e3) * 20 / 4)},
        {"plug, 1e10", WELD_PLUG, 0, 1e10, -1, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        gamma.gamma_M2 = r.gamma_M2;
        joint.weld.kind = r.kind;
        joint.options = r.options;
        joint.side = r.kind == WELD_FILLET ? WELD_TWO_SIDED : WELD_LEFT;
        joint.weld.a = 5;
        joint.weld.d = joint.weld.l = 20;
        joint.weld.l_w = joint.l_eff = 100;
        joint.weld.full_length = 1;
        joint.force_input = r.kind == WELD_PLUG ? WELD_INPUT_FORCES : WELD_INPUT_PLATE;
        // The throat forces a row before formed are no components given to
        // the plug (given, they would have to be F_w,Ed's).
        if (r.kind == WELD_PLUG) joint.F_Ed_sigma_perp = joint.F_Ed_tau_perp = joint.F_Ed_tau_par = 0;
        joint.F_w_Ed = 5e5;   // N/m
        // The plug weld takes the force per length given (input 1): an N_Ed
        // beside it would be a force its check does not read, and the weld
        // not verified (EveryGivenForceIsReadOrTheWeldIsNotVerified).
        joint.N_Ed = r.kind == WELD_FILLET ? 100000 : 0;
        // A slot weld carries shear only (N_Ed on it is not verified): its
        // strength is checked under V_p,Ed.
        joint.V_p_Ed = r.kind == WELD_SLOT ? 100000 : 0;
        Fresh();
        const int result = Print_Weld_Joint_Verification(&joint, out, 2, 0, "w");
        const std::string text = Text();
        EXPECT_EQ(text.find(Oli_Verdict_Ok()) != std::string::npos, r.verified == 1) << text;
        EXPECT_EQ(result, r.verified == 1 ? 0 : r.verified == 0 ? 0 : 1);
        EXPECT_EQ((joint.status & WELD_STATUS_UNCHECKED) != 0, r.verified < 0);
        if (r.verified < 0) {
            EXPECT_EQ(joint.U_max, -1.0);
            EXPECT_NE(text.find("= 0  ê  Nachweis wird nicht geführt"), std::string::npos) << text;
            EXPECT_NE(text.find(Oli_Verdict_Not_Checked()), std::string::npos) << text;
        } else {
            EXPECT_NEAR(joint.U_max, r.U, 1e-4 * r.U);
            EXPECT_EQ(text.find("nicht geführt"), std::string::npos) << text;
        }
    }
}

// A check fills its record without a print list, and the printer writes the
// list from the record alone: the same bytes as the verification that prints
// as it goes, at every level, for each kind and method.
TEST_F(WeldCheck, PrinterWritesTheListFromTheRecordAlone)
{
    struct {
        const char* name;
        int    kind, side, options, full_penetration;
        double opening_angle;
    } rows[] = {
        {"fillet at 60°, both angles", WELD_FILLET, WELD_TWO_SIDED, 0, 0, 60},
        {"fillet, directional", WELD_FILLET, WELD_TWO_SIDED, WELD_OPT_DIRECTIONAL, 0, 90},
        {"butt welded through, directional", WELD_BUTT, WELD_TWO_SIDED, WELD_OPT_DIRECTIONAL, 1, 90},
        {"butt welded through, simplified", WELD_BUTT, WELD_LEFT, 0, 1, 90},
        {"butt not welded through at 60°", WELD_BUTT, WELD_TWO_SIDED, WELD_OPT_DIRECTIONAL, 0, 60},
        {"plug", WELD_PLUG, WELD_LEFT, 0, 0, 90},
    };
    for (const auto& r : rows) {
        for (int level = 0; level <= 2; ++level) {
            joint.weld.kind = r.kind;
            joint.side = r.side;
            joint.options = r.options;
            joint.weld.full_penetration = r.full_penetration;
            joint.weld.opening_angle = r.opening_angle;
            joint.weld.a = 4;
            joint.weld.d = 20;
            joint.weld.l = 40;
            joint.N_Ed = 60000;
            joint.V_p_Ed = 30000;
            Weld_Joint alone = joint;
            Fresh();
            const int printed = Print_Weld_Joint_Verification(&joint, out, level, 0, "w");
            const std::string expected = Text();
            Weld_Joint_Result result;
            Weld_Joint_Clear_Results(&alone);
            const int checked = Weld_Check_Joint(&alone, 0, &result);
            Fresh();
            Print_Weld_Joint_Result(out, level, "w", &result);
            EXPECT_EQ(Text(), expected) << r.name << " level " << level;
            EXPECT_EQ(checked, printed) << r.name;
            EXPECT_EQ(alone.U_max, joint.U_max) << r.name;
            EXPECT_EQ(result.U_max, joint.U_max) << r.name;
            EXPECT_FALSE(expected.empty()) << r.name;
        }
    }
}

// A weld welded through (a two-sided butt weld whose throats are each half
// the plate) is rated at the weaker part joined by a limit handed to the
// check, over the whole section as one weld; the joint's own weld stays as
// given, and the next check of a fillet weld knows nothing of that limit.
TEST_F(WeldCheck, WeldedThroughButtWeldTakesTheLimitAsAParameter)
{
    joint.options = WELD_OPT_DIRECTIONAL;
    joint.weld.kind = WELD_BUTT;
    joint.weld.full_penetration = 0;
    joint.weld.a = 5;   // t/2 of the 10 mm plate from each side: welded through
    joint.N_Ed = 100000;
    Weld_Butt_Result butt;
    ASSERT_EQ(Weld_Check_Butt(&joint, &butt), 0);
    EXPECT_EQ(butt.through, 1);
    EXPECT_EQ(butt.found_through, 1);
    // EN 1993-1-8 4.7.1: f_y/γ_M0 = 235/1.0 N/mm² of S235 in both conditions.
    EXPECT_DOUBLE_EQ(butt.fillet.parent_limit, 235.0);
    EXPECT_DOUBLE_EQ(butt.fillet.f_1w_d, 235.0);
    EXPECT_DOUBLE_EQ(butt.fillet.f_2w_d, 235.0);
    // The whole section carries N: σ⊥ = N/(l_eff t) = 100 000/(100·10) = 100 N/mm².
    EXPECT_NEAR(butt.fillet.sigma_perp, 100.0, 1e-9);
    EXPECT_NEAR(joint.U_max, 100.0 / 235.0, 1e-12);
    EXPECT_EQ(joint.weld.a, 5.0);
    EXPECT_EQ(joint.weld.full_penetration, 0);
    EXPECT_EQ(joint.side, WELD_TWO_SIDED);

    // Without a limit the weld metal governs: f_1w,d = f_u/(β_w γ_M2) =
    // 360/(0.8·1.25) = 360 N/mm², f_2w,d = 0.9·360/1.25 = 259.2 N/mm².
    joint.weld.kind = WELD_FILLET;
    Weld_Fillet_Result fillet;
    ASSERT_EQ(Weld_Check_Fillet(&joint, 0.0, &fillet), 0);
    EXPECT_DOUBLE_EQ(fillet.parent_limit, 0.0);
    EXPECT_NEAR(fillet.f_1w_d, 360.0, 1e-9);
    EXPECT_NEAR(fillet.f_2w_d, 259.2, 1e-9);
}

}  // namespace

namespace {

// S235, γ_M2 1.25: f_vw,d = 360/(√3·0.8·1.25) = 207.846 N/mm² (EN 1993-1-8
// 4.5.3.3 (4.4)), f_1w,d = 360 N/mm² (4.5.3.2 (4.1)).
const double F_VW_D = 360 / (std::sqrt(3.0) * 0.8 * 1.25);

}  // namespace

// A slot weld (and a plug weld) carries a transverse shear V_s,Ed whole: its
// resultant per length is V_s,Ed/l_eff (EN 1993-1-8 4.5.3.3(2), F_w,Ed the
// resultant of all forces per length). Resolved at θ = 45° onto F(σ⊥) and
// F(τ⊥), F(σ⊥) was dropped and the weld kept 0.707 of V_s,Ed. Slot weld a 5,
// d 40, l 200: l_eff = 2(l - d) = 320 mm; plug weld d = l = 20 mm: F_w,Rd =
// f_vw,d·d/4 per length of its perimeter.
TEST_F(WeldCheck, SlotAndPlugWeldsCarryTheResultantOfTheirShear)
{
    const struct {
        const char* name;
        int         kind, directional;
        double      V_s, V_p;   // N
        double      U;
    } rows[] = {
        // 450e3/320 = 1406.25 N/mm against 5·207.846 = 1039.23 N/mm (was 0.957).
        {"slot, V_s 450 kN", WELD_SLOT, 0, 450e3, 0, 1406.25 / (5 * F_VW_D)},
        // (937.5² + 625²)^½ = 1126.7 N/mm (was 0.877).
        {"slot, V_s 300 + V_p 200 kN", WELD_SLOT, 0, 300e3, 200e3, std::hypot(937.5, 625.0) / (5 * F_VW_D)},
        // Directional: σ⊥ = τ⊥ = 1406.25/(√2·5) = 198.87 N/mm²,
        // (σ⊥² + 3τ⊥²)^½ = 2·198.87 = 397.75 against 360 (σ⊥ was dropped: 0.957).
        {"slot, V_s 450 kN, directional", WELD_SLOT, 1, 450e3, 0, 2 * 1406.25 / (std::sqrt(2.0) * 5) / 360},
        // 10e3/20 = 500 N/mm against 207.846·20/4 = 1039.23 N/mm (was 0.340).
        {"plug, V_s 10 kN", WELD_PLUG, 0, 10e3, 0, 500 / (F_VW_D * 20 / 4)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        joint.weld.kind = r.kind;
        joint.side = WELD_LEFT;
        joint.weld.a = 5;
        joint.weld.d = r.kind == WELD_SLOT ? 40 : 20;
        joint.weld.l = r.kind == WELD_SLOT ? 200 : 20;
        joint.l_eff = r.kind == WELD_SLOT ? 320 : 20;
        joint.options = r.directional ? WELD_OPT_DIRECTIONAL : 0;
        joint.V_s_Ed = r.V_s;
        joint.V_p_Ed = r.V_p;
        Fresh();
        const int printed = Print_Weld_Joint_Verification(&joint, out, 2, 0, "w");
        const std::string text = Text();   // the list ended, as every print of it is
        ASSERT_EQ(printed, 0) << text;
        EXPECT_NEAR(joint.U_max, r.U, 1e-9);
    }
}

// A verdict rests on every force given. The simplified method read F_w,Ed or
// σ_w,Ed alone, the directional method the components alone, and a force
// in the other fields was ignored ("ok" at U = 0). Now the simplified method
// takes the resultant of the components given (EN 1993-1-8 4.5.3.3(2)), and a
// resultant beside them that is not theirs, one without components for the
// directional method, and internal forces beside forces per length or
// stresses leave the weld not verified. Fillet weld a 4: F_w,Rd = 4·207.846
// = 831.38 N/mm; plug weld d = l = 20, a 10: F_w,Rd = 1039.23 N/mm.
TEST_F(WeldCheck, EveryGivenForceIsReadOrTheWeldIsNotVerified)
{
    const struct {
        const char* name;
        int         kind, directional, input;
        double      F[3], F_w;      // N/mm (input 1)
        double      s[3], s_w;      // N/mm² (input 2)
        double      N;              // N
        double      U;              // -1: not verified
    } rows[] = {
        // (500² + 500² + 200²)^½ = 734.85 N/mm, U = 734.85/831.38 = 0.884 (was U = 0,
        // "ok"); the file holds them in N/m: 500000/500000/200000.
        {"components", WELD_FILLET, 0, WELD_INPUT_FORCES, {500, 500, 200}, 0, {}, 0, 0,
         std::sqrt(540000.0) / (4 * F_VW_D)},
        {"components and their resultant", WELD_FILLET, 0, WELD_INPUT_FORCES, {500, 500, 200}, std::sqrt(540000.0),
         {}, 0, 0, std::sqrt(540000.0) / (4 * F_VW_D)},
        // F_w,Ed 100 beside them (was 0.120).
        {"components and another F_w,Ed", WELD_FILLET, 0, WELD_INPUT_FORCES, {500, 500, 200}, 100, {}, 0, 0, -1},
        {"F_w,Ed alone, directional", WELD_FILLET, 1, WELD_INPUT_FORCES, {}, 500, {}, 0, 0, -1},
        {"N_Ed beside F_w,Ed", WELD_FILLET, 0, WELD_INPUT_FORCES, {}, 500, {}, 0, 10e3, -1},
        // (200² + 100² + 50²)^½ = 229.13 N/mm² against 207.846 (was 0).
        {"stresses, simplified", WELD_FILLET, 0, WELD_INPUT_STRESSES, {}, 0, {200, 100, 50}, 0, 0,
         std::sqrt(52500.0) / F_VW_D},
        // σ_w,Ed 300 without its direction (was 0).
        {"sigma_w,Ed alone, directional", WELD_FILLET, 1, WELD_INPUT_STRESSES, {}, 0, {}, 300, 0, -1},
        // The directional method on the stresses: (200² + 3(100² + 50²))^½ = 278.39.
        {"stresses, directional", WELD_FILLET, 1, WELD_INPUT_STRESSES, {}, 0, {200, 100, 50}, 0, 0,
         std::sqrt(77500.0) / 360},
        // F(τ∥) 2000 N/mm alone: 2000/1039.23 = 1.925; F_w,Ed 100 beside it (was 0.096).
        {"plug, F(tau_par)", WELD_PLUG, 0, WELD_INPUT_FORCES, {0, 0, 2000}, 0, {}, 0, 0, 2000 / (F_VW_D * 20 / 4)},
        {"plug, F(tau_par) and another F_w,Ed", WELD_PLUG, 0, WELD_INPUT_FORCES, {0, 0, 2000}, 100, {}, 0, 0, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        joint.weld.kind = r.kind;
        joint.weld.a = r.kind == WELD_PLUG ? 10 : 4;
        joint.weld.d = joint.weld.l = 20;
        joint.l_eff = r.kind == WELD_PLUG ? 20 : 200;
        joint.side = r.kind == WELD_PLUG ? WELD_LEFT : WELD_TWO_SIDED;
        joint.options = r.directional ? WELD_OPT_DIRECTIONAL : 0;
        joint.force_input = r.input;
        joint.F_Ed_sigma_perp = r.F[0] * 1000, joint.F_Ed_tau_perp = r.F[1] * 1000, joint.F_Ed_tau_par = r.F[2] * 1000;
        joint.F_w_Ed = r.F_w * 1000;
        joint.sigma_perp = r.s[0], joint.tau_perp = r.s[1], joint.tau_par = r.s[2];
        joint.sigma_w_Ed = r.s_w;
        joint.N_Ed = r.N;
        Fresh();
        const int result = Print_Weld_Joint_Verification(&joint, out, 2, 0, "w");
        const std::string text = Text();
        if (r.U < 0) {
            EXPECT_EQ(result, 1);
            EXPECT_NE(joint.status & WELD_STATUS_UNCHECKED, 0);
            EXPECT_NE(text.find("Nachweis wird nicht geführt"), std::string::npos) << text;
            EXPECT_NE(text.find(Oli_Verdict_Not_Checked()), std::string::npos) << text;
            // The force is named as the file holds it, N/m (it was N/mm: a value
            // 1000 times too small did not show as such).
            if (r.input == WELD_INPUT_FORCES && r.F_w > 0 && r.N == 0) {
                const std::string given = "F_w,Ed = " + std::to_string((int)(r.F_w * 1000)) + " N/m";
                EXPECT_NE(text.find(given), std::string::npos) << given << "\n" << text;
            }
        } else {
            EXPECT_EQ(result, 0) << text;
            EXPECT_NEAR(joint.U_max, r.U, 1e-6 * r.U);
        }
    }
}

// Each field of the joint's line is read by one force input (internal forces
// 0, forces per length and F_w,Ed 1, stresses and σ_w,Ed 2); a stored block
// holds the last check's results in the others. A value there beside a force
// read leaves the check on the force read; alone it gave U = 0, "ok" (σ⊥ =
// 300 N/mm² under input 0, which by input 2 is 300/259.2 = 1.157 by EN 1993-1-8
// 4.5.3.2(6) and 300/207.85 = 1.443 by 4.5.3.3): not verified, the field and
// its value named as the file holds them. Fillet weld a 5, two-sided, l_eff
// 100 mm, S 235: f_vw,d = 207.85 N/mm², F_w,Rd = 1039.2 N/mm; plug d = l = 20,
// a 10 (F_w,Rd = 1039.2 N/mm of the perimeter).
TEST_F(WeldCheck, ForceOnlyInAFieldItsInputDoesNotReadIsNotVerified)
{
    const struct {
        const char* name;
        int         kind, directional, input;
        double Weld_Joint::*unread;   // the field given that the input does not read
        double      value;             // as the file holds it
        const char* named;             // how the reason names it
        double Weld_Joint::*read;     // a field the input reads, or null
        double      read_value;
        double      U;                 // -1: not verified
    } rows[] = {
        {"sigma_perp under input 0", WELD_FILLET, 0, WELD_INPUT_PLATE, &Weld_Joint::sigma_perp, 300,
         "sigma_perp = 300 N/mm²", nullptr, 0, -1},
        {"sigma_perp under input 0, directional", WELD_FILLET, 1, WELD_INPUT_PLATE, &Weld_Joint::sigma_perp, 300,
         "sigma_perp = 300 N/mm²", nullptr, 0, -1},
        {"F_Ed(sigma_perp) under input 0", WELD_FILLET, 0, WELD_INPUT_PLATE, &Weld_Joint::F_Ed_sigma_perp, 500000,
         "F_Ed(sigma_perp) = 500000 N/m", nullptr, 0, -1},
        {"F_w,Ed under input 0", WELD_FILLET, 0, WELD_INPUT_PLATE, &Weld_Joint::F_w_Ed, 100000,
         "F_w,Ed = 100000 N/m", nullptr, 0, -1},
        {"sigma_w,Ed under input 0, plug", WELD_PLUG, 0, WELD_INPUT_PLATE, &Weld_Joint::sigma_w_Ed, 300,
         "sigma_w,Ed = 300 N/mm²", nullptr, 0, -1},
        {"tau_par under input 1", WELD_FILLET, 0, WELD_INPUT_FORCES, &Weld_Joint::tau_par, 50,
         "tau_par = 50 N/mm²", nullptr, 0, -1},
        {"sigma_w,Ed under input 1, directional", WELD_FILLET, 1, WELD_INPUT_FORCES, &Weld_Joint::sigma_w_Ed, 300,
         "sigma_w,Ed = 300 N/mm²", nullptr, 0, -1},
        {"F_Ed(tau_par) under input 2", WELD_FILLET, 0, WELD_INPUT_STRESSES, &Weld_Joint::F_Ed_tau_par, 200000,
         "F_Ed(tau_par) = 200000 N/m", nullptr, 0, -1},
        {"F_w,Ed under input 2, plug", WELD_PLUG, 0, WELD_INPUT_STRESSES, &Weld_Joint::F_w_Ed, 100000,
         "F_w,Ed = 100000 N/m", nullptr, 0, -1},
        // Beside a force read: the check takes that force alone.
        // σ⊥ 300 N/mm² read: 300/207.85 = 1.443 (EN 1993-1-8 4.5.3.3).
        {"F_Ed(sigma_perp) beside sigma_perp", WELD_FILLET, 0, WELD_INPUT_STRESSES, &Weld_Joint::F_Ed_sigma_perp,
         500000, nullptr, &Weld_Joint::sigma_perp, 300, 300 / F_VW_D},
        // 4.5.3.2(6): σ⊥ ≤ 0.9 f_u/γ_M2 = 259.2 governs over (σ⊥²)^½ ≤ 360: 1.157.
        {"F_Ed(sigma_perp) beside sigma_perp, directional", WELD_FILLET, 1, WELD_INPUT_STRESSES,
         &Weld_Joint::F_Ed_sigma_perp, 500000, nullptr, &Weld_Joint::sigma_perp, 300, 300 / 259.2},
        // F_Ed(τ∥) 200 N/mm read: 200/(5·207.85) = 0.192.
        {"sigma_w,Ed beside F_Ed(tau_par)", WELD_FILLET, 0, WELD_INPUT_FORCES, &Weld_Joint::sigma_w_Ed, 300, nullptr,
         &Weld_Joint::F_Ed_tau_par, 200000, 200 / (5 * F_VW_D)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const int plug = r.kind == WELD_PLUG;
        joint.weld.kind = r.kind;
        joint.weld.a = plug ? 10 : 5;
        joint.weld.d = joint.weld.l = 20;
        joint.l_eff = plug ? 20 : 100;
        joint.side = plug ? WELD_LEFT : WELD_TWO_SIDED;
        joint.options = r.directional ? WELD_OPT_DIRECTIONAL : 0;
        joint.force_input = r.input;
        joint.N_Ed = joint.V_p_Ed = joint.M_s_Ed = joint.V_s_Ed = joint.M_p_Ed = 0;
        joint.F_Ed_sigma_perp = joint.F_Ed_tau_perp = joint.F_Ed_tau_par = joint.F_w_Ed = 0;
        joint.sigma_perp = joint.tau_perp = joint.tau_par = joint.sigma_w_Ed = 0;
        joint.*r.unread = r.value;
        if (r.read) joint.*r.read = r.read_value;
        Weld_Force_Field fields[WELD_FORCE_FIELDS];
        ASSERT_EQ(Weld_Unread_Fields(&joint, fields), 1);
        EXPECT_EQ(fields[0].value, r.value);
        Fresh();
        Weld_Joint_Verification v;
        const int result = Weld_Verify_Joint_of(&joint, &v);
        Print_Weld_Joint_Verification_Result(out, 2, "w", &v);
        const std::string text = Text();
        char why[WELD_REASON_SIZE];
        const int unverified = Weld_Joint_Verification_Reason(&v, &joint, why, sizeof why);
        if (r.U < 0) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(unverified, 1);
            EXPECT_NE(joint.status & WELD_STATUS_UNCHECKED, 0);
            EXPECT_EQ(joint.U_max, -1.0);
            EXPECT_NE(std::string(why).find(r.named), std::string::npos) << why;
            EXPECT_NE(text.find(std::string(r.named) + " ist gegeben"), std::string::npos) << text;
            EXPECT_NE(text.find("Nachweis wird nicht geführt"), std::string::npos) << text;
            EXPECT_NE(text.find(Oli_Verdict_Not_Checked()), std::string::npos) << text;
        } else {
            EXPECT_EQ(result, 0) << text;
            EXPECT_EQ(unverified, 0) << why;
            EXPECT_NEAR(joint.U_max, r.U, 1e-6 * r.U);
        }
    }
}

// Slot and plug welds carry shear only: under N_Ed or a moment the joint is
// not verified ("N_Ed und M_Ed werden ignoriert" before: N 60 kN alone gave
// no check and exit 0, N 60 + V_p 10 kN U = 0.481 from V_p alone). With the
// input check (plug d 20 in a 10 mm plate: d >= t + 8, a = t; slot d 40 >= 4 t,
// l 200) and without it. A plug under V_p 10 kN alone: 500/1039.23 = 0.481.
TEST_F(WeldCheck, SlotAndPlugWeldsUnderNOrMAreNotVerified)
{
    const struct {
        const char* name;
        int         kind;
        double      N, M_s, V_p;
        double      U;   // -1: not verified
    } rows[] = {
        {"plug, N 60 kN", WELD_PLUG, 60e3, 0, 0, -1},
        {"plug, N 60 + V_p 10 kN", WELD_PLUG, 60e3, 0, 10e3, -1},
        {"plug, M_s 1 kNm + V_p 10 kN", WELD_PLUG, 0, 1000, 10e3, -1},
        {"plug, V_p 10 kN", WELD_PLUG, 0, 0, 10e3, 500 / (F_VW_D * 20 / 4)},
        {"slot, N 60 kN", WELD_SLOT, 60e3, 0, 0, -1},
    };
    for (int input_check : {1, 0}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(::testing::Message() << r.name << (input_check ? ", input check" : ""));
            joint.skip_input_check = !input_check;
            joint.weld.kind = r.kind;
            joint.weld.a = r.kind == WELD_PLUG ? 10 : 5;
            joint.weld.d = r.kind == WELD_PLUG ? 20 : 40;
            joint.weld.l = r.kind == WELD_PLUG ? 20 : 200;
            joint.l_eff = r.kind == WELD_PLUG ? 20 : 320;
            joint.side = WELD_LEFT;
            joint.options = 0;
            joint.N_Ed = r.N;
            joint.M_s_Ed = r.M_s;
            joint.V_p_Ed = r.V_p;
            Fresh();
            const int result = Print_Weld_Joint_Verification(&joint, out, 2, 0, "w");
            const std::string text = Text();
            if (r.U < 0) {
                EXPECT_EQ(result, 1);
                EXPECT_NE(joint.status & WELD_STATUS_UNCHECKED, 0);
                EXPECT_NE(text.find(Oli_Verdict_Not_Checked()), std::string::npos) << text;
            } else {
                EXPECT_EQ(result, 0) << text;
                EXPECT_NEAR(joint.U_max, r.U, 1e-9);
            }
        }
    }
}

// A weld without throat or length, or between parts outside the scope of
// EN 1993-1-8 4.1(1) (t >= 4 mm), is not verified: throat 0 and length 0
// under given stresses passed at U = 0.556 by the directional method, plates
// of 2.5 mm and less were never checked, and 3 mm was "nicht erbracht".
TEST_F(WeldCheck, WeldWithoutGeometryOrOutsideTheScopeIsNotVerified)
{
    const struct {
        const char* name;
        double      a, l_w, t_1;
        const char* line;   // "" verified
    } rows[] = {
        {"no throat, no length", 0, 0, 10, "Nahtdicke a = 0: keine Naht"},
        {"no length", 5, 0, 10, "wirksame Nahtlänge l╬\\eff╬r = 0: keine Naht"},
        {"plate 1 of 2 mm", 3, 100, 2, "Blechdicke t╬\\1╬r = 2.0 mm < 4 mm: außerhalb"},
        {"plate 1 of 0.5 mm", 3, 100, 0.5, "Blechdicke t╬\\1╬r = 0.5 mm < 4 mm: außerhalb"},
        {"plate 1 of 3.9 mm", 3, 100, 3.9, "Blechdicke t╬\\1╬r = 3.9 mm < 4 mm: außerhalb"},
        {"plate 1 of 4 mm", 3, 100, 4, ""},
    };
    joint.skip_input_check = 0;
    joint.force_input = WELD_INPUT_STRESSES;
    joint.options = WELD_OPT_DIRECTIONAL;
    joint.weld.full_length = 1;
    joint.sigma_perp = 100, joint.tau_perp = 100;   // U = 200/360 = 0.556 (EN 1993-1-8 (4.1))
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        joint.weld.a = r.a;
        joint.weld.l_w = r.l_w;
        joint.plate1.t = r.t_1;
        Fresh();
        const int result = Print_Weld_Joint_Verification(&joint, out, 2, 0, "w");
        const std::string text = Text();
        if (r.line[0]) {
            EXPECT_EQ(result, 1);
            EXPECT_NE(joint.status & WELD_STATUS_UNCHECKED, 0);
            EXPECT_NE(text.find(r.line), std::string::npos) << text;
            EXPECT_NE(text.find("Nachweis wird nicht geführt"), std::string::npos) << text;
        } else {
            EXPECT_EQ(result, 0) << text;
            EXPECT_NEAR(joint.U_max, 200.0 / 360, 1e-9);
        }
    }
}

// Long welds (EN 1993-1-8 4.11): a lap joint longer than 150 a takes
// β_Lw,1 = 1.2 - 0.2 L_j/(150 a) <= 1.0; the joint cannot tell a lap joint
// from a weld whose stress follows the parts' (4.11(4)), so β_Lw is not
// applied and the list says so. Two-sided fillet weld a 4 under V_p 1500 kN:
// l_w 1000 mm > 600 mm, U = 750/831.38 = 0.902 (with β_Lw,1 = 0.867 a lap
// joint would give 1.041); l_w = 600 mm = 150 a takes no note.
TEST_F(WeldCheck, LongWeldSaysThatBetaLwIsNotApplied)
{
    const struct {
        double      l_w;
        const char* note;   // or null
    } rows[] = {
        {1000, "lange Naht: l╬\\w╬r = 1000.0 mm > 150╬/.╬ra = 600.0 mm: ╗╬\\Lw╬r nach EN 1993-1-8 4.11 ist nicht "
               "angesetzt (bei einer Überlappungsverbindung ╗╬\\Lw,1╬r = 0.867)"},
        {600, nullptr},
        // 1.2 - 0.2 l_w/(150 a) reaches 0 at l_w = 900 a = 3600 mm: a lap joint
        // that long carries nothing by 4.11; 4000 mm was noted with
        // β_Lw,1 = -0.133. U = 750/(4000/1000)/831.38 (β_Lw not applied).
        {3600, "a = 3600.0 mm: ╗╬\\Lw╬r nach EN 1993-1-8 4.11 ist nicht angesetzt; eine Überlappungsverbindung "
               "dieser Länge trägt nach 4.11 nichts (╗╬\\Lw,1╬r = 1.2 - 0.2╬/.╬rl╬\\w╬r/(150╬/.╬ra) = 0.000 ¾ 0)"},
        {4000, "trägt nach 4.11 nichts (╗╬\\Lw,1╬r = 1.2 - 0.2╬/.╬rl╬\\w╬r/(150╬/.╬ra) = -0.133 ¾ 0)"},
        // Just below 900 a the factor is small and positive, and said as such.
        {3500, "(bei einer Überlappungsverbindung ╗╬\\Lw,1╬r = 0.033)"},
    };
    joint.weld.a = 4;
    joint.V_p_Ed = 1500e3;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.l_w);
        joint.weld.l_w = joint.l_eff = r.l_w;
        Fresh();
        ASSERT_EQ(Print_Weld_Joint_Verification(&joint, out, 2, 0, "w"), 0);
        EXPECT_NEAR(joint.U_max, 750e3 / r.l_w / (4 * F_VW_D), 1e-9);
        const std::string text = Text();
        EXPECT_EQ(text.find("lange Naht") != std::string::npos, r.note != nullptr) << text;
        if (r.note) {
            EXPECT_NE(text.find(r.note), std::string::npos) << text;
        }
    }
}

// Conditions of the resistance that no option lifts: the scope of EN 1993-1-8
// 4.1 (parts of 4 mm and over), the fusion faces of a fillet weld at 60° to
// 120° (4.3.2.1: below 60° a partial-penetration butt weld, above 120° a
// resistance by testing) and the length below which a fillet weld carries
// nothing (4.5.1(2): 30 mm and 6 a). Option 0x04 ("the throat limits left
// out") verified a fillet weld a 2 on a plate of 3.9 or 0.5 mm and one of
// l_eff 20 mm, and every option a fillet at 45°, 59°, 121°, 150° or 170°
// (two-sided 150°/30°: U 0.294 "ok"). Every row by both methods and every
// force input, with and without the option; a 3 mm throat and plates of
// 10 mm unless the row says otherwise, l_w 200 mm over its full length.
// The minimum throat is such a condition too (4.5.2(2): 3 mm; the German
// annex: t_max^½ - 0.5 mm, 5 mm on parts from 30 mm): a 2.9 mm throat was
// verified under the option. The option leaves out the construction rules
// of the throat (the annex's largest throat) and the plate check only.
TEST_F(WeldCheck, NoOptionLiftsTheScopeTheAnglesOrTheLengthRule)
{
    const struct {
        const char* name;
        int         kind;
        double      a, t_1, angle, l_w;
        int         rules_only;   // -1: both, else the option as given
        const char* line;         // "" verified
        int         unchecked;    // "nicht geführt" (else "nicht erbracht")
        int         annex;        // the German annex in force
    } rows[] = {
        {"fillet on 3.9 mm", WELD_FILLET, 3, 3.9, 90, 200, -1, "Blechdicke t╬\\1╬r = 3.9 mm < 4 mm", 1, 0},
        {"fillet on 0.5 mm", WELD_FILLET, 3, 0.5, 90, 200, -1, "Blechdicke t╬\\1╬r = 0.5 mm < 4 mm", 1, 0},
        {"fillet a 2 on 2 mm", WELD_FILLET, 2, 2, 90, 200, -1, "Blechdicke t╬\\1╬r = 2.0 mm < 4 mm", 1, 0},
        {"partial butt on 3.9 mm", WELD_BUTT, 3, 3.9, 90, 200, -1, "Blechdicke t╬\\1╬r = 3.9 mm < 4 mm", 1, 0},
        {"fillet on 4 mm", WELD_FILLET, 3, 4, 90, 200, -1, "", 0, 0},
        // EN 1993-1-8 4.5.1(2), a condition of the resistance as its siblings:
        // "nicht geführt" (it said "nicht erbracht").
        {"fillet l_eff 20 mm", WELD_FILLET, 3, 10, 90, 20, -1, "statisch nicht wirksam (EN 1993-1-8 4.5.1(2)), die Tragfähigkeit kann nicht ermittelt werden  ê  Nachweis wird nicht geführt", 1, 0},
        {"fillet l_eff 17 mm < 6 a", WELD_FILLET, 3, 10, 90, 17, -1, "statisch nicht wirksam", 1, 0},
        {"fillet at 45°", WELD_FILLET, 3, 10, 45, 200, -1, "Öffnungswinkel ┌ = 45.0° < 60°", 1, 0},
        {"fillet at 59°", WELD_FILLET, 3, 10, 59, 200, -1, "Öffnungswinkel ┌ = 59.0° < 60°", 1, 0},
        {"fillet at 60°", WELD_FILLET, 3, 10, 60, 200, -1, "", 0, 0},
        {"fillet at 120°", WELD_FILLET, 3, 10, 120, 200, -1, "", 0, 0},
        {"fillet at 121°", WELD_FILLET, 3, 10, 121, 200, -1, "Öffnungswinkel ┌ = 121.0° > 120°", 1, 0},
        {"fillet at 150°", WELD_FILLET, 3, 10, 150, 200, -1, "Öffnungswinkel ┌ = 150.0° > 120°", 1, 0},
        {"fillet at 170°", WELD_FILLET, 3, 10, 170, 200, -1, "Öffnungswinkel ┌ = 170.0° > 120°", 1, 0},
        {"butt at 45°", WELD_BUTT, 3, 10, 45, 200, -1, "", 0, 0},
        // The minimum throat is a condition of the resistance (EN 1993-1-8
        // 4.5.2(2), the German annex's: t_max^½ - 0.5 mm, 5 mm from 30 mm).
        {"fillet a 2.9", WELD_FILLET, 2.9, 10, 90, 200, -1, "Nahtdicke a = 2.9 mm < a╬\\min╬r = 3 mm (EN 1993-1-8 4.5.2(2))", 1, 0},
        {"NA-DE: a 3.2 on 16 mm", WELD_FILLET, 3.2, 16, 90, 200, -1, "a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = 3.50 mm", 1, 1},
        {"NA-DE: a 3.5 on 16 mm", WELD_FILLET, 3.5, 16, 90, 200, -1, "", 0, 1},
        {"NA-DE: a 4 on 40 mm", WELD_FILLET, 4, 40, 90, 200, -1, "Nahtdicke a = 4.0 mm < a╬\\min╬r = 5 mm", 1, 1},
    };
    joint.skip_input_check = 0;
    joint.weld.full_length = 1;
    const int annex = NAD_Get_EC3()->number;
    for (const auto& r : rows)
        for (int rules_only : {0, 1}) {
            if (r.rules_only >= 0 && r.rules_only != rules_only) continue;
            for (int directional : {0, 1})
                for (int input : {WELD_INPUT_PLATE, WELD_INPUT_FORCES, WELD_INPUT_STRESSES}) {
                    SCOPED_TRACE(::testing::Message() << r.name << ", option 0x04 " << rules_only << ", directional "
                                                      << directional << ", force input " << input);
                    joint.weld.kind = r.kind;
                    joint.weld.a = r.a;
                    joint.weld.opening_angle = r.angle;
                    joint.weld.l_w = r.l_w;
                    joint.plate1.t = r.t_1;
                    joint.options = (rules_only ? WELD_OPT_RULES_ONLY : 0) | (directional ? WELD_OPT_DIRECTIONAL : 0);
                    joint.force_input = input;
                    NAD_Get_EC3()->number = r.annex;
                    // Shear along the weld, 0.2 of any resistance: V_p 50 kN over
                    // 200 mm, 250 N/mm, τ∥ = 250/a.
                    joint.F_w_Ed = joint.sigma_w_Ed = joint.sigma_perp = joint.tau_perp = 0;   // results of the row before
                    joint.V_p_Ed = input == WELD_INPUT_PLATE ? 50e3 : 0;
                    joint.F_Ed_tau_par = input == WELD_INPUT_FORCES ? 250e3 : 0;
                    joint.tau_par = input == WELD_INPUT_STRESSES ? 250 / r.a : 0;
                    Fresh();
                    const int result = Print_Weld_Joint_Verification(&joint, out, 2, 0, "w");
                    const std::string text = Text();
                    if (!r.line[0]) {
                        EXPECT_EQ(result, 0) << text;
                        EXPECT_GT(joint.U_max, 0.0);
                        EXPECT_NE(text.find(Oli_Verdict_Ok()), std::string::npos) << text;
                        continue;
                    }
                    EXPECT_EQ(result, 1);
                    EXPECT_NE(text.find(r.line), std::string::npos) << text;
                    EXPECT_EQ(text.find(Oli_Verdict_Ok()), std::string::npos) << text;
                    EXPECT_EQ((joint.status & WELD_STATUS_UNCHECKED) != 0, r.unchecked == 1);
                    Weld_Joint_Verification v;
                    Weld_Joint copy = joint;
                    Weld_Verify_Joint_of(&copy, &v);
                    char why[WELD_REASON_SIZE];
                    EXPECT_EQ(Weld_Joint_Verification_Reason(&v, &copy, why, sizeof why), 1);
                    // The line on standard error names the minimum the throat fails.
                    if (strstr(r.line, "min╬r")) {
                        EXPECT_NE(strstr(why, "a_min"), nullptr) << why;
                    }
                }
        }
    NAD_Get_EC3()->number = annex;
}

// A fillet weld without angle (below 0.1°: a T-joint at 90°) is verified at
// 90° by the scope and by the stresses alike, by every road to its forces and
// with option 0x04 too: it was taken as 90° by the scope (EN 1993-1-8 4.3.2.1,
// 60° to 120°) but resolved at θ = 90° - σ⊥ = F, τ⊥ = 0 - under option 0x04,
// 0.71 of the utilisation. Two welds a 5, l 100 mm, N_Ed 100 kN in S 235:
// EN 1993-1-8 4.5.3.2(6) at 90°: σ⊥ = τ⊥ = F/(√2 a l) = 50000/(√2·5·100)
// = 70.71 N/mm², σ_1 = (σ⊥² + 3 τ⊥²)^½ = 141.42 against f_u/(β_w γ_M2) =
// 360 N/mm²: U = 0.3928.
TEST_F(WeldCheck, FilletWithoutAngleIsVerifiedAtNinetyDegrees)
{
    const double s = 50000 / (std::sqrt(2.0) * 5 * 100);
    joint.N_Ed = 100000;
    joint.weld.l_w = 100;
    joint.weld.full_length = 1;
    for (double angle : {90.0, 0.0, -0.0, 0.05, 1e-320})
        for (int options : {(int)WELD_OPT_DIRECTIONAL, WELD_OPT_DIRECTIONAL | WELD_OPT_RULES_ONLY})
            for (int skip : {0, 1}) {
                SCOPED_TRACE(::testing::Message() << "angle " << angle << ", options " << options << ", input check "
                                                  << !skip);
                joint.weld.opening_angle = angle;
                joint.options = options;
                joint.skip_input_check = skip;
                ASSERT_EQ(Print_Weld_Joint_Verification(&joint, nullptr, 0, 0, "w"), 0);
                EXPECT_NEAR(joint.sigma_perp, s, 1e-9);
                EXPECT_NEAR(joint.tau_perp, s, 1e-9);
                EXPECT_NEAR(joint.U_max, 2 * s / 360.0, 1e-9);
            }
}

// The weaker part is the one of the smaller f_u/β_w (EN 1993-1-8 4.5.3.2(6),
// 4.5.3.3), in either order of the plates: with equal f_u the first plate's
// β_w was taken, so that a user's steel of β_w 1.0 beside a plate of 0.8
// gave U or 0.8 U by which plate was which. Parts of f_u 360 N/mm², β_w 1.0
// and 0.8, γ_M2 1.25: f_vw,d = 360/(√3·1.0·1.25) = 166.28 N/mm², f_1w,d =
// 360/(1.0·1.25) = 288 N/mm², f_2w,d = 0.9·360/1.25 = 259.2 N/mm²; a 5 mm
// (butt 4 mm), l_eff 100 mm, N_Ed 100 kN on two welds: 500 N/mm each.
TEST_F(WeldCheck, WeakerPartIsTheSmallerStrengthOverCorrelationFactor)
{
    const double f_vw = 360 / (std::sqrt(3.0) * 1.0 * 1.25), f_1 = 360 / 1.25, f_2 = 0.9 * 360 / 1.25;
    const double s45 = 500 / (std::sqrt(2.0) * 5);   // σ⊥ = τ⊥ at θ = 45°
    const struct {
        const char* name;
        int         kind, directional;
        double      a, N, V_s;   // mm, N, N
        double      U;
    } rows[] = {
        // 4.5.3.3: F_w,Ed = 500 N/mm against F_w,Rd = f_vw,d a.
        {"fillet, simplified", WELD_FILLET, 0, 5, 100e3, 0, 500 / (f_vw * 5)},
        // 4.5.3.2(6): (σ⊥² + 3τ⊥²)^½ = 2 σ⊥ against f_1w,d.
        {"fillet, directional", WELD_FILLET, 1, 5, 100e3, 0, 2 * s45 / f_1},
        // A slot weld carries its shear V_s 50 kN over l_eff 100 mm: 500 N/mm.
        {"slot, simplified", WELD_SLOT, 0, 5, 0, 50e3, 500 / (f_vw * 5)},
        {"slot, directional", WELD_SLOT, 1, 5, 0, 50e3, 2 * s45 / f_1},
        // A partial butt weld across plate 2 (θ = 90°): σ⊥ = 500/4 = 125 N/mm²,
        // condition 2 governs (125/259.2 above 125/288).
        {"butt, simplified", WELD_BUTT, 0, 4, 100e3, 0, 500 / (f_vw * 4)},
        {"butt, directional", WELD_BUTT, 1, 4, 100e3, 0, 125 / f_2},
        // A plug d = l = 20 mm, l_eff 20 mm: V_s 10 kN is 500 N/mm against
        // f_vw,d A_w/(π d) = f_vw,d d/4 per length of its perimeter.
        {"plug", WELD_PLUG, 0, 5, 0, 10e3, 500 / (f_vw * 20 / 4)},
    };
    const Grade strong = {"beta_w 0.8", 235, 360, 0.8}, weak = {"beta_w 1.0", 235, 360, 1.0};
    for (const auto& r : rows)
        for (int weak_first : {1, 0}) {
            SCOPED_TRACE(::testing::Message() << r.name << (weak_first ? ", plate 1" : ", plate 2")
                                              << " of beta_w 1.0");
            Set_Plate(&joint.plate1, weak_first ? weak : strong, 10);
            Set_Plate(&joint.plate2, weak_first ? strong : weak, 10);
            joint.weld.kind = r.kind;
            joint.weld.a = r.a;
            joint.weld.d = joint.weld.l = 20;
            joint.side = r.kind == WELD_FILLET || r.kind == WELD_BUTT ? WELD_TWO_SIDED : WELD_LEFT;
            joint.l_eff = r.kind == WELD_PLUG ? 20 : 100;
            joint.options = r.directional ? WELD_OPT_DIRECTIONAL : 0;
            joint.N_Ed = r.N;
            joint.V_s_Ed = r.V_s;
            ASSERT_EQ(Print_Weld_Joint_Verification(&joint, nullptr, 0, 0, "w"), 0);
            EXPECT_NEAR(joint.U_max, r.U, 1e-9 * r.U);
        }
}

// Where the part of the smaller f_u/β_w has the larger f_u (S 420 N/NL:
// 520/1.0 = 520 beside S 355 N/NL: 490/0.9 = 544 N/mm², EN 1993-1-1 Table 3.1,
// EN 1993-1-8 Table 4.1), condition 1 takes S 420's (f_1w,d = 520/(1.0·1.25)
// = 416 N/mm²) and condition 2 the smaller f_u, S 355's (f_2w,d = 0.9·490/1.25
// = 352.8 N/mm²): each the weaker part it names, in either order.
TEST_F(WeldCheck, EachConditionTakesTheWeakerPartItNames)
{
    const Grade s420 = {"S420 N/NL", 420, 520, 1.0}, s355 = {"S355 N/NL", 355, 490, 0.9};
    joint.options = WELD_OPT_DIRECTIONAL;
    joint.N_Ed = 100e3;
    for (int s420_first : {1, 0}) {
        SCOPED_TRACE(s420_first ? "S 420 plate 1" : "S 420 plate 2");
        Set_Plate(&joint.plate1, s420_first ? s420 : s355, 10);
        Set_Plate(&joint.plate2, s420_first ? s355 : s420, 10);
        double f_u = 0, beta_w = 0;
        Weld_Governing_Strength(&joint.plate1, &joint.plate2, &f_u, &beta_w);
        EXPECT_EQ(f_u, 520);
        EXPECT_EQ(beta_w, 1.0);
        EXPECT_EQ(Weld_Weaker_Ultimate_Strength(&joint.plate1, &joint.plate2), 490);
        Fresh();
        ASSERT_EQ(Print_Weld_Joint_Verification(&joint, out, 2, 0, "w"), 0);
        EXPECT_NEAR(joint.f_1w_d, 416, 1e-9);
        EXPECT_NEAR(joint.f_2w_d, 352.8, 1e-9);
        const std::string text = Text();
        EXPECT_NE(text.find("= 416.00 N/mm²,  f╬\\u╬r = 520.0 N/mm²,  ╗╬\\w╬r = 1.00"), std::string::npos) << text;
        EXPECT_NE(text.find("= 352.80 N/mm²,  f╬\\u╬r = 490.0 N/mm²"), std::string::npos) << text;
    }
}

// The construction rules leave the weld's opening angle as read: they set a
// fillet, slot or plug weld without angle to 90° for good, so that the list
// written after the check said other than the one written before, and other
// than under option 0x04, which skips the rules. Each reader takes the angle
// it is verified at from Weld_Fusion_Angle (a fillet weld without angle is a
// T-joint at 90°, EN 1993-1-8 4.3.2.1); the joint's verdict and the lines
// before and after the check are the same whichever ran first.
TEST_F(WeldCheck, RulesLeaveTheAngleAsReadForEveryLaterReader)
{
    auto description = [](const Weld_Joint& j) {
        FILE* f = tmpfile();
        Para_Reset();
        Print_Weld_Description(&j.weld, j.side, j.packing_plate, f, WELD_PRINT_FULL);
        Para_EndText(f);
        std::string text = Contents(f);
        fclose(f);
        return text;
    };
    joint.N_Ed = 100000;
    joint.weld.l_w = 100;
    joint.weld.full_length = 1;
    joint.weld.e = 1;
    joint.weld.d = joint.weld.l = 40;
    for (int kind : {WELD_FILLET, WELD_SLOT, WELD_PLUG, WELD_BUTT})
        for (double angle : {0.0, -0.0, 0.05, 60.0, 90.0})
            for (int options : {0, (int)WELD_OPT_RULES_ONLY}) {
                SCOPED_TRACE(::testing::Message() << "kind " << kind << ", angle " << angle << ", options " << options);
                joint.weld.kind = kind;
                joint.weld.opening_angle = angle;
                joint.weld.a = kind == WELD_PLUG ? 10 : 5;
                joint.side = kind == WELD_SLOT || kind == WELD_PLUG ? WELD_LEFT : WELD_TWO_SIDED;
                joint.N_Ed = kind == WELD_SLOT || kind == WELD_PLUG ? 0 : 100000;
                joint.V_p_Ed = kind == WELD_SLOT || kind == WELD_PLUG ? 20000 : 0;
                joint.options = options;
                joint.skip_input_check = 0;
                const std::string before = description(joint);
                Print_Weld_Joint_Verification(&joint, nullptr, 0, 0, "w");
                const double U = joint.U_max;
                EXPECT_TRUE(std::signbit(joint.weld.opening_angle) == std::signbit(angle) &&
                            joint.weld.opening_angle == angle)
                    << joint.weld.opening_angle;
                EXPECT_EQ(description(joint), before);
                // The verification again on the joint the first one left.
                Print_Weld_Joint_Verification(&joint, nullptr, 0, 0, "w");
                EXPECT_EQ(joint.U_max, U);
            }
}

// A throat is written as read: 0.09 mm was "a = 0" (below 0.1 mm there is no
// weld) and 2.95 mm, which fails 3 mm, was "a = 3.0 mm".
TEST(WeldThroatText, ShowsTheThroatAsRead)
{
    const struct {
        double      a;
        const char* text;
    } rows[] = {{4, "4.0"}, {2.5, "2.5"}, {0.09, "0.09"}, {2.95, "2.95"}, {2.999, "2.999"}, {0, "0.0"}, {12.25, "12.25"}};
    for (const auto& r : rows) EXPECT_STREQ(Weld_Throat_Text(r.a), r.text) << r.a;
}
