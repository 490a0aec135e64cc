// wraptext.h - word wrap of a text at a width in pixels, measured in the
// current raster font, for the print list and for the lines of a form.
#ifndef KX_LIB_WRAPTEXT_H
#define KX_LIB_WRAPTEXT_H

// Longest line handed out (the line buffer of the writers holds it with a
// newline and the terminator); a longer run of narrow glyphs is cut there.
enum { WRAP_LINE_MAX = 310 };

// Receives one line of length bytes (no newline; 0 for an empty line).
typedef void (*Wrap_Line_Function)(const char* line, int length, void* data);

// Splits the text into paragraphs at newlines and each paragraph into lines
// no wider than width pixels where a blank allows: a line is cut after its
// last blank, a word wider than the width after the byte that exceeded it.
// The final newline of the text makes no empty line. Answers the lines.
int  Wrap_Text(const char* text, int width, Wrap_Line_Function emit, void* data);

// Adds the wrapped lines of the text to the area as texts in the font and
// colour at x, baseline *y, moving *y down by step for every line (empty
// ones too; they add no item).
void Add_Wrapped_Text_to_SVA(int area, int x, int width, int* y, const char* text, int font, int colour,
                             int step);

#endif
