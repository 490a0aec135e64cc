// contour_table.h - point tables of the FEM node results in the print list:
// for one load combination the strains, stresses and utilisations of the
// nodes with the extremes of each column underlined, or for the final result
// each node's values in its governing combination; all nodes or only those
// where a column takes its extreme value. Reads a Contour_Source.
#ifndef KX_PICTURES_CONTOUR_TABLE_H
#define KX_PICTURES_CONTOUR_TABLE_H

#include "pictures/contour.h"

#include <cstdio>

// One table as the flags (CONTOUR_* of contour.h) select, for one combination
// (combination >= 0, count 0) or, with CONTOUR_FINAL or CONTOUR_FINAL_2, the
// final result over count combinations; a title above 0 writes the title
// line. Nothing without a print list, a source or CONTOUR_TABLES, nor when
// no column has a value; node tables without the rows asked for write
// nothing after one line on standard error.
void Print_Contour_Point_Tables(int combination, int count, const Contour_Source* source,
                                int flags, FILE* print, int title);

#endif
