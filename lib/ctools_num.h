// ctools_num.h - rounding, number helpers, extremes, coordinate
// transformations, angles and table interpolation.
// Round_Decimals is the program's one rule for "the same length, angle or
// coordinate": two values are equal when their difference rounds to 0 at the
// stated number of decimals. Arrays are caller-owned and indexed from 0; a count
// of 0 or less makes a sort do nothing and a scan return its empty result.
// Angles are radians (y up, counter-clockwise positive) unless a name says Deg.
#ifndef KX_LIB_CTOOLS_NUM_H
#define KX_LIB_CTOOLS_NUM_H

// pi, the one definition of the program (the double nearest to it).
constexpr double PI = 3.14159265358979323846;

// Start value of running minima and maxima, slope of a vertical line.
#define CT_HUGE 1e100
// Two x values closer than this make a line vertical; two sort keys closer than
// this count as equal.
#define CT_TOLERANCE 0.00001
// The double values of cos(pi/2) and cos(3pi/2), the cosines that the line
// routines take for an upward and a downward vertical line.
#define CT_COS_HALF_PI 6.123233995736766e-17
#define CT_COS_THREE_HALF_PI (-1.8369701987210297e-16)

// Rounding and number helpers.
double Round_Decimals(double x, int n);
// sign(x) trunc(|x| + 0.5556), clamped to the int range (0 for no number).
int    Round_To_Int(double x);
int    Count_Digits(int v);
double Power_Of_Positive(double a, double b);

void Swap_Doubles(double* a, double* b);

// Extremes.
int    Index_Of_Extreme(int n, const double* values, int want_max);
double Max_Value(int n, const double* values);
double Min_Value(int n, const double* values);
int    Max_Index(int n, const double* values);
int    Min_Index(int n, const double* values);

// Coordinate transformations between a local frame (origin x0, y0, turning
// angle, factor scale from global to local lengths) and the global frame.
void Points_To_Local(double* x, double* y, int n, double x0, double y0,
                     double angle, double scale);
void Points_To_Global(double* x, double* y, int n, double x0, double y0,
                      double angle, double scale);
void Points_To_Local_Int(double* x, double* y, int n, double x0, double y0,
                         double angle, double scale, int* ix, int* iy);

// Directions and angles.
double Line_Angle(double x1, double y1, double x2, double y2);
double Line_Angle_0_2Pi(double x1, double y1, double x2, double y2);
double Angle_Between_Directions(double x1, double y1, double x2, double y2,
                                double x3, double y3, double x4, double y4);
double Mean_Angle_Deg(double a, double b);
double Mean_Angle_Rad(double a, double b);
double Normalize_Angle_Rad(double a);
double Degrees_Within_Turn(double rad, int decimals);

// Table interpolation. A row-wise table holds n rows of stride doubles; a
// two-way table holds (nrows + 1) rows of (ncols + 1) doubles, row 0 carrying
// the column arguments behind an unused corner, column 0 the row arguments.
double Table_Interpolate(const double* table, int n, int stride, double x,
                         int col_x, int col_y, int extrapolate);
double Table_Interpolate_2D(const double* table, int nrows, int ncols,
                            double x1, double x2, int extrapolate);
int    Is_On_Line_At_X(double x1, double y1, double x2, double y2,
                       double x, double y, int decimals);

#endif
