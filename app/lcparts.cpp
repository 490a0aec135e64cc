// lcparts.cpp - the parts that the elastic checks of one load combination
// share: the stored form of a utilisation, the merged code of two checks,
// the force lines of the print list, the design forces of an elastic stress
// check and the c/t classification against the class-3 limits.
#include "app/lcparts.h"

#include "app/lcresult.h"
#include "app/loadcomb.h"
#include "app/position.h"
#include "app/startup.h"
#include "app/verihooks.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "lib/comppath.h"
#include "platform/qeltwin.h"
#include "platform/qub_console.h"
#include "verify/buckling.h"
#include "verify/ctprofile.h"
#include "verify/sectiondata.h"
#include "verify/veriopts.h"
#include "verify/verifyprot.h"

#include <cmath>
#include <cstdarg>
#include <string>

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
    return Judged_Utilisation(u);
}

double Stored_Result_Utilisation(Load_Combination_Result* r, double u)
{
    if (u > r->U_unrounded) r->U_unrounded = u;
    return Stored_Utilisation(u);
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

Design_Axis_Forces Principal_Axis_Forces(const Load_Combination_Result* r)
{
    const double c = cos(r->alpha), s = sin(r->alpha);
    return {r->M_y * c + r->M_z * s, r->M_z * c - r->M_y * s, r->V_y * c + r->V_z * s,
            r->V_z * c - r->V_y * s};
}

void Print_Design_Forces(FILE* print, const Load_Combination_Result* r)
{
    // With turned principal axes the moments and shear forces are named by
    // the principal-axis letters, so they are the principal-axis values: the
    // record holds them about the section axes.
    const bool turned = fabs(r->alpha) > TURNED_DESIGN;
    const char* y = turned ? "┴" : "y";
    const char* z = turned ? "Ë" : "z";
    const Design_Axis_Forces a =
        turned ? Principal_Axis_Forces(r) : Design_Axis_Forces{r->M_y, r->M_z, r->V_y, r->V_z};
    Para_Printf(print, "%selastischer Spannungsnachweis für  ", Print_Line_Prefix);
    Force_Line line = Force_Line_Begin(print, 1);
    const double t = PRINTED_DESIGN_FORCE;
    if (fabs(r->N) > t) Force_Line_Item(&line, "N╬\\Ed╬r = %s kN", Oli_Force_Text(r->N * 0.001));
    if (fabs(a.M_1) > t) Force_Line_Item(&line, "M╬\\%s,Ed╬r = %s kNm", y, Oli_Force_Text(a.M_1 * 1e-6));
    if (fabs(a.V_2) > t) Force_Line_Item(&line, "V╬\\%s,Ed╬r = %s kN", z, Oli_Force_Text(a.V_2 * 0.001));
    if (fabs(a.M_2) > t) Force_Line_Item(&line, "M╬\\%s,Ed╬r = %s kNm", z, Oli_Force_Text(a.M_2 * 1e-6));
    if (fabs(a.V_1) > t) Force_Line_Item(&line, "V╬\\%s,Ed╬r = %s kN", y, Oli_Force_Text(a.V_1 * 0.001));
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
    const double V_y = Force_Counts(r->V_y, FORCE_KIND_FORCE) ? r->V_y : 0;
    const double V_z = Force_Counts(r->V_z, FORCE_KIND_FORCE) ? r->V_z : 0;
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
        Report_Verify_Reason("Lk %d: der Aluminiumquerschnitt liegt in Q-Klasse 4, "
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
    if (!(Force_Counts(N, FORCE_KIND_FORCE) || Force_Counts(M_y, FORCE_KIND_MOMENT) ||
          Force_Counts(M_z, FORCE_KIND_MOMENT)))
        return;
    const bool detailed = print && results_mode > 0;
    if (detailed) Para_Printf(print, "%s╬_c/t-Nachweis\n", Print_Line_Prefix);
    int section_class = 0;
    r->U_el_ct = Stored_Result_Utilisation(r, _CT_Class_3_Utilisation(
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

// ---------------------------------------------------------------------------
// Given forces that a road or a switch leaves out
// ---------------------------------------------------------------------------

struct Force_Values {
    double N, M_y, M_z, V_y, V_z, T_t, T_w, B;
};

// The bits of the forces present by the rule of negligible forces
// (Force_Counts), among those asked for.
static unsigned _Present_Bits(const Force_Values& f, unsigned among)
{
    const struct { double value; int kind; unsigned bit; } forces[] = {
        {f.N, FORCE_KIND_FORCE, DROP_N},        {f.M_y, FORCE_KIND_MOMENT, DROP_M_Y},
        {f.M_z, FORCE_KIND_MOMENT, DROP_M_Z},   {f.V_y, FORCE_KIND_FORCE, DROP_V_Y},
        {f.V_z, FORCE_KIND_FORCE, DROP_V_Z},    {f.T_t, FORCE_KIND_MOMENT, DROP_T_T},
        {f.T_w, FORCE_KIND_MOMENT, DROP_T_W},   {f.B, FORCE_KIND_BIMOMENT, DROP_B}};
    unsigned bits = 0;
    for (const auto& force : forces)
        if (Force_Counts(force.value, force.kind)) bits |= force.bit;
    return bits & among;
}

Dropped_Forces Find_Dropped_Forces(const Position_Record* position, int index)
{
    if (!position || index < 0) return Dropped_Forces{};
    // The switches and the section, by the one decision over the given
    // forces as the run stored it (Load_Combination_Decision). A section
    // without warping resistance (Section_Warping_Rule) loses the switch of
    // warping and refuses its given warping forces on every road: a closed
    // hollow section neglects warping by EN 1993-1-1 6.2.7(7), its T_omega
    // carried as St. Venant torque with torsion on (left out with the torsion
    // switch off), its B refused; an open or solid one (flat and round bar,
    // angle, tee, no profile) refuses both.
    Dropped_Forces d = Decision_Dropped_Forces(Load_Combination_Decision(position, index));
    if (!position->results || index >= position->result_count) return d;
    const Load_Combination_Result& r = position->results[index];
    const Force_Values f = {r.N, r.M_y, r.M_z, r.V_y, r.V_z, r.T_t, r.T_w, r.B};
    const int kind = position->check_kind;
    const bool elastic = kind == CHECK_ELASTIC || kind == CHECK_BOTH;
    const bool plastic = kind == CHECK_PLASTIC || kind == CHECK_BOTH;
    // The stress plane holds the normal stresses of N, M_y, M_z alone.
    if (elastic && position->elastic_method == ELASTIC_STRESS_PLANE)
        d.forces[DROP_STRESS_PLANE] = _Present_Bits(f, DROP_V_Y | DROP_V_Z | DROP_T_T | DROP_T_W | DROP_B);
    // The given section values know no sectorial coordinate: no warping torsion.
    if (elastic && position->elastic_method == ELASTIC_GIVEN)
        d.forces[DROP_GIVEN_VALUES] = _Present_Bits(f, DROP_T_W | DROP_B);
    // Without warping equilibrium the limit stresses leave the bimoment free:
    // a given B is not held.
    if (plastic && position->plastic_method == PLASTIC_STRAIN_ITERATION && Get_PLO_Option_Word())
        d.forces[DROP_WARPING_EQUILIBRIUM] = _Present_Bits(f, DROP_B);
    return d;
}

int Tube_Warping_Neglected(const Position_Record* position, int index)
{
    return (Load_Combination_Decision(position, index).as_torque & DROP_T_W) != 0;
}

void Print_Tube_Warping_Note(const Position_Record* position, int index, FILE* print)
{
    // With torsion off the torque is refused with the switch, not noted; a
    // bimoment is refused with its line (Find_Dropped_Forces).
    if (!print || !Tube_Warping_Neglected(position, index)) return;
    // With the total-torsion flag T_omega is added to the given torque as
    // well, by magnitude: the safe side whether T holds it or not
    // (Load_Combination_Decide).
    Para_Printf(print,
                position->total_torsion
                    ? "%sHohlprofil: T╬\\ð,Ed╬r wird als St. Venantsche Torsion nachgewiesen, zum "
                      "Gesamttorsionsmoment betragsmäßig addiert (sichere Seite): T╬\\Ed╬r = %s kNm (EC 3-1-1, 6.2.7(2), (7)). %s\n"
                    : "%sHohlprofil: T╬\\ð,Ed╬r wird als St. Venantsche Torsion nachgewiesen, T╬\\Ed╬r = "
                      "T╬\\t,Ed╬r + T╬\\ð,Ed╬r = %s kNm (EC 3-1-1, 6.2.7(2), (7)). %s\n",
                Print_Line_Prefix, Oli_Force_Text(Load_Combination_Torque(position, index) * 1e-6),
                Oli_Mark_Note());
}

int Refuse_Dropped_Forces(int index, const Dropped_Forces& dropped, unsigned causes, FILE* print,
                          Load_Combination_Result* result)
{
    if (!Dropped_Any(dropped, causes)) return CHECK_DONE;
    if (print)
        Para_Printf(print, "%snicht berücksichtigt: %s  ê  kein Nachweis %s\n", Print_Line_Prefix,
                    Dropped_Forces_Text(dropped, causes, false).c_str(), Oli_Mark_Error());
    for (int k = 0; result && k < DROP_CAUSES; k++)
        if (causes & (1u << k)) result->refused.forces[k] |= dropped.forces[k];
    // Once per run and combination: the chosen combination of the summary
    // modes is checked a second time.
    const std::string plain = Dropped_Forces_Text(dropped, causes, true);
    const std::string key = "dropped forces Lk " + std::to_string(index + 1) + ": " + plain;
    if (First_Verify_Note(key.c_str()))
        Report_Verify_Reason("%s%s: Lk %d: nicht berücksichtigt: %s, kein Nachweis", QUBFileNameText(Get_Component_Path()).c_str(),
                  QUBFileNameText(Get_Position_File_Name()).c_str(), index + 1, plain.c_str());
    return CHECK_NOT_DONE;
}
