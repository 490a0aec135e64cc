// printctl.cpp - print-control record: defaults of application number 180,
// copy and file block (version 7).
// The remarks travel as their length and one word in which every blank is
// stored as '~'; line ends inside them are written as they are (LF), so the
// reader takes exactly the counted characters after the one separator that
// follows the length. A file copied from another system has CR LF line ends:
// a CR before an LF is part of the line end, not a counted character.
#include "app/printctl.h"

#include "lib/fieldread.h"
#include "lib/memhelp.h"
#include "lib/texttools.h"

#include <climits>
#include <cstring>
#include <string>

int Print_Results_Mode_Known(int mode)
{
    return mode >= RESULTS_MINIMAL && mode <= RESULTS_PREVIEW;
}

void Print_Control_Free(Print_Control_Record* record)
{
    if (!record) return;
    if (record->remarks) Mem_Free(__FILE__, __LINE__, "null", record->remarks);
    record->remarks = nullptr;
}

void Print_Control_Defaults(Print_Control_Record* record)
{
    if (!record) return;
    Print_Control_Free(record);
    record->graphic = 1;
    record->additional = 0;
    record->partial_factors = 1;
    record->input_parameters = 1;
    record->nad_parameters = 0;
    record->rules = 1;
    record->optimised_table = 1;
    record->intermediate = 1;
    record->sketches = 1;
    record->results_mode = RESULTS_TABLE;
    record->detail = 1;
    record->suppress_numbering = 0;
    record->further = 0;
    record->graphic_scale = 0.0;
    record->tolerance = 0.0;
}

// A heap copy of the text, or null for an empty text.
static char* _Copy_Remarks(const char* text)
{
    if (!text || !text[0]) return nullptr;
    char* copy = Mem_Strdup(__FILE__, __LINE__, "null", text);
    if (!copy) Memory_Shortage_Abort();
    return copy;
}

void Print_Control_Copy(const Print_Control_Record* source, Print_Control_Record* target)
{
    if (!source || !target || source == target) return;
    Print_Control_Defaults(target);
    char* remarks = _Copy_Remarks(source->remarks);
    *target = *source;
    target->remarks = remarks;
}

int Print_Control_Equal(const Print_Control_Record* a, const Print_Control_Record* b)
{
    if (!a || !b) return a == b;
    const int Print_Control_Record::*SWITCHES[] = {
        &Print_Control_Record::graphic,         &Print_Control_Record::additional,
        &Print_Control_Record::partial_factors, &Print_Control_Record::input_parameters,
        &Print_Control_Record::nad_parameters,  &Print_Control_Record::rules,
        &Print_Control_Record::optimised_table, &Print_Control_Record::intermediate,
        &Print_Control_Record::sketches,        &Print_Control_Record::results_mode,
        &Print_Control_Record::detail,          &Print_Control_Record::suppress_numbering,
        &Print_Control_Record::further};
    for (auto field : SWITCHES)
        if (a->*field != b->*field) return 0;
    return a->graphic_scale == b->graphic_scale && a->tolerance == b->tolerance &&
           strcmp(a->remarks ? a->remarks : "", b->remarks ? b->remarks : "") == 0;
}

int Print_Control_Write(FILE* file, const Print_Control_Record* r)
{
    if (!file || !r) return 1;
    if (fprintf(file, " %d\n", (int)PRINT_CONTROL_VERSION) < 0) return 1;
    if (fprintf(file, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n", r->graphic,
                r->additional, r->partial_factors, r->input_parameters, r->results_mode,
                r->graphic_scale, r->nad_parameters, r->rules, r->optimised_table,
                r->intermediate, r->sketches, r->detail, r->suppress_numbering, r->further,
                r->tolerance) < 0)
        return 1;
    const int length = r->remarks ? (int)strlen(r->remarks) : 0;
    if (fprintf(file, " %d", length) < 0) return 1;
    if (length) {
        std::string word(r->remarks);
        Blank_to_Tilde(&word[0]);
        if (fprintf(file, " %s", word.c_str()) < 0) return 1;
    }
    return fprintf(file, "\n") < 0 ? 1 : 0;
}

// After the counted remarks: blanks, then the line end or the file's end.
// The stream stands where it stood.
static bool _Remarks_End_Line(FILE* file)
{
    const long at = ftell(file);
    int c = fgetc(file);
    while (c == ' ' || c == '\t') c = fgetc(file);
    const bool ended = c == EOF || c == '\n' || c == '\r';
    if (at >= 0) fseek(file, at, SEEK_SET);
    return ended;
}

// What follows the counted remarks on their line: up to 24 bytes, for the reason.
static std::string _Remarks_Rest(FILE* file)
{
    std::string rest;
    for (int c = fgetc(file); c != EOF && c != '\n' && c != '\r' && rest.size() < 24; c = fgetc(file))
        rest += c == 0 ? '?' : (char)c;
    return rest;
}

// The next character of the counted remarks into *text: the bytes the
// file's character stands for in the stream (a letter code page 850 lacks as
// its nearest text, Field_Source_Unit), a CR LF pair as its LF. The
// characters of the file it counts; 0 at the file's end, -1 at a byte 0.
static long _Remarks_Character(FILE* file, std::string* text)
{
    long characters = 1;
    const long bytes = Field_Source_Unit(file, FIELD_SOURCE_HERE, &characters);
    int c = fgetc(file);
    if (c == '\r') {
        const int next = fgetc(file);
        if (next == '\n') c = next;
        else if (next != EOF) ungetc(next, file);
    }
    if (c == EOF) return 0;
    // No writer puts a byte 0 among the remarks; stored, it would end them
    // unseen when printed, and all after it would be lost.
    if (c == 0) return -1;
    *text += (char)c;
    for (long i = 1; i < bytes && (c = fgetc(file)) != EOF; i++) *text += (char)c;
    return characters;
}

// Reads the counted remarks after their length: after one separator, length
// characters of the file (one byte each in code page 850; in a file read as
// UTF-8 a character, whatever its bytes there or its nearest text here: the
// length the documentation gives, a save writes). 1 on a refusal.
static int _Read_Remarks(FILE* file, Print_Control_Record* r)
{
    int length;
    if (!Field_Int(file, &length, "Länge der Vorbemerkungen")) return 1;
    Print_Control_Free(r);
    if (length < 1) return Field_Line_End(file) ? 0 : 1;
    if (length > PRINT_REMARKS_LIMIT) {
        Field_Refuse(file, "Länge der Vorbemerkungen %d ist größer als %d", length,
                     (int)PRINT_REMARKS_LIMIT);
        return 1;
    }
    if (fgetc(file) == EOF) {   // the separator after the length
        Field_Refuse(file, "die Datei endet vor den %d Zeichen der Vorbemerkungen", length);
        return 1;
    }
    std::string text;
    for (long counted = 0; counted < length;) {
        const long taken = _Remarks_Character(file, &text);
        if (taken == 0) {
            Field_Refuse(file, "die Datei endet nach %ld der %d Zeichen der Vorbemerkungen", counted, length);
            return 1;
        }
        if (taken < 0) {
            Field_Refuse(file, "die Vorbemerkungen enthalten nach %ld Zeichen ein Nullbyte", counted);
            return 1;
        }
        counted += taken;
    }
    // The writer ends the line right after the remarks. A length larger than
    // the remarks ran into the next line, and its rest was refused as a field
    // of the settings: the remarks are named instead.
    if (!_Remarks_End_Line(file)) {
        Field_Refuse(file,
                     "Länge der Vorbemerkungen %d: nach %d Zeichen endet die Zeile nicht (es folgt \"%s\"); die Länge "
                     "zählt Zeichen, ein Umlaut ist ein Zeichen (in Codepage 850 ein Byte, in UTF-8 zwei)",
                     length, length, _Remarks_Rest(file).c_str());
        return 1;
    }
    char* copy = (char*)Mem_Calloc(__FILE__, __LINE__, "null", text.size() + 1, 1);
    if (!copy) Memory_Shortage_Abort();
    memcpy(copy, text.data(), text.size());
    Tilde_to_Blank(copy);
    r->remarks = copy;
    return Field_Line_End(file) ? 0 : 1;
}

int Print_Control_Scale_Within(double n, char* reason, size_t size)
{
    if (n >= 0.0 && n <= GRAPHIC_SCALE_MAX) return 1;
    if (reason && size) Range_Refusal(reason, size, "Maßstab", n, "", 0.0, GRAPHIC_SCALE_MAX, RANGE_CLOSED);
    return 0;
}

int Print_Control_Tolerance_Within(double t, char* reason, size_t size)
{
    if (t >= 0.0 && t <= TOLERANCE_MAX) return 1;
    if (reason && size)
        Range_Refusal(reason, size, "Toleranz im Endergebnis", t, " %", 0.0, TOLERANCE_MAX, RANGE_CLOSED);
    return 0;
}

// Each field strictly (lib/fieldread); version 7 line by line as written. A
// switch other than 0 or 1, a results mode outside 0 to 5, a graphic scale
// outside 0 to GRAPHIC_SCALE_MAX and a tolerance that is no finite number or
// lies outside 0 to TOLERANCE_MAX are refused: clamped, a tolerance of 1e308
// became 10 %, the largest excess of all, without the file saying so.
int Print_Control_Read(FILE* file, Print_Control_Record* r)
{
    if (!file || !r) return 1;
    int version;
    if (!Field_Block_Start(file, "Ausdrucksteuerung", nullptr, PRINT_CONTROL_VERSION, DATA_VERSION_INPUT, &version))
        return 1;
    int* const FIRST[] = {&r->graphic, &r->additional, &r->partial_factors, &r->input_parameters};
    static const char* const FIRST_NAMES[] = {"Grafik", "zusätzliche Angaben", "Teilsicherheitsbeiwerte",
                                              "Eingabeparameter"};
    for (int i = 0; i < 4; i++)
        if (!Field_Switch(file, FIRST[i], FIRST_NAMES[i])) return 1;
    if (!Field_Code(file, &r->results_mode, "Ergebnisumfang", RESULTS_MINIMAL, RESULTS_PREVIEW)) return 1;
    if (!Field_Finite(file, &r->graphic_scale, "Maßstab")) return 1;
    char reason[256];
    if (!Print_Control_Scale_Within(r->graphic_scale, reason, sizeof reason)) {
        Field_Refuse(file, "%s", reason);
        return 1;
    }
    int* const SECOND[] = {&r->nad_parameters, &r->rules, &r->optimised_table};
    static const char* const SECOND_NAMES[] = {"Parameter des nationalen Anhangs", "Vorschriften",
                                               "optimierte Tabelle"};
    for (int i = 0; i < 3; i++)
        if (!Field_Switch(file, SECOND[i], SECOND_NAMES[i])) return 1;
    if (version >= 1 && !Field_Switch(file, &r->intermediate, "Zwischenergebnisse")) return 1;
    if (version >= 2 && !Field_Switch(file, &r->sketches, "Erläuterungsskizzen")) return 1;
    // The detailed combination: 1 the governing one, -n combination n, 0 none
    // (the smallest integer has no n).
    if (version >= 3 && !Field_Code(file, &r->detail, "Lastkombination detailliert", -INT_MAX, 1)) return 1;
    if (version >= 4 && !Field_Switch(file, &r->suppress_numbering, "Abschnittsnummerierung unterdrücken"))
        return 1;
    if (version >= 6 && !Field_Switch(file, &r->further, "weitere")) return 1;
    if (version >= 7 && !Field_Finite(file, &r->tolerance, "Toleranz im Endergebnis")) return 1;
    if (!Print_Control_Tolerance_Within(r->tolerance, reason, sizeof reason)) {
        Field_Refuse(file, "%s", reason);
        return 1;
    }
    // The writer puts the remarks on a line of their own; a length on the line
    // of the fields is read too (files written by hand), so the remarks are
    // read as a stream.
    Field_By_Lines(0);
    return version >= 5 ? _Read_Remarks(file, r) : 0;
}
