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
// The change function of a partial factor's field (Set_SVA_Change_Callback):
// gamma_M divides a resistance (EN 1990 6.3.5, EN 1993-1-1 6.1), so 0 or
// below is none. It is refused with a message box and a line on standard
// error, and the value left NaN, which the field takes as "keep the value
// you held before the edit".
void Refuse_Partial_Factor_Not_Positive(double* value);

#endif
