// Event handling of a view area, driven by the headless event script: short
// keys, clicks on each kind of item, the fields' hit boxes, the editing of
// fields in the library's line editors and popups, and the go-on chain that
// walks the enabled fields of a page with scrolling.
#include "lib/sva_events.h"

#include "platform/qub_input.h"
#include "tests/lib/sva_fixture.h"

#include <cstring>
#include <string>
#include <vector>

// Break, Ok and Help switched on for every case of this suite (read once per process).
static const char* SETTINGS =
    "UseSheetBreakShortKey=1\nUseSheetOkShortKey=1\nUseSheetHelpShortKey=1\n";

// The view: (20, 40) to (220, 190) on the screen, a vertical slider beside it.
enum { L = 20, T = 40, R = 220, B = 190 };

static int s_calls, s_last_value;
static int s_scroll_y_seen;
static void Remember(int value) { s_calls++; s_last_value = value; }
static void Remember_Scroll(double*) { s_scroll_y_seen = SVA_Area_Record(0)->scroll_y; }

class SvaEvents : public SvaTest {
protected:
    int area = -1;
    // Starts the screen with the script and defines the area; build adds the items.
    void Page(const std::string& script)
    {
        Open(script, SETTINGS);
        area = Define_Scrollable_View_Area(L, T, R + 17, B, 0, 1);
        ASSERT_EQ(area, 0);
        s_calls = 0;
        s_last_value = -1;
    }
    void Show(int sy = 0)
    {
        SVA_Area_Record(area)->scroll_y = sy;
        Activate_Scrollable_View_Area(area);
    }
    int Scroll_Y()
    {
        int sx = 0, sy = 0;
        Inquire_SVA_Scroll_Position(area, &sx, &sy);
        return sy;
    }
};

// A click on a field drops the keys pending when the field opens: in the
// script a pointer move after the click stands for the time before the user
// types, so that the typing reaches the opened field.
#define OPEN_AT(x, y) "click " #x " " #y "\nmove " #x " " #y "\n"

TEST_F(SvaEvents, BadIndexOrFreeSlotAnswersZero)
{
    Page("");
    EXPECT_EQ(Edit_Scrollable_View_Area(-1), 0);
    EXPECT_EQ(Edit_Scrollable_View_Area(20), 0);
    EXPECT_EQ(Edit_Scrollable_View_Area(3), 0);
}

TEST_F(SvaEvents, EscStoresItsValueWhenTheAreaHasATarget)
{
    Page("key Esc\nkey Esc\n");
    int target = 0;
    Set_SVA_Break_Key_Target(area, 7, &target);
    Show();
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 1);
    EXPECT_EQ(target, 7);
    // without a target the key is not taken
    Set_SVA_Break_Key_Target(area, 8, nullptr);
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 0);
    EXPECT_EQ(hitkey(), 27);
}

TEST_F(SvaEvents, EnterAndF1TakeTheirOwnTargets)
{
    Page("key Enter\nkey F1\nkey a\n");
    int ok = 0, help = 0;
    Set_SVA_Ok_Key_Target(area, 1, &ok);
    Set_SVA_Help_Key_Target(area, 2, &help);
    Show();
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 1);
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 1);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(help, 2);
}

TEST_F(SvaEvents, ReservedSlotDoesNotStoreIntoTheFormerPagesVariable)
{
    // the page that held slot 0 is gone; the Esc key on the next page must not reach its variable
    Page("key Esc\n");
    int former_page = 0;
    Set_SVA_Break_Key_Target(area, 5, &former_page);
    Undefine_Scrollable_View_Area(area);
    ASSERT_EQ(Reserve_Scrollable_View_Area(), 0);
    Define_Reserved_Scrollable_View_Area(0, L, T, R + 17, B, 0, 1);
    Activate_Scrollable_View_Area(0);
    EXPECT_EQ(Edit_Scrollable_View_Area(0), 0);
    EXPECT_EQ(former_page, 0);
    EXPECT_EQ(hitkey(), 27);   // not taken
}

TEST_F(SvaEvents, ShiftHeldAnswersZero)
{
    Page("modifiers shift\nclick 55 65\n");
    int value = 0, enabled = 1;
    Add_Check_Box_to_SVA(area, 40, 30, "Knick", QUB_FONT_NORMAL, BLACK_CI, &value, &enabled);
    Show();
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 0);
    EXPECT_EQ(value, 0);
}

struct Box_Case { int x; int hit; const char* why; };

TEST_F(SvaEvents, CheckBoxWithoutLabelReactsOnlyOnItsBox)
{
    // X = 20 + 40 = 60: without a label the width counts as -9, so x from X - 20 to X - 9
    const Box_Case cases[] = {{40, 1, "X - 20"}, {51, 1, "X - 9"}, {52, 0, "X - 8"}, {39, 0, "X - 21"}};
    for (const Box_Case& c : cases) {
        std::string script = "down " + std::to_string(c.x) + " 65\nup " + std::to_string(c.x) + " 65\n";
        Page(script);
        int value = 0, enabled = 1;
        Add_Check_Box_to_SVA(area, 40, 30, nullptr, QUB_FONT_NORMAL, BLACK_CI, &value, &enabled);
        Set_SVA_Change_Callback(area, Remember);
        Show();
        EXPECT_EQ(Edit_Scrollable_View_Area(area), c.hit) << c.why;
        EXPECT_EQ(value, c.hit) << c.why;
        EXPECT_EQ(s_calls, c.hit) << c.why;
        TearDown();
        SetUp();
    }
}

TEST_F(SvaEvents, DisabledCheckBoxIgnoresTheClick)
{
    Page("click 55 65\nclick 55 65\n");
    int value = 0, enabled = 0;
    Add_Check_Box_to_SVA(area, 40, 30, "Knick", QUB_FONT_NORMAL, BLACK_CI, &value, &enabled);
    Show();
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 0);
    EXPECT_EQ(value, 0);
    enabled = 1;
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 1);
    EXPECT_EQ(value, 1);
}

TEST_F(SvaEvents, RadioButtonStoresItsOwnValue)
{
    Page("click 55 85\n");
    int selection = 1, enabled = 1;
    Add_Radio_Button_to_SVA(area, 40, 30, "eins", QUB_FONT_NORMAL, BLACK_CI, 1, &selection, &enabled);
    Add_Radio_Button_to_SVA(area, 40, 50, "zwei", QUB_FONT_NORMAL, BLACK_CI, 2, &selection, &enabled);
    Set_SVA_Change_Callback(area, Remember);
    Show();
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 1);
    EXPECT_EQ(selection, 2);
    EXPECT_EQ(s_last_value, 2);
}

TEST_F(SvaEvents, ClickBesideAChosenTextClearsIt)
{
    Page("click 150 170\nclick 150 170\nclick 52 66\n");
    int target = 3;
    Add_Select_Text_to_SVA(area, 30, 30, "S235", QUB_FONT_NORMAL, BLACK_CI, 0, WHITE_CI, 3, &target);
    Show();
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 1);   // the reset is a change
    EXPECT_EQ(target, 0);
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 0);   // nothing chosen, nothing hit
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 1);   // on the text
    EXPECT_EQ(target, 3);
}

TEST_F(SvaEvents, HotAreaReportsItsCode)
{
    Page("click 120 120\n");
    int target = 0;
    Add_Hot_Area_to_SVA(area, 90, 70, 110, 90, 42, &target);
    Show();
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 1);
    EXPECT_EQ(target, 42);
}

TEST_F(SvaEvents, BitmapButtonReleasedOutsideStillStoresItsValue)
{
    Page("down 75 75\nmove 300 280\nup 300 280\n");
    std::vector<uint32_t> pixels(40 * 10, 0x00FF00);
    std::string tiles = Write("tiles.bmp", Bmp24(40, 10, pixels));
    int target = 0, enabled = 1;
    Add_Bitmap_Button_to_SVA(area, 50, 30, 10, 10, tiles.c_str(), 0, WHITE_CI, 0, nullptr, 9, &target, &enabled);
    Show();
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 1);
    EXPECT_EQ(target, 9);
    EXPECT_EQ(M_LEFT, 0);
}

struct Baseline_Case { int y; int opens; };

TEST_F(SvaEvents, NumberFieldOpensOnlyWhenItLiesWhollyInTheView)
{
    // the field reaches 13 above its baseline: at 11 below the view's top it is cut
    const Baseline_Case cases[] = {{11, 0}, {12, 1}};
    for (const Baseline_Case& c : cases) {
        int Y = T + c.y;
        Page("click 52 " + std::to_string(Y - 2) + "\ntype 4\nkey Esc\n");
        double number = 2.5;
        int enabled = 1;
        Add_Float_Field_to_SVA(area, 30, c.y, &number, "%6.2f", QUB_FONT_NORMAL, BLACK_CI, &enabled);
        Set_SVA_Change_Callback(area, [](double*) { s_calls++; });
        Show();
        EXPECT_EQ(Edit_Scrollable_View_Area(area), c.opens) << c.y;
        EXPECT_EQ(s_calls, c.opens) << c.y;   // the callback hears an unchanged value too
        EXPECT_EQ(number, 2.5);                // Esc keeps it
        TearDown();
        SetUp();
    }
}

TEST_F(SvaEvents, NumberFieldTakesTheTypedValue)
{
    Page(OPEN_AT(52, 68) "key End\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
         "key Backspace\ntype 12,5\nkey Enter\n");
    double number = 2.5;
    int enabled = 1;
    Add_Float_Field_to_SVA(area, 30, 30, &number, "%6.2f", QUB_FONT_NORMAL, BLACK_CI, &enabled);
    Show();
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 1);
    EXPECT_EQ(number, 12.5);
    EXPECT_EQ(M_XPOS, L + 30);        // the pointer stands at the field
    EXPECT_EQ(M_YPOS, T + 30 - 8);
}

TEST_F(SvaEvents, TextFieldNeverGrowsBeyondItsCapacity)
{
    // capacity: the buffer's length at construction, 4 characters
    Page(OPEN_AT(52, 68) "key End\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
                         "type 123456789\nkey Enter\n");
    char buffer[16] = "S235";
    int enabled = 1;
    Add_String_Field_to_SVA(area, 30, 30, buffer, QUB_FONT_NORMAL, BLACK_CI, &enabled);
    Show();
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 1);
    EXPECT_STREQ(buffer, "1234");
    EXPECT_EQ(buffer[5], '\0');
}

TEST_F(SvaEvents, GoOnChainSkipsDisabledFieldsAndScrollsEachIntoView)
{
    // the page scrolled to 300; the text field A at 420 is clicked and left with Tab:
    // the chain passes a text and a disabled field and opens C at 100, scrolled so
    // that 13 pixels stand above its baseline (100 - 13 = 87); Tab again opens D at
    // 580, scrolled so that 5 pixels stand below it (T + 580 + 5 - B = 435); Tab on
    // the last field ends the chain
    Page(OPEN_AT(52, 156) "key End\nkey Backspace\ntype x\nkey Tab\n"
                          "key End\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\ntype 7,5\nkey Tab\n"
                          "key End\nkey Backspace\ntype y\nkey Tab\n");
    char a_text[8] = "abc", d_text[8] = "def";
    double b_number = 1, c_number = 2;
    int on = 1, off = 0;
    Add_String_Field_to_SVA(area, 30, 420, a_text, QUB_FONT_NORMAL, BLACK_CI, &on);
    Add_Text_to_SVA(area, 30, 440, "Zwischentext", QUB_FONT_NORMAL, BLACK_CI, 0);
    Add_Float_Field_to_SVA(area, 30, 460, &b_number, "%6.2f", QUB_FONT_NORMAL, BLACK_CI, &off);
    Add_Float_Field_to_SVA(area, 30, 100, &c_number, "%6.2f", QUB_FONT_NORMAL, BLACK_CI, &on);
    Set_SVA_Change_Callback(area, Remember_Scroll);
    Add_String_Field_to_SVA(area, 30, 580, d_text, QUB_FONT_NORMAL, BLACK_CI, &on);
    Show(300);
    ASSERT_EQ(Scroll_Y(), 300);
    s_scroll_y_seen = -1;
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 1);
    EXPECT_EQ(s_scroll_y_seen, 87);
    EXPECT_EQ(Scroll_Y(), 435);
    EXPECT_EQ(SVA_Area_Record(area)->scroll_y, 435);
    EXPECT_EQ(b_number, 1);   // the disabled field was not opened
    EXPECT_STREQ(a_text, "abx");
    EXPECT_DOUBLE_EQ(c_number, 7.5);
    EXPECT_STREQ(d_text, "dey");
    EXPECT_EQ(hitkey(), -1);   // every key went to the fields
}

TEST_F(SvaEvents, GoOnChainEndsWhereAFieldIsLeftWithoutMovingOn)
{
    Page(OPEN_AT(52, 68) "key Tab\nkey Esc\n");
    char first[8] = "ab", second[8] = "cd", third[8] = "ef";
    int on = 1;
    Add_String_Field_to_SVA(area, 30, 30, first, QUB_FONT_NORMAL, BLACK_CI, &on);
    Add_String_Field_to_SVA(area, 30, 60, second, QUB_FONT_NORMAL, BLACK_CI, &on);
    Add_String_Field_to_SVA(area, 30, 90, third, QUB_FONT_NORMAL, BLACK_CI, &on);
    Show();
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 1);
    EXPECT_EQ(Scroll_Y(), 0);   // both fields were in view
    EXPECT_EQ(hitkey(), -1);
}

// Enter in a text field goes on to the next text field past a choice list
// and a bitmap choice, which stay closed (no popup takes the keys that
// follow) and keep their selections.
TEST_F(SvaEvents, GoOnChainPassesListsWithoutOpeningThem)
{
    Page(OPEN_AT(52, 68) "key Backspace\ntype x\nkey Enter\nkey Backspace\ntype y\nkey Enter\n");
    static const SVA_Choice_Entry entries[] = {{0, "S235"}, {0, "S275"}, {0, "S355"}};
    std::vector<uint32_t> pixels(32 * 36, 0x808080);
    std::string tiles = Write("tiles.bmp", Bmp24(32, 36, pixels));
    char first[8] = "ab", last[8] = "cd";
    int selected = 0, tile = 0, on = 1;
    Add_String_Field_to_SVA(area, 30, 30, first, QUB_FONT_NORMAL, BLACK_CI, &on);
    Add_Choice_List_to_SVA(area, 30, 60, entries, QUB_FONT_NORMAL, 6, 3, &selected, &on);
    Add_Bitmap_Choice_to_SVA(area, 120, 60, tiles.c_str(), 16, 12, 3, 0, &tile, &on);
    Add_String_Field_to_SVA(area, 30, 100, last, QUB_FONT_NORMAL, BLACK_CI, &on);
    Show();
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 1);
    EXPECT_STREQ(first, "ax");
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(tile, 0);
    EXPECT_STREQ(last, "cy");
    EXPECT_EQ(hitkey(), -1);
}

// A name blank-filled to its 12 characters, shown 6 wide: the click opens it
// with the caret behind the name, not behind the blanks, so that typing
// lengthens the name; the blanks are put back, the buffer keeps 12 characters.
TEST_F(SvaEvents, BlankFilledNameTakesTypingBehindItsLastCharacter)
{
    Page(OPEN_AT(60, 68) "type stille\nkey Enter\n");
    char name[16] = "Wind        ";
    int on = 1;
    Add_String_Field_to_SVA(area, 30, 30, name, QUB_FONT_NORMAL, BLACK_CI, &on);
    Set_SVA_String_Field_Width(area, 6);
    Show();
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 1);
    EXPECT_STREQ(name, "Windstille  ");
}

TEST_F(SvaEvents, ChoiceListPopupSelectsAndMovesOn)
{
    // Down and Enter in the popup: the next entry, and Enter moves on; no field follows
    Page(OPEN_AT(52, 68) "key Down\nkey Enter\n");
    static const SVA_Choice_Entry entries[] = {{0, "S235"}, {0, "S275"}, {0, "S355"}};
    int selected = 0, enabled = 1;
    Add_Choice_List_to_SVA(area, 30, 30, entries, QUB_FONT_NORMAL, 6, 3, &selected, &enabled);
    Set_SVA_Change_Callback(area, Remember);
    Show();
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 1);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(s_last_value, 1);
}

TEST_F(SvaEvents, TextEditorRunsUntilAClickOutsideAndAnswersZeroAtOnce)
{
    // the editor at (16, 20)-(200, 100) shows on the screen at (36, 60)-(220, 140)
    Page("down 40 78\nup 40 78\ntype ab\ndown 230 170\n");
    char buffer[32] = "x\n";
    int enabled = 1;
    Add_Text_Editor_to_SVA(area, 16, 20, 200, 100, buffer, 31, BLACK_CI, WHITE_CI, 1, &enabled);
    Show();
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 0);
    // the click that ended it is the page's: back in the queue, taken again
    EXPECT_EQ(M_LEFT, 0);
    QUB_Event press{};
    ASSERT_EQ(QUBGfx_Next_Event(&press, 0), 1);
    EXPECT_EQ(press.kind, QUB_EVENT_DOWN);
    EXPECT_EQ(press.button, 1);
    EXPECT_NE(strstr(buffer, "ab"), nullptr);
    EXPECT_EQ(buffer[strlen(buffer) - 1], '\n');
}

TEST_F(SvaEvents, BitmapChoicePopupChoosesWithTheKeysAndMovesOn)
{
    // the field at content (30, 30): its box reaches tile width + 20 and tile
    // height + 5; the popup opens below it, Down and Enter choose the next tile
    Page(OPEN_AT(60, 75) "key Down\nkey Enter\n");
    std::vector<uint32_t> pixels(32 * 36, 0x808080);
    std::string tiles = Write("tiles.bmp", Bmp24(32, 36, pixels));
    int selected = 0, enabled = 1;
    Add_Bitmap_Choice_to_SVA(area, 30, 30, tiles.c_str(), 16, 12, 3, 0, &selected, &enabled);
    Set_SVA_Change_Callback(area, Remember);
    Show();
    EXPECT_EQ(Edit_Scrollable_View_Area(area), 1);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(s_last_value, 1);
}
