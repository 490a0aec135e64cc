// koliwrt_cell.cpp - table cells, sentinel values and footnotes.
// Owns the footnote registry (grown by five entries at a time through the
// counted allocation). Every cell text is built in a std::string and cut to
// the cell size only at the end; a text field is read no further than its
// field length, so a row text without terminator is never overrun.
#include "ktools/koliwrt_cell.h"

#include "ktools/koliwrt_line.h"
#include "ktools/koliwrt_pos.h"
#include "ktools/ktools_text.h"
#include "lib/counted_alloc.h"
#include "lib/ctools_num.h"
#include "platform/qeltgrft.h"
#include "viewer/viewer_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

enum { MARK_SIZE = 10, NOTE_SIZE = 200, FOOTNOTE_GROWTH = 5 };

struct Footnote {
    char mark[MARK_SIZE];
    char text[NOTE_SIZE];
    int  id;
    int  used;
};

static Footnote* s_footnotes = nullptr;
static int       s_footnote_count = 0;
static int       s_footnote_capacity = 0;

// Bar-group record: fields at byte offsets, the diameter as an index.
enum { GEW_COUNT_AT = 212, GEW_BUNDLE_AT = 216, GEW_DIAMETER_AT = 232 };
static const double GEW_DIAMETERS_M[] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016,
                                         0.020, 0.025, 0.028, 0.032, 0.018, 0.022};
static const int GEW_DIAMETER_COUNT = sizeof GEW_DIAMETERS_M / sizeof GEW_DIAMETERS_M[0];

static const char BAR_SIGN[] = "\x8C";   // the bar-diameter sign of the print font

// ---------------------------------------------------------------------------
// Column types and widths
// ---------------------------------------------------------------------------

// "TXT" and "GEW" may carry a unit after a blank; "CHAR" and "ZZ" stand alone.
static bool _Type_Is(const char* type, const char* kind)
{
    if (type == nullptr) return false;
    size_t n = strlen(kind);
    if (strncmp(type, kind, n) != 0) return false;
    if (strcmp(kind, "TXT") == 0 || strcmp(kind, "GEW") == 0) return type[n] == '\0' || type[n] == ' ';
    return type[n] == '\0';
}

static bool _Is_Numeric_Type(const char* type)
{
    return !_Type_Is(type, "TXT") && !_Type_Is(type, "CHAR") && !_Type_Is(type, "GEW")
        && !_Type_Is(type, "ZZ");
}

int Oli_Column_Is_Numeric(const Oli_Table_Column* column)
{
    return column != nullptr && _Is_Numeric_Type(column->type);
}

// Characters standing in a subscript (0xCE '\') or superscript (0xCE '/')
// until 0xCE 'r'.
static int _Script_Characters(const char* text)
{
    int n = 0;
    bool script = false;
    for (const unsigned char* p = (const unsigned char*)text; p != nullptr && *p != '\0'; p++) {
        if (*p != OLI_ESCAPE_BYTE) {
            n += script;
            continue;
        }
        if (p[1] == '\0') break;
        p++;
        if (*p == '\\' || *p == '/') script = true;
        else if (*p == 'r') script = false;
        else if (*p == '{') {
            while (p[1] != '\0' && *p != '}') p++;
        }
    }
    return n;
}

int Oli_Text_Width(const char* text)
{
    return MT_String_Length(text) - (int)(0.2 * _Script_Characters(text));
}

int Oli_Head_Text_Width(const char* text)
{
    return MT_String_Length(text) - (int)std::lround(0.2 * _Script_Characters(text));
}

// ---------------------------------------------------------------------------
// Sentinels and extremes
// ---------------------------------------------------------------------------

static bool _Equals(double value, double sentinel, int decimals)
{
    return Round_Decimals(value - sentinel, decimals) == 0.0;
}

const char* Oli_Sentinel_Text(double value, int decimals)
{
    static const struct { double value; const char* text; } sentinels[] = {
        {OLI_VALUE_MINUS_INFINITY, "-\xEC  "}, {OLI_VALUE_INFINITY, " \xEC  "},
        {OLI_VALUE_NOT_DETERMINED, "n.e. "},   {OLI_VALUE_AUTO, "auto"},
        {OLI_VALUE_NONE, "---"},               {OLI_VALUE_EMPTY, "    "},
    };
    if (!(std::fabs(value) > 0.5e100)) return nullptr;
    for (const auto& s : sentinels)
        if (_Equals(value, s.value, decimals)) return s.text;
    return nullptr;
}

// Values that stand for no number take no part in extremes.
static bool _Left_Out(double v)
{
    return std::isnan(v) || _Equals(v, OLI_VALUE_NOT_DETERMINED, 2) || _Equals(v, OLI_VALUE_AUTO, 2)
        || _Equals(v, OLI_VALUE_NONE, 2) || _Equals(v, OLI_VALUE_EMPTY, 2);
}

int Oli_Index_Of_Extreme(int mode, int count, const double* values, const int* marks)
{
    if (values == nullptr || count < 1) return -1;
    int best = -1;
    double best_key = 0.0;
    for (int i = 0; i < count; i++) {
        if ((marks != nullptr && marks[i] == 0) || _Left_Out(values[i])) continue;
        double v = values[i];
        double key = mode == OLI_EXTREME_LARGEST_ABS || mode == OLI_EXTREME_SMALLEST_ABS ? std::fabs(v) : v;
        bool smaller_wins = mode == OLI_EXTREME_SMALLEST || mode == OLI_EXTREME_SMALLEST_ABS;
        if (best < 0 || (smaller_wins ? key < best_key : key > best_key)) {
            best = i;
            best_key = key;
        }
    }
    return best;
}

// ---------------------------------------------------------------------------
// Footnotes
// ---------------------------------------------------------------------------

int Oli_Add_Footnote(int id, const char* mark, const char* text)
{
    char cut[MARK_SIZE];
    Copy_Bounded(cut, mark != nullptr ? mark : "", sizeof cut);
    // An equal mark answers 0 wherever it stands, before any equal id.
    for (int i = 0; i < s_footnote_count; i++)
        if (strcmp(s_footnotes[i].mark, cut) == 0) return 0;
    for (int i = 0; i < s_footnote_count; i++)
        if (s_footnotes[i].id == id) return -1;
    if (s_footnote_count == s_footnote_capacity) {
        s_footnote_capacity += FOOTNOTE_GROWTH;
        s_footnotes = (Footnote*)Counted_Realloc(s_footnotes, s_footnote_capacity * (int)sizeof(Footnote), 0);
    }
    Footnote& f = s_footnotes[s_footnote_count++];
    memcpy(f.mark, cut, sizeof cut);
    Copy_Bounded(f.text, text != nullptr ? text : "", sizeof f.text);
    f.id = id;
    f.used = 0;
    return s_footnote_count;
}

int Oli_Footnote_Count(void) { return s_footnote_count; }

void Oli_Clear_Footnotes(void)
{
    Counted_Free((void**)&s_footnotes);
    s_footnote_count = 0;
    s_footnote_capacity = 0;
}

int Oli_Footnote_Mark_Width(void)
{
    int widest = 0;
    for (int i = 0; i < s_footnote_count; i++)
        widest = std::max(widest, MT_String_Length(s_footnotes[i].mark));
    return widest;
}

void Oli_Write_Footnotes(FILE* stream)
{
    if (stream == nullptr || s_footnote_count == 0) return;
    OLI_reserveSpaceCM(stream, s_footnote_count * OLI_SMALL_LINE_CM);
    OLI_setYPositionCM(stream, 1, -0.114);
    for (int i = 0; i < s_footnote_count; i++) {
        const Footnote& f = s_footnotes[i];
        if (f.used > 0) Oli_Line_Small(stream, "╬/%s╬r %s", f.mark, f.text);
    }
    OLI_setYPositionCM(stream, 1, 0.228);
    Oli_Set_Left_Margin(stream, Oli_Get_Left_Margin());
}

// The mark of a footnote id (counted as used), empty when none is registered.
static std::string _Footnote_Mark(int id)
{
    for (int i = 0; i < s_footnote_count; i++) {
        if (s_footnotes[i].id != id) continue;
        s_footnotes[i].used++;
        return std::string("╬/") + s_footnotes[i].mark + "╬r";
    }
    return std::string();
}

// ---------------------------------------------------------------------------
// Cells
// ---------------------------------------------------------------------------

static std::string _Blanks(int n) { return std::string(n > 0 ? (size_t)n : 0, ' '); }

static std::string _Right_Aligned(const std::string& text, int width)
{
    return _Blanks(width - MT_String_Length(text.c_str())) + text;
}

// Blanks after the text until it prints width positions.
static std::string _Filled(const std::string& text, int width)
{
    return text + _Blanks(width - MT_String_Length(text.c_str()));
}

static std::string _Emphasised(const std::string& text, int underline, int bold)
{
    if (underline) return " ╬u" + text + "╬r";
    if (bold) return " ╬b" + text + "╬r";
    return " " + text;
}

// A line end in a caller's text would end the table row; it shows as a blank.
static void _Line_Ends_To_Blanks(std::string* text)
{
    for (char& c : *text)
        if (c == '\n' || c == '\r') c = ' ';
}

// The row's text of a TXT column: two blanks and the text left-aligned in the
// field, a blank for every byte of an escape so the printed width stays, and
// a field longer than the cell cut back by the difference, which takes only
// blanks while the cell is at least as wide as the printed text. A field
// narrower than a cell widened by its title is filled up to the cell, so the
// columns after it stay in place.
static std::string _Text_Cell(const char* data, int row, int width, int column_width, int decimals)
{
    int stride = std::max(column_width, decimals);
    std::string text;
    if (data != nullptr && stride > 0) {
        const char* field = data + (size_t)row * (size_t)stride;
        text.assign(field, strnlen(field, (size_t)stride));
    }
    _Line_Ends_To_Blanks(&text);
    int field_length = decimals > column_width ? decimals : width;
    int n = std::max(field_length - 1, 0);
    if (text.size() > 999) text = "?????";
    if ((int)text.size() > n) text.resize(n);
    std::string cell = "  " + text + _Blanks(n - (int)text.size());
    cell += _Blanks((int)cell.size() - MT_String_Length(cell.c_str()));
    int cut = decimals > column_width ? decimals - width : 0;
    if (cut > 0) cell.resize(cell.size() > (size_t)cut ? cell.size() - cut : 0);
    return _Filled(cell, width + 1);
}

static std::string _Char_Cell(const char* data, int row, int width)
{
    std::string cell = _Blanks(std::max(width, 1));
    char c = data != nullptr ? data[row] : ' ';
    if (c != '\0' && c != '\n' && c != '\r') cell[cell.size() / 2] = c;
    return " " + cell;
}

static int _Record_Int(const void* data, int row, int offset)
{
    int v;
    memcpy(&v, (const char*)data + (size_t)row * OLI_GEW_RECORD_SIZE + offset, sizeof v);
    return v;
}

// A bar group: count, diameter sign and diameter in mm, bold and underlined,
// right-aligned in the cell; no bars leave the cell blank, a count below 0 (or
// a diameter the table does not hold) shows "---".
static std::string _Bar_Group_Cell(const void* data, int row, int width)
{
    if (data == nullptr) return _Blanks(width + 1);
    int count = _Record_Int(data, row, GEW_COUNT_AT);
    int bundle = _Record_Int(data, row, GEW_BUNDLE_AT);
    int index = _Record_Int(data, row, GEW_DIAMETER_AT);
    if (count == 0) return _Blanks(width + 1);
    if (count < 0 || index < 0 || index >= GEW_DIAMETER_COUNT) return _Right_Aligned("---  ", width + 1);
    char text[120];
    double mm = GEW_DIAMETERS_M[index] * 1000.0;
    if (bundle >= 2)
        snprintf(text, sizeof text, " ╬b╬u%d %s %.0f %der Bnd.╬r", count, BAR_SIGN, mm, bundle);
    else
        snprintf(text, sizeof text, " ╬b╬u%d %s %.0f╬r", count, BAR_SIGN, mm);
    return _Right_Aligned(text, width + 1);
}

static unsigned _Number_Flags(int decimals) { return decimals == 0 ? FORMAT_NUMBER_NO_NEGATIVE_ZERO : 0; }

// The number of a row or a value, right-aligned in the width, before its
// emphasis; sentinel values as their texts.
static std::string _Number_Text(const char* unit, const double* values, int row, int width,
                                int decimals, double factor, bool* sentinel)
{
    double raw = values != nullptr ? values[row] : OLI_VALUE_EMPTY;
    if (const char* text = Oli_Sentinel_Text(raw, 2)) {
        *sentinel = true;
        return _Right_Aligned(text, width);
    }
    double value = raw * factor;
    if (strstr(unit, "╬/2") != nullptr && std::fabs(value) < 1e-8) {
        std::string dash = _Blanks(std::max(width, 1));
        dash[dash.size() / 2] = '-';
        return dash;
    }
    return formatNumber(value, _Number_Flags(decimals), width, decimals, decimals);
}

// The column is wider by the widest mark: right-aligned cells (numbers, row
// numbers, bar groups) give up leading blanks to it, the others trailing blanks, never a digit or a
// letter; every cell with a footnote pointer ends in a field as wide as the
// widest mark.
static void _Add_Footnote_Mark(std::string* inner, std::string* tail, bool right_aligned, int id)
{
    std::string mark = _Footnote_Mark(id);
    if (s_footnote_count == 0) {
        *tail += mark;
        return;
    }
    int widest = Oli_Footnote_Mark_Width();
    size_t blanks = 0;
    if (right_aligned) {
        while (blanks < inner->size() && blanks < (size_t)widest && (*inner)[blanks] == ' ') blanks++;
        inner->erase(0, blanks);
    } else {
        size_t n = inner->size();
        while (blanks < n && blanks < (size_t)widest && (*inner)[n - 1 - blanks] == ' ') blanks++;
        inner->resize(n - blanks);
    }
    *tail += _Filled(mark, widest);
}

const char* Oli_Format_Table_Cell(const char* type, const void* data, int row, int width,
                                  int column_width, int decimals, double factor, int underline,
                                  int bold, char* out, const int* footnote_id)
{
    if (out == nullptr) return nullptr;
    if (type == nullptr) type = "";
    if (row < 0) row = 0;
    width = std::max(width, 0);
    std::string cell, tail;
    if (_Type_Is(type, "TXT") || _Type_Is(type, "CHAR") || _Type_Is(type, "GEW")) {
        if (_Type_Is(type, "TXT"))
            cell = _Text_Cell((const char*)data, row, width, column_width, decimals);
        else if (_Type_Is(type, "CHAR"))
            cell = _Char_Cell((const char*)data, row, width);
        else
            cell = _Bar_Group_Cell(data, row, width);
        if (footnote_id != nullptr) _Add_Footnote_Mark(&cell, &tail, _Type_Is(type, "GEW"), *footnote_id);
    } else {
        std::string inner;
        bool sentinel = false;
        if (_Type_Is(type, "ZZ"))
            inner = formatNumber(row + std::max(decimals, 1), FORMAT_NUMBER_NO_NEGATIVE_ZERO, width, 0, 0);
        else
            inner = _Number_Text(type, (const double*)data, row, width, decimals, factor, &sentinel);
        if (footnote_id != nullptr) _Add_Footnote_Mark(&inner, &tail, true, *footnote_id);
        cell = _Emphasised(inner, underline && !sentinel, bold);
    }
    cell += tail;
    Copy_Bounded(out, cell.c_str(), OLI_TABLE_CELL_SIZE);
    return out;
}
