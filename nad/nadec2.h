// nadec2.h - the EN 1992 block of a national annex: the nationally determined
// parameters of EN 1992-1-1 (buildings), EN 1992-2 (concrete bridges) and
// EN 1992-1-2 (fire). The section "#EC2" of a NAD file; the concrete library
// reads it through NAD_Get_EC2. Many parameters exist in two forms, chosen by a
// form switch: 1 the annex fixes a value, 2 it fixes a factor in the formula of
// the standard. Lengths in cm.
#ifndef KX_NAD_NADEC2_H
#define KX_NAD_NADEC2_H

#include <cstdio>

enum { NAD_EC2_VERSION = 18 };
enum { NAD_EC2_RULES = 33 };
enum { NAD_EC2_EXPOSURE_CLASSES = 12, NAD_EC2_JOINTS = 4, NAD_EC2_SITUATIONS = 4 };
enum { NAD_EC2_BRIDGE_VALUES = 10 };

// Design situations of the gamma_c and gamma_s sets: persistent and transient,
// fatigue, earthquake, accidental. Clauses of EN 1992-1-1 unless stated.
struct NAD_EC2_Param {
    int    number;    // annex number; non-zero selects "s. NA-DE" and the German migration
    int    version;
    char   exposure_name[NAD_EC2_EXPOSURE_CLASSES][5];
    char   joint_name[NAD_EC2_JOINTS][11];
    char   situation_name[NAD_EC2_SITUATIONS][21];
    double c_min_dur[NAD_EC2_EXPOSURE_CLASSES];      // 4.4.1.2(5)
    double dc_dur_gamma[NAD_EC2_EXPOSURE_CLASSES];   // 4.4.1.2(6)
    double gamma_c_a[NAD_EC2_SITUATIONS];   // 2.4.2.4(1), set A (while rule 30 is shown)
    double gamma_s_a[NAD_EC2_SITUATIONS];
    double gamma_c_b[NAD_EC2_SITUATIONS];   // set B (while rule 30 is hidden)
    double gamma_s_b[NAD_EC2_SITUATIONS];
    double gamma_c_ser;          // 2.4.2.4(2)
    double gamma_s_ser;
    double dc_dev;               // 4.4.1.3(1)P
    double dc_dur_st;            // 4.4.1.2(7)
    double dc_dur_add;           // 4.4.1.2(8)
    double alpha_cc;             // 3.1.6(1)P
    double alpha_ct;             // 3.1.6(2)P
    double alpha_cc_pl;          // 12.3.1(1)
    double alpha_ct_pl;
    double alpha_lcc;            // 11.3.5(1)
    double alpha_lct;            // 11.3.5(2)
    double gamma_ce;             // 5.8.6(3)
    double as_min_factor;        // 9.2.1.1(1), factor of f_ctm/f_yk b_t d
    double as_min_col_factor;    // 9.5.2(2), factor of N_Ed/f_yd
    double as_vmin_factor;       // 9.6.2(1), factor of A_c
    double as_min_lower_factor;  // 9.2.1.1(1), factor of b_t d
    double as_min_col_factor2;   // 9.5.2(2), factor of A_c
    double k_redistribution[6];  // 5.5(4) k1 to k6
    double spare_a;
    double c_rdc_factor;         // 6.2.2(1), C_Rd,c = factor / gamma_c
    double v_min_factor;         // 6.2.2(1)
    double k1_shear;             // 6.2.2(1)
    double nu;                   // 6.2.2(6)
    double nu_t;                 // 6.3.2(4)
    double c_lrdc_factor;        // 11.6.1(1)
    double vl_min_factor;        // 11.6.1(1)
    double kl1;                  // 11.6.1(1)
    double nu_l;                 // 11.6.1(2)
    double nu_l_torsion;
    double cot_theta_min;        // 6.2.3(2)
    double cot_theta_max;
    double nu1;                  // 6.2.3(3)
    double nu1_l;                // 11.6.2(1)
    double alpha_cw;             // 6.2.3(3)
    double k_joint;              // 6.2.4(6)
    double joint_c[NAD_EC2_JOINTS];    // 6.2.5(1): very rough, rough, smooth, very smooth
    double joint_mu[NAD_EC2_JOINTS];
    double joint_nu[NAD_EC2_JOINTS];
    double rho_w_min_factor;     // 9.2.2(5)
    double cot_theta_f_tension;  // 6.2.4(4)
    double cot_theta_f_compression;
    double kp;                   // 12.6.3(2)
    double k3_crack;             // 7.3.4(3)
    double k4_crack;
    double k1_fatigue;           // 6.8.7(1)
    double gamma_f_fat;          // 6.8.4(1)
    double k_system[5];          // 7.4.2(2): end-free span, end span, interior, flat slab, cantilever
    double k1_bar_spacing;       // 8.2(2)
    double beta1;                // 9.2.1.2(1)
    double beta2;                // 9.2.1.4(1)
    double theta0_denominator;   // 5.2(6), theta_0 = 1 / value
    double lambda_c_factor;      // EN 1992-1-2 3.3.3(1)
    double k_fire;               // EN 1992-1-2 6.4.2.1(3)
    double km_fire;              // EN 1992-1-2 6.4.2.2(2)
    double lambda_lim_factor;    // 5.8.3.1(1), factor / n^1/2
    // EN 1992-2: alpha_cc, alpha_ct, C_Rd,c factor, v_min factor, k1, min and
    // max cot theta, alpha_cw, nu_1, k1 of fatigue
    double bridge[NAD_EC2_BRIDGE_VALUES];
    double k_stress[5];          // EN 1992-2 7.2(102), 7.2(3): k1 to k5
    double bridge_as_min[2];     // EN 1992-2 9.5.2(2)
    // 5.10.9(1)P: r_sup immediate or unbonded, r_sup post-tensioned, r_inf
    // immediate or unbonded, r_inf post-tensioned
    double prestress[4];
    int    form_as_min;          // 9.2.1.1(1)
    int    form_as_min_col;      // 9.5.2(2)
    int    form_as_vmin;         // 9.6.2(1)
    int    form_k2;              // 5.5(4)
    int    form_k4;
    int    form_v_min;           // 6.2.2(1)
    int    form_nu;              // 6.2.2(6), 6.3.2(4)
    int    form_vl_min;          // 11.6.1(1)
    int    form_nu_l;            // 11.6.1(2)
    int    form_nu1;             // 6.2.3(3)
    int    form_nu1_l;           // 11.6.2(1)
    int    form_rho_w_min;       // 9.2.2(5)
    int    thermal_switch;       // fire: 1 bound chosen in the design options, else lambda_c
    int    steel_class_fire;     // 0 N (Table 3.2a), 1 X (Table 3.2b)
    int    concrete_class_fire;  // 1 to 3, EN 1992-1-2 6.1(5)
    int    form_lambda_lim;      // 5.8.3.1(1)
    int    form_bridge_as_min_col;   // EN 1992-2 9.5.2(2)
    int    form_bridge_v_min;    // EN 1992-2 6.2.2(101)
    int    form_bridge_nu1;      // EN 1992-2 6.2.3(103)
    double spare_b;              // stored in the section, not copied or compared
    double spare_c;
    int    spare_switch;         // 0 to 2
};

NAD_EC2_Param* NAD_EC2_Defaults(NAD_EC2_Param* record);
NAD_EC2_Param* NAD_EC2_Defaults_For(int code, NAD_EC2_Param* record);
void NAD_EC2_Set_Number(NAD_EC2_Param* record, int number);
int  NAD_EC2_Write(FILE* file, const NAD_EC2_Param* record);
int  NAD_EC2_Read(FILE* file, NAD_EC2_Param* record);   // 0 read, 1 failed
int  NAD_EC2_Check_Modes(NAD_EC2_Param* record, int repair);
int  NAD_EC2_Differs(const NAD_EC2_Param* a, const NAD_EC2_Param* b);
void NAD_EC2_Copy(NAD_EC2_Param* destination, const NAD_EC2_Param* source);

// The range of a double field of the record (field points into record):
// the one rule the annex reader and the field of the editor's page test the
// value by, and the name and clause the refusal gives. A cover, a length or
// a tolerance is not negative; a reduction factor alpha lies between 0 and 1;
// alpha_cc between 0.8 and 1.0 (3.1.6(1)P, EN 1992-2 3.1.6(101)P); theta_0 = 1 / value (5.2(6))
// takes a denominator of at least 1; every other factor is not negative. The
// upper bound of a field without one of its own is what the widest field of
// the page shows (99999). A spare value the page does not show keeps the
// widest range (NAD_RANGE_EC2_FIELD). Never null for a field of record.
const struct NAD_Value_Range* NAD_EC2_Field_Range(const NAD_EC2_Param* record, const double* field);
// The ranges NAD_EC2_Field_Range answers, for the page's refusal functions.
enum { NAD_EC2_RANGE_COUNT = 76 };
extern const struct NAD_Value_Range NAD_EC2_RANGES[NAD_EC2_RANGE_COUNT];

// The 33 show flags of the EC2 rules (rules 0 to 32), set by the filter.
void       NAD_EC2_Rule_Filter(void);
const int* NAD_EC2_Show_Flags(void);

#endif
