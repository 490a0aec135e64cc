// dwqb_props.h - section properties of the thin-walled engine from a record
// of section integrals: the edge kernels that integrate an outline polygon,
// centroid, second moments, principal axes, third-order values, extreme
// fibre distances and elastic moduli.
// An integral record is the head of a DWQB_Part: outline_int (the ten area
// integrals of 1, y, z, y2, yz, z2, y3, y2z, yz2, z3 over the outline), its
// extents and thickness range, and midline_int (the same ten over the midline
// model). The first principal axis eta is the one that becomes the y axis for
// alpha = 0; alpha lies in [-pi/4, pi/4].
#ifndef KX_DWQB_DWQB_PROPS_H
#define KX_DWQB_DWQB_PROPS_H

#include "dwqb/dwqb_model.h"

// Adds the directed outline edge P1 -> P2 to the ten area integrals of rec and
// to its bounding box; *started 0 makes this edge start the box (and sets it).
// Over a closed counter-clockwise polygon the sums are the polygon's integrals.
void _Add_Outline_Edge_Integrals(DWQB_Part* rec, int* started, double y1, double z1, double y2,
                                 double z2);
// Signed int y3 dA and int y2 z^k dA (k = 0, 1) over the triangle (0,0), P1, P2;
// with _Edge_Moment_Z and _Edge_Moment_YZ they form the family of edge kernels.
double _Edge_Moment_Y3(double y1, double z1, double y2, double z2);
double _Edge_Moment_Y2Z(int k, double y1, double z1, double y2, double z2);

// Principal angle alpha in [-pi/4, pi/4] and the second moments I_1 about
// the axis eta at alpha and I_2 about zeta of a centroidal triple; alpha = 0
// (I_1 = I_y) when |I_yz| <= 1e-6 (|I_y| + |I_z|).
void DWQB_Principal_Axes(double I_y, double I_z, double I_yz, double* alpha, double* I_1,
                         double* I_2);
// The second moments of given section values, the other way round: the
// centroidal I_y, I_z, I_yz of the principal moments I_1, I_2 at the angle
// alpha, and those about the origin (I_y0, I_z0, I_yz0) by Steiner with the
// area A at (y_s, z_s). A section given on its own principal axes (centroid
// at the origin, alpha 0) keeps I_1, I_2 and 0 exactly.
void DWQB_Moments_Of_Given_Values(double A, double y_s, double z_s, double alpha, double I_1,
                                  double I_2, double* I_y, double* I_z, double* I_yz,
                                  double* I_y0, double* I_z0, double* I_yz0);

// The 38 properties of rec's section integrals; with a part, fields 27 to 38
// come from a walk over the outlines of that part's line results (else 0).
// A null out does nothing.
void _Calc_Section_Properties(DWQB_Part* part, const DWQB_Part* rec, DWQB_Section_Properties* out);
// The first 14 fields from rec's midline integrals; returns 0.
int  _Calc_Principal_Values(const DWQB_Part* rec, DWQB_Section_Properties* out);

// State of the extreme-value walk of _Calc_Section_Properties.
struct DWQB_Extreme_Walk {
    int    first;            // 1 until the first point was seen
    int    rotated;          // |alpha| > 1e-6
    double cos_a, sin_a;
    double y_s, z_s;
    double my_y, my_z;       // c_My = my_z (z - z_s) + my_y (y - y_s)
    double mz_y, mz_z;       // c_Mz likewise
    double min[4], max[4];   // c_My, c_Mz, eta, zeta
};
// Visits the line results (type 1) of part and its sub-parts recursively and
// updates the minima and maxima of c_My, c_Mz, eta and zeta.
void _Calc_Extreme_Values(const DWQB_Part* part, DWQB_Extreme_Walk* walk);

// Record of Apply_Init_Line_Shear_Constants: an edge integration that checks
// that every edge starts where the previous one ended.
struct DWQB_Shear_Constants_Record {
    int    started;
    int    id;               // id of the object integrated, for the message
    double value;            // a value of the object, for the message
    double sums[3];          // int 1, int y, int z
    double y_prev, z_prev;   // end of the previous edge
};
// Adds int 1, y, z of the edge to rec's sums; reports a gap to the previous
// edge on standard output. Returns 1.
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double u1,
                                    double u2, DWQB_Shear_Constants_Record* rec);

// The principal values of a symmetric second-moment triple, the larger first:
// true when neither is below 1e-6 times the other in absolute value.
bool DWQB_Principal_Values(double I_a, double I_b, double I_ab, double* l1, double* l2);

// Regularises a symmetric second-moment triple whose principal values differ
// by more than 1e6 (the smaller becomes 1e-6 times the larger, keeping its
// sign) and gives *k = 1/(product of the principal values) when that product
// is positive, else the product itself (0 for a null triple). Returns 1 when
// the triple was left unchanged, 0 when it was regularised.
int  _Invert_Inertia(double* I_a, double* I_b, double* I_ab, double* k);

#endif
