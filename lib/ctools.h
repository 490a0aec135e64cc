// ctools.h - the numeric and geometry tools in one include: rounding, sorts,
// transformations and interpolation; points, lines, circles and intersections;
// polygon tests, measures and reshaping.
#ifndef KX_LIB_CTOOLS_H
#define KX_LIB_CTOOLS_H

#include "lib/ctools_num.h"
#include "lib/ctools_sort.h"
#include "lib/ctools_geo.h"
#include "lib/ctools_poly.h"
#include "lib/ctools_shape.h"

#endif
