// ctools_geo.cpp - plane geometry and small numeric routines: interpolation on
// a line, distances, Simpson integration, the drawing scale, point tests,
// points along lines and the intersections of lines and segments.
// Stateless; nothing is allocated. Two tolerance families meet here: the
// general routines use 1e-6 absolute, the slope-and-intercept core and its
// users treat |dx| < 0.00001 as vertical and judge ranges with Round_Decimals.
#include "lib/ctools_geo.h"

#include <cmath>

#include "lib/ctools_num.h"

static const double GEO_EPS = 1e-6;
// Segment parameters count as within [0, 1] inside this open band.
static const double PARAM_LOW = -1e-6;
static const double PARAM_HIGH = 1.000001;

static int _Param_Within(double t)
{
    return t > PARAM_LOW && t < PARAM_HIGH;
}

int Always_One(void)
{
    return 1;
}

double Square(double x)
{
    return x * x;
}

double Cube(double x)
{
    return x * (x * x);
}

double Point_Distance(double x1, double y1, double x2, double y2)
{
    double q = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return q > 0.0 ? sqrt(q) : 0.0;
}

void Exchange_Doubles(double* a, double* b)
{
    Swap_Doubles(a, b);
}

int Sign_Tolerant(double x)
{
    if (x < -GEO_EPS) return -1;
    if (x > GEO_EPS) return 1;
    return 0;
}

// Rounds |x| to a multiple of step where a fraction of 4/9 already rounds up
// (5/9 is added before truncation), then restores the sign.
double Round_To_Multiple(double x, double step)
{
    double c = step == 0.0 ? 1.0 : 1.0 / step;
    double r = trunc(c * fabs(x) + 0.5555555555555556) / c;
    return x < 0.0 ? -r : r;
}

int Quadratic_Roots(double p, double q, double* x1, double* x2)
{
    double d = p * p / 4.0 - q;
    if (d < 0.0) {
        *x1 = 0.0;
        *x2 = 0.0;
        return 1;
    }
    *x1 = -p / 2.0 + sqrt(d);
    *x2 = -p / 2.0 - sqrt(d);
    return 0;
}

// Linear interpolation; the range test allows x beyond an end by a tolerance
// relative to the value found. Coinciding ends give their mean value, and an x
// away from them lies outside (result 0).
int Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double* y)
{
    if (fabs(x2 - x1) >= GEO_EPS) {
        *y = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    } else if (fabs(x - x1) < GEO_EPS) {
        *y = (y1 + y2) / 2.0;
    } else if (fabs(y2 - y1) >= GEO_EPS) {
        *y = 0.0;
        return 0;
    } else {
        *y = (y1 + y2) / 2.0;
        return 0;
    }
    return (x - x1) * (x2 - x) >= -0.0001 * fabs(*y) ? 1 : 0;
}

int Interpolate_Between_Segments(double a, double b, double c, double d, double e,
                                 double f, double g, double h, double l, double m,
                                 double o, double* y, double* x, int mode)
{
    double v1 = 0.0, v2 = 0.0, v = 0.0;
    int in1, in2;
    if (mode == 1) {
        in1 = Interpolate_Linear(b, d, c, e, *x, &v1);
        in2 = Interpolate_Linear(g, l, h, m, *x, &v2);
    } else {
        in1 = Interpolate_Linear(d, b, e, c, *y, &v1);
        in2 = Interpolate_Linear(l, g, m, h, *y, &v2);
    }
    if (!in2 || !in1) return 0;
    int in = Interpolate_Linear(a, v1, f, v2, o, &v);
    if (!in) v = 0.0;
    if (mode == 1) *y = v;
    else *x = v;
    return in;
}

// Composite Simpson rule over n equally spaced values with h = (b - a) / (n - 1).
// An even count leaves an odd number of intervals: the last three are taken by
// Simpson's 3/8 rule, so the result stays exact for cubics. One value is taken
// as a constant over [a, b], two values by the trapezoid rule.
double Simpson_Integral(double a, double b, int n, const double v[])
{
    if (b == a || n < 1) return 0.0;
    if (n == 1) return v[0] * (b - a);
    if (n == 2) return (v[0] + v[1]) / 2.0 * (b - a);
    double h = (b - a) / (n - 1);
    int m = (n % 2 == 1) ? n - 1 : n - 4;
    double s = 0.0;
    if (m > 0) {
        s = v[0] + v[m];
        for (int i = 1; i < m; i++) s += (i % 2 == 1 ? 4.0 : 2.0) * v[i];
        s *= h / 3.0;
    }
    if (m < n - 1)
        s += 3.0 * h / 8.0 * (v[m] + 3.0 * v[m + 1] + 3.0 * v[m + 2] + v[m + 3]);
    return s;
}

// The divisor n is the extent per 100 units of room, rounded up; the stepped
// form rounds it up to 1, 2, 3, 4, 5, 10, 15, 20, 25, 30 and then to multiples
// of 5. A divisor below 1 (no extent or no room) is taken as 1.
double Choose_Drawing_Scale(double ex, double ey, double rx, double ry, int exact)
{
    static const double steps[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30};
    double qx = rx > 0.999 ? ex / rx * 100.0 : 0.0;
    double qy = ry > 0.999 ? ey / ry * 100.0 : 0.0;
    double n = trunc((qx > qy ? qx : qy) + 0.999);
    if (!(n >= 1.0)) n = 1.0;
    if (exact) return 100.0 / n;
    if (n > 30.0) return 100.0 / (ceil(n / 5.0) * 5.0);
    for (double s : steps)
        if (s >= n) return 100.0 / s;
    return 100.0 / 30.0;
}

int Point_On_Line(double x1, double y1, double x2, double y2, double px, double py, double tol)
{
    if (tol <= 0.0) return 0;
    double dx = x2 - x1, dy = y2 - y1;
    if (fabs(dx) >= tol && fabs(dy) >= tol)
        return fabs((px - x1) / dx - (py - y1) / dy) < 0.01 * tol;
    if (fabs(dx) >= tol) return fabs(py - y1) < tol;
    return fabs(px - x1) < tol && fabs(dy) >= tol;
}

int Point_Inside_Segment(double x1, double y1, double x2, double y2,
                         double px, double py, double tol)
{
    if (tol <= 0.0) return 0;
    double d = Point_Distance(x1, y1, px, py);
    if (!(tol < d && d < Point_Distance(x1, y1, x2, y2) - tol)) return 0;
    double dx = x2 - x1, dy = y2 - y1, tx, ty;
    if (fabs(dx) < tol) {
        if (!(fabs(px - x1) < tol && fabs(dy) >= tol)) return 0;
        tx = ty = (py - y1) / dy;
    } else if (fabs(dy) < tol) {
        if (!(fabs(py - y1) < tol)) return 0;
        tx = ty = (px - x1) / dx;
    } else {
        tx = (px - x1) / dx;
        ty = (py - y1) / dy;
    }
    return fabs(tx - ty) < 0.01 * tol && _Param_Within(tx) && _Param_Within(ty);
}

// Crossing of two lines by Cramer's rule on P1 + t (P2 - P1) = P3 + u (P4 - P3).
int Intersect_Lines(double x1, double y1, double x2, double y2,
                    double x3, double y3, double x4, double y4, double* x, double* y)
{
    double det = (y2 - y1) * (x3 - x4) + (x2 - x1) * (y4 - y3);
    if (fabs(det) < GEO_EPS) {
        *x = 0.0;
        *y = 0.0;
        return 1;
    }
    double t = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / det;
    *x = x1 + t * (x2 - x1);
    *y = y1 + t * (y2 - y1);
    return 0;
}

// Parameter of (px, py) on the segment from (ax, ay) by (dx, dy), from x or,
// for a near-vertical segment, from y.
static double _Segment_Param(double ax, double ay, double dx, double dy, double px, double py)
{
    return fabs(dx) >= GEO_EPS ? (px - ax) / dx : (py - ay) / dy;
}

// A segment shorter than GEO_EPS in both directions is a point: it meets the
// other segment (result 0) when it lies on that segment's line, judged by the
// agreement of its x and y parameters, and within the segment.
static int _Point_Segment_Meet(double px, double py, double x3, double y3, double x4, double y4,
                               double* x, double* y)
{
    double dx = x4 - x3, dy = y4 - y3, t;
    int on;
    if (fabs(dx) < GEO_EPS) {
        t = (py - y3) / dy;
        on = fabs(px - x3) <= GEO_EPS;
    } else if (fabs(dy) < GEO_EPS) {
        t = (px - x3) / dx;
        on = fabs(py - y3) <= GEO_EPS;
    } else {
        t = (px - x3) / dx;
        on = fabs(t - (py - y3) / dy) <= GEO_EPS;
    }
    if (!_Param_Within(t)) {
        *x = *y = 0.0;
        return -1;
    }
    if (!on) {
        *x = *y = 0.0;
        return 1;
    }
    *x = px;
    *y = py;
    return 0;
}

int Segment_Intersection(double x1, double y1, double x2, double y2,
                         double x3, double y3, double x4, double y4, double* x, double* y)
{
    double cx, cy;
    if (Intersect_Lines(x1, y1, x2, y2, x3, y3, x4, y4, &cx, &cy) != 0) {
        *x = *y = 0.0;
        return 1;
    }
    double dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
    if (fabs(dx1) < GEO_EPS && fabs(dy1) < GEO_EPS)
        return _Point_Segment_Meet(x1, y1, x3, y3, x4, y4, x, y);
    if (fabs(dx2) < GEO_EPS && fabs(dy2) < GEO_EPS)
        return _Point_Segment_Meet(x3, y3, x1, y1, x2, y2, x, y);
    double t1 = _Segment_Param(x1, y1, dx1, dy1, cx, cy);
    double t2 = _Segment_Param(x3, y3, dx2, dy2, cx, cy);
    if (!_Param_Within(t1) || !_Param_Within(t2)) {
        *x = *y = 0.0;
        return -1;
    }
    *x = cx;
    *y = cy;
    return (fabs(dx1) < GEO_EPS && fabs(dx2) < GEO_EPS) ? 1 : 0;
}

static double _Min(double a, double b) { return a < b ? a : b; }
static double _Max(double a, double b) { return a > b ? a : b; }

// Crossing test by the signed parameters A / D and B / D of the two segments:
// both must lie in (0, 1], so a second segment that starts on the first does
// not count while one that ends on it does.
int Segments_Cross(double x1, double y1, double x2, double y2,
                   double x3, double y3, double x4, double y4)
{
    if (!(_Max(x1, x2) >= _Min(x3, x4) + GEO_EPS && _Min(x1, x2) <= _Max(x3, x4) - GEO_EPS))
        return 0;
    if (!(_Max(y1, y2) >= _Min(y3, y4) + GEO_EPS && _Min(y1, y2) <= _Max(y3, y4) - GEO_EPS))
        return 0;
    double d = (x3 - x4) * (y2 - y1) - (x2 - x1) * (y3 - y4);
    if (fabs(d) < GEO_EPS) return 0;
    double a = (y3 - y4) * (x1 - x3) - (x3 - x4) * (y1 - y3);
    double b = (x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3);
    if (d > 0.0) return GEO_EPS <= a && a <= d && GEO_EPS <= b && b <= d;
    return d <= a && a <= -GEO_EPS && d <= b && b <= -GEO_EPS;
}

// Perpendicular distance when the foot lies more than 0.001 inside both ends,
// else the distance to the nearer end.
double Distance_Point_Segment(double x1, double y1, double x2, double y2, double px, double py)
{
    double dx = x2 - x1, dy = y2 - y1;
    double l2 = dx * dx + dy * dy;
    if (l2 > 0.0) {
        double len = sqrt(l2);
        double t = ((px - x1) * dx + (py - y1) * dy) / l2;
        double foot2 = t * t * l2;
        if (foot2 > 1.0000000000000002e-6 && sqrt(foot2) < len - 0.001 && _Param_Within(t))
            return fabs(dy * (px - x1) - dx * (py - y1)) / len;
    }
    return _Min(Point_Distance(x1, y1, px, py), Point_Distance(x2, y2, px, py));
}

// Two circles meet on the radical line at distance a = (r1^2 - r2^2 + D^2) / 2D
// from the first centre, h = sqrt(r1^2 - a^2) off the line of centres.
int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2,
                      int side, double* x, double* y)
{
    double dx = x2 - x1, dy = y2 - y1;
    *x = dx / 2.0;
    *y = dy / 2.0;
    double d2 = dx * dx + dy * dy;
    if (d2 < 9.999999999999998e-13) return 1;
    double dist = sqrt(d2);
    double a = (r1 * r1 - r2 * r2 + d2) / (2.0 * dist);
    double h2 = r1 * r1 - a * a;
    if (h2 < 0.0) return 1;
    double bx = x1 + a * dx / dist, by = y1 + a * dy / dist;
    if (h2 < 9.999999999999998e-13) {
        *x = bx;
        *y = by;
        return 0;
    }
    double h = sqrt(h2);
    if (side == 0) {
        *x = bx + h * dy / dist;
        *y = by - h * dx / dist;
    } else {
        *x = bx - h * dy / dist;
        *y = by + h * dx / dist;
    }
    return 0;
}
