// dwqb_plain.h - the plain mode of the calculation: every plate is its chord
// between its two nodes with its mean thickness, the section one connected
// part; closed cells come from the cell search of dwqb_cells.h. It fills the
// same fields of DWQB_Section_Values as the outline mode, keeps the given
// values in the same way and builds no result tree.
// Line working values: the static-moment tables static_1 (int (z - z_c) dA)
// and static_2 (int (y - y_c) dA) at the stations 0, 0.1, ... 1.0 from a to
// b, the unit shear-flow tables flow_1 (shear force along z) and flow_2
// (along y) derived from them, the ends omega_a, omega_b of the normalised
// sectorial coordinate about the shear centre and the cell-flow share.
#ifndef KX_DWQB_DWQB_PLAIN_H
#define KX_DWQB_DWQB_PLAIN_H

#include "dwqb/dwqb_model.h"

// The plain mode of DWQB_Calculate (every plate its chord with its mean
// thickness): 0, or the error code (4 disconnected, 5
// singular principal moment, 7/8 cell search refused, 8 cell equations
// without memory).
int  _Calculate_Plain(void);
// Second moments, principal axes and moduli of the midline model into
// DWQB_Section_Values (given values kept under flag 0x2); sets the pending
// error 5 when a principal moment is below 0.0001 cm4. The thin-walled
// centroidal moments go to thin[3] (I_y, I_z, I_yz).
void _Calc_Principal_Axes(double thin[3]);
// Exact second moments of the rectangle of a line (its chord, width t_mean)
// about the origin and about (y_c, z_c): {I_y, I_z, I_yz} each.
void _Plate_Rectangle_Moments(const DWQB_Line* line, double y_c, double z_c, double origin[3],
                              double centroid[3]);
// The sectorial coordinate, shear centre and warping constants.
void _Calc_Plain_Warping(const double thin[3]);
// The next line of the static-moment walk and its start node: a node with one
// unprocessed line, else the first unprocessed line of a cell not yet cut
// (cut[] flags per cell). Null when every line is processed.
DWQB_Line* _Next_Walk_Start(DWQB_Node** start, int* cut);
// The next line of a cell chain after *edge (the first for a null *edge) and
// the sign of its direction a -> b in the cell's circulation; null at the end.
DWQB_Line* _Next_Cell_Walk_Line(int cell, DWQB_Cell_Edge** edge, double* sign);

#endif
