// The text model of the multi-line text editor without a screen: layout into
// display lines, caret placement and moves, insert, delete, paste, selection
// and the keys of the editing loop. Widths are fixed cells: k characters are
// 8 k - 3 pixels wide (the editor's rule for font 0, docs/platform.md: cells of
// 8 pixels, the last one without its blank column), so every expected break
// and caret position follows from counting characters.
#include "lib/sva_edtext.h"

#include "platform/qeltwin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static int Cells(const char*, int k) { return k > 0 ? 8 * k - 3 : 0; }

// An editor over a buffer of maximum characters, laid out in a rectangle whose
// available width (width less 20) holds `columns` characters: 8 columns - 3
// pixels. Visible lines = (height - 22) / 14.
class EditorText : public ::testing::Test {
protected:
    SVA_Editor_State state{};
    std::vector<char> buffer;
    int columns = 10;

    void TearDown() override
    {
        free(state.line_table);
        Set_SVA_Current_Editor(nullptr);
    }

    void Open(const char* text, int maximum = 100, int columns_ = 10, int visible = 3)
    {
        columns = columns_;
        buffer.assign((size_t)maximum + 1, '\0');
        memcpy(buffer.data(), text, std::min(strlen(text), (size_t)maximum));   // the rest stays 0
        free(state.line_table);
        state = SVA_Editor_State{};
        state.line_capacity = 2;   // small, so that the table must grow
        state.line_table = (char**)calloc(2, sizeof(char*));
        state.maximum_length = maximum;
        state.text = buffer.data();
        state.caret = buffer.data();
        state.left = 0;
        state.top = 0;
        state.right = 20 + 8 * columns - 3;
        state.bottom = 22 + 14 * visible;
        SVA_Editor_Prepare_Text(&state);
        Layout();
    }
    void Layout() { SVA_Editor_Layout(&state, state.left, state.top, state.right, state.bottom, Cells); }
    std::string Text() const { return state.text; }
    int Caret() const { return (int)(state.caret - state.text); }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < state.line_count; i++) {
            const char* end = i + 1 < state.line_count ? state.line_table[i + 1] : state.line_table[i] + strlen(state.line_table[i]);
            lines.emplace_back((const char*)state.line_table[i], end);
        }
        return lines;
    }
    void Key(int key)
    {
        SVA_Editor_Key(&state, key, Cells);
        Layout();
    }
    void Type(const char* text)
    {
        for (const char* p = text; *p; p++) Key((unsigned char)*p);
    }
};

// Breaks of display lines; each line's characters are counted in cells of the
// available width (10 characters: 77 pixels, 11 would be 85).
TEST_F(EditorText, LayoutBreaksAtLineFeedsBlanksAndTheWidth)
{
    struct Case { const char* text; std::vector<std::string> lines; };
    const Case cases[] = {
        {"\n", {"\n", ""}},
        {"abc\n", {"abc\n", ""}},
        {"a\n\nb\n", {"a\n", "\n", "b\n", ""}},
        // 10 characters fit exactly, the line feed goes with them
        {"0123456789\n", {"0123456789\n", ""}},
        // a word longer than the width: cut after the 11th character, the first that is too wide
        {"abcdefghijklmnop\n", {"abcdefghijk", "lmnop\n", ""}},
        // wrapped after the last blank at or before the 11th character
        {"hello world foo\n", {"hello ", "world foo\n", ""}},
        {"aaaa bbbb cccc dddd\n", {"aaaa bbbb ", "cccc dddd\n", ""}},
        // 11 characters before a line feed: the line feed stays with the word that goes on
        {"abcd efghij\n", {"abcd ", "efghij\n", ""}},
    };
    for (const Case& c : cases) {
        Open(c.text);
        EXPECT_EQ(Lines(), c.lines) << c.text;
        EXPECT_EQ(state.line_count, (int)c.lines.size()) << c.text;
    }
}

TEST_F(EditorText, LineTableGrowsFourfoldWhenFull)
{
    Open("1\n2\n3\n4\n5\n6\n7\n8\n9\n");
    EXPECT_EQ(state.line_count, 10);      // nine lines and the remainder
    EXPECT_EQ(state.line_capacity, 32);   // 2, 8, 32
    EXPECT_EQ(Lines()[8], "9\n");
}

TEST_F(EditorText, VisibleLinesFollowTheHeight)
{
    Open("x\n", 100, 10, 5);
    EXPECT_EQ(state.visible_lines, 5);   // (92 - 22) / 14
}

TEST_F(EditorText, FixedCellWidthRuleHoldsOnlyWhileAnEditorOfFontZeroIsEdited)
{
    Open("0123456789\n");
    state.font = 0;
    Set_SVA_Current_Editor(&state);
    EXPECT_EQ(SVA_Editor_Width("0123456789", 10), 77);   // 8 * 10 - 3
    EXPECT_EQ(SVA_Editor_Width("0123456789", 0), 0);
    state.font = 0x1003;
    EXPECT_EQ(SVA_Editor_Width("0123456789", 10), SVA_Text_Width("0123456789", 10));
}

// Boundary j of a line lies 8 j - 1 pixels right of the text's start (j > 0),
// 2 for j = 0; the pointer takes the nearer boundary, a tie the right one.
TEST_F(EditorText, CaretFromThePointerTakesTheNearestBoundary)
{
    Open("abcdef\nxy\n");
    struct Case { int x, y, caret; };
    const Case cases[] = {
        {7 + 0, 16, 0},     // left of the first boundary: line start
        {7 + 10, 16, 1},    // 3 from boundary 1 (7), 5 from boundary 2 (15)
        {7 + 11, 16, 2},    // tie: the right one
        {7 + 13, 16, 2},
        {7 + 200, 16, 6},   // beyond the text: the line feed
        {7 + 3, 16 + 14, 7},        // second line, its start
        {7 + 200, 16 + 14, 9},      // second line, its line feed
        {7 + 5, 16 + 28, 9},        // the remainder line: the text's last character
        {7 + 5, -40, 1},            // above the rectangle: the first line
    };
    for (const Case& c : cases) {
        SVA_Editor_Place_Caret(&state, c.x, c.y, Cells);
        EXPECT_EQ(Caret(), c.caret) << c.x << "," << c.y;
    }
}

TEST_F(EditorText, UpAndDownKeepTheColumnWithinTheTargetLine)
{
    Open("abcdefgh\nxy\nabcdefgh\n");
    state.caret = state.text + 5;   // before f
    Key(336);
    EXPECT_EQ(Caret(), 11);   // the line feed of "xy": the scan stops there
    Key(336);
    EXPECT_EQ(Caret(), 12 + 2);   // column 2 of the third line: boundary 15 is at least w(2) = 13
    Key(328);
    EXPECT_EQ(Caret(), 9 + 2);
    Key(328);
    EXPECT_EQ(Caret(), 2);
    Key(328);   // on the first line: nothing
    EXPECT_EQ(Caret(), 2);
}

TEST_F(EditorText, DownOnTheLineOfTheFinalLineFeedDoesNothing)
{
    Open("ab\ncd\n");
    state.caret = state.text + 4;
    Key(336);
    EXPECT_EQ(Caret(), 4);
}

TEST_F(EditorText, LeftAndRightStayBetweenTheStartAndTheFinalLineFeed)
{
    Open("ab\n");
    Key(331);
    EXPECT_EQ(Caret(), 0);
    Key(333);
    Key(333);
    Key(333);
    EXPECT_EQ(Caret(), 2);
}

TEST_F(EditorText, HomeEndAndTheTextsEnds)
{
    Open("hello world foo\n");   // display lines "hello " and "world foo\n"
    state.caret = state.text + 8;
    Key(327);
    EXPECT_EQ(Caret(), 6);
    Key(335);
    EXPECT_EQ(Caret(), 15);   // the character before the next line's start: the final line feed
    state.caret = state.text + 2;
    Key(335);
    EXPECT_EQ(Caret(), 5);    // the blank that ends the first display line
    Key(373);
    EXPECT_EQ(Caret(), 15);
    Key(375);
    EXPECT_EQ(Caret(), 0);
}

TEST_F(EditorText, PageKeysMoveByTheVisibleLinesAndScrollTheCaretIntoView)
{
    Open("0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n", 100, 10, 3);
    Key(337);
    EXPECT_EQ(SVA_Editor_Line_of(&state, state.caret), 3);
    Key(337);
    EXPECT_EQ(SVA_Editor_Line_of(&state, state.caret), 6);
    EXPECT_EQ(SVA_Editor_Keep_Caret_Visible(&state), 1);
    EXPECT_EQ(state.first_visible_line, 3);   // lines 3 .. 6 shown: first + visible
    Key(329);
    Key(329);
    EXPECT_EQ(SVA_Editor_Line_of(&state, state.caret), 0);
    EXPECT_EQ(SVA_Editor_Keep_Caret_Visible(&state), 1);
    EXPECT_EQ(state.first_visible_line, 0);
}

TEST_F(EditorText, ABufferOfOnlyTheLineFeed)
{
    Open("\n");
    Key(8);
    Key(339);
    EXPECT_EQ(Text(), "\n");
    Type("a");
    EXPECT_EQ(Text(), "a\n");
    EXPECT_EQ(Caret(), 1);   // on the line feed
    EXPECT_EQ(state.length, 2);
}

TEST_F(EditorText, BackspaceAndDelete)
{
    Open("abc\n");
    state.caret = state.text + 1;
    Key(8);
    EXPECT_EQ(Text(), "bc\n");
    EXPECT_EQ(Caret(), 0);
    Key(339);
    EXPECT_EQ(Text(), "c\n");
    Key(339);
    Key(339);   // the final line feed stays
    EXPECT_EQ(Text(), "\n");
    EXPECT_EQ(state.length, 1);
}

TEST_F(EditorText, SelectAllThenDeleteLeavesTheFinalLineFeed)
{
    Open("one\ntwo\n");
    Key(1);
    EXPECT_EQ(state.selection_start, state.text);
    EXPECT_EQ(state.selection_end, state.text + 7);
    EXPECT_EQ(Caret(), 7);
    Key(339);
    EXPECT_EQ(Text(), "\n");
    EXPECT_EQ(state.length, 1);
    EXPECT_EQ(buffer[1], '\0');
    EXPECT_EQ(buffer[7], '\0');   // the freed bytes are cleared
}

TEST_F(EditorText, TypingOverASelectionReplacesIt)
{
    Open("abcdef\n");
    state.selection_start = state.text + 1;
    state.selection_end = state.text + 4;
    state.caret = state.text + 4;
    Type("x");
    EXPECT_EQ(Text(), "axef\n");
    EXPECT_EQ(Caret(), 2);
}

TEST_F(EditorText, CharactersBeyondTheMaximumLengthAreDropped)
{
    Open("ab\n", 5);
    Type("xyz");
    EXPECT_EQ(Text(), "xyab\n");
    EXPECT_EQ(state.length, 5);
    Key(13);
    EXPECT_EQ(Text(), "xyab\n");
}

TEST_F(EditorText, EnterInsertsALineFeed)
{
    Open("ab\n");
    state.caret = state.text + 1;
    Key(13);
    EXPECT_EQ(Text(), "a\nb\n");
}

TEST_F(EditorText, CopyCutAndPasteGoThroughTheClipboard)
{
    Open("hello world\n");
    QUBSetClipboardText("");
    Key(3);   // nothing selected: nothing copied
    char clip[64] = "";
    QUBGetClipboardText(clip, sizeof clip);
    EXPECT_STREQ(clip, "");
    state.selection_start = state.text + 6;
    state.selection_end = state.text + 11;
    EXPECT_EQ(SVA_Editor_Key(&state, 3, Cells), SVA_EDITOR_KEY_NONE);
    QUBGetClipboardText(clip, sizeof clip);
    EXPECT_STREQ(clip, "world");
    EXPECT_EQ(Text(), "hello world\n");
    Key(24);
    EXPECT_EQ(Text(), "hello \n");
    Key(375);
    Key(22);
    EXPECT_EQ(Text(), "worldhello \n");
    EXPECT_EQ(Caret(), 5);
}

TEST_F(EditorText, PastingACarriageReturnAndLineFeedGivesTwoLineFeeds)
{
    Open("\n");
    QUBSetClipboardText("a\r\nb");
    Key(22);
    EXPECT_EQ(Text(), "a\n\nb\n");
}

TEST_F(EditorText, PasteStopsAtTheMaximumLength)
{
    Open("\n", 4);
    SVA_Editor_Paste_Text(&state, "abcdef");
    EXPECT_EQ(Text(), "abc\n");
    EXPECT_EQ(state.length, 4);
}

// A text handed over without a final line feed gets one: its last character
// can then be deleted and the caret can stand after it. Read literally (the
// text taken as it comes) Ctrl+End would stop on the "c" and "d" would be
// typed before it.
TEST_F(EditorText, ATextWithoutFinalLineFeedGetsOne)
{
    Open("abc", 10);
    EXPECT_EQ(Text(), "abc\n");
    EXPECT_EQ(state.length, 4);
    Key(373);
    Type("d");
    EXPECT_EQ(Text(), "abcd\n");
    Open("", 10);
    EXPECT_EQ(Text(), "\n");
    Open("abcde", 5);   // a full buffer: its last character gives way
    EXPECT_EQ(Text(), "abcd\n");
}

// The fill bar spans the buffer's share of the width less 7: a quotient of
// integers would be 0 for every text shorter than the buffer.
TEST_F(EditorText, FillBarSpansTheShareOfTheBufferInUse)
{
    Open("abcdefghi\n", 20, 10);   // 10 of 20 characters; right - left - 7 = 90
    EXPECT_EQ(state.right - state.left - 7, 90);
    EXPECT_EQ(SVA_Editor_Fill_Bar_End(&state), 2 + 45);
}

TEST_F(EditorText, PositionBarOnlyForMoreLinesThanShown)
{
    Open("a\nb\n", 100, 10, 3);
    int top = 0, bottom = 0;
    EXPECT_EQ(SVA_Editor_Position_Bar(&state, &top, &bottom), 0);
    Open("0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n", 100, 10, 3);   // 11 lines, 3 visible, height 64
    state.first_visible_line = 5;
    ASSERT_EQ(SVA_Editor_Position_Bar(&state, &top, &bottom), 1);
    EXPECT_EQ(top, 2 + 60 * 5 / 10);           // H first / (lines - 1), H = 64 - 4
    EXPECT_EQ(bottom, 2 + 60 * (5 + 3 + 1) / 10);
}
