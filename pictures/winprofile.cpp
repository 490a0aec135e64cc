// winprofile.cpp - the window picture of the profile types.
// The outlines are those of the print-list pictures (profoutl): the same
// points in the same order for the polygon types; the rectangular hollow
// section becomes one polygon of 42 points (outer ring, its first point
// again, inner ring backwards), the box its 12 outer points and its inner
// cell. The angle's print-list layout has leg 2 above the heel; the window's
// flagged layout mirrors it below.
#include "pictures/winprofile.h"

#include "lib/ctools_num.h"
#include "pictures/profoutl.h"
#include "pictures/scrcolor.h"
#include "pictures/screenxf.h"
#include "pictures/sectframe.h"
#include "platform/qub_font.h"
#include "platform/qub_screen.h"
#include "profile/profgeom.h"
#include "profile/profil.h"

#include <algorithm>
#include <cmath>

static const double DEG_TO_RAD = 0.017453292519943295;
static const double SMALLEST_SCALE = 0.001;
static const double SMALLEST_EXTENT = 1.0;   // mm
static const double SHEAR_CENTRE_APART = 0.1;   // mm
static const int    MARGIN = 10;             // px around a fitted picture
static const int    CIRCLE_SEGMENTS = 32;
static const int    HOLLOW_RING = PROFILE_RING_POINTS;
static const unsigned char DOT_MASK[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};

static int s_xs[SECTION_WINDOW_POINTS], s_ys[SECTION_WINDOW_POINTS];

// The section as drawn, which the letters keep clear of: the rings of the
// outline's polygon in s_xs, s_ys (the box's and the hollow section's outer
// ring and inner cell; none for the circles) or the circle's centre and
// radii (r_in 0 for the round bar).
static int s_rings[2][2];   // first point and count of each ring of the outline
static int s_ring_count;
static struct {
    int on, x, y, r_out, r_in;
} s_circle;

// Measuring: the picture runs without painting and gathers the box of all
// it would paint (outline, arrows with their labels, letters, the dot of M).
static int s_measuring;
static int s_extent[4];

static void _Extend(int xa, int ya, int xb, int yb)
{
    s_extent[0] = std::min({s_extent[0], xa, xb}), s_extent[1] = std::min({s_extent[1], ya, yb});
    s_extent[2] = std::max({s_extent[2], xa, xb}), s_extent[3] = std::max({s_extent[3], ya, yb});
}

// What the letters S and M keep clear of (pixel boxes x0, y0, x1, y1): the
// weld marks drawn so far, the dot of M and a letter placed before. Every
// picture starts it empty.
#define KEEP_CLEAR_MAX 16
static int s_keep_clear[KEEP_CLEAR_MAX][4];
static int s_keep_clear_count;

static void _Keep_Clear(int xa, int ya, int xb, int yb)
{
    if (s_keep_clear_count >= KEEP_CLEAR_MAX) return;
    int* k = s_keep_clear[s_keep_clear_count++];
    k[0] = std::min(xa, xb), k[1] = std::min(ya, yb), k[2] = std::max(xa, xb), k[3] = std::max(ya, yb);
}

// The box of a weld mark's three corners is kept clear of by the letters.
static void _Keep_Clear_Of_Triangle(const int xs[3], const int ys[3])
{
    _Keep_Clear(std::min({xs[0], xs[1], xs[2]}), std::min({ys[0], ys[1], ys[2]}), std::max({xs[0], xs[1], xs[2]}),
                std::max({ys[0], ys[1], ys[2]}));
}

static void _Wedge(int x, int y, int r, double start, double sweep, int fill, int width, int line)
{
    int xs[3], ys[3];
    Fillet_Wedge_Points(x, y, r, start, sweep, xs, ys);
    _Keep_Clear_Of_Triangle(xs, ys);
    if (!s_measuring) Draw_Fillet_Wedge(x, y, r, start, sweep, fill, width, line);
}

Section_Draw_Desc* Init_Section_Draw_Desc(Section_Draw_Desc* desc)
{
    *desc = Section_Draw_Desc{};
    desc->fill_colour = -1;
    desc->outline_colour = -1;
    desc->background_colour = -1;
    return desc;
}

// A scaled length in whole pixels.
static int _Px(double x) { return Round_To_Int(x); }

static bool _Known_Type(int type) { return type >= PROFILE_FLAT && type <= PROFILE_TRAPEZOID; }

// Types anchored at the middle of the top edge (or the top of the circle).
static bool _Top_Middle_Anchor(int type)
{
    return type != PROFILE_FLAT && type != PROFILE_ANGLE && type != PROFILE_C && type != PROFILE_U &&
           type != PROFILE_Z;
}

int Section_Window_Frame(const Section_Draw_Desc* d, double* scale, int* ax, int* ay, int* x1,
                         int* y1)
{
    const Profile_Record* p = d->profile;
    if (!p || !_Known_Type(p->type)) return 0;
    *scale = d->scale;
    *ax = d->x0;
    *ay = d->y0;
    *x1 = d->x1;
    *y1 = d->y1;
    if (d->scale >= SMALLEST_SCALE) return 1;
    double w, h;
    Profile_Plot_Extents(p, &w, &h);
    if (w < SMALLEST_EXTENT || h < SMALLEST_EXTENT) return 0;
    const double room_w = d->x1 - d->x0 - 2 * MARGIN, room_h = d->y1 - d->y0 - 2 * MARGIN;
    // The picture with its axis cross and letters fits into the box: the
    // scale of the outline alone, then less by what the axes reach beyond
    // the outline at that scale (they grow with it, their labels do not).
    double s = std::min(room_w / w, room_h / h);
    int e[4];
    for (int k = 0; k < 3 && d->axes && s > 0; k++) {
        if (!Section_Window_Extent(d, s, e)) return 0;
        const double over_w = (e[2] - e[0]) - w * s, over_h = (e[3] - e[1]) - h * s;
        s = std::min((room_w - over_w) / w, (room_h - over_h) / h);
    }
    if (!(s >= SMALLEST_SCALE) || !Section_Window_Extent(d, s, e)) return 0;
    // The picture's box from the box's top-left corner, the box trimmed to
    // it across the direction that did not limit the scale.
    *scale = s;
    *ax = d->x0 + MARGIN - e[0];
    *ay = d->y0 + MARGIN - e[1];
    if (room_w - (e[2] - e[0]) < room_h - (e[3] - e[1])) *y1 = d->y0 + (e[3] - e[1]) + 2 * MARGIN;
    else *x1 = d->x0 + (e[2] - e[0]) + 2 * MARGIN;
    return 1;
}

static int _Pixels(int n, const double y[], const double z[], double s, int ax, int ay, int xs[],
                   int ys[])
{
    for (int i = 0; i < n; i++) {
        xs[i] = ax + _Px(s * y[i]);
        ys[i] = ay + _Px(s * z[i]);
    }
    return n;
}

// 42 points: outer ring, its first point again, the inner ring backwards
// from its first point, so that one fill leaves the cell open.
static int _Hollow_Outline(const Profile_Record* p, const Profile_Corners& c, double s, int ax,
                           int ay, int xs[], int ys[])
{
    double oy[HOLLOW_RING], oz[HOLLOW_RING], iy[HOLLOW_RING], iz[HOLLOW_RING];
    Profile_Hollow_Rings(p, c.r_o, c.r_2, 0, 0, oy, oz, iy, iz);
    double y[2 * HOLLOW_RING + 2], z[2 * HOLLOW_RING + 2];
    for (int i = 0; i < HOLLOW_RING; i++) {
        y[i] = oy[i];
        z[i] = oz[i];
    }
    y[HOLLOW_RING] = oy[0];
    z[HOLLOW_RING] = oz[0];
    y[HOLLOW_RING + 1] = iy[0];
    z[HOLLOW_RING + 1] = iz[0];
    for (int i = 0; i < HOLLOW_RING; i++) {
        y[HOLLOW_RING + 2 + i] = iy[HOLLOW_RING - 1 - i];
        z[HOLLOW_RING + 2 + i] = iz[HOLLOW_RING - 1 - i];
    }
    return _Pixels(2 * HOLLOW_RING + 2, y, z, s, ax, ay, xs, ys);
}

// The 12 outer points, then the inner cell in the order top left, bottom
// left, bottom right, top right.
static int _Box_Outline(const Profile_Record* p, double s, int ax, int ay, int xs[], int ys[])
{
    double y[PROFILE_BOX_POINTS], z[PROFILE_BOX_POINTS], alpha, t_h;
    Profile_Box_Points(p, 0, 0, y, z, &alpha, &t_h);
    static const int ORDER[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 16, 15, 14};
    double oy[16], oz[16];
    for (int i = 0; i < 16; i++) {
        oy[i] = y[ORDER[i]];
        oz[i] = z[ORDER[i]];
    }
    return _Pixels(16, oy, oz, s, ax, ay, xs, ys);
}

int Section_Window_Outline(const Section_Draw_Desc* d, double s, int ax, int ay, int xs[], int ys[])
{
    const Profile_Record* p = d->profile;
    if (!p) return 0;
    Profile_Corners c;
    Profile_Plot_Corners(p, &c);
    int n = 0;
    if (p->type == PROFILE_RECT_HOLLOW) n = _Hollow_Outline(p, c, s, ax, ay, xs, ys);
    else if (p->type == PROFILE_BOX) n = _Box_Outline(p, s, ax, ay, xs, ys);
    else {
        double y[PROFILE_OUTLINE_MAX], z[PROFILE_OUTLINE_MAX];
        n = Profile_Outline_Points(p, &c, 0, 0, y, z);
        if (n > SECTION_WINDOW_POINTS) return 0;
        if (p->type == PROFILE_ANGLE && d->orientation)
            for (int i = 0; i < n; i++) z[i] = -z[i];
        _Pixels(n, y, z, s, ax, ay, xs, ys);
    }
    Rotate_Screen_Points(ax, ay, xs, ys, n, d->angle * DEG_TO_RAD);
    return n;
}

static void _Edges(int first, int last, int step, int width)
{
    for (int i = first; i != last; i += step) pxTkLn(s_xs[i], s_ys[i], s_xs[i + step], s_ys[i + step], width);
}

static void _Fill_And_Outline(const Section_Draw_Desc* d, int type, int n)
{
    const int filled = type == PROFILE_BOX ? 12 : n;
    if (d->fill_colour >= 0) {
        pxFgc(d->fill_colour);
        pxFill(filled, s_xs, s_ys);
    }
    if (d->outline_colour >= 0) {
        pxFgc(d->outline_colour);
        if (type == PROFILE_RECT_HOLLOW) {
            _Edges(0, HOLLOW_RING, 1, d->outline_width);
            _Edges(2 * HOLLOW_RING + 1, HOLLOW_RING + 1, -1, d->outline_width);
        } else {
            _Edges(0, filled - 1, 1, d->outline_width);
            pxTkLn(s_xs[filled - 1], s_ys[filled - 1], s_xs[0], s_ys[0], d->outline_width);
        }
    }
    pxFgc(Screen_Colors.colour[SCREEN_BLACK]);
}

// The cell of the box in the background, edged black, and a weld wedge at
// each web end, legs of the horizontal web width along the plate's inner face
// and the web's outer face.
static void _Box_Cell_And_Welds(const Section_Draw_Desc* d, double s, int background)
{
    const Profile_Record* p = d->profile;
    const int* cx = s_xs + 12;
    const int* cy = s_ys + 12;
    if (!s_measuring) {
        pxFgc(background);
        pxFill(4, cx, cy);
        pxFgc(Screen_Colors.colour[SCREEN_BLACK]);
        for (int i = 0; i < 4; i++) pxTkLn(cx[i], cy[i], cx[(i + 1) % 4], cy[(i + 1) % 4], 1);
    }
    const double alpha = Profile_Web_Inclination(p);
    const int w = _Px(s * p->t_w / std::cos(alpha));
    const int grey = Screen_Colors.colour[SCREEN_GREY];
    // Web outer faces at the plates: points 2 (top left), 9 (top right), 3, 8.
    _Wedge(s_xs[2], s_ys[2], w, -PI / 2 - alpha, PI / 2 + alpha, grey, 1, d->outline_colour);
    _Wedge(s_xs[9], s_ys[9], w, PI, PI / 2 + alpha, grey, 1, d->outline_colour);
    _Wedge(s_xs[3], s_ys[3], w, 0, PI / 2 - alpha, grey, 1, d->outline_colour);
    _Wedge(s_xs[8], s_ys[8], w, PI / 2 + alpha, PI / 2 - alpha, grey, 1, d->outline_colour);
}

static void _Leg_Number(int i, int j, const char* text)
{
    const int cx = (s_xs[i] + s_xs[j]) / 2, cy = (s_ys[i] + s_ys[j]) / 2;
    pxCrcl(cx, cy, 6);
    pxBTxt(cx - 6, cy - 6, cx + 6, cy + 6, text, 1, 192);
}

// A weld triangle whose corner (y, z) (mm from the anchor) is turned with the
// outline; legs a across and b down before the turn.
static void _Weld_Triangle(double y, double z, double a, double b, int orientation, double s, int ax,
                           int ay, double theta, int line)
{
    int x = ax + _Px(s * y), v = ay + _Px(s * z);
    Rotate_Screen_Point(ax, ay, &x, &v, theta);
    int xs[3], ys[3];
    Weld_Triangle_Points(x, v, _Px(s * a), _Px(s * b), theta, orientation, xs, ys);
    _Keep_Clear_Of_Triangle(xs, ys);
    if (!s_measuring)
        Draw_Weld_Triangle(x, v, _Px(s * a), _Px(s * b), theta, orientation, Screen_Colors.colour[SCREEN_GREY],
                           line);
}

static void _Welds(const Section_Draw_Desc* d, double s, int ax, int ay, double theta)
{
    const Profile_Record* p = d->profile;
    Profile_Corners c;
    Profile_Plot_Corners(p, &c);
    const int grey = Screen_Colors.colour[SCREEN_GREY], line = d->outline_colour;
    const double h = p->h, tw = p->t_w, tf = p->t_fo, b = p->b_fo;
    if (Profile_Is_I_Like(p->type)) {
        const int co = _Px(s * c.r_o), cu = _Px(s * c.r_u);
        if (line >= 0 && !s_measuring) {
            pxFgc(line);
            pxTkLn(s_xs[6], s_ys[6], s_xs[37], s_ys[37], 1);
        }
        _Wedge(s_xs[8], s_ys[8], co, theta + PI, PI / 2, grey, 1, line);
        _Wedge(s_xs[35], s_ys[35], co, theta + 1.5 * PI, PI / 2, grey, 1, line);
        if (line >= 0 && !s_measuring) {
            pxFgc(line);
            pxTkLn(s_xs[15], s_ys[15], s_xs[28], s_ys[28], 1);
        }
        _Wedge(s_xs[13], s_ys[13], cu, theta + PI / 2, PI / 2, grey, 1, line);
        _Wedge(s_xs[30], s_ys[30], cu, theta, PI / 2, grey, 1, line);
        return;
    }
    switch (p->type) {
    case PROFILE_T: {
        const int co = _Px(s * c.r_o);
        _Wedge(s_xs[8], s_ys[8], co, theta + PI, PI / 2, grey, 1, line);
        _Wedge(s_xs[15], s_ys[15], co, theta + 1.5 * PI, PI / 2, grey, 1, line);
        if (line >= 0 && !s_measuring) {
            pxFgc(line);
            pxTkLn(s_xs[6], s_ys[6], s_xs[17], s_ys[17], d->outline_width);
        }
        break;
    }
    case PROFILE_C:
    case PROFILE_U:
        _Weld_Triangle(tw, h / 2 - tf, tw, tf, 1, s, ax, ay, theta, line);
        _Weld_Triangle(tw, -(h / 2 - tf), tw, -tf, 1, s, ax, ay, theta, line);
        break;
    case PROFILE_Z:
        _Weld_Triangle(tw / 2, h - tf, tw, tf, 1, s, ax, ay, theta, line);
        _Weld_Triangle(-tw / 2, tf, -tw, -tf, 1, s, ax, ay, theta, line);
        break;
    case PROFILE_ANGLE: {
        const double sign = d->orientation ? 1.0 : -1.0;
        _Weld_Triangle(tf, sign * tw, tf, -sign * tw, 0, s, ax, ay, theta, line);
        break;
    }
    case PROFILE_RECT_HOLLOW:
        _Weld_Triangle(b / 2 - tw, tf, -tw, -tf, 0, s, ax, ay, theta, line);
        _Weld_Triangle(b / 2 - tw, h - tf, -tw, tf, 0, s, ax, ay, theta, line);
        _Weld_Triangle(-b / 2 + tw, h - tf, tw, tf, 0, s, ax, ay, theta, line);
        _Weld_Triangle(-b / 2 + tw, tf, tw, -tf, 0, s, ax, ay, theta, line);
        break;
    default: break;
    }
}

// The centroid's pixel: from the top-left corner of the profile's extent,
// for the angle from its own layout turned with it.
static void _Centroid_Pixel(const Section_Draw_Desc* d, double s, int ax, int ay, double theta,
                            int* sx, int* sy)
{
    const Profile_Record* p = d->profile;
    double w, h;
    Profile_Plot_Extents(p, &w, &h);
    int left = ax, top = ay;
    switch (p->type) {
    case PROFILE_Z:
    case PROFILE_TRAPEZOID:
        *sx = ax;
        *sy = ay + _Px(s * p->z_s);
        return;
    case PROFILE_ANGLE:
        *sx = ax + _Px(s * p->h) - _Px(s * p->z_s);
        *sy = d->orientation ? ay - _Px(s * p->y_s) : ay + _Px(s * p->y_s);
        Rotate_Screen_Point(ax, ay, sx, sy, theta);
        return;
    case PROFILE_C:
    case PROFILE_U: top = ay - _Px(s * p->h / 2); break;
    default:
        if (_Top_Middle_Anchor(p->type)) left = ax - _Px(s * w / 2);
        break;
    }
    *sx = left + _Px(s * Section_Across(p->y_s));
    *sy = top + _Px(s * p->z_s);
}

// The arrows of the axis cross are a fifth of the section's larger extent.
static int _Axis_Length(const Profile_Record* p, double s) { return _Px(0.2 * std::max(p->h, p->b_fo) * s); }

int Section_Window_Axis_Reach_Left(const Profile_Record* p, double scale)
{
    return p ? Axis_Arrow_Reach_Left(_Axis_Length(p, scale)) : 0;
}

// Whether the segment (ax, ay)-(bx, by) meets the box x0, y0, x1, y1: an end
// inside, or the segment crossing one of the box's edges.
static bool _Segment_Meets_Box(double ax, double ay, double bx, double by, const int b[4])
{
    const auto inside = [&](double x, double y) { return x >= b[0] && x <= b[2] && y >= b[1] && y <= b[3]; };
    if (inside(ax, ay) || inside(bx, by)) return true;
    const auto crosses = [&](double cx, double cy, double dx, double dy) {
        const double d1 = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        const double d2 = (bx - ax) * (dy - ay) - (by - ay) * (dx - ax);
        const double d3 = (dx - cx) * (ay - cy) - (dy - cy) * (ax - cx);
        const double d4 = (dx - cx) * (by - cy) - (dy - cy) * (bx - cx);
        return ((d1 <= 0 && d2 >= 0) || (d1 >= 0 && d2 <= 0)) && ((d3 <= 0 && d4 >= 0) || (d3 >= 0 && d4 <= 0));
    };
    return crosses(b[0], b[1], b[2], b[1]) || crosses(b[2], b[1], b[2], b[3]) || crosses(b[2], b[3], b[0], b[3]) ||
           crosses(b[0], b[3], b[0], b[1]);
}

// Whether a letter's box, a pixel around it, lies on the section's outline:
// meets one of its edges or the circle's line. A letter may stand within a
// solid section (S of a round bar), never across its lines.
static bool _On_Outline(const int box[4])
{
    const int b[4] = {box[0] - 1, box[1] - 1, box[2] + 1, box[3] + 1};
    if (s_circle.on) {
        // the box's nearest and farthest points from the centre against each circle
        const double nx = std::clamp(s_circle.x, b[0], b[2]) - s_circle.x;
        const double ny = std::clamp(s_circle.y, b[1], b[3]) - s_circle.y;
        const double fx = std::max(std::abs(b[0] - s_circle.x), std::abs(b[2] - s_circle.x));
        const double fy = std::max(std::abs(b[1] - s_circle.y), std::abs(b[3] - s_circle.y));
        const double near = std::hypot(nx, ny), far = std::hypot(fx, fy);
        return (near <= s_circle.r_out && far >= s_circle.r_out) ||
               (s_circle.r_in > 0 && near <= s_circle.r_in && far >= s_circle.r_in);
    }
    for (int r = 0; r < s_ring_count; r++) {
        const int* xs = s_xs + s_rings[r][0];
        const int* ys = s_ys + s_rings[r][0];
        const int n = s_rings[r][1];
        for (int i = 0, j = n - 1; i < n; j = i++)
            if (_Segment_Meets_Box(xs[j], ys[j], xs[i], ys[i], b)) return true;
    }
    return false;
}

// The letter of a marker at (x, y): its baseline at y, 4 pixels right of the
// point, unless its box meets the section's outline, a weld
// mark, an axis arrow or its label, the dot of M or a letter placed before;
// then the first free place of left, above right, below right, above left,
// below left, and the same six places 4, 8, ... pixels further out (the
// first one when none is free), as the print list's picture places its
// letters. Its box is kept clear from then on.
static void _Place_Text(int x, int y, const char* text, const int* first);
// The first of the two kept boxes of the arrow whose label is placed (its
// shaft and head), which the label's own place beyond the tip may touch.
static int s_own_arrow = -1;

static void _Letter(int x, int y, const char* text) { _Place_Text(x, y, text, nullptr); }

// The text placed as a letter at (x, y), or first at the place `first`
// (left end of its baseline) when that is free.
static void _Place_Text(int x, int y, const char* text, const int* first)
{
    int qx = 0, qy = 0, e[4], height;
    pxQTxX(text, -1, &qx, &qy, e, &height);
    const int w = e[1] - e[0], h = e[3] - e[2];
    const struct {
        int dx, dy;   // of the anchor: dx from the point's right (> 0) or left (< 0) side
    } PLACES[] = {{4, 0}, {-4, 0}, {4, -h}, {4, h}, {-4, -h}, {-4, h}};
    const int RINGS = 12, STEP = 4;
    int chosen_left = 0, chosen_base = 0, chosen_box[4] = {0, 0, 0, 0};
    bool found = false;
    // free of the outline and of the kept boxes but the two from `skip` on
    const auto free_at = [&](const int b[4], int skip) {
        bool free = !_On_Outline(b);
        for (int i = 0; i < s_keep_clear_count && free; i++) {   // a pixel apart
            if (skip >= 0 && (i == skip || i == skip + 1)) continue;
            const int* c = s_keep_clear[i];
            free = !(b[0] <= c[2] && c[0] <= b[2] && b[1] <= c[3] && c[1] <= b[3]);
        }
        return free;
    };
    if (first) {
        const int b[4] = {first[0] + e[0], first[1] + e[2], first[0] + e[1], first[1] + e[3]};
        chosen_left = first[0], chosen_base = first[1];
        for (int i = 0; i < 4; i++) chosen_box[i] = b[i];
        found = free_at(b, s_own_arrow);
    }
    for (int ring = 0; ring < RINGS && !found; ring++)
        for (int k = 0; k < 6 && !found; k++) {
            const int out = ring * STEP;
            const int dx = PLACES[k].dx > 0 ? PLACES[k].dx + out : PLACES[k].dx - out;
            const int dy = PLACES[k].dy > 0 ? PLACES[k].dy + out : PLACES[k].dy < 0 ? PLACES[k].dy - out : 0;
            const int left = dx > 0 ? x + dx : x + dx - w;
            const int base = y + dy;
            const int b[4] = {left + e[0], base + e[2], left + e[1], base};   // S and M stand on the baseline
            const bool free = free_at(b, -1);
            if (free || (!first && ring == 0 && k == 0)) {
                chosen_left = left, chosen_base = base;
                for (int i = 0; i < 4; i++) chosen_box[i] = b[i];
                found = free;
            }
        }
    // a glyph may reach a pixel beyond its advance (the descender of y)
    if (s_measuring) _Extend(chosen_box[0] - 1, chosen_box[1] - 1, chosen_box[2] + 1, chosen_box[3] + 1);
    else pxText(chosen_left, chosen_base, text, -1);
    _Keep_Clear(chosen_box[0], chosen_box[1], chosen_box[2], chosen_box[3]);
}

// An axis arrow (0 to the left, pi/2 downwards), its shaft, head and label
// kept clear of by the letters: the shaft's box one pixel either side, the
// head's box over the last third of the length, L/9 either side, and the
// label's box.
static void _Arrow(int x, int y, int length, const char* label, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const int tx = x - Round_To_Int(length * c), ty = y + Round_To_Int(length * s);
    const int hx = x - Round_To_Int(2.0 * length / 3.0 * c), hy = y + Round_To_Int(2.0 * length / 3.0 * s);
    const int half = Round_To_Int(length / 9.0);
    const int tip_x = x - Round_To_Int(10.0 * length / 9.0 * c), tip_y = y + Round_To_Int(10.0 * length / 9.0 * s);
    if (s_measuring)
        _Extend(std::min(x, tip_x) - half, std::min(y, tip_y) - half, std::max(x, tip_x) + half,
                std::max(y, tip_y) + half);
    else
        Draw_Axis_Arrow(x, y, length, nullptr, angle);
    _Keep_Clear(std::min(x, tx) - 1, std::min(y, ty) - 1, std::max(x, tx) + 1, std::max(y, ty) + 1);
    _Keep_Clear(std::min(hx, tip_x) - half, std::min(hy, tip_y) - half, std::max(hx, tip_x) + half,
                std::max(hy, tip_y) + half);
    // The label where the arrow's own rule puts it, beyond the tip and clear
    // of the head (the head's box, wider than the head, is not asked there);
    // where that meets the outline (a z arrow ending on an I's web) or a mark
    // placed before, as a letter at the tip, clear of the arrow too.
    int label_box[4];
    Axis_Arrow_Label_Box(x, y, length, label, angle, label_box);
    int qx = 0, qy = 0, e[4], height;
    pxQTxX(label, -1, &qx, &qy, e, &height);
    const int first[2] = {label_box[0], label_box[3] - e[3]};
    s_own_arrow = s_keep_clear_count - 2;
    _Place_Text(tip_x, tip_y, label, first);
    s_own_arrow = -1;
}

static void _Axes(const Section_Draw_Desc* d, double s, int ax, int ay, double theta)
{
    const Profile_Record* p = d->profile;
    int sx, sy;
    _Centroid_Pixel(d, s, ax, ay, theta, &sx, &sy);
    const int length = _Axis_Length(p, s);
    pxFgc(Screen_Colors.colour[SCREEN_AXES]);
    if (p->type == PROFILE_ANGLE) {
        _Arrow(sx, sy, length, "z", theta);
        _Arrow(sx, sy, length, "y", d->orientation ? theta - PI / 2 : theta + PI / 2);
    } else {
        _Arrow(sx, sy, length, "y", theta);
        _Arrow(sx, sy, length, "z", theta + PI / 2);
    }
    const bool shear_centre = std::fabs(p->y_M) > SHEAR_CENTRE_APART || std::fabs(p->z_M) > SHEAR_CENTRE_APART;
    // The angle's offsets are stated in the frame of its drawn picture (z
    // along leg 1 from its tip, y across towards its back), the frame in
    // which S lands as well: they are not turned again.
    const double turn = p->type == PROFILE_ANGLE ? 0.0 : theta;
    const double c = std::cos(turn), sn = std::sin(turn);
    const int mx = (int)(sx - s * (p->y_M * c + p->z_M * sn));
    const int my = (int)(sy + s * (p->y_M * sn + p->z_M * c));
    // The dot of M first, so that the letter S does not cover it.
    if (shear_centre) _Keep_Clear(mx - 2, my - 2, mx + 2, my + 2);
    _Letter(sx, sy, "S");
    if (shear_centre) {
        _Letter(mx, my, "M");
        if (s_measuring) _Extend(mx - 2, my - 2, mx + 2, my + 2);
        else pxMask(mx - 2, my - 2, mx + 2, my + 2, DOT_MASK, 1);
    }
}

// The section that the letters keep clear of, from the outline's n pixels.
static void _Note_Section(int type, int n)
{
    s_ring_count = 1;
    s_rings[0][0] = 0, s_rings[0][1] = n;
    if (type == PROFILE_BOX && n == 16) {
        s_rings[0][1] = 12;
        s_rings[1][0] = 12, s_rings[1][1] = 4;
        s_ring_count = 2;
    } else if (type == PROFILE_RECT_HOLLOW && n == 2 * HOLLOW_RING + 2) {
        s_rings[0][1] = HOLLOW_RING;
        s_rings[1][0] = HOLLOW_RING + 1, s_rings[1][1] = HOLLOW_RING + 1;
        s_ring_count = 2;
    }
}

int Draw_Cross_Section(Section_Draw_Desc* d, int options)
{
    Profile_Record* p = d ? d->profile : nullptr;
    if (!p) return 0;
    const int check = Profile_Check_Geometry(p, nullptr, 0, "");
    if (check) return check;
    int keep;
    pxQFgc(&keep);
    // The letters in the normal font whatever the caller's is, so that a
    // picture measured before it is drawn places them alike.
    Pop_RFont(QUB_FONT_NORMAL);
    const int background = d->background_colour < 0 ? Screen_Colors.colour[SCREEN_BACKGROUND]
                                                    : d->background_colour;
    double s;
    int ax, ay, x1, y1;
    if (!Section_Window_Frame(d, &s, &ax, &ay, &x1, &y1)) {
        Push_RFont();
        pxFgc(keep);
        return 0;
    }
    // after the frame, which measures a fitted picture by a run of its own
    s_keep_clear_count = 0;
    s_ring_count = 0;
    s_circle.on = 0;
    if (d->scale < SMALLEST_SCALE && !s_measuring) {
        pxFgc(GetQUBColor(-21));
        pxRect(d->x0, d->y0, x1, y1);
    }
    const double theta = d->angle * DEG_TO_RAD;
    const int type = p->type;
    if (type == PROFILE_ROUND || type == PROFILE_TUBE) {
        const int r = _Px(s * p->h / 2), cx = ax, cy = ay + _Px(s * p->h / 2);
        const int r_in = type == PROFILE_ROUND ? 0 : r - _Px(s * p->t_w);
        s_circle = {1, cx, cy, r, r_in};
        if (s_measuring) _Extend(cx - r, cy - r, cx + r, cy + r);
        else if (type == PROFILE_ROUND)
            Draw_Screen_Circle(cx, cy, r, CIRCLE_SEGMENTS, d->fill_colour, d->outline_width, d->outline_colour);
        else
            Draw_Screen_Ring(cx, cy, r, r_in, CIRCLE_SEGMENTS, d->fill_colour, d->outline_width, d->outline_colour);
    } else {
        const int n = Section_Window_Outline(d, s, ax, ay, s_xs, s_ys);
        if (n > 0) {
            _Note_Section(type, n);
            if (s_measuring)
                for (int i = 0; i < n; i++) _Extend(s_xs[i], s_ys[i], s_xs[i], s_ys[i]);
            else
                _Fill_And_Outline(d, type, n);
            if (type == PROFILE_BOX) _Box_Cell_And_Welds(d, s, background);
            if (type == PROFILE_ANGLE && p->kind == PROFILE_PARAMETRIC && (options & SECTION_DRAW_LEG_NUMBERS) &&
                !s_measuring) {
                pxFgc(Screen_Colors.colour[SCREEN_BLACK]);
                _Leg_Number(0, 12, "2");
                _Leg_Number(1, 7, "1");
            }
            if (!p->rolled) _Welds(d, s, ax, ay, theta);
        }
    }
    if (d->axes) _Axes(d, s, ax, ay, theta);
    Push_RFont();
    pxFgc(keep);
    return 0;
}

// Far enough from the screen that no place of a letter is cut off at its
// edge; the extent is taken relative to it.
static const int MEASURING_ANCHOR = 100000;

int Section_Window_Extent(const Section_Draw_Desc* desc, double scale, int extent[4])
{
    if (!desc || !desc->profile || scale < SMALLEST_SCALE) return 0;
    Section_Draw_Desc d = *desc;
    d.scale = scale;
    d.x0 = d.y0 = MEASURING_ANCHOR;
    s_measuring = 1;
    s_extent[0] = s_extent[1] = 1 << 30;
    s_extent[2] = s_extent[3] = -(1 << 30);
    const int check = Draw_Cross_Section(&d, 0);
    s_measuring = 0;
    if (check || s_extent[2] < s_extent[0]) return 0;
    for (int i = 0; i < 4; i++) extent[i] = s_extent[i] - MEASURING_ANCHOR;
    return 1;
}
