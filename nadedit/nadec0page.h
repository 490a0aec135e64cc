// nadec0page.h - the editor page of the EN 1990 block of a national annex:
// the partial factors of the actions and the combination factors for
// buildings and for bridges, as float fields laid over pictures of the
// printed tables. Rule 0 of code 0 shows the building section, rule 1 the
// bridge section.
#ifndef KX_NADEDIT_NADEC0PAGE_H
#define KX_NADEDIT_NADEC0PAGE_H

#include "nad/nadec0.h"

// Builds the page into the area for the record, editable or read-only;
// returns 1 when the area was activated, 0 for an unknown area.
int NAD_EC0_Page(int area, NAD_EC0_Param* record, int editable);
// Does nothing; returns 0.
int NAD_EC0_Stub(void);

// The expanded flags of the two sections (both 1 at start), kept for the run.
int* NAD_EC0_Building_Expanded(void);
int* NAD_EC0_Bridge_Expanded(void);

#endif
