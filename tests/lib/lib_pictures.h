// lib_pictures.h - the pictures of lib/, drawn by program:
//   Glory3.bmp         144 x 108: the three buttons of the remarks dialog,
//                      36 x 36 tiles, rows 0 "abbrechen" (a red cross),
//                      36 "Hilfe" (a blue question mark), 72 "bestätigen"
//                      (a green tick), columns disabled, normal, under the
//                      pointer, pressed (sunken, the symbol a pixel lower
//                      right); the dialog's paper RGB 255, 251, 240 around
//                      the rounded corners is left out.
//   UComment.bmp        62 x 66: the dialog's emblem, a written sheet and a
//                      pencil, on the same paper.
//   Anima2.bmp        1021 x 86: the busy animation, twelve frames of
//                      84 x 84 at (1 + 85 k, 1): twelve dots on a ring, the
//                      dot k dark with a fading tail of two; yellow
//                      (255, 255, 0) is left out.
//   animsandclock.bmp  372 x 62: the sand clock, twelve frames of 31 x 62:
//                      a glass in a wooden frame whose upper sand sinks and
//                      lower sand rises by two rows a frame; grey
//                      (192, 192, 192) is left out.
// The suites of the remarks dialog, the busy animation and the progress
// panel check that the shipped files are exactly these pictures; after a
// change here write them anew with KX_UPDATE_GOLDEN=1 and look at them.
#ifndef KX_TESTS_LIB_LIB_PICTURES_H
#define KX_TESTS_LIB_LIB_PICTURES_H

#include "support/pixel_canvas.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace lib_pictures {

using Picture = kxtest::Pixel_Canvas;

static const uint32_t PAPER = 0xFFFBF0, FACE = 0xECE9D8, FACE_HOVER = 0xF8F4E4, FACE_OFF = 0xE4E4E4,
                      LIGHT = 0xFFFFFF, DARK = 0x808080, EDGE = 0x404040, SYMBOL_OFF = 0xA8A8A8;

enum { TILE = 36 };

// One symbol of the remark buttons in a tile, shifted by (s, s).
inline void Remark_Symbol(Picture& p, int row, int s, uint32_t c)
{
    if (row == 0) {   // cross
        p.Line(10 + s, 10 + s, 24 + s, 24 + s, c, 3);
        p.Line(24 + s, 10 + s, 10 + s, 24 + s, c, 3);
    } else if (row == 1) {   // question mark
        p.Rect(13 + s, 8 + s, 21 + s, 10 + s, c);
        p.Rect(11 + s, 10 + s, 13 + s, 12 + s, c);
        p.Rect(21 + s, 10 + s, 23 + s, 16 + s, c);
        p.Rect(17 + s, 16 + s, 22 + s, 18 + s, c);
        p.Rect(16 + s, 18 + s, 18 + s, 22 + s, c);
        p.Rect(16 + s, 25 + s, 18 + s, 27 + s, c);
    } else {   // tick
        p.Line(9 + s, 18 + s, 15 + s, 25 + s, c, 3);
        p.Line(15 + s, 25 + s, 26 + s, 10 + s, c, 3);
    }
}

inline Picture Glory3()
{
    static const uint32_t SYMBOL[3] = {0xC02020, 0x2050B0, 0x208040};
    Picture p(4 * TILE, 3 * TILE, PAPER);
    for (int row = 0; row < 3; row++)
        for (int k = 0; k < 4; k++) {
            p.Tile(k * TILE, row * TILE, TILE, TILE);
            p.Frame(1, 1, TILE - 2, TILE - 2, EDGE);
            p.Dot(1, 1, PAPER);
            p.Dot(TILE - 2, 1, PAPER);
            p.Dot(1, TILE - 2, PAPER);
            p.Dot(TILE - 2, TILE - 2, PAPER);
            const uint32_t face = k == 0 ? FACE_OFF : k == 2 ? FACE_HOVER : FACE;
            if (k == 3) p.Raised(2, 2, TILE - 3, TILE - 3, face, DARK, LIGHT);
            else p.Raised(2, 2, TILE - 3, TILE - 3, face, LIGHT, DARK);
            Remark_Symbol(p, row, k == 3 ? 1 : 0, k == 0 ? SYMBOL_OFF : SYMBOL[row]);
        }
    return p;
}

inline Picture UComment()
{
    Picture p(62, 66, PAPER);
    p.Rect(10, 6, 47, 61, 0xC8C8C8);   // shadow
    p.Rect(7, 3, 44, 58, LIGHT);
    p.Frame(7, 3, 44, 58, EDGE);
    for (int k = 0; k < 7; k++) p.Rect(12, 11 + 6 * k, k == 6 ? 28 : 39, 11 + 6 * k, 0x7080A0);
    // the pencil: wood, its painted edge, the tip and the lead
    p.Line(33, 44, 55, 14, 0xF0C040, 5);
    p.Line(33, 44, 55, 14, 0xB08020, 1);
    p.Line(29, 50, 33, 44, 0xE8C8A0, 4);
    p.Rect(28, 51, 29, 53, EDGE);
    return p;
}

// Twelve dots on a ring about (cx, cy): the dot `lead` darkest, the two
// before it fading, the rest light.
inline void Dot_Ring(Picture& p, int cx, int cy, int radius, int dot, int count, int lead, uint32_t dark,
                     uint32_t mid, uint32_t pale, uint32_t rest)
{
    for (int i = 0; i < count; i++) {
        const double a = 2 * M_PI * i / count - M_PI / 2;
        const int x = cx + (int)std::lround(radius * std::cos(a)), y = cy + (int)std::lround(radius * std::sin(a));
        const int behind = (lead - i + count) % count;
        p.Disk(x, y, dot, behind == 0 ? dark : behind == 1 ? mid : behind == 2 ? pale : rest);
    }
}

inline Picture Anima2()
{
    Picture p(1021, 86, 0xFFFF00);
    for (int k = 0; k < 12; k++) {
        p.Tile(1 + 85 * k, 1, 84, 84);
        Dot_Ring(p, 42, 42, 30, 6, 12, k, 0x1F3F9F, 0x5F7FC0, 0x9FB0E0, 0xD0D0D0);
    }
    return p;
}

inline Picture Sand_Clock()
{
    static const uint32_t WOOD = 0x805020, GLASS = 0x404040, SAND = 0xE0B040;
    Picture p(12 * 31, 62, 0xC0C0C0);
    for (int k = 0; k < 12; k++) {
        p.Tile(31 * k, 0, 31, 62);
        // sand first, the glass over its edges: the bulbs narrow from 9 to 1
        // pixel either side of the axis x = 15 towards the waist at y 30/31
        for (int y = 4; y <= 57; y++) {
            const int half = y <= 30 ? 9 - (y - 4) * 8 / 26 : 9 - (57 - y) * 8 / 26;
            const bool upper = y <= 30 && y >= 8 + 2 * k, lower = y > 30 && y >= 57 - 2 * k;
            if (upper || lower) p.Rect(15 - half, y, 15 + half, y, SAND);
        }
        if (k < 11) p.Rect(15, 31, 15, 56, SAND);   // the falling thread
        p.Line(6, 4, 14, 30, GLASS);
        p.Line(24, 4, 16, 30, GLASS);
        p.Line(14, 31, 6, 57, GLASS);
        p.Line(16, 31, 24, 57, GLASS);
        p.Rect(3, 1, 27, 3, WOOD);
        p.Rect(3, 58, 27, 60, WOOD);
        p.Rect(4, 4, 4, 57, WOOD);
        p.Rect(26, 4, 26, 57, WOOD);
    }
    return p;
}

struct Shipped {
    const char* name;
    Picture picture;
};

inline std::vector<Shipped> Pictures()
{
    return {{"Glory3.bmp", Glory3()}, {"UComment.bmp", UComment()}, {"Anima2.bmp", Anima2()},
            {"animsandclock.bmp", Sand_Clock()}};
}

}  // namespace lib_pictures

#endif
