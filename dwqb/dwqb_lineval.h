// dwqb_lineval.h - the torsion and shear values of a line and their
// evaluation along it.
// Positions on a line are given by its parameter xi in [-1, 1] (end a at -1,
// end b at +1); the thickness varies linearly, t(xi) = ((1 - xi) t_a +
// (1 + xi) t_b)/2. The flows q1, q2 (unit shear forces V_y, V_z along the
// model axes), q_w (unit warping torsion moment) are positive from a to b and
// stored as their end values and their deviations from the straight line
// between them at xi = -0.6, -0.2, 0.2, 0.6: a quintic along the line.
// Every evaluator writes all its outputs (0 where a value is not defined).
// Axis kinds: 0 the model axes; 1 and 2 the principal axes of the section
// (the angle is then measured from the first principal axis).
#ifndef KX_DWQB_DWQB_LINEVAL_H
#define KX_DWQB_DWQB_LINEVAL_H

#include "dwqb/dwqb_model.h"

// Five-point Gauss-Legendre: abscissas on [-1, 1] and half the standard
// weights (they sum to 1).
extern const double DWQB_GAUSS_X[5];
extern const double DWQB_GAUSS_W[5];

// An integrand of the line integration: the first k values at xi.
typedef void (*DWQB_Line_Integrand)(double* out, int k, DWQB_Line* line, double xi, void* user);

// Sub-intervals of a line's integration: 1 for a straight line, else its arc
// subdivision count limited to 1 ... 4.
int  DWQB_Line_Intervals(const DWQB_Line* line);
// Adds to sums[0..k-1] the integrals over xi in [x0, x1] of the k values of
// f, as (1/2) int f dxi: five Gauss points on each of the line's
// sub-intervals of the range. An integrand multiplied by the line length
// thus gives its integral over the arc length s.
void DWQB_Integrate_Line(DWQB_Line* line, double x0, double x1, int k, DWQB_Line_Integrand f,
                         void* user, double* sums);
// t(xi); 0 for a null line.
double DWQB_Line_Thickness(const DWQB_Line* line, double xi);
// The midline point and the unit tangent (in the direction of increasing xi) at xi.
void DWQB_Line_Frame(const DWQB_Line* line, double xi, double* y, double* z, double* cos_t,
                     double* sin_t);

// The degree-5 interpolation through the six values at xi = -1, -0.6, -0.2,
// 0.2, 0.6, 1: end values v_a, v_b and the deviations dev[0..3].
double _Line_Quintic_Value(const double* dev, double v_a, double v_b, double xi);

// out[0], out[1]: q1, q2 (turned by the angle), out[2] psi_n, out[3] the
// open-wall torsion coefficient, out[4] 1/t(xi); in the stress form out[0..2]
// are divided by t(xi) and out[3] is t(xi)/I_T. Returns 1.
int _Line_Shear_Values(DWQB_Line* line, int axis_kind, double* out, double xi, double angle,
                       int stress_form);
// omega at xi in the line's own pole system: about the model origin, shifted
// by the normalisation, lowered by psi * int ds/t.
double _Line_Omega(DWQB_Line* line, double xi);
// out[0] omega referred to the pole P (or omega_M / I_w in the stress form),
// out[1], out[2] P, out[3] q_w (or q_w / t), out[4] 1/t(xi). Pole kinds: 0
// the model origin, 1 the centroid, 2 the shear centre, plus (pole_y, pole_z).
// Returns 1.
int _Line_Warping_Values(DWQB_Line* line, int pole_kind, double* out, double xi, double pole_y,
                         double pole_z, int stress_form);
// The integrands of the torsion pass (k <= 11) and of the warping shear pass (k <= 5).
void _Line_Shear_Integrands(double* out, int k, DWQB_Line* line, double xi);
void _Line_Warping_Shear_Integrands(double* out, int k, DWQB_Line* line, double xi);

// Running extremes of the five shear values over the lines of the result tree.
struct DWQB_Shear_Extremes_Record {
    int    axis_kind;
    int    samples;
    double angle;
    int    stress_form;
    int    first;
    double min[5];
    double max[5];
};
// The extremes of _Line_Shear_Values at n points of every line (n < 2: 11);
// either output may be null. Returns 1.
int _Shear_Value_Extremes(int axis_kind, int n, double* min, double angle, double* max,
                          int stress_form);
// Child visitor of _Shear_Value_Extremes; a child without a line counts as
// the value 0 at every sample. Returns 1.
int _Line_Shear_Extremes(void* object, int type, void* record);
// Walks every child of every part of the result tree with visit (user:
// record) and copies the five minima and maxima the record collected (into
// min and max where they are not null).
void DWQB_Collect_Extremes(int (*visit)(void*, int, void*), void* record, const double* rec_min,
                           const double* rec_max, double* min, double* max);
// Widens the extremes of count values by one sample (the first initialises them).
void DWQB_Update_Extremes(int* first, int count, const double* v, double* min, double* max);

#endif
