// apptext.h - message and error-table tools of the program frame: fixed
// error messages, a text message, an error table file, the copying of text
// files into a print list, «»-texts on streams and the directory of a path.
// The in-place text operations of the file blocks are lib/texttools.h.
#ifndef KX_APP_APPTEXT_H
#define KX_APP_APPTEXT_H

#include <cstdio>

enum { GUILLEMET_TEXT_SIZE = 101 };   // 100 characters between « and »

// At most size - 1 characters of the source; nothing when either text is
// empty or null or size is below 2.
void Copy_Text_Limited(char* target, const char* source, int size);
// The absolute directory of the path with its final '/' (static buffer); ""
// for a null path or one whose directory does not fit.
const char* Get_Path_Directory(const char* path);

void Show_Text_Message(const char* text);
int  Message_Read_Error(void);    // "Lesefehler !!!", 101
int  Message_Write_Error(void);   // "Schreibfehler !!!", 102
int  Message_Data_Error(void);    // "Datenfehler !!!", 103

// Once per graphics mode: the rows of the viewer's tables on light grey
// (240, 240, 240) and their head on the sheet colour. 1 when the colours were
// set (now or before), 0 without a graphics mode.
int Init_Oli_Table_Colours(void);

// P + suffix opened "w+" with the head of a table; null when it cannot be opened.
FILE* Open_Error_Table(const char* suffix);
int   Add_Error_Line(FILE* table, int code, const char* text);   // returns code
// Ends the table of Open_Error_Table and shows it in the full-screen table
// sheet "Fehlermeldungen" until the user closes it; the file stays open (the
// caller closes it). Nothing for a null file.
void  Show_Error_Table(FILE* table);

// The source copied into the print list line by line, then "#END_OF_TEXT":
// 0, or 1 for a null stream.
int Append_Text_File(FILE* print, FILE* source);
int Write_Check_Not_Possible(FILE* print, FILE* source);

// A text between « and » (at least one character, at most 100) into buffer
// (GUILLEMET_TEXT_SIZE bytes): 0 read, 1 otherwise.
int Read_Guillemet_Text(FILE* stream, char* buffer);
int Write_Guillemet_Text(FILE* stream, const char* text);   // "«text»\n": 0, or 1

void Empty_Tool(void);

#endif
