// nadec5.cpp - the EN 1995 block of a national annex.
// Defaults: gamma_M of EN 1995-1-1 Table 2.3 (solid timber 1.3, glulam 1.25 in
// the standard, 1.3 as the program ships it), k_mod of Table 3.1 for solid
// timber, k_def of Table 3.2, the deflection limits of Table 7.2. Records of
// older versions take the German switch values when their number is not 0. A
// record whose reading failed carries NAD_VERSION_FAILED and never compares
// equal to another.
#include "nad/nadec5.h"

#include "nad/nadapp.h"
#include "nad/nadio.h"

#include <cstring>

// Fills, saves, loads and compares one timber record, and holds the show flags of its rules.
// Reading sets the defaults first, then takes the version and annex number, then works through
// groups of values in which a higher version adds to what the lower ones have, and last fills
// switches an old section lacks from the annex number. Writing uses the newest layout, so its
// order of values must match the readers step by step. The version in the record steers comparison
// too: it marks a failed reading and exempts old records. The show flags are shared static state,
// filled by the filter before they are asked for.
static const char* EC5_KEY       = " EC5 Parameter";
static const char* OLD_BLOCK_KEY = "#NAD";
static const int   COMPARED_SINCE = 10;   // records before this version count as equal

// Rows are load durations from permanent to very short, columns are service classes 1 to 3, the
// same layout as the record's kmod, which is filled by a plain memory copy. Row 2, column 2 is
// 0.65.
static const double KMOD[5][3] = {
    {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9},
};

// All zero until NAD_EC5_Rule_Filter has run, so flags fetched earlier hide every rule.
static int s_show[NAD_EC5_RULES];

// Returns the record it was given, or null for null, so the call can be chained.
NAD_EC5_Param* NAD_EC5_Defaults(NAD_EC5_Param* r)
{
    if (!r) return nullptr;
    // Clears the annex number and the switches that get no value below; 0 leaves the rules of the
    // German annex off.
    memset(r, 0, sizeof *r);
    r->version         = NAD_EC5_VERSION;
    r->gamma_m_lvl     = 1.2;
    for (double& gamma : r->gamma_m_boards) gamma = 1.3;
    r->gamma_m_punched = 1.25;
    r->gamma_m_steel   = 1.3;
    r->gamma_m_plaster = 1.3;
    r->spare_b         = 1;
    r->gamma_m_solid   = 1.3;
    r->gamma_m_glulam  = 1.3;
    r->gamma_m_accidental = 1.0;
    r->gamma_m_fire    = 1.0;
    memcpy(r->kmod, KMOD, sizeof r->kmod);
    r->kdef[0] = 0.6;
    r->kdef[1] = 0.8;
    r->kdef[2] = 2.0;
    const double deflection[3][2] = {{300, 150}, {200, 100}, {300, 150}};
    memcpy(r->deflection, deflection, sizeof r->deflection);
    r->kcr_switch         = 1;
    r->combination_switch = 1;
    r->kcr_solid          = 0.67;
    r->kcr_other          = 1.0;
    r->kshape_factor      = 0.15;
    r->kshape_max         = 2.0;
    r->nci_factor         = 1.0;
    r->gamma_m_clt        = 1.3;
    return r;
}

void NAD_EC5_Set_Number(NAD_EC5_Param* r, int number)
{
    // Changes the number alone. Switches and k_shape values stay as they are, because they follow
    // the number just once, in _Migrate during a reading.
    if (r) r->number = number;
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

// The lines up to the partial factors of line 13.
static int _Write_Head(FILE* file, const NAD_EC5_Param* r)
{
    // The version written is the newest one, not the record's own: a record read from a version 9
    // section is saved with all later fields, and its migrated values become explicit.
    if (fprintf(file, " %d\n %d\n %d\n", NAD_EC5_VERSION, r->number, r->na1) < 0) return -1;
    // The flag is the inverse of kcr_switch, so 1 is stored as 0 here. The reader drops the flag
    // and the three factors after it; the values it keeps come from the later k_cr group.
    if (fprintf(file, " %d %lf %lf %lf\n %d\n", r->kcr_switch == 0 ? 1 : 0, r->kcr_solid,
                r->kcr_solid, r->kcr_other, r->na11) < 0) {
        return -1;
    }
    const double* b = r->gamma_m_boards;
    // Solid timber, glulam and the accidental factor are placeholders for position in these lines,
    // since the reader skips them and takes them from the next group.
    if (fprintf(file, " %lf %lf %lf %lf %lf %lf\n", r->gamma_m_solid, r->gamma_m_glulam,
                r->gamma_m_lvl, b[0], b[1], b[2]) < 0 ||
        fprintf(file, " %lf %lf %lf %lf %lf\n", b[3], b[4], b[5], r->gamma_m_punched,
                r->gamma_m_accidental) < 0 ||
        fprintf(file, " %lf %lf\n", r->gamma_m_steel, r->gamma_m_plaster) < 0) {
        return -1;
    }
    return fprintf(file, " %d\n %d\n %d\n %d %d\n", r->na4, r->na15, r->threaded_rods, r->ltb,
                   r->fasteners);
}

// Returns 0 for a null argument, -1 when an output fails, otherwise the positive character count
// of the last line. A failure midway leaves the lines already written in the file.
int NAD_EC5_Write(FILE* file, const NAD_EC5_Param* r)
{
    if (!file || !r) return 0;
    if (_Write_Head(file, r) < 0) return -1;
    // These are the copies of the three factors that a reading keeps, so they come back with two
    // decimals.
    if (fprintf(file, " %d %.2f %.2f %.2f\n", r->spare_a, r->gamma_m_solid, r->gamma_m_glulam,
                r->gamma_m_accidental) < 0) {
        return -1;
    }
    // The file is transposed against the record: a line holds one service class with its five
    // durations. With the defaults the first line is 0.60 0.70 0.80 0.90 1.10.
    for (int service = 0; service < 3; service++) {
        const double* k[5];
        for (int d = 0; d < 5; d++) k[d] = &r->kmod[d][service];
        if (fprintf(file, " %.2f %.2f %.2f %.2f %.2f\n", *k[0], *k[1], *k[2], *k[3], *k[4]) < 0) {
            return -1;
        }
    }
    const double(*w)[2] = r->deflection;
    // The limits go out as three normal values, then three cantilever values: 300 200 300 150 100
    // 150 by default. There is no line end until gamma_M,fire, so the k_cr values, the combination
    // switch and spare switch B share that line.
    if (fprintf(file, " %.2f %.2f %.2f\n", r->kdef[0], r->kdef[1], r->kdef[2]) < 0 ||
        fprintf(file, " %.0f %.0f %.0f", w[0][0], w[1][0], w[2][0]) < 0 ||
        fprintf(file, " %.0f %.0f %.0f", w[0][1], w[1][1], w[2][1]) < 0 ||
        fprintf(file, " %d %.2f %.2f", r->kcr_switch, r->kcr_solid, r->kcr_other) < 0 ||
        fprintf(file, " %d", r->combination_switch) < 0 ||
        fprintf(file, " %d %.2f\n", r->spare_b, r->gamma_m_fire) < 0) {
        return -1;
    }
    // na21 comes before na20, the order in which the versions 11 and 12 introduced them, not the
    // order of the struct.
    if (fprintf(file, " %d  \n %d  \n %d  \n %d  \n", r->na21, r->na20, r->na816, r->na7) < 0 ||
        fprintf(file, " %f %f %f\n", r->kshape_factor, r->kshape_max, r->nci_factor) < 0) {
        return -1;
    }
    return fprintf(file, " %lf \n", r->gamma_m_clt);
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

// Scans a value into a scratch place: items of the file that the reader drops.
static int _Skip_Double(FILE* file)
{
    // The value still has to scan as a number; if it does not, the reading fails although nothing
    // would have been stored.
    double dropped;
    return NAD_Scan_Double(file, &dropped);
}

static int _Read_Int(FILE* file, int* value)
{
    return NAD_Scan_Int(file, value);
}

// Versions 3 to 6: the material factors of lines 6 to 8 and the switches up to
// line 12. The factors of solid timber, glulam and the accidental situation are
// dropped here; line 13 holds them again.
static int _Read_Version_3_To_6(FILE* file, NAD_EC5_Param* r, int v)
{
    // Runs for every version from 3 on, not just up to 6, because newer sections still begin with
    // these lines. In versions 3 to 6 the skipped factors stay at their defaults, 1.3, 1.3 and
    // 1.0.
    double* b = r->gamma_m_boards;
    double* const line6[] = {&r->gamma_m_lvl, &b[0], &b[1], &b[2]};
    double* const line7[] = {&b[3], &b[4], &b[5], &r->gamma_m_punched};
    double* const line8[] = {&r->gamma_m_steel, &r->gamma_m_plaster};
    static const char* const LINE6[] = {"gamma_M,LVL", "gamma_M,Platten", "gamma_M,Platten",
                                        "gamma_M,Platten"};
    static const char* const LINE7[] = {"gamma_M,Platten", "gamma_M,Platten", "gamma_M,Platten",
                                        "gamma_M,Nagelplatten"};
    static const char* const LINE8[] = {"gamma_M,Stahl", "gamma_M,Gipsplatten"};
    // The skips stand exactly where the writer puts the dropped factors: two before the LVL
    // factor, one after the punched plate factor. Moving one would shift all later values into
    // wrong fields.
    if (!_Skip_Double(file) || !_Skip_Double(file) || !NAD_Scan_Factors(file, line6, LINE6, 4) ||
        !NAD_Scan_Factors(file, line7, LINE7, 4) || !_Skip_Double(file) ||
        !NAD_Scan_Factors(file, line8, LINE8, 2) || !_Read_Int(file, &r->na4)) {
        return 0;
    }
    if (v >= 4 && !_Read_Int(file, &r->na15)) return 0;
    if (v >= 5 && !_Read_Int(file, &r->threaded_rods)) return 0;
    if (v >= 6 && (!_Read_Int(file, &r->ltb) || !_Read_Int(file, &r->fasteners))) return 0;
    return 1;
}

// Version 7 on: lines 13 to 17 and the deflection limits of line 18.
static int _Read_Version_7(FILE* file, NAD_EC5_Param* r)
{
    double* const line13[] = {&r->gamma_m_solid, &r->gamma_m_glulam, &r->gamma_m_accidental};
    static const char* const LINE13[] = {"gamma_M,Vollholz", "gamma_M,BSH", "gamma_M,acc"};
    if (!_Read_Int(file, &r->spare_a) || !NAD_Scan_Factors(file, line13, LINE13, 3)) return 0;
    // Service class outside, duration inside, as in the writer: the sixth value read is
    // kmod[0][1], permanent load in service class 2.
    for (int service = 0; service < 3; service++) {
        for (int d = 0; d < 5; d++) {
            if (!NAD_Scan_Ranged(file, &r->kmod[d][service], &NAD_RANGE_KMOD)) return 0;
        }
    }
    if (!NAD_Scan_Ranged_Values(file, r->kdef, 3, &NAD_RANGE_KDEF)) return 0;
    // Normal limits first, then cantilever ones, so the fourth of the six values goes to
    // deflection[0][1].
    for (int side = 0; side < 2; side++) {
        for (int kind = 0; kind < 3; kind++) {
            if (!NAD_Scan_Ranged(file, &r->deflection[kind][side], &NAD_RANGE_DEFLECTION)) return 0;
        }
    }
    return 1;
}

// Version 8 on: the rest of line 18 and the lines after it, each by its version.
static int _Read_Version_8(FILE* file, NAD_EC5_Param* r, int v)
{
    if (!_Read_Int(file, &r->kcr_switch) || !NAD_Scan_Ranged(file, &r->kcr_solid, &NAD_RANGE_KCR) ||
        !NAD_Scan_Ranged(file, &r->kcr_other, &NAD_RANGE_KCR))
        return 0;
    if (v >= 9 && !_Read_Int(file, &r->combination_switch)) return 0;
    if (v >= 10 && (!_Read_Int(file, &r->spare_b) ||
                    !NAD_Scan_Factor(file, &r->gamma_m_fire, "gamma_M,fi"))) {
        return 0;
    }
    int* const switches[] = {&r->na21, &r->na20, &r->na816, &r->na7};
    // Entry i exists from version 11 + i. A version 12 section gives na21 and na20; na816 and na7
    // are left to _Migrate.
    for (int i = 0; i < 4; i++) {
        if (v >= 11 + i && !_Read_Int(file, switches[i])) return 0;
    }
    if (v >= 15 && (!NAD_Scan_Ranged(file, &r->kshape_factor, &NAD_RANGE_KSHAPE_FACTOR) ||
                    !NAD_Scan_Ranged(file, &r->kshape_max, &NAD_RANGE_KSHAPE_MAX)))
        return 0;
    if (v >= 16 && !NAD_Scan_Ranged(file, &r->nci_factor, &NAD_RANGE_NCI_FACTOR)) return 0;
    if (v >= 17 && !NAD_Scan_Factor(file, &r->gamma_m_clt, "gamma_M,BSP")) return 0;
    return 1;
}

static int _Read_Body(FILE* file, NAD_EC5_Param* r, int v)
{
    // A version 0 section has one value after the annex number. It is dropped and the defaults
    // stand.
    if (v == 0) return _Skip_Double(file);
    if (v >= 1) {
        int kcr_flag;
        // Below version 8 the k_cr values are dropped here and not given again, so the defaults 1,
        // 0.67 and 1.0 remain.
        if (!_Read_Int(file, &r->na1) || !_Read_Int(file, &kcr_flag) || !_Skip_Double(file) ||
            !_Skip_Double(file) || !_Skip_Double(file)) {
            return 0;
        }
    }
    if (v >= 2 && !_Read_Int(file, &r->na11)) return 0;
    if (v >= 3 && !_Read_Version_3_To_6(file, r, v)) return 0;
    if (v >= 7 && !_Read_Version_7(file, r)) return 0;
    if (v >= 8 && !_Read_Version_8(file, r, v)) return 0;
    return 1;
}

// Switches and the k_shape values that a section of an older version lacks: the
// German values for an annex of a non-zero number, else the recommended ones.
static void _Migrate(NAD_EC5_Param* r, int v)
{
    const int german = r->number != 0;
    int* const switches[] = {&r->na21, &r->na20, &r->na816, &r->na7};
    for (int i = 0; i < 4; i++) {
        // Overwrites just what the section could not hold. For version 12 and annex number 1,
        // na816 and na7 become 1, while na21 and na20 keep the values read.
        if (v < 11 + i) *switches[i] = german;
    }
    if (v <= 14) {
        r->kshape_factor = german ? 0.05 : 0.15;
        r->kshape_max    = german ? 1.3 : 2.0;
    }
}

// With a null file the record gets version 0 and is otherwise left untouched. A nonzero positioned
// means the stream already stands at the version, so no key is sought.
int NAD_EC5_Read(FILE* file, NAD_EC5_Param* r, int positioned)
{
    if (!r) return 1;
    r->version = 0;
    if (!file) return 1;
    NAD_EC5_Defaults(r);
    // A section that is not found counts as read: the record holds the defaults, annex number 0
    // and the newest version.
    if (!positioned && NAD_Seek_Key(file, EC5_KEY, OLD_BLOCK_KEY, nullptr) != 1) {
        NAD_Trace(" EC5: version=%2d  (ok)\n", r->version);
        return 0;
    }
    int v, number;
    NAD_Field_Block("EC5");
    if (!NAD_Scan_Int(file, &v) || !NAD_Check_Version(file, v, NAD_EC5_VERSION) ||
        !NAD_Scan_Int(file, &number)) {
        r->version = NAD_VERSION_FAILED;
        NAD_Trace(" EC5:              (failed)\n");
        return 1;
    }
    // Must be set before _Migrate, which picks German or recommended values by it.
    r->number  = number;
    r->version = v;
    if (!_Read_Body(file, r, v)) {
        // Values scanned before the failure stay in the record, so callers must go by the return
        // value or this version mark.
        r->version = NAD_VERSION_FAILED;
        NAD_Trace(" EC5:              (failed)\n");
        return 1;
    }
    _Migrate(r, v);
    NAD_Trace(" EC5: version=%2d  (ok)\n", v);
    return 0;
}

// ---------------------------------------------------------------------------
// Comparison, copy, rule filter
// ---------------------------------------------------------------------------

enum { COMPARED_INTS = 15, COMPARED_DOUBLES = 43 };

// The fields that the comparison looks at: all but the version, spare switch
// B and gamma_M,fire.
static void _Compared(const NAD_EC5_Param* r, int ints[COMPARED_INTS],
                      double doubles[COMPARED_DOUBLES])
{
    // The counts must match the lists: 15 integers here, and 1 + 6 + 12 + 15 + 3 + 6 = 43 doubles
    // below. A new compared field needs a higher count, or the doubles run past the caller's
    // array.
    const int i[COMPARED_INTS] = {r->number,  r->na1,     r->na11,          r->na4,
                                  r->na15,    r->threaded_rods, r->ltb,     r->fasteners,
                                  r->spare_a, r->kcr_switch, r->combination_switch, r->na20,
                                  r->na21,    r->na816,   r->na7};
    memcpy(ints, i, sizeof i);
    double* d = doubles;
    *d++ = r->gamma_m_lvl;
    for (double gamma : r->gamma_m_boards) *d++ = gamma;
    const double single[] = {r->gamma_m_punched, r->gamma_m_steel,  r->gamma_m_plaster,
                             r->gamma_m_solid,   r->gamma_m_glulam, r->gamma_m_accidental,
                             r->kcr_solid,       r->kcr_other,      r->kshape_factor,
                             r->kshape_max,      r->nci_factor,     r->gamma_m_clt};
    for (double value : single) *d++ = value;
    for (const auto& row : r->kmod) for (double value : row) *d++ = value;
    for (double value : r->kdef) *d++ = value;
    for (const auto& row : r->deflection) for (double value : row) *d++ = value;
}

// Doubles are compared exactly.
int NAD_EC5_Differs(const NAD_EC5_Param* a, const NAD_EC5_Param* b)
{
    if (!a || !b) return 1;
    // Has to precede the test for old versions, since a negative version is also below 10 and
    // would then count as equal.
    if (a->version < 0 || b->version < 0) return 1;
    if (a->version < COMPARED_SINCE || b->version < COMPARED_SINCE) return 0;
    int ia[COMPARED_INTS], ib[COMPARED_INTS];
    double da[COMPARED_DOUBLES], db[COMPARED_DOUBLES];
    _Compared(a, ia, da);
    _Compared(b, ib, db);
    for (int i = 0; i < COMPARED_INTS; i++) {
        if (ia[i] != ib[i]) return 1;
    }
    for (int i = 0; i < COMPARED_DOUBLES; i++) {
        // Exact comparison sees the rounding of the file: a k_mod of 0.333 is written as 0.33 and
        // differs once read back.
        if (da[i] != db[i]) return 1;
    }
    return 0;
}

// The destination keeps its own version, which NAD_EC5_Differs depends on; the annex number and
// all other fields are taken over. A null on either side leaves everything unchanged.
void NAD_EC5_Copy(NAD_EC5_Param* destination, const NAD_EC5_Param* source)
{
    if (!destination || !source) return;
    int version = destination->version;
    *destination = *source;
    destination->version = version;
}

int NAD_EC5_Placeholder(void)
{
    return 0;
}

// Applications registered without masks keep every rule: the rule sets of the
// family's other programs are not this program's.
void NAD_EC5_Rule_Filter(void)
{
    for (int k = 0; k < NAD_EC5_RULES; k++) s_show[k] = 1;
    if (!NAD_App_Has_Masks()) return;
    // Replaces the flags just set to 1 by the application's answer for rules 0 to 8. Running the
    // filter again starts afresh, so no flag survives from an earlier call.
    for (int k = 0; k < NAD_EC5_RULES; k++) s_show[k] = NAD_App_Rule_Visible(5, k);
}

// Hands out the static array itself, not a copy: the caller must not free it, and a later run of
// the filter shows through the same pointer.
const int* NAD_EC5_Show_Flags(void)
{
    return s_show;
}
