// fieldclamp.h - the change functions of the number fields of the input pages.
// A field hands the new value to its change function, which may correct it in
// place; each takes the value's address and returns it (null stays null).
#ifndef KX_LIB_FIELDCLAMP_H
#define KX_LIB_FIELDCLAMP_H

double* Clamp_Float_NonNegative(double* value);   // below 0 -> 0
double* Clamp_Float_Min_One(double* value);       // below 1 -> 1
double* Clamp_Float_0_1(double* value);           // into 0 .. 1
double* Clamp_Float_0_10(double* value);          // into 0 .. 10
double* Float_Absolute(double* value);            // negative -> its absolute value
// The smallest partial factor of a resistance (gamma_M, gamma_c, gamma_s,
// EN 1990 6.3.5): no Eurocode part and no national annex uses less than 1.0,
// and a factor below it lifts the design resistance above the characteristic
// one; a slip such as 0.001 would multiply it by a thousand.
#define RESISTANCE_FACTOR_MIN 1.0
int Resistance_Factor_Usable(double value);   // finite and at least 1.0
// The change function of a resistance factor's field (Set_SVA_Change_Callback):
// a value below 1.0 is refused with a message box and a line on standard
// error, and left NaN, which the field takes as "keep the value you held
// before the edit"; a value taken is rounded to the six decimals the files
// keep, so that the value used is the value saved and shown.
void Refuse_Resistance_Factor_Below_One(double* value);
// Decimals that show a factor as it is used: 2, or up to 6 where it has more.
int Factor_Decimals(double value);
// The field format of a factor of the width with those decimals ("%6.2f").
enum { FACTOR_FORMAT_SIZE = 16 };
void Factor_Field_Format(double value, int width, char format[FACTOR_FORMAT_SIZE]);

#endif
