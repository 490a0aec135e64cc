// Display-list items: what each constructor stores, how it widens the
// content, the modifiers of the last item and the freeing of lists.
#include "tests/lib/sva_fixture.h"

#include <cstring>

// Gives each test a newly defined view area, adds items to it and reads the stored records back
// directly. Most checks go through Last(), the tail of the item list, because a constructor
// appends there and the modifiers work on that same item. A modifier call must therefore come
// after the constructor it belongs to, with no other item added in between. The content size is
// kept in the area and grows with the items, so tests that compare sizes clear the area between
// cases.
class SvaItems : public SvaTest {
protected:
    int area = -1;
    void SetUp() override
    {
        SvaTest::SetUp();
        Open();
        area = Define_Scrollable_View_Area(0, 0, 300, 200, 1, 1);
        // Handle 0 is valid, only a negative one means failure. A fatal failure in SetUp makes the
        // test framework skip the test body, so no test runs without an area.
        ASSERT_GE(area, 0);
    }
    // Looks the record up again on each call instead of keeping a pointer. Once the area is
    // undefined, a test has to go through SVA_Slot.
    Scrollable_View_Area* A() { return SVA_Area_Record(area); }
    // Null while the list is empty, so it may be dereferenced only after an item was added.
    SVA_Item* Last() { return A()->last_item; }
    // Follows the next links and does not use last_item, so it also shows whether an appended item
    // is really linked into the list.
    int Count_Items()
    {
        int n = 0;
        for (SVA_Item* i = A()->first_item; i; i = i->next) n++;
        return n;
    }
};

static int s_changed_value = -99;
static double* s_changed_number = nullptr;
// The two callbacks differ in their parameter, int or double*, and an item has a separate field
// for each type. The tests compare the addresses stored there.
static void Remember_Value(int value) { s_changed_value = value; }
static void Remember_Number(double* number) { s_changed_number = number; }

TEST_F(SvaItems, RightAlignedTextEndsAtItsPoint)
{
    // Measured instead of written as a number, so the expectation holds for whatever widths the
    // font has.
    int w = Text_Pixel_Width_In_Font("Querschnitt", QUB_FONT_NORMAL);
    Add_Text_to_SVA(area, 200, 50, "Querschnitt", QUB_FONT_NORMAL, BLACK_CI, 1);
    EXPECT_EQ(Last()->x0, 200 - w);
    // the text ends at 200, and the content keeps a margin of 10 beyond it
    EXPECT_EQ(A()->content_width, 210);
    EXPECT_EQ(A()->content_height, 60);
    EXPECT_STREQ(Last()->text, "Querschnitt");
}

TEST_F(SvaItems, ExtentMarginsByKind)
{
    Add_Text_to_SVA(area, 0, 395, "a", QUB_FONT_NORMAL, BLACK_CI, 0);
    EXPECT_GE(A()->content_height, 405);   // baseline + 10
    // Clearing also resets the content size. Without it the height of at least 405 from the text
    // would hide the 300 of the box.
    Clear_Scrollable_View_Area(area);
    Add_Box_to_SVA(area, 0, 0, 500, 300, BLACK_CI);   // boxes widen without margin
    EXPECT_EQ(A()->content_width, 500);
    EXPECT_EQ(A()->content_height, 300);
    Clear_Scrollable_View_Area(area);
    int code = 0;
    Add_Hot_Area_to_SVA(area, 10, 10, 100, 400, 3, &code);   // only the top edge counts
    EXPECT_EQ(A()->content_width, 110);
    EXPECT_EQ(A()->content_height, 20);
    Clear_Scrollable_View_Area(area);
    int enabled = 1, target = 0;
    Add_Bitmap_Button_to_SVA(area, 20, 30, 40, 24, "b.bmp", 0, 0, 0, nullptr, 1, &target, &enabled);
    EXPECT_EQ(A()->content_width, 60);   // x + width, no margin
    EXPECT_EQ(A()->content_height, 54);
    Clear_Scrollable_View_Area(area);
    int sel = 0;
    Add_Bitmap_Choice_to_SVA(area, 10, 20, "t.bmp", 30, 16, 3, 0, &sel, &enabled);
    // Kept as sums to show the parts: position, tile size, then the extra room of 31 in width and
    // 16 in height.
    EXPECT_EQ(A()->content_width, 10 + 30 + 31);
    EXPECT_EQ(A()->content_height, 20 + 16 + 16);
    Clear_Scrollable_View_Area(area);
    // The first end has the larger coordinates. If only the second end counted, the size would be
    // 50 by 30 instead of 110 by 90.
    Add_Line_to_SVA(area, 100, 80, 40, 20, BLACK_CI);   // both ends, margin 10
    EXPECT_EQ(A()->content_width, 110);
    EXPECT_EQ(A()->content_height, 90);
    Add_Group_Mark_to_SVA(area, 1);   // a mark has no extent
    EXPECT_EQ(A()->content_width, 110);
    char buffer[16] = "x\n";
    // The area is not cleared before this, but 250 + 4 and 120 + 4 exceed the earlier 110 and 90,
    // so the editor alone decides the result.
    Add_Text_Editor_to_SVA(area, 0, 0, 250, 120, buffer, 15, BLACK_CI, WHITE_CI, 1, &enabled);
    EXPECT_EQ(A()->content_width, 254);
    EXPECT_EQ(A()->content_height, 124);
}

// The code is the value expected in y1. The last two members are flags that say whether the
// measured text width is added to the content width or to the content height.
struct Rotation_Case { int angle, code, width_margin, height_by_text; };

TEST_F(SvaItems, RotatedTextCodesAndExtent)
{
    // An angle of 45 is not a quarter turn and gives the same result as 0. Only 270 adds the text
    // width to the height; 90 and 180 add it to neither side.
    const Rotation_Case cases[] = {{0, 0, 1, 0}, {90, 256, 0, 0}, {180, 512, 0, 0}, {270, 1024, 0, 1}, {45, 0, 1, 0}};
    int w = Text_Pixel_Width_In_Font("Achse", QUB_FONT_NORMAL);
    for (const Rotation_Case& c : cases) {
        // Needed in every round: the width left by angle 0 would otherwise still stand when 90
        // expects only 50 + 10.
        Clear_Scrollable_View_Area(area);
        Add_Rotated_Text_to_SVA(area, 50, 60, "Achse", QUB_FONT_NORMAL | SVA_FONT_BOLD, BLACK_CI, c.angle);
        EXPECT_EQ(Last()->y1, c.code) << c.angle;
        EXPECT_EQ(Last()->x1, SVA_STYLE_BOLD);
        EXPECT_EQ(Last()->font, QUB_FONT_NORMAL);
        EXPECT_EQ(A()->content_width, 50 + (c.width_margin ? w : 0) + 10) << c.angle;
        EXPECT_EQ(A()->content_height, 60 + (c.height_by_text ? w : 0) + 10) << c.angle;
    }
}

// The font as passed in, the style expected in x1, and the font expected to remain once the style
// bits are taken out.
struct Style_Case { int font; int style; int stored; };

TEST_F(SvaItems, StyleBitsOfTexts)
{
    // shadow wins over light shadow, both over bold; every bit present is removed
    const Style_Case cases[] = {
        {0x1000, 0, 0x1000}, {0x11000, 1, 0x1000}, {0x21000, 2, 0x1000}, {0x41000, 3, 0x1000},
        {0x71000, 2, 0x1000}, {0x51000, 3, 0x1000}, {0x31000, 2, 0x1000}};
    // For example 0x51000 holds 0x10000 and 0x40000 on top of 0x1000. Alone they give styles 1 and
    // 3; together 3 wins, and 0x1000 is stored.
    for (const Style_Case& c : cases) {
        Add_Text_to_SVA(area, 10, 10, "t", c.font, BLACK_CI, 0);
        EXPECT_EQ(Last()->x1, c.style) << std::hex << c.font;
        EXPECT_EQ(Last()->font, c.stored) << std::hex << c.font;
    }
    // other text kinds know only bold; the fields drop 0x1000 as well
    int value = 0, enabled = 1;
    // Only the bold bit 0x10000 is taken out here. The 0x20000 bit is not understood as a shadow
    // and stays in the stored font, hence 0x21000.
    Add_Check_Box_to_SVA(area, 30, 30, "k", 0x31000, BLACK_CI, &value, &enabled);
    EXPECT_EQ(Last()->x1, SVA_STYLE_BOLD);
    EXPECT_EQ(Last()->font, 0x21000);
    double number = 0;
    Add_Float_Field_to_SVA(area, 30, 30, &number, "%6.2f", 0x11002, BLACK_CI, &enabled);
    EXPECT_EQ(Last()->x1, SVA_STYLE_BOLD);
    EXPECT_EQ(Last()->font, 0x0002);
}

TEST_F(SvaItems, NumberFieldWidthIsTheFormatAppliedToZero)
{
    // With this format the value prints as ten characters, so a width of 8 can only come from
    // formatting zero.
    double number = 123456.789;
    int enabled = 1;
    Add_Float_Field_to_SVA(area, 30, 30, &number, "%8.3f", QUB_FONT_NORMAL, BLACK_CI, &enabled);
    EXPECT_EQ(Last()->aux, 8);   // "   0.000"
    EXPECT_STREQ(Last()->text, "%8.3f");
    // The item keeps the address of the caller's variable, not its value, so the variable has to
    // live as long as the item is used.
    EXPECT_EQ(Last()->number, &number);
    EXPECT_EQ(Last()->text2, nullptr);
    Set_SVA_Field_Inactive_Text(area, "gesperrt");
    EXPECT_STREQ(Last()->text2, "gesperrt");
    // The double* callback goes into number_callback, and change_callback stays null.
    Set_SVA_Change_Callback(area, Remember_Number);
    EXPECT_EQ(Last()->number_callback, &Remember_Number);
    EXPECT_EQ(Last()->change_callback, nullptr);
}

TEST_F(SvaItems, TextFieldCapacityIsTheBufferLengthAtConstruction)
{
    char buffer[32] = "S355      ";   // ten characters: the capacity
    int enabled = 1;
    Add_String_Field_to_SVA(area, 30, 30, buffer, QUB_FONT_NORMAL, BLACK_CI, &enabled);
    EXPECT_EQ(Last()->text, buffer);   // edited in place, not copied
    // The capacity is the string length of 10, not the array size of 32. A caller pads the buffer
    // with blanks to reserve room. The shown width in y1 starts out equal to the capacity.
    EXPECT_EQ(Last()->aux, 10);
    EXPECT_EQ(Last()->y1, 10);
    Set_SVA_String_Field_Width(area, 5);
    EXPECT_EQ(Last()->y1, 5);
    Set_SVA_String_Field_Width(area, 20);   // never wider than the capacity
    EXPECT_EQ(Last()->y1, 10);
    // a text field takes no change callback
    Set_SVA_Change_Callback(area, Remember_Value);
    EXPECT_EQ(Last()->change_callback, nullptr);
}

TEST_F(SvaItems, ChoiceListCorrectsTheSelection)
{
    static const SVA_Choice_Entry entries[] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    // Five entries have the indexes 0 to 4. An index outside them becomes 0 and is not clamped to
    // the nearest end, so 5 gives 0 and not 4.
    struct { int in, out; } cases[] = {{7, 0}, {5, 0}, {-1, 0}, {4, 4}, {0, 0}};
    int enabled = 1;
    for (auto c : cases) {
        int selected = c.in;
        // The correction is written through the pointer during this call, so the caller's own
        // variable has changed on return.
        Add_Choice_List_to_SVA(area, 20, 20, entries, QUB_FONT_NORMAL, 6, 5, &selected, &enabled);
        EXPECT_EQ(selected, c.out) << c.in;
    }
    // The cell size has to be read between these two calls, while font 0 is the current one.
    Pop_RFont(0);
    int cell = RFONT_WIDTH + RFONT_SPACE;
    Push_RFont();
    EXPECT_EQ(Last()->aux, 6 * cell);   // popup width: characters times the cell of font 0
    EXPECT_EQ(Last()->extra, 5);
    EXPECT_EQ(Last()->entries, entries);
    Set_SVA_Change_Callback(area, Remember_Value);
    EXPECT_EQ(Last()->change_callback, &Remember_Value);
    int selected = 9;
    // The same correction holds for tiles: 9 is beyond the three of this bitmap.
    Add_Bitmap_Choice_to_SVA(area, 10, 20, "t.bmp", 30, 16, 3, 0, &selected, &enabled);
    EXPECT_EQ(selected, 0);
}

TEST_F(SvaItems, ModifiersActOnlyOnTheirKind)
{
    int code = 0;
    Add_Hot_Area_to_SVA(area, 0, 0, 10, 10, 4, &code);
    Pin_SVA_Bitmap(area);   // not a bitmap: nothing
    EXPECT_EQ(Last()->aux, 0);
    Set_SVA_Hot_Area_Cursor(area, 18);
    EXPECT_EQ(Last()->aux, 18);
    Set_SVA_Hot_Area_Tooltip(area, "Hilfe", QUB_FONT_NORMAL | SVA_FONT_BOLD, BLACK_CI, 1);
    EXPECT_STREQ(Last()->text, "Hilfe");
    EXPECT_EQ(Last()->extra, 17);   // 1 for bold, 16 for the flag
    Set_SVA_Hot_Area_Tooltip(area, "Hilfe 2", QUB_FONT_NORMAL, BLACK_CI, 0);   // replaced, the old copy freed
    // The flags are set anew with each tooltip, not merged: the 17 from before is gone. The click
    // value and target of the hot area stay as they were.
    EXPECT_EQ(Last()->extra, 0);
    EXPECT_EQ(Last()->click_value, 4);
    EXPECT_EQ(Last()->target, &code);
    Add_Bitmap_to_SVA(area, "b.bmp", 0, 0, 20, 20, BLACK_CI);
    Pin_SVA_Bitmap(area);
    EXPECT_EQ(Last()->aux, 1);
    int on = 0, enabled = 1;
    Add_Check_Box_to_SVA(area, 30, 30, nullptr, QUB_FONT_NORMAL, BLACK_CI, &on, &enabled);
    EXPECT_EQ(Last()->text, nullptr);
    // Empty images are enough, since only their addresses are compared.
    static const TreeView_Image ticked{}, unticked{};
    Set_SVA_Check_Images(area, &ticked, &unticked);
    EXPECT_EQ(Last()->image_on, &ticked);
    EXPECT_EQ(Last()->image_off, &unticked);
    char buffer[8] = "\n";
    Add_Text_Editor_to_SVA(area, 0, 0, 100, 60, buffer, 7, BLACK_CI, WHITE_CI, 1, &enabled);
    Set_SVA_Text_Editor_Font(area, 0);
    ASSERT_NE(Last()->editor, nullptr);
    EXPECT_EQ(Last()->editor->font, 0);
}

TEST_F(SvaItems, EditorStateAtCreation)
{
    char buffer[40] = "Bemerkung\n";
    int enabled = 1;
    Add_Text_Editor_to_SVA(area, 5, 6, 200, 100, buffer, 39, BLACK_CI, WHITE_CI, 1, &enabled);
    const SVA_Editor_State* e = Last()->editor;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->line_capacity, 50);
    EXPECT_NE(e->line_table, nullptr);
    EXPECT_EQ(e->font, 0x1003 | QUB_FONT_TYPED);   // the user's remark drawn as typed
    EXPECT_EQ(e->maximum_length, 39);
    // Nine letters and the line feed, which counts as part of the text.
    EXPECT_EQ(e->length, 10);
    EXPECT_EQ(e->text, buffer);
    // The state points back to its item, and both refer to the caller's buffer, so typing changes
    // that buffer directly.
    EXPECT_EQ(e->item, Last());
    EXPECT_EQ(e->first_visible_line, 0);
    EXPECT_EQ(Last()->text, buffer);
    EXPECT_EQ(Last()->aux, 1);
    EXPECT_EQ(Last()->extra, WHITE_CI);
}

TEST_F(SvaItems, RemoveFromMarkCutsTheListThere)
{
    Add_Text_to_SVA(area, 10, 10, "eins", QUB_FONT_NORMAL, BLACK_CI, 0);
    Add_Group_Mark_to_SVA(area, 1);
    Add_Text_to_SVA(area, 10, 30, "zwei", QUB_FONT_NORMAL, BLACK_CI, 0);
    Add_Group_Mark_to_SVA(area, 2);
    Add_Text_to_SVA(area, 10, 250, "drei", QUB_FONT_NORMAL, BLACK_CI, 0);
    // Set by the last text, at 250. Cutting that text off later must leave this value unchanged.
    int height = A()->content_height;
    Remove_SVA_Items_from_Mark(area, 9);   // no such mark
    EXPECT_EQ(Count_Items(), 5);
    Remove_SVA_Items_from_Mark(area, 2);
    // The mark goes together with the items behind it: "eins", mark 1 and "zwei" remain.
    EXPECT_EQ(Count_Items(), 3);
    EXPECT_STREQ(Last()->text, "zwei");
    EXPECT_EQ(Last()->next, nullptr);
    EXPECT_EQ(A()->content_height, height);   // the content size is not reduced
    Add_Text_to_SVA(area, 10, 40, "vier", QUB_FONT_NORMAL, BLACK_CI, 0);   // appends after the cut
    // A last_item still pointing at a removed item would lose the new text, and the count would
    // stay at 3.
    EXPECT_EQ(Count_Items(), 4);
    Clear_Scrollable_View_Area(area);
    Add_Group_Mark_to_SVA(area, 3);
    Add_Text_to_SVA(area, 10, 10, "x", QUB_FONT_NORMAL, BLACK_CI, 0);
    Remove_SVA_Items_from_Mark(area, 3);   // the mark was first: the list is empty
    EXPECT_EQ(A()->first_item, nullptr);
    EXPECT_EQ(A()->last_item, nullptr);
}

TEST_F(SvaItems, FreeSlotTakesNoItem)
{
    Undefine_Scrollable_View_Area(area);
    int value = 0;
    Add_Check_Box_to_SVA(area, 10, 10, "x", QUB_FONT_NORMAL, BLACK_CI, &value, &value);
    Add_Box_to_SVA(area, 0, 0, 100, 100, BLACK_CI);
    // The handle no longer names a defined area, so the record is read through its slot to show
    // that both calls above left it untouched.
    const Scrollable_View_Area* slot = SVA_Slot(area);
    EXPECT_EQ(slot->first_item, nullptr);
    EXPECT_EQ(slot->content_width, 0);
}

TEST_F(SvaItems, EveryKindIsFreedWithItsCopies)
{
    // the leak check of the sanitizer build holds the ownership: every copy
    // an item made is freed with the list, no caller's buffer is
    static const SVA_Mask_Image mask{8, 2, 1, (const unsigned char*)"\xFF\x81"};
    static const SVA_Choice_Entry entries[] = {{0, "a"}};
    int v = 0, enabled = 1, sel = 0, target = 0;
    double number = 1;
    char field[8] = "abc", text[8] = "\n";
    // The items are added in the order of their type numbers, 1 to 19, which the loop below relies
    // on. A new kind has to be added at the place of its number, and the count raised.
    Add_Text_to_SVA(area, 1, 10, "t", 0x1000, 0, 0);
    Add_Line_to_SVA(area, 0, 0, 5, 5, 0);
    Add_Bitmap_to_SVA(area, "b.bmp", 0, 0, 5, 5, 0);
    Add_Draw_Function_to_SVA(area, 0, 0, 5, 5, nullptr, nullptr);
    Add_Mask_Image_to_SVA(area, 0, 0, &mask, 0);
    Add_Rotated_Text_to_SVA(area, 0, 0, "r", 0x1000, 0, 90);
    Add_Check_Box_to_SVA(area, 30, 10, "c", 0x1000, 0, &v, &enabled);
    Add_Radio_Button_to_SVA(area, 30, 30, "r", 0x1000, 0, 1, &v, &enabled);
    Add_Select_Text_to_SVA(area, 30, 50, "s", 0x1000, 0, 0, 3, 1, &target);
    Add_Float_Field_to_SVA(area, 30, 70, &number, "%5.1f", 0x1000, 0, &enabled);
    // An inactive text or a tooltip gives the item a further copy to free, besides its main text.
    Set_SVA_Field_Inactive_Text(area, "-");
    Add_Box_to_SVA(area, 0, 0, 5, 5, 0);
    Add_Hot_Area_to_SVA(area, 0, 0, 5, 5, 1, &target);
    Set_SVA_Hot_Area_Tooltip(area, "tip", 0x1000, 0, 0);
    Add_Group_Mark_to_SVA(area, 1);
    Add_TreeViewImage_to_SVA(area, nullptr, 0, 0, 5, 5, 0);
    Add_String_Field_to_SVA(area, 30, 90, field, 0x1000, 0, &enabled);
    Set_SVA_Field_Inactive_Text(area, "-");
    Add_Choice_List_to_SVA(area, 30, 110, entries, 0x1000, 4, 1, &sel, &enabled);
    Add_Bitmap_Choice_to_SVA(area, 30, 130, "t.bmp", 10, 10, 1, 0, &sel, &enabled);
    Add_Bitmap_Button_to_SVA(area, 30, 150, 10, 10, "b.bmp", 0, 0, 0, "tip", 1, &target, &enabled);
    Add_Text_Editor_to_SVA(area, 0, 0, 50, 50, text, 7, 0, 15, 1, &enabled);
    EXPECT_EQ(Count_Items(), 19);
    int type = 1;
    for (SVA_Item* i = A()->first_item; i; i = i->next) EXPECT_EQ(i->type, type++);
    // Empties the list and resets the content size, but the area stays defined, so A() can still
    // be used.
    Free_SVA_Items(area);
    EXPECT_EQ(A()->first_item, nullptr);
    EXPECT_EQ(A()->content_width, 0);
    // The text field edits this buffer in place, so freeing the item must leave it alone.
    EXPECT_STREQ(field, "abc");
}
