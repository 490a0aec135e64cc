// Weld joint verification and its protocol.
#include "connections/weldcheck.h"

#include <cmath>

#include "connections/weldforce.h"
#include "connections/weldrule.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "platform/qeltwin.h"
#include "profile/material.h"

static const double SMALL = 0.001;
static const double PI = 3.14159265358979323846;
static const double INV_SQRT3 = 0.5773502691896258;
static const double INDENT = 0.3;

static const char* const LINE_FW =
    "%sF╬\\w,Ed╬r = %.2lf kN/cm  %s  F╬\\w,Rd╬r = %.2lf kN/cm  ê  U╬\\%s╬r = %.3lf  %s  1";
static const char* const LINE_COND1 =
    "%s╠╬\\1,w,Ed╬r = %.2lf N/mm²  %s  f╬\\1w,d╬r = %.2lf N/mm²  ê  U╬\\%s╬r = %.3lf  %s  1";
static const char* const LINE_COND2 =
    "%s╠╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²  ê  U╬\\%s╬r = %.3lf  %s  1";

// Stress limit of the weaker part joined while a welded-through butt weld is
// checked (N/mm², f_y/γ_M0): the weld's resistance in both conditions; 0 otherwise.
static double s_parent_limit = 0.0;

double Weld_Utilisation_Line(Weld_Joint* joint, FILE* file, const char* format, double action,
                             double resistance, double scale, const char* index)
{
    double u = action / resistance;
    if (u > 1.0 && u < 1.001) u = 1.0;
    if (file != nullptr) {
        Para_Printf(file, format, Print_Line_Prefix, action * scale,
                    Compare_Sign((float)action, (float)resistance), resistance * scale, index, u,
                    Compare_Sign((float)u, 1.0f));
        Para_Printf(file, "  %s\n", u < 1.001 ? Oli_Mark_Ok() : Oli_Mark_Not_Ok());
    }
    // A utilisation that is no number (an action that is none) is kept, so
    // that the verdict cannot pass it over.
    if (u > joint->U_max || !std::isfinite(u)) joint->U_max = u;
    return u;
}

static void _Error_Line(FILE* file, const char* format)
{
    if (file != nullptr) Para_Printf(file, format, Print_Line_Prefix, Oli_Mark_Error());
}

static void _Note_Line(FILE* file, const char* format)
{
    if (file != nullptr) Para_Printf(file, format, Print_Line_Prefix, Oli_Mark_Note());
}

// One resistance check: a negative resistance is an error (1), a vanishing one
// leaves the check out with a note (0), any other gives the utilisation line.
static int _Check_Against(Weld_Joint* joint, FILE* file, const char* error, const char* note,
                          const char* line, double action, double resistance, double scale,
                          const char* index)
{
    if (resistance < -SMALL) {
        _Error_Line(file, error);
        return 1;
    }
    if (resistance < SMALL) {
        _Note_Line(file, note);
        return 0;
    }
    Weld_Utilisation_Line(joint, file, line, action, resistance, scale, index);
    return 0;
}

// Resistance check of the simplified method after F_w,Ed and F_w,Rd are known.
static int _Check_Simplified_Resultant(Weld_Joint* joint, FILE* file, const char* index)
{
    return _Check_Against(joint, file, "%s╬HFehler╬r: F╬\\w,Rd╬r < 0 %s\n",
                          "%sF╬\\w,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n", LINE_FW,
                          joint->F_w_Ed_result, joint->F_w_Rd, 1e-5, index);
}

static void _Print_Condition_Lines(FILE* file, int level, int which, double f, double f_u,
                                   double beta_w)
{
    const char* p = Print_Line_Prefix;
    if (s_parent_limit > 0.0) {
        Para_Printf(file,
                    "%sdurchgeschweißte Stumpfnaht, Tragfähigkeit des schwächeren Bauteils (Bed.%d):  "
                    "f╬\\%dw,d╬r = f╬\\y╬r/└╬\\M0╬r = %.2lf N/mm²\n",
                    p, which, which, f);
        return;
    }
    if (which == 1) {
        Para_Printf(file, "%sTragfähigkeit einer Schweißnaht (Bed.1):  ", p);
        Para_Printf(file, "f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.2lf N/mm²", Protocol_Mult_Dot, f);
        if (level >= 2) Para_Printf(file, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf", f_u, beta_w);
    } else {
        Para_Printf(file, "%sTragfähigkeit einer Schweißnaht (Bed.2):  ", p);
        Para_Printf(file, "f╬\\2w,d╬r = 0.9%sf╬\\u╬r / └╬\\M2╬r = %.2lf N/mm²", Protocol_Mult_Dot, f);
        if (level >= 2) Para_Printf(file, ",  f╬\\u╬r = %.1lf N/mm²", f_u);
    }
    Para_Printf(file, "\n");
}

// The design strengths of the weld alone, without forces to check.
static void _Print_Strengths(const Weld_Joint* joint, FILE* file, int level, double f_u, double beta_w)
{
    const char* p = Print_Line_Prefix;
    if (level >= 1) {
        if (level >= 2) Para_Printf(file, "%sBedingung 1:\n", p);
        _Print_Condition_Lines(file, level, 1, joint->f_1w_d, f_u, beta_w);
        if (level >= 2) Para_Printf(file, "%sBedingung 2:\n", p);
        _Print_Condition_Lines(file, level, 2, joint->f_2w_d, f_u, beta_w);
    } else {
        Para_Printf(file, "%sTragfähigkeiten einer Schweißnaht:", p);
        Para_Printf(file, "  f╬\\1w,d╬r = %.2lf N/mm²", joint->f_1w_d);
        Para_Printf(file, ", f╬\\2w,d╬r = %.2lf N/mm²", joint->f_2w_d);
        Para_Printf(file, "\n");
    }
}

// The stresses on the throat as the joint holds them: each with its formula
// at level 2, those that are not 0 on one line at level 1.
static void _Print_Throat_Stresses(const Weld_Joint* joint, FILE* file, int level, int slot_or_plug)
{
    const char* p = Print_Line_Prefix;
    if (level >= 2) {
        Para_Printf(file, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n", p);
        Para_Printf(file, "%s", p);
        if (joint->sigma_perp < SMALL) Para_Printf(file, "╠╬\\%s╬r = 0,", "s");
        else Para_Printf(file, "╠╬\\%s╬r = F╬\\Ed╬r(╠╬\\%s╬r)/a = %.2lf N/mm²,", "s", "s", joint->sigma_perp);
        if (joint->tau_perp < SMALL) Para_Printf(file, "  Í╬\\%s╬r = 0,", "s");
        else Para_Printf(file, "  Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.2lf N/mm²,", "s", "s", joint->tau_perp);
        if (joint->tau_par < SMALL) Para_Printf(file, "  Í╬\\%s╬r = 0\n", "p");
        else Para_Printf(file, "  Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.2lf N/mm²\n", "p", "p", joint->tau_par);
    } else if (level == 1 && (joint->sigma_perp > SMALL || joint->tau_perp > SMALL || joint->tau_par > SMALL)) {
        Para_Printf(file, "%sSpannungen auf der wirksamen Nahtfläche:  ", p);
        if (std::fabs(joint->F_Ed_sigma_perp) > SMALL && !slot_or_plug)
            Para_Printf(file, "╠╬\\%s╬r = %.2lf N/mm²  ", "s", joint->sigma_perp);
        if (std::fabs(joint->F_Ed_tau_perp) > SMALL) Para_Printf(file, "Í╬\\%s╬r = %.2lf N/mm²  ", "s", joint->tau_perp);
        if (std::fabs(joint->F_Ed_tau_par) > SMALL) Para_Printf(file, "Í╬\\%s╬r = %.2lf N/mm²  ", "p", joint->tau_par);
        Para_Printf(file, "\n");
    }
}

// σ⊥, τ⊥ and τ∥ on the throat from the forces per length (F/a; a slot or plug
// weld carries no σ⊥); the forces from the plate's internal forces first when
// those were given. 1, with U = 1000, when they cannot be formed.
static int _Throat_Stresses(Weld_Joint* joint, FILE* file, int level)
{
    if (joint->force_input == WELD_INPUT_PLATE && Weld_Forces_on_Throat(joint, file, level) != 0) {
        joint->sigma_perp = joint->tau_perp = joint->tau_par = joint->sigma_1_w_Ed = 0.0;
        joint->U_max = 1000.0;
        return 1;
    }
    const int slot_or_plug = joint->weld.kind == WELD_SLOT || joint->weld.kind == WELD_PLUG;
    const double a = joint->weld.a;
    const double fs = joint->F_Ed_sigma_perp, ft = joint->F_Ed_tau_perp, fp = joint->F_Ed_tau_par;
    if (a < SMALL && (std::fabs(fs) > SMALL || std::fabs(ft) > SMALL || std::fabs(fp) > SMALL)) {
        if (file != nullptr && level >= 2)
            Para_Printf(file, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n",
                        Print_Line_Prefix);
        _Error_Line(file, "%swirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar %s\n");
        joint->sigma_perp = joint->tau_perp = joint->tau_par = 0.0;
        joint->U_max = 1000.0;
        return 1;
    }
    const double k = a < SMALL ? 0.0 : 0.001 / a;
    joint->sigma_perp = slot_or_plug ? 0.0 : std::fabs(fs) * k;
    joint->tau_perp = std::fabs(ft) * k;
    joint->tau_par = std::fabs(fp) * k;
    if (file != nullptr) _Print_Throat_Stresses(joint, file, level, slot_or_plug);
    return 0;
}

// Condition 1, σ_1,w,Ed = (σ⊥² + 3(τ⊥² + τ∥²))^½ ≤ f_1w,d, and condition 2,
// σ_2,w,Ed = |σ⊥| ≤ f_2w,d, where σ⊥ is not 0; 1 on a negative strength.
static int _Check_Conditions(Weld_Joint* joint, FILE* file, int level, const char* index, double f_u,
                             double beta_w)
{
    const char* p = Print_Line_Prefix;
    const double s = joint->sigma_perp, t1 = joint->tau_perp, t2 = joint->tau_par;
    joint->sigma_1_w_Ed = std::sqrt(s * s + 3.0 * (t1 * t1 + t2 * t2));
    if (file != nullptr && level >= 2) {
        Para_Printf(file, "%sBedingung 1:\n", p);
        Para_Printf(file,
                    "%s╠╬\\1,w,Ed╬r = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.2lf N/mm²\n",
                    p, "s", Protocol_Mult_Dot, "s", "p", joint->sigma_1_w_Ed);
    }
    if (file != nullptr && level >= 1) _Print_Condition_Lines(file, level, 1, joint->f_1w_d, f_u, beta_w);
    if (_Check_Against(joint, file, "%s╬HFehler╬r: f╬\\1w,d╬r < 0 %s\n",
                       "%sf╬\\1w,d╬r = 0  ê  Nachweis wird nicht geführt %s\n", LINE_COND1,
                       joint->sigma_1_w_Ed, joint->f_1w_d, 1.0, index))
        return 1;

    joint->sigma_2_w_Ed = std::fabs(s);
    if (!(joint->sigma_2_w_Ed > SMALL)) return 0;
    if (file != nullptr && level >= 2) {
        Para_Printf(file, "%sBedingung 2:\n", p);
        Para_Printf(file, "%s╠╬\\2,w,Ed╬r = |╠╬\\%s╬r| = %.2lf N/mm²\n", p, "s", joint->sigma_2_w_Ed);
    }
    if (file != nullptr && level >= 1) _Print_Condition_Lines(file, level, 2, joint->f_2w_d, f_u, beta_w);
    return _Check_Against(joint, file, "%s╬HFehler╬r: f╬\\2w,d╬r < 0 %s\n",
                          "%sf╬\\2w,d╬r = 0  ê  Nachweis wird nicht geführt %s\n", LINE_COND2,
                          joint->sigma_2_w_Ed, joint->f_2w_d, 1.0, index);
}

// The directional method of EN 1993-1-8 4.5.3.2: the strengths f_1w,d and
// f_2w,d, the stresses on the throat and the two conditions.
static int _Check_Directional(Weld_Joint* joint, FILE* file, int level, const char* index)
{
    double f_u = 0.0, beta_w = 0.0;
    Weld_Governing_Strength(&joint->plate1, &joint->plate2, &f_u, &beta_w);
    const double gamma = Weld_Joint_Gamma_M2(joint);
    if (Weld_Strength_Refused(beta_w, gamma)) {
        if (file != nullptr) Print_Weld_Strength_Refused(file, beta_w, gamma);
        joint->U_max = 1000.0;
        return 1;
    }
    joint->f_1w_d = f_u / (beta_w * gamma);
    joint->f_2w_d = 0.9 * f_u / gamma;
    if (s_parent_limit > 0.0) {
        // Welded through: the resistance of the weaker part joined (EN 1993-1-8
        // 4.7.1), so that condition 1 is the part's yield criterion
        // (σ⊥² + 3(τ⊥² + τ∥²))^½ <= f_y/γ_M0 of EN 1993-1-1 6.2.1(5).
        joint->f_1w_d = joint->f_2w_d = s_parent_limit;
    }
    if (!joint->verify) {
        if (file != nullptr) _Print_Strengths(joint, file, level, f_u, beta_w);
        return 0;
    }
    if (joint->force_input != WELD_INPUT_STRESSES && _Throat_Stresses(joint, file, level)) return 1;
    return _Check_Conditions(joint, file, level, index, f_u, beta_w);
}

int Weld_Check_Fillet(Weld_Joint* joint, FILE* file, int level, const char* index)
{
    if (joint->options & WELD_OPT_DIRECTIONAL) return _Check_Directional(joint, file, level, index);
    if (joint->verify && Weld_Resultant_Force(joint, file, level) != 0) {
        joint->U_max = 1000.0;
        return 1;
    }
    const int failed = Weld_Simplified_Resistance(joint, file, level);
    if (!joint->verify) {
        if (level == 0 && file != nullptr)
            Para_Printf(file, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = %.2lf kN/cm\n",
                        Print_Line_Prefix, joint->F_w_Rd * 1e-5);
        return failed || joint->F_w_Rd < -SMALL ? 1 : 0;
    }
    if (failed) return 1;
    if (joint->F_w_Ed_result < -SMALL) {
        _Error_Line(file, "%s╬HFehler╬r: F╬\\w,Ed╬r < 0 %s\n");
        return 1;
    }
    return _Check_Simplified_Resultant(joint, file, index);
}

// f_y/γ_M0 of the weaker plate joined (EN 1993-1-8 4.7.1); 0, with a line on
// standard error, when it cannot be formed.
static double _Parent_Metal_Limit(const Weld_Joint* joint)
{
    const double gamma_M0 = Weld_Joint_Gamma_M0(joint);
    if (!std::isfinite(gamma_M0) || gamma_M0 < 0.01) {
        QUBConsolePrintf(stderr, "Schweißnaht: gamma_M0 = %g: Festigkeit des Bauteils nicht ermittelbar\n",
                         gamma_M0);
        return 0.0;
    }
    Material_Record m1, m2;
    Material_Copy_for_Thickness(&joint->plate1.material, &m1, joint->plate1.t);
    Material_Copy_for_Thickness(&joint->plate2.material, &m2, joint->plate2.t);
    const double limit = std::fmin(m1.f_y, m2.f_y) / gamma_M0;
    if (std::isfinite(limit) && limit > SMALL) return limit;
    QUBConsolePrintf(stderr, "Schweißnaht: f_y = %g: Festigkeit des Bauteils nicht ermittelbar\n",
                     std::fmin(m1.f_y, m2.f_y));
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
    if (joint->force_input == WELD_INPUT_STRESSES) {
        c[0] = joint->sigma_perp, c[1] = joint->tau_perp, c[2] = joint->tau_par;
        const double resultant = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        if (resultant > SMALL && std::fabs(resultant - joint->sigma_w_Ed) <= 1e-9 * resultant)
            return DIRECTION_STRESSES;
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
                    Protocol_Mult_Dot, Protocol_Mult_Dot, "s", Protocol_Mult_Dot, "s", "p", parent * 1e-5);
    else if (direction == DIRECTION_STRESSES)
        Para_Printf(file,
                    "F╬\\w,Rd╬r = f╬\\y╬r/└╬\\M0╬r%st%s╠╬\\w,Ed╬r / (╠╬\\%s╬r² + "
                    "3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.2lf kN/cm\n",
                    Protocol_Mult_Dot, Protocol_Mult_Dot, "s", Protocol_Mult_Dot, "s", "p", parent * 1e-5);
    else
        Para_Printf(file, "F╬\\w,Rd╬r = f╬\\y╬r/(3╬/1/2╬r%s└╬\\M0╬r)%st = %.2lf kN/cm\n", Protocol_Mult_Dot, Protocol_Mult_Dot,
                    parent * 1e-5);
}

int Weld_Check_Butt(Weld_Joint* joint, FILE* file, int level, const char* index)
{
    Weld_Record* w = &joint->weld;
    const double t = w->opening_angle < SMALL ? std::fmin(joint->plate1.t, joint->plate2.t) : joint->plate2.t;
    int through = w->full_penetration;
    if (!through) {
        const double full = joint->side == WELD_TWO_SIDED ? t / 2 : t;
        through = std::fabs(w->a - full) < SMALL;
        if (through && file != nullptr && level >= 2)
            Para_Printf(file, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n", Print_Line_Prefix, w->a);
    }
    if (!through) return Weld_Check_Fillet(joint, file, level, index);

    const int side = joint->side;
    const double a = w->a;
    const int full_penetration = w->full_penetration;
    joint->side = WELD_LEFT;
    w->a = t;
    // Welded through, the whole section t carries the forces: they are formed as
    // for a full-penetration weld, not halved as for one side of a two-sided weld.
    w->full_penetration = 1;
    // The weld has the resistance of the weaker part joined (EN 1993-1-8 4.7.1),
    // by both methods; without it the weld cannot be verified.
    const double limit = _Parent_Metal_Limit(joint);
    int result = 0;
    if (!(limit > 0.0)) {
        _Error_Line(file, "%s╬HFehler╬r: Festigkeit des schwächeren Bauteils nicht ermittelbar %s\n");
        joint->U_max = 1000.0;
        result = 1;
    } else if (joint->options & WELD_OPT_DIRECTIONAL) {
        s_parent_limit = limit;
        result = Weld_Check_Fillet(joint, file, level, index);
        s_parent_limit = 0.0;
    } else {
        // The resultant by every force input (a = t here): a given force is
        // checked as well as one formed from the internal forces.
        if (joint->verify && Weld_Resultant_Force(joint, file, level) != 0) {
            joint->U_max = 1000.0;
            result = 1;
        } else {
            // The part's resistance in the direction of the resultant takes the
            // place of f_vw,d·a, which holds for fillet welds.
            double c[3] = {0.0, 0.0, 0.0};
            int direction = _Resultant_Direction(joint, c);
            if (!(joint->F_w_Ed_result > SMALL)) direction = DIRECTION_NONE;
            joint->F_w_Rd = _Parent_Resistance(limit, t, direction, c);
            if (file != nullptr && level >= 1) _Print_Parent_Resistance(file, direction, joint->F_w_Rd);
            // A resultant that is no number is checked too: its utilisation fails.
            if (joint->verify && !(joint->F_w_Ed_result <= SMALL))
                _Check_Simplified_Resultant(joint, file, index);
        }
    }
    joint->side = side;
    w->a = a;
    w->full_penetration = full_penetration;
    return result;
}

static void _Angle_Line(FILE* file, int detail, double angle)
{
    if (file != nullptr)
        Para_Printf(file, "%s%sSchweißnahtwinkel ┌ = %.1lf°:\n", Print_Line_Prefix, detail ? "╬H" : "",
                    angle);
}

static int _Not_Right_Angle(double alpha)
{
    return alpha > 0.1 && std::fabs(alpha - 90.0) > SMALL;
}

// Welding with packing plates (EN 1993-1-8 4.11): the leg length grows by the
// packing thickness, or each part gets its own weld to the packing plate.
// The fillet weld over a packing plate: the record its check fills and its
// printer writes.
struct Packing_Check {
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
};

// A packing plate thinner than the leg a_1 = a_erf/cos(θ/2) the weld needs
// raises the throat to a_erf = (a_1 + t_p) cos(θ/2); a thicker one is joined
// by separate welds of 2 x a_erf. The throat required is at least 3 mm.
static Packing_Check _Packing_Check_of(const Weld_Joint* joint)
{
    Packing_Check k = {};
    const double alpha = joint->weld.opening_angle;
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
    k.ok = u < 1.001;
    return k;
}

// Level 2: how the required throat and leg come about.
static void _Print_Packing_Derivation(FILE* file, const Weld_Joint* joint, const Packing_Check& k)
{
    const char* p = Print_Line_Prefix;
    if (k.show_theta) Para_Printf(file, "%sminimaler Neidungswinkel ┌ = %.0lf°\n", p, k.theta);
    if (k.by_u)
        Para_Printf(file, "%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  U╬\\max╬r = %.3lf\n",
                    p, Protocol_Mult_Dot, k.a_used, joint->U_max);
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
static void _Print_Packing_Throat(FILE* file, int level, const Packing_Check& k)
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

static void _Print_Packing_Plate(FILE* file, const Weld_Joint* joint, int level, const Packing_Check& k)
{
    const char* p = Print_Line_Prefix;
    Para_Printf(file, "%s╬HSchweißen mit Futterblechen\n", p);
    Para_SetIndent(Para_GetIndent() + INDENT);
    if (level >= 2) _Print_Packing_Derivation(file, joint, k);
    if (level >= 1) _Print_Packing_Throat(file, level, k);
    if (joint->verify) {
        Para_Printf(file, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm", p, k.a,
                    Compare_Sign((float)k.a, (float)k.a_erf), k.a_erf);
        Para_Printf(file, "  %s\n", k.ok ? Oli_Mark_Ok() : Oli_Mark_Not_Ok());
    } else if (level == 0) {
        if (k.thin) Para_Printf(file, "%sa╬\\erf╬r = %.1lf mm\n", p, k.a_erf);
        else Para_Printf(file, "%s2 x a╬\\erf╬r = %.1lf mm\n", p, k.a_erf);
    }
    Para_SetIndent(Para_GetIndent() - INDENT);
}

static void _Check_Packing_Plate(Weld_Joint* joint, FILE* file, int level)
{
    const Packing_Check k = _Packing_Check_of(joint);
    if (joint->verify && !k.ok) joint->status |= WELD_STATUS_FAILED;
    if (file != nullptr) _Print_Packing_Plate(file, joint, level, k);
}

static int _Check_Plug(Weld_Joint* joint, FILE* file, int level, const char* index)
{
    const char* p = Print_Line_Prefix;
    Weld_Record* w = &joint->weld;
    if (joint->verify) {
        if (joint->force_input == WELD_INPUT_PLATE) {
            if (Weld_Resultant_Force(joint, file, level) != 0) {
                joint->U_max = 1000.0;
                return 1;
            }
        } else if (joint->force_input == WELD_INPUT_STRESSES) {
            joint->F_w_Ed = joint->F_w_Ed_result = joint->sigma_w_Ed * w->a * 1000.0;
        }
    }
    const double rest = std::fmax(w->l - w->d, 0.0);
    joint->A_w = PI * w->d * w->d / 4 + rest * w->d;
    if (file != nullptr && level >= 1)
        Para_Printf(file, "%swirksame Schweißnahtfläche:  A╬\\w╬r = ╔%sd²/4 + (l-d)%sd = %.2lf cm²\n", p, Protocol_Mult_Dot,
                    Protocol_Mult_Dot, joint->A_w * 0.01);
    if (Weld_Shear_Strength(joint, file != nullptr && level >= 2 ? file : nullptr) != 0) {
        if (file != nullptr && level < 2) _Error_Line(file, "%sFestigkeit nicht ermittelbar %s\n");
        return 1;
    }
    const double perimeter = PI * w->d + 2 * rest;
    joint->F_w_Rd = perimeter > SMALL ? 1000.0 * joint->f_vw_d * joint->A_w / perimeter : 0.0;
    if (file != nullptr && level >= 1) {
        Para_Printf(file,
                    "%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sA╬\\w╬r/(╔%sd+2%s(l-d)) = "
                    "%.2lf kN/cm",
                    p, Protocol_Mult_Dot, Protocol_Mult_Dot, Protocol_Mult_Dot, joint->F_w_Rd * 1e-5);
        if (level == 1) Para_Printf(file, ",  f╬\\vw,d╬r = %.2lf N/mm²", joint->f_vw_d);
        Para_Printf(file, "\n");
    }
    if (joint->verify && !(joint->F_w_Ed_result <= SMALL)) return _Check_Simplified_Resultant(joint, file, index);
    return 0;
}

static void _Heading(FILE* file, int detail, const char* text)
{
    if (!detail) return;
    Para_Printf(file, "%s╬H%s\n", Print_Line_Prefix, text);
    Para_SetIndent(Para_GetIndent() + INDENT);
}

static void _Verdict(Weld_Joint* joint, FILE* file, int level)
{
    if (!(joint->verify && joint->print_result && file != nullptr)) return;
    const double u = joint->U_max;
    // Only a utilisation computed as a finite number can pass.
    const int failed = !std::isfinite(u) || u < -SMALL || u > 1.0 || (joint->status & WELD_STATUS_FAILED);
    if (level >= 1) {
        if (u > SMALL && u < 999.999) {
            Para_AddSpace(0.3);
            Para_Printf(file, "%s", Print_Line_Prefix);
            Para_Printf(file, level >= 2 ? "╬Hmaximale Ausnutzung U╬\\max╬r╬H" : "maximale Ausnutzung U╬\\max╬r");
            Para_Printf(file, " = %.3lf  %s  1  %s\n", u, Compare_Sign((float)u, 1.0f),
                        u > 1.0 ? Oli_Mark_Not_Ok() : Oli_Mark_Ok());
        }
        Para_AddSpace(0.3);
        Para_Printf(file, "%s╬B%s\n", Print_Line_Prefix, failed ? Oli_Verdict_Failed() : Oli_Verdict_Ok());
    } else if (failed) {
        Para_AddSpace(0.3);
        Para_Printf(file, "%s╬B%s\n", Print_Line_Prefix, Oli_Verdict_Failed());
    }
    Oli_Line_EC3_1_8_Condition(file);
}

// A fillet weld, and a two-sided one at an angle other than 90° once for each
// of its two angles.
static int _Check_Fillet_Sides(Weld_Joint* joint, FILE* file, int level, const char* index, int detail)
{
    Weld_Record* w = &joint->weld;
    const double alpha = w->opening_angle;
    _Heading(file, detail, "Tragfähigkeit einer Kehlnaht");
    if (!(joint->side == WELD_TWO_SIDED && _Not_Right_Angle(alpha))) return Weld_Check_Fillet(joint, file, level, index);
    _Angle_Line(file, detail, alpha);
    int failed = Weld_Check_Fillet(joint, file, level, index);
    w->opening_angle = 180.0 - alpha;
    _Angle_Line(file, detail, w->opening_angle);
    failed |= Weld_Check_Fillet(joint, file, level, index);
    w->opening_angle = alpha;
    return failed;
}

// A butt weld at the supplement of its opening angle, and a two-sided one
// that is not fully penetrated at its own angle too.
static int _Check_Butt_Sides(Weld_Joint* joint, FILE* file, int level, const char* index, int detail)
{
    Weld_Record* w = &joint->weld;
    const double alpha = w->opening_angle;
    if (alpha > 0.1) w->opening_angle = 180.0 - alpha;
    if (detail) {
        Para_Printf(file, "%s╬HTragfähigkeit einer ", Print_Line_Prefix);
        if (!w->full_penetration) Para_Printf(file, "nicht ");
        Para_Printf(file, "durchgeschweißten Stumpfnaht\n");
        Para_SetIndent(Para_GetIndent() + INDENT);
    }
    const int both = joint->side == WELD_TWO_SIDED && !w->full_penetration;
    if (both && _Not_Right_Angle(w->opening_angle)) _Angle_Line(file, detail, w->opening_angle);
    int failed = Weld_Check_Butt(joint, file, level, index);
    w->opening_angle = alpha;
    if (both && _Not_Right_Angle(alpha)) {
        _Angle_Line(file, detail, alpha);
        failed |= Weld_Check_Butt(joint, file, level, index);
    }
    return failed;
}

// The check of the weld's kind under its heading; 1 when it failed.
static int _Check_Kind(Weld_Joint* joint, FILE* file, int level, const char* index, int detail)
{
    switch (joint->weld.kind) {
    case WELD_FILLET: return _Check_Fillet_Sides(joint, file, level, index, detail);
    case WELD_SLOT:
        _Heading(file, detail, "Tragfähigkeit einer Schlitznaht");
        return Weld_Check_Fillet(joint, file, level, index);
    case WELD_BUTT: return _Check_Butt_Sides(joint, file, level, index, detail);
    case WELD_PLUG:
        _Heading(file, detail, "Tragfähigkeit von Lochschweißungen");
        return _Check_Plug(joint, file, level, index);
    default: return 0;
    }
}

int Print_Weld_Joint_Verification(Weld_Joint* joint, FILE* file, int level, int message,
                                  const char* index)
{
    const int detail = file != nullptr && level >= 2;
    Weld_Record* w = &joint->weld;
    Weld_Joint_Clear_Results(joint);
    if (!joint->skip_input_check && Weld_Joint_Check_Input(joint, file, message, detail) != 0) {
        joint->status |= WELD_STATUS_FAILED;
        joint->U_max = -1.0;
        _Verdict(joint, file, level);
        return 1;
    }
    if (joint->options & WELD_OPT_NO_COMPUTE) {
        _Verdict(joint, file, level);
        return joint->U_max < -0.1 ? 1 : 0;
    }
    int failed = _Check_Kind(joint, file, level, index, detail);
    if (!failed && joint->verify && !std::isfinite(joint->U_max)) {
        // A force that is no number gives no utilisation: the joint is not verified.
        _Error_Line(file, "%s╬HFehler╬r: Ausnutzung nicht ermittelbar %s\n");
        QUBConsolePrintf(stderr, "Schweißnaht: Ausnutzung nicht ermittelbar (Bemessungsgröße ist keine Zahl)\n");
        failed = 1;
    }
    if (failed) {
        joint->status |= WELD_STATUS_FAILED | WELD_STATUS_ERROR;
        joint->U_max = -1.0;
    }
    if (detail && w->kind >= WELD_FILLET && w->kind <= WELD_PLUG) Para_SetIndent(Para_GetIndent() - INDENT);
    if (!failed && w->kind == WELD_FILLET && joint->packing_plate) _Check_Packing_Plate(joint, file, level);
    _Verdict(joint, file, level);
    if (failed) return 1;
    return joint->U_max < -0.1 ? 1 : 0;
}
