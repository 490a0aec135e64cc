// twmodel.cpp - the window drawing of the thin-walled engine's model.
// A band of a plate from A to B with the unit direction (dy, dz) and half
// thickness h has the corners A -+ h(dz, -dy) and B +- h(dz, -dy); a plate of
// zero length keeps its direction (0, 0), so its band is one point and still
// shows as a pixel. The shear-centre mark: "=M" beside S when M and S
// coincide to 1e-5 cm, otherwise the dot and "M" at M itself, however small
// the offset, so that a mark never goes missing. The window colours are
// taken once, and again only when a new graphics mode has given the palette
// out afresh.
#include "pictures/twmodel.h"

#include "dwqb/dwqb_model.h"
#include "dwqb/dwqb_outline.h"
#include "platform/qub_font.h"
#include "platform/qub_screen.h"
#include "profile/profdesc.h"

#include <cmath>
#include <vector>

static const unsigned char DOT_MASK[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
static const double SAME_POINT = 1e-5;   // cm: S and M coincide
static const int    CORNERS = 4;

struct Model_Colours {
    bool taken, outline_taken;
    int band_fill, band_edge, axis_1, axis_2, label;
    int outline_fill, outline_edge;
};

static Model_Colours       s_colours;
static Model_To_Screen_Fct s_to_screen;
static std::vector<int>    s_outline_x, s_outline_y;

static void _Take_Colours(void)
{
    if (s_colours.taken && QUBColor_Holds(s_colours.band_fill, 149, 208, 190) &&
        QUBColor_Holds(s_colours.axis_2, 255, 102, 255))
        return;
    s_colours.outline_taken = false;
    s_colours.band_fill = Nearest_RGB_Color(149, 208, 190);
    s_colours.band_edge = s_colours.band_fill;
    s_colours.axis_1 = Nearest_RGB_Color(255, 187, 255);
    s_colours.axis_2 = Nearest_RGB_Color(255, 102, 255);
    s_colours.label = BLACK_CI;
    s_colours.taken = true;
}

static void _Take_Outline_Colours(void)
{
    if (s_colours.outline_taken && QUBColor_Holds(s_colours.outline_fill, 213, 213, 255)) return;
    s_colours.outline_fill = Nearest_RGB_Color(213, 213, 255);
    s_colours.outline_edge = Nearest_RGB_Color(0, 0, 0);
    s_colours.outline_taken = true;
}

static void _To_Screen(double y, double z, int* px, int* py)
{
    s_to_screen((float)y, (float)z, px, py);
}

static int _Line_Count(void)
{
    const int n = DWQB_Model.header.line_count;
    return n < DWQB_HEADER_MAX ? n : DWQB_HEADER_MAX;
}

// The band corners of every line, 8 ints a line; false for a line without nodes.
static bool _Band(int i, int band[2 * CORNERS])
{
    const DWQB_Section_Header& h = DWQB_Model.header;
    const int a = h.line_a[i], b = h.line_b[i];
    if (a < 0 || b < 0 || a >= DWQB_HEADER_MAX || b >= DWQB_HEADER_MAX) return false;
    const double ya = h.node_y[a], za = h.node_z[a], yb = h.node_y[b], zb = h.node_z[b];
    double dy = yb - ya, dz = zb - za;
    const double length = std::hypot(dy, dz);
    if (length > 0) {
        dy /= length;
        dz /= length;
    }
    const double half = h.line_t[i] / 2;
    const double cy[CORNERS] = {ya - half * dz, ya + half * dz, yb + half * dz, yb - half * dz};
    const double cz[CORNERS] = {za + half * dy, za - half * dy, zb - half * dy, zb + half * dy};
    for (int k = 0; k < CORNERS; k++) _To_Screen(cy[k], cz[k], &band[k], &band[CORNERS + k]);
    return true;
}

static void _Draw_Plain(std::vector<int>& bands, std::vector<char>& valid)
{
    const int lines = _Line_Count();
    for (int i = 0; i < lines; i++) valid[i] = _Band(i, &bands[8 * i]);
    int keep;
    pxQFgc(&keep);
    pxFgc(s_colours.band_fill);
    for (int i = 0; i < lines; i++)
        if (valid[i]) pxFill(CORNERS, &bands[8 * i], &bands[8 * i + CORNERS]);
    pxFgc(s_colours.band_edge);
    for (int i = 0; i < lines; i++) {
        if (!valid[i]) continue;
        const int* x = &bands[8 * i];
        const int* y = x + CORNERS;
        for (int k = 0; k < CORNERS; k++)
            pxLine(x[k], y[k], x[(k + 1) % CORNERS], y[(k + 1) % CORNERS]);
    }
    pxFgc(keep);
}

static bool _Segment_Drawn(const DWQB_Outline_Segment& seg)
{
    return (seg.flags & DWQB_SEG_USED) && !(seg.flags & DWQB_SEG_HIDDEN);
}

// Pieces of segment k: one when straight, the subdivision of an arc, doubled
// on the two faces (segments 2 and 7), the long arcs of a curved plate.
static int _Pieces(const DWQB_Outline_Segment& seg, int k)
{
    if (!(seg.flags & DWQB_SEG_ARC) || seg.subdiv < 2) return 1;
    return (k == 2 || k == 7) ? 2 * seg.subdiv : seg.subdiv;
}

// Outline end segments that carry the end-piece flag are inner joints of the
// plates and are left out of the drawn edge.
static bool _Hidden_End_Piece(const DWQB_Outline_Segment& seg, int k)
{
    return (k == 0 || k == 4 || k == 5 || k == 9) && (seg.flags & DWQB_SEG_END_PIECE);
}

static void _Fill_Outline(const DWQB_Outline_Segment* outline)
{
    int count = 0;
    for (int k = 0; k < DWQB_OUTLINE_SEGMENTS; k++)
        if (_Segment_Drawn(outline[k])) count += _Pieces(outline[k], k);
    if (count < 1) return;
    if ((int)s_outline_x.size() < count) {
        s_outline_x.resize(count);
        s_outline_y.resize(count);
    }
    int n = 0;
    for (int k = 0; k < DWQB_OUTLINE_SEGMENTS; k++) {
        if (!_Segment_Drawn(outline[k])) continue;
        const int pieces = _Pieces(outline[k], k);
        for (int p = 0; p < pieces; p++) {
            double y, z;
            DWQB_Outline_Point(-1.0 + 2.0 * p / pieces, &outline[k], &y, &z);
            _To_Screen(y, z, &s_outline_x[n], &s_outline_y[n]);
            n++;
        }
    }
    int keep;
    pxQFgc(&keep);
    pxFgc(s_colours.outline_fill);
    pxFill(n, s_outline_x.data(), s_outline_y.data());
    pxFgc(keep);
}

static void _Edge_Outline(const DWQB_Outline_Segment* outline)
{
    int keep;
    pxQFgc(&keep);
    pxFgc(s_colours.outline_edge);
    for (int k = 0; k < DWQB_OUTLINE_SEGMENTS; k++) {
        const DWQB_Outline_Segment& seg = outline[k];
        if (!_Segment_Drawn(seg) || _Hidden_End_Piece(seg, k)) continue;
        const int pieces = _Pieces(seg, k);
        double y, z;
        DWQB_Outline_Point(-1.0, &seg, &y, &z);
        int x0, y0;
        _To_Screen(y, z, &x0, &y0);
        for (int p = 1; p <= pieces; p++) {
            DWQB_Outline_Point(-1.0 + 2.0 * p / pieces, &seg, &y, &z);
            int x1, y1;
            _To_Screen(y, z, &x1, &y1);
            pxLine(x0, y0, x1, y1);
            x0 = x1;
            y0 = y1;
        }
    }
    pxFgc(keep);
}

static void _Draw_Outlines(void)
{
    _Take_Outline_Colours();
    const int lines = _Line_Count();
    for (int i = 0; i < lines; i++) {
        const DWQB_Outline_Segment* outline = DWQB_Line_Outline(DWQB_Model.header.line_id[i]);
        if (outline) _Fill_Outline(outline);
    }
    for (int i = 0; i < lines; i++) {
        const DWQB_Outline_Segment* outline = DWQB_Line_Outline(DWQB_Model.header.line_id[i]);
        if (outline) _Edge_Outline(outline);
    }
}

static void _Line_In_Model(double y1, double z1, double y2, double z2)
{
    int x1, v1, x2, v2;
    _To_Screen(y1, z1, &x1, &v1);
    _To_Screen(y2, z2, &x2, &v2);
    pxLine(x1, v1, x2, v2);
}

static void _Axes_And_Marks(double axis_size)
{
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    const double l = 0.3 * axis_size, c = std::cos(v.alpha), s = std::sin(v.alpha);
    pxFgc(s_colours.axis_1);
    _Line_In_Model(v.y_s - l * c, v.z_s - l * s, v.y_s + 2 * l * c, v.z_s + 2 * l * s);
    pxFgc(s_colours.axis_2);
    _Line_In_Model(v.y_s + l * s, v.z_s - l * c, v.y_s - 2 * l * s, v.z_s + 2 * l * c);
    Pop_RFont(1);
    int sx, sy;
    _To_Screen(v.y_s, v.z_s, &sx, &sy);
    pxMask(sx - 2, sy - 2, sx + 2, sy + 2, DOT_MASK, 1);
    pxFgc(s_colours.label);
    pxText(sx + 6, sy + 8, "S", -1);
    if (std::fabs(v.y_s - v.y_M) < SAME_POINT && std::fabs(v.z_s - v.z_M) < SAME_POINT) {
        pxText(sx + 14, sy + 8, "=M", -1);
    } else {
        int mx, my;
        _To_Screen(v.y_M, v.z_M, &mx, &my);
        pxMask(mx - 2, my - 2, mx + 2, my + 2, DOT_MASK, 1);
        pxText(mx + 6, my + 8, "M", -1);
    }
    Push_RFont();
}

int Draw_Thin_Walled_Model(Profile_Description* description, double position, double axis_size,
                           Model_To_Screen_Fct to_screen, Screen_To_Model_Fct to_model)
{
    (void)to_model;
    if (!description || !to_screen) return 0;
    if (!ProfDesc_Build_Section(description, position, nullptr, 1)) return 0;
    if (DWQB_Model.header.number < 0) return 0;
    _Take_Colours();
    s_to_screen = to_screen;
    const int lines = _Line_Count();
    if (lines < 1) return 0;
    int keep;
    pxQFgc(&keep);
    std::vector<int> bands(8 * (size_t)lines);
    std::vector<char> valid(lines);
    const bool outline_mode =
        (DWQB_Model.header.flags & DWQB_FLAG_OUTLINE) || DWQB_Model.outline_switch;
    if (outline_mode) _Draw_Outlines();
    else _Draw_Plain(bands, valid);
    _Axes_And_Marks(axis_size);
    pxFgc(keep);
    return 1;
}
