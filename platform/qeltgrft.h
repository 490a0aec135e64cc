// qeltgrft.h - our stand-in for the print-list layout operations of the
// environment's GUI library libqeltgrft.
// Each operation writes one layout record into the print-list stream at the
// place of the call; the viewer applies the records in file order. A record is
// one line "@OLI <name> <arguments>" (docs/print-list-format.md): no keyword,
// text line or number line of the VAV format begins with '@', so a record can
// stand between any two lines of the file. Texts in records never contain a
// line end. A null stream makes every operation do nothing and return -1;
// otherwise the result is 0, or -1 when the write failed.
// Records are written with the fprintf entry of the program's stream table
// (QUB_STDIO_FCT) once the program has handed it over.
#ifndef KX_PLATFORM_QELTGRFT_H
#define KX_PLATFORM_QELTGRFT_H

#include <cstdio>

// Print position: mode 1 moves by a signed distance in cm, mode 4 (distance 0)
// is the viewer's own mode; other modes are written as they come.
int OLI_setYPositionCM(FILE* stream, int mode, double cm);
// Height in cm that the following output needs on one page.
int OLI_reserveSpaceCM(FILE* stream, double cm);

// Margins in cm; push keeps the margins in force, pop returns to the last kept
// ones (the flag word is passed on to the viewer).
int OLI_setMarginsCM(FILE* stream, int mode, double left, double right);
int OLI_pushMargins(FILE* stream);
int OLI_popMargins(FILE* stream, unsigned flags);
int OLI_resetMaxMargin(FILE* stream);

// Stored print positions, slots 0 to 9 (other slots: -1, nothing written).
int OLI_storeYPosition(FILE* stream, int slot);
int OLI_restoreYPosition(FILE* stream, int slot);

// Bookmark of the viewer's tree: kind 0 a leaf, 16 opens a branch, 17 closes
// one (text null), 15 follows a heading in graphic form (empty text). Line
// ends in the text are written as blanks.
int OLI_setBookmark(FILE* stream, int kind, const char* text);

// Viewer switches around tables and the literature list, and the page layout.
int OLI_setFlags(FILE* stream, unsigned flags);
int OLI_setConvertionFlags(FILE* stream, int on);
int OLI_setLayout(FILE* stream, int layout);

// Printed character positions of a print-list text: one per byte, escape
// sequences (0xCE and the byte after it; 0xCE '{' up to the next '}') not
// counted. 0 for a null text.
int MT_String_Length(const char* text);

// A number as the print list shows it: "%.*f" with the decimals (0 to 20),
// right-aligned in width characters (a longer number is never cut). Flag bits:
// FORMAT_NUMBER_TRIM drops trailing zeros after the point down to min_decimals
// (the point too when none remain); FORMAT_NUMBER_NO_NEGATIVE_ZERO prints a
// value that shows as zero without its minus sign; FORMAT_NUMBER_NO_PADDING
// leaves the text as short as it is. Other bits have no effect here. A value
// that is no finite number prints as "?". The text lives in a static buffer,
// valid until the next call.
#define FORMAT_NUMBER_TRIM             0x2
#define FORMAT_NUMBER_NO_NEGATIVE_ZERO 0x10
#define FORMAT_NUMBER_NO_PADDING       0x100
const char* formatNumber(double value, unsigned flags, int width, int decimals, int min_decimals);

#endif
