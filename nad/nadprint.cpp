// nadprint.cpp - print tables of the EN 1993 and EN 1999 annex values.
// A value row is "label = value  meaning" in the columns 12 and 42 of the
// table; a label is cut to 11 bytes, escapes counted (the gamma byte 0xC0, an
// index "╬\...╬r"). Each table returns at once without its annex record.
#include "nad/nadprint.h"

#include "nad/nadapp.h"
#include "nad/nadnorm.h"
#include "nad/nadprint0.h"
#include "nad/nadprint2.h"
#include "nad/nadprint5.h"
#include "nad/nadprint6.h"
#include "nad/nadset.h"
#include "nad/nadtable.h"
#include "platform/qeltgrft.h"

// Writes the values of the annex in force for steel (EN 1993) and aluminium (EN 1999) as tables
// into the print list. A table printer fetches the annex record, runs the rule filter, and only
// then reads the show flags, which decide on single rows or on the table as a whole. Rows that
// belong together are announced to NAD_Keep_Rows by number, so that number has to follow the rows
// printed after it. NAD_Print_EC3 strings the steel parts together, and the CODES table at the end
// runs the printers of the codes in order.
static const char VALUE_ROW[] = "              %-11.11s = %-5.2lf               %-40s\n";
static const char END[] = "#END_OF_TEXT\n";

// A row whose label is gamma with the index.
static void _Gamma_Row(FILE* file, const char* index, double value, const char* text)
{
    char label[32];
    // The label is the gamma byte, two escapes of two bytes and the index. An index of six
    // characters such as "M3,ser" gives 1 + 2 + 6 + 2 = 11 bytes and just fills the field of
    // VALUE_ROW; a longer one would lose its closing escape.
    snprintf(label, sizeof label, "└╬\\%s╬r", index);
    fprintf(file, VALUE_ROW, label, value, text);
}

static void _Gamma_M_Row(FILE* file, int number, double value, const char* text)
{
    char index[8];
    snprintf(index, sizeof index, "M%d", number);
    _Gamma_Row(file, index, value, text);
}

// stainless (null for structural steel): gamma_M0 and gamma_M1 of stainless
// steel, which a stainless member is checked with in place of the annex's
// values for structural steel (EN 1993-1-4 5.1(2)); its rows say so.
static int _Print_EC3_1(FILE* file, const double* stainless)
{
    const NAD_EC3_Param* ec3 = NAD_Get_EC3();
    if (!file || !ec3) return 0;
    NAD_EC3_Rule_Filter();
    // Here flag 0 admits the gamma rows, 1 gamma_M2, 2 the text on bolts and welds, 4 the
    // accidental situation, 5 lateral torsional buckling and 9 the fire table. Flags 3 and 6 to 8
    // belong to the printers of the other parts.
    const int* rule = NAD_EC3_Show_Flags();
    const NAD_EC3_1_Param& p = ec3->ec3_1;
    NAD_Print_Title_Table(file, NORM_EN_1993_1_1, 1);
    NAD_Print_Value_Head(file);
    if (rule[0]) {
        // the heading row, gamma_M0, gamma_M1 and gamma_M2 with its two rows
        NAD_Keep_Rows(file, 3 + (rule[1] ? 1 + (rule[2] ? 2 : 0) : 0));
        // Both clause texts are padded to 14 characters, so the next column does not shift between
        // structural and stainless steel.
        fprintf(file, "%s%s%s\n", stainless ? " 1-4, 5.1(2)  " : " 6.1(1)       ",
                rule[2] ? "                              " : "ständige/vorüberg. Situation  ",
                stainless ? "Teilsicherheitsbeiwerte für Edelstahl" : "Teilsicherheitsbeiwerte für Baustahl");
        // Stainless steel replaces only these two values; gamma_M2 below comes from the annex
        // record in either case.
        _Gamma_M_Row(file, 0, stainless ? stainless[0] : p.gamma_m0, "Querschnittsversagen");
        _Gamma_M_Row(file, 1, stainless ? stainless[1] : p.gamma_m1, "Stabilitätsversagen");
        if (rule[1]) {
            _Gamma_M_Row(file, 2, p.gamma_m2, "Bruchversagen infolge Zug");
            if (rule[2]) {
                fprintf(file, "                                            bzw. Beanspruchbarkeit "
                              "von Schrauben,\n");
                fprintf(file, "                                            Schweißnähten, Blechen "
                              "auf Lochleibung\n");
            }
        }
        if (rule[4]) {
            // Heading, gamma_M0 and gamma_M1 are three rows, gamma_M2 is the fourth. The values
            // are the annex's own accidental set, also when stainless is given.
            NAD_Keep_Rows(file, 3 + (rule[1] ? 1 : 0));
            fprintf(file, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für "
                          "Baustahl\n");
            _Gamma_M_Row(file, 0, p.gamma_m0_acc, "Querschnittsversagen");
            _Gamma_M_Row(file, 1, p.gamma_m1_acc, "Stabilitätsversagen");
            if (rule[1]) _Gamma_M_Row(file, 2, p.gamma_m2_acc, "Bruchversagen infolge Zug");
        }
    }
    // Not nested under flag 0, so the buckling rows can appear in a table without gamma rows.
    if (rule[5]) {
        NAD_Keep_Rows(file, 2);
        fprintf(file, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
        fputs(p.apply_f ? "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n"
                        : "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n",
              file);
        NAD_Keep_Rows(file, 2);
        fprintf(file, " 6.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n",
                p.lambda_lt0);
        fprintf(file, "              ╗ = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n",
                p.beta);
        // The first match wins: a given f comes before the table for k_c, and a fixed k_c is
        // printed only when neither is set. That k_c has three decimals, 0.94 standing as 0.940.
        if (p.f_given) {
            fprintf(file, " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des "
                          "Abminderungsfaktors ╝╬\\LT╬r\n",
                    p.f);
        } else if (p.kc_from_table) {
            fprintf(file, " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des "
                          "Abminderungsfaktors ╝╬\\LT╬r\n");
        } else {
            fprintf(file, " 6.3.2.3(2)   Beiwert k╬\\c╬r = %-5.3lf            Berechnung des "
                          "Abminderungsfaktor ╝╬\\LT╬r\n",
                    p.kc);
        }
    }
    fputs(END, file);
    // The fire factor belongs to another standard, so the first table is ended before this one
    // starts with its own title and head. Flag 9 alone decides on it.
    if (rule[9]) {
        NAD_Print_Title_Table(file, NORM_EN_1993_1_2, 1);
        NAD_Print_Value_Head(file);
        NAD_Keep_Rows(file, 2);
        fprintf(file, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n");
        _Gamma_Row(file, "M,fi", p.gamma_m_fi, "mechanisches Versagen");
        fputs(END, file);
    }
    return 0;
}

int NAD_Print_EC3_1(FILE* file)
{
    return _Print_EC3_1(file, nullptr);
}

int NAD_Print_EC3_1_Stainless(FILE* file, double gamma_m0, double gamma_m1)
{
    // The order matters, since the rows read element 0 as gamma_M0 and element 1 as gamma_M1. The
    // array lives only for this call, and _Print_EC3_1 does not keep the pointer.
    const double stainless[2] = {gamma_m0, gamma_m1};
    return _Print_EC3_1(file, stainless);
}

int NAD_Print_EC3_8(FILE* file)
{
    const NAD_EC3_Param* ec3 = NAD_Get_EC3();
    if (!file || !ec3) return 0;
    NAD_EC3_Rule_Filter();
    const int* rule = NAD_EC3_Show_Flags();
    // Connections need flag 0 as well as their own flag 3. The test precedes the title, so a table
    // switched off leaves no output.
    if (!rule[0] || !rule[3]) return 0;
    const NAD_EC3_8_Param& p = ec3->ec3_8;
    NAD_Print_Title_Table(file, NORM_EN_1993_1_8, 1);
    NAD_Print_Value_Head(file);
    // One heading row and the six factors below it.
    NAD_Keep_Rows(file, 7);
    fprintf(file, " 2.2(2)                                     Teilsicherheitsbeiwerte für "
                  "Anschlüsse\n");
    _Gamma_M_Row(file, 3, p.gamma_m3, "Gleitfestigkeit (Kat.C, GZT)");
    _Gamma_Row(file, "M3,ser", p.gamma_m3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    _Gamma_M_Row(file, 4, p.gamma_m4, "Injektionsschrauben");
    _Gamma_Row(file, "M6,ser", p.gamma_m6_ser, "Bolzen (GZG)");
    _Gamma_M_Row(file, 7, p.gamma_m7, "Vorspannung hochfester Schrauben");
    _Gamma_M_Row(file, 5, p.gamma_m5, "Hohlprofile in Fachwerken");
    fputs(END, file);
    return 0;
}

int NAD_Print_EC3_1_5(FILE* file)
{
    const NAD_EC3_Param* ec3 = NAD_Get_EC3();
    if (!file || !ec3) return 0;
    NAD_EC3_Rule_Filter();
    if (!NAD_EC3_Show_Flags()[6]) return 0;
    NAD_Print_Title_Table(file, NORM_EN_1993_1_5, 1);
    NAD_Print_Value_Head(file);
    // The shear lag note and eta lie in ec3_8, the record that also holds the values of EN
    // 1993-1-9 and EN 1993-6.
    fprintf(file, " 3.1(1)       Anmerkung %d                   zur Berücksichtigung der "
                  "Schubverzerrungen\n",
            ec3->ec3_8.shear_lag_note);
    fprintf(file, " 5.1(2)       ┴ = %-5.2lf                     Beiwert zur Berechnung des "
                  "Schubbeulens\n",
            ec3->ec3_8.eta);
    fputs(END, file);
    return 0;
}

int NAD_Print_EC3_1_9(FILE* file)
{
    const NAD_EC3_Param* ec3 = NAD_Get_EC3();
    if (!file || !ec3) return 0;
    NAD_EC3_Rule_Filter();
    if (!NAD_EC3_Show_Flags()[7]) return 0;
    const double* g = ec3->ec3_8.gamma_mf;   // damage tolerant low, safe life low, ... high
    NAD_Print_Title_Table(file, NORM_EN_1993_1_9, 1);
    NAD_Print_Value_Head(file);
    NAD_Keep_Rows(file, 4);
    fprintf(file, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für "
                  "Ermüdung\n");
    fprintf(file, "              niedrig        hoch           \n");
    // Each row sets the low beside the high consequence of one concept. These lie two elements
    // apart: 0 and 2 for damage tolerance, 1 and 3 for safe life.
    fprintf(file, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n",
            g[0], g[2]);
    fprintf(file, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Versagen ohne "
                  "Vorankündigung\n",
            g[1], g[3]);
    fputs(END, file);
    return 0;
}

int NAD_Print_EC3_6(FILE* file)
{
    const NAD_EC3_Param* ec3 = NAD_Get_EC3();
    if (!file || !ec3) return 0;
    NAD_EC3_Rule_Filter();
    if (!NAD_EC3_Show_Flags()[8]) return 0;
    NAD_Print_Title_Table(file, NORM_EN_1993_6, 1);
    NAD_Print_Value_Head(file);
    fprintf(file, " 7.5(1)       └╬\\M,ser╬r  = %-5.2lf               Teilsicherheitsbeiwert "
                  "(GZG)\n",
            ec3->ec3_8.gamma_m_ser);
    fputs(END, file);
    return 0;
}

int NAD_Print_EC3(FILE* file)
{
    // Tested before the page set-up, so that without the EC3 record no margins and no annex head
    // are written.
    if (!file || !NAD_Get_EC3()) return 0;
    OLI_setFlags(file, 896);
    OLI_setMarginsCM(file, 1, 0, 0);
    OLI_reserveSpaceCM(file, 6.0);
    NAD_Print_Annex_Head(file);
    OLI_setYPositionCM(file, 1, -0.5);
    NAD_Print_EC3_1(file);
    NAD_Print_EC3_8(file);
    NAD_Print_EC3_1_5(file);
    NAD_Print_EC3_1_9(file);
    return NAD_Print_EC3_6(file);
}

int NAD_Print_EC9(FILE* file)
{
    const NAD_EC9_Param* ec9 = NAD_Get_EC9();
    if (!file || !ec9) return 0;
    NAD_EC9_Rule_Filter();
    const int* rule = NAD_EC9_Show_Flags();
    OLI_setFlags(file, 896);
    OLI_reserveSpaceCM(file, 6.0);
    fprintf(file, "#SHOWTABLE\n0 0 1\n");
    // With both switches 0 this is the long form without edition, "EN 1999-1-1 (EC 9)". It lies in
    // a static buffer and is printed before another call can overwrite it.
    fprintf(file, " %s\n", Norm_Designation(NORM_EN_1999_1_1, 0, 0));
    fprintf(file, "0 0 -1 -1\n");
    fputs(END, file);
    OLI_setYPositionCM(file, 1, -0.5);
    NAD_Print_Value_Head(file);
    if (rule[0]) {
        NAD_Keep_Rows(file, 3 + (rule[1] ? 1 : 0));
        fprintf(file, " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n");
        _Gamma_M_Row(file, 0, ec9->gamma_m_section, "Querschnittsversagen");
        _Gamma_M_Row(file, 1, ec9->gamma_m_member, "Stabilitätsversagen");
        if (rule[1]) _Gamma_M_Row(file, 2, ec9->gamma_m2, "Bruchversagen infolge Zug");
    }
    // The constant C depends on no flag, so the aluminium table has at least these two rows.
    NAD_Keep_Rows(file, 2);
    fprintf(file, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
    // "C" carries no escapes, so its field is 7 wide instead of 11. The four escape bytes of a
    // gamma label take no room in print, and the equals signs stay in line.
    fprintf(file, "              %-7.7s = %-5.2lf               %-40s\n", "C", ec9->c,
            "Konstante, ANMERKUNG 2");
    // Flag 2 has no effect while flag 0 is off. The seven rows are the heading and six factors.
    if (rule[0] && rule[2]) {
        NAD_Keep_Rows(file, 7);
        fprintf(file, " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n");
        _Gamma_Row(file, "Mp", ec9->gamma_mp, "Bolzenverbindungen");
        _Gamma_Row(file, "Mw", ec9->gamma_mw, "Schweißverbindungen");
        _Gamma_Row(file, "Ms,ser", ec9->gamma_ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
        _Gamma_Row(file, "Ms,ult", ec9->gamma_ms_ult, "Gleitwiderstand im GZ d. Tragf.");
        _Gamma_Row(file, "Ma", ec9->gamma_ma, "Geklebte Verbindungen");
        _Gamma_Row(file, "Mp,ser", ec9->gamma_mp_ser, "Bolzen im GZ d. Gebrauchst.");
    }
    fprintf(file, "\n");
    fputs(END, file);
    return 0;
}

// The codes in the order of printing with their rule counts.
struct Code_Print {
    // Only compared with 0; the printer does not receive it.
    int count;
    int (*print)(FILE* file);
};
// The array order is the print order. The count of EC6 is 0, so its entry is skipped and EC2, EC3,
// EC5 and EC9 are printed.
static const Code_Print CODES[] = {
    {NAD_PRINT_RULES_EC2, NAD_Print_EC2}, {NAD_PRINT_RULES_EC3, NAD_Print_EC3},
    {NAD_PRINT_RULES_EC5, NAD_Print_EC5}, {NAD_PRINT_RULES_EC6, NAD_Print_EC6},
    {NAD_PRINT_RULES_EC9, NAD_Print_EC9},
};

int NAD_Print_All(FILE* file)
{
    // Each printer overwrites the result of the one before, so the caller gets that of the last
    // code printed.
    int result = 0;
    for (const Code_Print& code : CODES) {
        if (code.count != 0) result = code.print(file);
    }
    return result;
}

int NAD_Print_EC0_If_Rules(FILE* file)
{
    // Leaves at the first code with a count, so the EN 1990 tables are printed once however many
    // codes have rules.
    for (const Code_Print& code : CODES) {
        if (code.count != 0) return NAD_Print_EC0(file);
    }
    return 0;
}
