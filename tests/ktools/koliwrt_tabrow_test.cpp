// Tab rows, symbol definitions and the literature list: byte-exact paragraph
// blocks and tables, the "!!" mark of a failed comparison, the lists' numbering
// and their capacities.
#include "ktools/koliwrt_tabrow.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_pos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/kx_test_support.h"
#include "tests/ktools/ktools_fixture.h"

namespace {

using kxtest::Contents;

// Close of a block that no other block follows: flag word 0x0, then -1. Where another block
// follows directly, the flag word has the bit 0x4 and the next descriptor stands in place of the
// -1, as between the blocks of the failed comparison below.
const std::string END = "#END_OF_TEXT\n0x0\n-1\n";

class TabRowTest : public kxtest::StreamTest {
protected:
    void SetUp() override
    {
        kxtest::StreamTest::SetUp();
        ktools_test::Zero_Margins();
        Oli_End_Tab_Rows(nullptr);
        // Writing the definitions list leaves the style at 3, and the style is printed after the
        // flag word of a block. Without this reset the expected "7" would depend on which case ran
        // before.
        Oli_Set_Tab_Row_Style(7);
        Oli_Clear_Definitions();
        Oli_Clear_Literature();
    }
    void TearDown() override
    {
        // Comes before the base TearDown, so rows a case left open are ended on the stream they
        // were written to and not carried into the next case.
        Oli_End_Tab_Rows(stream);
        Oli_Set_Tab_Row_Style(7);
        kxtest::StreamTest::TearDown();
    }
};

// A first position of 0 puts the first cell at the margin, without a tab.
TEST_F(TabRowTest, TwoCellRowsWithTheFirstAtTheMargin)
{
    Oli_Set_Tab_Columns_2(0, 4.5);
    // With two columns the first cell returns 1, the row still being open, and the second returns
    // 0 because it fills the row. The line ends come from the rows, not from the texts passed.
    EXPECT_EQ(Oli_Tab_Cell(stream, "b"), 1);
    EXPECT_EQ(Oli_Tab_Cell(stream, "%s", "Breite"), 0);
    Oli_Tab_Cell(stream, "h");
    Oli_Tab_Cell(stream, "%s", "Höhe");
    Oli_End_Tab_Rows(stream);
    EXPECT_EQ(Written(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4.5\n-1\n b╬tBreite\n h╬tHöhe\n" + END);
    // Ending the rows also drops the columns, so a cell now returns 0. That is the same value a
    // cell gives when it fills a row, so 0 alone does not prove that a text was placed.
    EXPECT_EQ(Oli_Tab_Cell(stream, "nicht aktiv"), 0);
}

TEST_F(TabRowTest, ComparisonRowsAndTheMarkOfAFailedOne)
{
    Oli_Set_Tab_Columns_3(1, 5, 9);
    // The symbol, the "=" and the whole comparison are three cells: both values and the sign
    // between them share the third, which is why three columns are enough.
    Oli_Tab_Row_Compare(stream, "s", "=", "%.2f", 12.345, '<', "%.1f", 23.5);
    // The 0 before the text says that the comparison failed: both values are enclosed in ╬b and
    // the text follows after two blanks. With the 1 of the next call the text is left out and the
    // row looks like one of the unmarked function.
    Oli_Tab_Row_Compare_Marked(stream, "t", "=", "%.2f", 12.345, '>', "%.1f", 10, 0, "überschritten");
    Oli_Tab_Row_Compare_Marked(stream, "e", "=", "%.0f", 1, '<', "%.0f", 2, 1, "unbenutzt");
    Oli_End_Tab_Rows(stream);
    const std::string tabs = "0x0 3\n2 1\n2 5\n2 9\n";
    // The "!!" needs a block of its own. 0x1004 closes the row's block with a negative space of
    // -0.38, and 0x60 announces the indent of 17 and the tab list. The row after it needs a third
    // block, without the indent.
    EXPECT_EQ(Written(), "\n#SHOWPARA\n0x40\n7\n" + tabs + "-1\n"
                         " ╬ts╬t=╬t12.35 < 23.5\n"
                         " ╬tt╬t=╬t╬b12.35╬b > ╬b10.0╬b  überschritten\n"
                         "#END_OF_TEXT\n0x1004\n2 -0.38\n0x60\n7\n2 17 2 0\n" + tabs + "-1\n ╬b!!\n"
                         "#END_OF_TEXT\n0x4\n0x40\n7\n" + tabs + "-1\n"
                         " ╬te╬t=╬t1 < 2\n" + END);
}

TEST_F(TabRowTest, CellsAreDataAndCutTo255Characters)
{
    // With a single column each cell fills a row, so the three cells of one call come out as three
    // lines.
    Oli_Set_Tab_Columns(1, (const double[]){2.0});
    std::string long_cell(300, 'x');
    // The first two cells are plain texts and must appear as they are, while the third is a format
    // with its argument. Reading "%s%n" as a format would fetch arguments that were not passed.
    Oli_Tab_Row_3(stream, "%s%n", "50%", "%s", long_cell.c_str());
    Oli_End_Tab_Rows(stream);
    std::string text = Written();
    EXPECT_NE(text.find(" ╬t%s%n\n ╬t50%\n ╬t" + std::string(255, 'x') + "\n#END"), std::string::npos);
}

// More columns than the tab store holds are capped at its 100.
TEST_F(TabRowTest, ColumnsBeyondTheTabStoreAreCapped)
{
    std::vector<double> positions(150);
    // Position n is simply n, so the hundredth tab reads "2 100" and the first one cut off would
    // read "2 101".
    for (int i = 0; i < 150; i++) positions[i] = 1.0 + i;
    Oli_Set_Tab_Columns(150, positions.data());
    for (int i = 0; i < OLI_TAB_ROW_MAX_CELLS; i++) Oli_Tab_Cell(stream, "c");
    Oli_End_Tab_Rows(stream);
    std::string text = Written();
    EXPECT_NE(text.find("\n0x0 100\n2 1\n"), std::string::npos);
    EXPECT_NE(text.find("\n2 100\n-1\n"), std::string::npos);
    EXPECT_EQ(text.find("2 101"), std::string::npos);
    EXPECT_NE(text.find("╬tc\n#END_OF_TEXT"), std::string::npos);   // the 100th cell ends the row
}

// New columns while rows are active: the open rows end at the next cell,
// which starts the new rows.
TEST_F(TabRowTest, NewColumnsEndTheOpenRows)
{
    Oli_Set_Tab_Columns_2(1, 2);
    Oli_Tab_Cell(stream, "a");
    Oli_Tab_Cell(stream, "b");
    Oli_Set_Tab_Columns_3(0, 3, 6);
    Oli_Tab_Cell(stream, "c");
    Oli_Tab_Cell(stream, "d");
    Oli_Tab_Cell(stream, "e");
    Oli_End_Tab_Rows(stream);
    // The first rows end with the final close, not with a continuing 0x4, and the new rows open
    // with their own #SHOWPARA. The position 0 yields no tab, so three columns give a list of two.
    EXPECT_EQ(Written(), "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 1\n2 2\n-1\n ╬ta╬tb\n" + END
                         + "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 3\n2 6\n-1\n c╬td╬te\n" + END);
}

TEST_F(TabRowTest, DefinitionsAreListedOnce)
{
    // The return value is the entry's place in the list. A symbol already listed returns 0 and
    // keeps its first text, so "anders" does not appear below.
    EXPECT_EQ(Oli_Add_Definition("f╬\\y╬r", "Streckgrenze"), 1);
    EXPECT_EQ(Oli_Add_Definition("f╬\\y╬r", "anders"), 0);
    EXPECT_EQ(Oli_Add_Definition_Number("M╬\\%d╬r", "Moment der Stelle %d", 2), 2);
    EXPECT_EQ(Oli_Add_Definition_Reference("eta", "Beiwert nach [%d]", "EN 1993-1-5"), 3);
    // The text is formatted twice. The literature number goes in first and turns the text into
    // "Beiwert %d nach [2]: %s"; the doubled percent signs survive that step and then take the 7
    // and the name of the standard.
    EXPECT_EQ(Oli_Add_Definition_Number_Reference("k╬\\%d╬r", "Beiwert %%d nach [%d]: %%s", 7,
                                                  "EN 1993-1-1"), 4);
    EXPECT_EQ(Oli_Add_Definition("50%s%n", "Text %s", "mit 100%"), 5);
    Oli_Write_Definitions_List(stream);
    EXPECT_EQ(Written(), "\n#SHOWPARA\n0x40\n3\n0x0 1\n2 7\n-1\n"
                         " f╬\\y╬r╬tStreckgrenze\n"
                         " M╬\\2╬r╬tMoment der Stelle 2\n"
                         " eta╬tBeiwert nach [1]\n"
                         " k╬\\7╬r╬tBeiwert 7 nach [2]: EN 1993-1-1\n"
                         " 50%s%n╬tText mit 100%\n" + END);
    EXPECT_EQ(Oli_Get_Tab_Row_Style(), 3);
}

TEST_F(TabRowTest, DefinitionCountsSavedRestoredAndDropped)
{
    Oli_Add_Definition("a", "A");
    Oli_Save_Definition_Count();
    Oli_Add_Definition("b", "B");
    Oli_Add_Definition("c", "C");
    EXPECT_EQ(Oli_Definition_Count(), 3);
    // Cuts the list back to the count saved after "a": of three entries one remains.
    Oli_Restore_Definition_Count();
    EXPECT_EQ(Oli_Definition_Count(), 1);
    // A negative count drops nothing, and a count above the length of the list empties it without
    // going below 0.
    Oli_Drop_Definitions(-5);
    EXPECT_EQ(Oli_Definition_Count(), 1);
    Oli_Drop_Definitions(10);
    EXPECT_EQ(Oli_Definition_Count(), 0);
    Oli_Write_Definitions(stream, 0);
    EXPECT_EQ(Written(), "");
}

TEST_F(TabRowTest, DefinitionListRefusesTheSeventySixth)
{
    // Each symbol must differ, since a repeated one would return 0 instead of the next number.
    for (int i = 0; i < OLI_DEFINITIONS_MAX; i++) ASSERT_EQ(Oli_Add_Definition_Number("s%d", "t", i), i + 1);
    // A full list returns -1, which a caller can tell from the 0 of a symbol already listed.
    EXPECT_EQ(Oli_Add_Definition("zuviel", "t"), -1);
    EXPECT_EQ(Oli_Definition_Count(), OLI_DEFINITIONS_MAX);
}

// Packed lines: entries of 28 bytes take 32 of the 80 characters beside a
// left margin of 8.5 cm, so two fit a line.
TEST_F(TabRowTest, PackedDefinitionsBesideAMargin)
{
    // One entry is the name (1), ╬r (2), the dash with its blanks (3), the text (20) and ╬r (2),
    // 28 bytes in all. Three entries of 32 would need 96 of the 80 characters, so "c" moves to a
    // second line, which is a block of its own.
    const std::string text(20, 't');
    for (const char* name : {"a", "b", "c"}) Oli_Add_Definition(name, "%s", text.c_str());
    // The margin call writes a record too; sent to the test's stream, it would upset the exact
    // comparison.
    FILE* scratch = tmpfile();
    Oli_Set_Left_Margin(scratch, 8.5);
    fclose(scratch);
    Oli_Write_Definitions_Inline(stream);
    const std::string a = "a╬r - " + text + "╬r", b = "b╬r - " + text + "╬r", c = "c╬r - " + text + "╬r";
    const std::string small = "\n#SHOWPARA\n0x0\n3\n-1\n ";
    EXPECT_EQ(Written(), small + a + "     " + b + "  \n" + END + small + c + "  \n" + END
                         + "@OLI YPOS 1 0.4\n");
}

// Without a line width the whole line of 160 characters is available.
TEST_F(TabRowTest, PackedDefinitionsWithoutLineWidth)
{
    const std::string text(20, 't');
    for (const char* name : {"a", "b", "c"}) Oli_Add_Definition(name, "%s", text.c_str());
    double width = Oli_Get_Line_Width();
    Oli_Set_Line_Width(0.0);
    Oli_Write_Definitions_Inline(stream);
    // The width stays set after the call, so the case puts the old value back itself.
    Oli_Set_Line_Width(width);
    const std::string a = "a╬r - " + text + "╬r", b = "b╬r - " + text + "╬r", c = "c╬r - " + text + "╬r";
    EXPECT_EQ(Written(), "\n#SHOWPARA\n0x0\n3\n-1\n " + a + "     " + b + "     " + c + "  \n" + END
                         + "@OLI YPOS 1 0.4\n");
}

TEST_F(TabRowTest, LiteratureNumberedByFirstCitation)
{
    EXPECT_EQ(Oli_Literature_Number("EN 1993-1-1"), 1);
    EXPECT_EQ(Oli_Literature_Number("EN 1993-1-5"), 2);
    EXPECT_EQ(Oli_Literature_Number("EN 1993-1-1"), 1);
    // A null title is no citation: it returns 0, and the list written below holds just the two
    // standards.
    EXPECT_EQ(Oli_Literature_Number(nullptr), 0);
    Oli_Write_Literature(stream);
    EXPECT_EQ(Written(), "@OLI RESERVE 1.43\n"
                         "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
                         "@OLI YPOS 1 -0.8\n@OLI CONVERTFLAGS 1\n"
                         "#SHOWTABLE\n 0 0 2\n  [1] EN 1993-1-1\n  [2] EN 1993-1-5\n0 0 -1 -1\n"
                         "#END_OF_TEXT\n@OLI CONVERTFLAGS 0\n");
}

TEST_F(TabRowTest, LiteratureListRefusesTheTwentyFirst)
{
    for (int i = 0; i < OLI_LITERATURE_MAX; i++)
        ASSERT_EQ(Oli_Literature_Number(("Norm " + std::to_string(i)).c_str()), i + 1);
    // A new title for the full list returns 0, not -1 as for definitions. Titles already listed
    // are still found: "Norm 19" is the twentieth.
    EXPECT_EQ(Oli_Literature_Number("Norm 20"), 0);
    EXPECT_EQ(Oli_Literature_Number("Norm 19"), 20);
    // Written as it is, the second line of this title would end the table early, so the line end
    // has to come out as a blank.
    std::string line_end = "Norm\n#END_OF_TEXT";
    Oli_Clear_Literature();
    Oli_Literature_Number(line_end.c_str());
    Oli_Write_Literature(stream);
    EXPECT_NE(Written().find("  [1] Norm #END_OF_TEXT\n"), std::string::npos);
    Oli_Clear_Literature();
    Oli_Write_Literature(stream);
}

}  // namespace
