// xm_params.cpp - limit-parameter solver.
// Unknowns x = (d, angle) of the ultimate strain state of a strain domain.
// Phase 2 asks the unit resultant e = R'/|R'| to have no component along the
// basis vectors P1, P2 perpendicular to the target; phase 3, run when phase 2
// fails, asks the angle between resultant and target in the N-moment plane
// and the angle between their moment vectors to vanish. Both Jacobians are
// finite differences: the domain state is only piecewise smooth in d.
#include "xmasque/xm_params.h"
#include "lib/ctools_num.h"

#include <cmath>

namespace {

const double TWO_PI = 2.0 * PI;
const double ANGLE_STEP_LIMIT = 2.857142857142857;   // 1/0.35 rad

}  // namespace

// Resultants of the domain state at x = (d, angle), transferred to the
// reference point; false when they cannot be evaluated.
static bool _Domain_Resultants_At(const double* x, double* Rt)
{
    const XM_Solver_Context* c = XM_Get_Solver_Context();
    const XM_Domain_Parameter p = {x[1], x[0]};
    double R[4];
    if (!XM_Domain_Resultants(c->section, &p, c->strength_factor, R)) return false;
    Rt[0] = R[XM_N];
    Rt[1] = R[XM_MY] - c->z_r * R[XM_N];
    Rt[2] = R[XM_MZ] + c->y_r * R[XM_N];
    return true;
}

// (P1.e, P2.e) over N, My, Mz with e = R'/|R'|; a zero resultant points along
// -N below the diagonal (d < 16) and along +N from it on.
static bool XM_Direction_Residuals(const double* x, double* f)
{
    XM_Solver_Context* c = XM_Get_Solver_Context();
    double Rt[3];
    if (!_Domain_Resultants_At(x, Rt)) return false;
    if (!c->basis_ready) {
        XM_Direction_Basis(nullptr);
        c->basis_ready = 1;
    }
    const double len = XM_Norm(Rt, 3);
    double e[3] = {x[0] < 16.0 ? -1.0 : 1.0, 0.0, 0.0};
    if (len > 0.0)
        for (int i = 0; i < 3; ++i) e[i] = Rt[i] / len;
    for (int k = 0; k < 2; ++k)
        f[k] = c->basis[k][0] * e[0] + c->basis[k][1] * e[1] + c->basis[k][2] * e[2];
    return true;
}

// The angle between resultant and target in the plane of N and the moment
// length, and the angle between their moment vectors.
static bool XM_Angle_Residuals(const double* x, double* f)
{
    const XM_Solver_Context* c = XM_Get_Solver_Context();
    double Rt[3];
    if (!_Domain_Resultants_At(x, Rt)) return false;
    const double N = Rt[0] * c->scale[XM_N];
    const double My = Rt[1] * c->scale[XM_MY], Mz = Rt[2] * c->scale[XM_MZ];
    const double* T = c->target;
    const double mT = c->moment_length, m = std::sqrt(My * My + Mz * Mz);
    f[0] = std::atan2(mT * N - T[XM_N] * m, m * mT + N * T[XM_N]);
    f[1] = std::atan2(T[XM_MY] * Mz - My * T[XM_MZ], T[XM_MZ] * Mz + My * T[XM_MY]);
    return true;
}

// Step hook: the step p = (dd, da) stays within |dd| <= L and |da| <= 0.35 on
// the ellipse (dd/L)^2 + (da/0.35)^2 <= 1; L = 2 inside (3, 30) and shrinks
// towards the ends of the domain range.
static void _Limit_Step(const double* x, double* p)
{
    const double d = x[0];
    double L = 2.0;
    if (!(d > 3.0 && d < 30.0)) {
        const double delta = d <= 3.0 ? d : 33.0 - d;
        if (std::fabs(delta) < 1.0) L = 0.5;
        else if (std::fabs(delta) < 4.0) L = delta / 2.0;
    }
    const double q = (p[0] / L) * (p[0] / L) + (ANGLE_STEP_LIMIT * p[1]) * (ANGLE_STEP_LIMIT * p[1]);
    if (q > 1.0000000000000002) {
        const double r = std::sqrt(q);
        p[0] /= r;
        p[1] /= r;
    }
}

typedef bool (*Residual_Function)(const double* x, double* f);

// Shared body of both callbacks: residuals with the convergence test, the
// step hook, and the Jacobian from a backward difference in d and the given
// difference in the angle (central: f(a + h) - f(a - h) over 2h).
static void _Parameter_Equations(Residual_Function residuals, double d_step, double a_step,
                                 bool central, double* x, double* fvec, double* fjac, int ld,
                                 int* iflag)
{
    if (*iflag == 3) {
        _Limit_Step(x, fvec);
        return;
    }
    if (*iflag != 1 && *iflag != 2) return;
    XM_Count_Solver_Call(*iflag);
    if (*iflag == 1) {
        if (!residuals(x, fvec)) {
            fvec[0] = fvec[1] = 0.0;
            return;
        }
        XM_Test_Residuals(fvec, 2, iflag);
        return;
    }
    for (int i = 0; i < 2 * ld; ++i) fjac[i] = 0.0;
    double f0[2], f1[2], f2[2];
    const double xd[2] = {x[0] - d_step, x[1]};
    if (!residuals(x, f0) || !residuals(xd, f1)) return;
    for (int i = 0; i < 2; ++i) fjac[i] = (f0[i] - f1[i]) / d_step;
    const double xa[2] = {x[0], x[1] + a_step};
    const double xb[2] = {x[0], central ? x[1] - a_step : x[1]};
    if (!residuals(xa, f1)) return;
    if (central && !residuals(xb, f2)) return;
    const double* base = central ? f2 : f0;
    const double span = central ? 2.0 * a_step : a_step;
    for (int i = 0; i < 2; ++i) fjac[i + ld] = (f1[i] - base[i]) / span;
}

static void XM_Direction_Equations(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                                   int* iflag)
{
    (void)n;
    _Parameter_Equations(XM_Direction_Residuals, 0.001, 0.001, true, x, fvec, fjac, *ldfjac, iflag);
}

static void XM_Angle_Equations(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                               int* iflag)
{
    (void)n;
    _Parameter_Equations(XM_Angle_Residuals, 0.0001, 0.0001, false, x, fvec, fjac, *ldfjac, iflag);
}

int XM_Solve_Limit_Parameters(Querschnitt* section, const double* F,
                              const XM_Solver_Options* options, double strength_factor,
                              double y_r, double z_r, XM_Limit_Parameter_Result* result,
                              int flags)
{
    if (result) result->status = XM_SOLVE_REFUSED;
    if (!section || !F || !result) return 0;
    XM_Begin_Solve(section, strength_factor, options, y_r, z_r);
    XM_Solver_Context* c = XM_Get_Solver_Context();
    double target[4] = {F[XM_N], F[XM_MY] - z_r * F[XM_N], F[XM_MZ] + y_r * F[XM_N], F[XM_B]};
    c->target = target;
    c->moment_length = std::sqrt(target[1] * target[1] + target[2] * target[2]);
    if (!(flags & 1)) XM_Domain_Start(section, F, strength_factor, y_r, z_r, &result->parameters);
    double x[2] = {}, fvec[2] = {};
    int info = 0, nfev = 0;
    for (int phase = 2; phase <= 3; ++phase) {
        c->phase = phase;
        x[0] = result->parameters.d;
        x[1] = result->parameters.angle;
        const bool converged = XM_Run_Solver(phase == 2 ? XM_Direction_Equations : XM_Angle_Equations,
                                             2, x, fvec, &info, &nfev) != 0;
        result->status = info + 1;
        if (converged) break;
    }
    result->residual = XM_Norm(fvec, 2);
    double angle = std::fmod(x[1], TWO_PI);
    if (angle < 0.0) angle += TWO_PI;
    if (angle >= TWO_PI) angle = 0.0;   // a tiny negative angle rounds up to 2 pi
    result->parameters = {angle, x[0]};
    XM_Domain_Resultants(section, &result->parameters, strength_factor, result->resultants);
    result->load_factor = XM_Projected_Factor(F, result->resultants, 3);
    result->evaluations = nfev;
    XM_End_Solve();
    return result->status == XM_SOLVE_CONVERGED;
}
