// dwqb_tsg.cpp - line table of partial internal forces.
// The unit flows of a line integrated along it give the line's partial shear
// forces (int q dy, int q dz); summed over the section they must equal the
// unit forces. The residual of the elastic solution is spread over the rows
// in proportion to their areas; torsion sums are recomputed, not forced.
#include "dwqb/dwqb_tsg.h"

#include <cmath>
#include <cstdlib>

#include "dwqb/dwqb_lineval.h"
#include "dwqb/dwqb_props.h"
#include "dwqb/dwqb_sums.h"
#include "dwqb/dwqb_tree.h"
#include "lib/memhelp.h"

// The factor multiplies the half angle of an arc: a quarter circle has half_angle pi/4, which
// gives 4 pieces.
static const double PIECES_PER_RADIAN = 5.092958178940651;   // 16/pi: a piece per pi/8
// Largest deviation of the summed unit forces from 1 or 0 that is left uncorrected.
static const double BALANCED = 1e-5;

// Frees only the pieces, which are one block with their rows behind the header. The pointer is
// cleared, so a second call does nothing.
void DWQB_Free_TSG_Row(DWQB_TSG_Line* row)
{
    if (!row || !row->pieces) return;
    Mem_Free(DWQB_MEM_ARGS, row->pieces);
    row->pieces = nullptr;
}

// Arc pieces of equal parameter steps.
static void _Fill_Pieces(DWQB_Line* line, DWQB_TSG_Line* row)
{
    const DWQB_Line_Geometry& g = line->geometry;
    const int k = (int)std::floor(std::fabs(g.half_angle) * PIECES_PER_RADIAN + 0.5);
    // Below a half angle of about 0.295 the rounding gives fewer than 2 pieces and the row stands
    // for the whole arc.
    if (k < 2) return;
    DWQB_TSG_Pieces* p = (DWQB_TSG_Pieces*)Mem_Calloc(
        DWQB_MEM_ARGS, 1, (int)(sizeof(DWQB_TSG_Pieces) + k * sizeof(DWQB_TSG_Line)));
    if (!p) return;
    p->rows = (DWQB_TSG_Line*)(p + 1);
    p->row_count = p->capacity = k;
    const double L = row->length;
    const double q_T = line->result->psi_n;
    for (int j = 0; j < k; ++j) {
        DWQB_TSG_Line& r = p->rows[j];
        const double u0 = -1.0 + 2.0 * j / k, u1 = -1.0 + 2.0 * (j + 1) / k, u_m = (u0 + u1) / 2;
        r.line_id = row->line_id;
        r.kind = row->kind;
        // The row holds the chord direction, which is the tangent at u = 0. With k = 4 the first
        // piece has u_m = -0.75 and is turned by 0.75 half_angle.
        r.direction = row->direction - u_m * g.half_angle;
        double w[5];
        _Line_Warping_Values(line, 2, w, u_m, 0.0, 0.0, 0);
        r.omega_mean = w[0];
        double a0, y0, z0, a1, y1, z1;
        // The difference of the integrals at both ends gives the piece's area and first moments,
        // hence its centroid.
        _Line_Midline_Integrals(line, u0, &a0, &y0, &z0, nullptr, nullptr, nullptr);
        _Line_Midline_Integrals(line, u1, &a1, &y1, &z1, nullptr, nullptr, nullptr);
        if (a1 - a0 > 0.0) {
            r.y_c = (y1 - y0) / (a1 - a0);
            r.z_c = (z1 - z0) / (a1 - a0);
        }
        // Equal shares, so that the pieces add up to the row again.
        r.area = row->area / k;
        r.length = L / k;
        r.v_yy = row->v_yy / k;
        r.v_yz = row->v_yz / k;
        r.v_zy = row->v_zy / k;
        r.v_zz = row->v_zz / k;
        r.v_wy = row->v_wy / k;
        r.v_wz = row->v_wz / k;
        r.mean_thickness = row->mean_thickness;
        r.t_cell_y = L / k * q_T * std::cos(r.direction);
        r.t_cell_z = L / k * q_T * std::sin(r.direction);
        // Reciprocals scale the other way: a piece of area A / k has the inverse area k / A.
        r.inv_area = row->inv_area * k;
        r.inv_area_b = row->inv_area_b * k;
        r.torsion_factor = row->torsion_factor * k;
    }
    row->pieces = p;
}

// Expects a zeroed row without pieces: several fields are set only under a condition and the
// pieces pointer is overwritten without being freed. Returns 0 and leaves the row alone when the
// line has no result.
int DWQB_Fill_TSG_Line(DWQB_Line* line, DWQB_TSG_Line* row)
{
    if (!line || !row || !line->result) return 0;
    const DWQB_Part& rec = line->result->part;
    const DWQB_Line_Geometry& g = line->geometry;
    row->line_id = line->id;
    row->kind = line->kind;
    DWQB_Section_Properties props;
    _Calc_Section_Properties(nullptr, &rec, &props);
    row->y_c = props.y_s;
    row->z_c = props.z_s;
    row->direction = g.chord_angle;
    const double A = rec.outline_int[0], L = g.length;
    row->area = A;
    row->length = L;
    if (L > 0.0) row->mean_thickness = A / L;
    // The first letter is the direction of the partial force, the second the unit force causing
    // it; v_wy and v_wz are the y and z parts of the warping flow.
    row->v_yy = rec.shear_resultants[0];
    row->v_yz = rec.shear_resultants[1];
    row->v_zy = rec.shear_resultants[2];
    row->v_zz = rec.shear_resultants[3];
    row->v_wy = rec.shear_resultants[4];
    row->v_wz = rec.shear_resultants[5];
    const double q_T = line->result->psi_n;
    row->t_cell_y = L * std::cos(row->direction) * q_T;
    row->t_cell_z = L * std::sin(row->direction) * q_T;
    if (A > 0.0) {
        row->inv_area = row->inv_area_b = 1.0 / A;
        const double t_m = (line->t_a + line->t_b) / 2;
        // u is the smaller of the mean thickness and A / t_m, the short side of a rectangle of
        // equal area. A = 10 and t_m = 1 give u = 1, d = 19 and a factor of 4 / 19.
        double u = t_m;
        if (t_m > 0.0 && A / t_m < u) u = A / t_m;
        const double d = u * (2.0 * A - u * u);
        if (d * 0.25 > 0.0) row->torsion_factor = 4.0 / d;
    }
    const DWQB_Part* root = DWQB_Model.root;
    if (root) {
        const double total = root->I_T_open + root->I_T_cells;
        if (total > 0.0) row->t_share = rec.I_T_open / total;
        const double A_m = rec.midline_int[0];
        if (A_m > 0.0) {
            const double y_M = DWQB_Model.warping ? DWQB_Model.warping->y_M : 0.0;
            const double z_M = DWQB_Model.warping ? DWQB_Model.warping->z_M : 0.0;
            const double A_r = root->midline_int[0];
            const double y_r = A_r != 0.0 ? root->midline_int[1] / A_r : 0.0;
            const double z_r = A_r != 0.0 ? root->midline_int[2] / A_r : 0.0;
            // Moves the line's mean warping ordinate to the pole M and refers it to the centroid
            // of the whole section; a line whose centroid coincides with that one gets no shift.
            row->omega_mean = rec.warping_int[0] / A_m + y_M * (z_r - rec.midline_int[2] / A_m) +
                              z_M * (rec.midline_int[1] / A_m - y_r);
        }
    }
    // Comes last because the pieces divide up the finished values of the row.
    if (g.subdiv >= 2) _Fill_Pieces(line, row);
    return 1;
}

// Shared by both walks of the build: the first only counts, the second fills the table.
struct TSG_Fill {
    DWQB_TSG_Table* table;
    int count;
};

// Counts under the same condition by which DWQB_Add_TSG_Row takes a row, so the capacity fits.
static int _Count_Entry(DWQB_Shear_Entry* entry, void* user)
{
    if (entry && entry->line) ++((TSG_Fill*)user)->count;
    return 1;
}

static int DWQB_Add_TSG_Row(DWQB_Shear_Entry* entry, void* user)
{
    TSG_Fill* f = (TSG_Fill*)user;
    if (!entry || !entry->line) return 1;
    DWQB_TSG_Table* t = f->table;
    // Returning 0 stops the walk, which the build reports as a failure.
    if (t->row_count >= t->capacity) return 0;
    DWQB_TSG_Line* row = &t->rows[t->row_count];
    // A reused table may still hold pieces here; they must go before the row is cleared, or their
    // pointer is lost.
    DWQB_Free_TSG_Row(row);
    *row = DWQB_TSG_Line{};
    DWQB_Fill_TSG_Line(entry->line, row);
    ++t->row_count;
    return 1;
}

// The part sums and the torsion about the shear centre.
static void DWQB_Sum_TSG_Line(DWQB_TSG_Table* t, const DWQB_TSG_Line& r, double* area)
{
    // Pieces stand in for their row; adding both would count its area and shear forces twice.
    if (r.pieces) {
        for (int i = 0; i < r.pieces->row_count; ++i) DWQB_Sum_TSG_Line(t, r.pieces->rows[i], area);
        return;
    }
    const double dy = r.y_c - t->y_M, dz = r.z_c - t->z_M;
    t->sum_v_yy += r.v_yy;
    t->sum_v_yz += r.v_yz;
    t->sum_v_wy += r.v_wy;
    t->sum_t_cell_y += r.t_cell_y;
    t->sum_v_zy += r.v_zy;
    t->sum_v_zz += r.v_zz;
    t->sum_v_wz += r.v_wz;
    t->sum_t_cell_z += r.t_cell_z;
    // Moment about M as dy * Fz - dz * Fy: dy = 3, dz = -2, v_zy = 0.5 and v_yy = 0.25 give 1.5 +
    // 0.5 = 2.
    t->torsion_vy += dy * r.v_zy - dz * r.v_yy;
    t->torsion_vz += dy * r.v_zz - dz * r.v_yz;
    t->torsion_w += dy * r.v_wz - dz * r.v_wy;
    t->torsion_t += r.t_share + dy * r.t_cell_z - dz * r.t_cell_y;
    *area += r.area;
}

// Starts from zero, so it can be repeated after the correction. The pole must already be in the
// table.
static double _Sum_All(DWQB_TSG_Table* t)
{
    t->sum_v_yy = t->sum_v_yz = t->sum_v_wy = t->sum_t_cell_y = 0.0;
    t->sum_v_zy = t->sum_v_zz = t->sum_v_wz = t->sum_t_cell_z = 0.0;
    t->torsion_vy = t->torsion_vz = t->torsion_w = t->torsion_t = 0.0;
    double area = 0.0;
    for (int i = 0; i < t->row_count; ++i) DWQB_Sum_TSG_Line(t, t->rows[i], &area);
    return area;
}

static void DWQB_Correct_TSG_Line(DWQB_TSG_Line& r, const double c[4], double area)
{
    if (r.pieces) {
        for (int i = 0; i < r.pieces->row_count; ++i) DWQB_Correct_TSG_Line(r.pieces->rows[i], c, area);
        return;
    }
    // The weights add up to 1 over the table, so the sums reach their targets: with sum_v_yy =
    // 0.98, a row with a quarter of the area gets 0.005.
    const double w = r.area / area;
    r.v_yy += c[0] * w;
    r.v_yz += c[1] * w;
    r.v_zy += c[2] * w;
    r.v_zz += c[3] * w;
}

// Reuses the caller's table when it is large enough, otherwise replaces it; pointers into the old
// rows are then invalid.
int DWQB_Build_TSG_Lines(DWQB_TSG_Table** table, int min_rows)
{
    if (!table) return 0;
    TSG_Fill f = {nullptr, 0};
    DWQB_Walk walk = {};
    walk.visit_entry = _Count_Entry;
    walk.entry_user = &f;
    _Walk_Result_Tree(&walk);
    const int n = f.count > min_rows ? f.count : min_rows;
    DWQB_TSG_Table* t = *table;
    if (!t || t->capacity < n) {
        // The caller's pointer is cleared next, so a failed allocation leaves no dangling table.
        DWQB_Free_TSG_Lines(t);
        *table = nullptr;
        t = (DWQB_TSG_Table*)Mem_Calloc(DWQB_MEM_ARGS, 1,
                                        (int)(sizeof(DWQB_TSG_Table) + n * sizeof(DWQB_TSG_Line)));
        if (!t) return 0;
        t->rows = (DWQB_TSG_Line*)(t + 1);
        t->capacity = n;
        *table = t;
    }
    // Resetting the header would lose the row pointer and the capacity, so both are kept aside.
    const int capacity = t->capacity;
    DWQB_TSG_Line* rows = t->rows;
    *t = DWQB_TSG_Table{};
    t->rows = rows;
    t->capacity = capacity;
    f.table = t;
    walk.visit_entry = DWQB_Add_TSG_Row;
    // Without a root the walk also returns 0, but that is just an empty table. On a real failure
    // the table stays with the caller.
    if (!_Walk_Result_Tree(&walk) && DWQB_Model.root) return 0;
    t->cell_count = DWQB_Model.cell_count;
    if (DWQB_Model.warping) {
        t->y_M = DWQB_Model.warping->y_M;
        t->z_M = DWQB_Model.warping->z_M;
    }
    const double area = _Sum_All(t);
    // Nothing to spread the residual over, and the weights would divide by zero.
    if (area <= 0.0) return 1;
    const double c[4] = {1.0 - t->sum_v_yy, -t->sum_v_yz, -t->sum_v_zy, 1.0 - t->sum_v_zz};
    if (std::fabs(c[0]) <= BALANCED && std::fabs(c[1]) <= BALANCED &&
        std::fabs(c[2]) <= BALANCED && std::fabs(c[3]) <= BALANCED)
        return 1;
    for (int i = 0; i < t->row_count; ++i) DWQB_Correct_TSG_Line(t->rows[i], c, area);
    // The torsion sums depend on the corrected forces too.
    _Sum_All(t);
    return 1;
}

static int _By_Line_Id(const void* a, const void* b)
{
    const int x = ((const DWQB_TSG_Line*)a)->line_id, y = ((const DWQB_TSG_Line*)b)->line_id;
    return x < y ? -1 : x > y ? 1 : 0;
}

// Rows move as a whole and take their pieces pointer along, so ownership stays unique. The order
// of rows with equal ids is not defined.
int DWQB_Sort_TSG_Lines(DWQB_TSG_Table* table)
{
    if (!table) return 0;
    if (table->row_count >= 2)
        qsort(table->rows, table->row_count, sizeof(DWQB_TSG_Line), _By_Line_Id);
    return table->row_count;
}

void DWQB_Free_TSG_Lines(DWQB_TSG_Table* table)
{
    if (!table) return;
    // Runs to the capacity, not row_count: after a reuse with fewer lines, later rows can still
    // own pieces.
    for (int i = 0; i < table->capacity; ++i) DWQB_Free_TSG_Row(&table->rows[i]);
    Mem_Free(DWQB_MEM_ARGS, table);
}
