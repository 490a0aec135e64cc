// nadec3.cpp - the EN 1993 block of a national annex.
// Defaults are the recommended values of EN 1993-1-1 6.1 Note 2B (gamma_M0 1.0,
// gamma_M1 1.0, gamma_M2 1.25), EN 1993-1-8 Table 2.1, EN 1993-1-5, 1-9 and 1-6;
// the German variant differs in gamma_M1 1.1 (DIN EN 1993-1-1/NA), the
// accidental gamma_M2 1.15 and the modification factor f applied to chi_LT.
// Readers accept every record version up to 4; a field a version lacks keeps
// its default. A record whose reading failed carries NAD_VERSION_FAILED and
// never compares equal to another.
#include "nad/nadec3.h"

#include "nad/nadio.h"

static const char* EC3_1_KEY      = " EC3-1 Parameter";
static const char* EC3_8_KEY      = " EC3-8 Parameter";
static const char* EC3_OLD_KEY    = " EC3 Parameter";
static const char* OLD_BLOCK_KEY  = "#NAD";
static const int   CONNECTION_FACTORS = 6;   // gamma_M3 ... gamma_M3,ser

// ---------------------------------------------------------------------------
// Defaults
// ---------------------------------------------------------------------------

NAD_EC3_1_Param* NAD_EC3_1_Defaults(NAD_EC3_1_Param* r)
{
    if (!r) return nullptr;
    r->version       = NAD_EC3_VERSION;
    r->gamma_m0      = 1.0;
    r->gamma_m1      = 1.0;
    r->gamma_m2      = 1.25;
    r->gamma_m0_acc  = 1.0;
    r->gamma_m1_acc  = 1.0;
    r->gamma_m2_acc  = 1.25;
    r->apply_f       = 0;
    r->gamma_m_fi    = 1.0;
    r->lambda_lt0    = 0.4;
    r->beta          = 0.75;
    r->f_given       = 0;
    r->f             = 1.0;
    r->kc_from_table = 1;
    r->kc            = 1.0;
    return r;
}

NAD_EC3_1_Param* NAD_EC3_1_Defaults_DE(NAD_EC3_1_Param* r)
{
    if (!NAD_EC3_1_Defaults(r)) return nullptr;
    r->gamma_m1     = 1.1;
    r->gamma_m2_acc = 1.15;
    r->apply_f      = 1;
    return r;
}

NAD_EC3_8_Param* NAD_EC3_8_Defaults(NAD_EC3_8_Param* r)
{
    if (!r) return nullptr;
    r->version        = NAD_EC3_VERSION;
    r->gamma_m3       = 1.25;
    r->gamma_m4       = 1.0;
    r->gamma_m5       = 1.0;
    r->gamma_m6_ser   = 1.0;
    r->gamma_m7       = 1.1;
    r->gamma_m3_ser   = 1.1;
    r->shear_lag_note = 3;
    r->eta            = 1.2;
    r->gamma_mf[0]    = 1.0;
    r->gamma_mf[1]    = 1.15;
    r->gamma_mf[2]    = 1.15;
    r->gamma_mf[3]    = 1.35;
    r->gamma_m_ser    = 1.0;
    return r;
}

// The German annex to EN 1993-1-8 keeps the recommended values.
NAD_EC3_8_Param* NAD_EC3_8_Defaults_DE(NAD_EC3_8_Param* r)
{
    return NAD_EC3_8_Defaults(r);
}

NAD_EC3_Param* NAD_EC3_Defaults(NAD_EC3_Param* block)
{
    if (!block) return nullptr;
    block->number = 0;
    NAD_EC3_1_Defaults(&block->ec3_1);
    NAD_EC3_8_Defaults(&block->ec3_8);
    return block;
}

NAD_EC3_Param* NAD_EC3_Defaults_DE(NAD_EC3_Param* block)
{
    if (!block) return nullptr;
    block->number = 1;
    NAD_EC3_1_Defaults_DE(&block->ec3_1);
    NAD_EC3_8_Defaults_DE(&block->ec3_8);
    return block;
}

void NAD_EC3_Set_Number(NAD_EC3_Param* block, int number)
{
    if (block) block->number = number;
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

// The six connection factors gamma_M3 ... gamma_M3,ser in file order.
static const char* const CONNECTION_NAMES[CONNECTION_FACTORS] = {
    "gamma_M3", "gamma_M4", "gamma_M5", "gamma_M6,ser", "gamma_M7", "gamma_M3,ser"};

static void _Connection_Factors(NAD_EC3_8_Param* r, double* fields[CONNECTION_FACTORS])
{
    fields[0] = &r->gamma_m3;
    fields[1] = &r->gamma_m4;
    fields[2] = &r->gamma_m5;
    fields[3] = &r->gamma_m6_ser;
    fields[4] = &r->gamma_m7;
    fields[5] = &r->gamma_m3_ser;
}

int NAD_EC3_1_Write(FILE* file, const NAD_EC3_1_Param* r)
{
    if (!file || !r) return 0;
    const double factors[6] = {r->gamma_m0,     r->gamma_m1,     r->gamma_m2,
                               r->gamma_m0_acc, r->gamma_m1_acc, r->gamma_m2_acc};
    if (fprintf(file, " %d", NAD_EC3_VERSION) < 0) return -1;
    if (NAD_Print_Doubles(file, " %lf", factors, 6) < 0) return -1;
    if (fprintf(file, " %d %lf\n", r->apply_f, r->gamma_m_fi) < 0) return -1;
    return fprintf(file, " %lf %lf %d %lf %d %lf\n", r->lambda_lt0, r->beta, r->f_given, r->f,
                   r->kc_from_table, r->kc);
}

int NAD_EC3_8_Write(FILE* file, const NAD_EC3_8_Param* r)
{
    if (!file || !r) return 0;
    const double factors[CONNECTION_FACTORS] = {r->gamma_m3,     r->gamma_m4, r->gamma_m5,
                                                r->gamma_m6_ser, r->gamma_m7, r->gamma_m3_ser};
    if (fprintf(file, " %d", NAD_EC3_VERSION) < 0) return -1;
    if (NAD_Print_Doubles(file, " %lf", factors, CONNECTION_FACTORS) < 0) return -1;
    if (fprintf(file, "\n %d %lf\n", r->shear_lag_note, r->eta) < 0) return -1;
    if (NAD_Print_Doubles(file, " %lf", r->gamma_mf, 4) < 0) return -1;
    return fprintf(file, "\n %lf\n", r->gamma_m_ser);
}

void NAD_EC3_Write(FILE* file, const NAD_EC3_Param* block)
{
    if (!file || !block) return;
    if (fprintf(file, "%s\n", EC3_1_KEY) < 0) return;
    if (NAD_EC3_1_Write(file, &block->ec3_1) < 0) return;
    if (fprintf(file, "%s\n", EC3_8_KEY) < 0) return;
    NAD_EC3_8_Write(file, &block->ec3_8);
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

static int _EC3_1_Failed(NAD_EC3_1_Param* r)
{
    r->version = NAD_VERSION_FAILED;
    NAD_Trace(" EC3_1:              (failed)\n");
    return 1;
}

int NAD_EC3_1_Read(FILE* file, NAD_EC3_1_Param* r)
{
    if (!r) return 1;
    NAD_EC3_1_Defaults(r);
    r->version = 0;
    NAD_Field_Block("EC3-1");
    if (!file || !NAD_Scan_Int(file, &r->version)) return _EC3_1_Failed(r);
    const int v = r->version;
    if (!NAD_Check_Version(file, v, NAD_EC3_VERSION)) return _EC3_1_Failed(r);
    // The newest record is two lines (NAD_EC3_1_Write): the version and the
    // factors up to gamma_M,fi, then lambda_LT,0 ... k_c.
    NAD_By_Lines(v == NAD_EC3_VERSION);
    double* const persistent[] = {&r->gamma_m0, &r->gamma_m1, &r->gamma_m2};
    double* const accidental[] = {&r->gamma_m0_acc, &r->gamma_m1_acc, &r->gamma_m2_acc};
    static const char* const PERSISTENT[] = {"gamma_M0", "gamma_M1", "gamma_M2"};
    static const char* const ACCIDENTAL[] = {"gamma_M0,acc", "gamma_M1,acc", "gamma_M2,acc"};
    if (!NAD_Scan_Factors(file, persistent, PERSISTENT, 3)) return _EC3_1_Failed(r);
    if (v >= 1 && !NAD_Scan_Factors(file, accidental, ACCIDENTAL, 3)) return _EC3_1_Failed(r);
    if (v >= 2 && !NAD_Scan_Int(file, &r->apply_f)) return _EC3_1_Failed(r);
    if (v >= 3 && !NAD_Scan_Factor(file, &r->gamma_m_fi, "gamma_M,fi")) return _EC3_1_Failed(r);
    // The buckling values scale chi_LT: each within the range of its clause.
    if (v >= 4 && !(NAD_Line_End(file) && NAD_Scan_Ranged(file, &r->lambda_lt0, &NAD_RANGE_LAMBDA_LT0) &&
                     NAD_Scan_Ranged(file, &r->beta, &NAD_RANGE_BETA_LT) && NAD_Scan_Int(file, &r->f_given) &&
                     NAD_Scan_Ranged(file, &r->f, &NAD_RANGE_F_LT) && NAD_Scan_Int(file, &r->kc_from_table) &&
                     NAD_Scan_Ranged(file, &r->kc, &NAD_RANGE_KC) && NAD_Line_End(file))) {
        return _EC3_1_Failed(r);
    }
    NAD_Trace(" EC3_1: version=%2d  (ok)\n", r->version);
    return 0;
}

static int _EC3_8_Failed(NAD_EC3_8_Param* r)
{
    r->version = NAD_VERSION_FAILED;
    NAD_Trace(" EC3_8:              (failed)\n");
    return 1;
}

int NAD_EC3_8_Read(FILE* file, NAD_EC3_8_Param* r)
{
    if (!r) return 1;
    NAD_EC3_8_Defaults(r);
    r->version = 0;
    int v = 0;
    double* factors[CONNECTION_FACTORS];
    _Connection_Factors(r, factors);
    NAD_Field_Block("EC3-8");
    if (!file || !NAD_Scan_Int(file, &v)) return _EC3_8_Failed(r);
    if (!NAD_Check_Version(file, v, NAD_EC3_VERSION)) return _EC3_8_Failed(r);
    // The newest record is four lines (NAD_EC3_8_Write): each is read whole,
    // so a surplus token is refused on its own line.
    NAD_By_Lines(v == NAD_EC3_VERSION);
    if (!NAD_Scan_Factors(file, factors, CONNECTION_NAMES, CONNECTION_FACTORS) || !NAD_Line_End(file))
        return _EC3_8_Failed(r);
    // eta divides the web's shear-buckling limit 72 epsilon / eta
    if (v >= 2 && !(NAD_Scan_Int(file, &r->shear_lag_note) && NAD_Scan_Ranged(file, &r->eta, &NAD_RANGE_ETA) &&
                    NAD_Line_End(file))) {
        return _EC3_8_Failed(r);
    }
    static const char* const FATIGUE[] = {"gamma_Mf,1", "gamma_Mf,2", "gamma_Mf,3", "gamma_Mf,4"};
    double* const fatigue[] = {&r->gamma_mf[0], &r->gamma_mf[1], &r->gamma_mf[2], &r->gamma_mf[3]};
    if (v >= 3 && !(NAD_Scan_Factors(file, fatigue, FATIGUE, 4) && NAD_Line_End(file))) return _EC3_8_Failed(r);
    if (v >= 4 && !(NAD_Scan_Factor(file, &r->gamma_m_ser, "gamma_M,ser") && NAD_Line_End(file)))
        return _EC3_8_Failed(r);
    r->version = v;
    NAD_Trace(" EC3_8: version=%2d  (ok)\n", v);
    return 0;
}

// An older form whose annex number cannot be read was not read at all: both
// records are marked, so that the block equals no other.
static int _Number_Failed(NAD_EC3_Param* block)
{
    block->ec3_1.version = NAD_VERSION_FAILED;
    block->ec3_8.version = NAD_VERSION_FAILED;
    NAD_Trace(" EC3_1:              (failed)\n");
    return 1;
}

// The oldest form: " EC3-8 Parameter", the number, an EN 1993-1-1 record and
// the six connection factors (as many as can be read). Its EN 1993-1-8 record
// keeps version 0 with the defaults of the later fields.
static int _Read_Oldest_Form(FILE* file, NAD_EC3_Param* block)
{
    if (!NAD_Scan_Int(file, &block->number)) return _Number_Failed(block);
    int result = NAD_EC3_1_Read(file, &block->ec3_1);
    if (result != 0) return result;
    double* factors[CONNECTION_FACTORS];
    _Connection_Factors(&block->ec3_8, factors);
    NAD_Scan_Factors(file, factors, CONNECTION_NAMES, CONNECTION_FACTORS);
    return result;
}

// The section #EC3 of an annex file: its two parts, each under its heading,
// read whole. Only blank lines may stand before a heading and nothing after it
// on its line, so a token after the last field of EC3-1 (or on a heading) is
// refused where it stands instead of being passed over on the way to the next
// heading. An empty section, or one without the EC3-8 part, keeps the
// defaults of what it lacks, and NAD_EC3_Missing_Parts names it, so that the
// annex file says it as it says a section it lacks.
static const char* s_missing_parts = "";

const char* NAD_EC3_Missing_Parts(void)
{
    return s_missing_parts;
}

static int _Read_Section(FILE* file, NAD_EC3_Param* block)
{
    NAD_Field_Block("EC3-1");
    int found = NAD_Key_Line(file, EC3_1_KEY);
    if (found == 0) s_missing_parts = "EC3-1, EC3-8";
    if (found != 1) return found < 0 ? 1 : 0;
    int result = NAD_EC3_1_Read(file, &block->ec3_1);
    if (result != 0) return result;
    found = NAD_Key_Line(file, EC3_8_KEY);
    if (found < 0) return 1;
    if (found == 0) s_missing_parts = "EC3-8";
    if (found == 1) {
        NAD_Field_Block("EC3-8");
        result = NAD_EC3_8_Read(file, &block->ec3_8);
    }
    return result;
}

int NAD_EC3_Read(FILE* file, NAD_EC3_Param* block, int positioned)
{
    s_missing_parts = "";
    if (!file || !block) return positioned;
    block->number = 0;
    NAD_EC3_1_Defaults(&block->ec3_1);
    NAD_EC3_8_Defaults(&block->ec3_8);
    block->ec3_1.version = 0;
    block->ec3_8.version = 0;
    if (!positioned) {
        int found = NAD_Seek_Key(file, EC3_OLD_KEY, OLD_BLOCK_KEY, nullptr);
        if (found == 1) {
            if (!NAD_Scan_Int(file, &block->number)) return _Number_Failed(block);
        } else if (NAD_Seek_Key(file, EC3_8_KEY, OLD_BLOCK_KEY, nullptr) == 1) {
            return _Read_Oldest_Form(file, block);
        } else {
            return found;
        }
    }
    if (positioned) return _Read_Section(file, block);
    int found = NAD_Seek_Key(file, EC3_1_KEY, OLD_BLOCK_KEY, nullptr);
    if (found != 1) return found;
    int result = NAD_EC3_1_Read(file, &block->ec3_1);
    if (result == 0 && NAD_Seek_Key(file, EC3_8_KEY, OLD_BLOCK_KEY, nullptr) == 1) {
        result = NAD_EC3_8_Read(file, &block->ec3_8);
    }
    return result;
}

// ---------------------------------------------------------------------------
// Comparison and copy
// ---------------------------------------------------------------------------

// Records before version 2 count as equal whatever they hold; a failed read
// never does.
int NAD_EC3_1_Differs(const NAD_EC3_1_Param* a, const NAD_EC3_1_Param* b)
{
    if (!a || !b) return 1;
    if (a->version < 0 || b->version < 0) return 1;
    if (a->version < 2 || b->version < 2) return 0;
    const double va[] = {a->gamma_m0,     a->gamma_m1,     a->gamma_m2, a->gamma_m0_acc,
                         a->gamma_m1_acc, a->gamma_m2_acc, a->gamma_m_fi, a->lambda_lt0,
                         a->beta,         a->f,            a->kc};
    const double vb[] = {b->gamma_m0,     b->gamma_m1,     b->gamma_m2, b->gamma_m0_acc,
                         b->gamma_m1_acc, b->gamma_m2_acc, b->gamma_m_fi, b->lambda_lt0,
                         b->beta,         b->f,            b->kc};
    if (NAD_Values_Differ(va, vb, (int)(sizeof va / sizeof va[0]))) return 1;
    return a->apply_f != b->apply_f || a->f_given != b->f_given ||
           a->kc_from_table != b->kc_from_table;
}

// Records of version 0 (the oldest form) count as equal whatever they hold; a
// failed read never does.
int NAD_EC3_8_Differs(const NAD_EC3_8_Param* a, const NAD_EC3_8_Param* b)
{
    if (!a || !b) return 1;
    if (a->version < 0 || b->version < 0) return 1;
    if (a->version <= 0 || b->version <= 0) return 0;
    const double va[] = {a->gamma_m3, a->gamma_m4,     a->gamma_m5,  a->gamma_m6_ser,
                         a->gamma_m7, a->gamma_m3_ser, a->eta,       a->gamma_mf[0],
                         a->gamma_mf[1], a->gamma_mf[2], a->gamma_mf[3], a->gamma_m_ser};
    const double vb[] = {b->gamma_m3, b->gamma_m4,     b->gamma_m5,  b->gamma_m6_ser,
                         b->gamma_m7, b->gamma_m3_ser, b->eta,       b->gamma_mf[0],
                         b->gamma_mf[1], b->gamma_mf[2], b->gamma_mf[3], b->gamma_m_ser};
    if (NAD_Values_Differ(va, vb, (int)(sizeof va / sizeof va[0]))) return 1;
    return a->shear_lag_note != b->shear_lag_note;
}

int NAD_EC3_Differs(const NAD_EC3_Param* a, const NAD_EC3_Param* b)
{
    if (!a || !b) return 1;
    return NAD_EC3_1_Differs(&a->ec3_1, &b->ec3_1) || a->number != b->number ||
           NAD_EC3_8_Differs(&a->ec3_8, &b->ec3_8);
}

void NAD_EC3_1_Copy(NAD_EC3_1_Param* destination, const NAD_EC3_1_Param* source)
{
    if (!destination || !source) return;
    int version = destination->version;
    *destination = *source;
    destination->version = version;
}

void NAD_EC3_8_Copy(NAD_EC3_8_Param* destination, const NAD_EC3_8_Param* source)
{
    if (!destination || !source) return;
    int version = destination->version;
    *destination = *source;
    destination->version = version;
}

void NAD_EC3_Copy(NAD_EC3_Param* destination, const NAD_EC3_Param* source)
{
    if (!destination || !source) return;
    NAD_EC3_1_Copy(&destination->ec3_1, &source->ec3_1);
    NAD_EC3_8_Copy(&destination->ec3_8, &source->ec3_8);
}
