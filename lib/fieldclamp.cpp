// fieldclamp.cpp - change functions that keep a number field in its range.
#include "lib/fieldclamp.h"

#include "platform/qeltwin.h"

#include <cmath>

static double* _Clamp(double* value, double low, double high)
{
    if (!value) return value;
    if (*value < low) *value = low;
    if (*value > high) *value = high;
    return value;
}

double* Clamp_Float_NonNegative(double* value)
{
    return _Clamp(value, 0.0, HUGE_VAL);
}

double* Clamp_Float_Min_One(double* value)
{
    return _Clamp(value, 1.0, HUGE_VAL);
}

double* Clamp_Float_0_1(double* value)
{
    return _Clamp(value, 0.0, 1.0);
}

double* Clamp_Float_0_10(double* value)
{
    return _Clamp(value, 0.0, 10.0);
}

double* Float_Absolute(double* value)
{
    if (value && *value < 0) *value = -*value;
    return value;
}

void Refuse_Partial_Factor_Not_Positive(double* value)
{
    if (!value || *value > 0.0) return;
    QUBConsolePrintf(stderr, "Teilsicherheitsbeiwert %.2f abgelehnt: er muss größer als 0 sein\n", *value);
    PrintMessage("Der Teilsicherheitsbeiwert %.2f wird nicht übernommen:\n"
                 "ein Teilsicherheitsbeiwert muss größer als 0 sein.", *value);
    *value = NAN;
}
