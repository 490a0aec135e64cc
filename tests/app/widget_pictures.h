// widget_pictures.h - the pictures of the pages' bitmap buttons, drawn by
// program: data/act_but.bmp (14 x 14, the action button: a framed blue face
// with a white arrow to the right), data/work_but.bmp (14 x 14, the work
// button: a framed green face with three white lines) and data/updown_but.bmp
// (16 x 18, the up/down button: a grey raised face, an arrow up in the upper
// 9 rows and an arrow down in the lower 9). The action and work pictures
// stand on white, which the pages leave out; the up/down picture is drawn
// whole. The page-widget suite checks that the shipped files are exactly
// these pictures; after a change here write them anew with KX_UPDATE_GOLDEN=1
// (see pagewidgets_test.cpp) and look at them.
#ifndef KX_TESTS_APP_WIDGET_PICTURES_H
#define KX_TESTS_APP_WIDGET_PICTURES_H

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace widget_pictures {

enum { BUTTON_W = 14, BUTTON_H = 14, UPDOWN_W = 16, UPDOWN_H = 18 };
static const uint32_t WHITE = 0xFFFFFF, FRAME = 0x404040, FACE_GREY = 0xD4D0C8, LIGHT = 0xFFFFFF,
                      DARK = 0x808080, ARROW = 0x000000;

struct Picture {
    int width, height;
    std::vector<uint32_t> pixels;   // top row first, 0xRRGGBB
    Picture(int w, int h, uint32_t paper) : width(w), height(h), pixels((size_t)w * h, paper) {}
    void Dot(int x, int y, uint32_t c)
    {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[(size_t)y * width + x] = c;
    }
    void Rect(int x0, int y0, int x1, int y1, uint32_t c)
    {
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) Dot(x, y, c);
    }
    uint32_t At(int x, int y) const { return pixels[(size_t)y * width + x]; }
};

// A face with a one-pixel frame and cut corners, on white.
inline Picture Framed_Face(uint32_t face)
{
    Picture p(BUTTON_W, BUTTON_H, WHITE);
    p.Rect(1, 0, BUTTON_W - 2, BUTTON_H - 1, FRAME);
    p.Rect(0, 1, BUTTON_W - 1, BUTTON_H - 2, FRAME);
    p.Rect(1, 1, BUTTON_W - 2, BUTTON_H - 2, face);
    return p;
}

// The action button: an arrow to the right (shaft and head) in white.
inline Picture Action_Button()
{
    Picture p = Framed_Face(0x2050B0);
    p.Rect(3, 6, 7, 7, LIGHT);
    for (int i = 0; i < 4; i++) p.Rect(8 + i, 3 + i, 8 + i, 10 - i, LIGHT);
    return p;
}

// The work button: three lines of text in white.
inline Picture Work_Button()
{
    Picture p = Framed_Face(0x208040);
    for (int k = 0; k < 3; k++) p.Rect(3, 3 + 3 * k, k == 2 ? 7 : 10, 4 + 3 * k, LIGHT);
    return p;
}

// The up/down button: two raised halves, rows 0 .. 8 and 9 .. 17, each with
// its black arrow.
inline Picture UpDown_Button()
{
    Picture p(UPDOWN_W, UPDOWN_H, FACE_GREY);
    for (int half = 0; half < 2; half++) {
        int top = 9 * half, bottom = top + 8;
        p.Rect(0, top, UPDOWN_W - 1, top, LIGHT);
        p.Rect(0, top, 0, bottom, LIGHT);
        p.Rect(0, bottom, UPDOWN_W - 1, bottom, DARK);
        p.Rect(UPDOWN_W - 1, top, UPDOWN_W - 1, bottom, DARK);
        for (int i = 0; i < 4; i++) {
            int row = half == 0 ? top + 2 + i : bottom - 2 - i;
            p.Rect(7 - i, row, 8 + i, row, ARROW);
        }
    }
    return p;
}

}   // namespace widget_pictures

#endif
