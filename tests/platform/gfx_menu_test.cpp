// The pull-down menu driven by event scripts: choices by keys and by the
// mouse, disabled entries and separators passed over, submenus, cancelling,
// the handler called after the menu is gone, and the picture of an open menu
// against a reference PNG.
#include "tests/platform/gfx_fixture.h"

// Each test scripts key and mouse events, opens a menu at the pointer and compares what
// Menue_Manager returns with what the chosen entry's handler left in the statics below. The return
// value is the entry's place counted from 1 in the menu where the choice was made, separators
// included, and 0 when nothing was chosen. A submenu counts from 1 again, so the recorded name is
// needed to tell its entries from those of the main menu. The screen is painted green before most
// menus open, so green marks pixels the menu does not cover.
static std::string s_called;
static int s_handler_x, s_handler_y, s_green_below;

// The name is appended, not assigned, so a handler called twice would give "aufauf" and fail the
// comparison. The pixel at (30, 30) lies in row 0 of a menu opened at (20, 20) and is read during
// the call, which shows whether the menu still stands then.
static void _Record(const char* name, int x, int y)
{
    s_called += name;
    s_handler_x = x;
    s_handler_y = y;
    s_green_below = (int)QUBGfx_Pixels()[30 * NPIXEL_X + 30];
}
static void Sort_Up(int x, int y) { _Record("auf", x, y); }
static void Sort_Down(int x, int y) { _Record("ab", x, y); }
static void Fill(int x, int y) { _Record("belegen", x, y); }
static void Print(int x, int y) { _Record("drucken", x, y); }

static const QUB_Menu_Entry SORT_ENTRIES[] = {
    {"aufsteigend", 1, nullptr, " ", 0, Sort_Up},
    {"absteigend", 1, nullptr, " ", 0, Sort_Down},
};
// Two entries; 11 is the length of the longest text, "aufsteigend", as 16 is that of "Spalte
// sortieren" in the main menu.
static const QUB_Menu SORT_MENU = {2, 11, {0, 0, 0}, SORT_ENTRIES};

// Rows from the menu's top + 2: 18 pixels an entry, 7 the separator. The menu
// opens at the pointer (20, 20): row 0 from y 22, the separator from 40,
// row 2 from 47, row 3 from 65.
static const int MENU_X = 20, MENU_Y = 20;
// Clicks aim near the middle of a row: row 0 covers y 22 to 39, row 2 47 to 64 and row 3 65 to 82.
// The separator click at y 43 below relies on the same heights.
static const int ROW0_Y = 30, ROW2_Y = 55, ROW3_Y = 73, ROW3_TOP = 65;

class GfxMenu : public GfxTest {
protected:
    // Not const, because tests switch entry 2 through its state, where 0 disables it. Each test
    // gets its own fixture object, so a change does not reach the next test.
    QUB_Menu_Entry entries[4] = {
        {"Spalte sortieren", 1, &SORT_MENU, " ", 0, nullptr},
        {nullptr, 0, nullptr, nullptr, 0, nullptr},
        {"Spalte belegen", 2, nullptr, " ", 0, Fill},
        {"Drucken", 1, nullptr, "_DRUCK", 0, Print},
    };
    QUB_Menu menu = {4, 16, {0, 0, 0}, entries};

    // Only s_called is cleared; the other statics keep their old values until a handler runs.
    int Run(const std::string& script, int x = MENU_X, int y = MENU_Y)
    {
        Exit_Grafik_Mode();
        Start(script);
        pxFgc(Nearest_RGB_Color(0, 200, 0));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        // Must follow Start, since a new graphics mode puts the pointer back to the middle of the
        // screen.
        msStCu(x, y);
        s_called.clear();
        return Menue_Manager(&menu);
    }
};

struct Menu_Case {
    const char* what;
    int fill_state;
    int answer;
    const char* called;
};

TEST_F(GfxMenu, ChoosesByKeysAndMouseAndCancels)
{
    const std::string row0 = " 30 " + std::to_string(ROW0_Y) + "\n", row2 = " 30 " + std::to_string(ROW2_Y) + "\n",
                      row3 = " 30 " + std::to_string(ROW3_Y) + "\n";
    // The first two scripts are equal: Down highlights row 0, the next Down passes the separator
    // to row 2 and Enter answers 3. With row 2 disabled the same keys reach row 3 and answer 4.
    const std::vector<std::pair<Menu_Case, std::string>> cases = {
        {{"Down skips the separator", 2, 3, "belegen"}, "key Down\nkey Down\nkey Enter\n"},
        {{"Down skips a disabled entry", 0, 4, "drucken"}, "key Down\nkey Down\nkey Enter\n"},
        {{"Up cycles to the last entry", 2, 4, "drucken"}, "key Up\nkey Enter\n"},
        {{"End and Home", 2, 2, "ab"}, "key End\nkey Home\nkey Right\nkey End\nkey Enter\n"},
        {{"a click chooses", 2, 4, "drucken"}, "click" + row3},
        {{"a click on a disabled entry does nothing", 0, 0, ""}, "click" + row2 + "key Esc\n"},
        {{"a click on the separator does nothing", 2, 3, "belegen"},
         "click 30 43\nkey Down\nkey Down\nkey Enter\n"},
        {{"Esc cancels", 2, 0, ""}, "key Down\nkey Esc\n"},
        {{"a click outside cancels", 2, 0, ""}, "click 190 140\n"},
        {{"Enter without a highlight does nothing", 2, 0, ""}, "key Enter\nkey Esc\n"},
        {{"the end of the script cancels", 2, 0, ""}, "key Down\n"},
        {{"Right opens the submenu at its first entry", 2, 2, "ab"},
         "key Down\nkey Right\nkey Down\nkey Enter\n"},
        {{"Enter opens the submenu", 2, 1, "auf"}, "key Down\nkey Enter\nkey Enter\n"},
        {{"Left closes the submenu only", 2, 3, "belegen"},
         "key Down\nkey Right\nkey Left\nkey Down\nkey Enter\n"},
        {{"Esc closes the submenu, a second Esc the menu", 2, 0, ""}, "click" + row0 + "key Esc\nkey Esc\n"},
        {{"a click on the menu while its submenu is open", 2, 4, "drucken"}, "click" + row0 + "click" + row3},
        {{"a click outside both cancels both", 2, 0, ""}, "click" + row0 + "click 190 140\n"},
        {{"a submenu opened by a click starts without highlight", 2, 1, "auf"},
         "click" + row0 + "key Down\nkey Enter\n"},
    };
    for (const auto& [c, script] : cases) {
        // Set for every case, as the entries outlive the single run.
        entries[2].state = c.fill_state;
        EXPECT_EQ(Run(script), c.answer) << c.what;
        EXPECT_EQ(s_called, c.called) << c.what;
        // Holds for the cases ended by a click too: the button must not read as held once the menu
        // has returned.
        EXPECT_EQ(M_LEFT, 0) << c.what;
    }
}

TEST_F(GfxMenu, HandlerRunsAfterTheMenuIsGoneBesideTheEntry)
{
    EXPECT_EQ(Run("click 30 " + std::to_string(ROW3_Y) + "\n"), 4);
    EXPECT_EQ(s_green_below, 0x00C800) << "the menu is removed before the handler runs";
    EXPECT_GT(s_handler_x, MENU_X + 40) << "right of the menu";
    EXPECT_EQ(s_handler_y, ROW3_TOP) << "at the top of the chosen entry";
    EXPECT_EQ(Pixel(30, ROW3_Y), 0x00C800u) << "the screen is put back";
}

TEST_F(GfxMenu, MenuIsKeptOnTheScreen)
{
    // The menu is asked for at (199, 149), the last pixel of the 200 x 150 screen, and the picture
    // is taken while it is open.
    EXPECT_EQ(Run("screenshot edge.png\nkey Esc\n", NPIXEL_X - 1, NPIXEL_Y - 1), 0);
    Png png;
    ASSERT_TRUE(Read_Png(dir + "/edge.png", png));
    EXPECT_NE(png.pixels[(size_t)(NPIXEL_Y - 1) * NPIXEL_X + NPIXEL_X - 1], 0x00C800u)
        << "the menu's edge lies on the screen's last pixel";
    // This is pixel (100, 90). The rows alone take 3 * 18 + 7 = 61 pixels, so a menu resting on
    // the bottom edge reaches up to it.
    EXPECT_NE(png.pixels[(size_t)(NPIXEL_Y - 60) * NPIXEL_X + NPIXEL_X - 100], 0x00C800u)
        << "the menu moved up and left to fit";
}

TEST_F(GfxMenu, OpenMenuMatchesItsReferencePicture)
{
    entries[2].state = 0;   // disabled: grey
    // Down highlights row 0, so one picture holds a highlighted, a disabled and a plain entry
    // besides the separator.
    EXPECT_EQ(Run("key Down\nscreenshot menu.png\nkey Esc\n"), 0);
    Png shot, reference;
    ASSERT_TRUE(Read_Png(dir + "/menu.png", shot));
    const char* data = getenv("KX_TEST_DATA");
    std::string path = std::string(data ? data : "tests/platform/data") + "/menu_open.png";
    ASSERT_TRUE(Read_Png(path, reference)) << path;
    // The sizes must agree before the loop, which indexes the reference by the length of the shot.
    ASSERT_EQ(shot.width, reference.width);
    ASSERT_EQ(shot.height, reference.height);
    size_t differing = 0;
    for (size_t i = 0; i < shot.pixels.size(); i++) differing += shot.pixels[i] != reference.pixels[i];
    EXPECT_EQ(differing, 0u) << "pixels that differ from " << path;
}

TEST_F(GfxMenu, NullOrEmptyMenuAnswersZero)
{
    Start("key Enter\n");
    EXPECT_EQ(Menue_Manager(nullptr), 0);
    // The entries pointer is valid here; the count of 0 alone makes the menu empty.
    QUB_Menu empty = {0, 0, {0, 0, 0}, entries};
    EXPECT_EQ(Menue_Manager(&empty), 0);
    EXPECT_EQ(hitkey(), 13) << "no key was taken";
}

// The steps of Run are repeated by hand because the clip has to be set after the green is painted
// and before the menu opens. The view (0, 0) to (5, 5) does not touch the menu at (20, 20), so a
// menu that obeyed it would leave the probed pixel (80, 73) green.
TEST_F(GfxMenu, CallersClipRectangleDoesNotCutTheMenu)
{
    Exit_Grafik_Mode();
    Start("screenshot clipped.png\nkey Esc\n");
    pxFgc(Nearest_RGB_Color(0, 200, 0));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    msStCu(MENU_X, MENU_Y);
    pxView(0, 0, 5, 5);   // the text editor clips to its own rectangle when its menu opens
    EXPECT_EQ(Menue_Manager(&menu), 0);
    Png png;
    ASSERT_TRUE(Read_Png(dir + "/clipped.png", png));
    EXPECT_EQ(png.pixels[(size_t)ROW3_Y * png.width + MENU_X + 60], 0xD4D0C8u) << "the menu in the sheet colour";
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x2, 5) << "the caller's view is back";
}
