// tsvprint.h - the report text of the partial-internal-forces method, and the
// line partial forces: a variant of the plastic check that the thin-walled
// engine hands to an external evaluation hook, with its own text. The engine
// of this program has no hook table, so the line partial forces end without a
// result and the caller writes its own error line.
// The printers write plain lines to the caller's stream, each after the
// caller's prefix; moments in kNm (kNcm x 0.01), bimoments in kNm² (x 1e-4).
#ifndef KX_VERIFY_TSVPRINT_H
#define KX_VERIFY_TSVPRINT_H

#include <cstdint>
#include <cstdio>

#include "verify/sectiondata.h"
#include "verify/tsv.h"

// Result flags of the line partial forces.
// LINE_FORCES_WARPING_FREE goes with LINE_FORCES_NO_WARPING where the
// section is free of warping (the warping test of the hook), not switched off.
enum : uint32_t { LINE_FORCES_COMPUTED = 0x10, LINE_FORCES_NO_WARPING = 0x10000,
                  LINE_FORCES_WARPING_FREE = 0x40000, LINE_FORCES_FACTOR_VALID = 0x1000000 };

struct Line_Forces_Result {
    uint32_t flags;
    double f_pl;          // load factor
    double U_pl;          // -1.0 after clearing
    double B_R;           // warping bimoment of the limit state (kNcm²)
    double V_y, V_z;      // kN, section axes
    double M_y, M_z;      // kNcm
    double hook_values[24];   // filled by the hook, not read here
};

struct Line_Forces_Row {
    int    line;
    int    kind;          // 1 weld seam
    double angle;         // rad
    double V_y, V_z, T;   // kN, kNcm
    double U_tau;
    double y_s, z_s, w_s, t, b;   // cm, cm²
    double N, M_y, M_z;   // kN, kNcm
    double U_sigma, U;
    int    part;          // -1 when the line is not subdivided
};

struct Line_Forces_Table {
    Line_Forces_Row* rows;
    int count;
    int capacity;
};

// The parameter block of the hook: option word (bit 0 without warping
// equilibrium, bit 2 always with it), principal angle, centroid, shear centre,
// the length e of the warping test (cm).
struct Line_Forces_Params {
    int32_t option;
    double  alpha, y_s, z_s, y_M, z_M, e;
    double  spare[9];
};

int TSV_Print_Result(FILE* stream, int, const char* prefix, const TSV_Result* result);

int TSV_Line_Forces(const Section_Check_Forces* forces, const double* material,
                    const Line_Forces_Params* params, Line_Forces_Result* result,
                    Line_Forces_Table** table);
int TSV_Line_Forces_Hook(const Section_Check_Forces* forces, const double* material,
                         const Line_Forces_Params* params, Line_Forces_Result* result,
                         Line_Forces_Table** table);
int TSV_Print_Line_Forces(FILE* stream, int, const char* prefix, const Section_Check_Forces* forces,
                          const Line_Forces_Result* result, const Line_Forces_Table* table);

int TSV_Line_Forces_Section(const Section_Check_Forces* forces, const double* material,
                            const Section_Request* request, const Section_Check_Data* data, int,
                            Line_Forces_Result* result, Line_Forces_Table** table);
int TSV_Print_Lines(FILE* stream, int, const char* prefix);
int Line_Forces_Applicable(const Section_Request* request, int flag, const char* name);
int Line_Forces_Prepare_Section(const int* options, const Section_Request* request,
                                Section_Check_Data* data, const char* name);
Line_Forces_Table* TSV_Line_Table_Reserve(Line_Forces_Table* table, int rows);
void TSV_Line_Table_Free(Line_Forces_Table* table);
// The row of the line number and its index; null and the count when absent.
Line_Forces_Row* TSV_Line_Table_Find(const Line_Forces_Table* table, int line, int* index);
int  Int_Table_Lookup(int index, const int* values, int count);

#endif
