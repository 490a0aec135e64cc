// screenxf.h - what the window pictures share: the screen transform between
// section coordinates and window pixels, turning pixel points about a pivot,
// the inner points of a quarter-circle fillet, and five small drawn shapes
// (circle, ring, weld triangle, fillet wedge, labelled axis arrow).
// Window pixels: x to the right, y downwards. Section coordinates: +y to the
// left, +z downwards on the screen. Lengths become pixels through
// Round_To_Int (lib/ctools_num.h). Every shape but the arrow keeps the
// caller's foreground colour; a negative colour or width leaves its part out
// where a function says so.
#ifndef KX_PICTURES_SCREENXF_H
#define KX_PICTURES_SCREENXF_H

// Maps section coordinates to pixels: px = x0 - R(y scale), py = y0 + R(z scale).
struct Screen_Transform {
    int    x0, y0;   // pixel of the section origin
    double scale;    // pixels per unit of the section coordinates
};

// The transform of the last line-form picture; 0, 0, 0.0 before the first.
void Set_Screen_Transform(int x0, int y0, double scale);
Screen_Transform Get_Screen_Transform(void);

// The two callbacks of the model drawing. Screen_To_World writes nothing
// while the scale's magnitude is 0.001 or less.
void World_To_Screen(float y, float z, int* px, int* py);
void Screen_To_World(int px, int py, float* y, float* z);

// Turns pixel points counter-clockwise on the screen by the angle (radians)
// about the pivot, each result rounded; exact at the quarter turns 0, pi/2,
// pi and 3pi/2.
void Rotate_Screen_Points(int px, int py, int xs[], int ys[], int n, double angle);
void Rotate_Screen_Quad(int px, int py, int xs[4], int ys[4], double angle);
void Rotate_Screen_Point(int px, int py, int* x, int* y, double angle);

// The points at (k + 1), (k + 2), (k + 3) times 22.5 degrees of the ellipse
// about (cx, cy), counted from straight up towards +x; first and third
// exchanged for a negative order.
void Screen_Fillet_Arc_Points(int cx, int cy, int rx, int ry, int xs[3], int ys[3], int k,
                              int order);

enum { SCREEN_CIRCLE_MAX = 64 };

// An n-gon (n up to 64, points truncated) filled and outlined with wide lines.
void Draw_Screen_Circle(int cx, int cy, int r, int n, int fill, int width, int line);
// A ring of two n-gons filled as one polygon out along the ray of angle 0 and
// back, outlined circle by circle; a plain circle unless 0 < inner < outer or
// outer < inner < 0.
void Draw_Screen_Ring(int cx, int cy, int outer, int inner, int n, int fill, int width, int line);
// The right triangle (x, y), (x - a, y + b), and (x, y + b) for orientation 0,
// else (x - a, y), turned about (x, y); filled and edged one pixel wide.
void Draw_Weld_Triangle(int x, int y, int a, int b, double angle, int orientation, int fill,
                        int line);
// The corners that Draw_Weld_Triangle fills.
void Weld_Triangle_Points(int x, int y, int a, int b, double angle, int orientation, int xs[3], int ys[3]);
// The triangle of (x, y) and the two points at r along the start angle and
// start + sweep (counter-clockwise on the screen).
void Draw_Fillet_Wedge(int x, int y, int r, double start, double sweep, int fill, int width,
                       int line);
// The corners that Draw_Fillet_Wedge fills.
void Fillet_Wedge_Points(int x, int y, int r, double start, double sweep, int xs[3], int ys[3]);
// An arrow of the length from (x, y) away along the angle (0 to the left,
// pi/2 downwards), with its head L/3 long and 2L/9 wide and the label beyond
// the tip: 8 pixels past it for an arrow across the screen, its box 3 pixels
// below or above it (centred on the shaft) for an arrow down or up; drawn in
// the current colour.
void Draw_Axis_Arrow(int x, int y, int length, const char* label, double angle);
// The box (x0, y0, x1, y1, pixels) of the label that Draw_Axis_Arrow writes.
void Axis_Arrow_Label_Box(int x, int y, int length, const char* label, double angle, int box[4]);
// How far left of its root an arrow of the length drawn to the left (angle
// 0) reaches with its label: the label's left edge.
int Axis_Arrow_Reach_Left(int length);

#endif
