// ctools_circle.h - circle geometry: the lens of two overlapping discs,
// crossings of a circle with lines, segments, half-lines and polylines, the
// position of a point against a circle and the regular polygon of equal area.
// A circle is its centre and a positive radius; lines and segments are given
// as two-element arrays. Crossings along a line come in the order of its
// direction from the first point to the second.
#ifndef KX_LIB_CTOOLS_CIRCLE_H
#define KX_LIB_CTOOLS_CIRCLE_H

// Overlap of two discs of radii r1, r2 with centres d apart: 1 when they touch
// or overlap, with the common area, its width along the line of centres and
// its chord; else 0 and all three 0 (also for a radius of 0 or less).
int    Circle_Overlap(double r1, double r2, double d, double* area, double* width, double* chord);
double Circle_Overlap_Area(double r1, double r2, double d);

// Number of crossings (0, 1 for a tangent written to both slots, or 2).
int Intersect_Line_Circle(double cx, double cy, double r, const double x[2], const double y[2],
                          double ox[2], double oy[2]);
// Crossings of the line that lie on the segment; ends 0 leaves out a crossing
// that coincides with an end point of the segment (5 decimals).
int Intersect_Segment_Circle(double cx, double cy, double r, const double x[2],
                             const double y[2], int ends, double ox[2], double oy[2]);
int Intersect_Segment_Circle_Ends(double cx, double cy, double r, const double x[2],
                                  const double y[2], double ox[2], double oy[2]);
int Intersect_Ray_Circle(double cx, double cy, double r, const double x[2], const double y[2],
                         double ox[2], double oy[2]);
// Crossings with the n - 1 edges of an open polyline; unused is not read.
int Intersect_Polyline_Circle(int n, const double x[], const double y[], int unused,
                              double cx, double cy, double r, double** rx, double** ry);
// The same into caller arrays with room for 11 points.
int Intersect_Polyline_Circle_Fixed(int n, const double x[], const double y[], int unused,
                                    double cx, double cy, double r, double ox[], double oy[]);
// 2 on the circle, 1 inside, 0 outside (5 decimals).
int Point_Circle_Relation(double px, double py, double r, double cx, double cy);
// The n corners of the regular polygon with the circle's area, the first on the
// positive x axis: 0, or 1 with nothing written for n of 1 or 2.
int Circle_To_Polygon(double r, double cx, double cy, int n, double ox[], double oy[]);

#endif
