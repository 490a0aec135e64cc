// dwqb_summary.h - the section summary of an outline-mode calculation: what a
// report or a check of the section needs besides DWQB_Section_Values
// (extents and widths in model and principal axes, radii of gyration,
// absolute moduli with their governing minima, shear centre, warping moduli,
// the split of the torsion constant, shear areas, Wagner coefficients).
// All values cm based; a = 1/A when |A| > 0.001, else 0.
#ifndef KX_DWQB_DWQB_SUMMARY_H
#define KX_DWQB_DWQB_SUMMARY_H

#include "dwqb/dwqb_model.h"

struct DWQB_Section_Summary {
    int    part_count;
    int    cell_count;
    double y_min, y_max, z_min, z_max;
    double e_y_min, e_y_max, e_z_min, e_z_max;
    double eta_min, eta_max, zeta_min, zeta_max;
    double width_y, width_z, width_eta, width_zeta;
    double t_min, t_max;
    double outer_length, inner_length, total_length;
    double A;
    double y_s, z_s, alpha;
    double I_y0, I_z0, I_yz0;
    double I_y, I_z, I_yz;
    double i_y, i_z, i_yz;
    double W_y_max, W_y_min, W_z_max, W_z_min;   // absolute values
    double W_y, W_z;                             // the smaller of each pair
    double I_1, I_2, I_p;
    double I_M;                                  // polar moment about the shear centre
    double i_1, i_2, i_p;
    double W_1_max, W_1_min, W_2_max, W_2_min;   // absolute values
    double W_1, W_2;
    double y_M, z_M;
    double e_y_M, e_z_M;                         // shear centre minus centroid
    double eta_M, zeta_M;                        // ... in principal axes
    double I_w0, I_w;
    double c_w;
    double I_yw, I_zw;
    double omega_min, omega_max;
    double W_w_min, W_w_max, W_w;
    double I_T, I_T_open, I_T_cells;
    double k_1, k_2, k_12;
    double A_v1, A_v2;
    double k_y, k_z;
    double A_vy, A_vz;
    double i_M;
    double beta_1, beta_2;
    double r_w;
};
static_assert(sizeof(DWQB_Section_Summary) == 2 * sizeof(int) + 85 * sizeof(double),
              "the summary is two ints and 85 doubles");

// The summary of the last outline-mode calculation: 1, or 0 (and the record
// cleared) without a result tree and its blocks; a null out gives 0.
int DWQB_Get_Section_Summary(DWQB_Section_Summary* out);
// Fills out from the root of the result tree, a section-properties block and
// a warping-values block. Returns 1.
int _Fill_Section_Summary(DWQB_Section_Summary* out, const DWQB_Part* root,
                          const DWQB_Section_Properties* P, const DWQB_Warping_Values* W);

#endif
