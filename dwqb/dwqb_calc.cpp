// dwqb_calc.cpp - the calculation driver of the thin-walled engine.
// The result buffer is one block: the root, the all-lines record, one group
// record per part, one line result per line, the part pointers (the root's
// children) and the line pointers (the all-lines record's children, part by
// part; each part's children are its slice). The shear entries (each part's
// ordered line list) lie in a second block. Both grow to the exact size
// needed and are never shrunk; line results point into them, so every line's
// result pointer is cleared before a layout and set again by it.
// The ordered line list of a part is built from walks: a walk starts at a
// free end (a node with one line end left) and goes on while the next node
// has exactly one line end left; when only closed loops are left, the line
// that touches the fewest cells starts a walk as a cut line, which opens one
// closed cell.
#include "dwqb/dwqb_calc.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "lib/memhelp.h"
#include "dwqb/dwqb_lineval.h"
#include "dwqb/dwqb_outline.h"
#include "dwqb/dwqb_plain.h"
#include "dwqb/dwqb_props.h"
#include "dwqb/dwqb_sums.h"
#include "dwqb/dwqb_summary.h"
#include "dwqb/dwqb_topology.h"
#include "dwqb/dwqb_torsion.h"
#include "dwqb/dwqb_warpshear.h"

static const double AREA_LIMIT = 0.001;
static const int    SHEAR_SAMPLES = 11;
static const long   NO_CELL_SCORE = 10000001;
static const long   BORDER_PENALTY = 1000000;

static void (*s_invalidate_hook)(void) = nullptr;
static DWQB_Section_Summary s_summary;   // the module's copy of the last summary

void DWQB_Set_Invalidate_Hook(void (*hook)(void))
{
    s_invalidate_hook = hook;
}

// Makes code the pending error (an earlier one stays) and tells why.
static int _Fail(int code, const char* why)
{
    DWQB_Report("%s", why);
    if (!DWQB_Model.error_code) DWQB_Model.error_code = code;
    return DWQB_Model.error_code;
}

// ---- result buffer ----------------------------------------------------------------

static bool _Grow_Block(void** block, int* capacity, long long needed)
{
    if (needed <= *capacity) return true;
    if (needed > INT_MAX) return false;
    void* grown = Mem_Realloc(DWQB_MEM_ARGS, *block, (int)needed);
    if (!grown) return false;
    *block = grown;
    *capacity = (int)needed;
    return true;
}

// A closed cell: its representative line and start bits.
struct Cell_Key {
    const DWQB_Line* rep;
    int              bits;
    bool operator==(const Cell_Key& o) const { return rep == o.rep && bits == o.bits; }
};

// The cells of a line's sides, right side first.
static std::vector<Cell_Key> _Side_Cells(const DWQB_Line* line)
{
    std::vector<Cell_Key> cells;
    const int flags[2] = {line->right_flags, line->left_flags};
    const DWQB_Line* reps[2] = {line->right_rep, line->left_rep};
    for (int s = 0; s < 2; ++s) {
        if (!(flags[s] & DWQB_SIDE_CELL) || !reps[s]) continue;
        Cell_Key key = {reps[s], flags[s] & DWQB_SIDE_START_BITS};
        bool known = false;
        for (const Cell_Key& c : cells) known = known || c == key;
        if (!known) cells.push_back(key);
    }
    return cells;
}

static bool _Borders(const DWQB_Line* line, const Cell_Key& cell)
{
    for (const Cell_Key& c : _Side_Cells(line))
        if (c == cell) return true;
    return false;
}

// State of the layout of one part's ordered line list.
struct Layout {
    DWQB_Part*        part;
    DWQB_Shear_Entry* entries;    // the whole shear block
    int               made;       // entries made in the block
};

static bool _Has_Entry(const DWQB_Line* line)
{
    return line->result && line->result->part.entries;
}

// Score of a line as the start of a cut: the cells it touches and their
// neighbours (10 each), and a penalty where entered lines border its cells.
static long _Cut_Score(const DWQB_Line* line, const Layout& layout)
{
    std::vector<Cell_Key> own = _Side_Cells(line);
    if (own.empty()) return NO_CELL_SCORE;
    std::vector<Cell_Key> all = own;
    for (const DWQB_Line* other = DWQB_Model.first_line; other; other = other->next) {
        std::vector<Cell_Key> cells = _Side_Cells(other);
        if (cells.size() != 2) continue;
        for (int i = 0; i < 2; ++i) {
            bool linked = false, known = false;
            for (const Cell_Key& c : own) linked = linked || c == cells[i];
            for (const Cell_Key& c : all) known = known || c == cells[1 - i];
            if (linked && !known) all.push_back(cells[1 - i]);
        }
    }
    long score = 10L * (long)all.size() + 1;
    for (int e = 0; e < layout.part->entry_count; ++e) {
        const DWQB_Line* entered = layout.part->entries[e].line;
        bool first = _Borders(entered, own[0]);
        if (first && own.size() == 2 && _Borders(entered, own[1])) score += 2 * BORDER_PENALTY;
        else if (first) score += BORDER_PENALTY;
    }
    return score;
}

// The end node of a line with the fewer line ends left (a first), at least one.
static DWQB_Node* _Cut_Node(DWQB_Line* line)
{
    DWQB_Node* a = line->a;
    DWQB_Node* b = line->b;
    bool a_ok = a && a->mark >= 1, b_ok = b && b->mark >= 1;
    if (a_ok && (!b_ok || a->mark <= b->mark)) return a;
    return b_ok ? b : nullptr;
}

// The start of the next walk: a free end, else the best cut.
static DWQB_Line* _Next_Walk_In_Part(const Layout& layout, DWQB_Node** node, int* flags)
{
    DWQB_Part* part = layout.part;
    for (int i = 0; i < part->count; ++i) {
        DWQB_Line* line = part->children[i]->line;
        if (_Has_Entry(line)) continue;
        if (line->a && line->a->mark == 1) *node = line->a;
        else if (line->b && line->b->mark == 1) *node = line->b;
        else continue;
        *flags = DWQB_ENTRY_FREE_START;
        return line;
    }
    DWQB_Line* best = nullptr;
    long best_score = 0;
    for (int i = 0; i < part->count; ++i) {
        DWQB_Line* line = part->children[i]->line;
        DWQB_Node* at = _Cut_Node(line);
        if (_Has_Entry(line) || !at) continue;
        long score = _Cut_Score(line, layout);
        if (!best || score < best_score || (score == best_score && at->mark < (*node)->mark)) {
            best = line;
            best_score = score;
            *node = at;
        }
    }
    if (best) *flags = (*node)->mark < 2 ? DWQB_ENTRY_FREE_START : DWQB_ENTRY_CUT_START;
    return best;
}

static DWQB_Line* _Continuation(const DWQB_Part* part, const DWQB_Node* node)
{
    for (int i = 0; i < part->count; ++i) {
        DWQB_Line* line = part->children[i]->line;
        if (!_Has_Entry(line) && (line->a == node || line->b == node)) return line;
    }
    return nullptr;
}

// One walk from node over line; false when a line cannot be entered.
static bool _Walk(Layout* layout, DWQB_Line* line, DWQB_Node* node, int flags)
{
    DWQB_Part* part = layout->part;
    DWQB_Shear_Entry* entry = nullptr;
    while (line) {
        if (part->entry_count >= part->count || !line->a || !line->b || line->a->mark <= 0 ||
            line->b->mark <= 0) {
            printf("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n",
                   line->id);
            return false;
        }
        line->a->mark--;
        line->b->mark--;
        entry = &layout->entries[layout->made++];
        part->entry_count++;
        entry->line = line;
        bool from_b = node == line->b;
        entry->flags = flags | (from_b ? DWQB_ENTRY_B_TO_A : DWQB_ENTRY_A_TO_B);
        line->result->part.entries = entry;
        node = from_b ? line->a : line->b;
        flags = 0;
        line = node->mark == 1 ? _Continuation(part, node) : nullptr;
    }
    if (entry) entry->flags |= DWQB_ENTRY_LAST;
    return true;
}

static bool _Lay_Out_Entries(Layout* layout)
{
    DWQB_Part* part = layout->part;
    part->entry_count = 0;
    part->entries = layout->entries + layout->made;
    while (part->entry_count < part->count) {
        DWQB_Node* node = nullptr;
        int flags = 0;
        DWQB_Line* line = _Next_Walk_In_Part(*layout, &node, &flags);
        if (!line) {
            for (int i = 0; i < part->count; ++i) {
                DWQB_Line* missing = part->children[i]->line;
                if (_Has_Entry(missing)) continue;
                printf("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt "
                       "werden\n", missing->id);
                break;
            }
            return false;
        }
        if (!_Walk(layout, line, node, flags)) return false;
    }
    return true;
}

int _Init_Result_Buffer(void)
{
    DWQB_Model.root = DWQB_Model.all_lines = nullptr;
    int L = 0, P = 0;
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        line->result = nullptr;
        ++L;
        if (line->part_leader == line) ++P;
    }
    long long bytes = (long long)(P + 2) * sizeof(DWQB_Part) +
                      (long long)L * sizeof(DWQB_Line_Result) +
                      (long long)(L + P) * sizeof(DWQB_Part*);
    void* shear = DWQB_Model.shear_entries;
    int shear_capacity = DWQB_Model.shear_capacity;
    bool grown = _Grow_Block(&DWQB_Model.result_buffer, &DWQB_Model.result_capacity, bytes) &&
                 _Grow_Block(&shear, &shear_capacity, (long long)L * sizeof(DWQB_Shear_Entry));
    DWQB_Model.shear_entries = (DWQB_Shear_Entry*)shear;
    DWQB_Model.shear_capacity = shear_capacity;
    if (!grown) {
        _Fail(DWQB_ERROR_NO_MEMORY,
              "Querschnittswerte nicht berechnet: kein Speicher für den Ergebnisbaum");
        return 0;
    }
    char* base = (char*)DWQB_Model.result_buffer;
    for (long long i = 0; i < bytes; ++i) base[i] = 0;
    DWQB_Part* root = (DWQB_Part*)base;
    DWQB_Part* all = root + 1;
    DWQB_Part* parts = all + 1;
    DWQB_Line_Result* lines = (DWQB_Line_Result*)(parts + P);
    DWQB_Part** part_ptrs = (DWQB_Part**)(lines + L);
    DWQB_Part** line_ptrs = part_ptrs + P;
    root->type = all->type = DWQB_RESULT_GROUP;
    root->children = part_ptrs;
    all->children = line_ptrs;
    DWQB_Model.root = root;
    DWQB_Model.all_lines = all;
    Layout layout = {nullptr, DWQB_Model.shear_entries, 0};
    int parts_made = 0, lines_made = 0;
    for (DWQB_Line* leader = DWQB_Model.first_line; leader; leader = leader->next) {
        if (leader->part_leader != leader) continue;
        DWQB_Part* part = &parts[parts_made];
        part_ptrs[parts_made++] = part;
        part->type = DWQB_RESULT_GROUP;
        part->children = line_ptrs + lines_made;
        for (DWQB_Line* line = leader; line; line = line->next) {
            if (line->part_leader != leader) continue;
            DWQB_Line_Result* rec = &lines[lines_made];
            rec->part.type = line->kind == 1 ? DWQB_RESULT_LINE_KIND1 : DWQB_RESULT_LINE;
            rec->part.count = 1;
            rec->part.line = line;
            line_ptrs[lines_made++] = &rec->part;
            part->count++;
            line->result = rec;
        }
        layout.part = part;
        if (!_Lay_Out_Entries(&layout)) {
            _Fail(DWQB_ERROR_SHEAR_GROUP,
                  "Querschnittswerte nicht berechnet: eine Linie passt in keine Schubgruppe");
            return 0;
        }
    }
    root->count = P;
    all->count = lines_made;
    all->entry_count = layout.made;
    all->entries = DWQB_Model.shear_entries;
    if (parts_made != P || lines_made != L || layout.made != L)
        printf("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d "
               "Linien, %d Schub-Linien)\n", parts_made, lines_made, layout.made, P, L, L);
    return 1;
}

// ---- line integration ---------------------------------------------------------------

// State of the outline integration of one line.
struct Outline_Sum {
    DWQB_Part* rec;
    int        started;
    double     length;
};

static int _Add_Outline_Piece(double y0, double z0, double y1, double z1, double, double,
                              void* user)
{
    Outline_Sum* sum = (Outline_Sum*)user;
    _Add_Outline_Edge_Integrals(sum->rec, &sum->started, y0, z0, y1, z1);
    sum->length += std::hypot(y1 - y0, z1 - z0);
    return 1;
}

static void _Segment_Point(double t, const void* curve, double* y, double* z)
{
    DWQB_Outline_Chord_Point(t, (const DWQB_Outline_Segment*)curve, y, z);
}

// Whether segment k lies on a side that faces a closed cell: 1 to 3 and the
// end pieces at a free end a (0, 9) on the right side, 6 to 8 and those at a
// free end b (4, 5) on the left.
static bool _Inner_Segment(const DWQB_Line* line, int k, bool* counted)
{
    bool right = k <= 3 || k == 9;
    bool end_piece = k == 0 || k == 4 || k == 5 || k == 9;
    bool free_end = (k == 0 || k == 9) ? !(line->next_a || line->prev_a)
                                       : !(line->next_b || line->prev_b);
    *counted = !end_piece || free_end;
    int flags = right ? line->right_flags : line->left_flags;
    const DWQB_Line* rep = right ? line->right_rep : line->left_rep;
    return (flags & DWQB_SIDE_CELL) && rep;
}

static void _Integrate_Outline(DWQB_Line* line, DWQB_Part* rec)
{
    Outline_Sum sum = {rec, 0, 0.0};
    for (int k = 0; k < DWQB_OUTLINE_SEGMENTS; ++k) {
        const DWQB_Outline_Segment& seg = line->outline[k];
        if (!(seg.flags & DWQB_SEG_USED) || (seg.flags & DWQB_SEG_HIDDEN)) continue;
        const int m = DWQB_Outline_Chords(&seg);
        sum.length = 0.0;
        if (seg.flags & DWQB_SEG_ARC)
            DWQB_Walk_Curve(&seg, _Segment_Point, m, 0.0, 0.0, _Add_Outline_Piece, &sum);
        else
            _Add_Outline_Piece(seg.y1, seg.z1, seg.y2, seg.z2, 0.0, 0.0, &sum);
        if (rec->type != DWQB_RESULT_LINE) continue;
        bool counted;
        bool inner = _Inner_Segment(line, k, &counted);
        if (!counted) continue;
        if (inner) rec->inner_length += sum.length;
        else rec->outer_length += sum.length;
    }
}

static void _Third_Order_Integrand(double* out, int k, DWQB_Line* line, double xi, void*)
{
    double y, z;
    _Line_Point(xi, 0.0, &line->geometry, &y, &z);
    double f = DWQB_Line_Thickness(line, xi) * line->geometry.length;
    const double all[4] = {y * y * y, y * y * z, y * z * z, z * z * z};
    for (int i = 0; i < k && i < 4; ++i) out[i] = f * all[i];
}

static void _Integrate_Line_Record(DWQB_Part* rec)
{
    DWQB_Clear_Integrals(rec);
    DWQB_Line* line = rec->line;
    if ((rec->type != DWQB_RESULT_LINE && rec->type != DWQB_RESULT_LINE_KIND1) ||
        rec->count != 1 || !line)
        return;
    _Integrate_Outline(line, rec);
    rec->t_min = std::fmin(line->t_a, line->t_b);
    rec->t_max = std::fmax(line->t_a, line->t_b);
    double* m = rec->midline_int;
    _Line_Midline_Integrals(line, 1.0, &m[0], &m[1], &m[2], &m[3], &m[5], &m[4]);
    DWQB_Integrate_Line(line, -1.0, 1.0, 4, _Third_Order_Integrand, nullptr, &m[6]);
    double L = line->geometry.length, t_m = line->t_mean, dt = line->t_b - line->t_a;
    rec->I_T_open = L * t_m * (t_m * t_m + dt * dt * 0.25) / 3.0;
    _Line_Torsion_Constant(line, &rec->I_T_corner);
}

// ---- section values -----------------------------------------------------------------

// The working copy of the properties: with flag 0x2 the given area, centroid
// and principal values, the second moments derived from them.
static DWQB_Section_Properties _Working_Copy(const DWQB_Section_Values_Record& g)
{
    DWQB_Section_Properties w = *DWQB_Model.properties;
    if (!(DWQB_Model.calc_flags & DWQB_FLAG_GIVEN_VALUES)) return w;
    w.A = g.A;
    w.y_s = g.y_s;
    w.z_s = g.z_s;
    w.int_y = g.A * g.y_s;
    w.int_z = g.A * g.z_s;
    w.alpha = g.alpha;
    w.I_1 = g.I_1;
    w.I_2 = g.I_2;
    DWQB_Moments_Of_Given_Values(g.A, g.y_s, g.z_s, g.alpha, g.I_1, g.I_2, &w.I_y, &w.I_z,
                                 &w.I_yz, &w.int_zz, &w.int_yy, &w.int_yz);
    w.W_1_max = g.W_1_max;
    w.W_1_min = g.W_1_min;
    w.W_2_max = g.W_2_max;
    w.W_2_min = g.W_2_min;
    return w;
}

// Fields 38 to 43: the extremes of the unit shear stresses and flows of the
// shear forces along the principal axes and of the closed-cell torsion stress.
static void _Store_Shear_Extremes(DWQB_Section_Values_Record* v)
{
    double lo[5], hi[5];
    _Shear_Value_Extremes(2, SHEAR_SAMPLES, lo, 0.0, hi, 1);
    v->shear_extremes[0] = lo[2];
    v->shear_extremes[1] = hi[2];
    double stress_min = std::fmin(lo[0], lo[1]), stress_max = std::fmax(hi[0], hi[1]);
    _Shear_Value_Extremes(2, SHEAR_SAMPLES, lo, 0.0, hi, 0);
    double flow_min = std::fmin(lo[0], lo[1]), flow_max = std::fmax(hi[0], hi[1]);
    v->shear_extremes[2] = -flow_max;
    v->shear_extremes[3] = -flow_min;
    v->shear_extremes[4] = -stress_max;
    v->shear_extremes[5] = -stress_min;
}

void _Set_Section_Values(void)
{
    if (_Store_Model_Arrays())
        _Fail(DWQB_ERROR_HEADER_FULL,
              "mehr als 100 Knoten oder Linien: die Kopfdaten des Querschnitts sind "
              "unvollständig");
    DWQB_Model.cell_count = 0;
    if (!DWQB_Model.properties) return;
    const DWQB_Section_Values_Record& g = DWQB_Model.given;
    DWQB_Model.working_block = _Working_Copy(g);
    const DWQB_Section_Properties& w = DWQB_Model.working_block;
    const DWQB_Part* root = DWQB_Model.root;
    if (!root || !DWQB_Model.warping) return;
    s_summary = DWQB_Section_Summary{};
    _Fill_Section_Summary(&s_summary, root, &w, DWQB_Model.warping);
    DWQB_Section_Summary& s = s_summary;
    int flags = DWQB_Model.calc_flags;
    if ((flags & DWQB_FLAG_GIVEN_IT) && g.I_T > 0.0) s.I_T = g.I_T;
    if ((flags & DWQB_FLAG_GIVEN_IW) && g.I_w > 0.0) {
        s.I_w = g.I_w;
        s.I_w0 = std::fmax(g.I_w, g.I_w + (s.y_M - s.y_s) * s.I_yw + (s.z_s - s.z_M) * s.I_zw);
    }
    if (flags & DWQB_FLAG_GIVEN_SHEAR) {
        s.I_w0 = g.I_w0;
        s.y_M = g.y_M;
        s.z_M = g.z_M;
        s.r_w = g.r_w;
        s.I_yw = g.I_yw;
        s.I_zw = g.I_zw;
    }
    DWQB_Section_Values_Record& v = DWQB_Section_Values;
    DWQB_Model.cell_count = s.cell_count;
    v.A = w.A;
    v.y_s = w.y_s;
    v.z_s = w.z_s;
    v.I_y0 = w.int_zz;
    v.I_z0 = w.int_yy;
    v.I_yz0 = w.int_yz;
    v.I_y = w.I_y;
    v.I_z = w.I_z;
    v.I_yz = w.I_yz;
    v.alpha = w.alpha;
    v.I_1 = w.I_1;
    v.I_2 = w.I_2;
    v.r_1 = w.r_1;
    v.r_2 = w.r_2;
    v.S_z = w.A * w.y_s;
    v.S_y = w.A * w.z_s;
    v.I_p = w.I_1 + w.I_2;
    v.W_1_max = w.W_1_max;
    v.W_1_min = w.W_1_min;
    v.W_2_max = w.W_2_max;
    v.W_2_min = w.W_2_min;
    v.I_T = s.I_T;
    v.y_M = s.y_M;
    v.z_M = s.z_M;
    v.r_w = s.r_w;
    v.I_yw = s.I_yw;
    v.I_zw = s.I_zw;
    v.I_w0 = s.I_w0;
    v.I_w = s.I_w;
    v.i_p2 = std::fabs(v.A) > AREA_LIMIT ? v.I_p / v.A : 0.0;
    v.omega_min = DWQB_Model.warping->omega_min;
    v.omega_max = DWQB_Model.warping->omega_max;
    v.k_1 = root->shear_deformation[0];
    v.k_2 = root->shear_deformation[2];
    v.y_min = root->y_min;
    v.y_max = root->y_max;
    v.z_min = root->z_min;
    v.z_max = root->z_max;
    v.t_max = root->t_max;
    _Store_Shear_Extremes(&v);
    _Calc_Plastic_Moduli(v.A, v.y_s, v.z_s);
    DWQB_Keep_Given_Plastic_Values();
}

// ---- driver -------------------------------------------------------------------------

// The outline mode of DWQB_Calculate: the plates over their true outlines,
// triangulated, with end faces and fillets.
static int _Calculate_Outline(void)
{
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    DWQB_Model.properties_block = DWQB_Section_Properties{};
    DWQB_Model.principal_block = DWQB_Section_Properties{};
    DWQB_Model.warping_block = DWQB_Warping_Values{};
    DWQB_Model.properties = &DWQB_Model.properties_block;
    DWQB_Model.principal = &DWQB_Model.principal_block;
    DWQB_Model.warping = &DWQB_Model.warping_block;
    DWQB_Reset_Node_Work();
    _Init_Result_Buffer();
    DWQB_Part* all = DWQB_Model.all_lines;
    for (int i = 0; all && i < all->count; ++i)
        if (all->children[i]) _Integrate_Line_Record(all->children[i]);
    DWQB_Part* root = DWQB_Model.root;
    _Sum_Result_Group(root);
    if (root) {
        _Calc_Section_Properties(root, root, DWQB_Model.properties);
        _Calc_Principal_Values(root, DWQB_Model.principal);
    }
    _Calc_Torsion_Shear();
    _Calc_Warping_Shear();
    _Set_Section_Values();
    if (_Set_Plate_Chains(1, 0) == 2 && root && root->count == 1) _Set_Plate_Chains(1, 1);
    return DWQB_Model.error_code;
}

// A model to calculate, lines of positive length and thickness.
// A length or thickness that is no finite number (a coordinate, sagitta or
// thickness of NaN or infinity) counts as none: every value would be NaN.
static int _Check_Model(void)
{
    if (!DWQB_Model.first_node || !DWQB_Model.first_line) {
        DWQB_Model.error_code = DWQB_ERROR_NO_GEOMETRY;
        return DWQB_ERROR_NO_GEOMETRY;
    }
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        double dy = line->b->y - line->a->y, dz = line->b->z - line->a->z;
        double d2 = dy * dy + dz * dz;
        line->length = std::sqrt(d2);
        if (!(d2 > 0.0) || !std::isfinite(d2) || !std::isfinite(line->geometry.length))
            return DWQB_Model.error_code = DWQB_ERROR_ZERO_LENGTH;
        if (!(line->t_mean > 0.0) || !std::isfinite(line->t_mean))
            return DWQB_Model.error_code = DWQB_ERROR_THICKNESS;
    }
    return 0;
}

int DWQB_Calculate(void)
{
    int flags = DWQB_Model.header.flags;
    DWQB_Model.calc_flags = flags;
    DWQB_Model.thick_terms = DWQB_Model.thick_plate_switch || (flags & DWQB_FLAG_THICK_TERMS);
    DWQB_Model.outline_mode = (flags & DWQB_FLAG_OUTLINE) || DWQB_Model.outline_switch;
    DWQB_Model.given = DWQB_Section_Values;
    if (DWQB_Model.error_code) return DWQB_Model.error_code;
    int code = _Check_Model();
    if (code) return code;
    if (!DWQB_Model.outline_mode) return _Calculate_Plain();
    return _Calculate_Outline();
}

int DWQB_Calculate_Invalidate_Key(void)
{
    int code = DWQB_Calculate();
    if (s_invalidate_hook) s_invalidate_hook();
    return code;
}
