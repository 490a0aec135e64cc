// nadpage_ec5.h - the annex editor page of the EN 1995 block (timber): picture
// panels for the values every frame program of the family uses (tiles of
// NAD/EC5VarnoNads.bmp with fields over them) and the clause table of
// EN 1995-1-1, whose rows differ between an annex of the German kind and any
// other annex.
#ifndef KX_NADEDIT_NADPAGE_EC5_H
#define KX_NADEDIT_NADPAGE_EC5_H

#include "nad/nadec5.h"

// Builds the page for the record into the area (cleared first) and activates
// it; editable 0 shows the values without accepting input. Returns 1 when the
// area is defined, else 0.
int  NAD_EC5_Page(int area, NAD_EC5_Param* record, int editable);
// Draw function of a panel: user data points at a tile number 1 .. 9; draws
// that tile of the picture at (x0, y0); anything else draws nothing (0).
int  NAD_EC5_Draw_Tile(int x0, int y0, int x1, int y1, void* user_data);
// The crack-factor choice of the record of the most recently built page
// becomes 2 (k_cr after the formulas of the German annex) when value is not 0,
// else 1 (constant k_cr). The switch "k_cr nach NA-DE anwenden" of a page does
// the same through a callback bound to its own area, so it writes into the
// record that page was built for, whichever page was built last.
void NAD_EC5_Crack_Switch_Changed(int value);
// One row of the clause table, boxes from y - 10 to y + height (only for a
// positive height).
void NAD_EC5_Row(int area, int y, int height, const char* chapter, const char* parameter,
                 const char* explanation, int style);

#endif
