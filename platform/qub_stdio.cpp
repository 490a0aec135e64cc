// qub_stdio.cpp - the program's stream functions and the mouse-wheel switch.
// The program hands over, once at start-up, the table of its own C-runtime
// stream functions; the layer keeps the pointer (it never copies the table) and
// publishes it as QUB_STDIO_FCT. The mouse-wheel flag is read by the graphical half.
#include "platform/qub_stdio.h"

const QUB_Stdio_Functions* QUB_STDIO_FCT = nullptr;

static int s_mouse_wheel_on = 0;

void QUBSetStdioFctPtr(const QUB_Stdio_Functions* table) { QUB_STDIO_FCT = table; }

void Set_MouseWheel_Activity(int on) { s_mouse_wheel_on = on ? 1 : 0; }

int Get_MouseWheel_Activity(void) { return s_mouse_wheel_on; }
