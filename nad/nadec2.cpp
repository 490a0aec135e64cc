// nadec2.cpp - the EN 1992 block of a national annex.
// The section holds thirty lines; the record version (18 when written) stands
// in line 8, and each later line belongs to the version that introduced it, so
// a reader of an older section stops at its version and migrates the values
// that version did not have. A reading that fails leaves the version 0, and a
// record of version 0 never compares equal to another.
#include "nad/nadec2.h"

#include "lib/fieldread.h"
#include "nad/nadapp.h"
#include "nad/nadio.h"
#include "nad/nadnorm.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Turns the EN 1992 record into thirty lines of text and back, and supplies its defaults, value
// ranges, comparison and copy. _Line holds the order of the items on each line and serves writing
// and reading alike, so both change together. Reading starts from the defaults, overwrites them
// line by line as far as the section's version reaches, then lets _Migrate set what that version
// did not carry. _Doubles and _Switches list the fields that comparison goes through. The flags of
// the rules to show are the one piece of shared state; NAD_EC2_Rule_Filter must run before they
// mean anything.
enum { DOUBLE_COUNT = 134, SWITCH_COUNT = 20, MAX_ITEMS = 16 };
enum { LINE_COUNT = 30, VERSION_LINE = 8, SPARE_C_LINE = 4, SPARE_C_ITEM = 3 };
// Indices into s_show, so both have to stay below NAD_EC2_RULES.
enum { RULE_SET_A = 30, RULE_BRIDGES = 31 };

// Room for one word of the file including its terminator.
static const int TOKEN_SIZE = 64;
static const int ODD_VERSION = 12;   // a version whose sections carry extra items

// Position is the index of the class in c_min_dur and dc_dur_gamma; entry 0 stands for no class
// and has cover 0 in the defaults.
static const char* const EXPOSURE_NAMES[NAD_EC2_EXPOSURE_CLASSES] = {
    "---", "X0 ", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
// Same order as joint_c, joint_mu and joint_nu, from the roughest joint to the smoothest.
static const char* const JOINT_NAMES[NAD_EC2_JOINTS] = {"verzahnt", "rau", "glatt",
                                                        "sehr glatt"};
// Same order as the four partial factors of a set; index 3, the accidental situation, is the one
// _Set_Partial_Factors treats separately.
static const char* const SITUATION_NAMES[NAD_EC2_SITUATIONS] = {
    "ständig/veränderlich", "Ermüdung", "Erdbeben", "außergewöhnlich"};

// One flag per rule, all 0 until NAD_EC2_Rule_Filter has run.
static int s_show[NAD_EC2_RULES];

// ---------------------------------------------------------------------------
// Field lists
// ---------------------------------------------------------------------------

// One item of a line of the section: an int or a double field; a partial
// factor of a resistance carries its name and is read as one (at least 1.0),
// a value that scales a resistance its range.
struct Line_Item {
    // Exactly one of i and d is set; writing and reading test i first and take d when it is null.
    int*                   i;
    double*                d;
    // Null for an ordinary value. When set, it selects NAD_Scan_Factor and is the name handed to
    // it.
    const char*            factor;
    // Null unless the line names a range itself; the reader then looks the range up by the field's
    // address with NAD_EC2_Field_Range.
    const NAD_Value_Range* range;
};

static const char* const GAMMA_C_NAMES[NAD_EC2_SITUATIONS] = {"gamma_C", "gamma_C,fat", "gamma_C,E",
                                                              "gamma_C,acc"};
static const char* const GAMMA_S_NAMES[NAD_EC2_SITUATIONS] = {"gamma_S", "gamma_S,fat", "gamma_S,E",
                                                              "gamma_S,acc"};

// ---------------------------------------------------------------------------
// Ranges of the fields
// ---------------------------------------------------------------------------

static const double FIELD_MAX = 99999.0;   // the widest field of the page, "%5.0f"

// Clauses of EN 1992-1-1 unless stated. Partial factors gamma_C and gamma_S
// are read as factors of a resistance (NAD_Scan_Factor), alpha_cc by
// NAD_RANGE_ALPHA_CC.
const NAD_Value_Range NAD_EC2_RANGES[NAD_EC2_RANGE_COUNT] = {
    // covers and their tolerances (lengths, cm): not negative
    {"c_min,dur", 0.0, FIELD_MAX, "EN 1992-1-1 4.4.1.2(5), nicht negativ"},
    {"Delta c_dur,gamma", 0.0, FIELD_MAX, "EN 1992-1-1 4.4.1.2(6), nicht negativ"},
    {"Delta c_dur,st", 0.0, FIELD_MAX, "EN 1992-1-1 4.4.1.2(7), nicht negativ"},
    {"Delta c_dur,add", 0.0, FIELD_MAX, "EN 1992-1-1 4.4.1.2(8), nicht negativ"},
    {"Delta c_dev", 0.0, FIELD_MAX, "EN 1992-1-1 4.4.1.3(1)P, nicht negativ"},
    // reduction factors of a strength: 0 .. 1
    {"alpha_ct", 0.0, 1.0, "EN 1992-1-1 3.1.6(2)P, Abminderung"},
    {"alpha_cc,pl", 0.0, 1.0, "EN 1992-1-1 12.3.1(1), Abminderung"},
    {"alpha_ct,pl", 0.0, 1.0, "EN 1992-1-1 12.3.1(1), Abminderung"},
    {"alpha_lcc", 0.0, 1.0, "EN 1992-1-1 11.3.5(1), Abminderung"},
    {"alpha_lct", 0.0, 1.0, "EN 1992-1-1 11.3.5(2), Abminderung"},
    // the other factors: not negative
    {"gamma_cE", 0.0, FIELD_MAX, "EN 1992-1-1 5.8.6(3), nicht negativ"},
    {"A_s,min-Faktor", 0.0, FIELD_MAX, "EN 1992-1-1 9.2.1.1(1), nicht negativ"},
    {"A_s,min-Faktor (Stütze)", 0.0, FIELD_MAX, "EN 1992-1-1 9.5.2(2), nicht negativ"},
    {"A_s,vmin-Faktor", 0.0, FIELD_MAX, "EN 1992-1-1 9.6.2(1), nicht negativ"},
    {"A_s,min-Faktor von b_t d", 0.0, FIELD_MAX, "EN 1992-1-1 9.2.1.1(1), nicht negativ"},
    {"A_s,min-Faktor von A_c", 0.0, FIELD_MAX, "EN 1992-1-1 9.5.2(2), nicht negativ"},
    {"k_1", 0.0, FIELD_MAX, "EN 1992-1-1 5.5(4), nicht negativ"},
    {"k_2", 0.0, FIELD_MAX, "EN 1992-1-1 5.5(4), nicht negativ"},
    {"k_3", 0.0, FIELD_MAX, "EN 1992-1-1 5.5(4), nicht negativ"},
    {"k_4", 0.0, FIELD_MAX, "EN 1992-1-1 5.5(4), nicht negativ"},
    {"k_5", 0.0, FIELD_MAX, "EN 1992-1-1 5.5(4), nicht negativ"},
    {"k_6", 0.0, FIELD_MAX, "EN 1992-1-1 5.5(4), nicht negativ"},
    {"C_Rd,c-Faktor", 0.0, FIELD_MAX, "EN 1992-1-1 6.2.2(1), nicht negativ"},
    {"v_min", 0.0, FIELD_MAX, "EN 1992-1-1 6.2.2(1), nicht negativ"},
    {"k_1 (Querkraft)", 0.0, FIELD_MAX, "EN 1992-1-1 6.2.2(1), nicht negativ"},
    {"nu", 0.0, FIELD_MAX, "EN 1992-1-1 6.2.2(6), nicht negativ"},
    {"nu (Torsion)", 0.0, FIELD_MAX, "EN 1992-1-1 6.3.2(4), nicht negativ"},
    {"C_lRd,c-Faktor", 0.0, FIELD_MAX, "EN 1992-1-1 11.6.1(1), nicht negativ"},
    {"v_l,min", 0.0, FIELD_MAX, "EN 1992-1-1 11.6.1(1), nicht negativ"},
    {"k_1 (Leichtbeton)", 0.0, FIELD_MAX, "EN 1992-1-1 11.6.1(1), nicht negativ"},
    {"nu_l", 0.0, FIELD_MAX, "EN 1992-1-1 11.6.1(2), nicht negativ"},
    {"nu_l (Torsion)", 0.0, FIELD_MAX, "EN 1992-1-1 11.6.1(2), nicht negativ"},
    {"cot theta_min", 0.0, FIELD_MAX, "EN 1992-1-1 6.2.3(2), nicht negativ"},
    {"cot theta_max", 0.0, FIELD_MAX, "EN 1992-1-1 6.2.3(2), nicht negativ"},
    {"nu_1", 0.0, FIELD_MAX, "EN 1992-1-1 6.2.3(3), nicht negativ"},
    {"nu_1l", 0.0, FIELD_MAX, "EN 1992-1-1 11.6.2(1), nicht negativ"},
    {"alpha_cw", 0.0, FIELD_MAX, "EN 1992-1-1 6.2.3(3), nicht negativ"},
    {"k (Platte und Steg)", 0.0, FIELD_MAX, "EN 1992-1-1 6.2.4(6), nicht negativ"},
    {"c (Fuge)", 0.0, FIELD_MAX, "EN 1992-1-1 6.2.5(2), nicht negativ"},
    {"mu (Fuge)", 0.0, FIELD_MAX, "EN 1992-1-1 6.2.5(2), nicht negativ"},
    {"nu (Fuge)", 0.0, FIELD_MAX, "EN 1992-1-1 6.2.5(2), nicht negativ"},
    {"rho_w,min-Faktor", 0.0, FIELD_MAX, "EN 1992-1-1 9.2.2(5), nicht negativ"},
    {"cot theta_f (Zuggurt)", 0.0, FIELD_MAX, "EN 1992-1-1 6.2.4(4), nicht negativ"},
    {"cot theta_f (Druckgurt)", 0.0, FIELD_MAX, "EN 1992-1-1 6.2.4(4), nicht negativ"},
    {"k_p", 0.0, FIELD_MAX, "EN 1992-1-1 12.6.3(2), nicht negativ"},
    {"k_3 (Rissbreite)", 0.0, FIELD_MAX, "EN 1992-1-1 7.3.4(3), nicht negativ"},
    {"k_4 (Rissbreite)", 0.0, FIELD_MAX, "EN 1992-1-1 7.3.4(3), nicht negativ"},
    {"k_1 (Ermüdung)", 0.0, FIELD_MAX, "EN 1992-1-1 6.8.7(1), nicht negativ"},
    {"gamma_F,fat", 0.0, FIELD_MAX, "EN 1992-1-1 6.8.4(1), nicht negativ"},
    {"K (Tragsystem)", 0.0, FIELD_MAX, "EN 1992-1-1 7.4.2(2), nicht negativ"},
    {"k_1 (Stababstand)", 0.0, FIELD_MAX, "EN 1992-1-1 8.2(2), nicht negativ"},
    {"beta_1", 0.0, FIELD_MAX, "EN 1992-1-1 9.2.1.2(1), nicht negativ"},
    {"beta_2", 0.0, FIELD_MAX, "EN 1992-1-1 9.2.1.4(1), nicht negativ"},
    // theta_0 = 1 / value: a denominator below 1 is an inclination over 1
    {"Nenner von theta_0", 1.0, FIELD_MAX, "EN 1992-1-1 5.2(6), theta_0 = 1 / Nenner"},
    {"lambda_c-Faktor", 0.0, FIELD_MAX, "EN 1992-1-2 5.3.3(1), nicht negativ"},
    {"k (Brand)", 0.0, FIELD_MAX, "EN 1992-1-2 6.4.2.1(3), nicht negativ"},
    {"k_m (Brand)", 0.0, FIELD_MAX, "EN 1992-1-2 6.4.2.2(2), nicht negativ"},
    {"lambda_lim-Faktor", 0.0, FIELD_MAX, "EN 1992-1-1 5.8.3.1(1), nicht negativ"},
    {"r (Vorspannung)", 0.0, FIELD_MAX, "EN 1992-1-1 5.10.9(1)P, nicht negativ"},
    // EN 1992-2, in the order of NAD_EC2_Param::bridge, k_stress, bridge_as_min
    {"alpha_cc (Brücken)", 0.8, 1.0, "EN 1992-2 3.1.6(101)P"},
    {"alpha_ct (Brücken)", 0.0, 1.0, "EN 1992-2 3.1.6(102)P, Abminderung"},
    {"C_Rd,c-Faktor (Brücken)", 0.0, FIELD_MAX, "EN 1992-2 6.2.2(101), nicht negativ"},
    {"v_min (Brücken)", 0.0, FIELD_MAX, "EN 1992-2 6.2.2(101), nicht negativ"},
    {"k_1 (Brücken)", 0.0, FIELD_MAX, "EN 1992-2 6.2.2(101), nicht negativ"},
    {"cot theta_min (Brücken)", 0.0, FIELD_MAX, "EN 1992-2 6.2.3(103), nicht negativ"},
    {"cot theta_max (Brücken)", 0.0, FIELD_MAX, "EN 1992-2 6.2.3(103), nicht negativ"},
    {"alpha_cw (Brücken)", 0.0, FIELD_MAX, "EN 1992-2 6.2.3(103), nicht negativ"},
    {"nu_1 (Brücken)", 0.0, FIELD_MAX, "EN 1992-2 6.2.3(103), nicht negativ"},
    {"k_1 (Ermüdung, Brücken)", 0.0, FIELD_MAX, "EN 1992-2 6.8.7(101), nicht negativ"},
    {"k_1 (Spannungen)", 0.0, FIELD_MAX, "EN 1992-2 7.2(102), nicht negativ"},
    {"k_2 (Spannungen)", 0.0, FIELD_MAX, "EN 1992-2 7.2(102), nicht negativ"},
    {"k_3 (Spannungen)", 0.0, FIELD_MAX, "EN 1992-2 7.2(102), nicht negativ"},
    {"k_4 (Spannungen)", 0.0, FIELD_MAX, "EN 1992-2 7.2(102), nicht negativ"},
    {"k_5 (Spannungen)", 0.0, FIELD_MAX, "EN 1992-2 7.2(102), nicht negativ"},
    {"A_s,min-Faktor (Stütze, Brücken)", 0.0, FIELD_MAX, "EN 1992-2 9.5.2(2), nicht negativ"},
    {"A_s,min-Faktor von A_c (Brücken)", 0.0, FIELD_MAX, "EN 1992-2 9.5.2(2), nicht negativ"},
};

// A run of count fields from first that take the range of index range, or,
// with step, the ranges range, range + 1, ... one a field.
struct EC2_Field_Run {
    // Points into the record that was passed in, so a run describes that one record only.
    const double* first;
    int           count;
    // Index into NAD_EC2_RANGES. The table is positional: inserting a row shifts the index of all
    // rows after it, and the runs below have to follow.
    int           range;
    // 0 gives one range to the whole run, 1 gives consecutive ranges to consecutive fields.
    int           step;
};

// Finds the range of a field by its address inside the record, so field must point into r itself
// and not into a copy. Partial factors and spare values stand in no run and get the general range
// NAD_RANGE_EC2_FIELD, as does a null argument. The result points to static data and is never
// null.
const NAD_Value_Range* NAD_EC2_Field_Range(const NAD_EC2_Param* r, const double* field)
{
    if (!r || !field) return &NAD_RANGE_EC2_FIELD;
    if (field == &r->alpha_cc) return &NAD_RANGE_ALPHA_CC;
    // Rebuilt at each call because the addresses depend on r. The runs do not overlap, so their
    // order does not affect the result.
    const EC2_Field_Run runs[] = {
        {r->c_min_dur, NAD_EC2_EXPOSURE_CLASSES, 0, 0},
        {r->dc_dur_gamma, NAD_EC2_EXPOSURE_CLASSES, 1, 0},
        {&r->dc_dur_st, 1, 2, 0},
        {&r->dc_dur_add, 1, 3, 0},
        {&r->dc_dev, 1, 4, 0},
        {&r->alpha_ct, 1, 5, 0},
        {&r->alpha_cc_pl, 1, 6, 0},
        {&r->alpha_ct_pl, 1, 7, 0},
        {&r->alpha_lcc, 1, 8, 0},
        {&r->alpha_lct, 1, 9, 0},
        {&r->gamma_ce, 1, 10, 0},
        {&r->as_min_factor, 1, 11, 0},
        {&r->as_min_col_factor, 1, 12, 0},
        {&r->as_vmin_factor, 1, 13, 0},
        {&r->as_min_lower_factor, 1, 14, 0},
        {&r->as_min_col_factor2, 1, 15, 0},
        {r->k_redistribution, 6, 16, 1},
        {&r->c_rdc_factor, 1, 22, 0},
        {&r->v_min_factor, 1, 23, 0},
        {&r->k1_shear, 1, 24, 0},
        {&r->nu, 1, 25, 0},
        {&r->nu_t, 1, 26, 0},
        {&r->c_lrdc_factor, 1, 27, 0},
        {&r->vl_min_factor, 1, 28, 0},
        {&r->kl1, 1, 29, 0},
        {&r->nu_l, 1, 30, 0},
        {&r->nu_l_torsion, 1, 31, 0},
        {&r->cot_theta_min, 1, 32, 0},
        {&r->cot_theta_max, 1, 33, 0},
        {&r->nu1, 1, 34, 0},
        {&r->nu1_l, 1, 35, 0},
        {&r->alpha_cw, 1, 36, 0},
        {&r->k_joint, 1, 37, 0},
        {r->joint_c, NAD_EC2_JOINTS, 38, 0},
        {r->joint_mu, NAD_EC2_JOINTS, 39, 0},
        {r->joint_nu, NAD_EC2_JOINTS, 40, 0},
        {&r->rho_w_min_factor, 1, 41, 0},
        {&r->cot_theta_f_tension, 1, 42, 0},
        {&r->cot_theta_f_compression, 1, 43, 0},
        {&r->kp, 1, 44, 0},
        {&r->k3_crack, 1, 45, 0},
        {&r->k4_crack, 1, 46, 0},
        {&r->k1_fatigue, 1, 47, 0},
        {&r->gamma_f_fat, 1, 48, 0},
        {r->k_system, 5, 49, 0},
        {&r->k1_bar_spacing, 1, 50, 0},
        {&r->beta1, 1, 51, 0},
        {&r->beta2, 1, 52, 0},
        {&r->theta0_denominator, 1, 53, 0},
        {&r->lambda_c_factor, 1, 54, 0},
        {&r->k_fire, 1, 55, 0},
        {&r->km_fire, 1, 56, 0},
        {&r->lambda_lim_factor, 1, 57, 0},
        {r->prestress, 4, 58, 0},
        {r->bridge, NAD_EC2_BRIDGE_VALUES, 59, 1},
        {r->k_stress, 5, 69, 1},
        {r->bridge_as_min, 2, 74, 1},
    };
    for (const EC2_Field_Run& run : runs) {
        // The pointer difference is the element number. For k_redistribution[2] the run starts at
        // range 16 with step 1, giving 16 + 1 * 2 = 18, the row "k_3"; for joint_mu[2] the step is
        // 0 and the row stays 39.
        if (field >= run.first && field < run.first + run.count)
            return &NAD_EC2_RANGES[run.range + run.step * (int)(field - run.first)];
    }
    return &NAD_RANGE_EC2_FIELD;
}

static int _Add(Line_Item* items, int n, int* field)
{
    items[n] = {field, nullptr, nullptr, nullptr};
    return n + 1;
}

// Appends count consecutive doubles, by default one. The items hold addresses, not values, so the
// same list serves to write a record and to fill it.
static int _Add(Line_Item* items, int n, double* fields, int count = 1)
{
    for (int k = 0; k < count; k++) items[n++] = {nullptr, fields + k, nullptr, nullptr};
    return n;
}

// The items of line 1 to 30 of the section (none for the version line).
static int _Line(NAD_EC2_Param* r, int line, Line_Item* items)
{
    int n = 0;
    double* k = r->k_redistribution;
    // The order of the calls and of the brace lists below is the order of the items in the file.
    // Reordering them would give old sections a different meaning without any error in reading.
    switch (line) {
    case 1:
        for (int* form : {&r->form_k2, &r->form_k4, &r->form_as_min, &r->form_v_min, &r->form_nu,
                          &r->form_vl_min, &r->form_nu_l, &r->form_nu1, &r->form_rho_w_min}) {
            n = _Add(items, n, form);
        }
        for (double* d : {&r->dc_dev, &r->dc_dur_st, &r->dc_dur_add, &r->gamma_f_fat, &r->alpha_ct}) {
            n = _Add(items, n, d);
        }
        return n;
    case 2:
        for (double* d : {&r->as_min_factor, &r->rho_w_min_factor, &r->cot_theta_f_tension,
                          &r->cot_theta_f_compression}) {
            n = _Add(items, n, d);
        }
        return _Add(items, n, k, 4);
    case 3:
        n = _Add(items, n, k + 4, 2);
        for (double* d : {&r->nu_t, &r->c_rdc_factor, &r->v_min_factor, &r->k1_shear, &r->nu,
                          &r->c_lrdc_factor, &r->vl_min_factor, &r->kl1}) {
            n = _Add(items, n, d);
        }
        return n;
    case 4:
        // spare_c must stay fourth in this list, because _Read_First_Lines takes the item at
        // SPARE_C_ITEM as a word instead of a number.
        for (double* d : {&r->nu_l, &r->cot_theta_min, &r->cot_theta_max, &r->spare_c, &r->nu1,
                          &r->alpha_cw, &r->k_joint, &r->k1_fatigue, &r->k3_crack, &r->k4_crack}) {
            n = _Add(items, n, d);
        }
        return n;
    case 5:
        for (int j = 0; j < NAD_EC2_JOINTS; j++) {
            n = _Add(items, n, &r->joint_c[j]);
            n = _Add(items, n, &r->joint_mu[j]);
        }
        return n;
    case 6: return _Add(items, n, r->c_min_dur, NAD_EC2_EXPOSURE_CLASSES);
    case 7: return _Add(items, n, r->dc_dur_gamma, NAD_EC2_EXPOSURE_CLASSES);
    case 9:
        n = _Add(items, n, &r->form_nu1_l);
        n = _Add(items, n, &r->nu1_l);
        // Item 2 of the line; _Read_Later_Lines drops it for the odd version with the mask 4,
        // which is 1 << 2.
        return _Add(items, n, &r->spare_b);
    case 10:
        n = _Add(items, n, &r->form_as_min_col);
        n = _Add(items, n, &r->as_min_col_factor);
        n = _Add(items, n, &r->form_as_vmin);
        return _Add(items, n, &r->as_vmin_factor);
    case 11:
        n = _Add(items, n, &r->thermal_switch);
        n = _Add(items, n, &r->lambda_c_factor);
        return _Add(items, n, &r->steel_class_fire);
    case 12: return _Add(items, n, r->k_system, 5);
    case 13:
        for (double* d : {&r->alpha_cc, &r->alpha_cc_pl, &r->alpha_ct_pl}) n = _Add(items, n, d);
        // Item 0 is alpha_cc. Naming the range here sends it through NAD_Scan_Ranged, while fields
        // without one go through NAD_Scan_Double_Within.
        items[0].range = &NAD_RANGE_ALPHA_CC;
        return n;
    case 14: return _Add(items, n, &r->kp);
    case 15:
        for (double* d : {&r->beta1, &r->nu_l_torsion, &r->k1_bar_spacing, &r->beta2,
                          &r->gamma_c_ser, &r->gamma_s_ser, &r->as_min_col_factor2,
                          &r->as_min_lower_factor}) {
            n = _Add(items, n, d);
        }
        items[4].factor = "gamma_C,ser";
        items[5].factor = "gamma_S,ser";
        return n;
    case 16:
    case 28:
        for (int s = 0; s < NAD_EC2_SITUATIONS; s++) {
            n = _Add(items, n, line == 16 ? &r->gamma_c_a[s] : &r->gamma_c_b[s]);
            // n has already moved on, so n - 1 is the item just added.
            items[n - 1].factor = GAMMA_C_NAMES[s];
            n = _Add(items, n, line == 16 ? &r->gamma_s_a[s] : &r->gamma_s_b[s]);
            items[n - 1].factor = GAMMA_S_NAMES[s];
        }
        return n;
    case 17:
        n = _Add(items, n, &r->spare_switch);
        // The annex number arrives only here, with version 7 or later; _Migrate depends on it. In
        // older sections it stays 0.
        return _Add(items, n, &r->number);
    case 18: return _Add(items, n, r->joint_nu, NAD_EC2_JOINTS);
    case 19:
        n = _Add(items, n, &r->alpha_lcc);
        return _Add(items, n, &r->alpha_lct);
    case 20:
        n = _Add(items, n, &r->concrete_class_fire);
        return _Add(items, n, &r->k_fire);
    case 21: return _Add(items, n, &r->gamma_ce);
    case 22: return _Add(items, n, &r->km_fire);
    case 23:
        n = _Add(items, n, &r->form_lambda_lim);
        return _Add(items, n, &r->lambda_lim_factor);
    case 24: return _Add(items, n, &r->spare_a);
    case 25:
        // Twelve items on one line: the ten bridge values followed by the two reinforcement
        // factors.
        n = _Add(items, n, r->bridge, NAD_EC2_BRIDGE_VALUES);
        return _Add(items, n, r->bridge_as_min, 2);
    case 26:
        for (int* form : {&r->form_bridge_as_min_col, &r->form_bridge_v_min, &r->form_bridge_nu1}) {
            n = _Add(items, n, form);
        }
        return n;
    case 27: return _Add(items, n, r->k_stress, 5);
    case 29:
        // The file order differs from the array order: elements 1 and 2 change places. The
        // defaults 1.05, 1.1, 0.95, 0.9 are therefore written as 1.05 0.95 1.1 0.9.
        for (int p : {0, 2, 1, 3}) n = _Add(items, n, &r->prestress[p]);
        return n;
    case 30: return _Add(items, n, &r->theta0_denominator);
    // The version line and a line number out of range give no items, so reading or writing such a
    // list does nothing and succeeds.
    default: return 0;
    }
}

// Appends the addresses of count consecutive fields to out from position n and returns the next
// free position.
static int _Put(double** out, int n, double* fields, int count)
{
    for (int i = 0; i < count; i++) out[n++] = fields + i;
    return n;
}

// Every double of the record but spare values B and C, in record order.
static void _Doubles(NAD_EC2_Param* r, double* out[DOUBLE_COUNT])
{
    // The total must be exactly DOUBLE_COUNT: 40 up to the partial factors, 57 after the first
    // loop, 63 with the redistribution coefficients, 80 after the second loop, 92 with the joints,
    // 100, 105 and 113 up to the fire and lambda_lim values, then 10 + 5 + 2 + 4 make 134. One
    // entry more would write past the array; one fewer would leave a pointer unset that
    // NAD_EC2_Differs follows.
    int n = 0;
    n = _Put(out, n, r->c_min_dur, NAD_EC2_EXPOSURE_CLASSES);
    n = _Put(out, n, r->dc_dur_gamma, NAD_EC2_EXPOSURE_CLASSES);
    n = _Put(out, n, r->gamma_c_a, NAD_EC2_SITUATIONS);
    n = _Put(out, n, r->gamma_s_a, NAD_EC2_SITUATIONS);
    n = _Put(out, n, r->gamma_c_b, NAD_EC2_SITUATIONS);
    n = _Put(out, n, r->gamma_s_b, NAD_EC2_SITUATIONS);
    for (double* d : {&r->gamma_c_ser, &r->gamma_s_ser, &r->dc_dev, &r->dc_dur_st,
                      &r->dc_dur_add, &r->alpha_cc, &r->alpha_ct, &r->alpha_cc_pl,
                      &r->alpha_ct_pl, &r->alpha_lcc, &r->alpha_lct, &r->gamma_ce,
                      &r->as_min_factor, &r->as_min_col_factor, &r->as_vmin_factor,
                      &r->as_min_lower_factor, &r->as_min_col_factor2}) {
        n = _Put(out, n, d, 1);
    }
    n = _Put(out, n, r->k_redistribution, 6);
    for (double* d : {&r->spare_a, &r->c_rdc_factor, &r->v_min_factor, &r->k1_shear, &r->nu,
                      &r->nu_t, &r->c_lrdc_factor, &r->vl_min_factor, &r->kl1, &r->nu_l,
                      &r->nu_l_torsion, &r->cot_theta_min, &r->cot_theta_max, &r->nu1,
                      &r->nu1_l, &r->alpha_cw, &r->k_joint}) {
        n = _Put(out, n, d, 1);
    }
    n = _Put(out, n, r->joint_c, NAD_EC2_JOINTS);
    n = _Put(out, n, r->joint_mu, NAD_EC2_JOINTS);
    n = _Put(out, n, r->joint_nu, NAD_EC2_JOINTS);
    for (double* d : {&r->rho_w_min_factor, &r->cot_theta_f_tension,
                      &r->cot_theta_f_compression, &r->kp, &r->k3_crack, &r->k4_crack,
                      &r->k1_fatigue, &r->gamma_f_fat}) {
        n = _Put(out, n, d, 1);
    }
    n = _Put(out, n, r->k_system, 5);
    for (double* d : {&r->k1_bar_spacing, &r->beta1, &r->beta2, &r->theta0_denominator,
                      &r->lambda_c_factor, &r->k_fire, &r->km_fire, &r->lambda_lim_factor}) {
        n = _Put(out, n, d, 1);
    }
    n = _Put(out, n, r->bridge, NAD_EC2_BRIDGE_VALUES);
    n = _Put(out, n, r->k_stress, 5);
    n = _Put(out, n, r->bridge_as_min, 2);
    _Put(out, n, r->prestress, 4);
}

// The switches: the twelve form switches of EN 1992-1-1, the fire switches,
// the lambda_lim form, the three bridge forms and the spare switch.
static void _Switches(NAD_EC2_Param* r, int* out[SWITCH_COUNT])
{
    // Too many entries fail to compile, but raising SWITCH_COUNT without adding an entry leaves a
    // null pointer at the end, which the callers would dereference.
    int* const all[SWITCH_COUNT] = {
        &r->form_as_min,     &r->form_as_min_col,   &r->form_as_vmin,
        &r->form_k2,         &r->form_k4,           &r->form_v_min,
        &r->form_nu,         &r->form_vl_min,       &r->form_nu_l,
        &r->form_nu1,        &r->form_nu1_l,        &r->form_rho_w_min,
        &r->thermal_switch,  &r->steel_class_fire,  &r->concrete_class_fire,
        &r->form_lambda_lim, &r->form_bridge_as_min_col, &r->form_bridge_v_min,
        &r->form_bridge_nu1, &r->spare_switch};
    memcpy(out, all, sizeof all);
}

// Copies count doubles; source and target must not overlap.
static void _Set(double* to, const double* values, int count)
{
    memcpy(to, values, sizeof(double) * (size_t)count);
}

// ---------------------------------------------------------------------------
// Defaults
// ---------------------------------------------------------------------------

static void _Names(NAD_EC2_Param* r)
{
    // The names are part of the record but not of the section, so they come from these tables each
    // time and are never read from the file.
    for (int i = 0; i < NAD_EC2_EXPOSURE_CLASSES; i++) {
        NAD_Copy_Name(r->exposure_name[i], sizeof r->exposure_name[i], EXPOSURE_NAMES[i]);
    }
    for (int i = 0; i < NAD_EC2_JOINTS; i++) {
        NAD_Copy_Name(r->joint_name[i], sizeof r->joint_name[i], JOINT_NAMES[i]);
    }
    for (int i = 0; i < NAD_EC2_SITUATIONS; i++) {
        NAD_Copy_Name(r->situation_name[i], sizeof r->situation_name[i], SITUATION_NAMES[i]);
    }
}

// The partial factors of one set: gamma_c 1.5 but in the accidental situation,
// gamma_s of the persistent, fatigue and earthquake situations and of the
// accidental one.
static void _Set_Partial_Factors(double gamma_c[4], double gamma_s[4], double accidental_c,
                                 double steel, double accidental_s)
{
    // Index 3 is the accidental situation. With the arguments 1.2, 1.15, 1.0 the set becomes
    // concrete 1.5, 1.5, 1.5, 1.2 and steel 1.15, 1.15, 1.15, 1.0.
    const double c[4] = {1.5, 1.5, 1.5, accidental_c};
    const double s[4] = {steel, steel, steel, accidental_s};
    _Set(gamma_c, c, 4);
    _Set(gamma_s, s, 4);
}

// Overwrites the whole record with the recommended values and returns it, or null for null.
// Whatever it held is lost, including the annex number, which becomes 0; NAD_EC2_Set_Number has to
// come after this call.
NAD_EC2_Param* NAD_EC2_Defaults(NAD_EC2_Param* r)
{
    if (!r) return nullptr;
    // Fields not named further down keep this 0, among them dc_dur_gamma, dc_dur_st, dc_dur_add,
    // the annex number and the spare values B and C.
    memset(r, 0, sizeof *r);
    // Any version above 0 makes the record comparable in NAD_EC2_Differs; NAD_EC2_Read puts it
    // back to 0 until the reading has succeeded.
    r->version = 1;
    _Names(r);
    // In centimetres and in the order of EXPOSURE_NAMES, for example 1.5 for XC1 at index 2 and
    // 4.5 for XS3 at index 11.
    const double c_min_dur[] = {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5};
    _Set(r->c_min_dur, c_min_dur, NAD_EC2_EXPOSURE_CLASSES);
    _Set_Partial_Factors(r->gamma_c_a, r->gamma_s_a, 1.2, 1.15, 1.0);
    _Set_Partial_Factors(r->gamma_c_b, r->gamma_s_b, 1.2, 1.15, 1.0);
    r->gamma_c_ser = r->gamma_s_ser = 1.0;
    r->dc_dev = 1.0;
    r->alpha_cc = r->alpha_ct = 1.0;
    r->alpha_cc_pl = r->alpha_ct_pl = 0.8;
    r->alpha_lcc = r->alpha_lct = 0.85;
    r->gamma_ce = 1.2;
    r->as_min_factor = 0.26;
    r->as_min_col_factor = 0.1;
    r->as_vmin_factor = 0.002;
    r->as_min_lower_factor = 0.0013;
    r->as_min_col_factor2 = 0.002;
    const double k[6] = {0.44, 1.25, 0.54, 1.25, 0.7, 0.8};
    _Set(r->k_redistribution, k, 6);
    r->spare_a = 0.7;
    r->c_rdc_factor = 0.18;
    r->v_min_factor = 0.0525;
    r->k1_shear = 0.15;
    r->nu = r->nu_t = 0.6;
    r->c_lrdc_factor = 0.15;
    r->vl_min_factor = 0.042;
    r->kl1 = 0.15;
    r->nu_l = r->nu_l_torsion = 0.5;
    r->cot_theta_min = 1.0;
    r->cot_theta_max = 2.5;
    r->nu1 = 0.6;
    r->nu1_l = 0.5;
    r->alpha_cw = 1.0;
    r->k_joint = 0.4;
    const double joint_c[4] = {0.5, 0.4, 0.2, 0.05}, joint_mu[4] = {0.9, 0.7, 0.6, 0.5};
    _Set(r->joint_c, joint_c, 4);
    _Set(r->joint_mu, joint_mu, 4);
    // Takes nu as set above, 0.6, so it has to follow that assignment.
    for (double& nu : r->joint_nu) nu = r->nu;
    r->rho_w_min_factor = 0.08;
    r->cot_theta_f_tension = 1.0;
    r->cot_theta_f_compression = 1.2;
    r->kp = 1.5;
    r->k3_crack = 3.4;
    r->k4_crack = 0.425;
    r->k1_fatigue = 0.85;
    r->gamma_f_fat = 1.0;
    const double k_system[5] = {1.0, 1.3, 1.5, 1.2, 0.4};
    _Set(r->k_system, k_system, 5);
    r->k1_bar_spacing = 1.0;
    r->beta1 = 0.15;
    r->beta2 = 0.25;
    // Stored as the denominator: 200 means theta_0 = 1 / 200 = 0.005.
    r->theta0_denominator = 200;
    r->lambda_c_factor = 0.5;
    r->k_fire = 1.1;
    r->km_fire = 0.95;
    r->lambda_lim_factor = 10.78;
    // Order of the bridge rows in NAD_EC2_RANGES: the 1.0 and 2.5 at indices 5 and 6 are the
    // limits of cot theta, the last value is k_1 for fatigue.
    const double bridge[NAD_EC2_BRIDGE_VALUES] = {0.85, 1.0, 0.18, 0.0525, 0.15,
                                                  1.0,  2.5, 1.0,  0.6,    0.85};
    _Set(r->bridge, bridge, NAD_EC2_BRIDGE_VALUES);
    const double k_stress[5] = {0.6, 0.45, 0.8, 1.0, 0.65};
    _Set(r->k_stress, k_stress, 5);
    r->bridge_as_min[0] = 0.1;
    r->bridge_as_min[1] = 0.002;
    const double prestress[4] = {1.05, 1.1, 0.95, 0.9};
    _Set(r->prestress, prestress, 4);
    int* switches[SWITCH_COUNT];
    _Switches(r, switches);
    // Sets all twenty switches to 2 first; the four whose default differs are corrected right
    // after, so those lines must stay below the loop.
    for (int* form : switches) *form = 2;
    r->thermal_switch = 1;
    r->steel_class_fire = 0;
    r->concrete_class_fire = 1;
    r->spare_switch = 0;
    return r;
}

// The values of the older German concrete standard for every code but EN 1992
// (4) and EN 1992-2 (21); the stress limits of EN 1992-2 and the prestress
// scatter keep what the record held.
static void _Older_German_Values(NAD_EC2_Param* r)
{
    // Works on a record that NAD_EC2_Defaults has just filled: fields not assigned here, such as
    // c_lrdc_factor, beta2 or theta0_denominator, keep the recommended value.
    const double c_min_dur[] = {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0};
    const double dc_dur_gamma[] = {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0};
    _Set(r->c_min_dur, c_min_dur, NAD_EC2_EXPOSURE_CLASSES);
    _Set(r->dc_dur_gamma, dc_dur_gamma, NAD_EC2_EXPOSURE_CLASSES);
    // Changes only the accidental concrete factor of set A; its other factors stay as the defaults
    // left them.
    r->gamma_c_a[3] = 1.3;
    _Set_Partial_Factors(r->gamma_c_b, r->gamma_s_b, 1.3, 1.5, 1.3);
    r->dc_dev = 1.5;
    r->alpha_cc = 0.85;
    r->alpha_cc_pl = 0.85;
    r->alpha_ct_pl = 1.0;
    r->alpha_lcc = 0.75;
    r->alpha_lct = 1.0;
    r->gamma_ce = 1.5;
    r->as_min_factor = 1.0;
    r->as_min_col_factor = 0.15;
    r->as_vmin_factor = 0.0015;
    r->as_min_lower_factor = r->as_min_col_factor2 = 0;
    const double k[4] = {0.64, 0.8, 0.72, 0.8};
    // Replaces the first four coefficients only. Element 4 keeps the default 0.7, and element 5 is
    // set on the next line.
    _Set(r->k_redistribution, k, 4);
    r->k_redistribution[5] = 0.85;
    r->spare_a = 0.8;
    r->c_rdc_factor = 0.15;
    r->v_min_factor = 0;
    r->k1_shear = 0.12;
    r->nu = r->nu_t = 0.75;
    r->vl_min_factor = 0;
    r->kl1 = 0.12;
    r->nu_l = r->nu_l_torsion = 0.75;
    // The cotangent of 60 degrees; the upper limit 3.0 corresponds to about 18.4 degrees.
    r->cot_theta_min = 0.5773503;
    r->cot_theta_max = 3.0;
    r->nu1 = r->nu1_l = 0.75;
    r->k_joint = 0;
    r->rho_w_min_factor = 0.16;
    r->kp = 1.0;
    r->k3_crack = 0;
    // This is 1 / 3.6. The section is written with six decimals, so it comes back from a file as
    // 0.277778.
    r->k4_crack = 0.2777777777777778;
    r->k1_fatigue = 1.0;
    const double k_system[5] = {1.0, 0.8, 0.6, 0.7, 2.4};
    _Set(r->k_system, k_system, 5);
    r->beta1 = 0.25;
    r->lambda_c_factor = 0;
    r->k_fire = r->km_fire = 1.0;
    r->lambda_lim_factor = 16.0;
    const double bridge[NAD_EC2_BRIDGE_VALUES] = {0.85, 1.0, 0.15, 0, 0.12,
                                                  0.5773503, 3.0, 1.0, 0.75, 1.0};
    _Set(r->bridge, bridge, NAD_EC2_BRIDGE_VALUES);
    r->bridge_as_min[0] = 0.15;
    r->bridge_as_min[1] = 0;
    // The two redistribution switches go to 1; the remaining form switches keep the 2 of the
    // defaults.
    r->form_k2 = r->form_k4 = 1;
    // The joints of DIN 1045-1 in the old edition, else of its later one.
    const int old = Get_Norm_Old_Edition() == 1;
    const double c_old[4] = {2.4, 2.0, 1.4, 0}, c_new[4] = {0.5, 0.4, 0.2, 0};
    const double mu_old[4] = {1.0, 0.7, 0.6, 0.5}, mu_new[4] = {0.9, 0.7, 0.6, 0.5};
    const double nu_old[4] = {0.75, 0.75, 0.75, 0.75}, nu_new[4] = {0.7, 0.5, 0.2, 0};
    _Set(r->joint_c, old ? c_old : c_new, 4);
    _Set(r->joint_mu, old ? mu_old : mu_new, 4);
    _Set(r->joint_nu, old ? nu_old : nu_new, 4);
}

// Fills the record with the defaults for a design code. The record must already hold meaningful
// stress limits and prestress factors, because they are saved first and restored for the older
// German values. For the two EN codes the saved values are dropped and the recommended ones stand.
// The annex number is 0 afterwards in either case.
NAD_EC2_Param* NAD_EC2_Defaults_For(int code, NAD_EC2_Param* r)
{
    if (!r) return nullptr;
    double k_stress[5], prestress[4];
    // Has to precede NAD_EC2_Defaults, which overwrites both arrays.
    _Set(k_stress, r->k_stress, 5);
    _Set(prestress, r->prestress, 4);
    NAD_EC2_Defaults(r);
    if (code == NORM_EN_1992_1_1 || code == NORM_EN_1992_2) return r;
    _Older_German_Values(r);
    _Set(r->k_stress, k_stress, 5);
    _Set(r->prestress, prestress, 4);
    return r;
}

// Only stores the number; values that depend on it, such as the fire factors, change when
// NAD_EC2_Check_Modes runs next.
void NAD_EC2_Set_Number(NAD_EC2_Param* r, int number)
{
    if (r) r->number = number;
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

static int _Write_Items(FILE* file, const Line_Item* items, int n)
{
    for (int k = 0; k < n; k++) {
        // "%lf" prints six decimals, so 0.0525 becomes 0.052500 and anything finer is rounded
        // away. The leading blank separates the items.
        int result = items[k].i ? fprintf(file, " %d", *items[k].i)
                                : fprintf(file, " %lf", *items[k].d);
        if (result < 0) return result;
    }
    return 0;
}

// Writes all thirty lines, whatever version the record was read with, so saving an old annex
// brings it to the current layout. A negative result means a write failed, after which no further
// line is written. Without a file or a record it writes nothing and returns 0.
int NAD_EC2_Write(FILE* file, const NAD_EC2_Param* record)
{
    if (!file || !record) return 0;
    // A copy, because _Line hands out pointers to non-const fields and the caller's record is
    // const.
    NAD_EC2_Param r = *record;
    Line_Item items[MAX_ITEMS];
    int result = 0;
    for (int line = 1; line <= LINE_COUNT && result >= 0; line++) {
        if (line == VERSION_LINE) {
            // The version written is that of the layout, not record->version, which may be older
            // or 0.
            result = fprintf(file, " %d\n", NAD_EC2_VERSION);
        } else if (line == 27) {
            // The same five values as case 27 of _Line, only with wider gaps; a new value on this
            // line has to be added in both places.
            const double* k = r.k_stress;
            result = fprintf(file, " %lf  %lf  %lf  %lf %lf\n", k[0], k[1], k[2], k[3], k[4]);
        } else if (_Write_Items(file, items, _Line(&r, line, items)) >= 0) {
            result = fprintf(file, "\n");
        } else {
            result = -1;
        }
    }
    return result;
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

// Reads the items of a line; the items whose bit is set in skip are read and
// dropped. 0 when an item does not convert.
static int _Read_Items(FILE* file, const NAD_EC2_Param* r, const Line_Item* items, int n, unsigned skip = 0)
{
    // Stops at the first item that fails. The items before it have already been stored, so the
    // record is then partly overwritten.
    for (int k = 0; k < n; k++) {
        double dropped;
        int ok;
        // A dropped item is still consumed from the file, otherwise all items after it would shift
        // by one. It goes to a local variable, and the field keeps its default.
        if (skip & (1u << k)) ok = NAD_Scan_Double(file, &dropped);
        else if (items[k].i) ok = NAD_Scan_Int(file, items[k].i);
        else if (items[k].factor) ok = NAD_Scan_Factor(file, items[k].d, items[k].factor);
        else if (items[k].range) ok = NAD_Scan_Ranged(file, items[k].d, items[k].range);
        else ok = NAD_Scan_Double_Within(file, items[k].d, NAD_EC2_Field_Range(r, items[k].d));
        if (!ok) return 0;
    }
    return 1;
}

// Reads one whole line of the section into r and returns 1, or 0 on failure. Bit k of skip drops
// item k, counted from 0.
static int _Read_Line(FILE* file, NAD_EC2_Param* r, int line, unsigned skip = 0)
{
    Line_Item items[MAX_ITEMS];
    return _Read_Items(file, r, items, _Line(r, line, items), skip);
}

// Lines 1 to 7; the spare value C of line 4 is read as a word, to be converted
// once the version is known.
static int _Read_First_Lines(FILE* file, NAD_EC2_Param* r, char token[TOKEN_SIZE])
{
    for (int line = 1; line < VERSION_LINE; line++) {
        if (line != SPARE_C_LINE) {
            if (!_Read_Line(file, r, line)) return 0;
            continue;
        }
        Line_Item items[MAX_ITEMS];
        int n = _Line(r, line, items);
        // The line is read in three pieces: items 0 to 2, the word, then the remaining items from
        // index 4, which are 10 - 3 - 1 = 6. The order of the conditions is the order in the file.
        if (!_Read_Items(file, r, items, SPARE_C_ITEM) || !Field_Word_Cut(file, token, TOKEN_SIZE, "Wert C") ||
            !_Read_Items(file, r, items + SPARE_C_ITEM + 1, n - SPARE_C_ITEM - 1)) {
            return 0;
        }
    }
    return 1;
}

// The lines after the version, each read only when the version reaches the one
// that introduced it.
static int _Read_Later_Lines(FILE* file, NAD_EC2_Param* r, int v)
{
    const int odd = v == ODD_VERSION;
    // Version 1 and later. For the odd version the mask 4 drops item 2, the spare value B, which
    // then stays 0.
    if (v >= 1 && !_Read_Line(file, r, 9, odd ? 4u : 0u)) return 0;
    for (int line = 10; line <= 14; line++) {
        if (v >= line - 8 && !_Read_Line(file, r, line)) return 0;
    }
    if (v >= 7) {
        // Five lines came together with version 7. The mask drops the two serviceability factors
        // of the odd version; _Migrate sets them to 1.0 afterwards.
        if (!_Read_Line(file, r, 15, odd ? (1u << 4) | (1u << 5) : 0u)) return 0;
        for (int line = 16; line <= 19; line++) {
            if (!_Read_Line(file, r, line)) return 0;
        }
    }
    for (int line = 20; line <= 24; line++) {
        if (v >= line - 12 && !_Read_Line(file, r, line)) return 0;
    }
    static const int FROM_VERSION[] = {15, 15, 16, 17, 17, 18};   // lines 25 to 30
    for (int line = 25; line <= LINE_COUNT; line++) {
        if (v >= FROM_VERSION[line - 25] && !_Read_Line(file, r, line)) return 0;
    }
    return 1;
}

// The recommended set B and prestress factors for sections without them.
static void _Recommended_Set_B(NAD_EC2_Param* r)
{
    _Set_Partial_Factors(r->gamma_c_b, r->gamma_s_b, 1.2, 1.15, 1.0);
    // Element 3 is not touched and keeps the 0.9 of the defaults.
    r->prestress[0] = r->prestress[1] = r->prestress[2] = 1.0;
}

// Set B and prestress factors for sections up to version 16 with a non-zero annex number. It
// differs from the recommended set in the accidental concrete factor, 1.3 instead of 1.2, and in
// scatter factors other than 1.0.
static void _German_Set_B(NAD_EC2_Param* r)
{
    _Set_Partial_Factors(r->gamma_c_b, r->gamma_s_b, 1.3, 1.15, 1.0);
    const double prestress[4] = {1.05, 1.1, 0.95, 0.9};
    _Set(r->prestress, prestress, 4);
}

static void _German_Stress_Limits(NAD_EC2_Param* r)
{
    const double k_stress[5] = {0.6, 0.45, 0.8, 1.0, 0.65};
    _Set(r->k_stress, k_stress, 5);
}

// Values that older sections lack, by their version; an annex of a non-zero
// number takes the German values of EN 1992-2.
static void _Migrate(NAD_EC2_Param* r, int v)
{
    const int german = r->number != 0;
    // The steps accumulate: a section of version 5 passes all the checks on v below, one of
    // version 17 or later none of them. A step must name the last version that lacks the value,
    // not the first that has it.
    if (v <= 6) {
        // Older sections hold a factor smaller by 1.5: 0.035 becomes 0.0525, the present default.
        r->v_min_factor *= 1.5;
        r->nu_t = r->nu;
        r->nu_l_torsion = r->nu_l;
    }
    if (v <= 13) r->gamma_c_ser = r->gamma_s_ser = 1.0;
    // Without a German number the bridge values stay at the recommended ones from
    // NAD_EC2_Defaults.
    if (v <= 14 && german) {
        const double bridge[NAD_EC2_BRIDGE_VALUES] = {0.85, 1.0, 0.15, 0.0525, 0.12,
                                                      1.0,  1.75, 1.0, 0.75,   1.0};
        _Set(r->bridge, bridge, NAD_EC2_BRIDGE_VALUES);
        r->bridge_as_min[0] = 0.15;
        r->bridge_as_min[1] = 0.003;
        r->form_bridge_as_min_col = 2;
        r->form_bridge_v_min = 2;
        r->form_bridge_nu1 = 1;
    }
    if (v <= 15 && german) _German_Stress_Limits(r);
    if (v <= 16) {
        if (german) _German_Set_B(r);
        else _Recommended_Set_B(r);
    }
}

// The spare value C of line 4, a number but in the odd version: the whole
// token in decimal notation, and finite.
static int _Spare_C(FILE* file, const char* token, double* value)
{
    // The result is stored only after both tests pass, so a refused word leaves *value as it was.
    double read = 0;
    if (!Field_Real_Text(token, &read) || !std::isfinite(read)) {
        return Field_Refuse(file, "Wert C der vierten Zeile \"%s\" ist keine endliche Zahl", token);
    }
    *value = read;
    return 1;
}

// Traces the failure and returns 1, the failure result of NAD_EC2_Read, so callers can return it
// directly.
static int _Read_Failed(void)
{
    NAD_Trace(" EC2:              (failed)\n");
    return 1;
}

// Reads one section into r and returns 0 on success, 1 on failure; the helpers here use the
// opposite convention, 1 for success. After a failure the record is a mixture of defaults and
// items already read, marked by version 0. A null file or record returns 1 and changes nothing.
int NAD_EC2_Read(FILE* file, NAD_EC2_Param* r)
{
    if (!file || !r) return 1;
    // Fills the fields first, so that lines missing from an older section leave the recommended
    // values and not those of the previous annex.
    NAD_EC2_Defaults(r);
    // Undoes the 1 of the defaults. The real version is entered only at the end, so each early
    // return leaves 0.
    r->version = 0;
    char token[TOKEN_SIZE];
    int v;
    NAD_Field_Block("EC2");
    if (!_Read_First_Lines(file, r, token) || !NAD_Scan_Int(file, &v) ||
        !NAD_Check_Version(file, v, NAD_EC2_VERSION)) {
        return _Read_Failed();
    }
    // Waits until here because the version decides whether the word must be a number. In the odd
    // version it is ignored and spare_c stays 0.
    if (v != ODD_VERSION && !_Spare_C(file, token, &r->spare_c)) return _Read_Failed();
    if (!_Read_Later_Lines(file, r, v)) return _Read_Failed();
    _Migrate(r, v);
    if (v != 0) r->version = v;
    // Without repair, switches out of range stay as read and their count is not used here. The
    // call still matters, because it sets the fire factors of numbered annexes to 1.0.
    NAD_EC2_Check_Modes(r, 0);
    NAD_Trace(" EC2: version=%2d  (ok)\n", v);
    return 0;
}

// ---------------------------------------------------------------------------
// Checks, comparison, copy, rule filter
// ---------------------------------------------------------------------------

static int _Check(int* value, int low, int high, int repair, int repaired)
{
    // Both limits belong to the range. Returns 1 for a wrong value even when it has been repaired,
    // so the caller can count it.
    if (*value >= low && *value <= high) return 0;
    if (repair) *value = repaired;
    return 1;
}

// Returns the number of switches out of range and, with repair, replaces them. Independently of
// repair it sets k_fire and km_fire to 1.0 for an annex with a non-zero number, so a call with 0
// can change the record too. Null gives 0.
int NAD_EC2_Check_Modes(NAD_EC2_Param* r, int repair)
{
    if (!r) return 0;
    if (r->number != 0) r->k_fire = r->km_fire = 1.0;
    int* switches[SWITCH_COUNT];
    _Switches(r, switches);
    int wrong = 0;
    for (int* s : switches) {
        // Not checked at all: any value of thermal_switch is accepted and none is repaired.
        if (s == &r->thermal_switch) continue;
        if (s == &r->steel_class_fire) wrong += _Check(s, 0, 1, repair, 0);
        else if (s == &r->concrete_class_fire) wrong += _Check(s, 1, 3, repair, 1);
        else if (s == &r->spare_switch) wrong += _Check(s, 0, 2, repair, 1);
        else wrong += _Check(s, 1, 2, repair, 2);
    }
    return wrong;
}

// Returns 1 when the annexes differ, and also when either is null or has version 0, so an unread
// record differs even from itself. Two records of different versions above 0 can be equal. Names
// and the spare values B and C are not compared.
int NAD_EC2_Differs(const NAD_EC2_Param* a, const NAD_EC2_Param* b)
{
    if (!a || !b) return 1;
    if (a->version <= 0 || b->version <= 0) return 1;
    if (a->number != b->number) return 1;
    // Copies, because _Switches and _Doubles need non-const records; the pointers below refer to x
    // and y.
    NAD_EC2_Param x = *a, y = *b;
    int* sx[SWITCH_COUNT];
    int* sy[SWITCH_COUNT];
    _Switches(&x, sx);
    _Switches(&y, sy);
    for (int i = 0; i < SWITCH_COUNT; i++) {
        // Compares entry by entry, which works because both lists come from the same function in
        // the same order.
        if (*sx[i] != *sy[i]) return 1;
    }
    double* dx[DOUBLE_COUNT];
    double* dy[DOUBLE_COUNT];
    _Doubles(&x, dx);
    _Doubles(&y, dy);
    for (int i = 0; i < DOUBLE_COUNT; i++) {
        if (NAD_Value_Differs(*dx[i], *dy[i])) return 1;
    }
    return 0;
}

// Copies the annex, its number and its names, but the destination keeps its own version and spare
// values B and C. A destination of version 0 therefore still counts as different from its source
// afterwards.
void NAD_EC2_Copy(NAD_EC2_Param* destination, const NAD_EC2_Param* source)
{
    if (!destination || !source) return;
    // Saved before the assignment of the whole record, which overwrites them.
    const int version = destination->version;
    const double spare_b = destination->spare_b, spare_c = destination->spare_c;
    *destination = *source;
    destination->version = version;
    destination->spare_b = spare_b;
    destination->spare_c = spare_c;
}

// Applications registered without masks see rules 0, 2 and 30; the rule sets
// of the family's other programs are not this program's. Of the two value
// sets (rules 30 and 31) at least one stays shown.
void NAD_EC2_Rule_Filter(void)
{
    // Clears the flags of an earlier call, so the result depends only on the current application.
    memset(s_show, 0, sizeof s_show);
    if (NAD_App_Has_Masks()) {
        for (int k = 0; k < NAD_EC2_RULES; k++) s_show[k] = NAD_App_Rule_Visible(2, k);
        // Only when both value sets are hidden is set A switched on; a mask that shows the bridge
        // set alone is left as it is.
        if (!s_show[RULE_SET_A] && !s_show[RULE_BRIDGES]) s_show[RULE_SET_A] = 1;
        return;
    }
    // Rule 31, the bridge values, stays hidden in this case.
    s_show[0] = s_show[2] = s_show[RULE_SET_A] = 1;
}

// Points to the NAD_EC2_RULES flags kept here, not to a copy: the caller must not free them, and
// the next NAD_EC2_Rule_Filter changes what it sees.
const int* NAD_EC2_Show_Flags(void)
{
    return s_show;
}
