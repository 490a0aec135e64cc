// nadprint6.h - the print table of the EN 1996-1-1 (masonry) values of the
// annex in force, with its rule selection.
#ifndef KX_NAD_NADPRINT6_H
#define KX_NAD_NADPRINT6_H

#include <cstdio>

enum { NAD_EC6_RULES = 2 };

// Rule 0 the partial factors of the persistent situation and of the
// serviceability limit state, rule 1 those of the accidental and earthquake
// situations.
void       NAD_EC6_Rule_Filter(void);
const int* NAD_EC6_Show_Flags(void);
int        NAD_Print_EC6(FILE* file);

#endif
