// xm_domain.cpp - strain extremes, strain domains, utilisation and neutral axis.
// The limit strains are the section's strain_limits: cu (lowest one-sided,
// -3.5 for concrete), c2 (highest one-sided epsD, -2), su_low and su (the
// two-sided pair). Every measurement turns the section by the state's angle,
// so that the strain is e0 + k*y over the placed y, and sets the wanted
// placement back without a further update.
#include "xmasque/xm_domain.h"
#include "lib/ctools_num.h"
#include "lib/ptrarr.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "xmasque/xm_hull.h"
#include "xmasque/xm_integrate.h"

namespace {

const double ONE_SEVENTEENTH = 0.058823529411764705;
const double NO_CURVATURE = 1e10;   // |e0| beyond this times |k|: the zero line lies far out

// The wanted placement before a measurement turned the section; unplaced
// while no group has read the nodes as placed in the turned frame.
struct Turned_Frame {
    XM_Placement saved;
    bool         turned;
    bool         unplaced;
};

// Strain range of one group for a state: lowest and highest strain and where.
struct Strain_Range {
    double lo, y_lo;
    double hi, y_hi;
};

}  // namespace

// Turns the section by angle. Its nodes are placed there when a group first
// reads them as placed (_Place_For_Group): a group whose plane tilts its
// gradient takes its extent in a frame of its own from the nodes as given,
// and the section's nodes need not move at every trial state for it.
static Turned_Frame _Turn_By(Querschnitt* section, double angle)
{
    Turned_Frame f = {section->placement, angle != 0.0, true};
    if (f.turned) XM_Set_Placement(section, f.saved.y0, f.saved.z0, f.saved.angle + angle, 0);
    XM_Update_Querschnitt_Unplaced(section, 0);
    return f;
}

// Places the section's nodes where a measurement left that to the first
// group that reads them as placed (*unplaced; null: the caller placed them).
static void _Place_For_Group(Querschnitt* section, bool* unplaced)
{
    if (!unplaced || !*unplaced) return;
    XM_Update_Querschnitt(section, 0);
    *unplaced = false;
}

static void _Turn_Back(Querschnitt* section, const Turned_Frame& f)
{
    if (f.turned) XM_Set_Placement_From(section, &f.saved, 0);
}

static unsigned int _Typ(const Querschnittsgruppe* group)
{
    return group && group->line ? group->line->type & XM_LINE_TYP_MASK : 0u;
}

// ---- nodes and extents --------------------------------------------------------

// Lowest and highest y of the group's nodes, y_of giving a node's y; the
// nodes in member order (start and end of each edge), as XM_Group_Node
// gives them. The bounds start at -+XM_NO_LIMIT and take a y only when it
// lies strictly beyond them: the result of std::fmin and std::fmax (glibc's
// fmin(x, y) is x for x <= y and for a NaN y, fmax likewise; a bound never
// becomes NaN), without the library call at every node of every trial state.
template <typename Y_Of>
static int _Extent(const Querschnittsgruppe* group, Y_Of y_of, double* min, double* max)
{
    if (!group || !min || !max) return 0;
    double lo = XM_NO_LIMIT, hi = -XM_NO_LIMIT;
    const auto take = [&](const Querschnittsknoten* node) {
        if (!node) return;
        const double y = y_of(node);
        if (y < lo) lo = y;
        if (y > hi) hi = y;
    };
    if (group->type == XM_GROUP_CIRCLE) {
        if (!group->centre) return 0;
        const double y = y_of(group->centre);
        lo = y - group->radius;
        hi = y + group->radius;
    } else if (group->type >= XM_GROUP_POINTS && group->type <= XM_GROUP_LINES) {
        const int members = group->members ? PtrArr_Count(group->members) : 0;
        void* const* items = members > 0 ? group->members->items : nullptr;
        const Querschnittsknoten* last_end = nullptr;
        for (int i = 0; i < members; ++i) {
            const void* member = items[i];
            if (!member) continue;
            if (group->type == XM_GROUP_POINTS) {
                take(static_cast<const XM_Point_Item*>(member)->node);
                continue;
            }
            const Querschnittskante* edge =
                group->type == XM_GROUP_AREA ? static_cast<const Querschnittskante*>(member)
                                             : static_cast<const XM_Line_Item*>(member)->edge;
            if (!edge) continue;
            // An outline's edges run end to start: a start the edge before
            // ended on is taken already (the same y, the same bounds).
            if (edge->start != last_end) take(edge->start);
            take(edge->end);
            last_end = edge->end;
        }
    } else {
        return 0;
    }
    if (lo > hi) return 0;
    *min = lo;
    *max = hi;
    return 1;
}

int XM_Group_Extent(const Querschnittsgruppe* group, double* min, double* max)
{
    return _Extent(group, [](const Querschnittsknoten* node) { return node->placed_y; }, min, max);
}

// The group's extent in the section's frame turned once more by turn: the
// placed y that placing the whole section there would give its nodes
// (XM_Place_Nodes), taken for this group's nodes alone. A measurement asks
// it of every group at every trial state, and the section's other nodes need
// not move there and back for it.
static int _Turned_Group_Extent(const Querschnitt* section, const Querschnittsgruppe* group,
                                double turn, double* min, double* max)
{
    const XM_Placement& p = section->placement;
    double c, s;
    XM_Cos_Sin(p.angle + turn, &c, &s);
    const auto y_of = [&](const Querschnittsknoten* node) {
        const double dy = node->y - p.y0;
        const double dz = node->z - p.z0;
        return c * dy + s * dz;
    };
    return _Extent(group, y_of, min, max);
}

int XM_Node_Extents(Querschnitt* section, double* out, int placed)
{
    if (!section || !out) return 0;
    double e[4] = {XM_NO_LIMIT, -XM_NO_LIMIT, XM_NO_LIMIT, -XM_NO_LIMIT};
    const int count = XM_Count_Nodes(section);
    for (int i = 0; i < count; ++i) {
        const Querschnittsknoten* node = XM_Get_Node(section, i);
        if (!node) continue;
        const double y = placed ? node->placed_y : node->y;
        const double z = placed ? node->placed_z : node->z;
        // As in _Extent: the bounds start at -+XM_NO_LIMIT and move only to
        // a value strictly beyond them, which is what fmin/fmax give.
        if (y < e[0]) e[0] = y;
        if (y > e[1]) e[1] = y;
        if (z < e[2]) e[2] = z;
        if (z > e[3]) e[3] = z;
    }
    if (e[0] <= e[1]) std::memcpy(out, e, sizeof e);
    return 1;
}

// ---- strain extremes ----------------------------------------------------------

// The strain extremes of one group (XM_Group_Strain_Extremes): the group's own state (with the warping
// term of a counting plane, in a frame turned once more when that tilts the
// gradient), its extent and the strains at both ends. False for a group that
// is not measured (typ other than 1 and 2, no extent). unplaced as for
// _Place_For_Group.
static bool _Group_Strain_Range(Querschnitt* section, const XM_Strain_State& s,
                                const Querschnittsgruppe* group, Strain_Range* r, bool* unplaced)
{
    const unsigned int typ = _Typ(group);
    if (typ != XM_LINE_ONE_SIDED && typ != XM_LINE_TWO_SIDED) return false;
    XM_Strain_State w = {0.0, s.strain, s.curvature, 0.0};
    double turn = 0.0;
    const bool plane_counts = (section->options.flags & XM_OPTION_WARPING) &&
                              XM_Strain_Plane_Active(&group->strain_plane);
    if (plane_counts && s.warping != 0.0) {
        const XM_Placement& p = section->placement;
        XM_Strain_Plane P;
        XM_Transform_Strain_Plane(&group->strain_plane, p.y0, p.z0, p.angle, &P);
        XM_Strain_State from_plane;
        XM_Plane_To_Polar(&P, s.warping, &from_plane);
        const XM_Strain_State base = w;
        XM_Add_Polar_States(&base, &from_plane, &w);
        if (w.curvature != 0.0 && std::fabs(w.angle) > 1e-10) turn = w.angle;
    }
    double ymin = 0.0, ymax = 0.0;
    bool has_extent;
    if (turn != 0.0) {
        if (unplaced) XM_Update_Querschnitt_Unplaced(section, 0);
        else XM_Update_Querschnitt(section, 0);
        has_extent = _Turned_Group_Extent(section, group, turn, &ymin, &ymax) != 0;
    } else {
        _Place_For_Group(section, unplaced);
        has_extent = XM_Group_Extent(group, &ymin, &ymax) != 0;
    }
    if (!has_extent) return false;
    const double e1 = w.strain + w.curvature * ymin;
    const double e2 = w.strain + w.curvature * ymax;
    if (e2 < e1) *r = {e2, ymax, e1, ymin};
    else *r = {e1, ymin, e2, ymax};
    return true;
}

// Takes one group's range into the extremes.
static void _Take_Range(const Querschnittsgruppe* group, const Strain_Range& r,
                        struct XM_Strain_Extremes* extremes)
{
    struct XM_Strain_Extremes& x = *extremes;
    if (_Typ(group) == XM_LINE_ONE_SIDED) {
        if (r.lo < x.one_sided_min) { x.one_sided_min = r.lo; x.y_one_sided_min = r.y_lo; }
        if (r.hi > x.one_sided_max) { x.one_sided_max = r.hi; x.y_one_sided_max = r.y_hi; }
    } else {
        if (r.lo < x.two_sided_min) { x.two_sided_min = r.lo; x.y_two_sided_min = r.y_lo; }
        if (r.hi > x.two_sided_max) { x.two_sided_max = r.hi; x.y_two_sided_max = r.y_hi; }
    }
}

int XM_Group_Strain_Extremes(Querschnitt* section, const XM_Strain_State* state,
                             Querschnittsgruppe* group, struct XM_Strain_Extremes* extremes)
{
    if (!section || !state || !group || !extremes) return 0;
    Strain_Range r;
    if (_Group_Strain_Range(section, *state, group, &r, nullptr)) _Take_Range(group, r, extremes);
    return 1;
}

// The extremes of the section in the frame turned by the state's angle (the
// caller turns it, f), and each group's range where it has one (ranges and
// measured: one entry a group, in group order).
static void _Turned_Extremes(Querschnitt* section, const XM_Strain_State* state, Turned_Frame* f,
                             struct XM_Strain_Extremes* out, std::vector<Strain_Range>* ranges,
                             std::vector<char>* measured)
{
    struct XM_Strain_Extremes x = {state->angle, XM_NO_LIMIT, -XM_NO_LIMIT, XM_NO_LIMIT, -XM_NO_LIMIT,
                            0.0, 0.0, 0.0, 0.0};
    const int groups = XM_Count_Groups(section);
    ranges->assign((size_t)std::max(groups, 0), Strain_Range{0.0, 0.0, 0.0, 0.0});
    measured->assign((size_t)std::max(groups, 0), 0);
    for (int i = 0; i < groups; ++i) {
        const Querschnittsgruppe* group = XM_Get_Group(section, i);
        if (!group || !_Group_Strain_Range(section, *state, group, &(*ranges)[(size_t)i], &f->unplaced))
            continue;
        (*measured)[(size_t)i] = 1;
        _Take_Range(group, (*ranges)[(size_t)i], &x);
    }
    // A kind without groups borrows the other kind's values; none at all gives zeros.
    const bool one_empty = x.one_sided_min > x.one_sided_max;
    const bool two_empty = x.two_sided_min > x.two_sided_max;
    if (one_empty && two_empty) {
        x.one_sided_min = x.one_sided_max = x.two_sided_min = x.two_sided_max = 0.0;
    } else if (one_empty) {
        x.one_sided_min = x.two_sided_min;
        x.one_sided_max = x.two_sided_max;
        x.y_one_sided_min = x.y_two_sided_min;
        x.y_one_sided_max = x.y_two_sided_max;
    } else if (two_empty) {
        x.two_sided_min = x.one_sided_min;
        x.two_sided_max = x.one_sided_max;
        x.y_two_sided_min = x.y_one_sided_min;
        x.y_two_sided_max = x.y_one_sided_max;
    }
    *out = x;
}

// The ranges of the last measurement, kept for the next (no allocation at
// every trial state).
static std::vector<Strain_Range>& _Kept_Ranges(void)
{
    static thread_local std::vector<Strain_Range> ranges;
    return ranges;
}

static std::vector<char>& _Kept_Measured(void)
{
    static thread_local std::vector<char> measured;
    return measured;
}

int XM_Strain_Extremes(Querschnitt* section, const XM_Strain_State* state,
                       struct XM_Strain_Extremes* out)
{
    if (!section || !state || !out) return 0;
    Turned_Frame f = _Turn_By(section, state->angle);
    _Turned_Extremes(section, state, &f, out, &_Kept_Ranges(), &_Kept_Measured());
    _Turn_Back(section, f);
    return 1;
}

int XM_Get_Strain_Extremes(Querschnitt* section, const XM_Strain_State* state,
                           struct XM_Strain_Extremes* out)
{
    return XM_Strain_Extremes(section, state, out);
}

// The strain field of a polar state with a negative curvature, described with
// the opposite direction, so that the curvature is never negative.
static void _Normalise_Curvature(XM_Strain_State* s)
{
    if (s->curvature >= 0.0) return;
    s->curvature = -s->curvature;
    s->angle += s->angle < PI ? PI : -PI;
}

// Two fibres of direction angle: with the unit-strain and unit-curvature states
// the extremes give d, e (1 for any group) and the fibres' y, b and c; the
// state is then e0 + k*y with e0 + k*b = low and e0 + k*c = high.
int XM_State_From_Fibre_Strains(Querschnitt* section, const XM_Fibre_Strains* fibres, int flags,
                                XM_Strain_State* out)
{
    if (!section || !fibres || !out) return 0;
    *out = {fibres->angle, 0.0, 0.0, 0.0};
    const XM_Strain_State unit_strain = {fibres->angle, 1.0, 0.0, 0.0};
    const XM_Strain_State unit_curvature = {fibres->angle, 0.0, 1.0, 0.0};
    struct XM_Strain_Extremes r1, r2;
    if (!XM_Strain_Extremes(section, &unit_strain, &r1) ||
        !XM_Strain_Extremes(section, &unit_curvature, &r2))
        return 0;
    const bool low_two = (flags & XM_FIBRE_LOW_TWO_SIDED) != 0;
    const bool high_one = (flags & XM_FIBRE_HIGH_ONE_SIDED) != 0;
    const double d = low_two ? r1.two_sided_min : r1.one_sided_min;
    const double e = high_one ? r1.one_sided_max : r1.two_sided_max;
    const double b = low_two ? r2.two_sided_min : r2.one_sided_min;
    const double c = high_one ? r2.one_sided_max : r2.two_sided_max;
    const double f = d * c - e * b;
    if (f == 0.0) return 0;
    out->strain = (c * fibres->low - b * fibres->high) / f;
    out->curvature = (d * fibres->high - e * fibres->low) / f;
    _Normalise_Curvature(out);
    return 1;
}

// ---- strain domains -------------------------------------------------------------

// Ultimate strain state of domain d (EN 1992-1-1 Fig. 6.1), as two points of the
// strain line: E at the lowest one-sided fibre, F at y = A.
//   0 <= d <= 5   pivot C: from uniform c2 to cu at the edge and 0 at the far
//                 one-sided fibre; the strain at 3/7 of the depth stays c2;
//   5 <  d <= 6   cu at the edge, the zero point moves to the outermost steel;
//   6 <  d <= 16  pivot B: cu at the edge, steel from 0 to su;
//   16 < d <= 33  pivot A: su at the steel, the edge from cu to su.
static int _Domain_State(Querschnitt* section, const XM_Domain_Parameter& p, XM_Strain_State* out)
{
    if (section->state & XM_STATE_LIMIT_MODE) return XM_Limit_Strain_State(section, &p, out);
    const XM_Strain_State unit = {p.angle, 0.0, 1.0, 0.0};
    struct XM_Strain_Extremes r;
    if (!XM_Strain_Extremes(section, &unit, &r)) return 0;
    const double cu = section->strain_limits[0], c2 = section->strain_limits[1];
    const double su = section->strain_limits[3];
    const double yc_lo = r.one_sided_min, yc_hi = r.one_sided_max, ys_hi = r.two_sided_max;
    const double d = std::fmin(std::fmax(p.d, 0.0), 33.0);
    double E, F, A;
    if (d <= 5.0) {
        E = c2 + 0.2 * d * (cu - c2);
        F = 0.2 * (5.0 - d) * c2;
        A = yc_hi;
    } else if (d <= 6.0) {
        E = cu;
        F = 0.0;
        A = (6.0 - d) * yc_hi + (d - 5.0) * ys_hi;
    } else if (d <= 16.0) {
        E = cu;
        F = 0.1 * (d - 6.0) * su;
        A = ys_hi;
    } else {
        E = cu + (d - 16.0) * (su - cu) * ONE_SEVENTEENTH;
        F = su;
        A = ys_hi;
    }
    *out = {p.angle, 0.0, 0.0, 0.0};
    if (A > yc_lo) {
        out->curvature = (E - F) / (yc_lo - A);
        out->strain = (F * yc_lo - E * A) / (yc_lo - A);
    }
    return 1;
}

int XM_Domain_Strain_State(Querschnitt* section, const XM_Domain_Parameter* parameter,
                           XM_Strain_State* out)
{
    if (!section || !parameter || !out) return 0;
    return _Domain_State(section, *parameter, out);
}

int XM_Domain_Strain_Extremes(Querschnitt* section, const XM_Domain_Parameter* parameter,
                              struct XM_Strain_Extremes* out)
{
    if (!section || !parameter || !out) return 0;
    XM_Strain_State s;
    if (!_Domain_State(section, *parameter, &s)) return 0;
    return XM_Strain_Extremes(section, &s, out);
}

int XM_Domain_Resultants(Querschnitt* section, const XM_Domain_Parameter* parameter,
                         double strength_factor, double* out)
{
    if (!section || !parameter || !out) return 0;
    XM_Strain_State s;
    if (!_Domain_State(section, *parameter, &s)) return 0;
    return XM_Calc_Resultants(section, &s, strength_factor, out);
}

// Central differences of the domain state by angle (step 2*pi*h) and by d
// (step 33*h), inverted: the derivatives of d by strain and curvature.
int XM_Domain_State_Derivatives(Querschnitt* section, const XM_Domain_Parameter* parameter,
                                double h, double* out)
{
    if (!section || !parameter || !out) return 0;
    if (h <= 0.0) h = 1e-4;
    const double da = 2.0 * PI * h, dd = 33.0 * h;
    const XM_Domain_Parameter& p = *parameter;
    const XM_Domain_Parameter at[4] = {
        {p.angle - da, p.d}, {p.angle + da, p.d}, {p.angle, p.d - dd}, {p.angle, p.d + dd}};
    XM_Strain_State s[4];
    for (int i = 0; i < 4; ++i)
        if (!_Domain_State(section, at[i], &s[i])) return 0;
    const double P = (s[1].strain - s[0].strain) / (2.0 * da);
    const double Q = (s[1].curvature - s[0].curvature) / (2.0 * da);
    const double R = (s[3].strain - s[2].strain) / (2.0 * dd);
    const double S = (s[3].curvature - s[2].curvature) / (2.0 * dd);
    for (int i = 0; i < 4; ++i) out[i] = 0.0;
    const double det = Q * R - P * S;
    if (det != 0.0) {
        out[1] = Q / det;
        out[2] = -P / det;
    } else {
        if (P == 0.0 && R != 0.0) out[1] = 1.0 / R;
        if (Q == 0.0 && S != 0.0) out[2] = 1.0 / S;
    }
    return 1;
}

// ---- utilisation ------------------------------------------------------------------

static void _Record_Ratio(XM_Utilisation* u, double r)
{
    if (r > 0.0 && r > u->highest_ratio) u->highest_ratio = r;
    if (r < 0.0 && r < u->lowest_ratio) u->lowest_ratio = r;
}

// Utilisation of a fully compressed one-sided group (EN 1992-1-1 Fig. 6.1,
// pivot C): the limit is the line eps_lo = cu - t(X) with t = (cu - c2) X / c2,
// X the highest one-sided strain, on which the strain at 3/7 of the depth is
// c2. Scaling the state by 1/r moves eps_lo and t alike, so the state reaches
// the line at r = (eps_lo + t) / cu: uniform c2 and every state on the line
// give 1, uniform -1 per mille with c2 = -2 gives 0.5.
static double _Compressed_Ratio(double eps_lo, double X, double cu, double c2)
{
    const double t = (cu - c2) * X / c2;
    if (cu >= 0.0) return eps_lo / c2;
    if (t >= 0.0) return eps_lo / cu;
    return (eps_lo + t) / cu;
}

int XM_Strain_Utilisation(Querschnitt* section, const XM_Strain_State* state,
                          XM_Utilisation* out)
{
    if (!section || !state || !out) return 0;
    *out = {0.0, 0.0, 0.0};
    // The extremes and the groups' ranges of one measurement: the ranges are
    // those the extremes were formed of, in the same frame.
    struct XM_Strain_Extremes x;
    std::vector<Strain_Range>& ranges = _Kept_Ranges();
    std::vector<char>& measured = _Kept_Measured();
    Turned_Frame f = _Turn_By(section, state->angle);
    _Turned_Extremes(section, state, &f, &x, &ranges, &measured);
    const double X = x.one_sided_max;
    const double cu = section->strain_limits[0], c2 = section->strain_limits[1];
    const double su_low = section->strain_limits[2], su = section->strain_limits[3];
    for (int i = 0; i < XM_Count_Groups(section) && i < (int)ranges.size(); ++i) {
        const Querschnittsgruppe* group = XM_Get_Group(section, i);
        if (!measured[(size_t)i]) continue;
        const Strain_Range& r = ranges[(size_t)i];
        if (_Typ(group) == XM_LINE_TWO_SIDED) {
            if (su > 0.0) { _Record_Ratio(out, r.lo / su); _Record_Ratio(out, r.hi / su); }
            if (su_low < 0.0) { _Record_Ratio(out, r.lo / su_low); _Record_Ratio(out, r.hi / su_low); }
        } else if (c2 < 0.0 && X <= 0.0 && r.hi <= 0.0) {
            _Record_Ratio(out, _Compressed_Ratio(r.lo, X, cu, c2));
        } else {
            if (c2 > 0.0) { _Record_Ratio(out, r.lo / c2); _Record_Ratio(out, r.hi / c2); }
            if (cu < 0.0) { _Record_Ratio(out, r.lo / cu); _Record_Ratio(out, r.hi / cu); }
        }
        out->decisive_ratio = out->highest_ratio;
    }
    _Turn_Back(section, f);
    return 1;
}

// ---- neutral axis and partial resultants -------------------------------------------

// The zero-strain line of {theta, e0, k}: direction theta + pi/2 (in [0, 2*pi)
// for theta in [-pi/2, 3*pi/2)), its point nearest the origin at distance
// -e0/k along the gradient. Without usable curvature the line lies 1e10 out;
// the zero state, whose every point has strain 0, gives the origin.
int XM_Neutral_Axis(const Querschnitt* section, const XM_Strain_State* state, double* out)
{
    if (!section || !state || !out) return 0;
    const double theta = state->angle, e0 = state->strain, k = state->curvature;
    out[0] = theta < -PI / 2.0 ? theta + 2.5 * PI : theta + PI / 2.0;
    double d;
    if (e0 == 0.0 && k == 0.0) d = 0.0;
    else if (std::fabs(e0) > NO_CURVATURE * std::fabs(k)) d = e0 * k > 0.0 ? -NO_CURVATURE : NO_CURVATURE;
    else d = -e0 / k;
    out[1] = d * std::cos(theta);
    out[2] = d * std::sin(theta);
    return 1;
}

// Resultant of the laws as masked, and its point of action (0 for no force).
static void _Masked_Force(Querschnitt* section, const XM_Strain_State* state, double sf,
                          int mode, double* force, double* y, double* z)
{
    XM_Mask_Laws(section, mode);
    double R[4];
    XM_Calc_Resultants(section, state, sf, R);
    *force = R[XM_N];
    *y = R[XM_N] != 0.0 ? -R[XM_MZ] / R[XM_N] : 0.0;
    *z = R[XM_N] != 0.0 ? R[XM_MY] / R[XM_N] : 0.0;
}

int XM_Partial_Resultants(Querschnitt* section, const XM_Strain_State* state,
                          double strength_factor, XM_Partial_Forces* out)
{
    if (!section || !state || !out) return 0;
    _Masked_Force(section, state, strength_factor, 1, &out->tension, &out->tension_y,
                  &out->tension_z);
    _Masked_Force(section, state, strength_factor, 2, &out->compression, &out->compression_y,
                  &out->compression_z);
    XM_Mask_Laws(section, 0);
    return 1;
}
