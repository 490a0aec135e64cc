// ctools_shape.cpp - overlap measures of two polygons and the reshaping of a
// polygon: cut along a line, scale, grow, move the corners outward, offset.
// "Inside" is Point_In_Polygon 1 or 2: the boundary belongs to the polygon.
// Centroids come from Polygon_Centroid (the area centroid, or the mean of the
// corners for a polygon without area). In-place routines change nothing for a
// count of 0 or less.
#include "lib/ctools_shape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "lib/polygon_props.h"
#include "lib/counted_alloc.h"
#include "lib/ctools_cross.h"
#include "lib/ctools_line.h"
#include "lib/ctools_num.h"
#include "lib/ctools_poly.h"

// Grid of the overlap estimate: cells along the shorter side, at most along the longer.
static const int GRID_SHORT = 100;
static const int GRID_LONG_MAX = 200;

static int _Inside(int m, const double xb[], const double yb[], double px, double py)
{
    return Point_In_Polygon(m, xb, yb, px, py) != 0;
}

// Length of the edge P -> Q inside polygon B. The crossings with B's edges cut
// the edge into pieces; sorted along the edge, each piece lies wholly inside or
// outside B, which its midpoint tells. This holds for any B, convex or not,
// and for crossings at B's corners, which two of its edges report.
static double _Edge_Length_Inside(double px, double py, double qx, double qy,
                                  int m, const double xb[], const double yb[])
{
    double dx = qx - px, dy = qy - py, l2 = dx * dx + dy * dy;
    if (l2 <= 0.0) return 0.0;
    std::vector<double> t = {0.0, 1.0};
    for (int j = 0; j < m; j++) {
        int k = (j + 1) % m;
        double cx, cy;
        if (!Intersect_Segments(px, py, qx, qy, xb[j], yb[j], xb[k], yb[k], &cx, &cy)) continue;
        double tc = ((cx - px) * dx + (cy - py) * dy) / l2;
        t.push_back(std::max(0.0, std::min(1.0, tc)));
    }
    std::sort(t.begin(), t.end());
    double len = sqrt(l2), sum = 0.0;
    for (size_t i = 1; i < t.size(); i++) {
        if (t[i] <= t[i - 1]) continue;
        double tm = (t[i - 1] + t[i]) / 2.0;
        if (_Inside(m, xb, yb, px + tm * dx, py + tm * dy)) sum += (t[i] - t[i - 1]) * len;
    }
    return sum;
}

double Length_Inside_Polygon(int n, const double xa[], const double ya[],
                             int m, const double xb[], const double yb[])
{
    if (n <= 0 || m <= 0) return 0.0;
    double total = 0.0;
    double px = xa[n - 1], py = ya[n - 1];
    for (int i = 0; i < n; px = xa[i], py = ya[i], i++)
        total += _Edge_Length_Inside(px, py, xa[i], ya[i], m, xb, yb);
    return total;
}

// Midpoint rule on a grid over the common bounding box: a cell counts when its
// centre lies in both polygons. A box without width or height holds no area.
int Polygon_Overlap_Grid(int n, const double xa[], const double ya[],
                         int m, const double xb[], const double yb[],
                         double* area, double* width, double* height)
{
    *area = 0.0;
    *width = *height = -2.0 * CT_HUGE;
    if (n <= 0 || m <= 0) return 0;
    double x0, y0, x1, y1, bx0, by0, bx1, by1;
    Bounding_Box(n, xa, ya, &x0, &y0, &x1, &y1);
    Bounding_Box(m, xb, yb, &bx0, &by0, &bx1, &by1);
    x0 = std::min(x0, bx0);
    y0 = std::min(y0, by0);
    double w = std::max(x1, bx1) - x0, h = std::max(y1, by1) - y0;
    if (!(w > 0.0 && h > 0.0)) return 0;
    int nx = GRID_SHORT, ny = GRID_SHORT;
    if (w > h) nx = (int)std::min(GRID_SHORT * w / h, (double)GRID_LONG_MAX);
    else ny = (int)std::min(GRID_SHORT * h / w, (double)GRID_LONG_MAX);
    double cw = w / nx, ch = h / ny;
    double lo_x = CT_HUGE, lo_y = CT_HUGE, hi_x = -CT_HUGE, hi_y = -CT_HUGE;
    for (int r = 0; r < ny; r++) {
        double cy = y0 + (r + 0.5) * ch;
        for (int c = 0; c < nx; c++) {
            double cx = x0 + (c + 0.5) * cw;
            if (!_Inside(n, xa, ya, cx, cy) || !_Inside(m, xb, yb, cx, cy)) continue;
            *area += cw * ch;
            lo_x = std::min(lo_x, cx);
            hi_x = std::max(hi_x, cx);
            lo_y = std::min(lo_y, cy);
            hi_y = std::max(hi_y, cy);
        }
    }
    *width = hi_x - lo_x;
    *height = hi_y - lo_y;
    return *area > 0.0 ? 1 : 0;
}

double Polygon_Overlap_Area(int n, const double xa[], const double ya[],
                            int m, const double xb[], const double yb[])
{
    double area, width, height;
    return Polygon_Overlap_Grid(n, xa, ya, m, xb, yb, &area, &width, &height) ? area : 0.0;
}

// Each corner left of the line (offset w = (P - L0) . left normal, rounded to
// 4 decimals, above 0) is kept, and each edge's crossing with the line is
// inserted after its first corner. Any polygon gives at most 2 n points.
int Cut_Polygon_By_Line(int n, const double x[], const double y[], const double line_x[2],
                        const double line_y[2], int* count, double** rx, double** ry)
{
    int crossed = 0, k = 0;
    Resize_Point_Arrays(rx, ry, 2 * n);
    double c, s;
    Line_Direction(line_x[0], line_y[0], line_x[1], line_y[1], &c, &s);
    for (int i = 0; i < n; i++) {
        double w = (y[i] - line_y[0]) * c + (line_x[0] - x[i]) * s;
        if (Round_Decimals(w, 4) > 0.0) {
            (*rx)[k] = x[i];
            (*ry)[k++] = y[i];
        }
        int j = (i + 1) % n;
        double ex[2] = {x[i], x[j]}, ey[2] = {y[i], y[j]}, cx, cy;
        if (Intersect_Line_Segment(&cx, &cy, line_x, line_y, ex, ey) == 1) {
            (*rx)[k] = cx;
            (*ry)[k++] = cy;
            crossed = 1;
        }
    }
    Resize_Point_Arrays(rx, ry, k);
    *count = k;
    return crossed;
}

int Scale_About_Centroid(int n, double x[], double y[], double factor)
{
    if (n <= 0) return 0;
    double cx, cy;
    Polygon_Centroid(n, x, y, &cx, &cy);
    for (int i = 0; i < n; i++) {
        x[i] = (x[i] - cx) * factor + cx;
        y[i] = (y[i] - cy) * factor + cy;
    }
    return 0;
}

// Moves a coordinate relative to the centroid away from it by step: a
// negative value (at 4 decimals) is lowered, then a positive one raised; a
// value on the centroid stays.
static double _Grow_Away(double v, double step)
{
    if (Round_Decimals(v, 4) < 0.0) v -= step;
    if (Round_Decimals(v, 4) > 0.0) v += step;
    return v;
}

int Grow_About_Centroid(int n, double x[], double y[], double dx, double dy)
{
    if (n <= 0) return 0;
    double cx, cy;
    Polygon_Centroid(n, x, y, &cx, &cy);
    for (int i = 0; i < n; i++) {
        x[i] = _Grow_Away(x[i] - cx, dx) + cx;
        y[i] = _Grow_Away(y[i] - cy, dy) + cy;
    }
    return 0;
}

// Each corner moves by d along the bisector of its corner angle, whose
// direction is the mean m of the directions a (from the previous corner to
// this one) and b (from the next corner to this one): (cos m, sin m), taken
// toward the side where the moved corner lies outside the polygon.
int Offset_Corners_About_Centroid(int n, double x[], double y[], double d)
{
    if (n <= 0) return 0;
    double cx, cy;
    Polygon_Centroid(n, x, y, &cx, &cy);
    std::vector<double> rx(n), ry(n);
    for (int i = 0; i < n; i++) {
        rx[i] = x[i] - cx;
        ry[i] = y[i] - cy;
    }
    for (int i = 0; i < n; i++) {
        int ip = (i + n - 1) % n, in = (i + 1) % n;
        double a = Line_Angle(rx[ip], ry[ip], rx[i], ry[i]);
        double b = Line_Angle(rx[in], ry[in], rx[i], ry[i]);
        double mid = (a + b) / 2.0;
        double ux = d * cos(mid), uy = d * sin(mid);
        if (Point_In_Polygon(n, rx.data(), ry.data(), rx[i] + ux, ry[i] + uy) != 0) {
            ux = -ux;
            uy = -uy;
        }
        x[i] = rx[i] + ux + cx;
        y[i] = ry[i] + uy + cy;
    }
    return 0;
}

// Parallel shift of the edge A -> B by d to its left; a zero-length edge by (d, 0).
static void _Edge_Shift(double xa, double ya, double xb, double yb, double d,
                        double* sx, double* sy)
{
    double dx = xb - xa, dy = yb - ya, len = sqrt(dx * dx + dy * dy);
    if (len == 0.0) {
        *sx = d;
        *sy = 0.0;
        return;
    }
    *sx = -dy * d / len;
    *sy = dx * d / len;
}

// Crossing of the lines P1 P2 and P3 P4 by the slope core, or the midpoint of
// the fallback points (mx1, my1) and (mx2, my2) when they are parallel.
static void _Corner(double x1, double y1, double x2, double y2, double x3, double y3,
                    double x4, double y4, double mx1, double my1, double mx2, double my2,
                    double* x, double* y)
{
    if (Intersect_Line_Line(x1, y1, x2, y2, x3, y3, x4, y4, x, y) != 0) {
        *x = (mx1 + mx2) / 2.0;
        *y = (my1 + my2) / 2.0;
    }
}

// Closing the offset polygon: the closing edge's offset line meets the offset lines
// of the first and the last edge in the new first and last points.
static void _Close_Offset(const std::vector<double>& ux, const std::vector<double>& uy,
                          double x[], double y[], int n, double d, double s0x, double s0y,
                          double slx, double sly)
{
    double sx, sy;
    _Edge_Shift(ux[n - 1], uy[n - 1], ux[0], uy[0], d, &sx, &sy);
    double lx0 = ux[n - 1] + sx, ly0 = uy[n - 1] + sy, lx1 = ux[0] + sx, ly1 = uy[0] + sy;
    double nx0, ny0, nxl, nyl;
    _Corner(lx0, ly0, lx1, ly1, s0x, s0y, x[1], y[1], s0x, s0y, lx1, ly1, &nx0, &ny0);
    _Corner(lx0, ly0, lx1, ly1, x[n - 2], y[n - 2], slx, sly, slx, sly, lx0, ly0, &nxl, &nyl);
    x[0] = nx0;
    y[0] = ny0;
    x[n - 1] = nxl;
    y[n - 1] = nyl;
}

// Each edge moves parallel by d; a new corner is the crossing of the offset
// lines of its two edges (the midpoint of the two shifted positions when they
// are parallel). Works on a copy of the unshifted points; any count.
int Offset_Polyline(double x[], double y[], int n, double d)
{
    int closed = n > 0, np = n > 0 ? n : -n;
    if (np <= 1) return 1;
    double off = fabs(d) >= CT_TOLERANCE ? d : 0.0;
    std::vector<double> ux(x, x + np), uy(y, y + np);
    double sx, sy;
    _Edge_Shift(ux[0], uy[0], ux[1], uy[1], off, &sx, &sy);
    x[0] = ux[0] + sx;
    y[0] = uy[0] + sy;
    x[1] = ux[1] + sx;
    y[1] = uy[1] + sy;
    if (np == 2) return 0;
    double s0x = x[0], s0y = y[0], slx = 0.0, sly = 0.0;
    for (int i = 1; i <= np - 2; i++) {
        double bx = x[i], by = y[i];
        _Edge_Shift(ux[i], uy[i], ux[i + 1], uy[i + 1], off, &sx, &sy);
        x[i + 1] = ux[i + 1] + sx;
        y[i + 1] = uy[i + 1] + sy;
        double cx = ux[i] + sx, cy = uy[i] + sy;
        _Corner(x[i - 1], y[i - 1], bx, by, cx, cy, x[i + 1], y[i + 1], bx, by, cx, cy,
                &x[i], &y[i]);
        slx = x[i + 1];
        sly = y[i + 1];
    }
    if (closed) _Close_Offset(ux, uy, x, y, np, off, s0x, s0y, slx, sly);
    return 0;
}
