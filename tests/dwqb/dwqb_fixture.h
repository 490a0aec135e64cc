// dwqb_fixture.h - building thin-walled test sections and reading their
// outlines back as polygons: the shared fixture of the engine's suites.
// Sections are given as node and line tables; every case starts from a reset.
#ifndef KX_TESTS_DWQB_DWQB_FIXTURE_H
#define KX_TESTS_DWQB_DWQB_FIXTURE_H

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dwqb/dwqb_model.h"
#include "dwqb/dwqb_outline.h"
#include "dwqb/dwqb_topology.h"

namespace dwqbtest {

const double PI = 3.14159265358979323846;

struct Node_Row {
    int    id;
    double y, z;
};

struct Line_Row {
    int    id;
    int    a, b;
    double t;
    double sagitta;
};

struct Point {
    double y, z;
};

inline void Build(const std::vector<Node_Row>& nodes, const std::vector<Line_Row>& lines)
{
    DWQB_Reset();
    for (const Node_Row& n : nodes) DWQB_Add_Node(n.id, n.y, n.z);
    for (const Line_Row& l : lines) {
        DWQB_Line_Props props = {};
        props.t_a = props.t_b = l.t;
        props.sagitta = l.sagitta;
        DWQB_Add_Line(l.id, 0, l.a, l.b, &props);
    }
}

// An angle with legs of 10 meeting at node 1 in the origin: line 1 along +y
// to node 2, line 2 along +z to node 3.
inline void Build_Angle(const DWQB_Line_Props& h, const DWQB_Line_Props& v)
{
    DWQB_Reset();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 0, 10);
    DWQB_Add_Line(1, 0, 1, 2, &h);
    DWQB_Add_Line(2, 0, 1, 3, &v);
}

// Topology and outlines, as the outline-mode calculation builds them.
inline void Build_Outlines()
{
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
}

inline DWQB_Line* Line(int id)
{
    DWQB_Line* line = DWQB_Find_Line(id);
    EXPECT_NE(line, nullptr) << "line " << id;
    return line;
}

// The closed outline of a line as a polygon: every used, drawn segment, arcs
// as the polygon the engine takes (DWQB_Outline_Chords).
inline std::vector<Point> Outline_Polygon(const DWQB_Line* line)
{
    std::vector<Point> points;
    for (const DWQB_Outline_Segment& seg : line->outline) {
        if (!(seg.flags & DWQB_SEG_USED) || (seg.flags & DWQB_SEG_HIDDEN)) continue;
        const int m = DWQB_Outline_Chords(&seg);
        for (int i = 0; i < m; ++i) {
            Point p;
            DWQB_Outline_Chord_Point(-1.0 + 2.0 * i / m, &seg, &p.y, &p.z);
            points.push_back(p);
        }
    }
    return points;
}

// Shoelace area and first moments of a closed polygon (counter-clockwise positive).
inline double Polygon_Area(const std::vector<Point>& p)
{
    double twice = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point& q = p[i];
        const Point& r = p[(i + 1) % p.size()];
        twice += q.y * r.z - r.y * q.z;
    }
    return twice * 0.5;
}

inline double Outline_Area(const DWQB_Line* line)
{
    return Polygon_Area(Outline_Polygon(line));
}

inline double Section_Area()
{
    double area = 0.0;
    for (const DWQB_Line* line = DWQB_Model.first_line; line; line = line->next)
        area += Outline_Area(line);
    return area;
}

// The counts the Euler check of the topology compares.
struct Topology_Counts {
    int nodes, lines, parts, cell_sides;
};

inline Topology_Counts Count_Topology()
{
    Topology_Counts c = {0, 0, 0, 0};
    for (const DWQB_Node* n = DWQB_Model.first_node; n; n = n->next) ++c.nodes;
    for (const DWQB_Line* l = DWQB_Model.first_line; l; l = l->next) {
        ++c.lines;
        if (l->part_leader == l) ++c.parts;
        if (l->left_flags & DWQB_SIDE_CELL) ++c.cell_sides;
        if (l->right_flags & DWQB_SIDE_CELL) ++c.cell_sides;
    }
    return c;
}

// Number of distinct closed cells: faces (representative, start bits) with the cell bit.
inline int Count_Cells()
{
    std::vector<std::pair<const DWQB_Line*, int>> faces;
    for (const DWQB_Line* l = DWQB_Model.first_line; l; l = l->next) {
        const int sides[2][2] = {{l->left_flags, 0}, {l->right_flags, 1}};
        for (const auto& s : sides) {
            if (!(s[0] & DWQB_SIDE_CELL)) continue;
            const DWQB_Line* rep = s[1] ? l->right_rep : l->left_rep;
            std::pair<const DWQB_Line*, int> key(rep, s[0] & DWQB_SIDE_START_BITS);
            bool known = false;
            for (const auto& f : faces) known = known || f == key;
            if (!known) faces.push_back(key);
        }
    }
    return (int)faces.size();
}

}  // namespace dwqbtest

#endif
