// nadec1.cpp - the snow and wind tables of a national annex.
// The structure file describes each table by a line "#TAB<n>" (n 1 to 10), a
// title line, a subtitle line, two groups of four layout integers and the
// dimension line "columns rows word". A value file holds annex blocks: "#NAD",
// the annex name, the variant, "~DATA" with three integers, per table "~TAB<n>",
// a caption line and rows x columns values, and "~TAB99" with a count and the
// ten table integers. A failure inside a description drops that table and ends
// the structure; dimensions beyond NAD_EC1_MAX_COLUMNS x NAD_EC1_MAX_ROWS and
// counts beyond the ten table integers are refused rather than trusted.
#include "nad/nadec1.h"

#include "lib/memhelp.h"
#include "nad/nadio.h"
#include "platform/qub_files.h"

#include <cstring>
#include <string>

static const int STRUCTURE_LINE = 199;   // lines of at most 198 characters
static const int VALUE_LINE     = 299;   // lines of at most 298 characters
static const int WORD_SIZE      = 100;
static const int INTS_TABLE     = 99;    // "~TAB99": the ten table integers
static const int TABLE_OF_ZERO  = 8;     // dropped by annexes of number 0
static const int TABLE_OF_OTHER = 9;     // dropped by annexes of another number

static const char* USER_CAPTION = "benutzerdefiniert, editierbar";

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

static void _Free_Table(NAD_EC1_Table* t)
{
    if (!t) return;
    Mem_Free(__FILE__, __LINE__, "title", t->title);
    Mem_Free(__FILE__, __LINE__, "subtitle", t->subtitle);
    Mem_Free(__FILE__, __LINE__, "caption", t->caption);
    Mem_Free(__FILE__, __LINE__, "word", t->word);
    Mem_Free(__FILE__, __LINE__, "values", t->values);
    Mem_Free(__FILE__, __LINE__, "NAD_EC1_Table", t);
}

static void _Set_Caption(NAD_EC1_Table* t, const char* text)
{
    Mem_Free(__FILE__, __LINE__, "caption", t->caption);
    t->caption = text ? Mem_Strdup(__FILE__, __LINE__, "caption", text) : nullptr;
}

// Drops the values of the annex in force from a table: no caption, not loaded.
static void _Unload(NAD_EC1_Table* t)
{
    if (!t) return;
    _Set_Caption(t, nullptr);
    t->loaded = 0;
}

static int _Value_Count(const NAD_EC1_Table* t)
{
    return t->rows * t->columns;
}

static int _Read_Text_Line(FILE* file, char** text)
{
    char line[STRUCTURE_LINE + 1];
    if (!NAD_Read_Line(file, line, STRUCTURE_LINE)) return 0;
    NAD_Strip_Line_End(line);
    *text = Mem_Strdup(__FILE__, __LINE__, "title", line);
    return *text != nullptr;
}

// One table description after its "#TAB" line; null when it fails.
static NAD_EC1_Table* _Read_Description(FILE* file, int n)
{
    NAD_EC1_Table* t =
        (NAD_EC1_Table*)Mem_Calloc(__FILE__, __LINE__, "NAD_EC1_Table", 1, sizeof(NAD_EC1_Table));
    if (!t) return nullptr;
    char word[WORD_SIZE];
    int ok = _Read_Text_Line(file, &t->title) && _Read_Text_Line(file, &t->subtitle) &&
             NAD_Scan_Ints(file, t->layout1, 4) && NAD_Scan_Ints(file, t->layout2, 4) &&
             fscanf(file, "%d%d", &t->columns, &t->rows) == 2 &&
             NAD_Read_Word(file, word, WORD_SIZE);
    if (ok && (t->columns < 1 || t->columns > NAD_EC1_MAX_COLUMNS || t->rows < 1 ||
               t->rows > NAD_EC1_MAX_ROWS)) {
        NAD_Complain("NAD: Tabelle %d der Schnee- und Windlasten abgelehnt: %d Spalten, %d Zeilen",
                     n, t->columns, t->rows);
        ok = 0;
    }
    if (ok) {
        t->word   = Mem_Strdup(__FILE__, __LINE__, "word", word);
        t->values = (double*)Mem_Calloc(__FILE__, __LINE__, "values", _Value_Count(t),
                                        sizeof(double));
        ok = t->word && t->values;
    }
    if (!ok) {
        _Free_Table(t);
        return nullptr;
    }
    // The second group holds its first two integers relative to the first group.
    t->layout2[0] = (int)((long long)t->layout2[0] - t->layout1[0]);
    t->layout2[1] = (int)((long long)t->layout2[1] - t->layout1[1]);
    return t;
}

// The table number after a key ("#TAB", "~TAB"), or -1.
static int _Key_Number(const char* line, const char* key)
{
    size_t length = strlen(key);
    if (strncmp(line, key, length) != 0) return -1;
    int n;
    return sscanf(line + length, "%d", &n) == 1 ? n : -1;
}

int NAD_EC1_Load_Structure(NAD_EC1_Tables* tables)
{
    if (!tables) return 0;
    std::string path = NAD_Env_Path("DATA", "NAD/WUSL-Tabs.def");
    FILE* file = path.empty() ? nullptr : QUBOpenFile(path.c_str(), "r");
    if (!file) return 0;
    NAD_EC1_Free(tables);
    memset(tables->table_ints, 0, sizeof tables->table_ints);
    int count = 0;
    char line[STRUCTURE_LINE + 1];
    while (NAD_Read_Line(file, line, STRUCTURE_LINE)) {
        int n = _Key_Number(line, "#TAB");
        if (n < 1 || n > NAD_EC1_TABLES) continue;
        NAD_EC1_Table* t = _Read_Description(file, n);
        if (!t) break;
        _Free_Table(tables->table[n - 1]);
        tables->table[n - 1] = t;
        count++;
    }
    fclose(file);
    return count;
}

// ---------------------------------------------------------------------------
// Values of an annex
// ---------------------------------------------------------------------------

static void _Read_Table_Values(FILE* file, NAD_EC1_Table* t)
{
    char line[VALUE_LINE + 1];
    if (NAD_Read_Line(file, line, VALUE_LINE)) {
        NAD_Strip_Line_End(line);
        _Set_Caption(t, line);
    }
    // A value that does not convert keeps its former content, and so do the
    // values after it.
    NAD_Scan_Doubles(file, t->values, _Value_Count(t));
    t->loaded = 1;
}

static void _Read_Table_Ints(FILE* file, NAD_EC1_Tables* tables)
{
    int count = 0, ignored = 0;
    if (fscanf(file, "%d%d", &count, &ignored) < 1) return;
    if (count > NAD_EC1_TABLES) count = NAD_EC1_TABLES;
    if (count > 0) NAD_Scan_Ints(file, tables->table_ints, count);
}

static void _Read_Data_Values(FILE* file, NAD_EC1_Tables* tables)
{
    int values[3];
    if (NAD_Scan_Ints(file, values, 3)) {
        tables->data[0] = values[1];
        tables->data[1] = values[2];
    }
}

int NAD_EC1_Read_Values(FILE* file, NAD_EC1_Tables* tables)
{
    if (!file || !tables) return 0;
    NAD_Trace(" EC1: reading ... ");
    int ended_at_block = 0;
    char line[VALUE_LINE + 1];
    while (NAD_Read_Line(file, line, VALUE_LINE)) {
        if (strncmp(line, "#NAD", 4) == 0) {
            ended_at_block = 1;
            break;
        }
        if (strncmp(line, "~DATA", 5) == 0) {
            _Read_Data_Values(file, tables);
            continue;
        }
        int n = _Key_Number(line, "~TAB");
        if (n >= 1 && n <= NAD_EC1_TABLES && tables->table[n - 1]) {
            _Read_Table_Values(file, tables->table[n - 1]);
            NAD_Trace("%d.", n);
        } else if (n == INTS_TABLE) {
            _Read_Table_Ints(file, tables);
            NAD_Trace("99");
        }
    }
    NAD_Trace("\n");
    return ended_at_block;
}

// Every block whose name line begins with the name is read; a block that
// directly follows a read one is examined like any other.
int NAD_EC1_Load_From(const char* path, const char* name, NAD_EC1_Tables* tables)
{
    if (!path || !name || !tables) return 0;
    FILE* file = QUBOpenFile(path, "r");
    if (!file) return 0;
    NAD_Trace(" EC1: searching %s\n", name);
    size_t name_length = strlen(name);
    int at_block = 0;
    char line[VALUE_LINE + 1];
    for (;;) {
        if (!at_block) {
            if (!NAD_Read_Line(file, line, VALUE_LINE)) break;
            if (strncmp(line, "#NAD", 4) != 0) continue;
        }
        at_block = 0;
        if (!NAD_Read_Line(file, line, VALUE_LINE)) break;
        if (strncmp(line, name, name_length) != 0) {
            at_block = strncmp(line, "#NAD", 4) == 0;
            continue;
        }
        int variant;
        if (fscanf(file, "%d", &variant) == 1) tables->variant = variant;
        at_block = NAD_EC1_Read_Values(file, tables);
    }
    fclose(file);
    return 1;
}

void NAD_EC1_Load_Standard(NAD_EC1_Tables* tables)
{
    if (!tables) return;
    tables->data[0] = 2;
    tables->data[1] = 2;
    std::string path = NAD_Env_Path("DATA", "NAD/WUSL-Tabs.val");
    if (!path.empty()) NAD_EC1_Load_From(path.c_str(), "EC-Standardparameter", tables);
}

int NAD_EC1_Load(int user_number, const char* name, NAD_EC1_Tables* tables)
{
    std::string path = user_number != 0 ? NAD_Env_Path("DRAM", "WUSL-NADs.def")
                                        : NAD_Env_Path("DATA", "NAD/WUSL-Tabs.val");
    if (path.empty()) return 0;
    return NAD_EC1_Load_From(path.c_str(), name, tables);
}

// Table 8 belongs to the annexes of a non-zero number, table 9 to those of
// number 0: each drops the values of the other's table.
void NAD_EC1_Set_Number(NAD_EC1_Tables* tables, int number)
{
    if (!tables) return;
    tables->variant = number != 0 ? 2 : 1;
    _Unload(tables->table[(number != 0 ? TABLE_OF_OTHER : TABLE_OF_ZERO) - 1]);
}

// ---------------------------------------------------------------------------
// Writing, comparison, copy
// ---------------------------------------------------------------------------

int NAD_EC1_Write_Values(FILE* file, const NAD_EC1_Tables* tables)
{
    if (!file || !tables) return 0;
    if (fprintf(file, "~DATA\n%d %d %d\n\n", 1, tables->data[0], tables->data[1]) < 0) return -1;
    for (int n = 1; n <= NAD_EC1_TABLES; n++) {
        const NAD_EC1_Table* t = tables->table[n - 1];
        if (!t || !t->loaded) continue;
        if (fprintf(file, "~TAB%d\n%s\n", n, t->caption ? t->caption : "") < 0) return -1;
        for (int row = 0; row < t->rows; row++) {
            if (NAD_Print_Doubles(file, " %6.3f", t->values + row * t->columns, t->columns) < 0 ||
                fprintf(file, "\n") < 0) {
                return -1;
            }
        }
        if (fprintf(file, "\n") < 0) return -1;
    }
    if (fprintf(file, "~TAB99\n %d 0", NAD_EC1_TABLES) < 0) return -1;
    for (int i = 0; i < NAD_EC1_TABLES; i++) {
        if (fprintf(file, " %d", tables->table_ints[i]) < 0) return -1;
    }
    return fprintf(file, "\n\n");
}

void NAD_EC1_Write_User_File(int append, const char* name, const NAD_EC1_Tables* tables)
{
    if (!name || !tables) return;
    std::string path = NAD_Env_Path("DRAM", "WUSL-NADs.def");
    FILE* file = path.empty() ? nullptr : QUBOpenFile(path.c_str(), append ? "a" : "w");
    if (!file) {
        NAD_Complain("NAD: Schnee- und Windlasten von \"%s\" nicht gespeichert: %s", name,
                     path.empty() ? "DRAM nicht gesetzt" : "Datei nicht beschreibbar");
        return;
    }
    int result = fprintf(file, "#NAD\n%s\n%d\n\n", name, tables->variant);
    if (result >= 0) result = NAD_EC1_Write_Values(file, tables);
    if (fclose(file) != 0 || result < 0) {
        NAD_Complain("NAD: Schnee- und Windlasten von \"%s\" unvollständig gespeichert (%s)", name,
                     path.c_str());
    }
}

static int _Same_Shape(const NAD_EC1_Table* a, const NAD_EC1_Table* b)
{
    return a->rows == b->rows && a->columns == b->columns;
}

// Tables of different dimensions (from different structure files) differ.
int NAD_EC1_Differs(const NAD_EC1_Tables* a, const NAD_EC1_Tables* b)
{
    if (!a || !b) return 1;
    for (int i = 0; i < NAD_EC1_TABLES; i++) {
        const NAD_EC1_Table* ta = a->table[i];
        const NAD_EC1_Table* tb = b->table[i];
        if (!ta || !tb) continue;
        if (ta->loaded != tb->loaded) return 1;
        if (!ta->loaded) continue;
        if (!_Same_Shape(ta, tb)) return 1;
        if (NAD_Values_Differ(ta->values, tb->values, _Value_Count(ta))) return 1;
    }
    if (memcmp(a->table_ints, b->table_ints, sizeof a->table_ints) != 0) return 1;
    return a->data[0] != b->data[0] || a->data[1] != b->data[1];
}

// A destination table that cannot take the source's values (none loaded, or
// other dimensions) is marked not loaded.
void NAD_EC1_Copy(NAD_EC1_Tables* destination, const NAD_EC1_Tables* source)
{
    if (!destination || !source) return;
    for (int i = 0; i < NAD_EC1_TABLES; i++) {
        NAD_EC1_Table* to = destination->table[i];
        const NAD_EC1_Table* from = source->table[i];
        if (!to) continue;
        if (!from || !from->loaded || !_Same_Shape(to, from)) {
            to->loaded = 0;
            continue;
        }
        _Set_Caption(to, USER_CAPTION);
        memcpy(to->values, from->values, sizeof(double) * (size_t)_Value_Count(to));
        to->loaded = 1;
    }
    memcpy(destination->table_ints, source->table_ints, sizeof destination->table_ints);
    destination->data[0] = source->data[0];
    destination->data[1] = source->data[1];
}

void NAD_EC1_Free(NAD_EC1_Tables* tables)
{
    if (!tables) return;
    for (int i = 0; i < NAD_EC1_TABLES; i++) {
        _Free_Table(tables->table[i]);
        tables->table[i] = nullptr;
    }
}

int NAD_EC1_Placeholder(void)
{
    return 0;
}
