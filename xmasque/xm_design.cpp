// xm_design.cpp - design by strength factor.
// g(sf) = lambda(sf)/gamma - 1 is sought to vanish between the factor 0
// (g = -1) and the highest factor: a secant search with Illinois damping of
// the end that stays, bounded to a number of passes (an ordinary design ends
// within a dozen). Where the last two values of g
// at the current end differ little, a direct solve of the strain state and
// the factor together is tried first: the resultants at sf equal gamma F and
// the utilisation is 1, in (-strain, k_y, k_z, ln sf).
#include "xmasque/xm_design.h"

#include <cmath>
#include <cstring>

#include "xmasque/xm_integrate.h"
#include "xmasque/xm_props.h"

namespace {

const int DEFAULT_PASS_LIMIT = 50;
const double STEEL_STRAIN_FULL = 3.000000000000001;   // per mille: gamma 1.75 beyond
const double GAMMA_MIN = 1.75;
const double GAMMA_SLOPE = 0.11666666666666665;       // (2.1 - 1.75) / 3
const double LOG_FLOOR = 1e-10;
const double UTILISATION_STEP = 0.001;

// One end of the secant search: factor, g and the limit state there.
struct Search_End {
    double          sf;
    double          g;
    XM_Limit_Result record;
};

}  // namespace

// Bounds of the direct solve's factor (logarithms) and the given gamma.
static double s_ln_low = 0.0;
static double s_ln_high = 0.0;
static double s_given_gamma = 0.0;
// Passes of the secant search before it gives up.
static int s_pass_limit = DEFAULT_PASS_LIMIT;

int XM_Set_Design_Pass_Limit(int passes)
{
    const int previous = s_pass_limit;
    s_pass_limit = passes >= 1 ? passes : DEFAULT_PASS_LIMIT;
    return previous;
}

static double _Gamma_Of_Steel_Strain(double eps_s)
{
    if (eps_s > STEEL_STRAIN_FULL) return GAMMA_MIN;
    const double g = XM_GAMMA_MAX - GAMMA_SLOPE * eps_s;
    return GAMMA_SLOPE * eps_s < 0.0 ? XM_GAMMA_MAX : g;
}

int XM_Safety_Factor(Querschnitt* section, const XM_Strain_State* state, double given,
                     double* gamma, struct XM_Strain_Extremes* extremes)
{
    double g = given > 0.0 ? given : XM_GAMMA_MAX;
    int result = 0;
    if (section && state) {
        result = 1;
        if (given <= 0.0 || extremes) {
            struct XM_Strain_Extremes local;
            struct XM_Strain_Extremes* x = extremes ? extremes : &local;
            result = XM_Get_Strain_Extremes(section, state, x);
            if (given <= 0.0 && result) g = _Gamma_Of_Steel_Strain(x->two_sided_max);
        }
    }
    if (gamma) *gamma = g;
    return result;
}

static double _Utilisation_Or_One(Querschnitt* section, const XM_Strain_State& s)
{
    XM_Utilisation u;
    return XM_Strain_Utilisation(section, &s, &u) ? u.decisive_ratio : 1.0;
}

static double _Factor_Of(double ln_sf)
{
    return std::exp(std::fmin(std::fmax(ln_sf, s_ln_low), s_ln_high));
}

// Scaled resultants (N, My, Mz) of the state at factor sf.
static void _Scaled_At(const XM_Strain_State& s, double sf, double* out)
{
    double R[4];
    XM_Calc_Resultants(XM_Get_Solver_Context()->section, &s, sf, R);
    XM_Scale_Resultants(R, 3, out);
}

// Residuals R'(sf) - gamma T' and 1 - u in (-strain, k_y, k_z, ln sf).
static void XM_Design_Equations(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                                int* iflag)
{
    (void)n;
    const XM_Solver_Context* c = XM_Get_Solver_Context();
    if (*iflag != 1 && *iflag != 2) return;
    XM_Count_Solver_Call(*iflag);
    XM_Strain_State s;
    XM_State_From_Variables(x, 3, 0, &s);
    const double sf = _Factor_Of(x[3]);
    double gamma;
    XM_Safety_Factor(c->section, &s, s_given_gamma, &gamma, nullptr);
    if (*iflag == 1) {
        double R[3];
        _Scaled_At(s, sf, R);
        for (int i = 0; i < 3; ++i) fvec[i] = R[i] - gamma * c->target[i];
        fvec[3] = 1.0 - _Utilisation_Or_One(c->section, s);
        XM_Test_Residuals(fvec, 4, iflag);
        return;
    }
    const int ld = *ldfjac;
    for (int i = 0; i < 4 * ld; ++i) fjac[i] = 0.0;
    XM_Resultants K;
    if (!XM_Calc_Resultants_Tangent(c->section, &s, sf, &K)) return;
    for (int j = 0; j < 3; ++j) {
        double col[3];
        XM_Scale_Resultants(K.tangent[j], 3, col);
        for (int i = 0; i < 3; ++i) fjac[i + j * ld] = (j == 0 ? -1.0 : 1.0) * col[i];
    }
    // By ln sf: sf dR'/dsf from a forward step of 10 per cent.
    double R0[3], R1[3];
    _Scaled_At(s, sf, R0);
    _Scaled_At(s, 1.1 * sf, R1);
    for (int i = 0; i < 3; ++i) fjac[i + 3 * ld] = (R1[i] - R0[i]) * 10.0;
    for (int j = 0; j < 3; ++j) {
        double xs[3] = {x[0], x[1], x[2]};
        XM_Strain_State a, b;
        xs[j] = x[j] - UTILISATION_STEP;
        XM_State_From_Variables(xs, 3, 0, &a);
        xs[j] = x[j] + UTILISATION_STEP;
        XM_State_From_Variables(xs, 3, 0, &b);
        fjac[3 + j * ld] = (_Utilisation_Or_One(c->section, a) - _Utilisation_Or_One(c->section, b)) *
                           (0.5 / UTILISATION_STEP);
    }
}

// The strain state and the factor solved together from S_N, sf_N.
static int _Direct_Solve(Querschnitt* section, const double* F, const XM_Solver_Options* options,
                         const XM_Strain_State& start, double sf_start, XM_Design_Result* result)
{
    XM_Section_Values_Record v;
    XM_Section_Values(section, XM_TAKE_ALL, 1, &v);
    XM_Begin_Solve(section, 1.0, options, v.y_c, v.z_c);
    XM_Solver_Context* c = XM_Get_Solver_Context();
    XM_Set_Component_Scales(F);
    double target[4];
    XM_Scale_Resultants(F, 4, target);
    c->target = target;
    double x[4], fvec[4] = {};
    XM_Variables_From_State(&start, 3, x);
    x[3] = std::log(std::fmin(std::fmax(sf_start, std::exp(s_ln_low)), std::exp(s_ln_high)));
    int info, nfev;
    XM_Run_Solver(XM_Design_Equations, 4, x, fvec, &info, &nfev);
    XM_Limit_Result& r = result->limit;
    r.status = info + 1;
    result->strength_factor = _Factor_Of(x[3]);
    result->design_code = XM_DESIGN_SOLVED;
    XM_State_From_Variables(x, 3, 1, &r.state);
    r.evaluations = nfev;
    r.residual = XM_Norm(fvec, 4);
    XM_End_Solve();
    XM_Calc_Resultants(section, &r.state, result->strength_factor, r.resultants);
    r.load_factor = XM_Projected_Factor(F, r.resultants, 3);
    return r.status == XM_SOLVE_CONVERGED;
}

// Limit state at sf from a start state, and without a start when that fails.
static int _Limit_At(Querschnitt* section, const double* F, const XM_Solver_Options* options,
                     double sf, const XM_Strain_State& start, XM_Limit_Result* out, int* n)
{
    out->state = start;
    int ok = XM_Limit_Load_Iteration(section, F, sf, options, out, XM_LIMIT_FROM_STATE, 1.0);
    *n += out->evaluations;
    if (ok) return 1;
    ok = XM_Limit_Load_Iteration(section, F, sf, options, out, 0, 1.0);
    *n += out->evaluations;
    return ok;
}

static double _Gamma_Of(Querschnitt* section, const XM_Limit_Result& r)
{
    double gamma;
    XM_Safety_Factor(section, &r.state, s_given_gamma, &gamma, nullptr);
    return gamma;
}

static void _Take_End(const Search_End& end, int code, XM_Design_Result* result)
{
    result->limit = end.record;
    result->strength_factor = end.sf;
    result->design_code = code;
}

// The lowest factor suffices; the limit state there, when the ends
// lie below it, else the end at b.
static void _Lowest_Suffices(Querschnitt* section, const double* F, const XM_Solver_Options* options,
                             double sf_lo, double tol, const Search_End& at_b,
                             XM_Design_Result* result, int* n)
{
    _Take_End(at_b, XM_DESIGN_LOWEST_SUFFICES, result);
    if (at_b.sf >= sf_lo - tol) return;
    XM_Limit_Result r;
    std::memset(&r, 0, sizeof r);
    if (_Limit_At(section, F, options, sf_lo, at_b.record.state, &r, n)) {
        result->limit = r;
        result->strength_factor = sf_lo;
    }
}

// State interpolated between two ends with weight w on b (curvature as a vector).
static XM_Strain_State _Interpolate(const XM_Strain_State& a, const XM_Strain_State& b, double w)
{
    XM_Strain_Cartesian ca, cb, m;
    XM_Strain_From_Polar(&a, &ca);
    XM_Strain_From_Polar(&b, &cb);
    m.strain = (1.0 - w) * ca.strain + w * cb.strain;
    m.curvature_y = (1.0 - w) * ca.curvature_y + w * cb.curvature_y;
    m.curvature_z = (1.0 - w) * ca.curvature_z + w * cb.curvature_z;
    m.warping = 0.0;
    XM_Strain_State out;
    XM_Strain_To_Polar(&m, &out);
    return out;
}

// The secant search between C (the highest factor, g > 0) and
// O (factor 0, g = -1). Returns with the result filled.
static void _Secant_Search(Querschnitt* section, const double* F, const XM_Solver_Options* options,
                           double sf_lo, Search_End C, XM_Design_Result* result, int* n)
{
    Search_End O = {0.0, -1.0, C.record};
    O.record.state.strain = 0.0;
    O.record.state.curvature = 0.0;
    double g_prev = -1.0, trust = 3.0;
    for (int pass = 0; pass < s_pass_limit; ++pass) {
        const Search_End& low = C.sf <= O.sf ? C : O;
        const Search_End& high = C.sf <= O.sf ? O : C;
        const double tol = 0.001 * (low.sf + 1.0);
        if (high.sf - low.sf <= tol) return _Take_End(high, XM_DESIGN_SOLVED, result);
        if (high.sf <= sf_lo + tol)
            return _Lowest_Suffices(section, F, options, sf_lo, tol, high, result, n);
        const double w = C.g / (C.g - O.g);
        const double sf_N = (1.0 - w) * C.sf + w * O.sf;
        const XM_Strain_State S_N = _Interpolate(C.record.state, O.record.state, w);
        if (std::fabs(C.g - g_prev) < trust) {
            const int converged = _Direct_Solve(section, F, options, S_N, sf_N, result);
            *n += result->limit.evaluations;
            if (converged) return;
            trust /= 2.0;
        }
        Search_End N = {sf_N, 0.0, C.record};
        if (!_Limit_At(section, F, options, sf_N, S_N, &N.record, n))
            return _Take_End(N, XM_DESIGN_NO_LIMIT_STATE, result);
        N.g = N.record.load_factor / _Gamma_Of(section, N.record) - 1.0;
        if (std::fabs(N.g) <= 0.001) return _Take_End(N, XM_DESIGN_SOLVED, result);
        if (C.g * N.g < 0.0) {
            g_prev = C.g;
            O = C;
        } else {
            const double r = N.g / C.g;
            O.g *= r >= 1.0 ? 0.5 : 1.0 - r;
        }
        C = N;
    }
    // The search did not settle within its passes: no design.
    _Take_End(C, XM_DESIGN_NO_LIMIT_STATE, result);
    result->limit.status = XM_SOLVE_EVALUATION_LIMIT;
}

int XM_Design_Strength_Factor(Querschnitt* section, const double* F,
                              const XM_Design_Limits* limits, const XM_Solver_Options* options,
                              XM_Design_Result* result)
{
    if (!result) return 0;
    if (!section || !F || !limits) {
        result->limit.status = XM_SOLVE_REFUSED;
        return 0;
    }
    const double sf_lo = std::fmax(limits->lowest, 0.0);
    const double sf_hi = std::fmax(limits->highest, sf_lo);
    s_ln_low = std::log(std::fmax(sf_lo, LOG_FLOOR));
    s_ln_high = std::log(std::fmax(sf_hi, LOG_FLOOR));
    s_given_gamma = limits->gamma;
    int n = 0;
    const int found = XM_Limit_Load_Iteration(section, F, sf_hi, options, &result->limit, 0, 1.0);
    n += result->limit.evaluations;
    result->strength_factor = sf_hi;
    if (!found) {
        result->design_code = XM_DESIGN_NO_LIMIT_STATE;
    } else {
        const double q = result->limit.load_factor / _Gamma_Of(section, result->limit);
        if (q < 0.999) {
            result->design_code = XM_DESIGN_HIGHEST_TOO_SMALL;
        } else if (q <= 1.001) {
            result->design_code = XM_DESIGN_SOLVED;
        } else {
            const Search_End C = {sf_hi, q - 1.0, result->limit};
            _Secant_Search(section, F, options, sf_lo, C, result, &n);
        }
    }
    result->limit.evaluations = n;
    // A limit iteration that fails may leave the status of a converged run that
    // pointed against F: without a limit state the design has failed whatever it says.
    return result->limit.status == XM_SOLVE_CONVERGED &&
           !(result->design_code & XM_DESIGN_NO_LIMIT_STATE);
}
