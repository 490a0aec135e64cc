// dwqb_walks.h - walks over outline segments and the outline of one plate,
// and two line readers of the engine's interface.
#ifndef KX_DWQB_DWQB_WALKS_H
#define KX_DWQB_DWQB_WALKS_H

#include "dwqb/dwqb_model.h"

// The segment in max(1, n) pieces of equal steps in t on its polygon
// (DWQB_Outline_Chord_Point; n < 0: the polygon's edges, DWQB_Outline_Chords);
// u runs linearly from u_1 to u_2. 0 for a null segment or callback, or when
// the callback returns 0; else the last callback's result.
int _Walk_Outline_Segment(const DWQB_Outline_Segment* seg, int n, DWQB_Piece_Callback callback,
                          void* user);
// The outline of the part of the plate at line parameters u <= u_cut, closed
// along the cut through the midline point at u_cut (limited to [-1, 1]).
// 0 for a null line or when the callback returns 0, else 1.
int _Walk_Line_Outline_Cut(DWQB_Line* line, double u_cut, DWQB_Piece_Callback callback,
                           void* user);
// Record of the coefficient range over the outlines: the first-value flag
// (1 until the first point), the force reference point (kind 0 model, 1 the
// centroid, 2 the shear centre) and axes (kind 1 the principal axes turned by
// the angle, else the angle), and the three minima and maxima of c_N, c_1, c_2.
struct DWQB_Outline_Range {
    int     first;
    int     ref_kind;
    int     axis_kind;
    double  y_ref, z_ref;
    double  axis_angle;
    double* min;
    double* max;
};
// Child visitor (user: the range): widens the range by the normal-stress
// coefficients of DWQB_Normal_Stress_Coefficients at the points of the line's
// used outline segments, a straight one at its two ends, an arc at max(1,
// subdiv) + 1 points of equal steps in t. Lines of kind 1, children that are
// no line and a null range are skipped. Returns 1.
int _Line_Outline_Coefficient_Range(void* object, int type, void* user);
// The plate-chain values of a line: 1, or 0 (nothing written) when the id is unknown.
int DWQB_Get_Line_Chain(int id, int* support, int* chain_first, int* chain_dir_a,
                        double* cut_a, int* chain_last, int* chain_dir_b, double* cut_b,
                        double* chain_width, double* chain_t);
// The line's position in the ordered line lists of the result tree: its entry
// number (from 1) + 1000 * (start kind) + 10000 for a cut line, negative (and
// *sign -1) when the line is walked from b to a. 0 (and *sign 0) for an
// unknown id; the number of all entries (and *sign 1) for a line in no list.
int DWQB_Line_Code(int id, int* sign);
// The per-entry step of DWQB_Line_Code (user: its record): 1 to go on, 0 at
// the wanted line after storing its code and sign.
int _Line_Code_Visitor(DWQB_Shear_Entry* entry, void* user);

#endif
