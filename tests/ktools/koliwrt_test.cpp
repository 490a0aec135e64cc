// Paragraph blocks of the print list: byte-exact blocks, block changes, closing
// records, tab lists, per-stream blocks, failures, signs and escape removal.
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/kx_test_support.h"

namespace {

using kxtest::Contents;

class ParaTest : public ::testing::Test {
protected:
    FILE* out = nullptr;
    void SetUp() override
    {
        out = tmpfile();
        ASSERT_NE(out, nullptr);
        // The setters for style, indent and tabs take no stream, so their values belong to the
        // program and would reach the next case without this.
        Para_Reset();
    }
    void TearDown() override
    {
        // Returns -1 when the case has already closed its block, which does no harm here. It must
        // come before fclose, since an open block belongs to this stream.
        Para_EndText(out);
        fclose(out);
    }
    std::string Text() { return Contents(out); }
};

// After this head come the flag word, the style, the optional lines the flags announce, and -1;
// then the text lines, each with a leading blank.
const std::string HEAD = "\n#SHOWPARA\n";

TEST_F(ParaTest, FirstTextOpensBlockWithDefaultDescriptor)
{
    EXPECT_EQ(Para_Printf(out, "Hallo %d\n", 5), 0);
    EXPECT_EQ(Para_EndText(out), 0);
    EXPECT_EQ(Text(), HEAD + "0x0\n4\n-1\n Hallo 5\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ParaTest, SpaceBeforeFirstTextGoesIntoDescriptor)
{
    // The bit 0x10 announces the line "2 0.3", a unit code and the value. The space is used up by
    // the block it opens, so the second text finds an unchanged descriptor and stays in the block.
    Para_AddSpace(0.3);
    Para_Printf(out, "x\n");
    EXPECT_EQ(Text(), HEAD + "0x10\n4\n2 0.3\n-1\n x\n");
    EXPECT_EQ(Para_Printf(out, "y\n"), 0);   // the space was used: same block
    EXPECT_EQ(Text(), HEAD + "0x10\n4\n2 0.3\n-1\n x\n y\n");
}

TEST_F(ParaTest, OpenLineContinuesWithoutBlank)
{
    // The leading blank belongs to the start of a line, not to a call: "B" leaves its line open
    // and "C" is joined to it.
    Para_Printf(out, "A\nB");
    EXPECT_EQ(Text(), HEAD + "0x0\n4\n-1\n A\n B");
    Para_Printf(out, "C\n");
    EXPECT_EQ(Text(), HEAD + "0x0\n4\n-1\n A\n BC\n");
}

TEST_F(ParaTest, NewlineAloneWritesOneBlank)
{
    Para_Printf(out, "\n");
    EXPECT_EQ(Text(), HEAD + "0x0\n4\n-1\n \n");
}

TEST_F(ParaTest, EmptyTextAfterStyleChangeSwitchesBlockWithoutTextLine)
{
    Para_Printf(out, "x\n");
    Para_SetStyle(5);
    // Even an empty text applies the pending style. The bit 0x4 in the close says that a
    // descriptor follows at once, so no second #SHOWPARA is written.
    EXPECT_EQ(Para_Printf(out, "%s", ""), 0);
    EXPECT_EQ(Text(), HEAD + "0x0\n4\n-1\n x\n#END_OF_TEXT\n0x4\n0x0\n5\n-1\n");
}

TEST_F(ParaTest, SwitchInsideLineEndsTheLineFirst)
{
    // The line is still open when the indent changes. The writer must end it first, or
    // #END_OF_TEXT would stand behind the "x" instead of on a line of its own.
    Para_Printf(out, "x");
    Para_SetIndent(0.3);
    Para_Printf(out, "y\n");
    EXPECT_EQ(Text(), HEAD + "0x0\n4\n-1\n x\n#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n y\n");
}

TEST_F(ParaTest, ResetForcesNewBlockWithEqualDescriptor)
{
    Para_Printf(out, "a\n");
    // The descriptor is the default before and after, and equal descriptors normally stay in one
    // block. The reset is what forces the switch.
    Para_Reset();
    Para_Printf(out, "b\n");
    EXPECT_EQ(Text(), HEAD + "0x0\n4\n-1\n a\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n");
}

TEST_F(ParaTest, SpaceAfterLastTextTravelsInFinalClose)
{
    Para_Printf(out, "a\n");
    // No text follows that could take the space into a descriptor, so the close carries it: 0x1000
    // announces the value line.
    Para_AddSpace(0.3);
    EXPECT_EQ(Para_EndText(out), 0);
    EXPECT_EQ(Text(), HEAD + "0x0\n4\n-1\n a\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");
}

TEST_F(ParaTest, SpaceBetweenBlocksTravelsInContinuingClose)
{
    Para_Printf(out, "a\n");
    // Between two blocks the space goes into the close, 0x1004 being 0x1000 for the value and 0x4
    // for the next block. The new descriptor therefore has 0x0, not the 0x10 of a space before the
    // first text.
    Para_AddSpace(0.3);
    Para_Printf(out, "b\n");
    EXPECT_EQ(Text(), HEAD + "0x0\n4\n-1\n a\n#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n b\n");
}

TEST_F(ParaTest, EndTextTwiceSecondFailsAndWritesNothing)
{
    Para_Printf(out, "a\n");
    EXPECT_EQ(Para_EndText(out), 0);
    std::string once = Text();
    // Without an open block the call returns -1 and must not write a second close.
    EXPECT_EQ(Para_EndText(out), -1);
    EXPECT_EQ(Text(), once);
}

TEST_F(ParaTest, EndTextRestoresDefaultDescriptor)
{
    Para_SetStyle(3);
    Para_SetIndent(0.6);
    Para_Printf(out, "a\n");
    Para_EndText(out);
    EXPECT_EQ(Para_GetStyle(), 4);
    EXPECT_EQ(Para_GetIndent(), 0.0);
}

TEST_F(ParaTest, MarkedBlockCarriesMarkInItsClose)
{
    Para_Printf(out, "a\n");
    // Acts on the block already open, so it is called after the text; the bit 0x2000 appears in
    // the close, not in the descriptor.
    Para_MarkLastBlock();
    Para_EndText(out);
    EXPECT_EQ(Text(), HEAD + "0x0\n4\n-1\n a\n#END_OF_TEXT\n0x2000\n-1\n");
}

TEST_F(ParaTest, KeepFlagOnBothDescriptorsGivesCloseBit)
{
    Para_SetFlags(0x80 | 0x1);   // only 0x8, 0x80 and 0x100 are taken
    Para_Printf(out, "a\n");
    // The style change switches the block while both descriptors have 0x80. That pair sets 0x100
    // in the close, which with the 0x4 of a following block gives 0x104.
    Para_SetStyle(3);
    Para_Printf(out, "b\n");
    EXPECT_EQ(Text(), HEAD + "0x80\n4\n-1\n a\n#END_OF_TEXT\n0x104\n0x80\n3\n-1\n b\n");
}

TEST_F(ParaTest, OptionalDescriptorLinesInViewerOrder)
{
    Para_AddSpace(0.3);
    Para_SetIndent(0.6);
    Para_SetIndent2(1.2);
    Para_SetLineSpacing(1.5);
    Para_SetSpacing2(0.25);
    double tabs[2] = {2.5, 7.0};
    Para_SetTabs(2, nullptr, tabs, 2);
    Para_Printf(out, "a\n");
    // 0xc70 is the sum of 0x10 for the space, 0x20 for the indents, 0x40 for the tabs, and 0x400
    // and 0x800 for line spacing and second spacing. The lines have a fixed order: the tabs were
    // set last but stand before the 1.5.
    EXPECT_EQ(Text(), HEAD + "0xc70\n4\n2 0.3\n2 0.6 2 1.2\n0x0 2\n2 2.5\n2 7\n1.5\n2 0.25\n-1\n a\n");
}

TEST_F(ParaTest, TabListKeepsAtMostHundredPositions)
{
    double tabs[150];
    for (int i = 0; i < 150; i++) tabs[i] = i + 1;
    Para_SetTabs(2, nullptr, tabs, 150);
    Para_Printf(out, "a\n");
    std::string t = Text();
    EXPECT_NE(t.find("0x0 100\n2 1\n"), std::string::npos);
    EXPECT_NE(t.find("2 100\n-1\n"), std::string::npos);
    EXPECT_EQ(t.find("2 101\n"), std::string::npos);
}

TEST_F(ParaTest, ClearedTabListStaysAsEmptyList)
{
    double tab = 3.0;
    Para_SetTabs(2, nullptr, &tab, 1);
    Para_Printf(out, "a\n");
    // An empty list is not the same as no list: 0x40 stays set and the count 0 is written.
    Para_SetTabs(2, nullptr, nullptr, 0);
    Para_Printf(out, "b\n");
    EXPECT_EQ(Text(), HEAD + "0x40\n4\n0x0 1\n2 3\n-1\n a\n#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n b\n");
}

TEST_F(ParaTest, TabStepWritesShortForm)
{
    Para_SetTabStep(1, 1.5);
    Para_Printf(out, "a\n");
    // The flag 0x2 replaces the 0x0 of a position list, and a single line with unit and step
    // replaces the count and the positions.
    EXPECT_EQ(Text(), HEAD + "0x40\n4\n0x2\n1 1.5\n-1\n a\n");
}

TEST_F(ParaTest, PerTabUnitFlagsGiveUnitCodes)
{
    // Each entry decides the code before its own position: 17 gives 1, 50 gives 2 and 8 gives 4.
    // Where units is null, as in the other cases, the common 2 is used.
    unsigned units[3] = {17, 50, 8};
    double tabs[3] = {1.0, 2.0, 3.0};
    Para_SetTabs(2, units, tabs, 3);
    Para_Printf(out, "a\n");
    EXPECT_EQ(Text(), HEAD + "0x40\n4\n0x0 3\n1 1\n2 2\n4 3\n-1\n a\n");
}

// Tabs set before any other paragraph operation of the run are kept.
TEST(ParaFirstOperation, TabsBeforeFirstTextAreKept)
{
    // Kept out of the fixture, whose SetUp would call Para_Reset() before the tabs are set.
    FILE* f = tmpfile();
    double tab = 4.0;
    Para_SetTabs(2, nullptr, &tab, 1);
    Para_Printf(f, "a\n");
    Para_EndText(f);
    EXPECT_EQ(Contents(f), HEAD + "0x40\n4\n0x0 1\n2 4\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n");
    fclose(f);
}

TEST_F(ParaTest, TwoStreamsKeepTheirBlocksApart)
{
    FILE* other = tmpfile();
    Para_Printf(out, "a");
    Para_Printf(other, "b\n");
    // The line left open on out must survive the text written to the other stream, so "c" still
    // joins "a".
    Para_Printf(out, "c\n");
    EXPECT_EQ(Para_EndText(other), 0);
    EXPECT_EQ(Para_EndText(out), 0);
    const std::string block = "0x0\n4\n-1\n";
    EXPECT_EQ(Text(), HEAD + block + " ac\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Contents(other), HEAD + block + " b\n#END_OF_TEXT\n0x0\n-1\n");
    fclose(other);
}

TEST_F(ParaTest, TooLongTextFailsWithoutOutputOrChange)
{
    std::string long_text(1000, 'x');
    EXPECT_EQ(Para_Printf(out, "%s", long_text.c_str()), -1);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Para_Printf(out, "%s", long_text.c_str() + 1), 0);   // 999 fit
    // The 9 is the length of "0x0\n4\n-1\n" and the 1 is the leading blank. One character more and
    // nothing at all is written, the head of the block included.
    EXPECT_EQ(Text().size(), HEAD.size() + 9 + 1 + 999);
}

TEST_F(ParaTest, NullStreamAndFailedWritesGiveMinusOne)
{
    EXPECT_EQ(Para_Printf(nullptr, "a"), -1);
    EXPECT_EQ(Para_EndText(nullptr), -1);
    // A stream opened for reading makes the writes fail. The failed text must not count as an open
    // block, so closing afterwards returns -1 as well.
    FILE* readonly = fopen("/dev/null", "r");
    ASSERT_NE(readonly, nullptr);
    EXPECT_EQ(Para_Printf(readonly, "a\n"), -1);
    EXPECT_EQ(Para_EndText(readonly), -1);   // no block was opened
    fclose(readonly);
}

TEST_F(ParaTest, DataTextWithPercentPassesAsArgument)
{
    Para_Printf(out, "%s\n", "100% %s %n");
    EXPECT_EQ(Text(), HEAD + "0x0\n4\n-1\n 100% %s %n\n");
}

// ---------------------------------------------------------------------------
// Record writers
// ---------------------------------------------------------------------------

int Hook_Ok(FILE* f, void*) { return fputs("hook\n", f) >= 0; }
// A hook reports success with a nonzero value and failure with 0, the reverse of the writers' 0
// and -1.
int Hook_Fails(FILE*, void*) { return 0; }

TEST_F(ParaTest, NullDescriptorWritesFlagZeroAndDefaultStyle)
{
    // Null stands for the default descriptor, flag word 0x0 and style 4, and for a close without
    // value or mark. The three calls write the head, a continuing close with its descriptor, and
    // the final close.
    EXPECT_EQ(Para_WriteDescHead(out, nullptr), 0);
    EXPECT_EQ(Para_WriteNextDesc(out, nullptr, nullptr), 0);
    EXPECT_EQ(Para_WriteFinalClose(out, nullptr), 0);
    EXPECT_EQ(Text(), HEAD + "0x0\n4\n0x4\n0x0\n4\n0x0\n-1\n");
}

TEST_F(ParaTest, ComputedBitsFollowFieldsNotStoredFlags)
{
    Oli_Para_Desc d = Oli_Default_Para_Desc;
    d.flags = 0x10 | 0x20 | 0x40 | 0x4;   // stale computed bits are cleared
    d.space_before = NAN;                 // not a number counts as 0
    d.option_1 = 3;
    d.head_hook_1 = Hook_Ok;
    EXPECT_EQ(Para_WriteDesc(out, &d, 0), 0);
    // The 0x205 comes from option_1 and head_hook_1; the stored 0x10, 0x20 and 0x40 are gone
    // because no space, indent or tab backs them. The hook's line stands between the flag word and
    // the style.
    EXPECT_EQ(Text(), "0x205\nhook\n4\n3 0\n");
    // A hook that returns 0 makes the whole descriptor fail.
    d.head_hook_2 = Hook_Fails;
    EXPECT_EQ(Para_WriteDesc(out, &d, 0), -1);
}

TEST_F(ParaTest, CloseRecordBitsFollowValueAndFinal)
{
    Oli_Para_Close c = {0x1000 | 0x4 | 0x2000, 0.0, 2};
    // As a final close with the value 0 it loses both 0x4 and 0x1000 and keeps the mark 0x2000.
    // The second call, with 0.5 and not final, sets both again, giving 0x3004, and writes no -1.
    EXPECT_EQ(Para_WriteClose(out, &c, 1), 0);
    c.value = 0.5;
    c.value_unit = 1;
    EXPECT_EQ(Para_WriteClose(out, &c, 0), 0);
    EXPECT_EQ(Text(), "0x2000\n-1\n0x3004\n1 0.5\n");
    EXPECT_EQ(Para_WriteClose(nullptr, &c, 0), -1);
}

TEST(ParaDescriptor, ComparedFieldByFieldByBitPattern)
{
    Oli_Para_Desc a = Oli_Default_Para_Desc, b = Oli_Default_Para_Desc;
    EXPECT_TRUE(Oli_Para_Desc_Equal(&a, &b));
    // Compared with ==, a NaN would differ from itself and an unchanged descriptor would look
    // changed. By bit pattern two equal NaNs match, while -0.0 and 0.0 differ.
    a.indent_1 = NAN;
    b.indent_1 = NAN;
    EXPECT_TRUE(Oli_Para_Desc_Equal(&a, &b));
    b.indent_1 = 0.0;
    a.indent_1 = -0.0;
    EXPECT_FALSE(Oli_Para_Desc_Equal(&a, &b));
    a = b;
    a.hook_data = &b;
    EXPECT_FALSE(Oli_Para_Desc_Equal(&a, &b));
}

// ---------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------

TEST(CompareSign, EqualAndUnorderedGiveTheirEqualSign)
{
    struct { float a, b; const char* sign; const char* alt; } cases[] = {
        {1, 1, "\xF3", "\xF2"}, {1, 2, "<", "<"}, {2, 1, ">", ">"},
        {NAN, 1, "\xF3", "\xF2"}, {1, NAN, "\xF3", "\xF2"},
    };
    // Both < and > are false for a NaN, so an unordered pair ends up with the sign for equal
    // values.
    for (const auto& c : cases) {
        EXPECT_STREQ(Compare_Sign(c.a, c.b), c.sign) << c.a << " " << c.b;
        EXPECT_STREQ(Compare_Sign_Alt(c.a, c.b), c.alt) << c.a << " " << c.b;
    }
}

TEST(FormatTemp, TextThatDoesNotFitIsEmpty)
{
    EXPECT_STREQ(Format_Temp("%d mm", 12), "12 mm");
    // 99 characters and the terminator fit. A longer text comes back empty rather than cut, so no
    // shortened number can be taken for a whole one.
    EXPECT_STREQ(Format_Temp("%s", std::string(99, 'a').c_str()), std::string(99, 'a').c_str());
    EXPECT_STREQ(Format_Temp("%s", std::string(100, 'a').c_str()), "");
}

TEST(StripEscapes, RemovesSequencesAndMapsCharacters)
{
    struct { const char* in; int strip, map; const char* out; } cases[] = {
        {"a╬{C 1 230 0 0}b╬rc", 1, 0, "abc"},
        {"a╬{x\ny", 1, 0, "a\ny"},
        {"a╬{x", 1, 0, "a"},
        {"x╬", 1, 0, "x"},
        {"f╬\\y╬r", 1, 0, "fy"},
        {"ä╬H", 1, 1, "\xE4"},
        {"ü\xFD\x0F\xFF", 0, 1, "\xFC\xB2\xA4 "},
        {"╔═╗", 0, 1, "+-+"},
        {"╬r", 0, 1, "+r"},
    };
    for (const auto& c : cases) {
        // The text is changed in place, so each case needs a writable copy. An unclosed group ends
        // at the line end, which stays, or at the end of the text. With mapping alone a ╬ becomes
        // "+" and the letter after it remains.
        char text[64];
        snprintf(text, sizeof text, "%s", c.in);
        Oli_Strip_Escapes(text, c.strip, c.map);
        EXPECT_STREQ(text, c.out) << c.in;
    }
    Oli_Strip_Escapes(nullptr, 1, 1);
}

// Forces print with two decimals below 1e9 of their unit and with four
// significant digits in exponent form from there on, so that a force of
// 1e300 N (finite, so the position file takes it) makes no 300-digit line.
TEST(ForceText, TwoDecimalsBelowABillionExponentFormBeyond)
{
    // The limit applies to the magnitude, so both signs change form at the same place, and 1e9
    // itself already takes the exponent. Four digits turn -1.23456e10 into -1.235e+10.
    struct { double value; const char* text; } const cases[] = {
        {0.0, "0.00"},
        {-12.345, "-12.35"},
        {999999999.99, "999999999.99"},
        {-999999999.99, "-999999999.99"},
        {1e9, "1e+09"},
        {-1.23456e10, "-1.235e+10"},
        {1e297, "1e+297"},
        {-1e300, "-1e+300"},
        {INFINITY, "inf"},
    };
    for (const auto& c : cases) EXPECT_STREQ(Oli_Force_Text(c.value), c.text) << c.value;
    // The texts of one call stand side by side.
    char line[80];
    // Both results are alive in one argument list. A single shared buffer would print the same
    // text twice.
    snprintf(line, sizeof line, "%s / %s", Oli_Force_Text(1.5), Oli_Force_Text(2e12));
    EXPECT_STREQ(line, "1.50 / 2e+12");
}

TEST(PrintLinePrefix, IsEmpty) { EXPECT_STREQ(Print_Line_Prefix, ""); }

// A mark "!!" stays with its last word where a viewer wraps the line: the
// blanks directly before it (escape sequences between allowed) are written as
// CP850's no-break space 0xFF, also where the mark comes in a call of its own
// after a text that ended with the blank. Every other blank stays a blank, the
// parameters of an escape group and a blank at the line's end included.
TEST_F(ParaTest, BlanksBeforeAMarkAreNoBreakSpaces)
{
    const std::string note = Oli_Mark_Note(), error = Oli_Mark_Error();
    const std::string nbsp = OLI_NO_BREAK_SPACE;
    ASSERT_EQ(nbsp, "\xFF");
    const struct {
        std::vector<std::string> calls;
        std::string              line;
    } cases[] = {
        {{"geführt mit Dehnungsiteration " + note + "\n"}, "geführt mit Dehnungsiteration" + nbsp + note},
        {{"geführt mit Dehnungsiteration ", note + "\n"}, "geführt mit Dehnungsiteration" + nbsp + note},
        {{"Wert  ", " ", error + "\n"}, "Wert" + nbsp + nbsp + nbsp + error},
        {{std::string("> 1  ") + Oli_Mark_Not_Ok() + "\n"},
         std::string("> 1  ") + Oli_Red_Begin() + "╬Hnicht ok" + nbsp + "!!" + Oli_Colour_End()},
        {{"Fehler !!!\n"}, "Fehler" + nbsp + "!!!"},
        {{"a ! b !!x\n"}, "a ! b" + nbsp + "!!x"},
        {{"ohne Marke ", "am Ende \n"}, "ohne Marke am Ende "},
        {{"Text ", "╬{C 1 230 0 0}rot╬{C 768}\n"}, "Text ╬{C 1 230 0 0}rot╬{C 768}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        FILE* f = tmpfile();
        ASSERT_NE(f, nullptr);
        // Each string is a call of its own, so the writer cannot know at a trailing blank whether
        // a mark will follow. In the "Wert" case it holds three blanks across two calls, and the
        // third call turns all of them into 0xFF.
        for (const std::string& call : c.calls) Para_Printf(f, "%s", call.c_str());
        EXPECT_EQ(Para_EndText(f), 0);
        EXPECT_EQ(Contents(f), HEAD + "0x0\n4\n-1\n " + c.line + "\n#END_OF_TEXT\n0x0\n-1\n");
        fclose(f);
    }
}

// A blank held back at the end of a text is written when the block ends or
// switches, so the line keeps it.
TEST_F(ParaTest, BlankHeldBackIsWrittenAtTheBlocksEnd)
{
    // The blank waits for the next text to decide its form. Since none comes, the close must write
    // it as a plain blank before it ends the line.
    Para_Printf(out, "x ");
    EXPECT_EQ(Para_EndText(out), 0);
    EXPECT_EQ(Text(), HEAD + "0x0\n4\n-1\n x \n#END_OF_TEXT\n0x0\n-1\n");
}

}  // namespace
