// The bar of picture buttons on the headless screen, driven by event scripts:
// the main program's button bar with the shipped bitmap, and small bars of
// its tiles for overlaps, disabled items and submenus.
//
// Waits of the run's loop end at a button event or at its 100 ms wake-up; the
// script's "wait" stands for a wake-up with the pointer at rest, so a script
// that hovers moves, then waits. Every script ends with the pointer off the
// bar, where the run ends.
#include "lib/bitmap_menu.h"

#include "tests/lib/button_tiles.h"
#include "tests/platform/gfx_fixture.h"

#include <fstream>
#include <sstream>

namespace {

std::string Shipped_Bitmap()
{
    const char* data = getenv("KX_TEST_DATA");
    return std::string(data ? data : "tests/lib/data") + "/../../../data/Buttons.bmp";
}

std::string Read_All(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class BitmapMenu : public GfxTest {
protected:
    std::string bitmap;

    // The page loop of the prop sheet with the main bar's escape area, run
    // with the script: the bar's answer must be "Ende" (7), once.
    void Run_Page_Loop(const char* script);

    // A screen of width x height in the sheet colour, the pointer at (px, py).
    void Open(const std::string& script, int width = 640, int height = 120, int px = 5, int py = 100)
    {
        setenv("QUB_SCREEN", (std::to_string(width) + "x" + std::to_string(height)).c_str(), 1);
        Start(script);
        bitmap = Shipped_Bitmap();
        pxFgc(GetQUBColor(-1));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        msStCu(px, py);
        Set_Bitmap_Menu_Backfill(0);
    }

    // Whether the screen shows the tile (tx, ty) of w x h at (x, y): every
    // pixel of the tile but the key colour.
    static bool Shows_Tile(int x, int y, int tx, int ty, int w, int h)
    {
        std::vector<uint32_t> tiles = button_tiles::Pixels();
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++) {
                uint32_t t = tiles[(size_t)(ty + j) * button_tiles::WIDTH + tx + i];
                if (t != button_tiles::KEY && Pixel(x + i, y + j) != t) return false;
            }
        return true;
    }

    static bool Shows_Item(const Bitmap_Menu* bar, int k, int row)
    {
        const Bitmap_Menu_Item& item = bar->items[k];
        return Shows_Tile(bar->x0 + item.dx, bar->y0 + item.dy, item.normal_x, button_tiles::ROWS[row], item.width,
                          item.height);
    }

    static std::vector<uint32_t> Screen()
    {
        return std::vector<uint32_t>(QUBGfx_Pixels(), QUBGfx_Pixels() + (size_t)NPIXEL_X * NPIXEL_Y);
    }
};

// An item of the shipped tiles: column, box offset, code.
Bitmap_Menu_Item Item(int column, int dx, int dy, int code, const char* tooltip = nullptr, int state = 1)
{
    return Bitmap_Menu_Item{42, 37, column, 51, column, 89, column, 127, column, 165, dx, dy, state, code, tooltip,
                            nullptr};
}

}   // namespace

// The shipped bitmap is the picture that button_tiles.h draws, so the tiles
// that the bar cuts lie where its items say. KX_UPDATE_GOLDEN=1 writes it anew.
TEST(ButtonBitmap, ShippedFileIsTheDrawnPicture)
{
    std::string drawn = Bmp24(button_tiles::WIDTH, button_tiles::HEIGHT, button_tiles::Pixels());
    const char* update = getenv("KX_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream(Shipped_Bitmap(), std::ios::binary) << drawn;
        return;
    }
    EXPECT_TRUE(Read_All(Shipped_Bitmap()) == drawn) << Shipped_Bitmap();
}

// The main bar with the pointer resting on "Vorschau": hover tile and tooltip,
// compared with the reference picture; when the pointer leaves, the tooltip
// goes and the screen is as before the run.
TEST_F(BitmapMenu, MainBarHoverLooksLikeItsReference)
{
    Open("wait 100\nwait 100\nscreenshot bitmap_menu.png\nmove 10 100\n");
    Bitmap_Menu* bar = Main_Button_Bar(bitmap.c_str());
    ASSERT_EQ(bar->x0, 640 - 321);
    ASSERT_EQ(bar->x1, 640 - 6);
    Draw_Bitmap_Menu(bar);
    for (int k = 0; k < 7; k++) EXPECT_TRUE(Shows_Item(bar, k, 0)) << k;
    std::vector<uint32_t> before = Screen();
    msStCu(bar->x0 + 90 + 21, bar->y0 + 6 + 18);
    EXPECT_EQ(Run_Bitmap_Menu(bar), 0);
    std::vector<uint32_t> after = Screen();
    size_t differ = 0, first = 0;
    for (size_t i = 0; i < after.size(); i++)
        if (after[i] != before[i] && !differ++) first = i;
    EXPECT_EQ(differ, 0u) << first % 640 << ", " << first / 640;

    Png shot;
    ASSERT_TRUE(Read_Png(dir + "/bitmap_menu.png", shot));
    const char* update = getenv("KX_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::filesystem::copy_file(dir + "/bitmap_menu.png", Reference_Path("bitmap_menu.png"),
                                   std::filesystem::copy_options::overwrite_existing);
        return;
    }
    Png reference;
    ASSERT_TRUE(Read_Png(Reference_Path("bitmap_menu.png"), reference));
    ASSERT_EQ(reference.width, shot.width);
    ASSERT_EQ(reference.height, shot.height);
    EXPECT_TRUE(reference.pixels == shot.pixels);
}

// Press on "Druckeinstellung", drag off the bar and release there: the code
// is answered; while held the item shows its pressed tile, after the release
// its normal tile.
TEST_F(BitmapMenu, PressedItemIsChosenWhereverTheButtonIsReleased)
{
    Open("wait 100\ndown 384 33\nwait 100\nscreenshot pressed.png\nmove 100 100\nup 100 100\n");
    Bitmap_Menu* bar = Main_Button_Bar(bitmap.c_str());
    Draw_Bitmap_Menu(bar);
    msStCu(bar->x0 + 45 + 21, bar->y0 + 6 + 24);   // (385, 36): inside "Druckeinstellung"
    EXPECT_EQ(Run_Bitmap_Menu(bar), 1);
    EXPECT_TRUE(Shows_Item(bar, 1, 0));
    EXPECT_EQ(M_LEFT, 0);
    Png pressed;
    ASSERT_TRUE(Read_Png(dir + "/pressed.png", pressed));
    std::vector<uint32_t> tiles = button_tiles::Pixels();
    // the glyph's ink at its pressed place (shifted by one pixel) is on the screen
    int differ = 0;
    for (int j = 0; j < 37; j++)
        for (int i = 0; i < 42; i++) {
            uint32_t t = tiles[(size_t)(165 + j) * button_tiles::WIDTH + 259 + i];
            if (t != button_tiles::KEY) differ += pressed.pixels[(size_t)(bar->y0 + 6 + j) * 640 + bar->x0 + 45 + i] != t;
        }
    EXPECT_EQ(differ, 0);
}

// How a run ends, with its answer: each script starts with the pointer at the
// point given over a bar of three items (codes 11, 12, 13) in the tiles of
// the shipped bitmap, the second disabled, the third overlapping the first.
TEST_F(BitmapMenu, RunAnswersTheClickedItemOrNothing)
{
    struct Case {
        const char* what;
        int x, y;
        const char* script;
        int answer;
    };
    // bar box (100, 20)-(300, 70); items: A (110, 25)-(151, 61), B disabled
    // (160, 25)-(201, 61), C (140, 30)-(181, 66) over A's right part
    const Case cases[] = {
        {"click on A", 120, 40, "wait 100\ndown 120 40\nwait 100\nup 120 40\nmove 5 100\n", 11},
        {"click where A and C overlap: A comes first", 145, 40, "wait 100\ndown 145 40\nwait 100\nup 145 40\nmove 5 100\n", 11},
        {"click on the disabled item", 195, 40, "wait 100\ndown 195 40\nup 195 40\nmove 5 100\n", 0},
        {"click on empty space in the box", 250, 40, "wait 100\ndown 250 40\nup 250 40\nmove 5 100\n", 0},
        {"the pointer leaves", 120, 40, "wait 100\nmove 120 80\nwait 100\n", 0},
        {"pointer off the box at the start", 5, 5, "wait 100\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.script, 640, 120, c.x, c.y);
        Bitmap_Menu_Item items[3] = {Item(1, 10, 5, 11), Item(44, 60, 5, 12, nullptr, 0), Item(130, 40, 10, 13)};
        Bitmap_Menu bar{3, 100, 20, 300, 70, bitmap.c_str(), items};
        Draw_Bitmap_Menu(&bar);
        Draw_Bitmap_Menu_Item_State(bar.x0, bar.y0, &items[1], &bar, BITMAP_MENU_HOVER);
        EXPECT_TRUE(Shows_Tile(160, 25, 44, 127, 42, 37));   // a disabled item shows its disabled tile whatever asked
        Draw_Bitmap_Menu(&bar);
        EXPECT_EQ(Run_Bitmap_Menu(&bar), c.answer);
        Exit_Grafik_Mode();
    }
}

// An item is entered only with the pointer strictly inside its box; on the
// border it keeps its normal tile. Once hovered, the border still counts.
TEST_F(BitmapMenu, BorderDoesNotEnterButKeepsAHoveredItem)
{
    // item box (110, 25)-(151, 61)
    Open("wait 100\nscreenshot border.png\nmove 111 40\nwait 100\nmove 110 40\nwait 100\nscreenshot kept.png\n"
         "move 5 100\n",
         640, 120, 110, 40);
    Bitmap_Menu_Item items[1] = {Item(1, 10, 5, 11)};
    Bitmap_Menu bar{1, 100, 20, 300, 70, bitmap.c_str(), items};
    Draw_Bitmap_Menu(&bar);
    EXPECT_EQ(Run_Bitmap_Menu(&bar), 0);
    Png border, kept;
    ASSERT_TRUE(Read_Png(dir + "/border.png", border));
    ASSERT_TRUE(Read_Png(dir + "/kept.png", kept));
    std::vector<uint32_t> tiles = button_tiles::Pixels();
    uint32_t normal_face = tiles[(size_t)(51 + 3) * button_tiles::WIDTH + 1 + 3];
    uint32_t hover_face = tiles[(size_t)(89 + 3) * button_tiles::WIDTH + 1 + 3];
    ASSERT_NE(normal_face, hover_face);
    EXPECT_EQ(border.pixels[(size_t)28 * 640 + 113], normal_face);
    EXPECT_EQ(kept.pixels[(size_t)28 * 640 + 113], hover_face);
}

// The tooltip box: W + 10 wide and L * RFONT_HEIGHT + 5 high from 20 pixels
// below the pointer; near the right and bottom edges it is moved so that it
// ends 5 pixels before them. Cases: room enough, and a screen of 60 rows with
// the item at the right edge.
TEST_F(BitmapMenu, TooltipStaysFivePixelsInsideTheScreen)
{
    struct Case {
        int width, height, item_dx, px, py;
        bool shifted;
    };
    const Case cases[] = {{400, 120, 10, 120, 30, false}, {400, 60, 250, 380, 30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        std::string shot = "tooltip.png";
        char script[128];
        snprintf(script, sizeof script, "wait 100\nwait 100\nscreenshot %s\nmove 5 5\n", shot.c_str());
        Open(script, c.width, c.height, c.px, c.py);
        Bitmap_Menu_Item items[1] = {Item(173, c.item_dx, 0, 7, "Ende\nder Bearbeitung")};
        Bitmap_Menu bar{1, 100, 10, 399, 50, bitmap.c_str(), items};
        Draw_Bitmap_Menu(&bar);
        Pop_RFont(4096);
        int ox = 0, oy = 0, e1[4] = {0, 0, 0, 0}, e2[4] = {0, 0, 0, 0}, lh = 0;
        pxQTxX("Ende", 4, &ox, &oy, e1, &lh);
        pxQTxX("der Bearbeitung", 15, &ox, &oy, e2, &lh);
        int w = std::max(e1[1] - e1[0], e2[1] - e2[0]) + 10, h = 2 * RFONT_HEIGHT + 5;
        Push_RFont();
        EXPECT_EQ(Run_Bitmap_Menu(&bar), 0);
        int left = c.px, top = c.py + 20;
        if (c.shifted) {
            left = c.width - 5 - w;
            top = c.height - 5 - h;
        }
        Png p;
        ASSERT_TRUE(Read_Png(dir + "/" + shot, p));
        auto at = [&](int x, int y) { return p.pixels[(size_t)y * c.width + x]; };
        // the black frame on the four edges, white inside, sheet colour outside
        EXPECT_EQ(at(left, top + 3), 0u);
        EXPECT_EQ(at(left + w, top + 3), 0u);
        EXPECT_EQ(at(left + 3, top), 0u);
        EXPECT_EQ(at(left + 3, top + h), 0u);
        EXPECT_EQ(at(left + 2, top + 2), 0xFFFFFFu);
        EXPECT_NE(at(left + w + 1, top + 3), 0u);
        EXPECT_NE(at(left + 3, top + h + 1), 0u);
        Exit_Grafik_Mode();
    }
}

// An item without tooltip text shows nothing when the pointer rests on it.
TEST_F(BitmapMenu, ItemWithoutTooltipShowsNothing)
{
    Open("wait 100\nwait 100\nwait 100\nmove 5 100\n", 640, 120, 120, 40);
    Bitmap_Menu_Item items[1] = {Item(1, 10, 5, 11)};
    Bitmap_Menu bar{1, 100, 20, 300, 70, bitmap.c_str(), items};
    Draw_Bitmap_Menu(&bar);
    std::vector<uint32_t> before = Screen();
    EXPECT_EQ(Run_Bitmap_Menu(&bar), 0);
    EXPECT_TRUE(Screen() == before);
}

// A submenu drops below its item while the pointer rests on it; a click on
// the submenu's item is the run's answer, and the dropped background is put
// back when the run ends.
TEST_F(BitmapMenu, SubmenuItemChosenBecomesTheAnswer)
{
    // the item (110, 25)-(151, 61); the submenu bar (110, 70)-(160, 110) with
    // one item (112, 72)-(153, 108)
    Open("wait 100\nwait 100\nmove 130 66\nwait 100\nmove 130 90\nwait 100\nwait 100\ndown 130 90\nwait 100\n"
         "up 130 90\nmove 5 100\n",
         640, 140, 130, 40);
    Bitmap_Menu_Item sub_items[1] = {Item(216, 2, 2, 21)};
    Bitmap_Menu sub{1, 110, 70, 160, 110, bitmap.c_str(), sub_items};
    Bitmap_Menu_Item items[1] = {Item(1, 10, 5, 11)};
    items[0].submenu = &sub;
    Bitmap_Menu bar{1, 100, 20, 300, 68, bitmap.c_str(), items};
    Draw_Bitmap_Menu(&bar);
    std::vector<uint32_t> before = Screen();
    EXPECT_EQ(Run_Bitmap_Menu(&bar), 21);
    EXPECT_TRUE(Screen() == before);
}

// With the backfill on, the item's box is filled in the sheet colour before
// the tile, so the key-colour corners show the sheet colour, not what was there.
TEST_F(BitmapMenu, BackfillPaintsTheBoxFirst)
{
    Open("");
    pxFgc(BLACK_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Bitmap_Menu_Item items[1] = {Item(1, 10, 5, 11)};
    Bitmap_Menu bar{1, 100, 20, 300, 70, bitmap.c_str(), items};
    Draw_Bitmap_Menu(&bar);
    EXPECT_EQ(Pixel(110, 25), 0u);   // the key-colour corner leaves the screen alone
    Set_Bitmap_Menu_Backfill(1);
    Draw_Bitmap_Menu(&bar);
    Set_Bitmap_Menu_Backfill(0);
    int r = 0, g = 0, b = 0;
    pxQCR(GetQUBColor(-1), &r, &g, &b);
    EXPECT_EQ(Pixel(110, 25), (uint32_t)(r << 16 | g << 8 | b));
}

// The bar as the main program runs it: its box is an escape area that
// reports moves; when the sheet answers that area's code the bar's loop runs
// and its answer is acted on. Here "Ende" is pressed, then the window closed.
// The bar is run from its escape area: after a move onto it, and from a
// click with no move before it (the pointer rested on the button when the
// window came up); that first click used to do nothing.
TEST_F(BitmapMenu, PageLoopRunsTheBarFromItsEscapeArea)
{
    for (const char* script : {"move 600 30\nwait 100\ndown 600 30\nwait 100\nup 600 30\nmove 300 100\nclose\n",
                               "click 600 30\nwait 100\nmove 300 100\nclose\n"}) {
        SCOPED_TRACE(script);
        Run_Page_Loop(script);
    }
}

void BitmapMenu::Run_Page_Loop(const char* script)
{
    enum { BAR = 31, BREAK = 32 };
    // "Ende" of the bar on the 640-pixel screen: box (589, 9)-(630, 45)
    Open(script);
    Init_Prop_Sheets();
    ASSERT_EQ(Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 10, 1), 1);
    Set_Windows_Break_Button(BREAK);
    Bitmap_Menu* bar = Main_Button_Bar(bitmap.c_str());
    Draw_Bitmap_Menu(bar);
    int escape = Add_Escape_Area_to_PS(bar->x0, bar->y0, bar->x1, bar->y1, 1, BAR);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    Activate_Prop_Sheet();
    std::vector<int> chosen;
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code != BAR) break;
        int answer = Run_Bitmap_Menu(bar);
        if (answer) chosen.push_back(answer);
    }
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    EXPECT_EQ(chosen, std::vector<int>{7});
}
