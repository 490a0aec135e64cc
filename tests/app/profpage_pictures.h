// profpage_pictures.h - the pictures of the profile input block, drawn by
// program: data/bmp_t/Prof_ManagerS.bmp (56 x 48, a catalogue sheet with an
// I-section beside it, the symbol of the profile manager),
// data/bmp_t/but_options.bmp (four tiles of 50 x 24 in one row: disabled,
// normal, hover, pressed; a framed button with three dots on white, the key
// colour the block leaves out) and data/SniKX.bmp (56 x 15, the name KX-SEKTA
// in white on a blue band). The suite checks
// that the shipped files are exactly these pictures; after a change here,
// write them anew with KX_UPDATE_GOLDEN=1 and look at them.
#ifndef KX_TESTS_APP_PROFPAGE_PICTURES_H
#define KX_TESTS_APP_PROFPAGE_PICTURES_H

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace profpage_pictures {

struct Canvas {
    int width, height;
    std::vector<uint32_t> p;
    Canvas(int w, int h, uint32_t paper) : width(w), height(h), p((size_t)w * h, paper) {}
    void Dot(int x, int y, uint32_t c)
    {
        if (x >= 0 && y >= 0 && x < width && y < height) p[(size_t)y * width + x] = c;
    }
    void Rect(int x0, int y0, int x1, int y1, uint32_t c)
    {
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) Dot(x, y, c);
    }
    void Frame(int x0, int y0, int x1, int y1, uint32_t c)
    {
        Rect(x0, y0, x1, y0, c);
        Rect(x0, y1, x1, y1, c);
        Rect(x0, y0, x0, y1, c);
        Rect(x1, y0, x1, y1, c);
    }
};

// The profile manager: a sheet of the catalogue with its rows, and the
// section of a rolled I-beam (flanges, web) in the section colour of the pages.
inline std::vector<uint32_t> Manager_Picture()
{
    Canvas c(56, 48, 0xE6EEE6);
    c.Frame(0, 0, 55, 47, 0x7DAC7D);
    // the sheet
    c.Rect(4, 5, 27, 42, 0xFFFFFF);
    c.Frame(4, 5, 27, 42, 0x505050);
    c.Rect(4, 5, 27, 10, 0x7DAC7D);
    for (int y = 14; y <= 38; y += 4) c.Rect(7, y, 24, y, 0xA0A0A0);
    // the I-section
    const uint32_t fill = 0xD5D5FF, ink = 0x000000;
    c.Rect(31, 8, 51, 12, fill);
    c.Rect(31, 36, 51, 40, fill);
    c.Rect(39, 13, 43, 35, fill);
    c.Frame(31, 8, 51, 12, ink);
    c.Frame(31, 36, 51, 40, ink);
    c.Rect(39, 12, 39, 36, ink);
    c.Rect(43, 12, 43, 36, ink);
    return c.p;
}

// One button tile at column k: 0 disabled, 1 normal, 2 hover, 3 pressed.
inline void Options_Tile(Canvas& c, int k)
{
    const int x0 = 50 * k;
    static const uint32_t FACE[4] = {0xE8E8E8, 0xE0E0E0, 0xF4F4D0, 0xC8C8C8};
    static const uint32_t DOTS[4] = {0xA0A0A0, 0x000000, 0x000080, 0x000000};
    const uint32_t light = k == 3 ? 0x808080 : 0xFFFFFF, dark = k == 3 ? 0xFFFFFF : 0x808080;
    c.Rect(x0 + 2, 2, x0 + 47, 21, FACE[k]);
    c.Frame(x0 + 1, 1, x0 + 48, 22, k == 0 ? 0xA0A0A0 : 0x404040);
    c.Rect(x0 + 2, 2, x0 + 47, 2, light);
    c.Rect(x0 + 2, 2, x0 + 2, 21, light);
    c.Rect(x0 + 2, 21, x0 + 47, 21, dark);
    c.Rect(x0 + 47, 2, x0 + 47, 21, dark);
    const int shift = k == 3 ? 1 : 0;
    for (int i = 0; i < 3; i++) {
        const int dx = x0 + 18 + 6 * i + shift;
        c.Rect(dx, 12 + shift, dx + 2, 14 + shift, DOTS[k]);
    }
}

inline std::vector<uint32_t> Options_Button()
{
    Canvas c(200, 24, 0xFFFFFF);
    for (int k = 0; k < 4; k++) Options_Tile(c, k);
    return c.p;
}

// The name KX-SEKTA in white letters of 5 x 7 pixels on a blue band: the
// picture completes the label "Profil aus" of the third source button. The
// letters are not pure white: a page whose background is white would see
// through them (the block draws the picture with the page background as key).
inline std::vector<uint32_t> Sekta_Mark()
{
    struct Glyph {
        char letter;
        const char* rows[7];
    };
    static const Glyph GLYPHS[] = {
        {'K', {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"}},
        {'X', {"X...X", "X...X", ".X.X.", "..X..", ".X.X.", "X...X", "X...X"}},
        {'-', {".....", ".....", ".....", "XXXX.", ".....", ".....", "....."}},
        {'S', {".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."}},
        {'E', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"}},
        {'T', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."}},
        {'A', {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
    };
    Canvas c(56, 15, 0x0402FC);
    c.Frame(0, 0, 55, 14, 0x000080);
    const char* name = "KX-SEKTA";
    for (int k = 0; name[k]; k++)
        for (const Glyph& g : GLYPHS) {
            if (g.letter != name[k]) continue;
            for (int y = 0; y < 7; y++)
                for (int x = 0; x < 5; x++)
                    if (g.rows[y][x] == 'X') c.Dot(4 + 6 * k + x, 4 + y, 0xF0F0F0);
        }
    return c.p;
}

}  // namespace profpage_pictures

#endif
