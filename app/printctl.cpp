// printctl.cpp - print-control record: defaults of application number 180,
// copy and file block (version 7).
// The remarks travel as their length and one word in which every blank is
// stored as '~'; line ends inside them are written as they are (LF), so the
// reader takes exactly the counted characters after the one separator that
// follows the length. A file copied from another system has CR LF line ends:
// a CR before an LF is part of the line end, not a counted character.
#include "app/printctl.h"

#include "lib/memhelp.h"
#include "lib/texttools.h"

#include <cstring>
#include <string>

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

// Reads the counted remarks after their length; 1 on a short block.
static int _Read_Remarks(FILE* file, Print_Control_Record* r)
{
    int length;
    if (fscanf(file, "%d", &length) != 1) return 1;
    Print_Control_Free(r);
    if (length < 1) return 0;
    if (length > PRINT_REMARKS_LIMIT) return 1;
    if (fgetc(file) == EOF) return 1;   // the separator after the length
    char* text = (char*)Mem_Calloc(__FILE__, __LINE__, "null", length + 1, 1);
    if (!text) Memory_Shortage_Abort();
    for (int i = 0; i < length; i++) {
        int c = fgetc(file);
        if (c == '\r') {
            c = fgetc(file);
            if (c != '\n' && c != EOF) {
                ungetc(c, file);
                c = '\r';
            }
        }
        if (c == EOF) {
            Mem_Free(__FILE__, __LINE__, "null", text);
            return 1;
        }
        text[i] = (char)c;
    }
    text[length] = 0;
    Tilde_to_Blank(text);
    r->remarks = text;
    return 0;
}

int Print_Control_Read(FILE* file, Print_Control_Record* r)
{
    if (!file || !r) return 1;
    int version;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Check_Data_Version(version, PRINT_CONTROL_VERSION, DATA_VERSION_INPUT)) return 1;
    if (fscanf(file, "%d%d%d%d%d%lf%d%d%d", &r->graphic, &r->additional, &r->partial_factors,
               &r->input_parameters, &r->results_mode, &r->graphic_scale, &r->nad_parameters,
               &r->rules, &r->optimised_table) != 9)
        return 1;
    int* const LATER[] = {&r->intermediate, &r->sketches, &r->detail, &r->suppress_numbering};
    for (int v = 1; v <= 4 && v <= version; v++)
        if (fscanf(file, "%d", LATER[v - 1]) != 1) return 1;
    if (version >= 6 && fscanf(file, "%d", &r->further) != 1) return 1;
    if (version >= 7 && fscanf(file, "%lf", &r->tolerance) != 1) return 1;
    if (version >= 5) return _Read_Remarks(file, r);
    return 0;
}
