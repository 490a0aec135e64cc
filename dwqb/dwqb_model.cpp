// dwqb_model.cpp - module state of the thin-walled engine; building, searching
// and reading its model of nodes and plate lines.
// Records come from the free lists first and from the heap only when those are
// empty; nothing goes back to the heap, so rebuilding a section of the same
// size allocates nothing. A record that cannot be allocated is a pending error
// (DWQB_ERROR_NO_MEMORY): the section would silently lack a node or a line.
#include "dwqb/dwqb_model.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "lib/memhelp.h"
#include "platform/qeltwin.h"
#include "xmasque/xmasque.h"

DWQB_Model_State           DWQB_Model;
DWQB_Section_Values_Record DWQB_Section_Values;

static const unsigned int UNUSED_SEGMENT = DWQB_SEG_HIDDEN;

void DWQB_Reset(void)
{
    DWQB_Free_Geometry();
    DWQB_Section_Header* header = &DWQB_Model.header;
    strcpy(header->name, " ");
    header->number = -1;
    header->index_1 = -1;
    header->index_2 = -1;
    header->flags = 0;
    header->line_count = 0;
    header->node_count = 0;
    DWQB_Model.cell_count = 0;
    DWQB_Section_Values = DWQB_Section_Values_Record{};
}

// The cached nonlinear models and the hook object are tied to the geometry and
// go with it; the default law and the hook table stay.
static void _Release_Section_Objects(void)
{
    for (int i = 0; i < 2; ++i) {
        XM_Free_Querschnitt(DWQB_Model.plastic_model[i]);
        DWQB_Model.plastic_model[i] = nullptr;
        DWQB_Model.plastic_failed[i] = 0;
    }
    DWQB_Hooks* hooks = DWQB_Model.hooks;
    if (DWQB_Model.hook_object && hooks && hooks->release)
        hooks->release(DWQB_Model.hook_object, hooks->user);
    DWQB_Model.hook_object = nullptr;
    DWQB_Model.hook_key = 0.0;
    DWQB_Model.hook_failed = 0;
}

void DWQB_Free_Geometry(void)
{
    DWQB_Model.error_code = 0;
    if (DWQB_Model.last_node) {
        DWQB_Model.last_node->next = DWQB_Model.free_nodes;
        DWQB_Model.free_nodes = DWQB_Model.first_node;
    }
    DWQB_Model.first_node = DWQB_Model.last_node = nullptr;
    if (DWQB_Model.last_line) {
        DWQB_Model.last_line->next = DWQB_Model.free_lines;
        DWQB_Model.free_lines = DWQB_Model.first_line;
    }
    DWQB_Model.first_line = DWQB_Model.last_line = nullptr;
    DWQB_Model.cache_id = 0;
    DWQB_Model.cache_line = nullptr;
    _Release_Section_Objects();
}

// Reports a record that the heap could not give and makes it the pending error.
static void _Allocation_Failed(const char* what, int id)
{
    DWQB_Report("%s %d nicht angelegt: kein Speicher", what, id);
    DWQB_Model.error_code = DWQB_ERROR_NO_MEMORY;
}

DWQB_Node* DWQB_Add_Node(int id, double y, double z)
{
    DWQB_Node* node = DWQB_Model.free_nodes;
    if (node) {
        DWQB_Model.free_nodes = node->next;
    } else {
        node = (DWQB_Node*)Mem_Malloc(DWQB_MEM_ARGS, (int)sizeof(DWQB_Node));
        if (!node) {
            _Allocation_Failed("Knoten", id);
            return nullptr;
        }
    }
    *node = DWQB_Node{};
    node->id = id;
    node->y = y;
    node->z = z;
    node->prev = DWQB_Model.last_node;
    if (DWQB_Model.last_node) DWQB_Model.last_node->next = node;
    else DWQB_Model.first_node = node;
    DWQB_Model.last_node = node;
    return node;
}

static DWQB_Line* _Take_Line_Record(void)
{
    DWQB_Line* line = DWQB_Model.free_lines;
    if (line) {
        DWQB_Model.free_lines = line->next;
        return line;
    }
    return (DWQB_Line*)Mem_Malloc(DWQB_MEM_ARGS, (int)sizeof(DWQB_Line));
}

void DWQB_Add_Line(int id, int kind, int node_a_id, int node_b_id, const DWQB_Line_Props* props)
{
    DWQB_Line* line = _Take_Line_Record();
    if (!line) {
        _Allocation_Failed("Linie", id);
        return;
    }
    *line = DWQB_Line{};
    line->geometry.cos_chord = 1.0;
    line->geometry.arc_tol = DWQB_ARC_TOL;
    for (int i = 0; i < DWQB_OUTLINE_SEGMENTS; ++i) line->outline[i].flags = UNUSED_SEGMENT;
    line->prev = DWQB_Model.last_line;
    if (DWQB_Model.last_line) DWQB_Model.last_line->next = line;
    else DWQB_Model.first_line = line;
    DWQB_Model.last_line = line;

    DWQB_Line_Props p = props ? *props : DWQB_Line_Props{};
    line->id = id;
    line->kind = kind;
    line->t_a = p.t_a;
    line->t_b = p.t_b;
    line->rot_a = p.rot_a;
    line->rot_b = p.rot_b;
    for (int i = 0; i < 4; ++i) line->fillet[i] = p.fillet[i];
    line->t_mean = (p.t_a + p.t_b) * 0.5;

    // Every match counts a line end; with duplicate ids the last match wins.
    for (DWQB_Node* node = DWQB_Model.first_node; node; node = node->next) {
        if (node->id == node_a_id) {
            line->a = node;
            node->line_count++;
        }
        if (node->id == node_b_id) {
            line->b = node;
            node->line_count++;
        }
    }
    if (line->a && line->b) {
        _Set_Line_Geometry(line->a->y, line->a->z, line->b->y, line->b->z, p.sagitta,
                           p.t_a, p.t_b, DWQB_ARC_TOL, &line->geometry);
    } else {
        DWQB_Model.error_code = DWQB_ERROR_UNKNOWN_NODE;
    }
}

void DWQB_Add_Plate_Line(int id, int node_a_id, int node_b_id, double t)
{
    DWQB_Line_Props props = {};
    props.t_a = t;
    props.t_b = t;
    DWQB_Add_Line(id, 0, node_a_id, node_b_id, &props);
}

DWQB_Line* DWQB_Find_Line(int id)
{
    if (DWQB_Model.cache_line && DWQB_Model.cache_id == id) return DWQB_Model.cache_line;
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        if (line->id == id) {
            DWQB_Model.cache_id = id;
            DWQB_Model.cache_line = line;
            return line;
        }
    }
    return nullptr;
}

int DWQB_Line_End_Warping(int id, double* omega_a, double* omega_b)
{
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        if (line->id != id) continue;
        if (omega_a) *omega_a = line->omega_a;
        if (omega_b) *omega_b = line->omega_b;
        return 1;
    }
    return 0;
}

// Kind 1: the point is relative to the centroid, kind 2: to the shear centre
// of the last calculation (nothing is added before the first one).
int DWQB_Point_To_Model(int kind, double y, double z, double* y_out, double* z_out)
{
    int known = 1;
    if (kind == 1 && DWQB_Model.properties) {
        y += DWQB_Model.properties->y_s;
        z += DWQB_Model.properties->z_s;
    } else if (kind == 2 && DWQB_Model.warping) {
        y += DWQB_Model.warping->y_M;
        z += DWQB_Model.warping->z_M;
    } else if (kind < 0 || kind > 2) {
        known = 0;
    }
    if (y_out) *y_out = y;
    if (z_out) *z_out = z;
    return known;
}

int DWQB_Angle_To_Model(int kind, double angle, double* out)
{
    if (kind == 1 && DWQB_Model.properties) angle += DWQB_Model.properties->alpha;
    if (out) *out = angle;
    return kind == 0 || kind == 1;
}

// Nodes are numbered in list order (the number goes into their mark). A line
// whose node lies beyond the stored ones gets -1 there, as a missing node, so
// that no reader of the arrays indexes past them.
int _Store_Model_Arrays(void)
{
    DWQB_Section_Header* header = &DWQB_Model.header;
    int nodes = 0, lines = 0;
    for (DWQB_Node* node = DWQB_Model.first_node; node; node = node->next, ++nodes) {
        node->mark = nodes;
        if (nodes >= DWQB_HEADER_MAX) continue;
        header->node_id[nodes] = node->id;
        header->node_y[nodes] = (float)node->y;
        header->node_z[nodes] = (float)node->z;
    }
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next, ++lines) {
        if (lines >= DWQB_HEADER_MAX) continue;
        header->line_id[lines] = line->id;
        header->line_a[lines] = line->a && line->a->mark < DWQB_HEADER_MAX ? line->a->mark : -1;
        header->line_b[lines] = line->b && line->b->mark < DWQB_HEADER_MAX ? line->b->mark : -1;
        header->line_t[lines] = (float)line->t_mean;
    }
    header->node_count = nodes < DWQB_HEADER_MAX ? nodes : DWQB_HEADER_MAX;
    header->line_count = lines < DWQB_HEADER_MAX ? lines : DWQB_HEADER_MAX;
    return nodes > DWQB_HEADER_MAX || lines > DWQB_HEADER_MAX;
}

int DWQB_Set_Section_Name(const char* name)
{
    if (!name) {
        DWQB_Report("Querschnittsname fehlt");
        return DWQB_ERROR_NAME_LENGTH;
    }
    if (strlen(name) >= (size_t)DWQB_NAME_SIZE) {
        DWQB_Report("Querschnittsname nicht übernommen: mehr als %d Zeichen", DWQB_NAME_SIZE - 1);
        return DWQB_ERROR_NAME_LENGTH;
    }
    strcpy(DWQB_Model.header.name, name);
    return 0;
}

void DWQB_Report(const char* format, ...)
{
    char text[256];
    int n = snprintf(text, sizeof text, "DWQB: ");
    va_list args;
    va_start(args, format);
    vsnprintf(text + n, sizeof text - (size_t)n - 1, format, args);
    va_end(args);
    strcat(text, "\n");
    QUBConsoleWrite(stderr, text);
}

void _Line_Midline_Point_Of_Line(const DWQB_Line* line, double u, double* y, double* z)
{
    _Line_Point(u, 0.0, line ? &line->geometry : nullptr, y, z);
}

void _Line_Local_Coordinates(const DWQB_Line* line, double y, double z, double* u, double* v)
{
    DWQB_Line_Coordinates(y, z, line ? &line->geometry : nullptr, u, v);
}
