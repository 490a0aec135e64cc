// progress.h - progress bars, the sand clock, the zoom animation and a timeout.
// Long operations show that the program works: horizontal bars drawn straight
// onto the screen (six slots), a sand clock that turns while a loop calls it,
// a rectangle that zooms from one place to another. All drawing goes through
// the GUI library's px calls; without a graphics mode nothing is drawn.
#ifndef KX_LIB_PROGRESS_H
#define KX_LIB_PROGRESS_H

enum { PROGRESS_BAR_SLOTS = 6 };

// One bar: 8 pixel rows from (x, y), width pixels long, with a black edge at
// the top and left and a light edge below and at the right.
struct Progress_Bar_Slot {
    int    active;
    int    x, y;      // top left of the bar in pixels
    int    width;     // pixels
    int    framed;    // 1: drawn in a framed box over a saved screen area
    int    filled;    // pixels filled now
    double delay;     // seconds each change of the bar keeps the caller waiting
};

// The slot of the new bar, or -1 when all slots are taken or width < 0.
int  Open_Progress_Bar(int x, int y, int width, int framed);
// Fills fraction (0 .. 1, beyond is clamped) of the bar; only the change is drawn.
// Slots that are not open are ignored by these three.
void Set_Progress_Bar(int slot, double fraction);
void Set_Progress_Bar_Delay(int slot, double seconds);
void Close_Progress_Bar(int slot);

// The one framed rectangle: the screen below is kept and the rectangle filled
// in the sheet colour; Restore puts the kept screen back (once).
void Save_Framed_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Framed_Rectangle(void);

// One deadline, shared with the sand clock.
void Set_Timeout(double seconds);
int  Timeout_Reached(void);   // 1 when the deadline has passed

// The sand clock: 32 x 62 pixels from (x, y) on the background colour, the
// next of its 12 frames at most every 50 ms. Starting it resets the deadline.
void Start_Sand_Clock(int x, int y, int background);
void Step_Sand_Clock(void);

// A rectangle outline moving in steps + 1 frames from the start to (not onto)
// the end rectangle, delay_ms after each frame. A negative step count sets the
// defaults of 10 steps and 15 ms.
void Set_Zoom_Animation(int steps, int delay_ms);
void Animate_Zoom_Rectangle(int sx1, int sy1, int sx2, int sy2, int ex1, int ey1, int ex2, int ey2);

#endif
