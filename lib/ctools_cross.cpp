// ctools_cross.cpp - crossings of lines and segments with polylines, of two
// polylines, and the self-crossings of a polyline.
// Every crossing is found edge by edge with the intersection routines of
// ctools_line, in the order of the polyline's edges (a closed polyline's
// closing edge last). The growing forms own nothing: their result arrays
// belong to the caller and pass through the counted allocation.
#include "lib/ctools_cross.h"

#include <vector>

#include "lib/counted_alloc.h"
#include "lib/ctools_line.h"

// Room of the caller arrays of the fixed forms.
static const int FIXED_LIMIT = 10;

void Resize_Point_Arrays(double** x, double** y, int count)
{
    if (count <= 0) {
        Counted_Free((void**)x);
        Counted_Free((void**)y);
        return;
    }
    *x = (double*)Counted_Realloc(*x, count * (int)sizeof(double), 0);
    *y = (double*)Counted_Realloc(*y, count * (int)sizeof(double), 0);
}

static int _Edge_Count(int n, int closed)
{
    if (n < 1) return 0;
    return closed ? n : n - 1;
}

// Crossings of the infinite line with the edges, at most limit of them; a
// crossing equal to the one kept before it (at decimals) is dropped, and an
// edge lying on the line adds nothing.
static int _Line_Polyline(int n, const double x[], const double y[], int closed,
                          const double lx[2], const double ly[2],
                          double ox[], double oy[], int limit, int decimals)
{
    int edges = _Edge_Count(n, closed), count = 0;
    for (int i = 0; i < edges && count < limit; i++) {
        int j = (i + 1) % n;
        double ex[2] = {x[i], x[j]}, ey[2] = {y[i], y[j]};
        double cx, cy;
        if (Intersect_Line_Segment(&cx, &cy, lx, ly, ex, ey) != 1) continue;
        if (count > 0 && Same_Point_At_Decimals(cx, cy, ox[count - 1], oy[count - 1], decimals))
            continue;
        ox[count] = cx;
        oy[count] = cy;
        count++;
    }
    return count;
}

int Intersect_Line_Polyline(int n, const double x[], const double y[], int closed,
                            const double lx[2], const double ly[2], double** rx, double** ry)
{
    Resize_Point_Arrays(rx, ry, n);
    int count = n > 0 ? _Line_Polyline(n, x, y, closed, lx, ly, *rx, *ry, n, 6) : 0;
    Resize_Point_Arrays(rx, ry, count);
    return count;
}

int Intersect_Line_Polyline_Fixed(int n, const double x[], const double y[], int closed,
                                  const double lx[2], const double ly[2], double ox[], double oy[])
{
    return _Line_Polyline(n, x, y, closed, lx, ly, ox, oy, FIXED_LIMIT, 5);
}

// Crossings of the segment with the edges, at most limit of them, no
// comparison between them.
static int _Segment_Polyline(int n, const double x[], const double y[], int closed,
                             double x1, double y1, double x2, double y2,
                             double ox[], double oy[], int limit)
{
    int edges = _Edge_Count(n, closed), count = 0;
    for (int i = 0; i < edges && count < limit; i++) {
        int j = (i + 1) % n;
        double cx, cy;
        if (!Intersect_Segments(x[i], y[i], x[j], y[j], x1, y1, x2, y2, &cx, &cy)) continue;
        ox[count] = cx;
        oy[count] = cy;
        count++;
    }
    return count;
}

// A closed polyline met at its first corner reports that corner from its
// first and from its closing edge; the repeat at the end is dropped.
int Intersect_Segment_Polyline(int n, const double x[], const double y[], int closed,
                               double x1, double y1, double x2, double y2,
                               double** rx, double** ry)
{
    Resize_Point_Arrays(rx, ry, n);
    int count = n > 0 ? _Segment_Polyline(n, x, y, closed, x1, y1, x2, y2, *rx, *ry, n) : 0;
    if (closed && count >= 2 && (*rx)[count - 1] == (*rx)[0] && (*ry)[count - 1] == (*ry)[0])
        count--;
    Resize_Point_Arrays(rx, ry, count);
    return count;
}

int Intersect_Segment_Polyline_Fixed(int n, const double x[], const double y[], int closed,
                                     double x1, double y1, double x2, double y2,
                                     double ox[], double oy[])
{
    return _Segment_Polyline(n, x, y, closed, x1, y1, x2, y2, ox, oy, FIXED_LIMIT);
}

// Edge by edge of the first polyline, the crossings with the second in the
// second's edge order; a point that repeats the last stored one (a shared
// corner of two consecutive edges) is stored once.
int Intersect_Polylines(int n, const double xa[], const double ya[], int closed_a,
                        int m, const double xb[], const double yb[], int closed_b,
                        double** rx, double** ry)
{
    std::vector<double> px, py;
    px.reserve(n + m > 0 ? n + m : 0);
    py.reserve(n + m > 0 ? n + m : 0);
    int edges = _Edge_Count(n, closed_a);
    for (int i = 0; i < edges; i++) {
        int j = (i + 1) % n;
        double* tx = nullptr;
        double* ty = nullptr;
        int k = Intersect_Segment_Polyline(m, xb, yb, closed_b, xa[i], ya[i], xa[j], ya[j],
                                           &tx, &ty);
        for (int q = 0; q < k; q++) {
            if (q == 0 && !px.empty() && tx[0] == px.back() && ty[0] == py.back()) continue;
            px.push_back(tx[q]);
            py.push_back(ty[q]);
        }
        Counted_Free((void**)&tx);
        Counted_Free((void**)&ty);
    }
    int count = (int)px.size();
    Resize_Point_Arrays(rx, ry, count);
    for (int q = 0; q < count; q++) {
        (*rx)[q] = px[q];
        (*ry)[q] = py[q];
    }
    return count;
}

// One pair of edges: k from point k to k + 1, i from point i to i2. The
// crossing counts when it lies on both edges (5 decimals) and is neither the
// start nor the end point of edge k (5 decimals), the points it shares with
// its neighbours: the computed crossing of two edges that meet at a corner
// rarely equals that corner to the last bit.
static int _Edges_Cross(const double x[], const double y[], int k, int i, int i2)
{
    double cx, cy;
    if (Intersect_Line_Line(x[k], y[k], x[k + 1], y[k + 1], x[i], y[i], x[i2], y[i2], &cx, &cy))
        return 0;
    if (!Value_Within_Range(cx, x[k], x[k + 1], 5) || !Value_Within_Range(cy, y[k], y[k + 1], 5)
        || !Value_Within_Range(cx, x[i], x[i2], 5) || !Value_Within_Range(cy, y[i], y[i2], 5))
        return 0;
    if (Same_Point_At_Decimals(cx, cy, x[k], y[k], 5)
        || Same_Point_At_Decimals(cx, cy, x[k + 1], y[k + 1], 5))
        return 0;
    return 1;
}

int Count_Self_Intersections(int n, const double x[], const double y[], int closed)
{
    int count = 0;
    if (closed) {
        if (n < 2) return 0;
        for (int k = 0; k <= n - 2; k++)
            for (int i = k + 1; i <= n - 1; i++)
                count += _Edges_Cross(x, y, k, i, (i + 1) % n);
    } else {
        if (n < 3) return 0;
        for (int k = 0; k <= n - 3; k++)
            for (int i = k + 1; i <= n - 2; i++)
                count += _Edges_Cross(x, y, k, i, i + 1);
    }
    return count;
}
