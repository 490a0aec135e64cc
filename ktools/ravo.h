// ravo.h - composite drawings of the print-list pictures: dimension lines and
// the axis cross. Each draws one group into the current graphic block through
// the primitives of the graphic writer, so an open plan file receives it too.
// Points are world coordinates; sizes (h, L) are block units, converted to
// world units through the block scales. After a call the plan pen, filling,
// line type and font and both angles are as before; the element lines for pen,
// line type, filling and text height that it wrote stay in force in the block.
#ifndef KX_KTOOLS_RAVO_H
#define KX_KTOOLS_RAVO_H

// Dimension-style bits (Grafic_Set_Dimension_Style).
enum {
    DIMENSION_NO_MARK_FIRST  = 1,   // no end mark and no cross line at the first point
    DIMENSION_NO_MARK_SECOND = 2,   // the same at the second point
    DIMENSION_DOT_MARKS      = 8,   // dots instead of slashes
    DIMENSION_KEEP_UNIT      = 16   // unit and metre forms keep their unit (ravo_units.h)
};

// One dimension with the given label and raised suffix. Position -1 puts the
// label before the first point, 1 beyond the second, other values in the
// middle; a middle label of a dimension shorter than minimum is staggered.
// Returns 0, or 2.0 / 3.2 for a staggered label.
double Grafic_Dimension_Labelled(double x1, double y1, double x2, double y2, double h,
                                 const char* label, const char* suffix, double minimum,
                                 int position);
// The measured length as whole units with a raised tenths suffix; side -2 to 2
// chooses where the label goes.
double Grafic_Dimension_Line(double x1, double y1, double x2, double y2, double h, int side);
// Where the front ends put the label of a dimension whose label is width wide
// and whose written value is value (both in counted units): side -2 and 2 put
// a label wider than the value beyond the first (-2) or second (2) point and
// otherwise in the middle, never staggered; -1 and 1 at that end; any other
// side in the middle. Returns the position code; *minimum is the length below
// which a middle label is staggered (width, or 0 for sides -2 and 2).
int Dimension_Label_Position(int side, double width, double value, double* minimum);
// The same dimension moved by offset to the left of the direction 1 -> 2.
double Grafic_Dimension_Line_Offset(double x1, double y1, double x2, double y2, double offset,
                                    double h, int side);

// Two arrows at right angles from (x, y), the first along angle (radians),
// each of length L (block units) with a filled head and its label at the tip.
void Grafic_Axis_Cross(double x, double y, const char* label_1, const char* label_2, double length,
                       double angle);

#endif
