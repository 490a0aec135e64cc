// platestress.cpp - stresses of a plate through its thickness.
// With zeta from -1 (face 1) to +1 (face 2) the in-plane stresses are linear,
// s(zeta) = s_m + zeta s_b with s_m = 0.1 n/t and s_b = 60 m/t² (N/mm² from
// kN/m, kNm/m and cm), and the transverse shear is parabolic, (1 - zeta²)
// 1.5 q/(10 t). The squared comparison stress
// f = sx² + sy² - sx sy + 3 (txy² + txz² + tyz²) is then the quartic
// Q zeta^4 + (a2 - 2Q) zeta² + a1 zeta + (a0 + Q), Q = 3 (txz0² + tyz0²), and
// its interior maxima are roots of the depressed cubic
// 4Q zeta³ + 2 (a2 - 2Q) zeta + a1 = 0.
#include "verify/platestress.h"
#include "lib/ctools_num.h"

#include <cmath>

static const double RAD_TO_DEG = 180.0 / PI;

// Mohr's circle of one face: sigma_1, sigma_2, R, theta (degrees).
static void _Principal(double sx, double sy, double txy, double* out)
{
    const double d = sx - sy;
    double R = 0, theta = 0;
    if (d != 0 || txy != 0) {
        R = 0.5 * std::sqrt(d * d + 4 * txy * txy);
        theta = 0.5 * std::atan2(2 * txy, d) * RAD_TO_DEG;
    }
    const double mean = 0.5 * (sx + sy);
    out[0] = mean + R;
    out[1] = mean - R;
    out[2] = R;
    out[3] = theta;
}

// Real roots of zeta³ + p zeta + q = 0 (trigonometric form for three roots,
// hyperbolic for one); returns their number.
static int _Depressed_Cubic_Roots(double p, double q, double roots[3])
{
    if (p == 0) {
        roots[0] = std::cbrt(-q);
        return 1;
    }
    const double disc = 4 * p * p * p + 27 * q * q;
    if (p < 0 && disc < 0) {
        const double m = 2 * std::sqrt(-p / 3);
        double c = 3 * q / (2 * p) * std::sqrt(-3 / p);
        c = c > 1 ? 1 : (c < -1 ? -1 : c);
        const double phi = std::acos(c) / 3;
        for (int k = 0; k < 3; ++k) roots[k] = m * std::cos(phi - 2 * PI * k / 3);
        return 3;
    }
    if (p < 0) {
        const double sign = q > 0 ? 1 : -1;
        roots[0] = -2 * sign * std::sqrt(-p / 3) *
                   std::cosh(std::acosh(-3 * std::fabs(q) / (2 * p) * std::sqrt(-3 / p)) / 3);
        return 1;
    }
    roots[0] = -2 * std::sqrt(p / 3) * std::sinh(std::asinh(3 * q / (2 * p) * std::sqrt(3 / p)) / 3);
    return 1;
}

// Largest comparison stress through the thickness and its zeta.
static void _Largest_Comparison(const double m[3], const double b[3], double Q, double* sv,
                                double* zeta)
{
    const double a2 = b[0] * b[0] + b[1] * b[1] - b[0] * b[1] + 3 * b[2] * b[2];
    const double a1 = 2 * m[0] * b[0] + 2 * m[1] * b[1] - (m[0] * b[1] + m[1] * b[0]) + 6 * m[2] * b[2];
    const double a0 = m[0] * m[0] + m[1] * m[1] - m[0] * m[1] + 3 * m[2] * m[2];
    auto f = [&](double z) { return Q * z * z * z * z + (a2 - 2 * Q) * z * z + a1 * z + a0 + Q; };
    double best_z = -1, best = f(-1);
    if (f(1) > best) best_z = 1, best = f(1);
    if (Q > 0) {
        double roots[3];
        const int n = _Depressed_Cubic_Roots((a2 - 2 * Q) / (2 * Q), a1 / (4 * Q), roots);
        for (int i = 0; i < n; ++i) {
            const double z = roots[i];
            const double curvature = 12 * Q * z * z + 2 * (a2 - 2 * Q);
            if (std::fabs(z) < 1 && curvature < 0 && f(z) > best) best_z = z, best = f(z);
        }
    }
    *sv = std::sqrt(best > 0 ? best : 0);
    *zeta = best_z;
}

int Plate_Stress_State(double n_x, double n_y, double n_xy, double q_x, double q_y, double m_x,
                       double m_y, double m_xy, double t, double* out)
{
    const double k_n = t != 0 ? 0.1 / t : 0, k_m = t != 0 ? 60 / (t * t) : 0, k_q = 1.5 * k_n;
    const double mid[3] = {k_n * n_x, k_n * n_y, k_n * n_xy};
    const double bend[3] = {k_m * m_x, k_m * m_y, k_m * m_xy};
    for (int i = 0; i < 3; ++i) {
        out[PLATE_FACE_1 + i] = mid[i] - bend[i];
        out[PLATE_FACE_2 + i] = mid[i] + bend[i];
    }
    out[PLATE_TAU_XZ] = k_q * q_x;
    out[PLATE_TAU_YZ] = k_q * q_y;
    double* p1 = out + PLATE_PRINCIPAL_1;
    double* p2 = out + PLATE_PRINCIPAL_2;
    _Principal(out[PLATE_FACE_1], out[PLATE_FACE_1 + 1], out[PLATE_FACE_1 + 2], p1);
    _Principal(out[PLATE_FACE_2], out[PLATE_FACE_2 + 1], out[PLATE_FACE_2 + 2], p2);

    const bool max_2 = p2[0] > p1[0], min_2 = p2[1] < p1[1];
    out[PLATE_SIGMA_MAX] = max_2 ? p2[0] : p1[0];
    out[PLATE_SIGMA_MAX_FACE] = max_2 ? 1 : -1;
    out[PLATE_SIGMA_MIN] = min_2 ? p2[1] : p1[1];
    out[PLATE_SIGMA_MIN_FACE] = min_2 ? 1 : -1;

    double tau = std::hypot(out[PLATE_TAU_XZ], out[PLATE_TAU_YZ]), source = 0;
    if (p1[2] > tau) tau = p1[2], source = -1;
    if (p2[2] > tau) tau = p2[2], source = 1;
    out[PLATE_TAU_MAX] = tau;
    out[PLATE_TAU_MAX_SOURCE] = source;

    const double Q = 3 * (out[PLATE_TAU_XZ] * out[PLATE_TAU_XZ] + out[PLATE_TAU_YZ] * out[PLATE_TAU_YZ]);
    _Largest_Comparison(mid, bend, Q, &out[PLATE_SIGMA_V_MAX], &out[PLATE_SIGMA_V_ZETA]);

    const bool low = std::fabs(out[PLATE_SIGMA_MIN]) > std::fabs(out[PLATE_SIGMA_MAX]);
    out[PLATE_SIGMA_ABS_MAX] = low ? std::fabs(out[PLATE_SIGMA_MIN]) : std::fabs(out[PLATE_SIGMA_MAX]);
    out[PLATE_SIGMA_ABS_MAX_FACE] = low ? out[PLATE_SIGMA_MIN_FACE] : out[PLATE_SIGMA_MAX_FACE];
    return 1;
}
