// Word wrap: cases of texts and widths with the lines they give, measured
// without a graphics mode, where the platform counts every byte as
// RFONT_WIDTH + RFONT_SPACE = 7 pixels (docs/platform.md); and the lines of
// a form added as text items.
#include "lib/wraptext.h"

#include "lib/sva_list.h"
#include "tests/lib/sva_fixture.h"

#include <string>
#include <vector>

static void Collect(const char* line, int length, void* data)
{
    ((std::vector<std::string>*)data)->push_back(std::string(line, (size_t)length));
}

static std::vector<std::string> Lines(const char* text, int width)
{
    std::vector<std::string> lines;
    Wrap_Text(text, width, Collect, &lines);
    return lines;
}

TEST(WrapText, CasesOfTextsAndWidths)
{
    ASSERT_EQ(RFONT_WIDTH + RFONT_SPACE, 7);
    struct Case { const char* text; int width; std::vector<std::string> lines; };
    const Case cases[] = {
        // two paragraphs with an empty one between; the last byte is never measured
        {"ab\n\ncd", 600, {"ab", "", "cd"}},
        {"ab\n", 600, {"ab"}},                       // the final newline makes no line
        {"\n", 600, {""}},
        {"", 600, {}},
        // 28 pixels: prefixes of up to 4 bytes fit; the fifth byte decides the cut at a blank
        {"abc def ghi", 28, {"abc ", "def ", "ghi"}},
        {"abcdefgh", 28, {"abcde", "fgh"}},          // no blank: cut after the byte that exceeded
        {"ab cdefgh", 28, {"ab ", "cdefg", "h"}},
        {"a", 0, {"a"}},
        {"abc", -5, {"a", "b", "c"}},                // nothing fits: one byte a line, no endless loop
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text << " at " << c.width;
}

TEST(WrapText, LineIsNeverLongerThanTheWritersBuffer)
{
    std::string text(700, 'x');
    std::vector<std::string> lines = Lines(text.c_str(), 1000000);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), (size_t)WRAP_LINE_MAX);
    EXPECT_EQ(lines[2].size(), 700u - 2 * WRAP_LINE_MAX);
}

class WrappedArea : public SvaTest {};

// Each non-empty line becomes a text item at x and the current baseline; every
// line, empty ones too, moves the baseline down by the step.
TEST_F(WrappedArea, LinesBecomeTextItemsOneStepApart)
{
    Open();
    int area = Define_Scrollable_View_Area(0, 0, 399, 299, 0, 0);
    ASSERT_GE(area, 0);
    int y = 20;
    Add_Wrapped_Text_to_SVA(area, 5, 300, &y, "Erste Zeile\n\nDritte", QUB_FONT_NORMAL, BLACK_CI, 14);
    EXPECT_EQ(y, 20 + 3 * 14);
    Scrollable_View_Area* a = SVA_Area_Record(area);
    ASSERT_NE(a, nullptr);
    std::vector<std::pair<std::string, int>> items;
    for (const SVA_Item* item = a->first_item; item; item = item->next) items.push_back({item->text, item->y0});
    EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{{"Erste Zeile", 20}, {"Dritte", 48}}));
}
