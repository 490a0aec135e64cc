// ctsingle.h - c/t checks of single plates and stiffeners and the width test of
// the flanges of I-like profiles. Lengths in mm, forces in N (compression
// positive), strengths in N/mm².
#ifndef KX_VERIFY_CTSINGLE_H
#define KX_VERIFY_CTSINGLE_H

#include "profile/profil.h"

#include <cstdio>

// The class 0 to 4 of a uniformly compressed plate b x t of the CT_Part_Kind
// kind (0 for a width or thickness below 0.001); the class-3 limit is raised
// for sigma_com = N/(b t) below f_y/gamma_M0.
int CT_Classify_Single_Plate(int kind, double b, double t, double f_y, double N, double gamma_M0,
                             FILE* file, int level);

// 1 when the stiffener b_s x t_s (an outstand in uniform compression) is class
// 4, at risk of local buckling; else 0. The two ints have no effect.
int CT_Check_Stiffener(double b_s, double t_s, double f_y, int unused_1, int unused_2, double N,
                       double gamma_M0, FILE* file, int level);

// 1 when a flange of a parametric I-like profile is narrower than three web
// thicknesses plus its two weld legs (welded) or root radii (rolled).
int Flange_Too_Narrow(const Profile_Record* profile);

#endif
