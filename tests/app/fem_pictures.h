// fem_pictures.h - the pictures of the FEM page, drawn by program:
// data/FEM/palette0.bmp, palette1.bmp, palette2.bmp (221 x 19, the legend's
// colour ramp: the classes of the FEM view's palette from the lowest to the
// highest, left to right, in a dark frame; palette 2 ends with the red class
// above U = 1.01) and data/FEM/FEM-Resultlist.bmp (58 x 46, the choice of
// the view: two entries of 29 x 23 stacked, the flat colour plot above the
// relief, each enabled on the left and disabled, grey, on the right).
// The ramps take their colours from the view itself (ShowFEM_Class_Colours),
// so the legend shows the colours of the plot. The suite of the pictures
// checks that the shipped files are exactly these; after a change here,
// write them anew with KX_UPDATE_GOLDEN=1 and look at them.
#ifndef KX_TESTS_APP_FEM_PICTURES_H
#define KX_TESTS_APP_FEM_PICTURES_H

#include "fem/showfem.h"
#include "tests/support/pixel_canvas.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fem_pictures {

enum { RAMP_W = 221, RAMP_H = 19, LIST_W = 58, LIST_H = 46, TILE_W = 29, TILE_H = 23 };

using Picture = kxtest::Pixel_Canvas;   // top row first, 0xRRGGBB

inline uint32_t Rgb(const int rgb[3])
{
    return (uint32_t)rgb[0] << 16 | (uint32_t)rgb[1] << 8 | (uint32_t)rgb[2];
}

// The legend of palette p: 0 and 1 as the signed columns show them (σx), 2 as
// the utilisation shows it (with its red class).
inline Picture Ramp(int palette)
{
    int rgb[SHOWFEM_MAX_COLOURS][3];
    const int n = ShowFEM_Class_Colours(palette, palette == 2 ? SHOWFEM_U : SHOWFEM_SIGMA_X, rgb);
    Picture p(RAMP_W, RAMP_H, 0x404040);
    for (int x = 1; x < RAMP_W - 1; x++) {
        const int k = n > 0 ? (x - 1) * n / (RAMP_W - 2) : 0;
        p.Rect(x, 1, x, RAMP_H - 2, n > 0 ? Rgb(rgb[k]) : 0xFFFFFF);
    }
    return p;
}

inline uint32_t Grey(uint32_t c)
{
    const uint32_t r = c >> 16 & 255, g = c >> 8 & 255, b = c & 255;
    const uint32_t v = 150 + (r + g + b) / 3 * 90 / 255;
    return v << 16 | v << 8 | v;
}

// One entry of the view choice at (ox, oy): a raised face with its symbol.
inline void Entry(Picture& p, int ox, int oy, int entry, bool disabled)
{
    const uint32_t face = 0xE8ECF0;
    p.Rect(ox, oy, ox + TILE_W - 1, oy + TILE_H - 1, face);
    p.Rect(ox, oy, ox + TILE_W - 1, oy, 0xFFFFFF);
    p.Rect(ox, oy, ox, oy + TILE_H - 1, 0xFFFFFF);
    p.Rect(ox, oy + TILE_H - 1, ox + TILE_W - 1, oy + TILE_H - 1, 0x808080);
    p.Rect(ox + TILE_W - 1, oy, ox + TILE_W - 1, oy + TILE_H - 1, 0x808080);
    auto ink = [&](uint32_t c) { return disabled ? Grey(c) : c; };
    if (entry == 0) {
        // flat plot: an I-section in the red-white-blue classes of a bending stress
        const uint32_t bands[5] = {0xFF1111, 0xFF8888, 0xFFFFFF, 0x8888FF, 0x1111FF};
        p.Rect(ox + 7, oy + 4, ox + 21, oy + 6, ink(bands[0]));
        for (int y = 7; y <= 15; y++) p.Rect(ox + 13, oy + y, ox + 15, oy + y, ink(bands[1 + (y - 7) / 3]));
        p.Rect(ox + 7, oy + 16, ox + 21, oy + 18, ink(bands[4]));
        p.Frame(ox + 6, oy + 3, ox + 22, oy + 19, ink(0x505050));
    } else {
        // relief: a net lifted to a ridge, seen from the side
        const int heights[9] = {16, 14, 11, 7, 5, 7, 11, 14, 16};
        for (int k = 0; k < 8; k++) {
            const int x0 = ox + 4 + 2 * k + k / 2, x1 = ox + 4 + 2 * (k + 1) + (k + 1) / 2;
            for (int x = x0; x <= x1; x++) {
                const int y = oy + heights[k] + (heights[k + 1] - heights[k]) * (x - x0) / (x1 == x0 ? 1 : x1 - x0);
                p.Dot(x, y, ink(0xC02020));
                p.Dot(x, y + 1, ink(0xC02020));
                for (int yy = y + 2; yy <= oy + 18; yy += 3) p.Dot(x, yy, ink(0x6080C0));
            }
        }
        p.Rect(ox + 4, oy + 19, ox + 25, oy + 19, ink(0x404040));
    }
}

inline Picture Result_List()
{
    Picture p(LIST_W, LIST_H, 0xFFFFFF);
    for (int entry = 0; entry < 2; entry++)
        for (int disabled = 0; disabled < 2; disabled++) Entry(p, disabled * TILE_W, entry * TILE_H, entry, disabled != 0);
    return p;
}

}  // namespace fem_pictures

#endif
