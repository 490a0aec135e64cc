// ravo_marks.h - level marks and support symbols of structural drawings: a
// level mark (a downward triangle on a level line with the level's texts), a
// bare level triangle, a water-level mark, a support triangle with optional
// hinge circle and roller line, and a fixed-support hatch. Each is one group
// in the current graphic block.
// The size s is in block units; every length of a symbol is a multiple of s
// converted to world units through the block scales. The level marks and the
// support triangle follow the directions of the block's axes, so that they
// look the same on paper whichever way the axes run; angles of the supports
// are degrees, turning the symbol clockwise about its point.
#ifndef KX_KTOOLS_RAVO_MARKS_H
#define KX_KTOOLS_RAVO_MARKS_H

// Triangle with its tip on (x, y), a level line of length l (in units of s)
// to the right, text_1 above left and text_2 above right; filling in fill mode.
void Grafic_Level_Mark(double x, double y, double l, const char* text_1, const char* text_2,
                       int filling, double s);
// Triangle with its tip on (x, y) and one text; filled (64) when the flag is set.
void Grafic_Level_Triangle(double x, double y, const char* text, int filled, double s);
// Filled level triangle and two short lines below the point.
void Grafic_Water_Level(double x, double y, const char* text, double s);
// Support triangle hanging from (x, y), the roller line below its base and
// the hinge circle at the point on request.
void Grafic_Support(double x, double y, double angle, int filling, int hinge, int roller,
                   double s);
// Base line through (x, y) with six hatch strokes on one side.
void Grafic_Support_Hatch(double x, double y, double angle, double s);

#endif
