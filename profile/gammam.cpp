// gammam.cpp - partial factors gamma_M: the annex values, file block and print.
// The nine annex factors are, in record order, gamma_M0, gamma_M1, gamma_M2 of
// the persistent and transient situation (EN 1993-1-1 6.1(1)), gamma_M3,
// gamma_M4, gamma_M5, gamma_M6,ser, gamma_M7 and gamma_M3,ser (EN 1993-1-8
// 2.2(2)); gamma_M,ser and gamma_M,fi follow EN 1993-6 7.5(1) and EN 1993-1-2
// 2.3(1).
#include "profile/gammam.h"

#include "ktools/koliwrt.h"
#include "lib/fieldclamp.h"
#include "lib/fieldread.h"
#include "lib/texttools.h"
#include "nad/nadset.h"

#include <cstring>

// The factors of a record in record order, by address.
static double* _Factor(GammaM_Record* r, int i)
{
    // The position in this list is the index that the annex values, the file block, FACTOR_NAMES
    // and the factor column of LINES all use, so an entry moved here must move in each of them.
    // Indices 0 to 8 are the annex factors, 9 is gamma_M_ser and 10 gamma_M_fi. The index is not
    // checked; callers keep it within 0 to 10.
    double* const fields[] = {&r->gamma_M0, &r->gamma_M1, &r->gamma_M2, &r->gamma_M3,
                              &r->gamma_M4, &r->gamma_M5, &r->gamma_M6_ser, &r->gamma_M7,
                              &r->gamma_M3_ser, &r->gamma_M_ser, &r->gamma_M_fi};
    return fields[i];
}

// Must equal the number of addresses in _Factor, since comparing, writing and reading loop up to
// it.
static const int GAMMAM_FACTORS = 11;
// EN 1993-1-4 5.1(2), recommended values for stainless steel.
static const double STAINLESS_GAMMA_M0 = 1.10, STAINLESS_GAMMA_M1 = 1.10;

int GammaM_Init(GammaM_Record* record)
{
    // All zero also means genormt 0, so a refresh leaves the record alone until that switch is
    // set, and source 0, which is GAMMAM_SOURCE_EC3.
    if (record) memset(record, 0, sizeof *record);
    return 0;
}

// For a known source whose annex record is null, the factors stay as the caller passed them; only
// an unknown source clears them.
const void* GammaM_from_NAD(int source, double* factors)
{
    if (source == GAMMAM_SOURCE_EC3) {
        const NAD_EC3_Param* ec3 = NAD_Get_EC3();
        if (factors && ec3) {
            const NAD_EC3_1_Param& a = ec3->ec3_1;
            const NAD_EC3_8_Param& b = ec3->ec3_8;
            // Same order as indices 0 to 8 of _Factor: gamma_m3_ser comes last, after gamma_m7.
            const double values[GAMMAM_ANNEX_FACTORS] = {a.gamma_m0, a.gamma_m1, a.gamma_m2,
                                                         b.gamma_m3, b.gamma_m4, b.gamma_m5,
                                                         b.gamma_m6_ser, b.gamma_m7,
                                                         b.gamma_m3_ser};
            memcpy(factors, values, sizeof values);
        }
        return ec3;
    }
    if (source == GAMMAM_SOURCE_EC9) {
        const NAD_EC9_Param* ec9 = NAD_Get_EC9();
        if (factors && ec9) {
            // Entries 2 to 8 are not written here, so the caller must have filled them beforehand.
            factors[0] = ec9->gamma_m_section;
            factors[1] = ec9->gamma_m_member;
        }
        return ec9;
    }
    if (factors) {
        for (int i = 0; i < GAMMAM_ANNEX_FACTORS; i++) factors[i] = 0;
    }
    return nullptr;
}

double GammaM_NAD_Ser(void)
{
    const NAD_EC3_Param* ec3 = NAD_Get_EC3();
    return ec3 ? ec3->ec3_8.gamma_m_ser : 0;
}

double GammaM_NAD_Fi(void)
{
    const NAD_EC3_Param* ec3 = NAD_Get_EC3();
    return ec3 ? ec3->ec3_1.gamma_m_fi : 0;
}

void GammaM_Refresh_from_NAD(GammaM_Record* record)
{
    if (!record || !record->genormt) return;
    double factors[GAMMAM_ANNEX_FACTORS];
    // Loads the present factors first, so that whatever the annex does not supply is written back
    // unchanged: with the EC9 source gamma_M2 to gamma_M3_ser survive the refresh.
    for (int i = 0; i < GAMMAM_ANNEX_FACTORS; i++) factors[i] = *_Factor(record, i);
    GammaM_from_NAD(record->source, factors);
    for (int i = 0; i < GAMMAM_ANNEX_FACTORS; i++) *_Factor(record, i) = factors[i];
    // These two come from the EN 1993 record whatever the source is, and become 0 without it,
    // whereas the nine above keep their values.
    record->gamma_M_ser = GammaM_NAD_Ser();
    record->gamma_M_fi = GammaM_NAD_Fi();
}

// Must run after GammaM_Refresh_from_NAD, which writes gamma_M0 and gamma_M1 anew from the annex.
void GammaM_Set_Stainless(GammaM_Record* record)
{
    if (!record || !record->genormt) return;
    record->gamma_M0 = STAINLESS_GAMMA_M0;
    record->gamma_M1 = STAINLESS_GAMMA_M1;
}

int GammaM_Copy(const GammaM_Record* source, GammaM_Record* destination)
{
    // With a null source the destination ends up cleared. The returned 0 is then the same as for a
    // copied EC3 record.
    if (destination) GammaM_Init(destination);
    if (!source) return 0;
    if (destination) *destination = *source;
    return source->source;
}

// The source field is not compared. Factors may differ by rounding: 1.10 and 1.105 count as equal,
// 1.10 and 1.12 do not. Two null records are not equal.
int GammaM_Equal(const GammaM_Record* a, const GammaM_Record* b)
{
    if (!a || !b || a->genormt != b->genormt) return 0;
    GammaM_Record x = *a, y = *b;
    for (int i = 0; i < GAMMAM_FACTORS; i++) {
        const double d = *_Factor(&x, i) - *_Factor(&y, i);
        if (d > 0.01 || d < -0.01) return 0;
    }
    return 1;
}

int GammaM_Write(FILE* file, const GammaM_Record* record)
{
    if (!file || !record) return 1;
    // _Factor takes a non-const record, hence the local copy.
    GammaM_Record r = *record;
    if (fprintf(file, " %d\n", GAMMAM_VERSION) < 0) return 1;
    if (fprintf(file, " %d", r.genormt) < 0) return 1;
    for (int i = 0; i < GAMMAM_FACTORS; i++) {
        if (fprintf(file, " %lf", *_Factor(&r, i)) < 0) return 1;
    }
    return fprintf(file, "\n") < 0 ? 1 : 0;
}

// The partial factors in record order, as the reasons of a refused block name them.
static const char* const FACTOR_NAMES[GAMMAM_FACTORS] = {
    "gamma_M0", "gamma_M1", "gamma_M2", "gamma_M3", "gamma_M4", "gamma_M5",
    "gamma_M6,ser", "gamma_M7", "gamma_M3,ser", "gamma_M,ser", "gamma_M,fi"};

// The source field is not in the block and keeps its value. Factors are stored as they are read,
// so a failure can leave the record partly changed.
int GammaM_Read(FILE* file, GammaM_Record* record)
{
    if (!file || !record) return 1;
    int version = 0;
    if (!Field_Block_Start(file, "Teilsicherheitsbeiwerte", nullptr, GAMMAM_VERSION, DATA_VERSION_INPUT, &version) ||
        !Field_Switch(file, &record->genormt, "nach nationalem Anhang"))
        return 1;
    // Version 0 ends after the nine annex factors, version 1 after gamma_M,ser.
    const int count = version >= 2 ? GAMMAM_FACTORS : version == 1 ? 10 : GAMMAM_ANNEX_FACTORS;
    // Factors beyond the count keep what the record held before: a version 1 block has ten, so
    // gamma_M_fi at index 10 is untouched.
    for (int i = 0; i < count; i++) {
        if (!Field_Finite(file, _Factor(record, i), FACTOR_NAMES[i])) return 1;
    }
    return Field_Line_End(file) ? 0 : 1;
}

struct GammaM_Line {
    // A mask, not a single bit: one bit shared with the selection is enough to print the line.
    int         bits;
    int         factor;   // index in record order
    // Receives the line prefix, the number of decimals and the value, in that order.
    const char* format;
};

// The print order: gamma_M0, M1, M2, M3, M3,ser, M4, M6,ser, M5, M7, M,ser, M,fi.
static const GammaM_Line LINES[] = {
    {GAMMAM_SELECT_M0, 0, "%sBeanspruchbarkeit von Querschnitten └╬\\M0╬r = %.*lf\n"},
    {GAMMAM_SELECT_M1, 1,
     "%sBeanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = %.*lf\n"},
    {GAMMAM_SELECT_M2, 2,
     "%sBeanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung "
     "└╬\\M2╬r = %.*lf\n"},
    {GAMMAM_SELECT_M3, 3, "%sGleitfestigkeit (Kategorie C) └╬\\M3╬r = %.*lf\n"},
    {GAMMAM_SELECT_M3_SER, 8, "%sGleitfestigkeit im GZG (Kategorie B) └╬\\M3,ser╬r = %.*lf\n"},
    {GAMMAM_SELECT_M4, 4, "%sLochleibungsbeanspruchbarkeit von Injektionsschrauben └╬\\M4╬r = %.*lf\n"},
    {GAMMAM_SELECT_M6_SER, 6, "%sBeanspruchbarkeit von Bolzen im GZG └╬\\M6,ser╬r = %.*lf\n"},
    {GAMMAM_SELECT_M5, 5, "%sBeanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r = %.*lf\n"},
    {GAMMAM_SELECT_M7, 7, "%sVorspannung hochfester Schrauben └╬\\M7╬r = %.*lf\n"},
    {GAMMAM_SELECT_M_SER, 9, "%sGebrauchstauglichkeit └╬\\M,ser╬r = %.*lf\n"},
    {GAMMAM_SELECT_M_FI, 10, "%sBeanspruchbarkeit von Bauteilen im Brandfall └╬\\M,fi╬r = %.*lf\n"},
};

void GammaM_Print(const GammaM_Record* record, FILE* print, int selection)
{
    if (!record || !print) return;
    GammaM_Record r = *record;
    if (!r.genormt) {
        Para_Printf(print, "%s╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n",
                    Print_Line_Prefix);
    }
    for (const GammaM_Line& line : LINES) {
        // The masks overlap, so one selection bit can print several lines: 0x040 lies in the masks
        // of M0 (0x154), M2 (0x073) and M6_SER (0x040) and prints these three. gamma_M5 appears
        // only when its own bit 0x1000 is selected.
        const int shown = selection == 0 ? line.bits != GAMMAM_SELECT_M5 : (selection & line.bits);
        // with the digits the checks use: 1.005 is not printed as 1.00
        const double value = *_Factor(&r, line.factor);
        if (shown) Para_Printf(print, line.format, Print_Line_Prefix, Factor_Decimals(value), value);
    }
}
