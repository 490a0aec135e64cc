// koliplan.cpp - the plan file for the plot tool: head tables, plan state and
// entity grammar.
// Owns the open plan stream, the plan scale, pen, filling, line type, font and
// the point and line id counters. Ids restart at 1 with every head; every
// point and every line or edge takes the next number of its counter. The
// plot tool and stored plan files read the lines byte for byte, quirks of
// spacing included.
#include "ktools/koliplan.h"

#include "ktools/koliplot_state.h"
#include "ktools/ktools_util.h"
#include "lib/ctools.h"
#include "lib/outfile.h"

#include <algorithm>
#include <cstdarg>
#include <string>

// Writes a drawing as plain text to one stream. An opener stores the stream and scale, lets a
// header writer put out the tables, starts the entity section and resets pen, filling, line type
// and font; drawing calls then append rows that carry the current settings and the next free ids.
// Settings therefore belong after the opening call, and Plan_Detach or Plan_Close ends the text
// with its closing mark. All of this state is held once for the whole module, so one plan is
// current at a time.
int Plan_Point_Id = 1;
int Plan_Line_Id = 1;
// Highest colour number, with colour 0 on top of it. For 5 the colour head has 7 * 6 = 42 pens and
// 3 * 6 = 18 fillings, and the setters clamp to these ranges.
int Plan_Colour_Count = 5;

static FILE*  s_stream = nullptr;
// Paper units per drawing unit. The header writers read it from here rather than as an argument,
// so it must be set and not zero before one runs.
static double s_scale = 0.0;
static int    s_pen = 0;
// -1 stands for no filling.
static int    s_filling = 0;
static int    s_linetype = 0;
static int    s_font = 0;

// ---------------------------------------------------------------------------
// Head tables
// ---------------------------------------------------------------------------

struct Plan_Font_Row {
    const char* name;
    int         bold;
    double      height;
    double      slant;
};

// The position in the table is the font number that Plan_Set_Font accepts. The blanks inside the
// names are part of the output, and each height is ten times the number in the name.
static const Plan_Font_Row FONTS[12] = {
    {" 0.18  normal  ", 0, 1.8, 0.0},  {" 0.18  kursiv  ", 0, 1.8, 15.0},
    {" 0.20  normal  ", 0, 2.0, 0.0},  {" 0.20  kursiv  ", 0, 2.0, 15.0},
    {" 0.35  normal  ", 1, 3.5, 0.0},  {" 0.35  kursiv  ", 1, 3.5, 15.0},
    {" 0.50  normal  ", 0, 5.0, 0.0},  {" 0.50  kursiv  ", 0, 5.0, 15.0},
    {" 0.70  normal  ", 1, 7.0, 0.0},  {" 0.70  kursiv  ", 1, 7.0, 15.0},
    {" 1.0   normal  ", 1, 10.0, 0.0}, {" 1.0   kursiv  ", 1, 10.0, 15.0}};

static const char LAYERS[] = "-layers 5\n"
                             " 0 «Folie 1» 1 1 «Schnitt»\n"
                             " 1 «Folie 2» 1 1 «Bewehrung»\n"
                             " 2 «Folie 3» 1 1 «Vermaßung»\n"
                             " 3 «Folie 4» 1 1 «Schraffur»\n"
                             " 4 «Folie 5» 1 1 «Texte»\n";

static void _Write_Identification(FILE* f, const char* title, double width, double height)
{
    // The title is one line of the identification.
    std::string line = Grafic_One_Line(title);
    Stream_Printf(f, "qelt-Sketra (1.0)A\n%s\n%lf %lf\n0\n\n", line.c_str(), width, height);
    Stream_Printf(f, "*TABLES\n");
}

// Seven pens per colour c, from 0 (black) to n.
static void _Write_Pens(FILE* f, int n)
{
    // Colour 2, for example, gets pens 14 to 20. The seventh pen of a colour, 0.02 wide, is the
    // one the hatches of the colour head use.
    for (int c = 0; c <= n; c++) {
        int p = 7 * c;
        Stream_Printf(f,
                      " %d  0.180000 %d\n %d  0.200000 %d\n %d  0.350000 %d\n %d  0.500000 %d\n"
                      " %d  0.750000 %d\n %d  1.000000 %d\n %d  0.020000 %d\n",
                      p, c, p + 1, c, p + 2, c, p + 3, c, p + 4, c, p + 5, c, p + 6, c);
    }
}

// The grey head spaces the font table apart: indexes and heights are padded.
static void _Write_Fonts(FILE* f, int grey)
{
    Stream_Printf(f, "-fonts 12\n");
    for (int i = 0; i < 12; i++) {
        const Plan_Font_Row& r = FONTS[i];
        // The grey head spells the last name with two decimals; the other names are shared by both
        // heads.
        const char* name = (grey && i == 11) ? " 1.00  kursiv  " : r.name;
        if (grey)
            Stream_Printf(f, " %2d «%s» 0 %d %9.6f 0.700000 3.000000 %lf 1\n", i, name, r.bold,
                          r.height, r.slant);
        else
            Stream_Printf(f, " %d «%s» 0 %d %lf 0.700000 3.000000 %lf 1\n", i, name, r.bold,
                          r.height, r.slant);
    }
}

// Scale 1:M with M = 100 / s; the origin (a s, b s) moves the turned window
// into the first quadrant of the drawing.
static void _Write_Coordinates_And_Layers(FILE* f, double a, double b)
{
    // A scale of 2 gives 1:50. The output is rounded to a whole number, so 3 gives 1:33.
    double m = 100.0 / s_scale;
    Stream_Printf(f, "-coordinates 1\n 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", m, m,
                  a * s_scale, b * s_scale);
    Stream_Printf(f, "%s", LAYERS);
    Stream_Printf(f, "*EOT\n\n");
}

// Has the signature of a Plan_Header_Writer and is handed to _Open by Plan_Open. a and b are the
// offsets that bring the turned window to the origin, in drawing units; width and height are
// already scaled to paper.
void Plan_Write_Header(FILE* f, const char* title, double a, double b, double width,
                       double height)
{
    int n = Plan_Colour_Count;
    _Write_Identification(f, title, width, height);
    Stream_Printf(f, "-colors %d\n", n);
    // These five rows are fixed, so the number announced above fits only when the colour count is
    // at least 5. Further colours are greys in steps of 20: colour 6 is 20, colour 7 is 40.
    Stream_Printf(f, " 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n");
    for (int i = 6; i <= n; i++) {
        int grey = 20 * (i - 5);
        Stream_Printf(f, "%d  %d %d %d\n", i, grey, grey, grey);
    }
    Stream_Printf(f, "-pens %d\n", 7 * (n + 1));
    _Write_Pens(f, n);
    Stream_Printf(f, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n"
                     " 3 1 0 1.0 2.0\n");
    _Write_Fonts(f, 0);
    Stream_Printf(f, "-fillings %d\n", 3 * (n + 1));
    for (int c = 0; c <= n; c++) {
        // Colour 2 gets fillings 6, 7 and 8. The first two draw with its thin pen 20, the third
        // with its first pen 14.
        int h = 3 * c, g = 7 * c + 6;
        Stream_Printf(f, " %d -45.000000 1   0 1.000000 %d 0\n", h, g);
        Stream_Printf(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", h + 1, g, g);
        Stream_Printf(f, " %d 0.000000 1   0 0.010000 %d 0\n", h + 2, 7 * c);
    }
    _Write_Coordinates_And_Layers(f, a, b);
    Plan_Point_Id = 1;
    Plan_Line_Id = 1;
}

void Plan_Write_Grey_Header(FILE* f, const char* title, double a, double b, double width,
                            double height)
{
    // The grey table has exactly five rows, so a larger count left by an earlier plan is put back.
    // The change lasts beyond this head.
    Plan_Colour_Count = 5;
    int n = Plan_Colour_Count;
    _Write_Identification(f, title, width, height);
    Stream_Printf(f, "-colors %d\n", n);
    Stream_Printf(f, " 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
                     " 5  230 230 230\n");
    // One pen more than the colour head: with five colours it has number 42 and is written after
    // the regular ones.
    Stream_Printf(f, "-pens %d\n", 7 * (n + 1) + 1);
    _Write_Pens(f, n);
    Stream_Printf(f, " %d  0.0001 %d\n\n", 7 * (n + 1), n);
    Stream_Printf(f, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n"
                     "4 1 0 0.1 20.0\n");
    _Write_Fonts(f, 1);
    // One filling per colour, drawn with that colour's 0.35 pen, and two extra ones numbered n + 1
    // and n + 2.
    Stream_Printf(f, "-fillings %d\n", n + 3);
    for (int c = 0; c <= n; c++) Stream_Printf(f, " %d 00.0 1 0 0.20000 %d 0\n", c, 7 * c + 2);
    Stream_Printf(f, " %d 0.000000 1   0 1.000000 1 0\n", n + 1);
    Stream_Printf(f, " %d 0.000000 1   0 10000.000000 1 4\n", n + 2);
    _Write_Coordinates_And_Layers(f, a, b);
    Plan_Point_Id = 1;
    Plan_Line_Id = 1;
}

// ---------------------------------------------------------------------------
// Opening and closing
// ---------------------------------------------------------------------------

// What every opener of a plan does: the head describes the box of the turned
// window corners, moved to the origin and scaled to paper.
static void _Open(FILE* f, double x1, double y1, double x2, double y2, double s, double angle,
                  const char* title, Plan_Header_Writer writer)
{
    s_stream = f;
    s_scale = s;
    // Without a stream no plan is open, though the scale has already been replaced. Ids and
    // settings keep their former values.
    if (!f) return;
    // All four corners are needed, because after turning any of them can be the outermost. If they
    // then span 2 to 6 and 1 to 4 at scale 2, the writer gets offsets -2 and -1 and a paper size
    // of 8 by 6.
    double x[4] = {x1, x2, x1, x2}, y[4] = {y1, y1, y2, y2};
    Points_To_Local(x, y, 4, 0.0, 0.0, angle, 1.0);
    double minx = *std::min_element(x, x + 4), maxx = *std::max_element(x, x + 4);
    double miny = *std::min_element(y, y + 4), maxy = *std::max_element(y, y + 4);
    Plan_Point_Id = 1;
    Plan_Line_Id = 1;
    // A null writer leaves out the head; the entity section is still started.
    if (writer) writer(f, title, -minx, -miny, (maxx - minx) * s, (maxy - miny) * s);
    Stream_Printf(f, "*ENTITIES\n-setcoorsys 0\n");
    Plan_Set_Layer(0);
    s_pen = s_filling = s_linetype = s_font = 0;
}

// Opening a plan file with a formatted title: the title cut to PLAN_TITLE_MAX characters.
static void _Open_Formatted(FILE* f, double x1, double y1, double x2, double y2, double s,
                            double angle, Plan_Header_Writer writer, const char* format,
                            va_list args)
{
    char title[PLAN_TITLE_MAX + 1];
    // A missing format or a formatting error gives an empty title instead of an undefined buffer.
    if (vsnprintf(title, sizeof title, format ? format : "", args) < 0) title[0] = '\0';
    _Open(f, x1, y1, x2, y2, s, angle, title, writer);
}

// The title is a printf format, so text that may contain percent signs has to be passed as an
// argument to "%s".
void Plan_Open(FILE* f, double x1, double y1, double x2, double y2, double s, double angle,
               const char* title_format, ...)
{
    va_list args;
    va_start(args, title_format);
    _Open_Formatted(f, x1, y1, x2, y2, s, angle, Plan_Write_Header, title_format, args);
    va_end(args);
}

void Plan_Open_Grey(FILE* f, double x1, double y1, double x2, double y2, double s, double angle,
                    const char* title_format, ...)
{
    va_list args;
    va_start(args, title_format);
    _Open_Formatted(f, x1, y1, x2, y2, s, angle, Plan_Write_Grey_Header, title_format, args);
    va_end(args);
}

// Takes the title literally, percent signs included, and cuts it to the same length as the
// formatted openers do. A null title becomes an empty one.
void Plan_Open_Custom(FILE* f, double x1, double y1, double x2, double y2, double s,
                      double angle, const char* title, Plan_Header_Writer writer)
{
    std::string cut(title ? title : "");
    if (cut.size() > PLAN_TITLE_MAX) cut.resize(PLAN_TITLE_MAX);
    _Open(f, x1, y1, x2, y2, s, angle, cut.c_str(), writer);
}

// Ends the plan but leaves the stream open; the caller takes it over and has to close or commit
// it. Returns null when no plan is open.
FILE* Plan_Detach(void)
{
    FILE* stream = s_stream;
    if (stream) Stream_Printf(stream, "*EOI\n\n");
    s_stream = nullptr;
    return stream;
}

int Plan_Close(void)
{
    FILE* stream = Plan_Detach();
    // A plan opened as an output (lib/outfile.h) replaces its old file here,
    // only when it is whole; any other stream is closed.
    return stream ? Output_File_Commit(stream) : 0;
}

// ---------------------------------------------------------------------------
// Plan state
// ---------------------------------------------------------------------------

int Plan_Set_Pen(int pen)
{
    // With five colours the range is 0 to 41. The setters return the value now in effect, which
    // may differ from the one asked for.
    return s_pen = std::min(std::max(pen, 0), 7 * Plan_Colour_Count + 6);
}

int Plan_Set_Filling(int filling)
{
    // Every negative value becomes -1, which Grafic_Plan_Areas reads as no areas wanted. With five
    // colours the upper limit is 17.
    return s_filling = filling < 0 ? -1 : std::min(filling, 3 * Plan_Colour_Count + 2);
}

int Plan_Set_Linetype(int type) { return s_linetype = std::min(std::max(type, 0), 3); }
int Plan_Set_Font(int font) { return s_font = std::min(std::max(font, 0), 11); }

// Unlike pen or font, the layer is not remembered: the row goes straight into the plan and there
// is no getter for it.
void Plan_Set_Layer(int layer)
{
    Stream_Printf(s_stream, "-setlayer %d\n", std::min(std::max(layer, 0), 4));
}

int   Plan_Get_Pen(void) { return s_pen; }
int   Plan_Get_Filling(void) { return s_filling; }
int   Plan_Get_Linetype(void) { return s_linetype; }
int   Plan_Get_Font(void) { return s_font; }
FILE* Plan_Get_Stream(void) { return s_stream; }

int Grafic_Plan_Areas(void)
{
    return Plan_Get_Stream() != nullptr && Plan_Get_Filling() >= 0;
}

// Unlike Plan_Detach this writes no end mark, so the plan can go on after Plan_Take_Back. Only the
// stream is handed out; scale, settings and id counters stay here, and opening another plan in
// between overwrites them.
FILE* Plan_Set_Aside(void)
{
    FILE* f = s_stream;
    s_stream = nullptr;
    return f;
}

void Plan_Take_Back(FILE* stream) { s_stream = stream; }

// ---------------------------------------------------------------------------
// Entities
// ---------------------------------------------------------------------------

void Plan_Open_Group(void) { Stream_Printf(s_stream, "-opengroup\n"); }
void Plan_Close_Group(void) { Stream_Printf(s_stream, "-closegroup\n"); }

void Plan_Line_Entity(double x1, double y1, double x2, double y2)
{
    if (!s_stream) return;
    int p = Plan_Point_Id;
    Stream_Printf(s_stream, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", Plan_Line_Id, p, x1,
                  y1, p + 1, s_pen, s_linetype);
    Stream_Printf(s_stream, "-point @%d %lf %lf\n", p + 1, x2, y2);
    Plan_Line_Id += 1;
    Plan_Point_Id += 2;
}

// Writes only the head; the edges follow from Plan_Contour or Plan_Circle_Contour. The filling is
// fixed here, whereas the pen is taken anew for each edge.
void Plan_Area_Head(int holes)
{
    Stream_Printf(s_stream, "-area / %d %d\n", holes, s_filling);
}

// One straight edge from a new point to the point with id end; with short_xy
// its coordinates are written with four decimals.
static void _Edge(double x, double y, int end, int edge_flag, bool short_xy)
{
    if (short_xy)
        Stream_Printf(s_stream, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 %d 0.0 )\n", Plan_Line_Id,
                      Plan_Point_Id, x, y, end, s_pen, edge_flag);
    else
        Stream_Printf(s_stream, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 %d 0.0 )\n", Plan_Line_Id,
                      Plan_Point_Id, x, y, end, s_pen, edge_flag);
    // The counters move only after the row is written. Plan_Contour relies on this when it names
    // the next point as the current id plus one.
    Plan_Line_Id += 1;
    Plan_Point_Id += 1;
}

void Plan_Contour(int n, const double x[], const double y[], int edge_flag, int last_short)
{
    if (!s_stream || n < 1 || !x || !y) return;
    Stream_Printf(s_stream, " %d", n);
    // Kept because the closing edge must return to this point after the counter has moved on.
    // Three points starting at id 10 give the edges 10 to 11, 11 to 12 and 12 to 10.
    int first = Plan_Point_Id;
    for (int i = 0; i < n; i++) {
        bool last = i == n - 1;
        _Edge(x[i], y[i], last ? first : Plan_Point_Id + 1, edge_flag, last && last_short);
    }
}

// A circle is two arcs, from the top point to the bottom one and back. The last field holds the
// radius where straight edges have 0.0. Starting at point 5, the arcs run 5 to 6 and 6 to 5.
void Plan_Circle_Contour(double cx, double cy, double r)
{
    if (!s_stream) return;
    int first = Plan_Point_Id;
    Stream_Printf(s_stream, " %d", 2);
    Stream_Printf(s_stream, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", Plan_Line_Id,
                  first, cx, cy + r, first + 1, s_pen, r);
    Stream_Printf(s_stream, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", Plan_Line_Id + 1,
                  first + 1, cx, cy - r, first, s_pen, r);
    Plan_Line_Id += 2;
    Plan_Point_Id += 2;
}

// When angle_text is given it is written as it stands and angle is ignored, which lets a caller
// fix the exact spelling of the number.
void Plan_Text_Entity(int alignment, double x, double y, const char* angle_text, double angle,
                      const char* text)
{
    if (!s_stream) return;
    std::string t = Grafic_Quoted_Text(text);
    // Counted in bytes after quoting, plus one, so that it belongs to the text actually written
    // below; a two-byte result gives 3.
    int length = (int)t.size() + 1;
    if (angle_text)
        Stream_Printf(s_stream, "-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n", length, s_font,
                      alignment, x, y, angle_text);
    else
        Stream_Printf(s_stream, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", length, s_font,
                      alignment, x, y, angle);
    Stream_Printf(s_stream, "    «%s»\n", t.c_str());
}
