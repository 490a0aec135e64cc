// fieldclamp.cpp - change functions that keep a number field in its range.
#include "lib/fieldclamp.h"

#include "platform/qeltwin.h"

#include <cmath>
#include <cstdio>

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

int Resistance_Factor_Usable(double value)
{
    return std::isfinite(value) && value >= RESISTANCE_FACTOR_MIN;
}

int Factor_Decimals(double value)
{
    const double tolerance = 1e-9 * (fabs(value) > 1.0 ? fabs(value) : 1.0);
    int decimals = 2;
    for (double scale = 100.0; decimals < 6; decimals++, scale *= 10.0) {
        if (fabs(value - round(value * scale) / scale) <= tolerance) break;
    }
    return decimals;
}

void Factor_Field_Format(double value, int width, char format[FACTOR_FORMAT_SIZE])
{
    snprintf(format, FACTOR_FORMAT_SIZE, "%%%d.%df", width, Factor_Decimals(value));
}

void Refuse_Resistance_Factor_Below_One(double* value)
{
    if (!value) return;
    if (Resistance_Factor_Usable(*value)) {
        *value = round(*value * 1e6) / 1e6;
        return;
    }
    const int decimals = Factor_Decimals(*value);
    QUBConsolePrintf(stderr, "Teilsicherheitsbeiwert %.*f abgelehnt: ein Teilsicherheitsbeiwert einer "
                     "Beanspruchbarkeit ist mindestens 1,0\n", decimals, *value);
    PrintMessage("Der Teilsicherheitsbeiwert %.*f wird nicht übernommen:\n"
                 "ein Teilsicherheitsbeiwert einer Beanspruchbarkeit ist mindestens 1,0.",
                 decimals, *value);
    *value = NAN;
}
