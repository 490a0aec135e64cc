// koliplot_state.cpp - the drawing state of the graphic writer and the helpers
// its modules share. Owns the one writer record (stream, scales, angles, modes,
// colours, the group save area and the version value), the y sum of the window
// and the drawing extent (both declared for the callers in koliplot.h); the
// block opener of koliplot.cpp sets them, the drawing primitives read them. The
// module reaches neither the block nor the plan file: the plan writer and the
// graphic writer both stand on it.
#include "ktools/koliplot_state.h"

#include "lib/ctools_num.h"
#include "platform/qeltwin.h"

#include <algorithm>
#include <cmath>
#include <string>

double Grafic_Flip_Sum = 0.0;
double Grafic_Extent[4] = {CT_HUGE, CT_HUGE, -CT_HUGE, -CT_HUGE};

Grafic_Writer_State Grafic_Writer = {
    nullptr, nullptr, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 1, 1, {0, 0, 0, 0, 0.0, 0.0}, 338, 0, 0,
    {{0, 0, 0, 0.0}, {0, 0, 0, 0.0}}};

static const double TWO_PI = 2.0 * M_PI;

// ---------------------------------------------------------------------------
// Helpers shared by the writer's modules
// ---------------------------------------------------------------------------

void Grafic_Turn_Point(double* x, double* y)
{
    Points_To_Local(x, y, 1, 0.0, 0.0, Grafic_Writer.block_angle, 1.0);
}

void Grafic_Grow_Extent(double x, double y)
{
    Grafic_Extent[0] = std::min(Grafic_Extent[0], x);
    Grafic_Extent[1] = std::min(Grafic_Extent[1], y);
    Grafic_Extent[2] = std::max(Grafic_Extent[2], x);
    Grafic_Extent[3] = std::max(Grafic_Extent[3], y);
}

double Grafic_Plan_Y(double y)
{
    return Grafic_Writer.y_flip ? Grafic_Flip_Sum - y : y;
}

// An element ends at its line end: a line end inside a text would cut the
// line for the viewer and the plot tool.
std::string Grafic_One_Line(const char* text)
{
    std::string s = text ? text : "";
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

// A free text also ends at the closing quote byte.
std::string Grafic_Quoted_Text(const char* text)
{
    std::string s = Grafic_One_Line(text);
    for (char& c : s)
        if (c == '»') c = ' ';
    return s;
}

// The names and reasons are CP850 like every text of the program; the
// terminal gets them in its own character set.
void Grafic_Tell(const char* drawing, const char* why)
{
    QUBReport("Druckliste: %s: %s", drawing, why);
}

int Grafic_Scales_Usable(const char* drawing)
{
    const Grafic_Writer_State& w = Grafic_Writer;
    if (std::isfinite(w.sx) && std::isfinite(w.sy) && w.sx > 0.0 && w.sy > 0.0) return 1;
    Grafic_Tell(drawing, "Maßstab des Grafikblocks nicht positiv, nicht gezeichnet");
    return 0;
}

int Grafic_Values_Finite(const char* drawing, int n, const double* values)
{
    for (int i = 0; i < n; i++) {
        if (std::isfinite(values[i])) continue;
        Grafic_Tell(drawing, "Wert ist keine Zahl, nicht gezeichnet");
        return 0;
    }
    return 1;
}

// Subtracts whole turns while the angle exceeds 2 pi, so that it ends in
// (0, 2 pi]; absurdly large values are first brought near the range.
double Grafic_Reduce_Angle(double t)
{
    if (t > 1000.0 * TWO_PI) t = TWO_PI + std::fmod(t, TWO_PI);
    while (t > TWO_PI) t -= TWO_PI;
    return t;
}
