// dwqb_walks.cpp - walks over outlines and line readers without callers in the
// program: they complete the engine's reading interface.
#include "dwqb/dwqb_walks.h"

#include "dwqb/dwqb_lineval.h"
#include "dwqb/dwqb_outline.h"
#include "dwqb/dwqb_point.h"
#include "dwqb/dwqb_tree.h"

static const int ENTRY_START_KIND = DWQB_ENTRY_FREE_START;   // start kinds count in its units

static void _Segment_Point(double t, const void* curve, double* y, double* z)
{
    DWQB_Outline_Chord_Point(t, (const DWQB_Outline_Segment*)curve, y, z);
}

int _Walk_Outline_Segment(const DWQB_Outline_Segment* seg, int n, DWQB_Piece_Callback callback,
                          void* user)
{
    if (!seg || !callback) return 0;
    return DWQB_Walk_Curve(seg, _Segment_Point, n < 0 ? DWQB_Outline_Chords(seg) : n, seg->u_1, seg->u_2,
                           callback, user);
}

// State of a cut walk: where the kept side was left, and the cut's midline point.
struct Cut_Walk {
    double               u_cut;
    double               y_mid, z_mid;
    DWQB_Piece_Callback  callback;
    void*                user;
};

// One piece of the outline against the cut: kept as it is, cut at the
// crossing (linear in u), or dropped. Leaving the kept side closes the outline
// to the midline point, coming back starts from it.
static int _Cut_Piece(double y0, double z0, double y1, double z1, double u0, double u1,
                      void* user)
{
    Cut_Walk* walk = (Cut_Walk*)user;
    bool in0 = u0 <= walk->u_cut, in1 = u1 <= walk->u_cut;
    if (in0 && in1) return walk->callback(y0, z0, y1, z1, u0, u1, walk->user);
    if (!in0 && !in1) return 1;
    double f = (walk->u_cut - u0) / (u1 - u0);
    double yx = y0 + f * (y1 - y0), zx = z0 + f * (z1 - z0);
    double u = walk->u_cut;
    if (in0)
        return walk->callback(y0, z0, yx, zx, u0, u, walk->user) &&
               walk->callback(yx, zx, walk->y_mid, walk->z_mid, u, u, walk->user);
    return walk->callback(walk->y_mid, walk->z_mid, yx, zx, u, u, walk->user) &&
           walk->callback(yx, zx, y1, z1, u, u1, walk->user);
}

int _Walk_Line_Outline_Cut(DWQB_Line* line, double u_cut, DWQB_Piece_Callback callback,
                           void* user)
{
    if (!line || !callback) return 0;
    double u_mid = u_cut < -1.0 ? -1.0 : (u_cut > 1.0 ? 1.0 : u_cut);
    Cut_Walk walk = {u_cut, 0.0, 0.0, callback, user};
    _Line_Midline_Point(&line->geometry, &walk.y_mid, &walk.z_mid, u_mid);
    for (const DWQB_Outline_Segment& seg : line->outline) {
        if (!(seg.flags & DWQB_SEG_USED) || (seg.flags & DWQB_SEG_HIDDEN)) continue;
        if (_Walk_Outline_Segment(&seg, DWQB_Outline_Chords(&seg), _Cut_Piece, &walk) == 0)
            return 0;
    }
    return 1;
}

// The three coefficients at one outline point widen the range.
static void _Range_Point(DWQB_Outline_Range* range, double y, double z)
{
    double c[3];
    DWQB_Normal_Stress_Coefficients(y, z, range->ref_kind, range->y_ref, range->z_ref,
                                    range->axis_kind, range->axis_angle, c);
    DWQB_Update_Extremes(&range->first, 3, c, range->min, range->max);
}

// The normal stress is linear over the section, so its extremes lie on the
// outline: a straight segment is represented by its ends, an arc by the
// points of its drawing subdivision.
int _Line_Outline_Coefficient_Range(void* object, int type, void* user)
{
    DWQB_Outline_Range* range = (DWQB_Outline_Range*)user;
    if (!range || !object || type == DWQB_RESULT_GROUP || type == DWQB_RESULT_LINE_KIND1)
        return 1;
    const DWQB_Line* line = DWQB_Find_Line(((const DWQB_Line*)object)->id);
    if (!line) return 1;
    for (const DWQB_Outline_Segment& seg : line->outline) {
        if (!(seg.flags & DWQB_SEG_USED) || (seg.flags & DWQB_SEG_HIDDEN)) continue;
        const int m = DWQB_Outline_Chords(&seg);
        for (int i = 0; i <= m; ++i) {
            double y, z;
            DWQB_Outline_Chord_Point(-1.0 + 2.0 * i / m, &seg, &y, &z);
            _Range_Point(range, y, z);
        }
    }
    return 1;
}

int DWQB_Get_Line_Chain(int id, int* support, int* chain_first, int* chain_dir_a,
                        double* cut_a, int* chain_last, int* chain_dir_b, double* cut_b,
                        double* chain_width, double* chain_t)
{
    for (const DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        if (line->id != id) continue;
        *support = line->support;
        *chain_first = line->chain_first;
        *chain_dir_a = line->chain_dir_a;
        *cut_a = line->cut_a;
        *chain_last = line->chain_last;
        *chain_dir_b = line->chain_dir_b;
        *cut_b = line->cut_b;
        *chain_width = line->chain_width;
        *chain_t = line->chain_t;
        return 1;
    }
    return 0;
}

// The line looked for, the entries counted so far, and the answer.
struct Line_Code_Record {
    const DWQB_Line* line;
    int              counter;
    int              code;
    int              sign;
};

int _Line_Code_Visitor(DWQB_Shear_Entry* entry, void* user)
{
    Line_Code_Record* record = (Line_Code_Record*)user;
    record->counter++;
    if (entry->line != record->line) return 1;
    int flags = entry->flags;
    int code = record->counter + 1000 * ((flags / ENTRY_START_KIND) % 4);
    if (flags & DWQB_ENTRY_CUT) code += 10000;
    record->sign = (flags & DWQB_ENTRY_B_TO_A) ? -1 : 1;
    record->code = record->sign * code;
    return 0;
}

int DWQB_Line_Code(int id, int* sign)
{
    const DWQB_Line* line = DWQB_Find_Line(id);
    if (!line) {
        if (sign) *sign = 0;
        return 0;
    }
    Line_Code_Record record = {line, 0, 0, 0};
    DWQB_Walk walk = {};
    walk.visit_entry = _Line_Code_Visitor;
    walk.entry_user = &record;
    _Walk_Result_Tree(&walk);
    if (record.sign == 0) {
        record.code = record.counter;
        record.sign = 1;
    }
    if (sign) *sign = record.sign;
    return record.code;
}
