// dwqb_stiffen.cpp - stiffeners standing on a plate of the plate model: flat
// bars, angles, tees and half I-sections on one junction node, channels and
// trapezoids (closed stiffeners) on two; the footprint and midline offsets of
// the closed ones. The trapezoid profile itself is a closed stiffener on its
// two foot nodes.
// Frame of a stiffener: u, the outward direction from the base plate; e, the
// direction along the base plate. A position is a distance a along u from the
// base plate's midline and an offset along e from the base point.
#include "dwqb/dwqb_stiffen.h"

#include <cmath>
#include <initializer_list>

static const double SQRT2 = 1.4142135623730951;
static const double MM = 0.1;   // mm to cm

static int s_outer_width = 0;

void Set_Stiffener_Width_Mode(int on)
{
    s_outer_width = on;
}

int Get_Stiffener_Width_Mode(void)
{
    return s_outer_width;
}

void Section_Add_Plate_mm(int id, int node_a, int node_b, const DWQB_Line_Props* p)
{
    if (!p) return;
    DWQB_Line_Props cm = {p->t_a * MM, p->t_b * MM, p->sagitta * MM, p->rot_a * MM,
                          p->rot_b * MM, {p->fillet[0] * MM, p->fillet[1] * MM,
                                          p->fillet[2] * MM, p->fillet[3] * MM}};
    DWQB_Add_Line(id, 0, node_a, node_b, &cm);
}

int Stiffener_Is_Closed(const DWQB_Shape* p)
{
    return p && (p->type == DWQB_SHAPE_C || p->type == DWQB_SHAPE_U ||
                 p->type == DWQB_SHAPE_TRAPEZOID);
}

// Inclined webs of width w = t_w / cos(alpha) crossing a base plate of
// thickness x: their midlines meet its midline at +-offset, and the flange's
// corners lie the projection closer to the centre line.
void Trapezoid_Web_Geometry(const DWQB_Shape* p, double* angle, double* web_width, double x,
                            double* projection, double* offset)
{
    const double alpha = p->web_angle;
    const double w = p->t_w / std::cos(alpha);
    if (angle) *angle = alpha;
    if (web_width) *web_width = w;
    if (projection) *projection = (x / 2 + p->h - p->t_fo / 2) * std::tan(alpha);
    if (offset) *offset = (x * std::tan(alpha) - w + p->b_fu) / 2;
}

static void _Zero(double* a, double* b, double* c, double* d)
{
    for (double* v : {a, b, c, d})
        if (v) *v = 0.0;
}

void Trapezoid_Midline_Geometry(const DWQB_Shape* p, double x, double* angle, double* web_width,
                                double* projection, double* offset)
{
    _Zero(angle, web_width, projection, offset);
    if (p) Trapezoid_Web_Geometry(p, angle, web_width, x, projection, offset);
}

void Section_Midline_Geometry(const DWQB_Shape* p, double x, double* angle, double* web_width,
                              double* projection, double* offset)
{
    _Zero(angle, web_width, projection, offset);
    if (!p) return;
    if (p->type == DWQB_SHAPE_C || p->type == DWQB_SHAPE_U) {
        if (offset) *offset = (p->h - p->t_fo) / 2;
    } else if (p->type == DWQB_SHAPE_TRAPEZOID) {
        Trapezoid_Web_Geometry(p, angle, web_width, x, projection, offset);
    }
}

double Stiffener_Foot_Thickness(const DWQB_Shape* p)
{
    if (!p) return 0.0;
    if (p->type == DWQB_SHAPE_C || p->type == DWQB_SHAPE_U) return p->t_fo;
    if (p->type == DWQB_SHAPE_TRAPEZOID) return p->t_w / std::cos(p->web_angle);
    return p->t_w;
}

double Stiffener_Footprint_Width(const DWQB_Shape* p, double x)
{
    if (!p) return 0.0;
    if (p->type == DWQB_SHAPE_C || p->type == DWQB_SHAPE_U)
        return s_outer_width ? p->h : p->h - p->t_fo;
    if (p->type == DWQB_SHAPE_TRAPEZOID)
        return p->b_fu + x * std::tan(p->web_angle) - p->t_w / std::cos(p->web_angle);
    return s_outer_width ? p->t_w : 0.0;
}

// ---- building -------------------------------------------------------------------

struct Stiffener_Frame {
    DWQB_Line_Props* work;
    int*   next_node;
    int*   next_line;
    double u_y, u_z;   // outward
    double e_y, e_z;   // along the base plate
    double y0, z0;     // base point, mm
};

static int _Node_At(const Stiffener_Frame& f, double a, double along)
{
    const int id = (*f.next_node)++;
    DWQB_Add_Node(id, (f.y0 + a * f.u_y + along * f.e_y) * MM,
                  (f.z0 + a * f.u_z + along * f.e_z) * MM);
    return id;
}

static int _Node_Position(int id, double* y, double* z)
{
    for (const DWQB_Node* n = DWQB_Model.first_node; n; n = n->next) {
        if (n->id != id) continue;
        *y = n->y / MM;
        *z = n->z / MM;
        return 1;
    }
    return 0;
}

// The fillet slot at an end (0 a, 1 b) of the line a -> b on the side of the
// direction (d_y, d_z): left when the left normal (-dz, dy) points there.
static int _Slot(int end, double ay, double az, double by, double bz, double d_y, double d_z)
{
    const double left = -(bz - az) * d_y + (by - ay) * d_z;
    return (end ? DWQB_FILLET_B_LEFT : DWQB_FILLET_A_LEFT) + (left > 0.0 ? 0 : 1);
}

static void _Plate(const Stiffener_Frame& f, int a, int b, double t)
{
    f.work->t_a = f.work->t_b = t;
    Section_Add_Plate_mm((*f.next_line)++, a, b, f.work);
    for (double& r : f.work->fillet) r = 0.0;
}

// Plate a -> b whose radius r sits at end `end` on the side of direction d.
static void _Plate_With_Radius(const Stiffener_Frame& f, int a, int b, double t, int end,
                               double d_y, double d_z, double r, int end2 = -1, double r2 = 0.0)
{
    double ay = 0, az = 0, by = 0, bz = 0;
    _Node_Position(a, &ay, &az);
    _Node_Position(b, &by, &bz);
    if (r > 0.0) f.work->fillet[_Slot(end, ay, az, by, bz, d_y, d_z)] = r;
    if (end2 >= 0 && r2 > 0.0) f.work->fillet[_Slot(end2, ay, az, by, bz, d_y, d_z)] = r2;
    _Plate(f, a, b, t);
}

void Section_Add_Stiffener(DWQB_Line_Props* work, const DWQB_Shape* s, int* next_node, double x,
                           int* next_line, int J, double y0, double z0, double dir,
                           int orientation)
{
    if (!work || !s || !next_node || !next_line || *next_node < 0 || J < 0 || *next_line < 0)
        return;
    for (double& r : work->fillet) r = 0.0;
    Stiffener_Frame f = {work, next_node, next_line, 0, 0, 0, 0, y0, z0};
    if (orientation == 0) {
        f.u_y = -dir;
        f.e_z = 1.0;
    } else {
        f.u_z = dir;
        f.e_y = 1.0;
    }
    const double r = s->rolled ? s->r : s->a_o * SQRT2;
    const double r_tip = s->rolled ? s->r2 : 0.0;
    const double in_y = -f.u_y, in_z = -f.u_z;   // towards the base plate
    switch (s->type) {
    case DWQB_SHAPE_FLAT: {
        const int tip = _Node_At(f, x / 2 + s->h, 0.0);
        _Plate(f, J, tip, s->t_w);
        break;
    }
    case DWQB_SHAPE_ANGLE: {
        const double a = x / 2 + s->h - s->t_fo / 2;
        const double leg = s->b_fo - s->t_w / 2;
        const double sense = orientation == 0 ? -dir : dir;   // leg along -dir z or +dir y
        const int corner = _Node_At(f, a, 0.0);
        const int end = _Node_At(f, a, sense * leg);
        _Plate_With_Radius(f, J, corner, s->t_w, 1, sense * f.e_y, sense * f.e_z, r);
        _Plate_With_Radius(f, corner, end, s->t_fo, 0, in_y, in_z, r, 1, r_tip);
        break;
    }
    case DWQB_SHAPE_T:
    case DWQB_SHAPE_HALF_I: {
        const double a = x / 2 + s->h - s->t_fo / 2;
        const int corner = _Node_At(f, a, 0.0);
        const int end_1 = _Node_At(f, a, s->b_fo / 2);
        const int end_2 = _Node_At(f, a, -s->b_fo / 2);
        work->fillet[DWQB_FILLET_B_LEFT] = work->fillet[DWQB_FILLET_B_RIGHT] = r;
        _Plate(f, J, corner, s->t_w);
        _Plate_With_Radius(f, end_1, corner, s->t_fo, 1, in_y, in_z, r, 0, r_tip);
        _Plate_With_Radius(f, end_2, corner, s->t_fo, 1, in_y, in_z, r, 0, r_tip);
        break;
    }
    case DWQB_SHAPE_C:
    case DWQB_SHAPE_U:
    case DWQB_SHAPE_TRAPEZOID: {
        const bool trapezoid = s->type == DWQB_SHAPE_TRAPEZOID;
        double projection = 0, offset = 0, jy = y0, jz = z0;
        Trapezoid_Web_Geometry(s, nullptr, nullptr, x, &projection, &offset);
        const double a = trapezoid ? x / 2 + s->h - s->t_fo / 2 : x / 2 + s->b_fo - s->t_fo / 2;
        const double d = trapezoid ? offset - projection : (s->h - s->t_fo) / 2;
        _Node_Position(J, &jy, &jz);
        const double side = (jy - y0) * f.e_y + (jz - z0) * f.e_z < 0.0 ? -1.0 : 1.0;
        const int over_J = _Node_At(f, a, side * d);
        const int over_J1 = _Node_At(f, a, -side * d);
        const double leg_t = trapezoid ? s->t_w : s->t_fo;
        const double top_t = trapezoid ? s->t_fo : s->t_w;
        // Channels: r on the inner side of both inner corners. Trapezoids: one
        // radius at the flange's first corner, only on a plate along z.
        const double r_leg = trapezoid ? 0.0 : r;
        const double r_top = trapezoid ? (orientation == 0 ? (s->rolled ? s->r : s->a_u * SQRT2) : 0.0) : r;
        _Plate_With_Radius(f, J, over_J, leg_t, 1, -side * f.e_y, -side * f.e_z, r_leg);
        _Plate_With_Radius(f, over_J, over_J1, top_t, 0, in_y, in_z, r_top, trapezoid ? -1 : 1,
                           r);
        _Plate_With_Radius(f, over_J1, J - 1, leg_t, 0, side * f.e_y, side * f.e_z, r_leg);
        break;
    }
    default:
        break;
    }
    work->t_a = work->t_b = 0.0;
    for (double& v : work->fillet) v = 0.0;
}
