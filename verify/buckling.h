// buckling.h - the gates before a plastic check of a standard profile: the
// c/t utilisation against the admissible class, the plate buckling checks by
// the class of the section and of its web plate, and the shear buckling check
// of an unstiffened web after EN 1993-1-1 6.2.6(6), which the plastic check
// and the line-model methods both ask before they verify an I-like profile.
// A mode selects the admissible class: 0 class 3 (elastic method), above 0
// class 2 (plastic resistances), below 0 the check is off. Forces in N and
// N·mm with the signs of the c/t classification (ctprofile.h).
#ifndef KX_VERIFY_BUCKLING_H
#define KX_VERIFY_BUCKLING_H

#include "profile/profil.h"

#include <cstdio>

// The c/t utilisation with respect to the admissible class; 0 for a negative
// mode or an imported section. The classification writes its own protocol.
double Calc_CT_Utilisation(const Profile_Record* profile, int mode, double N, double M_y,
                           double M_z, double gamma_M0, int stability, int fire, FILE* file,
                           int level);
// 1 when the class of the section exceeds the admissible class, else 0 (also
// for a negative mode or an imported section).
int Check_Plate_Buckling_Class(const Profile_Record* profile, int mode, double N, double M_y,
                               double M_z, double gamma_M0, FILE* file, int level);
// The same for the class of the web plate alone (every profile kind).
int Check_Web_Plate_Buckling_Class(const Profile_Record* profile, int mode, double N, double M_y,
                                   double M_z, double gamma_M0, FILE* file, int level);
// 1 when h_w/t_w exceeds 72 epsilon/eta + 0.001 (eta of EN 1993-1-5 from the
// national annex in force), also when the ratio is no number; lengths in mm.
int Check_Shear_Buckling(double h_w, double t_w, double f_y, double E, FILE* file, int level);
// The same gate for the web of an I-like profile (not imported) that carries a
// shear force (V_y or V_z not 0): h_w = h - t_fo - t_fu, t_w and the material
// of the profile; 0 for any other profile or without shear force. ratio (may
// be null) receives h_w/t_w of a gated web, else 0.
int Check_Web_Shear_Buckling(const Profile_Record* profile, double V_y, double V_z, FILE* file,
                             int level, double* ratio);

#endif
