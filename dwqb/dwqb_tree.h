// dwqb_tree.h - walks over the result tree of a calculation and the
// equations of its closed cells.
// The tree: the root (type 3) holds the parts (type 3); a part holds its line
// results (type 1 plate line, type 2 line of kind 1) and its ordered line list
// (the shear entries) in which the torsion and shear passes visit the lines.
// A walk descriptor names an operation for each stage; a missing operation is
// skipped, a result of 0 stops the walk.
// Cells: a side of a line faces a closed cell when its flag word has
// DWQB_SIDE_CELL; the cell is identified by the side's representative line
// and its bits DWQB_SIDE_START_BITS. The circulating flow of a cell adds to a
// line's flow from a to b with o = +1 on a left side and -1 on a right side
// (DWQB_SIDE_RIGHT), because a cell is walked counter-clockwise.
#ifndef KX_DWQB_DWQB_TREE_H
#define KX_DWQB_DWQB_TREE_H

#include "dwqb/dwqb_model.h"

struct DWQB_Walk {
    int (*enter_root)(DWQB_Part* root, void* user);
    int (*enter_part)(DWQB_Part* part, void* user);
    // object: the line of a line result, or the child array of a sub-part
    int (*visit_child)(void* object, int type, void* user);
    int (*visit_entry)(DWQB_Shear_Entry* entry, void* user);
    int (*leave_part)(DWQB_Part* part, void* user);
    int (*leave_root)(DWQB_Part* root, void* user);
    void* root_user;
    void* part_user;
    void* child_user;
    void* entry_user;
};

struct DWQB_Cell_Walk {
    int (*on_cell)(DWQB_Line* rep, int side_flags, void* user);
    int (*on_cell_line)(DWQB_Line* line, DWQB_Line* rep, int side_flags, void* user);
    int (*after_cell)(DWQB_Line* rep, int side_flags, void* user);
    void* user;
};

// One part: enter_part, visit_child for every child, visit_entry for every
// entry, leave_part (its result made 0/1; 1 without it). 0 for a null part,
// one that is no group, or when an operation returns 0. Sub-parts are not
// descended into.
int _Walk_Part(DWQB_Part* part, const DWQB_Walk* walk);
// The root of the current calculation: enter_root, every part as _Walk_Part
// (only when a part-level operation is set; a null child or one that is no
// part stops the walk with 0), leave_root (1 without it). 0 without a root.
int _Walk_Result_Tree(const DWQB_Walk* walk);
// Enumerates the closed cells of a part: on_cell, on_cell_line for every
// bordering line side, after_cell. 0 for a null part, one that is no group or
// has no children, or when an operation returns 0; else 1.
int _Walk_Part_Cells(DWQB_Part* part, const DWQB_Cell_Walk* cell_walk);

// The index in the cells buffer of the cell a side faces, or -1.
int DWQB_Side_Cell_Index(const DWQB_Line* rep, int side_flags);

// Child visitors for _Walk_Part (object is the line of a line result; other
// children are skipped). Each returns 1. The cells buffer (DWQB_Model.cells)
// holds the cells of the part and, zeroed beforehand, the matrix and columns.
int _Add_Line_To_Cell_Equations(void* object, int type, void* user);
int _Apply_Cell_Flows(void* object, int type, void* user);
int _Add_Line_To_Warping_Cell_Equations(void* object, int type, void* user);
int _Apply_Warping_Cell_Flows(void* object, int type, void* user);

// Gauss elimination without pivoting on the dense n x n matrix M (row order),
// in place; V (or V1, V2, V3 with k = 3; V1 only for any other k) is replaced
// by the solution. Rows whose diagonal is exactly 0 are left out and their
// unknowns are 0.
void _Solve_Cell_Equations(double* M, double* V, int n);
void _Solve_Cell_Equations_3(double* M, double* V1, double* V2, double* V3, int n, int k);

#endif
