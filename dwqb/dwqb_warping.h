// dwqb_warping.h - the warping pass of the thin-walled engine: warping
// integrals of every line, normalisation of omega part by part (its mean over
// the part's midline area becomes 0; several parts are then referred to one
// common pole), shear centre and warping constant of the section.
// Warping integrals of a record, in this order: int omega, y omega, z omega,
// omega^2, y^2 omega, y z omega, z^2 omega dA over the midline (dA = t ds).
#ifndef KX_DWQB_DWQB_WARPING_H
#define KX_DWQB_DWQB_WARPING_H

#include "dwqb/dwqb_model.h"

// The user record of the normalisation walk.
struct DWQB_Warping_Shift {
    DWQB_Part* root;
    double     omega_bar;   // mean shift of the current part
    double     y_r, z_r;    // reference point of the normalisation
    // multi-part sums of the parts' midline (J) and outline (K) second
    // moments, alone and weighted with the parts' own shear centres
    double     J_z, J_y, J_yz, J_y_yM, J_yz_yM, J_yz_zM, J_z_zM;
    double     K_z, K_y, K_yz, K_y_yM, K_yz_yM, K_yz_zM, K_z_zM;
    double     P_y, P_z;    // the common pole
    int        pass;
    int        part_count;
};

// The pass: line integrals, sums, normalisation, the section's warping values.
// Returns 1.
int  _Calc_Warping(void);
// Adds the warping integrals of every child to its parent, groups first.
void _Sum_Warping_Integrals(DWQB_Part* part);
// enter_part of the normalisation walk. Returns 1.
int  _Enter_Part_Warping(DWQB_Part* part, void* shift);
void _Shift_Part_Warping(DWQB_Part* part, DWQB_Warping_Shift* shift);
// visit_entry of the normalisation walk. Returns 1.
int  _Shift_Line_Warping(DWQB_Shear_Entry* entry, void* shift);
// Shear centre, warping constants, sectorial products and r_w of a record's
// midline and warping integrals. A null out does nothing.
void _Calc_Shear_Centre(const DWQB_Part* rec, DWQB_Warping_Values* out);

#endif
