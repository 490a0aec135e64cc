// blockread.cpp - the strict reading of a connection block's fields (see
// blockread.h). The reasons are those of lib/fieldread; a value outside its
// range is refused naming the field, the value and the range.
#include "connections/blockread.h"

#include "lib/fieldread.h"
#include "lib/texttools.h"

#include <cstdio>
#include <cstring>

enum { SERIES_NAME_SIZE = 64, WORD_SIZE = 32 };

int Block_Begin(FILE* file, const char* block, const char* word, int newest, int* version)
{
    Field_Block(block);
    if (word) {
        char read[WORD_SIZE];
        Field_By_Lines(1);
        if (!Field_Word_Cut(file, read, sizeof read, "Blockwort")) return 0;
        if (strcmp(read, word) != 0) return Field_Refuse(file, "erwartet wird \"%s\", dort steht \"%s\"", word, read);
    }
    if (!Field_Int(file, version, "Version")) return 0;
    if (*version < 0) return Field_Refuse_Range(file, "Version", *version, 0, newest);
    if (*version > newest) {
        Check_Data_Version(*version, newest, DATA_VERSION_INPUT);
        return Field_Version(file, *version, newest);
    }
    Field_By_Lines(*version == newest);
    return Field_Line_End(file);
}

void Block_Resume(const char* block, int by_lines)
{
    Field_Block(block);
    Field_By_Lines(by_lines);
}

int Block_Int(FILE* file, int* value, const char* name, int low, int high)
{
    if (!Field_Int(file, value, name)) return 0;
    if (*value < low || *value > high) return Field_Refuse_Range(file, name, *value, low, high);
    return 1;
}

int Block_Number(FILE* file, double* value, const char* name, double low, double high)
{
    if (!Field_Finite(file, value, name)) return 0;
    if (*value < low || *value > high)
        return Field_Refuse(file, "%s = %g liegt nicht zwischen %g und %g", name, *value, low, high);
    return 1;
}

int Block_Load(FILE* file, double* value, const char* name)
{
    return Block_Number(file, value, name, -BLOCK_LOAD_LIMIT, BLOCK_LOAD_LIMIT);
}

int Block_Loads(FILE* file, double* values, int count, const char* const* names)
{
    for (int i = 0; i < count; ++i)
        if (!Block_Load(file, &values[i], names[i])) return 0;
    return 1;
}

// The name of the i-th field (from 0) of a series: "<name> <i + 1>".
static const char* _Series_Name(char named[SERIES_NAME_SIZE], const char* name, int i)
{
    snprintf(named, SERIES_NAME_SIZE, "%s %d", name, i + 1);
    return named;
}

int Block_Series(FILE* file, double* values, int count, const char* name, double low, double high)
{
    char named[SERIES_NAME_SIZE];
    for (int i = 0; i < count; ++i)
        if (!Block_Number(file, &values[i], _Series_Name(named, name, i), low, high)) return 0;
    return 1;
}

int Block_Int_Series(FILE* file, int* values, int count, const char* name, int low, int high)
{
    char named[SERIES_NAME_SIZE];
    for (int i = 0; i < count; ++i)
        if (!Block_Int(file, &values[i], _Series_Name(named, name, i), low, high)) return 0;
    return 1;
}
