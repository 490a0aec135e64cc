// koliplot.cpp - the graphic block of the print list and the operations on its
// drawing state. Sets the one current block in the writer record of
// koliplot_state.cpp: stream, scales, block and text angle, y-flip and x order
// of the window, fill and colour modes, the version value; owns the axis sign
// and the stagger switches of the dimension lines. Opening a block replaces
// the mapping and keeps modes, colours, extent and plan state. Nothing records
// whether a block is open: the caller ends it with " -1".
#include "ktools/koliplot.h"

#include "ktools/koliplan.h"
#include "ktools/koliplot_state.h"
#include "ktools/ktools_util.h"
#include "lib/ctools.h"
#include "lib/ctools_num.h"
#include "lib/message_channel.h"
#include "platform/qeltwin.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

// The denominators rise, and Grafic_Choose_Scale takes the first one that fits, so this order is
// what makes it answer the largest fitting scale. A new entry must keep the order and raise the
// count in the header.
const double Grafic_Scale_List[GRAFIC_SCALE_LIST_COUNT] = {
    1, 2, 5, 10, 25, 50, 75, 100, 125, 150, 175, 200, 250, 300, 350, 400, 500, 750, 1000, 1500};
// The same steps without 1 and 2. An index is valid only for the list it was chosen from: index 2
// is 5 in the full list but 25 here.
const double Grafic_Scale_List_From_5[GRAFIC_SCALE_LIST_FROM_5_COUNT] = {
    5, 10, 25, 50, 75, 100, 125, 150, 175, 200, 250, 300, 350, 400, 500, 750, 1000, 1500};

double Grafic_Axis_Sign = 1.0;
int    Dimension_Stagger_Switch = 1;
int    Dimension_Stagger_Toggle = 0;

// ---------------------------------------------------------------------------
// Block and mapping
// ---------------------------------------------------------------------------

// The window of a turned block is the box of its turned corners, keeping the
// direction of each axis.
static void _Turn_Window(double* x1, double* y1, double* x2, double* y2)
{
    // The corners turn by the angle in the writer record, so Grafic_Open_Block must store
    // block_angle before it calls this. A window (0, 0) to (4, 2) turned by pi/2 becomes x 0 to 2
    // and y -4 to 0.
    double x[4] = {*x1, *x2, *x2, *x1}, y[4] = {*y1, *y1, *y2, *y2};
    Points_To_Local(x, y, 4, 0.0, 0.0, Grafic_Writer.block_angle, 1.0);
    double minx = *std::min_element(x, x + 4), maxx = *std::max_element(x, x + 4);
    double miny = *std::min_element(y, y + 4), maxy = *std::max_element(y, y + 4);
    // The directions are read before the first output is overwritten. A window whose y ran from 2
    // down to 0 thus comes back as y 0 down to -4 in the example above.
    bool x_rising = *x2 > *x1, y_rising = *y2 > *y1;
    *x1 = x_rising ? minx : maxx;
    *x2 = x_rising ? maxx : minx;
    *y1 = y_rising ? miny : maxy;
    *y2 = y_rising ? maxy : miny;
}

static void _Write_Caption_Group(FILE* f, const Grafic_Caption* caption, int first)
{
    if (!caption) {
        Stream_Printf(f, " 0 0 0\n");
        return;
    }
    const char* line[3];
    for (int i = 0; i < 3; i++) line[i] = caption->line[first + i];
    // The flags tell which text lines follow, so they must use the same test as the loop below.
    // With the first and third line filled, " 1 0 1" is followed by two texts.
    Stream_Printf(f, " %d %d %d\n", line[0][0] != 0, line[1][0] != 0, line[2][0] != 0);
    for (int i = 0; i < 3; i++) {
        if (!line[i][0]) continue;
        // Bounded copy: the field need not be terminated.
        std::string text(line[i], strnlen(line[i], GRAFIC_CAPTION_SIZE - 1));
        Stream_Printf(f, " %s\n", Grafic_One_Line(text.c_str()).c_str());
    }
}

void Grafic_Open_Block(FILE* stream, double x1, double y1, double x2, double y2, double sx,
                       double sy, double angle, const Grafic_Caption* caption)
{
    Grafic_Writer_State& w = Grafic_Writer;
    Dimension_Stagger_Toggle = 0;
    w.stream = stream;
    w.sx = sx;
    w.sy = sy;
    w.max_scale = std::max(sx, sy);
    w.block_angle = angle;
    w.text_angle = 0.0;
    // The test rounds to three decimals, so an angle of 0.0004 leaves the window as given. The
    // turn has to come before the flip sum, the directions and the head, which all work on the
    // turned window.
    if (Round_Decimals(std::fabs(angle), 3) != 0.0) _Turn_Window(&x1, &y1, &x2, &y2);
    // Mirroring with this sum swaps the two window edges: for y from 10 to 2 the sum is 12, and 12
    // - 10 gives 2.
    Grafic_Flip_Sum = y1 + y2;
    w.y_flip = y1 >= y2;
    w.x_order = x2 > x1 ? 1 : 3;
    // The sign is -1 when exactly one axis runs backward, because the picture is then mirrored and
    // angles turn the other way. With both axes backward it stays +1.
    Grafic_Axis_Sign = ((x2 > x1) == (y2 > y1)) ? 1.0 : -1.0;
    // The head takes both x values first and then both y values, unlike the parameters of this
    // function. The scales are applied after the turn, as for the points.
    Grafic_Write_Block_Head(stream, caption, x1 * sx, x2 * sx, y1 * sy, y2 * sy);
}

// Works from its arguments alone and leaves the writer record untouched, so a head written here
// sets up no mapping for later drawing calls.
void Grafic_Write_Block_Head(FILE* stream, const Grafic_Caption* caption, double bx1, double bx2,
                             double by1, double by2)
{
    Stream_Printf(stream, "#SHOWGRAFIC\n");
    _Write_Caption_Group(stream, caption, 0);
    _Write_Caption_Group(stream, caption, 3);
    Stream_Printf(stream, "%d\n", -1);
    Stream_Printf(stream, "%lf %lf %lf %lf\n", bx1, bx2, by1, by2);
}

// Stream, scales and angle stay in the writer record, so the read functions still answer for this
// block until the next one is opened.
void Grafic_End_Block(void) { Stream_Printf(Grafic_Writer.stream, " -1\n"); }

void Grafic_Open_Block_Uniform(FILE* stream, double x1, double y1, double x2, double y2,
                               double s, double angle, const Grafic_Caption* caption)
{
    Grafic_Open_Block(stream, x1, y1, x2, y2, s, s, angle, caption);
}

// Turning must come before scaling when sx and sy differ. With a quarter turn, sx 2 and sy 1, the
// point (3, 0) turns to (0, -3) and stays there; scaling first would give (0, -6). Either output
// may be null.
void Grafic_World_to_Block(double x, double y, double* bx, double* by)
{
    Grafic_Turn_Point(&x, &y);
    if (bx) *bx = x * Grafic_Writer.sx;
    if (by) *by = y * Grafic_Writer.sy;
}

void Grafic_World_to_Block_Points(int n, double* x, double* y)
{
    if (n <= 0 || !x || !y) return;
    Points_To_Local(x, y, n, 0.0, 0.0, Grafic_Writer.block_angle, 1.0);
    for (int i = 0; i < n; i++) {
        x[i] *= Grafic_Writer.sx;
        y[i] *= Grafic_Writer.sy;
    }
}

// Undoes the scales but not the turn, so the results are lengths along the turned axes: 10 at sx 2
// and sy 5 gives 5 and 2. Both scales must be non-zero, and one null pointer leaves both outputs
// unset.
void Grafic_Block_Length_To_World(double length, double* wx, double* wy)
{
    if (!wx || !wy) return;
    *wx = length / Grafic_Writer.sx;
    *wy = length / Grafic_Writer.sy;
}

void Grafic_Set_Text_Angle(double angle)
{
    // The axis sign is applied at the time of the call, and opening a block resets the angle to 0,
    // so set it after the block is open.
    Grafic_Writer.text_angle = Grafic_Reduce_Angle(angle * Grafic_Axis_Sign);
}

double Grafic_Get_Text_Angle(void) { return Grafic_Writer.text_angle; }

// ---------------------------------------------------------------------------
// Modes, fillings, marks, dash patterns
// ---------------------------------------------------------------------------

void Grafic_Set_Fill_Mode(int flag) { Grafic_Writer.fill_mode = flag != 0; }

void Grafic_Set_Filling(int n)
{
    // With fill mode off the line is still written, with 0 in place of n, so an earlier filling
    // does not stay in force.
    Stream_Printf(Grafic_Writer.stream, " 20  %d\n", Grafic_Writer.fill_mode ? n : 0);
}

void Grafic_Set_Colour_Mode(int flag) { Grafic_Writer.colour_mode = flag != 0; }
int  Grafic_Get_Colour_Mode(void) { return Grafic_Writer.colour_mode; }

static void _Mark(const char* line)
{
    if (Grafic_Writer.colour_mode) Stream_Printf(Grafic_Writer.stream, "%s\n", line);
}

void Grafic_Mark_61(void) { _Mark("61"); }
void Grafic_Mark_59(void) { _Mark("59"); }
void Grafic_Mark_60(void) { _Mark("60"); }

void Grafic_Marked_Filling(int value, int filling)
{
    Grafic_Writer_State& w = Grafic_Writer;
    if (!w.colour_mode) return;
    // Stored before the fill mode is tested, so the value is remembered even when only the zero
    // filling is written. With colour mode off the previous value remains.
    w.mark_value = value;
    if (!w.fill_mode) {
        Stream_Printf(w.stream, "20 0\n");
        return;
    }
    Stream_Printf(w.stream, "61\n62 %d\n59\n 20  %d\n60\n", value, filling);
}

void Grafic_Set_Dash_Pattern(int kind)
{
    static const struct { int count; const char* lengths; } patterns[] = {
        {0, " "}, {2, "0.1 0.1"}, {2, "0.03 0.05"}, {4, "0.28 0.05 0.04 0.05"}, {2, "0.01 0.28"}};
    // An unknown kind falls back to entry 0, the pattern without lengths. In each entry the count
    // must equal the number of lengths in its text.
    if (kind < 0 || kind > 4) kind = 0;
    Grafic_Set_Dash_Lengths(patterns[kind].count, patterns[kind].lengths);
}

void Grafic_Set_Dash_Lengths(int count, const char* lengths)
{
    Stream_Printf(Grafic_Writer.stream, " 38 %d %s %d\n", count,
                  Grafic_One_Line(lengths).c_str(), 0);
}

// ---------------------------------------------------------------------------
// Style lines
// ---------------------------------------------------------------------------

void Grafic_Set_Pen(int pen) { Stream_Printf(Grafic_Writer.stream, " 4 %d\n", pen); }
void Grafic_Set_Text_Height(double height)
{
    Stream_Printf(Grafic_Writer.stream, " 13 %lf\n", height);
}
void Grafic_Code_6(double value) { Stream_Printf(Grafic_Writer.stream, " 6 %lf\n", value); }
void Grafic_Code_7(int value) { Stream_Printf(Grafic_Writer.stream, " 7 %d\n", value); }
void Grafic_Code_8(int value) { Stream_Printf(Grafic_Writer.stream, " 8 %d\n", value); }
void Grafic_Code_16(double value) { Stream_Printf(Grafic_Writer.stream, " 16 %lf\n", value); }
void Grafic_Code_23(int a, int b) { Stream_Printf(Grafic_Writer.stream, " 23 %d %d\n", a, b); }

// The name runs to the line end, so it must not hold one.
void Grafic_Font_Symbol(double bx, double by, const char* name)
{
    // The position is rounded to one decimal, so 12.34 is written as 12.3, coarser than the six
    // decimals of the other coordinates here.
    Stream_Printf(Grafic_Writer.stream, " 27 %.1f %.1f %%FONT%%\\%s\n", bx, by,
                  Grafic_One_Line(name).c_str());
}

// ---------------------------------------------------------------------------
// Streams, version value, extent
// ---------------------------------------------------------------------------

void Grafic_Redirect_Stream(FILE* stream)
{
    // A second redirect before the restore overwrites the remembered stream, and the first one is
    // lost. A block opened in between changes only the current stream, so the restore still
    // returns to the remembered one.
    Grafic_Writer.remembered = Grafic_Writer.stream;
    Grafic_Writer.stream = stream;
}

void Grafic_Restore_Stream(void) { Grafic_Writer.stream = Grafic_Writer.remembered; }

void Oli_Set_Version_Value(int value) { Grafic_Writer.version = value; }
int  Oli_Get_Version_Value(void) { return Grafic_Writer.version; }

void Grafic_Reset_Extent(void)
{
    // The box starts inside out, so that the first point drawn can set both ends. Until then the
    // minimum read back lies above the maximum.
    Grafic_Extent[0] = Grafic_Extent[1] = CT_HUGE;
    Grafic_Extent[2] = Grafic_Extent[3] = -CT_HUGE;
}

void Grafic_Get_Extent(double* min_x, double* min_y, double* max_x, double* max_y)
{
    if (min_x) *min_x = Grafic_Extent[0];
    if (min_y) *min_y = Grafic_Extent[1];
    if (max_x) *max_x = Grafic_Extent[2];
    if (max_y) *max_y = Grafic_Extent[3];
}

// The ratio r of available to needed size is the largest scale that fits;
// denominator d fits when 1/d lies below r.
int Grafic_Choose_Scale(double available_width, double available_height, double needed_width,
                        double needed_height, int n, const double denominators[])
{
    // The tighter direction decides. With 0.18 by 0.3 available and 10 by 6 needed, r is 0.018:
    // 1/50 is too large, 1/75 fits, and the full list answers index 6. The comparison is strict,
    // so a scale equal to r is passed over.
    double r = std::min(available_width / needed_width, available_height / needed_height);
    for (int i = 0; denominators && i < n; i++)
        if (r > 1.0 / denominators[i]) return i;
    Set_Message_Mode(0);
    Message_Printf("Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                   "  -> Geometriedaten überprüfen und korrigieren.");
    // Also reached with a null list or n of 0. The caller must test for -1 before using the answer
    // as an index.
    return -1;
}

// ---------------------------------------------------------------------------
// Read access
// ---------------------------------------------------------------------------

FILE* Grafic_Get_Stream(void) { return Grafic_Writer.stream; }

void Grafic_Get_Scales(double* sx, double* sy)
{
    if (sx) *sx = Grafic_Writer.sx;
    if (sy) *sy = Grafic_Writer.sy;
}

double Grafic_Get_Max_Scale(void) { return Grafic_Writer.max_scale; }
double Grafic_Get_Block_Angle(void) { return Grafic_Writer.block_angle; }
int    Grafic_Y_Flipped(void) { return Grafic_Writer.y_flip; }
int    Grafic_Get_X_Order(void) { return Grafic_Writer.x_order; }
int    Grafic_Get_Fill_Mode(void) { return Grafic_Writer.fill_mode; }
int    Grafic_Get_Mark_Value(void) { return Grafic_Writer.mark_value; }
