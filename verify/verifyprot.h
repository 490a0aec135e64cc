// verifyprot.h - what the protocols of the verification methods share: the
// line prefix filled into the leading "%s" of every protocol format (an empty
// text that nothing changes), the verdict mark, and the rule of negligible
// forces with its note.
#ifndef KX_VERIFY_VERIFYPROT_H
#define KX_VERIFY_VERIFYPROT_H

#include "ktools/koliwrt.h"   // Protocol_Mult_Dot, the multiplication dot

#include <cstdio>

extern const char Protocol_Line_Prefix[];

// The verdict mark of a check line: "ok" for a utilisation of at most 1,
// "nicht ok" for one above 1, for one that is no number and for a negative
// one (a check that cannot be computed).
const char* Protocol_Verdict_Mark(double utilisation);
// 1 when a utilisation counts as failed: above the limit, or no number.
int Protocol_Exceeds(double value, double limit);

// The eight internal forces of one check, in the order the position keeps them.
struct Verify_Forces {
    double N, M_y, M_z, V_y, V_z, T_t, T_w, B;
};

// Negligible forces become exactly 0: below 0.01 kN (N, V_y, V_z), 0.0001 kNm
// (M_y, M_z, T_t, T_w) and 1e-6 kNm² (B). scale: 1 for forces in kN, kNm and
// kNm², 1000 for N, N·mm and N·mm² (a thousandth for force and length alike).
void Zero_Negligible_Forces(Verify_Forces* forces, double scale);

// The kinds of a force for the rule of negligible forces.
enum { FORCE_KIND_FORCE = 0, FORCE_KIND_MOMENT = 1, FORCE_KIND_BIMOMENT = 2 };
// The one rule every decision about a force takes (is the combination
// loaded, is a force left out, is a share present): 1 when a force in N,
// N·mm or N·mm² of the kind is one the checks take, at or above 10 N,
// 100 N·mm, 1000 N·mm², the limits Zero_Negligible_Forces keeps; a NaN is no
// negligible force and counts.
int Force_Counts(double value, int kind);
// 1 when every force is exactly 0.
int  Forces_All_Zero(const Verify_Forces* forces);
// "Schnittgrößen = 0: Nachweis nicht erforderlich" with the note mark, with a
// print list and a level of at least 1.
void Protocol_No_Forces_Note(FILE* file, int level);

#endif
