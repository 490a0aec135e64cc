// texttools.h - the in-place text operations of the versioned file blocks and
// the check of a block's version against the program's.
// Texts are NUL-terminated code page 850 byte strings changed in place. A text
// that may hold blanks is written as one word with every blank stored as '~'
// and read back by turning '~' into blanks again.
#ifndef KX_LIB_TEXTTOOLS_H
#define KX_LIB_TEXTTOOLS_H

// Kinds of Check_Data_Version.
enum { DATA_VERSION_INPUT = 0, DATA_VERSION_IMPORT = 1, DATA_VERSION_SILENT = 2 };

// 1 when the file version is not above the program version. Otherwise 0, after
// the warning of the kind (input or import file) unless the kind is silent or
// the program runs in batch mode.
int Check_Data_Version(int file_version, int program_version, int kind);

// The batch flag of the program ("-refresh"): no message is shown while it is 1.
void Set_Batch_Flag(int on);
int  Get_Batch_Flag(void);

int  Tilde_to_Blank(char* text);        // 0 for an empty or all-'~' text, else 1
int  Blank_to_Tilde(char* text);        // 1
int  Trim_Blanks_In_Place(char* text);  // trailing, then leading blanks; 0 when empty
int  Remove_All_Blanks(char* text);     // trims, then drops inner blanks; 0 when empty
// Blanks appended up to size - 1 characters, the terminator at size - 1 (a
// longer text is cut there). Nothing for a null text or a size below 1.
int  Pad_to_Width(char* text, int size);
void String_to_Upper(char* text);

#endif
