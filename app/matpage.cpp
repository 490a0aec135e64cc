// matpage.cpp - the material block and the partial-factor block of the input
// pages, and the form-engine drawer of the plate block. The blocks hold no
// state between drawings but the entry tables of the grade lists (rebuilt at
// every drawing) and the by-thickness switch, which is on only during a call
// of Material_Input_Page_by_Thickness.
#include "app/matpage.h"

#include "app/pagewidgets.h"

#include "lib/fieldclamp.h"
#include "lib/sva_items.h"
#include "lib/texttools.h"
#include "pictures/scrcolor.h"
#include "platform/qub_font.h"
#include "platform/qub_screen.h"
#include "profile/alguete.h"
#include "profile/gammam.h"
#include "profile/material.h"
#include "profile/plate.h"
#include "profile/stguete.h"

#include <cmath>
#include <cstdio>
#include <cstring>

enum { FAMILY1_COUNT = GRADE_NAME_BUFFERS, ALLOY_COUNT = 97, ALLOY_TEXT = 21, GRADE_TEXT = 13 };
enum { STYLE_NORMAL = 0x1000, STYLE_SMALL = 0x1002, STYLE_BOLD = 0x11000 };

// The strengths of a user-defined carbon steel come per thickness band only
// for the grades of the carbon-steel part of the list (EN 10025 bands).
static const int LAST_BANDED_GRADE = 25;
// A difference of strengths the fields cannot show (they show one decimal).
static const double STRENGTH_TOLERANCE = 0.001;

static int s_by_thickness;
static SVA_Choice_Entry s_steel_entries[GRADE_LIST_COUNT];
static char s_steel_texts[GRADE_LIST_COUNT][GRADE_TEXT];
static SVA_Choice_Entry s_family1_entries[FAMILY1_COUNT];
static SVA_Choice_Entry s_alloy_entries[ALLOY_COUNT];
static char s_alloy_texts[ALLOY_COUNT][ALLOY_TEXT];

static int _Rgb(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }
static int _Light_Grey(void) { return _Rgb(192, 192, 192); }
static int _Brown(void) { return _Rgb(128, 64, 0); }
static int _Dark_Green(void) { return _Rgb(0, 128, 0); }

static int _In(int value, const int* set, int n)
{
    for (int i = 0; i < n; i++)
        if (set[i] == value) return 1;
    return 0;
}

// Brown and green alternate between neighbouring groups of the list, so that
// one group (a strength class, a delivery condition, an alloy) reads as one.
static void _Build_Steel_Entries(int enabled)
{
    static const int BROWN[] = {4, 5, 6, 7, 12, 13, 14, 18, 19, 20, 21, 26, 27, 28, 29, 30};
    for (int i = 0; i < GRADE_LIST_COUNT; i++) {
        snprintf(s_steel_texts[i], GRADE_TEXT, "%s", Grade_List_Name(0, i));
        s_steel_entries[i].text = s_steel_texts[i];
        s_steel_entries[i].colour =
            !enabled ? _Light_Grey() : _In(i, BROWN, sizeof BROWN / sizeof *BROWN) ? _Brown() : _Dark_Green();
    }
}

static void _Build_Family1_Entries(int enabled)
{
    for (int i = 0; i < FAMILY1_COUNT; i++) {
        s_family1_entries[i].text = Grade_Name_Buffer(i);
        int colour = _Dark_Green();
        if (i >= 4 && i <= 6) colour = _Brown();
        if (i == 3 || i == 7) colour = _Rgb(255, 0, 0);   // the separators "---"
        s_family1_entries[i].colour = enabled ? colour : _Light_Grey();
    }
}

static void _Build_Alloy_Entries(int enabled)
{
    static const int BROWN[] = {4,  5,  6,  7,  12, 13, 14, 15, 16, 21, 22, 23, 30, 31, 32, 33,
                                34, 35, 39, 40, 41, 42, 43, 44, 47, 48, 49, 50, 54, 57, 58, 59,
                                60, 61, 62, 63, 68, 69, 70, 71, 72, 73, 74, 80, 89, 90, 91, 93, 94};
    for (int i = 0; i < ALLOY_COUNT; i++) {
        snprintf(s_alloy_texts[i], ALLOY_TEXT, "%s", Alu_Grade_Name(i));
        s_alloy_entries[i].text = s_alloy_texts[i];
        s_alloy_entries[i].colour =
            !enabled ? _Light_Grey() : _In(i, BROWN, sizeof BROWN / sizeof *BROWN) ? _Brown() : _Dark_Green();
    }
}

static void _Text(int area, int x, int y, const char* text, int style, int colour)
{
    Add_Text_to_SVA(area, x, y, text, style, colour, 0);
}

// The record whose block was drawn last: its family decides the bounds of a
// value typed into one of its fields (Material_User_Value_Within, the bounds
// the readers of the files apply). A value beyond them is refused as a
// partial factor's is: said, and left as no number, which the evaluation of
// the position refuses until a value within the bounds is typed.
static Material_Record* s_drawn;
// The switch of user values as that block was drawn, and its mode.
static int s_drawn_user_defined, s_drawn_by_thickness;

static void _Refuse_Beyond(double* value, int quantity, const char* symbol)
{
    if (!value || !s_drawn) return;
    char reason[256];
    if (Material_User_Value_Within(s_drawn, quantity, *value, symbol, reason, sizeof reason)) return;
    Refuse_Typed_Value(value, "Materialwert", reason);
}

// A strength of a band judged with its partner as the readers judge the pair
// (Material_User_Value_Fault: a tensile strength below the yield strength is
// refused): the value just typed is refused when the pair fails. The pair is
// put into every band, so that only it is judged. A partner not given yet
// (beyond its own bounds, as the 0 of a switch on a thickness no row holds)
// leaves the value to be judged alone, so that either can be typed first.
static void _Refuse_Pair(double* value)
{
    const Material_Record* m = s_drawn;
    if (!value || !m || !std::isfinite(*value)) return;
    const double* const bands[3][2] = {{&m->f_y1, &m->f_u1}, {&m->f_y2, &m->f_u2}, {&m->f_y3, &m->f_u3}};
    for (const auto& band : bands) {
        if (value != band[0] && value != band[1]) continue;
        const bool yield = value == band[0];
        const double partner = yield ? *band[1] : *band[0];
        if (!Material_User_Value_Within(m, yield ? MATERIAL_VALUE_TENSILE : MATERIAL_VALUE_YIELD, partner, "",
                                        nullptr, 0))
            return;
        Material_Record judged = *m;
        judged.f_y = judged.f_y1 = judged.f_y2 = judged.f_y3 = *band[0];
        judged.f_u = judged.f_u1 = judged.f_u2 = judged.f_u3 = *band[1];
        char reason[256];
        const int field = Material_User_Value_Fault(&judged, reason, sizeof reason);
        if (field != MATERIAL_FIELD_F_Y1 && field != MATERIAL_FIELD_F_U1) return;
        Refuse_Typed_Value(value, "Materialwert", reason);
        return;
    }
}

static void _Refuse_Yield(double* value)
{
    _Refuse_Beyond(value, MATERIAL_VALUE_YIELD, s_drawn && s_drawn->family == MATERIAL_ALUMINIUM ? "f_o" : "f_y");
    _Refuse_Pair(value);
}
static void _Refuse_Tensile(double* value)
{
    _Refuse_Beyond(value, MATERIAL_VALUE_TENSILE, "f_u");
    _Refuse_Pair(value);
}
static void _Refuse_Modulus(double* value) { _Refuse_Beyond(value, MATERIAL_VALUE_MODULUS, "E"); }
// The correlation factor of the fillet welds (EN 1993-1-8 Table 4.1) as the
// readers of the weld files judge it; within 0 .. 1 for a family they do
// not bound.
static void _Refuse_Correlation(double* value)
{
    _Refuse_Beyond(value, MATERIAL_VALUE_CORRELATION, "beta_w");
    if (value && !std::isnan(*value)) Clamp_Float_0_1(value);
}

// The switch "Vorgabe" turned on: the one pair of every thickness starts
// from the strengths in force for the section's thickness as last evaluated
// (Material_Start_User_Values), not from the t <= 40 mm pair, which the
// drawing puts into every band: S235 of a 50 mm plate kept f_y 215 N/mm²
// (EN 1993-1-1 Table 3.1) until the switch, and took 235 with it. By
// thickness, the bands keep the grade's values of each band.
static void _Switch_User_Values(int on)
{
    Material_Record* m = s_drawn;
    if (!m || !on || s_drawn_user_defined || !m->user_defined) return;
    s_drawn_user_defined = 1;
    const int banded = s_drawn_by_thickness && m->family != MATERIAL_ALUMINIUM && m->grade <= LAST_BANDED_GRADE;
    if (!banded) Material_Start_User_Values(m);
}

// One strength row: label, symbol f with its index, the field and the unit.
static void _Strength_Row(int area, int x, int y, const char* label, const char* index,
                          double* value, int label_colour, int field_colour, int* slot)
{
    _Text(area, x + 20, y, label, STYLE_NORMAL, label_colour);
    _Text(area, x + 145, y, "f", STYLE_NORMAL, label_colour);
    _Text(area, x + 151, y + 2, index, STYLE_SMALL, label_colour);
    Add_Float_Field_to_SVA(area, x + 180, y, value, "%6.1f", STYLE_NORMAL, field_colour, slot);
    Set_SVA_Field_Clamp(area, Clamp_Float_NonNegative);
    Set_SVA_Change_Callback(area, index[0] == 'u' ? _Refuse_Tensile : _Refuse_Yield);
    _Text(area, x + 245, y, "N/mm²", STYLE_NORMAL, _Rgb(160, 160, 160));
}

static int _Exceeds(double f_y, double f_u) { return f_y > f_u + STRENGTH_TOLERANCE; }


// The three thickness bands of EN 10025-2 Table 7 (t <= 40, 40 < t <= 80,
// t > 80 mm), each pair with the note of its band.
static int _Banded_Strengths(Material_Record* m, int area, int x, int y, int c, int d, int label,
                             int* slot, int enabled)
{
    struct Band {
        const char* y_index;
        const char* u_index;
        double*     f_y;
        double*     f_u;
        const char* note;
    };
    const Band bands[] = {
        {"y,40", "u,40", &m->f_y1, &m->f_u1, "für Blechdicke max t \xBE 40 mm"},
        {"y,80", "u,80", &m->f_y2, &m->f_u2, "für Blechdicke 40 mm < max t \xBE 80 mm"},
        {"y,\xEC", "u,\xEC", &m->f_y3, &m->f_u3, "für Blechdicke max t > 80 mm"},
    };
    const int red = _Rgb(255, 0, 0), black = BLACK_CI;
    const int note_colour = enabled ? _Rgb(4, 2, 252) : label;
    for (int i = 0; i < 3; i++) {
        const Band& band = bands[i];
        _Strength_Row(area, x, y, "char. Streckgrenze", band.y_index, band.f_y, label, black, slot);
        _Strength_Row(area, x, y + c, "char. Zugfestigkeit", band.u_index, band.f_u, label,
                      _Exceeds(*band.f_y, *band.f_u) ? red : black, slot);
        _Text(area, x + 20, y + c + 12, band.note, STYLE_SMALL, note_colour);
        y += c + 12 + d + (i < 2 ? 12 : 0);
    }
    return y;
}

static int* _Material_Block(Material_Record* m, int area, int x, int* y, int c, int d,
                            int enabled, int label_colour, int detail)
{
    if (!y) return y;
    if (!m) return y;
    const int family = m->family;
    s_drawn = m;
    const int light_grey = _Light_Grey();
    const int label = enabled ? label_colour : light_grey;
    // 1. the grade list of the family
    const SVA_Choice_Entry* entries = nullptr;
    int count = 0, width = 12;
    if (family == MATERIAL_STEEL) {
        _Build_Steel_Entries(enabled);
        entries = s_steel_entries, count = GRADE_LIST_COUNT;
    } else if (family == MATERIAL_STEEL_TABLES) {
        Init_Grade_Name_Buffers();
        _Build_Family1_Entries(enabled);
        entries = s_family1_entries, count = FAMILY1_COUNT;
    } else if (family == MATERIAL_ALUMINIUM) {
        _Build_Alloy_Entries(enabled);
        entries = s_alloy_entries, count = ALLOY_COUNT, width = 16;
    }
    const int aluminium = family == MATERIAL_ALUMINIUM;
    // 2. the label of the list
    int* slot = Next_Field_Enable_Slot(enabled ? Screen_Colors.enabled : Screen_Colors.disabled);
    _Text(area, x, *y, aluminium ? "Legierung" : "Stahlsorte", STYLE_NORMAL, label);
    // 3. the list, fixed while the values are the user's
    if (entries) {
        int* list_slot = Next_Field_Enable_Slot(enabled && !m->user_defined ? Screen_Colors.enabled
                                                                            : Screen_Colors.disabled);
        Add_Choice_List_to_SVA(area, x + 80, *y, entries, STYLE_NORMAL, width, count, &m->grade,
                               list_slot);
    }
    // 4. the switch of user values
    slot = Next_Field_Enable_Slot(enabled ? Screen_Colors.enabled : Screen_Colors.disabled);
    Add_Check_Box_to_SVA(area, x + (aluminium ? 265 : 242), *y, "Vorgabe", STYLE_NORMAL, label,
                         &m->user_defined, slot);
    Set_SVA_Change_Callback(area, _Switch_User_Values);
    s_drawn_user_defined = m->user_defined;
    s_drawn_by_thickness = s_by_thickness;
    if (!aluminium && m->grade > LAST_BANDED_GRADE)
        _Text(area, x + 312, *y, "Edelstahl", STYLE_SMALL, enabled ? _Brown() : light_grey);
    // 5. the designation
    _Text(area, x, *y + c, "Kennung", STYLE_NORMAL, label);
    Pad_to_Width(m->label, MATERIAL_LABEL_WIDTH + 1);
    Add_String_Field_to_SVA(area, x + 80, *y + c, m->label, STYLE_NORMAL | QUB_FONT_TYPED, BLACK_CI, slot);
    Set_SVA_String_Field_Width(area, MATERIAL_LABEL_WIDTH);
    *y += 2 * c;
    // 6. the user's values
    if (m->user_defined) {
        slot = Next_Field_Enable_Slot(enabled ? Screen_Colors.enabled : Screen_Colors.disabled);
        const int row_label = enabled ? label_colour : _Rgb(130, 130, 130);
        if (s_by_thickness && !aluminium && m->grade <= LAST_BANDED_GRADE) {
            *y = _Banded_Strengths(m, area, x, *y, c, d, row_label, slot, enabled);
        } else {
            // one pair for every thickness
            m->f_y2 = m->f_y3 = m->f_y = m->f_y1;
            m->f_u2 = m->f_u3 = m->f_u = m->f_u1;
            _Strength_Row(area, x, *y, aluminium ? "0,2%-Dehngrenze" : "char. Streckgrenze",
                          aluminium ? "o" : "y", &m->f_y1, row_label, BLACK_CI, slot);
            _Strength_Row(area, x, *y + c, "char. Zugfestigkeit", "u", &m->f_u1, row_label,
                          _Exceeds(m->f_y, m->f_u) ? _Rgb(255, 0, 0) : BLACK_CI, slot);
            *y += 2 * c;
        }
        const int unit = _Rgb(160, 160, 160);
        if (detail & MATPAGE_E) {
            _Text(area, x + 20, *y, "E-Modul", STYLE_NORMAL, row_label);
            _Text(area, x + 145, *y, "E", STYLE_NORMAL, row_label);
            Add_Float_Field_to_SVA(area, x + 164, *y, &m->E, "%8.1f", STYLE_NORMAL, BLACK_CI, slot);
            Set_SVA_Field_Clamp(area, Clamp_Float_NonNegative);
            Set_SVA_Change_Callback(area, _Refuse_Modulus);
            _Text(area, x + 245, *y, "N/mm²", STYLE_NORMAL, unit);
            *y += c;
        }
        if (detail & MATPAGE_BETA_W) {
            _Text(area, x + 20, *y, "Korrelationsbeiwert", STYLE_NORMAL, row_label);
            _Text(area, x + 145, *y, "\xBB", STYLE_NORMAL, row_label);
            _Text(area, x + 153, *y + 2, "w", STYLE_SMALL, row_label);
            Add_Float_Field_to_SVA(area, x + 180, *y, &m->beta_w, "%6.2f", STYLE_NORMAL, BLACK_CI,
                                   slot);
            Set_SVA_Change_Callback(area, _Refuse_Correlation);
            *y += c;
        }
        if (detail & MATPAGE_ALPHA_T) {
            _Text(area, x + 20, *y, "Temperaturkoeffizient", STYLE_NORMAL, row_label);
            _Text(area, x + 155, *y, "\xBA", STYLE_NORMAL, row_label);
            _Text(area, x + 163, *y + 2, "T", STYLE_SMALL, row_label);
            Add_Float_Field_to_SVA(area, x + 180, *y, &m->alpha_T, "%6.2f", STYLE_NORMAL, BLACK_CI,
                                   slot);
            Set_SVA_Field_Clamp(area, Clamp_Float_NonNegative);
            _Text(area, x + 245, *y, "10   1/K", STYLE_NORMAL, unit);
            _Text(area, x + 258, *y - 6, "-5", STYLE_SMALL, unit);
            *y += c;
        }
    }
    // 7. the closing slot of the block
    Next_Field_Enable_Slot(enabled ? Screen_Colors.enabled : Screen_Colors.disabled);
    return y;
}

int* Material_Input_Page(Material_Record* material, int area, int x, int* y, int c, int d,
                         int enabled, int label_colour, int detail)
{
    return _Material_Block(material, area, x, y, c, d, enabled, label_colour, detail);
}

int* Material_Input_Page_by_Thickness(Material_Record* material, int area, int x, int* y, int c,
                                      int d, int enabled, int label_colour, int detail)
{
    const int before = s_by_thickness;
    s_by_thickness = 1;
    int* result = _Material_Block(material, area, x, y, c, d, enabled, label_colour, detail);
    s_by_thickness = before;
    return result;
}

// ---------------------------------------------------------------------------
// Partial factors
// ---------------------------------------------------------------------------

struct Factor_Row {
    int         bits;
    const char* index;
    const char* short_label;
    const char* long_label;
    const char* leader;
};

// The order in which the factors are listed everywhere.
static const Factor_Row FACTOR_ROWS[] = {
    {GAMMAM_SELECT_M0, "M0", "Querschnitte", "Beanspruchbarkeit von Querschnitten",
     ". . . . . . . . . . . . ."},
    {GAMMAM_SELECT_M1, "M1", "Stabilität", "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen",
     nullptr},
    {GAMMAM_SELECT_M2, "M2", "Verbindungsmittel", "Beanspruchbarkeit von Verbindungsmitteln",
     ". . . . . . . . ."},
    {GAMMAM_SELECT_M3, "M3", "Schrauben (Kat. C)",
     "Gleitfestigkeit von Schraubverbindungen (Kategorie C)  ", nullptr},
    {GAMMAM_SELECT_M3_SER, "M3,ser", "Schrauben (Kat. B)",
     "Gleitfestigkeit von Schraubverbindungen im GZG (Kat. B)", nullptr},
    {GAMMAM_SELECT_M4, "M4", "Injektionsschrauben",
     "Lochleibungsbeanspruchbarkeit von Injektionsschrauben  ", nullptr},
    {GAMMAM_SELECT_M6_SER, "M6,ser", "Bolzen", "Beanspruchbarkeit von Bolzen im GZG",
     ". . . . . . . . . . . . ."},
    {GAMMAM_SELECT_M5, "M5", "", "Beanspruchbarkeit von Hohlprofilverbindungen", ". . . . . ."},
    {GAMMAM_SELECT_M7, "M7", "Vorspannung", "Vorspannung hochfester Schrauben",
     ". . . . . . . . . . . . . . ."},
    {GAMMAM_SELECT_M_SER, "M,ser", "Gebrauchstauglichkeit", "Gebrauchstauglichkeit",
     ". . . . . . . . . . . . . . . . . . . . . . . . . ."},
    {GAMMAM_SELECT_M_FI, "M,fi", "Brandfall", "Beanspruchbarkeit von Bauteilen im Brandfall",
     ". . . . . . ."},
};

static double* _Factor_Value(GammaM_Record* f, int row)
{
    double* const values[] = {&f->gamma_M0, &f->gamma_M1,     &f->gamma_M2, &f->gamma_M3,
                              &f->gamma_M3_ser, &f->gamma_M4, &f->gamma_M6_ser, &f->gamma_M5,
                              &f->gamma_M7, &f->gamma_M_ser,  &f->gamma_M_fi};
    return values[row];
}

// The columns of symbol (w), field (u) and trailing text (v), pixels from x.
static void _Factor_Columns(int selection, int label_style, int* w, int* u, int* v)
{
    const int narrow_field = !(selection == 0 || (selection & (0x008 | 0x020 | 0x100)));
    const int shift_left = selection != 0 && !(selection & (0x008 | 0x020 | 0x100));
    if (label_style == 0) {
        *w = 165, *u = 200, *v = 265;
        return;
    }
    if (label_style > 0) {
        *w = selection == 0 ? 335 : 335 + ((selection & (0x080 | 0x400)) ? 0 : 15) - (shift_left ? 25 : 0);
    } else {
        *w = selection == 0 ? 350 : 350 - (shift_left ? 25 : 0);
    }
    *u = narrow_field ? 360 : 385;
    *v = *u + 65;
}

int* GammaM_Input_Page(GammaM_Record* factors, int area, int x, int* y, int c, int enabled,
                       int selection, int label_style)
{
    if (!y || !factors) return y;
    int w = 0, u = 0, v = 0;
    _Factor_Columns(selection, label_style, &w, &u, &v);
    // 1. the heading with the switch
    int* slot = Next_Field_Enable_Slot(enabled ? Screen_Colors.enabled : Screen_Colors.disabled);
    _Text(area, x, *y, "Materialsicherheit", STYLE_BOLD, BLACK_CI);
    _Text(area, x + 110, *y, "(", STYLE_NORMAL, BLACK_CI);
    Add_Check_Box_to_SVA(area, x + 137, *y, "genormt)", STYLE_NORMAL, BLACK_CI, &factors->genormt,
                         slot);
    // 2. the rows: fixed while the annex supplies the values
    *y += c + (label_style == 0 ? 5 : 0);
    const int fields_on = enabled && !factors->genormt;
    slot = Next_Field_Enable_Slot(fields_on ? Screen_Colors.enabled : Screen_Colors.disabled);
    const int label = !fields_on && label_style > 0 ? _Rgb(4, 2, 252) : BLACK_CI;
    const int rows = sizeof FACTOR_ROWS / sizeof *FACTOR_ROWS;
    for (int i = 0; i < rows; i++) {
        const Factor_Row& row = FACTOR_ROWS[i];
        const int shown = selection == 0 ? row.bits != GAMMAM_SELECT_M5 : (selection & row.bits) != 0;
        if (!shown) continue;
        _Text(area, x, *y, label_style > 0 ? row.long_label : row.short_label, STYLE_NORMAL, label);
        if (label_style > 0 && row.leader)
            Add_Text_to_SVA(area, x + w - 10, *y, row.leader, STYLE_NORMAL, _Rgb(130, 130, 130), 1);
        _Text(area, x + w, *y, "\xC0", STYLE_NORMAL, label);
        _Text(area, x + w + 8, *y + 2, row.index, STYLE_SMALL, label);
        // as many decimals as the value used has, so that 1.005 never reads 1.00
        double* value = _Factor_Value(factors, i);
        char format[FACTOR_FORMAT_SIZE];
        Factor_Field_Format(*value, 6, format);
        Add_Float_Field_to_SVA(area, x + u, *y, value, format, STYLE_NORMAL, BLACK_CI, slot);
        Set_SVA_Change_Callback(area, Refuse_Resistance_Factor_Out_Of_Range);
        _Text(area, x + v, *y, "", STYLE_NORMAL, label);
        *y += c;
    }
    Next_Field_Enable_Slot(enabled ? Screen_Colors.enabled : Screen_Colors.disabled);
    return y;
}

// ---------------------------------------------------------------------------
// The plate block
// ---------------------------------------------------------------------------

// A plate's dimension typed into its field, judged as the plate reader judges
// it (Plate_Dimension_Within): one beyond is said with the rule and the field
// keeps its value. Before, the field only kept it from going below 0: 1e308
// was taken, and the saved file refused.
static void _Refuse_Plate_Dimension(double* value, const char* name)
{
    if (!value || std::isnan(*value)) return;
    char reason[256];
    if (Plate_Dimension_Within(*value, name, reason, sizeof reason)) return;
    Refuse_Typed_Value(value, "Blechmaß", reason);
}
static void _Refuse_Plate_t(double* value) { _Refuse_Plate_Dimension(value, "t"); }
static void _Refuse_Plate_b(double* value) { _Refuse_Plate_Dimension(value, "b"); }
static void _Refuse_Plate_l(double* value) { _Refuse_Plate_Dimension(value, "l"); }

static void _Draw_Plate_Items(const Plate_Input_Layout* layout)
{
    int* slot = Next_Field_Enable_Slot(layout->enabled ? Screen_Colors.enabled : Screen_Colors.disabled);
    for (int i = 0; i < layout->count; i++) {
        const Plate_Input_Item& item = layout->item[i];
        if (item.kind == PLATE_ITEM_FIELD) {
            Add_Float_Field_to_SVA(layout->area, item.x, item.y, item.value, item.text, STYLE_NORMAL,
                                   item.colour, slot);
            const char* name = item.name ? item.name : "";
            Set_SVA_Change_Callback(layout->area, name[0] == 'b'   ? _Refuse_Plate_b
                                                  : name[0] == 'l' ? _Refuse_Plate_l
                                                                   : _Refuse_Plate_t);
        } else {
            _Text(layout->area, item.x, item.y, item.text,
                  item.kind == PLATE_ITEM_SMALL_TEXT ? STYLE_SMALL : STYLE_NORMAL, item.colour);
        }
    }
    Next_Field_Enable_Slot(layout->enabled ? Screen_Colors.enabled : Screen_Colors.disabled);
}

static int _Plate_Material_Block(Material_Record* material, int area, int x, int* y, int c, int d,
                                 int enabled, int label_colour, int detail)
{
    Material_Input_Page(material, area, x, y, c, d, enabled, label_colour, detail);
    return y ? *y : 0;
}

void Install_Plate_Input_Page(void)
{
    Plate_Install_Input_Drawer(_Draw_Plate_Items, _Plate_Material_Block);
}
