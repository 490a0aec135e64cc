// xm_hull.cpp - convex hull of the strain limits and the limit strain states.
// Every node of a group adds (placed y, lower limit - pre-strain) to the lower
// chain and, for a two-sided line, (placed y, upper limit - pre-strain) to the
// upper chain; one-sided lines add the EN 1992-1-1 pivot C, where the strain
// c2 is reached at (cu - c2)/cu of the depth (3/7 for -3.5 and -2). A strain
// line is admissible when it runs above the lower chain's upper convex hull
// and below the upper chain's lower convex hull. The steepest admissible line
// (the diagonal) touches both chains; the walk of XM_Limit_Strain_State turns
// a line about the touching vertices from uniform compression to it and on to
// uniform tension.
#include "xmasque/xm_hull.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "lib/memhelp.h"

#define XM_MEM_ARGS "xmasque", __LINE__, "null"

namespace {

const double BIG = XM_NO_LIMIT;
const double D_STEP_LOWER = 0.0625;               // 1/16
const double D_STEP_UPPER = 0.058823529411764705;  // 1/17

// State of one build: the hull being filled and the group being visited.
struct Hull_Builder {
    XM_Convex_Hull*     hull;
    Querschnittsgruppe* group;
    int                 group_start;   // first lower vertex of the current group
    double              lower, upper;  // limits of the group's line
    bool                two_sided;
    double              pre[3];        // pre-strain e0, ky, kz in the placed frame
    bool                one_sided_seen;
    double              ymin, ymax;    // extent of the one-sided nodes
};

}  // namespace

// Size of a hull block for capacity vertices per chain; 0 beyond the int range.
static int _Block_Size(int capacity)
{
    const long long size = (long long)sizeof(XM_Convex_Hull) +
                           2LL * capacity * (long long)sizeof(XM_Hull_Vertex) +
                           2LL * (capacity + 1) * (long long)sizeof(double);
    return size > 0x7fffffff ? 0 : (int)size;
}

// Points the four arrays into the block behind the header.
static void _Lay_Out(XM_Convex_Hull* hull, int capacity)
{
    char* p = reinterpret_cast<char*>(hull) + sizeof(XM_Convex_Hull);
    hull->capacity = capacity;
    hull->lower_chain = reinterpret_cast<XM_Hull_Vertex*>(p);
    hull->upper_chain = hull->lower_chain + capacity;
    hull->lower_slopes = reinterpret_cast<double*>(hull->upper_chain + capacity);
    hull->upper_slopes = hull->lower_slopes + capacity + 1;
}

// A block for 1 + the sum of all node references (each reference of a
// node is a possible visit); a large enough old block is kept.
static XM_Convex_Hull* _Hull_Block(Querschnitt* section)
{
    long long capacity = 1;
    for (int i = 0; i < XM_Count_Nodes(section); ++i)
        capacity += std::max(0, XM_Get_Reference_Count(XM_Get_Node(section, i)));
    XM_Convex_Hull* hull = section->hull;
    if (hull && hull->capacity >= capacity) return hull;
    Mem_Free(XM_MEM_ARGS, hull);
    section->hull = nullptr;
    const int size = capacity < 0x7fffffff ? _Block_Size((int)capacity) : 0;
    if (size == 0) return nullptr;
    hull = static_cast<XM_Convex_Hull*>(Mem_Malloc(XM_MEM_ARGS, size));
    if (!hull) return nullptr;
    _Lay_Out(hull, (int)capacity);
    section->hull = hull;
    return hull;
}

static bool _Append(XM_Hull_Vertex* chain, int* count, int capacity, const XM_Hull_Vertex& v)
{
    if (*count >= capacity) return false;
    chain[(*count)++] = v;
    return true;
}

// Adds the node once per group: its lower limit, and its upper limit for a
// two-sided line; 0 when a chain is full.
static int XM_Hull_Add_Node(Querschnittsknoten* node, Hull_Builder* b)
{
    XM_Convex_Hull* h = b->hull;
    for (int i = b->group_start; i < h->lower_count; ++i)
        if (h->lower_chain[i].node == node) return 1;
    const double y = node->placed_y;
    const double pre = b->pre[0] + b->pre[1] * y + b->pre[2] * node->placed_z;
    if (!_Append(h->lower_chain, &h->lower_count, h->capacity, {y, b->lower - pre, node, b->group}))
        return 0;
    if (b->two_sided)
        return _Append(h->upper_chain, &h->upper_count, h->capacity,
                       {y, b->upper - pre, node, b->group}) ? 1 : 0;
    b->ymin = std::fmin(b->ymin, y);
    b->ymax = std::fmax(b->ymax, y);
    return 1;
}

// Both end nodes of every edge of the builder's area group; 1 when all were added.
static int XM_Hull_Add_Area_Nodes(Hull_Builder* b)
{
    for (int k = 0; k < XM_Group_Node_Count(b->group); ++k) {
        Querschnittsknoten* node = XM_Group_Node(b->group, k);
        if (!node || !XM_Hull_Add_Node(node, b)) return 0;
    }
    return 1;
}

// The limits and the pre-strain plane of the group's line; remembers, over the
// one-sided lines, the largest lower limit and the largest epsD above it.
static void _Begin_Group(const Querschnitt* section, Querschnittsgruppe* group, Hull_Builder* b,
                         double* lower_max, double* epsd_max, bool* has_epsd)
{
    const Spannungsdehnungslinie* line = group->line;
    b->group = group;
    b->group_start = b->hull->lower_count;
    b->pre[0] = b->pre[1] = b->pre[2] = 0.0;
    if (section->state & XM_STATE_HULL_PRESTRAIN) {
        XM_Strain_State p = line->work.pre_strain;
        p.angle -= b->hull->angle;
        XM_Strain_Cartesian c;
        XM_Strain_From_Polar(&p, &c);
        b->pre[0] = c.strain;
        b->pre[1] = c.curvature_y;
        b->pre[2] = c.curvature_z;
    }
    b->two_sided = XM_Line_Is_Two_Sided(line) != 0;
    b->lower = -std::fabs(line->params.epsu);
    b->upper = std::fabs(line->params.epsu);
    if (b->two_sided) return;
    *lower_max = b->one_sided_seen ? std::fmax(*lower_max, b->lower) : b->lower;
    b->one_sided_seen = true;
    if (line->params.epsD > b->lower && (!*has_epsd || line->params.epsD > *epsd_max)) {
        *epsd_max = line->params.epsD;
        *has_epsd = true;
    }
}

// Every group with a line in container order; circles add nothing.
static int _Collect(Querschnitt* section, Hull_Builder* b, double* lower_max, double* epsd_max,
                    bool* has_epsd)
{
    for (int i = 0; i < XM_Count_Groups(section); ++i) {
        Querschnittsgruppe* group = XM_Get_Group(section, i);
        if (!group || !group->line) continue;
        _Begin_Group(section, group, b, lower_max, epsd_max, has_epsd);
        if (group->type == XM_GROUP_CIRCLE) continue;
        if (group->type == XM_GROUP_AREA) {
            if (!XM_Hull_Add_Area_Nodes(b)) return 0;
            continue;
        }
        for (int k = 0; k < XM_Group_Node_Count(group); ++k) {
            Querschnittsknoten* node = XM_Group_Node(group, k);
            if (!node || !XM_Hull_Add_Node(node, b)) return 0;
        }
    }
    return 1;
}

// Cross product of (b - a) and (c - a) in the (y, value) plane.
static double _Cross(const XM_Hull_Vertex& a, const XM_Hull_Vertex& b, const XM_Hull_Vertex& c)
{
    return (b.y - a.y) * (c.value - a.value) - (b.value - a.value) * (c.y - a.y);
}

// Sorts the chain by y, keeps one vertex per y (the largest value for the
// upper hull, the smallest for the lower one) and reduces it to that convex
// hull in place (Andrew's monotone chain); collinear middle vertices go. A
// larger value at the same y takes the place of the last vertex and is then
// tested like any new vertex, since it can make the vertices before it
// non-convex.
static int _Reduce_Chain(XM_Hull_Vertex* chain, int count, bool upper_hull)
{
    std::sort(chain, chain + count, [](const XM_Hull_Vertex& a, const XM_Hull_Vertex& b) {
        return a.y < b.y || (a.y == b.y && a.value < b.value);
    });
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const XM_Hull_Vertex v = chain[i];
        if (n > 0 && chain[n - 1].y == v.y) {
            if (!upper_hull) continue;   // sorted ascending: the first is the smallest
            --n;
        }
        while (n >= 2 && (upper_hull ? _Cross(chain[n - 2], chain[n - 1], v) >= 0.0
                                     : _Cross(chain[n - 2], chain[n - 1], v) <= 0.0))
            --n;
        chain[n++] = v;
    }
    return n;
}

// slopes[i] = slope before vertex i; the ends close the chain with +-BIG.
static void _Slopes(const XM_Hull_Vertex* chain, int count, double* slopes, double first,
                    double last)
{
    slopes[0] = first;
    for (int i = 1; i < count; ++i)
        slopes[i] = (chain[i].value - chain[i - 1].value) / (chain[i].y - chain[i - 1].y);
    slopes[count] = last;
}

// Index of the largest (first of equals) or smallest (last of equals) value.
static int _Extreme_Index(const XM_Hull_Vertex* chain, int count, bool largest)
{
    int best = count > 0 ? 0 : -1;
    for (int i = 1; i < count; ++i) {
        if (largest ? chain[i].value > chain[best].value : chain[i].value <= chain[best].value)
            best = i;
    }
    return best;
}

// Value of the line through a and b at y.
static double _Line_At(const XM_Hull_Vertex& a, const XM_Hull_Vertex& b, double y)
{
    if (b.y == a.y) return std::fmax(a.value, b.value);
    return a.value + (b.value - a.value) * (y - a.y) / (b.y - a.y);
}

// The diagonal: from the leftmost lower vertex and the rightmost upper vertex,
// the lower end moves right while its neighbour lies above the line and the
// upper end moves left while its neighbour lies below it, within the vertices
// that carry positive slopes (up to lower_top, down to upper_top). Every round
// moves an end, so the search ends within the two chains.
static void _Diagonal(XM_Convex_Hull* h)
{
    int lo = 0, up = h->upper_count - 1;
    bool moved = true;
    while (moved) {
        moved = false;
        while (lo < h->lower_top &&
               h->lower_chain[lo + 1].value >
                   _Line_At(h->lower_chain[lo], h->upper_chain[up], h->lower_chain[lo + 1].y)) {
            ++lo;
            moved = true;
        }
        while (up > h->upper_top &&
               h->upper_chain[up - 1].value <
                   _Line_At(h->lower_chain[lo], h->upper_chain[up], h->upper_chain[up - 1].y)) {
            --up;
            moved = true;
        }
    }
    h->diagonal_lower = lo;
    h->diagonal_upper = up;
    const XM_Hull_Vertex& a = h->lower_chain[lo];
    const XM_Hull_Vertex& b = h->upper_chain[up];
    h->k_diagonal = b.y != a.y ? (b.value - a.value) / (b.y - a.y) : 1.0;
}

// Both chains reduced, slopes, tops and the diagonal.
static void _Finish(XM_Convex_Hull* h)
{
    h->lower_count = _Reduce_Chain(h->lower_chain, h->lower_count, true);
    h->upper_count = _Reduce_Chain(h->upper_chain, h->upper_count, false);
    _Slopes(h->lower_chain, h->lower_count, h->lower_slopes, BIG, -BIG);
    _Slopes(h->upper_chain, h->upper_count, h->upper_slopes, -BIG, BIG);
    h->lower_top = _Extreme_Index(h->lower_chain, h->lower_count, true);
    h->upper_top = _Extreme_Index(h->upper_chain, h->upper_count, false);
    h->k_start = h->k_end = 0.0;
    h->k_diagonal = 0.0;
    h->diagonal_lower = h->lower_top;
    h->diagonal_upper = h->upper_top;
    if (h->lower_count == 0 || h->upper_count == 0) return;
    if (h->lower_chain[h->lower_top].value > h->upper_chain[h->upper_top].value)
        std::printf("Convex_Hull: Druck > Zug !!!\n");
    _Diagonal(h);
}

int Convex_Hull(Querschnitt* section)
{
    if (!section) return 0;
    // A build that fails half-way must not leave the old hull marked current.
    section->state &= ~XM_STATE_HULL;
    XM_Convex_Hull* hull = _Hull_Block(section);
    if (!hull) return 0;
    hull->angle = section->placement.angle;
    hull->lower_count = hull->upper_count = 0;
    Hull_Builder b = {hull, nullptr, 0, 0.0, 0.0, false, {0.0, 0.0, 0.0}, false, BIG, -BIG};
    double lower_max = 0.0, epsd_max = 0.0;
    bool has_epsd = false;
    if (!_Collect(section, &b, &lower_max, &epsd_max, &has_epsd)) return 0;
    // Pivot C of the one-sided lines.
    if (has_epsd && b.ymax >= b.ymin && epsd_max > lower_max && lower_max < 0.0) {
        const double ratio = (lower_max - epsd_max) / lower_max;
        const XM_Hull_Vertex pivot = {b.ymin * (1.0 - ratio) + b.ymax * ratio, epsd_max, nullptr,
                                      nullptr};
        if (!_Append(hull->lower_chain, &hull->lower_count, hull->capacity, pivot)) return 0;
    }
    _Finish(hull);
    section->state |= XM_STATE_HULL;
    return 1;
}

static bool _Hull_Current(const Querschnitt* section)
{
    return (section->state & XM_STATE_HULL) && section->hull &&
           section->hull->angle == section->placement.angle;
}

// The hull is built from the placed nodes, which an evaluation in a turned
// frame leaves placed for that frame: the update places them for the
// section's own placement first.
int XM_Ensure_Convex_Hull(Querschnitt* section)
{
    if (!section) return 0;
    XM_Update_Querschnitt(section, 0);
    return _Hull_Current(section) ? 1 : Convex_Hull(section);
}

// Lower vertex that carries slope k between the diagonal's vertex and the top:
// the first whose following slope is at most k. -1 for an empty range.
static int _Lower_Vertex(const XM_Convex_Hull* h, double k)
{
    int i = h->diagonal_lower;
    const int j = h->lower_top;
    if (i < 0 || j < 0 || i > j) return -1;
    while (i < j && h->lower_slopes[i + 1] > k) ++i;
    return i;
}

// Upper vertex that carries slope k, walking from the diagonal's vertex down to
// the vertex of the smallest value: the first whose preceding slope is at most k.
static int _Upper_Vertex(const XM_Convex_Hull* h, double k)
{
    int i = h->diagonal_upper;
    const int j = h->upper_top;
    if (i < 0 || j < 0 || i < j) return -1;
    while (i > j && h->upper_slopes[i] > k) --i;
    return i;
}

int XM_Limit_Strain_State(Querschnitt* section, const XM_Domain_Parameter* parameter,
                          XM_Strain_State* out)
{
    if (!section || !parameter || !out) return 0;
    const XM_Placement saved = section->placement;
    const double angle = parameter->angle;
    if (angle != 0.0) XM_Set_Placement(section, saved.y0, saved.z0, saved.angle + angle, 0);
    XM_Update_Querschnitt(section, 0);
    // A build that failed half-way leaves a block that is no hull.
    const bool built = _Hull_Current(section) || Convex_Hull(section);
    const XM_Convex_Hull* h = built ? section->hull : nullptr;
    int result = 0;
    if (h) {
        const double d = parameter->d;
        double k;
        const XM_Hull_Vertex* v = nullptr;
        if (d <= 16.0) {
            k = h->k_start + (std::fmax(d, 0.0) * D_STEP_LOWER) * (h->k_diagonal - h->k_start);
            const int i = _Lower_Vertex(h, k);
            if (i >= 0) v = &h->lower_chain[i];
        } else {
            k = h->k_diagonal + ((std::fmin(d, 33.0) - 16.0) * D_STEP_UPPER) * (h->k_end - h->k_diagonal);
            const int i = _Upper_Vertex(h, k);
            if (i >= 0) v = &h->upper_chain[i];
        }
        *out = {angle, v ? v->value - k * v->y : 0.0, k, 0.0};
        result = 1;
    }
    if (angle != 0.0) XM_Set_Placement_From(section, &saved, 0);
    return result;
}
