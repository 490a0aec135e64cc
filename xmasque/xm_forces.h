// xm_forces.h - strain state of a Querschnitt for given internal forces.
// Solves R(state) = T for T = (N, My, Mz[, B]) in the unknowns (-strain, k_y,
// k_z[, warping]); the fourth unknown takes part when the section has an active
// warping plane. The equations are scaled so that the target has length 1 in
// the metric of the section's area, second and warping moments, with the
// moments taken about the centroid.
#ifndef KX_XMASQUE_XM_FORCES_H
#define KX_XMASQUE_XM_FORCES_H

#include "xmasque/xm_solve.h"

struct XM_State_Result {
    XM_Strain_State state;      // start with flag bit 0; the solution on exit
    double          residual;   // norm of the final residual vector
    int32_t         evaluations;
    int32_t         status;     // 0 converged, else solver code + 1
};

// Flag bit 0 of the solvers: start from result->state; bit 1 of the robust
// variant: no retry.
const int XM_SOLVE_FROM_STATE = 0x1;
const int XM_SOLVE_NO_RETRY = 0x2;

int  XM_Solve_Strain_State(Querschnitt* section, const double* T, const XM_Solver_Options* options,
                           double strength_factor, XM_State_Result* result, int flags);
// Scaled form of resultants (or of a tangent column) with the moments about the
// context's reference point: c_N N, c_My (My - z_r N), c_Mz (Mz + y_r N)[, c_B B].
void XM_Scale_Resultants(const double* R, int n, double* out);
// Component scales of the context's section for the forces T.
void XM_Set_Component_Scales(const double* T);
// Start state for the context's section and the forces T (as given).
void XM_Strain_State_Start(const double* T, XM_Strain_State* out);

#endif
