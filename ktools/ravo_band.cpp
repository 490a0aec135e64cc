// ravo_band.cpp - the hatched band.
// The band is the rectangle P1, P2, P2 + o, P1 + o with the far-side offset
// o of the side code. The plan strokes are walked along the base from the
// band's lowest corner in steps of the band's width; a stroke D of length
// 1.41 e at 45 degrees is kept while its end stays below the band's upper
// x and y. The strokes go to the plan file directly, the band to the block
// only (the plan file is set aside while it is drawn).
#include "ktools/ravo_band.h"

#include "ktools/koliplan.h"
#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_state.h"
#include "lib/ctools.h"

#include <algorithm>
#include <cmath>

static const char* DRAWING = "Schraffurband";
static const double AXIS = 0.00001;

struct Band {
    double ox, oy;             // offset of the far side
    double dx, dy;             // hatch stroke
    double cx[4], cy[4];       // corners P1, P2, P2 + o, P1 + o
    bool   horizontal;
};

// Offset o and stroke D of the side code. Code 0 has no stroke of its own:
// it takes the up-right stroke, which from the band's lowest corner always
// crosses the band.
static Band _Band(double x1, double y1, double x2, double y2, double e, int side)
{
    Band b = {};
    double phi = Line_Angle(x1, y1, x2, y2);
    double s = sin(phi), c = cos(phi), k = 1.41 * e;
    switch (side) {
    case 0:
        b.ox = -e * s, b.oy = -e * c;
        b.dx = k * sin(M_PI / 4), b.dy = k * cos(M_PI / 4);
        break;
    case 1:
        b.ox = e * s, b.oy = e * c;
        b.dx = k * sin(phi - M_PI / 4), b.dy = k * cos(phi - M_PI / 4);
        break;
    case 2:
        b.ox = e * s, b.oy = -e * c;
        b.dx = k * sin(phi + M_PI / 4), b.dy = k * cos(phi + M_PI / 4);
        break;
    case 3:
        b.ox = -e * s, b.oy = e * c;
        b.dx = k * sin(phi - M_PI / 4), b.dy = k * cos(phi - M_PI / 4);
        break;
    default:
        break;
    }
    double cx[4] = {x1, x2, x2 + b.ox, x1 + b.ox}, cy[4] = {y1, y2, y2 + b.oy, y1 + b.oy};
    std::copy(cx, cx + 4, b.cx);
    std::copy(cy, cy + 4, b.cy);
    b.horizontal = std::fabs(y2 - y1) < AXIS;
    return b;
}

// The strokes in plan coordinates (y mirrored in a flipped block; the
// strokes themselves are not).
static void _Plan_Strokes(const Band& b, double x1, double y1, double x2, double y2, double e)
{
    double cy[4];
    for (int i = 0; i < 4; i++) cy[i] = Grafic_Plan_Y(b.cy[i]);
    double x_lo = *std::min_element(b.cx, b.cx + 4), x_hi = *std::max_element(b.cx, b.cx + 4);
    double y_lo = *std::min_element(cy, cy + 4), y_hi = *std::max_element(cy, cy + 4);
    double bx = std::max(x1, x2), by = std::max(Grafic_Plan_Y(y1), Grafic_Plan_Y(y2));
    double step_x = b.horizontal ? e : 0.0, step_y = b.horizontal ? 0.0 : e;
    double length = b.horizontal ? bx - x_lo : by - y_lo;
    if (!(length / e <= GRAFIC_MAX_STEPS)) {
        Grafic_Tell(DRAWING, "Band zu schmal für die Schraffur, ohne Striche im Plan");
        return;
    }
    for (int k = 0;; k++) {
        double sx = x_lo + k * step_x, sy = y_lo + k * step_y;
        if (!(sx <= bx && sy <= by)) break;
        if (sx + b.dx < x_hi && sy + b.dy < y_hi) Plan_Line_Entity(sx, sy, sx + b.dx, sy + b.dy);
    }
}

void Grafic_Hatched_Band(double x1, double y1, double x2, double y2, double e, int side)
{
    double given[5] = {x1, y1, x2, y2, e};
    if (!Grafic_Values_Finite(DRAWING, 5, given)) return;
    if (std::fabs(x2 - x1) >= AXIS && std::fabs(y2 - y1) >= AXIS) {
        Grafic_Tell(DRAWING, "Grundlinie weder waagerecht noch senkrecht, nicht gezeichnet");
        return;
    }
    Band b = _Band(x1, y1, x2, y2, e, side);
    Grafic_Begin_Group();
    Grafic_Code_6(0.0);
    Grafic_Set_Dash_Lengths(2, "0.01 0.55");
    Grafic_Set_Filling(45);
    if (Plan_Get_Stream()) {
        Plan_Set_Linetype(0);
        Plan_Set_Pen(0);
        if (e > 0)
            _Plan_Strokes(b, x1, y1, x2, y2, e);
        else
            Grafic_Tell(DRAWING, "Breite nicht positiv, ohne Striche im Plan");
    }
    FILE* plan = Plan_Set_Aside();
    if (Grafic_Writer.fill_mode) Grafic_Filled_Quad(b.cx, b.cy);
    Plan_Take_Back(plan);
    Grafic_End_Group();
}
