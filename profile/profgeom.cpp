// profgeom.cpp - the geometry check of a profile record and its closed forms.
// The closed forms sum the plates of the type as rectangles and the corner
// fillets of rolled profiles and of hollow sections (Profile_Corners_Rounded):
// a fillet of radius rho is the spandrel (1 - pi/4) rho² between the two faces
// of its corner, with its centroid (10 - 3 pi)/(12 - 3 pi) rho = 0.22337 rho
// from both faces and its own moment (1/3 - pi/16 - 1/(3 (12 - 3 pi))) rho⁴
// about either axis through it parallel to a face (EN 10210-2 Annex B, the
// corner terms of A and I); root fillets add it, toe and outer-corner
// roundings take it away, and each rounded corner shortens the outline by
// (2 - pi/2) rho.
// Shear areas follow EN 1993-1-1 6.2.6(3) with eta = 1. The thin-walled
// engine supplies what has no closed form (torsion, warping, shear centre,
// principal angle, plastic moduli; secvalues.h). A catalogue profile whose
// flanges or web slope (UPN, tees) is no sum of plates of one thickness: its
// area, centroid, second moments and plastic moduli are the catalogue's
// (Library_Sloped_Section_Values, proflib.h).
#include "profile/profgeom.h"
#include "lib/ctools_num.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "lib/texttools.h"
#include "platform/qeltwin.h"
#include "profile/alguete.h"
#include "profile/proflib.h"
#include "profile/proftable.h"
#include "profile/secvalues.h"
#include "profile/shapevalues.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

static const double FILLET_AREA = 0.21460183660255172;        // 1 - pi/4
static const double FILLET_OFFSET = 0.22337;                  // (10 - 3 pi)/(12 - 3 pi)
// The spandrel's own moment about an axis through its centroid parallel to a
// face, and its own product moment about both, rho⁴ taken out; the product is
// that of a spandrel lying towards +y and +z from its corner.
static const double FILLET_OWN_MOMENT = 0.0075451156415966;    // 1/3 - pi/16 - 1/(3 (12 - 3 pi))
static const double FILLET_OWN_PRODUCT = -0.004438676842374678; // 19/24 - pi/4 - (1 - pi/4) offset²
static const double FILLET_PERIMETER = 0.42920367320510344;   // 2 - pi/2
static const double MIN_SIZE = 0.001;
static const double MIN_THROAT = 3.0;
static const double MIN_WELD = 0.01;
static const double SYMMETRY_TOLERANCE = 0.01;
static const double MIN_ALPHA_DEG = 0.01;
static const double DEG_PER_RAD = 57.29577951308232;
static const int    MIN_NAME_LENGTH = 3;

// ---------------------------------------------------------------------------
// Type families and small operations
// ---------------------------------------------------------------------------

// A check fails on a value below its limit and on a value that is no number.
static int _Below(double value, double limit)
{
    return !(value >= limit);
}

double Profile_Flange_Outstand(const Profile_Record* p, int top)
{
    if (!p) return 0;
    double leg_top, leg_bottom, third;
    Profile_Corner_Legs(p, &leg_top, &leg_bottom, &third);
    const double alpha = Profile_Web_Inclination(p);
    switch (p->type) {
    case PROFILE_ANGLE: return p->b_fo - p->t_w - leg_top;
    case PROFILE_T:
    case PROFILE_HALF_I:
    case PROFILE_Z: return (p->b_fo - p->t_w) / 2 - leg_top;
    case PROFILE_C:
    case PROFILE_U: return p->b_fo - p->t_w - leg_top;
    case PROFILE_RECT_HOLLOW: return p->b_fo - 2 * p->t_w - 2 * third;
    case PROFILE_BOX: return (top ? p->b_fo : p->b_fu) - 2 * p->t_w;
    case PROFILE_TRAPEZOID: return p->b_fo + 2 * (p->t_fo * tan(alpha) - p->t_w / cos(alpha));
    default:
        if (!Profile_Is_I_Like(p->type)) return 0;
        return top ? (p->b_fo - p->t_w) / 2 - leg_top : (p->b_fu - p->t_w) / 2 - leg_bottom;
    }
}

static double _Clear_Web_Height(const Profile_Record* p)
{
    double top, bottom, third;
    Profile_Corner_Legs(p, &top, &bottom, &third);
    switch (p->type) {
    case PROFILE_FLAT: return p->h;
    case PROFILE_ANGLE:
    case PROFILE_T:
    case PROFILE_HALF_I: return p->h - top - p->t_fo;
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z: return p->h - 2 * top - 2 * p->t_fo;
    case PROFILE_RECT_HOLLOW: return p->h - 2 * third - 2 * p->t_fo;
    case PROFILE_TUBE: return p->h - 2 * p->t_w;
    case PROFILE_BOX: return p->h - (p->t_fo + p->t_fu);
    case PROFILE_TRAPEZOID: return (p->h - p->t_fo) / cos(Profile_Web_Inclination(p));
    default: return Profile_Is_I_Like(p->type) ? p->h - (p->t_fo + p->t_fu + top + bottom) : 0;
    }
}

// Solid trapezoid: A = h (a + b)/2, z_s = h - h (2a + b)/(3 (a + b)) from the top,
// I_y = h³ ((a + b)² + 2ab)/(36 (a + b)), I_z = (a² + b²) h (a + b)/48.
void Trapezoid_Values(double h, double b_top, double b_bottom, double* A, double* I_y,
                      double* z_s, double* I_z)
{
    double area = 0, iy = 0, zs = 0, iz = 0;
    if (!_Below(b_top, MIN_SIZE) && !_Below(h, MIN_SIZE) && !_Below(b_bottom, b_top - MIN_SIZE)) {
        const double sum = b_top + b_bottom;
        if (b_bottom > b_top + MIN_SIZE) {
            area = h * sum / 2;
            iy = h * h * h * (sum * sum + 2 * b_top * b_bottom) * 0.027777777777777776 / sum;
            zs = h - h * (2 * b_top + b_bottom) / (3 * sum);
        } else {
            area = h * b_top;
            iy = b_top * h * h * h / 12;
            zs = h / 2;
        }
        iz = (b_bottom * b_bottom + b_top * b_top) * h * sum * 0.020833333333333332;
    }
    if (A) *A = area;
    if (I_y) *I_y = iy;
    if (z_s) *z_s = zs;
    if (I_z) *I_z = iz;
}

double Trapezoid_Area(double h, double b1, double b2)
{
    return b2 > b1 + MIN_SIZE ? (b1 + b2) * h / 2 : h * b1;
}

void Profile_Symmetrize_Flanges(Profile_Record* p)
{
    if (!p || p->kind != PROFILE_PARAMETRIC) return;
    if (Profile_Is_I_Like(p->type) || p->type == PROFILE_BOX) {
        p->b_fu = p->b_fo;
        p->t_fu = p->t_fo;
        if (!p->rolled) p->a_u = p->a_o;
    } else if (p->type == PROFILE_ANGLE || p->type == PROFILE_TRAPEZOID) {
        p->t_fo = p->t_w;
        p->t_fu = p->t_w;
    }
}

// ---------------------------------------------------------------------------
// Closed forms
// ---------------------------------------------------------------------------

// A shape with known area, centroid and own moments (I_own_y about its
// horizontal, I_own_z about its vertical centroid axis, no product moment);
// a negative area and negative moments take it away.
static void _Add_Shape(Area_Sums* s, double area, double y, double z, double I_own_y,
                       double I_own_z)
{
    Area_Sums_Add_Point(s, area, y, z);
    s->zz += I_own_y;
    s->yy += I_own_z;
}

// A fillet of radius rho in the corner (y, z); (dy, dz) point from the corner
// to its centroid; sign +1 adds material, -1 takes it away.
static void _Fillet(Area_Sums* s, double rho, double y, double z, int dy, int dz, int sign)
{
    if (rho <= 0) return;
    const double d = FILLET_OFFSET * rho, rho4 = rho * rho * rho * rho;
    Area_Sums_Add_Point(s, sign * FILLET_AREA * rho * rho, y + dy * d, z + dz * d);
    s->zz += sign * FILLET_OWN_MOMENT * rho4;
    s->yy += sign * FILLET_OWN_MOMENT * rho4;
    s->yz += sign * dy * dz * FILLET_OWN_PRODUCT * rho4;
}

static void _Sums_I_Family(const Profile_Record* p, double top, double bottom, Area_Sums* s)
{
    const double c = fmax(p->b_fo, p->b_fu) / 2, w = p->t_w / 2;
    const double h_w = p->h - p->t_fo - p->t_fu;
    Area_Sums_Add_Rectangle(s, c, p->t_fo / 2, p->b_fo, p->t_fo);
    Area_Sums_Add_Rectangle(s, c, p->t_fo + h_w / 2, p->t_w, h_w);
    Area_Sums_Add_Rectangle(s, c, p->h - p->t_fu / 2, p->b_fu, p->t_fu);
    if (!p->rolled) return;
    _Fillet(s, top, c - w, p->t_fo, -1, 1, 1);
    _Fillet(s, top, c + w, p->t_fo, 1, 1, 1);
    _Fillet(s, bottom, c - w, p->h - p->t_fu, -1, -1, 1);
    _Fillet(s, bottom, c + w, p->h - p->t_fu, 1, -1, 1);
}

static void _Sums_Angle(const Profile_Record* p, double top, double third, Area_Sums* s)
{
    const double h_1 = p->h - p->t_fo;
    Area_Sums_Add_Rectangle(s, p->t_w / 2, h_1 / 2, p->t_w, h_1);
    Area_Sums_Add_Rectangle(s, p->b_fo / 2, p->h - p->t_fo / 2, p->b_fo, p->t_fo);
    if (!p->rolled) return;
    _Fillet(s, top, p->t_w, h_1, 1, -1, 1);
    _Fillet(s, third, p->t_w, 0, -1, 1, -1);
    _Fillet(s, third, p->b_fo, h_1, -1, 1, -1);
}

static void _Sums_Channel(const Profile_Record* p, double top, double third, Area_Sums* s)
{
    const double h = p->h, t_f = p->t_fo;
    Area_Sums_Add_Rectangle(s, p->t_w / 2, h / 2, p->t_w, h - 2 * t_f);
    Area_Sums_Add_Rectangle(s, p->b_fo / 2, t_f / 2, p->b_fo, t_f);
    Area_Sums_Add_Rectangle(s, p->b_fo / 2, h - t_f / 2, p->b_fo, t_f);
    if (!p->rolled) return;
    _Fillet(s, top, p->t_w, t_f, 1, 1, 1);
    _Fillet(s, top, p->t_w, h - t_f, 1, -1, 1);
    _Fillet(s, third, p->b_fo, t_f, -1, -1, -1);
    _Fillet(s, third, p->b_fo, h - t_f, -1, 1, -1);
}

static void _Sums_Rect_Hollow(const Profile_Record* p, double top, double third, Area_Sums* s)
{
    const double h = p->h, b = p->b_fo, t_f = p->t_fo, t_w = p->t_w;
    Area_Sums_Add_Rectangle(s, b / 2, t_f / 2, b, t_f);
    Area_Sums_Add_Rectangle(s, b / 2, h - t_f / 2, b, t_f);
    Area_Sums_Add_Rectangle(s, t_w / 2, h / 2, t_w, h - 2 * t_f);
    Area_Sums_Add_Rectangle(s, b - t_w / 2, h / 2, t_w, h - 2 * t_f);
    _Fillet(s, top, 0, 0, 1, 1, -1);
    _Fillet(s, top, b, 0, -1, 1, -1);
    _Fillet(s, top, 0, h, 1, -1, -1);
    _Fillet(s, top, b, h, -1, -1, -1);
    _Fillet(s, third, t_w, t_f, 1, 1, 1);
    _Fillet(s, third, b - t_w, t_f, -1, 1, 1);
    _Fillet(s, third, t_w, h - t_f, 1, -1, 1);
    _Fillet(s, third, b - t_w, h - t_f, -1, -1, 1);
}

static void _Sums_Tee(const Profile_Record* p, double top, double third, Area_Sums* s)
{
    const double c = p->b_fo / 2, w = p->t_w / 2, t_f = p->t_fo;
    Area_Sums_Add_Rectangle(s, c, t_f / 2, p->b_fo, t_f);
    Area_Sums_Add_Rectangle(s, c, t_f + (p->h - t_f) / 2, p->t_w, p->h - t_f);
    if (!p->rolled) return;
    _Fillet(s, top, c - w, t_f, -1, 1, 1);
    _Fillet(s, top, c + w, t_f, 1, 1, 1);
    _Fillet(s, third, 0, t_f, 1, -1, -1);
    _Fillet(s, third, p->b_fo, t_f, -1, -1, -1);
}

static void _Sums_Zed(const Profile_Record* p, double top, double bottom, double third,
                      Area_Sums* s)
{
    const double b = p->b_fo, h = p->h, t_f = p->t_fo, t_w = p->t_w;
    const double f = (b + t_w) / 2;
    Area_Sums_Add_Rectangle(s, f / 2, t_f / 2, f, t_f);
    Area_Sums_Add_Rectangle(s, b / 2, h / 2, t_w, h - 2 * t_f);
    Area_Sums_Add_Rectangle(s, b - f / 2, h - t_f / 2, f, t_f);
    if (!p->rolled) return;
    _Fillet(s, top, (b - t_w) / 2, t_f, -1, 1, 1);
    _Fillet(s, bottom, (b + t_w) / 2, h - t_f, 1, -1, 1);
    _Fillet(s, third, 0, t_f, 1, -1, -1);
    _Fillet(s, third, b, h - t_f, -1, 1, -1);
}

static double _Box_Width(const Profile_Record* p)
{
    return fmax(p->b_fo + 2 * p->b_uo, p->b_fu + 2 * p->b_uu);
}

static void _Sums_Box(const Profile_Record* p, Area_Sums* s)
{
    const double c = _Box_Width(p) / 2, e = (p->b_fo - p->t_w) / 2;
    const double h_w = p->h - p->t_fo - p->t_fu;
    Area_Sums_Add_Rectangle(s, c, p->t_fo / 2, p->b_fo + 2 * p->b_uo, p->t_fo);
    Area_Sums_Add_Rectangle(s, c, p->h - p->t_fu / 2, p->b_fu + 2 * p->b_uu, p->t_fu);
    Area_Sums_Add_Rectangle(s, c - e, p->t_fo + h_w / 2, p->t_w, h_w);
    Area_Sums_Add_Rectangle(s, c + e, p->t_fo + h_w / 2, p->t_w, h_w);
}

// The open trapezoid: the full trapezoid less the inner one below the top
// flange, between the inclined webs.
static void _Sums_Trapezoid(const Profile_Record* p, Area_Sums* s)
{
    const double alpha = Profile_Web_Inclination(p);
    const double c = fmax(p->b_fo, p->b_fu) / 2, web = p->t_w / cos(alpha);
    double A, I_y, z_s, I_z;
    Trapezoid_Values(p->h, p->b_fo, p->b_fu, &A, &I_y, &z_s, &I_z);
    _Add_Shape(s, A, c, z_s, I_y, I_z);
    Trapezoid_Values(p->h - p->t_fo, p->b_fo + 2 * (p->t_fo * tan(alpha) - web),
                     p->b_fu - 2 * web, &A, &I_y, &z_s, &I_z);
    _Add_Shape(s, -A, c, p->t_fo + z_s, -I_y, -I_z);
}

// Circle and tube: I = pi/4 (R^4 - R_i^4) about both centre axes.
static void _Sums_Circular(const Profile_Record* p, Area_Sums* s)
{
    const double R = p->h / 2;
    const double R_i = p->type == PROFILE_TUBE ? (p->h - 2 * p->t_w) / 2 : 0;
    const double A = p->type == PROFILE_TUBE ? PI * p->t_w * (p->h - p->t_w) : PI * R * R;
    const double I = PI / 4 * (R * R * R * R - R_i * R_i * R_i * R_i);
    _Add_Shape(s, A, R, R, I, I);
}

// The sums of the profile's closed form; 0 for types without one.
static int _Closed_Sums(const Profile_Record* p, Area_Sums* s)
{
    *s = Area_Sums{};
    double top, bottom, third;
    Profile_Corner_Legs(p, &top, &bottom, &third);
    switch (p->type) {
    case PROFILE_FLAT: Area_Sums_Add_Rectangle(s, p->t_w / 2, p->h / 2, p->t_w, p->h); return 1;
    case PROFILE_ROUND:
    case PROFILE_TUBE: _Sums_Circular(p, s); return 1;
    case PROFILE_ANGLE: _Sums_Angle(p, top, third, s); return 1;
    case PROFILE_C:
    case PROFILE_U: _Sums_Channel(p, top, third, s); return 1;
    case PROFILE_RECT_HOLLOW: _Sums_Rect_Hollow(p, top, third, s); return 1;
    case PROFILE_T:
    case PROFILE_HALF_I: _Sums_Tee(p, top, third, s); return 1;
    case PROFILE_Z: _Sums_Zed(p, top, bottom, third, s); return 1;
    case PROFILE_BOX: _Sums_Box(p, s); return 1;
    case PROFILE_TRAPEZOID: _Sums_Trapezoid(p, s); return 1;
    default:
        if (!Profile_Is_I_Like(p->type)) return 0;
        _Sums_I_Family(p, top, bottom, s);
        return 1;
    }
}

double Profile_Area(const Profile_Record* p)
{
    if (!p) return 0;
    Area_Sums s;
    if (p->kind == PROFILE_IMPORTED || !_Closed_Sums(p, &s)) return p->A;
    return s.A;
}

double Profile_Moment_Iy(const Profile_Record* p)
{
    if (!p) return 0;
    Area_Sums s;
    if (p->kind == PROFILE_IMPORTED || !_Closed_Sums(p, &s)) return p->I_y;
    return s.zz - 2 * p->z_s * s.S_z + p->z_s * p->z_s * s.A;
}

// The outline. Every rounded corner (Profile_Corners_Rounded) shortens it by
// (2 - pi/2) rho.
static double _Perimeter(const Profile_Record* p)
{
    double top, bottom, third;
    Profile_Corner_Legs(p, &top, &bottom, &third);
    const double k = FILLET_PERIMETER;
    const double h = p->h, b = p->b_fo;
    double U = 0, corners = 0;
    switch (p->type) {
    case PROFILE_FLAT: return 2 * (h + p->t_w);
    case PROFILE_ROUND:
    case PROFILE_TUBE: return PI * h;
    case PROFILE_ANGLE:
        U = 2 * (h + b);
        corners = top + 2 * third;
        break;
    case PROFILE_C:
    case PROFILE_U:
        U = 2 * h + 4 * b - 2 * p->t_w;
        corners = 2 * (third + top);
        break;
    case PROFILE_RECT_HOLLOW:
        U = 2 * (h + b);
        corners = 4 * top;
        break;
    case PROFILE_T:
    case PROFILE_HALF_I:
    case PROFILE_Z:
        U = 2 * (h + b);
        corners = 2 * (third + top);
        break;
    case PROFILE_BOX: {
        // Faces of both flanges with their overhangs, flange edges, the
        // undersides of the overhangs and the outer faces of the webs.
        const double web = (h - p->t_fo - p->t_fu) / cos(Profile_Web_Inclination(p));
        return (b + 4 * p->b_uo) + (p->b_fu + 4 * p->b_uu) + 2 * (p->t_fo + p->t_fu) + 2 * web;
    }
    case PROFILE_TRAPEZOID: return b + p->b_fu + 2 * h / cos(Profile_Web_Inclination(p));
    default:
        if (!Profile_Is_I_Like(p->type)) return 0;
        U = 2 * (h + b + p->b_fu - p->t_w);
        corners = 2 * (top + bottom) + 4 * third;
        break;
    }
    return Profile_Corners_Rounded(p) ? U - k * corners : U;
}

// A rectangular hollow section of uniform thickness, hot-finished, cold-formed
// or welded alike, takes A h/(b + h) for a load parallel to its depth
// (EN 1993-1-1 6.2.6(3)(f)), and so A b/(b + h) parallel to its width: an SHS
// has two equal shear areas. Walls of two thicknesses are no section of
// (f): they take the webs between the flanges, 2 t_w h_w (6.2.6(3)(d)),
// whatever "gewalzt" says.
static double _Rect_Hollow_Shear_Area_z(const Profile_Record* p)
{
    const double h = p->h, b = p->b_fo;
    if (fabs(p->t_w - p->t_fo) <= MIN_SIZE && fabs(p->t_w - p->t_fu) <= MIN_SIZE)
        return b + h > 0 ? p->A * h / (b + h) : 0;
    return 2 * p->t_w * (h - p->t_fo - p->t_fu);
}

double Profile_Shear_Area_z(const Profile_Record* p)
{
    if (!p) return 0;
    double top, bottom, third;
    Profile_Corner_Legs(p, &top, &bottom, &third);
    const double A = p->A, h = p->h, t_w = p->t_w, t_fo = p->t_fo, t_fu = p->t_fu;
    switch (p->type) {
    case PROFILE_FLAT:
    case PROFILE_ROUND: return A;
    case PROFILE_TUBE: return 2 * A / PI;
    case PROFILE_TRAPEZOID: return 2 * t_w * (h - t_fo);
    case PROFILE_RECT_HOLLOW: return _Rect_Hollow_Shear_Area_z(p);
    default: break;
    }
    if (p->rolled) {
        switch (p->type) {
        case PROFILE_ANGLE: return A * h / (p->b_fo + h);
        case PROFILE_C:
        case PROFILE_U: return A - 2 * p->b_fo * t_fo + (t_w + p->r) * t_fo;
        case PROFILE_T:
        case PROFILE_HALF_I: return A - p->b_fo * t_fo + (t_w + 2 * p->r) * t_fo / 2;
        case PROFILE_Z: return t_fo * (top + t_w / 2) + FILLET_PERIMETER * top * top + t_w * (h - 2 * t_fo);
        default:
            if (!Profile_Is_I_Like(p->type)) return 0;
            return fmax(t_w * (h - t_fo - t_fu), A - p->b_fo * t_fo - p->b_fu * t_fu +
                                                     (t_w / 2 + top) * t_fo + (t_w / 2 + bottom) * t_fu);
        }
    }
    switch (p->type) {
    case PROFILE_ANGLE: return t_w * (h - t_fo - t_fu);
    // Web between two flanges of thickness t_fo: h_w t_w.
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z: return t_w * (h - 2 * t_fo);
    case PROFILE_BOX: return 2 * t_w * (h - t_fo - t_fu);
    case PROFILE_T:
    case PROFILE_HALF_I: return t_w * (h - t_fo / 2);
    default: return Profile_Is_I_Like(p->type) ? t_w * (h - t_fo - t_fu) : 0;
    }
}

static double _Shear_Area_y(const Profile_Record* p)
{
    double third;
    Profile_Corner_Legs(p, nullptr, nullptr, &third);
    switch (p->type) {
    case PROFILE_FLAT:
    case PROFILE_ROUND: return p->A;
    case PROFILE_TUBE: return 2 * p->A / PI;
    case PROFILE_Z: return (p->b_fo + p->t_w) * p->t_fo - 2 * FILLET_AREA * third * third;
    default:
        if (Profile_Is_I_Like(p->type)) return p->b_fo * p->t_fo + p->b_fu * p->t_fu;
        return p->A - p->A_vz;
    }
}

// ---------------------------------------------------------------------------
// The check
// ---------------------------------------------------------------------------

struct Check_Output {
    FILE*       print;
    int         show;
    const char* label;
};

// The refusal of the last check, for the caller that says it where the user
// looks (standard error of a batch run); "" after a check that refused
// nothing.
static std::string s_check_refusal;

static int _Report_Error(const Check_Output& out, const char* what)
{
    s_check_refusal = std::string(out.label) + what;
    if (out.print) {
        Para_Printf(out.print, "%s%s%s %s\n", Print_Line_Prefix, out.label, what, Oli_Mark_Error());
    }
    if (out.show) PrintMessage("%s%s", out.label, what);
    return 1;
}

static void _Clear_Flanges(Profile_Record* p)
{
    p->b_fo = p->t_fo = p->b_fu = p->t_fu = 0;
    p->through_o = p->through_u = 0;
}

static void _No_Corners(Profile_Record* p)
{
    p->rolled = 0;
    p->r = p->r2 = p->a_o = p->a_u = 0;
    p->through_o = p->through_u = 0;
}

// The inclined webs of a trapezoid fit below its top when
// b_fo >= b_min = 2 (t_w / cos alpha - t_fo tan alpha), and its foot is at
// most h wider than its top (webs no flatter than 1 : 2). The top was widened
// to b_min and the foot cut to h + b_fo without a word, so that the page drew
// and computed another section than the one given. 1 when they do not fit.
static int _Trapezoid_Misfit(const Profile_Record* p)
{
    if (p->b_fu - p->b_fo > p->h + MIN_SIZE) return 1;
    const double alpha = Profile_Web_Inclination(p);
    const double b_min = 2 * (p->t_w / cos(alpha) - p->t_fo * tan(alpha));
    return p->b_fo < b_min - MIN_SIZE;
}

// A flange narrower than the web it carries forms no section of the type:
// an I or a tee needs b_f >= t_w, a box both webs under each flange,
// b_f >= 2 t_w. Such dimensions are mostly two fields exchanged (t_w and b_fo
// of a welded I); widening the flange would verify a section nobody meant.
// 1 with the fields and their values in what (may be null), else 0.
static int _Flange_Narrower_Than_Webs(const Profile_Record* p, char* what, size_t size)
{
    int webs = 0;
    bool lower = true;
    if (p->type == PROFILE_T || p->type == PROFILE_HALF_I) {
        webs = 1;
        lower = false;
    } else if (p->type == PROFILE_BOX) {
        webs = 2;
    } else if (Profile_Is_I_Like(p->type)) {
        webs = 1;
    } else {
        return 0;
    }
    const double need = webs * p->t_w;
    const struct { const char* name; double b; bool used; } flanges[] = {
        {"b_fo", p->b_fo, true}, {"b_fu", p->b_fu, lower}};
    for (const auto& f : flanges) {
        // A flange of no width is refused by the check of the missing plate.
        if (!f.used || !(f.b >= MIN_SIZE) || !(f.b < need - MIN_SIZE)) continue;
        if (what && size)
            snprintf(what, size, "%s = %g mm ist schmaler als %s%g mm", f.name, f.b,
                     webs == 1 ? "der Steg t_w = " : "die beiden Stege 2 t_w = ", need);
        return 1;
    }
    return 0;
}

// The corrections of the type, then 1 when its dimensions cannot be used.
static int _Correct_Dimensions(Profile_Record* p)
{
    switch (p->type) {
    case PROFILE_FLAT:
        _Clear_Flanges(p);
        _No_Corners(p);
        p->rolled = 1;
        return _Below(p->t_w, MIN_SIZE) || _Below(p->h, MIN_SIZE);
    case PROFILE_ROUND:
        _Clear_Flanges(p);
        _No_Corners(p);
        p->rolled = 1;
        p->t_w = 0;
        return _Below(p->h, MIN_SIZE);
    case PROFILE_ANGLE:
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z:
        p->b_fu = p->t_fu = 0;
        p->through_o = p->through_u = 0;
        return _Below(p->t_fo, MIN_SIZE) || _Below(p->b_fo, p->t_w) || _Below(p->t_w, MIN_SIZE) ||
               _Below(p->h, p->type == PROFILE_ANGLE ? p->t_fo : 2 * p->t_fo);
    case PROFILE_RECT_HOLLOW:
        p->b_fu = p->b_fo;
        p->t_fu = p->t_fo;
        p->through_o = p->through_u = 0;
        p->a_u = p->a_o;
        // Walls thicker than half the outline overlap: the area of the plates,
        // b h - (b - 2 t_w)(h - 2 t_f), exceeds the solid rectangle's or turns
        // negative, and I_y and I_z with it. As for the tube, a hollow section
        // whose walls meet is the solid one.
        return _Below(p->t_w, MIN_SIZE) || _Below(p->b_fo, MIN_SIZE) || _Below(p->t_fo, MIN_SIZE) ||
               _Below(p->h, MIN_SIZE) || _Below(p->h, 2 * p->t_fo) || _Below(p->b_fo, 2 * p->t_w);
    case PROFILE_TUBE:
        _Clear_Flanges(p);
        p->rolled = 1;
        p->a_o = p->a_u = p->r2 = 0;
        return _Below(p->t_w, MIN_SIZE) || _Below(p->h, 2 * p->t_w);
    case PROFILE_T:
    case PROFILE_HALF_I:
        if (_Flange_Narrower_Than_Webs(p, nullptr, 0)) return 1;
        if (p->r2 < MIN_SIZE) p->r2 = 0;
        p->b_fu = p->t_fu = 0;
        p->through_u = 0;
        return _Below(p->t_fo, MIN_SIZE) || _Below(p->t_w, MIN_SIZE) || _Below(p->b_fo, MIN_SIZE) ||
               _Below(p->h, p->t_fo);
    case PROFILE_BOX:
        if (_Flange_Narrower_Than_Webs(p, nullptr, 0)) return 1;
        if (p->t_fo < MIN_SIZE) p->t_fo = p->t_fu;
        if (p->t_fu < MIN_SIZE) p->t_fu = p->t_fo;
        _No_Corners(p);
        return _Below(p->t_fo, MIN_SIZE) || _Below(p->t_fu, MIN_SIZE) ||
               _Below(p->b_fo, MIN_SIZE) || _Below(p->b_fu, MIN_SIZE) ||
               _Below(p->t_w, MIN_SIZE) || _Below(p->h, p->t_fo + p->t_fu) ||
               _Below(p->b_fo / 2, p->b_uo) || _Below(p->b_fu / 2, p->b_uu) ||
               _Below(p->h, 3 * fabs(p->b_fo - p->b_fu));
    case PROFILE_TRAPEZOID:
        if (_Trapezoid_Misfit(p)) return 1;
        _No_Corners(p);
        // A foot narrower than the top is no trapezoid of this type.
        return _Below(p->b_fo, MIN_SIZE) || _Below(p->t_fo, MIN_SIZE) || _Below(p->t_w, MIN_SIZE) ||
               _Below(p->b_fu, MIN_SIZE) || _Below(p->h, p->t_fo) ||
               _Below(p->b_fu, p->b_fo - MIN_SIZE);
    default:
        if (!Profile_Is_I_Like(p->type)) return 1;
        if (_Flange_Narrower_Than_Webs(p, nullptr, 0)) return 1;
        if (p->t_fo < MIN_SIZE) p->t_fo = p->t_fu;
        if (p->t_fu < MIN_SIZE) p->t_fu = p->t_fo;
        p->r2 = 0;
        return _Below(p->t_fo, MIN_SIZE) || _Below(p->t_fu, MIN_SIZE) ||
               _Below(p->b_fo, MIN_SIZE) || _Below(p->b_fu, MIN_SIZE) ||
               _Below(p->t_w, MIN_SIZE) || _Below(p->h, p->t_fo + p->t_fu);
    }
}

// ---- the radii of a rolled parametric profile against its plates ---------------

static char s_radius_refusal[240];

// A radius at its limit is taken: the arcs then meet, and one beyond it by
// any amount makes them cross.
static bool _Exceeds(double value, double limit)
{
    return value > limit * (1 + 1e-12);
}

// A toe radius rounds the inner corner of a flange or leg tip: its arc runs
// from the inner face to the end face of the tip and can at most take the
// tip's whole thickness (r2 <= t; a rolled profile has about t/2).
static const char* _Toe_Refusal(double r2, double t, const char* plate, const char* symbol)
{
    if (!_Exceeds(r2, t)) return nullptr;
    snprintf(s_radius_refusal, sizeof s_radius_refusal,
             "Randausrundung r2 = %g mm ist größer als die Dicke %s an der Spitze (%s = %g mm)", r2, plate,
             symbol, t);
    return s_radius_refusal;
}

// The root fillet and the toe rounding of a flange lie one after the other
// on the flange's inner face, between the web face and the tip: r + r2 at
// most the clear outstand c.
static const char* _Flat_Refusal(double r, double r2, double c, const char* plate, const char* formula)
{
    if (!_Exceeds(r + r2, c)) return nullptr;
    snprintf(s_radius_refusal, sizeof s_radius_refusal,
             "Ausrundung r = %g mm und Randausrundung r2 = %g mm sind zusammen länger als %s (%s = %g mm)",
             r, r2, plate, formula, c);
    return s_radius_refusal;
}

// A root fillet r past the plate it lies on (c its length, formula its name).
static const char* _Root_Refusal(double r, double c, const char* plate, const char* formula)
{
    if (!_Exceeds(r, c)) return nullptr;
    snprintf(s_radius_refusal, sizeof s_radius_refusal, "Ausrundung r = %g mm ist größer als %s (%s = %g mm)",
             r, plate, formula, c);
    return s_radius_refusal;
}

// The two root fillets of a web between two flanges lie on its clear depth:
// 2 r at most h - t_fo - t_fu.
static const char* _Web_Refusal(double r, double depth, const char* formula)
{
    return _Root_Refusal(r, depth / 2, "die halbe lichte Steghöhe", formula);
}

// A hollow section's corner: the outer arc (radius r_o about (r_o, r_o) from
// the outer corner) at most half of each side, the inner arc (r_i about
// (t_w + r_i, t_f + r_i)) at most half of each clear side, and the inner arc
// inside the outer one, so that a wall remains at the corner:
// |C_o - C_i| + r_i < r_o where C_i lies nearer the corner than C_o. With
// equal walls t the outer radius is below r_i + (2 + sqrt 2) t.
static const char* _Hollow_Refusal(const Profile_Record* p)
{
    const double r_o = p->r, r_i = p->r2, side = std::min(p->b_fo, p->h);
    const double clear = std::min(p->b_fo - 2 * p->t_w, p->h - 2 * p->t_fo);
    if (_Exceeds(2 * r_o, side)) {
        snprintf(s_radius_refusal, sizeof s_radius_refusal,
                 "Außenradius r = %g mm ist größer als die halbe kürzere Seite (%g mm)", r_o, side / 2);
        return s_radius_refusal;
    }
    if (_Exceeds(2 * r_i, clear)) {
        snprintf(s_radius_refusal, sizeof s_radius_refusal,
                 "Innenradius r2 = %g mm ist größer als die halbe kürzere lichte Seite (%g mm)", r_i,
                 clear / 2);
        return s_radius_refusal;
    }
    const double dy = r_o - p->t_w - r_i, dz = r_o - p->t_fo - r_i;
    if (dy > 0 && dz > 0 && !(hypot(dy, dz) + r_i < r_o - MIN_SIZE)) {
        snprintf(s_radius_refusal, sizeof s_radius_refusal,
                 "Außenradius r = %g mm und Innenradius r2 = %g mm lassen in der Ecke keine Wand "
                 "(t = %g mm)",
                 r_o, r_i, std::min(p->t_w, p->t_fo));
        return s_radius_refusal;
    }
    return nullptr;
}

static const char* _Radii_Refusal(const Profile_Record* p)
{
    const double r = p->r, r2 = p->r2, t_w = p->t_w, t_f = p->t_fo, b = p->b_fo, h = p->h;
    const char* said = nullptr;
    switch (p->type) {
    case PROFILE_ANGLE:
        (said = _Toe_Refusal(r2, t_f, "des waagerechten Schenkels", "t_f")) ||
            (said = _Toe_Refusal(r2, t_w, "des senkrechten Schenkels", "t_w")) ||
            (said = _Flat_Refusal(r, r2, b - t_w, "der waagerechte Schenkel innen", "b - t_w")) ||
            (said = _Flat_Refusal(r, r2, h - t_f, "der senkrechte Schenkel innen", "h - t_f"));
        return said;
    case PROFILE_T:
    case PROFILE_HALF_I:
        (said = _Toe_Refusal(r2, t_f, "des Flansches", "t_f")) ||
            (said = _Flat_Refusal(r, r2, (b - t_w) / 2, "der freie Flansch", "(b - t_w)/2")) ||
            (said = _Root_Refusal(r, h - t_f, "der Steg unter dem Flansch", "h - t_f"));
        return said;
    case PROFILE_C:
    case PROFILE_U:
        (said = _Toe_Refusal(r2, t_f, "des Flansches", "t_f")) ||
            (said = _Flat_Refusal(r, r2, b - t_w, "der freie Flansch", "b - t_w")) ||
            (said = _Web_Refusal(r, h - 2 * t_f, "(h - 2 t_f)/2"));
        return said;
    case PROFILE_Z:
        (said = _Toe_Refusal(r2, t_f, "des Flansches", "t_f")) ||
            (said = _Flat_Refusal(r, r2, (b - t_w) / 2, "der freie Flansch", "(b - t_w)/2")) ||
            (said = _Web_Refusal(r, h - 2 * t_f, "(h - 2 t_f)/2"));
        return said;
    case PROFILE_RECT_HOLLOW: return _Hollow_Refusal(p);
    default: break;
    }
    if (!Profile_Is_I_Like(p->type)) return nullptr;
    // A flange no wider than the web has no root fillet (Profile_Corner_Legs
    // leaves it out); a wider one takes it on its clear outstand.
    const double c_o = (p->b_fo - t_w) / 2, c_u = (p->b_fu - t_w) / 2;
    if (c_o > MIN_SIZE && (said = _Root_Refusal(r, c_o, "der freie Flansch", "(b_o - t_w)/2"))) return said;
    if (c_u > MIN_SIZE && (said = _Root_Refusal(r, c_u, "der freie Flansch", "(b_u - t_w)/2"))) return said;
    return _Web_Refusal(r, h - p->t_fo - p->t_fu, "(h - t_fo - t_fu)/2");
}

const char* Profile_Radii_Refusal(const Profile_Record* p)
{
    if (!p || p->kind != PROFILE_PARAMETRIC || !Profile_Corners_Rounded(p)) return nullptr;
    if (p->type <= PROFILE_NONE || p->type >= PROFILE_TYPE_COUNT) return nullptr;
    Profile_Record corrected = *p;   // scalars only: the corrections change no array
    if (_Correct_Dimensions(&corrected) || !Profile_Corners_Rounded(&corrected)) return nullptr;
    return _Radii_Refusal(&corrected);
}

// A through-welded flange counts with a = t_w/2; a fillet weld below 3 mm
// becomes 3 mm, said in the print list by the line of that flange.
static void _Weld_Throat(double* a, int through, double t_w, const Check_Output& out,
                         const char* line)
{
    if (through) {
        *a = t_w / 2;
    } else if (*a > MIN_WELD && *a < MIN_THROAT) {
        *a = MIN_THROAT;
        if (out.print) Para_Printf(out.print, line, Print_Line_Prefix, out.label, MIN_THROAT, MIN_THROAT);
    }
}

static void _Weld_Throats(Profile_Record* p, const Check_Output& out)
{
    _Weld_Throat(&p->a_o, p->through_o, p->t_w, out,
                 "%s%swirksame Nahtdicke a╬\\o╬r < %.1lf mm, wird auf a╬\\o╬r = %.1lf mm gesetzt.\n");
    _Weld_Throat(&p->a_u, p->through_u, p->t_w, out,
                 "%s%swirksame Nahtdicke a╬\\u╬r < %.1lf mm, wird auf a╬\\u╬r = %.1lf mm gesetzt\n");
}

// Catalogue hollow sections end in "(w)" (hot-finished) or "(k)" (cold-formed).
static void _Hot_Finished(Profile_Record* p)
{
    if (!Profile_Is_Hollow(p->type)) {
        p->hot_finished = 0;
        return;
    }
    if (p->kind != PROFILE_ROLLED) return;
    char name[PROFILE_NAME_SIZE];
    memcpy(name, p->name, sizeof name);
    name[PROFILE_NAME_SIZE - 1] = 0;
    Remove_All_Blanks(name);
    const size_t n = strlen(name);
    p->hot_finished = !(n >= 2 && name[n - 2] == 'k');
}

// The closed forms over the engine's values: A, the centroid, I_y, I_z, I_yz,
// the outline and both shear areas. The centroid of the sums is exact for
// every type: for the types symmetric about their vertical axis (flat bar, I
// family, rectangular hollow section, tees) it is also the engine's.
static void _Closed_Form_Values(Profile_Record* p)
{
    Area_Sums s;
    _Closed_Sums(p, &s);
    p->A = s.A;
    double y_c = 0, z_c = 0;
    if (s.A > MIN_SIZE) {
        y_c = s.S_y / s.A;
        z_c = s.S_z / s.A;
        p->y_s = -y_c;
        if (s.S_z > MIN_SIZE) p->z_s = z_c;
    }
    p->I_y = Profile_Moment_Iy(p);
    p->I_z = s.yy - s.A * y_c * y_c;
    // With y positive to the left the product moment changes its sign.
    p->I_yz = p->type == PROFILE_ANGLE || p->type == PROFILE_Z ? -(s.yz - s.A * y_c * z_c) : 0;
    // The sums know plates of one thickness: a catalogue profile with sloped
    // faces takes the catalogue's values, and the shear areas follow from them.
    Library_Sloped_Section_Values(p);
    p->U = _Perimeter(p);
    p->A_vz = Profile_Shear_Area_z(p);
    p->A_vy = _Shear_Area_y(p);
}

// An imported section is computed from its object (the section file read
// into memory): without it, or with plates that do not fit its model (a line
// model holds its plates in the block LINES, a polygon model none), no road
// has a section; the refusal names the section and the block.
static int _Check_Imported(Profile_Record* p, const Check_Output& out)
{
    char name[PROFILE_NAME_SIZE];
    memcpy(name, p->name, sizeof name);
    name[PROFILE_NAME_SIZE - 1] = 0;
    for (size_t n = strlen(name); n > 0 && (name[n - 1] == ' ' || name[n - 1] == '~'); n--) name[n - 1] = 0;
    for (char* c = name; *c; c++)
        if (*c == '~') *c = ' ';
    char what[200];
    if (!p->object) {
        snprintf(what, sizeof what,
                 "Importierter Querschnitt \"%s\": Querschnittsdatei nicht gelesen, kein Block OBJECT", name);
        return _Report_Error(out, what);
    }
    if (p->import_kind == 0 && (p->line_count < 1 || !p->lines)) {
        snprintf(what, sizeof what, "Importierter Querschnitt \"%s\": Linienmodell ohne Linie im Block LINES", name);
        return _Report_Error(out, what);
    }
    if (p->import_kind != 0 && p->line_count > 0) {
        snprintf(what, sizeof what,
                 "Importierter Querschnitt \"%s\": Polygonmodell mit %d Linien im Block LINES, die nur ein "
                 "Linienmodell hat", name, p->line_count);
        return _Report_Error(out, what);
    }
    p->symmetric = 0;
    p->y_s = p->e_y;
    p->z_s = p->e_z;
    p->d_w = p->c_fo = p->c_fu = 0;
    p->A = p->A_imp;
    p->U = p->U_imp;
    p->y_M = p->y_M_imp - p->e_y;
    p->z_M = p->z_M_imp - p->e_z;
    p->I_T = p->I_T_imp;
    p->I_w = p->I_w_imp;
    if (fabs(p->alpha_imp) > MIN_ALPHA_DEG) {
        // The principal moments turned back to the y-z axes.
        const double phi = -2 * p->alpha_imp / DEG_PER_RAD;
        const double sum = p->I_11 + p->I_22, diff = p->I_11 - p->I_22;
        p->I_y = (sum + diff * cos(phi)) / 2;
        p->I_z = (sum - diff * cos(phi)) / 2;
        p->I_yz = diff / 2 * sin(phi);
        p->alpha = p->alpha_imp;
    } else {
        p->I_y = p->I_11;
        p->I_z = p->I_22;
        p->I_yz = 0;
        p->alpha = 0;
    }
    return Material_Values_for_Section(&p->material, p, out.print, out.show, out.label) ? 1 : 0;
}

int Profile_Product_Form(const Profile_Record* p)
{
    if (!p || p->kind == PROFILE_IMPORTED) return MATERIAL_FORM_UNKNOWN;
    if (Profile_Is_Hollow(p->type)) return MATERIAL_FORM_PLATE;
    if (p->kind == PROFILE_ROLLED || p->rolled || p->type == PROFILE_FLAT || p->type == PROFILE_ROUND)
        return MATERIAL_FORM_SECTION;
    return MATERIAL_FORM_PLATE;
}

// The plate thicknesses of the section, each once, from the thinnest (mm;
// none for an imported one); their count.
static int _Plate_Thicknesses(const Profile_Record* p, double t[3])
{
    int n = 0;
    const double largest = Profile_Max_Thickness(p), smallest = Profile_Min_Thickness(p);
    const bool three = Profile_Is_I_Like(p->type) || p->type == PROFILE_BOX;
    for (double v : {largest, smallest, three ? p->t_w : largest, three ? p->t_fo : largest, three ? p->t_fu : largest}) {
        bool seen = !(v > 0);   // a plate the type does not have
        for (int i = 0; i < n; i++) seen = seen || fabs(t[i] - v) < 1e-9;
        if (!seen && n < 3) t[n++] = v;
    }
    std::sort(t, t + n);
    return n;
}

void Material_Print_Plate_Rows(const Material_Record* m, const Profile_Record* p, FILE* print)
{
    if (!m || !p || !print || m->family != MATERIAL_ALUMINIUM || m->user_defined) return;
    double t[3];
    const int n = _Plate_Thicknesses(p, t);
    int rows[3];
    bool differ = false;
    for (int i = 0; i < n; i++) {
        rows[i] = Alu_Grade_Row_for_Thickness(m->grade, t[i]);
        if (rows[i] < 0) return;
        differ = differ || rows[i] != rows[0];
    }
    if (!differ) return;
    Para_Printf(print, "%sZeilen je Blechdicke:", Print_Line_Prefix);
    for (int i = 0; i < n; i++)
        Para_Printf(print, "%s t = %.1lf mm: %s (f╬\\o╬r = %.0lf N/mm²)", i ? "," : "", t[i],
                    Alu_Grade_Temper(rows[i]), Alu_Grade_f0(rows[i]));
    Para_Printf(print, "; maßgebend der kleinste Wert\n");
}

int Material_Values_for_Section(Material_Record* m, const Profile_Record* p, FILE* print, int show,
                                const char* label)
{
    if (!m) return 0;
    if (p) {
        m->product_form = Profile_Product_Form(p);
        m->cold_formed = p->kind != PROFILE_IMPORTED && Profile_Is_Hollow(p->type) && !p->hot_finished;
    }
    const double t_max = p ? Profile_Max_Thickness(p) : 0;
    if (!p || m->family != MATERIAL_ALUMINIUM || m->user_defined || !(t_max > 0))
        return Material_Values_for_Thickness(m, t_max, print, show, label);
    double t[3];
    const int n = _Plate_Thicknesses(p, t);
    Material_Record lowest = *m;
    double f_u = 0;
    for (int i = 0; i < n; i++) {
        Material_Record plate = *m;
        // A plate that no row covers is named with the complaint.
        if (Material_Values_for_Thickness(&plate, t[i], nullptr, 0, "") && Material_Thickness_Refusal()[0]) {
            Material_Values_for_Thickness(m, t[i], print, show, label);
            return 1;
        }
        if (i == 0 || plate.f_y < lowest.f_y) lowest = plate;
        if (i == 0 || plate.f_u < f_u) f_u = plate.f_u;
    }
    *m = lowest;
    m->f_u = m->f_u1 = m->f_u2 = m->f_u3 = f_u;
    return 0;
}

int Profile_Dimensions_Misfit(const Profile_Record* p, char* what, size_t size)
{
    if (what && size) what[0] = 0;
    if (!p || p->kind == PROFILE_IMPORTED || p->type == PROFILE_NONE) return 0;
    if (p->type < 0 || p->type >= PROFILE_TYPE_COUNT) return 1;
    if (_Flange_Narrower_Than_Webs(p, what, size)) return 1;
    Profile_Record copy = *p;
    return _Correct_Dimensions(&copy);
}

const char* Profile_Check_Refusal(void)
{
    return s_check_refusal.c_str();
}

int Profile_Check_Geometry(Profile_Record* p, FILE* print, int show, const char* label)
{
    if (!p) return 0;
    s_check_refusal.clear();
    const Check_Output out = {print, show, label ? label : ""};
    if (p->kind == PROFILE_IMPORTED) return _Check_Imported(p, out);
    if (p->type == PROFILE_NONE) return 0;
    if (p->kind == PROFILE_ROLLED) {
        Library_Catalogue_Name(p->name);
        char name[PROFILE_NAME_SIZE];
        memcpy(name, p->name, sizeof name);
        name[PROFILE_NAME_SIZE - 1] = 0;
        Remove_All_Blanks(name);
        if (strlen(name) < (size_t)MIN_NAME_LENGTH) return _Report_Error(out, "Fehler bei der Profilauswahl");
        // A catalogue section whose record in the profile database is
        // missing or damaged is computed by no road (Profil_Catalogue_Entry):
        // the list and the window say so, and no road builds its plates
        // instead. Without the database the plates stand, as noted.
        int state = PROFILDATA_PRESENT;
        char why[256];
        Profil_Catalogue_Entry(name, &state, why, (int)sizeof why);
        if (state == PROFILDATA_DAMAGED) return _Report_Error(out, Profil_Catalogue_Refusal(name, why));
    }
    if (p->type < 0 || p->type >= PROFILE_TYPE_COUNT || _Correct_Dimensions(p)) {
        return _Report_Error(out, "Fehler bei der Querschnittsbeschreibung");
    }
    // Radii the plates cannot hold (profile of no rolling mill) are refused by name.
    const char* refusal = p->kind == PROFILE_PARAMETRIC && Profile_Corners_Rounded(p) ? _Radii_Refusal(p) : nullptr;
    if (refusal) return _Report_Error(out, refusal);
    if (!p->rolled && p->type != PROFILE_BOX && p->type != PROFILE_TRAPEZOID) _Weld_Throats(p, out);
    if (!Profile_Is_I_Like(p->type) && p->type != PROFILE_BOX) p->a_u = p->a_o;
    _Hot_Finished(p);
    p->d_w = _Clear_Web_Height(p);
    p->c_fo = Profile_Flange_Outstand(p, 1);
    p->c_fu = Profile_Flange_Outstand(p, 0);
    // A profile whose plate model cannot be calculated would carry an area with
    // I_T, I_w and the shear centre 0 into the verification.
    if (Calc_Section_Values(p, nullptr, nullptr, 0, 0, nullptr))
        return _Report_Error(out, "Querschnittswerte nicht ermittelbar");
    // The plate model knows the root fillets only through a factor on I_T; a
    // catalogue profile takes the catalogue's constants, which count them.
    Load_Library_Torsion_Constants(p);
    _Closed_Form_Values(p);
    p->symmetric = fabs(p->t_fo - p->t_fu) < SYMMETRY_TOLERANCE &&
                   fabs(p->b_fo - p->b_fu) < SYMMETRY_TOLERANCE &&
                   fabs(p->a_o - p->a_u) < SYMMETRY_TOLERANCE;
    return Material_Values_for_Section(&p->material, p, print, show, out.label) ? 1 : 0;
}
