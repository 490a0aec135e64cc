// qub_script.h - the event script of the headless back end (qub_script.cpp).
// Only the layer's own modules include it.
#ifndef KX_PLATFORM_QUB_SCRIPT_H
#define KX_PLATFORM_QUB_SCRIPT_H

#include "platform/qub_gfx.h"

int  QUBGfx_Script_Load(const char* path);      // 1 loaded (or no path), 0 unreadable
void QUBGfx_Script_Release(void);
int  QUBGfx_Script_Next(QUB_Event* event);      // 1 with the next scripted event
int  QUBGfx_Script_Remaining(void);
int  QUBGfx_Key_Code_of_Name(const char* name); // key code, or -1

#endif
