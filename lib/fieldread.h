// fieldread.h - strict reading of the fields of a text record, with a reason
// for every refusal that names the line, the block, the token and what was
// expected. The reasons are German, as every message of the programs is:
// "Zeile 17, Block Nachweisverfahren: Nachweisart 7 liegt nicht zwischen 0 und 2".
#pragma once

#include <cstdio>

struct Text_850_Changes;

// Starts reading the block of the given name, as a stream of fields.
void Field_Block(const char* block);
// With by_lines on, the writer's line ends belong to the grammar: the fields of
// one line must stand on one line of the file, and Field_Line_End refuses what
// follows the last one (a block turns it on once its version is known).
void Field_By_Lines(int on);

// Each reader returns 1 with the field read, or 0 with the reason set.
int Field_Int(FILE* file, int* value, const char* name);       // decimal integer, nothing else
int Field_Real(FILE* file, double* value, const char* name);   // decimal notation, nan and inf too
int Field_Finite(FILE* file, double* value, const char* name); // a finite number
// 1 when the value is a subnormal number (1e-320, -1e-320), judged by its
// bits: the main program reads denormals as zero (app/kxmain.cpp), where
// 1e-320 == 0.0 holds and every comparison takes it for 0, so a reader that
// takes 0 would pass it. No file of the programs means such a value (they
// keep six decimals, and it is written back as 0). 0 for zeros of either
// sign, normal numbers, infinities and NaN. The one judgement of every
// reader that bounds a value (annex values, dimensions, the mesh factor).
int Field_Subnormal(double value);
int Field_Word(FILE* file, char* word, int size, const char* name);   // at most size - 1 bytes
int Field_Word_Cut(FILE* file, char* word, int size, const char* name);  // its first size - 1 bytes
// A token read by a caller itself, taken as a real field takes it: 1 with its
// value when text is a real in decimal notation (or nan, inf), else 0.
int Field_Real_Text(const char* text, double* value);
// The same of an integer: 1 with its value when text is a decimal integer
// within the range of an int, as Field_Int takes it, else 0.
int Field_Int_Text(const char* text, int* value);
// An integer code of first to last, and a switch (0 or 1): a value outside is
// refused naming the field, the token and the range.
int Field_Code(FILE* file, int* value, const char* name, int first, int last);
int Field_Switch(FILE* file, int* value, const char* name);

// The count fields of the next line of the writer, named in order (with
// by_lines on): a line that holds fewer tokens is refused before its first
// field is read, as a line that ends early is, "die Zeile endet nach <the
// last field it holds>, es fehlt <the next>": a line of integers and reals
// one token short would otherwise shift a real into an integer field and be
// refused under that field. 1 when it holds them all (a surplus is refused at
// its end by Field_Line_End), when the file ends in it (the field's reader
// says so), when by_lines is off, or when the stream cannot tell; the stream
// is left where it stood.
int Field_Line_Holds(FILE* file, const char* const* names, int count);

// The stream now read was turned from UTF-8 into code page 850 with the
// changes given (lib/codepage: € read as EUR, e U+0301 as é), so that the
// counts a file states count its characters, not the bytes of the converted
// text: the length of the counted remarks, the width of a text field. Null
// (or another stream) reads bytes as characters, as a file in code page 850
// holds them. The caller keeps changes until it sets the next.
void Field_Source(FILE* file, const Text_850_Changes* changes);
// The characters of the file that the stream's bytes from .. to stand for.
long Field_Source_Characters(FILE* file, long from, long to);
// The character of the file at the stream's byte offset (FIELD_SOURCE_HERE:
// where the stream stands, asked only of a converted stream): its bytes
// there (a span of the conversion whole, else 1), *characters the characters
// of the file they stand for (€ as EUR: 3 bytes for 1; é of e U+0301: 1 byte
// for 2).
enum { FIELD_SOURCE_HERE = -2 };
long Field_Source_Unit(FILE* file, long offset, long* characters);

// A text field of width characters stored in a word of size bytes (size - 1
// >= width), blanks as '~' as the writers store them: with TEXT_REFUSE_LONGER
// one of more than width characters (as the file counts them) is refused,
// with TEXT_CUT_LONGER it is cut as its documentation says. A text that is
// longer than width bytes (the longer one, or one a substitution made longer:
// 20 € of a file in UTF-8 are 60 bytes EUR) is cut to width bytes at a whole
// character; a cut that drops more than the padding '~' is noted (Field_Cuts)
// with the field's name, so that it is never cut unsaid. 1 read, 0 refused.
enum { TEXT_REFUSE_LONGER = 0, TEXT_CUT_LONGER = 1 };
int Field_Text_Word(FILE* file, char* word, int size, int width, int longer, const char* name);
// The texts Field_Text_Word cut since Field_Clear_Cuts, "" none: "<name> (<n>
// Zeichen in Codepage 850, <kept> behalten)" each, separated by "; ".
void Field_Clear_Cuts(void);
const char* Field_Cuts(void);

// The end of a line of the writer: 1 when only blanks follow up to the line end
// (always 1 without by_lines).
int Field_Line_End(FILE* file);

// A block version newer than the reader's is refused naming both. 1 accepted.
int Field_Version(FILE* file, int version, int newest);

// The start of a versioned block, the same in every reader: the block named
// block begins (with a word, its line starts with that word and the version
// follows on the same line), its version is read as an integer field, and a
// version below 0 (no writer puts one) or above newest (a newer program wrote
// it; the user is warned as Check_Data_Version does for kind) is refused
// naming the version and the range. The line ends count from the version's
// line on when it is the newest version (the layout of older blocks was a
// stream of numbers), and nothing may follow the version on its line.
// 1 accepted, 0 refused with the reason set. With FIELD_VERSION_NEGATIVE_BLANK
// in flags a negative version is no fault but the writer's mark of a block
// without input: 2, and the rest of the block is not read.
enum { FIELD_VERSION_NEGATIVE_BLANK = 1 };
int Field_Block_Start(FILE* file, const char* block, const char* word, int newest, int kind, int* version,
                      int flags = 0);

// A refusal of a field just read (a value out of its range): the reason names
// the line and block of that field (found from where the stream stands, also
// when the caller read bytes of its own since that field). Always returns 0.
int Field_Refuse(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A code read just before outside first to last: the reason names the field,
// the value and the range. Always returns 0.
int Field_Refuse_Range(FILE* file, const char* name, int value, int first, int last);

// The one wording of a real value refused for its range. An open bound is
// one the value must pass (G > 20000 N/mm²), a closed one it may reach
// (beta_w <= 1.0). The value prints with as many digits as it takes to read
// on the side of the bound it is refused for (1000.001, not 1000, against a
// largest 1000; 0.7999999992, not 0.80, against a smallest 0.80), and the
// reason names that side: "G = 20000 N/mm² liegt nicht zwischen 20000 und
// 115000 N/mm², muss größer als 20000 N/mm² sein". decimals < 0 prints value
// and bounds as %g, else the bounds with that many decimals and the value
// with at least as many. unit ("", " mm", " N/mm²") follows value and bounds.
enum { RANGE_CLOSED = 0, RANGE_LOW_OPEN = 1, RANGE_HIGH_OPEN = 2, RANGE_OPEN = 3 };
void Range_Refusal(char* out, size_t size, const char* name, double value, const char* unit, double low,
                   double high, int open, int decimals = -1);
// Its parts, for a reason worded around a bound of its own: the value with
// the digits that decide, and the side ("muss größer als 20000 N/mm² sein";
// "" for a value within or no number).
void Range_Value_Text(char* out, size_t size, double value, double low, double high, int open, int decimals = -1);
void Range_Side_Text(char* out, size_t size, double value, const char* unit, double low, double high, int open,
                     int decimals = -1);

// A reader that can judge a field only after later ones (the dimensions of a
// profile against its type or its catalogue entry) marks where the field
// stands and refuses it there: the reason names the line of the mark and the
// given block. A mark is -1 when the stream cannot tell; Field_Refuse_At_Mark
// always returns 0.
// The line (from 1) of a byte offset of the stream, counted from its start;
// the stream is left where it stood. 0 when the stream cannot tell.
int  Field_Line_Of(FILE* file, long offset);
long Field_Mark(FILE* file);
int Field_Refuse_At_Mark(FILE* file, long mark, const char* block, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// The reason of the last refusal ("" when none since Field_Clear).
const char* Field_Refusal(void);
// The token of the last field read as a reason shows it (its first 40 bytes,
// "..." after a longer one), for a caller that judges the value after the
// read and names the token in its refusal; "" when none was read.
const char* Field_Last_Token(void);
void Field_Clear(void);

// The end of a file that holds one block: 1 when only blanks follow up to the
// end and the file's last byte is a line end, else the first token that
// follows is refused naming it and the last field read, or the file as cut
// (the writer ends every line, the last one too) naming the last field read
// and its token.
int Field_File_End(FILE* file);
// The end of a whole stream whose writer ends every line, the last one too,
// wherever the reader stands: 1 when its last byte is a line end (or it is
// empty, or cannot tell). Otherwise it was cut, inside a token or after it,
// and is refused at the last token of its last line in block: "die Datei
// endet ohne Zeilenende, sie ist abgeschnitten (zuletzt "...")". The stream
// is left where it stood.
int Field_Stream_Line_Ended(FILE* file, const char* block);
// The end of the last line of such a file, then the file's end: the writer
// ends every line with its line end, so a file that stops right after the
// last field (or inside it: "1200" of "12000.5") was cut and is refused,
// naming that field; else as Field_Line_End and Field_File_End.
int Field_Last_Line_End(FILE* file);

// The first line that begins with key (the rest of the file is searched from
// its start, as the keyword blocks of the net files are found): its count
// read as an integer field on that line, nothing after it. The stream then
// stands at the start of the next line and the block is named key. 1, or 0
// with the reason set ("es fehlt die Zeile NODES" when there is none).
int Field_Keyword_Line(FILE* file, const char* key, int* count);

// The end of a block of count records: only blanks up to the end of the file
// or a token that begins with one of the keywords (a list ended by null).
// 1, or 0 with the reason naming the token that stands after the last record.
int Field_Block_End(FILE* file, const char* const* keywords, int count);
