// ravo_loads.h - load symbols: a point load as a vertical or horizontal arrow
// with its label, a uniform line load as a row of equal arrows between a base
// line and a top line with a label on a blanked box, and a line load whose
// ordinate changes linearly from one end to the other (trapezoid load). Each
// is one group in the current graphic block. Positions and arrow lengths are
// world units; text heights are block units. The line loads draw their
// arrows along -y with filled heads 0.15 times their length.
#ifndef KX_KTOOLS_RAVO_LOADS_H
#define KX_KTOOLS_RAVO_LOADS_H

// Arrow of length s pointing at (x, y) from above (from the +x side), label
// beyond its end; in a block whose y axis runs downward s is taken negated.
void Grafic_Point_Load_Vertical(double x, double y, double s, const char* text);
void Grafic_Point_Load_Horizontal(double x, double y, double s, const char* text);
// One arrow for every 0.2 paper units of the x extent (at least 3 arrows),
// tips on the load line (x1, y1)-(x2, y2), length L. Nothing for an x extent
// within 0.00001 of 0.
void Grafic_Line_Load_Uniform(double x1, double y1, double x2, double y2, double length,
                              double text_height, const char* text);
// One arrow for every 2 paper units of the x extent (at least 3), tips on the
// load line, lengths from q1 to q2; the top line through their tails.
void Grafic_Line_Load_Trapezoid(double x1, double y1, double x2, double y2, double q1, double q2,
                                double text_height, const char* text);

#endif
