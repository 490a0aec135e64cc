// gradelist_test.cpp - the grade choice lists of the material library (their
// entries, colours, keys and the search by key and family) and the kit's
// picture elements (which picture for which state, the click area).
#include "tests/dlgkit/kit_fixture.h"

#include <string>

#include "dlgkit/gradelist.h"
#include "lib/counted_alloc.h"

namespace {

// The texts lie in one block of equally wide, zero-terminated slots: with a text_size of 9, entry
// 20 starts at byte 180, and "C100/115" fills its slot exactly. Returning a std::string makes
// EXPECT_EQ compare contents instead of addresses.
std::string Text(const Grade_List* list, int i) { return list->texts + i * list->text_size; }

// The class names of EN 1992-1-1 Table 3.1 (normal weight) and Table 11.3.1
// (lightweight), the old classes of DIN 1045 (7.88) and the separators, in
// the order the long list shows them.
TEST(GradeList, LongConcreteListHoldsEveryFamilyInOrder)
{
    // Flags 7 is 1 (old B grades) + 2 (lightweight) + 4 ("frei"). With the C grades and three
    // separators that gives 5 + 1 + 15 + 1 + 11 + 1 + 1 = 35 rows.
    Grade_List* list = Make_Concrete_Grade_List(1, 7);
    ASSERT_EQ(list->count, 35);
    EXPECT_EQ(list->text_size, 9);
    // Keys count grades, not rows: separators have key -1 and flag 0x1000, so C12/15 in row 6 has
    // key 5. The flags of the other rows name their family, 0 for the C grades.
    const struct { int index; const char* text; int flags; int key; } rows[] = {
        {0, "B15", 1, 0},          {4, "B55", 1, 4},        {5, "-------", 0x1000, -1},
        {6, "C12/15", 0, 5},       {10, "C30/37", 0, 9},    {20, "C100/115", 0, 19},
        {21, "-------", 0x1000, -1}, {22, "LC12/13", 2, 5}, {32, "LC60/66", 2, 15},
        {33, "-------", 0x1000, -1}, {34, "frei", 4, 20}};
    for (const auto& r : rows) {
        EXPECT_EQ(Text(list, r.index), r.text) << r.index;
        EXPECT_EQ(list->flags[r.index], r.flags) << r.index;
        EXPECT_EQ(list->keys[r.index], r.key) << r.index;
    }
    EXPECT_EQ(list->colours[0], Nearest_Color_Index(0, 164, 0));
    EXPECT_EQ(list->colours[5], Nearest_Color_Index(234, 164, 0));
    EXPECT_EQ(list->colours[6], BLACK_CI);
    EXPECT_EQ(list->colours[22], Nearest_Color_Index(155, 126, 66));
    EXPECT_EQ(list->colours[34], Nearest_Color_Index(0, 0, 255));
    // The lightweight keys reuse 5 .. 15: the family mask tells them apart.
    EXPECT_EQ(Find_Grade_List_Key(list, 5, 2), 22);
    // Mask 0 finds the C grade, although the row 22 has the same key.
    EXPECT_EQ(Find_Grade_List_Key(list, 5, 0), 6);
    Free_Grade_List(list);
}

TEST(GradeList, FlagsLeaveOutTheirBlocks)
{
    // Blocks left out take their separator along: flags 2 gives 15 + 1 + 11 = 27 rows. Keys do not
    // move up, so without the old grades the first key is still 5. A lightweight_at of -1 means
    // that the block is not checked.
    const struct { int long_list, flags, count; int first_key; int lightweight_at; } cases[] = {
        {1, 2, 27, 5, 16},    // C grades from 0, lightweight block 16 .. 26
        {1, 0, 15, 5, -1},
        {1, 4, 17, 5, -1},    // separator and "frei" after C100/115
        {0, 1, 5, 0, -1},     // the short list: the old grades alone
        {0, 0, 0, -1, -1}};
    for (const auto& c : cases) {
        Grade_List* list = Make_Concrete_Grade_List(c.long_list, c.flags);
        EXPECT_EQ(list->count, c.count) << c.flags;
        // The empty list has no first key to look at.
        if (c.count) {
            EXPECT_EQ(list->keys[0], c.first_key) << c.flags;
        }
        if (c.lightweight_at >= 0) {
            EXPECT_EQ(Text(list, c.lightweight_at), "LC12/13");
            EXPECT_EQ(Text(list, c.lightweight_at + 10), "LC60/66");
        }
        Free_Grade_List(list);
    }
    Grade_List* list = Make_Concrete_Grade_List(1, 8);
    EXPECT_EQ(list->reduction_row, 1);
    Free_Grade_List(list);
}

TEST(GradeList, SteelListsByMode)
{
    // a and b are the texts expected in rows 4 and 5. They are null for mode 0, whose three rows
    // end before that.
    const struct { int mode, count; const char* a; const char* b; } cases[] = {
        {0, 3, nullptr, nullptr}, {1, 8, "BSt 500 (A)", "BSt 500 (B)"}, {2, 8, "B500A", "B500B"}};
    for (const auto& c : cases) {
        Grade_List* list = Make_Steel_Grade_List(c.mode);
        ASSERT_EQ(list->count, c.count);
        EXPECT_EQ(list->text_size, 13);
        EXPECT_EQ(Text(list, 0), "BSt 220/340");
        EXPECT_EQ(Text(list, 2), "BSt 500 S");
        if (c.a) {
            EXPECT_EQ(Text(list, 4), c.a);
            EXPECT_EQ(Text(list, 5), c.b);
            // Row and key drift apart here as well: row 4 has key 3, and row 7, behind the
            // separator in row 6, has key 5.
            EXPECT_EQ(list->keys[4], 3);
            EXPECT_EQ(Text(list, 7), "frei");
            EXPECT_EQ(list->flags[7], 0x20);
            EXPECT_EQ(list->keys[7], 5);
            EXPECT_EQ(list->flags[6], 0x1000);
        }
        Free_Grade_List(list);
    }
}

TEST(GradeList, EntryKeySkipsSeparatorsUpward)
{
    Grade_List* list = Make_Concrete_Grade_List(1, 7);
    // A separator answers with the key and flags of the grade above it: row 5 gives key 4 and flag
    // 1, those of B55. Indices outside the list, such as 35 with 35 rows, give key -1 and flags 0.
    const struct { int index, key, flags; } cases[] = {
        {5, 4, 1}, {21, 19, 0}, {33, 15, 2}, {34, 20, 4}, {35, -1, 0}, {-1, -1, 0}};
    for (const auto& c : cases) {
        // Preset to 99, a value no case expects, so that an output left unwritten is noticed.
        int key = 99, flags = 99;
        Grade_List_Entry_Key(list, c.index, &key, &flags);
        EXPECT_EQ(key, c.key) << c.index;
        EXPECT_EQ(flags, c.flags) << c.index;
    }
    Free_Grade_List(list);
}

TEST(GradeList, FreeingGivesEveryBlockBack)
{
    // Compared with a starting count rather than with 0, so blocks held from elsewhere do not
    // matter. The null call must leave the count alone too.
    int before = Inquire_Counted_Blocks();
    Free_Grade_List(Make_Concrete_Grade_List(1, 15));
    Free_Grade_List(Make_Steel_Grade_List(2));
    Free_Grade_List(nullptr);
    EXPECT_EQ(Inquire_Counted_Blocks(), before);
}

class KitPictureTest : public KitTest {};

TEST_F(KitPictureTest, PictureAnchorsItsBoxAndTakesClicksOnlyWhenEnabled)
{
    Open_Area();
    int target = 0;
    // Anchored at its bottom right corner: the box is (70, 80) .. (100, 100).
    Add_Kit_Picture(area, 100, 100, 20, 30, 2, 1, "on.bmp", "off.bmp", WHITE_CI, 7, &target, 1);
    // Height comes before width in the arguments: 20 high, 30 wide. The last argument, 0, disables
    // the element, which selects the second picture and leaves out the click area.
    Add_Kit_Picture(area, 10, 10, 20, 30, 4, 4, "on.bmp", "off.bmp", WHITE_CI, 8, &target, 0);
    std::vector<SVA_Item*> items = Items();
    ASSERT_EQ(items.size(), 3u);   // picture and click area; the disabled picture alone
    EXPECT_EQ(items[0]->type, SVA_BITMAP);
    EXPECT_STREQ(items[0]->text, "on.bmp");
    EXPECT_EQ(items[0]->x0, 70);
    EXPECT_EQ(items[0]->y0, 80);
    EXPECT_EQ(items[1]->type, SVA_HOT_AREA);
    EXPECT_EQ(items[1]->click_value, 7);
    EXPECT_STREQ(items[2]->text, "off.bmp");
    // The box may start outside the area; a negative coordinate is kept, not moved to 0.
    EXPECT_EQ(items[2]->x0, -5);   // centred: 10 - 15
    EXPECT_EQ(items[2]->y0, 0);    // middle: 10 - 10
    // Refers to the element added last, here the disabled one.
    EXPECT_EQ(Kit_Last_Element_Enabled(), 0);
}

TEST_F(KitPictureTest, RadioAndCheckShowThePictureOfTheirState)
{
    Open_Area();
    int selection = 2, value = 1, on = 1, off = 0;
    // The pictures are given as set, unset, set but disabled, unset and disabled. This button's
    // value 2 equals the selection, so it shows the first; the next has value 3 and is disabled,
    // so it shows the fourth.
    Add_Kit_Picture_Radio(area, 10, 30, 2, &selection, "rs.bmp", "ru.bmp", "rsd.bmp", "rud.bmp", &on);
    Add_Kit_Picture_Radio(area, 10, 50, 3, &selection, "rs.bmp", "ru.bmp", "rsd.bmp", "rud.bmp", &off);
    Add_Kit_Picture_Check(area, 10, 70, &value, "c1.bmp", "c0.bmp", "c1d.bmp", "c0d.bmp", &off);
    std::vector<SVA_Item*> items = Items();
    // Three elements of two items each, the control first and its picture after it, so pictures
    // have the odd indices.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0]->type, SVA_RADIO_BUTTON);
    EXPECT_EQ(items[0]->x0, 30);
    EXPECT_STREQ(items[1]->text, "rs.bmp");
    EXPECT_EQ(items[1]->y0, 20);
    EXPECT_EQ(items[1]->x1, 22);
    EXPECT_STREQ(items[3]->text, "rud.bmp");
    EXPECT_EQ(items[4]->type, SVA_CHECK_BOX);
    EXPECT_STREQ(items[5]->text, "c1d.bmp");
}

}  // namespace
