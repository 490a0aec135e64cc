// ctools_line.h - constructions on a line given by two points and the
// intersections of lines, segments and half-lines on one slope-and-intercept
// core. A line's direction follows the rule of Line_Angle: |x2 - x1| < 0.00001
// is vertical (pi/2 upward, 3pi/2 otherwise); positive normal offsets lie to
// the left of P1 -> P2 (y axis up). Ranges are judged with Round_Decimals.
#ifndef KX_LIB_CTOOLS_LINE_H
#define KX_LIB_CTOOLS_LINE_H

// Cosine and sine of the direction from (x1, y1) to (x2, y2) by the direction
// rule of Line_Angle (near-vertical lines get the fixed values of pi/2, 3pi/2).
void Line_Direction(double x1, double y1, double x2, double y2, double* c, double* s);
// The range test of the intersection routines: 1 when v lies between a and b
// (either order), where "p not above q" means Round_Decimals(p - q, k) <= 0.
int  Value_Within_Range(double v, double a, double b, int decimals);
// 1 when both coordinate differences round to 0 at the given decimals.
int  Same_Point_At_Decimals(double x1, double y1, double x2, double y2, int decimals);
// The far point that turns the half-line from (x1, y1) through (x2, y2) into a
// segment: 1000 times the largest of 1000 and the count values of coords
// (signed) away from the start.
void Ray_Far_Point(double x1, double y1, double x2, double y2, const double coords[], int count,
                   double* fx, double* fy);

// Points and lines, in the frame of the line from P1 to P2 (left is positive).
void   Point_Along_Line(double x1, double y1, double x2, double y2, double d,
                        int from_second, double* x, double* y);
int    Point_From_Segment_End(double x1, double y1, double x2, double y2, double d,
                              double* x, double* y);
void   Offset_Segment(double* x1, double* y1, double* x2, double* y2, double d);
double Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2);
void   Project_Points_On_Line(int n, double x[], double y[],
                              double x1, double y1, double x2, double y2);
double Extent_Along_Direction(int n, const double x[], const double y[], double angle);

// Line and segment intersections on the slope-and-intercept core (slopes
// within 0.00001 are parallel). Intersect_Line_Line: 0 with the crossing, 1 for
// parallel or both vertical (0, 0 written). Intersect_Segments and
// Intersect_Ray_Segment: 1 when the crossing lies on both (5 decimals), else 0;
// the crossing of the lines is written whenever one exists.
// Intersect_Line_Segment: 1 when the crossing lies on the segment (8 decimals),
// 0 when not, 2 for a segment lying on the line (parallel cases write 0, 0).
int Intersect_Line_Line(double x1, double y1, double x2, double y2,
                        double x3, double y3, double x4, double y4, double* x, double* y);
int Intersect_Segments(double x1, double y1, double x2, double y2,
                       double x3, double y3, double x4, double y4, double* x, double* y);
int Intersect_Ray_Segment(double x1, double y1, double x2, double y2,
                          double x3, double y3, double x4, double y4, double* x, double* y);
int Intersect_Line_Segment(double* x, double* y, const double line_x[2], const double line_y[2],
                           const double seg_x[2], const double seg_y[2]);
// 1 with the box of the common part of two collinear segments, else 0.
int Overlap_Parallel_Segments(double x1, double y1, double x2, double y2,
                              double x3, double y3, double x4, double y4,
                              double* x_low, double* y_low, double* x_high, double* y_high);

#endif
