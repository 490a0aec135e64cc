// fems_window.h - Tiverk's small window: the net as node dots whose colours
// show how the solution proceeds, and the memory meter along its bottom edge.
// The window is optional: without a graphics mode every drawing call is a
// no-op and the numbers are the same. The fit of the net to the window (scale
// and centre) is kept even without one, for FEMS_World_to_Screen.
#ifndef KX_FEMSOLVER_FEMS_WINDOW_H
#define KX_FEMSOLVER_FEMS_WINDOW_H

struct FEMS_Node;

// Node colours of the window.
enum FEMS_Dot_Colour {
    FEMS_DOT_READ,        // 50,50,50: read, or rows freed after back substitution
    FEMS_DOT_NUMBERED,    // 80,160,50
    FEMS_DOT_ALLOCATED,   // 255,255,0
    FEMS_DOT_PASS1,       // 255,0,0: eliminated in pass 1, or read back
    FEMS_DOT_PASS2,       // 0,255,255
    FEMS_DOT_PAGED,       // 100,100,100
    FEMS_DOT_REFERENCE,   // 255,255,0 at a reference node
    FEMS_DOT_COUNT
};

// Starts the graphics mode of the window ("FEM", 250 x 280 pixels), its fonts
// and property sheets, its close handler and the memory meter. 1 when a
// graphics mode runs, 0 when the run goes on headless.
int  FEMS_Open_Window(void);
// Lets the close handler close the window from now on when finished is 1,
// stops the meter and shuts the graphics mode down; a later run lays the
// meter out anew.
void FEMS_Close_Window(int finished);

void FEMS_Fit_Net_to_Window(void);
void FEMS_Place_Window(void);
void FEMS_World_to_Screen(double y, double z, int* x, int* sy);
void FEMS_Draw_Nodes(void);
void FEMS_Draw_Dot(int x, int y, FEMS_Dot_Colour colour);
void FEMS_Draw_Node(const FEMS_Node* node, FEMS_Dot_Colour colour);
// The meter bar for a memory total in bytes; the full bar stands for a
// capacity that doubles whenever the total passes it.
void FEMS_Draw_Memory_Meter(long total);
int  FEMS_Close_Callback(void);

#endif
