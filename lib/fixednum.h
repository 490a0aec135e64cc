// fixednum.h - a double as printf's "%f" writes it (six decimals), without
// printf: the text files of node values hold millions of such numbers, and
// printf's general conversion is most of the time of writing them.
// The text is byte for byte that of the C library in the default rounding
// mode: the exact binary value rounded to six decimals, a tie to the even
// last digit, a minus sign for every negative value (also -0.0 and values
// that round to 0). NaN, infinities and magnitudes from 2^63 on are handed to
// snprintf itself.
#ifndef KX_LIB_FIXEDNUM_H
#define KX_LIB_FIXEDNUM_H

// Room for any text of Format_Fixed_6 with its NUL (the longest is that of
// -DBL_MAX: 309 integer digits, the point, six decimals and the sign).
enum { FIXED_6_SIZE = 320 };

// Writes value as "%f" would into text (FIXED_6_SIZE bytes); the length.
int Format_Fixed_6(double value, char* text);

// Writes the decimal digits of value (with '-' when negative) into text
// (at least 12 bytes); the length.
int Format_Int(int value, char* text);

#endif
