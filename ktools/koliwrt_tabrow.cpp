// koliwrt_tabrow.cpp - tab rows, definitions and the literature list.
// Owns the tab-row state (style, cells per row, next cell, the columns in
// force), the definition list with a remembered count and the literature
// list. A tab row is text of the paragraph writer: a cell is the tab escape and
// its text, the last cell of a row ends the line. Names, cells and literature
// texts are data: they reach the print list as arguments, never as formats.
#include "ktools/koliwrt_tabrow.h"
#include "platform/qeltwin.h"

#include "ktools/koliplot_state.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_line.h"
#include "ktools/koliwrt_pos.h"
#include "ktools/ktools_text.h"
#include "ktools/ktools_util.h"
#include "lib/ctools_num.h"
#include "platform/qeltgrft.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

enum {
    CELL_SIZE = 256,           // 255 characters
    COMPARE_SIZE = 200,        // 199 characters
    NAME_SIZE = 26,
    TEXT_SIZE = 201,
    LINE_SIZE = 236,
    PACKED_LINE_CHARS = 159,   // characters of a packed output line
    PACKED_CHARS_FULL = 160,   // characters of a full line in packed lines
};

static const unsigned TAB_UNIT = 2;   // unit flags of the tab positions: cm

// Tab rows.
static int    s_style = 7;
static int    s_cells = 0;
static int    s_next = -1;
static int    s_active = 0;
static int    s_close_pending = 0;
static int    s_first_dropped = 0;
static double s_positions[OLI_TAB_ROW_MAX_CELLS];

struct Definition {
    char name[NAME_SIZE];
    char text[TEXT_SIZE];
    char line[LINE_SIZE];
};
static Definition s_definitions[OLI_DEFINITIONS_MAX];
static int        s_definition_count = 0;
static int        s_saved_definition_count = 0;

static char s_literature[OLI_LITERATURE_MAX][TEXT_SIZE];
static int  s_literature_count = 0;

// ---------------------------------------------------------------------------
// Tab rows
// ---------------------------------------------------------------------------

void Oli_Set_Tab_Row_Style(int style) { s_style = style; }
int  Oli_Get_Tab_Row_Style(void) { return s_style; }

// Style and tabs of the columns in force on the coming text. A first column
// at the margin takes no tab: its cell is written without the tab escape.
static void _Apply_Columns(void)
{
    Para_SetStyle(s_style);
    if (Round_Decimals(s_positions[0], 2) != 0.0) {
        Para_SetTabs(TAB_UNIT, nullptr, s_positions, s_cells);
        s_first_dropped = 0;
    } else {
        Para_SetTabs(TAB_UNIT, nullptr, s_positions + 1, s_cells - 1);
        s_first_dropped = 1;
    }
}

static void _Idle(void)
{
    s_cells = 0;
    s_next = -1;
    s_active = 0;
    s_close_pending = 0;
    s_first_dropped = 0;
}

void Oli_Set_Tab_Columns(int count, const double* positions)
{
    if (count <= 0 || positions == nullptr) {
        s_active = 0;
        return;
    }
    s_cells = std::min(count, (int)OLI_TAB_ROW_MAX_CELLS);
    std::copy(positions, positions + s_cells, s_positions);
    _Apply_Columns();
    if (s_active) s_close_pending = 1;
    s_active = 1;
    s_next = 0;
}

void Oli_Set_Tab_Columns_2(double p1, double p2)
{
    const double p[2] = {p1, p2};
    Oli_Set_Tab_Columns(2, p);
}

void Oli_Set_Tab_Columns_3(double p1, double p2, double p3)
{
    const double p[3] = {p1, p2, p3};
    Oli_Set_Tab_Columns(3, p);
}

static int _Write_Cell(FILE* stream, const char* text)
{
    if (!s_active) return 0;
    if (s_close_pending) {
        // The rows before the new columns end here; the cell opens the new rows.
        Para_EndText(stream);
        s_close_pending = 0;
        s_next = 0;
        _Apply_Columns();
    }
    Para_SetStyle(s_style);
    bool last = s_cells == s_next + 1;
    bool tab = !(s_next == 0 && s_first_dropped);
    Para_Printf(stream, "%s%s%s", tab ? "╬t" : "", text, last ? "\n" : "");
    s_next = last ? 0 : s_next + 1;
    return s_next;
}

int Oli_Tab_Cell(FILE* stream, const char* format, ...)
{
    if (!s_active) return 0;
    char text[CELL_SIZE] = "";
    va_list args;
    va_start(args, format);
    if (format != nullptr) vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return _Write_Cell(stream, text);
}

static const char* _Or_Empty(const char* text) { return text != nullptr ? text : ""; }

int Oli_Tab_Row_3(FILE* stream, const char* cell_1, const char* cell_2, const char* format, ...)
{
    char text[CELL_SIZE] = "";
    va_list args;
    va_start(args, format);
    if (format != nullptr) vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Oli_Tab_Cell(stream, "%s", _Or_Empty(cell_1));
    Oli_Tab_Cell(stream, "%s", _Or_Empty(cell_2));
    return Oli_Tab_Cell(stream, "%s", text);
}

static std::string _Number(const char* format, double value)
{
    char text[COMPARE_SIZE] = "";
    if (format != nullptr) snprintf(text, sizeof text, format, value);
    return text;
}

static std::string _Compare_Cell(const char* format_a, double a, char sign, const char* format_b,
                                 double b, const char* bold)
{
    std::string cell = bold + _Number(format_a, a) + bold + " " + sign + " " + bold
                     + _Number(format_b, b) + bold;
    if (cell.size() > COMPARE_SIZE - 1) cell.resize(COMPARE_SIZE - 1);
    return cell;
}

int Oli_Tab_Row_Compare(FILE* stream, const char* cell_1, const char* cell_2, const char* format_a,
                        double a, char sign, const char* format_b, double b)
{
    std::string cell = _Compare_Cell(format_a, a, sign, format_b, b, "");
    return Oli_Tab_Row_3(stream, cell_1, cell_2, "%s", cell.c_str());
}

// The bold "!!" beyond the line end, one line up beside the row.
static void _Write_Row_Mark(FILE* stream)
{
    double indent = Para_GetIndent();
    Para_AddSpace(-OLI_LINE_CM);
    Para_SetIndent(Oli_Get_Line_Width());
    Para_Printf(stream, "╬b!!\n");
    Para_SetIndent(indent);
}

int Oli_Tab_Row_Compare_Marked(FILE* stream, const char* cell_1, const char* cell_2,
                               const char* format_a, double a, char sign, const char* format_b,
                               double b, int fulfilled, const char* note)
{
    if (fulfilled) return Oli_Tab_Row_Compare(stream, cell_1, cell_2, format_a, a, sign, format_b, b);
    std::string cell = _Compare_Cell(format_a, a, sign, format_b, b, "╬b") + "  " + _Or_Empty(note);
    if (cell.size() > COMPARE_SIZE - 1) cell.resize(COMPARE_SIZE - 1);
    int result = Oli_Tab_Row_3(stream, cell_1, cell_2, "%s", cell.c_str());
    _Write_Row_Mark(stream);
    return result;
}

void Oli_Add_Lines_Space(double lines) { Para_AddSpace(lines * OLI_LINE_CM); }

void Oli_End_Tab_Rows(FILE* stream)
{
    Para_EndText(stream);
    _Idle();
}

// ---------------------------------------------------------------------------
// Definitions
// ---------------------------------------------------------------------------

void Oli_Clear_Definitions(void) { s_definition_count = 0; }

static bool _Definition_Listed(const char* name)
{
    char cut[NAME_SIZE];
    Copy_Bounded(cut, name, sizeof cut);
    for (int i = 0; i < s_definition_count; i++)
        if (strcmp(s_definitions[i].name, cut) == 0) return true;
    return false;
}

// The printed line is "name╬r - text╬r" with the formatted text.
static int _Add_Definition(const char* name, const char* text, va_list args)
{
    name = _Or_Empty(name);
    if (_Definition_Listed(name)) return 0;
    if (s_definition_count >= OLI_DEFINITIONS_MAX) {
        QUBReport("Druckliste: Symbolliste voll (%d Einträge), \"%s\" nicht aufgenommen",
                  OLI_DEFINITIONS_MAX, name);
        return -1;
    }
    char formatted[512] = "";
    if (text != nullptr) vsnprintf(formatted, sizeof formatted, text, args);
    Definition& d = s_definitions[s_definition_count++];
    Copy_Bounded(d.name, name, sizeof d.name);
    Copy_Bounded(d.text, formatted, sizeof d.text);
    std::string line = std::string(name) + "╬r - " + formatted + "╬r";
    Copy_Bounded(d.line, line.c_str(), sizeof d.line);
    return s_definition_count;
}

int Oli_Add_Definition(const char* name, const char* text, ...)
{
    va_list args;
    va_start(args, text);
    int result = _Add_Definition(name, text, args);
    va_end(args);
    return result;
}

static std::string _Name_Of(const char* name_format, int value)
{
    char name[NAME_SIZE * 4] = "";
    if (name_format != nullptr) snprintf(name, sizeof name, name_format, value);
    return name;
}

int Oli_Add_Definition_Number(const char* name_format, const char* text, int value)
{
    return Oli_Add_Definition(_Name_Of(name_format, value).c_str(), text, value);
}

static std::string _Reference_Text(const char* text_format, const char* literature)
{
    char text[TEXT_SIZE * 2] = "";
    if (text_format != nullptr) snprintf(text, sizeof text, text_format, Oli_Literature_Number(literature));
    return text;
}

int Oli_Add_Definition_Reference(const char* name, const char* text_format, const char* literature)
{
    std::string text = _Reference_Text(text_format, literature);
    return Oli_Add_Definition(name, text.c_str(), _Or_Empty(literature));
}

int Oli_Add_Definition_Number_Reference(const char* name_format, const char* text_format, int value,
                                        const char* literature)
{
    std::string text = _Reference_Text(text_format, literature);
    return Oli_Add_Definition(_Name_Of(name_format, value).c_str(), text.c_str(), value,
                              _Or_Empty(literature));
}

int  Oli_Definition_Count(void) { return s_definition_count; }
void Oli_Save_Definition_Count(void) { s_saved_definition_count = s_definition_count; }
void Oli_Restore_Definition_Count(void) { s_definition_count = s_saved_definition_count; }

void Oli_Drop_Definitions(int n)
{
    if (n > 0) s_definition_count = std::max(s_definition_count - n, 0);
}

// Packed lines: each entry followed by five blanks while the running length
// (entry + 4 per entry) fits the characters available beside the left margin;
// a full output line loses its last three characters.
static void _Write_Packed(FILE* stream)
{
    // Without a line width the whole line is available.
    double width = Oli_Get_Line_Width();
    long available = width > 0.0 ? std::lround((width - Oli_Get_Left_Margin()) * PACKED_CHARS_FULL / width)
                                 : (long)PACKED_CHARS_FULL;
    std::string out;
    long running = 0;
    auto flush = [&]() {
        if (out.empty()) return;
        out.resize(out.size() > 3 ? out.size() - 3 : 0);
        if (out.size() > PACKED_LINE_CHARS) out.resize(PACKED_LINE_CHARS);
        Oli_Line_Small(stream, "%s", out.c_str());
        out.clear();
    };
    for (int i = 0; i < s_definition_count; i++) {
        const char* line = s_definitions[i].line;
        long length = (long)strlen(line) + 4;
        running += length;
        if (running > available) {
            flush();
            running = length;
        }
        out += std::string(line) + "     ";
    }
    flush();
    OLI_setYPositionCM(stream, 1, 0.4);
}

// Two columns: the names at the margin, the texts at the widest name + 1.
static void _Write_List(FILE* stream)
{
    s_style = 3;
    int widest = 0;
    for (int i = 0; i < s_definition_count; i++)
        widest = std::max(widest, MT_String_Length(s_definitions[i].name));
    Oli_Set_Tab_Columns_2(0.0, widest + 1);
    for (int i = 0; i < s_definition_count; i++) {
        Oli_Tab_Cell(stream, "%s", s_definitions[i].name);
        Oli_Tab_Cell(stream, "%s", s_definitions[i].text);
    }
    Oli_End_Tab_Rows(stream);
}

void Oli_Write_Definitions(FILE* stream, int mode)
{
    if (stream == nullptr || s_definition_count == 0) return;
    if (mode == 0)
        _Write_Packed(stream);
    else
        _Write_List(stream);
}

void Oli_Write_Definitions_Inline(FILE* stream) { Oli_Write_Definitions(stream, 0); }
void Oli_Write_Definitions_List(FILE* stream) { Oli_Write_Definitions(stream, 1); }

// ---------------------------------------------------------------------------
// Literature
// ---------------------------------------------------------------------------

void Oli_Clear_Literature(void) { s_literature_count = 0; }

int Oli_Literature_Number(const char* text)
{
    if (text == nullptr) return 0;
    char cut[TEXT_SIZE];
    Copy_Bounded(cut, text, sizeof cut);
    for (int i = 0; i < s_literature_count; i++)
        if (strcmp(s_literature[i], cut) == 0) return i + 1;
    if (s_literature_count >= OLI_LITERATURE_MAX) {
        QUBReport("Druckliste: Literaturliste voll (%d Einträge), \"%s\" nicht aufgenommen",
                  OLI_LITERATURE_MAX, cut);
        return 0;
    }
    memcpy(s_literature[s_literature_count++], cut, sizeof cut);
    return s_literature_count;
}

// A heading table, then the entries as the caption lines of a second table,
// which the viewer converts as literature.
void Oli_Write_Literature(FILE* stream)
{
    int n = s_literature_count;
    if (stream == nullptr || n == 0) return;
    OLI_reserveSpaceCM(stream, (n + 3) * OLI_SMALL_LINE_CM);
    Stream_Printf(stream, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n");
    OLI_setYPositionCM(stream, 1, -0.8);
    OLI_setConvertionFlags(stream, 1);
    Stream_Printf(stream, "#SHOWTABLE\n 0 0 %d\n", n);
    for (int i = 0; i < n; i++)
        Stream_Printf(stream, "  [%d] %s\n", i + 1, Grafic_One_Line(s_literature[i]).c_str());
    Stream_Printf(stream, "0 0 -1 -1\n#END_OF_TEXT\n");
    OLI_setConvertionFlags(stream, 0);
}
