// sva_events.h - the engine's answer to one event of a view area.
#ifndef KX_LIB_SVA_EVENTS_H
#define KX_LIB_SVA_EVENTS_H

// Called by a page whenever the sheet returns the code of the escape area over
// the view (a click, pointer movement or a key). Tracks the pointer while no
// button is pressed, then handles the left button or a short key: toggles,
// selects, reports hot areas and buttons, edits fields and choice lists (a
// field left with a go-on key opens the next enabled field, scrolled into
// view), runs the text editor. A key it has no short key for is left pending
// for the sheet, so the page runs the sheet before it calls again. 1 when an
// item was used or a value changed, 0 otherwise and for a bad index or a free
// slot.
int Edit_Scrollable_View_Area(int index);

// After the dialog's question "Aktuelle Bearbeitung abbrechen?" was answered
// "Nein": takes up again the editing that the dialog's close ended in its
// area (the window's close request in a number or text field, Esc or the
// close request in the text editor), so that the next key lands where the
// user typed: the text editor with the caret where it stood, a field with
// its editor (a go-on key goes on to the next field). 1 when an editing was
// taken up (a value may have changed, as Edit_Scrollable_View_Area says),
// 0 when none was ended so, or its area or item is gone.
int Resume_SVA_Editing(void);

#endif
