// ravo_arrows.h - arrow symbols: an arrow given by its tip and direction, an
// arrow between two points, an arrow with a label beyond its tail, and a
// curved arrow along an arc with a label, as used for moments and rotations.
// Each is one group in the current graphic block. Coordinates and lengths are
// world units, angles radians counter-clockwise from the x axis; text heights
// are block units.
// Head type: 0 open (three lines from the tip), 1 outlined triangle, 2 filled
// triangle (in fill mode; filling 55), any other value no arrow at all.
#ifndef KX_KTOOLS_RAVO_ARROWS_H
#define KX_KTOOLS_RAVO_ARROWS_H

enum {
    ARROW_HEAD_OPEN     = 0,
    ARROW_HEAD_OUTLINED = 1,
    ARROW_HEAD_FILLED   = 2
};

// Tip at (x, y), pointing along angle; shaft length L, head length and width.
void Grafic_Arrow_At(double x, double y, double angle, double length, double head_length,
                     double head_width, int head_type);
// From (x2, y2) to the tip (x1, y1).
void Grafic_Arrow_Between(double x1, double y1, double x2, double y2, double head_length,
                          double head_width, int head_type);
// Grafic_Arrow_At with the text beyond the tail, aligned clear of it.
void Grafic_Arrow_Labelled(double x, double y, double angle, double length, double head_length,
                           double head_width, int head_type, double text_height,
                           const char* text);
// Arc of radius |r| about (cx, cy) from a1 to a2 and a labelled arrow of
// length L on the tangent at its end, pointing counter-clockwise (for r < 0
// the arrow stands opposite the arc's end, across the centre).
void Grafic_Arc_Arrow(double cx, double cy, double r, double a1, double a2, double length,
                      double head_width, int head_type, double text_height, const char* text);

#endif
