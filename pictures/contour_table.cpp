// contour_table.cpp - point tables of the FEM node results.
// A table is a "#SHOWTABLE" block: head with separator positions, a heading
// and a unit row, one row per listed node, then a legend of the column
// symbols as a style-3 paragraph. Its rows are written straight into the
// block (a paragraph must not open inside a table), each after the blank line
// prefix of the table rows, so y and z fill 7 characters, the strain and
// stress cells 9 and the utilisation cells 8, and the separators stand at
// 14.5 + 9 per strain or stress column + 8 per partial utilisation.
#include "pictures/contour_table.h"

#include "fem/femresult.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "lib/memhelp.h"
#include "platform/qeltgrft.h"

#include <cmath>
#include <string>

static const double SHOWN = 0.001;            // a column with a larger magnitude is shown
static const double SAME_VALUE = 0.001;       // strains and stresses at their extreme
static const double SAME_UTILISATION = 0.0001;
static const double SAME_PLACE = 0.001;       // mm: two nodes at one point
static const double MIN_FINAL_U = 0.01;
static const double START = 1e20;
static const int ITEMS_PER_LINE = 5;
static const int SHORT_SELECTION = 15;        // rows that need no second table layout
static const unsigned FLAGS_BEFORE_TABLE = 0x280;
static const unsigned FLAGS_AFTER_TABLE = 0x380;

// Value columns of the table, in their order.
enum {
    COL_EPSILON, COL_SIGMA_X, COL_TAU, COL_SIGMA_V, COL_U_SIGMA_X, COL_U_TAU, COL_U_SIGMA_V,
    COL_U, COLUMNS
};

struct Column_Text {
    int         row;       // index in a result row
    const char* heading;
    const char* unit;
    const char* symbol;    // in the legend
};

static const Column_Text COLUMN_TEXTS[COLUMNS] = {
    {FEM_ROW_EPSILON, "     ¥   ", "     ë   ", "¥"},
    {FEM_ROW_SIGMA_X, "     ╠╬\\x╬r  ", "    N/mm²", "╠╬\\x╬r"},
    {FEM_ROW_TAU, "     Í   ", "    N/mm²", "Í"},
    {FEM_ROW_SIGMA_V, "     ╠╬\\v╬r  ", "    N/mm²", "╠╬\\v╬r"},
    {FEM_ROW_U_SIGMA_X, "    U╬\\╠x╬r ", "        ", "U╬\\╠x╬r"},
    {FEM_ROW_U_TAU, "    U╬\\Í╬r  ", "        ", "U╬\\Í╬r"},
    {FEM_ROW_U_SIGMA_V, "    U╬\\╠v╬r ", "        ", "U╬\\╠v╬r"},
    {FEM_ROW_U, "    U╬\\╠╬r  ", "        ", "U╬\\╠╬r"},
};

static bool _Is_Stress(int c) { return c >= COL_SIGMA_X && c <= COL_SIGMA_V; }
static bool _Is_Partial(int c) { return c >= COL_U_SIGMA_X && c <= COL_U_SIGMA_V; }
static bool _Is_Utilisation(int c) { return c >= COL_U_SIGMA_X; }

// Extreme values of one combination's rows.
struct Extremes {
    double min_epsilon, max_epsilon, min_sigma_x, max_sigma_x, max_abs_tau, max_sigma_v, max_u;
};

// The nodes listed: all, or the selection.
struct Node_List {
    int* index;   // null: all nodes
    int  count;
};

// ---------------------------------------------------------------------------
// Table pieces shared by both kinds
// ---------------------------------------------------------------------------

static void _Write_Head(FILE* print, int separators, const Node_List& list,
                        const std::string& positions)
{
    Para_EndText(print);
    OLI_setFlags(print, FLAGS_BEFORE_TABLE);
    fprintf(print, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", separators);
    if (!(list.index && list.count >= 1 && list.count <= SHORT_SELECTION))
        fprintf(print, " 0 0 0 0 0 0 0 %d", 2);
    fprintf(print, "\n14.4 14.6%s\n", positions.c_str());
}

static void _Write_Column_Rows(FILE* print, const bool shown[COLUMNS])
{
    fprintf(print, " %s%s", "    y  ", "    z  ");
    for (int c = 0; c < COLUMNS; c++)
        if (shown[c]) fprintf(print, "%s", COLUMN_TEXTS[c].heading);
    fprintf(print, "\n %s%s", "    mm ", "    mm ");
    for (int c = 0; c < COLUMNS; c++)
        if (shown[c]) fprintf(print, "%s", COLUMN_TEXTS[c].unit);
    fprintf(print, "\n");
}

// A utilisation cell; a total above 1 is followed by the red exceedance mark.
static void _Write_Utilisation(FILE* print, int c, double governing, double u)
{
    fprintf(print, "%s", Oli_Cell_Utilisation_Text(governing, u));
    if (c == COL_U && u > 1.0) fprintf(print, " %s╬H> 1╬r%s", Oli_Red_Begin(), Oli_Colour_End());
}

static void _Write_Foot(FILE* print, const std::string* items, int count)
{
    fprintf(print, "#END_OF_TEXT\n");
    OLI_setYPositionCM(print, 1, -0.5);
    OLI_setFlags(print, FLAGS_AFTER_TABLE);
    Para_SetStyle(3);
    for (int k = 0; k < count; k++) Oli_List_Item(print, k, ITEMS_PER_LINE, items[k].c_str());
    Para_Printf(print, "\n");
    Para_SetStyle(4);
    Para_AddSpace(0.3);
    Para_EndText(print);
}

// Strikes out, from the second entry on, a node at the place of an earlier one.
static void _Strike_Same_Places(const FEM_Node_Table* nodes, Node_List* list)
{
    if (list->count < 2) return;
    int kept = 0;
    for (int k = 0; k < list->count; k++) {
        const FEM_Node_Table& n = nodes[list->index[k]];
        bool same = false;
        for (int j = 0; j < kept && !same; j++) {
            const FEM_Node_Table& e = nodes[list->index[j]];
            same = std::fabs(n.y - e.y) < SAME_PLACE && std::fabs(n.z - e.z) < SAME_PLACE;
        }
        if (!same) list->index[kept++] = list->index[k];
    }
    list->count = kept;
}

static Node_List _All_Nodes(int node_count) { return {nullptr, node_count}; }

// The list of a selection, empty; all nodes when it cannot be had.
static Node_List _Selection(int node_count)
{
    int* index = (int*)Mem_Calloc(__FILE__, __LINE__, "null", node_count, (int)sizeof(int));
    if (!index) return _All_Nodes(node_count);
    return {index, 0};
}

static void _Give_Back(Node_List* list) { Mem_Free(__FILE__, __LINE__, "null", list->index); }

static int _Node_At(const Node_List& list, int k) { return list.index ? list.index[k] : k; }

static std::string _Joined(const bool shown[COLUMNS], bool (*in_group)(int))
{
    std::string text;
    for (int c = 0; c < COLUMNS; c++) {
        if (!shown[c] || !in_group(c)) continue;
        if (!text.empty()) text += ",";
        text += COLUMN_TEXTS[c].symbol;
    }
    return text;
}

// ---------------------------------------------------------------------------
// One load combination
// ---------------------------------------------------------------------------

static Extremes _Scan(const Contour_Source* s, int combination, bool shown[COLUMNS])
{
    Extremes x = {START, -START, START, -START, -START, -START, -START};
    for (int c = 0; c < COLUMNS; c++) shown[c] = false;
    for (int i = 0; i < s->node_count; i++) {
        const double* r = FEM_Node_Row(&s->nodes[i], combination);
        for (int c = 0; c < COLUMNS; c++)
            if (std::fabs(r[COLUMN_TEXTS[c].row]) > SHOWN) shown[c] = true;
        x.min_epsilon = std::fmin(x.min_epsilon, r[FEM_ROW_EPSILON]);
        x.max_epsilon = std::fmax(x.max_epsilon, r[FEM_ROW_EPSILON]);
        x.min_sigma_x = std::fmin(x.min_sigma_x, r[FEM_ROW_SIGMA_X]);
        x.max_sigma_x = std::fmax(x.max_sigma_x, r[FEM_ROW_SIGMA_X]);
        x.max_abs_tau = std::fmax(x.max_abs_tau, std::fabs(r[FEM_ROW_TAU]));
        x.max_sigma_v = std::fmax(x.max_sigma_v, r[FEM_ROW_SIGMA_V]);
        x.max_u = std::fmax(x.max_u, r[FEM_ROW_U]);
    }
    // Partial utilisations are a table of aluminium sections only.
    if (s->material_kind != 1)
        shown[COL_U_SIGMA_X] = shown[COL_U_TAU] = shown[COL_U_SIGMA_V] = false;
    return x;
}

static void _Drop_Unselected(int flags, bool shown[COLUMNS])
{
    for (int c = 0; c < COLUMNS; c++) {
        const unsigned bit = c == COL_EPSILON ? CONTOUR_STRAINS
                             : _Is_Stress(c)  ? CONTOUR_STRESSES
                                              : CONTOUR_UTILISATIONS;
        if (!(flags & bit)) shown[c] = false;
    }
}

// The nodes at the extremes of the shown columns, in node order: each node
// joins for the first extreme it meets that no earlier node has claimed.
static void _Select_Extremes(const Contour_Source* s, int combination, const Extremes& x,
                             const bool shown[COLUMNS], Node_List* list)
{
    enum { CLAIMS = 7 };
    // A column not shown has no extreme to claim.
    bool claimed[CLAIMS] = {!shown[COL_EPSILON], !shown[COL_EPSILON], !shown[COL_SIGMA_X],
                            !shown[COL_SIGMA_X], !shown[COL_TAU],     !shown[COL_SIGMA_V],
                            !shown[COL_U]};
    for (int i = 0; i < s->node_count; i++) {
        const double* r = FEM_Node_Row(&s->nodes[i], combination);
        const bool at[CLAIMS] = {
            std::fabs(r[FEM_ROW_EPSILON] - x.min_epsilon) < SAME_VALUE,
            std::fabs(r[FEM_ROW_EPSILON] - x.max_epsilon) < SAME_VALUE,
            std::fabs(r[FEM_ROW_SIGMA_X] - x.min_sigma_x) < SAME_VALUE,
            std::fabs(r[FEM_ROW_SIGMA_X] - x.max_sigma_x) < SAME_VALUE,
            std::fabs(r[FEM_ROW_TAU] - x.max_abs_tau) < SAME_VALUE,
            std::fabs(r[FEM_ROW_SIGMA_V] - x.max_sigma_v) < SAME_VALUE,
            std::fabs(r[FEM_ROW_U] - x.max_u) < SAME_UTILISATION,
        };
        for (int k = 0; k < CLAIMS; k++) {
            if (at[k] && !claimed[k]) {
                claimed[k] = true;
                list->index[list->count++] = i;
                break;
            }
        }
    }
    _Strike_Same_Places(s->nodes, list);
}

static void _Write_Title(FILE* print, const bool shown[COLUMNS], int flags)
{
    const bool stresses = shown[COL_SIGMA_X] || shown[COL_TAU] || shown[COL_SIGMA_V];
    std::string words;
    auto add = [&words](const char* word) {
        if (!words.empty()) words += ", ";
        words += word;
    };
    if (shown[COL_EPSILON]) add("Dehnungen");
    if (stresses) add(flags & CONTOUR_LIMIT_STRESSES ? "Grenzspannungen" : "Spannungen");
    if (shown[COL_U]) add("Ausnutzungen");
    Para_Printf(print, "%s\n", words.c_str());
}

// The values a stress column underlines: sigma_x at both extremes, tau
// where it reaches the largest magnitude, sigma_v at its maximum.
static void _Stress_Marks(int c, const Extremes& x, double* low, double* high)
{
    if (c == COL_SIGMA_X) {
        *low = x.min_sigma_x;
        *high = x.max_sigma_x;
    } else {
        *low = *high = c == COL_TAU ? x.max_abs_tau : x.max_sigma_v;
    }
}

// The node's place in the convention of the section picture. Both tables
// write it here.
static void _Write_Node_Place(FILE* print, const FEM_Node_Table& node)
{
    fprintf(print, " %7.1lf%7.1lf", Contour_Node_Section_Y(node.y), node.z);
}

static void _Write_Combination_Row(FILE* print, const double* r, const FEM_Node_Table& node,
                                   const bool shown[COLUMNS], const Extremes& x)
{
    _Write_Node_Place(print, node);
    for (int c = 0; c < COLUMNS; c++) {
        if (!shown[c]) continue;
        const double v = r[COLUMN_TEXTS[c].row];
        if (c == COL_EPSILON) {
            fprintf(print, "%s", Oli_Cell_8_3_Mark_Extremes_Text(x.min_epsilon, x.max_epsilon, v));
        } else if (_Is_Stress(c)) {
            double low, high;
            _Stress_Marks(c, x, &low, &high);
            fprintf(print, "%s", Oli_Cell_8_2_Mark_Extremes_Text(low, high, v));
        } else {
            _Write_Utilisation(print, c, x.max_u, v);
        }
    }
    fprintf(print, "\n");
}

static void _Combination_Table(int combination, const Contour_Source* s, int flags, FILE* print,
                               int title)
{
    if (combination < 0) return;
    if (s->node_count <= 0 || !s->nodes || s->nodes[0].count <= 0) return;
    if (!Contour_Source_Usable("Punkttabelle", s->node_count, s->nodes, combination, 1, 0,
                               nullptr))
        return;
    bool shown[COLUMNS];
    const Extremes x = _Scan(s, combination, shown);
    _Drop_Unselected(flags, shown);
    int columns = 0, strain_stress = 0, partial = 0;
    for (int c = 0; c < COLUMNS; c++) {
        columns += shown[c];
        strain_stress += shown[c] && c <= COL_SIGMA_V;
        partial += shown[c] && _Is_Partial(c);
    }
    if (columns == 0) return;

    Node_List list = _All_Nodes(s->node_count);
    if (flags & CONTOUR_EXTREME_NODES) {
        list = _Selection(s->node_count);
        if (list.index) _Select_Extremes(s, combination, x, shown, &list);
    }
    if (title > 0) _Write_Title(print, shown, flags);
    const double A = 14.5 + 9 * (shown[COL_EPSILON] ? 1 : 0);
    const double B = 14.5 + 9 * strain_stress;
    const double C = B + 8 * partial;
    char positions[80];
    snprintf(positions, sizeof positions, " %.1lf %.1lf %.1lf %.1lf", A, A, B, C);
    _Write_Head(print, 6, list, positions);
    _Write_Column_Rows(print, shown);
    for (int k = 0; k < list.count; k++) {
        const int i = _Node_At(list, k);
        _Write_Combination_Row(print, FEM_Node_Row(&s->nodes[i], combination), s->nodes[i], shown,
                               x);
    }

    std::string items[3];
    int count = 0;
    items[count++] = "y,z: Knotenkoordinaten";
    const std::string stresses = _Joined(shown, _Is_Stress);
    if (!stresses.empty())
        items[count++] =
            stresses + (flags & CONTOUR_LIMIT_STRESSES ? ": Grenzspannungen" : ": Spannungen");
    const std::string utilisations = _Joined(shown, _Is_Utilisation);
    if (!utilisations.empty())
        items[count++] = utilisations + ": Spannungsausnutzung"
                         + (shown[COL_U] && partial > 0 ? "en" : "");
    _Write_Foot(print, items, count);
    _Give_Back(&list);
}

// ---------------------------------------------------------------------------
// Final result
// ---------------------------------------------------------------------------

static void _Final_Table(int count, const Contour_Source* s, int flags, FILE* print, int title)
{
    if (count < 1 || !(flags & CONTOUR_UTILISATIONS)) return;
    if (s->node_count <= 0 || !s->nodes) return;
    double largest = -START;
    for (int i = 0; i < s->node_count; i++)
        largest = std::fmax(largest, s->nodes[i].governing[FEM_ROW_U]);
    if (largest < MIN_FINAL_U) return;

    const bool aluminium = s->material_kind == 1;
    bool shown[COLUMNS];
    for (int c = 0; c < COLUMNS; c++) shown[c] = aluminium || !_Is_Partial(c);

    Node_List list = _All_Nodes(s->node_count);
    if (flags & CONTOUR_EXTREME_NODES) {
        list = _Selection(s->node_count);
        for (int i = 0; list.index && i < s->node_count && list.count == 0; i++)
            if (std::fabs(s->nodes[i].governing[FEM_ROW_U] - largest) < SAME_UTILISATION)
                list.index[list.count++] = i;
    }
    if (title > 0)
        Para_Printf(print, "%sMaximale Spannungsausnutzung max U╬\\╠╬r aus %d Lk\n",
                    Print_Line_Prefix, count);
    char positions[80];
    snprintf(positions, sizeof positions, " %.1lf %.1lf %.1lf", 23.5, 50.5, aluminium ? 74.5 : 50.5);
    _Write_Head(print, 5, list, positions);
    _Write_Column_Rows(print, shown);
    for (int k = 0; k < list.count; k++) {
        const FEM_Node_Table& node = s->nodes[_Node_At(list, k)];
        _Write_Node_Place(print, node);
        for (int c = 0; c < COLUMNS; c++) {
            if (!shown[c]) continue;
            const double v = node.governing[COLUMN_TEXTS[c].row];
            if (c == COL_EPSILON) fprintf(print, " %8.3lf", v);
            else if (_Is_Stress(c)) fprintf(print, " %8.2lf", v);
            else _Write_Utilisation(print, c, largest, v);
        }
        fprintf(print, "\n");
    }

    const std::string items[4] = {
        "y,z: Knotenkoordinaten", "¥: Querschnittsdehnungen", "╠╬\\x╬r,Í,╠╬\\v╬r: Spannungen",
        aluminium ? "U╬\\╠x╬r,U╬\\Í╬r,U╬\\╠v╬r,U╬\\╠╬r: Spannungsausnutzungen"
                  : "U╬\\╠╬r: Spannungsausnutzung"};
    _Write_Foot(print, items, 4);
    _Give_Back(&list);
}

void Print_Contour_Point_Tables(int combination, int count, const Contour_Source* source,
                                int flags, FILE* print, int title)
{
    if (!print || !source || !(flags & CONTOUR_TABLES)) return;
    if (flags & (CONTOUR_FINAL | CONTOUR_FINAL_2))
        _Final_Table(count, source, flags, print, title);
    else
        _Combination_Table(combination, source, flags, print, title);
}
