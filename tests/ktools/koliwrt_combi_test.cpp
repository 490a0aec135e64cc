// Load-combination table: the factor texts (groups of equal factors in
// parentheses, superscript dots, cases left out) and the table byte for byte.
#include "ktools/koliwrt_combi.h"

#include "ktools/koliwrt_cell.h"
#include "lib/counted_alloc.h"

#include <gtest/gtest.h>

#include <string>

#include "support/kx_test_support.h"
#include "tests/ktools/ktools_fixture.h"

namespace {

const std::string DOT = "╬/.╬r";

// Every test starts with three load cases and three combinations. Combination index 1 is left as
// initialised, and its text comes out as the bare sum of its cases.
class CombinationTest : public kxtest::StreamTest {
protected:
    Oli_Combination_Table table = {};

    void SetUp() override
    {
        kxtest::StreamTest::SetUp();
        Oli_Clear_Footnotes();
        // The number of load cases comes first, then the number of combinations.
        Oli_Init_Combination_Table(3, 3, &table);
        // A case's factor is a times b and a factor of 1 is not printed: case 1 gives 1.35, while
        // cases 2 and 3 share 1.50 and 0.70 and so one pair of parentheses.
        Set({1.35, 1.5, 1.5}, {1, 0.7, 0.7}, 0);
        Set({1.35, 1.5, 0}, {1, 1, 1}, 2);
    }
    void TearDown() override
    {
        Oli_Free_Combination_Table(&table);
        kxtest::StreamTest::TearDown();
    }
    // Both vectors need three values, since the loop reads three whatever their size; k counts
    // from 0.
    void Set(std::vector<double> a, std::vector<double> b, int k)
    {
        for (int i = 0; i < 3; i++) {
            table.entries[k].factors_a[i] = a[i];
            table.entries[k].factors_b[i] = b[i];
        }
    }
    static std::string Blanks(int n) { return std::string(n, ' '); }
};

TEST_F(CombinationTest, FactorTexts)
{
    // Oli_Combination_Text takes no table but answers from the last write, so each change below
    // needs another write; a null stream builds the texts without output.
    Oli_Write_Combination_Table(nullptr, &table);
    EXPECT_EQ(Oli_Combination_Text(0), "1.35" + DOT + "Lf1+1.50" + DOT + "0.70" + DOT + "(Lf2+Lf3)");
    EXPECT_STREQ(Oli_Combination_Text(1), "Lf1+Lf2+Lf3");
    EXPECT_EQ(Oli_Combination_Text(2), "1.35" + DOT + "Lf1+1.50" + DOT + "Lf2");
    EXPECT_STREQ(Oli_Combination_Text(3), "???");
    EXPECT_STREQ(Oli_Combination_Text(-1), "???");

    // A case number of -1 drops case 2 from every combination, a zero factor drops case 3 from
    // this one only. With one case left in the group the parentheses go too.
    table.case_numbers[1] = -1;
    table.entries[1].factors_b[2] = 0;
    Oli_Write_Combination_Table(nullptr, &table);
    EXPECT_EQ(Oli_Combination_Text(0), "1.35" + DOT + "Lf1+1.50" + DOT + "0.70" + DOT + "Lf3");
    EXPECT_STREQ(Oli_Combination_Text(1), "Lf1");

    // The callback counts cases from 0, so "G" replaces Lf1.
    table.case_text = [](int i) -> const char* { return i == 0 ? "G" : i == 1 ? "Q╬\\1╬r" : "S"; };
    table.case_numbers[1] = 2;
    Oli_Write_Combination_Table(nullptr, &table);
    EXPECT_EQ(Oli_Combination_Text(0), "1.35" + DOT + "G+1.50" + DOT + "0.70" + DOT + "(Q╬\\1╬r+S)");
}

TEST_F(CombinationTest, TableWithNamesSituationsAndFactors)
{
    table.no_names = 0;
    // Names must come from the counted allocator, because freeing the table releases them too.
    table.entries[0].name = Counted_Strdup("Grundkombination");
    table.entries[2].name = Counted_Strdup("Wind");
    table.entries[2].situation = 1;
    table.situation_text = [](int id) -> const char* { return id == 0 ? "ständig" : "außergew."; };
    Oli_Write_Combination_Table(stream, &table);
    EXPECT_EQ(Written(),
              "@OLI YPOS 1 0.1\n#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 3\n 4.000000 22.000000 38.000000\n"
              " ╬r LK ╬r   Bezeichnung    ╬r Bemessungssit. ╬r        Faktorisierung        \n"
              "   1  Grundkombination  ständig         1.35" + DOT + "Lf1+1.50" + DOT + "0.70" + DOT +
              "(Lf2+Lf3)\n"
              "   2  ???" + Blanks(13) + "  ständig" + Blanks(7) + "  Lf1+Lf2+Lf3" + Blanks(17) + "\n"
              "   3  Wind" + Blanks(12) + "  außergew." + Blanks(5) + "  1.35" + DOT + "Lf1+1.50" + DOT +
              "Lf2" + Blanks(11) + "\n"
              "#END_OF_TEXT\n@OLI YPOS 1 -0.4\n@OLI FLAGS 0x380\n");
}

TEST_F(CombinationTest, ManyCombinationsAndTheExtraHead)
{
    // The fixture's table is freed before being set up anew; TearDown frees the second one.
    Oli_Free_Combination_Table(&table);
    Oli_Init_Combination_Table(1, 11, &table);
    table.no_situations = 1;
    table.extra_head = 1;
    Oli_Write_Combination_Table(stream, &table);
    std::vector<std::string> lines = kxtest::Lines(Written());
    EXPECT_EQ(lines[0], "@OLI FLAGS 0x280");
    EXPECT_EQ(lines[4], " 1 0 -1 -1 1 0 0 0 0 0 0 0 2");
    // The column stays 14 wide, as wide as its heading "Faktorisierung": 3 characters and 11
    // blanks.
    EXPECT_EQ(lines[7], "   1  Lf1" + Blanks(11));
    EXPECT_EQ(lines.back(), "@OLI FLAGS 0x380");
}

// A table without load cases still lists its combinations, with empty
// factor texts.
TEST_F(CombinationTest, TableWithoutCases)
{
    Oli_Free_Combination_Table(&table);
    Oli_Init_Combination_Table(0, 2, &table);
    table.no_situations = 1;
    Oli_Write_Combination_Table(stream, &table);
    std::vector<std::string> lines = kxtest::Lines(Written());
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[6], "   1" + Blanks(16));
    EXPECT_EQ(lines[7], "   2" + Blanks(16));
    EXPECT_STREQ(Oli_Combination_Text(1), "");
}

TEST_F(CombinationTest, FreeingGivesEveryBlockBack)
{
    // Counted after SetUp, so the fixture's own blocks cancel out.
    int before = Inquire_Counted_Blocks();
    Oli_Combination_Table other;
    Oli_Init_Combination_Table(4, 5, &other);
    other.entries[3].name = Counted_Strdup("LK 4");
    Oli_Free_Combination_Table(&other);
    EXPECT_EQ(Inquire_Counted_Blocks(), before);
    EXPECT_EQ(other.combinations, 0);
    EXPECT_EQ(other.entries, nullptr);
    // A freed table can still be written: with no combinations only the closing flags line
    // appears.
    Oli_Write_Combination_Table(stream, &other);
    EXPECT_EQ(Written(), "@OLI FLAGS 0x380\n");
}

}  // namespace
