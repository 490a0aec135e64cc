// koliwrt_symbol.h - symbol pictures and inline drawing objects of the print
// list. A symbol picture places one symbol file of the viewer's font
// directory (%FONT%) into the list as a small graphic block of its own,
// optionally framed. An inline object is an escape group inside a text line or
// table cell with which the viewer draws a horizontal line or a rectangle
// across the line; heights are fractions of the line, clamped to 0 to 1.
// Nothing is written for a null stream.
#ifndef KX_KTOOLS_KOLIWRT_SYMBOL_H
#define KX_KTOOLS_KOLIWRT_SYMBOL_H

#include <cstdio>

// Colour code added for a solid rectangle.
#define OLI_INLINE_SOLID 3840

// Prefix of the symbol names of Oli_Symbol_Picture (empty at start).
void Oli_Set_Picture_Prefix(const char* prefix);
void Oli_Symbol_Picture(FILE* stream, double width, double height, const char* name);
void Oli_Symbol_Picture_Framed(FILE* stream, double width, double height, const char* name);

// a and b are the line's horizontal extent (-1 -1: the whole cell), c and d
// its heights.
void Oli_Inline_Line(FILE* stream, double a, double b, double c, double d);
void Oli_Inline_Rule(FILE* stream, double y);
void Oli_Inline_Double_Rule(FILE* stream, double y);
// Colour codes 0 to 64; others become 0.
void Oli_Inline_Rect(FILE* stream, int solid, int colour, double x1, double x2, double y1, double y2);
void Oli_Inline_Rect_Full(FILE* stream, int solid, int colour);

#endif
