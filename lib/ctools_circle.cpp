// ctools_circle.cpp - circle geometry: overlap of two discs, crossings with
// lines, segments, half-lines and polylines, point position, equal-area polygon.
// Crossings are found in the frame of the line (u along, v across it, y up), so
// they come out ordered along the line's direction. Equality is judged at 5
// decimals with Round_Decimals.
#include "lib/ctools_circle.h"

#include <cmath>

#include "lib/counted_alloc.h"
#include "lib/ctools_cross.h"
#include "lib/ctools_line.h"
#include "lib/ctools_num.h"

static const int FIXED_LIMIT = 10;

static double _Clamp_Unit(double v)
{
    return v > 1.0 ? 1.0 : (v < -1.0 ? -1.0 : v);
}

// Lens of two discs. The chord follows from Heron's formula for the triangle
// of r1, r2 and d (chord = 4 * triangle area / d); each disc contributes the
// circular segment beyond the chord, r^2 / 2 (a - sin a) for the central angle
// a, or the rest of the disc when its centre lies on the lens side of the
// chord. Along the line of centres the lens runs from d - r2 to r1: its width
// is r1 + r2 - d. A disc lying wholly inside the other is the whole overlap.
int Circle_Overlap(double r1, double r2, double d, double* area, double* width, double* chord)
{
    *area = *width = *chord = 0.0;
    d = fabs(d);
    if (!(r1 > 0.0 && r2 > 0.0) || r1 + r2 - d < 0.0) return 0;
    if (r2 >= r1 + d || r1 >= r2 + d) {
        double r = r1 < r2 ? r1 : r2;
        *area = M_PI * r * r;
        *width = *chord = 2.0 * r;
        return 1;
    }
    *width = r1 + r2 - d;
    double s = (r1 + r2 + d) / 2.0;
    double heron = s * (s - r1) * (s - r2) * (s - d);
    double h = 4.0 / d * sqrt(heron > 0.0 ? heron : 0.0);
    double a1 = 2.0 * asin(_Clamp_Unit(h / 2.0 / r1));
    double a2 = 2.0 * asin(_Clamp_Unit(h / 2.0 / r2));
    double g1 = r1 * r1 / 2.0 * (a1 - sin(a1));
    double g2 = r2 * r2 / 2.0 * (a2 - sin(a2));
    double reach = sqrt(d * d + h * h / 4.0);
    if (r2 < r1 && reach < r1) g2 = M_PI * r2 * r2 - g2;
    if (r1 < r2 && reach < r2) g1 = M_PI * r1 * r1 - g1;
    *chord = h;
    *area = g1 + g2;
    return 1;
}

double Circle_Overlap_Area(double r1, double r2, double d)
{
    double area, width, chord;
    return Circle_Overlap(r1, r2, d, &area, &width, &chord) ? area : 0.0;
}

// In the line's frame the centre lies t across the line; the crossings lie
// sqrt(r^2 - t^2) either side of the centre's foot. |t| - r rounding to 0 at 5
// decimals is a tangent.
int Intersect_Line_Circle(double cx, double cy, double r, const double x[2], const double y[2],
                          double ox[2], double oy[2])
{
    double c, s;
    Line_Direction(x[0], y[0], x[1], y[1], &c, &s);
    double uc = cx * c + cy * s;
    double vl = y[0] * c - x[0] * s;
    double t = (cy * c - cx * s) - vl;
    double e = fabs(t) - r;
    if (Round_Decimals(e, 5) > 0.0) return 0;
    int count;
    double u[2];
    if (Round_Decimals(fabs(e), 5) == 0.0) {
        u[0] = u[1] = uc;
        count = 1;
    } else {
        double w = sqrt(r * r - t * t);
        u[0] = uc - w;
        u[1] = uc + w;
        count = 2;
    }
    for (int k = 0; k < 2; k++) {
        ox[k] = u[k] * c - vl * s;
        oy[k] = u[k] * s + vl * c;
    }
    return count;
}

// Both crossings of the segment's line, kept when they lie within the
// segment's x and y ranges (5 decimals); a tangent counts as no crossing.
int Intersect_Segment_Circle(double cx, double cy, double r, const double x[2],
                             const double y[2], int ends, double ox[2], double oy[2])
{
    ox[0] = ox[1] = oy[0] = oy[1] = 0.0;
    double px[2], py[2];
    if (Intersect_Line_Circle(cx, cy, r, x, y, px, py) < 2) return 0;
    int count = 0;
    for (int k = 0; k < 2; k++) {
        if (!Value_Within_Range(px[k], x[0], x[1], 5) || !Value_Within_Range(py[k], y[0], y[1], 5))
            continue;
        if (!ends && (Same_Point_At_Decimals(px[k], py[k], x[0], y[0], 5)
                      || Same_Point_At_Decimals(px[k], py[k], x[1], y[1], 5)))
            continue;
        ox[count] = px[k];
        oy[count] = py[k];
        count++;
    }
    return count;
}

int Intersect_Segment_Circle_Ends(double cx, double cy, double r, const double x[2],
                                  const double y[2], double ox[2], double oy[2])
{
    return Intersect_Segment_Circle(cx, cy, r, x, y, 1, ox, oy);
}

int Intersect_Ray_Circle(double cx, double cy, double r, const double x[2], const double y[2],
                         double ox[2], double oy[2])
{
    const double coords[] = {x[0], y[0], x[1], y[1]};
    double sx[2] = {x[0], 0.0}, sy[2] = {y[0], 0.0};
    Ray_Far_Point(x[0], y[0], x[1], y[1], coords, 4, &sx[1], &sy[1]);
    return Intersect_Segment_Circle(cx, cy, r, sx, sy, 1, ox, oy);
}

// Walks the edges of the open polyline, appending up to two crossings per
// edge; stops after the edge that brings the count to limit or more.
static int _Polyline_Circle(int n, const double x[], const double y[], double cx, double cy,
                            double r, double ox[], double oy[], int limit)
{
    int count = 0;
    for (int i = 0; i + 1 < n && count < limit; i++) {
        double ex[2] = {x[i], x[i + 1]}, ey[2] = {y[i], y[i + 1]};
        double px[2], py[2];
        int k = Intersect_Segment_Circle_Ends(cx, cy, r, ex, ey, px, py);
        for (int q = 0; q < k; q++) {
            ox[count] = px[q];
            oy[count] = py[q];
            count++;
        }
    }
    return count;
}

int Intersect_Polyline_Circle(int n, const double x[], const double y[], int unused,
                              double cx, double cy, double r, double** rx, double** ry)
{
    (void)unused;
    int count = 0;
    if (n >= 2) {
        int room = 2 * (n - 1);
        Resize_Point_Arrays(rx, ry, room);
        count = _Polyline_Circle(n, x, y, cx, cy, r, *rx, *ry, room);
    }
    Resize_Point_Arrays(rx, ry, count);
    return count;
}

int Intersect_Polyline_Circle_Fixed(int n, const double x[], const double y[], int unused,
                                    double cx, double cy, double r, double ox[], double oy[])
{
    (void)unused;
    return _Polyline_Circle(n, x, y, cx, cy, r, ox, oy, FIXED_LIMIT);
}

int Point_Circle_Relation(double px, double py, double r, double cx, double cy)
{
    double t = sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) - r;
    if (Round_Decimals(fabs(t), 5) == 0.0) return 2;
    return Round_Decimals(t, 5) < 0.0 ? 1 : 0;
}

// A regular n-gon of circumradius R has the area n R^2 sin(2 pi / n) / 2; equal
// to pi r^2 for R = r sqrt(a / sin a), a = 2 pi / n.
int Circle_To_Polygon(double r, double cx, double cy, int n, double ox[], double oy[])
{
    if (n <= 0) return 0;
    if (n < 3) return 1;
    double a = 2.0 * M_PI / n;
    double big_r = r * sqrt(a / sin(a));
    ox[0] = cx + big_r;
    oy[0] = cy;
    for (int i = 1; i < n; i++) {
        ox[i] = cx + big_r * cos(i * a);
        oy[i] = cy + big_r * sin(i * a);
    }
    return 0;
}
