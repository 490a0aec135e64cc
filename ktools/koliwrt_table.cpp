// koliwrt_table.cpp - the general table writer and the transposed table.
// Owns the column capacity of the last column array made and the row
// threshold of long tables. A table is written in one pass over a working
// copy of its columns: the rows to print, each number column's values (taken
// through its stride), extreme rows and sum, the widths, the three head rows
// and the separator positions are settled before the first line is written.
// Widths count printed positions (escape sequences take none); each cell is
// its width plus one blank separator.
#include "ktools/koliwrt_table.h"

#include "ktools/koliplot_state.h"
#include "ktools/koliwrt_cell.h"
#include "ktools/koliwrt_line.h"
#include "ktools/koliwrt_pos.h"
#include "ktools/koliwrt_symbol.h"
#include "ktools/ktools_util.h"
#include "lib/counted_alloc.h"
#include "lib/ctools_num.h"
#include "lib/message_channel.h"
#include "platform/qeltgrft.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

enum {
    HEAD_ROW_BYTES = 511,   // a head row longer than this is cut
    MAX_CELL_WIDTH = 480,   // wider columns are capped
};

static const char SUM_SIGN = '\xB2';
static const unsigned FLAGS_LONG_TABLE = 0x280;
static const unsigned FLAGS_TABLE_DONE = 0x380;

static int s_column_capacity = 0;
static int s_row_threshold = 100;

static const Oli_Table_Column DEFAULT_COLUMN = {
    "", "Nr", "ZZ", 4, 0, nullptr, -1, 1.0, OLI_MARK_NONE, OLI_MARK_NONE, nullptr, 0, nullptr, 1,
};

// One call of the writer with everything it was given.
struct Table_Call {
    FILE*                   stream;
    int                     columns;
    int                     rows;
    const Oli_Table_Column* cols;
    const int*              print_rows;
    const int*              rule_rows;
    const int*              half_rule_rows;
    int                     reference;
    int                     extreme;
    unsigned                flags;
    const int*              head_counts;
    const char* const*      head_texts;
    int                     lines_after;
    const char* const*      texts_after;
};

// The working state of one column.
struct Work_Column {
    const Oli_Table_Column* c;
    bool                numeric;
    bool                continuation;   // heading "=" after another column
    std::vector<double> values;         // number columns: one per row
    std::vector<char>   texts;          // TXT columns with a stride: copied rows
    const void*         data;           // what the cells are formatted from
    int                 width;
    int                 min_width;      // from the largest number (flag 0x20)
    int                 underline[2];   // rows, -1 none
    int                 bold[2];
    double              sum;
};

// The cell that the extreme selector emphasises.
struct Extreme_Cell {
    int  row, column;
    bool bold;
};

// ---------------------------------------------------------------------------
// Columns and options
// ---------------------------------------------------------------------------

void Oli_Alloc_Table_Columns(int count, Oli_Table_Column** array)
{
    if (array == nullptr) return;
    if (count < 0) count = 0;
    if (count == 0) Counted_Free((void**)array);
    else *array = (Oli_Table_Column*)Counted_Realloc(*array, count * (int)sizeof(Oli_Table_Column), 0);
    for (int i = 0; i < count; i++) (*array)[i] = DEFAULT_COLUMN;
    s_column_capacity = count;
}

void Oli_Init_Table_Options(Oli_Table_Options* options, int rows)
{
    if (options == nullptr) return;
    if (rows < 0) rows = 0;
    options->flags = 0;
    options->print_rows = (int*)Counted_Realloc(nullptr, rows * (int)sizeof(int), 0);
    for (int i = 0; i < rows; i++) options->print_rows[i] = 1;
    options->rule_rows = nullptr;
    options->half_rule_rows = nullptr;
    options->reference_column = -1;
    options->lines_after = 0;
    options->texts_after = nullptr;
}

void Oli_Free_Table_Options(Oli_Table_Options* options)
{
    if (options != nullptr) Counted_Free((void**)&options->print_rows);
}

void Oli_Set_Table_Row_Threshold(int rows) { s_row_threshold = rows; }

// ---------------------------------------------------------------------------
// Texts of the head
// ---------------------------------------------------------------------------

static std::string _Blanks(int n) { return std::string(n > 0 ? (size_t)n : 0, ' '); }

static std::string _Filled(const std::string& text, int width)
{
    return text + _Blanks(width - MT_String_Length(text.c_str()));
}

// The unit line of a column: a number column's type text, or what follows
// "TXT " or "GEW "; none for the other types.
static const char* _Unit_Text(const Oli_Table_Column* c)
{
    if (Oli_Column_Is_Numeric(c)) return c->type;
    if ((strncmp(c->type, "TXT ", 4) == 0 || strncmp(c->type, "GEW ", 4) == 0)) return c->type + 4;
    return nullptr;
}

static const char* _Title_Text(const Oli_Table_Column* c)
{
    return c->title[0] == '-' || c->title[0] == '+' ? c->title + 1 : c->title;
}

// Half the free width as leading blanks, halves rounded away from zero.
static int _Centred_Lead(int width, int text_width)
{
    return std::max((int)std::lround((width - text_width) / 2.0), 0);
}

// A centred head text of a number column ends no further left than the
// column's decimal point.
static std::string _Centred_Cell(const char* text, const Work_Column& w)
{
    int tw = Oli_Head_Text_Width(text);
    int lead = _Centred_Lead(w.width, tw);
    int decimals = w.numeric ? w.c->decimals : 0;
    if (decimals > 0 && lead + tw < w.width + 1 - decimals) lead = w.width + 1 - decimals - tw;
    return _Filled(_Blanks(lead) + text, w.width + 1);
}

static std::string _Title_Cell(const Work_Column& w)
{
    const char* title = _Title_Text(w.c);
    if (w.c->title[0] == '-') return _Filled(std::string(" ") + title, w.width + 1);
    if (w.c->title[0] == '+')
        return _Filled(_Blanks(w.width - Oli_Head_Text_Width(title) + 1) + title, w.width + 1);
    return _Centred_Cell(title, w);
}

static void _Append_Piece(std::string* row, const std::string& piece) { *row += "╬r" + piece; }

static void _Cut_Head_Row(std::string* row)
{
    if (row->size() > HEAD_ROW_BYTES) row->resize(HEAD_ROW_BYTES);
}

// The group row: a column with a heading spans itself and the continuation
// columns after it, the heading centred over the span; every other span is
// blank, so each heading stands over its own columns. Empty when no column
// has a heading.
static std::string _Group_Row(const std::vector<Work_Column>& work)
{
    bool any = false;
    for (const Work_Column& w : work)
        any |= !w.continuation && w.c->heading[0] != '\0' && strcmp(w.c->heading, "=") != 0;
    if (!any) return std::string();
    std::string row;
    for (size_t i = 0; i < work.size(); i++) {
        if (work[i].continuation) continue;
        int span = work[i].width;
        for (size_t j = i + 1; j < work.size() && work[j].continuation; j++) span += work[j].width + 1;
        const char* heading = work[i].c->heading;
        if (strcmp(heading, "=") == 0) heading = "";
        int lead = heading[0] != '\0' ? _Centred_Lead(span, Oli_Head_Text_Width(heading)) : 0;
        _Append_Piece(&row, _Filled(_Blanks(lead) + heading, span + 1));
    }
    _Cut_Head_Row(&row);
    return row;
}

static std::string _Title_Row(const std::vector<Work_Column>& work)
{
    std::string row;
    for (const Work_Column& w : work) _Append_Piece(&row, _Title_Cell(w));
    _Cut_Head_Row(&row);
    return row;
}

static std::string _Unit_Row(const std::vector<Work_Column>& work)
{
    std::string row;
    for (const Work_Column& w : work) {
        const char* unit = _Unit_Text(w.c);
        _Append_Piece(&row, unit != nullptr ? _Centred_Cell(unit, w) : _Blanks(w.width + 1));
    }
    _Cut_Head_Row(&row);
    return row;
}

// ---------------------------------------------------------------------------
// Working columns
// ---------------------------------------------------------------------------

// A number column's value of a row, read through the stride when it has one;
// a column without data shows empty cells.
static double _Value_At(const Oli_Table_Column* c, int row)
{
    if (c->data == nullptr) return OLI_VALUE_EMPTY;
    if (c->stride <= 0) return ((const double*)c->data)[row];
    double v;
    memcpy(&v, (const char*)c->data + (size_t)c->stride * (size_t)row, sizeof v);
    return v;
}

// A TXT column whose texts lie inside records: each row's text copied into a
// field of max(width, decimals) bytes, cut to fit.
static void _Copy_Texts(Work_Column* w, int rows)
{
    const Oli_Table_Column* c = w->c;
    int field = std::max(c->width, c->decimals);
    if (c->stride <= 0 || field <= 0) return;
    w->texts.assign((size_t)field * (size_t)rows, '\0');
    for (int r = 0; r < rows && c->data != nullptr; r++) {
        const char* source = (const char*)c->data + (size_t)c->stride * (size_t)r;
        // Read no further than what is kept: a full text field without
        // terminator at the end of the last record would otherwise be read
        // a whole stride past it.
        size_t n = strnlen(source, std::min((size_t)c->stride, (size_t)field - 1));
        memcpy(&w->texts[(size_t)field * r], source, n);
    }
    w->data = w->texts.data();
}

static std::vector<Work_Column> _Work_Columns(const Table_Call& t)
{
    std::vector<Work_Column> work((size_t)t.columns);
    for (int i = 0; i < t.columns; i++) {
        Work_Column& w = work[i];
        w.c = &t.cols[i];
        w.numeric = Oli_Column_Is_Numeric(w.c) != 0;
        w.continuation = i > 0 && strcmp(w.c->heading, "=") == 0;
        w.data = w.c->data;
        w.width = std::min(std::max(w.c->width, 0), (int)MAX_CELL_WIDTH);
        w.min_width = 0;
        w.underline[0] = w.underline[1] = w.bold[0] = w.bold[1] = -1;
        w.sum = OLI_VALUE_NONE;
        if (w.numeric) {
            w.values.resize((size_t)t.rows);
            for (int r = 0; r < t.rows; r++) w.values[r] = _Value_At(w.c, r);
            w.data = w.values.data();
        } else if (strncmp(w.c->type, "TXT", 3) == 0) {
            _Copy_Texts(&w, t.rows);
        }
    }
    return work;
}

// ---------------------------------------------------------------------------
// Rows to print
// ---------------------------------------------------------------------------

static bool _Nonzero(double v, int decimals) { return Round_Decimals(v, decimals) != 0.0; }

static bool _Opposite(double a, double b) { return (a < 0.0) != (b < 0.0); }

// Rows where a column turns (slope changes sign), crosses zero or jumps
// while the reference column stands still. Sign changes and jumps are looked
// for between every pair of neighbouring rows, the last pair included.
static void _Mark_Changes(const Work_Column& w, const Work_Column* reference, int rows,
                          std::vector<int>* mark)
{
    const std::vector<double>& v = w.values;
    int d = w.c->decimals;
    for (int k = 0; k + 2 < rows; k++) {
        double d1 = v[k + 1] - v[k], d2 = v[k + 2] - v[k + 1];
        if (_Nonzero(d1, d) && _Nonzero(d2, d) && _Opposite(d1, d2)) (*mark)[k + 1] = 1;
    }
    for (int k = 0; k + 1 < rows; k++) {
        bool sign = _Nonzero(v[k], d) && _Nonzero(v[k + 1], d) && _Opposite(v[k], v[k + 1]);
        bool jump = reference != nullptr
                 && !_Nonzero(reference->values[k + 1] - reference->values[k], reference->c->decimals)
                 && _Nonzero(v[k + 1] - v[k], d);
        if (sign || jump) (*mark)[k] = (*mark)[k + 1] = 1;
    }
}

// Rows of a column's largest and smallest value, first occurrence.
static void _Mark_Extremes(const Work_Column& w, int rows, std::vector<int>* mark)
{
    int max = -1, min = -1;
    for (int r = 0; r < rows; r++) {
        double v = w.values[r];
        if (std::isnan(v)) continue;
        if (max < 0 || v > w.values[max]) max = r;
        if (min < 0 || v < w.values[min]) min = r;
    }
    if (max >= 0) (*mark)[max] = 1;
    if (min >= 0) (*mark)[min] = 1;
}

static std::vector<int> _Row_Marks(const Table_Call& t, const std::vector<Work_Column>& work)
{
    bool select = (t.flags & (OLI_TABLE_ROWS_THAT_MATTER | OLI_TABLE_EXTREME_ROWS)) != 0;
    std::vector<int> mark((size_t)t.rows, select ? 0 : 1);
    if (select) {
        const Work_Column* reference = nullptr;
        if (t.reference >= 0 && t.reference < t.columns && work[t.reference].numeric)
            reference = &work[t.reference];
        for (const Work_Column& w : work) {
            if (!w.numeric) continue;
            _Mark_Extremes(w, t.rows, &mark);
            if (t.flags & OLI_TABLE_ROWS_THAT_MATTER) _Mark_Changes(w, reference, t.rows, &mark);
        }
        if (t.flags & OLI_TABLE_ROWS_THAT_MATTER) mark[0] = mark[t.rows - 1] = 1;
    }
    for (int r = 0; t.print_rows != nullptr && r < t.rows; r++)
        if (t.print_rows[r] == 0) mark[r] = 0;
    return mark;
}

// ---------------------------------------------------------------------------
// Extremes, sums and widths
// ---------------------------------------------------------------------------

// The rows a mark field chooses among the printed rows.
static void _Mark_Rows(int field, const Work_Column& w, const std::vector<int>& mark, int rows[2])
{
    const double* v = w.values.data();
    int n = (int)w.values.size();
    switch (field) {
    case OLI_MARK_NONE: return;
    case OLI_MARK_SMALLEST_ABS: rows[0] = Oli_Index_Of_Extreme(OLI_EXTREME_SMALLEST_ABS, n, v, mark.data()); return;
    case OLI_MARK_SMALLEST: rows[0] = Oli_Index_Of_Extreme(OLI_EXTREME_SMALLEST, n, v, mark.data()); return;
    case OLI_MARK_LARGEST_ABS: rows[0] = Oli_Index_Of_Extreme(OLI_EXTREME_LARGEST_ABS, n, v, mark.data()); return;
    case OLI_MARK_BOTH_ABS:
        rows[0] = Oli_Index_Of_Extreme(OLI_EXTREME_SMALLEST_ABS, n, v, mark.data());
        rows[1] = Oli_Index_Of_Extreme(OLI_EXTREME_LARGEST_ABS, n, v, mark.data());
        return;
    default: rows[0] = Oli_Index_Of_Extreme(OLI_EXTREME_LARGEST, n, v, mark.data()); return;
    }
}

// Sum of value times factor over all rows. An undetermined value makes the
// sum undetermined; infinities make it infinite, and infinities of both signs
// undetermined; the other sentinels take no part.
static double _Column_Sum(const Work_Column& w)
{
    double sum = 0.0;
    bool plus_infinite = false, minus_infinite = false, undetermined = false;
    for (double v : w.values) {
        const char* sentinel = Oli_Sentinel_Text(v, 3);
        if (sentinel == nullptr) sum += v * w.c->factor;
        else if (Round_Decimals(v - OLI_VALUE_NOT_DETERMINED, 3) == 0.0) undetermined = true;
        else if (Round_Decimals(v - OLI_VALUE_INFINITY, 3) == 0.0) plus_infinite = true;
        else if (Round_Decimals(v - OLI_VALUE_MINUS_INFINITY, 3) == 0.0) minus_infinite = true;
    }
    if (undetermined || (plus_infinite && minus_infinite)) return OLI_VALUE_NOT_DETERMINED;
    if (plus_infinite) return OLI_VALUE_INFINITY;
    if (minus_infinite) return OLI_VALUE_MINUS_INFINITY;
    return sum;
}

// Printed width of the printed value of largest size, plus 1; sentinels print
// as short texts and take no part.
static int _Fitting_Width(const Work_Column& w, const std::vector<int>& mark)
{
    int best = -1;
    for (size_t r = 0; r < w.values.size(); r++) {
        double v = w.values[r];
        if (!mark[r] || std::isnan(v) || Oli_Sentinel_Text(v, 2) != nullptr) continue;
        if (best < 0 || std::fabs(v) > std::fabs(w.values[best])) best = (int)r;
    }
    if (best < 0) return 0;
    int d = w.c->decimals;
    unsigned flags = FORMAT_NUMBER_NO_PADDING | (d == 0 ? FORMAT_NUMBER_NO_NEGATIVE_ZERO : 0);
    return MT_String_Length(formatNumber(w.values[best] * w.c->factor, flags, 0, d, d)) + 1;
}

static void _Settle_Columns(const Table_Call& t, std::vector<Work_Column>* work,
                            const std::vector<int>& mark)
{
    for (size_t i = 0; i < work->size(); i++) {
        Work_Column& w = (*work)[i];
        if (w.numeric) {
            if (t.flags & OLI_TABLE_FIT_NUMBERS) w.min_width = _Fitting_Width(w, mark);
            _Mark_Rows(w.c->underline_marks, w, mark, w.underline);
            _Mark_Rows(w.c->bold_marks, w, mark, w.bold);
            if (w.c->sum) w.sum = _Column_Sum(w);
        }
        if (!(t.flags & OLI_TABLE_NO_HEAD_WIDTHS)) {
            w.width = std::max(w.width, Oli_Head_Text_Width(_Title_Text(w.c)) + (i > 0 ? 1 : 0));
            const char* unit = _Unit_Text(w.c);
            w.width = std::max(w.width, (unit != nullptr ? Oli_Head_Text_Width(unit) : 0) + 1);
        }
        w.width = std::max(w.width, w.min_width);
        if (w.c->footnote_ids != nullptr) w.width += Oli_Footnote_Mark_Width();
        w.width = std::min(w.width, (int)MAX_CELL_WIDTH);
    }
}

// The extreme selector: the largest and/or smallest printed value over all
// number columns (the first column wins ties), bold or underlined.
static void _Extreme_Cells(const Table_Call& t, const std::vector<Work_Column>& work,
                           const std::vector<int>& mark, Extreme_Cell cells[2])
{
    int x = t.extreme, n = t.columns;
    bool any = x == 999 || x == -999 || x == 9999 || x == 999999;
    bool want_max = x == 999 || x == 9999 || x == 999999 || (!any && x > n);
    bool want_min = x == -999 || x == 9999 || x == 999999 || (!any && x < -n);
    bool bold = x == 999 || x == -999 || x == 999999;
    for (int k = 0; k < 2; k++) {
        cells[k] = Extreme_Cell{-1, -1, bold};
        if (k == 0 ? !want_max : !want_min) continue;
        for (int i = 0; i < n; i++) {
            if (!work[i].numeric) continue;
            int mode = k == 0 ? OLI_EXTREME_LARGEST : OLI_EXTREME_SMALLEST;
            int r = Oli_Index_Of_Extreme(mode, t.rows, work[i].values.data(), mark.data());
            if (r < 0) continue;
            double v = work[i].values[r];
            double best = cells[k].row >= 0 ? work[cells[k].column].values[cells[k].row] : 0.0;
            if (cells[k].row < 0 || (k == 0 ? v > best : v < best)) cells[k] = Extreme_Cell{r, i, bold};
        }
    }
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

static void _Write_Captions(const Table_Call& t)
{
    if (t.head_counts == nullptr || t.head_texts == nullptr) {
        Stream_Printf(t.stream, " 0 0 0\n");
        return;
    }
    int counts[3];
    for (int k = 0; k < 3; k++) counts[k] = std::max(t.head_counts[k], 0);
    Stream_Printf(t.stream, " %d %d %d\n", counts[0], counts[1], counts[2]);
    for (int i = 0; i < counts[0] + counts[1] + counts[2]; i++)
        Stream_Printf(t.stream, " %s\n", Grafic_One_Line(t.head_texts[i]).c_str());
}

// The layout line and the positions of the separators: a separator stands
// after its column, one inside a group at the group's start.
static void _Write_Layout(const Table_Call& t, const std::vector<Work_Column>& work, bool groups)
{
    int separators = 0;
    for (int i = 0; i + 1 < t.columns; i++) separators += work[i].c->separator != 0;
    Stream_Printf(t.stream, " %d %d -1 -1 %d", groups ? 2 : 1, (t.flags & OLI_TABLE_NO_UNITS) ? 0 : 1,
                  separators);
    if (t.flags & OLI_TABLE_LAYOUT_EXTENSION) Stream_Printf(t.stream, " 0 0 0 0 0 0 0 %d", 2);
    Stream_Printf(t.stream, "\n");
    if (t.columns < 2) return;
    int position = 0, pending = 0;
    for (int i = 0; i + 1 < t.columns; i++) {
        pending += work[i].width + 1;
        if (!work[i + 1].continuation) {
            position += pending;
            pending = 0;
        }
        if (work[i].c->separator) Stream_Printf(t.stream, " %f", (double)position);
    }
    Stream_Printf(t.stream, "\n");
}

static bool _Zero_Row(const std::vector<Work_Column>& work, int r)
{
    bool any = false;
    for (const Work_Column& w : work) {
        if (!w.numeric) continue;
        any = true;
        if (_Nonzero(w.values[r], w.c->decimals)) return false;
    }
    return any;
}

static bool _In(int row, const int rows[2]) { return row >= 0 && (row == rows[0] || row == rows[1]); }

static void _Write_Cell(const Table_Call& t, const Work_Column& w, int column, int r,
                        const Extreme_Cell extreme[2])
{
    int underline = 0, bold = w.c->bold_rows != nullptr && w.c->bold_rows[r] != 0;
    if (w.numeric) {
        underline = _In(r, w.underline);
        bold |= _In(r, w.bold);
        for (int k = 0; k < 2; k++) {
            if (extreme[k].row != r || extreme[k].column != column) continue;
            if (extreme[k].bold) bold = 1;
            else underline = 1;
        }
    }
    char cell[OLI_TABLE_CELL_SIZE];
    const int* id = w.c->footnote_ids != nullptr ? &w.c->footnote_ids[r] : nullptr;
    Oli_Format_Table_Cell(w.c->type, w.data, r, w.width, w.c->width, w.c->decimals, w.c->factor,
                          underline, bold, cell, id);
    Stream_Printf(t.stream, "%s", cell);
}

static void _Write_Rows(const Table_Call& t, const std::vector<Work_Column>& work,
                        const std::vector<int>& mark, const Extreme_Cell extreme[2])
{
    for (int i = 0; i < t.rows; i++) {
        int r = (t.flags & OLI_TABLE_REVERSE) ? t.rows - 1 - i : i;
        if (!mark[r] || ((t.flags & OLI_TABLE_SKIP_ZERO_ROWS) && _Zero_Row(work, r))) continue;
        for (int c = 0; c < t.columns; c++) _Write_Cell(t, work[c], c, r, extreme);
        if (t.half_rule_rows != nullptr && t.half_rule_rows[i] != 0) {
            Stream_Printf(t.stream, "\n");
            Oli_Inline_Rule(t.stream, 0.5);
        }
        if (t.rule_rows != nullptr && t.rule_rows[r] != 0 && i != t.rows - 1) Oli_Inline_Rule(t.stream, 1.0);
        Stream_Printf(t.stream, "\n");
    }
}

// The sum row: sums under the summed columns, the sum sign in the first
// other column.
static void _Write_Sum_Row(const Table_Call& t, const std::vector<Work_Column>& work)
{
    bool any = false;
    for (const Work_Column& w : work) any |= w.numeric && w.c->sum;
    if (!any) return;
    bool sign_written = false;
    for (const Work_Column& w : work) {
        std::string cell;
        if (!(w.numeric && w.c->sum)) {
            cell = _Blanks(w.width);
            if (!sign_written && w.width > 0) {
                bool row_numbers = strcmp(w.c->type, "ZZ") == 0;
                cell[row_numbers ? w.width - 1 : std::min(1, w.width - 1)] = SUM_SIGN;
                sign_written = true;
            }
        } else if (const char* sentinel = Oli_Sentinel_Text(w.sum, 3)) {
            cell = _Blanks(w.width - MT_String_Length(sentinel)) + sentinel;
        } else {
            int d = w.c->decimals;
            cell = formatNumber(w.sum, d == 0 ? FORMAT_NUMBER_NO_NEGATIVE_ZERO : 0, w.width, d, d);
        }
        Stream_Printf(t.stream, " %s", cell.c_str());
    }
    Oli_Inline_Rule(t.stream, 0.0);
    Stream_Printf(t.stream, "\n");
}

static void _Write_Lines_After(const Table_Call& t)
{
    if (t.lines_after <= 0 || t.texts_after == nullptr) return;
    OLI_reserveSpaceCM(t.stream, t.lines_after * OLI_SMALL_LINE_CM);
    OLI_setYPositionCM(t.stream, 1, -0.19);
    for (int i = 0; i < t.lines_after; i++)
        Oli_Line_Small(t.stream, "%s", t.texts_after[i] != nullptr ? t.texts_after[i] : "");
    OLI_setYPositionCM(t.stream, 1, 0.19);
}

static void _Too_Few_Columns(void)
{
    Set_Message_Mode(0);
    Message_Printf("Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch");
    exit(0);
}

// The caller's columns, each text field ended within its size.
static std::vector<Oli_Table_Column> _Column_Copy(const Table_Call& t)
{
    std::vector<Oli_Table_Column> copy(t.cols, t.cols + t.columns);
    for (Oli_Table_Column& c : copy) {
        c.heading[sizeof c.heading - 1] = '\0';
        c.title[sizeof c.title - 1] = '\0';
        c.type[sizeof c.type - 1] = '\0';
    }
    return copy;
}

static void _Write_Table(const Table_Call& call)
{
    if (call.stream == nullptr || call.cols == nullptr || call.columns < 1 || call.rows < 1) return;
    if (s_column_capacity < call.columns) _Too_Few_Columns();
    std::vector<Oli_Table_Column> columns = _Column_Copy(call);
    Table_Call t = call;
    t.cols = columns.data();
    if (t.flags & OLI_TABLE_FLAGS_BEFORE) {
        OLI_setFlags(t.stream, FLAGS_TABLE_DONE);
    } else {
        if (t.flags & OLI_TABLE_LONG) OLI_setFlags(t.stream, FLAGS_LONG_TABLE);
        if (t.rows >= s_row_threshold) OLI_setFlags(t.stream, FLAGS_LONG_TABLE);
    }
    std::vector<Work_Column> work = _Work_Columns(t);
    std::vector<int> mark = _Row_Marks(t, work);
    _Settle_Columns(t, &work, mark);
    Extreme_Cell extreme[2];
    _Extreme_Cells(t, work, mark, extreme);
    std::string groups = _Group_Row(work);

    if (!(t.flags & OLI_TABLE_NO_SHIFT)) OLI_setYPositionCM(t.stream, 1, 0.1);
    Stream_Printf(t.stream, "#SHOWTABLE\n");
    _Write_Captions(t);
    _Write_Layout(t, work, !groups.empty());
    if (!groups.empty()) Stream_Printf(t.stream, " %s\n", groups.c_str());
    Stream_Printf(t.stream, " %s\n", _Title_Row(work).c_str());
    if (!(t.flags & OLI_TABLE_NO_UNITS)) Stream_Printf(t.stream, " %s\n", _Unit_Row(work).c_str());
    _Write_Rows(t, work, mark, extreme);
    _Write_Sum_Row(t, work);
    Stream_Printf(t.stream, "#END_OF_TEXT\n");
    if (!(t.flags & OLI_TABLE_NO_SHIFT)) OLI_setYPositionCM(t.stream, 1, -0.4);
    Oli_Write_Footnotes(t.stream);
    _Write_Lines_After(t);
    if (t.flags & OLI_TABLE_LONG) OLI_setFlags(t.stream, FLAGS_TABLE_DONE);
}

void OliTabelle(FILE* stream, int columns, int rows, const Oli_Table_Column* cols,
                const int* print_rows, const int* rule_rows, int extreme, unsigned flags,
                const int* head_counts, const char* const* head_texts, int lines_after,
                const char* const* texts_after)
{
    Table_Call t = {stream,    columns,  rows,        cols,        print_rows,  rule_rows,
                    nullptr,   -1,       extreme,     flags,       head_counts, head_texts,
                    lines_after, texts_after};
    _Write_Table(t);
}

void Oli_Table(FILE* stream, int rows, int columns, const Oli_Table_Column* cols,
               const Oli_Table_Options* options)
{
    Oli_Table_Options defaults;
    if (options == nullptr) {
        Oli_Init_Table_Options(&defaults, rows);
        options = &defaults;
    }
    Table_Call t = {stream,
                    columns,
                    rows,
                    cols,
                    options->print_rows,
                    options->rule_rows,
                    options->half_rule_rows,
                    options->reference_column,
                    0,
                    options->flags,
                    nullptr,
                    nullptr,
                    options->lines_after,
                    options->texts_after};
    _Write_Table(t);
    if (options == &defaults) Oli_Free_Table_Options(&defaults);
}

// ---------------------------------------------------------------------------
// Transposed table
// ---------------------------------------------------------------------------

static bool _Is_Bar_Group(const Oli_Table_Item& item) { return strncmp(item.type, "GEW", 3) == 0; }

// The unit of an item as the second cell of its row: the type text of a
// number item, the unit after "TXT "; none for bar groups.
static std::string _Item_Unit(const Oli_Table_Item& item)
{
    if (_Is_Bar_Group(item)) return std::string();
    Oli_Table_Column column = DEFAULT_COLUMN;
    snprintf(column.type, sizeof column.type, "%.*s", (int)strnlen(item.type, sizeof item.type), item.type);
    const char* unit = _Unit_Text(&column);
    return std::string(unit != nullptr ? unit : "") + "╬r";
}

static std::string _Item_Cell(const Oli_Table_Item& item, int k)
{
    char cell[OLI_TABLE_CELL_SIZE];
    std::string type(item.type, strnlen(item.type, sizeof item.type));
    Oli_Format_Table_Cell(type.c_str(), item.data, k, item.width, item.width, item.decimals,
                          item.factor, _Is_Bar_Group(item), 0, cell, nullptr);
    return cell;
}

void Oli_Transposed_Table(FILE* stream, int items, int value_columns, const Oli_Table_Item* item)
{
    if (stream == nullptr || item == nullptr || items < 1 || value_columns < 1) return;
    std::vector<std::string> names, units;
    int name_width = 0, unit_width = 0, cell_width = 0;
    for (int j = 0; j < items; j++) {
        std::string name(item[j].name, strnlen(item[j].name, sizeof item[j].name));
        names.push_back(_Is_Bar_Group(item[j]) ? "╬u╬b" + name + "╬r╬u" : "╬b" + name + "╬r");
        units.push_back(_Item_Unit(item[j]));
        name_width = std::max(name_width, MT_String_Length(names.back().c_str()));
        unit_width = std::max(unit_width, MT_String_Length(units.back().c_str()));
        for (int k = 0; k < value_columns; k++)
            cell_width = std::max(cell_width, MT_String_Length(_Item_Cell(item[j], k).c_str()));
    }
    OLI_setYPositionCM(stream, 1, 0.1);
    Stream_Printf(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", value_columns + 1);
    double position = name_width + 1;
    Stream_Printf(stream, " %f", position);
    position = name_width + unit_width + 3;
    Stream_Printf(stream, " %f", position);
    for (int k = 1; k < value_columns; k++) {
        position += cell_width + 1;
        Stream_Printf(stream, " %f", position);
    }
    Stream_Printf(stream, "\n");
    for (int j = 0; j < items; j++) {
        Stream_Printf(stream, " %s ", _Filled(names[j], name_width).c_str());
        Stream_Printf(stream, " %s", _Filled(units[j], unit_width).c_str());
        for (int k = 0; k < value_columns; k++) Stream_Printf(stream, "%s", _Item_Cell(item[j], k).c_str());
        if (j + 1 < items) Oli_Inline_Rule(stream, 1.0);
        Stream_Printf(stream, "\n");
    }
    Stream_Printf(stream, "#END_OF_TEXT\n");
    OLI_setYPositionCM(stream, 1, -0.4);
}
