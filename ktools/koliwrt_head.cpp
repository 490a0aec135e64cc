// koliwrt_head.cpp - numbered headings and bookmarks of the print list.
// Owns the numbering state: six level counters (a heading counts on its level
// and restarts all deeper ones), the deepest level in use, the width of each
// level's number column, the indent and numbering switches, the last opened
// bookmark branch and the last heading number. The margins it moves are those
// of the layout state (koliwrt_pos), so other writers see them.
// A numbered heading takes one of two forms, chosen by the print-list version
// value: a paragraph of its own (above 334, the value this program writes) or,
// for lists of version 334 and below, a small graphic block whose texts stand
// at fixed places of a 17 cm wide window.
#include "ktools/koliwrt_head.h"

#include "ktools/koliplot.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_pos.h"
#include "ktools/ktools_util.h"
#include "ktools/ktools_text.h"
#include "platform/qeltgrft.h"

#include <cstdarg>
#include <string>

enum { HEADING_TEXT_SIZE = 255 };
static const int QUOTE_CLOSE = 0xAF;   // » ends the text of a graphic element

// How the heading entry treats the bookmark.
enum { BOOKMARK_NONE, BOOKMARK_GIVEN, BOOKMARK_TREE };

static int    s_counters[OLI_HEADING_LEVELS];
static int    s_levels_in_use = 0;
static int    s_modes[OLI_HEADING_LEVELS];
static double s_widths[OLI_HEADING_LEVELS] = {0.48, 0.48, 0.48, 0.48, 0.48, 0.48};
static int    s_indent_off = 0;
static int    s_numbering_off = 0;
static int    s_last_branch = -1;
static int    s_bookmark_depth = 6;
static int    s_branch_depth = 1;
static char   s_last_number[100] = "???";
static int    s_write = 1;

static double _Column_Width(int mode) { return mode == 1 ? 0.28 : 0.48; }

static int _Clamp_Level(int level)
{
    return level < 1 ? 1 : level > OLI_HEADING_LEVELS ? OLI_HEADING_LEVELS : level;
}

void Oli_Init_Headings(int levels, int mode, unsigned flags)
{
    for (int i = 0; i < OLI_HEADING_LEVELS; i++) {
        s_counters[i] = 0;
        s_modes[i] = mode;
        s_widths[i] = _Column_Width(mode);
    }
    s_levels_in_use = levels < 0 ? 0 : levels > OLI_HEADING_LEVELS ? OLI_HEADING_LEVELS : levels;
    s_indent_off = (flags & OLI_HEADING_INDENT_OFF) != 0;
    s_numbering_off = (flags & OLI_HEADING_NUMBERING_OFF) != 0;
    s_last_branch = -1;
}

void Oli_Set_Bookmark_Depth(int level) { s_bookmark_depth = level; }
void Oli_Set_Bookmark_Tree_Depth(int level) { s_branch_depth = level; }

int Oli_Get_Heading_Counter(int level) { return s_counters[_Clamp_Level(level) - 1]; }
void Oli_Set_Heading_Counter(int level, int value) { s_counters[_Clamp_Level(level) - 1] = value; }
void Oli_Count_Heading(int level) { s_counters[_Clamp_Level(level) - 1]++; }

void Oli_Set_Heading_Modes(const int* modes)
{
    if (modes == nullptr) return;
    for (int i = 0; i < s_levels_in_use; i++) s_modes[i] = modes[i];
    for (int i = 0; i < OLI_HEADING_LEVELS; i++) s_widths[i] = _Column_Width(s_modes[i]);
}

void Oli_Heading_Numbering_Off(void) { s_numbering_off = 1; }
void Oli_Heading_Numbering_On(void) { s_numbering_off = 0; }
const char* Oli_Last_Heading_Number(void) { return s_numbering_off ? nullptr : s_last_number; }

// Distance from the left margin to the heading text: the number columns of the
// levels in use and a gap, narrower for three and four levels.
static double _Number_Indent(void)
{
    double sum = 0.0;
    for (int i = 0; i < s_levels_in_use; i++) sum += s_widths[i];
    if (s_levels_in_use == 3) return sum + 0.3;
    if (s_levels_in_use == 4) return sum + 0.2;
    return sum + 0.35;
}

// Counts the heading on level e = min(level, 6) and restarts the deeper levels.
static int _Count(int level)
{
    int e = level < OLI_HEADING_LEVELS ? level : OLI_HEADING_LEVELS;
    if (s_levels_in_use < e) s_levels_in_use = e;
    if (s_levels_in_use < 1) s_levels_in_use = 1;
    s_counters[e - 1]++;
    for (int i = e; i < OLI_HEADING_LEVELS; i++) s_counters[i] = 0;
    return e;
}

static std::string _Cut(std::string text)
{
    if (text.size() > HEADING_TEXT_SIZE - 1) text.resize(HEADING_TEXT_SIZE - 1);
    return text;
}

// Writes the heading line as its own paragraph and moves the left margin under
// the heading text.
static void _Write_Text_Form(FILE* stream, int level, const std::string& line, bool tab)
{
    double indent = _Number_Indent();
    Para_SetStyle(level == 1 ? 5 : 4);
    if (tab) Para_SetTabs(17, nullptr, &indent, 1);
    if (level == 1) {
        Para_Printf(stream, "%s\n", line.c_str());
        Para_AddSpace(0.1);
        Para_EndText(stream);
        OLI_setYPositionCM(stream, 1, 0.1);
    } else {
        Para_Printf(stream, "╬H%s╬r\n", line.c_str());
        Para_EndText(stream);
    }
    Oli_Set_Left_Margin(stream, tab ? indent : 0.0);
}

static void Oli_Heading_Text_Form(FILE* stream, int level, int kind, bool bookmark, const char* text)
{
    int e = _Count(level);
    if (s_write) {
        Oli_Set_Left_Margin(stream, 0.0);
        OLI_setYPositionCM(stream, 1, 0.254);
        OLI_reserveSpaceCM(stream, 3.0);
    }
    std::string line = text, mark = text;
    if (!s_numbering_off) {
        std::string number;
        for (int i = 0; i < e; i++) number += std::to_string(s_counters[i]) + ".";
        Copy_Bounded(s_last_number, number.c_str(), sizeof s_last_number);
        line = "╬@" + number + (s_indent_off ? " " : "╬t") + text;
        mark = "╬@" + number + " " + text;
    }
    if (bookmark && e <= s_bookmark_depth) OLI_setBookmark(stream, kind, _Cut(mark).c_str());
    if (s_write) _Write_Text_Form(stream, level, _Cut(line), !s_numbering_off && !s_indent_off);
}

// Layout of a heading in graphic form: window height (cm), text size, the two
// text rows (a bold text is written four times, at x and x + 0.01 on both
// rows, which thickens its strokes).
struct Grafic_Heading_Look {
    double height;
    int    size;
    double row_1, row_2;
    bool   bold;
};

static Grafic_Heading_Look _Grafic_Look(int e)
{
    if (e == 1) return {0.8, 5, 0.2, 0.21, false};
    return {0.7, 4, 0.1, 0.11, e <= 3};
}

// A text element. Its text ends at the closing quote », so a » or a line end
// inside the text becomes a blank.
static void _Grafic_Text(FILE* stream, const Grafic_Heading_Look& look, double x, const std::string& text)
{
    std::string t = text;
    for (char& c : t) {
        if ((unsigned char)c == QUOTE_CLOSE || c == '\n' || c == '\r') c = ' ';
    }
    // A bold text: at x and x + 0.01 on both rows, in this order.
    const int copies = look.bold ? 4 : 1;
    for (int k = 0; k < copies; k++)
        Stream_Printf(stream, " 2 %lf %lf «%s»\n", k % 2 ? x + 0.01 : x, k < 2 ? look.row_1 : look.row_2,
                      t.c_str());
}

// The graphic form: the number's parts in their level columns and the text
// at the number indent, then the margin moved under the text. The write flag
// does not hold this form back.
static void Oli_Heading_Grafic_Form(FILE* stream, int level, int kind, bool bookmark, const char* text)
{
    int e = _Count(level);
    Grafic_Heading_Look look = _Grafic_Look(e);
    Oli_Set_Left_Margin(stream, 0.0);
    OLI_reserveSpaceCM(stream, 3.0);
    Stream_Printf(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n %lf %lf %lf %lf\n 7 %d\n", 0.0, 17.0, 0.0,
                  look.height, look.size);
    std::string shown = _Cut(text);
    double text_x = 0.0;
    if (!s_numbering_off) {
        std::string number;
        for (int i = 0; i < e; i++) number += std::to_string(s_counters[i]) + ".";
        Copy_Bounded(s_last_number, number.c_str(), sizeof s_last_number);
        if (s_indent_off) {
            shown = _Cut(number + " " + text);
        } else {
            for (int j = 1; j <= e; j++)
                _Grafic_Text(stream, look, (j - 1) * s_widths[j - 1], std::to_string(s_counters[j - 1]) + ".");
            text_x = _Number_Indent();
        }
    }
    _Grafic_Text(stream, look, text_x, shown);
    Stream_Printf(stream, " -1\n");
    if (bookmark && e <= s_bookmark_depth) {
        OLI_setBookmark(stream, kind, shown.c_str());
        OLI_setBookmark(stream, OLI_BOOKMARK_AFTER_GRAFIC, "");
    }
    OLI_setYPositionCM(stream, 1, -0.6);
    Oli_Set_Left_Margin(stream, text_x);
}

static void _Heading_Level_0(FILE* stream, const char* text)
{
    OLI_setYPositionCM(stream, 1, 0.114);
    int style = Para_GetStyle();
    Para_SetStyle(4);
    Para_Printf(stream, "╬H%s╬r\n", text);
    Para_EndText(stream);
    Para_SetStyle(style);
}

// Closes the open branches down to this level and opens one on it, when the
// level lies within the tree; otherwise the heading is a leaf.
static int _Tree_Kind(FILE* stream, int level)
{
    int deepest = s_bookmark_depth - 1 < s_branch_depth ? s_bookmark_depth - 1 : s_branch_depth;
    if (level == 0 || level > deepest) return OLI_BOOKMARK_LEAF;
    for (int i = level; i <= s_last_branch; i++) OLI_setBookmark(stream, OLI_BOOKMARK_CLOSE, nullptr);
    s_last_branch = level;
    return OLI_BOOKMARK_BRANCH;
}

// The heading entry. Data in the text (a title with a line end) must not split
// the one-line heading, so line ends become blanks.
static void _Heading(FILE* stream, int level, int how, int kind, const char* format, va_list args)
{
    if (stream == nullptr || level < 0 || format == nullptr) return;
    char text[HEADING_TEXT_SIZE];
    if (vsnprintf(text, sizeof text, format, args) < 0) text[0] = '\0';
    for (char* p = text; *p != '\0'; p++) {
        if (*p == '\n' || *p == '\r') *p = ' ';
    }
    if (how == BOOKMARK_TREE) kind = _Tree_Kind(stream, level);
    if (level == 0) {
        if (s_write) _Heading_Level_0(stream, text);
        return;
    }
    bool grafic = Oli_Get_Version_Value() <= OLI_LAST_GRAFIC_HEADING_VERSION;
    if (grafic) Oli_Heading_Grafic_Form(stream, level, kind, how != BOOKMARK_NONE, text);
    else Oli_Heading_Text_Form(stream, level, kind, how != BOOKMARK_NONE, text);
    if (level == 1 && (s_write || grafic)) OLI_setYPositionCM(stream, 1, -0.19);
}

void Oli_Heading(FILE* stream, int level, int kind, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Heading(stream, level, BOOKMARK_GIVEN, kind, format, args);
    va_end(args);
}

void Oli_Heading_Bookmarked(FILE* stream, int level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Heading(stream, level, BOOKMARK_TREE, 0, format, args);
    va_end(args);
}

void Oli_Heading_Plain(FILE* stream, int level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Heading(stream, level, BOOKMARK_NONE, 0, format, args);
    va_end(args);
}

void Oli_Heading_Bookmark_Only(FILE* stream, int level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int write = s_write;
    s_write = 0;
    _Heading(stream, level, BOOKMARK_TREE, 0, format, args);
    s_write = write;
    va_end(args);
}

void Oli_Close_Bookmark_Branches(FILE* stream)
{
    if (stream == nullptr) return;
    for (int i = 1; i <= s_last_branch; i++) OLI_setBookmark(stream, OLI_BOOKMARK_CLOSE, nullptr);
}
