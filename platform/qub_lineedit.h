// qub_lineedit.h - the one-line editors of numbers and texts (qub_lineedit.cpp).
#ifndef KX_PLATFORM_QUB_LINEEDIT_H
#define KX_PLATFORM_QUB_LINEEDIT_H

// The field's box has its top left at (x, y): the text starts at x + 8 with its
// baseline at y + 14, so that a caller opens the editor over a text it drew at
// (x + 8, y + 14). The editor ends with
//   Enter (13), Tab (9) or Down (336): the value is stored, the answer is that
//       key (non-zero: the caller moves on to its next field);
//   Up (328) or a click outside the field: the value is stored, the answer
//       is 0;
//   Esc: nothing is stored, the answer is 0.
// LAST_SHEET_EDIT_KEY (qub_sheet_edit.h) holds the key that ended the editor,
// 0 after a click, as after a field of a sheet: an editable table moves the
// editing one row up or down on 328 and 336.
// The screen below the field is put back when it ends.

// Edits buffer (at most visible characters, or the length set by
// Set_Short_Edit_Text_Scrollmode, showing visible characters at a time); the
// buffer must hold that many characters and the terminator. mode: no meaning
// yet (callers pass 0).
int  Short_Edit_Text(int x, int y, char* buffer, int visible, int mode);
// The next Short_Edit_Text holds up to length characters (more than it shows).
void Set_Short_Edit_Text_Scrollmode(int length);
// Edits *value, shown with the printf format (e.g. "%8.3f"). A text that is
// not a finite number (a decimal comma is taken as a point) is refused with a
// line on standard error and a message box that names the kept value:
// *value stays and the answer is 0. An untouched text
// leaves *value exactly as it was.
int  Short_Edit_Float(int x, int y, const char* format, double* value);

// The number a field's text means: QUB_Parse_Field_Number (qub_sheet_edit.h).

#endif
