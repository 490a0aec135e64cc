// Design forces per unit length of a weld on its effective throat area, their
// resultant, and the design strengths of the weld metal (EN 1993-1-8 4.5.3):
// f_vw,d = f_u/(√3 β_w γ_M2) of the simplified method, f_1w,d = f_u/(β_w γ_M2)
// and f_2w,d = 0.9 f_u/γ_M2 of the directional method. The weaker plate
// joined governs f_u and β_w.
#ifndef KX_CONNECTIONS_WELDFORCE_H
#define KX_CONNECTIONS_WELDFORCE_H

#include <cstdio>

#include "connections/weldrec.h"

// f_u and β_w of the governing (weaker) plate of the pair, each for its
// thickness: the one of the smaller f_u/β_w (EN 1993-1-8 4.5.3.2(6) and
// 4.5.3.3), in either order; on a tie the smaller f_u. They form f_vw,d and
// f_1w,d.
void Weld_Governing_Strength(const Plate_Record* plate1, const Plate_Record* plate2,
                             double* f_u, double* beta_w);
// The smaller f_u of the pair (N/mm²), which forms f_2w,d = 0.9 f_u/γ_M2 of
// condition 2 (4.5.3.2(6)): the weaker part by its tensile strength. Where
// the part of the smaller f_u/β_w has the larger f_u (S 420 beside S 355:
// 520/1.0 < 490/0.9), each condition takes the weaker part it names, so that
// neither lies above the other reading of "the weaker part".
double Weld_Weaker_Ultimate_Strength(const Plate_Record* plate1, const Plate_Record* plate2);
// γ_M2 of the joint's partial factors (reloaded from the annex when they follow
// it); 0 without a record.
double Weld_Joint_Gamma_M2(const Weld_Joint* joint);
// γ_M0 of the joint's partial factors, likewise; 0 without a record.
double Weld_Joint_Gamma_M0(const Weld_Joint* joint);
// f_y/γ_M0 of the weaker plate joined, each for its thickness (N/mm²), and
// that f_y into *f_y when given; 0 where it cannot be formed (no positive
// finite γ_M0 or f_y). Nothing is reported.
double Weld_Joint_Yield_Limit(const Weld_Joint* joint, double* f_y);
// 1 (with a line on standard error) when β_w·γ_M2 is no positive finite
// number: no strength can be computed.
int  Weld_Strength_Refused(double beta_w, double gamma_M2);
// The print-list line of that refusal.
void Print_Weld_Strength_Refused(FILE* file, double beta_w, double gamma_M2);

// Each operation below fills a record of its results, and a printer writes
// the record; the function with a print-list argument does the one and then
// the other (nothing is written when file is null).

// A design strength of the weld metal and what it is formed from (N/mm²).
enum { WELD_STRENGTH_FORMED = 0, WELD_STRENGTH_REFUSED = 1 };
struct Weld_Strength_Result {
    int    state;      // WELD_STRENGTH_*
    double f_u;        // of the governing plate (the smaller f_u/β_w)
    double beta_w;
    double f_u_2;      // of condition 2 (f_2w,d): the smaller f_u of the pair
    double gamma_M2;
    double f;          // the strength, 0 unless formed
};

// Each strength of the weld metal has one home, which the checks and the
// free-pair functions below take alike: f_vw,d = f_u/(√3 β_w γ_M2) of the
// simplified method (EN 1993-1-8 4.5.3.3) in Weld_Strength_Shear_of,
// f_1w,d = f_u/(β_w γ_M2) and f_2w,d = 0.9 f_u,2/γ_M2 of the directional
// method (4.5.3.2(6)) in Weld_Strength_Condition_1_of and _2_of.
// f_vw,d of two plates into result->f, with f_u and β_w of the weaker part and
// γ_M2. 0, or 1 (refused, f = 0, a line on standard error) when β_w·γ_M2
// gives no strength.
int    Weld_Strength_Shear_of(const Plate_Record* plate1, const Plate_Record* plate2, double gamma_M2,
                              Weld_Strength_Result* result);
// f_1w,d of two plates into result->f, with f_u and β_w of the weaker part,
// f_u_2 the smaller f_u (condition 2's) and γ_M2; 0, or 1 as above.
int    Weld_Strength_Condition_1_of(const Plate_Record* plate1, const Plate_Record* plate2, double gamma_M2,
                                    Weld_Strength_Result* result);
// f_2w,d of the parts of that record; 0 where it was refused.
double Weld_Strength_Condition_2_of(const Weld_Strength_Result* result);
// The line of condition 1's strength f (which 1) or condition 2's (which 2)
// of the record, with the f_u (and β_w) it takes at level 2 and more.
void   Print_Weld_Condition_Strength(FILE* file, int level, int which, double f,
                                     const Weld_Strength_Result* result);
// f_vw,d into the joint (Weld_Strength_Shear_of of its plates and γ_M2). 0,
// or 1 when the factors make the strength impossible (f_vw,d is then 0).
int    Weld_Shear_Strength_of(Weld_Joint* joint, Weld_Strength_Result* result);
void   Print_Weld_Strength_Result(FILE* file, const Weld_Strength_Result* result);
// f_vw,d into the joint, with its line when file is given.
int    Weld_Shear_Strength(Weld_Joint* joint, FILE* file);

// F_w,Rd = f_vw,d·a of the simplified method.
struct Weld_Resistance_Result {
    Weld_Strength_Result shear;   // f_vw,d
    double a;                     // throat (mm)
    double F_w_Rd;                // N/m
};
// F_w,Rd = f_vw,d·a per length (N/m); 1 when F_w,Rd < -0.001 or no strength.
int    Weld_Simplified_Resistance_of(Weld_Joint* joint, Weld_Resistance_Result* result);
void   Print_Weld_Resistance_Result(FILE* file, int level, const Weld_Resistance_Result* result);
int    Weld_Simplified_Resistance(Weld_Joint* joint, FILE* file, int level);
// Status and every result to 0.
void   Weld_Joint_Clear_Results(Weld_Joint* joint);
int    Weld_Joint_Reset_Results(Weld_Joint* joint, FILE* file, int level);
// f_1w,d and f_vw,d of a free pair of plates (their one homes above), with
// the line the checks write when file is given; the value, nothing stored.
double Weld_Strength_Condition_1(const Plate_Record* plate1, const Plate_Record* plate2,
                                 double gamma_M2, FILE* file, int level);
double Weld_Strength_Shear(const Plate_Record* plate1, const Plate_Record* plate2,
                           double gamma_M2, FILE* file, int level);

// What decides between two sets of stresses on one throat (or forces per
// length) by the directional method: the larger of the utilisations of
// condition 1, (σ⊥² + 3(τ⊥² + τ∥²))^½/f_1w,d, and condition 2, |σ⊥|/f_2w,d,
// both times f_2w,d: max(ratio·(σ⊥² + 3(τ⊥² + τ∥²))^½, |σ⊥|), ratio =
// f_2w,d/f_1w,d (Weld_Condition_Ratio); a ratio that is no positive finite
// number weighs 1. The senses of V_s,Ed of a weld joint and the two readings
// of a profile weld's inclined seam are chosen by it.
double Weld_Directional_Measure(double sigma_perp, double tau_perp, double tau_par, double ratio);
// f_2w,d/f_1w,d = 0.9 β_w f_u,2/f_u of the joint's parts (γ_M2 cancels).
double Weld_Condition_Ratio(const Weld_Joint* joint);

// How a one-sided weld (eccentricity option) carries the moment ΔM of its
// loads about the throat's centroid: not at all (no eccentric weld, or ΔM
// about 0); ΔM > 0 opens the joint: the throat alone carries N_Ed and ΔM;
// ΔM < 0 closes it onto its contact at the free edge of plate 2: the weld is
// the tie of a couple with the contact (its tension larger than |N_Ed|), or
// carries |N_Ed| where the tie is in compression (NO_TENSION) or smaller
// (LESS_TENSION), or the throat alone carries N_Ed and ΔM where the contact
// cannot bear the couple's compression (NO_BEARING).
enum {
    WELD_ECC_NONE = 0,
    WELD_ECC_THROAT = 1,
    WELD_ECC_CONTACT = 2,
    WELD_ECC_NO_TENSION = 3,
    WELD_ECC_LESS_TENSION = 4,
    WELD_ECC_NO_BEARING = 5
};

// The forces per length that form the throat forces of one joint (N/mm), and
// what they were formed from.
struct Weld_Throat_Terms {
    double n, v_p, v_s;
    int    model;      // WELD_ECC_*: how a one-sided weld carries its eccentricity
    double delta_m;    // ΔM = N_Ed e ∓ M_p,Ed about the throat's centroid of a
                       // one-sided weld (N m), > 0 where it opens the joint
    double e;          // lever arm of N_Ed about the throat's centroid (mm)
    double bending;    // 6|ΔM|/(a l_eff) at the throat's edge, ⊥ to it (N/mm)
    double bearing;    // f_y/γ_M0 of the contact at plate 2's free edge (N/mm²)
    double x_c;        // depth of the contact's compression zone (mm)
    double z;          // lever arm between weld and contact force (mm)
    double contact;    // contact force C (N)
    double tie;        // tension Z = N_Ed + C of the weld in that couple (N)
    double share;      // 0.5 where two welds share the forces, 1 else
    int    one_side;   // one side of a two-sided weld is considered alone
    double theta;      // angle between throat and plate 2 (degrees)
    int    n_sign;     // sign of the root normal force of one side (0 unknown)
    int    bending_s;  // M_s,Ed varies the normal force along the weld
    int    sense;      // +1: V_s,Ed adds to σ⊥ and relieves τ⊥; -1: the reverse
    int    compared;   // both senses were formed and the worse one kept
};
enum { WELD_THROAT_FORMED = 0, WELD_THROAT_NO_LENGTH = 1, WELD_THROAT_NO_T2 = 2, WELD_THROAT_NO_LEVER = 3 };
struct Weld_Throat_Forces_Result {
    int               refused;   // WELD_THROAT_*
    Weld_Throat_Terms terms;
    Weld_Joint        joint;     // the joint as its throat forces were formed
};
// F_Ed(σ⊥), F_Ed(τ⊥), F_Ed(τ∥) from the internal forces; 1 when l_eff < 0.001.
int    Weld_Forces_on_Throat_of(Weld_Joint* joint, Weld_Throat_Forces_Result* result);
void   Print_Weld_Throat_Forces_Result(FILE* file, int level, const Weld_Throat_Forces_Result* result);
int    Weld_Forces_on_Throat(Weld_Joint* joint, FILE* file, int level);

// The resultant F_w,Ed by the joint's force input.
struct Weld_Resultant_Result {
    int         input;          // the joint's WELD_INPUT_*
    int         failed;
    int         zero_throat;    // a force on a weld without throat: refused
    const char* zero_what;      // how the refused force is named
    Weld_Throat_Forces_Result throat;   // from the plate's internal forces
    int         from_components;   // force input 1 or 2: formed from the components given
    double      sigma_w_Ed;     // force input 2: the resultant stress taken (N/mm²)
    double      f;              // resultant from the plate (N/mm)
    double      F_w_Ed;         // as given, or σ_w,Ed·a (N/m)
    double      l_w;            // weld length: a given force is written with one
};
// The resultant F_w,Ed by the force input; 1 on a zero throat.
int    Weld_Resultant_Force_of(Weld_Joint* joint, Weld_Resultant_Result* result);
void   Print_Weld_Resultant_Result(FILE* file, int level, const Weld_Resultant_Result* result);
int    Weld_Resultant_Force(Weld_Joint* joint, FILE* file, int level);

// The resultant of the components given: (F_Ed(σ⊥)² + F_Ed(τ⊥)² +
// F_Ed(τ∥)²)^½ (N/m) with force input 1, (σ⊥² + τ⊥² + τ∥²)^½ (N/mm²) with 2;
// 0 with the internal forces.
double Weld_Given_Components(const Weld_Joint* joint);

// A force given in a field the joint's check does not read. A verdict rests
// on every force given: with force input 1 or 2 the internal forces of plate 2
// are read by no check; the directional method reads the components and
// cannot resolve a resultant F_w,Ed or σ_w,Ed given without them, or one that
// is not theirs; the simplified method (and a plug weld) takes the resultant
// of the components, and F_w,Ed (input 1) or σ_w,Ed (input 2) beside them must
// be that resultant (σ_w,Ed of input 1 and F_w,Ed of input 2 are results of
// the check, F_w,Ed/a and σ_w,Ed·a, and not read). With the internal forces
// (input 0) the other fields are results of the check and not read; a slot
// or plug weld reads only the shear forces of them. Stored blocks hold the
// results of their last check in the fields their input does not read, so
// such a value is no fault where the fields read give a force; where none
// does, the check would rest on no force at all: not verified.
enum {
    WELD_UNREAD_NONE = 0,
    WELD_UNREAD_PLATE_FORCE = 1,       // an internal force beside input 1 or 2
    WELD_UNREAD_NO_DIRECTION = 2,      // a resultant alone for the directional method
    WELD_UNREAD_DISAGREES = 3,         // a resultant that is not that of the components
    WELD_UNREAD_SHEAR_ONLY = 4,        // N or M on a slot or plug weld (shear only)
    WELD_UNREAD_NOTHING_READ = 5       // only fields the input does not read hold a value
};
struct Weld_Unread_Force_Result {
    int         reason;        // WELD_UNREAD_*
    int         input;         // the joint's force input
    int         directional;   // the check reads the components
    const char* field;         // the field given and not read
    double      value;         // its value (kN, kNm; N/m; N/mm²)
    const char* unit;          // of an internal force, and of the field of NOTHING_READ
    double      components;    // resultant of the components (N/m or N/mm²)
};
// 1 when a force given is not read (the joint cannot be verified).
int  Weld_Unread_Force_of(const Weld_Joint* joint, Weld_Unread_Force_Result* result);
// Its reason in one German line.
void Weld_Unread_Force_Text(const Weld_Unread_Force_Result* result, char* text, size_t size);
// The name of a force input in the list and the messages ("Schnittgrößen").
const char* Weld_Force_Input_Name(int input);

// A force field of the joint's line as the file holds it: its name in the
// file's messages ("sigma_perp"), its symbol in the print list, its value in
// the file's unit, and the factor to the list's unit.
struct Weld_Force_Field {
    const char* name;
    const char* symbol;
    double      value;
    double      scale;       // value·scale in unit
    const char* unit;        // the list's (kN, kNm, kN/cm, N/mm²)
    const char* file_unit;   // the file's (N, N·m, N/m); null for a stress, held as shown
};
enum { WELD_FORCE_FIELDS = 13 };
// The fields that the joint's force input does not read and that hold a
// value (not 0), in the file's order; their number.
int Weld_Unread_Fields(const Weld_Joint* joint, Weld_Force_Field fields[WELD_FORCE_FIELDS]);

#endif
