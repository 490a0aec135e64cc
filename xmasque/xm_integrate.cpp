// xm_integrate.cpp - stress resultants of a strain state over a Querschnitt.
// The evaluation turns the section by the angle of the state, so that in the
// placed frame the strain is e0 + k*y with k >= 0. Every kernel cuts its
// geometry where the strain crosses a law segment bound and integrates each
// part with the formula of that segment: constant segments exactly, curved
// ones by Gauss-Legendre (3 points along lines and edges, 5 in the angle of a
// disc, in intervals of at most pi/8). Areas are integrated over their
// boundary by Green's theorem, so an opening is a loop of the opposite sense.
// Arc edges count as their chords.
// The resultant factors and the mode word are those of xm_state.
#include "xmasque/xm_integrate.h"
#include "lib/ctools_num.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// 3-point Gauss-Legendre on [0, 1], abscissae (1 -+ sqrt(0.6))/2 to 14 decimals.
const double GAUSS_T3[3] = {0.11270166537926, 0.5, 0.88729833462074};
const double GAUSS_W3[3] = {0.2777777777777778, 0.4444444444444444, 0.2777777777777778};
// 5-point Gauss-Legendre on [0, 1].
const double GAUSS_T5[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                       0.9530899229693319};
const double GAUSS_W5[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                       0.239314335249683, 0.1184634425280945};
const double CIRCLE_STEP = PI / 8.0;   // longest angular interval of one 5-point rule

// A straight part of a piece, between two placed points.
struct Part {
    double y1, z1, y2, z2;
};

}  // namespace

static int _Segment_Count(const XM_Law_Work_Area* work)
{
    int count = work->segment_count;
    if (count < 0) return 0;
    return count > XM_MAX_SEGMENTS ? XM_MAX_SEGMENTS : count;
}

// Strain of the work state at placed y, as the segments are searched with it
// (after the strain factor of the law modification).
static double _Search_Strain(const XM_Law_Work_Area* work, double y)
{
    double eps = work->work_state.strain + work->work_state.curvature * y;
    return eps * XM_Law_Modification_Factors(eps, nullptr, nullptr);
}

// Stress and (when wanted) tangent modulus of a segment at placed y.
static void _Sample(const XM_Law_Work_Area* work, const XM_Law_Segment* seg, double y,
                    double* stress, double* slope)
{
    double eps = work->work_state.strain + work->work_state.curvature * y;
    XM_Segment_Stress(seg, 1.0, eps, stress, slope);
}

// Cuts the straight piece a-b at the segment bounds: the ends are ordered by
// y, the segments walked upwards; visit receives every part that a segment of
// shape >= 0 takes. Strains beyond the last segment contribute nothing.
template <typename Visit>
static void _Walk_Piece(const XM_Law_Work_Area* work, Part piece, Visit visit)
{
    if (piece.y1 > piece.y2) piece = {piece.y2, piece.z2, piece.y1, piece.z1};
    double e2 = _Search_Strain(work, piece.y2);
    double ec = _Search_Strain(work, piece.y1);
    double yc = piece.y1, zc = piece.z1;
    for (int i = 0; i < _Segment_Count(work); ++i) {
        const XM_Law_Segment* seg = &work->segments[i];
        if (seg->upper <= ec) continue;
        if (seg->upper >= e2) {
            if (seg->shape >= 0) visit(seg, Part{yc, zc, piece.y2, piece.z2});
            return;
        }
        double frac = (seg->upper - ec) / (e2 - ec);
        double yn = yc + frac * (piece.y2 - yc), zn = zc + frac * (piece.z2 - zc);
        if (seg->shape >= 0) visit(seg, Part{yc, zc, yn, zn});
        yc = yn;
        zc = zn;
        ec = seg->upper;
    }
}

// Adds a point-like contribution F = sigma*w at (y, z) and its stiffness R = Et*w.
static void _Add_Point_Terms(XM_Resultants* out, double y, double z, double F, double R,
                             bool tangent)
{
    out->force[XM_N] += F;
    out->force[XM_MY] += z * F;
    out->force[XM_MZ] -= y * F;
    if (!tangent) return;
    double (*T)[4] = out->tangent;
    T[0][0] += R;         T[0][1] += z * R;     T[0][2] -= y * R;
    T[1][0] += y * R;     T[1][1] += y * z * R; T[1][2] -= y * y * R;
    T[2][0] += z * R;     T[2][1] += z * z * R; T[2][2] -= y * z * R;
}

// Warping terms of a contribution t (rows 0..2 filled) for the plane
// omega = p0 + p1*y + p2*z: B = int(sigma*omega) and the derivatives by the
// warping unknown, whose strain contribution is -warping*omega.
static void _Add_Plane_Terms(const XM_Strain_Plane* P, XM_Resultants* t, bool tangent)
{
    double p0 = P->strain, p1 = P->curvature_y, p2 = P->curvature_z;
    t->force[XM_B] = p0 * t->force[XM_N] + p2 * t->force[XM_MY] - p1 * t->force[XM_MZ];
    if (!tangent) return;
    double (*T)[4] = t->tangent;
    for (int i = 0; i < 3; ++i) T[i][3] = p0 * T[i][0] + p2 * T[i][1] - p1 * T[i][2];
    T[3][0] = -T[0][3];
    T[3][1] = -T[2][3];
    T[3][2] = T[1][3];
    T[3][3] = p0 * T[3][0] + p2 * T[3][1] - p1 * T[3][2];
}

// Adds a kernel's own record into out, with the warping terms of an active plane.
static void _Add_With_Plane(const XM_Strain_Plane* plane, XM_Resultants* t,
                            XM_Resultants* out, bool tangent)
{
    if (XM_Strain_Plane_Active(plane)) _Add_Plane_Terms(plane, t, tangent);
    XM_Add_Resultants(out, t, out);
}

int XM_Integrate_Points(const XM_Strain_Plane* plane, const XM_Law_Work_Area* work,
                        const PtrArr* points, double factor, XM_Resultants* out, int flags)
{
    if (!work || !points || !out) return 0;
    bool tangent = (flags & XM_INTEGRATE_TANGENT) != 0;
    XM_Resultants t = {};
    for (int i = 0; i < PtrArr_Count(points); ++i) {
        const XM_Point_Item* p = static_cast<const XM_Point_Item*>(PtrArr_Get(points, i));
        if (!p || !p->node) continue;
        double y = p->node->placed_y, z = p->node->placed_z;
        double sigma = 0.0, et = 0.0;
        XM_Prepared_Law_Stress(work, 1.0, work->work_state.strain + work->work_state.curvature * y,
                               &sigma, tangent ? &et : nullptr);
        _Add_Point_Terms(&t, y, z, sigma * p->area * factor, et * p->area * factor, tangent);
    }
    _Add_With_Plane(plane, &t, out, tangent);
    return 1;
}

// The sums of a part of an area edge under a constant stress s0, exactly.
// This and the Gauss point's sums are the area kernels' innermost steps, at
// every edge of every trial state: written into the kernels, not called.
[[gnu::always_inline]] static inline void _Constant_Part_Sums(double s0, const Part& p, double I[3])
{
    const double dy = p.y2 - p.y1;
    I[0] += s0 * dy * (p.z1 + p.z2) / 2.0;
    I[1] += s0 * dy * (p.z1 * p.z1 + p.z1 * p.z2 + p.z2 * p.z2) / 3.0;
    I[2] += s0 * dy * ((p.y1 + p.y2) * (p.z1 + p.z2) + p.y1 * p.z1 + p.y2 * p.z2) / 6.0;
}

// One Gauss point (y, z) of a part, its weight times dy w_dy, with the
// stress s and the tangent modulus et there.
[[gnu::always_inline]] static inline void _Gauss_Point_Sums(double w_dy, double y, double z, double s,
                                                            double et, bool tangent, double I[3],
                                                            double J[6])
{
    const double ws = w_dy * s * z;
    I[0] += ws;
    I[1] += ws * z;
    I[2] += ws * y;
    if (!tangent) return;
    const double we = w_dy * et * z;
    J[0] += we;
    J[1] += we * z;
    J[2] += we * y;
    J[3] += we * z * y;
    J[4] += we * y * y;
    J[5] += we * z * z;
}

// Sums of one part of an area edge along dy: I = int sigma*z*(1, z, y) dy and
// J = int Et*z*(1, z, y, z*y, y^2, z^2) dy; constant segments exactly.
static void _Edge_Part(const XM_Law_Work_Area* work, const XM_Law_Segment* seg, const Part& p,
                       bool tangent, double I[3], double J[6])
{
    double dy = p.y2 - p.y1;
    if (seg->shape == XM_SHAPE_CONSTANT) {
        double s0 = 0.0;
        _Sample(work, seg, 0.5 * (p.y1 + p.y2), &s0, nullptr);
        _Constant_Part_Sums(s0, p, I);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        double y = p.y1 + GAUSS_T3[i] * dy, z = p.z1 + GAUSS_T3[i] * (p.z2 - p.z1);
        double s = 0.0, et = 0.0;
        _Sample(work, seg, y, &s, tangent ? &et : nullptr);
        _Gauss_Point_Sums(GAUSS_W3[i] * dy, y, z, s, et, tangent, I, J);
    }
}

// Green's theorem for sigma = sigma(y): int int sigma dA = -oint sigma*z dy over
// a counter-clockwise loop, and likewise for the moments and the tangent.
int XM_Integrate_Area_Edge(const XM_Strain_Plane* plane, const XM_Law_Work_Area* work,
                           const Querschnittsknoten* start, const Querschnittsknoten* end,
                           double factor, XM_Resultants* out, int flags)
{
    if (!work || !start || !end || !out) return 0;
    if (start->placed_y == end->placed_y) return 1;
    bool tangent = (flags & XM_INTEGRATE_TANGENT) != 0;
    double sgn = start->placed_y < end->placed_y ? factor : -factor;
    double I[3] = {0.0, 0.0, 0.0}, J[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    _Walk_Piece(work, Part{start->placed_y, start->placed_z, end->placed_y, end->placed_z},
                [&](const XM_Law_Segment* seg, const Part& p) {
                    _Edge_Part(work, seg, p, tangent, I, J);
                });
    XM_Resultants t = {};
    t.force[XM_N] = -sgn * I[0];
    t.force[XM_MY] = -sgn * I[1] / 2.0;
    t.force[XM_MZ] = sgn * I[2];
    if (tangent) {
        double (*T)[4] = t.tangent;
        T[0][0] = -sgn * J[0];       T[0][1] = -sgn * J[1] / 2.0; T[0][2] = sgn * J[2];
        T[1][0] = -sgn * J[2];       T[1][1] = -sgn * J[3] / 2.0; T[1][2] = sgn * J[4];
        T[2][0] = -sgn * J[1] / 2.0; T[2][1] = -sgn * J[5] / 3.0; T[2][2] = sgn * J[3] / 2.0;
    }
    _Add_With_Plane(plane, &t, out, tangent);
    return 1;
}

// A law whose segments are all straight (constant or linear) and that no
// law modification scales: the steel and aluminium laws of the strain
// iteration. Such a law's stress and tangent at a strain are plain linear
// expressions, and the area kernel takes them in place (_Plain_Area_Edges).
static bool _Plain_Law(const XM_Law_Work_Area* work)
{
    if (XM_Law_Modification_Active()) return false;
    for (int i = 0; i < _Segment_Count(work); ++i) {
        const int shape = work->segments[i].shape;
        if (shape != XM_SHAPE_CONSTANT && shape != XM_SHAPE_LINEAR && shape >= 0) return false;
    }
    return true;
}

// The placed coordinates of a node, as the area kernels read them.
struct Placed_Coords {
    void operator()(const Querschnittsknoten* node, double* y, double* z) const
    {
        *y = node->placed_y;
        *z = node->placed_z;
    }
};

// The coordinates a node would be placed at in the section's frame turned to
// another angle (c, s its cosine and sine, (y0, z0) the placement's origin):
// what _Turn_Group_Nodes writes, formed where the kernel reads them.
struct Turned_Coords {
    double c, s, y0, z0;
    void operator()(const Querschnittsknoten* node, double* y, double* z) const
    {
        const double dy = node->y - y0;
        const double dz = node->z - z0;
        *y = c * dy + s * dz;
        *z = c * dz - s * dy;
    }
};

// The area kernel of a group under a plain law: every edge as
// XM_Integrate_Area_Edge integrates it (cut at the segment bounds, each part
// by its midpoint or the 3-point rule, the edge's record added to dst), with
// the stress and tangent of a straight segment written out: for factor 1 and
// no law modification XM_Segment_Stress gives scale*u + offset with
// u = inverse_strain*(eps - origin), offset for a constant segment, and the
// slope inverse_strain*scale, and the search strain is the strain itself.
// The same operations in the same order: the same sums to the last bit, at
// a fraction of the calls, for the edges of the rolled outlines' fillets at
// every trial state. The record is summed in locals and written once; the
// entries no edge adds to take their one "+ 0.0" (which turns -0 into +0
// and leaves every other value) once after the edges instead of once an
// edge. coords gives an edge end's coordinates in the kernel's frame. An
// active plane adds each edge's B = p0 N + p2 M_y - p1 M_z as _Add_With_Plane
// does; with the tangent the caller takes XM_Integrate_Area_Edge instead.
template <typename Coords>
static int _Plain_Area_Edges(const XM_Law_Work_Area* work, const PtrArr* members, double factor,
                             XM_Resultants* dst, int flags, const Coords& coords,
                             const XM_Strain_Plane* plane = nullptr)
{
    const bool tangent = (flags & XM_INTEGRATE_TANGENT) != 0;
    const int segments = _Segment_Count(work);
    const double e0 = work->work_state.strain, k = work->work_state.curvature;
    const int count = PtrArr_Count(members);
    void* const* items = members->items;
    double F0 = dst->force[XM_N], F1 = dst->force[XM_MY], F2 = dst->force[XM_MZ], F3 = dst->force[XM_B];
    const double p0 = plane ? plane->strain : 0.0, p1 = plane ? plane->curvature_y : 0.0;
    const double p2 = plane ? plane->curvature_z : 0.0;
    double T00 = dst->tangent[0][0], T01 = dst->tangent[0][1], T02 = dst->tangent[0][2];
    double T10 = dst->tangent[1][0], T11 = dst->tangent[1][1], T12 = dst->tangent[1][2];
    double T20 = dst->tangent[2][0], T21 = dst->tangent[2][1], T22 = dst->tangent[2][2];
    bool any = false;
    int result = 1;
    const Querschnittsknoten* last_node = nullptr;
    double last_y = 0.0, last_z = 0.0;
    for (int m = 0; m < count; ++m) {
        const Querschnittskante* e = static_cast<const Querschnittskante*>(items[m]);
        if (!e || !e->start || !e->end) {
            result = 0;
            continue;
        }
        // An outline's edges run end to start: the end just formed is this
        // edge's start (the same values, formed once).
        double y_s, z_s, y_e, z_e;
        if (e->start == last_node) {
            y_s = last_y;
            z_s = last_z;
        } else {
            coords(e->start, &y_s, &z_s);
        }
        coords(e->end, &y_e, &z_e);
        last_node = e->end;
        last_y = y_e;
        last_z = z_e;
        if (y_s == y_e) continue;
        any = true;
        const double sgn = y_s < y_e ? factor : -factor;
        double I[3] = {0.0, 0.0, 0.0}, J[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        Part piece = {y_s, z_s, y_e, z_e};
        if (piece.y1 > piece.y2) piece = {piece.y2, piece.z2, piece.y1, piece.z1};
        const double e2 = e0 + k * piece.y2;
        double ec = e0 + k * piece.y1;
        double yc = piece.y1, zc = piece.z1;
        for (int i = 0; i < segments; ++i) {
            const XM_Law_Segment* seg = &work->segments[i];
            if (seg->upper <= ec) continue;
            const bool last = seg->upper >= e2;
            Part p = {yc, zc, piece.y2, piece.z2};
            if (!last) {
                const double frac = (seg->upper - ec) / (e2 - ec);
                p.y2 = yc + frac * (piece.y2 - yc);
                p.z2 = zc + frac * (piece.z2 - zc);
            }
            const double dy = p.y2 - p.y1;
            if (seg->shape == XM_SHAPE_CONSTANT) {
                _Constant_Part_Sums(seg->scale * 0.0 + seg->offset, p, I);
            } else if (seg->shape == XM_SHAPE_LINEAR) {
                const double et = seg->inverse_strain * seg->scale;
                for (int g = 0; g < 3; ++g) {
                    const double y = p.y1 + GAUSS_T3[g] * dy, z = p.z1 + GAUSS_T3[g] * (p.z2 - p.z1);
                    const double u = seg->inverse_strain * ((e0 + k * y) - seg->origin);
                    _Gauss_Point_Sums(GAUSS_W3[g] * dy, y, z, seg->scale * u + seg->offset, et, tangent, I, J);
                }
            }
            if (last) break;
            yc = p.y2;
            zc = p.z2;
            ec = seg->upper;
        }
        const double N = -sgn * I[0], M_y = -sgn * I[1] / 2.0, M_z = sgn * I[2];
        F0 = F0 + N;
        F1 = F1 + M_y;
        F2 = F2 + M_z;
        if (plane) F3 = F3 + (p0 * N + p2 * M_y - p1 * M_z);
        if (tangent) {
            T00 = T00 + -sgn * J[0];
            T01 = T01 + -sgn * J[1] / 2.0;
            T02 = T02 + sgn * J[2];
            T10 = T10 + -sgn * J[2];
            T11 = T11 + -sgn * J[3] / 2.0;
            T12 = T12 + sgn * J[4];
            T20 = T20 + -sgn * J[1] / 2.0;
            T21 = T21 + -sgn * J[5] / 3.0;
            T22 = T22 + sgn * J[3] / 2.0;
        }
    }
    if (!any) return result;
    double* F = dst->force;
    double (*T)[4] = dst->tangent;
    F[XM_N] = F0;
    F[XM_MY] = F1;
    F[XM_MZ] = F2;
    F[XM_B] = plane ? F3 : F3 + 0.0;
    if (tangent) {
        T[0][0] = T00; T[0][1] = T01; T[0][2] = T02;
        T[1][0] = T10; T[1][1] = T11; T[1][2] = T12;
        T[2][0] = T20; T[2][1] = T21; T[2][2] = T22;
        for (int i = 0; i < 3; ++i) T[i][3] = T[i][3] + 0.0;
        for (int j = 0; j < 4; ++j) T[3][j] = T[3][j] + 0.0;
    } else {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) T[i][j] = T[i][j] + 0.0;
    }
    return result;
}

int XM_Integrate_Area_Edges(const XM_Strain_Plane* plane, const XM_Law_Work_Area* work,
                            const PtrArr* edges, double factor, XM_Resultants* out, int flags)
{
    if (!work || !edges || !out) return 0;
    const bool tangent = (flags & XM_INTEGRATE_TANGENT) != 0;
    const bool active = XM_Strain_Plane_Active(plane) != 0;
    if (_Plain_Law(work) && !(active && tangent))
        return _Plain_Area_Edges(work, edges, factor, out, flags, Placed_Coords{}, active ? plane : nullptr);
    int result = 1;
    const int count = PtrArr_Count(edges);
    for (int i = 0; i < count; ++i) {
        const Querschnittskante* e = static_cast<const Querschnittskante*>(PtrArr_Get(edges, i));
        if (!e || !XM_Integrate_Area_Edge(plane, work, e->start, e->end, factor, out, flags)) result = 0;
    }
    return result;
}

// One line item: its chord cut at the segment bounds, each part by its
// midpoint (constant segments) or the 3-point rule, weighted by f*t.
static void _Line_Item(const XM_Law_Work_Area* work, const XM_Line_Item* item, double factor,
                       XM_Resultants* out, bool tangent)
{
    const Querschnittskante* e = item->edge;
    if (!e || !e->start || !e->end) return;
    Part chord = {e->start->placed_y, e->start->placed_z, e->end->placed_y, e->end->placed_z};
    double ft = factor * item->thickness;
    _Walk_Piece(work, chord, [&](const XM_Law_Segment* seg, const Part& p) {
        double len = std::hypot(p.y2 - p.y1, p.z2 - p.z1);
        if (seg->shape == XM_SHAPE_CONSTANT) {
            double ym = 0.5 * (p.y1 + p.y2), zm = 0.5 * (p.z1 + p.z2), s0 = 0.0;
            _Sample(work, seg, ym, &s0, nullptr);
            _Add_Point_Terms(out, ym, zm, s0 * len * ft, 0.0, false);
            return;
        }
        for (int i = 0; i < 3; ++i) {
            double y = p.y1 + GAUSS_T3[i] * (p.y2 - p.y1), z = p.z1 + GAUSS_T3[i] * (p.z2 - p.z1);
            double s = 0.0, et = 0.0;
            _Sample(work, seg, y, &s, tangent ? &et : nullptr);
            double w = GAUSS_W3[i] * len * ft;
            _Add_Point_Terms(out, y, z, s * w, et * w, tangent);
        }
    });
}

int XM_Integrate_Line_Items(const XM_Law_Work_Area* work, const PtrArr* items, double factor,
                            XM_Resultants* out, int flags)
{
    if (!work || !items || !out) return 0;
    for (int i = 0; i < PtrArr_Count(items); ++i) {
        const XM_Line_Item* item = static_cast<const XM_Line_Item*>(PtrArr_Get(items, i));
        if (item) _Line_Item(work, item, factor, out, (flags & XM_INTEGRATE_TANGENT) != 0);
    }
    return 1;
}

// Sums of one angular part [pa, pb] of a disc: N_p, S_p = int sigma*y dA and
// the tangent sums E0..E3.
static void _Circle_Part(const XM_Law_Work_Area* work, const XM_Law_Segment* seg, double yc,
                         double zc, double r, double pa, double pb, bool tangent, double S[6])
{
    double dp = pb - pa;
    if (seg->shape == XM_SHAPE_CONSTANT) {
        double s0 = 0.0;
        _Sample(work, seg, yc - r * std::cos(0.5 * (pa + pb)), &s0, nullptr);
        double A = dp - std::cos(pa + pb) * std::sin(dp);
        double sa = std::sin(pa), sb = std::sin(pb);
        double Y = yc * A + (2.0 * r / 3.0) * (sa * sa * sa - sb * sb * sb);
        S[0] += s0 * r * r * A;
        S[1] += s0 * r * r * Y;
        return;
    }
    // The integrand is a trigonometric, not a polynomial, function of phi: one
    // 5-point rule over [0, pi] misses the second moment of an elastic disc by
    // 1.7 %; sub-intervals of at most pi/8 bring the error below 1e-10.
    int pieces = std::max(1, static_cast<int>(std::ceil(dp / CIRCLE_STEP)));
    double h = dp / pieces;
    for (int k = 0; k < pieces; ++k)
        for (int i = 0; i < 5; ++i) {
            double phi = pa + (k + GAUSS_T5[i]) * h, sp = std::sin(phi);
            double y = yc - r * std::cos(phi);
            double a = 2.0 * h * GAUSS_W5[i] * r * r * sp * sp;
            double s = 0.0, et = 0.0;
            _Sample(work, seg, y, &s, tangent ? &et : nullptr);
            S[0] += a * s;
            S[1] += a * s * y;
            if (!tangent) continue;
            S[2] += a * et;
            S[3] += a * et * y;
            S[4] += a * et * y * y;
            S[5] += a * et * (zc * zc + r * r * sp * sp / 3.0);
        }
}

// A disc swept by phi in [0, pi]: y = yc - r cos(phi), strip z = zc -+ r sin(phi),
// dA = 2 r^2 sin^2(phi) dphi; cut where the strain crosses a segment bound.
int XM_Integrate_Circle(const XM_Law_Work_Area* work, const Querschnittsknoten* centre,
                        double radius, XM_Resultants* out, double factor, int flags)
{
    if (!work || !centre || !out) return 0;
    if (radius == 0.0) return 1;
    bool tangent = (flags & XM_INTEGRATE_TANGENT) != 0;
    double r = std::fabs(radius), sgn = radius < 0.0 ? -factor : factor;
    double yc = centre->placed_y, zc = centre->placed_z;
    double e0 = work->work_state.strain, k = work->work_state.curvature;
    double S[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double e2 = _Search_Strain(work, yc + r), ec = _Search_Strain(work, yc - r), pc = 0.0;
    for (int i = 0; i < _Segment_Count(work); ++i) {
        const XM_Law_Segment* seg = &work->segments[i];
        if (seg->upper <= ec) continue;
        if (seg->upper >= e2) {
            if (seg->shape >= 0) _Circle_Part(work, seg, yc, zc, r, pc, PI, tangent, S);
            break;
        }
        double d = yc - (seg->upper - e0) / k;
        double pu = std::atan2(std::sqrt(std::fmax(0.0, r * r - d * d)), d);
        if (seg->shape >= 0) _Circle_Part(work, seg, yc, zc, r, pc, pu, tangent, S);
        pc = pu;
        ec = seg->upper;
    }
    out->force[XM_N] += sgn * S[0];
    out->force[XM_MY] += sgn * zc * S[0];
    out->force[XM_MZ] -= sgn * S[1];
    if (tangent) {
        double (*T)[4] = out->tangent;
        T[0][0] += sgn * S[2];      T[0][1] += sgn * zc * S[2]; T[0][2] -= sgn * S[3];
        T[1][0] += sgn * S[3];      T[1][1] += sgn * zc * S[3]; T[1][2] -= sgn * S[4];
        T[2][0] += sgn * zc * S[2]; T[2][1] += sgn * S[5];      T[2][2] -= sgn * zc * S[3];
    }
    return 1;
}

// Turns a record computed in a frame turned by beta back into the frame
// before: moments and the tangent's curvature rows and columns rotate with
// (c, s); row and column 3 only when the warping unknown takes part.
static void _Turn_Back(XM_Resultants* t, double c, double s, bool tangent, bool warping)
{
    double my = t->force[XM_MY], mz = t->force[XM_MZ];
    t->force[XM_MY] = c * my - s * mz;
    t->force[XM_MZ] = s * my + c * mz;
    if (!tangent) return;
    double (*T)[4] = t->tangent;
    auto turn = [c, s](double* a, double* b) {
        double u = *a, v = *b;
        *a = c * u - s * v;
        *b = s * u + c * v;
    };
    turn(&T[0][1], &T[0][2]);
    turn(&T[1][0], &T[2][0]);
    // R T R^T on the 2 x 2 block: rows, then columns.
    turn(&T[1][1], &T[2][1]);
    turn(&T[1][2], &T[2][2]);
    turn(&T[1][1], &T[1][2]);
    turn(&T[2][1], &T[2][2]);
    if (warping) {
        turn(&T[1][3], &T[2][3]);
        turn(&T[3][1], &T[3][2]);
    }
}

// The effective state of a group: the state plus the line's scaled pre-strain
// and, when the plane counts, the warping contribution -warping*omega. The
// pre-strain is a field of the placement frame, like the state and as the
// point strain reads it; the section is already turned by the state's angle,
// so its angle is reduced by that. Otherwise a curved pre-strain would turn
// with the state and the resultants would jump with the state's direction.
static XM_Strain_State _Effective_State(const XM_Strain_State& s, const Spannungsdehnungslinie* line,
                                        const XM_Strain_Plane* plane)
{
    XM_Strain_State pre = line->work.pre_strain;
    double scale = XM_Get_Pre_Strain_Scale();
    pre.strain *= scale;
    pre.curvature *= scale;
    pre.angle -= s.angle;
    if (plane) {
        XM_Strain_State from_plane;
        XM_Plane_To_Polar(plane, s.warping, &from_plane);
        XM_Add_Polar_States(&from_plane, &pre, &pre);
    }
    XM_Strain_State base = {0.0, s.strain, s.curvature, 0.0};
    XM_Strain_State w;
    XM_Add_Polar_States(&base, &pre, &w);
    return w;
}

// Last stage of a group's integration: the kernel of the group's type; 0 for an
// unknown type.
static int _Group_Kernel(Querschnittsgruppe* group, const XM_Law_Work_Area* work, double f,
                         XM_Resultants* dst, int flags)
{
    switch (group->type) {
    case XM_GROUP_POINTS:
        if (group->members) XM_Integrate_Points(nullptr, work, group->members, f, dst, flags);
        return 1;
    case XM_GROUP_AREA:
        return XM_Integrate_Area_Edges(nullptr, work, group->members, f, dst, flags);
    case XM_GROUP_CIRCLE:
        return XM_Integrate_Circle(work, group->centre, group->radius, dst, f, flags);
    case XM_GROUP_LINES:
        if (group->members) XM_Integrate_Line_Items(work, group->members, f, dst, flags);
        return 1;
    default:
        return 0;
    }
}

// A node's placed coordinates, kept while its group is integrated in a frame
// of its own.
struct Placed_Node {
    Querschnittsknoten* node;
    double y, z;
};

static std::vector<Placed_Node>& _Kept_Placed(void)
{
    static thread_local std::vector<Placed_Node> kept;
    return kept;
}

// Places the nodes the group's kernel reads in the section's frame turned to
// angle, as placing the whole section there would (XM_Place_Nodes), and keeps
// their placed coordinates in the section's frame: a group's own state
// (pre-strain, warping) turns only that group, and the section's other nodes
// need not move there and back at every trial state.
static void _Turn_Group_Nodes(Querschnittsgruppe* group, const XM_Placement& wanted, double angle,
                              std::vector<Placed_Node>* kept)
{
    kept->clear();
    const int slots = XM_Group_Node_Count(group);
    for (int i = 0; i <= slots; ++i) {
        Querschnittsknoten* node = i < slots ? XM_Group_Node(group, i)
                                             : (group->type == XM_GROUP_CIRCLE ? group->centre : nullptr);
        if (node) kept->push_back(Placed_Node{node, node->placed_y, node->placed_z});
    }
    double c, s;
    XM_Cos_Sin(angle, &c, &s);
    for (const Placed_Node& k : *kept) {
        const double dy = k.node->y - wanted.y0;
        const double dz = k.node->z - wanted.z0;
        k.node->placed_y = c * dy + s * dz;
        k.node->placed_z = c * dz - s * dy;
    }
}

// The kept coordinates back; a node kept twice gets the same values twice.
static void _Restore_Group_Nodes(const std::vector<Placed_Node>& kept)
{
    for (const Placed_Node& k : kept) {
        k.node->placed_y = k.y;
        k.node->placed_z = k.z;
    }
}

// Places the section's nodes where the section's integration left that to
// the first group that reads them as placed (*unplaced; null: they are).
static void _Place_For_Group(Querschnitt* section, bool* unplaced)
{
    if (!unplaced || !*unplaced) return;
    XM_Update_Querschnitt(section, 0);
    *unplaced = false;
}

// XM_Integrate_Group; unplaced as for _Place_For_Group.
static int _Integrate_Group(Querschnitt* section, Spannungsdehnungslinie* line,
                            const XM_Strain_State* state, Querschnittsgruppe* group,
                            double factor, XM_Resultants* out, int flags, bool* unplaced)
{
    if (!section || !line || !group || !out) return 0;
    if (factor == 0.0) return 1;
    const XM_Strain_State zero = {0.0, 0.0, 0.0, 0.0};
    const XM_Strain_State s = state ? *state : zero;
    const XM_Placement wanted = section->placement;
    bool tangent = (flags & XM_INTEGRATE_TANGENT) != 0;

    bool plane_counts = (section->options.flags & XM_OPTION_WARPING)
                        && XM_Strain_Plane_Active(&group->strain_plane);
    XM_Strain_Plane P = {};
    if (plane_counts)
        XM_Transform_Strain_Plane(&group->strain_plane, wanted.y0, wanted.z0, wanted.angle, &P);
    bool has_pre = line->work.pre_strain.strain != 0.0 || line->work.pre_strain.curvature != 0.0;

    XM_Strain_State w = s;
    bool own_frame = false;
    // An area group under a plain law reads its nodes in its own frame as
    // they are turned (Turned_Coords) instead of turning them there and back.
    bool turned_coords = false;
    Turned_Coords turned = {1.0, 0.0, wanted.y0, wanted.z0};
    std::vector<Placed_Node>& kept = _Kept_Placed();
    if (has_pre || (plane_counts && s.warping != 0.0)) {
        w = _Effective_State(s, line, plane_counts ? &P : nullptr);
        if (w.curvature != 0.0 && std::fabs(w.angle) > 1e-10) {
            own_frame = true;
            if (unplaced) XM_Update_Querschnitt_Unplaced(section, 0);
            else XM_Update_Querschnitt(section, 0);
            turned_coords = group->type == XM_GROUP_AREA && group->members && _Plain_Law(&line->work);
            if (turned_coords) {
                XM_Cos_Sin(wanted.angle + w.angle, &turned.c, &turned.s);
            } else {
                _Place_For_Group(section, unplaced);
                _Turn_Group_Nodes(group, wanted, wanted.angle + w.angle, &kept);
            }
            XM_Transform_Strain_Plane(&P, 0.0, 0.0, w.angle, &P);
        }
    }
    line->work.work_state = {0.0, w.strain, w.curvature, 0.0};
    if (!own_frame) _Place_For_Group(section, unplaced);

    XM_Resultants t = {};
    bool use_temp = plane_counts || own_frame;
    int result = turned_coords ? _Plain_Area_Edges(&line->work, group->members, factor, &t, flags, turned)
                               : _Group_Kernel(group, &line->work, factor, use_temp ? &t : out, flags);
    if (plane_counts) _Add_Plane_Terms(&P, &t, tangent);
    if (own_frame) {
        double c, sn;
        XM_Cos_Sin(w.angle, &c, &sn);
        _Turn_Back(&t, c, sn, tangent, plane_counts);
        if (!turned_coords) _Restore_Group_Nodes(kept);
    }
    if (use_temp) XM_Add_Resultants(out, &t, out);
    return result;
}

int XM_Integrate_Group(Querschnitt* section, Spannungsdehnungslinie* line,
                       const XM_Strain_State* state, Querschnittsgruppe* group,
                       double factor, XM_Resultants* out, int flags)
{
    return _Integrate_Group(section, line, state, group, factor, out, flags, nullptr);
}

// Resultant factors on the section's record: R_j *= f_j, T[i][j] *= f_p(i)*f_j
// with p the resultant conjugate to unknown i; a conjugate entry whose factor
// is 0 becomes 1e-6, which freezes its unknown while the Jacobian stays regular.
static void _Apply_Factors(XM_Resultants* t, bool tangent)
{
    const double* f = XM_Get_Resultant_Factors(nullptr);
    if (!f) return;
    static const int conjugate[4] = {XM_N, XM_MZ, XM_MY, XM_B};
    for (int j = 0; j < 4; ++j) t->force[j] *= f[j];
    if (!tangent) return;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            if (j == conjugate[i] && f[j] == 0.0) t->tangent[i][j] = 1e-6;
            else t->tangent[i][j] *= f[conjugate[i]] * f[j];
        }
}

// One group's share of the section's resultants: its factor (times the strength
// factor when the line is two-sided and the group has factor flags), its own
// line and its base line.
static int _Section_Group(Querschnitt* section, Querschnittsgruppe* group,
                          const XM_Strain_State* state, double strength_factor,
                          XM_Resultants* out, int flags, bool* unplaced)
{
    Spannungsdehnungslinie* line = group->line;
    double f = group->factor;
    if (line && (line->type & XM_LINE_TYP_MASK) == XM_LINE_TWO_SIDED && group->factor_flags != 0)
        f *= strength_factor;
    if (!_Integrate_Group(section, line, state, group, f, out, flags, unplaced)) return 0;
    Spannungsdehnungslinie* base = line->base;
    if (!base || line->base_factor == 0.0 || base == line) return 1;
    XM_Resultants b = {};
    int result = _Integrate_Group(section, base, state, group, f * line->base_factor, &b, flags, unplaced);
    XM_Add_Resultants(out, &b, out);
    return result;
}

int XM_Integrate_Querschnitt(Querschnitt* section, const XM_Strain_State* state,
                             XM_Resultants* out, double strength_factor, int flags)
{
    if (!section || !state || !out) return 0;
    const XM_Placement wanted = section->placement;
    double theta = state->angle;
    bool tangent = (flags & XM_INTEGRATE_TANGENT) != 0;
    // Turned by the state's angle, the nodes are placed when a group first
    // reads them as placed: the parts of a channel under warping read them
    // in frames of their own, every trial state.
    bool unplaced = theta != 0.0;
    if (theta != 0.0) XM_Set_Placement(section, wanted.y0, wanted.z0, wanted.angle + theta, 0);
    if (unplaced) XM_Update_Querschnitt_Unplaced(section, 0);
    else XM_Update_Querschnitt(section, 0);

    // The section's own sum is turned and scaled before it joins the caller's.
    XM_Resultants t = {};
    int result = 1;
    for (int i = 0; i < XM_Count_Groups(section); ++i) {
        Querschnittsgruppe* group = XM_Get_Group(section, i);
        if (!group || !_Section_Group(section, group, state, strength_factor, &t, flags, &unplaced))
            result = 0;
    }
    if (theta != 0.0) {
        _Turn_Back(&t, std::cos(theta), std::sin(theta), tangent,
                   (section->options.flags & XM_OPTION_WARPING) != 0);
        XM_Set_Placement_From(section, &wanted, 0);
    }
    _Apply_Factors(&t, tangent);
    if (tangent) {
        XM_Add_Resultants(out, &t, out);
    } else {
        for (int j = 0; j < 4; ++j) out->force[j] += t.force[j];
    }
    return result;
}

int XM_Calc_Resultants(Querschnitt* section, const XM_Strain_State* state,
                       double strength_factor, double* out)
{
    if (!out) return 0;
    for (int j = 0; j < 4; ++j) out[j] = 0.0;
    if (!section || !state) return 0;
    XM_Resultants t = {};
    int result = XM_Integrate_Querschnitt(section, state, &t, strength_factor,
                                          XM_INTEGRATE_RESULTANTS);
    std::memcpy(out, t.force, sizeof t.force);
    return result;
}

int XM_Calc_Resultants_Tangent(Querschnitt* section, const XM_Strain_State* state,
                               double strength_factor, XM_Resultants* out)
{
    if (out) std::memset(out, 0, sizeof *out);
    if (!section || !state || !out) return 0;
    return XM_Integrate_Querschnitt(section, state, out, strength_factor, 255);
}

int XM_Point_Strain_Stress(const Querschnitt* section, const Querschnittsgruppe* group,
                           const XM_Strain_State* state, double y, double z,
                           double* strain, double* stress)
{
    (void)section;
    if (!strain && !stress) return 1;
    const XM_Strain_State zero = {0.0, 0.0, 0.0, 0.0};
    const XM_Strain_State s = state ? *state : zero;
    // The same angles at every node of a net: cos and sin kept (XM_Cos_Sin).
    double c, sn;
    XM_Cos_Sin(s.angle, &c, &sn);
    double eps = s.strain + s.curvature * (y * c + z * sn);
    const Spannungsdehnungslinie* line = group ? group->line : nullptr;
    if (group) {
        const XM_Strain_State& pre = line ? line->work.pre_strain : zero;
        if (pre.strain != 0.0 || pre.curvature != 0.0)
        {
            double pc, ps;
            XM_Cos_Sin(pre.angle, &pc, &ps);
            eps += XM_Get_Pre_Strain_Scale() * (pre.strain + pre.curvature * (y * pc + z * ps));
        }
        const XM_Strain_Plane& p = group->strain_plane;
        eps -= s.warping * (p.strain + p.curvature_y * y + p.curvature_z * z);
    }
    if (strain) *strain = eps;
    if (!stress) return 1;
    *stress = 0.0;
    if (line && line->work.segment_count > 0)
        XM_Prepared_Law_Stress(&line->work, 1.0, eps, stress, nullptr);
    return 1;
}
