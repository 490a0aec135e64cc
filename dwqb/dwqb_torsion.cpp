// dwqb_torsion.cpp - unit shear flows, sectorial coordinates and St. Venant torsion.
// Open branches: the shear flow of a part is q = -V_eta S_eta / I_2 -
// V_zeta S_zeta / I_1 in the part's principal axes of its midline, S the
// static moment of the midline area accumulated from the free ends, V the
// part's share of the section's unit shear force (shared by the second
// moments about the whole centroid, so that separate parts bend together).
// Closed cells are cut once each; the circulating flows follow from
// compatibility (dwqb_tree.cpp). St. Venant torsion of the cells by Bredt:
// psi = 2 A_m / (int ds/t) for one cell, I_T,closed = int psi r ds.
#include "dwqb/dwqb_torsion.h"

#include <cmath>
#include <cstdio>

#include "dwqb/dwqb_cells.h"
#include "dwqb/dwqb_lineval.h"
#include "dwqb/dwqb_outline.h"
#include "dwqb/dwqb_props.h"
#include "dwqb/dwqb_sums.h"
#include "dwqb/dwqb_tree.h"
#include "dwqb/dwqb_warping.h"

static const double PART_EPSILON = 1e-7;   // principal moments of a part below this share: no flow
static const double DEVIATION_XI[4] = {-0.6, -0.2, 0.2, 0.6};

void DWQB_Reset_Node_Work(void)
{
    for (DWQB_Node* node = DWQB_Model.first_node; node; node = node->next) {
        node->flags = 0;
        node->omega = node->s_1 = node->s_2 = node->s_omega = 0.0;
        node->mark = node->line_count;
    }
}

static void _Shear_Integrand(double* out, int k, DWQB_Line* line, double xi, void*)
{
    _Line_Shear_Integrands(out, k, line, xi);
}

int _Init_Torsion_Root(DWQB_Part* root, void* accumulator)
{
    DWQB_Torsion_Accumulator* acc = (DWQB_Torsion_Accumulator*)accumulator;
    if (acc) _Calc_Section_Properties(nullptr, root, &acc->whole);
    DWQB_Reset_Node_Work();
    return 1;
}

int _Enter_Part_Torsion(DWQB_Part* part, void* accumulator)
{
    DWQB_Torsion_Accumulator* acc = (DWQB_Torsion_Accumulator*)accumulator;
    if (!part || !acc) return 1;
    DWQB_Section_Properties* p = &acc->part;
    _Calc_Section_Properties(nullptr, part, p);
    DWQB_Section_Properties midline;
    _Calc_Principal_Values(part, &midline);
    p->y_s = midline.y_s;
    p->z_s = midline.z_s;
    p->alpha = midline.alpha;
    p->I_1 = midline.I_1;
    p->I_2 = midline.I_2;
    const double* s = part->outline_int;
    double y_w = acc->whole.y_s, z_w = acc->whole.z_s, A_p = s[0];
    p->I_z = A_p * y_w * y_w + s[3] - 2.0 * y_w * s[1];
    p->I_yz = A_p * y_w * z_w + s[4] - (z_w * s[1] + y_w * s[2]);
    p->I_y = A_p * z_w * z_w + s[5] - 2.0 * z_w * s[2];
    return 1;
}

static void _Clear_Torsion_Block(DWQB_Line_Result* r)
{
    DWQB_Part head = r->part;
    *r = DWQB_Line_Result{};
    r->part = head;
}

int _Init_Line_Torsion_Shear(DWQB_Shear_Entry* entry, void* accumulator)
{
    DWQB_Torsion_Accumulator* acc = (DWQB_Torsion_Accumulator*)accumulator;
    DWQB_Line* line = entry ? entry->line : nullptr;
    DWQB_Line_Result* r = line ? line->result : nullptr;
    if (!r || !acc) return 1;
    _Clear_Torsion_Block(r);
    const double* m = r->part.midline_int;
    double y_p = acc->part.y_s, z_p = acc->part.z_s;
    double F_y = m[1] - y_p * m[0], F_z = m[2] - z_p * m[0];
    r->omega_a = 0.0;
    r->omega_b = _Line_Omega(line, 1.0);
    double c = std::cos(acc->part.alpha), s = std::sin(acc->part.alpha);
    for (int i = 0; i < 4; ++i) {
        double xi = DEVIATION_XI[i], A, S_y, S_z;
        _Line_Midline_Integrals(line, xi, &A, &S_y, &S_z, nullptr, nullptr, nullptr);
        double d_y = S_y - y_p * A - (xi + 1.0) * 0.5 * F_y;
        double d_z = S_z - z_p * A - (xi + 1.0) * 0.5 * F_z;
        r->q1_dev[i] = c * d_y + s * d_z;
        r->q2_dev[i] = -s * d_y + c * d_z;
    }
    double T_eta = c * F_y + s * F_z, T_zeta = -s * F_y + c * F_z;
    bool cut = (entry->flags & DWQB_ENTRY_CUT) != 0;
    // The static moments accumulate in the direction of the walk; the stored
    // flows are oriented from a to b.
    bool reverse = (entry->flags & DWQB_ENTRY_B_TO_A) != 0;
    DWQB_Node* from = reverse ? line->b : line->a;
    DWQB_Node* to = reverse ? line->a : line->b;
    double s_eta = cut || !from ? 0.0 : from->s_1;
    double s_zeta = cut || !from ? 0.0 : from->s_2;
    if (!reverse) {
        r->q1_a = s_eta;
        r->q2_a = s_zeta;
        r->q1_b = s_eta + T_eta;
        r->q2_b = s_zeta + T_zeta;
    } else {
        r->q1_a = -(s_eta + T_eta);
        r->q2_a = -(s_zeta + T_zeta);
        r->q1_b = -s_eta;
        r->q2_b = -s_zeta;
    }
    if (to) {
        to->s_1 += s_eta + T_eta;
        to->s_2 += s_zeta + T_zeta;
    }
    if (line->a) line->a->flags |= DWQB_NODE_MOMENTS;
    if (line->b) line->b->flags |= DWQB_NODE_MOMENTS;
    return 1;
}

int _Leave_Part_Torsion(DWQB_Part* part, void* accumulator)
{
    if (part && accumulator) _Calc_Part_Torsion_Shear(part, (DWQB_Torsion_Accumulator*)accumulator);
    return 1;
}

// The part's share of unit shear forces V_y, V_z as flow coefficients on its
// static moments: q1 = k[0] S_eta + k[2] S_zeta, q2 = k[1] S_eta + k[3] S_zeta.
static void _Force_Share(const DWQB_Torsion_Accumulator* acc, double k[4])
{
    double I_y = acc->whole.I_y, I_z = acc->whole.I_z, I_yz = acc->whole.I_yz, D;
    _Invert_Inertia(&I_y, &I_z, &I_yz, &D);
    const DWQB_Section_Properties* p = &acc->part;
    double P_yy = p->I_z, P_zz = p->I_y, P_yz = p->I_yz;
    double a1 = (I_y * P_yy - I_yz * P_yz) * D;
    double a2 = (I_z * P_yz - I_yz * P_yy) * D;
    double a3 = (I_y * P_yz - I_yz * P_zz) * D;
    double a4 = (I_z * P_zz - I_yz * P_yz) * D;
    double c = std::cos(p->alpha), s = std::sin(p->alpha);
    double eps = PART_EPSILON * (std::fabs(p->I_1) + std::fabs(p->I_2));
    bool eta = std::fabs(p->I_2) > eps, zeta = std::fabs(p->I_1) > eps;
    k[0] = eta ? -(c * a1 + s * a3) / p->I_2 : 0.0;
    k[1] = eta ? -(c * a2 + s * a4) / p->I_2 : 0.0;
    k[2] = zeta ? -(-s * a1 + c * a3) / p->I_1 : 0.0;
    k[3] = zeta ? -(-s * a2 + c * a4) / p->I_1 : 0.0;
}

static void _To_Flows(const double k[4], double* q1, double* q2)
{
    double s_eta = *q1, s_zeta = *q2;
    *q1 = k[0] * s_eta + k[2] * s_zeta;
    *q2 = k[1] * s_eta + k[3] * s_zeta;
}

static DWQB_Line_Result* _Entry_Result(const DWQB_Shear_Entry& entry)
{
    return entry.line ? entry.line->result : nullptr;
}

// The part's cells with their equations: enumerates them into the cells
// buffer and clears its matrix and columns. The number of cells, or -1 when
// the buffer could not grow (a pending shortage of memory).
int DWQB_Collect_Part_Cells(DWQB_Part* part)
{
    DWQB_Cells_Buffer* cells = &DWQB_Model.cells;
    cells->count = 0;
    DWQB_Cell_Walk cell_walk = {REALLOC_DWQB_CELLS_BUFFER, nullptr, nullptr, nullptr};
    if (!_Walk_Part_Cells(part, &cell_walk)) {
        DWQB_Report("Zellen eines Teils nicht erfasst: kein Speicher");
        if (!DWQB_Model.error_code) DWQB_Model.error_code = DWQB_ERROR_NO_MEMORY;
        return -1;
    }
    if (cells->count == 0) return 0;
    for (int i = 0; i < cells->double_count; ++i) cells->matrix[i] = 0.0;
    return cells->count;
}

static void _Correct_Cells(DWQB_Part* part)
{
    int n = DWQB_Collect_Part_Cells(part);
    part->cell_count = 0;
    if (n <= 0) return;
    DWQB_Walk walk = {};
    walk.visit_child = _Add_Line_To_Cell_Equations;
    if (_Walk_Part(part, &walk)) {
        DWQB_Cells_Buffer* cells = &DWQB_Model.cells;
        double* V = cells->columns;
        _Solve_Cell_Equations_3(cells->matrix, V, V + n, V + 2 * n, n, 3);
        walk.visit_child = _Apply_Cell_Flows;
        _Walk_Part(part, &walk);
        _Calc_Part_Warping(part);
    }
    part->cell_count = n;
}

void _Calc_Part_Torsion_Shear(DWQB_Part* part, DWQB_Torsion_Accumulator* acc)
{
    if (!part || !acc || part->entry_count <= 0 || !part->entries) return;
    double before[8];
    for (int i = 0; i < 8; ++i) before[i] = acc->sums[i];
    double k[4];
    _Force_Share(acc, k);
    for (int e = 0; e < part->entry_count; ++e) {
        DWQB_Line_Result* r = _Entry_Result(part->entries[e]);
        if (!r) continue;
        _To_Flows(k, &r->q1_a, &r->q2_a);
        _To_Flows(k, &r->q1_b, &r->q2_b);
        for (int i = 0; i < 4; ++i) _To_Flows(k, &r->q1_dev[i], &r->q2_dev[i]);
        double v[3] = {0.0, 0.0, 0.0};
        DWQB_Integrate_Line(part->entries[e].line, -1.0, 1.0, 3, _Shear_Integrand, nullptr, v);
        r->int_q1_t = v[0];
        r->int_q2_t = v[1];
        r->flex = v[2];
    }
    _Calc_Part_Warping(part);
    _Correct_Cells(part);
    acc->cell_total += part->cell_count;
    for (int e = 0; e < part->entry_count; ++e) {
        DWQB_Line_Result* r = _Entry_Result(part->entries[e]);
        if (!r) continue;
        double v[11] = {};
        DWQB_Integrate_Line(part->entries[e].line, -1.0, 1.0, 11, _Shear_Integrand, nullptr, v);
        r->int_q1_t = v[0];
        r->int_q2_t = v[1];
        r->flex = v[2];
        for (int i = 0; i < 4; ++i) r->part.shear_resultants[i] = v[3 + i];
        r->part.I_T_cells = v[7];
        double A_m = r->part.midline_int[0];
        r->part.shear_deformation[0] = A_m * v[8];
        r->part.shear_deformation[1] = A_m * v[10];
        r->part.shear_deformation[2] = A_m * v[9];
        const double add[8] = {v[3], v[4], v[5], v[6], v[8], v[10], v[9], v[7]};
        for (int i = 0; i < 8; ++i) acc->sums[i] += add[i];
    }
    for (int i = 0; i < 4; ++i) part->shear_resultants[i] = acc->sums[i] - before[i];
    double A_m = part->midline_int[0];
    for (int i = 0; i < 3; ++i)
        part->shear_deformation[i] = A_m * (acc->sums[4 + i] - before[4 + i]);
    part->I_T_cells = acc->sums[7] - before[7];
}

// ---- propagation of omega -------------------------------------------------------

static void _Assign(DWQB_Node* node, double omega)
{
    node->omega = omega;
    node->flags |= DWQB_NODE_OMEGA;
}

static bool _Assigned(const DWQB_Node* node)
{
    return node && (node->flags & DWQB_NODE_OMEGA);
}

// Shifts the line's pair so that its end at a (or b) takes the value omega.
static void _Shift_Pair(DWQB_Line_Result* r, bool at_a, double omega)
{
    double shift = omega - (at_a ? r->omega_a : r->omega_b);
    r->omega_a += shift;
    r->omega_b += shift;
}

static bool _Seed(DWQB_Part* part)
{
    for (int e = 0; e < part->entry_count; ++e) {
        const DWQB_Shear_Entry& entry = part->entries[e];
        DWQB_Line* line = entry.line;
        DWQB_Line_Result* r = _Entry_Result(entry);
        if (!r || (!line->a && !line->b)) continue;
        bool cut = (entry.flags & DWQB_ENTRY_CUT) != 0;
        bool reverse = (entry.flags & DWQB_ENTRY_B_TO_A) != 0;
        if (cut && reverse) {
            if (!line->a) continue;
            _Assign(line->a, r->omega_a);
        } else if (cut) {
            if (!line->b) continue;
            _Assign(line->b, r->omega_b);
        } else if (line->a) {
            _Assign(line->a, r->omega_a);
        } else {
            _Assign(line->b, r->omega_b);
        }
        return true;
    }
    return false;
}

// One entry of a propagation pass: true when it was marked done.
static bool _Propagate_Entry(DWQB_Shear_Entry* entry)
{
    DWQB_Line* line = entry->line;
    DWQB_Line_Result* r = line->result;
    DWQB_Node* a = line->a;
    DWQB_Node* b = line->b;
    bool done = false;
    if (entry->flags & DWQB_ENTRY_CUT) {
        // A cut line takes the value reached at its start and assigns nothing.
        bool at_a = (entry->flags & DWQB_ENTRY_B_TO_A) != 0;
        DWQB_Node* node = at_a ? a : b;
        if (_Assigned(node)) {
            _Shift_Pair(r, at_a, node->omega);
            done = true;
        }
    } else if (_Assigned(a) && !_Assigned(b)) {
        _Shift_Pair(r, true, a->omega);
        _Assign(b, r->omega_b);
        done = true;
    } else if (_Assigned(b) && !_Assigned(a)) {
        _Shift_Pair(r, false, b->omega);
        _Assign(a, r->omega_a);
        done = true;
    }
    if (done) entry->flags |= DWQB_ENTRY_DONE;
    return done;
}

void _Calc_Part_Warping(DWQB_Part* part)
{
    if (!part || part->entry_count <= 0 || !part->entries) return;
    for (DWQB_Node* node = DWQB_Model.first_node; node; node = node->next) {
        node->flags &= ~DWQB_NODE_OMEGA;
        node->omega = 0.0;
    }
    for (int e = 0; e < part->entry_count; ++e) part->entries[e].flags &= ~DWQB_ENTRY_DONE;
    if (!_Seed(part)) return;
    int marked = 0;
    for (bool progress = true; progress;) {
        progress = false;
        for (int e = 0; e < part->entry_count; ++e) {
            DWQB_Shear_Entry* entry = &part->entries[e];
            if ((entry->flags & DWQB_ENTRY_DONE) || !_Entry_Result(*entry)) continue;
            if (!entry->line->a || !entry->line->b) continue;
            if (_Propagate_Entry(entry)) {
                ++marked;
                progress = true;
            }
        }
    }
    if (marked != part->entry_count)
        printf("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", marked, part->entry_count);
}

int _Scale_Line_Cell_Flow(DWQB_Shear_Entry* entry, void* factor)
{
    DWQB_Line_Result* r = entry && entry->line ? entry->line->result : nullptr;
    if (r && factor) r->psi_n *= *(const double*)factor;
    return 1;
}

int _Calc_Torsion_Shear(void)
{
    DWQB_Torsion_Accumulator acc = {};
    DWQB_Walk walk = {};
    walk.enter_part = _Enter_Part_Torsion;
    walk.visit_entry = _Init_Line_Torsion_Shear;
    walk.leave_part = _Leave_Part_Torsion;
    walk.part_user = walk.entry_user = &acc;
    DWQB_Part* root = DWQB_Model.root;
    if (root && root->type == DWQB_RESULT_GROUP) {
        _Init_Torsion_Root(root, &acc);
        for (int i = 0; i < root->count && root->children; ++i)
            if (!_Walk_Part(root->children[i], &walk)) break;
        for (int i = 0; i < 4; ++i) root->shear_resultants[i] = acc.sums[i];
        double A_m = root->midline_int[0];
        for (int i = 0; i < 3; ++i) root->shear_deformation[i] = A_m * acc.sums[4 + i];
        root->I_T_cells = acc.sums[7];
        root->cell_count = acc.cell_total;
    } else if (root) {
        for (int i = 0; i < 4; ++i) root->shear_resultants[i] = 0.0;
        for (int i = 0; i < 3; ++i) root->shear_deformation[i] = 0.0;
        root->I_T_cells = 0.0;
        root->cell_count = 0;
    }
    if (root) {
        double factor = root->I_T_cells != 0.0 ? 1.0 / root->I_T_cells : 0.0;
        DWQB_Walk scale = {};
        scale.visit_entry = _Scale_Line_Cell_Flow;
        scale.entry_user = &factor;
        _Walk_Result_Tree(&scale);
    }
    _Calc_Warping();
    return 1;
}

// ---- open-wall torsion constant with the corner regions ------------------------

// A corner of the outline at a line end: its fillet segment and the one of
// the other face at the same end. The fillet of a leaving face (1 at a, 6 at
// b) starts at the end, that of an arriving face (3 at b, 8 at a) ends there.
struct Corner {
    int  segment;
    int  partner;
    bool at_b;
};

static const Corner CORNERS[4] = {{1, 8, false}, {8, 1, false}, {3, 6, true}, {6, 3, true}};

static bool _Starts_At_End(int segment)
{
    return segment == 1 || segment == 6;
}

static void _End_Point(const DWQB_Outline_Segment& seg, int segment, double* y, double* z)
{
    *y = _Starts_At_End(segment) ? seg.y1 : seg.y2;
    *z = _Starts_At_End(segment) ? seg.z1 : seg.z2;
}

static double _Segment_Length(const DWQB_Outline_Segment& seg, double y_end, double z_end,
                              double y_face, double z_face)
{
    if (!(seg.flags & DWQB_SEG_ARC)) return std::hypot(y_face - y_end, z_face - z_end);
    const int m = DWQB_Outline_Chords(&seg);
    double length = 0.0, y0, z0;
    DWQB_Outline_Chord_Point(-1.0, &seg, &y0, &z0);
    for (int j = 1; j <= m; ++j) {
        double y1, z1;
        DWQB_Outline_Chord_Point(j == m ? 1.0 : -1.0 + 2.0 * j / m, &seg, &y1, &z1);
        length += std::hypot(y1 - y0, z1 - z0);
        y0 = y1;
        z0 = z1;
    }
    return length;
}

// The corner region as a trapezoid strip of widths w_e at the end and w_u at
// the face point, over the fillet length and the chord piece it covers.
static double _Corner_Term(const DWQB_Line* line, const Corner& corner)
{
    const DWQB_Outline_Segment& seg = line->outline[corner.segment];
    if (!(seg.flags & DWQB_SEG_USED) || (seg.flags & DWQB_SEG_HIDDEN)) return 0.0;
    const DWQB_Node* end = corner.at_b ? line->b : line->a;
    double y_end, z_end, y_partner, z_partner;
    _End_Point(seg, corner.segment, &y_end, &z_end);
    _End_Point(line->outline[corner.partner], corner.partner, &y_partner, &z_partner);
    bool starts = _Starts_At_End(corner.segment);
    double y_face = starts ? seg.y2 : seg.y1, z_face = starts ? seg.z2 : seg.z1;
    double u = starts ? seg.u_2 : seg.u_1;
    double y_m = ((1.0 - u) * line->a->y + (1.0 + u) * line->b->y) * 0.5;
    double z_m = ((1.0 - u) * line->a->z + (1.0 + u) * line->b->z) * 0.5;
    double chord = std::hypot(line->b->y - line->a->y, line->b->z - line->a->z);
    double w_e = std::fmin(2.0 * std::hypot(y_end - end->y, z_end - end->z),
                           std::hypot(y_end - y_partner, z_end - z_partner));
    double w_u = 2.0 * std::hypot(y_face - y_m, z_face - z_m);
    double l = chord * 0.5 * std::fabs(corner.at_b ? u - 1.0 : u + 1.0);
    double l_f = _Segment_Length(seg, y_end, z_end, y_face, z_face);
    double w_m = (w_e + w_u) * 0.5;
    double term = (l_f + l) * (w_m * w_m + (w_u - w_e) * (w_u - w_e) * 0.25) * w_m / 12.0;
    if (corner.segment == 6) {
        double w_n = (line->t_b + w_u) * 0.5;
        term -= l * (w_n * w_n + (w_u - line->t_b) * (w_u - line->t_b) * 0.25) * w_n / 6.0;
    }
    return term;
}

void _Line_Torsion_Constant(const DWQB_Line* line, double* out)
{
    if (!out) return;
    *out = 0.0;
    if (!line || !line->a || !line->b) return;
    double L = line->geometry.length, t_m = line->t_mean, dt = line->t_b - line->t_a;
    double value = L * t_m * (t_m * t_m + dt * dt * 0.25) / 3.0;
    bool joined_a = line->next_a || line->prev_a, joined_b = line->next_b || line->prev_b;
    for (const Corner& corner : CORNERS)
        if (corner.at_b ? joined_b : joined_a) value += _Corner_Term(line, corner);
    *out = value;
}
