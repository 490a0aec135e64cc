// The concrete and reinforcing-steel library: the classes against the public
// tables (EN 1992-1-1 Tables 3.1 and 11.3.1, DIN 1045-1 Table 9 for the
// moduli and the high-strength parameters the library follows), the derived
// values by hand, the old generation, and the file form of both records in
// every structure version, newer versions refused.
#include "dlgkit/concrete.h"
#include "dlgkit_fixture.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "nad/nadset.h"

using kxdlg::DataFileTest;

namespace {

// One class of EN 1992-1-1 Table 3.1 (MN/m², per mille): f_ck, f_ck,cube,
// f_ctm, and the E_cm that DIN 1045-1 Table 9 gives (the library's modulus).
struct Table_Class {
    // Row number passed to Init_Concrete_Class. The strengths and moduli here are in MN/m² while
    // the library works in kN/m², so the tests multiply the row or divide the library's value by
    // 1000.
    int         index;
    const char* name;
    double      fck, fck_cube, fctm, ecm_din;
};

const Table_Class TABLE_3_1[] = {
    {0, "C12/15", 12, 15, 1.6, 21800},   {1, "C16/20", 16, 20, 1.9, 23400},
    {2, "C20/25", 20, 25, 2.2, 24900},   {3, "C25/30", 25, 30, 2.6, 26700},
    {4, "C30/37", 30, 37, 2.9, 28300},   {5, "C35/45", 35, 45, 3.2, 29900},
    {6, "C40/50", 40, 50, 3.5, 31400},   {7, "C45/55", 45, 55, 3.8, 32800},
    {8, "C50/60", 50, 60, 4.1, 34300},   {9, "C55/67", 55, 67, 4.2, 35700},
    {10, "C60/75", 60, 75, 4.4, 37000},  {11, "C70/85", 70, 85, 4.6, 39700},
    {12, "C80/95", 80, 95, 4.8, 42300},  {13, "C90/105", 90, 105, 5.0, 43800},
    {14, "C100/115", 100, 115, 5.2, 45200},
};

// The parabola of the classes above C50/60 as the library holds them (DIN
// 1045-1 Table 9): eps_c2, eps_cu2 (per mille, compression negative), n.
struct High_Strength {
    // Row number in the normal-weight table, so index 9 is C55/67, the first class above C50/60.
    int    index;
    double eps_c2, eps_cu2, n;
};
const High_Strength HIGH_STRENGTH[] = {
    {9, -2.03, -3.1, 2.0}, {10, -2.06, -2.7, 1.9}, {11, -2.1, -2.5, 1.8},
    {12, -2.14, -2.4, 1.7}, {13, -2.17, -2.3, 1.6}, {14, -2.2, -2.2, 1.55},
};

// EN 1992-1-1 Table 11.3.1: the lightweight classes by f_lck and f_lck,cube.
struct Lightweight_Class {
    // Row number in the lightweight table. Up to index 10 both tables have the same characteristic
    // strength in the same row (index 4 is C30/37 and LC30/33), which lets the tests compare a
    // lightweight class with Normal(index).
    int         index;
    const char* name;
    double      flck, flck_cube;
};
const Lightweight_Class TABLE_11_3_1[] = {
    {0, "LC12/13", 12, 13}, {1, "LC16/18", 16, 18}, {2, "LC20/22", 20, 22},
    {3, "LC25/28", 25, 28}, {4, "LC30/33", 30, 33}, {5, "LC35/38", 35, 38},
    {6, "LC40/44", 40, 44}, {7, "LC45/50", 45, 50}, {8, "LC50/55", 50, 55},
    {9, "LC55/60", 55, 60}, {10, "LC60/66", 60, 66},
};

// Builds a normal-weight class. The density argument 0 has no effect here, since these classes
// come back with 2200. The record starts zeroed because an index outside the table leaves the name
// and the strength as they were.
Concrete_Class Normal(int index)
{
    Concrete_Class c{};
    Init_Concrete_Class(&c, index, 0, 0);
    return c;
}

// Compares the values that a concrete record keeps in its file form. eps_c1 and eps_cu1 are not in
// the file and are left out here, so a test that needs them must check them itself.
void Expect_Same_Concrete(const Concrete_Class& a, const Concrete_Class& b, const std::string& label)
{
    // The tolerance is relative to the second argument, so the expected record goes second. "%e"
    // writes seven significant digits, which is a relative error of at most 5e-7 and fits under
    // 1e-6. The absolute 1e-12 only matters where the expected value is zero or tiny.
    auto near = [](double x, double y) { return fabs(x - y) <= 1e-6 * fabs(y) + 1e-12; };
    EXPECT_STREQ(a.name, b.name) << label;
    EXPECT_TRUE(near(a.fck, b.fck)) << label;
    EXPECT_TRUE(near(a.alpha_cc, b.alpha_cc)) << label;
    EXPECT_TRUE(near(a.eps_c2, b.eps_c2)) << label;
    EXPECT_TRUE(near(a.eps_cu2, b.eps_cu2)) << label;
    EXPECT_TRUE(near(a.n, b.n)) << label;
    EXPECT_EQ(a.lightweight, b.lightweight) << label;
    EXPECT_TRUE(near(a.density, b.density)) << label;
    EXPECT_EQ(a.auto_modulus, b.auto_modulus) << label;
    EXPECT_TRUE(near(a.ecm, b.ecm)) << label;
}

}  // namespace

// ---------------------------------------------------------------------------
// The classes against the tables
// ---------------------------------------------------------------------------

TEST(ConcreteClasses, NormalWeightClassesMatchTable31)
{
    for (const Table_Class& row : TABLE_3_1) {
        Concrete_Class c = Normal(row.index);
        std::string name = c.name;
        EXPECT_EQ(name, row.name);
        EXPECT_DOUBLE_EQ(c.fck, row.fck * 1000) << name;
        // The cube strength is not read from a field of the record but from the class name:
        // "C30/37" is cut after the slash and "37" is converted.
        EXPECT_EQ(atof(name.substr(name.find('/') + 1).c_str()), row.fck_cube) << name;
        // f_cm = f_ck + 8 MN/m², the argument of E_c0m = 9500 f_cm^(1/3).
        EXPECT_NEAR(pow(Concrete_Tangent_Modulus(c.fck) / 9500000.0, 3), row.fck + 8, 1e-9) << name;
        // The narrow tolerance needs a mean strength already rounded to 0.1 MN/m², as in the
        // table. The raw 2.8965 of C30/37 would fail against 2.9.
        EXPECT_NEAR(Concrete_Tensile_Strength_Mean(c.fck, 2200) / 1000, row.fctm, 1e-9) << name;
        // The 5 % value is taken from the rounded mean: for C30/37 it is 0.7 * 2.9 = 2.03 MN/m²,
        // not 0.7 * 2.8965.
        EXPECT_NEAR(Concrete_Tensile_Strength_5(c.fck, 2200) / 1000, 0.7 * row.fctm, 1e-9) << name;
        // The table rounds its moduli to 100 MN/m², so half a step is allowed. C20/25 computes to
        // about 24914 against 24900 in the table.
        EXPECT_NEAR(c.ecm / 1000, row.ecm_din, 50) << name;
        EXPECT_DOUBLE_EQ(c.alpha_cc, 0.85) << name;
        EXPECT_EQ(c.lightweight, 0) << name;
        EXPECT_DOUBLE_EQ(c.density, 2200) << name;
        EXPECT_EQ(c.auto_modulus, 1) << name;
        // Up to C50/60 the classes share one parabola. The values of the higher classes are held
        // in HIGH_STRENGTH and checked in the next test.
        if (row.fck <= 50) {
            EXPECT_DOUBLE_EQ(c.eps_c2, -0.002) << name;
            EXPECT_DOUBLE_EQ(c.eps_cu2, -0.0035) << name;
            EXPECT_DOUBLE_EQ(c.n, 2.0) << name;
        }
        double c1, cu1;
        // The strains stored in the record have to equal what the interpolation gives at the class
        // strength, so a change to one of the two without the other shows up here.
        Concrete_Strains_For_Strength(c.fck, &c1, &cu1);
        EXPECT_DOUBLE_EQ(c.eps_c1, c1) << name;
        EXPECT_DOUBLE_EQ(c.eps_cu1, cu1) << name;
    }
}

TEST(ConcreteClasses, HighStrengthClassesKeepTheParabolaOfTheLibrary)
{
    for (const High_Strength& row : HIGH_STRENGTH) {
        Concrete_Class c = Normal(row.index);
        // The record holds strains as plain ratios, the table in per mille: -0.00203 * 1000 =
        // -2.03.
        EXPECT_NEAR(c.eps_c2 * 1000, row.eps_c2, 1e-12) << c.name;
        EXPECT_NEAR(c.eps_cu2 * 1000, row.eps_cu2, 1e-12) << c.name;
        EXPECT_DOUBLE_EQ(c.n, row.n) << c.name;
    }
}

TEST(ConcreteClasses, LightweightClassesMatchTable1131)
{
    // With 1800 kg/m³ the factors are eta_1 = 0.4 + 0.6 * 0.81818 = 0.89091 for the tensile
    // strength and eta_e = 0.81818² = 0.66942 for the modulus.
    const double density = 1800;
    const double eta_1 = 0.4 + 0.6 * density / 2200;
    const double eta_e = (density / 2200) * (density / 2200);
    for (const Lightweight_Class& row : TABLE_11_3_1) {
        Concrete_Class c{};
        Init_Concrete_Class(&c, row.index, 1, density);
        Concrete_Class normal = Normal(row.index);
        std::string name = c.name;
        EXPECT_EQ(name, row.name);
        EXPECT_DOUBLE_EQ(c.fck, row.flck * 1000) << name;
        EXPECT_EQ(atof(name.substr(name.find('/') + 1).c_str()), row.flck_cube) << name;
        EXPECT_DOUBLE_EQ(c.alpha_cc, 0.8) << name;
        EXPECT_EQ(c.lightweight, 1) << name;
        EXPECT_DOUBLE_EQ(c.density, density) << name;
        // f_lctm = f_ctm eta_1, E_lcm = E_cm eta_E.
        EXPECT_NEAR(Concrete_Tensile_Strength_Mean(c.fck, density),
                    Concrete_Tensile_Strength_Mean(c.fck, 2200) * eta_1, 1e-6) << name;
        EXPECT_NEAR(c.ecm, normal.ecm * eta_e, 1e-6 * normal.ecm) << name;
        EXPECT_DOUBLE_EQ(c.eps_c2, normal.eps_c2) << name;
        EXPECT_DOUBLE_EQ(c.eps_cu2, normal.eps_cu2) << name;
        EXPECT_DOUBLE_EQ(c.n, normal.n) << name;
        // One strain for peak and ultimate: -1.2 f_lcm / E_c0m.
        double fcm = row.flck + 8;
        // Strength and modulus are both in MN/m² here, so the ratio needs no conversion. For
        // LC20/22 it is -1.2 * 28 / 28847.6 = -0.0011647.
        double expected = -1.2 * fcm / (9500 * cbrt(fcm));
        EXPECT_NEAR(c.eps_c1, expected, 1e-12) << name;
        EXPECT_DOUBLE_EQ(c.eps_cu1, c.eps_c1) << name;
    }
}

// An index outside the table is not reported by a return value that this test could check. What it
// checks is that name and strength keep their former values.
TEST(ConcreteClasses, IndexesBeyondTheTablesLeaveTheValues)
{
    Concrete_Class c = Normal(3);
    Concrete_Class before = c;
    // The normal-weight rows run from 0 to 14, so 15 and -1 are the nearest indexes on either side
    // of the table.
    Init_Concrete_Class(&c, 15, 0, 0);
    Init_Concrete_Class(&c, -1, 0, 0);
    EXPECT_STREQ(c.name, before.name);
    EXPECT_DOUBLE_EQ(c.fck, before.fck);
    // Index 11 is valid for normal weight (C70/85) but lies past the last lightweight row, 10. The
    // bound therefore depends on the lightweight flag, and the record ends up as C25/30 by name
    // and strength with the new flag and density.
    Init_Concrete_Class(&c, 11, 1, 1600);   // no LC70
    EXPECT_STREQ(c.name, "C25/30");
    EXPECT_DOUBLE_EQ(c.fck, 25000);
    EXPECT_EQ(c.lightweight, 1);   // flag and density are stored first
    EXPECT_DOUBLE_EQ(c.density, 1600);
}

// ---------------------------------------------------------------------------
// Derived values by hand
// ---------------------------------------------------------------------------

TEST(ConcreteValues, ModuliOfTheWorkedClasses)
{
    // C20/25: (0.8 + 28/440) 9 500 000 28^(1/3).
    EXPECT_NEAR(Normal(2).ecm, (0.8 + 28.0 / 440) * 9500000 * cbrt(28.0), 1e-3);
    EXPECT_NEAR(Normal(2).ecm / 1e6, 24.91, 0.01);
    // C80/95: alpha_i = 1.
    EXPECT_DOUBLE_EQ(Concrete_Secant_Modulus(80000), Concrete_Tangent_Modulus(80000));
    // LC20/22 at 1800 kg/m³.
    Concrete_Class lc{};
    Init_Concrete_Class(&lc, 2, 1, 1800);
    EXPECT_DOUBLE_EQ(lc.alpha_cc, 0.8);
    // The density factor is 1800² / 2200² = 0.66942, which takes 24.91e6 kN/m² of C20/25 to about
    // 16.68e6.
    EXPECT_NEAR(lc.ecm, Normal(2).ecm * 1800 * 1800 / (2200.0 * 2200.0), 1e-3);
}

TEST(ConcreteValues, StrainsAreInterpolatedBetweenTheClasses)
{
    struct Case {
        double fck, c1, cu1;
    };
    // Strengths below the first class and above the last take the values of that end class: 5000
    // gives the strains of 12000, and 150000 those of 100000. 57500 lies halfway between C55/67
    // and C60/75 and gives -0.002675 and -0.00335.
    const Case cases[] = {
        {22500, -0.00215, -0.0035},   // halfway between C20/25 and C25/30
        {12000, -0.0018, -0.0035},    {5000, -0.0018, -0.0035},
        {57500, -0.00265 - 0.5 * 0.00005, -0.0034 + 0.5 * 0.0001},
        {100000, -0.003, -0.003},     {150000, -0.003, -0.003},
    };
    for (const Case& c : cases) {
        // No expected strain is zero, so an output the function failed to write would be noticed.
        double c1 = 0, cu1 = 0;
        Concrete_Strains_For_Strength(c.fck, &c1, &cu1);
        EXPECT_NEAR(c1, c.c1, 1e-12) << c.fck;
        EXPECT_NEAR(cu1, c.cu1, 1e-12) << c.fck;
    }
}

// The mean strength comes back in kN/m², rounded to steps of 100. For C60/75 f_cm is 68 MN/m², so
// 2.12 ln(7.8) = 4.355 is rounded to 4.4 and returned as 4400.
TEST(ConcreteValues, TensileStrengths)
{
    EXPECT_DOUBLE_EQ(Concrete_Tensile_Strength_Mean(30000, 2200), 2900);   // 2.8965 -> 2.9
    // From C55/67 on: 2.12 ln(1 + f_cm/10).
    EXPECT_NEAR(Concrete_Tensile_Strength_Mean(60000, 2200),
                round(2.12 * log(1 + 6.8) * 10) / 10 * 1000, 1e-9);
    // The factor is 0.4 + 0.6 * density / 2200. At the reference density it is 1, so normal-weight
    // concrete passes through unchanged; at half of it, 0.4 + 0.3 = 0.7.
    EXPECT_DOUBLE_EQ(Lightweight_Factor_Eta1(2200), 1.0);
    EXPECT_DOUBLE_EQ(Lightweight_Factor_Eta1(1100), 0.7);
}

// At 7 days sqrt(28 / 7) = 2, so exp(s (1 - 2)) leaves exp(-s) and each expected value shows its
// coefficient s directly. The second argument selects s; 9 is none of the kinds 1 to 3 and gets
// 0.21. At the ages 1 and 0.5 the factor is 1.0 and the exponential is not applied.
TEST(ConcreteValues, StrengthDevelopsWithAge)
{
    EXPECT_DOUBLE_EQ(Concrete_Strength_Time_Factor(28, 2), 1.0);
    EXPECT_DOUBLE_EQ(Concrete_Strength_Time_Factor(1, 1), 1.0);
    EXPECT_DOUBLE_EQ(Concrete_Strength_Time_Factor(0.5, 3), 1.0);
    EXPECT_NEAR(Concrete_Strength_Time_Factor(7, 1), exp(-0.38), 1e-12);
    EXPECT_NEAR(Concrete_Strength_Time_Factor(7, 2), exp(-0.25), 1e-12);
    EXPECT_NEAR(Concrete_Strength_Time_Factor(7, 3), exp(-0.20), 1e-12);
    EXPECT_NEAR(Concrete_Strength_Time_Factor(7, 9), exp(-0.21), 1e-12);
}

TEST(ConcreteValues, PartialFactors)
{
    struct Case {
        double fck;
        int    situation;
        double gamma;
    };
    // Above 50 MN/m² the factor is divided by 1.1 - f_ck / 500, with f_ck in MN/m². For C80/95
    // that is 1.5 / 0.94 = 1.5957, for C100/115 in situation 1 it is 1.3 / 0.9 = 1.4444. At 50 the
    // divisor is exactly 1, so there is no jump. Situation 4 gives 1.0 here, unlike
    // Concrete_Gamma_C(4), which takes the accidental factor of the annex.
    const Case cases[] = {
        {30000, 0, 1.5}, {30000, 1, 1.3}, {30000, 4, 1.0}, {30000, 2, 1.5},
        {50000, 0, 1.5},                                   // 1 / (1.1 - 0.1) = 1
        {80000, 0, 1.5 / (1.1 - 0.16)}, {100000, 1, 1.3 / (1.1 - 0.2)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Concrete_Partial_Factor(c.fck, c.situation), c.gamma, 1e-12) << c.fck;
    }
    EXPECT_DOUBLE_EQ(Steel_Partial_Factor(1), 1.0);
    EXPECT_DOUBLE_EQ(Steel_Partial_Factor(0), 1.15);
    // The result is -(2 * 3) / 4. With a divisor as small as 1e-6 the function returns 0 and not
    // the quotient of -6e6.
    EXPECT_DOUBLE_EQ(Negative_Product_Ratio(2, 3, 4), -1.5);
    EXPECT_DOUBLE_EQ(Negative_Product_Ratio(2, 3, 1e-6), 0.0);
}

// ---------------------------------------------------------------------------
// Old generation and steels
// ---------------------------------------------------------------------------

TEST(OldGeneration, RowsAreClampedToTheTables)
{
    Old_Concrete_Class c{};
    // The return value is a row number and no success code: asking for row 1 fills in B25 and
    // returns 6, while row 9 returns itself.
    EXPECT_EQ(Init_Old_Concrete_Class(&c, 1), 6);
    EXPECT_STREQ(c.name, "B25");
    EXPECT_DOUBLE_EQ(c.beta_r, 17500);
    EXPECT_DOUBLE_EQ(c.shear_limit[4], 900);
    EXPECT_EQ(Init_Old_Concrete_Class(&c, 9), 9);
    EXPECT_STREQ(c.name, "B55");
    EXPECT_DOUBLE_EQ(c.e_modulus, 39000000);
    // A negative row returns -1, and the name still reads B55 from the call before.
    EXPECT_EQ(Init_Old_Concrete_Class(&c, -1), -1);
    EXPECT_STREQ(c.name, "B55");

    Old_Rebar_Steel s{};
    // Index 7 ends at BSt 500 S, the steel that the conversion test below reaches with index 2.
    Init_Old_Rebar_Steel(&s, 7);
    EXPECT_STREQ(s.name, "BSt 500 S");
    EXPECT_DOUBLE_EQ(s.k, 1.4);
    Init_Old_Rebar_Steel(&s, 0);
    EXPECT_STREQ(s.name, "BSt 220/340");
    EXPECT_DOUBLE_EQ(s.beta_s, 220000);
}

// Both calls return 1 and still leave a usable record, so a caller that ignores the result goes on
// with B25 or BSt 500 S.
TEST(OldGeneration, FreeDefinitionsAreRefusedWithB25AndBSt500S)
{
    Old_Concrete_Class c{};
    Old_Rebar_Steel s{};
    testing::internal::CaptureStdout();
    EXPECT_EQ(Init_Free_Old_Concrete(&c), 1);
    EXPECT_EQ(Init_Free_Old_Rebar_Steel(&s), 1);
    // Both messages arrive in one string in the order of the calls, with no line break between
    // them. The text is compared character by character, so any change to the wording has to be
    // made here as well.
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Freie Betondef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit B25."
                   "Freie Stahldef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit BSt 500 S.");
    EXPECT_STREQ(c.name, "B25");
    EXPECT_STREQ(s.name, "BSt 500 S");
}

TEST(OldGeneration, OldClassesConvertToNewRecords)
{
    Concrete_Class c{};
    Old_Class_As_Concrete_Class(&c, 1);
    EXPECT_STREQ(c.name, "B25 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(c.fck, 19531.25);
    EXPECT_DOUBLE_EQ(c.ecm, 30000000);
    // The strain is interpolated between C16/20 (-0.0019) and C20/25 (-0.0021): 19531.25 lies
    // 3531.25 above 16000 on a step of 4000, which gives about -0.0020766.
    EXPECT_NEAR(c.eps_c1, -0.0019 - 0.0002 * 3531.25 / 4000, 1e-12);
    EXPECT_DOUBLE_EQ(c.eps_cu1, -0.0035);
    EXPECT_DOUBLE_EQ(c.eps_c2, -0.002);
    EXPECT_DOUBLE_EQ(c.eps_cu2, -0.0035);
    EXPECT_DOUBLE_EQ(c.alpha_cc, 0.85);
    EXPECT_EQ(c.auto_modulus, 1);
    // Row 12 ends at B55.
    Old_Class_As_Concrete_Class(&c, 12);
    EXPECT_STREQ(c.name, "B55 (nicht mehr genormt!)");

    struct Case {
        int         index;
        const char* name;
        double      fyk, ftk;
    };
    const Case steels[] = {{0, "BSt 220/340 (nicht mehr genormt!)", 220000, 340000},
                           {1, "BSt 420 S (nicht mehr genormt!)", 420000, 420000},
                           {2, "BSt 500 S (nicht mehr genormt!)", 500000, 500000}};
    for (const Case& row : steels) {
        Rebar_Steel s{};
        Old_Steel_As_Rebar_Steel(&s, row.index);
        EXPECT_STREQ(s.name, row.name);
        EXPECT_DOUBLE_EQ(s.fyk, row.fyk);
        EXPECT_DOUBLE_EQ(s.ftk, row.ftk);
        EXPECT_DOUBLE_EQ(s.eps_su, 0.005);
        // The old steels carry 210000000 kN/m², the new ones 200000000, so the modulus must not be
        // shared between the two generations.
        EXPECT_DOUBLE_EQ(s.es, 210000000);
    }
}

TEST(Steels, NewSteelsWithLongAndShortNames)
{
    Rebar_Steel s{};
    Init_Rebar_Steel(&s, 1);
    EXPECT_STREQ(s.name, "BSt 500 (B)");
    EXPECT_DOUBLE_EQ(s.fyk, 500000);
    EXPECT_DOUBLE_EQ(s.ftk, 525000);
    EXPECT_DOUBLE_EQ(s.eps_su, 0.025);
    EXPECT_DOUBLE_EQ(s.es, 200000000);
    Init_Rebar_Steel_Short_Name(&s, 0);
    EXPECT_STREQ(s.name, "B500A");
    // Row 2 of the ordinary call already holds a short name, the same one that the short-name call
    // gives for row 0.
    Init_Rebar_Steel(&s, 2);
    EXPECT_STREQ(s.name, "B500A");
}

// The name is cut to 49 characters plus the terminator. Destination comes first in the call,
// source second.
TEST(ConcreteClasses, CopyKeepsAllValuesAndAtMost49NameCharacters)
{
    Concrete_Class source = Normal(5), copy{};
    std::string long_name(55, 'N');
    snprintf(source.name, sizeof source.name, "%s", long_name.c_str());
    Copy_Concrete_Class(&copy, &source);
    EXPECT_EQ(std::string(copy.name), std::string(49, 'N'));
    // The source is cut to the same length by hand, because the helper compares the names as whole
    // strings.
    source.name[49] = 0;
    Expect_Same_Concrete(copy, source, "copy");
    // Checked separately, since Expect_Same_Concrete does not look at this strain.
    EXPECT_DOUBLE_EQ(copy.eps_c1, source.eps_c1);
}

// ---------------------------------------------------------------------------
// File form
// ---------------------------------------------------------------------------

TEST_F(DataFileTest, AConcreteRecordHasItsWrittenForm)
{
    Start();
    Concrete_Class c20 = Normal(2);
    ASSERT_EQ(Write_Concrete_Class(&c20), 0);
    char ecm[20];
    // The modulus is formatted from the computed value because it is not a round number like the
    // other items. The 0.000000e+00 ahead of the flag is a slot that no longer carries a value but
    // must stay in its place, or the items behind it would shift.
    snprintf(ecm, sizeof ecm, "%e", Normal(2).ecm);
    EXPECT_EQ(Text(), std::string(" 1.000000  # Datenversionsnummer\n"
                                  " 1.200000 # Strukturversionsnummer\n"
                                  " C20/25  2.000000e+04  8.500000e-01  -2.000000e-03 "
                                  " -3.500000e-03  2.000000e+00  0  2.200000e+03 "
                                  " 0.000000e+00  1  ") + ecm + " \n");
}

// One damaged token of a concrete record of the library is refused where it
// stands, the reason naming the line, the item and the token. Read with "%ld"
// and "%lf" before, a lost f_ck shifted every later item and the density
// "2.200000e+03" became the lightweight flag 2 and a density of 200 without a
// word. The record is the written form above.
TEST_F(DataFileTest, ADamagedConcreteRecordIsRefusedWithItsLineItemAndToken)
{
    const std::string head = " 1.000000  # Datenversionsnummer\n 1.200000 # Strukturversionsnummer\n C20/25 ";
    // The modulus 3.0e4 is deliberately far from the 24.9e6 that C20/25 would compute to, so the
    // last check of this test shows that the stored value is kept.
    const std::string tail = "  0.000000e+00  1  3.000000e+04 \n";
    struct Case { const char* what; std::string text; const char* reason; };
    // With f_ck deleted every item moves up one place: 0.85 is read as f_ck, 2.0 as eps_cu2 and
    // the flag 0 as n. All of these are valid numbers, so the loss is only noticed when the
    // density stands where the whole-number flag is due. The cases also separate a line that ends
    // too early from a file that ends, as each has its own message.
    const Case cases[] = {
        {"f_ck deleted", head + " 8.500000e-01  -2.000000e-03  -3.500000e-03  2.000000e+00  0  2.200000e+03 " + tail,
         "Zeile 3, Block Datendatei: ganze Zahl \"2.200000e+03\" ist keine ganze Zahl"},
        {"letters after a number", head + " 2.000000e+04x  8.500000e-01  -2.000000e-03  -3.500000e-03  2.000000e+00  "
                                          "0  2.200000e+03 " + tail,
         "Zeile 3, Block Datendatei: Wert \"2.000000e+04x\" ist keine Zahl"},
        {"hexadecimal flag", head + " 2.000000e+04  8.500000e-01  -2.000000e-03  -3.500000e-03  2.000000e+00  0x0  "
                                    "2.200000e+03 " + tail,
         "Zeile 3, Block Datendatei: ganze Zahl \"0x0\" ist keine ganze Zahl"},
        {"nan", head + " nan  8.500000e-01  -2.000000e-03  -3.500000e-03  2.000000e+00  0  2.200000e+03 " + tail,
         "Zeile 3, Block Datendatei: Wert = nan ist keine endliche Zahl"},
        {"flag out of int", head + " 2.000000e+04  8.500000e-01  -2.000000e-03  -3.500000e-03  2.000000e+00  "
                                   "3000000000  2.200000e+03 " + tail,
         "Zeile 3, Block Datendatei: ganze Zahl 3000000000 liegt außerhalb des Bereichs ganzer Zahlen"},
        // A head begins with a digit: "-1.000000" is taken for the name of a
        // record without head, whose values do not stand on its line.
        {"negative structure version",
         " 1.000000  # Datenversionsnummer\n -1.000000 # Strukturversionsnummer\n C20/25  2.000000e+04 "
         " 8.500000e-01  -2.000000e-03  -3.500000e-03  2.000000e+00  0  2.200000e+03 " + tail,
         "Zeile 2, Block Datendatei: die Zeile des Satzes endet, es fehlt ein Wert"},
        {"token appended", head + " 2.000000e+04  8.500000e-01  -2.000000e-03  -3.500000e-03  2.000000e+00  0  "
                                  "2.200000e+03  0.000000e+00  1  3.000000e+04  7\n",
         "Zeile 3, Block Datendatei: \"7\" steht nach dem letzten Wert des Satzes"},
        {"modulus on the next line", head + " 2.000000e+04  8.500000e-01  -2.000000e-03  -3.500000e-03  "
                                            "2.000000e+00  0  2.200000e+03  0.000000e+00  1\n  3.000000e+04\n",
         "Zeile 3, Block Datendatei: die Zeile des Satzes endet, es fehlt ein Wert"},
        {"cut", head + " 2.000000e+04  8.500000e-01", "Zeile 3, Block Datendatei: die Datei endet, es fehlt Wert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Open(c.text, 1.0), 0);
        Concrete_Class read{};
        // The reader only returns 1; the reason has to be fetched through Data_Read_Refusal. After
        // a good read that text is empty, as the check behind the loop shows.
        EXPECT_EQ(Read_Concrete_Class(&read), 1);
        EXPECT_STREQ(Data_Read_Refusal(), c.reason);
    }
    // The undamaged record behind the cases reads whole.
    ASSERT_EQ(Open(head + " 2.000000e+04  8.500000e-01  -2.000000e-03  -3.500000e-03  2.000000e+00  0  "
                          "2.200000e+03 " + tail, 1.0), 0);
    Concrete_Class read{};
    EXPECT_EQ(Read_Concrete_Class(&read), 0);
    EXPECT_STREQ(Data_Read_Refusal(), "");
    EXPECT_EQ(read.fck, 20000.0);
    EXPECT_EQ(read.ecm, 30000.0);
}

TEST_F(DataFileTest, EveryBuiltInRecordReadsBack)
{
    std::vector<Concrete_Class> concretes;
    for (int i = 0; i < CONCRETE_CLASSES; i++) concretes.push_back(Normal(i));
    for (int i = 0; i < LIGHTWEIGHT_CLASSES; i++) {
        Concrete_Class c{};
        // Each lightweight record gets its own density, from 1500 in steps of 50, so a density
        // taken from the wrong record would not match.
        Init_Concrete_Class(&c, i, 1, 1500 + 50 * i);
        concretes.push_back(c);
    }
    for (int i = 0; i < OLD_CONCRETE_CLASSES; i++) {
        Concrete_Class c{};
        Old_Class_As_Concrete_Class(&c, i);
        concretes.push_back(c);
    }
    // Stores a 0 for the flag in one record, so that this value makes the trip through the file
    // too.
    concretes.back().auto_modulus = 0;
    std::vector<Rebar_Steel> steels;
    for (int i = 0; i < REBAR_STEELS; i++) {
        Rebar_Steel s{};
        Init_Rebar_Steel(&s, i);
        steels.push_back(s);
    }
    for (int i = 0; i < OLD_REBAR_STEELS; i++) {
        Rebar_Steel s{};
        Old_Steel_As_Rebar_Steel(&s, i);
        steels.push_back(s);
    }
    Start();
    // All records go one after another into the same file and carry no mark of their kind, so they
    // must be read in the order written. A reader that takes one item too many or too few upsets
    // the next record.
    for (const Concrete_Class& c : concretes) ASSERT_EQ(Write_Concrete_Class(&c), 0);
    for (const Rebar_Steel& s : steels) ASSERT_EQ(Write_Rebar_Steel(&s), 0);
    ASSERT_EQ(Reread(), 0);
    for (const Concrete_Class& c : concretes) {
        Concrete_Class back{};
        ASSERT_EQ(Read_Concrete_Class(&back), 0) << c.name;
        Expect_Same_Concrete(back, c, c.name);
        // The 1.2 in the record's head is valid for that record only. After each read the data
        // version in force has to be 1.0 again.
        EXPECT_DOUBLE_EQ(Current_Data_Version(), 1.0);
    }
    for (const Rebar_Steel& s : steels) {
        Rebar_Steel back{};
        ASSERT_EQ(Read_Rebar_Steel(&back), 0) << s.name;
        EXPECT_STREQ(back.name, s.name);
        EXPECT_NEAR(back.fyk, s.fyk, 1e-6 * s.fyk);
        EXPECT_NEAR(back.ftk, s.ftk, 1e-6 * s.ftk);
        EXPECT_NEAR(back.eps_su, s.eps_su, 1e-6 * s.eps_su);
        EXPECT_NEAR(back.es, s.es, 1e-6 * s.es);
    }
}

// Concrete records as the structure versions 0 (no head), 1.0, 1.1 and 1.2
// wrote them: 1.1 added Ecm, 1.2 the automatic-modulus flag.
TEST_F(DataFileTest, ConcreteRecordsOfEveryStructureVersionRead)
{
    struct Case {
        double version;   // 0: no head
        bool   lightweight;
        // Only written from version 1.2 on. For older records the reader has to supply 1 itself.
        int    auto_stored;
        // Only written from version 1.1 on. 31e6 and 17e6 differ clearly from the computed values,
        // about 28.3e6 for C30/37 and 16.9e6 for LC30/33 at 1700 kg/m³, so the test can tell a
        // stored modulus from a computed one.
        double ecm_stored;
        int    auto_expected;
        bool   ecm_from_formula;
    };
    const Case cases[] = {
        {0, false, 0, 0, 1, true},         {0, true, 0, 0, 1, true},
        {1.0, false, 0, 0, 1, true},       {1.0, true, 0, 0, 1, true},
        {1.1, false, 0, 31e6, 1, false},   {1.1, true, 0, 17e6, 1, false},
        {1.2, false, 0, 31e6, 0, false},   {1.2, true, 1, 17e6, 1, false},
    };
    for (const Case& c : cases) {
        Concrete_Class written{};
        Init_Concrete_Class(&written, 4, c.lightweight, 1700);
        // For normal weight a false density of 1234 is stored, and the reader must return 2200
        // regardless. For lightweight concrete the stored 1700 counts.
        double retired = 0, stored_density = c.lightweight ? 1700 : 1234;
        Start();
        if (c.version > 0) Write_Record_Version(c.version);
        Write_Item(written.name, 't');
        for (double v : {written.fck, written.alpha_cc, written.eps_c2, written.eps_cu2, written.n}) {
            Write_Item(&v, 'd');
        }
        Write_Item(&written.lightweight, 'i');
        Write_Item(&stored_density, 'd');
        Write_Item(&retired, 'd');
        if (c.version >= 1.2) Write_Item(&c.auto_stored, 'i');
        if (c.version >= 1.1) Write_Item(&c.ecm_stored, 'd');
        End_Record_Write();
        // A marker behind the record. It only reads back as 4711 if the reader took exactly the
        // items that this version wrote.
        int after = 4711;
        Write_Item(&after, 'i');
        ASSERT_EQ(Reread(), 0);

        std::string label = std::to_string(c.version) + (c.lightweight ? " LC" : " C");
        Concrete_Class back{};
        ASSERT_EQ(Read_Concrete_Class(&back), 0) << label;
        EXPECT_STREQ(back.name, written.name) << label;
        EXPECT_DOUBLE_EQ(back.density, c.lightweight ? 1700 : 2200) << label;
        EXPECT_EQ(back.auto_modulus, c.auto_expected) << label;
        // A stored modulus stays even when the automatic flag is 1, as in the lightweight 1.2
        // case; the formula only fills in where the record has none.
        double formula = Concrete_Secant_Modulus(30000) *
                         (c.lightweight ? 1700.0 * 1700.0 / (2200.0 * 2200.0) : 1.0);
        EXPECT_NEAR(back.ecm, c.ecm_from_formula ? formula : c.ecm_stored, 1e-6 * formula) << label;
        EXPECT_EQ(Read_Int(), 4711) << label;
        EXPECT_DOUBLE_EQ(Current_Data_Version(), 1.0) << label;
    }
}

TEST_F(DataFileTest, SteelRecordsWithAndWithoutHeadRead)
{
    for (bool head : {false, true}) {
        Start();
        if (head) Write_Record_Version(1.0);
        Write_Item("BSt 500 (A)", 't');
        // The steel line has five numbers, though only four go into the checked fields of the
        // record. The last must still be written to complete the line.
        for (double v : {500000.0, 525000.0, 0.025, 2e8, 0.0}) Write_Item(&v, 'd');
        End_Record_Write();
        ASSERT_EQ(Reread(), 0);
        Rebar_Steel s{};
        ASSERT_EQ(Read_Rebar_Steel(&s), 0) << head;
        EXPECT_STREQ(s.name, "BSt 500 (A)");
        EXPECT_DOUBLE_EQ(s.ftk, 525000);
        EXPECT_DOUBLE_EQ(s.es, 2e8);
        EXPECT_DOUBLE_EQ(Current_Data_Version(), 1.0);
    }
}

TEST_F(DataFileTest, NewerRecordVersionsAreRefusedWithTheirMessage)
{
    for (bool concrete : {true, false}) {
        Start();
        // Each number is one step above the newest structure the reader accepts, 1.2 for concrete
        // and 1.0 for steel.
        Write_Record_Version(concrete ? 1.3 : 1.1);
        // No values follow the name, so the refusal has to come from the version in the head and
        // not from the contents.
        Write_Item("X", 't');
        ASSERT_EQ(Reread(), 0);
        testing::internal::CaptureStderr();
        Concrete_Class c{};
        Rebar_Steel s{};
        EXPECT_EQ(concrete ? Read_Concrete_Class(&c) : Read_Rebar_Steel(&s), 1);
        EXPECT_NE(testing::internal::GetCapturedStderr().find(kxdlg::REFUSED), std::string::npos);
        EXPECT_DOUBLE_EQ(Current_Data_Version(), 1.0);
    }
}

TEST_F(DataFileTest, ATruncatedRecordFailsAndPopsItsLevel)
{
    Start();
    Concrete_Class c = Normal(2);
    Write_Concrete_Class(&c);
    std::string text = Text();
    // The first cut leaves "C20/25  2.", where f_ck is still a readable number and the next item
    // is missing. The second ends right behind the lightweight flag, before the density. A failed
    // read must also restore the data version, or the next record would be read under the wrong
    // one.
    for (size_t cut : {text.find("C20/25") + 10, text.find(" 0  2.2") + 2}) {
        ASSERT_EQ(Open(text.substr(0, cut)), 0);
        Concrete_Class back{};
        EXPECT_EQ(Read_Concrete_Class(&back), 1) << cut;
        EXPECT_DOUBLE_EQ(Current_Data_Version(), 1.0) << cut;
    }
    // This head has no "#" notes behind its numbers, and the steel line is too short for its
    // values.
    ASSERT_EQ(Open(" 1.0\n 1.0\n BSt 5e5 \n"), 0);
    Rebar_Steel s{};
    EXPECT_EQ(Read_Rebar_Steel(&s), 1);
    EXPECT_DOUBLE_EQ(Current_Data_Version(), 1.0);
}

// ---------------------------------------------------------------------------
// Factors of the annex in force
// ---------------------------------------------------------------------------

class AnnexFactors : public kxtest::TempDirTest {
protected:
    // Sets up a private data directory with copies of two annex files, so the tests do not depend
    // on the DATA and DRAM settings of the machine. The base class must run first, because dir and
    // Path() rest on it.
    void SetUp() override
    {
        TempDirTest::SetUp();
        std::string here = __FILE__;
        // The source tree is found from the path the compiler recorded for this file. That path
        // must contain "tests/dlgkit/", and if it is relative the tests have to run from the
        // directory it starts at.
        std::string data = here.substr(0, here.rfind("tests/dlgkit/")) + "data/NAD/";
        ASSERT_EQ(mkdir(Path("NAD").c_str(), 0700), 0);
        ASSERT_EQ(mkdir(Path("DRAM").c_str(), 0700), 0);
        for (const char* name : {"Standard.NAD", "Deutschland.NAD"}) {
            std::string text = kxtest::Read_All(data + name, "missing");
            ASSERT_NE(text, "missing") << name;
            ASSERT_TRUE(kxtest::Write_File(Path(std::string("NAD/") + name), text));
        }
        setenv("DATA", dir.c_str(), 1);
        setenv("DRAM", Path("DRAM").c_str(), 1);
        // Drops annexes loaded by an earlier test; the variables are already set, so the next
        // access loads from the new directory.
        NAD_Release_All();
    }
    void TearDown() override
    {
        // Released before the base class clears up, so no annex loaded from this directory is
        // carried into the next test. The variables are removed afterwards and not put back to
        // earlier values.
        NAD_Release_All();
        unsetenv("DATA");
        unsetenv("DRAM");
        TempDirTest::TearDown();
    }
};

TEST_F(AnnexFactors, FactorsComeFromTheAnnexInForce)
{
    // Fetched without a call to Load_Concrete_Factors, so the record must fill itself on first
    // use.
    const Concrete_Factors* f = Concrete_Factor_Record();
    const NAD_EC2_Param* annex = NAD_Get_EC2();
    ASSERT_NE(annex, nullptr);
    EXPECT_EQ(f->id, annex->number);
    EXPECT_EQ(Concrete_Factors_Id(), annex->number);
    // Library situations 0 persistent, 1 accidental, 2 earthquake, 3 fatigue,
    // 4 accidental; the annex holds persistent, fatigue, earthquake, accidental.
    const int from[CONCRETE_SITUATIONS] = {0, 3, 2, 1, 3};
    for (int kind = 0; kind < CONCRETE_SITUATIONS; kind++) {
        EXPECT_DOUBLE_EQ(Concrete_Gamma_C(kind), annex->gamma_c_a[from[kind]]) << kind;
        EXPECT_DOUBLE_EQ(Concrete_Gamma_S(kind), annex->gamma_s_a[from[kind]]) << kind;
    }
    EXPECT_DOUBLE_EQ(f->gamma_c_ser, annex->gamma_c_ser);
    EXPECT_DOUBLE_EQ(f->gamma_s_ser, annex->gamma_s_ser);
    EXPECT_DOUBLE_EQ(f->alpha_cc, annex->alpha_cc);
    EXPECT_DOUBLE_EQ(f->alpha_lct, annex->alpha_lct);
    // The German annex: gamma_c 1.5 (1.3 accidental), gamma_s 1.15 (1.0), alpha_cc 0.85.
    EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(Concrete_Gamma_C(0), 1.5);
    EXPECT_DOUBLE_EQ(Concrete_Gamma_C(1), 1.3);
    EXPECT_DOUBLE_EQ(Concrete_Gamma_S(0), 1.15);
    EXPECT_DOUBLE_EQ(Concrete_Gamma_S(4), 1.0);
    // By hand this is 17000 kN/m² for situation 0 and about 19615 for situation 1.
    EXPECT_NEAR(Concrete_Design_Strength(30000, 0), 30000 * 0.85 / 1.5, 1e-9);
    EXPECT_NEAR(Concrete_Design_Strength(30000, 1), 30000 * 0.85 / 1.3, 1e-9);
    // A situation outside the table gives 0 instead of a division by a missing factor. Callers
    // have to expect a design strength of 0.
    EXPECT_DOUBLE_EQ(Concrete_Design_Strength(30000, 5), 0.0);
    EXPECT_DOUBLE_EQ(Concrete_Gamma_C(-1), 0.0);
}

TEST_F(AnnexFactors, EveryLoadTakesTheAnnexAnew)
{
    Load_Concrete_Factors();
    // The pointer leads to the annex in memory, so the change takes effect at once and the files
    // stay as they are. TearDown releases the altered annex again.
    NAD_Get_EC2()->gamma_c_a[0] = 1.6;
    NAD_Get_EC2()->alpha_cc = 1.0;
    // There is no new load call in between, yet the result must follow the changed annex: 32000 *
    // 1.0 / 1.6 = 20000. The factors loaded before would give 32000 * 0.85 / 1.5 = 18133.
    EXPECT_NEAR(Concrete_Design_Strength(32000, 0), 20000, 1e-9);
    EXPECT_DOUBLE_EQ(Concrete_Gamma_C(0), 1.6);
}
