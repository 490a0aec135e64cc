// koliwrt_verdict.h - the building blocks of the verification output that
// every module writing checks uses: number cells that underline the governing
// value or colour a failure red, the verdict texts, the standard error, note
// and ok lines, and the items of a legend written several to a line. All
// write through the paragraph writer (koliwrt.h) and do nothing for a null
// stream; the verdict texts live in static buffers of their own.
#ifndef KX_KTOOLS_KOLIWRT_VERDICT_H
#define KX_KTOOLS_KOLIWRT_VERDICT_H

#include <cstdio>

// Bold red "Fehler beim Datencheck", the text after a blank when it is not
// empty, then the error mark and the line end.
void Oli_Line_Datacheck_Error(FILE* stream, const char* text);

// One item of a list: item 0 as it is, a later item after ";  ", or on a new
// line when its index is a multiple of per_line (3 when per_line <= 0).
// Nothing for a null or empty text.
void Oli_List_Item(FILE* stream, int index, int per_line, const char* text);

// The one rule of every utilisation, applied where it is formed, before it
// is printed, compared, stored or returned: a value above 1 and below 1.001
// (the allowance for the rounding of the printed values and the tolerance of
// the iterations) is exactly 1 and met; 1.001 and above fail and print so.
// Every other value, a negative one (not computable) or no number, stays.
double Judged_Utilisation(double utilisation);
// The value before the rule that gave the judged utilisation, where the
// value does give it; the judged one itself where it does not. A check hands
// it on beside its judged utilisation, so that of two combinations both
// judged 1 the larger names the governing one.
double Unrounded_Utilisation(double judged, double unrounded);
// 1 when a judged utilisation fails: above 1, or no number.
int Judged_Utilisation_Fails(double utilisation);
// The utilisation of an action against a resistance or a limit, judged as
// above; -1, the mark of a check that cannot be computed, when the resistance
// is no number, infinite or not above zero (an annex C or eta of 0, a partial
// factor of 0): a resistance that cannot hold proves nothing, never U = 0.
// Every road forms its utilisations here.
double Resistance_Utilisation(double action, double resistance);
// The same ratio before the 1.001 rule (Resistance_Utilisation judges it):
// what a road hands on to where its utilisation is stored, so that of two
// combinations both judged 1 the larger one names the governing.
double Resistance_Ratio(double action, double resistance);
// 1 when a resistance or limit can be judged against: finite and above zero.
int Resistance_Holds(double resistance);
// The sign between an action and the resistance it is judged against, so
// that the line agrees with its utilisation: "≈" where the action exceeds
// the resistance within the allowance above (the utilisation is taken as
// 1), else Compare_Sign's "<", "≤" or ">".
const char* Judged_Compare_Sign(double action, double resistance);

// Cells: each begins with its blank separator.
// A utilisation, judged first (Judged_Utilisation): plain " %7.3lf" when the
// governing value is below -1.1; otherwise underlined when it equals the
// governing value within 0.0001, red where it fails (above 1), "---" for zero
// and the red word "Fehler" for a negative value (a check that could not be
// computed).
void Oli_Cell_Utilisation(FILE* stream, double governing, double value);
// The same with two decimals and without red.
void Oli_Cell_7_2_Mark_Max(FILE* stream, double governing, double value);
// A value underlined when it equals the minimum or the maximum (within 0.001
// for two decimals, 0.0001 for three).
void Oli_Cell_8_2_Mark_Extremes(FILE* stream, double minimum, double maximum, double value);
void Oli_Cell_8_3_Mark_Extremes(FILE* stream, double minimum, double maximum, double value);
void Oli_Cell_8_1(FILE* stream, double value);
void Oli_Cell_7_1(FILE* stream, double value);
void Oli_Cell_6_1(FILE* stream, double value);
void Oli_Cell_4_1(FILE* stream, double value);
void Oli_Cell_9_2(FILE* stream, double value);
// The texts of three of these cells, for rows written straight into a table
// block, where a paragraph must not open. Each lives in a buffer of its own
// operation, valid until the next call of the same operation.
const char* Oli_Cell_Utilisation_Text(double governing, double value);
const char* Oli_Cell_8_2_Mark_Extremes_Text(double minimum, double maximum, double value);
const char* Oli_Cell_8_3_Mark_Extremes_Text(double minimum, double maximum, double value);

// Blue "Nachweis erbracht" and red "Tragfähigkeit nicht gewährleistet !!";
// red "Nachweis nicht geführt !!" where a check could not be made.
const char* Oli_Verdict_Ok(void);
const char* Oli_Verdict_Failed(void);
const char* Oli_Verdict_Not_Checked(void);

// The mark of a utilisation as stored: ok for a number from 0 to 1, else not
// ok (above 1, no number, or below 0: a check that cannot be computed).
const char* Oli_Mark_Utilisation(double utilisation);

// Standard lines, each ended by a line end.
void Oli_Line_Not_Verified(FILE* stream, const char* reference);
void Oli_Line_Calculation_Error(FILE* stream, const char* text);
void Oli_Line_Red_Text(FILE* stream, const char* text);
// A check that a road refused as outside its scope (shear buckling of a
// slender web, a force it does not carry; the reason stands above): bold
// red "<what> nicht nachgewiesen (außerhalb des Anwendungsbereichs des
// Rechenwegs)" and the error mark, where a failed computation has "Fehler bei
// der Berechnung <what>".
void Oli_Line_Outside_Scope(FILE* stream, const char* what);
void Oli_Line_Ok(FILE* stream, const char* text);
void Oli_Line_Not_Computed(FILE* stream, const char* text);
void Oli_Line_Note(FILE* stream, const char* text);
// The condition of EN 1993-1-8 that a weld check left pending: written and
// cleared (1), or 0 and nothing written when none is pending or the stream
// is null.
int  Oli_Line_EC3_1_8_Condition(FILE* stream);
void Set_EC3_1_8_Condition(int pending);
void Oli_Constant_Pair(int ignored, double* a, double* b);

#endif
