// xm_limit.cpp - limit-load iteration, and the strain-state solve that retries
// from a scaled limit state.
// Forces far below the section's capacity are scaled up first (by c, at most
// 1e6) so that the solvers see forces of the size of the reference values;
// every load factor handed back is multiplied by c. The iteration tries the
// limit-state solver, then the limit-parameter solver, then steps the load
// factor lambda around the strain-state solver, keeping the largest solved
// load below the target utilisation (L) and the smallest above it (U) and
// interpolating between them, until the limit-state solver converges from a
// state near the limit or the bracket is tight. A target along the uniform
// limit state's resultant (an axial force alone) takes that state itself.
#include "xmasque/xm_limit.h"
#include "lib/ctools_num.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "xmasque/xm_domain.h"
#include "xmasque/xm_integrate.h"
#include "xmasque/xm_solve.h"

namespace {

const int MAX_PASSES = 100;
const double MAX_SCALE = 1e6;

// A solved state of the stepping loop with its load factor and utilisation.
struct Step_Record {
    bool            set;
    double          lambda;
    double          rho;
    double          residual;
    XM_Strain_State state;
};

}  // namespace

static double _Dot4(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

// Reference magnitudes: the uniform limit state (compression, or tension for
// N > 0) gives the scale of N and the reference point, its resultant's line of
// action; the pure warping limit state that of B; the steel-yield domain
// (d = 12) about z and about y those of My and Mz.
int XM_Limit_Reference(Querschnitt* section, const double* F, double strength_factor, double* S,
                       double* y_r, double* z_r)
{
    if (!section || !F || !S || !y_r || !z_r) return 0;
    *y_r = *z_r = 0.0;
    S[XM_N] = std::fabs(F[XM_N]);
    S[XM_B] = std::fabs(F[XM_B]);
    double R[4];
    const XM_Domain_Parameter uniform = {0.0, F[XM_N] > 0.0 ? 33.0 : 0.0};
    if (XM_Domain_Resultants(section, &uniform, strength_factor, R)) {
        if (std::fabs(R[XM_N]) > 1e-6 * std::sqrt(R[XM_MY] * R[XM_MY] + R[XM_MZ] * R[XM_MZ])) {
            *y_r = -R[XM_MZ] / R[XM_N];
            *z_r = R[XM_MY] / R[XM_N];
        }
        S[XM_N] = std::fmax(S[XM_N], std::fabs(R[XM_N]));
        S[XM_B] = std::fmax(S[XM_B], std::fabs(R[XM_B]));
    }
    if (XM_Section_Has_Active_Planes(section)) {
        XM_Strain_State w = {0.0, 0.0, 0.0, F[XM_B] < 0.0 ? 10.0 : -10.0};
        XM_Utilisation u;
        if (XM_Strain_Utilisation(section, &w, &u) && u.decisive_ratio > 0.0)
            w.warping /= u.decisive_ratio;
        if (XM_Calc_Resultants(section, &w, strength_factor, R))
            S[XM_B] = std::fmax(S[XM_B], std::fabs(R[XM_B]));
    }
    const double My = F[XM_MY] - *z_r * F[XM_N], Mz = F[XM_MZ] + *y_r * F[XM_N];
    S[XM_MY] = std::fabs(My);
    S[XM_MZ] = std::fabs(Mz);
    const XM_Domain_Parameter about_y = {My < 0.0 ? -PI / 2.0 : PI / 2.0, 12.0};
    if (XM_Domain_Resultants(section, &about_y, strength_factor, R))
        S[XM_MY] = std::fmax(S[XM_MY], std::fabs(R[XM_MY] - *z_r * R[XM_N]));
    const XM_Domain_Parameter about_z = {Mz >= 0.0 ? PI : 0.0, 12.0};
    if (XM_Domain_Resultants(section, &about_z, strength_factor, R))
        S[XM_MZ] = std::fmax(S[XM_MZ], std::fabs(R[XM_MZ] + *y_r * R[XM_N]));
    return 1;
}

// Forces smaller than 0.001 of the reference are scaled up (at most 1e6).
static double _Force_Scale(const double* F, const double* S)
{
    const double f = std::sqrt(_Dot4(F, F)), s = 0.001 * std::sqrt(_Dot4(S, S));
    if (s <= f) return 1.0;
    return f * MAX_SCALE > s ? s / f : MAX_SCALE;
}

// Start of a stepping pass: the one record scaled to lambda, or the state
// interpolated between both records (curvature as a vector); false for none.
static bool _Step_Start(const Step_Record& L, const Step_Record& U, double lambda,
                        XM_Strain_State* out)
{
    if (L.set && U.set) {
        const double w = (lambda - L.lambda) / (U.lambda - L.lambda);
        XM_Strain_Cartesian a, b, m;
        XM_Strain_From_Polar(&L.state, &a);
        XM_Strain_From_Polar(&U.state, &b);
        m.strain = a.strain + w * (b.strain - a.strain);
        m.curvature_y = a.curvature_y + w * (b.curvature_y - a.curvature_y);
        m.curvature_z = a.curvature_z + w * (b.curvature_z - a.curvature_z);
        m.warping = a.warping + w * (b.warping - a.warping);
        XM_Strain_To_Polar(&m, out);
        return true;
    }
    const Step_Record* r = nullptr;
    if (L.set && L.lambda > 0.0) r = &L;
    else if (U.set && U.lambda > 0.0) r = &U;
    if (!r) return false;
    const double g = lambda / r->lambda;
    *out = {r->state.angle, r->state.strain * g, r->state.curvature * g, r->state.warping * g};
    return true;
}

// The next load factor of the stepping loop; false when the bracket is tight.
static bool _Next_Lambda(const Step_Record& L, const Step_Record& U, double rho, double* lambda)
{
    if (!L.set && !U.set) {
        *lambda *= 2.0;
    } else if (!U.set) {
        const double next = L.lambda * rho / L.rho;
        *lambda = next > *lambda ? next : 1.25 * *lambda;
    } else if (!L.set) {
        const double next = U.lambda * rho / U.rho;
        *lambda = next < *lambda ? next : 0.75 * *lambda;
    } else {
        if (U.lambda - L.lambda < 0.01 * L.lambda || rho - L.rho < 0.01 * rho) return false;
        *lambda = L.lambda + (U.lambda - L.lambda) * (rho - L.rho) / (U.rho - L.rho);
    }
    return true;
}

// Everything one call of the iteration carries.
struct Limit_Run {
    Querschnitt*             section;
    double                   Fc[4];
    double                   sf;
    const XM_Solver_Options* options;
    XM_Limit_Result*         result;
    double                   rho;
    double                   c;       // force scale
    double                   y_r, z_r;
    int                      n;       // evaluations so far
};

// Stepping on lambda with the strain-state solver; 1 when a limit
// state was found (the result is filled), 0 when the loop ended without.
static int _Stepping_Loop(Limit_Run& run, double lambda, Step_Record* lower)
{
    Step_Record L = {}, U = {};
    bool near = false;
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        double T[4];
        for (int i = 0; i < 4; ++i) T[i] = lambda * run.Fc[i];
        XM_State_Result solved;
        std::memset(&solved, 0, sizeof solved);
        const bool has_start = _Step_Start(L, U, lambda, &solved.state);
        const int ok = XM_Solve_Strain_State(run.section, T, run.options, run.sf, &solved,
                                             has_start ? XM_SOLVE_FROM_STATE : 0);
        run.n += solved.evaluations;
        if (!ok) {
            lambda = L.set ? 0.25 * lambda + 0.75 * L.lambda : 0.25 * lambda;
            continue;
        }
        XM_Utilisation u;
        if (XM_Strain_Utilisation(run.section, &solved.state, &u)) {
            const double rho = u.decisive_ratio;
            if (!near) near = std::fabs(run.rho - rho) <= 3.0 * run.rho;
            Step_Record& r = rho <= run.rho ? L : U;
            r = {true, lambda, rho, solved.residual, solved.state};
        }
        if (near) {
            run.result->state = solved.state;
            if (XM_Solve_Limit_State(run.section, run.Fc, run.options, run.sf, run.y_r, run.z_r,
                                     run.result, XM_LIMIT_FROM_STATE, run.rho) &&
                run.result->load_factor >= 0.0) {
                run.result->evaluations += run.n;
                run.result->load_factor *= run.c;
                return 1;
            }
        }
        if (!_Next_Lambda(L, U, run.rho, &lambda)) break;
    }
    *lower = L;
    return 0;
}

// The limit-parameter solver; 1 when its domain state is a limit state
// (utilisation 1 within 0.001), else it may lower the start lambda0.
static int _Try_Parameters(Limit_Run& run, double r_lim, double* lambda0)
{
    XM_Limit_Parameter_Result p;
    std::memset(&p, 0, sizeof p);
    const int converged = XM_Solve_Limit_Parameters(run.section, run.Fc, run.options, run.sf,
                                                    run.y_r, run.z_r, &p, 0);
    run.n += p.evaluations;
    if (converged && p.load_factor >= 0.0) {
        XM_Strain_State s;
        XM_Utilisation u;
        if (XM_Domain_Strain_State(run.section, &p.parameters, &s) &&
            XM_Strain_Utilisation(run.section, &s, &u) && std::fabs(u.decisive_ratio - 1.0) <= 0.001) {
            XM_Limit_Result& r = *run.result;
            r.state = s;
            std::memcpy(r.resultants, p.resultants, sizeof r.resultants);
            r.residual = p.residual;
            r.evaluations = run.n;
            r.load_factor = run.c * p.load_factor;
            r.utilisation = u.decisive_ratio;
            r.status = XM_SOLVE_CONVERGED;
            return 1;
        }
    } else if (!converged && p.load_factor > 0.0 && p.residual < r_lim) {
        *lambda0 = 0.5 * p.load_factor;
    }
    return 0;
}

// The limit state of a target along the resultant of the uniform limit state
// (an axial force through the reference point, no moment about it and no
// bimoment): that uniform state itself at the target utilisation, every fibre
// at the strain where its law gives its full strength (N alone: N_R = sum of
// A f). The solvers stop on any state whose resultant points along F within
// their tolerance, and a law that hardens from f (1 - h) at its yield strain
// to f at its limit strain leaves that direction nearly blind to the
// curvature: they ended on one fibre at the limit and the rest on the
// hardening branch, up to h (0.1 %) below A f. Taken only where the uniform
// state's resultant points along F; 1 with the result filled.
static int _Uniform_Limit(Limit_Run& run, const double* S, double target_utilisation)
{
    static const double ALONG = 1e-9;   // of the reference magnitudes
    auto along = [&](const double* V, double scale) {
        return std::fabs(V[XM_MY] - run.z_r * V[XM_N]) <= ALONG * scale * S[XM_MY] &&
               std::fabs(V[XM_MZ] + run.y_r * V[XM_N]) <= ALONG * scale * S[XM_MZ] &&
               std::fabs(V[XM_B]) <= ALONG * scale * S[XM_B];
    };
    const double* F = run.Fc;
    if (F[XM_N] == 0.0 || !along(F, run.c)) return 0;
    XM_Strain_State s = {0.0, F[XM_N] > 0.0 ? 1.0 : -1.0, 0.0, 0.0};
    XM_Utilisation u;
    if (!XM_Strain_Utilisation(run.section, &s, &u) || !(u.decisive_ratio > 0.0)) return 0;
    s.strain *= target_utilisation / u.decisive_ratio;
    double R[4];
    if (!XM_Calc_Resultants(run.section, &s, run.sf, R) || !along(R, 1.0)) return 0;
    const double factor = XM_Projected_Factor(F, R, 4);
    if (!(factor > 0.0)) return 0;
    XM_Limit_Result* result = run.result;
    result->state = s;
    std::memcpy(result->resultants, R, sizeof R);
    result->residual = 0.0;
    result->evaluations = 1;
    result->utilisation = target_utilisation;
    result->status = XM_SOLVE_CONVERGED;
    result->load_factor = run.c * factor;
    return 1;
}

int XM_Limit_Load_Iteration(Querschnitt* section, const double* F, double strength_factor,
                            const XM_Solver_Options* options, XM_Limit_Result* result, int flags,
                            double target_utilisation)
{
    if (!section || !F || !result) return 0;
    result->load_factor = -1.0;
    Limit_Run run = {section, {}, strength_factor, options, result, target_utilisation, 1.0,
                     0.0, 0.0, 0};
    double S[4];
    XM_Limit_Reference(section, F, strength_factor, S, &run.y_r, &run.z_r);
    run.c = _Force_Scale(F, S);
    for (int i = 0; i < 4; ++i) run.Fc[i] = run.c * F[i];
    // "First run only" asks for the limit-state solver's own answer.
    if (!(flags & XM_LIMIT_FIRST_RUN_ONLY) && _Uniform_Limit(run, S, target_utilisation)) return 1;

    // The limit-state solver.
    const int first = XM_Solve_Limit_State(section, run.Fc, options, strength_factor, run.y_r,
                                           run.z_r, result, flags & XM_LIMIT_FROM_STATE,
                                           target_utilisation);
    run.n = result->evaluations;
    if (first && result->load_factor >= 0.0) {
        result->load_factor *= run.c;
        return 1;
    }
    double lambda0 = 1.0, r_lim = 0.1;
    if (!first && result->load_factor > 0.0 && result->residual < 0.1) {
        lambda0 = 0.5 * result->load_factor;
        r_lim = result->residual;
    }
    if (flags & XM_LIMIT_FIRST_RUN_ONLY) {
        result->load_factor *= run.c;
        return first;
    }
    if (!(flags & XM_LIMIT_NO_PARAMETERS) && _Try_Parameters(run, r_lim, &lambda0)) return 1;

    Step_Record L;
    if (_Stepping_Loop(run, lambda0, &L)) return 1;
    if (L.set) {
        result->state = L.state;
        XM_Calc_Resultants(section, &L.state, strength_factor, result->resultants);
        const double ff = _Dot4(run.Fc, run.Fc);
        result->load_factor = ff != 0.0 ? run.c * _Dot4(run.Fc, result->resultants) / ff : 0.0;
        result->residual = L.residual;
        result->utilisation = L.rho;
        result->status = XM_SOLVE_CONVERGED;
        result->evaluations = run.n;
        return 1;
    }
    result->load_factor *= run.c;
    result->evaluations = run.n;
    return 0;
}

int XM_Calc_Limit_State(Querschnitt* section, const double* F, double strength_factor,
                        const XM_Solver_Options* options, XM_Limit_Result* result, int flags)
{
    return XM_Limit_Load_Iteration(section, F, strength_factor, options, result, flags, 1.0);
}

int XM_Calc_Limit_Parameters(Querschnitt* section, const double* F, double strength_factor,
                             const XM_Solver_Options* options, XM_Limit_Parameter_Result* result,
                             int flags)
{
    if (!section || !F || !result) return 0;
    double S[4], y_r, z_r;
    XM_Limit_Reference(section, F, strength_factor, S, &y_r, &z_r);
    const double c = _Force_Scale(F, S);
    const double Fc[4] = {c * F[0], c * F[1], c * F[2], c * F[3]};
    result->status = XM_SOLVE_REFUSED;
    const int converged = XM_Solve_Limit_Parameters(section, Fc, options, strength_factor, y_r, z_r,
                                                    result, flags);
    result->load_factor *= c;
    return converged;
}

// When the plain solve fails, the limit state of T (factor lambda) scaled by
// 1/(lambda f) for f = 8, 4, 2, 1 is a start that lies on the same branch; the
// pre-strains are scaled alike for that solve.
int XM_Solve_Strain_State_Robust(Querschnitt* section, const double* T, double strength_factor,
                                 const XM_Solver_Options* options, XM_State_Result* result,
                                 int flags)
{
    if (!result) return 0;
    result->status = XM_SOLVE_REFUSED;
    if (!section || !T) return 0;
    if (XM_Solve_Strain_State(section, T, options, strength_factor, result, flags)) return 1;
    if (flags & XM_SOLVE_NO_RETRY) return 0;
    int n = result->evaluations;
    XM_Limit_Result limit;
    std::memset(&limit, 0, sizeof limit);
    const int found = XM_Limit_Load_Iteration(section, T, strength_factor, options, &limit, 0, 1.0);
    n += limit.evaluations;
    if (!found || limit.load_factor == 0.0) {
        result->evaluations = n;
        return 0;
    }
    int converged = 0;
    for (double f : {8.0, 4.0, 2.0, 1.0}) {
        const double g = 1.0 / (limit.load_factor * f);
        result->status = XM_SOLVE_REFUSED;
        result->state = limit.state;
        result->state.strain *= g;
        result->state.curvature *= g;
        result->state.warping *= g;
        XM_Set_Pre_Strain_Scale(g);
        converged = XM_Solve_Strain_State(section, T, options, strength_factor, result,
                                          XM_SOLVE_FROM_STATE);
        XM_Set_Pre_Strain_Scale(1.0);
        n += result->evaluations;
        if (converged) break;
    }
    result->evaluations = n;
    return converged;
}
