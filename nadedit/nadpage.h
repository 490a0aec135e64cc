// nadpage.h - the frame shared by the editor pages of the national annexes:
// one scroll-view area laid out like the clause table of a standard, with a
// chapter column (box 4..56), a parameter column (symbol at 67, value fields
// at 136) and an explanation column (box 200..382). Every page keeps one
// NAD_Page_Frame for the whole run: its palette (computed on its first build),
// the field-enable flag that every value input points to (so one flag frees or
// greys the whole page), the enable flag of the section check boxes (always 1,
// so sections open and close also on a read-only page) and an always-zero flag
// for inputs tied to another field. The inputs point straight into the record
// being edited: the form engine writes an edited value into it when the edit
// ends; saving the record is the host's business.
//
// A page builder has the form (int area, record*, int editable) -> int: it
// clears the area, adds every row and returns the activation result
// (NAD_Page_End). The host calls it again after every edit of the area that
// reports a change, because which rows exist depends on the values.
#ifndef KX_NADEDIT_NADPAGE_H
#define KX_NADEDIT_NADPAGE_H

// Text styles of Add_Text_to_SVA.
enum {
    NAD_STYLE_NORMAL = 0x1000,   // chapter numbers, symbols, values
    NAD_STYLE_SMALL  = 0x1002,   // explanation lines, subscripts, situation labels
    NAD_STYLE_BOLD   = 0x11000   // section titles, column headers
};

// The column grid, in area pixels; the content is 382 px wide.
enum {
    NAD_CHAPTER_BOX_X0 = 4,  NAD_CHAPTER_BOX_X1 = 56,  NAD_CHAPTER_X = 10,
    NAD_PARAMETER_X = 67,    NAD_SUBSCRIPT_X = 75,     NAD_FIELD_X = 136,
    NAD_EXPLAIN_BOX_X0 = 200, NAD_EXPLAIN_BOX_X1 = 382, NAD_EXPLAIN_X = 206,
    NAD_SWITCH_X = 62,
    NAD_CONTENT_RIGHT = 382
};

// How far a collapsed section header pushes the next section down.
enum { NAD_SECTION_STEP = 30, NAD_EC5_SECTION_STEP = 25 };

// Greek letters and signs of the print font, one byte each.
#define NAD_GLYPH_GAMMA  "\xC0"
#define NAD_GLYPH_ALPHA  "\xE0"
#define NAD_GLYPH_DELTA  "\xA3"
#define NAD_GLYPH_THETA  "\xB0"
#define NAD_GLYPH_BETA   "\xBB"
#define NAD_GLYPH_CHI    "\xBC"
#define NAD_GLYPH_ETA    "\xC1"
#define NAD_GLYPH_LAMBDA "\xC5"
#define NAD_GLYPH_MU     "\xC6"
#define NAD_GLYPH_NU     "\xC7"
#define NAD_GLYPH_RHO    "\xCB"

// The row rule of one page's member of the row family: where its boxes start
// above the row, when it draws them, and whether it skips a missing (null)
// text as well as an empty one.
struct NAD_Row_Rule {
    int box_above;         // boxes run from y - box_above to y + height (5 or 10)
    int small_box_above;   // the same for a row in the small style (8 on EC3-1; else = box_above)
    int positive_only;     // 1: boxes only for height > 0 (EC5); 0: for height != 0
};

// One page's state for the run. Zero-initialise it; NAD_Page_Begin fills the
// palette on the first build.
struct NAD_Page_Frame {
    NAD_Row_Rule rule;
    int field_enable;      // 1 while built editable, 0 when built read-only
    int section_enable;    // enabled flag of the section check boxes: always 1
    int zero;              // always 0: the enabled flag of inputs tied off by another field
    int row_colour;        // Nearest_RGB_Color(234, 255, 251); 0 until computed
    int header_colour;     // Nearest_RGB_Color(205, 254, 244)
    int grey;              // Nearest_RGB_Color(130, 130, 130)
};

// The row rules of the pages.
extern const NAD_Row_Rule NAD_ROW_RULE_EC2;    // y-5,  height != 0
extern const NAD_Row_Rule NAD_ROW_RULE_EC3_1;  // y-10 (y-8 small), height != 0
extern const NAD_Row_Rule NAD_ROW_RULE_EC3_8;  // y-10, height != 0
extern const NAD_Row_Rule NAD_ROW_RULE_EC5;    // y-10, height > 0
extern const NAD_Row_Rule NAD_ROW_RULE_EC6;    // y-5,  height != 0
extern const NAD_Row_Rule NAD_ROW_RULE_EC9;    // y-5,  height != 0

// Computes the palette once (row colour 0 = not yet), sets the row rule, the
// section enable flag (1), the zero flag and the field-enable flag (1 when
// editable is not 0), and clears the area.
void NAD_Page_Begin(NAD_Page_Frame* page, const NAD_Row_Rule* rule, int area, int editable);

// Activates the area; returns 1 when the area is defined (the activation
// happened), else 0.
int  NAD_Page_End(int area);

// One table row: the two boxes (chapter 4..56, explanation 200..382) in the
// page's row colour from y - box_above to y + height when the row rule says
// so, then the three texts at (10, y), (67, y), (206, y) in the style, black,
// left-aligned; an empty or null text is skipped. A height of 0 (or below)
// adds the texts only. Returns y + height. The pages' members (NAD_EC2_Row,
// NAD_EC6_Row, ...) are this with their own frame.
int  NAD_Page_Row(NAD_Page_Frame* page, int area, int y, int height, const char* chapter,
                  const char* parameter, const char* explanation, int style);

// A collapsible section header at y: the box (4, y-13)-(382, y+6) in the
// header colour and a check box at (26, y) with the bold title on *expanded,
// enabled by the section enable flag. Returns *expanded.
int  NAD_Page_Section_Header(NAD_Page_Frame* page, int area, int y, const char* title, int* expanded);

// The column header row at y ("Kapitel", "Parameter", "Erläuterung", height 30,
// bold) with the black line (4, y+6)-(382, y+6) under it. Returns y + 30.
int  NAD_Page_Column_Header(NAD_Page_Frame* page, int area, int y);

// A symbol at (67, y) in the normal style, with a subscript at (75, y+2) in
// the small style when sub is neither null nor empty.
void NAD_Page_Symbol(int area, int y, const char* symbol, const char* sub);
// The same with the subscript at a given x (for symbols wider than one letter).
void NAD_Page_Symbol_At(int area, int x, int y, const char* symbol, int sub_x, const char* sub);

// A short grey divider line in the parameter column.
void NAD_Page_Grey_Line(NAD_Page_Frame* page, int area, int x0, int y, int x1);

// Inputs. A value edits a double at (x, y) in the format, font 0, black,
// enabled by the field-enable flag (or by the zero flag when tied_off is 1).
void NAD_Page_Value(NAD_Page_Frame* page, int area, int x, int y, double* value, const char* format,
                    int tied_off);
// The field of a partial factor of a resistance: as many decimals as show the
// value used (at least two), and a value below 1.0 or above
// RESISTANCE_FACTOR_MAX (lib/fieldclamp.h) refused on entry.
void NAD_Page_Factor(NAD_Page_Frame* page, int area, int x, int y, double* value, int width);
// The field of a masonry or adhesive bond factor, bounded by
// LARGE_RESISTANCE_FACTOR_MAX (lib/fieldclamp.h).
void NAD_Page_Large_Factor(NAD_Page_Frame* page, int area, int x, int y, double* value, int width);
// The field of an annex value that scales a resistance or a limit (eta, C,
// the buckling values of EN 1993-1-1 6.3.2.3): a value outside its range
// (nad/nadio.h, the test of the annex reader) is refused on entry with a
// message box and one line on standard error, and the field keeps the value
// it held. The ranges a field takes are those of the table in nadpage.cpp.
struct NAD_Value_Range;
void NAD_Page_Ranged(NAD_Page_Frame* page, int area, int x, int y, double* value, const char* format,
                     int tied_off, const NAD_Value_Range* range);
// The same refusal for the field the page added last (one with an enable
// flag of its own).
void NAD_Page_Range_Of_Last(int area, const NAD_Value_Range* range);
// A switch: a check box at (62, y) with an empty label on an int 0/1 of the
// record, enabled by the field-enable flag; its label stands beside it as
// text (the page adds it).
void NAD_Page_Switch(NAD_Page_Frame* page, int area, int y, int* value, int style);
// One option of a choice: a radio button at (x, y) with the label, setting
// *value to option; enabled by *enabled when given, else the field-enable flag.
void NAD_Page_Choice(NAD_Page_Frame* page, int area, int x, int y, const char* label, int style,
                     int option, int* value, int* enabled);

#endif
