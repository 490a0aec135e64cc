// nadpage_ec3.cpp - the annex editor page of EN 1993: the partial factors of
// 6.1(1) for the persistent/transient and the accidental situation, the
// lateral-torsional buckling parameters of 6.3.2.2 and 6.3.2.3 (f, lambda_LT,0,
// beta, k_c), the fire factor of EN 1993-1-2, the connection factors of
// EN 1993-1-8 2.2(2), the shear-lag note and eta of EN 1993-1-5, gamma_Mf of
// EN 1993-1-9 and gamma_M,ser of EN 1993-6. The fields point straight into the
// record; the page never writes into it. Which of f, the k_c choice and k_c
// are editable follows the record's switches at each build.
#include "nadedit/nadpage_ec3.h"

#include "lib/sva_area.h"
#include "lib/fieldclamp.h"
#include "lib/sva_items.h"
#include "nad/nadapp.h"
#include "nad/nadio.h"
#include "nadedit/nadpage.h"
#include "platform/qub_screen.h"

#include <cstdio>

static NAD_Page_Frame s_page1;   // the EN 1993-1-1 / 1-2 builder
static NAD_Page_Frame s_page8;   // the EN 1993-1-8 / 1-5 / 1-9 / 6 builder
static int s_light_grey;
static char s_subscript[8];      // composed subscripts, at most "M6,ser"
static int s_expanded_1_1 = 1, s_expanded_1_2 = 0, s_expanded_1_8 = 1;
static int s_expanded_1_5 = 0, s_expanded_1_9 = 0, s_expanded_6 = 0;

int NAD_EC3_1_Row(int area, int y, int height, const char* chapter, const char* parameter,
                  const char* explanation, int style)
{
    return NAD_Page_Row(&s_page1, area, y, height, chapter, parameter, explanation, style);
}

int NAD_EC3_8_Row(int area, int y, int height, const char* chapter, const char* parameter,
                  const char* explanation, int style)
{
    return NAD_Page_Row(&s_page8, area, y, height, chapter, parameter, explanation, style);
}

static void _Text(int area, int x, int y, const char* text, int style, int colour = -1)
{
    Add_Text_to_SVA(area, x, y, text, style, colour < 0 ? BLACK_CI : colour, 0);
}

// Spacer, column header and the line under it for a section header at y.
static void _Column_Head(NAD_Page_Frame* page, int area, int y, int spacer, int spacer_height)
{
    NAD_Page_Row(page, area, spacer, spacer_height, "", "", "", NAD_STYLE_NORMAL);
    NAD_Page_Column_Header(page, area, y + 30);
}

// gamma with a composed subscript at (67, y), the field at 136, the explanation.
static void _Gamma_Row(NAD_Page_Frame* page, int area, int y, const char* subscript, double* value,
                       const char* explanation)
{
    NAD_Page_Row(page, area, y, 18, "", "", explanation, NAD_STYLE_SMALL);
    snprintf(s_subscript, sizeof s_subscript, "%s", subscript);
    NAD_Page_Symbol(area, y, NAD_GLYPH_GAMMA, s_subscript);
    NAD_Page_Factor(page, area, 136, y, value, 5);
}

// The value rows of 6.1(1) from y: gamma_M0, gamma_M1 and, with rule 1, gamma_M2
// (with rule 2 followed by two lines on bolts, welds and plates in bearing).
static int _Factor_Rows(int area, int y, double* m0, double* m1, double* m2, const int* show)
{
    static const char* const texts[3] = {"Querschnittsversagen", "Stabilitätsversagen",
                                         "Bruchversagen infolge Zug"};
    double* values[3] = {m0, m1, m2};
    const int rows = show[1] ? 3 : 2;
    for (int i = 0; i < rows; i++) {
        static const char* const subscripts[3] = {"M0", "M1", "M2"};
        const char* subscript = subscripts[i];
        _Gamma_Row(&s_page1, area, y, subscript, values[i], texts[i]);
        if (i == 2 && show[2]) {
            NAD_EC3_1_Row(area, y + 11, 18, "", "", "Beanspruchbarkeit von Schraube,", NAD_STYLE_SMALL);
            NAD_EC3_1_Row(area, y + 22, 18, "", "", "Schweißnaht, Blech auf Lochleibung", NAD_STYLE_SMALL);
            y += 40;
        } else {
            y += 18;
        }
    }
    return y;
}

static int _Buckling(int area, int d, NAD_EC3_1_Param* r)
{
    NAD_Page_Frame* p = &s_page1;
    const int tied_f = r->f_given ? 0 : 1;
    int* kc_choice_enable = r->f_given ? &p->zero : &p->field_enable;
    NAD_EC3_1_Row(area, d, 30, "", "", "", NAD_STYLE_NORMAL);
    NAD_EC3_1_Row(area, d + 10, 18, "6.3.2.2", "", "", NAD_STYLE_NORMAL);
    _Text(area, 206, d + 10, "Biegedrillknicken", NAD_STYLE_SMALL);
    NAD_EC3_1_Row(area, d + 28, 23, "(2)", "", "", NAD_STYLE_NORMAL);
    _Text(area, 67, d + 23, "Faktor f zur Modifizierung", NAD_STYLE_SMALL);
    _Text(area, 206, d + 23, "Allgemeiner Fall", NAD_STYLE_SMALL);
    _Text(area, 67, d + 34, "von " NAD_GLYPH_CHI "      ansetzen", NAD_STYLE_SMALL);
    _Text(area, 94, d + 35, "LT", NAD_STYLE_SMALL);
    NAD_Page_Switch(p, area, d + 28, &r->apply_f, NAD_STYLE_SMALL);

    NAD_EC3_1_Row(area, d + 51, 18, "6.3.2.3", "", "", NAD_STYLE_NORMAL);
    _Text(area, 206, d + 43, "Biegedrillknicken gewalzter oder", NAD_STYLE_SMALL);
    _Text(area, 206, d + 54, "gleichartig geschweißter Querschnitte", NAD_STYLE_SMALL);
    NAD_EC3_1_Row(area, d + 69, 18, "(1)", "", "", NAD_STYLE_NORMAL);
    NAD_Page_Symbol_At(area, 67, d + 69, NAD_GLYPH_LAMBDA, 76, "LT,0");
    NAD_Page_Ranged(p, area, 136, d + 69, &r->lambda_lt0, "%5.2f", 0, &NAD_RANGE_LAMBDA_LT0);
    _Text(area, 206, d + 69, "Schlankheitsgrad Gl. (6.57)", NAD_STYLE_SMALL);
    NAD_EC3_1_Row(area, d + 87, 23, "", "", "", NAD_STYLE_NORMAL);
    NAD_Page_Symbol(area, d + 87, NAD_GLYPH_BETA, nullptr);
    NAD_Page_Ranged(p, area, 136, d + 87, &r->beta, "%5.2f", 0, &NAD_RANGE_BETA_LT);
    _Text(area, 206, d + 87, "Korrekturfaktor Gl. (6.57)", NAD_STYLE_SMALL);

    NAD_EC3_1_Row(area, d + 110, 18, "(2)", "", "", NAD_STYLE_NORMAL);
    _Text(area, 67, d + 110, "Faktor f vorgeben", NAD_STYLE_SMALL);
    _Text(area, 206, d + 110, "Abminderungsfaktor " NAD_GLYPH_CHI, NAD_STYLE_SMALL);
    _Text(area, 309, d + 111, "LT", NAD_STYLE_SMALL);
    Add_Check_Box_to_SVA(area, 67, d + 110, "", NAD_STYLE_SMALL, BLACK_CI, &r->f_given, &p->field_enable);
    NAD_EC3_1_Row(area, d + 128, 23, "", "", "", NAD_STYLE_NORMAL);
    _Text(area, 67, d + 128, "f", NAD_STYLE_NORMAL);
    NAD_Page_Ranged(p, area, 136, d + 128, &r->f, "%5.3f", tied_f, &NAD_RANGE_F_LT);

    NAD_EC3_1_Row(area, d + 151, 36, "(2)", "", "", NAD_STYLE_NORMAL);
    _Text(area, 206, d + 151, "Abminderungsfaktor " NAD_GLYPH_CHI, NAD_STYLE_SMALL);
    _Text(area, 309, d + 152, "LT", NAD_STYLE_SMALL);
    _Text(area, 206, d + 162, "Korrekturbeiwert k", NAD_STYLE_SMALL);
    _Text(area, 294, d + 163, "c", NAD_STYLE_SMALL);
    NAD_Page_Choice(p, area, 67, d + 151, "aus Tabelle 6.6", NAD_STYLE_SMALL, 1, &r->kc_from_table, kc_choice_enable);
    NAD_Page_Choice(p, area, 67, d + 169, "k   vorgeben", NAD_STYLE_SMALL, 0, &r->kc_from_table, kc_choice_enable);
    const int choice_on = *kc_choice_enable && p->field_enable;
    _Text(area, 73, d + 171, "c", NAD_STYLE_SMALL, choice_on ? BLACK_CI : s_light_grey);
    NAD_EC3_1_Row(area, d + 187, 23, "", "", "", NAD_STYLE_NORMAL);
    NAD_Page_Symbol(area, d + 187, "k", "c");
    NAD_Page_Ranged(p, area, 136, d + 187, &r->kc, "%5.3f", !r->f_given && !r->kc_from_table ? 0 : 1, &NAD_RANGE_KC);
    return d + 210;
}

void NAD_EC3_1_Sections(int area, int* y, NAD_EC3_1_Param* r, int editable)
{
    NAD_EC3_Rule_Filter();
    const int* show = NAD_EC3_Show_Flags();
    if (!y || !r) return;
    s_page1.rule = NAD_ROW_RULE_EC3_1;
    s_page1.field_enable = editable ? 1 : 0;
    s_page1.section_enable = 1;
    const int y0 = *y;
    int next = y0 + NAD_SECTION_STEP;
    if (NAD_Page_Section_Header(&s_page1, area, y0, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &s_expanded_1_1)) {
        _Column_Head(&s_page1, area, y0, y0 + 24, 6);
        NAD_EC3_1_Row(area, y0 + 60, 23, "6.1", "", "", NAD_STYLE_NORMAL);
        _Text(area, 206, y0 + 60, "Allgemeines", NAD_STYLE_SMALL);
        int yy = y0 + 83;
        if (show[0]) {
            NAD_EC3_1_Row(area, y0 + 83, 18, "(1)", "", "", NAD_STYLE_NORMAL);
            _Text(area, 206, y0 + 78, "Teilsicherheitsbeiwerte für", NAD_STYLE_SMALL);
            _Text(area, 206, y0 + 89, "Baustahl", NAD_STYLE_SMALL);
            if (!show[2]) {
                _Text(area, 67, y0 + 78, "ständige und vorüber-", NAD_STYLE_SMALL);
                _Text(area, 67, y0 + 89, "gehende Situation", NAD_STYLE_SMALL);
            }
            yy = _Factor_Rows(area, y0 + 112, &r->gamma_m0, &r->gamma_m1, &r->gamma_m2, show);
            if (show[4]) {
                NAD_EC3_1_Row(area, yy + 11, 18, "", "", "", NAD_STYLE_SMALL);
                _Text(area, 67, yy + 6, "außergewöhnliche", NAD_STYLE_SMALL);
                _Text(area, 67, yy + 17, "Situation", NAD_STYLE_SMALL);
                yy = _Factor_Rows(area, yy + 40, &r->gamma_m0_acc, &r->gamma_m1_acc, &r->gamma_m2_acc, show);
            }
        }
        if (show[5]) yy = _Buckling(area, yy, r);
        next = yy + 30;
    }
    if (show[9]) {
        const int g = next;
        if (NAD_Page_Section_Header(&s_page1, area, g, "EN 1993-1-2 (Eurocode 3, Brandfall)", &s_expanded_1_2)) {
            _Column_Head(&s_page1, area, g, g + 19, 11);
            NAD_EC3_1_Row(area, g + 60, 18, "2.3", "", "", NAD_STYLE_NORMAL);
            _Text(area, 206, g + 60, "Mechanisches Verhalten", NAD_STYLE_SMALL);
            NAD_EC3_1_Row(area, g + 78, 18, "(1)", "", "", NAD_STYLE_NORMAL);
            _Text(area, 206, g + 78, "Materialsicherheit (Brandfall)", NAD_STYLE_SMALL);
            NAD_Page_Symbol(area, g + 78, NAD_GLYPH_GAMMA, "M,fi");
            NAD_Page_Factor(&s_page1, area, 136, g + 78, &r->gamma_m_fi, 5);
            next = g + 126;
        } else {
            next = g + 30;
        }
    }
    *y = next;
}

void NAD_EC3_8_Sections(int area, int* y, NAD_EC3_8_Param* r, int editable)
{
    NAD_EC3_Rule_Filter();
    const int* show = NAD_EC3_Show_Flags();
    if (!y || !r) return;
    NAD_Page_Frame* p = &s_page8;
    p->rule = NAD_ROW_RULE_EC3_8;
    p->field_enable = editable ? 1 : 0;
    p->section_enable = 1;
    int g = *y;
    if (show[0] && show[2] && show[3]) {
        if (NAD_Page_Section_Header(p, area, g, "EN 1993-1-8 (Eurocode 3, Anschlüsse)", &s_expanded_1_8)) {
            _Column_Head(p, area, g, g + 24, 6);
            NAD_EC3_8_Row(area, g + 60, 23, "2.2", "", "", NAD_STYLE_NORMAL);
            _Text(area, 206, g + 60, "Allgemeine Anforderungen", NAD_STYLE_SMALL);
            NAD_EC3_8_Row(area, g + 83, 18, "(2)", "", "", NAD_STYLE_NORMAL);
            _Text(area, 206, g + 78, "Teilsicherheitsbeiwerte für", NAD_STYLE_SMALL);
            _Text(area, 206, g + 89, "Anschlüsse", NAD_STYLE_SMALL);
            struct Factor_Row { const char* subscript; double* value; const char* text; };
            const Factor_Row rows[6] = {
                {"M3", &r->gamma_m3, "Gleitfestigkeit (Kat.C, GZT)"},
                {"M3,ser", &r->gamma_m3_ser, "Gleitfestigkeit (Kat.B, GZG)"},
                {"M4", &r->gamma_m4, "Injektionsschrauben"},
                {"M6,ser", &r->gamma_m6_ser, "Bolzen (GZG)"},
                {"M7", &r->gamma_m7, "Vorspannung hochfester Schrauben"},
                {"M5", &r->gamma_m5, "Hohlprofile in Fachwerken"},
            };
            for (int i = 0; i < 6; i++) _Gamma_Row(p, area, g + 106 + 18 * i, rows[i].subscript, rows[i].value, rows[i].text);
            NAD_EC3_8_Row(area, g + 214, 7, "", "", "", NAD_STYLE_NORMAL);
            g += 251;
        } else {
            g += NAD_SECTION_STEP;
        }
    }
    if (show[6]) {
        if (NAD_Page_Section_Header(p, area, g, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &s_expanded_1_5)) {
            _Column_Head(p, area, g, g + 19, 11);
            NAD_EC3_8_Row(area, g + 60, 18, "3.3", "", "", NAD_STYLE_NORMAL);
            _Text(area, 206, g + 60, "Schubverzerrungen", NAD_STYLE_SMALL);
            NAD_EC3_8_Row(area, g + 78, 30, "(1)", "", "", NAD_STYLE_NORMAL);
            _Text(area, 206, g + 78, "Anmerkungen", NAD_STYLE_SMALL);
            _Text(area, 67, g + 78, "Anmerk.", NAD_STYLE_NORMAL);
            NAD_Page_Choice(p, area, 142, g + 78, "2", NAD_STYLE_NORMAL, 2, &r->shear_lag_note, nullptr);
            NAD_Page_Choice(p, area, 182, g + 78, "3", NAD_STYLE_NORMAL, 3, &r->shear_lag_note, nullptr);
            NAD_EC3_8_Row(area, g + 108, 18, "5.1", "", "", NAD_STYLE_NORMAL);
            _Text(area, 206, g + 108, "Schubbeulen", NAD_STYLE_SMALL);
            NAD_EC3_8_Row(area, g + 126, 18, "(2)", "", "", NAD_STYLE_NORMAL);
            _Text(area, 206, g + 126, "Beiwert", NAD_STYLE_SMALL);
            NAD_Page_Symbol(area, g + 126, NAD_GLYPH_ETA, nullptr);
            NAD_Page_Ranged(p, area, 136, g + 126, &r->eta, "%5.2f", 0, &NAD_RANGE_ETA);
            g += 174;
        } else {
            g += NAD_SECTION_STEP;
        }
    }
    if (show[7]) {
        if (NAD_Page_Section_Header(p, area, g, "EN 1993-1-9 (Eurocode 3, Ermüdung)", &s_expanded_1_9)) {
            _Column_Head(p, area, g, g + 19, 11);
            NAD_EC3_8_Row(area, g + 60, 23, "3", "", "", NAD_STYLE_NORMAL);
            _Text(area, 206, g + 60, "Bemessungskonzepte", NAD_STYLE_SMALL);
            NAD_EC3_8_Row(area, g + 83, 25, "(7)", "", "", NAD_STYLE_NORMAL);
            _Text(area, 206, g + 78, "Teilsicherheitsbeiwerte für", NAD_STYLE_SMALL);
            _Text(area, 206, g + 89, "die Ermüdungsfestigkeit", NAD_STYLE_SMALL);
            _Text(area, 67, g + 78, "     Schadensfolgen       ", NAD_STYLE_SMALL);
            _Text(area, 67, g + 89, "  niedrig             hoch", NAD_STYLE_SMALL);
            NAD_EC3_8_Row(area, g + 108, 18, "", "", "Schadenstoleranz", NAD_STYLE_SMALL);
            NAD_Page_Factor(p, area, 67, g + 108, &r->gamma_mf[0], 5);
            NAD_Page_Factor(p, area, 136, g + 108, &r->gamma_mf[2], 5);
            NAD_EC3_8_Row(area, g + 126, 18, "", "", "Versagen ohne Vorankündigung", NAD_STYLE_SMALL);
            NAD_Page_Factor(p, area, 67, g + 126, &r->gamma_mf[1], 5);
            NAD_Page_Factor(p, area, 136, g + 126, &r->gamma_mf[3], 5);
            NAD_Page_Symbol_At(area, 37, g + 117, NAD_GLYPH_GAMMA, 45, "Mf");
            g += 174;
        } else {
            g += NAD_SECTION_STEP;
        }
    }
    if (show[8]) {
        if (NAD_Page_Section_Header(p, area, g, "EN 1993-6 (Eurocode 3, Kranbahnen)", &s_expanded_6)) {
            _Column_Head(p, area, g, g + 19, 11);
            NAD_EC3_8_Row(area, g + 60, 18, "7.5", "", "", NAD_STYLE_NORMAL);
            _Text(area, 206, g + 60, "Elastisches Verhalten", NAD_STYLE_SMALL);
            NAD_EC3_8_Row(area, g + 78, 18, "(1)", "", "", NAD_STYLE_NORMAL);
            _Text(area, 206, g + 78, "Materialsicherheit (GZG)", NAD_STYLE_SMALL);
            NAD_Page_Symbol(area, g + 78, NAD_GLYPH_GAMMA, "M,ser");
            NAD_Page_Factor(p, area, 136, g + 78, &r->gamma_m_ser, 5);
            g += 126;
        } else {
            g += NAD_SECTION_STEP;
        }
    }
    *y = g;
}

int NAD_EC3_Page(int area, NAD_EC3_Param* record, int editable)
{
    // Both builders share one palette and one field-enable state: begin both
    // frames (the second Begin clears the area again, which is harmless).
    NAD_Page_Begin(&s_page8, &NAD_ROW_RULE_EC3_8, area, editable);
    NAD_Page_Begin(&s_page1, &NAD_ROW_RULE_EC3_1, area, editable);
    s_light_grey = Nearest_RGB_Color(192, 192, 192);
    if (!record) return NAD_Page_End(area);
    int y = 20;
    NAD_EC3_1_Sections(area, &y, &record->ec3_1, editable);
    NAD_EC3_8_Sections(area, &y, &record->ec3_8, editable);
    return NAD_Page_End(area);
}
