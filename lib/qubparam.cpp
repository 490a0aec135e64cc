// qubparam.cpp - parameter sets and text blocks of the exchange format.
// A header is one line "0x<type> <number> «<name>» <id> <comment flag>",
// followed by the comment as a TXB block and "#EOC" when it has one. A value
// set is the line of its three counts, a line of integers, a line of doubles
// ("%.6e": 7 significant digits) and one quoted text per line.
// What the writers write, the readers read back whole: the writers refuse
// texts the format cannot carry (the closing byte » in a quoted field, byte 1
// in a TXB block, texts beyond the maxima) before writing anything, and the
// readers refuse counts and lengths beyond the same maxima before allocating.
// Integers on file are decimal; only the header type is hexadecimal, with 0x.
// Every block here comes from the memory helpers, which are the C heap, so
// texts from Read_TXB_Block may be released with free as well.
#include "lib/qubparam.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "lib/memhelp.h"
#include "lib/textfile.h"

static const int QUOTE_OPEN  = (unsigned char)'«';
static const int QUOTE_CLOSE = (unsigned char)'»';
static const char TXB_LINE_END = '\x01';   // stands for '\n' inside a TXB chunk
static const int TXB_CHUNK = 100;
static const int TXB_MAX_CHUNKS = 100000;

// ---------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------

static char* _Copy_Text(const char* text)
{
    return Mem_Strdup(__FILE__, __LINE__, "null", text);
}

// A text a quoted field can carry: not longer than the maximum, no closing byte.
static int _Quoted_Text_Writable(const char* text)
{
    if (!text) return 1;
    size_t length = strnlen(text, (size_t)QUBPARAM_MAX_TEXT + 1);
    if (length > (size_t)QUBPARAM_MAX_TEXT) return 0;
    return memchr(text, QUOTE_CLOSE, length) == nullptr;
}

// One decimal integer from the stream, white space (line ends too) skipped.
static int _Read_Int(FILE* stream, int* value)
{
    return Read_Ints(stream, value, 1) == 1;
}

// A count from file: decimal, 0 to the most a value set may hold.
static int _Read_Count(FILE* stream, int* count)
{
    return _Read_Int(stream, count) && *count >= 0 && *count <= QUBPARAM_MAX_VALUES;
}

// The header type: written "0x%x", so hexadecimal behind its 0x prefix (the
// whole 32-bit pattern, negative types included); without the prefix decimal.
static int _Read_Type(FILE* stream, int* type)
{
    if (!_Read_Int(stream, type)) return 0;
    if (*type != 0) return 1;
    int c = fgetc(stream);
    if (c != 'x' && c != 'X') {
        if (c != EOF) ungetc(c, stream);
        return 1;
    }
    unsigned int value = 0;
    int digits = 0;
    while ((c = fgetc(stream)) != EOF && isxdigit(c)) {
        if (value > 0x0FFFFFFFu) return 0;
        value = value * 16 + (unsigned int)(isdigit(c) ? c - '0' : tolower(c) - 'a' + 10);
        digits++;
    }
    if (c != EOF) ungetc(c, stream);
    if (digits == 0) return 0;
    *type = (int)value;
    return 1;
}

// A quoted text of any length up to the maximum, as the writers write it. The
// scratch buffer holds one byte more than allowed, so that a longer text on
// file shows itself and is refused instead of being cut. A missing opening
// byte gives the empty text. Returns the length, or -1 for a refused text.
static int _Read_Text_Field(FILE* stream, std::vector<char>& scratch)
{
    scratch.resize((size_t)QUBPARAM_MAX_TEXT + 2);
    int length = Read_Delimited_String(stream, scratch.data(), (int)scratch.size(),
                                       QUOTE_OPEN, QUOTE_CLOSE);
    if (length < 0 || length > QUBPARAM_MAX_TEXT) return -1;
    return length;
}

// Sets a number array to exactly length entries (0 frees it); new entries are zero.
template <typename T>
static int _Resize_Array(T** array, int* count, int length)
{
    if (length == *count) return 1;
    if (length == 0) {
        Mem_Free(__FILE__, __LINE__, "null", *array);
        *array = nullptr;
        *count = 0;
        return 1;
    }
    if (length > INT_MAX / (int)sizeof(T)) return 0;
    T* resized = (T*)Mem_Realloc(__FILE__, __LINE__, "null", *array, length * (int)sizeof(T));
    if (!resized) return 0;
    for (int i = *count; i < length; i++) resized[i] = T();
    *array = resized;
    *count = length;
    return 1;
}

// Texts beyond the new length are freed first; should the block then fail to
// shrink, their slots stay null and the length is kept.
static int _Resize_Strings(QUBParam_Values* values, int length)
{
    for (int i = length; i < values->n_strings; i++) {
        Mem_Free(__FILE__, __LINE__, "null", values->strings[i]);
        values->strings[i] = nullptr;
    }
    return _Resize_Array(&values->strings, &values->n_strings, length);
}

// ---------------------------------------------------------------------------
// Headers
// ---------------------------------------------------------------------------

int Init_QUBParam_Header(QUBParam_Header* header)
{
    if (!header) return 0;
    memset(header, 0, sizeof *header);
    return 1;
}

int Set_QUBParam_Header(int type, int number, int id, const char* name, QUBParam_Header* header)
{
    if (!header) return 0;
    char* copy = nullptr;
    if (name && !(copy = _Copy_Text(name))) return 0;
    Mem_Free(__FILE__, __LINE__, "null", header->name);
    header->type = type;
    header->number = number;
    header->id = id;
    header->name = copy;
    return 1;
}

int Set_QUBParam_Header_Comment(char* text, QUBParam_Header* header)
{
    if (!header) return 0;
    free(header->comment);
    header->comment = text;
    return 1;
}

void Free_QUBParam_Header(QUBParam_Header* header)
{
    if (!header) return;
    Mem_Free(__FILE__, __LINE__, "null", header->name);
    free(header->comment);
}

int Read_QUBParam_Header(FILE* stream, QUBParam_Header* header)
{
    if (!stream || !header) return 0;
    memset(header, 0, sizeof *header);
    int type;
    int number;
    if (!_Read_Type(stream, &type) || !_Read_Int(stream, &number)) return 0;
    std::vector<char> name;
    if (_Read_Text_Field(stream, name) < 0) return 0;
    int rest[2] = {0, 0};
    Read_Int_Line(stream, rest, 2);
    if (!Set_QUBParam_Header(type, number, rest[0], name.data(), header)) return 0;
    if (rest[1] & 1) {
        char* comment;
        if (!Read_TXB_Block_Into(stream, &comment)) return 0;
        header->comment = comment;
        Seek_Key_Line(stream, "#EOC", 0);
    }
    return 1;
}

int QUBParam_Header_Writable(const QUBParam_Header* header)
{
    return header && _Quoted_Text_Writable(header->name) && QUBParam_TXB_Writable(header->comment);
}

int Write_QUBParam_Header(FILE* stream, const QUBParam_Header* header)
{
    if (!stream || !QUBParam_Header_Writable(header)) return 0;
    if (fprintf(stream, "0x%x %d «%s» %d %d\n", (unsigned int)header->type, header->number,
                header->name ? header->name : "", header->id, header->comment ? 1 : 0) <= 0)
        return 0;
    if (!header->comment) return 1;
    if (Write_TXB_Block(stream, header->comment) <= 0) return 0;
    return fprintf(stream, "#EOC\n") > 0;
}

// ---------------------------------------------------------------------------
// Value sets
// ---------------------------------------------------------------------------

int Init_QUBParam_Values(QUBParam_Values* values)
{
    if (!values) return 0;
    memset(values, 0, sizeof *values);
    return 1;
}

int Resize_QUBParam_Values(QUBParam_Values* values, int n_ints, int n_doubles, int n_strings)
{
    if (!values) return 0;
    if (!_Resize_Array(&values->ints, &values->n_ints, n_ints < 0 ? 0 : n_ints)) return 0;
    if (!_Resize_Array(&values->doubles, &values->n_doubles, n_doubles < 0 ? 0 : n_doubles))
        return 0;
    return _Resize_Strings(values, n_strings < 0 ? 0 : n_strings);
}

void Clear_QUBParam_Values(QUBParam_Values* values)
{
    if (!values) return;
    for (int i = 0; i < values->n_ints && values->ints; i++) values->ints[i] = 0;
    for (int i = 0; i < values->n_doubles && values->doubles; i++) values->doubles[i] = 0.0;
    for (int i = 0; i < values->n_strings && values->strings; i++) {
        Mem_Free(__FILE__, __LINE__, "null", values->strings[i]);
        values->strings[i] = nullptr;
    }
}

void Free_QUBParam_Values(QUBParam_Values* values)
{
    if (!values) return;
    Clear_QUBParam_Values(values);
    Mem_Free(__FILE__, __LINE__, "null", values->ints);
    Mem_Free(__FILE__, __LINE__, "null", values->doubles);
    Mem_Free(__FILE__, __LINE__, "null", values->strings);
    memset(values, 0, sizeof *values);
}

int Copy_QUBParam_Values(QUBParam_Values* target, const QUBParam_Values* source)
{
    if (!target) return 0;
    QUBParam_Values empty = {};
    if (!source) source = &empty;
    if (target == source) return 1;
    if (!Resize_QUBParam_Values(target, source->n_ints, source->n_doubles, source->n_strings))
        return 0;
    for (int i = 0; i < target->n_ints; i++) target->ints[i] = Get_QUBParam_Int(source, i);
    for (int i = 0; i < target->n_doubles; i++)
        target->doubles[i] = Get_QUBParam_Double(source, i);
    int result = 1;
    for (int i = 0; i < target->n_strings; i++) {
        Mem_Free(__FILE__, __LINE__, "null", target->strings[i]);
        target->strings[i] = nullptr;
        const char* text = source->strings ? source->strings[i] : nullptr;
        if (text && !(target->strings[i] = _Copy_Text(text))) result = 0;
    }
    return result;
}

int QUBParam_Values_Nonzero(const QUBParam_Values* values)
{
    if (!values) return 0;
    for (int i = 0; i < values->n_ints && values->ints; i++)
        if (values->ints[i] != 0) return 1;
    for (int i = 0; i < values->n_doubles && values->doubles; i++)
        if (values->doubles[i] != 0.0) return 1;
    for (int i = 0; i < values->n_strings && values->strings; i++)
        if (values->strings[i]) return 1;
    return 0;
}

int Get_QUBParam_Int(const QUBParam_Values* values, int index)
{
    if (!values || !values->ints || index < 0 || index >= values->n_ints) return 0;
    return values->ints[index];
}

double Get_QUBParam_Double(const QUBParam_Values* values, int index)
{
    if (!values || !values->doubles || index < 0 || index >= values->n_doubles) return 0.0;
    return values->doubles[index];
}

const char* Get_QUBParam_String(const QUBParam_Values* values, int index)
{
    if (!values || !values->strings || index < 0 || index >= values->n_strings) return "";
    return values->strings[index];
}

int Get_QUBParam_Value_Arrays(const QUBParam_Values* values,
                              int* ints, const int* int_defaults, int n_ints,
                              double* doubles, const double* double_defaults, int n_doubles,
                              const char** strings, const char* const* string_defaults,
                              int n_strings)
{
    if (!values) return 0;
    for (int i = 0; ints && i < n_ints; i++)
        ints[i] = i < values->n_ints ? Get_QUBParam_Int(values, i)
                                     : int_defaults ? int_defaults[i] : 0;
    for (int i = 0; doubles && i < n_doubles; i++)
        doubles[i] = i < values->n_doubles ? Get_QUBParam_Double(values, i)
                                           : double_defaults ? double_defaults[i] : 0.0;
    for (int i = 0; strings && i < n_strings; i++)
        strings[i] = i < values->n_strings ? Get_QUBParam_String(values, i)
                                           : string_defaults ? string_defaults[i] : "";
    return 1;
}

// Length a kind needs for count entries: count, or with a target map the
// largest target position plus 1.
static int _Needed_Length(int count, const int* target_map)
{
    if (!target_map) return count;
    int needed = 0;
    for (int i = 0; i < count; i++)
        if (target_map[i] >= 0 && target_map[i] >= needed) needed = target_map[i] + 1;
    return needed;
}

static int _Maximum(int a, int b)
{
    return a > b ? a : b;
}

int Set_QUBParam_Values_Mapped(QUBParam_Values* values,
                               const int* ints, const int* int_source_map, int n_ints,
                               const int* int_target_map,
                               const double* doubles, const int* double_source_map,
                               int n_doubles, const int* double_target_map,
                               const char* const* strings, const int* string_source_map,
                               int n_strings, const int* string_target_map)
{
    if (!values) return 0;
    if (!ints) n_ints = 0;
    if (!doubles) n_doubles = 0;
    if (!strings) n_strings = 0;
    int need_ints = _Needed_Length(n_ints, int_target_map);
    int need_doubles = _Needed_Length(n_doubles, double_target_map);
    int need_strings = _Needed_Length(n_strings, string_target_map);
    if (!Resize_QUBParam_Values(values, _Maximum(values->n_ints, need_ints),
                                _Maximum(values->n_doubles, need_doubles),
                                _Maximum(values->n_strings, need_strings)))
        return 0;
    for (int i = 0; i < n_ints; i++) {
        int to = int_target_map ? int_target_map[i] : i;
        int from = int_source_map ? int_source_map[i] : i;
        if (to >= 0 && from >= 0) values->ints[to] = ints[from];
    }
    for (int i = 0; i < n_doubles; i++) {
        int to = double_target_map ? double_target_map[i] : i;
        int from = double_source_map ? double_source_map[i] : i;
        if (to >= 0 && from >= 0) values->doubles[to] = doubles[from];
    }
    int result = 1;
    for (int i = 0; i < n_strings; i++) {
        int to = string_target_map ? string_target_map[i] : i;
        int from = string_source_map ? string_source_map[i] : i;
        if (to < 0) continue;
        Mem_Free(__FILE__, __LINE__, "null", values->strings[to]);
        values->strings[to] = nullptr;
        if (from >= 0 && strings[from] && !(values->strings[to] = _Copy_Text(strings[from])))
            result = 0;
    }
    return result;
}

// Bytes from the stream's position to its end; -1 when the stream cannot tell
// (a pipe). The position is kept.
static long _Bytes_Left(FILE* stream)
{
    long here = ftell(stream);
    if (here < 0 || fseek(stream, 0, SEEK_END) != 0) return -1;
    long end = ftell(stream);
    if (fseek(stream, here, SEEK_SET) != 0) return -1;
    return end < here ? -1 : end - here;
}

// Every value announced takes at least one byte of the file (a digit, the
// opening byte of a text), so counts beyond the bytes left describe a damaged
// or cut file: refused before the arrays are sized by them.
static int _Counts_Fit_File(FILE* stream, int file_ints, int file_doubles, int file_strings)
{
    long left = _Bytes_Left(stream);
    return left < 0 || (long long)file_ints + file_doubles + file_strings <= left;
}

// Reading a parameter set, after its head: the count of one kind, read when the caller asks
// for that kind (length 0 or more), else taken as 0.
static int _Read_Announced_Count(FILE* stream, int caller_length, int* count)
{
    *count = 0;
    return caller_length < 0 || _Read_Count(stream, count);
}

// Every value on file is read, the ones beyond the arrays dropped.
static int _Read_Numbers(FILE* stream, QUBParam_Values* values, int file_ints, int file_doubles)
{
    for (int i = 0; i < file_ints; i++) {
        int value;
        if (!_Read_Int(stream, &value)) return 0;
        if (i < values->n_ints) values->ints[i] = value;
    }
    for (int i = 0; i < file_doubles; i++) {
        double value;
        if (Read_Doubles(stream, &value, 1) != 1) return 0;
        if (i < values->n_doubles) values->doubles[i] = value;
    }
    return 1;
}

static int _Read_Texts(FILE* stream, QUBParam_Values* values, int file_strings)
{
    std::vector<char> text;
    for (int i = 0; i < file_strings; i++) {
        if (_Read_Text_Field(stream, text) < 0) return 0;
        if (i >= values->n_strings) continue;
        if (!(values->strings[i] = _Copy_Text(text.data()))) return 0;
    }
    return 1;
}

int Read_QUBParam_Values(FILE* stream, int n_ints, int n_doubles, int n_strings,
                         QUBParam_Values* values, int flags)
{
    if (!stream || !values) return 0;
    memset(values, 0, sizeof *values);
    int file_ints;
    int file_doubles;
    int file_strings;
    if (!_Read_Announced_Count(stream, n_ints, &file_ints) ||
        !_Read_Announced_Count(stream, n_doubles, &file_doubles) ||
        !_Read_Announced_Count(stream, n_strings, &file_strings) ||
        !_Counts_Fit_File(stream, file_ints, file_doubles, file_strings))
        return 0;
    int sized = flags & 1;
    if (!Resize_QUBParam_Values(values, sized ? file_ints : n_ints,
                                sized ? file_doubles : n_doubles,
                                sized ? file_strings : n_strings))
        return 0;
    return _Read_Numbers(stream, values, file_ints, file_doubles) &&
           _Read_Texts(stream, values, file_strings);
}

int QUBParam_Values_Writable(const QUBParam_Values* values)
{
    if (!values) return 0;
    if ((values->ints && values->n_ints > QUBPARAM_MAX_VALUES) ||
        (values->doubles && values->n_doubles > QUBPARAM_MAX_VALUES) ||
        (values->strings && values->n_strings > QUBPARAM_MAX_VALUES))
        return 0;
    for (int i = 0; values->strings && i < values->n_strings; i++)
        if (!_Quoted_Text_Writable(values->strings[i])) return 0;
    return 1;
}

static int _Write_Numbers(FILE* stream, const QUBParam_Values* values, int n_ints, int n_doubles)
{
    if (n_ints > 0) {
        for (int i = 0; i < n_ints; i++)
            if (fprintf(stream, " %d", values->ints[i]) < 0) return 0;
        if (fprintf(stream, "\n") < 0) return 0;
    }
    if (n_doubles > 0) {
        for (int i = 0; i < n_doubles; i++)
            if (fprintf(stream, " %.6e", values->doubles[i]) < 0) return 0;
        if (fprintf(stream, "\n") < 0) return 0;
    }
    return 1;
}

int Write_QUBParam_Values(FILE* stream, const QUBParam_Values* values)
{
    if (!stream || !QUBParam_Values_Writable(values)) return 0;
    int n_ints = values->ints ? values->n_ints : 0;
    int n_doubles = values->doubles ? values->n_doubles : 0;
    int n_strings = values->strings ? values->n_strings : 0;
    if (fprintf(stream, "%d %d %d\n", n_ints, n_doubles, n_strings) < 0) return 0;
    if (!_Write_Numbers(stream, values, n_ints, n_doubles)) return 0;
    for (int i = 0; i < n_strings; i++) {
        if (Write_Quoted_String(stream, values->strings[i]) != 0) return 0;
        if (fprintf(stream, "\n") < 0) return 0;
    }
    return 1;
}

// ---------------------------------------------------------------------------
// TXB blocks
// ---------------------------------------------------------------------------

int QUBParam_TXB_Writable(const char* text)
{
    if (!text) return 1;
    size_t length = strnlen(text, (size_t)QUBPARAM_MAX_TXB_LENGTH + 1);
    if (length > (size_t)QUBPARAM_MAX_TXB_LENGTH) return 0;
    return !memchr(text, QUOTE_CLOSE, length) && !memchr(text, TXB_LINE_END, length);
}

int Write_TXB_Block(FILE* stream, const char* text)
{
    if (!stream || !QUBParam_TXB_Writable(text)) return 0;
    int length = text ? (int)strlen(text) : 0;
    int result = fprintf(stream, "TXB%d\n", length);
    for (int start = 0; result > 0 && start < length; start += TXB_CHUNK) {
        std::string chunk(text + start, (size_t)(length - start < TXB_CHUNK ? length - start
                                                                              : TXB_CHUNK));
        for (char& c : chunk)
            if (c == '\n') c = TXB_LINE_END;
        result = fprintf(stream, "«%s»\n", chunk.c_str());
    }
    return result;
}

int Read_TXB_Block_Into(FILE* stream, char** text)
{
    *text = nullptr;
    if (!stream) return 0;
    if (Skip_White_Space(stream) != 'T') return 0;
    int length;
    if (fgetc(stream) != 'X' || fgetc(stream) != 'B' || !_Read_Int(stream, &length)) return 0;
    if (length < 0 || length > QUBPARAM_MAX_TXB_LENGTH) return 0;
    if (length == 0) return 1;
    char* buffer = (char*)Mem_Malloc(__FILE__, __LINE__, "null", length + 1);
    if (!buffer) return 0;
    int stored = 0;
    char chunk[256];
    for (int n = 0; stored < length && n < TXB_MAX_CHUNKS; n++) {
        int chunk_length = Read_Quoted_String(stream, chunk);
        if (chunk_length < 0) break;
        for (int i = 0; i < chunk_length && stored < length; i++)
            buffer[stored++] = chunk[i] == TXB_LINE_END ? '\n' : chunk[i];
    }
    buffer[stored] = 0;
    *text = buffer;
    return 1;
}

char* Read_TXB_Block(FILE* stream)
{
    char* text;
    return Read_TXB_Block_Into(stream, &text) ? text : nullptr;
}
