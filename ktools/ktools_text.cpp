// ktools_text.cpp - text helpers of the print-list tools.
// Owns the list text of the enumerations (300 bytes, always terminated, with
// its item count), one 128-byte buffer per composing number-word operation and
// the count-word buffer. Number words are German, written together, in code
// page 850; the forms "sechszehn", "dreissig", "einemillion" and the trailing
// "eins" (einhunderteins) are the program's own and stay as they are.
#include "ktools/ktools_text.h"
#include "platform/qub_files.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#define LIST_TEXT_BYTES 300
#define WORD_BYTES 128
#define FILE_PIECE_BYTES 255
#define NUMBER_ERROR "-Fehler-"

static char s_list_text[LIST_TEXT_BYTES];
static int s_list_count = 0;

// ---------------------------------------------------------------------------
// Copies and trimming
// ---------------------------------------------------------------------------

// A size of 0 or less leaves dst alone: it has no room even for the terminator.
char* Copy_Bounded(char* dst, const char* src, int size)
{
    if (size <= 0) return dst;
    int k = 0;
    if (src != nullptr) {
        for (; k < size - 1 && src[k] != '\0'; k++) dst[k] = src[k];
    }
    dst[k] = '\0';
    return dst;
}

// Walks back: a blank is cut, a line feed or terminator passed over, anything
// else ends the walk.
void Trim_Trailing_Blanks(char* text)
{
    for (int i = (int)strlen(text) - 1; i >= 0; i--) {
        if (text[i] == ' ') text[i] = '\0';
        else if (text[i] != '\n' && text[i] != '\0') break;
    }
}

// ---------------------------------------------------------------------------
// Enumerations
// ---------------------------------------------------------------------------

// Appends to the list text, cut at its 299 characters.
static void _List_Append(const char* text)
{
    size_t used = strlen(s_list_text);
    snprintf(s_list_text + used, sizeof s_list_text - used, "%s", text);
}

static void _List_Cut_Tail(size_t length)
{
    size_t used = strlen(s_list_text);
    s_list_text[used >= length ? used - length : 0] = '\0';
}

static bool _List_Ends_With_Separator(void)
{
    size_t used = strlen(s_list_text);
    return used >= 2 && strcmp(s_list_text + used - 2, ", ") == 0;
}

void Reset_List_Text(void)
{
    s_list_text[0] = '\0';
    s_list_count = 0;
}

void Start_List_Text(void)
{
    Reset_List_Text();
}

void List_Add_Text(const char* text)
{
    _List_Append(text);
    _List_Append(", ");
    s_list_count++;
}

void List_Add_Number(int n)
{
    char number[16];
    snprintf(number, sizeof number, "%d", n);
    List_Add_Text(number);
}

void List_Add_Last_Text(const char* text)
{
    if (s_list_count > 0 && _List_Ends_With_Separator()) {
        _List_Cut_Tail(2);
        _List_Append(" und ");
    }
    _List_Append(text);
    s_list_count++;
}

void List_Add_Last_Number(int n)
{
    char number[16];
    snprintf(number, sizeof number, "%d", n);
    List_Add_Last_Text(number);
}

const char* Inquire_List_Text(void)
{
    return s_list_text;
}

// Runs of consecutive values become "a bis b"; the last value always stands
// alone, joined by " und ": 1, 2, 3, 5 -> "1 bis 3 und 5".
const char* List_Number_Ranges(int count, const int values[])
{
    Reset_List_Text();
    if (count <= 0) return s_list_text;
    List_Add_Number(values[0]);
    bool run_open = false;
    for (int i = 1; i < count - 1; i++) {
        if (values[i] == values[i - 1] + 1) {
            if (!run_open) {
                _List_Cut_Tail(2);
                _List_Append(" bis ");
                run_open = true;
            }
        } else {
            if (run_open) {
                List_Add_Number(values[i - 1]);
                run_open = false;
            }
            List_Add_Number(values[i]);
        }
    }
    if (run_open) List_Add_Number(values[count - 2]);
    if (count > 1) List_Add_Number(values[count - 1]);
    _List_Cut_Tail(2);
    for (int i = (int)strlen(s_list_text) - 2; i >= 1; i--) {
        if (s_list_text[i] != ',') continue;
        std::string joined(s_list_text, (size_t)i);
        joined += " und";
        joined += s_list_text + i + 1;
        snprintf(s_list_text, sizeof s_list_text, "%s", joined.c_str());
        break;
    }
    return s_list_text;
}

// ---------------------------------------------------------------------------
// Number words
// ---------------------------------------------------------------------------

const char* Number_Word_Below_20(int n, int flag)
{
    static const char* const words[20] = {
        NUMBER_ERROR, "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht",
        "neun", "zehn", "elf", "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechszehn",
        "siebzehn", "achtzehn", "neunzehn"};
    if (n < 1 || n > 19) return NUMBER_ERROR;
    if (n == 1 && flag) return "eins";
    return words[n];
}

const char* Tens_Word(int n)
{
    static const char* const words[10] = {
        NUMBER_ERROR, NUMBER_ERROR, "zwanzig", "dreissig", "vierzig",
        "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
    int tens = n / 10;
    if (tens < 2 || tens > 9) return NUMBER_ERROR;
    return words[tens];
}

const char* Number_Word_Below_100(int n, int flag)
{
    static char buffer[WORD_BYTES];
    if (n < 20) return Number_Word_Below_20(n, flag);
    if (n % 10 == 0) return Tens_Word(n);
    snprintf(buffer, sizeof buffer, "%sund%s", Number_Word_Below_20(n % 10, 0), Tens_Word(n));
    return buffer;
}

const char* Number_Word_Below_1000(int n, int flag)
{
    static char buffer[WORD_BYTES];
    if (n < 100) return Number_Word_Below_100(n, flag);
    snprintf(buffer, sizeof buffer, "%shundert", Number_Word_Below_20(n / 100, 0));
    if (n % 100 != 0) {
        std::string rest = Number_Word_Below_100(n % 100, flag);
        strncat(buffer, rest.c_str(), sizeof buffer - strlen(buffer) - 1);
    }
    return buffer;
}

const char* Number_Word_Below_Million(int n)
{
    static char buffer[WORD_BYTES];
    buffer[0] = '\0';
    if (n >= 1000) snprintf(buffer, sizeof buffer, "%stausend", Number_Word_Below_1000(n / 1000, 0));
    if (n % 1000 != 0) {
        std::string rest = Number_Word_Below_1000(n % 1000, 1);
        strncat(buffer, rest.c_str(), sizeof buffer - strlen(buffer) - 1);
    }
    return buffer;
}

const char* Number_Word_Below_Billion(int n)
{
    static char buffer[WORD_BYTES];
    buffer[0] = '\0';
    if (n >= 1000000) {
        if (n / 1000000 == 1) snprintf(buffer, sizeof buffer, "einemillion");
        else snprintf(buffer, sizeof buffer, "%smillionen", Number_Word_Below_1000(n / 1000000, 0));
    }
    std::string rest = Number_Word_Below_Million(n % 1000000);
    strncat(buffer, rest.c_str(), sizeof buffer - strlen(buffer) - 1);
    return buffer;
}

const char* Number_Word(unsigned n)
{
    static char buffer[WORD_BYTES];
    buffer[0] = '\0';
    if (n >= 1000000000u) {
        int milliards = (int)(n / 1000000000u);
        if (milliards == 1) snprintf(buffer, sizeof buffer, "einemilliarde");
        else snprintf(buffer, sizeof buffer, "%smilliarden", Number_Word_Below_100(milliards, 0));
    }
    std::string rest = Number_Word_Below_Billion((int)(n % 1000000000u));
    strncat(buffer, rest.c_str(), sizeof buffer - strlen(buffer) - 1);
    return buffer;
}

const char* Capitalized_Number_Word(unsigned n)
{
    static char buffer[WORD_BYTES];
    if (n == 0) return "Null";
    snprintf(buffer, sizeof buffer, "%s", Number_Word(n));
    buffer[0] = (char)toupper((unsigned char)buffer[0]);
    return buffer;
}

const char* Count_Word(int n)
{
    static const char* const words[10] = {
        "keiner", "einer", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
    static char buffer[16];
    if (n >= 0 && n <= 9) return words[n];
    snprintf(buffer, sizeof buffer, "%d", n);
    return buffer;
}

// ---------------------------------------------------------------------------
// Version texts
// ---------------------------------------------------------------------------

// Reads the last word of the text (behind its last blank, the text's first and
// last characters not counted as blanks) as number, separator, number,
// separator, suffix: "3/2021-a". A text without such a blank is read whole.
int Parse_Version_Text(const char* text, int* first, int* second, char* suffix)
{
    int a = 0, b = 0;
    char separator1 = 0, separator2 = 0;
    char word[5] = "???";
    if (text != nullptr) {
        const char* start = text;
        for (int i = (int)strlen(text) - 2; i >= 1; i--) {
            if (text[i] == ' ') { start = text + i + 1; break; }
        }
        int a_read = 0, b_read = 0;
        char word_read[5] = "";
        int fields = sscanf(start, "%d%c%d%c%4s", &a_read, &separator1, &b_read,
                            &separator2, word_read);
        if (fields >= 1) a = a_read;
        if (fields >= 3) b = b_read;
        if (fields >= 5) snprintf(word, sizeof word, "%s", word_read);
    }
    if (first) *first = a;
    if (second) *second = b;
    if (!suffix) return 0;
    int copied = 0;
    for (; copied < 3 && word[copied] != '\0'; copied++) suffix[copied] = word[copied];
    suffix[copied] = '\0';
    return copied;
}

int Compare_Version_Texts(const char* a, const char* b)
{
    int a_first, a_second, b_first, b_second;
    char a_suffix[4], b_suffix[4];
    Parse_Version_Text(a, &a_first, &a_second, a_suffix);
    Parse_Version_Text(b, &b_first, &b_second, b_suffix);
    if (a_second != b_second) return a_second > b_second ? 1 : -1;
    if (a_first != b_first) return a_first > b_first ? 1 : -1;
    int order = strcmp(a_suffix, b_suffix);
    return order > 0 ? 1 : (order < 0 ? -1 : 0);
}

// ---------------------------------------------------------------------------
// File editing
// ---------------------------------------------------------------------------

// Replaces the occurrences in one piece from left to right, the search going on
// behind each inserted text; returns the count.
static int _Replace_In_Piece(std::string& piece, const std::string& pattern,
                             const std::string& text)
{
    int count = 0;
    size_t at = 0;
    while ((at = piece.find(pattern, at)) != std::string::npos) {
        piece.replace(at, pattern.size(), text);
        at += text.size();
        count++;
    }
    return count;
}

// Copies in to out piece by piece (one line, or at most 254 characters of a
// long one), replacing in each piece; -1 on a read or write error.
static int _Copy_Replacing(FILE* in, FILE* out, const char* pattern, const char* text)
{
    char piece[FILE_PIECE_BYTES];
    std::string pattern_text = pattern, replacement = text;
    int count = 0;
    while (fgets(piece, sizeof piece, in) != nullptr) {
        std::string edited = piece;
        count += _Replace_In_Piece(edited, pattern_text, replacement);
        if (fputs(edited.c_str(), out) == EOF) return -1;
    }
    return ferror(in) ? -1 : count;
}

// The edited text is written to a new file beside path that takes its place
// only when every byte was written (the platform's whole-file replacement), so
// a failure leaves the file unchanged.
int Replace_In_File(const char* path, const char* pattern, const char* text)
{
    if (path == nullptr || pattern == nullptr || pattern[0] == '\0' || text == nullptr) return 0;
    FILE* in = QUBOpenFile(path, "r");
    if (in == nullptr) return 0;
    char temporary[4096];
    FILE* out = QUBOpenReplacement(path, temporary, (int)sizeof temporary);
    if (out == nullptr) {
        fclose(in);
        return 0;
    }
    int count = _Copy_Replacing(in, out, pattern, text);
    fclose(in);
    if (!QUBCloseReplacement(out, temporary, path, count >= 0)) return 0;
    return count;
}
