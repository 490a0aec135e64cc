// alhaz.h - heat-affected zones of welded aluminium sections (EN 1999-1-1
// 6.1.6): which sections hold welds, the reduction factors of their alloy and
// the design strength the cross-section checks rest on.
//
// A section built of welded plates has a heat-affected zone of width b_haz
// (6.1.6.3) beside every weld, where the strength drops to rho_o,haz f_o and
// rho_u,haz f_u (6.1.6.2). The checks take every plate of such a section at
// the reduced strengths, a simplification on the safe side of 6.1.6.3:
//   f_d = min(rho_o,haz f_o / gamma_M1, rho_u,haz f_u / gamma_M2),
// with gamma_M1 the section factor of the position and gamma_M2 that of
// fracture in tension of the annex, i.e. N_o,Rd, N_c,Rd, M_o,Rd, V_Rd of
// 6.2.3 to 6.2.6 with A_haz = A rho_o,haz and N_u,Rd, M_u,Rd with
// A_eff = A rho_u,haz.
#ifndef KX_PROFILE_ALHAZ_H
#define KX_PROFILE_ALHAZ_H

#include <cstdio>

#include "profile/profrecord.h"

struct Alu_HAZ_Record {
    int    known;         // 1: rho_o,haz and rho_u,haz of the alloy are known
    double f_o, f_u;      // of the material (N/mm²)
    double rho_o_haz, rho_u_haz;
    double gamma_M1;      // the section factor the checks use
    double gamma_M2;      // fracture in tension (annex EN 1999)
    double f_o_d;         // rho_o,haz f_o / gamma_M1 (N/mm²)
    double f_u_d;         // rho_u,haz f_u / gamma_M2 (N/mm²)
    double f_d;           // the smaller of the two
};

// 1 for an aluminium section built of welded plates: a parametric profile
// without root radii, a box always (each of its parts holds a weld,
// EN 1999-1-1 6.1.4.4(3)). The c/t classification takes the welded limits of
// Table 6.2 for the same sections.
int Alu_Section_Welded(const Profile_Record* p);

// The heat-affected zone of the profile's section: 1 when it applies (a
// welded aluminium section other than a single flat or round bar), with the
// record filled; 0 else (record cleared). known is 0 where the alloy's
// factors are not known (strengths given by the user).
int Alu_HAZ_of(const Profile_Record* p, double gamma_M1, Alu_HAZ_Record* h);

// The strength the design strengths of the section's checks rest on, so that
// f/gamma is the design strength: f_y of the material, for a welded alloy
// f_d gamma_M1 (0 when the alloy's factors are not known: no check).
double Section_Resistance_Strength(const Profile_Record* p, double gamma_M1);

// b_haz of EN 1999-1-1 6.1.6.3(3) for MIG welding at an interpass
// temperature up to 60 °C: 20 mm up to t = 6 mm, 30 mm up to 12 mm, 35 mm up
// to 25 mm, 40 mm above (mm).
double Alu_HAZ_Width(double t);

// The lines of the heat-affected zone in the print list: the factors, b_haz
// of each plate thickness and f_d, of a record Alu_HAZ_of filled (answer 1).
void Alu_HAZ_Print(const Profile_Record* p, const Alu_HAZ_Record* h, FILE* file);

#endif
