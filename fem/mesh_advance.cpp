// mesh_advance.cpp - the advancing front: fills one area with triangles.
// Each step takes a front edge p1 -> p2 (the area to its left) and chooses the
// third node KNOPT: a neighbour where the front turns sharply, an existing
// front node near the ideal point, or a new node at the ideal point at height
// 0.866 h over the edge midpoint; any front node inside the new triangle or
// with a front edge across it replaces the choice. The triangle is made and the
// front moves inward. Every element is made counter-clockwise. The passes, the
// conflict repetitions, the number of elements and the area meshed are
// bounded: a front that cannot close sets the failure flag instead of looping.
#include "fem/mesh_advance.h"

#include <algorithm>
#include <cmath>

#include "fem/mesh_front.h"
#include "fem/mesh_input.h"
#include "fem/mesh_size.h"
#include "platform/qeltwin.h"

namespace {

// The front edge p1 -> p2 being advanced, with its neighbours p0 (before p1)
// and p3 (after p2), and the choice of its third node.
struct Edge_State {
    PLYNOD* p0;
    PLYNOD* p1;
    PLYNOD* p2;
    PLYNOD* p3;
    double  L, dx, dy, nx, ny, h;
    double  px, py;            // P, where a new node goes
    double  tx, ty;            // P', the apex that the conflict tests use
    double  dfx, dfy, nfx, nfy;
    double  nbx, nby;
    int     next_left, prev_left;
    int     chosen;
    PLYNOD* KNOPT;
    std::vector<PLYNOD*> CONFLICT;
};

}  // namespace

static Edge_State s_front_edge;        // set by Prepare_Front_Edge
static std::vector<PLYNOD*> s_near;    // front nodes near P, reused from edge to edge

// The progress bar's setter, installed by the driver that owns the window.
static void (*s_show_progress)(double fraction) = nullptr;

static const int MAX_CONFLICTS = 200;
static const int MAX_CONFLICT_ROUNDS = 100;

static void _Unit(double x, double y, double* ux, double* uy)
{
    double len = hypot(x, y);
    *ux = len > 0.0 ? x / len : 0.0;
    *uy = len > 0.0 ? y / len : 0.0;
}

static double _Dist(double ax, double ay, double bx, double by) { return hypot(bx - ax, by - ay); }

static void _Set_Knopt(PLYNOD* k)
{
    Edge_State& edge = s_front_edge;
    edge.KNOPT = k;
    edge.px = edge.tx = k->x;
    edge.py = edge.ty = k->y;
    edge.chosen = k->number;
}

int Left_Hand_Node(double ax, double ay, double bx, double by, double qx, double qy, double h)
{
    double mx, my;
    _Unit(-(by - ay), bx - ax, &mx, &my);
    double side = mx * (qx - ax) + my * (qy - ay);
    if (Mesh.trace > 1) printf("Left_Hand_Node: h=%f\n", side);
    return side >= -0.01 * h;
}

double Triangle_Quality(double ax, double ay, double bx, double by, double cx, double cy)
{
    double a2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    double b2 = (cx - bx) * (cx - bx) + (cy - by) * (cy - by);
    double c2 = (ax - cx) * (ax - cx) + (ay - cy) * (ay - cy);
    double sum = a2 + b2 + c2;
    double twice_area = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
    return sum > 0.0 ? fabs(twice_area) / sum : 0.0;
}

// Triangle_Quality with the sign of the orientation: the same operations in
// the same order (the same numbers), the area computed once.
double Signed_Quality(const NODE* a, const NODE* b, const NODE* c)
{
    const double ax = a->x, ay = a->y, bx = b->x, by = b->y, cx = c->x, cy = c->y;
    double a2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    double b2 = (cx - bx) * (cx - bx) + (cy - by) * (cy - by);
    double c2 = (ax - cx) * (ax - cx) + (ay - cy) * (ay - cy);
    double sum = a2 + b2 + c2;
    double twice_area = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
    double q = sum > 0.0 ? fabs(twice_area) / sum : 0.0;
    return twice_area >= 0.0 ? q : -q;
}

void Add_Element_to_NodePatch(NODE* node, ELEMENT* element)
{
    if (node->patch_count >= node->patch_capacity) {
        int capacity = node->patch_capacity + 4;
        ELEMENT** patch = (ELEMENT**)Mesh_Alloc(capacity, sizeof(ELEMENT*));
        std::copy(node->patch, node->patch + node->patch_count, patch);
        if (node->patch != node->patch_inline) Mesh_Free(node->patch);
        node->patch = patch;
        node->patch_capacity = capacity;
    }
    node->patch[node->patch_count++] = element;
}

void Erase_Element_from_NodePatch(NODE* node, ELEMENT* element)
{
    ELEMENT** end = node->patch + node->patch_count;
    ELEMENT** at = std::find(node->patch, end, element);
    if (at == end) {
        printf("Erase_Element_from_NodePatch: [%d] No Element\n... ", element->number);
        for (int k = 0; k < node->patch_count; k++) printf(" %d", node->patch[k]->number);
        printf("\n");
        return;
    }
    std::copy(at + 1, end, at);
    node->patch_count--;
}

ELEMENT* New_Element(void)
{
    ELEMENT* e = Mesh_New_Element_Record();
    Mesh_Link_Last(e, &Mesh.element_head, &Mesh.element_tail);
    Mesh.element_count++;
    return e;
}

void Install_Net_Progress(void (*show)(double fraction)) { s_show_progress = show; }

void Set_Net_Progress(double fraction)
{
    if (s_show_progress) s_show_progress(fraction);
}

ELEMENT* Make_Element(PLYNOD* a, PLYNOD* b, PLYNOD* c, AREA* area)
{
    ELEMENT* e = New_Element();
    e->number = Mesh.next_element_number++;
    e->node[0] = a->node;
    e->node[1] = b->node;
    e->node[2] = c->node;
    e->area = area;
    for (NODE* n : e->node) Add_Element_to_NodePatch(n, e);
    if (!area->first_element) area->first_element = e;
    const NODE* na = a->node;
    const NODE* nb = b->node;
    const NODE* nc = c->node;
    Mesh.meshed_area += 0.5 * ((nb->x - na->x) * (nc->y - na->y) - (nc->x - na->x) * (nb->y - na->y));
    if (Mesh.total_area > 0.0) Set_Net_Progress(Mesh.meshed_area / Mesh.total_area);
    if (Mesh.total_area > 0.0 && Mesh.meshed_area / Mesh.total_area > 1.05 && !Mesh.failure) {
        Mesh_Message("Advance_Front: Die Front hat die Fläche verlassen!\n");
        Mesh.failure = 1;
    }
    return e;
}

// Edge geometry: direction, left normals of this, the next and the previous
// edge, the size h at p1, the ideal point P and the test apex P'.
static void Prepare_Front_Edge(PLYNOD* p1)
{
    Edge_State& edge = s_front_edge;
    edge.p1 = p1;
    edge.p2 = p1->ply_next;
    edge.p0 = p1->ply_prev;
    edge.p3 = edge.p2->ply_next;
    edge.L = _Dist(p1->x, p1->y, edge.p2->x, edge.p2->y);
    _Unit(edge.p2->x - p1->x, edge.p2->y - p1->y, &edge.dx, &edge.dy);
    edge.nx = -edge.dy;
    edge.ny = edge.dx;
    edge.h = Size_at_Point(Mesh.current_area->grid, p1->x, p1->y);
    _Unit(edge.p3->x - edge.p2->x, edge.p3->y - edge.p2->y, &edge.dfx, &edge.dfy);
    edge.nfx = -edge.dfy;
    edge.nfy = edge.dfx;
    double bx, by;
    _Unit(p1->x - edge.p0->x, p1->y - edge.p0->y, &bx, &by);
    edge.nbx = -by;
    edge.nby = bx;
    edge.next_left = edge.nx * edge.dfx + edge.ny * edge.dfy > 0.0;
    edge.prev_left = edge.nbx * edge.dx + edge.nby * edge.dy > 0.0;
    double mx = p1->x + 0.5 * edge.L * edge.dx, my = p1->y + 0.5 * edge.L * edge.dy;
    edge.px = mx + 0.866 * edge.h * edge.nx;
    edge.py = my + 0.866 * edge.h * edge.ny;
    edge.tx = mx + 1.2 * 0.866 * edge.h * edge.nx;
    edge.ty = my + 1.2 * 0.866 * edge.h * edge.ny;
    edge.chosen = -1;
    edge.KNOPT = nullptr;
}

// Twice the signed area of a ring of three or four front nodes; only a ring
// that encloses area (counter-clockwise, not a hole) may be closed at once.
static double _Twice_Area4(const PLYNOD* a, const PLYNOD* b, const PLYNOD* c, const PLYNOD* d)
{
    const PLYNOD* v[4] = {a, b, c, d ? d : a};
    double sum = 0.0;
    for (int k = 0; k < 4; k++) sum += v[k]->x * v[(k + 1) % 4]->y - v[(k + 1) % 4]->x * v[k]->y;
    return sum;
}

// A sharp turn at p2 or p1 closes the corner with the neighbour; the limit on
// the turn's cosine falls from 0.5 to -0.5 as the edge grows from h/2 to 1.5 h.
static void Control_Near_Nodes(PLYNOD* p1)
{
    Edge_State& edge = s_front_edge;
    double b = edge.L / edge.h;
    double c = b < 0.5 ? 0.5 : (b <= 1.5 ? 1.0 - b : -0.5);
    double cn = edge.nx * edge.nfx + edge.ny * edge.nfy, cp = edge.nx * edge.nbx + edge.ny * edge.nby;
    double sn = edge.nx * edge.dfx + edge.ny * edge.dfy, sp = edge.nbx * edge.dx + edge.nby * edge.dy;
    if (cn < c && sn > 0.01) edge.KNOPT = edge.p3;
    if (cp < c && sp > 0.01 && !(edge.KNOPT == edge.p3 && cp >= cn)) edge.KNOPT = edge.p0;
    if (!edge.KNOPT) {
        if (edge.p3->ply_next != edge.p0 || _Twice_Area4(edge.p0, p1, edge.p2, edge.p3) <= 0.0) return;
        double q0 = Triangle_Quality(p1->x, p1->y, edge.p2->x, edge.p2->y, edge.p0->x, edge.p0->y);
        double q3 = Triangle_Quality(p1->x, p1->y, edge.p2->x, edge.p2->y, edge.p3->x, edge.p3->y);
        edge.KNOPT = q0 > q3 ? edge.p0 : edge.p3;
    }
    if (edge.KNOPT == edge.p0 && edge.next_left
        && (edge.p0->x - edge.p2->x) * edge.nfx + (edge.p0->y - edge.p2->y) * edge.nfy <= 0.0)
        edge.KNOPT = edge.p3;
    else if (edge.KNOPT == edge.p3 && edge.prev_left
             && (edge.p3->x - p1->x) * edge.nbx + (edge.p3->y - p1->y) * edge.nby <= 0.0)
        edge.KNOPT = edge.p0;
    _Set_Knopt(edge.KNOPT);
}

// Reached from p2 along ply_next before p1 comes round again.
static int _On_P1_Ring(const PLYNOD* q)
{
    int guard = 10000000;
    for (const PLYNOD* r = s_front_edge.p2; r && r != s_front_edge.p1 && --guard > 0; r = r->ply_next)
        if (r == q) return 1;
    return 0;
}

static int _Is_Edge_Node(const PLYNOD* q)
{
    const Edge_State& edge = s_front_edge;
    return q->number == edge.p0->number || q->number == edge.p1->number || q->number == edge.p2->number
           || q->number == edge.p3->number;
}

static void _Drop_Duplicates(void)
{
    std::vector<PLYNOD*>& c = s_front_edge.CONFLICT;
    for (size_t i = 0; i < c.size(); i++)
        for (size_t j = i + 1; j < c.size(); j++) {
            if (c[i]->number != c[j]->number) continue;
            if (_On_P1_Ring(c[i])) {
                c.erase(c.begin() + j);
                j--;
            } else if (_On_P1_Ring(c[j])) {
                c.erase(c.begin() + i);
                i--;
                break;
            }
        }
}

// A front node near P in front of the edge (and of the neighbouring edges).
// hypot(dx, dy) is never below |dx| or |dy|, so a node farther than the
// radius along one axis is out without computing the distance.
static int _Conflict_Candidate(const PLYNOD* q, const PLYNOD* p1)
{
    const Edge_State& edge = s_front_edge;
    if (_Is_Edge_Node(q)) return 0;
    double rx = q->x - p1->x, ry = q->y - p1->y;
    if (!(edge.nx * rx + edge.ny * ry > 0.0)) return 0;
    if (edge.prev_left && !(edge.nbx * rx + edge.nby * ry > 0.0)) return 0;
    double sx = q->x - edge.p2->x, sy = q->y - edge.p2->y;
    if (edge.next_left && !(edge.nfx * sx + edge.nfy * sy > 0.0)) return 0;
    const double radius = 2.5 * edge.h;
    if (fabs(edge.px - q->x) > radius || fabs(edge.py - q->y) > radius) return 0;
    return !(_Dist(q->x, q->y, edge.px, edge.py) > radius);
}

// Front nodes near P in front of the edge, the first MAX_CONFLICTS in the
// order of making. The test of a node does not depend on the others, so the
// nodes are tested first and only those that pass are sorted.
static void Collect_Conflict_Nodes(PLYNOD* p1)
{
    Edge_State& edge = s_front_edge;
    edge.CONFLICT.clear();
    Front_Nodes_Near(edge.px, edge.py, 2.5 * edge.h, s_near);
    for (PLYNOD* q : s_near)
        if (_Conflict_Candidate(q, p1)) edge.CONFLICT.push_back(q);
    std::sort(edge.CONFLICT.begin(), edge.CONFLICT.end(),
              [](const PLYNOD* a, const PLYNOD* b) { return a->serial < b->serial; });
    if ((int)edge.CONFLICT.size() > MAX_CONFLICTS) edge.CONFLICT.resize(MAX_CONFLICTS);
    if (Mesh.trace > 1) printf("%d Konfliktknoten gefunden\n", (int)edge.CONFLICT.size());
    _Drop_Duplicates();
}

static void Search_Optimal_Node(void)
{
    const Edge_State& edge = s_front_edge;
    double xmin, xmax, ymin, ymax;
    Front_Box(&xmin, &xmax, &ymin, &ymax);
    double best = (xmax + ymax) - (xmin + ymin);
    PLYNOD* nearest = nullptr;
    for (PLYNOD* q : edge.CONFLICT) {
        double d = _Dist(q->x, q->y, edge.px, edge.py);
        if (d < best) {
            best = d;
            nearest = q;
        }
    }
    if (nearest && best < 0.3 * edge.h) _Set_Knopt(nearest);
}

static PLYNOD* _First_Conflict_Of(int number)
{
    for (PLYNOD* q : s_front_edge.CONFLICT)
        if (q->number == number) return q;
    return nullptr;
}

static PLYNOD* Better_Conflict_Node(const PLYNOD* a, const PLYNOD* b)
{
    const Edge_State& edge = s_front_edge;
    PLYNOD* ca = _First_Conflict_Of(a->number);
    PLYNOD* cb = _First_Conflict_Of(b->number);
    if (!ca || !cb) return ca ? ca : cb;
    double qa = Triangle_Quality(edge.p1->x, edge.p1->y, edge.p2->x, edge.p2->y, ca->x, ca->y);
    double qb = Triangle_Quality(edge.p1->x, edge.p1->y, edge.p2->x, edge.p2->y, cb->x, cb->y);
    return qa > qb ? ca : cb;
}

// Two segments cross when both parameters lie in [-0.01, 1.01].
static int _Segments_Cross(double ax, double ay, double bx, double by, double cx, double cy,
                           double dx, double dy)
{
    double ex = bx - ax, ey = by - ay, fx = dx - cx, fy = dy - cy;
    double denom = ex * fy - ey * fx;
    if (denom == 0.0) return 0;
    double wx = cx - ax, wy = cy - ay;
    double s = (wx * fy - wy * fx) / denom;
    double t = (wx * ey - wy * ex) / denom;
    return s >= -0.01 && s <= 1.01 && t >= -0.01 && t <= 1.01;
}

// One round of the tests; 1 when KNOPT changed.
static int _Conflict_Round(void)
{
    const Edge_State& edge = s_front_edge;
    for (PLYNOD* q : edge.CONFLICT) {
        if (q->number == edge.chosen) continue;
        if (Left_Hand_Node(edge.p2->x, edge.p2->y, edge.tx, edge.ty, q->x, q->y, edge.h)
            && Left_Hand_Node(edge.tx, edge.ty, edge.p1->x, edge.p1->y, q->x, q->y, edge.h)) {
            _Set_Knopt(q);
            return 1;
        }
    }
    const double x2 = edge.p2->x, y2 = edge.p2->y;   // the side p2 -> P' that a front edge may cross
    for (PLYNOD* q : edge.CONFLICT) {
        if (q->number == edge.chosen) continue;
        PLYNOD* r = q->ply_next;
        if (r->number == edge.chosen || !_Segments_Cross(q->x, q->y, r->x, r->y, x2, y2, edge.tx, edge.ty)) {
            r = q->ply_prev;
            if (r->number == edge.chosen || !_Segments_Cross(r->x, r->y, q->x, q->y, x2, y2, edge.tx, edge.ty))
                continue;
        }
        PLYNOD* better = Better_Conflict_Node(q, r);
        if (!better) {
            printf("---????? (kein KNOPT)\n");
            if (Mesh.debug) getkey();
            continue;
        }
        _Set_Knopt(better);
        return 1;
    }
    return 0;
}

static void Test_Conflicts(void)
{
    for (int round = 0; round < MAX_CONFLICT_ROUNDS; round++)
        if (!_Conflict_Round()) return;
    Mesh_Message("Advance_Front: Konfliktknoten ohne Ende!\n");
    Mesh.failure = 1;
}

static void _Link(PLYNOD* a, PLYNOD* b)
{
    a->ply_next = b;
    b->ply_prev = a;
}

static void _Leave_Front(PLYNOD* p) { p->ply_next = p->ply_prev = nullptr; }

static void Apply_Knopt(PLYNOD* p1)
{
    const Edge_State& edge = s_front_edge;
    PLYNOD* p2 = edge.p2;
    PLYNOD* k = edge.KNOPT;
    AREA* area = Mesh.current_area;
    if (k == edge.p3) {
        _Leave_Front(p2);
        _Link(p1, edge.p3);
    } else if (k == edge.p0) {
        _Leave_Front(p1);
        _Link(edge.p0, p2);
    } else if (k) {
        PLYNOD* r = Copy_Front_Node(k);
        _Link(r, k->ply_next);
        _Link(p1, r);
        _Link(k, p2);
    } else {
        k = New_Front_Node(nullptr, nullptr, area, edge.px, edge.py);
        _Link(k, p2);
        _Link(p1, k);
    }
    Make_Element(p1, p2, k, area);
}

// Rings that enclose nothing any more: two nodes, or three of which two are one
// node (the last edge of a slit). They leave the front without an element.
static int _Close_Empty_Ring(PLYNOD* p1)
{
    PLYNOD* p2 = p1->ply_next;
    PLYNOD* p3 = p2->ply_next;
    if (p3 == p1) {
        _Leave_Front(p1);
        _Leave_Front(p2);
        return 1;
    }
    if (p3->ply_next != p1) return 0;
    if (p1->number != p2->number && p2->number != p3->number && p3->number != p1->number) return 0;
    _Leave_Front(p1);
    _Leave_Front(p2);
    _Leave_Front(p3);
    return 1;
}

static void _Advance_Edge(PLYNOD* p1)
{
    if (Mesh.trace > 1) printf("\nKante: -> %d %d\n", p1->number, p1->ply_next->number);
    if (_Close_Empty_Ring(p1)) return;
    PLYNOD* p2 = p1->ply_next;
    PLYNOD* p0 = p1->ply_prev;
    if (p0 == p2->ply_next && _Twice_Area4(p0, p1, p2, nullptr) > 0.0) {
        _Leave_Front(p0);
        _Leave_Front(p1);
        _Leave_Front(p2);
        Make_Element(p1, p2, p0, Mesh.current_area);
        return;
    }
    Prepare_Front_Edge(p1);
    Control_Near_Nodes(p1);
    Collect_Conflict_Nodes(p1);
    if (!s_front_edge.KNOPT) Search_Optimal_Node();
    Test_Conflicts();
    if (!Mesh.failure) Apply_Knopt(p1);
}

// An upper bound of the elements of a sound mesh of the area: its (positive,
// checked) net area over the smallest element any size can give, plus the
// boundary's share. The run was refused when its estimate exceeded the element
// limit, so a count far beyond the limit means a front that does not close;
// the bound is clamped there before it is converted.
static long _Element_Bound(void)
{
    long front = 0;
    for (PLYNOD* p = Front_Head(); p; p = p->next) front++;
    double hmin = 0.1 / Mesh.size_factor;
    double area = fmax(0.0, Mesh.current_area->total_area);
    double inner = fmin(8.0 * area / (0.433 * hmin * hmin), 4.0 * (double)Mesh_Element_Limit());
    return 10 * front + (long)inner + 1000;
}

// The signed area the rings of the front enclose: each front edge once.
static double _Front_Area(void)
{
    double twice = 0.0;
    for (const PLYNOD* p = Front_Head(); p; p = p->next)
        if (p->ply_next) twice += p->x * p->ply_next->y - p->ply_next->x * p->y;
    return 0.5 * twice;
}

// A sound front fills the region its rings enclose with elements of positive
// area and ends with their sum equal to the rings' area (Verify_Area_Net, to
// a millionth), so the area it has meshed never exceeds the rings' area on the
// way: in 493 area nets (the generator's and the FEM road's tests, the fuzz
// corpus, 230 outlines of thin strips and needle corners at three size
// factors) by 5e-13 at most. More means elements outside the area, and the
// attempt is given up at once, not when the whole run's meshed area passes
// 105 % (Make_Element): the half disc with a needle corner of the fuzz
// campaign passed its rings' area at the 581st element and went on to 9,508
// before that.
static int _Front_Left_The_Area(double meshed_before, double front_area)
{
    return front_area > 0.0 && Mesh.meshed_area - meshed_before > front_area * (1.0 + 1e-6);
}

void Advance_Front(void)
{
    long bound = _Element_Bound();
    long made_total = 0;
    const double meshed_before = Mesh.meshed_area;
    const double front_area = _Front_Area();
    while (Front_Head() && !Mesh.failure) {
        long made = 0;
        for (PLYNOD* p1 = Front_Head(); p1; p1 = p1->next) {
            if (!p1->ply_next) continue;
            _Advance_Edge(p1);
            made++;
            if (!Mesh.failure && _Front_Left_The_Area(meshed_before, front_area)) {
                Mesh_Message("Advance_Front: Die Front hat die Fläche verlassen!\n");
                Mesh.failure = 1;
            }
            if (Mesh.failure) return;
        }
        Purge_Front_Nodes();
        if (Mesh.element_count > Mesh_Element_Limit()) {
            Mesh_Message("Advance_Front: Mehr als die zulässigen %ld Elemente!\n", Mesh_Element_Limit());
            Mesh.over_limit = 1;
            Mesh.failure = 1;
            return;
        }
        made_total += made;
        if (made == 0) break;
        if (made_total > bound) {
            Mesh_Message("Advance_Front: Front schließt sich nicht!\n");
            Mesh.failure = 1;
            return;
        }
    }
}
