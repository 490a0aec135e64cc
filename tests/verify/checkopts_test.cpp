// Tests of the small services around the cross-section check: option pairs of
// object records and code families, holder getters, grade dispatchers, the
// settings of the aluminium factor and the DIN table, the classification
// table record, and the plate stress state through the thickness (closed forms
// of Mohr's circle and the parabolic shear, the comparison-stress maximum
// against a fine sampling of the thickness).
#include "verify/checkopts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "nad/nadset.h"
#include "profile/alguete.h"
#include "profile/stguete.h"
#include "verify/nchw.h"
#include "verify/platestress.h"
#include "verify/sectiondata.h"

namespace {

// One table row: the kind and switch count of an object record, its three switch values, whether
// the record points at the switches at all, and the option word expected.
struct Pair_Case {
    int kind, count, first, second, third;
    bool switches;
    uint32_t expected;
};

TEST(CheckOptionPair, KindsAndSwitches)
{
    // The low half of the expected word is 1 or 2 depending on the kind, and the high half
    // collects bits: 1 for the first switch, 2 for the second, 4 for the third. Kinds 212, 213,
    // 214, 262 and 264 carry bit 1 even with the first switch at 0, so 264 with only the third
    // switch gives 1 + 4 = 5, hence 0x50002. Kind 263 gives 0 although its three switches are set.
    const Pair_Case cases[] = {
        {211, 0, 1, 0, 0, true, 0x1},          // no switches counted
        {211, 1, 1, 0, 0, true, 0x10001},
        {211, 1, 0, 0, 0, true, 0x1},
        {211, 0, 0, 0, 0, false, 0x1},
        {261, 1, 1, 0, 0, true, 0x10002},
        {261, 2, 0, 1, 0, true, 0x20002},
        {212, 3, 0, 1, 1, true, 0x70001},
        {213, 2, 0, 1, 1, true, 0x30001},      // the third switch needs a count of 3
        {214, 0, 0, 0, 0, false, 0x10001},
        {262, 0, 0, 0, 0, false, 0x10002},
        {264, 3, 0, 0, 1, true, 0x50002},
        {263, 3, 1, 1, 1, true, 0},
        {100, 0, 0, 0, 0, false, 0},
    };
    for (const Pair_Case& c : cases) {
        Check_Object_Switches s = {c.first, c.second, c.third};
        // Rows without switches pass a null pointer together with a count of 0. The 77 is a marker
        // value that Check_Holder_Word_7 has to bring back below.
        Check_Object o = {c.kind, 0, 0, c.count, c.switches ? &s : nullptr, 0, 77, nullptr};
        const Check_Option_Pair_Value p = Check_Option_Pair(&o);
        EXPECT_EQ(p.word[0], c.expected) << c.kind << " " << c.count;
        EXPECT_EQ(p.word[1], c.expected) << c.kind;
        Check_Holder h = {};
        h.object = &o;
        EXPECT_EQ(Check_Option_Pair_Of(&h).word[0], c.expected);
        EXPECT_EQ(Check_Option_Word_Of(&h).word[0], c.expected);
        // The second word of Check_Option_Word differs from that of the pair: it is nonzero for
        // kind 214 alone, while the pair repeats the same value in both words.
        EXPECT_EQ(Check_Option_Word(&o).word[1], c.kind == 214 ? 0x10000u : 0u);
        EXPECT_EQ(Check_Holder_Object(&h), &o);
        EXPECT_EQ(Check_Holder_Word_7(&h), 77);
        EXPECT_EQ(Check_Holder_Kind_Pair(&h).word[1], (uint32_t)c.kind);
    }
}

// A null holder and a holder whose object pointer is null both have to read as zeros, so callers
// can query without testing first.
TEST(CheckOptionPair, WithoutObjectOrHolder)
{
    Check_Holder empty = {};
    EXPECT_EQ(Check_Option_Pair(nullptr).word[0], 0u);
    EXPECT_EQ(Check_Option_Pair_Of(nullptr).word[1], 0u);
    EXPECT_EQ(Check_Option_Pair_Of(&empty).word[0], 0u);
    EXPECT_EQ(Check_Option_Word_Of(&empty).word[1], 0u);
    EXPECT_EQ(Check_Holder_Object(nullptr), nullptr);
    EXPECT_EQ(Check_Holder_Word_7(&empty), 0);
    EXPECT_EQ(Check_Holder_Kind_Pair(nullptr).word[0], 0u);
}

// Family 1 keeps the whole word and reports its bit 0x10000 separately, so 0x12345 gives 0x12345
// and 0x10000. Families 2 and 5 keep just the low 16 bits: 0xABCD0002 becomes 2, and 0x30001
// becomes 1.
TEST(CheckOptionPair, CodeFamilyPair)
{
    struct {
        int family;
        uint32_t word, w0, w1;
    } cases[] = {{1, 0x12345, 0x12345, 0x10000}, {2, 0xABCD0002, 0x0002, 2}, {0, 7, 7, 0}, {5, 0x30001, 1, 0}};
    for (const auto& c : cases) {
        const Check_Option_Pair_Value p = Code_Family_Pair(c.family, c.word);
        EXPECT_EQ(p.word[0], c.w0) << c.family;
        EXPECT_EQ(p.word[1], c.w1) << c.family;
    }
}

// The dispatchers take the code family by pointer. A null pointer ignores the key and yields fixed
// defaults, so the S355 key still gives 235. With a family they must return exactly what the steel
// or aluminium table returns, which is why the comparisons have no tolerance.
TEST(GradeDispatch, KindsAndDefaults)
{
    const int steel = 1, aluminium = 2;
    const int key = 2 | 0x10000;   // S355 of the EN table
    EXPECT_EQ(Grade_Yield_Strength(nullptr, key, 10), 235.0);
    EXPECT_EQ(Grade_Yield_Strength(&steel, key, 50), Steel_Grade_fy(key, 50));
    EXPECT_EQ(Grade_Yield_Strength(&aluminium, 55, 5), Alu_Grade_f0(55));
    double G = 0;
    EXPECT_EQ(Grade_Moduli(nullptr, key, &G), 210000.0);
    EXPECT_EQ(G, 81000.0);
    // The shear modulus is an optional output, and null is accepted for it.
    EXPECT_EQ(Grade_Moduli(&steel, key, nullptr), Steel_Grade_Moduli(key, nullptr));
    EXPECT_EQ(Grade_Moduli(&aluminium, 55, &G), Alu_Grade_Moduli(55, nullptr));
    EXPECT_STREQ(Grade_Name(nullptr, key), "?????");
    EXPECT_STREQ(Grade_Name(&steel, key), Steel_Grade_Name(key));
    EXPECT_STREQ(Grade_Name(&aluminium, 55), Alu_Grade_Name(55));
}

// The factor C of the yield criterion of aluminium (EN 1999-1-1 6.2.1(5),
// (6.15)) is a nationally determined parameter: the one the annex in force
// holds (1.0 to 1.2, recommended 1.2), which the aluminium line names. It
// was a module value of its own, 1.2 whatever the annex said, that only the
// tests set.
TEST(CheckSettings, AluFactorAndDinTable)
{
    NAD_EC9_Param* annex = NAD_Get_EC9();
    // The annex record is shared by the whole program, so its value is kept and put back. The
    // checks in between are EXPECTs, which carry on after a failure and so still reach the
    // restoring calls.
    const double annex_c = annex->c;
    annex->c = 1.0;
    EXPECT_EQ(Get_Alu_Factor_C(), 1.0);
    annex->c = annex_c;
    // The setter writes through to the annex record and returns the value that was in force
    // before, here annex_c.
    const double original = Set_Alu_Factor_C(1.5);
    EXPECT_EQ(annex->c, 1.5);
    EXPECT_EQ(Get_Alu_Factor_C(), 1.5);
    // Zero or a negative argument selects the recommended 1.2 instead of being stored. The return
    // value is still the previous factor: 1.5 here, then 1.2 for the call with -3.
    EXPECT_EQ(Set_Alu_Factor_C(0), 1.5);
    EXPECT_EQ(Get_Alu_Factor_C(), 1.2);
    EXPECT_EQ(Set_Alu_Factor_C(-3), 1.2);
    EXPECT_EQ(Get_Alu_Factor_C(), 1.2);
    Set_Alu_Factor_C(original);
    const int din = Get_DIN_Text_Table();
    const DIN_Text_Table_Pair pair = Set_DIN_Text_Table(1);
    EXPECT_EQ(pair.previous, din);
    EXPECT_EQ(pair.value, 1);
    EXPECT_EQ(Get_DIN_Text_Table(), 1);
    Set_DIN_Text_Table(din);
}

// Row source handed to the table as a callback. The record is static because the table keeps a
// pointer to it after the call returns; kinds other than 3 have no rows.
const NCHW_Row_Source_Record* Five_Rows(int kind)
{
    static const NCHW_Row_Source_Record rows = {5};
    return kind == 3 ? &rows : nullptr;
}

// One block of ints holds three consecutive areas. The first takes 2 ints for each of the 4
// entries, so second starts at storage + 8. The second count is 2 + 5 rows = 7, and third starts 2
// ints after second, at storage + 10.
TEST(NCHWTable, LayoutOfTheIntBlock)
{
    NCHW_Table* t = NCHW_New_Table(3, 4, 2, Five_Rows);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->kind, 3);
    EXPECT_EQ(t->first_count, 4);
    EXPECT_EQ(t->second_count, 7);
    EXPECT_EQ(t->second, t->storage + 8);
    EXPECT_EQ(t->third, t->second + 2);
    EXPECT_EQ(t->rows->count, 5);
    for (int i = 0; i < 8 + 7; ++i) EXPECT_EQ(t->storage[i], 0);
    // third[4] is storage[14], the last of 8 + 7 = 15 ints. Writing it lets a memory checker
    // notice a block that was allocated too short.
    t->third[4] = 9;   // the last int of the block
    NCHW_Free_Table(t);

    // Negative counts are clamped to 0, and without a callback there are no rows.
    NCHW_Table* empty = NCHW_New_Table(1, -2, -1, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->first_count, 0);
    EXPECT_EQ(empty->second_count, 0);
    EXPECT_EQ(empty->rows, nullptr);
    NCHW_Free_Table(empty);
    NCHW_Free_Table(nullptr);
}

// ---- plate stress state ----------------------------------------------------------------

double Comparison(double sx, double sy, double t, double txz, double tyz)
{
    // Von Mises stress for plane normal stresses with all three shear components, each entering
    // with the factor 3.
    return std::sqrt(sx * sx + sy * sy - sx * sy + 3 * (t * t + txz * txz + tyz * tyz));
}

// The largest comparison stress by sampling zeta in steps of 1e-5.
double Sampled_Comparison_Max(const double* r, double* zeta)
{
    // Starting below zero makes the first sample count even when the stress is zero everywhere, so
    // zeta is set in that case too.
    double best = -1;
    for (int i = 0; i <= 200000; ++i) {
        // zeta runs from -1 at face 1 to 1 at face 2. The weight w interpolates the in-plane
        // stresses linearly between the faces, while p scales the transverse shear, which is 0 at
        // the faces and full at mid-thickness.
        const double z = -1 + i * 1e-5, w = 0.5 * (1 + z), p = 1 - z * z;
        double s[3];
        for (int k = 0; k < 3; ++k) s[k] = (1 - w) * r[PLATE_FACE_1 + k] + w * r[PLATE_FACE_2 + k];
        const double v = Comparison(s[0], s[1], s[2], p * r[PLATE_TAU_XZ], p * r[PLATE_TAU_YZ]);
        if (v > best) best = v, *zeta = z;
    }
    return best;
}

TEST(PlateStressState, ZeroThicknessGivesZeroStresses)
{
    // The array starts uninitialised, so the zeros below show that the function writes these
    // entries itself. Indices 6 and 13 are not in the list, and nothing is claimed about them.
    double r[PLATE_STRESS_VALUES];
    EXPECT_EQ(Plate_Stress_State(100, 50, 20, 10, 5, 3, 2, 1, 0, r), 1);
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20})
        EXPECT_EQ(r[i], 0.0) << i;
}

TEST(PlateStressState, MembraneOnlyIsMohrsCircle)
{
    double r[PLATE_STRESS_VALUES];
    Plate_Stress_State(400, 0, 0, 0, 0, 0, 0, 0, 2.0, r);   // 0.1 400/2 = 20 N/mm²
    for (int face : {PLATE_FACE_1, PLATE_FACE_2}) EXPECT_DOUBLE_EQ(r[face], 20.0);
    for (int p : {PLATE_PRINCIPAL_1, PLATE_PRINCIPAL_2}) {
        EXPECT_DOUBLE_EQ(r[p], 20.0);
        EXPECT_DOUBLE_EQ(r[p + 1], 0.0);
        // The third value of each principal group is the radius of Mohr's circle, (20 - 0)/2 = 10,
        // and the fourth is the angle in degrees.
        EXPECT_DOUBLE_EQ(r[p + 2], 10.0);
        EXPECT_DOUBLE_EQ(r[p + 3], 0.0);
    }
    EXPECT_DOUBLE_EQ(r[PLATE_SIGMA_V_MAX], 20.0);

    // Pure shear n_xy: principal stresses +-tau at 45 degrees.
    Plate_Stress_State(0, 0, 200, 0, 0, 0, 0, 0, 1.0, r);
    EXPECT_DOUBLE_EQ(r[PLATE_PRINCIPAL_1], 20.0);
    EXPECT_DOUBLE_EQ(r[PLATE_PRINCIPAL_1 + 1], -20.0);
    EXPECT_DOUBLE_EQ(r[PLATE_PRINCIPAL_1 + 3], 45.0);
    EXPECT_DOUBLE_EQ(r[PLATE_TAU_MAX], 20.0);
    EXPECT_NEAR(r[PLATE_SIGMA_V_MAX], 20 * std::sqrt(3.0), 1e-12);
}

TEST(PlateStressState, BendingSidesAndExtremes)
{
    double r[PLATE_STRESS_VALUES];
    // m_x = 1 kNm/m on t = 1 cm: 60 N/mm² bending, face 1 in compression.
    Plate_Stress_State(100, 0, 0, 0, 0, 1, 0, 0, 1.0, r);
    EXPECT_DOUBLE_EQ(r[PLATE_FACE_1], 10 - 60);
    EXPECT_DOUBLE_EQ(r[PLATE_FACE_2], 10 + 60);
    EXPECT_DOUBLE_EQ(r[PLATE_SIGMA_MAX], 70.0);
    // The face entries use the zeta coordinate of the face: 1 for face 2 and -1 for face 1.
    EXPECT_EQ(r[PLATE_SIGMA_MAX_FACE], 1.0);
    EXPECT_DOUBLE_EQ(r[PLATE_SIGMA_MIN], -50.0);
    EXPECT_EQ(r[PLATE_SIGMA_MIN_FACE], -1.0);
    EXPECT_DOUBLE_EQ(r[PLATE_SIGMA_ABS_MAX], 70.0);
    EXPECT_EQ(r[PLATE_SIGMA_ABS_MAX_FACE], 1.0);
    EXPECT_DOUBLE_EQ(r[PLATE_SIGMA_V_MAX], 70.0);
    EXPECT_EQ(r[PLATE_SIGMA_V_ZETA], 1.0);
    EXPECT_DOUBLE_EQ(r[PLATE_TAU_MAX], 35.0);   // R of face 2
    EXPECT_EQ(r[PLATE_TAU_MAX_SOURCE], 1.0);
}

TEST(PlateStressState, TransverseShearPeaksAtMidThickness)
{
    double r[PLATE_STRESS_VALUES];
    Plate_Stress_State(0, 0, 0, 100, 0, 0, 0, 0, 1.0, r);   // 1.5 0.1 100/1 = 15 N/mm²
    EXPECT_DOUBLE_EQ(r[PLATE_TAU_XZ], 15.0);
    EXPECT_DOUBLE_EQ(r[PLATE_TAU_MAX], 15.0);
    // Source 0 stands for mid-thickness, where the parabola peaks; a face is reported as 1 in the
    // bending test.
    EXPECT_EQ(r[PLATE_TAU_MAX_SOURCE], 0.0);
    EXPECT_NEAR(r[PLATE_SIGMA_V_MAX], 15 * std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(r[PLATE_SIGMA_V_ZETA], 0.0, 1e-9);
}

TEST(PlateStressState, ComparisonMaximumMatchesSampling)
{
    const double cases[][9] = {
        {50, -20, 10, 300, 120, 0.2, -0.1, 0.05, 1.2},   // interior maximum
        {0, 0, 0, 200, 0, 0.3, 0, 0, 1.0},               // off-centre by bending
        {300, 100, 50, 20, 10, 2, 1, 0.5, 1.5},          // a face governs
        {-80, 40, 0, 0, 150, 0, -0.4, 0.1, 0.8},
    };
    for (const auto& c : cases) {
        double r[PLATE_STRESS_VALUES];
        Plate_Stress_State(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], r);
        double zeta = 0;
        // The sampler starts from the face stresses and shear peaks in r itself. This test
        // therefore checks only the search for the maximum, and the closed-form tests above cover
        // the inputs to it.
        const double sampled = Sampled_Comparison_Max(r, &zeta);
        EXPECT_NEAR(r[PLATE_SIGMA_V_MAX], sampled, 1e-6 * sampled) << c[3];
        // The position gets a much wider tolerance than the value, because the curve is flat near
        // an interior maximum and a small error in the stress allows a larger shift in zeta.
        EXPECT_NEAR(r[PLATE_SIGMA_V_ZETA], zeta, 2e-3) << c[3];
    }
}

}  // namespace
