// nadio.cpp - the debug switch, complaints, bounded word and line reads, the
// key scanner of the record readers and the environment paths of the
// national-annex code.
// Words of the data files (rule masks, the load-factor keyword, the spare token
// of the EC2 record) are read whole but stored only up to their field, so a
// long word neither overruns the field nor leaves its tail as the next item.
#include "nad/nadio.h"

#include "lib/fieldclamp.h"
#include "lib/fieldread.h"
#include "platform/qeltwin.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

static const int SEEK_LINE = 301;   // key lines of up to 300 characters

static int   s_debug;
static FILE* s_complaint_stream;
static int   s_complaint_stream_set;

void NAD_Set_Debug(int on) { s_debug = on; }
int  NAD_Get_Debug(void) { return s_debug; }

void NAD_Trace(const char* format, ...)
{
    if (!s_debug) return;
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
}

void NAD_Set_Complaint_Stream(FILE* stream)
{
    s_complaint_stream = stream;
    s_complaint_stream_set = 1;
}

// The line is CP850 like every text of the program; it reaches the terminal
// in the terminal's character set, so that an umlaut is not a stray byte.
void NAD_Complain(const char* format, ...)
{
    FILE* stream = s_complaint_stream_set ? s_complaint_stream : stderr;
    if (!stream) return;
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::vector<char> line(length > 0 ? (size_t)length + 2 : 2, '\0');
    if (length > 0) vsnprintf(line.data(), (size_t)length + 1, format, again);
    va_end(again);
    line[length > 0 ? (size_t)length : 0] = '\n';
    fprintf(stream, "%s: ", program_invocation_short_name);   // the program's name leads the line
    QUBConsoleWrite(stream, line.data());
    fflush(stream);
}

int NAD_Read_Word(FILE* file, char* buffer, int size)
{
    if (!buffer || size < 1) return 0;
    buffer[0] = 0;
    if (!file) return 0;
    int c;
    do c = fgetc(file); while (c != EOF && isspace((unsigned char)c));
    if (c == EOF) return 0;
    int length = 0;
    for (; c != EOF && !isspace((unsigned char)c); c = fgetc(file)) {
        if (length < size - 1) buffer[length++] = (char)c;
    }
    if (c != EOF) ungetc(c, file);
    buffer[length] = 0;
    return 1;
}

int NAD_Read_Line(FILE* file, char* buffer, int size)
{
    if (!file || !buffer || size < 2) return 0;
    return fgets(buffer, size, file) != nullptr;
}

void NAD_Strip_Line_End(char* line)
{
    size_t length = strlen(line);
    if (length > 0 && line[length - 1] == '\n') line[--length] = 0;
    if (length > 0 && line[length - 1] == '\r') line[--length] = 0;
}

int NAD_Value_Differs(double a, double b)
{
    return fabs(a - b) > NAD_TOLERANCE;
}

int NAD_Values_Differ(const double* a, const double* b, int count)
{
    for (int i = 0; i < count; i++) {
        if (NAD_Value_Differs(a[i], b[i])) return 1;
    }
    return 0;
}

// The place of the next unnamed field in its block, for the reasons.
static int s_field_number;
static char s_block_name[32];   // the block being read, for the reasons of NAD_Key_Line

void NAD_Field_Block(const char* block)
{
    snprintf(s_block_name, sizeof s_block_name, "%s", block ? block : "");
    Field_Block(block);
    s_field_number = 0;
}

static const char* _Next_Name(char name[24])
{
    snprintf(name, 24, "Wert %d", ++s_field_number);
    return name;
}

int NAD_Scan_Int(FILE* file, int* value)
{
    char name[24];
    return file && Field_Int(file, value, _Next_Name(name));
}

int NAD_Scan_Double(FILE* file, double* value)
{
    char name[24];
    return file && Field_Finite(file, value, _Next_Name(name));
}

int NAD_Scan_Doubles(FILE* file, double* values, int count)
{
    for (int i = 0; i < count; i++) {
        if (!NAD_Scan_Double(file, &values[i])) return 0;
    }
    return 1;
}

int NAD_Scan_Ints(FILE* file, int* values, int count)
{
    for (int i = 0; i < count; i++) {
        if (!NAD_Scan_Int(file, &values[i])) return 0;
    }
    return 1;
}

int NAD_Scan_Fields(FILE* file, double* const* fields, int count)
{
    for (int i = 0; i < count; i++) {
        if (!NAD_Scan_Double(file, fields[i])) return 0;
    }
    return 1;
}

// A value as the refusals show it: with the decimals that show it as used, a
// tiny one as %g (1e-300 is no "0.00").
static std::string _Value_Text(double value)
{
    char text[FACTOR_TEXT_SIZE];
    if (value != 0 && fabs(value) < 1e-3) snprintf(text, sizeof text, "%g", value);
    else Factor_Text(value, text);
    return text;
}

// A factor from 1.0 to max, the refusal naming the factor and its value.
static int _Scan_Factor_Up_To(FILE* file, double* value, const char* name, double max)
{
    s_field_number++;
    double read = 0;
    if (!file || !Field_Finite(file, &read, name)) return 0;
    if (!Resistance_Factor_Within(read, max)) {
        char text[FACTOR_TEXT_SIZE];
        Factor_Text(read, text);
        return Field_Refuse(file, "Teilsicherheitsbeiwert %s = %s %s", name, text,
                            Resistance_Factor_Fault(read, max));
    }
    *value = read;
    return 1;
}

int NAD_Scan_Factor(FILE* file, double* value, const char* name)
{
    return _Scan_Factor_Up_To(file, value, name, RESISTANCE_FACTOR_MAX);
}

int NAD_Scan_Factors(FILE* file, double* const* fields, const char* const* names, int count)
{
    for (int i = 0; i < count; i++) {
        if (!NAD_Scan_Factor(file, fields[i], names[i])) return 0;
    }
    return 1;
}

int NAD_Scan_Large_Factor(FILE* file, double* value, const char* name)
{
    return _Scan_Factor_Up_To(file, value, name, LARGE_RESISTANCE_FACTOR_MAX);
}

int NAD_Scan_Large_Factors(FILE* file, double* const* fields, const char* const* names, int count)
{
    for (int i = 0; i < count; i++) {
        if (!NAD_Scan_Large_Factor(file, fields[i], names[i])) return 0;
    }
    return 1;
}

// The ranges of the annex values that scale a resistance or a limit. The
// recommended value of each clause lies inside.
// EN 1993-1-5 5.1(2) Note 2: eta = 1.20 up to S460, 1.00 above.
const NAD_Value_Range NAD_RANGE_ETA = {"eta", 1.0, 1.2, "EN 1993-1-5 5.1(2)"};
// EN 1993-1-1 6.3.2.3(1) Note: lambda_LT,0 0.4 at most, beta 0.75 at least;
// the general case of 6.3.2.2 (0.2 and 1.0) bounds them on the other side.
const NAD_Value_Range NAD_RANGE_LAMBDA_LT0 = {"lambda_LT,0", 0.2, 0.4, "EN 1993-1-1 6.3.2.3(1)"};
const NAD_Value_Range NAD_RANGE_BETA_LT = {"beta", 0.75, 1.0, "EN 1993-1-1 6.3.2.3(1)"};
// EN 1993-1-1 (6.58): f = 1 - 0.5 (1 - k_c) [1 - 2 (lambda_LT - 0.8)^2] <= 1;
// with k_c >= 0.6 f is at least 0.8 (chi_LT,mod = chi_LT / f).
const NAD_Value_Range NAD_RANGE_F_LT = {"f", 0.8, 1.0, "EN 1993-1-1 6.3.2.3(2)"};
// EN 1993-1-1 Table 6.6: k_c = 1 / (1.33 - 0.33 psi) >= 1 / 1.66 for psi >= -1.
const NAD_Value_Range NAD_RANGE_KC = {"k_c", 0.6, 1.0, "EN 1993-1-1 Tabelle 6.6"};
// EN 1999-1-1 6.2.1(5) Note 2: C = 1.2 recommended; C = 1 is the yield
// criterion of von Mises. C weights the product of the two normal stresses
// of (6.15) alone; a member's section has no transverse one.
const NAD_Value_Range NAD_RANGE_C_ALU = {"C", 1.0, 1.2, "EN 1999-1-1 6.2.1(5)"};
// EN 1992-1-1 3.1.6(1)P Note: alpha_cc between 0.8 and 1.0.
const NAD_Value_Range NAD_RANGE_ALPHA_CC = {"alpha_cc", 0.8, 1.0, "EN 1992-1-1 3.1.6(1)P"};

// EN 1990 Table A1.2: gamma_G,inf of a favourable permanent action and
// gamma_Q of a favourable variable one are 0; no clause bounds them above,
// the editor's field "%5.2f" shows 99.99 at most.
const NAD_Value_Range NAD_RANGE_GAMMA_ACTION = {"gamma", 0.0, 99.99, "EN 1990 Tabelle A1.2, Feld %5.2f"};
// EN 1990 Table A1.1 and Tables A2.1 to A2.3: psi_0, psi_1, psi_2 from 0 to 1.
const NAD_Value_Range NAD_RANGE_PSI = {"psi", 0.0, 1.0, "EN 1990 Tabelle A1.1"};
const NAD_Value_Range NAD_RANGE_RAIL_PSI_OPEN = {"psi_1", -1.0, 1.0, "EN 1990 Tabelle A2.3, ohne Wert"};
const NAD_Value_Range NAD_RANGE_TRACK_FACTOR = {"a", 0.0, 9.99, "EN 1990 Anhang A2, Feld %4.2f"};

// EN 1995-1-1 Table 3.1: k_mod from 0.20 (permanent, service class 3) to 1.10
// (instantaneous); Table 3.2: k_def from 0.60 (solid timber, class 1) to
// 3.00 (hardboard, class 2).
const NAD_Value_Range NAD_RANGE_KMOD = {"k_mod", 0.2, 1.1, "EN 1995-1-1 Tabelle 3.1"};
const NAD_Value_Range NAD_RANGE_KDEF = {"k_def", 0.6, 3.0, "EN 1995-1-1 Tabelle 3.2"};
const NAD_Value_Range NAD_RANGE_DEFLECTION = {"l/w", 1.0, 999.0, "EN 1995-1-1 Tabelle 7.2, Feld %3.0f"};
// EN 1995-1-1 6.1.7(2): b_ef = k_cr b, k_cr 0.67 recommended for solid timber
// and glulam, 1.0 for the other products.
const NAD_Value_Range NAD_RANGE_KCR = {"k_cr", 0.5, 1.0, "EN 1995-1-1 6.1.7(2)"};
// EN 1995-1-1 6.1.8(5): k_shape = min(1 + 0.15 h/b; 2.0) of a rectangle.
const NAD_Value_Range NAD_RANGE_KSHAPE_FACTOR = {"k_shape-Faktor", 0.0, 9.99, "EN 1995-1-1 6.1.8(5), Feld %4.2f"};
const NAD_Value_Range NAD_RANGE_KSHAPE_MAX = {"k_shape,max", 1.0, 9.99, "EN 1995-1-1 6.1.8(5), Feld %4.2f"};
const NAD_Value_Range NAD_RANGE_NCI_FACTOR = {"NCI-Faktor", 0.0, 9.99, "Feld %4.2f"};

// A subnormal number (1e-320) is no value an annex can mean: its file keeps
// two to six decimals, and it would be written back as 0. Judged by its bits
// (Field_Subnormal): under the main program's flush mode 1e-320 == 0.0 holds,
// and it passed as 0 where the annex editor refused it.
int NAD_Value_Within(const NAD_Value_Range* range, double value)
{
    return range && !Field_Subnormal(value) && value >= range->low && value <= range->high;
}

std::string NAD_Range_Fault(const NAD_Value_Range* range, double value)
{
    char text[256];
    if (!std::isfinite(value)) {
        snprintf(text, sizeof text, "%s = %g ist keine endliche Zahl", range->name, value);
    } else {
        // A tiny value (a subnormal 1e-320 within the range) prints as %g,
        // every other with the two decimals of the bounds or the more that
        // tell it from the bound it fails (0.7999999992, not 0.80).
        char range_text[160];
        const bool tiny = value != 0 && fabs(value) < 1e-3;
        Range_Refusal(range_text, sizeof range_text, range->name, value, "", range->low, range->high, RANGE_CLOSED,
                      2);
        if (tiny)
            snprintf(text, sizeof text, "%s = %s liegt nicht zwischen %.2f und %.2f (%s)", range->name,
                     _Value_Text(value).c_str(), range->low, range->high, range->clause);
        else
            snprintf(text, sizeof text, "%s (%s)", range_text, range->clause);
    }
    return text;
}

int NAD_Scan_Ranged(FILE* file, double* value, const NAD_Value_Range* range)
{
    s_field_number++;
    double read = 0;
    if (!file || !range || !Field_Finite(file, &read, range->name)) return 0;
    if (!NAD_Value_Within(range, read)) return Field_Refuse(file, "%s", NAD_Range_Fault(range, read).c_str());
    *value = read;
    return 1;
}

const NAD_Value_Range NAD_RANGE_EC2_FIELD = {"Wert", -9999.0, 99999.0, "Eingabefelder der Seite EN 1992"};

int NAD_Scan_Double_Within(FILE* file, double* value, const NAD_Value_Range* range)
{
    double read = 0;
    if (!NAD_Scan_Double(file, &read)) return 0;
    if (!NAD_Value_Within(range, read))
        return Field_Refuse(file, "Wert %d: %s", s_field_number, NAD_Range_Fault(range, read).c_str());
    *value = read;
    return 1;
}

int NAD_Scan_Ranged_Values(FILE* file, double* values, int count, const NAD_Value_Range* range)
{
    for (int i = 0; i < count; i++)
        if (!NAD_Scan_Ranged(file, &values[i], range)) return 0;
    return 1;
}

int NAD_Check_Version(FILE* file, int version, int newest)
{
    if (version >= 0 && version <= newest) return 1;
    return Field_Refuse_Range(file, "Version", version, 0, newest);
}

int NAD_At_Section_End(FILE* file)
{
    if (!file) return 1;
    int c;
    do c = fgetc(file); while (c != EOF && isspace((unsigned char)c));
    if (c == EOF) return 1;
    ungetc(c, file);
    return c == '#';
}

int NAD_Section_End(FILE* file)
{
    if (!file) return 1;
    // the section that reaches the file's end ends with the writer's line
    // end: a file that stops inside its last number was cut
    if (NAD_At_Section_End(file)) return !feof(file) || Field_File_End(file);
    char token[41];
    if (!Field_Word_Cut(file, token, sizeof token, "ein überzähliges Feld")) return 0;
    return Field_Refuse(file, "\"%s\" steht nach dem letzten Feld des Blocks", token);
}

void NAD_By_Lines(int on)
{
    Field_By_Lines(on);
}

int NAD_Line_End(FILE* file)
{
    return Field_Line_End(file);
}

// A line of blanks only (a line end, CR LF, tabs).
static int _Blank_Line(const char* line)
{
    for (; *line; line++)
        if (!isspace((unsigned char)*line)) return 0;
    return 1;
}

// The n-th blank-separated word of a text (from 0), at most size - 1 bytes;
// 0 when the text has fewer.
static int _Word_At(const char* text, int n, char* word, size_t size)
{
    for (int i = 0;; i++) {
        while (isspace((unsigned char)*text)) text++;
        if (!*text) return 0;
        const size_t length = strcspn(text, " \t\r\n");
        if (i == n) {
            const size_t kept = std::min(length, size - 1);
            memcpy(word, text, kept);
            word[kept] = 0;
            return 1;
        }
        text += length;
    }
}

// A line where the heading belongs that begins with a word, not a number: a
// heading misspelt, refused naming the first word that differs from the
// heading's ("Parametr" instead of "Parameter"; a heading's word missing).
// A line that begins with a number is a field too many, refused by the caller.
static int _Misspelt_Heading(FILE* file, long here, const char* line, const char* key)
{
    char first[41], expected[41], read[41];
    if (!_Word_At(line, 0, first, sizeof first)) return 0;
    double number;
    if (Field_Real_Text(first, &number) || first[0] == '+' || first[0] == '-' || first[0] == '.' ||
        isdigit((unsigned char)first[0]))
        return 0;
    const char* name = key;
    while (isspace((unsigned char)*name)) name++;
    for (int i = 0; _Word_At(key, i, expected, sizeof expected); i++) {
        if (!_Word_At(line, i, read, sizeof read)) {
            Field_Refuse_At_Mark(file, here, s_block_name, "Überschrift \"%s\" erwartet, es fehlt \"%s\"", name,
                                 expected);
            return 1;
        }
        if (strcmp(read, expected) != 0) {
            Field_Refuse_At_Mark(file, here, s_block_name,
                                 "Überschrift \"%s\" erwartet, \"%s\" ist falsch geschrieben (statt \"%s\")", name,
                                 read, expected);
            return 1;
        }
    }
    return 0;
}

int NAD_Key_Line(FILE* file, const char* key)
{
    if (!file || !key) return 0;
    const long start = ftell(file);
    const size_t key_length = strlen(key);
    char line[SEEK_LINE];
    for (;;) {
        const long here = ftell(file);
        if (!NAD_Read_Line(file, line, SEEK_LINE)) break;
        if (_Blank_Line(line)) continue;
        const char* first = line;
        while (isspace((unsigned char)*first)) first++;
        if (*first == '#') break;
        const int whole = strchr(line, '\n') != nullptr || feof(file);
        const int heading = strncmp(line, key, key_length) == 0 &&
                            (!line[key_length] || isspace((unsigned char)line[key_length]));
        if (heading && whole && _Blank_Line(line + key_length)) return 1;
        if (!heading && _Misspelt_Heading(file, here, first, key)) return -1;
        // The first word that stands where nothing may: after the heading on
        // its line, or before the heading.
        const char* rest = heading ? line + key_length : first;
        while (isspace((unsigned char)*rest)) rest++;
        char word[41];
        const size_t length = std::min(strcspn(rest, " \t\r\n"), sizeof word - 1);
        memcpy(word, rest, length);
        word[length] = 0;
        const char* name = key;
        while (isspace((unsigned char)*name)) name++;
        Field_Refuse_At_Mark(file, here, s_block_name,
                             heading ? "\"%s\" steht nach der Überschrift \"%s\""
                                     : "\"%s\" steht vor der Überschrift \"%s\" (ein überzähliges Feld)",
                             word, name);
        return -1;
    }
    clearerr(file);
    fseek(file, start, SEEK_SET);
    return 0;
}

int NAD_Print_Doubles(FILE* file, const char* format, const double* values, int count)
{
    int result = 0;
    for (int i = 0; i < count; i++) {
        result = fprintf(file, format, values[i]);
        if (result < 0) return result;
    }
    return result;
}

std::string NAD_Env_Path(const char* variable, const std::string& rest)
{
    const char* value = QUBGetEnv(variable);
    if (!value) return std::string();
    return std::string(value) + "/" + rest;
}

void NAD_Copy_Name(char* field, int size, const char* text)
{
    if (!field || size < 1) return;
    size_t length = text ? strnlen(text, (size_t)size - 1) : 0;
    memcpy(field, text ? text : "", length);
    field[length] = 0;
}

int NAD_Seek_Key(FILE* file, const char* key, const char* stop, int* value)
{
    if (!file || !key) return 0;
    long start = ftell(file);
    size_t key_length = strlen(key);
    size_t stop_length = stop ? strlen(stop) : 0;
    char line[SEEK_LINE];
    while (NAD_Read_Line(file, line, SEEK_LINE)) {
        if (strncmp(line, key, key_length) == 0) {
            int number;
            if (value && sscanf(line + key_length, "%d", &number) == 1) *value = number;
            return 1;
        }
        if (stop_length > 0 && strncmp(line, stop, stop_length) == 0) {
            fseek(file, start, SEEK_SET);
            return 2;
        }
        if (strlen(line) > 1) NAD_Trace("***** Spooling *****: %s", line);
    }
    clearerr(file);
    fseek(file, start, SEEK_SET);
    return 0;
}
