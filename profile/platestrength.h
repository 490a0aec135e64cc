// platestrength.h - the yield strength of one plate of a section by its own
// thickness. A section's material is evaluated at its thickest plate, whose
// strength is the lowest and governs the resistances; the c/t limits of EN
// 1993-1-1 Table 5.2 (epsilon = (235/f_y)^0.5 of the part considered), of EN
// 1993-1-4 Table 5.2 and of EN 1999-1-1 Table 6.2, and the shear buckling
// limit of EN 1993-1-5 5.1(2), take the strength of the plate itself: a
// 12 mm S355 web beside 45 mm flanges is classified with 355 N/mm², the
// flanges with 335 (EN 1993-1-1 Table 3.1).
#ifndef KX_PROFILE_PLATESTRENGTH_H
#define KX_PROFILE_PLATESTRENGTH_H

#include "profile/material.h"

// f_y (aluminium: f_o) of a plate of t mm of the section's material: the
// material evaluated at t as the section's was at its thickest plate, for
// every family. Where that evaluation fails or gives no strength, the
// section's own value. 0 without a material.
double Plate_Yield_Strength(const Material_Record* section, double t);

#endif
