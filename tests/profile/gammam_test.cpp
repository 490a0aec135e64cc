// Partial factors: the values of the annex in force, the file block and the
// print paragraph.
#include "profile/gammam.h"

#include "profile_fixture.h"

#include <string>

namespace {

class Factors : public kxnad::NadTest {};

// The factors in record order, gamma_M0 to gamma_M,fi.
std::vector<double> All(const GammaM_Record& r)
{
    // The position in this list is the number a failure prints as "factor", and the column order
    // of the expected values below: index 6 is gamma_M6_ser, 8 gamma_M3_ser, 9 gamma_M_ser and 10
    // gamma_M_fi.
    return {r.gamma_M0, r.gamma_M1, r.gamma_M2, r.gamma_M3, r.gamma_M4, r.gamma_M5,
            r.gamma_M6_ser, r.gamma_M7, r.gamma_M3_ser, r.gamma_M_ser, r.gamma_M_fi};
}

TEST_F(Factors, TheAnnexInForceSuppliesThem)
{
    struct Case {
        const char*         annex;
        int                 source;
        // Holds eleven values in the order of All(); the loop below runs over the record's
        // factors, so a shorter list would be read past its end.
        std::vector<double> expected;
    };
    const Case cases[] = {
        // EN 1993-1-1 6.1(1), EN 1993-1-8 2.2(2), EN 1993-6, EN 1993-1-2: recommended
        // values and the German annex (gamma_M1 1.1, gamma_M2 1.25)
        {"EC-Standardparameter", GAMMAM_SOURCE_EC3,
         {1.0, 1.0, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 1.0, 1.0}},
        {"Deutschland", GAMMAM_SOURCE_EC3, {1.0, 1.1, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 1.0, 1.0}},
        // EN 1999-1-1 6.1.3(1): gamma_M1 for cross-sections and members; the others stay
        {"Deutschland", GAMMAM_SOURCE_EC9, {1.1, 1.1, 9, 9, 9, 9, 9, 9, 9, 1.0, 1.0}},
    };
    for (const Case& c : cases) {
        NAD_Set_By_Name(c.annex);
        GammaM_Record r;
        GammaM_Init(&r);
        // With genormt set the refresh replaces the factors; a record as GammaM_Init leaves it
        // keeps its own, as the next test shows.
        r.genormt = 1;
        r.source = c.source;
        // 9 marks a factor the refresh did not touch. With the EC3 source each mark must give way,
        // gamma_M2 to 1.25 for instance; with the EC9 source these seven stay 9, while gamma_M_ser
        // and gamma_M_fi become 1.0.
        r.gamma_M2 = r.gamma_M3 = r.gamma_M4 = r.gamma_M5 = r.gamma_M6_ser = r.gamma_M7 =
            r.gamma_M3_ser = 9;
        GammaM_Refresh_from_NAD(&r);
        const std::vector<double> got = All(r);
        for (size_t i = 0; i < got.size(); i++) {
            EXPECT_NEAR(got[i], c.expected[i], 1e-9) << c.annex << " factor " << i;
        }
    }
}

TEST_F(Factors, OwnFactorsStayAndOtherSourcesClear)
{
    GammaM_Record r;
    GammaM_Init(&r);
    r.gamma_M0 = 1.3;
    GammaM_Refresh_from_NAD(&r);
    EXPECT_EQ(r.gamma_M0, 1.3);
    // Filled with ones so that the zeros checked below can only come from the call: a source
    // without annex factors returns null and clears the array.
    double nine[GAMMAM_ANNEX_FACTORS] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(GammaM_from_NAD(1, nine), nullptr);
    for (double v : nine) EXPECT_EQ(v, 0);
    // The array may be null when only the returned pointer is wanted.
    EXPECT_NE(GammaM_from_NAD(GAMMAM_SOURCE_EC3, nullptr), nullptr);
    EXPECT_EQ(GammaM_NAD_Fi(), 1.0);
}

class FactorFile : public kxtest::StreamTest {};

TEST_F(FactorFile, RoundTripAndOlderVersions)
{
    GammaM_Record r, back;
    GammaM_Init(&r);
    r.genormt = 1;
    r.gamma_M0 = 1.05, r.gamma_M2 = 1.25, r.gamma_M_ser = 1.1, r.gamma_M_fi = 1.2;
    r.source = 2;
    ASSERT_EQ(GammaM_Write(stream, &r), 0);
    // The leading 2 is the version of the block, not the source, which is not written. The second
    // line holds genormt and the eleven factors in the order of All(), with six decimals.
    EXPECT_EQ(Written(), " 2\n 1 1.050000 0.000000 1.250000 0.000000 0.000000 0.000000 0.000000 "
                         "0.000000 0.000000 1.100000 1.200000\n");
    GammaM_Init(&back);
    ASSERT_EQ(GammaM_Read(stream, &back), 0);
    // Equal although r.source is 2 and back.source is 0: the source takes no part in the
    // comparison.
    EXPECT_EQ(GammaM_Equal(&r, &back), 1);
    EXPECT_EQ(back.source, 0);   // the owner sets it

    Load(" 1\n 0 1 1 1 1 1 1 1 1 1 1.3\n");
    // A version 1 block ends with gamma_M_ser, the tenth factor (1.3 here), so reading it must
    // leave gamma_M_fi at this preset value.
    back.gamma_M_fi = 4.5;
    ASSERT_EQ(GammaM_Read(stream, &back), 0);
    EXPECT_EQ(back.gamma_M_ser, 1.3);
    EXPECT_EQ(back.gamma_M_fi, 4.5);
    Load(" 3\n 0 1 1 1 1 1 1 1 1 1 1 1\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(GammaM_Read(stream, &back), 1);
    testing::internal::GetCapturedStderr();
    // The block breaks off after genormt and two factors, which fails the read.
    Load(" 2\n 1 1 1\n");
    EXPECT_EQ(GammaM_Read(stream, &back), 1);
}

TEST(FactorEquality, WithinAHundredth)
{
    GammaM_Record a, b;
    GammaM_Init(&a);
    a.gamma_M1 = 1.1;
    EXPECT_EQ(GammaM_Copy(&a, &b), 0);
    // A difference of 0.005 still counts as equal; the 0.02 set below against the 0 of gamma_M_fi
    // does not.
    b.gamma_M1 = 1.105;
    b.source = 2;
    EXPECT_EQ(GammaM_Equal(&a, &b), 1);
    b.gamma_M_fi = 0.02;
    EXPECT_EQ(GammaM_Equal(&a, &b), 0);
    EXPECT_EQ(GammaM_Equal(&a, nullptr), 0);
}

class FactorPrint : public kxprofile::PrintTest {};

TEST_F(FactorPrint, SelectionBitsChooseTheLines)
{
    GammaM_Record r;
    GammaM_Init(&r);
    r.genormt = 1;
    r.gamma_M0 = 1.0, r.gamma_M1 = 1.1, r.gamma_M2 = 1.25, r.gamma_M5 = 1.0;
    // Selection 0 prints the full list of ten lines, a factor still at 0 included. No heading
    // comes first because genormt is set, so lines[0] is already gamma_M0.
    GammaM_Print(&r, print, 0);
    std::vector<std::string> lines = kxtest::Lines(Text());
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Beanspruchbarkeit von Querschnitten └╬\\M0╬r = 1.00");
    EXPECT_EQ(lines[2], "Beanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung "
                        "└╬\\M2╬r = 1.25");
    EXPECT_EQ(lines[4], "Gleitfestigkeit im GZG (Kategorie B) └╬\\M3,ser╬r = 0.00");
    EXPECT_EQ(lines[9], "Beanspruchbarkeit von Bauteilen im Brandfall └╬\\M,fi╬r = 0.00");
}

TEST_F(FactorPrint, OwnFactorsGetTheirHeading)
{
    GammaM_Record r;
    GammaM_Init(&r);
    r.gamma_M5 = 1.0;
    r.gamma_M1 = 1.1;
    // The lines follow the record's order, gamma_M1 before gamma_M5, whatever the order of the
    // bits or of the assignments.
    GammaM_Print(&r, print, GAMMAM_SELECT_M5 | GAMMAM_SELECT_M1);
    EXPECT_EQ(Text(), "╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n"
                      "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = 1.10\n"
                      "Beanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r = 1.00\n");
}

// A factor is printed with the digits the checks divide by: two decimals, or
// as many as it has (1.005 is not 1.00 or 1.01), so that the list shows the
// value its utilisations rest on.
TEST_F(FactorPrint, FactorsCarryTheDigitsTheyAreUsedWith)
{
    GammaM_Record r;
    GammaM_Init(&r);
    r.gamma_M0 = 1.005;
    r.gamma_M1 = 1.0625;
    GammaM_Print(&r, print, 0x004 | GAMMAM_SELECT_M1);   // the position page's gamma_M0 and gamma_M1
    std::vector<std::string> lines = kxtest::Lines(Text());
    // The heading of a record with its own factors and the two selected lines, hence the indices 1
    // and 2 below.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Beanspruchbarkeit von Querschnitten └╬\\M0╬r = 1.005");
    EXPECT_EQ(lines[2], "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = 1.0625");
}

}  // namespace
