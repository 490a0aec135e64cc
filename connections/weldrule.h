// weldrule.h - the construction rules of welds after EN 1993-1-8 (4.3 to 4.5)
// and the German national annex, and the input check of a weld joint: plate
// thicknesses, throat limits, effective length, slot and plug weld dimensions,
// the effective throat of butt welds and the admissible penetration depth of
// fillet welds. Each check fills a record (the *_of functions, no print
// list) that its printer writes; the functions with a print list do the one,
// then the other (file may be null). Message boxes appear only when the
// message flag is set.
#ifndef KX_CONNECTIONS_WELDRULE_H
#define KX_CONNECTIONS_WELDRULE_H

#include "connections/weldrec.h"

#include <cstdio>

// The least thickness of a part EN 1993-1-8 4.1 covers: 4 mm, the wall of a
// hollow section 2.5 mm (mm).
double Weld_Plate_Minimum(int hollow_section);
// 1 when the joint has no angle: an opening angle below 0.1° (also -0 and
// the least numbers a file may hold), a butt joint ("Stoß").
int    Weld_Without_Angle(const Weld_Record* weld);
// The angle between the fusion faces a weld is verified at (degrees), the
// one angle of the scope of a fillet weld (EN 1993-1-8 4.3.2.1) and of the
// stresses on its throat: the opening angle; a fillet weld in a joint without
// angle is a T-joint at 90°, and a slot or plug weld, a fillet weld along the
// hole's wall, lies at 90°; a butt weld without angle (a square butt) 0.
double Weld_Fusion_Angle(const Weld_Record* weld);
// 1 when the weld is verified at an angle other than 90°: its fusion angle
// (a butt weld with one) differs from 90° by more than 0.001°. A two-sided
// such weld is checked at α and at 180° - α, and its list says both; a weld
// without angle is no oblique one (a square butt, or a fillet's T-joint).
int    Weld_Oblique(const Weld_Record* weld);
// The angle θ between the throat and plate 2 on which the forces are
// resolved (degrees): half the fusion angle of a fillet, slot or plug weld;
// the opening angle of a butt weld not fully penetrated, 90° without one (the
// throat across plate 2); a full-penetration butt weld's throat is the
// section of the part, normal to its force (EN 1993-1-8 4.7.1(1)): 90°.
double Weld_Throat_Angle(const Weld_Record* weld);
// A throat in mm as the list and the messages write it: one decimal, or as
// many (up to four) as it takes to show the value read, so that 0.09 mm is
// not written 0.1 and 2.95 mm not 3.0. The text lasts four calls.
const char* Weld_Throat_Text(double a);

// A figure of the list written with two decimals ("%.2lf"): rounded to
// hundredths, half away from zero, once the noise of its forming (beyond 12
// significant digits) is dropped, so that one value formed two ways prints
// as one: 312.5 N/mm as 312500 N/m · 1e-5 and as 312.5 N/mm · 0.01 was
// "3.13" and "3.12" kN/cm in one list.
double Weld_Hundredths(double value);

// A figure and the limit a rule holds it to, as a line of the list writes
// them: the figure with value_digits decimals (-1: the digits it was read
// with, as Weld_Throat_Text), the limit with limit_digits (-1: as few as show
// it), both with more digits (up to four) where the written figures would
// not compare as the rule decided, so that no line reads "a = 5.0 mm >
// a_max = 5.0 mm". relation is the decision: 1 the figure lies above the
// limit, -1 below it, 0 at it within the rule's slack; the sign says it
// ("=", or "≈" where the written figures differ within the slack).
struct Weld_Figure_Texts {
    char        value[32], limit[32];
    const char* sign;
};
Weld_Figure_Texts Weld_Figure_Texts_of(double value, double limit, int relation, int value_digits,
                                       int limit_digits);
// The relation of a figure to its limit with the rules' slack of 0.001.
int Weld_Figure_Relation(double value, double limit);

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
// The construction rules of the throat and its plates (EN 1993-1-8 4.5.2,
// 4.3.5 and the German annex): what each rule found, for its printer.
struct Weld_Throat_Limits_Result {
    int    applies;              // 0: no weld, or a full-penetration butt weld (no rule)
    int    hollow;               // plate 2 is a hollow section's wall (2.5 mm suffice),
                                 // plate 1 its end plate (4 mm)
    double t[2];                 // plates 1 and 2, mm
    int    plate_fails[2];       // t < 4 mm (a hollow section's wall: 2.5 mm): outside
                                 // EN 1993-1-8 4.1
    int    plate_checked[2];     // checked (its line with detail)
    int    out_of_scope;         // a condition of the resistance fails (a plate, the
                                 // fusion faces' angle, a throat below its minimum):
                                 // the weld is not verified ("nicht geführt")
    // The fusion faces of a fillet weld (EN 1993-1-8 4.3.2.1): 60° to 120°.
    int    angle_checked;
    double angle;                // degrees
    int    angle_outside;        // 0 within, 1 below 60° (a partial-penetration butt
                                 // weld), 2 above 120° (resistance by testing)
    // Fillet weld with a throat:
    int    fillet;
    double a;                    // mm
    int    annex_min;            // German annex: 0 none, 1 t_max ≥ 30 mm (5 mm), 2 t_max ≥ 3 mm
    double annex_a_min;          // mm
    int    annex_min_fails;
    int    annex_max;            // German annex: the note a ≤ 0.7 t_min applies
    double annex_a_max;          // mm
    int    annex_max_fails;      // a > a_max
    int    annex_max_shown;      // a > a_max + 0.1 mm: shown without detail
    int    general_min;          // a ≥ 3 mm checked (not replaced by the annex's 5 mm)
    int    general_min_fails;
    int    below_minimum;        // a throat below the minimum of EN 1993-1-8 4.5.2(2)
                                 // or of the German annex: not verified
    // Partial-penetration butt weld:
    int    butt;                 // 1 checked, 2 no throat (a < 0.1 mm: no check)
    int    butt_two_sided;
    double butt_limit;           // (t - Δt)/2 or t - Δt, mm
    double butt_t, butt_dt;      // plate depth and unwelded root, mm
    int    butt_fails;
    // Slot and plug welds:
    double hole_l;               // the hole length as given, mm
    int    slot_short;           // a slot no longer than wide
    int    plug;
    int    plug_widened;         // l < d: l set to d
    int    condition;            // kept 0: a throat below its minimum is not verified
    int    refused;              // an error rule failed (the result)
};
// The rules into result; may set a plug weld's hole length. The weld's
// opening angle stays as read: every rule and every later reader takes the
// angle it is verified at from Weld_Fusion_Angle, so that what it sees does
// not depend on whether the rules ran first (option 0x04 skips them). 1 when
// an error rule fails.
int  Weld_Throat_Limits_of(Weld_Record* weld, double t_1, double t_2, int side, int hollow_section,
                           Weld_Throat_Limits_Result* result);
// The scope of EN 1993-1-8 4.1 alone (the plate lines of the rules): 1 when a
// plate is thinner than Weld_Plate_Minimum: 4 mm, the wall of a hollow
// section (t_2 where hollow_section is set) 2.5 mm; its end plate (t_1) is a
// plate of 4.1(1).
int  Weld_Plate_Scope_of(double t_1, double t_2, int hollow_section, Weld_Throat_Limits_Result* result);
// The conditions of the resistance that no option lifts: the scope of
// EN 1993-1-8 4.1 for both plates (Weld_Plate_Scope_of) and, for a fillet
// weld, the angle of its fusion faces (4.3.2.1: 60° to 120°; an angle below
// 0.1 is a T-joint at 90°) and its minimum throat (3 mm, 4.5.2(2), or the
// German annex's when it is in force; a throat below 0.1 mm is no weld and
// left to the input check). 1 when one fails (out_of_scope). The length
// rule 4.5.1(2), the other such condition, is Weld_Check_Effective_Length_of.
int  Weld_Scope_of(const Weld_Record* weld, double t_1, double t_2, int hollow_section,
                   Weld_Throat_Limits_Result* result);
// The reason of a refusal of the rules in one German line; 0 when none.
int  Weld_Throat_Limits_Reason(const Weld_Throat_Limits_Result* result, char* text, size_t size);
// The lines of the rules that fail, or of all with detail.
void Print_Weld_Throat_Limits_Result(FILE* file, const char* label, int detail,
                                     const Weld_Throat_Limits_Result* result);
// The rules, their lines, the message boxes (message set) and the pending
// EN 1993-1-8 condition; 1 when an error rule fails.
int Weld_Check_Throat_Limits(Weld_Record* weld, double t_1, double t_2, int side, int hollow_section,
                             FILE* file, int message, const char* label, int detail);

// The section of a welded-through butt weld (mm): the thickness of the part
// whose force it carries, whose resistance it has (EN 1993-1-8 4.7.1(1)):
// min(t_1, t_2) of a butt joint without angle, else t_2, whole on either
// side (both welds of a two-sided one make the one section).
double Weld_Penetration_Section(const Weld_Joint* joint);

// The effective throat of a full-penetration butt weld, set into the weld.
struct Weld_Penetration_Throat {
    int    set;      // a full-penetration butt weld: a was set
    int    square;   // a square butt: a = min(t_1, t_2)
    double a;        // the section its check takes (Weld_Penetration_Section), mm
};

// The hole of a slot or plug weld and the thickness of a plug (EN 1993-1-8
// 4.3.5(4)).
struct Weld_Hole_Checks {
    int    slot, plug;
    double d, d_req;             // hole width and its minimum, mm
    int    d_fails;
    double a, t, a_req;          // plug: throat, plate and the throat required, mm
    int    a_differs;            // plug in a plate of 16 mm or less: a must be t
    int    a_fails;              // plug in a thicker plate: a below its minimum
    int    refused;              // one of them failed
};

// The input check of a joint, stage by stage: a stage not reached stays 0.
struct Weld_Input_Check_Result {
    Weld_Penetration_Throat throat;
    int    rules;                        // the construction rules were checked
    Weld_Throat_Limits_Result limits;
    int    plates;                       // the plates were checked (the throat passed)
    Plate_Record plate_in[2];            // the plates as they came to their check
    int    plates_refused;
    int    holes_checked;                // the rules passed: holes, note and length follow
    Weld_Hole_Checks holes;
    int    shear_only;                   // slot or plug weld under N or M: the kind, else 0
    int    no_throat;                    // a weld without throat (a < 0.1 mm)
    double a;                            // the throat as given (mm)
    int    no_length;                    // a weld without effective length
    Weld_Length_Result length;
    int    length_checked;               // a fillet weld's effective length was checked
    Weld_Length_Check_Result length_check;
    int    ineffective;                  // shorter than 30 mm or 6 a: refused
    int    invalid;                      // the hole checks refuse the joint
    int    refused;                      // the result: 1 when the joint may not be verified
    int    unverifiable;                 // refused as not verified ("Nachweis nicht geführt"):
                                         // a plate outside EN 1993-1-8 4.1, no throat or
                                         // length, a slot or plug weld under N or M, a
                                         // fillet weld that carries nothing (4.5.1(2))
};
// The reason of a refusal in one German line; 0 when the check passed.
int  Weld_Input_Check_Reason(const Weld_Input_Check_Result* result, char* text, size_t size);
// The check into result; sets the joint's l_eff and side (slot and plug
// welds: one side), limits the penetration depth and may set a plug weld's
// hole length; the throat and the opening angle stay as given. 0 when the
// joint may be verified, else 1.
int  Weld_Joint_Check_Input_of(Weld_Joint* joint, Weld_Input_Check_Result* result);
// The print list of the check (detail: every rule and value).
void Print_Weld_Input_Check_Result(FILE* file, int detail, const Weld_Input_Check_Result* result);
// The message boxes of the rules that failed, the pending EN 1993-1-8
// condition and the refusal of an ineffective weld on standard error.
void Weld_Tell_Input_Check_Result(int message, const Weld_Input_Check_Result* result);
// 0 when the joint may be verified, else 1; sets the joint's l_eff. The
// check, what it tells, its print list.
int Weld_Joint_Check_Input(Weld_Joint* joint, FILE* file, int message, int detail);

#endif
