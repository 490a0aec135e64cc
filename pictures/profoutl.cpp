// profoutl.cpp - outline geometry of the parametric profile types.
// Every polygon type is written as its sharp outline, one vertex per corner of
// the profile, and each vertex says whether its corner is a root corner (web
// to flange, radius r_o or r_u) or a toe corner (flange tip, radius r_2). The
// expansion turns a rounded vertex K into the points K + rho (a u + b v) of the
// quarter circle about K + rho (u + v) that touches both edges, u and v the
// unit vectors towards the previous and the next vertex; (a, b) are
// (1, 0), (1 - sin 22.5, 1 - cos 22.5), (1 - cos 45, 1 - cos 45),
// (1 - cos 22.5, 1 - sin 22.5) and (0, 1).
#include "pictures/profoutl.h"

#include "profile/profgeom.h"

#include <algorithm>
#include <cmath>

// These three values, with 0 and 1, place the points of a quarter circle at steps of 22.5 degrees,
// as fractions of the radius measured from the sharp corner along its two edges.
static const double ONE_MINUS_SIN_22_5 = 0.6173165676349102;
static const double ONE_MINUS_COS_22_5 = 0.07612046748871326;
static const double ONE_MINUS_COS_45 = 0.2928932188134524;
// A toe radius at or below this leaves the corner sharp.
static const double SHARP_TOE = 0.01;
// Two end points on the edges and three between them. The weight tables in the expansion have this
// length, and a rounded vertex takes this many slots even when its radius is zero.
static const int CORNER_POINTS = 5;

// The welded flag comes from the record's rolled field alone. It changes the shape of root corners
// later in the expansion, while the radii are passed on the same way for both kinds.
void Profile_Plot_Corners(const Profile_Record* profile, Profile_Corners* corners)
{
    Profile_Corner_Legs(profile, &corners->r_o, &corners->r_u, &corners->r_2);
    corners->welded = profile->rolled == 0;
}

// The unit vector from (y, z) towards (ty, tz); zero for coinciding points.
static void _Unit_Towards(double y, double z, double ty, double tz, double* uy, double* uz)
{
    // The length is tested before each division, so two coinciding vertices leave the corner
    // points unmoved along that edge instead of turning them into NaN.
    double l = std::hypot(ty - y, tz - z);
    *uy = l > 0 ? (ty - y) / l : 0.0;
    *uz = l > 0 ? (tz - z) / l : 0.0;
}

// Turns the vertices into points in the same order and returns their number, or 0 when max is too
// small; the arrays may then already hold the points of earlier vertices. The weights describe a
// true quarter circle only where the two edges meet at a right angle. The direction of travel
// round the outline does not matter, since only the neighbours of a vertex are used.
int Expand_Outline_Corners(int n, const Outline_Vertex v[], int welded, double y[], double z[],
                           int max)
{
    // A weighs the direction to the previous vertex and B the one to the next. B is A read
    // backwards, so the first point lies on the incoming edge, the last on the outgoing one, and
    // the points follow the walk.
    static const double A[CORNER_POINTS] = {1.0, ONE_MINUS_SIN_22_5, ONE_MINUS_COS_45,
                                            ONE_MINUS_COS_22_5, 0.0};
    static const double B[CORNER_POINTS] = {0.0, ONE_MINUS_COS_22_5, ONE_MINUS_COS_45,
                                            ONE_MINUS_SIN_22_5, 1.0};
    int count = 0;
    for (int i = 0; i < n; i++) {
        const Outline_Vertex& k = v[i];
        if (k.kind == OUTLINE_SHARP) {
            if (count >= max) return 0;
            y[count] = k.y;
            z[count++] = k.z;
            continue;
        }
        // Room for the whole corner is checked before its first point is written, so no corner is
        // ever stored in part.
        if (count + CORNER_POINTS > max) return 0;
        // The outline is closed, so the neighbours wrap round. Adding n first keeps the remainder
        // from going negative: with n = 6, vertex 0 gets 5 as its previous vertex and vertex 5
        // gets 0 as its next.
        const Outline_Vertex& prev = v[(i + n - 1) % n];
        const Outline_Vertex& next = v[(i + 1) % n];
        double uy, uz, vy, vz;
        _Unit_Towards(k.y, k.z, prev.y, prev.z, &uy, &uz);
        _Unit_Towards(k.y, k.z, next.y, next.z, &vy, &vz);
        double rho = k.radius;
        // The five points then coincide at the corner, which looks sharp while the number of
        // points stays the same for every radius.
        if (k.kind == OUTLINE_TOE && rho <= SHARP_TOE) rho = 0.0;
        for (int j = 0; j < CORNER_POINTS; j++) {
            // A welded root keeps its first and last points at distance rho on the two edges, but
            // the three between fall on the corner itself. The outline is therefore sharp there,
            // with the same point count as a rolled one.
            bool on_corner = k.kind == OUTLINE_ROOT && welded && j > 0 && j < CORNER_POINTS - 1;
            double r = on_corner ? 0.0 : rho;
            // With K = (0, 0), u = (1, 0), v = (0, 1) and rho = 10 the points are (10, 0), (6.17,
            // 0.76), (2.93, 2.93), (0.76, 6.17) and (0, 10).
            y[count] = k.y + r * (A[j] * uy + B[j] * vy);
            z[count++] = k.z + r * (A[j] * uz + B[j] * vz);
        }
    }
    return count;
}

// The limit is fixed here, so the arrays handed down by the shape functions must hold
// PROFILE_OUTLINE_MAX points.
static int _Expand(const Outline_Vertex* v, int n, const Profile_Corners* c, double y[],
                   double z[])
{
    return Expand_Outline_Corners(n, v, c->welded, y, z, PROFILE_OUTLINE_MAX);
}

// The origin is a corner of the bar, with the thickness across and h along z. Its corners are
// never rounded, so the points are written directly.
static int _Flat_Bar(const Profile_Record* p, double y0, double z0, double y[], double z[])
{
    const double h = p->h, t = p->t_w;
    const double py[4] = {y0, y0, y0 + t, y0 + t};
    const double pz[4] = {z0, z0 + h, z0 + h, z0};
    std::copy(py, py + 4, y);
    std::copy(pz, pz + 4, z);
    return 4;
}

// Leg l_1 along y (thickness t_1), leg l_2 upwards (thickness t_2).
static int _Angle(const Profile_Record* p, const Profile_Corners* c, double y0, double z0,
                  double y[], double z[])
{
    // The record's fields change meaning for an angle: h and t_w describe the leg along y, b_fo
    // and t_fo the upright one. The origin is the heel, and upwards means falling z.
    const double l1 = p->h, t1 = p->t_w, l2 = p->b_fo, t2 = p->t_fo;
    const Outline_Vertex v[] = {
        {y0, z0 - l2, OUTLINE_SHARP, 0},
        {y0, z0, OUTLINE_SHARP, 0},
        {y0 + l1, z0, OUTLINE_SHARP, 0},
        {y0 + l1, z0 - t1, OUTLINE_TOE, c->r_2},
        {y0 + t2, z0 - t1, OUTLINE_ROOT, c->r_o},
        {y0 + t2, z0 - l2, OUTLINE_TOE, c->r_2},
    };
    return _Expand(v, 6, c, y, z);
}

// The origin is the middle of the top edge. The walk goes down the left side and up the right one;
// 4 sharp and 8 rounded vertices give 4 + 8 * 5 = 44 points.
static int _I_Like(const Profile_Record* p, const Profile_Corners* c, double y0, double z0,
                   double y[], double z[])
{
    // Widths and the web thickness are halved because they are set off to both sides of y0, while
    // the flange thicknesses stay whole.
    const double h = p->h, tw = p->t_w / 2, bo = p->b_fo / 2, to = p->t_fo, bu = p->b_fu / 2,
                 tu = p->t_fu;
    const Outline_Vertex v[] = {
        {y0 - bo, z0, OUTLINE_SHARP, 0},
        {y0 - bo, z0 + to, OUTLINE_TOE, c->r_2},
        {y0 - tw, z0 + to, OUTLINE_ROOT, c->r_o},
        {y0 - tw, z0 + h - tu, OUTLINE_ROOT, c->r_u},
        {y0 - bu, z0 + h - tu, OUTLINE_TOE, c->r_2},
        {y0 - bu, z0 + h, OUTLINE_SHARP, 0},
        {y0 + bu, z0 + h, OUTLINE_SHARP, 0},
        {y0 + bu, z0 + h - tu, OUTLINE_TOE, c->r_2},
        {y0 + tw, z0 + h - tu, OUTLINE_ROOT, c->r_u},
        {y0 + tw, z0 + to, OUTLINE_ROOT, c->r_o},
        {y0 + bo, z0 + to, OUTLINE_TOE, c->r_2},
        {y0 + bo, z0, OUTLINE_SHARP, 0},
    };
    return _Expand(v, 12, c, y, z);
}

// Web on the left at y0, the origin at mid-height.
static int _Channel(const Profile_Record* p, const Profile_Corners* c, double y0, double z0,
                    double y[], double z[])
{
    // Both flanges take the upper flange's width and thickness, and both roots r_o, so the shape
    // is symmetrical about z0.
    const double h2 = p->h / 2, tw = p->t_w, bf = p->b_fo, tf = p->t_fo;
    const Outline_Vertex v[] = {
        {y0 + tw, z0 - h2 + tf, OUTLINE_ROOT, c->r_o},
        {y0 + bf, z0 - h2 + tf, OUTLINE_TOE, c->r_2},
        {y0 + bf, z0 - h2, OUTLINE_SHARP, 0},
        {y0, z0 - h2, OUTLINE_SHARP, 0},
        {y0, z0 + h2, OUTLINE_SHARP, 0},
        {y0 + bf, z0 + h2, OUTLINE_SHARP, 0},
        {y0 + bf, z0 + h2 - tf, OUTLINE_TOE, c->r_2},
        {y0 + tw, z0 + h2 - tf, OUTLINE_ROOT, c->r_o},
    };
    return _Expand(v, 8, c, y, z);
}

// The flange lies at the top with its upper edge at z0. The foot of the web has no flange, so its
// two corners stay sharp and r_u is not used.
static int _Tee(const Profile_Record* p, const Profile_Corners* c, double y0, double z0,
                double y[], double z[])
{
    const double h = p->h, tw = p->t_w / 2, bf = p->b_fo / 2, tf = p->t_fo;
    const Outline_Vertex v[] = {
        {y0 - bf, z0, OUTLINE_SHARP, 0},
        {y0 - bf, z0 + tf, OUTLINE_TOE, c->r_2},
        {y0 - tw, z0 + tf, OUTLINE_ROOT, c->r_o},
        {y0 - tw, z0 + h, OUTLINE_SHARP, 0},
        {y0 + tw, z0 + h, OUTLINE_SHARP, 0},
        {y0 + tw, z0 + tf, OUTLINE_ROOT, c->r_o},
        {y0 + bf, z0 + tf, OUTLINE_TOE, c->r_2},
        {y0 + bf, z0, OUTLINE_SHARP, 0},
    };
    return _Expand(v, 8, c, y, z);
}

static int _Z(const Profile_Record* p, const Profile_Corners* c, double y0, double z0, double y[],
              double z[])
{
    // b_fo is the overall width here, as in Profile_Plot_Extents: each flange reaches b_fo / 2
    // from the web's centre line, the upper one to the left and the lower one to the right.
    const double h = p->h, tw = p->t_w / 2, b = p->b_fo / 2, tf = p->t_fo;
    const Outline_Vertex v[] = {
        {y0 - tw, z0 + tf, OUTLINE_ROOT, c->r_o},
        {y0 - b, z0 + tf, OUTLINE_TOE, c->r_2},
        {y0 - b, z0, OUTLINE_SHARP, 0},
        {y0 + tw, z0, OUTLINE_SHARP, 0},
        {y0 + tw, z0 + h - tf, OUTLINE_ROOT, c->r_o},
        {y0 + b, z0 + h - tf, OUTLINE_TOE, c->r_2},
        {y0 + b, z0 + h, OUTLINE_SHARP, 0},
        {y0 - tw, z0 + h, OUTLINE_SHARP, 0},
    };
    return _Expand(v, 8, c, y, z);
}

// Top flange and two inclined webs, open at the foot; alpha is the web
// inclination, t_h = t_w / cos alpha the horizontal web width and
// t_fo tan alpha the shift of the inner web face over the flange thickness.
static int _Trapezoid(const Profile_Record* p, double y0, double z0, double y[], double z[])
{
    const double alpha = Profile_Web_Inclination(p);
    const double th = p->t_w / std::cos(alpha), d = p->t_fo * std::tan(alpha);
    const double bo = p->b_fo / 2, bu = p->b_fu / 2, h = p->h, to = p->t_fo;
    // The inner corners below the flange are th in from the outer edge, corrected by d because the
    // inclined inner face has already moved sideways over the flange thickness. A positive d moves
    // both outwards.
    const double py[8] = {y0 - bo,          y0 - bu,          y0 - bu + th, y0 - bo + th - d,
                          y0 + bo - th + d, y0 + bu - th,     y0 + bu,      y0 + bo};
    const double pz[8] = {z0, z0 + h, z0 + h, z0 + to, z0 + to, z0 + h, z0 + h, z0};
    std::copy(py, py + 8, y);
    std::copy(pz, pz + 8, z);
    return 8;
}

// What (y0, z0) means depends on the type: the heel of an angle, the web's back at mid-height for
// channels, a corner of a flat bar, otherwise the middle of the top edge. Returns 0 and leaves the
// arrays untouched for types that are not a single simple outline here, such as hollow sections
// and boxes.
int Profile_Outline_Points(const Profile_Record* profile, const Profile_Corners* corners,
                           double y0, double z0, double y[], double z[])
{
    const int type = profile->type;
    if (Profile_Is_I_Like(type)) return _I_Like(profile, corners, y0, z0, y, z);
    switch (type) {
    case PROFILE_FLAT: return _Flat_Bar(profile, y0, z0, y, z);
    case PROFILE_ANGLE: return _Angle(profile, corners, y0, z0, y, z);
    case PROFILE_C:
    case PROFILE_U: return _Channel(profile, corners, y0, z0, y, z);
    case PROFILE_T:
    case PROFILE_HALF_I: return _Tee(profile, corners, y0, z0, y, z);
    case PROFILE_Z: return _Z(profile, corners, y0, z0, y, z);
    case PROFILE_TRAPEZOID: return _Trapezoid(profile, y0, z0, y, z);
    default: return 0;
    }
}

// Four corners of one ring, each rounded by the radius.
static void _Ring(double left, double right, double top, double bottom, double r, double y[],
                  double z[])
{
    // The corners are marked as root corners so that even a very small radius is kept; the toe
    // threshold does not apply to them.
    const Outline_Vertex v[] = {
        {right, top, OUTLINE_ROOT, r},
        {right, bottom, OUTLINE_ROOT, r},
        {left, bottom, OUTLINE_ROOT, r},
        {left, top, OUTLINE_ROOT, r},
    };
    // Passing 0 for welded keeps these root corners round. A ring takes 4 * 5 = 20 points.
    Expand_Outline_Corners(4, v, 0, y, z, PROFILE_RING_POINTS);
}

// Both rings start at the top right and run the same way, so points with the same index belong to
// the same corner.
void Profile_Hollow_Rings(const Profile_Record* profile, double r_outer, double r_inner,
                          double y0, double z0, double outer_y[], double outer_z[],
                          double inner_y[], double inner_z[])
{
    const double h = profile->h, tw = profile->t_w, b2 = profile->b_fo / 2, t = profile->t_fo;
    _Ring(y0 - b2, y0 + b2, z0, z0 + h, r_outer, outer_y, outer_z);
    // With b_fo = 100, h = 200, t_w = 5 and t_fo = 8 the inner ring runs from y0 - 45 to y0 + 45
    // and from z0 + 8 to z0 + 192.
    _Ring(y0 - b2 + tw, y0 + b2 - tw, z0 + t, z0 + h - t, r_inner, inner_y, inner_z);
}

// Writes the box as one closed walk: points 0 to 11 are the outside with the flange overhangs, 12
// repeats point 0, and 13 to 17 go round the inside and return to its start. The inside runs in
// the opposite direction, and the way in from 12 to 13 is the way back from 17 to 0, so the seam
// encloses no area.
void Profile_Box_Points(const Profile_Record* p, double y0, double z0, double y[], double z[],
                        double* alpha, double* t_h)
{
    const double h = p->h, bo = p->b_fo / 2, to = p->t_fo, bu = p->b_fu / 2, tu = p->t_fu;
    const double uo = p->b_uo, uu = p->b_uu;
    // H is the clear height between the flanges and must be greater than 0, since both results
    // divide by it. delta is positive when the webs draw closer towards the bottom.
    const double H = h - to - tu, delta = bo - bu;
    *alpha = std::atan(delta / H);
    *t_h = p->t_w * std::sqrt(H * H + delta * delta) / H;
    // The horizontal width of an inclined web exceeds its thickness: t_w = 10, H = 400 and delta =
    // 300 give 10 * 500 / 400 = 12.5.
    const double th = *t_h;
    const double py[PROFILE_BOX_POINTS] = {
        y0 - bo - uo, y0 - bo - uo, y0 - bo,      y0 - bu,      y0 - bu - uu, y0 - bu - uu,
        y0 + bu + uu, y0 + bu + uu, y0 + bu,      y0 + bo,      y0 + bo + uo, y0 + bo + uo,
        y0 - bo - uo, y0 - bo + th, y0 + bo - th, y0 + bu - th, y0 - bu + th, y0 - bo + th};
    const double pz[PROFILE_BOX_POINTS] = {
        z0,      z0 + to,      z0 + to,      z0 + h - tu,  z0 + h - tu, z0 + h,
        z0 + h,  z0 + h - tu,  z0 + h - tu,  z0 + to,      z0 + to,     z0,
        z0,      z0 + to,      z0 + to,      z0 + h - tu,  z0 + h - tu, z0 + to};
    std::copy(py, py + PROFILE_BOX_POINTS, y);
    std::copy(pz, pz + PROFILE_BOX_POINTS, z);
}

static double _Box_Width(const Profile_Record* p)
{
    // Either flange can be the wider one once its overhangs are added: 300 + 2 * 20 = 340 above
    // and 320 + 2 * 5 = 330 below give 340.
    return std::max(p->b_fu + 2 * p->b_uu, p->b_fo + 2 * p->b_uo);
}

// The extents must match the way the outline functions use the fields. A type not listed gets 0
// for both.
void Profile_Plot_Extents(const Profile_Record* p, double* across, double* down)
{
    *across = *down = 0.0;
    if (Profile_Is_I_Like(p->type) || p->type == PROFILE_TRAPEZOID) {
        *across = std::max(p->b_fo, p->b_fu);
        *down = p->h;
        return;
    }
    switch (p->type) {
    case PROFILE_FLAT: *across = p->t_w; *down = p->h; break;
    case PROFILE_ROUND:
    case PROFILE_TUBE: *across = *down = p->h; break;
    // The leg along y is stored in h, so h is the width here and not the height.
    case PROFILE_ANGLE: *across = p->h; *down = p->b_fo; break;
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_RECT_HOLLOW:
    case PROFILE_T:
    case PROFILE_HALF_I:
    case PROFILE_Z: *across = p->b_fo; *down = p->h; break;
    case PROFILE_BOX: *across = _Box_Width(p); *down = p->h; break;
    default: break;
    }
}

// Chooses the origin so that the picture starts at 0 in both directions. The starting values suit
// shapes centred on y0 with their top at z0; the other types replace them.
void Profile_Own_Block_Origin(const Profile_Record* p, int z_mirror, int y_mirror, double* y0,
                              double* z0)
{
    double w, h;
    Profile_Plot_Extents(p, &w, &h);
    *y0 = w / 2;
    *z0 = 0.0;
    switch (p->type) {
    case PROFILE_FLAT: *y0 = y_mirror ? p->t_w : 0.0; break;
    case PROFILE_ANGLE:
        // Mirrored about the vertical, the legs reach to the left of the heel.
        *y0 = y_mirror ? w : 0.0;
        *z0 = z_mirror ? 0.0 : p->b_fo;
        break;
    // The channel is symmetrical about mid-height, so only the mirroring about the vertical moves
    // its origin.
    case PROFILE_C:
    case PROFILE_U:
        *y0 = y_mirror ? w : 0.0;
        *z0 = p->h / 2;
        break;
    case PROFILE_T:
    // Turned upside down, the flange is at the bottom and the web reaches up from it, so the
    // origin moves down by the full height.
    case PROFILE_HALF_I: *z0 = z_mirror ? p->h : 0.0; break;
    default: break;
    }
}

// Goes from the drawing origin back to a reference point, for a profile that is not mirrored.
// Shapes centred on y0 step back half their width to the left edge.
void Profile_Reference_Point(const Profile_Record* p, double y0, double z0, double* y_ref,
                             double* z_ref)
{
    double w, h;
    Profile_Plot_Extents(p, &w, &h);
    *y_ref = y0 - w / 2;
    *z_ref = z0;
    switch (p->type) {
    // The origin of these two already lies on their left edge, so no half width is taken off.
    case PROFILE_FLAT:
    case PROFILE_ANGLE: *y_ref = y0; break;
    case PROFILE_C:
    // The origin is at mid-height, so half the height leads back to the top edge.
    case PROFILE_U:
        *y_ref = y0;
        *z_ref = z0 - p->h / 2;
        break;
    case PROFILE_Z: *y_ref = y0 + p->y_s; break;
    default: break;
    }
}
