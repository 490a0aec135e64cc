// draw_helpers.cpp - drawing and pointer helpers on the px layer.
// The pick tolerance is the one piece of state; the rubber band draws in
// exclusive-or mode, where drawing a shape a second time removes it.
#include "lib/draw_helpers.h"

#include "platform/qeltwin.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

static int s_pick_tolerance = 3;

int Text_Pixel_Width(const char* text)
{
    if (!text) return 0;
    int x = 0, y = 0, extent[4] = {0, 0, 0, 0}, height = 0;
    pxQTxX(text, (int)strlen(text), &x, &y, extent, &height);
    return extent[1] - extent[0];
}

int Text_Pixel_Width_In_Font(const char* text, int font)
{
    Pop_RFont(font);
    int width = Text_Pixel_Width(text);
    Push_RFont();
    return width;
}

void Draw_Framed_Text_Box(int x1, int y1, int x2, int y2, const char* text, int text_flags,
                          int frame_style, int font, int text_colour, int fill_colour)
{
    int colour = 0, vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQFgc(&colour);
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    int inset = 0;
    if (frame_style > 0) {
        Draw_Funny_Area_to_PS(frame_style, x1, y1, x2, y2, 0);
        inset = frame_style <= 2 ? 1 : 2;
        pxView(x1 + inset, y1 + inset, x2 - inset, y2 - inset);
    }
    if (fill_colour != DRAW_NO_COLOUR) {
        pxFgc(fill_colour);
        pxRect(x1 + inset, y1 + inset, x2 - inset, y2 - inset);
    }
    if (text && text_colour != DRAW_NO_COLOUR) {
        if (font >= 0) Pop_RFont(font);
        pxFgc(text_colour);
        int tx1 = frame_style > 0 ? x1 + inset + 3 : x1;
        int tx2 = frame_style > 0 ? x2 - inset - 1 : x2;
        pxBTxt(tx1, y1 + inset, tx2, y2 - inset, text, (int)strlen(text), text_flags);
        if (font >= 0) Push_RFont();
    }
    pxFgc(colour);
    pxView(vx1, vy1, vx2, vy2);
    pxFlsh();
}

// The outline of the rectangle with its corners drawn once each, so that
// exclusive or removes the whole outline when it is drawn again (four lines
// meeting at the corners would set each corner twice and leave it out).
static void _Rubber_Frame(int x1, int y1, int x2, int y2)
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
    pxFgc(2);
    msVisi(-1);
    pxSBop(3);
    _Rubber_Frame(x, y, cx, cy);
    while (M_LEFT) {
        pxSBop(0);
        int event = Get_Mouse_Event();
        pxSBop(3);
        if (M_XPOS != cx || M_YPOS != cy) {
            _Rubber_Frame(x, y, cx, cy);
            cx = M_XPOS;
            cy = M_YPOS;
            _Rubber_Frame(x, y, cx, cy);
        }
        if (!event) break;   // nothing more can come: end as on a release
    }
    _Rubber_Frame(x, y, cx, cy);
    pxSBop(0);
    msVisi(0);
    if (x2) *x2 = cx;
    if (y2) *y2 = cy;
}

void Set_Pick_Tolerance(int pixels) { s_pick_tolerance = pixels; }

int Get_Pick_Tolerance(void) { return s_pick_tolerance; }

// Distance of a point from the line through the segment:
// |(x2 - x1)(py - y1) - (y2 - y1)(px - x1)| / length, the cross product over the length.
int Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py)
{
    int t = s_pick_tolerance;
    int xmin = x1 < x2 ? x1 : x2, xmax = x1 < x2 ? x2 : x1;
    int ymin = y1 < y2 ? y1 : y2, ymax = y1 < y2 ? y2 : y1;
    if (px < xmin - t || px > xmax + t || py < ymin - t || py > ymax + t) return 0;
    double dx = (double)x2 - x1, dy = (double)y2 - y1;
    double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0) return 0;
    double distance = std::fabs(dx * (py - y1) - dy * (px - x1)) / length;
    return distance <= t ? 1 : 0;
}

void Reset_PS_Button(int button, int snap, const char* comment)
{
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (snap) Snap_Colored_Layout_of_Single_Button(button);
    if (comment) Set_Comment_to_Button_PS(button, comment);
}

int Sign_Of(double x) { return x >= 0 ? 1 : -1; }
