// fems_window.cpp - the window of Tiverk: node dots, net fit and memory meter.
// The window is drawn only while a graphics mode runs (s_graphics); the fit of
// the net is computed in any case. The meter is laid out at its first update
// after the window opened; it hears of every change of the counted memory
// through the hook of the allocator while the window is open. Its capacity
// label is cleared over the whole extent it was drawn in, which reaches a few
// pixels beyond the design's clearing box.
#include "femsolver/fems_window.h"

#include "femsolver/fems_memory.h"
#include "femsolver/fems_net.h"
#include "platform/qeltwin.h"

#include <algorithm>
#include <cstdio>

static const int WINDOW_WIDTH = 250;    // the window's drawing area in pixels
static const int WINDOW_HEIGHT = 280;

static const int DOT_RGB[FEMS_DOT_COUNT][3] = {
    { 50, 50, 50 }, { 80, 160, 50 }, { 255, 255, 0 }, { 255, 0, 0 },
    { 0, 255, 255 }, { 100, 100, 100 }, { 255, 255, 0 }
};

static int    s_finished;
static int    s_graphics;                 // a graphics mode runs
static double s_scale, s_y_centre, s_z_centre;
static int    s_dot_colour[FEMS_DOT_COUNT] = { -1, -1, -1, -1, -1, -1, -1 };

// Memory meter.
static int  s_meter_ready;
static long s_meter_capacity = 1048576;
static int  s_meter_megabytes = 1;
static int  s_meter_left, s_meter_top, s_meter_right, s_meter_bottom;
static int  s_meter_drawn;
static int  s_meter_free_colour, s_meter_used_colour;
static int  s_label_x;                      // where the capacity label starts

static const int METER_FONT = 0x1002;       // small font of the meter's texts

// ---------------------------------------------------------------------------
// Opening and closing
// ---------------------------------------------------------------------------

int FEMS_Open_Window(void)
{
    QUBSetFrameTitle("FEM");
    QUBSetGrafikSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    s_graphics = Init_Grafik_Mode() == 0;
    if (!s_graphics) return 0;
    Init_RFont();
    Init_Prop_Sheets();
    QUBSetCloseFct(FEMS_Close_Callback);
    FEMS_Set_Memory_Meter(FEMS_Draw_Memory_Meter);
    return 1;
}

void FEMS_Close_Window(int finished)
{
    s_finished = finished;
    FEMS_Set_Memory_Meter(nullptr);
    if (s_graphics) {
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
    s_graphics = 0;
    s_meter_ready = 0;
    // The next window's meter starts again at 1 MB.
    s_meter_capacity = 1048576;
    s_meter_megabytes = 1;
}

int FEMS_Close_Callback(void)
{
    if (!s_finished) return 0;
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 0x8000;
}

// ---------------------------------------------------------------------------
// Memory meter
// ---------------------------------------------------------------------------

static void _Meter_Layout(void)
{
    s_meter_ready = 1;
    s_meter_left = 5;
    s_meter_top = NPIXEL_Y - 12;
    s_meter_right = NPIXEL_X - 6;
    s_meter_bottom = NPIXEL_Y - 6;
    s_meter_free_colour = Nearest_RGB_Color(0, 150, 0);
    s_meter_used_colour = Nearest_RGB_Color(255, 0, 0);
    pxBgc(-1);
    pxCls();
    char text[32];
    snprintf(text, sizeof text, "%d MB", s_meter_megabytes);
    s_label_x = s_meter_right - 19;
    Draw_Funny_Text_to_PS(5, s_meter_top - 4, "SPEICHERBEDARF", METER_FONT, 2);
    Draw_Funny_Text_to_PS(s_label_x, s_meter_top - 4, text, METER_FONT, 2);
    Draw_Funny_Area_to_PS(2, 4, s_meter_top - 1, s_meter_right + 1, s_meter_bottom + 1, 0);
    pxFgc(s_meter_free_colour);
    pxRect(s_meter_left, s_meter_top, s_meter_right, s_meter_bottom);
    s_meter_drawn = 0;
}

// Clears the capacity label: the box (right - 30, top - 14) - (right + 1,
// top - 4), widened to the label's own extent (its digits and "MB" have no
// descenders; the rows below the box belong to the frame).
static void _Clear_Meter_Label(void)
{
    char text[32];
    snprintf(text, sizeof text, "%d MB", s_meter_megabytes);
    int x = s_label_x, y = s_meter_top - 4, extent[4], height;
    Pop_RFont(METER_FONT);
    pxQTxX(text, -1, &x, &y, extent, &height);
    Push_RFont();
    pxFgc(-1);
    pxRect(std::min(s_meter_right - 30, extent[0]), s_meter_top - 14, std::max(s_meter_right + 1, extent[1]),
           s_meter_top - 4);
}

void FEMS_Draw_Memory_Meter(long total)
{
    if (!s_graphics) return;
    if (!s_meter_ready) _Meter_Layout();
    if (total > s_meter_capacity) {
        _Clear_Meter_Label();
        while (s_meter_capacity < total) {
            s_meter_capacity *= 2;
            s_meter_megabytes *= 2;
        }
        char text[32];
        snprintf(text, sizeof text, "%d MB", s_meter_megabytes);
        s_label_x = s_meter_right - 30;
        Draw_Funny_Text_to_PS(s_label_x, s_meter_top - 4, text, METER_FONT, 2);
        pxFgc(s_meter_free_colour);
        pxRect(s_meter_left, s_meter_top, s_meter_right, s_meter_bottom);
        s_meter_drawn = 0;
    }
    int length = (int)((double)total / (double)s_meter_capacity * (s_meter_right - s_meter_left));
    if (length > s_meter_drawn) {
        pxFgc(s_meter_used_colour);
        pxRect(s_meter_left + s_meter_drawn, s_meter_top, s_meter_left + length, s_meter_bottom);
    } else if (length < s_meter_drawn) {
        pxFgc(s_meter_free_colour);
        pxRect(s_meter_left + length + 1, s_meter_top, s_meter_left + s_meter_drawn, s_meter_bottom);
    }
    s_meter_drawn = length;
}

// ---------------------------------------------------------------------------
// Node dots and the fit of the net
// ---------------------------------------------------------------------------

void FEMS_Draw_Dot(int x, int y, FEMS_Dot_Colour colour)
{
    if (!s_graphics) return;
    if (s_dot_colour[colour] < 0)
        s_dot_colour[colour] = Nearest_RGB_Color(DOT_RGB[colour][0], DOT_RGB[colour][1], DOT_RGB[colour][2]);
    pxFgc(s_dot_colour[colour]);
    pxDot(x, y);
    pxFlsh();
}

void FEMS_Draw_Node(const FEMS_Node* node, FEMS_Dot_Colour colour)
{
    if (s_graphics) FEMS_Draw_Dot(node->screen_x, node->screen_y, colour);
}

// Truncates a screen coordinate toward zero. A point far outside the net (a
// stray reference node) stays far off screen on its own side instead of
// overflowing the int.
static int _Screen_Coordinate(double v)
{
    const double limit = 1e9;
    if (v > limit) return (int)limit;
    if (!(v > -limit)) return (int)-limit;
    return (int)v;
}

void FEMS_World_to_Screen(double y, double z, int* x, int* sy)
{
    *x = _Screen_Coordinate(NPIXEL_X / 2 - s_scale * (y - s_y_centre));
    *sy = _Screen_Coordinate(s_scale * (z - s_z_centre) + NPIXEL_X / 2);
}

void FEMS_Place_Window(void)
{
    QUB_Frame* frame = QUBFrameHandle();
    ShowQUBWindow(frame, 1);
    int cx, cy, cw, ch, x, y, w, h, wx, wy, ww, wh;
    QUBGetCreateWindowPos(&cx, &cy, &cw, &ch);
    QUBGetWindowPos(&x, &y, &w, &h);
    int allow_x = w - cw, allow_y = h - ch;
    QUBGetWorkArea(&wx, &wy, &ww, &wh);
    QUBSetWindowPos(wx + (ww - NPIXEL_X - allow_x) / 2, wy + (wh - NPIXEL_Y - allow_y) / 2,
                    NPIXEL_X + allow_x, NPIXEL_Y + allow_y);
    ShowQUBWindow(frame, 4);
    QUBSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
}

// The net fills the square of side NPIXEL_X at the top of the drawing area; y
// grows to the left and z downwards.
void FEMS_Fit_Net_to_Window(void)
{
    double dy = FEMS_Y_Max - FEMS_Y_Min, dz = FEMS_Z_Max - FEMS_Z_Min;
    if (!(dy > 0)) dy = 0.01;
    if (!(dz > 0)) dz = 0.01;
    s_scale = dy > dz ? (NPIXEL_X - 60) / dy : (NPIXEL_Y - 60) / dz;
    s_y_centre = 0.5 * (FEMS_Y_Max + FEMS_Y_Min);
    s_z_centre = 0.5 * (FEMS_Z_Max + FEMS_Z_Min);
    for (int i = 0; i < FEMS_Node_Count; i++)
        FEMS_World_to_Screen(FEMS_Nodes[i].y, FEMS_Nodes[i].z, &FEMS_Nodes[i].screen_x, &FEMS_Nodes[i].screen_y);
    if (s_graphics) FEMS_Place_Window();
}

void FEMS_Draw_Nodes(void)
{
    if (!s_graphics) return;
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxRect(0, 0, NPIXEL_X, NPIXEL_X);
    pxFgc(Nearest_RGB_Color(50, 50, 50));
    for (int i = 0; i < FEMS_Node_Count; i++) pxDot(FEMS_Nodes[i].screen_x, FEMS_Nodes[i].screen_y);
    pxFlsh();
}
