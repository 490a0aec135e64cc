// ravo_section.cpp - axis arrow, arrow dimension and section line.
// The shapes are laid out in the frame of their direction and turned into
// the world with Points_To_Global; head sizes are block units divided by the
// scale of the direction they lie in (or the larger scale where the
// direction is oblique).
#include "ktools/ravo_section.h"

#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_state.h"
#include "ktools/koliplot_text.h"
#include "lib/ctools.h"

#include <cmath>
#include <cstring>

// The arrow's length in world units: along x and along y its own scale,
// oblique the larger one.
static double _Arrow_Length(double length, double angle)
{
    const Grafic_Writer_State& w = Grafic_Writer;
    if (angle == 0.0 || angle == M_PI) return length / w.sx;
    if (Round_Decimals(std::fabs(angle - M_PI / 2), 4) == 0 ||
        Round_Decimals(std::fabs(angle - 3 * M_PI / 2), 4) == 0)
        return length / w.sy;
    return length / w.max_scale;
}

void Grafic_Axis_Arrow(double x, double y, double length, double angle, const char* label)
{
    if (!Grafic_Scales_Usable("Achspfeil")) return;
    const Grafic_Writer_State& w = Grafic_Writer;
    Grafic_Begin_Group();
    Grafic_Set_Pen(4);
    Grafic_Set_Dash_Pattern(0);
    Grafic_Set_Filling(55);
    Grafic_Set_Text_Height(0.25 * length);
    Grafic_Code_8(6);
    double m = 0.2 * length / w.sx, l = 0.2 * length / w.sy;
    double o = _Arrow_Length(length, angle);
    // Shaft, head (tip and barbs), label anchor.
    double px[6] = {0.0, o - m / 2, o, o - m, o - m, o + m};
    double py[6] = {0.0, 0.0, 0.0, l / 2, -l / 2, 0.0};
    Points_To_Global(px, py, 6, x, y, angle, 1.0);
    Grafic_Line(px[0], py[0], px[1], py[1]);
    if (w.fill_mode) Grafic_Filled_Triangle(px + 2, py + 2);
    Grafic_Text_Centred_Rotated(px[5], py[5], label ? label : "");
    double tx[2] = {-m / 2, m / 2}, ty[2] = {0.0, 0.0};
    Points_To_Global(tx, ty, 2, x, y, angle + M_PI / 2, 1.0);
    Grafic_Line(tx[0], ty[0], tx[1], ty[1]);
    Grafic_End_Group();
}

// Open heads of half angle pi/10 (18 degrees), 0.35 block units long.
void Grafic_Arrow_Dimension(double x1, double y1, double x2, double y2, const char* text_1,
                            const char* text_2)
{
    if (!Grafic_Scales_Usable("Pfeilmaß")) return;
    if (!text_1) text_1 = "";
    if (!text_2) text_2 = "";
    const Grafic_Writer_State& w = Grafic_Writer;
    Grafic_Begin_Group();
    double head = 0.35 / w.max_scale;
    Grafic_Code_6(0.017);
    double a = Line_Angle(x1, y1, x2, y2);
    double c = cos(a), s = sin(a);
    double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    double gap = text_1[0] ? 0.0 : (double)strlen(text_2) * 0.0625 / w.max_scale;
    Grafic_Line(x1, y1, mx - gap * c, my - gap * s);
    Grafic_Line(mx + gap * c, my + gap * s, x2, y2);
    double b = M_PI / 10;
    Grafic_Line(x1 + head * cos(a + b), y1 + head * sin(a + b), x1, y1);
    Grafic_Line(x1 + head * cos(a - b), y1 + head * sin(a - b), x1, y1);
    Grafic_Line(x2 - head * cos(a + b), y2 - head * sin(a + b), x2, y2);
    Grafic_Line(x2 - head * cos(a - b), y2 - head * sin(a - b), x2, y2);
    Grafic_Set_Text_Angle(a);
    Grafic_Set_Text_Height(0.25);
    double off = 0.2 / w.sy;
    Grafic_Text_Centred_Rotated(mx - off * s, my + off * c, text_1);
    if (text_1[0])
        Grafic_Text_Centred_Rotated(mx + off * s, my - off * c, text_2);
    else
        Grafic_Text_Centred_Rotated(mx, my, text_2);
    Grafic_End_Group();
}

// Equilateral head of side H at the end Q of a stroke, its base toward the
// section line; the sign of H follows the side of the strokes.
static void _Section_Head(double qx, double qy, double h, double a1, double a2)
{
    double x[3] = {qx, qx + h * cos(a1), qx + h * cos(a2)};
    double y[3] = {qy, qy + h * sin(a1), qy + h * sin(a2)};
    Grafic_Filled_Triangle(x, y);
}

void Grafic_Section_Line(double x1, double y1, double x2, double y2, double d,
                         const char* label_1, const char* label_2)
{
    if (!Grafic_Scales_Usable("Schnittlinie")) return;
    const Grafic_Writer_State& w = Grafic_Writer;
    Grafic_Begin_Group();
    Grafic_Code_6(0.025);
    Grafic_Set_Dash_Lengths(4, "0.2 0.07 0.008 0.07");
    double a = Line_Angle(x1, y1, x2, y2);
    double s = sin(a), c = cos(a);
    double q1x = x1 - 2 * d * s / w.sx, q1y = y1 + 2 * d * c / w.sy;
    double q2x = x2 - 2 * d * s / w.sx, q2y = y2 + 2 * d * c / w.sy;
    if (label_1) Grafic_Line(q1x, q1y, x1, y1);
    Grafic_Line(x1, y1, x2, y2);
    if (label_2) Grafic_Line(x2, y2, q2x, q2y);
    double h = 0.26 / w.max_scale;
    if (d > 0) h = -h;
    Grafic_Set_Filling(64);
    Grafic_Set_Dash_Pattern(0);
    if (label_1 && w.fill_mode) _Section_Head(q1x, q1y, h, a + 2 * M_PI / 3, a + M_PI / 3);
    if (label_2 && w.fill_mode) _Section_Head(q2x, q2y, -h, a - M_PI / 3, a - 2 * M_PI / 3);
    Grafic_Set_Text_Height(0.25);
    Grafic_Code_8(6);
    double k_unit = 0.09259259259259259 / w.sx;
    const char* labels[2] = {label_1, label_2};
    double qx[2] = {q1x, q2x}, qy[2] = {q1y, q2y};
    for (int i = 0; i < 2; i++) {
        if (!labels[i] || !labels[i][0]) continue;
        double k = ((double)strlen(labels[i]) + 0.5) * k_unit;
        if (d < 0) k = -k;
        Grafic_Text_Centred_Rotated(qx[i] - k * s, qy[i] + k * c, labels[i]);
    }
    Grafic_End_Group();
}
