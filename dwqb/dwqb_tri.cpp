// dwqb_tri.cpp - outline triangulation of the thin-walled section.
// Each strip lies between an outline segment on the right face side and one
// on the left face side with a middle row on the line; step i of n adds four
// triangles between the previous row (R, M, L) and the new one (R', M', L'),
// the diagonals alternating so that the strip does not lean to one side. The
// strips share their corner nodes, so the triangles of a line fill its
// outline without gap or overlap: their areas add up to the plate's area.
// The node and triangle arrays double when full (from GROW entries), so a net
// of n nodes is copied O(log n) times, not n / GROW times.
#include "dwqb/dwqb_tri.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

#include "dwqb/dwqb_outline.h"
#include "lib/memhelp.h"

#define DWQBTRI_MEM_ARGS "dwqbtri", __LINE__, "null"

static const int GROW = 20;
static const DWQB_Tri_Options DEFAULTS = {10, 20, 1, 10, 1, 0};

enum { SLOT_RS, SLOT_MS, SLOT_LS, SLOT_RE, SLOT_ME, SLOT_LE };   // the six corner slots of a strip
static const int NONE = -1;

// Everything one triangulation run passes around.
struct Tri_Context {
    DWQB_Triangulation* tri;
    const DWQB_Line*    line;
    int    model_line;
    int    ref_kind, axis_kind, pole_kind;
    double y_ref, z_ref, axis_angle, y_pole, z_pole;
    int    refinement;
};

// The capacity after a full array of `capacity` entries of `size` bytes:
// double it (GROW at first); 0 when the block would pass what Mem_Realloc
// can be asked for.
static int _Grown_Capacity(int capacity, int size)
{
    const int grown = capacity < GROW ? GROW : (capacity > INT_MAX / 2 ? INT_MAX : 2 * capacity);
    return grown > INT_MAX / size ? 0 : grown;
}

static int _Used(const DWQB_Outline_Segment* seg)
{
    return (seg->flags & DWQB_SEG_USED) && !(seg->flags & DWQB_SEG_HIDDEN);
}

// ---- nodes and elements -----------------------------------------------------------

static int _Add_Node_At(Tri_Context& c, double y, double z)
{
    DWQB_Triangulation* t = c.tri;
    if (t->node_count >= t->node_capacity) {
        const int capacity = _Grown_Capacity(t->node_capacity, (int)sizeof(DWQB_Tri_Node));
        if (capacity == 0) return NONE;
        void* grown = Mem_Realloc(DWQBTRI_MEM_ARGS, t->nodes, capacity * (int)sizeof(DWQB_Tri_Node));
        if (!grown) return NONE;
        t->nodes = (DWQB_Tri_Node*)grown;
        t->node_capacity = capacity;
    }
    DWQB_Point_Values v;
    DWQB_Eval_Point(c.line->id, y, z, 0, c.ref_kind, c.y_ref, c.z_ref, c.axis_kind, c.axis_angle,
                    c.pole_kind, c.y_pole, c.z_pole, &v);
    DWQB_Tri_Node& n = t->nodes[t->node_count];
    n = {t->node_count, c.model_line, c.line->id, y, z, v.omega_pole, v.s, v.t,
         v.c_N, v.c_My, v.c_Mz, v.c_Vy, v.c_Vz, v.c_Tt, v.c_B, v.c_Tw};
    return t->node_count++;
}

static int DWQB_Tri_Add_Outline_Node(Tri_Context& c, const DWQB_Outline_Segment* seg, double p)
{
    double y, z;
    DWQB_Outline_Chord_Point(p, seg, &y, &z);
    return _Add_Node_At(c, y, z);
}

// A node at line coordinates: s the line parameter, t the thickness offset,
// the same coordinates DWQB_Eval_Point gives its points, so that a middle node
// lies between the face nodes it was made from.
static int DWQB_Tri_Add_Line_Node(Tri_Context& c, double s, double t)
{
    double y, z;
    _Line_Point(s, t, &c.line->geometry, &y, &z);
    return _Add_Node_At(c, y, z);
}

static int DWQB_Tri_Add_Element(Tri_Context& c, int a, int b, int d)
{
    DWQB_Triangulation* t = c.tri;
    if (t->element_count >= t->element_capacity) {
        const int capacity = _Grown_Capacity(t->element_capacity, (int)sizeof(DWQB_Tri_Element));
        if (capacity == 0) return 0;
        void* grown = Mem_Realloc(DWQBTRI_MEM_ARGS, t->elements,
                                  capacity * (int)sizeof(DWQB_Tri_Element));
        if (!grown) return 0;
        t->elements = (DWQB_Tri_Element*)grown;
        t->element_capacity = capacity;
    }
    t->elements[t->element_count] = {t->element_count, c.model_line, c.line->id, {a, b, d}};
    ++t->element_count;
    return 1;
}

// Barycentric points of the refined triangle and its sub-triangles.
static const double W2[6][3] = {{1, 0, 0}, {.5, .5, 0}, {0, 1, 0}, {.5, 0, .5}, {0, .5, .5}, {0, 0, 1}};
static const int T2[4][3] = {{0, 1, 3}, {1, 2, 4}, {1, 4, 3}, {3, 4, 5}};
static const double THIRD = 1.0 / 3.0;
static const double W3[10][3] = {{1, 0, 0}, {2 * THIRD, THIRD, 0}, {THIRD, 2 * THIRD, 0}, {0, 1, 0},
                                 {2 * THIRD, 0, THIRD}, {THIRD, THIRD, THIRD}, {0, 2 * THIRD, THIRD}, {THIRD, 0, 2 * THIRD},
                                 {0, THIRD, 2 * THIRD}, {0, 0, 1}};
static const int T3[9][3] = {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {1, 5, 4}, {2, 6, 5},
                             {4, 5, 7}, {5, 6, 8}, {5, 8, 7}, {7, 8, 9}};

static int DWQB_Tri_Add_Refined_Element(Tri_Context& c, int a, int b, int d)
{
    if (c.refinement <= 1) return DWQB_Tri_Add_Element(c, a, b, d);
    const bool two = c.refinement == 2;
    const int points = two ? 6 : 10, triangles = two ? 4 : 9;
    const double (*w)[3] = two ? W2 : W3;
    const int (*tris)[3] = two ? T2 : T3;
    const DWQB_Tri_Node P[3] = {c.tri->nodes[a], c.tri->nodes[b], c.tri->nodes[d]};
    int id[10];
    for (int i = 0; i < points; ++i) {
        id[i] = _Add_Node_At(c, w[i][0] * P[0].y + w[i][1] * P[1].y + w[i][2] * P[2].y,
                             w[i][0] * P[0].z + w[i][1] * P[1].z + w[i][2] * P[2].z);
        if (id[i] <= 0) return DWQB_Tri_Add_Element(c, a, b, d);
    }
    for (int i = 0; i < triangles; ++i)
        if (!DWQB_Tri_Add_Element(c, id[tris[i][0]], id[tris[i][1]], id[tris[i][2]])) return 0;
    return 1;
}

// ---- strips -----------------------------------------------------------------------

// The steps of a strip whose sides are the segments right and left (either
// may be null). A fillet's side takes at least its polygon's edges
// (DWQB_Outline_Chords), so that the net's boundary is the outline the
// section is integrated over; where that polygon is the tangents of a root
// fillet, the steps are a multiple of its edges, since a node between two
// corners would cut a corner off into the void. A curved plate's face takes
// its subdivision, at most arc_cap, every step ending on its arc.
static int _Side_Steps(const DWQB_Outline_Segment* seg, int arc_cap, int* multiple)
{
    if (!seg || !(seg->flags & DWQB_SEG_ARC)) return 1;
    if (seg->line) return seg->subdiv > 1 ? std::min(arc_cap, seg->subdiv) : 1;
    const int chords = DWQB_Outline_Chords(seg);
    if (DWQB_Outline_Tangents(seg)) *multiple = *multiple / std::gcd(*multiple, chords) * chords;
    return chords;
}

// A fillet: an arc of the outline that is no face of a curved plate.
static bool _Fillet(const DWQB_Outline_Segment* seg)
{
    return seg && (seg->flags & DWQB_SEG_ARC) && !seg->line;
}

static int _Steps(int n, const DWQB_Outline_Segment* right, const DWQB_Outline_Segment* left,
                  int arc_cap)
{
    int multiple = 1;
    n = std::max(std::max(1, n), std::max(_Side_Steps(right, arc_cap, &multiple),
                                          _Side_Steps(left, arc_cap, &multiple)));
    return (n + multiple - 1) / multiple * multiple;
}

static int _Middle_Node(Tri_Context& c, int right, int left, double s)
{
    const DWQB_Tri_Node& R = c.tri->nodes[right];
    const DWQB_Tri_Node& L = c.tri->nodes[left];
    return DWQB_Tri_Add_Line_Node(c, s, (R.t + L.t) * 0.5);
}

static int _Row_Triangles(Tri_Context& c, int i, int R, int M, int L, int R1, int M1, int L1)
{
    const bool odd = i % 2 == 1;
    int ok = 1;
    if (R1 == R) ok = ok && DWQB_Tri_Add_Refined_Element(c, R, M1, M);
    else if (odd) ok = ok && DWQB_Tri_Add_Refined_Element(c, R, R1, M) &&
                       DWQB_Tri_Add_Refined_Element(c, R1, M1, M);
    else ok = ok && DWQB_Tri_Add_Refined_Element(c, R, M1, M) &&
              DWQB_Tri_Add_Refined_Element(c, R, R1, M1);
    if (L1 == L) ok = ok && (odd ? DWQB_Tri_Add_Refined_Element(c, M1, L, M)
                                 : DWQB_Tri_Add_Refined_Element(c, L, M, M1));
    else if (odd) ok = ok && DWQB_Tri_Add_Refined_Element(c, M1, L1, M) &&
                       DWQB_Tri_Add_Refined_Element(c, L1, L, M);
    else ok = ok && DWQB_Tri_Add_Refined_Element(c, M1, L1, L) &&
              DWQB_Tri_Add_Refined_Element(c, L, M, M1);
    return ok;
}

static int DWQB_Tri_Strip(Tri_Context& c, int k[6], const DWQB_Outline_Segment* right,
                          const DWQB_Outline_Segment* left, int steps, int arc_cap)
{
    if (right && k[SLOT_RS] == NONE) k[SLOT_RS] = DWQB_Tri_Add_Outline_Node(c, right, -1.0);
    if (right && k[SLOT_RE] == NONE) k[SLOT_RE] = DWQB_Tri_Add_Outline_Node(c, right, 1.0);
    if (left && k[SLOT_LS] == NONE) k[SLOT_LS] = DWQB_Tri_Add_Outline_Node(c, left, 1.0);
    if (left && k[SLOT_LE] == NONE) k[SLOT_LE] = DWQB_Tri_Add_Outline_Node(c, left, -1.0);
    for (int slot : {SLOT_RS, SLOT_RE, SLOT_LS, SLOT_LE})
        if (k[slot] < 0) return 0;
    if (k[SLOT_MS] == NONE) k[SLOT_MS] = _Middle_Node(c, k[SLOT_RS], k[SLOT_LS], (c.tri->nodes[k[SLOT_RS]].s + c.tri->nodes[k[SLOT_LS]].s) * 0.5);
    if (k[SLOT_MS] < 0) return 0;
    if (k[SLOT_ME] == NONE) k[SLOT_ME] = _Middle_Node(c, k[SLOT_RE], k[SLOT_LE], (c.tri->nodes[k[SLOT_RE]].s + c.tri->nodes[k[SLOT_LE]].s) * 0.5);
    if (k[SLOT_ME] < 0) return 0;
    const int n = _Steps(steps, right, left, arc_cap);
    if (n <= 0) return 1;
    // A fillet's steps are its polygon's edges, each a few millimetres
    // long: refining them would only split every sliver of the fan into four
    // and add six nodes to each, the bulk of a rolled section's net and of
    // the node files and contour plots formed from it. The faces keep the
    // refinement their ten steps ask for.
    const int refinement = c.refinement;
    if (_Fillet(right) || _Fillet(left)) c.refinement = 1;
    const double s0 = c.tri->nodes[k[SLOT_MS]].s, s1 = c.tri->nodes[k[SLOT_ME]].s;
    int R = k[SLOT_RS], M = k[SLOT_MS], L = k[SLOT_LS];
    for (int i = 1; i <= n; ++i) {
        int R1 = k[SLOT_RE], M1 = k[SLOT_ME], L1 = k[SLOT_LE];
        if (i < n) {
            R1 = right ? DWQB_Tri_Add_Outline_Node(c, right, 2.0 * i / n - 1.0) : k[SLOT_RE];
            L1 = left ? DWQB_Tri_Add_Outline_Node(c, left, 1.0 - 2.0 * i / n) : k[SLOT_LE];
            if (R1 < 0 || L1 < 0) return 0;
            M1 = _Middle_Node(c, R1, L1, s0 + i * (s1 - s0) / n);
            if (M1 < 0) return 0;
        }
        if (!_Row_Triangles(c, i, R, M, L, R1, M1, L1)) return 0;
        R = R1;
        M = M1;
        L = L1;
    }
    c.refinement = refinement;
    return 1;
}

static const DWQB_Outline_Segment* _If_Used(const DWQB_Outline_Segment* seg)
{
    return _Used(seg) ? seg : nullptr;
}

// The three strips of one line.
static int _Triangulate_Line(Tri_Context& c, const DWQB_Outline_Segment* o,
                             const DWQB_Tri_Options& opt)
{
    int a[6] = {NONE, NONE, NONE, NONE, NONE, NONE};
    if (_Used(&o[0])) {
        a[SLOT_RS] = DWQB_Tri_Add_Outline_Node(c, &o[0], 1.0);
        a[SLOT_MS] = DWQB_Tri_Add_Outline_Node(c, &o[0], -1.0);
    }
    if (_Used(&o[9])) {
        a[SLOT_LS] = DWQB_Tri_Add_Outline_Node(c, &o[9], -1.0);
        if (a[SLOT_MS] == NONE) a[SLOT_MS] = DWQB_Tri_Add_Outline_Node(c, &o[9], 1.0);
    }
    a[SLOT_RE] = a[SLOT_RS];
    a[SLOT_LE] = a[SLOT_LS];
    a[SLOT_ME] = a[SLOT_MS];
    if (_Used(&o[1]) || _Used(&o[8])) {
        if (_Used(&o[1])) a[SLOT_RE] = DWQB_Tri_Add_Outline_Node(c, &o[1], 1.0);
        if (_Used(&o[8])) a[SLOT_LE] = DWQB_Tri_Add_Outline_Node(c, &o[8], -1.0);
        a[SLOT_ME] = NONE;
        if (!DWQB_Tri_Strip(c, a, _If_Used(&o[1]), _If_Used(&o[8]), opt.end_steps,
                            opt.end_arc_cap))
            return 0;
    }
    int b[6] = {NONE, NONE, NONE, NONE, NONE, NONE};
    if (_Used(&o[4])) {
        b[SLOT_RE] = DWQB_Tri_Add_Outline_Node(c, &o[4], -1.0);
        b[SLOT_ME] = DWQB_Tri_Add_Outline_Node(c, &o[4], 1.0);
    }
    if (_Used(&o[5])) {
        b[SLOT_LE] = DWQB_Tri_Add_Outline_Node(c, &o[5], 1.0);
        if (b[SLOT_ME] == NONE) b[SLOT_ME] = DWQB_Tri_Add_Outline_Node(c, &o[5], -1.0);
    }
    b[SLOT_RS] = b[SLOT_RE];
    b[SLOT_LS] = b[SLOT_LE];
    b[SLOT_MS] = b[SLOT_ME];
    if (_Used(&o[3]) || _Used(&o[6])) {
        if (_Used(&o[3])) b[SLOT_RS] = DWQB_Tri_Add_Outline_Node(c, &o[3], -1.0);
        if (_Used(&o[6])) b[SLOT_LS] = DWQB_Tri_Add_Outline_Node(c, &o[6], 1.0);
        b[SLOT_MS] = NONE;
        if (!DWQB_Tri_Strip(c, b, _If_Used(&o[3]), _If_Used(&o[6]), opt.end_steps,
                            opt.end_arc_cap))
            return 0;
    }
    const DWQB_Outline_Segment* right = _If_Used(&o[2]);
    const DWQB_Outline_Segment* left = _If_Used(&o[7]);
    if (!right && !left) return 1;
    int m[6] = {a[SLOT_RE], a[SLOT_ME], a[SLOT_LE], b[SLOT_RS], b[SLOT_MS], b[SLOT_LS]};
    return DWQB_Tri_Strip(c, m, right, left, opt.face_steps, opt.face_arc_cap);
}

DWQB_Triangulation* DWQB_Outline_Triangulation(int ref_kind, double y_ref, double z_ref,
                                               int axis_kind, double axis_angle, int pole_kind,
                                               double y_pole, double z_pole,
                                               const DWQB_Tri_Options* options)
{
    if (!(DWQB_Model.header.flags & DWQB_FLAG_OUTLINE) && !DWQB_Model.outline_switch)
        return nullptr;
    const DWQB_Tri_Options& opt = options ? *options : DEFAULTS;
    DWQB_Triangulation* tri =
        (DWQB_Triangulation*)Mem_Calloc(DWQBTRI_MEM_ARGS, 1, (int)sizeof(DWQB_Triangulation));
    if (!tri) return nullptr;
    Tri_Context c = {tri, nullptr, 0, ref_kind, axis_kind, pole_kind, y_ref, z_ref,
                     axis_angle, y_pole, z_pole, opt.refinement};
    const DWQB_Section_Header& h = DWQB_Model.header;
    for (int i = 0; i < h.line_count; ++i) {
        const DWQB_Line* line = DWQB_Find_Line(h.line_id[i]);
        const DWQB_Outline_Segment* outline = line ? DWQB_Line_Outline(line->id) : nullptr;
        if (!outline) {
            DWQB_Free_Triangulation(tri);
            return nullptr;
        }
        if (line->kind == 1 && !(opt.flags & DWQB_TRI_KIND1)) continue;
        c.line = line;
        c.model_line = i;
        if (!_Triangulate_Line(c, outline, opt)) {
            DWQB_Free_Triangulation(tri);
            return nullptr;
        }
    }
    return tri;
}

void DWQB_Free_Triangulation(DWQB_Triangulation* tri)
{
    if (!tri) return;
    Mem_Free(DWQBTRI_MEM_ARGS, tri->nodes);
    Mem_Free(DWQBTRI_MEM_ARGS, tri->elements);
    Mem_Free(DWQBTRI_MEM_ARGS, tri);
}

// ---- positions and stresses ----------------------------------------------------------

// The along-line range of one side between its fillets (the face's own ends
// where a fillet is missing): left from a (segment 8) to b (6), right from
// a (1) to b (3).
static void _Side_Range(const DWQB_Outline_Segment* o, bool left, double* lo, double* hi)
{
    if (left) {
        *lo = _Used(&o[8]) ? o[8].u_2 : o[7].u_2;
        *hi = _Used(&o[6]) ? o[6].u_1 : o[7].u_1;
    } else {
        *lo = _Used(&o[1]) ? o[1].u_1 : o[2].u_1;
        *hi = _Used(&o[3]) ? o[3].u_2 : o[2].u_2;
    }
}

void DWQB_Line_Outline_Position(const DWQB_Line* line, double s, double c, double* y, double* z)
{
    double py = 0.0, pz = 0.0;
    if (line) {
        const DWQB_Outline_Segment* o = line->outline;
        const bool left = c > 0.0;
        double lo, hi;
        _Side_Range(o, left, &lo, &hi);
        const double sigma = lo + (s + 1.0) * 0.5 * (hi - lo);
        const int order[3] = {left ? 8 : 1, left ? 7 : 2, left ? 6 : 3};
        const DWQB_Outline_Segment* seg = &o[order[2]];
        for (int i = 0; i < 2; ++i) {
            const DWQB_Outline_Segment* cand = &o[order[i]];
            if (!_Used(cand)) continue;
            if (sigma >= std::fmin(cand->u_1, cand->u_2) && sigma <= std::fmax(cand->u_1, cand->u_2)) {
                seg = cand;
                break;
            }
        }
        const double u0 = std::fmin(seg->u_1, seg->u_2), u1 = std::fmax(seg->u_1, seg->u_2);
        double tau = u1 != u0 ? (2.0 * sigma - (u0 + u1)) / (u1 - u0) : 0.0;
        if (seg->u_2 < seg->u_1) tau = -tau;
        double fy, fz, my, mz;
        DWQB_Outline_Point(tau, seg, &fy, &fz);
        _Line_Midline_Point_Of_Line(line, sigma, &my, &mz);
        py = my + std::fabs(c) * (fy - my);
        pz = mz + std::fabs(c) * (fz - mz);
    }
    if (y) *y = py;
    if (z) *z = pz;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQB_Tri_Node* n, const DWQB_Forces* forces,
                                                  double out[3])
{
    if (!n || !forces || !out) return 0;
    const double* F = forces->f;
    const double sigma = F[DWQB_F_N] * n->c_N + F[DWQB_F_MY] * n->c_My + F[DWQB_F_MZ] * n->c_Mz +
                         F[DWQB_F_B] * n->c_B;
    const double tau = F[DWQB_F_VY] * n->c_Vy + F[DWQB_F_VZ] * n->c_Vz + F[DWQB_F_TT] * n->c_Tt +
                       F[DWQB_F_TW] * n->c_Tw;
    out[0] = sigma;
    out[1] = tau;
    out[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    return 1;
}

static int _MinMax(const DWQB_Triangulation* tri, bool any_line, int line_id,
                   const DWQB_Forces* forces, double min[3], double max[3])
{
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    int result = tri && forces ? 1 : 0;
    if (result && !tri->nodes && tri->node_count > 0) {
        DWQB_Report("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses: keine Knoten");
        result = 0;
    } else if (result) {
        bool first = true;
        for (int i = 0; i < tri->node_count; ++i) {
            if (!any_line && tri->nodes[i].line_id != line_id) continue;
            double v[3];
            Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(&tri->nodes[i], forces, v);
            for (int k = 0; k < 3; ++k) {
                lo[k] = first ? v[k] : std::fmin(lo[k], v[k]);
                hi[k] = first ? v[k] : std::fmax(hi[k], v[k]);
            }
            first = false;
        }
    }
    for (int k = 0; k < 3; ++k) {
        if (min) min[k] = lo[k];
        if (max) max[k] = hi[k];
    }
    return result;
}

int DWQB_Triangulation_Stresses_MinMax(const DWQB_Triangulation* tri, const DWQB_Forces* forces,
                                       double min[3], double max[3])
{
    return _MinMax(tri, true, 0, forces, min, max);
}

int DWQB_Triangulation_Line_Stresses_MinMax(const DWQB_Triangulation* tri, int line_id,
                                            const DWQB_Forces* forces, double min[3],
                                            double max[3])
{
    return _MinMax(tri, false, line_id, forces, min, max);
}
