// blockread.cpp - the strict reading of a connection block's fields (see
// blockread.h). The reasons are those of lib/fieldread; a value outside its
// range is refused naming the field, the value and the range.
#include "connections/blockread.h"

#include "lib/fieldread.h"
#include "lib/texttools.h"
#include "profile/material.h"

#include <cctype>

#include <cstdio>
#include <cstring>

enum { SERIES_NAME_SIZE = 64 };

int Block_Begin(FILE* file, const char* block, const char* word, int newest, int* version)
{
    return Field_Block_Start(file, block, word, newest, DATA_VERSION_INPUT, version);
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
    if (*value < low || *value > high) {
        char reason[256];
        Range_Refusal(reason, sizeof reason, name, *value, "", low, high, RANGE_CLOSED);
        return Field_Refuse(file, "%s", reason);
    }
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

long Block_Token_Mark(FILE* file, long mark, int skip)
{
    if (!file || mark < 0) return -1;
    const long kept = ftell(file);
    if (kept < 0 || fseek(file, mark, SEEK_SET) != 0) return -1;
    long found = -1;
    int c = fgetc(file);
    for (int token = 0; c != EOF; ++token) {
        while (c != EOF && isspace(c)) c = fgetc(file);
        if (c == EOF) break;
        if (token == skip) {
            found = ftell(file) - 1;
            break;
        }
        while (c != EOF && !isspace(c)) c = fgetc(file);
    }
    fseek(file, kept, SEEK_SET);
    return found;
}

int Block_Token_Is(FILE* file, long offset, const char* word)
{
    if (!file || offset < 0) return 0;
    const long kept = ftell(file);
    if (kept < 0 || fseek(file, offset, SEEK_SET) != 0) return 0;
    char token[32] = "";
    const int read = fscanf(file, "%31s", token) == 1;
    fseek(file, kept, SEEK_SET);
    return read && strcmp(token, word) == 0;
}

int Block_Weld_Material(FILE* file, const char* block, const char* what, const Material_Record* material)
{
    return Material_Refuse_User_Values(file, material, block, what, MATERIAL_USE_WELD);
}
