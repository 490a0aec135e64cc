// ktools_text.h - text helpers of the print-list tools: bounded copy and blank
// trimming, German enumerations ("1 bis 3, 5 und 8") and number words, version
// texts, and a search-and-replace over a text file.
// Composed texts live in static buffers of this module, valid until the next
// call of the same operation; the enumeration operations share one list text of
// at most 299 characters. Nothing here is reentrant.
#ifndef KX_KTOOLS_KTOOLS_TEXT_H
#define KX_KTOOLS_KTOOLS_TEXT_H

// Copies and trimming.
char* Copy_Bounded(char* dst, const char* src, int size);
void  Trim_Trailing_Blanks(char* text);

// Enumerations on the shared list text.
void        Reset_List_Text(void);
void        Start_List_Text(void);
void        List_Add_Text(const char* text);
void        List_Add_Number(int n);
void        List_Add_Last_Text(const char* text);
void        List_Add_Last_Number(int n);
const char* Inquire_List_Text(void);
const char* List_Number_Ranges(int count, const int values[]);

// German number words, written together, in code page 850.
const char* Number_Word_Below_20(int n, int flag);
const char* Tens_Word(int n);
const char* Number_Word_Below_100(int n, int flag);
const char* Number_Word_Below_1000(int n, int flag);
const char* Number_Word_Below_Million(int n);
const char* Number_Word_Below_Billion(int n);
const char* Number_Word(unsigned n);
const char* Capitalized_Number_Word(unsigned n);
const char* Count_Word(int n);

// Version texts ("... 3/2021-a"): the second number decides before the first.
int Parse_Version_Text(const char* text, int* first, int* second, char* suffix);
int Compare_Version_Texts(const char* a, const char* b);

// Replaces every occurrence of pattern by text in a text file; returns the
// number of replacements, 0 when the file could not be read or rewritten.
int Replace_In_File(const char* path, const char* pattern, const char* text);

#endif
