// qub_gfx.h - the inner face of the graphical half of the platform layer.
// Only the layer's own modules include it; programs include qeltwin.h. It joins
// the framebuffer (qub_screen), the fonts (qub_font), the event queue
// (qub_input, qub_script) and the two back ends (headless, SDL window), which
// sit behind the one table QUB_Backend.
#ifndef KX_PLATFORM_QUB_GFX_H
#define KX_PLATFORM_QUB_GFX_H

#include <cstdint>

// One input event as the back ends and the event script deliver it.
enum QUB_Event_Kind {
    QUB_EVENT_NONE = 0,
    QUB_EVENT_MOVE,        // pointer at x, y
    QUB_EVENT_DOWN,        // button (1 left, 2 right) pressed at x, y
    QUB_EVENT_UP,          // button released at x, y
    QUB_EVENT_WHEEL,       // scroll steps, positive upwards
    QUB_EVENT_KEY,         // key code (CP850 byte or 256 + scan code)
    QUB_EVENT_MODIFIERS,   // new modifier mask in key (1 shift, 2 ctrl, 4 alt)
    QUB_EVENT_SCREENSHOT,  // write the framebuffer to the PNG file named in text
    QUB_EVENT_CLOSE,       // the user asks to close the window
    QUB_EVENT_WAIT         // nothing happens for key milliseconds
};

struct QUB_Event {
    int  kind;
    int  x, y;
    int  button;
    int  key;
    int  scroll;
    char text[260];
};

// A back end: opens the window (or not), shows the framebuffer, and
// delivers live events. poll waits at most timeout_ms (0: does not wait) and
// answers 1 with an event, 0 without.
struct QUB_Backend {
    const char* name;
    int  (*open)(int width, int height, const char* title);
    void (*close)(void);
    void (*present)(const uint32_t* pixels, int width, int height);
    int  (*poll)(QUB_Event* event, int timeout_ms);
    void (*set_title)(const char* title);
    void (*set_cursor)(int shape);
    void (*warp_pointer)(int x, int y);
    void (*get_window)(int* x, int* y, int* width, int* height);
    void (*set_window)(int x, int y, int width, int height);
    void (*get_work_area)(int* x, int* y, int* width, int* height);
    void (*set_min_max)(int min_width, int min_height, int max_width, int max_height);
    void (*show)(int command);
    int  (*get_clipboard)(char* utf8, int size);   // bytes copied, or -1: not offered
    int  (*set_clipboard)(const char* utf8);       // non-zero when taken
};

extern const QUB_Backend QUB_HEADLESS_BACKEND;
extern const QUB_Backend QUB_SDL_BACKEND;

// Graphics mode (qub_window.cpp).
int                QUBGfx_Active(void);
const QUB_Backend* QUBGfx_Backend(void);
const char*        QUBGfx_Setting(const char* name);   // environment value or null
int                QUBGfx_Timer_Period(void);          // QUBSetTimer's period, 0: none
void               QUBGfx_Close_Request(void);         // asks the close handler

// Framebuffer (qub_screen.cpp): 0x00RRGGBB per pixel, row by row from the top.
int       QUBGfx_Screen_Open(int width, int height);
void      QUBGfx_Screen_Close(void);
uint32_t* QUBGfx_Pixels(void);
uint32_t  QUBGfx_RGB_of(int colour);            // RGB of a colour index
// Presenting (at most 60 frames a second; a flush before its turn is held back).
void      QUBGfx_Present_If_Direct(void);       // shows the screen in turn unless drawing is buffered
int       QUBGfx_Held_Present_Ms(void);         // ms until a held picture's turn (0: now), -1: none held
void      QUBGfx_Present_Held(void);            // shows a held picture at once
void      QUBGfx_Put_Pixel(int x, int y, uint32_t rgb);   // clipped, raster operation applied
void      QUBGfx_Span(int x0, int x1, int y, uint32_t rgb); // clipped horizontal run
int       QUBGfx_Write_PNG(const char* path);   // 1 written, 0 failed
// The caller's drawing state around the layer's own painting (message box,
// sheets): Keep notes colour, view, raster operation and line style and sets
// copy mode and solid lines; Restore puts all of them back.
struct QUBGfx_Drawing_State {
    int colour, view_x1, view_y1, view_x2, view_y2, operation, line_style;
};
void      QUBGfx_Keep_Drawing_State(QUBGfx_Drawing_State* kept);
void      QUBGfx_Restore_Drawing_State(const QUBGfx_Drawing_State* kept);

// Fonts (qub_font.cpp).
int  QUBGfx_Font_Open(void);
void QUBGfx_Font_Close(void);
long QUBGfx_Unicode_of_CP850(unsigned char byte);
int  QUBGfx_CP850_of_Unicode(long code);        // the byte, or -1 when CP850 lacks it
// UTF-8: the next character of *text (advanced past it), -1 when malformed;
// the bytes of a character of the basic plane into out, answering their count.
long QUBGfx_Decode_UTF8(const char** text);
int  QUBGfx_Encode_UTF8(long code, char out[4]);
// Text in the current raster font with its baseline at y, in colour rgb.
int  QUBGfx_Draw_Text(int x, int y, const char* text, int count, uint32_t rgb);
int  QUBGfx_Text_Width(const char* text, int count);
int  QUBGfx_Font_Ascent(void);
int  QUBGfx_Font_Descent(void);

// Bitmaps (qub_bitmap.cpp).
void QUBGfx_Bitmaps_Release(void);

// Events (qub_input.cpp, qub_script.cpp).
void QUBGfx_Input_Reset(void);
int  QUBGfx_Script_Load(const char* path);      // 1 loaded (or no path), 0 unreadable
void QUBGfx_Script_Release(void);
int  QUBGfx_Script_Next(QUB_Event* event);      // 1 with the next scripted event
int  QUBGfx_Script_Remaining(void);
int  QUBGfx_Key_Code_of_Name(const char* name); // key code, or -1
int  QUBGfx_Next_Event(QUB_Event* event, int timeout_ms);   // script first, then live
int  QUBGfx_Key_Pending(void);                  // non-zero when getkey has a key at once

// Message box (qub_message.cpp).
void QUBGfx_Message_Reset(void);

#endif
