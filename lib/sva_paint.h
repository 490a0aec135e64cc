// sva_paint.h - drawing of a scrollable view area: background, frame and
// every item of the display list in list order, clipped to the view and
// shifted by the scroll position. Later items paint over earlier ones.
#ifndef KX_LIB_SVA_PAINT_H
#define KX_LIB_SVA_PAINT_H

#include "lib/sva_list.h"

// Draws the area of record into the screen rectangle left .. right, top ..
// bottom (edges included), showing content from (sx, sy) at (left, top).
void Draw_SVA_Items(int sx, int sy, int left, int top, int right, int bottom,
                    Scrollable_View_Area* record);
// The library's draw callback of every area: Draw_SVA_Items with the same
// values when the record's state is 1, nothing otherwise.
void SVA_Draw_Callback(int sx, int sy, int left, int top, int right, int bottom, void* record);

// The colours of the drawing, computed on the first call and kept: grey for
// disabled elements, black for frames of enabled fields, white for their
// background.
void SVA_Paint_Colours(int* grey, int* black, int* white);
// The dotted frame of fields: four lines in pattern 0xAAAAAAAA in the current
// colour, solid lines restored afterwards.
void Draw_SVA_Dotted_Frame(int x0, int y0, int x1, int y1);

#endif
