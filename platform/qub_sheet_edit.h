// qub_sheet_edit.h - the editing of the current property sheet (qub_sheet_edit.cpp).
#ifndef KX_PLATFORM_QUB_SHEET_EDIT_H
#define KX_PLATFORM_QUB_SHEET_EDIT_H

// Runs the current sheet on the event queue (clicks, moves, the wheel, keys,
// timer wake-ups and the window's close request) until an element ends the
// edit; answers that element's code. Keys: Esc the break code (the
// Set_Windows_Break_Button code, else the sheet's button with
// SYMBOLIC_BREAK_RASTER), Enter the OK code likewise, F1 the help button, a
// button's hotkey that button; a key while the pointer is over an escape area
// ends the edit with its code first (the key left waiting; not taken, it
// counts as a sheet key at the next edit). The close request ends the edit
// with the break code, else the OK code, also when it came between two
// edits of the sheet; a sheet with neither hands it to QUBSetCloseFct's
// handler. Without a graphics mode or sheet nothing can
// happen: the answer is the break code (0 when there is none).
int  Edit_Prop_Sheet(void);

// Non-zero while a close request taken between two edits waits for the
// current sheet's next edit: a loop of the sheet's page that waits for
// events ends, so that the edit comes.
int  QUBSheet_Close_Pending(void);

// The number a field's text means, for every number field of the layer (the
// sheet's fields and the one-line editor): 1 with *value for a finite number
// in decimals between optional blanks (a decimal comma counts as a point),
// else 0. A hexadecimal text ("0x10", "0x1p4"), which strtod would read, is
// none: a user types decimals. QUB_Field_Number_Fault says why a text is
// refused, for the refusal's line: "ist keine Dezimalzahl" for such a
// hexadecimal number, else "ist keine endliche Zahl".
int         QUB_Parse_Field_Number(const char* text, double* value);
const char* QUB_Field_Number_Fault(const char* text);

// The key that ended the last edit of a field in place (Enter 13, Tab 9,
// Esc 27, Up 328, Down 336); 0 when a click ended it. Callers may clear it.
extern int LAST_SHEET_EDIT_KEY;

// A function the sheet calls while it waits for events, about every 100 ms
// and at every timer wake-up of the event queue (null: none).
typedef void (*QUB_Sometimes_Fct)(void);
void Set_CallSometimesFunc_to_PS(QUB_Sometimes_Fct function);
QUB_Sometimes_Fct QUBSheet_Sometimes_Function(void);   // the function set now, for tests

#endif
