// Text-file and string helpers: quoted and delimited texts, key lines, bounded
// line reads, decimal number lines and the trimming helpers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "lib/textfile.h"

namespace {

// A stream over the given bytes, positioned at its start.
class TextFileTest : public ::testing::Test {
protected:
    FILE* stream = nullptr;

    void TearDown() override
    {
        if (stream) fclose(stream);
    }
    FILE* Open(const std::string& content)
    {
        if (stream) fclose(stream);
        stream = tmpfile();
        EXPECT_NE(stream, nullptr);
        fwrite(content.data(), 1, content.size(), stream);
        rewind(stream);
        return stream;
    }
    std::string Rest()
    {
        std::string rest;
        for (int c; (c = fgetc(stream)) != EOF;) rest += (char)c;
        return rest;
    }
};

std::string Quoted(const std::string& text) { return "«" + text + "»"; }

// Compares the first want.size() values read against the expected ones.
void ExpectDoubles(const double* values, std::initializer_list<double> want)
{
    int i = 0;
    for (double w : want) {
        EXPECT_DOUBLE_EQ(values[i], w) << "#" << i;
        i++;
    }
}

// ---------------------------------------------------------------------------
// Quoted texts
// ---------------------------------------------------------------------------

TEST_F(TextFileTest, QuotedReadersSkipSeparatorsBeforeTheOpeningByte)
{
    char buffer[256];
    Open(" \t\n" + Quoted("Träger IPE 300") + "7");
    EXPECT_EQ(Read_Quoted_String(stream, buffer), 14);
    EXPECT_STREQ(buffer, "Träger IPE 300");
    EXPECT_EQ(Rest(), "7");

    char shorter[100];
    Open("\n\n  " + Quoted("HEA 200"));
    EXPECT_EQ(Read_Short_Quoted_String(stream, shorter), 7);
    EXPECT_STREQ(shorter, "HEA 200");
}

TEST_F(TextFileTest, OnlySeparatorsGiveNoText)
{
    char buffer[256] = "untouched";
    Open(" \n\t \n");
    EXPECT_EQ(Read_Quoted_String(stream, buffer), -1);
    EXPECT_STREQ(buffer, "untouched");

    char shorter[100] = "old";
    Open(" \n\t \n");
    EXPECT_EQ(Read_Short_Quoted_String(stream, shorter), 0);
    EXPECT_STREQ(shorter, "");
}

TEST_F(TextFileTest, AMissingOpeningByteIsConsumed)
{
    char buffer[256];
    Open("x" + Quoted("a"));
    EXPECT_EQ(Read_Quoted_String(stream, buffer), -1);
    EXPECT_EQ(Read_Quoted_String(stream, buffer), 1);
    EXPECT_STREQ(buffer, "a");

    // A carriage return is not a separator.
    Open("\r" + Quoted("a"));
    EXPECT_EQ(Read_Quoted_String(stream, buffer), -1);
}

TEST_F(TextFileTest, EmptyQuotedTextHasLengthZero)
{
    char buffer[256] = "old";
    Open(Quoted("") + "!");
    EXPECT_EQ(Read_Quoted_String(stream, buffer), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(Rest(), "!");

    char shorter[100] = "old";
    Open(Quoted(""));
    EXPECT_EQ(Read_Short_Quoted_String(stream, shorter), 0);
    EXPECT_STREQ(shorter, "");
}

TEST_F(TextFileTest, LongQuotedTextIsCutAt255AndTheRestStaysUnread)
{
    char buffer[256];
    std::string text(300, 'a');
    text[254] = 'b';
    text[255] = 'c';
    Open(Quoted(text));
    EXPECT_EQ(Read_Quoted_String(stream, buffer), 255);
    EXPECT_EQ(std::string(buffer), text.substr(0, 255));
    EXPECT_EQ(Read_Quoted_String(stream, buffer), -1);   // 'c' was no opening byte
    EXPECT_EQ(Rest(), std::string(44, 'a') + "»");
}

TEST_F(TextFileTest, LongShortQuotedTextKeeps99AndDropsTheHundredth)
{
    char buffer[100];
    std::string text;
    for (int i = 0; i < 120; i++) text += (char)('A' + i % 26);
    Open(Quoted(text));
    EXPECT_EQ(Read_Short_Quoted_String(stream, buffer), 99);
    EXPECT_EQ(std::string(buffer), text.substr(0, 99));
    EXPECT_EQ(Rest(), text.substr(100) + "»");

    // 99 bytes and the closing byte fit exactly.
    Open(Quoted(text.substr(0, 99)) + "x");
    EXPECT_EQ(Read_Short_Quoted_String(stream, buffer), 99);
    EXPECT_EQ(Rest(), "x");
}

TEST_F(TextFileTest, EndOfFileEndsAQuotedText)
{
    char buffer[256];
    Open("«abc");
    EXPECT_EQ(Read_Quoted_String(stream, buffer), 3);
    EXPECT_STREQ(buffer, "abc");
}

TEST_F(TextFileTest, WrittenQuotedTextsReadBack)
{
    Open("");
    EXPECT_EQ(Write_Quoted_String(stream, "Stütze Achse B"), 0);
    EXPECT_EQ(Write_Quoted_String(stream, nullptr), 0);
    EXPECT_EQ(Write_Delimited_String(stream, "x y", '[', ']'), 0);
    rewind(stream);
    EXPECT_EQ(Rest(), "«Stütze Achse B»«»[x y]");
    EXPECT_EQ(Write_Quoted_String(nullptr, "a"), 1);
    EXPECT_EQ(Write_Delimited_String(nullptr, "a", '[', ']'), 1);
}

TEST_F(TextFileTest, TextHoldingTheClosingByteIsRefusedUnwritten)
{
    Open("");
    EXPECT_EQ(Write_Quoted_String(stream, "Achse »B«"), 1);
    EXPECT_EQ(Write_Delimited_String(stream, "a]b", '[', ']'), 1);
    rewind(stream);
    EXPECT_EQ(Rest(), "");
}

TEST_F(TextFileTest, WriteToAReadOnlyStreamFails)
{
    FILE* read_only = fopen("/dev/null", "r");
    ASSERT_NE(read_only, nullptr);
    EXPECT_EQ(Write_Quoted_String(read_only, "abc"), 1);
    fclose(read_only);
}

// ---------------------------------------------------------------------------
// Delimited texts
// ---------------------------------------------------------------------------

TEST_F(TextFileTest, DelimitedTextIsReadBetweenTheCallersCharacters)
{
    char buffer[20];
    Open(" \r\n [IPE 300] x");
    EXPECT_EQ(Read_Delimited_String(stream, buffer, sizeof buffer, '[', ']'), 7);
    EXPECT_STREQ(buffer, "IPE 300");
    EXPECT_EQ(Rest(), " x");

    Open(Quoted("Name"));
    EXPECT_EQ(Read_Delimited_String(stream, buffer, sizeof buffer, (unsigned char)'«',
                                    (unsigned char)'»'), 4);
    EXPECT_STREQ(buffer, "Name");
}

TEST_F(TextFileTest, DelimitedTextWithoutOpeningCharacterIsEmpty)
{
    char buffer[20] = "old";
    Open("(abc)");
    EXPECT_EQ(Read_Delimited_String(stream, buffer, sizeof buffer, '[', ']'), 0);
    EXPECT_STREQ(buffer, "");
    Open("   ");
    strcpy(buffer, "old");
    EXPECT_EQ(Read_Delimited_String(stream, buffer, sizeof buffer, '[', ']'), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(TextFileTest, OverlongDelimitedTextIsCutAndSkippedToItsEnd)
{
    char buffer[4];
    Open("[abcdef]x");
    EXPECT_EQ(Read_Delimited_String(stream, buffer, sizeof buffer, '[', ']'), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(Rest(), "x");

    char one[1];
    Open("[abc]y");
    EXPECT_EQ(Read_Delimited_String(stream, one, 1, '[', ']'), 0);
    EXPECT_STREQ(one, "");
    EXPECT_EQ(Rest(), "y");
}

TEST_F(TextFileTest, DelimitedReaderRefusesBadArguments)
{
    char buffer[8] = "old";
    Open("[a]");
    EXPECT_EQ(Read_Delimited_String(nullptr, buffer, 8, '[', ']'), -1);
    EXPECT_EQ(Read_Delimited_String(stream, nullptr, 8, '[', ']'), -1);
    EXPECT_EQ(Read_Delimited_String(stream, buffer, 0, '[', ']'), -1);
    EXPECT_STREQ(buffer, "old");
}

// ---------------------------------------------------------------------------
// Lines and keys
// ---------------------------------------------------------------------------

TEST_F(TextFileTest, SkipWhiteSpaceStopsAtCarriageReturn)
{
    Open(" \t\n\rX");
    EXPECT_EQ(Skip_White_Space(stream), '\r');
    EXPECT_EQ(Skip_White_Space(stream), 'X');
    EXPECT_EQ(Skip_White_Space(stream), EOF);
    EXPECT_EQ(Skip_White_Space(nullptr), EOF);
}

TEST_F(TextFileTest, FindKeywordLineReadsTheNumberOnlyDirectlyBehindTheKey)
{
    Open("NODES 12\nLINE 3\nEND\n");
    int number = -1;
    EXPECT_EQ(Find_Keyword_Line("LI", stream, &number), 1);
    EXPECT_EQ(number, -1);   // letters follow the key
    EXPECT_EQ(Find_Keyword_Line("LINE", stream, &number), 1);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(Find_Keyword_Line("NODES", stream, &number), 1);   // searches from the start
    EXPECT_EQ(number, 12);
    EXPECT_EQ(Find_Keyword_Line("END", stream, nullptr), 1);
    EXPECT_EQ(Find_Keyword_Line("ELEMENTS", stream, &number), 0);
    EXPECT_EQ(number, 12);
}

TEST_F(TextFileTest, FindKeywordLineNumbersAreDecimal)
{
    Open("COUNT 010\nBIG 99999999999\n");
    int number = -1;
    EXPECT_EQ(Find_Keyword_Line("COUNT", stream, &number), 1);
    EXPECT_EQ(number, 10);
    EXPECT_EQ(Find_Keyword_Line("BIG", stream, &number), 1);
    EXPECT_EQ(number, 10);   // out of range: left unchanged
}

TEST_F(TextFileTest, SeekKeyLineSkipsShorterLines)
{
    Open("ABC\nABCD rest\nnext\n");
    EXPECT_EQ(Seek_Key_Line(stream, "ABCD", 1), 1);
    char line[20];
    EXPECT_EQ(Read_Text_Line(stream, line, sizeof line), 5);
    EXPECT_STREQ(line, "next");
    EXPECT_EQ(Seek_Key_Line(stream, "ABCD", 0), 0);   // no further key line
    EXPECT_EQ(Seek_Key_Line(stream, "ABCD", 1), 1);   // found again after rewinding
}

TEST_F(TextFileTest, SeekKeyLineRefusesEmptyKeysAndComparesAtMost100Bytes)
{
    Open("x\n");
    EXPECT_EQ(Seek_Key_Line(stream, "", 1), 0);
    EXPECT_EQ(Seek_Key_Line(stream, nullptr, 1), 0);
    EXPECT_EQ(Seek_Key_Line(nullptr, "x", 1), 0);

    std::string key(100, 'K');
    Open("K\n" + key + "different tail\nafter\n");
    EXPECT_EQ(Seek_Key_Line(stream, (key + "other tail").c_str(), 1), 1);
    EXPECT_EQ(Rest(), "after\n");

    Open("KEY");   // last line without its newline still matches
    EXPECT_EQ(Seek_Key_Line(stream, "KEY", 1), 1);
    Open("KE");
    EXPECT_EQ(Seek_Key_Line(stream, "KEY", 1), 0);
}

TEST_F(TextFileTest, ReadTextLineCutsAndSkipsTheRestOfTheLine)
{
    char line[5];
    Open("abcdefg\nxy\n\nlast");
    EXPECT_EQ(Read_Text_Line(stream, line, sizeof line), 5);
    EXPECT_STREQ(line, "abcd");
    EXPECT_EQ(Read_Text_Line(stream, line, sizeof line), 3);
    EXPECT_STREQ(line, "xy");
    EXPECT_EQ(Read_Text_Line(stream, line, sizeof line), 1);
    EXPECT_STREQ(line, "");
    EXPECT_EQ(Read_Text_Line(stream, line, sizeof line), 5);
    EXPECT_STREQ(line, "last");
    EXPECT_EQ(Read_Text_Line(stream, line, sizeof line), 1);   // end of file
    EXPECT_STREQ(line, "");
}

TEST_F(TextFileTest, ReadTextLineEdgeArguments)
{
    char line[4] = "old";
    Open("whole line\nnext\n");
    EXPECT_EQ(Read_Text_Line(stream, line, 1), 1);
    EXPECT_STREQ(line, "");
    EXPECT_EQ(Rest(), "next\n");

    strcpy(line, "old");
    EXPECT_EQ(Read_Text_Line(nullptr, line, sizeof line), 1);
    EXPECT_STREQ(line, "");
    EXPECT_EQ(Read_Text_Line(stream, nullptr, 4), -1);
    EXPECT_EQ(Read_Text_Line(stream, line, 0), -1);
}

TEST_F(TextFileTest, GetLineDropsTheNewline)
{
    char line[16];
    Open("first\nsecond");
    EXPECT_STREQ(Get_Line(line, sizeof line, stream), "first");
    EXPECT_STREQ(Get_Line(line, sizeof line, stream), "second");
    EXPECT_EQ(Get_Line(line, sizeof line, stream), nullptr);
    EXPECT_EQ(Get_Line(nullptr, 16, stream), nullptr);
    EXPECT_EQ(Get_Line(line, 1, stream), nullptr);
}

TEST_F(TextFileTest, SkipRestOfLineReturnsTheNewline)
{
    Open("abc\nd");
    EXPECT_EQ(Skip_Rest_Of_Line(stream), '\n');
    EXPECT_EQ(Skip_Rest_Of_Line(stream), EOF);
}

// ---------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------

TEST_F(TextFileTest, IntLinesAreDecimalAndStopAtTheFirstNonNumber)
{
    struct Case {
        const char* line;
        int expected[4];
    };
    const Case cases[] = {
        {"1 2 x 4\n", {1, 2, 0, 0}},
        {"010 -007 +3 08\n", {10, -7, 3, 8}},     // leading zeros are not octal
        {"0x10 5\n", {0, 5, 0, 0}},                // no hexadecimal either
        {"  7abc 8\n", {7, 8, 0, 0}},              // the rest of an item is passed over
        {"99999999999 5\n", {0, 0, 0, 0}},         // out of range: not a number
        {"-2147483648 2147483647\n", {-2147483647 - 1, 2147483647, 0, 0}},
        {"\n", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        int values[4] = {9, 9, 9, 9};
        Open(c.line);
        EXPECT_EQ(Read_Int_Line(stream, values, 4), 1) << c.line;
        for (int i = 0; i < 4; i++) EXPECT_EQ(values[i], c.expected[i]) << c.line << " #" << i;
    }
}

TEST_F(TextFileTest, DoubleLinesStopAtTheFirstNonNumber)
{
    double values[4] = {9, 9, 9, 9};
    Open("1.5 -2e3 abc 4\n7\n");
    EXPECT_EQ(Read_Double_Line(stream, values, 4), 1);
    ExpectDoubles(values, {1.5, -2000.0, 0.0, 0.0});
    EXPECT_EQ(Read_Double_Line(stream, values, 2), 1);
    EXPECT_DOUBLE_EQ(values[0], 7.0);
    values[0] = 9;
    EXPECT_EQ(Read_Double_Line(stream, values, 2), 0);   // end of file clears
    EXPECT_EQ(values[0], 0.0);
    values[0] = 9;
    EXPECT_EQ(Read_Double_Line(nullptr, values, 1), 0);
    EXPECT_EQ(values[0], 0.0);
}

TEST_F(TextFileTest, NumberLinesReadAtMost199Bytes)
{
    int values[2] = {9, 9};
    Open(std::string(198, ' ') + "12 34\n");
    EXPECT_EQ(Read_Int_Line(stream, values, 2), 1);
    EXPECT_EQ(values[0], 1);   // the line was cut after "1"
    EXPECT_EQ(values[1], 0);
    EXPECT_EQ(Read_Int_Line(stream, values, 2), 1);   // the rest of the line
    EXPECT_EQ(values[0], 2);
    EXPECT_EQ(values[1], 34);
}

TEST_F(TextFileTest, NumberLineWithCountZeroOnlyConsumesTheLine)
{
    int values[1] = {9};
    Open("1 2\n3\n");
    EXPECT_EQ(Read_Int_Line(stream, values, 0), 1);
    EXPECT_EQ(values[0], 9);
    EXPECT_EQ(Read_Int_Line(stream, values, 1), 1);
    EXPECT_EQ(values[0], 3);
}

TEST_F(TextFileTest, ReadIntsCrossesLineEndsAndIsDecimal)
{
    int values[5] = {9, 9, 9, 9, 9};
    Open("1\n  2 010\n x 5");
    EXPECT_EQ(Read_Ints(stream, values, 5), 3);
    const int expected[5] = {1, 2, 10, 0, 0};
    for (int i = 0; i < 5; i++) EXPECT_EQ(values[i], expected[i]) << i;
    EXPECT_EQ(Rest(), "x 5");

    Open("-0 0x1F");
    EXPECT_EQ(Read_Ints(stream, values, 2), 2);
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[1], 0);
    EXPECT_EQ(Rest(), "x1F");

    Open("12 99999999999 3");
    EXPECT_EQ(Read_Ints(stream, values, 3), 1);
    EXPECT_EQ(Read_Ints(nullptr, values, 3), 0);
    EXPECT_EQ(Read_Ints(stream, nullptr, 3), 0);
    EXPECT_EQ(Read_Ints(stream, values, 0), 0);
}

TEST_F(TextFileTest, ReadDoublesCrossesLineEnds)
{
    double values[4] = {9, 9, 9, 9};
    Open("1.25\n-3 \n 4e-1 end");
    EXPECT_EQ(Read_Doubles(stream, values, 4), 3);
    ExpectDoubles(values, {1.25, -3.0, 0.4, 0.0});
    EXPECT_EQ(Read_Doubles(stream, values, 0), 0);
}

// ---------------------------------------------------------------------------
// String helpers
// ---------------------------------------------------------------------------

TEST(TextStrings, TrimBlanksKnowsOnlyTheBlank)
{
    EXPECT_STREQ(Trim_Blanks("  IPE 300  "), "IPE 300");
    EXPECT_STREQ(Trim_Blanks("\tx\n"), "\tx\n");
    EXPECT_STREQ(Trim_Blanks("    "), "");
    EXPECT_STREQ(Trim_Blanks(nullptr), "");
    std::string long_text(600, 'y');
    EXPECT_EQ(strlen(Trim_Blanks(long_text.c_str())), 511u);
}

TEST(TextStrings, PadWithBlanksGivesExactlyTheWidth)
{
    EXPECT_STREQ(Pad_With_Blanks("0123456789", 4), "0123");
    EXPECT_STREQ(Pad_With_Blanks("ab", 5), "ab   ");
    EXPECT_STREQ(Pad_With_Blanks("ab", 0), "");
    EXPECT_STREQ(Pad_With_Blanks("ab", -3), "");
    EXPECT_EQ(strlen(Pad_With_Blanks("ab", 2000)), 511u);
    EXPECT_STREQ(Pad_With_Blanks(nullptr, 2), "  ");
}

TEST(TextStrings, TrimmedLength)
{
    EXPECT_EQ(Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Trimmed_Length("  ab\t"), 5);
    EXPECT_EQ(Trimmed_Length("   "), 0);
    EXPECT_EQ(Trimmed_Length(nullptr), 0);
}

TEST(TextStrings, TrimStringByFlags)
{
    struct Case {
        const char* text;
        int flags;
        const char* expected;
    };
    const Case cases[] = {
        {" \t ab c \r\n", 1, "ab c \r\n"},
        {" \t ab c \r\n", 2, " \t ab c"},
        {" \t ab c \r\n", 3, "ab c"},
        {" \t ab c \r\n", 0, " \t ab c \r\n"},
        {" \t\n\v\f\r", 3, ""},
        {" \t\n", 1, ""},
        {"", 3, ""},
    };
    for (const Case& c : cases) {
        char text[32];
        strcpy(text, c.text);
        EXPECT_EQ(Trim_String(text, c.flags), (int)strlen(c.expected)) << c.flags;
        EXPECT_STREQ(text, c.expected) << c.flags;
    }
    EXPECT_EQ(Trim_String(nullptr, 3), 0);
}

TEST(TextStrings, CopyTrimPadString)
{
    char out[6];
    EXPECT_EQ(Copy_Trim_Pad_String("  ab ", out, sizeof out, 7), 5);
    EXPECT_STREQ(out, "ab   ");
    EXPECT_EQ(Copy_Trim_Pad_String("abcdefgh", out, sizeof out, 0), 5);
    EXPECT_STREQ(out, "abcde");
    EXPECT_EQ(Copy_Trim_Pad_String("  ab ", out, sizeof out, 2), 4);
    EXPECT_STREQ(out, "  ab");
    EXPECT_EQ(Copy_Trim_Pad_String(nullptr, out, sizeof out, 4), 5);
    EXPECT_STREQ(out, "     ");
    EXPECT_EQ(Copy_Trim_Pad_String("x", out, 1, 7), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(Copy_Trim_Pad_String("x", nullptr, 6, 0), 0);
    EXPECT_EQ(Copy_Trim_Pad_String("x", out, 0, 0), 0);
}

TEST(TextStrings, BlanksAndQuestionMarksSwapBothWays)
{
    char text[] = "a b ?c";
    EXPECT_EQ(Blanks_To_Question_Marks(text), 6);
    EXPECT_STREQ(text, "a?b??c");
    EXPECT_EQ(Question_Marks_To_Blanks(text), 6);
    EXPECT_STREQ(text, "a b  c");
    EXPECT_EQ(Blanks_To_Question_Marks(nullptr), 0);
}

}  // namespace
