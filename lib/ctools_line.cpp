// ctools_line.cpp - points along a line, parallel shifts, projections and the
// intersections of lines, segments and half-lines.
// Everything works in the frame of a line: u = x c + y s along it, v = y c - x s
// across it, with (c, s) from the direction rule of Line_Angle. The
// intersections share one slope-and-intercept core; they differ only in the
// ranges the crossing must lie in and the decimals at which these are judged.
#include "lib/ctools_line.h"

#include <cmath>

#include "lib/ctools_num.h"

// Factor of the far point that turns a half-line into a long segment.
static const double RAY_FACTOR = 1000.0;

void Line_Direction(double x1, double y1, double x2, double y2, double* c, double* s)
{
    double phi = Line_Angle(x1, y1, x2, y2);
    *c = cos(phi);
    *s = sin(phi);
}

int Value_Within_Range(double v, double a, double b, int decimals)
{
    int a_le_v = Round_Decimals(a - v, decimals) <= 0.0;
    int v_le_b = Round_Decimals(v - b, decimals) <= 0.0;
    int b_le_v = Round_Decimals(b - v, decimals) <= 0.0;
    int v_le_a = Round_Decimals(v - a, decimals) <= 0.0;
    return (a_le_v && v_le_b) || (b_le_v && v_le_a);
}

int Same_Point_At_Decimals(double x1, double y1, double x2, double y2, int decimals)
{
    return Round_Decimals(fabs(x1 - x2), decimals) == 0.0
        && Round_Decimals(fabs(y1 - y2), decimals) == 0.0;
}

void Ray_Far_Point(double x1, double y1, double x2, double y2, const double coords[], int count,
                   double* fx, double* fy)
{
    double big = 1000.0;
    for (int i = 0; i < count; i++)
        if (coords[i] > big) big = coords[i];
    Point_Along_Line(x1, y1, x2, y2, RAY_FACTOR * big, 0, fx, fy);
}

void Point_Along_Line(double x1, double y1, double x2, double y2, double d,
                      int from_second, double* x, double* y)
{
    double c, s;
    Line_Direction(x1, y1, x2, y2, &c, &s);
    double q = y1 * c - x1 * s;
    double u = (from_second ? x2 * c + y2 * s : x1 * c + y1 * s) + d;
    *x = u * c - q * s;
    *y = u * s + q * c;
}

int Point_From_Segment_End(double x1, double y1, double x2, double y2, double d,
                           double* x, double* y)
{
    Point_Along_Line(x1, y1, x2, y2, d, d > 0.0 ? 0 : 1, x, y);
    double len = sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    return len < fabs(d) ? 1 : 0;
}

void Offset_Segment(double* x1, double* y1, double* x2, double* y2, double d)
{
    double c, s;
    Line_Direction(*x1, *y1, *x2, *y2, &c, &s);
    *x1 -= d * s;
    *y1 += d * c;
    *x2 -= d * s;
    *y2 += d * c;
}

double Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2)
{
    double c, s;
    Line_Direction(x1, y1, x2, y2, &c, &s);
    return fabs(s * (x2 - px) + c * (py - y2));
}

void Project_Points_On_Line(int n, double x[], double y[],
                            double x1, double y1, double x2, double y2)
{
    double c, s;
    Line_Direction(x1, y1, x2, y2, &c, &s);
    double q = y1 * c - x1 * s;
    for (int i = 0; i < n; i++) {
        double u = y[i] * s + x[i] * c;
        x[i] = u * c - q * s;
        y[i] = u * s + q * c;
    }
}

double Extent_Along_Direction(int n, const double x[], const double y[], double angle)
{
    double c = cos(angle), s = sin(angle);
    double lo = CT_HUGE, hi = -CT_HUGE;
    for (int i = 0; i < n; i++) {
        double u = x[i] * c + y[i] * s;
        if (u < lo) lo = u;
        if (u > hi) hi = u;
    }
    return fabs(hi - lo);
}

// The slope-and-intercept core: line A through A1, A2 and line B through B1,
// B2, each y = m x + b, a line with |dx| < 0.00001 counting as vertical (slope
// 1e100). 1 with the crossing, 0 when both are vertical or the slopes differ
// by less than 0.00001.
static int _Slope_Core(double xa1, double ya1, double xa2, double ya2,
                       double xb1, double yb1, double xb2, double yb2, double* x, double* y)
{
    int va = fabs(xa1 - xa2) < CT_TOLERANCE;
    int vb = fabs(xb1 - xb2) < CT_TOLERANCE;
    double ma = va ? CT_HUGE : (ya2 - ya1) / (xa2 - xa1);
    double mb = vb ? CT_HUGE : (yb2 - yb1) / (xb2 - xb1);
    double ba = va ? 0.0 : ya1 - xa1 * ma;
    double bb = vb ? 0.0 : yb1 - xb1 * mb;
    if (va && vb) return 0;
    if (vb) {
        *x = xb1;
        *y = ma * xb1 + ba;
        return 1;
    }
    if (va) {
        *x = xa1;
        *y = mb * xa1 + bb;
        return 1;
    }
    if (fabs(ma - mb) < CT_TOLERANCE) return 0;
    *x = ((xa1 * ma - ya1) + bb) / (ma - mb);
    *y = ma * *x + ba;
    return 1;
}

int Intersect_Line_Line(double x1, double y1, double x2, double y2,
                        double x3, double y3, double x4, double y4, double* x, double* y)
{
    if (_Slope_Core(x1, y1, x2, y2, x3, y3, x4, y4, x, y)) return 0;
    *x = 0.0;
    *y = 0.0;
    return 1;
}

int Intersect_Segments(double x1, double y1, double x2, double y2,
                       double x3, double y3, double x4, double y4, double* x, double* y)
{
    if (!_Slope_Core(x1, y1, x2, y2, x3, y3, x4, y4, x, y)) {
        *x = 0.0;
        *y = 0.0;
        return 0;
    }
    return Value_Within_Range(*x, x1, x2, 5) && Value_Within_Range(*y, y1, y2, 5)
        && Value_Within_Range(*x, x3, x4, 5) && Value_Within_Range(*y, y3, y4, 5);
}

// The half-line is cut at a far point, 1000 times the largest of 1000 and the
// coordinates away from its start.
int Intersect_Ray_Segment(double x1, double y1, double x2, double y2,
                          double x3, double y3, double x4, double y4, double* x, double* y)
{
    const double coords[] = {x1, y1, x2, y2, x3, y3, x4, y4};
    double fx, fy;
    Ray_Far_Point(x1, y1, x2, y2, coords, 8, &fx, &fy);
    return Intersect_Segments(x1, y1, fx, fy, x3, y3, x4, y4, x, y);
}

int Intersect_Line_Segment(double* x, double* y, const double line_x[2], const double line_y[2],
                           const double seg_x[2], const double seg_y[2])
{
    if (!_Slope_Core(line_x[0], line_y[0], line_x[1], line_y[1],
                     seg_x[0], seg_y[0], seg_x[1], seg_y[1], x, y)) {
        *x = 0.0;
        *y = 0.0;
        double c, s;
        Line_Direction(line_x[0], line_y[0], line_x[1], line_y[1], &c, &s);
        double dist = fabs(s * (line_x[1] - seg_x[0]) + c * (seg_y[0] - line_y[1]));
        return Round_Decimals(dist, 8) == 0.0 ? 2 : 0;
    }
    return Value_Within_Range(*x, seg_x[0], seg_x[1], 8)
        && Value_Within_Range(*y, seg_y[0], seg_y[1], 8);
}

static void _Order(double* a, double* b)
{
    if (*a > *b) Swap_Doubles(a, b);
}

// Two segments overlap when they have the same signed slope, lie on one line
// (the second's end points within 0.00001 of the first's line) and their
// boxes overlap in x and in y; the common part is the overlap of the boxes.
int Overlap_Parallel_Segments(double x1, double y1, double x2, double y2,
                              double x3, double y3, double x4, double y4,
                              double* x_low, double* y_low, double* x_high, double* y_high)
{
    int v1 = fabs(x2 - x1) < CT_TOLERANCE, v2 = fabs(x4 - x3) < CT_TOLERANCE;
    double m1 = v1 ? CT_HUGE : (y2 - y1) / (x2 - x1);
    double m2 = v2 ? CT_HUGE : (y4 - y3) / (x4 - x3);
    if (!(v1 && v2) && (v1 || v2 || fabs(m1 - m2) >= CT_TOLERANCE)) return 0;
    if (Point_Line_Distance(x3, y3, x1, y1, x2, y2) >= CT_TOLERANCE
        || Point_Line_Distance(x4, y4, x1, y1, x2, y2) >= CT_TOLERANCE)
        return 0;
    _Order(&x1, &x2);
    _Order(&y1, &y2);
    _Order(&x3, &x4);
    _Order(&y3, &y4);
    double xl, yl;
    if (x1 < x3) {
        if (x2 < x3) return 0;
        xl = x3;
    } else {
        if (x1 > x4) return 0;
        xl = x1;
    }
    double xh = x2 < x4 ? x2 : x4;
    double yh;
    if (fabs(m1) < CT_TOLERANCE) {
        if (y1 != y3) return 0;
        yl = yh = y1;
    } else {
        if (y3 <= y1) {
            if (y1 > y4) return 0;
            yl = y1;
        } else {
            if (y3 > y2) return 0;
            yl = y3;
        }
        yh = y2 < y4 ? y2 : y4;
    }
    *x_low = xl;
    *y_low = yl;
    *x_high = xh;
    *y_high = yh;
    return 1;
}
