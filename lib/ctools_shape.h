// ctools_shape.h - how one polygon lies in another (outline length inside,
// common area on a grid) and the routines that reshape a polygon: cutting
// along a line, scaling and growing about the centroid, moving the corners
// outward and offsetting a polyline parallel to its edges.
// Polygons as in ctools_poly.h; "inside" includes the boundary. Result arrays
// passed by reference go through the counted allocation and are freed by the
// caller with Counted_Free.
#ifndef KX_LIB_CTOOLS_SHAPE_H
#define KX_LIB_CTOOLS_SHAPE_H

double Length_Inside_Polygon(int n, const double xa[], const double ya[],
                             int m, const double xb[], const double yb[]);
// Common area estimated on at most 200 x 200 cell centres over the common
// bounding box, with the width and height of the counted centres (-2e100 when
// none): 1 when the area is above 0, else 0.
int    Polygon_Overlap_Grid(int n, const double xa[], const double ya[],
                            int m, const double xb[], const double yb[],
                            double* area, double* width, double* height);
double Polygon_Overlap_Area(int n, const double xa[], const double ya[],
                            int m, const double xb[], const double yb[]);

// The part of the polygon left of the line line_x[0] -> line_x[1] into the
// counted arrays *rx, *ry (*count points): 1 when the line crosses an edge.
int Cut_Polygon_By_Line(int n, const double x[], const double y[], const double line_x[2],
                        const double line_y[2], int* count, double** rx, double** ry);
int Scale_About_Centroid(int n, double x[], double y[], double factor);
int Grow_About_Centroid(int n, double x[], double y[], double dx, double dy);
int Offset_Corners_About_Centroid(int n, double x[], double y[], double d);
// Moves every edge parallel by d to its left and recomputes the corners; n < 0
// is an open polyline of -n points. 0 done, 1 for fewer than two points.
int Offset_Polyline(double x[], double y[], int n, double d);

#endif
