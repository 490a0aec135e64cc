// ctools_cross.h - crossings of a line or a segment with the edges of a
// polyline, of two polylines, and the self-crossings of one polyline.
// A polyline is n points in x[], y[]; closed adds the edge from the last point
// back to the first. The growing forms resize the caller's arrays, passed by
// reference, through the counted allocation to exactly the points found, or
// release them (null) when none is found; the caller frees them with
// Counted_Free. The fixed forms write at most 10 points into caller arrays.
#ifndef KX_LIB_CTOOLS_CROSS_H
#define KX_LIB_CTOOLS_CROSS_H

// Sets both counted arrays to count doubles (contents kept up to the shorter
// length), or releases them when count is 0 or less.
void Resize_Point_Arrays(double** x, double** y, int count);

int Intersect_Line_Polyline(int n, const double x[], const double y[], int closed,
                            const double lx[2], const double ly[2], double** rx, double** ry);
int Intersect_Line_Polyline_Fixed(int n, const double x[], const double y[], int closed,
                                  const double lx[2], const double ly[2], double ox[], double oy[]);
int Intersect_Segment_Polyline(int n, const double x[], const double y[], int closed,
                               double x1, double y1, double x2, double y2,
                               double** rx, double** ry);
int Intersect_Segment_Polyline_Fixed(int n, const double x[], const double y[], int closed,
                                     double x1, double y1, double x2, double y2,
                                     double ox[], double oy[]);
int Intersect_Polylines(int n, const double xa[], const double ya[], int closed_a,
                        int m, const double xb[], const double yb[], int closed_b,
                        double** rx, double** ry);
int Count_Self_Intersections(int n, const double x[], const double y[], int closed);

#endif
