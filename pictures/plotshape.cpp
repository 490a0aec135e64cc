// plotshape.cpp - the shape primitives of the print-list pictures.
// Filled shapes select their fill colour and filling before the polygon;
// symbols (circle polygon, hexagon, slot) follow the fill with pen 1 and give
// the outline its own pen and colour only when a pen is asked for.
#include "pictures/plotshape.h"
#include "lib/ctools_num.h"

#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"
#include "pictures/plotcol.h"
#include "pictures/plotgeom.h"

#include <cmath>

// The outline pen of rings; the pen argument only switches the outline on.
static const int RING_PEN = 2;
// The pen after the fill of a symbol.
static const int SYMBOL_FILL_PEN = 1;
#define SLOT_POINTS 18
#define SLOT_BUFFER 64

// The slot's points; module buffers of the drawing.
static double s_slot_x[SLOT_BUFFER];
static double s_slot_y[SLOT_BUFFER];

// Fill (fill colour not negative) and edge lines (pen and outline colour both
// not negative) of a closed polygon, inside the caller's group.
static void _Fill_And_Edges(int n, const double x[], const double y[], int fill_colour,
                            int filling, int pen, int outline_colour)
{
    if (fill_colour >= 0) {
        Select_Plot_Colour((unsigned)fill_colour);
        Grafic_Set_Filling(filling);
        Grafic_Filled_Polygon(n, x, y);
    }
    if (pen >= 0 && outline_colour >= 0 && n > 0) {
        for (int i = 1; i <= n; i++)
            Plot_Coloured_Line(x[i - 1], y[i - 1], x[i % n], y[i % n], outline_colour, pen);
    }
}

// A closed symbol: fill followed by pen 1, then the outline in its own pen and
// colour when a pen is given, in those in force otherwise.
static void _Plot_Symbol(int n, const double x[], const double y[], int fill_colour, int filling,
                         int pen, int outline_colour)
{
    Grafic_Begin_Group();
    if (fill_colour >= 0) {
        Select_Plot_Colour((unsigned)fill_colour);
        Grafic_Set_Filling(filling);
        Grafic_Filled_Polygon(n, x, y);
        Grafic_Set_Pen(SYMBOL_FILL_PEN);
    }
    if (outline_colour >= 0) {
        if (pen >= 0) {
            Grafic_Set_Pen(pen);
            Select_Plot_Colour((unsigned)outline_colour);
        }
        Grafic_Polygon_Outline(n, x, y);
    }
    Grafic_End_Group();
}

void Plot_Ring(double cx, double cy, double r_outer, double r_inner, int n, int fill_colour,
               int filling, int pen, int outline_colour)
{
    if (fill_colour < 0 || n > PLOT_RING_MAX_POINTS || n < 1) return;
    if (pen < 0 && outline_colour < 0) return;
    double x[2 * PLOT_RING_MAX_POINTS + 2], y[2 * PLOT_RING_MAX_POINTS + 2];
    for (int i = 0; i < n; i++) {
        double a = 2.0 * PI * i / n;
        x[i] = cx + r_outer * std::cos(a);
        y[i] = cy + r_outer * std::sin(a);
    }
    bool ring = (0.0 < r_inner && r_inner < r_outer) || (r_outer < r_inner && r_inner < 0.0);
    int count = n;
    if (ring) {
        // Outer circle, out along the seam, inner circle backwards, back to the seam.
        x[n] = cx + r_outer;
        y[n] = cy;
        x[n + 1] = cx + r_inner;
        y[n + 1] = cy;
        int k = n + 2;
        for (int i = n - 1; i >= 1; i--, k++) {
            double a = 2.0 * PI * i / n;
            x[k] = cx + r_inner * std::cos(a);
            y[k] = cy + r_inner * std::sin(a);
        }
        x[k] = cx + r_inner;
        y[k] = cy;
        count = 2 * n + 2;
    }
    Grafic_Begin_Group();
    Select_Plot_Colour((unsigned)fill_colour);
    Grafic_Set_Filling(filling);
    Grafic_Filled_Polygon(count, x, y);
    if (pen >= 0 && outline_colour >= 0) {
        Select_Plot_Colour((unsigned)outline_colour);
        Grafic_Set_Pen(RING_PEN);
        Grafic_Polygon_Outline(n, x, y);
        if (ring) Grafic_Polygon_Outline(n + 1, x + n + 1, y + n + 1);
    }
    Grafic_End_Group();
}

void Plot_Thick_Line(double x1, double y1, double x2, double y2, double w, int centre_line)
{
    if (std::fabs(w) < 0.01) {
        Grafic_Line(x1, y1, x2, y2);
        return;
    }
    double phi = std::atan2(y2 - y1, x2 - x1);
    double hs = w / 2 * std::sin(phi), hc = w / 2 * std::cos(phi);
    if (centre_line) Grafic_Line(x1, y1, x2, y2);
    double x[4] = {x1 - hs, x2 - hs, x2 + hs, x1 + hs};
    double y[4] = {y1 + hc, y2 + hc, y2 - hc, y1 - hc};
    Grafic_Filled_Polygon(4, x, y);
}

void Plot_Coloured_Polygon(int n, const double x[], const double y[], int fill_colour,
                           int filling, int pen, int outline_colour)
{
    Grafic_Begin_Group();
    _Fill_And_Edges(n, x, y, fill_colour, filling, pen, outline_colour);
    Grafic_End_Group();
}

void Plot_Coloured_Band(double xa, double ya, double xb, double yb, double dx, double dy,
                        int fill_colour, int filling, int pen, int outline_colour)
{
    double ox = dx / 2, oy = dy / 2;
    double x[4] = {xa - ox, xb - ox, xb + ox, xa + ox};
    double y[4] = {ya - oy, yb - oy, yb + oy, ya + oy};
    Plot_Coloured_Polygon(4, x, y, fill_colour, filling, pen, outline_colour);
}

void Plot_Coloured_Box(double x1, double y1, double x2, double y2, int fill_colour, int filling,
                       int pen, int outline_colour)
{
    double x[4] = {x1, x1, x2, x2};
    double y[4] = {y1, y2, y2, y1};
    Plot_Coloured_Polygon(4, x, y, fill_colour, filling, pen, outline_colour);
}

// n points on the circle of radius r about (x, y), from the top towards +x.
static void _Plot_Regular_Symbol(int n, int fill_colour, int filling, int pen, double x,
                                 double y, double r, int outline_colour)
{
    if (r < 0.1) return;
    double px[16], py[16];
    for (int k = 0; k < n; k++) {
        double a = 2.0 * PI * k / n;
        px[k] = x + r * std::sin(a);
        py[k] = y + r * std::cos(a);
    }
    _Plot_Symbol(n, px, py, fill_colour, filling, pen, outline_colour);
}

void Plot_Circle_Polygon(int fill_colour, int filling, int pen, double x, double y, double r,
                         int outline_colour)
{
    _Plot_Regular_Symbol(16, fill_colour, filling, pen, x, y, r, outline_colour);
}

void Plot_Hexagon(int fill_colour, int filling, int pen, double x, double y, double r,
                  int outline_colour)
{
    _Plot_Regular_Symbol(6, fill_colour, filling, pen, x, y, r, outline_colour);
}

void Plot_Circle_Symbol(double x, double y, double r, int fill_colour, int filling, int pen,
                        int outline_colour)
{
    if (r > 0.1) Plot_Circle_Polygon(fill_colour, filling, pen, x, y, r, outline_colour);
}

void Plot_Rotated_Rectangle(double x, double y, double w, double h, double angle,
                            int fill_colour, int filling, int pen, int outline_colour)
{
    Grafic_Begin_Group();
    Select_Plot_Colour((unsigned)fill_colour);
    Grafic_Set_Filling(filling);
    double px[4] = {x + w / 2, x + w / 2, x - w / 2, x - w / 2};
    double py[4] = {y + h / 2, y - h / 2, y - h / 2, y + h / 2};
    Rotate_Plot_Quad(px, py, x, y, angle);
    if (fill_colour >= 0) Grafic_Filled_Polygon(4, px, py);
    if (pen >= 0 && outline_colour >= 0) {
        Select_Plot_Colour((unsigned)outline_colour);
        Grafic_Polygon_Outline(4, px, py);
    }
    Grafic_End_Group();
}

void Plot_Slot(double x, double y, double r, double l, double angle_degrees, int fill_colour,
               int filling, int pen, int outline_colour)
{
    if (r < 0.1 || l < r - 0.01) return;
    // The half circle about (l/2, 0) from its top round to its bottom, then
    // the one about (-l/2, 0) from its bottom round to its top.
    for (int k = 0; k < SLOT_POINTS; k++) {
        int step = k < SLOT_POINTS / 2 ? k : k - 1;
        double theta = step * PI / 8;
        s_slot_x[k] = (k < SLOT_POINTS / 2 ? l / 2 : -l / 2) + r * std::sin(theta);
        s_slot_y[k] = r * std::cos(theta);
    }
    if (std::fabs(angle_degrees) > 0.01) {
        double a = angle_degrees * PI / 180.0;
        double c = std::cos(a), s = std::sin(a);
        for (int k = 0; k < SLOT_POINTS; k++) {
            double u = s_slot_x[k], v = s_slot_y[k];
            s_slot_x[k] = u * c + v * s;
            s_slot_y[k] = v * c - u * s;
        }
    }
    for (int k = 0; k < SLOT_POINTS; k++) {
        s_slot_x[k] += x;
        s_slot_y[k] += y;
    }
    _Plot_Symbol(SLOT_POINTS, s_slot_x, s_slot_y, fill_colour, filling, pen, outline_colour);
}

void Plot_Fillet_Quadrant(double x, double y, double r, int quadrant, int fill_colour, int pen,
                          int outline_colour)
{
    if (r < 0.001 || quadrant < 0 || quadrant > 3) return;
    Plot_Fillet_Wedge(x, y, r, quadrant * PI / 2, PI / 2, fill_colour, pen, outline_colour);
}
