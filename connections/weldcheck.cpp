// Weld joint verification and its protocol.
#include "connections/weldcheck.h"
#include "lib/ctools_num.h"

#include <cmath>

#include "connections/weldforce.h"
#include "connections/weldprint.h"
#include "connections/weldrule.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "platform/qeltwin.h"
#include "profile/material.h"

static const double SMALL = 0.001;
static const double INV_SQRT3 = 0.5773502691896258;
static const double INDENT = 0.3;

static const char* const LINE_FW =
    "%sF╬\\w,Ed╬r = %.2lf kN/cm  %s  F╬\\w,Rd╬r = %.2lf kN/cm  ê  U╬\\%s╬r = %.3lf  %s  1";
static const char* const LINE_COND1 =
    "%s╠╬\\1,w,Ed╬r = %.2lf N/mm²  %s  f╬\\1w,d╬r = %.2lf N/mm²  ê  U╬\\%s╬r = %.3lf  %s  1";
static const char* const LINE_COND2 =
    "%s╠╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²  ê  U╬\\%s╬r = %.3lf  %s  1";

double Weld_Utilisation(Weld_Joint* joint, double action, double resistance)
{
    // The limit rule of every check (Judged_Utilisation): above 1 and below
    // 1.001 is 1 and met.
    const double u = Judged_Utilisation(action / resistance);
    // A utilisation that is no number (an action that is none) is kept, so
    // that the verdict cannot pass it over.
    if (u > joint->U_max || !std::isfinite(u)) joint->U_max = u;
    return u;
}

void Print_Weld_Utilisation_Line(FILE* file, const char* format, double action, double resistance,
                                 double scale, const char* index, double u)
{
    // The signs and the mark as the utilisation was judged: an action within
    // the allowance above its resistance reads "≈", as U = 1.000 is met.
    Para_Printf(file, format, Print_Line_Prefix, Weld_Hundredths(action * scale),
                Judged_Compare_Sign(action, resistance), Weld_Hundredths(resistance * scale), index, u,
                Compare_Sign((float)u, 1.0f));
    Para_Printf(file, "  %s\n", Judged_Utilisation_Fails(u) ? Oli_Mark_Not_Ok() : Oli_Mark_Ok());
}

double Weld_Utilisation_Line(Weld_Joint* joint, FILE* file, const char* format, double action,
                             double resistance, double scale, const char* index)
{
    const double u = Weld_Utilisation(joint, action, resistance);
    if (file != nullptr) Print_Weld_Utilisation_Line(file, format, action, resistance, scale, index, u);
    return u;
}

static void _Error_Line(FILE* file, const char* format)
{
    Para_Printf(file, format, Print_Line_Prefix, Oli_Mark_Error());
}

// One resistance check: a negative resistance is an error, a vanishing one
// (below 0.001 in the unit of the check) cannot be checked and marks the
// joint unchecked, any other gives the utilisation. Only a check with its
// utilisation counts as made (_Check_Made): a weld whose strength vanishes
// under a partial factor of 1e10 is not verified, never "Nachweis erbracht".
static Weld_Utilisation_Result _Check_Against(Weld_Joint* joint, const char* error, const char* note,
                                              const char* line, double action, double resistance,
                                              double scale)
{
    Weld_Utilisation_Result r = {};
    r.error = error;
    r.note = note;
    r.line = line;
    r.action = action;
    r.resistance = resistance;
    r.scale = scale;
    if (resistance < -SMALL) {
        r.outcome = WELD_CHECK_ERROR;
    } else if (resistance < SMALL) {
        r.outcome = WELD_CHECK_NOTE;
        joint->status |= WELD_STATUS_UNCHECKED;
    } else {
        r.outcome = WELD_CHECK_LINE;
        r.u = Weld_Utilisation(joint, action, resistance);
    }
    return r;
}

// 1 when the check gave its utilisation.
static int _Check_Made(const Weld_Utilisation_Result& r)
{
    return r.outcome == WELD_CHECK_LINE;
}

static void _Print_Check(FILE* file, const Weld_Utilisation_Result& r, const char* index)
{
    switch (r.outcome) {
    case WELD_CHECK_ERROR: _Error_Line(file, r.error); break;
    case WELD_CHECK_NOTE: _Error_Line(file, r.note); break;
    case WELD_CHECK_LINE:
        Print_Weld_Utilisation_Line(file, r.line, r.action, r.resistance, r.scale, index, r.u);
        break;
    default: break;
    }
}

// Resistance check of the simplified method after F_w,Ed and F_w,Rd are known.
static Weld_Utilisation_Result _Check_Simplified_Resultant(Weld_Joint* joint)
{
    return _Check_Against(joint, "%s╬HFehler╬r: F╬\\w,Rd╬r < 0 %s\n",
                          "%sF╬\\w,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n", LINE_FW,
                          joint->F_w_Ed_result, joint->F_w_Rd, 1e-5);
}

static void _Print_Condition_Lines(FILE* file, int level, int which, double f, const Weld_Fillet_Result& r)
{
    if (r.parent_limit > 0.0) {
        Para_Printf(file,
                    "%sdurchgeschweißte Stumpfnaht, Tragfähigkeit des schwächeren Bauteils (Bed.%d):  "
                    "f╬\\%dw,d╬r = f╬\\y╬r/└╬\\M0╬r = %.2lf N/mm²\n",
                    Print_Line_Prefix, which, which, f);
        return;
    }
    Print_Weld_Condition_Strength(file, level, which, f, &r.strength);
}

// The design strengths of the weld alone, without forces to check.
static void _Print_Strengths(FILE* file, int level, const Weld_Fillet_Result& r)
{
    const char* p = Print_Line_Prefix;
    if (level >= 1) {
        if (level >= 2) Para_Printf(file, "%sBedingung 1:\n", p);
        _Print_Condition_Lines(file, level, 1, r.f_1w_d, r);
        if (level >= 2) Para_Printf(file, "%sBedingung 2:\n", p);
        _Print_Condition_Lines(file, level, 2, r.f_2w_d, r);
    } else {
        Para_Printf(file, "%sTragfähigkeiten einer Schweißnaht:", p);
        Para_Printf(file, "  f╬\\1w,d╬r = %.2lf N/mm²", r.f_1w_d);
        Para_Printf(file, ", f╬\\2w,d╬r = %.2lf N/mm²", r.f_2w_d);
        Para_Printf(file, "\n");
    }
}

// The stresses on the throat: each with its formula at level 2, those that
// are not 0 on one line at level 1.
static void _Print_Throat_Stresses(FILE* file, int level, const Weld_Fillet_Result& r)
{
    const char* p = Print_Line_Prefix;
    if (level >= 2) {
        Para_Printf(file, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n", p);
        Para_Printf(file, "%s", p);
        if (r.sigma_perp < SMALL) Para_Printf(file, "╠╬\\%s╬r = 0,", "s");
        else Para_Printf(file, "╠╬\\%s╬r = F╬\\Ed╬r(╠╬\\%s╬r)/a = %.2lf N/mm²,", "s", "s", r.sigma_perp);
        if (r.tau_perp < SMALL) Para_Printf(file, "  Í╬\\%s╬r = 0,", "s");
        else Para_Printf(file, "  Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.2lf N/mm²,", "s", "s", r.tau_perp);
        if (r.tau_par < SMALL) Para_Printf(file, "  Í╬\\%s╬r = 0\n", "p");
        else Para_Printf(file, "  Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.2lf N/mm²\n", "p", "p", r.tau_par);
    } else if (level == 1 && (r.sigma_perp > SMALL || r.tau_perp > SMALL || r.tau_par > SMALL)) {
        Para_Printf(file, "%sSpannungen auf der wirksamen Nahtfläche:  ", p);
        if (std::fabs(r.F_Ed_sigma_perp) > SMALL)
            Para_Printf(file, "╠╬\\%s╬r = %.2lf N/mm²  ", "s", r.sigma_perp);
        if (std::fabs(r.F_Ed_tau_perp) > SMALL) Para_Printf(file, "Í╬\\%s╬r = %.2lf N/mm²  ", "s", r.tau_perp);
        if (std::fabs(r.F_Ed_tau_par) > SMALL) Para_Printf(file, "Í╬\\%s╬r = %.2lf N/mm²  ", "p", r.tau_par);
        Para_Printf(file, "\n");
    }
}

// σ⊥, τ⊥ and τ∥ on the throat from the forces per length (F/a; a slot weld,
// a fillet weld around its slot, carries its σ⊥ as every fillet weld); the forces from the plate's internal forces first when
// those were given. 1, with U = 1000, when they cannot be formed.
static int _Throat_Stresses(Weld_Joint* joint, Weld_Fillet_Result* r)
{
    r->stresses_formed = 1;
    if (joint->force_input == WELD_INPUT_PLATE) {
        r->has_throat = 1;
        if (Weld_Forces_on_Throat_of(joint, &r->throat) != 0) {
            joint->sigma_perp = joint->tau_perp = joint->tau_par = joint->sigma_1_w_Ed = 0.0;
            joint->U_max = 1000.0;
            return r->stresses_failed = 1;
        }
    }
    const double a = joint->weld.a;
    const double fs = joint->F_Ed_sigma_perp, ft = joint->F_Ed_tau_perp, fp = joint->F_Ed_tau_par;
    r->F_Ed_sigma_perp = fs, r->F_Ed_tau_perp = ft, r->F_Ed_tau_par = fp;
    if (a < SMALL && (std::fabs(fs) > SMALL || std::fabs(ft) > SMALL || std::fabs(fp) > SMALL)) {
        joint->sigma_perp = joint->tau_perp = joint->tau_par = 0.0;
        joint->U_max = 1000.0;
        r->zero_throat = 1;
        return r->stresses_failed = 1;
    }
    const double k = a < SMALL ? 0.0 : 0.001 / a;
    r->sigma_perp = joint->sigma_perp = std::fabs(fs) * k;
    r->tau_perp = joint->tau_perp = std::fabs(ft) * k;
    r->tau_par = joint->tau_par = std::fabs(fp) * k;
    return 0;
}

static void _Print_Stresses_of(FILE* file, int level, const Weld_Fillet_Result& r)
{
    if (r.has_throat) {
        Print_Weld_Throat_Forces_Result(file, level, &r.throat);
        if (r.throat.refused != WELD_THROAT_FORMED) return;
    }
    if (r.zero_throat) {
        if (level >= 2)
            Para_Printf(file, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n",
                        Print_Line_Prefix);
        _Error_Line(file, "%swirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar %s\n");
        return;
    }
    _Print_Throat_Stresses(file, level, r);
}

// Condition 1, σ_1,w,Ed = (σ⊥² + 3(τ⊥² + τ∥²))^½ ≤ f_1w,d, and condition 2,
// σ_2,w,Ed = |σ⊥| ≤ f_2w,d, where σ⊥ is not 0; 1 on a negative or vanishing
// strength (the condition not checked).
static int _Check_Conditions(Weld_Joint* joint, Weld_Fillet_Result* r)
{
    const double s = joint->sigma_perp, t1 = joint->tau_perp, t2 = joint->tau_par;
    r->sigma_1_w_Ed = joint->sigma_1_w_Ed = std::sqrt(s * s + 3.0 * (t1 * t1 + t2 * t2));
    r->check = _Check_Against(joint, "%s╬HFehler╬r: f╬\\1w,d╬r < 0 %s\n",
                              "%sf╬\\1w,d╬r = 0  ê  Nachweis wird nicht geführt %s\n", LINE_COND1,
                              joint->sigma_1_w_Ed, joint->f_1w_d, 1.0);
    if (r->check.outcome == WELD_CHECK_ERROR) return 1;
    const int failed = !_Check_Made(r->check);

    r->sigma_2_w_Ed = joint->sigma_2_w_Ed = std::fabs(s);
    if (!(joint->sigma_2_w_Ed > SMALL)) return failed;
    r->check_2 = _Check_Against(joint, "%s╬HFehler╬r: f╬\\2w,d╬r < 0 %s\n",
                                "%sf╬\\2w,d╬r = 0  ê  Nachweis wird nicht geführt %s\n", LINE_COND2,
                                joint->sigma_2_w_Ed, joint->f_2w_d, 1.0);
    return failed || !_Check_Made(r->check_2);
}

static void _Print_Conditions(FILE* file, int level, const char* index, const Weld_Fillet_Result& r)
{
    const char* p = Print_Line_Prefix;
    if (level >= 2) {
        Para_Printf(file, "%sBedingung 1:\n", p);
        Para_Printf(file,
                    "%s╠╬\\1,w,Ed╬r = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.2lf N/mm²\n",
                    p, "s", Protocol_Mult_Dot, "s", "p", r.sigma_1_w_Ed);
    }
    if (level >= 1) _Print_Condition_Lines(file, level, 1, r.f_1w_d, r);
    _Print_Check(file, r.check, index);
    if (r.check.outcome == WELD_CHECK_ERROR || !(r.sigma_2_w_Ed > SMALL)) return;
    if (level >= 2) {
        Para_Printf(file, "%sBedingung 2:\n", p);
        Para_Printf(file, "%s╠╬\\2,w,Ed╬r = |╠╬\\%s╬r| = %.2lf N/mm²\n", p, "s", r.sigma_2_w_Ed);
    }
    if (level >= 1) _Print_Condition_Lines(file, level, 2, r.f_2w_d, r);
    _Print_Check(file, r.check_2, index);
}

// The directional method of EN 1993-1-8 4.5.3.2: the strengths f_1w,d and
// f_2w,d, the stresses on the throat and the two conditions.
static int _Check_Directional(Weld_Joint* joint, Weld_Fillet_Result* r)
{
    Weld_Strength_Result* g = &r->strength;
    if (Weld_Strength_Condition_1_of(&joint->plate1, &joint->plate2, Weld_Joint_Gamma_M2(joint), g) != 0) {
        joint->U_max = 1000.0;
        return 1;
    }
    joint->f_1w_d = g->f;
    joint->f_2w_d = Weld_Strength_Condition_2_of(g);
    if (r->parent_limit > 0.0) {
        // Welded through: the resistance of the weaker part joined (EN 1993-1-8
        // 4.7.1), so that condition 1 is the part's yield criterion
        // (σ⊥² + 3(τ⊥² + τ∥²))^½ <= f_y/γ_M0 of EN 1993-1-1 6.2.1(5).
        joint->f_1w_d = joint->f_2w_d = r->parent_limit;
    }
    r->f_1w_d = joint->f_1w_d;
    r->f_2w_d = joint->f_2w_d;
    if (!joint->verify) return 0;
    if (joint->force_input != WELD_INPUT_STRESSES && _Throat_Stresses(joint, r)) return 1;
    if (!r->stresses_formed) {
        r->sigma_perp = joint->sigma_perp, r->tau_perp = joint->tau_perp, r->tau_par = joint->tau_par;
    }
    return _Check_Conditions(joint, r);
}

static void _Print_Directional(FILE* file, int level, const char* index, const Weld_Fillet_Result& r)
{
    if (r.strength.state == WELD_STRENGTH_REFUSED) {
        Print_Weld_Strength_Refused(file, r.strength.beta_w, r.strength.gamma_M2);
        return;
    }
    if (!r.verify) {
        _Print_Strengths(file, level, r);
        return;
    }
    if (r.stresses_formed) {
        _Print_Stresses_of(file, level, r);
        if (r.stresses_failed) return;
    }
    _Print_Conditions(file, level, index, r);
}

// The simplified method of EN 1993-1-8 4.5.3.3: the resultant F_w,Ed against
// F_w,Rd = f_vw,d·a.
static int _Check_Simplified(Weld_Joint* joint, Weld_Fillet_Result* r)
{
    if (joint->verify) {
        r->has_resultant = 1;
        if (Weld_Resultant_Force_of(joint, &r->resultant) != 0) {
            joint->U_max = 1000.0;
            return r->resultant_failed = 1;
        }
    }
    const int failed = r->resistance_failed = Weld_Simplified_Resistance_of(joint, &r->resistance);
    if (!joint->verify) return failed || joint->F_w_Rd < -SMALL ? 1 : 0;
    if (failed) return 1;
    if (joint->F_w_Ed_result < -SMALL) return r->negative_action = 1;
    r->check = _Check_Simplified_Resultant(joint);
    return !_Check_Made(r->check);
}

static void _Print_Simplified(FILE* file, int level, const char* index, const Weld_Fillet_Result& r)
{
    if (r.has_resultant) {
        Print_Weld_Resultant_Result(file, level, &r.resultant);
        if (r.resultant_failed) return;
    }
    Print_Weld_Resistance_Result(file, level, &r.resistance);
    if (!r.verify) {
        if (level == 0)
            Para_Printf(file, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = %.2lf kN/cm\n",
                        Print_Line_Prefix, Weld_Hundredths(r.resistance.F_w_Rd * 1e-5));
        return;
    }
    if (r.resistance_failed) return;
    if (r.negative_action) {
        _Error_Line(file, "%s╬HFehler╬r: F╬\\w,Ed╬r < 0 %s\n");
        return;
    }
    _Print_Check(file, r.check, index);
}

int Weld_Check_Fillet(Weld_Joint* joint, double parent_limit, Weld_Fillet_Result* result)
{
    *result = {};
    result->verify = joint->verify;
    result->parent_limit = parent_limit;
    result->directional = (joint->options & WELD_OPT_DIRECTIONAL) != 0;
    return result->directional ? _Check_Directional(joint, result) : _Check_Simplified(joint, result);
}

void Print_Weld_Fillet_Result(FILE* file, int level, const char* index, const Weld_Fillet_Result* result)
{
    if (result->directional) _Print_Directional(file, level, index, *result);
    else _Print_Simplified(file, level, index, *result);
}

// f_y/γ_M0 of the weaker plate joined (EN 1993-1-8 4.7.1); 0, with a line on
// standard error, when it cannot be formed.
static double _Parent_Metal_Limit(const Weld_Joint* joint)
{
    const double gamma_M0 = Weld_Joint_Gamma_M0(joint);
    if (!std::isfinite(gamma_M0) || gamma_M0 < 0.01) {
        QUBReport("Schweißnaht: gamma_M0 = %g: Festigkeit des Bauteils nicht ermittelbar",
                  gamma_M0);
        return 0.0;
    }
    double f_y = 0.0;
    const double limit = Weld_Joint_Yield_Limit(joint, &f_y);
    if (limit > 0.0) return limit;
    QUBReport("Schweißnaht: f_y = %g: Festigkeit des Bauteils nicht ermittelbar", f_y);
    return 0.0;
}

// Where the direction of the resultant comes from: the throat forces formed
// from the internal forces, or the stresses σ⊥, τ⊥, τ∥ given beside σ_w,Ed
// when they are its components (a joint may hold stresses of the directional
// method that do not belong to it); none when only the resultant is given.
enum { DIRECTION_NONE = 0, DIRECTION_FORCES = 1, DIRECTION_STRESSES = 2 };

static int _Resultant_Direction(const Weld_Joint* joint, double c[3])
{
    if (joint->force_input == WELD_INPUT_PLATE) {
        c[0] = joint->F_Ed_sigma_perp, c[1] = joint->F_Ed_tau_perp, c[2] = joint->F_Ed_tau_par;
        return DIRECTION_FORCES;
    }
    if (joint->force_input == WELD_INPUT_FORCES && Weld_Given_Components(joint) > SMALL) {
        c[0] = joint->F_Ed_sigma_perp, c[1] = joint->F_Ed_tau_perp, c[2] = joint->F_Ed_tau_par;
        return DIRECTION_FORCES;
    }
    if (joint->force_input == WELD_INPUT_STRESSES) {
        c[0] = joint->sigma_perp, c[1] = joint->tau_perp, c[2] = joint->tau_par;
        // The components given are the load (a σ_w,Ed beside them is theirs:
        // Weld_Unread_Force_of refuses one that is not).
        const double resultant = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        if (resultant > SMALL) return DIRECTION_STRESSES;
    }
    return DIRECTION_NONE;
}

// The weaker part joined carries the resultant F_w,Ed of a welded-through butt
// weld in its direction (EN 1993-1-8 4.7.1): its section t yields under
// σ⊥ and τ by the criterion of EN 1993-1-1 6.2.1(5),
// (σ⊥² + 3(τ⊥² + τ∥²))^½ <= f_y/γ_M0, so that it resists
//   F_w,Rd = f_y/γ_M0·t·F_w,Ed / (F(σ⊥)² + 3(F(τ⊥)² + F(τ∥)²))^½ (N/m),
// with F_w,Ed = (F(σ⊥)² + F(τ⊥)² + F(τ∥)²)^½ (or the same with the stresses):
// f_y/γ_M0·t in tension or compression and f_y/(√3 γ_M0)·t in shear, and the
// utilisation is that of the directional method's condition 1 at the part's
// limit. Where the direction is not known (a resultant given alone) the
// part's shear strength is the bound that holds for every one.
static double _Parent_Resistance(double limit, double t, int direction, const double c[3])
{
    const double shear = limit * INV_SQRT3 * t * 1000.0;
    if (direction == DIRECTION_NONE) return shear;
    const double equivalent = std::sqrt(c[0] * c[0] + 3.0 * (c[1] * c[1] + c[2] * c[2]));
    if (!(equivalent > SMALL)) return shear;
    const double resultant = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    return limit * t * 1000.0 * resultant / equivalent;
}

static void _Print_Parent_Resistance(FILE* file, int direction, double parent)
{
    const char* p = Print_Line_Prefix;
    Para_Printf(file, "%sdurchgeschweißte Stumpfnaht: Tragfähigkeit des schwächeren Bauteils  ", p);
    if (direction == DIRECTION_FORCES)
        Para_Printf(file,
                    "F╬\\w,Rd╬r = f╬\\y╬r/└╬\\M0╬r%st%sF╬\\w,Ed╬r / (F╬\\Ed╬r(╠╬\\%s╬r)² + "
                    "3%s(F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²))╬/1/2╬r = %.2lf kN/cm\n",
                    Protocol_Mult_Dot, Protocol_Mult_Dot, "s", Protocol_Mult_Dot, "s", "p", Weld_Hundredths(parent * 1e-5));
    else if (direction == DIRECTION_STRESSES)
        Para_Printf(file,
                    "F╬\\w,Rd╬r = f╬\\y╬r/└╬\\M0╬r%st%s╠╬\\w,Ed╬r / (╠╬\\%s╬r² + "
                    "3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.2lf kN/cm\n",
                    Protocol_Mult_Dot, Protocol_Mult_Dot, "s", Protocol_Mult_Dot, "s", "p", Weld_Hundredths(parent * 1e-5));
    else
        Para_Printf(file, "F╬\\w,Rd╬r = f╬\\y╬r/(3╬/1/2╬r%s└╬\\M0╬r)%st = %.2lf kN/cm\n", Protocol_Mult_Dot, Protocol_Mult_Dot,
                    Weld_Hundredths(parent * 1e-5));
}

// The joint takes the results of a check made on a copy of it whose weld or
// side differed (a welded-through butt weld, the second angle of a weld): its
// own weld and side stay.
static void _Take_Results(Weld_Joint* joint, Weld_Joint checked)
{
    checked.weld = joint->weld;
    checked.side = joint->side;
    *joint = checked;
}

int Weld_Check_Butt(Weld_Joint* joint, Weld_Butt_Result* result)
{
    *result = {};
    const Weld_Record* w = &joint->weld;
    const double t = Weld_Penetration_Section(joint);
    int through = w->full_penetration;
    if (!through) {
        const double full = joint->side == WELD_TWO_SIDED ? t / 2 : t;
        through = result->found_through = std::fabs(w->a - full) < SMALL;
        result->a = w->a;
    }
    result->through = through;
    if (!through) return Weld_Check_Fillet(joint, 0.0, &result->fillet);

    // Welded through, the whole section t carries the forces, as one weld: they
    // are formed as for a full-penetration weld, not halved as for one side of
    // a two-sided weld.
    Weld_Joint whole = *joint;
    whole.side = WELD_LEFT;
    whole.weld.a = t;
    whole.weld.full_penetration = 1;
    // The weld has the resistance of the weaker part joined (EN 1993-1-8 4.7.1),
    // by both methods; without it the weld cannot be verified.
    const double limit = _Parent_Metal_Limit(&whole);
    int failed = 0;
    result->directional = (whole.options & WELD_OPT_DIRECTIONAL) != 0;
    if (!(limit > 0.0)) {
        result->parent_refused = 1;
        whole.U_max = 1000.0;
        failed = 1;
    } else if (result->directional) {
        failed = Weld_Check_Fillet(&whole, limit, &result->fillet);
    } else if (whole.verify && Weld_Resultant_Force_of(&whole, &result->resultant) != 0) {
        // The resultant by every force input (a = t here): a given force is
        // checked as well as one formed from the internal forces.
        result->has_resultant = result->resultant_failed = 1;
        whole.U_max = 1000.0;
        failed = 1;
    } else {
        result->has_resultant = whole.verify;
        // The part's resistance in the direction of the resultant takes the
        // place of f_vw,d·a, which holds for fillet welds.
        double c[3] = {0.0, 0.0, 0.0};
        result->direction = _Resultant_Direction(&whole, c);
        if (!(whole.F_w_Ed_result > SMALL)) result->direction = DIRECTION_NONE;
        result->F_w_Rd = whole.F_w_Rd = _Parent_Resistance(limit, t, result->direction, c);
        // A resultant that is no number is checked too: its utilisation fails.
        if (whole.verify && !(whole.F_w_Ed_result <= SMALL)) {
            result->checked = 1;
            result->check = _Check_Simplified_Resultant(&whole);
            failed = !_Check_Made(result->check);
        }
    }
    _Take_Results(joint, whole);
    return failed;
}

void Print_Weld_Butt_Result(FILE* file, int level, const char* index, const Weld_Butt_Result* result)
{
    if (result->found_through && level >= 2)
        Para_Printf(file, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n", Print_Line_Prefix, result->a);
    if (!result->through || (result->directional && !result->parent_refused)) {
        Print_Weld_Fillet_Result(file, level, index, &result->fillet);
        return;
    }
    if (result->parent_refused) {
        _Error_Line(file, "%s╬HFehler╬r: Festigkeit des schwächeren Bauteils nicht ermittelbar %s\n");
        return;
    }
    if (result->has_resultant) {
        Print_Weld_Resultant_Result(file, level, &result->resultant);
        if (result->resultant_failed) return;
    }
    if (level >= 1) _Print_Parent_Resistance(file, result->direction, result->F_w_Rd);
    if (result->checked) _Print_Check(file, result->check, index);
}

static void _Angle_Line(FILE* file, int detail, double angle)
{
    if (file != nullptr)
        Para_Printf(file, "%s%sSchweißnahtwinkel ┌ = %.1lf°:\n", Print_Line_Prefix, detail ? "╬H" : "",
                    angle);
}

// Welding with packing plates (EN 1993-1-8 4.4): the leg length grows by the
// packing thickness, or each part gets its own weld to the packing plate.
// A packing plate thinner than the leg a_1 = a_erf/cos(θ/2) the weld needs
// raises the throat to a_erf = (a_1 + t_p) cos(θ/2); a thicker one is joined
// by separate welds of 2 x a_erf. The throat required is at least 3 mm.
static Weld_Packing_Result _Packing_Check_of(const Weld_Joint* joint)
{
    Weld_Packing_Result k = {};
    k.U_max = joint->U_max;
    k.verify = joint->verify;
    const double alpha = Weld_Fusion_Angle(&joint->weld);
    k.a = joint->weld.a;
    k.theta = alpha;
    if (joint->side == WELD_TWO_SIDED) {
        k.theta = std::fmin(alpha, 180.0 - alpha);
        k.show_theta = std::fabs(k.theta - 90.0) * PI / 180.0 > SMALL;
    }
    k.c = std::cos(k.theta * PI / 360.0);
    k.by_u = joint->U_max >= SMALL;
    k.a_used = k.by_u ? joint->U_max * k.a : k.a;
    k.raised = k.a_used < 2.999;
    k.a_erf = k.raised ? 3.0 : k.a_used;
    k.a_1 = k.c > SMALL ? k.a_erf / k.c : 0.0;
    k.thin = joint->t_p < k.a_1 - SMALL;
    if (k.thin) k.a_erf = (k.a_1 + joint->t_p) * k.c;
    const double u = k.a > SMALL ? k.a_erf / k.a : 1000.0;
    k.ok = !Judged_Utilisation_Fails(u);
    return k;
}

// Level 2: how the required throat and leg come about.
static void _Print_Packing_Derivation(FILE* file, const Weld_Packing_Result& k)
{
    const char* p = Print_Line_Prefix;
    if (k.show_theta) Para_Printf(file, "%sminimaler Neidungswinkel ┌ = %.0lf°\n", p, k.theta);
    if (k.by_u)
        Para_Printf(file, "%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  U╬\\max╬r = %.3lf\n",
                    p, Protocol_Mult_Dot, k.a_used, k.U_max);
    else
        Para_Printf(file, "%sSchweißnahtdicke a╬\\erf╬r = a = %.1lf mm\n", p, k.a_used);
    if (k.raised)
        Para_Printf(file, "%sNahtdicke a╬\\erf╬r = %.1lf mm < %.1lf mm  ê  a╬\\erf╬r = %.1lf mm\n", p, k.a_used,
                    3.0, 3.0);
    Para_Printf(file,
                "%serforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = %.1lf mm,  "
                "cos(┌/2) = %.3lf\n",
                p, k.a_1, k.c);
}

// Level 1 and above: the throat the packing plate asks for.
static void _Print_Packing_Throat(FILE* file, int level, const Weld_Packing_Result& k)
{
    const char* p = Print_Line_Prefix;
    if (k.thin) {
        if (level >= 2) Para_Printf(file, "%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  ê  \n", p);
        Para_Printf(file, "%s%serforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)%scos(┌/2) = %.1lf mm\n",
                    p, level >= 2 ? "  " : "", Protocol_Mult_Dot, k.a_erf);
        return;
    }
    if (level >= 2) {
        Para_Printf(file, "%sFutterblechdicke ‗ erforderliche Schenkellänge der Schweißnaht  ê  \n", p);
        Para_Printf(file, "%s", p);
        Para_Printf(file, "  ");
    } else {
        Para_Printf(file, "%s", p);
    }
    Para_Printf(file,
                "Verbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte der Dicke 2 x "
                "a╬\\erf╬r = %.1lf mm.\n",
                k.a_erf);
}

static void _Print_Packing_Plate(FILE* file, int level, const Weld_Packing_Result& k)
{
    const char* p = Print_Line_Prefix;
    Para_Printf(file, "%s╬HSchweißen mit Futterblechen\n", p);
    Para_SetIndent(Para_GetIndent() + INDENT);
    if (level >= 2) _Print_Packing_Derivation(file, k);
    if (level >= 1) _Print_Packing_Throat(file, level, k);
    if (k.verify) {
        // The throat and the one required as the check judged them.
        const Weld_Figure_Texts f = Weld_Figure_Texts_of(k.a, k.a_erf, k.ok ? (k.a > k.a_erf ? 1 : 0) : -1, 1, 1);
        Para_Printf(file, "%sNahtdicke a = %s mm  %s  a╬\\erf╬r = %s mm", p, f.value,
                    k.ok ? (f.sign[0] == '>' ? ">" : "‗") : "<", f.limit);
        Para_Printf(file, "  %s\n", k.ok ? Oli_Mark_Ok() : Oli_Mark_Not_Ok());
    } else if (level == 0) {
        if (k.thin) Para_Printf(file, "%sa╬\\erf╬r = %.1lf mm\n", p, k.a_erf);
        else Para_Printf(file, "%s2 x a╬\\erf╬r = %.1lf mm\n", p, k.a_erf);
    }
    Para_SetIndent(Para_GetIndent() - INDENT);
}

static void _Check_Packing_Plate(Weld_Joint* joint, Weld_Joint_Result* r)
{
    r->packing = 1;
    r->packing_check = _Packing_Check_of(joint);
    if (joint->verify && !r->packing_check.ok) joint->status |= WELD_STATUS_FAILED;
}

static int _Check_Plug(Weld_Joint* joint, Weld_Plug_Result* r)
{
    *r = {};
    Weld_Record* w = &joint->weld;
    if (joint->verify) {
        // The resultant per length of the perimeter by every force input, as
        // for a fillet weld by the simplified method (the components given
        // combine to it); without it the weld was never checked.
        r->has_resultant = 1;
        if (Weld_Resultant_Force_of(joint, &r->resultant) != 0) {
            joint->U_max = 1000.0;
            return r->resultant_failed = 1;
        }
    }
    const double rest = std::fmax(w->l - w->d, 0.0);
    r->A_w = joint->A_w = PI * w->d * w->d / 4 + rest * w->d;
    if (Weld_Shear_Strength_of(joint, &r->shear) != 0) return r->shear_failed = 1;
    const double perimeter = PI * w->d + 2 * rest;
    r->F_w_Rd = joint->F_w_Rd = perimeter > SMALL ? 1000.0 * joint->f_vw_d * joint->A_w / perimeter : 0.0;
    if (joint->verify && !(joint->F_w_Ed_result <= SMALL)) {
        r->checked = 1;
        r->check = _Check_Simplified_Resultant(joint);
        return !_Check_Made(r->check);
    }
    return 0;
}

static void _Print_Plug(FILE* file, int level, const char* index, const Weld_Plug_Result& r)
{
    const char* p = Print_Line_Prefix;
    if (r.has_resultant) {
        Print_Weld_Resultant_Result(file, level, &r.resultant);
        if (r.resultant_failed) return;
    }
    if (level >= 1)
        Para_Printf(file, "%swirksame Schweißnahtfläche:  A╬\\w╬r = ╔%sd²/4 + (l-d)%sd = %.2lf cm²\n", p, Protocol_Mult_Dot,
                    Protocol_Mult_Dot, r.A_w * 0.01);
    if (level >= 2) Print_Weld_Strength_Result(file, &r.shear);
    if (r.shear_failed) {
        if (level < 2) _Error_Line(file, "%sFestigkeit nicht ermittelbar %s\n");
        return;
    }
    if (level >= 1) {
        Para_Printf(file,
                    "%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sA╬\\w╬r/(╔%sd+2%s(l-d)) = "
                    "%.2lf kN/cm",
                    p, Protocol_Mult_Dot, Protocol_Mult_Dot, Protocol_Mult_Dot, Weld_Hundredths(r.F_w_Rd * 1e-5));
        if (level == 1) Para_Printf(file, ",  f╬\\vw,d╬r = %.2lf N/mm²", r.shear.f);
        Para_Printf(file, "\n");
    }
    if (r.checked) _Print_Check(file, r.check, index);
}

static void _Heading(FILE* file, int detail, const char* text)
{
    if (!detail) return;
    Para_Printf(file, "%s╬H%s\n", Print_Line_Prefix, text);
    Para_SetIndent(Para_GetIndent() + INDENT);
}

static void _Verdict(FILE* file, int level, const Weld_Joint_Result& r)
{
    if (!(r.verify && r.print_result)) return;
    const double u = r.U_max;
    // Only a utilisation computed as a finite number can pass.
    const int failed = !std::isfinite(u) || u < -SMALL || u > 1.0 || (r.status & WELD_STATUS_FAILED);
    // A check that could not be made leaves the joint "nicht geführt".
    const int unchecked = (r.status & WELD_STATUS_UNCHECKED) != 0;
    // The verdict is the list's last line.
    Oli_Line_EC3_1_8_Condition(file);
    if (level >= 1) {
        if (u > SMALL && u < 999.999) {
            Para_AddSpace(0.3);
            Para_Printf(file, "%s", Print_Line_Prefix);
            Para_Printf(file, level >= 2 ? "╬Hmaximale Ausnutzung U╬\\max╬r╬H" : "maximale Ausnutzung U╬\\max╬r");
            Para_Printf(file, " = %.3lf  %s  1  %s\n", u, Compare_Sign((float)u, 1.0f),
                        u > 1.0 ? Oli_Mark_Not_Ok() : Oli_Mark_Ok());
        }
        Para_AddSpace(0.3);
        Print_Connection_Verdict(file, failed, unchecked);
    } else if (failed) {
        Para_AddSpace(0.3);
        Print_Connection_Verdict(file, failed, unchecked);
    }
}

// A fillet weld, and a two-sided one at an angle other than 90° once for each
// of its two angles.
static int _Check_Fillet_Sides(Weld_Joint* joint, Weld_Joint_Result* r)
{
    const double alpha = Weld_Fusion_Angle(&joint->weld);
    if (!(joint->side == WELD_TWO_SIDED && Weld_Oblique(&joint->weld))) return Weld_Check_Fillet(joint, 0.0, &r->fillet[0]);
    r->checks = 2;
    r->angle_line[0] = r->angle_line[1] = 1;
    r->angle[0] = alpha;
    r->angle[1] = 180.0 - alpha;
    int failed = Weld_Check_Fillet(joint, 0.0, &r->fillet[0]);
    Weld_Joint other = *joint;
    other.weld.opening_angle = r->angle[1];
    failed |= Weld_Check_Fillet(&other, 0.0, &r->fillet[1]);
    _Take_Results(joint, other);
    return failed;
}

// A butt weld at the supplement of its opening angle, and a two-sided one
// that is not fully penetrated at its own angle too.
static int _Check_Butt_Sides(Weld_Joint* joint, Weld_Joint_Result* r)
{
    const double alpha = joint->weld.opening_angle;
    // Both angles of a two-sided weld that is not welded through, each with
    // its line, where the weld is oblique (α and 180° - α lie alike).
    const int both = joint->side == WELD_TWO_SIDED && !joint->weld.full_penetration && Weld_Oblique(&joint->weld);
    Weld_Joint supplement = *joint;
    if (!Weld_Without_Angle(&joint->weld)) supplement.weld.opening_angle = 180.0 - alpha;
    r->angle[0] = supplement.weld.opening_angle;
    r->angle_line[0] = both;
    int failed = Weld_Check_Butt(&supplement, &r->butt[0]);
    _Take_Results(joint, supplement);
    if (both) {
        r->checks = 2;
        r->angle_line[1] = 1;
        r->angle[1] = alpha;
        failed |= Weld_Check_Butt(joint, &r->butt[1]);
    }
    return failed;
}

// The check of the weld's kind; 1 when it failed.
static int _Check_Kind(Weld_Joint* joint, Weld_Joint_Result* r)
{
    r->checks = 1;
    switch (joint->weld.kind) {
    case WELD_FILLET: return _Check_Fillet_Sides(joint, r);
    case WELD_SLOT: return Weld_Check_Fillet(joint, 0.0, &r->fillet[0]);
    case WELD_BUTT: return _Check_Butt_Sides(joint, r);
    case WELD_PLUG: return _Check_Plug(joint, &r->plug);
    default: return 0;
    }
}

// The checks of the weld's kind under its heading.
static void _Print_Kind(FILE* file, int level, const char* index, int detail, const Weld_Joint_Result& r)
{
    switch (r.kind) {
    case WELD_FILLET:
    case WELD_SLOT:
        _Heading(file, detail, r.kind == WELD_FILLET ? "Tragfähigkeit einer Kehlnaht" : "Tragfähigkeit einer Schlitznaht");
        for (int i = 0; i < r.checks; ++i) {
            if (r.angle_line[i]) _Angle_Line(file, detail, r.angle[i]);
            Print_Weld_Fillet_Result(file, level, index, &r.fillet[i]);
        }
        break;
    case WELD_BUTT:
        if (detail) {
            Para_Printf(file, "%s╬HTragfähigkeit einer ", Print_Line_Prefix);
            if (!r.full_penetration) Para_Printf(file, "nicht ");
            Para_Printf(file, "durchgeschweißten Stumpfnaht\n");
            Para_SetIndent(Para_GetIndent() + INDENT);
        }
        for (int i = 0; i < r.checks; ++i) {
            if (r.angle_line[i]) _Angle_Line(file, detail, r.angle[i]);
            Print_Weld_Butt_Result(file, level, index, &r.butt[i]);
        }
        break;
    case WELD_PLUG:
        _Heading(file, detail, "Tragfähigkeit von Lochschweißungen");
        _Print_Plug(file, level, index, r.plug);
        break;
    default: break;
    }
}

// Long welds (EN 1993-1-8 4.11): in a lap joint longer than 150 a the
// resistance of a fillet weld is reduced by β_Lw,1 = 1.2 - 0.2 L_j/(150 a)
// ≤ 1.0. The joint's data do not tell a lap joint from one whose stress
// distribution along the weld follows that of the parts (a web-to-flange
// weld, 4.11(4)), which takes no reduction: β_Lw is not applied, and the list
// says so where it would apply to a lap joint. 4.11 bounds β_Lw,1 from above
// only (the lower bound 0.6 is β_Lw,2's, of stiffener welds over 1.7 m,
// 4.11(3)); the formula reaches 0 at L_j = 900 a, and a lap joint that long
// has no resistance by it: the note says so instead of a factor below 0.
static void _Note_Long_Weld(const Weld_Joint* joint, Weld_Joint_Result* r)
{
    const Weld_Record& w = joint->weld;
    if (!(w.kind == WELD_FILLET && w.a > SMALL && w.l_w > 150.0 * w.a)) return;
    r->long_weld = 1;
    r->l_w = w.l_w;
    r->a = w.a;
    r->beta_formula = 1.2 - 0.2 * w.l_w / (150.0 * w.a);
    r->beta_Lw = std::fmax(0.0, std::fmin(1.0, r->beta_formula));
}

static void _Print_Long_Weld(FILE* file, const Weld_Joint_Result& r)
{
    if (!(r.beta_formula > 0.0)) {
        Para_Printf(file,
                    "%slange Naht: l╬\\w╬r = %.1lf mm ‗ 900%sa = %.1lf mm: ╗╬\\Lw╬r nach EN 1993-1-8 4.11 ist nicht "
                    "angesetzt; eine Überlappungsverbindung dieser Länge trägt nach 4.11 nichts (╗╬\\Lw,1╬r = "
                    "1.2 - 0.2%sl╬\\w╬r/(150%sa) = %.3lf ¾ 0); die Verbindung unterscheidet eine "
                    "Überlappungsverbindung nicht von einer Naht nach 4.11(4)\n",
                    Print_Line_Prefix, r.l_w, Protocol_Mult_Dot, 900.0 * r.a, Protocol_Mult_Dot, Protocol_Mult_Dot,
                    r.beta_formula);
        return;
    }
    Para_Printf(file,
                "%slange Naht: l╬\\w╬r = %.1lf mm > 150%sa = %.1lf mm: ╗╬\\Lw╬r nach EN 1993-1-8 4.11 ist nicht "
                "angesetzt (bei einer Überlappungsverbindung ╗╬\\Lw,1╬r = %.3lf); die Verbindung unterscheidet "
                "eine Überlappungsverbindung nicht von einer Naht nach 4.11(4)\n",
                Print_Line_Prefix, r.l_w, Protocol_Mult_Dot, 150.0 * r.a, r.beta_Lw);
}

int Weld_Check_Joint(Weld_Joint* joint, int input_failed, Weld_Joint_Result* result)
{
    Weld_Joint_Result* r = result;
    *r = {};
    r->kind = joint->weld.kind;
    r->full_penetration = joint->weld.full_penetration;
    r->verify = joint->verify;
    r->print_result = joint->print_result;
    int failed = 0;
    if (input_failed) {
        joint->status |= WELD_STATUS_FAILED;
        joint->U_max = -1.0;
        r->input_failed = failed = 1;
    } else if (joint->options & WELD_OPT_NO_COMPUTE) {
        r->no_compute = 1;
    } else if (joint->verify && Weld_Unread_Force_of(joint, &r->unread_force)) {
        // A verdict rests on every force given: the joint is not verified
        // (the print list says why, as Weld_Joint_Verification_Reason does).
        r->unread = failed = 1;
        joint->status |= WELD_STATUS_FAILED | WELD_STATUS_UNCHECKED;
        joint->U_max = -1.0;
    } else {
        failed = _Check_Kind(joint, r);
        if (!failed && joint->verify && !std::isfinite(joint->U_max)) {
            // A force that is no number gives no utilisation: the joint is not verified.
            QUBReport("Schweißnaht: Ausnutzung nicht ermittelbar (Bemessungsgröße ist keine Zahl)");
            r->no_number = failed = 1;
        }
        if (failed) {
            joint->status |= WELD_STATUS_FAILED | WELD_STATUS_ERROR;
            joint->U_max = -1.0;
        }
        if (!failed && joint->weld.kind == WELD_FILLET && joint->packing_plate) _Check_Packing_Plate(joint, r);
        _Note_Long_Weld(joint, r);
    }
    r->failed = failed;
    r->U_max = joint->U_max;
    r->status = joint->status;
    if (failed) return 1;
    return joint->U_max < -0.1 ? 1 : 0;
}

void Print_Weld_Joint_Result(FILE* file, int level, const char* index, const Weld_Joint_Result* result)
{
    const Weld_Joint_Result& r = *result;
    if (r.unread) {
        char why[WELD_REASON_SIZE];
        Weld_Unread_Force_Text(&r.unread_force, why, sizeof why);
        Para_Printf(file, "%s╬HFehler╬r: %s  ê  Nachweis wird nicht geführt %s\n", Print_Line_Prefix, why,
                    Oli_Mark_Error());
    } else if (!r.input_failed && !r.no_compute) {
        const int detail = level >= 2;
        _Print_Kind(file, level, index, detail, r);
        if (r.no_number) _Error_Line(file, "%s╬HFehler╬r: Ausnutzung nicht ermittelbar %s\n");
        if (detail && r.kind >= WELD_FILLET && r.kind <= WELD_PLUG) Para_SetIndent(Para_GetIndent() - INDENT);
        if (r.packing) _Print_Packing_Plate(file, level, r.packing_check);
        if (r.long_weld) _Print_Long_Weld(file, r);
    }
    _Verdict(file, level, r);
}

int Weld_Verify_Joint_of(Weld_Joint* joint, Weld_Joint_Verification* verification)
{
    Weld_Joint_Verification* v = verification;
    v->input_checked = 0;
    v->input = {};
    Weld_Joint_Clear_Results(joint);
    int input_failed = 0;
    if (!joint->skip_input_check) {
        v->input_checked = 1;
        input_failed = Weld_Joint_Check_Input_of(joint, &v->input) != 0;
        // A check that cannot be made: the joint is "nicht geführt".
        if (v->input.unverifiable) joint->status |= WELD_STATUS_UNCHECKED;
    }
    v->failed = Weld_Check_Joint(joint, input_failed, &v->joint);
    return v->failed;
}

int Weld_Joint_Verification_Reason(const Weld_Joint_Verification* verification, const Weld_Joint* joint,
                                   char* text, size_t size)
{
    const Weld_Joint_Verification& v = *verification;
    const Weld_Joint_Result& r = v.joint;
    text[0] = 0;
    if (v.input_checked && Weld_Input_Check_Reason(&v.input, text, size)) return 1;
    if (r.unread) {
        Weld_Unread_Force_Text(&r.unread_force, text, size);
        return 1;
    }
    if (r.no_number) {
        snprintf(text, size, "eine Bemessungsgröße ist keine Zahl");
        return 1;
    }
    if (joint->status & WELD_STATUS_UNCHECKED) {
        snprintf(text, size, "eine Tragfähigkeit der Naht ist 0 (f_u = 0 oder gamma_M2 = %g), die Bedingung kann "
                             "nicht geprüft werden", Weld_Joint_Gamma_M2(joint));
        return 1;
    }
    if (r.failed) {
        snprintf(text, size, "die Kräfte oder Festigkeiten der Naht sind nicht ermittelbar (die Liste nennt die "
                             "Zeile)");
        return 1;
    }
    return 0;
}

void Print_Weld_Joint_Verification_Result(FILE* file, int level, const char* index,
                                          const Weld_Joint_Verification* verification)
{
    const int detail = level >= 2;
    if (verification->input_checked) Print_Weld_Input_Check_Result(file, detail, &verification->input);
    Print_Weld_Joint_Result(file, level, index, &verification->joint);
}

int Print_Weld_Joint_Verification(Weld_Joint* joint, FILE* file, int level, int message,
                                  const char* index)
{
    Weld_Joint_Verification v;
    const int failed = Weld_Verify_Joint_of(joint, &v);
    if (v.input_checked) Weld_Tell_Input_Check_Result(message, &v.input);
    if (file != nullptr) Print_Weld_Joint_Verification_Result(file, level, index, &v);
    return failed;
}
