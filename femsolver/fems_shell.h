// fems_shell.h - the frame of the solver program Tiverk: the run from net file
// to rewritten reference file, the one counted allocator with its memory meter,
// and the small window whose node dots show how the solution proceeds.
// The window is optional: without a graphics mode every drawing call is a no-op
// and the numbers are the same.
#ifndef KX_FEMSOLVER_FEMS_SHELL_H
#define KX_FEMSOLVER_FEMS_SHELL_H

struct FEMS_Node;

// Budget of the counted blocks before eliminated rows are paged out.
enum { FEMS_MEMORY_BUDGET = 0x3FFFFC0 };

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

// The program: argument and environment checks, window, FEMS_Run. Exit code.
int  FEMS_Main(int argc, char** argv);
// Steps from reading the net to writing the reference file. 1 when the
// reference file step was reached, 0 when the net is unusable (nothing written).
int  FEMS_Run(const char* net_path);
// Gives back every block of a run, so that another run can follow in the process.
void FEMS_Release_Run(void);

// The TEMP directory of the run (the scratch file lies in a private directory below it).
const char* FEMS_Temp_Directory(void);
void FEMS_Set_Temp_Directory(const char* directory);

// n > 0: a zeroed block of n bytes, counted; pages rows out first when the
// budget would be passed; ends the program when the heap refuses. n <= 0 gives
// -n bytes back to the count and answers null.
void* FEMS_Alloc(long n);
// Frees a block of n bytes taken by FEMS_Alloc and gives its bytes back.
void  FEMS_Free(void* block, long n);
long  FEMS_Memory_Left(void);
long  FEMS_Memory_Total(void);
// The paging budget (tests use a small one to force the scratch file).
void  FEMS_Set_Memory_Budget(long bytes);

// Window.
void FEMS_Fit_Net_to_Window(void);
void FEMS_Place_Window(void);
void FEMS_World_to_Screen(double y, double z, int* x, int* sy);
void FEMS_Draw_Nodes(void);
void FEMS_Draw_Dot(int x, int y, FEMS_Dot_Colour colour);
void FEMS_Draw_Node(const FEMS_Node* node, FEMS_Dot_Colour colour);
int  FEMS_Close_Callback(void);

#endif
