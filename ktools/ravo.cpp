// ravo.cpp - dimension lines and the axis cross of the print-list pictures.
// A dimension turns its end points into the block frame once and then sets
// the block angle to 0 for its own group, so every offset (overshoot, cross
// lines, end marks, label) is laid out in block units along the turned line.
// The stagger toggle alternates the label offset of short middle-placed
// dimensions; opening a block and every long dimension clear it.
#include "ktools/ravo.h"

#include "ktools/koliplan.h"
#include "ktools/koliplot.h"
#include "ktools/koliplot_arc.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_state.h"
#include "ktools/koliplot_text.h"
#include "ktools/ktools_util.h"
#include "lib/ctools.h"

#include <cmath>
#include <cstring>

static const double DOT_DIAMETER = 0.075;   // block units
// Half length of a slash mark per h, 0.4 sqrt(2), enlarged by 1.5 below.
static const double SLASH_HALF = 0.5656854249492381;

struct Dimension_Frame {
    double x1, y1, x2, y2;   // end points, turned into the block frame
    double c, s;             // direction cosine and sine
    double h, sx, sy;
};

static void _Line_Style(void)
{
    Grafic_Set_Pen(1);
    if (Plan_Get_Stream()) Plan_Set_Pen(1);
    Grafic_Set_Dash_Pattern(0);
    if (Plan_Get_Stream()) Plan_Set_Linetype(0);
}

// The line with its overshoot h beyond both points, and the
// cross lines 4 h to the left and 2 h to the right of each end.
static void _Line_And_Cross_Lines(const Dimension_Frame& d, int style)
{
    double c = d.c, s = d.s, h = d.h;
    Grafic_Line(d.x1 - c * h / d.sx, d.y1 - s * h / d.sy, d.x2 + c * h / d.sx,
                d.y2 + s * h / d.sy);
    if (!(style & DIMENSION_NO_MARK_FIRST))
        Grafic_Line(d.x1 - 4 * h * s / d.sx, d.y1 + 4 * h * c / d.sy, d.x1 + 2 * h * s / d.sx,
                    d.y1 - 2 * h * c / d.sy);
    if (!(style & DIMENSION_NO_MARK_SECOND))
        Grafic_Line(d.x2 - 4 * h * s / d.sx, d.y2 + 4 * h * c / d.sy, d.x2 + 2 * h * s / d.sx,
                    d.y2 - 2 * h * c / d.sy);
}

// End marks of a dimension line: dots of 0.075 block units, or slashes at 45 degrees to the line.
static void _End_Marks(const Dimension_Frame& d, int style, double a)
{
    bool first = !(style & DIMENSION_NO_MARK_FIRST), second = !(style & DIMENSION_NO_MARK_SECOND);
    if (style & DIMENSION_DOT_MARKS) {
        Grafic_Set_Filling(0);
        double dot = DOT_DIAMETER / d.sx;
        if (first) {
            Grafic_Filled_Circle(d.x1, d.y1, dot);
            Grafic_Arc(d.x1, d.y1, dot, 0.0, 360.0);
        }
        if (second) {
            Grafic_Filled_Circle(d.x2, d.y2, dot);
            Grafic_Arc(d.x2, d.y2, dot, 0.0, 360.0);
        }
        return;
    }
    double b = a + M_PI / 4;
    double dx = 1.5 * SLASH_HALF * d.h * cos(b) / d.sx;
    double dy = 1.5 * SLASH_HALF * d.h * sin(b) / d.sy;
    if (Grafic_Writer.y_flip) dy = -dy;
    if (first) Grafic_Line(d.x1 - dx, d.y1 - dy, d.x1 + dx, d.y1 + dy);
    if (second) Grafic_Line(d.x2 - dx, d.y2 - dy, d.x2 + dx, d.y2 + dy);
}

// Label of a dimension line: where the label's centre goes, and the result of the call.
static double _Label_Centre(const Dimension_Frame& d, double len, const char* label,
                            double minimum, int position, double* cx, double* cy)
{
    double mx = (d.x1 + d.x2) / 2, my = (d.y1 + d.y2) / 2;
    if (len < minimum && position == 0) {
        double factor = 2.8, result = 2.0;
        if (Dimension_Stagger_Switch && Dimension_Stagger_Toggle == 1) {
            Dimension_Stagger_Toggle = 0;
            factor = 4.0;
            result = 3.2;
        } else {
            Dimension_Stagger_Toggle = 1;
        }
        double off = 2 * d.h * factor / d.sy;
        *cx = mx - d.s * off;
        *cy = my + d.c * off;
        return result;
    }
    Dimension_Stagger_Toggle = 0;
    double g = 1.6 * d.h / d.sy, k = (double)strlen(label);
    if (position == -1) {
        *cx = d.x1 - d.s * g - d.c * k * d.h / d.sx;
        *cy = d.y1 + d.c * g - d.s * k * d.h / d.sy;
    } else if (position == 1) {
        *cx = d.x2 - d.s * g + d.c * k * d.h / d.sx;
        *cy = d.y2 + d.c * g + d.s * k * d.h / d.sy;
    } else {
        *cx = mx - d.s * g;
        *cy = my + d.c * g;
    }
    return 0.0;
}

// The label reads along the line (upside down corrected in a flipped block).
static void _Set_Label_Angle(double a)
{
    double t = a;
    if (Grafic_Writer.y_flip) t += M_PI;
    Grafic_Writer.text_angle = Grafic_Reduce_Angle(t * Grafic_Axis_Sign);
}

double Grafic_Dimension_Labelled(double x1, double y1, double x2, double y2, double h,
                                 const char* label, const char* suffix, double minimum,
                                 int position)
{
    if (!label) label = "";
    if (!suffix) suffix = "";
    // The marks and the label are sized in block units through the scales.
    if (!Grafic_Scales_Usable("Maßlinie")) return 0.0;
    Grafic_Begin_Group();
    Dimension_Frame d = {x1, y1, x2, y2, 0.0, 0.0, h, Grafic_Writer.sx, Grafic_Writer.sy};
    Grafic_Turn_Point(&d.x1, &d.y1);
    Grafic_Turn_Point(&d.x2, &d.y2);
    Grafic_Writer.block_angle = 0.0;
    double len = Round_Decimals(Point_Distance(d.x1, d.y1, d.x2, d.y2), 2);
    if (!(len >= 0.01)) {
        Grafic_End_Group();
        return 0.0;
    }
    _Line_Style();
    double a = Line_Angle(d.x1, d.y1, d.x2, d.y2);
    d.c = cos(a);
    d.s = sin(a);
    int style = Grafic_Writer.dimension_style;
    _Line_And_Cross_Lines(d, style);
    _End_Marks(d, style, a);
    _Set_Label_Angle(a);
    if (Plan_Get_Stream()) Plan_Set_Font(2);
    double th = 2.1 * h;
    Grafic_Set_Text_Height(th);
    Grafic_Code_8(6);
    double cx, cy;
    double result = _Label_Centre(d, len, label, minimum, position, &cx, &cy);
    Grafic_Text_Centred_Rotated(cx, cy, label);
    if (suffix[0]) {
        double k = (double)strlen(label);
        double e = Grafic_Axis_Sign * 0.4 * k * th / d.sx, g = 0.25 * th / d.sy;
        Grafic_Set_Text_Height(0.75 * th);
        Grafic_Text_Rotated(cx + d.c * e - d.s * g, cy + d.s * e + d.c * g, suffix);
    }
    Grafic_End_Group();
    return result;
}

// The label is the whole part of the length at one decimal, the suffix its
// tenths (a blank when they round to 0). Side -2 and 2 keep the label off a
// line narrower than it; -1 and 1 place it at an end; other values in the
// middle, staggered when it is wider than the line.
double Grafic_Dimension_Line(double x1, double y1, double x2, double y2, double h, int side)
{
    double length = Round_Decimals(Point_Distance(x1, y1, x2, y2), 1);
    double whole = std::trunc(length + 0.0001);
    double tenths = length - whole;
    char label[64], suffix[64];
    if (tenths < 0.05)
        snprintf(suffix, sizeof suffix, " ");
    else
        snprintf(suffix, sizeof suffix, "%.0lf", tenths * 10);
    snprintf(label, sizeof label, "%.0f", whole);
    double width = (double)strlen(label) * 2 * h / Grafic_Writer.max_scale;
    double minimum;
    int position = Dimension_Label_Position(side, width, whole, &minimum);
    return Grafic_Dimension_Labelled(x1, y1, x2, y2, h, label, suffix, minimum, position);
}

int Dimension_Label_Position(int side, double width, double value, double* minimum)
{
    *minimum = 0.0;
    if (side == -2 || side == 2) return width > value ? side / 2 : 0;
    *minimum = width;
    return (side == -1 || side == 1) ? side : 0;
}

double Grafic_Dimension_Line_Offset(double x1, double y1, double x2, double y2, double offset,
                                    double h, int side)
{
    double t = atan2(y2 - y1, x2 - x1);
    double dx = -offset * sin(t), dy = offset * cos(t);
    return Grafic_Dimension_Line(x1 + dx, y1 + dy, x2 + dx, y2 + dy, h, side);
}

// ---------------------------------------------------------------------------
// Axis cross
// ---------------------------------------------------------------------------

// One arrow of the cross from local points (shaft end, head, label anchor),
// placed at the root along the angle.
static void _Axis_Arrow(double lx[6], double ly[6], double x, double y, double angle,
                        const char* label)
{
    Points_To_Global(lx, ly, 6, x, y, angle, 1.0);
    Grafic_Line(lx[0], ly[0], lx[1], ly[1]);
    if (Grafic_Writer.fill_mode) Grafic_Filled_Triangle(lx + 2, ly + 2);
    // A plain text stands at the unturned point: in a turned block (an
    // angle's section picture) the label is a turned text, upright on the
    // paper, at the turned end of its arrow.
    if (std::fabs(Grafic_Writer.block_angle) < 0.0005) {
        Grafic_Text_Centred(lx[5], ly[5], label ? label : "");
        return;
    }
    const double text_angle = Grafic_Get_Text_Angle();
    Grafic_Set_Text_Angle(Grafic_Writer.block_angle * Grafic_Axis_Sign);
    Grafic_Text_Centred_Rotated(lx[5], ly[5], label ? label : "");
    Grafic_Set_Text_Angle(text_angle);
}

void Grafic_Axis_Cross(double x, double y, const char* label_1, const char* label_2, double length,
                       double angle)
{
    Grafic_Begin_Group();
    Grafic_Set_Pen(4);
    Grafic_Set_Dash_Pattern(0);
    Grafic_Set_Filling(55);
    Grafic_Set_Text_Height(length > 0.75 ? 0.25 * length : 0.1875);
    Grafic_Code_8(6);
    double ls = length / Grafic_Writer.max_scale;
    double a = 0.2 * ls, b = 0.5 * a;
    double x1[6] = {0.0, ls - b, ls, ls - a, ls - a, ls};
    double y1[6] = {0.0, 0.0, 0.0, b, -b, -1.5 * a};
    _Axis_Arrow(x1, y1, x, y, angle, label_1);
    double x2[6] = {0.0, 0.0, 0.0, -b, b, -1.5 * a};
    double y2[6] = {0.0, ls - b, ls, ls - a, ls - a, ls};
    _Axis_Arrow(x2, y2, x, y, angle, label_2);
    Grafic_End_Group();
}
