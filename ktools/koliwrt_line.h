// koliwrt_line.h - single-line texts of the print list and check lines.
// Each line is written as a paragraph of its own in a fixed style and closed at
// once: plain lines in the text style of the layout state, small lines (style
// 3), large lines (style 5), lines with one tab, a line with the "!!" mark at
// its end and the program's version line. The check lines compare a value with
// a limit at the printed decimals, so values that print equal compare equal.
// Formatted lines are cut to 254 characters; nothing is written for a null
// stream. Texts handed in as text are never used as a format.
#ifndef KX_KTOOLS_KOLIWRT_LINE_H
#define KX_KTOOLS_KOLIWRT_LINE_H

#include <cstdio>

// Approximately equal in the print font; Oli_Compare_Code_Tol returns it as -9.
#define OLI_SIGN_APPROX      '\xF7'
#define OLI_CODE_APPROX      (-9)
// Size of the output text of Oli_Check_Text; longer texts are cut.
#define OLI_CHECK_TEXT_SIZE  256

void Oli_Text_Line(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Oli_Tab_Line(FILE* stream, double tab_cm, const char* text);
void Oli_Tab_Line_Printf(FILE* stream, double tab_cm, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void Oli_Text_Line_Marked(FILE* stream, const char* text, int no_mark);
int  Oli_Line_Small(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int  Oli_Line_Small_Always(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Oli_Line_Large(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Oli_Version_Line(FILE* stream, const char* dir);

// Style switches of a text: true when the escape (0xCE and one byte) stands
// before the position and was not ended by 0xCE 'r' there.
int  Oli_Escape_Open(const char* text, const char* escape, int position);
int  Oli_Subscript_Open(const char* text, int position);
int  Oli_Superscript_Open(const char* text, int position);
int  Oli_Underscore_Open(const char* text, int position);
int  Oli_Bold_Open(const char* text, int position);
int  Oli_Small_Open(const char* text, int position);
// Replaces every occurrence of pattern and re-opens the styles that the
// replacement ends; the result is cut to size - 2 characters.
void Oli_Replace_Keep_Styles(char* text, const char* pattern, const char* replacement, int size);

// Comparison signs: '=', '>', '<' (and OLI_CODE_APPROX within the tolerance).
int         Oli_Compare_Code(double a, double b, int decimals);
int         Oli_Compare_Code_Tol(double a, double b, int decimals, double tolerance);
const char* Oli_Compare_Text(double a, double b, int decimals, double tolerance, int kind,
                             const char* name, const char* unit);
void Oli_Check_Text(const char* name, double value, const char* op, double limit, int decimals,
                    char* out);
int  Oli_Check_Line(FILE* stream, const char* label, double value, const char* op, double limit,
                    int decimals, const char* unit, const char* note, const char* fail_note);

#endif
