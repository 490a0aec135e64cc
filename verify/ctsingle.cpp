// ctsingle.cpp - c/t class of a single uniformly compressed plate, the
// stiffener check and the flange width test. A uniformly compressed plate
// is CT_UNIFORM_COMPRESSION to the classification (alpha = 1 is a plate whose
// far end is at zero stress, psi = 0).
// A flange must take the web, the corner on either side (root radius r of a
// rolled profile, the weld leg sqrt(2) a of a fillet weld, nothing when
// welded through) and two more web thicknesses.
#include "verify/ctsingle.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "verify/ctclass.h"
#include "verify/verifyprot.h"

static const double MIN_SIZE = 0.001;
static const double WELD_LEGS = 2.8284271247461903;   // 2 sqrt(2)
static const int STIFFENER_LIMIT_CLASS = 3;

int CT_Classify_Single_Plate(int kind, double b, double t, double f_y, double N, double gamma_M0,
                             FILE* file, int level)
{
    if (!(t >= MIN_SIZE) || !(b >= MIN_SIZE)) return 0;
    return CT_Classify_Plate(kind, 0, nullptr, b / t, f_y, 0, CT_UNIFORM_COMPRESSION, N / (b * t),
                             gamma_M0, file, level, nullptr);
}

int CT_Check_Stiffener(double b_s, double t_s, double f_y, int, int, double N, double gamma_M0,
                       FILE* file, int level)
{
    if (file && level >= 1) {
        Para_Printf(file, "%sVoraussetzung: Steifen nicht beulgefährdet:", Protocol_Line_Prefix);
        if (level == 1) {
            Para_Printf(file, "  ");
        } else {
            Para_Printf(file, "\n%s", Protocol_Line_Prefix);
        }
    }
    int cls = 0;
    if (b_s >= MIN_SIZE && t_s >= MIN_SIZE) {
        cls = CT_Classify_Plate(CT_OUTSTAND, 0, nullptr, b_s / t_s, f_y, 0, CT_UNIFORM_COMPRESSION,
                                N / (b_s * t_s), gamma_M0, file, level, nullptr);
    }
    const int at_risk = cls == 4;
    if (!file) return at_risk;
    if (level == 0) Para_Printf(file, "%sQ-Klasse der Steifen %d", Protocol_Line_Prefix, cls);
    if (at_risk) {
        Para_Printf(file, " %s╬H>╬r%s ", Oli_Red_Begin(), Oli_Colour_End());
        Para_Printf(file, "%d", STIFFENER_LIMIT_CLASS);
        Para_Printf(file, "  %s", Oli_Mark_Not_Ok());
    } else {
        if (level >= 1) Para_Printf(file, " ¾ %d", STIFFENER_LIMIT_CLASS);
        Para_Printf(file, "  %s", Oli_Mark_Ok());
    }
    Para_Printf(file, "\n");
    return at_risk;
}

// Width of web and corners at one flange.
static double _Web_and_Corners(const Profile_Record* p, double a, int through)
{
    if (p->rolled) return p->t_w + 2 * p->r;
    return through ? p->t_w : p->t_w + WELD_LEGS * a;
}

int Flange_Too_Narrow(const Profile_Record* p)
{
    if (!p || p->kind != PROFILE_PARAMETRIC || !Profile_Type_in_Family(PROFILE_I, p->type)) return 0;
    const double e_o = _Web_and_Corners(p, p->a_o, p->through_o);
    const double e_u = _Web_and_Corners(p, p->a_u, p->through_u);
    return e_o + 2 * p->t_w > p->b_fo || e_u + 2 * p->t_w > p->b_fu;
}
