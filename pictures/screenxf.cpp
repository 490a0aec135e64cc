// screenxf.cpp - screen transform, pixel rotation and the small window shapes.
// A turn by a about (p, q) on the screen, whose y axis points down:
//   X' = p + c (X - p) + s (Y - q),  Y' = q + c (Y - q) - s (X - p),
// with the sine and cosine of the print-list pictures (exact quarter turns).
#include "pictures/screenxf.h"

#include "lib/ctools_num.h"
#include "pictures/plotgeom.h"
#include "pictures/sectframe.h"
#include "platform/qub_font.h"
#include "platform/qub_screen.h"

#include <cmath>

static const double SMALLEST_SCALE = 0.001;

static Screen_Transform s_transform = {0, 0, 0.0};

void Set_Screen_Transform(int x0, int y0, double scale) { s_transform = {x0, y0, scale}; }

Screen_Transform Get_Screen_Transform(void) { return s_transform; }

void World_To_Screen(float y, float z, int* px, int* py)
{
    *px = s_transform.x0 + Round_To_Int(Section_Across(y) * s_transform.scale);
    *py = s_transform.y0 + Round_To_Int(z * s_transform.scale);
}

void Screen_To_World(int px, int py, float* y, float* z)
{
    if (std::fabs(s_transform.scale) <= SMALLEST_SCALE) return;
    *y = (float)Section_Y_Of_Across((px - s_transform.x0) / s_transform.scale);
    *z = (float)((py - s_transform.y0) / s_transform.scale);
}

void Rotate_Screen_Points(int px, int py, int xs[], int ys[], int n, double angle)
{
    double s, c;
    Plot_Sine_Cosine(angle, &s, &c);
    for (int i = 0; i < n; i++) {
        const double dx = xs[i] - px, dy = ys[i] - py;
        xs[i] = Round_To_Int(px + c * dx + s * dy);
        ys[i] = Round_To_Int(py + c * dy - s * dx);
    }
}

void Rotate_Screen_Quad(int px, int py, int xs[4], int ys[4], double angle)
{
    Rotate_Screen_Points(px, py, xs, ys, 4, angle);
}

void Rotate_Screen_Point(int px, int py, int* x, int* y, double angle)
{
    Rotate_Screen_Points(px, py, x, y, 1, angle);
}

void Screen_Fillet_Arc_Points(int cx, int cy, int rx, int ry, int xs[3], int ys[3], int k,
                              int order)
{
    for (int j = 0; j < 3; j++) {
        const double phi = (k + j + 1) * PI / 8;
        xs[j] = cx + Round_To_Int(rx * std::sin(phi));
        ys[j] = cy - Round_To_Int(ry * std::cos(phi));
    }
    if (order < 0) {
        int t = xs[0];
        xs[0] = xs[2];
        xs[2] = t;
        t = ys[0];
        ys[0] = ys[2];
        ys[2] = t;
    }
}

// Point i of an n-gon of radius r about (cx, cy), truncated towards zero.
static void _Polygon_Point(int cx, int cy, double r, int i, int n, int* x, int* y)
{
    const double phi = 2 * PI * i / n;
    *x = (int)(cx + r * std::cos(phi));
    *y = (int)(cy + r * std::sin(phi));
}

// The closed chain of points first .. last (indices into xs, ys) edged with
// lines of the width.
static void _Edge_Chain(const int xs[], const int ys[], int first, int last, int width)
{
    for (int i = first; i < last; i++) pxTkLn(xs[i], ys[i], xs[i + 1], ys[i + 1], width);
    pxTkLn(xs[last], ys[last], xs[first], ys[first], width);
}

void Draw_Screen_Circle(int cx, int cy, int r, int n, int fill, int width, int line)
{
    if (n > SCREEN_CIRCLE_MAX || n < 1) return;
    int xs[SCREEN_CIRCLE_MAX], ys[SCREEN_CIRCLE_MAX];
    for (int i = 0; i < n; i++) _Polygon_Point(cx, cy, r, i, n, &xs[i], &ys[i]);
    int keep;
    pxQFgc(&keep);
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(n, xs, ys);
    }
    if (width >= 0 && line >= 0) {
        pxFgc(line);
        _Edge_Chain(xs, ys, 0, n - 1, width);
    }
    pxFgc(keep);
}

void Draw_Screen_Ring(int cx, int cy, int outer, int inner, int n, int fill, int width, int line)
{
    if (n > SCREEN_CIRCLE_MAX || n < 1) return;
    const bool ring = (inner > 0 && inner < outer) || (outer < inner && inner < 0);
    int xs[2 * SCREEN_CIRCLE_MAX + 2], ys[2 * SCREEN_CIRCLE_MAX + 2];
    for (int i = 0; i < n; i++) _Polygon_Point(cx, cy, outer, i, n, &xs[i], &ys[i]);
    int count = n;
    if (ring) {
        xs[n] = cx + outer;
        ys[n] = cy;
        xs[n + 1] = cx + inner;
        ys[n + 1] = cy;
        for (int i = n - 1; i >= 1; i--)
            _Polygon_Point(cx, cy, inner, i, n, &xs[2 * n + 1 - i], &ys[2 * n + 1 - i]);
        xs[2 * n + 1] = cx + inner;
        ys[2 * n + 1] = cy;
        count = 2 * n + 2;
    }
    int keep;
    pxQFgc(&keep);
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(count, xs, ys);
    }
    if (width >= 0 && line >= 0) {
        pxFgc(line);
        _Edge_Chain(xs, ys, 0, n - 1, width);
        if (ring) _Edge_Chain(xs, ys, n + 1, 2 * n + 1, width);
    }
    pxFgc(keep);
}

void Weld_Triangle_Points(int x, int y, int a, int b, double angle, int orientation, int xs[3], int ys[3])
{
    xs[0] = x, xs[1] = x - a, xs[2] = orientation == 0 ? x : x - a;
    ys[0] = y, ys[1] = y + b, ys[2] = orientation == 0 ? y + b : y;
    Rotate_Screen_Points(x, y, xs, ys, 3, angle);
}

void Draw_Weld_Triangle(int x, int y, int a, int b, double angle, int orientation, int fill,
                        int line)
{
    int xs[3], ys[3];
    Weld_Triangle_Points(x, y, a, b, angle, orientation, xs, ys);
    int keep;
    pxQFgc(&keep);
    pxFgc(fill);
    pxFill(3, xs, ys);
    pxFgc(line);
    pxTkLn(xs[0], ys[0], xs[1], ys[1], 1);
    pxTkLn(xs[0], ys[0], xs[2], ys[2], 1);
    pxTkLn(xs[1], ys[1], xs[2], ys[2], 1);
    pxFgc(keep);
}

void Fillet_Wedge_Points(int x, int y, int r, double start, double sweep, int xs[3], int ys[3])
{
    const double c1 = Snap_Unit(std::cos(start)), s1 = Snap_Unit(std::sin(start));
    const double c2 = Snap_Unit(std::cos(start + sweep)), s2 = Snap_Unit(std::sin(start + sweep));
    xs[0] = x, xs[1] = x + Round_To_Int(r * c1), xs[2] = x + Round_To_Int(r * c2);
    ys[0] = y, ys[1] = y - Round_To_Int(r * s1), ys[2] = y - Round_To_Int(r * s2);
}

void Draw_Fillet_Wedge(int x, int y, int r, double start, double sweep, int fill, int width,
                       int line)
{
    int xs[3], ys[3];
    Fillet_Wedge_Points(x, y, r, start, sweep, xs, ys);
    int keep;
    pxQFgc(&keep);
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(3, xs, ys);
    }
    if (width >= 0 && line >= 0) {
        pxFgc(line);
        pxTkLn(xs[0], ys[0], xs[1], ys[1], width);
        pxTkLn(xs[0], ys[0], xs[2], ys[2], width);
        pxTkLn(xs[1], ys[1], xs[2], ys[2], width);
    }
    pxFgc(keep);
}

int Axis_Arrow_Reach_Left(int length)
{
    // the shaft, the head's tip a ninth beyond it, the label's left edge 8
    // pixels past the tip (it reads back towards the tip)
    return length + length / 9 + 8;
}

// The tip of the arrow's head (a ninth beyond the shaft's end) and the
// label's anchor (left end of its baseline) and box. The label's box stands
// beyond the tip: beside it for an arrow across the screen (starting 8
// pixels past the tip, baseline on the shaft's line), below or above it and
// centred on the shaft for an arrow down or up, so that the head never
// covers the label.
struct Arrow_Geometry {
    int ex, ey;          // the shaft's end
    int tx, ty;          // the head's tip
    int lx, ly;          // the label's baseline start
    int box[4];          // the label's box x0, y0, x1, y1
};

static Arrow_Geometry _Arrow_Geometry(int x, int y, int length, const char* label, double angle)
{
    const double c = Snap_Unit(std::cos(angle)), s = Snap_Unit(std::sin(angle));
    Arrow_Geometry g{};
    const int ox = (int)(8 * c);
    const int l9 = length / 9;
    g.ex = (int)(x - length * c), g.ey = (int)(y + length * s);
    g.tx = (int)(g.ex - l9 * c), g.ty = (int)(g.ey + l9 * s);
    if (!label) return g;
    int px = 0, py = 0, extent[4] = {0, 0, 0, 0}, height = 0;
    const int width = pxQTxX(label, -1, &px, &py, extent, &height);
    const int ascent = py - extent[2], descent = extent[3] - py;
    const double lift = s > 0 ? s * (3 + ascent) : s * (3 + descent);
    g.lx = (int)(g.tx - ox - s * s * width / 2), g.ly = (int)(g.ty + lift);
    g.box[0] = g.lx, g.box[1] = g.ly - ascent, g.box[2] = g.lx + width, g.box[3] = g.ly + descent;
    return g;
}

void Axis_Arrow_Label_Box(int x, int y, int length, const char* label, double angle, int box[4])
{
    const Arrow_Geometry g = _Arrow_Geometry(x, y, length, label, angle);
    for (int i = 0; i < 4; i++) box[i] = g.box[i];
}

void Draw_Axis_Arrow(int x, int y, int length, const char* label, double angle)
{
    const double c = Snap_Unit(std::cos(angle)), s = Snap_Unit(std::sin(angle));
    const Arrow_Geometry g = _Arrow_Geometry(x, y, length, label, angle);
    const int l9 = length / 9, l3 = length / 3;
    pxTkLn(g.ex, g.ey, x, y, 2);
    const double bx = g.tx + l3 * c, by = g.ty - l3 * s;
    pxTri(g.tx, g.ty, (int)(bx + l9 * s), (int)(by + l9 * c), (int)(bx - l9 * s), (int)(by - l9 * c));
    if (label) pxText(g.lx, g.ly, label, -1);
}
