// picmenu_test.cpp - the picture-tile menus driven by event scripts on the
// headless screen: the tile clicked is the answer, Escape and a click outside
// give 99, a wide title widens the sheet and centres the tiles, the second
// opening puts the pointer where the user left it, and the menu's picture.
#include "dlgkit/picmenu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "kit_fixture.h"

namespace {

enum { TW = 40, TH = 30 };

// Three tiles side by side, drawn here: a filled square, a ring and a cross
// in blue, green and red on white, the key colour around them.
std::string Strip_Bmp(int count, bool column)
{
    const uint32_t ink[3] = {0x2050C0, 0x208040, 0xC03020};
    int w = column ? TW : TW * count, h = column ? TH * count : TH;
    std::vector<uint32_t> p((size_t)w * h, 0xC0C0C0);
    for (int t = 0; t < count; t++) {
        int ox = column ? 0 : t * TW, oy = column ? t * TH : 0;
        for (int y = 2; y < TH - 2; y++)
            for (int x = 2; x < TW - 2; x++) {
                int dx = x - TW / 2, dy = y - TH / 2;
                bool mark = t % 3 == 0 ? (std::abs(dx) < 8 && std::abs(dy) < 8)
                          : t % 3 == 1 ? (dx * dx + dy * dy < 100 && dx * dx + dy * dy > 40)
                                       : (std::abs(dx - dy) < 2 || std::abs(dx + dy) < 2) && std::abs(dx) < 9;
                p[(size_t)(oy + y) * w + ox + x] = mark ? ink[t % 3] : 0xFFFFFF;
            }
    }
    return Bmp24(w, h, p);
}

class PictureMenu : public KitTest {
protected:
    std::string strip;
    int h = 0;   // line height of font 0
    Picture_Menu menu{};

    // Measures font 0 on a first screen, then opens the screen of the script.
    void Open_Menu_Screen(const std::string& script, bool column = false, const char* title = "Form")
    {
        Open();
        Pop_RFont(0);
        h = RFONT_HEIGHT;
        Push_RFont();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Open(script);
        strip = Write("tiles.bmp", Strip_Bmp(3, column));
        menu.start_x = 150;
        menu.start_y = 120;
        menu.x = 100;
        menu.y = 80;
        menu.title = title;
        menu.tile_width = TW;
        menu.tile_height = TH;
        menu.count = 3;
        menu.tooltips[0] = "Rechteck";
        menu.tooltips[1] = "Rohr";
        menu.tooltips[2] = "Kreuz";
        menu.bitmap = strip.c_str();
    }
    // Centre of tile k (0 ..) of the row menu at the default left offset 8.
    std::string Row_Tile(int k, int left = 8)
    {
        return std::to_string(100 + left + k * (TW + 5) + TW / 2) + " " + std::to_string(80 + 12 + h + TH / 2);
    }
    // The script is written before h is known: it is built from a fixed h
    // checked here.
    static constexpr int H = 15;
};

TEST_F(PictureMenu, RowMenuAnswersTheTileClickedAnd99ForEscapeOrOutside)
{
    // Row menu of three 40 x 30 tiles from (100, 80): tile k's centre at
    // x = 100 + 8 + 45 k + 20, y = 80 + 12 + h + 15.
    const int y = 80 + 12 + H + 15;
    const struct { std::string script; int result; } cases[] = {
        {"click " + std::to_string(100 + 8 + 45 + 20) + " " + std::to_string(y) + "\nmove 5 5\n", 2},
        {"click " + std::to_string(100 + 8 + 90 + 20) + " " + std::to_string(y) + "\nmove 5 5\n", 3},
        {"key Esc\nmove 5 5\n", PICTURE_MENU_ESCAPE},
        {"click 20 250\nmove 5 5\n", PICTURE_MENU_ESCAPE},
    };
    for (const auto& c : cases) {
        Open_Menu_Screen(c.script);
        ASSERT_EQ(h, H) << "the script's tile centres assume this line height";
        EXPECT_EQ(Picture_Menu_Row(menu), c.result) << c.script;
        int x0, y0, x1, y1;
        Picture_Menu_Last_Sheet(&x0, &y0, &x1, &y1);
        EXPECT_EQ(x1 - x0 + 1, 3 * (TW + 5) + 11);
        EXPECT_EQ(y1 - y0 + 1, H + TH + 20);
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

TEST_F(PictureMenu, ColumnMenuAnswersTheTileClicked)
{
    Open_Menu_Screen("", true);
    int width = TW + 16;
    for (const char* t : menu.tooltips) {
        if (!t) break;
        int x = 0, yy = 0, e[4], hh = 0;
        Pop_RFont(0);
        width = std::max(width, TW + pxQTxX(t, (int)strlen(t), &x, &yy, e, &hh) + 21);
        Push_RFont();
    }
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    // Tile 3 at the right edge, 8 in: centre x = 100 + width - 8 - 20.
    std::string at = std::to_string(100 + width - 8 - TW / 2) + " " + std::to_string(80 + 12 + H + 2 * (TH + 5) + TH / 2);
    Open_Menu_Screen("click " + at + "\nmove 5 5\n", true);
    EXPECT_EQ(Picture_Menu_Column(menu), 3);
    int x0, y0, x1, y1;
    Picture_Menu_Last_Sheet(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x1 - x0 + 1, width);
    EXPECT_EQ(y1 - y0 + 1, H + 3 * (TH + 5) + 15);
}

// A title wider than the row widens the sheet to its width + 16 and centres
// the tiles: the middle tile's centre is the sheet's centre.
TEST_F(PictureMenu, WideTitleWidensTheSheetAndCentresTheTiles)
{
    const char* title = "Querschnittsform des Obergurts";
    Open_Menu_Screen("", false, title);
    Pop_RFont(0);
    int x = 0, y = 0, e[4], hh = 0;
    int title_w = pxQTxX(title, (int)strlen(title), &x, &y, e, &hh);
    Push_RFont();
    ASSERT_GT(title_w + 16, 3 * (TW + 5) + 11);
    int width = title_w + 16, left = (width - (3 * (TW + 5) - 5)) / 2;
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Open_Menu_Screen("click " + Row_Tile(1, left) + "\nmove 5 5\n", false, title);
    EXPECT_EQ(Picture_Menu_Row(menu), 2);
    int x0, y0, x1, y1;
    Picture_Menu_Last_Sheet(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x1 - x0 + 1, width);
}

// The first opening puts the pointer on the first tile's centre; the second
// where the user left it within the sheet.
TEST_F(PictureMenu, SecondOpeningPutsThePointerWhereTheUserLeftIt)
{
    Open_Menu_Screen("move 170 125\nkey Esc\nkey Esc\n");
    EXPECT_EQ(Picture_Menu_Row(menu), PICTURE_MENU_ESCAPE);
    msStCu(5, 5);   // away; the first opening's place would be (128, 122)
    EXPECT_EQ(Picture_Menu_Row(menu), PICTURE_MENU_ESCAPE);
    // Where the pointer is now: the second opening put it at (170, 125).
    int mx = 0, my = 0;
    msStat(&mx, &my);
    EXPECT_EQ(mx, 170);
    EXPECT_EQ(my, 125);
}

TEST_F(PictureMenu, VisualCheckButtonIsAFramelessHashWithItsTooltip)
{
    Open();
    int b = Add_Visual_Check_Button(20, 20, 7);
    ASSERT_GT(b, 0);
    QUB_PS_Element* e = QUBGfx_Sheet_Element(b);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text, "#");
    EXPECT_EQ(e->comment, "optische Kontrolle");
    EXPECT_EQ(e->framed, 0);
    EXPECT_EQ(e->code, 7);
}

TEST_F(PictureMenu, PictureOfTheRowMenu)
{
    Open_Menu_Screen("move 5 5\nscreenshot picture_menu.png\nkey Esc\n");
    EXPECT_EQ(Picture_Menu_Row(menu), PICTURE_MENU_ESCAPE);
    Expect_Shot_Is_Reference(dir + "/picture_menu.png", "picture_menu.png");
}

}  // namespace
