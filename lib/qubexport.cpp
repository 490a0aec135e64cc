// qubexport.cpp - exchange objects of the QXP format.
// An object on file: an empty line, its header (with the header comment as a
// TXB block and "#EOC"), the type word (type code, plus 0x10000000 when an
// object comment follows), its values, the object comment ending in
// "#QXP_OBJECT_EOC", and the type data ending in "#QXP_OBJECT_EOD", so that a
// reader can skip the data of types it does not know.
// An object owns its header texts, values, comment and type data; the type
// data is made, read, written and freed only through its type. A refused or
// failed object leaves nothing allocated; the writer checks every text before
// it writes the first byte, so a refused object leaves no partial record.
#include "lib/qubexport.h"

#include <cmath>
#include <cstring>

#include "lib/memhelp.h"
#include "lib/textbuf.h"
#include "lib/textfile.h"
#include "platform/qeltwin.h"

static const int TYPE_WORD_COMMENT = 0x10000000;
static const int FILE_HEADER_TEXTS = 6;
static const double ANGLE_ZERO = 1e-10;   // radians; smaller angles turn nothing

// The end-of-block object, made on first use and kept for the run.
static QUBExport_Object* s_end_object = nullptr;

// ---------------------------------------------------------------------------
// Type 1: flags and a value set
// ---------------------------------------------------------------------------

static void* _Type1_New(QUBExport_Object* object)
{
    if (!object) return nullptr;
    return Mem_Calloc(__FILE__, __LINE__, "null", 1, (int)sizeof(QUBExport_Type1_Data));
}

static void _Type1_Delete(void* data, const QUBExport_Type*)
{
    QUBExport_Type1_Data* type_data = (QUBExport_Type1_Data*)data;
    if (!type_data) return;
    Free_QUBParam_Values(&type_data->values);
    Mem_Free(__FILE__, __LINE__, "null", type_data);
}

static void* _Type1_Read(FILE* stream, QUBExport_Object* object)
{
    QUBExport_Type1_Data* data = (QUBExport_Type1_Data*)_Type1_New(object);
    if (!data) return nullptr;
    if (Read_Ints(stream, &data->flags, 1) != 1 ||
        ((data->flags & 1) && !Read_QUBParam_Values(stream, 0, 0, 0, &data->values, 1))) {
        _Type1_Delete(data, nullptr);
        return nullptr;
    }
    return data;
}

// Missing data (a failed read) is written as flags 0, which reads back as empty.
static int _Type1_Write(FILE* stream, void* data, const QUBExport_Type*)
{
    const QUBExport_Type1_Data* type_data = (const QUBExport_Type1_Data*)data;
    int flags = type_data ? type_data->flags : 0;
    if (fprintf(stream, "%d\n", flags) < 0) return 0;
    return !(flags & 1) || Write_QUBParam_Values(stream, &type_data->values);
}

static const QUBExport_Type TYPE1 = {1, _Type1_New, _Type1_Delete, _Type1_Read, _Type1_Write};

const QUBExport_Type* QUBExport_Type1(void)
{
    return &TYPE1;
}

// The type-1 data of an object, or null.
static QUBExport_Type1_Data* _Type1_Data(const QUBExport_Object* object)
{
    if (!object || object->type != &TYPE1) return nullptr;
    return (QUBExport_Type1_Data*)object->type_data;
}

// ---------------------------------------------------------------------------
// Objects
// ---------------------------------------------------------------------------

QUBExport_Object* New_QUBExport_Object(int type, int number, int id, const char* name,
                                       int typed, void* type_data)
{
    QUBExport_Object* object =
        (QUBExport_Object*)Mem_Calloc(__FILE__, __LINE__, "null", 1, (int)sizeof(QUBExport_Object));
    if (!object) return nullptr;
    if (!Set_QUBParam_Header(type, number, id, name, &object->head)) {
        Free_QUBExport_Object(object);
        return nullptr;
    }
    if (typed == 1) {
        void* data = type_data ? type_data : TYPE1.create(object);
        if (!data) {
            Free_QUBExport_Object(object);
            return nullptr;
        }
        object->type = &TYPE1;
        object->type_data = data;
    }
    return object;
}

void Free_QUBExport_Object(QUBExport_Object* object)
{
    if (!object) return;
    if (object->type && object->type_data) object->type->destroy(object->type_data, object->type);
    Free_QUBParam_Header(&object->head);
    Free_QUBParam_Values(&object->values);
    Free_Text_Buffer(object->comment);
    Mem_Free(__FILE__, __LINE__, "null", object);
}

// Reading an exchange object, after its type word: values, and behind them the object comment when the type
// word announces one. 0 for a malformed item.
static int _Read_Object_Body(FILE* stream, QUBExport_Object* object, int with_comment)
{
    if (!Read_QUBParam_Values(stream, 0, 0, 0, &object->values, 1)) return 0;
    if (!with_comment) return 1;
    if (!Read_TXB_Block_Into(stream, &object->comment)) return 0;
    Seek_Key_Line(stream, "#QXP_OBJECT_EOC", 0);
    return 1;
}

QUBExport_Object* Read_QUBExport_Object(FILE* stream)
{
    if (!stream) return nullptr;
    QUBExport_Object* object =
        (QUBExport_Object*)Mem_Calloc(__FILE__, __LINE__, "null", 1, (int)sizeof(QUBExport_Object));
    if (!object) return nullptr;
    int word;
    if (!Read_QUBParam_Header(stream, &object->head) || Read_Ints(stream, &word, 1) != 1 ||
        !_Read_Object_Body(stream, object, (word & TYPE_WORD_COMMENT) != 0)) {
        Free_QUBExport_Object(object);
        return nullptr;
    }
    int code = word & ~TYPE_WORD_COMMENT;
    if (code == TYPE1.code) {
        object->type = &TYPE1;
        object->type_data = TYPE1.read(stream, object);
    }
    if (code != 0) Seek_Key_Line(stream, "#QXP_OBJECT_EOD", 0);
    return object;
}

// Everything the writer will put on file can be carried by the format.
static int _Object_Writable(const QUBExport_Object* object)
{
    const QUBExport_Type1_Data* data = _Type1_Data(object);
    return QUBParam_Header_Writable(&object->head) && QUBParam_Values_Writable(&object->values) &&
           QUBParam_TXB_Writable(object->comment) &&
           (!data || !(data->flags & 1) || QUBParam_Values_Writable(&data->values));
}

static int _Write_Object_Tail(FILE* stream, const QUBExport_Object* object)
{
    if (object->comment) {
        if (Write_TXB_Block(stream, object->comment) <= 0) return 0;
        if (fprintf(stream, "#QXP_OBJECT_EOC\n") <= 0) return 0;
    }
    if (!object->type) return 1;
    if (!object->type->write(stream, object->type_data, object->type)) return 0;
    return object->type->code == 0 || fprintf(stream, "\n#QXP_OBJECT_EOD\n") > 0;
}

int Write_QUBExport_Object(FILE* stream, const QUBExport_Object* object)
{
    if (!stream || !object || !_Object_Writable(object)) return 0;
    int word = (object->type ? object->type->code : 0) | (object->comment ? TYPE_WORD_COMMENT : 0);
    if (fprintf(stream, "\n") < 0) return 0;
    if (!Write_QUBParam_Header(stream, &object->head)) return 0;
    if (fprintf(stream, "%d\n", word) < 0) return 0;
    if (!Write_QUBParam_Values(stream, &object->values)) return 0;
    return _Write_Object_Tail(stream, object);
}

// Copies an environment text into a value slot; a null text stays null.
static int _Set_Text(QUBParam_Values* values, int index, const char* text)
{
    if (!text) return 1;
    values->strings[index] = Mem_Strdup(__FILE__, __LINE__, "null", text);
    return values->strings[index] != nullptr;
}

QUBExport_Object* New_QUBExportObject_Header(void)
{
    QUBExport_Object* object =
        New_QUBExport_Object(QUBEXPORT_FILE_HEADER, 1, 0, "QUBExportObject_Header", 0, nullptr);
    if (!object) return nullptr;
    QUBParam_Values* values = &object->values;
    if (!Resize_QUBParam_Values(values, 3, 0, FILE_HEADER_TEXTS)) {
        Free_QUBExport_Object(object);
        return nullptr;
    }
    values->ints[0] = 1;
    values->ints[1] = CurOb_Application_Number();
    values->ints[2] = CurOb_Object_Id();
    const char* texts[FILE_HEADER_TEXTS] = {
        CurOb_Filername(),    CurOb_Basicname(),     CurOb_Suffixname(),
        CurOb_Programname(),  CurOb_Programstring(), CurOb_Versionstring(),
    };
    for (int i = 0; i < FILE_HEADER_TEXTS; i++) {
        if (!_Set_Text(values, i, texts[i])) {
            Free_QUBExport_Object(object);
            return nullptr;
        }
    }
    return object;
}

QUBExport_Object* Read_QUBExport_Header_Object(FILE* stream)
{
    QUBExport_Object* object = Read_QUBExport_Object(stream);
    if (!object) return nullptr;
    const QUBParam_Values* values = &object->values;
    if (object->head.type != QUBEXPORT_FILE_HEADER || values->n_ints != 3 ||
        values->n_doubles != 0 || values->n_strings != FILE_HEADER_TEXTS) {
        Free_QUBExport_Object(object);
        return nullptr;
    }
    return object;
}

int Write_QUBExport_Header_Object(FILE* stream, const QUBExport_Object* object)
{
    if (object) return Write_QUBExport_Object(stream, object);
    QUBExport_Object* header = New_QUBExportObject_Header();
    if (!header) return 0;
    int result = Write_QUBExport_Object(stream, header);
    Free_QUBExport_Object(header);
    return result;
}

int Write_End_Of_QUBExportBlock(FILE* stream, int number)
{
    if (!s_end_object)
        s_end_object = New_QUBExport_Object(QUBEXPORT_END_OF_BLOCK, 0, -1, "End_Of_QUBExportBlock",
                                           0, nullptr);
    if (!s_end_object) return 0;
    s_end_object->head.number = number;
    return Write_QUBExport_Object(stream, s_end_object);
}

// ---------------------------------------------------------------------------
// Comment and values
// ---------------------------------------------------------------------------

int Set_QUBExport_Object_Comment(QUBExport_Object* object, const char* text)
{
    if (!object) return 0;
    char* copy = nullptr;
    if (text && !(copy = New_Text_Buffer(text, (int)strlen(text)))) return 0;
    Free_Text_Buffer(object->comment);
    object->comment = copy;
    return 1;
}

const char* Get_QUBExport_Object_Comment(const QUBExport_Object* object)
{
    return object ? object->comment : nullptr;
}

// The object's own values answer only for typed objects of the asked header type.
static const QUBParam_Values* _Typed_Values(const QUBExport_Object* object, int type)
{
    if (!object || !object->type_data || object->head.type != type) return nullptr;
    return &object->values;
}

int Get_QUBExport_Object_Int(const QUBExport_Object* object, int type, int index)
{
    return Get_QUBParam_Int(_Typed_Values(object, type), index);
}

double Get_QUBExport_Object_Double(const QUBExport_Object* object, int type, int index)
{
    return Get_QUBParam_Double(_Typed_Values(object, type), index);
}

const char* Get_QUBExport_Object_String(const QUBExport_Object* object, int type, int index)
{
    return Get_QUBParam_String(_Typed_Values(object, type), index);
}

int Get_QUBExport_Object_Int2(const QUBExport_Object* object)
{
    if (!object) return 0;
    if (object->head.type != QUBEXPORT_PLACED_CUT && object->head.type != QUBEXPORT_PLACED_FRAME)
        return 0;
    return Get_QUBParam_Int(&object->values, 2);
}

// ---------------------------------------------------------------------------
// Placement and details
// ---------------------------------------------------------------------------

static void _Default_Placement(QUBExport_Placement* placement)
{
    memset(placement, 0, sizeof *placement);
    for (int i = 0; i < 3; i++) placement->matrix[i][i] = 1.0;
}

// Header type 3: origin from doubles 1 to 3, then the orientation by mode.
// Mode 2 is a pure rotation about the local x axis by double 13; mode 1 turns
// the y and z columns of the stored matrix (doubles 4 to 12) by that angle:
// y' = cos a y - sin a z, z' = sin a y + cos a z, row by row.
static void _Cut_Placement(const QUBParam_Values* values, QUBExport_Placement* placement, int mode)
{
    for (int i = 0; i < 3; i++) placement->origin[i] = Get_QUBParam_Double(values, 1 + i);
    double angle = Get_QUBParam_Double(values, 13);
    double c = cos(angle);
    double s = sin(angle);
    if (mode == 2) {
        if (fabs(angle) <= ANGLE_ZERO) return;
        double rows[3][3] = {{1.0, 0.0, 0.0}, {0.0, c, s}, {0.0, -s, c}};
        memcpy(placement->matrix, rows, sizeof rows);
        return;
    }
    for (int i = 0; i < 9; i++) placement->matrix[i / 3][i % 3] = Get_QUBParam_Double(values, 4 + i);
    if (mode != 1 || fabs(angle) <= ANGLE_ZERO) return;
    for (double* row : placement->matrix) {
        double second = row[1];
        double third = row[2];
        row[1] = c * second - s * third;
        row[2] = s * second + c * third;
    }
}

int Get_QUBExport_Placement(const QUBExport_Object* object, QUBExport_Placement* placement,
                            int mode, int transpose)
{
    if (!placement) return 0;
    _Default_Placement(placement);
    if (!object) return 0;
    if (object->head.type == QUBEXPORT_PLACED_CUT) {
        _Cut_Placement(&object->values, placement, mode);
    } else if (object->head.type == QUBEXPORT_PLACED_FRAME) {
        for (int i = 0; i < 3; i++) placement->origin[i] = Get_QUBParam_Double(&object->values, i);
        for (int i = 0; i < 9; i++)
            placement->matrix[i / 3][i % 3] = Get_QUBParam_Double(&object->values, 3 + i);
    }
    if (transpose == 1) {
        for (int i = 0; i < 3; i++) {
            for (int j = i + 1; j < 3; j++) {
                double swap = placement->matrix[i][j];
                placement->matrix[i][j] = placement->matrix[j][i];
                placement->matrix[j][i] = swap;
            }
        }
    }
    return 1;
}

int Get_QUBExport_Object_Details(const QUBExport_Object* object,
                                 QUBExport_Object_Details* details)
{
    if (!details) return 0;
    memset(details, 0, sizeof *details);
    if (!object || !object->type_data) return 0;
    const QUBExport_Type1_Data* data = _Type1_Data(object);
    if (!data || object->head.type != QUBEXPORT_PLACED_CUT || !(data->flags & 1)) return 1;
    for (int i = 0; i < 5; i++) details->ints[i] = Get_QUBParam_Int(&data->values, i);
    for (int i = 0; i < 8; i++) details->doubles[i] = Get_QUBParam_Double(&data->values, i);
    details->text = Get_QUBParam_String(&data->values, 0);
    return 1;
}

// Without details the eight doubles keep what they hold: no reader looks at
// them while bit 1 of the flags is clear.
int Set_QUBExport_Object_Details(QUBExport_Object* object,
                                 const QUBExport_Object_Details* details)
{
    QUBExport_Type1_Data* data = _Type1_Data(object);
    if (!data || object->head.type != QUBEXPORT_PLACED_CUT) return 0;
    QUBParam_Values* values = &data->values;
    if (details) {
        data->flags |= 1;
        return Set_QUBParam_Values_Mapped(values, details->ints, nullptr, 5, nullptr,
                                          details->doubles, nullptr, 8, nullptr,
                                          &details->text, nullptr, 1, nullptr);
    }
    data->flags &= ~1;
    const int zeros[5] = {0, 0, 0, 0, 0};
    const char* const no_text[1] = {nullptr};
    return Set_QUBParam_Values_Mapped(values, zeros, nullptr, 5, nullptr, nullptr, nullptr, 0,
                                      nullptr, no_text, nullptr, 1, nullptr);
}

// ---------------------------------------------------------------------------
// Searches
// ---------------------------------------------------------------------------

// key: {id, header type}
static int _Match_Object(const void* item, const void* key)
{
    const QUBExport_Object* object = (const QUBExport_Object*)item;
    const int* id_type = (const int*)key;
    return object && object->head.id == id_type[0] && object->head.type == id_type[1];
}

QUBExport_Object* Find_QUBExport_Object(int type, int id, const QUBExport_Container* container)
{
    if (!container) return nullptr;
    const int key[2] = {id, type};
    int index;
    return (QUBExport_Object*)PtrArr_Find(&container->objects, key, _Match_Object, &index);
}

QUBExport_Object* Find_QUBExportParam_Obj(const int key[2], const QUBExport_Container* container)
{
    if (!key) return nullptr;
    QUBExport_Object* object = Find_QUBExport_Object(key[1], key[0], container);
    if (!object) printf("Find_QUBExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key[1], key[0]);
    return object;
}

// ---------------------------------------------------------------------------
// Blocks
// ---------------------------------------------------------------------------

const char* QUBExport_Block_Name(int index)
{
    static const char* const names[] = {"#QXP_??????", "#QXP_HEADER", "#QXP_EINWNCHW",
                                        "#QXP_OBJECTS", "#QXP_PARAM"};
    if (index < 1 || index > 4) return names[0];
    return names[index];
}

int Write_QUBExport_Block_Mark(FILE* stream, int index)
{
    if (!stream) return 0;
    return fprintf(stream, "\n%s\n", QUBExport_Block_Name(index)) > 0;
}

int Seek_QUBExport_Block(FILE* stream, int index, int rewind_first)
{
    return Seek_Key_Line(stream, QUBExport_Block_Name(index), rewind_first);
}
