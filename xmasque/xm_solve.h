// xm_solve.h - solver context and limit-state solver of the nonlinear engine.
// Every equation solver of the engine (limit state, limit parameters, strain
// state for given forces, design by strength factor) runs XM_Hybrid_Solve with
// an equation callback that reads one shared context: the section, the target,
// the reference point, the scales and the tolerance. A callback stops the
// solver with iflag = -1 when its sum of squared residuals is at most the
// squared tolerance, and a run counts as converged exactly then (info -1);
// status = info + 1, so 0 means converged. Solves must not nest.
#ifndef KX_XMASQUE_XM_SOLVE_H
#define KX_XMASQUE_XM_SOLVE_H

#include <cstdint>

#include "xmasque/xm_domain.h"
#include "xmasque/xm_hybrid.h"

// Status of a solver run: termination code of the hybrid solver plus 1.
enum {
    XM_SOLVE_CONVERGED = 0,         // the callback's residual test passed
    XM_SOLVE_REFUSED = 1,           // the solver refused its input
    XM_SOLVE_STEP_TEST = 2,         // the solver's own step test was met
    XM_SOLVE_EVALUATION_LIMIT = 3,  // the evaluation limit was reached
    XM_SOLVE_TOLERANCE = 4,         // the tolerance was too small
    XM_SOLVE_NO_PROGRESS = 5        // no further progress
};

// Null options mean tolerance 1e-4 and 100 evaluations; an evaluation limit
// below 1 lets the solver take 200.
struct XM_Solver_Options {
    double  tolerance;
    int32_t max_evaluations;
};

struct XM_Limit_Result {
    XM_Strain_State state;          // limit strain state (polar); a start with flag bit 0
    double          resultants[4];  // N, My, Mz, B of state
    double          residual;       // norm of the last residual vector
    int32_t         evaluations;
    double          load_factor;    // -1.0 while none was determined
    double          utilisation;
    int32_t         status;         // 0 converged, else solver code + 1
};

// The context all solvers share (one instance, module state).
struct XM_Solver_Context {
    Querschnitt* section;             // of the running solve, null between solves
    double       strength_factor;
    double*      target;              // working copy of the target forces
    double       y_r, z_r;            // reference point of the moments
    double       tolerance;           // residual tolerance of the running solve
    double       tolerance_sq;
    int          max_evaluations;
    double       scale[4];            // component scales c_N, c_My, c_Mz, c_B
    double       direction[4];        // unit vector of the target
    double       basis[3][4];         // P1, P2, P3 perpendicular to direction
    int          basis_ready;
    double       moment_length;       // sqrt(My'^2 + Mz'^2) of the target
    int          phase;               // equation set of the limit-parameter solver
    double       target_utilisation;  // rho* of the running limit-state solve
    int          evaluation_count;
    int          jacobian_count;
    int          counting;
};

XM_Solver_Context* XM_Get_Solver_Context(void);

// Sets up the context for a solve: section, strength factor, reference point,
// tolerance and evaluation limit from the options, scales 1, no basis.
void XM_Begin_Solve(Querschnitt* section, double strength_factor,
                    const XM_Solver_Options* options, double y_r, double z_r);
// Clears the context's section and target at the end of a solve.
void XM_End_Solve(void);
// Runs the hybrid solver on n <= 4 variables with the context's tolerance
// (0.001 times the caller's) and evaluation limit; 1 when converged (info -1).
int  XM_Run_Solver(XM_Hybrid_Function callback, int n, double* x, double* fvec, int* info,
                   int* nfev);
// The residual test of every callback: sets *iflag = -1 when the sum of the
// squares of f is at most the squared tolerance.
void XM_Test_Residuals(const double* f, int n, int* iflag);
// One callback call with iflag 1 or 2 (2 also counts a Jacobian), when counting.
void XM_Count_Solver_Call(int iflag);
// Variables x = (-strain, k cos(angle), k sin(angle)[, warping]) of a polar
// state and back; reduce moves the angle into [0, 2*pi).
void XM_Variables_From_State(const XM_Strain_State* state, int n, double* x);
void XM_State_From_Variables(const double* x, int n, int reduce, XM_Strain_State* out);
// Euclidean norm of n values.
double XM_Norm(const double* v, int n);
// (F.R)/(F.F) over n components, 1e10 when |F.R| >= 1e10 (F.F).
double XM_Projected_Factor(const double* F, const double* R, int n);

void XM_Direction_Basis(const double* v);
int  XM_Domain_Start(Querschnitt* section, const double* F, double strength_factor, double y_r,
                     double z_r, XM_Domain_Parameter* out);
void XM_Reset_Solver_Counts(void);
void XM_Get_Solver_Counts(int* evaluations, int* jacobians);
int  XM_Set_Solver_Counting(int on);

// The strain state whose resultants point along F and whose utilisation is
// target_utilisation. Flag bit 0: start from result->state.
int XM_Solve_Limit_State(Querschnitt* section, const double* F, const XM_Solver_Options* options,
                         double strength_factor, double y_r, double z_r, XM_Limit_Result* result,
                         int flags, double target_utilisation);

#endif
