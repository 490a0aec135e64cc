// dwqb_outline.cpp - outlines of the plates.
// Every corner of an outline lies at a node and is shared by two line sides:
// the face of the line arriving at the node (material on the walker's left)
// and the face of the line leaving it, neighbours in the angular order of the
// winged-edge structure. Faces that meet are cut at their intersection, which
// the hybrid solver finds on the curves u -> _Line_Point(u, v); nearly
// parallel faces are cut on the mitre line through the node. A fillet of
// radius r is the arc tangent to both faces: its centre is the intersection of
// the two faces moved by r towards the side on which they enclose less than
// 180 degrees. At a junction the fillet is split at its midpoint M into the
// fillet pieces of the two lines, and both end pieces run between M and the
// node. Every failure is reported on standard output and the corner falls
// back: a failed intersection to the mitre, a failed fillet to the sharp
// corner, a failed rotated cut to the square cut.
#include "dwqb/dwqb_outline.h"

#include <cmath>
#include <cstdio>

#include "xmasque/xm_hybrid.h"

static const DWQB_Outline_Segment TEMPLATE = {DWQB_SEG_HIDDEN, 0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                              -1.0, 1.0, -1.0, -1.0, nullptr};
static const double RADIUS_TOL = 1e-6;        // smaller fillet radii and rotations count as 0
static const double PARALLEL_LIMIT = 0.01;    // |T_in x T_out| up to this: nearly parallel faces
static const double CORNER_EPSILON = 1e-10;   // squared residual of a face intersection
static const double FILLET_AREA_SHARE = 0.0002;   // a fillet's loss per full turn, of the plates' area
static const int    FILLET_MAX_PIECES = 64;
static const double PI = 3.14159265358979323846;
static const int    SOLVE_EVALUATIONS = 50;
static const double AXIS_TOL = 1e-7;

// Solve context of _Intersect_Line_Curves: two curves, their thickness
// offsets and the residual limit.
static const DWQB_Line_Geometry* s_curve_1 = nullptr;
static const DWQB_Line_Geometry* s_curve_2 = nullptr;
static double s_offset_1 = 0.0;
static double s_offset_2 = 0.0;
static double s_epsilon = CORNER_EPSILON;

// One side of a corner: a line with the face that meets the node and the two
// segments it gets there.
struct Corner_Side {
    DWQB_Line*            line;
    DWQB_Outline_Segment* fillet;
    DWQB_Outline_Segment* end;
    bool   arriving;   // the walk arrives at the node on this face
    double v;          // the face: -1 right, +1 left
    double u_end;      // line parameter of the node
    double s;          // +1 right face, -1 left face: the face moves by s*r into the plate
    double radius;     // fillet radius of this corner
};

static Corner_Side _Corner_Side(DWQB_Line* line, int k, bool arriving,
                                DWQB_Outline_Segment* fillet, DWQB_Outline_Segment* end)
{
    Corner_Side side = {line, fillet, end, arriving, 0.0, 0.0, 0.0, 0.0};
    bool right = k == DWQB_CORNER_RIGHT;
    side.v = right ? -1.0 : 1.0;
    side.s = right ? 1.0 : -1.0;
    // An arriving right face and a leaving left face meet the node at end b.
    bool at_b = arriving == right;
    side.u_end = at_b ? 1.0 : -1.0;
    if (line) {
        int corner = right ? (at_b ? DWQB_FILLET_B_RIGHT : DWQB_FILLET_A_RIGHT)
                           : (at_b ? DWQB_FILLET_B_LEFT : DWQB_FILLET_A_LEFT);
        side.radius = line->fillet[corner];
    }
    return side;
}

static bool _Present(const Corner_Side& side)
{
    return side.line && side.fillet && side.end;
}

static bool _Is_Plate(const Corner_Side& side)
{
    return _Present(side) && side.line->kind != 1;
}

static void _Face_Point(const Corner_Side& side, double u, double* y, double* z)
{
    _Line_Point(u, side.v, &side.line->geometry, y, z);
}

static void _Set_Points(DWQB_Outline_Segment* seg, double y1, double z1, double y2, double z2)
{
    seg->y1 = y1;
    seg->z1 = z1;
    seg->y2 = y2;
    seg->z2 = z2;
}

static void _Set_Params(DWQB_Outline_Segment* seg, double u1, double v1, double u2, double v2)
{
    seg->u_1 = u1;
    seg->v_1 = v1;
    seg->u_2 = u2;
    seg->v_2 = v2;
}

static void _Straight_Piece(DWQB_Outline_Segment* seg, double y1, double z1, double y2,
                            double z2, double u1, double v1, double u2, double v2)
{
    *seg = TEMPLATE;
    seg->flags = DWQB_SEG_USED;
    _Set_Points(seg, y1, z1, y2, z2);
    _Set_Params(seg, u1, v1, u2, v2);
}

// Sagitta of a fillet piece of radius rho on the chord d: s = |rho| -
// sqrt(rho^2 - d^2/4) (|rho| for a chord beyond the diameter), negative for
// rho > 0, where the arc bulges to the right of the walk (a salient corner).
static double _Fillet_Sagitta(double rho, double d)
{
    double under = rho * rho - d * d * 0.25;
    double s = under <= 0.0 ? std::fabs(rho) : std::fabs(rho) - std::sqrt(under);
    return rho > 0.0 ? -s : s;
}

// The plates' area, sum of length x mean thickness over the lines of kind 0:
// the measure the fillets' chords are held to.
static double _Plate_Area(void)
{
    double area = 0.0;
    for (const DWQB_Line* line = DWQB_Model.first_line; line; line = line->next)
        if (line->kind == 0) area += line->geometry.length * (line->t_a + line->t_b) * 0.5;
    return area;
}

// The area a fillet of radius r and angle theta loses as its polygon of m
// steps (DWQB_Outline_Chords): m tangents at a root fillet leave
// r^2 m (tan(theta/2m) - theta/2m) of the arc's side to the void, m inscribed
// chords at a salient corner cut r^2 m (theta/m - sin(theta/m))/2 off.
static double _Fillet_Loss(double r, double theta, int m, bool tangents)
{
    const double step = theta / m;
    if (tangents) return step < PI ? r * r * m * (std::tan(step * 0.5) - step * 0.5) : HUGE_VAL;
    return r * r * m * (step - std::sin(step)) * 0.5;
}

// Steps m of a fillet piece on the chord d with the sagitta given, of radius
// r = (d^2/4 + s^2)/(2 |s|) and angle theta = 4 atan(2 |s| / d): the least
// whose polygon loses at most the share FILLET_AREA_SHARE (0.02 %) of the
// plates' area A per full turn of arc (theta / 2 pi of it). The four
// quarter-circle root radii of an I section so lose at most 0.02 % of its
// area and somewhat more of its second moment (the corners of a hollow
// section, two turns at the extreme fibres: 0.06 % of I), below the
// rounding of the profile tables, whatever the radius; and a fillet gets no
// more steps than that asks (IPE 300: 6 tangent steps to a piece of 45
// degrees, 7 edges, where a fixed 40 chords made 320 of the outline's 392
// edges). 0: straight, an arc within the tolerance of its chord.
static int _Fillet_Subdiv(double d, double sagitta)
{
    if (std::fabs(sagitta) <= DWQB_ARC_TOL * d) return 0;
    const double s = std::fabs(sagitta);
    const double r = (d * d * 0.25 + s * s) / (2.0 * s);
    const double theta = 4.0 * std::atan2(2.0 * s, d);
    if (!(theta > 0.0)) return 1;   // a sagitta that is no number: one step
    const double budget = FILLET_AREA_SHARE * _Plate_Area() * theta / (2.0 * PI);
    // sagitta > 0: a root fillet, whose polygon is its tangents (DWQB_Outline_Tangents).
    int m = 1;
    while (m < FILLET_MAX_PIECES && !(_Fillet_Loss(r, theta, m, sagitta > 0.0) <= budget)) ++m;
    return m;
}

// A fillet piece: an arc without line of radius rho from P1 to P2.
static void _Fillet_Piece(DWQB_Outline_Segment* seg, double rho, double y1, double z1,
                          double y2, double z2, double u1, double v1, double u2, double v2)
{
    double d = std::hypot(y2 - y1, z2 - z1);
    *seg = TEMPLATE;
    seg->flags = DWQB_SEG_USED | DWQB_SEG_ARC;
    _Set_Points(seg, y1, z1, y2, z2);
    seg->sagitta = _Fillet_Sagitta(rho, d);
    seg->subdiv = _Fillet_Subdiv(d, seg->sagitta);
    _Set_Params(seg, u1, v1, u2, v2);
}

// The sharp corner of one side at its face parameter u: the fillet piece is
// the corner point (used, not drawn) and the end piece joins it to the node.
static void _Sharp_Side(const DWQB_Node* node, const Corner_Side& side, double u)
{
    double y, z;
    _Face_Point(side, u, &y, &z);
    *side.fillet = TEMPLATE;
    side.fillet->flags = DWQB_SEG_USED | DWQB_SEG_HIDDEN;
    _Set_Points(side.fillet, y, z, y, z);
    _Set_Params(side.fillet, u, side.v, u, side.v);
    if (side.arriving)
        _Straight_Piece(side.end, y, z, node->y, node->z, u, side.v, side.u_end, 0.0);
    else
        _Straight_Piece(side.end, node->y, node->z, y, z, side.u_end, 0.0, u, side.v);
}

// Unit tangent of the face in the direction of the walk, as the corner test uses it.
static void _Walk_Tangent(const Corner_Side& side, double* ty, double* tz)
{
    const DWQB_Line_Geometry* g = &side.line->geometry;
    _Line_Tangent(side.u_end, side.v, g, ty, tz);
    double scale = g->length != 0.0 ? 1.0 / g->length : 0.0;
    // A leaving right face and an arriving right face run from a to b; left faces b to a.
    if (side.s < 0.0) scale = -scale;
    *ty *= scale;
    *tz *= scale;
}

void DWQB_Set_Intersection_Curves(const DWQB_Line_Geometry* g_1, double v_1,
                                  const DWQB_Line_Geometry* g_2, double v_2, double epsilon)
{
    s_curve_1 = g_1;
    s_offset_1 = v_1;
    s_curve_2 = g_2;
    s_offset_2 = v_2;
    s_epsilon = epsilon;
}

// F(u_1, u_2) = P_1(u_1) - P_2(u_2); the Jacobian's columns are the tangents
// dP_1/du_1 and -dP_2/du_2. A residual within epsilon stops the solver (-1).
static void _Intersect_Line_Curves_Fcn(int*, double* x, double* fvec, double* fjac,
                                       int* ldfjac, int* iflag)
{
    if (*iflag == XM_HYBRID_RESIDUAL) {
        double y1, z1, y2, z2;
        _Line_Point(x[0], s_offset_1, s_curve_1, &y1, &z1);
        _Line_Point(x[1], s_offset_2, s_curve_2, &y2, &z2);
        fvec[0] = y1 - y2;
        fvec[1] = z1 - z2;
        if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= s_epsilon) *iflag = -1;
    } else if (*iflag == XM_HYBRID_JACOBIAN) {
        int ld = *ldfjac;
        double dy, dz;
        _Line_Tangent(x[0], s_offset_1, s_curve_1, &fjac[0], &fjac[1]);
        _Line_Tangent(x[1], s_offset_2, s_curve_2, &dy, &dz);
        fjac[ld] = -dy;
        fjac[ld + 1] = -dz;
    }
}

int _Intersect_Line_Curves(double* u_1, double* u_2, double u_1_start, double u_2_start)
{
    double x[2] = {u_1_start, u_2_start};
    int converged = 0;
    if (s_curve_1 && s_curve_2) {
        int n = 2, ldfjac = 2, maxfev = SOLVE_EVALUATIONS, info = 0, nfev = 0;
        double fvec[2], fjac[4], wa[15];
        int lwa = 15;
        double tol = 0.001 * std::sqrt(s_epsilon);
        XM_Hybrid_Solve(_Intersect_Line_Curves_Fcn, &n, x, fvec, fjac, &ldfjac, &tol, &maxfev,
                        &info, wa, &lwa, &nfev);
        converged = info == 1 || info == -1;
    }
    if (u_1) *u_1 = x[0];
    if (u_2) *u_2 = x[1];
    return converged;
}

int _Calc_Line_Node_Rot_Outline(DWQB_Node* node, DWQB_Line* line, double* u, double angle,
                                double v)
{
    if (!node || !line || !u) return 0;
    double reach = line->geometry.length;
    DWQB_Line_Geometry cut;
    _Set_Line_Geometry(node->y, node->z, node->y - reach * std::sin(angle),
                       node->z + reach * std::cos(angle), 0.0, 0.0, 0.0, DWQB_ARC_TOL, &cut);
    DWQB_Set_Intersection_Curves(&cut, 0.0, &line->geometry, v, CORNER_EPSILON);
    double on_cut, on_line;
    if (_Intersect_Line_Curves(&on_cut, &on_line, 0.0, *u)) {
        *u = on_line;
        return 1;
    }
    printf("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, "
           "Linie %d\n", node->id, angle, line->id);
    return 0;
}

// Both faces cut by the line through the node perpendicular to the sum of the
// two walk tangents (the mitre); antiparallel faces keep their square ends.
static void _Mitre_Corner(DWQB_Node* node, const Corner_Side& in, const Corner_Side& out,
                          double t_in_y, double t_in_z, double t_out_y, double t_out_z)
{
    double sy = t_in_y + t_out_y, sz = t_in_z + t_out_z;
    double u_in = in.u_end, u_out = out.u_end;
    if (std::fabs(sy) + std::fabs(sz) > RADIUS_TOL) {
        double angle = std::atan2(sz, sy);
        _Calc_Line_Node_Rot_Outline(node, in.line, &u_in, angle, in.v);
        _Calc_Line_Node_Rot_Outline(node, out.line, &u_out, angle, out.v);
    }
    _Sharp_Side(node, in, u_in);
    _Sharp_Side(node, out, u_out);
}

// The fillet between two faces that intersect at (u_in, u_out); r_s < 0 at a
// re-entrant corner. False when the shifted faces do not intersect.
static bool _Junction_Fillet(DWQB_Node* node, const Corner_Side& in, const Corner_Side& out,
                             double r_s, double u_in, double u_out)
{
    DWQB_Line_Geometry g_in = in.line->geometry, g_out = out.line->geometry;
    g_in.radius += in.s * r_s;
    g_out.radius += out.s * r_s;
    DWQB_Set_Intersection_Curves(&g_in, in.v, &g_out, out.v, CORNER_EPSILON);
    double t_in, t_out;
    if (!_Intersect_Line_Curves(&t_in, &t_out, u_in, u_out)) {
        printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, "
               "Linien %d und %d\n", node->id, in.line->id, out.line->id);
        return false;
    }
    double y_in, z_in, y_out, z_out, y_m, z_m;
    _Face_Point(in, t_in, &y_in, &z_in);
    _Face_Point(out, t_out, &y_out, &z_out);
    DWQB_Line_Geometry arc;
    _Set_Line_Geometry(y_in, z_in, y_out, z_out,
                       _Fillet_Sagitta(r_s, std::hypot(y_out - y_in, z_out - z_in)), 0.0, 0.0,
                       DWQB_ARC_TOL, &arc);
    _Line_Point(0.0, 0.0, &arc, &y_m, &z_m);
    _Fillet_Piece(in.fillet, r_s, y_in, z_in, y_m, z_m, t_in, in.v, t_in, in.v * 0.5);
    _Straight_Piece(in.end, y_m, z_m, node->y, node->z, t_in, in.v * 0.5, in.u_end, 0.0);
    _Straight_Piece(out.end, node->y, node->z, y_m, z_m, out.u_end, 0.0, t_out, out.v * 0.5);
    _Fillet_Piece(out.fillet, r_s, y_m, z_m, y_out, z_out, t_out, out.v * 0.5, t_out, out.v);
    return true;
}

static void _Junction_Corner(DWQB_Node* node, const Corner_Side& in, const Corner_Side& out)
{
    double t_in_y, t_in_z, t_out_y, t_out_z;
    _Walk_Tangent(in, &t_in_y, &t_in_z);
    _Walk_Tangent(out, &t_out_y, &t_out_z);
    double turn = t_in_y * t_out_z - t_in_z * t_out_y;
    if (std::fabs(turn) > PARALLEL_LIMIT) {
        DWQB_Set_Intersection_Curves(&in.line->geometry, in.v, &out.line->geometry, out.v,
                                     CORNER_EPSILON);
        double u_in, u_out;
        if (_Intersect_Line_Curves(&u_in, &u_out, in.u_end, out.u_end)) {
            double r = in.radius;
            if (std::fabs(r - out.radius) > RADIUS_TOL) {
                printf("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", in.line->id,
                       out.line->id, in.radius, out.radius);
                r = (in.radius + out.radius) * 0.5;
            }
            if (r > RADIUS_TOL &&
                _Junction_Fillet(node, in, out, turn < 0.0 ? -r : r, u_in, u_out))
                return;
            _Sharp_Side(node, in, u_in);
            _Sharp_Side(node, out, u_out);
            return;
        }
        printf("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
               node->id, in.line->id, out.line->id);
    }
    _Mitre_Corner(node, in, out, t_in_y, t_in_z, t_out_y, t_out_z);
}

// The rounded corner between a face and the end face through the corner
// point P at u; both are moved by r into the plate and intersected there.
static bool _End_Fillet(DWQB_Node* node, const Corner_Side& side, double u)
{
    double r = side.radius, y_p, z_p;
    _Face_Point(side, u, &y_p, &z_p);
    DWQB_Line_Geometry end_face, face = side.line->geometry;
    if (side.arriving)
        _Set_Line_Geometry(y_p, z_p, node->y, node->z, 0.0, 0.0, 0.0, DWQB_ARC_TOL, &end_face);
    else
        _Set_Line_Geometry(node->y, node->z, y_p, z_p, 0.0, 0.0, 0.0, DWQB_ARC_TOL, &end_face);
    end_face.radius = r;
    face.radius += side.s * r;
    DWQB_Set_Intersection_Curves(&face, side.v, &end_face, 0.0, CORNER_EPSILON);
    double u_face, u_end_face;
    if (!_Intersect_Line_Curves(&u_face, &u_end_face, u, side.arriving ? -1.0 : 1.0)) {
        if (side.arriving)
            printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, "
                   "Knoten %d\n", side.line->id, node->id);
        else
            printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, "
                   "Linie %d\n", node->id, side.line->id);
        return false;
    }
    double y_f, z_f, y_e, z_e;
    _Face_Point(side, u_face, &y_f, &z_f);
    end_face.radius = 0.0;
    _Line_Point(u_end_face, 0.0, &end_face, &y_e, &z_e);
    double half = side.v * 0.5;
    if (side.arriving) {
        _Fillet_Piece(side.fillet, r, y_f, z_f, y_e, z_e, u_face, side.v, side.u_end, half);
        _Straight_Piece(side.end, y_e, z_e, node->y, node->z, side.u_end, half, side.u_end, 0.0);
    } else {
        _Straight_Piece(side.end, node->y, node->z, y_e, z_e, side.u_end, 0.0, side.u_end, half);
        _Fillet_Piece(side.fillet, r, y_e, z_e, y_f, z_f, side.u_end, half, u_face, side.v);
    }
    return true;
}

// A free end: the end face is square to the end tangent, or turned by the
// line's end rotation, and its corner with the face may be rounded.
static void _Line_Node_Outline(DWQB_Node* node, const Corner_Side& side)
{
    DWQB_Line* line = side.line;
    const DWQB_Line_Geometry* g = &line->geometry;
    bool at_a = side.u_end < 0.0;
    double rot = at_a ? line->rot_a : line->rot_b;
    double u = side.u_end;
    if (std::fabs(rot) > RADIUS_TOL) {
        double angle = at_a ? g->chord_angle + g->half_angle + line->rot_a
                            : g->chord_angle - g->half_angle + line->rot_b;
        if (!_Calc_Line_Node_Rot_Outline(node, line, &u, angle, side.v)) {
            printf("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", line->id);
            u = side.u_end;
        }
    }
    if (side.radius > RADIUS_TOL && _End_Fillet(node, side, u)) return;
    _Sharp_Side(node, side, u);
}

void _Line_Outline(DWQB_Node* node, DWQB_Line* L1, int k1, DWQB_Outline_Segment* f1,
                   DWQB_Outline_Segment* e1, DWQB_Line* L2, int k2, DWQB_Outline_Segment* e2,
                   DWQB_Outline_Segment* f2)
{
    if (!node) return;
    Corner_Side in = _Corner_Side(L1, k1, true, f1, e1);
    Corner_Side out = _Corner_Side(L2, k2, false, f2, e2);
    if (_Is_Plate(in) && _Is_Plate(out)) {
        _Junction_Corner(node, in, out);
        return;
    }
    // A line of kind 1 is no partner: the plate's end is free, and the line of
    // kind 1 gets its square end.
    if (_Is_Plate(in)) _Line_Node_Outline(node, in);
    else if (_Present(in)) _Sharp_Side(node, in, in.u_end);
    if (_Is_Plate(out)) _Line_Node_Outline(node, out);
    else if (_Present(out)) _Sharp_Side(node, out, out.u_end);
}

static double _Cross(double ey, double ez, double wy, double wz)
{
    return ey * wz - ez * wy;
}

void _Check_Line_End_Pieces(DWQB_Outline_Segment* s1, DWQB_Outline_Segment* s2,
                            double y_ref, double z_ref)
{
    if (!s1 || !s2) return;
    double ey = s2->y1 - y_ref, ez = s2->z1 - z_ref;
    double norm = std::hypot(ey, ez);
    if (norm > 0.0) {
        ey /= norm;
        ez /= norm;
    } else {
        ey = 1.0;
        ez = 0.0;
    }
    if (_Cross(ey, ez, s2->y1 - s1->y1, s2->z1 - s1->z1) < -AXIS_TOL) {
        s1->y2 = s2->y1 = s1->y1;
        s1->z2 = s2->z1 = s1->z1;
    } else if (_Cross(ey, ez, s2->y2 - s2->y1, s2->z2 - s2->z1) < -AXIS_TOL) {
        s2->y1 = s1->y2 = s2->y2;
        s2->z1 = s1->z2 = s2->z2;
    }
}

static bool _Used(const DWQB_Outline_Segment& seg)
{
    return (seg.flags & DWQB_SEG_USED) != 0;
}

// The partner of line at node, starting from first and stepping over lines of
// kind 1 through their preceding (or following) neighbours; null when the
// search comes back to line, runs out, or line itself is of kind 1.
static DWQB_Line* _Corner_Partner(DWQB_Line* line, DWQB_Node* node, DWQB_Line* first,
                                  bool preceding)
{
    if (line->kind == 1) return nullptr;
    DWQB_Line* partner = first;
    for (DWQB_Line* guard = DWQB_Model.first_line; partner && partner != line &&
                                                   partner->kind == 1 && guard;
         guard = guard->next) {
        if (partner->a == node) partner = preceding ? partner->prev_a : partner->next_a;
        else if (partner->b == node) partner = preceding ? partner->prev_b : partner->next_b;
        else partner = nullptr;
    }
    if (!partner || partner == line || partner->kind == 1) return nullptr;
    return partner;
}

// The face segment between the fillet pieces f (ending it) and g (starting after it).
static void _Face_Segment(DWQB_Line* line, DWQB_Outline_Segment* face,
                          const DWQB_Outline_Segment& f, const DWQB_Outline_Segment& g)
{
    *face = TEMPLATE;
    face->flags = DWQB_SEG_USED;
    face->line = line;
    _Set_Points(face, f.y2, f.z2, g.y1, g.z1);
    _Set_Params(face, f.u_2, f.v_2, g.u_1, g.v_1);
    if (line->geometry.subdiv >= 1) {
        face->subdiv = line->geometry.subdiv;
        face->flags |= DWQB_SEG_ARC;
    }
}

// The corner where the line's face k arrives at (arriving) or leaves (not
// arriving) node; its partner gives the other side. False on a partner that
// does not touch the node.
static bool _Corner_With_Partner(DWQB_Line* line, DWQB_Node* node, DWQB_Line* partner,
                                 bool line_arrives, int k, DWQB_Outline_Segment* fillet,
                                 DWQB_Outline_Segment* end)
{
    // Fillet and end piece of a partner's face: [partner leaves][right face].
    static const int SEGMENTS[2][2][2] = {{{8, 9}, {3, 4}}, {{6, 5}, {1, 0}}};
    int partner_k = 0;
    DWQB_Outline_Segment* p_fillet = nullptr;
    DWQB_Outline_Segment* p_end = nullptr;
    if (partner) {
        // A leaving partner meets the node with its right face at end a, an
        // arriving one at end b; the left face the other way round.
        bool leaves = line_arrives;
        DWQB_Node* right_end = leaves ? partner->a : partner->b;
        DWQB_Node* left_end = leaves ? partner->b : partner->a;
        if (right_end != node && left_end != node) return false;
        bool right = right_end == node;
        partner_k = right ? DWQB_CORNER_RIGHT : DWQB_CORNER_LEFT;
        p_fillet = &partner->outline[SEGMENTS[leaves][right][0]];
        p_end = &partner->outline[SEGMENTS[leaves][right][1]];
    }
    if (line_arrives)
        _Line_Outline(node, line, k, fillet, end, partner, partner_k, p_end, p_fillet);
    else
        _Line_Outline(node, partner, partner_k, p_fillet, p_end, line, k, end, fillet);
    return true;
}

// One face of a line, five segments from base on: the corner where the face
// leaves its first node (end piece, fillet piece), the face, and the corner
// where it arrives at its other node (fillet piece, end piece). The right face
// runs from a to b with the segments 0 to 4, the left face from b to a with 5 to 9.
static bool _Build_Face(DWQB_Line* line, bool right)
{
    DWQB_Outline_Segment* seg = line->outline + (right ? 0 : 5);
    DWQB_Node* from = right ? line->a : line->b;
    DWQB_Node* to = right ? line->b : line->a;
    int k = right ? DWQB_CORNER_RIGHT : DWQB_CORNER_LEFT;
    if (!_Used(seg[0])) {
        DWQB_Line* partner = _Corner_Partner(line, from, right ? line->prev_a : line->prev_b, true);
        if (!_Corner_With_Partner(line, from, partner, false, k, &seg[1], &seg[0])) return false;
    }
    if (!_Used(seg[4])) {
        DWQB_Line* partner = _Corner_Partner(line, to, right ? line->next_b : line->next_a, false);
        if (!_Corner_With_Partner(line, to, partner, true, k, &seg[3], &seg[4])) return false;
    }
    if (!_Used(seg[2])) {
        if (!_Used(seg[0]) || !_Used(seg[1]) || !_Used(seg[3]) || !_Used(seg[4])) return false;
        _Face_Segment(line, &seg[2], seg[1], seg[3]);
    }
    return true;
}

static bool _Build_Line_Outline(DWQB_Line* line)
{
    if (!line->a || !line->b) return false;
    return _Build_Face(line, true) && _Build_Face(line, false);
}

// A point on the line's axis at an end, one line length back into the plate
// along the end tangent: for a straight line its other node. On an arc the
// chord is no axis at the ends (at the ends of a half circle it is square to
// the plate), so the end pieces are checked against the tangent.
static void _End_Axis_Point(const DWQB_Line* line, bool at_a, double* y, double* z)
{
    const DWQB_Line_Geometry* g = &line->geometry;
    const DWQB_Node* node = at_a ? line->a : line->b;
    double ty, tz;
    _Line_Tangent(at_a ? -1.0 : 1.0, 0.0, g, &ty, &tz);
    double norm = std::hypot(ty, tz);
    double reach = at_a ? g->length : -g->length;
    if (norm > 0.0) reach /= norm;
    *y = node->y + ty * reach;
    *z = node->z + tz * reach;
}

void _Set_Line_Outlines(void)
{
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next)
        for (int i = 0; i < DWQB_OUTLINE_SEGMENTS; ++i) line->outline[i] = TEMPLATE;
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next)
        if (!_Build_Line_Outline(line)) printf("Fehler in _Set_Line_Outlines: line %d\n", line->id);
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        DWQB_Outline_Segment* seg = line->outline;
        for (int i = 0; i < DWQB_OUTLINE_SEGMENTS; ++i) seg[i].flags |= (unsigned int)i;
        if (line->next_a || line->prev_a) {
            seg[0].flags |= DWQB_SEG_END_PIECE;
            seg[9].flags |= DWQB_SEG_END_PIECE;
        }
        if (line->prev_b || line->next_b) {
            seg[4].flags |= DWQB_SEG_END_PIECE;
            seg[5].flags |= DWQB_SEG_END_PIECE;
        }
    }
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        DWQB_Outline_Segment* seg = line->outline;
        if (!line->a || !line->b) continue;
        double y_ref, z_ref;
        if (_Used(seg[9]) && _Used(seg[0])) {
            _End_Axis_Point(line, true, &y_ref, &z_ref);
            _Check_Line_End_Pieces(&seg[9], &seg[0], y_ref, z_ref);
        }
        if (_Used(seg[4]) && _Used(seg[5])) {
            _End_Axis_Point(line, false, &y_ref, &z_ref);
            _Check_Line_End_Pieces(&seg[4], &seg[5], y_ref, z_ref);
        }
    }
}

DWQB_Outline_Segment* DWQB_Line_Outline(int id)
{
    DWQB_Line* line = DWQB_Find_Line(id);
    return line ? line->outline : nullptr;
}

void DWQB_Outline_Point(double t, const DWQB_Outline_Segment* seg, double* y, double* z)
{
    double py = 0.0, pz = 0.0;
    if (seg && !(seg->flags & DWQB_SEG_ARC)) {
        py = ((seg->y2 - seg->y1) * t + (seg->y1 + seg->y2)) * 0.5;
        pz = ((seg->z2 - seg->z1) * t + (seg->z1 + seg->z2)) * 0.5;
    } else if (seg && seg->line) {
        double u = ((seg->u_2 - seg->u_1) * t + (seg->u_1 + seg->u_2)) * 0.5;
        double v = ((seg->v_2 - seg->v_1) * t + (seg->v_1 + seg->v_2)) * 0.5;
        _Line_Point(u, v, &seg->line->geometry, &py, &pz);
    } else if (seg) {
        DWQB_Line_Geometry arc;
        _Set_Line_Geometry(seg->y1, seg->z1, seg->y2, seg->z2, seg->sagitta, 0.0, 0.0,
                           DWQB_ARC_TOL, &arc);
        _Line_Point(t, 0.0, &arc, &py, &pz);
    }
    if (y) *y = py;
    if (z) *z = pz;
}

// A root fillet (an arc without line that bulges to the left of the walk,
// where the material lies) is concave on the material's side: chords
// inscribed in it lie in the void and would add material the rolled section
// does not have. Its polygon is the arc's tangents, at the two ends (which
// the faces or the end pieces join) and at subdiv points between:
// subdiv + 1 edges, each corner V_i where the tangents at the ends of the
// i-th of subdiv equal steps meet. Every other arc (a salient fillet, the
// faces of a curved plate, whose inner face's gain is less than the outer
// face's loss) takes its inscribed chords, the arc's points at equal steps.
int DWQB_Outline_Tangents(const DWQB_Outline_Segment* seg)
{
    return seg && (seg->flags & DWQB_SEG_ARC) && !seg->line && seg->subdiv >= 1 &&
           seg->sagitta > 0.0;
}

int DWQB_Outline_Chords(const DWQB_Outline_Segment* seg)
{
    if (!seg || !(seg->flags & DWQB_SEG_ARC) || seg->subdiv < 1) return 1;
    if (seg->line) return 2 * seg->subdiv;
    return DWQB_Outline_Tangents(seg) ? seg->subdiv + 1 : seg->subdiv;
}

// Corner i (0 ... chords) of the segment's polygon. The tangents at the ends
// T_0, T_1 of a step meet beyond the arc's middle A of the step, on the line
// from the chord's middle C through A: V = A + (A - C) / cos(phi/2), phi the
// step's angle, with cos(phi/2) = (c^2 - h^2)/(c^2 + h^2) from the half
// chord c = |T_1 - T_0|/2 and the height h = |A - C| (tan(phi/4) = h/c).
static void _Chord_Corner(const DWQB_Outline_Segment* seg, int i, int chords, double* y,
                          double* z)
{
    if (i <= 0 || i >= chords) {
        DWQB_Outline_Point(i <= 0 ? -1.0 : 1.0, seg, y, z);
        return;
    }
    if (!DWQB_Outline_Tangents(seg)) {
        DWQB_Outline_Point(-1.0 + 2.0 * i / chords, seg, y, z);
        return;
    }
    const int m = seg->subdiv;
    double y0, z0, y1, z1, ya, za;
    DWQB_Outline_Point(-1.0 + 2.0 * (i - 1) / m, seg, &y0, &z0);
    DWQB_Outline_Point(-1.0 + 2.0 * i / m, seg, &y1, &z1);
    DWQB_Outline_Point(-1.0 + (2.0 * i - 1.0) / m, seg, &ya, &za);
    const double yc = (y0 + y1) * 0.5, zc = (z0 + z1) * 0.5;
    const double c2 = ((y1 - y0) * (y1 - y0) + (z1 - z0) * (z1 - z0)) * 0.25;
    const double h2 = (ya - yc) * (ya - yc) + (za - zc) * (za - zc);
    const double f = c2 > h2 ? (c2 + h2) / (c2 - h2) : 0.0;
    *y = ya + (ya - yc) * f;
    *z = za + (za - zc) * f;
}

void DWQB_Outline_Chord_Point(double t, const DWQB_Outline_Segment* seg, double* y, double* z)
{
    double py = 0.0, pz = 0.0;
    if (seg) {
        const int n = DWQB_Outline_Chords(seg);
        const double x = (t + 1.0) * 0.5 * n;
        const double k = std::floor(x + 0.5);
        if (std::fabs(x - k) <= 1e-9 * n) {
            _Chord_Corner(seg, (int)k, n, &py, &pz);
        } else {
            const int i = (int)std::floor(x);
            double y0, z0, y1, z1;
            _Chord_Corner(seg, i, n, &y0, &z0);
            _Chord_Corner(seg, i + 1, n, &y1, &z1);
            const double f = x - i;
            py = y0 + (y1 - y0) * f;
            pz = z0 + (z1 - z0) * f;
        }
    }
    if (y) *y = py;
    if (z) *z = pz;
}
