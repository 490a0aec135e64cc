// fixednum.h - a double as printf's "%.<d>f" writes it, without printf: the
// node stress files and the contour plots of the print list hold millions of
// such numbers, and printf's general conversion is most of the time of
// writing them.
// The text is byte for byte that of the C library in the default rounding
// mode: the exact binary value rounded to d decimals, a tie to the even last
// digit, a minus sign for every negative value (also -0.0 and values that
// round to 0), no point for d = 0. NaN, infinities, magnitudes from 2^63 on
// and d outside 0 to 9 are handed to snprintf itself.
#ifndef KX_LIB_FIXEDNUM_H
#define KX_LIB_FIXEDNUM_H

// Room for any text of Format_Fixed with its NUL (the longest is that of
// -DBL_MAX: 309 integer digits, the point, nine decimals and the sign).
enum { FIXED_TEXT_SIZE = 330 };

// Writes value as "%.<decimals>f" would into text (FIXED_TEXT_SIZE bytes);
// the length. "%f" and "%lf" are six decimals.
int Format_Fixed(double value, int decimals, char* text);

// Format_Fixed, and where the text's digits (without sign and point) form an
// integer up to 2^53, the number a reader takes from that text (strtod's
// nearest double) in *read with *exact 1, without reading it; else *exact 0
// and *read untouched.
int Format_Fixed_Read(double value, int decimals, char* text, double* read, int* exact);

// Writes the decimal digits of value (with '-' when negative) into text
// (at least 12 bytes); the length.
int Format_Int(int value, char* text);

#endif
