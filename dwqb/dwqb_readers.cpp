// dwqb_readers.cpp - fixed-form line value readers and extreme-value walks.
#include "dwqb/dwqb_readers.h"

#include "dwqb/dwqb_lineval.h"
#include "dwqb/dwqb_tree.h"
#include "dwqb/dwqb_walks.h"

// Length of every value array here: callers' out buffers need room for five doubles, and min and
// max in DWQB_Warping_Extremes_Record are declared with the same size.
static const int VALUES = 5;
static const int DEFAULT_SAMPLES = 11;

// Shared body of the two shear readers, which differ only in stress_form: 0 gives flows, 1
// stresses. The argument order changes on the way down, with out ahead of xi in the call.
static int _Shear_Reader(DWQB_Line* line, double xi, int axis_kind, double angle, double* out,
                         int stress_form)
{
    if (!out || !line) return 0;
    for (int i = 0; i < VALUES; ++i) out[i] = 0.0;
    _Line_Shear_Values(line, axis_kind, out, xi, angle, stress_form);
    return 1;
}

int DWQB_Line_Shear_Flows(DWQB_Line* line, double xi, int axis_kind, double angle, double* out)
{
    return _Shear_Reader(line, xi, axis_kind, angle, out, 0);
}

int DWQB_Line_Shear_Stresses(DWQB_Line* line, double xi, int axis_kind, double angle, double* out)
{
    return _Shear_Reader(line, xi, axis_kind, angle, out, 1);
}

int DWQB_Line_Warping_Flow(DWQB_Line* line, double xi, int pole_kind, double pole_y,
                           double pole_z, double* out)
{
    if (!out || !line) return 0;
    for (int i = 0; i < VALUES; ++i) out[i] = 0.0;
    _Line_Warping_Values(line, pole_kind, out, xi, pole_y, pole_z, 0);
    return 1;
}

int DWQB_Line_Warping_Stress(DWQB_Line* line, double xi, double* out)
{
    if (!out || !line) return 0;
    for (int i = 0; i < VALUES; ++i) out[i] = 0.0;
    // Pole kind 0 with coordinates 0 is fixed here, so this reader offers no choice of pole,
    // unlike DWQB_Warping_Stress_Extremes.
    _Line_Warping_Values(line, 0, out, xi, 0.0, 0.0, 1);
    return 1;
}

int DWQB_Shear_Flow_Extremes(int axis_kind, double angle, int n, double* min, double* max)
{
    // n is handed on as given; DEFAULT_SAMPLES is applied only in the warping walk below. Note
    // that angle sits between min and max in this call.
    return _Shear_Value_Extremes(axis_kind, n, min, angle, max, 0);
}

int DWQB_Shear_Stress_Extremes(int axis_kind, double angle, int n, double* min, double* max)
{
    return _Shear_Value_Extremes(axis_kind, n, min, angle, max, 1);
}

int _Line_Warping_Extremes(void* object, int type, void* record)
{
    DWQB_Warping_Extremes_Record* rec = (DWQB_Warping_Extremes_Record*)record;
    if (!rec) return 1;
    // For a group or a null object v stays zero but still enters the extremes: line values between
    // 3 and 7 would then give a minimum of 0.
    bool is_line = type != DWQB_RESULT_GROUP && object;
    int n = rec->samples;
    for (int i = 0; i < n; ++i) {
        double v[VALUES] = {0.0, 0.0, 0.0, 0.0, 0.0};
        // Spreads the samples evenly from -1 to 1, both ends included: n = 11 gives steps of 0.2,
        // with i = 5 at 0. A single sample sits at -1, which avoids dividing by n - 1 = 0.
        double xi = n > 1 ? -1.0 + 2.0 * i / (n - 1) : -1.0;
        if (is_line)
            _Line_Warping_Values((DWQB_Line*)object, rec->pole_kind, v, xi, rec->pole_y,
                                 rec->pole_z, rec->stress_form);
        // The first flag lives in the record, not in this call, so the extremes run on across all
        // visited lines.
        DWQB_Update_Extremes(&rec->first, VALUES, v, rec->min, rec->max);
    }
    return 1;
}

static int _Warping_Extremes(int pole_kind, double pole_y, double pole_z, int n, double* min,
                             double* max, int stress_form)
{
    DWQB_Warping_Extremes_Record rec = {};
    rec.pole_kind = pole_kind;
    rec.pole_y = pole_y;
    rec.pole_z = pole_z;
    rec.samples = n < 2 ? DEFAULT_SAMPLES : n;
    rec.stress_form = stress_form;
    rec.first = 1;
    DWQB_Collect_Extremes(_Line_Warping_Extremes, &rec, rec.min, rec.max, min, max);
    return 1;
}

int DWQB_Warping_Flow_Extremes(int pole_kind, double pole_y, double pole_z, int n, double* min,
                               double* max)
{
    return _Warping_Extremes(pole_kind, pole_y, pole_z, n, min, max, 0);
}

int DWQB_Warping_Stress_Extremes(int pole_kind, double pole_y, double pole_z, int n, double* min,
                                 double* max)
{
    return _Warping_Extremes(pole_kind, pole_y, pole_z, n, min, max, 1);
}

int DWQB_Outline_Value_Extremes(int ref_kind, double y_ref, double z_ref, int axis_kind,
                                double axis_angle, double* min, double* max)
{
    // Collected in locals that range points to, so they must outlive the walk; the caller's
    // pointers, either of which may be null, are touched only afterwards. If nothing is visited
    // the results are 0.
    double low[3] = {0.0, 0.0, 0.0}, high[3] = {0.0, 0.0, 0.0};
    DWQB_Outline_Range range = {1, ref_kind, axis_kind, y_ref, z_ref, axis_angle, low, high};
    DWQB_Walk walk = {};
    walk.visit_child = _Line_Outline_Coefficient_Range;
    walk.child_user = &range;
    _Walk_Result_Tree(&walk);
    for (int i = 0; i < 3; ++i) {
        if (min) min[i] = low[i];
        if (max) max[i] = high[i];
    }
    return 1;
}
