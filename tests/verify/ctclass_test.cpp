// The class of one plate part against EN 1993-1-1 Table 5.2 (S355, epsilon =
// 0.814): internal parts in compression, bending and bending with compression,
// outstands with the free edge compressed or in tension (k_sigma of EN
// 1993-1-5 Table 4.2), circular tubes (d/t in epsilon²) and the angle rules;
// every limit is probed just below and just above. Then the raised class-3
// limit of 5.5.2(9), the utilisation and its rounding, and the protocol lines.
// Aluminium parts against EN 1999-1-1 6.1.4: the four rows of Table 6.2
// probed at every limit, the slenderness beta of stress gradients (eq. 6.1 to
// 6.4) and of round tubes (6.1.4.3(3)), and their protocol line.
#include "verify_fixture.h"

#include "ktools/koliwrt.h"
#include "verify/ctclass.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace {

using kxverify::EPS_355;
using kxverify::Has;
using kxverify::PrintTest;

TEST(CalcEpsilon, FollowsTable52)
{
    EXPECT_NEAR(Calc_Epsilon(355, 0, nullptr), 0.814, 0.0005);
    EXPECT_NEAR(Calc_Epsilon(355, 210000, nullptr), EPS_355, 1e-12);
    EXPECT_NEAR(Calc_Epsilon(275, 0, nullptr), 0.924, 0.0005);
    EXPECT_NEAR(Calc_Epsilon(420, 0, nullptr), 0.748, 0.0005);
    EXPECT_NEAR(Calc_Epsilon(460, 0, nullptr), 0.715, 0.0005);
    // S235 at the reference modulus is exactly 1, so that limits stay exact.
    EXPECT_EQ(Calc_Epsilon(235, 210000, nullptr), 1.0);
    EXPECT_NEAR(Calc_Epsilon(235, 200000, nullptr), sqrt(200000.0 / 210000), 1e-12);
    EXPECT_EQ(Calc_Epsilon(0, 210000, nullptr), 0.0);
    EXPECT_EQ(Calc_Epsilon(0.0005, 210000, nullptr), 0.0);
}

class PlateProtocol : public PrintTest {};

TEST_F(PlateProtocol, EpsilonFormula)
{
    Calc_Epsilon(355, 210000, print);
    EXPECT_EQ(Text(), "¥ = (235/355)╬/0.5╬r = 0.814\n");
}

TEST_F(PlateProtocol, EpsilonFormulaWithOtherModulus)
{
    Calc_Epsilon(355, 200000, print);
    EXPECT_EQ(Text(), "¥ = (235/355╬/.╬r200000/210000)╬/0.5╬r = 0.794\n");
}

// One stress state of Table 5.2 with its three limits in units of epsilon
// (epsilon² for the tube).
struct Limit_Case {
    const char* what;
    int    kind;
    double alpha;
    double L1, L2, L3;
};

const Limit_Case LIMITS[] = {
    {"internal, compression", CT_INTERNAL, 1000, 33, 38, 42},
    // The whole width compressed under a gradient, alpha 2: psi = 0.5. Classes
    // 1 and 2 of compression, class 3 42/(0.67 + 0.33 psi) = 50.30 (Table 5.2
    // sheet 1, psi > -1), as on the line-model roads; 42 of pure compression
    // put RHS 400 x 200 x 10 S355 under N + M_y in class 4 on the 6.2 road only.
    {"internal, compression with gradient", CT_INTERNAL, 2.0, 33, 38, 42 / (0.67 + 0.33 * 0.5)},
    {"internal, bending", CT_INTERNAL, 0.5, 72, 83, 124},
    // alpha = 0.509 lies in the band of pure bending, whose 72, 83, 124 the
    // formulas of its own alpha and psi = 1 - 1/alpha = -0.9646 undercut:
    // 396/(13 alpha - 1) = 70.50, 456/(13 alpha - 1) = 81.18, 42/(0.67 +
    // 0.33 psi) = 119.43 (Table 5.2 sheet 1); the band never gives more.
    {"internal, bending within 0.01", CT_INTERNAL, 0.509, 396 / (13 * 0.509 - 1), 456 / (13 * 0.509 - 1),
     42 / (0.67 + 0.33 * (1 - 1 / 0.509))},
    // alpha = 0.495 (psi = -1.0202): 36/alpha = 72.73, 41.5/alpha = 83.84 and
    // 62 (1 - psi) sqrt(-psi) = 126.5 lie above the band's, which stand.
    {"internal, bending within 0.01 below 0.5", CT_INTERNAL, 0.495, 72, 83, 124},
    // alpha = 0.51: 396/(13 alpha - 1), 456/(13 alpha - 1); psi = -0.961.
    {"internal, alpha 0.51", CT_INTERNAL, 0.51, 70.3375, 80.9947, 42 / (0.67 + 0.33 * (1 - 1 / 0.51))},
    // alpha = 0.7, psi = -0.4286: 48.89, 56.30 and 42/(0.67 + 0.33 psi) = 79.46.
    {"internal, alpha 0.7", CT_INTERNAL, 0.7, 48.8889, 56.2963, 79.4595},
    // alpha = 0.4, psi = -1.5: 36/alpha, 41.5/alpha, 62 (1 - psi) sqrt(-psi).
    {"internal, alpha 0.4", CT_INTERNAL, 0.4, 90, 103.75, 189.8347},
    // alpha = 0.25, psi = -3: 62 * 4 * sqrt(3).
    {"internal, alpha 0.25", CT_INTERNAL, 0.25, 144, 166, 429.5486},
    {"outstand, compression", CT_OUTSTAND, 1000, 9, 10, 14},
    // The whole width compressed under a gradient, psi = 0.5 (Table 5.2 sheet
    // 2, 21 sqrt(k_sigma), EN 1993-1-5 Table 4.2): the free edge the more
    // compressed, k_sigma = 0.57 - 0.21 psi + 0.07 psi² = 0.4825; the
    // supported edge the more compressed, k_sigma = 0.578/(psi + 0.34) = 0.6881.
    {"outstand, compressed, tip more", CT_OUTSTAND, 2.0, 9, 10, 21 * sqrt(0.4825)},
    {"outstand, compressed, root more", CT_OUTSTAND, -2.0, 9, 10, 21 * sqrt(0.578 / 0.84)},
    // Free edge compressed, alpha = 0.6, psi = -0.667: k_sigma = 0.741.
    {"outstand, tip compressed", CT_OUTSTAND, 0.6, 15, 16.6667, 21 * sqrt(0.7411111)},
    // Free edge in tension, alpha = 0.6, psi = -0.667: k_sigma = 12.633.
    {"outstand, tip in tension", CT_OUTSTAND, -0.6, 19.3649, 21.5166, 21 * sqrt(12.633333)},
    // psi = -1.5 is outside Table 4.2: k_sigma at psi = -1 is 23.8.
    {"outstand, tip in tension, psi below -1", CT_OUTSTAND, -0.4, 35.5756, 39.5285,
     21 * sqrt(23.8)},
    {"tube", CT_TUBE, 1000, 50, 70, 90},
    {"tube in bending", CT_TUBE, 0.5, 50, 70, 90},
};

TEST(CtClassifyPlate, Table52LimitsAtS355)
{
    const double tolerance = 0.002;
    for (const Limit_Case& c : LIMITS) {
        SCOPED_TRACE(c.what);
        const double unit = c.kind == CT_TUBE ? EPS_355 * EPS_355 : EPS_355;
        const double limit[3] = {c.L1, c.L2, c.L3};
        for (int j = 0; j < 3; j++) {
            SCOPED_TRACE(j + 1);
            EXPECT_EQ(CT_Classify_Plate(c.kind, 0, nullptr, (limit[j] - tolerance) * unit, 355, 0,
                                        c.alpha, 0, 0, nullptr, 0, nullptr),
                      j + 1);
            // Above the limit beyond the one rule of a utilisation (a ratio
            // below 1.001 of its limit meets it, Judged_Utilisation).
            EXPECT_EQ(CT_Classify_Plate(c.kind, 0, nullptr, (limit[j] * 1.001 + tolerance) * unit, 355, 0,
                                        c.alpha, 0, 0, nullptr, 0, nullptr),
                      j + 2);
        }
    }
}

// The limits as c/t values of Table 5.2 for S355 (epsilon = 0.814), read back
// from the utilisation against each class: c/t / U.
TEST(CtClassifyPlate, LimitsAsRatiosOfTable52)
{
    struct Row {
        int kind;
        double alpha;
        double ratio[3];
    } rows[] = {
        {CT_INTERNAL, 1000, {26.85, 30.92, 34.17}},
        {CT_INTERNAL, 0.5, {58.58, 67.53, 100.89}},
        {CT_OUTSTAND, 1000, {7.32, 8.14, 11.39}},
        {CT_TUBE, 1000, {33.10, 46.34, 59.58}},
    };
    for (const Row& row : rows) {
        for (int k = 1; k <= 3; k++) {
            double U = 0;
            CT_Classify_Plate(row.kind, k, &U, 10, 355, 0, row.alpha, 0, 0, nullptr, 0, nullptr);
            EXPECT_NEAR(10 / U, row.ratio[k - 1], 0.006) << row.kind << " class " << k;
        }
    }
}

// The angle rules of EN 1993-1-1 Table 5.2 sheet 3 are limits of class 3
// only (h/t <= 15 eps, (b + h)/2t <= 11.5 eps): classes 1 and 2 of an angle
// come from its legs as outstands (sheet 2, c/t <= 9 and 10 eps), so a ratio
// within a rule sets no class above 1 and one beyond it class 4.
TEST(CtClassifyPlate, AngleRulesAreLimitsOfClass3Only)
{
    for (const auto& rule : {std::make_pair(CT_ANGLE_LEG, 15.0), std::make_pair(CT_ANGLE_MEAN, 11.5)}) {
        for (double lambda : {9.5, 10.5, rule.second - 0.002}) {
            EXPECT_EQ(CT_Classify_Plate(rule.first, 0, nullptr, lambda * EPS_355, 355, 0, 1000, 0, 0,
                                        nullptr, 0, nullptr),
                      1)
                << rule.first << " " << lambda;
        }
        EXPECT_EQ(CT_Classify_Plate(rule.first, 0, nullptr, (rule.second * 1.001 + 0.002) * EPS_355, 355,
                                    0, 1000, 0, 0, nullptr, 0, nullptr),
                  4);
        double U = 0;
        CT_Classify_Plate(rule.first, 2, &U, 10 * EPS_355, 355, 0, 1000, 0, 0, nullptr, 0, nullptr);
        EXPECT_NEAR(U, 10 / rule.second, 1e-9);
    }
}

TEST(CtClassifyPlate, RatioOnALimitKeepsTheLowerClass)
{
    EXPECT_EQ(CT_Classify_Plate(CT_INTERNAL, 0, nullptr, 42 * EPS_355, 355, 0, 1000, 0, 0, nullptr,
                                0, nullptr),
              3);
    // A ratio below 1.001 of the limit meets it (Judged_Utilisation), one
    // at 1.002 misses it.
    EXPECT_EQ(CT_Classify_Plate(CT_INTERNAL, 0, nullptr, 42.02 * EPS_355, 355, 0, 1000, 0, 0,
                                nullptr, 0, nullptr),
              3);
    EXPECT_EQ(CT_Classify_Plate(CT_INTERNAL, 0, nullptr, 42.084 * EPS_355, 355, 0, 1000, 0, 0,
                                nullptr, 0, nullptr),
              4);
    // S235: epsilon = 1 exactly.
    for (double limit : {33.0, 38.0, 42.0}) {
        EXPECT_EQ(CT_Classify_Plate(CT_INTERNAL, 0, nullptr, limit, 235, 210000, 1000, 0, 0,
                                    nullptr, 0, nullptr),
                  limit == 33 ? 1 : limit == 38 ? 2 : 3);
    }
}

// A part whose far end is near zero stress has the rows of its own psi on
// both sides of psi = 0 (EN 1993-1-1 Table 5.2 written out in
// Table52_Limits_of, k_sigma of EN 1993-1-5 Tables 4.1 and 4.2), alpha =
// 1/(1 - psi) for psi < 0: no band of coefficients just below 1 counts as
// uniform compression. The coefficient is that of every road's stress state
// (CT_Coefficient_of_Psi). Each limit probed just below and just above at
// S355.
TEST(CtClassifyPlate, PsiThroughZeroTakesTheRowsOfItsPsi)
{
    const struct {
        const char* what;
        int kind;
        double sign;   // of the coefficient: negative with the root the more compressed
        kxverify::Table52_Part part;
    } rows[] = {{"internal", CT_INTERNAL, 1, kxverify::T52_INTERNAL},
                {"outstand, free edge more compressed", CT_OUTSTAND, 1, kxverify::T52_FREE_EDGE},
                {"outstand, root more compressed", CT_OUTSTAND, -1, kxverify::T52_ROOT}};
    for (double psi : kxverify::PSI_THROUGH_ZERO) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.what) + ", psi " + std::to_string(psi));
            const double coefficient = row.sign * CT_Coefficient_of_Psi(psi);
            EXPECT_NEAR(CT_Psi_of_Coefficient(coefficient), psi, 1e-12);
            const kxverify::Table52_Limits t = kxverify::Table52_Limits_of(row.part, psi);
            for (int j = 0; j < 3; j++) {
                SCOPED_TRACE(j + 1);
                EXPECT_EQ(CT_Classify_Plate(row.kind, 0, nullptr, (t.L[j] - 0.002) * EPS_355, 355, 0,
                                            coefficient, 0, 0, nullptr, 0, nullptr),
                          j + 1);
                EXPECT_EQ(CT_Classify_Plate(row.kind, 0, nullptr, (t.L[j] * 1.001 + 0.002) * EPS_355, 355,
                                            0, coefficient, 0, 0, nullptr, 0, nullptr),
                          j + 2);
            }
        }
    }
}

// The welded I web of the finding: c/t = 60.00 in S235, psi = -0.005,
// sigma_1 = 0.9 f_y. Class 3 by 42/(0.67 + 0.33 psi) = 62.84, raised by
// (f_y/(gamma_M0 sigma_com))^0.5 = (1/0.9)^0.5 (EN 1993-1-1 5.5.2(9)) to
// 66.24: U = 60/66.24 = 0.906, where the 42 of uniform compression (44.27
// raised) made it class 4 on three roads.
TEST(CtClassifyPlate, WebWithItsFarEndNearZeroStressIsClass3)
{
    const double psi = -0.005;
    const double raised = 42 / (0.67 + 0.33 * psi) / sqrt(0.9);
    EXPECT_NEAR(raised, 66.24, 0.005);
    double U = 0;
    EXPECT_EQ(CT_Classify_Plate(CT_INTERNAL, 3, &U, 60, 235, 210000, CT_Coefficient_of_Psi(psi), 0.9 * 235,
                                1.0, nullptr, 0, nullptr),
              3);
    EXPECT_NEAR(U, 60 / raised, 1e-9);
    // One end exactly at zero stress: psi = 0, 42/0.67 = 62.69 (not 42).
    EXPECT_EQ(CT_Classify_Plate(CT_INTERNAL, 3, &U, 60, 235, 210000, 1, 0, 0, nullptr, 0, nullptr), 3);
    EXPECT_NEAR(U, 60 / (42 / 0.67), 1e-9);
}

// Internal part under bending and compression: one plate, one class. The
// class-3 limit is 42/(0.67 + 0.33 psi): alpha = 0.6 (psi = -2/3) gives
// 93.33, where 126/(psi + 2) would give 94.5.
TEST(CtClassifyPlate, Class3OfBendingAndCompressionIsTheEnForm)
{
    const double psi = 1 - 1 / 0.6;
    const double L3 = 42 / (0.67 + 0.33 * psi);
    EXPECT_NEAR(L3, 93.333, 0.001);
    EXPECT_EQ(CT_Classify_Plate(CT_INTERNAL, 0, nullptr, (L3 - 0.01) * EPS_355, 355, 0, 0.6, 0, 0,
                                nullptr, 0, nullptr),
              3);
    EXPECT_EQ(CT_Classify_Plate(CT_INTERNAL, 0, nullptr, 94 * EPS_355, 355, 0, 0.6, 0, 0, nullptr,
                                0, nullptr),
              4);
}

// ---------------------------------------------------------------------------
// Stainless steel, EN 1993-1-4 Table 5.2 (edition with A1:2015)
// ---------------------------------------------------------------------------

// 1.4401 with f_y = 220 N/mm², E = 200000 N/mm²: epsilon = (235/220
// 200000/210000)^0.5 = 1.00862 (EN 1993-1-4 Table 5.2).
const double F_Y_1_4401 = 220, E_STAINLESS = 200000;
const double EPS_1_4401 = 1.0086208;

int Stainless(int kind, double ct, double alpha, int k = 0, double* U = nullptr,
              double alpha_plastic = 0)
{
    return CT_Classify_Steel_Plate(CT_Steel_Part{CT_STAINLESS_STEEL, alpha_plastic}, kind, k, U,
                                   ct, F_Y_1_4401, E_STAINLESS, alpha, 0, 0, nullptr, 0, nullptr);
}

// The limits in units of epsilon, each probed just below and just above. The
// internal parts are those of EN 1993-1-4 Table 5.2; outstands, angles and
// tubes of that table equal those of EN 1993-1-1.
const Limit_Case STAINLESS_LIMITS[] = {
    {"internal, compression", CT_INTERNAL, 1000, 33, 35, 37},
    {"internal, bending", CT_INTERNAL, 0.5, 72, 76, 90},
    // alpha = 0.7, psi = -0.4286: 396/(13 alpha - 1) = 48.89, 420/(13 alpha -
    // 1) = 51.85, 18.5 sqrt(k_sigma) with k_sigma = 7.81 - 6.29 psi + 9.78
    // psi² = 12.3020 (EN 1993-1-5 Table 4.1): 64.887.
    {"internal, alpha 0.7", CT_INTERNAL, 0.7, 48.8889, 51.8519, 64.8874},
    // alpha = 0.4, psi = -1.5: 36/alpha, 38/alpha, k_sigma = 5.98 (1 - psi)²
    // = 37.375: 18.5 sqrt(k_sigma) = 113.10.
    {"internal, alpha 0.4", CT_INTERNAL, 0.4, 90, 95, 113.0997},
    // alpha = 1/3, psi = -2: 36/alpha = 108, 38/alpha = 114, k_sigma = 5.98
    // (1 + 2)² = 53.82 (EN 1993-1-5 Table 4.1): 18.5 sqrt(53.82) = 135.72;
    // alpha = 1/4, psi = -3: 144, 152, k_sigma = 5.98 (1 + 3)² = 95.68: 180.96.
    {"internal, psi -2", CT_INTERNAL, 1.0 / 3, 108, 114, 135.7199},
    {"internal, psi -3", CT_INTERNAL, 0.25, 144, 152, 180.9599},
    // psi = 0.5 (alpha 2, both edges compressed): classes 1 and 2 of
    // compression, class 3 18.5 sqrt(k_sigma) with k_sigma = 8.2/(1.05 + psi)
    // = 5.2903 (EN 1993-1-5 Table 4.1): 42.551, not the 37 of compression.
    {"internal, compression with gradient", CT_INTERNAL, 2.0, 33, 35, 18.5 * sqrt(8.2 / 1.55)},
    {"outstand, compression", CT_OUTSTAND, 1000, 9, 10, 14},
    // The whole width compressed under a gradient, psi = 0.5 (Table 5.2 sheet
    // 2, 21 sqrt(k_sigma), EN 1993-1-5 Table 4.2): the free edge the more
    // compressed, k_sigma = 0.57 - 0.21 psi + 0.07 psi² = 0.4825; the
    // supported edge the more compressed, k_sigma = 0.578/(psi + 0.34) = 0.6881.
    {"outstand, compressed, tip more", CT_OUTSTAND, 2.0, 9, 10, 21 * sqrt(0.4825)},
    {"outstand, compressed, root more", CT_OUTSTAND, -2.0, 9, 10, 21 * sqrt(0.578 / 0.84)},
    {"outstand, tip compressed", CT_OUTSTAND, 0.6, 15, 16.6667, 21 * sqrt(0.7411111)},
    {"tube", CT_TUBE, 1000, 50, 70, 90},
};

TEST(CtClassifyStainlessPlate, Table52OfEn1993_1_4)
{
    EXPECT_NEAR(Calc_Epsilon(F_Y_1_4401, E_STAINLESS, nullptr), EPS_1_4401, 1e-7);
    const double tolerance = 0.002;
    for (const Limit_Case& c : STAINLESS_LIMITS) {
        SCOPED_TRACE(c.what);
        const double unit = c.kind == CT_TUBE ? EPS_1_4401 * EPS_1_4401 : EPS_1_4401;
        const double limit[3] = {c.L1, c.L2, c.L3};
        for (int j = 0; j < 3; j++) {
            SCOPED_TRACE(j + 1);
            EXPECT_EQ(Stainless(c.kind, (limit[j] - tolerance) * unit, c.alpha), j + 1);
            EXPECT_EQ(Stainless(c.kind, (limit[j] * 1.001 + tolerance) * unit, c.alpha), j + 2);
        }
    }
}

// The cases of the welded sections in 1.4401: a web c/t = 80 in bending is
// 79.32 epsilon, class 3 (76 < 79.32 <= 90), where the carbon-steel limits
// made it class 2 (<= 83); a box wall (215 - 2 5)/5 = 41 in compression is
// 40.65 epsilon, class 4 (> 37), where 42 made it class 3.
TEST(CtClassifyStainlessPlate, WeldedSectionsOf1_4401)
{
    double U = 0;
    EXPECT_EQ(Stainless(CT_INTERNAL, 80, 0.5, 3, &U), 3);
    EXPECT_NEAR(U, 80 / (90 * EPS_1_4401), 1e-6);
    EXPECT_EQ(CT_Classify_Plate(CT_INTERNAL, 0, nullptr, 80, F_Y_1_4401, E_STAINLESS, 0.5, 0, 0,
                                nullptr, 0, nullptr),
              2);
    EXPECT_EQ(Stainless(CT_INTERNAL, 41, 1000, 3, &U), 4);
    EXPECT_NEAR(U, 41 / (37 * EPS_1_4401), 1e-6);   // 1.0987
    EXPECT_EQ(CT_Classify_Plate(CT_INTERNAL, 0, nullptr, 41, F_Y_1_4401, E_STAINLESS, 1000, 0, 0,
                                nullptr, 0, nullptr),
              3);
}

// Table 5.2 sheet 2: alpha of classes 1 and 2 from the plastic stress
// distribution, the class-3 limit from the elastic psi. An outstand of c/t
// 11.5 in S235 with its free edge compressed, elastic alpha 0.837: class 2 by
// 10/0.837 = 11.95; with the plastic alpha 1 the limit is 10 and the class-3
// limit 21 sqrt(k_sigma) (psi = 1 - 1/0.837 = -0.195, k_sigma = 0.57 + 0.041 +
// 0.0027 = 0.6137, 16.45) holds: class 3.
TEST(CtClassifySteelPlate, PlasticAlphaForClasses1And2)
{
    const double alpha = 0.837;
    auto classify = [&](double alpha_plastic, int k, double* U) {
        return CT_Classify_Steel_Plate(CT_Steel_Part{CT_CARBON_STEEL, alpha_plastic}, CT_OUTSTAND,
                                       k, U, 11.5, 235, 210000, alpha, 0, 0, nullptr, 0, nullptr);
    };
    double U = 0;
    EXPECT_EQ(classify(0, 2, &U), 2);
    EXPECT_NEAR(U, 11.5 / (10 / alpha), 1e-9);
    EXPECT_EQ(classify(1, 2, &U), 3);
    EXPECT_NEAR(U, 11.5 / 10, 1e-9);
    EXPECT_EQ(classify(1, 3, &U), 3);
    const double psi = 1 - 1 / alpha;
    EXPECT_NEAR(U, 11.5 / (21 * sqrt(0.57 - 0.21 * psi + 0.07 * psi * psi)), 1e-9);
    // A plastic alpha with the supported edge compressed: 9/(alpha sqrt
    // alpha) and 10/(alpha sqrt alpha) at alpha = 0.8: 12.58, 13.98.
    EXPECT_EQ(classify(-0.8, 1, &U), 1);
    EXPECT_NEAR(U, 11.5 / (9 / (0.8 * sqrt(0.8))), 1e-9);
    // Left in tension by the plastic distribution (alpha below 0.01): classes
    // 1 and 2 take the elastic class-3 limit 16.45.
    EXPECT_EQ(classify(0.001, 2, &U), 1);
    EXPECT_NEAR(U, 11.5 / (21 * sqrt(0.57 - 0.21 * psi + 0.07 * psi * psi)), 1e-9);
}

// Table 5.2 sheet 1 (EN 1993-1-4 Table 5.2 for stainless): an internal part
// takes alpha of classes 1 and 2 from the plastic stress block, psi of class
// 3 from the elastic stresses. c/t = 45 in S235 (epsilon 1) with the
// elastic alpha 0.6 (psi = -2/3, limit of class 3 42/(0.67 - 0.22) = 93.3):
// class 2 by 456/(13·0.6 - 1) = 67.06 (class 1 by 396/6.8 = 58.24), class 3 by
// the plastic alpha 0.9 (456/10.7 = 42.62); 0.4: 36/0.4 = 90, 41.5/0.4 =
// 103.75; stainless 420/(13 alpha - 1) and 38/alpha for class 2.
TEST(CtClassifySteelPlate, InternalPartTakesThePlasticAlphaForClasses1And2)
{
    const double alpha = 0.6, psi = 1 - 1 / alpha;
    struct Case {
        int table;
        double alpha_plastic;
        int k, cls;
        double limit;   // of class k
    };
    const Case cases[] = {
        {CT_CARBON_STEEL, 0, 2, 1, 456 / (13 * alpha - 1)},
        {CT_CARBON_STEEL, 0.9, 2, 3, 456 / (13 * 0.9 - 1)},
        {CT_CARBON_STEEL, 0.9, 1, 3, 396 / (13 * 0.9 - 1)},
        {CT_CARBON_STEEL, 0.9, 3, 3, 42 / (0.67 + 0.33 * psi)},
        {CT_CARBON_STEEL, 0.4, 1, 1, 36 / 0.4},
        {CT_CARBON_STEEL, 0.4, 2, 1, 41.5 / 0.4},
        {CT_STAINLESS_STEEL, 0.9, 2, 3, 420 / (13 * 0.9 - 1)},
        {CT_STAINLESS_STEEL, 0.4, 2, 1, 38 / 0.4},
        // Left in tension by the plastic block: the class-3 limit for all.
        {CT_CARBON_STEEL, 0.001, 2, 1, 42 / (0.67 + 0.33 * psi)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha_plastic);
        double U = 0;
        const int cls = CT_Classify_Steel_Plate(CT_Steel_Part{c.table, c.alpha_plastic},
                                                CT_INTERNAL, c.k, &U, 45, 235, 210000, alpha, 0,
                                                0, nullptr, 0, nullptr);
        if (c.table == CT_CARBON_STEEL) {
            EXPECT_EQ(cls, c.cls);
        }
        EXPECT_NEAR(U, 45 / c.limit, 1e-9);
    }
}

// A web in pure bending elastically (alpha 0.5) whose plastic block lies a
// little off its middle (alpha 0.509, within the band of bending): classes 1
// and 2 take the formula of that alpha, 396/(13 alpha - 1) = 70.50 and
// 456/(13 alpha - 1) = 81.18 (EN 1993-1-1 Table 5.2 sheet 1), never the
// band's 72 and 83: c/t 82 is class 3, and its utilisation against class 2
// is 82/81.18 = 1.010. A plastic alpha of 0.491 leaves the band's limits
// (36/alpha = 73.3 and 41.5/alpha = 84.5 lie above them): class 2.
TEST(CtClassifySteelPlate, BendingBandTakesThePlasticAlphaAboveTheMiddle)
{
    double U = 0;
    EXPECT_EQ(CT_Classify_Steel_Plate(CT_Steel_Part{CT_CARBON_STEEL, 0.509}, CT_INTERNAL, 2, &U, 82, 235, 210000,
                                      0.5, 0, 0, nullptr, 0, nullptr),
              3);
    EXPECT_NEAR(U, 82 / (456 / (13 * 0.509 - 1)), 1e-9);
    EXPECT_NEAR(456 / (13 * 0.509 - 1), 81.18, 0.005);
    EXPECT_EQ(CT_Classify_Steel_Plate(CT_Steel_Part{CT_CARBON_STEEL, 0.509}, CT_INTERNAL, 1, &U, 71, 235, 210000,
                                      0.5, 0, 0, nullptr, 0, nullptr),
              2);
    EXPECT_NEAR(U, 71 / (396 / (13 * 0.509 - 1)), 1e-9);
    EXPECT_EQ(CT_Classify_Steel_Plate(CT_Steel_Part{CT_CARBON_STEEL, 0.491}, CT_INTERNAL, 2, &U, 82, 235, 210000,
                                      0.5, 0, 0, nullptr, 0, nullptr),
              2);
    EXPECT_NEAR(U, 82 / 83.0, 1e-9);
}

TEST(CtClassifyPlate, NotClassified)
{
    double U = -1;
    // No compression, or too little.
    EXPECT_EQ(CT_Classify_Plate(CT_INTERNAL, 3, &U, 30, 355, 0, 0.005, 0, 0, nullptr, 0, nullptr), 0);
    EXPECT_EQ(U, 0.0);
    EXPECT_EQ(CT_Classify_Plate(CT_OUTSTAND, 3, &U, 30, 355, 0, -0.005, 0, 0, nullptr, 0, nullptr), 0);
    // A negative alpha has no meaning for an internal part.
    EXPECT_EQ(CT_Classify_Plate(CT_INTERNAL, 3, &U, 30, 355, 0, -0.5, 0, 0, nullptr, 0, nullptr), 0);
    // No yield strength, no ratio.
    EXPECT_EQ(CT_Classify_Plate(CT_INTERNAL, 3, &U, 30, 0, 0, 1000, 0, 0, nullptr, 0, nullptr), 0);
    EXPECT_EQ(CT_Classify_Plate(CT_INTERNAL, 3, &U, 0.0005, 355, 0, 1000, 0, 0, nullptr, 0, nullptr), 0);
    EXPECT_EQ(U, 0.0);
    // An unknown kind is an internal part.
    EXPECT_EQ(CT_Classify_Plate(7, 0, nullptr, 30, 355, 0, 1000, 0, 0, nullptr, 0, nullptr), 2);
}

TEST(CtClassifyPlate, RatioThatIsNoNumberIsClass4)
{
    double U = 0;
    EXPECT_EQ(CT_Classify_Plate(CT_INTERNAL, 3, &U, std::numeric_limits<double>::quiet_NaN(), 355,
                                0, 1000, 0, 0, nullptr, 0, nullptr),
              4);
    EXPECT_TRUE(std::isnan(U));
}

// EN 1993-1-1 5.5.2(9): a plate compressed below f_y/gamma_M0 has its class-3
// limit raised by sqrt(f_y/(gamma_M0 sigma_com)); the tube's by the factor.
TEST(CtClassifyPlate, RaisedClass3Limit)
{
    // Outstand 200 x 10, S235, sigma_com = 10: 14 sqrt(23.5) = 67.87.
    double U = 0;
    EXPECT_EQ(CT_Classify_Plate(CT_OUTSTAND, 3, &U, 20, 235, 0, 1000, 10, 1.0, nullptr, 0, nullptr), 3);
    EXPECT_NEAR(20 / U, 14 * sqrt(23.5), 1e-9);
    EXPECT_EQ(CT_Classify_Plate(CT_OUTSTAND, 3, &U, 20, 235, 0, 1000, 10, 0, nullptr, 0, nullptr), 4);
    EXPECT_EQ(CT_Classify_Plate(CT_OUTSTAND, 3, &U, 20, 235, 0, 1000, 0, 1.0, nullptr, 0, nullptr), 4);
    // f <= 1 never lowers the limit.
    EXPECT_EQ(CT_Classify_Plate(CT_OUTSTAND, 3, &U, 13.9, 235, 0, 1000, 300, 1.0, nullptr, 0, nullptr), 3);
    EXPECT_NEAR(13.9 / U, 14, 1e-9);
    // Tube: d/t = 100, S235, sigma_com = 117.5 (f = 2): 90 * 2 = 180.
    EXPECT_EQ(CT_Classify_Plate(CT_TUBE, 3, &U, 100, 235, 0, 1000, 117.5, 1.0, nullptr, 0, nullptr), 3);
    EXPECT_NEAR(100 / U, 180, 1e-9);
}

TEST(CtClassifyPlate, UtilisationAndItsRounding)
{
    double U = 0;
    // k = 1, 2, 3 and above refer to L1, L2, L3.
    CT_Classify_Plate(CT_INTERNAL, 1, &U, 16.5, 235, 0, 1000, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(U, 0.5, 1e-12);
    CT_Classify_Plate(CT_INTERNAL, 2, &U, 19, 235, 0, 1000, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(U, 0.5, 1e-12);
    CT_Classify_Plate(CT_INTERNAL, 5, &U, 21, 235, 0, 1000, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(U, 0.5, 1e-12);
    CT_Classify_Plate(CT_INTERNAL, 0, &U, 21, 235, 0, 1000, 0, 0, nullptr, 0, nullptr);
    EXPECT_EQ(U, 0.0);
    // Above 1 and below 1.001 it is 1; 1.001 stays.
    CT_Classify_Plate(CT_INTERNAL, 3, &U, 42 * 1.0005, 235, 0, 1000, 0, 0, nullptr, 0, nullptr);
    EXPECT_EQ(U, 1.0);
    CT_Classify_Plate(CT_INTERNAL, 3, &U, 42 * 1.001, 235, 0, 1000, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(U, 1.001, 1e-12);
}

TEST_F(PlateProtocol, WebInBendingAtLevel2)
{
    EXPECT_EQ(CT_Classify_Plate(CT_INTERNAL, 0, nullptr, 38.5, 355, 0, 0.5, 0, 0, print, 2, "Steg"), 1);
    EXPECT_EQ(Text(), "Steg\n  Q-Klasse 1 für c/t = 38.50 (beidseitig gestützt, Biegung) < "
                      "72.00╬/.╬r¥ = 58.58\n");
}

TEST_F(PlateProtocol, UniformCompressionPrintsAlphaButNotTheLoadCase)
{
    CT_Classify_Plate(CT_OUTSTAND, 0, nullptr, 10, 355, 0, 1000, 0, 0, print, 2, nullptr);
    EXPECT_EQ(Text(), "Q-Klasse 3 für ║ = 1.000,  c/t = 10.00 (einseitig gestützt) < "
                      "14.00╬/.╬r¥ = 11.39\n");
}

TEST_F(PlateProtocol, OutstandWithGradientShowsPsiAndKsigma)
{
    CT_Classify_Plate(CT_OUTSTAND, 0, nullptr, 10, 235, 0, -0.4, 0, 0, print, 2, nullptr);
    EXPECT_TRUE(Has(Text(), "(einseitig gestützt, Druck+Biegung (Ê = -1.00, k╬\\╠╬r = 23.80))"));
}

TEST_F(PlateProtocol, TubeAtLevel2)
{
    // d/t = 60 at S355: lambda = 60/0.662 = 90.64 > 90.
    EXPECT_EQ(CT_Classify_Plate(CT_TUBE, 0, nullptr, 60, 355, 0, 1000, 0, 0, print, 2, ""), 4);
    EXPECT_EQ(Text(), "Q-Klasse 4 für c/t = 60.00 (runder Hohlquerschnitt) > 90.00╬/.╬r¥² = "
                      "59.58\n");
}

TEST_F(PlateProtocol, UtilisationLineAtLevel2)
{
    double U = 0;
    CT_Classify_Plate(CT_INTERNAL, 2, &U, 19, 235, 0, 1000, 0, 0, print, 2, "Steg");
    EXPECT_EQ(Text(), "Steg\n  Q-Klasse 1 für ║ = 1.000,  c/t = 19.00 (beidseitig gestützt) < "
                      "33.00╬/.╬r¥ = 33.00\n  Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = 0.500,  "
                      "max c/t = 38.00╬/.╬r¥ = 38.00\n");
}

TEST_F(PlateProtocol, RaisedLimitLineReplacesTheMaximum)
{
    double U = 0;
    CT_Classify_Plate(CT_OUTSTAND, 3, &U, 20, 235, 0, 1000, 10, 1.0, print, 2, "");
    EXPECT_EQ(Text(), "Q-Klasse 3 für ║ = 1.000,  c/t = 20.00 (einseitig gestützt) < "
                      "67.87╬/.╬r¥ = 67.87\n"
                      "  ╠╬\\com,Ed╬r = 10.00 N/mm²:  max c/t = 4.85╬/.╬r14.00╬/.╬r¥ = "
                      "67.87╬/.╬r¥ = 67.87\n"
                      "  Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = 0.295\n");
}

TEST_F(PlateProtocol, Level1IsTheHeadAndTheShortUtilisation)
{
    double U = 0;
    CT_Classify_Plate(CT_INTERNAL, 3, &U, 21, 235, 0, 1000, 0, 0, print, 1, "Steg");
    CT_Classify_Plate(CT_INTERNAL, 0, &U, 21, 235, 0, 1000, 0, 0, print, 1, "");
    EXPECT_EQ(Text(), "Steg: Q-Klasse 1,  Ausnutzung U╬\\c/t╬r = 0.500Q-Klasse 1\n");
}

TEST_F(PlateProtocol, NothingAtLevel0OrForClass0)
{
    CT_Classify_Plate(CT_INTERNAL, 3, nullptr, 21, 235, 0, 1000, 0, 0, print, 0, "Steg");
    CT_Classify_Plate(CT_INTERNAL, 3, nullptr, 21, 235, 0, 0, 0, 0, print, 2, "Steg");
    EXPECT_EQ(Text(), "");
}

// ---------------------------------------------------------------------------
// Aluminium, EN 1999-1-1 6.1.4
// ---------------------------------------------------------------------------

const double F_O_EPS_1 = 250;   // N/mm²: epsilon = (250/f_o)^0.5 = 1

TEST(CalcAluEpsilon, FollowsClause6144)
{
    EXPECT_EQ(Calc_Alu_Epsilon(250), 1.0);
    EXPECT_NEAR(Calc_Alu_Epsilon(260), 0.98058, 0.00001);   // 6082 T6 > 5 mm, Table 3.2b
    EXPECT_NEAR(Calc_Alu_Epsilon(110), 1.50756, 0.00001);   // 6082 T4
    EXPECT_EQ(Calc_Alu_Epsilon(0), 0.0);
}

// EN 1999-1-1 Table 6.2, beta_1/eps, beta_2/eps, beta_3/eps by the buckling
// class of the alloy (Table 3.2) and welds: every limit of every row, on the
// limit (the lower class) and 0.01 above, for uniform compression (beta = b/t,
// eq. 6.1) at epsilon = 1.
TEST(CtClassifyAluPlate, Table62LimitsOfEveryRow)
{
    struct Row {
        const char* what;
        CT_Alu_Row row;
        double internal[3], outstand[3];
    };
    const Row rows[] = {
        {"class A, without welds", {0, 0}, {11, 16, 22}, {3, 4.5, 6}},
        {"class A, welded", {0, 1}, {9, 13, 18}, {2.5, 4, 5}},
        {"class B, without welds", {1, 0}, {13, 16.5, 18}, {3.5, 4.5, 5}},
        {"class B, welded", {1, 1}, {10, 13.5, 15}, {3, 3.5, 4}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        for (int kind : {CT_INTERNAL, CT_OUTSTAND}) {
            const double* beta = kind == CT_INTERNAL ? r.internal : r.outstand;
            for (int j = 0; j < 3; j++) {
                SCOPED_TRACE(kind == CT_INTERNAL ? "internal" : "outstand");
                EXPECT_EQ(CT_Classify_Alu_Plate(kind, 0, nullptr, beta[j], F_O_EPS_1, r.row, 1000,
                                                nullptr, 0, nullptr),
                          j + 1);
                EXPECT_EQ(CT_Classify_Alu_Plate(kind, 0, nullptr, beta[j] * 1.001 + 0.01, F_O_EPS_1, r.row,
                                                1000, nullptr, 0, nullptr),
                          j + 2);
            }
        }
    }
}

// Parts with their slenderness beta worked by hand and the class Table 6.2
// gives it (class A without welds: 11, 16, 22 and 3, 4.5, 6; class B welded:
// 10, 13.5, 15 and 3, 3.5, 4).
TEST(CtClassifyAluPlate, SlendernessOfGradientsAndTubes)
{
    const CT_Alu_Row A = {0, 0}, B_WELDED = {1, 1};
    struct Case {
        const char* what;
        int kind;
        CT_Alu_Row row;
        double alpha, ct, f_o;
        int expected;
    };
    const Case cases[] = {
        // Pure bending, psi = -1: beta = 0.40 b/t (eq. 6.2).
        {"internal, bending, beta 20.0", CT_INTERNAL, A, 0.5, 50, F_O_EPS_1, 3},
        {"internal, bending, beta 22.4", CT_INTERNAL, A, 0.5, 56, F_O_EPS_1, 4},
        {"internal, bending, beta 4.4", CT_INTERNAL, A, 0.5, 11, F_O_EPS_1, 1},
        // alpha = 2/3, psi = -0.5: eta = 0.70 + 0.30 psi = 0.55 (eq. 6.4).
        {"internal, psi -0.5, beta 16.5", CT_INTERNAL, A, 2.0 / 3, 30, F_O_EPS_1, 3},
        {"internal, psi -0.5, beta 10.45", CT_INTERNAL, A, 2.0 / 3, 19, F_O_EPS_1, 1},
        // The whole width compressed under a gradient, alpha 2: psi = 0.5, eta
        // = 0.85 (eq. 6.4, 1 >= psi >= -1), as on the line-model roads; the
        // eta = 1 of uniform compression put c/t 25 in class 4.
        {"internal, psi 0.5, beta 21.25", CT_INTERNAL, A, 2.0, 25, F_O_EPS_1, 3},
        {"internal, psi 0.5, beta 22.1", CT_INTERNAL, A, 2.0, 26, F_O_EPS_1, 4},
        {"outstand, root more compressed, psi 0.5, beta 5.95", CT_OUTSTAND, A, -2.0, 7, F_O_EPS_1, 3},
        {"outstand, toe more compressed, psi 0.5, beta 6.5", CT_OUTSTAND, A, 2.0, 6.5, F_O_EPS_1, 4},
        // alpha = 1/3, psi = -2: eta = 0.80/(1 - psi) = 0.267 (eq. 6.4).
        {"internal, psi -2, beta 21.3", CT_INTERNAL, A, 1.0 / 3, 80, F_O_EPS_1, 3},
        {"internal, psi -2, beta 22.7", CT_INTERNAL, A, 1.0 / 3, 85, F_O_EPS_1, 4},
        // Outstand with its toe the more compressed edge: beta = b/t (eq. 6.1).
        {"outstand, toe compressed, beta 5.0", CT_OUTSTAND, A, 0.5, 5, F_O_EPS_1, 3},
        {"outstand, toe compressed, beta 6.5", CT_OUTSTAND, A, 0.5, 6.5, F_O_EPS_1, 4},
        // Outstand with its root the more compressed edge, psi = -1: eta = 0.40.
        {"outstand, root compressed, beta 2.8", CT_OUTSTAND, A, -0.5, 7, F_O_EPS_1, 1},
        {"outstand, root compressed, beta 5.6", CT_OUTSTAND, A, -0.5, 14, F_O_EPS_1, 3},
        {"outstand, root compressed, beta 6.4", CT_OUTSTAND, A, -0.5, 16, F_O_EPS_1, 4},
        {"outstand, class B welded, beta 3.6", CT_OUTSTAND, B_WELDED, 1000, 3.6, F_O_EPS_1, 3},
        // Round tube: beta = 3 (D/t)^0.5 with D = d - t to the wall's midline.
        {"tube d/t 10, beta 9.0", CT_TUBE, A, 1000, 10, F_O_EPS_1, 1},
        {"tube d/t 26, beta 15.0", CT_TUBE, A, 1000, 26, F_O_EPS_1, 2},
        {"tube d/t 50, beta 21.0", CT_TUBE, A, 1000, 50, F_O_EPS_1, 3},
        {"tube d/t 55, beta 22.05", CT_TUBE, A, 1000, 55, F_O_EPS_1, 4},
        {"tube in bending, d/t 50", CT_TUBE, A, 0.5, 50, F_O_EPS_1, 3},
        {"tube class B welded, beta 15.0 on beta_3", CT_TUBE, B_WELDED, 1000, 26, F_O_EPS_1, 3},
        // f_o = 260 (6082 T6, t > 5 mm): beta_3 eps = 22 x 0.98058 = 21.57.
        {"internal, f_o 260, c/t 21.5", CT_INTERNAL, A, 1000, 21.5, 260, 3},
        {"internal, f_o 260, c/t 21.6", CT_INTERNAL, A, 1000, 21.6, 260, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CT_Classify_Alu_Plate(c.kind, 0, nullptr, c.ct, c.f_o, c.row, c.alpha, nullptr, 0,
                                        nullptr),
                  c.expected);
    }
}

TEST(CtClassifyAluPlate, UtilisationAgainstTheLimitOfClassK)
{
    const CT_Alu_Row A = {0, 0};
    double U = 0;
    // c/t = 11 against beta_3 = 22 and beta_2 = 16 (class A, internal).
    EXPECT_EQ(CT_Classify_Alu_Plate(CT_INTERNAL, 3, &U, 11,
                                    F_O_EPS_1, A, 1000, nullptr, 0, nullptr),
              1);
    EXPECT_DOUBLE_EQ(U, 0.5);
    CT_Classify_Alu_Plate(CT_INTERNAL, 2, &U, 11, F_O_EPS_1, A, 1000, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(U, 11.0 / 16);
    // No compression, no ratio: not classified.
    EXPECT_EQ(CT_Classify_Alu_Plate(CT_INTERNAL, 3, &U, 11,
                                    F_O_EPS_1, A, 0, nullptr, 0, nullptr),
              0);
    EXPECT_EQ(U, 0);
    EXPECT_EQ(CT_Classify_Alu_Plate(CT_INTERNAL, 3, &U, 0,
                                    F_O_EPS_1, A, 1000, nullptr, 0, nullptr),
              0);
}

TEST_F(PlateProtocol, AluminiumWebInBendingShowsPsiAndEta)
{
    // beta_3/eta = 22/0.40 = 55 for class A without welds.
    EXPECT_EQ(CT_Classify_Alu_Plate(CT_INTERNAL, 0, nullptr, 50, F_O_EPS_1, CT_Alu_Row{0, 0}, 0.5,
                                    print, 2, "Steg"),
              3);
    EXPECT_EQ(Text(), "Steg\n  Q-Klasse 3 für c/t = 50.00 (beidseitig gestützt, Druck+Biegung "
                      "(Ê = -1.00, ┴ = 0.40)) < 55.00╬/.╬r¥ = 55.00\n");
}

}  // namespace
