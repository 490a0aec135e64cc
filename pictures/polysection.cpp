// polysection.cpp - the outline points and the print-list picture of imported
// sections.
// An arc value a of a node is the rise of the arc towards the next node of its
// polygon divided by the chord d; with tan(theta/4) = 2 rise / d the arc spans
// theta = 4 arctan(2 |a|) on a circle of radius R = (d/2) / sin(theta/2),
// whose centre lies to the left of the chord for a > 0 and to its right for
// a < 0. The points live in fixed module buffers: a picture allocates nothing
// for them.
#include "pictures/polysection.h"

#include "lib/ctools_geo.h"
#include "lib/ctools_num.h"
#include "profile/profil.h"

#include <cmath>

static const double PI = 3.14159265358979323846;
static const double STRAIGHT_ARC_VALUE = 0.001;   // |a| up to this: a straight edge
static const double SHORTEST_ARC_CHORD = 0.001;   // mm
static const double SMALLEST_ARC_ANGLE = 0.001;   // rad

// The run of nodes being walked: its first node and whether ids tell runs apart.
struct Node_Run {
    const Profile_Record* rec;
    bool by_id;   // an id array was given
    int  first;   // node index of the run's first node
};

// Node i belongs to the run that began at run.first.
static bool _In_Run(const Node_Run& run, int i)
{
    if (i == run.first || !run.by_id) return true;
    const Import_Node* nodes = run.rec->nodes;
    return run.rec->import_kind == 1 && nodes[i].polygon == nodes[run.first].polygon;
}

// Stores one point; false once the buffers are full.
struct Point_Sink {
    double* u;
    double* w;
    int*    id;
    int     n;
};

static bool _Store(Point_Sink& sink, double u, double w, int id)
{
    if (sink.u) sink.u[sink.n] = u;
    if (sink.w) sink.w[sink.n] = w;
    if (sink.id) sink.id[sink.n] = id;
    return ++sink.n < POLYGON_SECTION_MAX_POINTS;
}

// The intermediate points of the arc with value a from node s to node e;
// false once the buffers are full. An arc too short, too flat or without a
// centre leaves the edge straight.
static bool _Store_Arc(Point_Sink& sink, const Import_Node& s, const Import_Node& e, double a, int id)
{
    const double us = -s.y, ws = s.z, ue = -e.y, we = e.z;
    const double d = hypot(ue - us, we - ws);
    if (d <= SHORTEST_ARC_CHORD) return true;
    const double theta = 4.0 * atan(2.0 * fabs(a));
    if (theta <= SMALLEST_ARC_ANGLE) return true;
    const double R = (d / 2.0) / sin(theta / 2.0);
    double cu, cw;
    if (Intersect_Circles(us, ws, R, ue, we, R, a > 0 ? 1 : 0, &cu, &cw) != 0) return true;
    const int k = Round_To_Int(theta * 15.0 / PI);
    const double delta = (a < 0 ? -theta : theta) / (k + 1);
    const double phi0 = atan2(ws - cw, us - cu);
    for (int m = 1; m <= k; ++m) {
        if (!_Store(sink, cu + R * cos(phi0 + m * delta), cw + R * sin(phi0 + m * delta), id))
            return false;
    }
    return true;
}

int Collect_Polygon_Section_Points(const Profile_Record* rec, double u[], double w[], int id[],
                                   int number[])
{
    if (!rec || !rec->nodes || rec->node_count <= 0) return 0;
    const Import_Node* nodes = rec->nodes;
    const int count = rec->node_count;
    const bool polygons = rec->import_kind == 1;
    Node_Run run = {rec, id != nullptr, 0};
    Point_Sink sink = {u, w, id, 0};
    for (int i = 0; i < count; ++i) {
        if (!_In_Run(run, i)) run.first = i;
        const int point_id = polygons ? nodes[i].polygon : 0;
        if (number) number[sink.n] = nodes[i].number;
        if (!_Store(sink, -nodes[i].y, nodes[i].z, point_id)) return POLYGON_SECTION_MAX_POINTS;
        const double a = nodes[i].r;
        if (fabs(a) <= STRAIGHT_ARC_VALUE) continue;
        // The edge runs to the next node of the polygon, or closes it.
        const int end = i + 1 < count && _In_Run(run, i + 1) ? i + 1 : run.first;
        if (!_Store_Arc(sink, nodes[i], nodes[end], a, point_id)) return POLYGON_SECTION_MAX_POINTS;
    }
    return sink.n;
}

int Get_Polygon_Section_Points(const Profile_Record* rec, double u[], double w[], int id[],
                               int number[])
{
    if (!rec) return 0;
    return Collect_Polygon_Section_Points(rec, u, w, id, number);
}
