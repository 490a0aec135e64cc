// Design forces per unit length of a weld on its effective throat area, their
// resultant, and the design strengths of the weld metal (EN 1993-1-8 4.5.3):
// f_vw,d = f_u/(√3 β_w γ_M2) of the simplified method, f_1w,d = f_u/(β_w γ_M2)
// and f_2w,d = 0.9 f_u/γ_M2 of the directional method. The weaker plate
// joined governs f_u and β_w.
#ifndef KX_CONNECTIONS_WELDFORCE_H
#define KX_CONNECTIONS_WELDFORCE_H

#include <cstdio>

#include "connections/weldrec.h"

// f_u and β_w of the governing (weaker) plate of the pair.
void Weld_Governing_Strength(const Plate_Record* plate1, const Plate_Record* plate2,
                             double* f_u, double* beta_w);
// γ_M2 of the joint's partial factors (reloaded from the annex when they follow
// it); 0 without a record.
double Weld_Joint_Gamma_M2(const Weld_Joint* joint);
// γ_M0 of the joint's partial factors, likewise; 0 without a record.
double Weld_Joint_Gamma_M0(const Weld_Joint* joint);
// 1 (with a print-list line when file is given and a line on standard error)
// when β_w·γ_M2 is no positive finite number: no strength can be computed.
int Weld_Strength_Refused(double beta_w, double gamma_M2, FILE* file);

// f_vw,d into the joint, with its line when file is given. 0, or 1 when the
// factors make the strength impossible (f_vw,d is then 0).
int    Weld_Shear_Strength(Weld_Joint* joint, FILE* file);
// F_w,Rd = f_vw,d·a per length (N/m); 1 when F_w,Rd < -0.001 or no strength.
int    Weld_Simplified_Resistance(Weld_Joint* joint, FILE* file, int level);
// Status and every result to 0.
void   Weld_Joint_Clear_Results(Weld_Joint* joint);
int    Weld_Joint_Reset_Results(Weld_Joint* joint, FILE* file, int level);
double Weld_Strength_Condition_1(const Plate_Record* plate1, const Plate_Record* plate2,
                                 double gamma_M2, FILE* file, int level);
double Weld_Strength_Shear(const Plate_Record* plate1, const Plate_Record* plate2,
                           double gamma_M2, FILE* file, int level);
// F_Ed(σ⊥), F_Ed(τ⊥), F_Ed(τ∥) from the internal forces; 1 when l_eff < 0.001.
int    Weld_Forces_on_Throat(Weld_Joint* joint, FILE* file, int level);
// The resultant F_w,Ed by the force input; 1 on a zero throat.
int    Weld_Resultant_Force(Weld_Joint* joint, FILE* file, int level);

#endif
