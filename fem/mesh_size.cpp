// mesh_size.cpp - element size control and the nodes along the lines.
// Every area has a background grid of sizes (DMATRIX) spanning the bounding box
// of its outer loop, every line a vector of 30 sizes along its length. Both
// start large and are only ever lowered: by the lines, by the widths measured
// along normal rays, by point-to-line and point-to-point distances and by a
// grading that lets the size grow by at most 0.2 per unit length. No stored
// size is below 0.1; the size at a point is the grid value over the size factor.
#include "fem/mesh_size.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fem/mesh_input.h"

namespace {

struct Line_Ref {
    LINE* line;
    int   swit;
    int   inner;   // 1 for an inner line (a slit with two sides)
};

}  // namespace

static const double GRADING = 0.2;      // size growth per unit length
static const double MIN_SIZE = 0.1;     // smallest size a grid node keeps
static const int    MAX_FIXNODES = 2000000;

// Lines of the outer loop, the holes and the inner lines of an area.
static std::vector<Line_Ref> _Area_Lines(const AREA* area)
{
    std::vector<Line_Ref> lines;
    for (int k = 0; k < area->outer->line_count; k++)
        lines.push_back({area->outer->line[k], area->outer->swit[k], 0});
    for (int h = 0; h < area->hole_count; h++)
        for (int k = 0; k < area->hole[h].line_count; k++)
            lines.push_back({area->hole[h].line[k], area->hole[h].swit[k], 0});
    for (int k = 0; k < area->inner_line_count; k++)
        lines.push_back({area->in_line[k], 0, 1});
    return lines;
}

static void _Push_Point(std::vector<double>& x, std::vector<double>& y, double px, double py)
{
    x.push_back(px);
    y.push_back(py);
}

void Build_Edge_Polygon(AREA*, EDGE* edge)
{
    std::vector<double> x, y;
    for (int k = 0; k < edge->line_count; k++) {
        const LINE* l = edge->line[k];
        int swit = edge->swit[k];
        if (l->arc) {
            const CIRCLE* a = l->arc;
            if (swit == 0)
                for (int j = 1; j < a->n; j++) _Push_Point(x, y, a->x[j], a->y[j]);
            else
                for (int j = a->n - 2; j >= 0; j--) _Push_Point(x, y, a->x[j], a->y[j]);
        } else if (swit == 0) {
            _Push_Point(x, y, l->end->x, l->end->y);
        } else {
            _Push_Point(x, y, l->start->x, l->start->y);
        }
    }
    int n = (int)x.size();
    Mesh_Free(edge->xpoly);
    Mesh_Free(edge->ypoly);
    edge->poly_count = n;
    edge->xpoly = (double*)Mesh_Alloc(n, sizeof(double));
    edge->ypoly = (double*)Mesh_Alloc(n, sizeof(double));
    edge->signed_area = 0.0;
    edge->xmin = edge->xmax = n ? x[0] : 0.0;
    edge->ymin = edge->ymax = n ? y[0] : 0.0;
    for (int k = 0; k < n; k++) {
        edge->xpoly[k] = x[k];
        edge->ypoly[k] = y[k];
        int prev = (k + n - 1) % n;
        edge->signed_area += 0.5 * (x[prev] * y[k] - x[k] * y[prev]);
        edge->xmin = fmin(edge->xmin, x[k]);
        edge->xmax = fmax(edge->xmax, x[k]);
        edge->ymin = fmin(edge->ymin, y[k]);
        edge->ymax = fmax(edge->ymax, y[k]);
    }
}

void New_Size_Grid(AREA* area)
{
    const EDGE* e = area->outer;
    double w = e->xmax - e->xmin, h = e->ymax - e->ymin;
    double s0 = 0.05 * sqrt(w * w + h * h);
    DMATRIX* g = (DMATRIX*)Mesh_Alloc(1, sizeof(DMATRIX));
    g->nx = s0 > 0.0 ? (int)fmax(3.0, 3.0 * w / s0) : 3;
    g->ny = s0 > 0.0 ? (int)fmax(3.0, 3.0 * h / s0) : 3;
    g->x0 = e->xmin;
    g->y0 = e->ymin;
    g->dx = w > 0.0 ? w / (g->nx - 1) : 1.0;
    g->dy = h > 0.0 ? h / (g->ny - 1) : 1.0;
    g->matrix = (float*)Mesh_Alloc(g->nx * g->ny, sizeof(float));
    for (int k = 0; k < g->nx * g->ny; k++) g->matrix[k] = (float)s0;
    area->grid = g;
}

void Count_Area_Uses(AREA* area)
{
    for (const Line_Ref& r : _Area_Lines(area)) {
        r.line->use_count++;
        r.line->start->use_count++;
        r.line->end->use_count++;
    }
}

void New_Line_Size_Vector(LINE* line)
{
    DVECTOR* v = (DVECTOR*)Mesh_Alloc(1, sizeof(DVECTOR));
    v->n = MESH_LINE_SAMPLES;
    v->step = line->length / (MESH_LINE_SAMPLES - 1);
    for (int k = 0; k < MESH_LINE_SAMPLES; k++) v->vector[k] = (float)(0.5 * line->length);
    line->size = v;
}

static void _Lower(DMATRIX* g, int i, int j, double size)
{
    float& v = g->matrix[i + g->nx * j];
    if (size < v) v = (float)size;
}

void Set_Grid_Size(DMATRIX* g, double x, double y, double size)
{
    if (size < MIN_SIZE) size = MIN_SIZE;
    double fx = (x - g->x0) / g->dx, fy = (y - g->y0) / g->dy;
    int i = (int)fmax(0.0, fmin(fx, g->nx - 1.0));
    int j = (int)fmax(0.0, fmin(fy, g->ny - 1.0));
    fx -= i;
    fy -= j;
    if (fx < 0.8 && fy < 0.8) _Lower(g, i, j, size);
    if (fx > 0.2 && fy < 0.8 && i < g->nx - 1) _Lower(g, i + 1, j, size);
    if (fx < 0.8 && fy > 0.2 && j < g->ny - 1) _Lower(g, i, j + 1, size);
    if (fx > 0.2 && fy > 0.2 && i < g->nx - 1 && j < g->ny - 1) _Lower(g, i + 1, j + 1, size);
}

// Bilinear interpolation in the grid cell of the point; points beyond the grid
// extrapolate from the border cell.
double Size_at_Point(const DMATRIX* g, double x, double y)
{
    double fx = (x - g->x0) / g->dx, fy = (y - g->y0) / g->dy;
    int i = (int)fmax(0.0, fmin(fx, g->nx - 2.0));
    int j = (int)fmax(0.0, fmin(fy, g->ny - 2.0));
    double xi = fx - i - 0.5, eta = fy - j - 0.5;
    const float* v = g->matrix;
    int nx = g->nx;
    double value = (0.5 - xi) * (0.5 - eta) * v[i + nx * j]
                   + (0.5 + xi) * (0.5 - eta) * v[i + 1 + nx * j]
                   + (0.5 - xi) * (0.5 + eta) * v[i + nx * (j + 1)]
                   + (0.5 + xi) * (0.5 + eta) * v[i + 1 + nx * (j + 1)];
    return value / Mesh.size_factor;
}

double Line_Size_at(const LINE* line, double s)
{
    const DVECTOR* v = line->size;
    int k = (int)fmax(0.0, fmin(s / v->step, MESH_LINE_SAMPLES - 2.0));
    double t = fmax(0.0, fmin((s - k * v->step) / v->step, 1.0));
    return (1.0 - t) * v->vector[k] + t * v->vector[k + 1];
}

void Line_Sizes_to_Grid(AREA* area)
{
    for (const Line_Ref& r : _Area_Lines(area)) {
        if (!r.line->active) continue;
        for (int k = 0; k < MESH_LINE_SAMPLES; k++) {
            double x, y;
            Point_at_Length(r.line, k * r.line->size->step, &x, &y);
            Set_Grid_Size(area->grid, x, y, r.line->size->vector[k]);
        }
    }
}

// A crossing of the ray P + t d (d a unit vector) with segment a-b, 0 <= u <= 1
// and t > 0, lowers the size at P to t / 2, half the width met along the ray.
static void _Ray_Segment(DMATRIX* g, double px, double py, double dx, double dy,
                         double ax, double ay, double bx, double by)
{
    double ex = bx - ax, ey = by - ay;
    double denom = dx * ey - dy * ex;
    if (denom == 0.0) return;
    double wx = ax - px, wy = ay - py;
    double t = (wx * ey - wy * ex) / denom;
    double u = (wx * dy - wy * dx) / denom;
    if (u >= 0.0 && u <= 1.0 && t > 0.0) Set_Grid_Size(g, px, py, 0.5 * t);
}

void Ray_Line_Size(DMATRIX* g, double px, double py, double dx, double dy, const LINE* line)
{
    if (!line->arc) {
        _Ray_Segment(g, px, py, dx, dy, line->start->x, line->start->y, line->end->x,
                     line->end->y);
        return;
    }
    const CIRCLE* a = line->arc;
    for (int k = 0; k + 1 < a->n; k++)
        _Ray_Segment(g, px, py, dx, dy, a->x[k], a->y[k], a->x[k + 1], a->y[k + 1]);
}

void Line_Ray_Sizes(AREA* area)
{
    std::vector<Line_Ref> lines = _Area_Lines(area);
    for (const Line_Ref& r : lines) {
        if (!r.line->active) continue;
        int sides = r.inner ? 2 : 1;
        for (int side = 0; side < sides; side++) {
            for (int k = 2; k <= 26; k++) {
                double px, py, nx, ny;
                Point_at_Length(r.line, k * r.line->size->step, &px, &py);
                Line_Left_Normal(r.line, px, py, &nx, &ny);
                if (r.swit == 1) nx = -nx, ny = -ny;
                if (side == 1) nx = -nx, ny = -ny;
                for (const Line_Ref& other : lines)
                    if (other.line != r.line) Ray_Line_Size(area->grid, px, py, nx, ny, other.line);
            }
        }
    }
}

// Perpendicular foot of P on segment a-b: sizes at P and at the foot become d/2.
// Off the segment, only_foot == 0 measures to a instead.
static void _Point_Segment(DMATRIX* g, double px, double py, double ax, double ay,
                           double bx, double by, int only_foot)
{
    double ex = bx - ax, ey = by - ay;
    double len2 = ex * ex + ey * ey;
    double u = len2 > 0.0 ? ((px - ax) * ex + (py - ay) * ey) / len2 : -1.0;
    if (u >= 0.0 && u <= 1.0) {
        double fx = ax + u * ex, fy = ay + u * ey;
        double d = hypot(px - fx, py - fy);
        Set_Grid_Size(g, px, py, 0.5 * d);
        Set_Grid_Size(g, fx, fy, 0.5 * d);
    } else if (!only_foot) {
        double d = hypot(px - ax, py - ay);
        Set_Grid_Size(g, px, py, 0.5 * d);
        Set_Grid_Size(g, ax, ay, 0.5 * d);
    }
}

void Point_Line_Sizes(AREA* area)
{
    std::vector<Line_Ref> lines = _Area_Lines(area);
    for (const Line_Ref& r : lines) {
        if (r.inner && !r.line->active) continue;
        const POINT* ends[2] = {r.line->start, r.line->end};
        for (const POINT* p : ends) {
            for (const Line_Ref& o : lines) {
                const LINE* l = o.line;
                if (l->start == p || l->end == p) continue;
                if (!l->arc) {
                    _Point_Segment(area->grid, p->x, p->y, l->start->x, l->start->y, l->end->x,
                                   l->end->y, 1);
                    continue;
                }
                const CIRCLE* a = l->arc;
                for (int k = 0; k + 1 < a->n; k++)
                    _Point_Segment(area->grid, p->x, p->y, a->x[k], a->y[k], a->x[k + 1],
                                   a->y[k + 1], k == 0);
            }
        }
    }
}

void Point_Point_Sizes(AREA* area)
{
    std::vector<const POINT*> ends;
    for (const Line_Ref& r : _Area_Lines(area)) {
        if (r.inner && !r.line->active) continue;
        ends.push_back(r.line->start);
        ends.push_back(r.line->end);
    }
    for (const POINT* p : ends)
        for (const POINT* q : ends) {
            if (q == p) continue;
            double d = hypot(q->x - p->x, q->y - p->y);
            Set_Grid_Size(area->grid, p->x, p->y, 0.5 * d);
            Set_Grid_Size(area->grid, q->x, q->y, 0.5 * d);
        }
}

// Grading: a forward and a backward sweep per row and per column bound the
// growth between neighbouring grid nodes to GRADING times their spacing.
void Grade_Size_Grid(DMATRIX* g)
{
    float* v = g->matrix;
    int nx = g->nx, ny = g->ny;
    for (int j = 0; j < ny; j++) {
        for (int i = 1; i < nx; i++)
            v[i + nx * j] = (float)fmin(v[i + nx * j], v[i - 1 + nx * j] + GRADING * g->dx);
        for (int i = nx - 1; i >= 1; i--)
            v[i - 1 + nx * j] = (float)fmin(v[i - 1 + nx * j], v[i + nx * j] + GRADING * g->dx);
    }
    for (int i = 0; i < nx; i++) {
        for (int j = 1; j < ny; j++)
            v[i + nx * j] = (float)fmin(v[i + nx * j], v[i + nx * (j - 1)] + GRADING * g->dy);
        for (int j = ny - 1; j >= 1; j--)
            v[i + nx * (j - 1)] = (float)fmin(v[i + nx * (j - 1)], v[i + nx * j] + GRADING * g->dy);
    }
}

// Equilateral triangles of side s cover 0.433 s^2 each, so a cell of the grid
// holds about dx dy / (0.433 s^2) of them, with 1 / s^2 the mean of its four
// corners (sizes over the size factor). The cells span the bounding box, so
// the sum is scaled by the net area's share of it. A size that is no positive
// number gives an infinite estimate.
double Estimate_Area_Elements(const AREA* area)
{
    const DMATRIX* g = area->grid;
    const EDGE* e = area->outer;
    double box = (e->xmax - e->xmin) * (e->ymax - e->ymin);
    if (!(box > 0.0) || !std::isfinite(box)) return HUGE_VAL;
    double sum = 0.0;
    for (int j = 0; j + 1 < g->ny; j++)
        for (int i = 0; i + 1 < g->nx; i++) {
            const float* v = &g->matrix[i + g->nx * j];
            double density = 0.0;
            for (double size : {v[0], v[1], v[g->nx], v[g->nx + 1]}) {
                double s = size / Mesh.size_factor;
                if (!(s > 0.0) || !std::isfinite(s)) return HUGE_VAL;
                density += 0.25 / (s * s);
            }
            sum += g->dx * g->dy * density / 0.433;
        }
    return sum * fmin(1.0, area->total_area / box);
}

void Limit_Line_Sizes_by_Grid(AREA* area)
{
    for (const Line_Ref& r : _Area_Lines(area)) {
        if (!r.line->active) continue;
        for (int k = 0; k < MESH_LINE_SAMPLES; k++) {
            double x, y;
            Point_at_Length(r.line, k * r.line->size->step, &x, &y);
            double s = Size_at_Point(area->grid, x, y);
            if (s < r.line->size->vector[k]) r.line->size->vector[k] = (float)s;
        }
    }
}

// Midpoint rule: each step takes the size at the middle of the step, so the
// node spacing follows the size vector; the positions are then scaled so that
// the last node falls exactly on the end of the line.
// Every segment of a line is a side of an element, and one element has at most
// two sides on one line, so a line of more than twice the element limit in
// segments cannot be meshed within it: the walk stops there and the run is
// refused (Mesh.over_limit), before its nodes are made.
int Place_Line_Fixnodes(LINE* line)
{
    double length = line->length;
    std::vector<double> pos(1, 0.0);
    double c = 0.0, b = 0.0;
    const long most = std::min((long)MAX_FIXNODES, 2 * Mesh_Element_Limit() + 2);
    for (;;) {
        double next = c + Line_Size_at(line, c + 0.5 * Line_Size_at(line, c));
        if (!(next > c)) {
            Mesh_Message("Linie %d: Knotenabstand nicht bestimmbar!\n", line->id);
            return 0;
        }
        if ((long)pos.size() > most) {
            Mesh_Message("Linie %d: mehr als %ld Knoten, mehr als die zulässigen %ld Elemente!\n", line->id,
                         most, Mesh_Element_Limit());
            Mesh.over_limit = 1;
            return 0;
        }
        if (!(length > next)) {
            b = next;
            break;
        }
        c = next;
        pos.push_back(c);
    }
    double total = c;
    if (length - c > b - length || pos.size() == 1) {
        total = b;
        pos.push_back(b);
    }
    double scale = length / total;
    int n = (int)pos.size();
    Mesh_Free(line->fixnode);
    line->fixnode = (FIXNODE*)Mesh_Alloc(n, sizeof(FIXNODE));
    line->fixnode_count = n;
    for (int k = 0; k < n; k++) line->fixnode[k].position = pos[k] * scale;
    line->fixnode[n - 1].position = length;
    line->fixnode[0].number = line->start->node_number;
    line->fixnode[0].node = line->start->node;
    line->fixnode[n - 1].number = line->end->node_number;
    line->fixnode[n - 1].node = line->end->node;
    for (int k = 1; k < n - 1; k++) {
        NODE* node = New_Node();
        node->number = Mesh.next_node_number++;
        node->line = line;
        Point_at_Length(line, line->fixnode[k].position, &node->x, &node->y);
        line->fixnode[k].number = node->number;
        line->fixnode[k].node = node;
    }
    return 1;
}
