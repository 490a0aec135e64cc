// plo.h - the plastic cross-section check by strain iteration: the
// thin-walled section as a nonlinear section model with a bilinear steel law
// on every plate line; shear forces and primary torsion distributed over the
// lines reduce each line's yield strength by sqrt(1 - (f U_tau)^2); the
// nonlinear engine finds the limit load factor of N, My, Mz (and B with
// warping equilibrium); a root search brings the shear factor f and the
// normal-stress factor lambda(f) to one common load factor.
// Units here: kN, kNcm, kNcm², cm, kN/cm², strains in mm/m. The engine works
// in kN, m, kN/m²: moments pass x 0.01, the bimoment x 1e-4, lengths x 0.01.
// The engine's mode word, analysis options and resultant factors are borrowed
// and given back unchanged; the model's line laws stay set for the final
// shear factor (the node results rely on that).
#ifndef KX_VERIFY_PLO_H
#define KX_VERIFY_PLO_H

#include <cstdint>

#include "dwqb/dwqb_plastic.h"
#include "verify/sectiondata.h"
#include "verify/tsg.h"
#include "xmasque/xm_solve.h"

// Option bits (low 20 bits of the method word).
enum { PLO_NO_WARPING = 0x1, PLO_NO_SHEAR_ITERATION = 0x2, PLO_WARPING = 0x4 };

// Result flags.
enum : uint32_t {
    PLO_LIMIT_STATE = 0x1,
    PLO_RUN = 0x10,
    PLO_NO_NORMAL_STRESSES = 0x1000,
    PLO_NO_SHEAR_STRESSES = 0x2000,
    PLO_WITHOUT_WARPING = 0x10000,
    PLO_WITHOUT_SHEAR_ITERATION = 0x20000,
    // With PLO_WITHOUT_WARPING: warping equilibrium was asked for, but the
    // section is free of warping (I_w of the warping test negligible against
    // I_T: tubes, angles, tees, square hollow sections), so the strain stays
    // plane and there is no bimoment to hold.
    PLO_WARPING_FREE = 0x40000,
    PLO_VALID = 0x1000000
};

const double PLO_NO_LIMIT = 1000000.0;
// A utilisation above this marks a failure, never a value to print.
const double PLO_FAILURE_U = 990000.0;

struct PLO_Params {
    int    option;
    int    second;
    double alpha, y_s, z_s, y_M, z_M;
    double tolerance;   // of the load factor
    double e;           // length of the warping test (cm)
    double spare;
};

struct PLO_Law_Params {
    double unused;
    double f_y;          // kN/cm²
    double E;            // kN/cm²
    double eps_u;        // mm/m
    double hardening;
    double option_value;
    double start;        // start value of the limit-load iteration
};

struct PLO_Result {
    uint32_t flags;
    double f_tau, f_pl, f_min;
    double U_pl;
    double angle, eps0, kappa, w;   // limit strain state, polar
    double alpha_na, y0, z0;        // neutral axis (rad, cm)
    double N_R, Vy_R, Vz_R, Tt_R, My_R, Mz_R, Tw_R, B_R;
};

struct PLO_Line_Row {
    int             line_id;
    int             kind;     // 1 weld seam
    TSG_Line_Result line;
    double          area;     // of the engine's row, handed through
};

struct PLO_Line_Table {
    PLO_Line_Row* rows;
    int count;
    int capacity;
};

// Option block of the preparation: option word, tolerance, eps_u, hardening, start.
struct PLO_Options {
    int    option;
    double tolerance, eps_u, hardening, start;
};
// The method block the preparation fills: 1, 1, then the tolerance, eps_u,
// hardening and start of the options.
enum { PLO_BLOCK_TOLERANCE = 2, PLO_BLOCK_WORDS = 6 };

int PLO_Prepare_Section(const PLO_Options* options, const Section_Request* request,
                        Section_Check_Data* data, const char* name);
int PLO_Verify(const Section_Check_Forces* forces, const PLO_Law_Params* law, const PLO_Params* params,
               PLO_Result* result, PLO_Line_Table** table);
Querschnitt* Get_DWQB_PLO_TSG_Querschnitt(const DWQB_Plastic_Law* law,
                                          const TSG_Part_Forces_Result* part_forces, double factor);
// While on, the limit state of a trial without shear reduction and without
// start state is kept and given again to a call that hands the engine the
// same bytes (the outline's probe and the check of one combination begin with
// the same trial); switching on or off forgets it. The count of states given
// again, for the tests.
void PLO_Keep_Zero_Trials(int on);
int  PLO_Zero_Trials_Reused(void);
int PLO_Limit_State(const Section_Check_Forces* forces, const DWQB_Plastic_Law* law,
                    const XM_Solver_Options* options, double factor, int warping,
                    const TSG_Part_Forces_Result* part_forces, double start, XM_Limit_Result* out,
                    int limit_flags, uint32_t* state_flags);
int PLO_Verify_Section(const Section_Check_Forces* forces, const PLO_Law_Params* law,
                       const Section_Request* request, const Section_Check_Data* data, int,
                       PLO_Result* result, PLO_Line_Table** table);
void PLO_Line_Table_Free(PLO_Line_Table* table);

#endif
