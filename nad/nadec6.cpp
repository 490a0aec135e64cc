// nadec6.cpp - the EN 1996 block of a national annex.
// A section that ends early, or carries no values (version 0 or below), leaves
// the defaults in the factors it does not give: a partial factor is never 0.
#include "nad/nadec6.h"

#include "nad/nadio.h"

static const int SECTION_VERSION = 1;

static void _Fields(NAD_EC6_Param* r, double* fields[4])
{
    fields[0] = &r->gamma_m_persistent;
    fields[1] = &r->gamma_m_accidental;
    fields[2] = &r->gamma_m_earthquake;
    fields[3] = &r->gamma_m_service;
}

NAD_EC6_Param* NAD_EC6_Defaults(NAD_EC6_Param* r)
{
    if (!r) return nullptr;
    r->number             = 0;
    r->gamma_m_persistent = 1.5;
    r->gamma_m_accidental = 1.5;
    r->gamma_m_earthquake = 1.5;
    r->gamma_m_service    = 1.0;
    return r;
}

NAD_EC6_Param* NAD_EC6_Alternative_Defaults(NAD_EC6_Param* r)
{
    if (!NAD_EC6_Defaults(r)) return nullptr;
    r->number             = 1;
    r->gamma_m_accidental = 1.3;
    r->gamma_m_earthquake = 1.2;
    return r;
}

void NAD_EC6_Set_Number(NAD_EC6_Param* r, int number)
{
    if (r) r->number = number;
}

int NAD_EC6_Write(FILE* file, const NAD_EC6_Param* r)
{
    if (!file || !r) return 0;
    const double values[4] = {r->gamma_m_persistent, r->gamma_m_accidental,
                              r->gamma_m_earthquake, r->gamma_m_service};
    int result = fprintf(file, " %d\n %d\n", SECTION_VERSION, r->number);
    if (result < 0) return result;
    result = NAD_Print_Doubles(file, " %lf", values, 4);
    if (result < 0) return result;
    return fprintf(file, "\n");
}

int NAD_EC6_Read(FILE* file, NAD_EC6_Param* r)
{
    if (!file || !r) return 0;
    NAD_EC6_Defaults(r);
    int version = 0;
    NAD_Field_Block("EC6");
    if (!NAD_Scan_Int(file, &version) || !NAD_Check_Version(file, version, SECTION_VERSION)) return 0;
    // The newest record is three lines (NAD_EC6_Write): the version, the annex
    // number and the four factors; each is read whole.
    NAD_By_Lines(version == SECTION_VERSION);
    if (!NAD_Line_End(file) || !NAD_Scan_Int(file, &r->number) || !NAD_Line_End(file)) return 0;
    if (version <= 0) return 0;
    double* fields[4];
    _Fields(r, fields);
    static const char* const NAMES[4] = {"gamma_M", "gamma_M,acc", "gamma_M,E", "gamma_M,ser"};
    if (!NAD_Scan_Large_Factors(file, fields, NAMES, 4) || !NAD_Line_End(file)) return 0;
    NAD_Trace(" EC6: version=%2d  (ok)\n", version);
    return 1;
}

int NAD_EC6_Equal(const NAD_EC6_Param* a, const NAD_EC6_Param* b)
{
    if (!a || !b || a->number != b->number) return 0;
    const double va[4] = {a->gamma_m_persistent, a->gamma_m_accidental, a->gamma_m_earthquake,
                          a->gamma_m_service};
    const double vb[4] = {b->gamma_m_persistent, b->gamma_m_accidental, b->gamma_m_earthquake,
                          b->gamma_m_service};
    return !NAD_Values_Differ(va, vb, 4);
}

void NAD_EC6_Copy(NAD_EC6_Param* destination, const NAD_EC6_Param* source)
{
    if (destination && source) *destination = *source;
}
