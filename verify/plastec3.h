// plastec3.h - the plastic check of a standard profile (flat bar, I-like
// profiles, rectangular hollow section, circular tube) for one load
// combination after EN 1993-1-1 6.2: plastic resistances (6.2.3 to 6.2.6),
// torsion (6.2.7), shear with torsion (6.2.7(9)), the shear reduction factor
// rho (6.2.8), bending with axial force (6.2.9.1) and biaxial bending with
// the exponents alpha and beta (6.2.9.1(6)), after the c/t classification
// and the plate and shear buckling gates. Forces in N, N·mm and N·mm² (the
// units the position keeps), tension and the moments' own signs as given.
#ifndef KX_VERIFY_PLASTEC3_H
#define KX_VERIFY_PLASTEC3_H

#include "profile/profil.h"

#include <cstdio>

struct Road_Result;

// Results of the plastic check.
enum {
    PLASTIC_DONE = 0,          // checked (also: nothing to check, or stopped at a failed step)
    PLASTIC_FAILED = 1,        // the shear reduction left no area for the axial force
    PLASTIC_NOT_POSSIBLE = 2   // refused profile, plate or shear buckling, warping
};

// The utilisation stored for a check whose reduced area vanished, and the
// ratio of a force against a resistance of (nearly) nothing.
const double PLASTIC_NO_AREA = -1.0;
const double PLASTIC_FAILED_RATIO = 1000.0;

// check 0: only the plastic resistances are printed. The profile's derived
// values and plastic moduli are recomputed (written). All three outputs are 0
// on entry; ct_utilisation null: no c/t classification, else the c/t
// utilisation against the class-2 limits its resistances need. max_utilisation
// receives the larger of the c/t and the plastic utilisation (1000 when the
// check failed by a vanished area), utilisation the plastic one (-1 then).
// level: below 1 only the check lines, 1 short, 2 and more the derivation.
// The record (verify/sectiondata.h; may be null) receives the plastic
// utilisation (-1 when the area vanished), the same before the 1.001 rule
// (0 where the check gave none), and the reason of a refusal
// (PLASTIC_NOT_POSSIBLE) for standard error, one German line without the
// program's name ("" when the check was not refused or said it there itself,
// as the buckling gates do). A warping force (T_omega, B) refuses the check:
// its formulas hold no warping stresses.
int Verify_Plastic_EC3_6_2(Profile_Record* profile, double gamma_M0, int stability_flag,
                           int fire_flag, int check, double N, double M_y, double M_z, double V_y,
                           double V_z, double T_t, double T_omega, double B,
                           double* max_utilisation, double* utilisation, double* ct_utilisation,
                           FILE* file, int level, Road_Result* record);

// Whether the check takes the section: a flat bar, a doubly symmetric
// I-like profile (flanges equal within 10 %), a rectangular hollow section or
// a circular tube, never an imported section. The position hands a section
// it does not take to another plastic road.
int Plastic_EC3_6_2_Takes(const Profile_Record* profile);

// Forgets the section values the check keeps from one combination to the
// next (the record its last geometry check left): a run calls it at its start.
void Plastic_Forget_Section_Values(void);

// M_N/M_pl of a circular hollow section of outer diameter D and wall t (mm)
// under n = N/N_pl, fully plastic: the exact interaction of the annulus (the
// neutral axis found by bisection); 1 for n <= 0, 0 for n >= 1. For a thin
// wall it tends to cos(pi n/2).
double Annulus_Plastic_Moment_Ratio(double n, double D, double t);

#endif
