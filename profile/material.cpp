// material.cpp - the material record: defaults, the strengths for a plate
// thickness, copying and comparing, the file block and the print paragraphs.
// Thickness bands: band 1 up to 40 mm (a plate of 40.0005 mm still counts as
// 40), band 2 up to 80 mm, band 3 above. The values of family 0 are those of
// EN 1993-1-1:2005 + AC:2009 Table 3.1 (t <= 40 and 40 < t <= 80 mm; the hollow
// sections of EN 10219 only up to 40 mm) and of EN 1993-1-4 Table 2.1 for the
// stainless steels, whose one pair of the product form holds up to the
// thickness its row gives. A standard grade's plate beyond its row's reach
// has no strength: it is refused with the reason. An alloy takes the row of EN 1999-1-1 Tables 3.2a, 3.2b, 3.3
// whose thickness range covers the plate.
#include "profile/material.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "lib/fieldread.h"
#include "lib/texttools.h"
#include "nad/nadec9.h"
#include "nad/nadio.h"
#include "nad/nadset.h"
#include "platform/qeltwin.h"
#include "profile/alguete.h"
#include "profile/stguete.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

static const double STEEL_E = 210000.0;
static const double G_FACTOR = 0.3846153846153846;   // G = E / (2 (1 + 0.3))
static const double INV_SQRT3 = 0.5773502691896258;
static const double BAND1_LIMIT = 40.001;
static const double BAND2_LIMIT = 80.001;
static const int NAME_RING = 10;
static const int NAME_SIZE = 20;

struct Grade_List_Entry {
    const char* name;
    double      f_y_40, f_u_40;   // t <= 40 mm
    double      f_y_80, f_u_80;   // 40 < t <= 80 mm (0: not covered)
    double      beta_w;
    int         code;             // row code of the steel grade tables, -1 none
    double      E;
    double      ultimate_strain;  // per mille
};

static const Grade_List_Entry GRADE_LIST[GRADE_LIST_COUNT] = {
    {"S235", 235, 360, 215, 360, 0.8, 5, STEEL_E, 150},
    {"S275", 275, 430, 255, 410, 0.85, 6, STEEL_E, 150},
    {"S355", 355, 490, 335, 470, 0.9, 7, STEEL_E, 150},
    {"S450", 440, 550, 410, 550, 1.0, 32, STEEL_E, 150},
    {"S275 N/NL", 275, 390, 255, 370, 0.85, 8, STEEL_E, 150},
    {"S355 N/NL", 355, 490, 335, 470, 0.9, 10, STEEL_E, 150},
    {"S420 N/NL", 420, 520, 390, 520, 1.0, 33, STEEL_E, 150},
    {"S460 N/NL", 460, 540, 430, 540, 1.0, 12, STEEL_E, 150},
    {"S275 M/ML", 275, 370, 255, 360, 0.85, 9, STEEL_E, 150},
    {"S355 M/ML", 355, 470, 335, 450, 0.9, 11, STEEL_E, 150},
    {"S420 M/ML", 420, 520, 390, 500, 1.0, 34, STEEL_E, 150},
    {"S460 M/ML", 460, 540, 430, 530, 1.0, 13, STEEL_E, 150},
    {"S235 W", 235, 360, 215, 340, 0.8, 5, STEEL_E, 150},
    {"S355 W", 355, 490, 335, 490, 0.9, 7, STEEL_E, 150},
    {"S460 Q/QL/QL1", 460, 570, 440, 550, 1.0, 12, STEEL_E, 150},
    {"S235 H", 235, 360, 215, 340, 0.8, 5, STEEL_E, 150},
    {"S275 H", 275, 430, 255, 410, 0.85, 6, STEEL_E, 150},
    {"S355 H", 355, 510, 335, 490, 0.9, 7, STEEL_E, 150},
    {"S275 NH/NLH", 275, 390, 255, 370, 0.85, 6, STEEL_E, 150},
    {"S355 NH/NLH", 355, 490, 335, 470, 0.9, 7, STEEL_E, 150},
    {"S420 NH/NLH", 420, 540, 390, 520, 1.0, 33, STEEL_E, 150},
    {"S460 NH/NLH", 460, 560, 430, 550, 1.0, 12, STEEL_E, 150},
    {"S275 MH/MLH", 275, 360, 0, 0, 0.85, 6, STEEL_E, 150},
    {"S355 MH/MLH", 355, 470, 0, 0, 0.9, 7, STEEL_E, 150},
    {"S420 MH/MLH", 420, 500, 0, 0, 1.0, 33, STEEL_E, 150},
    {"S460 MH/MLH", 460, 530, 0, 0, 1.0, 12, STEEL_E, 150},
    {"1.4301", 210, 520, 0, 0, 1.0, -1, 200000, 450},
    {"1.4401", 220, 520, 0, 0, 1.0, -1, 200000, 450},
    {"1.4571", 220, 520, 0, 0, 1.0, -1, 200000, 400},
    {"1.4003", 250, 450, 0, 0, 1.0, -1, 220000, 200},
    {"1.4462", 460, 640, 0, 0, 1.0, -1, 200000, 250},
};

// EN 1993-1-4 Table 2.1, the stainless grades of the list (indices 26 to 30)
// by product form: hot rolled plate P, the pair of the list above, and bars,
// rods and sections, each with the largest thickness its row holds for (P:
// 75 mm, the ferritic 1.4003 25 mm; bars, rods and sections: 250 mm, the
// duplex 1.4462 160 mm, 1.4003 100 mm). The strips C (t <= 8 mm) and H
// (t <= 13.5 mm) give the same or higher values than P and reach no further,
// so a plate taken as P is never taken too strong.
struct Stainless_Forms {
    double f_y_plate, f_u_plate;
    double f_y_section, f_u_section;
    double t_plate, t_section;   // mm: the reach of the two rows
};
static const Stainless_Forms STAINLESS_FORMS[GRADE_LIST_COUNT - GRADE_LIST_FIRST_STAINLESS] = {
    {210, 520, 190, 500, 75, 250},   // 1.4301
    {220, 520, 200, 500, 75, 250},   // 1.4401
    {220, 520, 200, 500, 75, 250},   // 1.4571
    {250, 450, 260, 450, 25, 100},   // 1.4003
    {460, 640, 450, 650, 75, 160},   // 1.4462
};

// Table 3.1 of EN 1993-1-1 gives no strength beyond 80 mm (the EN 10219
// hollow sections none beyond 40 mm): a thicker plate needs the product
// standard's value (EN 10025-2: S355 315 N/mm² for 80 < t <= 100 mm), which
// the list does not hold, so it is refused rather than given the 40-80 mm
// value.
static const double STEEL_TABLE_REACH = 80.0;
static const double HOLLOW_TABLE_REACH = 40.0;

// The family-1 list shows the grade-table names of these codes (-1 separator).
static const int FAMILY1_CODES[GRADE_NAME_BUFFERS] = {5, 6, 7, -1, 8, 10, 12, -1, 9, 11, 13};

static char s_name_ring[NAME_RING][NAME_SIZE];
static int s_name_next = 0;

static int _In_List(int index)
{
    return index >= 0 && index < GRADE_LIST_COUNT;
}

int Grade_Is_Stainless(int index)
{
    return index >= GRADE_LIST_FIRST_STAINLESS && index < GRADE_LIST_COUNT;
}

int Material_Is_Stainless(const Material_Record* m)
{
    return m && m->family == MATERIAL_STEEL && Grade_Is_Stainless(m->grade);
}

int Grade_List_Code(int index)
{
    return _In_List(index) ? GRADE_LIST[index].code : -1;
}

int Grade_List_Index(int code)
{
    static const int CODES[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 32, 33, 34};
    static const int INDICES[] = {0, 1, 2, 4, 8, 5, 9, 7, 11, 3, 6, 10};
    for (size_t i = 0; i < sizeof CODES / sizeof CODES[0]; i++) {
        if (CODES[i] == code) return INDICES[i];
    }
    return -1;
}

int Material_Family1_Code(int index)
{
    if (index < 0 || index >= GRADE_NAME_BUFFERS) return -1;
    return FAMILY1_CODES[index];
}

// The next buffer of the ring of ten, filled with the text.
static const char* _Ring_Text(const char* text)
{
    char* buffer = s_name_ring[s_name_next];
    s_name_next = (s_name_next + 1) % NAME_RING;
    snprintf(buffer, NAME_SIZE, "%s", text);
    return buffer;
}

const char* Grade_List_Name(int user_defined, int index)
{
    if (user_defined || !_In_List(index)) return _Ring_Text("");
    return _Ring_Text(GRADE_LIST[index].name);
}

static int _Is_One_Of(int index, std::initializer_list<int> set)
{
    for (int i : set) {
        if (i == index) return 1;
    }
    return 0;
}

int Grade_Is_S235(int index)
{
    return _Is_One_Of(index, {0, 12, 15});
}

int Grade_Is_S275(int index)
{
    return _Is_One_Of(index, {1, 4, 8, 16, 18, 22});
}

int Grade_Is_S355(int index)
{
    return _Is_One_Of(index, {2, 5, 9, 13, 17, 19, 23});
}

int Grade_Is_S420(int index)
{
    return _Is_One_Of(index, {6, 10, 20, 24});
}

int Grade_Is_S460(int index)
{
    return _Is_One_Of(index, {3, 7, 11, 14, 21, 25});
}

int Grade_Is_Weathering(int index)
{
    return _Is_One_Of(index, {12, 13});
}

void Material_Set_Defaults(Material_Record* m)
{
    if (!m) return;
    memset(m, 0, sizeof *m);
    memset(m->label, ' ', MATERIAL_LABEL_WIDTH);
    m->E = STEEL_E;
    m->beta_w = 0.8;
    m->G = STEEL_E * G_FACTOR;
    m->nu = 0.3;
    m->alpha_T = 1.2;
}

void Material_Init(Material_Record* m)
{
    if (!m) return;
    Material_Set_Defaults(m);
    m->grade = 0;
    Material_Values_for_Thickness(m, 0, nullptr, 0, "");
}

// One complaint: the print line (with the red mark) and the message box.
struct Complaint {
    FILE*       print;
    int         show;
    const char* label;
};

static void _Complain_Value(const Complaint& c, const char* line, const char* box, double value,
                            double limit)
{
    if (c.print) Para_Printf(c.print, line, Print_Line_Prefix, c.label, value, limit,
                             Oli_Mark_Not_Ok());
    if (c.show) PrintMessage(box, c.label, value, limit);
}

// The bounds of a user's material by family. Carbon steel: the grades of
// EN 1993-1-1 Table 3.1 (f_y 235 to 460 N/mm², down to 175 N/mm² for the
// thickest plates of EN 10025-2) and of EN 1993-1-12 (up to S700), with a
// margin on either side; the tensile strength at most 1000 N/mm² (S690Q
// reaches 940 N/mm²). Stainless steel: EN 1993-1-4 Table 2.1 (f_y 190 to
// 530 N/mm²) and the cold-worked strengths of its Table 2.2 (C850: f_y
// 530 N/mm², f_u 850 N/mm²). Aluminium: EN 1999-1-1 Tables 3.2a, 3.2b and 3.3
// (f_o 35 to 290 N/mm², f_u up to 350 N/mm²). The moduli: EN 1993-1-1 3.2.6
// (E = 210000 N/mm², G = 81000 N/mm², nu = 0.3), EN 1993-1-4 2.1.3 (E = 200000
// and 220000 N/mm²), EN 1999-1-1 3.2.5 (E = 70000 N/mm², G = 27000 N/mm²,
// nu = 0.3). The tensile strength is never below the yield strength, not
// even by the rounding of a table: the evaluation takes the values as given,
// and f_u = f_y is a material the cross-section checks can take (the ratio
// f_u / f_y >= 1.10 of EN 1993-1-1 3.2.2 is the ductility a plastic global
// analysis asks, which this program does not make).
struct User_Bounds {
    const char* name;
    const char* yield;    // the name of the yield strength
    const char* symbol;   // its symbol ("f_y", "f_o")
    const char* moduli;   // the clause of the elastic constants
    double      f_y_min, f_y_max, f_u_max, E_min, E_max;
    int         welds;    // 1: the welds take beta_w of EN 1993-1-8 Table 4.1
};
static const User_Bounds USER_CARBON = {"Baustahl, EN 1993-1-1 und EN 1993-1-12", "Streckgrenze", "f_y",
                                        "EN 1993-1-1 3.2.6", 150, 750, 1000, 180000, 230000, 1};
static const User_Bounds USER_STAINLESS = {"nichtrostender Stahl, EN 1993-1-4", "Streckgrenze", "f_y",
                                           "EN 1993-1-4 2.1.3", 150, 750, 1000, 180000, 230000, 1};
static const User_Bounds USER_ALUMINIUM = {"Aluminium, EN 1999-1-1", "0,2%-Dehngrenze", "f_o", "EN 1999-1-1 3.2.5",
                                           20, 400, 600, 60000, 80000, 0};

// An isotropic material has 0 < nu < 0.5, so G = E / (2 (1 + nu)) lies
// between E/3 and E/2: for the moduli of every family (60000 to 230000 N/mm²)
// between 20000 and 115000 N/mm². The record's G is judged against that
// range, not its own E: the program writes G = E / 2.6 of the last
// evaluation, and a record saved between a new E and its evaluation holds
// the former one. EN 1993-1-8 Table 4.1: beta_w from 0.8 (S235) to 1.0.
static const double NU_MAX = 0.5;
static const double G_MIN = 60000.0 / 3, G_MAX = 230000.0 / 2;
static const double BETA_W_MIN = 0.8, BETA_W_MAX = 1.0;

static const User_Bounds& _User_Bounds(const Material_Record* m)
{
    if (m->family == MATERIAL_ALUMINIUM) return USER_ALUMINIUM;
    return Material_Is_Stainless(m) ? USER_STAINLESS : USER_CARBON;
}

// The bands a family takes: three of a carbon steel, one pair otherwise.
static int _User_Bands(const Material_Record* m)
{
    return m->family == MATERIAL_ALUMINIUM || Material_Is_Stainless(m) ? 1 : 3;
}

// The elastic constants and the correlation factor: within (1) their open
// (nu, G) or closed (beta_w) range, else 0 with the reason.
static int _Constant_Within(const User_Bounds& b, int quantity, double value, const char* symbol, char* reason,
                            size_t size)
{
    if (quantity == MATERIAL_VALUE_POISSON) {
        if (value > 0 && value < NU_MAX) return 1;
        if (reason) {
            char what[64], range[192];
            snprintf(what, sizeof what, "Querdehnzahl %s", symbol);
            Range_Refusal(range, sizeof range, what, value, "", 0.0, NU_MAX, RANGE_OPEN);
            snprintf(reason, size, "%s (isotroper Werkstoff; %s: 0.3)", range, b.moduli);
        }
        return 0;
    }
    if (quantity == MATERIAL_VALUE_SHEAR_MODULUS) {
        if (value > G_MIN && value < G_MAX) return 1;
        if (reason) {
            char what[64], range[192];
            snprintf(what, sizeof what, "Schubmodul %s", symbol);
            Range_Refusal(range, sizeof range, what, value, " N/mm²", G_MIN, G_MAX, RANGE_OPEN);
            snprintf(reason, size, "%s (E/3 bis E/2 der Metalle; %s: E/2.6)", range, b.moduli);
        }
        return 0;
    }
    if (!b.welds || (value >= BETA_W_MIN && value <= BETA_W_MAX)) return 1;
    if (reason) {
        char what[64], range[192];
        snprintf(what, sizeof what, "Korrelationsbeiwert %s", symbol);
        Range_Refusal(range, sizeof range, what, value, "", BETA_W_MIN, BETA_W_MAX, RANGE_CLOSED);
        snprintf(reason, size, "%s (EN 1993-1-8 Tabelle 4.1)", range);
    }
    return 0;
}

int Material_User_Value_Within(const Material_Record* m, int quantity, double value, const char* symbol,
                               char* reason, size_t size)
{
    if (!m) return 1;
    const User_Bounds& b = _User_Bounds(m);
    if (quantity >= MATERIAL_VALUE_POISSON) return _Constant_Within(b, quantity, value, symbol, reason, size);
    const char* name = quantity == MATERIAL_VALUE_YIELD ? b.yield : quantity == MATERIAL_VALUE_TENSILE ? "Zugfestigkeit" : "E-Modul";
    double low = b.E_min, high = b.E_max;
    if (quantity == MATERIAL_VALUE_YIELD) low = b.f_y_min, high = b.f_y_max;
    if (quantity == MATERIAL_VALUE_TENSILE) low = b.f_y_min, high = b.f_u_max;
    if (value >= low && value <= high) return 1;
    if (reason) {
        char what[64], range[192];
        snprintf(what, sizeof what, "%s %s", name, symbol);
        Range_Refusal(range, sizeof range, what, value, " N/mm²", low, high, RANGE_CLOSED);
        snprintf(reason, size, "%s (%s)", range, b.name);
    }
    return 0;
}

int Material_User_Value_Fault(const Material_Record* m, char* reason, size_t size, int use)
{
    if (!m) return MATERIAL_FIELD_NONE;
    const User_Bounds& b = _User_Bounds(m);
    const int bands = _User_Bands(m);
    const double f_y[3] = {m->f_y1, m->f_y2, m->f_y3}, f_u[3] = {m->f_u1, m->f_u2, m->f_u3};
    for (int i = 0; i < bands; i++) {
        char yield[24], tensile[24];
        snprintf(yield, sizeof yield, "%s%.0d", b.symbol, bands > 1 ? i + 1 : 0);
        snprintf(tensile, sizeof tensile, "f_u%.0d", bands > 1 ? i + 1 : 0);
        if (!Material_User_Value_Within(m, MATERIAL_VALUE_YIELD, f_y[i], yield, reason, size))
            return MATERIAL_FIELD_F_Y1 + 2 * i;
        if (!(f_u[i] >= f_y[i])) {
            if (reason)
                snprintf(reason, size, "Zugfestigkeit %s = %.10g N/mm² ist kleiner als die %s %s = %.10g N/mm²",
                         tensile, f_u[i], b.yield, yield, f_y[i]);
            return MATERIAL_FIELD_F_U1 + 2 * i;
        }
        if (!Material_User_Value_Within(m, MATERIAL_VALUE_TENSILE, f_u[i], tensile, reason, size))
            return MATERIAL_FIELD_F_U1 + 2 * i;
    }
    const struct { int quantity; double value; const char* symbol; int field; } constants[] = {
        {MATERIAL_VALUE_MODULUS, m->E, "E", MATERIAL_FIELD_E},
        {MATERIAL_VALUE_POISSON, m->nu, "nu", MATERIAL_FIELD_NU},
        {MATERIAL_VALUE_SHEAR_MODULUS, m->G, "G", MATERIAL_FIELD_G},
        {MATERIAL_VALUE_CORRELATION, m->beta_w, "beta_w", MATERIAL_FIELD_BETA_W},
    };
    for (const auto& c : constants) {
        if (c.field == MATERIAL_FIELD_BETA_W && !(use & MATERIAL_USE_WELD)) continue;
        if (!Material_User_Value_Within(m, c.quantity, c.value, c.symbol, reason, size)) return c.field;
    }
    if (reason && size) reason[0] = 0;
    return MATERIAL_FIELD_NONE;
}

// User values beyond their bounds, complained about with the reason; 1.
static int _User_Values_Beyond(const Material_Record* m, const Complaint& c)
{
    char reason[256];
    if (!Material_User_Value_Fault(m, reason, sizeof reason)) return 0;
    if (c.print) Para_Printf(c.print, "%s%s%s  %s\n", Print_Line_Prefix, c.label, reason, Oli_Mark_Not_Ok());
    if (c.show) PrintMessage("%s%s", c.label, reason);
    return 1;
}

// User values of aluminium, one pair (f_o, f_u) for every thickness.
static int _Check_User_Aluminium(Material_Record* m, const Complaint& c)
{
    m->f_y = m->f_y1;
    m->f_u = m->f_u1;
    return _User_Values_Beyond(m, c);
}

static const char YIELD_LINE[] = "%s%sStreckgrenze f╬\\y╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n";
static const char YIELD_BOX[] = "%sStreckgrenze fy = %.1lf N/mm² < %.0lf N/mm²";

// f_y, f_u := the band values of the thickness w (mm).
static void _Take_Band(Material_Record* m, double w)
{
    if (w < BAND1_LIMIT) {
        m->f_y = m->f_y1;
        m->f_u = m->f_u1;
    } else if (w < BAND2_LIMIT) {
        m->f_y = m->f_y2;
        m->f_u = m->f_u2;
    } else {
        m->f_y = m->f_y3;
        m->f_u = m->f_u3;
    }
}

// User values of steel by band; a stainless grade has one pair only.
static int _Check_User_Steel(Material_Record* m, double w, const Complaint& c)
{
    _Take_Band(m, m->grade > 25 ? 0 : w);
    return _User_Values_Beyond(m, c);
}

static char s_thickness_refusal[640];

const char* Material_Thickness_Refusal(void)
{
    return s_thickness_refusal;
}

// A thickness beyond the reach of the row that gives the strengths: the
// reason (what, which row, how far it reaches) is kept, printed with the red
// mark and shown; 1. A plate of the reach plus the bands' 0.001 mm still
// counts as covered.
static int _Beyond_Reach(const Complaint& c, double t, double reach, const char* what)
{
    if (!(t > reach + 0.001)) return 0;
    snprintf(s_thickness_refusal, sizeof s_thickness_refusal,
             "%s: keine Zeile gilt für die Blechdicke t = %.1lf mm, die Werte reichen bis t = %g mm", what, t,
             reach);
    if (c.print) Para_Printf(c.print, "%s%s%s  %s\n", Print_Line_Prefix, c.label, s_thickness_refusal,
                             Oli_Mark_Not_Ok());
    if (c.show) PrintMessage("%s%s", c.label, s_thickness_refusal);
    return 1;
}

// A standard grade of the grade tables (family 1); the row's values hold up
// to its largest thickness.
static int _Standard_Family1(Material_Record* m, double w, double t, const Complaint& complaint)
{
    int result = 0;
    if (m->grade < 0) {
        m->grade = 0;
        result = 1;
    }
    // Every steel of the grade tables has alpha_T 1.2e-5 and E 210000, also a
    // grade past the list, which keeps its strengths.
    m->alpha_T = 1.2;
    m->E = STEEL_E;
    if (m->grade > 11) return result;
    if (m->grade == 3 || m->grade == 7 || m->grade == 11) m->grade--;
    const int c = Material_Family1_Code(m->grade);
    const Steel_Grade_Record* row = Steel_Grade_Row(c);
    m->f_y = Steel_Grade_fy(c, w);
    m->f_y1 = Steel_Grade_fy(c, 1);
    m->f_y2 = Steel_Grade_fy(c, 41);
    m->f_y3 = Steel_Grade_fy(c, 81);
    m->f_u = m->f_u1 = m->f_u2 = m->f_u3 = row->f_u;
    m->beta_w = row->weld_factor;
    char what[96];
    snprintf(what, sizeof what, "Stahl %.40s der Stahlsortentabelle", row->name);
    return _Beyond_Reach(complaint, t, row->t_max, what) ? 1 : result;
}

// The table of EN 1999-1-1 that holds the built-in row.
static const char* _Alu_Table(int id)
{
    if (id < 0 || id >= ALU_GRADE_ROWS) return "";
    return id <= 50 ? "Tabelle 3.2a" : id <= 91 ? "Tabelle 3.2b" : "Tabelle 3.3";
}

// A standard alloy (family 2): the row of its line that covers the plate of
// t mm (EN 1999-1-1 Tables 3.2a, 3.2b: f_o and f_u by thickness). Where none
// does, the chosen row's values stay and the complaint says why; result 1.
static int _Standard_Aluminium(Material_Record* m, double t, const Complaint& c)
{
    int id = Alu_Grade_Row_for_Thickness(m->grade, t);
    int result = 0;
    if (id < 0) {
        // The temper without the range of the chosen row ("T5" of "T5, t <= 5 mm").
        char temper[32];
        snprintf(temper, sizeof temper, "%s", Alu_Grade_Temper(m->grade));
        if (char* range = strstr(temper, ", t ")) *range = 0;
        snprintf(s_thickness_refusal, sizeof s_thickness_refusal,
                 "Legierung %.20s, %s: keine Zeile der EN 1999-1-1 %s gilt für die Blechdicke t = %.1lf mm, "
                 "die Zeilen dieser Legierung reichen bis t = %g mm",
                 Alu_Grade_Alloy(m->grade), temper, _Alu_Table(m->grade), t, Alu_Grade_Line_t_max(m->grade));
        if (c.print) Para_Printf(c.print, "%s%s%s  %s\n", Print_Line_Prefix, c.label, s_thickness_refusal,
                                 Oli_Mark_Not_Ok());
        if (c.show) PrintMessage("%s%s", c.label, s_thickness_refusal);
        id = m->grade;
        result = 1;
    }
    const Alu_Grade_Record* row = Alu_Grade_Row(id);
    m->f_y = m->f_y1 = m->f_y2 = m->f_y3 = row->f_o;
    m->f_u = m->f_u1 = m->f_u2 = m->f_u3 = row->f_u;
    m->beta_w = 0;
    m->E = 70000.0;
    m->alpha_T = 2.3;
    m->grade_used = id;
    return result;
}

// The largest thickness the row of a grade of the list holds for, and its
// name for the refusal (the product form's row of a stainless grade; of an
// unknown form, whose strengths are the smaller of both, the farther reach).
// A cold-formed hollow section of a carbon steel is made to EN 10219, whose
// rows reach 40 mm; the 40-80 mm values of the list are EN 10025's and
// EN 10210's (hot finished).
static int _EN10219_Row(const Material_Record* m)
{
    return !Grade_Is_Stainless(m->grade) && (m->cold_formed || !(GRADE_LIST[m->grade].f_y_80 > 0));
}

static double _Family0_Reach(const Material_Record* m)
{
    if (!Grade_Is_Stainless(m->grade)) return _EN10219_Row(m) ? HOLLOW_TABLE_REACH : STEEL_TABLE_REACH;
    const Stainless_Forms& forms = STAINLESS_FORMS[m->grade - GRADE_LIST_FIRST_STAINLESS];
    if (m->product_form == MATERIAL_FORM_PLATE) return forms.t_plate;
    if (m->product_form == MATERIAL_FORM_SECTION) return forms.t_section;
    return fmax(forms.t_plate, forms.t_section);
}

static const char* _Family0_Row(const Material_Record* m)
{
    static char text[160];
    const char* name = GRADE_LIST[m->grade].name;
    if (!Grade_Is_Stainless(m->grade))
        snprintf(text, sizeof text, "Stahl %s, EN 1993-1-1 Tabelle 3.1%s", name,
                 _EN10219_Row(m) ? " (Hohlprofile nach EN 10219)" : "");
    else
        snprintf(text, sizeof text, "Nichtrostender Stahl %s, EN 1993-1-4 Tabelle 2.1, %s", name,
                 m->product_form == MATERIAL_FORM_PLATE     ? "Zeile warmgewalztes Blech"
                 : m->product_form == MATERIAL_FORM_SECTION ? "Zeile Stäbe, Walzdraht und Profile"
                                                            : "Zeilen Blech und Profile");
    return text;
}

// A standard grade of the grade list (family 0). A thickness beyond the reach
// of its row (Table 3.1: 80 mm, the EN 10219 hollow sections 40 mm; the
// stainless rows of EN 1993-1-4 Table 2.1 by product form) is refused.
static int _Standard_Family0(Material_Record* m, double w, double t, const Complaint& c)
{
    int result = 0;
    if (m->grade < 0) {
        m->grade = 0;
        result = 1;
    }
    if (m->grade >= GRADE_LIST_COUNT) {
        m->alpha_T = 1.2;
        return result;
    }
    const Grade_List_Entry& g = GRADE_LIST[m->grade];
    const int stainless = Grade_Is_Stainless(m->grade);
    m->f_y1 = g.f_y_40;
    m->f_u1 = g.f_u_40;
    if (stainless && m->product_form != MATERIAL_FORM_PLATE) {
        const Stainless_Forms& forms = STAINLESS_FORMS[m->grade - GRADE_LIST_FIRST_STAINLESS];
        const int unknown = m->product_form != MATERIAL_FORM_SECTION;
        m->f_y1 = unknown ? fmin(forms.f_y_plate, forms.f_y_section) : forms.f_y_section;
        m->f_u1 = unknown ? fmin(forms.f_u_plate, forms.f_u_section) : forms.f_u_section;
    }
    m->f_y2 = m->f_y3 = stainless ? m->f_y1 : g.f_y_80;
    m->f_u2 = m->f_u3 = stainless ? m->f_u1 : g.f_u_80;
    const int beyond = _Beyond_Reach(c, t, _Family0_Reach(m), _Family0_Row(m));
    m->f_y = w < BAND1_LIMIT ? m->f_y1 : m->f_y2;
    m->f_u = w < BAND1_LIMIT ? m->f_u1 : m->f_u2;
    m->beta_w = g.beta_w;
    m->E = g.E;
    m->alpha_T = 1.2;
    const NAD_EC3_Param* ec3 = NAD_Get_EC3();
    if (ec3 && ec3->number != 0) {
        if (Grade_Is_S420(m->grade)) m->beta_w = 0.88;
        if (Grade_Is_S460(m->grade)) m->beta_w = 0.85;
    }
    if (beyond) return 1;
    if (m->f_y < 1) {
        _Complain_Value(c, YIELD_LINE, YIELD_BOX, m->f_y, 1.0);
        result = 1;
    }
    return result;
}

int Material_Values_for_Thickness(Material_Record* m, double t, FILE* print, int show,
                                  const char* label)
{
    if (!m) return 0;
    const Complaint c = {print, show, label ? label : ""};
    // The band of a plate up to 80.1 mm is the one up to 80 mm (the user's
    // values); a standard grade's row reaches as far as its table gives,
    // judged with t itself.
    const double w = (m->family == MATERIAL_STEEL && t > 80.1) || t <= 80 ? t : 80;
    int result = 0;
    s_thickness_refusal[0] = 0;
    m->grade_used = m->grade;
    if (m->user_defined) {
        result = m->family == MATERIAL_ALUMINIUM ? _Check_User_Aluminium(m, c)
                                                 : _Check_User_Steel(m, w, c);
    } else if (m->family == MATERIAL_STEEL_TABLES) {
        result = _Standard_Family1(m, w, t, c);
    } else if (m->family == MATERIAL_ALUMINIUM) {
        result = _Standard_Aluminium(m, t, c);
    } else if (m->family == MATERIAL_STEEL) {
        result = _Standard_Family0(m, w, t, c);
    }
    m->thickness_refused = s_thickness_refusal[0] != 0;
    if (m->family >= MATERIAL_STEEL && m->family <= MATERIAL_ALUMINIUM) {
        m->nu = 0.3;
        m->G = m->E * G_FACTOR;
    }
    Pad_to_Width(m->label, MATERIAL_LABEL_WIDTH + 1);
    return result;
}

const char* Material_Product_Form_Text(const Material_Record* m)
{
    if (!m || m->user_defined || !Material_Is_Stainless(m)) return "";
    switch (m->product_form) {
    case MATERIAL_FORM_PLATE: return "warmgewalztes Blech (EN 1993-1-4, Tab. 2.1)";
    case MATERIAL_FORM_SECTION: return "Stäbe, Walzdraht und Profile (EN 1993-1-4, Tab. 2.1)";
    default: return "Erzeugnisform nicht bekannt, die kleineren Werte von Blech und Profilen (EN 1993-1-4, Tab. 2.1)";
    }
}

void Material_Copy(const Material_Record* source, Material_Record* destination)
{
    if (!destination) return;
    Material_Set_Defaults(destination);
    if (source) *destination = *source;
}

void Material_Copy_for_Thickness(const Material_Record* source, Material_Record* destination,
                                 double t)
{
    if (!destination) return;
    Material_Copy(source, destination);
    _Take_Band(destination, t);
}

void Material_Start_User_Values(Material_Record* m)
{
    if (!m) return;
    const double f_y = m->thickness_refused ? 0.0 : m->f_y;
    const double f_u = m->thickness_refused ? 0.0 : m->f_u;
    m->f_y = m->f_y1 = m->f_y2 = m->f_y3 = f_y;
    m->f_u = m->f_u1 = m->f_u2 = m->f_u3 = f_u;
}

static int _Differ(double a, double b)
{
    return a - b > 0.01 || b - a > 0.01;
}

int Material_Equal(const Material_Record* a, const Material_Record* b)
{
    if (!a || !b) return 0;
    if (a->user_defined != b->user_defined || a->grade != b->grade || a->family != b->family) {
        return 0;
    }
    if (a->user_defined) {
        const double va[] = {a->f_y1, a->f_u1, a->f_y2, a->f_u2, a->f_y3, a->f_u3, a->E, a->beta_w};
        const double vb[] = {b->f_y1, b->f_u1, b->f_y2, b->f_u2, b->f_y3, b->f_u3, b->E, b->beta_w};
        for (int i = 0; i < 8; i++) {
            if (_Differ(va[i], vb[i])) return 0;
        }
    }
    return !_Differ(a->f_y, b->f_y) && !_Differ(a->f_u, b->f_u) && !_Differ(a->nu, b->nu) &&
           !_Differ(a->G, b->G) && !_Differ(a->alpha_T, b->alpha_T);
}

// The label is written as one word: padded to its width (so that an empty
// label still leaves a word), every blank stored as '~'.
int Material_Write(FILE* file, const Material_Record* m)
{
    if (!file || !m) return 1;
    char label[MATERIAL_LABEL_SIZE];
    memcpy(label, m->label, sizeof label);
    label[MATERIAL_LABEL_SIZE - 1] = 0;
    if (label[0] == 0) Pad_to_Width(label, MATERIAL_LABEL_WIDTH + 1);
    Blank_to_Tilde(label);
    if (fprintf(file, " %d\n", MATERIAL_VERSION) < 0) return 1;
    if (fprintf(file, " %d %d %lf %lf %lf", m->grade, m->user_defined, 0.0, 0.0, m->beta_w) < 0) {
        return 1;
    }
    if (fprintf(file, " %lf %lf %lf %lf", m->E, m->nu, m->G, m->alpha_T) < 0) return 1;
    if (fprintf(file, " %lf %lf %lf %lf %lf %lf\n", m->f_y1, m->f_u1, m->f_y2, m->f_u2, m->f_y3,
                m->f_u3) < 0) {
        return 1;
    }
    if (fprintf(file, " %s\n", label) < 0) return 1;
    return 0;
}

// Where the fields of the user's values of the last block read stand (from
// before the blanks that lead a field to the end of its token) and their
// names, for a caller that judges them once the owner has set the family.
static long s_field_from[MATERIAL_FIELD_COUNT], s_field_to[MATERIAL_FIELD_COUNT];
static const char* s_field_name[MATERIAL_FIELD_COUNT];
// nu and G as the block holds them: the evaluation at the end of the read
// replaces them by 0.3 and E / 2.6.
static double s_read_nu, s_read_G;
// Where the grade of the last block read stands, for its refusal.
static long s_grade_from = -1, s_grade_to = -1;

// One number field, its place kept for the refusal of its value.
static int _Read_Kept(FILE* file, double* value, const char* name, int field)
{
    const long from = Field_Mark(file);
    if (!Field_Finite(file, value, name)) return 0;
    if (field == MATERIAL_FIELD_NONE) return 1;
    s_field_from[field] = from;
    s_field_to[field] = Field_Mark(file);
    s_field_name[field] = name;
    return 1;
}

// The material block reads its fields strictly (lib/fieldread); a refused
// block leaves the reason there for the reader of the whole file.
int Material_Read(FILE* file, Material_Record* m)
{
    if (!file || !m) return 1;
    for (int i = 0; i < MATERIAL_FIELD_COUNT; i++) s_field_from[i] = s_field_to[i] = -1, s_field_name[i] = "";
    int version = 0;
    if (!Field_Block_Start(file, "Material", nullptr, MATERIAL_VERSION, DATA_VERSION_INPUT, &version)) return 1;
    double f_y = 0, f_u = 0;
    s_grade_from = Field_Mark(file);
    if (!Field_Int(file, &m->grade, "Güte")) return 1;
    s_grade_to = Field_Mark(file);
    if (!Field_Switch(file, &m->user_defined, "benutzerdefiniert") ||
        !_Read_Kept(file, &f_y, "f_y", version == 0 ? MATERIAL_FIELD_F_Y1 : MATERIAL_FIELD_NONE) ||
        !_Read_Kept(file, &f_u, "f_u", version == 0 ? MATERIAL_FIELD_F_U1 : MATERIAL_FIELD_NONE) ||
        !_Read_Kept(file, &m->beta_w, "beta_w", MATERIAL_FIELD_BETA_W)) {
        return 1;
    }
    m->grade_read = m->grade;
    if (!_Read_Kept(file, &m->E, "E", MATERIAL_FIELD_E) || !_Read_Kept(file, &m->nu, "nu", MATERIAL_FIELD_NU) ||
        !_Read_Kept(file, &m->G, "G", MATERIAL_FIELD_G) || !Field_Finite(file, &m->alpha_T, "alpha_T")) {
        return 1;
    }
    s_read_nu = m->nu, s_read_G = m->G;
    if (version == 0) {
        m->f_y1 = m->f_y2 = m->f_y3 = f_y;
        m->f_u1 = m->f_u2 = m->f_u3 = f_u;
        // One pair for every band: a band's value is refused at that pair.
        for (int i = MATERIAL_FIELD_F_Y2; i <= MATERIAL_FIELD_F_U3; i++) {
            const int first = (i - MATERIAL_FIELD_F_Y1) % 2 + MATERIAL_FIELD_F_Y1;
            s_field_from[i] = s_field_from[first], s_field_to[i] = s_field_to[first];
            s_field_name[i] = s_field_name[first];
        }
    } else {
        double* const strengths[] = {&m->f_y1, &m->f_u1, &m->f_y2, &m->f_u2, &m->f_y3, &m->f_u3};
        static const char* const NAMES[] = {"f_y1", "f_u1", "f_y2", "f_u2", "f_y3", "f_u3"};
        for (int i = 0; i < 6; i++)
            if (!_Read_Kept(file, strengths[i], NAMES[i], MATERIAL_FIELD_F_Y1 + i)) return 1;
    }
    if (!Field_Line_End(file)) return 1;
    // The label, the block's last field, ends the block: what follows it
    // belongs to the reader of the next field, whose line ends are checked.
    if (version >= 2) {
        if (!Field_Text_Word(file, m->label, MATERIAL_LABEL_SIZE, MATERIAL_LABEL_WIDTH, TEXT_CUT_LONGER, "Bezeichnung"))
            return 1;
        Tilde_to_Blank(m->label);
    }
    Material_Values_for_Thickness(m, 0, nullptr, 0, nullptr);
    return 0;
}

// The token between two places of the stream, without its leading blanks
// (at most size - 1 bytes); the stream is left where it stood.
static void _Token_Between(FILE* file, long from, long to, char* token, size_t size)
{
    token[0] = 0;
    const long here = ftell(file);
    if (here < 0 || from < 0 || to <= from || fseek(file, from, SEEK_SET) != 0) return;
    size_t n = 0;
    for (long i = from; i < to; i++) {
        const int c = fgetc(file);
        if (c == EOF) break;
        if (n == 0 && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) continue;
        if (n + 1 < size) token[n++] = (char)c;
    }
    token[n] = 0;
    fseek(file, here, SEEK_SET);
}

int Material_Grade_In_Table(int family, int grade)
{
    switch (family) {
    case MATERIAL_STEEL: return _In_List(grade);
    case MATERIAL_STEEL_TABLES: return Material_Family1_Code(grade) >= 0;
    case MATERIAL_ALUMINIUM:
        // A built-in row by its number, or a user row registered under its
        // own id (the row lookup would read 65536 as row 0).
        if (grade >= 0 && grade < ALU_GRADE_ROWS) return 1;
        return grade >= ALU_GRADE_USER_BIT && grade <= 0xFFFF && Alu_Grade_Row(grade) != Alu_Grade_Fallback_Row();
    default: return 0;
    }
}

// The reason of a grade outside the family's table, with the table's range.
static void _Grade_Outside_Text(int family, int grade, char* text, size_t size)
{
    if (family == MATERIAL_ALUMINIUM)
        snprintf(text, size, "Legierung Nr. %d ist keine Zeile der Legierungen der EN 1999-1-1 (0 bis %d)", grade,
                 ALU_GRADE_ROWS - 1);
    else if (family == MATERIAL_STEEL_TABLES)
        snprintf(text, size, "Stahlgüte Nr. %d ist kein Eintrag der Stahlsortenliste (0 bis %d ohne die Trennzeilen)",
                 grade, GRADE_NAME_BUFFERS - 1);
    else
        snprintf(text, size, "Stahlgüte Nr. %d ist kein Eintrag der Güteliste (0 bis %d)", grade, GRADE_LIST_COUNT - 1);
}

int Material_Refuse_Grade(FILE* file, const Material_Record* m, const char* block, const char* what)
{
    if (!m || Material_Grade_In_Table(m->family, m->grade_read)) return 1;
    char token[48], reason[200];
    _Token_Between(file, s_grade_from, s_grade_to, token, sizeof token);
    _Grade_Outside_Text(m->family, m->grade_read, reason, sizeof reason);
    return Field_Refuse_At_Mark(file, s_grade_to, block, "%s%sFeld Güte \"%s\": %s", what ? what : "",
                                what && what[0] ? ", Material: " : "", token, reason);
}

int Material_Refuse_User_Values(FILE* file, const Material_Record* m, const char* block, const char* what, int use)
{
    // Every material block's grade first, a user's values or the list's.
    if (!Material_Refuse_Grade(file, m, block, what)) return 0;
    if (!m || !m->user_defined) return 1;
    Material_Record as_read = *m;
    as_read.nu = s_read_nu, as_read.G = s_read_G;
    char reason[256];
    const int field = Material_User_Value_Fault(&as_read, reason, sizeof reason, use);
    if (field == MATERIAL_FIELD_NONE) return 1;
    char token[48];
    _Token_Between(file, s_field_from[field], s_field_to[field], token, sizeof token);
    return Field_Refuse_At_Mark(file, s_field_to[field], block, "%s%sFeld %s \"%s\": %s", what ? what : "",
                                what && what[0] ? ", Material: " : "", s_field_name[field], token, reason);
}

// The trimmed label of the record.
static void _Trimmed_Label(const Material_Record* m, char label[MATERIAL_LABEL_SIZE])
{
    memcpy(label, m->label, MATERIAL_LABEL_SIZE);
    label[MATERIAL_LABEL_SIZE - 1] = 0;
    Trim_Blanks_In_Place(label);
}

// The name printed for a standard steel grade: the family-0 list entry; the
// family-1 list names its grade-table rows.
static const char* _Steel_Grade_Print_Name(const Material_Record* m)
{
    if (m->family == MATERIAL_STEEL_TABLES && (m->grade == 6 || m->grade == 10)) {
        return _Ring_Text(Steel_Grade_Name(Material_Family1_Code(m->grade)));
    }
    return Grade_List_Name(0, m->grade);
}

// The head of the paragraph; returns 1 when the strength lines follow.
static int _Print_Head(const Material_Record* m, FILE* print, int with_parameters,
                       int label_always)
{
    char label[MATERIAL_LABEL_SIZE];
    _Trimmed_Label(m, label);
    const int has_label = strlen(label) > 1;
    const int aluminium = m->family == MATERIAL_ALUMINIUM;
    if (m->user_defined) {
        Para_Printf(print, "%s", Print_Line_Prefix);
        if (has_label || label_always) Para_Printf(print, "%s, ", Oli_Typed_Text(label).c_str());
        Para_Printf(print, aluminium ? "Parameter:\n"
                           : Material_Is_Stainless(m) ? "Stahlparameter, Edelstahl:\n"
                                                      : "Stahlparameter:\n");
        return 1;
    }
    if (aluminium) {
        // The row taken for the plates (the chosen one or the next range of its line).
        Para_Printf(print, "%sLegierung %s, %s", Print_Line_Prefix, Alu_Grade_Alloy(m->grade_used),
                    Alu_Grade_Temper(m->grade_used));
    } else {
        Para_Printf(print, "%sStahlgüte %s", Print_Line_Prefix, _Steel_Grade_Print_Name(m));
    }
    if (has_label) Para_Printf(print, "  (%s)", Oli_Typed_Text(label).c_str());
    if (Material_Is_Stainless(m)) Para_Printf(print, ", Edelstahl, %s", Material_Product_Form_Text(m));
    if (!with_parameters) {
        Para_Printf(print, "\n");
        return 0;
    }
    Para_Printf(print, ", Rechenparameter:");
    Para_Printf(print, "\n");
    return 1;
}

static void _Print_Aluminium_Strengths(const Material_Record* m, FILE* print, const char* index)
{
    Para_Printf(print, "%schar. Wert der 0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm²\n",
                Print_Line_Prefix, m->f_y);
    Para_Printf(print, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", Print_Line_Prefix, index,
                m->f_u);
}

static void _Print_Moduli(const Material_Record* m, FILE* print, int detail, const char* index,
                          int with_alpha)
{
    if (detail & MATERIAL_SHOW_BETA_W) {
        Para_Printf(print, "%sKorrelationsbeiwert für Kehlnähte ╗╬\\w%s╬r = %.2lf\n",
                    Print_Line_Prefix, index, m->beta_w);
    }
    if (detail & MATERIAL_SHOW_E) {
        Para_Printf(print, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n", Print_Line_Prefix, index,
                    m->E);
    }
    if (with_alpha && (detail & MATERIAL_SHOW_ALPHA_T)) {
        Para_Printf(print, "%sTemperaturausdehnungskoeffizient ║╬\\T%s╬r = %.2lf%s10╬/-5╬r 1/K\n",
                    Print_Line_Prefix, index, m->alpha_T, Protocol_Mult_Dot);
    }
}

void Material_Print(const Material_Record* m, FILE* print, int detail, int with_parameters,
                    const char* index)
{
    if (!m || !print) return;
    if (!index) index = "";
    if (!_Print_Head(m, print, with_parameters, 0)) return;
    const double indent = Para_GetIndent();
    Para_SetIndent(indent + 0.3);
    if (m->family == MATERIAL_ALUMINIUM) {
        _Print_Aluminium_Strengths(m, print, index);
        _Print_Moduli(m, print, detail & MATERIAL_SHOW_E, index, 0);
    } else {
        Para_Printf(print, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n", Print_Line_Prefix,
                    index, m->f_y);
        Para_Printf(print, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", Print_Line_Prefix,
                    index, m->f_u);
        _Print_Moduli(m, print, detail, index, 1);
    }
    Para_SetIndent(indent);
}

// The three band values of f_y (strength 0) or f_u (1) that the by-thickness
// paragraph prints.
static void _Band_Values(const Material_Record* m, int strength, double v[3])
{
    const int yield = strength == 0;
    if (m->user_defined || (m->family == MATERIAL_STEEL && m->grade >= GRADE_LIST_COUNT)) {
        v[0] = yield ? m->f_y1 : m->f_u1;
        v[1] = yield ? m->f_y2 : m->f_u2;
        v[2] = yield ? m->f_y3 : m->f_u3;
    } else if (m->family == MATERIAL_STEEL && m->grade >= 0) {
        const Grade_List_Entry& g = GRADE_LIST[m->grade];
        v[0] = yield ? g.f_y_40 : g.f_u_40;
        v[1] = v[2] = yield ? g.f_y_80 : g.f_u_80;
    } else if (m->family == MATERIAL_STEEL_TABLES && m->grade >= 0 && m->grade <= 10) {
        const int c = Material_Family1_Code(m->grade);
        if (yield) {
            v[0] = Steel_Grade_fy(c, 40);
            v[1] = Steel_Grade_fy(c, 80);
            v[2] = Steel_Grade_fy(c, 81);
        } else {
            v[0] = v[1] = v[2] = Steel_Grade_Row(c)->f_u;
        }
    } else {
        v[0] = v[1] = v[2] = yield ? m->f_y : m->f_u;
    }
}

void Material_Print_by_Thickness(const Material_Record* m, FILE* print, int detail,
                                 int with_parameters, const char* index)
{
    if (!m || !print) return;
    if (!index) index = "";
    if (!_Print_Head(m, print, with_parameters, 1)) return;
    const double indent = Para_GetIndent();
    Para_SetIndent(indent + 0.3);
    if (m->family == MATERIAL_ALUMINIUM) {
        _Print_Aluminium_Strengths(m, print, index);
        _Print_Moduli(m, print, detail & MATERIAL_SHOW_E, index, 0);
    } else if (m->grade > 25) {
        Para_Printf(print, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n", Print_Line_Prefix,
                    index, m->f_y);
        Para_Printf(print, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", Print_Line_Prefix,
                    index, m->f_u);
        _Print_Moduli(m, print, detail & (MATERIAL_SHOW_BETA_W | MATERIAL_SHOW_E), index, 0);
    } else {
        double v[3];
        _Band_Values(m, 0, v);
        Para_Printf(print, "%schar. Streckgrenze f╬\\y%s,t¾40mm╬r = %.1lf N/mm²,  ",
                    Print_Line_Prefix, index, v[0]);
        Para_Printf(print, "f╬\\y%s,t¾80mm╬r = %.1lf N/mm²,  ", index, v[1]);
        Para_Printf(print, "f╬\\y%s,t>80mm╬r = %.1lf N/mm²\n", index, v[2]);
        _Band_Values(m, 1, v);
        Para_Printf(print, "%schar. Zugfestigkeit f╬\\u%s,t¾40mm╬r = %.1lf N/mm²,  ",
                    Print_Line_Prefix, index, v[0]);
        Para_Printf(print, "f╬\\u%s,t¾80mm╬r = %.1lf N/mm²,  ", index, v[1]);
        Para_Printf(print, "f╬\\u%s,t>80mm╬r = %.1lf N/mm²\n", index, v[2]);
        _Print_Moduli(m, print, detail & (MATERIAL_SHOW_BETA_W | MATERIAL_SHOW_E), index, 0);
    }
    Para_SetIndent(indent);
}

// The limit strain of the strain iteration's bilinear law (per mille): its
// hardening branch runs from the yield strain f_y / E to eps_u, so a limit at
// or below the yield strain leaves no law (S235: 235 / 210000 = 1.12 per
// mille), and one beyond 100 % lies past the elongation at fracture of every
// grade of these standards (the austenitic grades of EN 1993-1-4 reach 45 %;
// EN 1993-1-1 3.2.2 asks 15 f_y / E of a carbon steel, EN 1993-1-5 C.8 takes
// 5 % as the limit of a plate's principal strain). The yield strain is that
// of the strongest band the family takes, of the record evaluated as the
// position evaluates it.
int Material_Ultimate_Strain_Within(const Material_Record* m, double eps_u, char* reason, size_t size)
{
    if (eps_u == 0.0) return 1;
    double yield_strain = 0.0;
    if (m) {
        Material_Record evaluated = *m;
        Material_Values_for_Thickness(&evaluated, 0, nullptr, 0, "");
        const double f_y[3] = {evaluated.f_y1, evaluated.f_y2, evaluated.f_y3};
        double strongest = 0.0;
        for (int i = 0; i < _User_Bands(&evaluated); i++) strongest = fmax(strongest, f_y[i]);
        if (evaluated.E > 0.0) yield_strain = 1000.0 * strongest / evaluated.E;
    }
    if (eps_u > yield_strain && eps_u <= MATERIAL_ULTIMATE_STRAIN_MAX) return 1;
    if (reason) {
        // The yield strain is an open bound: eps_u must pass it.
        char shown[64], side[128];
        Range_Value_Text(shown, sizeof shown, eps_u, yield_strain, MATERIAL_ULTIMATE_STRAIN_MAX, RANGE_LOW_OPEN);
        Range_Side_Text(side, sizeof side, eps_u, " mm/m", yield_strain, MATERIAL_ULTIMATE_STRAIN_MAX,
                        RANGE_LOW_OPEN);
        snprintf(reason, size, "Bruchdehnung eps_u = %s mm/m liegt nicht zwischen der Fließdehnung f_y/E = %.3g mm/m "
                               "und %g mm/m%s%s (0 nimmt 150 mm/m)",
                 shown, yield_strain, MATERIAL_ULTIMATE_STRAIN_MAX, side[0] ? ", " : "", side);
    }
    return 0;
}

double Material_Ultimate_Strain(int user_defined, int grade, double default_strain)
{
    if (user_defined || !_In_List(grade)) return default_strain;
    return GRADE_LIST[grade].ultimate_strain;
}

double Design_Strength(double f, double gamma)
{
    return f / gamma;
}

double Design_Shear_Strength(double f, double gamma)
{
    return f * INV_SQRT3 / gamma;
}

// The yield criterion of an alloy, EN 1999-1-1 6.2.1(5) eq. (6.15), with
// f_d = f_o/gamma_M1:
//   (s_x/f_d)^2 + (s_z/f_d)^2 - C (s_x/f_d)(s_z/f_d) + 3 (tau/f_d)^2 <= 1.
// C weights the cross term of the two normal stresses alone. A section of a
// member carries no transverse normal stress (s_z = 0), so the criterion is
// s_v = (s_x^2 + 3 tau^2)^0.5 <= f_d whatever the annex sets C to: the
// comparison stress of the alloy is checked against f_d, as that of steel.
// An annex C that is no positive number leaves the criterion undefined; the
// strength is then none (NaN), and every check against it is not computable.
double Equivalent_Design_Strength(double f, double gamma, int aluminium)
{
    const double strength = Design_Strength(f, gamma);
    if (!aluminium) return strength;
    const NAD_EC9_Param* ec9 = NAD_Get_EC9();
    const double C = ec9 ? ec9->c : 1.0;
    return std::isfinite(C) && C > 0 ? strength : std::nan("");
}
