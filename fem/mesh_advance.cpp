// mesh_advance.cpp - the advancing front: fills one area with triangles.
// Each step takes a front edge p1 -> p2 (the area to its left) and chooses the
// third node KNOPT: a neighbour where the front turns sharply, an existing
// front node near the ideal point, or a new node at the ideal point at height
// 0.866 h over the edge midpoint; any front node inside the new triangle or
// with a front edge across it replaces the choice. The triangle is made and the
// front moves inward. Every element is made counter-clockwise. The passes, the
// conflict repetitions and the number of elements are bounded: a front that
// cannot close sets the failure flag instead of looping.
#include "fem/meshgen.h"

#include <algorithm>
#include <cmath>

#include "platform/qeltwin.h"

namespace {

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
    PLYNOD* knopt;
    std::vector<PLYNOD*> conflict;
};

}  // namespace

static Edge_State S;
static std::vector<PLYNOD*> _Near;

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
    S.knopt = k;
    S.px = S.tx = k->x;
    S.py = S.ty = k->y;
    S.chosen = k->number;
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

double Signed_Quality(const NODE* a, const NODE* b, const NODE* c)
{
    double twice_area = (b->x - a->x) * (c->y - a->y) - (c->x - a->x) * (b->y - a->y);
    return twice_area >= 0.0 ? Triangle_Quality(a->x, a->y, b->x, b->y, c->x, c->y)
                             : -Triangle_Quality(a->x, a->y, b->x, b->y, c->x, c->y);
}

void Add_Element_to_NodePatch(NODE* node, ELEMENT* element)
{
    if (node->patch_count >= node->patch_capacity) {
        int capacity = node->patch_capacity + 4;
        ELEMENT** patch = (ELEMENT**)Mesh_Alloc(capacity, sizeof(ELEMENT*));
        std::copy(node->patch, node->patch + node->patch_count, patch);
        Mesh_Free(node->patch);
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
    ELEMENT* e = (ELEMENT*)Mesh_Alloc(1, sizeof(ELEMENT));
    Mesh_Link_Last(e, &Mesh.element_head, &Mesh.element_tail);
    Mesh.element_count++;
    return e;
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
        printf("Advance_Front: Die Front hat die Fläche verlassen!\n");
        Mesh.failure = 1;
    }
    return e;
}

// Edge geometry: direction, left normals of this, the next and the previous
// edge, the size h at p1, the ideal point P and the test apex P'.
static void _Prepare_Front_Edge(PLYNOD* p1)
{
    S.p1 = p1;
    S.p2 = p1->ply_next;
    S.p0 = p1->ply_prev;
    S.p3 = S.p2->ply_next;
    S.L = _Dist(p1->x, p1->y, S.p2->x, S.p2->y);
    _Unit(S.p2->x - p1->x, S.p2->y - p1->y, &S.dx, &S.dy);
    S.nx = -S.dy;
    S.ny = S.dx;
    S.h = Size_at_Point(Mesh.current_area->grid, p1->x, p1->y);
    _Unit(S.p3->x - S.p2->x, S.p3->y - S.p2->y, &S.dfx, &S.dfy);
    S.nfx = -S.dfy;
    S.nfy = S.dfx;
    double bx, by;
    _Unit(p1->x - S.p0->x, p1->y - S.p0->y, &bx, &by);
    S.nbx = -by;
    S.nby = bx;
    S.next_left = S.nx * S.dfx + S.ny * S.dfy > 0.0;
    S.prev_left = S.nbx * S.dx + S.nby * S.dy > 0.0;
    double mx = p1->x + 0.5 * S.L * S.dx, my = p1->y + 0.5 * S.L * S.dy;
    S.px = mx + 0.866 * S.h * S.nx;
    S.py = my + 0.866 * S.h * S.ny;
    S.tx = mx + 1.2 * 0.866 * S.h * S.nx;
    S.ty = my + 1.2 * 0.866 * S.h * S.ny;
    S.chosen = -1;
    S.knopt = nullptr;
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
static void _Control_Near_Nodes(void)
{
    double b = S.L / S.h;
    double c = b < 0.5 ? 0.5 : (b <= 1.5 ? 1.0 - b : -0.5);
    double cn = S.nx * S.nfx + S.ny * S.nfy, cp = S.nx * S.nbx + S.ny * S.nby;
    double sn = S.nx * S.dfx + S.ny * S.dfy, sp = S.nbx * S.dx + S.nby * S.dy;
    if (cn < c && sn > 0.01) S.knopt = S.p3;
    if (cp < c && sp > 0.01 && !(S.knopt == S.p3 && cp >= cn)) S.knopt = S.p0;
    if (!S.knopt) {
        if (S.p3->ply_next != S.p0 || _Twice_Area4(S.p0, S.p1, S.p2, S.p3) <= 0.0) return;
        double q0 = Triangle_Quality(S.p1->x, S.p1->y, S.p2->x, S.p2->y, S.p0->x, S.p0->y);
        double q3 = Triangle_Quality(S.p1->x, S.p1->y, S.p2->x, S.p2->y, S.p3->x, S.p3->y);
        S.knopt = q0 > q3 ? S.p0 : S.p3;
    }
    if (S.knopt == S.p0 && S.next_left
        && (S.p0->x - S.p2->x) * S.nfx + (S.p0->y - S.p2->y) * S.nfy <= 0.0)
        S.knopt = S.p3;
    else if (S.knopt == S.p3 && S.prev_left
             && (S.p3->x - S.p1->x) * S.nbx + (S.p3->y - S.p1->y) * S.nby <= 0.0)
        S.knopt = S.p0;
    _Set_Knopt(S.knopt);
}

// Reached from p2 along ply_next before p1 comes round again.
static int _On_P1_Ring(const PLYNOD* q)
{
    int guard = 10000000;
    for (const PLYNOD* r = S.p2; r && r != S.p1 && --guard > 0; r = r->ply_next)
        if (r == q) return 1;
    return 0;
}

static int _Is_Edge_Node(const PLYNOD* q)
{
    return q->number == S.p0->number || q->number == S.p1->number || q->number == S.p2->number
           || q->number == S.p3->number;
}

static void _Drop_Duplicates(void)
{
    std::vector<PLYNOD*>& c = S.conflict;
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

// Front nodes near P in front of the edge (and of the neighbouring edges),
// in the order of making.
static void _Collect_Conflict_Nodes(void)
{
    S.conflict.clear();
    Front_Nodes_Near(S.px, S.py, 2.5 * S.h, _Near);
    std::sort(_Near.begin(), _Near.end(),
              [](const PLYNOD* a, const PLYNOD* b) { return a->serial < b->serial; });
    for (PLYNOD* q : _Near) {
        if ((int)S.conflict.size() >= MAX_CONFLICTS) break;
        if (_Is_Edge_Node(q)) continue;
        double rx = q->x - S.p1->x, ry = q->y - S.p1->y;
        if (!(S.nx * rx + S.ny * ry > 0.0)) continue;
        if (S.prev_left && !(S.nbx * rx + S.nby * ry > 0.0)) continue;
        if (S.next_left && !(S.nfx * (q->x - S.p2->x) + S.nfy * (q->y - S.p2->y) > 0.0)) continue;
        if (_Dist(q->x, q->y, S.px, S.py) > 2.5 * S.h) continue;
        S.conflict.push_back(q);
    }
    if (Mesh.trace > 1) printf("%d Konfliktknoten gefunden\n", (int)S.conflict.size());
    _Drop_Duplicates();
}

static void _Search_Optimal_Node(void)
{
    double xmin, xmax, ymin, ymax;
    Front_Box(&xmin, &xmax, &ymin, &ymax);
    double best = (xmax + ymax) - (xmin + ymin);
    PLYNOD* nearest = nullptr;
    for (PLYNOD* q : S.conflict) {
        double d = _Dist(q->x, q->y, S.px, S.py);
        if (d < best) {
            best = d;
            nearest = q;
        }
    }
    if (nearest && best < 0.3 * S.h) _Set_Knopt(nearest);
}

static PLYNOD* _First_Conflict_Of(int number)
{
    for (PLYNOD* q : S.conflict)
        if (q->number == number) return q;
    return nullptr;
}

static PLYNOD* _Better_Conflict_Node(const PLYNOD* a, const PLYNOD* b)
{
    PLYNOD* ca = _First_Conflict_Of(a->number);
    PLYNOD* cb = _First_Conflict_Of(b->number);
    if (!ca || !cb) return ca ? ca : cb;
    double qa = Triangle_Quality(S.p1->x, S.p1->y, S.p2->x, S.p2->y, ca->x, ca->y);
    double qb = Triangle_Quality(S.p1->x, S.p1->y, S.p2->x, S.p2->y, cb->x, cb->y);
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
    for (PLYNOD* q : S.conflict) {
        if (q->number == S.chosen) continue;
        if (Left_Hand_Node(S.p2->x, S.p2->y, S.tx, S.ty, q->x, q->y, S.h)
            && Left_Hand_Node(S.tx, S.ty, S.p1->x, S.p1->y, q->x, q->y, S.h)) {
            _Set_Knopt(q);
            return 1;
        }
    }
    for (PLYNOD* q : S.conflict) {
        if (q->number == S.chosen) continue;
        PLYNOD* r = q->ply_next;
        if (r->number == S.chosen || !_Segments_Cross(q->x, q->y, r->x, r->y, S.p2->x, S.p2->y, S.tx, S.ty)) {
            r = q->ply_prev;
            if (r->number == S.chosen || !_Segments_Cross(r->x, r->y, q->x, q->y, S.p2->x, S.p2->y, S.tx, S.ty))
                continue;
        }
        PLYNOD* better = _Better_Conflict_Node(q, r);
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

static void _Test_Conflicts(void)
{
    for (int round = 0; round < MAX_CONFLICT_ROUNDS; round++)
        if (!_Conflict_Round()) return;
    printf("Advance_Front: Konfliktknoten ohne Ende!\n");
    Mesh.failure = 1;
}

static void _Link(PLYNOD* a, PLYNOD* b)
{
    a->ply_next = b;
    b->ply_prev = a;
}

static void _Leave_Front(PLYNOD* p) { p->ply_next = p->ply_prev = nullptr; }

static void _Apply_Knopt(void)
{
    PLYNOD* p1 = S.p1;
    PLYNOD* p2 = S.p2;
    PLYNOD* k = S.knopt;
    AREA* area = Mesh.current_area;
    if (k == S.p3) {
        _Leave_Front(p2);
        _Link(p1, S.p3);
    } else if (k == S.p0) {
        _Leave_Front(p1);
        _Link(S.p0, p2);
    } else if (k) {
        PLYNOD* r = Copy_Front_Node(k);
        _Link(r, k->ply_next);
        _Link(p1, r);
        _Link(k, p2);
    } else {
        k = New_Front_Node(nullptr, nullptr, area, S.px, S.py);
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
    _Prepare_Front_Edge(p1);
    _Control_Near_Nodes();
    _Collect_Conflict_Nodes();
    if (!S.knopt) _Search_Optimal_Node();
    _Test_Conflicts();
    if (!Mesh.failure) _Apply_Knopt();
}

// An upper bound of the elements of a sound mesh of the area: its area over
// the smallest element any size can give, plus the boundary's share.
static long _Element_Bound(void)
{
    long front = 0;
    for (PLYNOD* p = Front_Head(); p; p = p->next) front++;
    double hmin = 0.1 / Mesh.size_factor;
    double area = fabs(Mesh.current_area->total_area);
    return 10 * front + (long)(8.0 * area / (0.433 * hmin * hmin)) + 1000;
}

void Advance_Front(void)
{
    long bound = _Element_Bound();
    long made_total = 0;
    while (Front_Head() && !Mesh.failure) {
        long made = 0;
        for (PLYNOD* p1 = Front_Head(); p1; p1 = p1->next) {
            if (!p1->ply_next) continue;
            _Advance_Edge(p1);
            made++;
            if (Mesh.failure) return;
        }
        Purge_Front_Nodes();
        made_total += made;
        if (made == 0) break;
        if (made_total > bound) {
            printf("Advance_Front: Front schließt sich nicht!\n");
            Mesh.failure = 1;
            return;
        }
    }
}
