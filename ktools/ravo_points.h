// ravo_points.h - dimension chains from point lists. A caller collects the
// points to be dimensioned one by one in a pointer array and hands the whole
// list to a chain drawer, which sorts the points along the chain, dimensions
// every two neighbours in the chosen unit, frees the points and empties the
// list. The list owns its points until then.
// Unit text: exactly "cm" draws Grafic_Dimension_Units with the unit u,
// exactly "mm" Grafic_Dimension_Line, any other text or null
// Grafic_Dimension_Metres (case-sensitive, whole text).
#ifndef KX_KTOOLS_RAVO_POINTS_H
#define KX_KTOOLS_RAVO_POINTS_H

#include "lib/ptrarr.h"

struct Dimension_Point {
    double x;
    double y;
};

// Appends a point; 1, or 0 when no memory could be had (the list unchanged).
int Dimension_Point_Add(PtrArr* list, double x, double y);

// Projects the points at right angles onto the line through (x0, y0) in the
// direction angle (radians), sorts them by ascending x (equal x by ascending
// y), dimensions the neighbours, frees the points and empties the list.
// Returns the largest result of the dimensions, 0 when none drew. A null list
// or one of fewer than two points returns 0 and stays as it is.
double Grafic_Dimension_List_Chain(PtrArr* list, const char* unit, double x0, double y0,
                                   double angle, double h, double u, int side);
// A chain parallel to an axis: code 0 by descending x, 2 by ascending x (the
// points moved to y = a), 1 by descending y, 3 by ascending y (moved to
// x = a). Neighbours closer than 0.00001 along the chain get no dimension.
// Result as above; a code other than 0 to 3 returns 0 and leaves the list.
double Grafic_Dimension_List_Axis(PtrArr* list, const char* unit, int code, double a, double h,
                                  double u, int side);

#endif
