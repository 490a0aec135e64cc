// koliplot_text.cpp - texts and labels of the graphic writer.
// Plain texts (opcodes 2 and 9) stand at the unturned point; turned texts
// (opcodes 3 and 10) at the point turned by the block angle, preceded by the
// angle line " 14" with text angle minus block angle. The plan text carries
// block angle plus text angle, or the literal "0." / "90." of the fixed
// plain texts. Every text passes Grafic_Quoted_Text before it is written.
#include "ktools/koliplot_text.h"

#include "ktools/koliplan.h"
#include "ktools/koliplot.h"
#include "ktools/koliplot_arc.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_state.h"
#include "ktools/ktools_util.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

static const double DEG_PER_RAD = 180.0 / M_PI;

int Grafic_Block_Alignment(int v, int h)
{
    int hc = h == 1 ? 4 : (h == 4 ? 2 : 1);
    int vc = v == 0 ? 0 : (v == 4 ? 8 : 24);
    return 200 + hc + vc;
}

int Grafic_Plan_Alignment(int v, int h)
{
    int column = h == 3 ? 0 : (h == 4 ? 1 : (h == 1 ? 2 : -1));
    int row = v == 0 ? 1 : (v == 4 ? 4 : (v == 2 ? 7 : -1));
    return (column < 0 || row < 0) ? 5 : row + column;
}

static double _Plan_Angle(void)
{
    return (Grafic_Writer.block_angle + Grafic_Writer.text_angle) * DEG_PER_RAD;
}

static std::string _Format(const char* format, va_list args)
{
    char text[GRAFIC_TEXT_MAX + 1];
    if (vsnprintf(text, sizeof text, format ? format : "", args) < 0) text[0] = '\0';
    return text;
}

// ---------------------------------------------------------------------------
// Plain texts
// ---------------------------------------------------------------------------

// code 0 writes opcode 2, any other code opcode 9 with that code.
static void _Plain_Text(double x, double y, int code, int plan_alignment, const char* plan_angle,
                        const char* text)
{
    const Grafic_Writer_State& w = Grafic_Writer;
    std::string t = Grafic_Quoted_Text(text);
    if (code == 0)
        Stream_Printf(w.stream, " 2 %lf %lf «%s»\n", x * w.sx, y * w.sy, t.c_str());
    else
        Stream_Printf(w.stream, " 9 %lf %lf %lf %lf %d «%s»\n", x * w.sx, y * w.sy, x * w.sx,
                      y * w.sy, code, t.c_str());
    Plan_Text_Entity(plan_alignment, x, Grafic_Plan_Y(y), plan_angle, 0.0, t.c_str());
}

void Grafic_Text(double x, double y, const char* text) { _Plain_Text(x, y, 0, 7, "0.", text); }

void Grafic_Text_Right(double x, double y, const char* text)
{
    _Plain_Text(x, y, 212, 6, "0.", text);
}

void Grafic_Text_Centred(double x, double y, const char* text)
{
    _Plain_Text(x, y, 210, 5, "0.", text);
}

void Grafic_Text_Vertical(double x, double y, const char* text)
{
    _Plain_Text(x, y, 466, 5, "90.", text);
}

void Grafic_Text_Centred_Top(double x, double y, const char* text)
{
    _Plain_Text(x, y, 226, 8, "0.", text);
}

void Grafic_Text_Centred_Bottom(double x, double y, const char* text)
{
    _Plain_Text(x, y, 202, 2, "0.", text);
}

void Grafic_Printf(double x, double y, int v, int h, const char* format, ...)
{
    const Grafic_Writer_State& w = Grafic_Writer;
    va_list args;
    va_start(args, format);
    std::string t = Grafic_Quoted_Text(_Format(format, args).c_str());
    va_end(args);
    Stream_Printf(w.stream, " 9 %lf %lf %lf %lf %d «%s»\n", x * w.sx, y * w.sy, x * w.sx,
                  y * w.sy, Grafic_Block_Alignment(v, h), t.c_str());
    Plan_Text_Entity(Grafic_Plan_Alignment(v, h), x, Grafic_Plan_Y(y), nullptr, _Plan_Angle(),
                     t.c_str());
}

// ---------------------------------------------------------------------------
// Turned texts
// ---------------------------------------------------------------------------

// code 0 writes opcode 3, any other code opcode 10 with that code.
static void _Turned_Text(double x, double y, int code, int plan_alignment, const char* text)
{
    const Grafic_Writer_State& w = Grafic_Writer;
    std::string t = Grafic_Quoted_Text(text);
    Grafic_Turn_Point(&x, &y);
    Stream_Printf(w.stream, " 14 %lf 0\n", (w.text_angle - w.block_angle) * DEG_PER_RAD);
    if (code == 0)
        Stream_Printf(w.stream, " 3 %lf %lf «%s»\n", x * w.sx, y * w.sy, t.c_str());
    else
        Stream_Printf(w.stream, " 10 %lf %lf %lf %lf %d «%s»\n", x * w.sx, y * w.sy, x * w.sx,
                      y * w.sy, code, t.c_str());
    Plan_Text_Entity(plan_alignment, x, Grafic_Plan_Y(y), nullptr, _Plan_Angle(), t.c_str());
}

void Grafic_Text_Rotated(double x, double y, const char* text) { _Turned_Text(x, y, 0, 7, text); }

void Grafic_Text_Centred_Rotated(double x, double y, const char* text)
{
    _Turned_Text(x, y, 210, 5, text);
}

void Grafic_Printf_Rotated(double x, double y, int v, int h, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string t = _Format(format, args);
    va_end(args);
    _Turned_Text(x, y, Grafic_Block_Alignment(v, h), Grafic_Plan_Alignment(v, h), t.c_str());
}

// ---------------------------------------------------------------------------
// Labels
// ---------------------------------------------------------------------------

// The box is 1.6 h / s high; one character gets a square, longer texts 0.8 of
// the height per character.
void Grafic_Text_Box(const char* text, double x, double y, double h, double s)
{
    if (!text) text = "";
    Grafic_Begin_Group();
    Grafic_Set_Filling(0);
    double e = 0.8 * h / s;
    size_t n = strlen(text);
    double l = (n <= 1 ? (double)n : 0.8 * (double)n) * e;
    Grafic_Filled_Rectangle(x - l, y - e, x + l, y + e);
    Grafic_Line(x - l, y - e, x - l, y + e);
    Grafic_Line(x - l, y + e, x + l, y + e);
    Grafic_Line(x + l, y + e, x + l, y - e);
    Grafic_Line(x + l, y - e, x - l, y - e);
    Grafic_Text_Centred_Rotated(x, y, text);
    Grafic_End_Group();
}

void Grafic_Text_Box_Pen2(double x, double y, double h, double s, const char* text)
{
    Grafic_Set_Pen(2);
    Grafic_Text_Box(text, x, y, h, s);
}

void Grafic_Text_Box_Height(double x, double y, double h, const char* text)
{
    Grafic_Set_Text_Height(h);
    Grafic_Text_Box(text, x, y, h, Grafic_Writer.sy);
}

void Grafic_Number_Box(double x, double y, double h, int n)
{
    char text[16];
    snprintf(text, sizeof text, "%d", n);
    Grafic_Text_Box_Height(x, y, h, text);
}

// The circle's diameter is 1.52 h / s per character, half as much again for a
// single character.
void Grafic_Circled_Text(double x, double y, double h, double s, const char* text)
{
    if (!text) text = "";
    Grafic_Begin_Group();
    Grafic_Set_Dash_Pattern(0);
    Grafic_Set_Filling(0);
    Grafic_Set_Pen(2);
    size_t n = strlen(text);
    double d = (double)n * 1.52 * h / s;
    if (n <= 1) d *= 1.5;
    Grafic_Filled_Circle(x, y, d);
    Grafic_Arc(x, y, d, 0.0, 360.0);
    Grafic_Text_Centred_Rotated(x, y, text);
    Grafic_End_Group();
}

void Grafic_Circled_Number(double x, double y, double h, double s, int n)
{
    char text[16];
    snprintf(text, sizeof text, "%d", n);
    Grafic_Circled_Text(x, y, h, s, text);
}
