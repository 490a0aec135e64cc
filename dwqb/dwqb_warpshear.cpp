// dwqb_warpshear.cpp - warping shear flows.
// Secondary shear flow of warping torsion: q_w = -T_w S_w / I_w, S_w the
// sectorial static moment int omega_M t ds of the normalised omega referred
// to the shear centre, accumulated from the free ends along the ordered line
// list like the static moments of the shear flows; closed cells add constant
// flows from closed int q_w/t ds = 0. The warping constant that scales the
// flows is the section's own, with the same threshold as the warping pass, so
// that q_w is 0 exactly when the section reports no warping constant.
#include "dwqb/dwqb_warpshear.h"

#include "dwqb/dwqb_lineval.h"
#include "dwqb/dwqb_torsion.h"
#include "dwqb/dwqb_tree.h"
#include "dwqb/dwqb_warping.h"

// Sampling points that cut the line parameter range -1 to 1 into five equal steps. Only the four
// inner ones are needed, because the deviation stored there is zero at both ends by construction.
static const double DEVIATION_XI[4] = {-0.6, -0.2, 0.2, 0.6};
static const int RANGE_POINTS = 12;

// omega_M t L at xi, omega referred to the pole (P_y, P_z) in user.
static void _Sectorial_Integrand(double* out, int k, DWQB_Line* line, double xi, void* user)
{
    if (k < 1) return;
    const double* P = (const double*)user;
    const DWQB_Line_Result* r = line->result;
    double y, z;
    _Line_Point(xi, 0.0, &line->geometry, &y, &z);
    // Moving the pole adds a term linear in y and z that vanishes at the reference point the
    // normalisation stored in the line, so ref_y and ref_z must be set by the warping pass first.
    double omega = _Line_Omega(line, xi) + (r->ref_z - z) * P[0] + (y - r->ref_y) * P[1];
    out[0] = omega * DWQB_Line_Thickness(line, xi) * line->geometry.length;
}

static void _Warping_Shear_Integrand(double* out, int k, DWQB_Line* line, double xi, void*)
{
    _Line_Warping_Shear_Integrands(out, k, line, xi);
}

// Must run before any part is walked: the shear centre found here is the pole for the static
// moments of every line, and its I_w is the divisor that turns them into flows.
int _Enter_Warping_Shear_Root(DWQB_Part* root, void* accumulator)
{
    DWQB_Warping_Shear_Accumulator* acc = (DWQB_Warping_Shear_Accumulator*)accumulator;
    if (!acc) return 1;
    acc->root_valid = 0;
    acc->root = root;
    _Calc_Shear_Centre(root, &acc->whole);
    DWQB_Reset_Node_Work();
    return 1;
}

int _Enter_Part_Warping_Shear(DWQB_Part* part, void* accumulator)
{
    (void)part;
    // Only the range of omega restarts here. The sums run on from part to part, so
    // _Calc_Part_Warping_Shear forms a part's share as a difference.
    DWQB_Warping_Shear_Accumulator* acc = (DWQB_Warping_Shear_Accumulator*)accumulator;
    if (acc) {
        acc->part_min = acc->part_max = 0.0;
        acc->part_valid = 0;
    }
    return 1;
}

// The range of omega referred to the section's shear centre at twelve points.
static void _Line_Omega_Range(DWQB_Line* line, DWQB_Warping_Shear_Accumulator* acc)
{
    DWQB_Line_Result* r = line->result;
    const DWQB_Warping_Values* w = DWQB_Model.warping;
    double y_M = w ? w->y_M : 0.0, z_M = w ? w->z_M : 0.0;
    for (int j = 0; j < RANGE_POINTS; ++j) {
        // Equal steps of 2/11 that include both ends: j = 0 gives -1, j = 1 gives -9/11, j = 11
        // gives 1.
        double xi = (double)(2 * j - (RANGE_POINTS - 1)) / (RANGE_POINTS - 1);
        double y, z;
        _Line_Point(xi, 0.0, &line->geometry, &y, &z);
        double omega = _Line_Omega(line, xi) + z_M * (y - r->ref_y) + y_M * (r->ref_z - z);
        if (j == 0 || omega < r->part.omega_min) r->part.omega_min = omega;
        if (j == 0 || omega > r->part.omega_max) r->part.omega_max = omega;
    }
    // The first line of a part replaces the zeros set on entry; otherwise a part with omega from 5
    // to 8 would report a minimum of 0.
    if (!acc->part_valid) {
        acc->part_min = r->part.omega_min;
        acc->part_max = r->part.omega_max;
        acc->part_valid = 1;
        return;
    }
    if (r->part.omega_min < acc->part_min) acc->part_min = r->part.omega_min;
    if (r->part.omega_max > acc->part_max) acc->part_max = r->part.omega_max;
}

// Stores the static moments still unscaled. Entries have to arrive in list order, since a line
// starts with what earlier lines have left in the s_omega of its start node.
int _Init_Line_Warping_Shear(DWQB_Shear_Entry* entry, void* accumulator)
{
    DWQB_Warping_Shear_Accumulator* acc = (DWQB_Warping_Shear_Accumulator*)accumulator;
    DWQB_Line* line = entry ? entry->line : nullptr;
    DWQB_Line_Result* r = line ? line->result : nullptr;
    if (!r || !acc) return 1;
    double P[2] = {acc->whole.y_M, acc->whole.z_M};
    double S_tot = 0.0;
    DWQB_Integrate_Line(line, -1.0, 1.0, 1, _Sectorial_Integrand, P, &S_tot);
    for (int i = 0; i < 4; ++i) {
        double S = 0.0, xi = DEVIATION_XI[i];
        DWQB_Integrate_Line(line, -1.0, xi, 1, _Sectorial_Integrand, P, &S);
        // What remains after subtracting the straight course between the end values; at xi = -0.6
        // that course has reached 0.2 of S_tot.
        r->qw_dev[i] = S - (1.0 + xi) * 0.5 * S_tot;
    }
    bool cut = (entry->flags & DWQB_ENTRY_CUT) != 0;
    bool reverse = (entry->flags & DWQB_ENTRY_B_TO_A) != 0;
    DWQB_Node* from = reverse ? line->b : line->a;
    DWQB_Node* to = reverse ? line->a : line->b;
    // A cut line starts from zero whatever its start node has gathered.
    double start = cut || !from ? 0.0 : from->s_omega;
    if (!reverse) {
        r->qw_a = start;
        r->qw_b = start + S_tot;
    } else {
        // Flows are signed positive from a to b. With start 3 and S_tot 2, a forward line gets 3
        // and 5, a reversed one -5 at a and -3 at b. The difference b minus a is S_tot both ways,
        // so qw_dev needs no change of sign.
        r->qw_a = -(start + S_tot);
        r->qw_b = -start;
    }
    // Adding rather than assigning lets several lines that end at one node pass on their joint
    // static moment.
    if (to) to->s_omega += start + S_tot;
    if (line->a) line->a->flags |= DWQB_NODE_MOMENTS;
    if (line->b) line->b->flags |= DWQB_NODE_MOMENTS;
    _Line_Omega_Range(line, acc);
    return 1;
}

// Assembles the cell equations from the open flows, solves them, then walks the part again to
// apply the solution. Without cells, or if the first walk stops, the open flows stay as they are.
static void _Correct_Warping_Cells(DWQB_Part* part)
{
    int n = DWQB_Collect_Part_Cells(part);
    if (n <= 0) return;
    DWQB_Walk walk = {};
    walk.visit_child = _Add_Line_To_Warping_Cell_Equations;
    if (!_Walk_Part(part, &walk)) return;
    _Solve_Cell_Equations(DWQB_Model.cells.matrix, DWQB_Model.cells.columns, n);
    walk.visit_child = _Apply_Warping_Cell_Flows;
    _Walk_Part(part, &walk);
}

int _Calc_Part_Warping_Shear(DWQB_Part* part, void* accumulator)
{
    DWQB_Warping_Shear_Accumulator* acc = (DWQB_Warping_Shear_Accumulator*)accumulator;
    if (!part || !acc || part->entry_count <= 0 || !part->entries) return 1;
    double before[3] = {acc->sums[0], acc->sums[1], acc->sums[2]};
    // With I_w = 0 the factor is 0, which clears all flows instead of dividing by zero. With I_w =
    // 200 a static moment of 50 becomes a flow of -0.25.
    double k = acc->whole.I_w != 0.0 ? -1.0 / acc->whole.I_w : 0.0;
    for (int e = 0; e < part->entry_count; ++e) {
        DWQB_Line* line = part->entries[e].line;
        DWQB_Line_Result* r = line ? line->result : nullptr;
        if (!r) continue;
        r->qw_a *= k;
        r->qw_b *= k;
        for (int i = 0; i < 4; ++i) r->qw_dev[i] *= k;
        double v = 0.0;
        DWQB_Integrate_Line(line, -1.0, 1.0, 1, _Warping_Shear_Integrand, nullptr, &v);
        r->int_qw_t = v;
    }
    _Correct_Warping_Cells(part);
    for (int e = 0; e < part->entry_count; ++e) {
        DWQB_Line* line = part->entries[e].line;
        DWQB_Line_Result* r = line ? line->result : nullptr;
        if (!r) continue;
        double v[5] = {};
        // Integrated afresh because the cell correction may have changed the flows; this also
        // replaces the int_qw_t stored before it.
        DWQB_Integrate_Line(line, -1.0, 1.0, 5, _Warping_Shear_Integrand, nullptr, v);
        r->int_qw_t = v[0];
        r->part.shear_resultants[4] = v[2];
        r->part.shear_resultants[5] = v[3];
        r->part.warping_shear = (r->part.I_T_open + r->part.I_T_cells) * v[4];
        acc->sums[0] += v[2];
        acc->sums[1] += v[3];
        acc->sums[2] += v[4];
    }
    part->shear_resultants[4] = acc->sums[0] - before[0];
    part->shear_resultants[5] = acc->sums[1] - before[1];
    // Each record scales the raw sum with its own torsion constant, so the warping_shear values of
    // lines do not add up to that of their part.
    part->warping_shear = (acc->sums[2] - before[2]) * (part->I_T_open + part->I_T_cells);
    part->omega_min = acc->part_min;
    part->omega_max = acc->part_max;
    if (acc->part_valid && acc->root) {
        DWQB_Part* root = acc->root;
        // The first part with a valid range overwrites whatever the root held; later parts can
        // only widen it.
        if (!acc->root_valid || acc->part_min < root->omega_min) root->omega_min = acc->part_min;
        if (!acc->root_valid || acc->part_max > root->omega_max) root->omega_max = acc->part_max;
        acc->root_valid = 1;
    }
    return 1;
}

int _Calc_Warping_Shear(void)
{
    DWQB_Part* root = DWQB_Model.root;
    if (!root) return 1;
    DWQB_Warping_Shear_Accumulator acc = {};
    if (root->type == DWQB_RESULT_GROUP) {
        DWQB_Walk walk = {};
        walk.enter_part = _Enter_Part_Warping_Shear;
        walk.visit_entry = _Init_Line_Warping_Shear;
        walk.leave_part = _Calc_Part_Warping_Shear;
        walk.part_user = walk.entry_user = &acc;
        _Enter_Warping_Shear_Root(root, &acc);
        // A walk that returns 0 ends the loop, yet the sums gathered so far are still written to
        // the root below.
        for (int i = 0; i < root->count && root->children; ++i)
            if (!_Walk_Part(root->children[i], &walk)) break;
    }
    root->shear_resultants[4] = acc.sums[0];
    root->shear_resultants[5] = acc.sums[1];
    root->warping_shear = acc.sums[2] * (root->I_T_open + root->I_T_cells);
    // Repeated because the root's omega_min and omega_max, which this call copies into the
    // section's values, are only settled by the walk above.
    _Calc_Shear_Centre(root, DWQB_Model.warping);
    return 1;
}
