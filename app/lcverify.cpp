// lcverify.cpp - the verification of one load combination.
// A combination's section in the print list holds its forces, the elastic
// check by the position's elastic method (thin-walled line model, FEM net,
// stress plane or given section values) and the plastic check by its plastic
// method (partial internal forces, EN 1993-1-1 6.2 or strain iteration).
// Elastic and plastic utilisations combine into the total, their c/t values
// into the combined c/t utilisation; a value that could not be computed (-1)
// stays once taken, so it reaches the governing values and the verdict. A
// section that the plastic road's c/t check puts in class 3 takes the
// elastic check as its plastic utilisation (EN 1993-1-1 6.2.1(5)).
#include "app/lcverify.h"

#include "app/lcparts.h"
#include "app/lcresult.h"
#include "app/position.h"
#include "app/startup.h"
#include "app/stressplane.h"
#include "app/verihooks.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_head.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "lib/comppath.h"
#include "lib/texttools.h"
#include "platform/qeltgrft.h"
#include "platform/qeltwin.h"
#include "profile/alhaz.h"
#include "profile/material.h"
#include "profile/profrecord.h"
#include "verify/buckling.h"
#include "verify/linever.h"
#include "verify/nodefile.h"
#include "verify/plastec3.h"
#include "verify/verientry.h"
#include "verify/verifyprot.h"
#include "verify/veriopts.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

static int s_heading_level = 1;

// A printed force is shown above this magnitude (N, N·mm, N·mm²).
static const double PRINTED_FORCE = 10;
// Utilisations: not computable below, shown above, failed once taken below.
static const double NOT_COMPUTABLE = -0.001;
static const double SHOWN = 0.001;
static const double FAILED_TAKEN = -0.1;
// Turned axes: the forces refer to the section axes above this angle (rad).
static const double TURNED = 0.001;
static const unsigned TAB_UNIT_CM = 2;

// Result words of the verification core.
static const int CORE_DONE = 0x100;
static const int CORE_FAILED = 0x8000;
static const int CORE_PLASTIC = 0x4000;
static const int CORE_MATERIAL = 0x80000;
static const int CORE_CLASS_3 = VERIFY_CLASS_3;

// Selection bits of the contour plots and point tables.
static const int PLOT_ONE = 0x01;
static const int TABLE_ONE = 0x02;
static const int TABLE_OPTIMISED = 0x200;
static const int TABLE_STRAIN = 0x400;
static const int QUANTITIES = SELECT_STRAINS | SELECT_STRESSES | SELECT_UTILISATION;
static const int STRAIN_QUANTITIES = SELECT_STRAINS | SELECT_STRESSES;

int Get_Verify_Heading_Level(void)
{
    return s_heading_level;
}

void Set_Verify_Heading_Level(int level)
{
    s_heading_level = level;
}

// ---------------------------------------------------------------------------
// The force line of a combination
// ---------------------------------------------------------------------------

struct Force_Units {
    double force, moment, bimoment;
    const char *force_text, *moment_text, *bimoment_text;
};

static Force_Units _Units_of(int unit_system)
{
    switch (unit_system) {
    case UNITS_KN_KNCM: return {0.001, 1e-4, 1e-5, " kN", " kNcm", " kNcm²"};
    case UNITS_N_NM: return {1.0, 0.001, 1e-6, " N", " Nm", " Nm²"};
    default: return {0.001, 1e-6, 1e-9, " kN", " kNm", " kNm²"};
    }
}

// The forces of the combination as verified, in the position's unit system;
// with turned axes a second line with the forces about the principal axes
// and the principal second moments.
static void _Print_Force_Line(const Position_Record* position, const Load_Combination_Result* r,
                              FILE* print)
{
    const double tab = 1.5;
    Para_SetTabs(TAB_UNIT_CM, nullptr, &tab, 1);
    const Force_Units u = _Units_of(position->unit_system);
    const bool turned = fabs(r->alpha) > TURNED;
    Para_Printf(print, "%s", Print_Line_Prefix);
    Para_Printf(print, "Schnittgrößen");
    if (turned) Para_Printf(print, " bezogen auf die Querschnittsachsen");
    Para_Printf(print, ": ");
    Force_Line line = Force_Line_Begin(print, turned ? 4 : 1);
    const double t = PRINTED_FORCE;
    auto force = [&](const char* name, double v) {
        if (fabs(v) > t) Force_Line_Item(&line, "%s = %s%s", name, Oli_Force_Text(v * u.force), u.force_text);
    };
    auto moment = [&](const char* name, double v) {
        if (fabs(v) > t) Force_Line_Item(&line, "%s = %s%s", name, Oli_Force_Text(v * u.moment), u.moment_text);
    };
    force("N", r->N);
    moment("M╬\\y╬r", r->M_y);
    force("V╬\\z╬r", r->V_z);
    moment("M╬\\z╬r", r->M_z);
    force("V╬\\y╬r", r->V_y);
    moment("T╬\\t╬r", r->T_t);
    moment("T╬\\ð╬r", r->T_w);
    if (fabs(r->B) > t) Force_Line_Item(&line, "B = %s%s", Oli_Force_Text(r->B * u.bimoment), u.bimoment_text);
    Para_Printf(print, "\n");
    const bool bending = fabs(r->M_y) > t || fabs(r->M_z) > t || fabs(r->V_y) > t || fabs(r->V_z) > t;
    if (turned && bending) {
        const Design_Axis_Forces a = Principal_Axis_Forces(r);
        Para_Printf(print, "%sSchnittgrößen bezogen auf die Hauptachsen: ", Print_Line_Prefix);
        line = Force_Line_Begin(print, 4);
        moment("M╬\\┴╬r", a.M_1);
        force("V╬\\Ë╬r", a.V_2);
        moment("M╬\\Ë╬r", a.M_2);
        force("V╬\\┴╬r", a.V_1);
        Para_Printf(print, "\n");
        if (position->elastic_method != ELASTIC_GIVEN) {
            // The axes of the section's own list and of the turned forces
            // above: eta at the record's angle, whatever the signs of I_yz.
            double I_eta, I_zeta, a;
            Profile_Principal_Axes(&position->profile, &I_eta, &I_zeta, &a);
            Para_Printf(print,
                        "%sHauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r,  I╬\\Ë╬r = %.2lf "
                        "cm╬/4╬r,  ║ = %.2lf°\n",
                        Print_Line_Prefix, I_eta * 1e-4, I_zeta * 1e-4, a);
        }
    }
    Para_ClearTabs();
}

// ---------------------------------------------------------------------------
// The roads
// ---------------------------------------------------------------------------

// What every road of one combination works with.
struct Check {
    Position_Record*         position;
    int                      index;
    FILE*                    print;
    int                      mode;     // results mode
    bool                     sketch;   // contour plots wanted
    Load_Combination_Result* r;
    int                      code;     // CHECK_*
};

static void _Set_Code(Check& c, int code)
{
    c.code = Merged_Check_Code(c.code, code);
}

static double _Gamma_M0(const Check& c)
{
    return c.position->gamma_m.gamma_M0;
}

// Whether the combination carries a force the checks take, by the one rule
// of negligible forces (Force_Counts); a NaN counts, so it reaches the
// checks, which cannot verify it.
static bool _Loaded(const Load_Combination_Result* r)
{
    for (double force : {r->N, r->V_y, r->V_z})
        if (Force_Counts(force, FORCE_KIND_FORCE)) return true;
    for (double moment : {r->M_y, r->M_z, r->T_t, r->T_w})
        if (Force_Counts(moment, FORCE_KIND_MOMENT)) return true;
    return Force_Counts(r->B, FORCE_KIND_BIMOMENT) != 0;
}

// The bits of the quantities that the output selection and a second word
// both hold.
static int _Common(const Position_Record* position, int word, int quantities)
{
    return position->output_selection & word & quantities;
}

// The section check of the core in kN, kNm, kNm² for the mode, written to
// print at level (print null: silent); U the utilisation, ct the c/t
// utilisation when asked for, sigma_v (N/mm²) the largest equivalent stress,
// road the core's record (U before the 1.001 rule, the reason of a refusal).
static int _Core_Check_to(const Check& c, int mode, FILE* print, int level, double* U, double* ct,
                          double* sigma_v, Road_Result* road)
{
    const Load_Combination_Result* r = c.r;
    double U_max = 0, sigma_max = 0, sigma_min = 0, tau = 0, out_8 = 0;
    return Verify_Section_Stresses(&c.position->profile, _Gamma_M0(c), c.position->ct_stability, 0,
                                   1, mode, r->N * 0.001, r->M_y * 1e-6, r->M_z * 1e-6,
                                   r->V_y * 0.001, r->V_z * 0.001, r->T_t * 1e-6, r->T_w * 1e-6,
                                   r->B * 1e-9, &U_max, U, ct, &sigma_max, &sigma_min, &tau,
                                   sigma_v, &out_8, print, level, road);
}

// The section check of the core for the mode in the combination's list.
static int _Core_Check(const Check& c, int mode, double* U, double* ct, Road_Result* road)
{
    double sigma_v = 0;
    return _Core_Check_to(c, mode, c.print, c.mode, U, ct, &sigma_v, road);
}

// The core's utilisation U as the result stores it (1 < U < 1.001 as 1),
// with the value before that rule that the core's record hands back kept for
// the tie of two combinations both stored at 1.
static double _Stored_Core_Utilisation(const Check& c, double U, const Road_Result& road)
{
    return Stored_Result_Utilisation(c.r, Unrounded_Utilisation(U, road.U_unrounded));
}

// A core check that was not carried out.
static void _Core_Not_Done(const Check& c, int word)
{
    if (!c.print) return;
    if (word & CORE_MATERIAL)
        Para_Printf(c.print, "%sFür dieses Material kann der Nachweis nicht geführt werden %s\n",
                    Print_Line_Prefix, Oli_Mark_Error());
    else
        Para_Printf(c.print, "%sDer Nachweis kann nicht geführt werden %s\n", Print_Line_Prefix,
                    Oli_Mark_Error());
}

// The FEM node values of the check's combination by the installed service:
// the build of that combination alone, else the build of all; 1 without one.
static int _Build_Node_Results(const Check& c, int variant)
{
    const Verify_Services* s = Get_Verify_Services();
    if (s->fem_build_combination_results)
        return s->fem_build_combination_results(c.position, variant, c.index);
    return s->fem_build_result_sets ? s->fem_build_result_sets(c.position, variant) : 1;
}

// The FEM node values of the combination (variant 0 elastic, 1 plastic) and,
// when they could be built, their contour plots and point tables, under a
// line naming the model they show (model null: none). Without the FEM link or
// the picture library they are left out; the check stands. Values that are
// missing because their node stress file could not be written (a full disk)
// leave out what was asked: the list says so, and the run's commit refuses
// the list as incomplete (the previous outputs stay).
static void _Node_Output(const Check& c, int variant, int plots, int tables, const char* model)
{
    if (!Node_Stress_Files_Read(c.print, c.mode)) return;
    const Verify_Services* s = Get_Verify_Services();
    const char* what = c.sketch && s->print_contour_plots ? "Spannungsbilder und Punkttabelle" : "Punkttabelle";
    if (_Build_Node_Results(c, variant) != 0) {
        if (c.mode > 0 && c.print && Node_Stress_Files_Failed()) {
            Note_Node_Output_Missing(what);
            Para_Printf(c.print, "%s%s: nicht erstellt, die Knotenspannungen konnten nicht geschrieben werden %s\n",
                        Print_Line_Prefix, what, Oli_Mark_Error());
        }
        return;
    }
    if (c.mode <= 0 || !c.print) return;
    if (c.mode != RESULTS_STANDARD) Para_AddSpace(0.3);
    if (model) Para_Printf(c.print, "%s%s: %s\n", Print_Line_Prefix, what, model);
    Para_EndText(c.print);
    if (c.sketch && s->print_contour_plots)
        s->print_contour_plots(c.index, 0, c.position, plots, c.print);
    if (s->print_contour_point_tables)
        s->print_contour_point_tables(c.index, 0, c.position, tables, c.print, c.mode);
}

// Elastic method 0: the line model (or the closed form of compact bars)
// through the verification core, which writes the check itself.
static void _Thin_Walled_Road(Check& c)
{
    const bool ct = CT_Check_Requested(c.position) != 0;
    double U = 0, U_ct = 0;
    Road_Result road{};
    const int word = _Core_Check(c, VERIFY_ELASTIC, &U, ct ? &U_ct : nullptr, &road);
    if (!(word & CORE_DONE)) {
        _Core_Not_Done(c, word);
        _Set_Code(c, CHECK_NOT_DONE);
    } else if (word & CORE_FAILED) {
        c.r->U_el = -1;
        if (ct) c.r->U_el_ct = -1;
        _Set_Code(c, CHECK_FAILED);
    } else {
        c.r->U_el = _Stored_Core_Utilisation(c, U, road);
        if (ct) c.r->U_el_ct = Stored_Result_Utilisation(c.r, U_ct);
    }
    if (c.r->U_el > SHOWN) {
        const Position_Record* p = c.position;
        // The check line rests on the less favourable of the line model and
        // this net; the plots and the table show the net and say so.
        _Node_Output(c, 0, PLOT_ONE | _Common(p, p->contour_selection, QUANTITIES),
                     TABLE_OPTIMISED | TABLE_ONE | _Common(p, p->table_selection, QUANTITIES),
                     Line_Model_Net_Caption());
    }
}

// The node of the combination with the largest value in the column of its
// row: the first value below -0.1 (not computable) is taken and ends the
// search. Null when no node holds the combination.
static const double* _Largest_Node_Row(const Check& c, int column)
{
    const double* best = nullptr;
    for (int i = 0; c.position->fem_nodes && i < c.position->fem_node_count; i++) {
        const double* row = FEM_Node_Row(&c.position->fem_nodes[i], c.index);
        if (!row) continue;
        if (!(row[column] >= FAILED_TAKEN)) return row;
        if (!best || row[column] > best[column]) best = row;
    }
    return best;
}

// The maximum lines of the FEM road: steel checks σv alone, aluminium σx, τ
// and σv against their own design strengths and gives the total.
static void _Print_FEM_Maxima(const Check& c)
{
    const Position_Record* p = c.position;
    const bool aluminium = p->material_kind == MATERIAL_KIND_ALUMINIUM;
    const double gamma = _Gamma_M0(c);
    const double f_y = Section_Resistance_Strength(&p->profile, gamma);
    const double sigma_Rd = Design_Strength(f_y, gamma);
    double sigma_v_Rd = sigma_Rd;
    Para_Printf(c.print, "%sNachweis", Print_Line_Prefix);
    if (aluminium) {
        Para_Printf(c.print, "e\n");
        const double tau_Rd = Design_Shear_Strength(f_y, gamma);
        sigma_v_Rd = Equivalent_Design_Strength(f_y, gamma, 1);
        if (const double* row = _Largest_Node_Row(c, FEM_ROW_U_SIGMA_X)) {
            const double s = fabs(row[FEM_ROW_SIGMA_X]), U = row[FEM_ROW_U_SIGMA_X];
            Para_Printf(c.print,
                        "%smax |╠╬\\x╬r| = %.2lf N/mm²  %s  ╠╬\\x,Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r = "
                        "%.3lf  %s  1  %s\n",
                        Print_Line_Prefix, s, Judged_Compare_Sign(s, sigma_Rd), sigma_Rd, U,
                        Compare_Sign((float)U, 1), Oli_Mark_Utilisation(U));
        }
        if (const double* row = _Largest_Node_Row(c, FEM_ROW_U_TAU)) {
            const double t = row[FEM_ROW_TAU], U = row[FEM_ROW_U_TAU];
            Para_Printf(c.print,
                        "%smax Í = %.2lf N/mm²  %s  Í╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\Í╬r = %.3lf  %s  "
                        "1  %s\n",
                        Print_Line_Prefix, t, Judged_Compare_Sign(t, tau_Rd), tau_Rd, U,
                        Compare_Sign((float)U, 1), Oli_Mark_Utilisation(U));
        }
        Para_Printf(c.print, "%s", Print_Line_Prefix);
    } else {
        Para_Printf(c.print, ":  ");
    }
    if (const double* row = _Largest_Node_Row(c, FEM_ROW_U_SIGMA_V)) {
        const double s = row[FEM_ROW_SIGMA_V], U = row[FEM_ROW_U_SIGMA_V];
        Para_Printf(c.print,
                    "max ╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U%s = %.3lf  %s  1  "
                    "%s\n",
                    s, Judged_Compare_Sign(s, sigma_v_Rd), sigma_v_Rd,
                    aluminium ? "╬\\╠v╬r" : "", U, Compare_Sign((float)U, 1), Oli_Mark_Utilisation(U));
    }
    if (aluminium) {
        const double U = c.r->U_el;
        Para_Printf(c.print, "%sGesamt: max U╬\\╠╬r = %.3lf  %s  1  %s\n", Print_Line_Prefix, U,
                    Compare_Sign((float)U, 1), Oli_Mark_Utilisation(U));
    }
}

static std::string s_fe_environment_fault;

const char* FE_Environment_Fault(void)
{
    return s_fe_environment_fault.c_str();
}

void Forget_FE_Environment_Fault(void)
{
    s_fe_environment_fault.clear();
}

// Elastic method 1: the stresses of the FE net of the section, whose node
// table the FEM link fills; the utilisation is the largest of its nodes.
static void _FEM_Road(Check& c)
{
    if (c.print && c.mode > 0) Print_Design_Forces(c.print, c.r);
    // The net's stresses say nothing of shear buckling of a slender web: such
    // a web is refused before anything is computed, as on every other road,
    // so that a refused combination leaves no utilisation (not even its c/t
    // ratio) that the final result could show as "ok".
    if (Shear_Buckling_Gate(c.position, c.r, c.print, c.mode) != CHECK_DONE) {
        _Set_Code(c, CHECK_NOT_DONE);
        return;
    }
    Elastic_CT_Check(c.position, c.r, c.print, c.mode, &c.code);
    const Verify_Services* s = Get_Verify_Services();
    if (!s->profile_update_fem_model || !s->fem_build_result_sets) {
        if (c.print)
            Para_Printf(c.print,
                        "%sDie FE-Berechnung ist in dieser Programmversion nicht verfügbar %s\n",
                        Print_Line_Prefix, Oli_Mark_Error());
        Note_Missing_Service("die FE-Berechnung");
        _Set_Code(c, CHECK_NOT_DONE);
        return;
    }
    const bool model = s->profile_update_fem_model(&c.position->profile, 0) == 0;
    if (!model || _Build_Node_Results(c, 0) != 0) {
        // The road's failure (the solver missing, a file not written) is no
        // verdict on the section: the list, and the results page by the run's
        // reasons, name it, so that nobody reads a failed proof into it.
        const char* failure = !model && s->fem_model_failure ? s->fem_model_failure() : "";
        const char* why = failure[0] ? failure
                          : model ? "die Knotenergebnisse der FE-Berechnung sind nicht lesbar"
                                  : "die FE-Berechnung ist fehlgeschlagen";
        // A fault of the environment is no result of the run: the outputs
        // are not committed, and the commit's line says so for the run.
        const bool environment = !model && s->fem_model_environment_fault && s->fem_model_environment_fault();
        if (environment && s_fe_environment_fault.empty()) s_fe_environment_fault = why;
        if (c.print)
            Para_Printf(c.print, "%sFE-Berechnung nicht möglich: %s  ê  kein Nachweis %s\n", Print_Line_Prefix, why,
                        Oli_Mark_Error());
        if (!environment && First_Verify_Note("fem road failed"))
            Report_Verify_Reason("Lk %d: FE-Berechnung nicht möglich: %s, kein Nachweis", c.index + 1, why);
        c.r->U_el = -1;
        _Set_Code(c, CHECK_FAILED);
        return;
    }
    // The node of the largest U before the 1.001 rule: its value reaches the
    // stored result, which judges it (1 < U < 1.001 stored as 1).
    const double* row = _Largest_Node_Row(c, FEM_ROW_U_UNROUNDED);
    c.r->U_el = row ? Stored_Result_Utilisation(c.r, row[FEM_ROW_U_UNROUNDED]) : 0.0;
    if (!c.print) return;
    if (c.mode == RESULTS_MINIMAL) {
        const double U = c.r->U_el;
        Para_Printf(c.print, "%sU╬\\╠╬r = %.3lf  %s  1  %s\n", Print_Line_Prefix, U,
                    Compare_Sign((float)U, 1), Oli_Mark_Utilisation(U));
        return;
    }
    Para_EndText(c.print);
    const Position_Record* p = c.position;
    const int plot_bits = _Common(p, p->contour_selection, QUANTITIES);
    int table_bits = _Common(p, p->table_selection, QUANTITIES);
    if (table_bits) table_bits |= TABLE_ONE;
    if (p->print_control.optimised_table) table_bits |= TABLE_OPTIMISED;
    if (c.sketch && s->print_contour_plots)
        s->print_contour_plots(c.index, 0, c.position, plot_bits ? plot_bits | PLOT_ONE : 0, c.print);
    if (s->print_contour_point_tables)
        s->print_contour_point_tables(c.index, 0, c.position, table_bits, c.print, c.mode);
    _Print_FEM_Maxima(c);
}

// EN 1999-1-1 6.1.6: a welded aluminium section is checked with the reduced
// strengths of its heat-affected zones. Where the program cannot give them
// (the alloy's factors are not known, strengths given by the user) and on the
// plastic roads, which follow EN 1993-1-1 and know no such zones (road names
// the road then), the check is not carried out: the line says so, standard
// error once per run. True when refused.
static bool _HAZ_Refused(Check& c, const char* road)
{
    Alu_HAZ_Record haz;
    if (!Alu_HAZ_of(&c.position->profile, _Gamma_M0(c), &haz) || (haz.known && !road)) return false;
    const char* why = haz.known ? road : "╦╬\\o,haz╬r, ╦╬\\u,haz╬r der Legierung nicht bekannt";
    if (c.print)
        Para_Printf(c.print, "%sgeschweißter Aluminiumquerschnitt, Wärmeeinflusszone: %s  ê  Nachweis nicht möglich %s\n",
                    Print_Line_Prefix, why, Oli_Mark_Error());
    if (First_Verify_Note(haz.known ? "aluminium haz plastic" : "aluminium haz unknown"))
        Report_Verify_Reason("Lk %d: geschweißter Aluminiumquerschnitt, %s, Nachweis nicht möglich",
                  c.index + 1,
                  haz.known ? "die plastischen Nachweise berücksichtigen keine Wärmeeinflusszone"
                  : "rho_haz der Legierung nicht bekannt (Festigkeiten vom Benutzer)");
    _Set_Code(c, CHECK_NOT_DONE);
    return true;
}

// A section that is not there (no profile type, an imported one without its
// model) or whose area or second moments are zero or no finite number
// carries no force: a road that computed with it would find no stress and
// pass it with U = 0. Every road that takes the profile's section asks the
// one decision (Profile_Section_Refusal) and is not carried out; the given
// section values bring their own. True when refused.
static bool _Section_Refused(Check& c)
{
    const char* why = Profile_Section_Refusal(&c.position->profile);
    if (!why) return false;
    if (c.print)
        Para_Printf(c.print, "%sQuerschnitt: %s  ê  Nachweis nicht geführt %s\n", Print_Line_Prefix, why,
                    Oli_Mark_Error());
    if (First_Verify_Note("section refused"))
        Report_Verify_Reason("Lk %d: Querschnitt: %s, Nachweis nicht geführt", c.index + 1, why);
    _Set_Code(c, CHECK_NOT_DONE);
    return true;
}

static void _Elastic_Check(Check& c)
{
    const int method = c.position->elastic_method;
    if (c.print) {
        Para_EndText(c.print);
        OLI_reserveSpaceCM(c.print, 3.0);
        if (method >= ELASTIC_THIN_WALLED && method <= ELASTIC_STRESS_PLANE)
            Oli_Heading_Bookmarked(c.print, s_heading_level, "╬Helastischer Spannungsnachweis");
    }
    if (method != ELASTIC_GIVEN && _Section_Refused(c)) return;
    if (_HAZ_Refused(c, method == ELASTIC_THIN_WALLED ? "auf dem dünnwandigen Weg nicht berücksichtigt" : nullptr))
        return;
    const int flag = c.print ? 1 : 0;
    switch (method) {
    case ELASTIC_THIN_WALLED: _Thin_Walled_Road(c); break;
    case ELASTIC_FEM: _FEM_Road(c); break;
    case ELASTIC_STRESS_PLANE:
        _Set_Code(c, Check_Stress_Plane(c.position, c.index, c.print, c.mode, flag));
        break;
    case ELASTIC_GIVEN:
        _Set_Code(c, Check_Given_Section_Values(c.position, c.index, c.print, c.mode, flag));
        break;
    default: _Set_Code(c, CHECK_NOT_DONE); break;
    }
}

// Plastic method 1: the interaction formulas of EN 1993-1-1 6.2 in N, N·mm.
static void _Plastic_EC3_6_2(Check& c, bool ct)
{
    const Load_Combination_Result* r = c.r;
    double U_max = 0, U = 0, U_ct = 0;
    Road_Result road{};
    const int result = Verify_Plastic_EC3_6_2(&c.position->profile, _Gamma_M0(c),
                                              c.position->ct_stability, 0, 1, r->N, r->M_y, r->M_z,
                                              r->V_y, r->V_z, r->T_t, r->T_w, r->B, &U_max, &U,
                                              ct ? &U_ct : nullptr, c.print, c.mode, &road);
    if (result == PLASTIC_NOT_POSSIBLE) {
        c.r->U_pl = 0;
        _Set_Code(c, CHECK_NOT_DONE);
        // Why, on standard error once per run and combination (the chosen
        // combination of the summary modes is checked a second time).
        const char* why = road.refusal;
        const std::string key = "6.2 refused Lk " + std::to_string(c.index + 1) + ": " + why;
        if (why[0] && First_Verify_Note(key.c_str()))
            Report_Verify_Reason("%s%s: Lk %d: %s", Get_Component_Path(), Get_Position_File_Name(), c.index + 1,
                                 why);
    } else if (result == PLASTIC_FAILED) {
        c.r->U_pl = -1;
        _Set_Code(c, CHECK_FAILED);
    } else {
        c.r->U_pl = Stored_Result_Utilisation(c.r, Unrounded_Utilisation(U, road.U_unrounded));
        if (ct) c.r->U_pl_ct = Stored_Result_Utilisation(c.r, U_ct);
    }
}

// EN 1993-1-1 5.5.2(1), 6.2.1(5) to (7): a class-3 section resists
// elastically, so a plastic method's utilisation is not its own. The core
// marks a section that its c/t check puts in class 3 under the combination's
// forces (Table 5.2, the most unfavourable part); its utilisation is then
// that of the elastic thin-walled check of the same section and forces, the
// check the elastic road makes (the yield criterion 6.2.1(5) on the less
// favourable of the line model and the outline net), unless the plastic
// method's is larger. The line names the governing check. With the c/t
// check switched off the class is not established, and the plastic check
// stands as the position asks for it.
static void _Class_3_Elastic(Check& c)
{
    double U = 0, sigma_v = 0;
    Road_Result road{};
    const int word = _Core_Check_to(c, VERIFY_ELASTIC, nullptr, 0, &U, nullptr, &sigma_v, &road);
    if (!(word & CORE_DONE) || (word & CORE_FAILED) || !(U >= 0)) {
        c.r->U_pl = -1;
        _Set_Code(c, CHECK_FAILED);
        if (c.print)
            Para_Printf(c.print, "%sQ-Klasse 3: der elastische Nachweis kann nicht geführt werden %s\n",
                        Print_Line_Prefix, Oli_Mark_Error());
        Report_Verify_Reason("Lk %d: Querschnitt der Q-Klasse 3, der elastische Nachweis kann nicht "
                  "geführt werden",
                  c.index + 1);
        return;
    }
    const double U_el = _Stored_Core_Utilisation(c, U, road), U_pl = c.r->U_pl;
    const bool elastic = !(U_pl > U_el);
    c.r->U_pl = elastic ? U_el : U_pl;
    if (!c.print) return;
    const double U_total = c.r->U_pl;
    Para_Printf(c.print, "%sQ-Klasse 3  ê  elastischer Nachweis%s (EN 1993-1-1, 6.2.1(5))\n",
                Print_Line_Prefix, elastic ? " maßgebend" : "");
    Para_Printf(c.print, "%sNachweis: max ╠╬\\v╬r = %.2lf N/mm²  ê  ", Print_Line_Prefix, sigma_v);
    if (elastic) Para_Printf(c.print, "U = %.3lf", U_el);
    else Para_Printf(c.print, "U╬\\el╬r = %.3lf,  maßgebend bleibt U╬\\pl╬r = %.3lf", U_el, U_pl);
    Para_Printf(c.print, "  %s  1  %s\n", Compare_Sign((float)U_total, 1), Oli_Mark_Utilisation(U_total));
}

// Plastic methods 0 and 2 through the verification core: partial internal
// forces or the strain iteration, whose node values give contour plots.
static void _Plastic_Core(Check& c, bool ct)
{
    const bool strains = c.position->plastic_method == PLASTIC_STRAIN_ITERATION;
    // Without warping equilibrium the limit state leaves the bimoment free
    // (verify/plo.cpp): a given B is not carried, the combination not
    // verified.
    const int refused = Refuse_Dropped_Forces(c.index, Find_Dropped_Forces(c.position, c.index),
                                              1u << DROP_WARPING_EQUILIBRIUM, c.print, c.r);
    if (refused != CHECK_DONE) {
        _Set_Code(c, refused);
        return;
    }
    double U = 0, U_ct = 0;
    Road_Result road{};
    const int word = _Core_Check(c, strains ? VERIFY_STRAIN_ITERATION : VERIFY_PARTIAL_FORCES, &U,
                                 ct ? &U_ct : nullptr, &road);
    if (!(word & CORE_DONE)) {
        _Core_Not_Done(c, word);
        _Set_Code(c, CHECK_NOT_DONE);
    } else if (word & CORE_FAILED) {
        c.r->U_pl = -1;
        _Set_Code(c, CHECK_FAILED);
    } else if (!(word & CORE_PLASTIC)) {
        c.r->U_pl = 0;
        _Set_Code(c, CHECK_NOT_DONE);
    } else {
        c.r->U_pl = _Stored_Core_Utilisation(c, U, road);
        if (ct) c.r->U_pl_ct = Stored_Result_Utilisation(c.r, U_ct);
        if (ct && (word & CORE_CLASS_3)) _Class_3_Elastic(c);
    }
    if (strains && c.r->U_pl > SHOWN) {
        const Position_Record* p = c.position;
        _Node_Output(c, 1, PLOT_ONE | _Common(p, p->contour_selection, STRAIN_QUANTITIES),
                     TABLE_STRAIN | TABLE_OPTIMISED | TABLE_ONE |
                         _Common(p, p->table_selection, STRAIN_QUANTITIES),
                     nullptr);
    }
}

static void _Plastic_Check(Check& c)
{
    const bool ct = CT_Check_Requested(c.position) != 0;
    if (c.print) {
        Para_EndText(c.print);
        OLI_reserveSpaceCM(c.print, 3.0);
        Oli_Heading_Bookmarked(c.print, s_heading_level, "╬Hplastischer Spannungsnachweis");
    }
    if (_Section_Refused(c) || _HAZ_Refused(c, "auf den plastischen Wegen nicht berücksichtigt")) return;
    switch (c.position->plastic_method) {
    case PLASTIC_EC3_6_2: _Plastic_EC3_6_2(c, ct); break;
    case PLASTIC_PARTIAL_FORCES:
    case PLASTIC_STRAIN_ITERATION: _Plastic_Core(c, ct); break;
    default: _Set_Code(c, CHECK_NOT_DONE); break;
    }
}

// The larger of the elastic and the plastic value; a value that could not
// be computed (or a NaN) is taken at once and is never replaced.
static double _Combined(double elastic, double plastic)
{
    for (double u : {elastic, plastic})
        if (!(u >= FAILED_TAKEN)) return std::isnan(u) ? -1.0 : u;   // a NaN is not computable too
    return fmax(0.0, fmax(elastic, plastic));
}

// ---------------------------------------------------------------------------
// The entry
// ---------------------------------------------------------------------------

static void _Drop_Results(Position_Record* position, Load_Combination_Result* r)
{
    Free_FEM_Node_Table(position);
    r->U_el = r->U_el_ct = r->U_pl = r->U_pl_ct = r->U_ct = r->U = r->U_unrounded = 0;
    r->unverified = 0;
    Free_FEM_Result_Set(&r->fem_from_solver);
    Free_FEM_Result_Set(&r->fem_from_mesh);
}

int Node_Stress_Files_Read(const FILE* print, int results_mode)
{
    return !Get_Batch_Flag() || (print && results_mode > 0);
}

int Verify_Load_Combination(Position_Record* position, int index, FILE* print, int results_mode)
{
    if (!position || !position->results || index < 0 || index >= position->result_count) return 0;
    // The node stress files only where this run reads them (the program
    // switches them on for its runs).
    const int files = Get_Res_File_Output();
    if (files && !Node_Stress_Files_Read(print, results_mode)) Set_Res_File_Output(0);
    Check c = {position, index, print, results_mode,
               results_mode > 0 && position->print_control.sketches != 0,
               &position->results[index], CHECK_DONE};
    Remove_Combination_Stress_Files(index);
    _Drop_Results(position, c.r);
    // A refusal of the shear buckling gate names the file and the combination.
    char context[512];
    snprintf(context, sizeof context, "%s%s: Lk %d", Get_Component_Path(), Get_Position_File_Name(), index + 1);
    Shear_Buckling_Report_Context(context);
    if (print) {
        const double tab = 8.0;
        Para_SetTabs(TAB_UNIT_CM, nullptr, &tab, 1);
        Para_EndText(print);
        OLI_reserveSpaceCM(print, 3.0);
        Oli_Heading_Bookmarked(print, s_heading_level, "Querschnittsnachweis");
        s_heading_level++;
        if (results_mode > 0) Para_AddSpace(0.3);
        if (results_mode > RESULTS_STANDARD) _Print_Force_Line(position, c.r, print);
    }
    const bool loaded = _Loaded(c.r);
    const int kind = position->check_kind;
    const bool elastic = kind == CHECK_ELASTIC || kind == CHECK_BOTH;
    const bool plastic = kind == CHECK_PLASTIC || kind == CHECK_BOTH;
    // A given torsion or warping force that a switch or the section leaves
    // out is not verified on any road: the combination is refused before
    // them, its line naming every force that is left out. A closed hollow
    // section's T_omega is St. Venant torque by EN 1993-1-1 6.2.7(7), which
    // the line says.
    Print_Tube_Warping_Note(position, index, print);
    const Dropped_Forces dropped = Find_Dropped_Forces(position, index);
    if (Dropped_Any(dropped, DROP_ALL_ROADS)) {
        _Set_Code(c, Refuse_Dropped_Forces(index, dropped, ~0u, print, c.r));
    } else if (!loaded) {
        // Counted as a combination to check by its given forces, yet with
        // no force the checks take once turned to the verified axes (or a
        // tube's bimoment alone): its section says why it has no check.
        if (print) Protocol_No_Forces_Note(print, 1);
    } else {
        if (elastic) _Elastic_Check(c);
        if (plastic) _Plastic_Check(c);
    }
    // A loaded combination that no check kind covers is not verified.
    if (loaded && !elastic && !plastic) _Set_Code(c, CHECK_NOT_DONE);
    Load_Combination_Result* r = c.r;
    r->U = _Combined(r->U_el, r->U_pl);
    r->U_ct = _Combined(r->U_el_ct, r->U_pl_ct);
    int code = c.code;
    for (double u : {r->U_el, r->U_el_ct, r->U_pl, r->U_pl_ct})
        if (!(u >= NOT_COMPUTABLE)) code = CHECK_FAILED;
    if (print) {
        Para_ClearTabs();
        s_heading_level--;
    }
    Shear_Buckling_Report_Context(nullptr);
    Set_Res_File_Output(files);
    return code;
}
