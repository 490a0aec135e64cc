// koliplot_line.h - groups and straight primitives of the graphic writer:
// lines, thick lines, polygons and outlines, rectangles (outlined, filled,
// with a hole), an open arrow and a filled area with polygonal and circular
// holes; the dimension-style setters and four sort comparators.
// Coordinates and sizes are world values. Each operation writes its element
// lines into the current graphic block and, while a plan file is open, its
// entities into the plan file. Point arrays are read only.
#ifndef KX_KTOOLS_KOLIPLOT_LINE_H
#define KX_KTOOLS_KOLIPLOT_LINE_H

// Groups: one save area for plan pen, filling, line type, font, text angle and
// block angle; an inner begin overwrites what an outer one saved.
void Grafic_Begin_Group(void);
void Grafic_End_Group(void);

void Grafic_Line(double x1, double y1, double x2, double y2);
// Line between two offsets from the origin (ox, oy); offsets scale by sx in
// both directions. Nothing goes to the plan file.
void Grafic_Line_Relative(double dx1, double dy1, double dx2, double dy2, double ox, double oy);
void Grafic_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline);

// Filled polygons: NGon in any fill mode, Filled_Polygon only in fill mode.
void Grafic_Filled_NGon(int n, const double x[], const double y[]);
void Grafic_Filled_Triangle(const double x[3], const double y[3]);
void Grafic_Filled_Quad(const double x[4], const double y[4]);
void Grafic_Filled_Polygon(int n, const double x[], const double y[]);
// Closed for n > 0, open for n < 0 (|n| points).
void Grafic_Polygon_Outline(int n, const double x[], const double y[]);

void Grafic_Rectangle_Outline(double x1, double y1, double x2, double y2);
void Grafic_Rectangle_Outline_Centred(double cx, double cy, double width, double height);
void Grafic_Filled_Rectangle(double x1, double y1, double x2, double y2);
void Grafic_Filled_Rectangle_Centred(double cx, double cy, double width, double height);
void Grafic_Filled_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double ix1,
                                       double iy1, double ix2, double iy2);

// Open arrow with its tip at (x1, y1).
void Grafic_Arrow(double x1, double y1, double x2, double y2, double head_length,
                  double head_width);

// Outer polygon of n points; holes polygonal holes of hole_counts[k] points
// each, one after the other in hole_x[] and hole_y[]; circles circular holes
// with centres (cx[i], cy[i]) and areas[i].
void Grafic_Filled_Area_With_Holes(int n, const double x[], const double y[], int holes,
                                   const int hole_counts[], const double hole_x[],
                                   const double hole_y[], int circles, const double cx[],
                                   const double cy[], const double areas[]);

// Dimension style bits and the stagger switch of the dimension lines.
void Grafic_Set_Dimension_Style(int bits);
void Dimension_Stagger_Off(void);
void Dimension_Stagger_On(void);

// Comparators for qsort: on doubles, and on the second double of pairs.
int Compare_Doubles_Descending(const void* a, const void* b);
int Compare_Doubles_Ascending(const void* a, const void* b);
int Compare_Second_Descending(const void* a, const void* b);
int Compare_Second_Ascending(const void* a, const void* b);

#endif
