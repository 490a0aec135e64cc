// Colour escapes, marks and comparison signs of the verification output.
#include "ktools/koliwrt_marks.h"

#include "ktools/koliwrt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string RED = "╬{C 1 230 0 0}";
const std::string BLUE = "╬{C 1 40 140 255}";
const std::string PURPLE = "╬{C 1 165 75 165}";
const std::string GREY = "╬{C 1 110 110 110}";
// Closes a colour. Each mark carries it itself, so the text written after a mark is not coloured.
const std::string END = "╬{C 768}";
// A mark's "!!" follows its word with the no-break space (0xFF), never a blank
// a viewer may break the line at.
const std::string NBSP = OLI_NO_BREAK_SPACE;

TEST(Marks, TextsInTheirColours)
{
    EXPECT_EQ(Oli_Red_Begin(), RED);
    EXPECT_EQ(Oli_Colour_End(), END);
    EXPECT_EQ(std::string(Oli_Mark_Ok()), BLUE + "╬Hok" + END);
    // The error-like marks put their switch inside the colour; the condition mark below has the
    // colour and the "!!" but no ╬H.
    EXPECT_EQ(std::string(Oli_Mark_Not_Ok()), RED + "╬Hnicht ok" + NBSP + "!!" + END);
    EXPECT_EQ(std::string(Oli_Mark_EC3_Condition()), RED + "EC 3-Bedingung" + NBSP + "!!" + END);
    EXPECT_EQ(std::string(Oli_Mark_Error()), RED + "╬H!!" + END);
    EXPECT_EQ(std::string(Oli_Mark_Note()), PURPLE + "╬H!!" + END);
    EXPECT_EQ(std::string(Oli_Red_Bold_Text("Lk 2")), RED + "╬HLk 2" + NBSP + "!!" + END);
    EXPECT_EQ(std::string(Oli_Purple_Text("Hinweis")), PURPLE + "Hinweis" + END);
    EXPECT_EQ(std::string(Oli_Grey_Text("Lk 1")), GREY + "Lk 1" + END);
}

TEST(Marks, OverLongTextsGiveTheNotOkMark)
{
    // 200 characters are the longest text accepted. One more and the text is not cut but replaced
    // by the whole "nicht ok" mark, in red even when grey was asked for.
    const std::string text(201, 'x');
    EXPECT_EQ(std::string(Oli_Red_Bold_Text(text.c_str())), RED + "╬Hnicht ok" + NBSP + "!!" + END);
    EXPECT_EQ(std::string(Oli_Grey_Text(text.c_str())), RED + "╬Hnicht ok" + NBSP + "!!" + END);
    EXPECT_EQ(std::string(Oli_Purple_Text(std::string(200, 'y').c_str())),
              PURPLE + std::string(200, 'y') + END);
}

TEST(Marks, SwitchedOffMarksAreEmpty)
{
    Set_Oli_Marks_Off(1);
    EXPECT_STREQ(Oli_Mark_Ok(), "");
    EXPECT_STREQ(Oli_Mark_Not_Ok(), "");
    EXPECT_STREQ(Oli_Mark_Note(), "");
    EXPECT_EQ(std::string(Oli_Red_Bold_Text("a")), RED + "╬Ha" + NBSP + "!!" + END);
    // Own texts are still coloured while marks are off, but the replacement for an over-long text
    // is itself a mark and so comes out empty.
    EXPECT_STREQ(Oli_Red_Bold_Text(std::string(300, 'z').c_str()), "");
    // The switch is shared by the whole process and would empty the marks of later tests.
    Set_Oli_Marks_Off(0);
    EXPECT_NE(std::string(Oli_Mark_Ok()), "");
}

TEST(Marks, ComparisonSignsWithTolerance)
{
    struct Case {
        double      a, b;
        std::string le, ge;
    };
    // Differences of 0.0005 count as equal in both directions. Otherwise a sign is red and bold
    // only where its condition fails: 0.5 against 1.0 is plain for "le" and red for "ge".
    const Case cases[] = {
        {0.5, 1.0, "<", RED + "╬H<╬r" + END},
        {1.0005, 1.0, "=", "="},
        {0.9995, 1.0, "=", "="},
        {1.2, 1.0, RED + "╬H>╬r" + END, ">"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Oli_Compare_Le(c.a, c.b), c.le) << c.a;
        EXPECT_EQ(Oli_Compare_Ge(c.a, c.b), c.ge) << c.a;
    }
}

}  // namespace
