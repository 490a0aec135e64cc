// koliplot_state.h - the drawing state of the graphic writer as its own
// modules see it (koliplot*, koliplan, ravo), and the helpers they share (the
// one-line texts also with the print-list writers koliwrt*):
// turning a point into the block, growing the extent, the plan y and the
// guard of texts written between the quote bytes « and ».
// Callers outside the writer use the operations of koliplot.h instead.
#ifndef KX_KTOOLS_KOLIPLOT_STATE_H
#define KX_KTOOLS_KOLIPLOT_STATE_H

#include <cstdio>
#include <string>

struct Grafic_Group_Save {
    int    pen;
    int    filling;
    int    linetype;
    int    font;
    double text_angle;
    double block_angle;
};

struct Grafic_Colour_Register {
    int    red;
    int    green;
    int    blue;
    double brightness;   // percentage by which the lightness is changed
};

struct Grafic_Writer_State {
    FILE*  stream;             // receives every element line
    FILE*  remembered;         // saved by Grafic_Redirect_Stream
    double sx, sy;             // world-to-block factors
    double max_scale;          // larger of sx and sy
    double block_angle;        // radians
    double text_angle;         // radians
    int    y_flip;             // 1 when the block's y axis runs downward
    int    x_order;            // 1 when x2 > x1 in the window, else 3
    int    fill_mode;
    int    colour_mode;
    Grafic_Group_Save saved;   // one level, not a stack
    int    version;
    int    mark_value;
    int    dimension_style;    // flag bits read by the dimension lines
    Grafic_Colour_Register colour[2];
};

extern Grafic_Writer_State Grafic_Writer;

// Turns a world point by the block angle about the origin, in place.
void Grafic_Turn_Point(double* x, double* y);
// Grows Grafic_Extent by a world point.
void Grafic_Grow_Extent(double x, double y);
// The plan y of a turned y: mirrored to Grafic_Flip_Sum - y in a flipped block.
double Grafic_Plan_Y(double y);
// An angle above 2 pi reduced by whole turns into (0, 2 pi]; others unchanged.
double Grafic_Reduce_Angle(double t);
// Degenerate input of a composite drawing. A drawing that leaves itself out
// (or draws only its defined minimum) says so in one line on standard error,
// "Druckliste: <drawing>: <why>", in the terminal's character set. Counts of steps, ticks and arrows that the
// drawings derive from their input are bounded by GRAFIC_MAX_STEPS.
#define GRAFIC_MAX_STEPS 10000
void Grafic_Tell(const char* drawing, const char* why);
// 1 when the block's scales are positive and finite; otherwise tells and 0.
int Grafic_Scales_Usable(const char* drawing);
// 1 when the n values are all finite; otherwise tells and 0.
int Grafic_Values_Finite(const char* drawing, int n, const double* values);
// The text as one line: line ends become blanks (captions, plan title).
std::string Grafic_One_Line(const char* text);
// The text as it may stand between « and » on one line: the closing quote
// byte and line ends become blanks.
std::string Grafic_Quoted_Text(const char* text);

#endif
