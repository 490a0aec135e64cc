// stiffsec.h - a stiffened section: a parametrised profile with rows of
// stiffeners on its web and flanges, openings in those plates and up to 50
// stress points; its section values in the print list and the stresses at
// its points. The plate model, stiffeners, openings and the location of the
// points are the thin-walled engine's (dwqb/dwqb_shapes.h).
#ifndef KX_PROFILE_STIFFSEC_H
#define KX_PROFILE_STIFFSEC_H

#include <cstdio>

#include "dwqb/dwqb_shapes.h"
#include "profile/profil.h"

struct Stiffened_Section_Record {
    Profile_Record profile;
    Stiffener_Row  rows[STIFFENER_ROWS];
    Plate_Openings openings;
    int            l_mirrored;
    int            point_count;   // 0 .. STRESS_POINTS
    Stress_Point   points[STRESS_POINTS];
};

// Clears the profile and everything else (the record must start zeroed or
// initialised: its profile is cleared, which frees what it holds).
void Stiffened_Section_Init(Stiffened_Section_Record* record);
void Force_Set_Clear(double forces[6]);

// "Querschnittswerte" line(s) of the stiffened section (style 0 or no file:
// nothing printed): 0, 1 when the values cannot be computed (with a file, a
// failure line), or the geometry check's code.
int Print_Section_Values(Stiffened_Section_Record* record, Profile_Record* profile, FILE* print,
                         int style, int with_wpl);
// Without forces: locates and evaluates the points. With forces (N, M_y, V_z,
// M_z, V_y, T_t in N and N mm): sigma, tau, sigma_v of every point in use
// (N/mm2), the torsion moment included. 0, or 1 on failure.
int Stiffened_Section_Point_Stresses(Stiffened_Section_Record* record, const double forces[6],
                                     FILE* print);

#endif
