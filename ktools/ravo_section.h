// ravo_section.h - line symbols with arrowheads: a single axis arrow with a
// cross tick at its root and a label beyond its tip, a dimension drawn as a
// line with open arrowheads at both ends and texts above and below, and a
// section line, dash-dotted, with end strokes that carry filled heads and
// labels. Each is one group in the current graphic block. Points are world
// coordinates, angles radians; the constant sizes are block units.
#ifndef KX_KTOOLS_RAVO_SECTION_H
#define KX_KTOOLS_RAVO_SECTION_H

// Arrow of length L (block units) from the root (x, y) along angle; filled
// head in fill mode, turned label beyond the tip, cross tick at the root.
void Grafic_Axis_Arrow(double x, double y, double length, double angle, const char* label);
// Line between the points with open heads pointing at both; text_1 above the
// middle, text_2 below it, or in a gap of the line when text_1 is empty.
void Grafic_Arrow_Dimension(double x1, double y1, double x2, double y2, const char* text_1,
                            const char* text_2);
// Dash-dot line between the points; at each end whose label is not null a
// stroke of length 2 d (world) to the left of the direction (to the right for
// a negative d) with a filled head at its end and the label beyond it.
void Grafic_Section_Line(double x1, double y1, double x2, double y2, double d,
                         const char* label_1, const char* label_2);

#endif
