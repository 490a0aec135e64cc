// dwqb_readers.h - fixed-form readers of a line's torsion and shear values
// (flow or stress fixed by the operation) and the walks that find the
// extremes of the shear and warping values over the whole section. The
// outputs are the five values of _Line_Shear_Values and _Line_Warping_Values
// (dwqb_lineval.h).
#ifndef KX_DWQB_DWQB_READERS_H
#define KX_DWQB_DWQB_READERS_H

#include "dwqb/dwqb_model.h"

// 0 when out or the line is null, else 1; the outputs are cleared first.
int DWQB_Line_Shear_Flows(DWQB_Line* line, double xi, int axis_kind, double angle, double* out);
int DWQB_Line_Shear_Stresses(DWQB_Line* line, double xi, int axis_kind, double angle, double* out);
int DWQB_Line_Warping_Flow(DWQB_Line* line, double xi, int pole_kind, double pole_y,
                           double pole_z, double* out);
int DWQB_Line_Warping_Stress(DWQB_Line* line, double xi, double* out);

// Extremes over n points of every line (n < 2: 11); either output may be null. Return 1.
int DWQB_Shear_Flow_Extremes(int axis_kind, double angle, int n, double* min, double* max);
int DWQB_Shear_Stress_Extremes(int axis_kind, double angle, int n, double* min, double* max);
int DWQB_Warping_Flow_Extremes(int pole_kind, double pole_y, double pole_z, int n, double* min,
                               double* max);
int DWQB_Warping_Stress_Extremes(int pole_kind, double pole_y, double pole_z, int n, double* min,
                                 double* max);

// The extremes of the normal-stress coefficients c_N, c_1, c_2 over the outline
// points of every line (_Line_Outline_Coefficient_Range) for forces about the
// reference point and axes; either output (three values) may be null. Return 1.
int DWQB_Outline_Value_Extremes(int ref_kind, double y_ref, double z_ref, int axis_kind,
                                double axis_angle, double* min, double* max);

// Record of the warping extreme walk.
struct DWQB_Warping_Extremes_Record {
    int    pole_kind;
    double pole_y, pole_z;
    int    samples;
    int    stress_form;
    int    first;
    double min[5];
    double max[5];
};
// Child visitor: the warping values at the samples of a line (a child without
// a line counts as 0 at every sample). Returns 1.
int _Line_Warping_Extremes(void* object, int type, void* record);

#endif
