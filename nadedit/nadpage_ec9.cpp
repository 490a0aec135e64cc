// nadpage_ec9.cpp - the annex editor page of EN 1999-1-1: the partial factors
// gamma_M0, gamma_M1, gamma_M2 of 6.1.3 (1), the constant C of equation 6.15
// and the partial factors of the connections of 8.1.1 (2). The fields point
// straight into the record; the page itself never writes into it.
#include "nadedit/nadpage_ec9.h"

#include "lib/fieldclamp.h"
#include "lib/sva_items.h"
#include "nad/nadapp.h"
#include "nad/nadio.h"
#include "nadedit/nadpage.h"
#include "platform/qub_screen.h"


static NAD_Page_Frame s_page;

void NAD_EC9_Row(int area, int y, int height, const char* chapter, const char* parameter,
                 const char* explanation, int style)
{
    NAD_Page_Row(&s_page, area, y, height, chapter, parameter, explanation, style);
}

static void _Small(int area, int x, int y, const char* text)
{
    Add_Text_to_SVA(area, x, y, text, NAD_STYLE_SMALL, BLACK_CI, 0);
}

// A value row: gamma with its subscript, the field and the explanation.
static void _Gamma_Row(int area, int y, const char* subscript, double* value, const char* explanation)
{
    NAD_EC9_Row(area, y, 18, "", "", explanation, NAD_STYLE_SMALL);
    NAD_Page_Symbol(area, y, NAD_GLYPH_GAMMA, subscript);
    NAD_Page_Factor(&s_page, area, 136, y, value, 5);
}

// The row of gamma_Ma, bounded as a scattered resistance (EN 1999-1-1 Table
// 8.1: adhesive bonded joints 3.0).
static void _Large_Gamma_Row(int area, int y, const char* subscript, double* value, const char* explanation)
{
    _Gamma_Row(area, y, subscript, value, explanation);
    Set_SVA_Change_Callback(area, Refuse_Large_Resistance_Factor);
}

int NAD_EC9_Page(int area, NAD_EC9_Param* record, int editable)
{
    NAD_EC9_Rule_Filter();
    const int* show = NAD_EC9_Show_Flags();
    NAD_Page_Begin(&s_page, &NAD_ROW_RULE_EC9, area, editable);
    if (!record) return NAD_Page_End(area);

    NAD_EC9_Row(area, 24, 6, "", "", "", NAD_STYLE_NORMAL);
    NAD_Page_Column_Header(&s_page, area, 30);
    NAD_EC9_Row(area, 60, 23, "6.1.3", "", "", NAD_STYLE_NORMAL);
    _Small(area, 206, 60, "Teilsicherheitsbeiwerte");

    int c = 83;
    if (show[0]) {
        NAD_EC9_Row(area, 83, 18, "(1)", "", "", NAD_STYLE_NORMAL);
        _Small(area, 206, 78, "Teilsicherheitsbeiwerte für");
        _Small(area, 206, 89, "Querschnitte / Bauteile");
        double* factors[3] = {&record->gamma_m_section, &record->gamma_m_member, &record->gamma_m2};
        static const char* const texts[3] = {"Querschnittsversagen", "Stabilitätsversagen",
                                             "Bruchversagen infolge Zug"};
        const int rows = show[1] ? 3 : 2;
        for (int i = 0; i < rows; i++) {
            static const char* const subscripts[3] = {"M0", "M1", "M2"};
            _Gamma_Row(area, 112 + 18 * i, subscripts[i], factors[i], texts[i]);
        }
        c = show[1] ? 184 : 166;
    }

    NAD_EC9_Row(area, c, 23, "6.2", "", "", NAD_STYLE_NORMAL);
    _Small(area, 206, c, "Beanspruchbarkeit der Querschnitte");
    NAD_EC9_Row(area, c + 23, 18, "(5)", "", "", NAD_STYLE_NORMAL);
    _Small(area, 206, c + 23, "Konstante C, Gleichnung 6.15");
    NAD_Page_Symbol(area, c + 23, "C", nullptr);
    NAD_Page_Ranged(&s_page, area, 136, c + 23, &record->c, "%5.2f", 0, &NAD_RANGE_C_ALU);

    if (show[0] && show[2]) {
        NAD_EC9_Row(area, c + 41, 23, "8", "", "", NAD_STYLE_NORMAL);
        _Small(area, 206, c + 41, "Bemessung von Anschlüssen");
        NAD_EC9_Row(area, c + 64, 23, "8.1.1", "", "", NAD_STYLE_NORMAL);
        _Small(area, 206, c + 64, "Einführung");
        NAD_EC9_Row(area, c + 87, 18, "(2)", "", "", NAD_STYLE_NORMAL);
        _Small(area, 206, c + 82, "Teilsicherheitsbeiwerte für");
        _Small(area, 206, c + 93, "Anschlüsse");
        struct Connection_Row { const char* subscript; double* value; const char* text; };
        const Connection_Row rows[6] = {
            {"Mp", &record->gamma_mp, "Bolzenverbindungen"},
            {"Mw", &record->gamma_mw, "Schweißverbindungen"},
            {"Ms,ser", &record->gamma_ms_ser, "Gleitwiderstand im GZ d. Gebrauchst."},
            {"Ms,ult", &record->gamma_ms_ult, "Gleitwiderstand im GZ d. Tragf."},
            {"Ma", &record->gamma_ma, "Geklebte Verbindungen"},
            {"Mp,ser", &record->gamma_mp_ser, "Bolzen im GZ d. Gebrauchst."},
        };
        for (int i = 0; i < 6; i++)
            (rows[i].value == &record->gamma_ma ? _Large_Gamma_Row : _Gamma_Row)(
                area, c + 116 + 18 * i, rows[i].subscript, rows[i].value, rows[i].text);
    }
    return NAD_Page_End(area);
}
