// The choice popups: their layout as closed forms of the field's point, the
// screen and the entries; and runs on a headless 400 x 300 screen driven by
// the event script (keys, clicks, the wheel), checking the stored selection,
// the pixels of the open popup and the screen and pointer put back.
#include "lib/sva_popup.h"

#include "tests/lib/sva_fixture.h"

// ---------------------------------------------------------------- layout

// Rows of 13 pixels, height = rows 13 + 6; below the field at Y + 5 when it
// fits with 30 pixels to spare, else above it ending 13 above Y, else on the
// larger side with (side - 48) / 13 rows.
TEST(PopupLayout, TextPopupOpensBelowAboveOrOnTheLargerSide)
{
    struct Case { int Y, entries, screen, top, bottom, rows; };
    const Case cases[] = {
        {300, 5, 768, 305, 376, 5},      // height 71 fits below (468 - 30)
        {740, 5, 768, 656, 727, 5},      // 28 below: above, 740 - 71 - 13
        {384, 60, 768, 389, 720, 25},    // neither: below (384 is not more than 384), (384 - 48) / 13 rows
        {400, 60, 768, 30, 387, 27},     // above is larger: (400 - 48) / 13 rows, 400 - 357 - 13
    };
    for (const Case& c : cases) {
        SVA_Popup_Layout l;
        SVA_Text_Popup_Layout(50, c.Y, 60, c.entries, 0, c.screen, &l);
        EXPECT_EQ(l.top, c.top) << c.Y;
        EXPECT_EQ(l.bottom, c.bottom) << c.Y;
        EXPECT_EQ(l.rows, c.rows) << c.Y;
        EXPECT_EQ(l.left, 43);            // X - 7
        EXPECT_EQ(l.right, 43 + 60 + 32);
        EXPECT_EQ(l.bar, c.rows < c.entries) << c.Y;
    }
    SVA_Popup_Layout odd;
    SVA_Text_Popup_Layout(50, 300, 61, 5, 0, 768, &odd);
    EXPECT_EQ(odd.right - odd.left, 62 + 32);   // the popup width rounded up to even
}

// Thumb = rows track / entries, at least 6; the window centred on the current
// entry; offset = scale first, rounded.
TEST(PopupLayout, ScrollBarThumbAndWindow)
{
    SVA_Popup_Layout l;
    SVA_Text_Popup_Layout(50, 384, 60, 60, 30, 768, &l);
    EXPECT_EQ(l.track, 331 - 32);
    EXPECT_EQ(l.thumb, 25 * 299 / 60);
    EXPECT_EQ(l.first, 30 - 12);
    EXPECT_DOUBLE_EQ(l.scale, (299.0 - 124) / (60 - 25));
    EXPECT_EQ(l.offset, (int)(l.scale * 18 + 0.5));
    SVA_Text_Popup_Layout(50, 384, 60, 60, 59, 768, &l);
    EXPECT_EQ(l.first, 60 - 25);   // the window ends with the last entry
    SVA_Text_Popup_Layout(50, 384, 60, 2000, 0, 768, &l);
    EXPECT_EQ(l.thumb, 6);         // 25 * 299 / 2000 = 3, raised to 6
    EXPECT_EQ(l.first, 0);
    SVA_Popup_Set_First(&l, 2000, 5000);
    EXPECT_EQ(l.first, 2000 - 25);
    EXPECT_EQ(l.offset, 299 - 6);  // the thumb at the track's end
}

// Rows of tile height + 4; below at Y + g (g = tile height rounded up to odd
// + 5) when it fits in the view with 7 to spare, above ending at Y, else on
// the larger side; with fewer rows than a third of the entries it opens below
// after all when the screen has room for more.
TEST(PopupLayout, BitmapPopupKeepsToTheViewUnlessTooFewRowsFit)
{
    struct Case { int area_top, area_bottom, Y, entries, screen, top, rows; };
    const Case cases[] = {
        {0, 300, 60, 4, 300, 76, 4},      // 62 high, 224 below
        {0, 300, 250, 10, 300, 104, 10},  // 34 below: above, 250 - 146
        {0, 300, 200, 30, 300, 40, 11},   // above larger: (200 - 33) / 14 rows, 200 - 160
        {0, 100, 50, 40, 600, 66, 20},    // 1 row above; the screen takes 37: entries / 2 below
    };
    for (const Case& c : cases) {
        SVA_Popup_Layout l;
        SVA_Bitmap_Popup_Layout(c.area_top, c.area_bottom, 50, c.Y, 16, 10, c.entries, 0, c.screen, &l);
        EXPECT_EQ(l.top, c.top) << c.Y;
        EXPECT_EQ(l.rows, c.rows) << c.Y;
        EXPECT_EQ(l.bottom, l.top + 14 * l.rows + 6) << c.Y;
        EXPECT_EQ(l.left, 50);
        EXPECT_EQ(l.right, 50 + 16 + 20);
    }
}

// ---------------------------------------------------------------- runs

static const SVA_Choice_Entry FIVE[] = {{0, "Null"}, {0, "Eins"}, {0, "Zwei"}, {0, "Drei"}, {0, "Vier"}};

// A choice list item of 5 entries, popup width 60, at the field point (50, 60):
// the popup spans x 43 .. 135, y 65 .. 136; entry i has its baseline at 78 + 13 i.
class Popup : public SvaTest {
protected:
    SVA_Item item{};
    int selected = 2;
    std::vector<SVA_Choice_Entry> entries;

    void Item(const SVA_Choice_Entry* table, int count)
    {
        entries.assign(table, table + count);
        item.type = SVA_CHOICE_LIST;
        item.font = 0x1000;
        item.aux = 60;
        item.extra = count;
        item.entries = entries.data();
        item.value = &selected;
    }
    void Open(const std::string& script)
    {
        SvaTest::Open(script);
        Set_MouseWheel_Activity(1);
    }
    int Run(const std::string& script)
    {
        Open(script);
        Item(FIVE, 5);
        return Run_SVA_Text_Popup(50, 60, &item);
    }
};

// Keys and clicks on the popup of 5 entries opened with entry 2 current:
// Enter answers 1 (the next field opens), everything else 0; *selected
// changes on Enter and on a click inside.
TEST_F(Popup, KeysAndClicks)
{
    struct Case { const char* script; int answer, selected; };
    const Case cases[] = {
        {"key Esc\n", 0, 2},                                         // no change
        {"key Down\nkey a\n", 0, 2},                                // another key: no change
        {"key Down\nkey Enter\n", 1, 3},
        {"key Down\nkey Down\nkey Down\nkey Down\nkey Enter\n", 1, 4},   // Down on the last entry
        {"key Up\nkey Up\nkey Up\nkey Enter\n", 1, 0},             // Up on the first entry
        {"move 80 120\nclick 80 80\n", 0, 1},   // (y - top - 2) / 13: y 80 is entry 1
        {"click 80 99\n", 0, 2},                 // a click on the current entry stores it
    };
    for (const Case& c : cases) {
        selected = 2;
        EXPECT_EQ(Run(c.script), c.answer) << c.script;
        EXPECT_EQ(selected, c.selected) << c.script;
        EXPECT_EQ(M_LEFT, 0) << c.script;   // a closing click is taken with its release
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

// A choice list of a dialog whose sheet takes the window's close request (a
// break code): the request closes the popup as Esc does, the Down and Enter
// behind it are not taken, and the dialog hears the request at its next
// edit (before, the popup went on and chose an entry with those keys).
TEST_F(Popup, CloseRequestOfTheDialogClosesThePopupAsEsc)
{
    Open("key Esc\nkey Down\nclose\nkey Down\nkey Enter\n");
    Set_Windows_Break_Button(9);
    Activate_Prop_Sheet();
    ASSERT_EQ(Edit_Prop_Sheet(), 9);   // the first edit installs the sheet's hook
    Item(FIVE, 5);
    EXPECT_EQ(Run_SVA_Text_Popup(50, 60, &item), 0);
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
}

TEST_F(Popup, TheHighlightFollowsThePointerAndTheScreenIsPutBack)
{
    Open("screenshot open.png\nmove 80 120\nscreenshot moved.png\nkey Esc\n");
    Item(FIVE, 5);
    std::vector<uint32_t> before(QUBGfx_Pixels(), QUBGfx_Pixels() + (size_t)NPIXEL_X * NPIXEL_Y);
    M_XPOS = 300;
    M_YPOS = 250;
    int depth = QUBMouse_Restriction_Depth();
    EXPECT_EQ(Run_SVA_Text_Popup(50, 60, &item), 0);
    const uint32_t highlight = 0x005096, background = 0xEBFFFF, red = 0xFF0000;
    Png open, moved;
    ASSERT_TRUE(Read_Png(dir + "/open.png", open));
    ASSERT_TRUE(Read_Png(dir + "/moved.png", moved));
    auto at = [](const Png& png, int x, int y) { return png.pixels[(size_t)y * png.width + x]; };
    // entry 2 current: its bar from (45, 93) to (133, 107); the rows of entries 1 and 3 plain
    EXPECT_EQ(at(open, 130, 95), highlight);
    EXPECT_EQ(at(open, 130, 85), background);
    EXPECT_EQ(at(open, 130, 110), background);
    // the field marker beside the field, right - 14 .. right - 4, Y - 9 .. Y + 1
    EXPECT_EQ(at(open, 121 + 5, 55), red);
    // the pointer at y 120 makes entry 4 current: (120 - 67) / 13
    EXPECT_EQ(at(moved, 130, 95), background);
    EXPECT_EQ(at(moved, 130, 121), highlight);
    // the popup's screen put back, the pointer and its restriction as before
    for (int y = 65; y <= 136; y++)
        for (int x = 43; x <= 135; x++) ASSERT_EQ(Pixel(x, y), before[(size_t)y * NPIXEL_X + x]) << x << "," << y;
    EXPECT_EQ(M_XPOS, 300);
    EXPECT_EQ(M_YPOS, 250);
    EXPECT_EQ(QUBMouse_Restriction_Depth(), depth);
}

static std::vector<SVA_Choice_Entry> Many(int n)
{
    static std::vector<std::string> texts;
    texts.clear();
    for (int i = 0; i < n; i++) texts.push_back("Eintrag " + std::to_string(i));
    std::vector<SVA_Choice_Entry> table;
    for (int i = 0; i < n; i++) table.push_back({0, texts[i].c_str()});
    return table;
}

// 60 entries at Y = 150 on a screen 300 high: (150 - 48) / 13 = 7 rows below,
// the window centred on entry 30 (first 27).
TEST_F(Popup, KeysAndTheWheelScrollALongList)
{
    struct Case { const char* script; int answer, selected; };
    const Case cases[] = {
        {"key Down\nkey Down\nkey Down\nkey Down\nkey Enter\n", 1, 34},   // leaves the window at 34
        {"key Up\nkey Enter\n", 1, 29},
        {"wheel -1\nkey Enter\n", 1, 31},     // downwards: first and current one down
        {"wheel 2\nkey Enter\n", 1, 29},      // upwards: one step for the event
    };
    for (const Case& c : cases) {
        Open(c.script);
        std::vector<SVA_Choice_Entry> table = Many(60);
        Item(table.data(), 60);
        selected = 30;
        EXPECT_EQ(Run_SVA_Text_Popup(50, 150, &item), c.answer) << c.script;
        EXPECT_EQ(selected, c.selected) << c.script;
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

TEST_F(Popup, TheScrollBarsArrowsStepTheWindow)
{
    // popup x 43 .. 135, y 155 .. 252; the arrow down at the bottom 14 pixels of the bar
    Open("down 128 245\nwait 100\nwait 100\nup 128 245\nkey Enter\n");
    std::vector<SVA_Choice_Entry> table = Many(60);
    Item(table.data(), 60);
    selected = 30;
    EXPECT_EQ(Run_SVA_Text_Popup(50, 150, &item), 1);
    EXPECT_EQ(selected, 33);   // three steps: at the press and after each 100 ms
}

// Tiles of 16 x 10 in a bitmap of 4 rows, entry k in the colour COLOURS[k]; at
// the field point (50, 60) in a view from 0 to 300 the popup spans x 50 .. 86,
// y 76 .. 138, row i from 76 + 14 i, its tile at (53, r + 3) .. (68, r + 12).
TEST_F(Popup, BitmapPopupDrawsTheTilesAndFramesTheCurrentOne)
{
    const uint32_t COLOURS[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0x808000};
    std::vector<uint32_t> pixels(32 * 40);
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 32; x++) pixels[(size_t)y * 32 + x] = x < 16 ? COLOURS[y / 10] : 0x404040;
    Open("screenshot tiles.png\nkey Down\nkey Enter\n");
    std::string file = Write("tiles.bmp", Bmp24(32, 40, pixels));
    SVA_Item tiles{};
    tiles.type = SVA_BITMAP_CHOICE;
    tiles.text = (char*)file.c_str();
    tiles.x1 = 16;
    tiles.y1 = 10;
    tiles.extra = 4;
    int choice = 1;
    tiles.value = &choice;
    EXPECT_EQ(Run_SVA_Bitmap_Popup(0, 300, 50, 60, &tiles), 1);
    EXPECT_EQ(choice, 2);
    Png png;
    ASSERT_TRUE(Read_Png(dir + "/tiles.png", png));
    auto at = [&](int x, int y) { return png.pixels[(size_t)y * png.width + x]; };
    for (int k = 0; k < 4; k++) EXPECT_EQ(at(60, 76 + 14 * k + 7), COLOURS[k]) << k;
    EXPECT_EQ(at(60, 90 + 1), 0x005096u);   // the current entry's double frame, r + 1 and r + 2
    EXPECT_EQ(at(60, 90 + 2), 0x005096u);
    EXPECT_EQ(at(51, 95), 0x005096u);       // its left lines at left + 1, left + 2
    EXPECT_EQ(at(60, 76 + 1), 0xEBFFFFu);   // entry 0 has none
}
