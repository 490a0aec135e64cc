// koliplot_arc.h - circular primitives of the graphic writer: arcs as chains of
// lines, filled circles and rings as polygons (true circular edges in the plan
// file), filled sectors and slots. Sizes are diameters in world units; angles
// of arcs and sectors are degrees from the x axis toward the y axis, a sweep
// counted counter-clockwise from the start.
#ifndef KX_KTOOLS_KOLIPLOT_ARC_H
#define KX_KTOOLS_KOLIPLOT_ARC_H

void Grafic_Arc(double cx, double cy, double d, double start, double sweep);
// Keeps the arc circular on paper when the scales differ; no plan lines.
void Grafic_Arc_Undistorted(double cx, double cy, double d, double start, double sweep);
void Grafic_Filled_Circle(double cx, double cy, double d);
void Grafic_Filled_Circle_Undistorted(double cx, double cy, double d);
void Grafic_Filled_Sector(double cx, double cy, double d, double start, double sweep);
void Grafic_Filled_Ring(double cx, double cy, double outer_d, double inner_d);
// Slot of width w and length h around (x, y): lying for w > h (w wide, h high),
// upright otherwise (w wide, h + w high).
void Grafic_Slot_Outline(double x, double y, double w, double h);
void Grafic_Filled_Slot(double x, double y, double w, double h);

#endif
