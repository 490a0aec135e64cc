// ravo_loaddiag.cpp - member load diagrams.
// The member is divided into n equal parts; station i and its value are
// reached by repeated addition of the step vector and the value step, as a
// row of arrows is laid out along a drawing. An arrow from A to B has its
// tail at A and its tip at B.
#include "ktools/ravo_loaddiag.h"

#include "ktools/koliplot_line.h"
#include "ktools/koliplot_state.h"
#include "lib/ctools.h"

#include <cmath>

static const char* DRAWING = "Stablastbild";

enum Load_Kind { LOAD_ALONG, LOAD_X, LOAD_Y, LOAD_NORMAL };

struct Load_Row {
    int    n;             // parts of the member
    double ex, ey;        // unit vector along the member
    double mx, my;        // left normal
    double step;          // length of a part
    double dq;            // value step
};

// The division of the member: one part per 300 units of length along it, per
// 200 (0.005 per unit) standing on it; at least 1. False when the input
// cannot be drawn; a member of length 0 is drawn as one part along x and told.
static bool _Row(double x1, double y1, double x2, double y2, double q1, double q2, bool along,
                 Load_Row* row)
{
    double given[6] = {x1, y1, x2, y2, q1, q2};
    if (!Grafic_Values_Finite(DRAWING, 6, given)) return false;
    double length = Point_Distance(x1, y1, x2, y2);
    double n = std::trunc(along ? length / 300 : 0.005 * length);
    if (!(n <= GRAFIC_MAX_STEPS)) {
        Grafic_Tell(DRAWING, "Stab zu lang für die Pfeilreihe, nicht gezeichnet");
        return false;
    }
    if (length == 0.0) Grafic_Tell(DRAWING, "Stab der Länge 0, nur die Pfeile am Anfang");
    double phi = atan2(y2 - y1, x2 - x1);
    row->n = n < 1 ? 1 : (int)n;
    row->ex = cos(phi);
    row->ey = sin(phi);
    row->mx = -sin(phi);
    row->my = cos(phi);
    row->step = length / row->n;
    row->dq = (q2 - q1) / row->n;
    return true;
}

void Grafic_Load_Diagram_Along(double x1, double y1, double x2, double y2, double q1, double q2)
{
    Load_Row r;
    if (!_Row(x1, y1, x2, y2, q1, q2, true, &r)) return;
    double head_length = 0.35 * r.step, head_width = 0.22 * r.step;
    Grafic_Line(x1, y1, x2, y2);
    double px = x1, py = y1, q = q1;
    double sx = r.step * r.ex, sy = r.step * r.ey;
    for (int i = 0; i <= r.n; i++, px += sx, py += sy, q += r.dq) {
        if (std::fabs(q) <= 0.000001 && q2 == 0) break;
        if (q > 0)
            Grafic_Arrow(px + sx, py + sy, px, py, head_length, head_width);
        else
            Grafic_Arrow(px, py, px + sx, py + sy, head_length, head_width);
    }
}

// The tail of arrow i at station P for value q.
static void _Tail(Load_Kind kind, const Load_Row& r, double px, double py, double q, double* tx,
                  double* ty)
{
    *tx = px;
    *ty = py;
    if (kind == LOAD_X) *tx = px - q;
    if (kind == LOAD_Y) *ty = py + q;
    if (kind == LOAD_NORMAL) {
        *tx = px + q * r.mx;
        *ty = py + q * r.my;
    }
}

static void _Standing_Arrows(Load_Kind kind, double x1, double y1, double x2, double y2,
                             double q1, double q2)
{
    Load_Row r;
    if (!_Row(x1, y1, x2, y2, q1, q2, false, &r)) return;
    double head_width = (kind == LOAD_NORMAL ? 0.22 : 0.2) * r.step;
    double ax, ay, bx, by;
    _Tail(kind, r, x1, y1, q1, &ax, &ay);
    _Tail(kind, r, x2, y2, q2, &bx, &by);
    Grafic_Line(x1, y1, x2, y2);
    Grafic_Line(ax, ay, bx, by);
    double px = x1, py = y1, q = q1;
    double sx = r.step * r.ex, sy = r.step * r.ey;
    for (int i = 0; i <= r.n; i++, px += sx, py += sy, q += r.dq) {
        double tx, ty;
        _Tail(kind, r, px, py, q, &tx, &ty);
        Grafic_Arrow(px, py, tx, ty, 0.35 * std::fabs(q), head_width);
    }
}

void Grafic_Load_Diagram_X(double x1, double y1, double x2, double y2, double q1, double q2)
{
    _Standing_Arrows(LOAD_X, x1, y1, x2, y2, q1, q2);
}

void Grafic_Load_Diagram_Y(double x1, double y1, double x2, double y2, double q1, double q2)
{
    _Standing_Arrows(LOAD_Y, x1, y1, x2, y2, q1, q2);
}

void Grafic_Load_Diagram_Normal(double x1, double y1, double x2, double y2, double q1, double q2)
{
    _Standing_Arrows(LOAD_NORMAL, x1, y1, x2, y2, q1, q2);
}
