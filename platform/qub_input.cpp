// qub_input.cpp - the one event queue behind mouse, keys and messages.
// Events come from the event script first, then from the back end. Each event
// is absorbed here: it moves the pointer (qub_mouse keeps it inside the move
// restriction),
// sets the buttons, adds wheel steps to M_SCROLL (while the program has the
// wheel switched on), appends keys to the key queue
// (where they wait for getkey), or is carried out (screenshot, close request).
// Before every wait the screen is shown unless drawing is buffered, and a
// picture held back by the frame rate is shown at its turn during the wait.
// Headless, an exhausted script means that nothing happens any more: waits
// answer at once with the buttons released, getkey answers Esc, and after
// QUB_IDLE_LIMIT such answers in a row (default 10000) the window is closed
// as if by the user, so that no run can hang in a loop that waits for input.
// A close request is carried out one at a time, and none while a message box
// waits for its answer: while the program answers one (its question open and
// waiting for events) or a box is open, another does nothing, so that no
// second question stacks on a box and hides it.
#include "platform/qub_input.h"
#include "platform/qub_console.h"
#include "platform/qub_backend_headless.h"
#include "platform/qub_bitmap.h"
#include "platform/qub_gfx.h"
#include "platform/qub_mouse.h"
#include "platform/qub_screen.h"
#include "platform/qub_script.h"
#include "platform/qub_stdio.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>

static std::deque<int> s_keys;
static std::deque<QUB_Event> s_returned;   // events given back, taken before all others
static const size_t    MAX_KEYS = 256;
static int  s_modifiers;
static long s_idle_answers;
static int  s_closing;   // a close request being answered, or boxes open
static int  s_idle_closing;   // the idle limit's close request is being answered

void QUBGfx_Input_Reset(void)
{
    s_keys.clear();
    s_returned.clear();
    s_modifiers = 0;
    s_idle_answers = 0;
    s_closing = 0;
    QUBGfx_Mouse_Reset();
}

static long _Idle_Limit(void)
{
    const char* text = QUBGfx_Setting("QUB_IDLE_LIMIT");
    long limit = text ? strtol(text, nullptr, 10) : 0;
    return limit > 0 ? limit : 10000;
}

void QUBGfx_Hold_Close_Requests(int hold)
{
    s_closing = hold ? s_closing + 1 : std::max(0, s_closing - 1);
}

// The close request of the user, unless one is being answered or a box is
// open: 1 when a sheet took it, 0 when the run goes on (or the request was
// dropped).
static int _Close_Request(void)
{
    if (s_closing) return 0;
    QUBGfx_Hold_Close_Requests(1);
    const int taken = QUBGfx_Close_Request();
    QUBGfx_Hold_Close_Requests(0);
    return taken;
}

// A screenshot the script asks for is what the run is for (a test compares
// it): one it cannot write ends the run as a script that cannot go on, with
// exit code 3, never as a run that did what it was asked.
static void _Screenshot_Failed(const char* path)
{
    const int error = errno;
    QUBReport("Bildschirmfoto \"%s\" nicht geschrieben (%s): das Ereignisskript wird abgebrochen",
              QUBFileNameText(path).c_str(), error ? QUBErrorText(error) : "PNG nicht erzeugt");
    QUBGfx_Exit_Mode();
    exit(3);
}

// Nothing more will come: buttons up, and the idle guard counts.
static void _Idle(void)
{
    M_LEFT = M_RIGHT = 0;
    if (++s_idle_answers < _Idle_Limit()) return;
    QUBReport("keine Eingabeereignisse mehr: das Fenster wird geschlossen");
    s_idle_answers = 0;
    s_idle_closing = 1;
    const int taken = _Close_Request();
    s_idle_closing = 0;
    if (taken) return;   // a sheet took it: its edit ends
    QUBReport("das Programm schließt nicht; es wird beendet");
    QUBGfx_Exit_Mode();
    exit(3);
}

int QUBGfx_Idle_Close(void) { return s_idle_closing; }


void QUBGfx_Return_Event(const QUB_Event& event) { s_returned.push_front(event); }

int QUBGfx_Next_Event(QUB_Event* event, int timeout_ms)
{
    if (!s_returned.empty()) {
        *event = s_returned.front();
        s_returned.pop_front();
        return 1;
    }
    if (QUBGfx_Script_Next(event)) return 1;
    if (!QUBGfx_Active()) return 0;
    return QUBGfx_Backend()->poll(event, timeout_ms);
}

// Takes one event into the state; answers its QUB_MSG_* bit (0: none).
static int _Absorb(const QUB_Event& e)
{
    s_idle_answers = 0;
    switch (e.kind) {
    case QUB_EVENT_MOVE: QUBGfx_Mouse_Place(e.x, e.y); return QUB_MSG_MOVE;
    case QUB_EVENT_DOWN:
    case QUB_EVENT_UP:
        QUBGfx_Mouse_Place(e.x, e.y);
        (e.button == 2 ? M_RIGHT : M_LEFT) = e.kind == QUB_EVENT_DOWN;
        return e.kind == QUB_EVENT_DOWN ? QUB_MSG_DOWN : QUB_MSG_UP;
    case QUB_EVENT_WHEEL:
        if (!Get_MouseWheel_Activity()) return 0;
        M_SCROLL = (int)std::clamp((long long)M_SCROLL + e.scroll, -1000000LL, 1000000LL);
        return QUB_MSG_WHEEL;
    case QUB_EVENT_KEY:
        if (s_keys.size() < MAX_KEYS) s_keys.push_back(e.key);
        return QUB_MSG_KEY;
    case QUB_EVENT_MODIFIERS: s_modifiers = e.key; return 0;
    case QUB_EVENT_SCREENSHOT:
        errno = 0;
        if (!QUBGfx_Write_PNG(e.text)) _Screenshot_Failed(e.text);
        return 0;
    // a request a sheet took wakes the waiter up, so that its loop can end
    case QUB_EVENT_CLOSE: return _Close_Request() ? QUB_MSG_TIMER : 0;
    case QUB_EVENT_WAIT: return QUB_MSG_TIMER;
    default: return 0;
    }
}

static long _Now_ms(void)
{
    using namespace std::chrono;
    return (long)duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

static void (*s_always)(void);
static int  s_always_on;
static int  s_in_always;
static const int ALWAYS_PERIOD_MS = 50;

void Define_Call_Allways_Function(void (*function)(void)) { s_always = function; }
void Activate_Call_Allways_Function(int on) { s_always_on = on != 0; }

// Runs the idle hook once unless it is running already (it may draw, and it
// may ask for keys without waiting).
static void _Call_Always(void)
{
    if (!s_always || !s_always_on || s_in_always) return;
    s_in_always = 1;
    s_always();
    s_in_always = 0;
}

static int _Always_Wanted(void) { return s_always && s_always_on && !s_in_always; }

// Waits for an event whose bit is in mask; timeout_ms < 0 waits without end.
// Answers the bit, QUB_MSG_TIMER when the time ran out, 0 when nothing more
// can come. A picture held back by the frame rate is shown at its turn while
// the wait goes on, so that the user never waits in front of a stale screen.
static int _Wait(int mask, int timeout_ms)
{
    if (!QUBGfx_Active()) return 0;
    QUBGfx_Present_If_Direct();
    long end = timeout_ms >= 0 ? _Now_ms() + timeout_ms : 0;
    for (;;) {
        if (QUBGfx_Held_Present_Ms() == 0) QUBGfx_Present_Held();
        int left = timeout_ms >= 0 ? (int)std::max(0L, end - _Now_ms()) : -1;
        int held = QUBGfx_Held_Present_Ms();
        int slice = held >= 0 && (left < 0 || held < left) ? held : left;
        if (_Always_Wanted()) {
            _Call_Always();
            if (slice < 0 || slice > ALWAYS_PERIOD_MS) slice = ALWAYS_PERIOD_MS;
        }
        QUB_Event e;
        if (!QUBGfx_Next_Event(&e, slice)) {
            if (QUBGfx_Backend() == &QUB_HEADLESS_BACKEND) {
                QUBGfx_Present_Held();
                _Idle();
                return timeout_ms >= 0 ? QUB_MSG_TIMER : 0;
            }
            if (slice == held) continue;
            if (timeout_ms >= 0 && left == 0) return QUB_MSG_TIMER;
            continue;
        }
        int bit = _Absorb(e);
        if (bit & (mask | QUB_MSG_TIMER)) return bit;
        if (!QUBGfx_Active()) return 0;
    }
}

int Get_Mouse_Event(void)
{
    return _Wait(QUB_MSG_MOVE | QUB_MSG_DOWN | QUB_MSG_UP | QUB_MSG_WHEEL, -1);
}

void InitQUBMessage(QUB_Message* message)
{
    if (message) *message = QUB_Message{0, 0, 0, 0, 0, 0, 0, 0};
}

int GetQUBMessage(int mask, QUB_Message* message)
{
    int wakeup = message && message->wakeup > 0 ? message->wakeup : QUBGfx_Timer_Period();
    int bit = _Wait(mask, wakeup > 0 ? wakeup : -1);
    if (!bit) bit = QUB_MSG_TIMER;
    if (message) {
        message->kind = bit;
        message->key = bit == QUB_MSG_KEY && !s_keys.empty() ? s_keys.back() : 0;
        message->x = M_XPOS;
        message->y = M_YPOS;
        message->buttons = (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
        message->scroll = M_SCROLL;
    }
    return bit;
}

int getkey(void)
{
    while (s_keys.empty()) {
        if (!QUBGfx_Active() || !_Wait(QUB_MSG_KEY, -1)) return 27;
    }
    int key = s_keys.front();
    s_keys.pop_front();
    return key;
}

// Takes in what is waiting without blocking: one scripted event, or every
// live event that the back end holds.
int hitkey(void)
{
    QUB_Event e;
    if (s_keys.empty() && QUBGfx_Active()) {
        if (QUBGfx_Script_Next(&e)) _Absorb(e);
        else
            while (s_keys.empty() && QUBGfx_Active() && QUBGfx_Backend()->poll(&e, 0)) _Absorb(e);
    }
    return s_keys.empty() ? -1 : s_keys.front();
}

int getkeymask(void) { return s_modifiers; }

int QUBGfx_Key_Pending(void) { return !s_keys.empty(); }

void QUBGfx_Wait_Buttons_Released(void)
{
    while ((M_LEFT || M_RIGHT) && Get_Mouse_Event()) {}
    M_LEFT = M_RIGHT = 0;
}

int QUBGfx_Input_Exhausted(void)
{
    if (!QUBGfx_Active()) return 1;
    return s_keys.empty() && s_returned.empty() && QUBGfx_Backend() == &QUB_HEADLESS_BACKEND &&
           QUBGfx_Script_Remaining() == 0;
}
