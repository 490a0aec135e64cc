// ravo_chart.cpp - chart frame, quick curve and bold text.
// A chart's value units are the block's world units: the block scales are
// (paper size - margins) / range, so a curve drawn in values lands in the
// frame. Ticks stand at whole multiples of the step on both sides of 0 (never
// at 0 or on the range ends); 0.1 block units are ax = 0.1 / fx along x and
// ay = 0.1 / fy along y. Chart_Valid silences the chart after a refused frame
// until the next frame is accepted.
#include "ktools/ravo_chart.h"

#include "ktools/koliplan.h"
#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_state.h"
#include "ktools/koliplot_text.h"
#include "lib/ctools.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

int Chart_Valid = 1;

static const char* DRAWING = "Diagramm";

Chart_Frame* Chart_Frame_Defaults(Chart_Frame* f)
{
    if (!f) return f;
    memset(f, 0, sizeof *f);
    f->width = f->height = 5.0;
    f->top_margin = f->right_margin = f->bottom_margin = f->left_margin = 0.5;
    f->x_min = f->y_min = 0.0;
    f->x_max = f->y_max = 100.0;
    f->x_direction = 1;
    f->y_direction = 0;
    f->x_step = f->y_step = -1.0;
    f->grid = 0;
    return f;
}

// The chart's scales: paper room per value unit.
struct Chart_Scales {
    double fx, fy;
    double ax, ay;   // 0.1 block units in value units
};

static bool _Accepted(const Chart_Frame* f, Chart_Scales* s)
{
    double given[10] = {f->width,       f->height,      f->top_margin, f->right_margin,
                        f->bottom_margin, f->left_margin, f->x_min,      f->x_max,
                        f->y_min,       f->y_max};
    if (!Grafic_Values_Finite(DRAWING, 10, given)) return false;
    if (Round_Decimals(f->x_max - f->x_min, 3) <= 0 || Round_Decimals(f->y_max - f->y_min, 3) <= 0)
        return false;
    s->fx = (f->width - (f->left_margin + f->right_margin)) / (f->x_max - f->x_min);
    s->fy = (f->height - (f->top_margin + f->bottom_margin)) / (f->y_max - f->y_min);
    if (!(s->fx > 0 && s->fy > 0 && std::isfinite(s->fx) && std::isfinite(s->fy))) {
        Grafic_Tell(DRAWING, "kein Platz für den Wertebereich, nicht gezeichnet");
        return false;
    }
    s->ax = 0.1 / s->fx;
    s->ay = 0.1 / s->fy;
    return true;
}

// 2 decimals for steps below 0.1, 1 below 1, else none.
static int _Tick_Decimals(double step)
{
    if (Round_Decimals(step - 0.1, 2) < 0) return 2;
    if (Round_Decimals(step - 1, 1) < 0) return 1;
    return 0;
}

// The ticks of one axis: from -step down while above lo, then from step up
// while below hi. Returns false when there would be too many of them.
static bool _Tick_Count_Bearable(double lo, double hi, double step)
{
    double count = (std::max(0.0, -lo) + std::max(0.0, hi)) / step;
    return count <= GRAFIC_MAX_STEPS;
}

struct Tick_Text {
    double offset;   // position across the axis, value units
    int    v, h;     // alignment
};

static void _X_Tick(const Chart_Frame* f, const Chart_Scales& s, double v, int decimals)
{
    bool negative = v < 0;
    Tick_Text t;
    if (f->y_direction == 0)
        t = {-2 * s.ay, negative ? 2 : 0, 4};
    else
        t = negative ? Tick_Text{1.5 * s.ay, 0, 4} : Tick_Text{-1.5 * s.ay, 2, 4};
    Grafic_Printf_Rotated(v, t.offset, t.v, t.h, "%.*f", decimals, v);
    Grafic_Set_Pen(2);
    Grafic_Set_Dash_Pattern(0);
    Grafic_Line(v, -s.ay, v, s.ay);
    if (!f->grid) return;
    Grafic_Set_Pen(1);
    Grafic_Set_Dash_Pattern(2);
    Grafic_Line(v, f->y_min, v, f->y_max);
}

static void _Y_Tick(const Chart_Frame* f, const Chart_Scales& s, double v, int decimals)
{
    if (f->x_direction == 1)
        Grafic_Printf_Rotated(-1.5 * s.ax, v, 4, 1, "%.*f", decimals, v);
    else
        Grafic_Printf_Rotated(1.5 * s.ax, v, 4, 3, "%.*f", decimals, v);
    Grafic_Set_Pen(2);
    Grafic_Set_Dash_Pattern(0);
    Grafic_Line(-s.ax, v, s.ax, v);
    if (!f->grid) return;
    Grafic_Set_Pen(1);
    Grafic_Set_Dash_Pattern(2);
    Grafic_Line(f->x_min, v, f->x_max, v);
}

typedef void (*Tick_Writer)(const Chart_Frame*, const Chart_Scales&, double, int);

static void _Ticks(const Chart_Frame* f, const Chart_Scales& s, double lo, double hi, double step,
                   Tick_Writer tick)
{
    if (!(step > 0)) return;
    if (!_Tick_Count_Bearable(lo, hi, step)) {
        Grafic_Tell(DRAWING, "Teilung zu fein, Achse ohne Teilstriche");
        return;
    }
    int decimals = _Tick_Decimals(step);
    Grafic_Set_Text_Height(0.2);
    for (int k = 1; -k * step > lo; k++) tick(f, s, -k * step, decimals);
    for (int k = 1; k * step < hi; k++) tick(f, s, k * step, decimals);
}

static std::string _Title(const char* title)
{
    return std::string(title, strnlen(title, CHART_TITLE_SIZE));
}

static void _Axes(const Chart_Frame* f, const Chart_Scales& s)
{
    bool fill = Grafic_Get_Fill_Mode() != 0;
    Grafic_Line(f->x_min, 0.0, f->x_max, 0.0);
    if (fill) {
        double x[3] = {f->x_max + 2 * s.ax, f->x_max, f->x_max};
        double y[3] = {0.0, -s.ay, s.ay};
        Grafic_Filled_Triangle(x, y);
    }
    Grafic_Printf_Rotated(f->x_max + 3 * s.ax, 0.0, 4, f->x_direction == 3 ? 1 : 3, "%s",
                          _Title(f->x_title).c_str());
    _Ticks(f, s, f->x_min, f->x_max, f->x_step, _X_Tick);
    Grafic_Set_Pen(2);
    Grafic_Set_Text_Height(0.25);
    Grafic_Set_Dash_Pattern(0);
    Grafic_Line(0.0, f->y_min, 0.0, f->y_max);
    if (fill) {
        double x[3] = {0.0, -s.ax, s.ax};
        double y[3] = {f->y_max + 2 * s.ay, f->y_max, f->y_max};
        Grafic_Filled_Triangle(x, y);
    }
    Grafic_Printf_Rotated(0.0, f->y_max + 2.5 * s.ay, f->y_direction == 2 ? 0 : 2, 4, "%s",
                          _Title(f->y_title).c_str());
    _Ticks(f, s, f->y_min, f->y_max, f->y_step, _Y_Tick);
}

int Chart_Open(FILE* file, const Chart_Frame* f)
{
    Chart_Scales s;
    Chart_Valid = f && _Accepted(f, &s);
    if (!Chart_Valid) return 1;
    double x1 = f->x_min - f->left_margin / s.fx, x2 = f->x_max + f->right_margin / s.fx;
    if (f->x_direction != 1) {
        x1 = f->x_max + f->left_margin / s.fx;
        x2 = f->x_min - f->right_margin / s.fx;
    }
    double y1 = f->y_min - f->bottom_margin / s.fy, y2 = f->y_max + f->top_margin / s.fy;
    if (f->y_direction != 0) {
        y1 = f->y_max + f->bottom_margin / s.fy;
        y2 = f->y_min - f->top_margin / s.fy;
    }
    Grafic_Open_Block(file, x1, y1, x2, y2, s.fx, s.fy, 0.0, nullptr);
    Grafic_Set_Text_Height(0.25);
    Grafic_Code_16(2.0);
    Grafic_Set_Dash_Pattern(0);
    _Axes(f, s);
    return 0;
}

void Chart_Close(void)
{
    if (Chart_Valid) Grafic_End_Block();
}

// The range of the values, widened to take in 0.
static void _Range_With_Zero(int n, const double v[], double* lo, double* hi)
{
    *lo = std::min(v[Index_Of_Extreme(n, v, 0)], 0.0);
    *hi = std::max(v[Index_Of_Extreme(n, v, 1)], 0.0);
}

int Chart_Quick_Curve(FILE* file, int n, const double x[], const double y[], int x_direction,
                      int y_direction, double width, double height)
{
    if (!Chart_Valid) return 1;
    if (n < 1 || !x || !y) {
        Grafic_Tell(DRAWING, "keine Punkte, nicht gezeichnet");
        return 1;
    }
    double size[2] = {width, height};
    if (!Grafic_Values_Finite(DRAWING, n, x) || !Grafic_Values_Finite(DRAWING, n, y) ||
        !Grafic_Values_Finite(DRAWING, 2, size))
        return 1;
    double x_min, x_max, y_min, y_max;
    _Range_With_Zero(n, x, &x_min, &x_max);
    _Range_With_Zero(n, y, &y_min, &y_max);
    double sx = width / (x_max - x_min), sy = height / (y_max - y_min);
    if (!(sx > 0 && sy > 0 && std::isfinite(sx) && std::isfinite(sy))) {
        Grafic_Tell(DRAWING, "Wertebereich oder Größe leer, nicht gezeichnet");
        return 1;
    }
    Grafic_Writer_State& w = Grafic_Writer;
    w.stream = file;
    Dimension_Stagger_Toggle = 0;
    w.sx = sx;
    w.sy = sy;
    w.max_scale = std::max(sx, sy);
    w.text_angle = w.block_angle = 0.0;
    Grafic_Axis_Sign = 1.0;
    double bx1 = x_min * sx - 1, bx2 = x_max * sx + 1;
    if (x_direction != 1) std::swap(bx1, bx2);
    double by1 = y_min * sy - 1, by2 = y_max * sy + 1;
    if (y_direction != 0) std::swap(by1, by2);
    Grafic_Write_Block_Head(file, nullptr, bx1, bx2, by1, by2);
    Grafic_Line(x_min, 0.0, x_max, 0.0);
    Grafic_Line(0.0, y_min, 0.0, y_max);
    for (int i = 0; i + 1 < n; i++) Grafic_Line(x[i], y[i], x[i + 1], y[i + 1]);
    Grafic_End_Block();
    return 0;
}

// Four copies 0.01 block units apart in x and y read as one bold text.
void Grafic_Bold_Text(double x, double y, const char* text)
{
    if (!Grafic_Scales_Usable("Fetter Text")) return;
    double dx = 0.01 / Grafic_Writer.sx, dy = 0.01 / Grafic_Writer.sy;
    Plan_Open_Group();
    Grafic_Text(x, y, text);
    Grafic_Text(x + dx, y, text);
    Grafic_Text(x, y + dy, text);
    Grafic_Text(x + dx, y + dy, text);
    Plan_Close_Group();
}
