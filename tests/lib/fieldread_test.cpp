// The strict field reader: which tokens each kind of field takes, where the
// line ends count, and the reason of a refusal (line, block, field, token).
#include "lib/fieldread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The text as a rewound stream, the module's state cleared.
FILE* Stream(const std::string& text)
{
    FILE* f = tmpfile();
    if (f) {
        fwrite(text.data(), 1, text.size(), f);
        rewind(f);
    }
    Field_Clear();
    Field_Block("test");
    return f;
}

struct Number_Case {
    const char* token;
    bool as_int, as_real, as_finite;
    double value;
};

// A %d read would take "0.000000" as 0 and leave ".000000" for the next
// field; %lf would take "235,5" as 235.
const Number_Case NUMBERS[] = {
    {"12", true, true, true, 12},
    {"-7", true, true, true, -7},
    {"+3", true, true, true, 3},
    {"0.000000", false, true, true, 0},
    {"1.5e8", false, true, true, 1.5e8},
    {"8O000000", false, false, false, 0},
    {"235,5", false, false, false, 0},
    {"nan", false, true, false, NAN},
    {"-inf", false, true, false, -INFINITY},
    {"99999999999", false, true, true, 99999999999.0},
    {"1e308", false, true, true, 1e308},
};

TEST(FieldRead, EachKindTakesOnlyItsTokens)
{
    for (const Number_Case& c : NUMBERS) {
        SCOPED_TRACE(c.token);
        const std::string text = std::string(" ") + c.token + "\n";
        int i = -1;
        FILE* f = Stream(text);
        EXPECT_EQ(Field_Int(f, &i, "n"), c.as_int ? 1 : 0);
        if (c.as_int) {
            EXPECT_EQ(i, (int)c.value);
        }
        fclose(f);
        double d = -1;
        f = Stream(text);
        EXPECT_EQ(Field_Real(f, &d, "x"), c.as_real ? 1 : 0);
        if (c.as_real && std::isfinite(c.value)) {
            EXPECT_EQ(d, c.value);
        }
        fclose(f);
        f = Stream(text);
        EXPECT_EQ(Field_Finite(f, &d, "x"), c.as_finite ? 1 : 0);
        fclose(f);
    }
}

struct Refusal_Case {
    const char* what;
    const char* text;
    bool by_lines;
    const char* reason;
};

// Reads two integers a, b on one line, then the line end, then a word c.
int Read_Two_And_Word(FILE* f)
{
    int a = 0, b = 0;
    char word[8];
    return Field_Int(f, &a, "a") && Field_Int(f, &b, "b") && Field_Line_End(f) &&
           Field_Word(f, word, sizeof word, "c");
}

const Refusal_Case REFUSALS[] = {
    {"real in an integer field", "1 0.000000\nxy\n", true, "line 1, test block: b \"0.000000\" is not an integer"},
    {"line one field short", "1\n2 3\nxy\n", true, "line 1, test block: the line ends after a, b is missing"},
    {"line one field long", "\n\n1 2 3\nxy\n", true,
     "line 3, test block: \"3\" stands after b, the last field of the line"},
    {"word too long", "1 2\nabcdefghij\n", true, "line 2, test block: c \"abcdefg...\" is longer than 7 characters"},
    {"file ends", "1 2\n", true, "line 2, test block: the file ends before c"},
    {"empty file", "", true, "line 1, test block: the file ends before a"},
    {"too large for an integer", "1 2147483648\nxy\n", true,
     "line 1, test block: b 2147483648 is beyond the range of an integer"},
};

TEST(FieldRead, RefusalsNameLineBlockFieldAndToken)
{
    for (const Refusal_Case& c : REFUSALS) {
        SCOPED_TRACE(c.what);
        FILE* f = Stream(c.text);
        Field_By_Lines(c.by_lines);
        EXPECT_EQ(Read_Two_And_Word(f), 0);
        EXPECT_STREQ(Field_Refusal(), c.reason);
        fclose(f);
    }
}

// As a stream (older block versions) the line breaks are no part of the
// grammar: the same fields over other lines read.
TEST(FieldRead, WithoutLinesTheBreaksAreFree)
{
    for (const char* text : {"1\n2 xy\n", "1 2 xy", "\n1\n\n2\nxy"}) {
        SCOPED_TRACE(text);
        FILE* f = Stream(text);
        EXPECT_EQ(Read_Two_And_Word(f), 1);
        EXPECT_STREQ(Field_Refusal(), "");
        fclose(f);
    }
    // With lines, CR LF ends and blank lines between lines are read.
    FILE* f = Stream("1 2\r\n\r\nxy\r\n");
    Field_By_Lines(1);
    EXPECT_EQ(Read_Two_And_Word(f), 1);
    fclose(f);
}

// A value out of its range is refused at the line of the field just read,
// and the first reason stays.
TEST(FieldRead, RefuseNamesTheLineOfTheLastField)
{
    FILE* f = Stream("1\n\n-15\n");
    int a = 0, b = 0;
    ASSERT_EQ(Field_Int(f, &a, "a"), 1);
    ASSERT_EQ(Field_Int(f, &b, "b"), 1);
    EXPECT_EQ(Field_Refuse(f, "b = %d is below 0", b), 0);
    EXPECT_EQ(Field_Refuse(f, "a later reason"), 0);
    EXPECT_STREQ(Field_Refusal(), "line 3, test block: b = -15 is below 0");
    EXPECT_EQ(Field_Version(f, 3, 2), 0);
    EXPECT_EQ(Field_Version(f, 2, 2), 1);
    fclose(f);
}

}  // namespace
