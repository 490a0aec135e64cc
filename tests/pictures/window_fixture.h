// window_fixture.h - the window pictures on the headless framebuffer: a
// white screen of the size a case asks for, the screen colours taken, and
// readers of what was drawn (pixels of one colour, their bounding box).
#ifndef KX_TESTS_PICTURES_WINDOW_FIXTURE_H
#define KX_TESTS_PICTURES_WINDOW_FIXTURE_H

#include "pictures/scrcolor.h"
#include "tests/platform/gfx_fixture.h"

#include <string>

namespace window_test {

const uint32_t WHITE = 0xFFFFFF;

struct Box {
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -(1 << 30), y2 = -(1 << 30);
    int count = 0;
};

class WindowPictureTest : public GfxTest {
protected:
    // Starts a white screen of width x height pixels with the scheme filled.
    void Open(int width, int height)
    {
        setenv("QUB_SCREEN", (std::to_string(width) + "x" + std::to_string(height)).c_str(), 1);
        Start();
        Init_Screen_Colors();
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }

    // The RGB value a colour index paints, read back from pixel (0, 0),
    // which is painted white again: ask before drawing.
    static uint32_t Rgb(int colour)
    {
        int keep;
        pxQFgc(&keep);
        pxFgc(colour);
        pxDot(0, 0);
        const uint32_t rgb = Pixel(0, 0);
        pxFgc(WHITE_CI);
        pxDot(0, 0);
        pxFgc(keep);
        return rgb;
    }

    // Pixels of the colour and their bounding box.
    static Box Find(uint32_t rgb)
    {
        Box b;
        for (int y = 0; y < NPIXEL_Y; y++)
            for (int x = 0; x < NPIXEL_X; x++)
                if (Pixel(x, y) == rgb) {
                    b.count++;
                    b.x1 = std::min(b.x1, x);
                    b.y1 = std::min(b.y1, y);
                    b.x2 = std::max(b.x2, x);
                    b.y2 = std::max(b.y2, y);
                }
        return b;
    }

    // Pixels that are not white.
    static int Drawn(void)
    {
        int n = 0;
        for (int y = 0; y < NPIXEL_Y; y++)
            for (int x = 0; x < NPIXEL_X; x++) n += Pixel(x, y) != WHITE;
        return n;
    }
};

}   // namespace window_test

#endif
