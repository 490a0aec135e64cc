// dwqb_sums.h - group sums of the result tree, midline integrals of a line,
// plastic moduli with their equal-area axes, and the plate chains.
// A plate chain is a run of collinear lines between its supports (nodes with
// more than two lines, or kinks of 0.1 rad and more); its clear width and
// mean thickness feed the c/t classification. Support types of a chain
// (the first line of the chain carries the value, every further line its
// negative): 3 both ends supported, 1 only the start end, 2 only the far
// end, 0 both free (the lines are left as they are), -2 a line of kind 1 in
// the outline mode (no chain).
#ifndef KX_DWQB_DWQB_SUMS_H
#define KX_DWQB_DWQB_SUMS_H

#include "dwqb/dwqb_model.h"

// Clears every value of a result record after its header (type, counts, links).
void DWQB_Clear_Integrals(DWQB_Part* rec);

// Adds up the children of a group (type 3; groups among them first): every
// child its midline integrals, I_T_open, I_T_corner and outline lengths; a
// child of type other than 2 also its outline integrals, extents and
// thickness range. Records of other types are left alone.
void _Sum_Result_Group(DWQB_Part* group);

// The integrals over the midline band of a line from end a (e = -1) to the
// point at parameter e (e = +1: end b), thickness linear from t_a to t_b, in
// model axes: area, int t y, int t z, int t y2, int t z2, int t y z ds. The
// last four outputs may be null; a null line gives zeros.
void _Line_Midline_Integrals(const DWQB_Line* line, double e, double* area, double* t_y,
                             double* t_z, double* t_yy, double* t_zz, double* t_yz);

// y_pl, z_pl, W_pl_y and W_pl_z of DWQB_Section_Values for the midline model,
// starting the equal-area search at (y_0, z_0); A is the section's area.
void _Calc_Plastic_Moduli(double A, double y_0, double z_0);

// Puts back the plastic values the caller gave: the equal-area axes with flag
// 0x2, both moduli with flag 0x10 when neither given one is 0.
void DWQB_Keep_Given_Plastic_Values(void);

// The continuation of the chain of first at node: the first line in list
// order other than previous with an end at node, not joining first's two
// nodes, and within 0.1 rad of first's direction (either sense). Null if none.
DWQB_Line* _Next_Chain_Line(DWQB_Line* first, DWQB_Line* previous, DWQB_Node* node);

// Sets the chain values of every line (outline 1: the fillets at supported
// ends shorten a chain, pass 0 by the larger share, pass 1 by the smaller).
// Returns the number of chains.
int _Set_Plate_Chains(int outline, int pass);

#endif
