// dwqb_shapes.cpp - the plate model of every profile type in the thin-walled
// engine and the section values of a profile taken from it.
// Nodes and lines are numbered 1, 2, ... in the order the type's model lists
// them; a plate that carries stiffeners or openings is built as a run of
// segments from its starting edge, with extra junction and edge nodes. Every
// plate is straight, of kind 0 and of constant thickness; rolled profiles get
// their fillet radius at the web-flange corners and their toe radius at free
// flange ends, welded ones sharp corners.
#include "dwqb/dwqb_shapes.h"
#include "lib/ctools_num.h"

#include <cmath>
#include <initializer_list>

#include "dwqb/dwqb_calc.h"
#include "dwqb/dwqb_plastic.h"

static const double MM = 0.1;             // mm to cm
static const double EXISTS = 0.001;       // mm: a flange or overhang below this is none
static const double INSIDE = -0.001;      // mm2: tolerance of the point-in-segment test
static const int RING_NODES = 32;

// ---- the builder's context ------------------------------------------------------

struct Plate_Builder {
    int              next_node;
    int              next_line;
    DWQB_Line_Props  work;
    const Stiffener_Row*  rows;
    const Plate_Openings* openings;
    int              point_count;
    Stress_Point*    points;
};

struct Radii {
    double aL, aR, bL, bR;
};

static int _Node(Plate_Builder& b, double y, double z)
{
    const int id = b.next_node++;
    DWQB_Add_Node(id, y * MM, z * MM);
    return id;
}

static int _Plate(Plate_Builder& b, int a, int n, double t, const Radii& r)
{
    b.work = DWQB_Line_Props{};
    b.work.t_a = b.work.t_b = t;
    b.work.fillet[DWQB_FILLET_A_LEFT] = r.aL;
    b.work.fillet[DWQB_FILLET_A_RIGHT] = r.aR;
    b.work.fillet[DWQB_FILLET_B_LEFT] = r.bL;
    b.work.fillet[DWQB_FILLET_B_RIGHT] = r.bR;
    const int id = b.next_line++;
    Section_Add_Plate_mm(id, a, n, &b.work);
    return id;
}

// Gives the segment's line to every point of the plate (flag) whose
// coordinate (along z or y) lies within it; a later segment overrides.
static void _Locate_Points(Plate_Builder& b, int line, int flag, int along_z, double y0, double z0,
                           double y1, double z1)
{
    const double s = along_z ? z0 : y0, e = along_z ? z1 : y1;
    for (int i = 0; i < b.point_count; ++i) {
        Stress_Point& p = b.points[i];
        if (p.id < 0 || !(p.flags & flag)) continue;
        const double c = along_z ? p.z : p.y;
        if ((e - c) * (c - s) > INSIDE) p.line = line;
    }
}

// ---- plate runs -----------------------------------------------------------------

// A plate from node `start` at (y0, z0) to the end point (y1, z1), an
// existing node `end` or (0) one made after the run, with stiffeners and
// openings at distances from the start.
struct Plate_Run {
    int    start;
    double y0, z0;
    int    end;
    double y1, z1;
    double t;
    Radii  radii;           // of the whole plate; segments keep them only at its ends
    const Stiffener_Row* row;   // null: no stiffeners
    int    plate;           // index of the openings; -1 none
    double pos0;            // distance of the first spacing's origin from the start
    double open0;           // a centre c lies at the distance c - open0
    int    orientation;     // of the stiffeners
    double dir;
    int    point_flag;
    int    along_z;
};

static const int ROW_LIMIT = PLATE_OPENINGS - 1;   // stiffeners of a row: one opening field more

struct Run_State {
    Plate_Builder* b;
    const Plate_Run* run;
    double e_y, e_z;
    int    current;
    double d_current;
};

static void _Segment_To(Run_State& s, int node, double d, int at_end)
{
    const Plate_Run& r = *s.run;
    Radii radii = {0, 0, 0, 0};
    if (s.current == r.start) {
        radii.aL = r.radii.aL;
        radii.aR = r.radii.aR;
    }
    if (at_end) {
        radii.bL = r.radii.bL;
        radii.bR = r.radii.bR;
    }
    const int line = _Plate(*s.b, s.current, node, r.t, radii);
    _Locate_Points(*s.b, line, r.point_flag, r.along_z, r.y0 + s.d_current * s.e_y,
                   r.z0 + s.d_current * s.e_z, r.y0 + d * s.e_y, r.z0 + d * s.e_z);
    s.current = node;
    s.d_current = d;
}

static int _Node_At(Run_State& s, double d)
{
    return _Node(*s.b, s.run->y0 + d * s.e_y, s.run->z0 + d * s.e_z);
}

static void _Opening(Run_State& s, int i)
{
    const Plate_Run& r = *s.run;
    if (r.plate < 0 || !s.b->openings) return;
    const double w = s.b->openings->plate[r.plate].width[i];
    if (!(w > EXISTS)) return;
    const double c = s.b->openings->plate[r.plate].centre[i] - r.open0;
    const double near = c - w / 2, far = c + w / 2;
    _Segment_To(s, _Node_At(s, near), near, 0);
    s.current = _Node_At(s, far);   // no plate across the opening
    s.d_current = far;
}

static void _Stiffener(Run_State& s, double d)
{
    const Plate_Run& r = *s.run;
    const DWQB_Shape* st = &r.row->stiffener;
    Plate_Builder& b = *s.b;
    if (Stiffener_Is_Closed(st)) {
        double half = 0.0;
        Section_Midline_Geometry(st, r.t, nullptr, nullptr, nullptr, &half);
        _Segment_To(s, _Node_At(s, d - half), d - half, 0);
        _Segment_To(s, _Node_At(s, d + half), d + half, 0);
    } else {
        _Segment_To(s, _Node_At(s, d), d, 0);
    }
    b.work = DWQB_Line_Props{};
    Section_Add_Stiffener(&b.work, st, &b.next_node, r.t, &b.next_line, s.current,
                          r.y0 + d * s.e_y, r.z0 + d * s.e_z, r.dir, r.orientation);
}

static void _Run(Plate_Builder& b, const Plate_Run& r)
{
    const double L = std::hypot(r.y1 - r.y0, r.z1 - r.z0);
    Run_State s = {&b, &r, L > 0 ? (r.y1 - r.y0) / L : 0.0, L > 0 ? (r.z1 - r.z0) / L : 0.0,
                   r.start, 0.0};
    int count = r.row ? r.row->count : 0;
    if (count > ROW_LIMIT) {
        DWQB_Report("Steifenreihe mit %d Steifen auf %d gekürzt", count, ROW_LIMIT);
        count = ROW_LIMIT;
    }
    if (count >= 0) {
        double d = r.pos0;
        for (int i = 0; i <= count; ++i) {
            _Opening(s, i);
            if (i < count) {
                d += r.row->spacing[i];
                _Stiffener(s, d);
            }
        }
    }
    const int end = r.end ? r.end : _Node(b, r.y1, r.z1);
    _Segment_To(s, end, L, 1);
}

static const Stiffener_Row* _Row(const Plate_Builder& b, int i)
{
    return b.rows ? &b.rows[i] : nullptr;
}

static Plate_Run _Plain(int start, double y0, double z0, int end, double y1, double z1, double t,
                        const Radii& radii)
{
    Plate_Run r = {};
    r.start = start;
    r.y0 = y0;
    r.z0 = z0;
    r.end = end;
    r.y1 = y1;
    r.z1 = z1;
    r.t = t;
    r.radii = radii;
    r.plate = -1;
    return r;
}

// ---- the types --------------------------------------------------------------------

static void _Flat_Bar(Plate_Builder& b, const DWQB_Shape& p)
{
    const int n1 = _Node(b, 0, 0);
    Plate_Run r = _Plain(n1, 0, 0, 0, 0, p.h, p.t_w, {0, 0, 0, 0});
    r.row = _Row(b, 0);
    r.plate = 0;
    r.orientation = 0;
    r.dir = -1;
    r.point_flag = STRESS_POINT_WEB;
    r.along_z = 1;
    _Run(b, r);
}

// The solid bar as a ring of radius h/4 whose wall h/2 fills it; the tube
// on its midline. Every line is the arc of the midline circle between its
// nodes (sagitta R (1 - cos(pi/32)), bulging outwards, to the left of a line
// running clockwise), so that the ring is round: a polygon of 32 chords would
// lose 0.8 % of I and 1.1 % of I_T.
static void _Ring(Plate_Builder& b, const DWQB_Shape& p, int solid)
{
    const double R = solid ? p.h / 4 : (p.h - p.t_w) / 2, t = solid ? p.h / 2 : p.t_w;
    double y[RING_NODES], z[RING_NODES];
    for (int k = 0; k < RING_NODES; ++k) {
        y[k] = R * std::sin(k * PI / 16);
        z[k] = R * std::cos(k * PI / 16);
        _Node(b, y[k], z[k]);
    }
    for (int k = 0; k < RING_NODES; ++k) {
        const int n = (k + 1) % RING_NODES;
        b.work = DWQB_Line_Props{};
        b.work.t_a = b.work.t_b = t;
        b.work.sagitta = R * (1.0 - std::cos(PI / RING_NODES));
        const int line = b.next_line++;
        Section_Add_Plate_mm(line, k + 1, n + 1, &b.work);
        for (int i = 0; i < b.point_count; ++i) {
            Stress_Point& q = b.points[i];
            if (q.id < 0 || !(q.flags & STRESS_POINT_WEB) || q.line) continue;
            if ((y[n] - q.y) * (q.y - y[k]) > INSIDE && (z[n] - q.z) * (q.z - z[k]) > INSIDE)
                q.line = line;
        }
    }
}

static void _Angle(Plate_Builder& b, const DWQB_Shape& p, int mirrored)
{
    const double m = mirrored ? -1.0 : 1.0;
    const double y_leg = m * (p.b_fo - p.t_w) / 2, z_end = p.h - p.t_fo / 2;
    const double toe = p.r_toe, top = p.r_top;
    const int n1 = _Node(b, y_leg, 0);
    if (p.b_fo > EXISTS && p.t_fo > EXISTS) {
        const int n2 = _Node(b, -m * p.b_fo / 2, z_end);
        const int n3 = _Node(b, y_leg, z_end);
        int line = _Plate(b, n2, n3, p.t_fo, mirrored ? Radii{toe, 0, top, 0} : Radii{0, toe, 0, top});
        _Locate_Points(b, line, STRESS_POINT_BOTTOM, 0, -m * p.b_fo / 2, z_end, y_leg, z_end);
        line = _Plate(b, n1, n3, p.t_w, mirrored ? Radii{0, toe, 0, top} : Radii{toe, 0, top, 0});
        _Locate_Points(b, line, STRESS_POINT_WEB, 1, y_leg, 0, y_leg, z_end);
    } else {
        const int n2 = _Node(b, y_leg, z_end);
        const int line = _Plate(b, n1, n2, p.t_w, mirrored ? Radii{0, toe, 0, top} : Radii{toe, 0, top, 0});
        _Locate_Points(b, line, STRESS_POINT_WEB, 1, y_leg, 0, y_leg, z_end);
    }
}

// A flange half from its tip towards the web node, as a run of row `row`.
static Plate_Run _Flange_Half(const Plate_Builder& b, int tip, double y_tip, int web, double z,
                              double t, const Radii& radii, int row, double dir, int flag)
{
    Plate_Run r = _Plain(tip, y_tip, z, web, 0, z, t, radii);
    r.row = _Row(b, row);
    r.plate = row;
    r.orientation = 1;
    r.dir = dir;
    r.point_flag = flag;
    return r;
}

static void _I_Family(Plate_Builder& b, const DWQB_Shape& p)
{
    const double r_top = p.r_top, r_bot = p.r_bot;
    const double z_top = p.t_fo / 2, z_bot = p.h - p.t_fu / 2;
    int w1;
    if (p.b_fo > EXISTS && p.t_fo > EXISTS) {
        const int n1 = _Node(b, p.b_fo / 2, z_top);
        Plate_Run r = _Flange_Half(b, n1, p.b_fo / 2, 0, z_top, p.t_fo, {0, 0, 0, r_top}, 1, 1,
                                   STRESS_POINT_TOP);
        _Run(b, r);
        w1 = b.next_node - 1;
        const int n3 = _Node(b, -p.b_fo / 2, z_top);
        _Run(b, _Flange_Half(b, n3, -p.b_fo / 2, w1, z_top, p.t_fo, {0, 0, r_top, 0}, 1, 1,
                             STRESS_POINT_TOP));
    } else {
        w1 = _Node(b, 0, z_top);
    }
    const int bottom = p.b_fu > EXISTS && p.t_fu > EXISTS;
    int w2;
    if (bottom) {
        const int b1 = _Node(b, p.b_fu / 2, z_bot);
        _Run(b, _Flange_Half(b, b1, p.b_fu / 2, 0, z_bot, p.t_fu, {0, 0, r_bot, 0}, 2, -1,
                             STRESS_POINT_BOTTOM));
        w2 = b.next_node - 1;
        const int b3 = _Node(b, -p.b_fu / 2, z_bot);
        _Run(b, _Flange_Half(b, b3, -p.b_fu / 2, w2, z_bot, p.t_fu, {0, 0, 0, r_bot}, 2, -1,
                             STRESS_POINT_BOTTOM));
    } else {
        w2 = _Node(b, 0, z_bot);
    }
    Plate_Run web = _Plain(w1, 0, z_top, w2, 0, z_bot, p.t_w,
                           {r_top, r_top, bottom ? r_bot : 0, bottom ? r_bot : 0});
    web.row = _Row(b, 0);
    web.plate = 0;
    web.pos0 = p.t_fo - z_top;
    web.open0 = z_top;
    web.dir = -1;
    web.point_flag = STRESS_POINT_WEB;
    web.along_z = 1;
    _Run(b, web);
}

static void _Channel(Plate_Builder& b, const DWQB_Shape& p)
{
    const double y_web = (p.b_fo - p.t_w) / 2, top = p.r_top, toe = p.r_toe;
    if (p.b_fo > EXISTS && p.t_fo > EXISTS) {
        const int n1 = _Node(b, -p.b_fo / 2, p.t_fo / 2);
        const int n2 = _Node(b, y_web, p.t_fo / 2);
        _Plate(b, n1, n2, p.t_fo, {toe, 0, top, 0});
        const int n3 = _Node(b, -p.b_fo / 2, p.h - p.t_fo / 2);
        const int n4 = _Node(b, y_web, p.h - p.t_fo / 2);
        _Plate(b, n3, n4, p.t_fo, {0, toe, 0, top});
        _Plate(b, n2, n4, p.t_w, {top, 0, top, 0});
    } else {
        const int n1 = _Node(b, y_web, p.t_fo / 2);
        const int n2 = _Node(b, y_web, p.h - p.t_fo / 2);
        _Plate(b, n1, n2, p.t_w, {top, 0, top, 0});
    }
}

static void _Rect_Hollow(Plate_Builder& b, const DWQB_Shape& p)
{
    const double y = (p.b_fo - p.t_w) / 2, out = p.r_top, in = p.r_toe;
    const int n1 = _Node(b, y, p.t_fo / 2);
    const int n2 = _Node(b, -y, p.t_fo / 2);
    _Plate(b, n1, n2, p.t_fo, {out, in, out, in});
    const int n3 = _Node(b, y, p.h - p.t_fo / 2);
    const int n4 = _Node(b, -y, p.h - p.t_fo / 2);
    _Plate(b, n3, n4, p.t_fo, {in, out, in, out});
    _Plate(b, n1, n3, p.t_w, {in, out, in, out});
    _Plate(b, n2, n4, p.t_w, {out, in, out, in});
}

static void _Tee(Plate_Builder& b, const DWQB_Shape& p)
{
    const double top = p.r_top, toe = p.r_toe;
    if (p.b_fo > EXISTS && p.t_fo > EXISTS) {
        const int n1 = _Node(b, p.b_fo / 2, p.t_fo / 2);
        const int n2 = _Node(b, 0, p.t_fo / 2);
        _Plate(b, n1, n2, p.t_fo, {0, toe, 0, top});
        const int n3 = _Node(b, -p.b_fo / 2, p.t_fo / 2);
        _Plate(b, n2, n3, p.t_fo, {0, top, 0, toe});
        const int n4 = _Node(b, 0, p.h);
        _Plate(b, n2, n4, p.t_w, {top, top, 0, 0});
    } else {
        const int n1 = _Node(b, 0, p.t_fo / 2);
        const int n2 = _Node(b, 0, p.h);
        _Plate(b, n1, n2, p.t_w, {top, top, 0, 0});
    }
}

static void _Zed(Plate_Builder& b, const DWQB_Shape& p)
{
    const double top = p.r_top, bot = p.r_bot, toe = p.r_toe;
    if (p.b_fo > EXISTS && p.t_fo > EXISTS) {
        const int n1 = _Node(b, p.b_fo / 2, p.t_fo / 2);
        const int n2 = _Node(b, 0, p.t_fo / 2);
        _Plate(b, n1, n2, p.t_fo, {0, toe, 0, top});
        const int n3 = _Node(b, -p.b_fo / 2, p.h - p.t_fo / 2);
        const int n4 = _Node(b, 0, p.h - p.t_fo / 2);
        _Plate(b, n3, n4, p.t_fo, {0, toe, 0, bot});
        _Plate(b, n2, n4, p.t_w, {0, top, bot, 0});
    } else {
        const int n1 = _Node(b, 0, p.t_fo / 2);
        const int n2 = _Node(b, 0, p.h - p.t_fo / 2);
        _Plate(b, n1, n2, p.t_w, {0, top, bot, 0});
    }
}

// One flange of the box girder from right to left: [end], web, web, [end].
static void _Box_Flange(Plate_Builder& b, double width, double t_w, double ue, double z, double t,
                        int* right_web, int* left_web)
{
    int nodes[4], n = 0;
    if (ue > EXISTS) nodes[n++] = _Node(b, width / 2 + ue, z);
    *right_web = nodes[n++] = _Node(b, width / 2 - t_w / 2, z);
    *left_web = nodes[n++] = _Node(b, -width / 2 + t_w / 2, z);
    if (ue > EXISTS) nodes[n++] = _Node(b, -width / 2 - ue, z);
    for (int i = 0; i + 1 < n; ++i) _Plate(b, nodes[i], nodes[i + 1], t, {0, 0, 0, 0});
}

static void _Box_Girder(Plate_Builder& b, const DWQB_Shape& p)
{
    int top_right, top_left, bottom_right, bottom_left;
    _Box_Flange(b, p.b_fo, p.t_w, p.ue_o, p.t_fo / 2, p.t_fo, &top_right, &top_left);
    _Box_Flange(b, p.b_fu, p.t_w, p.ue_u, p.h - p.t_fu / 2, p.t_fu, &bottom_right, &bottom_left);
    _Plate(b, top_right, bottom_right, p.t_w, {0, 0, 0, 0});
    _Plate(b, top_left, bottom_left, p.t_w, {0, 0, 0, 0});
}

// The trapezoid is a closed stiffener on its two foot nodes over a base of
// thickness 0 at z = h.
static void _Trapezoid(Plate_Builder& b, const DWQB_Shape& p)
{
    const double w = p.t_w / std::cos(p.web_angle), c = (p.b_fu - w) / 2;
    _Node(b, c, p.h);
    const int J = _Node(b, -c, p.h);
    b.work = DWQB_Line_Props{};
    Section_Add_Stiffener(&b.work, &p, &b.next_node, 0.0, &b.next_line, J, 0.0, p.h, -1.0, 1);
}

void Build_Section_Plate_Model(const DWQB_Shape* shape, Stiffener_Row* stiffeners,
                               double* openings, int l_mirrored, int point_count,
                               Stress_Point* points)
{
    if (!shape || shape->kind == 2) return;
    DWQB_Reset();
    DWQB_Model.header.flags = DWQB_FLAG_OUTLINE;
    DWQB_Shape p = *shape;
    if (!p.rolled) p.r_top = p.r_bot = 0.0;
    Plate_Builder b = {};
    b.next_node = b.next_line = 1;
    b.rows = stiffeners;
    b.openings = (const Plate_Openings*)openings;
    b.points = points;
    b.point_count = points ? point_count : 0;
    if (b.point_count > STRESS_POINTS) {
        DWQB_Report("%d Spannungspunkte, nur die ersten %d werden gesucht", b.point_count,
                    STRESS_POINTS);
        b.point_count = STRESS_POINTS;
    }
    if (b.point_count < 0) b.point_count = 0;
    switch (p.type) {
    case DWQB_SHAPE_FLAT: _Flat_Bar(b, p); break;
    case DWQB_SHAPE_ROUND: _Ring(b, p, 1); break;
    case DWQB_SHAPE_TUBE: _Ring(b, p, 0); break;
    case DWQB_SHAPE_ANGLE: _Angle(b, p, l_mirrored); break;
    case DWQB_SHAPE_I:
    case DWQB_SHAPE_H:
    case DWQB_SHAPE_DIL:
    case DWQB_SHAPE_S:
    case DWQB_SHAPE_W: _I_Family(b, p); break;
    case DWQB_SHAPE_C:
    case DWQB_SHAPE_U: _Channel(b, p); break;
    case DWQB_SHAPE_RHS: _Rect_Hollow(b, p); break;
    case DWQB_SHAPE_T:
    case DWQB_SHAPE_HALF_I: _Tee(b, p); break;
    case DWQB_SHAPE_Z: _Zed(b, p); break;
    case DWQB_SHAPE_BOX: _Box_Girder(b, p); break;
    case DWQB_SHAPE_TRAPEZOID: _Trapezoid(b, p); break;
    default: break;
    }
}

// ---- section values ---------------------------------------------------------------

static const double SMALL = 0.001;        // values below this (mm units) are stored as 0
static const double NO_AREA_CM2 = 0.001;
static const double DEG_PER_RAD = 57.29577951308232;

static double _Max3(double a, double b, double c)
{
    return std::fmax(a, std::fmax(b, c));
}

// The reference edge (the edge at the largest y of the plate model) and the
// factor on I_T of a rolled profile whose fillets are larger than its plates:
// the fillets stiffen the junctions beyond what the thin-walled theory counts.
static void _Reference_Edge(const DWQB_Shape& p, int l_mirrored, double y, DWQB_Shape_Values* v)
{
    double factor = 1.0, limit = 0.0;
    switch (p.type) {
    case DWQB_SHAPE_FLAT: v->y_S = y - p.t_w / 2; break;
    case DWQB_SHAPE_TUBE:
        v->y_S = -p.h / 2;
        v->z_S = p.h / 2;
        break;
    case DWQB_SHAPE_ANGLE:
        v->y_S = l_mirrored ? -p.b_fo / 2 - y : y - p.b_fo / 2;
        factor = 0.99;
        limit = std::fmax(p.t_w, p.t_fo);
        break;
    case DWQB_SHAPE_I:
    case DWQB_SHAPE_H:
    case DWQB_SHAPE_DIL:
    case DWQB_SHAPE_S:
    case DWQB_SHAPE_W:
        v->y_S = y - std::fmax(p.b_fo, p.b_fu) / 2;
        factor = 1.3;
        limit = _Max3(p.t_w, p.t_fo, p.t_fu);
        break;
    case DWQB_SHAPE_C:
    case DWQB_SHAPE_T:
    case DWQB_SHAPE_U:
    case DWQB_SHAPE_Z:
    case DWQB_SHAPE_HALF_I:
        v->y_S = y - p.b_fo / 2;
        factor = 1.12;
        limit = std::fmax(p.t_w, p.t_fo);
        break;
    case DWQB_SHAPE_RHS: v->y_S = y - p.b_fo / 2; break;
    case DWQB_SHAPE_BOX:
        v->y_S = y - std::fmax(p.b_fu + 2 * p.ue_u, p.b_fo + 2 * p.ue_o) / 2;
        break;
    default: v->y_S = y; break;
    }
    if (factor != 1.0 && p.rolled && p.r > limit) v->I_T *= factor;
}

static void _Clear_Small(double* v)
{
    if (std::fabs(*v) < SMALL) *v = 0.0;
}

int DWQB_Plate_Model_Values(const DWQB_Shape* shape, int l_mirrored, int code, int with_wpl,
                            DWQB_Shape_Values* out)
{
    if (!shape || !out) return 1;
    *out = DWQB_Shape_Values{};
    const DWQB_Section_Values_Record& S = DWQB_Section_Values;
    if (S.A < NO_AREA_CM2) return 1;
    if (code) return code;
    DWQB_Shape_Values& v = *out;
    v.A = 100 * S.A;
    v.z_S = 10 * S.z_s;
    v.I_y = 1e4 * S.I_y;
    v.I_z = 1e4 * S.I_z;
    v.I_yz = 1e4 * S.I_yz;
    v.I_T = 1e4 * S.I_T;
    v.I_omega = 1e6 * S.I_w;
    v.alpha = DEG_PER_RAD * S.alpha;
    v.y_M = 10 * (S.y_M - S.y_s);
    v.z_M = 10 * (S.z_M - S.z_s);
    _Reference_Edge(*shape, l_mirrored, 10 * S.y_s, &v);
    for (double* x : {&v.A, &v.y_S, &v.z_S, &v.I_y, &v.I_z, &v.I_yz, &v.I_T, &v.I_omega,
                      &v.alpha, &v.y_M, &v.z_M})
        _Clear_Small(x);
    if (!with_wpl) return 0;
    DWQB_Direction_Result blocks[8];
    // A direction without a limit state has no modulus: the result is a failure,
    // never a stored modulus of -1000 mm3.
    if (!DWQB_Direction_Results(blocks) || blocks[0].w_pl == DWQB_NO_LIMIT_STATE ||
        blocks[1].w_pl == DWQB_NO_LIMIT_STATE)
        return 1;
    v.W_pl_y = 1000 * blocks[0].w_pl;
    v.W_pl_z = 1000 * blocks[1].w_pl;
    _Clear_Small(&v.W_pl_y);
    _Clear_Small(&v.W_pl_z);
    return 0;
}

int DWQB_Unlocated_Points(int point_count, const Stress_Point* points)
{
    if (!points) return 0;
    for (int i = 0; i < point_count && i < STRESS_POINTS; ++i)
        if (points[i].id >= 0 && points[i].line == 0) return 1;
    return 0;
}
