// kwdata.h - keyword data files: plain text prepared by hand or exported by
// another program, in sections introduced by a line '#' + key character and
// holding rows of numbers separated by blanks or ';' (a ',' is a decimal
// point), each row optionally followed by its name. A value is a decimal
// number as a whole token, read in double precision, finite and within 1e30.
#ifndef KX_APP_KWDATA_H
#define KX_APP_KWDATA_H

#include <cstdio>

enum { KEYWORD_LINE_SIZE = 256, KEYWORD_MAX_PER_ROW = 20 };

// Reads the rows of section key from the current position: row r goes to
// values[r * stride] .. [+ per_row - 1] and, with names, its name to
// names[r * name_size] (at most name_size - 1 characters). Reading stops at
// the next section after rows were read (the file then stands at that
// section's line), at a token that is no value (said on standard error with
// its line and token, the rows before it kept), at the end of the file, or
// when a further row would not fit in values[0 .. max_values - 1]. 1 when a
// row was read, else 0; 0 at once for per_row outside 1 .. 20, per_row >
// max_values or a null file.
int Read_Keyword_Section(FILE* file, double* values, int per_row, int stride, int max_values,
                         char* names, int name_size, char key, int* rows);
// Rows of 1 to 3 values into three columns (max_rows each).
int Read_Keyword_Columns(FILE* file, double* column1, double* column2, double* column3,
                         int per_row, int* rows, int max_rows, char key);
// "#" + key text, the rows, an empty line: 1, or 0 for a null file or per_row
// outside 1 .. 3.
int Write_Keyword_Columns(FILE* file, const double* column1, const double* column2,
                          const double* column3, int per_row, int rows, const char* key_text);
// One line of at most min(max_length, 255) characters without its line end
// and trailing blanks (static buffer).
const char* Read_Trimmed_Line(FILE* file, int max_length);
void Text_Read_Not_Possible(void);

// Asks for a file name in a small dialog (with a button that opens the
// environment's file dialog) and opens the file "w" (write set) or "r";
// null when the user cancels or the file cannot be opened (message).
FILE* Open_Data_File_Dialog(int write);
// Asks for the file (Open_Data_File_Dialog (0)) and reads its section key:
// 1 without a file (rows untouched), else Read_Keyword_Section's answer with
// max_rows rows at most (values holds stride * max_rows numbers).
int  Read_Keyword_File(double* values, int* rows, int per_row, int stride, int max_rows,
                       char* names, int name_size, char key);
// Asks for a file to write and writes a sample file of a ring section
// (outline, reinforcement, hole): 1 written, 0 without a file.
int  Write_Ring_Section_Template(double r_outer, double r_inner, double cover_outer,
                                 double cover_inner, int line_bars, int points);
// The sample file written to an open file (points < 1: 32); 1, 0 for null.
int  Write_Ring_Section_File(FILE* file, double r_outer, double r_inner, double cover_outer,
                             double cover_inner, int line_bars, int points);

#endif
