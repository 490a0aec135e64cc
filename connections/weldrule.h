// weldrule.h - the construction rules of welds after EN 1993-1-8 (4.3 to 4.5)
// and the German national annex, and the input check of a weld joint: plate
// thicknesses, throat limits, effective length, slot and plug weld dimensions,
// the effective throat of butt welds and the admissible penetration depth of
// fillet welds. Lines go to the print list (file may be null); message boxes
// appear only when the message flag is set.
#ifndef KX_CONNECTIONS_WELDRULE_H
#define KX_CONNECTIONS_WELDRULE_H

#include "connections/weldrec.h"

#include <cstdio>

// Effective length in mm: slot weld 2 (l - d), plug weld l, fillet weld
// l_w - 2 a without the full-length flag, else l_w; 0 for l_w <= 0.001.
enum { WELD_LENGTH_NONE = 0, WELD_LENGTH_SLOT, WELD_LENGTH_PLUG, WELD_LENGTH_CRATERS, WELD_LENGTH_WHOLE };
struct Weld_Length_Result {
    int    formula;   // WELD_LENGTH_*: how l_eff was formed (NONE: no line)
    double l_eff;     // mm
};
double Weld_Effective_Length_of(const Weld_Record* weld, Weld_Length_Result* result);
void   Print_Weld_Length_Result(FILE* file, const Weld_Length_Result* result);
double Weld_Effective_Length(const Weld_Record* weld, FILE* file);
// 1 when l_eff < 30 mm or l_eff < 6 a (fillet welds and partial butt welds).
struct Weld_Length_Check_Result {
    int    applies;     // a fillet or partial butt weld with a length
    double l_eff, a;    // mm
    int    too_short;   // l_eff < 30 mm
    int    below_6a;    // l_eff < 6 a
};
int  Weld_Check_Effective_Length_of(int kind, int full_penetration, double a, double l_eff,
                                    Weld_Length_Check_Result* result);
// The lines of the limits that fail, or of both with detail.
void Print_Weld_Length_Check_Result(FILE* file, const char* label, int detail,
                                    const Weld_Length_Check_Result* result);
int  Weld_Check_Effective_Length(int kind, int full_penetration, double a, double l_eff, FILE* file,
                                 const char* label, int detail);
// 1 when an error rule fails; may set the opening angle and a plug weld's
// hole length.
int Weld_Check_Throat_Limits(Weld_Record* weld, double t_1, double t_2, int side, int hollow_section,
                             FILE* file, int message, const char* label, int detail);
// 0 when the joint may be verified, else 1; sets the joint's l_eff.
int Weld_Joint_Check_Input(Weld_Joint* joint, FILE* file, int message, int detail);

#endif
