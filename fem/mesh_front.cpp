// mesh_front.cpp - the advancing front of one area: its rings and buckets.
// The front is a set of closed rings of PLYNODs with the area to the left of
// each ring. The rings are built from the fixnodes of the loops (outer loop
// counter-clockwise, holes clockwise, inner lines walked out and back as
// slits), joined where they meet at a common point and split where a ring
// passes one node twice. Front nodes are found by position in a coarse bucket
// grid over the outer loop's bounding box. Two front nodes are the same node
// when their numbers are equal.
#include "fem/mesh_front.h"

#include <algorithm>
#include <cmath>

#include "fem/mesh_input.h"
#include "fem/mesh_size.h"
#include "platform/qeltwin.h"

static PLYNOD* s_head;             // the global PLYNOD list, in the order of making
static PLYNOD* s_tail;
static long    s_serial;
static int     s_plynod_count;

static int     s_nx, s_ny;         // the bucket grid over the outer loop's box
static double  s_dx, s_dy;
static double  s_xmin, s_xmax, s_ymin, s_ymax;
static std::vector<std::vector<PLYNOD*>> s_buckets;

// Ring starts while the rings are built: one slot for the outer loop, one per
// hole, one per inner line; s_ring is the slot of the ring being built.
static std::vector<PLYNOD*> PLYSTART;
static int     s_ring;
static double  s_ring_area;        // area enclosed by the merged rings

// Front nodes the searches of the process have looked at: the measure of
// the work of the front (Front_Nodes_Examined).
static long    s_examined;

// Largest bucket count per axis; beyond it the buckets only cost memory.
// Buckets of the coarsest size serve an area unless they are more than GRADED
// times the side of _Graded_Bucket_Side: sections whose sizes vary little keep
// their buckets (a thin-walled channel or a rolled I-section: 1.3 to 2 times).
static const int MAX_BUCKETS = 1000;
static const double GRADED = 3.0;

PLYNOD* Front_Head(void) { return s_head; }

double Front_Ring_Area(void) { return s_ring_area; }

void Front_Box(double* xmin, double* xmax, double* ymin, double* ymax)
{
    *xmin = s_xmin;
    *xmax = s_xmax;
    *ymin = s_ymin;
    *ymax = s_ymax;
}

// The bucket of a point; a point beyond the grid (or a quotient beyond any
// integer, as over a sliver of a box) falls into the border bucket: the value
// is clamped to 1 .. n before it is converted.
void Front_Bucket(double x, double y, int* ix, int* iy)
{
    *ix = (int)fmax(1.0, fmin((double)s_nx, (x - s_xmin) / s_dx + 1.0));
    *iy = (int)fmax(1.0, fmin((double)s_ny, (y - s_ymin) / s_dy + 1.0));
}

// The side of a bucket for an area whose sizes are graded far below the
// coarsest: a square of about four nodes' share of the net area, sqrt(8 A / n)
// for the n elements the size grid estimates (n / 2 nodes), made larger where
// the box would hold more than 2 n buckets (a thin ring in a large box). 0 when
// the estimate is no positive number.
static double _Graded_Bucket_Side(const AREA* area, double width, double height)
{
    double elements = Estimate_Area_Elements(area);
    if (!(elements > 0.0) || !std::isfinite(elements) || !(area->total_area > 0.0)) return 0.0;
    double side = sqrt(8.0 * area->total_area / elements);
    double buckets = (width / side) * (height / side);
    if (buckets > 2.0 * elements) side *= sqrt(buckets / (2.0 * elements));
    return std::isfinite(side) ? side : 0.0;
}

// The bucket grid follows the coarsest size of the area's grid; it is made finer
// by the size factor so that a bucket holds a bounded share of a fine front.
// Where a thin part of the area lies in a large box (a wedge 1.5 high and
// 1,000 long has sizes from 0.1 to 15), buckets of the coarsest size hold
// hundreds of the thin part's nodes, and every element made there tested them
// all: 42 million nodes for the 60,000 elements of three failed attempts. The
// buckets are then made as small as _Graded_Bucket_Side (3.3 million; the
// coarsest size is 25 times that side there, GRADED). Which
// nodes lie near a point does not depend on the buckets (a node lies in the
// bucket of its place, the search covers every bucket the circle reaches), so
// the net is the same; only fewer nodes are looked at.
void Build_Front_Grid(void)
{
    const AREA* area = Mesh.current_area;
    const DMATRIX* g = area->grid;
    double amax = 0.0;
    for (int k = 0; k < g->nx * g->ny; k++) amax = fmax(amax, g->matrix[k]);
    amax /= Mesh.size_factor;
    s_xmin = area->outer->xmin;
    s_xmax = area->outer->xmax;
    s_ymin = area->outer->ymin;
    s_ymax = area->outer->ymax;
    double side = _Graded_Bucket_Side(area, s_xmax - s_xmin, s_ymax - s_ymin);
    if (side > 0.0 && side < amax / 0.7 / GRADED) amax = 0.7 * side;
    s_nx = amax > 0.0 ? (int)fmin(MAX_BUCKETS, 0.7 * (s_xmax - s_xmin) / amax) : 1;
    s_ny = amax > 0.0 ? (int)fmin(MAX_BUCKETS, 0.7 * (s_ymax - s_ymin) / amax) : 1;
    if (s_nx < 1) s_nx = 1;
    if (s_ny < 1) s_ny = 1;
    s_dx = s_xmax > s_xmin ? (s_xmax - s_xmin) / s_nx : 1.0;
    s_dy = s_ymax > s_ymin ? (s_ymax - s_ymin) / s_ny : 1.0;
    s_buckets.assign((size_t)s_nx * s_ny, std::vector<PLYNOD*>());
    if (Mesh.trace > 0) {
        printf("%d Planquadrate in X-Richtung: dx = %f\n", s_nx, s_dx);
        printf("%d Planquadrate in Y-Richtung: dy = %f\n", s_ny, s_dy);
    }
}

static std::vector<PLYNOD*>& _Bucket_of(const PLYNOD* p)
{
    return s_buckets[(size_t)(p->ix - 1) + (size_t)s_nx * (p->iy - 1)];
}

static PLYNOD* _Append_Plynod(double x, double y)
{
    PLYNOD* p = Mesh_New_Plynod_Record();
    p->x = x;
    p->y = y;
    p->serial = s_serial++;
    p->area = Mesh.current_area;
    Front_Bucket(x, y, &p->ix, &p->iy);
    _Bucket_of(p).push_back(p);
    Mesh_Link_Last(p, &s_head, &s_tail);
    s_plynod_count++;
    return p;
}

PLYNOD* New_Front_Node(POINT* point, LINE* line, AREA* area, double x, double y)
{
    PLYNOD* p = _Append_Plynod(x, y);
    NODE* node = New_Node();
    node->number = Mesh.next_node_number++;
    node->x = x;
    node->y = y;
    node->area = area;
    if (!area->first_node) area->first_node = node;
    p->number = node->number;
    p->node = node;
    p->point = point;
    p->line = line;
    p->area = area;
    return p;
}

// A second front node for the NODE of k (where a triangle reaches a front node
// that is not a neighbour, the front splits or joins there).
PLYNOD* Copy_Front_Node(const PLYNOD* k)
{
    PLYNOD* p = _Append_Plynod(k->x, k->y);
    p->number = k->number;
    p->node = k->node;
    p->point = k->point;
    p->line = k->line;
    p->area = k->area;
    return p;
}

static void _Release_Plynod(PLYNOD* p)
{
    std::vector<PLYNOD*>& bucket = _Bucket_of(p);
    for (size_t k = 0; k < bucket.size(); k++)
        if (bucket[k] == p) {
            bucket[k] = bucket.back();
            bucket.pop_back();
            break;
        }
    Mesh_Unlink(p, &s_head, &s_tail);
    s_plynod_count--;
    Mesh_Free_Plynod_Record(p);
}

void Purge_Front_Nodes(void)
{
    PLYNOD* p = s_head;
    while (p) {
        PLYNOD* next = p->next;
        if (!p->ply_next) _Release_Plynod(p);
        p = next;
    }
}

void Free_Front(void)
{
    for (PLYNOD* p = s_head; p; p = p->next) p->ply_next = nullptr;
    Purge_Front_Nodes();
    s_buckets.clear();
    PLYSTART.clear();
    s_serial = 0;
}

long Front_Nodes_Examined(void) { return s_examined; }

void Front_Nodes_Near(double x, double y, double radius, std::vector<PLYNOD*>& out)
{
    out.clear();
    int ix, iy, ix0, iy0, ix1, iy1;
    Front_Bucket(x, y, &ix, &iy);
    Front_Bucket(x - radius, y - radius, &ix0, &iy0);
    Front_Bucket(x + radius, y + radius, &ix1, &iy1);
    ix0 = std::max(1, std::min(ix0, ix - 1));
    iy0 = std::max(1, std::min(iy0, iy - 1));
    ix1 = std::min(s_nx, std::max(ix1, ix + 1));
    iy1 = std::min(s_ny, std::max(iy1, iy + 1));
    for (int j = iy0; j <= iy1; j++)
        for (int i = ix0; i <= ix1; i++)
            for (PLYNOD* p : s_buckets[(size_t)(i - 1) + (size_t)s_nx * (j - 1)]) {
                s_examined++;
                if (p->ply_next) out.push_back(p);
            }
}

// Appends a front node to the ring being built.
static void _Ring_Append(PLYNOD* p)
{
    if (!PLYSTART[s_ring]) {
        PLYSTART[s_ring] = p;
        return;
    }
    PLYNOD* last = p->prev;
    last->ply_next = p;
    p->ply_prev = last;
}

static void _Close_Ring(void)
{
    PLYNOD* start = PLYSTART[s_ring];
    if (!start) return;
    start->ply_prev = s_tail;
    s_tail->ply_next = start;
}

// A front node at fixnode k of the line, taking the fixnode's NODE.
static void _Fixnode_to_Front(AREA* area, LINE* line, int k, POINT* point)
{
    double x, y;
    Point_at_Length(line, line->fixnode[k].position, &x, &y);
    PLYNOD* p = _Append_Plynod(x, y);
    p->number = line->fixnode[k].number;
    p->node = line->fixnode[k].node;
    p->node->x = x;
    p->node->y = y;
    p->area = area;
    p->line = line;
    p->point = point;
    _Ring_Append(p);
}

void Line_to_Front(AREA* area, LINE* line, int swit)
{
    int n = line->fixnode_count;
    if (n < 2) return;
    if (swit == 0)
        for (int k = 0; k <= n - 2; k++) _Fixnode_to_Front(area, line, k, k == 0 ? line->start : nullptr);
    else
        for (int k = n - 1; k >= 1; k--) _Fixnode_to_Front(area, line, k, k == n - 1 ? line->end : nullptr);
}

static double _Ring_Signed_Area(const PLYNOD* start)
{
    double sum = 0.0;
    const PLYNOD* p = start;
    int guard = s_plynod_count + 1;
    do {
        const PLYNOD* q = p->ply_next;
        sum += p->x * q->y - q->x * p->y;
        p = q;
    } while (p != start && --guard > 0);
    return 0.5 * sum;
}

static double _Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// P may take ring Q in when P is a slit tip, or when Q's successor lies inside
// the area's angle at P.
static int _May_Join(const PLYNOD* p, const PLYNOD* q)
{
    const PLYNOD* p0 = p->ply_prev;
    const PLYNOD* p1 = p->ply_next;
    if (p0->number == p1->number) return 1;
    const PLYNOD* n2 = q->ply_next;
    double a = _Cross(p->x - p0->x, p->y - p0->y, n2->x - p->x, n2->y - p->y);
    double b = _Cross(p1->x - p->x, p1->y - p->y, n2->x - p->x, n2->y - p->y);
    if (_Cross(p->x - p0->x, p->y - p0->y, p1->x - p->x, p1->y - p->y) >= 0.0)
        return a > 0.0 && b > 0.0;
    return a > 0.0 || b > 0.0;
}

static void _Exchange_Successors(PLYNOD* p, PLYNOD* q)
{
    PLYNOD* pn = p->ply_next;
    PLYNOD* qn = q->ply_next;
    p->ply_next = qn;
    qn->ply_prev = p;
    q->ply_next = pn;
    pn->ply_prev = q;
}

static void _Put_Ring(PLYNOD* start)
{
    for (PLYNOD*& slot : PLYSTART)
        if (!slot) {
            slot = start;
            return;
        }
    PLYSTART.push_back(start);
}

// Ring nodes in ply_next order from start, bounded by the number of front nodes.
static std::vector<PLYNOD*> _Ring_Nodes(PLYNOD* start)
{
    std::vector<PLYNOD*> nodes;
    PLYNOD* p = start;
    do {
        nodes.push_back(p);
        p = p->ply_next;
    } while (p != start && (int)nodes.size() <= s_plynod_count);
    return nodes;
}

static int _Join_Once(void)
{
    for (size_t i = 0; i < PLYSTART.size(); i++) {
        if (!PLYSTART[i]) continue;
        for (PLYNOD* p : _Ring_Nodes(PLYSTART[i])) {
            if (!p->point) continue;
            for (size_t j = i + 1; j < PLYSTART.size(); j++) {
                if (!PLYSTART[j]) continue;
                for (PLYNOD* q : _Ring_Nodes(PLYSTART[j])) {
                    if (!q->point || q->number != p->number || !_May_Join(p, q)) continue;
                    _Exchange_Successors(p, q);
                    PLYSTART[j] = nullptr;
                    return 1;
                }
            }
        }
    }
    return 0;
}

static int _Tip_Split_Once(void)
{
    for (size_t i = 0; i < PLYSTART.size(); i++) {
        if (!PLYSTART[i]) continue;
        for (PLYNOD* t : _Ring_Nodes(PLYSTART[i])) {
            if (!t->point || t->ply_next->number != t->ply_prev->number) continue;
            PLYNOD* x = t->ply_next;
            for (PLYNOD* u = x; u != t; u = u->ply_next) {
                if (u->number != t->number) continue;
                PLYNOD* un = u->ply_next;
                t->ply_next = un;
                un->ply_prev = t;
                u->ply_next = x;
                x->ply_prev = u;
                PLYSTART[i] = t;
                _Put_Ring(u);
                return 1;
            }
        }
    }
    return 0;
}

static int _Twin_Split_Once(void)
{
    for (size_t i = 0; i < PLYSTART.size(); i++) {
        if (!PLYSTART[i]) continue;
        std::vector<PLYNOD*> ring = _Ring_Nodes(PLYSTART[i]);
        for (size_t a = 0; a < ring.size(); a++) {
            PLYNOD* v = ring[a];
            if (!v->point) continue;
            for (size_t b = a + 1; b < ring.size(); b++) {
                PLYNOD* w = ring[b];
                if (w->number != v->number) continue;
                PLYNOD* vn = v->ply_next;
                PLYNOD* wn = w->ply_next;
                _Exchange_Successors(v, w);
                if (_Ring_Signed_Area(v) > 0.5e-6 && _Ring_Signed_Area(w) > 0.5e-6) {
                    PLYSTART[i] = v;
                    _Put_Ring(w);
                    return 1;
                }
                v->ply_next = vn;
                vn->ply_prev = v;
                w->ply_next = wn;
                wn->ply_prev = w;
            }
        }
    }
    return 0;
}

void Merge_Front_Rings(void)
{
    // Each join removes a ring and each split separates one more repeated node,
    // so the number of changes is bounded by the number of front nodes.
    int budget = 2 * s_plynod_count + 10;
    while (budget-- > 0 && _Join_Once()) {}
    while (budget-- > 0 && _Tip_Split_Once()) {}
    while (budget-- > 0 && _Twin_Split_Once()) {}
}

// 0 when a ring that encloses no area of its own (a hole, or a slit) shares a
// node with another ring: a hole or slit touching another loop where the rings
// could not be joined, which would otherwise be meshed over without a word.
// The halves of an area cut by a slit share the slit's nodes and are sound.
static int _Rings_Joined(void)
{
    std::vector<int> ring_of(Mesh.next_node_number + 1, -1);
    std::vector<double> area(PLYSTART.size(), 0.0);
    for (size_t i = 0; i < PLYSTART.size(); i++)
        if (PLYSTART[i]) area[i] = _Ring_Signed_Area(PLYSTART[i]);
    for (size_t i = 0; i < PLYSTART.size(); i++) {
        if (!PLYSTART[i]) continue;
        for (PLYNOD* p : _Ring_Nodes(PLYSTART[i])) {
            int& r = ring_of[p->number];
            if (r >= 0 && r != (int)i && (area[i] <= 0.5e-6 || area[r] <= 0.5e-6)) return 0;
            r = (int)i;
        }
    }
    return 1;
}

int Build_Area_Front(AREA* area)
{
    PLYSTART.assign((size_t)area->hole_count + area->inner_line_count + 1, nullptr);
    s_ring = 0;
    for (int k = 0; k < area->outer->line_count; k++)
        Line_to_Front(area, area->outer->line[k], area->outer->swit[k]);
    _Close_Ring();
    for (int h = 0; h < area->hole_count; h++) {
        s_ring++;
        for (int k = 0; k < area->hole[h].line_count; k++)
            Line_to_Front(area, area->hole[h].line[k], area->hole[h].swit[k]);
        _Close_Ring();
    }
    for (int k = 0; k < area->inner_line_count; k++) {
        LINE* line = area->in_line[k];
        s_ring++;
        if (!line->active || line->fixnode_count < 2) continue;
        int n = line->fixnode_count;
        for (int f = 0; f <= n - 2; f++) _Fixnode_to_Front(area, line, f, f == 0 ? line->start : nullptr);
        for (int f = n - 1; f >= 1; f--) _Fixnode_to_Front(area, line, f, f == n - 1 ? line->end : nullptr);
        _Close_Ring();
    }
    Merge_Front_Rings();
    int ok = _Rings_Joined();
    s_ring_area = 0.0;
    for (PLYNOD* start : PLYSTART)
        if (start) s_ring_area += _Ring_Signed_Area(start);
    PLYSTART.clear();
    if (!ok)
        Mesh_Message("Fläche %d: Loch oder Innenlinie berührt den Rand und lässt sich nicht "
                     "anschließen!\n", area->id);
    return ok;
}

// A debugging aid: the node numbers of one ring; waits for a key in debug mode.
void Print_Front_Ring(const PLYNOD* start)
{
    printf("Start\n");
    const PLYNOD* p = start;
    int guard = s_plynod_count + 1;
    do {
        printf("%d\n", p->number);
        p = p->ply_next;
    } while (p && p != start && --guard > 0);
    printf("fettig\n");
    if (Mesh.debug) getkey();
}
