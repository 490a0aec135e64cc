// ctelements.cpp - c/t check of a profile by its line-model elements.
// The limits of one element are those of the line-model classification
// (nchw.h) for EN steel or the DIN values, without the modulus of elasticity:
// epsilon = (235/f_y)^0.5 (DIN (240/f_y)^0.5), the class-3 factor
// eps (f_d/sigma)^0.5 for a compression sigma below f_d = f_y/gamma.
#include "verify/ctelements.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "profile/platestrength.h"
#include "profile/profsection.h"
#include "verify/ctclass.h"
#include "verify/nchw.h"
#include "verify/verifyprot.h"

#include <cmath>

static const int    CODE_MASK = 0xFFFF;
static const int    FLAG_MASK = CT_REDUCE_CLASS3 | CT_NO_NEGATIVE_PSI | CT_EPSILON_FACTOR;
static const double DEFAULT_FIRE_FACTOR = 0.85;
static const double MIN_FIRE_FACTOR = 0.001;
static const double SHOWN_UTILISATION = 0.001;
static const double TAB_POSITION = 10;      // cm
static const unsigned TAB_UNIT_CM = 2;

static int _Family(int code)
{
    return (code & CODE_MASK) == NCHW_EN_STEEL ? NCHW_EN_STEEL : NCHW_DIN_STEEL;
}

static double _Design_Strength(double f_y, double gamma)
{
    return gamma > 0 ? f_y / gamma : f_y;
}

int CT_Element_Limits(const CT_Element_Input* in, CT_Limit_Values* out)
{
    if (out) *out = CT_Limit_Values{1, 1, 1, 0, {0, 0, 0}};
    if (!in) return 0;
    if (in->kind == PLATE_NONE) return 1;
    NCHW_Plate_Input plate = NCHW_Plate_Input_Fresh();
    plate.code = _Family(in->code);
    plate.flags = in->flags & FLAG_MASK;
    plate.kind = in->kind;
    plate.f_y = in->f_y;
    plate.E = 0;
    plate.sigma_d = _Design_Strength(in->f_y, in->gamma);
    plate.sigma_a = in->sigma_a;
    plate.sigma_b = in->sigma_b;
    plate.factor = in->factor;
    NCHW_Plate_Limits_Result r;
    NCHW_Plate_Limits(&plate, &r);
    if (out) *out = CT_Limit_Values{r.epsilon, r.alpha, r.psi, r.k_sigma,
                                    {r.limit[0], r.limit[1], r.limit[2]}};
    return 1;
}

// The strength of a plate of the line model (thickness in cm) of the
// profile's material, by its own thickness.
static double _Plate_Strength(double t, const void* context)
{
    return Plate_Yield_Strength(static_cast<const Material_Record*>(context), t * 10);
}

// The utilisations of the line model's elements, each with the strength of
// its own plate where the material is given.
static int _Utilisations(const CT_Check_Params* params, const Material_Record* material, double u[9],
                         NCHW_Classify_Result* kept = nullptr)
{
    if (u) {
        for (int i = 0; i < 9; i++) u[i] = 0;
    }
    if (!params || !u) return 0;
    const NCHW_Classify_Input in = {_Family(params->code), params->flags & FLAG_MASK, params->f_y,
                                    0, _Design_Strength(params->f_y, params->gamma),
                                    params->factor, params->store};
    NCHW_Classify_Result r;
    if (!NCHW_Classify_Line_Model_by_Plates(&in, material ? _Plate_Strength : nullptr, material, &r))
        return 0;
    for (int c = 0; c < 3; c++) {
        u[c] = r.outstand[c];
        u[3 + c] = r.internal[c];
        u[6 + c] = r.all[c];
    }
    if (kept) *kept = r;
    return 1;
}

int CT_Element_Utilisations(const CT_Check_Params* params, double u[9])
{
    return _Utilisations(params, nullptr, u);
}

// The class the protocol shows from the overall utilisations of the three
// class limits, each met by the one rule of a utilisation (Judged_Utilisation,
// as NCHW_Part_Class). A section whose class-3 utilisation exceeds 1 is class 4.
static int _Shown_Class(const double u[9])
{
    const double U_1 = u[6], U_2 = u[7], U_3 = u[8];
    if (Judged_Utilisation_Fails(U_3)) return 4;
    const bool class_1_failed = !(U_1 > 0) || Judged_Utilisation_Fails(U_1);
    const double I = class_1_failed ? 0 : U_1;
    if (I < U_2 && !Judged_Utilisation_Fails(U_2)) return U_2 < U_3 ? 3 : 2;
    return I < U_3 || class_1_failed ? 3 : 1;
}

static void _Verdict(FILE* file, double U)
{
    Para_Printf(file, "  %s  1  %s╬r", Compare_Sign((float)U, 1), Protocol_Verdict_Mark(U));
}

static void _Group_Line(FILE* file, const char* support, double U, bool tube)
{
    if (!(U > SHOWN_UTILISATION)) return;
    Para_Printf(file, "╬t");
    if (!tube) Para_Printf(file, "%s", support);
    Para_Printf(file, "Ausnutzung U╬\\c/t╬r");
    Para_Printf(file, " = %.3lf", U);
    _Verdict(file, U);
    Para_Printf(file, "\n");
}

static void _Protocol(const Profile_Record* p, const double u[9], const NCHW_Classify_Result& parts,
                      int index, int mode, int fire, double factor, FILE* file, int level)
{
    const double U_out = u[index], U_int = u[3 + index], U = u[6 + index];
    const bool tube = p->type == PROFILE_TUBE;
    if (level < 1) {
        Para_Printf(file, "%s", Protocol_Line_Prefix);
        Para_Printf(file, "U╬\\c/t╬r = %.3lf", U);
        _Verdict(file, U);
        Para_Printf(file, "\n");
        return;
    }
    const double tab = TAB_POSITION;
    Para_SetTabs(TAB_UNIT_CM, nullptr, &tab, 1);
    if (level == 1) {
        Para_Printf(file, "%sc/t-Nachweis: ", Protocol_Line_Prefix);
    } else {
        Para_Printf(file, "%sQuerschnitt in Klasse %d", Protocol_Line_Prefix, _Shown_Class(u));
        Para_Printf(file, ",  Materialbeiwert ");
        const double eps = Calc_Epsilon(p->material.f_y, fire ? p->material.E : 0, file);
        if (fire && fabs(factor - 1) > 0.01) {
            Para_Printf(file, ",  Brandfall: %.2lf%s¥ = %.3lf", factor, Protocol_Mult_Dot,
                        eps * factor);
        }
        Para_Printf(file, "\n");
        CT_Print_Line_Model_Parts(file, &parts);
        Para_Printf(file, "%sc/t-Nachweis: ", Protocol_Line_Prefix);
        _Group_Line(file, "einseitig gestützt: ", U_out, tube);
        _Group_Line(file, "beidseitig gestützt: ", U_int, tube);
    }
    Para_Printf(file, "╬t");
    if (U_out > SHOWN_UTILISATION && U_int > SHOWN_UTILISATION && level > 1 && !tube) {
        Para_Printf(file, "gesamt: ");
    }
    Para_Printf(file, "Ausnutzung U╬\\c/t╬r");
    Para_Printf(file, " = %.3lf", U);
    _Verdict(file, U);
    if (level != 1) Para_Printf(file, "  (bzgl. Querschnittsklasse %d)", mode < 1 ? 3 : 2);
    Para_Printf(file, "\n");
    Para_ClearTabs();
}

int CT_Check_by_Elements(Profile_Record* p, double gamma_M0, int stability, int fire,
                         double fire_factor, int mode, double N, double M_y, double M_z,
                         double V_y, double V_z, double T_t, double T_w, double B,
                         double* utilisation, FILE* file, int level)
{
    if (!p) return 1;
    if (fire && fire_factor < MIN_FIRE_FACTOR) fire_factor = DEFAULT_FIRE_FACTOR;
    CT_Check_Params params = {NCHW_EN_STEEL, (stability ? 0 : CT_REDUCE_CLASS3) |
                                                 (fire ? CT_EPSILON_FACTOR : 0),
                              p->material.f_y, gamma_M0, fire_factor, nullptr};
    Verify_Forces f = {N, M_y, M_z, V_y, V_z, T_t, T_w, B};
    Zero_Negligible_Forces(&f, 1);
    if (Forces_All_Zero(&f)) {
        Protocol_No_Forces_Note(file, level);
        return 0;
    }
    if (Profile_Max_Stresses(p, f.N, f.M_y, f.M_z, f.V_y, f.V_z, f.T_t, f.T_w, f.B, nullptr, nullptr,
                             nullptr, nullptr)) {
        return 1;
    }
    double u[9];
    NCHW_Classify_Result parts;
    if (!_Utilisations(&params, &p->material, u, &parts)) return 1;
    const int index = mode < 1 ? 2 : 1;
    const double U = u[6 + index];
    if (U <= SHOWN_UTILISATION) return 0;
    if (utilisation) *utilisation = U;
    if (file) _Protocol(p, u, parts, index, mode, fire, fire_factor, file, level);
    return 0;
}
