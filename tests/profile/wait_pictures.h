// wait_pictures.h - the picture of the profile manager's waiting box, drawn
// by program: Anima1.bmp, 1134 x 63, eighteen frames of 63 x 63 side by
// side: eighteen dots on a ring, the dot k dark blue with a fading tail of
// two, on the box's grey (RGB 192, 192, 192), which the strip brings along
// (it is drawn without a key colour). The suite of the manager's start
// checks that the shipped file is exactly this picture; after a change here
// write it anew with KX_UPDATE_GOLDEN=1 and look at it.
#ifndef KX_TESTS_PROFILE_WAIT_PICTURES_H
#define KX_TESTS_PROFILE_WAIT_PICTURES_H

#include "support/pixel_canvas.h"

#include <cmath>
#include <cstdint>

namespace wait_pictures {

enum { FRAMES = 18, FRAME = 63 };

inline kxtest::Pixel_Canvas Anima1()
{
    kxtest::Pixel_Canvas p(FRAMES * FRAME, FRAME, 0xC0C0C0);
    for (int k = 0; k < FRAMES; k++) {
        p.Tile(FRAME * k, 0, FRAME, FRAME);
        for (int i = 0; i < FRAMES; i++) {
            const double a = 2 * M_PI * i / FRAMES - M_PI / 2;
            const int x = 31 + (int)std::lround(24 * std::cos(a)), y = 31 + (int)std::lround(24 * std::sin(a));
            const int behind = (k - i + FRAMES) % FRAMES;
            p.Disk(x, y, 3, behind == 0 ? 0x1F3F9F : behind == 1 ? 0x5F7FC0 : behind == 2 ? 0x9FB0E0 : 0xE0E0E0);
        }
    }
    return p;
}

}  // namespace wait_pictures

#endif
