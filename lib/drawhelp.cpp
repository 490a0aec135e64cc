// drawhelp.cpp - text width and the rubber-band rectangle. The rectangle is
// drawn by exclusive or, so drawing it a second time removes it and the
// picture below comes back without having been kept.
#include "lib/drawhelp.h"

#include "platform/qeltwin.h"

#include <cstring>

// Colour index of the rubber band (exclusive or with the picture below).
enum { RUBBER_COLOUR = 2 };

int Text_Pixel_Width(const char* text)
{
    if (!text) return 0;
    int x = 0, y = 0, extent[4] = {0, 0, 0, 0}, height = 0;
    pxQTxX(text, (int)strlen(text), &x, &y, extent, &height);
    return extent[1] - extent[0];
}

// The outline of the rectangle; its corners once each, so that exclusive or
// removes the whole outline when it is drawn again.
static void _Rubber_Outline(int x1, int y1, int x2, int y2)
{
    pxLine(x1, y1, x2, y1);
    if (y2 != y1) pxLine(x1, y2, x2, y2);
    const int step = y2 > y1 ? 1 : -1;
    if (y2 - y1 > 1 || y1 - y2 > 1) {
        pxLine(x1, y1 + step, x1, y2 - step);
        if (x2 != x1) pxLine(x2, y1 + step, x2, y2 - step);
    }
}

void Drag_Rubber_Rectangle(int x, int y, int* x2, int* y2)
{
    Get_Mouse_Event();
    int cx = M_XPOS, cy = M_YPOS;
    pxFgc(RUBBER_COLOUR);
    msVisi(-1);
    pxSBop(3);
    _Rubber_Outline(x, y, cx, cy);
    while (M_LEFT) {
        pxSBop(0);
        const int event = Get_Mouse_Event();
        pxSBop(3);
        if (event == 0) break;   // nothing more can come: end as released
        if (M_XPOS == cx && M_YPOS == cy) continue;
        _Rubber_Outline(x, y, cx, cy);
        cx = M_XPOS;
        cy = M_YPOS;
        _Rubber_Outline(x, y, cx, cy);
    }
    _Rubber_Outline(x, y, cx, cy);
    pxSBop(0);
    msVisi(0);
    if (x2) *x2 = cx;
    if (y2) *y2 = cy;
}
