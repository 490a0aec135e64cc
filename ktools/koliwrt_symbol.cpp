// koliwrt_symbol.cpp - symbol pictures and inline drawing objects.
// Owns the symbol prefix. The symbol's path runs to the end of its element
// line, so it is written whole and a line end in it becomes a blank: a name
// can neither be cut nor end the block early.
#include "ktools/koliwrt_symbol.h"

#include "ktools/koliplot_state.h"
#include "ktools/ktools_util.h"
#include "platform/qeltgrft.h"

#include <algorithm>
#include <string>

static std::string s_prefix;

void Oli_Set_Picture_Prefix(const char* prefix) { s_prefix = prefix != nullptr ? prefix : ""; }

// Head and window of a symbol block; the caller writes the elements.
static void _Symbol_Head(FILE* stream, double width, double height)
{
    Stream_Printf(stream, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n");
    Stream_Printf(stream, "0 %.1lf 0 %.1lf\n", width, height);
}

static void _Symbol_Element(FILE* stream, double height, const std::string& path)
{
    Stream_Printf(stream, " 27 0 %.1lf %%FONT%%\\%s\n", height, Grafic_One_Line(path.c_str()).c_str());
}

static void _Symbol_End(FILE* stream)
{
    Stream_Printf(stream, "-1\n");
    OLI_setYPositionCM(stream, 1, -0.3);
}

void Oli_Symbol_Picture(FILE* stream, double width, double height, const char* name)
{
    if (stream == nullptr) return;
    _Symbol_Head(stream, width, height);
    _Symbol_Element(stream, height, s_prefix + (name != nullptr ? name : ""));
    _Symbol_End(stream);
}

void Oli_Symbol_Picture_Framed(FILE* stream, double width, double height, const char* name)
{
    if (stream == nullptr) return;
    const double w = width, h = height;
    _Symbol_Head(stream, w, h);
    _Symbol_Element(stream, h, name != nullptr ? name : "");
    const double frame[4][4] = {{0, 0, 0, h}, {0, h, w, h}, {w, h, w, 0}, {w, 0, 0, 0}};
    for (const auto& l : frame) Stream_Printf(stream, " 1  %lf %lf %lf %lf\n", l[0], l[1], l[2], l[3]);
    _Symbol_End(stream);
}

// ---------------------------------------------------------------------------
// Inline objects
// ---------------------------------------------------------------------------

// A fraction of the line height; a value that is no number counts as 0.
static double _Fraction(double v)
{
    if (!(v > 0.0)) return 0.0;
    return v > 1.0 ? 1.0 : v;
}

void Oli_Inline_Line(FILE* stream, double a, double b, double c, double d)
{
    Stream_Printf(stream, " ╬{╬L 0 %f %f %f %f } ", a, b, _Fraction(c), _Fraction(d));
}

void Oli_Inline_Rule(FILE* stream, double y)
{
    y = _Fraction(y);
    Stream_Printf(stream, " ╬{╬L 0 -1 -1 %f %f }", y, y);
}

void Oli_Inline_Double_Rule(FILE* stream, double y)
{
    y = _Fraction(y);
    Stream_Printf(stream, " ╬{╬L 0 -1 -1 %f %f } ", y - 0.1, y - 0.1);
    Stream_Printf(stream, " ╬{╬L 0 -1 -1 %f %f } ", y + 0.1, y + 0.1);
}

static int _Rect_Code(int solid, int colour)
{
    if (colour < 0 || colour > 64) colour = 0;
    return colour + (solid ? OLI_INLINE_SOLID : 0);
}

void Oli_Inline_Rect(FILE* stream, int solid, int colour, double x1, double x2, double y1, double y2)
{
    y1 = _Fraction(y1);
    y2 = _Fraction(y2);
    Stream_Printf(stream, " ╬{╬R %d %f %f %f %f } ", _Rect_Code(solid, colour), x1, x2,
                  std::min(y1, y2), std::max(y1, y2));
}

void Oli_Inline_Rect_Full(FILE* stream, int solid, int colour)
{
    Stream_Printf(stream, " ╬{╬R %d -1 -1 -1 -1} ", _Rect_Code(solid, colour));
}
