// codepage.h - umlaut conversions between code page 850, code page 1252 and
// HTML, apostrophes for Windows texts, and the check of a typed file name.
// Each conversion returns a copy in a static buffer of 512 bytes of its own,
// valid until its next call.
#ifndef KX_LIB_CODEPAGE_H
#define KX_LIB_CODEPAGE_H

#include <cstdio>
#include <string>
#include <vector>

const char* Umlauts_1252_To_850(const char* text);
const char* Umlauts_850_To_1252(const char* text);
const char* Umlauts_To_Html(const char* text);
const char* Apostrophes_To_Acute(const char* text);

// What turning a text of a file from UTF-8 into code page 850 changed: the
// spans of the converted text that stand for other than one character of
// the file byte for byte, in their order, each at a byte offset of the
// converted text: a character CP850 lacks, read as its nearest text (€ as
// the 3 bytes EUR, ł as l, Σ as '?'), and a letter composed with its
// combining marks (e U+0301 as the 1 byte é); and the count of letters
// CP850 lacks. A character that adds no byte (a mark that composes with
// nothing) is in the span of the letter before it.
struct Text_850_Span {
    size_t offset;       // of its first byte in the converted text
    size_t bytes;        // its bytes there
    size_t characters;   // the characters of the file it stands for
    bool   lacking;      // a letter code page 850 lacks, read as its nearest text
};
struct Text_850_Changes {
    int                        lacking = 0;   // the spans that are lacking
    std::vector<Text_850_Span> spans;
};

// A text in UTF-8 turned into code page 850 in place (it never grows): the
// count of letters that code page 850 lacks, each written as its nearest
// CP850 text (QUBGfx_CP850_Nearest: ł as l, œ as oe), as '?' where nothing
// is near; a letter and the combining marks that follow it as the letter
// they compose (QUBGfx_Decode_Composed: e U+0301 as é); a byte-order mark
// is dropped, uncounted; -1 when the text is no valid UTF-8, and then it is
// left as it is. changes (may be null) gets what was changed.
int UTF8_To_850_In_Place(char* text, Text_850_Changes* changes = nullptr);
// The characters of the file that the bytes from .. to of a converted text
// stand for (to - from where nothing was changed, or changes is null).
size_t Text_850_Characters(const Text_850_Changes* changes, size_t from, size_t to);
// The bytes of a converted text that the next characters of the file take
// from the byte offset from (a span counts whole): what a count of
// characters written in the file reads.
size_t Text_850_Bytes(const Text_850_Changes* changes, size_t from, size_t characters);

// A text in code page 850 as UTF-8 (ASCII stays as it is): what a reader
// turned from UTF-8 into code page 850 goes back as the editor wrote it.
std::string Text_850_To_UTF8(const std::string& text);

// A text file as a stream in code page 850, as a text editor on Linux saves
// it: a file that is valid UTF-8 with other than ASCII characters is turned
// into code page 850 (a byte-order mark is no character of the file); any
// other file (code page 850, or one holding a NUL) is read as it is. Returns
// the stream to read: the file itself, rewound, or one over the converted
// text in *text, the file then closed. *lost (may be null) is the count of
// letters code page 850 lacks, read as their nearest text; changes (may be
// null) what the conversion changed (none for a file read as it is).
FILE* Text_Stream_In_850(FILE* file, std::string* text, int* lost, Text_850_Changes* changes = nullptr);
// The same rule for a reader that is handed an open stream it does not own:
// the file is read whole and left open (at its end), the stream returned is
// always one over *text (converted or as it was), for the caller to close;
// null when the file cannot be read or no stream can be made.
FILE* Text_Copy_In_850(FILE* file, std::string* text, int* lost, Text_850_Changes* changes = nullptr);

// 1 when name may be used as a file name, else 0; with show set, a refusal
// is explained in the message box.
int Check_File_Name(const char* name, int show);

#endif
