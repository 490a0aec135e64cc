// qub_backend_headless.cpp - the back end without a display.
// The framebuffer is the whole screen: nothing is shown, live events never
// come (the event script is the only input), and the window calls keep a
// window rectangle of their own inside a nominal work area of 1920 x 1080.
#include "platform/qeltwin.h"
#include "platform/qub_gfx.h"

static int _X, _Y, _Width, _Height;

static int _Open(int width, int height, const char*)
{
    _Width = width;
    _Height = height;
    _X = (1920 - width) / 2;
    _Y = (1080 - height) / 2;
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
    *x = _X;
    *y = _Y;
    *width = _Width;
    *height = _Height;
}

static void _Set_Window(int x, int y, int width, int height)
{
    _X = x;
    _Y = y;
    _Width = width;
    _Height = height;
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
