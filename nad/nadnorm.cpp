// nadnorm.cpp - designations of the standards and the switches of their editions.
// With the edition, the long form of an EN standard takes it inside its
// parenthesis ("EN 1993-1-1 (EC 3, Hochbau, 12.10)"); every other form gets it
// in parentheses after a blank ("EC 3-1-1 (12.10)", "DIN 1045 (7.88)").
#include "nad/nadnorm.h"

#include <cstdio>
#include <cstring>

static const int DESIGNATION_SIZE = 128;

static char s_designation[DESIGNATION_SIZE];
static int  s_old_edition = 1;
static int  s_env_fire;

// An edition of null is that of the DIN-Fachberichte, chosen by the switch.
struct Designation {
    int         code;
    const char* long_form;
    const char* short_form;
    const char* edition;
};

static const Designation DESIGNATIONS[] = {
    {0, "DIN 1045", "DIN 1045", "7.88"},
    {2, "DIN-Fachbericht 102", "DIN-Fb 102", nullptr},
    {3, "ÖNORM B 4700", "ÖN B 4700", "6.01"},
    {4, "EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "1.11"},
    {5, "DIN-Fachbericht 101", "DIN-Fb 101", nullptr},
    {6, "DIN-Fachbericht 103", "DIN-Fb 103", nullptr},
    {7, "DIN-Fachbericht 104", "DIN-Fb 104", nullptr},
    {8, "DIN 1055-100", "DIN 1055-100", "3.01"},
    {9, "DIN 1053-100", "DIN 1053-100", "9.07"},
    {10, "EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "12.10"},
    {11, "EN 1990 (EC 0)", "EC 0", "12.10"},
    {12, "EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "12.10"},
    {13, "EN 1993-1-8 (EC 3, Anschlüsse)", "EC 3-1-8", "12.10"},
    {16, "DIN 18800", "DIN 18800", "11.08"},
    {21, "EN 1992-2 (EC 2, Betonbrücken)", "EC 2-2", "12.10"},
    {22, "EN 1996-1-1 (EC 6)", "EC 6", "2.13"},
    {23, "EN 1991 (EC 1)", "EC 1", "12.10"},
    {24, "EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "10.19"},
    {25, "DIN 18800", "DIN 18800", "11.08"},
    {26, "EN 1993-1-9 (EC 3, Ermüdung)", "EC 3-1-9", "12.10"},
    {27, "EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "12.10"},
    {29, "EN 1999-1-1 (EC 9)", "EC 9-1-1", "3.14"},
    {31, "EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "12.10"},
    {32, "EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "12.10"},
};

// DIN 1045-1 names its edition (and the correction of the old one) itself.
static void _DIN_1045_1(int with_edition, int short_form)
{
    const char* text = "DIN 1045-1";
    if (with_edition && s_old_edition) {
        text = short_form ? "DIN 1045-1 (7.01)" : "DIN 1045-1 (7.01) mit Ber.2 (6.05)";
    } else if (with_edition) {
        text = "DIN 1045-1 (8.08)";
    }
    snprintf(s_designation, sizeof s_designation, "%s", text);
}

const char* Norm_Designation(int code, int with_edition, int short_form)
{
    s_designation[0] = 0;
    if (code == 1) {
        _DIN_1045_1(with_edition, short_form);
        return s_designation;
    }
    for (const Designation& d : DESIGNATIONS) {
        if (d.code != code) continue;
        const char* form = short_form ? d.short_form : d.long_form;
        const char* edition = d.edition ? d.edition : (s_old_edition ? "3.03" : "3.09");
        size_t length = strlen(form);
        if (!with_edition) {
            snprintf(s_designation, sizeof s_designation, "%s", form);
        } else if (!short_form && strncmp(form, "EN ", 3) == 0 && form[length - 1] == ')') {
            snprintf(s_designation, sizeof s_designation, "%.*s, %s)", (int)length - 1, form,
                     edition);
        } else {
            snprintf(s_designation, sizeof s_designation, "%s (%s)", form, edition);
        }
        break;
    }
    return s_designation;
}

void Set_Norm_Old_Edition(int on) { s_old_edition = on; }
int  Get_Norm_Old_Edition(void) { return s_old_edition; }
void Set_Norm_ENV_Fire(int on) { s_env_fire = on; }
int  Get_Norm_ENV_Fire(void) { return s_env_fire; }
