// buckling.cpp - c/t utilisation, plate and shear buckling gates.
// Plate buckling by class: a section (or its web plate) of a class above the
// one the method admits needs a closer check of plate buckling. Shear
// buckling of an unstiffened web need not be checked for
// h_w/t_w <= 72 epsilon/eta (EN 1993-1-1 6.2.6(6), EN 1993-1-5 5.1(2)).
#include "verify/buckling.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "nad/nadset.h"
#include "verify/ctclass.h"
#include "verify/ctprofile.h"
#include "verify/verifyprot.h"

#include <cmath>

static const double SHEAR_TOLERANCE = 0.001;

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
    if (cls < 1 && CT_Profile_Compressed(p, N, M_y, M_z)) return std::nan("");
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
                               double M_z, double gamma_M0, FILE* file, int level)
{
    if (mode < 0 || !p || p->kind == PROFILE_IMPORTED) return 0;
    const int admissible = _Admissible_Class(mode);
    if (file && level > 1) {
        Para_Printf(file, "%s", Protocol_Line_Prefix);
        Para_Printf(file, "Nachweisverfahren '%s' ê zul. Q-Klasse %d",
                    mode > 0 ? "Elastisch-Plastisch" : "Elastisch-Elastisch", admissible);
        Para_Printf(file, "\n");
    }
    const int cls = CT_Classify_Profile(p, N, M_y, M_z, gamma_M0, 1, 0, nullptr, nullptr, nullptr,
                                        0, nullptr, nullptr, level, "");
    // Nothing classified under compression (a dimension that is no number)
    // passes no gate: it needs the closer check as a class too high does.
    const int exceeded = cls > admissible || (cls < 1 && CT_Profile_Compressed(p, N, M_y, M_z));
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

int Check_Shear_Buckling(double h_w, double t_w, double f_y, double E, FILE* file, int level)
{
    const NAD_EC3_Param* annex = NAD_Get_EC3();
    const double eta = annex ? annex->ec3_8.eta : 1.0;
    const double eps = Calc_Epsilon(f_y, E, nullptr);
    const double r = h_w / t_w;
    const double L = 72 * eps / eta;
    const int fails = Protocol_Exceeds(r, L + SHEAR_TOLERANCE);
    if (!file) return fails;
    Para_Printf(file, "%sSchubbeulen: ", Protocol_Line_Prefix);
    Para_Printf(file, "h╬\\p╬r/t╬\\p╬r = %.2lf", r);
    if (fails) {
        Para_Printf(file, " %s╬H>╬r%s ", Oli_Red_Begin(), Oli_Colour_End());
    } else {
        Para_Printf(file, " ¾ ");
    }
    Para_Printf(file, "72%s¥/┴ = %.2lf", Protocol_Mult_Dot, L);
    if (level > 1) Para_Printf(file, ",  h╬\\p╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm", h_w, t_w);
    if (fails) {
        Para_Printf(file, "  ê  genauer Nachweis erforderlich %s", Oli_Mark_Error());
    } else {
        Para_Printf(file, "  %s", Oli_Mark_Ok());
    }
    Para_Printf(file, "\n");
    return fails;
}

int Check_Web_Shear_Buckling(const Profile_Record* p, double V_y, double V_z, FILE* file, int level,
                             double* ratio)
{
    if (ratio) *ratio = 0;
    if (!p || p->kind == PROFILE_IMPORTED || !Profile_Type_in_Family(PROFILE_I, p->type)) return 0;
    if (V_y == 0 && V_z == 0) return 0;
    const double h_w = p->h - p->t_fo - p->t_fu;
    if (ratio) *ratio = h_w / p->t_w;
    return Check_Shear_Buckling(h_w, p->t_w, p->material.f_y, p->material.E, file, level);
}
