// qimport.cpp - imported-section objects, their file names and the edit cycle
// through KX-SEKTA.
// Owns the doubly linked object list and every object's text. Deleting an
// object first tells the text cursor and the geometry caches, which may point
// at it. The exchange file is read whole into memory before anything is
// parsed; a file larger than QIMPORT_TEXT_MAX bytes is not taken.
#include "profile/qimport.h"

#include "dwqb/dwqb_model.h"
#include "lib/comppath.h"
#include "lib/memhelp.h"
#include "lib/outfile.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"
#include "profile/qimport_geom.h"
#include "profile/qimport_text.h"
#include "profile/profreport.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

static const char SOURCE[] = "KX-SEKTA";
static const char SEKTA_DIRECTORY[] = "KX-SEKTA";
static const char EDITOR[] = "SEKTA.EXE";
static const char MODELLER[] = "Brixtel";
static const char DEFAULT_RECORD_FILE[] = "SEKTA.EIN";
static const char DEFAULT_EXCHANGE_FILE[] = "XPRT.TMP";
static const char DEFAULT_CALLER[] = "KX-BELKO";
static const char DEFAULT_STORE_FILE[] = ".GRQ";
static const char DEFAULT_OBJECT_NAME[] = "QImport";
static const int  DEFAULT_OBJECT_NUMBER = 1001;
static const long QIMPORT_TEXT_MAX = 64L << 20;   // bytes of an object text we take
static const unsigned char FRAME_OPEN = 0xAE;     // « in code page 850
static const unsigned char FRAME_CLOSE = 0xAF;    // »
static const int  BAR_LENGTH = 21;
static const char BAR_CHARACTER = '\xDF';         // upper half block

typedef char File_Name[QIMPORT_FILE_NAME_MAX + 1];

static QImport_Object* s_head;
static QImport_Object* s_tail;
// The default names until a setter or QImport_Reset changes them.
static File_Name s_record_file = "SEKTA.EIN";
static File_Name s_exchange_file = "XPRT.TMP";
static File_Name s_caller_name = "KX-BELKO";
static File_Name s_store_file = ".GRQ";
static int s_enabled;
static int s_modeller = -1;

// ---------------------------------------------------------------------------
// Names and enabling
// ---------------------------------------------------------------------------

static const char* _Set_Name(File_Name slot, const char* name, int plain_file)
{
    if (!name) return nullptr;
    if (strlen(name) > QIMPORT_FILE_NAME_MAX) {
        Profile_Report(SOURCE, nullptr, "Dateiname mit mehr als %d Zeichen abgelehnt: %.40s...",
                       QIMPORT_FILE_NAME_MAX, name);
        return nullptr;
    }
    if (plain_file && strchr(name, '/')) {
        Profile_Report(SOURCE, nullptr, "Dateiname mit Verzeichnis abgelehnt: %s", name);
        return nullptr;
    }
    strcpy(slot, name);
    return slot;
}

const char* QImport_Set_Record_File(const char* name) { return _Set_Name(s_record_file, name, 0); }
const char* QImport_Set_Exchange_File(const char* name) { return _Set_Name(s_exchange_file, name, 1); }
const char* QImport_Set_Caller_Name(const char* name) { return _Set_Name(s_caller_name, name, 0); }
const char* QImport_Set_Store_File(const char* name) { return _Set_Name(s_store_file, name, 1); }

// The directory of the component path joined with the name; 0 when it does not fit.
static int _Beside_Component(const std::string& name, char* path, int size)
{
    const char* dir = Get_Component_Dir();
    if (!path || size < 1 || !dir || !dir[0]) return 0;
    std::string full = std::string(dir) + (dir[strlen(dir) - 1] == '/' ? "" : "/") + name;
    if ((int)full.size() >= size) {
        path[0] = 0;
        return 0;
    }
    strcpy(path, full.c_str());
    return 1;
}

int QImport_Exchange_Path(char* path, int size)
{
    return _Beside_Component(s_exchange_file, path, size);
}

int QImport_Store_Path(int number, char* path, int size)
{
    std::string name = number >= 0 ? std::to_string(number) : std::string();
    return _Beside_Component(name + s_store_file, path, size);
}

int QImport_Record_Path(char* path, int size)
{
    return Make_Component_File_Name(path, s_record_file, size) != nullptr;
}

FILE* QImport_Open_Record_File(const char* mode)
{
    return Open_Component_File(s_record_file, mode);
}

void Enable_QImport(void)
{
    s_enabled = 1;
    DWQB_Model.outline_switch = 1;
}

// The entry of dir named name: the exact name when it exists, else the first
// entry that equals it without regard to case. 0 when there is none.
static int _Entry_As_On_Disk(const std::string& dir, const char* name, int directory, std::string* out)
{
    std::string exact = dir + "/" + name;
    if (access(exact.c_str(), F_OK) == 0) {
        *out = exact;
        return 1;
    }
    DOS_Find_Record record{};
    int found = directory ? DOSFindFirstDirectory(exact.c_str(), &record)
                          : DOSFindFirstFile(exact.c_str(), &record);
    if (found) *out = dir + "/" + record.name;
    DOSFindClose(&record);
    return found;
}

int Sekta_Directory_File(const char* file, char* path, int size)
{
    const char* exec = QUBGetEnv("EXEC");
    if (!exec || !exec[0] || !file) return 0;
    std::string dir, program;
    if (!_Entry_As_On_Disk(exec, SEKTA_DIRECTORY, 1, &dir)) return 0;
    if (!_Entry_As_On_Disk(dir, file, 0, &program)) return 0;
    if (access(program.c_str(), X_OK) != 0) return 0;
    if (path) {
        if ((int)program.size() >= size) return 0;
        strcpy(path, program.c_str());
    }
    return 1;
}

int QImport_Modeller_Available(void)
{
    return Sekta_Directory_File(EDITOR, nullptr, 0) && Sekta_Directory_File(MODELLER, nullptr, 0);
}

int QImport_Modeller_Ready(void)
{
    if (!s_enabled) return 0;
    if (s_modeller < 0) s_modeller = QImport_Modeller_Available();
    return s_modeller;
}

// ---------------------------------------------------------------------------
// The object list
// ---------------------------------------------------------------------------

static void _Set_Object_Name(QImport_Object* object, const char* name)
{
    snprintf(object->name, sizeof object->name, "%-24.24s", name ? name : "");
}

static void _Drop_Text(QImport_Object* object)
{
    QImport_Forget_Cursor(object);
    QImport_Forget_Geometry(object);
    Mem_Free(__FILE__, __LINE__, "qimport", object->text);
    object->text = nullptr;
    object->text_length = 0;
}

static void _Make_Empty(QImport_Object* object)
{
    _Drop_Text(object);
    object->kind = QIMPORT_EMPTY;
    object->name[0] = 0;
}

QImport_Object* QImport_New_Object(void)
{
    QImport_Object* object = static_cast<QImport_Object*>(
        Mem_Calloc(__FILE__, __LINE__, "qimport", 1, (int)sizeof(QImport_Object)));
    if (!object) Memory_Shortage_Abort();
    object->prev = s_tail;
    if (s_tail) s_tail->next = object;
    else s_head = object;
    s_tail = object;
    return object;
}

static int _In_List(const QImport_Object* object)
{
    for (const QImport_Object* o = s_head; o; o = o->next)
        if (o == object) return 1;
    return 0;
}

void QImport_Delete_Object(QImport_Object* object)
{
    if (!object || !_In_List(object)) return;
    if (object->prev) object->prev->next = object->next;
    else s_head = object->next;
    if (object->next) object->next->prev = object->prev;
    else s_tail = object->prev;
    _Drop_Text(object);
    Mem_Free(__FILE__, __LINE__, "qimport", object);
}

static char* _Copy_Text(const char* text, int length)
{
    if (!text || length < 1) return nullptr;
    char* copy = static_cast<char*>(Mem_Malloc(__FILE__, __LINE__, "qimport", length));
    if (!copy) Memory_Shortage_Abort();
    memcpy(copy, text, (size_t)length - 1);
    copy[length - 1] = 0;
    return copy;
}

QImport_Object* QImport_Append_Object(int kind, const char* name, const char* text, int length)
{
    QImport_Object* object = QImport_New_Object();
    object->kind = kind;
    _Set_Object_Name(object, name);
    object->text = _Copy_Text(text, length);
    object->text_length = object->text ? length : 0;
    return object;
}

QImport_Object* QImport_Copy_Object(const QImport_Object* object)
{
    if (!object) return nullptr;
    QImport_Object* copy = QImport_New_Object();
    copy->kind = object->kind;
    memcpy(copy->name, object->name, sizeof copy->name);
    copy->text = _Copy_Text(object->text, object->text_length);
    copy->text_length = copy->text ? object->text_length : 0;
    return copy;
}

QImport_Object* QImport_Add_Reference(QImport_Object* object, int delta)
{
    if (object) object->reference_count += delta;
    return object;
}

void QImport_Free_Unreferenced(void)
{
    QImport_Object* o = s_head;
    while (o) {
        QImport_Object* next = o->next;
        if (o->reference_count == 0) QImport_Delete_Object(o);
        o = next;
    }
}

int QImport_Same_Object(const QImport_Object* a, const QImport_Object* b)
{
    if (!a || !b) return a == b ? 0 : 1;
    if (a->kind != b->kind || a->text_length != b->text_length) return 1;
    if (strncmp(a->name, b->name, sizeof a->name) != 0) return 1;
    if (a->text_length > 0 && (!a->text || !b->text)) return a->text == b->text ? 0 : 1;
    return a->text_length > 0 && memcmp(a->text, b->text, (size_t)a->text_length) != 0 ? 1 : 0;
}

QImport_Object* QImport_Merge_Duplicate(QImport_Object* object)
{
    if (!object) return nullptr;
    for (QImport_Object* o = s_head; o; o = o->next) {
        if (o == object || QImport_Same_Object(o, object) != 0) continue;
        o->reference_count += object->reference_count;
        QImport_Delete_Object(object);
        return o;
    }
    return object;
}

int QImport_Object_Kind(const QImport_Object* object) { return object ? object->kind : 0; }

const char* QImport_Object_Name(const QImport_Object* object)
{
    return object ? object->name : nullptr;
}

int QImport_Object_Count(void)
{
    int n = 0;
    for (const QImport_Object* o = s_head; o; o = o->next) n++;
    return n;
}

int QImport_Object_Index(const QImport_Object* object)
{
    int k = 1;
    for (const QImport_Object* o = s_head; o; o = o->next, k++)
        if (o == object) return k;
    return 0;
}

QImport_Object* QImport_Object_at(int position)
{
    if (position < 1) return nullptr;
    QImport_Object* o = s_head;
    for (int k = 1; o && k < position; k++) o = o->next;
    return o;
}

QImport_Object* QImport_First_Object(void) { return s_head; }

// The new name cut to the frame and padded with blanks, written in place so
// that the text length never changes.
int QImport_Rename_Object(QImport_Object* object, const char* name)
{
    if (!object || !name) return 0;
    _Set_Object_Name(object, name);
    if (!QImport_Find_Block(object, "OBJECT", nullptr)) return 0;
    const char* line = QImport_Next_Line();
    QImport_Forget_Cursor(object);
    if (!line) return 0;
    char* end = object->text + object->text_length - 1;
    char* start = object->text + (line - object->text);
    char* open = static_cast<char*>(memchr(start, FRAME_OPEN, (size_t)(end - start)));
    if (!open) return 0;
    char* inside = open + 1;
    char* close = inside;
    while (close < end && (unsigned char)*close != FRAME_CLOSE) {
        if (*close == '\n') return 0;
        close++;
    }
    if (close >= end || close == inside) return 0;
    const size_t width = (size_t)(close - inside);
    const size_t n = strnlen(name, width);
    memcpy(inside, name, n);
    memset(inside + n, ' ', width - n);
    return 1;
}

// ---------------------------------------------------------------------------
// Reading an object text
// ---------------------------------------------------------------------------

// The whole file into a zero-terminated buffer; null when it cannot be read or
// is too large.
static char* _Read_Whole_File(FILE* file, int* bytes)
{
    if (fseek(file, 0, SEEK_END) != 0) return nullptr;
    long size = ftell(file);
    if (size < 0 || size > QIMPORT_TEXT_MAX || fseek(file, 0, SEEK_SET) != 0) return nullptr;
    char* buffer = static_cast<char*>(Mem_Malloc(__FILE__, __LINE__, "qimport", (int)size + 1));
    if (!buffer) Memory_Shortage_Abort();
    size_t n = fread(buffer, 1, (size_t)size, file);
    buffer[n] = 0;
    *bytes = (int)n;
    return buffer;
}

// The OBJECT record of a text: kind and the framed name of exactly 24
// characters on the lines after the keyword line; 1 when both are there.
static int _Parse_Object_Record(const char* text, int bytes, int* kind, char name[QIMPORT_NAME_SIZE])
{
    QImport_Object probe{};
    probe.text = const_cast<char*>(text);
    probe.text_length = bytes + 1;
    if (!QImport_Find_Block(&probe, "OBJECT", nullptr)) return 0;
    const char* p = QImport_Next_Line();
    QImport_Forget_Cursor(&probe);
    long numbers[3];
    if (!p || !QImport_Parse_Record_Head(&p, numbers, 3, name)) return 0;
    *kind = (int)numbers[0];
    return 1;
}

int QImport_Parse_Record_Head(const char** text, long numbers[], int count, char name[QIMPORT_NAME_SIZE])
{
    const char* p = *text;
    for (int i = 0; i < count; i++) {
        char* after;
        numbers[i] = strtol(p, &after, 10);
        if (after == p) return 0;
        p = after;
    }
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') p++;
    if ((unsigned char)*p != FRAME_OPEN) return 0;
    const char* inside = ++p;
    while (*p && (unsigned char)*p != FRAME_CLOSE && *p != '\n') p++;
    if ((unsigned char)*p != FRAME_CLOSE || p - inside != QIMPORT_NAME_LENGTH) return 0;
    memcpy(name, inside, QIMPORT_NAME_LENGTH);
    name[QIMPORT_NAME_LENGTH] = 0;
    *text = p + 1;
    return 1;
}

int QImport_Read_Object_File(QImport_Object* object, const char* path)
{
    if (!object) return 0;
    _Make_Empty(object);
    FILE* file = path ? QUBOpenFile(path, "rb") : nullptr;
    if (!file) return 0;
    int bytes = 0;
    char* text = _Read_Whole_File(file, &bytes);
    fclose(file);
    int kind;
    char name[QIMPORT_NAME_SIZE];
    if (!text || !_Parse_Object_Record(text, bytes, &kind, name)) {
        Mem_Free(__FILE__, __LINE__, "qimport", text);
        return 0;
    }
    object->kind = kind;
    memcpy(object->name, name, sizeof name);
    object->text = text;
    object->text_length = bytes + 1;
    return 0;
}

int QImport_Read_Exchange_File(QImport_Object* object)
{
    char path[COMP_PATH_SIZE];
    if (!object) return 0;
    if (!QImport_Exchange_Path(path, sizeof path)) {
        _Make_Empty(object);
        return 0;
    }
    return QImport_Read_Object_File(object, path);
}

// ---------------------------------------------------------------------------
// The edit cycle
// ---------------------------------------------------------------------------

static void _Editor_Missing_Message(void)
{
    char bar[BAR_LENGTH + 1];
    memset(bar, BAR_CHARACTER, BAR_LENGTH);
    bar[BAR_LENGTH] = 0;
    Init_Message();
    Fill_Message("INSTALLATIONSFEHLER ?");
    Fill_Message(bar);
    Fill_Message("Das Programm KX-SEKTA");
    Fill_Message("ist nicht verfügbar.");
    Draw_Message();
}

// The exchange file keeps its name, which the editor knows; it is written as
// a new file and renamed into place (lib/outfile.h), so a link of that name
// is replaced and never followed.
static int _Write_Text(const char* path, const QImport_Object* object)
{
    FILE* file = Output_File_Open(path, "Austauschdatei");
    if (!file) return 0;
    size_t n = (size_t)object->text_length - 1;
    if (fwrite(object->text, 1, n, file) != n) {
        Output_File_Abandon(file);
        return 0;
    }
    return Output_File_Commit(file) == 0;
}

QImport_Object* QImport_Edit_Cycle(int mode, QImport_Object* object, int* answered)
{
    char editor[COMP_PATH_SIZE];
    char exchange[COMP_PATH_SIZE];
    int dummy;
    if (!answered) answered = &dummy;
    *answered = -1;
    if (!Sekta_Directory_File(EDITOR, editor, sizeof editor)) {
        // The user's section stays: a missing editor changes no object.
        Profile_Report(SOURCE, nullptr, "das Programm KX-SEKTA ist nicht verfügbar");
        _Editor_Missing_Message();
        return object;
    }
    if (!QImport_Exchange_Path(exchange, sizeof exchange)) {
        Profile_Report(SOURCE, s_exchange_file, "Austauschdatei kann nicht benannt werden");
        return object;
    }
    remove(exchange);
    if (object && object->text && object->text_length > 0 && (mode & object->kind))
        _Write_Text(exchange, object);   // a failure is on standard error
    const std::string mode_text = std::to_string(mode);
    const char* const argv[] = {editor, mode_text.c_str(), exchange, s_caller_name,
                                QImport_Modeller_Ready() ? "1" : "0", nullptr};
    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    KX-SEKTA");
    Fill_Message(" ");
    Set_Message_Symbol(4, 1, 10, 10);
    Show_Message();
    QUBSpawnv(0, editor, argv);
    Quit_Message();
    *answered = 0;
    if (access(exchange, F_OK) != 0) return object;
    if (!object) object = QImport_New_Object();
    QImport_Read_Exchange_File(object);
    *answered = 1;
    return object;
}

QImport_Object* QImport_Edit_with_Sekta(int mode, QImport_Object* object)
{
    return QImport_Edit_Cycle(mode, object, nullptr);
}

// ---------------------------------------------------------------------------
// Writing a line model into the exchange file
// ---------------------------------------------------------------------------

struct Export_Source {
    const char* name;
    int number;
    int node_count, line_count;
    int with_newlines;
    int (*node)(void* data, int index, int* number, double* y, double* z);
    int (*line)(void* data, int index, QImport_Line_Record* line);
    int (*values)(void* data, QImport_Values_Record* values);
    void* data;
};

static int _Write_Model(FILE* f, const Export_Source& s)
{
    const char* name = s.name ? s.name : CurOb_Basicname();
    if (!name) name = DEFAULT_OBJECT_NAME;
    const int number = s.number < 1 ? DEFAULT_OBJECT_NUMBER : s.number;
    if (fprintf(f, "\nOBJECT\n%d %d %d\n«%-24.24s»\n", 1, number - 1, number, name) < 0) return 0;
    if (fprintf(f, "\nNODES %d\n", s.node_count) < 0) return 0;
    for (int i = 0; i < s.node_count; i++) {
        int id;
        double y, z;
        if (!s.node(s.data, i, &id, &y, &z) || fprintf(f, "%d %.6lg %.6lg\n", id, y, z) < 0) return 0;
    }
    if (fprintf(f, "\nLINES %d\n", s.line_count) < 0) return 0;
    for (int i = 0; i < s.line_count; i++) {
        QImport_Line_Record l{};
        if (!s.line(s.data, i, &l)) return 0;
        if (fprintf(f, "%d %d %d %.6lg\n", l.number, l.a, l.b, (l.t_a + l.t_b) / 2) < 0) return 0;
    }
    if (!s.with_newlines) return 1;
    if (fprintf(f, "\nNEWLINES\n") < 0) return 0;
    for (int i = 0; i < s.line_count; i++) {
        QImport_Line_Record l{};
        if (!s.line(s.data, i, &l)) return 0;
        if (fprintf(f, "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n",
                    l.number, l.a, l.b, l.t_a, l.t_b, l.sagitta, l.kind, l.r_al, l.r_ar, l.r_el,
                    l.r_er, l.rot_a, l.rot_b) < 0) {
            return 0;
        }
    }
    if (fprintf(f, " -1\n") < 0) return 0;
    if (!s.values) return 1;
    QImport_Values_Record v{};
    if (!s.values(s.data, &v)) return 0;
    if (fprintf(f, "%d", v.count) < 0) return 0;
    for (int i = 0; i < v.count && i < QIMPORT_VALUE_MAX; i++)
        if (fprintf(f, " %.6lg", v.values[i]) < 0) return 0;
    return fprintf(f, "\n") >= 0;
}

// The object text is written into memory and taken as the object's text, as
// the exchange file's reader would take it: one run's model never goes
// through a file that another run of the same folder could replace.
static QImport_Object* _Export(const Export_Source& s)
{
    if (s.node_count < 1 || s.line_count < 1 || !s.node || !s.line) return nullptr;
    char* text = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&text, &size);
    if (!f) Memory_Shortage_Abort();
    const int written = _Write_Model(f, s);
    if (fclose(f) != 0 || !text) Memory_Shortage_Abort();
    int kind = 0;
    char name[QIMPORT_NAME_SIZE];
    if (!written || size >= (size_t)QIMPORT_TEXT_MAX || !_Parse_Object_Record(text, (int)size, &kind, name)) {
        free(text);
        Profile_Report(SOURCE, nullptr, "das Linienmodell kann nicht als Objekt geschrieben werden");
        return nullptr;
    }
    QImport_Object* object = QImport_New_Object();
    object->kind = kind;
    memcpy(object->name, name, sizeof name);
    object->text = _Copy_Text(text, (int)size + 1);
    object->text_length = (int)size + 1;
    free(text);
    return object;
}

QImport_Object* QImport_Write_Exchange_File(const QImport_Export* d)
{
    if (!d) return nullptr;
    return _Export({d->name, d->number, d->node_count, d->line_count, 1, d->node, d->line,
                    d->values, d->data});
}

static int _Simple_Line(void* data, int index, QImport_Line_Record* line)
{
    const QImport_Export_Simple* d = static_cast<const QImport_Export_Simple*>(data);
    double t = 0;
    if (!d->line(d->data, index, &line->number, &line->a, &line->b, &t)) return 0;
    line->t_a = line->t_b = t;
    return 1;
}

static int _Simple_Node(void* data, int index, int* number, double* y, double* z)
{
    const QImport_Export_Simple* d = static_cast<const QImport_Export_Simple*>(data);
    return d->node(d->data, index, number, y, z);
}

QImport_Object* QImport_Write_Exchange_File_Simple(const QImport_Export_Simple* d)
{
    if (!d || !d->node || !d->line) return nullptr;
    return _Export({d->name, d->number, d->node_count, d->line_count, 0, _Simple_Node,
                    _Simple_Line, nullptr, const_cast<QImport_Export_Simple*>(d)});
}

static int _Table_Node(void* data, int index, int* number, double* y, double* z)
{
    const QImport_Node_Entry& n = static_cast<const QImport_Export_Tables*>(data)->nodes[index];
    *number = n.number;
    *y = n.y;
    *z = n.z;
    return 1;
}

static int _Table_Line(void* data, int index, QImport_Line_Record* line)
{
    *line = static_cast<const QImport_Export_Tables*>(data)->lines[index];
    return 1;
}

static int _Table_Values(void* data, QImport_Values_Record* values)
{
    *values = *static_cast<const QImport_Export_Tables*>(data)->values;
    return 1;
}

QImport_Object* QImport_Write_Exchange_Tables(const QImport_Export_Tables* t)
{
    if (!t || !t->nodes || !t->lines) return nullptr;
    const int with_values = t->values && t->values->count > 0;
    return _Export({t->name, t->number, t->node_count, t->line_count, 1, _Table_Node, _Table_Line,
                    with_values ? _Table_Values : nullptr, const_cast<QImport_Export_Tables*>(t)});
}

void QImport_Reset(void)
{
    while (s_head) QImport_Delete_Object(s_head);
    strcpy(s_record_file, DEFAULT_RECORD_FILE);
    strcpy(s_exchange_file, DEFAULT_EXCHANGE_FILE);
    strcpy(s_caller_name, DEFAULT_CALLER);
    strcpy(s_store_file, DEFAULT_STORE_FILE);
    s_enabled = 0;
    s_modeller = -1;
    QImport_Forget_Cursor(nullptr);
    QImport_Forget_Geometry(nullptr);
}
