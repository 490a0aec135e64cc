// fieldclamp.cpp - change functions that keep a number field in its range.
#include "lib/fieldclamp.h"

#include "platform/qeltwin.h"

#include <cmath>
#include <cstdio>

// Limits a number in place through its pointer, in two ways. The clamps move a value to the bound
// it passed and hand back the same pointer, with HUGE_VAL as no upper bound; NaN fails both
// comparisons and passes unchanged. The factor functions test a range instead: a value outside it
// is reported together with the upper bound, then overwritten with NaN.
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

int Resistance_Factor_Within(double value, double max)
{
    return std::isfinite(value) && value >= RESISTANCE_FACTOR_MIN && value <= max;
}

int Resistance_Factor_Usable(double value)
{
    return Resistance_Factor_Within(value, RESISTANCE_FACTOR_MAX);
}

// The bound with a decimal point as the refused value has it ("2.0" beside
// "2.50"): one style in a line, the style of the files and the fields.
static void _Bound_Text(double bound, char text[FACTOR_TEXT_SIZE])
{
    snprintf(text, FACTOR_TEXT_SIZE, "%.1f", bound);
}

const char* Resistance_Factor_Fault(double value, double max)
{
    // Static because the pointer is returned; the next call overwrites the text, so use or copy it
    // first.
    static char fault[48];
    char largest[FACTOR_TEXT_SIZE];
    _Bound_Text(max, largest);
    if (value > max) snprintf(fault, sizeof fault, "ist größer als %s", largest);
    else snprintf(fault, sizeof fault, "ist kleiner als 1.0");
    return fault;
}

void Factor_Text(double value, char text[FACTOR_TEXT_SIZE])
{
    // Below 1e6 the fixed form takes at most 14 characters, sign included, so it fits the buffer.
    if (std::isfinite(value) && fabs(value) < 1e6)
        snprintf(text, FACTOR_TEXT_SIZE, "%.*f", Factor_Decimals(value), value);
    else
        snprintf(text, FACTOR_TEXT_SIZE, "%g", value);
}

int Factor_Decimals(double value)
{
    // Relative above 1 and absolute below, so binary rounding noise does not count as further
    // decimals.
    const double tolerance = 1e-9 * (fabs(value) > 1.0 ? fabs(value) : 1.0);
    int decimals = 2;
    // Tries 2 decimals first: 1.125 becomes 1.13 and misses, then scale 1000 gives 1.125 back, so
    // the result is 3.
    for (double scale = 100.0; decimals < 6; decimals++, scale *= 10.0) {
        if (fabs(value - round(value * scale) / scale) <= tolerance) break;
    }
    return decimals;
}

void Factor_Field_Format(double value, int width, char format[FACTOR_FORMAT_SIZE])
{
    // The doubled percent sign leaves a literal one: width 6 and value 2.5 give %6.2f.
    snprintf(format, FACTOR_FORMAT_SIZE, "%%%d.%df", width, Factor_Decimals(value));
}

static void _Refuse_Factor(double* value, double max)
{
    if (!value) return;
    if (Resistance_Factor_Within(*value, max)) {
        *value = round(*value * 1e6) / 1e6;
        return;
    }
    // Both texts are made before the value is overwritten, as the messages quote the refused
    // number.
    char text[FACTOR_TEXT_SIZE], largest[FACTOR_TEXT_SIZE];
    Factor_Text(*value, text);
    _Bound_Text(max, largest);
    QUBReport("Teilsicherheitsbeiwert %s abgelehnt: ein Teilsicherheitsbeiwert einer "
              "Beanspruchbarkeit ist mindestens 1.0 und höchstens %s", text, largest);
    PrintMessage("Der Teilsicherheitsbeiwert %s wird nicht übernommen:\n"
                 "ein Teilsicherheitsbeiwert einer Beanspruchbarkeit ist mindestens 1.0 und höchstens %s.",
                 text, largest);
    *value = NAN;
}

void Refuse_Resistance_Factor_Out_Of_Range(double* value)
{
    _Refuse_Factor(value, RESISTANCE_FACTOR_MAX);
}

void Refuse_Typed_Value(double* value, const char* what, const char* reason)
{
    QUBReport("%s abgelehnt: %s", what, reason);
    PrintMessage("Der Wert wird nicht übernommen:\n%s.", reason);
    // A null pointer skips only this store; both messages still go out.
    if (value) *value = NAN;
}

void Refuse_Large_Resistance_Factor(double* value)
{
    _Refuse_Factor(value, LARGE_RESISTANCE_FACTOR_MAX);
}
