// qub_backend_sdl.cpp - the back end with a window (SDL2).
// One window of the framebuffer's size with a streaming texture; present
// copies the framebuffer into it. The software renderer draws into the
// window's own framebuffer (X shared memory), not into one that SDL would back
// with an OpenGL renderer: that costs a tenth of a second at start and a GPU
// round trip at every present, for a picture the layer has already drawn. SDL's events are translated into the
// layer's: pointer and buttons, wheel, keys (characters through text input in
// CP850, special keys as 256 + scan code, control combinations as control
// bytes), modifier changes and the close request. A few translated events can
// come from one SDL event; they wait in a small queue of this module.
// SDL itself is not linked: the library (and with it the X, Wayland, sound
// and D-Bus libraries it needs) is loaded when the first window opens and its
// functions are looked up into a table, so that a headless or batch run loads
// no display library at all. Without the library the window does not open.
// SDL falls back to a window nobody sees (its "offscreen" driver) when no
// display answers: that is no window either, unless SDL_VIDEODRIVER asks for
// it. SDL's own handlers of SIGINT and SIGTERM would turn a stop into a close
// request, which asks a question in the window: the back end keeps SDL out of
// the signals, notes a stop itself and, at the next wait for input, says so in
// one line and ends the process by the signal, as the batch run ends.
#include "platform/qub_backend_sdl.h"
#include "platform/qub_console.h"
#include "platform/qub_charset.h"

#include <SDL.h>
#include <dlfcn.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

// The SDL functions this back end calls, by their names without "SDL_".
#define QUB_SDL_CALLS(F) \
    F(CreateRenderer) \
    F(CreateSystemCursor) \
    F(CreateTexture) \
    F(CreateWindow) \
    F(DestroyRenderer) \
    F(DestroyTexture) \
    F(DestroyWindow) \
    F(FreeCursor) \
    F(GetClipboardText) \
    F(GetCurrentVideoDriver) \
    F(GetDisplayUsableBounds) \
    F(GetError) \
    F(GetModState) \
    F(GetWindowDisplayIndex) \
    F(GetWindowPosition) \
    F(GetWindowSize) \
    F(HasClipboardText) \
    F(HideWindow) \
    F(InitSubSystem) \
    F(Quit) \
    F(QuitSubSystem) \
    F(RenderClear) \
    F(RenderCopy) \
    F(RenderPresent) \
    F(SetClipboardText) \
    F(SetCursor) \
    F(SetHint) \
    F(SetWindowMaximumSize) \
    F(SetWindowMinimumSize) \
    F(SetWindowPosition) \
    F(SetWindowSize) \
    F(SetWindowTitle) \
    F(ShowCursor) \
    F(ShowWindow) \
    F(StartTextInput) \
    F(StopTextInput) \
    F(UpdateTexture) \
    F(WaitEventTimeout) \
    F(WarpMouseInWindow) \
    F(free)

struct QUB_SDL_Calls {
#define QUB_SDL_SLOT(name) decltype(&SDL_##name) name;
    QUB_SDL_CALLS(QUB_SDL_SLOT)
#undef QUB_SDL_SLOT
};

static const char QUB_SDL_LIBRARY[] = "libSDL2-2.0.so.0";   // the run-time name of SDL 2

static QUB_SDL_Calls s_sdl;           // valid once s_sdl_library is set
static void*         s_sdl_library;   // stays loaded until the process ends

static SDL_Window*   s_window;
static SDL_Renderer* s_renderer;
static SDL_Texture*  s_texture;
static SDL_Cursor*   s_cursor;
static std::deque<QUB_Event> s_pending;
static int s_modifiers;

static void _Release(void)
{
    if (s_cursor) s_sdl.FreeCursor(s_cursor);
    if (s_texture) s_sdl.DestroyTexture(s_texture);
    if (s_renderer) s_sdl.DestroyRenderer(s_renderer);
    if (s_window) s_sdl.DestroyWindow(s_window);
    s_cursor = nullptr;
    s_texture = nullptr;
    s_renderer = nullptr;
    s_window = nullptr;
    s_pending.clear();
}

// Loads SDL and looks up its functions, once; 0 (said on standard error) when
// the library is missing or lacks one of them.
static int _Load_SDL(void)
{
    if (s_sdl_library) return 1;
    void* library = dlopen(QUB_SDL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        QUBReport("kein Fenster: %s", dlerror());
        return 0;
    }
    const char* missing = nullptr;
#define QUB_SDL_LOOK_UP(name)                                               \
    if (!missing) {                                                         \
        void* address = dlsym(library, "SDL_" #name);                       \
        if (!address) missing = "SDL_" #name;                               \
        memcpy(&s_sdl.name, &address, sizeof address);                      \
    }
    QUB_SDL_CALLS(QUB_SDL_LOOK_UP)
#undef QUB_SDL_LOOK_UP
    if (missing) {
        QUBReport("kein Fenster: %s enthält %s nicht", QUB_SDL_LIBRARY, missing);
        dlclose(library);
        return 0;
    }
    s_sdl_library = library;
    return 1;
}

// --- Stop signals -----------------------------------------------------------

static const int STOP_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};
static struct sigaction s_before[3];          // the dispositions before the window opened
static volatile sig_atomic_t s_stop_signal;   // a stop noted, not yet acted on

static void _On_Stop_Signal(int signal)
{
    if (!s_stop_signal) s_stop_signal = signal;
}

static void _Catch_Stop_Signals(void)
{
    struct sigaction action {};
    action.sa_handler = _On_Stop_Signal;
    sigemptyset(&action.sa_mask);
    s_stop_signal = 0;
    for (int i = 0; i < 3; i++) {
        sigaction(STOP_SIGNALS[i], nullptr, &s_before[i]);
        // a signal ignored by the caller (nohup, a job in the background) stays ignored
        if (s_before[i].sa_handler != SIG_IGN) sigaction(STOP_SIGNALS[i], &action, nullptr);
    }
}

static void _Release_Stop_Signals(void)
{
    for (int i = 0; i < 3; i++) sigaction(STOP_SIGNALS[i], &s_before[i], nullptr);
}

// A window that no display shows: SDL's fallback drivers, unless asked for by name.
static bool _Invisible_Driver(const char* driver)
{
    if (!driver || (strcmp(driver, "offscreen") != 0 && strcmp(driver, "dummy") != 0)) return false;
    const char* asked = getenv("SDL_VIDEODRIVER");
    return !asked || strcmp(asked, driver) != 0;
}

static bool _Set(const char* name)
{
    const char* value = getenv(name);
    return value && value[0];
}

// Xlib ends the process with exit code 1 when the connection to the X server
// breaks, which is the main program's code of a saved session. The handler
// takes that end over: one line and QUB_EXIT_DISPLAY_LOST. Xlib comes with
// SDL's X11 driver, so it is looked up in the process, not linked.
using XIO_Handler = int (*)(void*);
static int _Display_Lost(void*)
{
    QUBReport("Sitzung beendet: die Verbindung zum X-Server ist abgebrochen, das Fenster ist zerstört");
    exit(QUB_EXIT_DISPLAY_LOST);
}

static void _Catch_Display_Lost(void)
{
    const char* driver = s_sdl.GetCurrentVideoDriver();
    if (!driver || strcmp(driver, "x11") != 0) return;
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    using Set_Handler = XIO_Handler (*)(XIO_Handler);
    auto set = reinterpret_cast<Set_Handler>(dlsym(xlib, "XSetIOErrorHandler"));
    if (set) set(_Display_Lost);
    dlclose(xlib);   // the driver keeps it loaded
}

static int _Open(int width, int height, const char* title)
{
    // Without a display named no driver of SDL's can show a window (a console
    // driver is asked for by SDL_VIDEODRIVER): SDL is not even loaded.
    if (!_Set("DISPLAY") && !_Set("WAYLAND_DISPLAY") && !_Set("SDL_VIDEODRIVER")) {
        QUBReport("kein Fenster: keine Anzeige (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)");
        return 0;
    }
    if (!_Load_SDL()) return 0;
    s_sdl.SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");   // the environment's setting still wins
    s_sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Only the displays named are tried (SDL_VIDEODRIVER, when set, still wins).
    s_sdl.SetHint("SDL_VIDEODRIVER", !_Set("DISPLAY") ? "wayland" : _Set("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    const char* why = s_sdl.InitSubSystem(SDL_INIT_VIDEO) != 0 ? s_sdl.GetError() : nullptr;
    if (!why && _Invisible_Driver(s_sdl.GetCurrentVideoDriver())) {
        why = "nur ein unsichtbares Fenster";
        s_sdl.QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (why) {
        QUBReport("kein Fenster: keine Anzeige erreichbar (DISPLAY \"%s\", WAYLAND_DISPLAY \"%s\"): %s",
                  _Set("DISPLAY") ? getenv("DISPLAY") : "", _Set("WAYLAND_DISPLAY") ? getenv("WAYLAND_DISPLAY") : "",
                  why);
        return 0;
    }
    s_window = s_sdl.CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (s_window) s_renderer = s_sdl.CreateRenderer(s_window, -1, SDL_RENDERER_SOFTWARE);
    if (s_renderer)
        s_texture = s_sdl.CreateTexture(s_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     width, height);
    if (!s_texture) {
        QUBReport("kein Fenster: %s", s_sdl.GetError());
        _Release();
        s_sdl.QuitSubSystem(SDL_INIT_VIDEO);
        return 0;
    }
    s_sdl.StartTextInput();
    s_modifiers = 0;
    _Catch_Stop_Signals();
    _Catch_Display_Lost();
    return 1;
}

static void _Close(void)
{
    s_sdl.StopTextInput();
    _Release();
    s_sdl.QuitSubSystem(SDL_INIT_VIDEO);
    s_sdl.Quit();
    _Release_Stop_Signals();
}

// A noted stop: one line, the window closed, and the process ends by the
// signal (what it has written stays as it is; the crash backup of the edits
// is the next start's to offer).
static void _End_By_Stop_Signal(void)
{
    const int signal = s_stop_signal;
    QUBReport("Sitzung beendet (Signal %d, %s)", signal, QUBSignalText(signal));
    _Close();
    ::signal(signal, SIG_DFL);
    raise(signal);
    _Exit(128 + signal);
}

static void _Present(const uint32_t* pixels, int width, int)
{
    if (!s_texture) return;
    s_sdl.UpdateTexture(s_texture, nullptr, pixels, width * (int)sizeof(uint32_t));
    s_sdl.RenderClear(s_renderer);
    s_sdl.RenderCopy(s_renderer, s_texture, nullptr, nullptr);
    s_sdl.RenderPresent(s_renderer);
}

static void _Queue(int kind, int x, int y, int button, int key, int scroll)
{
    QUB_Event e = {kind, x, y, button, key, scroll, {0}};
    s_pending.push_back(e);
}

// Special keys as 256 + PC scan code; Enter, Esc, Tab and Backspace as bytes.
static int _Special_Key(SDL_Keycode sym)
{
    switch (sym) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_TAB: return 9;
    case SDLK_BACKSPACE: return 8;
    case SDLK_UP: return 328;
    case SDLK_DOWN: return 336;
    case SDLK_LEFT: return 331;
    case SDLK_RIGHT: return 333;
    case SDLK_HOME: return 327;
    case SDLK_END: return 335;
    case SDLK_PAGEUP: return 329;
    case SDLK_PAGEDOWN: return 337;
    case SDLK_INSERT: return 338;
    case SDLK_DELETE: return 339;
    case SDLK_F11: return 389;
    case SDLK_F12: return 390;
    default: break;
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F10) return 315 + (sym - SDLK_F1);
    return -1;
}

static void _Modifiers_Now(void)
{
    SDL_Keymod mod = s_sdl.GetModState();
    int mask = (mod & KMOD_SHIFT ? 1 : 0) | (mod & KMOD_CTRL ? 2 : 0) | (mod & KMOD_ALT ? 4 : 0);
    if (mask != s_modifiers) _Queue(QUB_EVENT_MODIFIERS, 0, 0, 0, mask, 0);
    s_modifiers = mask;
}

// Typed text as keys of CP850: a letter CP850 lacks as its nearest letter
// (ł as l, œ as oe), as the readers take it from a file; one with
// nothing near as '?', which the field shows, never dropped unseen.
static void _Text(const char* utf8)
{
    while (*utf8) {
        const long code = QUBGfx_Decode_Composed(&utf8);
        char nearest[4];
        const int count = code > 0 ? QUBGfx_CP850_Nearest(code, nearest) : -1;
        if (count < 0 && code > 0) _Queue(QUB_EVENT_KEY, 0, 0, 0, '?', 0);
        for (int i = 0; i < count; i++) _Queue(QUB_EVENT_KEY, 0, 0, 0, (unsigned char)nearest[i], 0);
    }
}

static void _Translate(const SDL_Event& s)
{
    switch (s.type) {
    case SDL_MOUSEMOTION: _Queue(QUB_EVENT_MOVE, s.motion.x, s.motion.y, 0, 0, 0); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (s.button.button != SDL_BUTTON_LEFT && s.button.button != SDL_BUTTON_RIGHT) break;
        _Queue(s.type == SDL_MOUSEBUTTONDOWN ? QUB_EVENT_DOWN : QUB_EVENT_UP, s.button.x, s.button.y,
               s.button.button == SDL_BUTTON_LEFT ? 1 : 2, 0, 0);
        break;
    case SDL_MOUSEWHEEL: if (s.wheel.y) _Queue(QUB_EVENT_WHEEL, 0, 0, 0, 0, s.wheel.y); break;
    case SDL_TEXTINPUT: _Text(s.text.text); break;
    case SDL_KEYDOWN: {
        _Modifiers_Now();
        int key = _Special_Key(s.key.keysym.sym);
        bool ctrl = (s.key.keysym.mod & KMOD_CTRL) != 0;
        if (key < 0 && ctrl && s.key.keysym.sym >= SDLK_a && s.key.keysym.sym <= SDLK_z)
            key = s.key.keysym.sym - SDLK_a + 1;
        // Ctrl+Home and Ctrl+End have scan codes of their own (0x77, 0x75):
        // the text editor's moves to the start and the end of the text
        if (ctrl && (key == 327 || key == 335)) key = key == 327 ? 375 : 373;
        if (key >= 0) _Queue(QUB_EVENT_KEY, 0, 0, 0, key, 0);
        break;
    }
    case SDL_KEYUP: _Modifiers_Now(); break;
    case SDL_QUIT: _Queue(QUB_EVENT_CLOSE, 0, 0, 0, 0, 0); break;
    case SDL_WINDOWEVENT:
        if (s.window.event == SDL_WINDOWEVENT_EXPOSED && s_texture) {
            s_sdl.RenderCopy(s_renderer, s_texture, nullptr, nullptr);
            s_sdl.RenderPresent(s_renderer);
        }
        break;
    default: break;
    }
}

// An SDL event that gives nothing of ours (a window event) is followed by one
// more wait of the same length. The wait is cut into slices of at most
// STOP_SLICE_MS, after each of which a noted stop signal is acted on.
static const int STOP_SLICE_MS = 100;

static int _Poll(QUB_Event* event, int timeout_ms)
{
    SDL_Event s;
    while (s_pending.empty()) {
        int left = timeout_ms, got = 0;
        do {
            const int slice = timeout_ms < 0 || left > STOP_SLICE_MS ? STOP_SLICE_MS : left;
            got = s_sdl.WaitEventTimeout(&s, slice);
            left -= slice;
        } while (!got && !s_stop_signal && (timeout_ms < 0 || left > 0));
        if (s_stop_signal) _End_By_Stop_Signal();
        if (!got) return 0;
        _Translate(s);
    }
    *event = s_pending.front();
    s_pending.pop_front();
    return 1;
}

static void _Set_Title(const char* title)
{
    if (s_window) s_sdl.SetWindowTitle(s_window, title);
}

// The shapes of qub_mouse.h as system cursors: 6 busy, 18 the hand, 100 the
// cross-hair, -1 hides the pointer, every other the arrow.
static void _Set_Cursor(int shape)
{
    s_sdl.ShowCursor(shape < 0 ? SDL_DISABLE : SDL_ENABLE);
    if (shape < 0) return;
    if (s_cursor) s_sdl.FreeCursor(s_cursor);
    SDL_SystemCursor system = shape == 6 ? SDL_SYSTEM_CURSOR_WAIT
                            : shape == 18 ? SDL_SYSTEM_CURSOR_HAND
                            : shape == 100 ? SDL_SYSTEM_CURSOR_CROSSHAIR : SDL_SYSTEM_CURSOR_ARROW;
    s_cursor = s_sdl.CreateSystemCursor(system);
    if (s_cursor) s_sdl.SetCursor(s_cursor);
}

static void _Warp(int x, int y)
{
    if (s_window) s_sdl.WarpMouseInWindow(s_window, x, y);
}

static void _Get_Window(int* x, int* y, int* width, int* height)
{
    s_sdl.GetWindowPosition(s_window, x, y);
    s_sdl.GetWindowSize(s_window, width, height);
}

static void _Set_Window(int x, int y, int width, int height)
{
    s_sdl.SetWindowPosition(s_window, x, y);
    s_sdl.SetWindowSize(s_window, width, height);
}

static void _Get_Work_Area(int* x, int* y, int* width, int* height)
{
    SDL_Rect r = {0, 0, 1920, 1080};
    int display = s_sdl.GetWindowDisplayIndex(s_window);
    if (display >= 0) s_sdl.GetDisplayUsableBounds(display, &r);
    *x = r.x;
    *y = r.y;
    *width = r.w;
    *height = r.h;
}

static void _Set_Min_Max(int min_width, int min_height, int max_width, int max_height)
{
    if (min_width > 0 && min_height > 0) s_sdl.SetWindowMinimumSize(s_window, min_width, min_height);
    if (max_width > 0 && max_height > 0) s_sdl.SetWindowMaximumSize(s_window, max_width, max_height);
}

static void _Show(int command)
{
    if (command == 0) s_sdl.HideWindow(s_window);
    else s_sdl.ShowWindow(s_window);
}

static int _Get_Clipboard(char* utf8, int size)
{
    if (!s_sdl.HasClipboardText()) return -1;
    char* text = s_sdl.GetClipboardText();
    if (!text) return -1;
    int n = (int)strlen(text);
    if (n > size - 1) n = size - 1;
    memcpy(utf8, text, n);
    utf8[n] = 0;
    s_sdl.free(text);
    return n;
}

static int _Set_Clipboard(const char* utf8) { return s_sdl.SetClipboardText(utf8) == 0; }

const QUB_Backend QUB_SDL_BACKEND = {
    "sdl", _Open, _Close, _Present, _Poll, _Set_Title, _Set_Cursor, _Warp,
    _Get_Window, _Set_Window, _Get_Work_Area, _Set_Min_Max, _Show, _Get_Clipboard, _Set_Clipboard};
