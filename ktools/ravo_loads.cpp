// ravo_loads.cpp - load symbols.
// Point loads are drawn with their own shaft and filled head; the line loads
// are rows of arrows (ravo_arrows) at equal x steps with their tips on the
// load line, a top line through the tails and the label on a box of filling
// 0 that covers the lines behind it. S, the larger block scale, turns paper
// lengths into world lengths.
#include "ktools/ravo_loads.h"

#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_state.h"
#include "ktools/koliplot_text.h"
#include "ktools/ravo_arrows.h"

#include <cmath>
#include <cstring>

static const double NO_EXTENT = 0.00001;

static void _Load_Style(void)
{
    Grafic_Set_Pen(2);
    Grafic_Set_Dash_Pattern(0);
    Grafic_Set_Filling(55);
}

static void _Point_Label(double x, double y, int v, int h, const char* text)
{
    Grafic_Set_Text_Height(0.22);
    Grafic_Code_8(6);
    Grafic_Printf_Rotated(x, y, v, h, "%s", text ? text : "");
}

void Grafic_Point_Load_Vertical(double x, double y, double s, const char* text)
{
    if (Grafic_Writer.y_flip) s = -s;
    Grafic_Begin_Group();
    _Load_Style();
    Grafic_Line(x, y + 0.15 * s, x, y + s);
    if (Grafic_Writer.fill_mode) {
        double hx[3] = {x, x + 0.075 * s, x - 0.075 * s};
        double hy[3] = {y, y + 0.15 * s, y + 0.15 * s};
        Grafic_Filled_Triangle(hx, hy);
    }
    _Point_Label(x, y + 1.225 * s, 4, 4, text);
    Grafic_End_Group();
}

void Grafic_Point_Load_Horizontal(double x, double y, double s, const char* text)
{
    if (Grafic_Writer.y_flip) s = -s;
    Grafic_Begin_Group();
    _Load_Style();
    Grafic_Line(x + 0.15 * s, y, x + s, y);
    if (Grafic_Writer.fill_mode) {
        double hx[3] = {x, x + 0.15 * s, x + 0.15 * s};
        double hy[3] = {y, y + 0.075 * s, y - 0.075 * s};
        Grafic_Filled_Triangle(hx, hy);
    }
    _Point_Label(x + 1.225 * s, y, 2, 4, text);
    Grafic_End_Group();
}

// The arrow count of a line load: per_unit arrows per paper unit of its x
// extent, at least 2 steps. 0 when the load cannot be drawn (said why).
static int _Steps(const double given[6], double per_unit, const char* drawing)
{
    if (!Grafic_Values_Finite(drawing, 6, given)) return 0;
    double dx = given[2] - given[0];
    if (dx > -NO_EXTENT && dx < NO_EXTENT) {
        Grafic_Tell(drawing, "Lastlinie ohne Ausdehnung in x, nicht gezeichnet");
        return 0;
    }
    if (!Grafic_Scales_Usable(drawing)) return 0;
    double n = std::trunc(per_unit * Grafic_Writer.max_scale * dx + 0.0001);
    if (!(n <= GRAFIC_MAX_STEPS)) {
        Grafic_Tell(drawing, "zu viele Lastpfeile, nicht gezeichnet");
        return 0;
    }
    return n < 2 ? 2 : (int)n;
}

static void _Line_Load_Style(double text_height)
{
    _Load_Style();
    Grafic_Set_Text_Height(text_height);
    Grafic_Code_8(6);
}

// The label on a box of filling 0, 1.3 text heights high and 0.75 per
// character wide, centred on (cx, cy).
static void _Boxed_Label(double cx, double cy, double text_height, const char* text)
{
    double s = Grafic_Writer.max_scale;
    double hb = 1.3 * text_height / s, wb = 0.75 * (double)strlen(text) * text_height / s;
    Grafic_Set_Filling(0);
    Grafic_Filled_Rectangle(cx - wb / 2, cy - hb / 2, cx + wb / 2, cy + hb / 2);
    Grafic_Writer.text_angle = 0.0;
    Grafic_Text_Centred_Rotated(cx, cy, text);
}

void Grafic_Line_Load_Uniform(double x1, double y1, double x2, double y2, double length,
                              double text_height, const char* text)
{
    if (!text) text = "";
    double given[6] = {x1, y1, x2, y2, length, text_height};
    int n = _Steps(given, 5.0, "Streckenlast");
    if (n == 0) return;
    double ex = (x2 - x1) / n, ey = (y2 - y1) / n;
    Grafic_Begin_Group();
    _Line_Load_Style(text_height);
    double x = x1, y = y1;
    for (int i = 0; i <= n; i++, x += ex, y += ey)
        Grafic_Arrow_Labelled(x, y, -M_PI / 2, length, 0.15 * length, 0.15 * length,
                              ARROW_HEAD_FILLED, text_height, "");
    Grafic_Line(x1, y1, x2, y2);
    Grafic_Line(x1, y1 + length, x2, y2 + length);
    _Boxed_Label((x1 + x2) / 2, (y1 + y2 + length) / 2, text_height, text);
    Grafic_End_Group();
}

// The arrows stand on the load line at equal x steps with lengths stepping
// from q1 to q2 and point along -y whichever way the block's y axis runs; the
// label box is centred over the middle of the load line at half the length
// one further arrow beyond the last would have.
void Grafic_Line_Load_Trapezoid(double x1, double y1, double x2, double y2, double q1, double q2,
                                double text_height, const char* text)
{
    if (!text) text = "";
    double given[6] = {x1, y1, x2, y2, q1, q2};
    int n = _Steps(given, 0.5, "Trapezlast");
    if (n == 0) return;
    double ex = (x2 - x1) / n, ey = (y2 - y1) / n, dq = (q2 - q1) / n;
    Grafic_Begin_Group();
    _Line_Load_Style(text_height);
    for (int i = 0; i <= n; i++) {
        double q = q1 + i * dq;
        Grafic_Arrow_At(x1 + i * ex, y1 + i * ey, -M_PI / 2, q, 0.15 * q, 0.15 * q,
                        ARROW_HEAD_FILLED);
    }
    Grafic_Line(x1, y1, x2, y2);
    Grafic_Line(x1, y1 + q1, x2, y2 + q2);
    _Boxed_Label((x1 + x2) / 2, (y1 + y2) / 2 + (q2 + dq) / 2, text_height, text);
    Grafic_End_Group();
}
