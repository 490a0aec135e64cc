// The one-line editors driven by event scripts: what is stored, refused or
// left alone, which key ended the editing, and the field on the screen.
#include "tests/platform/gfx_fixture.h"

class GfxLineEdit : public GfxTest {
protected:
    void Restart(const std::string& script)
    {
        Exit_Grafik_Mode();
        Start(script);
    }
};

static const int FIELD_X = 20, FIELD_Y = 40;   // the field's top left; its text from FIELD_X + 8

struct Text_Case {
    const char* what;
    const char* before;
    int visible, scroll_length;
    const char* script;
    int answer;
    const char* after;
};

TEST_F(GfxLineEdit, TextIsStoredByTheEndingKeysAndKeptByEsc)
{
    const Text_Case cases[] = {
        {"Enter stores, Backspace deletes", "alt", 10, 0,
         "key Backspace\nkey Backspace\nkey Backspace\ntype neu\nkey Enter\n", 13, "neu"},
        {"Esc keeps the text", "alt", 10, 0, "type xyz\nkey Esc\n", 0, "alt"},
        {"Home, then Tab moves on", "alt", 10, 0, "key Home\ntype X\nkey Tab\n", 9, "Xalt"},
        {"Right and Del, then Down moves on", "abcd", 10, 0, "key Home\nkey Right\nkey Del\nkey Down\n", 336, "acd"},
        {"Left and End", "ab", 10, 0, "key Left\ntype X\nkey End\ntype Y\nkey Enter\n", 13, "aXbY"},
        {"the visible width bounds the text", "", 3, 0, "type abcdef\nkey Enter\n", 13, "abc"},
        {"the scroll mode holds more", "", 3, 8, "type abcdefghij\nkey Enter\n", 13, "abcdefgh"},
        {"a click outside stores and answers 0", "abc", 10, 0, "type d\nclick 190 140\n", 0, "abcd"},
        {"a click inside places the caret", "abc", 10, 0, "click 28 50\ntype X\nkey Enter\n", 13, "Xabc"},
        {"CP850 characters", "", 10, 0, "type Maß\nkey Enter\n", 13, "Ma\xE1"},
        {"the end of the script cancels", "abc", 10, 0, "type d\n", 0, "abc"},
    };
    for (const Text_Case& c : cases) {
        Restart(c.script);
        char buffer[64];
        snprintf(buffer, sizeof buffer, "%s", c.before);
        if (c.scroll_length) Set_Short_Edit_Text_Scrollmode(c.scroll_length);
        EXPECT_EQ(Short_Edit_Text(FIELD_X, FIELD_Y, buffer, c.visible, 0), c.answer) << c.what;
        EXPECT_STREQ(buffer, c.after) << c.what;
        EXPECT_EQ(M_LEFT, 0) << c.what << ": the button is up when the editor returns";
    }
}

// The click outside that ends the editing then acts where it landed: its
// press comes next out of the queue, then its release (before, both were
// taken by the editor, and the first click after Enter, which opens the
// next field of a page, pressed no button).
TEST_F(GfxLineEdit, ClickOutsideIsGivenBackToTheQueue)
{
    Restart("type d\nclick 190 140\n");
    char buffer[64] = "abc";
    EXPECT_EQ(Short_Edit_Text(FIELD_X, FIELD_Y, buffer, 10, 0), 0);
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_EQ(M_LEFT, 0);
    QUB_Message m;
    InitQUBMessage(&m);
    EXPECT_EQ(GetQUBMessage(QUB_MSG_DOWN | QUB_MSG_UP, &m), QUB_MSG_DOWN);
    EXPECT_EQ(M_XPOS, 190);
    EXPECT_EQ(M_YPOS, 140);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(GetQUBMessage(QUB_MSG_DOWN | QUB_MSG_UP, &m), QUB_MSG_UP);
    EXPECT_EQ(M_LEFT, 0);
}

TEST_F(GfxLineEdit, ScrollModeHoldsForOneCallOnly)
{
    Start("type abcdef\nkey Enter\ntype abcdef\nkey Enter\n");
    char buffer[16] = "";
    Set_Short_Edit_Text_Scrollmode(6);
    EXPECT_EQ(Short_Edit_Text(FIELD_X, FIELD_Y, buffer, 2, 0), 13);
    EXPECT_STREQ(buffer, "abcdef");
    buffer[0] = 0;
    EXPECT_EQ(Short_Edit_Text(FIELD_X, FIELD_Y, buffer, 2, 0), 13);
    EXPECT_STREQ(buffer, "ab");
}

struct Float_Case {
    const char* what;
    double before;
    const char* format;
    const char* script;
    int answer;
    double after;
};

TEST_F(GfxLineEdit, FloatStoresFiniteNumbersOnly)
{
    // "%8.3f" shows 1.5 as "1.500": five Backspaces empty the field.
    const std::string clear = "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n";
    const Float_Case cases[] = {
        {"a decimal comma is a point", 1.5, "%8.3f", "type 2,25\nkey Enter\n", 13, 2.25},
        {"blanks around the number", 1.5, "%8.3f", "type  -3.5 \nkey Tab\n", 9, -3.5},
        {"an exponent", 1.5, "%8.3f", "type 1e3\nkey Enter\n", 13, 1000.0},
        {"letters are refused", 1.5, "%8.3f", "type abc\nkey Enter\n", 0, 1.5},
        {"a number with a tail is refused", 1.5, "%8.3f", "type 2x\nkey Enter\n", 0, 1.5},
        {"infinity is refused", 1.5, "%8.3f", "type 1e999\nkey Enter\n", 0, 1.5},
        {"nan is refused", 1.5, "%8.3f", "type nan\nkey Enter\n", 0, 1.5},
        // Decimals only (docs/platform.md: a letter is refused); strtod reads both as 16.
        {"a hexadecimal number is refused", 1.5, "%8.3f", "type 0x10\nkey Enter\n", 0, 1.5},
        {"a hexadecimal float is refused", 1.5, "%8.3f", "type 0x1p4\nkey Enter\n", 0, 1.5},
        {"an empty field is refused", 1.5, "%8.3f", "key Enter\n", 0, 1.5},
        {"Esc keeps the value", 1.5, "%8.3f", "type 7\nkey Esc\n", 0, 1.5},
        {"a click outside stores", 1.5, "%8.3f", "type 7\nclick 190 140\n", 0, 7.0},
    };
    for (const Float_Case& c : cases) {
        Restart(clear + c.script);
        double value = c.before;
        EXPECT_EQ(Short_Edit_Float(FIELD_X, FIELD_Y, c.format, &value), c.answer) << c.what;
        EXPECT_EQ(value, c.after) << c.what;
    }
}

TEST_F(GfxLineEdit, UntouchedFloatKeepsItsDigitsBeyondTheFormat)
{
    Start("key Enter\n");
    double value = 1.23456789;
    EXPECT_EQ(Short_Edit_Float(FIELD_X, FIELD_Y, "%6.2f", &value), 13);
    EXPECT_EQ(value, 1.23456789) << "the shown 1.23 is not read back";
}

TEST_F(GfxLineEdit, FieldIsWhiteWhileEditedAndTheScreenComesBack)
{
    Start("screenshot field.png\nkey Esc\n");
    int green = Nearest_RGB_Color(0, 200, 0);
    pxFgc(green);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    char buffer[16] = "";
    Short_Edit_Text(FIELD_X, FIELD_Y, buffer, 5, 0);
    Png png;
    ASSERT_TRUE(Read_Png(dir + "/field.png", png));
    auto at = [&](int x, int y) { return png.pixels[(size_t)y * png.width + x]; };
    EXPECT_EQ(at(FIELD_X + 20, FIELD_Y + 10), 0xFFFFFFu) << "inside the field";
    EXPECT_EQ(at(FIELD_X + 8, FIELD_Y + 10), 0x000000u) << "the caret at the empty text's start";
    EXPECT_EQ(at(FIELD_X - 2, FIELD_Y + 10), 0x00C800u) << "left of the field";
    EXPECT_EQ(Pixel(FIELD_X + 20, FIELD_Y + 10), 0x00C800u) << "the screen below is put back";
}

TEST_F(GfxLineEdit, CallersClipRectangleDoesNotCutTheField)
{
    Start("screenshot clipped.png\nkey Esc\n");
    pxView(0, 0, 5, 5);
    char buffer[8] = "";
    Short_Edit_Text(FIELD_X, FIELD_Y, buffer, 5, 0);
    Png png;
    ASSERT_TRUE(Read_Png(dir + "/clipped.png", png));
    EXPECT_EQ(png.pixels[(size_t)(FIELD_Y + 10) * png.width + FIELD_X + 20], 0xFFFFFFu) << "inside the field";
}

// The key that ended an editor stays in LAST_SHEET_EDIT_KEY (0 after a
// click), as after a field of a sheet: an editable table continues the
// editing one row higher on Up and one row lower on Down. Up stores the text
// but answers 0: it is no key that moves on to the next field of a list.
TEST_F(GfxLineEdit, EndingKeyIsKeptAndUpStoresWithoutMovingOn)
{
    struct Case {
        const char* script;
        int answer, last_key;
        const char* text;
        double number;
    };
    const Case cases[] = {
        {"type 5\nkey Up\n", 0, 328, "ab5", 1.255},
        {"type 5\nkey Down\n", 336, 336, "ab5", 1.255},
        {"type 5\nkey Enter\n", 13, 13, "ab5", 1.255},
        {"type 5\nkey Esc\n", 0, 27, "ab", 1.25},
        {"type 5\nclick 190 140\n", 0, 0, "ab5", 1.255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Restart(c.script);
        char buffer[16] = "ab";
        LAST_SHEET_EDIT_KEY = -1;
        EXPECT_EQ(Short_Edit_Text(FIELD_X, FIELD_Y, buffer, 10, 0), c.answer);
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.last_key);
        EXPECT_STREQ(buffer, c.text);
        Restart(c.script);
        double value = 1.25;
        LAST_SHEET_EDIT_KEY = -1;
        EXPECT_EQ(Short_Edit_Float(FIELD_X, FIELD_Y, "%5.2f", &value), c.answer);
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.last_key);
        EXPECT_EQ(value, c.number);
    }
}
