// nadio.h - what every module of the national-annex code shares: the debug
// switch with its trace lines, the one-line complaints to the user, the
// bounded word reader and the key scanner of the data files and the paths below
// DATA, DRAM and EXEC.
#ifndef KX_NAD_NADIO_H
#define KX_NAD_NADIO_H

#include <cstdio>
#include <string>

// A failed record read leaves this version where 0 is a valid record version
// (EC3, EC5), so that a comparison can tell it from a record that was read.
enum { NAD_VERSION_FAILED = -1 };

// The debug switch of the annex code: off at start, set by nothing in the
// program. While it is on, the trace lines of the readers and of the
// activation go to standard output.
void NAD_Set_Debug(int on);
int  NAD_Get_Debug(void);
void NAD_Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// One line to the user on the complaint stream (standard error unless changed;
// null silences it, as the fuzz harnesses do). The line end is added.
void NAD_Complain(const char* format, ...) __attribute__((format(printf, 1, 2)));
void NAD_Set_Complaint_Stream(FILE* stream);

// Reads one blank-separated word as "%s" would, but consumes the whole word and
// keeps at most size - 1 bytes of it. 1 when a word was read, 0 at end of file.
int NAD_Read_Word(FILE* file, char* buffer, int size);

// Reads one line of at most size - 1 bytes (like fgets; a longer line leaves its
// rest for the next read). 0 at end of file.
int NAD_Read_Line(FILE* file, char* buffer, int size);

// The line without a trailing line end (LF, CR LF).
void NAD_Strip_Line_End(char* line);

// Doubles count as equal when they differ by at most NAD_TOLERANCE.
#define NAD_TOLERANCE 0.0001
int NAD_Value_Differs(double a, double b);
int NAD_Values_Differ(const double* a, const double* b, int count);

// The strict reading of an annex file (lib/fieldread): every field is one
// whole token, an integer field takes only a decimal integer and a number
// field only a finite number, so that a deleted or surplus token is refused
// where it stands instead of shifting its neighbours into the wrong fields.
// NAD_Field_Block starts a block (the reasons name it, with the line); a field
// without a name of its own is named by its place in the block, "Wert 17".
// Each reader returns 1 with the field read, or 0 with the reason of the first
// refusal in Field_Refusal; the values not read keep what they held.
void NAD_Field_Block(const char* block);
int NAD_Scan_Int(FILE* file, int* value);
int NAD_Scan_Double(FILE* file, double* value);
int NAD_Scan_Doubles(FILE* file, double* values, int count);
int NAD_Scan_Ints(FILE* file, int* values, int count);
int NAD_Scan_Fields(FILE* file, double* const* fields, int count);
// A partial factor of a resistance (gamma_M, gamma_c, gamma_s): a finite number
// from 1.0 to RESISTANCE_FACTOR_MAX (lib/fieldclamp.h), refused outside with
// its name and value; masonry's and adhesive bonds' from 1.0 to
// LARGE_RESISTANCE_FACTOR_MAX.
int NAD_Scan_Factor(FILE* file, double* value, const char* name);
int NAD_Scan_Factors(FILE* file, double* const* fields, const char* const* names, int count);
int NAD_Scan_Large_Factor(FILE* file, double* value, const char* name);
int NAD_Scan_Large_Factors(FILE* file, double* const* fields, const char* const* names, int count);
// An annex value that scales a resistance or a limit, with the range its
// clause allows (both bounds included): the reader and the editor's field
// refuse a value outside by the same test, naming the value, the range and
// the clause. One object per parameter.
struct NAD_Value_Range {
    const char* name;     // as the refusal names it: "eta"
    double      low, high;
    const char* clause;   // "EN 1993-1-5 5.1(2)"
};
extern const NAD_Value_Range NAD_RANGE_ETA;         // shear buckling, EN 1993-1-5 5.1(2)
extern const NAD_Value_Range NAD_RANGE_LAMBDA_LT0;  // plateau of (6.57), EN 1993-1-1 6.3.2.3(1)
extern const NAD_Value_Range NAD_RANGE_BETA_LT;     // correction of (6.57), EN 1993-1-1 6.3.2.3(1)
extern const NAD_Value_Range NAD_RANGE_F_LT;        // modification factor f, EN 1993-1-1 6.3.2.3(2)
extern const NAD_Value_Range NAD_RANGE_KC;          // correction factor k_c, EN 1993-1-1 Table 6.6
extern const NAD_Value_Range NAD_RANGE_C_ALU;       // constant C, EN 1999-1-1 6.2.1(5)
extern const NAD_Value_Range NAD_RANGE_ALPHA_CC;    // alpha_cc, EN 1992-1-1 3.1.6(1)P
// The load factors of EN 1990 (the annex file's block EC0, the editor's page
// of EN 1990), each read and entered within its range: a partial factor of an
// action from 0 (a favourable permanent action, Table A1.2) to 99.99, what its
// field "%5.2f" shows; a combination factor psi from 0 to 1 (Table A1.1,
// Tables A2.1 to A2.3); a factor of the loaded tracks from 0 to 9.99, what its
// field "%4.2f" shows.
extern const NAD_Value_Range NAD_RANGE_GAMMA_ACTION;
extern const NAD_Value_Range NAD_RANGE_PSI;
// The psi_1 that Table A2.3 gives no value for (the rows of the track
// factor a: rows 1, 2 and 9 of the railway table): the annexes keep a
// placeholder there (-0.10, -0.20), which no page shows and no check takes;
// it is read from -1 to 1.
extern const NAD_Value_Range NAD_RANGE_RAIL_PSI_OPEN;
extern const NAD_Value_Range NAD_RANGE_TRACK_FACTOR;
// The values of EN 1995-1-1 in the block EC5: k_mod from 0.2 to 1.1 (Table
// 3.1), k_def from 0.6 to 3.0 (Table 3.2), the deflection limits l/w from 1 to
// 999 (Table 7.2, what the field "%3.0f" shows), k_cr from 0.5 to 1.0
// (6.1.7(2)), the factor of k_shape from 0 and its bound from 1.0 to 9.99
// (6.1.8(5), what the fields "%4.2f" show), and the factor of the German
// complementary rule from 0 to 9.99.
extern const NAD_Value_Range NAD_RANGE_KMOD;
extern const NAD_Value_Range NAD_RANGE_KDEF;
extern const NAD_Value_Range NAD_RANGE_DEFLECTION;
extern const NAD_Value_Range NAD_RANGE_KCR;
extern const NAD_Value_Range NAD_RANGE_KSHAPE_FACTOR;
extern const NAD_Value_Range NAD_RANGE_KSHAPE_MAX;
extern const NAD_Value_Range NAD_RANGE_NCI_FACTOR;
// 1 when the value is a finite number within the range.
int NAD_Value_Within(const NAD_Value_Range* range, double value);
// Why a value is refused: "eta = 0.00 liegt nicht zwischen 1.00 und 1.20
// (EN 1993-1-5 5.1(2))", or "... ist keine endliche Zahl".
std::string NAD_Range_Fault(const NAD_Value_Range* range, double value);
// A field of such a value: a finite number within its range, refused with
// NAD_Range_Fault where it stands.
int NAD_Scan_Ranged(FILE* file, double* value, const NAD_Value_Range* range);
// A value without a clause of its own in a block whose page shows it in a
// field: named by its place ("Wert 17") and refused outside the range, with
// both in the reason ("Wert 17: Wert = 1e+308 liegt nicht zwischen ...").
int NAD_Scan_Double_Within(FILE* file, double* value, const NAD_Value_Range* range);
// The values of the block EC2 that have no range of their own: what the
// widest field of the editor's page of EN 1992 shows ("%5.0f", "%5.2f",
// "%5.3f" ...: from -9999 to 99999).
extern const NAD_Value_Range NAD_RANGE_EC2_FIELD;
// count such fields in a row, into values[0 .. count - 1].
int NAD_Scan_Ranged_Values(FILE* file, double* values, int count, const NAD_Value_Range* range);

// A section version outside 0 .. newest (a file of a later program, or a
// damaged one) is refused naming the range. 1 accepted.
int NAD_Check_Version(FILE* file, int version, int newest);
// 1 when only blanks stand before the next section key or the end of the
// file (nothing is consumed but the blanks).
int NAD_At_Section_End(FILE* file);
// What follows the last field of a section up to the next section key ("#...")
// or the end of the file must be blank, and a section that reaches the end
// of the file ends its last line with a line end (else the file was cut): 1
// when it is, else 0 with the reason.
int NAD_Section_End(FILE* file);

// From a record's version on, the lines of the newest version are part of its
// grammar: with on (the version read is the newest) the fields of one line of
// the writer must stand on one line of the file, and NAD_Line_End refuses a
// token after the last field of a line where it stands (a surplus token would
// else shift the fields after it and be refused lines later, or not at all
// where the record ends before a heading). An older version stays a stream of
// fields. NAD_Field_Block turns it off.
void NAD_By_Lines(int on);
int  NAD_Line_End(FILE* file);
// The heading line key (" EC3-8 Parameter") of a part of a section, read
// strictly: blank lines may stand before it and nothing but blanks after the
// key on its line. 1 when it stands there (the file then stands after it); 0
// when the section ends first (the next section key or the end of the file;
// the file is back where it stood); -1 refused with the reason set, when
// anything else stands there.
int NAD_Key_Line(FILE* file, const char* key);

// Writes each value with the format (" %lf", " %.2f" ...); the first negative
// result of a write ends the writing and is returned, else the last result.
int NAD_Print_Doubles(FILE* file, const char* format, const double* values, int count);

// The path $<variable>/<rest>, or "" when the variable is not set.
std::string NAD_Env_Path(const char* variable, const std::string& rest);

// The text cut to at most size - 1 bytes into a fixed field.
void NAD_Copy_Name(char* field, int size, const char* text);

// Scans forward for a line that begins with key: 1 found (the file stands after
// that line, and the number right after the key goes to *value when it
// converts); 2 a line beginning with stop came first, 0 end of file; in both
// cases the file is back where the scan began.
int NAD_Seek_Key(FILE* file, const char* key, const char* stop, int* value);

#endif
