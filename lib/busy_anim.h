// busy_anim.h - the busy animation of a long computation and the check for the
// environment's internal-force selection tool.
#ifndef KX_LIB_BUSY_ANIM_H
#define KX_LIB_BUSY_ANIM_H

// Starts the busy animation at the screen position (negative: the centre).
void Start_Busy_Animation(int x, int y);
// Clears the run flag and waits 300 ms; 0 when the animation was not running.
int  Stop_Busy_Animation(void);
// Non-zero while the animation runs; *x, *y (either may be null) its position.
int  Busy_Animation_Running(int* x, int* y);

// 1 when the environment's tool for the selection of internal-force sets,
// Ludrin, can be executed (the program "Ludrin" in the directory EXEC), else 0.
int  Force_Selection_Tool_Available(void);

#endif
