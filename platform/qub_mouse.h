// qub_mouse.h - the pointer: its position and buttons, its shape (arrow, busy,
// hand, cross-hair), the stack of move restrictions and the stack of saved
// positions (qub_mouse.cpp). The event queue (qub_input) places the pointer
// through this module; programs include qeltwin.h.
#ifndef KX_PLATFORM_QUB_MOUSE_H
#define KX_PLATFORM_QUB_MOUSE_H

// The mouse state that every wait for input keeps current; callers may write
// M_XPOS, M_YPOS and M_SCROLL.
extern int M_XPOS, M_YPOS;   // pointer position
extern int M_LEFT, M_RIGHT;  // buttons held (1) or not (0)
extern int M_SCROLL;         // wheel steps since reset: positive upwards

// Pointer shapes of setMouseCursor. Other shapes show the arrow.
enum { QUB_CURSOR_ARROW = 0, QUB_CURSOR_BUSY = 6, QUB_CURSOR_HAND = 18,
       QUB_CURSOR_CROSS = 100, QUB_CURSOR_HIDDEN = -1 };
int  setMouseCursor(int shape);   // answers the previous shape
void msVisi(int visible);         // -1 hides the pointer, 0 shows it
void msStCu(int x, int y);        // moves the pointer (inside the restriction)
int  msStat(int* x, int* y);      // pointer position (null: not wanted); answers the buttons held: 1 left, 2 right
void Init_Mouse_Position(int x, int y);
// A stack of 64 positions; restoring moves the pointer to the latest and drops it.
void Save_Mouse_Position(void);
void Restore_Mouse_Position(void);
// The base restriction, and a stack of 64 narrower ones: Pop confines the
// pointer to a box, Push returns to the box before.
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction(void);

// The cross-hair: while active, the pointer shows the cross-hair inside the
// rectangle (edges included) and its own shape outside. The colour is kept for
// the caller; the system pointer cannot take it.
void SetCrossCursorRectangle(int x1, int y1, int x2, int y2);
void SetCrossCursorColor(int colour);
void SetCrossCursorActivity(int active);   // non-zero on, 0 off

// What the pointer is now, for either back end (headless: the only way to see it).
int  QUBMouse_Shown_Cursor(void);          // shape shown: QUB_CURSOR_HIDDEN, QUB_CURSOR_CROSS or setMouseCursor's
void QUBMouse_Restriction(int* x1, int* y1, int* x2, int* y2);
int  QUBMouse_Restriction_Depth(void);     // boxes on the stack of Pop_Mouse_Move_Restriction
int  QUBMouse_Saved_Positions(void);       // positions on the stack of Save_Mouse_Position
int  QUBMouse_Cross_Activity(void);
int  QUBMouse_Cross_Color(void);
void QUBMouse_Cross_Rectangle(int* x1, int* y1, int* x2, int* y2);

// Inner face for the layer's own modules.
void QUBGfx_Mouse_Reset(void);             // the state of a new graphics mode
// Places the pointer where an event saw it, kept inside the restriction; a
// live pointer found outside is moved back to the edge.
void QUBGfx_Mouse_Place(int x, int y);

#endif
