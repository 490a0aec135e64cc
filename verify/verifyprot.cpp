// verifyprot.cpp - texts shared by the protocols of the verification methods.
// A verdict compares "at most the limit" so that a utilisation that is no
// number (a section without stiffness, a damaged input) fails visibly.
#include "verify/verifyprot.h"

#include "ktools/koliwrt_marks.h"

const char Protocol_Line_Prefix[] = "";
const char Protocol_Mult_Dot[] = "╬/.╬r";

int Protocol_Exceeds(double value, double limit)
{
    return !(value <= limit);
}

const char* Protocol_Verdict_Mark(double utilisation)
{
    return Protocol_Exceeds(utilisation, 1) ? Oli_Mark_Not_Ok() : Oli_Mark_Ok();
}
