// vav_render.cpp - the print list laid out on A4 pages.
// Keeps what the format says a viewer keeps: the print position (cm from the
// top of the page), the left and right margins (cm inward from the edges of
// the 17 cm text area) with their stack, ten stored positions, the paragraph
// format of the open block and the branch of the bookmark tree. Items are
// applied in file order; a line that does not fit below the print position
// starts a new page, and so does a reserve that does not fit.
// Paragraph styles take the pitch the writer counts with (96 characters on
// a 17 cm line in style 4, 125 in style 3 ...), so that text, tab rows and
// tables stand where the writer put them.
#include "viewer/vav_render.h"

#include "viewer/vav_grafic.h"
#include "viewer/vav_read.h"
#include "viewer/viewer_cairo.h"
#include "viewer/viewer_console.h"
#include "viewer/viewer_page.h"
#include "viewer/viewer_text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

struct Stored_Position {
    int    page;    // 0: slot empty
    double y;
    long   boxes;   // output placed when it was kept
};

static const int    POSITION_SLOTS = 10;
static const double NORMAL_LINE = 0.38;       // cm, style 4 and single lines
static const double BASELINE_PART = 0.72;     // of the line height, from its top
static const double STYLE_4_PITCH = 17.0 / 96.0;
static const double PITCH_PER_EM = 0.602;     // advance of the fixed-pitch face
// Space the viewer leaves after a table (more after one without rows) and
// after a graphic block; the writers' position records after them (-0.4 after
// a table, -0.8 after the title of the literature list, -0.3 after a symbol)
// count on it. A notes box counts on no space before a table.
static const double TABLE_AFTER = 0.5;
static const double TABLE_WITHOUT_ROWS_AFTER = 0.9;
static const double GRAFIC_AFTER = 0.5;
// Below a row of blocks side by side ("new row", YPOS mode 4) the viewer
// leaves the space it leaves after a graphic block: the writers follow a row
// with the same -0.5 they write after a single picture.
static const double ROW_AFTER = GRAFIC_AFTER;

static double                  s_y;           // print position
static double                  s_left, s_right;
static std::vector<double>     s_margin_stack;
static Stored_Position         s_slots[POSITION_SLOTS];
static std::vector<int>        s_branches;    // outline ids of the open branches
static Vav_Para_Desc           s_para;
static std::string             s_base_dir;
static long                    s_boxes;       // output placed so far
static double                  s_row_bottom;  // lowest output of the row on this page; < 0: none
// Pictures placed beside the text (at a left margin) on this page: a line
// that starts left of one and meets its height ends before it.
struct Beside_Box {
    double x0, y0, y1;
};
static std::vector<Beside_Box> s_beside;
static const double BESIDE_GAP = 0.2;   // cm between text and a picture beside it

// ---------------------------------------------------------------------------
// Styles and position
// ---------------------------------------------------------------------------

struct Style_Metrics {
    double pitch;   // cm per character
    double line;    // cm per line
};

static Style_Metrics _Style(int style)
{
    static const int CHARS[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
    static const double LINES[11] = {0.38, 0.38, 0.25, 0.286, 0.38, 0.5, 0.38, 0.38, 0.3, 0.3, 0.25};
    Style_Metrics m;
    bool known = style >= 0 && style <= 10;
    m.pitch = 17.0 / (known ? CHARS[style] : 96);
    m.line = known ? LINES[style] : NORMAL_LINE;
    return m;
}

static double _Size_Pt(double pitch_cm) { return Viewer_Pt(pitch_cm) / PITCH_PER_EM; }

static double _Area_Left(void) { return VIEWER_AREA_LEFT + s_left; }
static double _Area_Right(void) { return VIEWER_AREA_LEFT + VIEWER_AREA_WIDTH - s_right; }

static std::string _Trimmed(const std::string& text)
{
    size_t a = text.find_first_not_of(' ');
    size_t b = text.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
}

// Output placed on the page: its box is reported and it extends the row.
static void _Placed(int kind, double x0, double y0, double x1, double y1)
{
    Viewer_Page_Box(kind, x0, y0, x1, y1);
    Viewer_Page_Drawn();
    s_boxes++;
    s_row_bottom = std::max(s_row_bottom, std::max(y0, y1));
}

// A position kept with no output placed since is the place where the next
// output starts: when that output goes to the top of a new page, the kept
// position goes with it (a row of pictures that does not fit starts on the
// next page, and the pictures beside the first one follow it there).
static void _Carry_Kept_Positions(int page_before)
{
    for (Stored_Position& p : s_slots)
        if (p.page == page_before && p.boxes == s_boxes) p = {Viewer_Page_Number(), VIEWER_AREA_TOP, s_boxes};
}

static void _New_Page(void)
{
    int page = Viewer_Page_Number();
    Viewer_New_Page();
    s_y = VIEWER_AREA_TOP;
    s_row_bottom = -1.0;
    s_beside.clear();
    _Carry_Kept_Positions(page);
}

// Room for a height below the print position, else a new page. A page with
// nothing on it is not ended: the position goes back to its top (a move
// beyond the page's end must not put the next output below the paper).
static void _Need(double height)
{
    if (s_y + height > VIEWER_AREA_BOTTOM + 1e-9) {
        if (Viewer_Page_Has_Drawing()) {
            _New_Page();
        } else {
            s_y = VIEWER_AREA_TOP;
            _Carry_Kept_Positions(Viewer_Page_Number());
        }
    }
    if (s_y < VIEWER_AREA_TOP) s_y = VIEWER_AREA_TOP;
}

// "New row" (YPOS mode 4): below everything placed since the row began (the
// last new row or the top of the page), with the space left after a block; a
// row with nothing placed on this page leaves the position as it is.
static void _New_Row(void)
{
    if (s_row_bottom >= 0.0) s_y = std::max(s_y, s_row_bottom + ROW_AFTER);
    s_row_bottom = -1.0;
}

static void _Move(double cm)
{
    s_y += cm;
    if (s_y < VIEWER_AREA_TOP) s_y = VIEWER_AREA_TOP;
}

// A red mark in the flow for an item not understood.
// The item a list ends inside is marked in the PDF; the one line that names
// it is the caller's (its result's cut_short), not a problem of its own.
static void _Flow_Mark(const Vav_Event& e)
{
    if (!e.cut) Viewer_Problem(e.line, "%s: %s", e.name.c_str(), e.text.c_str());
    _Need(NORMAL_LINE);
    double width = (double)(e.name.size() + 4) * STYLE_4_PITCH;
    Viewer_Draw_Marker(Viewer_Cairo(), Viewer_Pt(_Area_Left()),
                       Viewer_Pt(s_y + BASELINE_PART * NORMAL_LINE), "[? " + e.name + "]");
    _Placed(VIEWER_BOX_MARK, _Area_Left(), s_y, _Area_Left() + width, s_y + NORMAL_LINE);
    s_y += NORMAL_LINE;
}

// ---------------------------------------------------------------------------
// Text lines
// ---------------------------------------------------------------------------

struct Line_Frame {
    double x_from, x_to;   // cm: the width inline objects refer to
    double top;            // cm
    double height;         // cm
};

// Inline line (a b across, c d down, fractions; a < 0: the whole width) and
// rectangle (code: colour 0 to 64, plus 3840 when solid).
static void _Inline_Object(cairo_t* cr, const Text_Item& t, const Line_Frame& f)
{
    const double* n = t.numbers;
    double width = f.x_to - f.x_from;
    if (t.kind == TEXT_LINE) {
        bool whole = n[1] < 0 || n[2] < 0;
        double xa = whole ? f.x_from : f.x_from + n[1] * width;
        double xb = whole ? f.x_to : f.x_from + n[2] * width;
        Viewer_Cairo_Lib.set_line_width(cr, 0.5);
        Viewer_Cairo_Lib.move_to(cr, Viewer_Pt(xa), Viewer_Pt(f.top + n[3] * f.height));
        Viewer_Cairo_Lib.line_to(cr, Viewer_Pt(xb), Viewer_Pt(f.top + n[4] * f.height));
        Viewer_Cairo_Lib.stroke(cr);
    } else {
        int code = Viewer_Clamp_Int(n[0]);
        bool solid = code >= 3840;
        bool whole = n[1] < 0 || n[2] < 0 || n[3] < 0 || n[4] < 0;
        double xa = whole ? f.x_from : f.x_from + n[1] * width;
        double xb = whole ? f.x_to : f.x_from + n[2] * width;
        double ya = whole ? f.top : f.top + n[3] * f.height;
        double yb = whole ? f.top + f.height : f.top + n[4] * f.height;
        Viewer_Cairo_Lib.rectangle(cr, Viewer_Pt(xa), Viewer_Pt(ya), Viewer_Pt(xb - xa), Viewer_Pt(yb - ya));
        int filling = solid ? 64 - std::min(std::max(code - 3840, 0), 23) : 0;
        if (solid) {
            Viewer_Fill_Filling(cr, filling, 0);
        } else {
            Viewer_Cairo_Lib.set_line_width(cr, 0.5);
            Viewer_Cairo_Lib.stroke(cr);
        }
    }
    Viewer_Page_Drawn();
}

// The x of the tab stop after x (cm), from the block's tab list or step; one
// character on when there is none.
static double _Next_Tab(double x, double origin, double pitch)
{
    if (s_para.tab_kind == 1) {
        for (double t : s_para.tabs)
            if (origin + t > x + 1e-6) return origin + t;
    } else if (s_para.tab_kind == 2 && s_para.tab_step > 0.01) {
        double steps = std::floor((x - origin) / s_para.tab_step + 1e-6) + 1;
        return origin + steps * s_para.tab_step;
    }
    return x + pitch;
}

struct Placed {
    size_t              from, to;   // items of one printed line
    std::vector<double> x;          // cm of each item
    double              rest_x;     // cm: where what the line leaves goes on
};

// The units a value is written with in the list: a blank between a number
// and one of them joins the two, so that a wrap never puts the unit at the
// head of the next line ("235.00" / "N/mm²"). Superscript digits stand as
// their superscript characters; a unit may be followed by punctuation.
static const char32_t* const LIST_UNITS[] = {
    U"N", U"kN", U"MN", U"Nm", U"kNm", U"MNm", U"Ncm", U"kNcm", U"N/mm", U"N/mm²", U"N/cm²", U"kN/cm²",
    U"kN/cm", U"kN/m", U"kN/m²", U"mm", U"cm", U"m", U"mm²", U"cm²", U"m²", U"mm³", U"cm³", U"m³",
    U"mm⁴", U"cm⁴", U"m⁴", U"mm⁶", U"cm⁶", U"m⁶", U"%", U"‰", U"°", U"rad", U"kg", U"kg/m", U"MPa",
    U"GPa"};

static char32_t _Unit_Char(const Text_Item& t)
{
    if (!(t.style & TEXT_SUPER)) return t.cp;
    switch (t.cp) {
    case '2': return U'²';
    case '3': return U'³';
    case '4': return U'⁴';
    case '6': return U'⁶';
    default: return t.cp;
    }
}

// True when the blank at items[blank] stands between a number and its unit:
// the blank may not break the line.
static bool _Joins_Value_And_Unit(const std::vector<Text_Item>& items, size_t blank)
{
    if (blank == 0) return false;
    const Text_Item& before = items[blank - 1];
    if (before.kind != TEXT_CHAR || before.cp < '0' || before.cp > '9') return false;
    std::u32string word;
    for (size_t i = blank + 1; i < items.size() && items[i].kind == TEXT_CHAR && items[i].cp != ' '; i++)
        word += _Unit_Char(items[i]);
    while (!word.empty() && std::u32string(U",;.:)]").find(word.back()) != std::u32string::npos) word.pop_back();
    for (const char32_t* unit : LIST_UNITS)
        if (word == unit) return true;
    return false;
}

// True when the blank at items[blank] stands beside an equals sign: a
// quantity, its sign and its value ("M_z,Ed = -10.00 kNm") stay on one line.
static bool _Joins_Equation(const std::vector<Text_Item>& items, size_t blank)
{
    const auto is_equals = [&](size_t k) { return items[k].kind == TEXT_CHAR && items[k].cp == '='; };
    return (blank > 0 && is_equals(blank - 1)) || (blank + 1 < items.size() && is_equals(blank + 1));
}

// Lays the items out from x0, breaking the line where it would pass the right
// edge: after its last blank, or before the tab that opens the cell that
// would pass it, whichever comes later. The rest goes on at x_rest, or where
// the cell it breaks in began at its tab stop, so that a cell's text wraps
// under itself (the forces of a combination beside a picture stay in their
// column); a stop that leaves less than ten characters before the edge
// leaves the rest at x_rest. A tab whose stop lies at or beyond the right
// edge breaks the line before it, so its cell starts the next line (and one
// that opens a line leaves its cell where the line starts): no text is set
// beyond the edge. A value and its unit are never parted, nor a quantity
// from its equals sign and value. (Lines narrower than ten characters are
// never broken, so a mark beyond the line end stays whole.)
static void _Place(const std::vector<Text_Item>& items, const std::vector<double>& widths, double x0,
                   double x_rest, double right, double pitch, double origin, std::vector<Placed>* lines)
{
    size_t start = 0;
    double x_start = x0;
    while (true) {
        Placed p;
        p.from = start;
        p.rest_x = x_rest;
        double x = x_start;
        size_t blank = std::string::npos, tab = std::string::npos;
        double cell_x = x_rest;   // where the cell after the last tab began
        size_t i = start;
        size_t cut = std::string::npos;
        const bool breakable = right - x_start >= 10 * pitch;
        for (; i < items.size(); i++) {
            const Text_Item& t = items[i];
            double w = widths[i];
            if (t.kind == TEXT_TAB) {
                double next = _Next_Tab(x, origin, pitch);
                tab = i;
                p.x.push_back(x);
                if (breakable && next > right - pitch + 1e-6) {
                    if (i > start) {
                        p.x.pop_back();
                        cut = i;
                        break;
                    }
                    cell_x = x;
                    continue;   // first on its line: its cell starts where the line does
                }
                x = cell_x = next;
                continue;
            }
            if (t.kind == TEXT_CHAR && x + w > right + 1e-6 && breakable) {
                size_t at = blank == std::string::npos ? tab
                            : tab == std::string::npos ? blank : std::max(blank, tab);
                if (at != std::string::npos && at > start) {
                    cut = at;
                    break;
                }
            }
            if (t.kind == TEXT_CHAR && t.cp == ' ' && !_Joins_Value_And_Unit(items, i) && !_Joins_Equation(items, i))
                blank = i;
            p.x.push_back(x);
            x += w;
        }
        if (cut == std::string::npos) {
            p.to = items.size();
            lines->push_back(p);
            return;
        }
        // broken at a blank in the cell of a tab of this line: the rest under the cell
        if (tab != std::string::npos && items[cut].kind != TEXT_TAB && cut > tab && right - cell_x >= 10 * pitch)
            x_rest = std::max(x_rest, cell_x);
        p.rest_x = x_rest;
        p.to = cut;
        p.x.resize(cut - start);
        lines->push_back(p);
        start = cut + 1;
        x_start = x_rest;
    }
}

// The extent of a placed line from its first to its last drawn character
// (blanks draw nothing), inline objects with their width; false when the line
// draws nothing.
static bool _Drawn_Extent(const std::vector<Text_Item>& items, const std::vector<double>& widths,
                          const Placed& p, const Line_Frame& frame, double* x0, double* x1)
{
    *x0 = 1e9;
    *x1 = -1e9;
    for (size_t i = p.from; i < p.to; i++) {
        const Text_Item& t = items[i];
        double x = p.x[i - p.from];
        if (t.kind == TEXT_LINE || t.kind == TEXT_RECT) {
            *x0 = std::min(*x0, frame.x_from);
            *x1 = std::max(*x1, frame.x_to);
        } else if ((t.kind == TEXT_CHAR && t.cp != ' ') || t.kind == TEXT_MARK) {
            *x0 = std::min(*x0, x);
            *x1 = std::max(*x1, x + widths[i]);
        }
    }
    return *x1 > *x0;
}

// Draws one placed line: its characters between tabs as runs, then its inline objects.
static void _Draw_Placed(const std::vector<Text_Item>& items, const Placed& p, double size_pt,
                         const Line_Frame& frame)
{
    cairo_t* cr = Viewer_Cairo();
    double baseline = Viewer_Pt(frame.top + BASELINE_PART * frame.height);
    size_t i = p.from;
    while (i < p.to) {
        size_t j = i;
        while (j < p.to && items[j].kind != TEXT_TAB && items[j].kind != TEXT_LINE
               && items[j].kind != TEXT_RECT)
            j++;
        if (j > i) Viewer_Draw_Items(cr, items, i, j, Viewer_Pt(p.x[i - p.from]), baseline, size_pt);
        if (j < p.to && items[j].kind != TEXT_TAB) _Inline_Object(cr, items[j], frame);
        i = j + 1;
    }
}

static double _Right_Beside(double x, double top, double height)
{
    double right = _Area_Right();
    for (const Beside_Box& b : s_beside)
        if (x < b.x0 - BESIDE_GAP && top < b.y1 && top + height > b.y0) right = std::min(right, b.x0 - BESIDE_GAP);
    return right;
}

static void _Text_Line(const Vav_Event& e)
{
    std::vector<Text_Item> items;
    Viewer_Parse_Text(e.text, &items);
    for (const Text_Item& t : items)
        if (t.kind == TEXT_MARK) Viewer_Problem(e.line, "Steuerzeichen \"%s\" im Text nicht verstanden", t.mark.c_str());
    Style_Metrics m = _Style(s_para.style);
    double spacing = s_para.line_spacing > 0.1 && s_para.line_spacing < 10 ? s_para.line_spacing : 1.0;
    double height = m.line * spacing;
    double size_pt = _Size_Pt(m.pitch);
    std::vector<double> widths;
    for (Text_Item& t : items) {
        if (t.kind == TEXT_CHAR) t.style |= TEXT_PROPORTIONAL;
        widths.push_back(Viewer_Item_Advance(Viewer_Cairo(), t, size_pt) * 2.54 / 72.0);
    }
    double origin = _Area_Left();
    // Each text line of a block is a paragraph of its own: it starts at the
    // first indent, and what a break carries on starts at the second. A
    // writer indents a block by stepping the first indent, and every line of
    // the block stands so (the lines after "Stahlparameter:" as the first).
    double x = origin + s_para.indent_1;
    double x_rest = origin + s_para.indent_2;
    // Line by line, each broken at the edge it has at its height: the right
    // margin, or the left edge of a picture that stands beside it.
    size_t start = 0;
    do {
        _Need(height);
        std::vector<Text_Item> rest(items.begin() + (long)start, items.end());
        std::vector<double> rest_widths(widths.begin() + (long)start, widths.end());
        std::vector<Placed> lines;
        _Place(rest, rest_widths, x, x_rest, _Right_Beside(x, s_y, height), m.pitch, origin, &lines);
        Placed p = lines.front();
        p.from += start;
        p.to += start;
        Line_Frame frame = {origin, _Area_Right(), s_y, height};
        _Draw_Placed(items, p, size_pt, frame);
        double x0, x1;
        if (_Drawn_Extent(items, widths, p, frame, &x0, &x1)) _Placed(VIEWER_BOX_TEXT, x0, s_y, x1, s_y + height);
        s_y += height;
        start = p.to < items.size() ? p.to + 1 : items.size();   // the blank or tab broken at is not drawn
        x = x_rest = p.rest_x;
    } while (start < items.size());
}

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

struct Table_Layout {
    double pitch, line, size_pt, left, width;
};

// A table does not flow around a picture beside it: a row that would meet one
// goes below it.
static void _Below_Beside(const Table_Layout& t)
{
    for (const Beside_Box& b : s_beside)
        if (b.x0 < t.left + t.width && s_y < b.y1 && s_y + t.line > b.y0) s_y = b.y1 + BESIDE_GAP;
}

static void _Table_Row(const std::string& text, const Table_Layout& t, const Vav_Table_Head& head,
                       int line_number)
{
    std::vector<Text_Item> items;
    Viewer_Parse_Text(text, &items);
    for (const Text_Item& it : items)
        if (it.kind == TEXT_MARK) Viewer_Problem(line_number, "Steuerzeichen \"%s\" in der Tabelle nicht verstanden", it.mark.c_str());
    Placed p;
    p.from = 0;
    p.to = items.size();
    double x = t.left;
    for (const Text_Item& it : items) {
        p.x.push_back(x);
        if (it.kind == TEXT_CHAR) x += t.pitch;
        else if (it.kind == TEXT_MARK) x += t.pitch * (3.0 + it.mark.size());
        else if (it.kind == TEXT_TAB) x += t.pitch;
    }
    Line_Frame frame = {t.left, t.left + t.width, s_y, t.line};
    // Every character stands in its own cell, a sub- or superscript too, so
    // that what follows it keeps its column.
    std::vector<Placed> cells;
    for (size_t i = 0; i < items.size(); i++)
        if (items[i].kind != TEXT_TAB) cells.push_back({i, i + 1, {p.x[i]}, p.x[i]});
    for (const Placed& c : cells) _Draw_Placed(items, c, t.size_pt, frame);
    double x0, x1;
    std::vector<double> widths;
    for (const Text_Item& it : items)
        widths.push_back(it.kind == TEXT_CHAR ? t.pitch * ((it.style & (TEXT_SUB | TEXT_SUPER)) ? 0.7 : 1.0)
                         : it.kind == TEXT_MARK ? t.pitch * (3.0 + it.mark.size()) : 0.0);
    bool drawn = _Drawn_Extent(items, widths, p, frame, &x0, &x1);
    for (double s : head.separators) {
        if (!(s >= 0 && s < 1000)) continue;
        double sx = t.left + (s + 0.5) * t.pitch;
        x0 = drawn ? std::min(x0, sx) : sx;
        x1 = drawn ? std::max(x1, sx) : sx;
        drawn = true;
    }
    if (drawn) _Placed(VIEWER_BOX_TABLE_ROW, x0, s_y, x1, s_y + t.line);
    cairo_t* cr = Viewer_Cairo();
    Viewer_Cairo_Lib.set_line_width(cr, 0.5);
    for (double s : head.separators) {
        if (!(s >= 0 && s < 1000)) continue;
        double sx = Viewer_Pt(t.left + (s + 0.5) * t.pitch);
        Viewer_Cairo_Lib.move_to(cr, sx, Viewer_Pt(s_y));
        Viewer_Cairo_Lib.line_to(cr, sx, Viewer_Pt(s_y + t.line));
    }
    Viewer_Cairo_Lib.stroke(cr);
    Viewer_Page_Drawn();
    s_y += t.line;
}

static void _Rule(const Table_Layout& t)
{
    cairo_t* cr = Viewer_Cairo();
    Viewer_Cairo_Lib.set_line_width(cr, 0.5);
    Viewer_Cairo_Lib.move_to(cr, Viewer_Pt(t.left), Viewer_Pt(s_y));
    Viewer_Cairo_Lib.line_to(cr, Viewer_Pt(t.left + t.width), Viewer_Pt(s_y));
    Viewer_Cairo_Lib.stroke(cr);
}

static size_t _Printed_Length(const std::string& text)
{
    std::vector<Text_Item> items;
    Viewer_Parse_Text(text, &items);
    size_t n = 0;
    for (const Text_Item& t : items) n += t.kind == TEXT_CHAR || t.kind == TEXT_TAB;
    return n;
}

// A caption line as a text line of its own in a paragraph style.
static void _Caption_Line(const std::string& text, int style_bits, int style)
{
    Vav_Event e;
    e.text = style_bits ? "\xCE" "b" + text : text;
    Vav_Para_Desc keep = s_para;
    s_para = Vav_Para_Desc();
    s_para.style = style;
    _Text_Line(e);
    s_para = keep;
}

static void _Apply(const std::vector<Vav_Event>& events, size_t i);

// ---------------------------------------------------------------------------
// Keeping a heading with what it heads
// ---------------------------------------------------------------------------

// The height from the top of a table to the end of its first row: caption
// lines, head rows and one row (in the pitch of style 4, the widest a table
// takes), or the room a reserve before that row asks for (rows the writer
// keeps together).
static double _Table_Start_Height(const std::vector<Vav_Event>& events, size_t begin)
{
    const Vav_Table_Head& head = events[begin].table;
    double h = NORMAL_LINE * (double)head.captions.size();
    double first = NORMAL_LINE;
    int rows = 0;
    for (size_t i = begin + 1; i < events.size() && events[i].kind != VAV_TABLE_END && rows < 4; i++) {
        const Vav_Event& e = events[i];
        if (e.kind == VAV_RECORD && e.name == "RESERVE" && !e.numbers.empty() && e.numbers[0] > 0)
            first = std::max(first, std::min(e.numbers[0], VIEWER_AREA_BOTTOM - VIEWER_AREA_TOP));
        if (e.kind == VAV_TABLE_ROW) {
            if (!e.head) {
                h += first;
                break;
            }
            rows++;
        }
    }
    return h + NORMAL_LINE * rows;
}

// A graphic block's caption and picture at the scale _Grafic gives it.
static double _Grafic_Height(const Vav_Event& e)
{
    double w, h;
    Viewer_Grafic_Size(e.grafic, &w, &h);
    double above = NORMAL_LINE * (double)e.grafic.captions[0].size();
    double room = std::max(_Area_Right() - _Area_Left(), 1.0);
    double k = std::min(std::min(1.0, room / w), (VIEWER_AREA_BOTTOM - VIEWER_AREA_TOP - above) / h);
    return above + h * std::max(k, 0.01);
}

// The drawn characters of a line, and whether it opens with a tab (after
// blanks): a line that opens with one continues the line before it.
struct Line_Shape {
    int  drawn = 0, bold = 0;
    char32_t last = 0;
    bool opens_with_tab = false;
};

static Line_Shape _Line_Shape(const std::string& text)
{
    std::vector<Text_Item> items;
    Viewer_Parse_Text(text, &items);
    Line_Shape s;
    bool leading = true;
    for (const Text_Item& t : items) {
        if (t.kind == TEXT_TAB && leading) s.opens_with_tab = true;
        if (t.kind != TEXT_CHAR || t.cp == ' ') continue;
        leading = false;
        s.drawn++;
        if (t.style & TEXT_BOLD) s.bold++;
        s.last = t.cp;
    }
    return s;
}

// A line that heads what follows it: set bold throughout (a section or
// combination heading), or ending in a colon (it introduces the lines after
// it).
static bool _Heading_Line(const Line_Shape& s)
{
    return s.drawn > 0 && (s.bold == s.drawn || s.last == U':');
}

// Keep with next inside a paragraph: a heading line, or a line whose next
// line continues it (opens with a tab) while it does not, never stands last
// on a page: when the next line would go to the next page, it goes with it.
static void _Keep_Line_With_Next(const std::vector<Vav_Event>& events, size_t i)
{
    if (i + 1 >= events.size() || events[i + 1].kind != VAV_TEXT) return;
    const Line_Shape line = _Line_Shape(events[i].text);
    if (!_Heading_Line(line) && (line.opens_with_tab || !_Line_Shape(events[i + 1].text).opens_with_tab))
        return;
    double spacing = s_para.line_spacing > 0.1 && s_para.line_spacing < 10 ? s_para.line_spacing : 1.0;
    _Need(2.0 * _Style(s_para.style).line * spacing);
}

// A heading: a paragraph block of one text line that is a numbered heading
// (its number escape), a large heading (style 5), a heading line (bold
// throughout, or ending in a colon), or a line that introduces a table or a
// picture (the next output after it is one). Answers the event
// after the block's closing record and the block's height, or 0; *section
// (when given) says whether it is a section's heading (numbered or large).
static size_t _Heading_Block(const std::vector<Vav_Event>& events, size_t begin, double* height,
                             bool* section = nullptr)
{
    const Vav_Para_Desc& d = events[begin].para;
    size_t i = begin + 1;
    int lines = 0;
    bool numbered = false;
    for (; i < events.size() && events[i].kind != VAV_PARA_END; i++) {
        if (events[i].kind != VAV_TEXT) return 0;
        lines++;
        const std::string& t = events[i].text;
        for (size_t k = 0; k + 1 < t.size() && (unsigned char)t[k] == OLI_ESCAPE_BYTE; k += 2)
            if (t[k + 1] == '@') numbered = true;
    }
    if (lines != 1 || i >= events.size()) return 0;
    Style_Metrics m = _Style(d.style);
    double spacing = d.line_spacing > 0.1 && d.line_spacing < 10 ? d.line_spacing : 1.0;
    *height = std::max(d.space_before, 0.0) + m.line * spacing + std::max(events[i].close.space_after, 0.0);
    if (section) *section = numbered || d.style == 5;
    if (numbered || d.style == 5 || _Heading_Line(_Line_Shape(events[i - 1].text))) return i + 1;
    for (size_t j = i + 1; j < events.size() && j < i + 20; j++) {
        int k = events[j].kind;
        if (k == VAV_TABLE_BEGIN || k == VAV_GRAFIC_BEGIN) return i + 1;
        if (k != VAV_RECORD) return 0;
    }
    return 0;
}

// What a heading at `begin` needs below the print position to stand on the
// page of what it heads: itself, the headings that follow it directly, the
// moves between them and the first output after them (a text line, the start
// of a table, a picture), or the room a reserve asks for there. 0 when the
// block is no heading. A line that is no section's heading (a bold line, such
// as the verdict that closes the final result) heads no section's heading
// after it: it asks only for its own height, and the reserves before that
// heading are the heading's own.
static double _Heading_Room(const std::vector<Vav_Event>& events, size_t begin)
{
    double own;
    bool section = false;
    size_t i = _Heading_Block(events, begin, &own, &section);
    if (i == 0) return 0.0;
    double at = own, need = own;
    for (int steps = 0; i < events.size() && steps < 200; steps++) {
        const Vav_Event& e = events[i];
        if (e.kind == VAV_RECORD) {
            const std::vector<double>& n = e.numbers;
            if (e.name == "YPOS" && n.size() >= 2 && n[0] == 1) at += std::max(std::min(n[1], 100.0), -100.0);
            if (e.name == "RESERVE" && !n.empty() && n[0] > 0) need = std::max(need, at + std::min(n[0], 100.0));
            i++;
            continue;
        }
        if (e.kind == VAV_PARA_BEGIN) {
            double h;
            bool next_section = false;
            size_t next = _Heading_Block(events, i, &h, &next_section);
            if (next != 0 && next_section && !section) return own;
            if (next != 0) {
                at += h;
                need = std::max(need, at);
                i = next;
                continue;
            }
            Style_Metrics m = _Style(e.para.style);
            need = std::max(need, at + std::max(e.para.space_before, 0.0) + m.line);
        } else if (e.kind == VAV_TABLE_BEGIN) {
            need = std::max(need, at + _Table_Start_Height(events, i));
        } else if (e.kind == VAV_GRAFIC_BEGIN) {
            need = std::max(need, at + _Grafic_Height(e));
        } else if (e.kind == VAV_BLANK) {
            need = std::max(need, at + NORMAL_LINE);
        }
        break;
    }
    return std::min(need, VIEWER_AREA_BOTTOM - VIEWER_AREA_TOP);
}

// Before a heading (or the bookmark record that stands right before it): a
// new page when the heading would stand at the foot of this one with what it
// heads on the next.
static void _Keep_Heading(const std::vector<Vav_Event>& events, size_t i)
{
    const Vav_Event& e = events[i];
    size_t block = i;
    if (e.kind == VAV_RECORD && e.name == "BOOKMARK") {
        block = i + 1;
        if (block >= events.size() || events[block].kind != VAV_PARA_BEGIN) return;
    } else if (e.kind != VAV_PARA_BEGIN) {
        return;
    }
    double room = _Heading_Room(events, block);
    if (room > 0.0) _Need(room);
}

// A table from its head to its end: captions (the third group in small
// lines), then the rows in the pitch of
// style 4 (narrower when the widest row would not fit), the separators drawn
// through every row, a rule above and below the head rows, and the head rows
// repeated after a page break.
static size_t _Table(const std::vector<Vav_Event>& events, size_t begin)
{
    const Vav_Table_Head& head = events[begin].table;
    // The captions stay with the head rows and the first row below them.
    _Need(_Table_Start_Height(events, begin));
    int k = 0;
    for (int g = 0; g < 3; g++)
        for (int c = 0; c < head.caption_counts[g] && k < (int)head.captions.size(); c++, k++)
            _Caption_Line(head.captions[k], g == 0 ? TEXT_BOLD : 0, g == 2 ? 3 : 4);
    size_t end = begin + 1;
    size_t widest = 0, rows = 0;
    while (end < events.size() && events[end].kind != VAV_TABLE_END) {
        if (events[end].kind == VAV_TABLE_ROW) {
            widest = std::max(widest, _Printed_Length(events[end].text));
            rows++;
        }
        end++;
    }
    for (double s : head.separators)
        if (s >= 0 && s < 1000) widest = std::max(widest, (size_t)s + 1);
    Table_Layout t;
    double room = _Area_Right() - _Area_Left();
    if (room < 2.0) room = VIEWER_AREA_WIDTH;
    t.pitch = widest > 0 ? std::min(STYLE_4_PITCH, room / (double)widest) : STYLE_4_PITCH;
    t.line = NORMAL_LINE * t.pitch / STYLE_4_PITCH;
    t.size_pt = _Size_Pt(t.pitch);
    t.left = _Area_Left();
    t.width = (double)widest * t.pitch;
    std::vector<size_t> head_rows;
    bool head_done = false;
    // the page of the last row: a break before a row, by the row itself or by
    // a record before it (a reserve that keeps rows together), repeats the head
    int page = Viewer_Page_Number();
    for (size_t i = begin + 1; i < end; i++) {
        const Vav_Event& e = events[i];
        if (e.kind != VAV_TABLE_ROW) {
            _Apply(events, i);
            continue;
        }
        if (e.head) {
            _Below_Beside(t);
            _Need(t.line * 2);
            if (head_rows.empty()) _Rule(t);
            head_rows.push_back(i);
            _Table_Row(e.text, t, head, e.line);
            page = Viewer_Page_Number();
            continue;
        }
        if (!head_done && !head_rows.empty()) _Rule(t);
        head_done = true;
        _Below_Beside(t);
        _Need(t.line);
        if (Viewer_Page_Number() != page) {
            if (!head_rows.empty()) {
                _Rule(t);
                for (size_t h : head_rows) _Table_Row(events[h].text, t, head, events[h].line);
                _Rule(t);
            }
        }
        _Table_Row(e.text, t, head, e.line);
        page = Viewer_Page_Number();
    }
    if (!head_done && !head_rows.empty()) _Rule(t);
    if (head.second_layout && !head_rows.empty()) _Rule(t);
    s_y += rows > 0 ? TABLE_AFTER : TABLE_WITHOUT_ROWS_AFTER;
    return end;
}

// ---------------------------------------------------------------------------
// Graphic blocks
// ---------------------------------------------------------------------------

static size_t _Grafic(const std::vector<Vav_Event>& events, size_t begin)
{
    const Vav_Grafic_Head& head = events[begin].grafic;
    size_t end = begin + 1;
    while (end < events.size() && events[end].kind != VAV_GRAFIC_END) end++;
    double w, h;
    Viewer_Grafic_Size(head, &w, &h);
    double room = std::max(_Area_Right() - _Area_Left(), 1.0);
    double above = NORMAL_LINE * (double)head.captions[0].size();
    double k = std::min(1.0, room / w);
    k = std::min(k, (VIEWER_AREA_BOTTOM - VIEWER_AREA_TOP - above) / h);
    if (!(k > 0.01)) k = 0.01;
    _Need(above + h * k);   // the caption stays with its picture
    for (const std::string& c : head.captions[0]) _Caption_Line(c, TEXT_BOLD, 4);
    _Need(h * k);
    Viewer_Draw_Grafic(head, events, begin + 1, end, _Area_Left(), s_y, k, s_base_dir);
    _Placed(VIEWER_BOX_PICTURE, _Area_Left(), s_y, _Area_Left() + w * k, s_y + h * k);
    if (_Area_Left() > VIEWER_AREA_LEFT + 0.01) s_beside.push_back({_Area_Left(), s_y, s_y + h * k});
    s_y += h * k + GRAFIC_AFTER;
    for (const std::string& c : head.captions[1]) _Caption_Line(c, 0, 4);
    for (size_t i = begin + 1; i < end; i++)
        if (events[i].kind == VAV_RECORD) _Apply(events, i);
    return end;
}

// ---------------------------------------------------------------------------
// Layout records
// ---------------------------------------------------------------------------

// A branch (16) without a text gets no entry of its own: what stands below it
// goes below its parent, and its closing 17 returns to that parent.
static void _Bookmark(const Vav_Event& e)
{
    int kind = e.numbers.empty() ? -1 : Viewer_Clamp_Int(e.numbers[0]);
    size_t colon = e.text.find(':');
    std::string text = colon == std::string::npos ? std::string() : e.text.substr(colon + 1);
    if (kind == 17) {
        if (s_branches.empty()) Viewer_Problem(e.line, "Lesezeichen: kein Zweig offen");
        else s_branches.pop_back();
        return;
    }
    if (kind == 19 || kind == 20) return;
    int parent = s_branches.empty() ? 0 : s_branches.back();
    std::string utf8 = Viewer_Plain_Utf8(text);
    size_t a = utf8.find_first_not_of(' ');
    int id = parent;
    if (colon != std::string::npos && a != std::string::npos)
        id = Viewer_Outline_Add(parent, utf8.substr(a), s_y);
    if (kind == 16) s_branches.push_back(id);
}

static void _Record(const Vav_Event& e)
{
    const std::vector<double>& n = e.numbers;
    const std::string& name = e.name;
    bool ok = true;
    if (name == "YPOS") {
        ok = n.size() >= 2;
        if (ok && n[0] == 1) _Move(std::max(std::min(n[1], 100.0), -100.0));
        else if (ok && n[0] == 4) _New_Row();
        else ok = false;
    } else if (name == "RESERVE") {
        ok = n.size() >= 1;
        if (ok && n[0] > 0) _Need(std::min(n[0], VIEWER_AREA_BOTTOM - VIEWER_AREA_TOP));
    } else if (name == "MARGINS") {
        ok = n.size() >= 3 && std::fabs(n[1]) < 100 && std::fabs(n[2]) < 100;
        if (ok) {
            s_left = n[1];
            s_right = n[2];
        }
    } else if (name == "PUSHMARGINS") {
        s_margin_stack.push_back(s_left);
        s_margin_stack.push_back(s_right);
    } else if (name == "POPMARGINS") {
        ok = s_margin_stack.size() >= 2;
        if (ok) {
            s_right = s_margin_stack.back();
            s_margin_stack.pop_back();
            s_left = s_margin_stack.back();
            s_margin_stack.pop_back();
        }
    } else if (name == "STOREYPOS" || name == "RESTOREYPOS") {
        ok = n.size() >= 1 && n[0] >= 0 && n[0] < POSITION_SLOTS;
        if (ok && name[0] == 'S') s_slots[(int)n[0]] = {Viewer_Page_Number(), s_y, s_boxes};
        // A position kept on an earlier page cannot be returned to.
        if (ok && name[0] == 'R' && s_slots[(int)n[0]].page == Viewer_Page_Number()) s_y = s_slots[(int)n[0]].y;
    } else if (name == "BOOKMARK") {
        ok = !n.empty();
        if (ok) _Bookmark(e);
    } else if (name == "FLAGS" || name == "CONVERTFLAGS" || name == "LAYOUT" || name == "RESETMAXMARGIN") {
        // switches of the environment's viewer without a visible effect here
    } else {
        ok = false;
    }
    if (!ok) {
        Vav_Event mark = e;
        mark.name = "Satz @OLI " + e.name + " nicht verstanden";
        _Flow_Mark(mark);
    }
}

// One event (tables and graphic blocks are taken whole by their callers).
static void _Apply(const std::vector<Vav_Event>& events, size_t i)
{
    const Vav_Event& e = events[i];
    switch (e.kind) {
    case VAV_RECORD: _Record(e); break;
    case VAV_NEWPAGE: _New_Page(); break;
    case VAV_BLANK: s_y += NORMAL_LINE; break;
    case VAV_CONTENTS: Viewer_Page_Set_Head(_Trimmed(e.text)); break;
    case VAV_SETFLAGS: break;
    case VAV_SETYPOS:
        if (e.numbers[0] == 256) _Move(std::max(std::min(e.numbers[1], 100.0), -100.0));
        else {
            Vav_Event mark = e;
            mark.name = "#SETYPOS-Modus nicht verstanden";
            _Flow_Mark(mark);
        }
        break;
    case VAV_SETMARGINS: s_left = std::max(std::min(e.numbers[1], 100.0), -100.0); break;
    case VAV_PARA_BEGIN:
        s_para = e.para;
        _Move(std::max(std::min(s_para.space_before, 100.0), -100.0));
        break;
    case VAV_TEXT:
        _Keep_Line_With_Next(events, i);
        _Text_Line(e);
        break;
    case VAV_PARA_END: _Move(std::max(std::min(e.close.space_after, 100.0), -100.0)); break;
    case VAV_UNKNOWN: _Flow_Mark(e); break;
    default: break;
    }
}

static void _Reset(const std::string& base_dir)
{
    s_y = VIEWER_AREA_TOP;
    s_left = s_right = 0.0;
    s_margin_stack.clear();
    for (Stored_Position& p : s_slots) p = {0, 0.0, 0};
    s_boxes = 0;
    s_row_bottom = -1.0;
    s_beside.clear();
    s_branches.clear();
    s_para = Vav_Para_Desc();
    s_base_dir = base_dir;
}

// The events are read as the pages need them and dropped once drawn. The
// window of events held starts at the event drawn now and reaches at least
// LOOKAHEAD events beyond it, in whole items: what the keeping of a heading
// with what it heads looks at after its event (the heading, up to 200
// records and one-line heading blocks of three events each, 20 events more
// to the table or picture a line introduces: about 620 events) and what a
// table or a graphic block takes whole (its own item) lie inside it, so the
// pages are those of the list read whole. Drawn events go in batches of
// LOOKAHEAD, so that each is moved a bounded number of times.
static const size_t LOOKAHEAD = 1024;

static size_t s_most_held;   // the most events the window held at once

size_t Viewer_Print_List_Events_Held(void) { return s_most_held; }

// The name of the list: its first entry in the table of contents (read ahead
// to it, then the reader is rewound); "" when it has none. False when the
// list cannot be read again.
static bool _List_Name(Vav_Reader* reader, std::string* name)
{
    name->clear();
    Vav_Document scan;
    bool more = true, found = false;
    while (more && !found) {
        scan.events.clear();
        more = Vav_Reader_Fill(reader, &scan, 0);
        for (const Vav_Event& e : scan.events)
            if (e.kind == VAV_CONTENTS) {
                *name = _Trimmed(e.text);
                found = true;
                break;
            }
    }
    return Vav_Reader_Rewind(reader);
}

int Viewer_Render_Print_List_Reader(Vav_Reader* reader, const char* base_dir, const char* source,
                                    const char* pdf, const char* title, Viewer_Result* result)
{
    if (result) *result = {0, 0, 0, nullptr};
    s_most_held = 0;
    // The list names itself by its entry in the table of contents; without
    // one it is named by its file's name, never by a path of this machine.
    std::string name;
    if (!_List_Name(reader, &name)) {
        Viewer_Report("Druckliste: \"%s\" nicht lesbar: %s", source ? source : "",
                      Viewer_Error_Text(Vav_Reader_Error(reader)));
        return -1;
    }
    if (name.empty() && source) {
        name = source;
        size_t slash = name.find_last_of('/');
        if (slash != std::string::npos) name = name.substr(slash + 1);
    }
    if (Viewer_Page_Open(pdf, title ? title : name.c_str(), source) != 0) return -1;
    _Reset(base_dir ? base_dir : ".");
    Vav_Document doc;
    const std::vector<Vav_Event>& ev = doc.events;
    bool more = true;
    for (size_t i = 0; !Viewer_Page_Failed(); i++) {
        if (i >= LOOKAHEAD) {
            doc.events.erase(doc.events.begin(), doc.events.begin() + (long)i);
            i = 0;
        }
        if (more && ev.size() <= i + LOOKAHEAD) more = Vav_Reader_Fill(reader, &doc, i + LOOKAHEAD);
        s_most_held = std::max(s_most_held, ev.size());
        if (i >= ev.size()) break;
        Viewer_Cairo_Item(ev[i].line);
        _Keep_Heading(ev, i);
        if (ev[i].kind == VAV_TABLE_BEGIN) i = _Table(ev, i);
        else if (ev[i].kind == VAV_GRAFIC_BEGIN) i = _Grafic(ev, i);
        else _Apply(ev, i);
    }
    if (Vav_Reader_Error(reader)) {
        Viewer_Page_Abandon();
        Viewer_Report("Druckliste: \"%s\" nicht lesbar: %s", source ? source : "",
                      Viewer_Error_Text(Vav_Reader_Error(reader)));
        return -1;
    }
    int problems = Viewer_Problem_Count();
    int pages = Viewer_Page_Close();
    if (pages < 0) return -1;
    if (result) *result = {pages, problems, doc.cut_short, doc.cut_item};
    return 0;
}

int Viewer_Render_Print_List_Buffer(const char* data, unsigned long size, const char* base_dir,
                                    const char* source, const char* pdf, const char* title,
                                    Viewer_Result* result)
{
    Vav_Reader* reader = Vav_Reader_Open_Buffer(data, size);
    const int status = Viewer_Render_Print_List_Reader(reader, base_dir, source, pdf, title, result);
    Vav_Reader_Close(reader);
    return status;
}
