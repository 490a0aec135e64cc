// qub_input.h - mouse, keys and messages: the one event queue (qub_input.cpp).
#ifndef KX_PLATFORM_QUB_INPUT_H
#define KX_PLATFORM_QUB_INPUT_H

#include "platform/qub_gfx.h"
#include "platform/qub_mouse.h"

// Input. Every wait keeps the mouse state of qub_mouse.h (M_XPOS, M_YPOS,
// M_LEFT, M_RIGHT, M_SCROLL) current.

enum {
    QUB_MSG_MOVE = 0x1, QUB_MSG_DOWN = 0x2, QUB_MSG_UP = 0x20, QUB_MSG_WHEEL = 0x4000,
    QUB_MSG_KEY = 0x10000, QUB_MSG_TIMER = 0x40000000
};
// Message block: word 6 (wakeup) is the longest wait in ms (0: the timer of
// QUBSetTimer, else none).
struct QUB_Message {
    int kind;      // QUB_MSG_* bit of the event
    int key;       // key code of a key event
    int x, y;      // pointer position
    int buttons;   // 1 left, 2 right
    int scroll;    // wheel steps of this event
    int wakeup;
    int reserved;
};
void InitQUBMessage(QUB_Message* message);
// Waits for the next event of a kind in mask; answers its QUB_MSG_* bit
// (QUB_MSG_TIMER when the wait ran out). A key stays pending for getkey.
int  GetQUBMessage(int mask, QUB_Message* message);
int  Get_Mouse_Event(void);   // waits for the next mouse change; answers its QUB_MSG_* bit

// Keys: CP850 characters, Enter 13, Esc 27, extended keys 256 + scan code
// (F1 315, Up 328, Down 336, Left 331, Right 333, Ctrl+Home 375, Ctrl+End 373).
int getkey(void);       // takes the next key, waiting for one
int hitkey(void);       // the pending key, or -1; does not take it
int getkeymask(void);   // modifiers held: 1 shift, 2 ctrl, 4 alt

// The idle hook: a function the layer calls again and again while any wait for
// input runs (about every 50 ms in the window, before each event headless),
// once defined and switched on. Only one is kept; null removes it. The hook is
// not called again from inside itself.
void Define_Call_Allways_Function(void (*function)(void));
void Activate_Call_Allways_Function(int on);   // non-zero on, 0 off

// Inner face for the layer's own modules.
void QUBGfx_Input_Reset(void);
int  QUBGfx_Next_Event(QUB_Event* event, int timeout_ms);   // script first, then live
// Puts an event taken back in front of the queue, to be taken again: a press
// that ended a modal loop (a line editor left by a click) then also acts
// where it landed.
void QUBGfx_Return_Event(const QUB_Event& event);
int  QUBGfx_Key_Pending(void);                  // non-zero when getkey has a key at once
// Non-zero when nothing more can come: no graphics mode, or headless with no
// key waiting and the event script at its end. The layer's modal loops (menu,
// line editor, dialogs) then end as if cancelled, so that no run hangs.
int  QUBGfx_Input_Exhausted(void);
// A message box open (hold 1) and closed (0): while any box is open, and
// while a close request is being answered, a close request does nothing.
void QUBGfx_Hold_Close_Requests(int hold);
// Non-zero while the close request of the idle limit (headless, the script
// spent) is being answered: nothing more can come from the user.
int  QUBGfx_Idle_Close(void);
// Waits until both buttons are up (at once when nothing more can come), so that
// the release of a click that ended a modal loop reaches no later one.
void QUBGfx_Wait_Buttons_Released(void);

#endif
