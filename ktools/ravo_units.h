// ravo_units.h - further front ends of the dimension core: a dimension
// counted in a given unit and rounded to halves or tenths, a dimension of a
// length in metres written in centimetres or metres, and a chain of metre
// dimensions along a line. Points are world coordinates; h is the size of the
// dimension in block units (as for Grafic_Dimension_Line). They share the
// core's drawing, label placement, stagger rule and group.
// Style bit DIMENSION_KEEP_UNIT (ravo.h): the unit form never switches to the
// next larger unit and the metre form always writes metres.
#ifndef KX_KTOOLS_RAVO_UNITS_H
#define KX_KTOOLS_RAVO_UNITS_H

// The distance counted in |unit|: a positive unit rounds to halves (raised
// suffix 5), a negative one writes tenths as the suffix; 100 units and more
// are written in the next unit, a hundred times larger. Side -2 to 2 as for
// Grafic_Dimension_Line. 0 and nothing drawn for a unit within 0.00001 of 0;
// otherwise the core's result.
double Grafic_Dimension_Units(double x1, double y1, double x2, double y2, double h, double unit,
                              int side);
// A distance in metres: below 1 m in centimetres with a raised half, from
// 1 m in metres with two decimals. 0 and nothing drawn below 0.01 m.
double Grafic_Dimension_Metres(double x1, double y1, double x2, double y2, double h);
// The n points projected onto the line (x1, y1)-(x2, y2) and dimensioned in
// metres piece by piece, in their order along the line from its first point
// toward its second. Pieces shorter than 0.01 m are left as gaps.
void Grafic_Dimension_Chain(int n, const double x[], const double y[], double x1, double y1,
                            double x2, double y2, double h);

#endif
