// xm_curve.cpp - normalised curve shapes of the law segments, the law
// modification switch and the stress of a prepared law at one strain.
// A segment gives stress = offset + scale * F(shape, e, k) with the normalised
// strain e = (eps - origin) * inverse_strain; F rises from 0 at e = 0 and, for
// the saturating shapes 3 to 6, stays at 1 from e = 1 on.
// The law modification is module state, off (flags 0) unless a caller sets it.
#include "xmasque/xm_curve.h"

#include <cmath>

static XM_Law_Modification s_law_modification = {0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0};

// The shapes that end at 1: the power, rational, cubic and elliptic curves, and
// any unknown shape, which is taken as the power curve.
static bool _Saturating(int shape)
{
    return shape != XM_SHAPE_NONE && shape != XM_SHAPE_CONSTANT && shape != XM_SHAPE_LINEAR &&
           shape != XM_SHAPE_PARABOLA;
}

// Curve shapes F(e, k):
//   1 linear e; 2 parabola e(2 - e) (the rectangle-parabola law of EN 1992-1-1
//   3.17 with n = 2); 3 power curve 1 - (1 - e)^k (EN 1992-1-1 3.17 with n = k);
//   4 rational e(k - e) / (1 + (k - 2)e) (Sargin's curve, EN 1992-1-1 3.14 with
//   k the plasticity number); 5 cubic rational 3e / (e^3 + 2); 6 elliptic
//   1 - sqrt(1 - e^2). Shapes 3 to 6 are 1 from e = 1 on; a NaN also takes that branch.
double XM_Curve_Value(int shape, double e, double k)
{
    if (_Saturating(shape) && !(e < 1.0)) return 1.0;
    switch (shape) {
    case XM_SHAPE_NONE:
    case XM_SHAPE_CONSTANT:
        return 0.0;
    case XM_SHAPE_LINEAR:
        return e;
    case XM_SHAPE_PARABOLA:
        return e * (2.0 - e);
    case XM_SHAPE_RATIONAL:
        return e * (k - e) / (1.0 + (k - 2.0) * e);
    case XM_SHAPE_CUBIC:
        return 3.0 * e / (e * e * e + 2.0);
    case XM_SHAPE_ELLIPTIC:
        return 1.0 - sqrt(1.0 - e * e);
    default:
        return 1.0 - pow(1.0 - e, k);
    }
}

// dF/de of the shapes above; 0 from e = 1 on for the saturating shapes.
double XM_Curve_Slope(int shape, double e, double k)
{
    if (_Saturating(shape) && e >= 1.0) return 0.0;
    switch (shape) {
    case XM_SHAPE_NONE:
    case XM_SHAPE_CONSTANT:
        return 0.0;
    case XM_SHAPE_LINEAR:
        return 1.0;
    case XM_SHAPE_PARABOLA:
        return 2.0 * (1.0 - e);
    case XM_SHAPE_RATIONAL: {
        const double d = 1.0 + (k - 2.0) * e;
        return (k - e * (2.0 + (k - 2.0) * e)) / (d * d);
    }
    case XM_SHAPE_CUBIC: {
        const double d = e * e * e + 2.0;
        return 6.0 * (1.0 - e * e * e) / (d * d);
    }
    case XM_SHAPE_ELLIPTIC:
        return e / sqrt(1.0 - e * e);
    default:
        return k * pow(1.0 - e, k - 1.0);
    }
}

XM_Law_Modification* XM_Get_Law_Modification(XM_Law_Modification* out)
{
    if (!out) return nullptr;
    *out = s_law_modification;
    return out;
}

int XM_Set_Law_Modification(const XM_Law_Modification* record)
{
    if (!record) return 0;
    s_law_modification = *record;
    return s_law_modification.spare;
}

int XM_Law_Modification_Active(void)
{
    return s_law_modification.flags != 0;
}

// Compression side: eps <= threshold with flag bit 0; tension side: eps > threshold
// with flag bit 1. Elsewhere, and while the record is off, every factor is 1.
double XM_Law_Modification_Factors(double strain, double* stress_factor, double* tangent_factor)
{
    double strain_f = 1.0, stress_f = 1.0, tangent_f = 1.0;
    const XM_Law_Modification& m = s_law_modification;
    if (m.flags != 0) {
        if (strain > m.threshold && (m.flags & 2)) {
            strain_f = m.tension_strain_factor;
            stress_f = m.tension_stress_factor;
            tangent_f = m.tension_tangent_factor;
        } else if (strain <= m.threshold && (m.flags & 1)) {
            strain_f = m.compression_strain_factor;
            stress_f = m.compression_stress_factor;
            tangent_f = m.compression_tangent_factor;
        }
    }
    if (stress_factor) *stress_factor = stress_f;
    if (tangent_factor) *tangent_factor = tangent_f;
    return strain_f;
}

// Stress and tangent modulus of one segment, times factor, with the law
// modification applied to the strain, the stress and the tangent.
int XM_Segment_Stress(const XM_Law_Segment* segment, double factor, double strain,
                      double* stress, double* slope)
{
    if (!segment) return 0;
    if (segment->shape < 0) {
        if (stress) *stress = 0.0;
        if (slope) *slope = 0.0;
        return 1;
    }
    double stress_f = 1.0, tangent_f = 1.0;
    const double eps = strain * XM_Law_Modification_Factors(strain, &stress_f, &tangent_f);
    const double u = segment->inverse_strain * (eps - segment->origin);
    const int shape = segment->shape;
    const double k = segment->shape_parameter;
    if (stress)
        *stress = stress_f * factor * (segment->scale * XM_Curve_Value(shape, u, k) + segment->offset);
    if (slope)
        *slope = factor * tangent_f * segment->inverse_strain * segment->scale *
                 XM_Curve_Slope(shape, u, k);
    return 1;
}

// Stress of a whole prepared law: the first segment whose upper bound reaches the
// (modified) strain holds it; beyond the last segment there is no stress.
int XM_Prepared_Law_Stress(const XM_Law_Work_Area* work, double factor, double strain,
                           double* stress, double* slope)
{
    if (!work) return 0;
    const double eps = strain * XM_Law_Modification_Factors(strain, nullptr, nullptr);
    int count = work->segment_count;
    if (count > XM_MAX_SEGMENTS) count = XM_MAX_SEGMENTS;
    for (int i = 0; i < count; i++) {
        if (work->segments[i].upper >= eps)
            return XM_Segment_Stress(&work->segments[i], factor, strain, stress, slope);
    }
    if (stress) *stress = 0.0;
    if (slope) *slope = 0.0;
    return 1;
}
