// dwqb_torsion.h - the torsion pass of the thin-walled engine: unit shear
// flows of the two shear forces, the sectorial coordinate about the model
// origin, the St. Venant flows of the closed cells and the closed-cell
// torsion constant, part by part, and at its end the warping pass.
// Each part's lines are visited in its ordered line list: walks that start at
// free ends, so that the static moments arriving at a node are known before
// the line that leaves it; a cut line (DWQB_ENTRY_CUT) opens a closed cell and
// starts from 0. The node fields flags (0x1000 static moments arrived, 0x2000
// omega assigned), omega, s_1, s_2 (S_eta, S_zeta) and mark (line ends still
// to be assigned) are the work areas.
#ifndef KX_DWQB_DWQB_TORSION_H
#define KX_DWQB_DWQB_TORSION_H

#include "dwqb/dwqb_model.h"

const int DWQB_NODE_MOMENTS = 0x1000;   // static moments have arrived
const int DWQB_NODE_OMEGA   = 0x2000;   // omega assigned

// The user record of the torsion walk.
struct DWQB_Torsion_Accumulator {
    DWQB_Section_Properties whole;   // of the root's section integrals
    // of the part's section integrals, with the centroid and principal axes
    // of its midline integrals and, in I_y, I_z, I_yz, its second moments
    // about the whole section's centroid
    DWQB_Section_Properties part;
    // int q1 dy, q2 dy, q1 dz, q2 dz, q1^2/t, q1 q2/t, q2^2/t ds, psi r ds
    double sums[8];
    int    cell_total;
};

// The pass; does nothing but the warping pass without a root. Returns 1.
int  _Calc_Torsion_Shear(void);
int  _Enter_Part_Torsion(DWQB_Part* part, void* accumulator);
int  _Init_Line_Torsion_Shear(DWQB_Shear_Entry* entry, void* accumulator);
int  _Leave_Part_Torsion(DWQB_Part* part, void* accumulator);
void _Calc_Part_Torsion_Shear(DWQB_Part* part, DWQB_Torsion_Accumulator* acc);
// Propagates omega from node to node through a part, shifting each line's
// pair to the value already reached at one of its nodes.
void _Calc_Part_Warping(DWQB_Part* part);
// Multiplies the line's psi_n by *factor (a double). Returns 1.
int  _Scale_Line_Cell_Flow(DWQB_Shear_Entry* entry, void* factor);
// The open-wall torsion constant of a line with its corner regions (0 without a line).
void _Line_Torsion_Constant(const DWQB_Line* line, double* out);
// Computes the whole-section record and resets the nodes. Returns 1.
int  _Init_Torsion_Root(DWQB_Part* root, void* accumulator);

// Enumerates the closed cells of a part into the cells buffer and clears its
// matrix and columns: the number of cells, or -1 when the buffer could not
// grow (a pending DWQB_ERROR_NO_MEMORY, told on standard error).
int  DWQB_Collect_Part_Cells(DWQB_Part* part);

// Resets the work fields of every node: flags, omega, s_1, s_2, s_omega 0 and
// mark = line_count.
void DWQB_Reset_Node_Work(void);

#endif
