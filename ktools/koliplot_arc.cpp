// koliplot_arc.cpp - arcs, circles, sectors, rings and slots of the graphic
// writer.
// Arcs and sectors put their inner points on a grid fixed to the angle 0
// (a_k = k * step, never accumulated), so a full turn has exactly its 32 or 64
// segments; grid angles within 1e-5 rad of the start or end are left to the
// exact end points. Circles, rings and the circle holes are polygons of
// k * pi/16 in the block and true circular edges in the plan file. Sectors and
// slots are written unturned, as the viewer expects them.
#include "ktools/koliplot_arc.h"

#include "ktools/koliplan.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_state.h"
#include "ktools/ktools_util.h"
#include "lib/ctools.h"

#include <cmath>
#include <vector>

static const double TWO_PI = 2.0 * M_PI;
static const double STEP_16 = M_PI / 16;   // 11.25 degrees
static const double STEP_32 = M_PI / 32;   // 5.625 degrees
static const double GRID_END = 4.0 * M_PI;

struct Arc_Range {
    double s, e;   // radians, s in [0, 2 pi), e >= s
};

// Start and end of an arc: a negative start is lifted by whole turns into
// [0, 2 pi), then the end by whole turns up to the start, so a negative sweep
// gives the complementary arc counter-clockwise.
static Arc_Range _Normalise(double start, double sweep)
{
    Arc_Range r;
    r.s = start * M_PI / 180.0;
    r.e = r.s + sweep * M_PI / 180.0;
    if (r.s < -1000.0 * TWO_PI) r.s = std::fmod(r.s, TWO_PI);
    while (r.s < 0.0) r.s += TWO_PI;
    if (r.s - r.e > 1000.0 * TWO_PI) r.e = r.s - std::fmod(r.s - r.e, TWO_PI);
    while (r.e < r.s) r.e += TWO_PI;
    return r;
}

// A grid angle is an inner point when it lies past the start and before the
// end at five decimals.
static bool _Inner(double a, const Arc_Range& r)
{
    return Round_Decimals(a - r.s, 5) > 0.0 && Round_Decimals(a - r.e, 5) < 0.0;
}

// The chain of lines from P(s) over the inner grid points to P(e).
static void _Arc_Chain(double cx, double cy, double r, const Arc_Range& range, double step,
                       bool relative)
{
    double t_prev = range.s;
    for (int k = 0;; k++) {
        double a = k * step;
        if (a >= GRID_END || Round_Decimals(a - range.e, 5) >= 0.0) break;
        if (!_Inner(a, range)) continue;
        if (relative)
            Grafic_Line_Relative(r * cos(t_prev), r * sin(t_prev), r * cos(a), r * sin(a), cx, cy);
        else
            Grafic_Line(cx + r * cos(t_prev), cy + r * sin(t_prev), cx + r * cos(a),
                        cy + r * sin(a));
        t_prev = a;
    }
    double a = range.e;
    if (relative)
        Grafic_Line_Relative(r * cos(t_prev), r * sin(t_prev), r * cos(a), r * sin(a), cx, cy);
    else
        Grafic_Line(cx + r * cos(t_prev), cy + r * sin(t_prev), cx + r * cos(a), cy + r * sin(a));
}

void Grafic_Arc(double cx, double cy, double d, double start, double sweep)
{
    double step = sweep <= 180.0 ? STEP_32 : STEP_16;
    Plan_Open_Group();
    _Arc_Chain(cx, cy, d / 2, _Normalise(start, sweep), step, false);
    Plan_Close_Group();
}

void Grafic_Arc_Undistorted(double cx, double cy, double d, double start, double sweep)
{
    double step = sweep <= 180.0 ? STEP_32 : STEP_16;
    Plan_Open_Group();
    _Arc_Chain(cx, cy, d / 2, _Normalise(start, sweep), step, true);
    Plan_Close_Group();
}

// ---------------------------------------------------------------------------
// Circles and rings
// ---------------------------------------------------------------------------

static void _Grow_Circle_Box(double cx, double cy, double r)
{
    Grafic_Grow_Extent(cx - r, cy - r);
    Grafic_Grow_Extent(cx + r, cy + r);
}

// Points k * pi/16 of a circle around the turned centre; y_radius_scale is sy
// for the plain circle and sx for the undistorted one.
static void _Write_Circle_Points(double cx, double cy, double r, int count, double y_radius_scale)
{
    const Grafic_Writer_State& w = Grafic_Writer;
    for (int k = 0; k < count; k++) {
        double t = k * STEP_16;
        Stream_Printf(w.stream, " %lf %lf", (cx + r * cos(t)) * w.sx,
                      cy * w.sy + r * y_radius_scale * sin(t));
    }
}

static void _Filled_Circle(double cx, double cy, double d, bool undistorted)
{
    const Grafic_Writer_State& w = Grafic_Writer;
    double r = d / 2;
    _Grow_Circle_Box(cx, cy, r);
    Grafic_Turn_Point(&cx, &cy);
    Stream_Printf(w.stream, " 18 %d", 32);
    _Write_Circle_Points(cx, cy, r, 32, undistorted ? w.sx : w.sy);
    Stream_Printf(w.stream, "\n");
    if (!Grafic_Plan_Areas()) return;
    Plan_Open_Group();
    Plan_Area_Head(0);
    Plan_Circle_Contour(cx, Grafic_Plan_Y(cy), r);
    Plan_Close_Group();
}

void Grafic_Filled_Circle(double cx, double cy, double d) { _Filled_Circle(cx, cy, d, false); }

void Grafic_Filled_Circle_Undistorted(double cx, double cy, double d)
{
    _Filled_Circle(cx, cy, d, true);
}

// The polygon runs once around the outer circle, steps in at the angle 0 and
// runs once around the inner circle in the same direction.
void Grafic_Filled_Ring(double cx, double cy, double outer_d, double inner_d)
{
    const Grafic_Writer_State& w = Grafic_Writer;
    double r1 = outer_d / 2, r2 = inner_d / 2;
    _Grow_Circle_Box(cx, cy, r1);
    Grafic_Turn_Point(&cx, &cy);
    Stream_Printf(w.stream, " 18 %d", 66);
    _Write_Circle_Points(cx, cy, r1, 33, w.sy);
    _Write_Circle_Points(cx, cy, r2, 33, w.sy);
    Stream_Printf(w.stream, "\n");
    if (!Grafic_Plan_Areas()) return;
    double py = Grafic_Plan_Y(cy);
    Plan_Open_Group();
    Plan_Area_Head(1);
    Plan_Circle_Contour(cx, py, r1);
    Plan_Circle_Contour(cx, py, r2);
    Plan_Close_Group();
}

// ---------------------------------------------------------------------------
// Sector
// ---------------------------------------------------------------------------

static void _Write_Unturned(double x, double y)
{
    Stream_Printf(Grafic_Writer.stream, " %lf %lf", x * Grafic_Writer.sx, y * Grafic_Writer.sy);
}

void Grafic_Filled_Sector(double cx, double cy, double d, double start, double sweep)
{
    double r = d / 2;
    _Grow_Circle_Box(cx, cy, r);
    Arc_Range range = _Normalise(start, sweep);
    std::vector<double> grid;
    for (int k = 1; k <= 64; k++)
        if (_Inner(k * STEP_16, range)) grid.push_back(k * STEP_16);
    Plan_Open_Group();
    Stream_Printf(Grafic_Writer.stream, " 18 %d", (int)grid.size() + 3);
    _Write_Unturned(cx, cy);
    _Write_Unturned(cx + r * cos(range.s), cy + r * sin(range.s));
    for (double a : grid) _Write_Unturned(cx + r * cos(a), cy + r * sin(a));
    _Write_Unturned(cx + r * cos(range.e), cy + r * sin(range.e));
    Stream_Printf(Grafic_Writer.stream, "\n");
    Plan_Close_Group();
}

// ---------------------------------------------------------------------------
// Slots
// ---------------------------------------------------------------------------

// Lying slot: half-circles of radius h/2 around (x_left, y) and (x_right, y).
struct Slot_Shape {
    bool   lying;
    double r;
    double x_left, x_right;   // lying: the half-circle centres
};

static Slot_Shape _Slot(double x, double w, double h)
{
    Slot_Shape s;
    s.lying = w > h;
    s.r = s.lying ? h / 2 : w / 2;
    s.x_left = x - w / 2 + h / 2;
    s.x_right = s.x_left + (w - h);
    return s;
}

static void _Half_Circle_Lines(double cx, double cy, double r, double from)
{
    for (int k = 0; k < 16; k++) {
        double a = from + k * STEP_16, b = from + (k + 1) * STEP_16;
        Grafic_Line(cx + r * cos(a), cy + r * sin(a), cx + r * cos(b), cy + r * sin(b));
    }
}

void Grafic_Slot_Outline(double x, double y, double w, double h)
{
    Slot_Shape s = _Slot(x, w, h);
    if (s.lying) {
        Grafic_Line(s.x_left, y + s.r, s.x_right, y + s.r);
        Grafic_Line(s.x_right, y - s.r, s.x_left, y - s.r);
        _Half_Circle_Lines(s.x_left, y, s.r, M_PI / 2);
        _Half_Circle_Lines(s.x_right, y, s.r, 3 * M_PI / 2);
        return;
    }
    double top = y + h / 2, bottom = y - h / 2;
    double px = x + w / 2, py = top;
    for (int k = 0; k < 16; k++) {
        double t = k * STEP_16, qx = x + s.r * cos(t), qy = top + s.r * sin(t);
        Grafic_Line(px, py, qx, qy);
        px = qx;
        py = qy;
    }
    Grafic_Line(px, py, x - w / 2, top);
    px = x - w / 2;
    py = top;
    for (int k = 0; k < 16; k++) {
        double t = M_PI + k * STEP_16, qx = x + s.r * cos(t), qy = bottom + s.r * sin(t);
        Grafic_Line(px, py, qx, qy);
        px = qx;
        py = qy;
    }
    Grafic_Line(px, py, x + w / 2, bottom);
    Grafic_Line(x + w / 2, bottom, x + w / 2, top);
}

void Grafic_Filled_Slot(double x, double y, double w, double h)
{
    Slot_Shape s = _Slot(x, w, h);
    double half_height = s.lying ? h / 2 : h / 2 + w / 2;
    Grafic_Grow_Extent(x - w / 2, y - half_height);
    Grafic_Grow_Extent(x + w / 2, y + half_height);
    Stream_Printf(Grafic_Writer.stream, " 18 %d", 34);
    if (s.lying) {
        for (int k = 0; k < 16; k++) {
            double t = M_PI / 2 + k * STEP_16;
            _Write_Unturned(s.x_left + s.r * cos(t), y + s.r * sin(t));
        }
        _Write_Unturned(s.x_right, y - s.r);
        for (int k = 0; k < 16; k++) {
            double t = 3 * M_PI / 2 + k * STEP_16;
            _Write_Unturned(s.x_right + s.r * cos(t), y + s.r * sin(t));
        }
        _Write_Unturned(s.x_left, y + s.r);
    } else {
        for (int k = 0; k < 16; k++) {
            double t = k * STEP_16;
            _Write_Unturned(x + s.r * cos(t), y + h / 2 + s.r * sin(t));
        }
        _Write_Unturned(x - w / 2, y + h / 2);
        for (int k = 0; k < 16; k++) {
            double t = M_PI + k * STEP_16;
            _Write_Unturned(x + s.r * cos(t), y - h / 2 + s.r * sin(t));
        }
        _Write_Unturned(x + w / 2, y - h / 2);
    }
    Stream_Printf(Grafic_Writer.stream, "\n");
}
