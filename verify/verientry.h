// verientry.h - the entry of the verification core for one load combination:
// negligible forces, the refusals of method and section, the closed-form
// elastic check of compact flat bars and round bars, and the road of every
// other section through its thin-walled line model. Forces in kN, kNm and
// kNm²; stresses in N/mm². The run-wide options that the line-model check
// reads (node stress files, strain iteration, load combination) are
// veriopts.h's.
#ifndef KX_VERIFY_VERIENTRY_H
#define KX_VERIFY_VERIENTRY_H

#include "profile/profdesc.h"
#include "profile/profil.h"
#include "verify/linever.h"
#include "verify/sectiondata.h"

#include <cstdio>

// Bits of the result word.
enum {
    VERIFY_ELASTIC_DONE = 0x100,     // the check was carried out
    VERIFY_PLASTIC_FAILED = 0x8000,
    VERIFY_PLASTIC_PRESENT = 0x4000, // a plastic utilisation is present
    VERIFY_CLASS_3 = 0x100000,       // with it: the section is class 3 for these forces, so
                                     // its resistance is the elastic one (verify/crosscheck.h)
    VERIFY_GRADE_MISMATCH = 0x80000  // f_y of the material differs from its grade's
};

// Modes of the check.
enum { VERIFY_ELASTIC = 0, VERIFY_PARTIAL_FORCES = 1, VERIFY_STRAIN_ITERATION = 2 };

// The line-model verification of a built section (description, options,
// verification flag, gamma_M, tube flag, N, M_y, M_z, V_y, V_z, T_t, T_omega,
// B in kN, kNm, kNm², eight outputs (each may be null), print list, level,
// result record (may be null: its U before the 1.001 rule, left 0 by one
// that knows none, and its reason where it refused)) -> result word.
// Verify_Line_Model_Section (verify/linever.h) at first; another may be
// installed, and with none (null) every section of the line-model road is
// not verified (result 0).
typedef int (*Line_Model_Verifier)(Profile_Description* section,
                                   const Line_Model_Options* options, int verification,
                                   double gamma_M, int tube, double N, double M_y, double M_z,
                                   double V_y, double V_z, double T_t, double T_omega, double B,
                                   double* U_max, double* U, double* U_ct, double* sigma_1,
                                   double* sigma_2, double* tau, double* sigma_v, double* M_pl,
                                   FILE* file, int level, Road_Result* record);
void Set_Line_Model_Verifier(Line_Model_Verifier verifier);

// The check of one load combination. stability: no raised class-3 limits in
// the c/t classification; with_E: epsilon with the material's E;
// verification 0: stresses only. Outputs (each may be null): U, U_sigma,
// U_c/t (null: no classification), sigma_max, sigma_min, tau, sigma_v and an
// eighth value (0 on the closed-form road). Returns the result word: 0 not
// verified (refused, the section cannot be built or checked), the bits above
// or the line-model check's word. All forces negligible: the note, the done
// bit (with the plastic bit in the plastic modes) and every output 0. The
// record (may be null) receives U_sigma, the same before the 1.001 rule
// (Unrounded_Utilisation; 0 where the check gave none), which the caller
// stores beside the judged U_sigma so that of two combinations both judged 1
// the larger names the governing one, and the reason of a refusal. The run
// decides what becomes of the warping forces before (app/loadcomb.h): the
// closed forms of a bar refuse one that reaches them.
int Verify_Section_Stresses(Profile_Record* profile, double gamma_M0, int stability, int with_E,
                            int verification, int mode, double N, double M_y, double M_z,
                            double V_y, double V_z, double T_t, double T_omega, double B,
                            double* U, double* U_sigma, double* U_ct, double* sigma_max,
                            double* sigma_min, double* tau, double* sigma_v, double* out_8,
                            FILE* file, int level, Road_Result* record);

#endif
