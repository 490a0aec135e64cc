// fieldread.cpp - strict reading of the fields of a text record.
// A field is one token: a run of non-blank bytes. An integer field takes only a
// decimal integer token and a real field only a token that is a number as a
// whole, so one missing or surplus token is refused where it stands instead of
// shifting its neighbours into the wrong fields. The module keeps the block
// being read, whether its line ends count, and the reason of the first refusal.
// Line numbers are counted afresh from the start of the file when a reason is
// written, so they stay right whichever reader took the bytes before. Reading a
// field asks the stream nothing but its bytes: the module counts the bytes it
// takes, and only a refusal asks where the stream stands (ftell) and goes back
// by the bytes taken since the field began. A caller that took bytes itself
// after the field (counted remarks, a name in « ») would move that place: the
// field's first bytes tell, and then the place counted from the block's first
// field is taken. The field's name is kept as a plain copy of its bytes; the
// words of a reason are formatted only when one is written, which a sound
// file never needs.
#include "lib/fieldread.h"

#include "lib/codepage.h"
#include "lib/texttools.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

enum { HEAD_SIZE = 8, BLOCK_SIZE = 40, NAME_SIZE = 96, REFUSAL_SIZE = 320, WHAT_SIZE = 240, NUMBER_SIZE = 64, SHOWN = 40 };

static char s_block[BLOCK_SIZE];
static int s_by_lines = 0;
static int s_in_line = 0;          // a field of the current line was read
static int s_has_last = 0;         // a field was read since Field_Clear
static long s_taken = 0;           // bytes the module took from its streams (a running count)
static long s_last_taken = 0;      // s_taken where the last field read begins
static char s_last_name[NAME_SIZE];
static char s_last_head[HEAD_SIZE];    // the first bytes of the last field read
static char s_last_token[SHOWN + 4];   // the last field's token as a reason shows it
static int s_last_head_length = 0;
static FILE* s_synced = nullptr;   // the stream where the offset s_base + s_taken holds
static long s_base = 0;
static char s_refusal[REFUSAL_SIZE];
// The stream turned from UTF-8 and what its conversion changed (Field_Source),
// and the texts cut to their fields (Field_Cuts).
static FILE* s_source = nullptr;
static const Text_850_Changes* s_source_changes = nullptr;
static std::string s_cuts;

void Field_Block(const char* block)
{
    snprintf(s_block, sizeof s_block, "%s", block ? block : "");
    s_synced = nullptr;
    s_by_lines = 0;
    s_in_line = 0;
}

void Field_By_Lines(int on)
{
    s_by_lines = on != 0;
}

const char* Field_Refusal(void)
{
    return s_refusal;
}

const char* Field_Last_Token(void)
{
    return s_last_token;
}

void Field_Clear(void)
{
    s_refusal[0] = 0;
    s_has_last = 0;
    s_synced = nullptr;
    s_last_name[0] = 0;
    s_last_token[0] = 0;
    s_in_line = 0;
}

static int _Blank(int c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The next byte of the stream, counted; and one byte given back. The module
// reads one stream from one thread (its state is file-level), so the bytes
// are taken without the stream's lock, which cost a call for every byte.
static int _Take(FILE* file)
{
    const int c = getc_unlocked(file);
    s_taken += c != EOF;
    return c;
}

static void _Give_Back(int c, FILE* file)
{
    if (c == EOF) return;
    ungetc(c, file);
    s_taken--;
}

// Where the stream stands, once for each block's first field: the place of
// the fields after it as long as only the module reads.
static void _Sync(FILE* file)
{
    if (file == s_synced) return;
    const long here = ftell(file);
    s_synced = here < 0 ? nullptr : file;
    s_base = here - s_taken;
}

// Whether the bytes at offset are the first bytes of the last field.
static int _Holds_Last_Head(FILE* file, long offset)
{
    if (offset < 0 || fseek(file, offset, SEEK_SET) != 0) return 0;
    for (int i = 0; i < s_last_head_length; i++)
        if (getc(file) != (unsigned char)s_last_head[i]) return 0;
    return 1;
}

// The byte offset where the last field read begins, -1 when none was read or
// the stream cannot tell (asked only for a reason): where the stream stands,
// less what the module took since. When a caller took bytes after the field,
// that is not the field; the place counted from the block's first field then
// is, when the caller took none before it.
static long _Last_Offset(FILE* file)
{
    if (!s_has_last) return -1;
    const long here = ftell(file);
    if (here < 0) return -1;
    const long after = here - (s_taken - s_last_taken);
    const long counted = file == s_synced ? s_base + s_last_taken : -1;
    if (counted < 0 || counted == after) return after;
    const long offset = !_Holds_Last_Head(file, after) && _Holds_Last_Head(file, counted) ? counted : after;
    fseek(file, here, SEEK_SET);
    return offset;
}

// The field that begins at the count taken, its first bytes head: where, and
// its name as a copy (a caller may build the name in a buffer that the next
// field reuses).
static void _Shown(const char* token, int length, char shown[]);

static void _Mark_Field(const char* name, long taken, const char* head, int head_length)
{
    _Shown(head, head_length, s_last_token);
    s_has_last = 1;
    s_last_taken = taken;
    s_last_head_length = head_length < HEAD_SIZE ? head_length : HEAD_SIZE;
    memcpy(s_last_head, head, (size_t)s_last_head_length);
    const size_t length = strnlen(name, NAME_SIZE - 1);
    memcpy(s_last_name, name, length);
    s_last_name[length] = 0;
}

int Field_Line_Of(FILE* file, long offset)
{
    const long here = ftell(file);
    if (offset < 0 || here < 0 || fseek(file, 0, SEEK_SET) != 0) return 0;
    int line = 1;
    for (long i = 0; i < offset; i++) {
        const int c = fgetc(file);
        if (c == EOF) break;
        if (c == '\n') line++;
    }
    fseek(file, here, SEEK_SET);
    return line;
}

// The reason, led by the line and block of the byte offset; the first one stays.
static void _Vrefuse(FILE* file, long offset, const char* format, va_list args)
{
    if (s_refusal[0]) return;
    char what[WHAT_SIZE];
    vsnprintf(what, sizeof what, format, args);
    const int line = Field_Line_Of(file, offset);
    if (line > 0)
        snprintf(s_refusal, sizeof s_refusal, "Zeile %d, Block %s: %s", line, s_block, what);
    else
        snprintf(s_refusal, sizeof s_refusal, "Block %s: %s", s_block, what);
}

static int _Refuse_At(FILE* file, long offset, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

static int _Refuse_At(FILE* file, long offset, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Vrefuse(file, offset, format, args);
    va_end(args);
    return 0;
}

int Field_Refuse(FILE* file, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Vrefuse(file, _Last_Offset(file), format, args);
    va_end(args);
    return 0;
}

long Field_Mark(FILE* file)
{
    return file ? ftell(file) : -1;
}

int Field_Refuse_At_Mark(FILE* file, long mark, const char* block, const char* format, ...)
{
    if (s_refusal[0]) return 0;
    char kept[BLOCK_SIZE];
    memcpy(kept, s_block, sizeof kept);
    snprintf(s_block, sizeof s_block, "%s", block ? block : "");
    va_list args;
    va_start(args, format);
    _Vrefuse(file, mark, format, args);
    va_end(args);
    memcpy(s_block, kept, sizeof kept);
    return 0;
}

int Field_Refuse_Range(FILE* file, const char* name, int value, int first, int last)
{
    return Field_Refuse(file, "%s %d liegt nicht zwischen %d und %d", name, value, first, last);
}

// Which bound a value fails: -1 the lower, 1 the upper, 0 none (within, or NaN).
static int _Side_Failed(double value, double low, double high, int open)
{
    if (value < low || (value == low && (open & RANGE_LOW_OPEN))) return -1;
    if (value > high || (value == high && (open & RANGE_HIGH_OPEN))) return 1;
    return 0;
}

static void _Bound_Text(char* out, size_t size, double bound, int decimals)
{
    if (decimals >= 0 && std::isfinite(bound) && std::fabs(bound) < 1e15)
        snprintf(out, size, "%.*f", decimals, bound);
    else
        snprintf(out, size, "%g", bound);
}

void Range_Value_Text(char* out, size_t size, double value, double low, double high, int open, int decimals)
{
    const int side = _Side_Failed(value, low, high, open);
    const bool fixed = decimals >= 0 && std::isfinite(value) && std::fabs(value) < 1e15;
    for (int digits = fixed ? decimals : 6; digits <= 17; digits++) {
        if (fixed) snprintf(out, size, "%.*f", digits, value);
        else snprintf(out, size, "%.*g", digits, value);
        // The printed value read back fails the same bound: it decides.
        if (side == 0 || _Side_Failed(strtod(out, nullptr), low, high, open) == side) return;
    }
    snprintf(out, size, "%.17g", value);
}

void Range_Side_Text(char* out, size_t size, double value, const char* unit, double low, double high, int open,
                     int decimals)
{
    char bound[64];
    // The side is named where "liegt nicht zwischen" alone does not tell
    // it: where the value as the bounds print would read as one of them or
    // between them (G = 20000 against an open 20000; 1000.001 as 1000).
    const int side = _Side_Failed(value, low, high, open);
    char plain[64];
    Range_Value_Text(plain, sizeof plain, value, value, value, RANGE_CLOSED, decimals);
    const double read = strtod(plain, nullptr);
    if (side == 0 || !(read >= low && read <= high)) {
        snprintf(out, size, "%s", "");
        return;
    }
    _Bound_Text(bound, sizeof bound, side < 0 ? low : high, decimals);
    if (side < 0)
        snprintf(out, size, (open & RANGE_LOW_OPEN) ? "muss größer als %s%s sein" : "muss mindestens %s%s sein", bound,
                 unit ? unit : "");
    else
        snprintf(out, size, (open & RANGE_HIGH_OPEN) ? "muss kleiner als %s%s sein" : "darf höchstens %s%s sein",
                 bound, unit ? unit : "");
}

void Range_Refusal(char* out, size_t size, const char* name, double value, const char* unit, double low,
                   double high, int open, int decimals)
{
    char shown[64], lower[64], upper[64], side[128];
    if (!unit) unit = "";
    Range_Value_Text(shown, sizeof shown, value, low, high, open, decimals);
    _Bound_Text(lower, sizeof lower, low, decimals);
    _Bound_Text(upper, sizeof upper, high, decimals);
    Range_Side_Text(side, sizeof side, value, unit, low, high, open, decimals);
    snprintf(out, size, "%s = %s%s liegt nicht zwischen %s und %s%s%s%s", name, shown, unit, lower, upper, unit,
             side[0] ? ", " : "", side);
}

// A token shown in a reason: its first SHOWN bytes, "..." after a longer one.
static void _Shown(const char* token, int length, char shown[])
{
    const int n = length < SHOWN ? length : SHOWN;
    memcpy(shown, token, (size_t)n);
    strcpy(shown + n, length > SHOWN ? "..." : "");
}

// A line of the writer that ends before the field missing, after the field
// named: the one wording of every reader. Always returns 0.
static int _Refuse_Line_Ends(FILE* file, long offset, const char* after, const char* missing)
{
    return _Refuse_At(file, offset, "die Zeile endet nach %s, es fehlt %s", after, missing);
}

// The next token into text (size bytes with its NUL); its length, or -1 with
// the reason set: the file ends, the line ends before the field, or the token
// holds a byte 0. The token does not fit when its length is larger than
// size - 1; text then holds its start.
// No writer of these files puts a byte 0 in a field, so one is a damaged file.
// It is refused: read as the end of the text, "1<0>5" would be taken for 1 and
// a name cut short at it without a word.
static int _Token(FILE* file, char* text, int size, const char* name)
{
    _Sync(file);
    int c = _Take(file);
    while (c != EOF && _Blank(c)) {
        if (c == '\n' && s_by_lines && s_in_line) {
            _Refuse_Line_Ends(file, _Last_Offset(file), s_last_name, name);
            return -1;
        }
        c = _Take(file);
    }
    if (c == EOF) {
        const long end = ftell(file);
        return _Refuse_At(file, end, "die Datei endet, es fehlt %s", name) - 1;
    }
    const long start = s_taken - 1;
    int length = 0;
    int zero_at = -1;
    for (; c != EOF && !_Blank(c); c = _Take(file), length++) {
        if (c == 0 && zero_at < 0) zero_at = length;
        if (length < size - 1) text[length] = (char)c;
    }
    _Give_Back(c, file);
    text[length < size - 1 ? length : size - 1] = 0;
    _Mark_Field(name, start, text, length < size - 1 ? length : size - 1);
    s_in_line = 1;
    if (zero_at == 0) return Field_Refuse(file, "%s beginnt mit einem Nullbyte", name) - 1;
    if (zero_at > 0) {
        // What stands before the byte 0, as far as text holds it.
        int kept = zero_at < size - 1 ? zero_at : size - 1;
        if (kept > SHOWN) kept = SHOWN;
        char shown[SHOWN + 4];
        _Shown(text, kept, shown);
        if (zero_at > kept) strcat(shown, "...");
        return Field_Refuse(file, "%s enthält nach \"%s\" ein Nullbyte", name, shown) - 1;
    }
    return length;
}

static int _Digit(char c)
{
    return c >= '0' && c <= '9';
}

// A number token: the length, or -1 with the reason set (also for a token
// longer than any number this format writes: the rule it breaks is its
// length, whether its digits form a number or not).
static int _Number_Token(FILE* file, char text[NUMBER_SIZE], const char* name)
{
    const int length = _Token(file, text, NUMBER_SIZE, name);
    if (length >= NUMBER_SIZE) {
        char shown[SHOWN + 4];
        _Shown(text, length, shown);
        return Field_Refuse(file, "%s \"%s\" ist länger als %d Zeichen", name, shown, NUMBER_SIZE - 1) - 1;
    }
    return length;
}

// The integer of a token: 1 with its value, 0 where it is no decimal
// integer, -1 where it is one beyond the range of an int.
static int _Int_Of(const char* text, int* value)
{
    const char* digits = text + (text[0] == '-' || text[0] == '+');
    bool ok = *digits != 0;
    // The value of the digits, in a range wide enough to tell one beyond an int.
    long long read = 0;
    for (const char* p = digits; *p && ok; p++) {
        ok = _Digit(*p);
        if (read <= (long long)INT_MAX + 1) read = 10 * read + (*p - '0');
    }
    if (!ok) return 0;
    if (text[0] == '-') read = -read;
    if (read < INT_MIN || read > INT_MAX) return -1;
    *value = (int)read;
    return 1;
}

int Field_Int_Text(const char* text, int* value)
{
    int read = 0;
    if (!text || !value || _Int_Of(text, &read) != 1) return 0;
    *value = read;
    return 1;
}

int Field_Int(FILE* file, int* value, const char* name)
{
    char text[NUMBER_SIZE];
    if (!file || !value || _Number_Token(file, text, name) < 0) return 0;
    const int read = _Int_Of(text, value);
    if (read == 0) return Field_Refuse(file, "%s \"%s\" ist keine ganze Zahl", name, text);
    if (read < 0) return Field_Refuse(file, "%s %s liegt außerhalb des Bereichs ganzer Zahlen", name, text);
    return 1;
}

int Field_Code(FILE* file, int* value, const char* name, int first, int last)
{
    int read = 0;
    if (!Field_Int(file, &read, name)) return 0;
    if (read < first || read > last) return Field_Refuse_Range(file, name, read, first, last);
    *value = read;
    return 1;
}

int Field_Switch(FILE* file, int* value, const char* name)
{
    return Field_Code(file, value, name, 0, 1);
}

// A real in decimal notation, as printf's %f, %e and %g write it and a user
// types it: a sign, digits with at most one point and a digit on at least one
// side of it, an exponent of decimal digits; or the words nan and inf, which
// %f writes for a value that is no finite number (the finite fields refuse
// them by name). strtod takes more, none of which a writer of these files
// prints: hexadecimal ("0x10" is 16, "0x1p4" as well), "infinity", "INF",
// "nan(...)".
static int _Decimal(const char* text)
{
    const char* p = text + (text[0] == '-' || text[0] == '+');
    if (strcmp(p, "nan") == 0 || strcmp(p, "inf") == 0) return 1;
    int digits = 0;
    for (; _Digit(*p); p++) digits++;
    if (*p == '.')
        for (p++; _Digit(*p); p++) digits++;
    if (digits == 0) return 0;
    if (*p == 'e' || *p == 'E') {
        p++;
        if (*p == '-' || *p == '+') p++;
        if (!_Digit(*p)) return 0;
        while (_Digit(*p)) p++;
    }
    return *p == 0;
}

int Field_Real_Text(const char* text, double* value)
{
    if (!text || !value || !_Decimal(text)) return 0;
    *value = strtod(text, nullptr);
    return 1;
}

int Field_Real(FILE* file, double* value, const char* name)
{
    char text[NUMBER_SIZE];
    if (!file || !value || _Number_Token(file, text, name) < 0) return 0;
    double read = 0;
    if (!Field_Real_Text(text, &read)) return Field_Refuse(file, "%s \"%s\" ist keine Zahl", name, text);
    *value = read;
    return 1;
}

int Field_Finite(FILE* file, double* value, const char* name)
{
    double read = 0;
    if (!Field_Real(file, &read, name)) return 0;
    if (!std::isfinite(read)) return Field_Refuse(file, "%s = %lf ist keine endliche Zahl", name, read);
    *value = read;
    return 1;
}

int Field_Subnormal(double value)
{
    uint64_t bits;
    memcpy(&bits, &value, sizeof bits);
    return (bits & 0x7FF0000000000000ull) == 0 && (bits & 0x000FFFFFFFFFFFFFull) != 0;
}

int Field_Word(FILE* file, char* word, int size, const char* name)
{
    if (!file || !word || size < 2) return 0;
    const int length = _Token(file, word, size, name);
    if (length < 0) return 0;
    if (length < size) return 1;
    char shown[SHOWN + 4];
    _Shown(word, size - 1 < SHOWN ? size - 1 : SHOWN, shown);
    return Field_Refuse(file, "%s \"%s...\" ist länger als %d Zeichen", name, shown, size - 1);
}

int Field_Version(FILE* file, int version, int newest)
{
    if (version <= newest) return 1;
    return Field_Refuse(file, "Version %d ist neuer als die dieses Programms (%d)", version, newest);
}

int Field_Word_Cut(FILE* file, char* word, int size, const char* name)
{
    if (!file || !word || size < 2) return 0;
    return _Token(file, word, size, name) >= 0;
}

static int _Refuse_Surplus(FILE* file, const char* of_what);

int Field_Line_Holds(FILE* file, const char* const* names, int count)
{
    if (!file || !names || count < 1 || !s_by_lines) return 1;
    const long here = ftell(file);
    if (here < 0) return 1;
    // The tokens up to the line end, read past the stream's own bytes and
    // given back by going to where it stood (the module's count is kept).
    int c = getc(file);
    while (c != EOF && _Blank(c) && !(c == '\n' && s_in_line)) c = getc(file);
    int held = 0;
    long last = -1;
    while (c != EOF && c != '\n') {
        if (_Blank(c)) {
            c = getc(file);
            continue;
        }
        last = ftell(file) - 1;
        held++;
        while (c != EOF && !_Blank(c)) c = getc(file);
    }
    if (fseek(file, here, SEEK_SET) != 0) return 1;
    // A line that the file's end cuts (or no line) is the file's end, which
    // the field's reader tells.
    if (c == EOF || held >= count) return 1;
    return _Refuse_Line_Ends(file, last, names[held - 1], names[held]);
}

int Field_Line_End(FILE* file)
{
    if (!file) return 0;
    const int checked = s_by_lines && s_in_line;
    s_in_line = 0;
    if (!checked) return 1;
    int c = _Take(file);
    while (c != EOF && c != '\n' && _Blank(c)) c = _Take(file);
    if (c == EOF || c == '\n') return 1;
    _Give_Back(c, file);
    return _Refuse_Surplus(file, "Zeile");
}

// The stream stands at its end: whether its last byte is a line end. A
// stream that cannot go back (a pipe) is taken as ended.
static int _Ends_With_Line_End(FILE* file)
{
    const long end = ftell(file);
    if (end <= 0 || fseek(file, end - 1, SEEK_SET) != 0) return 1;
    const int last = getc(file);
    fseek(file, end, SEEK_SET);
    return last == '\n';
}

// A file that ended without the line end of its last line: cut, inside its
// last field or right after it. Always returns 0.
static int _Refuse_Cut(FILE* file)
{
    return Field_Refuse(file, "die Datei endet ohne Zeilenende nach %s, sie ist abgeschnitten (zuletzt \"%s\")",
                        s_last_name, s_last_token);
}

int Field_Last_Line_End(FILE* file)
{
    if (!file) return 0;
    s_in_line = 0;
    int c = _Take(file);
    while (c != EOF && c != '\n' && _Blank(c)) c = _Take(file);
    if (c != EOF && c != '\n') {
        _Give_Back(c, file);
        return _Refuse_Surplus(file, "Zeile");
    }
    if (c == '\n') return Field_File_End(file);
    return _Refuse_Cut(file);
}

int Field_Stream_Line_Ended(FILE* file, const char* block)
{
    if (!file) return 0;
    const long here = ftell(file);
    if (here < 0 || fseek(file, 0, SEEK_END) != 0) return 1;   // a stream that cannot tell
    const long end = ftell(file);
    bool ended = true;
    char shown[SHOWN + 4] = "";
    long mark = end;
    if (end > 0 && fseek(file, end - 1, SEEK_SET) == 0 && getc(file) != '\n') {
        ended = false;
        // The last token of the last line: back from the end over its bytes.
        enum { WINDOW = 256 };
        const long from = end > WINDOW ? end - WINDOW : 0;
        char tail[WINDOW];
        size_t length = 0;
        if (fseek(file, from, SEEK_SET) == 0) length = fread(tail, 1, (size_t)(end - from), file);
        size_t stop = length;
        while (stop > 0 && _Blank((unsigned char)tail[stop - 1]) && tail[stop - 1] != '\n') --stop;
        size_t start = stop;
        while (start > 0 && !_Blank((unsigned char)tail[start - 1])) --start;
        _Shown(tail + start, (int)(stop - start), shown);
        mark = from + (long)start;
    }
    fseek(file, here, SEEK_SET);
    if (ended) return 1;
    return Field_Refuse_At_Mark(file, mark, block,
                                "die Datei endet ohne Zeilenende, sie ist abgeschnitten (zuletzt \"%s\")", shown);
}

int Field_File_End(FILE* file)
{
    if (!file) return 0;
    int c = _Take(file);
    while (c != EOF && _Blank(c)) c = _Take(file);
    if (c != EOF) {
        _Give_Back(c, file);
        return _Refuse_Surplus(file, "Datei");
    }
    // the writer ends every line, the last one too: a file that stops
    // inside its last number ("1200" of "12000.5") or right after it was cut
    if (s_has_last && !_Ends_With_Line_End(file))
        return _Refuse_Cut(file);
    return 1;
}

// The token that stands where the last field of the line or file (of_what)
// was: refused naming it and that field. Always returns 0.
static int _Refuse_Surplus(FILE* file, const char* of_what)
{
    char after[NAME_SIZE];
    memcpy(after, s_last_name, sizeof after);
    char text[SHOWN + 1];
    const int length = _Token(file, text, sizeof text, "ein überzähliges Feld");
    if (length < 0) return 0;
    char shown[SHOWN + 4];
    _Shown(text, length < SHOWN ? length : SHOWN, shown);
    if (length > SHOWN) strcat(shown, "...");
    s_in_line = 0;
    return Field_Refuse(file, "\"%s\" steht nach %s, dem letzten Feld der %s", shown, after, of_what);
}

int Field_Keyword_Line(FILE* file, const char* key, int* count)
{
    if (!file || !key || !count) return 0;
    Field_Block(key);
    rewind(file);
    s_synced = file;
    s_base = -s_taken;
    const size_t key_length = strlen(key);
    // The bytes are counted from the start of the file: no line asks the stream where it stands.
    for (;;) {
        const long start = s_taken;
        size_t matched = 0;
        int c = _Take(file);
        while (c != EOF && c != '\n' && matched < key_length && c == (unsigned char)key[matched]) {
            matched++;
            c = _Take(file);
        }
        if (matched == key_length) {
            _Give_Back(c, file);
            // The count belongs to the keyword's line: a line end before it is a missing count.
            s_by_lines = 1;
            s_in_line = 1;
            _Mark_Field(key, start, key, (int)key_length);
            const int ok = Field_Int(file, count, "Anzahl") && Field_Line_End(file);
            s_by_lines = 0;
            s_in_line = 0;
            return ok;
        }
        while (c != EOF && c != '\n') c = _Take(file);
        if (c == EOF) break;
    }
    if (!s_refusal[0]) snprintf(s_refusal, sizeof s_refusal, "es fehlt die Zeile %s", key);
    return 0;
}

int Field_Block_End(FILE* file, const char* const* keywords, int count)
{
    if (!file) return 0;
    int c = _Take(file);
    while (c != EOF && _Blank(c)) c = _Take(file);
    if (c == EOF) return 1;
    _Give_Back(c, file);
    const int by_lines = s_by_lines;
    s_by_lines = 0;
    char text[SHOWN + 1];
    const int length = _Token(file, text, sizeof text, "ein überzähliges Feld");
    s_by_lines = by_lines;
    if (length < 0) return 0;
    for (int k = 0; keywords && keywords[k]; k++)
        if (strncmp(text, keywords[k], strlen(keywords[k])) == 0) return 1;
    char shown[SHOWN + 4];
    _Shown(text, length < SHOWN ? length : SHOWN, shown);
    if (length > SHOWN) strcat(shown, "...");
    return Field_Refuse(file, "\"%s\" steht nach dem letzten der %d Datensätze", shown, count);
}

enum { BLOCK_WORD_SIZE = 32 };

int Field_Block_Start(FILE* file, const char* block, const char* word, int newest, int kind, int* version,
                      int flags)
{
    if (!file || !version) return 0;
    Field_Block(block);
    if (word) {
        char read[BLOCK_WORD_SIZE];
        Field_By_Lines(1);
        if (!Field_Word_Cut(file, read, sizeof read, "Blockwort")) return 0;
        if (strcmp(read, word) != 0) return Field_Refuse(file, "erwartet wird \"%s\", dort steht \"%s\"", word, read);
    }
    if (!Field_Int(file, version, "Version")) return 0;
    if (*version < 0 && (flags & FIELD_VERSION_NEGATIVE_BLANK)) return 2;
    if (*version < 0) return Field_Refuse_Range(file, "Version", *version, 0, newest);
    if (*version > newest) {
        Check_Data_Version(*version, newest, kind);
        return Field_Version(file, *version, newest);
    }
    Field_By_Lines(*version == newest);
    return Field_Line_End(file);
}

// ---------------------------------------------------------------------------
// Texts counted in characters of the file
// ---------------------------------------------------------------------------

void Field_Source(FILE* file, const Text_850_Changes* changes)
{
    s_source = changes ? file : nullptr;
    s_source_changes = changes;
}

static const Text_850_Changes* _Changes_Of(FILE* file)
{
    return file && file == s_source ? s_source_changes : nullptr;
}

long Field_Source_Characters(FILE* file, long from, long to)
{
    if (from < 0 || to <= from) return 0;
    return (long)Text_850_Characters(_Changes_Of(file), (size_t)from, (size_t)to);
}

long Field_Source_Unit(FILE* file, long offset, long* characters)
{
    *characters = 1;
    const Text_850_Changes* changes = _Changes_Of(file);
    if (!changes) return 1;
    if (offset == FIELD_SOURCE_HERE) offset = ftell(file);
    if (offset < 0) return 1;
    // the spans lie in the order of the text: the first that does not end before offset
    const auto& spans = changes->spans;
    size_t low = 0, high = spans.size();
    while (low < high) {
        const size_t middle = (low + high) / 2;
        if (spans[middle].offset + spans[middle].bytes <= (size_t)offset && spans[middle].bytes > 0) low = middle + 1;
        else high = middle;
    }
    if (low == spans.size() || spans[low].offset != (size_t)offset) return 1;
    *characters = (long)spans[low].characters;
    return (long)spans[low].bytes;
}

void Field_Clear_Cuts(void)
{
    s_cuts.clear();
}

const char* Field_Cuts(void)
{
    return s_cuts.c_str();
}

// The bytes of a text that stand before its padding '~'.
static int _Unpadded(const std::string& text)
{
    int length = (int)text.size();
    while (length > 0 && text[(size_t)length - 1] == '~') length--;
    return length;
}

int Field_Text_Word(FILE* file, char* word, int size, int width, int longer, const char* name)
{
    if (!file || !word || size < 2 || width < 1 || width > size - 1) return 0;
    enum { TEXT_WORD_LIMIT = 4096 };   // a longer word is kept to its first bytes
    std::string text(TEXT_WORD_LIMIT, '\0');
    const int length = _Token(file, &text[0], TEXT_WORD_LIMIT, name);
    if (length < 0) return 0;
    text.resize(strlen(text.c_str()));
    const long end = ftell(file);
    const long start = end >= 0 ? end - length : -1;
    const long characters = start >= 0 ? Field_Source_Characters(file, start, end) : length;
    if (longer == TEXT_REFUSE_LONGER && characters > width) {
        char shown[SHOWN + 4];
        _Shown(text.c_str(), width < SHOWN ? width : SHOWN, shown);
        return Field_Refuse(file, "%s \"%s...\" ist länger als %d Zeichen", name, shown, width);
    }
    // Cut at a whole character of the file: EUR is one, never "EU".
    int kept = length < width ? length : width;
    for (long at = start, unit = 1; start >= 0 && at < start + kept; at += unit) {
        long counted;
        unit = Field_Source_Unit(file, at, &counted);
        if (at + unit > start + kept) kept = (int)(at - start);
    }
    if (kept > (int)text.size()) kept = (int)text.size();
    memcpy(word, text.data(), (size_t)kept);
    word[kept] = 0;
    const int unpadded = _Unpadded(text);
    if (unpadded > kept) {
        char cut[NAME_SIZE + 64];
        snprintf(cut, sizeof cut, "%s%s (%d Zeichen in Codepage 850, %d behalten)", s_cuts.empty() ? "" : "; ",
                 name, unpadded, kept);
        s_cuts += cut;
    }
    return 1;
}
