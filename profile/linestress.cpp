// linestress.cpp - evaluation of the line model for one set of forces.
// The coefficients of the line model are unit stresses for the axes the
// model's force transformation type names (mostly the principal axes), so the
// forces are turned first; N, Tw and B never change in a turn.
// Extremes keep the first point of a tie: a later point replaces the minimum
// only when strictly below it, else the maximum only when strictly above.
#include "profile/linestress.h"

#include "dwqb/dwqb_model.h"

#include <cmath>
#include <cstring>

Line_Model_Stress_Result Line_Model_Stress;

static const double UNIAXIAL_ANGLE_MIN = 0.001;   // radians
static const double N_PER_MM2 = 10.0;             // kN/cm² to N/mm²

// Shear forces and bending moments into axes turned by the angle (c, s).
static void _Turn(double c, double s, double* Vy, double* Vz, double* My, double* Mz)
{
    const double vy = *Vy, vz = *Vz, my = *My, mz = *Mz;
    *Vy = vy * c + vz * s;
    *Vz = vz * c - vy * s;
    *My = my * c + mz * s;
    *Mz = mz * c - my * s;
}

// The solid circular section answers to the resultant shear force and the
// magnitude of the torsion moment.
static void _Round_Shear(double* Vy, double* Vz, double* Tt)
{
    *Vz = sqrt(*Vy * *Vy + *Vz * *Vz);
    *Vy = 0;
    *Tt = fabs(*Tt);
}

// The turn by the cosine c and sine s of the angle.
static void _Transform(double* N, double* Vy, double* Vz, double* Tt, double* My, double* Mz,
                       double* Tw, double* B, double c, double s, int type)
{
    switch (type) {
    case FORCES_UNCHANGED:
    case FORCES_UNCHANGED_3:
    case FORCES_UNIAXIAL: break;
    case FORCES_PRINCIPAL: _Turn(c, s, Vy, Vz, My, Mz); break;
    case FORCES_ROUND: _Round_Shear(Vy, Vz, Tt); break;
    case FORCES_ROUND_PRINCIPAL: {
        double vy = 0, vz = 0;
        _Turn(c, s, &vy, &vz, My, Mz);
        _Round_Shear(Vy, Vz, Tt);
        break;
    }
    case FORCES_ROUND_RESULTANT:
        _Round_Shear(Vy, Vz, Tt);
        *My = sqrt(*My * *My + *Mz * *Mz);
        *Mz = 0;
        break;
    default: *N = *Vy = *Vz = *Tt = *My = *Mz = *Tw = *B = 0; break;
    }
}

int Transform_Section_Forces(double* N, double* Vy, double* Vz, double* Tt, double* My,
                             double* Mz, double* Tw, double* B, double angle, int type)
{
    if (!N || !Vy || !Vz || !Tt || !My || !Mz || !Tw || !B) return 1;
    _Transform(N, Vy, Vz, Tt, My, Mz, Tw, B, cos(angle), sin(angle), type);
    return 1;
}

// Uniaxial bending of an unsymmetric section: the moment My and the force Vz
// act about the y axis alone, so their partners about z follow from
// J = -I_yz / I_y; the incoming Mz and Vy are replaced.
static void _Uniaxial(double c, double s, double* Vy, double* Vz, double* My, double* Mz)
{
    const double I_y = DWQB_Section_Values.I_y;
    const double J = I_y != 0 ? -DWQB_Section_Values.I_yz / I_y : 0;
    const double my = *My, vz = *Vz;
    *My = my * c + J * my * s;
    *Mz = J * my * c - my * s;
    *Vy = -J * vz * c + vz * s;
    *Vz = vz * c + J * vz * s;
}

static void _Extreme(const double* v, int n, double* lo, int* i_lo, double* hi, int* i_hi,
                     double* abs_max, int* i_abs)
{
    *lo = *hi = v[0];
    *i_lo = *i_hi = 0;
    for (int i = 1; i < n; ++i) {
        if (v[i] < *lo) {
            *lo = v[i];
            *i_lo = i;
        } else if (v[i] > *hi) {
            *hi = v[i];
            *i_hi = i;
        }
    }
    if (fabs(*lo) > fabs(*hi)) {
        *abs_max = fabs(*lo);
        *i_abs = *i_lo;
    } else {
        *abs_max = fabs(*hi);
        *i_abs = *i_hi;
    }
}

int Line_Model_Stresses(double N, double Vy, double Vz, double Tt, double My, double Mz,
                        double Tw, double B)
{
    Line_Model_Stress_Result& r = Line_Model_Stress;
    const Line_Model_Tables& m = Line_Model;
    const int n = m.point_count < 0                       ? 0
                  : m.point_count > LINE_MODEL_MAX_POINTS ? LINE_MODEL_MAX_POINTS
                                                          : m.point_count;
    if (n == 0) {
        memset(&r, 0, sizeof r);
        return 0;
    }
    if (m.type == FORCES_UNIAXIAL) {
        if (fabs(m.alpha) > UNIAXIAL_ANGLE_MIN) _Uniaxial(m.cos_alpha, m.sin_alpha, &Vy, &Vz, &My, &Mz);
    } else {
        _Transform(&N, &Vy, &Vz, &Tt, &My, &Mz, &Tw, &B, m.cos_alpha, m.sin_alpha, m.type);
    }
    for (int i = 0; i < n; ++i) {
        r.sigma[i] = N * m.coef_N[i] + My * m.coef_M1[i] + Mz * m.coef_M2[i] + B * m.coef_B[i];
        r.tau[i] = Vy * m.coef_V1[i] + Vz * m.coef_V2[i] + Tt * m.coef_Tt[i] + Tw * m.coef_Tw[i];
        r.sigma_v[i] = sqrt(r.sigma[i] * r.sigma[i] + 3 * r.tau[i] * r.tau[i]);
    }
    _Extreme(r.sigma, n, &r.sigma_min, &r.i_sigma_min, &r.sigma_max, &r.i_sigma_max,
             &r.max_abs_sigma, &r.i_max_abs_sigma);
    _Extreme(r.tau, n, &r.tau_min, &r.i_tau_min, &r.tau_max, &r.i_tau_max, &r.max_abs_tau,
             &r.i_max_abs_tau);
    _Extreme(r.sigma_v, n, &r.sigma_v_min, &r.i_sigma_v_min, &r.sigma_v_max, &r.i_sigma_v_max,
             &r.max_abs_sigma_v, &r.i_max_abs_sigma_v);
    return 0;
}

int Line_Model_Stresses_7(double N, double Vy, double Vz, double Tt, double My, double Mz,
                          double B)
{
    return Line_Model_Stresses(N, Vy, Vz, Tt, My, Mz, 0, B);
}

int Line_Model_Element(int row, double* ct, double* sigma_a, double* sigma_b)
{
    if (ct) *ct = 0;
    if (sigma_a) *sigma_a = 0;
    if (sigma_b) *sigma_b = 0;
    const Line_Model_Tables& m = Line_Model;
    if (row < 0 || row >= m.line_count || row >= LINE_MODEL_MAX_LINES) return PLATE_NONE;
    const int type = m.plate_type[row];
    if (type == PLATE_NONE) return PLATE_NONE;
    if (ct) *ct = m.ct_ratio[row] < 1 ? 1 : m.ct_ratio[row];
    const int a = m.plate_start_point[row], b = m.plate_end_point[row];
    const bool valid = a >= 0 && a < LINE_MODEL_MAX_POINTS && b >= 0 && b < LINE_MODEL_MAX_POINTS;
    double s_a = valid ? Line_Model_Stress.sigma[a] * N_PER_MM2 : 0;
    double s_b = valid ? Line_Model_Stress.sigma[b] * N_PER_MM2 : 0;
    const double f_a = m.plate_end_params[row][0], f_b = m.plate_end_params[row][1];
    if (f_a != 0 || f_b != 0) {
        const double start = s_a * (1 - f_a) + s_b * f_a;
        const double end = s_b * (1 - f_b) + s_a * f_b;
        s_a = start;
        s_b = end;
    }
    if (sigma_a) *sigma_a = s_a;
    if (sigma_b) *sigma_b = s_b;
    return type;
}

// Moving the forces from the load point to the centroid adds the moments of N
// about it; moving the shear forces and torsion to the shear centre adds their
// moments to the secondary torsion and the bimoment of N and of the bending
// moments about the shear centre.
int Forces_to_Section_Axes(int, int, double y1, double z1, double omega, double angle,
                           double y_s, double z_s, double y_M, double z_M, double* N,
                           double* Vy, double* Vz, double* Tt, double* My, double* Mz,
                           double* Tw, double* B)
{
    if (!N || !Vy || !Vz || !Tt || !My || !Mz || !Tw || !B) return 0;
    const double my = *My, mz = *Mz;
    *My -= *N * (z_s - z1);
    *Mz += *N * (y_s - y1);
    *Tw += *Vy * (z_M - z1) - *Vz * (y_M - y1);
    *B += *N * omega - my * (y_M - y1) - mz * (z_M - z1);
    _Turn(cos(angle), sin(angle), Vy, Vz, My, Mz);
    return 0;
}

int Forces_from_Section_Axes(int, int, double y1, double z1, double omega, double angle,
                             double y_s, double z_s, double y_M, double z_M, double* N,
                             double* Vy, double* Vz, double* Tt, double* My, double* Mz,
                             double* Tw, double* B)
{
    if (!N || !Vy || !Vz || !Tt || !My || !Mz || !Tw || !B) return 0;
    _Turn(cos(-angle), sin(-angle), Vy, Vz, My, Mz);
    *My += *N * (z_s - z1);
    *Mz -= *N * (y_s - y1);
    *Tw -= *Vy * (z_M - z1) - *Vz * (y_M - y1);
    *B -= *N * omega - *My * (y_M - y1) - *Mz * (z_M - z1);
    return 0;
}
