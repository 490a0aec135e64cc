// sva_editor.h - editing the multi-line text editor item of a view area: the
// modal loop that keeps the keyboard and the mouse until the user clicks
// outside the item, with mouse selection and automatic scrolling, the wheel,
// the keys of the text model (sva_edtext.h), a right-button menu of special
// characters, a fill bar and a position bar.
#ifndef KX_LIB_SVA_EDITOR_H
#define KX_LIB_SVA_EDITOR_H

#include "lib/sva_list.h"

// Edits the text editor item whose screen rectangle is (X0, Y0, X1, Y1) in the
// view of screen rectangle (L, T, R, B), the caret put at the pointer, until
// the user clicks outside the item (the press goes back to the queue), or Esc
// (back to the queue too) or the window's close request ends it for the
// dialog. Answers 1 when Esc or the close request ended it, else 0; the
// caller reads its buffer.
int  Run_SVA_Text_Editor(int L, int T, int R, int B, int X0, int Y0, int X1, int Y1, SVA_Item* item);
// The same with the caret where the last editing of the item left it: the
// editing taken up again after the dialog kept the text.
int  Resume_SVA_Text_Editor(int L, int T, int R, int B, int X0, int Y0, int X1, int Y1, SVA_Item* item);
// The handler of the special-character menu: the character the user chooses
// in the grid at (a, b) is inserted at the caret of the editor being edited.
void Insert_SVA_Special_Character(int a, int b);

#endif
