// ravo_distrib.cpp - the value distribution diagram.
// The value axis runs along x: a value u stands at x0 + (u - vmin) vs, where
// x0 is the box's left edge less the gap and vs = W / R spreads the value
// range R over the box width W. The zero line stands at the x of 0 for mixed
// signs, at the left edge when no value is negative and at the right edge
// when none is positive. Tick steps are one or a few units of the decade of
// half the range, so that a scale has two to about ten ticks.
// The two forms differ only in their stations (given positions or even
// spacing) and in how they write the title and caption; the even form takes
// the box edges where the other takes the polygon's extent.
#include "ktools/ravo_distrib.h"

#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_state.h"
#include "ktools/koliplot_text.h"
#include "lib/ctools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

static const char* DRAWING = "Werteverteilung";
static const double BOX_GAP = 0.04;
static const double HALF_TICK = 0.06;
static const double TICK_TEXT_GAP = 0.02;
static const double EQUAL_RANGE = 0.00001;
static const int    BUFFER_POINTS = DISTRIBUTION_MAX_VALUES + 2;

// Station heights and polygon points (the n values between two points on the
// zero line).
static double s_station_y[BUFFER_POINTS];
static double s_point_x[BUFFER_POINTS];
static double s_point_y[BUFFER_POINTS];

struct Distribution {
    bool   even;             // evenly spaced stations: box edges, unturned texts
    double x0, x2, y1, y2;   // value origin, right edge, box bottom (raised) and top
    double width;            // room of the value range, x2 + gap - (x1 + h)
    double h;
    double vmin, vmax, range, vs;
    double xz;               // the zero line
    bool   neg;              // no value above 0
    double bx0, bx1, by0, by1;
};

// The value range. All values equal: the diagram is drawn from 0 to
// the value (the caller's first and last values set to 0), without ticks for
// values of (almost) 0.
static double _Extreme(int n, const double v[], int want_max)
{
    return v[Index_Of_Extreme(n, v, want_max)];
}

static void _Value_Range(Distribution* d, double v[], int n)
{
    d->vmin = _Extreme(n, v, 0);
    d->vmax = _Extreme(n, v, 1);
    d->range = d->vmax - d->vmin;
    if (std::fabs(d->range) < EQUAL_RANGE) {
        v[n - 1] = v[0] = 0.0;
        if (d->vmax > 0) {
            d->vmin = 0.0;
            d->range = d->vmax;
        } else if (d->vmin < 0) {
            d->range = -d->vmin;
            d->vmax = 0.0;
        }
    }
    d->vs = d->range >= EQUAL_RANGE ? d->width / d->range : 1.0;
    d->neg = d->vmax <= 0;
}

// The polygon of n + 2 points and its extent.
static void _Points(Distribution* d, const double v[], int n)
{
    for (int i = 0; i < n; i++) {
        s_point_x[i + 1] = (v[i] - d->vmin) * d->vs + d->x0;
        s_point_y[i + 1] = s_station_y[i];
    }
    if (d->vmin >= 0)
        d->xz = d->x0;
    else if (d->vmax > 0)
        d->xz = d->x0 - d->vs * d->vmin;
    else
        d->xz = d->x2;
    s_point_x[0] = s_point_x[n + 1] = d->xz;
    s_point_y[0] = s_point_y[1];
    s_point_y[n + 1] = s_point_y[n];
    if (d->even) {
        d->bx0 = d->x0;
        d->bx1 = d->x2;
        d->by0 = d->y1;
        d->by1 = d->y2;
        return;
    }
    d->bx0 = _Extreme(n + 2, s_point_x, 0);
    d->bx1 = _Extreme(n + 2, s_point_x, 1);
    d->by0 = _Extreme(n + 2, s_point_y, 0);
    d->by1 = _Extreme(n + 2, s_point_y, 1);
}

// The zero line and the value axis along the top.
static void _Zero_Line_And_Axis(const Distribution& d)
{
    Grafic_Code_6(0.04);
    if (d.vmin >= 0)
        Grafic_Line(d.bx0, d.by0, d.bx0, d.by1);
    else if (d.vmax <= 0)
        Grafic_Line(d.bx1, d.by0, d.bx1, d.by1);
    else
        Grafic_Line(d.bx0 - d.vs * d.vmin, d.by0, d.x0 - d.vs * d.vmin, d.by1);
    Grafic_Line(d.bx0, d.by1, d.bx0 + d.range * d.vs, d.by1);
}

struct Tick_Step {
    double step;
    int    decimals;
};

// Below a range of 2 the first decade k with half * 10^k >= 1 gives
// the step in units of 10^-k; above 20 the first k with half / 10^(k-1) <= 100
// gives it in units of 10^k; in between whole units.
static Tick_Step _Tick_Step(double range)
{
    double half = range / 2;
    Tick_Step t = {std::trunc(half + 0.0001), 0};
    if (range > 0.0000002 && range < 2) {
        int k = 1;
        while (k < 1000 && half * pow(10.0, k) < 1) k++;
        t.step = pow(10.0, -k) * std::trunc(half * pow(10.0, k) + 0.0001);
        t.decimals = k;
    } else if (range > 20) {
        int k = 1;
        while (k < 10000 && half / pow(10.0, k - 1) > 100) k++;
        t.step = pow(10.0, k) * std::trunc(half / pow(10.0, k) + 0.0001);
    }
    return t;
}

static void _Tick(const Distribution& d, double x, double u, int decimals)
{
    char text[64];
    snprintf(text, sizeof text, "%.*lf", decimals, u);
    Grafic_Line(x, d.by1 - HALF_TICK, x, d.by1 + HALF_TICK);
    Grafic_Text_Centred_Rotated(x, d.by1 + HALF_TICK + TICK_TEXT_GAP + 0.4 * d.h, text);
}

// The first multiple j of the step from which the ticks of a range on one
// side of 0 are counted. Beyond 2^52 steps from 0 the successors of j are no
// longer all exact and the count could stand still: that scale gets no ticks
// (and says so).
static bool _First_Multiple(double bound, double step, double* j)
{
    static const double EXACT_COUNT = 4503599627370496.0;   // 2^52
    *j = std::max(1.0, std::floor(bound / step));
    if (*j < EXACT_COUNT) return true;
    Grafic_Tell(DRAWING, "Werte zu weit von 0 für die Teilung, Skala ohne Teilstriche");
    return false;
}

// Ticks stand at whole multiples of the step within the value range;
// a count starts at the first multiple that can lie in it, so a range far
// from 0 costs no walk from 0.
static void _Ticks(const Distribution& d, const Tick_Step& t)
{
    double step = t.step, j;
    if (!(d.range > EQUAL_RANGE) || !(step > 0)) return;
    if (d.vmin >= 0) {
        if (step > d.vmax || !_First_Multiple(d.vmin, step, &j)) return;
        for (; j * step <= d.vmax; j++)
            if (j * step > d.vmin)
                _Tick(d, d.x0 + d.vs * (j * step - d.vmin), j * step, t.decimals);
    } else if (d.neg) {
        if (!_First_Multiple(-d.vmax, step, &j)) return;
        for (; -j * step >= d.vmin; j++)
            if (-j * step <= d.vmax)
                _Tick(d, (d.bx1 - d.vs * d.vmax) - d.vs * j * step, -j * step, t.decimals);
    } else {
        Grafic_Text_Centred_Rotated(d.xz, d.by1 + HALF_TICK + TICK_TEXT_GAP + 0.4 * d.h, "0");
        for (double j = 1; -j * step >= d.vmin; j++)
            _Tick(d, d.xz - d.vs * j * step, -j * step, t.decimals);
        for (double j = 1; j * step <= d.vmax; j++)
            _Tick(d, d.xz + d.vs * j * step, j * step, t.decimals);
    }
}

// The title upright beside the zero side of the diagram, the
// caption below it.
static void _Title_And_Caption(const Distribution& d, const char* title, const char* caption)
{
    Grafic_Code_7(7);
    Grafic_Set_Filling(0);
    Grafic_Code_23(1, 0);
    double tx = d.xz - BOX_GAP - 0.8 * d.h;
    if (d.vmin >= 0)
        tx = d.bx0 - BOX_GAP - 0.8 * d.h;
    else if (d.neg)
        tx = d.bx1 + BOX_GAP + 0.8 * d.h;
    double ty = (d.by0 + d.by1) / 2;
    if (d.even) {
        Grafic_Text_Vertical(tx, ty, title);
    } else {
        Grafic_Set_Text_Height(d.h);
        Grafic_Set_Text_Angle(M_PI / 2);
        Grafic_Text_Centred_Rotated(tx, ty, title);
    }
    Grafic_Writer.text_angle = 0.0;
    if (!caption[0]) return;
    if (d.even)
        Grafic_Text_Centred((d.bx0 + d.bx1) / 2, d.by0 - 0.95 * d.h, caption);
    else
        Grafic_Text_Centred_Rotated((d.bx0 + d.bx1) / 2, d.by0 - 0.95 * d.h, caption);
}

// The diagram itself, the stations standing in s_station_y.
static int _Draw(Distribution* d, double v[], int n, const char* title, const char* caption)
{
    Grafic_Begin_Group();
    _Value_Range(d, v, n);
    Grafic_Set_Filling(11);
    Grafic_Code_6(0.015);
    _Points(d, v, n);
    if (d->range > EQUAL_RANGE) {
        if (Grafic_Writer.fill_mode) Grafic_Filled_NGon(n + 2, s_point_x, s_point_y);
        Grafic_Polygon_Outline(n + 2, s_point_x, s_point_y);
    }
    _Zero_Line_And_Axis(*d);
    Grafic_Code_6(0.01);
    Tick_Step t = _Tick_Step(d->range);
    Grafic_Writer.text_angle = 0.0;
    Grafic_Code_8(6);
    Grafic_Set_Text_Height(0.8 * d->h);
    _Ticks(*d, t);
    _Title_And_Caption(*d, title, caption);
    Grafic_End_Group();
    return 1;
}

// What both forms of the distribution diagram (Grafic_Distribution_Diagram and
// its even form) share: the box (raised for a caption) and the
// refusals that do not depend on the stations.
static bool _Box(Distribution* d, double x1, double y1, double x2, double y2, const double v[],
                 int n, const char* caption, double h)
{
    double given[5] = {x1, y1, x2, y2, h};
    if (!Grafic_Values_Finite(DRAWING, 5, given) || !Grafic_Values_Finite(DRAWING, n, v))
        return false;
    // The value scale spreads vmax - vmin over the box; a range beyond the
    // doubles would put every point at no number.
    if (!std::isfinite(_Extreme(n, v, 1) - _Extreme(n, v, 0))) {
        Grafic_Tell(DRAWING, "Wertebereich zu groß, nicht gezeichnet");
        return false;
    }
    if (caption[0]) y1 += 1.3 * h;
    d->x0 = (x1 + h) - BOX_GAP;
    d->x2 = x2;
    d->y1 = y1;
    d->y2 = y2;
    d->h = h;
    d->width = (x2 + BOX_GAP) - (x1 + h);
    return d->width >= 0.1 && y2 - y1 >= 0.1;
}

int Grafic_Distribution_Diagram(double x1, double y1, double x2, double y2, const double p[],
                                double v[], int n, const char* title, const char* caption,
                                double h)
{
    if (n < 2 || n > DISTRIBUTION_MAX_VALUES || !p || !v) return 0;
    if (!title) title = "";
    if (!caption) caption = "";
    Distribution d;
    d.even = false;
    if (!Grafic_Values_Finite(DRAWING, n, p)) return 0;
    // Running extremes from 1e30 and -1e30.
    double pmin = std::min(1e30, _Extreme(n, p, 0)), pmax = std::max(-1e30, _Extreme(n, p, 1));
    if (!_Box(&d, x1, y1, x2, y2, v, n, caption, h) || pmax - pmin < 0.1) return 0;
    double ys = (d.y2 - d.y1) / (pmax - pmin);
    for (int i = 0; i < n; i++) s_station_y[i] = p[i] * ys + d.y1;
    return _Draw(&d, v, n, title, caption);
}

int Grafic_Distribution_Diagram_Even(double x1, double y1, double x2, double y2, double z1,
                                     double z2, double v[], int n, const char* title,
                                     const char* caption, double h)
{
    if (n < 2 || n > DISTRIBUTION_MAX_VALUES || !v) return 0;
    if (!title) title = "";
    if (!caption) caption = "";
    Distribution d;
    d.even = true;
    double range[2] = {z1, z2};
    if (!Grafic_Values_Finite(DRAWING, 2, range)) return 0;
    if (!_Box(&d, x1, y1, x2, y2, v, n, caption, h) || z2 - z1 < 0.1) return 0;
    for (int k = 0; k < n; k++) s_station_y[k] = d.y1 + k * (d.y2 - d.y1) / (n - 1);
    return _Draw(&d, v, n, title, caption);
}
