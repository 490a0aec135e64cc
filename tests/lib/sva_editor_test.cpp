// The multi-line text editor item edited on a headless 400 x 300 screen,
// driven by the event script: typing, the closing line feed, mouse
// selection, the clipboard keys, the wheel, the special-character menu, and
// the pixels of caret, selection, fill bar and position bar.
//
// The item stands at content (20, 20) .. (220, 120) of a view at (10, 10), so
// on the screen at (30, 30) .. (230, 130), in font 0: fixed cells, k
// characters 8 k - 3 pixels wide (docs/platform.md). Hence: text from x 37
// (left + 7), the first baseline at y 46 (top + 16), lines 14 apart, 22
// characters a line (available width 200 - 20 = 180), 5 visible lines
// ((100 - 22) / 14); a click outside at (300, 200) ends the editing.
#include "lib/sva_editor.h"

#include "lib/sva_edtext.h"
#include "platform/qub_input.h"
#include "tests/lib/sva_fixture.h"

#include <cstring>

static const uint32_t CARET = 0x0000FF, SELECTION = 0x99B4D1, FILL = 0xFF8C8C, POSITION = 0x58C78F;
static const char* END = "click 300 200\n";

class Editor : public SvaTest {
protected:
    int area = -1, enabled = 1;
    char buffer[256] = "";
    SVA_Item* item = nullptr;

    // The page with the editor over text (maximum characters), the pointer at (x, y).
    void Page(const std::string& script, const char* text, int maximum, int x = 40, int y = 46)
    {
        Open(script);
        Set_MouseWheel_Activity(1);
        snprintf(buffer, sizeof buffer, "%s", text);
        area = Define_Scrollable_View_Area(10, 10, 390, 290, 0, 0);
        ASSERT_GE(area, 0);
        Add_Text_Editor_to_SVA(area, 20, 20, 220, 120, buffer, maximum, BLACK_CI, Nearest_RGB_Color(255, 255, 224), 1,
                               &enabled);
        Set_SVA_Text_Editor_Font(area, 0);
        Activate_Scrollable_View_Area(area);
        item = SVA_Area_Record(area)->last_item;
        M_XPOS = x;
        M_YPOS = y;
    }
    int Edit() { return Run_SVA_Text_Editor(10, 10, 390, 290, 30, 30, 230, 130, item); }
    Png Shot(const char* name)
    {
        Png png;
        EXPECT_TRUE(Read_Png(dir + "/" + name, png));
        return png;
    }
    static uint32_t At(const Png& png, int x, int y) { return png.pixels[(size_t)y * png.width + x]; }
    static int Count(const Png& png, int x0, int y0, int x1, int y1, uint32_t rgb)
    {
        int n = 0;
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) n += At(png, x, y) == rgb;
        return n;
    }
};

// A text handed over without a closing line feed gets one when editing
// starts, so the caret can stand after its last character. Taken literally,
// the caret would stop on the "c" and the typing would land before it ("abdec").
TEST_F(Editor, TypingAtTheEndOfATextWithoutLineFeed)
{
    Page(std::string("type de\nscreenshot typed.png\n") + END, "abc", 50, 200, 46);
    EXPECT_EQ(Edit(), 0);
    EXPECT_STREQ(buffer, "abcde\n");
    // the click outside goes back to the queue for the caller, where it acts
    // as it landed (a button's first click), not held in the button state
    EXPECT_EQ(M_LEFT, 0);
    QUB_Event press{};
    ASSERT_EQ(QUBGfx_Next_Event(&press, 0), 1);
    EXPECT_EQ(press.kind, QUB_EVENT_DOWN);
    EXPECT_EQ(press.button, 1);
    EXPECT_EQ(SVA_Current_Editor(), nullptr);
    // the caret before the line feed, after 5 characters: x 37 + 37 + 2, y 36 .. 50
    Png typed = Shot("typed.png");
    EXPECT_EQ(At(typed, 76, 36), CARET);
    EXPECT_EQ(At(typed, 76, 50), CARET);
    EXPECT_GT(Count(typed, 37, 36, 75, 47, 0x000000), 20);   // the text in black
}

// The fill bar spans length / maximum of (right - left - 7): 10 of 20
// characters reach x 32 + 96. A quotient of integers would draw x 32 alone.
TEST_F(Editor, FillBarShowsTheShareOfTheBufferInUse)
{
    Page(std::string("screenshot bar.png\n") + END, "abcdefghi\n", 20);
    Edit();
    Png bar = Shot("bar.png");
    EXPECT_EQ(At(bar, 32, 127), FILL);
    EXPECT_EQ(At(bar, 100, 127), FILL);
    EXPECT_EQ(At(bar, 128, 128), FILL);
    EXPECT_NE(At(bar, 129, 127), FILL);
    EXPECT_EQ(Count(bar, 226, 31, 229, 129, POSITION), 0);   // 2 lines: no position bar
}

// Dragging from x 40 (boundary 0) to x 90 (boundary 7: 37 + 8 * 7 - 1 = 92 is
// nearer than 84) selects "hello w"; a typed character replaces it.
TEST_F(Editor, DraggingSelectsAndTypingReplacesTheSelection)
{
    Page(std::string("down 40 46\nmove 80 46\nmove 90 46\nup 90 46\nscreenshot sel.png\nkey x\n") + END,
         "hello world\n", 50);
    Edit();
    EXPECT_STREQ(buffer, "xorld\n");
    // the selection behind the text: x 38 .. 37 + 53, y 36 .. 48
    Png sel = Shot("sel.png");
    EXPECT_GT(Count(sel, 38, 36, 90, 48, SELECTION), 300);
    EXPECT_EQ(Count(sel, 92, 36, 200, 48, SELECTION), 0);
}

TEST_F(Editor, AShortPressOnlyPlacesTheCaret)
{
    Page(std::string("down 61 46\nmove 62 47\nup 62 47\nkey x\n") + END, "hello\n", 50);
    Edit();
    EXPECT_STREQ(buffer, "helxlo\n");   // boundary 3 at 37 + 23 = 60: nearest to 61
}

TEST_F(Editor, ClipboardKeys)
{
    struct Case { const char* script; const char* text; const char* result; };
    const Case cases[] = {
        {"key 01\nkey 03\nkey CtrlEnd\nkey 22\n", "ab\n", "abab\n"},   // select all, copy, to the end, paste
        {"key 01\nkey 24\nkey 22\nkey 22\n", "ab\n", "abab\n"},        // cut, paste twice
        {"key 01\nkey Del\n", "one\ntwo\n", "\n"},                      // select all and delete
        {"key Backspace\nkey Del\ntype a\n", "\n", "a\n"},              // only the line feed
        {"key Enter\n", "ab\n", "\nab\n"},
    };
    for (const Case& c : cases) {
        QUBSetClipboardText("");
        Page(std::string(c.script) + END, c.text, 50);
        Edit();
        EXPECT_STREQ(buffer, c.result) << c.script;
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

TEST_F(Editor, PastingACarriageReturnAndLineFeedGivesTwoLineFeeds)
{
    Page(std::string("key 22\n") + END, "\n", 50);
    QUBSetClipboardText("a\r\nb");
    Edit();
    EXPECT_STREQ(buffer, "a\n\nb\n");
}

TEST_F(Editor, CursorKeysAndWrappedLines)
{
    // "aaaa bbbb cccc dddd eeee ffff" wraps after "dddd " (23 characters do not fit in 180 pixels)
    Page(std::string("key Down\nkey End\ntype X\nkey CtrlHome\nkey Right\nkey Right\ntype Y\n") + END,
         "aaaa bbbb cccc dddd eeee ffff\n", 60);
    Edit();
    EXPECT_STREQ(buffer, "aaYaa bbbb cccc dddd eeee ffffX\n");
}

// 21 lines, 5 shown: each wheel step down scrolls a line and takes the caret
// one line down; the position bar stands at the right edge.
TEST_F(Editor, TheWheelScrollsAndTheCaretFollows)
{
    std::string text;
    for (int i = 0; i < 20; i++) text += std::to_string(i) + "\n";
    Page(std::string("wheel -1\nwheel -1\nscreenshot wheel.png\ntype x\n") + END, text.c_str(), 200);
    Edit();
    EXPECT_EQ(std::string(buffer).substr(0, 8), "0\n1\nx2\n3");
    // H = 96, lines 21: the bar from 30 + 2 + 96 * 2 / 20 = 41 to 30 + 2 + 96 * 8 / 20 = 70
    Png wheel = Shot("wheel.png");
    EXPECT_EQ(At(wheel, 227, 41), POSITION);
    EXPECT_EQ(At(wheel, 228, 70), POSITION);
    EXPECT_NE(At(wheel, 227, 40), POSITION);
    EXPECT_NE(At(wheel, 227, 71), POSITION);
    EXPECT_EQ(item->editor->first_visible_line, 0);   // editing ends with the text from its start
}

TEST_F(Editor, DraggingBelowTheEditorScrollsTheText)
{
    std::string text;
    for (int i = 0; i < 20; i++) text += std::to_string(i) + "\n";
    Page(std::string("down 40 46\nmove 40 140\nwait 50\nwait 50\nwait 50\nup 40 140\nkey Del\n") + END,
         text.c_str(), 200);
    Edit();
    // four steps on or beyond the bottom edge (the move and three waits): lines
    // 1 .. 4 scroll in; the selection from the start reaches the line under the
    // pointer, (140 - 37) / 14 + 4 = 11, and Del removes it
    EXPECT_EQ(std::string(buffer).substr(0, 6), "11\n12\n");
}

// Right button: the menu "Sonderzeichen"; Down and Enter choose its entry,
// the grid's first arrow key highlights its top left cell (ä, CP850 0x84).
TEST_F(Editor, TheSpecialCharacterMenuInsertsAtTheCaret)
{
    Page(std::string("down 100 60 right\nup 100 60 right\nkey Down\nkey Enter\nkey Right\nkey Enter\n") + END, "ab\n",
         50);
    Edit();
    EXPECT_STREQ(buffer, "\x84" "ab\n");
}

TEST_F(Editor, CharactersBeyondTheMaximumAreDropped)
{
    Page(std::string("type xyz\n") + END, "ab\n", 5);
    Edit();
    EXPECT_STREQ(buffer, "xyab\n");
}

TEST_F(Editor, TheSpecialCharacterHandlerOutsideAnEditorDoesNothing)
{
    Page("key Right\nkey Enter\n", "ab\n", 50);
    Insert_SVA_Special_Character(100, 100);
    EXPECT_STREQ(buffer, "ab\n");
}
