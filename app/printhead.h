// printhead.h - the position's print list: opening it with its head (contents
// line and the program's version text), closing it, the block of a plot-font
// picture, the preliminary remarks, and the two-character codes that complete
// this program's identifier "KX-EC3K5" and its product code "KX-EC3R7".
#ifndef KX_APP_PRINTHEAD_H
#define KX_APP_PRINTHEAD_H

#include <cstdio>

// P + _NN.VAV opened for writing with its head, as a new file beside the old
// list (lib/outfile.h); null when it cannot be opened (the reason is on
// standard error).
FILE* Open_Print_List_With_Head(const char* number, const char* title, int no_new_page,
                                double reserve_cm, int suppress_numbering);
FILE* Open_Print_List_Plain(const char* number, const char* title, int no_new_page);
// Ends the open paragraph, closes the file and puts it in the old list's
// place: 0, or 1 when a write failed (the old list stays, the reason is on
// standard error) or the file was null.
int   Close_Print_List(FILE* print);

void Oli_Ocm_Picture_Block(FILE* print, const char* name, double width_cm, double height_cm);
void Oli_Preliminary_Remarks(FILE* print, const char* text);

// Two characters and the terminator: "K5" and "R7" for application number
// 180, "??" outside the family's numbers.
void Get_Application_Digit_Code(char code[3]);
void Get_Application_Letter_Code(char code[3]);

#endif
