// buckling.cpp - c/t utilisation, plate and shear buckling gates.
// Plate buckling by class: a section (or its web plate) of a class above the
// one the method admits needs a closer check of plate buckling. Shear
// buckling of an unstiffened web need not be checked for
// h_w/t_w <= 72 epsilon/eta (EN 1993-1-1 6.2.6(6), EN 1993-1-5 5.1(2)), in a
// stainless steel for h_w/t_w <= 52 epsilon/eta (EN 1993-1-4 5.6(2)), in an
// aluminium alloy for h_w/t_w <= 39 epsilon (EN 1999-1-1 6.5.5(2)), epsilon
// that of the plate considered, by its own thickness. No road of this
// program computes the shear buckling resistance (EN 1993-1-5 5.2, 5.3;
// EN 1999-1-1 6.7.4), so a web beyond its limit is refused on all of them;
// the webs of an imported section are not known, which its print list says.
#include "verify/buckling.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "nad/nadset.h"
#include "platform/qeltwin.h"
#include "profile/material.h"
#include "profile/platestrength.h"
#include "verify/ctclass.h"
#include "verify/ctprofile.h"
#include "verify/verifyprot.h"

#include <cmath>

static const double SHEAR_TOLERANCE = 0.001;
static const double ALU_REFERENCE_STRENGTH = 250.0;   // N/mm², epsilon = (250/f_o)^0.5

// The material rule of the shear buckling limit.
enum { SHEAR_STEEL, SHEAR_STAINLESS, SHEAR_ALUMINIUM };

static int _Admissible_Class(int mode)
{
    return mode == 0 ? 3 : 2;
}

double Calc_CT_Utilisation(const Profile_Record* p, int mode, double N, double M_y, double M_z,
                           double gamma_M0, int stability, int fire, FILE* file, int level)
{
    if (mode < 0 || !p || p->kind == PROFILE_IMPORTED) return 0.0;
    double U = 0.0;
    const int cls = CT_Classify_Profile(p, N, M_y, M_z, gamma_M0, stability, fire, nullptr, nullptr,
                                        nullptr, _Admissible_Class(mode), &U, file, level, "");
    // A compressed profile whose plates could not be classified has no c/t
    // utilisation: the check asked for is not computable, never passed.
    if (cls < 1 && CT_Profile_Unclassifiable(p, N, M_y, M_z)) return std::nan("");
    return U;
}

// The verdict line of a plate buckling check.
static void _Plate_Buckling_Line(FILE* file, const char* what, int cls, int admissible,
                                 int exceeded)
{
    Para_Printf(file, "%sPlattenbeulen: Q-Klasse %s %d", Protocol_Line_Prefix, what, cls);
    if (exceeded) {
        Para_Printf(file, " %s╬H>╬r%s ", Oli_Red_Begin(), Oli_Colour_End());
        Para_Printf(file, "%d", admissible);
        Para_Printf(file, "  ê  genauer Nachweis erforderlich %s", Oli_Mark_Error());
    } else {
        Para_Printf(file, " ¾ ");
        Para_Printf(file, "%d", admissible);
        Para_Printf(file, "  %s", Oli_Mark_Ok());
    }
    Para_Printf(file, "\n");
}

int Check_Plate_Buckling_Class(const Profile_Record* p, int mode, double N, double M_y,
                               double M_z, double gamma_M0, FILE* file, int level, int stability,
                               int fire)
{
    if (mode < 0 || !p || p->kind == PROFILE_IMPORTED) return 0;
    const int admissible = _Admissible_Class(mode);
    if (file && level > 1) {
        Para_Printf(file, "%s", Protocol_Line_Prefix);
        Para_Printf(file, "Nachweisverfahren '%s' ê zul. Q-Klasse %d",
                    mode > 0 ? "Elastisch-Plastisch" : "Elastisch-Elastisch", admissible);
        Para_Printf(file, "\n");
    }
    const int cls = CT_Classify_Profile(p, N, M_y, M_z, gamma_M0, stability, fire, nullptr,
                                        nullptr, nullptr, 0, nullptr, nullptr, level, "");
    // Nothing classified under compression (a dimension that is no number)
    // passes no gate: it needs the closer check as a class too high does.
    const int exceeded = cls > admissible || (cls < 1 && CT_Profile_Unclassifiable(p, N, M_y, M_z));
    if (file) _Plate_Buckling_Line(file, "des Profils", cls, admissible, exceeded);
    return exceeded;
}

int Check_Web_Plate_Buckling_Class(const Profile_Record* p, int mode, double N, double M_y,
                                   double M_z, double gamma_M0, FILE* file, int)
{
    if (mode < 0 || !p) return 0;
    const int admissible = _Admissible_Class(mode);
    int web = -1;
    CT_Classify_Profile(p, N, M_y, M_z, gamma_M0, 1, 0, nullptr, nullptr, &web, 0, nullptr,
                        nullptr, 0, "");
    const int exceeded = web > admissible;
    if (file) _Plate_Buckling_Line(file, "des Stegblechs", web, admissible, exceeded);
    return exceeded;
}

// The coefficient of epsilon in the limit of the material's rule.
static int _Limit_Coefficient(int kind)
{
    return kind == SHEAR_ALUMINIUM ? 39 : kind == SHEAR_STAINLESS ? 52 : 72;
}

// The ratio line of one plate: "Schubbeulen: h_w/t_w = r <= limit  ok" or
// "> limit  genauer Nachweis erforderlich"; the limit's formula by the
// material, the plate named in front when it is no web.
static void _Shear_Buckling_Line(FILE* file, int level, const char* plate, double h_w, double t_w,
                                 double r, double L, int kind, int fails)
{
    Para_Printf(file, "%sSchubbeulen: ", Protocol_Line_Prefix);
    if (plate) Para_Printf(file, "%s ", plate);
    Para_Printf(file, "h╬\\p╬r/t╬\\p╬r = %.2lf", r);
    if (fails) {
        Para_Printf(file, " %s╬H>╬r%s ", Oli_Red_Begin(), Oli_Colour_End());
    } else {
        Para_Printf(file, " ¾ ");
    }
    Para_Printf(file, kind == SHEAR_ALUMINIUM ? "%d%s¥" : "%d%s¥/┴", _Limit_Coefficient(kind), Protocol_Mult_Dot);
    if (Resistance_Holds(L))
        Para_Printf(file, " = %.2lf", L);
    else
        Para_Printf(file, " nicht bestimmbar");
    if (level > 1) Para_Printf(file, ",  h╬\\p╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm", h_w, t_w);
    if (fails) {
        Para_Printf(file, "  ê  genauer Nachweis erforderlich %s", Oli_Mark_Error());
    } else {
        Para_Printf(file, "  %s", Oli_Mark_Ok());
    }
    Para_Printf(file, "\n");
}

// The limit of h_w/t_w up to which an unstiffened plate needs no shear
// buckling check: 72 epsilon/eta for steel (EN 1993-1-1 6.2.6(6), EN 1993-1-5
// 5.1(2), eta of the annex in force), 39 epsilon for an aluminium alloy with
// epsilon = (250/f_o)^0.5 (EN 1999-1-1 6.5.5(2)); a stainless steel of the
// grade list 52 epsilon/eta (EN 1993-1-4 5.6(2)), epsilon with E/210000.
static double _Shear_Limit(double f_y, double E, int kind)
{
    const int coefficient = _Limit_Coefficient(kind);
    if (kind == SHEAR_ALUMINIUM) return coefficient * (f_y > 0 ? sqrt(ALU_REFERENCE_STRENGTH / f_y) : 0);
    const NAD_EC3_Param* annex = NAD_Get_EC3();
    const double eta = annex ? annex->ec3_8.eta : 1.0;
    return coefficient * Calc_Epsilon(f_y, E, nullptr) / eta;
}

// The gate of one plate: 1 when h_w/t_w exceeds the limit of its material,
// with its line when file is given.
static int _Shear_Gate(const char* plate, double h_w, double t_w, double f_y, double E, int kind,
                       FILE* file, int level)
{
    const double r = h_w / t_w;
    const double L = _Shear_Limit(f_y, E, kind);
    // A limit that cannot hold (an annex eta of 0 makes 72 eps/eta infinite)
    // lets no web pass the gate.
    const int fails = !Resistance_Holds(L) || Protocol_Exceeds(r, L + SHEAR_TOLERANCE);
    if (file) _Shear_Buckling_Line(file, level, plate, h_w, t_w, r, L, kind, fails);
    return fails;
}

static int _Shear_Kind(const Material_Record& m)
{
    if (m.family == MATERIAL_ALUMINIUM) return SHEAR_ALUMINIUM;
    return Material_Is_Stainless(&m) ? SHEAR_STAINLESS : SHEAR_STEEL;
}

int Check_Shear_Buckling(double h_w, double t_w, double f_y, double E, FILE* file, int level)
{
    return _Shear_Gate(nullptr, h_w, t_w, f_y, E, SHEAR_STEEL, file, level);
}

// One plate that carries shear, supported along both edges by the plates it
// joins: its depth between them and its thickness (mm).
struct Shear_Plate {
    const char* name;     // in the print list; null for the web(s) of the section
    const char* report;   // the one plate named on standard error
    double h, t;
};

// The plates of the record that carry the shear forces: the webs of every
// family whose record gives webs, whatever the shear force (as the web of an
// I always was), and with V_y the flanges of a closed section between its
// webs. The depth is the one between the flanges (EN 1993-1-5 5.1(2): h_w);
// an inclined web of a box counts along its slope. A tee's web is gated by
// the same limit, its second edge being the flange. Returns the count.
static int _Shear_Plates(const Profile_Record* p, double V_y, Shear_Plate plates[3])
{
    int n = 0;
    const int type = p->type;
    if (Profile_Is_I_Like(type)) {
        plates[n++] = {nullptr, "Steg", p->h - p->t_fo - p->t_fu, p->t_w};
    } else if (Profile_Is_Channel(type) || type == PROFILE_Z) {
        plates[n++] = {nullptr, "Steg", p->h - 2 * p->t_fo, p->t_w};
    } else if (Profile_Is_Tee(type)) {
        plates[n++] = {nullptr, "Steg", p->h - p->t_fo, p->t_w};
    } else if (type == PROFILE_RECT_HOLLOW) {
        plates[n++] = {nullptr, "Steg", p->h - 2 * p->t_fo, p->t_w};
        if (V_y != 0) plates[n++] = {"Flansche", "Flansch", p->b_fo - 2 * p->t_w, p->t_fo};
    } else if (type == PROFILE_BOX) {
        const double slope = cos(Profile_Web_Inclination(p));
        plates[n++] = {nullptr, "Steg", (p->h - p->t_fo - p->t_fu) / slope, p->t_w};
        if (V_y != 0) {
            plates[n++] = {"Flansch oben", "Flansch oben", p->b_fo - 2 * p->t_w, p->t_fo};
            plates[n++] = {"Flansch unten", "Flansch unten", p->b_fu - 2 * p->t_w, p->t_fu};
        }
    }
    return n;
}

// Gates every plate of the profile under shear, each by the strength of its
// own thickness, with its line when file is given; *named receives the first
// failing plate, else the web. 0 for an imported section or without shear.
static int _Gate_Plates(const Profile_Record* p, double V_y, double V_z, FILE* file, int level,
                        Shear_Plate* named)
{
    if (!p || p->kind == PROFILE_IMPORTED) return 0;
    if (V_y == 0 && V_z == 0) return 0;
    Shear_Plate plates[3];
    const int n = _Shear_Plates(p, V_y, plates);
    const int kind = _Shear_Kind(p->material);
    int fails = 0;
    for (int i = 0; i < n; i++) {
        const Shear_Plate& s = plates[i];
        // epsilon of the limit is that of the plate considered (EN 1993-1-5
        // 5.1(2)), by its own thickness.
        const double f_y = Plate_Yield_Strength(&p->material, s.t);
        const int plate_fails = _Shear_Gate(s.name, s.h, s.t, f_y, p->material.E, kind, file, level);
        if (i == 0 || (plate_fails && !fails)) *named = s;
        fails |= plate_fails;
    }
    return fails;
}

int Check_Web_Shear_Buckling(const Profile_Record* p, double V_y, double V_z, FILE* file, int level,
                             double* ratio)
{
    Shear_Plate named = {nullptr, nullptr, 0, 1};
    const int fails = _Gate_Plates(p, V_y, V_z, file, level, &named);
    if (ratio) *ratio = named.h / named.t;
    return fails;
}

static char s_report_context[512];

void Shear_Buckling_Report_Context(const char* context)
{
    snprintf(s_report_context, sizeof s_report_context, "%s%s", context ? context : "", context ? ": " : "");
}

void Report_Shear_Buckling(const Profile_Record* p, double V_y, double V_z, const char* consequence)
{
    Shear_Plate named = {nullptr, nullptr, 0, 1};
    if (!_Gate_Plates(p, V_y, V_z, nullptr, 0, &named)) return;
    const int kind = _Shear_Kind(p->material);
    QUBReport("Nachweis: %s%s mit %s = %.2lf über %s braucht einen Schubbeulnachweis, %s", s_report_context,
              named.report, named.name ? "b/t" : "h_w/t_w", named.h / named.t,
              kind == SHEAR_ALUMINIUM    ? "39 eps (EN 1999-1-1, 6.5.5(2))"
              : kind == SHEAR_STAINLESS ? "52 eps/eta (EN 1993-1-4, 5.6(2))"
                                        : "72 eps/eta (EN 1993-1-5, 5.1(2))",
              consequence);
}

int Shear_Buckling_Unchecked(const Profile_Record* p, double V_y, double V_z, FILE* file)
{
    if (!p || p->kind != PROFILE_IMPORTED || (V_y == 0 && V_z == 0)) return 0;
    if (file)
        Para_Printf(file,
                    "%sSchubbeulen: die Stege eines importierten Querschnitts sind nicht bekannt, "
                    "Schubbeulen ist nicht untersucht\n",
                    Protocol_Line_Prefix);
    return 1;
}

// The refusal of the roads that verify stresses only: the gate's lines with
// the plate's depth and thickness (whatever the level, the refusal must name
// the plate), "Nachweis nicht möglich" and one line on standard error.
int Refuse_Shear_Buckling(const Profile_Record* p, double V_y, double V_z, FILE* file, int level)
{
    if (!Check_Web_Shear_Buckling(p, V_y, V_z, nullptr, 0, nullptr)) {
        Shear_Buckling_Unchecked(p, V_y, V_z, level > 0 ? file : nullptr);
        return 0;
    }
    if (file && level > 0) {
        Check_Web_Shear_Buckling(p, V_y, V_z, file, 2, nullptr);
        Para_Printf(file, "%sNachweis nicht möglich %s\n", Protocol_Line_Prefix, Oli_Mark_Error());
    }
    Report_Shear_Buckling(p, V_y, V_z, "Querschnitt nicht nachgewiesen");
    return 1;
}
