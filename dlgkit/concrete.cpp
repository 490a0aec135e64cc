// concrete.cpp - the concrete and reinforcing-steel library.
// Owns the built-in class tables of both code generations and the annex
// factors last loaded (zero until the first load). The new-generation values
// follow DIN 1045-1: the stress-strain parameters of the class table and the
// moduli E_c0m = 9500 (f_ck + 8)^(1/3) and E_cm = alpha_i E_c0m in MN/m²;
// the tensile strengths are those of EN 1992-1-1 Table 3.1, reduced for
// lightweight concrete by eta_1 (Table 11.3.1). Every record a reader fills
// pops the level it pushed, whatever the outcome.
#include "dlgkit/concrete.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "dlgkit/datafile.h"
#include "lib/ctools_num.h"
#include "nad/nadset.h"

static_assert(sizeof(Concrete_Class) == 144, "the kit's panels save a concrete record as 144 bytes");
static_assert(sizeof(Rebar_Steel) == 88, "the kit's panels save a steel record as 88 bytes");

static const char OLD_CODE[] = "DIN 1045 (7.88)";
static const char NOT_STANDARD[] = "%s (nicht mehr genormt!)";

static const Old_Concrete_Class OLD_CONCRETE[OLD_CONCRETE_CLASSES] = {
    {"B15", 15000, 10500, {250, 350, 1200, 1400, 700}, 26000000},
    {"B25", 25000, 17500, {350, 500, 1800, 1800, 900}, 30000000},
    {"B35", 35000, 23000, {400, 600, 2400, 2200, 1100}, 34000000},
    {"B45", 45000, 27000, {500, 700, 2700, 2600, 1300}, 37000000},
    {"B55", 55000, 30000, {550, 800, 3000, 3000, 1500}, 39000000},
};
static const int OLD_B25 = 1;

static const Old_Rebar_Steel OLD_STEEL[OLD_REBAR_STEELS] = {
    {"BSt 220/340", 220000, 0.005, 1.01, 210000000},
    {"BSt 420 S", 420000, 0.005, 1.3, 210000000},
    {"BSt 500 S", 500000, 0.005, 1.4, 210000000},
};
static const int OLD_BST_500_S = 2;
// Tensile strengths of the old steels as new-generation records.
static const double OLD_STEEL_FTK[OLD_REBAR_STEELS] = {340000, 420000, 500000};

struct Class_Row {
    const char* name;
    const char* lightweight_name;   // null beyond the lightweight classes
    double      fck;
    double      eps_c1, eps_cu1, eps_c2, eps_cu2, n;
};

static const Class_Row CLASSES[CONCRETE_CLASSES] = {
    {"C12/15", "LC12/13", 12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},
    {"C16/20", "LC16/18", 16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    {"C20/25", "LC20/22", 20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},
    {"C25/30", "LC25/28", 25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    {"C30/37", "LC30/33", 30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},
    {"C35/45", "LC35/38", 35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    {"C40/50", "LC40/44", 40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},
    {"C45/55", "LC45/50", 45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    {"C50/60", "LC50/55", 50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},
    {"C55/67", "LC55/60", 55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {"C60/75", "LC60/66", 60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85", nullptr, 70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {"C80/95", nullptr, 80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105", nullptr, 90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {"C100/115", nullptr, 100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};

struct Steel_Row {
    const char* name;
    const char* short_name;
    double      fyk, ftk_factor, eps_su, es;
};

static const Steel_Row STEELS[REBAR_STEELS] = {
    {"BSt 500 (A)", "B500A", 500000, 1.05, 0.025, 200000000},
    {"BSt 500 (B)", "B500B", 500000, 1.05, 0.025, 200000000},
};

static Concrete_Factors s_factors;

// ---------------------------------------------------------------------------
// Old generation
// ---------------------------------------------------------------------------

static int _Clamp_Index(int index, int count)
{
    return index < count ? index : count - 1;
}

int Init_Old_Concrete_Class(Old_Concrete_Class* record, int index)
{
    if (!record || index < 0) return -1;
    index = _Clamp_Index(index, OLD_CONCRETE_CLASSES);
    *record = OLD_CONCRETE[index];
    return index + 5;
}

int Init_Free_Old_Concrete(Old_Concrete_Class* record)
{
    printf("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s.", OLD_CODE,
           OLD_CONCRETE[OLD_B25].name);
    fflush(stdout);
    Init_Old_Concrete_Class(record, OLD_B25);
    return 1;
}

void Init_Old_Rebar_Steel(Old_Rebar_Steel* record, int index)
{
    if (!record || index < 0) return;
    *record = OLD_STEEL[_Clamp_Index(index, OLD_REBAR_STEELS)];
}

int Init_Free_Old_Rebar_Steel(Old_Rebar_Steel* record)
{
    printf("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s.", OLD_CODE,
           OLD_STEEL[OLD_BST_500_S].name);
    fflush(stdout);
    Init_Old_Rebar_Steel(record, OLD_BST_500_S);
    return 1;
}

// ---------------------------------------------------------------------------
// Derived values
// ---------------------------------------------------------------------------

// Peak and ultimate strain of the parabola-rectangle curve for any strength:
// linear between the classes of the table, constant beyond its ends.
void Concrete_Strains_For_Strength(double fck, double* eps_c1, double* eps_cu1)
{
    double c1, cu1;
    if (fck <= CLASSES[0].fck) {
        c1 = CLASSES[0].eps_c1;
        cu1 = CLASSES[0].eps_cu1;
    } else if (fck > CLASSES[CONCRETE_CLASSES - 1].fck) {
        c1 = CLASSES[CONCRETE_CLASSES - 1].eps_c1;
        cu1 = CLASSES[CONCRETE_CLASSES - 1].eps_cu1;
    } else {
        int i = 1;
        while (CLASSES[i].fck < fck) i++;
        const Class_Row& a = CLASSES[i - 1];
        const Class_Row& b = CLASSES[i];
        double t = (fck - a.fck) / (b.fck - a.fck);
        c1 = a.eps_c1 + t * (b.eps_c1 - a.eps_c1);
        cu1 = a.eps_cu1 + t * (b.eps_cu1 - a.eps_cu1);
    }
    if (eps_c1) *eps_c1 = c1;
    if (eps_cu1) *eps_cu1 = cu1;
}

// E_c0m = 9500 (f_cm)^(1/3) MN/m² with f_cm = f_ck + 8 MN/m²; here in kN/m².
double Concrete_Tangent_Modulus(double fck)
{
    return 9500000.0 * cbrt(fck / 1000.0 + 8.0);
}

// E_cm = alpha_i E_c0m, alpha_i = 0.8 + 0.2 f_cm / 88 (f_cm in MN/m²), 1.0 from
// f_ck = 80 MN/m² on.
double Concrete_Secant_Modulus(double fck)
{
    double alpha_i = fck < 80000.0 ? 0.8 + (fck / 1000.0 + 8.0) / 440.0 : 1.0;
    return alpha_i * Concrete_Tangent_Modulus(fck);
}

// eta_1 = 0.40 + 0.60 rho / 2200 (EN 1992-1-1 11.3.3).
double Lightweight_Factor_Eta1(double density)
{
    return 0.4 + 0.6 * density / NORMAL_WEIGHT_DENSITY;
}

// f_ctm of EN 1992-1-1 Table 3.1 in MN/m², rounded to 0.1: 0.30 f_ck^(2/3)
// up to C50/60, 2.12 ln(1 + f_cm / 10) above.
static double _Tensile_Strength_Rounded(double fck)
{
    double f = Round_Decimals(fck, 0) < 55000.0 ? 0.30 * pow(fck / 1000.0, 2.0 / 3.0)
                                                : 2.12 * log(1.0 + (fck / 1000.0 + 8.0) / 10.0);
    return Round_Decimals(f, 1);
}

double Concrete_Tensile_Strength_Mean(double fck, double density)
{
    return _Tensile_Strength_Rounded(fck) * Lightweight_Factor_Eta1(density) * 1000.0;
}

// f_ctk;0.05 = 0.7 f_ctm.
double Concrete_Tensile_Strength_5(double fck, double density)
{
    return _Tensile_Strength_Rounded(fck) * Lightweight_Factor_Eta1(density) * 700.0;
}

// beta_cc(t) = exp(s (1 - (28 / t)^(1/2))) of EN 1992-1-1 3.1.2(6); s by the
// cement class 1 to 3 (0.38, 0.25, 0.20).
double Concrete_Strength_Time_Factor(double age_days, int cement_class)
{
    if (age_days <= 1.0) return 1.0;
    double s = cement_class == 1 ? 0.38 : cement_class == 2 ? 0.25 : cement_class == 3 ? 0.20 : 0.21;
    return exp(s * (1.0 - sqrt(28.0 / age_days)));
}

// gamma_c of DIN 1045-1, raised for high-strength concrete by
// gamma_c' = 1 / (1.1 - f_ck / 500) >= 1 (f_ck in MN/m²).
double Concrete_Partial_Factor(double fck, int situation)
{
    double gamma = situation == 1 ? 1.3 : situation == 4 ? 1.0 : 1.5;
    double raise = 1.0 / (1.1 - fck * 2e-6);
    return gamma * (raise > 1.0 ? raise : 1.0);
}

double Steel_Partial_Factor(int situation)
{
    return situation == 1 ? 1.0 : 1.15;
}

double Negative_Product_Ratio(double a, double b, double c)
{
    return fabs(c) < 1e-5 ? 0.0 : -a * b / c;
}

// ---------------------------------------------------------------------------
// New generation
// ---------------------------------------------------------------------------

// The one strain of a lightweight class used for both eps_c1 and eps_cu1:
// -1.2 f_cm / E_c0m, with f_cm = f_ck + 8 MN/m² taken in kN/m² like f_ck.
static double _Lightweight_Strain(double fck)
{
    double root = cbrt(fck / 1000.0 + 8.0);
    if (fabs(root) <= 1.0526e-12) return 0.0;
    return -1.2 * (fck + 8000.0) / (9500000.0 * root);
}

void Init_Concrete_Class(Concrete_Class* record, int index, int lightweight, double density)
{
    if (!record) return;
    record->lightweight = lightweight;
    record->density = lightweight ? density : NORMAL_WEIGHT_DENSITY;
    if (index < 0 || index >= (lightweight ? LIGHTWEIGHT_CLASSES : CONCRETE_CLASSES)) return;
    const Class_Row& row = CLASSES[index];
    snprintf(record->name, sizeof record->name, "%s", lightweight ? row.lightweight_name : row.name);
    record->alpha_cc = lightweight ? 0.8 : 0.85;
    record->fck = row.fck;
    if (!lightweight) {
        record->eps_c1 = row.eps_c1;
        record->eps_cu1 = row.eps_cu1;
    }
    record->eps_c2 = row.eps_c2;
    record->eps_cu2 = row.eps_cu2;
    record->n = row.n;
    record->auto_modulus = 1;
    record->ecm = Concrete_Secant_Modulus(row.fck);
    if (lightweight) {
        record->eps_c1 = record->eps_cu1 = _Lightweight_Strain(row.fck);
        record->ecm *= density * density / (NORMAL_WEIGHT_DENSITY * NORMAL_WEIGHT_DENSITY);
    }
}

void Copy_Concrete_Class(Concrete_Class* destination, const Concrete_Class* source)
{
    if (!destination || !source || destination == source) return;
    Concrete_Class copy = *source;
    snprintf(copy.name, sizeof copy.name, "%.49s", source->name);
    *destination = copy;
}

void Old_Class_As_Concrete_Class(Concrete_Class* record, int index)
{
    if (!record || index < 0) return;
    const Old_Concrete_Class& old = OLD_CONCRETE[_Clamp_Index(index, OLD_CONCRETE_CLASSES)];
    snprintf(record->name, sizeof record->name, NOT_STANDARD, old.name);
    record->fck = old.beta_wn * 0.78125;   // beta_WN / 1.28
    record->alpha_cc = 0.85;
    Concrete_Strains_For_Strength(record->fck, &record->eps_c1, &record->eps_cu1);
    record->eps_c2 = -0.002;
    record->eps_cu2 = -0.0035;
    record->n = 2.0;
    record->lightweight = 0;
    record->density = NORMAL_WEIGHT_DENSITY;
    record->auto_modulus = 1;
    record->ecm = old.e_modulus;
}

static void _Init_Steel(Rebar_Steel* record, int index, bool short_name)
{
    if (!record || index < 0 || index >= REBAR_STEELS) return;
    const Steel_Row& row = STEELS[index];
    snprintf(record->name, sizeof record->name, "%s", short_name ? row.short_name : row.name);
    record->fyk = row.fyk;
    record->ftk = row.ftk_factor * row.fyk;
    record->eps_su = row.eps_su;
    record->es = row.es;
}

void Init_Rebar_Steel(Rebar_Steel* record, int index)
{
    _Init_Steel(record, index, false);
}

void Init_Rebar_Steel_Short_Name(Rebar_Steel* record, int index)
{
    _Init_Steel(record, index, true);
}

void Old_Steel_As_Rebar_Steel(Rebar_Steel* record, int index)
{
    if (!record || index < 0) return;
    index = _Clamp_Index(index, OLD_REBAR_STEELS);
    snprintf(record->name, sizeof record->name, NOT_STANDARD, OLD_STEEL[index].name);
    record->fyk = OLD_STEEL[index].beta_s;
    record->ftk = OLD_STEEL_FTK[index];
    record->eps_su = 0.005;
    record->es = 210000000;
}

// ---------------------------------------------------------------------------
// File form
// ---------------------------------------------------------------------------

// Concrete, structure version 1.2: name; fck, alpha_cc, eps_c2, eps_cu2, n;
// lightweight flag; density; a retired double; the automatic-modulus flag
// (since 1.2); Ecm (since 1.1). eps_c1 and eps_cu1 are not stored.
int Read_Concrete_Class(Concrete_Class* record)
{
    if (!record) return 1;
    if (Read_Record_Head_And_Name(record->name, sizeof record->name, CONCRETE_STRUCTURE_VERSION)) {
        return 1;
    }
    // The writer puts the items on the name's line: a token lost or added
    // is refused on it instead of shifting the next record.
    Data_Record_Line();
    bool failed = Read_Item(&record->fck, 'd', 0, 0) || Read_Item(&record->alpha_cc, 'd', 0, 0) ||
                  Read_Item(&record->eps_c2, 'd', 0, 0) || Read_Item(&record->eps_cu2, 'd', 0, 0) ||
                  Read_Item(&record->n, 'd', 0, 0) || Read_Item(&record->lightweight, 'i', 0, 0) ||
                  Read_Item(&record->density, 'd', 0, 0);
    if (!failed) {
        if (!record->lightweight) record->density = NORMAL_WEIGHT_DENSITY;
        double ecm = Concrete_Secant_Modulus(record->fck);
        if (record->lightweight) {
            ecm *= record->density * record->density /
                   (NORMAL_WEIGHT_DENSITY * NORMAL_WEIGHT_DENSITY);
        }
        failed = Skip_Item('d', 0) || Read_Item(&record->auto_modulus, 'i', 1.2, 1) ||
                 Read_Item(&record->ecm, 'd', 1.1, ecm) || Data_Record_Line_End();
    }
    End_Record_Read();
    return failed ? 1 : 0;
}

int Write_Concrete_Class(const Concrete_Class* record)
{
    if (!record) return 1;
    const double retired = 0.0;
    bool failed = Write_Record_Version(CONCRETE_STRUCTURE_VERSION) ||
                  Write_Item(record->name, 't') || Write_Item(&record->fck, 'd') ||
                  Write_Item(&record->alpha_cc, 'd') || Write_Item(&record->eps_c2, 'd') ||
                  Write_Item(&record->eps_cu2, 'd') || Write_Item(&record->n, 'd') ||
                  Write_Item(&record->lightweight, 'i') || Write_Item(&record->density, 'd') ||
                  Write_Item(&retired, 'd') || Write_Item(&record->auto_modulus, 'i') ||
                  Write_Item(&record->ecm, 'd') || End_Record_Write();
    return failed ? 1 : 0;
}

// Steel, structure version 1.0: name; fyk, ftk, eps_su, Es; a retired double.
int Read_Rebar_Steel(Rebar_Steel* record)
{
    if (!record) return 1;
    if (Read_Record_Head_And_Name(record->name, sizeof record->name,
                                  REBAR_STEEL_STRUCTURE_VERSION)) {
        return 1;
    }
    Data_Record_Line();
    bool failed = Read_Item(&record->fyk, 'd', 0, 0) || Read_Item(&record->ftk, 'd', 0, 0) ||
                  Read_Item(&record->eps_su, 'd', 0, 0) || Read_Item(&record->es, 'd', 0, 0) ||
                  Skip_Item('d', 0) || Data_Record_Line_End();
    End_Record_Read();
    return failed ? 1 : 0;
}

int Write_Rebar_Steel(const Rebar_Steel* record)
{
    if (!record) return 1;
    const double retired = 0.0;
    bool failed = Write_Record_Version(REBAR_STEEL_STRUCTURE_VERSION) ||
                  Write_Item(record->name, 't') || Write_Item(&record->fyk, 'd') ||
                  Write_Item(&record->ftk, 'd') || Write_Item(&record->eps_su, 'd') ||
                  Write_Item(&record->es, 'd') || Write_Item(&retired, 'd') || End_Record_Write();
    return failed ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Annex factors
// ---------------------------------------------------------------------------

// The annex's situations are persistent and transient, fatigue, earthquake,
// accidental; the library's 0 persistent, 1 accidental, 2 earthquake,
// 3 fatigue, 4 accidental.
static const int ANNEX_SITUATION[CONCRETE_SITUATIONS] = {0, 3, 2, 1, 3};

void Load_Concrete_Factors(void)
{
    const NAD_EC2_Param* annex = NAD_Get_EC2();
    if (!annex) return;
    s_factors.id = annex->number;
    for (int kind = 0; kind < CONCRETE_SITUATIONS; kind++) {
        s_factors.gamma_c[kind] = annex->gamma_c_a[ANNEX_SITUATION[kind]];
        s_factors.gamma_s[kind] = annex->gamma_s_a[ANNEX_SITUATION[kind]];
    }
    s_factors.gamma_c_ser = annex->gamma_c_ser;
    s_factors.gamma_s_ser = annex->gamma_s_ser;
    s_factors.alpha_cc = annex->alpha_cc;
    s_factors.alpha_lct = annex->alpha_lct;
}

const Concrete_Factors* Concrete_Factor_Record(void)
{
    Load_Concrete_Factors();
    return &s_factors;
}

int Concrete_Factors_Id(void)
{
    Load_Concrete_Factors();
    return s_factors.id;
}

static bool _Is_Situation(int situation)
{
    return situation >= 0 && situation < CONCRETE_SITUATIONS;
}

// f_cd = alpha_cc f_ck / gamma_c (EN 1992-1-1 3.1.6(1)P).
double Concrete_Design_Strength(double f, int situation)
{
    Load_Concrete_Factors();
    if (!_Is_Situation(situation)) return 0.0;
    return f * s_factors.alpha_cc / s_factors.gamma_c[situation];
}

double Concrete_Gamma_C(int situation)
{
    return _Is_Situation(situation) ? s_factors.gamma_c[situation] : 0.0;
}

double Concrete_Gamma_S(int situation)
{
    return _Is_Situation(situation) ? s_factors.gamma_s[situation] : 0.0;
}
