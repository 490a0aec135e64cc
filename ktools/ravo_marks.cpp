// ravo_marks.cpp - level marks and support symbols.
// A symbol's offsets are laid out in paper directions: x offsets take the
// sign gx of the block's x direction and y offsets the sign gy of its y
// direction (negative in a block whose y axis runs downward), then they are
// divided by the block scales. The supports are laid out about their point
// and turned by minus their angle.
#include "ktools/ravo_marks.h"

#include "ktools/koliplot.h"
#include "ktools/koliplot_arc.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_state.h"
#include "ktools/koliplot_text.h"
#include "lib/ctools.h"

#include <cmath>

// Paper offsets of a symbol of size s in world units per unit of offset.
struct Paper_Frame {
    double u, v;   // x and y world lengths of one unit of offset
};

static Paper_Frame _Paper_Frame(double s)
{
    const Grafic_Writer_State& w = Grafic_Writer;
    double gx = w.x_order == 1 ? 1.0 : -1.0, gy = w.y_flip ? -1.0 : 1.0;
    Paper_Frame p = {gx * s / w.sx, gy * s / w.sy};
    return p;
}

// The level triangle: tip on the point, base 0.22 s above it, 0.32 s wide.
static void _Level_Triangle_Points(double x, double y, const Paper_Frame& p, double tx[3],
                                   double ty[3])
{
    tx[0] = x;
    ty[0] = y;
    tx[1] = x + 0.16 * p.u;
    ty[1] = y + 0.22 * p.v;
    tx[2] = x - 0.16 * p.u;
    ty[2] = y + 0.22 * p.v;
}

static void _Upright_Text_Angle(void) { Grafic_Writer.text_angle = 0.0; }

void Grafic_Level_Mark(double x, double y, double l, const char* text_1, const char* text_2,
                       int filling, double s)
{
    if (!Grafic_Scales_Usable("Höhenkote")) return;
    Paper_Frame p = _Paper_Frame(s);
    double tx[3], ty[3];
    _Level_Triangle_Points(x, y, p, tx, ty);
    Grafic_Begin_Group();
    Grafic_Code_6(0.035 * s);
    Grafic_Set_Filling(filling);
    Grafic_Polygon_Outline(3, tx, ty);
    if (Grafic_Writer.fill_mode) Grafic_Filled_Triangle(tx, ty);
    Grafic_Line(x - 0.17 * p.u, y, x + l * p.u, y);
    Grafic_Set_Text_Height(0.24 * s);
    _Upright_Text_Angle();
    Grafic_Text_Rotated(x - 0.14 * p.u, y + 0.33 * p.v, text_1);
    Grafic_Set_Text_Height(0.2 * s);
    Grafic_Code_8(0);
    Grafic_Code_6(0.02 * s);
    Grafic_Code_16(0.05 * s / Grafic_Writer.sx);
    Grafic_Text_Rotated(x + 0.25 * p.u, y + 0.1 * p.v, text_2);
    Grafic_End_Group();
}

void Grafic_Level_Triangle(double x, double y, const char* text, int filled, double s)
{
    if (!Grafic_Scales_Usable("Höhendreieck")) return;
    Paper_Frame p = _Paper_Frame(s);
    double tx[3], ty[3];
    _Level_Triangle_Points(x, y, p, tx, ty);
    Grafic_Begin_Group();
    Grafic_Set_Filling(filled ? 64 : 0);
    if (Grafic_Writer.fill_mode) Grafic_Filled_Triangle(tx, ty);
    Grafic_Polygon_Outline(3, tx, ty);
    Grafic_Set_Text_Height(0.24 * s);
    _Upright_Text_Angle();
    Grafic_Text_Rotated(x - 0.14 * p.u, y + 0.33 * p.v, text);
    Grafic_End_Group();
}

void Grafic_Water_Level(double x, double y, const char* text, double s)
{
    if (!Grafic_Scales_Usable("Wasserspiegel")) return;
    Paper_Frame p = _Paper_Frame(s);
    Grafic_Begin_Group();
    Grafic_Level_Triangle(x, y, text, 1, s);
    Grafic_Line(x - 0.16 * p.u, y - 0.08 * p.v, x + 0.16 * p.u, y - 0.08 * p.v);
    Grafic_Line(x - 0.1 * p.u, y - 0.16 * p.v, x + 0.1 * p.u, y - 0.16 * p.v);
    Grafic_End_Group();
}

static double _Radians(double degrees) { return degrees * M_PI / 180.0; }

// The support hangs from its apex on the point: base corners 0.15 s below
// and 0.08 s to either side, the roller line 0.04 s below the base (all in
// paper directions), turned by minus the angle about the point.
void Grafic_Support(double x, double y, double angle, int filling, int hinge, int roller,
                    double s)
{
    if (!Grafic_Scales_Usable("Auflager")) return;
    const Grafic_Writer_State& w = Grafic_Writer;
    double gx = w.x_order == 1 ? 1.0 : -1.0, gy = w.y_flip ? -1.0 : 1.0;
    double p = gx * 0.08 * s / w.sx, q = -gy * 0.15 * s / w.sy;
    double r = q - gy * 0.04 * s / w.sy;
    double px[5] = {0.0, p, -p, p, -p};
    double py[5] = {0.0, q, q, r, r};
    Points_To_Global(px, py, 5, x, y, -_Radians(angle), 1.0);
    Grafic_Begin_Group();
    Grafic_Set_Filling(filling);
    if (w.fill_mode) Grafic_Filled_Triangle(px, py);
    Grafic_Code_6(0.015 * s);
    Grafic_Polygon_Outline(3, px, py);
    if (roller) Grafic_Line(px[3], py[3], px[4], py[4]);
    if (hinge) {
        double d = 0.065 * s / w.sx;
        Grafic_Set_Filling(0);
        Grafic_Arc(x, y, d, 0.0, 360.0);
        Grafic_Filled_Circle(x, y, d);
    }
    Grafic_End_Group();
}

// Base from p1 to p4 through the point, six strokes from the base up toward
// the far corner p3, each ending one sixth further back than it starts.
void Grafic_Support_Hatch(double x, double y, double angle, double s)
{
    if (!Grafic_Scales_Usable("Einspannung")) return;
    double c = 0.15 * s / Grafic_Writer.sx, b = 0.1 * s / Grafic_Writer.sy;
    double px[5] = {0.0, c, c, -c, -c};
    double py[5] = {0.0, 0.0, b, b, 0.0};
    Points_To_Global(px, py, 5, x, y, -_Radians(angle), 1.0);
    Grafic_Begin_Group();
    Grafic_Code_6(0.015 * s);
    Grafic_Line(px[1], py[1], px[4], py[4]);
    Grafic_Set_Pen(1);
    double dx = (px[1] - px[4]) / 6, dy = (py[1] - py[4]) / 6;
    for (int k = 1; k <= 6; k++)
        Grafic_Line(px[4] + k * dx, py[4] + k * dy, px[3] + (k - 1) * dx, py[3] + (k - 1) * dy);
    Grafic_End_Group();
}
