// Weld design forces on the throat area and the strengths of the weld metal.
#include "connections/weldforce.h"
#include "connections/weldrule.h"
#include "lib/ctools_num.h"

#include <cmath>

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "nad/nadec3.h"
#include "nad/nadset.h"
#include "platform/qeltwin.h"
#include "profile/gammam.h"
#include "profile/material.h"

static const double SMALL = 0.001;
static const double INV_SQRT3 = 0.5773502691896258;

// f_u of one plate for its thickness; above 40 mm the national rules of the
// annex in force keep the value of the band t <= 40 mm.
static double _Plate_Ultimate_Strength(const Plate_Record* plate, double* beta_w)
{
    double t = plate->t;
    const NAD_EC3_Param* annex = NAD_Get_EC3();
    if (t > 40.001 && annex != nullptr && annex->number != 0) t = 40.0;
    Material_Record m;
    Material_Copy_for_Thickness(&plate->material, &m, t);
    *beta_w = m.beta_w;
    return m.f_u;
}

// The part whose weld metal is weaker: the smaller f_u/β_w (EN 1993-1-8
// 4.5.3.2(6), 4.5.3.3: f_u of the weaker part with its β_w), whichever of
// the two it is; compared as f_u,2·β_w,1 < f_u,1·β_w,2, so that a β_w of 0 is
// no division. On a tie the smaller f_u. A part whose f_u or β_w is no
// positive finite number governs, so that its strength is refused, never
// passed over for the other's.
static int _Second_Part_Weaker(double f1, double b1, double f2, double b2)
{
    auto usable = [](double f, double b) { return f > 0.0 && b > 0.0 && std::isfinite(f) && std::isfinite(b); };
    if (!usable(f1, b1)) return 0;
    if (!usable(f2, b2)) return 1;
    const double left = f2 * b1, right = f1 * b2;
    if (left != right) return left < right;
    return f2 < f1;
}

void Weld_Governing_Strength(const Plate_Record* plate1, const Plate_Record* plate2,
                             double* f_u, double* beta_w)
{
    double b1 = 0.0, b2 = 0.0;
    const double f1 = _Plate_Ultimate_Strength(plate1, &b1);
    const double f2 = _Plate_Ultimate_Strength(plate2, &b2);
    const int second = _Second_Part_Weaker(f1, b1, f2, b2);
    *f_u = second ? f2 : f1;
    *beta_w = second ? b2 : b1;
}

double Weld_Weaker_Ultimate_Strength(const Plate_Record* plate1, const Plate_Record* plate2)
{
    double b = 0.0;
    const double f1 = _Plate_Ultimate_Strength(plate1, &b);
    const double f2 = _Plate_Ultimate_Strength(plate2, &b);
    // A strength that is no number governs (fmin would drop it).
    if (!(f2 >= f1)) return std::isnan(f1) ? f1 : f2;
    return f1;
}

// The joint's partial factors in force (a record that follows the annex is
// reloaded from it); the joint must carry a record.
static GammaM_Record _Joint_Factors(const Weld_Joint* joint)
{
    GammaM_Record g = *joint->gamma_m;
    if (g.genormt) GammaM_Refresh_from_NAD(&g);
    return g;
}

double Weld_Joint_Gamma_M2(const Weld_Joint* joint)
{
    return joint->gamma_m == nullptr ? 0.0 : _Joint_Factors(joint).gamma_M2;
}

double Weld_Joint_Gamma_M0(const Weld_Joint* joint)
{
    return joint->gamma_m == nullptr ? 0.0 : _Joint_Factors(joint).gamma_M0;
}

double Weld_Joint_Yield_Limit(const Weld_Joint* joint, double* f_y)
{
    Material_Record m1, m2;
    Material_Copy_for_Thickness(&joint->plate1.material, &m1, joint->plate1.t);
    Material_Copy_for_Thickness(&joint->plate2.material, &m2, joint->plate2.t);
    if (f_y != nullptr) *f_y = std::fmin(m1.f_y, m2.f_y);
    const double gamma_M0 = Weld_Joint_Gamma_M0(joint);
    if (!std::isfinite(gamma_M0) || gamma_M0 < 0.01) return 0.0;
    const double limit = std::fmin(m1.f_y, m2.f_y) / gamma_M0;
    return std::isfinite(limit) && limit > SMALL ? limit : 0.0;
}

int Weld_Strength_Refused(double beta_w, double gamma_M2)
{
    const double d = beta_w * gamma_M2;
    if (std::isfinite(d) && d >= 0.01) return 0;
    QUBReport("Schweißnaht: beta_w = %g, gamma_M2 = %g: Festigkeit nicht ermittelbar",
              beta_w, gamma_M2);
    return 1;
}

void Print_Weld_Strength_Refused(FILE* file, double beta_w, double gamma_M2)
{
    Para_Printf(file, "%s╗╬\\w╬r%s└╬\\M2╬r = %.2lf  ê  Festigkeit nicht ermittelbar %s\n",
                Print_Line_Prefix, Protocol_Mult_Dot, beta_w * gamma_M2, Oli_Mark_Error());
}

// f_u and β_w of the governing plate; the strength is refused where β_w·γ_M2
// gives none.
static Weld_Strength_Result _Strength_Basis(const Plate_Record* plate1, const Plate_Record* plate2,
                                            double gamma_M2)
{
    Weld_Strength_Result r = {};
    Weld_Governing_Strength(plate1, plate2, &r.f_u, &r.beta_w);
    r.gamma_M2 = gamma_M2;
    if (Weld_Strength_Refused(r.beta_w, gamma_M2)) r.state = WELD_STRENGTH_REFUSED;
    return r;
}

int Weld_Strength_Shear_of(const Plate_Record* plate1, const Plate_Record* plate2, double gamma_M2,
                           Weld_Strength_Result* result)
{
    *result = _Strength_Basis(plate1, plate2, gamma_M2);
    if (result->state == WELD_STRENGTH_REFUSED) return 1;
    result->f = result->f_u * INV_SQRT3 / (result->beta_w * gamma_M2);
    return 0;
}

int Weld_Shear_Strength_of(Weld_Joint* joint, Weld_Strength_Result* result)
{
    const int refused = Weld_Strength_Shear_of(&joint->plate1, &joint->plate2, Weld_Joint_Gamma_M2(joint), result);
    joint->f_vw_d = result->f;
    return refused;
}

// The line of f_vw,d, with f_u and β_w at level 2 and more (the simplified
// method writes it there only), or the refusal's line.
static void _Print_Shear_Strength(FILE* file, int level, const Weld_Strength_Result* result)
{
    if (result->state == WELD_STRENGTH_REFUSED) {
        Print_Weld_Strength_Refused(file, result->beta_w, result->gamma_M2);
        return;
    }
    Para_Printf(file,
                "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = "
                "%.2lf N/mm²",
                Print_Line_Prefix, Protocol_Mult_Dot, result->f);
    if (level >= 2) Para_Printf(file, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf", result->f_u, result->beta_w);
    Para_Printf(file, "\n");
}

void Print_Weld_Strength_Result(FILE* file, const Weld_Strength_Result* result)
{
    _Print_Shear_Strength(file, 2, result);
}

int Weld_Shear_Strength(Weld_Joint* joint, FILE* file)
{
    Weld_Strength_Result r;
    const int failed = Weld_Shear_Strength_of(joint, &r);
    if (file != nullptr) Print_Weld_Strength_Result(file, &r);
    return failed;
}

int Weld_Simplified_Resistance_of(Weld_Joint* joint, Weld_Resistance_Result* result)
{
    *result = {};
    result->a = joint->weld.a;
    if (Weld_Shear_Strength_of(joint, &result->shear) != 0) {
        joint->F_w_Rd = 0.0;
        return 1;
    }
    result->F_w_Rd = joint->F_w_Rd = joint->f_vw_d * joint->weld.a * 1000.0;
    return joint->F_w_Rd < -SMALL ? 1 : 0;
}

void Print_Weld_Resistance_Result(FILE* file, int level, const Weld_Resistance_Result* result)
{
    if (result->shear.state == WELD_STRENGTH_REFUSED) {
        Print_Weld_Strength_Result(file, &result->shear);
        return;
    }
    if (level >= 2) Print_Weld_Strength_Result(file, &result->shear);
    if (level < 1) return;
    Para_Printf(file, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sa",
                Print_Line_Prefix, Protocol_Mult_Dot);
    Para_Printf(file, " = %.2lf kN/cm", Weld_Hundredths(result->F_w_Rd * 1e-5));
    if (level == 1) {
        Para_Printf(file, ",  f╬\\vw,d╬r = %.2lf N/mm²", result->shear.f);
        Para_Printf(file, ",  a = %.1lf mm", result->a);
    }
    Para_Printf(file, "\n");
}

int Weld_Simplified_Resistance(Weld_Joint* joint, FILE* file, int level)
{
    Weld_Resistance_Result r;
    const int failed = Weld_Simplified_Resistance_of(joint, &r);
    if (file != nullptr) Print_Weld_Resistance_Result(file, level, &r);
    return failed;
}

void Weld_Joint_Clear_Results(Weld_Joint* joint)
{
    joint->status = 0;
    joint->sigma_1_w_Ed = joint->sigma_2_w_Ed = 0.0;
    joint->f_1w_d = joint->f_2w_d = 0.0;
    joint->F_w_Ed_result = joint->F_w_Rd = joint->f_vw_d = 0.0;
    joint->A_w = joint->U_max = 0.0;
}

int Weld_Joint_Reset_Results(Weld_Joint* joint, FILE* file, int level)
{
    Weld_Joint_Clear_Results(joint);
    if (joint->weld.kind == WELD_FILLET || joint->weld.kind == WELD_BUTT)
        return Weld_Simplified_Resistance(joint, file, level);
    return 0;
}

// The strengths of the directional method (EN 1993-1-8 4.5.3.2(6)), each
// formula in this one place: condition 1, f_1w,d = f_u/(β_w γ_M2), with f_u
// and β_w of the weaker part; condition 2, f_2w,d = 0.9 f_u,2/γ_M2, with the
// smaller f_u.
static double _Condition_1_Strength(double f_u, double beta_w, double gamma_M2)
{
    return f_u / (beta_w * gamma_M2);
}

static double _Condition_2_Strength(double f_u_2, double gamma_M2)
{
    return 0.9 * f_u_2 / gamma_M2;
}

int Weld_Strength_Condition_1_of(const Plate_Record* plate1, const Plate_Record* plate2, double gamma_M2,
                                 Weld_Strength_Result* result)
{
    *result = _Strength_Basis(plate1, plate2, gamma_M2);
    result->f_u_2 = Weld_Weaker_Ultimate_Strength(plate1, plate2);
    if (result->state == WELD_STRENGTH_REFUSED) return 1;
    result->f = _Condition_1_Strength(result->f_u, result->beta_w, gamma_M2);
    return 0;
}

double Weld_Strength_Condition_2_of(const Weld_Strength_Result* result)
{
    if (result->state != WELD_STRENGTH_FORMED) return 0.0;
    return _Condition_2_Strength(result->f_u_2, result->gamma_M2);
}

void Print_Weld_Condition_Strength(FILE* file, int level, int which, double f, const Weld_Strength_Result* result)
{
    const char* p = Print_Line_Prefix;
    if (which == 1) {
        Para_Printf(file, "%sTragfähigkeit einer Schweißnaht (Bed.1):  ", p);
        Para_Printf(file, "f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.2lf N/mm²", Protocol_Mult_Dot, f);
        if (level >= 2) Para_Printf(file, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf", result->f_u, result->beta_w);
    } else {
        Para_Printf(file, "%sTragfähigkeit einer Schweißnaht (Bed.2):  ", p);
        Para_Printf(file, "f╬\\2w,d╬r = 0.9%sf╬\\u╬r / └╬\\M2╬r = %.2lf N/mm²", Protocol_Mult_Dot, f);
        if (level >= 2) Para_Printf(file, ",  f╬\\u╬r = %.1lf N/mm²", result->f_u_2);
    }
    Para_Printf(file, "\n");
}

double Weld_Strength_Condition_1(const Plate_Record* plate1, const Plate_Record* plate2,
                                 double gamma_M2, FILE* file, int level)
{
    Weld_Strength_Result r;
    Weld_Strength_Condition_1_of(plate1, plate2, gamma_M2, &r);
    if (file != nullptr) {
        if (r.state == WELD_STRENGTH_REFUSED) Print_Weld_Strength_Refused(file, r.beta_w, r.gamma_M2);
        else Print_Weld_Condition_Strength(file, level, 1, r.f, &r);
    }
    return r.f;
}

double Weld_Strength_Shear(const Plate_Record* plate1, const Plate_Record* plate2,
                           double gamma_M2, FILE* file, int level)
{
    Weld_Strength_Result r;
    Weld_Strength_Shear_of(plate1, plate2, gamma_M2, &r);
    if (file != nullptr) _Print_Shear_Strength(file, level, &r);
    return r.f;
}

static int _Full_Penetration(const Weld_Joint* j)
{
    return j->weld.kind == WELD_BUTT && j->weld.full_penetration;
}

// 1 when the joint's forces are shared by two welds, of which one is checked.
static int _Shared_by_Two_Welds(const Weld_Joint* j)
{
    if (_Full_Penetration(j) || j->weld.kind == WELD_SLOT || j->weld.kind == WELD_PLUG) return 0;
    return j->side == WELD_TWO_SIDED || !(j->options & WELD_OPT_ECCENTRIC);
}

// The angle θ between the throat and plate 2 (degrees), the one of the
// scope's angle (Weld_Throat_Angle).
static double _Throat_Angle(const Weld_Joint* joint)
{
    return Weld_Throat_Angle(&joint->weld);
}

// Lever arm z of M_p,Ed between the two welds of a two-sided joint, and of
// one side of it considered alone (mm). Each throat carries a uniform stress
// (EN 1993-1-8 4.5.3.2(4)), so that its force acts at its centroid, a sin θ/2
// off plate 2's face, and M_p,Ed is the couple ±M_p,Ed/z of the two forces:
// a distribution in equilibrium with the plate that needs no contact
// (EN 1993-1-8 2.5). Partial-penetration butt welds from both faces, designed
// as deep-penetration fillet welds (EN 1993-1-8 4.7.2(1)), with a the throat
// of each, have their throats inside the plate's section: z = t_2 - a sin θ
// (θ = 90°: t_2 - a); z = t_2 would give only (t_2 - a sin θ)/t_2 of the
// force. Where the unfused core between them bears, its compression lies
// nearer the tension throat and shortens the lever: no distribution of the
// joint has a longer one. Fillet welds have their throats outside the plate,
// their centroids t_2 + a sin θ apart; they keep z = t_2, the throats taken
// at their roots on the plate's faces (EN 1993-1-8 4.5.3.2(3)), on the safe
// side. (A full-penetration butt weld carries M_p,Ed on its whole section,
// 6 M_p,Ed/t_2², and does not come here.)
static double _Moment_Lever(const Weld_Joint* joint, double theta)
{
    const double t_2 = joint->plate2.t;
    if (joint->weld.kind != WELD_BUTT) return t_2;
    return t_2 - joint->weld.a * std::sin(theta * PI / 180.0);
}

// "t_2", or "(t_2 - a·sin(θ))" where the throats lie inside the plate: the
// lever arm of M_p,Ed between the two welds.
static void _Print_Moment_Lever(FILE* file, const Weld_Joint* j)
{
    if (j->weld.kind == WELD_BUTT)
        Para_Printf(file, "(t╬\\2╬r - a%ssin(║))", Protocol_Mult_Dot);
    else
        Para_Printf(file, "t╬\\2╬r");
}

// The forces of one of the two welds: N_Ed and M_s,Ed halved, and the shear
// forces when shear is given.
static void _Print_Per_Weld_Line(FILE* file, const Weld_Joint* j, int shear)
{
    const double n_ed = j->N_Ed, m_s = j->M_s_Ed;
    const double v_p = shear ? j->V_p_Ed : 0.0, v_s = shear ? j->V_s_Ed : 0.0;
    if (!(std::fabs(n_ed) > 0.01 || std::fabs(m_s) > 0.01 || std::fabs(v_p) > 0.01 || std::fabs(v_s) > 0.01))
        return;
    Para_Printf(file, "%sje Naht: ", Print_Line_Prefix);
    const char* join = "";
    if (std::fabs(n_ed) > 0.01) {
        Para_Printf(file, "N╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN", std::fabs(n_ed) * 0.0005);
        join = ",  ";
    }
    if (std::fabs(m_s) > 0.01) {
        Para_Printf(file, "%sM╬\\%s,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm", join, "s", "s", std::fabs(m_s) * 0.0005);
        join = ",  ";
    }
    if (std::fabs(v_p) > 0.01) {
        Para_Printf(file, "%sV╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN", join, "p", "p", std::fabs(v_p) * 0.0005);
        join = ",  ";
    }
    if (std::fabs(v_s) > 0.01)
        Para_Printf(file, "%sV╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN", join, "s", "s", std::fabs(v_s) * 0.0005);
    Para_Printf(file, "\n");
}

// The terms of F_N,Ed, each where its force is not 0, after "(": the first
// is N_Ed, or the tension Z of a weld in a couple with its contact.
static void _Print_Normal_Force_Terms(FILE* file, const Weld_Joint* j, const Weld_Throat_Terms& t)
{
    const char* join = "";
    Para_Printf(file, "(");
    const int one_side = j->side != WELD_TWO_SIDED && !_Full_Penetration(j);
    const int eccentric_option = one_side && (j->options & WELD_OPT_ECCENTRIC);
    if (t.model == WELD_ECC_CONTACT) {
        Para_Printf(file, "Z");
        join = " + ";
    } else if (std::fabs(j->N_Ed) > SMALL) {
        // N_Ed of one of the two welds, halved on the line before.
        Para_Printf(file, "N╬\\Ed╬r");
        join = " + ";
    }
    if (_Full_Penetration(j)) {
        if (std::fabs(j->M_p_Ed) > SMALL) {
            Para_Printf(file, "%sM╬\\%s,Ed╬r%s6/t╬\\2╬r", join, "p", Protocol_Mult_Dot);
            join = " + ";
        }
        if (std::fabs(j->M_s_Ed) > SMALL) Para_Printf(file, "%sM╬\\%s,Ed╬r%s6/l╬\\eff╬r", join, "s", Protocol_Mult_Dot);
    } else {
        if (j->side == WELD_TWO_SIDED && std::fabs(j->M_p_Ed) > SMALL) {
            Para_Printf(file, "%sM╬\\%s,Ed╬r/", join, "p");
            _Print_Moment_Lever(file, j);
            join = " + ";
        } else if (one_side && !eccentric_option && std::fabs(j->M_p_Ed) > SMALL) {
            Para_Printf(file, " %s M╬\\%s,Ed╬r/", j->side == WELD_LEFT ? "+" : "-", "p");
            _Print_Moment_Lever(file, j);
            join = " + ";
        }
        if (std::fabs(j->M_s_Ed) > SMALL) Para_Printf(file, "%sM╬\\%s,Ed╬r%s6/l╬\\eff╬r", join, "s", Protocol_Mult_Dot);
    }
}

// ΔM_p,Ed of a one-sided weld: the moment of its loads about the throat's
// centroid, with the lever arm e of N_Ed.
static void _Print_Eccentricity_Moment(FILE* file, const Weld_Joint* j, const Weld_Throat_Terms& t)
{
    Para_Printf(file,
                "%sMoment aus Lastexzentrizität úM╬\\%s,Ed╬r = N╬\\Ed╬r%se %s M╬\\%s,Ed╬r = %.2lf kNm,  "
                "e = t╬\\2╬r/2 %s a%ssin(║)/2 = %.2lf mm\n",
                Print_Line_Prefix, "p", Protocol_Mult_Dot, j->side == WELD_LEFT ? "-" : "+", "p",
                t.delta_m * 0.001, j->weld.kind == WELD_BUTT ? "-" : "+", Protocol_Mult_Dot, t.e);
}

// Which model carries the eccentricity of a one-sided weld, and its terms:
// the throat alone (ΔM_p,Ed with its lever arm e), the couple of weld and
// contact (ΔM_p,Ed, the compression zone at the free edge, the lever arm z,
// C and the weld's tension Z), or |N_Ed| where that is the larger force.
static void _Print_Eccentricity_Lines(FILE* file, const Weld_Joint* j, const Weld_Throat_Terms& t)
{
    const char* p = Print_Line_Prefix;
    switch (t.model) {
    case WELD_ECC_THROAT:
    case WELD_ECC_NO_BEARING:
        Para_Printf(file, "%seinseitige Naht, %s: die Nahtfläche a%sl╬\\eff╬r trägt N╬\\Ed╬r "
                    "und úM╬\\%s,Ed╬r allein (linear-elastisch)\n", p,
                    t.model == WELD_ECC_THROAT ? "Zug in der Nahtwurzel"
                                               : "Kontakt am freien Rand trägt die Druckkraft nicht",
                    Protocol_Mult_Dot, "p");
        _Print_Eccentricity_Moment(file, j, t);
        break;
    case WELD_ECC_CONTACT:
        Para_Printf(file, "%seinseitige Naht, Kontakt am freien Rand: die Naht trägt die Zugkraft Z "
                    "des Kräftepaares aus N╬\\Ed╬r und M╬\\%s,Ed╬r\n", p, "p");
        _Print_Eccentricity_Moment(file, j, t);
        Para_Printf(file, "%sDruckzone x╬\\c╬r = C/(f╬\\y╬r/└╬\\M0╬r%sl╬\\eff╬r) = %.2lf mm,  "
                    "f╬\\y╬r/└╬\\M0╬r = %.1lf N/mm²\n", p, Protocol_Mult_Dot, t.x_c, t.bearing);
        Para_Printf(file, "%sHebelarm z = t╬\\2╬r %s a%ssin(║)/2 - x╬\\c╬r/2 = %.2lf mm,  "
                    "C = |úM╬\\%s,Ed╬r|/z = %.2lf kN,  Z = N╬\\Ed╬r + C = %.2lf kN\n",
                    p, j->weld.kind == WELD_BUTT ? "-" : "+", Protocol_Mult_Dot, t.z, "p",
                    t.contact * 0.001, t.tie * 0.001);
        break;
    case WELD_ECC_NO_TENSION:
        Para_Printf(file, "%sMoment aus Lastexzentrizität braucht nicht berücksichtigt zu werden "
                    "(kein Zug in der Nahtwurzel)\n", p);
        break;
    case WELD_ECC_LESS_TENSION:
        Para_Printf(file, "%sMoment aus Lastexzentrizität braucht nicht berücksichtigt zu werden "
                    "(Zugkraft der Naht Z = %.2lf kN < |N╬\\Ed╬r|)\n", p, t.tie * 0.001);
        break;
    default:
        break;
    }
}

static void _Print_Normal_Force_Line(FILE* file, const Weld_Joint* j, const Weld_Throat_Terms& t)
{
    const char* p = Print_Line_Prefix;
    _Print_Eccentricity_Lines(file, j, t);
    Para_Printf(file, "%sF╬\\N,Ed╬r = ", p);
    const double value = Weld_Hundredths(t.n * 0.01);   // kN/cm, as every figure of the list
    // The short form only where one force alone enters: M_p,Ed of a one-sided
    // weld with the eccentricity option is in ΔM_p,Ed or Z, never here.
    const int eccentric_option =
        j->side != WELD_TWO_SIDED && !_Full_Penetration(j) && (j->options & WELD_OPT_ECCENTRIC);
    const int long_form = std::fabs(j->M_s_Ed) > SMALL || (!eccentric_option && std::fabs(j->M_p_Ed) > SMALL);
    if (!long_form) {
        Para_Printf(file, "%s / l╬\\eff╬r = %.2lf kN/cm\n", t.model == WELD_ECC_CONTACT ? "Z" : "N╬\\Ed╬r",
                    value);
    } else {
        _Print_Normal_Force_Terms(file, j, t);
        Para_Printf(file, ") / l╬\\eff╬r = %.2lf kN/cm\n", value);
    }
    if (t.bending > SMALL)
        Para_Printf(file, "%sF╬\\úM,Ed╬r = |úM╬\\%s,Ed╬r|%s6/a / l╬\\eff╬r = %.2lf kN/cm\n", p, "p",
                    Protocol_Mult_Dot, Weld_Hundredths(t.bending * 0.01));
}

// No throat forces (all three 0) where they cannot be formed: a weld without
// effective length, a bending moment about the weld axis without the plate
// thickness t_2 that carries it, or, for the two welds of a partial-
// penetration butt weld, without a lever arm t_2 - a sin θ between their
// throats (they would meet or overlap: a sin θ >= t_2; the input check of a
// plate standing on plate 1 keeps a sin θ below t_2/2).
// WELD_THROAT_FORMED when they can.
static int _Refuse_Throat_Forces(Weld_Joint* joint)
{
    const double t_2 = joint->plate2.t;
    int refused = WELD_THROAT_FORMED;
    // M_p,Ed as the couple of two welds (_Root_Normal_Force).
    const int couple = std::fabs(joint->M_p_Ed) > SMALL && _Shared_by_Two_Welds(joint);
    if (!(joint->l_eff >= SMALL)) {
        refused = WELD_THROAT_NO_LENGTH;
    } else if (std::fabs(joint->M_p_Ed) > SMALL && !(t_2 >= SMALL)) {
        QUBReport("Schweißnaht: Blechdicke t2 = %g bei M_p,Ed: Kräfte nicht ermittelbar", t_2);
        refused = WELD_THROAT_NO_T2;
    } else if (couple && !(_Moment_Lever(joint, _Throat_Angle(joint)) >= SMALL)) {
        QUBReport("Schweißnaht: Hebelarm t2 - a sin(theta) = %g mm zwischen den Nähten bei M_p,Ed: "
                  "Kräfte nicht ermittelbar", _Moment_Lever(joint, _Throat_Angle(joint)));
        refused = WELD_THROAT_NO_LEVER;
    } else {
        return WELD_THROAT_FORMED;
    }
    joint->F_Ed_sigma_perp = joint->F_Ed_tau_perp = joint->F_Ed_tau_par = 0.0;
    return refused;
}

// The error line of throat forces that cannot be formed (without effective
// length only at level 2 and above).
static void _Print_Throat_Refusal(FILE* file, int level, const Weld_Throat_Forces_Result* r)
{
    const char* p = Print_Line_Prefix;
    if (r->refused == WELD_THROAT_NO_LENGTH) {
        if (level >= 2) {
            Para_Printf(file, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n", p);
            Para_Printf(file, "%swirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar %s\n", p,
                        Oli_Mark_Error());
        }
    } else if (r->refused == WELD_THROAT_NO_LEVER) {
        Para_Printf(file, "%st╬\\2╬r - a%ssin(║) = %.2lf mm  ê  Kräfte nicht ermittelbar %s\n", p,
                    Protocol_Mult_Dot, _Moment_Lever(&r->joint, _Throat_Angle(&r->joint)), Oli_Mark_Error());
    } else {
        Para_Printf(file, "%st╬\\2╬r = 0  ê  Kräfte nicht ermittelbar %s\n", p, Oli_Mark_Error());
    }
}

// Lever arm of N_Ed, which acts in the mid-plane of plate 2, about the
// centroid of the throat of a one-sided weld (mm). The throat a starts at the
// plate's welded face and lies at the angle θ to it, so that its centroid is
// a sin θ/2 off that face: outside the plate for a fillet weld,
// e = t_2/2 + a sin θ/2 (90°: t_2/2 + a/(2√2)), inside the plate's section
// for a partial-penetration butt weld, e = t_2/2 - a sin θ/2 (θ = 90°:
// (t_2 - a)/2). A fillet weld's penetration moves the throat toward the
// plate; leaving it out makes e larger, on the safe side.
static double _Throat_Eccentricity(const Weld_Joint* joint, double theta)
{
    const double half_t = 0.5 * joint->plate2.t;
    const double offset = 0.5 * joint->weld.a * std::sin(theta * PI / 180.0);
    return joint->weld.kind == WELD_BUTT ? half_t - offset : half_t + offset;
}

// The throat section a x l_eff carries N_Ed and ΔM_p,Ed alone, with no
// contact at the free edge of plate 2 (EN 1993-1-8 4.12(2), Fig. 4.13). The
// stresses are those of the elastic section (Navier), as EN 1993-1-8 4.9 does
// not let the check rely on the ductility of the welds: N_Ed gives
// F_N,Ed = N_Ed/l_eff, resolved onto the throat as every normal force;
// ΔM_p,Ed gives the force per length 6 |ΔM_p,Ed|/(a l_eff) at the throat's
// edge, perpendicular to the throat, so that it adds to F_Ed(σ⊥) alone.
static void _Eccentric_Throat(const Weld_Joint* joint, int model, Weld_Throat_Terms* t)
{
    t->model = model;
    t->bending = 6000.0 * std::fabs(t->delta_m) / (joint->weld.a * joint->l_eff);
}

// The couple of weld and contact of a one-sided weld whose loads close the
// joint (ΔM_p,Ed < 0). Statics of the rigid plate 2, x from its welded face
// into the plate: N_Ed acts at x = t_2/2, the weld's tension Z at its
// throat's centroid x_w = t_2/2 - e (outside the plate for a fillet weld,
// inside for a butt weld), the compression C >= 0 of plate 2's free edge,
// which bears on plate 1, toward the far face x = t_2. Z - C = N_Ed, and
// about the weld C z = -ΔM_p,Ed, z the lever arm from the weld to C: C >= 0
// exactly where ΔM_p,Ed <= 0. It is the moment about the throat's centroid
// that decides, not the one about the welded face, N_Ed t_2/2 ∓ M_p,Ed,
// which differs by N_Ed a sin θ/2: where their signs differ the contact
// would have to pull, or the throat would be taken to carry a moment that
// presses the plate onto its contact. A line contact at the far face gives
// the largest lever, d = t_2 - x_w; but steel bears on steel with at most
// f_y/γ_M0 of the weaker plate (EN 1993-1-1 6.2.4), so that C spreads over
// the depth x_c = C/(f_y/γ_M0 l_eff) from the far face and z = d - x_c/2:
// f l x_c (d - x_c/2) = |ΔM_p,Ed| gives x_c = d - (d² - 2|ΔM_p,Ed|/(f l))^½.
// The zone must fit into the face that bears: the whole plate edge beside a
// fillet weld, t_2 - a sin θ beside a butt weld. (The line contact at the far
// face would understate Z, at the weld's resistance under M_p,Ed alone in
// S 235, by 11 to 30 % for a fillet weld with a/t_2 = 0.2 to 0.5 and by 14
// to 38 % for a butt weld with a/t_2 = 0.2 to 0.4.) Z is the normal force of
// the weld, resolved onto the throat as every normal force. 0 where the
// contact cannot bear C, or f_y/γ_M0 is not known: the throat, which needs
// no contact, must then carry ΔM_p,Ed alone.
static int _Bearing_Couple(const Weld_Joint* joint, Weld_Throat_Terms* t)
{
    const double t_2 = joint->plate2.t, l = joint->l_eff;
    const double a_x = joint->weld.a * std::sin(t->theta * PI / 180.0);
    const double d = 0.5 * t_2 + t->e;
    const double face = joint->weld.kind == WELD_BUTT ? t_2 - a_x : t_2;
    const double f = Weld_Joint_Yield_Limit(joint, nullptr);
    const double m_c = -1000.0 * t->delta_m;   // N mm
    if (!(f > 0.0)) {
        QUBReport("Schweißnaht: f_y/gamma_M0 nicht ermittelbar: kein Kontakt am freien Rand angesetzt");
        return 0;
    }
    if (!(face > SMALL) || m_c > f * l * face * (d - 0.5 * face)) return 0;
    const double q = 2.0 * m_c / (f * l);
    t->bearing = f;
    t->x_c = q / (d + std::sqrt(d * d - q));   // d - (d² - q)^½ without the cancellation
    t->z = d - 0.5 * t->x_c;
    t->contact = f * l * t->x_c;
    t->tie = joint->N_Ed + t->contact;
    return 1;
}

// The normal force n_0 (N) of a one-sided weld with the eccentricity option,
// from the moment of its loads about the throat's centroid,
// ΔM_p,Ed = N_Ed e ∓ M_p,Ed (N m; − side 1, + side 2): positive, it opens
// the joint beyond the weld and the throat carries it (_Eccentric_Throat);
// negative, the joint closes onto its contact and the weld is the tie of the
// couple (_Bearing_Couple). The weld carries at least |N_Ed|, as it always
// did without tension at its root: the cases without M_p,Ed (N_Ed in
// compression) keep that value, and where the tie is in tension but smaller
// than a compressive N_Ed, both senses of V_s,Ed are checked with |N_Ed|.
static double _One_Sided_Normal_Force(const Weld_Joint* joint, Weld_Throat_Terms* t)
{
    const double n_ed = joint->N_Ed;
    t->n_sign = n_ed > 0.0 ? 1 : (n_ed < 0.0 ? -1 : 0);
    const int kind = joint->weld.kind;
    if (kind == WELD_SLOT || kind == WELD_PLUG) return std::fabs(n_ed);
    const double sign = joint->side == WELD_LEFT ? -1.0 : 1.0;
    t->e = _Throat_Eccentricity(joint, t->theta);
    t->delta_m = n_ed * t->e / 1000 + sign * joint->M_p_Ed;
    if (t->delta_m > SMALL) {
        _Eccentric_Throat(joint, WELD_ECC_THROAT, t);
    } else if (t->delta_m < -SMALL) {
        if (!_Bearing_Couple(joint, t)) {
            _Eccentric_Throat(joint, WELD_ECC_NO_BEARING, t);
        } else if (t->tie > std::fabs(n_ed)) {
            t->model = WELD_ECC_CONTACT;
            t->n_sign = 1;
            return t->tie;
        } else if (t->tie > 0.0) {
            t->model = WELD_ECC_LESS_TENSION;
            t->n_sign = 0;
        } else {
            t->model = WELD_ECC_NO_TENSION;
        }
    }
    return std::fabs(n_ed);
}

// The normal force per length at the root of a weld that is not fully
// penetrated: N_Ed halved for each of two welds, and M_p,Ed as their couple
// over the lever arm z (_Moment_Lever), or for a one-sided eccentric weld
// _One_Sided_Normal_Force. M_s,Ed enters as 6 M/l_eff.
static void _Root_Normal_Force(const Weld_Joint* joint, Weld_Throat_Terms* t)
{
    const double l = joint->l_eff;
    const double n_ed = joint->N_Ed, m_p = joint->M_p_Ed, m_s = joint->M_s_Ed;
    const int kind = joint->weld.kind;
    double n_0 = 0.0, m = 0.0;
    if (joint->side == WELD_TWO_SIDED) {
        n_0 = std::fabs(n_ed) / 2 + 1000.0 * std::fabs(m_p) / _Moment_Lever(joint, t->theta);
        m = 500.0 * std::fabs(m_s);
    } else if (!(joint->options & WELD_OPT_ECCENTRIC)) {
        t->one_side = 1;
        const double mp = joint->side == WELD_LEFT ? m_p : -m_p;
        const double n_s = n_ed / 2 + 1000.0 * mp / _Moment_Lever(joint, t->theta);
        t->n_sign = n_s > 0.0 ? 1 : (n_s < 0.0 ? -1 : 0);
        n_0 = std::fabs(n_s);
        m = 500.0 * std::fabs(m_s);
    } else {
        n_0 = _One_Sided_Normal_Force(joint, t);
        m = 1000.0 * std::fabs(m_s);
    }
    t->bending_s = m > 0.0;
    t->n = (kind == WELD_SLOT || kind == WELD_PLUG) ? 0.0 : (6.0 * m / l + n_0) / l;
}

// The components on the throat plane at the angle θ of the forces per
// length n (normal, at the root) and v_s (transverse), with V_s,Ed in the
// given sense: F_Ed(σ⊥) = F_N sin θ ± F_V,s cos θ, F_Ed(τ⊥) = F_N cos θ ∓ F_V,s sin θ.
// The eccentricity moment on a throat that carries it alone adds F_ΔM at the
// throat's edge where it raises |F_Ed(σ⊥)|; τ⊥ is the same across the throat,
// so that edge governs both conditions and the resultant.
static void _Decompose(const Weld_Throat_Terms& t, int sense, double* sigma_perp, double* tau_perp)
{
    const double r = t.theta * PI / 180.0, v = sense * t.v_s;
    *sigma_perp = (v * std::cos(r) + t.n * std::sin(r)) * 1000.0;
    if (t.bending > 0.0) *sigma_perp += std::copysign(t.bending * 1000.0, *sigma_perp);
    *tau_perp = (t.n * std::cos(r) - v * std::sin(r)) * 1000.0;
}

double Weld_Directional_Measure(double sigma_perp, double tau_perp, double tau_par, double ratio)
{
    const double eq = std::sqrt(sigma_perp * sigma_perp + 3.0 * (tau_perp * tau_perp + tau_par * tau_par));
    const double k = std::isfinite(ratio) && ratio > 0.0 ? ratio : 1.0;
    return std::fmax(k * eq, std::fabs(sigma_perp));
}

double Weld_Condition_Ratio(const Weld_Joint* joint)
{
    double f_u = 0.0, beta_w = 0.0;
    Weld_Governing_Strength(&joint->plate1, &joint->plate2, &f_u, &beta_w);
    const double f_u_2 = Weld_Weaker_Ultimate_Strength(&joint->plate1, &joint->plate2);
    return _Condition_2_Strength(f_u_2, 1.0) / _Condition_1_Strength(f_u, beta_w, 1.0);
}

// The senses of V_s,Ed to be checked, 1 or 2 of them. A transverse shear
// V_s,Ed adds to σ⊥ and relieves τ⊥ in the weld on the side it points to
// and the reverse in the mirror-image weld; as τ⊥ counts three times in
// EN 1993-1-8 (4.1) that weld mostly governs. V_s,Ed > 0 points from the
// left weld (side 1) to the right one (side 2): with tension at the root it
// relieves τ⊥ in the left weld and adds to it in the right one. Two-sided:
// both welds. One side: its actual sense from the signs of V_s,Ed and of the
// root normal force, both senses where M_s,Ed changes that force along the
// weld. The simplified method's resultant is the same for both, and a
// full-penetration butt weld, slot or plug weld has no such pair of terms.
static int _Shear_Senses(const Weld_Joint* joint, const Weld_Throat_Terms& t, int senses[2])
{
    senses[0] = 1;
    const int kind = joint->weld.kind;
    if (!(joint->options & WELD_OPT_DIRECTIONAL) || _Full_Penetration(joint) || kind == WELD_SLOT ||
        kind == WELD_PLUG || !(t.v_s > SMALL && t.n > SMALL))
        return 1;
    if (joint->side == WELD_TWO_SIDED || t.bending_s || t.n_sign == 0) {
        senses[1] = -1;
        return 2;
    }
    const int v_sign = joint->V_s_Ed > 0.0 ? 1 : -1;
    senses[0] = t.n_sign * v_sign * (joint->side == WELD_LEFT ? 1 : -1);
    return 1;
}

// The forces per length and their components on the throat plane at the
// angle θ (half the opening angle of a fillet weld, the whole of a butt weld,
// 90° without an angle), F_Ed(τ∥) = F_V,p, for the governing sense of V_s,Ed;
// into the joint (N/m), the rest into the record.
static Weld_Throat_Terms _Throat_Terms_of(Weld_Joint* joint)
{
    const double l = joint->l_eff, t_2 = joint->plate2.t;
    Weld_Throat_Terms t = {};
    // The internal forces of plate 2 are sums over both welds of a two-sided
    // joint: each weld carries half of every one of them, the shear forces as
    // N and M_s (and so does the one side of a two-sided weld considered
    // alone). A slot or plug weld is one weld and carries its shear whole.
    t.share = _Shared_by_Two_Welds(joint) ? 0.5 : 1.0;
    t.theta = _Throat_Angle(joint);
    if (_Full_Penetration(joint))
        t.n = (std::fabs(6000.0 * joint->M_p_Ed / t_2 + joint->N_Ed) + 6000.0 * std::fabs(joint->M_s_Ed) / l) / l;
    else
        _Root_Normal_Force(joint, &t);
    t.v_p = t.share * std::fabs(joint->V_p_Ed) / l;
    t.v_s = t.share * std::fabs(joint->V_s_Ed) / l;
    joint->F_Ed_tau_par = t.v_p * 1000.0;
    int senses[2] = {1, 1};
    const int count = _Shear_Senses(joint, t, senses);
    t.sense = senses[0];
    _Decompose(t, t.sense, &joint->F_Ed_sigma_perp, &joint->F_Ed_tau_perp);
    if (count == 2) {
        t.compared = 1;
        const double ratio = Weld_Condition_Ratio(joint);
        double s = 0.0, tau = 0.0;
        _Decompose(t, senses[1], &s, &tau);
        if (Weld_Directional_Measure(s, tau, joint->F_Ed_tau_par, ratio) >
            Weld_Directional_Measure(joint->F_Ed_sigma_perp, joint->F_Ed_tau_perp, joint->F_Ed_tau_par, ratio)) {
            t.sense = senses[1];
            joint->F_Ed_sigma_perp = s;
            joint->F_Ed_tau_perp = tau;
        }
    }
    return t;
}

// The three throat forces at level 2 and above, each with its formula.
static void _Print_Throat_Components(FILE* file, const Weld_Joint* joint, const Weld_Throat_Terms& t)
{
    const char* p = Print_Line_Prefix;
    Para_Printf(file, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (║ = %.2lf°):\n", p, t.theta);
    if (t.compared)
        Para_Printf(file, "%smaßgebend ist die Naht, in der V╬\\%s,Ed╬r %s vergrößert\n", p, "s",
                    t.sense < 0 ? "Í╬\\s╬r" : "╠╬\\s╬r");
    else if (t.sense < 0)
        Para_Printf(file, "%sV╬\\%s,Ed╬r vergrößert Í╬\\s╬r in dieser Naht\n", p, "s");
    const char* plus = t.sense < 0 ? "-" : "+";
    const char* minus = t.sense < 0 ? "+" : "-";
    if (std::fabs(joint->F_Ed_sigma_perp) < SMALL) {
        Para_Printf(file, "%sF╬\\Ed╬r(╠╬\\%s╬r) = 0\n", p, "s");
    } else {
        Para_Printf(file, "%sF╬\\Ed╬r(╠╬\\%s╬r) = F╬\\N,Ed╬r%ssin(║)", p, "s", Protocol_Mult_Dot);
        if (t.v_s > SMALL) Para_Printf(file, " %s F╬\\V%s,Ed╬r%scos(║)", plus, "s", Protocol_Mult_Dot);
        if (t.bending > SMALL) Para_Printf(file, " %s F╬\\úM,Ed╬r", joint->F_Ed_sigma_perp < 0.0 ? "-" : "+");
        Para_Printf(file, " = %.2lf kN/cm\n", Weld_Hundredths(joint->F_Ed_sigma_perp * 1e-5));
    }
    if (std::fabs(joint->F_Ed_tau_perp) < SMALL) {
        Para_Printf(file, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n", p, "s");
    } else {
        Para_Printf(file, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\N,Ed╬r%scos(║)", p, "s", Protocol_Mult_Dot);
        if (t.v_s > SMALL) Para_Printf(file, " %s F╬\\V%s,Ed╬r%ssin(║)", minus, "s", Protocol_Mult_Dot);
        Para_Printf(file, " = %.2lf kN/cm\n", Weld_Hundredths(joint->F_Ed_tau_perp * 1e-5));
    }
    if (std::fabs(joint->F_Ed_tau_par) < SMALL)
        Para_Printf(file, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n", p, "p");
    else
        Para_Printf(file, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/cm\n", p, "p", "p",
                    Weld_Hundredths(joint->F_Ed_tau_par * 1e-5));
}

// Level 2 and above: the forces of one weld, the maximum forces per length at
// the root and their components on the throat plane.
static void _Print_Throat_Forces(FILE* file, const Weld_Joint* joint, const Weld_Throat_Terms& t)
{
    const char* p = Print_Line_Prefix;
    if (t.one_side)
        Para_Printf(file, "%szweiseitige Naht, nur eine Seite wird betrachtet\n", p);
    if (!_Full_Penetration(joint) && (joint->side == WELD_TWO_SIDED || !(joint->options & WELD_OPT_ECCENTRIC)))
        _Print_Per_Weld_Line(file, joint, t.share < 1.0);
    Para_Printf(file, "%sBemessungswerte der ", p);
    if (!_Full_Penetration(joint)) Para_Printf(file, "im Wurzelpunkt wirkenden ");
    Para_Printf(file, "maximalen Kräfte:\n");
    if (t.n > SMALL || t.bending > SMALL) _Print_Normal_Force_Line(file, joint, t);
    if (t.v_p > SMALL)
        Para_Printf(file, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/cm\n", p, "p", "p", Weld_Hundredths(t.v_p * 0.01));
    if (t.v_s > SMALL)
        Para_Printf(file, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/cm\n", p, "s", "s", Weld_Hundredths(t.v_s * 0.01));
    _Print_Throat_Components(file, joint, t);
}

// Level 1: the throat forces that are not 0 on one line.
static void _Print_Throat_Summary(FILE* file, const Weld_Joint* joint)
{
    const double f[3] = {joint->F_Ed_sigma_perp, joint->F_Ed_tau_perp, joint->F_Ed_tau_par};
    if (!(std::fabs(f[0]) > SMALL || std::fabs(f[1]) > SMALL || std::fabs(f[2]) > SMALL)) return;
    Para_Printf(file, "%sKräfte auf der wirksamen Nahtfläche:  ", Print_Line_Prefix);
    if (std::fabs(f[0]) > SMALL) Para_Printf(file, "F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN/cm  ", "s", Weld_Hundredths(f[0] * 1e-5));
    if (std::fabs(f[1]) > SMALL) Para_Printf(file, "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/cm  ", "s", Weld_Hundredths(f[1] * 1e-5));
    if (std::fabs(f[2]) > SMALL) Para_Printf(file, "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/cm  ", "p", Weld_Hundredths(f[2] * 1e-5));
    Para_Printf(file, "\n");
}

int Weld_Forces_on_Throat_of(Weld_Joint* joint, Weld_Throat_Forces_Result* result)
{
    result->terms = {};
    result->refused = _Refuse_Throat_Forces(joint);
    if (result->refused == WELD_THROAT_FORMED) result->terms = _Throat_Terms_of(joint);
    result->joint = *joint;
    return result->refused != WELD_THROAT_FORMED;
}

void Print_Weld_Throat_Forces_Result(FILE* file, int level, const Weld_Throat_Forces_Result* result)
{
    if (result->refused != WELD_THROAT_FORMED)
        _Print_Throat_Refusal(file, level, result);
    else if (level >= 2)
        _Print_Throat_Forces(file, &result->joint, result->terms);
    else if (level == 1)
        _Print_Throat_Summary(file, &result->joint);
}

int Weld_Forces_on_Throat(Weld_Joint* joint, FILE* file, int level)
{
    Weld_Throat_Forces_Result r;
    const int failed = Weld_Forces_on_Throat_of(joint, &r);
    if (file != nullptr) Print_Weld_Throat_Forces_Result(file, level, &r);
    return failed;
}

// A force on a weld without throat: no resultant (F_w,Ed of the check 0),
// and 1.
static int _Refuse_Zero_Throat(Weld_Joint* joint, Weld_Resultant_Result* r, const char* what)
{
    joint->F_w_Ed_result = 0.0;
    r->zero_throat = 1;
    r->zero_what = what;
    return r->failed = 1;
}

static void _Print_Zero_Throat(FILE* file, int level, const char* what)
{
    if (level >= 2)
        Para_Printf(file, "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n",
                    Print_Line_Prefix);
    Para_Printf(file, "%swirksame Nahtdicke = 0  ê  Kraft nicht %s %s\n", Print_Line_Prefix, what,
                Oli_Mark_Error());
}

static const char* const RESULTANT_HEADING =
    "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n";

static void _Print_Components_Resultant(FILE* file)
{
    Para_Printf(file,
                "F╬\\w,Ed╬r = (F╬\\Ed╬r(╠╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)² + "
                "F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r",
                "s", "s", "p");
}

static void _Print_Plate_Resultant(FILE* file, int level, double f)
{
    const char* p = Print_Line_Prefix;
    if (level >= 2) Para_Printf(file, RESULTANT_HEADING, p);
    Para_Printf(file, "%s", p);
    if (level == 1) Para_Printf(file, "resultierende Nahtkraft: ");
    _Print_Components_Resultant(file);
    Para_Printf(file, " = %.2lf kN/cm\n", Weld_Hundredths(f * 0.01));
}

// From the plate's internal forces: the throat forces first, then their
// resultant F_w,Ed = (F(σ⊥)² + F(τ⊥)² + F(τ∥)²)^½. Slot and plug welds
// alike: a transverse shear V_s,Ed resolved at θ onto F(σ⊥) and F(τ⊥) has the
// resultant V_s,Ed/l_eff, and F_w,Ed is the resultant of all the forces the
// weld transmits per length (EN 1993-1-8 4.5.3.3(2)); without F(σ⊥) a slot
// weld kept only cos 45° = 0.707 of V_s,Ed.
static int _Resultant_from_Plate(Weld_Joint* joint, Weld_Resultant_Result* r)
{
    if (Weld_Forces_on_Throat_of(joint, &r->throat) != 0) {
        joint->F_w_Ed_result = 0.0;
        return r->failed = 1;
    }
    const double a = joint->weld.a;
    const double fs = joint->F_Ed_sigma_perp;
    const double f = std::sqrt(fs * fs + joint->F_Ed_tau_perp * joint->F_Ed_tau_perp +
                               joint->F_Ed_tau_par * joint->F_Ed_tau_par) * 0.001;
    r->f = f;
    if (a < SMALL && f > SMALL) return _Refuse_Zero_Throat(joint, r, "ermittelbar");
    joint->sigma_w_Ed = a < SMALL ? 0.0 : f / a;
    joint->F_w_Ed = joint->F_w_Ed_result = 1000.0 * f;
    return 0;
}

// The force per length as given: the resultant of the components where they
// are given (an F_w,Ed beside them agrees with it, Weld_Unread_Force_of),
// else F_w,Ed.
static int _Resultant_as_Given(Weld_Joint* joint, Weld_Resultant_Result* r)
{
    const double a = joint->weld.a;
    const double c = Weld_Given_Components(joint);
    r->from_components = c > SMALL;
    const double f = r->from_components ? c : joint->F_w_Ed;
    if (a < SMALL && f > SMALL) return _Refuse_Zero_Throat(joint, r, "wirksam");
    // F_w,Ed stays as given: the components are the input.
    joint->F_w_Ed_result = f;
    r->F_w_Ed = f;
    joint->sigma_w_Ed = a < SMALL ? 0.0 : f * 0.001 / a;
    return 0;
}

// From the stress given: F_w,Ed = σ_w,Ed·a, with σ_w,Ed the resultant of σ⊥,
// τ⊥ and τ∥ where they are given (a σ_w,Ed beside them agrees with it), else
// σ_w,Ed as given. F_w,Ed is the result (σ_w,Ed stays as given).
static int _Resultant_from_Stress(Weld_Joint* joint, Weld_Resultant_Result* r)
{
    const double a = joint->weld.a;
    const double c = Weld_Given_Components(joint);
    r->from_components = c > SMALL;
    const double sigma = r->from_components ? c : joint->sigma_w_Ed;
    r->sigma_w_Ed = sigma;
    if (a < SMALL && sigma > SMALL) return _Refuse_Zero_Throat(joint, r, "ermittelbar");
    joint->F_w_Ed = joint->F_w_Ed_result = sigma * a * 1000.0;
    r->F_w_Ed = joint->F_w_Ed;
    return 0;
}

double Weld_Given_Components(const Weld_Joint* joint)
{
    double c[3] = {0.0, 0.0, 0.0};
    if (joint->force_input == WELD_INPUT_FORCES) {
        c[0] = joint->F_Ed_sigma_perp, c[1] = joint->F_Ed_tau_perp, c[2] = joint->F_Ed_tau_par;
    } else if (joint->force_input == WELD_INPUT_STRESSES) {
        c[0] = joint->sigma_perp, c[1] = joint->tau_perp, c[2] = joint->tau_par;
    }
    return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
}

// Two values of one resultant agree within the digits a file keeps.
static int _Agree(double x, double y)
{
    return std::fabs(x - y) <= 1e-6 * std::fmax(std::fabs(x), std::fabs(y)) + 1e-6;
}

// 1 when the value is given (not 0).
static int _Given(double value)
{
    return std::fabs(value) > SMALL;
}

// The force fields of the joint's line in the file's order: the name of the
// file's messages, the list's symbol, the file's unit and the list's, and the
// force input that reads the field. Each field is read by one input: the
// internal forces of plate 2 by input 0, the forces per length and F_w,Ed by
// input 1, the stresses and σ_w,Ed by input 2. The others hold the results
// of the last check in a stored block (F_Ed and σ under input 0, σ_w,Ed =
// F_w,Ed/a under input 1, F_w,Ed = σ_w,Ed·a under input 2).
struct Force_Field_Row {
    const char* name;
    const char* symbol;
    double Weld_Joint::*member;
    double      scale;
    const char* unit;
    const char* file_unit;
    int         input;
};
static const Force_Field_Row FORCE_FIELDS[WELD_FORCE_FIELDS] = {
    {"N_Ed", "N╬\\Ed╬r", &Weld_Joint::N_Ed, 0.001, "kN", "N", WELD_INPUT_PLATE},
    {"V_p,Ed", "V╬\\p,Ed╬r", &Weld_Joint::V_p_Ed, 0.001, "kN", "N", WELD_INPUT_PLATE},
    {"M_s,Ed", "M╬\\s,Ed╬r", &Weld_Joint::M_s_Ed, 0.001, "kNm", "N·m", WELD_INPUT_PLATE},
    {"V_s,Ed", "V╬\\s,Ed╬r", &Weld_Joint::V_s_Ed, 0.001, "kN", "N", WELD_INPUT_PLATE},
    {"F_Ed(sigma_perp)", "F╬\\Ed╬r(╠╬\\s╬r)", &Weld_Joint::F_Ed_sigma_perp, 1e-5, "kN/cm", "N/m", WELD_INPUT_FORCES},
    {"F_Ed(tau_perp)", "F╬\\Ed╬r(Í╬\\s╬r)", &Weld_Joint::F_Ed_tau_perp, 1e-5, "kN/cm", "N/m", WELD_INPUT_FORCES},
    {"F_Ed(tau_par)", "F╬\\Ed╬r(Í╬\\p╬r)", &Weld_Joint::F_Ed_tau_par, 1e-5, "kN/cm", "N/m", WELD_INPUT_FORCES},
    {"sigma_perp", "╠╬\\s╬r", &Weld_Joint::sigma_perp, 1.0, "N/mm²", nullptr, WELD_INPUT_STRESSES},
    {"tau_perp", "Í╬\\s╬r", &Weld_Joint::tau_perp, 1.0, "N/mm²", nullptr, WELD_INPUT_STRESSES},
    {"tau_par", "Í╬\\p╬r", &Weld_Joint::tau_par, 1.0, "N/mm²", nullptr, WELD_INPUT_STRESSES},
    {"F_w,Ed", "F╬\\w,Ed╬r", &Weld_Joint::F_w_Ed, 1e-5, "kN/cm", "N/m", WELD_INPUT_FORCES},
    {"sigma_w,Ed", "╠╬\\w,Ed╬r", &Weld_Joint::sigma_w_Ed, 1.0, "N/mm²", nullptr, WELD_INPUT_STRESSES},
    {"M_p,Ed", "M╬\\p,Ed╬r", &Weld_Joint::M_p_Ed, 0.001, "kNm", "N·m", WELD_INPUT_PLATE},
};

static Weld_Force_Field _Field_of(const Weld_Joint* joint, const Force_Field_Row& row)
{
    return {row.name, row.symbol, joint->*row.member, row.scale, row.unit, row.file_unit};
}

int Weld_Unread_Fields(const Weld_Joint* joint, Weld_Force_Field fields[WELD_FORCE_FIELDS])
{
    int n = 0;
    for (const Force_Field_Row& row : FORCE_FIELDS)
        if (row.input != joint->force_input && _Given(joint->*row.member)) fields[n++] = _Field_of(joint, row);
    return n;
}

// 1 when a field the joint's force input reads holds a value.
static int _Read_Force_Given(const Weld_Joint* joint)
{
    for (const Force_Field_Row& row : FORCE_FIELDS)
        if (row.input == joint->force_input && _Given(joint->*row.member)) return 1;
    return 0;
}

// The internal forces of plate 2 given beside forces per length or
// stresses: none of the checks of those inputs reads them.
static int _Unread_Plate_Force(const Weld_Joint* j, Weld_Unread_Force_Result* r)
{
    for (const Force_Field_Row& row : FORCE_FIELDS) {
        if (row.input != WELD_INPUT_PLATE || !_Given(j->*row.member)) continue;
        r->reason = WELD_UNREAD_PLATE_FORCE;
        r->field = row.name;
        r->value = j->*row.member * row.scale;
        r->unit = row.unit;
        return 1;
    }
    return 0;
}

// Only fields the force input does not read hold a value: the check would
// rest on no force at all (σ⊥ = 300 N/mm² beside the internal forces, all 0,
// passed at U = 0). The first of them is named, as the file holds it.
static int _Nothing_Read(const Weld_Joint* joint, Weld_Unread_Force_Result* r)
{
    Weld_Force_Field fields[WELD_FORCE_FIELDS];
    if (_Read_Force_Given(joint) || Weld_Unread_Fields(joint, fields) == 0) return 0;
    r->reason = WELD_UNREAD_NOTHING_READ;
    r->field = fields[0].name;
    r->value = fields[0].value;
    r->unit = fields[0].file_unit ? fields[0].file_unit : fields[0].unit;
    return 1;
}

int Weld_Unread_Force_of(const Weld_Joint* joint, Weld_Unread_Force_Result* result)
{
    Weld_Unread_Force_Result* r = result;
    *r = {};
    r->input = joint->force_input;
    const int kind = joint->weld.kind;
    if (joint->force_input == WELD_INPUT_PLATE && (kind == WELD_SLOT || kind == WELD_PLUG)) {
        // A slot or plug weld carries shear only: its check reads no N_Ed and
        // no moment (the input check refuses them too, where it runs).
        const struct {
            const char* name;
            double      value;
        } forces[3] = {{"N_Ed", joint->N_Ed}, {"M_s,Ed", joint->M_s_Ed}, {"M_p,Ed", joint->M_p_Ed}};
        for (int i = 0; i < 3; ++i) {
            if (!_Given(forces[i].value)) continue;
            r->reason = WELD_UNREAD_SHEAR_ONLY;
            r->field = forces[i].name;
            r->value = forces[i].value * 0.001;
            r->unit = i == 0 ? "kN" : "kNm";
            return 1;
        }
        return _Nothing_Read(joint, r);
    }
    if (joint->force_input != WELD_INPUT_FORCES && joint->force_input != WELD_INPUT_STRESSES)
        return _Nothing_Read(joint, r);
    if (_Unread_Plate_Force(joint, r)) return 1;
    // The directional method reads the components; the simplified method, a
    // plug weld and a welded-through butt weld by the simplified method read
    // the resultant, which the components given form.
    r->directional = joint->weld.kind != WELD_PLUG && (joint->options & WELD_OPT_DIRECTIONAL);
    const double c = Weld_Given_Components(joint);
    const int stresses = joint->force_input == WELD_INPUT_STRESSES;
    // The resultant given: F_w,Ed (N/m) with the forces per length, σ_w,Ed
    // (N/mm²) with the stresses. (F_w,Ed of the stresses and σ_w,Ed of the
    // forces are the check's results, σ_w,Ed·a and F_w,Ed/a, not read.)
    const double resultant = stresses ? joint->sigma_w_Ed : joint->F_w_Ed;
    r->components = c;
    if (!_Given(resultant)) return _Nothing_Read(joint, r);
    r->field = stresses ? "sigma_w,Ed" : "F_w,Ed";
    r->value = resultant;
    if (r->directional && !_Given(c)) {
        // A resultant without its direction: neither condition can be formed.
        r->reason = WELD_UNREAD_NO_DIRECTION;
        return 1;
    }
    if (_Given(c) && !_Agree(resultant, c)) {
        r->reason = WELD_UNREAD_DISAGREES;
        return 1;
    }
    r->field = nullptr;
    r->value = 0.0;
    return _Nothing_Read(joint, r);
}

const char* Weld_Force_Input_Name(int input)
{
    switch (input) {
    case WELD_INPUT_PLATE: return "Schnittgrößen";
    case WELD_INPUT_FORCES: return "Kräfte je Nahtlänge";
    case WELD_INPUT_STRESSES: return "Spannungen";
    default: return "";
    }
}

// The reason of an unread force in one line (German), for the print list and
// standard error.
void Weld_Unread_Force_Text(const Weld_Unread_Force_Result* r, char* text, size_t size)
{
    const int stresses = r->input == WELD_INPUT_STRESSES;
    // In the unit the file holds them (forces per length in N/m), so that a
    // value typed in another unit shows as such.
    const char* unit = stresses ? "N/mm²" : "N/m";
    const double k = 1.0;
    const char* components = stresses ? "(sigma_perp² + tau_perp² + tau_par²)^1/2"
                                      : "(F_Ed(sigma_perp)² + F_Ed(tau_perp)² + F_Ed(tau_par)²)^1/2";
    switch (r->reason) {
    case WELD_UNREAD_PLATE_FORCE:
        snprintf(text, size, "%s = %g %s ist gegeben, die Krafteingabe %d (%s) liest keine Schnittgrößen", r->field,
                 r->value, r->unit, r->input, Weld_Force_Input_Name(r->input));
        break;
    case WELD_UNREAD_NO_DIRECTION:
        snprintf(text, size, "%s = %g %s ist gegeben, das Richtungsverfahren liest nur die Komponenten, und "
                             "keine ist gegeben", r->field, r->value * k, unit);
        break;
    case WELD_UNREAD_DISAGREES:
        snprintf(text, size, "%s = %g %s widerspricht der Resultierenden der Komponenten %s = %g %s", r->field,
                 r->value * k, unit, components, r->components * k, unit);
        break;
    case WELD_UNREAD_NOTHING_READ:
        snprintf(text, size,
                 "%s = %g %s ist gegeben, die Krafteingabe %d (%s) liest es nicht, und keine Kraft, die sie liest, "
                 "ist gegeben",
                 r->field, r->value, r->unit, r->input, Weld_Force_Input_Name(r->input));
        break;
    case WELD_UNREAD_SHEAR_ONLY:
        snprintf(text, size, "%s = %g %s ist gegeben, eine Schlitz- oder Lochschweißung überträgt nur Schubkräfte",
                 r->field, r->value, r->unit);
        break;
    default: text[0] = 0; break;
    }
}

int Weld_Resultant_Force_of(Weld_Joint* joint, Weld_Resultant_Result* result)
{
    *result = {};
    result->input = joint->force_input;
    result->l_w = joint->weld.l_w;
    switch (joint->force_input) {
    case WELD_INPUT_PLATE: return _Resultant_from_Plate(joint, result);
    case WELD_INPUT_FORCES: return _Resultant_as_Given(joint, result);
    case WELD_INPUT_STRESSES: return _Resultant_from_Stress(joint, result);
    default: return 0;
    }
}

void Print_Weld_Resultant_Result(FILE* file, int level, const Weld_Resultant_Result* result)
{
    const char* p = Print_Line_Prefix;
    if (result->input == WELD_INPUT_PLATE) {
        Print_Weld_Throat_Forces_Result(file, level, &result->throat);
        if (result->throat.refused != WELD_THROAT_FORMED) return;
        if (level >= 1) _Print_Plate_Resultant(file, level, result->f);
    }
    if (result->zero_throat) {
        _Print_Zero_Throat(file, level, result->zero_what);
        return;
    }
    if (level < 1) return;
    if (result->input == WELD_INPUT_FORCES && (result->l_w > 0.1 || result->from_components)) {
        Para_Printf(file, "%s", p);
        Para_Printf(file, level == 1 ? "Nahtkraft "
                                     : "Bemessungswert der auf die wirksame Nahtfläche einwirkenden Kraft ");
        if (result->from_components) _Print_Components_Resultant(file);
        else Para_Printf(file, "F╬\\w,Ed╬r");
        Para_Printf(file, " = %.2lf kN/cm\n", Weld_Hundredths(result->F_w_Ed * 1e-5));
    } else if (result->input == WELD_INPUT_STRESSES) {
        if (level == 1) {
            Para_Printf(file, "%s", p);
            Para_Printf(file, "resultierende Nahtkraft ");
        } else {
            Para_Printf(file, RESULTANT_HEADING, p);
            Para_Printf(file, "%s", p);
        }
        if (result->from_components)
            Para_Printf(file, "╠╬\\w,Ed╬r = (╠╬\\%s╬r² + Í╬\\%s╬r² + Í╬\\%s╬r²)╬/1/2╬r = %.2lf N/mm²,  ", "s", "s", "p",
                        result->sigma_w_Ed);
        Para_Printf(file, "F╬\\w,Ed╬r = ╠╬\\w,Ed╬r%sa", Protocol_Mult_Dot);
        Para_Printf(file, " = %.2lf kN/cm\n", Weld_Hundredths(result->F_w_Ed * 1e-5));
    }
}

int Weld_Resultant_Force(Weld_Joint* joint, FILE* file, int level)
{
    Weld_Resultant_Result r;
    const int failed = Weld_Resultant_Force_of(joint, &r);
    if (file != nullptr) Print_Weld_Resultant_Result(file, level, &r);
    return failed;
}
