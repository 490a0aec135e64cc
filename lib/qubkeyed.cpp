// qubkeyed.cpp - keyed result records of the QXP exchange format.
// On file: an empty line, "<QXP", the seven keys "%d|%d|...|%d" and the value
// set. Kinds 0 and 2 carry displacements, rotations and internal forces in
// the axes l, m, n (keys 0 to 11), kinds 1 and 3 displacements, rotations and
// support reactions in the axes r, s, t (keys 12 to 23); both end in kmod
// (key 24), which, like integer 0, only kinds 2 and 3 hand out. The position
// of a descriptor entry is the position of its double in the record.
#include "lib/qubkeyed.h"

#include <cstring>

#include "lib/memhelp.h"
#include "lib/textfile.h"

// Bytes of the print font used in the descriptor texts: the unit of the
// rotations and the index bytes of the two cross-section axes.
static const char ROTATION_UNIT[] = {'\x89', 0};
static const char AXIS_INDEX_Y = '\xC1';
static const char AXIS_INDEX_Z = '\xD3';

static const char NAME_VY[] = {'V', AXIS_INDEX_Y, 0};
static const char NAME_VZ[] = {'V', AXIS_INDEX_Z, 0};
static const char NAME_MY[] = {'M', AXIS_INDEX_Y, 0};
static const char NAME_MZ[] = {'M', AXIS_INDEX_Z, 0};

static const QUBExport_Descriptor KIND_0_ENTRIES[QUBEXPORT_DESCRIPTOR_COUNT] = {
    {"ul", "mm", 0},           {"um", "mm", 1},           {"un", "mm", 2},
    {"vl", ROTATION_UNIT, 3},  {"vm", ROTATION_UNIT, 4},  {"vn", ROTATION_UNIT, 5},
    {"N", "kN", 6},            {NAME_VY, "kN", 7},        {NAME_VZ, "kN", 8},
    {"T", "kN/m", 9},          {NAME_MY, "kN/m", 10},     {NAME_MZ, "kN/m", 11},
    {"kmod", "-", 24},
};

static const QUBExport_Descriptor KIND_1_ENTRIES[QUBEXPORT_DESCRIPTOR_COUNT] = {
    {"ur", "mm", 12},          {"us", "mm", 13},          {"ut", "mm", 14},
    {"vr", ROTATION_UNIT, 15}, {"vs", ROTATION_UNIT, 16}, {"vt", ROTATION_UNIT, 17},
    {"APr", "kN", 18},         {"APs", "kN", 19},         {"APt", "kN", 20},
    {"AMr", "kN/m", 21},       {"AMs", "kN/m", 22},       {"AMt", "kN/m", 23},
    {"kmod", "-", 24},
};

static const QUBExport_Descriptor_Set KIND_0_TABLE = {2, QUBEXPORT_DESCRIPTOR_COUNT,
                                                          KIND_0_ENTRIES};
static const QUBExport_Descriptor_Set KIND_1_TABLE = {2, QUBEXPORT_DESCRIPTOR_COUNT,
                                                           KIND_1_ENTRIES};

static const int KIND_KEY = 6;        // key 7: the record kind
static const int KMOD_POSITION = 12;

// ---------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------

QUBExport_Keyed_Record* New_QUBExport_Keyed_Record(void)
{
    QUBExport_Keyed_Record* record = (QUBExport_Keyed_Record*)Mem_Malloc(
        __FILE__, __LINE__, "null", (int)sizeof(QUBExport_Keyed_Record));
    if (record) Init_QUBExport_Keyed_Record(record);
    return record;
}

int Init_QUBExport_Keyed_Record(QUBExport_Keyed_Record* record)
{
    if (!record) return 0;
    memset(record, 0, sizeof *record);
    for (int& key : record->keys) key = -1;
    return 1;
}

void Reset_QUBExport_Keyed_Record(QUBExport_Keyed_Record* record)
{
    if (!record) return;
    for (int& key : record->keys) key = -1;
    Clear_QUBParam_Values(&record->values);
}

int Resize_QUBExport_Keyed_Values(QUBExport_Keyed_Record* record, int n_ints, int n_doubles,
                                  int n_strings)
{
    return record ? Resize_QUBParam_Values(&record->values, n_ints, n_doubles, n_strings) : 0;
}

void Free_QUBExport_Keyed_Values(QUBExport_Keyed_Record* record)
{
    if (record) Free_QUBParam_Values(&record->values);
}

void Delete_QUBExport_Keyed_Record(QUBExport_Keyed_Record* record)
{
    if (!record) return;
    Free_QUBParam_Values(&record->values);
    Mem_Free(__FILE__, __LINE__, "null", record);
}

// ---------------------------------------------------------------------------
// Text form
// ---------------------------------------------------------------------------

// Pairs of a decimal key and the byte behind it: a newline ends the line, a
// bar leads to the next key; a bar behind the seventh key leaves the rest of
// the line unread. A key is kept once read, even when no byte follows it.
int Read_QUBExport_Keys(FILE* stream, int keys[QUBEXPORT_KEY_COUNT])
{
    if (!keys) return 0;
    for (int i = 0; i < QUBEXPORT_KEY_COUNT; i++) keys[i] = -1;
    if (!stream) return 0;
    for (int i = 0; i < QUBEXPORT_KEY_COUNT; i++) {
        int key;
        if (Read_Ints(stream, &key, 1) != 1) return 0;
        keys[i] = key;
        int behind = fgetc(stream);
        if (behind == EOF) return 0;
        if (behind == '\n') return 1;
        if (behind != '|') return 0;
    }
    Skip_Rest_Of_Line(stream);
    return 1;
}

int Write_QUBExport_Keys(FILE* stream, const int keys[QUBEXPORT_KEY_COUNT])
{
    if (!stream || !keys) return 0;
    for (int i = 0; i < QUBEXPORT_KEY_COUNT; i++)
        if (fprintf(stream, i == 0 ? "%d" : "|%d", keys[i]) < 0) return 0;
    return fprintf(stream, "\n") > 0;
}

int Write_QUBExport_Keyed_Mark(FILE* stream)
{
    return stream && fprintf(stream, "\n<QXP\n") > 0;
}

int Seek_QUBExport_Keyed_Record(FILE* stream, int rewind_first)
{
    return Seek_Key_Line(stream, "<QXP", rewind_first);
}

int Read_QUBExport_Keyed_Record(FILE* stream, const int* pattern, QUBExport_Keyed_Record* record)
{
    if (!stream || !record) return 0;
    do {
        if (!Seek_QUBExport_Keyed_Record(stream, 0)) return 0;
        if (!Read_QUBExport_Keys(stream, record->keys)) return 0;
    } while (!QUBExport_Keys_Match(record->keys, pattern));
    // The value reader takes the set as empty: the arrays of an earlier record
    // (kept, zeroed, by Reset_QUBExport_Keyed_Record) are given back first.
    Free_QUBParam_Values(&record->values);
    return Read_QUBParam_Values(stream, 0, 0, 0, &record->values, 1);
}

int Write_QUBExport_Keyed_Record(FILE* stream, const QUBExport_Keyed_Record* record)
{
    if (!stream || !record || !QUBParam_Values_Writable(&record->values)) return 0;
    return Write_QUBExport_Keyed_Mark(stream) && Write_QUBExport_Keys(stream, record->keys) &&
           Write_QUBParam_Values(stream, &record->values);
}

int QUBExport_Keys_Match(const int* keys, const int* pattern)
{
    if (!keys) return 0;
    if (!pattern) return 1;
    for (int i = 0; i < QUBEXPORT_KEY_COUNT; i++)
        if (pattern[i] != -1 && pattern[i] != keys[i]) return 0;
    return 1;
}

int Get_QUBExport_Key(const int* keys, int index)
{
    if (!keys || index < 0 || index >= QUBEXPORT_KEY_COUNT) return 0;
    return keys[index];
}

// ---------------------------------------------------------------------------
// Values and descriptors
// ---------------------------------------------------------------------------

int Get_QUBExport_Keyed_Int(const QUBExport_Keyed_Record* record, int index)
{
    return Get_QUBParam_Int(record ? &record->values : nullptr, index);
}

double Get_QUBExport_Keyed_Double(const QUBExport_Keyed_Record* record, int index)
{
    return Get_QUBParam_Double(record ? &record->values : nullptr, index);
}

const char* Get_QUBExport_Keyed_String(const QUBExport_Keyed_Record* record, int index)
{
    return Get_QUBParam_String(record ? &record->values : nullptr, index);
}

const QUBExport_Descriptor_Set* QUBExport_Descriptor_Table(int kind)
{
    if (kind == 0 || kind == 2) return &KIND_0_TABLE;
    if (kind == 1 || kind == 3) return &KIND_1_TABLE;
    return nullptr;
}

const QUBExport_Descriptor_Set* QUBExport_Record_Descriptor_Table(
    const QUBExport_Keyed_Record* record)
{
    return record ? QUBExport_Descriptor_Table(record->keys[KIND_KEY]) : nullptr;
}

int QUBExport_Descriptor_Index(const QUBExport_Descriptor_Set* table, int key)
{
    if (!table || !table->entries) return -1;
    for (int i = 0; i < table->count; i++)
        if (table->entries[i].key == key) return i;
    return -1;
}

const QUBExport_Descriptor* QUBExport_Descriptor_Entry(const QUBExport_Descriptor_Set* table,
                                                       int key)
{
    int index = QUBExport_Descriptor_Index(table, key);
    return index < 0 ? nullptr : &table->entries[index];
}

// Requested keys are looked up in the record's own table, else in the table
// of its kind; without requested keys the doubles are handed out by position.
int Get_QUBExport_Keyed_Doubles(const QUBExport_Keyed_Record* record, const int* keys,
                                int count, double* doubles)
{
    if (!doubles) return 0;
    if (!record) {
        for (int i = 0; i < count; i++) doubles[i] = 0.0;
        return 0;
    }
    const QUBExport_Descriptor_Set* table =
        record->table ? record->table : QUBExport_Record_Descriptor_Table(record);
    if (keys && !table) {
        for (int i = 0; i < count; i++) doubles[i] = 0.0;
        return 0;
    }
    for (int i = 0; i < count; i++) {
        int position = keys ? QUBExport_Descriptor_Index(table, keys[i]) : i;
        doubles[i] = position < 0 ? 0.0 : Get_QUBParam_Double(&record->values, position);
    }
    return 1;
}

static int _Kind_Has_Own_Values(const QUBExport_Keyed_Record* record)
{
    return record && (record->keys[KIND_KEY] == 2 || record->keys[KIND_KEY] == 3);
}

double Get_QUBExport_Keyed_Kmod(const QUBExport_Keyed_Record* record)
{
    return _Kind_Has_Own_Values(record) ? Get_QUBParam_Double(&record->values, KMOD_POSITION)
                                        : 0.0;
}

int Get_QUBExport_Keyed_First_Int(const QUBExport_Keyed_Record* record)
{
    return _Kind_Has_Own_Values(record) ? Get_QUBParam_Int(&record->values, 0) : 0;
}
