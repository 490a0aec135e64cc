// xm_concrete.cpp - reinforced-concrete front end of the nonlinear engine.
// The section is one area group of concrete (a closed polygon of straight
// edges) and one point group per bar. Forces are moments about the origin of
// the section; the front end reports the moments of the state about the
// centroid of the concrete. The reinforcement design scales the flagged steel
// groups (factor_flags) by the strength factor; its safety factor follows the
// steel strain from 2.1 down to 1.75 unless given.
#include "xmasque/xm_concrete.h"
#include "lib/ctools_num.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "xmasque/xm_integrate.h"
#include "xmasque/xm_props.h"

namespace {

const double DEGREES = 57.29577951308232;
const int CIRCLE_POINTS = 32;
const XM_Solver_Options RC_OPTIONS = {1e-6, 100};
const int FIBRES_CONCRETE_TO_STEEL = 0x20;   // lowest one-sided, highest two-sided fibre

// Where an evaluation point lies and which line it belongs to.
struct Evaluation_Point {
    double                        y, z;
    const Querschnittsgruppe*     group;
};

}  // namespace

// The current section (borrowed) and the centroid switch: 1 leaves the forces
// at the origin, 0 takes the input moments about the centroid of the concrete.
static Querschnitt* s_rc_section = nullptr;
static int s_rc_section_set = 0;
static int s_centroid_switch = 1;

// ---- building -----------------------------------------------------------------

static Querschnittsknoten* _Add_Node(Querschnitt* section, int id, double y, double z)
{
    Querschnittsknoten* node = XM_New_Node(id, y, z);
    if (node && XM_Add_Node(section, node)) return node;
    XM_Free_Node(node);
    return nullptr;
}

static Querschnittskante* _Add_Edge(Querschnitt* section, Querschnittsgruppe* area, int id,
                                    Querschnittsknoten* a, Querschnittsknoten* b)
{
    Querschnittskante* edge = XM_New_Edge(id, a, b, 0.0);
    if (!edge) return nullptr;
    if (!XM_Add_Edge(section, edge)) {
        XM_Free_Edge(edge);
        return nullptr;
    }
    return XM_Add_Edge_To_Area(area, edge) ? edge : nullptr;
}

static bool _Add_Group(Querschnitt* section, Querschnittsgruppe* group)
{
    if (group && XM_Add_Group(section, group)) return true;
    XM_Free_Group(group);
    return false;
}

// The concrete polygon, nodes 1..n, edges 1..n (the last one closes it).
static bool _Build_Outline(Querschnitt* section, Spannungsdehnungslinie* line, int n,
                           const double* y, const double* z)
{
    Querschnittsgruppe* area = XM_New_Area_Group(1, line);
    if (!_Add_Group(section, area)) return false;
    Querschnittsknoten* first = _Add_Node(section, 1, y[0], z[0]);
    Querschnittsknoten* previous = first;
    if (!first) return false;
    for (int i = 1; i < n; ++i) {
        Querschnittsknoten* node = _Add_Node(section, i + 1, y[i], z[i]);
        if (!node || !_Add_Edge(section, area, i, previous, node)) return false;
        previous = node;
    }
    return _Add_Edge(section, area, n, previous, first) != nullptr;
}

// Bar i is node i+1 and point group i+2.
static bool _Build_Bars(Querschnitt* section, Spannungsdehnungslinie* line, int m,
                        const double* y, const double* z, const double* area)
{
    for (int i = 0; i < m; ++i) {
        Querschnittsknoten* node = _Add_Node(section, i + 1, y[i], z[i]);
        if (!node) return false;
        Querschnittsgruppe* group = XM_New_Point_Group(i + 2, line);
        if (!_Add_Group(section, group) || !XM_Add_Point(group, node, area[i])) return false;
    }
    return true;
}

static Spannungsdehnungslinie* _Add_Line_Copy(Querschnitt* section,
                                              const Spannungsdehnungslinie* line)
{
    Spannungsdehnungslinie* copy = XM_Duplicate_Stress_Strain_Line(line);
    if (copy && XM_Add_Stress_Strain_Line(section, copy)) return copy;
    XM_Free_Stress_Strain_Line(copy);
    return nullptr;
}

Querschnitt* XM_New_RC_Querschnitt(int id, int n, const double* y, const double* z, int m,
                                   const double* bar_y, const double* bar_z,
                                   const double* bar_area, const Spannungsdehnungslinie* concrete,
                                   const Spannungsdehnungslinie* steel)
{
    const bool outline = n > 2, bars = m > 0;
    if (outline && (!y || !z || !concrete)) return nullptr;
    if (bars && (!bar_y || !bar_z || !bar_area || !steel)) return nullptr;
    if ((outline ? (long long)n : 0LL) + (bars ? m : 0) > XM_RC_POINT_COUNT) return nullptr;
    if (!concrete) concrete = XM_Find_Builtin_Line("B25");
    if (!steel) steel = XM_Find_Builtin_Line("BSt 500 SA");
    Querschnitt* section = XM_New_Querschnitt(id, 0);
    if (!section) return nullptr;
    Spannungsdehnungslinie* c = _Add_Line_Copy(section, concrete);
    Spannungsdehnungslinie* s = c ? _Add_Line_Copy(section, steel) : nullptr;
    bool ok = c && s;
    if (ok && outline) ok = _Build_Outline(section, c, n, y, z);
    if (ok && bars) ok = _Build_Bars(section, s, m, bar_y, bar_z, bar_area);
    if (ok) return section;
    XM_Free_Querschnitt(section);
    return nullptr;
}

// ---- current section ---------------------------------------------------------------

int XM_Set_RC_Section(Querschnitt* section, int mode, int reset)
{
    if (s_rc_section_set && reset) XM_Clear_RC_Section();
    if (!section) return 0;
    s_rc_section = section;
    s_rc_section_set = 1;
    s_centroid_switch = mode == 1;
    return 1;
}

int XM_Clear_RC_Section(void)
{
    const int was_set = s_rc_section_set;
    s_rc_section = nullptr;
    s_rc_section_set = 0;
    return was_set;
}

// ---- evaluation points ---------------------------------------------------------------

// The evaluation points of a group in order; false for an unknown type. Circle:
// 32 points on the radius of the 32-gon with the disc's area, clockwise for a
// negative radius.
static bool _Group_Points(const Querschnittsgruppe* g, std::vector<Evaluation_Point>* points)
{
    switch (g->type) {
    case XM_GROUP_POINTS:
    case XM_GROUP_LINES:
        for (int k = 0; k < XM_Group_Node_Count(g); ++k) {
            const Querschnittsknoten* node = XM_Group_Node(g, k);
            if (node) points->push_back({node->y, node->z, g});
        }
        return true;
    case XM_GROUP_AREA:
        for (int k = 0; k < XM_Group_Node_Count(g); k += 2) {
            const Querschnittsknoten* node = XM_Group_Node(g, k);
            if (node) points->push_back({node->y, node->z, g});
        }
        return true;
    case XM_GROUP_CIRCLE: {
        if (!g->centre) return true;
        const double step = PI / 16.0;
        const double r = std::fabs(g->radius) * std::sqrt(step / std::sin(step));
        const double sense = g->radius < 0.0 ? -1.0 : 1.0;
        for (int j = 0; j < CIRCLE_POINTS; ++j)
            points->push_back({g->centre->y + r * std::cos(j * step),
                               g->centre->z + sense * r * std::sin(j * step), g});
        return true;
    }
    default:
        return false;
    }
}

static bool _Evaluation_Points(const Querschnitt* section, std::vector<Evaluation_Point>* points)
{
    for (int i = 0; i < XM_Count_Groups(section); ++i) {
        const Querschnittsgruppe* g = XM_Get_Group(section, i);
        if (g && !_Group_Points(g, points)) return false;
    }
    return true;
}

static double _Point_Strain(const XM_Strain_State& s, const Evaluation_Point& p)
{
    return s.strain + s.curvature * (p.y * std::cos(s.angle) + p.z * std::sin(s.angle));
}

int XM_RC_Point_Results(Querschnitt* section, const XM_Strain_State* state, XM_RC_Result* out)
{
    if (!section || !state || !out) return 0;
    std::vector<Evaluation_Point> points;
    if (!_Evaluation_Points(section, &points) || (int)points.size() > XM_RC_POINT_COUNT) return 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const double eps = _Point_Strain(*state, points[i]);
        double sigma = 0.0;
        XM_Line_Stress(points[i].group->line, eps, &sigma);
        out->field[XM_RC_STRAINS + i] = eps;
        out->field[XM_RC_STRESSES + i] = sigma;
    }
    return 1;
}

// ---- analyses ----------------------------------------------------------------------

// Centroid of the one-sided groups.
static void _Concrete_Centroid(Querschnitt* section, double* y_c, double* z_c)
{
    XM_Section_Values_Record v;
    XM_Section_Values(section, XM_TAKE_CONCRETE, 1, &v);
    *y_c = v.y_c;
    *z_c = v.z_c;
}

// N, My, Mz of R with the moments about (y_c, z_c), divided by f (0 for f = 0).
static void _Forces_About(const double* R, double y_c, double z_c, double f, double* out)
{
    const double r = f != 0.0 ? 1.0 / f : 0.0;
    out[0] = R[XM_N] * r;
    out[1] = (R[XM_MY] - z_c * R[XM_N]) * r;
    out[2] = (R[XM_MZ] + y_c * R[XM_N]) * r;
}

// Common output: strain and angle of the state, strain extremes, neutral axis
// (unless left out), centroid and the evaluation points.
static bool _Common_Output(Querschnitt* section, const XM_Strain_State& s, bool axis,
                           XM_RC_Result* out)
{
    double* f = out->field;
    f[XM_RC_STATE_STRAIN] = s.strain;
    f[XM_RC_STATE_ANGLE] = s.angle * DEGREES;
    struct XM_Strain_Extremes x;
    if (!XM_Get_Strain_Extremes(section, &s, &x)) return false;
    f[XM_RC_EXTREMES] = x.two_sided_min;
    f[XM_RC_EXTREMES + 1] = x.one_sided_min;
    f[XM_RC_EXTREMES + 2] = x.one_sided_max;
    f[XM_RC_EXTREMES + 3] = x.two_sided_max;
    if (axis) {
        double na[3];
        if (!XM_Neutral_Axis(section, &s, na)) return false;
        f[XM_RC_AXIS_ANGLE] = na[0] * DEGREES;
        f[XM_RC_AXIS_POINT] = na[1];
        f[XM_RC_AXIS_POINT + 1] = na[2];
    }
    _Concrete_Centroid(section, &f[XM_RC_CENTROID], &f[XM_RC_CENTROID + 1]);
    return XM_RC_Point_Results(section, &s, out) != 0;
}

static bool _Fibre_State(Querschnitt* section, const XM_RC_Input& in, XM_Strain_State* s)
{
    const XM_Fibre_Strains fibres = {in.in1 / DEGREES, in.in2, in.in3};
    const int flags = in.in4 == 1.0 ? XM_FIBRE_HIGH_ONE_SIDED : FIBRES_CONCRETE_TO_STEEL;
    return XM_State_From_Fibre_Strains(section, &fibres, flags, s) != 0;
}

// Output of a state: its resultants about the centroid and the common output.
static bool _State_Output(Querschnitt* section, const XM_Strain_State& s, double y_c, double z_c,
                          XM_RC_Result* out)
{
    double R[4];
    if (!XM_Calc_Resultants(section, &s, 1.0, R)) return false;
    _Forces_About(R, y_c, z_c, 1.0, &out->field[XM_RC_STATE_FORCES]);
    return _Common_Output(section, s, true, out);
}

// Type 1: the state of given edge strains.
static bool _Edge_Strains(Querschnitt* section, const XM_RC_Input& in, double y_c, double z_c,
                          XM_RC_Result* out)
{
    XM_Strain_State s;
    return _Fibre_State(section, in, &s) && _State_Output(section, s, y_c, z_c, out);
}

// Type 2: the state of given forces; a state beyond the limit strains up to a
// utilisation of 1.2 is replaced by the limit state when that carries the forces.
static bool _Given_Forces(Querschnitt* section, const double* F, double y_c, double z_c,
                          XM_RC_Result* out)
{
    XM_State_Result r;
    std::memset(&r, 0, sizeof r);
    if (!XM_Solve_Strain_State_Robust(section, F, 1.0, &RC_OPTIONS, &r, 0)) return false;
    XM_Utilisation u;
    if (!XM_Strain_Utilisation(section, &r.state, &u)) return false;
    XM_Strain_State s = r.state;
    if (u.decisive_ratio > 1.0) {
        if (u.decisive_ratio >= 1.2) return false;
        XM_Limit_Result limit;
        std::memset(&limit, 0, sizeof limit);
        if (!XM_Calc_Limit_State(section, F, 1.0, &RC_OPTIONS, &limit, 0) ||
            limit.load_factor <= 0.995)
            return false;
        s = limit.state;
    }
    return _State_Output(section, s, y_c, z_c, out);
}

// Type 3: the limit load factor of the forces.
static bool _Limit_Load(Querschnitt* section, const double* F, double y_c, double z_c,
                        XM_RC_Result* out)
{
    XM_Limit_Result limit;
    std::memset(&limit, 0, sizeof limit);
    if (!XM_Calc_Limit_State(section, F, 1.0, &RC_OPTIONS, &limit, 0)) return false;
    out->field[XM_RC_LOAD_FACTOR] = limit.load_factor;
    _Forces_About(limit.resultants, y_c, z_c, limit.load_factor, &out->field[XM_RC_STATE_FORCES]);
    return _Common_Output(section, limit.state, true, out);
}

// The quick step of the reinforcement design: when the lowest factor carries
// the forces with the safety factor, it is the design.
static bool _Quick_Design(Querschnitt* section, const double* F, const XM_Design_Limits& L,
                          double A_c, XM_Design_Result* out)
{
    if (!(L.lowest >= 0.0001 && L.steel_area > 0.0 && A_c >= 0.0001)) return false;
    XM_Limit_Result r;
    std::memset(&r, 0, sizeof r);
    if (!XM_Calc_Limit_State(section, F, L.lowest, &RC_OPTIONS, &r, 0)) return false;
    double gamma;
    XM_Safety_Factor(section, &r.state, L.gamma >= 0.0001 ? L.gamma : 0.0, &gamma, nullptr);
    if (r.load_factor / gamma <= 1.0) return false;
    out->limit = r;
    out->strength_factor = L.lowest;
    out->design_code = XM_DESIGN_LOWEST_SUFFICES;
    return true;
}

// Type 4: the strength factor on the flagged steel groups that carries the
// forces with the safety factor in4, between in5 per cent of the concrete
// area (as a factor on the steel area) and in6.
static bool _Reinforcement(Querschnitt* section, const double* F, const XM_RC_Input& in,
                           double y_c, double z_c, XM_RC_Result* out)
{
    XM_Section_Values_Record concrete, steel;
    XM_Section_Values(section, XM_TAKE_CONCRETE, 1, &concrete);
    XM_Section_Values(section, XM_TAKE_STEEL_FACTORED, 1, &steel);
    const double A_c = concrete.area, A_s = steel.area;
    const XM_Design_Limits limits = {A_s != 0.0 ? A_c / A_s * 0.01 * in.in5 : 0.0,
                                     A_c * in.in6 * 100.0, A_s, in.in4};
    XM_Design_Result d;
    std::memset(&d, 0, sizeof d);
    if (!_Quick_Design(section, F, limits, A_c, &d)) {
        XM_Design_Strength_Factor(section, F, &limits, &RC_OPTIONS, &d);
        if (d.design_code & XM_DESIGN_NO_LIMIT_STATE) return false;
    }
    double R[4];
    if (!XM_Calc_Resultants(section, &d.limit.state, d.strength_factor, R)) return false;
    out->field[XM_RC_LOAD_FACTOR] = d.limit.load_factor;
    out->field[XM_RC_STRENGTH_FACTOR] = d.strength_factor;
    _Forces_About(R, y_c, z_c, d.limit.load_factor, &out->field[XM_RC_STATE_FORCES]);
    return _Common_Output(section, d.limit.state, false, out);
}

// Depth of point B beyond point A along the gradient of the state, whose
// neutral axis has the direction theta (A, B and P as {y, z}).
static double _Depth(double theta, const double* A, const double* B)
{
    return std::sin(theta) * (B[0] - A[0]) - std::cos(theta) * (B[1] - A[1]);
}

// Type 5: tension and compression resultants of given edge strains, lever arm,
// neutral-axis depth x from the most compressed concrete point A and the
// effective depth d of the most elongated bar B.
static bool _Partial_Forces(Querschnitt* section, const XM_RC_Input& in, XM_RC_Result* out)
{
    double* f = out->field;
    XM_Strain_State s;
    XM_Partial_Forces p;
    if (!_Fibre_State(section, in, &s) || !XM_Partial_Resultants(section, &s, 1.0, &p)) return false;
    std::memcpy(&f[XM_RC_TENSION], &p, sizeof p);
    if (p.tension == 0.0 && p.compression == 0.0) return true;
    if (p.tension != 0.0 && p.compression != 0.0)
        f[XM_RC_LEVER_ARM] = std::hypot(p.tension_y - p.compression_y, p.tension_z - p.compression_z);
    double na[3];
    std::vector<Evaluation_Point> points;
    if (!XM_Neutral_Axis(section, &s, na) || !_Evaluation_Points(section, &points)) return false;
    double l = XM_NO_LIMIT, m = -XM_NO_LIMIT, A[2] = {0.0, 0.0}, B[2] = {0.0, 0.0};
    for (const Evaluation_Point& q : points) {
        const double eps = _Point_Strain(s, q);
        const int type = q.group->type;
        const bool concrete = type == XM_GROUP_AREA || type == XM_GROUP_CIRCLE;
        if (concrete && eps < l) {
            l = eps;
            A[0] = q.y;
            A[1] = q.z;
        }
        if (!concrete && eps > m) {
            m = eps;
            B[0] = q.y;
            B[1] = q.z;
        }
    }
    // Without a concrete point or a bar (l or m left at their start) nothing is measured.
    if (l == XM_NO_LIMIT || m == -XM_NO_LIMIT) return true;
    if (m < 0.0) B[0] = B[1] = 0.0;
    else if (l > 0.0) A[0] = A[1] = 0.0;
    else if (!(l < 0.0 && m > 0.0)) return true;
    f[XM_RC_DEPTH_X] = _Depth(na[0], A, &na[1]);
    f[XM_RC_DEPTH_D] = _Depth(na[0], A, B);
    return true;
}

int XM_RC_Analysis(int type, const XM_RC_Input* input, XM_RC_Result* out)
{
    if (!input || !out) return 0;
    std::memset(out, 0, sizeof *out);
    Querschnitt* section = s_rc_section;
    if (!section) return 1;
    XM_Invalidate(section, XM_STATE_INVALIDATE_MASK);
    const XM_RC_Input& in = *input;
    // Forces of types 2 to 4 as used, and moved back to the origin for the engine.
    double y_c = 0.0, z_c = 0.0;
    if (!s_centroid_switch) _Concrete_Centroid(section, &y_c, &z_c);
    const double used[3] = {in.in1, in.in2 - in.in1 * z_c, in.in3 + in.in1 * y_c};
    const double F[4] = {used[0], used[1] + z_c * used[0], used[2] - y_c * used[0], 0.0};
    bool ok = false;
    switch (type) {
    case 1: ok = _Edge_Strains(section, in, y_c, z_c, out); break;
    case 2: ok = _Given_Forces(section, F, y_c, z_c, out); break;
    case 3: ok = _Limit_Load(section, F, y_c, z_c, out); break;
    case 4: ok = _Reinforcement(section, F, in, y_c, z_c, out); break;
    case 5: ok = _Partial_Forces(section, in, out); break;
    default: break;
    }
    if (ok && type >= 2 && type <= 4) std::memcpy(&out->field[XM_RC_FORCES], used, sizeof used);
    if (!ok) std::memset(out, 0, sizeof *out);
    return 1;
}

int XM_RC_Strain_State(Querschnitt* section, const double* forces, XM_Strain_State* out)
{
    if (!section || !forces || !out) return 0;
    XM_State_Result r;
    std::memset(&r, 0, sizeof r);
    const int ok = XM_Solve_Strain_State_Robust(section, forces, 1.0, &RC_OPTIONS, &r, 0);
    *out = r.state;
    return ok;
}

int XM_RC_Design_Estimate(Querschnitt* section, const double* forces,
                          const XM_Design_Limits* limits, const double* values,
                          XM_Design_Result* out)
{
    if (!section || !forces || !limits || !values || !out) return 0;
    return _Quick_Design(section, forces, *limits, values[0], out) ? 1 : 0;
}
