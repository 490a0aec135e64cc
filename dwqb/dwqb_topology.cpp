// dwqb_topology.cpp - winged-edge structure of the line model.
// At every node the lines are ordered by the direction of their tangent
// leaving the node; a face walk arrives at a node and leaves on the line that
// precedes the arriving one in that order, which keeps the face on the
// walker's left. A bounded face comes out counter-clockwise (signed area
// >= 0), the outer boundary of a part clockwise; a face whose every line was
// passed on both sides (a tree of lines) has no interior. Euler's formula
// nodes + cells - lines - parts = 0 checks the result.
#include "dwqb/dwqb_topology.h"
#include "lib/ctools_num.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

static const double TWO_PI = 2.0 * PI;
static const int FACE_BITS = DWQB_SIDE_CELL | DWQB_SIDE_OUTSIDE;

// Node whose lines are being sorted; read by the comparator.
static const DWQB_Node* s_sort_node = nullptr;

// Direction of the tangent leaving the node, in [0, 2 pi).
static double _Outgoing_Angle(const DWQB_Line* line, const DWQB_Node* node)
{
    const DWQB_Line_Geometry* g = &line->geometry;
    double angle = line->b != node ? g->chord_angle + g->half_angle
                                   : g->chord_angle + PI - g->half_angle;
    angle = std::fmod(angle, TWO_PI);
    if (angle < 0.0) angle += TWO_PI;
    return angle;
}

int _Compare_Line_Angle(const DWQB_Line** a, const DWQB_Line** b)
{
    double angle_a = _Outgoing_Angle(*a, s_sort_node);
    double angle_b = _Outgoing_Angle(*b, s_sort_node);
    return angle_a < angle_b ? -1 : (angle_a > angle_b ? 1 : 0);
}

static void _Clear_Topology(DWQB_Line* line)
{
    line->left_flags = line->right_flags = 0;
    line->next_a = line->prev_a = line->prev_b = line->next_b = nullptr;
    line->left_rep = line->right_rep = line->part_leader = nullptr;
}

// Links the lines at one node in angular order. Lines of equal angle keep
// their order in the line list (a stable sort), so the links are reproducible.
static void _Link_Node(DWQB_Node* node, std::vector<DWQB_Line*>& at_node)
{
    at_node.clear();
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        if (line->a != node && line->b != node) continue;
        if ((int)at_node.size() == DWQB_MAX_NODE_LINES) break;
        at_node.push_back(line);
    }
    if (at_node.size() < 2) return;
    s_sort_node = node;
    std::stable_sort(at_node.begin(), at_node.end(), [](DWQB_Line* x, DWQB_Line* y) {
        const DWQB_Line* cx = x;
        const DWQB_Line* cy = y;
        return _Compare_Line_Angle(&cx, &cy) < 0;
    });
    s_sort_node = nullptr;
    int n = (int)at_node.size();
    for (int i = 0; i < n; ++i) {
        DWQB_Line* line = at_node[i];
        DWQB_Line* prev = at_node[(i + n - 1) % n];
        DWQB_Line* next = at_node[(i + 1) % n];
        if (line->a == node) {
            line->prev_a = prev;
            line->next_a = next;
        } else if (line->b == node) {
            line->prev_b = prev;
            line->next_b = next;
        } else {
            printf("Fehler in _Winged_Edge_Structure: node %d, line %d\n", node->id, line->id);
        }
    }
}

static bool _Shares_Node(const DWQB_Line* line, const std::vector<DWQB_Node*>& nodes)
{
    for (DWQB_Node* node : nodes)
        if (node && (line->a == node || line->b == node)) return true;
    return false;
}

static void _Add_Line_Nodes(const DWQB_Line* line, std::vector<DWQB_Node*>& nodes)
{
    if (line->a && std::find(nodes.begin(), nodes.end(), line->a) == nodes.end())
        nodes.push_back(line->a);
    if (line->b && std::find(nodes.begin(), nodes.end(), line->b) == nodes.end())
        nodes.push_back(line->b);
}

// A part is the set of lines connected through shared nodes; its leader is
// its first line in list order. Returns the number of parts.
static int _Number_Parts(void)
{
    int parts = 0;
    std::vector<DWQB_Node*> part_nodes;
    for (DWQB_Line* leader = DWQB_Model.first_line; leader; leader = leader->next) {
        if (leader->part_leader) continue;
        ++parts;
        leader->part_leader = leader;
        part_nodes.clear();
        _Add_Line_Nodes(leader, part_nodes);
        for (bool grown = true; grown;) {
            grown = false;
            for (DWQB_Line* line = leader->next; line; line = line->next) {
                if (line->part_leader || !_Shares_Node(line, part_nodes)) continue;
                line->part_leader = leader;
                _Add_Line_Nodes(line, part_nodes);
                grown = true;
            }
        }
    }
    return parts;
}

static int _Add_Piece_Area(double y0, double z0, double y1, double z1, double, double, void* user)
{
    *(double*)user += _Edge_Moment_Z(0, y0, z0, y1, z1);
    return 1;
}

// Signed area of the triangle fan from the origin over the midline, a to b.
static double _Midline_Area(const DWQB_Line* line)
{
    double area = 0.0;
    _Walk_Line_Geometry(&line->geometry, -1, _Add_Piece_Area, &area);
    return area;
}

// Enters the side of line that flags names into the face of start; counts
// down the side count when the other side already belongs to this face.
// 0 when the side was visited before or flags name no side.
static int _Visit_Side(DWQB_Line* line, DWQB_Line* start, int flags, int* sides)
{
    if (!(flags & (DWQB_SIDE_LEFT | DWQB_SIDE_RIGHT))) return 0;
    bool left = (flags & DWQB_SIDE_LEFT) != 0;
    DWQB_Line** rep = left ? &line->left_rep : &line->right_rep;
    int* side_flags = left ? &line->left_flags : &line->right_flags;
    const DWQB_Line* other_rep = left ? line->right_rep : line->left_rep;
    int other_flags = left ? line->right_flags : line->left_flags;
    if (*rep) return 0;
    *side_flags = flags;
    *rep = start;
    bool other_in_face = other_rep == start && (other_flags & DWQB_SIDE_START_BITS) ==
                                                   (flags & DWQB_SIDE_START_BITS);
    *sides += other_in_face ? -1 : 1;
    return 1;
}

// The next side of the face walk. A left side arrives at end b, a right side
// at end a. Under the ordinary pairing (left with 0x8, right with 0x4) the walk
// goes on with the arrival end's preceding neighbour, under the mirror pairing
// with the following one; at a free end it turns back onto the other side.
static int _Next_Winged_Outline_Line(DWQB_Line** line, int* flags)
{
    DWQB_Line* current = *line;
    int f = *flags;
    bool left = (f & DWQB_SIDE_LEFT) != 0;
    bool ordinary = left ? (f & DWQB_SIDE_RULE_LEFT) != 0 : (f & DWQB_SIDE_RULE_RIGHT) != 0;
    DWQB_Node* arrival = left ? current->b : current->a;
    DWQB_Line* next;
    if (left) next = ordinary ? current->prev_b : current->next_b;
    else next = ordinary ? current->prev_a : current->next_a;

    int keep = f & ~0xF;
    int left_side = DWQB_SIDE_LEFT | (ordinary ? DWQB_SIDE_RULE_LEFT : DWQB_SIDE_RULE_RIGHT);
    int right_side = DWQB_SIDE_RIGHT | (ordinary ? DWQB_SIDE_RULE_RIGHT : DWQB_SIDE_RULE_LEFT);
    if (!next) {
        *flags = keep | (left ? right_side : left_side);
        return 1;
    }
    if (arrival && next->a == arrival) {
        *line = next;
        *flags = keep | left_side;
        return 1;
    }
    if (arrival && next->b == arrival) {
        *line = next;
        *flags = keep | right_side;
        return 1;
    }
    printf("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", current->id, f);
    return 0;
}

void _Winged_Edge_Outline(DWQB_Line* start, int flags)
{
    if (!start) return;
    DWQB_Line* line = start;
    int f = flags;
    int sides = 0;
    double area = 0.0;
    do {
        if (!_Visit_Side(line, start, f, &sides)) {
            printf("Fehler in _Winged_Edge_Outline: line %d\n", start->id);
            return;
        }
        double h = _Midline_Area(line);
        area += (f & DWQB_SIDE_LEFT) ? h : -h;
        if (!_Next_Winged_Outline_Line(&line, &f)) {
            printf("Fehler in _Winged_Edge_Outline: line %d\n", start->id);
            return;
        }
    } while (!(line == start && f == flags));
    int face = (sides != 0 && area >= 0.0) ? DWQB_SIDE_CELL : DWQB_SIDE_OUTSIDE;
    if (flags & DWQB_SIDE_LEFT) start->left_flags |= face;
    else start->right_flags |= face;
}

// A side takes the classification of its face from the start side of the
// face's representative line.
static void _Propagate_Side(DWQB_Line* line, bool left)
{
    DWQB_Line* rep = left ? line->left_rep : line->right_rep;
    int* flags = left ? &line->left_flags : &line->right_flags;
    if (!rep) {
        printf("_Winged_Edge_Structure: Line[%d,%s] nicht verknuepft.\n", line->id,
               left ? "links" : "rechts");
        return;
    }
    if (*flags & DWQB_SIDE_START_LEFT) *flags |= rep->left_flags & FACE_BITS;
    else if (*flags & DWQB_SIDE_START_RIGHT) *flags |= rep->right_flags & FACE_BITS;
}

void _Winged_Edge_Structure(void)
{
    int n_lines = 0, n_nodes = 0, n_cells = 0;
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        _Clear_Topology(line);
        ++n_lines;
    }
    std::vector<DWQB_Line*> at_node;
    for (DWQB_Node* node = DWQB_Model.first_node; node; node = node->next) {
        ++n_nodes;
        if (node->line_count > 1) _Link_Node(node, at_node);
    }
    int n_parts = _Number_Parts();
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        if (!line->left_rep) {
            _Winged_Edge_Outline(line, DWQB_WALK_LEFT);
            if (line->left_flags & DWQB_SIDE_CELL) ++n_cells;
        }
        if (!line->right_rep) {
            _Winged_Edge_Outline(line, DWQB_WALK_RIGHT);
            if (line->right_flags & DWQB_SIDE_CELL) ++n_cells;
        }
    }
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        _Propagate_Side(line, false);
        _Propagate_Side(line, true);
    }
    int euler = n_nodes + n_cells - n_lines - n_parts;
    if (euler != 0)
        printf("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = "
               "%d + %d - %d - %d = %d != 0\n", n_nodes, n_cells, n_lines, n_parts, euler);
}
