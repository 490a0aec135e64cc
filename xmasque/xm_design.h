// xm_design.h - design by strength factor.
// Finds the factor on the flagged steel groups (in a reinforced-concrete
// section: the amount of reinforcement) for which the section carries the
// forces F with the required safety factor gamma, that is lambda/gamma = 1 for
// the limit load factor lambda. gamma is given, or follows from the largest
// steel strain of the limit state: 2.1 up to 0, falling linearly to 1.75 at
// 3 per mille, 1.75 beyond.
#ifndef KX_XMASQUE_XM_DESIGN_H
#define KX_XMASQUE_XM_DESIGN_H

#include "xmasque/xm_limit.h"

struct XM_Design_Limits {
    double lowest;       // lowest strength factor (below 0 counts as 0)
    double highest;      // highest (below the lowest counts as the lowest)
    double steel_area;   // carried for the caller, not read
    double gamma;        // required safety factor; <= 0: from the steel strain
};

// Design codes.
const int XM_DESIGN_SOLVED = 0;
const int XM_DESIGN_LOWEST_SUFFICES = 1;
const int XM_DESIGN_HIGHEST_TOO_SMALL = 2;
const int XM_DESIGN_NO_LIMIT_STATE = 0x1000;

// Safety factor of the steel-strain rule when it cannot be computed: its upper end.
const double XM_GAMMA_MAX = 2.1;

struct XM_Design_Result {
    XM_Limit_Result limit;            // the limit state at the factor found
    double          strength_factor;
    int32_t         design_code;
};

int XM_Design_Strength_Factor(Querschnitt* section, const double* F,
                              const XM_Design_Limits* limits, const XM_Solver_Options* options,
                              XM_Design_Result* result);
// Passes of the secant search (below 1: the default 50); the previous value.
// A search that does not settle within them ends with design code 0x1000 and
// status 3.
int XM_Set_Design_Pass_Limit(int passes);
// gamma = given when positive, else from the largest steel strain of the state
// (XM_GAMMA_MAX when that cannot be measured). The extremes, when wanted, are
// filled in any case; the result is that of the measurement (1 when given
// needs none), 0 for a null section or state.
int XM_Safety_Factor(Querschnitt* section, const XM_Strain_State* state, double given,
                     double* gamma, struct XM_Strain_Extremes* extremes);

#endif
