// dwqb_tree.cpp - result-tree walkers and closed-cell equations.
// Closed cells are cut open for the open-section flows; the constant
// circulating flow X_c of every cell then follows from compatibility:
//   sum_d M[c][d] X_d = -sum over the lines of cell c of o * (int q/t ds),
// with M[c][c] = the cell's int ds/t and M[c][d] = o_c o_d int ds/t of the
// lines cells c and d share (shear, per unit shear force); for St. Venant
// torsion the right-hand side is int r ds = twice the enclosed area (Bredt),
// collected from the sectorial coordinates of the lines.
#include "dwqb/dwqb_tree.h"

static int _Walk_Children(DWQB_Part* part, const DWQB_Walk* walk)
{
    if (walk->enter_part && !walk->enter_part(part, walk->part_user)) return 0;
    if (walk->visit_child && part->children) {
        for (int i = 0; i < part->count; ++i) {
            DWQB_Part* child = part->children[i];
            if (!child) continue;
            void* object = child->type == DWQB_RESULT_GROUP ? (void*)child->children
                                                            : (void*)child->line;
            if (!walk->visit_child(object, child->type, walk->child_user)) return 0;
        }
    }
    if (walk->visit_entry && part->entries) {
        for (int i = 0; i < part->entry_count; ++i)
            if (!walk->visit_entry(&part->entries[i], walk->entry_user)) return 0;
    }
    if (walk->leave_part) return walk->leave_part(part, walk->part_user) ? 1 : 0;
    return 1;
}

int _Walk_Part(DWQB_Part* part, const DWQB_Walk* walk)
{
    if (!part || !walk || part->type != DWQB_RESULT_GROUP) return 0;
    return _Walk_Children(part, walk);
}

int _Walk_Result_Tree(const DWQB_Walk* walk)
{
    DWQB_Part* root = DWQB_Model.root;
    if (!walk || !root || root->type != DWQB_RESULT_GROUP) return 0;
    if (walk->enter_root && !walk->enter_root(root, walk->root_user)) return 0;
    if ((walk->enter_part || walk->visit_child || walk->visit_entry || walk->leave_part) &&
        root->children) {
        for (int i = 0; i < root->count; ++i) {
            DWQB_Part* part = root->children[i];
            if (!part || part->type != DWQB_RESULT_GROUP) return 0;
            if (!_Walk_Children(part, walk)) return 0;
        }
    }
    if (walk->leave_root) return walk->leave_root(root, walk->root_user);
    return 1;
}

static bool _Is_Cell_Side(const DWQB_Line* line, bool left, const DWQB_Line* rep)
{
    const DWQB_Line* side_rep = left ? line->left_rep : line->right_rep;
    int flags = left ? line->left_flags : line->right_flags;
    return side_rep == rep && (flags & DWQB_SIDE_CELL);
}

static int _Visit_Cell(DWQB_Part* part, const DWQB_Cell_Walk* w, DWQB_Line* rep, int flags)
{
    if (w->on_cell && !w->on_cell(rep, flags, w->user)) return 0;
    if (w->on_cell_line) {
        for (int i = 0; i < part->count; ++i) {
            DWQB_Part* child = part->children[i];
            if (!child || child->type == DWQB_RESULT_GROUP || !child->line) continue;
            DWQB_Line* line = child->line;
            if (_Is_Cell_Side(line, true, rep) &&
                !w->on_cell_line(line, rep, line->left_flags, w->user))
                return 0;
            if (_Is_Cell_Side(line, false, rep) &&
                !w->on_cell_line(line, rep, line->right_flags, w->user))
                return 0;
        }
    }
    if (w->after_cell && !w->after_cell(rep, flags, w->user)) return 0;
    return 1;
}

// A cell is visited at its representative line, once per distinct start bits.
int _Walk_Part_Cells(DWQB_Part* part, const DWQB_Cell_Walk* cell_walk)
{
    if (!part || !cell_walk || part->type != DWQB_RESULT_GROUP || !part->children) return 0;
    for (int i = 0; i < part->count; ++i) {
        DWQB_Part* child = part->children[i];
        if (!child || child->type == DWQB_RESULT_GROUP || !child->line) continue;
        DWQB_Line* L = child->line;
        bool left_cell = L->left_rep == L && (L->left_flags & DWQB_SIDE_CELL);
        bool right_cell = L->right_rep == L && (L->right_flags & DWQB_SIDE_CELL);
        if (left_cell) {
            if (!_Visit_Cell(part, cell_walk, L, L->left_flags)) return 0;
            bool distinct = ((L->left_flags ^ L->right_flags) & DWQB_SIDE_START_BITS) != 0;
            if (right_cell && distinct && !_Visit_Cell(part, cell_walk, L, L->right_flags))
                return 0;
        } else if (right_cell) {
            if (!_Visit_Cell(part, cell_walk, L, L->right_flags)) return 0;
        }
    }
    return 1;
}

int DWQB_Side_Cell_Index(const DWQB_Line* rep, int side_flags)
{
    if (!(side_flags & DWQB_SIDE_CELL) || !rep) return -1;
    const DWQB_Cells_Buffer* cells = &DWQB_Model.cells;
    for (int i = 0; i < cells->count; ++i)
        if (cells->pairs[i].line == rep &&
            ((side_flags ^ cells->pairs[i].flags) & DWQB_SIDE_START_BITS) == 0)
            return i;
    return -1;
}

// The cells of a line's two sides, right side first, with their signs.
struct Line_Cells {
    int    index[2];
    double sign[2];
};

static Line_Cells _Line_Cells(const DWQB_Line* line)
{
    Line_Cells c;
    c.index[0] = DWQB_Side_Cell_Index(line->right_rep, line->right_flags);
    c.sign[0] = (line->right_flags & DWQB_SIDE_RIGHT) ? -1.0 : 1.0;
    c.index[1] = DWQB_Side_Cell_Index(line->left_rep, line->left_flags);
    c.sign[1] = (line->left_flags & DWQB_SIDE_RIGHT) ? -1.0 : 1.0;
    return c;
}

// The line result and the side cells of a child visited by _Walk_Part;
// false for a child that is no line with a result.
static bool _Child_Cells(void* object, int type, DWQB_Line_Result** r, Line_Cells* c)
{
    if (type != DWQB_RESULT_LINE && type != DWQB_RESULT_LINE_KIND1) return false;
    DWQB_Line* line = (DWQB_Line*)object;
    *r = line ? line->result : nullptr;
    if (!*r) return false;
    *c = _Line_Cells(line);
    return true;
}

// Adds the flexibility int ds/t of a line to the matrix: on the diagonal of
// each cell it borders and, when it separates two cells, off the diagonal.
static void _Add_Flexibility(const Line_Cells& c, double flex)
{
    DWQB_Cells_Buffer* cells = &DWQB_Model.cells;
    int n = cells->count;
    double* M = cells->matrix;
    for (int s = 0; s < 2; ++s)
        if (c.index[s] >= 0) M[c.index[s] * n + c.index[s]] += flex;
    if (c.index[0] >= 0 && c.index[1] >= 0) {
        double shared = c.sign[0] * c.sign[1] * flex;
        M[c.index[0] * n + c.index[1]] += shared;
        M[c.index[1] * n + c.index[0]] += shared;
    }
}

int _Add_Line_To_Cell_Equations(void* object, int type, void*)
{
    DWQB_Line_Result* r;
    Line_Cells c;
    if (!_Child_Cells(object, type, &r, &c)) return 1;
    DWQB_Cells_Buffer* cells = &DWQB_Model.cells;
    int n = cells->count;
    double* V = cells->columns;
    for (int s = 0; s < 2; ++s) {
        int i = c.index[s];
        if (i < 0) continue;
        V[i] -= c.sign[s] * r->int_q1_t;
        V[n + i] -= c.sign[s] * r->int_q2_t;
        V[2 * n + i] -= c.sign[s] * (r->omega_a - r->omega_b);
    }
    _Add_Flexibility(c, r->flex);
    return 1;
}

int _Apply_Cell_Flows(void* object, int type, void*)
{
    DWQB_Line_Result* r;
    Line_Cells c;
    if (!_Child_Cells(object, type, &r, &c)) return 1;
    DWQB_Cells_Buffer* cells = &DWQB_Model.cells;
    int n = cells->count;
    const double* X = cells->columns;
    for (int s = 0; s < 2; ++s) {
        int i = c.index[s];
        if (i < 0) continue;
        double o = c.sign[s];
        r->q1_a += o * X[i];
        r->q1_b += o * X[i];
        r->q2_a += o * X[n + i];
        r->q2_b += o * X[n + i];
        r->psi_n += o * X[2 * n + i];
        r->psi += o * X[2 * n + i];
        r->omega_b -= o * X[2 * n + i] * r->flex;
    }
    return 1;
}

int _Add_Line_To_Warping_Cell_Equations(void* object, int type, void*)
{
    DWQB_Line_Result* r;
    Line_Cells c;
    if (!_Child_Cells(object, type, &r, &c)) return 1;
    double* V = DWQB_Model.cells.columns;
    for (int s = 0; s < 2; ++s)
        if (c.index[s] >= 0) V[c.index[s]] -= c.sign[s] * r->int_qw_t;
    _Add_Flexibility(c, r->flex);
    return 1;
}

int _Apply_Warping_Cell_Flows(void* object, int type, void*)
{
    DWQB_Line_Result* r;
    Line_Cells c;
    if (!_Child_Cells(object, type, &r, &c)) return 1;
    const double* X = DWQB_Model.cells.columns;
    for (int s = 0; s < 2; ++s) {
        if (c.index[s] < 0) continue;
        r->qw_a += c.sign[s] * X[c.index[s]];
        r->qw_b += c.sign[s] * X[c.index[s]];
    }
    return 1;
}

// Forward elimination and back substitution on up to three columns at once;
// the cell matrices are symmetric positive definite, so no pivoting is needed.
static void _Eliminate(double* M, double* const* V, int columns, int n)
{
    for (int i = 0; i < n; ++i) {
        double pivot = M[i * n + i];
        if (pivot == 0.0) continue;
        for (int j = i + 1; j < n; ++j) {
            if (M[j * n + j] == 0.0) continue;
            double c = M[j * n + i] / pivot;
            for (int k = i + 1; k < n; ++k)
                if (M[k * n + k] != 0.0) M[j * n + k] -= c * M[i * n + k];
            for (int v = 0; v < columns; ++v) V[v][j] -= c * V[v][i];
        }
    }
    for (int j = n - 1; j >= 0; --j) {
        double pivot = M[j * n + j];
        for (int v = 0; v < columns; ++v) {
            if (pivot == 0.0) {
                V[v][j] = 0.0;
                continue;
            }
            double sum = V[v][j];
            for (int k = j + 1; k < n; ++k)
                if (M[k * n + k] != 0.0) sum -= M[j * n + k] * V[v][k];
            V[v][j] = sum / pivot;
        }
    }
}

void _Solve_Cell_Equations(double* M, double* V, int n)
{
    if (!M || !V || n <= 0) return;
    double* columns[1] = {V};
    _Eliminate(M, columns, 1, n);
}

void _Solve_Cell_Equations_3(double* M, double* V1, double* V2, double* V3, int n, int k)
{
    if (!M || !V1 || n <= 0) return;
    if (k != 3 || !V2 || !V3) {
        _Solve_Cell_Equations(M, V1, n);
        return;
    }
    double* columns[3] = {V1, V2, V3};
    _Eliminate(M, columns, 3, n);
}
