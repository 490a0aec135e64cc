// interact.cpp - interaction formulas of standard shapes.
// Every shape first takes the shear force as a ratio tau = |V|/V_pl of the
// plastic shear resistance and reduces the web (or flanges) by the von Mises
// factor (1 - tau²)^½ once tau passes a threshold, then reduces the plastic
// moment for the axial force n = |N|/N_pl of the reduced area:
//  1  DIN 18800-1 Table 16 rows for doubly symmetric I-sections (N, M_y, V_z);
//  2  the exact rectangular stress blocks of an I with unequal flanges;
//  3  the thin-walled doubly symmetric I or box: neutral axis in the web for
//     n <= delta (M/M_pl = 1 - n²/(delta (2 - delta))), in the flanges above
//     (M/M_pl = (1 - n)/(1 - delta/2)), delta = web area / area;
//  4  the I about its weak axis (1 - ((n - delta)/(1 - delta))² above n = delta),
//     capped at 1.25 times the elastic moment;
//  5  the thin-walled tube, M/M_pl = cos(pi n/2), capped likewise.
// A shape value that a formula divides by must be positive: zero or no
// number fails the check (result 5) instead of giving a ratio that is no
// number and slips through the comparisons.
#include "verify/interact.h"
#include "lib/ctools_num.h"

#include <algorithm>
#include <cmath>

static const double SQRT_3 = 1.732050807568877;
static const double HALF_SQRT_3 = 0.8660254037844385;
static const double INV_0_9 = 1.1111111111111112;
static const double INV_0_88 = 1.1363636363636365;
static const double INV_PI = 0.3183098861837907;
static const double CAP_FACTOR = 1.25e-6;
static const double FAILED_RATIO = 1000.0;

struct Shape_Answer {
    int    result;
    double tau, n, M_Rd;    // M_Rd >= 0 when evaluated
    double error_ratio, error_limit;
};

static bool _Positive(double x)
{
    return x > 0 && std::isfinite(x);
}

// |M|/M_Rd; a moment against no resistance fails, no moment needs none.
static double _Moment_Ratio(double M, double M_Rd)
{
    if (M == 0) return 0;
    return M_Rd > 0 ? fabs(M) / M_Rd : FAILED_RATIO;
}

static Shape_Answer _Failed(int result, double ratio, double limit)
{
    Shape_Answer a = {};
    a.result = result;
    a.error_ratio = ratio;
    a.error_limit = limit;
    return a;
}

static Shape_Answer _Evaluated(double tau, double n, double M_Rd)
{
    Shape_Answer a = {};
    a.tau = tau;
    a.n = n;
    a.M_Rd = M_Rd;
    return a;
}

// Shape 1: q A, h_w, t_w, W_pl, f_yd.
static Shape_Answer _Shape_I_Symmetric(double N, double V, const double* q)
{
    const double M_pl = q[3] * q[4];
    const double tau = fabs(V) * SQRT_3 / (q[1] * q[2] * q[4]);
    const double n = fabs(N) / (q[0] * q[4]);
    if (n > 1) return _Failed(INTERACTION_AXIAL, n, 1);
    if (tau > 1) return _Failed(INTERACTION_SHEAR, tau, 0.9);
    double M_Rd;
    if (n <= 0.1) {
        M_Rd = tau <= 0.33 ? M_pl : M_pl * (1 - 0.37 * tau) * INV_0_88;
    } else {
        M_Rd = tau <= 0.33 ? M_pl * (1 - n) * INV_0_9 : M_pl * (1 - 0.89 * n - 0.33 * tau) / 0.8;
    }
    return _Evaluated(tau, n, M_Rd);
}

// Shape 2: q flange area, flange area, web area, lever, f_yd. The flange
// in compression under M >= 0 is the first.
static Shape_Answer _Shape_I_Unequal(double N, double M, double V, const double* q)
{
    const double A_a = M >= 0 ? q[0] : q[1], A_b = M >= 0 ? q[1] : q[0];
    const double tau = fabs(V) * SQRT_3 / (q[2] * q[4]);
    if (tau > 1) return _Failed(INTERACTION_SHEAR, tau, 1);
    const double A_w = tau > 0.33333 ? q[2] * sqrt(1 - tau * tau) : q[2];
    const double A = A_a + A_b + A_w;
    if (!_Positive(A)) return _Failed(INTERACTION_BAD_VALUES, 0, 0);
    const double N_Rd = q[4] * A;
    const double n = -N / N_Rd;
    if (fabs(n) > 1) return _Failed(INTERACTION_AXIAL_SIGNED, n, 1);
    const double a = A_a / A, b = A_b / A, w = A_w / A, S = q[3] * N_Rd;
    double M_Rd;
    if (n >= 1 - 2 * b) {
        M_Rd = S * (1 - n) * (0.5 * w + a);
    } else if (n > 2 * a - 1) {
        M_Rd = S * ((0.5 * w + a) * (1 - n) - (1 - 2 * b - n) * (1 - 2 * b - n) / (4 * w));
    } else {
        M_Rd = S * (b + 0.5 * w) * (1 + n);
    }
    return _Evaluated(tau, fabs(n), M_Rd);
}

// Shape 3: q A, web area, depth, -, f_yd.
static Shape_Answer _Shape_I_Or_Box(double N, double V, const double* q)
{
    const double tau = fabs(V) * SQRT_3 / (q[1] * q[4]);
    double A_w = q[1], A = q[0];
    if (tau > 0.33333) {
        if (tau > 1) return _Failed(INTERACTION_SHEAR, tau, 1);
        const double k = sqrt(1 - tau * tau);
        A_w = q[1] * k;
        A = q[0] - q[1] + q[1] * k;
    }
    if (!_Positive(A)) return _Failed(INTERACTION_BAD_VALUES, 0, 0);
    const double N_Rd = q[4] * A;
    const double n = fabs(N) / N_Rd;
    if (n > 1) return _Failed(INTERACTION_AXIAL, n, 1);
    const double delta = A_w / A;
    double f = 1;
    if (n > delta) {
        f = (1 - n) / (1 - 0.5 * delta);
    } else if (delta > 0) {
        f = 1 - n * n / (delta * (2 - delta));
    }
    return _Evaluated(tau, n, f * q[2] * 0.25 * (2 - delta) * N_Rd);
}

// The von Mises factor of the shear area, applied above tau = 0.25.
static double _Shear_Factor(double tau)
{
    return tau > 0.25 ? sqrt(1 - tau * tau) : 1;
}

// Shape 4: q flange area, web area, flange width, -, f_yd, modulus of the cap.
static Shape_Answer _Shape_I_Weak_Axis(double N, double V, const double* q)
{
    const double tau = fabs(V) * HALF_SQRT_3 / (q[0] * q[4]);
    if (tau > 1) return _Failed(INTERACTION_SHEAR, tau, 1);
    const double A = 2 * q[0] * _Shear_Factor(tau) + q[1];
    if (!_Positive(A)) return _Failed(INTERACTION_BAD_VALUES, 0, 0);
    const double N_Rd = q[4] * A;
    const double n = fabs(N) / N_Rd;
    if (n > 0.999) return _Failed(INTERACTION_AXIAL, n, 1);
    const double delta = q[1] / A;
    const double M_0 = q[2] * 0.25 * (1 - delta) * N_Rd;
    double M_Rd = M_0;
    if (n > delta) {
        const double r = (n - delta) / (1 - delta);
        M_Rd = M_0 * (1 - r * r);
    }
    return _Evaluated(tau, n, std::min(M_Rd, CAP_FACTOR * q[4] * q[5]));
}

// Shape 5: q diameter, wall thickness, -, -, f_yd, modulus of the cap.
static Shape_Answer _Shape_Tube(double N, double M, double V, const double* q)
{
    const double tau = fabs(V) * HALF_SQRT_3 / (q[0] * q[1] * q[4]);
    if (tau > 1) return _Failed(INTERACTION_SHEAR, tau, 1);
    const double N_Rd = PI * q[4] * _Shear_Factor(tau) * q[0] * q[1];
    const double n = fabs(N) / N_Rd;
    if (n > 1) return _Failed(INTERACTION_AXIAL, n, 1);
    const double M_pl = q[0] * N_Rd * INV_PI;
    const double m = fabs(M) / M_pl;
    if (m > 1) return _Failed(INTERACTION_TUBE_MOMENT, m, 1);
    return _Evaluated(tau, n, std::min(M_pl * cos(PI * n / 2), CAP_FACTOR * q[4] * q[5]));
}

// The shape values each shape divides by.
static bool _Divisors_Valid(int shape, const double* q)
{
    switch (shape) {
    case SHAPE_I_SYMMETRIC:
        return _Positive(q[0]) && _Positive(q[1]) && _Positive(q[2]) && _Positive(q[4]);
    case SHAPE_I_UNEQUAL: return _Positive(q[2]) && _Positive(q[4]);
    case SHAPE_I_OR_BOX: return _Positive(q[1]) && _Positive(q[4]);
    case SHAPE_I_WEAK_AXIS: return _Positive(q[0]) && _Positive(q[4]);
    default: return _Positive(q[0]) && _Positive(q[1]) && _Positive(q[4]);
    }
}

int Check_Interaction_Standard_Shape(const uint32_t*, double N, double M, double V,
                                     const double q[6], int shape, double* M_Rd, int* flag,
                                     double* U, double* error, int)
{
    *U = -1.0;
    *flag = 0;
    *M_Rd = M;
    if (shape < SHAPE_I_SYMMETRIC || shape > SHAPE_TUBE) {
        *U = 0;
        return INTERACTION_UNKNOWN_SHAPE;
    }
    Shape_Answer a;
    if (!_Divisors_Valid(shape, q)) {
        a = _Failed(INTERACTION_BAD_VALUES, 0, 0);
    } else {
        switch (shape) {
        case SHAPE_I_SYMMETRIC: a = _Shape_I_Symmetric(N, V, q); break;
        case SHAPE_I_UNEQUAL: a = _Shape_I_Unequal(N, M, V, q); break;
        case SHAPE_I_OR_BOX: a = _Shape_I_Or_Box(N, V, q); break;
        case SHAPE_I_WEAK_AXIS: a = _Shape_I_Weak_Axis(N, V, q); break;
        default: a = _Shape_Tube(N, M, V, q); break;
        }
    }
    if (a.result == INTERACTION_BAD_VALUES) {
        *U = FAILED_RATIO;
        *flag = 1;
        return a.result;
    }
    if (a.result != INTERACTION_DONE) {
        // Shape 1 measures shear against its limit 0.9 V_pl; a signed n of
        // shape 2 fails by its amount also in tension.
        *U = shape == SHAPE_I_SYMMETRIC && a.result == INTERACTION_SHEAR
                 ? a.error_ratio * INV_0_9 : fabs(a.error_ratio);
        if (error) {
            error[0] = a.error_ratio;
            error[1] = a.error_limit;
        }
        return a.result;
    }
    const double M_limit = std::max(a.M_Rd, 0.0);
    if (fabs(M) > M_limit) *flag = 1;
    *M_Rd = M < 0 ? -M_limit : M_limit;
    *U = std::max(std::max(a.tau, a.n), _Moment_Ratio(M, M_limit));
    if (!(*U < 1)) *flag = 1;
    return INTERACTION_DONE;
}
