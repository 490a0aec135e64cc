// dwqb_point.h - unit stress coefficients of any point of a calculated
// thin-walled section and the stresses of one set of forces there.
// A point is evaluated once (DWQB_Eval_Point) and combined with any number of
// force sets (DWQB_Point_Stresses): sigma = c_N N + c_My My + c_Mz Mz + c_B B,
// tau = c_Vy Vy + c_Vz Vz + c_Tt Tt + c_Tw Tw. Units of the model: cm, so
// forces in kN, moments in kN cm and the bimoment in kN cm2 give kN/cm2.
// A record describes the model it came from; a new calculation or reset
// leaves it readable but stale.
#ifndef KX_DWQB_DWQB_POINT_H
#define KX_DWQB_DWQB_POINT_H

#include "dwqb/dwqb_model.h"

// Flag bits of an evaluation: the parts left out.
const int DWQB_POINT_NO_NORMAL  = 0x1;
const int DWQB_POINT_NO_SHEAR   = 0x2;
const int DWQB_POINT_NO_WARPING = 0x4;

// Forces of one evaluation, in this order (it differs from the order of the
// load combinations, N, My, Mz, Vy, Vz, Tt, Tw, B).
enum { DWQB_F_N, DWQB_F_MY, DWQB_F_MZ, DWQB_F_VY, DWQB_F_VZ, DWQB_F_TT, DWQB_F_B, DWQB_F_TW };
struct DWQB_Forces {
    double f[8];
};

struct DWQB_Point_Values {
    int    flags;          // DWQB_POINT_*
    int    line_id;
    double y, z;           // model coordinates, cm
    double s;              // along the line: -1 at a, +1 at b (not clamped)
    double t;              // across: -1 right face, +1 left face (clamped)
    int    ref_kind;       // reference point: 0 model, 1 from the centroid, 2 from the shear centre
    int    axis_kind;      // axis angle: 0 from the model y axis, 1 from the first principal axis
    int    pole_kind;      // warping pole, as ref_kind
    double y_ref, z_ref;
    double axis_angle;     // rad
    double y_pole, z_pole;
    double y_ref_model, z_ref_model;
    double y_pole_model, z_pole_model;
    double thickness;      // cm
    double inv_thickness;
    double omega_pole;     // sectorial coordinate about the pole, cm2
    double c_N, c_My, c_Mz, c_Vy, c_Vz, c_Tt, c_B, c_Tw;
};

// 1 when out was filled, 0 for a null out or an unknown line (the record then
// holds zeros and the inputs; with all three flag bits set the result is 1).
int DWQB_Eval_Point(int line_id, double y, double z, int flags, int ref_kind, double y_ref,
                    double z_ref, int axis_kind, double axis_angle, int pole_kind, double y_pole,
                    double z_pole, DWQB_Point_Values* out);
// out = {sigma, tau, sigma_v}: 1, or 0 for a null out (nothing written) or a
// null record or forces (out zeroed).
int DWQB_Point_Stresses(const DWQB_Point_Values* values, const DWQB_Forces* forces,
                        double out[3]);

// c_N, c_My, c_Mz of the point for forces about the given reference point and
// axes; zeros before the first calculation. 0 only for a null out.
int DWQB_Normal_Stress_Coefficients(double y, double z, int ref_kind, double y_ref, double z_ref,
                                    int axis_kind, double axis_angle, double out[3]);
// The open-wall torsion term k of the faces' c_Tt = q_T -+ t k: k_T of the
// line values (t / I_T), or 1 / (I_T,given / t) when the flag word gives I_T
// (0x4, used when > 0); 0 when that product is 0.
double DWQB_Open_Torsion_Term(double k_T, double inv_thickness);
// The bimoment coefficient: omega / I_w,given when the flag word gives I_w
// (0x8, used when > 0), else the engine's c_B.
double DWQB_Bimoment_Coefficient(double omega_pole, double c_B);

#endif
