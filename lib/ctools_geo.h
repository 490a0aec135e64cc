// ctools_geo.h - plane geometry and small numeric routines of the drawing and
// verification code: interpolation on a line, distances, integration, the
// drawing scale, point tests and the crossings of lines, segments and
// circles. All routines are plain functions on doubles in a y-up plane; they
// keep no state and allocate nothing. Tolerances are absolute numbers in the
// caller's unit. Routines that report through pointers write only the pointers
// they are given. Points along lines, the slope-and-intercept intersections,
// the crossings with polylines and the circle routines of the same unit come
// with the headers included at the end.
#ifndef KX_LIB_CTOOLS_GEO_H
#define KX_LIB_CTOOLS_GEO_H

// Number helpers.
int    Always_One(void);
double Square(double x);
double Cube(double x);
double Point_Distance(double x1, double y1, double x2, double y2);
void   Exchange_Doubles(double* a, double* b);
int    Sign_Tolerant(double x);
double Round_To_Multiple(double x, double step);
// Roots of x^2 + p x + q = 0: 0 with *x1 >= *x2, or 1 (no real root, both 0).
int    Quadratic_Roots(double p, double q, double* x1, double* x2);

// Value y at x on the line through (x1, y1) and (x2, y2); 1 when x lies
// between x1 and x2, else 0.
int Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double* y);
// Two segments S1 (b, d)-(c, e) at position a and S2 (g, l)-(h, m) at position
// f, interpolated to position o: mode 1 gives *y at *x, any other mode *x at *y.
// 1 when all three interpolations lie within their ranges. A failure on S1 or
// S2 leaves the output alone; a failure of the last one writes 0.
int Interpolate_Between_Segments(double a, double b, double c, double d, double e,
                                 double f, double g, double h, double l, double m,
                                 double o, double* y, double* x, int mode);
// Integral over [a, b] of n equally spaced values v[0] (at a) to v[n-1] (at b).
double Simpson_Integral(double a, double b, int n, const double v[]);
// Drawing scale (paper units per 100 model units) that fits the extents into
// the room; exact 0 rounds the divisor up to a step of 1-5, 10, 15, ... .
double Choose_Drawing_Scale(double ex, double ey, double rx, double ry, int exact);

// Point tests with a tolerance tol (> 0).
int Point_On_Line(double x1, double y1, double x2, double y2, double px, double py, double tol);
int Point_Inside_Segment(double x1, double y1, double x2, double y2,
                         double px, double py, double tol);

// Crossing of the infinite lines 1-2 and 3-4: 0 with the point, 1 when parallel
// (point 0, 0).
int Intersect_Lines(double x1, double y1, double x2, double y2,
                    double x3, double y3, double x4, double y4, double* x, double* y);
// Crossing of the segments 1-2 and 3-4: 0 with the point, -1 when it lies off
// either segment (0, 0 written), 1 when parallel or when a segment shorter than
// 1e-6 lies off the other's line (0, 0 written), and 1 with the point when both
// segments are near-vertical.
int Segment_Intersection(double x1, double y1, double x2, double y2,
                         double x3, double y3, double x4, double y4, double* x, double* y);
// 1 when the segments cross; touching at the start of the second does not count.
int Segments_Cross(double x1, double y1, double x2, double y2,
                   double x3, double y3, double x4, double y4);
double Distance_Point_Segment(double x1, double y1, double x2, double y2, double px, double py);
// A crossing point of two circles: 0 with the point (side 0 right of the line
// of centres, else left), 1 when they do not meet or share their centre.
int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2,
                      int side, double* x, double* y);

#include "lib/ctools_line.h"
#include "lib/ctools_cross.h"
#include "lib/ctools_circle.h"

#endif
