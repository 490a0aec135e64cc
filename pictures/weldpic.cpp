// weldpic.cpp - print-list pictures of welds and bolts.
// The hexagon side views are built once in the form along +x and turned: a
// quarter turn (exact, see plotgeom.h) gives the form running downwards.
#include "pictures/weldpic.h"
#include "lib/ctools_num.h"

#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_text.h"
#include "pictures/plotcol.h"
#include "pictures/plotgeom.h"
#include "pictures/plotshape.h"

#include <cmath>

// Text alignment codes of Grafic_Printf.
static const int ALIGN_TOP = 2;
static const int ALIGN_LEFT = 3;
static const int ALIGN_RIGHT = 1;
// Filling of the fillet symbol and of washers seen along the axis.
static const int FILLET_SYMBOL_FILLING = 64;
static const int WASHER_TOP_FILLING = 59;
// Plot colours: black, grey outlines of the top view, washers in side view.
static const int COLOUR_BLACK = 0;
static const int COLOUR_GREY = 2;
static const int COLOUR_WASHER = 13;
// Pen of the shank and washer edges.
static const int EDGE_PEN = 1;

// Solid lines for the rest of the block.
static void Solid_Lines(void) { Grafic_Set_Dash_Lengths(0, " "); }

// The knee point of a callout and the direction (+1 or -1 along x) of its
// reference line.
static void Weld_Label_Knee(int orientation, int kind, double x, double y, double d, double* kx,
                            double* ky, double* dir, int* h)
{
    switch (orientation) {
    case 1:
        *kx = x - d;
        *ky = (kind == WELD_LABEL_DOUBLE_FILLET) ? y - 3.0 * d : y - d;
        *dir = -1.0;
        *h = ALIGN_RIGHT;
        break;
    case 2:
        *kx = x - d;
        *ky = y + 3.0 * d;
        *dir = -1.0;
        *h = ALIGN_RIGHT;
        break;
    case 3:
        *kx = x + d;
        *ky = y + 3.0 * d;
        *dir = 1.0;
        *h = ALIGN_LEFT;
        break;
    default:  // 0
        *kx = x + d;
        *ky = (kind == WELD_LABEL_DOUBLE_FILLET) ? y - 3.0 * d : y - d;
        *dir = 1.0;
        *h = ALIGN_LEFT;
        break;
    }
}

void Plot_Weld_Label(int orientation, int kind, int fill_colour, double x, double y, double a,
                     double s, int pen, int line_colour)
{
    if (!(a >= 0.001)) return;
    if (kind != WELD_LABEL_DOUBLE_FILLET && kind != WELD_LABEL_RADIUS) kind = WELD_LABEL_FILLET;
    double d = 0.1 * s;
    Grafic_Begin_Group();
    if (pen >= 0) Grafic_Set_Pen(pen);
    Solid_Lines();
    double kx, ky, dir;
    int h;
    Weld_Label_Knee(orientation, kind, x, y, d, &kx, &ky, &dir, &h);
    Plot_Coloured_Line(x, y, kx, ky, line_colour, pen);
    double ex = kx + dir * (a > 9.45 ? 6.0 : 5.0) * d;
    double ey = ky;
    if (pen >= 0) Plot_Coloured_Line(kx, ky, ex, ey, line_colour, pen);
    Select_Plot_Colour(COLOUR_BLACK);
    Grafic_Printf(kx, ky, ALIGN_TOP, h, kind == WELD_LABEL_RADIUS ? "r%.0lf" : "a%.0lf", a);
    if (pen >= 0) {
        double bx = ex - 2.0 * d * dir;
        double tx[3] = {ex, bx, bx};
        double ty[3] = {ey, ey - 2.0 * d, ey};
        Plot_Coloured_Polygon(3, tx, ty, fill_colour, FILLET_SYMBOL_FILLING, pen, line_colour);
        if (kind == WELD_LABEL_DOUBLE_FILLET) {
            ty[2] = ey + 2.0 * d;
            Plot_Coloured_Polygon(3, tx, ty, fill_colour, FILLET_SYMBOL_FILLING, pen,
                                  line_colour);
        }
    }
    Grafic_End_Group();
}

void Plot_Fillet_Weld_Label(double x, double y, double a, int orientation, double s,
                            int fill_colour, int pen, int line_colour)
{
    Plot_Weld_Label(orientation, WELD_LABEL_FILLET, fill_colour, x, y, a, s, pen, line_colour);
}

void Plot_Double_Fillet_Weld_Label(double x, double y, double a, int orientation, double s,
                                   int fill_colour, int pen, int line_colour)
{
    Plot_Weld_Label(orientation, WELD_LABEL_DOUBLE_FILLET, fill_colour, x, y, a, s, pen,
                    line_colour);
}

void Plot_Radius_Label(double x, double y, double radius, int orientation, double s,
                       int unused_1, int unused_2, int line_colour)
{
    (void)unused_1;
    (void)unused_2;
    (void)line_colour;
    if (!(radius >= 0.001)) return;
    Grafic_Begin_Group();
    Solid_Lines();
    if (orientation >= 0 && orientation <= 3) {
        double kx, ky, dir;
        int h;
        Weld_Label_Knee(orientation, WELD_LABEL_FILLET, x, y, 0.1 * s, &kx, &ky, &dir, &h);
        Select_Plot_Colour(COLOUR_BLACK);
        Grafic_Printf(kx, ky, ALIGN_TOP, h, "r%.0lf", radius);
    }
    Grafic_End_Group();
}

// The side view of a hexagon along +x from (x, y), turned about (x, y) by the
// angle: the 8 outline points filled and outlined, then the two visible edges
// at +-w/4 with their chamfer lines. inset is the chamfer inset across.
static void Hex_Side(int fill_colour, int filling, int colour_flag, double x, double y, double a,
                     double b, double c, double w, double inset, double angle)
{
    int outline = colour_flag >= 0 ? COLOUR_BLACK : fill_colour;
    double h = 0.5 * w;
    double px[8] = {x + c, x + c + a, x + c + a + b, x + c + a + b, x + c + a, x + c, x, x};
    double py[8] = {y - h,         y - h,         y - h + inset, y + h - inset,
                    y + h,         y + h,         y + h - inset, y - h + inset};
    Rotate_Plot_Points(8, px, py, x, y, angle);
    Grafic_Begin_Group();
    if (fill_colour >= 0) Select_Plot_Colour((unsigned)fill_colour);
    Grafic_Set_Filling(filling);
    Grafic_Filled_Polygon(8, px, py);
    if (outline >= 0) Select_Plot_Colour((unsigned)outline);
    Grafic_Polygon_Outline(8, px, py);
    for (int side = -1; side <= 1; side += 2) {
        double q = y + side * 0.25 * w;
        // Edge from the near chamfer's end to the far chamfer's start, then
        // the chamfer lines i to either side at the outer ends.
        double lx[10] = {x + c, x + c + a, x + c + a, x + c + a + b, x + c + a, x + c + a + b,
                         x + c, x,         x + c,     x};
        double ly[10] = {q, q, q, q - inset, q, q + inset, q, q - inset, q, q + inset};
        Rotate_Plot_Points(10, lx, ly, x, y, angle);
        Grafic_Line(lx[0], ly[0], lx[1], ly[1]);
        if (b > 0.0) {
            Grafic_Line(lx[2], ly[2], lx[3], ly[3]);
            Grafic_Line(lx[4], ly[4], lx[5], ly[5]);
        }
        if (c > 0.0) {
            Grafic_Line(lx[6], ly[6], lx[7], ly[7]);
            Grafic_Line(lx[8], ly[8], lx[9], ly[9]);
        }
    }
    Grafic_End_Group();
}

void Plot_Hex_Side_View(int orientation, int fill_colour, int filling, double x, double y,
                        double a, double b, double c, double w, int colour_flag)
{
    double angle = (orientation == 1 || orientation == 3) ? 0.5 * PI : 0.0;
    Hex_Side(fill_colour, filling, colour_flag, x, y, a, b, c, w, w / 12.0, angle);
}

void Plot_Hex_Side_View_Rotated(int fill_colour, int filling, int colour_flag, double x, double y,
                                double a, double b, double c, double w, double angle)
{
    double inset = std::trunc(w / 12.0);
    if (!std::isfinite(inset)) inset = 0.0;
    Hex_Side(fill_colour, filling, colour_flag, x, y, a, b, c, w, inset, angle);
}

// The 6 points of a bolt end along -x from (x, y) (L >= 0).
static void Bolt_End_Points(double x, double y, double d, double length, double px[6],
                            double py[6])
{
    double f = 0.15 * d;
    double sf = length >= 0.0 ? f : -f;
    double r = 0.5 * d;
    px[0] = x;
    py[0] = y - r;
    px[1] = x - length;
    py[1] = y - r;
    px[2] = x - length - sf;
    py[2] = y - r + f;
    px[3] = x - length - sf;
    py[3] = y + r - f;
    px[4] = x - length;
    py[4] = y + r;
    px[5] = x;
    py[5] = y + r;
}

static void Fill_Outline_Group(int n, const double px[], const double py[], int fill_colour,
                               int filling, int colour_flag)
{
    int outline = colour_flag >= 0 ? COLOUR_BLACK : fill_colour;
    Grafic_Begin_Group();
    if (fill_colour >= 0) Select_Plot_Colour((unsigned)fill_colour);
    Grafic_Set_Filling(filling);
    Grafic_Filled_Polygon(n, px, py);
    if (outline >= 0) Select_Plot_Colour((unsigned)outline);
    Grafic_Polygon_Outline(n, px, py);
    Grafic_End_Group();
}

void Plot_Bolt_End(int orientation, int fill_colour, int filling, double x, double y, double d,
                   double length, int colour_flag)
{
    double px[6], py[6];
    Bolt_End_Points(x, y, d, length, px, py);
    // A quarter turn carries -x into +y.
    if (orientation == 1 || orientation == 3) Rotate_Plot_Six(px, py, x, y, 0.5 * PI);
    Fill_Outline_Group(6, px, py, fill_colour, filling, colour_flag);
}

// A hexagon of length len from the axis coordinate s0 outwards in direction
// dir (+1, -1) with chamfers near (at s0) and far; vertical along y.
static void Hex_Along(int vertical, double cross, double s0, int dir, double len, double near,
                      double far, double w, int fill_colour, int filling, int colour_flag)
{
    double body = len - near - far;
    if (vertical) {
        // The form runs downwards from its y.
        if (dir < 0)
            Plot_Hex_Side_View(1, fill_colour, filling, cross, s0, body, far, near, w, colour_flag);
        else
            Plot_Hex_Side_View(1, fill_colour, filling, cross, s0 + len, body, near, far, w,
                               colour_flag);
    } else {
        // The form runs towards +x from its x.
        if (dir > 0)
            Plot_Hex_Side_View(0, fill_colour, filling, s0, cross, body, far, near, w, colour_flag);
        else
            Plot_Hex_Side_View(0, fill_colour, filling, s0 - len, cross, body, near, far, w,
                               colour_flag);
    }
}

// A point of the bolt picture from its axis and cross coordinates.
static void Axis_Point(int vertical, double s, double cross, double* x, double* y)
{
    *x = vertical ? cross : s;
    *y = vertical ? s : cross;
}

void Plot_Bolt_Side_View(double x1, double y1, double x2, double y2, double r, double e,
                         double k, double m, double t1, double t2, double e_w, int orientation,
                         int fill_colour, int filling, int colour_flag)
{
    int vertical = (orientation == 1 || orientation == 3);
    int head_first = (orientation == 0 || orientation == 1);
    double head_x = head_first ? x1 : x2, head_y = head_first ? y1 : y2;
    double nut_x = head_first ? x2 : x1, nut_y = head_first ? y2 : y1;
    double head_s = vertical ? head_y : head_x;
    double nut_s = vertical ? nut_y : nut_x;
    double cross = vertical ? head_x : head_y;
    // The head lies outwards of the larger x (orientation 0) or the smaller y (1).
    int head_dir = (orientation == 1 || orientation == 2) ? -1 : 1;
    int nut_dir = -head_dir;
    int outline = colour_flag >= 0 ? COLOUR_BLACK : fill_colour;
    int washer_fill = colour_flag >= 0 ? COLOUR_WASHER : fill_colour;
    double head_face = head_s + head_dir * t1;
    double nut_face = nut_s + nut_dir * t2;

    Grafic_Begin_Group();
    if (fill_colour >= 0) Select_Plot_Colour((unsigned)fill_colour);
    Grafic_Set_Filling(filling);
    double ax, ay, bx, by;
    Axis_Point(vertical, head_face, cross - r, &ax, &ay);
    Axis_Point(vertical, nut_face, cross + r, &bx, &by);
    Grafic_Filled_Rectangle(ax, ay, bx, by);
    for (int side = -1; side <= 1; side += 2) {
        Axis_Point(vertical, head_face, cross + side * r, &ax, &ay);
        Axis_Point(vertical, nut_face, cross + side * r, &bx, &by);
        Plot_Coloured_Line(ax, ay, bx, by, outline, EDGE_PEN);
    }
    if (t1 > 0.1) {
        Axis_Point(vertical, head_s, cross - e_w, &ax, &ay);
        Axis_Point(vertical, head_face, cross + e_w, &bx, &by);
        Plot_Coloured_Box(ax, ay, bx, by, washer_fill, filling, EDGE_PEN, outline);
    }
    Hex_Along(vertical, cross, head_face, head_dir, k, 0.0, 0.2 * k, 2.0 * e, fill_colour, filling,
              colour_flag);
    if (t2 > 0.1) {
        Axis_Point(vertical, nut_s, cross - e_w, &ax, &ay);
        Axis_Point(vertical, nut_face, cross + e_w, &bx, &by);
        Plot_Coloured_Box(ax, ay, bx, by, washer_fill, filling, EDGE_PEN, outline);
    }
    double end_s = nut_face + nut_dir * m;
    // The bolt end runs towards +y or -x for a positive length.
    double end_length = vertical ? nut_dir * 0.5 * m : -nut_dir * 0.5 * m;
    Axis_Point(vertical, end_s, cross, &ax, &ay);
    Plot_Bolt_End(vertical ? 1 : 0, fill_colour, filling, ax, ay, 2.0 * r, end_length,
                  colour_flag);
    Hex_Along(vertical, cross, nut_face, nut_dir, m, 0.15 * m, 0.15 * m, 2.0 * e, fill_colour,
              filling, colour_flag);
    Grafic_End_Group();
}

void Plot_Bolt_Side_View_Rotated(double y0, double z0, double l, double r, double e, double k,
                                 double m, double t1, double t2, double e_w, double angle,
                                 int fill_colour, int filling, int colour_flag)
{
    int outline = colour_flag >= 0 ? COLOUR_BLACK : fill_colour;
    int washer_fill = colour_flag >= 0 ? COLOUR_WASHER : fill_colour;
    double head_face = y0 + t1;
    double nut_s = y0 - l;
    double nut_face = nut_s - t2;
    Grafic_Begin_Group();
    if (t1 > 0.0) {
        double px[4] = {y0, head_face, head_face, y0};
        double py[4] = {z0 - e_w, z0 - e_w, z0 + e_w, z0 + e_w};
        Rotate_Plot_Quad(px, py, y0, z0, angle);
        Fill_Outline_Group(4, px, py, washer_fill, filling, colour_flag);
    }
    if (t2 > 0.0) {
        double px[4] = {nut_face, nut_s, nut_s, nut_face};
        double py[4] = {z0 - e_w, z0 - e_w, z0 + e_w, z0 + e_w};
        Rotate_Plot_Quad(px, py, y0, z0, angle);
        Fill_Outline_Group(4, px, py, washer_fill, filling, colour_flag);
    }
    double sx[4] = {nut_face, head_face, head_face, nut_face};
    double sy[4] = {z0 - r, z0 - r, z0 + r, z0 + r};
    Rotate_Plot_Quad(sx, sy, y0, z0, angle);
    if (fill_colour >= 0) Select_Plot_Colour((unsigned)fill_colour);
    Grafic_Set_Filling(filling);
    Grafic_Filled_Polygon(4, sx, sy);
    Plot_Coloured_Line(sx[0], sy[0], sx[1], sy[1], outline, EDGE_PEN);
    Plot_Coloured_Line(sx[2], sy[2], sx[3], sy[3], outline, EDGE_PEN);
    double hx = head_face, hy = z0;
    Rotate_Plot_Point(&hx, &hy, y0, z0, angle);
    Plot_Hex_Side_View_Rotated(fill_colour, filling, colour_flag, hx, hy, 0.8 * k, 0.4 * k, 0.0,
                               2.0 * e, angle);
    double nx = nut_face, ny = z0;
    Rotate_Plot_Point(&nx, &ny, y0, z0, angle);
    Plot_Hex_Side_View_Rotated(fill_colour, filling, colour_flag, nx, ny, 0.7 * m, 0.15 * m,
                               0.15 * m, 2.0 * e, angle + PI);
    double px[6], py[6];
    Bolt_End_Points(nut_face - m, z0, 2.0 * r, 0.5 * m, px, py);
    Rotate_Plot_Six(px, py, y0, z0, angle);
    Fill_Outline_Group(6, px, py, fill_colour, filling, colour_flag);
    Grafic_End_Group();
}

void Plot_Bolt_Top_View(double x, double y, double r_b, double r_h, double r_w, int fill_colour,
                        int filling, int washer_colour, int pen)
{
    if (fill_colour < 0) fill_colour = 0;
    if (r_w > 0.1) {
        if (washer_colour >= 0)
            Plot_Circle_Polygon(washer_colour, WASHER_TOP_FILLING, pen, x, y, r_w, washer_colour);
        else
            Plot_Circle_Polygon(fill_colour, WASHER_TOP_FILLING, pen, x, y, r_w, COLOUR_GREY);
    }
    if (r_h > 0.1) {
        int outline = washer_colour < 0 ? COLOUR_GREY : (r_b > 0.1 ? fill_colour : washer_colour);
        Plot_Hexagon(fill_colour, filling, pen, x, y, r_h, outline);
    }
    if (r_b > 0.1) {
        Grafic_Set_Dash_Lengths(2, "0.03 0.05");
        if (washer_colour >= 0) Plot_Circle_Polygon(-1, 0, pen, x, y, r_b, washer_colour);
        Solid_Lines();
    }
}

void Plot_Bolt_Top_View_Outline(double x, double y, double r_b, double r_h, double r_w, int pen,
                                int colour)
{
    if (r_w > 0.1) Plot_Circle_Polygon(-1, 0, pen, x, y, r_w, colour);
    if (r_h > 0.1) Plot_Hexagon(-1, 0, pen, x, y, r_h, colour);
    if (r_b > 0.1) Plot_Circle_Polygon(-1, 0, pen, x, y, r_b, colour);
}
