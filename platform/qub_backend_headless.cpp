// qub_backend_headless.cpp - the back end without a display.
// The framebuffer is the whole screen: nothing is shown, live events never
// come (the event script is the only input), and the window calls keep a
// window rectangle of their own inside a nominal work area of 1920 x 1080.
#include "platform/qub_backend_headless.h"

static int s_x, s_y, s_width, s_height;

static int _Open(int width, int height, const char*)
{
    s_width = width;
    s_height = height;
    s_x = (1920 - width) / 2;
    s_y = (1080 - height) / 2;
    return 1;
}

static void _Close(void) {}
static void _Present(const uint32_t*, int, int) {}
static int  _Poll(QUB_Event*, int) { return 0; }
static void _Set_Title(const char*) {}
static void _Set_Cursor(int) {}
static void _Warp(int, int) {}
static void _Show(int) {}
static void _Set_Min_Max(int, int, int, int) {}
static int  _Get_Clipboard(char*, int) { return -1; }
static int  _Set_Clipboard(const char*) { return 0; }

static void _Get_Window(int* x, int* y, int* width, int* height)
{
    *x = s_x;
    *y = s_y;
    *width = s_width;
    *height = s_height;
}

static void _Set_Window(int x, int y, int width, int height)
{
    s_x = x;
    s_y = y;
    s_width = width;
    s_height = height;
}

static void _Get_Work_Area(int* x, int* y, int* width, int* height)
{
    *x = 0;
    *y = 0;
    *width = 1920;
    *height = 1080;
}

const QUB_Backend QUB_HEADLESS_BACKEND = {
    "headless", _Open, _Close, _Present, _Poll, _Set_Title, _Set_Cursor, _Warp,
    _Get_Window, _Set_Window, _Get_Work_Area, _Set_Min_Max, _Show, _Get_Clipboard, _Set_Clipboard};
