// stdiobridge.h - the hand-over of the program's stream functions to the GUI library.
// The library makes every stream operation on the program's streams (the print
// list above all) through one table of the program's C-runtime functions; the
// table is handed over once at start-up and never changes.
#ifndef KX_LIB_STDIOBRIDGE_H
#define KX_LIB_STDIOBRIDGE_H

#include "platform/qeltwin.h"

// The entries stand in the order the library and the print-list writers rely on.
extern const QUB_Stdio_Functions Stdio_Bridge_Table;

void Set_Stdio_Bridge_Table(void);   // hands the table to the library
void Init_Stdio_Bridge(void);        // start-up step: the table, then mouse wheel on

#endif
