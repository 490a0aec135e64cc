// nadprint0.h - the print tables of the EN 1990 values of the annex in force:
// partial factors of actions and combination factors, one section for
// buildings and one for bridges (road, foot and railway bridges).
#ifndef KX_NAD_NADPRINT0_H
#define KX_NAD_NADPRINT0_H

#include <cstdio>

int NAD_Print_EC0(FILE* file);

#endif
