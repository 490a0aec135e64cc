// Parameter sets and TXB blocks of the exchange format: text forms, round
// trips of long texts, decimal integers and the bounds on counts read from file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/qubparam.h"

#include "support/kx_test_support.h"

namespace {

using StreamTest = kxtest::StreamTest;

// One header is filled and written, the other receives what is read back. Both are freed after the
// test, so a failed assertion leaves nothing behind.
class HeaderTest : public StreamTest {
protected:
    void SetUp() override
    {
        StreamTest::SetUp();
        Init_QUBParam_Header(&header);
        Init_QUBParam_Header(&read);
    }
    void TearDown() override
    {
        Free_QUBParam_Header(&header);
        Free_QUBParam_Header(&read);
        StreamTest::TearDown();
    }
    QUBParam_Header header;
    QUBParam_Header read;
};

// One set is built and written and the other is the target of reads and copies. Both are freed
// separately at the end, so they must not share arrays or texts.
class ValuesTest : public StreamTest {
protected:
    void SetUp() override
    {
        StreamTest::SetUp();
        Init_QUBParam_Values(&values);
        Init_QUBParam_Values(&read);
    }
    void TearDown() override
    {
        Free_QUBParam_Values(&values);
        Free_QUBParam_Values(&read);
        StreamTest::TearDown();
    }
    // Replaces one text by a heap copy and releases the old one. A slot that was never set is
    // null, which free accepts. The index is not checked, so the set must have been resized to
    // hold it.
    void SetText(int index, const std::string& text)
    {
        free(values.strings[index]);
        values.strings[index] = strdup(text.c_str());
    }
    QUBParam_Values values;
    QUBParam_Values read;
};

// Makes the heap copy that the tests hand to Set_QUBParam_Header_Comment; they do not free it
// themselves afterwards.
char* HeapText(const std::string& text)
{
    return strdup(text.c_str());
}

}  // namespace

// ---------------------------------------------------------------------------
// Headers
// ---------------------------------------------------------------------------

TEST_F(HeaderTest, FileHeaderIsOneLine)
{
    ASSERT_EQ(Set_QUBParam_Header(2, 1, 0, "QUBExportObject_Header", &header), 1);
    ASSERT_EQ(Write_QUBParam_Header(stream, &header), 1);
    // The type is written in hex with its prefix, then come the number, the name and the id, all
    // in decimal. The final 0 stands for no comment.
    EXPECT_EQ(Written(), "0x2 1 «QUBExportObject_Header» 0 0\n");
    ASSERT_EQ(Read_QUBParam_Header(stream, &read), 1);
    EXPECT_EQ(read.type, 2);
    EXPECT_EQ(read.number, 1);
    EXPECT_STREQ(read.name, "QUBExportObject_Header");
    EXPECT_EQ(read.comment, nullptr);
}

TEST_F(HeaderTest, LineEndingAfterTheNameGivesIdZeroAndNoComment)
{
    // The second line is bait: a reader that looks past the line ending for the missing id would
    // return 5 instead of 0.
    Load("0x1f 7 «Stab»\n5 6\n");
    ASSERT_EQ(Read_QUBParam_Header(stream, &read), 1);
    EXPECT_EQ(read.type, 31);
    EXPECT_EQ(read.number, 7);
    EXPECT_EQ(read.id, 0);
    EXPECT_EQ(read.comment, nullptr);
}

TEST_F(HeaderTest, IntegersAreDecimalAndOnlyThePrefixedTypeHex)
{
    struct Case { const char* line; int ok; int type; int number; int id; };
    // A leading zero does not make a number octal, so 010 is ten and 08 is valid. Hex types may
    // use all 32 bits, which makes 0xffffffff -1, but a value needing a 33rd bit is refused. A
    // bare 0x and a line that starts with the name are refused too.
    const Case cases[] = {
        {"0x10 010 «a» 010 0\n", 1, 16, 10, 10},
        {"010 08 «a» 09 0\n", 1, 10, 8, 9},
        {"0xffffffff -3 «a» -4 0\n", 1, -1, -3, -4},
        {"0X7fffffff 1 «a» 1 0\n", 1, 0x7fffffff, 1, 1},
        {"0x1ffffffff 1 «a» 1 0\n", 0, 0, 0, 0},
        {"0x 1 «a» 1 0\n", 0, 0, 0, 0},
        {"«a» 1 1 0\n", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Load(c.line);
        // Releases the name read in the previous round. A freed header can be read into again
        // without another Init.
        Free_QUBParam_Header(&read);
        EXPECT_EQ(Read_QUBParam_Header(stream, &read), c.ok) << c.line;
        if (!c.ok) continue;
        EXPECT_EQ(read.type, c.type) << c.line;
        EXPECT_EQ(read.number, c.number) << c.line;
        EXPECT_EQ(read.id, c.id) << c.line;
    }
}

TEST_F(HeaderTest, LongNameAndCommentRoundTripAndKeepTheStreamInStep)
{
    std::string name(700, 'n');
    name += " Träger";
    std::string comment;
    // Thirty lines come to 530 bytes, so the comment is long as well as broken into lines.
    for (int i = 0; i < 30; i++) comment += "Zeile " + std::to_string(i) + " mit Text\n";
    ASSERT_EQ(Set_QUBParam_Header(0x30, 4, 12, name.c_str(), &header), 1);
    Set_QUBParam_Header_Comment(HeapText(comment), &header);
    ASSERT_EQ(Write_QUBParam_Header(stream, &header), 1);
    // A second header directly behind the first shows whether the reader consumed exactly the long
    // name and the comment, no byte more or less.
    fputs("0x2 2 «second» 3 0\n", stream);
    // Called for its effect only: afterwards the stream is read from the start.
    Written();
    ASSERT_EQ(Read_QUBParam_Header(stream, &read), 1);
    EXPECT_EQ(read.name, name);
    ASSERT_NE(read.comment, nullptr);
    EXPECT_EQ(read.comment, comment);
    EXPECT_EQ(read.id, 12);
    Free_QUBParam_Header(&read);
    ASSERT_EQ(Read_QUBParam_Header(stream, &read), 1);
    EXPECT_STREQ(read.name, "second");
    EXPECT_EQ(read.id, 3);
}

TEST_F(HeaderTest, WriterRefusesTextsTheFormatCannotCarry)
{
    struct Case { const char* name; const char* comment; };
    // The closing guillemet would end a text early, in a name as well as in a comment. The byte 1
    // is reserved because it stands for a line ending inside a text.
    const Case cases[] = {
        {"a»b", nullptr},
        {"ok", "Kommentar mit » darin"},
        {"ok", "Kommentar mit \x01 darin"},
    };
    for (const Case& c : cases) {
        Set_QUBParam_Header(1, 1, 1, c.name, &header);
        Set_QUBParam_Header_Comment(c.comment ? HeapText(c.comment) : nullptr, &header);
        EXPECT_EQ(Write_QUBParam_Header(stream, &header), 0) << c.name;
    }
    // One byte over the limit; a text of exactly QUBPARAM_MAX_TEXT bytes is still accepted, as the
    // round trip of long values shows.
    std::string too_long((size_t)QUBPARAM_MAX_TEXT + 1, 'x');
    Set_QUBParam_Header(1, 1, 1, too_long.c_str(), &header);
    // Removes the comment left by the last case, so that only the length of the name can cause the
    // refusal.
    Set_QUBParam_Header_Comment(nullptr, &header);
    EXPECT_EQ(Write_QUBParam_Header(stream, &header), 0);
    // Covers all four refused writes at once: none of them may leave part of a header in the
    // stream.
    EXPECT_EQ(Written(), "");
}

TEST_F(HeaderTest, OverlongNameOnFileIsRefused)
{
    // The reader keeps the same limit as the writer and fails instead of cutting the name.
    Load("0x1 1 «" + std::string((size_t)QUBPARAM_MAX_TEXT + 1, 'x') + "» 0 0\n");
    EXPECT_EQ(Read_QUBParam_Header(stream, &read), 0);
}

// ---------------------------------------------------------------------------
// TXB blocks
// ---------------------------------------------------------------------------

TEST_F(StreamTest, CommentOf250BytesIsThreeChunks)
{
    // 249 bytes plus the final line ending make 250, with another line ending at position 50,
    // inside the first chunk.
    std::string text(249, 'c');
    text[50] = '\n';
    text += '\n';
    ASSERT_GT(Write_TXB_Block(stream, text.c_str()), 0);
    std::string written = Written();
    EXPECT_EQ(written.rfind("TXB250\n«", 0), 0u);
    // The length line takes 7 bytes. The chunks hold 100, 100 and 50 bytes, and each adds two
    // guillemets and a line ending, 7 + 9 + 250 = 266 in all. The sum counts a guillemet as one
    // byte.
    EXPECT_EQ(written.size(), 7u + 3 * 3 + 250);
    // The first line ending after the length line closes the first chunk, behind 100 bytes and two
    // guillemets. The one at position 50 of the text is therefore stored as another byte.
    EXPECT_EQ(written.find('\n', 7), 7u + 102);
    char* read = Read_TXB_Block(stream);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::string(read), text);
    // The text returned is a heap block that the caller has to free.
    free(read);
}

TEST_F(StreamTest, EmptyAndNullTextsWriteLengthZero)
{
    EXPECT_GT(Write_TXB_Block(stream, nullptr), 0);
    EXPECT_GT(Write_TXB_Block(stream, ""), 0);
    EXPECT_EQ(Written(), "TXB0\nTXB0\n");
    // Length zero reads back as null, not as an empty string, so the difference between null and
    // empty is lost on file.
    EXPECT_EQ(Read_TXB_Block(stream), nullptr);
}

TEST_F(StreamTest, TxbLengthIsBoundedBeforeAllocation)
{
    // The first length does not fit a 32-bit int, the second fits but is far too large, and the
    // third is negative. The last two fail on the mark, not on the length.
    const char* files[] = {"TXB99999999999\n«a»\n", "TXB2000000000\n«a»\n", "TXB-5\n", "TXC5\n",
                           "XB5\n«abcde»\n"};
    for (const char* file : files) {
        Load(file);
        EXPECT_EQ(Read_TXB_Block(stream), nullptr) << file;
    }
}

TEST_F(StreamTest, TxbDeclaredLengthCutsAndMissingChunksEnd)
{
    // The declared length wins over a longer chunk: three of the six bytes are kept.
    Load("TXB3\n«abcdef»\n");
    char* text = Read_TXB_Block(stream);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "abc");
    free(text);
    // Of 300 declared bytes only three are there. The next line does not open with a guillemet,
    // which ends the text without failing the read.
    Load("TXB300\n«abc»\n#EOC\n");
    text = Read_TXB_Block(stream);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "abc");
    free(text);
}

TEST_F(StreamTest, TxbWriterRefusesLineEndByteAndClosingGuillemet)
{
    EXPECT_EQ(Write_TXB_Block(stream, "a\x01z"), 0);
    EXPECT_EQ(Write_TXB_Block(stream, "a»z"), 0);
    EXPECT_EQ(Written(), "");
    // An opening guillemet inside a text does no harm, since only the closing one ends a chunk.
    EXPECT_GT(Write_TXB_Block(stream, "a«z"), 0);
}

// ---------------------------------------------------------------------------
// Value sets
// ---------------------------------------------------------------------------

TEST_F(ValuesTest, EmptySetIsOneLineOfZeros)
{
    ASSERT_EQ(Write_QUBParam_Values(stream, &values), 1);
    EXPECT_EQ(Written(), "0 0 0\n");
    // The last argument, 1, makes the reader take the counts from the file; the three lengths of 0
    // do not limit them.
    ASSERT_EQ(Read_QUBParam_Values(stream, 0, 0, 0, &read, 1), 1);
    EXPECT_EQ(read.n_ints + read.n_doubles + read.n_strings, 0);
    EXPECT_EQ(read.ints, nullptr);
}

TEST_F(ValuesTest, TextFormAndRoundTrip)
{
    // The text at index 1 is left null on purpose. It is written as an empty pair of guillemets
    // and comes back as an empty string, not as null.
    ASSERT_EQ(Resize_QUBParam_Values(&values, 2, 2, 3), 1);
    values.ints[0] = 7;
    values.ints[1] = -2;
    values.doubles[0] = 1.0 / 3.0;
    values.doubles[1] = -2.5e10;
    SetText(0, "Stütze");
    SetText(2, "x y");
    ASSERT_EQ(Write_QUBParam_Values(stream, &values), 1);
    EXPECT_EQ(Written(), "2 2 3\n 7 -2\n 3.333333e-01 -2.500000e+10\n«Stütze»\n«»\n«x y»\n");
    ASSERT_EQ(Read_QUBParam_Values(stream, 0, 0, 0, &read, 1), 1);
    EXPECT_EQ(Get_QUBParam_Int(&read, 1), -2);
    // Doubles are written with six decimals, so one third returns as 0.3333333 and not as the
    // value that was stored.
    EXPECT_DOUBLE_EQ(Get_QUBParam_Double(&read, 0), 0.3333333);
    EXPECT_STREQ(Get_QUBParam_String(&read, 0), "Stütze");
    EXPECT_STREQ(Get_QUBParam_String(&read, 1), "");
    EXPECT_STREQ(Get_QUBParam_String(&read, 2), "x y");
}

TEST_F(ValuesTest, LongTextsRoundTripWhole)
{
    ASSERT_EQ(Resize_QUBParam_Values(&values, 1, 0, 3), 1);
    values.ints[0] = 5;
    // The lengths are 104, 300 and exactly the permitted maximum, so each text is well beyond a
    // short line and the last tests the limit from inside.
    SetText(0, std::string(99, 'a') + "bcdef");
    SetText(1, std::string(300, 'q'));
    SetText(2, std::string((size_t)QUBPARAM_MAX_TEXT, 'm'));
    ASSERT_EQ(Write_QUBParam_Values(stream, &values), 1);
    // A further set behind the texts proves that they were read to their very end; reading stops
    // in the wrong place if a text is cut.
    fputs("1 0 0\n 9\n", stream);
    Written();
    ASSERT_EQ(Read_QUBParam_Values(stream, 0, 0, 0, &read, 1), 1);
    for (int i = 0; i < 3; i++) EXPECT_STREQ(read.strings[i], values.strings[i]) << i;
    // Zero initialisation takes the place of Init for this local set, which the fixture does not
    // free.
    QUBParam_Values next = {};
    ASSERT_EQ(Read_QUBParam_Values(stream, 0, 0, 0, &next, 1), 1);
    EXPECT_EQ(Get_QUBParam_Int(&next, 0), 9);
    Free_QUBParam_Values(&next);
}

TEST_F(ValuesTest, WriterRefusesWithoutWritingAnything)
{
    ASSERT_EQ(Resize_QUBParam_Values(&values, 1, 0, 2), 1);
    // The int and the first text could be written. Nothing may appear all the same, so every text
    // has to be checked before the count line goes out.
    SetText(1, "a»b");
    EXPECT_EQ(Write_QUBParam_Values(stream, &values), 0);
    SetText(1, std::string((size_t)QUBPARAM_MAX_TEXT + 1, 'x'));
    EXPECT_EQ(Write_QUBParam_Values(stream, &values), 0);
    EXPECT_EQ(Written(), "");
}

TEST_F(ValuesTest, CallerLengthsKeepTheFirstValuesAndReadTheRest)
{
    // With the last argument 0 the caller's length of 2 decides how many ints are kept. The 3 is
    // still read and dropped; otherwise it would be taken for the first count of the next set.
    Load("3 0 0\n 1 2 3\n0 1 0\n 2.0\n");
    ASSERT_EQ(Read_QUBParam_Values(stream, 2, 0, 0, &read, 0), 1);
    EXPECT_EQ(read.n_ints, 2);
    EXPECT_EQ(read.ints[1], 2);
    QUBParam_Values next = {};
    ASSERT_EQ(Read_QUBParam_Values(stream, 0, 0, 0, &next, 1), 1);
    EXPECT_EQ(Get_QUBParam_Double(&next, 0), 2.0);
    Free_QUBParam_Values(&next);
}

TEST_F(ValuesTest, NegativeCallerLengthReadsNoCount)
{
    // A length of -1 tells the reader that the file holds no count for the ints. The 2 and the 1
    // are then the counts of doubles and texts.
    Load("2 1\n 1.5 2.5\n«t»\n");
    ASSERT_EQ(Read_QUBParam_Values(stream, -1, 0, 0, &read, 1), 1);
    EXPECT_EQ(read.n_ints, 0);
    EXPECT_EQ(read.n_doubles, 2);
    EXPECT_EQ(read.n_strings, 1);
    EXPECT_STREQ(read.strings[0], "t");
}

TEST_F(ValuesTest, CountsAndNumbersOnFileAreCheckedDecimal)
{
    struct Case { const char* file; int ok; };
    // A count of 010 is ten. Counts that are negative, too large or missing are refused, and so is
    // a value that is not a number. The negative count is an error only on file; as a caller's
    // length it is allowed.
    const Case cases[] = {
        {"010 0 0\n 1 2 3 4 5 6 7 8 9 10\n", 1},
        {"2000000000 0 0\n 1\n", 0},
        {"0 0 1000001\n", 0},
        {"-1 0 0\n", 0},
        {"2 0 0\n 1 x\n", 0},
        {"0 1 0\n abc\n", 0},
        {"1 1\n", 0},
    };
    for (const Case& c : cases) {
        Load(c.file);
        Free_QUBParam_Values(&read);
        EXPECT_EQ(Read_QUBParam_Values(stream, 0, 0, 0, &read, 1), c.ok) << c.file;
    }
    // The return value alone would not show how 010 was understood. Ten values, the last of them
    // ten, rule out octal for counts and values alike.
    Load("010 0 0\n 1 2 3 4 5 6 7 8 9 010\n");
    Free_QUBParam_Values(&read);
    ASSERT_EQ(Read_QUBParam_Values(stream, 0, 0, 0, &read, 1), 1);
    EXPECT_EQ(read.n_ints, 10);
    EXPECT_EQ(read.ints[9], 10);
}

// Every value takes a byte of the file at least: counts beyond the bytes left
// are refused before any array is sized by them (a short file cannot make the
// reader take megabytes).
TEST_F(ValuesTest, CountsBeyondTheBytesLeftAreRefusedBeforeAllocation)
{
    struct Case { const char* file; int ok; };
    // In the last case two texts are declared and exactly two bytes are left, so the count just
    // passes the bound.
    const Case cases[] = {
        {"1000000 0 0\n 1 2 3\n", 0},
        {"0 999999 0\n 1.5\n", 0},
        {"0 0 1000\n«a»\n", 0},
        {"3 2 1\n 1 2 3\n 1.5 2.5\n«a»", 1},   // exactly what the file holds
        {"0 0 2\nab", 1},                       // texts without opening byte are empty
    };
    for (const Case& c : cases) {
        Load(c.file);
        Free_QUBParam_Values(&read);
        EXPECT_EQ(Read_QUBParam_Values(stream, 0, 0, 0, &read, 1), c.ok) << c.file;
        // A refused read leaves all three arrays null, so there is nothing half built to free.
        if (!c.ok) {
            EXPECT_EQ(read.ints, nullptr) << c.file;
            EXPECT_EQ(read.doubles, nullptr) << c.file;
            EXPECT_EQ(read.strings, nullptr) << c.file;
        }
    }
}

TEST_F(ValuesTest, ResizeShrinksTextsAndZeroFillsGrowth)
{
    ASSERT_EQ(Resize_QUBParam_Values(&values, 2, 1, 3), 1);
    SetText(2, "weg");
    // Dropping from three texts to two releases the last one, and a negative count is treated as
    // 0, which also gives up the array of doubles.
    ASSERT_EQ(Resize_QUBParam_Values(&values, 4, -3, 2), 1);
    EXPECT_EQ(values.ints[3], 0);
    EXPECT_EQ(values.doubles, nullptr);
    EXPECT_EQ(values.n_doubles, 0);
    EXPECT_EQ(values.n_strings, 2);
    ASSERT_EQ(Resize_QUBParam_Values(&values, 4, 0, 3), 1);
    // The slot that comes back is null; the text it held before shrinking must not reappear.
    EXPECT_EQ(values.strings[2], nullptr);
}

TEST_F(ValuesTest, GettersGiveZeroOrEmptyOutsideTheSet)
{
    ASSERT_EQ(Resize_QUBParam_Values(&values, 1, 1, 1), 1);
    values.ints[0] = 4;
    EXPECT_EQ(Get_QUBParam_Int(&values, 0), 4);
    EXPECT_EQ(Get_QUBParam_Int(&values, 1), 0);
    EXPECT_EQ(Get_QUBParam_Int(&values, -1), 0);
    EXPECT_EQ(Get_QUBParam_Int(nullptr, 0), 0);
    EXPECT_EQ(Get_QUBParam_Double(&values, 3), 0.0);
    // A text inside the set that was never given is null, while an index outside the set gives an
    // empty string. Callers have to allow for both.
    EXPECT_EQ(Get_QUBParam_String(&values, 0), nullptr);
    EXPECT_STREQ(Get_QUBParam_String(&values, 1), "");
    EXPECT_EQ(QUBParam_Values_Nonzero(&values), 1);
    // Clearing zeroes the values but keeps the counts, unlike freeing the set.
    Clear_QUBParam_Values(&values);
    EXPECT_EQ(QUBParam_Values_Nonzero(&values), 0);
    EXPECT_EQ(values.n_ints, 1);
}

TEST_F(ValuesTest, CopyDuplicatesTextsAndNullSourceEmpties)
{
    ASSERT_EQ(Resize_QUBParam_Values(&values, 1, 1, 2), 1);
    values.doubles[0] = 2.5;
    SetText(1, "Kopie");
    ASSERT_EQ(Copy_QUBParam_Values(&read, &values), 1);
    EXPECT_EQ(read.doubles[0], 2.5);
    EXPECT_EQ(read.strings[0], nullptr);
    // The copy needs texts of its own: TearDown frees both sets, and a shared pointer would be
    // freed twice.
    ASSERT_NE(read.strings[1], values.strings[1]);
    EXPECT_STREQ(read.strings[1], "Kopie");
    // A null source is not an error. It empties the target and the call still returns 1.
    ASSERT_EQ(Copy_QUBParam_Values(&read, nullptr), 1);
    EXPECT_EQ(read.n_strings, 0);
    EXPECT_EQ(read.strings, nullptr);
}

TEST_F(ValuesTest, ValueArraysFillFromSetThenDefaults)
{
    ASSERT_EQ(Resize_QUBParam_Values(&values, 1, 0, 1), 1);
    values.ints[0] = 3;
    SetText(0, "s");
    const int int_defaults[3] = {7, 8, 9};
    const char* const text_defaults[2] = {"d0", "d1"};
    int ints[3];
    double doubles[2] = {5.0, 5.0};
    const char* texts[2];
    // The set supplies what it has and the default at the same position fills the rest, so ints[2]
    // is 9. Doubles have no defaults and become 0.0, overwriting the 5.0.
    ASSERT_EQ(Get_QUBParam_Value_Arrays(&values, ints, int_defaults, 3, doubles, nullptr, 2,
                                        texts, text_defaults, 2), 1);
    EXPECT_EQ(ints[0], 3);
    EXPECT_EQ(ints[2], 9);
    EXPECT_EQ(doubles[1], 0.0);
    // The pointer is the set's own text, not a copy, so it holds only as long as that text stays
    // in the set.
    EXPECT_EQ(texts[0], values.strings[0]);
    EXPECT_STREQ(texts[1], "d1");
}

TEST_F(ValuesTest, MappedStoreGrowsButNeverShrinks)
{
    ASSERT_EQ(Resize_QUBParam_Values(&values, 6, 0, 3), 1);
    SetText(0, "alt");
    SetText(2, "bleibt");
    const int ints[3] = {10, 20, 30};
    // Each entry names the value to store at the target of the same position, and -1 stores zero.
    // So 30 goes to index 1, zero to index 4 and 10 to index 9, which raises the count from 6 to
    // 10.
    const int int_source[3] = {2, -1, 0};
    const int int_target[3] = {1, 4, 9};
    const double doubles[1] = {1.5};
    const char* const texts[2] = {"neu", nullptr};
    // The -1 clears the text at index 0. The other entry puts "neu" at index 4, which raises the
    // count from 3 to 5. Index 2 is no target and keeps its text.
    const int text_source[2] = {-1, 0};
    const int text_target[2] = {0, 4};
    // Without a source or target map, as for the doubles, values go to the position they come
    // from.
    ASSERT_EQ(Set_QUBParam_Values_Mapped(&values, ints, int_source, 3, int_target,
                                         doubles, nullptr, 1, nullptr,
                                         texts, text_source, 2, text_target), 1);
    EXPECT_EQ(values.n_ints, 10);
    EXPECT_EQ(values.ints[1], 30);
    EXPECT_EQ(values.ints[4], 0);
    EXPECT_EQ(values.ints[9], 10);
    EXPECT_EQ(values.doubles[0], 1.5);
    EXPECT_EQ(values.n_strings, 5);
    EXPECT_EQ(values.strings[0], nullptr);
    EXPECT_STREQ(values.strings[2], "bleibt");
    EXPECT_STREQ(values.strings[4], "neu");
}
