// viewer_text.cpp - print-font characters and escape sequences.
// The CP850 half of the character table comes from the C library's iconv
// once; the print font's own glyphs are laid over it. Escapes: 0xCE and one
// byte switch a style or move to a tab; 0xCE '{' opens a group up to '}' (or
// the line end) that sets a colour or, as 0xCE '{' 0xCE 'L' / 'R', draws an
// inline line or rectangle.
#include "viewer/viewer_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iconv.h>

static const uint32_t COLOUR_END = 768;

static uint32_t s_codepoints[256];
static bool     s_table_ready = false;

// Bytes that the print font draws as a glyph other than their CP850 character.
static const struct { unsigned char byte; uint32_t cp; } PRINT_FONT[] = {
    {0x0F, 0x00A4}, {0x14, 0x00B6}, {0x15, 0x00A7},
    {0x88, 0x21D2},   // note sign, the arrow
    {0x89, 0x2030},   // per mille
    {0x8C, 0x2300},   // bar diameter
    {0xA3, 0x0394},   // Delta
    {0xB0, 0x03B8},   // theta
    {0xB2, 0x03A3},   // the sum sign
    {0xB8, 0x03C8},   // psi
    {0xBA, 0x03B1}, {0xBB, 0x03B2}, {0xBC, 0x03C7}, {0xBD, 0x03B4}, {0xBE, 0x03B5},
    {0xC0, 0x03B3}, {0xC1, 0x03B7}, {0xC5, 0x03BB}, {0xC6, 0x03BC}, {0xC7, 0x03BD},
    {0xC9, 0x03C0}, {0xCA, 0x03B8}, {0xCB, 0x03C1}, {0xCC, 0x03C3}, {0xD0, 0x03C9},
    {0xD2, 0x03C8}, {0xD3, 0x03B6}, {0xD6, 0x03C4},
    {0xDA, 0x2220},   // opening angle
    {0xE0, 0x03B1},
    {0xEC, 0x221E},   // infinity
    {0xF2, 0x2265}, {0xF3, 0x2264}, {0xF7, 0x2248},
    {0xFA, 0x00B3}, {0xFD, 0x00B2},
};

static void _Build_Table(void)
{
    for (int i = 0; i < 256; i++) s_codepoints[i] = i < 0x80 ? (uint32_t)i : 0xFFFD;
    iconv_t cd = iconv_open("UTF-32LE", "CP850");
    if (cd != (iconv_t)-1) {
        for (int i = 0x80; i < 256; i++) {
            char in = (char)i;
            unsigned char out[4];
            char* ip = &in;
            char* op = (char*)out;
            size_t il = 1, ol = sizeof out;
            if (iconv(cd, &ip, &il, &op, &ol) != (size_t)-1 && ol == 0)
                s_codepoints[i] = out[0] | out[1] << 8 | out[2] << 16 | (uint32_t)out[3] << 24;
        }
        iconv_close(cd);
    }
    for (const auto& p : PRINT_FONT) s_codepoints[p.byte] = p.cp;
    s_table_ready = true;
}

uint32_t Viewer_Codepoint(unsigned char byte)
{
    if (!s_table_ready) _Build_Table();
    return s_codepoints[byte];
}

void Viewer_Append_Utf8(std::string* out, uint32_t cp)
{
    if (cp < 0x80) {
        out->push_back((char)cp);
    } else if (cp < 0x800) {
        out->push_back((char)(0xC0 | cp >> 6));
        out->push_back((char)(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out->push_back((char)(0xE0 | cp >> 12));
        out->push_back((char)(0x80 | ((cp >> 6) & 0x3F)));
        out->push_back((char)(0x80 | (cp & 0x3F)));
    } else {
        out->push_back((char)(0xF0 | cp >> 18));
        out->push_back((char)(0x80 | ((cp >> 12) & 0x3F)));
        out->push_back((char)(0x80 | ((cp >> 6) & 0x3F)));
        out->push_back((char)(0x80 | (cp & 0x3F)));
    }
}

std::string Viewer_Plain_Utf8(const std::string& text)
{
    std::vector<Text_Item> items;
    Viewer_Parse_Text(text, &items);
    std::string out;
    for (const Text_Item& t : items) {
        if (t.kind == TEXT_CHAR) Viewer_Append_Utf8(&out, t.cp);
        else if (t.kind == TEXT_TAB) out.push_back(' ');
    }
    return out;
}

// ---------------------------------------------------------------------------
// Escapes
// ---------------------------------------------------------------------------

static int _Style_Of(unsigned char c)
{
    switch (c) {
    case 'H': case 'b': case 'B': return TEXT_BOLD;
    case 'u': return TEXT_UNDERLINE;
    case '_': return TEXT_BOLD | TEXT_UNDERLINE;
    case 'S': return TEXT_SMALL | TEXT_ITALIC;
    case 's': return TEXT_SMALL;
    case '\\': return TEXT_SUB;
    case '/': return TEXT_SUPER;
    default: return -1;
    }
}

// Numbers of a group's parameters; false when a word is no number.
static bool _Group_Numbers(const std::string& words, double* v, int want)
{
    const char* p = words.c_str();
    for (int i = 0; i < want; i++) {
        char* end = nullptr;
        v[i] = strtod(p, &end);
        if (end == p || !std::isfinite(v[i])) return false;
        p = end;
    }
    while (*p == ' ') p++;
    return *p == '\0';
}

// The group "{...}" after 0xCE: a colour, an inline object or an unknown group.
static void _Group(const std::string& body, uint32_t* colour, std::vector<Text_Item>* items,
                   const Text_Item& base)
{
    Text_Item t = base;
    if (body.size() >= 2 && (unsigned char)body[0] == OLI_ESCAPE_BYTE && (body[1] == 'L' || body[1] == 'R')) {
        t.kind = body[1] == 'L' ? TEXT_LINE : TEXT_RECT;
        if (_Group_Numbers(body.substr(2), t.numbers, 5)) {
            items->push_back(t);
            return;
        }
    } else if (!body.empty() && body[0] == 'C') {
        double v[4];
        if (_Group_Numbers(body.substr(1), v, 1) && v[0] == COLOUR_END) {
            *colour = 0;
            return;
        }
        if (_Group_Numbers(body.substr(1), v, 4)) {
            int rgb[3];
            for (int i = 0; i < 3; i++) rgb[i] = v[i + 1] < 0 ? 0 : v[i + 1] > 255 ? 255 : (int)v[i + 1];
            *colour = (uint32_t)(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
            return;
        }
    }
    t.kind = TEXT_MARK;
    t.mark = "{" + body + "}";
    items->push_back(t);
}

const unsigned char* Oli_Escape_End(const unsigned char* p)
{
    p++;
    if (*p == '{') {
        while (*p != '\0' && *p != '\n' && *p != '}') p++;
        if (*p == '}') p++;
    } else if (*p != '\0') {
        p++;
    }
    return p;
}

void Viewer_Parse_Text(const std::string& text, std::vector<Text_Item>* items)
{
    items->clear();
    int style = 0;
    uint32_t colour = 0;
    size_t n = text.size();
    for (size_t i = 0; i < n; i++) {
        unsigned char c = (unsigned char)text[i];
        Text_Item t;
        t.style = style;
        t.colour = colour;
        if (c != OLI_ESCAPE_BYTE) {
            t.cp = Viewer_Codepoint(c);
            items->push_back(t);
            continue;
        }
        if (i + 1 >= n) break;   // a lone escape at the end of the line
        unsigned char e = (unsigned char)text[++i];
        if (e == 'r') {
            style = 0;
        } else if (e == 't') {
            t.kind = TEXT_TAB;
            items->push_back(t);
        } else if (e == '@') {
            // the number of a numbered heading follows: shown as it stands
        } else if (e == '{') {
            size_t close = text.find('}', i + 1);
            size_t end = close == std::string::npos ? n : close;
            _Group(text.substr(i + 1, end - i - 1), &colour, items, t);
            i = close == std::string::npos ? n : close;
        } else if (_Style_Of(e) >= 0) {
            int s = _Style_Of(e);
            if (s & (TEXT_SUB | TEXT_SUPER)) style &= ~(TEXT_SUB | TEXT_SUPER);
            style |= s;
        } else {
            t.kind = TEXT_MARK;
            t.mark = std::string(1, (char)e);
            items->push_back(t);
        }
    }
}
