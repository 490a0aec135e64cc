// position.cpp - position record: start values, method rules, preparation and
// the position file block (record version 5, older versions 0 to 4 read with
// the defaults of what they lack).
// Invariants after every preparation: the material family is 0 for steel and
// 2 for aluminium, the partial factors' source equals it and the profile's
// material copy equals the position's material.
#include "app/position.h"

#include "app/startup.h"
#include "fem/femrun.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "lib/fieldclamp.h"
#include "lib/fieldread.h"
#include "lib/memhelp.h"
#include "lib/texttools.h"
#include "nad/nadset.h"
#include "platform/qub_console.h"
#include "platform/qub_message.h"
#include "profile/profdata.h"
#include "profile/profgeom.h"
#include "profile/proflib.h"
#include "profile/proftable.h"
#include "profile/qimport_check.h"
#include "verify/plastec3.h"
#include "verify/verientry.h"
#include "verify/veriopts.h"

#include <cmath>
#include <cstdint>
#include <cstdarg>
#include <cstring>

enum { ASSUMPTION_SIZE = 1024 };

static int s_read_kind = DATA_VERSION_INPUT;
static char s_assumption[ASSUMPTION_SIZE];

// Limits of the expert mesh density factor; below DENSITY_ZERO it means "the
// net generator chooses".
static const double DENSITY_ZERO = 0.01;
static const double DENSITY_MIN = 1.5;
static const double DENSITY_MAX = 6.0;
static const double DEFAULT_EPS_U = 150.0;   // per mille

void Set_Position_Read_Kind(int kind)
{
    s_read_kind = kind;
}

static void _Clear_Methods(Position_Record* p)
{
    p->check_kind = p->elastic_method = p->plastic_method = 0;
    p->with_torsion = p->with_warping = p->with_ct = 0;
    p->given_A = p->given_alpha = p->given_A_vy = p->given_A_vz = p->given_W_T = 0.0;
    p->given_y = p->given_z = p->given_I_y = p->given_I_z = 0.0;
    p->ct_stability = 0;
    p->plastic_fitted = 0;
    p->elastic_fitted = 0;
}

static void _Clear(Position_Record* p)
{
    p->material_kind = MATERIAL_KIND_STEEL;
    Material_Set_Defaults(&p->material);
    GammaM_Init(&p->gamma_m);
    p->gamma_m.source = p->material.family;
    Profile_Clear(&p->profile);
    _Clear_Methods(p);
    Alloc_Load_Combinations(p, 0);
    Print_Control_Defaults(&p->print_control);
    p->output_selection = p->contour_selection = p->table_selection = 0;
    p->palette = p->large_plots = p->expert = 0;
    p->mesh_density = 0.0;
    p->eps_u = DEFAULT_EPS_U;
    p->warping_equilibrium = 1;
    p->alu_strains_en1999 = 1;
    p->catalogue_missing = 0;
    p->read_profile_name[0] = 0;
    p->catalogue_name_taken = 0;
    p->letters_replaced = 0;
    p->texts_cut[0] = 0;
    p->radii_taken = 0;
    p->read_r = p->read_r2 = 0.0;
    p->rolled_database = PROFILDATA_PRESENT;
    p->given_method_read = 0;
    Reset_Results(p);
}

void Position_Clear(Position_Record* position)
{
    if (position) _Clear(position);
}

void Position_Free(Position_Record* position)
{
    if (!position) return;
    Free_Results(position);
    if (position->combinations) Mem_Free(__FILE__, __LINE__, "null", position->combinations);
    Print_Control_Free(&position->print_control);
    Profile_Clear(&position->profile);
    *position = Position_Record{};
}

void Position_Set_Defaults(Position_Record* p)
{
    if (!p) return;
    _Clear(p);
    Material_Init(&p->material);
    p->gamma_m.genormt = 1;
    p->gamma_m.source = p->material.family;
    double f[GAMMAM_ANNEX_FACTORS] = {};
    GammaM_from_NAD(p->gamma_m.source, f);
    GammaM_Record& g = p->gamma_m;
    double* const fields[GAMMAM_ANNEX_FACTORS] = {&g.gamma_M0, &g.gamma_M1, &g.gamma_M2,
                                                  &g.gamma_M3, &g.gamma_M4, &g.gamma_M5,
                                                  &g.gamma_M6_ser, &g.gamma_M7, &g.gamma_M3_ser};
    for (int i = 0; i < GAMMAM_ANNEX_FACTORS; i++) *fields[i] = f[i];
    Profile_Clear(&p->profile);
    _Clear_Methods(p);
    p->with_torsion = 1;
    p->with_ct = 1;
    Profile_Set_Default(&p->profile);
    Check_Profile_Methods(p, nullptr, 0);
    p->output_selection = SELECT_STRESSES | SELECT_UTILISATION | SELECT_MAX_U;
    p->contour_selection = SELECT_STRAINS | SELECT_STRESSES | SELECT_UTILISATION | SELECT_MAX_U;
    p->table_selection = p->contour_selection;
    p->print_control.graphic_scale = 5.0;
}

void Position_Copy(const Position_Record* s, Position_Record* d)
{
    if (!s || !d || s == d) return;
    _Clear(d);
    d->material_kind = s->material_kind;
    Material_Copy(&s->material, &d->material);
    GammaM_Copy(&s->gamma_m, &d->gamma_m);
    Profile_Copy(&s->profile, &d->profile);
    d->check_kind = s->check_kind;
    d->elastic_method = s->elastic_method;
    d->plastic_method = s->plastic_method;
    d->plastic_fitted = s->plastic_fitted;
    d->elastic_fitted = s->elastic_fitted;
    d->with_torsion = s->with_torsion;
    d->with_warping = s->with_warping;
    d->with_ct = s->with_ct;
    d->given_A = s->given_A;
    d->given_alpha = s->given_alpha;
    d->given_A_vy = s->given_A_vy;
    d->given_A_vz = s->given_A_vz;
    d->given_W_T = s->given_W_T;
    d->given_y = s->given_y;
    d->given_z = s->given_z;
    d->given_I_y = s->given_I_y;
    d->given_I_z = s->given_I_z;
    d->ct_stability = s->ct_stability;
    Copy_Load_Combinations(s, d);
    Print_Control_Copy(&s->print_control, &d->print_control);
    d->output_selection = s->output_selection;
    d->contour_selection = s->contour_selection;
    d->table_selection = s->table_selection;
    d->palette = s->palette;
    d->large_plots = s->large_plots;
    d->catalogue_missing = s->catalogue_missing;
    memcpy(d->read_profile_name, s->read_profile_name, sizeof d->read_profile_name);
    d->catalogue_name_taken = s->catalogue_name_taken;
    d->letters_replaced = s->letters_replaced;
    memcpy(d->texts_cut, s->texts_cut, sizeof d->texts_cut);
    d->rolled_database = s->rolled_database;
    d->radii_taken = s->radii_taken;
    d->read_r = s->read_r;
    d->read_r2 = s->read_r2;
    d->given_method_read = s->given_method_read;
}

// ---------------------------------------------------------------------------
// Method rules
// ---------------------------------------------------------------------------

// Plastic methods per profile type 1 .. 17: partial internal forces for L, I,
// H, C, DIL, S, T, U, W, Z and half I; the strain iteration for every type
// but flat and round bar. The interaction formulas of EN 1993-1-1 6.2 take
// what their check takes (Plastic_EC3_6_2_Takes: flat bar, doubly symmetric
// I, H, DIL, S and W, rectangular hollow section, tube).
static bool _Plastic_Allowed(int type, int method)
{
    switch (method) {
    case PLASTIC_PARTIAL_FORCES:
        return (type >= 3 && type <= 7) || (type >= 10 && type <= 15);
    case PLASTIC_STRAIN_ITERATION:
        return type >= 3 && type <= 17;
    default:
        return false;
    }
}

static bool _Aluminium(const Position_Record* p);

int Position_Material_Takes_Plastic_Check(const Position_Record* p)
{
    return p && !_Aluminium(p) ? 1 : 0;
}

// Whether the section of the position takes the plastic method: an imported
// line section the strain iteration alone, a polygon section none. The
// plastic methods are steel's (the plates of a steel grade, the shear areas
// and interaction of EN 1993-1-1 6.2): an aluminium alloy takes none
// (Position_Material_Takes_Plastic_Check).
static bool _Plastic_Taken(const Position_Record* p, int method)
{
    const Profile_Record& profile = p->profile;
    if (!Position_Material_Takes_Plastic_Check(p)) return false;
    if (profile.kind == PROFILE_IMPORTED) return profile.import_kind != 1 && method == PLASTIC_STRAIN_ITERATION;
    if (method == PLASTIC_EC3_6_2) return Plastic_EC3_6_2_Takes(&profile) != 0;
    return _Plastic_Allowed(profile.type, method);
}

// A plastic method the section does not take gives way to the first the
// preference names that it does, or to the elastic check alone; the method
// asked for is kept, so that the method line and the notes say which road was
// taken instead and why (Position_Plastic_Method_Asked, Position_Plastic_Fit_Note).
static void _Fit_Plastic_Method(Position_Record* p)
{
    const Profile_Record& profile = p->profile;
    if (profile.kind != PROFILE_IMPORTED && (profile.type < 1 || profile.type > 17)) {
        p->check_kind = CHECK_ELASTIC;   // no profile: no plastic road
        return;
    }
    const int asked = p->plastic_method;
    if (_Plastic_Taken(p, asked)) return;
    static const int PREFERENCE[] = {PLASTIC_STRAIN_ITERATION, PLASTIC_PARTIAL_FORCES,
                                     PLASTIC_EC3_6_2};
    p->plastic_fitted = asked >= 0 && asked <= PLASTIC_STRAIN_ITERATION ? asked + 1 : 0;
    // An alloy asked for a plastic road goes to the elastic check of
    // EN 1999-1-1, which takes it, as the window sets it.
    if (!Position_Material_Takes_Plastic_Check(p)) {
        p->check_kind = CHECK_ELASTIC;
        return;
    }
    for (int method : PREFERENCE) {
        if (_Plastic_Taken(p, method)) {
            p->plastic_method = method;
            return;
        }
    }
    p->check_kind = CHECK_ELASTIC;
}

int Position_Plastic_Method_Asked(const Position_Record* p)
{
    if (!p || p->plastic_fitted < 1 || p->plastic_fitted > PLASTIC_STRAIN_ITERATION + 1) return -1;
    const int asked = p->plastic_fitted - 1;
    // A section changed since, or a method chosen since, leaves no note.
    const bool plastic = p->check_kind == CHECK_PLASTIC || p->check_kind == CHECK_BOTH;
    if (_Plastic_Taken(p, asked) || (plastic && p->plastic_method == asked)) return -1;
    return asked;
}

const char* Position_Plastic_Fit_Note(const Position_Record* p)
{
    const int asked = Position_Plastic_Method_Asked(p);
    if (asked < 0) return nullptr;
    static const char* const ASKED[] = {"mit Teilschnittgrößen", "nach EC 3-1-1, 6.2", "mit Dehnungsiteration"};
    // Why the section does not take the road asked for.
    static const char* const WHY[] = {
        "die Teilschnittgrößen gelten für offene Querschnitte aus Gurten und Steg",
        "die Formeln von EC 3-1-1, 6.2 gelten für Flachstahl, doppeltsymmetrische I-Profile, "
        "Rechteckhohlprofile und Rohre",
        "die Dehnungsiteration rechnet am Linienmodell aus Blechen, das Flach- und Rundstahl und "
        "Polygonquerschnitte nicht haben"};
    // EN 1993-1-1 6.2 is steel's: its class limits (Table 5.2), shear area
    // (6.2.6(3)) and interaction (6.2.9) are not those of EN 1999-1-1.
    const char* why = !_Aluminium(p) ? WHY[asked]
                      : asked != PLASTIC_EC3_6_2
                          ? "die Teilschnittgrößen und die Dehnungsiteration rechnen mit den Blechen einer "
                            "Stahlgüte, nicht mit Aluminiumlegierungen"
                          : "die Formeln von EC 3-1-1, 6.2 gelten für Stahl, nicht für Aluminiumlegierungen "
                            "(EN 1999-1-1)";
    static char note[2 * ASSUMPTION_SIZE];
    const bool plastic = p->check_kind == CHECK_PLASTIC || p->check_kind == CHECK_BOTH;
    const int taken = p->plastic_method;
    if (plastic && taken >= 0 && taken <= PLASTIC_STRAIN_ITERATION)
        snprintf(note, sizeof note,
                 "Plastischer Spannungsnachweis %s für diesen Querschnitt nicht möglich (%s), geführt %s",
                 ASKED[asked], why, ASKED[taken]);
    else
        snprintf(note, sizeof note,
                 "Plastischer Spannungsnachweis %s für diesen Querschnitt nicht möglich (%s), kein "
                 "plastisches Verfahren nimmt ihn: nur der elastische Spannungsnachweis wird geführt",
                 ASKED[asked], why);
    return note;
}

static bool _Aluminium(const Position_Record* p)
{
    return p->material_kind == MATERIAL_KIND_ALUMINIUM;
}

// Whether the position's section takes the elastic method: the thin-walled
// road needs a line model of plates, which flat and round bars (a single
// plate, a solid circle: their closed forms take the stress plane's place)
// and imported polygon sections do not have, and checks steel (an aluminium
// alloy is checked on the FE net, EN 1999-1-1); the other roads take every
// section.
static bool _Elastic_Taken(const Position_Record* p, int method)
{
    if (method != ELASTIC_THIN_WALLED) return true;
    if (_Aluminium(p)) return false;
    const Profile_Record& profile = p->profile;
    if (profile.kind == PROFILE_IMPORTED) return profile.import_kind != 1;
    return profile.type != PROFILE_FLAT && profile.type != PROFILE_ROUND;
}

// An elastic method the section does not take gives way to the FE net for an
// imported polygon section or an aluminium alloy, to the stress plane for a
// bar; the method asked for is kept, so that the method line and the notes
// say which road was taken instead and why (Position_Elastic_Method_Asked,
// Position_Elastic_Fit_Note). A method out of range takes the first the
// section takes, without a note.
static void _Fit_Elastic_Method(Position_Record* p)
{
    const Profile_Record& profile = p->profile;
    int& method = p->elastic_method;
    const bool imported = profile.kind == PROFILE_IMPORTED;
    if (!imported && (profile.type < 1 || profile.type > 17)) return;   // no profile keeps its value
    const bool bar = !imported && (profile.type == PROFILE_FLAT || profile.type == PROFILE_ROUND);
    const int instead = bar ? ELASTIC_STRESS_PLANE : ELASTIC_FEM;
    if (method < ELASTIC_THIN_WALLED || method > ELASTIC_GIVEN) {
        method = _Elastic_Taken(p, ELASTIC_THIN_WALLED) ? ELASTIC_THIN_WALLED : instead;
        return;
    }
    if (_Elastic_Taken(p, method)) return;
    p->elastic_fitted = method + 1;
    method = instead;
}

int Position_Elastic_Method_Asked(const Position_Record* p)
{
    if (!p || p->elastic_fitted < 1 || p->elastic_fitted > ELASTIC_GIVEN + 1) return -1;
    const int asked = p->elastic_fitted - 1;
    // A section changed since, or a method chosen since, leaves no note.
    const bool elastic = p->check_kind == CHECK_ELASTIC || p->check_kind == CHECK_BOTH;
    if (!elastic || _Elastic_Taken(p, asked) || p->elastic_method == asked) return -1;
    return asked;
}

const char* Position_Elastic_Fit_Note(const Position_Record* p)
{
    const int asked = Position_Elastic_Method_Asked(p);
    if (asked < 0) return nullptr;
    static const char* const TAKEN[] = {"als dünnwandiger Querschnitt", "mit der FE-Methode",
                                        "mit der Spannungsebene", "mit vorgegebenen Querschnittswerten"};
    const int taken = p->elastic_method;
    if (taken < ELASTIC_THIN_WALLED || taken > ELASTIC_GIVEN) return nullptr;
    static char note[2 * ASSUMPTION_SIZE];
    snprintf(note, sizeof note,
             "Elastischer Spannungsnachweis %s für diesen Querschnitt nicht möglich (%s), geführt %s", TAKEN[asked],
             _Aluminium(p)                        ? "Aluminiumlegierungen werden nach EN 1999-1-1 am FE-Netz nachgewiesen"
             : p->profile.kind == PROFILE_IMPORTED ? "ein Polygonquerschnitt hat kein Linienmodell aus Blechen"
                                                   : "Flach- und Rundstahl haben kein Linienmodell aus Blechen",
             TAKEN[taken]);
    return note;
}

int Check_Profile_Methods(Position_Record* p, FILE* print, int show)
{
    if (!p) return 1;
    int result = Profile_Check_Geometry(&p->profile, print, show, "");
    if (p->check_kind == CHECK_PLASTIC || p->check_kind == CHECK_BOTH) _Fit_Plastic_Method(p);
    if (p->check_kind == CHECK_ELASTIC || p->check_kind == CHECK_BOTH) _Fit_Elastic_Method(p);
    // Warping needs an open or closed thin-walled profile: flat, round bar,
    // tube and no profile lose it.
    if (p->with_torsion && p->with_warping && !Position_Section_Warps(p)) p->with_warping = 0;
    return result;
}

// Forces whose stresses would be no finite numbers (typed on the
// internal-forces page, or given there in kN so large that their N overflow;
// the file reader refuses them where they stand) end the preparation, so that
// the run verifies no combination. 1 when every force is usable.
static int _Forces_Usable(const Position_Record* p, FILE* print, int show)
{
    int row = 0;
    const char* force = "";
    double value = 0.0;
    if (!Load_Combination_Force_Beyond_Limit(p, &row, &force, &value)) return 1;
    const char* unit = force[0] == 'B' ? "N·mm²" : force[0] == 'M' || force[0] == 'T' ? "N·mm" : "N";
    char what[224];
    if (std::isfinite(value)) {
        char name[48], range[224];
        snprintf(name, sizeof name, "Lastkombination %d: %s", row + 1, force);
        Range_Refusal(range, sizeof range, name, value, (std::string(" ") + unit).c_str(), -1e30, 1e30,
                      RANGE_CLOSED);
        snprintf(what, sizeof what, "%s", range);
    } else {
        snprintf(what, sizeof what, "Lastkombination %d: %s ist keine endliche Zahl", row + 1, force);
    }
    if (print) Para_Printf(print, "%s%s %s\n", Print_Line_Prefix, what, Oli_Mark_Error());
    if (show) PrintMessage("%s", what);
    return 0;
}

int Prepare_Position_Data(Position_Record* p, FILE* print, int show)
{
    if (!p) return 1;
    if (p->material_kind == MATERIAL_KIND_ALUMINIUM) {
        p->material.family = MATERIAL_ALUMINIUM;
        // the thin-walled road gives way to the FE net (Check_Profile_Methods)
        p->with_ct = 0;
    } else {
        p->material.family = MATERIAL_STEEL;
    }
    // The product form of a stainless grade and the rows of an alloy follow
    // the profile's plates.
    Material_Values_for_Section(&p->material, &p->profile, nullptr, 0, "");
    p->gamma_m.source = p->material.family;
    GammaM_Refresh_from_NAD(&p->gamma_m);
    // Stainless steel is checked with the partial factors of EN 1993-1-4,
    // also with strengths the user entered (another product form).
    if (Material_Is_Stainless(&p->material)) GammaM_Set_Stainless(&p->gamma_m);
    Material_Copy(&p->material, &p->profile.material);
    if (p->expert) {
        // The reader and the expert block's field refuse a factor outside 0
        // and 1.5 .. 6 (Position_Mesh_Density_Within); one a caller sets
        // otherwise is held within them here.
        if (!(p->mesh_density >= DENSITY_ZERO))
            p->mesh_density = 0.0;
        else if (p->mesh_density < DENSITY_MIN)
            p->mesh_density = DENSITY_MIN;
        else if (p->mesh_density > DENSITY_MAX)
            p->mesh_density = DENSITY_MAX;
    } else {
        p->alu_strains_en1999 = 1;
        p->mesh_density = 0.0;
        p->eps_u = Material_Ultimate_Strain(p->material.user_defined, p->material.grade,
                                            DEFAULT_EPS_U);
        p->warping_equilibrium = 1;
    }
    // The engines read their run-wide settings from here on.
    FEM_Set_Net_Density(p->mesh_density);
    Set_PLO_Option_Word(p->warping_equilibrium == 0 ? 1 : 0);
    Set_PLO_Strain_Limit(p->eps_u);
    const int forces_usable = _Forces_Usable(p, print, show);
    return Check_Profile_Methods(p, print, show) || !forces_usable ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Position file
// ---------------------------------------------------------------------------

int Write_Position_Record(FILE* file, Position_Record* p)
{
    if (!file || !p) return 1;
    if (fprintf(file, " %d\n", (int)POSITION_VERSION) < 0) return 1;
    if (GammaM_Write(file, &p->gamma_m)) return 1;
    if (fprintf(file, " %d\n", p->material_kind) < 0) return 1;
    if (Material_Write(file, &p->material)) return 1;
    if (Profile_Write(file, &p->profile)) return 1;
    if (fprintf(file, " %d %d %d %d %d %d\n", p->check_kind, p->elastic_method, p->plastic_method,
                p->with_torsion, p->with_warping, p->with_ct) < 0)
        return 1;
    if (fprintf(file, " %lf %lf %lf %lf %lf", p->given_A, p->given_alpha, p->given_A_vy,
                p->given_A_vz, p->given_W_T) < 0)
        return 1;
    if (fprintf(file, " %lf %lf %lf %lf\n", p->given_I_y, p->given_I_z, p->given_y, p->given_z) < 0)
        return 1;
    if (fprintf(file, " %d\n", p->ct_stability) < 0) return 1;
    if (Write_Load_Combinations(file, p)) return 1;
    if (Print_Control_Write(file, &p->print_control)) return 1;
    if (fprintf(file, " %d %d %d %d %d", p->output_selection, p->contour_selection,
                p->table_selection, p->palette, p->large_plots) < 0)
        return 1;
    if (fprintf(file, " %d %lf %lf %d %d\n", p->expert, p->mesh_density, p->eps_u,
                p->warping_equilibrium, p->alu_strains_en1999) < 0)
        return 1;
    return 0;
}

// The fields of one line of the record, strictly (lib/fieldread). 1 read.
static int _Finites(FILE* file, double* const* values, const char* const* names, int count)
{
    for (int i = 0; i < count; i++)
        if (!Field_Finite(file, values[i], names[i])) return 0;
    return 1;
}

// The record's own lines after the methods: the given section values and the
// stability switch (what the version holds of them).
static int _Read_Given_Values(FILE* file, Position_Record* p, int version)
{
    Field_Block("vorgegebene Querschnittswerte");
    Field_By_Lines(version == POSITION_VERSION);
    if (version > 3) {
        double* const values[] = {&p->given_A,   &p->given_alpha, &p->given_A_vy,
                                  &p->given_A_vz, &p->given_W_T,  &p->given_I_y,
                                  &p->given_I_z, &p->given_y,     &p->given_z};
        static const char* const NAMES[] = {"A", "alpha", "A_vy", "A_vz", "W_T",
                                            "I_y", "I_z", "y", "z"};
        if (!_Finites(file, values, NAMES, 9) || !Field_Line_End(file)) return 0;
    }
    if (version > 4 &&
        (!Field_Switch(file, &p->ct_stability, "c/t für Stabilität") || !Field_Line_End(file)))
        return 0;
    return 1;
}

// The bits of a selection word: the quantities the result pages and the
// print list offer (strains, stresses, utilisation, largest utilisation) and
// 0x20, which the input page keeps without a switch of its own.
static const int SELECTION_BITS = SELECT_STRAINS | 0x20 | SELECT_STRESSES | SELECT_UTILISATION | SELECT_MAX_U;
static const int PALETTE_LAST = 2;

// A selection word holds no bit but those of the quantities offered.
static int _Field_Selection(FILE* file, int* word, const char* name)
{
    if (!Field_Int(file, word, name)) return 0;
    if ((*word & ~SELECTION_BITS) == 0) return 1;
    return Field_Refuse(file, "%s %d ist keine Summe der Bits 16, 32, 64, 128 und 256", name, *word);
}

int Position_Ultimate_Strain_Within(const Position_Record* p, double eps_u, char* reason, size_t size)
{
    Material_Record m = p->material;
    m.family = p->material_kind == MATERIAL_KIND_ALUMINIUM ? MATERIAL_ALUMINIUM : MATERIAL_STEEL;
    return Material_Ultimate_Strain_Within(&m, eps_u, reason, size);
}

// The ultimate strain of the strain iteration, within the bounds of the
// position's material (Material_Ultimate_Strain_Within): 1e308 per mille
// ended every combination without a cause, 0.5 per mille (below the yield
// strain) was taken.
static int _Field_Ultimate_Strain(FILE* file, Position_Record* p)
{
    if (!Field_Finite(file, &p->eps_u, "eps_u")) return 0;
    char reason[200];
    if (Position_Ultimate_Strain_Within(p, p->eps_u, reason, sizeof reason)) return 1;
    return Field_Refuse(file, "Feld eps_u \"%s\": %s", Field_Last_Token(), reason);
}

int Position_Mesh_Density_Within(double factor, char* reason, size_t size)
{
    const bool zero = factor == 0.0 && !Field_Subnormal(factor);
    if (zero || (factor >= DENSITY_MIN && factor <= DENSITY_MAX)) return 1;
    if (!reason || !size) return 0;
    if (!std::isfinite(factor)) {
        snprintf(reason, size, "Netzdichtefaktor = %g ist keine endliche Zahl", factor);
        return 0;
    }
    char shown[64];
    Range_Value_Text(shown, sizeof shown, factor, DENSITY_MIN, DENSITY_MAX, RANGE_CLOSED);
    snprintf(reason, size, "Netzdichtefaktor = %s ist weder 0 (das Netz wählt der Netzgenerator) noch liegt er "
             "zwischen %g und %g", shown, DENSITY_MIN, DENSITY_MAX);
    return 0;
}

// The mesh density factor of the expert settings, 0 or 1.5 to 6
// (Position_Mesh_Density_Within), with or without the expert settings as
// eps_u: a factor outside was meshed with 1.5 or 6, or with the generator's
// net (below 0.01, nan, 1e-320), and only noted.
static int _Field_Mesh_Density(FILE* file, Position_Record* p)
{
    if (!Field_Real(file, &p->mesh_density, "Netzdichtefaktor")) return 0;
    char reason[300];
    if (Position_Mesh_Density_Within(p->mesh_density, reason, sizeof reason)) return 1;
    return Field_Refuse(file, "Feld Netzdichtefaktor \"%s\": %s", Field_Last_Token(), reason);
}

// The settings line: what version 0 already holds and what later versions added.
static int _Read_Settings_Line(FILE* file, Position_Record* p, int version)
{
    Field_Block("Einstellungen");
    Field_By_Lines(version == POSITION_VERSION);
    int* const selections[] = {&p->output_selection, &p->contour_selection, &p->table_selection};
    static const char* const NAMES[] = {"Ausgabeauswahl", "Konturenplotauswahl", "Tabellenauswahl"};
    for (int i = 0; i < 3; i++)
        if (!_Field_Selection(file, selections[i], NAMES[i])) return 0;
    if (!Field_Code(file, &p->palette, "Farbpalette", 0, PALETTE_LAST)) return 0;
    if (version > 0 && !Field_Switch(file, &p->large_plots, "Konturenplot im Großformat")) return 0;
    if (version > 1 &&
        (!Field_Switch(file, &p->expert, "Experteneinstellungen") || !_Field_Mesh_Density(file, p) ||
         !_Field_Ultimate_Strain(file, p) ||
         !Field_Switch(file, &p->warping_equilibrium, "Wölbgleichgewicht")))
        return 0;
    if (version > 2 && !Field_Switch(file, &p->alu_strains_en1999, "Dehnungen nach EN 1999")) return 0;
    return Field_Line_End(file);
}

// The settings of the position reader after the methods. 1 on a refusal.
static int _Read_Settings(FILE* file, Position_Record* p, int version)
{
    if (!_Read_Given_Values(file, p, version)) return 1;
    // A stored "given section values" method is read as the FEM road; the
    // list and the batch run say so, and that the given values go unused.
    if (p->elastic_method == ELASTIC_GIVEN) {
        p->elastic_method = ELASTIC_FEM;
        p->given_method_read = 1;
    }
    Check_Profile_Methods(p, nullptr, 0);
    if (Read_Load_Combinations(file, p)) return 1;
    if (Print_Control_Read(file, &p->print_control)) return 1;
    return _Read_Settings_Line(file, p, version) ? 0 : 1;
}

// "Katalogprofil "U200": Radien des Katalogs angenommen, r2 (Randausrundung)
// = 6 mm statt 0 mm" for the radii the catalogue profile took.
static void _Taken_Radii(const Position_Record* p)
{
    const struct { int bit; const char* name; double read, taken; } radii[] = {
        {CATALOGUE_RADIUS_R, "r (Ausrundungsradius)", p->read_r, p->profile.r},
        {CATALOGUE_RADIUS_R2, "r2 (Randausrundung)", p->read_r2, p->profile.r2}};
    int used = snprintf(s_assumption, sizeof s_assumption, "Katalogprofil \"%s\": Radien des Katalogs angenommen",
                        p->read_profile_name);
    const char* separator = ", ";
    for (const auto& r : radii) {
        if (!(p->radii_taken & r.bit) || used < 0 || used >= (int)sizeof s_assumption) continue;
        used += snprintf(s_assumption + used, sizeof s_assumption - used, "%s%s = %g mm statt %g mm", separator,
                         r.name, r.taken, r.read);
        separator = " und ";
    }
}

int Given_Method_Read_as_FEM(const Position_Record* p)
{
    if (!p || !p->given_method_read) return 0;
    const bool elastic = p->check_kind == CHECK_ELASTIC || p->check_kind == CHECK_BOTH;
    return elastic && p->elastic_method == ELASTIC_FEM;
}

const char* Position_Letters_Note(const Position_Record* p, int n)
{
    if (!p || n < 0) return nullptr;
    int k = 0;
    if (p->letters_replaced > 0 && k++ == n) {
        snprintf(s_assumption, sizeof s_assumption, "%s",
                 Oli_Typed_Changed_Line("Positionsdatei", p->letters_replaced).c_str());
        return s_assumption;
    }
    if (Get_Position_Title_Note()[0] && k++ == n) {
        snprintf(s_assumption, sizeof s_assumption, "%s", Get_Position_Title_Note());
        return s_assumption;
    }
    return nullptr;
}

const char* Position_Assumption(const Position_Record* p, int n)
{
    if (!p || n < 0) return nullptr;
    int k = 0;
    // The roads that take the section by its name (line model, FE net) find
    // none; those that take the dimensions (stress plane, EN 1993-1-1 6.2,
    // c/t) verify the file's.
    if (p->catalogue_missing && k++ == n) {
        snprintf(s_assumption, sizeof s_assumption,
                 "%s, die Abmessungen der Positionsdatei bleiben; "
                 "Verfahren mit dem Querschnitt des Katalogs rechnen nicht",
                 Profil_Catalogue_Not_Found(p->read_profile_name));
        return s_assumption;
    }
    if (p->catalogue_name_taken && k++ == n) {
        char taken[PROFILE_NAME_SIZE];
        snprintf(taken, sizeof taken, "%s", p->profile.name);
        Trim_Blanks_In_Place(taken);
        snprintf(s_assumption, sizeof s_assumption, "Profilname \"%s\" der Positionsdatei als Katalogprofil \"%s\" gelesen",
                 p->read_profile_name, taken);
        return s_assumption;
    }
    // A text a substitution made longer than its field (20 € of a name in
    // UTF-8 are 60 bytes EUR) is cut, never unsaid: here before any output
    // is replaced, and the window's save asks first.
    if (p->texts_cut[0] && k++ == n) {
        snprintf(s_assumption, sizeof s_assumption, "Texte der Positionsdatei länger als ihr Feld, gekürzt: %s",
                 p->texts_cut);
        return s_assumption;
    }
    if (p->radii_taken && k++ == n) {
        _Taken_Radii(p);
        return s_assumption;
    }
    // Without the database the line model and the plastic outline build the
    // rolled section of its plates, without the root and toe radii.
    if (p->rolled_database != PROFILDATA_PRESENT && !p->catalogue_missing && k++ == n) {
        // The list names the file, not the installation's DATA path.
        char why[256];
        Profil_Catalogue_Section_State(p->read_profile_name, why, sizeof why);
        snprintf(s_assumption, sizeof s_assumption,
                 "Profildatenbank ProfilData.bin %s (%s): der Walzquerschnitt wird aus seinen Blechen ohne Ausrundungen gebildet",
                 p->rolled_database == PROFILDATA_MISSING ? "fehlt" : "beschädigt", why);
        return s_assumption;
    }
    // The road asked for and not taken, the road taken and why.
    if (Position_Elastic_Method_Asked(p) >= 0 && k++ == n) return Position_Elastic_Fit_Note(p);
    if (Position_Plastic_Method_Asked(p) >= 0 && k++ == n) return Position_Plastic_Fit_Note(p);
    if (Given_Method_Read_as_FEM(p) && k++ == n) {
        snprintf(s_assumption, sizeof s_assumption,
                 "Elastisches Verfahren \"vorgegebene Querschnittswerte\" wird aus der Positionsdatei als "
                 "FE-Methode gelesen, die vorgegebenen Querschnittswerte bleiben unberücksichtigt");
        return s_assumption;
    }
    return nullptr;
}

// A code read from the file inside its range, else the refusal names it.
static int _Code_In_Range(FILE* file, int value, int last, const char* field)
{
    if (value >= 0 && value <= last) return 1;
    return Field_Refuse_Range(file, field, value, 0, last);
}

// The methods line: three codes in their ranges and three switches. A switch
// other than 0 or 1 is refused: the checks ask "on?" by it, the print list
// prints the basis of "off", and the file would mean both.
static int _Read_Methods(FILE* file, Position_Record* p, int version)
{
    Field_Block("Nachweisverfahren");
    Field_By_Lines(version == POSITION_VERSION);
    return Field_Code(file, &p->check_kind, "Nachweisart", 0, CHECK_BOTH) &&
           Field_Code(file, &p->elastic_method, "elastisches Verfahren", 0, ELASTIC_GIVEN) &&
           Field_Code(file, &p->plastic_method, "plastisches Verfahren", 0, PLASTIC_STRAIN_ITERATION) &&
           Field_Switch(file, &p->with_torsion, "einschl. Torsion") &&
           Field_Switch(file, &p->with_warping, "einschl. Wölbkraft") &&
           Field_Switch(file, &p->with_ct, "einschl. c/t-Nachweis") && Field_Line_End(file);
}

// A catalogue profile's outline (sloped flanges, radii, the catalogue's
// section values) belongs to its name: the roads that take the section by
// its name and those that take the file's plates verify one section only
// when the plates are the catalogue's. A record whose type or plates differ
// from its catalogue entry describes no section and is refused; radii that
// differ are the catalogue's, noted; a name the catalogue does not hold is
// noted, its dimensions stay. A name written otherwise than the catalogue
// holds it (UPN200, HE 200 B) is the catalogue's (U200, HE200B), noted.
// Messages name the profile as the file does; a refusal names the line of the
// profile's type and dimensions.
static int _Take_Catalogue_Profile(FILE* file, Position_Record* p)
{
    if (p->profile.kind != PROFILE_ROLLED) return 1;
    char name[PROFILE_NAME_SIZE];
    snprintf(name, sizeof name, "%s", p->profile.name);
    Trim_Blanks_In_Place(name);
    // The database and PROFIL are one catalogue: the section's record is
    // checked against its row, so that a record removed, doubled or damaged
    // never lets the line model build the plates instead without a word.
    char why[256];
    p->rolled_database = Profil_Catalogue_Section_State(name, why, sizeof why);
    memcpy(p->read_profile_name, name, sizeof name);
    p->catalogue_name_taken = Library_Catalogue_Name(p->profile.name);
    Catalogue_Difference d;
    switch (Profile_Agree_with_Catalogue(&p->profile, &d)) {
    case CATALOGUE_NAME_UNKNOWN:
        p->catalogue_missing = 1;
        return 1;
    case CATALOGUE_RADII_TAKEN:
        p->radii_taken = d.radii;
        p->read_r = d.read_r;
        p->read_r2 = d.read_r2;
        return 1;
    case CATALOGUE_TYPE_DIFFERS: {
        char read_type[PROFILE_NAME_SIZE], named_type[PROFILE_NAME_SIZE];
        snprintf(read_type, sizeof read_type, "%s", Profile_Type_Name(p->profile.type));
        snprintf(named_type, sizeof named_type, "%s", Profile_Type_Name(d.catalogue_type));
        Trim_Blanks_In_Place(read_type);
        Trim_Blanks_In_Place(named_type);
        Field_Refuse_At_Mark(file, Profile_Dimension_Mark(), "Profil",
                             "Katalogprofil \"%s\" ist ein %s, die Positionsdatei nennt Profiltyp %d (%s)", name,
                             named_type, p->profile.type, read_type);
        return 0;
    }
    case CATALOGUE_PLATE_DIFFERS:
        Field_Refuse_At_Mark(file, Profile_Dimension_Mark(), "Profil",
                             "Katalogprofil \"%s\" passt nicht zu seinen Abmessungen: %s = %g%s in der "
                             "Positionsdatei, %g%s im Katalog",
                             name, d.field, d.record_value, d.unit, d.catalogue_value, d.unit);
        return 0;
    default:
        return 1;
    }
}

// The user's partial factors of the cross-section, member and net-section
// checks divide the resistances (EN 1993-1-1 6.1, EN 1999-1-1 6.1.3): no
// Eurocode part and no national annex uses less than 1.0, so a factor below
// it (or no number) is refused, naming the factor's line in the file, as is
// one above RESISTANCE_FACTOR_MAX (lib/fieldclamp.h). The annex's factors
// replace what the file holds.
static bool _Partial_Factors_Usable(FILE* file, const GammaM_Record* g)
{
    if (g->genormt) return true;
    const struct { const char* name; double value; } factors[] = {
        {"gamma_M0", g->gamma_M0}, {"gamma_M1", g->gamma_M1}, {"gamma_M2", g->gamma_M2}};
    for (const auto& f : factors) {
        if (Resistance_Factor_Usable(f.value)) continue;
        char text[FACTOR_TEXT_SIZE];
        Factor_Text(f.value, text);
        Field_Refuse(file, "Teilsicherheitsbeiwert %s = %s %s", f.name, text,
                     Resistance_Factor_Fault(f.value, RESISTANCE_FACTOR_MAX));
        return false;
    }
    return true;
}

// The record version line, the partial factors, the material kind and block.
static int _Read_Head(FILE* file, Position_Record* p, int version)
{
    if (GammaM_Read(file, &p->gamma_m)) return 0;
    if (!_Partial_Factors_Usable(file, &p->gamma_m)) return 0;
    Field_Block("Materialart");
    Field_By_Lines(version == POSITION_VERSION);
    if (!Field_Int(file, &p->material_kind, "Materialart") ||
        !_Code_In_Range(file, p->material_kind, MATERIAL_KIND_ALUMINIUM, "Materialart") ||
        !Field_Line_End(file))
        return 0;
    if (Material_Read(file, &p->material)) return 0;
    // The grade and a user's values are judged with the family the position
    // gives them (as Prepare_Position_Data sets it), on the line they stand:
    // a grade outside the family's table names no material and is refused
    // (Material_Refuse_Grade), as in every file that holds a material block.
    p->material.family = p->material_kind == MATERIAL_KIND_ALUMINIUM ? MATERIAL_ALUMINIUM : MATERIAL_STEEL;
    return Material_Refuse_User_Values(file, &p->material, "Material", "");
}

// The profile's copy of the material, which the position's replaces when it
// is prepared, is bounded as the position's is, with its family, on the line
// of its field in the profile's block (the last material block read).
static int _Profile_Material_Usable(FILE* file, Position_Record* p)
{
    p->profile.material.family = p->material.family;
    char name[PROFILE_NAME_SIZE], what[PROFILE_NAME_SIZE + 16];
    memcpy(name, p->profile.name, sizeof name);
    name[PROFILE_NAME_SIZE - 1] = 0;
    Trim_Blanks_In_Place(name);
    snprintf(what, sizeof what, "Profil \"%s\"", name);
    return Material_Refuse_User_Values(file, &p->profile.material, "Profil", what);
}

// A standard material's strengths hold for the thicknesses their rows give
// (an alloy's of EN 1999-1-1, a steel's of EN 1993-1-1 Table 3.1 up to 80 mm,
// a stainless steel's of EN 1993-1-4 Table 2.1 by product form): a plate that
// no row covers has no strength, and the position is refused with the reason.
static int _Strengths_Cover_Plates(const Position_Record* p)
{
    Material_Record m = p->material;
    if (!Material_Values_for_Section(&m, &p->profile, nullptr, 0, "") || !Material_Thickness_Refusal()[0])
        return 1;
    Set_Position_Read_Refusal("%s", Material_Thickness_Refusal());
    return 0;
}

static int _Read_Record(FILE* file, Position_Record* p, int* version_read)
{
    _Clear(p);
    int version;
    // A new position's file carries a negative version: it starts from the defaults.
    const int start = Field_Block_Start(file, "Positionssatz", nullptr, POSITION_VERSION, s_read_kind, &version,
                                        FIELD_VERSION_NEGATIVE_BLANK);
    *version_read = start ? version : -1;
    if (start == 2) {
        Position_Set_Defaults(p);
        return 2;
    }
    if (!start || !_Read_Head(file, p, version)) return 1;
    Profile_Clear(&p->profile);
    _Clear_Methods(p);
    if (Profile_Read(file, &p->profile)) {
        // A damaged section object file is named with its own line.
        if (QImport_Check_Refusal()[0]) Set_Position_Read_Refusal("%s", QImport_Check_Refusal());
        return 1;
    }
    if (!_Profile_Material_Usable(file, p)) return 1;
    if (!Position_Profile_Type_Verified(p->profile.kind, p->profile.type)) {
        Set_Position_Read_Refusal("Profiltyp %d (Trapezprofil) kann nicht nachgewiesen werden",
                                  p->profile.type);
        return 1;
    }
    if (!_Take_Catalogue_Profile(file, p)) return 1;
    if (!_Read_Methods(file, p, version)) return 1;
    if (_Read_Settings(file, p, version)) return 1;
    Prepare_Position_Data(p, nullptr, 0);
    if (!_Strengths_Cover_Plates(p)) return 1;
    return 0;
}

// The file of a record of this version ends as its writer ended it: every
// line with its line end, the annex's block after the record too. A file that
// stops inside its last line was cut there: inside the settings line's last
// field ("1.2" of "1.200000"), which would be read as a value, or inside the
// annex's block. Read as a whole file, the block itself must stand as the
// writer, which always writes it, wrote it: without it (cut after the settings
// line, or its key line deleted), with a token after the key or the name, or
// with a line doubled before it, the file would be read as "Deutschland"
// without a word. The record alone, ended, is a whole record. An older
// version's file is read as it stands (older files have no annex's block).
static int _Ended_As_Written(FILE* file, int version, bool whole_file)
{
    if (version != POSITION_VERSION) return 1;
    const long here = ftell(file);
    if (here < 0 || fseek(file, 0, SEEK_END) != 0) return 1;
    const long end = ftell(file);
    fseek(file, here, SEEK_SET);
    if (!Field_Stream_Line_Ended(file, end == here ? "Einstellungen" : "Nationaler Anhang")) return 0;
    return !whole_file || NAD_Check_Position_Block(file);
}

// No check of this program verifies a trapezoid profile (it has no plate
// model of its inclined webs for the classification): a position with one
// would end in a print list without a single verified combination. An
// imported section brings its own outline.
int Position_Profile_Type_Verified(int kind, int type)
{
    return kind == PROFILE_IMPORTED || type != PROFILE_TRAPEZOID;
}

// Every field is read strictly; a refused file leaves the reason of its first
// fault (line, block, token, what was expected) in Position_Read_Refusal.
static int _Read_Position(FILE* file, Position_Record* p, bool whole_file)
{
    Set_Position_Read_Refusal("%s", "");
    QImport_Clear_Refusal();
    if (!file || !p) return 1;
    Field_Clear();
    int version = -1;
    int r = _Read_Record(file, p, &version);
    if (r == 0 && !_Ended_As_Written(file, version, whole_file)) r = 1;
    if (r == 1 && !Position_Read_Refusal()[0]) Set_Position_Read_Refusal("%s", Field_Refusal());
    return r;
}

int Read_Position_Record(FILE* file, Position_Record* p)
{
    return _Read_Position(file, p, false);
}

int Read_Position_File(FILE* file, Position_Record* p)
{
    return _Read_Position(file, p, true);
}
