// contour.cpp - contour plots of the FEM node results.
// A plot is a caption table and a graphic block: the block holds the legend
// (a colour table of ten classes with their class values, or a continuous
// scale) and one line per mesh triangle with its corners in block units and
// the node values there; the viewer fills the triangles by their values.
// The scale keeps the section's proportions: one r (mm of section per cm of
// paper) for both directions, the larger of the two that the plot size asks.
// Module state: the palette selector of the current call, the room used in
// the current row of plots and the texts of the plot being written (kept for
// their room). The node results are only read, and only after
// Contour_Source_Usable has checked that the rows and triangles exist.
#include "pictures/contour.h"

#include "fem/femresult.h"
#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"
#include "ktools/ktools_util.h"
#include "lib/fixednum.h"
#include "lib/memhelp.h"
#include "pictures/plotcol.h"
#include "pictures/sectframe.h"
#include "platform/qeltgrft.h"
#include "platform/qeltwin.h"
#include "platform/qub_console.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

static const double ROW_WIDTH = 16.0;       // cm of paper for a row of plots
static const double PLOT_GAP = 3.0;         // cm between two plots of a row
static const double SMALL_SIZE = 4.5;       // cm, both directions
static const double LARGE_WIDTH = 13.0;
static const double LARGE_HEIGHT = 11.0;
static const double MIN_WIDTH = 2.0;
static const double MIN_HEIGHT = 3.0;
static const double NO_LIMIT = 1e-6;        // a legend limit up to this is "the data's"
static const double NO_EXTENT = 0.001;
static const int CLASSES = 10;
static const unsigned FLAGS_BEFORE_PLOT = 0x5000800;
static const unsigned FLAGS_AFTER_PLOT = 0x2000000;

// Palette selector: 0 red-blue, 1 rainbow, -1 continuous scale.
static int s_palette = -1;
// Room used in the current row of plots (cm).
static double s_row_offset = 0.0;

struct Rgb {
    int red, green, blue;
};

// Class 1 holds the lowest values.
static const Rgb UTILISATION_COLOURS[CLASSES] = {
    {226, 226, 226}, {198, 198, 198}, {170, 170, 170}, {141, 141, 141}, {113, 113, 113},
    {85, 85, 85},    {56, 56, 56},    {28, 28, 28},    {0, 0, 0},       {255, 0, 0}};
static const Rgb GREY_COLOURS[CLASSES] = {
    {229, 229, 229}, {204, 204, 204}, {178, 178, 178}, {153, 153, 153}, {127, 127, 127},
    {102, 102, 102}, {76, 76, 76},    {51, 51, 51},    {25, 25, 25},    {0, 0, 0}};
static const Rgb RED_BLUE_COLOURS[CLASSES] = {
    {255, 0, 0},     {255, 51, 51},   {255, 102, 102}, {255, 153, 153}, {255, 204, 204},
    {204, 204, 255}, {153, 153, 255}, {102, 102, 255}, {51, 51, 255},   {0, 0, 255}};

// ---------------------------------------------------------------------------
// Checks of the source
// ---------------------------------------------------------------------------

int Contour_Source_Usable(const char* what, int node_count, const FEM_Node_Table* nodes,
                          int first, int count, int triangle_count, const int* triangles)
{
    for (int i = 0; i < node_count; i++) {
        for (int k = first; k < first + count; k++) {
            if (FEM_Node_Row(&nodes[i], k) == nullptr) {
                QUBReport("%s: Knoten %d ohne Ergebnis der Lastkombination %d, nicht ausgegeben",
                          what, i + 1, k + 1);
                return 0;
            }
        }
    }
    if (triangle_count > 0 && triangles == nullptr) {
        QUBReport("%s: %d Dreiecke ohne Knoten, nicht ausgegeben", what, triangle_count);
        return 0;
    }
    for (int t = 0; t < triangle_count; t++) {
        for (int c = 0; c < 3; c++) {
            const int node = triangles[3 * t + c];
            if (node < 0 || node >= node_count) {
                QUBReport("%s: Dreieck %d nennt den Knoten %d von %d, nicht ausgegeben", what,
                          t + 1, node + 1, node_count);
                return 0;
            }
        }
    }
    return 1;
}

// ---------------------------------------------------------------------------
// One plot
// ---------------------------------------------------------------------------

// The value of a quantity in a result row; 0 for an unknown code.
static double _Quantity(const double* row, int code)
{
    switch (code) {
    case CONTOUR_EPSILON: return row[FEM_ROW_EPSILON];
    case CONTOUR_SIGMA_X: return row[FEM_ROW_SIGMA_X];
    case CONTOUR_TAU: return row[FEM_ROW_TAU];
    case CONTOUR_SIGMA_V: return row[FEM_ROW_SIGMA_V];
    case CONTOUR_UTILISATION: return row[FEM_ROW_U];
    default: return 0.0;
    }
}

// Rainbow class colour: v = 0.1 (10 - class) runs from 0.9 (class 1) to 0;
// each channel is a tent 1.5 - |4v - c| clamped to 0..1, centred on c = 3
// (red), 2 (green) and 1 (blue), so the lowest values are red and the
// highest blue.
static Rgb _Rainbow_Colour(int cls)
{
    const double v = 0.1 * (10 - cls);
    auto channel = [v](double centre) {
        const double c = std::fmin(1.0, std::fmax(0.0, 1.5 - std::fabs(4.0 * v - centre)));
        return (int)(c * 255.0 + 0.001);
    };
    return {channel(3.0), channel(2.0), channel(1.0)};
}

// The working arrays of one plot, taken together.
struct Plot_Arrays {
    double* y;
    double* z;
    double* value;
    double* maximum;
};

static int _Take_Arrays(int node_count, Plot_Arrays* a)
{
    memset(a, 0, sizeof *a);
    if (node_count > (int)(0x7fffffff / (4 * sizeof(double)))) return 0;
    double* block = (double*)Mem_Calloc(__FILE__, __LINE__, "null", 4 * node_count,
                                        (int)sizeof(double));
    if (!block) return 0;
    a->y = block;
    a->z = block + node_count;
    a->value = block + 2 * node_count;
    a->maximum = block + 3 * node_count;
    return 1;
}

static void _Give_Back_Arrays(Plot_Arrays* a)
{
    Mem_Free(__FILE__, __LINE__, "null", a->y);
    memset(a, 0, sizeof *a);
}

// The node values of the selector's range: the selected combination's, or
// with all_combinations each node's maximum over combinations 0 to m-1.
static void _Node_Values(const Contour_Plot_Context* ctx, int node_count,
                         const FEM_Node_Table* nodes, int code, int all, Plot_Arrays* a)
{
    const int first = ctx->selector >= 0 ? ctx->selector : 0;
    const int last = ctx->selector >= 0 ? ctx->selector : -ctx->selector - 1;
    for (int k = first; k <= last; k++) {
        for (int i = 0; i < node_count; i++) {
            const double v = _Quantity(FEM_Node_Row(&nodes[i], k), code);
            a->value[i] = v;
            if (all && (k == first || v > a->maximum[i])) a->maximum[i] = v;
        }
    }
    if (all) memcpy(a->value, a->maximum, (size_t)node_count * sizeof(double));
}

// Plot size and scale r (mm of section per cm of paper) for the extents:
// the direction that needs the larger r keeps its size, the other shrinks to
// the section's proportion, not below 2 cm wide and 3 cm high. 0 when the
// section has no extent worth a plot.
static double _Fit_Plot(Contour_Plot_Context* ctx, double y_extent, double z_extent)
{
    const double ry = y_extent / ctx->width, rz = z_extent / ctx->height;
    if (ry < NO_EXTENT && rz < NO_EXTENT) return 0.0;
    double r;
    if (std::fabs(ry - rz) < NO_EXTENT) {
        r = 0.5 * (ry + rz);
        ctx->width = y_extent / r;
        ctx->height = z_extent / r;
    } else if (ry <= rz) {
        r = rz;
        ctx->width = y_extent / rz;
    } else {
        r = ry;
        ctx->height = z_extent / ry;
    }
    if (ctx->width < MIN_WIDTH) ctx->width = MIN_WIDTH;
    if (ctx->height < MIN_HEIGHT) ctx->height = MIN_HEIGHT;
    return r;
}

// Caption table above the graphic: caption lines 1 to 3, then 4 to 6, each
// group announced by one flag per line.
static void _Write_Caption(FILE* print, const Contour_Plot_Context* ctx)
{
    fprintf(print, "#SHOWTABLE\n");
    for (int group = 0; group < 2; group++) {
        const char (*line)[CONTOUR_CAPTION_SIZE] = &ctx->caption[3 * group];
        fprintf(print, group == 0 ? "%d %d %d\n" : " %d %d %d\n", line[0][0] != 0,
                line[1][0] != 0, line[2][0] != 0);
        for (int k = 0; k < 3; k++)
            if (line[k][0]) fprintf(print, " %s\n", line[k]);
    }
    fprintf(print, "0 0 -1 -1\n#END_OF_TEXT\n");
}

static void _Write_Class_Table(FILE* g, const Rgb colours[CLASSES], double lower, double upper)
{
    Stream_Printf(g, "57 %d %d\n", 3, CLASSES);
    for (int k = 0; k < CLASSES; k++)
        Stream_Printf(g, "%d %d %d\n", colours[k].red, colours[k].green, colours[k].blue);
    Stream_Printf(g, "47 %d\n", CLASSES);
    for (int k = 0; k < CLASSES; k++)
        Stream_Printf(g, "%g\n", lower + k * (upper - lower) * (1.0 / 9.0));
}

// Legend: utilisations in the grey table with a red last class; shear and
// equivalent stresses in grey; strains and normal stresses in the palette of
// the position, or as a continuous scale between the limits.
static void _Write_Legend(FILE* g, int code, double lower, double upper)
{
    if (code == CONTOUR_UTILISATION) {
        _Write_Class_Table(g, UTILISATION_COLOURS, lower, upper);
    } else if (code == CONTOUR_TAU || code == CONTOUR_SIGMA_V) {
        _Write_Class_Table(g, GREY_COLOURS, lower, upper);
    } else if (s_palette == 0) {
        _Write_Class_Table(g, RED_BLUE_COLOURS, lower, upper);
    } else if (s_palette == 1) {
        Rgb rainbow[CLASSES];
        for (int k = 0; k < CLASSES; k++) rainbow[k] = _Rainbow_Colour(k + 1);
        _Write_Class_Table(g, rainbow, lower, upper);
    } else {
        Stream_Printf(g, "57 %d\n", 1);
        Stream_Printf(g, "72 %g %g\n", lower, upper);
    }
}

// The corner text of every node, " %.2f %.2f %.4f" of its block coordinates
// and value, formed once a plot: a node is the corner of some six triangles,
// whose lines take its text as it stands. s_corner_at[i] is where node i's
// text begins, s_corner_at[i + 1] where it ends.
static std::string s_corners;
static std::vector<size_t> s_corner_at;
static std::string s_lines;   // the triangles' lines

static std::vector<double> s_block_x, s_block_y;   // the nodes in block units

// The coordinates' texts " %.2f %.2f" of the nodes at the block points they
// were formed from: every plot of a net at the same place on its page (the
// plots of each combination, each quantity) takes them again while the
// points are the same to the bit, and formats only the values.
static std::vector<double> s_placed_x, s_placed_y;
static std::string s_places;
static std::vector<size_t> s_place_at;

static bool _Same_Bits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && (a.empty() || memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

static void _Place_Texts(int node_count)
{
    if (_Same_Bits(s_block_x, s_placed_x) && _Same_Bits(s_block_y, s_placed_y)) return;
    s_places.clear();
    s_place_at.assign((size_t)node_count + 1, 0);
    char text[2 * (FIXED_TEXT_SIZE + 1)];
    for (int n = 0; n < node_count; n++) {
        int length = 0;
        text[length++] = ' ';
        length += Format_Fixed(s_block_x[(size_t)n], 2, text + length);
        text[length++] = ' ';
        length += Format_Fixed(s_block_y[(size_t)n], 2, text + length);
        s_places.append(text, (size_t)length);
        s_place_at[(size_t)n + 1] = s_places.size();
    }
    s_placed_x = s_block_x;
    s_placed_y = s_block_y;
}

static void _Corner_Texts(int node_count, const Plot_Arrays* a, double min_y, double min_z)
{
    s_corners.clear();
    s_corner_at.assign((size_t)node_count + 1, 0);
    s_block_x.resize((size_t)node_count);
    s_block_y.resize((size_t)node_count);
    for (int n = 0; n < node_count; n++) {
        s_block_x[(size_t)n] = 10.0 * (a->y[n] - min_y);
        s_block_y[(size_t)n] = 10.0 * (a->z[n] - min_z);
    }
    Grafic_World_to_Block_Points(node_count, s_block_x.data(), s_block_y.data());
    _Place_Texts(node_count);
    char text[FIXED_TEXT_SIZE + 1];
    for (int n = 0; n < node_count; n++) {
        const size_t at = s_place_at[(size_t)n];
        s_corners.append(s_places, at, s_place_at[(size_t)n + 1] - at);
        text[0] = ' ';
        const int length = 1 + Format_Fixed(a->value[n], 4, text + 1);
        s_corners.append(text, (size_t)length);
        s_corner_at[(size_t)n + 1] = s_corners.size();
    }
}

// " 46" and per corner " %.2f %.2f %.4f", byte for byte, without printf.
static void _Write_Triangles(FILE* g, int node_count, int triangle_count, const int* triangles,
                             const Plot_Arrays* a, double min_y, double min_z)
{
    if (!g) return;
    _Corner_Texts(node_count, a, min_y, min_z);
    // The lines' length first, then their bytes copied into place.
    size_t size = 0;
    for (int t = 0; t < 3 * triangle_count; t++) {
        const size_t n = (size_t)triangles[t];
        size += s_corner_at[n + 1] - s_corner_at[n];
    }
    size += 4 * (size_t)std::max(triangle_count, 0);   // " 46" and the line's end
    std::string& lines = s_lines;
    lines.resize(size);
    char* out = &lines[0];
    const char* corners = s_corners.data();
    for (int t = 0; t < triangle_count; t++) {
        memcpy(out, " 46", 3);
        out += 3;
        for (int c = 0; c < 3; c++) {
            const size_t n = (size_t)triangles[3 * t + c];
            const size_t length = s_corner_at[n + 1] - s_corner_at[n];
            memcpy(out, corners + s_corner_at[n], length);
            out += length;
        }
        *out++ = '\n';
    }
    fwrite(lines.data(), 1, size, g);
}

// 0 - y rather than -y: a node on the axis shows 0.0, not -0.0.
double Contour_Node_Section_Y(double net_y) { return 0.0 - net_y; }

// The across coordinate of a node's y in the position's net.
static double _Node_Across(double net_y) { return Section_Across(Contour_Node_Section_Y(net_y)); }

int Plot_Contour_Graphic(FILE* print, Contour_Plot_Context* ctx, int node_count,
                         const FEM_Node_Table* nodes, int triangle_count, const int* triangles,
                         int code, int all_combinations)
{
    if (!print || !ctx || node_count <= 0 || !nodes) return 0;
    Plot_Arrays a;
    if (!_Take_Arrays(node_count, &a)) {
        QUBReport("Konturenplot: kein Speicher für %d Knoten, nicht ausgegeben",
                         node_count);
        return 0;
    }
    const int first = ctx->selector >= 0 ? ctx->selector : 0;
    const int count = ctx->selector >= 0 ? 1 : -ctx->selector;
    if (!Contour_Source_Usable("Konturenplot", node_count, nodes, first, count, triangle_count,
                               triangles)) {
        _Give_Back_Arrays(&a);
        return 0;
    }

    // The plot shows the section as every section picture does
    // (Section_Across of the node's section y): a.y holds the across
    // coordinate of each node.
    double min_y = _Node_Across(nodes[0].y), max_y = min_y, min_z = nodes[0].z, max_z = nodes[0].z;
    for (int i = 0; i < node_count; i++) {
        a.y[i] = _Node_Across(nodes[i].y);
        a.z[i] = nodes[i].z;
        min_y = std::fmin(min_y, a.y[i]);
        max_y = std::fmax(max_y, a.y[i]);
        min_z = std::fmin(min_z, a.z[i]);
        max_z = std::fmax(max_z, a.z[i]);
    }
    _Node_Values(ctx, node_count, nodes, code, all_combinations, &a);

    double min_v = a.value[0], max_v = a.value[0];
    for (int i = 1; i < node_count; i++) {
        min_v = std::fmin(min_v, a.value[i]);
        max_v = std::fmax(max_v, a.value[i]);
    }
    if (std::fabs(min_v) < NO_LIMIT && std::fabs(max_v) < NO_LIMIT) {
        _Give_Back_Arrays(&a);
        return 0;
    }
    const double lower = std::fabs(ctx->lower) > NO_LIMIT ? ctx->lower : min_v;
    const double upper = std::fabs(ctx->upper) > NO_LIMIT ? ctx->upper : max_v;

    const double r = _Fit_Plot(ctx, max_y - min_y, max_z - min_z);
    if (r <= 0.0) {
        _Give_Back_Arrays(&a);
        return 0;
    }

    OLI_reserveSpaceCM(print, ctx->height + 2.0);
    _Write_Caption(print, ctx);
    OLI_setYPositionCM(print, 1, -0.5);
    OLI_setFlags(print, FLAGS_BEFORE_PLOT);

    Grafic_Open_Block(print, 0.0, 10.0 * ctx->height * r, 10.0 * ctx->width * r, 0.0, 0.1 / r,
                      0.1 / r, 0.0, nullptr);
    FILE* g = Grafic_Get_Stream();
    Grafic_Set_Colour_Mode(1);
    Grafic_Set_Pen(1);
    Select_Plot_Colour(Plot_Black);
    _Write_Legend(g, code, lower, upper);
    _Write_Triangles(g, node_count, triangle_count, triangles, &a, min_y, min_z);

    // The outline is given in node coordinates and drawn where the nodes are.
    Grafic_Set_Pen(2);
    for (int k = 0; k < ctx->outline_count; k++)
        Grafic_Line(10.0 * (_Node_Across(ctx->outline_y1[k]) - min_y), 10.0 * (ctx->outline_z1[k] - min_z),
                    10.0 * (_Node_Across(ctx->outline_y2[k]) - min_y), 10.0 * (ctx->outline_z2[k] - min_z));
    Grafic_Set_Pen(1);
    Grafic_End_Block();

    OLI_setFlags(print, FLAGS_AFTER_PLOT);
    _Give_Back_Arrays(&a);
    return 1;
}

// ---------------------------------------------------------------------------
// Row layout
// ---------------------------------------------------------------------------

static void _Start_Row(FILE* print)
{
    OLI_setMarginsCM(print, 1, 0.0, 0.0);
    OLI_storeYPosition(print, 1);
    s_row_offset = 0.0;
}

void Place_Contour_Plot(FILE* print, double width, double row_width)
{
    if (width < 1.0) {
        _Start_Row(print);
        return;
    }
    s_row_offset += width + PLOT_GAP;
    if (row_width > s_row_offset + width + PLOT_GAP) {
        OLI_restoreYPosition(print, 1);
        OLI_setMarginsCM(print, 1, s_row_offset + 0.5, 0.0);
    } else {
        OLI_setYPositionCM(print, 4, 0.0);
        _Start_Row(print);
    }
}

// ---------------------------------------------------------------------------
// The plots of a call
// ---------------------------------------------------------------------------

struct Quantity_Plot {
    unsigned    bit;
    int         code;
    const char* title;
    const char* values;   // caption line 3
    bool        signed_range;
};

static const Quantity_Plot QUANTITY_PLOTS[] = {
    {CONTOUR_STRAINS, CONTOUR_EPSILON, "Querschnittsdehnungen ¥ [ë]",
     "min ¥ = %.3lf,  max ¥ = %.3lf", true},
    {CONTOUR_STRESSES, CONTOUR_SIGMA_X, "Normalspannungen ╠╬\\x╬r [N/mm²]",
     "min ╠╬\\x╬r = %.1lf,  max ╠╬\\x╬r = %.1lf", true},
    {CONTOUR_STRESSES, CONTOUR_TAU, "Schubspannungen Í [N/mm²]", "max Í = %.1lf", false},
    {CONTOUR_STRESSES, CONTOUR_SIGMA_V, "Vergleichsspannungen ╠╬\\v╬r [N/mm²]",
     "max ╠╬\\v╬r = %.1lf", false},
    {CONTOUR_UTILISATIONS, CONTOUR_UTILISATION, "Ausnutzung U╬\\╠╬r", "max U╬\\╠╬r = %.3lf",
     false},
};

static void _Clear_Context(Contour_Plot_Context* ctx, int large)
{
    memset(ctx, 0, sizeof *ctx);
    ctx->selector = -1;
    ctx->width = large ? LARGE_WIDTH : SMALL_SIZE;
    ctx->height = large ? LARGE_HEIGHT : SMALL_SIZE;
}

// Captions and legend limits of one quantity of a single combination. The
// strain and normal-stress legends span -0.8 A to 0.8 A (A the larger
// magnitude), so that the sign of a class shows the sign of the value; shear
// and equivalent stresses keep 10 % of their range beyond the outer classes;
// utilisations have the fixed classes 0.1 to 1.
static void _Caption_Quantity(Contour_Plot_Context* ctx, const Quantity_Plot& q, double min,
                              double max)
{
    snprintf(ctx->caption[1], CONTOUR_CAPTION_SIZE, "%s", q.title);
    if (q.signed_range) {
        snprintf(ctx->caption[2], CONTOUR_CAPTION_SIZE, q.values, min, max);
        const double A = std::fmax(std::fmax(std::fabs(min), std::fabs(max)), 0.0001);
        ctx->lower = 0.2 * A - A;
        ctx->upper = A - 0.2 * A;
    } else if (q.code == CONTOUR_UTILISATION) {
        snprintf(ctx->caption[2], CONTOUR_CAPTION_SIZE, q.values, max);
        ctx->lower = 0.1;
        ctx->upper = 1.0;
    } else {
        snprintf(ctx->caption[2], CONTOUR_CAPTION_SIZE, q.values, max);
        const double D = max - min;
        ctx->lower = min + 0.1 * D;
        ctx->upper = max - 0.1 * D;
    }
}

static void _Plot_Combination(FILE* print, const Contour_Source* source, int combination,
                              int flags, Contour_Plot_Context* ctx)
{
    ctx->selector = combination;
    for (const Quantity_Plot& q : QUANTITY_PLOTS) {
        if (!(flags & q.bit)) continue;
        double min = 0.0, max = 0.0;
        for (int i = 0; i < source->node_count; i++) {
            const double v = _Quantity(FEM_Node_Row(&source->nodes[i], combination), q.code);
            min = i == 0 ? v : std::fmin(min, v);
            max = i == 0 ? v : std::fmax(max, v);
        }
        _Caption_Quantity(ctx, q, min, max);
        if (Plot_Contour_Graphic(print, ctx, source->node_count, source->nodes,
                                 source->triangle_count, source->triangles, q.code, 0) == 1)
            Place_Contour_Plot(print, ctx->width, ROW_WIDTH);
    }
}

static void _Plot_Final(FILE* print, const Contour_Source* source, int count,
                        Contour_Plot_Context* ctx)
{
    double largest = 0.0;
    for (int i = 0; i < source->node_count; i++) {
        const double u = source->nodes[i].governing[FEM_ROW_U];
        largest = i == 0 ? u : std::fmax(largest, u);
    }
    ctx->selector = -count;
    snprintf(ctx->caption[1], CONTOUR_CAPTION_SIZE,
             "Maximale Spannungsausnutzung max U╬\\╠╬r aus %d Lk", count);
    snprintf(ctx->caption[2], CONTOUR_CAPTION_SIZE, "max max U╬\\╠╬r = %.3lf", largest);
    ctx->lower = 0.1;
    ctx->upper = 1.0;
    Plot_Contour_Graphic(print, ctx, source->node_count, source->nodes, source->triangle_count,
                         source->triangles, CONTOUR_UTILISATION, 1);
}

void Print_Contour_Plots(int combination, int count, const Contour_Source* source, int flags,
                         FILE* print)
{
    if (!print || !source || !(flags & CONTOUR_PLOTS)) return;
    s_palette = source->palette == 0 || source->palette == 1 ? source->palette : -1;
    const bool final = (flags & (CONTOUR_FINAL | CONTOUR_FINAL_2)) != 0;
    if (final ? count < 1 : combination < 0) return;
    // Without node results there is nothing to plot; results that lack rows
    // or name nodes that do not exist are refused before anything is written.
    const bool results = source->node_count > 0 && source->nodes && source->nodes[0].count > 0;
    if (results
        && !Contour_Source_Usable("Konturenplot", source->node_count, source->nodes,
                                  final ? 0 : combination, final ? count : 1,
                                  source->triangle_count, source->triangles))
        return;

    Contour_Plot_Context ctx;
    _Clear_Context(&ctx, source->large_plots);
    _Start_Row(print);
    if (results && !final) _Plot_Combination(print, source, combination, flags, &ctx);
    if (results && final && (flags & CONTOUR_FINAL) && (flags & CONTOUR_UTILISATIONS))
        _Plot_Final(print, source, count, &ctx);
    OLI_setYPositionCM(print, 4, 0.0);
    OLI_setMarginsCM(print, 1, 0.0, 0.0);
}
