// sva_area.h - the registry of scrollable view areas: define, reserve,
// activate, clear and release the 20 slots of the table (sva_list.h), their
// background, frame, hover and short-key settings and their scroll position.
// An area is addressed by its index 0 .. 19. Every operation that takes an
// index does nothing (and leaves its outputs untouched) for an index above 19
// or a free slot, unless said otherwise.
//
// A page: defines its sheet and calls Define_Scrollable_View_Area, registers
// an escape area over the view with mouse-move reporting, adds items
// (sva_items.h), activates the area, runs the sheet and calls
// Edit_Scrollable_View_Area (sva_events.h) when the sheet returns its escape
// code; to change the page it clears and refills the area and activates it
// again; at the end it undefines the area. Hover tracking of an area
// (Track_SVA_Hover) stands with the hover loop.
#ifndef KX_LIB_SVA_AREA_H
#define KX_LIB_SVA_AREA_H

#include "lib/sva_list.h"

// The index of the claimed slot, or -1 (with a line on standard output) when
// all 20 are in use. The first call reads the short-key switches from the
// user settings. The view is x1 - 17 wide with a vertical slider and y1 - 17
// high with a horizontal one.
int  Define_Scrollable_View_Area(int x0, int y0, int x1, int y1, int hslider, int vslider);
// A slot claimed without geometry (handle SVA_AREA_RESERVED, state 0), or -1.
int  Reserve_Scrollable_View_Area(void);
// Gives a reserved slot its geometry; acts only on a reserved slot.
void Define_Reserved_Scrollable_View_Area(int index, int x0, int y0, int x1, int y1, int hslider,
                                          int vslider);
// Content size and scroll position to the library; each slider on only if the
// content exceeds the view on its axis; the area on. The state stays.
void Activate_Scrollable_View_Area(int index);
// Step 3 of activation alone: each slider on where the content exceeds the
// view on its axis, off (-1) elsewhere; for callers that moved the scroll
// position themselves.
void Switch_SVA_Sliders(int index);
// (De)activates the area and its sliders when the state changes.
void Set_SVA_Activity(int index, int state);
// Saves the scroll position (active areas), frees all items, keeps the slot.
void Clear_Scrollable_View_Area(int index);
// As clearing, then frees the slot.
void Undefine_Scrollable_View_Area(int index);
void Undefine_All_Scrollable_View_Areas(void);
// Moves the view to the screen rectangle given (no slider reduction).
void Reshape_Scrollable_View_Area(int index, int x0, int y0, int x1, int y1);

void Set_SVA_Background_Color(int index, int colour);
int  Inquire_SVA_Background_Color(int index);   // -1 for a bad index or a free slot
void Set_SVA_Frameflag(int index, int flag);
// Whether hover tracking ends when a key is pending (1, the default of every
// area: the key goes on to the sheet at once); 0 leaves the keys waiting
// while the pointer rests, but for the area's short keys.
void Set_SVA_Hover_Key_Stop(int index, int flag);
void Set_SVA_Hover_Right_Button_Stop(int index, int flag);
void Set_SVA_Hover_Stop_Flag(int index, int* flag);
// The hover region in content coordinates; hover tracking is confined to it.
void Set_SVA_Hover_Region(int index, int x0, int y0, int x1, int y1);
// The value stored into *target when the Esc (Enter, F1) short key is taken.
void Set_SVA_Break_Key_Target(int index, int value, int* target);
void Set_SVA_Ok_Key_Target(int index, int value, int* target);
void Set_SVA_Help_Key_Target(int index, int value, int* target);

// Scroll position as fractions of the scrollable range (content minus view),
// on the axes that have a slider; a negative fraction leaves its axis, above 1
// acts as 1. Only the record changes; the library sees it at the next activation.
void Set_SVA_Scroll_Fraction(int index, double fx, double fy);
// The record's scroll position as fractions (0 on an axis without slider or range).
void Inquire_SVA_Scroll_Fraction(int index, double* fx, double* fy);
// Moves the recorded position by *dx, *dy, clamped to 0 .. range on the axes
// with a slider; *dx, *dy become the amounts applied. The library is not told.
void Scroll_SVA_by(int index, int* dx, int* dy);
// The library's current scroll position (the record stays).
void Inquire_SVA_Scroll_Position(int index, int* x, int* y);
// Reads the library's scroll position into the record.
void Save_SVA_Scroll_Position(int index);
// Scrolls, animated in 10 steps of 30 ms, until the content rectangle is in view.
void Scroll_SVA_to_Rectangle(int index, int x0, int y0, int x1, int y1);
void Inquire_SVA_Screen_Origin(int index, int* x, int* y);
void Inquire_SVA_View_Size(int index, int* width, int* height);
void Inquire_SVA_Extent(int index, int* width, int* height);

// The short-key switches read from the user settings "UseSheetBreakShortKey",
// "UseSheetOkShortKey", "UseSheetHelpShortKey" and "UseSheetJumpShortKey" by
// the first definition (0 until then). Any pointer may be null.
void Inquire_SVA_Short_Key_Switches(int* break_key, int* ok_key, int* help_key, int* jump_key);

#endif
