// xm_forces.cpp - strain state of a Querschnitt for given internal forces.
// Residuals c_i (R'_i - T'_i) with R' and T' the resultants and the target,
// moments about the centroid; the scales make a*N^2 + b*(My^2 + Mz^2) + e*B^2
// of the scaled target 1 with a = 1/A, b = 1/sqrt(I1^2 + I2^2), e = 1/I_w, so
// that force and moment errors weigh alike. The Jacobian is the section's
// tangent, transferred and scaled like the residuals.
#include "xmasque/xm_forces.h"

#include <cmath>
#include <cstring>

#include "xmasque/xm_integrate.h"
#include "xmasque/xm_props.h"

namespace {

const double START_STRAIN = -1e-4;   // mm/m at the centroid

}  // namespace

void XM_Scale_Resultants(const double* R, int n, double* out)
{
    const XM_Solver_Context* c = XM_Get_Solver_Context();
    out[0] = c->scale[XM_N] * R[XM_N];
    out[1] = c->scale[XM_MY] * (R[XM_MY] - c->z_r * R[XM_N]);
    out[2] = c->scale[XM_MZ] * (R[XM_MZ] + c->y_r * R[XM_N]);
    if (n > 3) out[3] = c->scale[XM_B] * R[XM_B];
}

// The component scales from the section's values v (level 3: the warping
// constant too).
static void _Component_Scales(const XM_Section_Values_Record& v, const double* T)
{
    XM_Solver_Context* c = XM_Get_Solver_Context();
    for (int i = 0; i < 4; ++i) c->scale[i] = 1.0;
    if (!T) return;
    const double My = T[XM_MY] - v.z_c * T[XM_N], Mz = T[XM_MZ] + v.y_c * T[XM_N];
    const double i12 = std::sqrt(v.I_1 * v.I_1 + v.I_2 * v.I_2);
    const double a = v.area > 0.0 ? 1.0 / v.area : 1.0;
    const double b = i12 > 0.0 ? 1.0 / i12 : 1.0;
    const double e = v.I_w > 0.0 ? 1.0 / v.I_w : 1.0;
    const double m = a * T[XM_N] * T[XM_N] + b * (My * My + Mz * Mz) + e * T[XM_B] * T[XM_B];
    if (m <= 0.0) return;
    c->scale[XM_N] = std::sqrt(a / m);
    c->scale[XM_MY] = c->scale[XM_MZ] = std::sqrt(b / m);
    c->scale[XM_B] = std::sqrt(e / m);
}

void XM_Set_Component_Scales(const double* T)
{
    XM_Section_Values_Record v = {};
    if (T) XM_Section_Values(XM_Get_Solver_Context()->section, XM_TAKE_ALL, 3, &v);
    _Component_Scales(v, T);
}

// Mean of the smallest and the largest pre-strain of the typ-1 and typ-2 lines.
static double _Mean_Pre_Strain(const Querschnitt* section)
{
    double lo = 0.0, hi = 0.0;
    bool any = false;
    for (int i = 0; i < XM_Count_Groups(section); ++i) {
        const Querschnittsgruppe* g = XM_Get_Group(section, i);
        if (!g || !g->line) continue;
        const unsigned int typ = g->line->type & XM_LINE_TYP_MASK;
        if (typ != XM_LINE_ONE_SIDED && typ != XM_LINE_TWO_SIDED) continue;
        const double e = g->line->work.pre_strain.strain;
        lo = any ? std::fmin(lo, e) : e;
        hi = any ? std::fmax(hi, e) : e;
        any = true;
    }
    return any ? 0.5 * (lo + hi) : 0.0;
}

// A small elastic-like guess: -1e-4 at the centroid (less the mean pre-strain)
// and, for a moment, the curvature 0.01/sqrt(r), r = sqrt(I1^2 + I2^2)/A, in
// the direction of the elastic one. In principal axes (axis 1 turned by alpha
// from y) M1/I1 is the gradient along axis 2 and -M2/I2 that along axis 1
// (Mz = -int sigma y dA), so the gradient's angle is atan2(m1, -m2) + alpha.
// Taken from the section's values v (level 2 at least); the section's nodes
// are placed with its wanted placement.
static void _Start_From(Querschnitt* section, const XM_Section_Values_Record& v, const double* T,
                        XM_Strain_State* out)
{
    XM_Update_Querschnitt(section, 0);
    out->strain = START_STRAIN - _Mean_Pre_Strain(section);
    const double My = T[XM_MY] - v.z_c * T[XM_N], Mz = T[XM_MZ] + v.y_c * T[XM_N];
    const double ca = std::cos(v.alpha), sa = std::sin(v.alpha);
    const double m1 = (Mz * sa + My * ca) / (v.I_1 > 0.0 ? v.I_1 : 1.0);
    const double m2 = (Mz * ca - My * sa) / (v.I_2 > 0.0 ? v.I_2 : 1.0);
    if (m1 == 0.0 && m2 == 0.0) return;
    out->angle = std::atan2(m1, -m2) + v.alpha;
    const double area = v.area > 0.0 ? v.area : 1.0;
    const double r = std::sqrt(v.I_1 * v.I_1 + v.I_2 * v.I_2) / area;
    out->curvature = r >= 9.999999999999999e-05 ? 0.01 / std::sqrt(r) : 1.0;
    out->strain -= out->curvature * (std::cos(out->angle) * v.y_c + std::sin(out->angle) * v.z_c);
}

void XM_Strain_State_Start(const double* T, XM_Strain_State* out)
{
    if (!T || !out) return;
    *out = {0.0, START_STRAIN, 0.0, 0.0};
    Querschnitt* section = XM_Get_Solver_Context()->section;
    if (!section) return;
    XM_Section_Values_Record v;
    XM_Section_Values(section, XM_TAKE_ALL, 2, &v);
    _Start_From(section, v, T, out);
}

static void XM_Strain_State_Equations(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                                      int* iflag)
{
    const XM_Solver_Context* c = XM_Get_Solver_Context();
    if (*iflag != 1 && *iflag != 2) return;
    XM_Count_Solver_Call(*iflag);
    const int m = *n, ld = *ldfjac;
    XM_Strain_State s;
    XM_State_From_Variables(x, m, 0, &s);
    if (*iflag == 1) {
        double R[4], Rs[4];
        if (!XM_Calc_Resultants(c->section, &s, c->strength_factor, R)) {
            for (int i = 0; i < m; ++i) fvec[i] = 0.0;
            return;
        }
        XM_Scale_Resultants(R, m, Rs);
        for (int i = 0; i < m; ++i) fvec[i] = Rs[i] - c->target[i];
        XM_Test_Residuals(fvec, m, iflag);
        return;
    }
    for (int i = 0; i < ld * m; ++i) fjac[i] = 0.0;
    XM_Resultants K;
    if (!XM_Calc_Resultants_Tangent(c->section, &s, c->strength_factor, &K)) return;
    for (int j = 0; j < m; ++j) {
        double col[4];
        XM_Scale_Resultants(K.tangent[j], m, col);
        const double sj = j == 0 ? -1.0 : 1.0;
        for (int i = 0; i < m; ++i) fjac[i + j * ld] = sj * col[i];
    }
}

int XM_Solve_Strain_State(Querschnitt* section, const double* T, const XM_Solver_Options* options,
                          double strength_factor, XM_State_Result* result, int flags)
{
    if (result) result->status = XM_SOLVE_REFUSED;
    if (!section || !T || !result) return 0;
    const int n = XM_Section_Has_Active_Planes(section) ? 4 : 3;
    // One pass of the section's values for the reference point (level 1),
    // the scales (level 3) and the start (level 2): a level's values are the
    // same passes in the same order at every level above it, the same to the
    // bit, and the section does not change between them.
    XM_Section_Values_Record v;
    XM_Section_Values(section, XM_TAKE_ALL, 3, &v);
    XM_Begin_Solve(section, strength_factor, options, v.y_c, v.z_c);
    XM_Solver_Context* c = XM_Get_Solver_Context();
    _Component_Scales(v, T);
    double target[4];
    XM_Scale_Resultants(T, 4, target);
    c->target = target;
    if (!(flags & XM_SOLVE_FROM_STATE)) {
        result->state = {0.0, START_STRAIN, 0.0, 0.0};
        _Start_From(section, v, T, &result->state);
    }
    double x[4] = {}, fvec[4] = {};
    XM_Variables_From_State(&result->state, n, x);
    int info, nfev;
    XM_Run_Solver(XM_Strain_State_Equations, n, x, fvec, &info, &nfev);
    result->status = info + 1;
    XM_State_From_Variables(x, n, 1, &result->state);
    result->evaluations = nfev;
    result->residual = XM_Norm(fvec, n);
    XM_End_Solve();
    return result->status == XM_SOLVE_CONVERGED;
}
