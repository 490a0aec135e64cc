// lcparts.cpp - the parts that the elastic checks of one load combination
// share: the stored form of a utilisation, the merged code of two checks,
// the force lines of the print list, the design forces of an elastic stress
// check and the c/t classification against the class-3 limits.
#include "app/lcparts.h"

#include "app/lcresult.h"
#include "app/position.h"
#include "app/verihooks.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "platform/qeltwin.h"
#include "verify/buckling.h"
#include "verify/ctprofile.h"

#include <cmath>
#include <cstdarg>

// A force or moment counts as present for the c/t classification above this
// magnitude (N, N·mm).
static const double MIN_FORCE = 10;
// A printed design force is shown above this magnitude (N, N·mm, N·mm²).
static const double PRINTED_DESIGN_FORCE = 0.01;
// A utilisation below this could not be computed.
static const double NOT_COMPUTABLE = -0.001;
// The design forces carry the principal-axis letters above this angle of
// the principal axes (rad).
static const double TURNED_DESIGN = 0.01;
static const int ITEMS_PER_LINE = 6;

double Stored_Utilisation(double u)
{
    if (!(u >= NOT_COMPUTABLE)) return -1.0;
    return u > 1 && u < 1.001 ? 1.0 : u;
}

int Merged_Check_Code(int a, int b)
{
    if (a == CHECK_FAILED || b == CHECK_FAILED) return CHECK_FAILED;
    return a != CHECK_DONE ? a : b;
}

// ---------------------------------------------------------------------------
// Force lines
// ---------------------------------------------------------------------------

Force_Line Force_Line_Begin(FILE* print, int heading_items)
{
    return Force_Line{print, heading_items, ""};
}

void Force_Line_Item(Force_Line* line, const char* format, ...)
{
    char text[PARA_TEXT_SIZE];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (line->items >= ITEMS_PER_LINE) {
        Para_Printf(line->print, "\n");
        line->separator = "╬t";
        line->items = 0;
    }
    Para_Printf(line->print, "%s%s", line->separator, text);
    line->separator = ", ";
    line->items++;
}

void Print_Design_Forces(FILE* print, const Load_Combination_Result* r)
{
    const bool turned = fabs(r->alpha) > TURNED_DESIGN;
    const char* y = turned ? "┴" : "y";
    const char* z = turned ? "Ë" : "z";
    Para_Printf(print, "%selastischer Spannungsnachweis für  ", Print_Line_Prefix);
    Force_Line line = Force_Line_Begin(print, 1);
    const double t = PRINTED_DESIGN_FORCE;
    if (fabs(r->N) > t) Force_Line_Item(&line, "N╬\\Ed╬r = %s kN", Oli_Force_Text(r->N * 0.001));
    if (fabs(r->M_y) > t) Force_Line_Item(&line, "M╬\\%s,Ed╬r = %s kNm", y, Oli_Force_Text(r->M_y * 1e-6));
    if (fabs(r->V_z) > t) Force_Line_Item(&line, "V╬\\%s,Ed╬r = %s kN", z, Oli_Force_Text(r->V_z * 0.001));
    if (fabs(r->M_z) > t) Force_Line_Item(&line, "M╬\\%s,Ed╬r = %s kNm", z, Oli_Force_Text(r->M_z * 1e-6));
    if (fabs(r->V_y) > t) Force_Line_Item(&line, "V╬\\%s,Ed╬r = %s kN", y, Oli_Force_Text(r->V_y * 0.001));
    if (fabs(r->T_t) > t) Force_Line_Item(&line, "T╬\\t,Ed╬r = %s kNm", Oli_Force_Text(r->T_t * 1e-6));
    if (fabs(r->T_w) > t) Force_Line_Item(&line, "T╬\\ð,Ed╬r = %s kNm", Oli_Force_Text(r->T_w * 1e-6));
    if (fabs(r->B) > t) Force_Line_Item(&line, "B╬\\Ed╬r = %s kNm²", Oli_Force_Text(r->B * 1e-9));
    Para_Printf(print, "\n");
}

// EN 1993-1-5 5.1(2) and EN 1999-1-1 6.5.5(2): beyond its limit an unstiffened
// web loses shear resistance to buckling before it yields, which a stress
// check cannot see; no road of this program computes the shear buckling
// resistance, so such a web under shear is not verified.
int Shear_Buckling_Gate(const Position_Record* position, const Load_Combination_Result* r,
                        FILE* print, int results_mode)
{
    const double V_y = fabs(r->V_y) > MIN_FORCE ? r->V_y : 0;
    const double V_z = fabs(r->V_z) > MIN_FORCE ? r->V_z : 0;
    const int level = results_mode > 1 ? results_mode : 1;
    return Refuse_Shear_Buckling(&position->profile, V_y, V_z, print, level) ? CHECK_NOT_DONE
                                                                            : CHECK_DONE;
}

// ---------------------------------------------------------------------------
// The c/t classification of the elastic checks
// ---------------------------------------------------------------------------

static bool _Aluminium(const Position_Record* position)
{
    return position->material_kind == MATERIAL_KIND_ALUMINIUM;
}

int CT_Check_Applies(const Position_Record* position)
{
    const Profile_Record& p = position->profile;
    return (p.kind == PROFILE_PARAMETRIC || p.kind == PROFILE_ROLLED) && p.type != PROFILE_FLAT &&
           p.type != PROFILE_ROUND;
}

int CT_Check_Requested(const Position_Record* position)
{
    const bool asked = position->with_ct || _Aluminium(position);
    return asked && CT_Check_Applies(position);
}

// The c/t utilisation against the class-3 limits, with its protocol when a
// list is given. An aluminium section hands out its class as well, which the
// elastic check of EN 1999-1-1 needs (0 for steel, whose class-4 sections
// show in the utilisation alone).
static double _CT_Class_3_Utilisation(Position_Record* position, const Load_Combination_Result* r,
                                      FILE* print, int results_mode, int* section_class)
{
    const Profile_Record* p = &position->profile;
    const double gamma = position->gamma_m.gamma_M0;
    const int stability = position->ct_stability;
    *section_class = 0;
    if (!_Aluminium(position))
        return Calc_CT_Utilisation(p, 0, -r->N, -r->M_y, -r->M_z, gamma, stability, 0, print,
                                   results_mode);
    double U = 0;
    *section_class = CT_Classify_Profile(p, -r->N, -r->M_y, -r->M_z, gamma, stability, 0, nullptr,
                                         nullptr, nullptr, 3, &U, print, results_mode, "");
    return U;
}

// EN 1999-1-1 6.1.4: the elastic check of a cross-section of an aluminium
// alloy holds for classes 1 to 3; a class-4 section needs the effective
// thickness of local buckling (6.1.5), which this program does not compute.
// Its check is not carried out: the line says so, standard error once per run.
static void _Refuse_Aluminium_Class_4(const Position_Record* position,
                                      const Load_Combination_Result* r, FILE* print)
{
    if (print)
        Para_Printf(print,
                    "%sQ-Klasse des Profils 4 %s╬H>╬r%s 3  ê  Querschnitte aus "
                    "Aluminiumlegierungen müssen sich mindestens in Klasse 3 befinden, Nachweis "
                    "nicht möglich %s\n",
                    Print_Line_Prefix, Oli_Red_Begin(), Oli_Colour_End(), Oli_Mark_Error());
    if (First_Verify_Note("aluminium class 4"))
        QUBReport("Nachweis: Lk %d: der Aluminiumquerschnitt liegt in Q-Klasse 4, "
                  "mindestens Klasse 3 ist nötig, Nachweis nicht möglich",
                  (int)(r - position->results) + 1);
}

// The c/t classification of the FEM road and the stress plane against the
// class-3 limits, with its own protocol.
void Elastic_CT_Check(Position_Record* position, Load_Combination_Result* r, FILE* print,
                      int results_mode, int* code)
{
    const double N = r->N, M_y = r->M_y, M_z = r->M_z;
    if (!CT_Check_Requested(position)) return;
    if (!(fabs(N) > MIN_FORCE || fabs(M_y) > MIN_FORCE || fabs(M_z) > MIN_FORCE)) return;
    const bool detailed = print && results_mode > 0;
    if (detailed) Para_Printf(print, "%s╬_c/t-Nachweis\n", Print_Line_Prefix);
    int section_class = 0;
    r->U_el_ct = Stored_Utilisation(_CT_Class_3_Utilisation(
        position, r, detailed ? print : nullptr, results_mode, &section_class));
    if (r->U_el_ct < NOT_COMPUTABLE) {
        if (detailed)
            Para_Printf(print, "%sNachweis nicht möglich %s\n", Print_Line_Prefix, Oli_Mark_Error());
        *code = Merged_Check_Code(*code, CHECK_FAILED);
    }
    if (section_class >= 4) {
        _Refuse_Aluminium_Class_4(position, r, print);
        *code = Merged_Check_Code(*code, CHECK_NOT_DONE);
    }
    if (!detailed) return;
    if (results_mode != RESULTS_STANDARD) Para_AddSpace(0.3);
    Para_Printf(print, "%s╬_Spannungsnachweis\n", Print_Line_Prefix);
}
