// koliwrt_line.cpp - single-line texts, style switches and check lines.
// Every line goes through the paragraph writer as a block of its own and the
// block is ended at once, so a line never joins the text around it. The mark
// "!!" is a second line moved up beside the first one, behind the line end.
#include "ktools/koliwrt_line.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_pos.h"
#include "ktools/ktools_text.h"
#include "lib/ctools_num.h"
#include "ktools/version_file.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

enum { LINE_SIZE = 255 };

static const char OLI_SQUARED = '\xFD';   // superscript 2 of the print font
static const char OLI_CUBED = '\xFA';     // superscript 3 of the print font

static void _Format(char* text, const char* format, va_list args)
{
    if (format == nullptr || vsnprintf(text, LINE_SIZE, format, args) < 0) text[0] = '\0';
}

// Hands a text of any length to the paragraph writer, in pieces that fit its
// buffer: the pieces continue one another on the same output line, so a line
// grown by its superscript escapes beyond that buffer is still written whole.
static void _Print_Text(FILE* stream, const char* text)
{
    size_t n = strlen(text);
    size_t at = 0;
    do {
        size_t piece = n - at < PARA_TEXT_SIZE - 1 ? n - at : PARA_TEXT_SIZE - 1;
        Para_Printf(stream, "%.*s", (int)piece, text + at);
        at += piece;
    } while (at < n);
}

// One line in a style, closed at once; the result is that of Para_EndText.
static int _Write_Line(FILE* stream, int style, const char* text)
{
    Para_SetStyle(style);
    _Print_Text(stream, text);
    size_t n = strlen(text);
    if (n == 0 || text[n - 1] != '\n') Para_Printf(stream, "\n");
    return Para_EndText(stream);
}

// Drops the trailing zeros of the digits after a decimal point (and the point
// when no digit remains): 12.500 -> 12.5, 3.000 -> 3. A point at the start or
// the end of the text, or after a non-digit, is left alone.
static void _Trim_Numbers(char* text)
{
    std::string out;
    size_t n = strlen(text);
    for (size_t i = 0; i < n; i++) {
        bool point = text[i] == '.' && i > 0 && i + 1 < n && isdigit((unsigned char)text[i - 1])
                  && isdigit((unsigned char)text[i + 1]);
        if (!point) {
            out += text[i];
            continue;
        }
        size_t end = i + 1;
        while (end < n && isdigit((unsigned char)text[end])) end++;
        size_t last = end;
        while (last > i + 1 && text[last - 1] == '0') last--;
        if (last > i + 1) out.append(text + i, last - i);
        i = end - 1;
    }
    Copy_Bounded(text, out.c_str(), LINE_SIZE);
}

// Writes a prepared single line: trimmed numbers when the switch is on, and
// the superscripts 2 and 3 of the print font as escape superscripts. The
// buffer is sized for every replacement with the styles it re-opens.
static void _Write_Text_Line(FILE* stream, char* text)
{
    if (Oli_Get_Number_Trim() != nullptr) _Trim_Numbers(text);
    int supers = 0;
    for (const char* p = text; *p != '\0'; p++) supers += *p == OLI_SQUARED || *p == OLI_CUBED;
    int size = (int)strlen(text) + 20 + 16 * supers;
    std::string line(text);
    line.resize(size);
    const char squared[2] = {OLI_SQUARED, '\0'}, cubed[2] = {OLI_CUBED, '\0'};
    Oli_Replace_Keep_Styles(&line[0], squared, "╬/2╬r", size);
    Oli_Replace_Keep_Styles(&line[0], cubed, "╬/3╬r", size);
    _Write_Line(stream, Oli_Get_Text_Style(), line.c_str());
}

// Oli_Text_Line of a text that is not a format.
static void _Text_Line_Of(FILE* stream, const char* text)
{
    char line[LINE_SIZE];
    Copy_Bounded(line, text, LINE_SIZE);
    _Write_Text_Line(stream, line);
}

void Oli_Text_Line(FILE* stream, const char* format, ...)
{
    if (stream == nullptr) return;
    char text[LINE_SIZE];
    va_list args;
    va_start(args, format);
    _Format(text, format, args);
    va_end(args);
    _Write_Text_Line(stream, text);
}

void Oli_Tab_Line(FILE* stream, double tab_cm, const char* text)
{
    if (stream == nullptr || text == nullptr) return;
    Para_SetStyle(Oli_Get_Text_Style());
    Para_SetTabs(50, nullptr, &tab_cm, 1);
    _Print_Text(stream, text);
    Para_ClearTabs();
    Para_EndText(stream);
}

void Oli_Tab_Line_Printf(FILE* stream, double tab_cm, const char* format, ...)
{
    if (stream == nullptr) return;
    char text[LINE_SIZE];
    va_list args;
    va_start(args, format);
    _Format(text, format, args);
    va_end(args);
    Oli_Tab_Line(stream, tab_cm, text);
}

// The bold "!!" beside the end of the line just written.
static void _Write_Mark(FILE* stream)
{
    double left = Oli_Get_Left_Margin();
    Oli_Move_CM(stream, -OLI_LINE_CM);
    Oli_Set_Left_Margin(stream, Oli_Get_Line_Width());
    Oli_Text_Line(stream, "╬b!!");
    Oli_Set_Left_Margin(stream, left);
}

void Oli_Text_Line_Marked(FILE* stream, const char* text, int no_mark)
{
    if (stream == nullptr || text == nullptr) return;
    _Text_Line_Of(stream, text);
    if (!no_mark) _Write_Mark(stream);
}

static int _Line_In_Style(FILE* stream, int style, const char* format, va_list args)
{
    char text[LINE_SIZE];
    _Format(text, format, args);
    if (stream == nullptr) return (int)strlen(text);
    return _Write_Line(stream, style, text);
}

int Oli_Line_Small(FILE* stream, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int result = _Line_In_Style(stream, 3, format, args);
    va_end(args);
    return result;
}

int Oli_Line_Small_Always(FILE* stream, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int result = _Line_In_Style(stream, 3, format, args);
    va_end(args);
    return result;
}

void Oli_Line_Large(FILE* stream, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Line_In_Style(stream, 5, format, args);
    va_end(args);
}

// The version text right-aligned towards the line end: the left margin goes
// back from beyond the line end by the text's width (0.13333 cm a character).
void Oli_Version_Line(FILE* stream, const char* dir)
{
    if (stream == nullptr || dir == nullptr) return;
    char name[100];
    Copy_Bounded(name, dir, sizeof name);
    const char* version = Read_Version_File(name);
    std::string text;
    if (version != nullptr) {
        text = version;
    } else {
        for (char* p = name; *p != '\0'; p++) *p = (char)toupper((unsigned char)*p);
        text = std::string(name) + " Version: ???";
    }
    if (text.empty()) return;
    double left = Oli_Get_Left_Margin();
    Oli_Set_Left_Margin(stream, left - text.size() * 0.13333 + Oli_Get_Line_Width() + 1.0);
    Oli_Line_Small_Always(stream, "%s", text.c_str());
    Oli_Set_Left_Margin(stream, left);
}

// ---------------------------------------------------------------------------
// Style switches
// ---------------------------------------------------------------------------

static const char OLI_RESET[] = "╬r";

// Start of the last occurrence of pattern in text[0, end), or -1.
static long _Last_Before(const std::string& text, const char* pattern, size_t end)
{
    size_t len = strlen(pattern);
    if (len == 0 || end < len) return -1;
    size_t at = text.rfind(pattern, end - len);
    return at == std::string::npos ? -1 : (long)at;
}

int Oli_Escape_Open(const char* text, const char* escape, int position)
{
    if (text == nullptr || escape == nullptr || position <= 0) return 0;
    std::string t(text);
    size_t end = (size_t)position < t.size() ? (size_t)position : t.size();
    long open = _Last_Before(t, escape, end);
    if (open < 0) return 0;
    return _Last_Before(t, OLI_RESET, end) < open;
}

int Oli_Subscript_Open(const char* text, int position) { return Oli_Escape_Open(text, "╬\\", position); }
int Oli_Superscript_Open(const char* text, int position) { return Oli_Escape_Open(text, "╬/", position); }
int Oli_Underscore_Open(const char* text, int position) { return Oli_Escape_Open(text, "╬_", position); }
int Oli_Bold_Open(const char* text, int position) { return Oli_Escape_Open(text, "╬b", position); }
int Oli_Small_Open(const char* text, int position) { return Oli_Escape_Open(text, "╬s", position); }

void Oli_Replace_Keep_Styles(char* text, const char* pattern, const char* replacement, int size)
{
    if (text == nullptr || pattern == nullptr || pattern[0] == '\0' || size < 2) return;
    static const char* const styles[] = {"╬\\", "╬/", "╬_", "╬u", "╬b", "╬s"};
    if (replacement == nullptr) replacement = "";
    const std::string original(text);
    const size_t len = strlen(pattern);
    std::string result;
    size_t from = 0;
    for (size_t at = original.find(pattern); at != std::string::npos;
         at = original.find(pattern, from)) {
        result.append(original, from, at - from);
        result += replacement;
        for (const char* style : styles) {
            if (Oli_Escape_Open(text, style, (int)at)) result += style;
        }
        from = at + len;
    }
    result.append(original, from, std::string::npos);
    Copy_Bounded(text, result.c_str(), size - 1);
}

// ---------------------------------------------------------------------------
// Comparisons and check lines
// ---------------------------------------------------------------------------

int Oli_Compare_Code(double a, double b, int decimals)
{
    double d = Round_Decimals(a - b, decimals);
    if (fabs(d) == 0.0) return '=';
    return d > 0.0 ? '>' : '<';
}

int Oli_Compare_Code_Tol(double a, double b, int decimals, double tolerance)
{
    if (a < b && Round_Decimals(fabs(a - b) - tolerance, decimals) <= 0.0) return OLI_CODE_APPROX;
    return Oli_Compare_Code(a, b, decimals);
}

static char _Sign_Char(int code) { return code == OLI_CODE_APPROX ? OLI_SIGN_APPROX : (char)code; }

// Names and units are data: they go in as "%s" arguments, never into a format.
const char* Oli_Compare_Text(double a, double b, int decimals, double tolerance, int kind,
                             const char* name, const char* unit)
{
    static char text[400];
    char sign = _Sign_Char(Oli_Compare_Code_Tol(a, b, decimals, tolerance));
    if (unit != nullptr)
        snprintf(text, sizeof text, "%.*f %s %c %.*f %s", decimals, a, unit, sign, decimals, b, unit);
    else
        snprintf(text, sizeof text, "%.*f %c %.*f", decimals, a, sign, decimals, b);
    if (name == nullptr) return text;
    double d = Round_Decimals(a - b, decimals);
    bool with_b = (kind == 3 && d < 0.0) || (kind == 4 && d > 0.0);
    bool with_a = (kind == 2 && d > 0.0) || (kind != 2 && kind != 3 && kind != 4 && d < 0.0);
    if (!with_a && !with_b) return text;
    size_t used = strlen(text);
    snprintf(text + used, sizeof text - used, "  ê %s = %.*f %s", name, decimals, with_b ? b : a,
             unit != nullptr ? unit : "");
    return text;
}

// True when the rounded difference value - limit breaks the operator.
static bool _Check_Fails(const char* op, double value, double limit, int decimals)
{
    if (op == nullptr) return false;
    double d = Round_Decimals(value - limit, decimals);
    if (strcmp(op, "<=") == 0 || strcmp(op, "=<") == 0) return d > 0.0;
    if (strcmp(op, ">=") == 0 || strcmp(op, "=>") == 0) return d < 0.0;
    if (strcmp(op, "<") == 0) return d >= 0.0;
    if (strcmp(op, ">") == 0) return d <= 0.0;
    return false;
}

static void _Comparison(char* out, int size, double value, double limit, int decimals)
{
    char sign = (char)Oli_Compare_Code(value, limit, decimals);
    snprintf(out, size, "%.*f %c %.*f", decimals, value, sign, decimals, limit);
}

void Oli_Check_Text(const char* name, double value, const char* op, double limit, int decimals,
                    char* out)
{
    if (out == nullptr) return;
    _Comparison(out, OLI_CHECK_TEXT_SIZE, value, limit, decimals);
    if (!_Check_Fails(op, value, limit, decimals)) return;
    size_t used = strlen(out);
    snprintf(out + used, OLI_CHECK_TEXT_SIZE - used, "  ê  %s = %.*f", name != nullptr ? name : "",
             decimals, limit);
}

int Oli_Check_Line(FILE* stream, const char* label, double value, const char* op, double limit,
                   int decimals, const char* unit, const char* note, const char* fail_note)
{
    char comparison[OLI_CHECK_TEXT_SIZE];
    _Comparison(comparison, sizeof comparison, value, limit, decimals);
    bool fails = _Check_Fails(op, value, limit, decimals);
    const char* emphasis = fails ? "╬b" : "";
    const char* closing = fails ? fail_note : note;
    std::string line = std::string(label != nullptr ? label : "") + " " + emphasis + comparison
                     + "╬r " + (unit != nullptr ? unit : "") + " " + emphasis
                     + (closing != nullptr ? closing : "");
    if (stream != nullptr) _Text_Line_Of(stream, line.c_str());
    if (fails && stream != nullptr && fail_note != nullptr) _Write_Mark(stream);
    return fails ? 0 : 1;
}
