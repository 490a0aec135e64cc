// crosscheck.h - the check of one cross-section for one set of eight internal
// forces: the thin-walled line model of the section and its elastic stresses,
// the choice of the method from the option words of the section data and the
// caller's option pair (interaction formulas of a standard shape, strain
// iteration, line partial forces or partial internal forces of the plate
// model, with the elastic check as fallback), the c/t classification of the
// plate parts for the class the method needs, and flexural buckling.
// Forces in kN, kNm and kNm²; stresses out in N/mm², the limit moment in kNm.
// The methods and the engine work in kN, kNcm, kNcm², cm and kN/cm².
#ifndef KX_VERIFY_CROSSCHECK_H
#define KX_VERIFY_CROSSCHECK_H

#include <cstdint>
#include <cstdio>

#include "verify/nchw.h"
#include "verify/plo.h"
#include "verify/sectiondata.h"
#include "verify/tsv.h"
#include "verify/tsvprint.h"

// Bits of the result word.
enum : uint32_t {
    CHECK_MADE = 0x100,            // the utilisation is meaningful
    CHECK_LINE_MODEL_A = 0x200,    // set with CHECK_MADE on the line-model road
    CHECK_LINE_MODEL_B = 0x400,
    CHECK_UTILISATION = 0x800,     // an elastic or plastic utilisation was computed
    CHECK_CT_DONE = 0x1000,
    CHECK_ELASTIC_ONLY = 0x2000,   // no plastic method remained; sigma_eq = U f_y,d
    CHECK_PLASTIC = 0x4000,        // a plastic utilisation was obtained
    CHECK_FAILURE = 0x8000,
    CHECK_BUCKLING_1 = 0x10000, CHECK_BUCKLING_2 = 0x20000,
    CHECK_CLASS_3 = 0x100000,      // with CHECK_PLASTIC: the section is class 3 (see below)
    CHECK_METHOD_FAILED = 0x11008000,     // a plastic method failed (with CHECK_FAILURE)
    CHECK_NO_LINE_MODEL = 0x1F008000,     // the line model cannot be built
    CHECK_WITHOUT_LINE_MODEL = 0x2900,
    CHECK_LINE_MODEL_ROAD = 0x700,
    CHECK_INTERACTION_DONE = 0x4F00,
    CHECK_INTERACTION_FAILED = 0x11008700
};

// CHECK_CLASS_3: the c/t classification (Table 5.2 of EN 1993-1-1, the most
// unfavourable part under the forces of the check) puts the section in class
// 3: its parts meet the class-3 limits but not the class-2 ones. The
// resistance of such a section is the elastic one (EN 1993-1-1 5.5.2(1),
// 6.2.1(5) to (7)), so the plastic utilisation of the check is not its
// utilisation: the caller verifies the section elastically. Its c/t
// utilisations and class code are then those of the class-3 limits.

// Bit of the class-1 request: plastic resistance with rotation capacity.
enum { CHECK_CLASS_1 = 0x4 };

// Extreme points of the line-model stresses (rows of Section_Check_Result.extremes).
enum { EXTREME_SIGMA_MIN, EXTREME_SIGMA_MAX, EXTREME_SIGMA_ABS, EXTREME_TAU_MIN, EXTREME_TAU_MAX,
       EXTREME_TAU_ABS, EXTREME_SIGMA_V, EXTREME_POINTS };
// Columns: y - y_s, z - z_s (cm), sigma, tau, sigma_v (kN/cm²).
enum { EXTREME_Y, EXTREME_Z, EXTREME_SIGMA, EXTREME_TAU, EXTREME_SIGMA_V_VALUE, EXTREME_VALUES };

// The detailed result of one check; reset at the start of every call (all
// zero, class code -1).
struct Section_Check_Result {
    uint32_t derived_method;       // as derived (line-model road)
    uint32_t final_method;         // at the end of the check
    uint32_t result;
    int      class_code;           // 0 class 1, 1 class 2, 2 class 3; -1 not classified
    uint32_t option_pair[2];
    TSV_Result tsv;
    Line_Forces_Result line_forces;
    double   extremes[EXTREME_POINTS][EXTREME_VALUES];
    double   f_yd, tau_Rd, sigma_v_Rd;   // elastic strengths (kN/cm²)
    double   U_sigma, U_tau, U_v, U_el;  // elastic utilisations
    PLO_Result plo;
    double   U_ct_internal, U_ct_outstand;
    NCHW_Classify_Result classification;   // the c/t classification with its parts
    double   U;
    double   U_ct_max;
    double   U_b;
    double   U_max;
};

// Frees the kept part list and line list while the keep switch is on.
void Forget_Kept_Results(void);

// option_pair null counts as {0, 0}. gamma_M divides the strengths of the
// section, gamma_M1 those of buckling; class_1: CHECK_CLASS_1; spatial 1: all
// eight forces, 0: the plane case (N, V_z, M_y). The record file and the log
// go to the line-model builder. Returns the result word.
uint32_t Check_Cross_Section(const uint32_t* option_pair, double N, double V_y, double V_z, double T_t,
                             double M_y, double M_z, double T_w, double B, const Section_Request* request,
                             const char* name, Section_Check_Data* data, double gamma_M,
                             double* sigma_o, double* sigma_u, double* tau_max, double* sigma_v_max,
                             double* sigma_eq, double* M_pl, double* U_ct_internal,
                             double* U_ct_outstand, double* U, double gamma_M1, double* U_b,
                             int class_1, int spatial, FILE* record_file, FILE* log,
                             Section_Check_Result* result);
// The same with gamma_M1 = gamma_M and the buckling utilisation discarded.
uint32_t Check_Cross_Section_Entry(const uint32_t* option_pair, double N, double V_y, double V_z,
                                   double T_t, double M_y, double M_z, double T_w, double B,
                                   const Section_Request* request, const char* name,
                                   Section_Check_Data* data, double gamma_M, double* sigma_o,
                                   double* sigma_u, double* tau_max, double* sigma_v_max,
                                   double* sigma_eq, double* M_pl, double* U_ct_internal,
                                   double* U_ct_outstand, double* U, int class_1, int spatial,
                                   FILE* record_file, FILE* log, Section_Check_Result* result);
// Further argument variants: T_w = 0 (seven forces), and all eight forces;
// both without result record and with the buckling utilisation discarded.
uint32_t Check_Cross_Section_7(const uint32_t* option_pair, double N, double V_y, double V_z, double T_t,
                               double M_y, double M_z, double B, const Section_Request* request,
                               const char* name, Section_Check_Data* data, double gamma_M,
                               double* sigma_o, double* sigma_u, double* tau_max, double* sigma_v_max,
                               double* sigma_eq, double* M_pl, double* U_ct_internal,
                               double* U_ct_outstand, double* U, int class_1, int spatial,
                               FILE* record_file, FILE* log);
uint32_t Check_Cross_Section_8(const uint32_t* option_pair, double N, double V_y, double V_z, double T_t,
                               double M_y, double M_z, double T_w, double B, const Section_Request* request,
                               const char* name, Section_Check_Data* data, double gamma_M,
                               double* sigma_o, double* sigma_u, double* tau_max, double* sigma_v_max,
                               double* sigma_eq, double* M_pl, double* U_ct_internal,
                               double* U_ct_outstand, double* U, int class_1, int spatial,
                               FILE* record_file, FILE* log);

#endif
