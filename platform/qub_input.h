// qub_input.h - mouse, keys and messages: the one event queue (qub_input.cpp).
#ifndef KX_PLATFORM_QUB_INPUT_H
#define KX_PLATFORM_QUB_INPUT_H

#include "platform/qub_gfx.h"

// Input. Every wait keeps the mouse state below current; callers may write
// M_XPOS, M_YPOS and M_SCROLL.
extern int M_XPOS, M_YPOS;   // pointer position
extern int M_LEFT, M_RIGHT;  // buttons held (1) or not (0)
extern int M_SCROLL;         // wheel steps since reset: positive upwards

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

int  setMouseCursor(int shape);   // 0 normal, 6 busy, ...; answers the previous
void msVisi(int visible);         // -1 hides the pointer, 0 shows it
void msStCu(int x, int y);        // moves the pointer
void Init_Mouse_Position(int x, int y);
void Save_Mouse_Position(void);
void Restore_Mouse_Position(void);
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);   // confines the pointer
void Push_Mouse_Move_Restriction(void);                            // releases it

// Inner face for the layer's own modules.
void QUBGfx_Input_Reset(void);
int  QUBGfx_Next_Event(QUB_Event* event, int timeout_ms);   // script first, then live
int  QUBGfx_Key_Pending(void);                  // non-zero when getkey has a key at once

#endif
