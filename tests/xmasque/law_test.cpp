// Stress-strain lines: built-in grades against EN 1992-1-1 Table 3.1, the
// parabola-rectangle (3.17) and Sargin (3.14) curves, the bilinear steel law,
// law segments, masking, curve shapes and the prepared-law evaluation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "xmasque/xmasque.h"

namespace {

// EN 1992-1-1 Table 3.1 (strengths in MPa, E_cm in GPa, strains in per mille).
struct Table31_Row {
    // The strain columns are positive magnitudes, while the law parameters hold compressive
    // strains as negative numbers, so the tests negate them on the way in or out.
    const char* name;
    double fck, fcm, Ecm, eps_c1, eps_cu1, eps_c2, eps_cu2, n, eps_c3, eps_cu3;
};

// Rows are filled by position, so a new column has to go into each row at the same place. Up to
// C50/60 the values eps_c2, eps_cu2 and n are constant; above that they change with the grade.
const Table31_Row TABLE31[] = {
    {"C12/15", 12, 20, 27, 1.8, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {"C16/20", 16, 24, 29, 1.9, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {"C20/25", 20, 28, 30, 2.0, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {"C25/30", 25, 33, 31, 2.1, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {"C30/37", 30, 38, 33, 2.2, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {"C35/45", 35, 43, 34, 2.25, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {"C40/50", 40, 48, 35, 2.3, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {"C45/55", 45, 53, 36, 2.4, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {"C50/60", 50, 58, 37, 2.45, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {"C55/67", 55, 63, 38, 2.5, 3.2, 2.2, 3.1, 1.75, 1.8, 3.1},
    {"C60/75", 60, 68, 39, 2.6, 3.0, 2.3, 2.9, 1.6, 1.9, 2.9},
    {"C70/85", 70, 78, 41, 2.7, 2.8, 2.4, 2.7, 1.45, 2.0, 2.7},
    {"C80/95", 80, 88, 42, 2.8, 2.8, 2.5, 2.6, 1.4, 2.2, 2.6},
    {"C90/105", 90, 98, 44, 2.8, 2.8, 2.6, 2.6, 1.4, 2.3, 2.6},
};

// Stress of a prepared line at one strain (kN/m2).
double Stress(const Spannungsdehnungslinie* line, double eps, double* slope = nullptr)
{
    double stress = 0.0;
    // The 1.0 is a plain multiplier on the stress. EXPECT is used because gtest's ASSERT macros
    // need a function returning void; after a failure the helper still returns a value and the
    // test goes on.
    EXPECT_EQ(XM_Prepared_Law_Stress(&line->work, 1.0, eps, &stress, slope), 1);
    return stress;
}

// A free-standing line prepared with the given options.
struct Prepared_Line {
    // Building the object creates and prepares the line in one step, so a test can ask for
    // stresses at once. The checks are EXPECT because ASSERT does not compile in a constructor.
    explicit Prepared_Line(unsigned int type, const XM_Law_Parameters& p,
                           const XM_Analysis_Options* options = nullptr)
    {
        line = XM_New_Stress_Strain_Line(1, type, "T", &p);
        EXPECT_NE(line, nullptr);
        EXPECT_EQ(XM_Prepare_Law(line, options), 1);
    }
    // The object owns the line. A copy would hold the same pointer and free it a second time, so
    // each Prepared_Line is built in place and not copied.
    ~Prepared_Line() { XM_Free_Stress_Strain_Line(line); }
    Spannungsdehnungslinie* line = nullptr;
};

// The argument order is slope, then strain limit, the reverse of XM_Steel_Law_Parameters.
// Bilinear(0, 0) gives a yield strain of 235/210 = 1.119 mm/m, 235000 kN/m2 and the default limit
// of 150 mm/m.
XM_Law_Parameters Bilinear(double slope, double epsu)
{
    XM_Law_Parameters p;
    XM_Steel_Law_Parameters(210000, 235, epsu, slope, &p);
    return p;
}

// Packs the law kind above the line type: typ 1 is used with concrete parameters and typ 2 with
// steel. A law kind of 0 leaves just the line type, so Type(0, 1) equals 1.
unsigned int Type(int fkt, int typ)
{
    return ((unsigned int)fkt << XM_LINE_FKT_SHIFT) | (unsigned int)typ;
}

// Concrete of 30 MPa reached at -2 mm/m with the limit -3.5 mm/m, no tension.
XM_Law_Parameters Concrete(double exponent)
{
    // Zeroing first matters: betaZ and epsZ stay 0, which means no tension branch, and later tests
    // rely on the ratios for softening starting at 0 as well.
    XM_Law_Parameters p = {};
    p.betaD = 30000;
    p.epsD = -2;
    p.epsu = -3.5;
    p.exponent = exponent;
    return p;
}

// The same concrete, parabolic, with 2.9 MPa in tension reached at 0.1 mm/m.
XM_Law_Parameters Concrete_With_Tension()
{
    XM_Law_Parameters p = Concrete(2);
    p.betaZ = 2900;
    p.epsZ = 0.1;
    return p;
}

// fy 235, fu 360 N/mm2, E 210000, fu reached at 20 mm/m, held to 50, limit 100.
XM_Law_Parameters Hardening_Steel(double n)
{
    // Here betaZ is the yield strength and betaD the ultimate strength, for both signs of strain,
    // unlike concrete where they are tension and compression. The slope 210000 is in kN/m2 per
    // mm/m, so yield comes at 235000/210000 = 1.119 mm/m.
    XM_Law_Parameters p = {};
    p.betaZ = 235000;
    p.betaD = 360000;
    p.steigung = 210000;
    p.epsD = 20;
    p.epsZ = 50;
    p.epsu = 100;
    p.exponent = n;
    return p;
}

// ---- built-in lines ---------------------------------------------------------------

TEST(BuiltinLines, ConcreteGradesFollowTable31)
{
    for (const Table31_Row& row : TABLE31) {
        SCOPED_TRACE(row.name);
        const Spannungsdehnungslinie* line = XM_Find_Builtin_Line(row.name);
        ASSERT_NE(line, nullptr);
        // The low digit is the line type, 1 for concrete; the reinforcing steel in LookupIsExact
        // has 2 in the same place.
        EXPECT_EQ(line->type, 0x8001u);
        // Table strengths are in MPa and line strengths in kN/m2, hence the factor 1000.
        EXPECT_DOUBLE_EQ(line->params.betaD, row.fck * 1000.0);
        EXPECT_DOUBLE_EQ(line->params.epsD, -row.eps_c2);
        EXPECT_DOUBLE_EQ(line->params.epsu, -row.eps_cu2);
        EXPECT_DOUBLE_EQ(line->params.exponent, row.n);
        EXPECT_EQ(line->params.betaZ, 0.0);
    }
}

// The rounded table values follow the expressions of Table 3.1 for f_ck > 50 MPa.
TEST(BuiltinLines, HighStrengthGradesFollowTheTableExpressions)
{
    for (const Table31_Row& row : TABLE31) {
        if (row.fck <= 50) continue;
        SCOPED_TRACE(row.name);
        const Spannungsdehnungslinie* line = XM_Find_Builtin_Line(row.name);
        const double r = (90.0 - row.fck) / 100.0;
        // The table is rounded, mostly to one decimal, so a value may be off by up to 0.05; the
        // extra 0.001 absorbs floating-point noise. For C60/75, r is 0.3 and the limit strain is
        // 2.6 + 35 * 0.0081 = 2.88 against 2.9 in the table.
        EXPECT_NEAR(-line->params.epsD, 2.0 + 0.085 * pow(row.fck - 50.0, 0.53), 0.051);
        EXPECT_NEAR(-line->params.epsu, 2.6 + 35.0 * pow(r, 4), 0.051);
        EXPECT_NEAR(line->params.exponent, 1.4 + 23.4 * pow(r, 4), 0.051);
    }
}

// EN 1992-1-1 (3.17): sigma = f_ck (1 - (1 - eps/eps_c2)^n) up to eps_c2, f_ck to eps_cu2.
TEST(BuiltinLines, ParabolaRectangleCurveOfEveryGrade)
{
    for (const Table31_Row& row : TABLE31) {
        SCOPED_TRACE(row.name);
        // Preparing writes the segments into the line's own work area, so a private copy is
        // prepared and the shared built-in record is left as it was.
        Spannungsdehnungslinie* line = XM_Duplicate_Stress_Strain_Line(XM_Find_Builtin_Line(row.name));
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(XM_Prepare_Law(line, nullptr), 1);
        const double fck = row.fck * 1000.0;
        // The fractions stop at 1.0, so the base of the power never turns negative. With n = 2,
        // half of eps_c2 already gives 1 - 0.25 = 0.75 of f_ck.
        for (double f : {0.1, 0.25, 0.5, 0.75, 0.9, 1.0}) {
            const double eps = f * row.eps_c2;
            const double expected = fck * (1.0 - pow(1.0 - eps / row.eps_c2, row.n));
            EXPECT_NEAR(Stress(line, -eps), -expected, 1e-9 * fck) << "eps " << eps;
        }
        // Halfway along the plateau and at its end the stress must still be the full f_ck. For
        // C90/105 both strains are 2.6, so the plateau shrinks to a point and the two checks
        // coincide.
        EXPECT_NEAR(Stress(line, -0.5 * (row.eps_c2 + row.eps_cu2)), -fck, 1e-9 * fck);
        EXPECT_NEAR(Stress(line, -row.eps_cu2), -fck, 1e-9 * fck);
        EXPECT_EQ(Stress(line, 0.5), 0.0);   // no tension
        XM_Free_Stress_Strain_Line(line);
    }
}

// EN 1992-1-1 (3.14): sigma/f_cm = (k eta - eta^2) / (1 + (k - 2) eta), eta = eps/eps_c1,
// k = 1.05 E_cm |eps_c1| / f_cm; law kind 1 gives this curve up to eps_c1.
TEST(BuiltinLines, SarginCurveOfLawKindOne)
{
    for (const Table31_Row& row : TABLE31) {
        SCOPED_TRACE(row.name);
        // The first 1000 turns GPa into MPa and the division by 1000 turns per mille into a plain
        // ratio. For C30/37 this gives 1.05 * 33000 * 0.0022 / 38 = 2.006.
        const double k = 1.05 * row.Ecm * 1000.0 * row.eps_c1 / 1000.0 / row.fcm;
        XM_Law_Parameters p = {};
        // This curve peaks at the mean strength f_cm, not at f_ck, and the exponent field carries
        // k. At eta = 1 the formula becomes (k - 1) / (k - 1), so the peak is met exactly.
        p.betaD = row.fcm * 1000.0;
        p.epsD = -row.eps_c1;
        p.epsu = -row.eps_cu1;
        p.exponent = k;
        Prepared_Line prepared(Type(1, 1), p);
        for (double eta : {0.2, 0.4, 0.6, 0.8, 1.0}) {
            const double expected = p.betaD * (k * eta - eta * eta) / (1.0 + (k - 2.0) * eta);
            EXPECT_NEAR(Stress(prepared.line, -eta * row.eps_c1), -expected, 1e-9 * p.betaD);
        }
        // Initial slope of the curve: E_c = k f_cm / eps_c1 = 1.05 E_cm.
        double slope = 0.0;
        // The slope is read just inside the compression side, because strain 0 is where the curve
        // meets the tension side. It comes in kN/m2 per mm/m, about 34650 for C30/37.
        Stress(prepared.line, -1e-9, &slope);
        EXPECT_NEAR(slope, 1.05 * row.Ecm * 1000.0, 1e-3 * row.Ecm * 1000.0);
    }
}

TEST(BuiltinLines, LookupIsExact)
{
    // Names must match in case and length: a lower-case letter or a trailing blank finds nothing,
    // and a null name returns null.
    EXPECT_NE(XM_Find_Builtin_Line("B25"), nullptr);
    EXPECT_EQ(XM_Find_Builtin_Line("b25"), nullptr);
    EXPECT_EQ(XM_Find_Builtin_Line("B25 "), nullptr);
    EXPECT_EQ(XM_Find_Builtin_Line(nullptr), nullptr);
    const Spannungsdehnungslinie* steel = XM_Find_Builtin_Line("BSt 500 S");
    ASSERT_NE(steel, nullptr);
    EXPECT_EQ(steel->type, 0x8002u);
    EXPECT_EQ(steel->params.epsZ, 2.381);
    for (int i = 0; i < XM_BUILTIN_LINE_COUNT; i++) {
        const Spannungsdehnungslinie* line = XM_Get_Builtin_Line(i);
        EXPECT_EQ(line->header.references, 1);
        EXPECT_EQ(line->header.number, 0);
        EXPECT_EQ(line->base, nullptr);
        // Built-in lines carry a base factor of 0, whereas a line from XM_New_Stress_Strain_Line
        // starts with -1, as NewLineCopiesNameAndParameters checks.
        EXPECT_EQ(line->base_factor, 0.0);
    }
    // The valid indices run from 0 to the count minus one; the first index past the end gives
    // null.
    EXPECT_EQ(XM_Get_Builtin_Line(XM_BUILTIN_LINE_COUNT), nullptr);
}

TEST(BuiltinLines, DuplicateKeepsIdAndReferenceCount)
{
    Spannungsdehnungslinie* line = XM_Duplicate_Stress_Strain_Line(XM_Find_Builtin_Line("B25"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->header.id, -25);
    EXPECT_EQ(line->header.references, 1);
    EXPECT_EQ(line->header.number, 0);
    EXPECT_STREQ(line->name, "B25");
    Querschnitt* section = XM_New_Querschnitt(1, 0);
    // Adding the line gives it its number, 1 for the first in the section, where the copy had 0.
    // From here the section looks after the line, so the test does not free it separately.
    ASSERT_EQ(XM_Add_Stress_Strain_Line(section, line), 1);
    EXPECT_EQ(line->header.number, 1);
    XM_Free_Querschnitt(section);
    // Freeing the section, and with it the copy, must leave the built-in name intact, so the copy
    // may not share its name storage with the original.
    EXPECT_STREQ(XM_Find_Builtin_Line("B25")->name, "B25");
}

// ---- line records ------------------------------------------------------------------

TEST(Lines, NewLineCopiesNameAndParameters)
{
    XM_Law_Parameters p = Bilinear(0, 0);
    EXPECT_EQ(XM_New_Stress_Strain_Line(1, 2, "x", nullptr), nullptr);
    Spannungsdehnungslinie* line = XM_New_Stress_Strain_Line(4, 2, "DWQB", &p);
    ASSERT_NE(line, nullptr);
    EXPECT_STREQ(line->name, "DWQB");
    EXPECT_EQ(line->base_factor, -1.0);
    // A new line has no segments until XM_Prepare_Law builds them from the parameters.
    EXPECT_EQ(line->work.segment_count, 0);
    EXPECT_EQ(line->params.betaD, 235000.0);
    XM_Free_Stress_Strain_Line(line);
}

TEST(Lines, BaseLinesAreReferenced)
{
    XM_Law_Parameters p = Bilinear(0, 0);
    Spannungsdehnungslinie* base = XM_New_Stress_Strain_Line(1, 2, "base", &p);
    Spannungsdehnungslinie* line = XM_New_Stress_Strain_Line(2, 2, nullptr, &p);
    // The number is set before the base is attached, because attaching records it in base_number.
    XM_Set_Item_Number(base, 5);
    EXPECT_EQ(XM_Set_Base_Line(line, base, 0.5), 1);
    // The count covers only the lines that use this one as their base. It goes to 1 here, 2 with
    // the duplicate and 3 with the copy into target, then back to 2, 1 and 0 as they let go.
    EXPECT_EQ(base->header.references, 1);
    EXPECT_EQ(line->base_number, 5);
    Spannungsdehnungslinie* copy = XM_Duplicate_Stress_Strain_Line(line);
    EXPECT_EQ(base->header.references, 2);
    EXPECT_EQ(copy->name, nullptr);
    Spannungsdehnungslinie* target = XM_New_Stress_Strain_Line(3, 1, "old", &p);
    // Copying replaces everything the target had: its old name becomes null like the source's, and
    // the base gains one more user.
    EXPECT_EQ(XM_Copy_Stress_Strain_Line(target, line), 1);
    EXPECT_EQ(base->header.references, 3);
    EXPECT_EQ(target->name, nullptr);
    EXPECT_EQ(target->base_factor, 0.5);
    EXPECT_EQ(XM_Set_Base_Line(target, nullptr, 2.0), 1);
    EXPECT_EQ(base->header.references, 2);
    EXPECT_EQ(target->base_number, 0);
    XM_Free_Stress_Strain_Line(copy);
    XM_Free_Stress_Strain_Line(line);
    EXPECT_EQ(base->header.references, 0);
    XM_Free_Stress_Strain_Line(target);
    // The base is freed last, after its count has dropped to 0, so no remaining line points to it.
    XM_Free_Stress_Strain_Line(base);
}

// The sign of epsu does not matter, only its size. Type 1 limits compression alone, types 2 and 7
// limit both sides, and type 0 follows the sign: a negative epsu is treated as one-sided, while
// zero counts as two-sided.
TEST(Lines, StrainLimitsByClassification)
{
    struct Row { unsigned int type; double epsu; int kind; double lower, upper; };
    const Row rows[] = {
        {1, 3.5, 1, -3.5, XM_NO_LIMIT},
        {2, -5, 2, -5, 5},
        {0, -3.5, 1, -3.5, XM_NO_LIMIT},
        {7, 25, 2, -25, 25},
        {0, 0, 2, 0, 0},
    };
    for (const Row& r : rows) {
        XM_Law_Parameters p = {};
        p.epsu = r.epsu;
        Spannungsdehnungslinie* line = XM_New_Stress_Strain_Line(1, r.type, nullptr, &p);
        // Both outputs start at 1, a value no row expects, so a limit that was not written shows
        // up as a failure.
        double lower = 1, upper = 1;
        EXPECT_EQ(XM_Line_Strain_Limits(line, &lower, &upper), r.kind);
        EXPECT_EQ(lower, r.lower);
        EXPECT_EQ(upper, r.upper);
        XM_Free_Stress_Strain_Line(line);
    }
    XM_Law_Parameters p = {};
    Spannungsdehnungslinie* line = XM_New_Stress_Strain_Line(1, 2, nullptr, &p);
    double lower = 1;
    // With one output pointer missing the call returns 0 and does not touch the other output.
    EXPECT_EQ(XM_Line_Strain_Limits(line, &lower, nullptr), 0);
    EXPECT_EQ(lower, 1.0);
    XM_Free_Stress_Strain_Line(line);
}

TEST(Lines, GroupLawFallsBackToB35)
{
    XM_Law_Parameters out;
    // Without a group the call still succeeds and supplies the B35 law, with a strength of 23000
    // kN/m2.
    ASSERT_EQ(XM_Get_Group_Law(&out, nullptr), 1);
    EXPECT_EQ(out.betaD, 23000.0);
    XM_Law_Parameters p = Bilinear(0, 0);
    Spannungsdehnungslinie* line = XM_New_Stress_Strain_Line(1, 2, nullptr, &p);
    Querschnittsgruppe* group = XM_New_Point_Group(1, line);
    XM_Law_Parameters next = p;
    next.betaD = 1.0;
    // The old parameters go to out and the new ones into the line that the group refers to, so the
    // change reaches every user of that line.
    ASSERT_EQ(XM_Exchange_Group_Law(&out, group, &next), 1);
    EXPECT_EQ(out.betaD, 235000.0);
    EXPECT_EQ(line->params.betaD, 1.0);
    // The group refers to the line without owning it, so it goes first and the line is freed on
    // its own.
    XM_Free_Group(group);
    XM_Free_Stress_Strain_Line(line);
}

// ---- bilinear steel law --------------------------------------------------------------

TEST(SteelLaw, ParametersOfTheBilinearLaw)
{
    // The first four fields are the input and the rest the expected result; -1 in beta or ey means
    // that value is not checked for the row.
    struct Row { double E, f, epsu, slope; double eu, beta, ey, steigung; };
    // The rows cover a limit of 0 replaced by 150; a yield strain of 235 mm/m cut to the limit of
    // 150 with the strength kept; a hardening slope above E cut to 0.9999 E; and a negative slope
    // set to 0.
    const Row rows[] = {
        {210000, 235, 0, 0, 150, 235000, 235.0 / 210.0, 0},
        {1000, 235, 150, 0, 150, 235000, 150, 0},
        {210000, 235, 0, 300000, 150, -1, -1, 0.9999 * 210000},
        {210000, 235, 0, -5, 150, 235000, 235.0 / 210.0, 0},
    };
    for (const Row& r : rows) {
        XM_Law_Parameters p;
        ASSERT_EQ(XM_Steel_Law_Parameters(r.E, r.f, r.epsu, r.slope, &p), 1);
        EXPECT_EQ(p.epsu, r.eu);
        if (r.beta > 0) {
            EXPECT_NEAR(p.betaD, r.beta, 1e-6);
        }
        EXPECT_EQ(p.betaZ, p.betaD);
        if (r.ey > 0) {
            EXPECT_NEAR(p.epsZ, r.ey, 1e-12);
        }
        EXPECT_EQ(p.epsD, -p.epsZ);
        EXPECT_EQ(p.exponent, 1.0);
        EXPECT_DOUBLE_EQ(p.steigung, r.steigung);
        EXPECT_EQ(p.epsV, 0.0);
    }
    EXPECT_EQ(XM_Steel_Law_Parameters(1, 1, 1, 1, nullptr), 0);
}

// ---- law segments ---------------------------------------------------------------------

TEST(Segments, BilinearSteelWithoutHardeningHasThreeSegments)
{
    // The segments are the compression plateau, the elastic line through 0 and the tension
    // plateau. Each stores its upper strain, in rising order.
    Prepared_Line s(2, Bilinear(0, 0));
    ASSERT_EQ(s.line->work.segment_count, 3);
    const double ey = 235.0 / 210.0;
    EXPECT_NEAR(s.line->work.segments[0].upper, -ey, 1e-12);
    EXPECT_NEAR(s.line->work.segments[1].upper, ey, 1e-12);
    EXPECT_EQ(Stress(s.line, -5), -235000.0);
    EXPECT_NEAR(Stress(s.line, 0.5), 105000.0, 1e-6);
    EXPECT_NEAR(Stress(s.line, -0.5), -105000.0, 1e-6);
    // Strain 200 lies beyond the limit of 150, yet the plateau goes on: without the residual
    // option the limit does not change the stress.
    EXPECT_EQ(Stress(s.line, 200), 235000.0);
}

TEST(Segments, BilinearSteelWithHardeningHasFiveSegments)
{
    // With hardening, 235000 is reached at the limit strain of 50 and not at yield. Solving 210000
    // ey + 1000 (50 - ey) = 235000 gives ey = 0.885 mm/m and a yield stress of about 185885.
    Prepared_Line s(2, Bilinear(1000, 50));
    ASSERT_EQ(s.line->work.segment_count, 5);
    EXPECT_NEAR(Stress(s.line, 50), 235000.0, 1e-6);
    EXPECT_NEAR(Stress(s.line, -50), -235000.0, 1e-6);
    EXPECT_NEAR(Stress(s.line, 80), 235000.0, 1e-6);
    EXPECT_NEAR(Stress(s.line, -80), -235000.0, 1e-6);
    const double ey = s.line->params.epsZ;
    EXPECT_NEAR(Stress(s.line, ey), s.line->params.betaZ, 1e-6);
    EXPECT_NEAR(Stress(s.line, 30), s.line->params.betaZ + 1000 * (30 - ey), 1e-6);
}

TEST(Segments, ConcreteHasPlateauParabolaAndNoTension)
{
    Spannungsdehnungslinie* line = XM_Duplicate_Stress_Strain_Line(XM_Find_Builtin_Line("C30/37"));
    ASSERT_EQ(XM_Prepare_Law(line, nullptr), 1);
    ASSERT_EQ(line->work.segment_count, 3);
    EXPECT_EQ(line->work.segments[0].shape, XM_SHAPE_CONSTANT);
    EXPECT_EQ(line->work.segments[0].offset, -30000.0);
    EXPECT_EQ(line->work.segments[0].upper, -2.0);
    EXPECT_EQ(line->work.segments[1].shape, XM_SHAPE_PARABOLA);
    EXPECT_EQ(line->work.segments[1].upper, 0.0);
    EXPECT_EQ(line->work.segments[2].shape, XM_SHAPE_NONE);
    // Strain -10 is far past the limit of -3.5 and still gives the full strength. The limit is
    // reported by XM_Line_Strain_Limits and does not cut off the curve.
    EXPECT_EQ(Stress(line, -10), -30000.0);
    XM_Free_Stress_Strain_Line(line);
}

TEST(Segments, RigidPlasticLaw)
{
    XM_Law_Parameters p = {};
    p.betaD = 100;
    p.betaZ = 50;
    p.epsu = 1;
    // An exponent this large selects the rigid-plastic law, which has no elastic part and just one
    // constant stress on each side of 0.
    p.exponent = 10000;
    Prepared_Line s(2, p);
    EXPECT_EQ(s.line->work.segment_count, 2);
    EXPECT_EQ(Stress(s.line, -1000), -100.0);
    // The upper strain of a segment belongs to that segment, so strain 0 still gives the
    // compression value and the step to tension comes just above it.
    EXPECT_EQ(Stress(s.line, 0), -100.0);
    EXPECT_EQ(Stress(s.line, 1e-9), 50.0);
    EXPECT_EQ(Stress(s.line, 1e6), 50.0);
}

TEST(Segments, LawKindFourFallsToZeroAtTheLimit)
{
    Prepared_Line s(Type(4, 1), Concrete(2));
    EXPECT_EQ(Stress(s.line, -4), 0.0);
    // Past the peak at -2 the stress falls in a straight line to 0 at -3.5, so -2.75 is halfway
    // and carries half of 30000.
    EXPECT_NEAR(Stress(s.line, -2.75), -15000.0, 1e-9);
    // The rising branch follows 3e / (2 + e^3) with e = eps/epsD. For e = 0.5 this is 1.5 / 2.125
    // = 0.706, the same value as shape 5 in the curve table.
    EXPECT_NEAR(Stress(s.line, -1), -30000.0 * 1.5 / 2.125, 1e-9);
    EXPECT_NEAR(Stress(s.line, -2), -30000.0, 1e-9);
}

TEST(Segments, LawKindThreeKeepsTheCurveOnThePlateau)
{
    Prepared_Line s(Type(3, 1), Concrete(2.5));
    EXPECT_NEAR(Stress(s.line, -3), -30000.0, 1e-9);
    // The exponent 2.5 acts as k of the Sargin formula: at eta = 0.5 it gives (1.25 - 0.25) / 1.25
    // = 0.8, so 24000 in compression.
    EXPECT_NEAR(Stress(s.line, -1), -30000.0 * 0.5 * 2.0 / 1.25, 1e-9);
}

TEST(Segments, ResidualStiffnessBeyondTheLimits)
{
    const XM_Law_Parameters p = Bilinear(0, 0);
    // The residual slope is the given ratio times the mean slope between the two yield points,
    // here 0.001 * 210000 = 210. Ten mm/m past the limit of 150 this adds 2100.
    const double r = 0.001 * 2 * p.betaD / (2 * p.epsZ);
    XM_Analysis_Options options = {XM_OPTION_RESIDUAL, 0, 0.001};
    Prepared_Line with(2, p, &options);
    EXPECT_NEAR(Stress(with.line, 160), 235000.0 + r * 10, 1e-6);
    EXPECT_NEAR(Stress(with.line, -160), -235000.0 - r * 10, 1e-6);
    // The residual flag stays set, but the second flag takes two-sided lines out of it, so the
    // plateau remains flat. The first line was already prepared and is not affected by the change.
    options.flags |= XM_OPTION_NOT_TWO_SIDED;
    Prepared_Line without(2, p, &options);
    EXPECT_NEAR(Stress(without.line, 160), 235000.0, 1e-6);
}

TEST(Segments, TensionBranchOfLawKindSevenContinuesTheCompressionSlope)
{
    // The parabola starts with slope 2 * 30000 / 2 = 30000, while a straight line to 2900 at 0.1
    // would have 29000. The tension branch must therefore be slightly curved to meet both the
    // slope at 0 and the strength.
    Prepared_Line s(Type(7, 1), Concrete_With_Tension());
    double below = 0, above = 0;
    Stress(s.line, -1e-12, &below);
    Stress(s.line, 1e-12, &above);
    EXPECT_NEAR(above, below, 1e-6 * below);
    EXPECT_NEAR(Stress(s.line, 0.1), 2900.0, 1e-9);
    EXPECT_NEAR(Stress(s.line, 1.0), 2900.0, 1e-9);
}

TEST(Segments, TensionSofteningOfLawKindEight)
{
    XM_Law_Parameters p = Concrete_With_Tension();
    p.residual_ratio = 0.2;
    // The softening length is this ratio times epsZ, counted from the peak: it runs from 0.1 to
    // 0.1 + 3 * 0.1 = 0.4. There 0.2 * 2900 = 580 remains, and 0.25 is halfway with (2900 + 580) /
    // 2 = 1740.
    p.softening_ratio = 3;
    Prepared_Line soft(Type(8, 1), p);
    EXPECT_NEAR(Stress(soft.line, 0.05), 1450.0, 1e-9);
    EXPECT_NEAR(Stress(soft.line, 0.25), 1740.0, 1e-9);
    EXPECT_NEAR(Stress(soft.line, 1.0), 580.0, 1e-9);
    // Law kind 0 ignores both ratios: the tension ends abruptly once the strain passes 0.1.
    Prepared_Line plain(Type(0, 1), p);
    EXPECT_NEAR(Stress(plain.line, 0.1), 2900.0, 1e-9);
    EXPECT_EQ(Stress(plain.line, 0.11), 0.0);
}

TEST(Segments, HardeningSteelJoinsTheElasticLineSmoothly)
{
    const XM_Law_Parameters p = Hardening_Steel(0);
    Prepared_Line five(Type(5, 2), p);
    const double ey = 235000.0 / 210000.0;
    double slope = 0;
    EXPECT_NEAR(Stress(five.line, ey), 235000.0, 1e-6);
    // The slope is taken just past yield, on the arc. It must start with the elastic slope, and
    // the tolerance of 1 allows for the arc bending away from the tangent.
    Stress(five.line, ey + 1e-9, &slope);
    EXPECT_NEAR(slope, 210000.0, 1.0);
    EXPECT_NEAR(Stress(five.line, 20), 360000.0, 1e-6);
    EXPECT_NEAR(Stress(five.line, -20), -360000.0, 1e-6);
    EXPECT_NEAR(Stress(five.line, -ey), -235000.0, 1e-6);
    EXPECT_NEAR(Stress(five.line, 200), 360000.0, 1e-6);
    Prepared_Line six(Type(6, 2), p);
    // Strain 75 is halfway down the drop from 50 to 100, so half of 360000 is left.
    EXPECT_NEAR(Stress(six.line, 75), 180000.0, 1e-6);
    EXPECT_NEAR(Stress(six.line, -75), -180000.0, 1e-6);
    EXPECT_EQ(Stress(six.line, 200), 0.0);
}

TEST(Segments, HardeningSteelSegmentsByLawKind)
{
    // Kind 5 holds fu beyond the limit: constant, arc, elastic, arc, constant.
    Prepared_Line five(Type(5, 2), Hardening_Steel(0));
    const int five_shapes[] = {XM_SHAPE_CONSTANT, XM_SHAPE_ELLIPTIC, XM_SHAPE_LINEAR,
                               XM_SHAPE_ELLIPTIC, XM_SHAPE_CONSTANT};
    ASSERT_EQ(five.line->work.segment_count, 5);
    for (int i = 0; i < 5; i++) EXPECT_EQ(five.line->work.segments[i].shape, five_shapes[i]);
    // Kind 6 falls linearly from fu at 50 to 0 at the limit and has no stress beyond.
    Prepared_Line six(Type(6, 2), Hardening_Steel(0));
    // From the middle outwards these are the elastic line, then on each side an arc, the constant
    // part up to 50, the falling line and the part without stress: 1 + 2 * 4 = 9.
    EXPECT_EQ(six.line->work.segment_count, 9);
    EXPECT_EQ(Stress(six.line, -100.5), 0.0);
    EXPECT_NEAR(Stress(six.line, -50), -360000.0, 1e-6);
    // Ten of the fifty mm/m between 50 and 100 are left at strain 90, so the stress is 360000 * 10
    // / 50.
    EXPECT_NEAR(Stress(six.line, 90), 72000.0, 1e-6);
}

TEST(Segments, NegativeExponentWeakensTheCompressionSide)
{
    // A negative exponent is taken off both compressive strengths as a stress: 360000 becomes
    // 310000 and 235000 becomes 185000. The yield strain stays the same, so the elastic slope in
    // compression drops to 185000 / ey.
    Prepared_Line weak(Type(5, 2), Hardening_Steel(-50000));
    const double ey = 235000.0 / 210000.0;
    double slope = 0;
    EXPECT_NEAR(Stress(weak.line, -20), -310000.0, 1e-6);
    EXPECT_NEAR(Stress(weak.line, -ey), -185000.0, 1e-6);
    EXPECT_NEAR(Stress(weak.line, -0.5 * ey, &slope), -92500.0, 1e-6);
    EXPECT_NEAR(slope, 185000.0 / ey, 1e-6);
    EXPECT_NEAR(Stress(weak.line, 20), 360000.0, 1e-6);   // tension side untouched
    // The deduction exceeds both strengths, so compression carries nothing at any strain, not even
    // in the elastic range, while tension is unchanged.
    Prepared_Line gone(Type(5, 2), Hardening_Steel(-400000));
    EXPECT_EQ(Stress(gone.line, -30), 0.0);
    EXPECT_EQ(Stress(gone.line, -0.5), 0.0);
    EXPECT_NEAR(Stress(gone.line, 0.5), 105000.0, 1e-6);
}

TEST(Segments, TensionAfterTheStrengthByLawKind)
{
    XM_Law_Parameters p = Concrete_With_Tension();
    // The softening ratio stays 0, so kind 8 drops straight to 0.3 * 2900 = 870 after the peak
    // instead of sloping down. Kind 9 holds the full strength and kinds 0 and 2 lose it.
    p.residual_ratio = 0.3;
    struct Row { int fkt; double after; };
    const Row rows[] = {{9, 2900.0}, {8, 870.0}, {0, 0.0}, {2, 0.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fkt);
        Prepared_Line s(Type(r.fkt, 1), p);
        EXPECT_NEAR(Stress(s.line, 0.05), 1450.0, 1e-9);
        EXPECT_NEAR(Stress(s.line, 0.2), r.after, 1e-9);
        EXPECT_NEAR(Stress(s.line, 1e6), r.after, 1e-9);
    }
}

TEST(Segments, TwoSidedLineWithoutTensionBranchJumpsToItsStrength)
{
    XM_Law_Parameters p = Bilinear(0, 0);
    // Without a strain at which the tensile strength is reached there is no elastic tension
    // branch. Strain 0 still belongs to the compression side and gives 0; any strain above it
    // gives the full strength.
    p.epsZ = 0;
    Prepared_Line s(2, p);
    EXPECT_NEAR(Stress(s.line, -0.5), -105000.0, 1e-6);
    EXPECT_EQ(Stress(s.line, 0.0), 0.0);
    EXPECT_EQ(Stress(s.line, 1e-9), 235000.0);
    EXPECT_EQ(Stress(s.line, 1000), 235000.0);
}

TEST(Segments, RigidPlasticLawWithoutCompressiveStrength)
{
    XM_Law_Parameters p = {};
    p.betaZ = 50;
    p.exponent = 20000;
    Prepared_Line s(Type(5, 1), p);
    ASSERT_EQ(s.line->work.segment_count, 2);
    EXPECT_EQ(s.line->work.segments[0].shape, XM_SHAPE_NONE);
    // The step in stress is recorded on the segment below it, here from 0 to 50 at the upper end
    // of the empty compression part.
    EXPECT_EQ(s.line->work.segments[0].jump, 50.0);
    EXPECT_EQ(Stress(s.line, -7), 0.0);
    EXPECT_EQ(Stress(s.line, 7), 50.0);
}

TEST(Segments, PreStrainComesFromTheParametersUnlessSwitchedOff)
{
    XM_Law_Parameters p = Bilinear(0, 0);
    p.epsV = 0.5;
    p.pre_curvature = 2;
    p.pre_angle = 0.25;
    Prepared_Line with(2, p);
    EXPECT_EQ(with.line->work.pre_strain.strain, 0.5);
    EXPECT_EQ(with.line->work.pre_strain.curvature, 2.0);
    EXPECT_EQ(with.line->work.pre_strain.angle, 0.25);
    const XM_Analysis_Options options = {XM_OPTION_NO_PRESTRAIN, 0, 0};
    Prepared_Line without(2, p, &options);
    EXPECT_EQ(without.line->work.pre_strain.strain, 0.0);
}

TEST(Segments, MaskingRemovesCompressionOrTension)
{
    Querschnitt* section = XM_New_Querschnitt(1, 0);
    XM_Law_Parameters p = Bilinear(0, 0);
    Spannungsdehnungslinie* line = XM_New_Stress_Strain_Line(1, 2, "S", &p);
    ASSERT_EQ(XM_Add_Stress_Strain_Line(section, line), 1);
    // Masking also prepares the laws, so no separate prepare call is needed. Mask 1 keeps tension,
    // 2 keeps compression and 0 keeps both.
    ASSERT_EQ(XM_Mask_Laws(section, 1), 1);
    EXPECT_TRUE(section->state & XM_STATE_LAWS);
    EXPECT_EQ(Stress(line, -5), 0.0);
    EXPECT_EQ(Stress(line, -0.5), 0.0);
    EXPECT_NEAR(Stress(line, 0.5), 105000.0, 1e-6);
    // The elastic segment spans 0: tension masked, its compression part stays.
    ASSERT_EQ(XM_Mask_Laws(section, 2), 1);
    // The new mask replaces the old one instead of adding to it: the compression removed by mask 1
    // is back.
    EXPECT_EQ(Stress(line, -5), -235000.0);
    EXPECT_NEAR(Stress(line, -0.5), -105000.0, 1e-6);
    EXPECT_EQ(Stress(line, 0.5), 0.0);
    EXPECT_EQ(Stress(line, 5), 0.0);
    ASSERT_EQ(XM_Mask_Laws(section, 0), 1);
    EXPECT_NEAR(Stress(line, -0.5), -105000.0, 1e-6);
    EXPECT_EQ(Stress(line, 5), 235000.0);
    XM_Free_Querschnitt(section);
}

// The tension part and the compression part add up to the full law at every
// strain, for a law whose elastic branch spans 0 and for concrete.
TEST(Segments, MaskedPartsAddUpToTheFullLaw)
{
    Querschnitt* section = XM_New_Querschnitt(1, 0);
    XM_Law_Parameters p = Bilinear(0, 0);
    Spannungsdehnungslinie* steel = XM_New_Stress_Strain_Line(1, 2, "S", &p);
    ASSERT_EQ(XM_Add_Stress_Strain_Line(section, steel), 1);
    Spannungsdehnungslinie* concrete = XM_Duplicate_Stress_Strain_Line(XM_Find_Builtin_Line("C30/37"));
    ASSERT_EQ(XM_Add_Stress_Strain_Line(section, concrete), 1);
    for (Spannungsdehnungslinie* line : {steel, concrete}) {
        // The strains include 0 and points just beside it, where a part counted twice or dropped
        // at the cut would show up in the sum.
        for (double eps : {-20.0, -3.0, -1.5, -0.5, -1e-9, 0.0, 1e-9, 0.5, 1.5, 20.0}) {
            ASSERT_EQ(XM_Mask_Laws(section, 1), 1);
            const double tension = Stress(line, eps);
            ASSERT_EQ(XM_Mask_Laws(section, 2), 1);
            const double compression = Stress(line, eps);
            ASSERT_EQ(XM_Mask_Laws(section, 0), 1);
            EXPECT_NEAR(tension + compression, Stress(line, eps), 1e-9) << eps;
            EXPECT_GE(tension, 0.0) << eps;
            EXPECT_LE(compression, 0.0) << eps;
        }
    }
    XM_Free_Querschnitt(section);
}

TEST(Segments, PrestrainFlagOfTheSection)
{
    Querschnitt* section = XM_New_Querschnitt(1, 0);
    XM_Law_Parameters p = Bilinear(0, 0);
    Spannungsdehnungslinie* plain = XM_New_Stress_Strain_Line(1, 2, "S", &p);
    ASSERT_EQ(XM_Add_Stress_Strain_Line(section, plain), 1);
    ASSERT_EQ(XM_Prepare_All_Laws(section), 1);
    EXPECT_FALSE(section->state & XM_STATE_PRESTRAIN);
    // The first line holds its own copy of the parameters, so this pre-strain reaches only the
    // line created next. One such line is enough to set the flag for the section.
    p.epsV = 0.1;
    Spannungsdehnungslinie* pre = XM_New_Stress_Strain_Line(2, 2, "P", &p);
    ASSERT_EQ(XM_Add_Stress_Strain_Line(section, pre), 1);
    ASSERT_EQ(XM_Prepare_All_Laws(section), 1);
    EXPECT_TRUE(section->state & XM_STATE_PRESTRAIN);
    XM_Free_Querschnitt(section);
}

// ---- curve shapes ----------------------------------------------------------------------

TEST(Curves, ValuesAndSlopes)
{
    // Strain and value are relative to the peak, and k is the shape parameter, given as 0 for
    // shapes that take none.
    struct Row { int shape; double e, k, value, slope; };
    // With k = 2, shapes 3, 4 and 7 all give 0.75 at half the peak strain. Past the peak, shape 3
    // stays at 1 with slope 0, while shape 2 falls again. Shape 6 is a circular arc: at 0.6 it
    // gives 1 - 0.8 = 0.2 with slope 0.6 / 0.8.
    const Row rows[] = {
        {2, 1.5, 0, 0.75, -1.0},
        {4, 0.5, 2, 0.75, 1.0},
        {5, 1.0, 0, 1.0, 0.0},
        {5, 0.5, 0, 1.5 / 2.125, 6.0 * 0.875 / (2.125 * 2.125)},
        {6, 0.6, 0, 0.2, 0.75},
        {3, 0.5, 2, 0.75, 1.0},
        {7, 0.5, 2, 0.75, 1.0},
        {1, 2.0, 0, 2.0, 1.0},
        {-1, 0.3, 0, 0.0, 0.0},
        {0, 0.3, 0, 0.0, 0.0},
        {3, 1.5, 2, 1.0, 0.0},
        {6, 2.0, 0, 1.0, 0.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.shape);
        EXPECT_NEAR(XM_Curve_Value(r.shape, r.e, r.k), r.value, 1e-15);
        EXPECT_NEAR(XM_Curve_Slope(r.shape, r.e, r.k), r.slope, 1e-15);
    }
    // A strain that is not a number gives the full value 1 and does not pass the NaN on to the
    // stress.
    EXPECT_EQ(XM_Curve_Value(4, NAN, 2), 1.0);
}

TEST(Curves, ModificationIsOffByDefault)
{
    double stress = 0, tangent = 0;
    EXPECT_EQ(XM_Law_Modification_Factors(-3, &stress, &tangent), 1.0);
    EXPECT_EQ(stress, 1.0);
    EXPECT_EQ(tangent, 1.0);
}

TEST(Curves, ModificationScalesOneSide)
{
    XM_Law_Modification saved;
    // The modification is global state shared by the tests, so the current one is saved here and
    // put back at the end; otherwise later stresses in compression would be changed.
    XM_Get_Law_Modification(&saved);
    XM_Law_Modification m = saved;
    m.flags = 1;
    m.compression_strain_factor = 2.0;
    m.compression_stress_factor = 0.5;
    m.spare = 7;
    EXPECT_EQ(XM_Set_Law_Modification(&m), 7);
    const XM_Law_Segment linear = {0, 10, 0, 0, 0, 100, 1, 0, XM_SHAPE_LINEAR};
    double stress = 0, slope = 0;
    // The strain -1 becomes -2, which gives -200 on this segment, and the stress factor halves
    // that to -100. The segment's strain range is not checked here, so a negative strain may be
    // used on it.
    XM_Segment_Stress(&linear, 1.0, -1.0, &stress, &slope);
    EXPECT_EQ(stress, -100.0);   // strain doubled, stress halved
    XM_Segment_Stress(&linear, 1.0, 1.0, &stress, &slope);
    EXPECT_EQ(stress, 100.0);    // tension side untouched
    XM_Set_Law_Modification(&saved);
}

// ---- prepared-law evaluation --------------------------------------------------------------

TEST(PreparedLaw, SegmentStress)
{
    const XM_Law_Segment none = {0, 10, 0, 0, 5, 5, 1, 0, XM_SHAPE_NONE};
    const XM_Law_Segment constant = {0, 10, 0, 0, 5, 7, 1, 0, XM_SHAPE_CONSTANT};
    double stress = 1, slope = 1;
    XM_Segment_Stress(&none, 2.0, 3.0, &stress, &slope);
    EXPECT_EQ(stress, 0.0);
    EXPECT_EQ(slope, 0.0);
    XM_Segment_Stress(&constant, 2.0, 3.0, &stress, &slope);
    // The constant shape returns the multiplier 2 times the offset 5; the strain 3 and the scale 7
    // play no part. The empty shape ignores the offset as well.
    EXPECT_EQ(stress, 10.0);
    EXPECT_EQ(slope, 0.0);
    EXPECT_EQ(XM_Segment_Stress(nullptr, 1, 1, &stress, nullptr), 0);
}

TEST(PreparedLaw, NoStressBeyondTheLastSegment)
{
    XM_Law_Work_Area work = {};
    work.segment_count = 1;
    work.segments[0] = {0, 1, 0, 0, 5, 0, 1, 0, XM_SHAPE_CONSTANT};
    double stress = 1, slope = 1;
    // The only segment ends at strain 1, so strain 2 finds none. Both outputs start at 1 to prove
    // that they are set to 0 and not just left alone.
    XM_Prepared_Law_Stress(&work, 1.0, 2.0, &stress, &slope);
    EXPECT_EQ(stress, 0.0);
    EXPECT_EQ(slope, 0.0);
    // The slope pointer may be null when only the stress is wanted; the result is 3 * 5 = 15.
    XM_Prepared_Law_Stress(&work, 3.0, 0.5, &stress, nullptr);
    EXPECT_EQ(stress, 15.0);
    // A work area without segments, as in a line not yet prepared, gives zero stress.
    work.segment_count = 0;
    XM_Prepared_Law_Stress(&work, 1.0, 0.5, &stress, nullptr);
    EXPECT_EQ(stress, 0.0);
}

}  // namespace
