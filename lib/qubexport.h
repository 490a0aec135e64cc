// qubexport.h - exchange objects of the QXP format.
// The environment's programs exchange members, cuts, placements and results as
// text files of blocks of exchange objects. An object is a parameter set with
// an optional comment and optional type data; the library knows one type
// (code 1: flags and a value set). Keyed result records live in qubkeyed.h.
#ifndef KX_LIB_QUBEXPORT_H
#define KX_LIB_QUBEXPORT_H

#include <cstdio>

#include "lib/ptrarr.h"
#include "lib/qubparam.h"

// Header types the library itself uses.
static const int QUBEXPORT_END_OF_BLOCK = 1;
static const int QUBEXPORT_FILE_HEADER  = 2;
static const int QUBEXPORT_PLACED_CUT   = 3;   // placement from doubles 1 to 13
static const int QUBEXPORT_PLACED_FRAME = 4;   // placement from doubles 0 to 11

struct QUBExport_Type;

struct QUBExport_Object {
    QUBParam_Header       head;
    QUBParam_Values       values;
    const QUBExport_Type* type;        // null: no type data
    void*                 type_data;   // owned; made, read, written and freed by the type
    char*                 comment;     // owned heap text or null
};

struct QUBExport_Type {
    int   code;
    void* (*create)(QUBExport_Object* object);
    void  (*destroy)(void* data, const QUBExport_Type* type);
    void* (*read)(FILE* stream, QUBExport_Object* object);
    int   (*write)(FILE* stream, void* data, const QUBExport_Type* type);
};

// Type data of type code 1; bit 1 of the flags says the values are present.
struct QUBExport_Type1_Data {
    int             flags;
    QUBParam_Values values;
};

// Origin x, y, z, then a 3 by 3 matrix row by row.
struct QUBExport_Placement {
    double origin[3];
    double matrix[3][3];
};

// Exchanged with the type-1 data of an object of header type 3.
struct QUBExport_Object_Details {
    int         ints[5];
    double      doubles[8];
    const char* text;   // not owned
};

// The caller's exchange container; the library only searches its objects.
struct QUBExport_Container {
    PtrArr objects;   // of QUBExport_Object*
};

const QUBExport_Type* QUBExport_Type1(void);

// An object owns its header texts, its value set, its comment and its type
// data. The objects that New_*, Read_QUBExport_Object and
// Read_QUBExport_Header_Object return belong to the caller, who gives each
// back with Free_QUBExport_Object; a failed read returns null and keeps nothing.
QUBExport_Object* New_QUBExport_Object(int type, int number, int id, const char* name,
                                       int typed, void* type_data);
void              Free_QUBExport_Object(QUBExport_Object* object);
QUBExport_Object* Read_QUBExport_Object(FILE* stream);
int               Write_QUBExport_Object(FILE* stream, const QUBExport_Object* object);
QUBExport_Object* New_QUBExportObject_Header(void);
QUBExport_Object* Read_QUBExport_Header_Object(FILE* stream);
int               Write_QUBExport_Header_Object(FILE* stream, const QUBExport_Object* object);
int               Write_End_Of_QUBExportBlock(FILE* stream, int number);

int         Set_QUBExport_Object_Comment(QUBExport_Object* object, const char* text);
const char* Get_QUBExport_Object_Comment(const QUBExport_Object* object);
int         Get_QUBExport_Object_Int(const QUBExport_Object* object, int type, int index);
double      Get_QUBExport_Object_Double(const QUBExport_Object* object, int type, int index);
const char* Get_QUBExport_Object_String(const QUBExport_Object* object, int type, int index);
int         Get_QUBExport_Object_Int2(const QUBExport_Object* object);
// Mode 2: rotation about the local x axis only; mode 1: the matrix turned by
// the angle; other modes: the matrix as stored.
int Get_QUBExport_Placement(const QUBExport_Object* object, QUBExport_Placement* placement,
                            int mode, int transpose);
int Get_QUBExport_Object_Details(const QUBExport_Object* object,
                                 QUBExport_Object_Details* details);
int Set_QUBExport_Object_Details(QUBExport_Object* object,
                                 const QUBExport_Object_Details* details);

// key: {id, header type}
QUBExport_Object* Find_QUBExportParam_Obj(const int key[2], const QUBExport_Container* container);
QUBExport_Object* Find_QUBExport_Object(int type, int id, const QUBExport_Container* container);

const char* QUBExport_Block_Name(int index);
int         Write_QUBExport_Block_Mark(FILE* stream, int index);
int         Seek_QUBExport_Block(FILE* stream, int index, int rewind_first);

#endif
