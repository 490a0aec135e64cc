// xm_state.cpp - strain states, resultant records and the evaluation mode.
// Owns the module state of an evaluation: the mode word (bit 0x10000 lets the
// group strain planes take part), the resultant factors with their switch and
// the pre-strain scale. The conversions keep a polar curvature >= 0 with the
// angle in [0, 2 pi), except the sum of two states, whose angle stays in
// (-pi, pi] as atan2 gives it.
#include "xmasque/xm_state.h"

#include <cmath>
#include <cstdint>
#include <cstring>

static unsigned int mode_flags = 0;
static double       resultant_factors[4] = {1.0, 1.0, 1.0, 1.0};
static bool         resultant_factors_on = false;
static double       pre_strain_scale = 1.0;

static const double TWO_PI = 6.283185307179586476925286766559;

namespace {

// The last angles XM_Cos_Sin computed with their values, replaced in turn;
// one set a thread.
struct Cos_Sin_Entry {
    uint64_t bits;
    double   c, s;
};
const int COS_SIN_ENTRIES = 8;
thread_local Cos_Sin_Entry cos_sin_kept[COS_SIN_ENTRIES];
thread_local int           cos_sin_count = 0;
thread_local int           cos_sin_next = 0;

}  // namespace

void XM_Cos_Sin(double angle, double* c, double* s)
{
    uint64_t bits;
    std::memcpy(&bits, &angle, sizeof bits);
    for (int i = 0; i < cos_sin_count; ++i) {
        if (cos_sin_kept[i].bits != bits) continue;
        *c = cos_sin_kept[i].c;
        *s = cos_sin_kept[i].s;
        return;
    }
    const double cv = std::cos(angle);
    const double sv = std::sin(angle);
    cos_sin_kept[cos_sin_next] = {bits, cv, sv};
    cos_sin_next = (cos_sin_next + 1) % COS_SIN_ENTRIES;
    if (cos_sin_count < COS_SIN_ENTRIES) ++cos_sin_count;
    *c = cv;
    *s = sv;
}

unsigned int XM_Get_Mode_Flags(void)
{
    return mode_flags;
}

void XM_Set_Mode_Flags(unsigned int flags)
{
    mode_flags = flags;
}

double XM_Get_Pre_Strain_Scale(void)
{
    return pre_strain_scale;
}

void XM_Set_Pre_Strain_Scale(double scale)
{
    pre_strain_scale = scale;
}

int XM_Strain_Plane_Active(const XM_Strain_Plane* plane)
{
    if (!plane || !(mode_flags & XM_MODE_STRAIN_PLANES)) return 0;
    if (!(plane->flags & XM_STRAIN_PLANE_ON)) return 0;
    return plane->strain != 0.0 || plane->curvature_y != 0.0 || plane->curvature_z != 0.0;
}

int XM_Section_Has_Active_Planes(const Querschnitt* section)
{
    if (!section || !(mode_flags & XM_MODE_STRAIN_PLANES)) return 0;
    return (section->state & XM_STATE_ACTIVE_PLANES) ? 1 : 0;
}

double XM_Plane_Strain_At(const XM_Strain_Plane* plane, double y, double z)
{
    if (!XM_Strain_Plane_Active(plane)) return 0.0;
    return plane->strain + y * plane->curvature_y + z * plane->curvature_z;
}

// Angle in [0, 2 pi) and magnitude of a gradient (a, b); both 0 for a zero gradient.
static void _Polar_Gradient(double a, double b, double* angle, double* curvature)
{
    double s = a * a + b * b;
    if (s > 0.0) {
        *angle = std::atan2(b, a);
        if (*angle < 0.0) *angle += TWO_PI;
        if (*angle >= TWO_PI) *angle = 0.0;   // a tiny negative angle rounds up to 2 pi
        *curvature = std::sqrt(s);
    } else {
        *angle = 0.0;
        *curvature = 0.0;
    }
}

int XM_Strain_To_Polar(const XM_Strain_Cartesian* state, XM_Strain_State* out)
{
    if (!state || !out) return 0;
    XM_Strain_Cartesian c = *state;
    _Polar_Gradient(c.curvature_y, c.curvature_z, &out->angle, &out->curvature);
    out->strain = c.strain;
    out->warping = c.warping;
    return 1;
}

int XM_Strain_From_Polar(const XM_Strain_State* state, XM_Strain_Cartesian* out)
{
    if (!state || !out) return 0;
    XM_Strain_State p = *state;
    out->strain = p.strain;
    out->curvature_y = p.curvature * std::cos(p.angle);
    out->curvature_z = p.curvature * std::sin(p.angle);
    out->warping = p.warping;
    return 1;
}

int XM_Plane_To_Polar(const XM_Strain_Plane* plane, double w, XM_Strain_State* out)
{
    if (!plane || !out) return 0;
    double a = -w * plane->curvature_y;
    double b = -w * plane->curvature_z;
    out->strain = -w * plane->strain;
    _Polar_Gradient(a, b, &out->angle, &out->curvature);
    out->warping = 0.0;
    return 1;
}

int XM_Add_Polar_States(const XM_Strain_State* a, const XM_Strain_State* b,
                        XM_Strain_State* out)
{
    if (!out) return 0;
    XM_Strain_Cartesian sum = {0.0, 0.0, 0.0, 0.0};
    const XM_Strain_State* operands[2] = {a, b};
    for (const XM_Strain_State* p : operands) {
        if (!p) continue;
        XM_Strain_Cartesian c;
        // The sums start at +0 and so are never -0 (x + -x and -0 + +0 give
        // +0): a component that is a zero of either sign adds nothing to
        // them. A state without curvature (at a finite angle) has zero
        // gradient components, and at angle 0 cos is 1 and sin a zero;
        // neither needs the trigonometry (the strain iteration adds such a
        // state, a group's pre-strain or the state's own angle 0, to every
        // group's warping term at every trial state).
        if (p->curvature == 0.0 && std::isfinite(p->angle)) {
            c = {p->strain, 0.0, 0.0, p->warping};
        } else if (p->angle == 0.0) {
            c = {p->strain, p->curvature, p->curvature * 0.0, p->warping};
        } else {
            XM_Strain_From_Polar(p, &c);
        }
        sum.strain += c.strain;
        sum.curvature_y += c.curvature_y;
        sum.curvature_z += c.curvature_z;
        sum.warping += c.warping;
    }
    double s = sum.curvature_y * sum.curvature_y + sum.curvature_z * sum.curvature_z;
    out->strain = sum.strain;
    out->warping = sum.warping;
    if (s > 0.0) {
        out->angle = std::atan2(sum.curvature_z, sum.curvature_y);
        out->curvature = std::sqrt(s);
    } else {
        out->angle = 0.0;
        out->curvature = 0.0;
    }
    return 1;
}

int XM_Sum_Polar_States(const XM_Strain_State* a, const XM_Strain_State* b,
                        XM_Strain_State* out)
{
    return XM_Add_Polar_States(a, b, out);
}

// Placing with the inverse triple undoes a placement: the origin goes to
// -(R(-angle) (y0, z0)) and the angle to -angle.
int XM_Invert_Placement(const XM_Placement* source, XM_Placement* target, int flags)
{
    if (!source || !target) return 0;
    if (source != target) *target = *source;
    if (!(flags & 1)) return 1;
    const double y0 = target->y0;
    const double z0 = target->z0;
    const double a = target->angle;
    if (y0 != 0.0 || z0 != 0.0) {
        double c, s;
        XM_Cos_Sin(a, &c, &s);
        target->y0 = -(y0 * c + z0 * s);
        target->z0 = y0 * s - z0 * c;
    }
    target->angle = -a;
    return 1;
}

// The triple of a shift or move, inverted when asked.
static XM_Placement _Triple(double y0, double z0, double angle, int invert)
{
    XM_Placement t = {y0, z0, angle};
    if (invert) XM_Invert_Placement(&t, &t, 1);
    return t;
}

int XM_Shift_Polar_State(const XM_Strain_State* state, double y0, double z0, double angle,
                         XM_Strain_State* out, int invert)
{
    if (!state || !out) return 0;
    XM_Placement t = _Triple(y0, z0, angle, invert);
    XM_Strain_State s = *state;
    out->strain = s.strain + s.curvature * (t.y0 * std::cos(s.angle) + t.z0 * std::sin(s.angle));
    out->angle = s.angle - t.angle;
    out->curvature = s.curvature;
    out->warping = s.warping;
    return 1;
}

int XM_Shift_Polar_State_By(const XM_Strain_State* state, const XM_Placement* placement,
                            XM_Strain_State* out, int invert)
{
    if (!placement) return 0;
    return XM_Shift_Polar_State(state, placement->y0, placement->z0, placement->angle, out,
                                invert);
}

int XM_Strain_At_Point(const XM_Strain_State* state, double y, double z, double* out)
{
    if (!state || !out) return 0;
    *out = state->strain + state->curvature * (y * std::cos(state->angle)
                                               + z * std::sin(state->angle));
    return 1;
}

// out = a + b over count doubles; a null operand counts as zero.
static void _Add_Doubles(const double* a, const double* b, double* out, int count)
{
    for (int i = 0; i < count; ++i) out[i] = (a ? a[i] : 0.0) + (b ? b[i] : 0.0);
}

int XM_Add_Vector4(const double* a, const double* b, double* out)
{
    if (!out) return 0;
    _Add_Doubles(a, b, out, 4);
    return 1;
}

int XM_Add_Resultants(const XM_Resultants* a, const XM_Resultants* b, XM_Resultants* out)
{
    if (!out) return 0;
    XM_Resultants sum;
    if (a && b) {
        // The integration adds a record for every edge at every trial state:
        // the same sums without a test per element.
        for (int i = 0; i < 4; ++i) sum.force[i] = a->force[i] + b->force[i];
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) sum.tangent[i][j] = a->tangent[i][j] + b->tangent[i][j];
    } else {
        _Add_Doubles(a ? a->force : nullptr, b ? b->force : nullptr, sum.force, 4);
        _Add_Doubles(a ? &a->tangent[0][0] : nullptr, b ? &b->tangent[0][0] : nullptr,
                     &sum.tangent[0][0], 16);
    }
    *out = sum;
    return 1;
}

int XM_Multiply_Vector4(double* a, const double* b)
{
    if (!a || !b) return 0;
    for (int i = 0; i < 4; ++i) a[i] *= b[i];
    return 1;
}

int XM_Set_Resultant_Factors(const double* factors)
{
    for (int i = 0; i < 4; ++i) resultant_factors[i] = factors ? factors[i] : 1.0;
    resultant_factors_on = factors != nullptr;
    return 1;
}

const double* XM_Get_Resultant_Factors(double* out)
{
    if (out) {
        std::memcpy(out, resultant_factors, sizeof resultant_factors);
        return resultant_factors_on ? out : nullptr;
    }
    return resultant_factors_on ? resultant_factors : nullptr;
}

int XM_Apply_Resultant_Factors(double* resultants)
{
    if (!resultants) return 0;
    if (resultant_factors_on) XM_Multiply_Vector4(resultants, resultant_factors);
    return 1;
}

// Moving resultants to the reference point (y0, z0) and axes turned by alpha:
// My' = My - z0 N, Mz' = Mz + y0 N, then the moment vector turned by alpha.
int XM_Move_Resultants(const double* resultants, double y0, double z0, double angle,
                       double* out, int invert)
{
    if (!resultants || !out) return 0;
    XM_Placement t = _Triple(y0, z0, angle, invert);
    double n = resultants[XM_N], b = resultants[XM_B];
    double my = resultants[XM_MY] - t.z0 * n;
    double mz = resultants[XM_MZ] + t.y0 * n;
    if (t.angle != 0.0) {
        double c = std::cos(t.angle), s = std::sin(t.angle);
        double my2 = c * my + s * mz;
        mz = c * mz - s * my;
        my = my2;
    }
    out[XM_N] = n;
    out[XM_MY] = my;
    out[XM_MZ] = mz;
    out[XM_B] = b;
    return 1;
}

int XM_Move_Resultants_By(const double* resultants, const XM_Placement* placement,
                          double* out, int invert)
{
    if (!placement) return 0;
    return XM_Move_Resultants(resultants, placement->y0, placement->z0, placement->angle, out,
                              invert);
}

int XM_Unmove_Resultants(const double* resultants, double y0, double z0, double angle,
                         double* out, int invert)
{
    if (!resultants || !out) return 0;
    XM_Placement t = _Triple(y0, z0, angle, invert);
    double n = resultants[XM_N], b = resultants[XM_B];
    double my = resultants[XM_MY], mz = resultants[XM_MZ];
    if (t.angle != 0.0) {
        double c = std::cos(t.angle), s = std::sin(t.angle);
        double my2 = c * my - s * mz;
        mz = s * my + c * mz;
        my = my2;
    }
    out[XM_N] = n;
    out[XM_MY] = my + t.z0 * n;
    out[XM_MZ] = mz - t.y0 * n;
    out[XM_B] = b;
    return 1;
}

int XM_Unmove_Resultants_By(const double* resultants, const XM_Placement* placement,
                            double* out, int invert)
{
    if (!placement) return 0;
    return XM_Unmove_Resultants(resultants, placement->y0, placement->z0, placement->angle,
                                out, invert);
}
