// winprim.h - small drawings in window pixels on the GUI library's pixel
// calls: polygons, rectangles, circles and hexagons as polygons, texts with a
// font choice, arrows, arcs and symbol outlines.
// Colours are colour indices; a negative fill leaves the filling out, a
// negative width or line colour the outline. Every function keeps the
// caller's foreground colour. Angles are radians unless a name says degrees.
#ifndef KX_PICTURES_WINPRIM_H
#define KX_PICTURES_WINPRIM_H

// The polygon of n points filled, and its n closing edges from point i - 1 to
// point i mod n drawn with lines of the width. One point draws one pixel.
void Draw_Filled_Polygon(int n, const int* xs, const int* ys, int fill, int width, int line);
// The same, the edges walked from point 0 to point n - 1 and back to point 0.
void Draw_Screen_Polygon(int n, const int* xs, const int* ys, int fill, int width, int line);
void Draw_Screen_Quad(const int xs[4], const int ys[4], int fill, int width, int line);
void Fill_Screen_Rectangle(int x1, int y1, int x2, int y2, int colour);
void Draw_Screen_Rectangle(int x1, int y1, int x2, int y2, int fill, int width, int line);
void Draw_Screen_Thick_Line(int x1, int y1, int x2, int y2, int colour, int width);
// Text in raster font 0x1002 (kind 1, 5 px a character), 0x1001 (kind 2, 8 px)
// or 0x1000 (other kinds, 6.5 px); align 1 ends the text at x.
void Draw_Screen_Text(int x, int y, const char* text, int align, int colour, int kind);
// 16-gons and hexagons: (cx + R(r sin t), cy + R(r cos t)).
void Draw_Screen_Circle16(int cx, int cy, int r, int fill, int width, int line);
void Draw_Circle16_Symbol(int cx, int cy, int r, int fill, int width, int line);
void Draw_Hexagon_Symbol(int cx, int cy, int r, int fill, int width, int line);
void Draw_Circle_Hexagon_End_Symbol(int x, int y, int flag_1, int flag_2, int flag_3, int r,
                                    int colour);
void Draw_Circle_Or_Hexagon(int x, int y, int size_1, int size_2, int r_1, int r_2, int fill,
                            int line);
// Arrows: a head with its tip at (x, y), a straight arrow, a curved one.
void Draw_Arrow_Head(int x, int y, double angle);
void Draw_Straight_Arrow(int x, int y, int length, int head_at_end, const char* text,
                         double angle);
void Draw_Curved_Arrow(int x, int y, int size, int clockwise, const char* text, double angle);
// A black line with a white dot ringed black at each end and its text.
void Draw_Marked_Line(int x1, int y1, int x2, int y2, const char* text, int align);
// Sectors: a quarter disc, an arc sector in degrees, a quadrant wedge.
void Draw_Quarter_Disc(int x, int y, int r, int quadrant, int fill, int width);
void Draw_Arc_Sector(int cx, int cy, int rx, int ry, double start_deg, double end_deg, int fill,
                     int width);
void Draw_Quadrant_Wedge(int x, int y, int r, int quadrant, int fill, int width, int line);
void Draw_Rotated_Rectangle(int cx, int cy, int w, int h, double angle, int fill, int width,
                            int line);
// Symbol outlines with cut corners, in orientations 0 .. 3 (quarter turns).
void Draw_Six_Point_Symbol(int x, int y, int size, int offset, int orientation, int colour,
                           int fill, int line);
void Draw_Eight_Point_Symbol(int x, int y, int length, int offset, int size, int orientation,
                             int colour, int fill, int line);
void Draw_Rotated_Eight_Point_Symbol(int x, int y, int length, int offset, int size,
                                     double angle, int colour, int fill, int line);
// A bar of the box with end plates of the given thicknesses and end symbols.
void Draw_Composite_Side_Symbol(int x1, int y1, int x2, int y2, int t_1, int t_2, int size,
                                int orientation, int fill, int line);
void Draw_Rotated_Composite_Symbol(int cx, int cy, int length, int width, int t_1, int t_2,
                                   int size, double angle, int fill, int line);
// Two half 16-gons of radius r joined by straight sides, overall length L,
// turned by the angle (degrees) and moved to (x, y).
void Draw_Stadium_Shape(int x, int y, int r, int length, double angle_deg, int fill, int width,
                        int line);
// count points of a quarter ellipse, phi = k (pi/2)/(count + 1), k = first + 1 ..
void Quarter_Ellipse_Points(int cx, int cy, int rx, int ry, int xs[], int ys[], int first,
                            int count, int order);

#endif
