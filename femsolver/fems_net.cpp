// fems_net.cpp - reading the net file into the solver's node and element arrays.
// The file is untrusted: counts are checked against the file's size before the
// arrays are taken, and the records are read with the strict field readers, one
// record a line as the mesh generator writes them: an integer field takes only
// an integer, a coordinate only a finite number, a line ends after its last
// field, and a block ends after its last record. So a lost or surplus token is
// refused where it stands, with its line, instead of shifting the rest of the
// block. Corners must name nodes of the NODES block. A refused net leaves the
// module empty and its reason in one line (FEMS_Refusal_Reason). Clockwise
// triangles are turned round (corners 2 and 3 swapped) so that every signed
// area is positive, which the element integrals rely on.
#include "femsolver/fems_net.h"

#include "femsolver/fems_element.h"
#include "femsolver/fems_memory.h"
#include "lib/fieldread.h"
#include "lib/textfile.h"
#include "platform/qub_console.h"
#include "platform/qub_files.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

FEMS_Node*    FEMS_Nodes;
int           FEMS_Node_Count;
FEMS_Element* FEMS_Elements;
int           FEMS_Element_Count;
int           FEMS_Max_Part;
double        FEMS_Y_Min, FEMS_Y_Max, FEMS_Z_Min, FEMS_Z_Max;

const char* const FEMS_Result_Names[FEMS_RESULT_COUNT] = {
    "Tp_w", "Tp_tauxy", "Tp_tauxz", "Tp_tau", "Tp_area",
    "Vy_w", "Vy_tauxy", "Vy_tauxz", "Vy_tau",
    "Vz_w", "Vz_tauxy", "Vz_tauxz", "Vz_tau",
    "Tw_w", "Tw_tauxy", "Tw_tauxz", "Tw_tau",
    "Vy_area", "Vz_area", "Tw_area",
    "Tp_face_tauxy", "Tp_face_tauxz", "Tp_face_tau",
    "Vy_face_tauxy", "Vy_face_tauxz", "Vy_face_tau",
    "Vz_face_tauxy", "Vz_face_tauxz", "Vz_face_tau",
    "Tw_face_tauxy", "Tw_face_tauxz", "Tw_face_tau"
};

static const int FIRST_CAPACITY = 8;

// The first element lists of all nodes, FIRST_CAPACITY entries each, in one
// block (one allocation instead of one a node); a node that outgrows its list
// takes a block of its own.
static FEMS_Element** s_first_lists;

static long _List_Bytes(int capacity) { return (long)capacity * (long)sizeof(FEMS_Element*); }

static int _In_First_Lists(FEMS_Element* const* list)
{
    return s_first_lists && list >= s_first_lists && list < s_first_lists + (long)FEMS_Node_Count * FIRST_CAPACITY;
}

static void _Free_List(FEMS_Node* node)
{
    if (!_In_First_Lists(node->elements)) FEMS_Free(node->elements, _List_Bytes(node->element_capacity));
    node->elements = nullptr;
}

static char s_read_error[256];

const char* FEMS_Refusal_Reason(void) { return s_read_error; }

int FEMS_Refuse(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vsnprintf(s_read_error, sizeof s_read_error, format, args);
    va_end(args);
    return 0;
}

// A block's count checked against the file's size; -1 when refused.
static int _Checked_Count(const char* key, int count, long file_size, int min_bytes)
{
    if (count < 0) FEMS_Refuse("die Zeile %s nennt keine Anzahl", key);
    else if (count > file_size / min_bytes)
        FEMS_Refuse("%s %d: mehr Zeilen, als die Datei mit %ld Bytes fassen kann", key, count, file_size);
    else return count;
    return -1;
}

int FEMS_Block_Count(const char* key, FILE* stream, long file_size, int min_bytes)
{
    int count = -1;
    if (file_size == 0) FEMS_Refuse("die Datei ist leer");
    else if (!Find_Keyword_Line(key, stream, &count)) FEMS_Refuse("keine Zeile %s", key);
    else return _Checked_Count(key, count, file_size, min_bytes);
    return -1;
}

FILE* FEMS_Open_Net_File(const char* path, const char* mode)
{
    // Only a regular file: a FIFO is refused at once, not waited on.
    FILE* stream = path ? QUBOpenFile(path, mode) : nullptr;
    if (stream) return stream;
    if (path && errno == EISDIR) FEMS_Refuse("ist ein Verzeichnis, keine Datei");
    else if (path && errno == QUB_ENOTFILE) FEMS_Refuse("%s", QUBErrorText(errno));
    else FEMS_Refuse("nicht zu öffnen: %s", path ? QUBErrorText(errno) : "kein Name");
    return nullptr;
}

long FEMS_File_Size(FILE* stream)
{
    if (fseek(stream, 0, SEEK_END) != 0) return 0;
    long size = ftell(stream);
    rewind(stream);
    return size < 0 ? 0 : size;
}

void FEMS_Add_Element_to_Node(FEMS_Node* node, FEMS_Element* element)
{
    if (node->element_count == node->element_capacity) {
        int capacity = node->element_capacity + 4;
        FEMS_Element** list = (FEMS_Element**)FEMS_Alloc(_List_Bytes(capacity));
        for (int k = 0; k < node->element_count; k++) list[k] = node->elements[k];
        _Free_List(node);
        node->elements = list;
        node->element_capacity = capacity;
    }
    node->elements[node->element_count++] = element;
    node->part = element->part;
}

void FEMS_Element_Triangle(const FEMS_Element* element, FEMS_Triangle* t)
{
    for (int k = 0; k < 3; k++) {
        t->y[k] = element->nodes[k]->y;
        t->z[k] = element->nodes[k]->z;
    }
}

FEMS_Node* FEMS_First_Node_of_Part(int part)
{
    for (FEMS_Node* node = FEMS_Nodes; node; node = node->next)
        if (node->part == part) return node;
    return nullptr;
}

void FEMS_Release_Net(void)
{
    for (int i = 0; i < FEMS_Node_Count; i++) _Free_List(&FEMS_Nodes[i]);
    FEMS_Free(s_first_lists, _List_Bytes(FIRST_CAPACITY) * FEMS_Node_Count);
    s_first_lists = nullptr;
    FEMS_Free(FEMS_Nodes, (long)FEMS_Node_Count * (long)sizeof(FEMS_Node));
    FEMS_Free(FEMS_Elements, (long)FEMS_Element_Count * (long)sizeof(FEMS_Element));
    FEMS_Nodes = nullptr;
    FEMS_Elements = nullptr;
    FEMS_Node_Count = FEMS_Element_Count = FEMS_Max_Part = 0;
}

static void _Widen_Box(const FEMS_Node* node, int first)
{
    if (first) {
        FEMS_Y_Min = FEMS_Y_Max = node->y;
        FEMS_Z_Min = FEMS_Z_Max = node->z;
        return;
    }
    if (node->y < FEMS_Y_Min) FEMS_Y_Min = node->y;
    if (node->y > FEMS_Y_Max) FEMS_Y_Max = node->y;
    if (node->z < FEMS_Z_Min) FEMS_Z_Min = node->z;
    if (node->z > FEMS_Z_Max) FEMS_Z_Max = node->z;
}

static const char* const NET_KEYWORDS[] = {"NODES", "ELEMENTS", nullptr};

int FEMS_Refused_Field(void)
{
    return FEMS_Refuse("%s", Field_Refusal());
}

int FEMS_Read_Block_Count(const char* key, FILE* stream, long file_size, int min_bytes)
{
    int count = -1;
    Field_Clear();
    if (file_size > 0 && Find_Keyword_Line(key, stream, nullptr)) {
        // The strict reading of the keyword line leaves the stream at the
        // block's first record, where finding the line again would.
        if (!Field_Keyword_Line(stream, key, &count)) return FEMS_Refused_Field() - 1;
        count = _Checked_Count(key, count, file_size, min_bytes);
    } else {
        count = FEMS_Block_Count(key, stream, file_size, min_bytes);   // says why there is none
    }
    if (count < 0) return -1;
    Field_Clear();
    Field_Block(key);
    Field_By_Lines(1);
    return count;
}

int FEMS_Read_Node_Line(FILE* stream, int* id, double* y, double* z)
{
    return Field_Int(stream, id, "Knotennummer") && Field_Finite(stream, y, "Koordinate y") &&
           Field_Finite(stream, z, "Koordinate z") && Field_Line_End(stream);
}

int FEMS_Read_Element_Line(FILE* stream, int* id, int corner[3], int* part)
{
    return Field_Int(stream, id, "Elementnummer") && Field_Int(stream, &corner[0], "Knoten 1") &&
           Field_Int(stream, &corner[1], "Knoten 2") && Field_Int(stream, &corner[2], "Knoten 3") &&
           Field_Int(stream, part, "Teilfläche") && Field_Line_End(stream);
}

int FEMS_Read_Block_End(FILE* stream, int count)
{
    return Field_Block_End(stream, NET_KEYWORDS, count) || FEMS_Refused_Field();
}

static int _Read_Nodes(FILE* stream, long file_size)
{
    int n = FEMS_Read_Block_Count("NODES", stream, file_size, FEMS_NODE_LINE_MIN);
    if (n < 0) return 0;
    if (n <= 2) return FEMS_Refuse("NODES %d: ein Netz braucht mindestens 3 Knoten", n);
    FEMS_Nodes = (FEMS_Node*)FEMS_Alloc((long)n * (long)sizeof(FEMS_Node));
    FEMS_Node_Count = n;
    s_first_lists = (FEMS_Element**)FEMS_Alloc(_List_Bytes(FIRST_CAPACITY) * n);
    for (int i = 0; i < n; i++) {
        FEMS_Node* node = &FEMS_Nodes[i];
        node->element_capacity = FIRST_CAPACITY;
        node->elements = s_first_lists + (long)i * FIRST_CAPACITY;
        node->next = i + 1 < n ? &FEMS_Nodes[i + 1] : nullptr;
    }
    for (int i = 0; i < n; i++) {
        FEMS_Node* node = &FEMS_Nodes[i];
        if (!FEMS_Read_Node_Line(stream, &node->id, &node->y, &node->z)) return FEMS_Refused_Field();
        _Widen_Box(node, i == 0);
    }
    return FEMS_Read_Block_End(stream, n);
}

// The element of position index (0-based) in the ELEMENTS block.
static int _Read_Element(FILE* stream, FEMS_Element* element, int index)
{
    int corner[3];
    if (!FEMS_Read_Element_Line(stream, &element->id, corner, &element->part)) return FEMS_Refused_Field();
    if (element->part < 1 || element->part > FEMS_Element_Count) {
        Field_Refuse(stream, "Element %d: Teilfläche %d ist keine von 1 bis %d", index + 1, element->part,
                     FEMS_Element_Count);
        return FEMS_Refused_Field();
    }
    for (int k = 0; k < 3; k++) {
        if (corner[k] < 1 || corner[k] > FEMS_Node_Count) {
            Field_Refuse(stream, "Element %d: Knoten %d liegt nicht in 1 bis %d", index + 1, corner[k],
                         FEMS_Node_Count);
            return FEMS_Refused_Field();
        }
        element->nodes[k] = &FEMS_Nodes[corner[k] - 1];
    }
    FEMS_Triangle t;
    FEMS_Element_Triangle(element, &t);
    if (FEMS_Triangle_Area(&t) < 0) {
        FEMS_Node* swap = element->nodes[1];
        element->nodes[1] = element->nodes[2];
        element->nodes[2] = swap;
    }
    return 1;
}

static int _Read_Elements(FILE* stream, long file_size)
{
    int m = FEMS_Read_Block_Count("ELEMENTS", stream, file_size, FEMS_ELEMENT_LINE_MIN);
    if (m < 0) return 0;
    if (m == 0) return FEMS_Refuse("ELEMENTS 0: ein Netz braucht mindestens 1 Element");
    FEMS_Elements = (FEMS_Element*)FEMS_Alloc((long)m * (long)sizeof(FEMS_Element));
    FEMS_Element_Count = m;
    for (int i = 0; i < m; i++) {
        FEMS_Element* element = &FEMS_Elements[i];
        if (!_Read_Element(stream, element, i)) return 0;
        element->next = i + 1 < m ? &FEMS_Elements[i + 1] : nullptr;
        if (element->part > FEMS_Max_Part) FEMS_Max_Part = element->part;
        for (int k = 0; k < 3; k++) FEMS_Add_Element_to_Node(element->nodes[k], element);
    }
    return FEMS_Read_Block_End(stream, m);
}

// Parts are separate regions: a node whose elements belong to two parts would
// couple equations outside the band widths of the numbering. Areas that share
// a line are meshed with common nodes on it, so this is what such a net meets.
static int _Parts_Are_Separate(void)
{
    for (int i = 0; i < FEMS_Node_Count; i++) {
        const FEMS_Node* node = &FEMS_Nodes[i];
        for (int k = 0; k < node->element_count; k++)
            if (node->elements[k]->part != node->part)
                return FEMS_Refuse("Teilflächen %d und %d haben den Knoten %d gemeinsam; gerechnet werden "
                                   "nur Teilflächen, die getrennt liegen",
                                   node->elements[k]->part, node->part, i + 1);
    }
    return 1;
}

int FEMS_Read_Net(const char* path)
{
    s_read_error[0] = 0;
    FILE* stream = FEMS_Open_Net_File(path, "r");
    if (!stream) return 0;
    FEMS_Release_Net();
    long file_size = FEMS_File_Size(stream);
    int ok = _Read_Nodes(stream, file_size) && _Read_Elements(stream, file_size) &&
             _Parts_Are_Separate();
    fclose(stream);
    if (!ok) FEMS_Release_Net();
    return ok;
}
