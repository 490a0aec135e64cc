// nadec9.cpp - the EN 1999-1-1 block of a national annex.
// Defaults are the recommended values of EN 1999-1-1 6.1.3(1) and 8.1.1(2)
// (gamma_M1 1.1, gamma_M2 1.25, gamma_Mp 1.25, gamma_Mw 1.25, gamma_Ms,ser 1.1,
// gamma_Ms,ult 1.25, gamma_Ma 3.0, gamma_Mp,ser 1.0) and C = 1.2 of 6.2.1(5);
// the German annex keeps them and differs only in the annex number.
// A reading that stops early keeps the defaults of the fields not read.
#include "nad/nadec9.h"

#include "nad/nadio.h"

static const int VALUE_COUNT = 10;   // gamma_M cross-sections ... C

// The ten values in file order.
static void _Fields(NAD_EC9_Param* r, double* fields[VALUE_COUNT])
{
    fields[0] = &r->gamma_m_section;
    fields[1] = &r->gamma_m_member;
    fields[2] = &r->gamma_m2;
    fields[3] = &r->gamma_mp;
    fields[4] = &r->gamma_mw;
    fields[5] = &r->gamma_ms_ser;
    fields[6] = &r->gamma_ms_ult;
    fields[7] = &r->gamma_ma;
    fields[8] = &r->gamma_mp_ser;
    fields[9] = &r->c;
}

static void _Values(const NAD_EC9_Param* r, double values[VALUE_COUNT])
{
    NAD_EC9_Param copy = *r;
    double* fields[VALUE_COUNT];
    _Fields(&copy, fields);
    for (int i = 0; i < VALUE_COUNT; i++) values[i] = *fields[i];
}

NAD_EC9_Param* NAD_EC9_Defaults(NAD_EC9_Param* r)
{
    if (!r) return nullptr;
    r->number          = 0;
    r->version         = NAD_EC9_VERSION;
    r->gamma_m_section = 1.1;
    r->gamma_m_member  = 1.1;
    r->gamma_m2        = 1.25;
    r->gamma_mp        = 1.25;
    r->gamma_mw        = 1.25;
    r->gamma_ms_ser    = 1.1;
    r->gamma_ms_ult    = 1.25;
    r->gamma_ma        = 3.0;
    r->gamma_mp_ser    = 1.0;
    r->c               = 1.2;
    return r;
}

NAD_EC9_Param* NAD_EC9_Defaults_DE(NAD_EC9_Param* r)
{
    if (!NAD_EC9_Defaults(r)) return nullptr;
    r->number = 1;
    return r;
}

void NAD_EC9_Set_Number(NAD_EC9_Param* r, int number)
{
    if (r) r->number = number;
}

int NAD_EC9_Write(FILE* file, const NAD_EC9_Param* r)
{
    if (!file || !r) return 0;
    double values[VALUE_COUNT];
    _Values(r, values);
    int result = fprintf(file, " %d\n %d\n", NAD_EC9_VERSION, r->number);
    if (result < 0) return result;
    result = NAD_Print_Doubles(file, " %lf", values, 9);
    if (result < 0) return result;
    return fprintf(file, "\n %lf\n", values[9]);
}

int NAD_EC9_Read(FILE* file, NAD_EC9_Param* r)
{
    if (!file || !r) return 0;
    NAD_EC9_Defaults(r);
    int version = 0;
    NAD_Field_Block("EC9");
    if (!NAD_Scan_Int(file, &version) || !NAD_Check_Version(file, version, NAD_EC9_VERSION)) return 0;
    // The newest record is four lines (NAD_EC9_Write): the version, the annex
    // number, nine factors and c; each is read whole, a surplus token refused
    // on its own line.
    const int by_lines = version == NAD_EC9_VERSION;
    NAD_By_Lines(by_lines);
    if (!NAD_Line_End(file) || !NAD_Scan_Int(file, &r->number) || !NAD_Line_End(file)) return 0;
    r->version = version;
    if (version <= 0) return 0;
    if (version >= 4) {
        double* const first[] = {&r->gamma_m_section, &r->gamma_m_member, &r->gamma_m2};
        static const char* const NAMES[] = {"gamma_M0", "gamma_M1", "gamma_M2"};
        if (!NAD_Scan_Factors(file, first, NAMES, 3)) return 0;
    } else {
        // One factor for cross-sections and members in the older versions.
        double* const first[] = {&r->gamma_m_section, &r->gamma_m2};
        static const char* const NAMES[] = {"gamma_M1", "gamma_M2"};
        if (!NAD_Scan_Factors(file, first, NAMES, 2)) return 0;
        r->gamma_m_member = r->gamma_m_section;
    }
    if (!NAD_Scan_Factor(file, &r->gamma_mp, "gamma_Mp") || version == 1) return version;
    double* const connections[] = {&r->gamma_mw, &r->gamma_ms_ser, &r->gamma_ms_ult};
    static const char* const CONNECTIONS[] = {"gamma_Mw", "gamma_Ms,ser", "gamma_Ms,ult"};
    // gamma_Ma of adhesive bonded joints is 3.0 (EN 1999-1-1 Table 8.1).
    if (!NAD_Scan_Factors(file, connections, CONNECTIONS, 3) ||
        !NAD_Scan_Large_Factor(file, &r->gamma_ma, "gamma_Ma") ||
        !NAD_Scan_Factor(file, &r->gamma_mp_ser, "gamma_Mp,ser") || version == 2)
        return version;
    if (by_lines && !NAD_Line_End(file)) return version;
    // C of the yield criterion (6.15), the weight of its cross term
    if (!NAD_Scan_Ranged(file, &r->c, &NAD_RANGE_C_ALU) || !NAD_Line_End(file)) return version;
    NAD_Trace(" EC9: version=%2d  (ok)\n", version);
    return version;
}

int NAD_EC9_Equal(const NAD_EC9_Param* a, const NAD_EC9_Param* b)
{
    if (!a || !b || a->number != b->number) return 0;
    double va[VALUE_COUNT], vb[VALUE_COUNT];
    _Values(a, va);
    _Values(b, vb);
    return !NAD_Values_Differ(va, vb, VALUE_COUNT);
}

void NAD_EC9_Copy(NAD_EC9_Param* destination, const NAD_EC9_Param* source)
{
    if (!destination || !source) return;
    int version = destination->version;
    *destination = *source;
    destination->version = version;
}
