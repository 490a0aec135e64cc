// verifyprot.cpp - what the protocols of the verification methods share.
// A verdict compares "at most the limit" so that a utilisation that is no
// number (a section without stiffness, a damaged input) fails visibly.
#include "verify/verifyprot.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"

#include <cmath>
#include <initializer_list>

static const double MIN_FORCE = 0.01;       // kN
static const double MIN_MOMENT = 0.0001;    // kNm
static const double MIN_BIMOMENT = 1e-6;    // kNm²

const char Protocol_Line_Prefix[] = "";

int Protocol_Exceeds(double value, double limit)
{
    return !(value <= limit);
}

const char* Protocol_Verdict_Mark(double utilisation)
{
    return Oli_Mark_Utilisation(utilisation);
}

static void _Zero_Below(double* value, double bound)
{
    if (fabs(*value) < bound) *value = 0;
}

void Zero_Negligible_Forces(Verify_Forces* f, double scale)
{
    const double force = MIN_FORCE * scale, moment = MIN_MOMENT * (scale * scale);
    const double bimoment = MIN_BIMOMENT * (scale * scale * scale);
    for (double* v : {&f->N, &f->V_y, &f->V_z}) _Zero_Below(v, force);
    for (double* v : {&f->M_y, &f->M_z, &f->T_t, &f->T_w}) _Zero_Below(v, moment);
    _Zero_Below(&f->B, bimoment);
}

int Force_Counts(double value, int kind)
{
    const double scale = 1000;   // kN -> N, m -> mm
    const double limit = kind == FORCE_KIND_FORCE    ? MIN_FORCE * scale
                         : kind == FORCE_KIND_MOMENT ? MIN_MOMENT * (scale * scale)
                                                     : MIN_BIMOMENT * (scale * scale * scale);
    return !(fabs(value) < limit);
}

int Forces_All_Zero(const Verify_Forces* f)
{
    for (double v : {f->N, f->M_y, f->M_z, f->V_y, f->V_z, f->T_t, f->T_w, f->B}) {
        if (v != 0) return 0;
    }
    return 1;
}

void Protocol_No_Forces_Note(FILE* file, int level)
{
    if (!file || level < 1) return;
    Para_Printf(file, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", Protocol_Line_Prefix,
                Oli_Mark_Note());
}
