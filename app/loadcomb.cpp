// loadcomb.cpp - load combinations of the position: allocation, file block and
// the input-protocol table.
// The list always holds at least one combination once allocated. Names are
// one word in the file (blanks stored as '~') and read bounded to the record's
// 48 bytes; the count is bounded before anything is allocated.
#include "app/loadcomb.h"

#include "app/posrecord.h"
#include "app/printhead.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "lib/fieldread.h"
#include "lib/memhelp.h"
#include "lib/texttools.h"
#include "platform/qeltgrft.h"
#include "verify/sectiondata.h"
#include "verify/verifyprot.h"

#include <cmath>
#include <cstring>
#include <string>

// Columns of the file block, the print table and the page, in their order.
enum { COL_N, COL_MY, COL_VZ, COL_MZ, COL_VY, COL_TT, COL_TW, COL_B, COLUMN_COUNT };
// A displayed value counts as present above this magnitude.
static const double SHOWN = 0.01;
// More combinations than this are printed as a table.
static const int LINE_FORM_LIMIT = 4;
// Values on one line of the line form.
static const int VALUES_PER_LINE = 5;

// Every decision about a force of a combination takes the one rule of
// negligible forces of the checks (verify/verifyprot.h: 10 N, 100 N·mm,
// 1000 N·mm²; a NaN counts), so that a combination counted as loaded is one
// the checks verify, and one they leave unverified is named.
static bool _Force(double value)
{
    return Force_Counts(value, FORCE_KIND_FORCE) != 0;
}

static bool _Moment(double value)
{
    return Force_Counts(value, FORCE_KIND_MOMENT) != 0;
}

static bool _Bimoment(double value)
{
    return Force_Counts(value, FORCE_KIND_BIMOMENT) != 0;
}

int Position_Warping_Rule(const Position_Record* p)
{
    // The record's own section values (the engine's, the catalogue's or the
    // import's, mm) stand for the model; a record without them (a catalogue
    // row without I_omega) leaves it to the types.
    const Profile_Record& r = p->profile;
    const bool known = r.I_T > 0 && (r.I_w > 0 || r.kind == PROFILE_IMPORTED);
    const int model_free = known ? Warping_Free_Values(r.I_w * 1e-6, r.I_T * 1e-4, WARPING_TEST_LENGTH_CM) : -1;
    return Section_Warping_Rule(r.kind, r.type, model_free);
}

int Position_Warping_Neglected(const Position_Record* p)
{
    return Position_Warping_Rule(p) == WARPING_AS_ST_VENANT;
}

double Position_Force_Axes_Angle(const Position_Record* p)
{
    return p && p->principal_axes ? p->profile.alpha * M_PI / 180.0 : 0.0;
}

void Turn_to_Section_Axes(double angle, double* y, double* z)
{
    if (angle == 0) return;
    const double co = cos(angle), si = sin(angle), a = *y, b = *z;
    *y = co * a - si * b;
    *z = co * b + si * a;
}

double Shear_Centre_Moment(double angle, double y_M, double z_M, double V_y, double V_z)
{
    Turn_to_Section_Axes(angle, &V_y, &V_z);
    return z_M * V_y - y_M * V_z;
}

// The bits of the given forces of a combination by the rule of negligible
// forces.
static unsigned _Given(const Load_Combination& c)
{
    unsigned bits = 0;
    if (_Force(c.N)) bits |= DROP_N;
    if (_Moment(c.M_y)) bits |= DROP_M_Y;
    if (_Moment(c.M_z)) bits |= DROP_M_Z;
    if (_Force(c.V_y)) bits |= DROP_V_Y;
    if (_Force(c.V_z)) bits |= DROP_V_Z;
    if (_Moment(c.T_t)) bits |= DROP_T_T;
    if (_Moment(c.T_w)) bits |= DROP_T_W;
    if (_Bimoment(c.B)) bits |= DROP_B;
    return bits;
}

static bool _Row_Exists(const Position_Record* p, int row)
{
    return p && p->combinations && row >= 0 && row < p->combination_count;
}

// The one decision over the given forces (loadcomb.h). The torque about the
// shear centre that St. Venant shear carries: the given T_t; with the
// total-torsion flag the shear forces act in the centroid, so their moment
// about the shear centre is torsion as well, T = T_t - y_M V_z + z_M V_y
// (forces and lever arms about the section axes; y_M, z_M the shear centre
// of the model whose shear stresses the road adds, the line model's in the
// decision the run stores), less the warping torque T_omega where the
// position carries warping. A closed hollow section neglects warping (EN
// 1993-1-1 6.2.7(7)) and carries the whole torque T_Ed = T_t,Ed +
// T_omega,Ed (6.2.7(2)) by St. Venant shear: its given T_omega is added to
// T_t. With the total-torsion flag the given T may hold T_omega
// already or not; the section carries the larger of both readings whatever
// their signs, |T| + |T_omega| (signed as T, or as T_omega where T is 0), so
// that T_omega is never taken off a torque it may not be part of.
Force_Decision Load_Forces_Decide_About(const Position_Record* p, const Load_Combination* combination,
                                        double y_M, double z_M)
{
    Force_Decision d{};
    if (!p || !combination) return d;
    const Load_Combination& c = *combination;
    d.given = _Given(c);
    d.warping_rule = Position_Warping_Rule(p);
    d.torsion = p->with_torsion != 0;
    const bool torsion = p->with_torsion != 0;
    const bool warps = d.warping_rule == WARPING_CARRIED;
    const bool closed = d.warping_rule == WARPING_AS_ST_VENANT;
    const bool warping = torsion && p->with_warping && warps;
    d.carried = d.given & (DROP_N | DROP_M_Y | DROP_M_Z | DROP_V_Y | DROP_V_Z);
    // The torque of T_t and, with the total-torsion flag, of the shear forces.
    double shear = 0;
    if (p->total_torsion)
        shear = Shear_Centre_Moment(Position_Force_Axes_Angle(p), y_M, z_M, c.V_y, c.V_z);
    const double torque = c.T_t + shear;
    const unsigned torque_bits = _Moment(torque) ? DROP_T_T : 0;
    // The warping forces: the section's rule first, whatever the switches.
    if (warps) {
        if (warping) d.carried |= d.given & (DROP_T_W | DROP_B);
        else d.switched_off |= d.given & (DROP_T_W | DROP_B);
    } else {
        d.unwarped |= d.given & DROP_B;
        if (closed) {
            if (torsion) d.as_torque |= d.given & DROP_T_W;
            else d.switched_off |= d.given & DROP_T_W;
        } else {
            d.unwarped |= d.given & DROP_T_W;
        }
    }
    if (torsion) {
        d.as_torque |= torque_bits | (d.given & DROP_T_T);
        d.torque = torque - (warping && p->total_torsion ? c.T_w : 0.0);
        if (d.as_torque & DROP_T_W) {
            const double sign = _Moment(torque) ? torque : c.T_w;
            d.torque = p->total_torsion ? copysign(fabs(torque) + fabs(c.T_w), sign) : torque + c.T_w;
        }
    } else {
        d.switched_off |= torque_bits;
    }
    if (d.carried & DROP_T_W) d.T_w = c.T_w;
    if (d.carried & DROP_B) d.B = c.B;
    return d;
}

Force_Decision Load_Forces_Decide(const Position_Record* p, const Load_Combination* combination)
{
    if (!p) return Force_Decision{};
    return Load_Forces_Decide_About(p, combination, p->profile.y_M, p->profile.z_M);
}

Force_Decision Load_Combination_Decide(const Position_Record* p, int row)
{
    if (!_Row_Exists(p, row)) return Force_Decision{};
    return Load_Forces_Decide(p, &p->combinations[row]);
}

unsigned Force_Column_Bit(int column)
{
    static const unsigned BITS[COLUMN_COUNT] = {DROP_N, DROP_M_Y, DROP_V_Z, DROP_M_Z, DROP_V_Y, DROP_T_T, DROP_T_W, DROP_B};
    return column >= 0 && column < COLUMN_COUNT ? BITS[column] : 0;
}

unsigned Force_Decision_Shown(const Force_Decision& d)
{
    return d.carried | d.as_torque;
}

unsigned Force_Decision_Omitted(const Force_Decision& d)
{
    return d.switched_off | d.unwarped;
}

Dropped_Forces Decision_Dropped_Forces(const Force_Decision& d)
{
    Dropped_Forces dropped{};
    dropped.forces[d.torsion ? DROP_WARPING_SWITCH : DROP_TORSION_SWITCH] = d.switched_off;
    dropped.forces[d.warping_rule == WARPING_AS_ST_VENANT ? DROP_WARPING_NEGLECTED : DROP_NO_WARPING_SECTION] =
        d.unwarped;
    return dropped;
}

int Dropped_Any(const Dropped_Forces& dropped, unsigned causes)
{
    for (int k = 0; k < DROP_CAUSES; k++)
        if ((causes & (1u << k)) && dropped.forces[k]) return 1;
    return 0;
}

const char* Dropped_Cause_Text(int cause)
{
    static const char* const CAUSES[DROP_CAUSES] = {
        "einschl. Torsion nicht gewählt", "einschl. Wölbkraft nicht gewählt",
        "Spannungsebene ohne Schub und Torsion", "vorgegebene Querschnittswerte",
        "Dehnungsiteration ohne Verwölbungsgleichgewicht",
        SECTION_CLOSED_WARPING_REASON, SECTION_NO_WARPING_REASON};
    return cause >= 0 && cause < DROP_CAUSES ? CAUSES[cause] : "";
}

struct Dropped_Name {
    unsigned bit;
    const char *print, *plain;
};
static const Dropped_Name DROPPED_NAMES[] = {
    {DROP_N, "N", "N"},           {DROP_M_Y, "M╬\\y╬r", "M_y"},  {DROP_M_Z, "M╬\\z╬r", "M_z"},
    {DROP_V_Y, "V╬\\y╬r", "V_y"}, {DROP_V_Z, "V╬\\z╬r", "V_z"},  {DROP_T_T, "T╬\\t╬r", "T_t"},
    {DROP_T_W, "T╬\\ð╬r", "T_omega"}, {DROP_B, "B", "B"}};

std::string Dropped_Forces_Text(const Dropped_Forces& dropped, unsigned causes, bool plain)
{
    std::string text;
    for (int k = 0; k < DROP_CAUSES; k++) {
        if (!(causes & (1u << k)) || !dropped.forces[k]) continue;
        if (!text.empty()) text += "; ";
        const char* separator = "";
        for (const Dropped_Name& name : DROPPED_NAMES) {
            if (!(dropped.forces[k] & name.bit)) continue;
            text += separator;
            text += plain ? name.plain : name.print;
            separator = ", ";
        }
        text += std::string(" (") + Dropped_Cause_Text(k) + ")";
    }
    return text;
}

Force_Decision Load_Combination_Decision(const Position_Record* p, int row)
{
    if (!_Row_Exists(p, row)) return Force_Decision{};
    if (p->results && row < p->result_count && p->result_count == p->combination_count &&
        p->results[row].decided)
        return p->results[row].decision;
    return Load_Combination_Decide(p, row);
}

void Store_Force_Decisions(Position_Record* p)
{
    if (!p || !p->results || !p->combinations || p->result_count != p->combination_count) return;
    for (int row = 0; row < p->result_count; row++) {
        p->results[row].decision = Load_Combination_Decide(p, row);
        p->results[row].decided = 1;
    }
}

double Load_Combination_Torque(const Position_Record* p, int row)
{
    return Load_Combination_Decision(p, row).torque;
}

int Load_Combination_Has_Loads(const Position_Record* p, int row)
{
    // The loads the switches let through: the section's refusals among them,
    // its own line names them.
    const Force_Decision d = Load_Combination_Decision(p, row);
    return Force_Decision_Shown(d) || d.unwarped ? 1 : 0;
}

int Position_Section_Warps(const Position_Record* p)
{
    return Position_Warping_Rule(p) == WARPING_CARRIED;
}

unsigned Load_Combination_Switched_Off(const Position_Record* p, int row)
{
    return Load_Combination_Decision(p, row).switched_off;
}

unsigned Load_Combination_Unwarped(const Position_Record* p, int row)
{
    return Load_Combination_Decision(p, row).unwarped;
}

int Load_Combination_to_Check(const Position_Record* p, int row)
{
    // A bimoment alone on a section without warping resistance is refused;
    // its combination is listed with the line that says so, never left out.
    const Force_Decision d = Load_Combination_Decision(p, row);
    return Force_Decision_Shown(d) || Force_Decision_Omitted(d) ? 1 : 0;
}

void Alloc_Load_Combinations(Position_Record* position, int n)
{
    if (!position) return;
    if (position->combinations) Mem_Free(__FILE__, __LINE__, "null", position->combinations);
    position->combinations = nullptr;
    position->unit_system = 0;
    position->principal_axes = 0;
    position->total_torsion = 0;
    int count = n > 1 ? n : 1;
    position->combinations = (Load_Combination*)Mem_Calloc(__FILE__, __LINE__, "null", count,
                                                           (int)sizeof(Load_Combination));
    if (!position->combinations) Memory_Shortage_Abort();
    position->combination_count = count;
    for (int i = 0; i < count; i++) strcpy(position->combinations[i].name, " ");
}

void Copy_Load_Combinations(const Position_Record* source, Position_Record* target)
{
    if (!source || !target || source == target) return;
    Alloc_Load_Combinations(target, source->combination_count);
    target->unit_system = source->unit_system;
    target->principal_axes = source->principal_axes;
    target->total_torsion = source->total_torsion;
    memcpy(target->combinations, source->combinations,
           sizeof(Load_Combination) * (size_t)source->combination_count);
}

int Write_Load_Combinations(FILE* file, Position_Record* position)
{
    if (!file || !position) return 1;
    if (fprintf(file, " %d\n %d\n", (int)LOAD_COMBINATION_VERSION, position->combination_count) < 0)
        return 1;
    for (int i = 0; i < position->combination_count; i++) {
        Load_Combination* c = &position->combinations[i];
        char word[LOAD_COMBINATION_NAME_SIZE];
        memcpy(word, c->name, sizeof word);
        word[sizeof word - 1] = 0;
        Pad_to_Width(word, LOAD_COMBINATION_NAME_WIDTH + 1);
        Blank_to_Tilde(word);
        Trim_Blanks_In_Place(c->name);
        if (fprintf(file, " %s\n", word) < 0) return 1;
        if (fprintf(file, " %lf %lf %lf", c->N, c->M_y, c->V_z) < 0) return 1;
        if (fprintf(file, " %lf %lf %lf", c->M_z, c->V_y, c->T_t) < 0) return 1;
        if (fprintf(file, " %lf %lf\n", c->T_w, c->B) < 0) return 1;
    }
    if (fprintf(file, " %d %d %d\n", position->unit_system, position->principal_axes,
                position->total_torsion) < 0)
        return 1;
    return 0;
}

// The name of a combination: one word. A word that is a number stands where a
// name belongs when the count is larger than the combinations that follow or
// the forces came first; the writer pads every name with '~', so no name it
// writes is a number.
static int _Read_Name(FILE* file, Load_Combination* c, int index, int count, int by_lines)
{
    char field[48];
    snprintf(field, sizeof field, "Name der Lastkombination %d", index + 1);
    if (!Field_Text_Word(file, c->name, LOAD_COMBINATION_NAME_SIZE, LOAD_COMBINATION_NAME_SIZE - 1,
                         TEXT_REFUSE_LONGER, field))
        return 0;
    char* end = nullptr;
    strtod(c->name, &end);
    if (by_lines && end != c->name && *end == 0)
        return Field_Refuse(file, "erwartet wird %s von %d, \"%s\" ist eine Zahl", field, count,
                            c->name);
    if (!Field_Line_End(file)) return 0;
    Tilde_to_Blank(c->name);
    Trim_Blanks_In_Place(c->name);
    return 1;
}

// No member carries more than its plastic resistance: the largest section the
// profile reader admits (plates of 100 m, f_y below 1000 N/mm²) resists
// N_pl < 1e13 N, M_pl < 1e18 N·mm and a bimoment below 1e23 N·mm². A force
// beyond FORCE_LIMIT (in the file's N, N·mm, N·mm²) is no load of a member; up
// to it the stresses and their squares (von Mises) stay finite numbers.
static const double FORCE_LIMIT = 1e30;

int Load_Combination_Force_Usable(double value)
{
    return fabs(value) <= FORCE_LIMIT;   // false for a NaN
}

// The forces of a combination in the order of the file block.
static const char* const FORCE_NAMES[COLUMN_COUNT] = {"N", "M_y", "V_z", "M_z", "V_y", "T_t", "T_w", "B"};

int Load_Combination_Force_Beyond_Limit(const Position_Record* position, int* row, const char** force,
                                        double* value)
{
    if (!position) return 0;
    for (int i = 0; i < position->combination_count; i++) {
        const Load_Combination& c = position->combinations[i];
        const double values[COLUMN_COUNT] = {c.N, c.M_y, c.V_z, c.M_z, c.V_y, c.T_t, c.T_w, c.B};
        for (int k = 0; k < COLUMN_COUNT; k++) {
            if (Load_Combination_Force_Usable(values[k])) continue;
            *row = i;
            *force = FORCE_NAMES[k];
            *value = values[k];
            return 1;
        }
    }
    return 0;
}

// "nan" and "inf" read as numbers, but no check can verify such a force: the
// combination is refused with the name of the force, and so is a force beyond
// FORCE_LIMIT, whose stresses would print as "inf" or "nan".
static int _Read_Forces(FILE* file, Load_Combination* c, int index)
{
    double* const values[COLUMN_COUNT] = {&c->N, &c->M_y, &c->V_z, &c->M_z, &c->V_y, &c->T_t, &c->T_w, &c->B};
    for (int k = 0; k < COLUMN_COUNT; k++) {
        char field[96];
        snprintf(field, sizeof field, "Lastkombination %d (%s): %s", index + 1, c->name, FORCE_NAMES[k]);
        if (!Field_Real(file, values[k], field)) return 0;
        if (!std::isfinite(*values[k]))
            return Field_Refuse(file, "%s = %lf ist keine endliche Zahl", field, *values[k]);
        if (fabs(*values[k]) > FORCE_LIMIT) {
            char reason[256];
            Range_Refusal(reason, sizeof reason, field, *values[k], "", -FORCE_LIMIT, FORCE_LIMIT, RANGE_CLOSED);
            return Field_Refuse(file, "%s", reason);
        }
    }
    return Field_Line_End(file);
}

// Each field strictly (lib/fieldread); version 0 line by line as written.
int Read_Load_Combinations(FILE* file, Position_Record* position)
{
    if (!file || !position) return 1;
    int version, count;
    if (!Field_Block_Start(file, "Lastkombinationen", nullptr, LOAD_COMBINATION_VERSION, DATA_VERSION_INPUT,
                           &version))
        return 1;
    const int by_lines = version == LOAD_COMBINATION_VERSION;
    if (!Field_Int(file, &count, "Anzahl")) return 1;
    if (count < 0 || count > LOAD_COMBINATION_LIMIT) {
        Field_Refuse_Range(file, "Anzahl", count, 0, LOAD_COMBINATION_LIMIT);
        return 1;
    }
    if (!Field_Line_End(file)) return 1;
    Alloc_Load_Combinations(position, count);
    for (int i = 0; i < count; i++) {
        Load_Combination* c = &position->combinations[i];
        if (!_Read_Name(file, c, i, count, by_lines) || !_Read_Forces(file, c, i)) return 1;
    }
    // The total-torsion flag is kept as stored: it says where the user's
    // shear forces and T_t act.
    return Field_Code(file, &position->unit_system, "Einheitensystem", UNITS_KN_KNM, UNITS_N_NM) &&
                   Field_Switch(file, &position->principal_axes, "Hauptachsen") &&
                   Field_Switch(file, &position->total_torsion, "Gesamttorsion") && Field_Line_End(file)
               ? 0
               : 1;
}

// ---------------------------------------------------------------------------
// Input protocol
// ---------------------------------------------------------------------------

struct Display_Units {
    double force, moment, bimoment;
    const char* line_unit[3];    // force, moment, B
    const char* table_unit[3];
};

static Display_Units _Units_of(int unit_system)
{
    switch (unit_system) {
    case UNITS_KN_KNM:
        return {0.001, 1e-6, 1e-9, {"kN", "kNm", "kNm²"}, {" kN  ", "kNm  ", "kNm² "}};
    case UNITS_KN_KNCM:
        return {0.001, 1e-4, 1e-5, {"kN", "kNcm", "kNcm²"}, {" kN  ", "kNcm ", "kNcm²"}};
    case UNITS_N_NM:
        return {1.0, 0.001, 1e-6, {"N", "Nm", "Nm²"}, {" N   ", " Nm  ", " Nm² "}};
    default:
        return {1.0, 1.0, 1.0, {"", "", ""}, {"", "", ""}};
    }
}

// 0 force, 1 moment, 2 bimoment.
static int _Kind_of(int column)
{
    if (column == COL_N || column == COL_VZ || column == COL_VY) return 0;
    return column == COL_B ? 2 : 1;
}

static double _Displayed(const Load_Combination* c, int column, const Display_Units* u)
{
    static const double Load_Combination::*FIELDS[COLUMN_COUNT] = {
        &Load_Combination::N,   &Load_Combination::M_y, &Load_Combination::V_z,
        &Load_Combination::M_z, &Load_Combination::V_y, &Load_Combination::T_t,
        &Load_Combination::T_w, &Load_Combination::B};
    const double factor[3] = {u->force, u->moment, u->bimoment};
    return c->*FIELDS[column] * factor[_Kind_of(column)];
}

// The text of a shown force: a force that is no finite number (a value typed
// beyond the range of a double once its unit was taken off, 1e306 kN =
// 1e309 N) is one no verification takes, and it shows as refused, never as
// "inf" or "nan". A finite force prints as it is, in exponent form when large.
static const char* const FORCE_REFUSED = "abgelehnt";
static const char* _Force_Text(double displayed)
{
    return std::isfinite(displayed) ? Oli_Force_Text(displayed) : FORCE_REFUSED;
}

// The axis label of a column (y, z or the principal-axis letters of the font).
static const char* _Axis_Label(int column, const char* y, const char* z)
{
    return column == COL_MY || column == COL_VY ? y : z;
}

Oli_Typed Load_Combination_Printed_Name(const Load_Combination* c)
{
    char name[LOAD_COMBINATION_NAME_SIZE];
    memcpy(name, c->name, LOAD_COMBINATION_NAME_SIZE);
    name[LOAD_COMBINATION_NAME_SIZE - 1] = 0;
    Trim_Blanks_In_Place(name);
    return Oli_Typed_Text(name);
}

// A combination whose forces all lie below the negligible limits is no load
// and gets no check: its echo says so, so that it never leaves the list
// without a line (the final result names it too).
static const char UNLOADED_TEXT[] = "ohne Belastung (Schnittgrößen unter den Grenzen vernachlässigbarer Kräfte)";

// The names of the columns in the print font ("%s" the axis label).
static const char* const COLUMN_NAMES[COLUMN_COUNT] = {"N╬\\Ed╬r",    "M╬\\%s,Ed╬r", "V╬\\%s,Ed╬r",
                                                       "M╬\\%s,Ed╬r", "V╬\\%s,Ed╬r", "T╬\\t,Ed╬r",
                                                       "T╬\\ð,Ed╬r",  "B╬\\Ed╬r"};

// "name = value unit" of a column's force as typed; a refused value (no
// finite number) has no unit.
static std::string _Force_Item(const Load_Combination* c, int column, const Display_Units* u, const char* y,
                               const char* z)
{
    char name[32], item[96];
    snprintf(name, sizeof name, COLUMN_NAMES[column], _Axis_Label(column, y, z));
    const double value = _Displayed(c, column, u);
    if (std::isfinite(value))
        snprintf(item, sizeof item, "%s = %s %s", name, _Force_Text(value), u->line_unit[_Kind_of(column)]);
    else
        snprintf(item, sizeof item, "%s = %s", name, _Force_Text(value));
    return item;
}

// The given forces of a row that its decision leaves out, with their values
// as typed and their cause, "T_t,Ed = 8.00 kNm (einschl. Torsion nicht
// gewählt); B_Ed = 0.50 kNm² (Hohlprofil ...)", the words of the refusal line
// the row's check prints (Dropped_Forces_Text); "" when nothing is left out.
// A torque that only the shear forces make (the total-torsion flag) is named
// without a value: the row typed none.
static std::string _Omitted_Text(const Load_Combination* c, const Force_Decision& d, const Display_Units* u,
                                 const char* y, const char* z)
{
    const Dropped_Forces dropped = Decision_Dropped_Forces(d);
    std::string text;
    for (int cause = 0; cause < DROP_CAUSES; cause++) {
        if (!dropped.forces[cause]) continue;
        if (!text.empty()) text += "; ";
        const char* separator = "";
        for (int k = 0; k < COLUMN_COUNT; k++) {
            if (!(dropped.forces[cause] & Force_Column_Bit(k))) continue;
            text += separator;
            if (d.given & Force_Column_Bit(k)) {
                text += _Force_Item(c, k, u, y, z);
            } else {
                char name[32];
                snprintf(name, sizeof name, COLUMN_NAMES[k], _Axis_Label(k, y, z));
                text += name;
            }
            separator = ", ";
        }
        text += std::string(" (") + Dropped_Cause_Text(cause) + ")";
    }
    return text.empty() ? text : "nicht berücksichtigt: " + text;
}

// Whether the row shows a value in one of the shown columns: a force its
// decision carries whose displayed value is above SHOWN (a NaN too).
static bool _Shows_Value(const Load_Combination* c, const Force_Decision& d, const bool* shown,
                         const Display_Units* u)
{
    for (int k = 0; k < COLUMN_COUNT; k++)
        if (shown[k] && (Force_Decision_Shown(d) & Force_Column_Bit(k)) && !(fabs(_Displayed(c, k, u)) <= SHOWN))
            return true;
    return false;
}

static void _Print_Table(Position_Record* position, FILE* print, const bool* shown,
                         const Display_Units* u, const char* y, const char* z)
{
    static const char* TITLES[COLUMN_COUNT] = {
        "      N╬\\Ed╬r  ",    "     M╬\\%s,Ed╬r ", "     V╬\\%s,Ed╬r ", "     M╬\\%s,Ed╬r ",
        "     V╬\\%s,Ed╬r ", "     T╬\\t,Ed╬r ",   "     T╬\\ð,Ed╬r ",  "      B╬\\Ed╬r  "};
    Para_EndText(print);
    fprintf(print, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n4.5\n");
    fprintf(print, " Lk    ");
    for (int k = 0; k < COLUMN_COUNT; k++)
        if (shown[k]) fprintf(print, TITLES[k], _Axis_Label(k, y, z));
    fprintf(print, "\n       ");
    for (int k = 0; k < COLUMN_COUNT; k++)
        if (shown[k]) fprintf(print, "     %5s ", u->table_unit[_Kind_of(k)]);
    fprintf(print, "\n");
    for (int i = 0; i < position->combination_count; i++) {
        const Force_Decision d = Load_Combination_Decision(position, i);
        const bool unloaded = !Load_Combination_to_Check(position, i);
        const Load_Combination* c = &position->combinations[i];
        const std::string omitted = _Omitted_Text(c, d, u, y, z);
        // A row of forces that are all left out shows why in place of its
        // values, as an unloaded one; another one names them on a line of
        // its own below.
        const bool values = !unloaded && (omitted.empty() || _Shows_Value(c, d, shown, u));
        fprintf(print, " %-4d", i + 1);
        if (unloaded) fprintf(print, " %s", UNLOADED_TEXT);
        else if (!values) fprintf(print, " %s", omitted.c_str());
        for (int k = 0; k < COLUMN_COUNT && values; k++)
            if (shown[k]) fprintf(print, " %10s", _Force_Text(_Displayed(c, k, u)));
        const Oli_Typed name = Load_Combination_Printed_Name(c);
        if (!name.empty()) fprintf(print, "  %s", name.c_str());
        fprintf(print, "\n");
        if (values && !omitted.empty()) fprintf(print, "      %s\n", omitted.c_str());
    }
    fprintf(print, "#END_OF_TEXT\n");
    OLI_setYPositionCM(print, 1, -0.5);
}

static void _Print_Lines(Position_Record* position, FILE* print, int results_mode,
                         const bool* shown, const Display_Units* u, const char* y, const char* z)
{
    Para_SetTabStep(2, 5.0);
    for (int i = 0; i < position->combination_count; i++) {
        const Force_Decision d = Load_Combination_Decision(position, i);
        const bool unloaded = !Load_Combination_to_Check(position, i);
        const Load_Combination* c = &position->combinations[i];
        Para_Printf(print, "%sLk %d", Print_Line_Prefix, i + 1);
        const Oli_Typed name = Load_Combination_Printed_Name(c);
        if (results_mode != 3 && !name.empty())
            Para_Printf(print, ": ╬t%s\n%s", Oli_Grey_Text(name.c_str()), Print_Line_Prefix);
        else
            Para_Printf(print, ":");
        Para_Printf(print, " ╬t");
        if (unloaded) {
            Para_Printf(print, "%s\n", UNLOADED_TEXT);
            continue;
        }
        int on_line = 0;
        for (int k = 0; k < COLUMN_COUNT; k++) {
            if (!shown[k] || !(Force_Decision_Shown(d) & Force_Column_Bit(k))) continue;
            if (fabs(_Displayed(c, k, u)) <= SHOWN) continue;
            const char* separator = on_line ? ", " : "";
            if (on_line == VALUES_PER_LINE) {
                Para_Printf(print, "\n%s ╬t", Print_Line_Prefix);
                separator = "";
                on_line = 0;
            }
            Para_Printf(print, "%s%s", separator, _Force_Item(c, k, u, y, z).c_str());
            on_line++;
        }
        // The forces the row's check leaves out, with their cause.
        const std::string omitted = _Omitted_Text(c, d, u, y, z);
        if (!omitted.empty()) {
            if (on_line) Para_Printf(print, "\n%s ╬t", Print_Line_Prefix);
            Para_Printf(print, "%s", omitted.c_str());
        }
        Para_Printf(print, "\n");
    }
    Para_ClearTabs();
}

// The symbol of the section beside the forces: "querschnitt_0" with torsion,
// "querschnitt_1" without; forces about the principal axes (their y axis
// named eta) show them on an angle ("querschnitt_winkel_") or labelled on
// any other section ("querschnitt_hauptachsen_"), as the viewer draws them.
static std::string _Section_Symbol(const Position_Record* position, const char* y_letter, bool torsion)
{
    std::string name = "querschnitt_";
    if (strcmp(y_letter, "y") != 0)
        name += position->profile.type == PROFILE_ANGLE ? "winkel_" : "hauptachsen_";
    return name + (torsion ? "0" : "1");
}

void Print_Load_Combinations(Position_Record* position, FILE* print, int results_mode)
{
    if (!position || !print || position->combination_count < 1 || !position->combinations) return;
    if (position->combination_count == 1 && !Load_Combination_to_Check(position, 0)) return;
    const Display_Units u = _Units_of(position->unit_system);

    // A column for each force that some row's decision shows as verified
    // (carried on its own or within the St. Venant torque, a closed hollow
    // section's T_omega too); a force a row's decision leaves out is named
    // with its cause on the row (_Omitted_Text).
    bool shown[COLUMN_COUNT] = {};
    for (int i = 0; i < position->combination_count; i++) {
        const unsigned bits = Force_Decision_Shown(Load_Combination_Decision(position, i));
        for (int k = 0; k < COLUMN_COUNT; k++)
            if ((bits & Force_Column_Bit(k)) && !(fabs(_Displayed(&position->combinations[i], k, &u)) <= SHOWN))
                shown[k] = true;   // NaN too
    }
    const bool warping_note = shown[COL_TW] || shown[COL_B];

    const char* y = "y";
    const char* z = "z";
    Position_Force_Axis_Letters(position, &y, &z);

    if (position->print_control.sketches) {
        Para_EndText(print);
        OLI_storeYPosition(print, 1);
        OLI_setMarginsCM(print, 1, 14.0, 0.0);
        Oli_Ocm_Picture_Block(print, _Section_Symbol(position, y, shown[COL_TT] || warping_note).c_str(), 3.5, 2.5);
        OLI_restoreYPosition(print, 1);
        OLI_setMarginsCM(print, 1, 0.0, 0.0);
    }

    Para_Printf(print, "%s╬HSchnittgrößen bezogen auf die %s\n", Print_Line_Prefix,
                position->principal_axes == 1 ? "Hauptachsen╬r" : "Querschnittsachsen╬r");
    Para_Printf(print,
                "%s╬S╠-erzeugende Kraftgrößen (N, M) wirken im Schwerpunkt, Í-erzeugende "
                "Kraftgrößen (V, T╬\\t╬r╬S) wirken im %s\n",
                Print_Line_Prefix, position->total_torsion == 1 ? "Schwerpunkt" : "Schubmittelpunkt");
    if (warping_note)
        Para_Printf(print, "%s╬SVerwölbungsgrößen (T╬\\ð╬r╬S, B) wirken im Schubmittelpunkt\n",
                    Print_Line_Prefix);

    if (position->combination_count > LINE_FORM_LIMIT)
        _Print_Table(position, print, shown, &u, y, z);
    else
        _Print_Lines(position, print, results_mode, shown, &u, y, z);
}
