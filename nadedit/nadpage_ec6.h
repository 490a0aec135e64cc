// nadpage_ec6.h - the annex editor page of the EN 1996-1-1 block (masonry):
// the partial factors gamma_M of 2.4.3 and 2.4.4 as a clause table.
#ifndef KX_NADEDIT_NADPAGE_EC6_H
#define KX_NADEDIT_NADPAGE_EC6_H

#include "nad/nadec6.h"

// Builds the page for the record into the area (cleared first) and activates
// it; editable 0 shows the values without accepting input. Returns 1 when the
// area is defined, else 0 (every add was then a no-op).
int NAD_EC6_Page(int area, NAD_EC6_Param* record, int editable);
// One row of the clause table: chapter, parameter and explanation boxes from
// y - 5 to y + height (none for height 0) and the three texts; returns y + height.
int NAD_EC6_Row(int area, int y, int height, const char* chapter, const char* parameter,
                const char* explanation, int style);

#endif
