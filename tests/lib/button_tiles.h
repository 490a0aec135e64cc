// button_tiles.h - the picture of the main program's button bar, data/Buttons.bmp,
// drawn by program: seven buttons in the columns of the bar's items (tile x
// 1, 44, 130, 173, 216, 259, 302; column 87 is free), each 42 x 37 pixels in
// four rows (y 51 normal, 89 hover, 127 disabled, 165 pressed), on the key
// colour RGB 192, 192, 192 that the bar leaves out. The suite of the bar
// checks that the shipped file is exactly this picture; after a change here,
// write it anew with KX_UPDATE_GOLDEN=1 (see bitmap_menu_test.cpp) and look
// at it.
#ifndef KX_TESTS_LIB_BUTTON_TILES_H
#define KX_TESTS_LIB_BUTTON_TILES_H

#include "support/pixel_canvas.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace button_tiles {

enum { WIDTH = 345, HEIGHT = 203, TILE_W = 42, TILE_H = 37 };
static const int COLUMNS[7] = {1, 44, 130, 173, 216, 259, 302};
static const int ROWS[4] = {51, 89, 127, 165};
static const uint32_t KEY = 0xC0C0C0;

using Canvas = kxtest::Pixel_Canvas;

// A ring of radius r about (cx, cy), about a pixel and a half wide inside r.
inline void Ring(Canvas& c, int cx, int cy, double r, uint32_t ink)
{
    for (int y = -(int)r - 1; y <= (int)r + 1; y++)
        for (int x = -(int)r - 1; x <= (int)r + 1; x++) {
            double d = std::sqrt((double)(x * x + y * y));
            if (d > r - 1.5 && d <= r) c.Dot(cx + x, cy + y, ink);
        }
}

// The strokes of the glyphs: two pixels wide.
inline void Stroke(Canvas& c, int x0, int y0, int x1, int y1, uint32_t ink) { c.Line(x0, y0, x1, y1, ink, 2); }

// The glyph of a column, drawn at offset (dx, dy) in the ink given.
inline void Glyph(Canvas& c, int column, int dx, int dy, uint32_t ink, bool grey)
{
    uint32_t paper = grey ? 0xE8E8E8 : 0xFFFFFF;
    switch (column) {
    case 1:   // drucken: a printer with its sheet
        c.Rect(13 + dx, 8 + dy, 28 + dx, 16 + dy, paper);
        Stroke(c, 13 + dx, 8 + dy, 27 + dx, 8 + dy, ink);
        c.Rect(8 + dx, 16 + dy, 33 + dx, 26 + dy, ink);
        c.Rect(13 + dx, 22 + dy, 28 + dx, 29 + dy, paper);
        break;
    case 44:   // plotten: a pen drawing a curve
        for (int x = 8; x <= 32; x++) c.Dot(x + dx, 26 + dy - (int)std::lround(6 * std::sin((x - 8) / 4.0)), ink);
        Stroke(c, 20 + dx, 22 + dy, 31 + dx, 7 + dy, ink);
        Stroke(c, 21 + dx, 23 + dy, 32 + dx, 8 + dy, ink);
        break;
    case 130:   // Hilfe: a question mark in a ring
        Ring(c, 20 + dx, 18 + dy, 12.0, ink);
        Stroke(c, 16 + dx, 13 + dy, 19 + dx, 10 + dy, ink);
        Stroke(c, 19 + dx, 10 + dy, 23 + dx, 12 + dy, ink);
        Stroke(c, 23 + dx, 12 + dy, 20 + dx, 18 + dy, ink);
        c.Rect(20 + dx, 18 + dy, 21 + dx, 20 + dy, ink);
        c.Rect(20 + dx, 23 + dy, 21 + dx, 24 + dy, ink);
        break;
    case 173:   // Ende: a cross
        Stroke(c, 11 + dx, 9 + dy, 29 + dx, 27 + dy, ink);
        Stroke(c, 12 + dx, 9 + dy, 30 + dx, 27 + dy, ink);
        Stroke(c, 29 + dx, 9 + dy, 11 + dx, 27 + dy, ink);
        Stroke(c, 30 + dx, 9 + dy, 12 + dx, 27 + dy, ink);
        break;
    case 216:   // Vorschau: a magnifier over a sheet
        c.Rect(9 + dx, 7 + dy, 25 + dx, 29 + dy, paper);
        for (int y = 10; y <= 26; y += 4) Stroke(c, 11 + dx, y + dy, 22 + dx, y + dy, grey ? ink : 0x909090);
        Ring(c, 21 + dx, 16 + dy, 7.0, ink);
        Stroke(c, 26 + dx, 21 + dy, 32 + dx, 28 + dy, ink);
        break;
    case 259:   // Druckeinstellung: three sliders
        for (int k = 0; k < 3; k++) {
            int y = 10 + 8 * k;
            Stroke(c, 8 + dx, y + dy, 32 + dx, y + dy, ink);
            int knob = 12 + 7 * ((k * 2 + 1) % 3);
            c.Rect(knob + dx, y - 3 + dy, knob + 3 + dx, y + 3 + dy, ink);
        }
        break;
    default:   // nationaler Anhang: a flag of three stripes on its pole
        Stroke(c, 9 + dx, 6 + dy, 9 + dx, 31 + dy, ink);
        c.Rect(12 + dx, 8 + dy, 32 + dx, 13 + dy, grey ? 0x606060 : 0x000000);
        c.Rect(12 + dx, 14 + dy, 32 + dx, 19 + dy, grey ? 0x909090 : 0xDD0000);
        c.Rect(12 + dx, 20 + dy, 32 + dx, 25 + dy, grey ? 0xB8B8B8 : 0xFFCC00);
        break;
    }
}

// The ink of a column's glyph in the states that show it in colour.
inline uint32_t Ink(int column)
{
    switch (column) {
    case 1: return 0x303848;
    case 44: return 0x1050A0;
    case 130: return 0x1060C0;
    case 173: return 0xC01818;
    case 216: return 0x205080;
    case 259: return 0x306030;
    default: return 0x403020;
    }
}

// One button: a face with rounded corners (the corner pixels stay key
// colour), a frame raised (normal, hover, disabled) or sunken (pressed).
inline void Button(Canvas& c, int column, int state)
{
    uint32_t face = state == 1 ? 0xDCE8F8 : state == 3 ? 0xC8C4BC : 0xD4D0C8;
    uint32_t light = state == 3 ? 0x808080 : 0xFFFFFF, dark = state == 3 ? 0xFFFFFF : 0x808080;
    if (state == 1) dark = 0x3060B0;
    c.Raised(0, 0, TILE_W - 1, TILE_H - 1, face, light, dark);
    int shift = state == 3 ? 1 : 0;
    if (state == 2) Glyph(c, column, 0, 0, 0xA0A0A0, true);
    else Glyph(c, column, shift, shift, Ink(column), false);
}

// The pixels, top row first (0xRRGGBB). Rows: 0 normal, 1 hover, 2 disabled, 3 pressed.
inline std::vector<uint32_t> Pixels()
{
    Canvas c(WIDTH, HEIGHT, KEY);
    for (int column : COLUMNS)
        for (int row = 0; row < 4; row++) {
            c.Tile(column, ROWS[row], TILE_W, TILE_H);
            Button(c, column, row);
        }
    return c.pixels;
}

}   // namespace button_tiles

#endif
