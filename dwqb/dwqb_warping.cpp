// dwqb_warping.cpp - shear centre, warping constant and normalised omega.
// Vlasov: with omega about any pole P, the shear centre M follows from the
// sectorial products about the centroid,
//   y_M - y_P = (I_z I_zw - I_yz I_yw)/D,  z_M - z_P = (I_yz I_zw - I_y I_yw)/D,
// D = I_y I_z - I_yz^2, I_zw = int (z - z_s) omega dA, I_yw = int (y - y_s) omega dA,
// and I_w = int omega_M^2 dA of the normalised omega about M.
// The threshold I_w >= 1e-6 A I_T separates a warping constant from the
// rounding noise of a section that does not warp (angles, tees, crosses).
#include "dwqb/dwqb_warping.h"

#include <cmath>

#include "dwqb/dwqb_lineval.h"
#include "dwqb/dwqb_props.h"
#include "dwqb/dwqb_tree.h"

static const double LINEAR_T_TOL = 1e-4;   // |t_b - t_a| up to this share of t_a + t_b: constant
static const double WARPING_TOL = 1e-6;    // I_w below this share of A I_T counts as 0

enum { W_OMEGA, W_Y, W_Z, W_OMEGA2, W_YY, W_YZ, W_ZZ };

// Mean over x in [-1/2, 1/2] of the product of n linear functions m_i + d_i x.
static double _Mean_Product(const double* m, const double* d, int n)
{
    double poly[5] = {1.0, 0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < n; ++i) {
        for (int k = n; k >= 1; --k) poly[k] = poly[k] * m[i] + poly[k - 1] * d[i];
        poly[0] *= m[i];
    }
    return poly[0] + poly[2] / 12.0 + poly[4] / 80.0;
}

// The seven integrals of a straight line of (nearly) constant thickness:
// t, omega, y and z are linear along it.
static void _Straight_Warping(const DWQB_Line* line, const DWQB_Line_Result* r, double* w)
{
    const DWQB_Line_Geometry* g = &line->geometry;
    const double t[2] = {(line->t_a + line->t_b) * 0.5, line->t_b - line->t_a};
    const double o[2] = {(r->omega_a + r->omega_b) * 0.5, r->omega_b - r->omega_a};
    const double y[2] = {(g->y_a + g->y_b) * 0.5, g->y_b - g->y_a};
    const double z[2] = {(g->z_a + g->z_b) * 0.5, g->z_b - g->z_a};
    struct Factors {
        int n;
        const double* f[4];
    };
    const Factors terms[7] = {{2, {t, o}},    {3, {t, y, o}},    {3, {t, z, o}}, {3, {t, o, o}},
                              {4, {t, y, y, o}}, {4, {t, y, z, o}}, {4, {t, z, z, o}}};
    for (int i = 0; i < 7; ++i) {
        double m[4], d[4];
        for (int j = 0; j < terms[i].n; ++j) {
            m[j] = terms[i].f[j][0];
            d[j] = terms[i].f[j][1];
        }
        w[i] = g->length * _Mean_Product(m, d, terms[i].n);
    }
}

static void _Warping_Integrand(double* out, int k, DWQB_Line* line, double xi, void*)
{
    double y, z;
    _Line_Point(xi, 0.0, &line->geometry, &y, &z);
    double omega = _Line_Omega(line, xi);
    double f = DWQB_Line_Thickness(line, xi) * line->geometry.length;
    const double all[7] = {omega, y * omega, z * omega, omega * omega, y * y * omega,
                           y * z * omega, z * z * omega};
    for (int i = 0; i < k && i < 7; ++i) out[i] = f * all[i];
}

static void _Line_Warping_Integrals(DWQB_Line* line)
{
    DWQB_Line_Result* r = line->result;
    double* w = r->part.warping_int;
    double dt = std::fabs(line->t_b - line->t_a), t_sum = std::fabs(line->t_a + line->t_b);
    if (line->geometry.subdiv < 1 && dt <= LINEAR_T_TOL * t_sum) {
        _Straight_Warping(line, r, w);
        return;
    }
    for (int i = 0; i < 7; ++i) w[i] = 0.0;
    DWQB_Integrate_Line(line, -1.0, 1.0, 7, _Warping_Integrand, nullptr, w);
}

void _Sum_Warping_Integrals(DWQB_Part* part)
{
    if (!part || part->type != DWQB_RESULT_GROUP || !part->children) return;
    for (int i = 0; i < 7; ++i) part->warping_int[i] = 0.0;
    for (int c = 0; c < part->count; ++c) {
        DWQB_Part* child = part->children[c];
        if (!child) continue;
        if (child->type == DWQB_RESULT_GROUP) _Sum_Warping_Integrals(child);
        for (int i = 0; i < 7; ++i) part->warping_int[i] += child->warping_int[i];
    }
}

// The warping integrals of rec after omega is lowered by the constant w_bar,
// from the midline integrals m and warping integrals w of the record that moves.
static void _Shift_Integrals(double* rec, const double* m, const double* w, double w_bar)
{
    rec[W_OMEGA2] += (m[0] * w_bar - 2.0 * w[W_OMEGA]) * w_bar;
    rec[W_OMEGA] -= m[0] * w_bar;
    rec[W_Y] -= m[1] * w_bar;
    rec[W_Z] -= m[2] * w_bar;
    rec[W_YY] -= m[3] * w_bar;
    rec[W_YZ] -= m[4] * w_bar;
    rec[W_ZZ] -= m[5] * w_bar;
}

static void _Add_Part_Stiffness(DWQB_Part* part, DWQB_Warping_Shift* s)
{
    DWQB_Section_Properties J, K;
    DWQB_Warping_Values M;
    _Calc_Principal_Values(part, &J);
    _Calc_Section_Properties(part, part, &K);
    _Calc_Shear_Centre(part, &M);
    s->J_z += J.I_z;
    s->J_y += J.I_y;
    s->J_yz += J.I_yz;
    s->J_y_yM += J.I_y * M.y_M;
    s->J_yz_yM += J.I_yz * M.y_M;
    s->J_yz_zM += J.I_yz * M.z_M;
    s->J_z_zM += J.I_z * M.z_M;
    s->K_z += K.I_z;
    s->K_y += K.I_y;
    s->K_yz += K.I_yz;
    s->K_y_yM += K.I_y * M.y_M;
    s->K_yz_yM += K.I_yz * M.y_M;
    s->K_yz_zM += K.I_yz * M.z_M;
    s->K_z_zM += K.I_z * M.z_M;
}

void _Shift_Part_Warping(DWQB_Part* part, DWQB_Warping_Shift* s)
{
    if (!part || !s) return;
    const double* m = part->midline_int;
    double A_p = m[0];
    double y_p = A_p != 0.0 ? m[1] / A_p : 0.0, z_p = A_p != 0.0 ? m[2] / A_p : 0.0;
    double mean = A_p != 0.0 ? part->warping_int[W_OMEGA] / A_p : 0.0;
    if (s->pass == 0) {
        s->omega_bar = mean;
        s->y_r = y_p;
        s->z_r = z_p;
    } else {
        const double* r = s->root ? s->root->midline_int : m;
        s->y_r = r[0] != 0.0 ? r[1] / r[0] : 0.0;
        s->z_r = r[0] != 0.0 ? r[2] / r[0] : 0.0;
        s->omega_bar = mean + (y_p - s->y_r) * s->P_z + (s->z_r - z_p) * s->P_y;
    }
    double before[7];
    for (int i = 0; i < 7; ++i) before[i] = part->warping_int[i];
    if (s->root && s->root != part) _Shift_Integrals(s->root->warping_int, m, before, s->omega_bar);
    _Shift_Integrals(part->warping_int, m, before, s->omega_bar);
    if (s->pass == 0 && s->part_count > 1) _Add_Part_Stiffness(part, s);
}

int _Enter_Part_Warping(DWQB_Part* part, void* shift)
{
    if (part && shift) _Shift_Part_Warping(part, (DWQB_Warping_Shift*)shift);
    return 1;
}

int _Shift_Line_Warping(DWQB_Shear_Entry* entry, void* shift)
{
    DWQB_Warping_Shift* s = (DWQB_Warping_Shift*)shift;
    DWQB_Line_Result* r = entry && entry->line ? entry->line->result : nullptr;
    if (!r || !s) return 1;
    r->omega_a -= s->omega_bar;
    r->omega_b -= s->omega_bar;
    r->ref_y = s->y_r;
    r->ref_z = s->z_r;
    double before[7];
    for (int i = 0; i < 7; ++i) before[i] = r->part.warping_int[i];
    _Shift_Integrals(r->part.warping_int, r->part.midline_int, before, s->omega_bar);
    return 1;
}

// The common pole of several parts: the parts' own shear centres weighted by
// their second moments, sum K_i (P - M_i) = 0 with K_i = [I_y, -I_yz; -I_yz, I_z].
static void _Common_Pole(DWQB_Warping_Shift* s)
{
    double I_y = s->J_y, I_z = s->J_z, I_yz = s->J_yz, D;
    double yy = s->J_y_yM, yz_y = s->J_yz_yM, yz_z = s->J_yz_zM, zz = s->J_z_zM;
    if (!_Invert_Inertia(&I_y, &I_z, &I_yz, &D)) {
        I_y = s->K_y;
        I_z = s->K_z;
        I_yz = s->K_yz;
        _Invert_Inertia(&I_y, &I_z, &I_yz, &D);
        yy = s->K_y_yM;
        yz_y = s->K_yz_yM;
        yz_z = s->K_yz_zM;
        zz = s->K_z_zM;
    }
    double d1 = yy - yz_z, d2 = zz - yz_y;
    s->P_y = (I_z * d1 + I_yz * d2) * D;
    s->P_z = (I_yz * d1 + I_y * d2) * D;
}

static void _Normalise(DWQB_Warping_Shift* shift)
{
    DWQB_Walk walk = {};
    walk.enter_part = _Enter_Part_Warping;
    walk.visit_entry = _Shift_Line_Warping;
    walk.part_user = walk.entry_user = shift;
    _Walk_Result_Tree(&walk);
}

int _Calc_Warping(void)
{
    DWQB_Part* all = DWQB_Model.all_lines;
    for (int i = 0; all && all->children && i < all->count; ++i) {
        DWQB_Part* child = all->children[i];
        if (!child || !child->line) continue;
        if (child->type == DWQB_RESULT_LINE || child->type == DWQB_RESULT_LINE_KIND1)
            _Line_Warping_Integrals(child->line);
    }
    DWQB_Part* root = DWQB_Model.root;
    _Sum_Warping_Integrals(root);
    DWQB_Warping_Shift shift = {};
    shift.root = root;
    shift.part_count = root ? root->count : 0;
    _Normalise(&shift);
    if (shift.part_count > 1) {
        _Common_Pole(&shift);
        shift.pass = 1;
        _Normalise(&shift);
    }
    _Calc_Shear_Centre(root, DWQB_Model.warping);
    return 1;
}

void _Calc_Shear_Centre(const DWQB_Part* rec, DWQB_Warping_Values* out)
{
    if (!out) return;
    *out = DWQB_Warping_Values{};
    if (!rec) return;
    const double* m = rec->midline_int;
    const double* w = rec->warping_int;
    double A = m[0];
    if (A == 0.0) return;
    double y_s = m[1] / A, z_s = m[2] / A, w_bar = w[W_OMEGA] / A;
    double I_y = m[5] - z_s * m[2], I_z = m[3] - y_s * m[1], I_yz = m[4] - z_s * m[1];
    double A_zw = w[W_Z] - z_s * w[W_OMEGA], A_yw = w[W_Y] - y_s * w[W_OMEGA];
    double l1, l2;
    bool significant = DWQB_Principal_Values(I_y, I_z, I_yz, &l1, &l2);
    double b_z = w[W_Z] + z_s * m[4] - y_s * m[5] - w_bar * m[2] - z_s * w[W_OMEGA];
    double b_y = w[W_Y] + z_s * m[3] - y_s * m[4] - w_bar * m[1] - y_s * w[W_OMEGA];
    double y_M = y_s, z_M = z_s, delta = 0.0;
    // A product of the principal values that is not positive belongs to no
    // real section: the shear centre is then taken at the centroid, as for a
    // single straight plate.
    if (significant && l1 * l2 > 0.0) {
        double f = 1.0 / (l1 * l2);
        y_M = (I_z * A_zw - I_yz * A_yw) * f;
        z_M = (I_yz * A_zw - I_y * A_yw) * f;
        delta = (z_s - z_M) * b_y + (y_M - y_s) * b_z;
    }
    double I_w = w[W_OMEGA2] - A * w_bar * w_bar - y_M * A_zw + z_M * A_yw;
    out->y_M = y_M;
    out->z_M = z_M;
    if (I_w >= WARPING_TOL * A * (rec->I_T_open + rec->I_T_cells)) {
        out->I_w = I_w;
        out->I_w0 = I_w + delta;
        if (I_w > 0.0)
            out->r_w = (w[W_YY] + w[W_ZZ] - y_M * (m[7] + m[9]) + z_M * (m[6] + m[8]) -
                        (m[3] + m[5]) * (w_bar + y_s * z_M - y_M * z_s)) /
                       I_w;
    } else {
        out->I_w = 0.0;
        out->I_w0 = delta;
    }
    out->omega_min = rec->omega_min;
    out->omega_max = rec->omega_max;
    out->I_yw = b_z;
    out->I_zw = b_y;
}
