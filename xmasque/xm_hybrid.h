// xm_hybrid.h - Powell's hybrid method for small nonlinear systems f(x) = 0.
// Both section engines solve their strain states, limit states and face
// intersections through XM_Hybrid_Solve with an analytic Jacobian. The solver
// keeps nothing between calls; a callback must not start another solve.
#ifndef KX_XMASQUE_XM_HYBRID_H
#define KX_XMASQUE_XM_HYBRID_H

// Requests of the solver to its callback, passed in *iflag.
enum {
    XM_HYBRID_PROGRESS = 0,   // progress call (only with a progress interval)
    XM_HYBRID_RESIDUAL = 1,   // f(x) into fvec; fjac untouched
    XM_HYBRID_JACOBIAN = 2,   // df_i/dx_j into fjac[i + j*ldfjac]; fvec untouched
    XM_HYBRID_STEP = 3        // fvec holds the dogleg vector d (trial point x - d);
                              // the callback may shorten or clamp it in place
};

// Equation callback. Setting *iflag negative stops the solver with info = *iflag.
typedef void (*XM_Hybrid_Function)(int* n, double* x, double* fvec, double* fjac,
                                   int* ldfjac, int* iflag);

// Driver: xtol = tol, diagonal scaling 1.0, step factor 100, no progress calls.
// wa needs n*(n+13)/2 doubles. maxfev below 1 becomes 200 and is written back.
// On return info is 0 (improper input), 1 (converged), 2 (evaluation limit),
// 3 (tol too small), 4 (no progress) or the callback's negative stop value;
// x and fvec hold the last accepted point, or the trial point of a stop there.
// Returns 1 when the iteration ran, 0 for a null argument or improper input.
int XM_Hybrid_Solve(XM_Hybrid_Function callback, int* n, double* x, double* fvec,
                    double* fjac, int* ldfjac, double* tol, int* maxfev, int* info,
                    double* wa, int* lwa, int* nfev);

// The full method with the parameters of MINPACK's hybrj: diag (n scale
// factors, kept in mode 2, column norms in mode 1), factor (initial step
// bound), nprint (progress interval, 0 for none), r (packed upper triangle by
// rows, lr >= n*(n+1)/2 words), qtf (Q^T f) and four work vectors of n words.
void XM_Hybrid_Iterate(XM_Hybrid_Function callback, int n, double* x, double* fvec,
                       double* fjac, int ldfjac, double xtol, int maxfev, double* diag,
                       int mode, double factor, int nprint, int* info, int* nfev,
                       int* njev, double* r, int lr, double* qtf, double* wa1,
                       double* wa2, double* wa3, double* wa4);

#endif
