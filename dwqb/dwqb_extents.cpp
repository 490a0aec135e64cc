// dwqb_extents.cpp - rigid motion and extents of the thin-walled model.
// In outline mode the extents come from the true outlines (fillets and arcs
// sampled at twice their subdivision); in plain mode from the corners of each
// plate's rectangle about its chord.
#include "dwqb/dwqb_extents.h"

#include <cmath>

#include "dwqb/dwqb_outline.h"
#include "dwqb/dwqb_topology.h"

// Places the section by a rigid motion of its nodes and finds the rectangle that bounds it. The
// query hands out the extents stored in DWQB_Section_Values when they span a real area; otherwise
// it feeds points into a Box, from the outline segments or from the plate rectangles, depending on
// the mode. The motion leaves those stored values alone, so they still describe the position
// before it.
int DWQB_Move_Rotate(const double p[3])
{
    if (!p) return 1;
    double c = std::cos(p[2]), s = std::sin(p[2]);
    for (DWQB_Node* node = DWQB_Model.first_node; node; node = node->next) {
        // The shift comes before the turn: with p = {1, 0, pi/2} a node at the origin goes to (1,
        // 0) and ends at (0, 1).
        double y = node->y + p[0], z = node->z + p[1];
        node->y = c * y - s * z;
        node->z = s * y + c * z;
    }
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        if (!line->a || !line->b) continue;
        DWQB_Line_Geometry* g = &line->geometry;
        // Inverts h_0 = (t_a + t_b)/4 and h_slope = (t_b - t_a)/4: thicknesses 1 and 2 are held as
        // 0.75 and 0.25, giving back 1 and 2.
        double t_a = 2.0 * (g->h_0 - g->h_slope), t_b = 2.0 * (g->h_0 + g->h_slope);
        _Set_Line_Geometry(line->a->y, line->a->z, line->b->y, line->b->z, g->sagitta, t_a, t_b,
                           DWQB_ARC_TOL, g);
    }
    return 1;
}

// Running extremes of the contributed points.
struct Box {
    bool   started;
    double y_min, y_max, z_min, z_max;
};

static void _Add_Point(Box* box, double y, double z)
{
    // The first point sets all four bounds, so the zeros of a fresh box never count as a point.
    if (!box->started) {
        box->started = true;
        box->y_min = box->y_max = y;
        box->z_min = box->z_max = z;
        return;
    }
    box->y_min = std::fmin(box->y_min, y);
    box->y_max = std::fmax(box->y_max, y);
    box->z_min = std::fmin(box->z_min, z);
    box->z_max = std::fmax(box->z_max, z);
}

static void _Add_Outlines(Box* box)
{
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        for (const DWQB_Outline_Segment& seg : line->outline) {
            if (!(seg.flags & DWQB_SEG_USED) || (seg.flags & DWQB_SEG_HIDDEN)) continue;
            if (!(seg.flags & DWQB_SEG_ARC)) {
                _Add_Point(box, seg.y1, seg.z1);
                _Add_Point(box, seg.y2, seg.z2);
                continue;
            }
            // The end points alone would miss the bulge of an arc, so m + 1 points are taken from
            // t = -1 to +1.
            const int m = DWQB_Outline_Chords(&seg);
            for (int i = 0; i <= m; ++i) {
                double y, z;
                DWQB_Outline_Chord_Point(-1.0 + 2.0 * i / m, &seg, &y, &z);
                _Add_Point(box, y, z);
            }
        }
    }
}

// The corners of each plate rectangle: its ends moved by half the mean
// thickness along the chord's normal (arcs count as their chords).
static void _Add_Plate_Rectangles(Box* box)
{
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        if (!line->a || !line->b) continue;
        double dy = line->b->y - line->a->y, dz = line->b->z - line->a->z;
        double length = std::sqrt(dy * dy + dz * dz);
        double h = line->t_mean * 0.5;
        // With absolute offsets, two points per end span the same box as its two corners: dy = 3,
        // dz = 4, h = 0.5 give o = 0.4, w = 0.3. Coincident ends give a square of side 2h.
        double o = length > 0.0 ? std::fabs(dz * h / length) : h;
        double w = length > 0.0 ? std::fabs(dy * h / length) : h;
        _Add_Point(box, line->a->y - o, line->a->z - w);
        _Add_Point(box, line->a->y + o, line->a->z + w);
        _Add_Point(box, line->b->y - o, line->b->z - w);
        _Add_Point(box, line->b->y + o, line->b->z + w);
    }
}

int DWQB_Section_Extents(double* y_min, double* z_min, double* y_max, double* z_max)
{
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    Box box = {false, 0.0, 0.0, 0.0, 0.0};
    int computed = 1;
    // Both ranges must be positive, so a zeroed record leads to a computation.
    if (v.y_min < v.y_max && v.z_min < v.z_max) {
        box = {true, v.y_min, v.y_max, v.z_min, v.z_max};
        computed = 0;
    } else if ((DWQB_Model.header.flags & DWQB_FLAG_OUTLINE) || DWQB_Model.outline_switch) {
        _Add_Outlines(&box);
    } else {
        _Add_Plate_Rectangles(&box);
    }
    // A model that contributes no point yields four zeros.
    if (y_min) *y_min = box.y_min;
    if (z_min) *z_min = box.z_min;
    if (y_max) *y_max = box.y_max;
    if (z_max) *z_max = box.z_max;
    return computed;
}
