// netcontour.cpp - the net contours of a section model and the net file.
// Two polygon slots per model line take the points of its two plate faces from
// the thin-walled engine's outline (relative to the centroid); the faces are
// chained node by node, turning at each node to the next line end in the order
// of their leaving angles, into closed contours. Contours with positive area
// are outer contours of areas; each one with negative area is a hole of the
// first area that contains it.
// Invariants: a contour is closed implicitly (its last point joins its first;
// no point repeats the first), every chain ends after at most one visit of
// each face, and a hole is assigned by the first of its points (or edge
// midpoints) that does not lie on a vertex of the outer contour, so a hole
// that touches an outer vertex stays a hole; a hole inside no outer contour is
// dropped with a report, never silently meshed solid.
#include "profile/netcontour.h"
#include "lib/ctools_num.h"

#include "dwqb/dwqb_outline.h"
#include "dwqb/dwqb_summary.h"
#include "lib/memhelp.h"
#include "platform/qub_console.h"
#include "platform/qub_files.h"
#include "profile/profreport.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string>
#include <vector>

struct Contour_Point {
    double y, z;
    double s;   // arc height of the segment from this point; 1 marks an arc's middle point while building in mode 2
    Contour_Point* prev;
    Contour_Point* next;
};

// A polygon slot: a chain of points.
struct Point_Chain {
    Contour_Point* first;
    Contour_Point* last;
    int count;
};

struct Net_Contour {
    int            point_count;
    double         area;   // signed
    Contour_Point* first;
    Net_Contour*   next;   // next contour of the same area
};

struct Net_Area {
    int          hole_count;
    double       area;    // outer area plus the negative hole areas
    Net_Contour* first;   // the outer contour; the holes follow it
    Net_Area*    next;
};

// The source of the lines on standard error: the program's name and the
// step, as every line of the program begins with its name.
static const char* _Source(void)
{
    static std::string source;
    if (source.empty()) source = std::string(program_invocation_short_name) + ": Netzkonturen";
    return source.c_str();
}
static const double JOIN_DISTANCE2 = 1e-6;        // faces closer than 0.001 cm are joined
static const double DUPLICATE_DISTANCE2 = 1e-10;  // points closer than 1e-5 cm are one
static const double ARC_MIDDLE = 1.0;
static const double MIN_CHORD2 = 1e-8;
static const double HALF_CIRCLE_TOLERANCE = 1e-4;
static const double CIRCLE_AREA_FACTOR = 0.785398;
static const int    ARC_POINTS_MAX = 64;
static const double HOLE_PROBE = 0.01;   // cm beside a hole edge, ten of the thousandths compared   // an arc of 360 degrees in pieces of 6 degrees
static const int    FACE_1 = 2, FACE_2 = 7;        // outline positions of the plate faces
static const int    END_FACE_A = 0, END_FACE_B = 5;

// The body of each plate, its outline as one closed polygon (relative to
// the centroid), kept from the face polygons for the holes' test.
struct Plate_Point {
    double y, z;
};
static std::vector<std::vector<Plate_Point>> s_plate_bodies;

static Point_Chain* s_slots;
static int          s_slot_count;
static int          s_current_slot;
static int          s_arc_mode;
static Net_Area*    s_first_area;
static int          s_area_count;
static double       s_total_area;
static double       s_y_min, s_y_max, s_z_min, s_z_max;
static Net_Mesh_Generator s_mesh_generator;

// ---- points and chains ---------------------------------------------------------

static void _Append(Point_Chain* chain, double y, double z, double s)
{
    Contour_Point* p = (Contour_Point*)Mem_Malloc(__FILE__, __LINE__, "contour point",
                                                  (int)sizeof(Contour_Point));
    if (!p) return;   // a point that cannot be kept is dropped
    *p = {y, z, s, chain->last, nullptr};
    if (chain->last) chain->last->next = p;
    else chain->first = p;
    chain->last = p;
    chain->count++;
}

static void _Unlink(Point_Chain* chain, Contour_Point* p)
{
    if (p->prev) p->prev->next = p->next;
    else chain->first = p->next;
    if (p->next) p->next->prev = p->prev;
    else chain->last = p->prev;
    chain->count--;
    Mem_Free(__FILE__, __LINE__, "contour point", p);
}

static void _Free_Chain(Point_Chain* chain)
{
    while (chain->first) _Unlink(chain, chain->first);
}

// Moves the points of src (without its first when skip_first) behind dst.
static void _Move_Chain(Point_Chain* dst, Point_Chain* src, bool skip_first)
{
    if (skip_first && src->first) _Unlink(src, src->first);
    if (!src->first) return;
    src->first->prev = dst->last;
    if (dst->last) dst->last->next = src->first;
    else dst->first = src->first;
    dst->last = src->last;
    dst->count += src->count;
    *src = {nullptr, nullptr, 0};
}

static double _Distance2(const Contour_Point* p, const Contour_Point* q)
{
    return (p->y - q->y) * (p->y - q->y) + (p->z - q->z) * (p->z - q->z);
}

// The point after p in the closed contour that starts at first.
static const Contour_Point* _Cyclic_Next(const Contour_Point* first, const Contour_Point* p)
{
    return p->next ? p->next : first;
}

// ---- the set ------------------------------------------------------------------------

static void _Free_Slots(void)
{
    s_plate_bodies.clear();
    for (int i = 0; i < s_slot_count; ++i) _Free_Chain(&s_slots[i]);
    if (s_slots) Mem_Free(__FILE__, __LINE__, "contour slots", s_slots);
    s_slots = nullptr;
    s_slot_count = 0;
    s_current_slot = 0;
}

static void _Free_Contour(Net_Contour* contour)
{
    for (Contour_Point* p = contour->first; p;) {
        Contour_Point* next = p->next;
        Mem_Free(__FILE__, __LINE__, "contour point", p);
        p = next;
    }
    Mem_Free(__FILE__, __LINE__, "contour", contour);
}

void Free_Net_Contours(void)
{
    _Free_Slots();
    while (s_first_area) {
        Net_Area* area = s_first_area;
        s_first_area = area->next;
        while (area->first) {
            Net_Contour* contour = area->first;
            area->first = contour->next;
            _Free_Contour(contour);
        }
        Mem_Free(__FILE__, __LINE__, "contour area", area);
    }
    s_area_count = 0;
    s_total_area = 0.0;
    s_y_min = s_y_max = s_z_min = s_z_max = 0.0;
}

static void _Begin_Slots(int count)
{
    Free_Net_Contours();
    if (count <= 0) return;
    s_slots = (Point_Chain*)Mem_Calloc(__FILE__, __LINE__, "contour slots", count,
                                       (int)sizeof(Point_Chain));
    if (!s_slots) Memory_Shortage_Abort();
    s_slot_count = count;
}

// ---- face polygons ----------------------------------------------------------------

static bool _Segment_Counts(const DWQB_Outline_Segment* segment)
{
    return (segment->flags & DWQB_SEG_USED) && !(segment->flags & DWQB_SEG_HIDDEN);
}

// The points of one outline segment: its start point, or for an arc of more
// than one piece the samples of the mode (mode 1: the corners of the polygon
// the engine integrates, DWQB_Outline_Chords, on the faces and at the
// fillets alike); in mode 2 every other sample marks the middle of an arc
// that the joining turns into an arc height.
static void _Add_Segment_Points(Point_Chain* slot, const DWQB_Outline_Segment* segment,
                                int position, int mode, double y_s, double z_s)
{
    int s = segment->subdiv, k = 1;
    bool arc = (segment->flags & DWQB_SEG_ARC) && s > 1;
    if (mode == 1) k = DWQB_Outline_Chords(segment);
    else if (arc && (position == FACE_1 || position == FACE_2)) k = mode == 2 ? 6 : s;
    else if (arc) k = mode == 0 || mode == 2 ? 2 : s;
    for (int p = 0; p < k; ++p) {
        double y, z;
        if (mode == 1) DWQB_Outline_Chord_Point(-1.0 + p * 2.0 / k, segment, &y, &z);
        else DWQB_Outline_Point(-1.0 + p * 2.0 / k, segment, &y, &z);
        _Append(slot, y - y_s, z - z_s, arc && mode == 2 && p % 2 == 1 ? ARC_MIDDLE : 0.0);
    }
}

// Slot 2i takes the face from node a to node b of line i, slot 2i + 1 the one
// back; the end faces themselves give no points. The number of filled slots.
static int Build_Face_Polygons(Section_Model* model, int mode)
{
    Section_Model_To_Engine(model);
    DWQB_Section_Summary summary;
    if (!DWQB_Get_Section_Summary(&summary)) return 0;
    _Begin_Slots(2 * model->line_count);
    for (int i = 0; i < model->line_count; ++i) {
        const DWQB_Outline_Segment* segments = DWQB_Line_Outline(i);
        if (!segments) continue;
        Point_Chain* slot = &s_slots[2 * i];
        for (int j = 0; j < DWQB_OUTLINE_SEGMENTS; ++j) {
            if (!_Segment_Counts(&segments[j])) continue;
            if (j == END_FACE_B) slot = &s_slots[2 * i + 1];
            if (j == END_FACE_A || j == END_FACE_B) continue;
            _Add_Segment_Points(slot, &segments[j], j, mode, summary.y_s, summary.z_s);
        }
    }
    s_plate_bodies.assign((size_t)model->line_count, {});
    for (int i = 0; i < model->line_count; ++i)
        for (int face = 2 * i; face <= 2 * i + 1; ++face)
            for (const Contour_Point* p = s_slots[face].first; p; p = p->next)
                s_plate_bodies[(size_t)i].push_back({p->y, p->z});
    int filled = 0;
    for (int i = 0; i < s_slot_count; ++i) filled += s_slots[i].count > 0;
    return filled;
}

// ---- chaining ---------------------------------------------------------------------

// Angle in which line k leaves the node: its chord direction, turned for an
// arc by half the opening angle (2 atan(2 s / c)) towards its bulge.
static double _Leaving_Angle(const Section_Model* model, int k, int node)
{
    const Section_Model_Line* line = model->lines[k];
    const Section_Model_Node* a = model->nodes[line->a];
    const Section_Model_Node* b = model->nodes[line->b];
    double dy = b->y - a->y, dz = b->z - a->z, c = hypot(dy, dz);
    double turn = c > 0.0 ? 2.0 * atan(2.0 * line->sagitta / c) : 0.0;
    double angle = node == line->a ? atan2(dz, dy) + turn : atan2(-dz, -dy) - turn;
    return atan2(sin(angle), cos(angle));
}

struct Line_End {
    double angle;
    int    line;
};

// The face that follows `face` at the node where it ends: the next line end
// in increasing angle after the face's own line, skipping empty slots (the
// chain's own slot counts as filled). -1 when every slot there is empty.
static int _Next_Face(const Section_Model* model, int face, int own_slot)
{
    int line = face / 2;
    const Section_Model_Line* L = model->lines[line];
    int node = face % 2 == 0 ? L->b : L->a;
    std::vector<Line_End> ends;
    for (int k = 0; k < model->line_count; ++k) {
        const Section_Model_Line* M = model->lines[k];
        if (M->a == M->b) continue;
        if (M->a == node || M->b == node) ends.push_back({_Leaving_Angle(model, k, node), k});
    }
    std::stable_sort(ends.begin(), ends.end(),
                     [](const Line_End& p, const Line_End& q) { return p.angle < q.angle; });
    int m = (int)ends.size(), position = 0;
    while (position < m && ends[position].line != line) ++position;
    if (position == m) return -1;
    for (int step = 1; step <= m; ++step) {
        int k = ends[(position + step) % m].line;
        int next = model->lines[k]->a == node ? 2 * k : 2 * k + 1;
        if (next == own_slot || s_slots[next].count > 0) return next;
    }
    return -1;
}

// Chains the faces that follow slot k0 into it until the chain comes back to
// k0; each face is taken once, so at most slot-count steps are made.
static void _Chain_Faces(const Section_Model* model, int k0)
{
    Point_Chain* chain = &s_slots[k0];
    int face = k0;
    for (int steps = 0; steps < s_slot_count; ++steps) {
        int next = _Next_Face(model, face, k0);
        if (next < 0) break;
        const Contour_Point* start = next == k0 ? chain->first : s_slots[next].first;
        bool close = _Distance2(chain->last, start) < JOIN_DISTANCE2;
        if (next == k0) {
            if (close && chain->count > 1) _Unlink(chain, chain->last);
            return;
        }
        _Move_Chain(chain, &s_slots[next], close);
        face = next;
    }
    Profile_Report(_Source(), nullptr, "Kontur ab Fläche %d schließt nicht über die Knoten, "
                   "sie wird zu ihrem Anfang geschlossen", k0 + 1);
}

// ---- contour measures ----------------------------------------------------------------

double Circular_Segment_Area(double y1, double z1, double y2, double z2, double s)
{
    double c2 = (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1);
    if (c2 < MIN_CHORD2 || s == 0.0) return 0.0;
    double c = sqrt(c2), h = fabs(s), area;
    if (fabs(c - 2.0 * h) / c < HALF_CIRCLE_TOLERANCE) {
        area = s * s * PI / 2.0;
    } else {
        double R = (c2 / 4.0 + h * h) / (2.0 * h);
        double alpha = asin(fmin(c / (2.0 * R), 1.0));
        double minor = R * R * (alpha - sin(alpha) * cos(alpha));
        area = c > 2.0 * h ? minor : PI * R * R - minor;
    }
    return s < 0.0 ? area : -area;
}

// Shoelace area of the closed contour plus the circular segments of its arcs.
static double _Contour_Area(const Contour_Point* first)
{
    double area = 0.0;
    for (const Contour_Point* p = first; p; p = p->next) {
        const Contour_Point* q = _Cyclic_Next(first, p);
        area += 0.5 * (p->y * q->z - q->y * p->z) + Circular_Segment_Area(p->y, p->z, q->y, q->z, p->s);
    }
    return area;
}

// Removes every point closer than 1e-5 to its predecessor in the closed
// contour; the segment it started passes to the predecessor.
static void _Remove_Duplicates(Point_Chain* chain)
{
    for (Contour_Point* p = chain->first; p && chain->count > 1;) {
        Contour_Point* prev = p->prev ? p->prev : chain->last;
        Contour_Point* next = p->next;
        if (prev != p && _Distance2(prev, p) < DUPLICATE_DISTANCE2) {
            prev->s = p->s;
            _Unlink(chain, p);
        }
        p = next;
    }
}

// Mode 2: each marked middle point becomes the arc height of the segment
// from its predecessor to its successor (positive when it lies to the left).
static void _Replace_Arc_Middles(Point_Chain* chain)
{
    for (Contour_Point* p = chain->first; p && chain->count > 2;) {
        Contour_Point* next = p->next;
        if (p->s == ARC_MIDDLE) {
            Contour_Point* prev = p->prev ? p->prev : chain->last;
            Contour_Point* succ = p->next ? p->next : chain->first;
            double dy = succ->y - prev->y, dz = succ->z - prev->z, c = hypot(dy, dz);
            if (prev->s != ARC_MIDDLE)
                prev->s = c > 0.0 ? (dy * (p->z - prev->z) - dz * (p->y - prev->y)) / c : 0.0;
            _Unlink(chain, p);
        }
        p = next;
    }
}

static void _Widen_Extents(const Contour_Point* first, bool* any)
{
    for (const Contour_Point* p = first; p; p = p->next) {
        if (!*any) {
            s_y_min = s_y_max = p->y;
            s_z_min = s_z_max = p->z;
            *any = true;
        }
        s_y_min = fmin(s_y_min, p->y);
        s_y_max = fmax(s_y_max, p->y);
        s_z_min = fmin(s_z_min, p->z);
        s_z_max = fmax(s_z_max, p->z);
    }
}

// 1 when (y, z) lies inside the contour by the crossings of a ray towards
// smaller y, 0 outside, -1 (undecided, outside for a caller that must decide)
// when it lies within one thousandth of a vertex. Coordinates are compared as
// whole thousandths, the ray runs half a unit above the point.
static int Point_In_Contour(const Contour_Point* first, double y, double z)
{
    long P = (long)(y * 1000.0), Q = (long)(z * 1000.0);
    for (const Contour_Point* p = first; p; p = p->next) {
        long Y = (long)(p->y * 1000.0), Z = (long)(p->z * 1000.0);
        if (labs(Y - P) <= 1 && labs(Z - Q) <= 1) return -1;
    }
    double zq = Q + 0.5;
    int crossings = 0;
    for (const Contour_Point* p = first; p; p = p->next) {
        const Contour_Point* q = _Cyclic_Next(first, p);
        double y1 = (long)(p->y * 1000.0), z1 = (long)(p->z * 1000.0);
        double y2 = (long)(q->y * 1000.0), z2 = (long)(q->z * 1000.0);
        if (!((z1 < zq && zq < z2) || (z2 < zq && zq < z1))) continue;
        if (y1 + (zq - z1) * (y2 - y1) / (z2 - z1) < P) crossings++;
    }
    return crossings % 2;
}

// A hole lies in an outer contour when a point just inside the hole, beside
// the middle of one of its edges, lies inside: the hole's own points may lie
// on the outer contour (a hole touching an outer vertex), a point inside the
// hole never does. The first edge whose point is clear of the outer vertices
// decides.
static bool _Hole_Inside(const Net_Contour* hole, const Net_Contour* outer)
{
    for (const Contour_Point* p = hole->first; p; p = p->next) {
        const Contour_Point* q = _Cyclic_Next(hole->first, p);
        double dy = q->y - p->y, dz = q->z - p->z, length = hypot(dy, dz);
        if (length <= 0.0) continue;
        // A hole runs clockwise: its inside is to the right of its edges.
        double offset = fmin(HOLE_PROBE, length / 4.0);
        double y = (p->y + q->y) / 2 + offset * dz / length, z = (p->z + q->z) / 2 - offset * dy / length;
        int inside = Point_In_Contour(outer->first, y, z);
        if (inside >= 0) return inside == 1;
    }
    return false;
}

// A point just inside the contour, as a hole runs (clockwise, its inside to
// the right of its edges): beside the middle of its first edge of length,
// or of the arc over that edge. 0 for a contour without one.
static int _Point_Inside_Hole(const Net_Contour* hole, double* y, double* z)
{
    for (const Contour_Point* p = hole->first; p; p = p->next) {
        const Contour_Point* q = _Cyclic_Next(hole->first, p);
        double dy = q->y - p->y, dz = q->z - p->z, length = hypot(dy, dz);
        if (length <= 0.0) continue;
        // The arc's middle lies p->s to the left of the chord's middle.
        double offset = fmin(HOLE_PROBE, length / 4.0) - p->s;
        *y = (p->y + q->y) / 2 + offset * dz / length;
        *z = (p->z + q->z) / 2 - offset * dy / length;
        return 1;
    }
    return 0;
}

static bool _Inside_Polygon(const std::vector<Plate_Point>& polygon, double y, double z)
{
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Plate_Point& a = polygon[i];
        const Plate_Point& b = polygon[j];
        if ((a.z > z) != (b.z > z) && y < a.y + (z - a.z) * (b.y - a.y) / (b.z - a.z)) inside = !inside;
    }
    return inside;
}

// A hole is where no plate is. Where the inner faces of plates run past each
// other (a solid round bar as the ring from its centre to its surface, a tube
// whose bore is smaller than the ring's polygon deviates from the circle),
// the contour they close is no hole but the overlap of the plates: its inside
// lies in a plate's body, and the section there is solid. Such contours are
// dropped; their material is counted by the outer contour.
static void _Drop_Overlaps_Of_Plates(std::vector<Net_Contour*>& contours)
{
    for (Net_Contour*& c : contours) {
        double y, z;
        if (c->area >= 0.0 || !_Point_Inside_Hole(c, &y, &z)) continue;
        for (const std::vector<Plate_Point>& body : s_plate_bodies) {
            if (body.size() < 3 || !_Inside_Polygon(body, y, z)) continue;
            _Free_Contour(c);
            c = nullptr;
            break;
        }
    }
    contours.erase(std::remove(contours.begin(), contours.end(), nullptr), contours.end());
}

// ---- areas ------------------------------------------------------------------------------

static Net_Contour* _New_Contour(Point_Chain* chain)
{
    Net_Contour* contour = (Net_Contour*)Mem_Calloc(__FILE__, __LINE__, "contour", 1,
                                                    (int)sizeof(Net_Contour));
    if (!contour) Memory_Shortage_Abort();
    contour->first = chain->first;
    contour->point_count = chain->count;
    contour->area = _Contour_Area(chain->first);
    *chain = {nullptr, nullptr, 0};
    return contour;
}

// Areas from the contours (steps of the areas and holes): outer contours in
// order become areas, holes join the first area that contains them.
static int _Make_Areas(std::vector<Net_Contour*>& contours)
{
    Net_Area* last = nullptr;
    for (Net_Contour*& c : contours) {
        if (c->area <= 0.0) continue;
        Net_Area* area = (Net_Area*)Mem_Calloc(__FILE__, __LINE__, "contour area", 1,
                                               (int)sizeof(Net_Area));
        if (!area) Memory_Shortage_Abort();
        area->first = c;
        area->area = c->area;
        if (last) last->next = area;
        else s_first_area = area;
        last = area;
        s_area_count++;
        s_total_area += c->area;
        c = nullptr;
    }
    for (Net_Contour*& c : contours) {
        if (!c) continue;
        Net_Area* owner = nullptr;
        if (c->area < 0.0)
            for (Net_Area* a = s_first_area; a && !owner; a = a->next)
                if (_Hole_Inside(c, a->first)) owner = a;
        if (!owner) {
            if (c->area < 0.0)
                Profile_Report(_Source(), nullptr, "Loch der Fläche %g cm² liegt in keiner Außenkontur "
                               "und entfällt", -c->area);
            _Free_Contour(c);
            c = nullptr;
            continue;
        }
        Net_Contour* tail = owner->first;
        while (tail->next) tail = tail->next;
        tail->next = c;
        owner->hole_count++;
        owner->area += c->area;
        s_total_area += c->area;
        c = nullptr;
    }
    return s_area_count;
}

static int Join_Contours_To_Areas(const Section_Model* model, int mode)
{
    std::vector<Net_Contour*> contours;
    bool any = false;
    for (int k0 = 0; k0 < s_slot_count; ++k0) {
        if (s_slots[k0].count == 0) continue;
        _Chain_Faces(model, k0);
        _Remove_Duplicates(&s_slots[k0]);
        _Widen_Extents(s_slots[k0].first, &any);
        if (mode == 2) _Replace_Arc_Middles(&s_slots[k0]);
        contours.push_back(_New_Contour(&s_slots[k0]));
    }
    _Drop_Overlaps_Of_Plates(contours);
    _Free_Slots();
    return _Make_Areas(contours);
}

int Build_Net_Contours(Section_Model* model, int mode)
{
    Free_Net_Contours();
    if (!model) return 0;
    if (Build_Face_Polygons(model, mode) == 0) {
        _Free_Slots();
        return 0;
    }
    return Join_Contours_To_Areas(model, mode);
}

// ---- read access ---------------------------------------------------------------------

static const Net_Area* _Area(int index)
{
    const Net_Area* a = s_first_area;
    for (int i = 0; a && i < index; ++i) a = a->next;
    return index >= 0 ? a : nullptr;
}

static const Net_Contour* _Contour(int area, int contour)
{
    const Net_Area* a = _Area(area);
    if (!a || contour < 0 || contour > a->hole_count) return nullptr;
    const Net_Contour* c = a->first;
    for (int i = 0; c && i < contour; ++i) c = c->next;
    return c;
}

int Net_Area_Count(void)
{
    return s_area_count;
}

double Net_Total_Area(void)
{
    return s_total_area;
}

double Net_Area_Value(int area)
{
    const Net_Area* a = _Area(area);
    return a ? a->area : 0.0;
}

int Net_Contours_Extents(double* y_min, double* y_max, double* z_min, double* z_max)
{
    if (s_area_count == 0) return 0;
    if (y_min) *y_min = s_y_min;
    if (y_max) *y_max = s_y_max;
    if (z_min) *z_min = s_z_min;
    if (z_max) *z_max = s_z_max;
    return 1;
}

int Net_Area_Hole_Count(int area)
{
    const Net_Area* a = _Area(area);
    return a ? a->hole_count : 0;
}

int Net_Contour_Point_Count(int area, int contour)
{
    const Net_Contour* c = _Contour(area, contour);
    return c ? c->point_count : 0;
}

int Net_Contour_Point(int area, int contour, int k, double* y, double* z, double* s)
{
    const Net_Contour* c = _Contour(area, contour);
    if (!c || k < 0) return 0;
    const Contour_Point* p = c->first;
    for (int i = 0; p && i < k; ++i) p = p->next;
    if (!p) return 0;
    if (y) *y = p->y;
    if (z) *z = p->z;
    if (s) *s = p->s;
    return 1;
}

int Net_Contour_First_Point(int area, int contour, double* y, double* z, double* s)
{
    return Net_Contour_Point(area, contour, 0, y, z, s);
}

// ---- building without a model --------------------------------------------------------

void Net_Contours_Begin(int slot_count, int arc_mode)
{
    _Begin_Slots(slot_count);
    s_arc_mode = arc_mode;
}

void Net_Contours_Next_Polygon(void)
{
    s_current_slot++;
}

void Net_Contours_Add_Point(double y, double z, double s)
{
    if (s_current_slot < 1 || s_current_slot > s_slot_count) return;
    _Append(&s_slots[s_current_slot - 1], y, z, s);
}

int Arc_Inner_Points(double y1, double z1, double y2, double z2, double s, double max_angle,
                     double* y, double* z, int capacity)
{
    double dy = y2 - y1, dz = z2 - z1, c = hypot(dy, dz), h = fabs(s);
    if (c * c < MIN_CHORD2 || s == 0.0 || max_angle <= 0.0) return 0;
    double R = (c * c / 4.0 + h * h) / (2.0 * h);
    double ny = -dz / c, nz = dy / c;   // left normal of the chord
    double offset = s - (s > 0.0 ? R : -R);
    double cy = (y1 + y2) / 2 + offset * ny, cz = (z1 + z2) / 2 + offset * nz;
    double opening = 4.0 * atan(2.0 * h / c);
    int pieces = std::max(2, (int)ceil(opening / max_angle));
    // An arc bulging to the left runs clockwise about its centre.
    double step = (s > 0.0 ? -opening : opening) / pieces;
    double ry = y1 - cy, rz = z1 - cz;
    int count = 0;
    for (int i = 1; i < pieces && count < capacity; ++i, ++count) {
        double a = step * i;
        y[count] = cy + ry * cos(a) - rz * sin(a);
        z[count] = cz + ry * sin(a) + rz * cos(a);
    }
    return count;
}

void Net_Contours_Close_Polygon(int orientation)
{
    if (s_current_slot < 1 || s_current_slot > s_slot_count) return;
    Point_Chain* slot = &s_slots[s_current_slot - 1];
    if (!slot->first) return;
    std::vector<Contour_Point> points;
    for (const Contour_Point* p = slot->first; p; p = p->next) points.push_back(*p);
    double area = _Contour_Area(slot->first);
    int n = (int)points.size();
    if ((orientation > 0 && area < 0.0) || (orientation < 0 && area > 0.0)) {
        std::vector<Contour_Point> reversed(n);
        for (int i = 0; i < n; ++i) {
            reversed[i] = points[n - 1 - i];
            double s = points[(2 * n - 2 - i) % n].s;
            reversed[i].s = s != 0.0 ? -s : 0.0;
        }
        points.swap(reversed);
    }
    _Free_Chain(slot);
    double max_angle = s_arc_mode == 0 ? 15.0 * PI / 180.0 : s_arc_mode == 1 ? 6.0 * PI / 180.0 : 0.0;
    for (int i = 0; i < n; ++i) {
        const Contour_Point& p = points[i];
        const Contour_Point& q = points[(i + 1) % n];
        bool split = max_angle > 0.0 && p.s != 0.0;
        _Append(slot, p.y, p.z, split ? 0.0 : p.s);
        if (!split) continue;
        double y[ARC_POINTS_MAX], z[ARC_POINTS_MAX];
        int k = Arc_Inner_Points(p.y, p.z, q.y, q.z, p.s, max_angle, y, z, ARC_POINTS_MAX);
        for (int j = 0; j < k; ++j) _Append(slot, y[j], z[j], 0.0);
    }
}

int Net_Contours_Finish(void)
{
    std::vector<Net_Contour*> contours;
    bool any = false;
    for (int i = 0; i < s_slot_count; ++i) {
        if (s_slots[i].count == 0) continue;
        _Widen_Extents(s_slots[i].first, &any);
        contours.push_back(_New_Contour(&s_slots[i]));
    }
    _Free_Slots();
    return _Make_Areas(contours);
}

void Net_Contours_Circle(double d, int mode)
{
    Net_Contours_Begin(1, mode);
    int n = mode == 1 ? 60 : mode == 2 ? 2 : 24;
    for (int i = 0; i < n; ++i) {
        double a = 2.0 * PI * i / n;
        _Append(&s_slots[0], d / 2 * cos(a), d / 2 * sin(a), mode == 2 ? -d / 2 : 0.0);
    }
    std::vector<Net_Contour*> contours = {_New_Contour(&s_slots[0])};
    _Free_Slots();
    contours[0]->area = CIRCLE_AREA_FACTOR * d * d;
    s_y_min = s_z_min = -d / 2;
    s_y_max = s_z_max = d / 2;
    _Make_Areas(contours);
}

// ---- pictures ---------------------------------------------------------------------------

static void _Plot_Edges(FILE* file, const Contour_Point* first, double x0, double y0, double scale)
{
    for (const Contour_Point* p = first; p; p = p->next) {
        const Contour_Point* q = _Cyclic_Next(first, p);
        fprintf(file, "1 %f %f\n %f %f\n", x0 + scale * (s_y_max - p->y), y0 + scale * (s_z_max - p->z),
                x0 + scale * (s_y_max - q->y), y0 + scale * (s_z_max - q->z));
    }
}

void Plot_Net_Contours(FILE* file, double x0, double y0, double x1, double y1)
{
    if (!file || s_area_count == 0 || s_y_max - s_y_min <= 0.0 || s_z_max - s_z_min <= 0.0) return;
    double scale = fmin((x1 - x0) / (s_y_max - s_y_min), (y1 - y0) / (s_z_max - s_z_min));
    fprintf(file, " 4 2\n");
    for (const Net_Area* a = s_first_area; a; a = a->next) {
        for (const Net_Contour* c = a->first; c; c = c->next) {
            bool outer = c == a->first;
            fprintf(file, " 61\n%s\n 59\n%s\n 60\n", outer ? " 50 104 156 104" : " 50 255 255 255",
                    outer ? " 20 33" : " 20  0");
            fprintf(file, " 18 %d\n", c->point_count);
            for (const Contour_Point* p = c->first; p; p = p->next)
                fprintf(file, " %f %f\n", x0 + scale * (s_y_max - p->y), y0 + scale * (s_z_max - p->z));
            fprintf(file, " 61\n 50 0 0 0\n 60\n");
            _Plot_Edges(file, c->first, x0, y0, scale);
        }
    }
}

// ---- solid ------------------------------------------------------------------------------

struct Vector3 {
    double x, y, z;
};

static Vector3 _Place(const double origin[3], const double axes[6], double y, double z)
{
    return {origin[0] + 0.01 * (y * axes[0] + z * axes[3]), origin[1] + 0.01 * (y * axes[1] + z * axes[4]),
            origin[2] + 0.01 * (y * axes[2] + z * axes[5])};
}

static Vector3 _Unit(Vector3 v)
{
    double n = sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return n > 0.0 ? Vector3{v.x / n, v.y / n, v.z / n} : Vector3{0, 0, 0};
}

static void _Write_Vertex(FILE* file, int flag, Vector3 p, Vector3 n)
{
    fprintf(file, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", flag, p.x, p.y, p.z, n.x, n.y, n.z);
}

static int _Write_Contour_Faces(FILE* file, const Net_Contour* c, int face_id, const double start[3],
                                const double end[3], const double axes[6], Vector3 w)
{
    int faces = 0;
    for (const Contour_Point* p = c->first; p; p = p->next) {
        const Contour_Point* q = _Cyclic_Next(c->first, p);
        Vector3 a = _Place(start, axes, p->y, p->z), b = _Place(start, axes, q->y, q->z);
        Vector3 e = {b.x - a.x, b.y - a.y, b.z - a.z};
        Vector3 n = _Unit({e.y * w.z - e.z * w.y, e.z * w.x - e.x * w.z, e.x * w.y - e.y * w.x});
        fprintf(file, "4 %d 1\n%.5f %.5f %.5f\n", face_id, n.x, n.y, n.z);
        _Write_Vertex(file, 1, a, n);
        _Write_Vertex(file, 0, b, n);
        _Write_Vertex(file, 0, _Place(end, axes, q->y, q->z), n);
        _Write_Vertex(file, 999, _Place(end, axes, p->y, p->z), n);
        faces++;
    }
    for (int side = 0; side < 2; ++side) {
        const double* origin = side == 0 ? start : end;
        Vector3 n = side == 0 ? Vector3{-w.x, -w.y, -w.z} : w;
        fprintf(file, "%d %d 0\n%.5f %.5f %.5f\n", c->point_count, face_id, n.x, n.y, n.z);
        for (const Contour_Point* p = c->first; p; p = p->next)
            _Write_Vertex(file, p == c->first ? 1 : p->next ? 0 : 999, _Place(origin, axes, p->y, p->z), n);
        faces++;
    }
    return faces;
}

int Write_Section_Solid(Section_Model* model, FILE* file, int face_id, int mode,
                        const double start[3], const double end[3], const double axes[6])
{
    if (model) Build_Net_Contours(model, mode);
    int faces = 0;
    if (file && start && end && axes) {
        Vector3 w = _Unit({end[0] - start[0], end[1] - start[1], end[2] - start[2]});
        for (const Net_Area* a = s_first_area; a; a = a->next)
            for (const Net_Contour* c = a->first; c; c = c->next)
                faces += _Write_Contour_Faces(file, c, face_id, start, end, axes, w);
    }
    Free_Net_Contours();
    return faces;
}

void Dump_Contour_Polygons(void)
{
    printf("----------------------------------------\n");
    for (int i = 0; i < s_slot_count; ++i) {
        printf("TMP POLY %d:\n", i);
        int k = 0;
        for (const Contour_Point* p = s_slots[i].first; p; p = p->next)
            printf("    (%2d) -> %7.3f %7.3f s=%f\n", k++, p->y, p->z, p->s);
    }
}

// ---- net file ----------------------------------------------------------------------------

static void _Write_Points(FILE* file, int* number)
{
    for (const Net_Area* a = s_first_area; a; a = a->next)
        for (const Net_Contour* c = a->first; c; c = c->next)
            for (const Contour_Point* p = c->first; p; p = p->next)
                fprintf(file, " %d %f %f\n", ++*number, p->y, p->z);
}

// Each contour's lines from one point to the next, the last back to its first;
// the arc height goes out as a ratio to the chord.
static void _Write_Lines(FILE* file)
{
    int number = 0, base = 0;
    for (const Net_Area* a = s_first_area; a; a = a->next) {
        for (const Net_Contour* c = a->first; c; c = c->next) {
            int k = 0;
            for (const Contour_Point* p = c->first; p; p = p->next, ++k) {
                const Contour_Point* q = _Cyclic_Next(c->first, p);
                double chord = sqrt(_Distance2(p, q));
                double ratio = chord > 0.0 && p->s != 0.0 ? p->s / chord : 0.0;
                fprintf(file, " %d %d %d %f\n", ++number, base + k, base + (k + 1) % c->point_count, ratio);
            }
            base += c->point_count;
        }
    }
}

static void _Write_Areas(FILE* file)
{
    int number = 0, base = 0;
    for (const Net_Area* a = s_first_area; a; a = a->next) {
        fprintf(file, " %d %d %d 0 0 0\n", ++number, a->first->point_count, a->hole_count);
        for (const Net_Contour* c = a->first; c; c = c->next) {
            if (c != a->first) fprintf(file, " %d\n", c->point_count);
            for (int k = 0; k < c->point_count; ++k) fprintf(file, " %d 0\n", base + k);
            base += c->point_count;
        }
    }
}

int Write_Net_Contours_File(const char* path)
{
    if (s_area_count == 0 || !path) return 0;
    FILE* file = QUBOpenFile(path, "w");
    if (!file) {
        Profile_Report(_Source(), path, "Netzdatei nicht geschrieben: %s", QUBErrorText(errno));
        return 0;
    }
    int n = 0;
    for (const Net_Area* a = s_first_area; a; a = a->next)
        for (const Net_Contour* c = a->first; c; c = c->next) n += c->point_count;
    fprintf(file, "\nPOINTS %d\n", n);
    int number = 0;
    _Write_Points(file, &number);
    fprintf(file, "\nLINES %d\n", n);
    _Write_Lines(file);
    fprintf(file, "\nAREAS %d\n", s_area_count);
    _Write_Areas(file);
    // The reason of a write that failed (a full disk): the buffer's flush
    // meets it again, the close of a clean stream its own.
    int error = fflush(file) != 0 || ferror(file) ? (errno ? errno : EIO) : 0;
    if (fclose(file) != 0 && !error) error = errno ? errno : EIO;
    if (error) {
        Profile_Report(_Source(), path, "Netzdatei unvollständig geschrieben: %s", QUBErrorText(error));
        return 0;
    }
    return 1;
}

void Set_Net_Mesh_Generator(Net_Mesh_Generator generator)
{
    s_mesh_generator = generator;
}

int Generate_Net_from_Contours(const char* path, double size_factor, int debug)
{
    if (!Write_Net_Contours_File(path)) return 0;
    if (!s_mesh_generator) {
        Profile_Report(_Source(), path, "kein Netzgenerator eingerichtet, die Netzdatei bleibt unvernetzt");
        return 0;
    }
    return s_mesh_generator(path, size_factor, debug);
}
