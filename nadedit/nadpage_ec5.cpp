// nadpage_ec5.cpp - the annex editor page of EN 1995-1-1. The upper part holds
// the panels of the values shared by the frame programs (material factors,
// k_mod of Table 3.1, k_def of Table 3.2, the deflection limits of Table 7.2,
// the crack factor k_cr of 6.1.7, the torsion shape factor, the third
// serviceability check and the NCI factor of 6.3.3(2)); the lower part the
// clause table. The fields point straight into the record; the only write of
// the page itself is the crack-factor choice, made by the change callback of
// the switch "k_cr nach NA-DE anwenden" into the record last built.
#include "nadedit/nadpage_ec5.h"

#include "lib/fieldclamp.h"
#include "lib/sva_items.h"
#include "lib/sva_list.h"
#include "nad/nadio.h"
#include "nadedit/nadpage.h"
#include "platform/qub_screen.h"
#include "platform/qub_bitmap.h"

enum { STYLE_HEADING = 0x21004, STYLE_NOTE = 0x41006 };

static const char* const TILE_FILE = "NAD/EC5VarnoNads.bmp";

struct Tile { int y, width, height; };
static const Tile TILES[9] = {
    {0, 368, 130},  {142, 368, 95}, {244, 368, 60},  {310, 368, 105}, {418, 368, 123},
    {540, 376, 157}, {700, 376, 129}, {832, 376, 112}, {940, 376, 109},
};

static NAD_Page_Frame s_page;
// Per area: the record its page was built for and the view of its switch
// "k_cr nach NA-DE anwenden". A host may show two annexes side by side, so the
// switch of one page must write into its own record, not into the record of
// whichever page was built last.
static NAD_EC5_Param* s_records[SVA_MAX_AREAS];
static int s_crack_views[SVA_MAX_AREAS] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
static int s_last_area = -1;      // the area of the most recent build
static int s_kcr_enable;          // kcr fields: editable page and constant k_cr chosen
static int s_expanded[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};   // panels by rule, [7] the clause table
static int s_tile_numbers[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

int NAD_EC5_Draw_Tile(int x0, int y0, int x1, int y1, void* user_data)
{
    (void)x1;
    (void)y1;
    if (!user_data) return 0;
    const int tile = *(const int*)user_data;
    if (tile < 1 || tile > 9) return 0;
    const Tile& t = TILES[tile - 1];
    return pxDrawPartialTransparentDIB(TILE_FILE, 0, t.y, t.width, t.y + t.height, x0, y0, x0 + t.width,
                                       y0 + t.height, 201, -1, 255, 251, 240);
}

static void _Set_Crack_Choice(int area, int value)
{
    if (area >= 0 && area < SVA_MAX_AREAS && s_records[area]) s_records[area]->kcr_switch = value ? 2 : 1;
}

void NAD_EC5_Crack_Switch_Changed(int value)
{
    _Set_Crack_Choice(s_last_area, value);
}

// The change callback handed to the switch of the page in area A: the engine
// tells a callback only the new value, so each area has its own.
template <int A> static void _Crack_Switch_Changed_In(int value)
{
    _Set_Crack_Choice(A, value);
}

template <int... A> struct Crack_Callbacks {
    static constexpr SVA_Change_Callback table[sizeof...(A)] = {_Crack_Switch_Changed_In<A>...};
};
template <int... A> constexpr SVA_Change_Callback Crack_Callbacks<A...>::table[sizeof...(A)];
using Area_Crack_Callbacks =
    Crack_Callbacks<0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19>;
static_assert(sizeof Area_Crack_Callbacks::table / sizeof Area_Crack_Callbacks::table[0] == SVA_MAX_AREAS,
              "one crack-switch callback per area");

void NAD_EC5_Row(int area, int y, int height, const char* chapter, const char* parameter,
                 const char* explanation, int style)
{
    NAD_Page_Row(&s_page, area, y, height, chapter, parameter, explanation, style);
}

static void _Text(int area, int x, int y, const char* text, int style)
{
    Add_Text_to_SVA(area, x, y, text, style, BLACK_CI, 0);
}

static void _Tile(int area, int x0, int y0, int y1, int tile)
{
    Add_Draw_Function_to_SVA(area, x0, y0, 410, y1, &s_tile_numbers[tile], NAD_EC5_Draw_Tile);
}

// A value field; with a range (nad/nadio.h), a value outside it is refused on
// entry as the annex reader refuses it.
static void _Field(int area, int x, int y, double* value, const char* format, int* enabled,
                   const NAD_Value_Range* range = nullptr)
{
    Add_Float_Field_to_SVA(area, x, y, value, format, 0, BLACK_CI, enabled);
    if (range) NAD_Page_Range_Of_Last(area, range);
}

// The field of a partial factor gamma_M: the decimals of the value used, and a
// value below 1.0 or above RESISTANCE_FACTOR_MAX refused on entry.
static void _Factor(int area, int x, int y, double* value, int width, int* enabled)
{
    char format[FACTOR_FORMAT_SIZE];
    Factor_Field_Format(value ? *value : 0.0, width, format);
    _Field(area, x, y, value, format, enabled);
    Set_SVA_Change_Callback(area, Refuse_Resistance_Factor_Out_Of_Range);
}

// A panel header at h; returns the expanded flag (0 too when the rule hides it).
static int _Panel(int area, int h, int rule, const char* title)
{
    return NAD_Page_Section_Header(&s_page, area, h, title, &s_expanded[rule]);
}

// A gamma_M row of Table 2.3 at y with its field.
static void _Gamma_Row(int area, int y, double* value, const char* explanation)
{
    NAD_EC5_Row(area, y, 18, "", "", explanation, NAD_STYLE_SMALL);
    NAD_Page_Symbol(area, y, NAD_GLYPH_GAMMA, "M");
    _Factor(area, 136, y, value, 5, &s_page.field_enable);
}

// A clause row (height 23) with its explanation title in the small style.
static void _Clause(int area, int y, const char* chapter, const char* explanation)
{
    NAD_EC5_Row(area, y, 23, chapter, "", "", NAD_STYLE_NORMAL);
    if (explanation) _Text(area, 206, y, explanation, NAD_STYLE_SMALL);
}

// A switch row: paragraph (height 18), the switch at (62, y) and its texts in a
// second row over the same y (height 20) that extends the bands.
static void _Switch_Row(int area, int y, const char* paragraph, const char* label, const char* explanation,
                        int* value, int second_row)
{
    NAD_EC5_Row(area, y, 18, paragraph, "", "", NAD_STYLE_NORMAL);
    NAD_EC5_Row(area, y, second_row ? 20 : 0, "", label, explanation, NAD_STYLE_SMALL);
    Add_Check_Box_to_SVA(area, 62, y, "", NAD_STYLE_SMALL, BLACK_CI, value, &s_page.field_enable);
}

static void _Clause_Table(int area, int a, NAD_EC5_Param* r)
{
    NAD_EC5_Row(area, a + 34, 11, "", "", "", NAD_STYLE_NORMAL);
    NAD_Page_Column_Header(&s_page, area, a + 45);
    _Clause(area, a + 75, "2.3.1.2", "Zuordnung von Einwirkungen zu");
    _Switch_Row(area, a + 98, "(2)P", "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer", &r->na1, 1);
    _Clause(area, a + 121, "2.4.1", "Teilsicherheitsbeiwerte");
    NAD_EC5_Row(area, a + 144, 0, "", "", "", NAD_STYLE_NORMAL);
    _Gamma_Row(area, a + 144, &r->gamma_m_solid, "Vollholz");
    _Text(area, 10, a + 144, "Tab. 2.3", NAD_STYLE_SMALL);
    struct Gamma_Row { double* value; const char* text; };
    const Gamma_Row rows[] = {
        {&r->gamma_m_glulam, "Brettschichtholz"},        {&r->gamma_m_clt, "Brettsperrholz"},
        {&r->gamma_m_lvl, "LVL, Sperrholz, OSB"},         {&r->gamma_m_boards[0], "Spanplatten"},
        {&r->gamma_m_boards[1], "Harte Faserplatten"},    {&r->gamma_m_boards[2], "Mittelharte Faserplatten"},
        {&r->gamma_m_boards[3], "MDF-Faserplatten"},      {&r->gamma_m_boards[4], "Weiche Faserplatten"},
        {&r->gamma_m_boards[5], "Verbindungen"},          {&r->gamma_m_punched, "Nagelplatten"},
        {&r->gamma_m_accidental, "Außergewöhnliche Kombinationen"},
    };
    for (int i = 0; i < 11; i++) _Gamma_Row(area, a + 162 + 18 * i, rows[i].value, rows[i].text);

    if (r->number != 0) {
        _Gamma_Row(area, a + 360, &r->gamma_m_steel, "Stahl in Verbindungen");
        _Gamma_Row(area, a + 378, &r->gamma_m_plaster, "Gipskarton, etc.");
        _Clause(area, a + 396, "3.1.3", "Modifikationsbeiwerte");
        _Switch_Row(area, a + 419, "", "Tabelle NA.4 anwenden", "", &r->na4, 0);
        _Clause(area, a + 437, "8.3.2", "fax, fhead für profilierte Nägel");
        _Switch_Row(area, a + 460, "", "Tabelle NA.15 anwenden", "", &r->na15, 0);
        _Clause(area, a + 478, "8.3.1.2", "Holz-Holz-Nagelverbindungen");
        _Switch_Row(area, a + 501, "(2)P", "NA.11 anwenden", "Einschlagtiefen > 4 d", &r->na11, 1);
        _Clause(area, a + 524, "6.1.7", "GZT: Schub");
        // the switch shows the crack-factor choice; its callback writes the choice back
        const int y = a + 547;
        NAD_EC5_Row(area, y, 18, "(2)", "", "", NAD_STYLE_NORMAL);
        _Text(area, 67, y - 2, "k", NAD_STYLE_NORMAL);
        _Text(area, 67, y, "   cr nach NA-DE anwenden", NAD_STYLE_SMALL);
        int* view = &s_crack_views[area];
        *view = r->kcr_switch != 1 ? 1 : 0;   // 0 of an older file means the annex's k_cr too
        Add_Check_Box_to_SVA(area, 62, y, "", NAD_STYLE_SMALL, BLACK_CI, view, &s_page.field_enable);
        Set_SVA_Change_Callback(area, Area_Crack_Callbacks::table[area]);
        _Clause(area, a + 565, "8.5.3", "Gewindestangen zulassen");
        _Switch_Row(area, a + 588, "(2)", "Gewindestangen nach NA-DE", "", &r->threaded_rods, 0);
        _Clause(area, a + 606, "6.3.3", "Biegedrillknicknachweis");
        _Switch_Row(area, a + 629, "(7)", "Biegedrillknicken nach NA-DE", "", &r->ltb, 0);
        _Clause(area, a + 647, "8.2.4", "Verbindungsmittel");
        _Switch_Row(area, a + 670, "(1)", "Vereinfachtes Verfahren nach NA-DE", "", &r->fasteners, 0);
        _Clause(area, a + 688, "9.2.4.2", "Wandscheiben Verfahren A");
        _Switch_Row(area, a + 711, "", "NA.20 anwenden", "Abminderung d. Tragfähigkeit", &r->na20, 1);
        _Switch_Row(area, a + 734, "", "NA.21 anwenden", "Erhöhung d. Tragfähigkeit", &r->na21, 1);
        _Switch_Row(area, a + 757, "", "NA.8.1.6 anwenden", "Zugverbindungen", &r->na816, 1);
        _Switch_Row(area, a + 780, "", "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &r->na7, 1);
    } else {
        _Clause(area, a + 360, "6.1.7", "GZT: Schub");
        NAD_EC5_Row(area, a + 383, 18, "(2)", "", "Voll- und Brettschichtholz", NAD_STYLE_SMALL);
        NAD_Page_Symbol(area, a + 383, "k", "cr");
        _Field(area, 136, a + 383, &r->kcr_solid, "%5.2f", &s_kcr_enable, &NAD_RANGE_KCR);
        NAD_EC5_Row(area, a + 401, 18, "", "", "Andere", NAD_STYLE_SMALL);
        NAD_Page_Symbol(area, a + 401, "k", "cr");
        _Field(area, 136, a + 401, &r->kcr_other, "%5.2f", &s_kcr_enable, &NAD_RANGE_KCR);
    }
}

// The panel "Materialsicherheitsbeiwerte": its fields when open; the top of the next panel.
static int _Material_Factors_Panel(int area, int h, NAD_EC5_Param* r, int* on)
{
    if (_Panel(area, h, 1, "Materialsicherheitsbeiwerte")) {
        _Tile(area, 16, h + 13, h + 153, 5);
        _Factor(area, 201, h + 49, &r->gamma_m_solid, 4, on);
        _Factor(area, 201, h + 71, &r->gamma_m_glulam, 4, on);
        _Factor(area, 201, h + 125, &r->gamma_m_accidental, 4, on);
        _Tile(area, 16, h + 148, h + 288, 8);
        _Factor(area, 201, h + 183, &r->gamma_m_fire, 4, on);
        h += 263;
    } else {
        h += NAD_EC5_SECTION_STEP;
    }
    return h;
}

// The panel "Modifikationsbeiwerte": its fields when open; the top of the next panel.
static int _Modification_Factors_Panel(int area, int h, NAD_EC5_Param* r, int* on)
{
    if (_Panel(area, h, 2, "Modifikationsbeiwerte")) {
        _Text(area, 16, h + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):", STYLE_NOTE);
        _Tile(area, 16, h + 35, h + 175, 1);
        for (int i = 0; i < 5; i++)
            for (int k = 0; k < 3; k++) _Field(area, 94 + 54 * k, h + 86 + 18 * i, &r->kmod[i][k], "%4.2f", on, &NAD_RANGE_KMOD);
        _Text(area, 16, h + 185, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):", STYLE_NOTE);
        _Tile(area, 16, h + 195, h + 285, 2);
        Add_Check_Box_to_SVA(area, 38, h + 208, "                                   ", 0, BLACK_CI, &r->spare_a, on);
        h += 310;
    } else {
        h += NAD_EC5_SECTION_STEP;
    }
    return h;
}

// The panel "Verformungsbeiwerte": its fields when open; the top of the next panel.
static int _Deformation_Factors_Panel(int area, int h, NAD_EC5_Param* r, int* on)
{
    if (_Panel(area, h, 3, "Verformungsbeiwerte")) {
        _Text(area, 16, h + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):", STYLE_NOTE);
        _Tile(area, 16, h + 35, h + 175, 3);
        for (int k = 0; k < 3; k++) _Field(area, 92 + 54 * k, h + 87, &r->kdef[k], "%4.2f", on, &NAD_RANGE_KDEF);
        h += 120;
    } else {
        h += NAD_EC5_SECTION_STEP;
    }
    return h;
}

// The panel "Verformungsgrenzwerte": its fields when open; the top of the next panel.
static int _Deflection_Limits_Panel(int area, int h, NAD_EC5_Param* r, int* on)
{
    if (_Panel(area, h, 4, "Verformungsgrenzwerte")) {
        _Text(area, 16, h + 25, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:", STYLE_NOTE);
        _Tile(area, 16, h + 35, h + 140, 4);
        for (int i = 0; i < 3; i++) {
            _Field(area, 106, h + 90 + 21 * i, &r->deflection[i][0], "%3.0f", on, &NAD_RANGE_DEFLECTION);
            _Field(area, 170, h + 90 + 21 * i, &r->deflection[i][1], "%3.0f", on, &NAD_RANGE_DEFLECTION);
        }
        h += 165;
    } else {
        h += NAD_EC5_SECTION_STEP;
    }
    return h;
}

// The panel "Tragfähigkeit: Rissfaktor": its fields when open; the top of the next panel.
static int _Crack_Factor_Panel(int area, int h, NAD_EC5_Param* r, int* on)
{
    if (_Panel(area, h, 5, "Tragfähigkeit: Rissfaktor")) {
        _Tile(area, 16, h + 10, h + 170, 6);
        Add_Radio_Button_to_SVA(area, 114, h + 73, "        ", 0, BLACK_CI, 1, &r->kcr_switch, on);
        Add_Radio_Button_to_SVA(area, 114, h + 116, "        ", 0, BLACK_CI, 2, &r->kcr_switch, on);
        _Field(area, 187, h + 72, &r->kcr_solid, "%4.2f", &s_kcr_enable, &NAD_RANGE_KCR);
        _Field(area, 187, h + 90, &r->kcr_other, "%4.2f", &s_kcr_enable, &NAD_RANGE_KCR);
        h += 185;
    } else {
        h += NAD_EC5_SECTION_STEP;
    }
    return h;
}

// The panel "Tragfähigkeit: Nachweis der Torsionsspannungen": its fields when open; the top of the next panel.
static int _Torsion_Panel(int area, int h, NAD_EC5_Param* r, int* on)
{
    if (_Panel(area, h, 8, "Tragfähigkeit: Nachweis der Torsionsspannungen")) {
        _Tile(area, 16, h + 10, h + 170, 9);
        _Field(area, 290, h + 90, &r->kshape_factor, "%4.2f", on, &NAD_RANGE_KSHAPE_FACTOR);
        _Field(area, 290, h + 108, &r->kshape_max, "%4.2f", on, &NAD_RANGE_KSHAPE_MAX);
        h += 140;
    } else {
        h += NAD_EC5_SECTION_STEP;
    }
    return h;
}

// The panel "Gebrauchstauglichkeit: 3. Teilnachweis": its fields when open; the top of the next panel.
static int _Serviceability_Panel(int area, int h, NAD_EC5_Param* r, int* on)
{
    if (_Panel(area, h, 6, "Gebrauchstauglichkeit: 3. Teilnachweis")) {
        _Tile(area, 16, h + 10, h + 140, 7);
        Add_Radio_Button_to_SVA(area, 160, h + 94, "                  ", 0, BLACK_CI, 1, &r->combination_switch, on);
        Add_Radio_Button_to_SVA(area, 160, h + 115, "                  ", 0, BLACK_CI, 2, &r->combination_switch, on);
        h += 160;
    } else {
        h += NAD_EC5_SECTION_STEP;
    }
    return h;
}

// The panel "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit": its fields when open; the top of the next panel.
static int _Lateral_Torsional_Panel(int area, int h, NAD_EC5_Param* r, int* on)
{
    if (_Panel(area, h, 0, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit")) {
        _Text(area, 16, h + 25, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)", STYLE_NOTE);
        _Text(area, 16, h + 45, "Faktor                   (nur für Brettschichtholz)", NAD_STYLE_NORMAL);
        _Field(area, 76, h + 45, &r->nci_factor, "%4.2f", on, &NAD_RANGE_NCI_FACTOR);
        h += 65;
    } else {
        h += NAD_EC5_SECTION_STEP;
    }
    return h;
}

int NAD_EC5_Page(int area, NAD_EC5_Param* record, int editable)
{
    NAD_EC5_Rule_Filter();
    const int* show = NAD_EC5_Show_Flags();
    NAD_Page_Begin(&s_page, &NAD_ROW_RULE_EC5, area, editable);
    if (area < 0 || area >= SVA_MAX_AREAS || !record) return NAD_Page_End(area);
    s_records[area] = record;
    s_last_area = area;
    NAD_EC5_Param* r = record;
    s_kcr_enable = s_page.field_enable && r->kcr_switch == 1 ? 1 : 0;
    int* on = &s_page.field_enable;

    const int t = show[0] ? 25 : 0;
    if (show[0]) _Text(area, 6, 20, "Parameter für alle qelt-Stabwerksprogramme", STYLE_HEADING);
    int h = 20 + t;

    if (show[1]) h = _Material_Factors_Panel(area, h, r, on);
    if (show[2]) h = _Modification_Factors_Panel(area, h, r, on);
    if (show[3]) h = _Deformation_Factors_Panel(area, h, r, on);
    if (show[4]) h = _Deflection_Limits_Panel(area, h, r, on);
    if (show[5]) h = _Crack_Factor_Panel(area, h, r, on);
    if (show[8]) h = _Torsion_Panel(area, h, r, on);
    if (show[6]) h = _Serviceability_Panel(area, h, r, on);
    if (show[0]) h = _Lateral_Torsional_Panel(area, h, r, on);
    if (show[7]) {
        const int a = h;
        Add_Box_to_SVA(area, 4, a + 2, 382, a + 21, s_page.header_colour);
        Add_Check_Box_to_SVA(area, 26, a + 15, "EN 1995-1-1 (Eurocode 5, Grundnorm)", NAD_STYLE_BOLD, BLACK_CI,
                             &s_expanded[7], &s_page.section_enable);
        if (s_expanded[7]) _Clause_Table(area, a, r);
    }
    return NAD_Page_End(area);
}
