// c/t limits of a plate part from its end stresses: EN 1993-1-1 Table 5.2
// with k_sigma of EN 1993-1-5 Table 4.1 (internal parts) and Table 4.2
// (outstands), the class-3 factor of 5.5.2(9), the DIN 18800 limits and EN
// 1999-1-1 Table 6.2; then the classification of the elements of a line
// model filled in the fixture.
#include "verify_fixture.h"

#include "profile/profsection.h"
#include "verify/ctclass.h"
#include "verify/ctprofile.h"
#include "verify/nchw.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

using kxverify::EPS_355;
using kxverify::LineModelTest;

NCHW_Plate_Limits_Result Limits(int kind, double sigma_a, double sigma_b, int code = NCHW_EN_STEEL,
                                int flags = 0, double f_y = 355, double E = 210000,
                                double sigma_d = 355)
{
    NCHW_Plate_Input in = NCHW_Plate_Input_Fresh();
    in.code = code;
    in.flags = flags;
    in.kind = kind;
    in.f_y = f_y;
    in.E = E;
    in.sigma_d = sigma_d;
    in.sigma_a = sigma_a;
    in.sigma_b = sigma_b;
    NCHW_Plate_Limits_Result r;
    EXPECT_EQ(NCHW_Plate_Limits(&in, &r), 1);
    return r;
}

TEST(NchwPlateInput, FreshRecord)
{
    const NCHW_Plate_Input in = NCHW_Plate_Input_Fresh();
    EXPECT_EQ(in.code, 1);
    EXPECT_EQ(in.flags, 0);
    EXPECT_EQ(in.kind, 0);
    EXPECT_EQ(in.f_y, 235);
    EXPECT_EQ(in.E, 210000);
    EXPECT_EQ(in.sigma_d, 235);
    EXPECT_EQ(in.factor, 1.0);
}

// One stress state: psi from the end stresses (R = 355, the larger
// compression at a), the expected alpha, k_sigma and limits in epsilon.
struct Steel_Case {
    const char* what;
    int kind;
    double psi;
    double alpha, k_sigma, L1, L2, L3;
};

const Steel_Case STEEL[] = {
    // Table 4.1, internal parts.
    {"internal, psi 1", PLATE_INTERNAL, 1, 1, 4.0, 33, 38, 42},
    {"internal, psi 0.5", PLATE_INTERNAL, 0.5, 1, 8.2 / 1.55, 33, 38, 42 / 0.835},
    {"internal, psi 0", PLATE_INTERNAL, 0, 1, 7.81, 33, 38, 42 / 0.67},
    {"internal, psi -0.5", PLATE_INTERNAL, -0.5, 1 / 1.5, 7.81 + 3.145 + 2.445, 396 / (13 / 1.5 - 1),
     456 / (13 / 1.5 - 1), 42 / 0.505},
    // Table 5.2 sheet 1: 124 in bending, 62 (1 - psi) sqrt(-psi) for psi <= -1.
    {"internal, psi -1 (bending)", PLATE_INTERNAL, -1, 0.5, 23.88, 72, 83, 124},
    // psi <= -1 over the table's whole range (EN 1993-1-5 Table 4.1 to -3):
    // alpha = 1/(1 - psi), 36/alpha, 41.5/alpha, 62 (1 - psi) sqrt(-psi);
    // the line model once cut psi at -1 (72, 83, 124).
    {"internal, psi -1.59", PLATE_INTERNAL, -1.59, 1 / 2.59, 5.98 * 2.59 * 2.59, 36 * 2.59,
     41.5 * 2.59, 62 * 2.59 * sqrt(1.59)},
    {"internal, psi -3", PLATE_INTERNAL, -3, 0.25, 95.68, 144, 166, 62 * 4 * sqrt(3.0)},
    // Table 4.2, outstands with the larger compression at the free edge; in
    // compression class 3 is 14 of Table 5.2 sheet 2, not 21 sqrt(0.43).
    {"outstand free edge, psi 1", PLATE_OUTSTAND_FREE_START, 1, 1, 0.43, 9, 10, 14},
    {"outstand free edge, psi 0", PLATE_OUTSTAND_FREE_START, 0, 1, 0.57, 9, 10, 21 * sqrt(0.57)},
    {"outstand free edge, psi -1", PLATE_OUTSTAND_FREE_START, -1, 0.5, 0.85, 18, 20, 21 * sqrt(0.85)},
    // ... and at the supported edge.
    {"outstand supported edge, psi 1", PLATE_OUTSTAND_FREE_END, 1, 1, 0.578 / 1.34, 9, 10, 14},
    {"outstand supported edge, psi 0", PLATE_OUTSTAND_FREE_END, 0, 1, 1.70, 9, 10, 21 * sqrt(1.7)},
    {"outstand supported edge, psi -0.5", PLATE_OUTSTAND_FREE_END, -0.5, 1 / 1.5, 8.475,
     9 / pow(1 / 1.5, 1.5), 10 / pow(1 / 1.5, 1.5), 21 * sqrt(8.475)},
    {"outstand supported edge, psi -1", PLATE_OUTSTAND_FREE_END, -1, 0.5, 23.8, 9 / pow(0.5, 1.5),
     10 / pow(0.5, 1.5), 21 * sqrt(23.8)},
};

TEST(NchwPlateLimits, EnSteelAgainstTables52And41And42)
{
    for (const Steel_Case& c : STEEL) {
        SCOPED_TRACE(c.what);
        const NCHW_Plate_Limits_Result r = Limits(c.kind, -355, -355 * c.psi);
        EXPECT_NEAR(r.epsilon, EPS_355, 1e-12);
        EXPECT_NEAR(r.epsilon_3, EPS_355, 1e-12);
        EXPECT_NEAR(r.psi, c.psi, 1e-12);
        EXPECT_NEAR(r.alpha, c.alpha, 1e-12);
        EXPECT_NEAR(r.k_sigma, c.k_sigma, 1e-9);
        EXPECT_NEAR(r.limit[0], c.L1 * EPS_355, 1e-9);
        EXPECT_NEAR(r.limit[1], c.L2 * EPS_355, 1e-9);
        EXPECT_NEAR(r.limit[2], c.L3 * EPS_355, 1e-9);
    }
}

// The printed limits of Table 5.2 for S355.
TEST(NchwPlateLimits, InternalPartOfS355)
{
    const NCHW_Plate_Limits_Result r = Limits(PLATE_INTERNAL, -355, -355);
    EXPECT_NEAR(r.limit[0], 26.85, 0.005);
    EXPECT_NEAR(r.limit[1], 30.92, 0.005);
    EXPECT_NEAR(r.limit[2], 34.17, 0.005);
    const NCHW_Plate_Limits_Result b = Limits(PLATE_INTERNAL, -355, 355);
    EXPECT_NEAR(b.limit[0], 58.58, 0.005);
    EXPECT_NEAR(b.limit[1], 67.53, 0.005);
    EXPECT_NEAR(b.limit[2], 100.89, 0.005);   // 124 epsilon
}

// The end with the larger compression decides which edge an outstand's kind
// names; the order of the ends does not matter otherwise.
TEST(NchwPlateLimits, EndsInEitherOrder)
{
    const NCHW_Plate_Limits_Result a = Limits(PLATE_OUTSTAND_FREE_START, 0, -355);
    EXPECT_NEAR(a.k_sigma, 1.70, 1e-12);   // the supported edge is the more compressed one
    const NCHW_Plate_Limits_Result b = Limits(PLATE_OUTSTAND_FREE_END, -355, 0);
    EXPECT_NEAR(b.k_sigma, 1.70, 1e-12);
    const NCHW_Plate_Limits_Result c = Limits(PLATE_OUTSTAND_FREE_END, 0, -355);
    EXPECT_NEAR(c.k_sigma, 0.57, 1e-12);
    const NCHW_Plate_Limits_Result d = Limits(PLATE_INTERNAL, 100, -200);
    EXPECT_NEAR(d.psi, -0.5, 1e-12);
}

TEST(NchwPlateLimits, NoCompression)
{
    for (double s : {0.0, 100.0, -0.001}) {
        const NCHW_Plate_Limits_Result r = Limits(PLATE_INTERNAL, s, 50);
        EXPECT_EQ(r.alpha, 0.0);
        EXPECT_EQ(r.psi, -1000.0);
        EXPECT_EQ(r.k_sigma, 1.0);
        EXPECT_EQ(r.epsilon, 1.0);
        for (double l : r.limit) EXPECT_EQ(l, 0.0);
    }
    const NCHW_Plate_Limits_Result none = Limits(PLATE_NONE, -355, -355);
    EXPECT_EQ(none.limit[2], 0.0);
    EXPECT_EQ(none.psi, 1.0);
    const NCHW_Plate_Limits_Result other = Limits(5, -355, -355);
    EXPECT_EQ(other.limit[0], 0.0);
    EXPECT_EQ(other.k_sigma, 1.0);
    NCHW_Plate_Limits_Result preset;
    EXPECT_EQ(NCHW_Plate_Limits(nullptr, &preset), 0);
    EXPECT_EQ(preset.epsilon, 1.0);
    EXPECT_EQ(preset.k_sigma, 0.0);
    EXPECT_EQ(preset.limit[2], 0.0);
}

TEST(NchwPlateLimits, TubeAndModulusAndFactor)
{
    const NCHW_Plate_Limits_Result t = Limits(PLATE_TUBE, -235, -235, NCHW_EN_STEEL, 0, 235, 210000, 235);
    EXPECT_NEAR(t.limit[0], 50, 1e-9);
    EXPECT_NEAR(t.limit[1], 70, 1e-9);
    EXPECT_NEAR(t.limit[2], 90, 1e-9);
    const NCHW_Plate_Limits_Result e = Limits(PLATE_INTERNAL, -355, -355, NCHW_EN_STEEL, 0, 355, 200000);
    EXPECT_NEAR(e.epsilon, EPS_355 * sqrt(200000.0 / 210000), 1e-12);
    NCHW_Plate_Input in = NCHW_Plate_Input_Fresh();
    in.flags = NCHW_EPSILON_FACTOR;
    in.factor = 0.85;
    in.sigma_a = in.sigma_b = -235;
    NCHW_Plate_Limits_Result r;
    NCHW_Plate_Limits(&in, &r);
    EXPECT_NEAR(r.epsilon, 0.85, 1e-12);
    in.flags = 0;
    NCHW_Plate_Limits(&in, &r);
    EXPECT_NEAR(r.epsilon, 1.0, 1e-12);
}

// EN 1993-1-1 5.5.2(9): a part compressed to half the design strength has
// epsilon' = epsilon sqrt(2) for its class-3 limit, for EN only with flag 0x1.
TEST(NchwPlateLimits, Class3FactorOfALightlyCompressedPart)
{
    const NCHW_Plate_Limits_Result en = Limits(PLATE_INTERNAL, -177.5, -177.5);
    EXPECT_NEAR(en.epsilon_3, EPS_355, 1e-12);
    const NCHW_Plate_Limits_Result raised =
        Limits(PLATE_INTERNAL, -177.5, -177.5, NCHW_EN_STEEL, NCHW_RAISE_EPSILON);
    EXPECT_NEAR(raised.epsilon_3, EPS_355 * sqrt(2.0), 1e-12);
    EXPECT_NEAR(raised.limit[2], 42 * EPS_355 * sqrt(2.0), 1e-9);
    EXPECT_NEAR(raised.limit[0], 33 * EPS_355, 1e-9);
    const NCHW_Plate_Limits_Result din = Limits(PLATE_INTERNAL, -120, -120, NCHW_DIN_STEEL, 0, 240, 210000, 240);
    EXPECT_NEAR(din.epsilon_3, sqrt(2.0), 1e-12);
}

// Flag 0x2: alpha = 1 and the limits of psi >= 0 with the k_sigma of psi.
TEST(NchwPlateLimits, WithoutNegativePsi)
{
    const NCHW_Plate_Limits_Result r =
        Limits(PLATE_INTERNAL, -355, 355, NCHW_EN_STEEL, NCHW_NO_NEGATIVE_PSI);
    EXPECT_EQ(r.alpha, 1.0);
    EXPECT_NEAR(r.k_sigma, 23.88, 1e-9);
    EXPECT_NEAR(r.limit[0], 33 * EPS_355, 1e-9);
    EXPECT_NEAR(r.limit[1], 38 * EPS_355, 1e-9);
    EXPECT_NEAR(r.limit[2], 124 * EPS_355, 1e-9);   // Table 5.2, psi = -1
}

// DIN 18800 (epsilon = (240/f_y)^0.5): b/t limits 32, 37 and 420.4/sqrt(240)
// sqrt(k_sigma) for internal parts, 9, 11 and 305/sqrt(240) sqrt(k_sigma) for
// outstands.
TEST(NchwPlateLimits, Din18800)
{
    const NCHW_Plate_Limits_Result u = Limits(PLATE_INTERNAL, -240, -240, NCHW_DIN_STEEL, 0, 240, 210000, 240);
    EXPECT_NEAR(u.limit[0], 32, 1e-9);
    EXPECT_NEAR(u.limit[1], 37, 1e-9);
    EXPECT_NEAR(u.limit[2], 0.697 * 27.1367 * 2, 1e-9);
    const NCHW_Plate_Limits_Result b = Limits(PLATE_INTERNAL, -240, 240, NCHW_DIN_STEEL, 0, 240, 210000, 240);
    EXPECT_NEAR(b.limit[0], 64, 1e-9);
    EXPECT_NEAR(b.limit[1], 74, 1e-9);
    EXPECT_NEAR(b.limit[2], 27.1367 * sqrt(23.88), 1e-9);
    const NCHW_Plate_Limits_Result o = Limits(PLATE_OUTSTAND_FREE_START, -240, 240, NCHW_DIN_STEEL, 0, 240, 210000, 240);
    EXPECT_EQ(o.alpha, 1.0);
    EXPECT_NEAR(o.limit[0], 9, 1e-9);
    EXPECT_NEAR(o.limit[1], 11, 1e-9);
    EXPECT_NEAR(o.limit[2], 19.6876 * sqrt(0.85), 1e-9);
    const NCHW_Plate_Limits_Result t = Limits(PLATE_TUBE, -240, 0, NCHW_DIN_STEEL, 0, 240, 210000, 240);
    EXPECT_NEAR(t.limit[2], 80, 1e-9);
}

// EN 1999-1-1 Table 6.2 with f_o = 250, E = 70000 (epsilon = 1) and
// eta = 0.70 + 0.30 psi.
TEST(NchwPlateLimits, AluminiumTable62)
{
    struct Case {
        int kind, flags;
        double psi;
        double L1, L2, L3;
    } cases[] = {
        {PLATE_INTERNAL, 0, 1, 11, 16, 22},
        {PLATE_INTERNAL, 0, -1, 27.5, 40, 55},
        {PLATE_INTERNAL, NCHW_ALU_WELDED, 1, 9, 13, 18},
        {PLATE_INTERNAL, NCHW_ALU_CLASS_B, 1, 13, 16.5, 18},
        {PLATE_INTERNAL, NCHW_ALU_CLASS_B | NCHW_ALU_WELDED, 1, 10, 13.5, 15},
        {PLATE_OUTSTAND_FREE_START, 0, 0, 3, 4.5, 6},
        {PLATE_OUTSTAND_FREE_START, NCHW_ALU_CLASS_B | NCHW_ALU_WELDED, 1, 3, 3.5, 4},
        {PLATE_OUTSTAND_FREE_END, NCHW_ALU_WELDED, 0, 2.5 / 0.7, 4 / 0.7, 5 / 0.7},
        {PLATE_TUBE, 0, 1, 121.0 / 9, 256.0 / 9, 484.0 / 9},
    };
    for (const Case& c : cases) {
        const NCHW_Plate_Limits_Result r =
            Limits(c.kind, -250, -250 * c.psi, NCHW_EN_ALUMINIUM, c.flags, 250, 70000, 100);
        EXPECT_NEAR(r.epsilon, 1, 1e-12);
        EXPECT_NEAR(r.epsilon_3, 1, 1e-12) << "aluminium has no class-3 factor";
        EXPECT_NEAR(r.limit[0], c.L1, 1e-9) << c.kind << " " << c.flags;
        EXPECT_NEAR(r.limit[1], c.L2, 1e-9) << c.kind << " " << c.flags;
        EXPECT_NEAR(r.limit[2], c.L3, 1e-9) << c.kind << " " << c.flags;
    }
    EXPECT_NEAR(Limits(PLATE_INTERNAL, -250, -250, NCHW_EN_ALUMINIUM, 0, 250, 70000).k_sigma, 4.0, 1e-12);
}

class NchwClassify : public LineModelTest {
protected:
    NCHW_Classify_Result Classify(int flags = NCHW_RAISE_EPSILON)
    {
        const NCHW_Classify_Input in = {NCHW_EN_STEEL, flags, 355, 210000, 355, 1.0, nullptr};
        NCHW_Classify_Result r;
        EXPECT_EQ(NCHW_Classify_Line_Model(&in, &r), 1);
        return r;
    }
};

TEST_F(NchwClassify, EmptyModel)
{
    const NCHW_Classify_Result r = Classify();
    for (double u : r.all) EXPECT_EQ(u, 0.0);
}

// A web (c/t 40) and a flange (c/t 8) in uniform compression at f_y of S355,
// a part without plate data and a part in tension.
TEST_F(NchwClassify, OutstandAndInternalGroups)
{
    Add_Element(PLATE_INTERNAL, 40, -355, -355);
    Add_Element(PLATE_OUTSTAND_FREE_START, 8, -355, -355);
    Add_Element(PLATE_NONE, 90, -355, -355);
    Add_Element(PLATE_INTERNAL, 90, 0, 100);
    const NCHW_Classify_Result r = Classify();
    const double web[3] = {40 / (33 * EPS_355), 40 / (38 * EPS_355), 40 / (42 * EPS_355)};
    // Table 5.2 sheet 2, outstand in compression: 9, 10, 14 epsilon.
    const double flange[3] = {8 / (9 * EPS_355), 8 / (10 * EPS_355), 8 / (14 * EPS_355)};
    for (int c = 0; c < 3; c++) {
        EXPECT_NEAR(r.internal[c], web[c], 1e-9);
        EXPECT_NEAR(r.outstand[c], flange[c], 1e-9);
        EXPECT_NEAR(r.all[c], web[c], 1e-9);
    }
    EXPECT_NEAR(r.epsilon_1, EPS_355, 1e-12);
    EXPECT_NEAR(r.epsilon_3, EPS_355, 1e-12);
    // The web's class-3 utilisation 1.17 exceeds 1: the indicator is its square.
    EXPECT_NEAR(r.indicator, web[2] * web[2], 1e-9);
}

// The class-3 maximum of all parts carries epsilon' of the part that set it.
TEST_F(NchwClassify, EpsilonOfTheGoverningParts)
{
    Add_Element(PLATE_INTERNAL, 20, -355, -355);
    Add_Element(PLATE_INTERNAL, 30, -177.5, -177.5);
    const NCHW_Classify_Result r = Classify();
    EXPECT_NEAR(r.all[0], 30 / (33 * EPS_355), 1e-9);
    EXPECT_NEAR(r.all[2], 30 / (42 * EPS_355 * sqrt(2.0)), 1e-9);
    EXPECT_NEAR(r.epsilon_3, EPS_355 * sqrt(2.0), 1e-12);
    EXPECT_EQ(r.indicator, 0.0);
}

TEST_F(NchwClassify, TubeCountsAsInternal)
{
    Add_Element(PLATE_TUBE, 60, -355, -200);
    const NCHW_Classify_Result r = Classify();
    EXPECT_NEAR(r.internal[2], 60 / (90 * EPS_355 * EPS_355), 1e-9);
    EXPECT_EQ(r.outstand[2], 0.0);
}

// A part whose stresses are no numbers fails the check rather than vanish.
TEST_F(NchwClassify, StressesThatAreNoNumbers)
{
    Add_Element(PLATE_INTERNAL, 20, std::numeric_limits<double>::quiet_NaN(), -355);
    Add_Element(PLATE_INTERNAL, 20, -355, -355);
    const NCHW_Classify_Result r = Classify();
    EXPECT_FALSE(r.internal[2] <= 1);
    EXPECT_FALSE(r.all[2] <= 1);
}

TEST_F(NchwClassify, RefusedInput)
{
    NCHW_Classify_Result r;
    r.all[0] = 7;
    EXPECT_EQ(NCHW_Classify_Line_Model(nullptr, &r), 0);
    EXPECT_EQ(r.all[0], 0.0);
    const NCHW_Classify_Input in = {NCHW_EN_STEEL, 0, 355, 210000, 355, 1.0, nullptr};
    EXPECT_EQ(NCHW_Classify_Line_Model(&in, nullptr), 0);
    static Line_Model_Tables other;
    const NCHW_Classify_Input foreign = {NCHW_EN_STEEL, 0, 355, 210000, 355, 1.0, &other};
    EXPECT_EQ(NCHW_Classify_Line_Model(&foreign, &r), 0);
    const NCHW_Classify_Input current = {NCHW_EN_STEEL, 0, 355, 210000, 355, 1.0, &Line_Model};
    EXPECT_EQ(NCHW_Classify_Line_Model(&current, &r), 1);
}

// The line model of IPE 300 in S355 built and evaluated by the profile
// module under M_y = 50 kNm: the web (internal, pure bending) and the
// compressed flanges (outstands, uniform) at the stress of the ends of their
// width c (Table 5.2: the web's clear depth c = 248.6 mm of the element's
// 289.3 mm between the flanges' mid-lines), with epsilon' = epsilon
// (f_yd/sigma)^0.5 of the lightly stressed parts (EN 1993-1-1 5.5.2(9)).
TEST_F(NchwClassify, LineModelOfAProfile)
{
    Profile_Record p = kxverify::IPE300();
    ASSERT_EQ(Profile_Max_Stresses(&p, 0, 50, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr), 0);
    double web_ct = 0, flange_ct = 0, sigma = 0;
    for (int i = 0; i < Line_Model.line_count; i++) {
        double ct, a, b;
        const int kind = Line_Model_Element(i, &ct, &a, &b);
        if (kind == PLATE_INTERNAL) {
            web_ct = ct;
            EXPECT_NEAR(a, -b, 1e-9);
            sigma = fabs(a);
        } else if (kind == PLATE_OUTSTAND_FREE_START && a < 0) {
            flange_ct = ct;
        }
    }
    ASSERT_GT(web_ct, 0);
    ASSERT_GT(flange_ct, 0);
    const NCHW_Classify_Result r = Classify();
    // In bending the stress runs through 0 at the web's middle.
    const double clear = sigma * web_ct * p.t_w / (p.h - p.t_fo);
    const double eps_3 = EPS_355 * sqrt(355 / clear);
    EXPECT_NEAR(r.internal[0], web_ct / (72 * EPS_355), 1e-9);
    EXPECT_NEAR(r.internal[1], web_ct / (83 * EPS_355), 1e-9);
    // Table 5.2: 124 epsilon' for the web in bending, 14 epsilon' for the
    // flange in compression.
    EXPECT_NEAR(r.internal[2], web_ct / (124 * eps_3), 1e-7);
    EXPECT_NEAR(r.outstand[0], flange_ct / (9 * EPS_355), 1e-9);
    // The flange at the stress of its mid-line, that of the web's node there.
    EXPECT_NEAR(r.outstand[2], flange_ct / (14 * EPS_355 * sqrt(355 / sigma)), 1e-9);
}

// Stainless steel (NCHW_STAINLESS), EN 1993-1-4 Table 5.2 with A1:2015, for
// 1.4401 (f_y = 220, E = 200000: epsilon = 1.00862): internal parts 33/35
// epsilon and 18.5 epsilon sqrt(k_sigma) = 37 epsilon in compression, 72/76
// and 18.5 sqrt(23.88) = 90.4 epsilon in bending (psi = -1, k_sigma = 7.81 +
// 6.29 + 9.78), 396/(13 alpha - 1) and 420/(13 alpha - 1) at alpha = 0.7
// (psi = -0.4286, k_sigma 12.302: 64.887 epsilon); outstands and tubes as in
// EN 1993-1-1.
TEST(NchwPlateLimits, StainlessTable52)
{
    const double eps = sqrt(235.0 / 220 * 200000 / 210000);
    const double psi_07 = -0.3 / 0.7;
    struct Case {
        const char* what;
        int kind;
        double sigma_a, sigma_b, L1, L2, L3;
    } cases[] = {
        {"internal, compression", PLATE_INTERNAL, -220, -220, 33, 35, 37},
        // EN 1993-1-4 Table 5.2 (A1:2015), internal part in bending: 72, 76, 90.
        {"internal, bending", PLATE_INTERNAL, -220, 220, 72, 76, 90},
        {"internal, alpha 0.7", PLATE_INTERNAL, -220, -220 * psi_07, 48.888889, 51.851852,
         18.5 * sqrt(7.81 - 6.29 * psi_07 + 9.78 * psi_07 * psi_07)},
        {"outstand, compression", PLATE_OUTSTAND_FREE_START, -220, -220, 9, 10, 14},
        {"tube", PLATE_TUBE, -220, -220, 50 * eps, 70 * eps, 90 * eps},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NCHW_Plate_Limits_Result r =
            Limits(c.kind, c.sigma_a, c.sigma_b, NCHW_EN_STEEL, NCHW_STAINLESS, 220, 200000, 220);
        EXPECT_NEAR(r.epsilon, eps, 1e-9);
        EXPECT_NEAR(r.limit[0], c.L1 * eps, 1e-5);
        EXPECT_NEAR(r.limit[1], c.L2 * eps, 1e-5);
        EXPECT_NEAR(r.limit[2], c.L3 * eps, 1e-5);
    }
    // Without the flag the same plate has the limits of EN 1993-1-1.
    EXPECT_NEAR(Limits(PLATE_INTERNAL, -220, 220, NCHW_EN_STEEL, 0, 220, 200000, 220).limit[1],
                83 * eps, 1e-9);
}

// k_sigma of internal parts, EN 1993-1-5 Table 4.1, shared by both roads of
// the classification: 8.2/(1.05 + psi) for 1 >= psi > 0, 7.81 - 6.29 psi +
// 9.78 psi² for 0 >= psi >= -1 (the table's 7.81 at psi = 0 and 23.9 at
// psi = -1) and 5.98 (1 - psi)² for -1 > psi >= -3.
TEST(NchwPlateLimits, InternalKSigmaOfTable41)
{
    const struct {
        double psi, k_sigma;
    } cases[] = {
        {1, 4.0},                     // 8.2/2.05
        {0.5, 8.2 / 1.55},            // 5.290
        {0, 7.81},                    // Table 4.1, psi = 0
        {-0.5, 7.81 + 3.145 + 2.445},  // 13.40
        {-1, 23.88},                  // 7.81 + 6.29 + 9.78 (table: 23.9)
        {-1.5, 37.375},               // 5.98 * 2.5²
        {-2, 53.82},                  // 5.98 * 3²
        {-3, 95.68},                  // 5.98 * 4²
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.psi);
        EXPECT_NEAR(NCHW_Internal_K_Sigma(c.psi), c.k_sigma, 1e-9);
    }
    EXPECT_NEAR(NCHW_Internal_K_Sigma(-1), 23.9, 0.05) << "Table 4.1 at psi = -1";
}

// Stainless internal parts with more tension than compression on the line
// model take EN 1993-1-4 Table 5.2 over its whole range, as the
// classification of a profile does: psi = -1 is bending (72, 76, 90
// epsilon); below, alpha = 1/(1 - psi) gives 36/alpha and 38/alpha, class 3
// 18.5 sqrt(k_sigma) with k_sigma = 5.98 (1 - psi)² of EN 1993-1-5 Table 4.1
// (psi = -2: 108, 114, 18.5 sqrt(53.82) = 135.72 epsilon; psi = -3: 144,
// 152, 180.96). The line model once cut psi at -1 (90.40, 72, 76 epsilon).
TEST(NchwPlateLimits, StainlessInternalBeyondBending)
{
    const double eps = sqrt(235.0 / 220 * 200000 / 210000);
    const struct {
        double psi, k_sigma, L1, L2, L3;
    } cases[] = {{-1, 23.88, 72, 76, 90}, {-2, 53.82, 108, 114, 135.7199}, {-3, 95.68, 144, 152, 180.9599}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.psi);
        const NCHW_Plate_Limits_Result r = Limits(PLATE_INTERNAL, -220, -220 * c.psi, NCHW_EN_STEEL,
                                                  NCHW_STAINLESS, 220, 200000, 220);
        EXPECT_NEAR(r.psi, c.psi, 1e-12);
        EXPECT_NEAR(r.k_sigma, c.k_sigma, 1e-9);
        EXPECT_NEAR(r.limit[0], c.L1 * eps, 1e-9);
        EXPECT_NEAR(r.limit[1], c.L2 * eps, 1e-9);
        EXPECT_NEAR(r.limit[2], c.L3 * eps, 1e-4);
    }
}

// The one table of c/t limits (in units of epsilon) that the classification
// of a profile by its plates and that of a line model both take, row by row
// against its clause.
TEST(NchwPartLimits, OneTableAgainstTheClauses)
{
    enum { ST = NCHW_TABLE_STEEL, SS = NCHW_TABLE_STAINLESS, AL = NCHW_TABLE_ALUMINIUM };
    enum { IN = NCHW_PART_INTERNAL, FREE = NCHW_PART_FREE_EDGE_COMPRESSED, ROOT = NCHW_PART_ROOT_COMPRESSED };
    const struct {
        const char* clause;
        int table, part;
        double psi, alpha;
        double L1, L2, L3;
    } cases[] = {
        // EN 1993-1-1 Table 5.2 sheet 1, internal part in compression: 33, 38, 42.
        {"5.2/1 compression", ST, IN, 1, 0, 33, 38, 42},
        // ... in bending: 72, 83, 124.
        {"5.2/1 bending", ST, IN, -1, 0, 72, 83, 124},
        // ... bending and compression, alpha > 0.5: 396/(13 alpha - 1),
        // 456/(13 alpha - 1); psi > -1: 42/(0.67 + 0.33 psi). psi = -0.5, alpha = 2/3.
        {"5.2/1 psi -0.5", ST, IN, -0.5, 0, 396 / (26.0 / 3 - 1), 456 / (26.0 / 3 - 1), 42 / 0.505},
        // ... psi <= -1: class 3 limit 62 (1 - psi) sqrt(-psi); alpha <= 0.5:
        // 36/alpha, 41.5/alpha. psi = -1.59, alpha = 1/2.59.
        {"5.2/1 psi -1.59", ST, IN, -1.59, 0, 36 * 2.59, 41.5 * 2.59, 62 * 2.59 * sqrt(1.59)},
        // ... the plastic alpha of classes 1 and 2 (here 0.75) with psi of class 3.
        {"5.2/1 plastic alpha 0.75", ST, IN, -0.5, 0.75, 396 / 8.75, 456 / 8.75, 42 / 0.505},
        // ... the whole width compressed under a gradient: compression rows,
        // class 3 of psi = 0.5: 42/(0.67 + 0.165).
        {"5.2/1 psi 0.5", ST, IN, 0.5, 0, 33, 38, 42 / 0.835},
        // Table 5.2 sheet 2, outstand in compression: 9, 10, 14.
        {"5.2/2 compression", ST, FREE, 1, 0, 9, 10, 14},
        // ... tip compressed, psi = -1 (alpha 0.5): 9/alpha, 10/alpha, 21
        // sqrt(k_sigma), k_sigma = 0.57 - 0.21 psi + 0.07 psi² = 0.85 (EN 1993-1-5 Table 4.2).
        {"5.2/2 tip compressed psi -1", ST, FREE, -1, 0, 18, 20, 21 * sqrt(0.85)},
        // ... tip compressed, psi = -2: k_sigma = 0.57 + 0.42 + 0.28 = 1.27 (Table 4.2 to -3).
        {"5.2/2 tip compressed psi -2", ST, FREE, -2, 0, 27, 30, 21 * sqrt(1.27)},
        // ... root compressed, psi = -1: 9/(alpha sqrt alpha), 10/(alpha sqrt
        // alpha), k_sigma = 1.7 + 5 + 17.1 = 23.8.
        {"5.2/2 root compressed psi -1", ST, ROOT, -1, 0, 9 / pow(0.5, 1.5), 10 / pow(0.5, 1.5), 21 * sqrt(23.8)},
        // ... root compressed, psi = -2: alpha = 1/3 of the stresses as they
        // are; k_sigma of Table 4.2, whose formula holds to -1 only, at -1.
        {"5.2/2 root compressed psi -2", ST, ROOT, -2, 0, 9 / pow(1 / 3.0, 1.5), 10 / pow(1 / 3.0, 1.5),
         21 * sqrt(23.8)},
        // EN 1993-1-4 Table 5.2 (A1:2015): internal part in compression 33, 35, 37.
        {"1-4 5.2 compression", SS, IN, 1, 0, 33, 35, 37},
        // ... in bending 72, 76, 90.
        {"1-4 5.2 bending", SS, IN, -1, 0, 72, 76, 90},
        // ... psi = -2: 36/alpha, 38/alpha, 18.5 sqrt(5.98 (1 - psi)²).
        {"1-4 5.2 psi -2", SS, IN, -2, 0, 108, 114, 18.5 * sqrt(53.82)},
        // ... outstands those of EN 1993-1-1.
        {"1-4 5.2 outstand", SS, FREE, 1, 0, 9, 10, 14},
        // EN 1999-1-1 Table 6.2, class A without welds, internal: 11, 16, 22;
        // eta = 0.70 + 0.30 psi for 1 > psi >= -1, 0.80/(1 - psi) below
        // (EN 1999-1-1 6.1.4.3, eq. 6.2 to 6.4).
        {"1999 6.2 compression", AL, IN, 1, 0, 11, 16, 22},
        {"1999 6.2 bending", AL, IN, -1, 0, 11 / 0.4, 16 / 0.4, 22 / 0.4},
        {"1999 6.2 psi -1.59", AL, IN, -1.59, 0, 11 * 2.59 / 0.8, 16 * 2.59 / 0.8, 22 * 2.59 / 0.8},
        // ... outstand, toe compressed (eta = 1, eq. 6.1): 3, 4.5, 6; root compressed eta of psi.
        {"1999 6.2 outstand toe", AL, FREE, -1, 0, 3, 4.5, 6},
        {"1999 6.2 outstand root", AL, ROOT, -1, 0, 3 / 0.4, 4.5 / 0.4, 6 / 0.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clause);
        const NCHW_Part_Limits_Result r = NCHW_Part_Limits(NCHW_Part_Case{c.table, c.part, c.psi, c.alpha, 0, 0});
        EXPECT_NEAR(r.limit[0], c.L1, 1e-3);
        EXPECT_NEAR(r.limit[1], c.L2, 1e-3);
        EXPECT_NEAR(r.limit[2], c.L3, 1e-3);
    }
}

// The band around pure bending (|alpha - 0.5| < 0.01) takes the column
// "bending" of the table only where the formula of the part's own psi and
// alpha gives no less (EN 1993-1-1 Table 5.2 sheet 1; EN 1993-1-4 Table 5.2
// with A1:2015 for stainless steel, k_sigma of EN 1993-1-5 Table 4.1):
//   psi = -0.961 (alpha 1/(1 - psi) = 0.5099): 42/(0.67 + 0.33 psi) =
//     119.02, not 124; stainless 18.5 sqrt(7.81 - 6.29 psi + 9.78 psi²) =
//     88.50, not 90; classes 1 and 2 396/(13 alpha - 1) = 70.34 and 456/(13
//     alpha - 1) = 81.01 (stainless 420/(13 alpha - 1) = 74.61), not 72 and
//     83 (76);
//   psi = -1, plastic alpha 0.509: 396/(13 alpha - 1) = 70.50 and
//     456/(13 alpha - 1) = 81.18, not 72 and 83; stainless 420/(13 alpha -
//     1) = 74.77, not 76;
//   psi = -1.04 (alpha 0.4902): 62 (1 - psi) sqrt(-psi) = 128.98 and
//     36/alpha = 73.44, 41.5/alpha = 84.66 lie above the band's 124, 72, 83,
//     which stand.
TEST(NchwPartLimits, BendingBandNeverAboveTheFormula)
{
    const double psi_a = -0.961, psi_c = -1.04, alpha_b = 0.509, alpha_a = 1 / (1 - psi_a);
    const double k_a = 7.81 - 6.29 * psi_a + 9.78 * psi_a * psi_a;
    const struct {
        const char* what;
        int table;
        double psi, alpha;
        double L1, L2, L3;
    } cases[] = {
        {"steel psi -0.961", NCHW_TABLE_STEEL, psi_a, 0, 396 / (13 * alpha_a - 1), 456 / (13 * alpha_a - 1),
         42 / (0.67 + 0.33 * psi_a)},
        {"stainless psi -0.961", NCHW_TABLE_STAINLESS, psi_a, 0, 396 / (13 * alpha_a - 1),
         420 / (13 * alpha_a - 1), 18.5 * sqrt(k_a)},
        {"steel alpha 0.509", NCHW_TABLE_STEEL, -1, alpha_b, 396 / (13 * alpha_b - 1), 456 / (13 * alpha_b - 1), 124},
        {"stainless alpha 0.509", NCHW_TABLE_STAINLESS, -1, alpha_b, 396 / (13 * alpha_b - 1),
         420 / (13 * alpha_b - 1), 90},
        {"steel psi -1.04", NCHW_TABLE_STEEL, psi_c, 0, 72, 83, 124},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NCHW_Part_Limits_Result r =
            NCHW_Part_Limits(NCHW_Part_Case{c.table, NCHW_PART_INTERNAL, c.psi, c.alpha, 0, 0});
        EXPECT_NEAR(r.limit[0], c.L1, 1e-9);
        EXPECT_NEAR(r.limit[1], c.L2, 1e-9);
        EXPECT_NEAR(r.limit[2], c.L3, 1e-9);
    }
    EXPECT_NEAR(42 / (0.67 + 0.33 * psi_a), 119.02, 0.005);
    EXPECT_NEAR(456 / (13 * alpha_b - 1), 81.18, 0.005);
    EXPECT_NEAR(456 / (13 * alpha_a - 1), 81.01, 0.005);
    EXPECT_NEAR(18.5 * sqrt(k_a), 88.50, 0.005);
    // A web of c/t 122 eps at psi = -0.961 is class 4 (above 119.02), and at
    // 82 eps under the plastic alpha 0.509 class 3 (above 81.18).
    EXPECT_EQ(NCHW_Part_Class(122, NCHW_Part_Limits(NCHW_Part_Case{NCHW_TABLE_STEEL, NCHW_PART_INTERNAL, psi_a, 0, 0, 0}).limit), 4);
    EXPECT_EQ(NCHW_Part_Class(82, NCHW_Part_Limits(NCHW_Part_Case{NCHW_TABLE_STEEL, NCHW_PART_INTERNAL, -1, alpha_b, 0, 0}).limit), 3);
    // The classification of a profile by its plates (S235, no raised
    // limit) and that of a line model alike: c/t 122 at psi = -0.961.
    double U = 0;
    EXPECT_EQ(CT_Classify_Plate(CT_INTERNAL, 3, &U, 122, 235, 210000, 1 / (1 - psi_a), 0, 1.0, nullptr, 0, ""), 4);
    EXPECT_NEAR(U, 122 / (42 / (0.67 + 0.33 * psi_a)), 1e-9);
    Line_Model_Invalidate();
    Line_Model_Reset();
    Line_Model_Stress = Line_Model_Stress_Result{};
    Line_Model.line_count = 1;
    Line_Model.plate_type[0] = PLATE_INTERNAL;
    Line_Model.ct_ratio[0] = 122;
    Line_Model.plate_start_point[0] = 0;
    Line_Model.plate_end_point[0] = 1;
    Line_Model_Stress.sigma[0] = -23.5;           // kN/cm²: f_y, no raised limit
    Line_Model_Stress.sigma[1] = 23.5 * -psi_a;
    const NCHW_Classify_Input in = {NCHW_EN_STEEL, NCHW_RAISE_EPSILON, 235, 210000, 235, 1.0, nullptr};
    NCHW_Classify_Result r;
    ASSERT_EQ(NCHW_Classify_Line_Model(&in, &r), 1);
    ASSERT_EQ(r.part_count, 1);
    EXPECT_EQ(r.parts[0].cls, 4);
    EXPECT_NEAR(r.internal[2], 122 / (42 / (0.67 + 0.33 * psi_a)), 1e-9);
    Line_Model_Reset();
}

// The angle rules of EN 1993-1-1 Table 5.2 sheet 3 (h/t <= 15 eps, (b +
// h)/2t <= 11.5 eps) for legs of two thicknesses, which the clause does not
// name: each rule takes the larger of its readings. Welded L 150 x 12 / 60 x
// 6: h/t 12.5 and 10, so the leg rule 12.5; the mean (12.5 + 10)/2 = 11.25
// against (150 + 60)/(12 + 6) = 11.667, so 11.667: U = 11.667/11.5 = 1.0145
// (class 4), where the mean of the ratios gave 0.978. The thin leg long:
// L 150 x 6 / 60 x 12: (25 + 5)/2 = 15 against 11.667, so 15, U = 25/15 =
// 1.667 by the leg rule. Legs of one thickness read as written: L 150 x 100
// x 10, h/t 15 and (b + h)/2t = 12.5, U = 12.5/11.5.
TEST(NchwAngleRules, LegsOfTwoThicknessesTakeTheSafeReading)
{
    const struct {
        const char* what;
        double h, t_h, b, t_b;
        double leg, mean, U;
    } cases[] = {
        {"150 x 12 / 60 x 6", 150, 12, 60, 6, 12.5, 210.0 / 18, 210.0 / 18 / 11.5},
        {"60 x 6 / 150 x 12", 60, 6, 150, 12, 12.5, 210.0 / 18, 210.0 / 18 / 11.5},
        {"150 x 6 / 60 x 12", 150, 6, 60, 12, 25, 15, 25.0 / 15},
        {"150 x 100 x 10", 150, 10, 100, 10, 15, 12.5, 12.5 / 11.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NCHW_Angle_Ratios r = NCHW_Angle_Rule_Ratios(c.h, c.t_h, c.b, c.t_b);
        EXPECT_NEAR(r.leg, c.leg, 1e-12);
        EXPECT_NEAR(r.mean, c.mean, 1e-12);
        EXPECT_NEAR(NCHW_Angle_Rule_Utilisation(r, 1.0), c.U, 1e-12);
    }
    EXPECT_NEAR(NCHW_Angle_Rule_Utilisation(NCHW_Angle_Rule_Ratios(150, 12, 60, 6), EPS_355),
                210.0 / 18 / (11.5 * EPS_355), 1e-12);
    // No thickness, no ratio: it fails its limit rather than pass it.
    EXPECT_TRUE(std::isnan(NCHW_Angle_Rule_Ratios(150, 0, 60, 6).mean));
    EXPECT_TRUE(std::isnan(NCHW_Angle_Rule_Utilisation(NCHW_Angle_Rule_Ratios(150, 12, 60, 6), 0)));
}

// The line model of a welded angle L 150 x 12 / 60 x 6 in S235 in uniform
// compression takes the reading above: U = 11.667/11.5 = 1.0145 against
// class 3. Midlines from the heel (0, 0), where they meet: leg 1 to (0,
// 147) of t = 12, leg 2 to (54, 0) of t = 6; each leg from the heel is its
// midline plus half the other's thickness, h = 147 + 3 = 150, b = 54 + 6 =
// 60. The outstands' c/t, each leg by the same length from the heel over its
// own plate (whatever ratio the model's elements carry): 150/12 = 12.5 and
// 60/6 = 10, against 14 (Table 5.2 sheet 2): 0.893, below the rule.
TEST_F(NchwClassify, AngleOfTwoThicknessesOnTheLineModel)
{
    Line_Model_Invalidate();
    Line_Model_Reset();
    Add_Element(PLATE_OUTSTAND_FREE_END, 12, -100, -100);
    Add_Element(PLATE_OUTSTAND_FREE_END, 8, -100, -100);
    const double tip_y[2] = {0, 54}, tip_z[2] = {147, 0}, t[2] = {12, 6};
    for (int j = 0; j < 2; j++) {
        Line_Model.point_y[2 * j] = Line_Model.point_z[2 * j] = 0;
        Line_Model.point_y[2 * j + 1] = tip_y[j];
        Line_Model.point_z[2 * j + 1] = tip_z[j];
        Line_Model.point_thickness[2 * j] = Line_Model.point_thickness[2 * j + 1] = t[j];
    }
    const NCHW_Classify_Input in = {NCHW_EN_STEEL, 0, 235, 210000, 235, 1.0, nullptr};
    NCHW_Classify_Result r;
    ASSERT_EQ(NCHW_Classify_Line_Model(&in, &r), 1);
    EXPECT_NEAR(r.outstand[2], 210.0 / 18 / 11.5, 1e-9);
    EXPECT_NEAR(r.all[2], 210.0 / 18 / 11.5, 1e-9);
}

// The stress ratio of a part is that at the ends of its width c (Table 5.2),
// also where the engine cut the element itself at the faces of the outline
// it drew: a welded section's outline holds no welds, so its cut lies at the
// plate's face, a weld leg a·√2 short of c's end. Two elements of S235,
// lengths in cm, stresses linear from end to end:
//   - a web from flange midline to flange midline, L = 38, t = 0.8, cut at
//     the flanges' faces (1 cm from each end), c = 36 - 2·0.4·√2 = 34.8686
//     (a = 4 mm), sigma -200 at the start and +300 at the end: c's ends lie
//     (38 - 34.8686)/2 = 1.5657 from either end, sigma -179.40 and 279.40,
//     psi = -1.5574 (at the faces -186.84 and 286.84, psi = -1.5352);
//   - a flange outstand from its tip (start) to the web's midline, L = 15,
//     t = 1.2, cut at the web's face (0.5 cm from the root), c = 14.5 -
//     0.4·√2 = 13.9343, sigma -200 at the tip and +100 at the root: c's root
//     end at 13.9343 from the tip, sigma 78.69, psi = -0.3934 (at the face
//     90, psi = -0.45).
TEST_F(NchwClassify, PsiAtTheEndsOfCWhereTheEngineCutTheWidth)
{
    const double web_c = 36 - 2 * 0.4 * sqrt(2.0), flange_c = 14.5 - 0.4 * sqrt(2.0);
    Line_Model_Invalidate();
    Line_Model_Reset();
    Add_Element(PLATE_INTERNAL, web_c / 0.8, -200, 300);
    Add_Element(PLATE_OUTSTAND_FREE_START, flange_c / 1.2, -200, 100);
    const double end_y[2] = {0, 15}, end_z[2] = {38, 0}, t[2] = {0.8, 1.2};
    for (int j = 0; j < 2; j++) {
        Line_Model.point_y[2 * j] = Line_Model.point_z[2 * j] = 0;
        Line_Model.point_y[2 * j + 1] = end_y[j];
        Line_Model.point_z[2 * j + 1] = end_z[j];
        Line_Model.point_thickness[2 * j] = Line_Model.point_thickness[2 * j + 1] = t[j];
    }
    Line_Model.plate_end_params[0][0] = Line_Model.plate_end_params[0][1] = 1 / 38.0;
    Line_Model.plate_end_params[1][0] = 0;
    Line_Model.plate_end_params[1][1] = 0.5 / 15;
    const double x = (38 - web_c) / 2;
    const double web_a = -200 + 500 * x / 38, web_b = 300 - 500 * x / 38;
    const double flange_root = -200 + 300 * flange_c / 15;
    const NCHW_Classify_Result r = Classify(0);
    ASSERT_EQ(r.part_count, 2);
    EXPECT_NEAR(r.parts[0].psi, web_b / web_a, 1e-9);
    EXPECT_NEAR(r.parts[0].psi, -1.5574, 1e-4);
    EXPECT_NEAR(r.parts[1].psi, flange_root / -200, 1e-9);
    EXPECT_NEAR(r.parts[1].psi, -0.3934, 1e-4);
}

// The line models of angles built by the profile module: in compression both
// legs are compressed at both ends, and Table 5.2 sheet 3 holds for class 3:
// h/t <= 15 epsilon, (b + h)/2t <= 11.5 epsilon (no raised epsilon here).
// Each leg is besides an outstand (sheet 2: 10 epsilon for class 2, 14 for
// class 3) of c = its whole length from the heel (the measure of sheet 3,
// the safe one of the two readings of an angle's c). L 150 x 150 x 10 S235:
// rules 15 and 15, legs 15: U3 = max(15/14, 15/11.5) = 1.304, U2 = 15/10 =
// 1.5; L 160 x 80 x 10 S355: rules 16 and 12, legs 16 and 8: U3 = 16/(14
// epsilon) = 1.405 (the rule gave 16/(15 epsilon)), U2 = 16/(10 epsilon). An
// angle that misses the rules misses classes 1 and 2 too: L 120 x 120 x 10
// (r = 13) S235, (b + h)/2t = 12 > 11.5 (sheet 3): class 4, U3 = 12/11.5 =
// 1.043 (legs 12/14), U2 = 12/10 = 1.2. Under bending alone the legs are
// outstands only.
TEST_F(NchwClassify, AngleRulesOnTheLineModelOfAnAngle)
{
    struct Case {
        const char* what;
        Profile_Record p;
        double f_y, N, M_y;   // kN, kNm, tension positive
        double U3, U2;
    };
    const Case cases[] = {
        {"L 150 x 150 x 10 S235", kxverify::Checked(PROFILE_ANGLE, 150, 10, 150, 10, 0, 0, 1, 16, 8,
                                                    kxverify::GRADE_S235),
         235, -550, 0, 15 / 11.5, 15 / 10.0},
        {"L 160 x 80 x 10 S355", kxverify::Checked(PROFILE_ANGLE, 160, 10, 80, 10, 0, 0, 1, 13, 6.5,
                                                   kxverify::GRADE_S355),
         355, -330, 0, 16 / (14 * EPS_355), 16 / (10 * EPS_355)},
        {"L 120 x 120 x 10 S235", kxverify::Checked(PROFILE_ANGLE, 120, 10, 120, 10, 0, 0, 1, 13, 6.5,
                                                    kxverify::GRADE_S235),
         235, -400, 0, 12 / 11.5, 12 / 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record p = c.p;
        ASSERT_EQ(Profile_Max_Stresses(&p, c.N, c.M_y, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                       nullptr),
                  0);
        ASSERT_EQ(Line_Model.line_count, 2);
        const NCHW_Classify_Input in = {NCHW_EN_STEEL, 0, c.f_y, 210000, c.f_y, 1.0, nullptr};
        NCHW_Classify_Result r;
        ASSERT_EQ(NCHW_Classify_Line_Model(&in, &r), 1);
        EXPECT_NEAR(r.outstand[2], c.U3, 1e-6);
        EXPECT_NEAR(r.all[2], c.U3, 1e-6);
        EXPECT_NEAR(r.all[1], c.U2, 1e-6);
        // The DIN limits know no angle rule: the outstands' utilisation is
        // their own legs' against their limits.
        const NCHW_Classify_Input din = {NCHW_DIN_STEEL, 0, c.f_y, 210000, c.f_y, 1.0, nullptr};
        ASSERT_EQ(NCHW_Classify_Line_Model(&din, &r), 1);
        ASSERT_EQ(r.part_count, 2);
        const double own = std::max(r.parts[0].ct / r.parts[0].limit[2], r.parts[1].ct / r.parts[1].limit[2]);
        EXPECT_NEAR(r.outstand[2], own, 1e-12);
    }
}

// The line model's element of the same end stresses has the same rows
// (NCHW_Plate_Limits, the one stress state NCHW_Part_Stress_State): psi from
// +1 through 0 to -0.02 against EN 1993-1-1 Table 5.2 written out
// (Table52_Limits_of), S355, the more compressed end at -355 N/mm² (no
// raised limit); an outstand of the kind free at its start point with the
// start (the free edge) or the end (the root) the more compressed.
TEST(NchwPlateLimits, PsiThroughZeroTakesTheRowsOfItsPsi)
{
    const struct {
        const char* what;
        int kind;
        bool a_more;   // the start point the more compressed
        kxverify::Table52_Part part;
    } rows[] = {
        {"internal", PLATE_INTERNAL, true, kxverify::T52_INTERNAL},
        {"outstand, free edge more compressed", PLATE_OUTSTAND_FREE_START, true, kxverify::T52_FREE_EDGE},
        {"outstand, root more compressed", PLATE_OUTSTAND_FREE_START, false, kxverify::T52_ROOT}};
    for (double psi : kxverify::PSI_THROUGH_ZERO) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.what) + ", psi " + std::to_string(psi));
            NCHW_Plate_Input in = NCHW_Plate_Input_Fresh();
            in.kind = row.kind;
            in.f_y = in.sigma_d = 355;
            in.sigma_a = row.a_more ? -355 : -355 * psi;
            in.sigma_b = row.a_more ? -355 * psi : -355;
            NCHW_Plate_Limits_Result r;
            ASSERT_EQ(NCHW_Plate_Limits(&in, &r), 1);
            EXPECT_NEAR(r.psi, psi, 1e-12);
            const kxverify::Table52_Limits t = kxverify::Table52_Limits_of(row.part, psi);
            for (int j = 0; j < 3; j++) EXPECT_NEAR(r.limit[j], t.L[j] * EPS_355, 1e-9) << j + 1;
        }
    }
}

// One stress state of a part from its end stresses on both classifications
// (NCHW_Part_Stress_State): the classification of the profile by its plates
// (the FE net, the stress plane and the 6.2 road) and that of the line model
// (the thin-walled, partial-forces and strain roads). Welded I 640 x 300 x 10
// x 20 in S235, welded through: web c/t = 600/10 = 60. Its web's ends are at
// sigma_1 = -0.9 f_y (top) and -psi sigma_1 (bottom), psi from +1 through 0
// to -0.02. Class 3 of the web by EN 1993-1-1 Table 5.2 sheet 1, 42/(0.67 +
// 0.33 psi) (42 at psi = 1), raised by (f_y/sigma_1)^0.5 = (1/0.9)^0.5
// (5.5.2(9)); classes 1 and 2 from the plastic block, the whole web
// compressed (N/(c t_w f_y) above 1): 33, 38. U against class 3 = 60/limit:
// psi 1 and 0.5 class 4, from 0.01 through 0 to -0.02 class 3 (at
// psi = -0.005: 60/66.24 = 0.906; the 42 of uniform compression once made it
// 1.355, class 4, on the roads of the profile's plates).
TEST_F(NchwClassify, PsiThroughZeroOnBothClassifications)
{
    Profile_Record p = kxverify::Checked(PROFILE_I, 640, 10, 300, 20, 300, 20, 0, 0, 0, kxverify::GRADE_S235);
    ASSERT_NEAR(p.d_w / p.t_w, 60, 1e-12);
    const double sigma_1 = 0.9 * 235;
    for (double psi : {1.0, 0.5, 0.01, 0.0, -0.005, -0.0101, -0.02}) {
        SCOPED_TRACE(psi);
        const double L3 = (psi == 1 ? 42 : 42 / (0.67 + 0.33 * psi)) / sqrt(0.9);
        const double U = 60 / L3;
        const int cls = U > 1 ? 4 : 3;
        // sigma(z) = sigma_N + kappa z, z downwards from the centroid, the
        // web's c from z = -300 to +300.
        const double kappa = sigma_1 * (1 - psi) / 600, sigma_N = -sigma_1 * (1 + psi) / 2;
        const double N = -sigma_N * p.A, M_y = -kappa * p.I_y;   // compression positive
        double U_plates = 0;
        int web = 0;
        EXPECT_EQ(CT_Classify_Profile(&p, N, M_y, 0, 1.0, 0, 0, nullptr, nullptr, &web, 3, &U_plates,
                                      nullptr, 0, ""),
                  cls);
        EXPECT_EQ(web, cls);
        EXPECT_NEAR(U_plates, U, 1e-4);
        ASSERT_EQ(Profile_Max_Stresses(&p, -N / 1000, -M_y / 1e6, 0, 0, 0, 0, 0, 0, nullptr, nullptr,
                                       nullptr, nullptr),
                  0);
        const NCHW_Classify_Input in = {NCHW_EN_STEEL, NCHW_RAISE_EPSILON, 235, 210000, 235, 1.0, nullptr};
        NCHW_Classify_Result r;
        ASSERT_EQ(NCHW_Classify_Line_Model(&in, &r), 1);
        int kept = -1;
        for (int k = 0; k < std::min(r.part_count, (int)NCHW_KEPT_PARTS); k++)
            if (r.parts[k].kind == PLATE_INTERNAL) kept = k;
        ASSERT_GE(kept, 0);
        EXPECT_NEAR(r.parts[kept].psi, psi, 2e-4);
        EXPECT_EQ(r.parts[kept].cls, cls);
        EXPECT_NEAR(r.internal[2], U, 2e-3);
    }
    Line_Model_Reset();
}

// One c for an angle's leg on both classifications: each leg is an outstand
// (EN 1993-1-1 Table 5.2 sheet 2) of its whole length from the heel, as sheet
// 3 measures it (h, b), the safe one of the two readings of c (the clear
// width from the other leg's face gave 110 on four roads where the
// thin-walled road took 120). Welded angle 120 x 80, legs 8 and 10 mm,
// welded through, S235, N = 0.9 A f_y with A = 120 8 + 72 10 = 1680 mm²:
// leg h: c/t = 120/8 = 15.00 against 14 (1/0.9)^0.5 = 14.76 (5.5.2(9)):
// class 4, U = 1.016; leg b: 80/10 = 8; the rules h/t = 15 <= 15 and (b +
// h)/2t = max((15 + 8)/2, 200/18) = 11.5 <= 11.5 (no raise): U = 1.000. The
// same angle with the legs swapped (h = 80 of 10, b = 120 of 8): the other
// leg governs, 1.016 again.
TEST_F(NchwClassify, AngleLegIsItsWholeLengthOnBothClassifications)
{
    const double U = 15 / (14 / sqrt(0.9));
    EXPECT_NEAR(U, 1.016, 0.0005);
    const struct {
        const char* what;
        double h, t_h, b, t_b;
    } cases[] = {{"leg h governs", 120, 8, 80, 10}, {"leg b governs", 80, 10, 120, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record p = kxverify::Checked(PROFILE_ANGLE, c.h, c.t_h, c.b, c.t_b, 0, 0, 0, 0, 0,
                                             kxverify::GRADE_S235);
        ASSERT_NEAR(p.A, 1680, 1e-9);
        const double N = 0.9 * p.A * 235;
        double U_plates = 0;
        EXPECT_EQ(CT_Classify_Profile(&p, N, 0, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 3, &U_plates,
                                      nullptr, 0, ""),
                  4);
        EXPECT_NEAR(U_plates, U, 1e-9);
        ASSERT_EQ(Profile_Max_Stresses(&p, -N / 1000, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                       nullptr),
                  0);
        ASSERT_EQ(Line_Model.line_count, 2);
        const NCHW_Classify_Input in = {NCHW_EN_STEEL, NCHW_RAISE_EPSILON, 235, 210000, 235, 1.0, nullptr};
        NCHW_Classify_Result r;
        ASSERT_EQ(NCHW_Classify_Line_Model(&in, &r), 1);
        ASSERT_EQ(r.part_count, 2);
        double ct[2] = {r.parts[0].ct, r.parts[1].ct};
        if (ct[0] > ct[1]) std::swap(ct[0], ct[1]);
        // (the model keeps its dimensions in single precision)
        EXPECT_NEAR(ct[0], 8, 1e-6);
        EXPECT_NEAR(ct[1], 15, 1e-6);
        // The line model's centroid lies a hair off the record's: N there
        // bends the legs by a few thousandths.
        EXPECT_NEAR(r.outstand[2], U, 2e-3);
    }
    Line_Model_Reset();
}

// The rules of an angle in compression hold while both legs are compressed
// over their length, a tension at a tip within 1/99 of the leg's compression
// included (NCHW_Angle_In_Compression, one decision on every road). L 150 x
// 150 x 10 S235 drawn by hand, midlines from the heel (0, 0) to (145, 0) and
// (0, 145), each leg -100 N/mm² at the heel and sigma_tip at its tip: psi at
// the tip against the heel's outer face (the leg runs on 5 mm beyond the
// midlines' corner). h/t = 15 <= 15, (b + h)/2t = 15 > 11.5: U = 15/11.5 =
// 1.304 where the rules hold; beyond them the legs as outstands of c/t = 15,
// root more compressed, 21 sqrt(k_sigma) with k_sigma = 1.7 - 5 psi + 17.1
// psi² (EN 1993-1-5 Table 4.2): U about 0.55.
TEST_F(NchwClassify, AngleRulesHoldWhileTheLegsAreCompressed)
{
    EXPECT_TRUE(NCHW_Angle_In_Compression(1, 0));
    EXPECT_TRUE(NCHW_Angle_In_Compression(-0.01, 0.5));
    EXPECT_FALSE(NCHW_Angle_In_Compression(-0.0102, 1));
    EXPECT_FALSE(NCHW_Angle_In_Compression(1, NCHW_PSI_NONE));
    for (double tip : {0.0, 0.5, 2.0}) {
        SCOPED_TRACE(tip);
        Line_Model_Invalidate();
        Line_Model_Reset();
        Add_Element(PLATE_OUTSTAND_FREE_END, 14.5, -100, tip);
        Add_Element(PLATE_OUTSTAND_FREE_END, 14.5, -100, tip);
        const double tip_y[2] = {0, 145}, tip_z[2] = {145, 0};
        for (int j = 0; j < 2; j++) {
            Line_Model.point_y[2 * j] = Line_Model.point_z[2 * j] = 0;
            Line_Model.point_y[2 * j + 1] = tip_y[j];
            Line_Model.point_z[2 * j + 1] = tip_z[j];
            Line_Model.point_thickness[2 * j] = Line_Model.point_thickness[2 * j + 1] = 10;
        }
        const double face = -100 + (-100 - tip) * 5 / 145, psi = tip / face;
        const NCHW_Classify_Input in = {NCHW_EN_STEEL, 0, 235, 210000, 235, 1.0, nullptr};
        NCHW_Classify_Result r;
        ASSERT_EQ(NCHW_Classify_Line_Model(&in, &r), 1);
        EXPECT_NEAR(r.parts[0].psi, psi, 1e-12);
        EXPECT_NEAR(r.parts[0].ct, 15, 1e-12);
        const double legs = 15 / (21 * sqrt(1.7 - 5 * psi + 17.1 * psi * psi));
        EXPECT_NEAR(r.outstand[2], psi > -1.0 / 99 ? 15 / 11.5 : legs, 1e-9);
    }
    Line_Model_Reset();
}

// A user-drawn angle: each leg has its own points, and either end of a leg
// may be its free one. L 100 x 10 S235 (epsilon 1), midlines from the heel
// (0, 0) to the tips (95, 0) and (0, 95), t = 10, both legs compressed
// uniformly: h = b = 95 + 10/2 = 100 mm, h/t = 10, (b + h)/2t = 10, so Table
// 5.2 sheet 3 gives U = max(10/15, 10/11.5) = 0.8696 whichever end of each
// leg is its free one. (c/t = 8 of the outstands: 8/(21 sqrt 0.43) = 0.58.)
// L 150 x 100 x 10 likewise: h = 150, b = 100, h/t = 15, (b + h)/2t = 12.5,
// U = max(15/15, 12.5/11.5) = 1.0870.
TEST_F(NchwClassify, AngleRulesWhicheverEndOfALegIsFree)
{
    struct Case {
        const char* what;
        int kind0, kind1;
        double leg0, leg1;   // midline lengths from the heel, mm
        double U3;
    };
    const Case cases[] = {
        {"L 100 x 10, both free at the start", PLATE_OUTSTAND_FREE_START, PLATE_OUTSTAND_FREE_START,
         95, 95, 10 / 11.5},
        {"L 100 x 10, second leg free at the end", PLATE_OUTSTAND_FREE_START, PLATE_OUTSTAND_FREE_END,
         95, 95, 10 / 11.5},
        {"L 100 x 10, first leg free at the end", PLATE_OUTSTAND_FREE_END, PLATE_OUTSTAND_FREE_START,
         95, 95, 10 / 11.5},
        {"L 100 x 10, both free at the end", PLATE_OUTSTAND_FREE_END, PLATE_OUTSTAND_FREE_END, 95, 95,
         10 / 11.5},
        {"L 150 x 100 x 10, second leg free at the end", PLATE_OUTSTAND_FREE_START,
         PLATE_OUTSTAND_FREE_END, 145, 95, 12.5 / 11.5},
        {"L 150 x 100 x 10, first leg free at the end", PLATE_OUTSTAND_FREE_END,
         PLATE_OUTSTAND_FREE_START, 145, 95, 12.5 / 11.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Line_Model_Invalidate();
        Line_Model_Reset();
        Add_Element(c.kind0, 8, -235, -235);
        Add_Element(c.kind1, 8, -235, -235);
        // Element j has the points 2j (start) and 2j + 1 (end); the heel is
        // the end of a FREE_START element and the start of a FREE_END one.
        const double leg[2] = {c.leg0, c.leg1};
        const int kind[2] = {c.kind0, c.kind1};
        for (int j = 0; j < 2; j++) {
            const int heel = kind[j] == PLATE_OUTSTAND_FREE_START ? 2 * j + 1 : 2 * j;
            const int tip = heel == 2 * j ? 2 * j + 1 : 2 * j;
            Line_Model.point_y[heel] = Line_Model.point_z[heel] = 0;
            Line_Model.point_y[tip] = j == 0 ? leg[j] : 0;
            Line_Model.point_z[tip] = j == 0 ? 0 : leg[j];
            Line_Model.point_thickness[heel] = Line_Model.point_thickness[tip] = 10;
        }
        const NCHW_Classify_Input in = {NCHW_EN_STEEL, 0, 235, 210000, 235, 1.0, nullptr};
        NCHW_Classify_Result r;
        ASSERT_EQ(NCHW_Classify_Line_Model(&in, &r), 1);
        EXPECT_NEAR(r.outstand[2], c.U3, 1e-9);
        EXPECT_NEAR(r.all[2], c.U3, 1e-9);
    }
}

// Classes 1 and 2 of outstands with the plastic alpha (Table 5.2 sheet 2) on
// the line model of the channel C 300 x 100 x 8 (welded, S235) under M_z =
// 10.5 kNm with its free edges compressed: the elastic neutral axis cuts the
// flanges (alpha 0.837 of their width), the plastic one parts the area 3872
// mm² into halves within the web's thickness (1936/300 = 6.45 < 8 mm), so the
// flanges are compressed whole: alpha = 1, limits 9 and 10 epsilon on their
// c/t. Under the reversed moment the plastic distribution leaves the flanges
// in tension: their classes 1 and 2 take the class-3 limit of the elastic
// stresses; the web is compressed uniformly.
TEST_F(NchwClassify, ChannelFlangesTakeThePlasticAlpha)
{
    Profile_Record p = kxverify::Checked(PROFILE_U, 300, 8, 100, 8, 100, 8, 0, 0, 0, kxverify::GRADE_S235);
    const NCHW_Classify_Input in = {NCHW_EN_STEEL, 0, 235, 210000, 235, 1.0, nullptr};
    for (double M_z : {10.5, -10.5}) {
        SCOPED_TRACE(M_z);
        ASSERT_EQ(Profile_Max_Stresses(&p, 0, 0, M_z, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr), 0);
        double flange_ct = 0, web_ct = 0;
        bool tips_compressed = false;
        for (int i = 0; i < Line_Model.line_count; i++) {
            double ct, a, b;
            const int kind = Line_Model_Element(i, &ct, &a, &b);
            if (kind == PLATE_INTERNAL) web_ct = ct;
            if (kind == PLATE_OUTSTAND_FREE_START || kind == PLATE_OUTSTAND_FREE_END) {
                flange_ct = ct;
                const double tip = kind == PLATE_OUTSTAND_FREE_START ? a : b;
                const double root = kind == PLATE_OUTSTAND_FREE_START ? b : a;
                tips_compressed = tip < root;
            }
        }
        ASSERT_GT(flange_ct, 0);
        NCHW_Classify_Result r;
        ASSERT_EQ(NCHW_Classify_Line_Model(&in, &r), 1);
        if (tips_compressed) {
            EXPECT_NEAR(r.outstand[0], flange_ct / 9, 1e-6);
            EXPECT_NEAR(r.outstand[1], flange_ct / 10, 1e-6);
        } else {
            // No class-1 or class-2 limit of their own: they take the
            // class-3 limit, as the classification of a profile does.
            EXPECT_GT(r.outstand[2], 0.0);
            EXPECT_EQ(r.outstand[0], r.outstand[2]);
            EXPECT_EQ(r.outstand[1], r.outstand[2]);
            EXPECT_NEAR(r.internal[1], web_ct / 38, 1e-6);
        }
    }
}

// An internal element of classes 1 and 2 takes alpha from the plastic stress
// block (Table 5.2 sheet 1), its axis parallel to the elastic one, over the
// element's width c between the flanges' faces and the root radii. IPE 600
// S355 (c = 514, t_w = 12, c/t = 42.83) under N = -0.2 A f_y and M_y = 1136
// kNm: alpha = (1 + 0.2 A/(c t_w))/2 = 0.753, 456 eps/(13 alpha - 1) =
// 42.22, U = 1.015 against class 2 (the line model's own area moves alpha
// by a few thousandths); by the elastic alpha 0.612 the limit was 53.4, U 0.80.
TEST_F(NchwClassify, InternalElementsTakeThePlasticAlpha)
{
    Profile_Record p = kxverify::Rolled_I(600, 220, 12, 19, 24, kxverify::GRADE_S355);
    const double N = -0.2 * p.A * 355 / 1000;   // kN
    ASSERT_EQ(Profile_Max_Stresses(&p, N, 1136, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr), 0);
    const double alpha = (1 + 0.2 * p.A / (514 * 12)) / 2;
    const NCHW_Classify_Result r = Classify(0);
    EXPECT_GT(r.internal[1], 1.0);
    EXPECT_NEAR(r.internal[1], 514.0 / 12 / (456 * EPS_355 / (13 * alpha - 1)), 0.01);
    EXPECT_NEAR(r.internal[0], 514.0 / 12 / (396 * EPS_355 / (13 * alpha - 1)), 0.01);
}

// A circular hollow section is one part, classified by D/t against 50, 70,
// 90 eps² (EN 1993-1-1 Table 5.2 sheet 3), however many straight walls its
// line model has: a parametric tube comes as thirty-two walls whose corners
// lie on the midline circle of the radius (D - t)/2, a catalogue tube as
// sixteen. CHS 406.4 x 4 in S355 under a uniform compression of f_y (no
// raised epsilon): D/t = 101.6, so 101.6/(90 eps²) = 1.705 (class 4), where
// each wall of 39.44 mm alone (c/t 9.86 < 33 eps) would be class 1. A model
// that is no ring (corners off one circle, a wall of another thickness)
// keeps its elements as the plates they are.
class NchwRing : public NchwClassify {
protected:
    // n walls from the corner angles phi_i = 2 pi i/n on the ellipse of the
    // semi-axes r_y, r_z, each wall at the stress sigma; the wall `thicker`
    // (-1 none) 1.5 times as thick.
    void Ring(int n, double r_y, double r_z, double t, double sigma, int thicker = -1)
    {
        const double PI = 3.14159265358979323846;
        for (int i = 0; i < n; i++) {
            const double wall = i == thicker ? 1.5 * t : t;
            double y[2], z[2];
            for (int k = 0; k < 2; k++) {
                const double phi = 2 * PI * (i + k) / n;
                y[k] = r_y * sin(phi);
                z[k] = r_z * cos(phi);
            }
            Add_Element(PLATE_INTERNAL, hypot(y[1] - y[0], z[1] - z[0]) / wall, sigma, sigma);
            for (int k = 0; k < 2; k++) {
                Line_Model.point_y[2 * i + k] = y[k];
                Line_Model.point_z[2 * i + k] = z[k];
                Line_Model.point_thickness[2 * i + k] = wall;
            }
        }
    }
};

TEST_F(NchwRing, TubeIsClassifiedAsOneRingByDOverT)
{
    const double D = 406.4, t = 4, r = (D - t) / 2, eps2 = EPS_355 * EPS_355;
    const double wall_ct = 2 * r * sin(3.14159265358979323846 / 32) / t;   // 9.86
    const double tube[3] = {D / t / (50 * eps2), D / t / (70 * eps2), D / t / (90 * eps2)};
    const double plates[3] = {wall_ct / (33 * EPS_355), wall_ct / (38 * EPS_355),
                              wall_ct / (42 * EPS_355)};
    const struct {
        const char* what;
        int n;
        double r_z;
        int thicker;
        int flags;
        const double* U;
    } cases[] = {
        {"32 walls (a parametric tube)", 32, r, -1, NCHW_CIRCULAR_TUBE, tube},
        {"16 walls (a catalogue tube)", 16, r, -1, NCHW_CIRCULAR_TUBE, tube},
        {"32 walls, not marked as a tube", 32, r, -1, 0, plates},
        {"corners off one circle", 32, 1.01 * r, -1, NCHW_CIRCULAR_TUBE, nullptr},
        {"one wall thicker", 32, r, 5, NCHW_CIRCULAR_TUBE, plates},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Line_Model_Reset();
        Ring(c.n, r, c.r_z, t, -355, c.thicker);
        const NCHW_Classify_Result res = Classify(NCHW_RAISE_EPSILON | c.flags);
        for (int k = 0; k < 3; k++) {
            if (c.U) {
                EXPECT_NEAR(res.internal[k], c.U[k], 1e-9 * c.U[k]);
            } else {
                // The walls of the ellipse as plates: each below the tube's limits.
                EXPECT_LT(res.internal[k], 0.4);
            }
            EXPECT_EQ(res.outstand[k], 0.0);
        }
    }
    // 1.705 for class 3: class 4 (the 5.5.2(9) factor is 1 at f_y).
    EXPECT_NEAR(tube[2], 1.7054, 1e-4);
}

}  // namespace

namespace {

// The grade's strength of a plate of t cm: S355 of EN 1993-1-1 Table 3.1,
// 355 N/mm² up to 40 mm, 335 above.
double S355_by_Thickness(double t, const void*)
{
    return t * 10 > 40 ? 335 : 355;
}

// A welded I's web (12 mm, c/t 68.5) in pure bending beside a flange (45 mm,
// an outstand of c/t 3.2 in uniform compression), stresses at f_y: the web
// takes epsilon of its own plate, 355 N/mm², so its class-2 limit is 83 eps
// = 67.53 (Table 5.2 sheet 1) and U = 68.5/67.53 = 1.0144: class 3. With
// the section's 335 N/mm² for every element the limit was 69.52 (U 0.9853,
// class 2). The flange keeps 10 eps = 8.3755 of its own 335 N/mm² (sheet 2).
TEST_F(NchwClassify, EachElementTakesTheStrengthOfItsOwnPlate)
{
    Add_Element(PLATE_INTERNAL, 68.5, -335, 335);
    Add_Element(PLATE_OUTSTAND_FREE_END, 3.2, -335, -335);
    Line_Model.point_thickness[0] = Line_Model.point_thickness[1] = 1.2;   // cm
    Line_Model.point_thickness[2] = Line_Model.point_thickness[3] = 4.5;
    const NCHW_Classify_Input in = {NCHW_EN_STEEL, NCHW_RAISE_EPSILON, 335, 210000, 335, 1.0, nullptr};
    NCHW_Classify_Result own, section;
    ASSERT_EQ(NCHW_Classify_Line_Model_by_Plates(&in, S355_by_Thickness, nullptr, &own), 1);
    ASSERT_EQ(NCHW_Classify_Line_Model(&in, &section), 1);
    const double eps_355 = sqrt(235.0 / 355), eps_335 = sqrt(235.0 / 335);
    EXPECT_NEAR(own.internal[1], 68.5 / (83 * eps_355), 1e-9);
    EXPECT_GT(own.internal[1], 1);
    EXPECT_NEAR(own.epsilon_2, eps_355, 1e-12);
    EXPECT_NEAR(section.internal[1], 68.5 / (83 * eps_335), 1e-9);
    EXPECT_LT(section.internal[1], 1);
    EXPECT_NEAR(own.outstand[1], 3.2 / (10 * eps_335), 1e-9);
    // The design strength of 5.5.2(9) follows the plate: its compression
    // 335 below the plate's 355 raises epsilon by (355/335)^0.5 in the
    // class-3 limit 62 eps' (1 - psi) sqrt(-psi) = 124 eps' at psi = -1
    // (Table 5.2 sheet 1).
    EXPECT_NEAR(own.internal[2], 68.5 / (124 * eps_355 * sqrt(355.0 / 335)), 1e-9);
}

// One class rule on both classifiers (the line model's and the profile's by
// its plates): a part exactly at a limit and 0.05 % above it meets it (the
// program's one rule of a utilisation: below 1.001 counts as 1), 0.2 % above
// it misses it. S355 in uniform compression, epsilon = (235/355)^0.5.
TEST_F(NchwClassify, OnePartOneClassAtALimitOnBothClassifiers)
{
    struct Case {
        int plate, part;     // the line model's kind, the plate classifier's
        double limit;        // c/t in units of epsilon
        int cls;             // the class whose limit it is
    };
    const Case cases[] = {
        {PLATE_INTERNAL, CT_INTERNAL, 33, 1},             // EN 1993-1-1 Table 5.2 sheet 1, compression: 33 eps
        {PLATE_INTERNAL, CT_INTERNAL, 38, 2},             // 38 eps
        {PLATE_INTERNAL, CT_INTERNAL, 42, 3},             // 42 eps
        {PLATE_OUTSTAND_FREE_START, CT_OUTSTAND, 9, 1},   // Table 5.2 sheet 2, compression: 9 eps
        {PLATE_OUTSTAND_FREE_START, CT_OUTSTAND, 10, 2},  // 10 eps
        {PLATE_OUTSTAND_FREE_START, CT_OUTSTAND, 14, 3},  // 14 eps
    };
    const struct {
        double factor;
        int more;   // classes above the limit's
    } ratios[] = {{1.0, 0}, {1.0005, 0}, {1.002, 1}};
    for (const Case& c : cases) {
        for (const auto& r : ratios) {
            const double ct = c.limit * EPS_355 * r.factor;
            Line_Model_Reset();
            Line_Model_Stress = Line_Model_Stress_Result{};
            Add_Element(c.plate, ct, -355, -355);
            const NCHW_Classify_Result line = Classify(0);
            ASSERT_EQ(line.part_count, 1);
            const int plate = CT_Classify_Plate(c.part, 0, nullptr, ct, 355, 210000,
                                                CT_UNIFORM_COMPRESSION, 0, 1.0, nullptr, 0, "");
            EXPECT_EQ(line.parts[0].cls, c.cls + r.more) << c.limit << " x " << r.factor;
            EXPECT_EQ(plate, c.cls + r.more) << c.limit << " x " << r.factor;
        }
    }
    // A ratio or limit that is no number misses every class; a limit of 0 is
    // none of its own.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double limits[3] = {9, 10, 14}, none[3] = {0, 10, 14}, broken[3] = {nan, nan, nan};
    EXPECT_EQ(NCHW_Part_Class(nan, limits), 4);
    EXPECT_EQ(NCHW_Part_Class(5, broken), 4);
    EXPECT_EQ(NCHW_Part_Class(50, none), 1);
}

}  // namespace
