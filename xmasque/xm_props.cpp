// xm_props.cpp - plain section properties of a Querschnitt and single-line stress.
// Owns the work laws of the property passes: the constant unit law (stress 1),
// the linear law (stress = strain = placed y; only its angle field records the
// pass) and the plane law rewritten by every warping pass. The passes turn
// the section for their duration and always set the placement back.
#include "xmasque/xm_props.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "xmasque/xm_integrate.h"

namespace {

const double HALF_PI = 1.57079632679489661923;
const double TWO_PI = 6.28318530717958647692;

// Stress = strain (linear) and stress = 1 (constant), over every strain.
const XM_Law_Segment LINEAR_SEGMENT = {0.0, XM_NO_LIMIT, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0,
                                       XM_SHAPE_LINEAR};
const XM_Law_Segment UNIT_SEGMENT = {0.0, XM_NO_LIMIT, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0,
                                     XM_SHAPE_CONSTANT};

// A work law of the one segment, evaluated with the given work state.
XM_Law_Work_Area _One_Segment_Law(const XM_Law_Segment& segment, const XM_Strain_State& state)
{
    XM_Law_Work_Area w = {};
    w.work_state = state;
    w.segment_count = 1;
    w.segments[0] = segment;
    return w;
}

}  // namespace

const XM_Law_Work_Area XM_Unit_Law = _One_Segment_Law(UNIT_SEGMENT, {0.0, 1.0, 0.0, 0.0});

static XM_Law_Work_Area s_linear_law = _One_Segment_Law(LINEAR_SEGMENT, {0.0, 0.0, 1.0, 0.0});
static XM_Law_Work_Area s_plane_law = _One_Segment_Law(LINEAR_SEGMENT, {0.0, 0.0, 0.0, -1.0});

int XM_Line_Group_Properties(const XM_Law_Work_Area* work, const PtrArr* items, double factor,
                             double* out)
{
    if (!work || !items || !out) return 0;
    XM_Resultants t = {};
    int result = XM_Integrate_Line_Items(work, items, factor, &t, XM_INTEGRATE_RESULTANTS);
    for (int j = 0; j < 3; ++j) out[j] += t.force[j];
    return result;
}

// One resultant-only integration of the group with a work law; the plane is
// handed to the point and edge kernels only. 0 for an unknown type.
static int _Props_Pass(const Querschnittsgruppe* group, const XM_Law_Work_Area* work, double f,
                       const XM_Strain_Plane* plane, XM_Resultants* t)
{
    const int flags = XM_INTEGRATE_RESULTANTS;
    switch (group->type) {
    case XM_GROUP_POINTS:
        return group->members ? XM_Integrate_Points(plane, work, group->members, f, t, flags) : 1;
    case XM_GROUP_AREA:
        return XM_Integrate_Area_Edges(plane, work, group->members, f, t, flags);
    case XM_GROUP_CIRCLE:
        if (plane) return 1;
        return XM_Integrate_Circle(work, group->centre, group->radius, t, f, flags);
    case XM_GROUP_LINES:
        if (plane || !group->members) return 1;
        return XM_Line_Group_Properties(work, group->members, f, t->force);
    default:
        return 0;
    }
}

// Turns the section's wanted placement by angle and re-places the nodes.
static void _Turn(Querschnitt* section, const XM_Placement& base, double angle)
{
    XM_Set_Placement(section, base.y0, base.z0, base.angle + angle, 0);
    XM_Update_Querschnitt(section, 0);
}

static void _Restore(Querschnitt* section, const XM_Placement& base)
{
    XM_Set_Placement_From(section, &base, 0);
    XM_Update_Querschnitt(section, 0);
}

// Second property pass (level 2): stress = placed y gives int y^2 and int y*z;
// turned by +90 degrees, the placed y is the old z and the same pass gives int z^2.
static int _Second_Moments(Querschnitt* section, const Querschnittsgruppe* group, double f,
                           double* p)
{
    XM_Resultants t = {};
    s_linear_law.work_state.angle = 0.0;
    int result = _Props_Pass(group, &s_linear_law, f, nullptr, &t);
    p[4] -= t.force[XM_MZ];
    p[5] += t.force[XM_MY];
    const XM_Placement base = section->placement;
    _Turn(section, base, HALF_PI);
    s_linear_law.work_state.angle = HALF_PI;
    XM_Resultants u = {};
    if (!_Props_Pass(group, &s_linear_law, f, nullptr, &u)) result = 0;
    p[3] -= u.force[XM_MZ];
    _Restore(section, base);
    return result;
}

// Third property pass (level 3 up): stress = omega in a frame where omega varies
// along y only, so the kernels' plane term B = int(sigma*omega dA) is int(omega^2 dA).
static int _Warping_Integral(Querschnitt* section, const Querschnittsgruppe* group, double f,
                             double* p)
{
    const XM_Placement base = section->placement;
    XM_Strain_Plane P;
    XM_Transform_Strain_Plane(&group->strain_plane, base.y0, base.z0, base.angle, &P);
    double angle = 0.0;
    if (P.curvature_y != 0.0 || P.curvature_z != 0.0) {
        angle = std::atan2(P.curvature_z, P.curvature_y);
        if (angle < 0.0) angle += TWO_PI;
        if (angle >= TWO_PI) angle = 0.0;   // a tiny negative angle rounds up to 2 pi
    }
    s_plane_law.work_state = {angle, P.strain, std::hypot(P.curvature_y, P.curvature_z), 0.0};
    bool turned = std::fabs(angle) > 1e-10;
    if (turned) {
        _Turn(section, base, angle);
        XM_Transform_Strain_Plane(&P, 0.0, 0.0, angle, &P);
        s_plane_law.work_state.angle = 0.0;
    }
    XM_Resultants t = {};
    int result = _Props_Pass(group, &s_plane_law, f, &P, &t);
    p[9] += t.force[XM_B];
    if (turned) _Restore(section, base);
    return result;
}

int XM_Group_Properties(Querschnitt* section, Querschnittsgruppe* group, int level,
                        double* properties, int index)
{
    (void)index;
    if (!section || !group || !properties) return 0;
    double f = group->factor;
    if (f == 0.0) return 1;
    if (level < 1) level = 1000;
    double* p = properties;
    XM_Resultants t = {};
    int result = _Props_Pass(group, &XM_Unit_Law, f, nullptr, &t);
    p[0] += t.force[XM_N];
    p[1] -= t.force[XM_MZ];
    p[2] += t.force[XM_MY];
    if (level == 1) return result;
    if (!_Second_Moments(section, group, f, p)) result = 0;
    if (level == 2) return result;
    // The warping pass asks for an active plane only, not for the warping option.
    if (XM_Strain_Plane_Active(&group->strain_plane) && !_Warping_Integral(section, group, f, p))
        result = 0;
    return result;
}

int XM_Line_Stress(const Spannungsdehnungslinie* line, double strain, double* out)
{
    if (out) *out = 0.0;
    if (!line) return 0;
    Spannungsdehnungslinie copy = *line;
    if (!XM_Prepare_Law(&copy, nullptr)) return 0;
    double stress = 0.0;
    XM_Prepared_Law_Stress(&copy.work, 1.0, strain, &stress, nullptr);
    if (out) *out = stress;
    return 1;
}

// Whether the group choice of the section values takes the group.
static bool _Group_Taken(const Querschnittsgruppe* group, int flags)
{
    if (!group || !group->line) return false;
    unsigned int typ = group->line->type & XM_LINE_TYP_MASK;
    if (typ == XM_LINE_ONE_SIDED) return (flags & XM_TAKE_CONCRETE) != 0;
    if (typ == XM_LINE_TWO_SIDED) {
        const int both = XM_TAKE_STEEL_FACTORED | XM_TAKE_STEEL_PLAIN;
        if ((flags & both) == both) return true;
        if (flags & XM_TAKE_STEEL_FACTORED) return group->factor_flags != 0;
        if (flags & XM_TAKE_STEEL_PLAIN) return group->factor_flags == 0;
        return false;
    }
    return (flags & XM_TAKE_OTHER) != 0;
}

// Principal axes of the centroidal second moments: alpha in [-pi/4, pi/4],
// I_1 the moment about the axis turned by alpha from y.
static void _Principal_Axes(XM_Section_Values_Record* v)
{
    double iy = v->I_y, iz = v->I_z, iyz = v->I_yz;
    if (std::fabs(iyz) <= 1e-10 * (std::fabs(iy) + std::fabs(iz))) {
        v->I_1 = iy;
        v->I_2 = iz;
        v->alpha = 0.0;
        return;
    }
    double e = std::atan2(-2.0 * iyz, iy - iz);
    double f = std::sqrt(4.0 * iyz * iyz + (iy - iz) * (iy - iz));
    double imax = (iy + iz + f) / 2.0, imin = (iy + iz - f) / 2.0;
    double beta = e / 2.0;
    if (beta > HALF_PI / 2.0) {
        v->alpha = beta - HALF_PI;
        v->I_1 = imin;
        v->I_2 = imax;
    } else if (beta < -HALF_PI / 2.0) {
        v->alpha = beta + HALF_PI;
        v->I_1 = imin;
        v->I_2 = imax;
    } else {
        v->alpha = beta;
        v->I_1 = imax;
        v->I_2 = imin;
    }
}

// ---- the section's values, kept for the same inputs ----------------------------------

namespace {

// One computation of the section's values: its inputs as words (a double's
// bits, an integer's value), its record and its return.
struct Kept_Values {
    std::vector<uint64_t>      key;
    XM_Section_Values_Record   values;
    int                        result;
};

const size_t KEPT_VALUES = 4;

}  // namespace

static void _Put_Value(std::vector<uint64_t>* key, double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    key->push_back(bits);
}

static void _Put_Value(std::vector<uint64_t>* key, long long value)
{
    key->push_back(static_cast<uint64_t>(value));
}

static void _Put_Value(std::vector<uint64_t>* key, int value)
{
    _Put_Value(key, static_cast<long long>(value));
}

static void _Put_Value(std::vector<uint64_t>* key, unsigned int value)
{
    _Put_Value(key, static_cast<long long>(value));
}

static void _Put_Value(std::vector<uint64_t>* key, bool value)
{
    _Put_Value(key, static_cast<long long>(value));
}

// A node as the passes read it: placed (the first pass) and as given (the
// passes in turned frames place it again).
static void _Put_Node(std::vector<uint64_t>* key, const Querschnittsknoten* node)
{
    _Put_Value(key, node != nullptr);
    if (!node) return;
    _Put_Value(key, node->y);
    _Put_Value(key, node->z);
    _Put_Value(key, node->placed_y);
    _Put_Value(key, node->placed_z);
}

static void _Put_Edge(std::vector<uint64_t>* key, const Querschnittskante* edge)
{
    _Put_Value(key, edge != nullptr);
    if (!edge) return;
    _Put_Node(key, edge->start);
    _Put_Node(key, edge->end);
}

// Everything the passes of XM_Section_Values read, as words: the choice and
// level, the mode word (active planes), the law modification (the unit
// law's stress), the wanted placement, and of every group its type, line
// typ, factors, plane, disc and members with their nodes' coordinates (given
// and placed), areas and thicknesses. The passes are deterministic in these:
// the values kept for the same words are the values they would compute again.
static void _Values_Key(const Querschnitt* section, int flags, int level,
                        std::vector<uint64_t>* key)
{
    key->clear();
    _Put_Value(key, flags);
    _Put_Value(key, level);
    _Put_Value(key, XM_Get_Mode_Flags());
    XM_Law_Modification m;
    XM_Get_Law_Modification(&m);
    for (double v : {m.threshold, m.compression_strain_factor, m.compression_stress_factor,
                     m.compression_tangent_factor, m.tension_strain_factor, m.tension_stress_factor,
                     m.tension_tangent_factor})
        _Put_Value(key, v);
    _Put_Value(key, m.flags);
    _Put_Value(key, section->placement.y0);
    _Put_Value(key, section->placement.z0);
    _Put_Value(key, section->placement.angle);
    const int groups = XM_Count_Groups(section);
    _Put_Value(key, groups);
    for (int i = 0; i < groups; ++i) {
        const Querschnittsgruppe* g = XM_Get_Group(section, i);
        _Put_Value(key, g != nullptr);
        if (!g) continue;
        _Put_Value(key, g->type);
        _Put_Value(key, g->line != nullptr);
        if (g->line) _Put_Value(key, g->line->type);
        _Put_Value(key, g->factor_flags);
        _Put_Value(key, g->factor);
        _Put_Value(key, g->strain_plane.strain);
        _Put_Value(key, g->strain_plane.curvature_y);
        _Put_Value(key, g->strain_plane.curvature_z);
        _Put_Value(key, g->strain_plane.flags);
        _Put_Value(key, g->radius);
        _Put_Node(key, g->centre);
        const int members = g->members ? PtrArr_Count(g->members) : -1;
        _Put_Value(key, members);
        for (int k = 0; k < members; ++k) {
            const void* member = PtrArr_Get(g->members, k);
            _Put_Value(key, member != nullptr);
            if (!member) continue;
            if (g->type == XM_GROUP_POINTS) {
                const XM_Point_Item* point = static_cast<const XM_Point_Item*>(member);
                _Put_Node(key, point->node);
                _Put_Value(key, point->area);
            } else if (g->type == XM_GROUP_LINES) {
                const XM_Line_Item* item = static_cast<const XM_Line_Item*>(member);
                _Put_Edge(key, item->edge);
                _Put_Value(key, item->thickness);
            } else {
                _Put_Edge(key, static_cast<const Querschnittskante*>(member));
            }
        }
    }
}

static std::vector<Kept_Values>& _Kept_Values(void)
{
    static thread_local std::vector<Kept_Values> kept;
    return kept;
}

static thread_local size_t s_next_kept = 0;

// The passes of XM_Section_Values over the placed section.
static int _Compute_Values(Querschnitt* section, int flags, int level,
                           XM_Section_Values_Record* out)
{
    double p[XM_PROPERTY_COUNT] = {};
    int result = 1;
    for (int i = 0; i < XM_Count_Groups(section); ++i) {
        Querschnittsgruppe* group = XM_Get_Group(section, i);
        if (_Group_Taken(group, flags) && !XM_Group_Properties(section, group, level, p, i))
            result = 0;
    }
    out->area = p[0];
    out->y_c = p[1];
    out->z_c = p[2];
    out->I_w = p[9];
    if (out->area != 0.0) {
        out->y_c = p[1] / out->area;
        out->z_c = p[2] / out->area;
    }
    if (level == 1) return result;
    out->I_y = p[3] - out->area * out->z_c * out->z_c;
    out->I_z = p[4] - out->area * out->y_c * out->y_c;
    out->I_yz = p[5] - out->area * out->y_c * out->z_c;
    _Principal_Axes(out);
    return result;
}

// The strain iteration asks for the values of the same section at every
// solve: they are kept for the last few inputs (_Values_Key) and handed out
// for the same words. The section's nodes end placed with its wanted
// placement either way.
int XM_Section_Values(Querschnitt* section, int flags, int level, XM_Section_Values_Record* out)
{
    if (!out) return 0;
    std::memset(out, 0, sizeof *out);
    if (!section) return 0;
    if (level < 1) level = 1000;
    XM_Update_Querschnitt(section, 0);
    static thread_local std::vector<uint64_t> key;
    _Values_Key(section, flags, level, &key);
    std::vector<Kept_Values>& kept = _Kept_Values();
    for (const Kept_Values& k : kept) {
        if (k.key != key) continue;
        *out = k.values;
        return k.result;
    }
    const int result = _Compute_Values(section, flags, level, out);
    if (kept.size() < KEPT_VALUES) kept.push_back(Kept_Values());
    Kept_Values& slot = kept[s_next_kept % kept.size()];
    s_next_kept = (s_next_kept + 1) % KEPT_VALUES;
    slot.key.swap(key);
    slot.values = *out;
    slot.result = result;
    return result;
}

int XM_Prestrain_Mean(Querschnitt* section, int flags, XM_Strain_State* out)
{
    if (!out) return 0;
    *out = {0.0, 0.0, 0.0, 0.0};
    if (!section) return 0;
    XM_Update_Querschnitt(section, 0);
    double area = 0.0, sum[3] = {0.0, 0.0, 0.0};
    int result = 1;
    for (int i = 0; i < XM_Count_Groups(section); ++i) {
        Querschnittsgruppe* group = XM_Get_Group(section, i);
        if (!_Group_Taken(group, flags) || group->factor == 0.0) continue;
        XM_Resultants t = {};
        if (!_Props_Pass(group, &XM_Unit_Law, group->factor, nullptr, &t)) {
            result = 0;
            continue;
        }
        area += t.force[XM_N];
        const XM_Law_Work_Area pre =
            _One_Segment_Law(LINEAR_SEGMENT, group->line->work.pre_strain);
        XM_Resultants u = {};
        if (!_Props_Pass(group, &pre, group->factor, nullptr, &u)) {
            result = 0;
            continue;
        }
        for (int j = 0; j < 3; ++j) sum[j] += u.force[j];
    }
    double r = area > 0.0 ? 1.0 / area : area;
    double my = sum[XM_MY] * r, mz = sum[XM_MZ] * r;
    out->strain = sum[XM_N] * r;
    out->curvature = std::sqrt(mz * mz + my * my);
    if (out->curvature != 0.0) {
        out->angle = std::atan2(my, -mz);
        if (out->angle < 0.0) out->angle += TWO_PI;
        if (out->angle >= TWO_PI) out->angle = 0.0;
    }
    return result;
}
