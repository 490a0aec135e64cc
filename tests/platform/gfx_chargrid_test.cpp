// The grid of special characters driven by event scripts: a choice by click
// and by keys, cancelling, and which bytes it offers.
#include "tests/platform/gfx_fixture.h"

#include <set>

class GfxCharGrid : public GfxTest {};

// The grid at (10, 10): cells of 22 pixels from (14, 14), 8 to a row; the
// centre of cell (column c, row r) is (25 + 22 c, 25 + 22 r).
static const int GRID_X = 10, GRID_Y = 10;

struct Special_Case {
    const char* what;
    const char* script;
    int answer;
};

TEST_F(GfxCharGrid, ChoiceByClickAndKeysOrCancelled)
{
    const Special_Case cases[] = {
        {"a click on the first cell", "click 25 25\n", 0x84},               // ä
        {"a click on row 1, column 1", "click 47 47\n", 0x85},             // à
        {"Right highlights the first cell, Down the one below", "key Right\nkey Down\nkey Enter\n", 0x8A},   // è
        {"arrows stop at the edges", "key Left\nkey Up\nkey Left\nkey Enter\n", 0x84},
        {"the pointer's cell is highlighted", "move 47 25\nkey Enter\n", 0x94},   // ö
        {"Esc cancels", "key Right\nkey Esc\n", -1},
        {"a click outside cancels", "click 199 149\n", -1},
        {"a click on the grid's margin does nothing", "click 11 11\nkey Esc\n", -1},
        {"Enter without highlight does nothing", "key Enter\nkey Esc\n", -1},
        {"the end of the script cancels", "key Right\n", -1},
    };
    for (const Special_Case& c : cases) {
        Exit_Grafik_Mode();
        Start(c.script);
        msStCu(NPIXEL_X - 1, NPIXEL_Y - 1);
        EXPECT_EQ(Get_UserSelected_SpecialCharacter(GRID_X, GRID_Y), c.answer) << c.what;
        EXPECT_EQ(M_LEFT, 0) << c.what;
    }
}

TEST_F(GfxCharGrid, OffersOnlyBytesThePrintListShowsAlike)
{
    // The print font draws these CP850 bytes as signs of its own (the viewer's
    // table in docs/platform.md); 0xFD is ² in both and stays allowed.
    const std::set<int> print_signs = {0xF3, 0xF2, 0xF7, 0xFA, 0xB2, 0xEC, 0x88, 0x89, 0x8C, 0xA3, 0xB0, 0xB8,
                                       0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xC0, 0xC1, 0xC5, 0xC6, 0xC7, 0xC9, 0xCA,
                                       0xCB, 0xCC, 0xCE, 0xD0, 0xD2, 0xD3, 0xD6, 0xDA, 0xE0};
    const char* offered = QUB_Special_Characters();
    ASSERT_EQ(strlen(offered), (size_t)QUB_SPECIAL_COUNT);
    std::set<int> seen;
    for (int i = 0; i < QUB_SPECIAL_COUNT; i++) {
        int c = (unsigned char)offered[i];
        EXPECT_GE(c, 0x80) << "cell " << i << ": the keyboard has the ASCII characters";
        EXPECT_EQ(print_signs.count(c), 0u) << "cell " << i << " prints as another sign";
        EXPECT_TRUE(seen.insert(c).second) << "cell " << i << " twice";
    }
}

TEST_F(GfxCharGrid, GridIsKeptOnTheScreenAndTheScreenComesBack)
{
    Start("screenshot grid.png\nkey Esc\n");
    pxFgc(Nearest_RGB_Color(0, 200, 0));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(NPIXEL_X - 5, NPIXEL_Y - 5), -1);
    Png png;
    ASSERT_TRUE(Read_Png(dir + "/grid.png", png));
    EXPECT_NE(png.pixels[(size_t)(NPIXEL_Y - 1) * NPIXEL_X + NPIXEL_X - 1], 0x00C800u) << "the grid's corner";
    EXPECT_EQ(png.pixels[(size_t)(NPIXEL_Y - 68) * NPIXEL_X + NPIXEL_X - 112], 0xFFFFFFu) << "a cell, clear of its glyph";
    EXPECT_EQ(Pixel(NPIXEL_X - 112, NPIXEL_Y - 68), 0x00C800u) << "the screen is put back";
}

TEST_F(GfxCharGrid, CallersClipRectangleDoesNotCutTheGrid)
{
    Start("screenshot clipped.png\nkey Esc\n");
    pxView(0, 0, 5, 5);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(GRID_X, GRID_Y), -1);
    Png png;
    ASSERT_TRUE(Read_Png(dir + "/clipped.png", png));
    EXPECT_EQ(png.pixels[(size_t)(GRID_Y + 6) * png.width + GRID_X + 6], 0xFFFFFFu) << "the first cell";
}
