// polygon_props.h - section properties of a plane polygon in the section's y-z
// plane: centroid, area, perimeter, first and second moments and the equivalent
// rectangle. The polygon closes implicitly (last point back to the first). All
// sums are signed: counter-clockwise corners give positive area and moments,
// clockwise ones negative; only Polygon_Area returns the absolute value.
#ifndef KX_LIB_POLYGON_PROPS_H
#define KX_LIB_POLYGON_PROPS_H

struct Polygon_Centroid_Point {
    double yc;
    double zc;
};

// Writes the centroid to *yc and *zc; returns 0. For n < 1 both are NaN and
// the result is -1; a polygon without area (all corners on one line) has no
// area centroid: it gets the mean of its corners and the result -1.
int Polygon_Centroid(int n, const double y[], const double z[], double* yc, double* zc);
Polygon_Centroid_Point Polygon_Centroid_Pair(int n, const double y[], const double z[]);

double Polygon_Area(int n, const double y[], const double z[]);
double Polygon_Perimeter(int n, const double y[], const double z[]);
double Polygon_First_Moment_Y(int n, const double y[], const double z[]);
double Polygon_First_Moment_Z(int n, const double y[], const double z[]);
double Polygon_Second_Moment_Y(int n, const double y[], const double z[]);
double Polygon_Second_Moment_Z(int n, const double y[], const double z[]);
double Polygon_Product_Moment(int n, const double y[], const double z[]);

// Moves the caller's points so that the centroid lies at the origin and gives
// the rectangle b x h of the same area whose ratio h/b is sqrt(I1/I2), and the
// angle alpha of the principal axes (radians); returns 0, or -1 with NaN results
// when the polygon has no area.
int Polygon_Equivalent_Rectangle(int n, double y[], double z[],
                                 double* b, double* h, double* alpha);

#endif
