// koliwrt_marks.h - colour escapes and marks of the verification output.
// A coloured text is the colour's begin escape, the text and the end escape
// "╬{C 768}". A mark's "!!" follows its word with the no-break space
// OLI_NO_BREAK_SPACE (ktools/koliwrt.h), as the paragraph writer joins them.
// Every result lives in a static buffer of its own operation,
// valid until the next call of the same operation. While the marks are
// switched off every mark is an empty text.
#ifndef KX_KTOOLS_KOLIWRT_MARKS_H
#define KX_KTOOLS_KOLIWRT_MARKS_H

const char* Oli_Grey_Begin(void);     // secondary text
const char* Oli_Purple_Begin(void);   // notes
const char* Oli_Blue_Begin(void);     // "ok", "Nachweis erbracht"
const char* Oli_Red_Begin(void);      // failures and errors
const char* Oli_Colour_End(void);

const char* Oli_Mark_Ok(void);              // blue bold "ok"
const char* Oli_Mark_Not_Ok(void);          // red bold "nicht ok !!"
const char* Oli_Mark_EC3_Condition(void);   // red "EC 3-Bedingung !!"
const char* Oli_Mark_Error(void);           // red bold "!!"
const char* Oli_Mark_Note(void);            // purple bold "!!"

// Coloured texts; a text above 200 characters gives the "nicht ok" mark. The
// red text is bold and ends with "!!" after a no-break space; the switch empties these three only
// in that case.
const char* Oli_Red_Bold_Text(const char* text);
const char* Oli_Purple_Text(const char* text);
const char* Oli_Grey_Text(const char* text);

// The comparison sign of a check line with a tolerance of 0.001; a check that
// fails gives the reversed sign in bold red.
const char* Oli_Compare_Le(double a, double b);
const char* Oli_Compare_Ge(double a, double b);

void Set_Oli_Marks_Off(int flag);

#endif
