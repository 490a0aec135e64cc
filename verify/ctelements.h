// ctelements.h - the c/t check of a standard profile by the elements of its
// line model: each element's limits of classes 1, 2 and 3 from the stresses
// at its two ends (EN 1993-1-1 Table 5.2 with k_sigma of EN 1993-1-5 Tables
// 4.1 and 4.2, or the DIN 18800 values), its c/t ratio divided by them, and
// the largest utilisations of the outstand and the internal elements.
// Stresses in N/mm² (compression negative), strengths in N/mm².
#ifndef KX_VERIFY_CTELEMENTS_H
#define KX_VERIFY_CTELEMENTS_H

#include "dwqb/dwqb_lmtables.h"
#include "profile/profil.h"

#include <cstdio>

// Flags of the check.
enum {
    CT_REDUCE_CLASS3 = 1,      // EN: raise epsilon of class 3 for a compression below f_y/gamma
    CT_NO_NEGATIVE_PSI = 2,    // every element as if its stress ratio were not negative
    CT_EPSILON_FACTOR = 4      // multiply epsilon by the factor
};

struct CT_Check_Params {
    int    code;     // low 16 bits 1: steel after EN 1993; any other: DIN 18800
    int    flags;
    double f_y;
    double gamma;
    double factor;   // for epsilon
    const Line_Model_Tables* store;   // null: the current line model
};

struct CT_Element_Input {
    int    code, flags;
    int    kind;     // -2 none, -1 circular tube, 0 and 1 outstand, 2 internal
    double f_y, gamma;
    double sigma_a, sigma_b;
    double unused;   // 1.0, not read
    double factor;
};

// epsilon, alpha, psi, k_sigma and the limits of classes 1, 2, 3; preset
// {1, 1, 1, 0, 0, 0, 0}.
struct CT_Limit_Values {
    double epsilon, alpha, psi, k_sigma;
    double limit[3];
};

// 0 without input, else 1 (the output may be null).
int CT_Element_Limits(const CT_Element_Input* input, CT_Limit_Values* output);
// The largest utilisations for the class 1, 2, 3 limits over the outstand
// elements, then over the internal elements and tubes, then over all: 1 when
// both pointers are given (the output is zeroed first), else 0; also 0 for a
// store other than the current line model.
int CT_Element_Utilisations(const CT_Check_Params* params, double utilisations[9]);
// The check with its protocol for the forces in kN, kNm and kNm²: mode below
// 1 against the class-3 limits, from 1 against the class-2 limits. 0 done
// (the utilisation, when above 0.001, is stored through utilisation), 1 when
// the element utilisations cannot be computed.
int CT_Check_by_Elements(Profile_Record* profile, double gamma_M0, int stability, int fire,
                         double fire_factor, int mode, double N, double M_y, double M_z,
                         double V_y, double V_z, double T_t, double T_w, double B,
                         double* utilisation, FILE* file, int level);

#endif
