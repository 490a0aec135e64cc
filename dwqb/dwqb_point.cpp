// dwqb_point.cpp - point evaluation and point stresses of the thin-walled engine.
// Normal stresses follow the principal-axis form of Navier's formula,
// sigma = N/A + M_1 zeta/I_1 - M_2 eta/I_2, referred to the caller's force
// reference point and axes; shear and warping coefficients come from the
// line's unit flows and sectorial coordinate (dwqb_lineval.h). Only terms
// whose divisor is 0 are dropped; nothing here reports an error.
#include "dwqb/dwqb_point.h"

#include <cmath>

#include "dwqb/dwqb_lineval.h"

// Turns a point on a plate line into unit stress coefficients, then combines these with a set of
// forces. Evaluation first records the inputs, then fills the normal part from the section-wide
// properties and the shear and warping parts from the line itself. The stress function reads only
// the record and the forces, so one evaluation serves many force sets. The shared state is the
// global model, whose properties, flags and given constants must be in place before a point is
// evaluated.
int DWQB_Normal_Stress_Coefficients(double y, double z, int ref_kind, double y_ref, double z_ref,
                                    int axis_kind, double axis_angle, double out[3])
{
    if (!out) return 0;
    out[0] = out[1] = out[2] = 0.0;
    const DWQB_Section_Properties* p = DWQB_Model.properties;
    if (!p) return 1;
    double y_r, z_r;
    DWQB_Point_To_Model(ref_kind, y_ref, z_ref, &y_r, &z_r);
    const double alpha = p->alpha;
    // Brings both kinds of axis angle to the model y axis: with alpha 0.3 and axis_angle 0.2, kind
    // 1 gives 0.5 and kind 0 gives 0.2.
    const double theta = axis_kind == 1 ? axis_angle + alpha : axis_angle;
    double eta = y - p->y_s, zeta = z - p->z_s;
    double eta_r = y_r - p->y_s, zeta_r = z_r - p->z_s;
    // Point and reference point turn by the same angle about the centroid, since the terms below
    // pair their principal coordinates.
    if (alpha != 0.0) {
        const double c = std::cos(alpha), s = std::sin(alpha);
        double e = eta * c + zeta * s, k = zeta * c - eta * s;
        eta = e;
        zeta = k;
        e = eta_r * c + zeta_r * s;
        k = zeta_r * c - eta_r * s;
        eta_r = e;
        zeta_r = k;
    }
    const double c1 = p->I_1 != 0.0 ? zeta / p->I_1 : 0.0;
    // The minus sign means a positive M_2 compresses the side of positive eta.
    const double c2 = p->I_2 != 0.0 ? -eta / p->I_2 : 0.0;
    out[0] = (p->A != 0.0 ? 1.0 / p->A : 0.0) - zeta_r * c1 + eta_r * c2;
    // c1 and c2 belong to moments about the principal axes; moments about axes turned by theta are
    // split into those two components. When the axes coincide they are used directly.
    if (theta - alpha != 0.0) {
        const double d = alpha - theta;
        out[1] = c1 * std::cos(d) - c2 * std::sin(d);
        out[2] = c1 * std::sin(d) + c2 * std::cos(d);
    } else {
        out[1] = c1;
        out[2] = c2;
    }
    return 1;
}

// With inv_thickness = 1/t the result is t / I_T: a given I_T of 50 and a thickness of 2 make the
// product 25 and the term 0.04.
double DWQB_Open_Torsion_Term(double k_T, double inv_thickness)
{
    const double given = DWQB_Model.given.I_T;
    if (!(DWQB_Model.calc_flags & DWQB_FLAG_GIVEN_IT) || !(given > 0.0)) return k_T;
    const double product = given * inv_thickness;
    return product != 0.0 ? 1.0 / product : 0.0;
}

double DWQB_Bimoment_Coefficient(double omega_pole, double c_B)
{
    const double given = DWQB_Model.given.I_w;
    return (DWQB_Model.calc_flags & DWQB_FLAG_GIVEN_IW) && given > 0.0 ? omega_pole / given : c_B;
}

static void _Shear_Coefficients(DWQB_Line* line, DWQB_Point_Values* out)
{
    double v[5];
    _Line_Shear_Values(line, out->axis_kind, v, out->s, out->axis_angle, 1);
    out->c_Vy = v[0];
    out->c_Vz = v[1];
    // The term changes sign through the wall: it is subtracted in full at the left face (t = 1),
    // added at the right face and vanishes at mid-thickness.
    out->c_Tt = v[2] - out->t * DWQB_Open_Torsion_Term(v[3], v[4]);
}

static void _Warping_Coefficients(DWQB_Line* line, DWQB_Point_Values* out)
{
    double v[5];
    _Line_Warping_Values(line, out->pole_kind, v, out->s, out->y_pole, out->z_pole, 1);
    const double w0 = v[0];
    out->c_Tw = v[3];
    // The second call reuses v, so the values needed from the first must be saved before it.
    _Line_Warping_Values(line, out->pole_kind, v, out->s, out->y_pole, out->z_pole, 0);
    out->omega_pole = v[0];
    out->c_B = DWQB_Bimoment_Coefficient(out->omega_pole, w0);
}

int DWQB_Eval_Point(int line_id, double y, double z, int flags, int ref_kind, double y_ref,
                    double z_ref, int axis_kind, double axis_angle, int pole_kind, double y_pole,
                    double z_pole, DWQB_Point_Values* out)
{
    if (!out) return 0;
    DWQB_Line* line = DWQB_Find_Line(line_id);
    *out = DWQB_Point_Values{};
    out->flags = flags;
    out->line_id = line_id;
    out->y = y;
    out->z = z;
    out->ref_kind = ref_kind;
    out->axis_kind = axis_kind;
    out->pole_kind = pole_kind;
    out->y_ref = y_ref;
    out->z_ref = z_ref;
    out->axis_angle = axis_angle;
    out->y_pole = y_pole;
    out->z_pole = z_pole;
    DWQB_Point_To_Model(ref_kind, y_ref, z_ref, &out->y_ref_model, &out->z_ref_model);
    DWQB_Point_To_Model(pole_kind, y_pole, z_pole, &out->y_pole_model, &out->z_pole_model);
    const int all = DWQB_POINT_NO_NORMAL | DWQB_POINT_NO_SHEAR | DWQB_POINT_NO_WARPING;
    // The inputs are already recorded here, and no later step may run without a line.
    if (!line) return (flags & all) == all ? 1 : 0;
    if (!(flags & DWQB_POINT_NO_NORMAL) &&
        !(line->result && line->result->part.type == DWQB_RESULT_LINE_KIND1)) {
        double c[3];
        DWQB_Normal_Stress_Coefficients(y, z, ref_kind, y_ref, z_ref, axis_kind, axis_angle, c);
        out->c_N = c[0];
        out->c_My = c[1];
        out->c_Mz = c[2];
    }
    // Leaving here keeps s, t and both thickness fields at zero, so they carry no meaning in a
    // record with normal stresses only.
    if ((flags & DWQB_POINT_NO_SHEAR) && (flags & DWQB_POINT_NO_WARPING)) return 1;
    DWQB_Line_Coordinates(y, z, &line->geometry, &out->s, &out->t);
    out->t = std::fmax(-1.0, std::fmin(1.0, out->t));
    // Linear taper between the ends: t_a = 1, t_b = 2 and s = 0 give twice = 3, a thickness of
    // 1.5. As s is not clamped, a point beyond an end extrapolates the taper.
    const double twice = (1.0 - out->s) * line->t_a + (1.0 + out->s) * line->t_b;
    out->thickness = twice * 0.5;
    if (out->thickness != 0.0) out->inv_thickness = 2.0 / twice;
    // Both helpers read s from the record, and the shear one also the clamped t, so they must
    // follow the coordinate step.
    if (!(flags & DWQB_POINT_NO_SHEAR)) _Shear_Coefficients(line, out);
    if (!(flags & DWQB_POINT_NO_WARPING)) _Warping_Coefficients(line, out);
    return 1;
}

int DWQB_Point_Stresses(const DWQB_Point_Values* values, const DWQB_Forces* forces,
                        double out[3])
{
    if (!out) return 0;
    out[0] = out[1] = out[2] = 0.0;
    if (!values || !forces) return 0;
    const double* F = forces->f;
    double sigma = 0.0, tau = 0.0;
    if (!(values->flags & DWQB_POINT_NO_NORMAL))
        sigma = values->c_N * F[DWQB_F_N] + values->c_My * F[DWQB_F_MY] +
                values->c_Mz * F[DWQB_F_MZ];
    if (!(values->flags & DWQB_POINT_NO_SHEAR))
        tau = values->c_Tt * F[DWQB_F_TT] + values->c_Vy * F[DWQB_F_VY] +
              values->c_Vz * F[DWQB_F_VZ];
    // Warping contributes to both stresses, so it is added to the sums before sigma_v is formed.
    if (!(values->flags & DWQB_POINT_NO_WARPING)) {
        sigma += values->c_B * F[DWQB_F_B];
        tau += values->c_Tw * F[DWQB_F_TW];
    }
    out[0] = sigma;
    out[1] = tau;
    // Von Mises equivalent stress: sigma 10 and tau 5 give the root of 175, about 13.2.
    out[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    return 1;
}
