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
// The largest: the factors of steel, aluminium, timber and concrete end at
// about 1.5 (EN 1992-1-1 Table 2.1N gamma_c 1.5, EN 1993-1-8 Table 2.1 gamma_M2
// 1.25, EN 1995-1-1 Table 2.3 up to 1.3, EN 1999-1-1 Table 6.1 1.25, and no
// national annex goes much beyond); 2.0 leaves room for any annex and
// refuses a slip (γ_M0 1e308 divided every resistance to nothing, γ_M2 1e6
// left every weld seam unchecked).
#define RESISTANCE_FACTOR_MAX 2.0
// Two kinds of resistance scatter more and take factors up to 3.0: masonry
// (EN 1996-1-1 2.4.3, the recommended values for class of execution 5 and
// units of category II) and adhesive bonded joints of aluminium (EN 1999-1-1
// Table 8.1, gamma_Ma = 3.0). Their factors in the annex are bounded at 4.0,
// the same room above the recommended values as 2.0 leaves above 1.5.
#define LARGE_RESISTANCE_FACTOR_MAX 4.0
int Resistance_Factor_Usable(double value);   // finite, 1.0 to RESISTANCE_FACTOR_MAX
int Resistance_Factor_Within(double value, double max);   // finite, 1.0 to max
// What a refused factor breaks, for the refusal line: "ist kleiner als 1.0"
// or "ist größer als 2.0" (the max given; a decimal point, as the value has).
const char* Resistance_Factor_Fault(double value, double max);
// The change function of a resistance factor's field (Set_SVA_Change_Callback):
// a value below 1.0 or above RESISTANCE_FACTOR_MAX (masonry's and adhesive
// bonds': above LARGE_RESISTANCE_FACTOR_MAX) is refused with a message box and a line on
// standard error, and left NaN, which the field takes as "keep the value you
// held before the edit"; a value taken is rounded to the six decimals the files
// keep, so that the value used is the value saved and shown.
void Refuse_Resistance_Factor_Out_Of_Range(double* value);
// A value typed into a field that its file's reader refuses (the reason from
// the reader's own rule, German, code page 850): said on standard error
// ("<what> abgelehnt: <reason>") and in the message box ("Der Wert wird nicht
// übernommen: <reason>."), and the field left as no number, which the
// evaluation of the page refuses until a value within the rule is typed. The
// one refusal of every page's typed values.
void Refuse_Typed_Value(double* value, const char* what, const char* reason);
void Refuse_Large_Resistance_Factor(double* value);
// Decimals that show a factor as it is used: 2, or up to 6 where it has more.
int Factor_Decimals(double value);
// A factor as the refusal lines show it: with those decimals ("0.999",
// "2.50"), a huge one or no number as %g ("1e+308").
enum { FACTOR_TEXT_SIZE = 32 };
void Factor_Text(double value, char text[FACTOR_TEXT_SIZE]);
// The field format of a factor of the width with those decimals ("%6.2f").
enum { FACTOR_FORMAT_SIZE = 16 };
void Factor_Field_Format(double value, int width, char format[FACTOR_FORMAT_SIZE]);

#endif
