// dwqb_warpshear.h - the warping shear pass of the thin-walled engine: the
// unit shear flow q_w of a unit warping torsion moment, q_w = -S_w / I_w with
// S_w the sectorial static moment of the normalised omega about the shear
// centre, closed cells made compatible (closed int q_w/t ds = 0), and the
// range of that omega over the section.
#ifndef KX_DWQB_DWQB_WARPSHEAR_H
#define KX_DWQB_DWQB_WARPSHEAR_H

#include "dwqb/dwqb_model.h"

// The user record of the pass.
struct DWQB_Warping_Shear_Accumulator {
    DWQB_Warping_Values whole;   // of the root; I_w 0 below the warping threshold
    double     sums[3];          // int q_w dy, int q_w dz, int q_w^2/t ds
    DWQB_Part* root;
    double     part_min, part_max;   // the current part's omega range
    int        part_valid;
    int        root_valid;
};

// The pass; nothing without a root. Returns 1.
int _Calc_Warping_Shear(void);
int _Enter_Warping_Shear_Root(DWQB_Part* root, void* accumulator);
int _Enter_Part_Warping_Shear(DWQB_Part* part, void* accumulator);
int _Init_Line_Warping_Shear(DWQB_Shear_Entry* entry, void* accumulator);
int _Calc_Part_Warping_Shear(DWQB_Part* part, void* accumulator);

#endif
