// koliwrt_notes.cpp - numbered-notes channels.
// Owns the eleven channels and the tab positions of the column kinds (shared
// by all channels). A channel is in use from its reset until it is written;
// writing a column kind returns the channel to plain lines. Stored lines are
// data: they reach the print list as arguments, and in table rows a line end
// inside a line becomes a blank so that a line stays one row.
#include "ktools/koliwrt_notes.h"
#include "platform/qeltwin.h"

#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_state.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_line.h"
#include "ktools/koliwrt_pos.h"
#include "ktools/koliwrt_tabrow.h"
#include "ktools/ktools_util.h"
#include "platform/qeltgrft.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

enum { BLANK_SCAN = 99 };

// Extra space of a blank line between tab rows, in cm.
static const double BLANK_ROW_CM = 0.19;
// Characters to cm for a box as wide as its widest line.
static const double CHAR_WIDTH_CM = 0.18;
// The lines start this far below the box's top edge.
static const double BOX_INSET_CM = 0.19;

struct Notes_Channel {
    int  in_use;
    int  kind;
    int  text_lines;
    int  blank_lines;
    int  widest;
    int  overflow;   // a line was dropped since the reset
    char lines[OLI_NOTES_LINES][OLI_NOTES_LINE_SIZE];
};

static Notes_Channel s_channels[OLI_NOTES_CHANNELS];
static int           s_created = 0;
static double        s_position_1 = 0.0;
static double        s_position_2 = 50.0;
static double        s_position_3 = -1.0;

static Notes_Channel* _Channel(int channel)
{
    return channel >= 0 && channel < OLI_NOTES_CHANNELS ? &s_channels[channel] : nullptr;
}

static bool _Is_Blank(const char* text)
{
    if (text == nullptr) return true;
    for (int i = 0; i < BLANK_SCAN && text[i] != '\0'; i++)
        if (text[i] != ' ') return false;
    return true;
}

static int _Line_Count(const Notes_Channel* c) { return c->text_lines + c->blank_lines; }

static Notes_Channel* _Reset(int channel, int kind)
{
    Notes_Channel* c = _Channel(channel);
    if (c == nullptr) return nullptr;
    if (!s_created) {
        for (Notes_Channel& each : s_channels) {
            each.in_use = 0;
            each.kind = OLI_NOTES_PLAIN;
        }
        s_created = 1;
    }
    c->in_use = 1;
    c->text_lines = 0;
    c->blank_lines = 0;
    c->widest = 0;
    c->overflow = 0;
    if (kind != 0) c->kind = kind;
    return c;
}

void Oli_Notes_Reset(int channel) { _Reset(channel, 0); }

void Oli_Notes_Reset_2(int channel, double position_1, double position_2)
{
    if (_Reset(channel, OLI_NOTES_COLUMNS_2) == nullptr) return;
    s_position_1 = position_1;
    s_position_2 = position_2;
}

void Oli_Notes_Reset_3(int channel, double position_1, double position_2, double position_3)
{
    if (_Reset(channel, OLI_NOTES_COLUMNS_3) == nullptr) return;
    s_position_1 = position_1;
    s_position_2 = position_2;
    s_position_3 = position_3;
}

// The widest value grows with the printed width of a plain line, or of the
// last cell of a column row plus that column's tab position.
static void _Grow_Widest(Notes_Channel* c, const char* line)
{
    double width;
    if (c->kind == OLI_NOTES_COLUMNS_2) {
        if (c->text_lines % 2 != 0) return;
        width = MT_String_Length(line) + s_position_2;
    } else if (c->kind == OLI_NOTES_COLUMNS_3) {
        if (c->text_lines % 3 != 0) return;
        width = MT_String_Length(line) + s_position_3;
    } else {
        width = MT_String_Length(line);
    }
    c->widest = std::max(c->widest, (int)width);
}

void Oli_Notes_Add(int channel, const char* format, ...)
{
    Notes_Channel* c = _Channel(channel);
    if (c == nullptr || !c->in_use) return;
    if (_Line_Count(c) >= OLI_NOTES_LINES) {
        if (!c->overflow)
            QUBReport("Druckliste: Hinweiskanal %d voll (%d Zeilen), weitere Zeilen entfallen",
                      channel, OLI_NOTES_LINES);
        c->overflow = 1;
        return;
    }
    char* line = c->lines[_Line_Count(c)];
    line[0] = '\0';
    va_list args;
    va_start(args, format);
    if (format != nullptr) vsnprintf(line, OLI_NOTES_LINE_SIZE, format, args);
    va_end(args);
    if (_Is_Blank(format)) {
        c->blank_lines++;
        return;
    }
    c->text_lines++;
    _Grow_Widest(c, line);
}

int Oli_Notes_Active(int channel)
{
    const Notes_Channel* c = _Channel(channel);
    return c != nullptr && c->in_use;
}

const char* Oli_Notes_Line(int channel, int index)
{
    const Notes_Channel* c = _Channel(channel);
    if (c == nullptr || !c->in_use || index < 0 || index >= _Line_Count(c)) return "?????";
    return c->lines[index];
}

int Oli_Notes_Line_Count(int channel)
{
    const Notes_Channel* c = _Channel(channel);
    return c != nullptr ? _Line_Count(c) : 0;
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

static void _Write_Columns(Notes_Channel* c, FILE* stream)
{
    if (c->kind == OLI_NOTES_COLUMNS_2)
        Oli_Set_Tab_Columns_2(s_position_1, s_position_2);
    else
        Oli_Set_Tab_Columns_3(s_position_1, s_position_2, s_position_3);
    for (int i = 0; i < _Line_Count(c); i++) {
        if (_Is_Blank(c->lines[i]))
            Para_AddSpace(BLANK_ROW_CM);
        else
            Oli_Tab_Cell(stream, "%s", c->lines[i]);
    }
    Oli_End_Tab_Rows(stream);
    c->kind = OLI_NOTES_PLAIN;
}

static void _Table_Head(FILE* stream) { Stream_Printf(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n"); }

// A line beginning with '+' continues the note before it: its rest is
// indented and gets no mark of its own.
static void _Write_Line(FILE* stream, int type, int index, const char* stored)
{
    if (_Is_Blank(stored)) {
        Stream_Printf(stream, " \n");
        return;
    }
    std::string one_line = Grafic_One_Line(stored);
    const char* line = one_line.c_str();
    if (line[0] == '+') {
        const char* rest = line + 1;
        if (type == OLI_NOTES_TYPE_REMARKS) Stream_Printf(stream, "   %s\n", rest);
        else if (type == OLI_NOTES_TYPE_WARNINGS) Stream_Printf(stream, "     %s !\n", rest);
        else if (type == OLI_NOTES_TYPE_NUMBERED) Stream_Printf(stream, "    %s\n", rest);
        else if (type != OLI_NOTES_TYPE_SMALL) Stream_Printf(stream, " %s\n", rest);
        return;
    }
    if (type == OLI_NOTES_TYPE_REMARKS) Stream_Printf(stream, " ╬/o╬r %s\n", line);
    else if (type == OLI_NOTES_TYPE_WARNINGS) Stream_Printf(stream, " >>> %s !\n", line);
    else if (type == OLI_NOTES_TYPE_SMALL) Oli_Line_Small(stream, "%s", stored);
    else if (type == OLI_NOTES_TYPE_NUMBERED) Stream_Printf(stream, " %2d %s\n", index, line);
    else Stream_Printf(stream, " %s\n", line);
}

// Remarks and the types below small lines form one table; small lines are
// single lines of their own.
static void _Write_Plain(const Notes_Channel* c, int type, FILE* stream)
{
    bool table = type < OLI_NOTES_TYPE_SMALL;
    if (table) _Table_Head(stream);
    for (int i = 0; i < _Line_Count(c); i++) _Write_Line(stream, type, i, c->lines[i]);
    if (table) Stream_Printf(stream, "#END_OF_TEXT\n");
}

void Oli_Notes_Write_Channel(int channel, int type, FILE* stream)
{
    Notes_Channel* c = _Channel(channel);
    if (c == nullptr || !c->in_use) return;
    if (stream != nullptr) {
        if (c->kind == OLI_NOTES_COLUMNS_2 || c->kind == OLI_NOTES_COLUMNS_3)
            _Write_Columns(c, stream);
        else
            _Write_Plain(c, type, stream);
    }
    c->in_use = 0;
}

void Oli_Notes_Write(FILE* stream, int channel, double width)
{
    Oli_Notes_Write_Boxed(stream, channel, 0, width);
}

void Oli_Notes_Write_Small(FILE* stream, int channel, double width)
{
    Oli_Notes_Write_Boxed(stream, channel, 1, width);
}

// Height of the box: the rows of text lines (whole rows of two or three cells
// for the column kinds), blank lines, and 0.8 of a line as margin.
static double _Box_Height(const Notes_Channel* c, double h)
{
    int t = c->text_lines, b = c->blank_lines;
    if (c->kind == OLI_NOTES_PLAIN) return (t + 0.8) * h + OLI_LINE_CM * b;
    if (c->kind == OLI_NOTES_COLUMNS_2) return ((t + 1) / 2 + 0.8) * h + BLANK_ROW_CM * b;
    if (c->kind == OLI_NOTES_COLUMNS_3) return ((t + 2) / 3 + 0.8) * h + BLANK_ROW_CM * b;
    return (t + 0.8) * h + BLANK_ROW_CM * b;
}

static void _Draw_Box(FILE* stream, double width, double height)
{
    Grafic_Open_Block_Uniform(stream, 0.0, 0.0, width, height, 1.0, 0.0, nullptr);
    Grafic_Rectangle_Outline(0.0, 0.0, width, height);
    Stream_Printf(stream, " -1\n");
}

// The box is drawn first; the lines are written into it from its top, 0.3 cm
// inside the left margin. Afterwards the position is moved from the end of the
// lines to the box's lower edge, so that what follows never lies inside the
// frame.
void Oli_Notes_Write_Boxed(FILE* stream, int channel, int small, double width)
{
    Notes_Channel* c = _Channel(channel);
    if (c == nullptr || !c->in_use) return;
    double h = small ? OLI_SMALL_LINE_CM : OLI_LINE_CM;
    double height = _Box_Height(c, h);
    if (width < 0.0) width = c->widest * CHAR_WIDTH_CM;
    OLI_reserveSpaceCM(stream, height + 0.5);
    int slot = -1;
    if (stream != nullptr) {
        slot = Oli_Store_Position(stream);
        _Draw_Box(stream, width, height);
        if (slot >= 0) Oli_Restore_Position(stream, slot);
        OLI_setYPositionCM(stream, 1, BOX_INSET_CM);
    }
    double left = Oli_Get_Left_Margin();
    Oli_Set_Left_Margin(stream, left + 0.3);
    Oli_Notes_Write_Channel(channel, small ? OLI_NOTES_TYPE_SMALL : OLI_NOTES_TYPE_LIST, stream);
    Oli_Set_Left_Margin(stream, left);
    if (slot >= 0) OLI_setYPositionCM(stream, 1, 0.8 * h - BOX_INSET_CM);
}
