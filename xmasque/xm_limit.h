// xm_limit.h - limit-load iteration and limit-parameter solver.
// For target forces F the limit-load iteration finds the factor lambda by which
// F can grow until the section reaches its limit strain state (utilisation
// rho*, 1 meaning the strains just reach their limits), trying in turn the
// limit-state solver, the limit-parameter solver (the two numbers of a strain
// domain) and a stepping loop on lambda around the strain-state solver.
#ifndef KX_XMASQUE_XM_LIMIT_H
#define KX_XMASQUE_XM_LIMIT_H

#include "xmasque/xm_forces.h"
#include "xmasque/xm_params.h"

// Flags of the iteration.
const int XM_LIMIT_FROM_STATE = 0x1;     // result->state is the first start
const int XM_LIMIT_FIRST_RUN_ONLY = 0x2; // stop after the limit-state solver
const int XM_LIMIT_NO_PARAMETERS = 0x4;  // skip the limit-parameter solver

int XM_Limit_Load_Iteration(Querschnitt* section, const double* F, double strength_factor,
                            const XM_Solver_Options* options, XM_Limit_Result* result, int flags,
                            double target_utilisation);
int XM_Calc_Limit_State(Querschnitt* section, const double* F, double strength_factor,
                        const XM_Solver_Options* options, XM_Limit_Result* result, int flags);
// Reference magnitudes S[4] and reference point of the section for F.
int XM_Limit_Reference(Querschnitt* section, const double* F, double strength_factor, double* S,
                       double* y_r, double* z_r);
int XM_Calc_Limit_Parameters(Querschnitt* section, const double* F, double strength_factor,
                             const XM_Solver_Options* options, XM_Limit_Parameter_Result* result,
                             int flags);

// The strain-state solve of xm_forces.h; when it fails, retries from the limit
// state scaled down (1/8, 1/4, 1/2, 1 of the load factor).
int XM_Solve_Strain_State_Robust(Querschnitt* section, const double* T, double strength_factor,
                                 const XM_Solver_Options* options, XM_State_Result* result,
                                 int flags);

#endif
