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
    Draw_Fillet_Wedge(x, y, r, start, sweep, fill, width, line);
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
    const double sx = (d->x1 - d->x0 - 2 * MARGIN) / w, sy = (d->y1 - d->y0 - 2 * MARGIN) / h;
    double s;
    if (sx < sy) {
        s = sx;
        *y1 = d->y0 + _Px(h * s) + 2 * MARGIN;
    } else {
        s = sy;
        *x1 = d->x0 + _Px(w * s) + 2 * MARGIN;
    }
    *scale = s;
    const int l = d->x0 + MARGIN, t = d->y0 + MARGIN;
    *ax = l;
    *ay = t;
    switch (p->type) {
    case PROFILE_FLAT: break;
    case PROFILE_ANGLE:
        if (!d->orientation) *ay = t + _Px(s * p->b_fo);
        break;
    case PROFILE_C:
    case PROFILE_U: *ay = t + _Px(s * p->h / 2); break;
    default: *ax = l + _Px(s * w / 2); break;
    }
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
    pxFgc(background);
    pxFill(4, cx, cy);
    pxFgc(Screen_Colors.colour[SCREEN_BLACK]);
    for (int i = 0; i < 4; i++) pxTkLn(cx[i], cy[i], cx[(i + 1) % 4], cy[(i + 1) % 4], 1);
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
        if (line >= 0) {
            pxFgc(line);
            pxTkLn(s_xs[6], s_ys[6], s_xs[37], s_ys[37], 1);
        }
        _Wedge(s_xs[8], s_ys[8], co, theta + PI, PI / 2, grey, 1, line);
        _Wedge(s_xs[35], s_ys[35], co, theta + 1.5 * PI, PI / 2, grey, 1, line);
        if (line >= 0) {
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
        if (line >= 0) {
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

// The letter of a marker at (x, y): its baseline at y, 4 pixels right of the
// point, unless its box meets a weld mark, an axis arrow, the dot of M or a
// letter placed before; then the first free place of left, above right, below right, above
// left, below left (the first one when none is free), as the print list's
// picture places its letters; a place off the window's top or left edge is
// not free. Its box is kept clear from then on.
static void _Letter(int x, int y, const char* text)
{
    int qx = 0, qy = 0, e[4], height;
    pxQTxX(text, 1, &qx, &qy, e, &height);
    const int w = e[1] - e[0], h = e[3] - e[2];
    const struct {
        int dx, dy;   // of the anchor: dx from the point's right (> 0) or left (< 0) side
    } PLACES[] = {{4, 0}, {-4, 0}, {4, -h}, {4, h}, {-4, -h}, {-4, h}};
    int chosen = 0, box[6][4];
    for (int k = 5; k >= 0; k--) {
        const int left = PLACES[k].dx > 0 ? x + PLACES[k].dx : x + PLACES[k].dx - w;
        const int base = y + PLACES[k].dy;
        int* b = box[k];
        b[0] = left + e[0], b[1] = base + e[2], b[2] = left + e[1], b[3] = base;   // S and M stand on the baseline
        bool free = b[0] >= 0 && b[1] >= 0;   // off the window's top left is no place
        for (int i = 0; i < s_keep_clear_count && free; i++) {
            const int* c = s_keep_clear[i];
            free = !(b[0] < c[2] && c[0] < b[2] && b[1] < c[3] && c[1] < b[3]);
        }
        if (free) chosen = k;   // the first free place wins
    }
    const int left = PLACES[chosen].dx > 0 ? x + PLACES[chosen].dx : x + PLACES[chosen].dx - w;
    pxText(left, y + PLACES[chosen].dy, text, 1);
    _Keep_Clear(box[chosen][0], box[chosen][1], box[chosen][2], box[chosen][3]);
}

// An axis arrow (0 to the left, pi/2 downwards), its shaft and head kept
// clear of by the letters: the shaft's box one pixel either side, the head's
// box over the last third of the length, L/9 either side.
static void _Arrow(int x, int y, int length, const char* label, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const int tx = x - Round_To_Int(length * c), ty = y + Round_To_Int(length * s);
    const int hx = x - Round_To_Int(2.0 * length / 3.0 * c), hy = y + Round_To_Int(2.0 * length / 3.0 * s);
    const int half = Round_To_Int(length / 9.0);
    _Keep_Clear(std::min(x, tx) - 1, std::min(y, ty) - 1, std::max(x, tx) + 1, std::max(y, ty) + 1);
    _Keep_Clear(std::min(hx, tx) - half, std::min(hy, ty) - half, std::max(hx, tx) + half, std::max(hy, ty) + half);
    Draw_Axis_Arrow(x, y, length, label, angle);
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
        pxMask(mx - 2, my - 2, mx + 2, my + 2, DOT_MASK, 1);
    }
}

int Draw_Cross_Section(Section_Draw_Desc* d, int options)
{
    Profile_Record* p = d ? d->profile : nullptr;
    if (!p) return 0;
    const int check = Profile_Check_Geometry(p, nullptr, 0, "");
    if (check) return check;
    s_keep_clear_count = 0;
    int keep;
    pxQFgc(&keep);
    const int background = d->background_colour < 0 ? Screen_Colors.colour[SCREEN_BACKGROUND]
                                                    : d->background_colour;
    double s;
    int ax, ay, x1, y1;
    if (!Section_Window_Frame(d, &s, &ax, &ay, &x1, &y1)) {
        pxFgc(keep);
        return 0;
    }
    if (d->scale < SMALLEST_SCALE) {
        pxFgc(GetQUBColor(-21));
        pxRect(d->x0, d->y0, x1, y1);
    }
    const double theta = d->angle * DEG_TO_RAD;
    const int type = p->type;
    if (type == PROFILE_ROUND || type == PROFILE_TUBE) {
        const int r = _Px(s * p->h / 2), cx = ax, cy = ay + _Px(s * p->h / 2);
        if (type == PROFILE_ROUND)
            Draw_Screen_Circle(cx, cy, r, CIRCLE_SEGMENTS, d->fill_colour, d->outline_width, d->outline_colour);
        else
            Draw_Screen_Ring(cx, cy, r, r - _Px(s * p->t_w), CIRCLE_SEGMENTS, d->fill_colour,
                             d->outline_width, d->outline_colour);
    } else {
        const int n = Section_Window_Outline(d, s, ax, ay, s_xs, s_ys);
        if (n > 0) {
            _Fill_And_Outline(d, type, n);
            if (type == PROFILE_BOX) _Box_Cell_And_Welds(d, s, background);
            if (type == PROFILE_ANGLE && p->kind == PROFILE_PARAMETRIC && (options & SECTION_DRAW_LEG_NUMBERS)) {
                pxFgc(Screen_Colors.colour[SCREEN_BLACK]);
                _Leg_Number(0, 12, "2");
                _Leg_Number(1, 7, "1");
            }
            if (!p->rolled) _Welds(d, s, ax, ay, theta);
        }
    }
    if (d->axes) _Axes(d, s, ax, ay, theta);
    pxFgc(keep);
    return 0;
}
