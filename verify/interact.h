// interact.h - closed plastic interaction formulas of five standard shapes
// for an axial force N, a bending moment M and a shear force V (the plane
// case of the cross-section check): the plastic resistances are reduced for
// shear, then for axial force, and the limit moment and a utilisation come
// back. Shape values in the consistent units of the section data; q[4] is the
// design yield strength f_yd (already divided by gamma_M).
#ifndef KX_VERIFY_INTERACT_H
#define KX_VERIFY_INTERACT_H

#include <cstdint>

// Shape codes (the standard-shape code of the section request).
enum {
    SHAPE_I_SYMMETRIC = 1,   // q: A, web height, web thickness, W_pl, f_yd
    SHAPE_I_UNEQUAL = 2,     // q: flange area a, flange area b, web area, lever, f_yd
    SHAPE_I_OR_BOX = 3,      // q: A, web area (all webs), depth, -, f_yd
    SHAPE_I_WEAK_AXIS = 4,   // q: flange area, web area, flange width, -, f_yd, modulus of the cap
    SHAPE_TUBE = 5           // q: diameter, wall thickness, -, -, f_yd, modulus of the cap
};

// Results: 0 evaluated; a single resistance exceeded: 1 axial force, 2 shear,
// 3 axial force of the unequal-flanged I (signed n), 4 plastic moment of the
// tube; 5 a shape value that a formula divides by is zero, negative or no
// number (U 1000, flag 1); -1 an unknown shape code (U 0).
enum {
    INTERACTION_DONE = 0, INTERACTION_AXIAL = 1, INTERACTION_SHEAR = 2,
    INTERACTION_AXIAL_SIGNED = 3, INTERACTION_TUBE_MOMENT = 4, INTERACTION_BAD_VALUES = 5,
    INTERACTION_UNKNOWN_SHAPE = -1
};

// M_Rd receives the limit moment with the sign of M, flag 1 when the section
// fails, U the utilisation max(|V/V_Rd|, |n|, |M/M_Rd|); error (two doubles,
// may be null) the ratio and the limit of an exceeded single resistance. On
// a failed single resistance M_Rd = M and the flag stays 0. The option pair
// and the log value are not used.
int Check_Interaction_Standard_Shape(const uint32_t* option_pair, double N, double M, double V,
                                     const double q[6], int shape, double* M_Rd, int* flag,
                                     double* U, double* error, int log);

#endif
