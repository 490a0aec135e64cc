// Verification of a weld joint after EN 1993-1-8 4.5 with its print-list
// protocol: fillet, slot, butt and plug welds by the simplified method
// (resultant force against F_w,Rd) or the directional method (conditions 1 and
// 2 on the stresses in the throat), welding with packing plates (4.4), and
// full-penetration butt welds rated at the weaker part joined (4.7.1).
// Each check fills a record of its results without a print list; one printer
// per record writes it, so that the numbers on the page and the verdict come
// from the same record.
#ifndef KX_CONNECTIONS_WELDCHECK_H
#define KX_CONNECTIONS_WELDCHECK_H

#include <cstdio>

#include "connections/weldforce.h"
#include "connections/weldrec.h"
#include "connections/weldrule.h"

// The size of a reason of one line.
enum { WELD_REASON_SIZE = 320 };

// One utilisation U = action/resistance against 1: a negative resistance is an
// error; a vanishing one cannot be checked ("Nachweis wird nicht geführt"):
// the joint is not verified either (WELD_STATUS_UNCHECKED), since a verdict
// must rest on every condition it names.
enum { WELD_CHECK_NONE = 0, WELD_CHECK_ERROR = 1, WELD_CHECK_NOTE = 2, WELD_CHECK_LINE = 3 };
struct Weld_Utilisation_Result {
    int         outcome;    // WELD_CHECK_*
    const char* error;      // formats of the error line, the note and the
    const char* note;       // utilisation line
    const char* line;
    double      action;
    double      resistance;
    double      scale;      // of action and resistance on the line
    double      u;
};

// U = action/resistance; 1 < U < 1.001 counts as 1. U_max collects U.
double Weld_Utilisation(Weld_Joint* joint, double action, double resistance);
// The line (format with E, sign, R, index, U, sign) of a utilisation u.
void   Print_Weld_Utilisation_Line(FILE* file, const char* format, double action, double resistance,
                                   double scale, const char* index, double u);
// Weld_Utilisation, with its line when file is given.
double Weld_Utilisation_Line(Weld_Joint* joint, FILE* file, const char* format, double action,
                             double resistance, double scale, const char* index);

// What the check of a fillet or slot weld (and of a butt weld by the rules of
// a fillet weld) found, in the order its printer writes it.
struct Weld_Fillet_Result {
    int    directional;          // the directional method, else the simplified one
    int    verify;               // forces were checked, else only the strengths formed
    // The simplified method.
    int    has_resultant;        // the resultant F_w,Ed was formed
    int    resultant_failed;
    Weld_Resultant_Result resultant;
    int    resistance_failed;
    Weld_Resistance_Result resistance;
    int    negative_action;      // F_w,Ed < 0
    // The directional method.
    Weld_Strength_Result strength;   // f_u, β_w, γ_M2 (refused or formed)
    double parent_limit;         // f_y/γ_M0 of the weaker part of a welded-through
                                 // butt weld: its resistance in both conditions; 0 else
    double f_1w_d, f_2w_d;       // N/mm²
    int    stresses_formed;      // σ⊥, τ⊥, τ∥ formed from forces (not given)
    int    has_throat;           // from the throat forces of the internal forces
    Weld_Throat_Forces_Result throat;
    int    stresses_failed;      // throat forces or stresses could not be formed
    int    zero_throat;          // forces on a weld without throat
    double F_Ed_sigma_perp, F_Ed_tau_perp, F_Ed_tau_par;   // N/m
    double sigma_perp, tau_perp, tau_par;                  // N/mm²
    double sigma_1_w_Ed, sigma_2_w_Ed;                     // N/mm²
    // Simplified: F_w,Ed against F_w,Rd; directional: condition 1, and
    // condition 2 where σ⊥ is not 0.
    Weld_Utilisation_Result check;
    Weld_Utilisation_Result check_2;
};

// 0, or 1 when the input or a check failed. parent_limit > 0 (N/mm²) rates a
// welded-through butt weld at its weaker part in the directional method.
int  Weld_Check_Fillet(Weld_Joint* joint, double parent_limit, Weld_Fillet_Result* result);
void Print_Weld_Fillet_Result(FILE* file, int level, const char* index, const Weld_Fillet_Result* result);

// A butt weld: checked as a fillet weld unless it is welded through; welded
// through, at the resistance of the weaker part joined over its whole section.
struct Weld_Butt_Result {
    int    found_through;        // not marked but a is the whole section
    double a;                    // mm
    int    through;
    Weld_Fillet_Result fillet;   // not welded through, or by the directional method
    int    parent_refused;       // f_y/γ_M0 of the weaker part not formed
    int    directional;
    int    has_resultant;
    int    resultant_failed;
    Weld_Resultant_Result resultant;
    int    direction;            // where the resultant's direction comes from
    double F_w_Rd;               // of the weaker part (N/m)
    int    checked;
    Weld_Utilisation_Result check;
};
int  Weld_Check_Butt(Weld_Joint* joint, Weld_Butt_Result* result);
void Print_Weld_Butt_Result(FILE* file, int level, const char* index, const Weld_Butt_Result* result);

// Plug welds: the resultant on the effective area A_w = πd²/4 + (l-d)d.
struct Weld_Plug_Result {
    int    has_resultant;
    int    resultant_failed;
    Weld_Resultant_Result resultant;
    double A_w;                  // mm²
    int    shear_failed;
    Weld_Strength_Result shear;  // f_vw,d
    double F_w_Rd;               // per length of the perimeter (N/m)
    int    checked;
    Weld_Utilisation_Result check;
};

// The fillet weld over a packing plate (EN 1993-1-8 4.4).
struct Weld_Packing_Result {
    double theta;        // opening angle counted (the smaller one of a two-sided weld)
    int    show_theta;   // a two-sided weld with an angle other than 90°
    double a;            // throat given
    double a_used;       // U_max·a, or a without a utilisation
    int    by_u;         // a_used is U_max·a
    int    raised;       // a_used below 3 mm, raised to 3 mm
    double c;            // cos(θ/2)
    double a_1;          // leg length required, a_erf/cos(θ/2)
    int    thin;         // packing plate thinner than a_1
    double a_erf;        // throat required in the end
    int    ok;           // a ≥ a_erf (within the rounding of the utilisation)
    double U_max;        // of the checks before
    int    verify;
};

// The whole verification of one joint.
struct Weld_Joint_Result {
    int    input_failed;         // the input check refused the joint
    int    no_compute;           // only the verdict of the stored utilisation
    int    kind;
    int    full_penetration;
    int    checks;               // 1, or 2 where the weld is checked at both angles
    int    angle_line[2];        // the angle is named before the check
    double angle[2];             // degrees
    Weld_Fillet_Result fillet[2];
    Weld_Butt_Result   butt[2];
    Weld_Plug_Result   plug;
    int    no_number;            // a force that is no number: no utilisation
    int    unread;               // a force given that the check does not read:
    Weld_Unread_Force_Result unread_force;   // not verified
    int    long_weld;            // a fillet weld longer than 150 a: β_Lw not applied
    double l_w, a, beta_Lw;      // mm, mm, β_Lw,1 of a lap joint (0 to 1)
    double beta_formula;         // 1.2 - 0.2 l_w/(150 a) unbounded: 0 or less
                                 // from l_w = 900 a, where a lap joint carries nothing
    int    failed;
    int    packing;              // the packing plate was checked
    Weld_Packing_Result packing_check;
    int    verify, print_result; // the verdict is written
    double U_max;
    int    status;
};

// The checks of a joint whose input was checked before (input_failed: it was
// refused). 0 when the joint could be verified (status and U_max tell whether
// it holds), 1 when the input or a check failed.
int  Weld_Check_Joint(Weld_Joint* joint, int input_failed, Weld_Joint_Result* result);
void Print_Weld_Joint_Result(FILE* file, int level, const char* index, const Weld_Joint_Result* result);
// The verification of a joint: its input check (unless the joint skips it)
// and its checks.
struct Weld_Joint_Verification {
    int    input_checked;
    Weld_Input_Check_Result input;
    Weld_Joint_Result joint;
    int    failed;               // the result of Weld_Check_Joint
};
// The results cleared, the input check, the checks; 0 or 1 as Weld_Check_Joint.
int  Weld_Verify_Joint_of(Weld_Joint* joint, Weld_Joint_Verification* verification);
// Why the joint could not be verified, in one German line naming the check and
// its reason; 0 (text empty) when it was verified.
int  Weld_Joint_Verification_Reason(const Weld_Joint_Verification* verification, const Weld_Joint* joint,
                                    char* text, size_t size);
// The lines of the input check (detail from level 2) and of the checks.
void Print_Weld_Joint_Verification_Result(FILE* file, int level, const char* index,
                                          const Weld_Joint_Verification* verification);
// The verification, what its input check tells (message boxes with message)
// and its print list.
int  Print_Weld_Joint_Verification(Weld_Joint* joint, FILE* file, int level, int message,
                                   const char* index);

#endif
