// ravo_member.cpp - the member diagram.
// The diagram is laid out in the member's own frame, where the member runs
// along the local x axis from the start: station i stands at (x_start + s_i,
// y_start) and its value point at scale * value square to it, on the right of
// the member for flip set. Everything is turned back into the world before it
// is drawn. Ends and turning points (where the slope to the next station
// changes sign) get their value written; turning points a sign circle.
#include "ktools/ravo_member.h"

#include "ktools/koliplot.h"
#include "ktools/koliplot_arc.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_state.h"
#include "ktools/koliplot_text.h"
#include "lib/counted_alloc.h"
#include "lib/ctools.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

static const char* DRAWING = "Stabdiagramm";
// Largest station count whose work arrays (n + 2 doubles) a counted block holds.
static const int MAX_STATIONS = INT_MAX / (int)sizeof(double) - 2;

static double* _Zero_Doubles(int n)
{
    return n > 0 ? (double*)Counted_Realloc(nullptr, n * (int)sizeof(double), 1) : nullptr;
}

void Member_Diagram_Init(Member_Diagram* r, int n)
{
    if (!r) return;
    memset(r->name, 0, sizeof r->name);
    r->filling = 11;
    r->x1 = r->y1 = r->x2 = r->y2 = 0.0;
    r->reference_line = 1;
    r->option = 2;
    r->n = n;
    r->stations = _Zero_Doubles(n);
    r->values = _Zero_Doubles(n);
    r->scale = 1.0;
    r->label_offset = 0.3;
    r->digits = 2;
    r->flip = 1;
}

// The target array resized to n and filled from src (zeros for a null src);
// released for n of 0 or less.
static void _Copy_Array(int n, double** target, const double* src)
{
    if (src || n <= 0) {
        Counted_Copy_Doubles(n, (void**)target, src);
        return;
    }
    Counted_Free((void**)target);
    *target = _Zero_Doubles(n);
}

void Member_Diagram_Copy(Member_Diagram* target, const Member_Diagram* source)
{
    if (!target || !source || target == source) return;
    double* stations = target->stations;
    double* values = target->values;
    *target = *source;
    target->stations = stations;
    target->values = values;
    _Copy_Array(source->n, &target->stations, source->stations);
    _Copy_Array(source->n, &target->values, source->values);
}

void Member_Diagram_Free(Member_Diagram* r)
{
    if (!r) return;
    Counted_Free((void**)&r->stations);
    Counted_Free((void**)&r->values);
}

// The sign circle of a turning point: a blank disc of 0.25 block units with
// its outline and the sign of the value, in the middle of the ordinate.
static void _Sign_Circle(double ex, double ey, double value)
{
    double d = 0.25 / Grafic_Writer.sy;
    Grafic_Set_Filling(0);
    Grafic_Filled_Circle(ex, ey, d);
    Grafic_Set_Pen(1);
    Grafic_Arc(ex, ey, d, 0.0, 360.0);
    Grafic_Printf(ex, ey, 4, 4, "%c", value < 0 ? '-' : '+');
}

static bool _Drawable(const Member_Diagram* r, double length)
{
    if (!Grafic_Scales_Usable(DRAWING)) return false;
    if (r->n <= 0 || r->n > MAX_STATIONS || !r->stations || !r->values) {
        Grafic_Tell(DRAWING, "keine Stationen, nicht gezeichnet");
        return false;
    }
    double given[6] = {r->x1, r->y1, r->x2, r->y2, r->scale, r->label_offset};
    if (!Grafic_Values_Finite(DRAWING, 6, given) ||
        !Grafic_Values_Finite(DRAWING, r->n, r->stations) ||
        !Grafic_Values_Finite(DRAWING, r->n, r->values))
        return false;
    if (!(length * Grafic_Writer.sy >= 0.1)) {
        Grafic_Tell(DRAWING, "Stab kürzer als 0.1, nicht gezeichnet");
        return false;
    }
    return true;
}

struct Diagram_Arrays {
    double *x, *y;   // n value points, then the end and the start of the member
    double *a, *b;   // stations on the member
    double *c, *d;   // anchors of the value texts
};

// The points in the member frame, turned back into the world.
static void _Lay_Out(const Member_Diagram* r, double length, double angle, Diagram_Arrays* w)
{
    int n = r->n;
    double k = r->label_offset / Grafic_Writer.sy;
    double sign = r->flip ? -1.0 : 1.0;
    w->x[n + 1] = r->x1;
    w->y[n + 1] = r->y1;
    w->x[n] = r->x2;
    w->y[n] = r->y2;
    Points_To_Local(w->x + n, w->y + n, 2, 0.0, 0.0, angle, 1.0);
    for (int i = 0; i < n; i++) {
        double s = r->stations[i] >= length ? length : r->stations[i];
        w->a[i] = w->x[n + 1] + s;
        w->b[i] = w->y[n + 1];
        w->x[i] = w->a[i];
        w->y[i] = w->b[i] + r->scale * sign * r->values[i];
        w->c[i] = w->a[i];
        w->d[i] = r->values[i] > 0 ? w->y[i] + sign * k : w->y[i] - sign * k;
    }
    Points_To_Local(w->x, w->y, n + 2, 0.0, 0.0, -angle, 1.0);
    Points_To_Local(w->a, w->b, n, 0.0, 0.0, -angle, 1.0);
    Points_To_Local(w->c, w->d, n, 0.0, 0.0, -angle, 1.0);
}

// Ordinates, value texts at the ends and turning points, sign circles
// where the slope changes sign.
static void _Stations(const Member_Diagram* r, const Diagram_Arrays& w)
{
    int n = r->n;
    double prev = 0.0;
    for (int i = 0; i < n; i++) {
        double delta = i < n - 1 ? r->values[i + 1] - r->values[i] : prev;
        bool turns = (prev < 0 && delta >= 0) || (prev >= 0 && delta < 0);
        bool end = i == 0 || i == n - 1;
        Grafic_Line(w.a[i], w.b[i], w.x[i], w.y[i]);
        if (end || turns) {
            char text[64];
            snprintf(text, sizeof text, "%.*f", r->digits, r->values[i]);
            Grafic_Printf(w.c[i], w.d[i], 4, 4, "%s", text);
        }
        if (turns) _Sign_Circle((w.x[i] + w.a[i]) / 2, (w.y[i] + w.b[i]) / 2, r->values[i]);
        prev = delta;
    }
}

// The member moved 0.1 block units to its right, dashed.
static void _Reference_Line(const Member_Diagram* r, double angle)
{
    double x[2] = {r->x1, r->x2}, y[2] = {r->y1, r->y2};
    Points_To_Local(x, y, 2, 0.0, 0.0, angle, 1.0);
    y[0] -= 0.1 / Grafic_Writer.sy;
    y[1] -= 0.1 / Grafic_Writer.sy;
    Points_To_Local(x, y, 2, 0.0, 0.0, -angle, 1.0);
    Grafic_Set_Pen(1);
    Grafic_Set_Dash_Pattern(1);
    Grafic_Line(x[0], y[0], x[1], y[1]);
}

void Grafic_Member_Diagram(const Member_Diagram* r)
{
    if (!r) return;
    double length = Point_Distance(r->x1, r->y1, r->x2, r->y2);
    if (!_Drawable(r, length)) return;
    int n = r->n;
    Diagram_Arrays w;
    int points = (n + 2) * (int)sizeof(double), stations = n * (int)sizeof(double);
    w.x = (double*)Counted_Realloc(nullptr, points, 0);
    w.y = (double*)Counted_Realloc(nullptr, points, 0);
    w.a = (double*)Counted_Realloc(nullptr, stations, 0);
    w.b = (double*)Counted_Realloc(nullptr, stations, 0);
    w.c = (double*)Counted_Realloc(nullptr, stations, 0);
    w.d = (double*)Counted_Realloc(nullptr, stations, 0);
    double angle = Line_Angle(r->x1, r->y1, r->x2, r->y2);
    _Lay_Out(r, length, angle, &w);
    Grafic_Set_Dash_Pattern(0);
    Grafic_Set_Pen(1);
    if (r->filling >= 0) Grafic_Set_Filling(r->filling);
    if (Grafic_Writer.fill_mode) Grafic_Filled_NGon(n + 2, w.x, w.y);
    Grafic_Polygon_Outline(n + 2, w.x, w.y);
    _Stations(r, w);
    Grafic_Set_Dash_Pattern(0);
    Grafic_Set_Pen(3);
    Grafic_Line(r->x1, r->y1, r->x2, r->y2);
    if (r->reference_line) _Reference_Line(r, angle);
    double* blocks[6] = {w.x, w.y, w.a, w.b, w.c, w.d};
    for (double*& p : blocks) Counted_Free((void**)&p);
}
