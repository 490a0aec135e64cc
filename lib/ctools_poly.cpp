// ctools_poly.cpp - point-in-polygon tests, area, centroid and perimeter,
// orientation, clean-up, vertex offsets and the intersection of two polygons.
// Polygons are closed implicitly and never repeat their first point. The
// signed area (shoelace) is positive for counter-clockwise order (y up); the
// routines that need one orientation work on the clockwise one (area <= 0).
// Inputs are never changed unless a routine says "in place"; a routine that
// gives up leaves its outputs as its header states.
#include "lib/ctools_poly.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "lib/ctools_geo.h"
#include "lib/ctools_num.h"
#include "lib/memhelp.h"

static const double POLY_EPS = 1e-6;
// Containment tolerance of the vertices in Intersect_Polygons and of the point
// where its boundary walk closes.
static const double WALK_TOL = 0.01;
// Point_In_Polygon moves its far point at most this often before it settles
// the question by a plain half-open crossing count.
static const int MAX_RESTARTS = 60;

// Twice the signed area: sum of x[i] y[i+1] - x[i+1] y[i], index n taken as 0.
static double _Twice_Signed_Area(int n, const double x[], const double y[])
{
    double s = 0.0;
    for (int i = 0; i < n; i++) {
        int j = (i + 1) % n;
        s += x[i] * y[j] - x[j] * y[i];
    }
    return s;
}

// Ray to smaller x. An edge starting at the point's height is either a
// horizontal edge through the band (inside when px lies on it) or begins at a
// vertex that may be the point itself; otherwise h, the cross product of the
// edge's low and high ends seen from the point, tells on which side it lies.
int Point_Inside_Polygon(int n, const double x[], const double y[], double px, double py,
                         double tol)
{
    if (n < 1) return 0;
    int parity = -1;
    double xp = x[n - 1], yp = y[n - 1];
    for (int i = 0; i < n; xp = x[i], yp = y[i], i++) {
        if (fabs(py - yp) < tol) {
            if (fabs(py - y[i]) < tol && fabs(yp - y[i]) < tol) {
                if (std::min(xp, x[i]) - tol < px && px < std::max(xp, x[i]) + tol) return 1;
                continue;
            }
            if (fabs(px - xp) < tol) return 1;
        }
        int prev_low = yp <= y[i];
        double xl = prev_low ? xp : x[i], yl = prev_low ? yp : y[i];
        double xh = prev_low ? x[i] : xp, yh = prev_low ? y[i] : yp;
        if (yl + tol <= py && py <= yh + tol) {
            double h = (px - xh) * (yl - py) + (yh - py) * (xl - px);
            if (fabs(h) <= POLY_EPS) return 1;
            if (h < -POLY_EPS) parity = -parity;
        }
    }
    return parity == 1 ? 1 : 0;
}

// Shoelace area and centroid: A = S / 2, c = sum((p_i + p_i+1) c_i) / (6 A).
// The sums do not depend on the orientation, so no reordered copy is needed.
void Polygon_Properties(int n, const double x[], const double y[], double* cx, double* cy,
                        double* area, double* perimeter)
{
    double s = 0.0, sx = 0.0, sy = 0.0, len = 0.0;
    for (int i = 0; i < n; i++) {
        int j = (i + 1) % n;
        double c = x[i] * y[j] - x[j] * y[i];
        s += c;
        sx += (x[i] + x[j]) * c;
        sy += (y[i] + y[j]) * c;
        len += Point_Distance(x[i], y[i], x[j], y[j]);
    }
    double a = fabs(s / 2.0);
    int has_area = a > POLY_EPS;
    if (cx) *cx = has_area ? sx / 6.0 / (s / 2.0) : 0.0;
    if (cy) *cy = has_area ? sy / 6.0 / (s / 2.0) : 0.0;
    if (area) *area = a;
    if (perimeter) *perimeter = len;
}

static int _Same_Point(double x1, double y1, double x2, double y2)
{
    return fabs(x1 - x2) <= POLY_EPS && fabs(y1 - y2) <= POLY_EPS;
}

static double _Sign(double v)
{
    return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0);
}

// Offset of the corner cur between prev and next along the bisector: with the
// two arms made equally long, the chord next - prev is perpendicular to the
// bisector, so its normal (-c.y, c.x) times s d points outward. 0 when the
// corner folds back on itself (no direction).
static int _Corner_Offset(double px, double py, double cx, double cy, double nx, double ny,
                          double sd, double* ox, double* oy)
{
    double c_x = nx - px, c_y = ny - py;
    if (fabs(c_x) < POLY_EPS && fabs(c_y) < POLY_EPS) return 0;
    if (fabs(c_x) < POLY_EPS) {
        *ox = -_Sign(c_y) * sd;
        *oy = 0.0;
        return 1;
    }
    if (fabs(c_y) < POLY_EPS) {
        *ox = 0.0;
        *oy = _Sign(c_x) * sd;
        return 1;
    }
    double ax = nx - cx, ay = ny - cy, bx = px - cx, by = py - cy;
    double la = sqrt(ax * ax + ay * ay), lb = sqrt(bx * bx + by * by);
    if (la > lb) {
        nx = cx + ax * lb / la;
        ny = cy + ay * lb / la;
    } else if (la < lb) {
        px = cx + bx * la / lb;
        py = cy + by * la / lb;
    }
    c_x = nx - px;
    c_y = ny - py;
    if (fabs(c_x) < POLY_EPS) return 0;
    double lc = sqrt(c_x * c_x + c_y * c_y);
    *ox = sd * -c_y / lc;
    *oy = sd * c_x / lc;
    return 1;
}

// Walks the corners from the first one that differs from the last point; a
// point equal to its successor is a duplicate and takes the successor's new
// position. Works on copies, so giving up leaves the caller's points intact.
int Offset_Polygon(int n, double x[], double y[], double d)
{
    if (n < 1) return 1;
    double a = _Twice_Signed_Area(n, x, y) / 2.0;
    if (fabs(a) <= POLY_EPS) return 1;
    double sd = (a > 0.0 ? -1.0 : 1.0) * d;
    int first = 0;
    while (first < n && _Same_Point(x[first], y[first], x[n - 1], y[n - 1])) first++;
    if (first == n) return 1;
    std::vector<double> wx(x, x + n), wy(y, y + n);
    double px = x[n - 1], py = y[n - 1];
    int pending = -1;
    for (int j = first; j < n; j++) {
        int nj = j + 1 < n ? j + 1 : 0;
        if (j < n - 1 && _Same_Point(x[nj], y[nj], x[j], y[j])) {
            if (pending < 0) pending = j;
            continue;
        }
        double ox, oy;
        if (!_Corner_Offset(px, py, x[j], y[j], x[nj], y[nj], sd, &ox, &oy)) return 1;
        wx[j] += ox;
        wy[j] += oy;
        for (int k = pending < 0 ? j : pending; k < j; k++) {
            wx[k] = wx[j];
            wy[k] = wy[j];
        }
        pending = -1;
        px = x[j];
        py = y[j];
    }
    std::copy(wx.begin(), wx.end(), x);
    std::copy(wy.begin(), wy.end(), y);
    return 0;
}

// Copies a polygon into (wx, wy) in clockwise order (signed area <= 0).
static void _Clockwise_Copy(int n, const double x[], const double y[], double wx[], double wy[])
{
    std::copy(x, x + n, wx);
    std::copy(y, y + n, wy);
    if (_Twice_Signed_Area(n, wx, wy) / 2.0 > POLY_EPS) {
        std::reverse(wx, wx + n);
        std::reverse(wy, wy + n);
    }
}

// Work state of Intersect_Polygons: both polygons clockwise, an inside flag
// per vertex, and the path of the boundary walk.
struct Poly_Walk {
    double* px[2];
    double* py[2];
    int*    inside[2];
    int     n[2];
    double* path_x;
    double* path_y;
    int     len;
};

static int _First_Inside(const Poly_Walk* w, int p)
{
    for (int i = 0; i < w->n[p]; i++)
        if (w->inside[p][i]) return i;
    return -1;
}

// Walking the boundary of the polygon intersection: from vertex vi of polygon cur, either the next vertex
// lies inside the other polygon, or the walk leaves along the first edge of
// the other polygon (from its resume index) that the current edge crosses.
static void _Walk_Boundary(Poly_Walk* w, int cur, int vi, int resume[2], int max)
{
    while (w->len < max) {
        int oth = 1 - cur;
        int nc = w->n[cur], no = w->n[oth];
        int nx = (vi + 1) % nc;
        if (w->inside[cur][nx]) {
            w->path_x[w->len] = w->px[cur][nx];
            w->path_y[w->len++] = w->py[cur][nx];
            vi = nx;
            continue;
        }
        int found = -1;
        double cx = 0.0, cy = 0.0;
        for (int k = 0; k < no && found < 0; k++) {
            int e = (resume[oth] + k) % no, e2 = (e + 1) % no;
            if (Segment_Intersection(w->px[cur][vi], w->py[cur][vi], w->px[cur][nx],
                                     w->py[cur][nx], w->px[oth][e], w->py[oth][e],
                                     w->px[oth][e2], w->py[oth][e2], &cx, &cy) == 0)
                found = e;
        }
        if (found < 0) return;
        w->path_x[w->len] = cx;
        w->path_y[w->len++] = cy;
        resume[cur] = nx;
        resume[oth] = found;
        cur = oth;
        vi = found;
    }
}

// End of the intersection walk: the path ends before its first point that returns to an earlier one.
static int _Closed_Length(const Poly_Walk* w)
{
    for (int k = 1; k < w->len; k++)
        for (int q = 0; q < k; q++)
            if (fabs(w->path_x[k] - w->path_x[q]) <= WALK_TOL
                && fabs(w->path_y[k] - w->path_y[q]) <= WALK_TOL)
                return k;
    return w->len;
}

static void _Copy_Out(int n, const double x[], const double y[], double ox[], double oy[],
                      int* out_n)
{
    std::copy(x, x + n, ox);
    std::copy(y, y + n, oy);
    *out_n = n;
}

// Marks each vertex of both polygons that lies inside the other (boundary
// band WALK_TOL included) and counts them per polygon.
static void _Mark_Inside(Poly_Walk* w, int count[2])
{
    for (int p = 0; p < 2; p++) {
        count[p] = 0;
        for (int i = 0; i < w->n[p]; i++) {
            w->inside[p][i] = Point_Inside_Polygon(w->n[1 - p], w->px[1 - p], w->py[1 - p],
                                                   w->px[p][i], w->py[p][i], WALK_TOL);
            count[p] += w->inside[p][i];
        }
    }
}

// Intersection of two polygons by a walk along their boundaries: along one
// polygon while its vertices lie inside the other, switching polygons at each
// crossing, until the walk returns to a point it has passed.
void Intersect_Polygons(const double ax[], const double ay[], int na,
                        const double bx[], const double by[], int nb,
                        double ox[], double oy[], int* out_n, int max)
{
    *out_n = 0;
    int n_all = (na > 0 ? na : 0) + (nb > 0 ? nb : 0);
    int room = std::max(n_all, max);
    double* dbl = (double*)Mem_Calloc(__FILE__, __LINE__, "null", 2 * n_all + 2 * room + 1,
                                      (int)sizeof(double));
    int* flags = (int*)Mem_Calloc(__FILE__, __LINE__, "null", n_all + 1, (int)sizeof(int));
    if (!dbl || !flags) {
        Mem_Free(__FILE__, __LINE__, "null", dbl);
        Mem_Free(__FILE__, __LINE__, "null", flags);
        return;
    }
    for (int i = 0; i < max; i++) ox[i] = oy[i] = 0.0;
    if (na > 0 && nb > 0) {
        Poly_Walk w = {{dbl, dbl + 2 * na}, {dbl + na, dbl + 2 * na + nb},
                       {flags, flags + na}, {na, nb},
                       dbl + 2 * n_all, dbl + 2 * n_all + room, 0};
        _Clockwise_Copy(na, ax, ay, w.px[0], w.py[0]);
        _Clockwise_Copy(nb, bx, by, w.px[1], w.py[1]);
        int count[2];
        _Mark_Inside(&w, count);
        if (count[0] == 0 && count[1] == nb) {
            _Copy_Out(nb, w.px[1], w.py[1], ox, oy, out_n);
        } else if (count[1] == 0 && count[0] == na) {
            _Copy_Out(na, w.px[0], w.py[0], ox, oy, out_n);
        } else if ((count[0] > 0 || count[1] > 0) && max > 0) {
            int cur = count[0] > 0 ? 0 : 1;
            int vi = _First_Inside(&w, cur);
            int resume[2] = {0, 0};
            resume[cur] = vi;
            w.path_x[0] = w.px[cur][vi];
            w.path_y[0] = w.py[cur][vi];
            w.len = 1;
            _Walk_Boundary(&w, cur, vi, resume, max);
            _Copy_Out(_Closed_Length(&w), w.path_x, w.path_y, ox, oy, out_n);
        }
    }
    Mem_Free(__FILE__, __LINE__, "null", dbl);
    Mem_Free(__FILE__, __LINE__, "null", flags);
}

void Orient_Polygon(int n, double x[], double y[], int flags)
{
    if (n <= 0) return;
    double s = _Twice_Signed_Area(n, x, y);
    if ((flags & 1) ? s < 0.0 : s > 0.0) {
        std::reverse(x, x + n);
        std::reverse(y, y + n);
    }
}

void Make_Counterclockwise(int n, double x[], double y[])
{
    Orient_Polygon(n, x, y, 1);
}

void Make_Clockwise(int n, double x[], double y[])
{
    Orient_Polygon(n, x, y, 0);
}

void Flip_Y_Counterclockwise(int n, const double x[], const double y[], double h,
                             double ox[], double oy[])
{
    for (int i = 0; i < n; i++) {
        ox[i] = x[i];
        oy[i] = h - y[i];
    }
    Make_Counterclockwise(n, ox, oy);
}

// Point_In_Polygon: the outcome of one walk along the test line.
static const int PIP_MOVE_FAR_POINT = -1;

// Distance of (px, py) from the line of the edge a -> b, by the direction rule.
static double _Edge_Line_Distance(double xa, double ya, double xb, double yb, double px, double py)
{
    double c, s;
    Line_Direction(xa, ya, xb, yb, &c, &s);
    return fabs((py - yb) * c + (xb - px) * s);
}

static int _Within_Closed(double v, double a, double b)
{
    return std::min(a, b) <= v && v <= std::max(a, b);
}

// One walk of the test line y = m x + b through P and the far point; counts
// the crossings on the half-line X >= px, Y >= py. A crossing exactly at a
// vertex that is not P asks for another far point.
static int _Pip_Walk_General(int n, const double x[], const double y[], double px, double py,
                             double m, double b)
{
    int count = 0;
    for (int k = 1; k <= n; k++) {
        double xa = x[k - 1], ya = y[k - 1], xb = x[k % n], yb = y[k % n];
        double cx, cy;
        int hit;
        if (fabs(xa - xb) >= CT_TOLERANCE) {
            double me = (yb - ya) / (xb - xa);
            if (fabs(me - m) < CT_TOLERANCE) continue;
            cx = ((b - ya) + me * xa) / (me - m);
            cy = (ya - me * xa) + me * cx;
            hit = (cx == xa && cy == ya) || (cx == xb && cy == yb);
            if (!hit && !_Within_Closed(cx, xa, xb)) continue;
        } else {
            cx = xa;
            cy = m * xa + b;
            hit = cy == ya || (xa == xb && cy == yb);
        }
        if (hit) return (cx == px && cy == py) ? 2 : PIP_MOVE_FAR_POINT;
        if (!_Within_Closed(cy, ya, yb)) continue;
        if (_Edge_Line_Distance(xa, ya, xb, yb, px, py) < CT_TOLERANCE) return 2;
        if (cx >= px && cy >= py) count++;
    }
    return count % 2;
}

// The test line x = px, for a far point straight above P. Moving the far point
// cannot help here, so a vertex met away from P ends the walk undecided.
static int _Pip_Walk_Vertical(int n, const double x[], const double y[], double px, double py)
{
    int count = 0;
    for (int k = 1; k <= n; k++) {
        double xa = x[k - 1], ya = y[k - 1], xb = x[k % n], yb = y[k % n];
        if (fabs(xa - xb) < CT_TOLERANCE) continue;
        double me = (yb - ya) / (xb - xa);
        double cy = (px * me + ya) - xa * me;
        if ((xa == px && ya == cy) || (xb == px && yb == cy))
            return cy == py ? 2 : PIP_MOVE_FAR_POINT;
        if (!_Within_Closed(px, xa, xb) || !_Within_Closed(cy, ya, yb)) continue;
        if (_Edge_Line_Distance(xa, ya, xb, yb, px, py) < CT_TOLERANCE) return 2;
        if (cy >= py) count++;
    }
    return count % 2;
}

static double _Segment_Distance(double xa, double ya, double xb, double yb, double px, double py)
{
    double dx = xb - xa, dy = yb - ya, l2 = dx * dx + dy * dy;
    double t = l2 > 0.0 ? ((px - xa) * dx + (py - ya) * dy) / l2 : 0.0;
    t = std::max(0.0, std::min(1.0, t));
    return Point_Distance(xa + t * dx, ya + t * dy, px, py);
}

// The undecided cases settled by the even-odd rule on a horizontal ray with
// half-open edges (an edge counts when exactly one end lies above py), which
// never meets a vertex ambiguously; a point within 0.00001 of an edge is on it.
static int _Pip_Half_Open(int n, const double x[], const double y[], double px, double py)
{
    int inside = 0;
    for (int k = 1; k <= n; k++) {
        double xa = x[k - 1], ya = y[k - 1], xb = x[k % n], yb = y[k % n];
        if (_Segment_Distance(xa, ya, xb, yb, px, py) < CT_TOLERANCE) return 2;
        if ((ya > py) != (yb > py) && px < xa + (py - ya) * (xb - xa) / (yb - ya))
            inside = !inside;
    }
    return inside;
}

// Crossing count along the line from P towards a far point F beyond the
// polygon's upper right corner. When the line meets a vertex exactly, F is
// moved up (yf doubled) and the count starts again, at most MAX_RESTARTS times.
int Point_In_Polygon(int n, const double x[], const double y[], double px, double py)
{
    if (n <= 0) return 0;
    double xmax = x[Index_Of_Extreme(n, x, 1)], ymax = y[Index_Of_Extreme(n, y, 1)];
    double xf = xmax > 0.5 ? 2.0 * xmax : 1.0;
    double yf = ymax > 0.5 ? 2.0 * ymax : 1.0;
    if (fabs(px - xf) < CT_TOLERANCE) {
        int r = _Pip_Walk_Vertical(n, x, y, px, py);
        return r != PIP_MOVE_FAR_POINT ? r : _Pip_Half_Open(n, x, y, px, py);
    }
    for (int restart = 0; restart <= MAX_RESTARTS; restart++, yf *= 2.0) {
        double m = (yf - py) / (xf - px);
        int r = _Pip_Walk_General(n, x, y, px, py, m, py - px * m);
        if (r != PIP_MOVE_FAR_POINT) return r;
    }
    return _Pip_Half_Open(n, x, y, px, py);
}

int Bounding_Box(int n, const double x[], const double y[], double* x_min, double* y_min,
                 double* x_max, double* y_max)
{
    *x_min = *y_min = CT_HUGE;
    *x_max = *y_max = -CT_HUGE;
    for (int i = 0; i < n; i++) {
        if (x[i] < *x_min) *x_min = x[i];
        if (y[i] < *y_min) *y_min = y[i];
        if (x[i] > *x_max) *x_max = x[i];
        if (y[i] > *y_max) *y_max = y[i];
    }
    return 0;
}

void Rectangle_Corners(double width, double height, double cx, double cy,
                       double ox[4], double oy[4])
{
    double w = width / 2.0, h = height / 2.0;
    ox[0] = cx - w; oy[0] = cy - h;
    ox[1] = cx + w; oy[1] = cy - h;
    ox[2] = cx + w; oy[2] = cy + h;
    ox[3] = cx - w; oy[3] = cy + h;
}

double Mirror_Value(double a, double b)
{
    return 2.0 * b - a;
}

// A point is kept when it differs from its cyclic successor at 5 decimals, so
// the last of a run of equal points stays. A polygon whose points are all equal
// keeps its last point.
int Remove_Repeated_Points(int n, double x[], double y[])
{
    if (n <= 0) return 0;
    double x0 = x[0], y0 = y[0];
    int kept = 0;
    for (int j = 0; j < n; j++) {
        double xn = j + 1 < n ? x[j + 1] : x0, yn = j + 1 < n ? y[j + 1] : y0;
        if (Same_Point_At_Decimals(x[j], y[j], xn, yn, 5)) continue;
        x[kept] = x[j];
        y[kept] = y[j];
        kept++;
    }
    if (kept == 0) {
        x[0] = x[n - 1];
        y[0] = y[n - 1];
        kept = 1;
    }
    return kept;
}

// A right turn at point i has a negative cross product of the incoming and
// outgoing edge; the neighbours are always those of the order before the pass.
int Remove_Right_Turns(int n, double x[], double y[])
{
    if (n <= 0) return 0;
    double x0 = x[0], y0 = y[0];
    double xp = x[n - 1], yp = y[n - 1];
    int kept = 0;
    for (int i = 0; i < n; i++) {
        double xi = x[i], yi = y[i];
        double xn = i + 1 < n ? x[i + 1] : x0, yn = i + 1 < n ? y[i + 1] : y0;
        double cross = (xi - xp) * (yn - yi) - (yi - yp) * (xn - xi);
        if (cross >= 0.0) {
            x[kept] = xi;
            y[kept] = yi;
            kept++;
        }
        xp = xi;
        yp = yi;
    }
    return kept;
}
