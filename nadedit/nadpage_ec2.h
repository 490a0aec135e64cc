// nadpage_ec2.h - the annex editor page of the EN 1992 block (concrete):
// EN 1992-1-1 (buildings), EN 1992-1-2 (fire) and EN 1992-2 (bridges) as
// collapsible clause tables. Parameters that an annex may give as a constant
// or as a function of x carry a two-way choice and a formula picture.
#ifndef KX_NADEDIT_NADPAGE_EC2_H
#define KX_NADEDIT_NADPAGE_EC2_H

#include "nad/nadec2.h"

// Builds the page for the record into the area (cleared first) and activates
// it; editable 0 shows the values without accepting input. The build never
// writes into the record. Returns 1 when the area is defined, else 0.
int  NAD_EC2_Page(int area, NAD_EC2_Param* record, int editable);
// One row of the clause table, boxes from y - 5 to y + height (none for
// height 0); returns y + height.
int  NAD_EC2_Row(int area, int y, int height, const char* chapter, const char* parameter,
                 const char* explanation, int style);
// On an annex of the German kind (annex number not 0) the factors k of
// EN 1992-1-2 6.4.2.1(3) and k_m of 6.4.2.2(2) are fixed at 1.0 (the page shows
// them locked): the host calls this after an edit of the page and before it
// saves the record. Returns 1 when it changed a value, else 0.
int  NAD_EC2_Apply_Fixed_Values(NAD_EC2_Param* record);

#endif
