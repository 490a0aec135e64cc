// Weld design strengths and design forces on the throat area: the weld-metal
// strengths of EN 1993-1-8 4.5.3 for S235, S355 and S460 against their closed
// forms, the weaker plate governing, the throat forces of fillet, butt and
// one-sided welds by hand, refused partial factors and zero throats.
#include "connections/weldforce.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ktools/koliwrt.h"
#include "nad/nadec3.h"
#include "nad/nadset.h"
#include "support/kx_test_support.h"

namespace {

using kxtest::Contents;

struct Grade {
    const char* name;
    double f_u;      // t <= 40 mm
    double f_u2;     // 40 < t <= 80 mm
    double beta_w;
};
const Grade S235 = {"S235", 360, 360, 0.8};
const Grade S355 = {"S355", 490, 470, 0.9};
const Grade S460 = {"S460", 540, 540, 1.0};

void Set_Plate(Plate_Record* p, const Grade& g, double t)
{
    Plate_Init(p);
    p->material.user_defined = 1;
    p->material.f_y1 = p->material.f_y2 = p->material.f_y3 = 0.6 * g.f_u;
    p->material.f_u1 = g.f_u;
    p->material.f_u2 = p->material.f_u3 = g.f_u2;
    p->material.beta_w = g.beta_w;
    p->t = t;
}

class WeldForce : public ::testing::Test {
protected:
    Weld_Joint    joint{};
    GammaM_Record gamma{};
    FILE*         out = nullptr;
    void SetUp() override
    {
        gamma.gamma_M0 = 1.0;
        gamma.gamma_M2 = 1.25;
        joint.gamma_m = &gamma;
        Set_Plate(&joint.plate1, S235, 10);
        Set_Plate(&joint.plate2, S235, 10);
        joint.weld.kind = WELD_FILLET;
        joint.weld.a = 5;
        joint.weld.opening_angle = 90;
        joint.l_eff = 100;
        out = tmpfile();
        ASSERT_NE(out, nullptr);
        Para_Reset();
    }
    void TearDown() override { fclose(out); }
    std::string Text()
    {
        Para_EndText(out);
        return Contents(out);
    }
};

TEST_F(WeldForce, WeldMetalStrengthsOfTheGradesInClosedForm)
{
    for (const Grade& g : {S235, S355, S460}) {
        Set_Plate(&joint.plate1, g, 10);
        Set_Plate(&joint.plate2, g, 10);
        EXPECT_EQ(Weld_Simplified_Resistance(&joint, nullptr, 0), 0) << g.name;
        const double f_vw = g.f_u / std::sqrt(3.0) / (g.beta_w * 1.25);
        EXPECT_NEAR(joint.f_vw_d, f_vw, 1e-9) << g.name;
        EXPECT_NEAR(joint.F_w_Rd, f_vw * 5 * 1000, 1e-6) << g.name;   // N/m
        EXPECT_NEAR(Weld_Strength_Condition_1(&joint.plate1, &joint.plate2, 1.25, nullptr, 0),
                    g.f_u / (g.beta_w * 1.25), 1e-9) << g.name;
        EXPECT_NEAR(Weld_Strength_Shear(&joint.plate1, &joint.plate2, 1.25, nullptr, 0), f_vw,
                    1e-9) << g.name;
    }
    // S235 with γ_M2 = 1.25: 360/√3/(0.8·1.25) = 207.85 N/mm².
    Weld_Shear_Strength(&joint, out);
    Set_Plate(&joint.plate1, S235, 10);
    Set_Plate(&joint.plate2, S235, 10);
    Weld_Shear_Strength(&joint, out);
    EXPECT_NE(Text().find("= 207.85 N/mm²,  f╬\\u╬r = 360.0 N/mm²,  ╗╬\\w╬r = 0.80"),
              std::string::npos);
}

TEST_F(WeldForce, WeakerPlateGovernsStrengthAndFactor)
{
    struct {
        const char* name;
        Grade       g1, g2;
        double      t1, t2;
        double      f_u, beta_w;
    } rows[] = {
        {"plate 1 weaker", S235, S355, 10, 10, 360, 0.8},
        {"plate 2 weaker", S355, S235, 10, 10, 360, 0.8},
        {"equal: plate 1", S460, S460, 10, 10, 540, 1.0},
        // 50 mm of S355 falls into the band 40 < t <= 80 (470) below S460's 540.
        {"thickness band", S460, S355, 10, 50, 470, 0.9},
    };
    for (const auto& r : rows) {
        Plate_Record p1, p2;
        Set_Plate(&p1, r.g1, r.t1);
        Set_Plate(&p2, r.g2, r.t2);
        double f_u = 0, beta_w = 0;
        Weld_Governing_Strength(&p1, &p2, &f_u, &beta_w);
        EXPECT_EQ(f_u, r.f_u) << r.name;
        EXPECT_EQ(beta_w, r.beta_w) << r.name;
    }
}

TEST_F(WeldForce, NationalRulesKeepTheStrengthOfTheThinBandAbove40mm)
{
    NAD_EC3_Param* annex = NAD_Get_EC3();
    ASSERT_NE(annex, nullptr);
    const int saved = annex->number;
    Plate_Record p1, p2;
    Set_Plate(&p1, S355, 50);
    Set_Plate(&p2, S355, 50);
    double f_u = 0, beta_w = 0;
    annex->number = 0;
    Weld_Governing_Strength(&p1, &p2, &f_u, &beta_w);
    EXPECT_EQ(f_u, 470.0);
    annex->number = 1;
    Weld_Governing_Strength(&p1, &p2, &f_u, &beta_w);
    EXPECT_EQ(f_u, 490.0);
    annex->number = saved;
}

// A partial factor or correlation factor of zero (or not a number) gives no
// strength: refused with a line, never a division by zero.
TEST_F(WeldForce, ImpossibleFactorsAreRefused)
{
    struct {
        const char* name;
        double gamma_M2, beta_w;
    } rows[] = {
        {"gamma_M2 = 0", 0.0, 0.8},
        {"beta_w = 0", 1.25, 0.0},
        {"gamma_M2 NaN", std::nan(""), 0.8},
        {"gamma_M2 infinite", INFINITY, 0.8},
        {"gamma_M2 negative", -1.25, 0.8},
    };
    for (const auto& r : rows) {
        gamma.gamma_M2 = r.gamma_M2;
        joint.plate1.material.beta_w = joint.plate2.material.beta_w = r.beta_w;
        joint.F_w_Rd = 99;
        EXPECT_EQ(Weld_Simplified_Resistance(&joint, out, 1), 1) << r.name;
        EXPECT_EQ(joint.F_w_Rd, 0.0) << r.name;
        EXPECT_EQ(joint.f_vw_d, 0.0) << r.name;
        EXPECT_EQ(Weld_Shear_Strength(&joint, nullptr), 1) << r.name;
        EXPECT_EQ(Weld_Strength_Shear(&joint.plate1, &joint.plate2, r.gamma_M2, nullptr, 0), 0.0)
            << r.name;
        EXPECT_EQ(Weld_Strength_Condition_1(&joint.plate1, &joint.plate2, r.gamma_M2, nullptr, 2),
                  0.0) << r.name;
    }
    EXPECT_NE(Text().find("Festigkeit nicht ermittelbar"), std::string::npos);
    // Without partial factors at all.
    joint.gamma_m = nullptr;
    EXPECT_EQ(Weld_Simplified_Resistance(&joint, nullptr, 0), 1);
}

struct Throat_Case {
    const char* name;
    int    kind, side, options, full_penetration;
    double opening_angle, t_2, a;
    double N, M_p, M_s, V_p, V_s;   // N, N m
    double f_sigma, f_tau, f_par;   // N/m, by hand
};

const double R2 = std::sqrt(0.5);

// The tension Z = N + C of a one-sided weld that is the tie of a couple with
// plate 2's contact: C bears at f_y over the depth x_c from the far face,
// C (d - x_c/2) = M (the closing moment about the weld, N mm), so that
// x_c = d - (d² - 2M/(f_y l))^½ and C = f_y l x_c. N; f_l = f_y l (N/mm).
double Tie(double N, double M, double d, double f_l)
{
    return N + f_l * (d - std::sqrt(d * d - 2.0 * M / f_l));
}
const Throat_Case THROAT[] = {
    // Two-sided fillet weld, 90°: n = N/2/l = 500 N/mm on each weld, θ = 45°.
    {"two-sided axial", WELD_FILLET, WELD_TWO_SIDED, 0, 0, 90, 10, 5, 100000, 0, 0, 0, 0,
     500000 * R2, 500000 * R2, 0},
    // The forces of plate 2 are sums over both welds: each weld carries half of
    // every one, V_p/2/l = 250 N/mm along and V_s/2/l across, as N/2.
    {"two-sided shear", WELD_FILLET, WELD_TWO_SIDED, 0, 0, 90, 10, 5, 0, 0, 0, 50000, 0, 0, 0,
     250000},
    {"two-sided cross shear", WELD_FILLET, WELD_TWO_SIDED, 0, 0, 90, 10, 5, 0, 0, 0, 0, 40000,
     200000 * R2, -200000 * R2, 0},
    {"one side of two, shear", WELD_FILLET, WELD_LEFT, 0, 0, 90, 10, 5, 0, 0, 0, 50000, 0, 0, 0,
     250000},
    // A slot weld and a full-penetration weld are one weld: V_p/l whole.
    {"full penetration shear", WELD_BUTT, WELD_TWO_SIDED, 0, 1, 0, 10, 10, 0, 0, 0, 50000, 0, 0,
     0, 500000},
    // M_p = 1 kNm on t_2 = 10 mm: n_0 = 1000·1000/10 = 100 000 N, n = 1000 N/mm.
    {"two-sided M_p", WELD_FILLET, WELD_TWO_SIDED, 0, 0, 90, 10, 5, 0, 1000, 0, 0, 0,
     1e6 * R2, 1e6 * R2, 0},
    // M_s = 1 kNm: m = 500 000 N mm per weld, n = 6 m/l² = 300 N/mm.
    {"two-sided M_s", WELD_FILLET, WELD_TWO_SIDED, 0, 0, 90, 10, 5, 0, 0, 1000, 0, 0,
     300000 * R2, 300000 * R2, 0},
    // Butt joint (opening angle 0): θ = 90°, σ⊥ from n, τ⊥ = -v_s.
    {"butt joint", WELD_BUTT, WELD_LEFT, WELD_OPT_ECCENTRIC, 1, 0, 10, 10, 50000, 0, 0, 0, 20000,
     500000, -200000, 0},
    // Full penetration, M_s = 1 kNm: n = 6000·1000/100/100 = 600 N/mm.
    {"full penetration M_s", WELD_BUTT, WELD_LEFT, 0, 1, 0, 10, 10, 0, 0, 1000, 0, 0, 600000,
     0, 0},
    // One-sided weld in tension at the root (EN 1993-1-8 4.12(2), Fig. 4.13):
    // the throat a x l alone carries N and ΔM = N e ∓ M_p about its centroid,
    // elastically (4.9): F_N = N/l resolved at θ, and 6|ΔM|/(a l) at the
    // throat's edge added to F(σ⊥). A fillet weld at 90° (θ = 45°) has its
    // throat outside the plate, e = t_2/2 + a sin θ/2 = 5 + 2.5/√2 mm; N = 10 kN,
    // l = 100 mm: F_N = 100 N/mm, 6 N e/(a l) = 812.13 N/mm. (The couple with
    // lever arm a, N + (N t_2/2)/a, gave 200/√2 = 141 N/mm: a sixth.)
    {"one-sided eccentric", WELD_FILLET, WELD_LEFT, WELD_OPT_ECCENTRIC, 0, 90, 10, 5, 10000, 0, 0,
     0, 0, (100 * R2 + 6 * 10000 * (5 + 2.5 * R2) / (5 * 100)) * 1000, 100000 * R2, 0},
    // M_p,Ed in its sense: side 2 adds it, side 1 takes it off (20 N m).
    {"one-sided right, M_p adds", WELD_FILLET, WELD_RIGHT, WELD_OPT_ECCENTRIC, 0, 90, 10, 5, 10000, 20,
     0, 0, 0, (100 * R2 + 6 * (10000 * (5 + 2.5 * R2) + 20000) / (5 * 100)) * 1000, 100000 * R2, 0},
    {"one-sided left, M_p relieves", WELD_FILLET, WELD_LEFT, WELD_OPT_ECCENTRIC, 0, 90, 10, 5, 10000, 20,
     0, 0, 0, (100 * R2 + 6 * (10000 * (5 + 2.5 * R2) - 20000) / (5 * 100)) * 1000, 100000 * R2, 0},
    // M_p alone opening the root of side 1: the throat carries 6|M_p|/(a l).
    {"one-sided, M_p alone", WELD_FILLET, WELD_LEFT, WELD_OPT_ECCENTRIC, 0, 90, 10, 5, 0, -50, 0, 0, 0,
     6 * 50000.0 / (5 * 100) * 1000, 0, 0},
    // Partial-penetration butt weld from one face, θ = 90°: the throat lies in
    // the plate, e = (t_2 - a)/2 = 11 mm; N = 150 kN: F_N = 1500 N/mm,
    // 6 N e/(a l) = 12 375 N/mm, all of it σ⊥.
    {"one-sided butt", WELD_BUTT, WELD_LEFT, WELD_OPT_ECCENTRIC, 0, 90, 30, 8, 150000, 0, 0, 0, 0,
     (1500 + 6 * 150000 * 11.0 / (8 * 100)) * 1000, 0, 0},
    // M_p,Ed closing the joint, ΔM = N e - M_p = 67.68 - 100 N m < 0 about the
    // throat's centroid: plate 2 bears on its free edge and the weld is the
    // tie of the couple (statics of the rigid plate): Z = N + C with
    // C (d - x_c/2) = |ΔM|, C = f_y l x_c, d = t_2 + a sin θ/2 the distance
    // from the weld to the far face, f_y = 216 N/mm² here. (The moment was
    // dropped before, n = N/l.)
    {"one-sided, M_p closes", WELD_FILLET, WELD_LEFT, WELD_OPT_ECCENTRIC, 0, 90, 10, 5, 10000, 100,
     0, 0, 0, Tie(10000, 100000 - 10000 * (5 + 2.5 * R2), 10 + 2.5 * R2, 216 * 100) / 100 * R2 * 1000,
     Tie(10000, 100000 - 10000 * (5 + 2.5 * R2), 10 + 2.5 * R2, 216 * 100) / 100 * R2 * 1000, 0},
    // N in compression: the tie Z = N + C = N (1 - e/z) is in compression too,
    // and the weld carries |N| as before, n = |N|/l.
    {"one-sided compression", WELD_FILLET, WELD_RIGHT, WELD_OPT_ECCENTRIC, 0, 90, 10, 5, -10000, 0,
     0, 0, 0, 100000 * R2, 100000 * R2, 0},
    // One side of a two-sided weld: n_0 = |N/2 - 1000 M_p/t_2| for side 2.
    {"one side of two", WELD_FILLET, WELD_RIGHT, 0, 0, 90, 10, 5, 100000, 100, 0, 0, 0,
     400000 * R2, 400000 * R2, 0},
    // Partial-penetration butt welds from both faces carry M_p,Ed as the
    // couple of their throats, whose centroids lie inside the plate, t_2 -
    // a sin θ = 30 - 8 = 22 mm apart (EN 1993-1-8 4.5.3.2(4), 4.7.2(1)):
    // n = 1000·1100/22/100 = 500 N/mm, all of it σ⊥ at θ = 90° (t_2 gave 367).
    {"two-sided butt M_p", WELD_BUTT, WELD_TWO_SIDED, 0, 0, 90, 30, 8, 0, 1100, 0, 0, 0, 500000, 0, 0},
    // One side of them: n_0 = |N/2 - 1000 M_p/z| = |100 000 - 50 000| for side 2
    // (t_2 gave 63 333).
    {"one side of two butt", WELD_BUTT, WELD_RIGHT, 0, 0, 90, 30, 8, 200000, 1100, 0, 0, 0, 500000, 0, 0},
    // Slot weld: no normal force on the throat.
    {"slot weld", WELD_SLOT, WELD_LEFT, 0, 0, 90, 10, 5, 100000, 0, 0, 30000, 0, 0, 0, 300000},
};

TEST_F(WeldForce, ThroatForcesByHand)
{
    for (const Throat_Case& c : THROAT) {
        joint.weld.kind = c.kind;
        joint.side = c.side;
        joint.options = c.options;
        joint.weld.full_penetration = c.full_penetration;
        joint.weld.opening_angle = c.opening_angle;
        joint.plate2.t = c.t_2;
        joint.weld.a = c.a;
        joint.N_Ed = c.N;
        joint.M_p_Ed = c.M_p;
        joint.M_s_Ed = c.M_s;
        joint.V_p_Ed = c.V_p;
        joint.V_s_Ed = c.V_s;
        ASSERT_EQ(Weld_Forces_on_Throat(&joint, out, 2), 0) << c.name;
        EXPECT_NEAR(joint.F_Ed_sigma_perp, c.f_sigma, 1e-6) << c.name;
        EXPECT_NEAR(joint.F_Ed_tau_perp, c.f_tau, 1e-6) << c.name;
        EXPECT_NEAR(joint.F_Ed_tau_par, c.f_par, 1e-6) << c.name;
    }
    const std::string text = Text();
    for (const char* line : {
             "F╬\\Ed╬r(╠╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rsin(║) = 3.54 kN/cm",
             "Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (║ = 45.00°):",
             "einseitige Naht, Zug in der Nahtwurzel: die Nahtfläche a╬/.╬rl╬\\eff╬r trägt N╬\\Ed╬r "
             "und úM╬\\p,Ed╬r allein (linear-elastisch)\n",
             // ΔM = N e = 10 kN·6.77 mm, the lever arm with its formula.
             "Moment aus Lastexzentrizität úM╬\\p,Ed╬r = N╬\\Ed╬r╬/.╬re - M╬\\p,Ed╬r = 0.07 kNm,  "
             "e = t╬\\2╬r/2 + a╬/.╬rsin(║)/2 = 6.77 mm\n",
             "Moment aus Lastexzentrizität úM╬\\p,Ed╬r = N╬\\Ed╬r╬/.╬re + M╬\\p,Ed╬r = 0.09 kNm,  ",
             // The butt weld: e = (30 - 8)/2 = 11 mm, ΔM = 150 kN·11 mm.
             "Moment aus Lastexzentrizität úM╬\\p,Ed╬r = N╬\\Ed╬r╬/.╬re - M╬\\p,Ed╬r = 1.65 kNm,  "
             "e = t╬\\2╬r/2 - a╬/.╬rsin(║)/2 = 11.00 mm\n",
             "F╬\\úM,Ed╬r = |úM╬\\p,Ed╬r|╬/.╬r6/a / l╬\\eff╬r = 123.75 kN/cm\n",
             "F╬\\Ed╬r(╠╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rsin(║) + F╬\\úM,Ed╬r = 138.75 kN/cm\n",
             "Moment aus Lastexzentrizität braucht nicht berücksichtigt zu werden (kein Zug in der Nahtwurzel)\n",
             // The closing M_p: ΔM = -32.32 N m, x_c = 0.13 mm, z = 11.70 mm,
             // C = 2.76 kN, Z = 12.76 kN, n = 127.6 N/mm.
             "einseitige Naht, Kontakt am freien Rand: die Naht trägt die Zugkraft Z des Kräftepaares "
             "aus N╬\\Ed╬r und M╬\\p,Ed╬r\n",
             "Druckzone x╬\\c╬r = C/(f╬\\y╬r/└╬\\M0╬r╬/.╬rl╬\\eff╬r) = 0.13 mm,  "
             "f╬\\y╬r/└╬\\M0╬r = 216.0 N/mm²\n",
             "Hebelarm z = t╬\\2╬r + a╬/.╬rsin(║)/2 - x╬\\c╬r/2 = 11.70 mm,  C = |úM╬\\p,Ed╬r|/z = 2.76 kN,  "
             "Z = N╬\\Ed╬r + C = 12.76 kN\n",
             "F╬\\N,Ed╬r = Z / l╬\\eff╬r = 1.28 kN/cm\n",
             "zweiseitige Naht, nur eine Seite wird betrachtet",
             "je Naht: V╬\\p,Ed╬r = V╬\\p,Ed╬r/2 = 25.00 kN\n",
             "je Naht: V╬\\s,Ed╬r = V╬\\s,Ed╬r/2 = 20.00 kN\n",
             // The eccentric weld: N/l = 100 N/mm, and 6 ΔM/(a l) = 812 N/mm on its own line.
             "F╬\\N,Ed╬r = N╬\\Ed╬r / l╬\\eff╬r = 1.00 kN/cm\n"
             " F╬\\úM,Ed╬r = |úM╬\\p,Ed╬r|╬/.╬r6/a / l╬\\eff╬r = 8.12 kN/cm\n",
             // One side of two: N_Ed = N_Ed/2 = 50 kN on the line before, n = 40 kN/l.
             "je Naht: N╬\\Ed╬r = N╬\\Ed╬r/2 = 50.00 kN\n",
             "F╬\\N,Ed╬r = (N╬\\Ed╬r - M╬\\p,Ed╬r/t╬\\2╬r) / l╬\\eff╬r = 4.00 kN/cm\n",
             // The butt welds: the lever arm between their throats in the formula.
             "F╬\\N,Ed╬r = (M╬\\p,Ed╬r/(t╬\\2╬r - a╬/.╬rsin(║))) / l╬\\eff╬r = 5.00 kN/cm\n",
             "F╬\\N,Ed╬r = (N╬\\Ed╬r - M╬\\p,Ed╬r/(t╬\\2╬r - a╬/.╬rsin(║))) / l╬\\eff╬r = 5.00 kN/cm\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The couple with lever arm a is gone from every line.
    EXPECT_EQ(text.find("úM╬\\p,Ed╬r/a"), std::string::npos) << text;
    EXPECT_EQ(text.find("t╬\\2╬r/2 - M"), std::string::npos) << text;
}

TEST_F(WeldForce, ResultantByForceInputAndZeroGeometry)
{
    joint.side = WELD_TWO_SIDED;
    joint.N_Ed = 100000;
    joint.V_p_Ed = 50000;
    // F = (σ⊥² + τ⊥² + τ∥²)^½ per length of one of the two welds: σ⊥ = τ⊥ =
    // 500 000/√2 from N/2, τ∥ = 250 000 N/m from V_p/2.
    ASSERT_EQ(Weld_Resultant_Force(&joint, nullptr, 0), 0);
    EXPECT_NEAR(joint.F_w_Ed_result, std::sqrt(500000.0 * 500000.0 + 250000.0 * 250000.0), 1e-6);
    EXPECT_NEAR(joint.sigma_w_Ed, joint.F_w_Ed_result * 0.001 / 5, 1e-9);
    // Stresses given: F_w,Ed = σ_w,Ed·a.
    joint.force_input = WELD_INPUT_STRESSES;
    joint.sigma_w_Ed = 120;
    ASSERT_EQ(Weld_Resultant_Force(&joint, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(joint.F_w_Ed_result, 600000.0);
    // Forces given: σ_w,Ed = F_w,Ed/a (the components the plate's forces left
    // cleared: given, they would form the resultant).
    joint.force_input = WELD_INPUT_FORCES;
    joint.F_Ed_sigma_perp = joint.F_Ed_tau_perp = joint.F_Ed_tau_par = 0;
    joint.F_w_Ed = 400000;
    ASSERT_EQ(Weld_Resultant_Force(&joint, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(joint.sigma_w_Ed, 80.0);

    struct {
        const char* name;
        int    input;
        double a, l_eff;
        const char* line;
    } zero[] = {
        {"no length", WELD_INPUT_PLATE, 5, 0, "wirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar"},
        {"no throat", WELD_INPUT_PLATE, 0, 100, "wirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar"},
        {"no throat, forces", WELD_INPUT_FORCES, 0, 100, "wirksame Nahtdicke = 0  ê  Kraft nicht wirksam"},
        {"no throat, stresses", WELD_INPUT_STRESSES, 0, 100,
         "wirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar"},
    };
    for (const auto& z : zero) {
        joint.force_input = z.input;
        joint.weld.a = z.a;
        joint.l_eff = z.l_eff;
        EXPECT_EQ(Weld_Resultant_Force(&joint, out, 2), 1) << z.name;
        EXPECT_EQ(joint.F_w_Ed_result, 0.0) << z.name;
        Para_EndText(out);
        EXPECT_NE(Contents(out).find(z.line), std::string::npos) << z.name;
    }
    // A moment about the weld axis with no plate thickness: refused, no infinity.
    joint.force_input = WELD_INPUT_PLATE;
    joint.weld.a = 5;
    joint.l_eff = 100;
    joint.plate2.t = 0;
    joint.M_p_Ed = 1000;
    EXPECT_EQ(Weld_Forces_on_Throat(&joint, nullptr, 0), 1);
    EXPECT_EQ(joint.F_Ed_sigma_perp, 0.0);
    // Butt welds from both faces whose throats would meet, a sin θ = t_2: no
    // lever arm t_2 - a sin θ between them, refused with its reason.
    joint.weld.kind = WELD_BUTT;
    joint.weld.a = 10;
    joint.plate2.t = 10;
    EXPECT_EQ(Weld_Forces_on_Throat(&joint, out, 2), 1);
    EXPECT_EQ(joint.F_Ed_sigma_perp, 0.0);
    Para_EndText(out);
    EXPECT_NE(Contents(out).find("t╬\\2╬r - a╬/.╬rsin(║) = 0.00 mm  ê  Kräfte nicht ermittelbar"), std::string::npos)
        << Contents(out);
}

}  // namespace
