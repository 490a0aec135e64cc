// qub_gfx.h - the ground of the graphical half of the platform layer: the
// input event and the table QUB_Backend behind which the two back ends
// (headless, SDL window) sit, and the state of the graphics mode
// (qub_gfx.cpp) that the framebuffer (qub_screen), the fonts (qub_font), the
// event queue (qub_input, qub_script) and the message box ask. qub_window
// opens and ends the mode and notes it here. Programs include qeltwin.h.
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

// The exit code of a program whose window the display's server took away
// (the X connection lost: the server ended or the client was killed, as by
// xkill): one line says so and the program ends with this code, never with
// one that means saved or not saved.
enum { QUB_EXIT_DISPLAY_LOST = 5 };

// A back end: opens the window (or not), shows the framebuffer, and
// delivers live events. poll waits at most timeout_ms (0: does not wait) and
// answers 1 with an event, 0 without.
struct QUB_Backend {
    const char* name;
    int  (*open)(int width, int height, const char* title);
    void (*close)(void);
    void (*present)(const uint32_t* pixels, int width, int height);
    int  (*poll)(QUB_Event* event, int timeout_ms);
    void (*set_title)(const char* title);          // title in UTF-8, as open's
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

// Graphics mode (qub_gfx.cpp).
int                QUBGfx_Active(void);
const QUB_Backend* QUBGfx_Backend(void);
const char*        QUBGfx_Setting(const char* name);   // environment value or null
int                QUBGfx_Timer_Period(void);          // QUBSetTimer's period, 0: none
// A close request of the user: a running sheet edit that takes it (the
// hook below answers non-zero) ends with its code, and the answer is 1;
// otherwise the close handler is asked, and the answer is 0 when it lets
// the run go on (the program ends when it agrees).
int                QUBGfx_Close_Request(void);
// The sheet editor, above this module, installs the hook while it runs
// (null: none).
void               QUBGfx_Set_Close_Taker(int (*taker)(void));
// What qub_window notes: the mode runs (1) or not (0), its back end (null:
// none), and the function that ends the mode, which QUBGfx_Exit_Mode calls
// (nothing while none is installed, before the first graphics mode).
void               QUBGfx_Set_Active(int active);
void               QUBGfx_Set_Backend(const QUB_Backend* backend);
void               QUBGfx_Set_Exit_Fct(void (*exit_fct)(void));
void               QUBGfx_Exit_Mode(void);

// Timer and close handler of the program.
int  QUBSetTimer(int milliseconds);   // period of timer events; answers the previous
// Close request of the window: the handler answers 0x8000 to end the program.
void QUBSetCloseFct(int (*handler)(void));

#endif
