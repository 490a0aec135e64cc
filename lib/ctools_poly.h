// ctools_poly.h - polygon routines of the geometry unit: point-in-polygon
// tests, area, centroid and perimeter, orientation, bounding box, clean-up,
// vertex offsets and the intersection of two polygons.
// A polygon is n points in two parallel arrays x[], y[], closed implicitly by
// the edge from the last point back to the first, given without repeating the
// first point. In the y-up plane a positive signed area means counter-clockwise
// order. The overlap measures and the reshaping routines stand above these in
// ctools_shape.h.
#ifndef KX_LIB_CTOOLS_POLY_H
#define KX_LIB_CTOOLS_POLY_H

// Crossing count along a horizontal ray with a band of width tol around the
// vertices and horizontal edges: 1 inside or on the boundary, 0 outside.
int  Point_Inside_Polygon(int n, const double x[], const double y[], double px, double py,
                          double tol);
// Writes every output that is not null; centroid 0, 0 for an area of 1e-6 or less.
void Polygon_Properties(int n, const double x[], const double y[], double* cx, double* cy,
                        double* area, double* perimeter);
// Moves every vertex by d along the outward bisector of its corner (inward for
// negative d): 0 done, 1 given up with the points unchanged.
int  Offset_Polygon(int n, double x[], double y[], double d);
// The common polygon of A and B into ox, oy (room for max(max, na, nb) points),
// at most max points of a walk along the boundaries; *out_n 0 when disjoint.
void Intersect_Polygons(const double ax[], const double ay[], int na,
                        const double bx[], const double by[], int nb,
                        double ox[], double oy[], int* out_n, int max);

// Orientation: bit 0 of flags set wants counter-clockwise order.
void Orient_Polygon(int n, double x[], double y[], int flags);
void Make_Counterclockwise(int n, double x[], double y[]);
void Make_Clockwise(int n, double x[], double y[]);
void Flip_Y_Counterclockwise(int n, const double x[], const double y[], double h,
                             double ox[], double oy[]);
// 0 outside, 1 inside, 2 on the boundary (within 0.00001).
int  Point_In_Polygon(int n, const double x[], const double y[], double px, double py);
int  Bounding_Box(int n, const double x[], const double y[], double* x_min, double* y_min,
                  double* x_max, double* y_max);
void Rectangle_Corners(double width, double height, double cx, double cy,
                       double ox[4], double oy[4]);
double Mirror_Value(double a, double b);
// Clean-up in place; both return the new count.
int  Remove_Repeated_Points(int n, double x[], double y[]);
int  Remove_Right_Turns(int n, double x[], double y[]);

#endif
