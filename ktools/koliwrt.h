// koliwrt.h - the paragraph writer of the print list (VAV format): all running
// text of the report goes through Para_Printf, which opens, switches and closes
// the "#SHOWPARA" blocks from the paragraph descriptor that callers set up.
// The descriptor being built (style, space, indents, tabs) is one for the
// program; which block is open, with which descriptor, belongs to each stream,
// so two print lists written at the same time keep their blocks apart.
// Also here: the comparison signs of check lines, a short formatting buffer,
// the remover of print-list escape sequences and the empty line prefix.
#ifndef KX_KTOOLS_KOLIWRT_H
#define KX_KTOOLS_KOLIWRT_H

#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <string>

// Bytes of the print font used by the writers.
#define OLI_SIGN_LE       "\xF3"   // less-or-equal
#define OLI_SIGN_GE       "\xF2"   // greater-or-equal
#define OLI_SIGN_APPROX_TEXT "\xF7" // approximately equal

// A descriptor hook writes lines of its own into the block head; it returns
// non-zero on success.
typedef int (*Oli_Para_Hook)(FILE* stream, void* hook_data);

struct Oli_Para_Desc {
    uint32_t      flags;
    Oli_Para_Hook head_hook_1;
    Oli_Para_Hook head_hook_2;
    int           style;
    double        space_before;
    double        spacing_2;
    uint32_t      space_before_unit;
    uint32_t      spacing_2_unit;
    double        indent_1;
    double        indent_2;
    uint32_t      indent_1_unit;
    uint32_t      indent_2_unit;
    double        line_spacing;
    int           option_1;
    int           option_2;
    Oli_Para_Hook tab_writer;
    void*         hook_data;
};

struct Oli_Para_Close {
    uint32_t flags;
    double   value;
    uint32_t value_unit;
};

struct QUB_Stdio_Functions;

extern const Oli_Para_Desc  Oli_Default_Para_Desc;
extern const Oli_Para_Close Oli_Default_Para_Close;

// The common line prefix of the report's formats: always the empty text.
extern const char Print_Line_Prefix[];
// The multiplication dot of printed formulas, a raised full stop of the print
// font ("╬/.╬r"), filled into the "%s" between the factors of a formula. One
// definition for every writer of formulas, whatever its floor.
extern const char Protocol_Mult_Dot[];

// The stream functions through which the writer's records are written: the
// table the program handed to the GUI library, else the program's own.
const QUB_Stdio_Functions* Para_Stdio(void);

// Field-by-field equality (doubles by bit pattern), the test for "same block".
int Oli_Para_Desc_Equal(const Oli_Para_Desc* a, const Oli_Para_Desc* b);

// Running text. 0 on success, -1 on failure; a formatted text of
// PARA_TEXT_SIZE bytes or more fails without output.
#define PARA_TEXT_SIZE 1000
int Para_Printf(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Para_EndText(FILE* stream);
void Para_Reset(void);
// The stream is being closed: its entry in the table of open blocks is freed
// without writing (an output that is committed or abandoned calls it through
// the close hook of lib/outfile; a stream closed by other means must end its
// text first). A table full of open blocks refuses a new one with one line on
// standard error.
void Para_Forget_Stream(FILE* stream);

// The descriptor of the coming text.
int    Para_SetStyle(int style);
void   Para_AddSpace(double cm);
void   Para_SetIndent(double cm);
void   Para_SetIndent2(double cm);
void   Para_SetLineSpacing(double factor);
void   Para_SetSpacing2(double cm);
int    Para_GetStyle(void);
double Para_GetIndent(void);
double Para_GetIndent2(void);
double Para_GetLineSpacing(void);
double Para_GetSpacing2(void);
void   Para_SetFlags(unsigned bits);
void   Para_MarkLastBlock(void);
void   Para_SetTabs(unsigned unit, const unsigned* units, const double* positions, int count);
void   Para_SetTabStep(unsigned unit, double width);
void   Para_ClearTabs(void);

// Record writers: 0 on success, -1 on failure (a null stream fails); the tab
// writers return 1 on success and 0 on failure.
int Para_WriteDesc(FILE* stream, const Oli_Para_Desc* desc, int with_head);
int Para_WriteDescHead(FILE* stream, const Oli_Para_Desc* desc);
int Para_WriteClose(FILE* stream, const Oli_Para_Close* close, int final);
int Para_WriteNextDesc(FILE* stream, const Oli_Para_Close* close, const Oli_Para_Desc* desc);
int Para_WriteFinalClose(FILE* stream, const Oli_Para_Close* close);
int Para_WriteEndMark(FILE* stream);
int Para_WriteEndText(FILE* stream);
int Para_WriteTabList(FILE* stream, unsigned unit, const unsigned* units, const double* positions,
                      int count);
int Para_WriteTabStep(FILE* stream, unsigned unit, double width);
int Para_WriteCurrentTabs(FILE* stream, void* hook_data);

// Texts. Compare_Sign gives "<", ">" or the less-or-equal byte for equal (and
// unordered) values; Compare_Sign_Alt the greater-or-equal byte.
const char* Compare_Sign(float a, float b);
const char* Compare_Sign_Alt(float a, float b);
// Formatted text in a static buffer of 100 bytes; empty when it does not fit.
const char* Format_Temp(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A printed internal force (kN, kNm, kNm² or whatever unit the caller
// scaled to): two decimals below 1e9 in magnitude; from 1e9 on, and for what is
// no finite number, four significant digits in exponent form ("1e+297",
// "-1.235e+10"), so a force line never grows with the exponent. The text lies
// in one of 16 static buffers used in turn: up to 16 texts of one call stand
// side by side.
const char* Oli_Force_Text(double value);
// The no-break space of CP850 (0xFF; the print font draws it as a blank, and
// a viewer breaks a line only at a plain blank). The paragraph writer puts it
// between a mark "!!" and the word before it: Para_Printf writes a run of
// blanks directly before "!!" (escape sequences between allowed) as no-break
// spaces, so that a wrapped line never leaves the mark alone.
#define OLI_NO_BREAK_SPACE "\xFF"
// A text the user typed or a file held (a title, a combination's name, a
// label, a remark, a profile or annex name, a unit), as the print font
// draws it, so that it prints as typed. The font draws 33 bytes of
// 0x80-0xFF as signs of its own (0x88 the arrow, 0xFA superscript 3, 0xA3
// Delta, ...) and 0xCE opens an escape; the list has no way to ask for the
// CP850 character of such a byte, so each becomes the nearest character the
// font draws as itself (ê -> e, · -> .,  ¾ -> 3/4, box lines -> + | =). A
// control byte (a line end) becomes a blank. German umlauts, ß, ä, é and
// every other byte are left as they are.
// Oli_Typed_Text alone makes an Oli_Typed, and every writer of the list that
// takes a typed text takes it as one (the printed names of a combination,
// of the annex, the position head, the plan file's title): a raw text
// cannot reach them, so a typed text prints no other way.
struct Oli_Typed {
    const char* c_str() const { return text.c_str(); }
    bool        empty() const { return text.empty(); }

  private:
    std::string text;
    friend Oli_Typed Oli_Typed_Text(const char* text);
};
Oli_Typed Oli_Typed_Text(const char* text);
// The substitute of one byte ("" when the font draws the byte as typed).
const char* Oli_Typed_Substitute(unsigned char byte);
// The letters of the bytes from .. to of a text that a reader took from its
// file and that print as another character: each letter code page 850
// lacks, which the reading turned into its nearest text (a lacking span of
// changes; null for a file read as it is), and each CP850 letter of the
// rest that the print font draws as a sign of its own (Oli_Typed_Text: ê,
// ý, ¾ ...); each once. A line end is no letter.
struct Text_850_Changes;
int Oli_Typed_Changed_Count(const char* text, size_t from, size_t to, const Text_850_Changes* changes);
// The one wording of that fact, for standard error and the notes of a list
// alike: "<source>: N Zeichen ohne Entsprechung in Codepage 850 oder in der
// Druckschrift, als ihr nächstes Zeichen gedruckt (der Buchstabe ohne sein
// Zeichen)"; source names the file ("Titeldatei ABCD_05.TXT").
std::string Oli_Typed_Changed_Line(const char* source, int count);
// In place: strip removes escape sequences, map converts CP850 to Windows-1252.
void Oli_Strip_Escapes(char* text, int strip, int map);

#endif
