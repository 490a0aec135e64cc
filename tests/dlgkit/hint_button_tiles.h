// hint_button_tiles.h - the picture of the hint panel's button,
// data/but_hinweise_reaktivieren.bmp, drawn by program: four tiles of
// 212 x 21 side by side (disabled, normal, hover, pressed, the order the
// form engine's bitmap button cuts them in), each a rounded frame on a
// vertical gradient with an "i" in a ring at the left and a circular arrow
// at the right, on the panel's key colour RGB 255, 251, 240. The suite checks
// that the shipped file is exactly this picture; after a change here, write it
// anew with KX_UPDATE_GOLDEN=1 and look at it.
#ifndef KX_TESTS_DLGKIT_HINT_BUTTON_TILES_H
#define KX_TESTS_DLGKIT_HINT_BUTTON_TILES_H

#include "support/pixel_canvas.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace hint_button_tiles {

enum { TILE_W = 212, TILE_H = 21, TILES = 4, WIDTH = TILE_W * TILES, HEIGHT = TILE_H };
static const uint32_t KEY = 0xFFFBF0;

inline uint32_t Mix(uint32_t a, uint32_t b, double t)
{
    uint32_t out = 0;
    for (int s = 0; s <= 16; s += 8) {
        double ca = (a >> s) & 0xFF, cb = (b >> s) & 0xFF;
        out |= (uint32_t)std::lround(ca + (cb - ca) * t) << s;
    }
    return out;
}

inline std::vector<uint32_t> Pixels()
{
    kxtest::Pixel_Canvas c(WIDTH, HEIGHT, KEY);
    // Per state: frame, gradient top and bottom, ink.
    const uint32_t frame[4] = {0xA0A0A0, 0x005F00, 0x007A00, 0x004000};
    const uint32_t top[4] = {0xF0F0F0, 0xF4FFF0, 0xFFFFFF, 0xC8E0C0};
    const uint32_t bottom[4] = {0xD8D8D8, 0xC8E4C0, 0xD8F0D0, 0xE8F4E4};
    const uint32_t ink[4] = {0xA0A0A0, 0x005F00, 0x008000, 0x003000};
    for (int t = 0; t < TILES; t++) {
        int press = t == 3 ? 1 : 0;
        c.Tile(t * TILE_W, 0, TILE_W, TILE_H);
        for (int y = 0; y < TILE_H; y++)
            for (int x = 0; x < TILE_W; x++) {
                bool corner = (x == 0 || x == TILE_W - 1) && (y == 0 || y == TILE_H - 1);
                if (corner) continue;
                bool edge = x == 0 || y == 0 || x == TILE_W - 1 || y == TILE_H - 1;
                c.Dot(x, y, edge ? frame[t] : Mix(top[t], bottom[t], (double)y / (TILE_H - 1)));
            }
        // The "i" in its ring.
        int cx = 12 + press, cy = 10 + press;
        for (int y = -8; y <= 8; y++)
            for (int x = -8; x <= 8; x++) {
                double d = std::sqrt((double)(x * x + y * y));
                if (d > 6.0 && d <= 7.4) c.Dot(cx + x, cy + y, ink[t]);
            }
        c.Dot(cx, cy - 4, ink[t]);
        c.Dot(cx + 1, cy - 4, ink[t]);
        for (int y = cy - 1; y <= cy + 4; y++) {
            c.Dot(cx, y, ink[t]);
            c.Dot(cx + 1, y, ink[t]);
        }
        // The circular arrow: three quarters of a ring with a head.
        int ax = TILE_W - 14 + press, ay = 10 + press;
        for (int y = -8; y <= 8; y++)
            for (int x = -8; x <= 8; x++) {
                double d = std::sqrt((double)(x * x + y * y));
                bool gap = x > 0 && y < 0;
                if (!gap && d > 4.6 && d <= 6.2) c.Dot(ax + x, ay + y, ink[t]);
            }
        for (int k = 0; k < 4; k++)
            for (int x = -k; x <= k; x++) c.Dot(ax + 2 + k, ay - 5 + x, ink[t]);
        // Three dots between: the hints.
        for (int k = 0; k < 3; k++)
            for (int y = 9; y <= 11; y++)
                for (int x = 0; x < 3; x++) c.Dot(96 + 8 * k + x + press, y + press, ink[t]);
    }
    return c.pixels;
}

}  // namespace hint_button_tiles

#endif
