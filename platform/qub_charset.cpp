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

// The letters of Latin-1 and Latin Extended-A that Unicode also writes as
// their base letter followed by one combining mark (NFD: "e" U+0301 for é,
// "o" U+030B for ő), by mark, then base: a text in decomposed form (what
// some editors and file systems write) reads as the letter it shows.
static const struct { unsigned short mark; char base; unsigned short letter; } COMPOSED[] = {
    {0x0300, 'A', 0x00C0}, {0x0300, 'E', 0x00C8}, {0x0300, 'I', 0x00CC}, {0x0300, 'O', 0x00D2},
    {0x0300, 'U', 0x00D9}, {0x0300, 'a', 0x00E0}, {0x0300, 'e', 0x00E8}, {0x0300, 'i', 0x00EC},
    {0x0300, 'o', 0x00F2}, {0x0300, 'u', 0x00F9}, {0x0301, 'A', 0x00C1}, {0x0301, 'C', 0x0106},
    {0x0301, 'E', 0x00C9}, {0x0301, 'I', 0x00CD}, {0x0301, 'L', 0x0139}, {0x0301, 'N', 0x0143},
    {0x0301, 'O', 0x00D3}, {0x0301, 'R', 0x0154}, {0x0301, 'S', 0x015A}, {0x0301, 'U', 0x00DA},
    {0x0301, 'Y', 0x00DD}, {0x0301, 'Z', 0x0179}, {0x0301, 'a', 0x00E1}, {0x0301, 'c', 0x0107},
    {0x0301, 'e', 0x00E9}, {0x0301, 'i', 0x00ED}, {0x0301, 'l', 0x013A}, {0x0301, 'n', 0x0144},
    {0x0301, 'o', 0x00F3}, {0x0301, 'r', 0x0155}, {0x0301, 's', 0x015B}, {0x0301, 'u', 0x00FA},
    {0x0301, 'y', 0x00FD}, {0x0301, 'z', 0x017A}, {0x0302, 'A', 0x00C2}, {0x0302, 'C', 0x0108},
    {0x0302, 'E', 0x00CA}, {0x0302, 'G', 0x011C}, {0x0302, 'H', 0x0124}, {0x0302, 'I', 0x00CE},
    {0x0302, 'J', 0x0134}, {0x0302, 'O', 0x00D4}, {0x0302, 'S', 0x015C}, {0x0302, 'U', 0x00DB},
    {0x0302, 'W', 0x0174}, {0x0302, 'Y', 0x0176}, {0x0302, 'a', 0x00E2}, {0x0302, 'c', 0x0109},
    {0x0302, 'e', 0x00EA}, {0x0302, 'g', 0x011D}, {0x0302, 'h', 0x0125}, {0x0302, 'i', 0x00EE},
    {0x0302, 'j', 0x0135}, {0x0302, 'o', 0x00F4}, {0x0302, 's', 0x015D}, {0x0302, 'u', 0x00FB},
    {0x0302, 'w', 0x0175}, {0x0302, 'y', 0x0177}, {0x0303, 'A', 0x00C3}, {0x0303, 'I', 0x0128},
    {0x0303, 'N', 0x00D1}, {0x0303, 'O', 0x00D5}, {0x0303, 'U', 0x0168}, {0x0303, 'a', 0x00E3},
    {0x0303, 'i', 0x0129}, {0x0303, 'n', 0x00F1}, {0x0303, 'o', 0x00F5}, {0x0303, 'u', 0x0169},
    {0x0304, 'A', 0x0100}, {0x0304, 'E', 0x0112}, {0x0304, 'I', 0x012A}, {0x0304, 'O', 0x014C},
    {0x0304, 'U', 0x016A}, {0x0304, 'a', 0x0101}, {0x0304, 'e', 0x0113}, {0x0304, 'i', 0x012B},
    {0x0304, 'o', 0x014D}, {0x0304, 'u', 0x016B}, {0x0306, 'A', 0x0102}, {0x0306, 'E', 0x0114},
    {0x0306, 'G', 0x011E}, {0x0306, 'I', 0x012C}, {0x0306, 'O', 0x014E}, {0x0306, 'U', 0x016C},
    {0x0306, 'a', 0x0103}, {0x0306, 'e', 0x0115}, {0x0306, 'g', 0x011F}, {0x0306, 'i', 0x012D},
    {0x0306, 'o', 0x014F}, {0x0306, 'u', 0x016D}, {0x0307, 'C', 0x010A}, {0x0307, 'E', 0x0116},
    {0x0307, 'G', 0x0120}, {0x0307, 'I', 0x0130}, {0x0307, 'Z', 0x017B}, {0x0307, 'c', 0x010B},
    {0x0307, 'e', 0x0117}, {0x0307, 'g', 0x0121}, {0x0307, 'z', 0x017C}, {0x0308, 'A', 0x00C4},
    {0x0308, 'E', 0x00CB}, {0x0308, 'I', 0x00CF}, {0x0308, 'O', 0x00D6}, {0x0308, 'U', 0x00DC},
    {0x0308, 'Y', 0x0178}, {0x0308, 'a', 0x00E4}, {0x0308, 'e', 0x00EB}, {0x0308, 'i', 0x00EF},
    {0x0308, 'o', 0x00F6}, {0x0308, 'u', 0x00FC}, {0x0308, 'y', 0x00FF}, {0x030A, 'A', 0x00C5},
    {0x030A, 'U', 0x016E}, {0x030A, 'a', 0x00E5}, {0x030A, 'u', 0x016F}, {0x030B, 'O', 0x0150},
    {0x030B, 'U', 0x0170}, {0x030B, 'o', 0x0151}, {0x030B, 'u', 0x0171}, {0x030C, 'C', 0x010C},
    {0x030C, 'D', 0x010E}, {0x030C, 'E', 0x011A}, {0x030C, 'L', 0x013D}, {0x030C, 'N', 0x0147},
    {0x030C, 'R', 0x0158}, {0x030C, 'S', 0x0160}, {0x030C, 'T', 0x0164}, {0x030C, 'Z', 0x017D},
    {0x030C, 'c', 0x010D}, {0x030C, 'd', 0x010F}, {0x030C, 'e', 0x011B}, {0x030C, 'l', 0x013E},
    {0x030C, 'n', 0x0148}, {0x030C, 'r', 0x0159}, {0x030C, 's', 0x0161}, {0x030C, 't', 0x0165},
    {0x030C, 'z', 0x017E}, {0x0327, 'C', 0x00C7}, {0x0327, 'G', 0x0122}, {0x0327, 'K', 0x0136},
    {0x0327, 'L', 0x013B}, {0x0327, 'N', 0x0145}, {0x0327, 'R', 0x0156}, {0x0327, 'S', 0x015E},
    {0x0327, 'T', 0x0162}, {0x0327, 'c', 0x00E7}, {0x0327, 'g', 0x0123}, {0x0327, 'k', 0x0137},
    {0x0327, 'l', 0x013C}, {0x0327, 'n', 0x0146}, {0x0327, 'r', 0x0157}, {0x0327, 's', 0x015F},
    {0x0327, 't', 0x0163}, {0x0328, 'A', 0x0104}, {0x0328, 'E', 0x0118}, {0x0328, 'I', 0x012E},
    {0x0328, 'U', 0x0172}, {0x0328, 'a', 0x0105}, {0x0328, 'e', 0x0119}, {0x0328, 'i', 0x012F},
    {0x0328, 'u', 0x0173},
};

long QUBGfx_Compose(long base, long mark)
{
    if (mark < 0x0300 || mark > 0x036F) return -1;
    for (const auto& c : COMPOSED)
        if (c.mark == mark && c.base == base) return c.letter;
    return -1;
}

long QUBGfx_Decode_Composed(const char** text)
{
    long code = QUBGfx_Decode_UTF8(text);
    // Each mark that composes with the letter so far is taken into it; the
    // first that does not stays for the next call.
    for (;;) {
        const char* after = *text;
        const long mark = **text ? QUBGfx_Decode_UTF8(&after) : -1;
        const long letter = code >= 0 ? QUBGfx_Compose(code, mark) : -1;
        if (letter < 0) return code;
        code = letter;
        *text = after;
    }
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
