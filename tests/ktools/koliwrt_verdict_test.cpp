// The data-check error line and the list items of a legend.
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "support/kx_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The text lines of the paragraphs, without the writer's leading blank.
std::string Text(FILE* f)
{
    Para_EndText(f);
    std::string text;
    for (const std::string& line : kxtest::Lines(kxtest::Contents(f))) {
        if (!line.empty() && line[0] == ' ') text += line.substr(1) + "\n";
    }
    return text;
}

class Verdict : public kxtest::StreamTest {
protected:
    void SetUp() override
    {
        kxtest::StreamTest::SetUp();
        Para_Reset();
    }
};

TEST_F(Verdict, DatacheckErrorLine)
{
    Oli_Line_Datacheck_Error(stream, "des Profils");
    Oli_Line_Datacheck_Error(stream, "");
    Oli_Line_Datacheck_Error(nullptr, "x");
    const std::string red = Oli_Red_Begin(), end = Oli_Colour_End(), mark = Oli_Mark_Error();
    // the blank before the mark written as a no-break space (ktools/koliwrt.h)
    const std::string nbsp = OLI_NO_BREAK_SPACE;
    EXPECT_EQ(Text(stream), "╬H" + red + "Fehler beim Datencheck des Profils" + end + nbsp + mark + "\n" +
                                "╬H" + red + "Fehler beim Datencheck" + end + nbsp + mark + "\n");
}

// Three to a line: items 0, 1, 2 on one line, item 3 on the next.
TEST_F(Verdict, ListItems)
{
    for (int i = 0; i < 5; i++) Oli_List_Item(stream, i, 3, std::string(1, (char)('a' + i)).c_str());
    Para_Printf(stream, "\n");
    Oli_List_Item(stream, 0, 0, "x");
    Oli_List_Item(stream, 3, 0, "y");
    Oli_List_Item(stream, 4, 0, "");
    Oli_List_Item(stream, 5, 2, nullptr);
    Oli_List_Item(nullptr, 1, 2, "z");
    Para_Printf(stream, "\n");
    EXPECT_EQ(Text(stream), "a;  b;  c\nd;  e\nx\ny\n");
}

}  // namespace
