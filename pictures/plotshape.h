// plotshape.h - shape primitives of the print-list pictures: rings and discs,
// thick lines, coloured polygons, bands and boxes, 16- and 6-cornered symbols,
// a rotated rectangle, a slot and a fillet wedge per quadrant.
// Coordinates are those of the current graphic block; angles are radians
// except the slot's, which is in degrees. Colours are indices of the plot
// colour table; fillings are filling numbers; pens are pen numbers. Every
// operation that draws is one group of its own, except Plot_Thick_Line, which
// draws into the caller's group. A negative colour or pen leaves out the fill
// or the outline it belongs to; sizes below an operation's limit write nothing,
// not even an empty group.
#ifndef KX_PICTURES_PLOTSHAPE_H
#define KX_PICTURES_PLOTSHAPE_H

#define PLOT_RING_MAX_POINTS 64

// A disc of n points (1 <= n <= 64) about (cx, cy), or a ring when
// 0 < r_inner < r_outer (or r_outer < r_inner < 0): 2n + 2 points with a seam
// along angle 0. Nothing without a fill colour or with neither pen nor outline
// colour; the outline (both given) uses pen 2.
void Plot_Ring(double cx, double cy, double r_outer, double r_inner, int n, int fill_colour,
               int filling, int pen, int outline_colour);
// A line of width w as a filled band in the current colour and filling, with
// the centre line first when asked; one plain line for |w| < 0.01.
void Plot_Thick_Line(double x1, double y1, double x2, double y2, double w, int centre_line);
void Plot_Coloured_Polygon(int n, const double x[], const double y[], int fill_colour,
                           int filling, int pen, int outline_colour);
// The parallelogram A - o, B - o, B + o, A + o with o = (dx/2, dy/2).
void Plot_Coloured_Band(double xa, double ya, double xb, double yb, double dx, double dy,
                        int fill_colour, int filling, int pen, int outline_colour);
void Plot_Coloured_Box(double x1, double y1, double x2, double y2, int fill_colour, int filling,
                       int pen, int outline_colour);
// 16 points on the circle of radius r from the top towards +x; nothing for r < 0.1.
void Plot_Circle_Polygon(int fill_colour, int filling, int pen, double x, double y, double r,
                         int outline_colour);
// 6 points with a corner at the top; nothing for r < 0.1.
void Plot_Hexagon(int fill_colour, int filling, int pen, double x, double y, double r,
                  int outline_colour);
// Plot_Circle_Polygon for r > 0.1.
void Plot_Circle_Symbol(double x, double y, double r, int fill_colour, int filling, int pen,
                        int outline_colour);
// The rectangle w x h centred on (x, y), turned about it by the angle.
void Plot_Rotated_Rectangle(double x, double y, double w, double h, double angle,
                            int fill_colour, int filling, int pen, int outline_colour);
// A slot of radius r whose half circles lie l apart, turned by the angle in
// degrees about (x, y); nothing for r < 0.1 or l < r - 0.01.
void Plot_Slot(double x, double y, double r, double l, double angle_degrees, int fill_colour,
               int filling, int pen, int outline_colour);
// Plot_Fillet_Wedge of a quarter circle in quadrant 0 to 3 (start 0, pi/2, pi,
// 3pi/2); nothing for r < 0.001 or another quadrant.
void Plot_Fillet_Quadrant(double x, double y, double r, int quadrant, int fill_colour, int pen,
                          int outline_colour);

#endif
