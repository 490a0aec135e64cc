// qimport.h - imported-section objects and the exchange with KX-SEKTA.
// A general cross-section modelled in the sibling program KX-SEKTA is held as
// an object (qimport_object.h): its whole section object text (qimport_text.h),
// unparsed, with kind and name. The module owns the list of objects (appended
// at the tail; an object's 1-based list position is its record number in the
// record file), the names of the exchange, record and store files, the edit
// cycle through KX-SEKTA and the writing of a line model as an object text.
// Holders (profile records, profile descriptions) count their references; an
// object at 0 is freed by QImport_Free_Unreferenced only.
// File names: the record file is the component path followed by its name
// (_NN.QIN); the exchange and store files lie in the directory of the
// component path under their names. A name that does not fit is refused,
// never cut.
#ifndef KX_PROFILE_QIMPORT_H
#define KX_PROFILE_QIMPORT_H

#include "profile/qimport_object.h"

#include <cstdio>

enum { QIMPORT_FILE_NAME_MAX = 100 };  // characters of a file name the setters keep

// ---- names and enabling ------------------------------------------------------

// Each setter keeps a name of at most 100 characters and answers the stored
// name; a null name or a longer one is refused (null, the old name stays).
// The exchange and store names must be plain file names (no '/').
const char* QImport_Set_Record_File(const char* name);
const char* QImport_Set_Exchange_File(const char* name);
const char* QImport_Set_Caller_Name(const char* name);
const char* QImport_Set_Store_File(const char* name);
// The full paths: 1, or 0 when the component path is not set or the path does
// not fit size bytes. number >= 0 goes as decimal digits before the store name.
int  QImport_Exchange_Path(char* path, int size);
int  QImport_Store_Path(int number, char* path, int size);
int  QImport_Record_Path(char* path, int size);
FILE* QImport_Open_Record_File(const char* mode);

void Enable_QImport(void);
// KX-SEKTA's programs lie in the directory KX-SEKTA below EXEC. The directory
// and the file are looked up as a Windows disk holds them, without regard to
// case (an exact match first). 1 with the path when the file may be run.
int  Sekta_Directory_File(const char* file, char* path, int size);
// 1 when the editor SEKTA.EXE and the modeller Brixtel are both installed.
int  QImport_Modeller_Available(void);
// 0 until the import is enabled, then the availability, asked once.
int  QImport_Modeller_Ready(void);

// ---- the object list ---------------------------------------------------------

QImport_Object* QImport_New_Object(void);
void            QImport_Delete_Object(QImport_Object* object);
QImport_Object* QImport_Copy_Object(const QImport_Object* object);
QImport_Object* QImport_Add_Reference(QImport_Object* object, int delta);
void            QImport_Free_Unreferenced(void);
int             QImport_Same_Object(const QImport_Object* a, const QImport_Object* b);
QImport_Object* QImport_Merge_Duplicate(QImport_Object* object);
int             QImport_Object_Kind(const QImport_Object* object);
const char*     QImport_Object_Name(const QImport_Object* object);
int             QImport_Object_Count(void);
int             QImport_Object_Index(const QImport_Object* object);
QImport_Object* QImport_Object_at(int position);
QImport_Object* QImport_First_Object(void);
int             QImport_Rename_Object(QImport_Object* object, const char* name);
// Appends an object of the given kind, name (cut and padded to 24) and text
// (copied; null for none). Out of memory ends the program.
QImport_Object* QImport_Append_Object(int kind, const char* name, const char* text, int length);

// ---- exchange ----------------------------------------------------------------

// Replaces the object's text by the exchange file's content; an exchange file
// that is missing or holds no OBJECT record with a 24-character framed name
// leaves the object empty. Always 0.
int QImport_Read_Exchange_File(QImport_Object* object);
// The head of an object record at *text: count integers, then a name framed
// by « and » of exactly 24 characters on one line; 1 with both and *text
// behind the frame, else 0.
int QImport_Parse_Record_Head(const char** text, long numbers[], int count, char name[QIMPORT_NAME_SIZE]);
// The same from a named file (the reader of .XPR files).
int QImport_Read_Object_File(QImport_Object* object, const char* path);

// The edit cycle: writes the object into the exchange file when its kind shares
// a bit with mode, starts KX-SEKTA and waits, and reads its answer. Without
// KX-SEKTA the message "INSTALLATIONSFEHLER ?" and null. No answer: the object
// unchanged; an answer: the object (a new one when none was given) with it.
QImport_Object* QImport_Edit_with_Sekta(int mode, QImport_Object* object);
// The same, telling what happened: -1 KX-SEKTA missing (or no exchange file
// name), 0 no answer, 1 an answer was read.
QImport_Object* QImport_Edit_Cycle(int mode, QImport_Object* object, int* answered);

struct QImport_Values_Record {
    int    count;
    double values[QIMPORT_VALUE_MAX];
};

struct QImport_Export {
    const char* name;    // null: the environment's object name, else "QImport"
    int number;          // below 1: 1001
    int node_count, line_count;
    int (*node)(void* data, int index, int* number, double* y, double* z);
    int (*line)(void* data, int index, QImport_Line_Record* line);
    int (*values)(void* data, QImport_Values_Record* values);   // optional
    void* data;
};
struct QImport_Export_Simple {
    const char* name;
    int number;
    int node_count, line_count;
    int (*node)(void* data, int index, int* number, double* y, double* z);
    int (*line)(void* data, int index, int* number, int* a, int* b, double* t);
    void* data;
};
struct QImport_Export_Tables {
    const char* name;
    int number;
    int node_count, line_count;
    const QImport_Node_Entry*    nodes;
    const QImport_Line_Record*   lines;
    const QImport_Values_Record* values;   // optional; used when its count is positive
};

// The model as the object text the exchange file would hold, made in memory
// into a new object; null for a refused description or a getter that failed.
// No file is written: a fixed exchange name beside the component would be
// shared by every position verified at the same time in that folder, and
// one run would read back the model of another.
QImport_Object* QImport_Write_Exchange_File(const QImport_Export* description);
QImport_Object* QImport_Write_Exchange_File_Simple(const QImport_Export_Simple* description);
QImport_Object* QImport_Write_Exchange_Tables(const QImport_Export_Tables* tables);

// Forgets the whole run: every object, the names, the flags (tests).
void QImport_Reset(void);

#endif
