// plastec3.cpp - plastic check of standard profiles after EN 1993-1-1 6.2.
// The steps run in a fixed order and a failed partial check (torsion, shear,
// axial force) ends the sequence:
//   resistances  N_pl = A f, M_pl = W_pl f, V_pl = A_v f/sqrt(3), f = f_y/gamma_M0;
//   torsion      tau_t,Ed = |T_t|/W_t against tau_Rd = f_y/(sqrt(3) gamma_M0);
//   shear        V_pl,T,Rd = f_T V_pl,Rd (6.26 to 6.28), then |V_Ed|/V_Rd, the
//                resultant of V_y and V_z where both act on one shear area
//                (flat bar, tube);
//   rho          (2 V_Ed/V_Rd - 1)² above V_Ed = V_Rd/2 (6.2.8), or
//                1 - (1 - (tau_t,Ed/tau_Rd)²)^½ for torsion without shear force;
//   N with shear A_V = A - rho_z A_vz - rho_y A_vy (+ min(rho_y, rho_z) of
//                their common part), (1 - rho) A with one shear area;
//   M with shear W_V = W_pl - rho_z W_pl,vz - rho_y W_pl,vy, each shear area's
//                part of W_pl (6.2.8(3), (5)), (1 - rho) W_pl with one shear
//                area;
//   M with N     M_N = M f_N by 6.36 to 6.39 (n = N/N_Rd, a = (A - 2 b t_f)/A <= 0.5),
//                flat bar 1 - n², tube 1 - n^1.7, but never above the
//                exact plastic interaction of the annulus;
//   biaxial      (M_y/M_N,y)^alpha + (M_z/M_N,z)^beta <= 1 (6.41).
// A ratio against a resistance of (nearly) nothing is 1000, so that a section
// without area, modulus or shear area fails instead of passing with a ratio
// that is no number.
#include "verify/plastec3.h"
#include "lib/ctools_num.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "lib/ctools_geo.h"
#include "platform/qeltwin.h"
#include "profile/profgeom.h"
#include "profile/secvalues.h"
#include "profile/shapevalues.h"
#include "verify/buckling.h"
#include "verify/sectiondata.h"
#include "verify/verifyprot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

static const double INV_SQRT_3 = 0.5773502691896258;
static const double MIN_RESISTANCE = 0.001;
static const double ROUND_UP_LIMIT = 1.001;
static const double SHOWN_RATIO = 0.001;
static const double TORSION_EQUAL = 0.01;    // N/mm²
static const double UNEQUAL_FLANGES = 0.1;
static const double N_TO_KN = 0.001, NMM_TO_KNM = 1e-6, NMM2_TO_KNM2 = 1e-9;
static const double MM2_TO_CM2 = 0.01, MM3_TO_CM3 = 0.001;

enum Section_Family { FLAT, I_LIKE, RECT_HOLLOW, TUBE };

// A part of the section that a shear force reduces: its area and its shares
// of W_pl,y and W_pl,z.
struct Shear_Part {
    double A, W_y, W_z;
};

// The shear areas of a section with two (6.2.6(3)) as 6.2.8(3) reduces them:
// V_z's (vz), V_y's (vy), and the part that lies in both (vyz: a rolled I's
// A_vz reaches into its flanges), with the width of that part in each flange.
struct Shear_Areas {
    Shear_Part vz, vy, vyz;
    double vyz_width;
};

struct Plastic_Check {
    Profile_Record* p;
    Section_Family family;
    FILE* file;
    int level;
    int stability, fire;   // the switches of the c/t classification
    const char* gamma_label;
    double gamma_M0;
    double N, M_y, M_z, V_y, V_z, T_t, T_w, B;
    double f_y, f;
    double N_Rd, M_y_Rd, M_z_Rd, V_y_Rd, V_z_Rd;
    std::string sub_N, sub_My, sub_Mz, sub_Vy, sub_Vz, sub_A;
    double tau_Rd, W_t, tau_t, torsion_ratio;
    double rho_y, rho_z;
    double A_V;
    Shear_Areas areas;   // of a section with two (_Split_Area)
    double U;   // running plastic utilisation
    // The record the check hands back (never null); while the check runs its
    // U_unrounded keeps the largest utilisation before the 1.001 rule.
    Road_Result* result;
};

// A utilisation just above 1 counts as 1 before it is printed or stored; the
// running check keeps the largest before the rule, which its record hands
// back with the check's utilisation.
static double _Rounded(const Plastic_Check& c, double u)
{
    if (u > c.result->U_unrounded) c.result->U_unrounded = u;
    return Judged_Utilisation(u);
}

// |E|/R, 1000 against a resistance of (nearly) nothing.
static double _Ratio(double E, double R)
{
    return R > MIN_RESISTANCE ? fabs(E) / R : PLASTIC_FAILED_RATIO;
}

static bool _Protocol(const Plastic_Check& c)
{
    return c.file && c.level > 0;
}

static bool _Detail(const Plastic_Check& c)
{
    return c.file && c.level > 1;
}

// The larger utilisation; a NaN part (std::max would drop it) makes the
// maximum a NaN, which is never verified.
static double _Max_Of(double a, double b)
{
    return std::isnan(a) || std::isnan(b) ? a + b : std::max(a, b);
}

static void _Raise(Plastic_Check& c, double u)
{
    c.U = _Max_Of(c.U, u);
}

// "%s[Nachweis: ]formula = U  sign  1  mark\n"; every level writes it.
static void _Check_Line(const Plastic_Check& c, const std::string& formula, double U)
{
    if (!c.file) return;
    Para_Printf(c.file, "%s", Protocol_Line_Prefix);
    if (c.level > 0) Para_Printf(c.file, "Nachweis: ");
    Para_Printf(c.file, "%s", formula.c_str());
    Para_Printf(c.file, " = %.3lf  %s  1  %s╬r", U, Compare_Sign((float)U, 1),
                Protocol_Verdict_Mark(U));
    Para_Printf(c.file, "\n");
}

static std::string _Formula(const char* format, const std::string& sub)
{
    char text[200];
    snprintf(text, sizeof text, format, sub.c_str());
    return text;
}

// ---------------------------------------------------------------------------
// Refusals
// ---------------------------------------------------------------------------

// The refusal line in the list (format with the line prefix and the error
// mark) and its reason for standard error, in the check's record.
static void _Refusal(const Plastic_Check& c, const char* format, const char* reason)
{
    if (_Protocol(c)) Para_Printf(c.file, format, Protocol_Line_Prefix, Oli_Mark_Error());
    Road_Result_Refuse(c.result, "%s", reason);
}

static bool _Differ(double a, double b)
{
    return fabs(a - b) > UNEQUAL_FLANGES * std::max(a, b);
}

// Why the road does not take the section, as the list's line and the reason
// for standard error (both null when it does), with the section's family.
struct Not_Taken {
    const char *format, *reason;
};

static Not_Taken _Not_Taken(const Profile_Record* p, Section_Family* family)
{
    if (p->kind == PROFILE_IMPORTED)
        return {"%sKX-SEKTA-Profil: Berechnung nicht möglich %s\n",
                "KX-SEKTA-Profil: Nachweis nach EC 3-1-1, 6.2 nicht möglich"};
    if (p->type == PROFILE_FLAT) {
        *family = FLAT;
    } else if (Profile_Type_in_Family(PROFILE_I, p->type)) {
        *family = I_LIKE;
    } else if (p->type == PROFILE_RECT_HOLLOW) {
        *family = RECT_HOLLOW;
    } else if (p->type == PROFILE_TUBE) {
        *family = TUBE;
    } else {
        return {"%sBerechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich %s\n",
                "Nachweis nach EC 3-1-1, 6.2 für dieses Profil nicht möglich (die Formeln gelten für "
                "Flachstahl, doppeltsymmetrische I-Profile, Rechteckhohlprofile und Rohre)"};
    }
    if (*family == I_LIKE && (_Differ(p->b_fo, p->b_fu) || _Differ(p->t_fo, p->t_fu)))
        return {"%sI-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, 6.2 nicht möglich %s\n",
                "I-Profil mit ungleichen Flanschen: Nachweis nach EC 3-1-1, 6.2 nicht möglich (die Formeln "
                "gelten für doppeltsymmetrische I-Profile)"};
    return {nullptr, nullptr};
}

int Plastic_EC3_6_2_Takes(const Profile_Record* profile)
{
    Section_Family family = FLAT;
    return profile && !_Not_Taken(profile, &family).format;
}

// The family of the profile's type, or false (with the refusal written).
static bool _Accepted(Plastic_Check& c)
{
    const Not_Taken why = _Not_Taken(c.p, &c.family);
    if (!why.format) return true;
    _Refusal(c, why.format, why.reason);
    return false;
}

// Whether both shear forces act on the same material: the whole bar is the
// shear area of V_y and of V_z in a flat bar (A_vy = A_vz = A), the wall in a
// tube (2 A/pi both ways). Their stresses add as vectors, so the shear check
// takes the resultant (V_y² + V_z²)^½, and its one rho reduces the whole
// section for N and both moments (6.2.8(3), 6.2.10(3): (1 - rho) f_y on the
// shear area). The tube turns its forces into resultants before the checks
// (_Tube_Resultants); a flat bar keeps its two moments apart.
static bool _One_Shear_Area(const Plastic_Check& c)
{
    return c.family == FLAT || c.family == TUBE;
}

// ---------------------------------------------------------------------------
// Shear areas (6.2.6(3), 6.2.8(3))
// ---------------------------------------------------------------------------

// The plastic moduli of the flanges about y (each flange's area times the
// distance of its centre from the centroid) and about z (b² t/4 each); the
// webs hold the rest of W_pl,y and W_pl,z.
static double _Flange_Modulus_y(const Profile_Record* p)
{
    return (p->z_s - p->t_fo / 2) * p->t_fo * p->b_fo + p->t_fu * p->b_fu * (p->h - p->z_s - p->t_fu / 2);
}

static double _Flange_Modulus_z(const Profile_Record* p)
{
    return (p->b_fo * p->b_fo * p->t_fo + p->b_fu * p->b_fu * p->t_fu) / 4;
}

// The plastic modulus of a strip of thickness T that holds the area A
// symmetrically about the axis: A²/(4 T), (6.30)'s A_w²/(4 t_w) of a web;
// never above the section's own W_pl.
static double _Strip_Modulus(double A, double T, double W_pl)
{
    return T > 0 ? std::min(A * A / (4 * T), W_pl) : W_pl;
}

// The shear areas of a section with two, where 6.2.8(3) takes (1 - rho) f_y
// for N and both moments: the areas V_pl takes (6.2.6(3)) and their shares of
// W_pl,y and W_pl,z. A flat bar or a tube has one shear area, the whole
// section (_One_Shear_Area).
//   Rectangular hollow section: A_vz (A h/(b + h), or the webs between the
//     flanges 2 t_w h_w of walls of two thicknesses) lies in the two webs
//     about the centroid, A_vz/(2 t_w) deep: about y its modulus is
//     A_vz²/(8 t_w), (6.30)'s form for the two webs, and A_vy (the rest of A)
//     holds the rest of W_pl,y; about z A_vy lies in the two flanges,
//     A_vy/(2 t_f) wide, A_vy²/(8 t_f), and A_vz holds the rest of W_pl,z.
//     (The flanges at their full width b, 2 b t z_f about y, left the webs
//     less than their shear area: SHS 100 x 10 with r_o 25 and V_z
//     0.8 V_pl,z: M_y,V,Rd 6.5 % too high.)
//   I: A_vy is the flanges, 2 b t_f; A_vz the web with its fillets and, of a
//     rolled I, (t_w + 2 r) t_f in the flanges (6.2.6(3)(a)), the part in
//     both. About y V_z reduces the web with its fillets, W_pl,y less the
//     flanges' 2 b t_f z_f, no less than (6.30)'s A_w²/(4 t_w) of 6.2.8(5);
//     about z the web with its fillets and the flanges' part of A_vz, a strip
//     t_w + 2 r wide in each.
static void _Split_Area(Plastic_Check& c)
{
    const Profile_Record* p = c.p;
    Shear_Areas& s = c.areas;
    s = Shear_Areas();
    s.vz.A = p->A_vz;
    s.vy.A = p->A_vy;
    if (c.family == RECT_HOLLOW) {
        s.vz.W_y = _Strip_Modulus(s.vz.A, 2 * p->t_w, p->W_pl_y);
        s.vy.W_y = p->W_pl_y - s.vz.W_y;
        s.vy.W_z = _Strip_Modulus(s.vy.A, p->t_fo + p->t_fu, p->W_pl_z);
        s.vz.W_z = p->W_pl_z - s.vy.W_z;
        return;
    }
    const double A_f = p->t_fo * p->b_fo + p->t_fu * p->b_fu;
    const double W_f_y = _Flange_Modulus_y(p), W_f_z = _Flange_Modulus_z(p);
    double top = 0, bottom = 0;
    Profile_Corner_Legs(p, &top, &bottom, nullptr);
    s.vyz.A = std::max(s.vz.A - (p->A - A_f), 0.0);
    s.vyz_width = std::min(p->t_w + top + bottom, std::min(p->b_fo, p->b_fu));
    s.vyz.W_z = s.vyz.A * s.vyz_width / 4;
    s.vz.W_y = p->W_pl_y - W_f_y;
    s.vy.W_y = W_f_y;
    s.vz.W_z = p->W_pl_z - W_f_z + s.vyz.W_z;
    s.vy.W_z = W_f_z;
}

// A value of the whole section (A, W_pl,y or W_pl,z) with its shear areas
// reduced: each point of a shear area keeps (1 - rho) of its strength, a
// point of both (1 - max(rho_y, rho_z)), so Q - rho_z Q_vz - rho_y Q_vy +
// min(rho_y, rho_z) Q_vyz, never below 0.
static double _Reduced_Value(const Plastic_Check& c, double Q, double Q_vz, double Q_vy, double Q_vyz)
{
    return std::max(Q - c.rho_z * Q_vz - c.rho_y * Q_vy + std::min(c.rho_y, c.rho_z) * Q_vyz, 0.0);
}

// ---------------------------------------------------------------------------
// Classification, tube resultants, heading, buckling, warping
// ---------------------------------------------------------------------------

static void _Tube_Resultants(Plastic_Check& c)
{
    const bool both_V = c.V_y != 0 && c.V_z != 0, both_M = c.M_y != 0 && c.M_z != 0;
    c.V_z = sqrt(c.V_y * c.V_y + c.V_z * c.V_z);
    c.M_y = sqrt(c.M_y * c.M_y + c.M_z * c.M_z);
    c.V_y = c.M_z = 0;
    if (!_Protocol(c) || !(both_V || both_M)) return;
    Para_Printf(c.file, "%sKreis-Hohlprofil:  ", Protocol_Line_Prefix);
    if (both_V) Para_Printf(c.file, "V = (V╬\\y╬r²+V╬\\z╬r²)╬/1/2╬r = %.2lf kN", c.V_z * N_TO_KN);
    if (both_V && both_M) Para_Printf(c.file, ",  ");
    if (both_M) {
        Para_Printf(c.file, "M = (M╬\\y╬r²+M╬\\z╬r²)╬/1/2╬r = %.2lf kNm", c.M_y * NMM_TO_KNM);
    }
    Para_Printf(c.file, "\n");
}

// One force of a list: its text with the separator, then the separator ", ".
struct Force_List {
    FILE* file;
    const char* separator;
};

static void _List_Break(Force_List& l)
{
    Para_Printf(l.file, "\n%s  ", Protocol_Line_Prefix);
    l.separator = "";
}

static void _Heading(Plastic_Check& c)
{
    if (!_Protocol(c)) return;
    FILE* f = c.file;
    const bool tube = c.family == TUBE;
    Para_Printf(f, "%s", Protocol_Line_Prefix);
    Para_Printf(f, "plastischer Spannungsnachweis");
    Para_Printf(f, " für  ");
    Force_List l = {f, ""};
    int counter = 2;
    bool second_group = false;
    // Members of the second group after a listed one break the line at 5.
    auto test = [&](bool counts) {
        if (!second_group) return;
        if (counter == 5) {
            _List_Break(l);
            counter = 1;
        } else if (counts) {
            counter++;
        }
    };
    if (c.N != 0) {
        Para_Printf(f, "%sN╬\\Ed╬r = %s kN", l.separator, Oli_Force_Text(c.N * N_TO_KN));
        l.separator = ", ";
        counter = 3;
    }
    if (c.M_y != 0) {
        if (tube) {
            Para_Printf(f, "%sM╬\\Ed╬r = %s kNm", l.separator, Oli_Force_Text(c.M_y * NMM_TO_KNM));
        } else {
            Para_Printf(f, "%sM╬\\%s,Ed╬r = %s kNm", l.separator, "y", Oli_Force_Text(c.M_y * NMM_TO_KNM));
        }
        l.separator = ", ";
        counter++;
    }
    if (c.V_z != 0) {
        if (tube) {
            Para_Printf(f, "%sV╬\\Ed╬r = %s kN", l.separator, Oli_Force_Text(c.V_z * N_TO_KN));
        } else {
            Para_Printf(f, "%sV╬\\%s,Ed╬r = %s kN", l.separator, "z", Oli_Force_Text(c.V_z * N_TO_KN));
        }
        l.separator = ", ";
        counter++;
    }
    if (c.M_z != 0) {
        Para_Printf(f, "%sM╬\\%s,Ed╬r = %s kNm", l.separator, "z", Oli_Force_Text(c.M_z * NMM_TO_KNM));
        l.separator = ", ";
        second_group = true;
    }
    if (c.V_y != 0) {
        test(true);
        Para_Printf(f, "%sV╬\\%s,Ed╬r = %s kN", l.separator, "y", Oli_Force_Text(c.V_y * N_TO_KN));
        l.separator = ", ";
        second_group = true;
    }
    if (c.T_t != 0) {
        test(true);
        Para_Printf(f, "%sT╬\\t,Ed╬r = %s kNm", l.separator, Oli_Force_Text(c.T_t * NMM_TO_KNM));
        l.separator = ", ";
        second_group = true;
    }
    if (c.T_w != 0) {
        test(true);
        Para_Printf(f, "%sM╬\\ð,Ed╬r = %s kNm", l.separator, Oli_Force_Text(c.T_w * NMM_TO_KNM));
        l.separator = ", ";
        second_group = true;
    }
    if (c.B != 0) {
        test(false);
        Para_Printf(f, "%sB╬\\Ed╬r = %s kNm²", l.separator, Oli_Force_Text(c.B * NMM2_TO_KNM2));
    }
    Para_Printf(f, "\n");
}

// The gates of the plastic resistances: a section of a class above 2 may not
// take them (EN 1993-1-1 6.2.1(7), 6.2.5(2)), whatever its family (a flat bar
// has no plate part that Table 5.2 classifies); a web beyond the limit of an
// unstiffened web needs the shear buckling resistance (EN 1993-1-5 5), which
// this method does not compute. True when the check is refused, with the
// refusal line and one line on standard error.
static bool _Buckling(const Plastic_Check& c)
{
    if (c.family == FLAT) return false;
    const Profile_Record* p = c.p;
    FILE* gate_file = c.level > 0 ? c.file : nullptr;
    bool plates = false;
    if (c.N != 0 || c.M_y != 0 || c.M_z != 0) {
        plates = Check_Plate_Buckling_Class(p, 1, -c.N, -c.M_y, -c.M_z, c.gamma_M0, gate_file, 1,
                                            c.stability, c.fire);
    }
    const bool shear = Check_Web_Shear_Buckling(p, c.V_y, c.V_z, gate_file, 1, nullptr);
    if (!plates && !shear) return false;
    // The gate reports on standard error itself.
    _Refusal(c, "%sNachweis nicht möglich %s\n", "");
    if (shear)
        Report_Shear_Buckling(p, c.V_y, c.V_z, "Nachweis nach EC 3-1-1, 6.2 nicht möglich");
    else
        QUBReport("Nachweis: Q-Klasse des Profils über 2, plastische "
                  "Beanspruchbarkeit nach EC 3-1-1, 6.2 nicht zulässig");
    return true;
}

// The interaction formulas of 6.2 hold no warping stresses: a warping force
// that reaches the check (T_omega or B of a section that resists warping,
// which the run carries with torsion and warping switched on) refuses it,
// with its line and its reason. The run decides what becomes of a warping
// force of any other section before (a closed hollow section's T_omega is St.
// Venant torque, the rest is left out with its cause): it never hands one on.
static bool _Warping_Stresses_Refused(Plastic_Check& c)
{
    if (c.T_w == 0 && c.B == 0) return false;
    _Refusal(c, "%sWölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht möglich %s\n",
             "Wölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht möglich (die Formeln enthalten keine "
             "Wölbspannungen)");
    return true;
}

// ---------------------------------------------------------------------------
// Plastic resistances
// ---------------------------------------------------------------------------

// The profile record as the last geometry check with the plastic moduli left
// it. Every combination of a position checks the same profile, and the check
// of a record it left gives the same record again: the plate model in the
// thin-walled engine, the catalogue's constants and the annex's strength for
// the thickness depend on nothing but the record (its dimensions, name and
// material) and the annex and catalogue files. So a record equal to the one
// left is taken as checked; a changed profile or material differs from it and
// is checked again. Imported sections are always checked: their values lie
// in blocks the record only points to. A new run forgets the record
// (Plastic_Forget_Section_Values), since the annex or catalogue may have
// changed in between.
static Profile_Record s_checked;
static bool s_checked_valid = false;

void Plastic_Forget_Section_Values(void)
{
    s_checked_valid = false;
}

static void _Check_Geometry_with_Moduli(Profile_Record* p)
{
    const bool cached = p->kind != PROFILE_IMPORTED;
    if (cached && s_checked_valid && memcmp(p, &s_checked, sizeof s_checked) == 0) return;
    Set_Wpl_Calculation(1);
    Profile_Check_Geometry(p, nullptr, 0, "");
    Set_Wpl_Calculation(0);
    s_checked_valid = cached;
    if (cached) memcpy(&s_checked, p, sizeof s_checked);
}

static void _Resistances(Plastic_Check& c)
{
    Profile_Record* p = c.p;
    _Check_Geometry_with_Moduli(p);
    c.f_y = p->material.f_y;
    c.f = c.f_y / c.gamma_M0;
    c.N_Rd = p->A * c.f;
    c.M_y_Rd = p->W_pl_y * c.f;
    c.M_z_Rd = p->W_pl_z * c.f;
    c.V_y_Rd = p->A_vy * c.f * INV_SQRT_3;
    c.V_z_Rd = p->A_vz * c.f * INV_SQRT_3;
    c.sub_N = c.sub_My = c.sub_Mz = c.sub_Vy = c.sub_Vz = "pl,";
    c.sub_A = "";
    c.A_V = p->A;
    if (!_One_Shear_Area(c)) _Split_Area(c);
}

static void _Print_Resistances(const Plastic_Check& c)
{
    if (!_Protocol(c)) return;
    FILE* f = c.file;
    const char* dot = Protocol_Mult_Dot;
    const char* g = c.gamma_label;
    Para_Printf(f, "%s", Protocol_Line_Prefix);
    Para_Printf(f, "plastische Kenngrößen: ");
    Force_List l = {f, ""};
    if (c.N != 0) {
        Para_Printf(f, "%sN╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kN", l.separator, dot, g,
                    c.N_Rd * N_TO_KN);
        l.separator = ", ";
    }
    if (c.family == TUBE) {
        if (c.M_y != 0) {
            Para_Printf(f, "%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm", l.separator,
                        dot, g, c.M_y_Rd * NMM_TO_KNM);
            l.separator = ", ";
        }
        if (c.V_z != 0) {
            if (c.N != 0 && c.M_y != 0) _List_Break(l);
            Para_Printf(f, "%sV╬\\pl,Rd╬r = A╬\\v╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN",
                        l.separator, dot, dot, g, c.p->A_vy * c.f * INV_SQRT_3 * N_TO_KN);
        }
        Para_Printf(f, "\n");
        return;
    }
    int counter = c.N != 0 ? 3 : 2;
    bool listed = false;
    auto test = [&](bool counts) {
        if (!listed) return;
        if (counter == 3) {
            _List_Break(l);
            counter = 1;
        } else if (counts) {
            counter++;
        }
    };
    if (c.M_y != 0) {
        Para_Printf(f, "%sM╬\\pl,y,Rd╬r = W╬\\pl,y╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm", l.separator,
                    dot, g, c.M_y_Rd * NMM_TO_KNM);
        l.separator = ", ";
        listed = true;
    }
    if (c.V_z != 0) {
        test(true);
        Para_Printf(f, "%sV╬\\pl,z,Rd╬r = A╬\\vz╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN",
                    l.separator, dot, dot, g, c.V_z_Rd * N_TO_KN);
        l.separator = ", ";
        listed = true;
    }
    if (c.M_z != 0) {
        test(true);
        Para_Printf(f, "%sM╬\\pl,z,Rd╬r = W╬\\pl,z╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm", l.separator,
                    dot, g, c.M_z_Rd * NMM_TO_KNM);
        l.separator = ", ";
        listed = true;
    }
    if (c.V_y != 0) {
        test(false);
        Para_Printf(f, "%sV╬\\pl,y,Rd╬r = A╬\\vy╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN",
                    l.separator, dot, dot, g, c.V_y_Rd * N_TO_KN);
    }
    Para_Printf(f, "\n");
}

// ---------------------------------------------------------------------------
// Torsion
// ---------------------------------------------------------------------------

// The area A_m enclosed by the mid-line of a rectangular hollow section
// (Bredt): the rectangle of the wall centres with its corners rounded on the
// mean radius R_c = (r_o + r_i)/2, A_m = (b - t_w)(h - t_f) - (4 - pi) R_c²
// (EN 10210-2, EN 10219-2). The corners follow the one rule of the sections
// (Profile_Corners_Rounded): a hollow section's radii hold whatever its
// "gewalzt" switch says, so a catalogue section and the same section given
// by its dimensions enclose one area.
static double _Enclosed_Area(const Profile_Record* p)
{
    const double h = p->h - p->t_fo, b = p->b_fo - p->t_w;
    double outer = 0, inner = 0;
    if (Profile_Corners_Rounded(p)) Profile_Corner_Legs(p, &outer, nullptr, &inner);
    const double r = (outer + inner) / 2;
    return h * b - (4 - PI) * r * r;
}

// Torsional modulus W_t (mm³): Bredt for the closed sections, I_T/t_max for
// the open ones, St. Venant's rectangle for the flat bar.
static double _Torsion_Modulus(const Plastic_Check& c)
{
    const Profile_Record* p = c.p;
    switch (c.family) {
    case TUBE: {
        const double r_m = (p->h - p->t_w) / 2;
        return 2 * PI * p->t_w * r_m * r_m;
    }
    case RECT_HOLLOW: return 2 * std::min(p->t_w, p->t_fo) * _Enclosed_Area(p);
    case I_LIKE: return p->I_T / std::max(std::max(p->t_fo, p->t_fu), p->t_w);
    default: {
        double W_T = 0;
        Rectangle_Torsion_Values(p->t_w, p->h, &W_T);
        return W_T;
    }
    }
}

// The walls of a section that carry a shear force and its own torsional
// shear: the webs (V_z) and the flanges (V_y) of an I or a rectangular
// hollow section; a tube or a flat bar is one wall of both.
enum Wall { WEBS, FLANGES };

// The St. Venant shear stress of T_t,Ed in a wall (N/mm²): Bredt's flow
// T/(2 A_m) over the wall's thickness in a rectangular hollow section,
// T t/I_T in a plate of an I (EN 1993-1-1 6.2.7(9): tau_t,Ed of the part),
// the stress of the torsion check in a tube or flat bar.
static double _Wall_Torsion_Stress(const Plastic_Check& c, Wall wall)
{
    const Profile_Record* p = c.p;
    const double T = fabs(c.T_t);
    switch (c.family) {
    case RECT_HOLLOW: {
        const double q = 2 * _Enclosed_Area(p) * (wall == WEBS ? p->t_w : p->t_fo);
        return q > MIN_RESISTANCE ? T / q : 0;
    }
    case I_LIKE: {
        const double W = p->I_T / (wall == WEBS ? p->t_w : std::max(p->t_fo, p->t_fu));
        return W > MIN_RESISTANCE ? T / W : 0;
    }
    default: return c.tau_t;
    }
}

// The torsion ratio; false when it ends the check. A section without a
// torsional modulus carries no torsion: its ratio is 1000.
static bool _Torsion(Plastic_Check& c)
{
    c.torsion_ratio = 0;
    c.tau_t = 0;
    if (c.T_t == 0) return true;
    c.tau_Rd = Design_Shear_Strength(c.f_y, c.gamma_M0);
    c.W_t = _Torsion_Modulus(c);
    if (c.W_t > MIN_RESISTANCE && c.tau_Rd > MIN_RESISTANCE) {
        c.tau_t = fabs(c.T_t) / c.W_t;
        if (fabs(c.tau_t - c.tau_Rd) < TORSION_EQUAL) {
            c.torsion_ratio = 1;
            c.tau_t = c.tau_Rd;
        } else {
            c.torsion_ratio = c.tau_t / c.tau_Rd;
        }
    } else {
        c.torsion_ratio = PLASTIC_FAILED_RATIO;
        c.tau_t = c.W_t > MIN_RESISTANCE ? fabs(c.T_t) / c.W_t : 0;
    }
    c.torsion_ratio = _Rounded(c, c.torsion_ratio);
    if (_Protocol(c)) {
        const bool tube = c.family == TUBE;
        Para_Printf(c.file, "%s╬_Torsion\n", Protocol_Line_Prefix);
        Para_Printf(c.file,
                    tube ? "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²"
                         : "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/min W╬\\t╬r = %.2lf N/mm²",
                    Protocol_Line_Prefix, c.tau_t);
        if (c.level > 1) {
            Para_Printf(c.file, tube ? ",  W╬\\t╬r = %.2lf cm·" : ",  min W╬\\t╬r = %.2lf cm·",
                        c.W_t * MM3_TO_CM3);
        }
        Para_Printf(c.file, "\n");
    }
    // A given torque has its line as a given shear force or moment has,
    // however small its ratio (a T_t just above its negligible limit).
    _Check_Line(c, "Í╬\\t,Ed╬r/Í╬\\Rd╬r", c.torsion_ratio);
    _Raise(c, c.torsion_ratio);
    return !(c.torsion_ratio > 1);
}

// ---------------------------------------------------------------------------
// Shear resistance with torsion (6.2.7(9))
// ---------------------------------------------------------------------------

// The factor of one direction: 1 - tau/(k tau_Rd) for hollow sections, its
// root for open ones; nothing below 0.
static double _Torsion_Factor(double tau, double tau_Rd, bool root)
{
    const double x = 1 - tau / tau_Rd;
    if (!(x > 0)) return 0;
    return root ? sqrt(x) : x;
}

static void _Shear_with_Torsion_Direction(Plastic_Check& c, bool z)
{
    const bool tube = c.family == TUBE, hollow = tube || c.family == RECT_HOLLOW;
    // The stress of the walls that carry this shear force (6.2.7(9)).
    const double tau = _Wall_Torsion_Stress(c, z ? WEBS : FLANGES);
    const double W = tau > 0 ? fabs(c.T_t) / tau : c.W_t;
    const double factor = c.family == I_LIKE
                              ? _Torsion_Factor(tau, z ? 1.25 * c.tau_Rd : c.tau_Rd, true)
                              : _Torsion_Factor(tau, c.tau_Rd, !hollow);
    double& V_Rd = z ? c.V_z_Rd : c.V_y_Rd;
    std::string& sub = z ? c.sub_Vz : c.sub_Vy;
    V_Rd *= factor;
    sub += "T,";
    if (!_Protocol(c)) return;
    FILE* f = c.file;
    const char* d = z ? "z" : "y";
    if (tube) {
        Para_Printf(f, "%sAbminderung:  ", Protocol_Line_Prefix);
    } else {
        Para_Printf(f, "%sAbminderung V╬\\%s╬r:  ", Protocol_Line_Prefix, d);
    }
    if (c.level > 1) {
        if (tube) {
            Para_Printf(f, "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²", Protocol_Line_Prefix,
                        tau);
            Para_Printf(f, ",  W╬\\t╬r = %.2lf cm·", W * MM3_TO_CM3);
        } else {
            Para_Printf(f, "%sÍ╬\\t,%s,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,%s╬r = %.2lf N/mm²",
                        Protocol_Line_Prefix, d, d, tau);
            Para_Printf(f, ",  W╬\\t,%s╬r = %.2lf cm·", d, W * MM3_TO_CM3);
        }
        Para_Printf(f, "\n");
        Para_Printf(f, "%s  ", Protocol_Line_Prefix);
    }
    if (tube) {
        Para_Printf(f, "f╬\\T╬r = 1 - Í╬\\t,Ed╬r/Í╬\\Rd╬r╬r = %.3lf", factor);
    } else if (hollow) {
        Para_Printf(f, "f╬\\T,%s╬r = 1 - Í╬\\t,%s,Ed╬r/Í╬\\Rd╬r╬r = %.3lf", d, d, factor);
    } else {
        Para_Printf(f, "f╬\\T,%s╬r = ", d);
        if (factor > SHOWN_RATIO) {
            if (!z) {
                Para_Printf(f, "(1 - Í╬\\t,y,Ed╬r/Í╬\\Rd╬r)╬/1/2╬r = ");
            } else if (c.family == I_LIKE) {
                Para_Printf(f, "(1 - Í╬\\t,z,Ed╬r/(1.25%sÍ╬\\Rd╬r))╬/1/2╬r = ", Protocol_Mult_Dot);
            } else {
                Para_Printf(f, "(1 - Í╬\\t,z,Ed╬r/Í╬\\Rd╬r)╬/1/2╬r = ");
            }
        }
        Para_Printf(f, "%.3lf", factor);
    }
    Para_Printf(f, "  ê  ");
    if (tube) {
        Para_Printf(f, "V╬\\%sRd╬r = V╬\\pl,Rd╬r%sf╬\\T╬r = %.2lf kN\n", sub.c_str(),
                    Protocol_Mult_Dot, V_Rd * N_TO_KN);
    } else {
        Para_Printf(f, "V╬\\%s%s,Rd╬r = V╬\\pl,%s,Rd╬r%sf╬\\T,%s╬r = %.2lf kN\n", sub.c_str(), d, d,
                    Protocol_Mult_Dot, d, V_Rd * N_TO_KN);
    }
}

static void _Shear_with_Torsion(Plastic_Check& c)
{
    if (c.T_t == 0 || (c.V_y == 0 && c.V_z == 0)) return;
    if (_Protocol(c)) Para_Printf(c.file, "%s╬_Querkraft und Torsion\n", Protocol_Line_Prefix);
    if (c.V_z != 0) _Shear_with_Torsion_Direction(c, true);
    if (c.V_y != 0 && c.family != TUBE) _Shear_with_Torsion_Direction(c, false);
}

// ---------------------------------------------------------------------------
// Shear
// ---------------------------------------------------------------------------

// The shear force of a section with one shear area (_One_Shear_Area) and its
// resistance: the resultant against the smaller of V_y,Rd and V_z,Rd of the
// forces given (equal in a flat bar, unless torsion reduced only the one of a
// given force), with the name of that resistance.
struct Shear_Resultant {
    double V, V_Rd;
    const std::string* sub;
    const char* d;   // the direction of V_Rd: "y" or "z"
};

static Shear_Resultant _Shear_Resultant(const Plastic_Check& c)
{
    const bool z = c.V_z != 0 && (c.V_y == 0 || c.V_z_Rd <= c.V_y_Rd);
    return {sqrt(c.V_y * c.V_y + c.V_z * c.V_z), z ? c.V_z_Rd : c.V_y_Rd, z ? &c.sub_Vz : &c.sub_Vy,
            z ? "z" : "y"};
}

// A flat bar under V_y and V_z: their resultant against V_Rd (the tube's
// forces are its resultants already).
static double _Flat_Shear_Resultant(const Plastic_Check& c)
{
    const Shear_Resultant r = _Shear_Resultant(c);
    if (_Protocol(c)) {
        Para_Printf(c.file, "%sFlachstahl:  V╬\\Ed╬r = (V╬\\y,Ed╬r²+V╬\\z,Ed╬r²)╬/1/2╬r = %.2lf kN\n",
                    Protocol_Line_Prefix, r.V * N_TO_KN);
    }
    const double U = _Rounded(c, _Ratio(r.V, r.V_Rd));
    _Check_Line(c, _Formula("V╬\\Ed╬r/V╬\\%sRd╬r", *r.sub + r.d + ","), U);
    return U;
}

// False when the shear check fails.
static bool _Shear(Plastic_Check& c)
{
    if (c.V_y == 0 && c.V_z == 0) return true;
    if (_Protocol(c)) Para_Printf(c.file, "%s╬_Querkraft\n", Protocol_Line_Prefix);
    if (c.family == FLAT && c.V_y != 0 && c.V_z != 0) {
        const double U_V = _Flat_Shear_Resultant(c);
        _Raise(c, U_V);
        return !(U_V > 1);
    }
    double U_V = 0;
    if (c.V_z != 0) {
        const double U_z = _Rounded(c, _Ratio(c.V_z, c.V_z_Rd));
        _Check_Line(c, _Formula(c.family == TUBE ? "V╬\\Ed╬r/V╬\\%sRd╬r" : "|V╬\\z,Ed╬r|/V╬\\%sz,Rd╬r",
                                c.sub_Vz), U_z);
        U_V = U_z;
    }
    if (c.V_y != 0) {
        const double U_y = _Rounded(c, _Ratio(c.V_y, c.V_y_Rd));
        _Check_Line(c, _Formula("|V╬\\y,Ed╬r|/V╬\\%sy,Rd╬r", c.sub_Vy), U_y);
        U_V = std::max(U_V, U_y);
    }
    _Raise(c, U_V);
    return !(U_V > 1);
}

// ---------------------------------------------------------------------------
// Shear reduction factors (6.2.8)
// ---------------------------------------------------------------------------

// rho of 6.2.8(3) for a shear force V against its resistance V_Rd: nothing
// up to V_Rd/2 (6.2.8(2)), then (2 V/V_Rd - 1)², at most 1; raw is the
// formula's own value (1000 against no resistance).
static double _Rho(double V, double V_Rd, double* raw)
{
    const double h = 0.5 * V_Rd;
    if (V <= h + MIN_RESISTANCE) {
        *raw = 0;
        return 0;
    }
    if (h < MIN_RESISTANCE) {
        *raw = PLASTIC_FAILED_RATIO;
        return 1;
    }
    *raw = Square(V / h - 1);
    return std::min(*raw, 1.0);
}

// The names of one rho line: the shear force, its resistance and rho.
struct Rho_Names {
    std::string V, V_Rd;
    const char* rho;
};

// "0.5 V_Rd = ... kN  sign  V = ... kN:  rho = (V/(0.5 V_Rd) - 1)² = ...\n".
static void _Print_Rho(const Plastic_Check& c, const Rho_Names& n, double V, double V_Rd, double raw,
                       double rho)
{
    FILE* f = c.file;
    const char* dot = Protocol_Mult_Dot;
    const double h = 0.5 * V_Rd;
    Para_Printf(f, "%.1lf%s%s = %.2lf kN  %s  %s = %.2lf kN", 0.5, dot, n.V_Rd.c_str(), h * N_TO_KN,
                Compare_Sign((float)h, (float)V), n.V.c_str(), V * N_TO_KN);
    if (raw <= SHOWN_RATIO) {
        Para_Printf(f, ":  %s = %.0lf  (keine Abminderung)", n.rho, rho);
    } else {
        Para_Printf(f, ":  %s = (%s/(%.1lf%s%s) - 1)² = %.3lf", n.rho, n.V.c_str(), 0.5, dot, n.V_Rd.c_str(),
                    raw);
    }
    if (raw > ROUND_UP_LIMIT) Para_Printf(f, " > 1  ê  %s = 1", n.rho);
    Para_Printf(f, "\n");
}

static double _Rho_Direction(Plastic_Check& c, bool z)
{
    const double V = fabs(z ? c.V_z : c.V_y), V_Rd = z ? c.V_z_Rd : c.V_y_Rd;
    double raw = 0;
    const double rho = _Rho(V, V_Rd, &raw);
    if (!_Protocol(c)) return rho;
    const bool i_like = c.family == I_LIKE;
    const std::string& sub = z ? c.sub_Vz : c.sub_Vy;
    const char* d = z ? "z" : "y";
    Para_Printf(c.file, "%s%s", Protocol_Line_Prefix,
                z ? (i_like ? "Steg:  " : "z-Ri:  ") : (i_like ? "Flansche:  " : "y-Ri:  "));
    const Rho_Names names = {std::string("|V╬\\") + d + ",Ed╬r|", "V╬\\" + sub + d + ",Rd╬r",
                             z ? "╦╬\\z╬r" : "╦╬\\y╬r"};
    _Print_Rho(c, names, V, V_Rd, raw, rho);
    return rho;
}

// The one rho of a section with one shear area (_One_Shear_Area): the
// resultant's, on the line after "Abminderungsfaktor für ".
static double _Rho_Resultant(const Plastic_Check& c)
{
    const Shear_Resultant r = _Shear_Resultant(c);
    double raw = 0;
    const double rho = _Rho(r.V, r.V_Rd, &raw);
    if (!_Protocol(c)) return rho;
    Rho_Names names = {"V╬\\Ed╬r", "V╬\\" + *r.sub + "Rd╬r", "╦"};
    if (c.family == FLAT) {
        const bool both = c.V_y != 0 && c.V_z != 0;
        if (!both) names.V = std::string("|V╬\\") + r.d + ",Ed╬r|";
        names.V_Rd = "V╬\\" + *r.sub + r.d + ",Rd╬r";
    }
    _Print_Rho(c, names, r.V, r.V_Rd, raw, rho);
    return rho;
}

static bool _Reduced(double rho)
{
    return rho > SHOWN_RATIO;
}

// The reduction of a wall by its own torsional shear: beside tau_t,Ed the
// yield criterion of 6.2.1(5) leaves the wall f_y (1 - (tau_t,Ed/tau_Rd)²)^½
// for its normal stresses, a reduction by rho_T = 1 - (1 - (tau_t,Ed/tau_Rd)²)^½.
static double _Torsion_Rho(const Plastic_Check& c, Wall wall)
{
    if (c.T_t == 0 || !(c.tau_Rd > MIN_RESISTANCE)) return 0;
    const double ratio = _Wall_Torsion_Stress(c, wall) / c.tau_Rd;
    return 1 - sqrt(std::max(0.0, 1 - ratio * ratio));
}

// One wall's line: its torsional stress, rho_T, and the larger of rho_T and
// the shear force's rho where a shear force reduced the wall too.
static void _Print_Wall_Torsion(const Plastic_Check& c, Wall wall, double rho_T, double rho_V)
{
    FILE* f = c.file;
    const bool webs = wall == WEBS, i_like = c.family == I_LIKE;
    const char* w = webs ? "w" : "f";
    Para_Printf(f, "%s%s", Protocol_Line_Prefix,
                webs ? (i_like ? "Steg:  " : "z-Ri:  ") : (i_like ? "Flansche:  " : "y-Ri:  "));
    if (c.family == RECT_HOLLOW) {
        Para_Printf(f, "Í╬\\t,%s,Ed╬r = |T╬\\t,Ed╬r|/(2%sA╬\\m╬r%st╬\\%s╬r) = %.2lf N/mm²", w,
                    Protocol_Mult_Dot, Protocol_Mult_Dot, w, _Wall_Torsion_Stress(c, wall));
    } else {
        Para_Printf(f, "Í╬\\t,%s,Ed╬r = |T╬\\t,Ed╬r|%st╬\\%s╬r/I╬\\T╬r = %.2lf N/mm²", w,
                    Protocol_Mult_Dot, w, _Wall_Torsion_Stress(c, wall));
    }
    Para_Printf(f, ":  ╦╬\\T,%s╬r = 1 - (1-(Í╬\\t,%s,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = %.3lf", w, w, rho_T);
    const char* d = webs ? "z" : "y";
    if (_Reduced(rho_V)) {
        Para_Printf(f, "  ê  ╦╬\\%s╬r = max(╦╬\\%s╬r, ╦╬\\T,%s╬r) = %.3lf", d, d, w,
                    std::max(rho_V, rho_T));
    } else {
        Para_Printf(f, "  ê  ╦╬\\%s╬r = ╦╬\\T,%s╬r", d, w);
    }
    Para_Printf(f, "\n");
}

// Torsional shear reduces every wall it runs through, not only the walls a
// shear force reduces: Bredt's flow runs through every wall of a hollow
// section, T t/I_T through every plate of an I. A wall that also carries a
// shear force takes the larger of the two reductions (6.2.8(4) with
// V_pl,T,Rd for the shear force).
static void _Torsion_Reduction(Plastic_Check& c, bool shear)
{
    // One wall: one rho for the whole section, the shear force's and the
    // torque's alike.
    const bool one_wall = _One_Shear_Area(c);
    const double rho_w = _Torsion_Rho(c, WEBS), rho_f = one_wall ? rho_w : _Torsion_Rho(c, FLANGES);
    const double rho_V_z = c.rho_z, rho_V_y = c.rho_y;
    c.rho_z = std::max(c.rho_z, rho_w);
    c.rho_y = std::max(c.rho_y, rho_f);
    if (!_Protocol(c)) return;
    FILE* f = c.file;
    if (!shear && (one_wall || rho_w == rho_f)) {
        // Every wall alike: one factor for the section.
        Para_Printf(f, one_wall ? "%sAbminderungsfaktor" : "%sAbminderungsfaktoren", Protocol_Line_Prefix);
        Para_Printf(f, one_wall ? ":  ╦ = " : ":  ╦╬\\y╬r = ╦╬\\z╬r = ");
        if (rho_w <= SHOWN_RATIO) {
            Para_Printf(f, "%.0lf  (keine Abminderung)", rho_w);
        } else {
            Para_Printf(f, "1 - (1-(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = %.3lf", rho_w);
        }
        Para_Printf(f, "\n");
        return;
    }
    if (!shear) Para_Printf(f, "%sAbminderungsfaktoren:\n", Protocol_Line_Prefix);
    if (one_wall) {
        Para_Printf(f, "%sTorsion:  ╦╬\\T╬r = 1 - (1-(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = %.3lf",
                    Protocol_Line_Prefix, rho_w);
        Para_Printf(f, "  ê  ╦ = max(╦, ╦╬\\T╬r) = %.3lf\n", c.rho_z);
        return;
    }
    _Print_Wall_Torsion(c, WEBS, rho_w, rho_V_z);
    _Print_Wall_Torsion(c, FLANGES, rho_f, rho_V_y);
}

static void _Reduction_Factors(Plastic_Check& c)
{
    c.rho_y = c.rho_z = 0;
    const bool shear = c.V_y != 0 || c.V_z != 0;
    const bool normal = c.N != 0 || c.M_y != 0 || c.M_z != 0;
    if (shear && normal) {
        const bool one = _One_Shear_Area(c);
        if (_Protocol(c)) {
            Para_Printf(c.file, one ? "%sAbminderungsfaktor für " : "%sAbminderungsfaktoren:\n",
                        Protocol_Line_Prefix);
        }
        if (one) {
            c.rho_y = c.rho_z = _Rho_Resultant(c);
        } else {
            if (c.V_z != 0) c.rho_z = _Rho_Direction(c, true);
            if (c.V_y != 0) c.rho_y = _Rho_Direction(c, false);
        }
    }
    if (c.T_t != 0 && (normal || !shear)) _Torsion_Reduction(c, shear && normal);
}

static const char* _Torsion_Suffix(const Plastic_Check& c)
{
    return c.T_t != 0 ? "/Torsion" : "";
}

// ---------------------------------------------------------------------------
// Axial resistance with shear
// ---------------------------------------------------------------------------

// The axial resistance of a section with one shear area, N_V,Rd = (1 - rho)
// A f_y/gamma_M0 (6.2.8(3), 6.2.10(3)).
static void _Axial_with_Shear_One_Area(Plastic_Check& c)
{
    FILE* f = c.file;
    const char* dot = Protocol_Mult_Dot;
    c.A_V = (1 - c.rho_z) * c.p->A;
    c.N_Rd = c.A_V * c.f;
    if (c.family == TUBE) {
        if (_Protocol(c)) {
            Para_Printf(f, "%sN╬\\%sRd╬r = A╬\\%s╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN",
                        Protocol_Line_Prefix, c.sub_N.c_str(), c.sub_A.c_str(), dot, dot,
                        c.N_Rd * N_TO_KN);
            Para_Printf(f, "\n");
        }
        return;
    }
    c.sub_N += "V,";
    if (_Protocol(c)) {
        Para_Printf(f, "%sN╬\\%sRd╬r = A%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN\n", Protocol_Line_Prefix,
                    c.sub_N.c_str(), dot, dot, c.N_Rd * N_TO_KN);
    }
}

// Returns false when the shear left no area for the axial force.
static bool _Axial_with_Shear(Plastic_Check& c)
{
    if (c.N == 0 || !(_Reduced(c.rho_z) || _Reduced(c.rho_y))) return true;
    FILE* f = c.file;
    const char* dot = Protocol_Mult_Dot;
    if (_Protocol(c)) {
        Para_Printf(f, "%s╬_Normalkraft und Querkraft%s\n", Protocol_Line_Prefix, _Torsion_Suffix(c));
    }
    if (_One_Shear_Area(c)) {
        _Axial_with_Shear_One_Area(c);
        // A tube's axial check shows a vanished area by its ratio.
        if (c.family == TUBE || c.N_Rd >= MIN_RESISTANCE) return true;
        _Check_Line(c, _Formula("|N╬\\Ed╬r|/N╬\\%sRd╬r", c.sub_N), PLASTIC_FAILED_RATIO);
        return false;
    }
    const bool i_like = c.family == I_LIKE;
    const Shear_Areas& s = c.areas;
    const double dA_vz = c.rho_z * s.vz.A, dA_vy = c.rho_y * s.vy.A;
    const double dA_vyz = std::min(c.rho_y, c.rho_z) * s.vyz.A;
    const bool common = _Reduced(c.rho_z) && _Reduced(c.rho_y) && s.vyz.A > 0;
    c.A_V = _Reduced_Value(c, c.p->A, s.vz.A, s.vy.A, s.vyz.A);
    c.sub_A = "red";
    c.N_Rd = c.A_V * c.f;
    c.sub_N += "V,";
    if (_Detail(c) && _Reduced(c.rho_z)) {
        Para_Printf(f, "%s", Protocol_Line_Prefix);
        Para_Printf(f, "%s", i_like ? "Steg:  " : "z-Ri:  ");
        Para_Printf(f, "úA╬\\vz╬r = ╦╬\\z╬r%sA╬\\vz╬r = %.2lf cm²,  A╬\\vz╬r = %.2lf cm²", dot,
                    dA_vz * MM2_TO_CM2, s.vz.A * MM2_TO_CM2);
        Para_Printf(f, "\n");
    }
    if (_Detail(c) && _Reduced(c.rho_y)) {
        Para_Printf(f, "%s", Protocol_Line_Prefix);
        Para_Printf(f, "%s", i_like ? "Flansche:  " : "y-Ri:  ");
        Para_Printf(f, "úA╬\\vy╬r = ╦╬\\y╬r%sA╬\\vy╬r = %.2lf cm²,  A╬\\vy╬r = %.2lf cm²", dot,
                    dA_vy * MM2_TO_CM2, s.vy.A * MM2_TO_CM2);
        Para_Printf(f, "\n");
    }
    if (_Detail(c) && common) {
        // The flanges' part of A_vz lies in both shear areas and loses the
        // larger rho once.
        Para_Printf(f, "%sin A╬\\vz╬r und A╬\\vy╬r:  úA╬\\v,f╬r = min(╦╬\\y╬r,╦╬\\z╬r)%sA╬\\v,f╬r = %.2lf cm²,  "
                       "A╬\\v,f╬r = A╬\\vz╬r+A╬\\vy╬r-A = %.2lf cm²\n",
                    Protocol_Line_Prefix, dot, dA_vyz * MM2_TO_CM2, s.vyz.A * MM2_TO_CM2);
    }
    if (_Protocol(c)) {
        Para_Printf(f, "%s  ê  N╬\\%sRd╬r = A╬\\%s╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN",
                    Protocol_Line_Prefix, c.sub_N.c_str(), c.sub_A.c_str(), dot, c.N_Rd * N_TO_KN);
        if (c.level > 1) {
            Para_Printf(f, ",  A╬\\%s╬r = A", c.sub_A.c_str());
            if (_Reduced(c.rho_z)) Para_Printf(f, " - úA╬\\vz╬r");
            if (_Reduced(c.rho_y)) Para_Printf(f, " - úA╬\\vy╬r");
            if (common) Para_Printf(f, " + úA╬\\v,f╬r");
            Para_Printf(f, " = %.2lf cm²", c.A_V * MM2_TO_CM2);
        }
        Para_Printf(f, "\n");
    }
    if (c.N_Rd >= MIN_RESISTANCE) return true;
    // The shear took the whole section: the axial force has nothing left.
    _Check_Line(c, _Formula("|N╬\\Ed╬r|/N╬\\%sRd╬r", c.sub_N), PLASTIC_FAILED_RATIO);
    return false;
}

// ---------------------------------------------------------------------------
// Axial force
// ---------------------------------------------------------------------------

static bool _Axial(Plastic_Check& c)
{
    if (c.N == 0) return true;
    if (_Protocol(c)) Para_Printf(c.file, "%s╬_Normalkraft\n", Protocol_Line_Prefix);
    const double U_N = _Rounded(c, _Ratio(c.N, c.N_Rd));
    _Check_Line(c, _Formula("|N╬\\Ed╬r|/N╬\\%sRd╬r", c.sub_N), U_N);
    _Raise(c, U_N);
    return !(U_N > 1);
}

// ---------------------------------------------------------------------------
// Bending with shear (6.2.8(5))
// ---------------------------------------------------------------------------

// The modulus of one axis with its shear areas reduced (6.2.8(3), (5)):
// V_z's by rho_z, V_y's by rho_y, whichever axis they bend about
// (_Split_Area).
static double _Reduced_Modulus(const Plastic_Check& c, bool y)
{
    const Shear_Areas& s = c.areas;
    if (y) return _Reduced_Value(c, c.p->W_pl_y, s.vz.W_y, s.vy.W_y, s.vyz.W_y);
    return _Reduced_Value(c, c.p->W_pl_z, s.vz.W_z, s.vy.W_z, s.vyz.W_z);
}

// "W_V,y = W_pl,y - rho_z W_pl,.. - rho_y W_pl,.. = ..." with the shares of
// the shear areas and their closed forms: a hollow section's
// A_vz²/(8 t_w) about y and A_vy²/(8 t_f) about z, the other area the rest
// of W_pl; an I's flanges 2 b_f t_f z_f and 2 b_f t_f b_f/4, its web the
// rest, about z with the flanges' part of A_vz.
static void _Print_Reduced_Modulus(const Plastic_Check& c, bool y, double W_V)
{
    FILE* f = c.file;
    const char* dot = Protocol_Mult_Dot;
    const Shear_Areas& s = c.areas;
    const bool i_like = c.family == I_LIKE;
    const double W_vz = y ? s.vz.W_y : s.vz.W_z, W_vy = y ? s.vy.W_y : s.vy.W_z;
    const double W_vyz = y ? s.vyz.W_y : s.vyz.W_z;
    const bool webs = _Reduced(c.rho_z), flanges = _Reduced(c.rho_y);
    const bool common = webs && flanges && W_vyz > 0;
    const char* d = y ? "y" : "z";
    // The names of the shares: an I's web about y keeps its short name W_pl,w.
    const char* vz = i_like ? (y ? "w" : "z,w") : (y ? "y,vz" : "z,vz");
    const char* vy = i_like ? (y ? "y,f" : "z,f") : (y ? "y,vy" : "z,vy");
    Para_Printf(f, "%s", Protocol_Line_Prefix);
    if (webs && !flanges) Para_Printf(f, "%s", i_like ? "Steg:  " : "z-Ri:  ");
    if (flanges && !webs) Para_Printf(f, "%s", i_like ? "Flansche:  " : "y-Ri:  ");
    Para_Printf(f, "W╬\\V,%s╬r = W╬\\pl,%s╬r", d, d);
    if (webs) Para_Printf(f, " - ╦╬\\z╬r%sW╬\\pl,%s╬r", dot, vz);
    if (flanges) Para_Printf(f, " - ╦╬\\y╬r%sW╬\\pl,%s╬r", dot, vy);
    if (common) Para_Printf(f, " + min(╦╬\\y╬r,╦╬\\z╬r)%sW╬\\pl,z,v,f╬r", dot);
    Para_Printf(f, " = %.2lf cm·", W_V * MM3_TO_CM3);
    // The share with a closed form first where the other is its rest.
    if (i_like) {
        Para_Printf(f, ",  W╬\\pl,%s╬r = W╬\\pl,%s╬r-W╬\\pl,%s╬r", vz, d, vy);
        if (W_vyz > 0) Para_Printf(f, "+W╬\\pl,z,v,f╬r");
        Para_Printf(f, " = %.2lf cm·", W_vz * MM3_TO_CM3);
        if (y) {
            Para_Printf(f, ",  W╬\\pl,y,f╬r = 2%sb╬\\f╬r%st╬\\f╬r%sz╬\\f╬r = %.2lf cm·", dot, dot, dot,
                        W_vy * MM3_TO_CM3);
        } else {
            Para_Printf(f, ",  W╬\\pl,z,f╬r = 2%sb╬\\f╬r%st╬\\f╬r%sb╬\\f╬r/4 = %.2lf cm·", dot, dot, dot,
                        W_vy * MM3_TO_CM3);
        }
        if (W_vyz > 0) {
            Para_Printf(f, ",  W╬\\pl,z,v,f╬r = A╬\\v,f╬r%s%.1lf mm/4 = %.2lf cm·", dot, s.vyz_width,
                        W_vyz * MM3_TO_CM3);
        }
    } else if (y) {
        Para_Printf(f, ",  W╬\\pl,y,vz╬r = A╬\\vz╬r²/(8%st╬\\w╬r) = %.2lf cm·", dot, W_vz * MM3_TO_CM3);
        Para_Printf(f, ",  W╬\\pl,y,vy╬r = W╬\\pl,y╬r-W╬\\pl,y,vz╬r = %.2lf cm·", W_vy * MM3_TO_CM3);
    } else {
        Para_Printf(f, ",  W╬\\pl,z,vy╬r = A╬\\vy╬r²/(8%st╬\\f╬r) = %.2lf cm·", dot, W_vy * MM3_TO_CM3);
        Para_Printf(f, ",  W╬\\pl,z,vz╬r = W╬\\pl,z╬r-W╬\\pl,z,vy╬r = %.2lf cm·", W_vz * MM3_TO_CM3);
    }
    Para_Printf(f, "\n");
}

static void _Bending_with_Shear(Plastic_Check& c)
{
    // The walls a reduction reaches: in an I or a hollow section every wall
    // works about both axes, and a flat bar's one shear area is the whole bar.
    const bool walls = _Reduced(c.rho_z) || _Reduced(c.rho_y);
    const bool y = c.M_y != 0 && walls;
    const bool z = c.M_z != 0 && walls;
    if (!y && !z) return;
    const Profile_Record* p = c.p;
    FILE* f = c.file;
    const bool prot = _Protocol(c);
    const char* dot = Protocol_Mult_Dot;
    if (prot) {
        Para_Printf(f, "%s╬_Biegung und Querkraft%s\n", Protocol_Line_Prefix, _Torsion_Suffix(c));
    }
    if (c.family == TUBE) {
        c.M_y_Rd = (1 - c.rho_z) * p->W_pl_y * c.f;
        c.sub_My += "V,";
        if (prot) {
            Para_Printf(f, "%s", Protocol_Line_Prefix);
            Para_Printf(f, "M╬\\%sRd╬r = W╬\\pl╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n",
                        c.sub_My.c_str(), dot, dot, c.M_y_Rd * NMM_TO_KNM);
        }
        return;
    }
    for (bool axis_y : {true, false}) {
        if (axis_y ? !y : !z) continue;
        const char* d = axis_y ? "y" : "z";
        std::string& sub = axis_y ? c.sub_My : c.sub_Mz;
        sub += "V,";
        double W_V;
        if (c.family == FLAT) {
            // (1 - rho) f_y on the whole bar, about either axis.
            W_V = (1 - c.rho_z) * (axis_y ? p->W_pl_y : p->W_pl_z);
            if (prot) {
                Para_Printf(f, "%s", Protocol_Line_Prefix);
                Para_Printf(f, "W╬\\V,%s╬r = (1-╦)%sW╬\\pl,%s╬r = %.2lf cm·\n", d, dot, d, W_V * MM3_TO_CM3);
            }
        } else {
            W_V = _Reduced_Modulus(c, axis_y);
            if (prot) _Print_Reduced_Modulus(c, axis_y, W_V);
        }
        double& M_Rd = axis_y ? c.M_y_Rd : c.M_z_Rd;
        M_Rd = W_V * c.f;
        if (prot) {
            Para_Printf(f, "%s", Protocol_Line_Prefix);
            Para_Printf(f, "  ê  ");
            Para_Printf(f, "M╬\\%s%s,Rd╬r = W╬\\V,%s╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n", sub.c_str(), d, d,
                        dot, M_Rd * NMM_TO_KNM);
        }
    }
}

// ---------------------------------------------------------------------------
// Bending with axial force (6.2.9.1)
// ---------------------------------------------------------------------------

// a = (A_V - A_part)/A_V, at most 0.5, 0 without area.
static double _A_Ratio(double A_V, double A_part)
{
    return A_V > 0 ? std::min((A_V - A_part) / A_V, 0.5) : 0;
}

struct Axis_Reduction {
    bool   y;
    double n, a, A_part;    // A_part: the flanges (y) or webs (z) of a
    double factor;
};

// " = f  sign  1" and the note when the formula gives more than 1.
static void _Print_Factor_Value(const Plastic_Check& c, const Axis_Reduction& r)
{
    Para_Printf(c.file, " = %.3lf  %s  1", r.factor, Compare_Sign((float)r.factor, 1));
    if (r.factor > ROUND_UP_LIMIT) Para_Printf(c.file, " ê f╬\\N,%s╬r = 1", r.y ? "y" : "z");
    else if (r.factor < 0) Para_Printf(c.file, " ê f╬\\N,%s╬r = 0", r.y ? "y" : "z");
}

// ",  n = ..., a = ... <= 0.5\n" and "  A_f = 2 b_f t_f (1-rho_y) = ..., A_V = ...".
static void _Print_n_a(const Plastic_Check& c, const Axis_Reduction& r, bool flanges)
{
    FILE* f = c.file;
    const char* dot = Protocol_Mult_Dot;
    const char* A = c.sub_A.c_str();
    Para_Printf(f, ",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf,  a = (A╬\\%s╬r-A╬\\%s╬r)/A╬\\%s╬r = %.3lf ¾ 0.5\n",
                c.sub_N.c_str(), r.n, A, flanges ? "f" : "w", A, r.a);
    if (flanges) {
        Para_Printf(f, "%s  A╬\\f╬r = 2%sb╬\\f╬r%st╬\\f╬r", Protocol_Line_Prefix, dot, dot);
        if (_Reduced(c.rho_y)) Para_Printf(f, "%s(1-╦╬\\y╬r)", dot);
    } else {
        Para_Printf(f, "%s  A╬\\w╬r = 2%sh%st╬\\w╬r", Protocol_Line_Prefix, dot, dot);
        if (_Reduced(c.rho_z)) Para_Printf(f, "%s(1-╦╬\\z╬r)", dot);
    }
    Para_Printf(f, " = %.2lf cm²", r.A_part * MM2_TO_CM2);
    Para_Printf(f, ",  A╬\\%s╬r = %.2lf cm²", A, c.A_V * MM2_TO_CM2);
}

// The web area h_w t_w (1 - rho_z) of an I-like profile and its line
// ",  A_w = h_w t_w (1-rho_z) = ... cm²\n".
static void _Print_Web_Area(const Plastic_Check& c, double A_w)
{
    Para_Printf(c.file, ",  A╬\\w╬r = h╬\\w╬r%st╬\\w╬r", Protocol_Mult_Dot);
    if (_Reduced(c.rho_z)) Para_Printf(c.file, "%s(1-╦╬\\z╬r)", Protocol_Mult_Dot);
    Para_Printf(c.file, " = %.2lf cm²", A_w * MM2_TO_CM2);
    Para_Printf(c.file, "\n");
}

// Area and first moment of the part of a disc of radius rho above the line
// at distance c from its centre (0 <= c): A = rho² acos(c/rho) - c (rho² - c²)^½,
// S = 2/3 (rho² - c²)^3/2; nothing for c >= rho.
static void _Disc_Cap(double rho, double c, double* A, double* S)
{
    *A = *S = 0;
    if (!(c < rho)) return;
    const double w = sqrt(rho * rho - c * c);
    *A = rho * rho * acos(c / rho) - c * w;
    *S = 2.0 / 3.0 * w * w * w;
}

double Annulus_Plastic_Moment_Ratio(double n, double D, double t)
{
    const double R = D / 2, r = std::max(R - t, 0.0);
    if (!(R > 0) || !(n > 0)) return 1;
    if (!(n < 1)) return 0;
    // The neutral axis at distance c from the centre: the cap above it is
    // stressed opposite to the rest, so n = 1 - 2 A_cap/A and
    // M_N/M_pl = S_cap(c)/S_cap(0); n rises with c from 0 to 1 on [0, R].
    const double A = PI * (R * R - r * r);
    const double S_0 = 2.0 / 3.0 * (R * R * R - r * r * r);
    auto cap = [&](double c, double* A_cap, double* S_cap) {
        double a_o, s_o, a_i, s_i;
        _Disc_Cap(R, c, &a_o, &s_o);
        _Disc_Cap(r, c, &a_i, &s_i);
        *A_cap = a_o - a_i;
        *S_cap = s_o - s_i;
    };
    double lo = 0, hi = R;
    for (int i = 0; i < 100; i++) {
        const double c = (lo + hi) / 2;
        double A_cap, S_cap;
        cap(c, &A_cap, &S_cap);
        if (1 - 2 * A_cap / A < n) lo = c;
        else hi = c;
    }
    double A_cap, S_cap;
    cap((lo + hi) / 2, &A_cap, &S_cap);
    return S_cap / S_0;
}

// The factor f_N of one axis with its derivation at level 2 and more.
static double _Axial_Factor(const Plastic_Check& c, bool y, double n)
{
    const Profile_Record* p = c.p;
    const bool detail = _Detail(c);
    FILE* f = c.file;
    const char* dot = Protocol_Mult_Dot;
    const char* d = y ? "y" : "z";
    const double h_w = p->h - p->t_fo - p->t_fu;
    Axis_Reduction r = {y, n, 0, 0, 1};
    switch (c.family) {
    case FLAT:
        r.factor = n * n > 1 ? 0 : 1 - n * n;
        if (detail) {
            Para_Printf(f, "f╬\\N,%s╬r = 1-n²", d);
            _Print_Factor_Value(c, r);
            Para_Printf(f, ",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf", c.sub_N.c_str(), n);
        }
        return r.factor;
    case TUBE: {
        const double n17 = pow(n, 1.7);
        r.factor = n17 > 1 ? 0 : 1 - n17;
        // 1 - n^1.7 lies above the tube's own plastic interaction for n above
        // about 0.7; the smaller of the two is taken.
        const double ring = Annulus_Plastic_Moment_Ratio(n, p->h, p->t_w);
        const bool exact = ring < r.factor;
        if (exact) r.factor = ring;
        if (detail) {
            Para_Printf(f, exact ? "f╬\\N,y╬r = M╬\\N╬r/M╬\\pl╬r des Kreisrings ¾ 1-n╬/1.7╬r"
                                 : "f╬\\N,y╬r = 1-n╬/1.7╬r");
            _Print_Factor_Value(c, r);
            Para_Printf(f, ",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf\n", c.sub_N.c_str(), n);
        }
        return r.factor;
    }
    default: break;
    }
    // a of 6.38 to 6.40: the part of the area outside the flanges (y) or webs
    // (z). A hollow section's webs count over the full depth, a_f = (A - 2 h t)/A
    // (6.2.9.1(5)), as its flanges count over the full width in a_w = (A - 2 b t)/A.
    const double A_flanges = (p->t_fo * p->b_fo + p->t_fu * p->b_fu) * (1 - c.rho_y);
    const bool flanges = y || c.family == I_LIKE;
    r.A_part = flanges ? A_flanges : 2 * p->h * p->t_w * (1 - c.rho_z);
    r.a = _A_Ratio(c.A_V, r.A_part);
    if (c.family == RECT_HOLLOW) {
        r.factor = (1 - n) / (1 - 0.5 * r.a);
        if (detail) {
            Para_Printf(f, "f╬\\N,%s╬r = (1-n)/(1-0.5%sa)", d, dot);
            _Print_Factor_Value(c, r);
            _Print_n_a(c, r, flanges);
        }
        return r.factor;
    }
    // I-like: no reduction up to N_c,lim (6.2.9.1(4)); the web is the one
    // that V_z reduces (rho_z) about both axes.
    const double A_w = h_w * p->t_w * (1 - c.rho_z);
    const double N = fabs(c.N);
    if (y) {
        const double N_lim = std::min(0.25 * c.N_Rd, 0.5 * A_w * c.f);
        const bool below = N <= N_lim + MIN_RESISTANCE;
        r.factor = below ? 1 : (1 - n) / (1 - 0.5 * r.a);
        if (!detail) return r.factor;
        Para_Printf(f, "N╬\\c,lim╬r = min(0.25%sN╬\\%sRd╬r, 0.5%sA╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r) = %.2lf kN",
                    dot, c.sub_N.c_str(), dot, dot, N_lim * N_TO_KN);
        _Print_Web_Area(c, A_w);
        if (below) {
            Para_Printf(f, "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r:  f╬\\N,y╬r = 1", Protocol_Line_Prefix);
        } else {
            Para_Printf(f, "%s  N╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,y╬r = (1-n)/(1-0.5%sa)",
                        Protocol_Line_Prefix, dot);
            _Print_Factor_Value(c, r);
            _Print_n_a(c, r, true);
        }
        return r.factor;
    }
    const double N_lim = A_w * c.f;
    const bool below = N <= N_lim + MIN_RESISTANCE || n <= r.a + MIN_RESISTANCE;
    if (!below) {
        const double x = (n - r.a) / (1 - r.a);
        r.factor = 1 - x * x;
    }
    if (!detail) return r.factor;
    Para_Printf(f, "N╬\\c,lim╬r = A╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN", dot, N_lim * N_TO_KN);
    _Print_Web_Area(c, A_w);
    if (below) {
        Para_Printf(f, "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r oder n ¾ a:  f╬\\N,z╬r = 1", Protocol_Line_Prefix);
    } else {
        Para_Printf(f, "%s  N╬\\Ed╬r > N╬\\c,lim╬r und n > a:  f╬\\N,z╬r = 1-((n-a)/(1-a))²",
                    Protocol_Line_Prefix);
        _Print_Factor_Value(c, r);
        _Print_n_a(c, r, true);
    }
    return r.factor;
}

static void _Bending_with_Axial_Axis(Plastic_Check& c, bool y, double n)
{
    FILE* f = c.file;
    const char* d = y ? "y" : "z";
    if (_Protocol(c)) Para_Printf(f, "%sAbminderung M╬\\%s╬r:  ", Protocol_Line_Prefix, d);
    // M_N,Rd never exceeds M_pl,Rd (6.2.9.1(5)) nor falls below 0: the factor
    // used, and printed, lies in 0 .. 1 whatever the formula gives.
    const double factor = std::min(std::max(_Axial_Factor(c, y, n), 0.0), 1.0);
    double& M_Rd = y ? c.M_y_Rd : c.M_z_Rd;
    std::string& sub = y ? c.sub_My : c.sub_Mz;
    // The factor reduces the resistance as it stands, a shear force's
    // M_pl,V,Rd included: its name is the base of the line.
    const std::string base = sub;
    if (factor < 1) {
        M_Rd *= factor;
        sub += "N,";
    }
    if (!_Protocol(c)) return;
    if (c.level > 1) Para_Printf(f, "  ê  ");
    Para_Printf(f, "M╬\\%s%s,Rd╬r = M╬\\%s%s,Rd╬r%sf╬\\N,%s╬r = %.2lf kNm", sub.c_str(), d, base.c_str(), d,
                Protocol_Mult_Dot, d, M_Rd * NMM_TO_KNM);
    if (c.level == 1) Para_Printf(f, ",  f╬\\N,%s╬r = %.3lf", d, factor);
    Para_Printf(f, "\n");
}

static void _Bending_with_Axial(Plastic_Check& c)
{
    if (c.N == 0 || (c.M_y == 0 && c.M_z == 0)) return;
    if (_Protocol(c)) Para_Printf(c.file, "%s╬_Biegung und Normalkraft\n", Protocol_Line_Prefix);
    const double n = _Ratio(c.N, c.N_Rd);
    if (c.M_y != 0) _Bending_with_Axial_Axis(c, true, n);
    if (c.M_z != 0 && c.family != TUBE) _Bending_with_Axial_Axis(c, false, n);
}

// ---------------------------------------------------------------------------
// Bending (6.2.9.1(6))
// ---------------------------------------------------------------------------

// Exponents alpha and beta of 6.41 for the section.
static void _Exponents(const Plastic_Check& c, double n, double* alpha, double* beta)
{
    switch (c.family) {
    case RECT_HOLLOW: {
        const double e = 1.66 / (1 - 1.13 * n * n);
        *alpha = *beta = e >= 1 ? std::min(e, 6.0) : 1;
        return;
    }
    case TUBE: *alpha = *beta = 2; return;
    case I_LIKE:
        *alpha = 2;
        *beta = n < 0.2 ? 1 : 5 * n;
        return;
    default: *alpha = *beta = 1; return;
    }
}

static void _Bending(Plastic_Check& c)
{
    if (c.M_y == 0 && c.M_z == 0) return;
    FILE* f = c.file;
    if (_Protocol(c)) Para_Printf(f, "%s╬_Biegung\n", Protocol_Line_Prefix);
    if (c.M_y == 0 || c.M_z == 0) {
        const bool y = c.M_y != 0;
        const double U = _Rounded(c, _Ratio(y ? c.M_y : c.M_z, y ? c.M_y_Rd : c.M_z_Rd));
        _Check_Line(c, _Formula(y ? "|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r" : "|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r",
                                y ? c.sub_My : c.sub_Mz), U);
        _Raise(c, U);
        return;
    }
    const double n = c.N == 0 ? 0 : _Ratio(c.N, c.N_Rd);
    double alpha, beta;
    _Exponents(c, n, &alpha, &beta);
    const double r_y = _Ratio(c.M_y, c.M_y_Rd), r_z = _Ratio(c.M_z, c.M_z_Rd);
    const double t_y = c.M_y_Rd > MIN_RESISTANCE ? pow(r_y, alpha) : PLASTIC_FAILED_RATIO;
    const double t_z = c.M_z_Rd > MIN_RESISTANCE ? pow(r_z, std::max(beta, 1.0)) : PLASTIC_FAILED_RATIO;
    const double U = _Rounded(c, t_y + t_z);
    _Raise(c, U);
    if (!f) return;
    const bool flat = c.family == FLAT;
    Para_Printf(f, "%s", Protocol_Line_Prefix);
    if (c.level > 0) Para_Printf(f, "Nachweis: ");
    Para_Printf(f, flat ? "|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r + |M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r"
                        : "(|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r)╬/║╬r + (|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r)╬/╗╬r",
                c.sub_My.c_str(), c.sub_Mz.c_str());
    if (c.level > 0) Para_Printf(f, " = %.3lf + %.3lf", t_y, t_z);
    Para_Printf(f, " = %.3lf  %s  1  %s╬r\n", U, Compare_Sign((float)U, 1), Protocol_Verdict_Mark(U));
    if (c.level > 0 && !flat) {
        Para_Printf(f, "%s  mit ║ = %.2lf,  ╗ = ", Protocol_Line_Prefix, alpha);
        // I and H: beta = 5 n, but at least 1 (6.41); the line shows 5 n.
        if (c.family == I_LIKE)
            Para_Printf(f, "max(5%sn, 1) = max(%.2lf, 1) = ", Protocol_Mult_Dot, 5 * n);
        Para_Printf(f, "%.2lf\n", beta);
    }
}

// ---------------------------------------------------------------------------
// The check
// ---------------------------------------------------------------------------

// The resistances and interactions of EN 1993-1-1 6.2 in their order: torsion,
// shear with torsion, shear, the reduction factors, axial force with shear,
// axial force, bending with shear, with axial force, and bending alone;
// PLASTIC_FAILED when the reduced area vanished.
static int _Run_Checks(Plastic_Check& c)
{
    if (!_Torsion(c)) return PLASTIC_DONE;
    _Shear_with_Torsion(c);
    if (!_Shear(c)) return PLASTIC_DONE;
    _Reduction_Factors(c);
    if (!_Axial_with_Shear(c)) return PLASTIC_FAILED;
    if (!_Axial(c)) return PLASTIC_DONE;
    _Bending_with_Shear(c);
    _Bending_with_Axial(c);
    _Bending(c);
    return PLASTIC_DONE;
}

int Verify_Plastic_EC3_6_2(Profile_Record* profile, double gamma_M0, int stability_flag,
                           int fire_flag, int check, double N, double M_y, double M_z, double V_y,
                           double V_z, double T_t, double T_omega, double B,
                           double* max_utilisation, double* utilisation, double* ct_utilisation,
                           FILE* file, int level, Road_Result* record)
{
    if (max_utilisation) *max_utilisation = 0;
    if (utilisation) *utilisation = 0;
    if (ct_utilisation) *ct_utilisation = 0;
    Road_Result own{};
    if (!record) record = &own;
    *record = Road_Result{};
    if (!profile) return PLASTIC_NOT_POSSIBLE;
    Plastic_Check c = {};
    c.result = record;
    c.p = profile;
    c.file = file;
    c.level = level;
    c.stability = stability_flag;
    c.fire = fire_flag;
    c.gamma_label = fire_flag ? ",fi" : "0";
    c.gamma_M0 = gamma_M0;
    // Negligible forces are set to zero first (N, N·mm, N·mm²).
    Verify_Forces f = {N, M_y, M_z, V_y, V_z, T_t, T_omega, B};
    Zero_Negligible_Forces(&f, 1000);
    c.N = f.N, c.M_y = f.M_y, c.M_z = f.M_z, c.V_y = f.V_y, c.V_z = f.V_z;
    c.T_t = f.T_t, c.T_w = f.T_w, c.B = f.B;
    if (check && Forces_All_Zero(&f)) {
        Protocol_No_Forces_Note(file, level);
        return PLASTIC_DONE;
    }
    if (!_Accepted(c)) return PLASTIC_NOT_POSSIBLE;
    if (!check) {
        _Resistances(c);
        _Print_Resistances(c);
        return PLASTIC_DONE;
    }
    double U_max = 0;
    if (ct_utilisation && c.family != FLAT) {
        // Against the limits of class 2, which the plastic resistances of 6.2
        // need (6.2.1(7), the gate below): the class its line names, as the
        // other plastic roads take it where their plastic reserve stands.
        const double u = _Rounded(c, Calc_CT_Utilisation(profile, 1, -c.N, -c.M_y, -c.M_z, gamma_M0,
                                                      stability_flag, fire_flag, file, level));
        *ct_utilisation = std::max(u, 0.0);
        U_max = _Max_Of(U_max, u);
        if (max_utilisation) *max_utilisation = _Max_Of(U_max, 0.0);
        if (_Detail(c) && u > SHOWN_RATIO) Para_AddSpace(0.3);
    }
    if (c.family == TUBE) _Tube_Resultants(c);
    _Heading(c);
    if (_Buckling(c) || _Warping_Stresses_Refused(c)) {
        record->U_unrounded = 0;   // no utilisation of the check
        return PLASTIC_NOT_POSSIBLE;
    }
    _Resistances(c);
    _Print_Resistances(c);
    const int result = _Run_Checks(c);
    if (result == PLASTIC_FAILED) {
        if (utilisation) *utilisation = PLASTIC_NO_AREA;
        *record = Road_Result{};
        record->U = PLASTIC_NO_AREA;
        if (max_utilisation) *max_utilisation = PLASTIC_FAILED_RATIO;
        return result;
    }
    c.U = _Max_Of(c.U, 0.0);
    if (utilisation) *utilisation = c.U;
    record->U = c.U;
    record->U_unrounded = Unrounded_Utilisation(c.U, record->U_unrounded);
    if (max_utilisation) *max_utilisation = _Max_Of(U_max, c.U);
    return result;
}
