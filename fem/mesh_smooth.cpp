// mesh_smooth.cpp - net check and smoothing of one area.
// Check_Net makes sure every inner node is closed round by a fan of elements.
// Smooth_Net then swaps edges toward six elements per node, removes inner nodes
// with three elements, splits those with eight, moves nodes to the area-weighted
// centroid of their elements and toward equilateral triangles. Only inner nodes
// (no point, no line) move; boundary nodes keep their places. No change is made
// that would leave an element inverted or degenerate: each one is tried on the
// geometry first and dropped when a triangle would fall below the quality
// MESH_MIN_QUALITY (or below its quality before, where that was lower).
#include "fem/mesh_smooth.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fem/mesh_advance.h"
#include "fem/mesh_input.h"
#include "platform/qeltwin.h"

static int _Inner(const NODE* n) { return !n->point && !n->line; }

static int _Area_Node(const NODE* n, const AREA* area) { return n && n->area == area; }

static int _Area_Element(const ELEMENT* e, const AREA* area) { return e && e->area == area; }

// Signed area of an element, positive when it runs counter-clockwise.
static double _Element_Area(const ELEMENT* e)
{
    const NODE* const* n = e->node;
    return 0.5 * ((n[1]->x - n[0]->x) * (n[2]->y - n[0]->y) - (n[2]->x - n[0]->x) * (n[1]->y - n[0]->y));
}

// The two other nodes of an element, counter-clockwise after v.
static void _Partners(const ELEMENT* e, const NODE* v, NODE** a, NODE** b)
{
    int k = e->node[0] == v ? 0 : (e->node[1] == v ? 1 : 2);
    *a = e->node[(k + 1) % 3];
    *b = e->node[(k + 2) % 3];
}

static int _Fan_Closed(const NODE* v)
{
    int n = v->patch_count;
    if (n < 2) return 0;
    std::vector<NODE*> first(n), second(n);
    std::vector<char> taken(n, 0);
    for (int k = 0; k < n; k++) _Partners(v->patch[k], v, &first[k], &second[k]);
    const NODE* s = first[0];
    const NODE* end = second[0];
    taken[0] = 1;
    int count = 1;
    for (int search = 0; search < n - 1 && end != s; search++) {
        int k = 0;
        while (k < n && (taken[k] || first[k] != end)) k++;
        if (k == n) break;
        taken[k] = 1;
        count++;
        end = second[k];
    }
    return end == s && count == n;
}

void Check_Net(AREA* area)
{
    int defects = 0;
    for (NODE* v = area->first_node; _Area_Node(v, area); v = v->next)
        if (_Inner(v) && v->patch_count <= 99 && !_Fan_Closed(v)) defects++;
    if (defects) Mesh.failure = 1;
    if (Mesh.trace == 0) return;
    if (defects) printf("Check_Net: %d Fehler-Patches gefunden\n", defects);
    else printf("Check_Net: alles ok\n");
}

// The element of c's patch other than e that holds the edge d -> c.
static ELEMENT* _Neighbour(const ELEMENT* e, const NODE* c, const NODE* d)
{
    for (int k = 0; k < c->patch_count; k++) {
        ELEMENT* f = c->patch[k];
        if (f == e) continue;
        for (int i = 0; i < 3; i++)
            if (f->node[i] == d && f->node[(i + 1) % 3] == c) return f;
    }
    return nullptr;
}

static NODE* _Third(const ELEMENT* e, const NODE* a, const NODE* b)
{
    for (NODE* n : e->node)
        if (n != a && n != b) return n;
    return nullptr;
}

static int _Degree_Wants_Swap(int c, int d, int f, int x)
{
    if (c >= 9 || d >= 9) return 1;
    return abs(c - 6) >= abs(c - 7) && abs(d - 6) >= abs(d - 7) && abs(f - 6) >= abs(f - 5)
           && abs(x - 6) >= abs(x - 5);
}

static int _Try_Swap(ELEMENT* e, NODE* c, NODE* d, NODE* f)
{
    ELEMENT* g = _Neighbour(e, c, d);
    if (!g) return 0;
    NODE* x = _Third(g, c, d);
    if (!x || !_Inner(x)) return 0;
    if (!_Degree_Wants_Swap(c->patch_count, d->patch_count, f->patch_count, x->patch_count)) return 0;
    if (Signed_Quality(x, f, c) <= MESH_MIN_QUALITY || Signed_Quality(f, x, d) <= MESH_MIN_QUALITY)
        return 0;
    e->node[0] = x, e->node[1] = f, e->node[2] = c;
    g->node[0] = f, g->node[1] = x, g->node[2] = d;
    Add_Element_to_NodePatch(f, g);
    Add_Element_to_NodePatch(x, e);
    Erase_Element_from_NodePatch(c, g);
    Erase_Element_from_NodePatch(d, e);
    return 1;
}

void Smooth_Net_by_Node_Connectivity(AREA* area)
{
    int swaps = 0;
    for (ELEMENT* e = area->first_element; _Area_Element(e, area); e = e->next) {
        NODE* a = e->node[0];
        NODE* b = e->node[1];
        NODE* c = e->node[2];
        if (!_Inner(a) || !_Inner(b) || !_Inner(c)) continue;
        if (_Try_Swap(e, a, b, c) || _Try_Swap(e, b, c, a) || _Try_Swap(e, c, a, b)) swaps++;
    }
    if (Mesh.trace) printf("Smooth_Net_by_Node_Connectivity: %d Kanten geswitcht\n", swaps);
}

static void _Unlink_Element(ELEMENT* e)
{
    Mesh_Unlink(e, &Mesh.element_head, &Mesh.element_tail);
    Mesh.element_count--;
    Mesh_Free_Element_Record(e);
}

static int _Remove_3Patch(AREA* area, NODE* v)
{
    ELEMENT* e0 = v->patch[0];
    ELEMENT* e1 = v->patch[1];
    ELEMENT* e2 = v->patch[2];
    if (e0 == area->first_element || e1 == area->first_element || e2 == area->first_element)
        return 0;
    NODE *p, *q, *a, *b;
    _Partners(e0, v, &p, &q);
    _Partners(e1, v, &a, &b);
    NODE* r = (a != p && a != q) ? a : b;
    if (r == p || r == q || Signed_Quality(p, q, r) <= MESH_MIN_QUALITY) return 0;
    Erase_Element_from_NodePatch(p, e0);
    Erase_Element_from_NodePatch(q, e0);
    for (ELEMENT* e : {e1, e2}) {
        for (NODE* n : e->node)
            if (n != v) Erase_Element_from_NodePatch(n, e);
        _Unlink_Element(e);
    }
    e0->node[0] = p, e0->node[1] = q, e0->node[2] = r;
    Add_Element_to_NodePatch(p, e0);
    Add_Element_to_NodePatch(q, e0);
    Add_Element_to_NodePatch(r, e0);
    Delete_Node(v);
    return 1;
}

void Smooth_Net_by_Improve_3Patches(AREA* area)
{
    int removed = 0;
    NODE* v = area->first_node;
    while (_Area_Node(v, area)) {
        NODE* next = v->next;
        if (_Inner(v) && v->patch_count == 3 && v != area->first_node) removed += _Remove_3Patch(area, v);
        v = next;
    }
    if (Mesh.trace) printf("Smooth_Net_by_Improve_3Patches: %d 3er Patches korrigiert\n", removed);
}

// The element of v's patch whose first partner after v is a.
static ELEMENT* _Element_After(const NODE* v, const NODE* a)
{
    for (int k = 0; k < v->patch_count; k++) {
        NODE *p, *q;
        _Partners(v->patch[k], v, &p, &q);
        if (p == a) return v->patch[k];
    }
    return nullptr;
}

// The diametral pair to split along (0..3), or -1 when every pair is too busy.
static int _Split_Pair(const int d[8])
{
    int p1 = (std::max(d[1], d[5]) < 7 && d[1] + d[5] < d[0] + d[4]) ? 1 : 0;
    int sum1 = d[p1] + d[p1 + 4];
    bool ok2 = std::max(d[2], d[6]) < 7, ok3 = std::max(d[3], d[7]) < 7;
    if (ok2 && d[2] + d[6] < sum1) return (ok3 && d[3] + d[7] < d[2] + d[6]) ? 3 : 2;
    if (ok3 && d[3] + d[7] < sum1) return 3;
    if (std::max(d[p1], d[p1 + 4]) >= 7) return -1;
    return p1;
}

static void _Mean_Point(NODE* const s[], int from, int to, double* x, double* y)
{
    *x = *y = 0.0;
    for (int k = from; k <= to; k++) {
        *x += s[k % 8]->x;
        *y += s[k % 8]->y;
    }
    *x /= (to - from + 1);
    *y /= (to - from + 1);
}

// The split along s0-s4 with V moved toward s0..s4 and W toward s4..s0: 1 when
// every one of the ten triangles is sound.
static int _Split_Valid(NODE* v, NODE* const s[], double vx, double vy, double wx, double wy)
{
    NODE nv = *v, nw = *v;
    nv.x = vx, nv.y = vy, nw.x = wx, nw.y = wy;
    for (int k = 0; k < 4; k++)
        if (Signed_Quality(&nv, s[k], s[k + 1]) <= MESH_MIN_QUALITY) return 0;
    for (int k = 4; k < 8; k++)
        if (Signed_Quality(&nw, s[k], s[(k + 1) % 8]) <= MESH_MIN_QUALITY) return 0;
    return Signed_Quality(s[0], &nv, &nw) > MESH_MIN_QUALITY
           && Signed_Quality(s[4], &nw, &nv) > MESH_MIN_QUALITY;
}

static ELEMENT* _Split_Element(NODE* a, NODE* b, NODE* c, AREA* area)
{
    ELEMENT* e = New_Element();
    e->number = Mesh.next_element_number++;
    e->node[0] = a, e->node[1] = b, e->node[2] = c;
    e->area = area;
    return e;
}

static int _Split_8Patch(AREA* area, NODE* v)
{
    NODE* s[8];
    ELEMENT* ring[8];
    NODE* b;
    _Partners(v->patch[0], v, &s[0], &b);
    for (int k = 0; k < 8; k++) {
        ring[k] = _Element_After(v, s[k]);
        if (!ring[k]) return 0;
        NODE* a;
        _Partners(ring[k], v, &a, &b);
        if (k < 7) s[k + 1] = b;
    }
    int d[8];
    for (int k = 0; k < 8; k++) d[k] = s[k]->patch_count;
    int pair = _Split_Pair(d);
    if (pair < 0) return 0;
    NODE* t[8];
    ELEMENT* e[8];
    for (int k = 0; k < 8; k++) t[k] = s[(k + pair) % 8], e[k] = ring[(k + pair) % 8];
    double mx, my, nx, ny;
    _Mean_Point(t, 0, 4, &mx, &my);
    _Mean_Point(t, 4, 8, &nx, &ny);
    double vx = 0.5 * (v->x + mx), vy = 0.5 * (v->y + my);
    double wx = 0.5 * (v->x + nx), wy = 0.5 * (v->y + ny);
    if (!_Split_Valid(v, t, vx, vy, wx, wy)) return 0;
    NODE* w = New_Node();
    w->number = Mesh.next_node_number++;
    w->area = area;
    v->x = vx, v->y = vy, w->x = wx, w->y = wy;
    ELEMENT* a0 = _Split_Element(t[0], v, w, area);
    ELEMENT* a4 = _Split_Element(t[4], w, v, area);
    for (int k = 4; k < 8; k++) Erase_Element_from_NodePatch(v, e[k]);
    Add_Element_to_NodePatch(v, a0);
    Add_Element_to_NodePatch(v, a4);
    Add_Element_to_NodePatch(w, a0);
    Add_Element_to_NodePatch(w, a4);
    for (int k = 4; k < 8; k++) {
        Add_Element_to_NodePatch(w, e[k]);
        for (NODE*& n : e[k]->node)
            if (n == v) n = w;
    }
    Add_Element_to_NodePatch(t[0], a0);
    Add_Element_to_NodePatch(t[4], a4);
    return 1;
}

void Smooth_Net_by_Improve_8Patches(AREA* area)
{
    int splits = 0;
    for (NODE* v = area->first_node; _Area_Node(v, area); v = v->next)
        if (_Inner(v) && v->patch_count == 8) splits += _Split_8Patch(area, v);
    if (Mesh.trace) printf("Smooth_Net_by_Improve_8Patches: %d 8er Patches korrigiert\n", splits);
}

// The smoothing moves keep every element's quality at the places of its nodes
// (ELEMENT::quality): a move recomputes only the elements round the node it
// moves, and the worst quality of a patch before the move is read, not
// computed again. The numbers are those of Signed_Quality on the same places,
// so the moves and their order are the same as with a fresh computation.
static void _Cache_Qualities(AREA* area)
{
    for (ELEMENT* e = area->first_element; _Area_Element(e, area); e = e->next)
        e->quality = Signed_Quality(e->node[0], e->node[1], e->node[2]);
}

static double _Cached_Worst(const NODE* v)
{
    double worst = 1.0;
    for (int k = 0; k < v->patch_count; k++)
        if (v->patch[k]->quality < worst) worst = v->patch[k]->quality;
    return worst;
}

// The worst quality of v's patch at v's present place; the qualities of the
// patch's elements go to s_fresh, in patch order, for _Keep_Move.
static std::vector<double> s_fresh;

static double _Fresh_Worst(const NODE* v)
{
    s_fresh.resize((size_t)v->patch_count);
    double worst = 1.0;   // a quality is never NaN, so `<` stands for fmin
    for (int k = 0; k < v->patch_count; k++) {
        const ELEMENT* e = v->patch[k];
        double q = Signed_Quality(e->node[0], e->node[1], e->node[2]);
        s_fresh[(size_t)k] = q;
        if (q < worst) worst = q;
    }
    return worst;
}

static void _Keep_Move(NODE* v)
{
    for (int k = 0; k < v->patch_count; k++) v->patch[k]->quality = s_fresh[(size_t)k];
}

// Area-weighted centroid of the patch (Laplace smoothing by element areas); a
// move that makes the worst element of the patch worse is taken back.
static void _Centroid_Move(NODE* v)
{
    double qmin = _Cached_Worst(v);
    double sa = 0.0, sx = 0.0, sy = 0.0;
    for (int k = 0; k < v->patch_count; k++) {
        const NODE* const* n = v->patch[k]->node;
        double a = fabs(_Element_Area(v->patch[k]));
        sa += a;
        sx += a * (n[0]->x + n[1]->x + n[2]->x) / 3.0;
        sy += a * (n[0]->y + n[1]->y + n[2]->y) / 3.0;
    }
    if (sa <= 0.0) return;
    double x = v->x, y = v->y;
    v->x = sx / sa;
    v->y = sy / sa;
    if (_Fresh_Worst(v) < qmin) v->x = x, v->y = y;
    else _Keep_Move(v);
}

void Smooth_Net_by_Centroids(AREA* area, int count)
{
    _Cache_Qualities(area);
    for (int pass = 0; pass < count; pass++)
        for (NODE* v = area->first_node; _Area_Node(v, area); v = v->next)
            if (_Inner(v) && v->patch_count > 0) _Centroid_Move(v);
}

static void _Add_Unit(double* sx, double* sy, double x, double y)
{
    double len = hypot(x, y);
    if (len > 0.0) *sx += x / len, *sy += y / len;
}

// Each corner's target is the corner of the equilateral triangle of the same
// area about the centroid G: circumradius R = sqrt(A * 0.57735) * 1.1547 (a / sqrt 3
// for side a), in the direction between the corner's two bisectors with its
// neighbours. An equilateral triangle is its own target.
static void _Shape_Targets(const ELEMENT* e)
{
    NODE* const* n = e->node;
    double gx = (n[0]->x + n[1]->x + n[2]->x) / 3.0, gy = (n[0]->y + n[1]->y + n[2]->y) / 3.0;
    double area = fabs(_Element_Area(e));
    double r = sqrt(area * 0.57735) * 1.1547;
    double ux[3], uy[3];
    for (int k = 0; k < 3; k++) {
        ux[k] = uy[k] = 0.0;
        _Add_Unit(&ux[k], &uy[k], n[k]->x - gx, n[k]->y - gy);
    }
    for (int k = 0; k < 3; k++) {
        int a = (k + 1) % 3, b = (k + 2) % 3;
        double wx = 0.0, wy = 0.0;
        _Add_Unit(&wx, &wy, ux[k] + ux[a], uy[k] + uy[a]);
        _Add_Unit(&wx, &wy, ux[k] + ux[b], uy[k] + uy[b]);
        double tx = gx, ty = gy, len = hypot(wx, wy);
        if (len > 0.0) tx += r * wx / len, ty += r * wy / len;
        n[k]->shape_x += tx - n[k]->x;
        n[k]->shape_y += ty - n[k]->y;
    }
}

void Smooth_Net_by_Shape(AREA* area, int count)
{
    _Cache_Qualities(area);
    for (int pass = 0; pass < count; pass++) {
        for (ELEMENT* e = area->first_element; _Area_Element(e, area); e = e->next)
            for (NODE* n : e->node) n->shape_x = n->shape_y = 0.0;
        for (ELEMENT* e = area->first_element; _Area_Element(e, area); e = e->next) _Shape_Targets(e);
        for (NODE* v = area->first_node; _Area_Node(v, area); v = v->next) {
            if (!_Inner(v) || v->patch_count == 0) continue;
            double before = _Cached_Worst(v);
            double x = v->x, y = v->y;
            v->x += v->shape_x / v->patch_count;
            v->y += v->shape_y / v->patch_count;
            if (_Fresh_Worst(v) < fmin(MESH_MIN_QUALITY, before)) v->x = x, v->y = y;
            else _Keep_Move(v);
        }
    }
}

// The debug picture of the area in the generator's window; waits for a key.
static void _Draw_Area(const AREA* area)
{
    int width = (int)(0.75 * NPIXEL_X), height = (int)(0.75 * NPIXEL_Y);
    int left = (NPIXEL_X - width) / 2, top = (NPIXEL_Y - height) / 2;
    int x1 = left + 4, y1 = top + 30, x2 = left + width - 4, y2 = top + height - 4;
    pxFgc(Nearest_Color_Index(255, 251, 240));
    pxRect(x1, y1, x2, y2);
    Draw_Funny_Area_to_PS(4, x1, y1, x2, y2, 0);
    double w = x2 - x1 - 36, h = y2 - y1 - 54;
    const EDGE* o = area->outer;
    double ex = o->xmax - o->xmin > 0.0 ? o->xmax - o->xmin : 1.0;
    double ey = o->ymax - o->ymin > 0.0 ? o->ymax - o->ymin : 1.0;
    double scale = fmin(w / ex, h / ey);
    double xm = 0.5 * (o->xmin + o->xmax), ym = 0.5 * (o->ymin + o->ymax);
    int grey = Nearest_Color_Index(130, 130, 130);
    for (const ELEMENT* e = area->first_element; _Area_Element(e, area); e = e->next) {
        int xs[3], ys[3];
        for (int k = 0; k < 3; k++) {
            xs[k] = (int)(x1 + 18 + w / 2 + scale * (e->node[k]->x - xm));
            ys[k] = (int)(y1 + 18 + h / 2 + scale * (e->node[k]->y - ym));
        }
        pxFgc(grey);
        pxFill(3, xs, ys);
        pxFgc(BLACK_CI);
        for (int k = 0; k < 3; k++) pxLine(xs[k], ys[k], xs[(k + 1) % 3], ys[(k + 1) % 3]);
        pxFlsh();
    }
    getkey();
}

void Smooth_Net(AREA* area)
{
    Smooth_Net_by_Node_Connectivity(area);
    Smooth_Net_by_Improve_3Patches(area);
    Smooth_Net_by_Improve_8Patches(area);
    Smooth_Net_by_Centroids(area, 3);
    Smooth_Net_by_Shape(area, 3);
    // The debug display needs a running graphics mode; without one nothing waits.
    if (Mesh.debug && QUBFrameHandle()) _Draw_Area(area);
}

// The net of the area is sound when every element is counter-clockwise and not
// degenerate and the elements cover exactly the region bounded by the front.
int Verify_Area_Net(AREA* area, double expected_area)
{
    double sum = 0.0;
    int bad = 0;
    for (const ELEMENT* e = area->first_element; _Area_Element(e, area); e = e->next) {
        NODE* const* n = e->node;
        if (n[0] == n[1] || n[1] == n[2] || n[2] == n[0] || Signed_Quality(n[0], n[1], n[2]) <= 1e-6)
            bad++;
        sum += _Element_Area(e);
    }
    if (bad) {
        Mesh_Message("Fläche %d: %d entartete Elemente!\n", area->id, bad);
        return 0;
    }
    if (fabs(sum - expected_area) > 1e-6 * fabs(expected_area) + 1e-12) {
        Mesh_Message("Fläche %d: Netzfläche %f statt %f!\n", area->id, sum, expected_area);
        return 0;
    }
    return 1;
}
