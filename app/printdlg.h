// printdlg.h - the dialog "Ausdrucksteuerung" in which the user edits the
// print-control record of the position (app/printctl.h): the switches of the
// input protocol, the results mode with its choice of the combination shown in
// detail, the graphic scale, the tolerance and the preliminary remarks.
//
// The dialog edits a working copy: OK hands the edits to the record, cancel
// leaves the record exactly as it was (remarks included).
#ifndef KX_APP_PRINTDLG_H
#define KX_APP_PRINTDLG_H

#include "app/printctl.h"

// Size of the dialog (pixels).
enum { PRINT_DIALOG_WIDTH = 370, PRINT_DIALOG_HEIGHT = 585 };
// Remarks of this many characters or fewer are dropped when the editor closes.
enum { PRINT_REMARKS_MINIMUM = 4 };
// Longest remarks line before it is broken at its last blank.
enum { PRINT_REMARKS_LINE = 110 };

// Runs the modal dialog on the record; answers 0.
int  Print_Control_Dialog(Print_Control_Record* record);
// The dialog's page drawn into the scroll-view area, every item bound to the
// record's fields or to the dialog's state.
void Draw_Print_Control_Page(Print_Control_Record* record, int area);
// When the button "Vorbemerkungen" was clicked: the user edits the remarks
// (Edit_User_Comment); answers 1 (the page must be drawn again), else 0. In
// both cases the remarks are wrapped at PRINT_REMARKS_LINE and their lines
// counted anew.
int  Edit_Preliminary_Remarks(Print_Control_Record* record);

// Lines of the remarks as the page shows them ("(%d Zeilen)") and the print
// list prints them, after the last Edit_Preliminary_Remarks.
int  Print_Control_Remark_Lines(void);
// Breaks every line longer than PRINT_REMARKS_LINE that ends with a line end
// at its last blank at or before that column (repeatedly on the remainder);
// answers the number of lines the print list prints: the line ends, and a
// last line without its line end. Null counts 0.
int  Wrap_Preliminary_Remarks(char* remarks);

#endif
