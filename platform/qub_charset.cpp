// qub_charset.cpp - the character sets of the layer: CP850, the programs' own,
// against Unicode, and Unicode in UTF-8. The fonts, the console texts, the event
// script, the clipboard and the window's text input all convert through here.
#include "platform/qub_charset.h"

static const long CP850_HIGH[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

long QUBGfx_Unicode_of_CP850(unsigned char byte)
{
    return byte < 0x80 ? byte : CP850_HIGH[byte - 0x80];
}

int QUBGfx_CP850_of_Unicode(long code)
{
    if (code >= 0 && code < 0x80) return (int)code;
    for (int i = 0; i < 128; i++)
        if (CP850_HIGH[i] == code) return 0x80 + i;
    return -1;
}

// Latin Extended-A (U+0100 .. U+017F): each letter as the CP850 letter nearest
// to it, the base letter without its mark (ł as l, ą as a); ő and ű as ö and
// ü, the ligatures as their two letters. Never longer than the letter's two
// bytes of UTF-8, so a text converted in place never grows.
static const char* const LATIN_EXTENDED_A[128] = {
    "A", "a", "A", "a", "A", "a", "C", "c", "C", "c", "C", "c", "C", "c", "D", "d",
    "D", "d", "E", "e", "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g",
    "G", "g", "G", "g", "H", "h", "H", "h", "I", "i", "I", "i", "I", "i", "I", "i",
    "I", "i", "IJ", "ij", "J", "j", "K", "k", "k", "L", "l", "L", "l", "L", "l", "L",
    "l", "L", "l", "N", "n", "N", "n", "N", "n", "n", "N", "n", "O", "o", "O", "o",
    "Ö", "ö", "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s", "S", "s", "S", "s",
    "S", "s", "T", "t", "T", "t", "T", "t", "U", "u", "U", "u", "U", "u", "U", "u",
    "Ü", "ü", "U", "u", "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s",
};

// Signs of punctuation and typography outside CP850, each as the CP850 text
// a typewriter would use; at most as long as the sign's three bytes of UTF-8.
static const struct { long code; const char* text; } NEAREST_SIGNS[] = {
    {0x0218, "S"},   {0x0219, "s"},   {0x021A, "T"},   {0x021B, "t"},     // Ș ș Ț ț (comma below)
    {0x2010, "-"},   {0x2011, "-"},   {0x2012, "-"},   {0x2013, "-"},     // hyphens, en dash
    {0x2014, "-"},   {0x2015, "-"},   {0x2212, "-"},                      // em dash, bar, minus
    {0x2018, "'"},   {0x2019, "'"},   {0x201A, ","},   {0x201B, "'"},     // single quotes
    {0x201C, "\""},  {0x201D, "\""},  {0x201E, "\""},  {0x201F, "\""},    // double quotes
    {0x2032, "'"},   {0x2033, "\""},  {0x2039, "<"},   {0x203A, ">"},     // primes, angle quotes
    {0x2022, "·"},   {0x2026, "..."}, {0x20AC, "EUR"}, {0x2122, "TM"},    // bullet, ellipsis, euro
    {0x2264, "<="},  {0x2265, ">="},  {0x2248, "~"},   {0x2260, "<>"},    // relations
    {0x2002, " "},   {0x2003, " "},   {0x2009, " "},   {0x202F, " "},     // spaces
};

int QUBGfx_CP850_Nearest(long code, char out[4])
{
    const int byte = QUBGfx_CP850_of_Unicode(code);
    const char* text = nullptr;
    if (byte >= 0) {
        out[0] = (char)byte;
        return 1;
    }
    // A combining mark (text in decomposed form) belongs to the letter
    // before it, which already stands: it adds nothing.
    if (code >= 0x0300 && code <= 0x036F) return 0;
    if (code >= 0x0100 && code <= 0x017F) text = LATIN_EXTENDED_A[code - 0x0100];
    for (const auto& s : NEAREST_SIGNS)
        if (s.code == code) text = s.text;
    if (!text) return -1;
    int n = 0;
    for (; text[n]; n++) out[n] = text[n];
    return n;
}

long QUBGfx_Decode_UTF8(const char** text)
{
    const unsigned char* p = (const unsigned char*)*text;
    long code = *p++;
    int follow = code >= 0xF8 ? -1 : code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : code >= 0xC0 ? 1
               : code >= 0x80 ? -1 : 0;
    if (follow > 0) code &= 0x3F >> follow;
    for (; follow > 0; follow--) {
        if ((*p & 0xC0) != 0x80) break;
        code = (code << 6) | (*p++ & 0x3F);
    }
    *text = (const char*)p;
    return follow == 0 ? code : -1;
}

int QUBGfx_Encode_UTF8(long code, char out[4])
{
    if (code < 0x80) {
        out[0] = (char)code;
        return 1;
    }
    if (code < 0x800) {
        out[0] = (char)(0xC0 | (code >> 6));
        out[1] = (char)(0x80 | (code & 0x3F));
        return 2;
    }
    out[0] = (char)(0xE0 | (code >> 12));
    out[1] = (char)(0x80 | ((code >> 6) & 0x3F));
    out[2] = (char)(0x80 | (code & 0x3F));
    return 3;
}
