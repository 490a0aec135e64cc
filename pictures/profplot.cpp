// profplot.cpp - the print-list picture of parametric and catalogue profiles.
// Order of a picture: the section (fill, outline, the type's extras), the
// dimension lines, then the axes and markers, all in one group. Polygon types
// are mirrored first and then turned about the origin by the rotation; circles
// keep their centre. Offsets on paper (cm) become picture lengths times S.
// The outline buffers are module state that every picture overwrites.
#include "pictures/profplot.h"
#include "lib/ctools_num.h"

#include "ktools/koliplot.h"
#include "ktools/koliplot_arc.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_text.h"
#include "ktools/ravo.h"
#include "lib/ctools_geo.h"
#include "pictures/plotcol.h"
#include "pictures/plotgeom.h"
#include "pictures/profoutl.h"
#include "pictures/sectframe.h"
#include "platform/qeltgrft.h"
#include "profile/profil.h"

#include <cmath>
#include <cstdio>
#include <cstring>

int Plot_Max_Height = 5;

static const double HALF_PI = 1.5707963267948966;
static const double DEGREE = 0.017453292519943295;
static const double MIN_SCALE = 1e-8;
static const double MAX_UNTURNED = 0.001;
static const double ROOM_ACROSS_CM = 15.2;
static const double DIMENSION_TEXT = 0.1;
static const int    DIMENSION_SIDE = -2;
static const int    MARKER_FILLING = 64;
static const double MARKER_LABEL = 0.2;   // cm, the box of a marker's letter
static const double AXIS_LENGTH = 0.5;    // cm, the arrows of the axis cross with letters
// cm beyond an arrow's tip that its letter takes, and its height: the axis
// cross writes its letters 0.1875 cm high, centred 0.15 cm beside the tip
static const double AXIS_LETTER_ROOM = 0.25;
static const double AXIS_LETTER_HALF = 0.1;    // cm, half the box of an axis letter
static const double AXIS_LETTER_GAP = 0.05;    // cm between a letter and a wall
static const double AXIS_MIN_LENGTH = 0.2;     // cm, the shortest arrows
#define INNER_MAX 30

static double s_outline_y[PROFILE_OUTLINE_MAX], s_outline_z[PROFILE_OUTLINE_MAX];

// What a marker's label must keep clear of (picture mm): the weld marks
// drawn so far, the marker dots and the labels already placed. Every picture
// starts it empty.
struct Keep_Out {
    double y0, z0, y1, z1;
};
#define KEEP_OUT_MAX 16
static Keep_Out s_keep_out[KEEP_OUT_MAX];
static int s_keep_out_count;

static void _Keep_Out(double ya, double za, double yb, double zb)
{
    if (s_keep_out_count >= KEEP_OUT_MAX) return;
    s_keep_out[s_keep_out_count++] = {std::fmin(ya, yb), std::fmin(za, zb), std::fmax(ya, yb),
                                      std::fmax(za, zb)};
}
static double s_inner_y[INNER_MAX], s_inner_z[INNER_MAX];

// What one picture draws with.
struct Plot_Run {
    const Section_Plot_Desc* desc;
    const Profile_Record*    p;
    Profile_Corners          corners;
    double y0, z0;        // origin
    double S;             // mm per cm
    double theta;         // rotation of the drawing, radians
    int    options, axes, dimensions;
    int    filling;       // of the section area
};

Section_Plot_Desc* Init_Section_Plot_Desc(Section_Plot_Desc* desc)
{
    std::memset(desc, 0, sizeof *desc);
    desc->profile = nullptr;
    desc->stiffener_plates = nullptr;
    desc->stiffener_welds = nullptr;
    return desc;
}

void Set_Max_Plot_Height(double cm) { Plot_Max_Height = (int)std::trunc(cm); }

// A dimension whose label does not fit between its ends with their marks
// stands beyond an end on the same hand: the label's digits 0.13 cm each
// (2.1 times the text size of 0.1 cm, six tenths of it wide), the raised
// tenths three quarters of one, and 0.1 cm for each end's mark. A flat bar's
// height of 20 mm at 1:5 (0.4 cm) wrote its "20" over both marks.
static void _Dimension(double y1, double z1, double y2, double z2, int side = DIMENSION_SIDE)
{
    double sx = 0, sy = 0;
    Grafic_Get_Scales(&sx, &sy);
    const double length = std::hypot(y2 - y1, z2 - z1);
    const double rounded = std::round(length * 10) / 10, whole = std::trunc(rounded + 0.0001);
    char digits[32];
    snprintf(digits, sizeof digits, "%.0f", whole);
    const double label = (std::strlen(digits) + (rounded - whole >= 0.05 ? 0.75 : 0.0)) * 0.13;
    if ((side == 2 || side == -2) && std::isfinite(sx) && length * std::fabs(sx) < label + 0.2) side /= 2;
    Grafic_Dimension_Line(y1, z1, y2, z2, DIMENSION_TEXT, side);
}

// ---------------------------------------------------------------------------
// Orientation
// ---------------------------------------------------------------------------

// The mirrors of the picture: flat bars, angles and channels about the
// vertical through the origin (y-mirror flag), angles and tees about the
// horizontal through it (z-mirror flag). Outline, dimensions and the S and M
// markers of a picture all pass through them, so that no part of it stands
// in the other orientation.
static void _Mirrors(const Plot_Run& r, bool* about_y0, bool* about_z0)
{
    const int type = r.p->type;
    *about_y0 = r.desc->y_mirror &&
                (type == PROFILE_FLAT || type == PROFILE_ANGLE || Profile_Is_Channel(type));
    *about_z0 = r.desc->z_mirror && (type == PROFILE_ANGLE || Profile_Is_Tee(type));
}

static void _Mirror(const Plot_Run& r, double* y, double* z)
{
    bool my, mz;
    _Mirrors(r, &my, &mz);
    if (my) *y = 2 * r.y0 - *y;
    if (mz) *z = 2 * r.z0 - *z;
}

// A dimension given in the unmirrored picture, drawn in the mirrored one. A
// dimension's label stands on one hand of its direction; one mirror turns
// that hand, so the ends are exchanged and the label stays outside.
static void _Mirrored_Dimension(const Plot_Run& r, double y1, double z1, double y2, double z2,
                                int side = DIMENSION_SIDE)
{
    bool my, mz;
    _Mirrors(r, &my, &mz);
    _Mirror(r, &y1, &z1);
    _Mirror(r, &y2, &z2);
    if (my != mz) _Dimension(y2, z2, y1, z1, -side);
    else _Dimension(y1, z1, y2, z2, side);
}

// ---------------------------------------------------------------------------
// Section
// ---------------------------------------------------------------------------

static void _Fill(const Plot_Run& r, int n, const double y[], const double z[])
{
    if (r.desc->fill_colour < 0) return;
    Select_Plot_Colour((unsigned)r.desc->fill_colour);
    Grafic_Set_Filling(r.filling);
    Grafic_Filled_Polygon(n, y, z);
}

static void _Edge(const Plot_Run& r, const double y[], const double z[], int from, int to)
{
    Plot_Coloured_Line(y[from], z[from], y[to], z[to], r.desc->outline_colour, r.desc->pen);
}

static void _Weld_Wedge(const Plot_Run& r, int at, double radius, double start, double sweep)
{
    // The wedge's triangle: the corner and the ends of its two legs.
    const double y = s_outline_y[at], z = s_outline_z[at], a = r.theta + start;
    const double ya = y + radius * std::cos(a), za = z - radius * std::sin(a);
    const double yb = y + radius * std::cos(a + sweep), zb = z - radius * std::sin(a + sweep);
    _Keep_Out(std::fmin(y, std::fmin(ya, yb)), std::fmin(z, std::fmin(za, zb)),
              std::fmax(y, std::fmax(ya, yb)), std::fmax(z, std::fmax(za, zb)));
    Plot_Fillet_Wedge(s_outline_y[at], s_outline_z[at], radius, r.theta + start, sweep,
                      Plot_Dark_Grey, 1, r.desc->outline_colour);
}

static void _Weld_Mark(const Plot_Run& r, int orientation, const double y[], const double z[],
                       int at, double leg_1, double leg_2)
{
    // Its legs, in whichever quadrant about the point the orientation puts them.
    _Keep_Out(y[at] - leg_1, z[at] - leg_2, y[at] + leg_1, z[at] + leg_2);
    Plot_Weld_Symbol(orientation, Plot_Dark_Grey, r.desc->outline_colour, y[at], z[at], leg_1,
                     leg_2, r.theta);
}

// Weld-joint marks of angles, channels and Z: a top weld and both plates.
static bool _Marks_Wanted(const Plot_Run& r, double t_a, double t_b)
{
    return r.p->a_o > 0.1 && t_a >= 0.001 && t_b >= 0.001;
}

static void _Angle_Extras(const Plot_Run& r)
{
    const double* y = s_outline_y;
    const double* z = s_outline_z;
    if (r.options & PLOT_LEG_NUMBERS) {
        Grafic_Text_Centred_Rotated((y[0] + y[12]) / 2, (z[0] + z[1]) / 2, "2");
        Grafic_Text_Centred_Rotated((y[1] + y[2]) / 2, (z[1] + z[8]) / 2, "1");
    }
    if (r.corners.welded && _Marks_Wanted(r, r.p->t_w, r.p->t_fo))
        _Weld_Mark(r, r.desc->z_mirror ? 3 : 0, y, z, 10, r.p->t_fo, r.p->t_w);
}

static void _I_Extras(const Plot_Run& r)
{
    _Edge(r, s_outline_y, s_outline_z, 8, 35);
    if (!r.p->through_o) {
        _Weld_Wedge(r, 8, r.corners.r_o, PI, HALF_PI);
        _Weld_Wedge(r, 35, r.corners.r_o, 3 * HALF_PI, HALF_PI);
    }
    _Edge(r, s_outline_y, s_outline_z, 13, 30);
    if (!r.p->through_u) {
        _Weld_Wedge(r, 13, r.corners.r_u, HALF_PI, HALF_PI);
        _Weld_Wedge(r, 30, r.corners.r_u, 0.0, HALF_PI);
    }
}

static void _Tee_Extras(const Plot_Run& r)
{
    const int m = r.desc->z_mirror;
    _Weld_Wedge(r, 8, r.corners.r_o, m ? HALF_PI : PI, HALF_PI);
    _Weld_Wedge(r, 15, r.corners.r_o, m ? 0.0 : 3 * HALF_PI, HALF_PI);
    _Edge(r, s_outline_y, s_outline_z, 8, 15);
}

static void _Welded_Extras(const Plot_Run& r)
{
    const int type = r.p->type;
    const double* y = s_outline_y;
    const double* z = s_outline_z;
    if (Profile_Is_I_Like(type)) {
        _I_Extras(r);
    } else if (Profile_Is_Tee(type)) {
        _Tee_Extras(r);
    } else if (Profile_Is_Channel(type) && _Marks_Wanted(r, r.p->t_w, r.p->t_fo)) {
        _Weld_Mark(r, 0, y, z, 21, r.p->t_w, r.p->t_fo);
        _Weld_Mark(r, 3, y, z, 2, r.p->t_w, r.p->t_fo);
    } else if (type == PROFILE_Z && _Marks_Wanted(r, r.p->t_w, r.p->t_fo)) {
        _Weld_Mark(r, 0, y, z, 14, r.p->t_w, r.p->t_fo);
        _Weld_Mark(r, 2, y, z, 2, r.p->t_w, r.p->t_fo);
    }
}

// Flat bar, angle, I-like, channel, tee, Z and trapezoid.
static void _Polygon_Section(const Plot_Run& r)
{
    const int type = r.p->type;
    double* y = s_outline_y;
    double* z = s_outline_z;
    int n = Profile_Outline_Points(r.p, &r.corners, r.y0, r.z0, y, z);
    for (int i = 0; i < n; i++) _Mirror(r, &y[i], &z[i]);
    Rotate_Plot_Points(n, y, z, r.y0, r.z0, r.theta);
    _Fill(r, n, y, z);
    Select_Plot_Colour((unsigned)r.desc->outline_colour);
    for (int i = 1; i <= n; i++) _Edge(r, y, z, i - 1, i % n);
    if (type == PROFILE_ANGLE)
        _Angle_Extras(r);
    else if (r.corners.welded)
        _Welded_Extras(r);
}

static void _Round_Section(const Plot_Run& r)
{
    const double d = r.p->h, cz = r.z0 + d / 2;
    if (r.desc->fill_colour >= 0) {
        Select_Plot_Colour((unsigned)r.desc->fill_colour);
        Grafic_Set_Filling(r.filling);
        Grafic_Filled_Circle(r.y0, cz, d);
    }
    Select_Plot_Colour((unsigned)r.desc->outline_colour);
    Grafic_Arc(r.y0, cz, d, 0.0, 360.0);
}

static void _Tube_Section(const Plot_Run& r)
{
    const double d = r.p->h, di = d - 2 * r.p->t_w, cz = r.z0 + d / 2;
    if (r.desc->fill_colour >= 0) {
        Select_Plot_Colour((unsigned)r.desc->fill_colour);
        Grafic_Set_Filling(r.filling);
        Grafic_Filled_Ring(r.y0, cz, d, di);
    }
    Select_Plot_Colour((unsigned)r.desc->outline_colour);
    Grafic_Arc(r.y0, cz, d, 0.0, 360.0);
    if (!(r.options & PLOT_NO_INNER_LINE)) Grafic_Arc(r.y0, cz, di, 0.0, 360.0);
}

// Outer ring, closed, then the inner ring backwards: one area with a hole.
static void _Hollow_Section(const Plot_Run& r)
{
    const int N = PROFILE_RING_POINTS;
    double* oy = s_outline_y;
    double* oz = s_outline_z;
    double* iy = s_inner_y;
    double* iz = s_inner_z;
    // A hollow section's corners are rounded by their radii however it is
    // made (Profile_Corners_Rounded): the legs are its radii.
    Profile_Hollow_Rings(r.p, r.corners.r_o, r.corners.r_2, r.y0, r.z0, oy, oz, iy, iz);
    Rotate_Plot_Points(N, oy, oz, r.y0, r.z0, r.theta);
    Rotate_Plot_Points(N, iy, iz, r.y0, r.z0, r.theta);
    double fy[2 * PROFILE_RING_POINTS + 1], fz[2 * PROFILE_RING_POINTS + 1];
    for (int i = 0; i < N; i++) {
        fy[i] = oy[i];
        fz[i] = oz[i];
    }
    fy[N] = oy[0];
    fz[N] = oz[0];
    for (int k = 0; k < N; k++) {
        fy[N + 1 + k] = iy[(N - k) % N];
        fz[N + 1 + k] = iz[(N - k) % N];
    }
    _Fill(r, 2 * N + 1, fy, fz);
    Select_Plot_Colour((unsigned)r.desc->outline_colour);
    for (int i = 1; i <= N; i++) {
        _Edge(r, oy, oz, i - 1, i % N);
        if (!(r.options & PLOT_NO_INNER_LINE)) _Edge(r, iy, iz, i - 1, i % N);
    }
    const double tw = r.p->t_w, t = r.p->t_fo;
    // Welds stand in sharp corners only: a rounded one is bent.
    const bool sharp = !(r.corners.r_o > 0) && !(r.corners.r_2 > 0);
    if (r.corners.welded && sharp && tw >= 0.001 && t >= 0.001) {
        _Weld_Mark(r, 2, iy, iz, 2, tw, t);
        _Weld_Mark(r, 1, iy, iz, 7, tw, t);
        _Weld_Mark(r, 0, iy, iz, 12, tw, t);
        _Weld_Mark(r, 3, iy, iz, 17, tw, t);
    }
}

// The webs may be inclined; four wedges of the horizontal web width mark
// where they meet the flanges, on rolled and welded boxes alike.
static void _Box_Section(const Plot_Run& r)
{
    double* y = s_outline_y;
    double* z = s_outline_z;
    double alpha, th;
    Profile_Box_Points(r.p, r.y0, r.z0, y, z, &alpha, &th);
    Rotate_Plot_Points(PROFILE_BOX_POINTS, y, z, r.y0, r.z0, r.theta);
    _Fill(r, PROFILE_BOX_POINTS, y, z);
    Select_Plot_Colour((unsigned)r.desc->outline_colour);
    for (int i = 1; i <= 12; i++) _Edge(r, y, z, i - 1, i % 12);
    if (!(r.options & PLOT_NO_INNER_LINE)) {
        _Edge(r, y, z, 13, 16);
        _Edge(r, y, z, 16, 15);
        _Edge(r, y, z, 15, 14);
        _Edge(r, y, z, 14, 13);
    }
    _Weld_Wedge(r, 2, th, 0.0, alpha - HALF_PI);
    _Weld_Wedge(r, 9, th, PI, HALF_PI - alpha);
    _Weld_Wedge(r, 3, th, 0.0, alpha + HALF_PI);
    _Weld_Wedge(r, 8, th, PI, -HALF_PI - alpha);
}

static void _Section(const Plot_Run& r)
{
    switch (r.p->type) {
    case PROFILE_ROUND: _Round_Section(r); break;
    case PROFILE_TUBE: _Tube_Section(r); break;
    case PROFILE_RECT_HOLLOW: _Hollow_Section(r); break;
    case PROFILE_BOX: _Box_Section(r); break;
    default: _Polygon_Section(r); break;
    }
}

// ---------------------------------------------------------------------------
// Dimensions
// ---------------------------------------------------------------------------

// A horizontal dimension from y1 to y2 at the height z below the section (z
// grows downward): drawn from y2 to y1, so that its label stands on its lower
// side, away from the part it measures.
static void _Below(double y1, double y2, double z)
{
    _Dimension(y2, z, y1, z);
}

// A chain of flange width and overhangs at the height z, its labels above
// it, or below it for the chain below the section.
static void _Box_Chain(double y0, double z, double half_width, double overhang, bool below = false)
{
    const double y[4] = {y0 + half_width + overhang, y0 + half_width, y0 - half_width,
                         y0 - half_width - overhang};
    const int side[3] = {DIMENSION_SIDE, DIMENSION_SIDE, 2};
    for (int k = 0; k < 3; k++) {
        if (below) _Dimension(y[k + 1], z, y[k], z, -side[k]);
        else _Dimension(y[k], z, y[k + 1], z, side[k]);
    }
}

// The box's lower plate or overhangs differ from the upper ones: the lower
// chain is drawn, below the section.
static bool _Box_Lower_Chain(const Profile_Record* p)
{
    return std::fabs(p->b_fu - p->b_fo) > 0.1 || std::fabs(p->b_uu - p->b_uo) > 0.1;
}

// Flanges whose widths differ by more than 0.1 mm each get a dimension; the
// room below the picture (Plot_Dimension_Below) and the dimension drawn there
// ask the same.
static bool _Flanges_Differ(const Profile_Record* p)
{
    return std::fabs(p->b_fu - p->b_fo) > 0.1;
}

int Plot_Dimension_Below(const Profile_Record* p)
{
    if (!p) return 0;
    if (p->type == PROFILE_RECT_HOLLOW || p->type == PROFILE_FLAT) return 1;
    if (p->type == PROFILE_BOX) return _Box_Lower_Chain(p);
    return Profile_Is_I_Like(p->type) && _Flanges_Differ(p);
}

// How far the axis cross reaches from the centroid (cm on paper), its
// letters included: the arrows of 0.5 cm with their letters (axes 1), the
// long ones of 1.0 cm (2), none (a dot, or no axes).
static double _Axis_Reach(int axes)
{
    return axes == 1 ? AXIS_LENGTH + AXIS_LETTER_ROOM : axes == 2 ? 1.0 + 0.1 : 0.0;
}

// The dimensions of each family in its unmirrored picture; the mirrors
// carry them with the outline. Every dimension stands outside the outline:
// a height beside the web or the back of a leg, a width above the flange it
// measures (below for the lower flange), never across the section.
static void _Dimensions(const Plot_Run& r)
{
    const Profile_Record* p = r.p;
    const double y0 = r.y0, z0 = r.z0, S = r.S, h = p->h;
    double w, down;
    Profile_Plot_Extents(p, &w, &down);
    Select_Plot_Colour((unsigned)Plot_Black);
    if (Profile_Is_I_Like(p->type) || p->type == PROFILE_TRAPEZOID) {
        const bool trapezoid = p->type == PROFILE_TRAPEZOID;
        const double off = trapezoid ? 0.48 * S : 0.24 * S;
        _Dimension(y0 - w / 2 - 0.48 * S, z0, y0 - w / 2 - 0.48 * S, z0 + h);
        _Dimension(y0 + p->b_fo / 2, z0 - off, y0 - p->b_fo / 2, z0 - off);
        if (trapezoid)
            _Dimension(y0 + p->b_fu / 2, z0 + h - off, y0 - p->b_fu / 2, z0 + h - off);
        else if (_Flanges_Differ(p))
            _Below(y0 + p->b_fu / 2, y0 - p->b_fu / 2, z0 + h + off);   // the lower flange, below it
        return;
    }
    switch (p->type) {
    case PROFILE_FLAT: {
        // The height beside the bar, clear of the axis cross, whose y arrow
        // and its letter stand out of the bar's face towards it (a thin bar:
        // the letter sat on the dimension); the thickness below the bar,
        // outside its outline (it was drawn across the bar near its foot).
        bool about_y0, about_z0;
        _Mirrors(r, &about_y0, &about_z0);
        double yd = y0 - 0.48 * S;
        if (!about_y0) yd = std::fmin(yd, y0 + p->t_w / 2 - _Axis_Reach(r.axes) * S);
        _Mirrored_Dimension(r, yd, z0, yd, z0 + h);
        // below the z arrow too, where it stands out of a low bar's foot
        const double zb = std::fmax(z0 + h + 0.24 * S, z0 + h / 2 + _Axis_Reach(r.axes) * S);
        _Mirrored_Dimension(r, y0, zb, y0 + p->t_w, zb);
        break;
    }
    case PROFILE_ROUND: _Dimension(y0 - h / 2 - 0.6 * S, z0, y0 - h / 2 - 0.6 * S, z0 + h); break;
    case PROFILE_TUBE:
        _Dimension(y0 + h / 2 + 0.6 * S, z0, y0 + h / 2 + 0.6 * S, z0 + h);
        _Dimension(y0 - h / 2 - 0.6 * S, z0 + p->t_w, y0 - h / 2 - 0.6 * S, z0 + h - p->t_w);
        break;
    case PROFILE_ANGLE: {
        // Heel at the origin, leg 2 upwards: its length at the back of leg 2,
        // the length of leg 1 above the tip of leg 2, on the open side.
        const double l1 = p->h, l2 = p->b_fo;
        _Mirrored_Dimension(r, y0 - 0.48 * S, z0 - l2, y0 - 0.48 * S, z0);
        _Mirrored_Dimension(r, y0 + l1, z0 - l2 - 0.24 * S, y0, z0 - l2 - 0.24 * S);
        break;
    }
    case PROFILE_C:
    case PROFILE_U: {
        // The height at the back of the web, past the shear centre when the
        // markers are drawn; the width above the upper flange.
        double yd = y0 - 0.48 * S;
        if (r.axes > 0 && std::fabs(p->y_M) > 0.1) yd -= std::fmax(p->y_s + p->y_M, 0.0);
        _Mirrored_Dimension(r, yd, z0 - h / 2, yd, z0 + h / 2);
        const double zt = z0 - h / 2 - 0.24 * S;
        _Mirrored_Dimension(r, y0 + p->b_fo, zt, y0, zt);
        break;
    }
    case PROFILE_RECT_HOLLOW: {
        const double b2 = p->b_fo / 2, t = p->t_fo, tw = p->t_w;
        _Dimension(y0 + b2 + 0.6 * S, z0, y0 + b2 + 0.6 * S, z0 + h);
        _Dimension(y0 - b2 - 0.6 * S, z0 + t, y0 - b2 - 0.6 * S, z0 + h - t);
        // The widths outside the outline, clear of the axis cross: the inner
        // width above the section, between the inner faces of the webs, the
        // outer width below it.
        _Dimension(y0 + b2 - tw, z0 - 0.24 * S, y0 - b2 + tw, z0 - 0.24 * S);
        _Below(y0 + b2, y0 - b2, z0 + h + 0.24 * S);
        break;
    }
    case PROFILE_T:
    case PROFILE_HALF_I: {
        // Flange at the top in the unmirrored picture.
        const double b2 = p->b_fo / 2;
        _Mirrored_Dimension(r, y0 - b2 - 0.48 * S, z0, y0 - b2 - 0.48 * S, z0 + h);
        _Mirrored_Dimension(r, y0 + b2, z0 - 0.48 * S, y0 - b2, z0 - 0.48 * S);
        break;
    }
    case PROFILE_Z:
        // The overall width above the upper flange.
        _Dimension(y0 - p->b_fo / 2 - 0.48 * S, z0, y0 - p->b_fo / 2 - 0.48 * S, z0 + h);
        _Dimension(y0 + p->b_fo / 2, z0 - 0.24 * S, y0 - p->b_fo / 2, z0 - 0.24 * S);
        break;
    case PROFILE_BOX:
        _Dimension(y0 - w / 2 - 0.48 * S, z0, y0 - w / 2 - 0.48 * S, z0 + h);
        _Box_Chain(y0, z0 - 0.24 * S, p->b_fo / 2, p->b_uo);
        if (_Box_Lower_Chain(p)) _Box_Chain(y0, z0 + h + 0.24 * S, p->b_fu / 2, p->b_uu, true);
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Axes and markers
// ---------------------------------------------------------------------------

static bool _Meets(const Keep_Out& a, const Keep_Out& b)
{
    return a.y0 < b.y1 && b.y0 < a.y1 && a.z0 < b.z1 && b.z0 < a.z1;
}

// The letter of a marker: right of its dot, centred on its height, unless
// that box meets a weld mark, a marker dot or a label placed before; then
// the first free place of left, upper right, lower right, upper left, lower
// left (the first one when none is free). Its box (one letter of the
// marker's text, MARKER_LABEL cm square) is kept clear from then on.
static void _Marker_Label(double y, double z, double S, const char* label)
{
    static const struct {
        double dy, dz;   // cm from the dot to the anchor
        int    h;        // horizontal alignment: 3 the anchor at the left, 1 at the right
    } PLACES[] = {{0.15, 0, 3}, {-0.15, 0, 1}, {0.15, -0.3, 3}, {0.15, 0.3, 3}, {-0.15, -0.3, 1}, {-0.15, 0.3, 1}};
    const double w = MARKER_LABEL * S;
    const int places = (int)(sizeof PLACES / sizeof PLACES[0]);
    int chosen = 0;
    Keep_Out box[places];
    for (int k = places - 1; k >= 0; k--) {
        const double ya = y + PLACES[k].dy * S, za = z + PLACES[k].dz * S;
        box[k] = PLACES[k].h == 3 ? Keep_Out{ya, za - w / 2, ya + w, za + w / 2}
                                  : Keep_Out{ya - w, za - w / 2, ya, za + w / 2};
        bool free = true;
        for (int i = 0; i < s_keep_out_count && free; i++) free = !_Meets(box[k], s_keep_out[i]);
        if (free) chosen = k;   // the first free place wins
    }
    Grafic_Printf(y + PLACES[chosen].dy * S, z + PLACES[chosen].dz * S, 4, PLACES[chosen].h, "%s", label);
    _Keep_Out(box[chosen].y0, box[chosen].z0, box[chosen].y1, box[chosen].z1);
}

static void _Marker(double y, double z, double S, const char* label)
{
    Grafic_Filled_Circle(y, z, 0.1 * S);
    Grafic_Arc(y, z, 0.1 * S, 0.0, 360.0);
    _Marker_Label(y, z, S, label);
}

// The centroid and the shear centre of the picture with its origin at
// (y0, z0); zm -1 where the picture mirrors z.
static void _Marker_Points(const Profile_Record* p, double y0, double z0, int zm, double* sy, double* sz,
                           double* my, double* mz)
{
    if (p->type == PROFILE_ANGLE) {
        // The record's offsets of an angle enter crosswise.
        *sy = y0 + p->h - p->z_s;
        *sz = z0 + zm * p->y_s;
        *my = *sy - p->z_M;
        *mz = *sz + zm * p->y_M;
    } else {
        double yr, zr;
        Profile_Reference_Point(p, y0, z0, &yr, &zr);
        *sy = yr + Section_Across(p->y_s);
        *sz = zr + zm * p->z_s;
        *my = *sy + Section_Across(p->y_M);
        *mz = *sz + zm * p->z_M;
    }
}

void Profile_Block_Marker_Points(const Profile_Record* p, double ref_y, double ref_z, double* sy,
                                 double* sz, double* my, double* mz)
{
    _Marker_Points(p, ref_y, ref_z, p->type == PROFILE_ANGLE ? -1 : 1, sy, sz, my, mz);
}

// The length of the arrows with letters (cm): 0.5, but in a hollow section
// the arrows and their letters stay inside the bore, clear of the walls (a
// narrow rectangular hollow section's "y" sat on its wall): the y arrow runs
// from the centroid (sy, sz) to the left web, the z arrow down to the lower
// flange, the centre line at y0 and the top at z0. Each letter is centred
// 0.3 arrow lengths beside its tip (the cross's own layout): in a tube it
// stands 1.044 arrow lengths from the centre.
static double _Axis_Length(const Plot_Run& r, double sy, double sz)
{
    const Profile_Record* p = r.p;
    double length = AXIS_LENGTH;
    if (p->type == PROFILE_RECT_HOLLOW || p->type == PROFILE_BOX) {
        const double half = std::fmin(p->b_fo, p->type == PROFILE_BOX ? p->b_fu : p->b_fo) / 2;
        const double lower = p->type == PROFILE_BOX ? p->t_fu : p->t_fo;
        const double across = (sy - (r.y0 - half + p->t_w)) / r.S, down = (r.z0 + p->h - lower - sz) / r.S;
        length = std::fmin(across, down) - AXIS_LETTER_HALF - AXIS_LETTER_GAP;
    } else if (p->type == PROFILE_TUBE) {
        length = ((p->h / 2 - p->t_w) / r.S - AXIS_LETTER_HALF - AXIS_LETTER_GAP) / std::hypot(1.0, 0.3);
    }
    return std::fmax(AXIS_MIN_LENGTH, std::fmin(AXIS_LENGTH, length));
}

// The letters of the axis cross kept clear of the markers' letters: the z
// letter beside the tip of the downward arrow, the y letter above the tip of
// the one to the left (the cross's own layout, 0.3 arrow lengths beside the
// tip), each with a letter's box of room around its own, so that "M" beside
// the "y" of a channel (0.12 cm apart) no longer read "My".
static void _Keep_Axis_Letters_Clear(double sy, double sz, double length_cm, double S)
{
    const double L = length_cm * S, side = 0.3 * L, room = 3 * AXIS_LETTER_HALF * S;
    _Keep_Out(sy + side - room, sz + L - room, sy + side + room, sz + L + room);
    _Keep_Out(sy - L - room, sz - side - room, sy - L + room, sz - side + room);
}

static void _Axes(const Plot_Run& r)
{
    const Profile_Record* p = r.p;
    const int zm = r.desc->z_mirror ? -1 : 1;
    const bool angle = p->type == PROFILE_ANGLE;
    double sy, sz, my, mz;
    _Marker_Points(p, r.y0, r.z0, zm, &sy, &sz, &my, &mz);
    // The markers' z follows the z-mirror flag above; a picture mirrored
    // about the vertical takes them with it.
    bool about_y0, about_z0;
    _Mirrors(r, &about_y0, &about_z0);
    if (about_y0) {
        sy = 2 * r.y0 - sy;
        my = 2 * r.y0 - my;
    }
    Select_Plot_Colour((unsigned)Plot_Green);
    switch (r.axes) {
    case 1: {
        const double length = _Axis_Length(r, sy, sz);
        Grafic_Axis_Cross(sy, sz, angle ? "y" : "z", angle ? "z" : "y", length, HALF_PI);
        _Keep_Axis_Letters_Clear(sy, sz, length, r.S);
        break;
    }
    case 2: Grafic_Axis_Cross(sy, sz, "", "", 1.0, HALF_PI); break;
    case 3: Grafic_Filled_Circle(sy, sz, 0.1 * r.S); break;
    default: break;
    }
    Grafic_Set_Filling(MARKER_FILLING);
    Select_Plot_Colour((unsigned)Plot_Green);
    // Both dots first, so that neither letter covers the other's dot.
    const bool shear_centre = std::fabs(p->y_M) > 0.1 || std::fabs(p->z_M) > 0.1;
    _Keep_Out(sy - 0.05 * r.S, sz - 0.05 * r.S, sy + 0.05 * r.S, sz + 0.05 * r.S);
    if (shear_centre) _Keep_Out(my - 0.05 * r.S, mz - 0.05 * r.S, my + 0.05 * r.S, mz + 0.05 * r.S);
    _Marker(sy, sz, r.S, "S");
    if (shear_centre) _Marker(my, mz, r.S, "M");
}

// ---------------------------------------------------------------------------
// The picture
// ---------------------------------------------------------------------------

// Chooses the scale and opens a block of its own; false when nothing is drawn.
static bool _Open_Own_Block(Plot_Run* r, FILE* print)
{
    const bool flat = r->p->type == PROFILE_FLAT;
    const double margin = r->dimensions ? 1.0 : 0.4;
    const double low_margin = flat ? 0.4 : margin;
    // A dimension below the section takes the room of one above it (the
    // scale is chosen as before: the block grows by 0.6 cm).
    const bool below = r->dimensions && Plot_Dimension_Below(r->p);
    const double bottom_margin = below ? margin : 0.4;
    const double less_across = r->dimensions ? 1.2 : 0.0;
    const double less_down = r->dimensions && !flat ? 0.6 : 0.0;
    if (!print) return false;
    double w, h;
    Profile_Plot_Extents(r->p, &w, &h);
    if (w < 1.0 || h < 1.0) return false;
    const double s = Choose_Drawing_Scale(w, h, ROOM_ACROSS_CM - less_across,
                                          Plot_Max_Height - 0.8 - less_down, 1);
    r->S = 1.0 / s;
    const double S = r->S;
    Grafic_Open_Block(print, -margin * S, h + bottom_margin * S, w + margin * S, -low_margin * S, s, s,
                      r->theta, nullptr);
    Grafic_Set_Colour_Mode(1);
    Grafic_Code_8(6);
    Grafic_Code_7(9);
    Grafic_Set_Pen(1);
    Grafic_Set_Dash_Lengths(0, " ");
    Grafic_Set_Dimension_Style(8);
    Select_Plot_Colour((unsigned)Plot_Black);
    Profile_Own_Block_Origin(r->p, r->desc->z_mirror, r->desc->y_mirror, &r->y0, &r->z0);
    r->theta = 0.0;
    return true;
}

double Plot_Cross_Section(const Section_Plot_Desc* desc, FILE* print, int options, int axes,
                          int dimensions)
{
    const Profile_Record* p = desc->profile;
    if (!p || p->type <= PROFILE_NONE || p->type > PROFILE_TRAPEZOID) return desc->scale;
    Plot_Run r;
    r.desc = desc;
    r.p = p;
    Profile_Plot_Corners(p, &r.corners);
    r.y0 = desc->origin_y;
    r.z0 = desc->origin_z;
    r.S = desc->scale;
    r.theta = desc->rotation * DEGREE;
    r.options = options;
    r.axes = axes;
    r.dimensions = dimensions;
    const bool own_block = desc->scale < MIN_SCALE;
    if (own_block) {
        if (!_Open_Own_Block(&r, print)) return desc->scale;
    } else if (std::fabs(r.theta) > MAX_UNTURNED) {
        r.axes = 0;
        r.dimensions = 0;
    }
    Grafic_Begin_Group();
    std::memset(s_outline_y, 0, sizeof s_outline_y);
    std::memset(s_outline_z, 0, sizeof s_outline_z);
    std::memset(s_inner_y, 0, sizeof s_inner_y);
    std::memset(s_inner_z, 0, sizeof s_inner_z);
    s_keep_out_count = 0;
    r.filling = desc->fill_colour == 0 ? 0 : Plot_Section_Filling;
    _Section(r);
    if (r.dimensions) _Dimensions(r);
    if (r.axes > 0) _Axes(r);
    Grafic_End_Group();
    if (own_block) {
        Grafic_End_Block();
        OLI_setYPositionCM(print, 1, -0.5);
    }
    return r.S;
}

int Init_Block_Plot_Desc(Section_Plot_Desc* desc, const Profile_Record* profile, double ref_y,
                         double ref_z)
{
    double sx, sy;
    Grafic_Get_Scales(&sx, &sy);
    if (!profile || !(sx > 0) || !std::isfinite(sx)) return 0;
    Init_Section_Plot_Desc(desc);
    desc->origin_y = ref_y;
    desc->origin_z = ref_z;
    desc->scale = 1.0 / sx;
    desc->fill_colour = Plot_Light_Blue;
    desc->pen = 2;
    desc->outline_colour = Plot_Black;
    desc->z_mirror = profile->type == PROFILE_ANGLE;
    desc->profile = profile;
    return 1;
}

double Plot_Profile_In_Block(const Profile_Record* profile, double ref_y, double ref_z,
                             FILE* print, int options, int axes, int dimensions)
{
    Section_Plot_Desc desc;
    if (!Init_Block_Plot_Desc(&desc, profile, ref_y, ref_z)) return 0.0;
    return Plot_Cross_Section(&desc, print, options, axes, dimensions);
}
