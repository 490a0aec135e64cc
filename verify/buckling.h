// buckling.h - the gates before a plastic check of a standard profile: the
// c/t utilisation against the admissible class, the plate buckling checks by
// the class of the section and of its web plate, and the shear buckling check
// of an unstiffened web after EN 1993-1-1 6.2.6(6) (EN 1993-1-4 5.6(2) for
// stainless steel, EN 1999-1-1 6.5.5(2) for aluminium), which every road asks
// before it verifies a profile with webs.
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
// for a negative mode or an imported section). stability and fire are the
// switches of Calc_CT_Utilisation: a road that prints the c/t utilisation
// passes its own, so that the class its gate names is the class its list
// shows (stability 1: the class-3 limits not raised by EN 1993-1-1 5.5.2(9)).
int Check_Plate_Buckling_Class(const Profile_Record* profile, int mode, double N, double M_y,
                               double M_z, double gamma_M0, FILE* file, int level,
                               int stability = 1, int fire = 0);
// The same for the class of the web plate alone (every profile kind).
int Check_Web_Plate_Buckling_Class(const Profile_Record* profile, int mode, double N, double M_y,
                                   double M_z, double gamma_M0, FILE* file, int level);
// 1 when h_w/t_w exceeds 72 epsilon/eta + 0.001 (eta of EN 1993-1-5 from the
// national annex in force), also when the ratio is no number; lengths in mm.
int Check_Shear_Buckling(double h_w, double t_w, double f_y, double E, FILE* file, int level);
// The same gate for the plates of a profile (not imported) that carries a
// shear force (V_y or V_z not 0), by its material (a stainless grade of the
// list 52 epsilon/eta, EN 1993-1-4 5.6(2)) and each plate by the f_y of its
// own thickness, not the section's (that of its thickest plate): the web(s)
// of every family whose record gives webs (I-like, channel, Z, tee,
// rectangular hollow, box; h_w between the flanges, along the slope of a
// box's inclined webs) and, under V_y, the flanges of a rectangular hollow
// section or box between the webs; one line per plate. 0 for any other profile or without shear force.
// ratio (may be null) receives h_w/t_w of the web (of the first failing plate
// when a flange fails first), else 0.
int Check_Web_Shear_Buckling(const Profile_Record* profile, double V_y, double V_z, FILE* file,
                             int level, double* ratio);
// The line on standard error of a refusal by that gate: the plate that failed
// first ("Steg", "Flansch", "Flansch oben", "Flansch unten"), its ratio, the
// limit's rule and consequence (what is not verified). Nothing when no plate
// fails.
void Report_Shear_Buckling(const Profile_Record* profile, double V_y, double V_z,
                           const char* consequence);
// What that line names after "Nachweis: " (the position file and the load
// combination under verification, "ABCD0001_05.INP: Lk 3"), set by the run of a
// combination and cleared (null) after it.
void Shear_Buckling_Report_Context(const char* context);
// 1 for an imported section under shear, whose webs are not known: its shear
// buckling is not checked, which the line written into file (may be null) says.
int Shear_Buckling_Unchecked(const Profile_Record* profile, double V_y, double V_z, FILE* file);
// The refusal of a road that verifies stresses only, never the shear buckling
// resistance: 1 when a plate fails the gate, with its lines, "Nachweis nicht
// möglich" (level above 0) and one line on standard error; else 0, with the
// note of an imported section under shear.
int Refuse_Shear_Buckling(const Profile_Record* profile, double V_y, double V_z, FILE* file,
                          int level);

#endif
