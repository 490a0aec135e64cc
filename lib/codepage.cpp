// codepage.cpp - umlaut conversions and the file-name check.
// The program keeps its texts in code page 850; Windows interfaces expect code
// page 1252 and web output HTML. Only the German umlauts and the sharp s are
// converted, every other byte passes unchanged. Each conversion owns one
// static buffer of 512 bytes, so a result holds at most 511 bytes.
#include "lib/codepage.h"

#include "platform/qeltwin.h"
#include "platform/qub_charset.h"

#include <cstring>
#include <vector>

static const int CONVERSION_SIZE = 512;

// Umlauts_To_Html stops once its output has grown beyond this many bytes, so
// that even a seven-byte entity still fits: at most 510 bytes are written.
static const int HTML_OUTPUT_LIMIT = 503;

// The acute accent of code page 1252, in place of the apostrophe.
static const char CP1252_ACUTE = '\xB4';

struct Umlaut {
    char        cp1252;
    char        cp850;
    const char* html;
};

// The code-page-1252 bytes differ from the letters of this code page, so they
// stand as byte values.
static const Umlaut UMLAUTS[] = {
    {'\xC4', 'Ä', "&Auml;"},
    {'\xD6', 'Ö', "&Ouml;"},
    {'\xDC', 'Ü', "&Uuml;"},
    {'\xE4', 'ä', "&auml;"},
    {'\xF6', 'ö', "&ouml;"},
    {'\xFC', 'ü', "&uuml;"},
    {'\xDF', 'ß', "&szlig;"},
};

static const Umlaut* _Find_Cp850(char c)
{
    for (const Umlaut& u : UMLAUTS) {
        if (u.cp850 == c) return &u;
    }
    return nullptr;
}

static char _Cp1252_To_850(char c)
{
    for (const Umlaut& u : UMLAUTS) {
        if (u.cp1252 == c) return u.cp850;
    }
    return c;
}

static char _Cp850_To_1252(char c)
{
    const Umlaut* u = _Find_Cp850(c);
    return u ? u->cp1252 : c;
}

static char _Apostrophe_To_Acute(char c)
{
    return c == '\'' ? CP1252_ACUTE : c;
}

// Copies at most CONVERSION_SIZE - 1 bytes of text into converted, each byte
// passed through convert.
static const char* _Convert_Bytes(const char* text, char converted[CONVERSION_SIZE],
                                  char (*convert)(char))
{
    int length = 0;
    for (; text && text[length] && length < CONVERSION_SIZE - 1; length++) {
        converted[length] = convert(text[length]);
    }
    converted[length] = 0;
    return converted;
}

const char* Umlauts_1252_To_850(const char* text)
{
    static char converted[CONVERSION_SIZE];
    return _Convert_Bytes(text, converted, _Cp1252_To_850);
}

const char* Umlauts_850_To_1252(const char* text)
{
    static char converted[CONVERSION_SIZE];
    return _Convert_Bytes(text, converted, _Cp850_To_1252);
}

const char* Umlauts_To_Html(const char* text)
{
    static char converted[CONVERSION_SIZE];
    int length = 0;
    for (; text && *text && length <= HTML_OUTPUT_LIMIT; text++) {
        const Umlaut* u = _Find_Cp850(*text);
        if (u) {
            size_t entity = strlen(u->html);
            memcpy(converted + length, u->html, entity);
            length += (int)entity;
        } else {
            converted[length++] = *text;
        }
    }
    converted[length] = 0;
    return converted;
}

const char* Apostrophes_To_Acute(const char* text)
{
    static char converted[CONVERSION_SIZE];
    return _Convert_Bytes(text, converted, _Apostrophe_To_Acute);
}

static void _Show_Refusal(const char* line)
{
    Init_Message();
    Fill_Message(line);
    Draw_Message();
}

int Check_File_Name(const char* name, int show)
{
    if (!name) return 0;
    if (!strcmp(name, ".") || !strcmp(name, "..")) {
        if (show) _Show_Refusal("Eine Datei darf weder '.' noch '..' heißen!");
        return 0;
    }
    if (strpbrk(name, "\\/:*?\"<>|")) {
        if (show) _Show_Refusal("Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!");
        return 0;
    }
    return 1;
}

// A span of the converted text that stands for other than one character of
// the file byte for byte. A character that adds no byte (a combining mark
// that composes with nothing) belongs to the letter before it: its span
// grows, or the letter becomes one. True when the span is a letter code page
// 850 lacks that was not one before (the count of such letters).
static bool _Note_Span(std::vector<Text_850_Span>* spans, size_t offset, size_t bytes, size_t characters,
                       bool lacking)
{
    if (bytes == 0 && offset > 0) {
        if (spans->empty() || spans->back().offset + spans->back().bytes != offset)
            spans->push_back({offset - 1, 1, 1, false});
        Text_850_Span& s = spans->back();
        const bool newly = lacking && !s.lacking;
        s.characters += characters;
        s.lacking = s.lacking || lacking;
        return newly;
    }
    spans->push_back({offset, bytes, characters, lacking});
    return lacking;
}

int UTF8_To_850_In_Place(char* text, Text_850_Changes* changes)
{
    if (changes) *changes = Text_850_Changes{};
    if (!text) return -1;
    for (const char* check = text; *check;)
        if (QUBGfx_Decode_UTF8(&check) < 0) return -1;
    std::vector<Text_850_Span> spans;
    int lost = 0;
    const char* from = text;
    char* to = text;
    while (*from) {
        // The nearest text never takes more bytes than the character's
        // UTF-8 did, so the write stays behind the read; a letter composed
        // with its marks is one byte for the bytes of all of them.
        const char* start = from;
        const long code = QUBGfx_Decode_Composed(&from);
        if (code == 0xFEFF) continue;   // a byte-order mark is no character of the text
        size_t characters = 0;
        for (const char* p = start; p < from; characters++) QUBGfx_Decode_UTF8(&p);
        char nearest[4];
        const int count = QUBGfx_CP850_Nearest(code, nearest);
        const bool lacking = QUBGfx_CP850_of_Unicode(code) < 0;
        const size_t offset = (size_t)(to - text);
        if (count < 0) *to++ = '?';
        for (int i = 0; i < count; i++) *to++ = nearest[i];
        const size_t bytes = (size_t)(to - text) - offset;
        if ((lacking || bytes != 1 || characters != 1) && _Note_Span(&spans, offset, bytes, characters, lacking))
            lost++;
    }
    *to = 0;
    if (changes) {
        changes->lacking = lost;
        changes->spans.swap(spans);
    }
    return lost;
}

size_t Text_850_Characters(const Text_850_Changes* changes, size_t from, size_t to)
{
    if (to <= from) return 0;
    size_t characters = to - from;
    if (!changes) return characters;
    for (const Text_850_Span& s : changes->spans)
        if (s.offset >= from && s.offset < to) characters = characters - s.bytes + s.characters;
    return characters;
}

size_t Text_850_Bytes(const Text_850_Changes* changes, size_t from, size_t characters)
{
    size_t at = from;
    size_t span = 0;
    if (changes)
        while (span < changes->spans.size() && changes->spans[span].offset < from) span++;
    while (characters > 0) {
        const Text_850_Span* s = changes && span < changes->spans.size() ? &changes->spans[span] : nullptr;
        if (!s || s->offset > at) {
            // plain bytes up to the next span, one a character
            const size_t plain = s ? s->offset - at : characters;
            const size_t taken = plain < characters ? plain : characters;
            at += taken;
            characters -= taken;
            continue;
        }
        // a span is taken whole: its characters are one letter of the text
        at += s->bytes;
        characters = s->characters < characters ? characters - s->characters : 0;
        span++;
    }
    return at - from;
}

std::string Text_850_To_UTF8(const std::string& text)
{
    std::string utf8;
    utf8.reserve(text.size());
    for (unsigned char c : text) {
        char bytes[4];
        const int n = c < 0x80 ? 0 : QUBGfx_Encode_UTF8(QUBGfx_Unicode_of_CP850(c), bytes);
        if (n > 0) utf8.append(bytes, (size_t)n);
        else utf8 += (char)c;
    }
    return utf8;
}

// The whole file into *text, turned into code page 850 when it is valid
// UTF-8 with other than ASCII characters: the count of characters code page
// 850 lacks, or -1 when the text is taken as it is.
static int _Read_In_850(FILE* file, std::string* text, Text_850_Changes* changes)
{
    if (changes) *changes = Text_850_Changes{};
    text->clear();
    char chunk[4096];
    for (size_t count; (count = fread(chunk, 1, sizeof chunk, file)) > 0;) text->append(chunk, count);
    bool high = false;
    for (unsigned char c : *text) high = high || c >= 0x80;
    const bool mark = text->compare(0, 3, "\xEF\xBB\xBF") == 0;
    const bool whole = !ferror(file) && text->find('\0') == std::string::npos;
    int missing = -1;
    if (whole && high) missing = UTF8_To_850_In_Place(&(*text)[mark ? 3 : 0], changes);
    if (missing >= 0 && mark) text->erase(0, 3);
    if (missing >= 0) text->resize(strlen(text->c_str()));
    return missing;
}

FILE* Text_Copy_In_850(FILE* file, std::string* text, int* lost, Text_850_Changes* changes)
{
    if (lost) *lost = 0;
    const int missing = _Read_In_850(file, text, changes);
    if (lost && missing > 0) *lost = missing;
    if (ferror(file)) return nullptr;
    static char s_empty[1];   // an empty file: a stream that ends at once
    return text->empty() ? fmemopen(s_empty, 0, "r") : fmemopen(&(*text)[0], text->size(), "r");
}

FILE* Text_Stream_In_850(FILE* file, std::string* text, int* lost, Text_850_Changes* changes)
{
    if (lost) *lost = 0;
    const int missing = _Read_In_850(file, text, changes);
    FILE* converted = missing >= 0 ? fmemopen(&(*text)[0], text->size(), "r") : nullptr;
    if (!converted) {
        clearerr(file);
        rewind(file);
        return file;
    }
    fclose(file);
    if (lost) *lost = missing;
    return converted;
}
