// busyanim.h - the busy animation: a second thread that plays the 12 frames
// of "Anima2.bmp" (84 x 84 pixels each) every 100 ms at one place of the
// screen while the GUI thread works, and puts the screen back when stopped.
//
// The animation thread draws through the GUI library, whose state is not
// shared safely between threads: while an animation runs, the GUI thread
// draws only between Lock_Busy_Animation_Screen and
// Unlock_Busy_Animation_Screen. Stop_Busy_Animation returns when the thread
// has put the screen back and ended.
#ifndef KX_LIB_BUSYANIM_H
#define KX_LIB_BUSYANIM_H

// A negative x or y centres the animation on the screen. Nothing happens
// while an animation runs already.
void Start_Busy_Animation(int x, int y);
// 0 when no animation runs; else 1 once the thread has ended.
int  Stop_Busy_Animation(void);
int  Busy_Animation_Running(void);

void Lock_Busy_Animation_Screen(void);
void Unlock_Busy_Animation_Screen(void);

#endif
