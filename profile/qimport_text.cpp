// qimport_text.cpp - keyword blocks, record lines and values of a section
// object text, and the records of its NODES, LINES and NEWLINES blocks, which
// every reader of a line section takes from here. The cursor is kept as the object and an offset into its text,
// so that a text that is replaced or freed leaves no dangling pointer.
#include "profile/qimport_text.h"

#include <cstdio>
#include <cstring>

static const QImport_Object* s_cursor_object;
static int s_cursor = -1;   // offset of the next line, -1 for none

// Bytes of the text without its terminator.
static int _Text_Size(const QImport_Object* object)
{
    if (!object || !object->text || object->text_length < 1) return 0;
    return object->text_length - 1;
}

// Offset of the line after the one at offset, or -1 when there is none.
static int _Next_Line_Start(const QImport_Object* object, int offset)
{
    const int size = _Text_Size(object);
    const char* feed = static_cast<const char*>(
        memchr(object->text + offset, '\n', (size_t)(size - offset)));
    return feed ? (int)(feed - object->text) + 1 : -1;
}

// Copies the line at offset (to its line feed or the text's end) into buffer.
static void _Copy_Line(const QImport_Object* object, int offset, char* buffer, int size)
{
    const int text_size = _Text_Size(object);
    int n = 0;
    while (offset + n < text_size && object->text[offset + n] != '\n' && n < size - 1) {
        buffer[n] = object->text[offset + n];
        n++;
    }
    buffer[n] = 0;
}

// Offset of the first line that begins with key (over key_length bytes),
// searched after a line feed, or -1.
static int _Find_Line(const QImport_Object* object, const char* key, int key_length, int from)
{
    const int size = _Text_Size(object);
    for (int i = from; i < size; i++) {
        if (object->text[i] != '\n') continue;
        if (size - (i + 1) >= key_length && memcmp(object->text + i + 1, key, (size_t)key_length) == 0) {
            return i + 1;
        }
    }
    return -1;
}

int QImport_Find_Block(const QImport_Object* object, const char* keyword, int* count)
{
    if (!keyword || _Text_Size(object) == 0) return 0;
    const int length = (int)strlen(keyword);
    const int line = _Find_Line(object, keyword, length, 0);
    if (line < 0) return 0;
    if (count) {
        char rest[QIMPORT_LINE_SIZE];
        _Copy_Line(object, line + length, rest, sizeof rest);
        int value;
        if (sscanf(rest, "%d", &value) == 1) *count = value;
    }
    s_cursor_object = object;
    s_cursor = _Next_Line_Start(object, line);
    return 1;
}

const char* QImport_Next_Line(void)
{
    const QImport_Object* object = s_cursor_object;
    if (s_cursor < 0 || s_cursor >= _Text_Size(object)) return nullptr;
    const char* line = object->text + s_cursor;
    s_cursor = _Next_Line_Start(object, s_cursor);
    return line;
}

int QImport_Next_Record(char* buffer, int size)
{
    if (!buffer || size < 1) return 0;
    const QImport_Object* object = s_cursor_object;
    const int offset = s_cursor;
    if (!QImport_Next_Line()) return 0;
    _Copy_Line(object, offset, buffer, size);
    return 1;
}

void QImport_Forget_Cursor(const QImport_Object* object)
{
    if (object && object != s_cursor_object) return;
    s_cursor_object = nullptr;
    s_cursor = -1;
}

// The first four bytes of the line at offset against the key's first four,
// the key's terminator taking part when it is shorter.
static int _Key_Matches(const QImport_Object* object, int offset, const char* key)
{
    const int size = _Text_Size(object);
    int ended = 0;
    for (int j = 0; j < 4; j++) {
        const char k = ended ? 0 : key[j];
        if (!k) ended = 1;
        const char c = offset + j < size && object->text[offset + j] != '\n' ? object->text[offset + j] : 0;
        if (c != k) return 0;
        if (!c) return 1;
    }
    return 1;
}

int QImport_Find_Value(const QImport_Object* object, const char* key, double* value)
{
    if (!key || _Text_Size(object) == 0) return 0;
    const int block = _Find_Line(object, "VALUES", 6, 0);
    if (block < 0) return 0;
    for (int line = _Next_Line_Start(object, block); line >= 0; line = _Next_Line_Start(object, line)) {
        if (!_Key_Matches(object, line, key)) continue;
        char text[QIMPORT_LINE_SIZE];
        _Copy_Line(object, line, text, sizeof text);
        double v;
        if (strlen(text) < 4 || sscanf(text + 4, "%lf", &v) != 1) return 0;
        if (value) *value = v;
        return 1;
    }
    return 0;
}

// ---- records of the blocks ------------------------------------------------------

int QImport_Read_Nodes(const QImport_Object* object, std::vector<QImport_Node_Entry>* nodes)
{
    int n = 0;
    char line[QIMPORT_LINE_SIZE];
    if (!nodes || !QImport_Find_Block(object, "NODES", &n)) return 0;
    for (int i = 0; i < n; i++) {
        QImport_Node_Entry node;
        if (!QImport_Next_Record(line, sizeof line) || sscanf(line, "%d%lf%lf", &node.number, &node.y, &node.z) != 3)
            return 0;
        nodes->push_back(node);
    }
    return 1;
}

int QImport_Read_Lines(const QImport_Object* object, std::vector<QImport_Plain_Line>* lines)
{
    int m = 0;
    char line[QIMPORT_LINE_SIZE];
    if (!lines || !QImport_Find_Block(object, "LINES", &m)) return 0;
    for (int i = 0; i < m; i++) {
        QImport_Plain_Line l;
        if (!QImport_Next_Record(line, sizeof line) || sscanf(line, "%d%d%d%lf", &l.number, &l.a, &l.b, &l.t) != 4)
            return 0;
        lines->push_back(l);
    }
    return 1;
}

int QImport_Node_Position(const std::vector<QImport_Node_Entry>& nodes, int number)
{
    for (size_t k = 0; k < nodes.size(); k++)
        if (nodes[k].number == number) return (int)k;
    return -1;
}

int QImport_Parse_Newline(const char* record, QImport_Line_Record* l)
{
    if (!record || !l) return -1;
    int unused[3];
    const int read = sscanf(record, "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d%lf%lf", &l->number, &l->a, &l->b,
                            &unused[0], &unused[1], &l->t_a, &l->t_b, &l->sagitta, &l->kind, &l->r_al,
                            &l->r_ar, &l->r_el, &l->r_er, &unused[2], &l->rot_a, &l->rot_b);
    if (read >= 1 && l->number < 0) return 0;
    // A flag of 0 in field 14 ends the record: its end faces are square.
    if (read == 14 && unused[2] == 0) {
        l->rot_a = l->rot_b = 0;
        return 1;
    }
    return read == 16 ? 1 : -1;
}

// Level rules: none without a value or a level of 0 or less; values 1, 2 and
// 5 to 10 for a level of 10 or more with all ten; values 1 and 2 for a level
// of 2 or more with at least two; else value 1.
static int _FEM_Flags(int level, int present)
{
    if (present < 1 || level <= 0) return 0;
    if (level >= 10 && present == QIMPORT_VALUE_MAX) return 4 | 8 | 32;
    if (level >= 2 && present >= 2) return 4 | 8;
    return 4;
}

int QImport_Read_FEM_Values(const QImport_Object* object, QImport_FEM_Values* out)
{
    if (!out) return 0;
    *out = QImport_FEM_Values{};
    if (!QImport_Find_Block(object, "FEMVALUES", nullptr)) return 0;
    char line[QIMPORT_LINE_SIZE];
    if (!QImport_Next_Record(line, sizeof line)) return 1;
    double v[QIMPORT_VALUE_MAX] = {};
    int level = 0;
    int n = sscanf(line, "%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &level, &v[0], &v[1], &v[2], &v[3],
                   &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]);
    const int present = n > 1 ? n - 1 : 0;
    out->flags = _FEM_Flags(level, present);
    if (out->flags & 4) out->value[0] = v[0];
    if (out->flags & 8) out->value[1] = v[1];
    if (out->flags & 32) {
        for (int i = 4; i < QIMPORT_VALUE_MAX; i++) out->value[i] = v[i];
    }
    return 1;
}
