// mesh_input.cpp - the net input file and the records of the mesh generator.
// Reads the POINTS, LINES and AREAS sections into the run state `Mesh`, builds
// the polygon of every circular arc and keeps the global node list. The records
// of a section are blank-separated fields whatever the line breaks, read with
// the strict field readers: an index or count takes only an integer token, a
// coordinate or arc height only a finite number, and a section ends with its
// last record, so a lost or surplus token is refused, naming its line, instead
// of shifting the fields after it. Every index read from the file is checked
// against its section before it is used: a file that names a point or line
// that is not there is refused as a whole, so the later steps never meet a
// missing record or a number that is none. A line must have a length:
// a straight line on one place is refused like an arc of chord 0, and so is an
// arc whose height is too large or too small for its radius, angle and length
// to be numbers. The loop direction of a loop line is 0 (along) or 1 (against).
// Every refusal and failure message of a run goes through Mesh_Message, which
// keeps the last one for the driver's line on standard error.
#include "fem/mesh_input.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/mman.h>

#include "lib/fieldread.h"
#include "lib/memhelp.h"
#include "lib/textfile.h"

// No section of a net file comes near this many records; larger counts are
// taken as a damaged file rather than allocated.
static const int MAX_RECORDS = 1000000;

// The last refusal or failure message of the run, without its line end, and
// every message of the run, each on its line.
static char s_last_message[256];
static std::string s_run_messages;

void Mesh_Message(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vsnprintf(s_last_message, sizeof s_last_message, format, args);
    va_end(args);
    size_t n = strlen(s_last_message);
    while (n > 0 && (s_last_message[n - 1] == '\n' || s_last_message[n - 1] == ' '))
        s_last_message[--n] = 0;
    s_run_messages.append(s_last_message).append("\n");
}

const char* Mesh_Last_Message(void) { return s_last_message; }

const char* Mesh_Run_Messages(void) { return s_run_messages.c_str(); }

void Mesh_Clear_Message(void)
{
    s_last_message[0] = 0;
    s_run_messages.clear();
}

long Mesh_Element_Limit(void) { return Mesh.element_limit > 0 ? Mesh.element_limit : MESH_MAX_ELEMENTS; }

void* Mesh_Alloc(int count, int size)
{
    if (count <= 0 || size <= 0) return nullptr;
    void* block = Mem_Calloc(__FILE__, __LINE__, "mesh", count, size);
    if (!block) Memory_Shortage_Abort();
    return block;
}

void Mesh_Free(void* block)
{
    if (block) Mem_Free(__FILE__, __LINE__, "mesh", block);
}

// The keywords that may follow the last record of a section.
static const char* const NET_KEYWORDS[] = {"POINTS", "LINES", "AREAS", nullptr};

// The refusal of a field, as the field readers named it with its line.
static int _Field_Refused(void)
{
    Mesh_Message("%s\n", Field_Refusal());
    return 0;
}

// The count behind a section keyword; 0 when the section is missing or bad.
// The keyword's line holds the count and nothing else ("POINTS 6.5" and
// "POINTS 6 7" are refused); the records follow from the next line on.
static int _Section_Count(FILE* stream, const char* key, int* count)
{
    *count = -1;
    if (!Find_Keyword_Line(key, stream, nullptr)) {
        Mesh_Message("Abschnitt %s fehlt!\n", key);
        return 0;
    }
    Field_Clear();
    if (!Field_Keyword_Line(stream, key, count)) return _Field_Refused();
    if (*count < 0 || *count > MAX_RECORDS) {
        Field_Refuse(stream, "Abschnitt %s hat keine gültige Anzahl: %d", key, *count);
        return _Field_Refused();
    }
    return 1;
}

// The end of a section: after its last record only another section or the
// end of the file, so that a surplus token is not left unread.
static int _Section_End(FILE* stream, int count)
{
    return Field_Block_End(stream, NET_KEYWORDS, count) || _Field_Refused();
}

int Read_Net_Points(FILE* stream)
{
    int count;
    if (!_Section_Count(stream, "POINTS", &count)) return 0;
    Mesh.point = (POINT*)Mesh_Alloc(count, sizeof(POINT));
    Mesh.point_count = count;
    for (int i = 0; i < count; i++) {
        POINT* p = &Mesh.point[i];
        if (!Field_Int(stream, &p->id, "Punktnummer") || !Field_Finite(stream, &p->x, "Punkt-x") ||
            !Field_Finite(stream, &p->y, "Punkt-y"))
            return _Field_Refused();
    }
    return _Section_End(stream, count);
}

static void _Chord_Refused(const LINE* line)
{
    Mesh_Message("Linie %d: Sehnenlänge = 0", line->id);
}

int Read_Net_Lines(FILE* stream)
{
    int count;
    if (!_Section_Count(stream, "LINES", &count)) return 0;
    Mesh.line = (LINE*)Mesh_Alloc(count, sizeof(LINE));
    Mesh.line_count = count;
    for (int i = 0; i < count; i++) {
        LINE* l = &Mesh.line[i];
        int a, b;
        double rho;
        if (!Field_Int(stream, &l->id, "Liniennummer") || !Field_Int(stream, &a, "Anfangspunkt") ||
            !Field_Int(stream, &b, "Endpunkt") || !Field_Finite(stream, &rho, "relative Pfeilhöhe"))
            return _Field_Refused();
        if (a < 0 || a >= Mesh.point_count || b < 0 || b >= Mesh.point_count) {
            Field_Refuse(stream, "Linie %d bezieht sich auf unbekannte(n) Knoten!", l->id);
            return _Field_Refused();
        }
        l->start = &Mesh.point[a];
        l->end = &Mesh.point[b];
        l->active = 1;
        if (rho != 0.0) {
            l->arc = (CIRCLE*)Mesh_Alloc(1, sizeof(CIRCLE));
            l->arc->rho = rho;
            if (!Build_Circle(l)) return 0;
        } else {
            // A line on one place would get nodes that never advance along it.
            l->length = hypot(l->end->x - l->start->x, l->end->y - l->start->y);
            if (!(l->length > 0.0) || !std::isfinite(l->length)) {
                _Chord_Refused(l);
                return 0;
            }
        }
    }
    return _Section_End(stream, count);
}

// One line index of an area; 0 (with the message) when it is outside LINES.
static int _Read_Line_Index(FILE* stream, int area_id, LINE** line)
{
    int index;
    if (!Field_Int(stream, &index, "Linienindex")) return _Field_Refused();
    if (index < 0 || index >= Mesh.line_count) {
        Field_Refuse(stream, "Fläche %d bezieht sich auf unbekannte Linie %d!", area_id, index);
        return _Field_Refused();
    }
    *line = &Mesh.line[index];
    return 1;
}

// A loop of count (line index, swit) pairs.
static int _Read_Loop(FILE* stream, int area_id, int count, EDGE* edge)
{
    if (count < 0 || count > MAX_RECORDS) {
        Field_Refuse(stream, "Fläche %d: ungültige Linienanzahl %d!", area_id, count);
        return _Field_Refused();
    }
    edge->line_count = count;
    edge->line = (LINE**)Mesh_Alloc(count, sizeof(LINE*));
    edge->swit = (int*)Mesh_Alloc(count, sizeof(int));
    for (int k = 0; k < count; k++) {
        if (!_Read_Line_Index(stream, area_id, &edge->line[k])) return 0;
        if (!Field_Int(stream, &edge->swit[k], "Laufrichtung")) return _Field_Refused();
        if (edge->swit[k] != 0 && edge->swit[k] != 1) {
            Field_Refuse(stream, "Fläche %d: ungültige Laufrichtung %d!", area_id, edge->swit[k]);
            return _Field_Refused();
        }
    }
    return 1;
}

// Holes or second loops: a line count, then the pairs, per loop.
static int _Read_Loop_Group(FILE* stream, int area_id, int loops, EDGE* edges)
{
    for (int k = 0; k < loops; k++) {
        int count;
        if (!Field_Int(stream, &count, "Linienanzahl")) return _Field_Refused();
        if (count < 1) continue;   // a loop named with fewer than one line has none
        if (!_Read_Loop(stream, area_id, count, &edges[k])) return 0;
    }
    return 1;
}

static int _Read_Area(FILE* stream, AREA* a)
{
    int outer;
    if (!Field_Int(stream, &a->id, "Flächennummer") || !Field_Int(stream, &outer, "Linienanzahl des Außenrands") ||
        !Field_Int(stream, &a->hole_count, "Lochanzahl") ||
        !Field_Int(stream, &a->second_count, "Anzahl weiterer Ränder") ||
        !Field_Int(stream, &a->inner_line_count, "Anzahl innerer Linien") ||
        !Field_Int(stream, &a->inner_point_count, "Anzahl innerer Punkte")) {
        a->hole_count = a->second_count = a->inner_line_count = a->inner_point_count = 0;
        return _Field_Refused();
    }
    if (outer < 1) {
        Field_Refuse(stream, "Fläche %d hat keinen Außenrand!", a->id);
        a->hole_count = a->second_count = a->inner_line_count = a->inner_point_count = 0;
        return _Field_Refused();
    }
    if (a->hole_count < 0 || a->hole_count > MAX_RECORDS || a->second_count < 0
        || a->second_count > MAX_RECORDS || a->inner_line_count < 0
        || a->inner_line_count > MAX_RECORDS || a->inner_point_count < 0
        || a->inner_point_count > MAX_RECORDS) {
        Field_Refuse(stream, "Fläche %d: ungültige Anzahl!", a->id);
        a->hole_count = a->second_count = a->inner_line_count = a->inner_point_count = 0;
        return _Field_Refused();
    }
    a->outer = (EDGE*)Mesh_Alloc(1, sizeof(EDGE));
    a->hole = (EDGE*)Mesh_Alloc(a->hole_count, sizeof(EDGE));
    a->second = (EDGE*)Mesh_Alloc(a->second_count, sizeof(EDGE));
    a->in_line = (LINE**)Mesh_Alloc(a->inner_line_count, sizeof(LINE*));
    a->in_point = (POINT**)Mesh_Alloc(a->inner_point_count, sizeof(POINT*));
    if (!_Read_Loop(stream, a->id, outer, a->outer)) return 0;
    if (!_Read_Loop_Group(stream, a->id, a->hole_count, a->hole)) return 0;
    if (!_Read_Loop_Group(stream, a->id, a->second_count, a->second)) return 0;
    for (int k = 0; k < a->inner_line_count; k++)
        if (!_Read_Line_Index(stream, a->id, &a->in_line[k])) return 0;
    for (int k = 0; k < a->inner_point_count; k++) {
        int index;
        if (!Field_Int(stream, &index, "Punktindex")) return _Field_Refused();
        if (index < 0 || index >= Mesh.point_count) {
            Field_Refuse(stream, "Fläche %d bezieht sich auf einen unbekannten Punkt!", a->id);
            return _Field_Refused();
        }
        a->in_point[k] = &Mesh.point[index];
    }
    return 1;
}

int Read_Net_Areas(FILE* stream)
{
    int count;
    if (!_Section_Count(stream, "AREAS", &count)) return 0;
    Mesh.area = (AREA*)Mesh_Alloc(count, sizeof(AREA));
    Mesh.area_count = count;
    for (int i = 0; i < count; i++)
        if (!_Read_Area(stream, &Mesh.area[i])) return 0;
    return _Section_End(stream, count);
}

namespace {

// A pool of records of one size: a first block of 64 records from malloc,
// then blocks of 2 MB, carved in order; a freed record goes on the free list
// (linked through its first bytes) and is handed out next. A net of 200,000
// elements thus costs a few dozen blocks instead of half a million calls of
// the allocator, and the records of one kind lie close together in memory.
// The 2 MB blocks are aligned to 2 MB and offered to the kernel for huge
// pages (Linux, where transparent huge pages are on or on request): the first
// touch of a block then costs one page fault instead of 512, and on a virtual
// machine a page fault costs some ten microseconds. Where the kernel gives
// none, the block works with small pages as any other.
struct Record_Pool {
    size_t             size;
    std::vector<char*> blocks;
    char*              next;
    size_t             left;
    void*              free_list;
};

}  // namespace

static Record_Pool s_node_pool = {sizeof(NODE), {}, nullptr, 0, nullptr};
static Record_Pool s_element_pool = {sizeof(ELEMENT), {}, nullptr, 0, nullptr};
static Record_Pool s_plynod_pool = {sizeof(PLYNOD), {}, nullptr, 0, nullptr};

static const size_t FIRST_BLOCK_RECORDS = 64;
static const size_t LARGE_BLOCK = 2u << 20;

// A large block, 2 MB aligned: a mapping of twice the size trimmed at both ends.
static char* _Large_Block_Get(void)
{
#ifdef MADV_HUGEPAGE
    void* area = mmap(nullptr, 2 * LARGE_BLOCK, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) Memory_Shortage_Abort();
    char* start = (char*)area;
    char* block = (char*)(((uintptr_t)start + LARGE_BLOCK - 1) & ~(uintptr_t)(LARGE_BLOCK - 1));
    if (block > start) munmap(start, (size_t)(block - start));
    char* end = start + 2 * LARGE_BLOCK;
    if (end > block + LARGE_BLOCK) munmap(block + LARGE_BLOCK, (size_t)(end - (block + LARGE_BLOCK)));
    madvise(block, LARGE_BLOCK, MADV_HUGEPAGE);
    return block;
#else
    char* block = (char*)malloc(LARGE_BLOCK);
    if (!block) Memory_Shortage_Abort();
    return block;
#endif
}

static void _Pool_Release(Record_Pool* pool)
{
    for (size_t k = 0; k < pool->blocks.size(); k++) {
#ifdef MADV_HUGEPAGE
        if (k > 0) {
            munmap(pool->blocks[k], LARGE_BLOCK);
            continue;
        }
#endif
        free(pool->blocks[k]);
    }
    pool->blocks.clear();
    pool->next = nullptr;
    pool->left = 0;
    pool->free_list = nullptr;
}

static void* _Pool_Get(Record_Pool* pool)
{
    void* record = pool->free_list;
    if (record) {
        memcpy(&pool->free_list, record, sizeof(void*));
    } else {
        if (pool->left == 0) {
            if (pool->blocks.empty()) {
                pool->next = (char*)malloc(FIRST_BLOCK_RECORDS * pool->size);
                if (!pool->next) Memory_Shortage_Abort();
                pool->left = FIRST_BLOCK_RECORDS;
            } else {
                pool->next = _Large_Block_Get();
                pool->left = LARGE_BLOCK / pool->size;
            }
            pool->blocks.push_back(pool->next);
        }
        record = pool->next;
        pool->next += pool->size;
        pool->left--;
    }
    memset(record, 0, pool->size);
    return record;
}

static void _Pool_Put(Record_Pool* pool, void* record)
{
    if (!record) return;
    memcpy(record, &pool->free_list, sizeof(void*));
    pool->free_list = record;
}

ELEMENT* Mesh_New_Element_Record(void) { return (ELEMENT*)_Pool_Get(&s_element_pool); }

void Mesh_Free_Element_Record(ELEMENT* element) { _Pool_Put(&s_element_pool, element); }

PLYNOD* Mesh_New_Plynod_Record(void) { return (PLYNOD*)_Pool_Get(&s_plynod_pool); }

void Mesh_Free_Plynod_Record(PLYNOD* plynod) { _Pool_Put(&s_plynod_pool, plynod); }

void Mesh_Release_Pools(void)
{
    _Pool_Release(&s_node_pool);
    _Pool_Release(&s_element_pool);
    _Pool_Release(&s_plynod_pool);
}

NODE* New_Node(void)
{
    NODE* node = (NODE*)_Pool_Get(&s_node_pool);
    node->patch_capacity = MESH_PATCH_INLINE;
    node->patch = node->patch_inline;
    Mesh_Link_Last(node, &Mesh.node_head, &Mesh.node_tail);
    Mesh.node_count++;
    return node;
}

void Delete_Node(NODE* node)
{
    Mesh_Unlink(node, &Mesh.node_head, &Mesh.node_tail);
    Mesh.node_count--;
    if (node->patch != node->patch_inline) Mesh_Free(node->patch);
    _Pool_Put(&s_node_pool, node);
}

// The arc through start and end with the sagitta h = rho * c: signed radius
// R = (c^2 + 4 h^2) / (8 h), centre on the chord normal at m + (h - R) n, opening
// angle 2 atan2(c/2, R - h) (its complement to 2 pi for h < 0). The polygon turns
// the start's radius vector in k + 1 equal steps of at most 5 degrees. A height
// so large that h^2 overflows, or so small that R does, leaves no arc that is a
// number: refused like a zero chord, before anything is converted to a count.
int Build_Circle(LINE* line)
{
    CIRCLE* a = line->arc;
    double xa = line->start->x, ya = line->start->y, xb = line->end->x, yb = line->end->y;
    double c2 = (xb - xa) * (xb - xa) + (yb - ya) * (yb - ya);
    if (c2 == 0.0) {
        _Chord_Refused(line);
        return 0;
    }
    a->chord = sqrt(c2);
    a->xm = 0.5 * (xa + xb);
    a->ym = 0.5 * (ya + yb);
    a->nx = (ya - yb) / a->chord;
    a->ny = (xb - xa) / a->chord;
    double h = a->rho * a->chord;
    double r = (c2 + 4.0 * h * h) * 0.125 / h;
    a->sagitta = h;
    a->bulge = h > 0.0 ? 1.0 : 0.0;
    a->radius = fabs(r);
    a->xc = a->xm + (h - r) * a->nx;
    a->yc = a->ym + (h - r) * a->ny;
    a->angle = 2.0 * atan2(0.5 * a->chord, r - h);
    if (h < 0.0) a->angle = 6.283185307 - a->angle;
    a->angle_deg = a->angle * 57.295779516178975;
    line->length = a->angle_deg * a->radius * 0.017453292519444445;
    if (!std::isfinite(c2) || !std::isfinite(a->radius) || !std::isfinite(a->xc)
        || !std::isfinite(a->yc) || !std::isfinite(line->length) || !(line->length > 0.0)) {
        Mesh_Message("Linie %d: Bogen mit der Pfeilhöhe %g ist nicht darstellbar!\n", line->id,
                     a->rho);
        return 0;
    }
    int k = (int)(a->angle_deg * 0.2 + 1.0);
    if (k < 1) k = 1;
    double step = a->angle / (k + 1);
    if (h > 0.0) step = -step;
    a->n = k + 2;
    a->x = (double*)Mesh_Alloc(a->n, sizeof(double));
    a->y = (double*)Mesh_Alloc(a->n, sizeof(double));
    a->x[0] = xa;
    a->y[0] = ya;
    double cs = cos(step), sn = sin(step);
    for (int j = 1; j <= k; j++) {
        double rx = a->x[j - 1] - a->xc, ry = a->y[j - 1] - a->yc;
        a->x[j] = a->xc + rx * cs - ry * sn;
        a->y[j] = a->yc + rx * sn + ry * cs;
    }
    a->x[k + 1] = xb;
    a->y[k + 1] = yb;
    return 1;
}

static double _Clamp_Length(const LINE* line, double s)
{
    if (s < 0.0) return 0.0;
    return s > line->length ? line->length : s;
}

void Arc_Point_at_Length(const LINE* line, double s, double* x, double* y)
{
    const CIRCLE* a = line->arc;
    double angle = _Clamp_Length(line, s) / a->radius;
    if (a->bulge == 1.0) angle = -angle;
    double rx = line->start->x - a->xc, ry = line->start->y - a->yc;
    double cs = cos(angle), sn = sin(angle);
    *x = a->xc + rx * cs - ry * sn;
    *y = a->yc + rx * sn + ry * cs;
}

void Line_Point_at_Length(const LINE* line, double s, double* x, double* y)
{
    double t = _Clamp_Length(line, s) / line->length;
    *x = line->start->x + t * (line->end->x - line->start->x);
    *y = line->start->y + t * (line->end->y - line->start->y);
}

void Point_at_Length(const LINE* line, double s, double* x, double* y)
{
    if (line->arc) Arc_Point_at_Length(line, s, x, y);
    else Line_Point_at_Length(line, s, x, y);
}

void Line_Left_Normal(const LINE* line, double x, double y, double* nx, double* ny)
{
    if (!line->arc) {
        *nx = (line->start->y - line->end->y) / line->length;
        *ny = (line->end->x - line->start->x) / line->length;
        return;
    }
    const CIRCLE* a = line->arc;
    double sign = a->bulge == 1.0 ? 1.0 : -1.0;
    *nx = sign * (x - a->xc) / a->radius;
    *ny = sign * (y - a->yc) / a->radius;
}
