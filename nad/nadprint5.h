// nadprint5.h - the print tables of the EN 1995 (timber) values of the annex in
// force: material factors, modification and deformation factors, deflection
// limits, crack and torsion factors and the chapter table of the annex rules.
#ifndef KX_NAD_NADPRINT5_H
#define KX_NAD_NADPRINT5_H

#include <cstdio>

int NAD_Print_EC5(FILE* file);

#endif
