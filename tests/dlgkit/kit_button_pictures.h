// kit_button_pictures.h - the pictures of the dialog kit's buttons, drawn by
// program:
//   TextButtonBg.bmp, TextButtonBg_ro.bmp   400 x 19: the face of an enabled
//       text button and its face under the pointer, a gradient from white at
//       the top to light grey (to light blue under the pointer) at the
//       bottom; a button shows as much of it as its width takes.
//   TextButtonBgInaktive.bmp, TextButtonBgInaktive_ro.bmp   400 x 19: the
//       flat light face of a disabled button (the same under the pointer).
//   deskbuts.bmp   152 x 288: the explorer button in the tile row from
//       y 250, four tiles of 38 x 38 (disabled, normal, under the pointer,
//       pressed): a folder with a magnifying glass on a raised face; the
//       dialog paper RGB 255, 251, 240 around it (and above the row) is left
//       out.
// The suite of the hover layer checks that the shipped files are exactly
// these pictures; after a change here write them anew with
// KX_UPDATE_GOLDEN=1 and look at them.
#ifndef KX_TESTS_DLGKIT_KIT_BUTTON_PICTURES_H
#define KX_TESTS_DLGKIT_KIT_BUTTON_PICTURES_H

#include "support/pixel_canvas.h"

#include <cstdint>
#include <vector>

namespace kit_button_pictures {

using Picture = kxtest::Pixel_Canvas;

enum { FACE_W = 400, FACE_H = 19, DESK_TILE = 38, DESK_ROW = 250 };

// A vertical gradient from `top` to `bottom`, channel by channel, rounded.
inline Picture Gradient(uint32_t top, uint32_t bottom)
{
    Picture p(FACE_W, FACE_H, top);
    for (int y = 0; y < FACE_H; y++) {
        uint32_t c = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const int a = (int)(top >> shift & 0xFF), b = (int)(bottom >> shift & 0xFF);
            c |= (uint32_t)(a + ((b - a) * y + (FACE_H - 1) / 2) / (FACE_H - 1)) << shift;
        }
        p.Rect(0, y, FACE_W - 1, y, c);
    }
    return p;
}

inline Picture Desk_Buttons()
{
    static const uint32_t PAPER = 0xFFFBF0, EDGE = 0x404040;
    Picture p(4 * DESK_TILE, DESK_ROW + DESK_TILE, PAPER);
    for (int k = 0; k < 4; k++) {
        p.Tile(k * DESK_TILE, DESK_ROW, DESK_TILE, DESK_TILE);
        const bool off = k == 0, pressed = k == 3;
        const uint32_t face = off ? 0xE4E4E4 : k == 2 ? 0xF8F4E4 : 0xECE9D8;
        p.Frame(1, 1, DESK_TILE - 2, DESK_TILE - 2, EDGE);
        if (pressed) p.Raised(2, 2, DESK_TILE - 3, DESK_TILE - 3, face, 0x808080, 0xFFFFFF);
        else p.Raised(2, 2, DESK_TILE - 3, DESK_TILE - 3, face, 0xFFFFFF, 0x808080);
        const int s = pressed ? 1 : 0;
        const uint32_t folder = off ? 0xC8C8C8 : 0xF0C040, line = off ? 0xA0A0A0 : 0x806010;
        // the folder: its tab, its body
        p.Rect(7 + s, 9 + s, 15 + s, 11 + s, folder);
        p.Rect(7 + s, 12 + s, 27 + s, 27 + s, folder);
        p.Frame(7 + s, 12 + s, 27 + s, 27 + s, line);
        p.Rect(7 + s, 9 + s, 15 + s, 9 + s, line);
        // the magnifying glass over its lower right corner
        const uint32_t glass = off ? 0xA0A0A0 : 0x2050B0;
        p.Disk(23 + s, 22 + s, 5, glass);
        p.Disk(23 + s, 22 + s, 3, off ? 0xE4E4E4 : 0xD8E8F8);
        p.Line(27 + s, 26 + s, 31 + s, 30 + s, glass, 2);
    }
    return p;
}

struct Shipped {
    const char* name;
    Picture picture;
};

inline std::vector<Shipped> Pictures()
{
    return {{"TextButtonBg.bmp", Gradient(0xFFFFFF, 0xD4D4D4)},
            {"TextButtonBg_ro.bmp", Gradient(0xFFFFFF, 0xB4CCF0)},
            {"TextButtonBgInaktive.bmp", Gradient(0xF0F0F0, 0xF0F0F0)},
            {"TextButtonBgInaktive_ro.bmp", Gradient(0xF0F0F0, 0xF0F0F0)},
            {"deskbuts.bmp", Desk_Buttons()}};
}

}  // namespace kit_button_pictures

#endif
