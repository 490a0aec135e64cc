// ctools_num.cpp - rounding, number helpers, extremes, coordinate
// transformations, angles and table interpolation. The sorts live in
// ctools_sort.cpp. No state is kept between calls.
#include "lib/ctools_num.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

static const double POWERS_OF_TEN[19] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};


// ---------------------------------------------------------------------------
// Rounding and number helpers
// ---------------------------------------------------------------------------

// Rounds half upward: floor(x * 10^n + 0.5) / 10^n in extended precision, so
// 1.25 -> 1.3 and -1.25 -> -1.2. Beyond 13 decimals the scaled value no longer
// fits the mantissa; the value is then nudged by 10^(-6-n), printed with n
// decimals and read back. A negative n is taken as 0.
double Round_Decimals(double x, int n)
{
    if (n < 0) n = 0;
    if (n <= 13) {
        long double p = POWERS_OF_TEN[n];
        return (double)(floorl((long double)x * p + 0.5L) / p);
    }
    double nudged = x + pow(10.0, -6.0 - n);
    int length = snprintf(nullptr, 0, "%.*f", n, nudged);
    if (length < 0) return x;
    std::vector<char> text((size_t)length + 1);
    snprintf(text.data(), text.size(), "%.*f", n, nudged);
    return atof(text.data());
}

// Divides by ten until the value, rounded to eight decimals, drops below 1.
// Rounds away from zero once the fraction reaches 0.4444: the integer
// sign(x) trunc(|x| + 0.5556), the count of points that the pictures set on
// an arc. Values beyond the int range are clamped to it.
int Round_To_Int(double x)
{
    if (std::isnan(x)) return 0;
    const double t = trunc(fabs(x) + 0.5555555555555556);   // the double nearest to 5/9
    const double limit = 2147483647.0;
    const double m = t < limit ? t : limit;
    return (int)(x < 0 ? -m : m);
}

int Count_Digits(int v)
{
    double x = v;
    int k = 0;
    do {
        x *= 0.1;
        k++;
    } while (floor((x - 1.0) * 100000000.0 + 0.5) * 0.00000001 >= 0.0);
    return k;
}

double Power_Of_Positive(double a, double b)
{
    if (a <= 0.0) return 0.0;
    if (b == 2.0) return a * a;
    return pow(a, b);
}

void Swap_Doubles(double* a, double* b)
{
    double t = *a;
    *a = *b;
    *b = t;
}

// ---------------------------------------------------------------------------
// Extremes
// ---------------------------------------------------------------------------

int Index_Of_Extreme(int n, const double* values, int want_max)
{
    if (n < 2) return 0;
    int r = 0;
    for (int i = 1; i < n; i++) {
        if (want_max ? values[i] > values[r] : values[i] < values[r]) r = i;
    }
    return r;
}

// Both extremes of an array and where they first occur.
struct Extreme_Pair {
    double max_value, min_value;
    int    max_index, min_index;
};

// One pass with running extremes that start at -1e100 and 1e100; a value
// replaces an extreme only when strictly beyond it. Indexes stay -1 when no
// value gets past the start.
static Extreme_Pair _Scan_Extremes(int n, const double* values)
{
    Extreme_Pair e = {-CT_HUGE, CT_HUGE, -1, -1};
    for (int i = 0; i < n; i++) {
        if (values[i] > e.max_value) { e.max_value = values[i]; e.max_index = i; }
        if (values[i] < e.min_value) { e.min_value = values[i]; e.min_index = i; }
    }
    return e;
}

double Max_Value(int n, const double* values)
{
    return _Scan_Extremes(n, values).max_value;
}

double Min_Value(int n, const double* values)
{
    return _Scan_Extremes(n, values).min_value;
}

int Max_Index(int n, const double* values)
{
    return _Scan_Extremes(n, values).max_index;
}

int Min_Index(int n, const double* values)
{
    return _Scan_Extremes(n, values).min_index;
}

// ---------------------------------------------------------------------------
// Coordinate transformations
// ---------------------------------------------------------------------------

// Local = scale * R(-angle) * (P - origin).
void Points_To_Local(double* x, double* y, int n, double x0, double y0,
                     double angle, double scale)
{
    if (n <= 0) return;
    double c = cos(angle), s = sin(angle);
    for (int i = 0; i < n; i++) {
        double dx = x[i] - x0, dy = y[i] - y0;
        x[i] = scale * (dx * c + dy * s);
        y[i] = scale * (dy * c - dx * s);
    }
}

// Global = origin + R(angle) * P / scale. A scale of 0 has no inverse: the
// points are left as they are.
void Points_To_Global(double* x, double* y, int n, double x0, double y0,
                      double angle, double scale)
{
    if (n <= 0 || scale == 0.0) return;
    double c = cos(angle), s = sin(angle), reciprocal = 1.0 / scale;
    for (int i = 0; i < n; i++) {
        double u = x[i] * reciprocal, v = y[i] * reciprocal;
        x[i] = x0 + u * c - v * s;
        y[i] = y0 + u * s + v * c;
    }
}

static int _Round_Half_Away(double v)
{
    return (int)(v >= 0.0 ? v + 0.5 : v - 0.5);
}

void Points_To_Local_Int(double* x, double* y, int n, double x0, double y0,
                         double angle, double scale, int* ix, int* iy)
{
    Points_To_Local(x, y, n, x0, y0, angle, scale);
    for (int i = 0; i < n; i++) {
        ix[i] = _Round_Half_Away(x[i]);
        iy[i] = _Round_Half_Away(y[i]);
    }
}

// ---------------------------------------------------------------------------
// Directions and angles
// ---------------------------------------------------------------------------

// Direction rule: |dx| < 0.00001 is vertical (pi/2 upward, 3pi/2 otherwise,
// coincident points included); else atan(dy/dx), plus pi when pointing left.
double Line_Angle(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1, dy = y2 - y1;
    if (dx > -CT_TOLERANCE && dx < CT_TOLERANCE) return y2 > y1 ? PI / 2 : 1.5 * PI;
    double a = atan(dy / dx);
    return x2 < x1 ? a + PI : a;
}

double Line_Angle_0_2Pi(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1, dy = y2 - y1;
    if (dx > -CT_TOLERANCE && dx < CT_TOLERANCE) return dy > 0.0 ? PI / 2 : 1.5 * PI;
    if (dy > -CT_TOLERANCE && dy < CT_TOLERANCE) return dx > 0.0 ? 0.0 : PI;
    double a = atan2(dy, dx);
    return a < 0.0 ? a + 2 * PI : a;
}

// Angle from the normalised dot product k, as atan2(sqrt(1 - k^2), k). k is
// clamped to [-1, 1] against rounding; a direction of zero length gives 0.
double Angle_Between_Directions(double x1, double y1, double x2, double y2,
                                double x3, double y3, double x4, double y4)
{
    double a = x2 - x1, b = y2 - y1, c = x4 - x3, d = y4 - y3;
    double lengths = sqrt((a * a + b * b) * (c * c + d * d));
    if (lengths == 0.0) return 0.0;
    double k = (a * c + b * d) / lengths;
    k = std::min(1.0, std::max(-1.0, k));
    return atan2(sqrt(1.0 - k * k), k);
}

// Raises a by whole turns until it rounds to 0 or more at three decimals. Far
// below zero the whole turns are first taken off in one step, so the loop ends.
static double _Lift_Degrees(double a)
{
    if (a < -36000.0) a = fmod(a, 360.0);
    while (Round_Decimals(a, 3) < 0.0) a += 360.0;
    return a;
}

// Arithmetic mean of the two lifted angles, turned by 180 degrees when they
// lie more than half a turn apart (the mean must lie on the shorter arc).
double Mean_Angle_Deg(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b)) return a + b;
    a = _Lift_Degrees(a);
    b = _Lift_Degrees(b);
    if (b > a) Swap_Doubles(&a, &b);
    double m = b - (b - a) / 2.0;
    if (Round_Decimals(a - b - 180.0, 3) > 0.0) m -= 180.0;
    return _Lift_Degrees(m);
}

double Mean_Angle_Rad(double a, double b)
{
    return Mean_Angle_Deg(a * 180.0 / PI, b * 180.0 / PI) * PI / 180.0;
}

double Normalize_Angle_Rad(double a)
{
    if (!std::isfinite(a)) return a;
    if (a < -1000.0 * PI) a = fmod(a, 2 * PI);
    while (Round_Decimals(a, 4) < 0.0) a += 2 * PI;
    return a;
}

// An angle in radians as degrees within one turn, 0 <= a < 360, for a line
// that prints it at the given decimals: the whole turns are taken off, and a
// value that would print as 360 prints as 0 (the same direction).
double Degrees_Within_Turn(double rad, int decimals)
{
    if (!std::isfinite(rad)) return rad;
    double a = fmod(rad * 180.0 / PI, 360.0) + 0.0;  // + 0.0: no "-0.000"
    if (a < 0.0) a += 360.0;
    if (Round_Decimals(a, decimals) >= 360.0) a = 0.0;
    return a;
}

// ---------------------------------------------------------------------------
// Table interpolation
// ---------------------------------------------------------------------------

// Value of a vertical step (equal arguments, different values).
static double _Step_Value(double x)
{
    return x >= 0.0 ? CT_HUGE : -CT_HUGE;
}

// Straight line through (xl, yl) and (xu, yu) at x, with the rules for equal
// values and equal arguments.
static double _Interpolate_Between(double xl, double yl, double xu, double yu, double x)
{
    if (fabs(yu - yl) < CT_TOLERANCE) return yl;
    if (xl != xu) return yl + (yu - yl) / (xu - xl) * (x - xl);
    return _Step_Value(x);
}

// Linear interpolation in a table running upward or downward in its argument;
// outside the table the end row is held, or with extrapolate the end interval
// carried on. A table of one row gives that row's value, an empty one 0.
double Table_Interpolate(const double* table, int n, int stride, double x,
                         int col_x, int col_y, int extrapolate)
{
    if (n < 1) return 0.0;
    if (n == 1) return table[col_y];
    auto X = [&](int r) { return table[(size_t)r * stride + col_x]; };
    auto Y = [&](int r) { return table[(size_t)r * stride + col_y]; };
    bool upward = X(n - 1) > X(0);
    int u = 1;
    while (u < n - 1 && !(upward ? x <= X(u) : x >= X(u))) u++;
    int l = u - 1;
    if (!extrapolate) {
        if (upward ? x < X(0) - CT_TOLERANCE : x > X(0) + CT_TOLERANCE) l = u = 0;
        else if (upward ? x > X(n - 1) + CT_TOLERANCE : x < X(n - 1) - CT_TOLERANCE) l = u = n - 1;
    }
    return _Interpolate_Between(X(l), Y(l), X(u), Y(u), x);
}

// Bracketing columns of x2 among the column arguments H[0..ncols-1].
static void _Find_Columns(const double* H, int ncols, double x2, int extrapolate,
                          int* lo, int* hi)
{
    if (ncols < 2) {
        *lo = *hi = 0;
        return;
    }
    bool upward = H[0] <= H[1];
    int upper = 1;
    if (!(upward ? x2 <= H[1] : x2 >= H[1]) && ncols > 2) {
        upper = 2;
        while (upper < ncols - 1 && !(upward ? x2 <= H[upper] : x2 >= H[upper])) upper++;
    }
    *lo = upper - 1;
    *hi = upper;
    if (!extrapolate) {
        if (upward ? x2 < H[0] - CT_TOLERANCE : x2 > H[0] + CT_TOLERANCE) *lo = *hi = 0;
        else if (upward ? x2 > H[ncols - 1] + CT_TOLERANCE : x2 < H[ncols - 1] - CT_TOLERANCE)
            *lo = *hi = ncols - 1;
    }
}

// Interpolates each bracketing column at the row argument x1, then between the
// two columns at x2. Tables without rows or columns give 0.
double Table_Interpolate_2D(const double* table, int nrows, int ncols,
                            double x1, double x2, int extrapolate)
{
    if (nrows < 1 || ncols < 1) return 0.0;
    const double* H = table + 1;
    const double* rows = table + (ncols + 1);
    int lo, hi;
    _Find_Columns(H, ncols, x2, extrapolate, &lo, &hi);
    double v_lo = Table_Interpolate(rows, nrows, ncols + 1, x1, 0, lo + 1, extrapolate);
    double v_hi = Table_Interpolate(rows, nrows, ncols + 1, x1, 0, hi + 1, extrapolate);
    return _Interpolate_Between(H[lo], v_lo, H[hi], v_hi, x2);
}

int Is_On_Line_At_X(double x1, double y1, double x2, double y2,
                    double x, double y, int decimals)
{
    double line_y;
    if (x1 != x2) line_y = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    else if (y1 == y2) line_y = y2;
    else line_y = _Step_Value(x);
    return Round_Decimals(fabs(line_y - y), decimals) == 0.0 ? 1 : 0;
}
