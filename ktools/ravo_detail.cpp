// ravo_detail.cpp - detail symbols.
// A filled piece writes its block filling (fill mode) and, with a plan file
// open, the plan's solid line type, pen 1 and its plan filling, and is drawn
// in fill mode only. In a block whose y axis runs downward the side views
// exchange the fillings of their lower and upper shank parts and the hooks
// and marks turn toward -y, so that they look the same on paper.
#include "ktools/ravo_detail.h"

#include "ktools/koliplan.h"
#include "ktools/koliplot.h"
#include "ktools/koliplot_arc.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_state.h"

struct Piece_Filling {
    int block, plan;
};

static const Piece_Filling PLATE = {1, 4};
static const Piece_Filling SHANK_OUTER = {19, 1};
static const Piece_Filling SHANK_MIDDLE = {11, 3};
static const Piece_Filling END_PIECE = {20, 3};
static const Piece_Filling HEXAGON = {43, 3};
static const Piece_Filling INNER_HEXAGON = {1, 4};

// The filling lines of a filled piece; true when it is to be drawn.
static bool _Piece(Piece_Filling f)
{
    Grafic_Set_Filling(f.block);
    if (Plan_Get_Stream()) {
        Plan_Set_Linetype(0);
        Plan_Set_Pen(1);
        Plan_Set_Filling(f.plan);
    }
    return Grafic_Writer.fill_mode != 0;
}

static void _Piece_Rectangle(Piece_Filling f, double x1, double x2, double y1, double y2)
{
    if (!_Piece(f)) return;
    double x[4] = {x1, x2, x2, x1}, y[4] = {y1, y1, y2, y2};
    Grafic_Filled_Quad(x, y);
}

// Hexagon about (x, y) with its corners at +-g on the y axis and at
// (+-c, +-g/2) beside it.
static void _Piece_Hexagon(Piece_Filling f, double x, double y, double c, double g)
{
    if (!_Piece(f)) return;
    double e = g / 2;
    double hx[6] = {x + c, x, x - c, x - c, x, x + c};
    double hy[6] = {y - e, y - g, y - e, y + e, y + g, y + e};
    Grafic_Filled_NGon(6, hx, hy);
}

static void _Plan_Line_Style(int pen, int linetype)
{
    if (!Plan_Get_Stream()) return;
    if (pen >= 0) Plan_Set_Pen(pen);
    Plan_Set_Linetype(linetype);
}

// Plate (from px1 to px2) and the three shank parts (from sx1 to sx2) of a
// side view; the outer shank parts exchange their fillings in a flipped block.
static void _Side_View(double a, double y, double px1, double px2, double sx1, double sx2)
{
    bool flip = Grafic_Writer.y_flip != 0;
    _Piece_Rectangle(PLATE, px1, px2, y - a / 2 - 4, y + a / 2 + 4);
    _Piece_Rectangle(flip ? PLATE : SHANK_OUTER, sx1, sx2, y - a / 2, y - a / 4);
    _Piece_Rectangle(SHANK_MIDDLE, sx1, sx2, y - a / 4, y + a / 4);
    _Piece_Rectangle(flip ? SHANK_OUTER : PLATE, sx1, sx2, y + a / 4, y + a / 2);
}

static void _Dash_Dot_Axis(double x1, double x2, double y)
{
    Grafic_Code_6(0.015);
    Grafic_Set_Dash_Pattern(3);
    _Plan_Line_Style(-1, 2);
    Grafic_Line(x1, y, x2, y);
}

static void _Axis_Cross(double x, double y, double half)
{
    Grafic_Line(x - half, y, x + half, y);
    Grafic_Line(x, y - half, x, y + half);
}

static void _Hexagons(unsigned int code, double a, double x, double y)
{
    _Piece_Hexagon(HEXAGON, x, y, 0.433 * a, a / 2);
    if (code == 3) _Piece_Hexagon(INNER_HEXAGON, x, y, 0.216 * a, a / 4);
    Grafic_Code_6(0.015);
    Grafic_Set_Dash_Pattern(0);
    _Axis_Cross(x, y, 0.8 * a);
}

static void _Ticked_Line(unsigned int code, double a, double x, double y, double d, double g)
{
    Grafic_Code_6(0.035);
    Grafic_Set_Dash_Pattern(0);
    _Plan_Line_Style(3, 0);
    Grafic_Line(x - a / 2, y, x + d + a / 2, y);
    Grafic_Line(x - a / 4, y - a / 4, x - a / 4, y + a / 4);
    Grafic_Line(x + d + a / 4, y - a / 4, x + d + a / 4, y + a / 4);
    if (code != 4) return;
    Grafic_Line(x + d + a / 4, y + g * a / 4, x + d + a / 2, y + g * a / 2);
    Grafic_Line(x + d + a / 2, y + g * a / 2, x + d + 0.62 * a, y + g * 0.38 * a);
}

static void _Dotted_Cross(unsigned int code, double a, double x, double y, double g)
{
    Grafic_Code_6(0.035);
    Grafic_Set_Dash_Pattern(0);
    _Plan_Line_Style(3, 0);
    Grafic_Line(x, y - 0.6 * a, x, y + 0.6 * a);
    Grafic_Line(x - 0.6 * a, y, x + 0.6 * a, y);
    Grafic_Set_Filling(64);
    if (Plan_Get_Stream()) Plan_Set_Filling(0);
    Grafic_Filled_Circle(x, y, 0.2 * a);
    if (code != 6) return;
    Grafic_Line(x, y, x + 0.426 * a, y + g * 0.426 * a);
    Grafic_Line(x + 0.426 * a, y + g * 0.426 * a, x + 0.546 * a, y + g * 0.246 * a);
}

void Grafic_Detail_Symbol(unsigned int code, double a, double x, double y, double d)
{
    double g = Grafic_Writer.y_flip ? -1.0 : 1.0;
    Grafic_Begin_Group();
    Grafic_Code_6(0.02);
    switch (code) {
    case 0:
        _Side_View(a, y, x - 4, x, x - 4 - a / 2, x - 4);
        _Dash_Dot_Axis(x - 4 - 1.5 * a, x - 4 + a, y);
        break;
    case 1:
        _Side_View(a, y, x, x + 4, x + 4, x + 4 + a / 2);
        _Piece_Rectangle(END_PIECE, x + 4 + a / 2, x + 9 + a / 2, y - 0.34 * a, y + 0.34 * a);
        _Dash_Dot_Axis(x + 4 - a, x + 4 + 1.5 * a, y);
        break;
    case 2:
    case 3:
        _Hexagons(code, a, x, y);
        break;
    case 4:
    case 5:
        _Ticked_Line(code, a, x, y, d, g);
        break;
    case 6:
    case 7:
        _Dotted_Cross(code, a, x, y, g);
        break;
    default:
        break;
    }
    Grafic_End_Group();
}
