// xm_params.h - limit-parameter solver.
// Solves for the two numbers of a strain domain, direction angle and domain
// parameter d in [0, 33], such that the resultant of the domain's ultimate
// strain state points along the target F. Two equation sets run in turn: the
// components of the unit resultant perpendicular to F, then the two angles
// between resultant and F (in the N-moment plane and between the moments).
// Steps are cut so that d moves at most 2 (less near the ends of the range)
// and the angle at most 0.35 rad.
#ifndef KX_XMASQUE_XM_PARAMS_H
#define KX_XMASQUE_XM_PARAMS_H

#include "xmasque/xm_solve.h"

struct XM_Limit_Parameter_Result {
    XM_Domain_Parameter parameters;     // start with flag bit 0; the solution (angle in [0, 2 pi))
    double              resultants[4];  // of the domain state of parameters
    double              residual;
    int32_t             evaluations;
    double              load_factor;    // (F.R)/(F.F) over N, My, Mz, or 1e10
    int32_t             status;         // 0 converged, else solver code + 1
};

int XM_Solve_Limit_Parameters(Querschnitt* section, const double* F,
                              const XM_Solver_Options* options, double strength_factor,
                              double y_r, double z_r, XM_Limit_Parameter_Result* result,
                              int flags);

#endif
