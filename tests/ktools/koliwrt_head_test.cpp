// Numbered headings: numbers, byte-exact heading blocks with their layout
// records, and the bookmark tree.
#include "ktools/koliwrt_head.h"

#include "ktools/koliplot.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_pos.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/kx_test_support.h"

namespace {

using kxtest::Contents;

// Reduces a whole list to its bookmark records, so the bookmark tests can compare the tree without
// the heading blocks between. Order is kept and each record gets back the line end that getline
// removed.
std::string Bookmark_Lines(const std::string& text)
{
    std::istringstream in(text);
    std::string line, marks;
    while (std::getline(in, line)) {
        // rfind with start position 0 can match only at the beginning of the line, so a title that
        // mentions the words further along is not taken for a record.
        if (line.rfind("@OLI BOOKMARK", 0) == 0) marks += line + "\n";
    }
    return marks;
}

// Heading counters, margins, paragraph style and bookmark depths belong to the library and not to
// the stream, so they outlive a test. SetUp brings margin, style and depths to known values; each
// test calls Oli_Init_Headings itself because the flags differ.
class HeadingTest : public ::testing::Test {
protected:
    FILE* out = nullptr;
    void SetUp() override
    {
        // The margin is reset through a throwaway stream, so whatever that call writes cannot land
        // in out, whose contents are compared from the first byte.
        FILE* scratch = tmpfile();
        ASSERT_NE(scratch, nullptr);
        Oli_Set_Right_Margin(scratch, 0.0);
        fclose(scratch);
        Para_Reset();
        Oli_Set_Bookmark_Depth(6);
        Oli_Set_Bookmark_Tree_Depth(1);
        out = tmpfile();
        ASSERT_NE(out, nullptr);
    }
    void TearDown() override
    {
        // The graphic tests lower the version value, which is shared by the whole process; without
        // this the tests after them would get graphic blocks.
        Oli_Set_Version_Value(338);
        fclose(out);
    }
};

const std::string HEAD = "\n#SHOWPARA\n";

TEST_F(HeadingTest, NumbersRestartDeeperLevels)
{
    Oli_Init_Headings(0, 0, OLI_HEADING_INDENT_OFF);
    // Level 7 is clamped to 6, hence six parts, and the skipped levels 3 to 5 show as 0. After
    // "1.2." the next level 1 heading gives "2." and the level 2 below it starts again at "2.1.",
    // not "2.3.".
    struct { int level; const char* number; } cases[] = {
        {1, "1."}, {2, "1.1."}, {2, "1.2."}, {1, "2."}, {2, "2.1."}, {7, "2.1.0.0.0.1."}, {2, "2.2."},
    };
    for (const auto& c : cases) {
        Oli_Heading_Plain(out, c.level, "T");
        EXPECT_STREQ(Oli_Last_Heading_Number(), c.number) << c.level;
    }
}

TEST_F(HeadingTest, IndentedHeadingsWriteTabAndMoveMargin)
{
    // With 0 as the level count, the indent follows the deepest level used so far: the first
    // heading indents by 0.83, the second by 1.31.
    Oli_Init_Headings(0, 0, 0);
    Oli_Heading_Plain(out, 1, "Eingabe");
    Oli_Heading_Plain(out, 2, "Material %s", "S235");
    // Two whole headings in sequence. The second begins at "YPOS 1 -0.19" and sets the margin back
    // to 0 before its own block, so its number starts at the left edge and not at the 0.83 left by
    // the first. Level 1 uses style 5 without a switch, level 2 uses style 4 between ╬H and ╬r.
    EXPECT_EQ(Contents(out),
              "@OLI MARGINS 1 0 0\n@OLI YPOS 1 0.254\n@OLI RESERVE 3\n" + HEAD
                  + "0x40\n5\n0x0 1\n1 0.83\n-1\n ╬@1.╬tEingabe\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
                    "@OLI YPOS 1 0.1\n@OLI MARGINS 1 0.83 0\n@OLI YPOS 1 -0.19\n"
                    "@OLI MARGINS 1 0 0\n@OLI YPOS 1 0.254\n@OLI RESERVE 3\n" + HEAD
                  + "0x40\n4\n0x0 1\n1 1.31\n-1\n ╬H╬@1.1.╬tMaterial S235╬r\n#END_OF_TEXT\n0x0\n-1\n"
                    "@OLI MARGINS 1 1.31 0\n");
    // The expected value goes through float because the margin carries float precision; the double
    // 1.31 would not compare equal.
    EXPECT_EQ(Oli_Get_Left_Margin(), (double)1.31f);
}

TEST_F(HeadingTest, IndentOffKeepsMarginAtZero)
{
    // Without indent there is no tab record (flags 0x0 instead of 0x40), and a blank instead of ╬t
    // parts number and text. The number is "0.1." because no level 1 heading was counted before.
    Oli_Init_Headings(0, 1, OLI_HEADING_INDENT_OFF);
    Oli_Heading_Plain(out, 2, "Nachweise");
    EXPECT_EQ(Contents(out), "@OLI MARGINS 1 0 0\n@OLI YPOS 1 0.254\n@OLI RESERVE 3\n" + HEAD
                                 + "0x0\n4\n-1\n ╬H╬@0.1. Nachweise╬r\n#END_OF_TEXT\n0x0\n-1\n"
                                   "@OLI MARGINS 1 0 0\n");
}

TEST_F(HeadingTest, NumberIndentNarrowsForThreeAndFourLevels)
{
    // The indent is the level count times a column width, 0.48 in mode 0 and 0.28 in mode 1, plus
    // a gap of 0.3 for three levels, 0.2 for four and otherwise 0.35. Three levels in mode 1 give
    // 0.84 + 0.3 = 1.14; four in mode 0 give 1.92 + 0.2 = 2.12.
    struct { int levels, mode; double indent; } cases[] = {
        {3, 1, 3 * 0.28 + 0.3}, {4, 0, 4 * 0.48 + 0.2}, {5, 1, 5 * 0.28 + 0.35},
    };
    for (const auto& c : cases) {
        Oli_Init_Headings(c.levels, c.mode, 0);
        // A level 2 heading serves all cases: the indent comes from the level count given to
        // Oli_Init_Headings, not from the level written.
        Oli_Heading_Plain(out, 2, "x");
        EXPECT_EQ(Oli_Get_Left_Margin(), (double)(float)c.indent) << c.levels;
    }
}

TEST_F(HeadingTest, NumberingOffWritesTextAloneAndMarginZero)
{
    Oli_Init_Headings(0, 0, OLI_HEADING_INDENT_OFF | OLI_HEADING_NUMBERING_OFF);
    Oli_Heading_Plain(out, 2, "Ergebnisse");
    // While numbering is off there is no last number at all, so callers must expect nullptr here
    // and not an empty string.
    EXPECT_EQ(Oli_Last_Heading_Number(), nullptr);
    EXPECT_NE(Contents(out).find("\n ╬HErgebnisse╬r\n"), std::string::npos);
    EXPECT_EQ(Oli_Get_Left_Margin(), 0.0);
    // Switching numbering on is enough to make the last number available again; no further heading
    // has to be written.
    Oli_Heading_Numbering_On();
    EXPECT_NE(Oli_Last_Heading_Number(), nullptr);
}

TEST_F(HeadingTest, LevelZeroIsUnnumberedAndKeepsStyle)
{
    Oli_Init_Headings(0, 0, OLI_HEADING_INDENT_OFF);
    // Style 7 differs from the 4 the heading block is written in, so a style that was not put back
    // afterwards would show.
    Para_SetStyle(7);
    Oli_Heading_Bookmarked(out, 0, "Hinweis");
    // Level 0 writes no margin or reserve record and, although the bookmarked call is used, no
    // bookmark either.
    EXPECT_EQ(Contents(out),
              "@OLI YPOS 1 0.114\n" + HEAD + "0x0\n4\n-1\n ╬HHinweis╬r\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Para_GetStyle(), 7);
    EXPECT_EQ(Oli_Get_Heading_Counter(1), 0);
}

TEST_F(HeadingTest, BookmarkTreeOpensAndClosesBranches)
{
    // SetUp set the tree depth to 1, so level 1 headings are written with code 16 and the level 2
    // heading B with 0. D lies below that depth and gets 16 only through OLI_BOOKMARK_BRANCH. A 17
    // record without text comes before C and again from the closing call.
    Oli_Init_Headings(0, 0, OLI_HEADING_INDENT_OFF);
    Oli_Heading_Bookmarked(out, 1, "A");
    Oli_Heading_Bookmarked(out, 2, "B");
    Oli_Heading_Bookmarked(out, 1, "C");
    Oli_Heading(out, 3, OLI_BOOKMARK_BRANCH, "D");
    Oli_Close_Bookmark_Branches(out);
    EXPECT_EQ(Bookmark_Lines(Contents(out)),
              "@OLI BOOKMARK 16 :╬@1. A\n@OLI BOOKMARK 0 :╬@1.1. B\n@OLI BOOKMARK 17\n"
              "@OLI BOOKMARK 16 :╬@2. C\n@OLI BOOKMARK 16 :╬@2.0.1. D\n@OLI BOOKMARK 17\n");
}

TEST_F(HeadingTest, BookmarkOnlyCountsWithoutWriting)
{
    Oli_Init_Headings(0, 0, OLI_HEADING_INDENT_OFF);
    Oli_Heading_Bookmark_Only(out, 1, "A");
    // Level 0 has neither number nor bookmark, so this call leaves both the list and the counter
    // as they were.
    Oli_Heading_Bookmark_Only(out, 0, "B");
    EXPECT_EQ(Contents(out), "@OLI BOOKMARK 16 :╬@1. A\n");
    EXPECT_EQ(Oli_Get_Heading_Counter(1), 1);
    Oli_Heading_Plain(out, 1, "C");   // writing is on again
    EXPECT_NE(Contents(out).find("#SHOWPARA"), std::string::npos);
}

TEST_F(HeadingTest, BookmarkDepthLimitsBookmarks)
{
    Oli_Init_Headings(0, 0, OLI_HEADING_INDENT_OFF);
    // With depth 1, B gets no bookmark, and A is written with 0 instead of the 16 it has at depth
    // 6, since nothing below it can carry one.
    Oli_Set_Bookmark_Depth(1);
    Oli_Heading_Bookmarked(out, 1, "A");
    Oli_Heading_Bookmarked(out, 2, "B");
    EXPECT_EQ(Bookmark_Lines(Contents(out)), "@OLI BOOKMARK 0 :╬@1. A\n");
}

TEST_F(HeadingTest, TitleWithLineEndStaysOneLine)
{
    Oli_Init_Headings(0, 0, OLI_HEADING_INDENT_OFF);
    // Carriage return and line feed each become a blank, hence the two blanks expected below. Left
    // as they are, they would put #END_OF_TEXT at the start of a line and end the block inside the
    // title.
    Oli_Heading_Bookmarked(out, 1, "%s", "Pos 1\r\n#END_OF_TEXT 50%");
    std::string t = Contents(out);
    EXPECT_NE(t.find("\n ╬@1. Pos 1  #END_OF_TEXT 50%\n#END_OF_TEXT\n"), std::string::npos);
    EXPECT_EQ(Bookmark_Lines(t), "@OLI BOOKMARK 16 :╬@1. Pos 1  #END_OF_TEXT 50%\n");
}

TEST_F(HeadingTest, NullStreamOrNegativeLevelDoNothing)
{
    Oli_Init_Headings(0, 0, 0);
    // A null stream stops the heading before it is counted, so counter 1 stays 0 even though the
    // level is valid.
    Oli_Heading_Plain(nullptr, 1, "A");
    Oli_Heading_Plain(out, -1, "A");
    EXPECT_EQ(Oli_Get_Heading_Counter(1), 0);
    EXPECT_EQ(Contents(out), "");
}

TEST_F(HeadingTest, CountersClampLevels)
{
    Oli_Init_Headings(0, 0, 0);
    // Level 9 is stored at level 6, and counting level 0 counts level 1, unlike a heading of level
    // 0, which counts nothing. The 4 at level 6 still stands after level 1 was counted.
    Oli_Set_Heading_Counter(9, 4);
    Oli_Count_Heading(0);
    EXPECT_EQ(Oli_Get_Heading_Counter(6), 4);
    EXPECT_EQ(Oli_Get_Heading_Counter(1), 1);
}

// ---- graphic form (print-list version 334 and below) ---------------------------

const std::string GRAFIC_HEAD = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n";

// Mode 0: every number column 0.48 cm wide. One level in use: text at
// 0.48 + 0.35 = 0.83 cm; two levels: 2 x 0.48 + 0.35 = 1.31 cm (the number
// indent of the text form). Level 1: window 17 x 0.8 cm, text size 5, one
// plain text per part on row 0.2; level 2: 17 x 0.7 cm, size 4, bold, each
// text four times on rows 0.1 / 0.11 at x and x + 0.01.
TEST_F(HeadingTest, GraficFormPlacesNumberPartsInTheirColumns)
{
    Oli_Set_Version_Value(334);
    Oli_Init_Headings(0, 0, 0);
    Oli_Heading_Bookmarked(out, 1, "Eingabe");
    Oli_Heading_Plain(out, 2, "Material %s", "S235");
    EXPECT_EQ(Contents(out),
              "@OLI MARGINS 1 0 0\n@OLI RESERVE 3\n" + GRAFIC_HEAD
                  + " 0.000000 17.000000 0.000000 0.800000\n 7 5\n"
                    " 2 0.000000 0.200000 «1.»\n"
                    " 2 0.830000 0.200000 «Eingabe»\n"
                    " -1\n"
                    "@OLI BOOKMARK 16 :Eingabe\n@OLI BOOKMARK 15 :\n"
                    "@OLI YPOS 1 -0.6\n@OLI MARGINS 1 0.83 0\n@OLI YPOS 1 -0.19\n"
                    "@OLI MARGINS 1 0 0\n@OLI RESERVE 3\n" + GRAFIC_HEAD
                  + " 0.000000 17.000000 0.000000 0.700000\n 7 4\n"
                    " 2 0.000000 0.100000 «1.»\n 2 0.010000 0.100000 «1.»\n"
                    " 2 0.000000 0.110000 «1.»\n 2 0.010000 0.110000 «1.»\n"
                    " 2 0.480000 0.100000 «1.»\n 2 0.490000 0.100000 «1.»\n"
                    " 2 0.480000 0.110000 «1.»\n 2 0.490000 0.110000 «1.»\n"
                    " 2 1.310000 0.100000 «Material S235»\n 2 1.320000 0.100000 «Material S235»\n"
                    " 2 1.310000 0.110000 «Material S235»\n 2 1.320000 0.110000 «Material S235»\n"
                    " -1\n"
                    "@OLI YPOS 1 -0.6\n@OLI MARGINS 1 1.31 0\n");
    // The number is written in separate parts, one per column, but is still kept joined for the
    // caller.
    EXPECT_STREQ(Oli_Last_Heading_Number(), "1.1.");
    EXPECT_EQ(Oli_Get_Left_Margin(), (double)1.31f);
}

// The window height, text size and boldness of each level: levels 2 and 3
// bold (each text four times), level 1 and levels 4 and deeper plain.
TEST_F(HeadingTest, GraficFormLookOfEachLevel)
{
    Oli_Set_Version_Value(334);
    struct { int level; const char* window; int texts; } cases[] = {
        {1, " 0.000000 17.000000 0.000000 0.800000\n 7 5\n", 1},
        {2, " 0.000000 17.000000 0.000000 0.700000\n 7 4\n", 4},
        {3, " 0.000000 17.000000 0.000000 0.700000\n 7 4\n", 4},
        {4, " 0.000000 17.000000 0.000000 0.700000\n 7 4\n", 1},
        {7, " 0.000000 17.000000 0.000000 0.700000\n 7 4\n", 1},
    };
    for (const auto& c : cases) {
        // Starting the headings anew for each case keeps one level's counters from reaching into
        // the next case.
        Oli_Init_Headings(0, 0, OLI_HEADING_INDENT_OFF);
        FILE* f = tmpfile();
        ASSERT_NE(f, nullptr);
        Oli_Heading_Plain(f, c.level, "T");
        std::string t = Contents(f);
        fclose(f);
        EXPECT_NE(t.find(GRAFIC_HEAD + c.window), std::string::npos) << c.level << "\n" << t;
        size_t texts = 0;
        // With indent off, number and text share one element, so the count is 1 for a plain
        // heading and 4 for a bold one. Going on from at + 1 steps past the line end just matched.
        for (size_t at = t.find("\n 2 "); at != std::string::npos; at = t.find("\n 2 ", at + 1)) texts++;
        EXPECT_EQ(texts, (size_t)c.texts) << c.level;
    }
}

// Indent off: number and text in one element at x 0, margin stays 0;
// numbering off: the text alone. The bookmark carries the element's text
// (a » in it ends the element early, so the element shows a blank instead).
TEST_F(HeadingTest, GraficFormWithoutIndentOrNumbering)
{
    Oli_Set_Version_Value(334);
    Oli_Init_Headings(0, 0, OLI_HEADING_INDENT_OFF);
    // Level 4 lies below the tree depth of 1, hence bookmark code 0, and the three levels above it
    // were never counted, hence "0.0.0.1.".
    Oli_Heading_Bookmarked(out, 4, "Nachweise »x«");
    std::string t = Contents(out);
    EXPECT_NE(t.find(" 7 4\n 2 0.000000 0.100000 «0.0.0.1. Nachweise  x«»\n -1\n"), std::string::npos) << t;
    EXPECT_EQ(Bookmark_Lines(t), "@OLI BOOKMARK 0 :0.0.0.1. Nachweise »x«\n@OLI BOOKMARK 15 :\n");
    EXPECT_EQ(Oli_Get_Left_Margin(), 0.0);
    EXPECT_STREQ(Oli_Last_Heading_Number(), "0.0.0.1.");

    // Only numbering is switched off here, yet the margin stays 0: without a number there is
    // nothing to indent for.
    Oli_Init_Headings(0, 0, OLI_HEADING_NUMBERING_OFF);
    Oli_Heading_Plain(out, 2, "Ergebnisse");
    EXPECT_NE(Contents(out).find(" 2 0.000000 0.100000 «Ergebnisse»\n 2 0.010000"), std::string::npos);
    EXPECT_EQ(Oli_Get_Left_Margin(), 0.0);
}

// The form follows the version value: 334 and below graphic, above text
// (this program writes 338: its lists keep the paragraph form).
TEST_F(HeadingTest, VersionValueChoosesTheForm)
{
    // 334 and 335 are the two sides of the border. Both block names are checked, so a heading
    // written in both forms or in neither fails too.
    struct { int version; bool grafic; } cases[] = {{300, true}, {334, true}, {335, false}, {338, false}};
    for (const auto& c : cases) {
        Oli_Set_Version_Value(c.version);
        Oli_Init_Headings(0, 0, 0);
        FILE* f = tmpfile();
        ASSERT_NE(f, nullptr);
        Oli_Heading_Plain(f, 1, "A");
        std::string t = Contents(f);
        fclose(f);
        EXPECT_EQ(t.find("#SHOWGRAFIC") != std::string::npos, c.grafic) << c.version;
        EXPECT_EQ(t.find("#SHOWPARA") != std::string::npos, !c.grafic) << c.version;
    }
}

// The graphic form is written even while the heading only counts for the
// bookmark tree.
TEST_F(HeadingTest, GraficFormIgnoresTheWriteFlag)
{
    Oli_Set_Version_Value(334);
    Oli_Init_Headings(0, 0, OLI_HEADING_INDENT_OFF);
    // In the text form the same call leaves only the bookmark record; here the element itself must
    // appear.
    Oli_Heading_Bookmark_Only(out, 2, "A");
    EXPECT_NE(Contents(out).find("«0.1. A»"), std::string::npos);
}

}  // namespace
