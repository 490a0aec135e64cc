// nadprint2.h - the print tables of the EN 1992 (concrete) values of the annex
// in force: EN 1992-1-1 (buildings), EN 1992-1-2 (fire) and EN 1992-2
// (bridges), each row gated by the EC2 rule filter.
#ifndef KX_NAD_NADPRINT2_H
#define KX_NAD_NADPRINT2_H

#include <cstdio>

int NAD_Print_EC2(FILE* file);
int NAD_Print_EC2_Buildings(FILE* file);
int NAD_Print_EC2_Bridges(FILE* file);

#endif
