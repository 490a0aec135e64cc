// ravo_units.cpp - dimensions counted in a unit, dimensions in metres and
// metre chains, as front ends of Grafic_Dimension_Labelled.
// Both forms measure at one decimal of the counted length (three of a metre)
// and split it into a whole number and a raised suffix; they differ in the
// rounding of the suffix and in when they switch to the next larger unit.
// The chain owns three buffers only while it draws.
#include "ktools/ravo_units.h"

#include "ktools/koliplot.h"
#include "ktools/koliplot_state.h"
#include "ktools/ravo.h"
#include "lib/counted_alloc.h"
#include "lib/ctools.h"

#include <cmath>
#include <cstdio>
#include <cstring>

static const double UNIT_ZERO = 0.00001;
// A fraction from 0.74999 up counts as the next whole unit, from 0.25 as a half.
static const double FRACTION_UP = 0.74999;
static const double FRACTION_HALF = 0.25;

static double* s_chain_x = nullptr;
static double* s_chain_y = nullptr;
static int*    s_chain_index = nullptr;

static bool _Keeps_Unit(void) { return (Grafic_Writer.dimension_style & DIMENSION_KEEP_UNIT) != 0; }

static double _Whole_Part(double v) { return std::trunc(v + 0.0001); }

double Grafic_Dimension_Units(double x1, double y1, double x2, double y2, double h, double unit,
                              int side)
{
    if (unit > -UNIT_ZERO && unit < UNIT_ZERO) return 0.0;
    // A length or unit that is no number would be written as the label "nan".
    double given[5] = {x1, y1, x2, y2, unit};
    if (!Grafic_Values_Finite("Maßlinie", 5, given)) return 0.0;
    double u = std::fabs(unit);
    double v = Round_Decimals(Point_Distance(x1, y1, x2, y2) / u, 1);
    double n = _Whole_Part(v), f = v - n;
    double value = n;
    char label[64], suffix[64] = "";
    if (unit > 0) {
        if (f >= FRACTION_UP)
            value = Round_Decimals(v, 0);
        else if (f >= FRACTION_HALF)
            snprintf(suffix, sizeof suffix, "5");
    } else {
        snprintf(suffix, sizeof suffix, "%.0lf", f * 10);
    }
    if (value < 100 || _Keeps_Unit())
        snprintf(label, sizeof label, "%.0f", value);
    else
        snprintf(label, sizeof label, "%.2f", value * 0.01);
    double width = (double)strlen(label) * 2 * h / (u * Grafic_Writer.max_scale);
    double minimum;
    int position = Dimension_Label_Position(side, width, value, &minimum);
    return Grafic_Dimension_Labelled(x1, y1, x2, y2, h, label, suffix, minimum * u, position);
}

// Below 1 m the label is the length in centimetres, a half centimetre raised;
// from 1 m (and always with DIMENSION_KEEP_UNIT) it is metres with two
// decimals, the third quarter of a centimetre rounding up and the half raised.
double Grafic_Dimension_Metres(double x1, double y1, double x2, double y2, double h)
{
    double length = Round_Decimals(Point_Distance(x1, y1, x2, y2), 3);
    if (!(length >= 0.01)) return 0.0;
    double c = 100 * length;
    double n = _Whole_Part(c);
    double f2 = Round_Decimals(c - n, 2);
    bool half = f2 >= FRACTION_HALF && f2 < FRACTION_UP;
    char label[64], suffix[64] = "";
    if (length < 1 && !_Keeps_Unit()) {
        snprintf(label, sizeof label, "%.0f", c);
        if (half) {
            snprintf(suffix, sizeof suffix, "5");
            snprintf(label, sizeof label, "%d", (int)n);
        }
    } else {
        if (Round_Decimals(c - 0.75 - n, 2) >= 0) n += 1;
        snprintf(label, sizeof label, "%.2f", n * 0.01);
        if (half) snprintf(suffix, sizeof suffix, "5");
    }
    double minimum = (double)strlen(label) * 1.68 * h / Grafic_Writer.sx;
    return Grafic_Dimension_Labelled(x1, y1, x2, y2, h, label, suffix, minimum, 0);
}

void Grafic_Dimension_Chain(int n, const double x[], const double y[], double x1, double y1,
                            double x2, double y2, double h)
{
    if (n < 2 || !x || !y) {
        Grafic_Tell("Maßkette", "weniger als zwei Punkte, nicht gezeichnet");
        return;
    }
    if (n > GRAFIC_MAX_STEPS) {
        Grafic_Tell("Maßkette", "zu viele Punkte, nicht gezeichnet");
        return;
    }
    Counted_Copy_Doubles(n, (void**)&s_chain_x, x);
    Counted_Copy_Doubles(n, (void**)&s_chain_y, y);
    Project_Points_On_Line(n, s_chain_x, s_chain_y, x1, y1, x2, y2);
    s_chain_index = (int*)Counted_Realloc(s_chain_index, n * (int)sizeof(int), 0);
    if (Round_Decimals(std::fabs(x2 - x1), 5) != 0)
        Sort_Index(n, s_chain_x, s_chain_index, x1 < x2);
    else
        Sort_Index(n, s_chain_y, s_chain_index, y1 < y2);
    for (int k = 0; k + 1 < n; k++) {
        int i = s_chain_index[k], j = s_chain_index[k + 1];
        Grafic_Dimension_Metres(s_chain_x[i], s_chain_y[i], s_chain_x[j], s_chain_y[j], h);
    }
    Counted_Free((void**)&s_chain_x);
    Counted_Free((void**)&s_chain_y);
    Counted_Free((void**)&s_chain_index);
}
