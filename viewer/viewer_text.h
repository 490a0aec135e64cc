// viewer_text.h - print-list text as the viewer shows it: the characters of
// the print font and the escape sequences (byte 0xCE) of text lines, table
// rows and graphic texts, taken apart into characters with their style.
// A byte is a CP850 character unless the print font gives it a glyph of its
// own (0xF3 less-or-equal, 0xB2 the sum sign, 0xCC sigma ...); the table is
// docs/platform.md's. Escapes that the viewer does not know become marks, so
// the renderer shows them and names them on standard error.
#ifndef KX_VIEWER_VIEWER_TEXT_H
#define KX_VIEWER_VIEWER_TEXT_H

#include <cstdint>
#include <string>
#include <vector>

// The escape byte of print-list text: it opens an escape sequence.
enum { OLI_ESCAPE_BYTE = 0xCE };
// The first byte after the escape sequence that starts at p (p at the escape
// byte), as the writer counts a line: 0xCE '{' runs up to and including the
// next '}', never beyond a line end; 0xCE and any other byte are two bytes; a
// final 0xCE is one.
const unsigned char* Oli_Escape_End(const unsigned char* p);

// Unicode code point of a byte of the print font.
uint32_t Viewer_Codepoint(unsigned char byte);
// Appends the code point as UTF-8.
void Viewer_Append_Utf8(std::string* out, uint32_t cp);
// The text in UTF-8 with its escape sequences removed (bookmarks, captions
// of the PDF outline, plan texts).
std::string Viewer_Plain_Utf8(const std::string& text);

// Style bits of a character.
enum {
    TEXT_BOLD = 0x1, TEXT_UNDERLINE = 0x2, TEXT_SUB = 0x4, TEXT_SUPER = 0x8, TEXT_SMALL = 0x10,
    TEXT_ITALIC = 0x20,
    // Set by the renderer, not by an escape: the character belongs to running
    // text and is drawn in the proportional face (tables and graphic texts
    // keep the fixed pitch of their character cells).
    TEXT_PROPORTIONAL = 0x40
};

enum Text_Item_Kind {
    TEXT_CHAR,     // cp, style, colour
    TEXT_TAB,      // 0xCE 't'
    TEXT_LINE,     // inline line: numbers a b c d
    TEXT_RECT,     // inline rectangle: code x1 x2 y1 y2
    TEXT_MARK      // not understood: mark = the escape as written
};

struct Text_Item {
    int         kind = TEXT_CHAR;
    uint32_t    cp = ' ';
    int         style = 0;
    uint32_t    colour = 0;   // 0xRRGGBB
    double      numbers[5] = {0, 0, 0, 0, 0};
    std::string mark;
};

// Takes a line apart. Switches end at 0xCE 'r' and at the end of the line;
// a colour ends at its end group {C 768} or at the end of the line.
void Viewer_Parse_Text(const std::string& text, std::vector<Text_Item>* items);

#endif
