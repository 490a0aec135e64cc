// qubkeyed.h - keyed result records of the QXP exchange format.
// A record is the line "<QXP", a line of seven integer keys joined by vertical
// bars and a value set. A reader picks records with a key pattern in which -1
// means any value. Key 7 is the record kind; a descriptor table names the
// thirteen doubles of kinds 0 to 3 (displacements, rotations, forces,
// moments, kmod) with their units and the keys by which values are asked for.
#ifndef KX_LIB_QUBKEYED_H
#define KX_LIB_QUBKEYED_H

#include <cstdio>

#include "lib/qubparam.h"

static const int QUBEXPORT_KEY_COUNT = 7;
static const int QUBEXPORT_DESCRIPTOR_COUNT = 13;

// One named double of a record.
struct QUBExport_Descriptor {
    const char* name;
    const char* unit;
    int         key;
};

// A descriptor table.
struct QUBExport_Descriptor_Set {
    int                              version;   // 2; read by no operation
    int                              count;     // 13
    const QUBExport_Descriptor* entries;   // entry i names double i
};

struct QUBExport_Keyed_Record {
    int                               keys[QUBEXPORT_KEY_COUNT];   // -1: any (in a pattern)
    QUBParam_Values                   values;
    int                               reserved[3];                  // only ever zero
    const QUBExport_Descriptor_Set* table;   // null: the table of key 7
};

// A record owns its value set. Reset_QUBExport_Keyed_Record zeroes the values
// and keeps the arrays; Read_QUBExport_Keyed_Record frees them before it reads
// the next record's into the record, so one record may be read into again and
// again; Free_QUBExport_Keyed_Values and Delete_QUBExport_Keyed_Record give
// them back (the latter with a record from New_QUBExport_Keyed_Record).
QUBExport_Keyed_Record* New_QUBExport_Keyed_Record(void);
int  Init_QUBExport_Keyed_Record(QUBExport_Keyed_Record* record);
void Reset_QUBExport_Keyed_Record(QUBExport_Keyed_Record* record);
int  Resize_QUBExport_Keyed_Values(QUBExport_Keyed_Record* record, int n_ints, int n_doubles,
                                   int n_strings);
void Free_QUBExport_Keyed_Values(QUBExport_Keyed_Record* record);
void Delete_QUBExport_Keyed_Record(QUBExport_Keyed_Record* record);

int Read_QUBExport_Keys(FILE* stream, int keys[QUBEXPORT_KEY_COUNT]);
int Write_QUBExport_Keys(FILE* stream, const int keys[QUBEXPORT_KEY_COUNT]);
int Write_QUBExport_Keyed_Mark(FILE* stream);
int Seek_QUBExport_Keyed_Record(FILE* stream, int rewind_first);
int Read_QUBExport_Keyed_Record(FILE* stream, const int* pattern, QUBExport_Keyed_Record* record);
int Write_QUBExport_Keyed_Record(FILE* stream, const QUBExport_Keyed_Record* record);
int QUBExport_Keys_Match(const int* keys, const int* pattern);
int Get_QUBExport_Key(const int* keys, int index);

int         Get_QUBExport_Keyed_Int(const QUBExport_Keyed_Record* record, int index);
double      Get_QUBExport_Keyed_Double(const QUBExport_Keyed_Record* record, int index);
const char* Get_QUBExport_Keyed_String(const QUBExport_Keyed_Record* record, int index);

const QUBExport_Descriptor_Set* QUBExport_Descriptor_Table(int kind);
const QUBExport_Descriptor_Set* QUBExport_Record_Descriptor_Table(
    const QUBExport_Keyed_Record* record);
int QUBExport_Descriptor_Index(const QUBExport_Descriptor_Set* table, int key);
const QUBExport_Descriptor* QUBExport_Descriptor_Entry(const QUBExport_Descriptor_Set* table,
                                                       int key);

// Requested keys null: the first count doubles as they stand.
int    Get_QUBExport_Keyed_Doubles(const QUBExport_Keyed_Record* record, const int* keys,
                                   int count, double* doubles);
double Get_QUBExport_Keyed_Kmod(const QUBExport_Keyed_Record* record);
int    Get_QUBExport_Keyed_First_Int(const QUBExport_Keyed_Record* record);

#endif
