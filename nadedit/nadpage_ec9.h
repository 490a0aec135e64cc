// nadpage_ec9.h - the annex editor page of the EN 1999-1-1 block (aluminium):
// the partial factors of 6.1.3, the constant C of 6.2 (5) and the factors of
// the connections of 8.1.1 as a clause table.
#ifndef KX_NADEDIT_NADPAGE_EC9_H
#define KX_NADEDIT_NADPAGE_EC9_H

#include "nad/nadec9.h"

// Builds the page for the record into the area (cleared first) and activates
// it; editable 0 shows the values without accepting input. Returns 1 when the
// area is defined, else 0.
int NAD_EC9_Page(int area, NAD_EC9_Param* record, int editable);
// One row of the clause table, boxes from y - 5 to y + height (none for height 0).
void NAD_EC9_Row(int area, int y, int height, const char* chapter, const char* parameter,
                 const char* explanation, int style);

#endif
