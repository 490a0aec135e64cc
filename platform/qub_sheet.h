// qub_sheet.h - property sheets (qub_sheet.cpp).
#ifndef KX_PLATFORM_QUB_SHEET_H
#define KX_PLATFORM_QUB_SHEET_H

// Property sheets: framed windows in the framebuffer, nested as a stack.
// Define_Prop_Sheet keeps the screen below, paints a framed sheet (frame,
// sheet colour, title bar) and makes it the current sheet, whose content the
// caller may draw at once; framed 0 paints nothing (the caller paints it).
// option and mode are kept, capacity is the number of elements the sheet is
// to hold. Answers 1, or 0 when QUB_MAX_PROP_SHEETS are defined. Activate
// shows the current sheet; Undefine puts back the screen below it and drops
// it. Exit_Prop_Sheets undefines them all; Init_Prop_Sheets forgets them all.
enum { QUB_MAX_PROP_SHEETS = 32, QUB_PROP_SHEET_TITLE_SIZE = 128 };
void Init_Prop_Sheets(void);
void Exit_Prop_Sheets(void);
int  Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int option, const char* title,
                       int capacity, int mode);
void Activate_Prop_Sheet(void);
void Undefine_Prop_Sheet(void);
int  Prop_Sheet_Count(void);                                 // sheets defined now
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);   // sheet colour, raised frame

#endif
