// nadpage_ec3.h - the annex editor page of the EN 1993 block (steel): the
// sections of EN 1993-1-1 and 1-2 on the NAD_EC3_1_Param part, then those of
// EN 1993-1-8, 1-5, 1-9 and 1-6 on the NAD_EC3_8_Param part, one area.
#ifndef KX_NADEDIT_NADPAGE_EC3_H
#define KX_NADEDIT_NADPAGE_EC3_H

#include "nad/nadec3.h"

// Builds the whole page (clears the area, both section builders from y 20,
// activates). Returns 1 when the area is defined, else 0.
int  NAD_EC3_Page(int area, NAD_EC3_Param* record, int editable);
// The section builders add their sections from *y down and leave the next
// free y in *y; they neither clear nor activate the area.
void NAD_EC3_1_Sections(int area, int* y, NAD_EC3_1_Param* record, int editable);
void NAD_EC3_8_Sections(int area, int* y, NAD_EC3_8_Param* record, int editable);
// Rows of the two builders (boxes y - 10 .. y + height; y - 8 for a small row
// of EC3-1); return y + height.
int  NAD_EC3_1_Row(int area, int y, int height, const char* chapter, const char* parameter,
                   const char* explanation, int style);
int  NAD_EC3_8_Row(int area, int y, int height, const char* chapter, const char* parameter,
                   const char* explanation, int style);

#endif
