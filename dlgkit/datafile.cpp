// datafile.cpp - reader and writer of the versioned text data file.
// Owns the reader and writer streams (never opens or closes them) and the
// version stack: level 0 holds the file's data version, each record that is
// being read holds its structure version one level up. The stack never grows
// beyond DATA_VERSION_LEVELS; a record head that fails or is refused leaves no
// level behind. Input is untrusted: words are read into the destination's
// capacity, a counted text's length is believed only as far as bytes follow,
// and comments are skipped to their line end however long they are.
#include "dlgkit/datafile.h"
#include "platform/qeltwin.h"
#include "platform/qub_console.h"

#include <cctype>
#include <cstdarg>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "lib/ctools_num.h"
#include "lib/fieldread.h"
#include "lib/memhelp.h"
#include "lib/message_channel.h"

// The byte that carries a blank inside a text item.
static const int TEXT_BLANK = 0x8C;
// An empty text: "!", byte 0xA7 and the shifted digit row of a German keyboard.
static const char EMPTY_TEXT_MARKER[] = "!\xA7$%&/()=?";
static const char VERSION_REFUSED[] = "Alte Programmversion -> kann Daten nicht lesen!";
// Chunk in which a counted text is read, so that a length from the file
// allocates no more than the bytes that really follow.
static const size_t COUNTED_CHUNK = 65536;
// Scratch buffer of a skipped word.
static const int SCRATCH_SIZE = 256;
// Bytes of a surplus word shown in a refusal.
enum { SHOWN_WORD = 40 };

static FILE*  s_reader;
static FILE*  s_writer;
static double s_versions[DATA_VERSION_LEVELS];
static int    s_level;

// ---------------------------------------------------------------------------
// Scanning
// ---------------------------------------------------------------------------

// Set while the items of a record must stand on its line (Data_Record_Line).
static bool s_record_line;
// The reason of a refusal of this module's own ("" when none); the field
// reader's reasons stand in Field_Refusal.
static char s_refusal[200];

// The line (from 1) where the reader stands.
static int _Current_Line(void)
{
    return Field_Line_Of(s_reader, ftell(s_reader));
}

static void _Refuse_Here(const char* what)
{
    if (s_refusal[0] || Field_Refusal()[0]) return;
    snprintf(s_refusal, sizeof s_refusal, "Zeile %d, Block Datendatei: %s", _Current_Line(), what);
}

// Moves to the start of the next item: bytes below "!" separate items, "#"
// starts a comment that runs to the line end. At the end of the stream the
// next scan fails. Within a record's line a line end (or a comment, which
// runs to it) before the item is refused: false.
static bool _Skip_To_Item(void)
{
    int c;
    while ((c = fgetc(s_reader)) != EOF) {
        if (s_record_line && (c == '\n' || c == '#')) {
            ungetc(c, s_reader);
            _Refuse_Here("die Zeile des Satzes endet, es fehlt ein Wert");
            return false;
        }
        if (c == '#') {
            while ((c = fgetc(s_reader)) != EOF && c != '\n') {
            }
            if (c == EOF) return true;
        } else if (c >= '!') {
            ungetc(c, s_reader);
            return true;
        }
    }
    return true;
}

// A "d" item: a finite number as a whole token (lib/fieldread), so that a
// token lost or added is refused where it stands ("1.5x" was 1.5 and left
// "x" for the next item). A refusal leaves its reason, with the line, in
// Data_Read_Refusal.
static bool _Scan_Double(double* value, const char* name = "Wert")
{
    return _Skip_To_Item() && Field_Finite(s_reader, value, name) != 0;
}

// A data or structure version: a finite number. "nan" compares neither older
// nor newer than any program and "-inf" would make every item absent, so
// neither is a version the file could have been written with.
static bool _Scan_Version(double* value, const char* name)
{
    return _Scan_Double(value, name);
}

// An int item: a decimal integer as a whole token, within the range of int.
static bool _Scan_Int(int* value)
{
    return _Skip_To_Item() && Field_Int(s_reader, value, "ganze Zahl") != 0;
}

// One word (a run of bytes from "!" up) into destination: at most capacity - 1
// bytes are kept, the rest of the word is read and dropped. *marker tells
// whether the whole word is the empty-text marker; false when no word follows.
static bool _Scan_Word(char* destination, int capacity, bool* marker)
{
    if (!_Skip_To_Item()) return false;
    const size_t marker_length = sizeof EMPTY_TEXT_MARKER - 1;
    size_t n = 0;
    bool same = true;
    int c;
    while ((c = fgetc(s_reader)) != EOF && c >= '!') {
        if (n + 1 < (size_t)capacity) destination[n] = (char)c;
        same = same && n < marker_length && (char)c == EMPTY_TEXT_MARKER[n];
        n++;
    }
    if (c != EOF) ungetc(c, s_reader);
    destination[n < (size_t)capacity ? n : (size_t)capacity - 1] = 0;
    if (marker) *marker = same && n == marker_length;
    return n > 0;
}

// A text item: the word with its blanks restored; the empty-text marker and a
// single blank give the empty text.
static int _Scan_Text(char* destination, int capacity)
{
    bool marker;
    if (!_Scan_Word(destination, capacity, &marker)) return 1;
    if (marker) destination[0] = 0;
    else Decode_Text_Blanks(destination);
    return 0;
}

// Reads an item that is present in the current version.
static int _Read_Present(void* destination, char type, int capacity)
{
    if (!s_reader || !destination) return 1;
    switch (type) {
    case 'c': {
        if (!_Skip_To_Item()) return 1;
        int c = fgetc(s_reader);
        if (c == EOF) return 1;
        *(char*)destination = (char)c;
        return 0;
    }
    case 'd': return _Scan_Double((double*)destination) ? 0 : 1;
    case 'i': return _Scan_Int((int*)destination) ? 0 : 1;
    case 's': return capacity >= 1 && _Scan_Word((char*)destination, capacity, nullptr) ? 0 : 1;
    case 't': return capacity < 1 ? 1 : _Scan_Text((char*)destination, capacity);
    default: return 1;
    }
}

// The default of an int item: rounded half away from zero, held within int.
static int _Int_Default(double value)
{
    if (std::isnan(value)) return 0;
    double rounded = value < 0 ? ceil(value - 0.5) : floor(value + 0.5);
    if (rounded <= (double)INT_MIN) return INT_MIN;
    if (rounded >= (double)INT_MAX) return INT_MAX;
    return (int)rounded;
}

static void _Set_Default(void* destination, char type, double default_value, int capacity)
{
    switch (type) {
    case 'c': *(char*)destination = 0; break;
    case 'd': *(double*)destination = default_value; break;
    case 'i': *(int*)destination = _Int_Default(default_value); break;
    case 's':
    case 't':
        if (capacity > 0) *(char*)destination = 0;
        break;
    default: break;
    }
}

// Text items introduced in a version count as present when the current
// version, less that version and rounded to 2 decimals, is not negative, so
// that a stored 1.1999999 counts as 1.2.
static bool _Text_Present(double first_version)
{
    return Round_Decimals(Current_Data_Version() - first_version, 2) >= 0;
}

static bool _Push_Level(double version)
{
    if (s_level + 1 >= DATA_VERSION_LEVELS) {
        QUBReport("Datendatei: mehr als %d Satzebenen, Satz nicht gelesen",
                DATA_VERSION_LEVELS - 1);
        return false;
    }
    s_versions[++s_level] = version;
    return true;
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

int Open_Data_Read(FILE* stream, double program_data_version)
{
    s_reader = stream;
    s_level = 0;
    s_versions[0] = 0;
    s_record_line = false;
    s_refusal[0] = 0;
    Field_Clear();
    Field_Block("Datendatei");
    if (!s_reader) return 1;
    double version;
    if (!_Scan_Version(&version, "Datenversion")) return 1;
    s_versions[0] = version;
    if (version == -1.0) return -1;
    if (program_data_version < version) {
        Field_Refuse(s_reader, "Datenversion %g ist neuer als die dieses Programms (%g)", version,
                     program_data_version);
        Message_Printf_In_Mode(0, VERSION_REFUSED);
        return 2;
    }
    return 0;
}

int Read_Record_Version(double program_structure_version)
{
    if (!s_reader) return 1;
    double version;
    if (!_Scan_Version(&version, "Strukturversion")) return 1;
    // No writer puts a version below 0; below the first version of every
    // item it would give each item its default without a word.
    if (version < 0) {
        Field_Refuse(s_reader, "Strukturversion %g liegt unter 0", version);
        return 1;
    }
    if (program_structure_version < version) {
        Field_Refuse(s_reader, "Strukturversion %g ist neuer als die dieses Programms (%g)", version,
                     program_structure_version);
        Message_Printf_In_Mode(0, VERSION_REFUSED);
        return 2;
    }
    return _Push_Level(version) ? 0 : 1;
}

void End_Record_Read(void)
{
    s_record_line = false;
    if (s_level > 0) s_level--;
}

int Read_Item(void* destination, char type, double first_version, double default_value,
              int capacity)
{
    if (!s_reader || !destination || type == 0 || !strchr("cdist", type)) return 1;
    // An item the record's version does not hold is not looked for: at the
    // end of a record's line there is none.
    if (!(s_record_line && first_version > Current_Data_Version()) && !_Skip_To_Item()) return 1;
    if (first_version > Current_Data_Version()) {
        _Set_Default(destination, type, default_value, capacity);
        return (type == 's' || type == 't') && capacity < 1 ? 1 : 0;
    }
    return _Read_Present(destination, type, capacity);
}

int Skip_Item(char type, double first_version)
{
    char scratch[SCRATCH_SIZE];
    double number;
    void* destination = type == 'd' || type == 'i' ? (void*)&number : (void*)scratch;
    return Read_Item(destination, type, first_version, 0.0, SCRATCH_SIZE);
}

int Skip_Current_Item(char type)
{
    return Skip_Item(type, Current_Data_Version());
}

int Read_Text_Since(char* destination, double first_version, const char* default_text,
                    int capacity)
{
    if (!s_reader || !destination || capacity < 1) return 1;
    if (_Text_Present(first_version)) return _Read_Present(destination, 't', capacity);
    snprintf(destination, (size_t)capacity, "%s", default_text ? default_text : "");
    return 0;
}

// L bytes as they stand into a new block of L + 1 bytes. The bytes are
// gathered in chunks first, so that a length no file supports fails at the
// end of the stream instead of allocating it.
static int _Read_Counted_Bytes(int length, char** text)
{
    std::string bytes;
    size_t remaining = (size_t)length;
    while (remaining > 0) {
        size_t chunk = remaining < COUNTED_CHUNK ? remaining : COUNTED_CHUNK;
        size_t at = bytes.size();
        bytes.resize(at + chunk);
        if (fread(&bytes[at], 1, chunk, s_reader) != chunk) return 1;
        remaining -= chunk;
    }
    char* block = (char*)Mem_Calloc(__FILE__, __LINE__, "null", length + 1, 1);
    if (!block) return 1;
    memcpy(block, bytes.data(), (size_t)length);
    *text = block;
    return 0;
}

int Read_Counted_Text(char** text, double first_version, const char* default_text)
{
    if (!text) return 1;
    if (*text) Mem_Free(__FILE__, __LINE__, "null", *text);
    *text = nullptr;
    if (!s_reader) return 1;
    if (!_Text_Present(first_version)) {
        if (default_text) *text = Mem_Strdup(__FILE__, __LINE__, "null", default_text);
        return default_text && !*text ? 1 : 0;
    }
    int length;
    if (!_Scan_Int(&length)) return 1;
    // The blank between the length and the bytes.
    if (fgetc(s_reader) == EOF && length >= 1) return 1;
    if (length < 1) return 0;
    if (length == INT_MAX) return 1;
    return _Read_Counted_Bytes(length, text);
}

int Read_Int(int* failed)
{
    int value;
    int result = Read_Item(&value, 'i', Current_Data_Version(), 0.0);
    if (failed) *failed = result;
    return result ? 1 : value;
}

int Read_Int_Since(double first_version, double default_value, int* failed)
{
    int value;
    int result = Read_Item(&value, 'i', first_version, default_value);
    if (failed) *failed = result;
    return result ? 1 : value;
}

double Current_Data_Version(void)
{
    return s_versions[s_level];
}

void Set_Current_Data_Version(double value)
{
    s_versions[s_level] = value;
}

long Data_Read_Position(void)
{
    return s_reader ? ftell(s_reader) : -1;
}

int Set_Data_Read_Position(long offset)
{
    return s_reader && fseek(s_reader, offset, SEEK_SET) == 0 ? 0 : 1;
}

const char* Data_Read_Refusal(void)
{
    return s_refusal[0] ? s_refusal : Field_Refusal();
}

void Data_Record_Line(void)
{
    s_record_line = s_reader != nullptr;
}

int Data_Record_Line_End(void)
{
    const bool checked = s_record_line;
    s_record_line = false;
    if (!checked || !s_reader) return 0;
    int c = fgetc(s_reader);
    while (c != EOF && c != '\n' && c != '#' && c < '!') c = fgetc(s_reader);
    if (c == EOF || c == '\n' || c == '#') {
        if (c != EOF) ungetc(c, s_reader);
        return 0;
    }
    ungetc(c, s_reader);
    char word[SHOWN_WORD + 1];
    _Scan_Word(word, sizeof word, nullptr);
    char what[SHOWN_WORD + 64];
    snprintf(what, sizeof what, "\"%s\" steht nach dem letzten Wert des Satzes", word);
    _Refuse_Here(what);
    return 1;
}

FILE* Data_Reader(void)
{
    return s_reader;
}

FILE* Data_Writer(void)
{
    return s_writer;
}

int Decode_Text_Blanks(char* text)
{
    if (!text) return 0;
    for (char* p = text; *p; p++) {
        if ((unsigned char)*p == TEXT_BLANK) *p = ' ';
    }
    int length = (int)strlen(text);
    if (length == 1 && text[0] == ' ') text[0] = 0;
    return length;
}

int Read_Record_Head_And_Name(char* name, int capacity, double program_structure_version)
{
    if (!s_reader || !name || capacity < 1) return 1;
    long start = ftell(s_reader);
    int result = _Read_Present(name, 't', capacity);
    if (result) return result;
    if (!isdigit((unsigned char)name[0])) return _Push_Level(0.0) ? 0 : 1;
    if (start < 0 || fseek(s_reader, start, SEEK_SET) != 0) return 1;
    result = Read_Record_Version(program_structure_version);
    if (result) return result;
    result = _Read_Present(name, 't', capacity);
    if (result) End_Record_Read();
    return result;
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

static int _Put(const char* format, ...) __attribute__((format(printf, 1, 2)));
static int _Put(const char* format, ...)
{
    if (!s_writer) return 1;
    va_list args;
    va_start(args, format);
    int written = vfprintf(s_writer, format, args);
    va_end(args);
    return written < 0 || ferror(s_writer) ? 1 : 0;
}

int Open_Data_Write(FILE* stream, double data_version)
{
    s_writer = stream;
    return _Put(" %lf  # Datenversionsnummer\n", data_version);
}

int Write_Comment(const char* text)
{
    return _Put("# %s\n", text ? text : "");
}

int Write_Record_Version(double structure_version)
{
    return _Put(" %lf # Strukturversionsnummer\n", structure_version);
}

// A text as one word: cut to DATA_TEXT_MAX characters, blanks as 0x8C, the
// empty text as its marker.
static int _Put_Text(const char* text)
{
    char word[DATA_TEXT_MAX + 1];
    snprintf(word, sizeof word, "%s", text);
    if (word[0] == 0) return _Put(" %s ", EMPTY_TEXT_MARKER);
    Encode_Text_Blanks(word, (int)sizeof word);
    return _Put(" %s ", word);
}

int Write_Item(const void* source, char type)
{
    if (!source) return 1;
    switch (type) {
    case 'c': return _Put(" %c ", *(const char*)source);
    case 'd': return _Put(" %e ", *(const double*)source);
    case 'i': return _Put(" %d ", *(const int*)source);
    case 's': return _Put(" %s ", (const char*)source);
    case 't': return _Put_Text((const char*)source);
    default: return 1;
    }
}

int Write_Dummy_Item(char type)
{
    switch (type) {
    case 'c': return _Put(" * ");
    case 'd': return _Put(" %e ", -1.0);
    case 'i': return _Put(" 0 ");
    case 's':
    case 't': return _Put(" *** ");
    default: return 1;
    }
}

int Write_Counted_Text(char* const* text)
{
    if (!s_writer) return 1;
    const char* bytes = text && *text ? *text : "";
    size_t length = strlen(bytes);
    if (length > INT_MAX - 1) return 1;
    int count = (int)length;
    if (Write_Item(&count, 'i')) return 1;
    if (length > 0 && fwrite(bytes, 1, length, s_writer) != length) return 1;
    return _Put("\n");
}

int End_Record_Write(void)
{
    return _Put("\n");
}

int Encode_Text_Blanks(char* text, int capacity)
{
    if (!text) return -1;
    if (text[0] == 0) {
        if (capacity < 2) return -1;
        strcpy(text, " ");
    }
    for (char* p = text; *p; p++) {
        if (*p == ' ') *p = (char)TEXT_BLANK;
    }
    return (int)strlen(text);
}
