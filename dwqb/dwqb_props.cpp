// dwqb_props.cpp - section properties from the section integrals.
// The outline of every plate is a closed counter-clockwise polygon; summing
// the signed moments of the triangles (origin, P1, P2) over its edges gives
// the polygon's area integrals (Green's theorem in triangle form). From the
// ten integrals follow the centroid, the centroidal second moments, the
// principal axes and the third-order terms int eta (eta2 + zeta2) dA of the
// Wagner coefficients; the extreme fibres need a walk over the outline points.
#include "dwqb/dwqb_props.h"
#include "lib/ctools_num.h"

#include <cmath>
#include <cstdio>

#include "dwqb/dwqb_lineval.h"
#include "dwqb/dwqb_outline.h"

static const double PRINCIPAL_TOL = 1e-6;   // |I_yz| below this share of |I_y| + |I_z|: alpha = 0
static const double PRINCIPAL_TIE = 1e-9;   // radians beyond 45 degrees that still count as 45
static const double ROTATION_TOL = 1e-6;    // |alpha| up to this: no rotation of the points
static const double GAP_TOL = 1e-6;         // largest jump between consecutive edges
static const double SIGNIFICANT = 1e-6;     // principal values within this ratio count as singular

// Integral indices of outline_int and midline_int.
enum { INT_1, INT_Y, INT_Z, INT_YY, INT_YZ, INT_ZZ, INT_YYY, INT_YYZ, INT_YZZ, INT_ZZZ };

static double _Binomial(int n, int k)
{
    double c = 1.0;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

static double _Factorial(int n)
{
    double f = 1.0;
    for (int i = 2; i <= n; ++i) f *= i;
    return f;
}

// int y^p z^q dA over the triangle (0,0), P1, P2 by the map (s, t) -> s P1 + t P2
// on the unit simplex, where int s^a t^b = a! b! / (a + b + 2)!.
static double _Edge_Monomial(int p, int q, double y1, double z1, double y2, double z2)
{
    double twice_area = y1 * z2 - y2 * z1;
    double sum = 0.0;
    for (int i = 0; i <= p; ++i)
        for (int j = 0; j <= q; ++j)
            sum += _Binomial(p, i) * _Binomial(q, j) * std::pow(y1, i) * std::pow(y2, p - i) *
                   std::pow(z1, j) * std::pow(z2, q - j) * _Factorial(i + j) *
                   _Factorial(p + q - i - j);
    return twice_area * sum / _Factorial(p + q + 2);
}

double _Edge_Moment_Y3(double y1, double z1, double y2, double z2)
{
    return _Edge_Monomial(3, 0, y1, z1, y2, z2);
}

double _Edge_Moment_Y2Z(int k, double y1, double z1, double y2, double z2)
{
    if (k < 0) return 0.0;
    return _Edge_Monomial(2, k, y1, z1, y2, z2);
}

void _Add_Outline_Edge_Integrals(DWQB_Part* rec, int* started, double y1, double z1, double y2,
                                 double z2)
{
    if (!rec) return;
    double* s = rec->outline_int;
    s[INT_1] += _Edge_Moment_Z(0, y1, z1, y2, z2);
    s[INT_Y] += _Edge_Moment_YZ(0, y1, z1, y2, z2);
    s[INT_Z] += _Edge_Moment_Z(1, y1, z1, y2, z2);
    s[INT_YY] += _Edge_Moment_Y2Z(0, y1, z1, y2, z2);
    s[INT_YZ] += _Edge_Moment_YZ(1, y1, z1, y2, z2);
    s[INT_ZZ] += _Edge_Moment_Z(2, y1, z1, y2, z2);
    s[INT_YYY] += _Edge_Moment_Y3(y1, z1, y2, z2);
    s[INT_YYZ] += _Edge_Moment_Y2Z(1, y1, z1, y2, z2);
    s[INT_YZZ] += _Edge_Moment_YZ(2, y1, z1, y2, z2);
    s[INT_ZZZ] += _Edge_Moment_Z(3, y1, z1, y2, z2);
    if (started && !*started) {
        rec->y_min = rec->y_max = y1;
        rec->z_min = rec->z_max = z1;
        *started = 1;
    }
    rec->y_min = std::fmin(rec->y_min, std::fmin(y1, y2));
    rec->y_max = std::fmax(rec->y_max, std::fmax(y1, y2));
    rec->z_min = std::fmin(rec->z_min, std::fmin(z1, z2));
    rec->z_max = std::fmax(rec->z_max, std::fmax(z1, z2));
}

// Centroid, second moments and principal axes of ten integrals (fields 1 to
// 14); the third-order terms about the centroid go to *t_y and *t_z.
static void _Principal_From_Integrals(const double* s, DWQB_Section_Properties* out, double* t_y,
                                      double* t_z)
{
    *out = DWQB_Section_Properties{};
    out->A = s[INT_1];
    out->int_y = s[INT_Y];
    out->int_z = s[INT_Z];
    out->int_zz = s[INT_ZZ];
    out->int_yy = s[INT_YY];
    out->int_yz = s[INT_YZ];
    double A = s[INT_1];
    if (A > 0.0) {
        double y = s[INT_Y] / A, z = s[INT_Z] / A;
        out->y_s = y;
        out->z_s = z;
        out->I_y = s[INT_ZZ] - A * z * z;
        out->I_z = s[INT_YY] - A * y * y;
        out->I_yz = s[INT_YZ] - A * y * z;
        double dy3 = s[INT_YYY] - 3.0 * y * s[INT_YY] + 3.0 * y * y * s[INT_Y] - A * y * y * y;
        double dz3 = s[INT_ZZZ] - 3.0 * z * s[INT_ZZ] + 3.0 * z * z * s[INT_Z] - A * z * z * z;
        double dy_dz2 = s[INT_YZZ] - y * s[INT_ZZ] - 2.0 * z * s[INT_YZ] + 2.0 * y * z * s[INT_Z] +
                        z * z * s[INT_Y] - A * y * z * z;
        double dy2_dz = s[INT_YYZ] - z * s[INT_YY] - 2.0 * y * s[INT_YZ] + 2.0 * y * z * s[INT_Y] +
                        y * y * s[INT_Z] - A * y * y * z;
        *t_y = dy3 + dy_dz2;
        *t_z = dy2_dz + dz3;
    } else {
        out->I_y = s[INT_ZZ];
        out->I_z = s[INT_YY];
        out->I_yz = s[INT_YZ];
        *t_y = s[INT_YYY] + s[INT_YZZ];
        *t_z = s[INT_YYZ] + s[INT_ZZZ];
    }
    DWQB_Principal_Axes(out->I_y, out->I_z, out->I_yz, &out->alpha, &out->I_1, &out->I_2);
}

void DWQB_Principal_Axes(double I_y, double I_z, double I_yz, double* alpha_out, double* I_1_out,
                         double* I_2_out)
{
    double alpha = 0.0, I_1 = I_y, I_2 = I_z;
    if (std::fabs(I_yz) > PRINCIPAL_TOL * (std::fabs(I_y) + std::fabs(I_z))) {
        double V = std::atan2(-2.0 * I_yz, I_y - I_z);
        double W = std::sqrt((I_y - I_z) * (I_y - I_z) + 4.0 * I_yz * I_yz);
        double I_max = (I_y + I_z + W) * 0.5, I_min = (I_y + I_z - W) * 0.5;
        alpha = V * 0.5;
        I_1 = I_max;
        I_2 = I_min;
        if (V >= PI || V <= -PI) {
            alpha = V >= PI ? V * 0.5 - PI : V * 0.5 + PI;
            I_1 = I_min;
            I_2 = I_max;
        }
        // At |alpha| = 45 degrees (an equal-leg angle, I_y = I_z) either axis
        // may be the first; the rounding of the integrals must not choose:
        // up to PRINCIPAL_TIE beyond it the first axis stays the stronger.
        if (alpha < -PI / 4.0 - PRINCIPAL_TIE || alpha > PI / 4.0 + PRINCIPAL_TIE) {
            double swap = I_1;
            I_1 = I_2;
            I_2 = swap;
            alpha += alpha < -PI / 4.0 ? PI / 2.0 : -PI / 2.0;
        }
    }
    if (alpha_out) *alpha_out = alpha;
    if (I_1_out) *I_1_out = I_1;
    if (I_2_out) *I_2_out = I_2;
}

void DWQB_Moments_Of_Given_Values(double A, double y_s, double z_s, double alpha, double I_1,
                                  double I_2, double* I_y, double* I_z, double* I_yz,
                                  double* I_y0, double* I_z0, double* I_yz0)
{
    if (y_s == 0.0 && z_s == 0.0 && alpha == 0.0) {
        *I_y = *I_y0 = I_1;
        *I_z = *I_z0 = I_2;
        *I_yz = *I_yz0 = 0.0;
        return;
    }
    const double c = std::cos(alpha), s = std::sin(alpha);
    *I_y = I_2 * s * s + I_1 * c * c;
    *I_z = I_1 * s * s + I_2 * c * c;
    *I_yz = c * s * (I_2 - I_1);
    *I_y0 = *I_y + A * z_s * z_s;
    *I_z0 = *I_z + A * y_s * y_s;
    *I_yz0 = *I_yz + A * y_s * z_s;
}

static double _Inverse_Or_Zero(double x)
{
    return x != 0.0 ? 1.0 / x : 0.0;
}

static double _Ratio_Or_Zero(double a, double b)
{
    return b != 0.0 ? a / b : 0.0;
}

static void _Add_Extreme_Point(DWQB_Extreme_Walk* walk, double y, double z)
{
    double dy = y - walk->y_s, dz = z - walk->z_s;
    double v[4] = {walk->my_z * dz + walk->my_y * dy, walk->mz_z * dz + walk->mz_y * dy, dy, dz};
    if (walk->rotated) {
        v[2] = walk->cos_a * dy + walk->sin_a * dz;
        v[3] = -walk->sin_a * dy + walk->cos_a * dz;
    }
    DWQB_Update_Extremes(&walk->first, 4, v, walk->min, walk->max);
}

void _Calc_Extreme_Values(const DWQB_Part* part, DWQB_Extreme_Walk* walk)
{
    if (!part || !walk || !part->children) return;
    for (int i = 0; i < part->count; ++i) {
        const DWQB_Part* child = part->children[i];
        if (!child) continue;
        if (child->type == DWQB_RESULT_GROUP) {
            _Calc_Extreme_Values(child, walk);
            continue;
        }
        if (child->type != DWQB_RESULT_LINE || !child->line) continue;
        for (const DWQB_Outline_Segment& seg : child->line->outline) {
            if (!(seg.flags & DWQB_SEG_USED) || (seg.flags & DWQB_SEG_HIDDEN)) continue;
            if (!(seg.flags & DWQB_SEG_ARC)) {
                _Add_Extreme_Point(walk, seg.y1, seg.z1);
                _Add_Extreme_Point(walk, seg.y2, seg.z2);
                continue;
            }
            const int n = DWQB_Outline_Chords(&seg);
            for (int j = 0; j <= n; ++j) {
                double y, z;
                DWQB_Outline_Chord_Point(j == n ? 1.0 : 2.0 * j / n - 1.0, &seg, &y, &z);
                _Add_Extreme_Point(walk, y, z);
            }
        }
    }
}

// The moduli of the extreme fibres: c_My and c_Mz are the normal stresses of
// unit moments M_y, M_z by the skew bending formula with D = I_y I_z - I_yz^2.
static void _Extreme_Fields(DWQB_Part* part, DWQB_Section_Properties* out)
{
    DWQB_Extreme_Walk walk = {};
    walk.first = 1;
    walk.rotated = std::fabs(out->alpha) > ROTATION_TOL;
    walk.cos_a = walk.rotated ? std::cos(out->alpha) : 1.0;
    walk.sin_a = walk.rotated ? std::sin(out->alpha) : 0.0;
    walk.y_s = out->y_s;
    walk.z_s = out->z_s;
    double D = out->I_y * out->I_z - out->I_yz * out->I_yz;
    if (D != 0.0) {
        walk.my_z = out->I_z / D;
        walk.my_y = -out->I_yz / D;
        walk.mz_z = out->I_yz / D;
        walk.mz_y = -out->I_y / D;
    }
    _Calc_Extreme_Values(part, &walk);
    out->W_My_min = _Inverse_Or_Zero(walk.min[0]);
    out->W_My_max = _Inverse_Or_Zero(walk.max[0]);
    out->W_Mz_min = _Inverse_Or_Zero(walk.min[1]);
    out->W_Mz_max = _Inverse_Or_Zero(walk.max[1]);
    out->eta_min = walk.min[2];
    out->eta_max = walk.max[2];
    out->zeta_min = walk.min[3];
    out->zeta_max = walk.max[3];
    out->W_1_min = _Ratio_Or_Zero(out->I_1, out->zeta_min);
    out->W_1_max = _Ratio_Or_Zero(out->I_1, out->zeta_max);
    out->W_2_min = _Ratio_Or_Zero(out->I_2, out->eta_min);
    out->W_2_max = _Ratio_Or_Zero(out->I_2, out->eta_max);
}

void _Calc_Section_Properties(DWQB_Part* part, const DWQB_Part* rec, DWQB_Section_Properties* out)
{
    if (!out) return;
    if (!rec) {
        *out = DWQB_Section_Properties{};
        return;
    }
    double t_y = 0.0, t_z = 0.0;
    _Principal_From_Integrals(rec->outline_int, out, &t_y, &t_z);
    // r^2 is invariant under the rotation; only the lever arm turns.
    double t_eta = t_y, t_zeta = t_z;
    if (out->alpha != 0.0) {
        double c = std::cos(out->alpha), s = std::sin(out->alpha);
        t_eta = c * t_y + s * t_z;
        t_zeta = -s * t_y + c * t_z;
    }
    if (out->I_2 > 0.0) out->r_1 = t_eta / out->I_2;
    if (out->I_1 > 0.0) out->r_2 = t_zeta / out->I_1;
    out->e_y_min = rec->y_min - out->y_s;
    out->e_y_max = rec->y_max - out->y_s;
    out->e_z_min = rec->z_min - out->z_s;
    out->e_z_max = rec->z_max - out->z_s;
    out->t_min = rec->t_min;
    out->t_max = rec->t_max;
    if (out->e_z_min != 0.0) out->W_y_min = out->I_y / out->e_z_min;
    if (out->e_z_max != 0.0) out->W_y_max = out->I_y / out->e_z_max;
    if (out->e_y_min != 0.0) out->W_z_min = out->I_z / out->e_y_min;
    if (out->e_y_max != 0.0) out->W_z_max = out->I_z / out->e_y_max;
    if (part) _Extreme_Fields(part, out);
}

int _Calc_Principal_Values(const DWQB_Part* rec, DWQB_Section_Properties* out)
{
    if (!out) return 0;
    DWQB_Section_Properties full;
    double t_y, t_z;
    if (rec) {
        _Principal_From_Integrals(rec->midline_int, &full, &t_y, &t_z);
    } else {
        full = DWQB_Section_Properties{};
    }
    // Only the first 14 fields belong to the midline block.
    out->A = full.A;
    out->y_s = full.y_s;
    out->z_s = full.z_s;
    out->int_y = full.int_y;
    out->int_z = full.int_z;
    out->int_zz = full.int_zz;
    out->int_yy = full.int_yy;
    out->int_yz = full.int_yz;
    out->I_y = full.I_y;
    out->I_z = full.I_z;
    out->I_yz = full.I_yz;
    out->alpha = full.alpha;
    out->I_1 = full.I_1;
    out->I_2 = full.I_2;
    return 0;
}

int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double u1,
                                    double u2, DWQB_Shear_Constants_Record* rec)
{
    if (!rec) return 1;
    rec->sums[0] += _Edge_Moment_Z(0, y1, z1, y2, z2);
    rec->sums[1] += _Edge_Moment_YZ(0, y1, z1, y2, z2);
    rec->sums[2] += _Edge_Moment_Z(1, y1, z1, y2, z2);
    if (!rec->started) {
        rec->started = 1;
    } else {
        double jump = std::fabs(y1 - rec->y_prev) + std::fabs(z1 - rec->z_prev);
        if (jump > GAP_TOL)
            printf("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n"
                   "    vor (%.2f: %.2f,%.2f) --> (%.2f: %.2f,%.2f)\n",
                   rec->id, rec->value, jump, u1, y1, z1, u2, y2, z2);
    }
    rec->y_prev = y2;
    rec->z_prev = z2;
    return 1;
}

bool DWQB_Principal_Values(double I_a, double I_b, double I_ab, double* l1, double* l2)
{
    double R = std::sqrt((I_a - I_b) * (I_a - I_b) + 4.0 * I_ab * I_ab);
    *l1 = (I_a + I_b + R) * 0.5;
    *l2 = (I_a + I_b - R) * 0.5;
    return std::fabs(*l2) >= SIGNIFICANT * std::fabs(*l1) &&
           std::fabs(*l1) >= SIGNIFICANT * std::fabs(*l2);
}

int _Invert_Inertia(double* I_a, double* I_b, double* I_ab, double* k)
{
    double a = I_a ? *I_a : 0.0, b = I_b ? *I_b : 0.0, ab = I_ab ? *I_ab : 0.0;
    double l1, l2;
    int unchanged = DWQB_Principal_Values(a, b, ab, &l1, &l2) ? 1 : 0;
    if (!unchanged) {
        if (std::fabs(l2) < std::fabs(l1)) l2 = std::copysign(SIGNIFICANT * std::fabs(l1), l2);
        else l1 = std::copysign(SIGNIFICANT * std::fabs(l2), l1);
        double theta = 0.5 * std::atan2(-2.0 * ab, a - b);
        double c = std::cos(theta), s = std::sin(theta);
        if (I_a) *I_a = s * s * l2 + c * c * l1;
        if (I_b) *I_b = s * s * l1 + c * c * l2;
        if (I_ab) *I_ab = s * c * (l2 - l1);
    }
    double D = l1 * l2;
    if (k) *k = D > 0.0 ? 1.0 / D : D;
    return unchanged;
}
