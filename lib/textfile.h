// textfile.h - text-file and string helpers.
// Data files are line-based CP850 text; free texts stand between the bytes
// 0xAE («) and 0xAF (»), so they may hold blanks but never the closing byte.
// All readers work on streams opened in text mode; none writes past the sizes
// stated. Integers in data files are decimal ("010" is ten).
#ifndef KX_LIB_TEXTFILE_H
#define KX_LIB_TEXTFILE_H

#include <cstdio>

// Reading and writing on streams.
int   Read_Quoted_String(FILE* stream, char buffer[256]);
int   Read_Short_Quoted_String(FILE* stream, char buffer[100]);
int   Write_Quoted_String(FILE* stream, const char* text);
int   Read_Delimited_String(FILE* stream, char* buffer, int size, int open, int close);
int   Write_Delimited_String(FILE* stream, const char* text, int open, int close);
int   Skip_White_Space(FILE* stream);
int   Find_Keyword_Line(const char* key, FILE* stream, int* number);
int   Seek_Key_Line(FILE* stream, const char* key, int rewind_first);
int   Skip_Rest_Of_Line(FILE* stream);
int   Read_Text_Line(FILE* stream, char* buffer, int size);
char* Get_Line(char* buffer, int size, FILE* stream);
int   Read_Double_Line(FILE* stream, double* values, int count);
int   Read_Int_Line(FILE* stream, int* values, int count);
int   Read_Doubles(FILE* stream, double* values, int count);
int   Read_Ints(FILE* stream, int* values, int count);

// String helpers. Trim flags: 1 leading, 2 trailing white space, 4 pad with blanks.
const char* Trim_Blanks(const char* text);
const char* Pad_With_Blanks(const char* text, int width);
int   Trimmed_Length(const char* text);
int   Trim_String(char* text, int flags);
int   Copy_Trim_Pad_String(const char* source, char* destination, int size, int flags);
int   Blanks_To_Question_Marks(char* text);
int   Question_Marks_To_Blanks(char* text);

#endif
