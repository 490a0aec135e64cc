// textfile.cpp - text-file and string helpers.
// The data files are line-based CP850 text: free texts stand between « (0xAE)
// and » (0xAF) and may hold anything but the closing byte; numbers follow in
// C-runtime formats. Integers are always decimal: a leading zero is not octal,
// so "010" stays ten as the engineer wrote it.
// Every reader stops at the size it is given and reports by its result; the
// trimming helpers Trim_Blanks and Pad_With_Blanks each own one static buffer
// of 512 bytes, valid until their next call.
#include "lib/textfile.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

static const int QUOTE_OPEN  = (unsigned char)'«';
static const int QUOTE_CLOSE = (unsigned char)'»';

static const int QUOTED_TEXT_MAX   = 255;   // Read_Quoted_String, buffer of 256
static const int SHORT_TEXT_READ   = 100;   // Read_Short_Quoted_String, buffer of 100
static const int KEYWORD_PIECE     = 510;   // Find_Keyword_Line reads lines in pieces
static const int SEEK_KEY_MAX      = 100;   // Seek_Key_Line compares at most this much
static const int NUMBER_LINE_MAX   = 199;   // Read_Double_Line, Read_Int_Line
static const int STATIC_TEXT_SIZE  = 512;   // Trim_Blanks, Pad_With_Blanks

// ---------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------

// Blanks, tabs and newlines separate items in a data file; a carriage return
// does not, since text-mode streams never deliver one at a line end.
static int _Is_Item_Separator(int c)
{
    return c == '\t' || c == '\n' || c == ' ';
}

static int _Is_Space(int c)
{
    return c != EOF && isspace((unsigned char)c);
}

// One decimal integer from text, leading white space allowed. Fails (0) when no
// digit follows or the value does not fit into an int; *end then is the text.
static int _Parse_Decimal_Int(const char* text, int* value, const char** end)
{
    char* stop = nullptr;
    errno = 0;
    long number = strtol(text, &stop, 10);
    *end = text;
    if (stop == text || errno == ERANGE || number < INT_MIN || number > INT_MAX) return 0;
    *value = (int)number;
    *end = stop;
    return 1;
}

static int _Parse_Double(const char* text, double* value, const char** end)
{
    char* stop = nullptr;
    *value = strtod(text, &stop);
    *end = stop;
    return stop != text;
}

// One decimal integer from a stream after skipping white space (across line
// ends). The byte that ends the number is put back; a sign without a digit is
// consumed, as the C runtime's scanf does.
static int _Scan_Decimal_Int(FILE* stream, int* value)
{
    int c;
    do c = fgetc(stream); while (_Is_Space(c));
    int negative = 0;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = fgetc(stream);
    }
    if (c == EOF || !isdigit((unsigned char)c)) {
        if (c != EOF) ungetc(c, stream);
        return 0;
    }
    // Accumulate as a negative number so that INT_MIN itself fits.
    long long number = 0;
    int overflow = 0;
    for (; c != EOF && isdigit((unsigned char)c); c = fgetc(stream)) {
        if (!overflow) number = number * 10 - (c - '0');
        if (number < (long long)INT_MIN - 1) overflow = 1;
    }
    if (c != EOF) ungetc(c, stream);
    if (!negative) number = -number;
    if (overflow || number < INT_MIN || number > INT_MAX) return 0;
    *value = (int)number;
    return 1;
}

// Skips tabs, newlines and blanks; the first other byte is consumed and returned.
static int _Next_Item_Byte(FILE* stream)
{
    int c;
    do c = fgetc(stream); while (_Is_Item_Separator(c));
    return c;
}

// Reads the bytes of a quoted text after its opening byte: at most limit bytes,
// ended by the closing byte or end of file (neither stored). Returns the count.
static int _Read_Quoted_Body(FILE* stream, char* buffer, int limit)
{
    int length = 0;
    while (length < limit) {
        int c = fgetc(stream);
        if (c == EOF || c == QUOTE_CLOSE) break;
        buffer[length++] = (char)c;
    }
    return length;
}

static void _Clear_Values(double* values, int count)
{
    for (int i = 0; i < count; i++) values[i] = 0.0;
}

static void _Clear_Values(int* values, int count)
{
    for (int i = 0; i < count; i++) values[i] = 0;
}

static const char* _Skip_Space(const char* text)
{
    while (*text && isspace((unsigned char)*text)) text++;
    return text;
}

static const char* _Skip_Non_Space(const char* text)
{
    while (*text && !isspace((unsigned char)*text)) text++;
    return text;
}

// Reads one line of at most NUMBER_LINE_MAX bytes for the number-line readers;
// the rest of a longer line is left for the next read. 0 at end of file, on a
// null stream or a read error.
static int _Read_Line_Piece(FILE* stream, char line[NUMBER_LINE_MAX + 1])
{
    if (!stream) return 0;
    if (!fgets(line, NUMBER_LINE_MAX + 1, stream)) return 0;
    return !ferror(stream);
}

// ---------------------------------------------------------------------------
// Quoted and delimited texts
// ---------------------------------------------------------------------------

int Read_Quoted_String(FILE* stream, char buffer[256])
{
    if (!stream || !buffer) return -1;
    if (_Next_Item_Byte(stream) != QUOTE_OPEN) return -1;
    int length = _Read_Quoted_Body(stream, buffer, QUOTED_TEXT_MAX);
    buffer[length] = 0;
    return length;
}

int Read_Short_Quoted_String(FILE* stream, char buffer[100])
{
    if (!buffer) return 0;
    buffer[0] = 0;
    if (!stream || _Next_Item_Byte(stream) != QUOTE_OPEN) return 0;
    // Up to 100 bytes are read; a text that fills them all keeps its first 99,
    // the hundredth is dropped and the rest stays in the stream.
    char text[SHORT_TEXT_READ];
    int length = _Read_Quoted_Body(stream, text, SHORT_TEXT_READ);
    if (length == SHORT_TEXT_READ) length = SHORT_TEXT_READ - 1;
    memcpy(buffer, text, (size_t)length);
    buffer[length] = 0;
    return length;
}

// A text holding the closing byte cannot be read back: it would end the text
// early and desynchronise the rest of the file, so it is refused unwritten.
int Write_Quoted_String(FILE* stream, const char* text)
{
    return Write_Delimited_String(stream, text, QUOTE_OPEN, QUOTE_CLOSE);
}

int Read_Delimited_String(FILE* stream, char* buffer, int size, int open, int close)
{
    if (!stream || !buffer || size < 1) return -1;
    buffer[0] = 0;
    int c;
    do c = fgetc(stream); while (_Is_Space(c));
    if (c == EOF || (unsigned char)c != (unsigned char)open) return 0;
    int length = 0;
    while ((c = fgetc(stream)) != EOF && (unsigned char)c != (unsigned char)close) {
        if (length < size - 1) {
            buffer[length++] = (char)c;
            continue;
        }
        // The buffer is full: the rest of the text up to its closing character is dropped.
        while ((c = fgetc(stream)) != EOF && (unsigned char)c != (unsigned char)close) {}
        break;
    }
    buffer[length] = 0;
    return length;
}

int Write_Delimited_String(FILE* stream, const char* text, int open, int close)
{
    if (!stream) return 1;
    if (text && close && strchr(text, (char)close)) return 1;
    return fprintf(stream, "%c%s%c", open, text ? text : "", close) < 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Lines and keys
// ---------------------------------------------------------------------------

int Skip_White_Space(FILE* stream)
{
    if (!stream) return EOF;
    return _Next_Item_Byte(stream);
}

int Find_Keyword_Line(const char* key, FILE* stream, int* number)
{
    if (!key || !stream) return 0;
    rewind(stream);
    size_t key_length = strlen(key);
    char piece[KEYWORD_PIECE + 1];
    while (fgets(piece, sizeof piece, stream)) {
        if (strncmp(piece, key, key_length) != 0) continue;
        int value;
        const char* end;
        if (number && _Parse_Decimal_Int(piece + key_length, &value, &end)) *number = value;
        return 1;
    }
    return 0;
}

// A line matches when its first k bytes equal the key's first k bytes (k the key
// length, at most 100); a line that ends within those bytes cannot match.
int Seek_Key_Line(FILE* stream, const char* key, int rewind_first)
{
    if (!stream || !key || !key[0]) return 0;
    if (rewind_first) rewind(stream);
    int k = (int)strnlen(key, SEEK_KEY_MAX);
    char head[SEEK_KEY_MAX];
    for (;;) {
        int length = 0;
        int c = 0;
        while (length < k && (c = fgetc(stream)) != EOF && c != '\n') head[length++] = (char)c;
        if (c == EOF) return 0;
        if (length < k) continue;
        Skip_Rest_Of_Line(stream);
        if (memcmp(head, key, (size_t)k) == 0) return 1;
    }
}

int Skip_Rest_Of_Line(FILE* stream)
{
    if (!stream) return EOF;
    int c;
    while ((c = fgetc(stream)) != EOF && c != '\n') {}
    return c;
}

int Read_Text_Line(FILE* stream, char* buffer, int size)
{
    if (!buffer || size < 1) return -1;
    int length = 0;
    if (stream) {
        int c;
        while ((c = fgetc(stream)) != EOF && c != '\n') {
            if (length < size - 1) {
                buffer[length++] = (char)c;
                continue;
            }
            Skip_Rest_Of_Line(stream);
            break;
        }
    }
    buffer[length] = 0;
    return length + 1;
}

char* Get_Line(char* buffer, int size, FILE* stream)
{
    if (!buffer || size < 2 || !stream) return nullptr;
    if (!fgets(buffer, size, stream)) return nullptr;
    size_t length = strlen(buffer);
    if (length > 0 && buffer[length - 1] == '\n') buffer[length - 1] = 0;
    return buffer;
}

// ---------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------

// One line of blank-separated numbers: each is converted at the start of its
// item, the rest of the item (up to the next white space) is passed over, and
// the first item that is no number ends the line.
template <typename Number>
static int _Read_Number_Line(FILE* stream, Number* values, int count,
                             int (*parse)(const char*, Number*, const char**))
{
    if (count > 0 && !values) return 0;
    char line[NUMBER_LINE_MAX + 1];
    if (!_Read_Line_Piece(stream, line)) {
        _Clear_Values(values, count);
        return 0;
    }
    int stored = 0;
    for (const char* p = _Skip_Space(line); stored < count && *p; p = _Skip_Space(p)) {
        const char* end;
        if (!parse(p, &values[stored], &end)) break;
        stored++;
        p = _Skip_Non_Space(end);
    }
    if (stored < count) _Clear_Values(values + stored, count - stored);
    return 1;
}

int Read_Double_Line(FILE* stream, double* values, int count)
{
    return _Read_Number_Line(stream, values, count, _Parse_Double);
}

int Read_Int_Line(FILE* stream, int* values, int count)
{
    return _Read_Number_Line(stream, values, count, _Parse_Decimal_Int);
}

int Read_Doubles(FILE* stream, double* values, int count)
{
    if (!stream || !values || count < 1) return 0;
    int stored = 0;
    while (stored < count && fscanf(stream, " %lf", &values[stored]) == 1) stored++;
    _Clear_Values(values + stored, count - stored);
    return stored;
}

int Read_Ints(FILE* stream, int* values, int count)
{
    if (!stream || !values || count < 1) return 0;
    int stored = 0;
    while (stored < count && _Scan_Decimal_Int(stream, &values[stored])) stored++;
    _Clear_Values(values + stored, count - stored);
    return stored;
}

// ---------------------------------------------------------------------------
// String helpers
// ---------------------------------------------------------------------------

const char* Trim_Blanks(const char* text)
{
    static char trimmed[STATIC_TEXT_SIZE];
    if (!text) text = "";
    while (*text == ' ') text++;
    size_t length = strnlen(text, STATIC_TEXT_SIZE - 1);
    while (length > 0 && text[length - 1] == ' ') length--;
    memcpy(trimmed, text, length);
    trimmed[length] = 0;
    return trimmed;
}

const char* Pad_With_Blanks(const char* text, int width)
{
    static char padded[STATIC_TEXT_SIZE];
    if (width < 0) width = 0;
    if (width > STATIC_TEXT_SIZE - 1) width = STATIC_TEXT_SIZE - 1;
    size_t length = text ? strnlen(text, (size_t)width) : 0;
    memcpy(padded, text ? text : "", length);
    memset(padded + length, ' ', (size_t)width - length);
    padded[width] = 0;
    return padded;
}

int Trimmed_Length(const char* text)
{
    if (!text) return 0;
    size_t length = strlen(text);
    while (length > 0 && text[length - 1] == ' ') length--;
    return (int)length;
}

int Trim_String(char* text, int flags)
{
    if (!text) return 0;
    size_t length = strlen(text);
    if (flags & 2) {
        while (length > 0 && isspace((unsigned char)text[length - 1])) text[--length] = 0;
    }
    if (flags & 1) {
        size_t lead = 0;
        while (lead < length && isspace((unsigned char)text[lead])) lead++;
        memmove(text, text + lead, length - lead + 1);
        length -= lead;
    }
    return (int)length;
}

int Copy_Trim_Pad_String(const char* source, char* destination, int size, int flags)
{
    if (!destination || size < 1) return 0;
    size_t length = source ? strnlen(source, (size_t)size - 1) : 0;
    memcpy(destination, source ? source : "", length);
    destination[length] = 0;
    if (flags & 3) length = (size_t)Trim_String(destination, flags & 3);
    if (flags & 4) {
        memset(destination + length, ' ', (size_t)size - 1 - length);
        length = (size_t)size - 1;
        destination[length] = 0;
    }
    return (int)length;
}

static int _Replace_Bytes(char* text, char from, char to)
{
    if (!text) return 0;
    int length = 0;
    for (; text[length]; length++) {
        if (text[length] == from) text[length] = to;
    }
    return length;
}

int Blanks_To_Question_Marks(char* text)
{
    return _Replace_Bytes(text, ' ', '?');
}

int Question_Marks_To_Blanks(char* text)
{
    return _Replace_Bytes(text, '?', ' ');
}
