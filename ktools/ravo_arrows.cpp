// ravo_arrows.cpp - arrow symbols.
// An arrow is laid out in its own frame, origin at the tip and +x along the
// arrow: tip (0, 0), barbs (-hl, -+hw/2), tail (-L, 0), head base (-hl, 0),
// label anchor (-(L + hw), 0); then turned by its angle and moved to the tip.
#include "ktools/ravo_arrows.h"

#include "ktools/koliplot.h"
#include "ktools/koliplot_arc.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_state.h"
#include "ktools/koliplot_text.h"
#include "lib/ctools.h"

#include <cmath>

static const double TWO_PI = 2.0 * M_PI;
static const double DEG_PER_RAD = 57.29577951308232;

enum { TIP, BARB_1, BARB_2, TAIL, BASE, ANCHOR, ARROW_POINTS };

struct Arrow_Points {
    double x[ARROW_POINTS], y[ARROW_POINTS];
};

static Arrow_Points _Arrow_Points(double x, double y, double angle, double length,
                                  double head_length, double head_width)
{
    Arrow_Points p = {{0.0, -head_length, -head_length, -length, -head_length,
                       -(length + head_width)},
                      {0.0, -head_width / 2, head_width / 2, 0.0, 0.0, 0.0}};
    Points_To_Global(p.x, p.y, ARROW_POINTS, 0.0, 0.0, angle, 1.0);
    Points_To_Global(p.x, p.y, ARROW_POINTS, x, y, 0.0, 1.0);
    return p;
}

static void _Draw_Head(const Arrow_Points& p, int head_type)
{
    switch (head_type) {
    case ARROW_HEAD_OPEN:
        Grafic_Line(p.x[TIP], p.y[TIP], p.x[TAIL], p.y[TAIL]);
        Grafic_Line(p.x[TIP], p.y[TIP], p.x[BARB_1], p.y[BARB_1]);
        Grafic_Line(p.x[TIP], p.y[TIP], p.x[BARB_2], p.y[BARB_2]);
        break;
    case ARROW_HEAD_OUTLINED:
        Grafic_Line(p.x[BASE], p.y[BASE], p.x[TAIL], p.y[TAIL]);
        Grafic_Polygon_Outline(3, p.x, p.y);
        break;
    case ARROW_HEAD_FILLED:
        Grafic_Set_Filling(55);
        Grafic_Line(p.x[BASE], p.y[BASE], p.x[TAIL], p.y[TAIL]);
        if (Grafic_Get_Fill_Mode()) Grafic_Filled_Triangle(p.x, p.y);
        break;
    default:
        break;
    }
}

void Grafic_Arrow_At(double x, double y, double angle, double length, double head_length,
                     double head_width, int head_type)
{
    Grafic_Begin_Group();
    _Draw_Head(_Arrow_Points(x, y, angle, length, head_length, head_width), head_type);
    Grafic_End_Group();
}

void Grafic_Arrow_Between(double x1, double y1, double x2, double y2, double head_length,
                          double head_width, int head_type)
{
    double length = Point_Distance(x1, y1, x2, y2);
    double angle = atan2(y2 - y1, x2 - x1) + M_PI;
    Grafic_Arrow_At(x1, y1, angle, length, head_length, head_width, head_type);
}

// Negative angles are lifted by whole turns into [0, 2 pi); others stay.
static double _Lift_Angle(double angle)
{
    if (angle < -1000.0 * TWO_PI) angle = std::fmod(angle, TWO_PI);
    while (angle < 0) angle += TWO_PI;
    return angle;
}

struct Label_Alignment {
    int v, h;
};

// The label stands clear of the tail: right of it for arrows pointing right,
// below for arrows pointing up, and so on by quarter turns about the axes.
static Label_Alignment _Label_Alignment(double angle)
{
    if (angle < M_PI / 4) return {4, 1};
    if (angle < 3 * M_PI / 4) return {2, 4};
    if (angle < 5 * M_PI / 4) return {4, 3};
    if (angle < 7 * M_PI / 4) return {0, 4};
    return {4, 1};
}

void Grafic_Arrow_Labelled(double x, double y, double angle, double length, double head_length,
                           double head_width, int head_type, double text_height,
                           const char* text)
{
    angle = _Lift_Angle(angle);
    Grafic_Begin_Group();
    Arrow_Points p = _Arrow_Points(x, y, angle, length, head_length, head_width);
    _Draw_Head(p, head_type);
    Grafic_Set_Text_Height(text_height);
    Grafic_Code_8(6);
    Grafic_Writer.text_angle = 0.0;
    Label_Alignment a = _Label_Alignment(angle);
    Grafic_Printf_Rotated(p.x[ANCHOR], p.y[ANCHOR], a.v, a.h, "%s", text ? text : "");
    Grafic_End_Group();
}

void Grafic_Arc_Arrow(double cx, double cy, double r, double a1, double a2, double length,
                      double head_width, int head_type, double text_height, const char* text)
{
    Grafic_Begin_Group();
    Grafic_Arc(cx, cy, 2 * std::fabs(r), a1 * DEG_PER_RAD, (a2 - a1) * DEG_PER_RAD);
    double ex = cx + r * cos(a2), ey = cy + r * sin(a2);
    double t = a2 + M_PI / 2;
    Grafic_Arrow_Labelled(ex + length * cos(t), ey + length * sin(t), t, length, length,
                          head_width, head_type, text_height, text);
    Grafic_End_Group();
}
