// tsv.cpp - plastic check by partial internal forces (Teilschnittgrößen).
// The plate model carries N and M_y by the yield stresses of its plates, the
// flanges carry the shear force V_y, the lateral moment M_z and the bimoment as
// a pair of flange moments, the web carries V_z, and each plate takes its share
// of the primary torsion by I_T as the section's line model gives it (its
// lines' shares and plastic stresses: see _Line_Model_Torsion), the flanges
// carry V_y on their width from the web's mid-line. Shear and torsion
// stresses reduce the yield strength of a plate by rho = sqrt(1 -
// (tau/tau_R)^2) (von Mises, EN 1993-1-1 6.2.8 in its continuous form); the
// flange moments then narrow the range of normal forces a flange can take
// (n^2 + m = 1 of a rectangle, shifted by the eccentricity of the flange
// centre relative to the web); the moment limit for the given N follows from
// the flange limits and a web with its neutral axis anywhere along its length.
#include "verify/tsv.h"
#include "lib/ctools_num.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "dwqb/dwqb_model.h"
#include "dwqb/dwqb_tsg.h"
#include "profile/linemodel.h"
#include "verify/brent.h"
#include "verify/plasticword.h"

static const double SQRT3 = 1.732050807568877;
static const double INV_SQRT3 = 0.5773502691896258;

// ---- helpers of the check ------------------------------------------------------------------

static void _Template(TSV_Result* r)
{
    *r = TSV_Result();
    r->rho_s = -1.0;
    r->U_tau = r->U_tau_o = r->U_tau_u = r->U_tau_s = -1.0;
    r->U_MS = r->U_MS_o = r->U_MS_u = -1.0;
    r->U_N = r->U_My = -1.0;
}

// Forces turned into the axes of the plate model.
struct Turned_Forces {
    double N, Vy, Vz, Tt, My, Mz, Tw, B;
    double My_ref, Mz_ref;   // about the reference point
};

static Turned_Forces _Turn(const Section_Check_Forces* f, const TSV_Section_Params* p)
{
    Turned_Forces t = {f->N, f->V_y, f->V_z, f->T_t, f->M_y, f->M_z, f->T_w, f->B, 0, 0};
    if (p->alpha != 0) {
        const double c = std::cos(p->alpha), s = std::sin(p->alpha);
        t.Vy = f->V_y * c - f->V_z * s;
        t.Vz = f->V_z * c + f->V_y * s;
        t.My = f->M_y * c - f->M_z * s;
        t.Mz = f->M_y * s + f->M_z * c;
    }
    t.My_ref = t.My + t.N * (p->z_s - p->z0);
    t.Mz_ref = t.Mz - t.N * (p->y_s - p->y0);
    return t;
}

// Utilisation of x between lo < mid < hi by the side it lies on.
static double _Side_Utilisation(double x, double lo, double hi)
{
    const double mid = 0.5 * (lo + hi), n = x - mid, n_lo = lo - mid, n_hi = hi - mid;
    if (n <= 0 && n_lo < 0) return n / n_lo;
    if (n >= 0 && n_hi > 0) return n / n_hi;
    return TSV_ZERO_BOUND_U;
}

// The stress of a plate of width a and thickness t under its shear force V
// and its torsional stress tau_T (fully plastic: tau_T + sqrt(tau_V² +
// tau_T²) = tau_R gives T/T_pl = 1 - (V/V_pl)² of a thin rectangle).
static double _Plate_Shear_Stress(double a, double t, double V, double tau_T)
{
    const double tau_V = a * t != 0 ? V / (a * t) : 0.0;
    return tau_T + std::sqrt(tau_V * tau_V + tau_T * tau_T);
}

// ---- the plates' widths for shear and their St. Venant torsion ----------------------------

// Where a plate's edge meets the web's face, in cm (floats of the method block).
static const double JOINT_TOLERANCE = 1e-4;

// The parts of a flange on each side of the web's mid-line that reach beyond
// the web's half thickness: their count (0 to 2) and lengths. A flange the
// web's mid-line does not cross is one part of its whole width.
static int _Flange_Parts(double y_f, double b_f, double y_w, double t_w, double part[2])
{
    if (!(b_f > 0)) return 0;
    const double lo = y_f - b_f / 2, hi = y_f + b_f / 2;
    if (!(y_w > lo && y_w < hi)) {
        part[0] = b_f;
        return 1;
    }
    const double inside = t_w / 2 + JOINT_TOLERANCE;
    int n = 0;
    if (y_w - lo > inside) part[n++] = y_w - lo;
    if (hi - y_w > inside) part[n++] = hi - y_w;
    if (n == 0) part[n++] = b_f;
    return n;
}

double TSV_Flange_Clear_Width(double y_f, double b_f, double y_w, double t_w)
{
    double part[2] = {0, 0};
    const int n = _Flange_Parts(y_f, b_f, y_w, t_w, part);
    return n == 2 ? part[0] + part[1] : n == 1 ? part[0] : 0.0;
}

// The web's length on the line model: from a free end, or from a flange's
// mid-line where it meets one, to the other end.
static double _Web_Midline_Length(const TSV_Section_Params* p)
{
    double lo = p->z_w - p->h_w / 2, hi = p->z_w + p->h_w / 2;
    if (p->b_o > 0 && p->t_o > 0) lo = std::fmin(lo, p->z_o), hi = std::fmax(hi, p->z_o);
    if (p->b_u > 0 && p->t_u > 0) lo = std::fmin(lo, p->z_u), hi = std::fmax(hi, p->z_u);
    return hi - lo;
}

// Torsional shear stress per unit torque of a plate part L x t carrying it
// fully plastic (as the line model's lines do): 2 / (u (2 L t - u²)).
static double _Part_Torsion_Stress(double L, double t)
{
    const double u = std::fmin(t, L), d = u * (2 * L * t - u * u);
    return d > 0 ? 2 / d : 0.0;
}

void TSV_Plate_Torsion_Of(TSV_Section_Params* p)
{
    for (int i = 0; i < 3; i++) p->T_share[i] = p->tau_T[i] = 0;
    struct Part {
        int plate;
        double L, t;
    } parts[5];
    int n = 0;
    const int web = p->h_w > 0 && p->t_w > 0;
    const double y_w = web ? p->y_w : p->y0, t_w = web ? p->t_w : 0.0;
    const double flange_y[2] = {p->y_o, p->y_u}, flange_b[2] = {p->b_o, p->b_u};
    const double flange_t[2] = {p->t_o, p->t_u};
    for (int f = 0; f < 2; f++) {
        if (!(flange_t[f] > 0)) continue;
        double part[2];
        const int k = _Flange_Parts(flange_y[f], flange_b[f], y_w, t_w, part);
        for (int j = 0; j < k; j++) parts[n++] = {2 * f, part[j], flange_t[f]};
    }
    if (web) parts[n++] = {1, _Web_Midline_Length(p), p->t_w};
    double I_T = 0;
    for (int j = 0; j < n; j++) I_T += parts[j].L * parts[j].t * parts[j].t * parts[j].t / 3;
    if (!(I_T > 0)) return;
    for (int j = 0; j < n; j++) {
        const double share = parts[j].L * parts[j].t * parts[j].t * parts[j].t / 3 / I_T;
        p->T_share[parts[j].plate] += share;
        p->tau_T[parts[j].plate] =
            std::fmax(p->tau_T[parts[j].plate], share * _Part_Torsion_Stress(parts[j].L, parts[j].t));
    }
}

static int _Torsion_Given(const TSV_Section_Params* p)
{
    return p->T_share[0] > 0 || p->T_share[1] > 0 || p->T_share[2] > 0;
}

// Limit normal forces of a flange under its lateral moment.
struct Flange_Limits {
    double lower, upper, U_MS;
};

static Flange_Limits _Flange_Limits(double rho, double fy, double b, double t, double dy, double MSa)
{
    Flange_Limits l = {0, 0, 0};
    const double eta = b != 0 ? 2 * dy / b : 0.0;
    const double N_pl = rho * fy * b * t, M_pl = b * N_pl / 4;
    const double m = M_pl != 0 ? MSa / M_pl : 0.0;
    l.U_MS = M_pl != 0 ? std::fabs(m) / (eta * eta + 1) : 0.0;
    if (l.U_MS > 1) return l;
    const double e2 = eta * eta + 1;
    l.lower = m < 2 * eta ? (eta - std::sqrt(e2 + m)) * N_pl : -(std::sqrt(e2 - m) + eta) * N_pl;
    l.upper = -m < 2 * eta ? (std::sqrt(e2 - m) - eta) * N_pl : (std::sqrt(e2 + m) + eta) * N_pl;
    return l;
}

// ---- plate-model road ----------------------------------------------------------------------

struct Plate_Model {
    double A_o, A_u, A_s;
    double dy_o, dz_o, dy_u, dz_u;   // flange centres from the reference point
    double y_c, z_c, e;
    double y_M, z_M;                 // the plates' own shear centre from the reference point
};

// The shear centre of the plates (thin-walled, mid-lines) from the reference
// point, which lies on the web's line: the pole at which the sectorial
// coordinate is orthogonal to y and z over the plates themselves. With the
// reference point as pole the web has omega_D = 0 and a flange at dz_f has
// omega_D = -dz_f (y - y0); the shear centre M follows from
//   I_y a - I_yz c = I_omega,z,   I_yz a - I_z c = I_omega,y   (a = y_M - y0, c = z_M - z0),
// since omega_M = omega_D - a (z - z0) + c (y - y0) + const must give
// int omega_M y dA = int omega_M z dA = 0 about the centroid. A channel's
// flanges lie to one side of its web, so a = I_omega,z / I_y; a mono-symmetric
// I gives c = (dz_o I_o + dz_u I_u) / I_z.
static void _Plate_Shear_Centre(const TSV_Section_Params* p, Plate_Model* m)
{
    const double dz_s = p->z_w - p->z0;
    const double yo = m->dy_o - m->y_c, zo = m->dz_o - m->z_c;
    const double yu = m->dy_u - m->y_c, zu = m->dz_u - m->z_c;
    const double ys = -m->y_c, zs = dz_s - m->z_c;
    const double Io = m->A_o * p->b_o * p->b_o / 12, Iu = m->A_u * p->b_u * p->b_u / 12;
    const double I_y = m->A_o * zo * zo + m->A_u * zu * zu + m->A_s * (zs * zs + p->h_w * p->h_w / 12);
    const double I_z = m->A_o * yo * yo + Io + m->A_u * yu * yu + Iu + m->A_s * ys * ys;
    const double I_yz = m->A_o * yo * zo + m->A_u * yu * zu + m->A_s * ys * zs;
    const double I_wz = -m->dz_o * m->A_o * m->dy_o * zo - m->dz_u * m->A_u * m->dy_u * zu;
    const double I_wy = -m->dz_o * (m->A_o * m->dy_o * yo + Io) - m->dz_u * (m->A_u * m->dy_u * yu + Iu);
    const double det = I_yz * I_yz - I_y * I_z;
    if (det == 0) return;
    m->y_M = (I_yz * I_wy - I_z * I_wz) / det;
    m->z_M = (I_y * I_wy - I_yz * I_wz) / det;
}

static Plate_Model _Plate_Areas(const TSV_Section_Params* p, TSV_Result* r)
{
    Plate_Model m = {};
    if (p->b_o > 0 && p->t_o > 0) m.A_o = p->b_o * p->t_o, r->flags |= TSV_TOP_FLANGE;
    if (p->b_u > 0 && p->t_u > 0) m.A_u = p->b_u * p->t_u, r->flags |= TSV_BOTTOM_FLANGE;
    if (p->h_w > 0 && p->t_w > 0) m.A_s = p->h_w * p->t_w, r->flags |= TSV_WEB;
    m.dy_o = p->y_o - p->y0, m.dz_o = p->z_o - p->z0;
    m.dy_u = p->y_u - p->y0, m.dz_u = p->z_u - p->z0;
    const double dy_s = p->y_w - p->y0, dz_s = p->z_w - p->z0;
    const double sum = m.A_o + m.A_u + m.A_s;
    if (sum != 0) {
        m.y_c = (m.dy_o * m.A_o + m.dy_u * m.A_u + dy_s * m.A_s) / sum;
        m.z_c = (m.dz_o * m.A_o + m.dz_u * m.A_u + dz_s * m.A_s) / sum;
        m.e = (m.dy_o * m.A_o * (-m.dz_o) - m.dy_u * m.A_u * m.dz_u) / sum;
        _Plate_Shear_Centre(p, &m);
    }
    return m;
}

// Shear forces and lateral moments of the plates.
static void _Split_Shear(const TSV_Section_Params* p, const Plate_Model& m, const Turned_Forces& f,
                         TSV_Result* r)
{
    const double Mz_r = f.Mz - f.N * m.y_c;
    r->V_s = f.Vz;
    const int top = (r->flags & TSV_TOP_FLANGE) != 0, bottom = (r->flags & TSV_BOTTOM_FLANGE) != 0;
    if (top && !bottom) {
        r->V_o = f.Vy, r->MSa_o = Mz_r;
    } else if (bottom && !top) {
        r->V_u = f.Vy, r->MSa_u = Mz_r;
    } else {
        const double h_f = p->z_u - p->z_o;
        if (h_f == 0) return;
        const double X = f.Vz * (p->y_M - p->y0) + f.Tw - (p->z_M - p->z0) * f.Vy;
        // The torque about the reference point is statics of the given forces
        // (V through the section's shear centre). The bimoment about it is not:
        // B = 0 must leave the plates' own warping free, so the pole moves from
        // the plates' shear centre; with the section's y_M a channel's M_y alone
        // would load its plates with a bimoment (the flanges' normal forces at
        // their centres, off the web, carry one).
        const double Y = f.B + m.e * f.N + f.My * m.y_M + f.Mz * m.z_M;
        r->V_o = (m.dz_u * f.Vy + X) / h_f;
        r->V_u = -(m.dz_o * f.Vy + X) / h_f;
        r->MSa_o = (m.dz_u * Mz_r - Y) / h_f;
        r->MSa_u = (Y - m.dz_o * Mz_r) / h_f;
    }
}

// 1 when the plates carry their shear (reduction factors set).
static int _Plate_Shear(const TSV_Section_Params* p, double fy, double Tt, TSV_Result* r)
{
    const int top = (r->flags & TSV_TOP_FLANGE) != 0, bottom = (r->flags & TSV_BOTTOM_FLANGE) != 0;
    r->fy = fy;
    r->tau_R = INV_SQRT3 * fy;
    if (r->tau_R == 0) {
        r->U_tau = r->U_tau_o = r->U_tau_u = r->U_tau_s = 0;
        r->rho_o = r->rho_u = r->rho_s = 1;
        r->flags |= TSV_SHEAR_DONE;
        return 1;
    }
    r->U_tau = 0;
    // The flanges carry V_y on their width from the web's mid-line (the line
    // model's plates; a channel's flange over the web's outer half carries no
    // more of it), the web V_z between the flanges.
    const double T = std::fabs(Tt);
    if (top) {
        const double b = TSV_Flange_Clear_Width(p->y_o, p->b_o, p->y_w, p->t_w);
        r->U_tau_o = _Plate_Shear_Stress(b, p->t_o, r->V_o, p->tau_T[0] * T) * SQRT3 / fy;
    }
    if (bottom) {
        const double b = TSV_Flange_Clear_Width(p->y_u, p->b_u, p->y_w, p->t_w);
        r->U_tau_u = _Plate_Shear_Stress(b, p->t_u, r->V_u, p->tau_T[2] * T) * SQRT3 / fy;
    }
    r->U_tau_s = _Plate_Shear_Stress(p->h_w, p->t_w, r->V_s, p->tau_T[1] * T) * SQRT3 / fy;
    r->U_tau = std::fmax(std::fmax(top ? r->U_tau_o : 0, bottom ? r->U_tau_u : 0), r->U_tau_s);
    if (!(r->U_tau <= 1)) return 0;
    if (top) r->rho_o = std::sqrt(1 - r->U_tau_o * r->U_tau_o);
    if (bottom) r->rho_u = std::sqrt(1 - r->U_tau_u * r->U_tau_u);
    r->rho_s = std::sqrt(1 - r->U_tau_s * r->U_tau_s);
    r->flags |= TSV_SHEAR_DONE;
    return 1;
}

// The moment limits for the normal force N.
struct Moment_Limits {
    double lo, hi;
};

static void _Candidate(Moment_Limits* l, double m_min, double m_max)
{
    l->lo = std::fmin(l->lo, m_min);
    l->hi = std::fmax(l->hi, m_max);
}

// Web neutral axis passing a flange that lies inside the web's length.
static void _Inner_Flange(Moment_Limits* l, double N, double N_pl, double h_w, double dz,
                          double lower, double upper, double dz_other, double lo_other,
                          double hi_other)
{
    const double w = 2 * dz * N_pl / h_w;
    const double others[2] = {lo_other, hi_other};
    for (double N_other : others) {
        const double r_minus = N - w - N_other, r_plus = N + w - N_other;
        if (r_minus >= lower && r_minus <= upper)
            _Candidate(l, r_minus * dz + N_other * dz_other + h_w * (w * w - N_pl * N_pl) / (4 * N_pl),
                       l->hi);
        if (r_plus >= lower && r_plus <= upper)
            _Candidate(l, l->lo,
                       r_plus * dz + N_other * dz_other + h_w * (N_pl * N_pl - w * w) / (4 * N_pl));
    }
}

static Moment_Limits _Moment_Limits(const TSV_Section_Params* p, const Plate_Model& m,
                                    const TSV_Result* r, double N)
{
    const double Np = -r->Ns_min, h_w = p->h_w;
    const double dzo = m.dz_o, dzu = m.dz_u;
    Moment_Limits l;
    const double S1 = r->No_max + r->Nu_min;
    if (N < S1 - Np) l.lo = (N + Np - r->Nu_min) * dzo + r->Nu_min * dzu;
    else if (N >= S1 + Np) l.lo = (N - Np - r->No_max) * dzu + r->No_max * dzo;
    else l.lo = h_w * ((N - S1) * (N - S1) - Np * Np) / (4 * Np) + r->Nu_min * dzu + r->No_max * dzo;
    const double S2 = r->No_min + r->Nu_max;
    if (N < S2 - Np) l.hi = (N + Np - r->No_min) * dzu + r->No_min * dzo;
    else if (N >= S2 + Np) l.hi = (N - Np - r->Nu_max) * dzo + r->Nu_max * dzu;
    else l.hi = h_w * (Np * Np - (N - S2) * (N - S2)) / (4 * Np) + r->No_min * dzo + r->Nu_max * dzu;

    const int top_inside = std::fabs(2 * dzo) < 0.99999 * h_w;
    const int bottom_inside = std::fabs(2 * dzu) < 0.99999 * h_w;
    if (top_inside)
        _Inner_Flange(&l, N, Np, h_w, dzo, r->No_min, r->No_max, dzu, r->Nu_min, r->Nu_max);
    if (bottom_inside)
        _Inner_Flange(&l, N, Np, h_w, dzu, r->Nu_min, r->Nu_max, dzo, r->No_min, r->No_max);
    if (top_inside || bottom_inside) {
        const double top[2] = {r->No_min, r->No_max}, bottom[2] = {r->Nu_min, r->Nu_max};
        for (double N_o : top)
            for (double N_u : bottom) {
                const double rest = N - N_u - N_o;
                if (std::fabs(rest) > Np) continue;
                const double S = N_o * dzo + N_u * dzu, W = h_w * (rest * rest - Np * Np) / (4 * Np);
                _Candidate(&l, S + W, S - W);
            }
    }
    return l;
}

static int _Plate_Road(const TSV_Section_Params* given, double fy, const Turned_Forces& f,
                       TSV_Result* r)
{
    TSV_Section_Params own;
    const TSV_Section_Params* p = given;
    if (!_Torsion_Given(given)) {
        own = *given;
        TSV_Plate_Torsion_Of(&own);
        p = &own;
    }
    const Plate_Model m = _Plate_Areas(p, r);
    if (!(r->flags & TSV_WEB) || !(r->flags & (TSV_TOP_FLANGE | TSV_BOTTOM_FLANGE))) return 1;
    r->flags |= TSV_CHECKED;
    r->Mxp_o = f.Tt * p->T_share[0];
    r->Mxp_s = f.Tt * p->T_share[1];
    r->Mxp_u = f.Tt * p->T_share[2];
    r->N = f.N;
    r->My_ref = f.My + f.N * m.z_c;
    r->My_s = f.My;
    _Split_Shear(p, m, f, r);
    if (!_Plate_Shear(p, fy, f.Tt, r)) return 1;

    Flange_Limits top = {0, 0, 0}, bottom = {0, 0, 0};
    if (r->flags & TSV_TOP_FLANGE) top = _Flange_Limits(r->rho_o, fy, p->b_o, p->t_o, m.dy_o, r->MSa_o);
    if (r->flags & TSV_BOTTOM_FLANGE)
        bottom = _Flange_Limits(r->rho_u, fy, p->b_u, p->t_u, m.dy_u, r->MSa_u);
    r->No_min = top.lower, r->No_max = top.upper, r->U_MS_o = top.U_MS;
    r->Nu_min = bottom.lower, r->Nu_max = bottom.upper, r->U_MS_u = bottom.U_MS;
    r->U_MS = std::fmax(top.U_MS, bottom.U_MS);
    if (r->U_MS > 1) return 1;

    const double N_pl = r->rho_s * fy * m.A_s;
    r->Ns_min = -N_pl, r->Ns_max = N_pl;
    r->N_min = r->No_min + r->Nu_min - N_pl;
    r->N_max = r->No_max + r->Nu_max + N_pl;
    r->flags |= TSV_NORMAL_LIMITS;
    const double N_mid = (r->No_min + r->Nu_min + r->No_max + r->Nu_max) / 2;
    r->U_N = _Side_Utilisation(f.N - N_mid, r->N_min - N_mid, r->N_max - N_mid);
    if (!(r->U_N <= 1)) return 1;

    const Moment_Limits l = N_pl > 0 ? _Moment_Limits(p, m, r, f.N) : Moment_Limits{0, 0};
    r->M_min = l.lo, r->M_max = l.hi;
    r->Ms_min = l.lo - m.z_c * f.N, r->Ms_max = l.hi - m.z_c * f.N;
    r->U_My = _Side_Utilisation(r->My_s, r->Ms_min, r->Ms_max);
    r->flags |= TSV_MOMENT_LIMITS;
    r->U = std::fmax(std::fmax(std::fmax(r->U_N, r->U_My), std::fmax(r->U_MS, r->U_tau)), 0.0);
    r->flags |= 0x100001F;
    return 1;
}

// ---- round and rectangle roads -------------------------------------------------------------

static void _Round_Road(const TSV_Section_Params* p, double fy, const Turned_Forces& f, TSV_Result* r)
{
    const double D = p->h_w, t = p->t_w;
    if (!(t > 0 && D > 0 && (D - t) / 2 > 0)) return;
    r->flags = 0xC00010;
    const double V = std::sqrt(f.Vz * f.Vz + f.Vy * f.Vy);
    const double M = std::sqrt(f.Mz_ref * f.Mz_ref + f.My_ref * f.My_ref);
    r->V_s = V, r->Mxp_s = f.Tt, r->N = f.N, r->My_ref = r->My_s = M;
    const double r_a = D / 2, r_i = r_a - t;
    const double A1 = r_a * r_a - r_i * r_i, W1 = r_a * r_a * r_a - r_i * r_i * r_i;
    // Plastic shear: tau = V/(2 A') in the webs of the ring; plastic torsion T = 2 pi/3 tau W'.
    double tau = V / (2 * A1);
    if (2.0943951023931953 * W1 != 0) tau += 0.477464829275686 * std::fabs(f.Tt) / W1;
    r->fy = fy;
    r->tau_R = INV_SQRT3 * fy;
    if (r->tau_R == 0) {
        r->U_tau = r->U_tau_s = 0;
        r->rho_s = 1;
    } else {
        r->U_tau = r->U_tau_s = tau * SQRT3 / fy;
        if (!(r->U_tau <= 1)) return;
        r->rho_s = std::sqrt(1 - r->U_tau * r->U_tau);
    }
    r->flags = 0xC00011;
    const double N_pl = PI * fy * A1 * r->rho_s;
    r->Ns_min = r->N_min = -N_pl;
    r->Ns_max = r->N_max = N_pl;
    r->flags |= TSV_NORMAL_LIMITS;
    r->U_N = N_pl > 0 ? std::fabs(f.N) / N_pl : TSV_ZERO_BOUND_U;
    if (!(r->U_N <= 1)) return;
    // Full plastic ring: M_pl = 4/3 fy W'; with N the limit moment follows
    // the thin-ring law M_R = M_pl sin((1 - n) pi/2).
    const double M_pl = 1.3333333333333333 * fy * r->rho_s * W1;
    const double M_R = M_pl * std::sin((1 - r->U_N) * 1.5707963267948966);
    r->M_min = r->Ms_min = -M_R;
    r->M_max = r->Ms_max = M_R;
    r->flags |= TSV_MOMENT_LIMITS;
    const double m = M_pl > 0 ? M / M_pl : TSV_ZERO_BOUND_U;
    const double U_M = m <= 1 ? 0.6366197723675814 * std::asin(m) : m;
    r->U_My = std::fmax(U_M + r->U_N, m);
    r->U = std::fmax(std::fmax(r->U_My, r->U_tau), r->U_N);
    r->flags = 0x1C0001F;
}

static double _Ratio(double a, double b)
{
    return b > 0 ? a / b : TSV_ZERO_BOUND_U;
}

static void _Rectangle_Road(const TSV_Section_Params* p, double fy, const Turned_Forces& f,
                            TSV_Result* r)
{
    if (!(p->h_w > 0 && p->t_w > 0)) return;
    const double V = std::sqrt(f.Vz * f.Vz + f.Vy * f.Vy);
    r->V_s = V, r->Mxp_s = f.Tt, r->N = f.N;
    r->MSa_o = r->MSa_u = f.Mz_ref;
    r->My_ref = r->My_s = f.My_ref;
    const int long_is_h = p->t_w <= p->h_w;
    const double L = long_is_h ? p->h_w : p->t_w, s = long_is_h ? p->t_w : p->h_w;
    const double M_L = long_is_h ? f.My_ref : f.Mz_ref, M_s = long_is_h ? f.Mz_ref : f.My_ref;
    const double tau_V = V / (s * L), tau_T = 2 * std::fabs(f.Tt) / (s * s * (2 * L - s));
    r->fy = fy;
    r->tau_R = INV_SQRT3 * fy;
    r->U_tau = r->U_tau_s = r->tau_R == 0 ? 0 : (tau_T + std::sqrt(tau_V * tau_V + tau_T * tau_T)) * SQRT3 / fy;
    r->rho_s = 1.0;
    const double N_pl = fy * s * L;
    r->Ns_min = r->N_min = -N_pl;
    r->Ns_max = r->N_max = N_pl;
    r->U_N = _Ratio(std::fabs(f.N), N_pl);
    // Rectangle: n^2 + m_1 = 1 about the strong axis, then the weak axis the same way.
    const double m1 = _Ratio(2 * std::fabs(M_L), L * N_pl);
    const double U1 = m1 + std::sqrt(r->U_N * r->U_N + m1 * m1);
    const double m2 = _Ratio(2 * std::fabs(M_s), s * N_pl);
    const double U2 = m2 + std::sqrt(U1 * U1 + m2 * m2);
    r->U_My = p->t_w <= p->h_w ? U1 : U2;
    r->U_MS = p->t_w <= p->h_w ? U2 : U1;
    r->U = std::sqrt(U2 * U2 + r->U_tau * r->U_tau);
    r->flags = 0x148001F;
}

int TSV_Partial_Forces_Check(const Section_Check_Forces* forces, const double* material,
                             const TSV_Section_Params* params, TSV_Result* result, int* iterable)
{
    if (iterable) *iterable = 1;
    if (!result) return 0;
    _Template(result);
    if (!material || !params || !forces) return 1;
    const double fy = material[1];
    const Turned_Forces f = _Turn(forces, params);
    switch (params->kind) {
    case TSV_ONE_FLANGE:
    case TSV_TWO_FLANGES: return _Plate_Road(params, fy, f, result);
    case TSV_TUBE:
    case TSV_ROUND_BAR: _Round_Road(params, fy, f, result); return 1;
    case TSV_RECTANGLE:
        if (iterable) *iterable = 0;
        _Rectangle_Road(params, fy, f, result);
        return 1;
    default: return 1;
    }
}

// ---- load-increase search ------------------------------------------------------------------

static int _Complete(const TSV_Result* r)
{
    return (r->flags & 0xF) == 0xF;
}

// The measure of a result: U of a complete check, else its largest partial utilisation.
static double _Measure(const TSV_Result* r)
{
    if (r->U >= 0 && _Complete(r)) return r->U;
    return std::fmax(std::fmax(std::fmax(r->U_tau, r->U_MS), std::fmax(r->U_N, r->U_My)), 0.0);
}

struct Search_Point {
    double c, e;
    int complete;
};

struct TSV_Search {
    const Section_Check_Forces* forces;
    const double* material;
    const TSV_Section_Params* params;
    TSV_Result* result;
    int last;   // return value of the last check
};

// One trial at the factor c: 0 when the check failed.
static int _Trial(TSV_Search* s, double c, Search_Point* out)
{
    Section_Check_Forces f = *s->forces;
    Scale_Section_Check_Forces(&f, c);
    s->last = TSV_Partial_Forces_Check(&f, s->material, s->params, s->result, nullptr);
    out->c = c;
    out->e = _Measure(s->result);
    out->complete = _Complete(s->result);
    return s->last;
}

static void _Final_Check(TSV_Search* s)
{
    s->last = TSV_Partial_Forces_Check(s->forces, s->material, s->params, s->result, nullptr);
}

// The search accepts a factor c whose measure e(c) lies within 0.995 .. 1:
// the forces times c are carried, so 1/c is an upper bound of U, up to 0.5 %
// above it (M_y alone: U_My 0.619 beside a total of 0.621). Where the measure
// grows in proportion to the forces (a single force, or forces whose
// interaction is linear), e(c)/c is U itself: the factor c/e(c) is taken when
// the forces times it are still carried, so that such a check's total is its
// partial utilisation; elsewhere it is a closer bound from above. The trial
// aims a hair below e = 1: at e = 1 exactly the rounding of a partial check
// (N alone: U_N = 1 + 2e-16) stopped the plate road before its moment limits,
// the closer factor was refused and U stayed up to 0.5 % above the closed
// form (a welded I at N = A f_y: 1.004 "nicht ok").
static double _Closer_Limit(TSV_Search* s, double c)
{
    static const double CARRIED = 1 + 1e-12;   // rounding of a measure of exactly 1
    static const double BELOW = 1 - 1e-12;
    Search_Point at, closer;
    if (!_Trial(s, c, &at) || !at.complete || !(at.e > 0 && at.e <= 1)) return c;
    if (!_Trial(s, BELOW * c / at.e, &closer) || !closer.complete || !(closer.e <= CARRIED)) return c;
    return closer.c;
}

// The factor c is the limit; U of the actual forces becomes at least 1/c.
static void _Accept(TSV_Search* s, double c)
{
    if (c > 0) c = _Closer_Limit(s, c);
    _Final_Check(s);
    if (!(c > 0)) return;
    TSV_Result* r = s->result;
    const double u = 1 / c;
    if (_Complete(r)) {
        if ((r->U <= 1 && u > r->U) || (r->U > 1 && u > 1)) r->U = u;
    } else if (u > 1) {
        r->U = u;
        r->flags |= TSV_U_VALID;
    }
}

// The best factor below the limit.
static void _Fallback(TSV_Search* s, const Search_Point& lower)
{
    if (!(lower.c > 0)) {
        _Final_Check(s);
        return;
    }
    if (lower.e >= 0.995 && lower.e <= 1) {
        _Accept(s, lower.c);
        return;
    }
    _Final_Check(s);
    if (_Complete(s->result) && 1 / lower.c > s->result->U) s->result->U = 1 / lower.c;
}

static const int MAX_TRIALS = 100;

// Regula falsi between lower (e <= 1) and upper (e > 1).
static void _Regula_Falsi(TSV_Search* s, Search_Point lower, Search_Point upper)
{
    for (int i = 0; i < MAX_TRIALS; ++i) {
        const double z = std::fmin(std::fmax((1 - lower.e) / (upper.e - lower.e), 0.02), 0.98);
        double c = lower.c + z * (upper.c - lower.c);
        if (!((c > lower.c && c < upper.c) || (c < lower.c && c > upper.c)))
            c = (lower.c + upper.c) / 2;
        Search_Point t;
        if (!_Trial(s, c, &t) || !t.complete || !(t.e > lower.e && t.e < upper.e)) break;
        if (t.e <= 1) {
            lower = t;
            if (lower.e >= 0.995) {
                _Accept(s, lower.c);
                return;
            }
        } else {
            upper = t;
        }
    }
    _Fallback(s, lower);
}

// Brent's search on g(c) = e(c) - 0.9975, accepted within 0.0025.
static void _Root_Phase(TSV_Search* s, Search_Point lower, Search_Point upper)
{
    Brent_Search b;
    Brent_Start(&b, lower.c, lower.e - 0.9975, upper.c, upper.e - 0.9975);
    for (int i = 0; i < MAX_TRIALS; ++i) {
        const double half = Brent_Half_Bracket(&b);
        if (std::fabs(b.fb) <= 0.0025) {
            _Accept(s, b.b);
            return;
        }
        const double tol1 = 2e-12 * std::fabs(b.b) + 5e-13;
        if (std::fabs(half) < tol1) break;
        Search_Point t;
        if (!_Trial(s, Brent_Next(&b, tol1), &t) || !t.complete) break;
        // A trial that is not accepted lies below 0.995 or above 1: it narrows the bracket.
        if (t.e <= 1) lower = t;
        else upper = t;
        Brent_Update(&b, t.c, t.e - 0.9975);
    }
    _Regula_Falsi(s, lower, upper);
}

// The forces are carried; raise the factor until the model is used up.
static void _Under_Used(TSV_Search* s, Search_Point lower)
{
    double c_up = -1;
    for (int i = 0; i < MAX_TRIALS; ++i) {
        double c;
        if (c_up > 0) c = (lower.c + c_up) / 2;
        else if (lower.e > 0 && lower.c < 1 / lower.e) c = 1.1 / lower.e;
        else c = 2 * lower.c;
        Search_Point t;
        if (!_Trial(s, c, &t)) {
            _Final_Check(s);
            return;
        }
        if (t.e <= 1) {
            if (t.e > lower.e) {
                lower = t;
                if (t.e >= 0.995) {
                    _Accept(s, t.c);
                    return;
                }
            }
        } else if (t.complete) {
            _Root_Phase(s, lower, t);
            return;
        } else {
            c_up = t.c;
        }
    }
    _Fallback(s, lower);
}

// The forces are not carried; lower the factor until they are.
static void _Over_Used(TSV_Search* s, Search_Point first)
{
    Search_Point upper = first;
    int has_upper = first.complete;
    Search_Point prev = first;
    for (int i = 0; i < MAX_TRIALS; ++i) {
        const double c = 1 / prev.e < prev.c ? 0.9 / prev.e : prev.c / 2;
        Search_Point t;
        if (!_Trial(s, c, &t)) {
            _Final_Check(s);
            return;
        }
        if (t.e <= 1) {
            if (t.e >= 0.995) _Accept(s, t.c);
            else if (has_upper) _Root_Phase(s, t, upper);
            else _Under_Used(s, t);
            return;
        }
        if (t.complete && (!has_upper || t.e < upper.e)) upper = t, has_upper = 1;
        prev = t;
    }
    _Final_Check(s);
}

// The load-increase search: the check at the actual forces, then, where its
// measure is neither about 1 nor negligible, the factor c on the forces at
// which the plate model is just used up (lowered while the forces are not
// carried, raised while they are, then bracketed and closed in).
int TSV_Solve(const Section_Check_Forces* forces, const double* material,
              const TSV_Section_Params* params, TSV_Result* result)
{
    int iterable = 1;
    const int done = TSV_Partial_Forces_Check(forces, material, params, result, &iterable);
    if (!done) return 0;
    TSV_Search s = {forces, material, params, result, done};
    const Search_Point first = {1.0, _Measure(result), _Complete(result)};
    if (iterable && forces && material && params && first.e > 0.005 && (first.e < 0.995 || first.e > 1)) {
        if (first.e > 1) _Over_Used(&s, first);
        else _Under_Used(&s, first);
    }
    if (result->U > TSV_FAILURE_U) fputs("tsv: result->U > 0.99e6\n", stdout);
    return s.last;
}

TSV_Plate_Geometry TSV_Plate_Geometry_Of(const float* block)
{
    TSV_Plate_Geometry g = {};
    if (block) memcpy(&g, block, sizeof g);
    return g;
}

Section_Check_Forces* Scale_Section_Check_Forces(Section_Check_Forces* f, double factor)
{
    if (!f) return f;
    f->N *= factor, f->V_y *= factor, f->V_z *= factor, f->T_t *= factor;
    f->M_y *= factor, f->M_z *= factor, f->T_w *= factor, f->B *= factor;
    return f;
}

// The plate (0 top flange, 1 web, 2 bottom flange) nearest a point.
static int _Nearest_Plate(const TSV_Section_Params* p, double y, double z)
{
    auto along = [](double x, double centre, double length) {
        const double d = std::fabs(x - centre) - length / 2;
        return d > 0 ? d : 0.0;
    };
    double best = -1;
    int plate = -1;
    const double d[3] = {
        p->t_o > 0 ? std::hypot(along(y, p->y_o, p->b_o), z - p->z_o) : -1,
        p->t_w > 0 ? std::hypot(y - p->y_w, along(z, p->z_w, p->h_w)) : -1,
        p->t_u > 0 ? std::hypot(along(y, p->y_u, p->b_u), z - p->z_u) : -1,
    };
    for (int i = 0; i < 3; i++)
        if (d[i] >= 0 && (best < 0 || d[i] < best)) best = d[i], plate = i;
    return plate;
}

// The St. Venant torsion of the plates from the section's own line model,
// the lines the strain iteration and the thin-walled road take (a rolled
// section's fillets and tapered flanges included): each line takes T_t by its
// I_T over the section's and carries it fully plastic, as the line partial
// forces give it (dwqb_tsg, verify/tsg); a plate takes the shares of the
// lines nearest it and the stress of its most stressed one. 0 where the
// line model gives none, or has closed cells: Bredt's flow of a box is no
// plate's share, and the plates' open model stays (far on the safe side).
// The table is kept while the line model and the plates stay.
static int _Line_Model_Torsion(TSV_Section_Params* p)
{
    struct Kept {
        unsigned generation;
        const void* root;
        double key[14];
        int ok;
        double T_share[3], tau_T[3];
    };
    static Kept kept = {0, nullptr, {}, 0, {}, {}};
    const double key[14] = {p->y_o, p->z_o, p->b_o, p->t_o, p->y_u, p->z_u, p->b_u,
                            p->t_u, p->y_w, p->z_w, p->h_w, p->t_w, DWQB_Section_Values.I_T,
                            DWQB_Section_Values.A};
    if (kept.root && kept.root == DWQB_Model.root && kept.generation == Line_Model_Generation() &&
        memcmp(kept.key, key, sizeof key) == 0) {
        memcpy(p->T_share, kept.T_share, sizeof kept.T_share);
        memcpy(p->tau_T, kept.tau_T, sizeof kept.tau_T);
        return kept.ok;
    }
    double share[3] = {0, 0, 0}, tau[3] = {0, 0, 0};
    int ok = 0;
    DWQB_TSG_Table* table = nullptr;
    if (DWQB_Model.root && DWQB_Build_TSG_Lines(&table, 0) && table && table->cell_count == 0) {
        for (int i = 0; i < table->row_count; i++) {
            const DWQB_TSG_Line& row = table->rows[i];
            const int plate = _Nearest_Plate(p, row.y_c, row.z_c);
            if (plate < 0 || !(row.t_share > 0)) continue;
            share[plate] += row.t_share;
            tau[plate] = std::fmax(tau[plate], 0.5 * row.torsion_factor * row.t_share);
            ok = 1;
        }
    }
    DWQB_Free_TSG_Lines(table);
    kept = {Line_Model_Generation(), DWQB_Model.root, {}, ok, {}, {}};
    memcpy(kept.key, key, sizeof key);
    if (ok) {
        memcpy(kept.T_share, share, sizeof share);
        memcpy(kept.tau_T, tau, sizeof tau);
        memcpy(p->T_share, share, sizeof share);
        memcpy(p->tau_T, tau, sizeof tau);
    }
    return ok;
}

int TSV_Verify(const Section_Check_Forces* forces, const double* material,
               const Section_Request* request, const Section_Check_Data* data, const char* name,
               TSV_Result* result)
{
    (void)name;
    const uint32_t word = Get_TSV_Method_Word(request, data);
    const float* block = Get_TSV_Method_Block(request, data);
    TSV_Section_Params p = {};
    p.option_bits = (int)((word >> 4) & 0xFFFFF);
    p.kind = (int)(word & 0xF);
    p.alpha = DWQB_Section_Values.alpha;
    p.y_s = DWQB_Section_Values.y_s, p.z_s = DWQB_Section_Values.z_s;
    p.y_M = DWQB_Section_Values.y_M, p.z_M = DWQB_Section_Values.z_M;
    if (block) {
        const TSV_Plate_Geometry g = TSV_Plate_Geometry_Of(block);
        p.y0 = g.y0, p.z0 = g.z0;
        p.y_o = g.y_o, p.z_o = g.z_o, p.b_o = g.b_o, p.t_o = g.t_o;
        p.y_u = g.y_u, p.z_u = g.z_u, p.b_u = g.b_u, p.t_u = g.t_u;
        p.y_w = g.y_w, p.z_w = g.z_w, p.h_w = g.h_w, p.t_w = g.t_w;
    }
    if (p.kind == TSV_ONE_FLANGE || p.kind == TSV_TWO_FLANGES) _Line_Model_Torsion(&p);
    return TSV_Solve(forces, material, &p, result);
}
