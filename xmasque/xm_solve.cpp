// xm_solve.cpp - solver context, direction basis, domain start and the
// limit-state solver.
// The limit-state solver looks for the strain state whose resultant vector R
// points along the target F and whose strain utilisation is rho*. With
// e = R'/|R'| (moments about the reference point) and P1..P3 an orthonormal
// basis of the space perpendicular to F, its equations are P_i.e = 0 and
// rho* - u = 0 in the unknowns (-strain, k_y, k_z[, warping]); the load factor
// is the projection (F.R)/(F.F). The sign of the direction is left open, so a
// converged state may point against F (a negative factor).
#include "xmasque/xm_solve.h"
#include "lib/ctools_num.h"

#include <cmath>
#include <cstring>

#include "xmasque/xm_integrate.h"

namespace {

const double TWO_PI = 2.0 * PI;
const double DEFAULT_TOLERANCE = 1e-4;
const int DEFAULT_EVALUATIONS = 100;
const double UTILISATION_STEP = 0.001;   // central differences of the utilisation row
const double THIRTY_OVER_PI = 9.549296585513721;
const double STEEP_START = 0.41887902047863906;   // 24 degrees: start in domain 20

}  // namespace

static XM_Solver_Context s_context = {nullptr, 1.0, nullptr, 0.0, 0.0, DEFAULT_TOLERANCE,
                                      DEFAULT_TOLERANCE * DEFAULT_TOLERANCE, DEFAULT_EVALUATIONS,
                                      {1.0, 1.0, 1.0, 1.0}, {1.0, 0.0, 0.0, 0.0}, {}, 0, 0.0, 2,
                                      1.0, 0, 0, 0};

XM_Solver_Context* XM_Get_Solver_Context(void)
{
    return &s_context;
}

// ---- shared helpers ---------------------------------------------------------------

void XM_Begin_Solve(Querschnitt* section, double strength_factor,
                    const XM_Solver_Options* options, double y_r, double z_r)
{
    XM_Solver_Context& c = s_context;
    c.section = section;
    c.strength_factor = strength_factor;
    c.y_r = y_r;
    c.z_r = z_r;
    c.tolerance = options ? options->tolerance : DEFAULT_TOLERANCE;
    c.tolerance_sq = c.tolerance * c.tolerance;
    c.max_evaluations = options ? options->max_evaluations : DEFAULT_EVALUATIONS;
    for (int i = 0; i < 4; ++i) c.scale[i] = 1.0;
    c.basis_ready = 0;
}

void XM_End_Solve(void)
{
    s_context.section = nullptr;
    s_context.target = nullptr;
}

int XM_Run_Solver(XM_Hybrid_Function callback, int n, double* x, double* fvec, int* info,
                  int* nfev)
{
    double fjac[16] = {};
    double wa[34] = {};
    int size = n, ld = n, lwa = n * (n + 13) / 2;
    double tol = 0.001 * s_context.tolerance;
    int maxfev = s_context.max_evaluations;
    *info = 0;
    *nfev = 0;
    if (n < 1 || n > 4) return 0;
    XM_Hybrid_Solve(callback, &size, x, fvec, fjac, &ld, &tol, &maxfev, info, wa, &lwa, nfev);
    return *info == -1;
}

void XM_Test_Residuals(const double* f, int n, int* iflag)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += f[i] * f[i];
    if (sum <= s_context.tolerance_sq) *iflag = -1;
}

void XM_Count_Solver_Call(int iflag)
{
    if (!s_context.counting || (iflag != 1 && iflag != 2)) return;
    ++s_context.evaluation_count;
    if (iflag == 2) ++s_context.jacobian_count;
}

void XM_Variables_From_State(const XM_Strain_State* state, int n, double* x)
{
    x[0] = -state->strain;
    x[1] = state->curvature * std::cos(state->angle);
    x[2] = state->curvature * std::sin(state->angle);
    if (n > 3) x[3] = state->warping;
}

void XM_State_From_Variables(const double* x, int n, int reduce, XM_Strain_State* out)
{
    out->strain = -x[0];
    out->curvature = std::sqrt(x[1] * x[1] + x[2] * x[2]);
    out->angle = 0.0;
    if (out->curvature != 0.0) {
        out->angle = std::atan2(x[2], x[1]);
        // A tiny negative angle plus 2 pi rounds to 2 pi itself: that is 0.
        if (reduce && out->angle < 0.0) out->angle += TWO_PI;
        if (out->angle >= TWO_PI) out->angle = 0.0;
    }
    out->warping = n > 3 ? x[3] : 0.0;
}

double XM_Norm(const double* v, int n)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += v[i] * v[i];
    return std::sqrt(sum);
}

static double _Dot(const double* a, const double* b, int n)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += a[i] * b[i];
    return sum;
}

double XM_Projected_Factor(const double* F, const double* R, int n)
{
    const double fr = _Dot(F, R, n), ff = _Dot(F, F, n);
    return std::fabs(fr) >= 1e10 * ff ? 1e10 : fr / ff;
}

// ---- counters ---------------------------------------------------------------------

void XM_Reset_Solver_Counts(void)
{
    s_context.evaluation_count = 0;
    s_context.jacobian_count = 0;
}

void XM_Get_Solver_Counts(int* evaluations, int* jacobians)
{
    if (evaluations) *evaluations = s_context.evaluation_count;
    if (jacobians) *jacobians = s_context.jacobian_count;
}

int XM_Set_Solver_Counting(int on)
{
    const int previous = s_context.counting;
    s_context.counting = on;
    return previous;
}

// ---- direction basis ----------------------------------------------------------------

// t = v/|v|; the axis most nearly along t (smallest |1 - t_k^2|, the later on
// ties) is dropped, the other three are projected onto the plane perpendicular
// to t and made orthonormal by Gram-Schmidt in the order N, My, Mz, B.
void XM_Direction_Basis(const double* v)
{
    XM_Solver_Context& c = s_context;
    const double* source = v ? v : c.target;
    double t[4] = {1.0, 0.0, 0.0, 0.0};
    const double length = source ? XM_Norm(source, 4) : 0.0;
    if (length > 0.0)
        for (int i = 0; i < 4; ++i) t[i] = source[i] / length;
    std::memcpy(c.direction, t, sizeof t);
    int drop = 0;
    for (int k = 1; k < 4; ++k)
        if (std::fabs(1.0 - t[k] * t[k]) <= std::fabs(1.0 - t[drop] * t[drop])) drop = k;
    // Replacement axes of a vector that vanished: P1, P2, P3 by the dropped axis.
    const int fallback[3] = {drop == XM_N ? XM_MY : XM_N,
                             drop == XM_N || drop == XM_MY ? XM_MZ : XM_MY,
                             drop == XM_B ? XM_MZ : XM_B};
    int m = 0;
    for (int axis = 0; axis < 4; ++axis) {
        if (axis == drop) continue;
        double q[4];
        for (int i = 0; i < 4; ++i) q[i] = (i == axis ? 1.0 : 0.0) - t[axis] * t[i];
        for (int p = 0; p < m; ++p) {
            const double d = _Dot(q, c.basis[p], 4);
            for (int i = 0; i < 4; ++i) q[i] -= d * c.basis[p][i];
        }
        const double len = XM_Norm(q, 4);
        for (int i = 0; i < 4; ++i)
            c.basis[m][i] = len != 0.0 ? q[i] / len : (i == fallback[m] ? 1.0 : 0.0);
        ++m;
    }
}

// ---- domain start -------------------------------------------------------------------

// Moment response (about the reference point) of the domain state at angle a
// per unit of the curvature component cos(a) k or sin(a) k; fallback when the
// probe fails or has no curvature.
static void _Moment_Probe(Querschnitt* section, double a, double d, double sf, double y_r,
                          double z_r, bool by_cos, const double fallback[2], double u[2])
{
    const XM_Domain_Parameter p = {a, d};
    double R[4];
    XM_Strain_State s;
    const double comp = by_cos ? std::cos(a) : std::sin(a);
    if (XM_Domain_Resultants(section, &p, sf, R) && XM_Domain_Strain_State(section, &p, &s) &&
        s.curvature != 0.0 && comp != 0.0) {
        const double f = 1.0 / (comp * s.curvature);
        u[0] = (R[XM_MY] - z_r * R[XM_N]) * f;
        u[1] = (R[XM_MZ] + y_r * R[XM_N]) * f;
        return;
    }
    u[0] = fallback[0];
    u[1] = fallback[1];
}

// Cosine between (N, My, Mz) of F and of the domain resultants at (angle, d).
static double _Domain_Cosine(Querschnitt* section, const double* F, double sf, double angle,
                             double d)
{
    const XM_Domain_Parameter p = {angle, d};
    double R[4];
    if (!XM_Domain_Resultants(section, &p, sf, R)) return 0.0;
    const double a = XM_Norm(F, 3), b = XM_Norm(R, 3);
    if (a == 0.0 || b == 0.0) return 0.0;
    return _Dot(F, R, 3) / (a * b);
}

// Walks d in steps of 0.5 towards the neighbour with the better cosine while
// the cosine grows and d stays in [0, 33].
static double _Domain_Search(Querschnitt* section, const double* F, double sf, double angle,
                             double d)
{
    double g = _Domain_Cosine(section, F, sf, angle, d);
    if (g >= 0.5) return d;
    const double a = F[XM_N] > 0.0 ? 0.5 : -0.5;
    const bool up_ok = d + a >= 0.0 && d + a <= 33.0;
    const bool down_ok = d - a >= 0.0 && d - a <= 33.0;
    if (!up_ok && !down_ok) return d;
    const double g_up = up_ok ? _Domain_Cosine(section, F, sf, angle, d + a) : 0.0;
    const double g_down = down_ok ? _Domain_Cosine(section, F, sf, angle, d - a) : 0.0;
    double step = a, g_next = g_up;
    if (!up_ok || (down_ok && g_down > g_up)) {
        step = -a;
        g_next = g_down;
    }
    while (g_next > g) {
        d += step;
        g = g_next;
        const double next = d + step;
        if (next < 0.0 || next > 33.0) break;
        g_next = _Domain_Cosine(section, F, sf, angle, next);
    }
    return d;
}

// Start of the limit solvers: the domain from the angle between N and the
// moment of F (16 at the diagonal, 20 beyond 24 degrees of tension), the angle
// from the moment responses of two probes along y and z, then a short search
// in d for a resultant that points roughly along F.
int XM_Domain_Start(Querschnitt* section, const double* F, double strength_factor, double y_r,
                    double z_r, XM_Domain_Parameter* out)
{
    if (!section || !F || !out) return 0;
    const double N = F[XM_N];
    const double My = F[XM_MY] - z_r * N, Mz = F[XM_MZ] + y_r * N;
    const double m = std::sqrt(My * My + Mz * Mz);
    double d = 16.0;
    if (N != 0.0 || m != 0.0) {
        const double phi = std::atan2(N, m);
        d = phi > STEEP_START ? 20.0 : 16.0 + THIRTY_OVER_PI * phi;
    }
    const double a1 = Mz >= 0.0 ? PI : 0.0;
    const double a2 = My < 0.0 ? -PI / 2.0 : PI / 2.0;
    const double unit_y[2] = {1.0, 0.0}, unit_z[2] = {0.0, 1.0};
    double u1[2], u2[2];
    _Moment_Probe(section, a1, d, strength_factor, y_r, z_r, true, unit_y, u1);
    _Moment_Probe(section, a2, d, strength_factor, y_r, z_r, false, unit_z, u2);
    double angle = 0.0;
    const double D = u1[0] * u2[1] - u1[1] * u2[0];
    if (D != 0.0) {
        const double c = (u2[1] * My - u2[0] * Mz) / D;
        const double s = (u1[0] * Mz - u1[1] * My) / D;
        if (c != 0.0 || s != 0.0) angle = std::atan2(s, c);
    } else if (m != 0.0) {
        angle = std::atan2(Mz, My) + PI / 2.0;
    }
    out->angle = angle;
    out->d = _Domain_Search(section, F, strength_factor, angle, d);
    return 1;
}

// ---- limit-state solver -------------------------------------------------------------

static double _Utilisation_Or(Querschnitt* section, const XM_Strain_State& s, double fallback)
{
    XM_Utilisation u;
    return XM_Strain_Utilisation(section, &s, &u) ? u.decisive_ratio : fallback;
}

// Resultants transferred to the reference point.
static void _Transfer(const double* R, double* out)
{
    out[XM_N] = R[XM_N];
    out[XM_MY] = R[XM_MY] - s_context.z_r * R[XM_N];
    out[XM_MZ] = R[XM_MZ] + s_context.y_r * R[XM_N];
    out[XM_B] = R[XM_B];
}

// e = R'/|R'| over m components; a zero vector points along -N or +N by the
// sign of the strain.
static double _Unit_Vector(const double* Rt, int m, double strain, double* e)
{
    const double len = XM_Norm(Rt, m);
    for (int i = 0; i < m; ++i) e[i] = len > 0.0 ? Rt[i] / len : 0.0;
    if (len == 0.0) e[0] = strain < 0.0 ? -1.0 : 1.0;
    return len;
}

// The utilisation row of the Jacobian by central differences: the derivative
// of rho* - u, a failed evaluation taking the last utilisation found.
static void _Utilisation_Row(const double* x, int n, double u_here, double* fjac, int ld)
{
    double last = u_here;
    for (int j = 0; j < n; ++j) {
        double xs[4];
        std::memcpy(xs, x, n * sizeof(double));
        XM_Strain_State s;
        xs[j] = x[j] - UTILISATION_STEP;
        XM_State_From_Variables(xs, n, 0, &s);
        const double u_minus = last = _Utilisation_Or(s_context.section, s, last);
        xs[j] = x[j] + UTILISATION_STEP;
        XM_State_From_Variables(xs, n, 0, &s);
        const double u_plus = last = _Utilisation_Or(s_context.section, s, last);
        fjac[(n - 1) + j * ld] = (u_minus - u_plus) * (0.5 / UTILISATION_STEP);
    }
}

// Residuals (P_i.e for i < n-1, rho* - u) and their Jacobian; the direction rows
// differentiate e = R'/|R'|: de = (dR' - e (e.dR')) / |R'|.
static void XM_Limit_State_Equations(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                                     int* iflag)
{
    XM_Solver_Context& c = s_context;
    if (*iflag != 1 && *iflag != 2) return;
    if (!c.basis_ready) {
        XM_Direction_Basis(nullptr);
        c.basis_ready = 1;
    }
    XM_Count_Solver_Call(*iflag);
    const int m = *n, ld = *ldfjac;
    XM_Strain_State s;
    XM_State_From_Variables(x, m, 0, &s);
    if (*iflag == 1) {
        double R[4], Rt[4], e[4];
        XM_Calc_Resultants(c.section, &s, c.strength_factor, R);
        _Transfer(R, Rt);
        _Unit_Vector(Rt, m, s.strain, e);
        for (int i = 0; i < m - 1; ++i) fvec[i] = _Dot(c.basis[i], e, m);
        fvec[m - 1] = c.target_utilisation - _Utilisation_Or(c.section, s, c.target_utilisation);
        XM_Test_Residuals(fvec, m, iflag);
        return;
    }
    for (int i = 0; i < ld * m; ++i) fjac[i] = 0.0;
    XM_Resultants K;
    if (!XM_Calc_Resultants_Tangent(c.section, &s, c.strength_factor, &K)) return;
    double Rt[4], e[4];
    _Transfer(K.force, Rt);
    const double len = _Unit_Vector(Rt, m, s.strain, e);
    for (int j = 0; j < m; ++j) {
        double Kj[4];
        _Transfer(K.tangent[j], Kj);
        const double sj = j == 0 ? -1.0 : 1.0;
        const double eK = _Dot(e, Kj, m);
        for (int i = 0; i < m - 1; ++i) {
            const double Pe = _Dot(c.basis[i], e, m);
            fjac[i + j * ld] = len > 0.0 ? sj * (_Dot(c.basis[i], Kj, m) - Pe * eK) / len : 0.0;
        }
    }
    _Utilisation_Row(x, m, _Utilisation_Or(c.section, s, c.target_utilisation), fjac, ld);
}

// A polar state with strain, curvature and warping times f.
static XM_Strain_State _Scaled(const XM_Strain_State& s, double f)
{
    return {s.angle, s.strain * f, s.curvature * f, s.warping * f};
}

// Warping refinement of the start (four unknowns, B != 0): the start is the
// least-squares combination a W + b S of the previous state W and the start
// scaled to rho*, S, that reproduces F best; up to 10 passes.
static void _Refine_Warping(Querschnitt* section, const double* F, double sf, double rho,
                            XM_Strain_State* state)
{
    XM_Strain_State W = {0.0, 0.0, 0.0, F[XM_B] > 0.0 ? -10.0 : 10.0};
    const double uw = _Utilisation_Or(section, W, 0.0);
    if (uw > 0.0) W.warping *= rho / uw;
    double RW[4], RS[4];
    XM_Calc_Resultants(section, &W, sf, RW);
    for (int pass = 0; pass < 10; ++pass) {
        XM_Utilisation u;
        if (!XM_Strain_Utilisation(section, state, &u) || u.decisive_ratio <= 0.0) break;
        const XM_Strain_State S = _Scaled(*state, rho / u.decisive_ratio);
        XM_Calc_Resultants(section, &S, sf, RS);
        const double g11 = _Dot(RW, RW, 4), g12 = _Dot(RW, RS, 4), g22 = _Dot(RS, RS, 4);
        const double det = g11 * g22 - g12 * g12;
        if (det == 0.0) break;
        const double f1 = _Dot(RW, F, 4), f2 = _Dot(RS, F, 4);
        const double a = (f1 * g22 - f2 * g12) / det;
        const double b = (g11 * f2 - g12 * f1) / det;
        const XM_Strain_State aW = _Scaled(W, a), bS = _Scaled(S, b);
        XM_Sum_Polar_States(&aW, &bS, state);
        W = S;
        std::memcpy(RW, RS, sizeof RW);
    }
}

int XM_Solve_Limit_State(Querschnitt* section, const double* F, const XM_Solver_Options* options,
                         double strength_factor, double y_r, double z_r, XM_Limit_Result* result,
                         int flags, double target_utilisation)
{
    if (result) result->status = XM_SOLVE_REFUSED;
    if (!section || !F || !result) return 0;
    XM_Solver_Context& c = s_context;
    const double saved_rho = c.target_utilisation;
    XM_Begin_Solve(section, strength_factor, options, y_r, z_r);
    c.target_utilisation = target_utilisation;
    double target[4];
    _Transfer(F, target);
    c.target = target;
    const int n = XM_Section_Has_Active_Planes(section) ? 4 : 3;
    if (!(flags & 1)) {
        result->state = {0.0, 0.0, 0.0, 0.0};
        XM_Domain_Parameter p;
        if (XM_Domain_Start(section, F, strength_factor, y_r, z_r, &p) &&
            XM_Domain_Strain_State(section, &p, &result->state) && n == 4 && F[XM_B] != 0.0)
            _Refine_Warping(section, F, strength_factor, target_utilisation, &result->state);
    }
    double x[4] = {}, fvec[4] = {};
    XM_Variables_From_State(&result->state, n, x);
    int info, nfev;
    XM_Run_Solver(XM_Limit_State_Equations, n, x, fvec, &info, &nfev);
    XM_State_From_Variables(x, n, 1, &result->state);
    XM_Calc_Resultants(section, &result->state, strength_factor, result->resultants);
    result->residual = XM_Norm(fvec, n);
    result->evaluations = nfev;
    result->status = info + 1;
    result->utilisation = target_utilisation;
    result->load_factor = XM_Projected_Factor(F, result->resultants, 4);
    XM_End_Solve();
    c.target_utilisation = saved_rho;
    return result->status == XM_SOLVE_CONVERGED;
}
