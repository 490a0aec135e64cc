// dwqb_lineval.cpp - torsion and shear values along a line.
// The sectorial coordinate follows d omega = r ds - psi ds/t with r ds =
// y dz - z dy about the model origin and psi the circulating St. Venant flow
// of the closed cells on the line (per unit G theta'). On a straight line
// r ds integrates to the triangle (origin, a, b); on an arc of centre C and
// signed radius R it is y_C dz - z_C dy + R^2 d(theta).
#include "dwqb/dwqb_lineval.h"

#include <cmath>

#include "dwqb/dwqb_tree.h"

// Evaluates the stored result of a line at a position xi: shear flows, torsion terms, sectorial
// coordinate and warping values. _Line_Shear_Values and _Line_Warping_Values build on the quintic
// and the linear thickness; the integrand functions multiply their output by the line length, the
// form that DWQB_Integrate_Line expects, and the extremes visitor samples the shear values over
// the result tree. Both evaluators also read the properties, warping values or root part in
// DWQB_Model, so these must be set before the calls. A line without a result gives zeros.
const double DWQB_GAUSS_X[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683,
                                0.906179845938664};
const double DWQB_GAUSS_W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                0.239314335249683, 0.1184634425280945};

static const int MAX_INTERVALS = 4;
static const int DEFAULT_SAMPLES = 11;
static const int SHEAR_VALUES = 5;

int DWQB_Line_Intervals(const DWQB_Line* line)
{
    if (!line || line->geometry.subdiv < 1) return 1;
    return line->geometry.subdiv > MAX_INTERVALS ? MAX_INTERVALS : line->geometry.subdiv;
}

void DWQB_Integrate_Line(DWQB_Line* line, double x0, double x1, int k, DWQB_Line_Integrand f,
                         void* user, double* sums)
{
    double values[16];
    if (!line || !f || !sums || k <= 0) return;
    // The buffer holds 16 values; sums beyond the sixteenth are left untouched.
    if (k > 16) k = 16;
    int n = DWQB_Line_Intervals(line);
    // Half the width of a sub-interval in xi: for [-1, 1] and n = 4 it is 0.25, with centres at
    // -0.75, -0.25, 0.25 and 0.75.
    double half = (x1 - x0) / (2.0 * n);
    for (int j = 0; j < n; ++j) {
        double centre = x0 + (2 * j + 1) * half;
        for (int g = 0; g < 5; ++g) {
            // Cleared before each call, so that an integrand which fills fewer than k values adds
            // nothing to the remaining sums.
            for (int i = 0; i < k; ++i) values[i] = 0.0;
            f(values, k, line, centre + half * DWQB_GAUSS_X[g], user);
            // The Gauss weights sum to 1, so an integrand of 1 over [-1, 1] with n = 4 adds 4 *
            // 0.25 = 1.
            double w = DWQB_GAUSS_W[g] * half;
            for (int i = 0; i < k; ++i) sums[i] += w * values[i];
        }
    }
}

double DWQB_Line_Thickness(const DWQB_Line* line, double xi)
{
    if (!line) return 0.0;
    return ((1.0 - xi) * line->t_a + (1.0 + xi) * line->t_b) * 0.5;
}

void DWQB_Line_Frame(const DWQB_Line* line, double xi, double* y, double* z, double* cos_t,
                     double* sin_t)
{
    double dy = 1.0, dz = 0.0;
    const DWQB_Line_Geometry* g = line ? &line->geometry : nullptr;
    _Line_Point(xi, 0.0, g, y, z);
    _Line_Tangent(xi, 0.0, g, &dy, &dz);
    double norm = std::hypot(dy, dz);
    if (norm > 0.0) {
        dy /= norm;
        dz /= norm;
    } else {
        // A tangent of length 0 has no direction; (1, 0) keeps the result a unit vector.
        dy = 1.0;
        dz = 0.0;
    }
    if (cos_t) *cos_t = dy;
    if (sin_t) *sin_t = dz;
}

double _Line_Quintic_Value(const double* dev, double v_a, double v_b, double xi)
{
    double x2 = xi * xi;
    double value = ((1.0 - xi) * v_a + (1.0 + xi) * v_b) * 0.5;
    if (!dev) return value;
    // Each deviation has a factor that is 1 at its own point and 0 at the other three and at both
    // ends. At xi = -0.2 the second term vanishes through 0.04 - x2, (0.2 + xi) removes dev[2],
    // and dev[1] gets 0.96 * 0.32 * 8.138 * 0.4 = 1.
    return value + (1.0 - x2) * ((0.36 - x2) * 8.138020833333336 *
                                     ((0.2 - xi) * dev[1] + (0.2 + xi) * dev[2]) +
                                 (0.04 - x2) * (-4.069010416666667) *
                                     ((0.6 - xi) * dev[0] + (0.6 + xi) * dev[3]));
}

static double _Section_I_T(void)
{
    const DWQB_Part* root = DWQB_Model.root;
    // The 0 returned without a root makes _Line_Shear_Values leave its open-wall coefficient at 0.
    return root ? root->I_T_open + root->I_T_cells : 0.0;
}

int _Line_Shear_Values(DWQB_Line* line, int axis_kind, double* out, double xi, double angle,
                       int stress_form)
{
    if (!out) return 1;
    for (int i = 0; i < SHEAR_VALUES; ++i) out[i] = 0.0;
    const DWQB_Line_Result* r = line ? line->result : nullptr;
    if (!r) return 1;
    double q1 = _Line_Quintic_Value(r->q1_dev, r->q1_a, r->q1_b, xi);
    double q2 = _Line_Quintic_Value(r->q2_dev, r->q2_a, r->q2_b, xi);
    out[2] = r->psi_n;
    double t = DWQB_Line_Thickness(line, xi);
    // A line end of thickness 0 has no stress; its inverse thickness is 0.
    if (t != 0.0) out[4] = 2.0 / ((1.0 - xi) * line->t_a + (1.0 + xi) * line->t_b);
    double phi = angle;
    // The caller's angle is added to alpha; without a properties block the angle alone counts.
    if ((axis_kind == 1 || axis_kind == 2) && DWQB_Model.properties)
        phi += DWQB_Model.properties->alpha;
    if (phi != 0.0) {
        // The axes turn, not the flows: a quarter turn gives out[0] = q2 and out[1] = -q1.
        double c = std::cos(phi), s = std::sin(phi);
        out[0] = q1 * c + q2 * s;
        out[1] = -q1 * s + q2 * c;
    } else {
        out[0] = q1;
        out[1] = q2;
    }
    // Multiplying by the inverse thickness lets an end of thickness 0 give 0 instead of a division
    // by zero.
    if (stress_form) {
        out[0] *= out[4];
        out[1] *= out[4];
        out[2] *= out[4];
    }
    double I_T = _Section_I_T();
    if (I_T > 0.0) {
        double L = line->geometry.length;
        // The stress form depends on the local thickness: t = 1 and I_T = 50 give 0.02. The flow
        // form spreads the line's open part over its length: I_T_open = 2, I_T = 50 and L = 10
        // give 0.004.
        if (stress_form) out[3] = t / I_T;
        else if (L != 0.0) out[3] = r->part.I_T_open / (I_T * L);
    }
    return 1;
}

// int ds/t from a to xi by five Gauss points; points of thickness 0 are left out.
static double _Flexibility_To(const DWQB_Line* line, double xi)
{
    // span is the share of the line from a to xi, and the Gauss points are squeezed into that
    // stretch. For xi = 0 the middle point lies at -0.5, and a constant t = 2 with L = 10 gives 10
    // * 0.5 / 2 = 2.5.
    double sum = 0.0, span = (xi + 1.0) * 0.5;
    for (int g = 0; g < 5; ++g) {
        double t = DWQB_Line_Thickness(line, -1.0 + (1.0 + DWQB_GAUSS_X[g]) * span);
        if (t != 0.0) sum += DWQB_GAUSS_W[g] / t;
    }
    return line->geometry.length * span * sum;
}

double _Line_Omega(DWQB_Line* line, double xi)
{
    const DWQB_Line_Result* r = line ? line->result : nullptr;
    if (!r) return 0.0;
    const DWQB_Line_Geometry* g = &line->geometry;
    double d_omega;
    if (g->subdiv >= 1) {
        double y, z;
        _Line_Point(xi, 0.0, g, &y, &z);
        // The angle covered from a is half_angle * (xi + 1), thus twice half_angle at b.
        d_omega = g->y_c * (z - g->z_a) - g->z_c * (y - g->y_a) -
                  g->radius * g->radius * g->half_angle * (xi + 1.0);
    } else {
        // Grows linearly to twice the signed area of the triangle: a = (2, 0) and b = (2, 4) give
        // 4 at xi = 0 and 8 at b.
        d_omega = (xi + 1.0) * 0.5 * (g->y_a * g->z_b - g->y_b * g->z_a);
    }
    double omega = r->omega_a + d_omega;
    if (r->psi != 0.0) omega -= r->psi * _Flexibility_To(line, xi);
    return omega;
}

// omega at xi referred to the pole P: the normalised omega about the origin
// turned to P with the reference point of the normalisation, which keeps it
// normalised.
static double _Omega_About(DWQB_Line* line, double xi, double p_y, double p_z)
{
    // The line and its result must not be null; _Line_Warping_Values checks both before it calls.
    const DWQB_Line_Result* r = line->result;
    double y, z;
    _Line_Point(xi, 0.0, &line->geometry, &y, &z);
    // Both corrections vanish at the reference point, so omega there is the same for every pole.
    return _Line_Omega(line, xi) + (r->ref_z - z) * p_y + (y - r->ref_y) * p_z;
}

int _Line_Warping_Values(DWQB_Line* line, int pole_kind, double* out, double xi, double pole_y,
                         double pole_z, int stress_form)
{
    if (!out) return 1;
    for (int i = 0; i < SHEAR_VALUES; ++i) out[i] = 0.0;
    const DWQB_Line_Result* r = line ? line->result : nullptr;
    if (!r) return 1;
    out[3] = _Line_Quintic_Value(r->qw_dev, r->qw_a, r->qw_b, xi);
    double t = DWQB_Line_Thickness(line, xi);
    if (t != 0.0) out[4] = 1.0 / t;
    const DWQB_Warping_Values* w = DWQB_Model.warping;
    if (!stress_form) {
        // If the block for the chosen pole kind is missing, the pole stays at the model origin
        // plus the given offsets.
        if (pole_kind == 1 && DWQB_Model.properties) {
            pole_y += DWQB_Model.properties->y_s;
            pole_z += DWQB_Model.properties->z_s;
        } else if (pole_kind == 2 && w) {
            pole_y += w->y_M;
            pole_z += w->z_M;
        }
        out[1] = pole_y;
        out[2] = pole_z;
        out[0] = _Omega_About(line, xi, pole_y, pole_z);
        return 1;
    }
    // The stress form ignores pole_kind and the offsets and takes the shear centre. Without a
    // positive I_w the omega and pole outputs stay 0, while q_w / t is still given.
    if (w && w->I_w > 0.0) {
        out[1] = w->y_M;
        out[2] = w->z_M;
        out[0] = _Omega_About(line, xi, w->y_M, w->z_M) / w->I_w;
    }
    out[3] *= out[4];
    return 1;
}

void _Line_Shear_Integrands(double* out, int k, DWQB_Line* line, double xi)
{
    if (!out || k <= 0) return;
    double v[SHEAR_VALUES];
    // Axis kind 0 and angle 0 keep the flows along the model axes, matching the y, z, c and s of
    // the frame below.
    _Line_Shear_Values(line, 0, v, xi, 0.0, 0);
    double y, z, c, s;
    DWQB_Line_Frame(line, xi, &y, &z, &c, &s);
    double L = line ? line->geometry.length : 0.0;
    double q1 = v[0], q2 = v[1], inv_t = v[4];
    // Terms with inv_t are flexibility integrals, those with c or s alone are force components,
    // and the eighth is the moment of the circulating flow about the origin. Callers get the first
    // k, so the order is part of the interface.
    const double all[11] = {q1 * L * inv_t,      q2 * L * inv_t,      L * inv_t,
                            q1 * L * c,          q2 * L * c,          q1 * L * s,
                            q2 * L * s,          v[2] * L * (y * s - z * c),
                            q1 * q1 * L * inv_t, q2 * q2 * L * inv_t, q1 * q2 * L * inv_t};
    for (int i = 0; i < k && i < 11; ++i) out[i] = all[i];
}

void _Line_Warping_Shear_Integrands(double* out, int k, DWQB_Line* line, double xi)
{
    if (!out || k <= 0) return;
    double v[SHEAR_VALUES];
    // Pole kind 2 with zero offsets puts the shear centre into v[1] and v[2], which serve below as
    // the pole of the moment arm.
    _Line_Warping_Values(line, 2, v, xi, 0.0, 0.0, 0);
    double y, z, c, s;
    DWQB_Line_Frame(line, xi, &y, &z, &c, &s);
    double L = line ? line->geometry.length : 0.0;
    double qw = v[3], inv_t = v[4];
    // The second value, the moment of q_w about the pole, is replaced by 0 when exactly two values
    // are asked for.
    const double all[5] = {qw * L * inv_t,
                           k == 2 ? 0.0 : qw * L * ((y - v[1]) * s - (z - v[2]) * c),
                           qw * L * c, qw * L * s, qw * qw * L * inv_t};
    for (int i = 0; i < k && i < 5; ++i) out[i] = all[i];
}

void DWQB_Update_Extremes(int* first, int count, const double* v, double* min, double* max)
{
    for (int i = 0; i < count; ++i) {
        // The first sample sets both bounds for each value, so min <= max holds afterwards and one
        // value can widen only one side. The mark is cleared after the loop; clearing it inside
        // would leave the later values uninitialised.
        if (*first) {
            min[i] = max[i] = v[i];
        } else if (v[i] < min[i]) {
            min[i] = v[i];
        } else if (v[i] > max[i]) {
            max[i] = v[i];
        }
    }
    *first = 0;
}

int _Line_Shear_Extremes(void* object, int type, void* record)
{
    DWQB_Shear_Extremes_Record* rec = (DWQB_Shear_Extremes_Record*)record;
    if (!rec) return 1;
    bool is_line = type != DWQB_RESULT_GROUP && object;
    int n = rec->samples;
    for (int i = 0; i < n; ++i) {
        double v[SHEAR_VALUES] = {0.0, 0.0, 0.0, 0.0, 0.0};
        // Spreads the samples evenly with both ends included: n = 11 gives -1, -0.8 ... 1. The
        // integer numerator makes the middle sample exactly 0, and a single sample falls on end a.
        double xi = n > 1 ? (double)(2 * i - (n - 1)) / (n - 1) : -1.0;
        if (is_line)
            _Line_Shear_Values((DWQB_Line*)object, rec->axis_kind, v, xi, rec->angle,
                               rec->stress_form);
        DWQB_Update_Extremes(&rec->first, SHEAR_VALUES, v, rec->min, rec->max);
    }
    return 1;
}

int _Shear_Value_Extremes(int axis_kind, int n, double* min, double angle, double* max,
                          int stress_form)
{
    DWQB_Shear_Extremes_Record rec = {};
    rec.axis_kind = axis_kind;
    rec.samples = n < 2 ? DEFAULT_SAMPLES : n;
    rec.angle = angle;
    rec.stress_form = stress_form;
    // Without this mark the zeros of the cleared record would count as a sample.
    rec.first = 1;
    DWQB_Collect_Extremes(_Line_Shear_Extremes, &rec, rec.min, rec.max, min, max);
    return 1;
}

void DWQB_Collect_Extremes(int (*visit)(void*, int, void*), void* record, const double* rec_min,
                           const double* rec_max, double* min, double* max)
{
    DWQB_Walk walk = {};
    walk.visit_child = visit;
    walk.child_user = record;
    _Walk_Result_Tree(&walk);
    // The bounds may lie inside the record that the visitor updates, so they are read only after
    // the walk.
    for (int i = 0; i < SHEAR_VALUES; ++i) {
        if (min) min[i] = rec_min[i];
        if (max) max[i] = rec_max[i];
    }
}
