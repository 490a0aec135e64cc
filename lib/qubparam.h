// qubparam.h - parameter sets and text blocks of the exchange format.
// Every exchange object is a header (type, number, id, name, comment) and an
// untyped value set (integers, doubles, texts) whose meaning the object type
// fixes. Comments travel as TXB blocks: the length, then quoted chunks of 100
// bytes in which byte 1 stands for a line end. All texts are code page 850.
#ifndef KX_LIB_QUBPARAM_H
#define KX_LIB_QUBPARAM_H

#include <cstdio>

// Longest text a quoted field of a set (header name, value text) may hold;
// the writer refuses longer ones, the reader refuses longer ones on file.
static const int QUBPARAM_MAX_TEXT = 65535;
// Longest comment a TXB block may carry (100000 chunks of 100 bytes).
static const int QUBPARAM_MAX_TXB_LENGTH = 10000000;
// Most integers, doubles or texts one value set may hold on file.
static const int QUBPARAM_MAX_VALUES = 1000000;

struct QUBParam_Header {
    int   type;      // object type code, written in hexadecimal
    int   number;    // running number within its kind
    int   id;        // identifier in its application
    char* name;      // Mem_ heap text or null
    char* comment;   // C heap text or null; may hold newlines
};

// A value set owns its three arrays and every text in them; whoever holds the
// set gives them back with Free_QUBParam_Values (Clear_QUBParam_Values only
// zeroes the entries and frees the texts, the arrays stay).
struct QUBParam_Values {
    int     n_ints;
    int     n_doubles;
    int     n_strings;
    int*    ints;      // null while n_ints is 0
    double* doubles;   // null while n_doubles is 0
    char**  strings;   // null while n_strings is 0; each slot null or a heap text
};

int  Init_QUBParam_Header(QUBParam_Header* header);
int  Set_QUBParam_Header(int type, int number, int id, const char* name, QUBParam_Header* header);
int  Set_QUBParam_Header_Comment(char* text, QUBParam_Header* header);
void Free_QUBParam_Header(QUBParam_Header* header);
int  Read_QUBParam_Header(FILE* stream, QUBParam_Header* header);
int  Write_QUBParam_Header(FILE* stream, const QUBParam_Header* header);

int  Init_QUBParam_Values(QUBParam_Values* values);
int  Resize_QUBParam_Values(QUBParam_Values* values, int n_ints, int n_doubles, int n_strings);
void Clear_QUBParam_Values(QUBParam_Values* values);
void Free_QUBParam_Values(QUBParam_Values* values);
int  Copy_QUBParam_Values(QUBParam_Values* target, const QUBParam_Values* source);
int  QUBParam_Values_Nonzero(const QUBParam_Values* values);
int         Get_QUBParam_Int(const QUBParam_Values* values, int index);
double      Get_QUBParam_Double(const QUBParam_Values* values, int index);
const char* Get_QUBParam_String(const QUBParam_Values* values, int index);
int  Get_QUBParam_Value_Arrays(const QUBParam_Values* values,
                               int* ints, const int* int_defaults, int n_ints,
                               double* doubles, const double* double_defaults, int n_doubles,
                               const char** strings, const char* const* string_defaults,
                               int n_strings);
// Each kind: source values, optional source map, count, optional target map;
// a null source array stores nothing of its kind.
int  Set_QUBParam_Values_Mapped(QUBParam_Values* values,
                                const int* ints, const int* int_source_map, int n_ints,
                                const int* int_target_map,
                                const double* doubles, const int* double_source_map,
                                int n_doubles, const int* double_target_map,
                                const char* const* strings, const int* string_source_map,
                                int n_strings, const int* string_target_map);
// Flags bit 1: size the arrays by the counts on file instead of the arguments.
// The set is taken as empty and zeroed first: arrays it still holds are not
// freed (free them first, or they are lost). Counts on file are bounded by
// the bytes left in a seekable stream (each value takes at least one) before
// anything is allocated. Afterwards, read or not, the caller owns whatever
// the set holds and frees it with Free_QUBParam_Values.
int  Read_QUBParam_Values(FILE* stream, int n_ints, int n_doubles, int n_strings,
                          QUBParam_Values* values, int flags);
int  Write_QUBParam_Values(FILE* stream, const QUBParam_Values* values);

// Result of the last formatted write: positive when written, 0 when the text
// cannot be carried (too long, byte 1 or the closing guillemet), negative on a
// failed write.
int   Write_TXB_Block(FILE* stream, const char* text);
char* Read_TXB_Block(FILE* stream);
// Read_TXB_Block with a verdict: 1 when a well-formed block was read (*text is
// null for an empty one), 0 when no block stands there, its length is out of
// bounds or the memory cannot be had.
int   Read_TXB_Block_Into(FILE* stream, char** text);

// Checks made before anything is written, so that a refused object leaves no
// half-written record behind: 1 when the writers can carry everything.
int QUBParam_Header_Writable(const QUBParam_Header* header);
int QUBParam_Values_Writable(const QUBParam_Values* values);
int QUBParam_TXB_Writable(const char* text);

#endif
