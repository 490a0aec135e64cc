// ravo_leader.cpp - leader labels.
// The leader runs to the end of the shelf nearer to the point referred to:
// to its far end E when P1 lies beyond it (the text then right-aligned
// against E), else to its start P2 (the text left-aligned after P2). The text
// hangs 0.2 text heights off the shelf, toward the top of the paper.
#include "ktools/ravo_leader.h"

#include "ktools/koliplan.h"
#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_state.h"
#include "ktools/koliplot_text.h"
#include "ktools/ktools_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

static const int LEADER_TEXT_MAX = 254;

struct Leader {
    double x1, y1, x2, y2;
    double unit;      // th / sy: one text height in world units
    double d;         // offset of the text from the shelf
    double ex;        // x of the shelf's far end
    bool   far_end;   // the leader runs to the far end
};

static void _Format(char text[LEADER_TEXT_MAX + 1], const char* format, va_list args)
{
    if (vsnprintf(text, LEADER_TEXT_MAX + 1, format ? format : "", args) < 0) text[0] = '\0';
    Trim_Trailing_Blanks(text);
}

static Leader _Leader(double x1, double y1, double x2, double y2, double th, double room)
{
    Leader l = {x1, y1, x2, y2, th / Grafic_Writer.sy, 0.0, 0.0, false};
    l.d = 0.2 * l.unit;
    if (Grafic_Writer.y_flip) l.d = -l.d;
    l.ex = x2 + room * l.unit;
    double to_start = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    double to_end = (l.ex - x1) * (l.ex - x1) + (y2 - y1) * (y2 - y1);
    l.far_end = to_start > to_end;
    return l;
}

// Leader from P1 to the nearer end of the shelf, then the shelf.
static void _Leader_And_Shelf(const Leader& l)
{
    if (l.far_end)
        Grafic_Line(l.x1, l.y1, l.ex, l.y2);
    else
        Grafic_Line(l.x1, l.y1, l.x2, l.y2);
    Grafic_Line(l.x2, l.y2, l.ex, l.y2);
}

enum Leader_Kind { LEADER_PLAIN, LEADER_MARK, LEADER_NO_MARK };

// The mark: a right-angled triangle with legs of one text height just after
// the text, its right angle on the text's baseline side.
static void _Mark(const Leader& l, double len, bool drawn)
{
    Grafic_Set_Filling(1);
    double leg_y = Grafic_Writer.y_flip ? -l.unit : l.unit;
    double tx[3] = {l.x2 + 0.96 * len * l.unit, 0.0, 0.0};
    double ty[3] = {l.y2 + l.d, 0.0, 0.0};
    tx[1] = tx[0] + l.unit;
    ty[1] = ty[0];
    tx[2] = tx[0];
    ty[2] = ty[0] + leg_y;
    if (Plan_Get_Stream()) Plan_Set_Filling(0);
    if (drawn && Grafic_Writer.fill_mode) Grafic_Filled_Triangle(tx, ty);
    Grafic_Set_Pen(2);
    if (!drawn) return;
    Grafic_Line(tx[0], ty[0], tx[1], ty[1]);
    Grafic_Line(tx[1], ty[1], tx[2], ty[2]);
    Grafic_Line(tx[0], ty[0], tx[2], ty[2]);
}

// The plain label writes its text in the block's height, near or far end; the
// marked one sets the height, keeps its text at the near end and adds the mark.
static void _Draw_Leader(double x1, double y1, double x2, double y2, Leader_Kind kind,
                          double th, const char* format, va_list args)
{
    if (!Grafic_Scales_Usable("Hinweislinie")) return;
    char text[LEADER_TEXT_MAX + 1];
    _Format(text, format, args);
    double len = (double)strlen(text);
    bool plain = kind == LEADER_PLAIN;
    Grafic_Begin_Group();
    Grafic_Set_Pen(1);
    Grafic_Set_Dash_Pattern(0);
    if (!plain) Grafic_Set_Text_Height(th);
    Leader l = _Leader(x1, y1, x2, y2, th, plain ? len + 1 : (len + 2) * 0.82);
    if (plain && Plan_Get_Stream()) {
        Plan_Set_Linetype(0);
        Plan_Set_Pen(0);
        Plan_Set_Filling(5);
        Plan_Set_Font(4);
    }
    _Leader_And_Shelf(l);
    if (!plain)
        Grafic_Printf_Rotated(x2 + 0.1 * l.unit, y2 + l.d, 2, 3, "%s", text);
    else if (l.far_end)
        Grafic_Printf_Rotated(l.ex - 0.6 * l.unit, y2 + l.d, 2, 1, "%s", text);
    else
        Grafic_Printf_Rotated(x2 + 0.6 * l.unit, y2 + l.d, 2, 3, "%s", text);
    if (!plain) _Mark(l, len, kind == LEADER_MARK);
    Grafic_End_Group();
}

void Grafic_Leader_Label(double x1, double y1, double x2, double y2, double th,
                         const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Draw_Leader(x1, y1, x2, y2, LEADER_PLAIN, th, format, args);
    va_end(args);
}

void Grafic_Leader_Label_Mark(double x1, double y1, double x2, double y2, int no_mark, double th,
                              const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Draw_Leader(x1, y1, x2, y2, no_mark ? LEADER_NO_MARK : LEADER_MARK, th, format, args);
    va_end(args);
}
