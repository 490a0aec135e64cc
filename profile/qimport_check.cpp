// qimport_check.cpp - the strict reading of a section object text. The text
// is read as a stream of fields (lib/fieldread) with the writer's line ends as
// part of the grammar: one record to a line, nothing after its last field.
// A damaged file must not reach the section values: "LINES 1e308" read as
// LINES 1, or "39.4O" read as 39.4, would verify another section than the
// one modelled, so each is refused where it stands.
#include "profile/qimport_check.h"

#include "lib/fieldread.h"
#include "profile/qimport_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// No section of steel or aluminium is larger than 100 m: coordinates,
// thicknesses, sagittas and radii in cm.
static const double LENGTH_LIMIT = 1e4;
static const double PLATE_THICKNESS_MIN = 1e-4;   // cm
// An end face turned by a right angle or more would lie along its plate.
static const double ROTATION_LIMIT = 90.0;   // degrees
// The principal-axis angle is an angle of a direction, in radians.
static const double ANGLE_LIMIT = 6.283185307179586;
static const int FEM_VALUE_MAX = 10;
static const int KEY_SIZE = 8;

static char s_refusal[400];
static char s_missing[80];   // a block that is missing: no line to name
static int s_beyond;         // a count beyond the import's limit: its own message says so
static const char* const* s_required;   // the keys the VALUES block must hold (the reader's)

static const char* const KEYWORDS[] = {"OBJECT",  "NODES", "LINES",   "NEWLINES", "FEMVALUES", "NEWPOLYS",
                                       "POLYS",   "PICTURE", "VALUES", "PROFILNAME", nullptr};

const char* QImport_Check_Refusal(void)
{
    return s_refusal;
}

void QImport_Clear_Refusal(void)
{
    s_refusal[0] = 0;
}

// ---- the stream ------------------------------------------------------------------

// The byte after blanks of the current line, not taken: '\n' at the line's
// end, EOF at the text's.
static int _Next_On_Line(FILE* f)
{
    const long here = ftell(f);
    int c = fgetc(f);
    while (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') c = fgetc(f);
    fseek(f, here, SEEK_SET);
    return c;
}

static int _More_On_Line(FILE* f)
{
    const int c = _Next_On_Line(f);
    return c != '\n' && c != EOF;
}

// The first byte that is no blank, not taken (EOF at the end).
static int _Next_Byte(FILE* f)
{
    const long here = ftell(f);
    int c = fgetc(f);
    while (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') c = fgetc(f);
    fseek(f, here, SEEK_SET);
    return c;
}

// The end of a record that began at offset start: nothing after its last
// field, a line end after it, and no longer than the copy every reader of the
// text parses.
static int _Record_End(FILE* f, long start)
{
    // the record on the text's last line: its line end too (the writer ends
    // every line), else the text was cut, maybe inside the record's last number
    if (_Next_On_Line(f) == EOF) return Field_File_End(f);
    if (!Field_Line_End(f)) return 0;
    long end = ftell(f);
    if (end > start && end >= 1) {
        fseek(f, end - 1, SEEK_SET);
        if (fgetc(f) == '\n') end--;
    }
    if (end - start <= QIMPORT_LINE_SIZE - 1) return 1;
    return Field_Refuse(f, "die Zeile ist %ld Zeichen lang, mehr als %d", end - start, QIMPORT_LINE_SIZE - 1);
}

// ---- fields ------------------------------------------------------------------------

static int _Within(FILE* f, double value, const char* name, double low, double high, const char* unit)
{
    if (value >= low && value <= high) return 1;
    char reason[256];
    Range_Refusal(reason, sizeof reason, name, value, unit, low, high, RANGE_CLOSED);
    return Field_Refuse(f, "%s", reason);
}

static int _Length(FILE* f, double* value, const char* name, double low)
{
    return Field_Finite(f, value, name) && _Within(f, *value, name, low, LENGTH_LIMIT, " cm");
}

static int _Coordinate(FILE* f, double* value, const char* name)
{
    return _Length(f, value, name, -LENGTH_LIMIT);
}

// ---- keyword lines -------------------------------------------------------------

// The offset of the first line that begins with key after a line feed (as the
// readers of the text find it), or -1.
static long _Keyword_Offset(const char* text, long size, const char* key)
{
    const long length = (long)strlen(key);
    for (long i = 0; i + 1 + length <= size; i++)
        if (text[i] == '\n' && memcmp(text + i + 1, key, (size_t)length) == 0) return i + 1;
    return -1;
}

// A keyword line without a count: the keyword alone on its line. 1 with the
// stream at the next line, 0 refused, -1 when there is none.
static int _Plain_Keyword(FILE* f, const char* text, long size, const char* key)
{
    const long at = _Keyword_Offset(text, size, key);
    if (at < 0) return -1;
    Field_Block(key);
    Field_By_Lines(1);
    if (fseek(f, at, SEEK_SET) != 0) return 0;
    char word[24];
    if (!Field_Word_Cut(f, word, sizeof word, "Schlüsselwort")) return 0;
    if (strcmp(word, key) != 0) return Field_Refuse(f, "die Zeile \"%s\" ist nicht die Zeile %s", word, key);
    return Field_Line_End(f);
}

// A block that the import needs and the text lacks. Always 0.
static int _Missing(const char* key)
{
    snprintf(s_missing, sizeof s_missing, "es fehlt die Zeile %s", key);
    return 0;
}

// A keyword line with its count of 0 to last records. A count beyond the
// limit ends the reading: the import refuses it with the limit's message.
static int _Counted_Keyword(FILE* f, const char* key, int* count, int last)
{
    if (!Field_Keyword_Line(f, key, count)) return 0;
    Field_By_Lines(1);
    if (*count < 0) return Field_Refuse(f, "Anzahl %d ist negativ", *count);
    if (*count > last) s_beyond = 1;
    return !s_beyond;
}

// ---- blocks --------------------------------------------------------------------

// The name line of a section: the name framed by « and » (code page 850),
// exactly 24 characters inside, nothing after it.
static int _Object_Name(FILE* f, const char* text, long size)
{
    const long start = ftell(f);
    char first[8];
    if (!Field_Word_Cut(f, first, sizeof first, "Objektname")) return 0;
    const long width = QIMPORT_NAME_LENGTH;
    long end = start;
    while (end < size && text[end] != '\n') end++;
    long close = start + 1 + width;
    const bool framed = (unsigned char)text[start] == 0xAE && close < end && (unsigned char)text[close] == 0xAF &&
                        !memchr(text + start + 1, 0xAF, (size_t)width);
    if (!framed)
        return Field_Refuse(f, "der Objektname steht nicht mit %ld Zeichen zwischen « und »", width);
    for (long i = close + 1; i < end; i++)
        if (!strchr(" \t\r", text[i])) return Field_Refuse(f, "nach dem Objektnamen steht \"%c\"", text[i]);
    return fseek(f, end < size ? end + 1 : end, SEEK_SET) == 0;
}

static int _Object(FILE* f, const char* text, long size, int* kind)
{
    const int found = _Plain_Keyword(f, text, size, "OBJECT");
    if (found < 0) return _Missing("OBJECT");
    if (!found) return 0;
    int a, b;
    const long start = ftell(f);
    if (!Field_Code(f, kind, "Objektart", 1, 3) || !Field_Int(f, &a, "Objektnummer a") ||
        !Field_Int(f, &b, "Objektnummer b") || !_Record_End(f, start)) {
        return 0;
    }
    // The catalogue form names its profile in a PROFILNAME block instead.
    return *kind == 3 || _Object_Name(f, text, size);
}

static int _Nodes(FILE* f, int limit, std::vector<int>* numbers)
{
    int n = 0;
    if (!_Counted_Keyword(f, "NODES", &n, limit)) return 0;
    for (int i = 0; i < n; i++) {
        const long start = ftell(f);
        int number;
        double y, z;
        if (!Field_Int(f, &number, "Knotennummer") || !_Coordinate(f, &y, "Koordinate y") ||
            !_Coordinate(f, &z, "Koordinate z") || !_Record_End(f, start)) {
            return 0;
        }
        // A line names its nodes by number: one number twice leaves it open which is meant.
        if (std::find(numbers->begin(), numbers->end(), number) != numbers->end())
            return Field_Refuse(f, "Knotennummer %d steht zweimal in der Knotenliste", number);
        numbers->push_back(number);
    }
    return Field_Block_End(f, KEYWORDS, n);
}

static int _Node_Field(FILE* f, const std::vector<int>& nodes, int* number, const char* name)
{
    if (!Field_Int(f, number, name)) return 0;
    if (std::find(nodes.begin(), nodes.end(), *number) != nodes.end()) return 1;
    return Field_Refuse(f, "%s %d steht nicht in der Knotenliste", name, *number);
}

static int _Lines(FILE* f, int limit, const std::vector<int>& nodes, std::vector<int>* numbers)
{
    int count = 0;
    if (!_Counted_Keyword(f, "LINES", &count, limit)) return 0;
    for (int i = 0; i < count; i++) {
        const long start = ftell(f);
        int number, a, b;
        double t;
        if (!Field_Int(f, &number, "Liniennummer") || !_Node_Field(f, nodes, &a, "Knoten a") ||
            !_Node_Field(f, nodes, &b, "Knoten b") || !_Length(f, &t, "Dicke t", 0.0) || !_Record_End(f, start)) {
            return 0;
        }
        if (std::find(numbers->begin(), numbers->end(), number) != numbers->end())
            return Field_Refuse(f, "Liniennummer %d steht zweimal in LINES", number);
        numbers->push_back(number);
    }
    return Field_Block_End(f, KEYWORDS, count);
}

// The values of a FEM line: its level (or count), then as many values as it
// names, at most ten (none for 0 or less): the level selects which values
// hold, so a value lost or added would change their meaning unseen. I_T and
// I_w (values 1 and 2) are no negative constants.
static int _FEM_Line(FILE* f, int counted)
{
    const long start = ftell(f);
    int level;
    if (!Field_Int(f, &level, counted ? "Anzahl der FEM-Werte" : "Stufe")) return 0;
    if (counted && level > FEM_VALUE_MAX)
        return Field_Refuse_Range(f, "Anzahl der FEM-Werte", level, 0, FEM_VALUE_MAX);
    static const char* const NAMES[FEM_VALUE_MAX] = {"I_T", "I_w", "Wert 3", "Wert 4", "Wert 5",
                                                     "y_M", "z_M", "Wert 8", "Wert 9", "Wert 10"};
    const int present = std::min(std::max(level, 0), FEM_VALUE_MAX);
    for (int i = 0; i < present; i++) {
        double v;
        if (!Field_Finite(f, &v, NAMES[i])) return 0;
        if (i < 2 && !_Within(f, v, NAMES[i], 0.0, HUGE_VAL, "")) return 0;
    }
    return _Record_End(f, start);
}

// One NEWLINES record after its number: 14 fields, and when the flag of field
// 14 is not 0 the end-face rotations and one integer more.
static int _Newline_Rest(FILE* f, const std::vector<int>& nodes, int* kind)
{
    int a, b, unused, flag;
    double t_a, t_b, sagitta, r;
    if (!_Node_Field(f, nodes, &a, "Knoten a") || !_Node_Field(f, nodes, &b, "Knoten b") ||
        !Field_Int(f, &unused, "Feld 4") || !Field_Int(f, &unused, "Feld 5") ||
        !_Length(f, &t_a, "Dicke t_a", 0.0) || !_Length(f, &t_b, "Dicke t_b", 0.0) ||
        !_Coordinate(f, &sagitta, "Stichmaß") || !Field_Int(f, kind, "Linienart")) {
        return 0;
    }
    // A plate line carries the section: no steel or aluminium plate is
    // thinner than a micrometre, and one of no thickness has no area.
    if (*kind == 0 && (t_a < PLATE_THICKNESS_MIN || t_b < PLATE_THICKNESS_MIN))
        return Field_Refuse(f, "Plattenlinie: Dicke t_a = %g cm, t_b = %g cm, kleiner als %g cm", t_a, t_b,
                            PLATE_THICKNESS_MIN);
    static const char* const RADII[] = {"r_al", "r_ar", "r_el", "r_er"};
    for (const char* name : RADII)
        if (!_Length(f, &r, name, 0.0)) return 0;
    if (!Field_Int(f, &flag, "Kennung")) return 0;
    if (flag == 0) return 1;
    double rotation;
    return Field_Finite(f, &rotation, "Drehung a") &&
           _Within(f, rotation, "Drehung a", -ROTATION_LIMIT, ROTATION_LIMIT, "°") &&
           Field_Finite(f, &rotation, "Drehung b") &&
           _Within(f, rotation, "Drehung b", -ROTATION_LIMIT, ROTATION_LIMIT, "°") &&
           Field_Int(f, &unused, "Feld 17");
}

// The records up to the one with a negative number. Every line of LINES has
// its record, and every plate line (kind 0) stands in LINES: the modeller
// lists its plate lines in LINES, the exchange writer every line. The
// exchange writer may put its FEM values line directly after the closing
// record.
static int _Newlines(FILE* f, const char* text, long size, const std::vector<int>& nodes,
                     const std::vector<int>& lines)
{
    const int found = _Plain_Keyword(f, text, size, "NEWLINES");
    if (found < 0) return _Missing("NEWLINES");
    if (!found) return 0;
    std::vector<int> numbers;
    for (;;) {
        const long start = ftell(f);
        int number, kind;
        if (!Field_Int(f, &number, "Liniennummer")) return 0;
        if (number < 0) {
            if (!_Record_End(f, start)) return 0;
            break;
        }
        if (!_Newline_Rest(f, nodes, &kind) || !_Record_End(f, start)) return 0;
        // A record lost or doubled would shift every later line onto another plate.
        if (std::find(numbers.begin(), numbers.end(), number) != numbers.end())
            return Field_Refuse(f, "Liniennummer %d steht zweimal in NEWLINES", number);
        if (kind == 0 && std::find(lines.begin(), lines.end(), number) == lines.end())
            return Field_Refuse(f, "Plattenlinie %d steht nicht in LINES", number);
        numbers.push_back(number);
    }
    for (int number : lines)
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end())
            return Field_Refuse(f, "Linie %d aus LINES fehlt in NEWLINES", number);
    const int records = (int)numbers.size();
    const int next = _Next_Byte(f);
    if (next != EOF && !(next >= 'A' && next <= 'Z') && !_FEM_Line(f, 1)) return 0;
    return Field_Block_End(f, KEYWORDS, records);
}

static int _FEM_Values(FILE* f, const char* text, long size)
{
    const int found = _Plain_Keyword(f, text, size, "FEMVALUES");
    if (found < 0) return 1;
    return found && _FEM_Line(f, 0) && Field_Block_End(f, KEYWORDS, 1);
}

// The rest of a polygon header after its point count: a framed name and an
// integer, as the FEM link's form of the header holds them.
static int _Header_Name(FILE* f)
{
    if (!_More_On_Line(f)) return 1;
    char name[40];
    if (!Field_Word_Cut(f, name, sizeof name, "Polygonname")) return 0;
    const unsigned char open = (unsigned char)name[0];
    if (open != 0xAE) return Field_Refuse(f, "\"%s\" steht nach der Punktanzahl, dem letzten Feld der Zeile", name);
    // The name may hold blanks: it runs to its closing frame on this line.
    int c = 0;
    if (!strchr(name, (char)0xAF)) {
        do c = fgetc(f);
        while (c != EOF && c != '\n' && c != 0xAF);
        if (c != 0xAF) return Field_Refuse(f, "der Polygonname hat keinen schließenden Rahmen");
    }
    int unused;
    return !_More_On_Line(f) || Field_Int(f, &unused, "Polygonkennung");
}

static int _Polygons(FILE* f, const char* text, long size, int limit)
{
    const int found = _Plain_Keyword(f, text, size, "NEWPOLYS");
    if (found < 0) return _Missing("NEWPOLYS");
    if (!found) return 0;
    int total = 0, polygons = 0;
    for (;;) {
        long start = ftell(f);
        int kind, count;
        if (!Field_Int(f, &kind, "Polygonart")) return 0;
        if (kind < 0) {
            if (_More_On_Line(f) && !Field_Int(f, &count, "Punktanzahl")) return 0;
            if (!_Record_End(f, start)) return 0;
            break;
        }
        if (kind > 1) return Field_Refuse_Range(f, "Polygonart", kind, 0, 1);
        if (!Field_Int(f, &count, "Punktanzahl")) return 0;
        if (count < 0) return Field_Refuse(f, "Punktanzahl %d ist negativ", count);
        if (count > limit - total) {
            s_beyond = 1;
            return 0;
        }
        if (!_Header_Name(f) || !_Record_End(f, start)) return 0;
        total += count;
        polygons++;
        for (int i = 0; i < count; i++) {
            start = ftell(f);
            int number, unused;
            double y, z, c;
            if (!Field_Int(f, &number, "Punktnummer") || !_Coordinate(f, &y, "Koordinate y") ||
                !_Coordinate(f, &z, "Koordinate z") || !Field_Finite(f, &c, "Bogenhöhe")) {
                return 0;
            }
            // Five fields always: with the integer optional, a lost coordinate
            // would take the next field's place on the line.
            if (!Field_Int(f, &unused, "Punktkennung") || !_Record_End(f, start)) return 0;
        }
    }
    return Field_Block_End(f, KEYWORDS, polygons);
}

// A counted block that may be missing: 1 with the stream after its keyword
// line and count, 0 refused, -1 none.
static int _Optional_Counted(FILE* f, const char* text, long size, const char* key, int* count, int last)
{
    if (_Keyword_Offset(text, size, key) < 0) return -1;
    if (!Field_Keyword_Line(f, key, count)) return 0;
    Field_By_Lines(1);
    if (*count < 0 || *count > last) return Field_Refuse_Range(f, "Anzahl", *count, 0, last);
    return 1;
}

// A point count of a polygon block: 0 up to what the limit leaves.
static int _Point_Count(FILE* f, int count, int left)
{
    if (count >= 0 && count <= left) return 1;
    return Field_Refuse_Range(f, "Punktanzahl", count, 0, left);
}

// A point of the record-file form: number, y, z and the arc's sagitta c.
static int _Record_Point(FILE* f)
{
    int number;
    double y, z, c;
    return Field_Int(f, &number, "Punktnummer") && _Coordinate(f, &y, "Koordinate y") &&
           _Coordinate(f, &z, "Koordinate z") && Field_Finite(f, &c, "Bogenhöhe");
}

// A point of the thumbnail: y and z relative to the picture box.
static int _Picture_Point(FILE* f)
{
    double v;
    return Field_Finite(f, &v, "y") && Field_Finite(f, &v, "z");
}

// count polygons, each a line of its point count and a line per point, all
// points together within limit.
static int _Polygons(FILE* f, int count, int limit, int (*point)(FILE*))
{
    int total = 0;
    for (int k = 0; k < count; k++) {
        long start = ftell(f);
        int points;
        if (!Field_Int(f, &points, "Punktanzahl") || !_Record_End(f, start)) return 0;
        if (!_Point_Count(f, points, limit - total)) return 0;
        total += points;
        for (int i = 0; i < points; i++) {
            start = ftell(f);
            if (!point(f) || !_Record_End(f, start)) return 0;
        }
    }
    return 1;
}

// The record-file form of the polygons: the number m of the last polygon
// (m + 1 polygons), each its point count and the points' number, y, z, c.
static int _Record_Polygons(FILE* f, const char* text, long size, int limit)
{
    int m = 0;
    const int found = _Optional_Counted(f, text, size, "POLYS", &m, limit - 1);
    if (found <= 0) return found < 0;
    return _Polygons(f, m + 1, limit, _Record_Point) && Field_Block_End(f, KEYWORDS, m + 1);
}

// The thumbnail: n plates of five reals (kind 1), or n + 1 polygons of a
// point count and points of two reals (kind 2), relative to the picture box.
static int _Picture(FILE* f, const char* text, long size, int kind, int limit)
{
    int n = 0;
    const int found = _Optional_Counted(f, text, size, "PICTURE", &n, limit);
    if (found <= 0) return found < 0;
    static const char* const PLATE[] = {"y_a", "z_a", "y_b", "z_b", "t"};
    double v;
    if (kind == 1) {
        for (int i = 0; i < n; i++) {
            const long start = ftell(f);
            for (const char* name : PLATE)
                if (!Field_Finite(f, &v, name)) return 0;
            if (!_Record_End(f, start)) return 0;
        }
        return Field_Block_End(f, KEYWORDS, n);
    }
    return _Polygons(f, n + 1, limit, _Picture_Point) && Field_Block_End(f, KEYWORDS, n + 1);
}

// No section of steel or aluminium is smaller than a square of the thinnest
// plate's side (1e-4 cm): its area is at least (1e-4 cm)², its second
// moments (1e-4 cm)⁴. A value of 0 (or one that rounds to 0) would make the
// bending stresses σ = M·z/I of every road infinite or, where a reader treats
// it as unknown, zero.
static const double AREA_MIN = 1e-8;             // cm²
static const double SECOND_MOMENT_MIN = 1e-16;   // cm⁴

// The range of a section value by its key; keys this program does not use
// only need a finite number.
static int _Value_In_Range(FILE* f, const char* key, double v)
{
    static const struct { const char* key; double low, high; const char* unit; } RANGES[] = {
        {".A__", AREA_MIN, 1e8, " cm^2"},  {".U__", 0, 1e8, " cm"},     {".EY_", -1e4, 1e4, " cm"},
        {".EZ_", -1e4, 1e4, " cm"}, {".I11", SECOND_MOMENT_MIN, 1e16, " cm^4"},
        {".I22", SECOND_MOMENT_MIN, 1e16, " cm^4"},
        {".ALF", -ANGLE_LIMIT, ANGLE_LIMIT, ""}, {".IT_", 0, 1e16, " cm^4"}, {".CM_", 0, 1e24, " cm^6"},
        {".YM_", -1e4, 1e4, " cm"}, {".ZM_", -1e4, 1e4, " cm"}, {".YMN", -1e4, 1e4, " cm"},
        {".YMX", -1e4, 1e4, " cm"}, {".ZMN", -1e4, 1e4, " cm"}, {".ZMX", -1e4, 1e4, " cm"},
    };
    for (const auto& r : RANGES)
        if (strcmp(key, r.key) == 0) return _Within(f, v, key, r.low, r.high, r.unit);
    return 1;
}

const char* const QIMPORT_IMPORT_KEYS[] = {".A__", ".EY_", ".EZ_", ".I11", ".I22", ".ALF", ".IT_", ".CM_",
                                           ".YM_", ".ZM_", ".YMN", ".YMX", ".ZMN", ".ZMX", nullptr};
const char* const QIMPORT_FEM_KEYS[] = {".EY_", ".EZ_", ".I11", ".I22", ".ALF", nullptr};

// An extent of the section, min to max, holds width: a section of no width
// or height is none (the import takes max − min as b and h).
static int _Extent(FILE* f, long mark, const std::vector<std::string>& keys, const std::vector<double>& values,
                   const char* low, const char* high)
{
    const auto at = [&](const char* key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
    const size_t i = (size_t)at(low), j = (size_t)at(high);
    if (i >= keys.size() || j >= keys.size() || values[j] > values[i]) return 1;
    return Field_Refuse_At_Mark(f, mark, "VALUES", "%s = %g cm ist nicht größer als %s = %g cm", high, values[j],
                                low, values[i]);
}

// One value a line, "key value", up to an empty line or the text's end; a
// key twice is refused (the readers take the first, a doubled line hides a
// lost one), and every key of required must stand in the block: its reader
// would take a missing value for 0. A missing block or key is refused at the
// line where it should stand: the text's end, or the VALUES line.
static int _Values(FILE* f, const char* text, long size, const char* const* required)
{
    const int found = _Plain_Keyword(f, text, size, "VALUES");
    if (found < 0) {
        if (!required || !required[0]) return 1;
        fseek(f, 0, SEEK_END);
        return Field_Refuse_At_Mark(f, size > 0 ? size - 1 : 0, "VALUES",
                                    "der Block VALUES fehlt (mit %s und den anderen Querschnittswerten)",
                                    required[0]);
    }
    if (!found) return 0;
    const long mark = _Keyword_Offset(text, size, "VALUES");
    std::vector<std::string> keys;
    std::vector<double> values;
    while (_Next_On_Line(f) != '\n' && _Next_On_Line(f) != EOF) {
        const long start = ftell(f);
        char key[KEY_SIZE];
        double v;
        if (!Field_Word(f, key, sizeof key, "Schlüssel")) return 0;
        if (strlen(key) != 4 || key[0] != '.')
            return Field_Refuse(f, "Schlüssel \"%s\" ist kein Schlüssel aus einem Punkt und drei Zeichen", key);
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            return Field_Refuse(f, "Schlüssel %s steht zweimal", key);
        keys.push_back(key);
        if (!Field_Finite(f, &v, key) || !_Value_In_Range(f, key, v) || !_Record_End(f, start)) return 0;
        values.push_back(v);
    }
    for (const char* const* key = required; key && *key; key++)
        if (std::find(keys.begin(), keys.end(), *key) == keys.end())
            return Field_Refuse_At_Mark(f, mark, "VALUES", "es fehlt der Wert %s", *key);
    if (!_Extent(f, mark, keys, values, ".YMN", ".YMX") || !_Extent(f, mark, keys, values, ".ZMN", ".ZMX"))
        return 0;
    return Field_Block_End(f, KEYWORDS, (int)keys.size());
}

static int _Check(FILE* f, const char* text, long size, const QImport_Check_Limits* limits)
{
    int kind = 0;
    if (!_Object(f, text, size, &kind)) return 0;
    if (kind == 1) {
        std::vector<int> nodes;
        std::vector<int> lines;
        if (!_Nodes(f, limits->lines, &nodes)) return 0;
        // Without nodes or lines the import takes no section: nothing more to read.
        if (nodes.empty())
            return _Picture(f, text, size, kind, limits->polygon_points) && _Values(f, text, size, s_required);
        if (!_Lines(f, limits->lines, nodes, &lines)) return 0;
        if (!lines.empty() && (!_Newlines(f, text, size, nodes, lines) || !_FEM_Values(f, text, size))) return 0;
    } else if (kind == 2 && (!_Polygons(f, text, size, limits->polygon_points) ||
                             !_Record_Polygons(f, text, size, limits->polygon_points))) {
        return 0;
    }
    if (kind != 3 && !_Picture(f, text, size, kind, limits->polygon_points)) return 0;
    return _Values(f, text, size, kind == 3 ? nullptr : s_required);
}

// The reason of a refusal led by the file name.
static void _Set_Refusal(const char* file_name)
{
    const char* why = s_missing[0] ? s_missing : Field_Refusal()[0] ? Field_Refusal() : "unlesbar";
    if (file_name)
        snprintf(s_refusal, sizeof s_refusal, "Querschnittsdatei %s: %s", file_name, why);
    else
        snprintf(s_refusal, sizeof s_refusal, "%s", why);
}

void QImport_Set_Refusal(const char* file_name, const char* why)
{
    if (file_name)
        snprintf(s_refusal, sizeof s_refusal, "Querschnittsdatei %s: %s", file_name, why ? why : "");
    else
        snprintf(s_refusal, sizeof s_refusal, "%s", why ? why : "");
}

int QImport_Check_Text(const QImport_Object* object, const char* file_name, const QImport_Check_Limits* limits,
                       const char* const* required)
{
    s_refusal[0] = 0;
    if (!object || !object->text || object->text_length < 1 || !limits) return 1;
    const long size = object->text_length - 1;
    Field_Clear();
    s_missing[0] = 0;
    s_beyond = 0;
    s_required = required;
    int sound = 0;
    if (size > 0) {
        FILE* f = fmemopen(object->text, (size_t)size, "r");
        if (!f) return 1;
        sound = _Check(f, object->text, size, limits);
        fclose(f);
    } else {
        _Missing("OBJECT");   // an empty file
    }
    if (sound || s_beyond) return 1;
    _Set_Refusal(file_name);
    return 0;
}

int QImport_Check_Values(const char* text, long size, const char* file_name, const char* const* required)
{
    s_refusal[0] = 0;
    Field_Clear();
    s_missing[0] = 0;
    FILE* f = text && size > 0 ? fmemopen(const_cast<char*>(text), (size_t)size, "r") : nullptr;
    int sound = 0;
    if (f) {
        sound = _Values(f, text, size, required);
        fclose(f);
    } else {
        sound = !required || !required[0];
        if (!sound) snprintf(s_missing, sizeof s_missing, "die Datei ist leer, es fehlt der Block VALUES");
    }
    if (!sound) _Set_Refusal(file_name);
    return sound;
}
