// pagewidgets.h - small building blocks of the program's pages on top of the
// scroll-view areas: bitmap buttons whose click reaches the caller on the next
// drawing of the page, the utilisation bar of the results page, the two modal
// dialogs of the frame (the end dialog and a question box with a content
// function) and a full-screen preview picture.
//
// The change functions that clamp number fields (Clamp_Float_NonNegative,
// Clamp_Float_Min_One, Clamp_Float_0_1, Clamp_Float_0_10, Float_Absolute) are
// lib/fieldclamp.h; this header includes it so that a page needs one include.
//
// Click latches: a page rebuilds its items at every drawing. A button drawn
// with the caller's int target latches a click in the module; when the page is
// drawn again with the same target, the button sets *target (1, or 1 up and 2
// down for the up/down button) and forgets the click. Two clicks between two
// drawings count once. The caller reads and clears its flag after drawing.
#ifndef KX_APP_PAGEWIDGETS_H
#define KX_APP_PAGEWIDGETS_H

#include "lib/fieldclamp.h"

// The clamp as change function of the area's last number field
// (Set_SVA_Change_Callback takes functions without a result): one of the five
// clamps of lib/fieldclamp.h; any other function, or null, sets none.
typedef double* (*Field_Clamp)(double* value);
void Set_SVA_Field_Clamp(int area, Field_Clamp clamp);

// Mouse cursor of the buttons' hot areas (a pointing hand).
enum { PAGE_BUTTON_CURSOR = 18 };

// The pictures of the buttons, relative names read from the working directory
// or from DATA.
#define ACTION_BUTTON_PICTURE "act_but.bmp"
#define UPDOWN_BUTTON_PICTURE "updown_but.bmp"
#define WORK_BUTTON_PICTURE "work_but.bmp"

// An invisible clickable box (x0, y0)-(x1, y1); a non-empty tooltip adds the
// hand cursor and the tooltip. *target := 1 after a click.
void Add_Click_Area_to_SVA(int area, int x0, int y0, int x1, int y1, int* target,
                           const char* tooltip);
// The action-button picture left of (x, y) (13 x 13 pixels ending 7 pixels
// before x, white transparent) and the text at (x, y) unless tooltip_only; the
// hot area covers picture and text and shows the text as tooltip.
// *target := 1 after a click.
void Add_Action_Button_to_SVA(int area, int x, int y, int* target, const char* text,
                              int tooltip_only);
// The up/down picture (x, y - 12)-(x + 15, y + 5): its upper half gives
// *target := 1, its lower half *target := 2.
void Add_UpDown_Button_to_SVA(int area, int x, int y, int* target);
// Like the action button with the work picture; the text is always shown.
void Add_Work_Button_to_SVA(int area, int x, int y, int* target, const char* text);

// A bar of 100 pixels ending at baseline y: u in 0 .. 1 fills round(100 u)
// pixels in a ramp of greens; any other u shows a red box with white crosses.
void Draw_Utilisation_Bar(int area, int x, int y, double u);

// Results of the end dialog.
enum { END_DIALOG_CANCEL = -1, END_DIALOG_DISCARD = 0, END_DIALOG_SAVE = 1 };
// "BEARBEITUNG BEENDEN": 1 save and end, 0 end without saving, -1 cancelled.
// The dialog opens with `initial` chosen, the choice that OK and Enter take.
int End_Of_Editing_Dialog(int initial = END_DIALOG_SAVE);

// Kinds of the question box: below 0 an "Info" with only the cancel button;
// 0 and 1 a "Nachfrage" with cancel and OK (1 puts the mouse on OK); above 1
// a "Nachfrage" with only cancel.
enum { QUESTION_INFO = -1, QUESTION_ASK_CANCEL = 0, QUESTION_ASK_OK = 1 };
// The content function draws into the area starting at (x, *y) and advances
// *y to its last line; data is the caller's, handed through.
typedef void (*Question_Content)(int area, int x, int* y, void* data);
// A modal box of a content area width x height (narrowed to the screen, with
// a slider when too high); help is a help key or null. True on OK.
bool Question_Box(int kind, int width, int height, const char* help, void* data,
                  Question_Content content);

// The whole window below the button bar shows the picture "<name>.BMP" of the
// position's private data path, or the plot file "<name>.RPC" drawn at the
// scale a, b when the picture does not exist.
void Show_Preview_Picture(const char* name, double a, double b);

// For the tests of the pages: forget every latched click and registration.
void Reset_Page_Widget_Latches(void);
// A fresh start, as for a new run: the latches forgotten and the dialogs
// centred on the screen again.
void Reset_Page_Widgets(void);

#endif
