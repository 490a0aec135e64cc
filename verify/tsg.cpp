// tsg.cpp - the line partial forces of one force set.
// A line's partial forces are linear in V_y, V_z, T_w and T_t with the
// engine's unit shares; its shear stress is the mean stress of each component
// over the line (force / area) plus the St. Venant stress of its torsion share,
// combined as tau_T + sqrt(tau_y^2 + tau_z^2 + tau_T^2) with tau_T = k_T |T| / 2.
// The result block is kept and reused between calls while it is large enough.
#include "verify/tsg.h"

#include <climits>
#include <cmath>

#include "lib/memhelp.h"

static const double SQRT3 = 1.7320508075688772;

int TSG_Line_Stress(const Section_Check_Forces* f, const DWQB_TSG_Line* row, double f_y,
                    TSG_Line_Result* out)
{
    if (!f || !row || !out) return 0;
    *out = TSG_Line_Result();
    out->line_id = row->line_id;
    out->y = row->y_c, out->z = row->z_c, out->direction = row->direction;
    out->V_1 = row->v_yy * f->V_y + row->v_yz * f->V_z + row->v_wy * f->T_w + row->t_cell_y * f->T_t;
    out->V_2 = row->v_zy * f->V_y + row->v_zz * f->V_z + row->v_wz * f->T_w + row->t_cell_z * f->T_t;
    out->T = row->t_share * f->T_t;
    const double tau_T = 0.5 * row->torsion_factor * std::fabs(out->T);
    const double tau_y = row->inv_area * out->V_1, tau_z = row->inv_area_b * out->V_2;
    out->tau = tau_T + std::sqrt(tau_y * tau_y + tau_z * tau_z + tau_T * tau_T);
    if (f_y != 0) out->U = out->tau * SQRT3 / f_y;
    return 1;
}

int TSG_Count_Leaves(const DWQB_TSG_Pieces* pieces)
{
    if (!pieces || pieces->row_count <= 1) return 1;
    int n = 0;
    for (int i = 0; i < pieces->row_count; ++i) n += TSG_Count_Leaves(pieces->rows[i].pieces);
    return n;
}

const DWQB_TSG_Line* TSG_Find_Leaf(const DWQB_TSG_Line* row, int leaf, int* offset)
{
    if (offset) *offset = 0;
    if (!row) return nullptr;
    const DWQB_TSG_Pieces* pieces = row->pieces;
    if (!pieces || pieces->row_count <= 1) return row;
    int before = 0;
    for (int i = 0; i < pieces->row_count; ++i) {
        const int n = TSG_Count_Leaves(pieces->rows[i].pieces);
        if (before + n > leaf) {
            int inner = 0;
            const DWQB_TSG_Line* found = TSG_Find_Leaf(&pieces->rows[i], leaf - before, &inner);
            if (offset) *offset = before + inner;
            return found;
        }
        before += n;
    }
    return nullptr;
}

const DWQB_TSG_Line* TSG_Get_Row(const DWQB_TSG_Table* table, int index, int leaf_mode,
                                 int* top_index, int* part_index)
{
    if (part_index) *part_index = -1;
    if (top_index) *top_index = index;
    if (!table) return nullptr;
    if (!leaf_mode) return index >= 0 && index < table->row_count ? &table->rows[index] : nullptr;
    int before = 0;
    for (int i = 0; i < table->row_count; ++i) {
        const DWQB_TSG_Line* row = &table->rows[i];
        const int n = TSG_Count_Leaves(row->pieces);
        if (index >= before && index < before + n) {
            int offset = 0;
            const DWQB_TSG_Line* leaf = TSG_Find_Leaf(row, index - before, &offset);
            if (part_index && (row->pieces || offset != 0)) *part_index = offset;
            if (top_index) *top_index = i;
            return leaf;
        }
        before += n;
    }
    return nullptr;
}

int TSG_Count_Rows(const DWQB_TSG_Table* table, int leaf_mode)
{
    if (!table) return 0;
    if (!leaf_mode) return table->row_count;
    int n = 0;
    for (int i = 0; i < table->row_count; ++i) n += TSG_Count_Leaves(table->rows[i].pieces);
    return n;
}

void TSG_Free_Part_Forces(TSG_Part_Forces_Result* result)
{
    if (result) Mem_Free(__FILE__, __LINE__, "null", result);
}

// A result block of capacity rows, the old one when it is large enough; null
// (the old one freed) when memory runs out or the block size would pass INT_MAX.
static TSG_Part_Forces_Result* _Result_Block(TSG_Part_Forces_Result* old, int capacity)
{
    if (old && old->capacity >= capacity) return old;
    TSG_Free_Part_Forces(old);
    const size_t header = sizeof(TSG_Part_Forces_Result), row = sizeof(TSG_Line_Result);
    if (capacity < 0 || (size_t)capacity > (INT_MAX - header) / row) return nullptr;
    const int size = (int)(header + (size_t)capacity * row);
    TSG_Part_Forces_Result* r = (TSG_Part_Forces_Result*)Mem_Malloc(__FILE__, __LINE__, "null", size);
    if (!r) return nullptr;
    *r = TSG_Part_Forces_Result();
    r->rows = (TSG_Line_Result*)(r + 1);
    r->capacity = capacity;
    return r;
}

int TSG_Part_Forces(const Section_Check_Forces* forces, const DWQB_TSG_Table* table, double f_y,
                    TSG_Part_Forces_Result** result, int min_rows, int leaf_mode)
{
    if (!forces || !table || !result) return 0;
    const int n = TSG_Count_Rows(table, leaf_mode);
    TSG_Part_Forces_Result* r = _Result_Block(*result, n > min_rows ? n : min_rows);
    *result = r;
    if (!r) return 0;
    r->count = n;
    r->section_key = table->cell_count;
    r->U_max = r->reserved = 0;
    double sum_1 = 0, sum_2 = 0, sum_T = 0;
    for (int i = 0; i < n; ++i) {
        const DWQB_TSG_Line* row = TSG_Get_Row(table, i, leaf_mode, nullptr, nullptr);
        if (!row) return 0;
        TSG_Line_Result* line = &r->rows[i];
        TSG_Line_Stress(forces, row, f_y, line);
        if (line->U > r->U_max) r->U_max = line->U;
        sum_1 += line->V_1, sum_2 += line->V_2;
        sum_T += line->V_2 * (line->y - table->y_M) - line->V_1 * (line->z - table->z_M) + line->T;
    }
    r->dV_y = sum_1 - forces->V_y;
    r->dV_z = sum_2 - forces->V_z;
    r->dT = sum_T - (forces->T_t + forces->T_w);
    return 1;
}
