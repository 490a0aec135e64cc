// qub_window.cpp - the graphics mode and the program's window.
// Owns the choice of back end (QUB_BACKEND, else the SDL window when DISPLAY
// is set, else headless), the size of the drawing area and the frame title;
// whether the mode runs, its back end, the close handler and the timer period
// are noted in qub_gfx, which the modules below ask. Init_Grafik_Mode opens
// screen, fonts, event script and back end in this order and undoes what it
// opened when a step fails; Exit_Grafik_Mode releases all of it and may be
// called twice.
#include "platform/qub_window.h"
#include "platform/qub_console.h"
#include "platform/qub_backend_headless.h"
#include "platform/qub_backend_sdl.h"
#include "platform/qub_bitmap.h"
#include "platform/qub_charset.h"
#include "platform/qub_font.h"
#include "platform/qub_gfx.h"
#include "platform/qub_input.h"
#include "platform/qub_message.h"
#include "platform/qub_screen.h"
#include "platform/qub_script.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static const int DEFAULT_WIDTH  = 1280;
static const int DEFAULT_HEIGHT = 900;
static const int MAX_SIDE       = 8192;

static int  s_wanted_width, s_wanted_height;   // from QUBSetGrafikSize; 0: not set
static int  s_create_x, s_create_y, s_create_width, s_create_height;
static char s_title[256] = "KX-EC3K5";

void QUBSetGrafikSize(int width, int height)
{
    s_wanted_width  = width;
    s_wanted_height = height;
}

// Size of the drawing area: the program's wish, else QUB_SCREEN ("WxH"), else
// the default. A size outside 16 .. 8192 pixels is refused for the default.
static void _Screen_Size(int* width, int* height)
{
    *width  = DEFAULT_WIDTH;
    *height = DEFAULT_HEIGHT;
    int w = s_wanted_width, h = s_wanted_height;
    const char* text = QUBGfx_Setting("QUB_SCREEN");
    if (w <= 0 && text) {
        char tail;
        if (sscanf(text, "%dx%d%c", &w, &h, &tail) != 2) w = h = 0;
        if (w <= 0) QUBReport("QUB_SCREEN \"%s\" hat nicht die Form BREITExHÖHE", text);
    }
    if (w >= 16 && h >= 16 && w <= MAX_SIDE && h <= MAX_SIDE) {
        *width  = w;
        *height = h;
    }
}

// The back end the settings choose; an unknown name is reported unless quiet.
static const QUB_Backend* _Choose_Backend(int quiet)
{
    const char* name = QUBGfx_Setting("QUB_BACKEND");
    if (name && !strcmp(name, "headless")) return &QUB_HEADLESS_BACKEND;
    if (name && !strcmp(name, "sdl")) return &QUB_SDL_BACKEND;
    if (name && !quiet) QUBReport("QUB_BACKEND \"%s\" unbekannt (headless oder sdl)", name);
    return QUBGfx_Setting("DISPLAY") ? &QUB_SDL_BACKEND : &QUB_HEADLESS_BACKEND;
}

// CP850 (the program's texts) to UTF-8 (what the window system shows).
static std::string _UTF8_of_CP850(const char* text)
{
    std::string utf8;
    for (const char* p = text; *p; p++) {
        char bytes[4];
        utf8.append(bytes, QUBGfx_Encode_UTF8(QUBGfx_Unicode_of_CP850((unsigned char)*p), bytes));
    }
    return utf8;
}

int QUBGraphicsSeen(void)
{
    return _Choose_Backend(1) == &QUB_SDL_BACKEND || QUBGfx_Setting("QUB_EVENT_SCRIPT") != nullptr;
}

int Init_Grafik_Mode(void)
{
    if (QUBGfx_Active()) return 0;
    QUBGfx_Set_Exit_Fct(Exit_Grafik_Mode);   // how a close request ends the graphics mode
    int width, height;
    _Screen_Size(&width, &height);
    if (!QUBGfx_Screen_Open(width, height)) return 1;
    if (!QUBGfx_Font_Open()) {
        QUBGfx_Screen_Close();
        return 2;
    }
    if (!QUBGfx_Script_Load(QUBGfx_Setting("QUB_EVENT_SCRIPT"))) {
        QUBGfx_Font_Close();
        QUBGfx_Screen_Close();
        return 3;
    }
    QUBGfx_Set_Backend(_Choose_Backend(0));
    if (!QUBGfx_Backend()->open(width, height, _UTF8_of_CP850(s_title).c_str())) {
        QUBGfx_Script_Release();
        QUBGfx_Font_Close();
        QUBGfx_Screen_Close();
        QUBGfx_Set_Backend(nullptr);
        return 4;
    }
    QUBGfx_Backend()->get_window(&s_create_x, &s_create_y, &s_create_width, &s_create_height);
    QUBGfx_Input_Reset();
    QUBGfx_Set_Active(1);
    Init_RFont();
    return 0;
}

int Init_Interactive_Grafik_Mode(void)
{
    if (!QUBGfx_Setting("QUB_BACKEND") && !QUBGraphicsSeen()) {
        QUBReport("kein Fenster: keine Anzeige (DISPLAY ist nicht gesetzt) und kein Ereignisskript (QUB_EVENT_SCRIPT)");
        return 5;
    }
    return Init_Grafik_Mode();
}

void Exit_Grafik_Mode(void)
{
    if (!QUBGfx_Active()) return;
    QUBGfx_Present_Held();   // the last picture is shown, also when it waited for its turn
    QUBGfx_Message_Reset();
    QUBGfx_Backend()->close();
    QUBGfx_Set_Backend(nullptr);
    QUBGfx_Script_Release();
    QUBGfx_Bitmaps_Release();
    QUBGfx_Font_Close();
    QUBGfx_Screen_Close();
    QUBGfx_Set_Active(0);
}

int QUBScreenshot(const char* path)
{
    if (!QUBGfx_Active() || !path || !*path) return 0;
    return QUBGfx_Write_PNG(path);
}

void QUBSetFrameTitle(const char* title)
{
    snprintf(s_title, sizeof s_title, "%s", title ? title : "");
    if (QUBGfx_Active()) QUBGfx_Backend()->set_title(_UTF8_of_CP850(s_title).c_str());
}

// The frame is the one window of the program; its handle only has to be
// distinct from null while the graphics mode runs.
struct QUB_Frame { int unused; };
static QUB_Frame s_frame;

QUB_Frame* QUBFrameHandle(void) { return QUBGfx_Active() ? &s_frame : nullptr; }

void ShowQUBWindow(QUB_Frame* frame, int command)
{
    if (QUBGfx_Active() && frame == &s_frame) QUBGfx_Backend()->show(command);
}

static void _Put4(int* a, int* b, int* c, int* d, int va, int vb, int vc, int vd)
{
    if (a) *a = va;
    if (b) *b = vb;
    if (c) *c = vc;
    if (d) *d = vd;
}

void QUBGetCreateWindowPos(int* x, int* y, int* width, int* height)
{
    _Put4(x, y, width, height, s_create_x, s_create_y, s_create_width, s_create_height);
}

void QUBGetWindowPos(int* x, int* y, int* width, int* height)
{
    int wx = 0, wy = 0, ww = NPIXEL_X, wh = NPIXEL_Y;
    if (QUBGfx_Active()) QUBGfx_Backend()->get_window(&wx, &wy, &ww, &wh);
    _Put4(x, y, width, height, wx, wy, ww, wh);
}

void QUBGetWorkArea(int* x, int* y, int* width, int* height)
{
    int ax = 0, ay = 0, aw = NPIXEL_X, ah = NPIXEL_Y;
    if (QUBGfx_Active()) QUBGfx_Backend()->get_work_area(&ax, &ay, &aw, &ah);
    _Put4(x, y, width, height, ax, ay, aw, ah);
}

void QUBSetWindowPos(int x, int y, int width, int height)
{
    if (QUBGfx_Active() && width > 0 && height > 0) QUBGfx_Backend()->set_window(x, y, width, height);
}

void QUBSetMinMaxSize(int min_width, int min_height, int max_width, int max_height)
{
    if (QUBGfx_Active()) QUBGfx_Backend()->set_min_max(min_width, min_height, max_width, max_height);
}

// Clipboard: the window back end uses the desktop's clipboard (UTF-8); the
// headless one keeps the text in the process. The callers see CP850.
static std::string s_clipboard;

int QUBSetClipboardText(const char* text)
{
    if (!text) return 0;
    s_clipboard = text;
    if (!QUBGfx_Active()) return 1;
    QUBGfx_Backend()->set_clipboard(_UTF8_of_CP850(text).c_str());
    return 1;
}

// UTF-8 to CP850; characters that CP850 lacks become '?'.
static std::string _CP850_of_UTF8(const char* utf8)
{
    std::string text;
    while (*utf8) {
        int byte = QUBGfx_CP850_of_Unicode(QUBGfx_Decode_Composed(&utf8));
        text += byte > 0 ? (char)byte : '?';
    }
    return text;
}

int QUBGetClipboardText(char* buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    std::string text = s_clipboard;
    if (QUBGfx_Active()) {
        std::string utf8(65536, '\0');
        int n = QUBGfx_Backend()->get_clipboard(&utf8[0], (int)utf8.size());
        if (n >= 0) text = _CP850_of_UTF8(utf8.c_str());
    }
    int n = (int)text.size() < size - 1 ? (int)text.size() : size - 1;
    memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return n;
}
