// Single-line texts, style switches and check lines: byte-exact lines with
// their layout records, and the comparison signs at the printed decimals.
#include "ktools/koliwrt_line.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_pos.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <string>

#include "support/kx_test_support.h"
#include "tests/ktools/ktools_fixture.h"

namespace {

using kxtest::Contents;

const std::string HEAD = "\n#SHOWPARA\n";
// What follows the text of a paragraph block: its end mark and a closing layout record without
// extras.
const std::string END = "#END_OF_TEXT\n0x0\n-1\n";

// Fixture with zero margins, text style 7 and number trimming off, so the 7 in the expected blocks
// comes from SetUp and lines in other styles stand out.
class LineTest : public ::testing::Test {
protected:
    FILE* out = nullptr;
    void SetUp() override
    {
        ktools_test::Zero_Margins();
        // A failed ASSERT inside Zero_Margins leaves only that helper, so SetUp has to ask for it
        // and stop by itself.
        if (HasFatalFailure()) return;
        Para_Reset();
        Oli_Set_Text_Style(7);
        Oli_Set_Number_Trim(nullptr);
        out = tmpfile();
        ASSERT_NE(out, nullptr);
    }
    void TearDown() override { fclose(out); }
    // The text of the one line written in the text style.
    std::string Line_Of(const char* text)
    {
        FILE* f = tmpfile();
        Oli_Text_Line(f, "%s", text);
        std::string t = Contents(f);
        fclose(f);
        // The first "-1" line closes the layout record in front of the text. The 4 skips its three
        // characters and the blank that starts the text line, and the result ends before the next
        // line end.
        size_t from = t.find("-1\n ") + 4;
        return t.substr(from, t.find('\n', from) - from);
    }
};

TEST_F(LineTest, SquaredBecomesEscapeSuperscript)
{
    // The line end in the format does not add a second one: the block holds exactly one line.
    Oli_Text_Line(out, "A = %d cm²\n", 5);
    EXPECT_EQ(Contents(out), HEAD + "0x0\n7\n-1\n A = 5 cm╬/2╬r\n" + END);
}

TEST_F(LineTest, SuperscriptReopensOpenSubscript)
{
    // ╬r after the superscript ends every open style, so the subscript switch has to be written
    // again or "y" would lose it. In the next case the first superscript stands before ╬b and
    // reopens nothing; only the second one does.
    EXPECT_EQ(Line_Of("a╬\\x²y"), "a╬\\x╬/2╬r╬\\y");
    EXPECT_EQ(Line_Of("W \xFA b╬bc²"), "W ╬/3╬r b╬bc╬/2╬r╬b");
}

TEST_F(LineTest, EverySuperscriptOfALongLineIsKept)
{
    std::string text;
    for (int i = 0; i < 20; i++) text += "cm² ";
    std::string expected;
    for (int i = 0; i < 20; i++) expected += "cm╬/2╬r ";
    EXPECT_EQ(Line_Of(text.c_str()), expected);
}

// Every superscript re-opens the bold switch: the prepared line outgrows the
// paragraph writer's 1000-byte buffer and must still be written whole.
TEST_F(LineTest, LineGrownBeyondParagraphBufferIsWrittenWhole)
{
    std::string text = "╬b", expected = "╬b";
    for (int i = 0; i < 126; i++) {
        text += "x²";
        expected += "x╬/2╬r╬b";
    }
    // Characters and switches count one byte each here: 2 + 126 x 2 = 254 before and 2 + 126 x 8 =
    // 1010 after the replacement, more than the 999 that fit beside the terminator.
    ASSERT_EQ(text.size(), 254u);
    ASSERT_GT(expected.size(), 999u);
    EXPECT_EQ(Line_Of(text.c_str()), expected);

    // The tab line is checked apart, with a text that is already too long before anything is
    // replaced.
    std::string tabbed(1500, 'a');
    Oli_Tab_Line(out, 2.0, tabbed.c_str());
    EXPECT_EQ(Contents(out), HEAD + "0x40\n7\n0x0 1\n2 2\n-1\n " + tabbed + "\n" + END);
}

TEST_F(LineTest, NumberTrimDropsTrailingZeros)
{
    int on = 1;
    Oli_Set_Number_Trim(&on);
    // Zeros go only when digits stand on both sides of the point, and the point goes with them
    // when nothing is left behind it. ".50" has no digit before the point, "2." has none after it,
    // and the zero in "1.05" is not at the end.
    struct { const char* in; const char* out; } cases[] = {
        {"1.50 kN", "1.5 kN"}, {"12.500", "12.5"}, {"3.000 m", "3 m"}, {".50 m", ".50 m"},
        {"Abs. 2.", "Abs. 2."}, {"x 10.0", "x 10"}, {"1.05", "1.05"},
    };
    for (const auto& c : cases) EXPECT_EQ(Line_Of(c.in), c.out) << c.in;
    Oli_Set_Number_Trim(nullptr);
    EXPECT_EQ(Line_Of("1.50 kN"), "1.50 kN");
}

TEST_F(LineTest, MarkedLineAddsBoldMarkBesideLineEnd)
{
    // The mark is a second paragraph: up by 0.38 to the height of the line just written, left
    // margin to 17 for the "!!", then back to 0 so later lines are not shifted.
    Oli_Text_Line_Marked(out, "Fehler 100%", 0);
    EXPECT_EQ(Contents(out), HEAD + "0x0\n7\n-1\n Fehler 100%\n" + END
                                 + "@OLI YPOS 1 -0.38\n@OLI MARGINS 1 17 0\n" + HEAD
                                 + "0x0\n7\n-1\n ╬b!!\n" + END + "@OLI MARGINS 1 0 0\n");
}

TEST_F(LineTest, TabLineSetsOneTab)
{
    // Flag 0x40 announces the tab record that follows the style; lines without a tab have 0x0 and
    // no such record.
    Oli_Tab_Line(out, 4.5, "a╬tb");
    EXPECT_EQ(Contents(out), HEAD + "0x40\n7\n0x0 1\n2 4.5\n-1\n a╬tb\n" + END);
}

TEST_F(LineTest, SmallAndLargeLinesUseTheirStyles)
{
    EXPECT_EQ(Oli_Line_Small(out, "s%d", 1), 0);
    Oli_Line_Large(out, "L\n");
    EXPECT_EQ(Contents(out), HEAD + "0x0\n3\n-1\n s1\n" + END + HEAD + "0x0\n5\n-1\n L\n" + END);
    // Even without a stream this variant returns the 3 characters of "abc".
    EXPECT_EQ(Oli_Line_Small_Always(nullptr, "%s", "abc"), 3);
}

TEST_F(LineTest, VersionLineWithoutVersionFileNamesTheDirectory)
{
    // mkdtemp writes the final name into this buffer, so it must be an array and not a pointer to
    // a literal.
    char dir[] = "/tmp/koliwrt_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    setenv("EXEC", dir, 1);
    Oli_Version_Line(out, "kxec3");
    EXPECT_EQ(Contents(out), "@OLI MARGINS 1 15.60006 0\n" + HEAD + "0x0\n3\n-1\n KXEC3 Version: ???\n"
                                 + END + "@OLI MARGINS 1 0 0\n");
    rmdir(dir);
}

TEST(EscapeOpen, LastSwitchBeforePositionDecides)
{
    const char* t = "a╬bc╬rd╬b";
    // A switch counts once both its characters lie before the position: at 2 only the ╬ does, at 3
    // the b as well. ╬r closes it again at 6, and 99 is taken as the end of the text.
    struct { int position; int open; } cases[] = {{2, 0}, {3, 1}, {4, 1}, {6, 0}, {9, 1}, {99, 1}};
    for (const auto& c : cases) EXPECT_EQ(Oli_Bold_Open(t, c.position), c.open) << c.position;
    EXPECT_EQ(Oli_Subscript_Open(t, 9), 0);
    EXPECT_EQ(Oli_Escape_Open(nullptr, "╬b", 3), 0);
}

TEST(ReplaceKeepStyles, ResultIsCutToSizeMinusTwo)
{
    char text[32] = "x_x";
    // The size passed is 6, so at most 4 characters stay of "xabcdefx". The array is larger on
    // purpose: the cut follows the argument.
    Oli_Replace_Keep_Styles(text, "_", "abcdef", 6);
    EXPECT_STREQ(text, "xabc");
}

// ---------------------------------------------------------------------------
// Comparisons
// ---------------------------------------------------------------------------

TEST(CompareCode, DifferenceRoundedToPrintedDecimals)
{
    // A tol of -1 picks the call without tolerance. 1.004 - 1.0 rounds to 0.00 and counts as
    // equal, 0.006 rounds to 0.01 and does not. The tolerance works only below the limit: 0.95 is
    // near enough within 0.1, but 1.2 stays '>' even with 0.5.
    struct { double a, b; int n; double tol; int code; } cases[] = {
        {1.004, 1.0, 2, -1, '='}, {1.006, 1.0, 2, -1, '>'}, {0.994, 1.0, 2, -1, '<'},
        {0.95, 1.0, 2, 0.1, OLI_CODE_APPROX}, {0.85, 1.0, 2, 0.1, '<'}, {1.2, 1.0, 2, 0.5, '>'},
    };
    for (const auto& c : cases) {
        int code = c.tol < 0 ? Oli_Compare_Code(c.a, c.b, c.n)
                             : Oli_Compare_Code_Tol(c.a, c.b, c.n, c.tol);
        EXPECT_EQ(code, c.code) << c.a << " " << c.b;
    }
}

TEST(CompareText, NotesFollowKindAndSign)
{
    // Kinds 1 and 3 add their note when the sign is '<', kinds 2 and 4 when it is '>'. Kinds 1 and
    // 2 repeat the first value, 3 and 4 the second. Without a unit the note ends in a blank.
    EXPECT_STREQ(Oli_Compare_Text(1.0, 2.0, 2, 0.0, 1, "N", "kN"), "1.00 kN < 2.00 kN  ê N = 1.00 kN");
    EXPECT_STREQ(Oli_Compare_Text(1.0, 2.0, 1, 0.0, 3, "R", nullptr), "1.0 < 2.0  ê R = 2.0 ");
    EXPECT_STREQ(Oli_Compare_Text(3.0, 2.0, 1, 0.0, 2, "E", nullptr), "3.0 > 2.0  ê E = 3.0 ");
    EXPECT_STREQ(Oli_Compare_Text(3.0, 2.0, 1, 0.0, 4, "R", "m"), "3.0 m > 2.0 m  ê R = 2.0 m");
    EXPECT_STREQ(Oli_Compare_Text(3.0, 2.0, 1, 0.0, 1, "N", nullptr), "3.0 > 2.0");
    EXPECT_STREQ(Oli_Compare_Text(0.95, 1.0, 2, 0.1, 0, nullptr, nullptr), "0.95 \xF7 1.00");
}

TEST(CompareText, NameAndUnitAreNeverFormats)
{
    EXPECT_STREQ(Oli_Compare_Text(1.0, 2.0, 1, 0.0, 1, "%s%n", "%d"), "1.0 %d < 2.0 %d  ê %s%n = 1.0 %d");
    char out[OLI_CHECK_TEXT_SIZE];
    // The text shows the relation that holds, '>', and not the '<' that was asked for.
    Oli_Check_Text("%s%n", 3.0, "<", 2.0, 1, out);
    EXPECT_STREQ(out, "3.0 > 2.0  ê  %s%n = 2.0");
    std::string long_name(600, 'n');
    Oli_Check_Text(long_name.c_str(), 3.0, "<", 2.0, 1, out);
    // An over-long name is cut so that text and terminator fill the buffer exactly.
    EXPECT_EQ(strlen(out), (size_t)OLI_CHECK_TEXT_SIZE - 1);
}

TEST(CheckText, OperatorsAtPrintedDecimals)
{
    // Rounding comes before the operator: 2.04 at one decimal equals 2.0, so it fails both strict
    // operators, while 2.001 passes "=<" and 1.96 passes "=>". An unknown or empty operator never
    // fails.
    struct { const char* op; double value, limit; int n; bool fails; } cases[] = {
        {"<=", 3, 2, 1, true}, {"=<", 2.001, 2, 1, false}, {">=", 1.9, 2, 1, true},
        {"=>", 1.96, 2, 1, false}, {"<", 2.04, 2, 1, true}, {"<", 1.9, 2, 1, false},
        {">", 2.04, 2, 1, true}, {">", 2.1, 2, 1, false}, {"!=", 5, 2, 1, false}, {"", 5, 2, 1, false},
    };
    for (const auto& c : cases) {
        char out[OLI_CHECK_TEXT_SIZE];
        Oli_Check_Text("L", c.value, c.op, c.limit, c.n, out);
        EXPECT_EQ(strstr(out, "ê") != nullptr, c.fails) << c.op << " " << c.value;
        // The verdict, 0 for failed and 1 for fulfilled, is returned even when there is no stream
        // to write to.
        EXPECT_EQ(Oli_Check_Line(nullptr, "x", c.value, c.op, c.limit, c.n, nullptr, nullptr, "f"),
                  c.fails ? 0 : 1);
    }
}

TEST_F(LineTest, FailedCheckLineIsBoldAndMarked)
{
    EXPECT_EQ(Oli_Check_Line(out, "N", 3.0, "<=", 2.0, 2, "kN", "ok", "zu gross"), 0);
    EXPECT_EQ(Contents(out), HEAD + "0x0\n7\n-1\n N ╬b3.00 > 2.00╬r kN ╬bzu gross\n" + END
                                 + "@OLI YPOS 1 -0.38\n@OLI MARGINS 1 17 0\n" + HEAD
                                 + "0x0\n7\n-1\n ╬b!!\n" + END + "@OLI MARGINS 1 0 0\n");
}

TEST_F(LineTest, CheckLineKeepsLongComparisonWhole)
{
    // 1e120 prints as 121 digits, 125 characters with " > 0", which fits here and must also come
    // through the check line uncut.
    char comparison[200];
    snprintf(comparison, sizeof comparison, "%.0f > 0", 1e120);
    Oli_Check_Line(out, "N", 1e120, "<=", 0.0, 0, "kN", nullptr, nullptr);
    EXPECT_NE(Contents(out).find(std::string(" N ╬b") + comparison + "╬r kN ╬b\n"), std::string::npos);
}

TEST_F(LineTest, FulfilledCheckLineCarriesNote)
{
    // At one decimal 2.001 equals 2.0, so "<=" holds. ╬r is written although no bold was opened,
    // and no "!!" mark follows.
    EXPECT_EQ(Oli_Check_Line(out, "N", 2.001, "<=", 2.0, 1, "kN", "ok", "zu gross"), 1);
    EXPECT_EQ(Contents(out), HEAD + "0x0\n7\n-1\n N 2.0 = 2.0╬r kN ok\n" + END);
}

}  // namespace
