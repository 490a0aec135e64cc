// netmirror.cpp - the net of a symmetric section, symmetric as the section is.
// The contour set's loops (outer loops counter-clockwise, holes clockwise,
// each point with the height of the arc to the next, positive bulging to the
// left) are tested against their mirror images; a loop's mirror image runs the
// other way round, so it is compared reversed. The cut along an axis splits
// every segment that crosses it (a straight one at its crossing, an arc at
// each crossing on it, each piece keeping its circle), keeps the chains on the
// side u >= 0 and joins each chain's end to the next chain's start along the
// axis, the kept side on the left: the loops of the cut part, whose holes are
// the holes that lie wholly on that side. The part is written as the mesh
// generator's input (POINTS, LINES with the arc height as a ratio to the
// chord, AREAS) and meshed with the element sizes of the whole (written
// beside it for the generator and removed after); its net is mirrored back
// across the axes in the
// opposite order, a node on the axis (written there as 0.000000) taken once,
// each mirrored triangle turned back to run counter-clockwise, and the parts
// numbered anew by the triangles that share nodes.
#include "fem/netmirror.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "fem/mesh_driver.h"
#include "platform/qub_console.h"
#include "platform/qub_files.h"
#include "profile/netcontour.h"
#include "profile/profreport.h"

namespace {

const double PI = 3.14159265358979323846;
// Points closer to an axis than this share of the set's extent lie on it; so
// are two points and arc heights alike in the test of symmetry.
const double TOLERANCE = 1e-9;

struct Vertex {
    double y, z, s;   // s: the height of the arc to the next vertex, > 0 bulging to the left
};
typedef std::vector<Vertex> Loop;

// Axis 0 is the vertical axis y = 0 (u = y, w = z), axis 1 the horizontal
// one z = 0 (u = z, w = y).
double Across(const Vertex& v, int axis) { return axis == 0 ? v.y : v.z; }
double Along(const Vertex& v, int axis) { return axis == 0 ? v.z : v.y; }

void Set_Across(Vertex* v, int axis, double u)
{
    if (axis == 0) v->y = u;
    else v->z = u;
}

Vertex Mirrored(const Vertex& v, int axis)
{
    return axis == 0 ? Vertex{ -v.y, v.z, v.s } : Vertex{ v.y, -v.z, v.s };
}

// The circle of the arc from a to b (height a.s): centre, radius, the angle of
// a and the signed sweep to b through the arc's apex.
struct Arc {
    double cy, cz, r, start, sweep;
};

double Turn(double angle)
{
    double a = fmod(angle, 2 * PI);
    return a < 0 ? a + 2 * PI : a;
}

Arc Arc_of(const Vertex& a, const Vertex& b)
{
    const double dy = b.y - a.y, dz = b.z - a.z, c = hypot(dy, dz), s = a.s;
    const double ny = -dz / c, nz = dy / c;   // the chord's left normal
    const double my = (a.y + b.y) / 2, mz = (a.z + b.z) / 2;
    Arc arc;
    arc.r = (c * c / 4 + s * s) / (2 * fabs(s));
    const double k = s - (s > 0 ? arc.r : -arc.r);
    arc.cy = my + k * ny;
    arc.cz = mz + k * nz;
    arc.start = atan2(a.z - arc.cz, a.y - arc.cy);
    const double to_b = Turn(atan2(b.z - arc.cz, b.y - arc.cy) - arc.start);
    const double to_apex = Turn(atan2(mz + s * nz - arc.cz, my + s * ny - arc.cy) - arc.start);
    arc.sweep = to_apex < to_b ? to_b : -(2 * PI - to_b);
    return arc;
}

Vertex Arc_Point(const Arc& arc, double along)
{
    const double angle = arc.start + (arc.sweep < 0 ? -along : along);
    return Vertex{ arc.cy + arc.r * cos(angle), arc.cz + arc.r * sin(angle), 0 };
}

// The height of the piece of the arc over the turn from one angle to another.
double Piece_Height(const Arc& arc, double s, double from, double to)
{
    return (s > 0 ? 1 : -1) * arc.r * (1 - cos((to - from) / 2));
}

std::vector<Loop> Contour_Loops(double* extent)
{
    std::vector<Loop> loops;
    double y0 = 0, y1 = 0, z0 = 0, z1 = 0;
    Net_Contours_Extents(&y0, &y1, &z0, &z1);
    *extent = std::max(y1 - y0, z1 - z0);
    for (int a = 0; a < Net_Area_Count(); a++)
        for (int c = 0; c <= Net_Area_Hole_Count(a); c++) {
            Loop loop((size_t)Net_Contour_Point_Count(a, c));
            for (size_t k = 0; k < loop.size(); k++)
                Net_Contour_Point(a, c, (int)k, &loop[k].y, &loop[k].z, &loop[k].s);
            if (!loop.empty()) loops.push_back(loop);
        }
    return loops;
}

// r is l with a shift of its starting point.
bool Same_Loop(const Loop& r, const Loop& l, double tolerance)
{
    const size_t n = r.size();
    if (l.size() != n) return false;
    for (size_t j = 0; j < n; j++) {
        size_t i = 0;
        for (; i < n; i++) {
            const Vertex& a = r[i];
            const Vertex& b = l[(i + j) % n];
            if (fabs(a.y - b.y) > tolerance || fabs(a.z - b.z) > tolerance || fabs(a.s - b.s) > tolerance) break;
        }
        if (i == n) return true;
    }
    return false;
}

// Every loop's mirror image, run the other way round (the arc from vertex k
// to k + 1 becomes the arc from the image of k + 1 to that of k, bulging to
// the same side of its way), is a loop of the set.
bool Symmetric(const std::vector<Loop>& loops, int axis, double tolerance)
{
    if (loops.empty()) return false;
    for (const Loop& l : loops) {
        const size_t n = l.size();
        Loop r(n);
        for (size_t i = 0; i < n; i++) {
            r[i] = Mirrored(l[(n - i) % n], axis);
            r[i].s = l[(2 * n - i - 1) % n].s;
        }
        bool found = false;
        for (const Loop& other : loops) found = found || Same_Loop(r, other, tolerance);
        if (!found) return false;
    }
    return true;
}

// The loop with a vertex at every crossing of the axis, the points within the
// tolerance of it put on it; 0 when a segment runs along the axis.
bool Split_At_Axis(const Loop& loop, int axis, double tolerance, Loop* out, std::vector<int>* sides)
{
    Loop v = loop;
    for (Vertex& p : v)
        if (fabs(Across(p, axis)) <= tolerance) Set_Across(&p, axis, 0.0);
    out->clear();
    sides->clear();
    const size_t n = v.size();
    for (size_t k = 0; k < n; k++) {
        const Vertex& a = v[k];
        const Vertex& b = v[(k + 1) % n];
        const double ua = Across(a, axis), ub = Across(b, axis);
        if (a.s == 0) {
            out->push_back(a);
            if ((ua > 0 && ub < 0) || (ua < 0 && ub > 0)) {
                const double t = ua / (ua - ub);
                Vertex x{ a.y + t * (b.y - a.y), a.z + t * (b.z - a.z), 0 };
                Set_Across(&x, axis, 0.0);
                sides->push_back(ua > 0 ? 1 : -1);
                out->push_back(x);
                sides->push_back(ub > 0 ? 1 : -1);
                continue;
            }
            const double middle = (ua + ub) / 2;
            if (fabs(middle) <= tolerance) return false;
            sides->push_back(middle > 0 ? 1 : -1);
            continue;
        }
        const Arc arc = Arc_of(a, b);
        const double total = fabs(arc.sweep);
        // The angles where the circle meets the axis, as turns from a along the arc.
        const double c = axis == 0 ? -arc.cy / arc.r : -arc.cz / arc.r;
        std::vector<double> cuts;
        if (fabs(c) < 1) {
            const double first = axis == 0 ? acos(c) : asin(c);
            const double second = axis == 0 ? -first : PI - first;
            for (double angle : { first, second }) {
                const double offset = Turn(angle - arc.start);
                const double along = arc.sweep < 0 ? Turn(2 * PI - offset) : offset;
                if (along > 1e-9 && along < total - 1e-9) cuts.push_back(along);
            }
        }
        std::sort(cuts.begin(), cuts.end());
        cuts.push_back(total);
        double from = 0;
        Vertex piece_start = a;
        for (double to : cuts) {
            piece_start.s = Piece_Height(arc, a.s, from, to);
            out->push_back(piece_start);
            const double middle = Across(Arc_Point(arc, (from + to) / 2), axis);
            if (fabs(middle) <= tolerance) return false;
            sides->push_back(middle > 0 ? 1 : -1);
            piece_start = Arc_Point(arc, to);
            Set_Across(&piece_start, axis, 0.0);
            from = to;
        }
    }
    return true;
}

// The loops of the set's part on the side u >= 0 of the axis; 0 when the set
// does not cut into loops (a chain whose end finds no start along the axis).
bool Cut_Loops(const std::vector<Loop>& loops, int axis, double tolerance, std::vector<Loop>* out)
{
    out->clear();
    std::vector<Loop> chains;
    for (const Loop& loop : loops) {
        Loop v;
        std::vector<int> sides;
        if (!Split_At_Axis(loop, axis, tolerance, &v, &sides)) return false;
        const size_t n = v.size();
        size_t entry = n;
        for (size_t k = 0; k < n && entry == n; k++)
            if (sides[(k + n - 1) % n] < 0 && sides[k] > 0) entry = k;
        if (entry == n) {
            if (sides[0] > 0) out->push_back(v);
            continue;
        }
        Loop chain;
        for (size_t step = 0; step < n; step++) {
            const size_t k = (entry + step) % n;
            const int before = sides[(k + n - 1) % n], after = sides[k];
            if (before != after && Across(v[k], axis) != 0) return false;
            if (after > 0) {
                chain.push_back(v[k]);
            } else if (before > 0) {
                Vertex end = v[k];
                end.s = 0;
                chain.push_back(end);
                chains.push_back(chain);
                chain.clear();
            }
        }
    }
    // Along the axis with the kept side on the left: down for y >= 0, to
    // greater y for z >= 0.
    const double way = axis == 0 ? -1 : 1;
    std::vector<int> next(chains.size(), -1), taken(chains.size(), 0);
    for (size_t p = 0; p < chains.size(); p++) {
        const double from = Along(chains[p].back(), axis);
        double best = 0;
        for (size_t q = 0; q < chains.size(); q++) {
            const double d = way * (Along(chains[q].front(), axis) - from);
            if (d > tolerance && (next[p] < 0 || d < best)) next[p] = (int)q, best = d;
        }
        if (next[p] < 0 || taken[(size_t)next[p]]++) return false;
    }
    std::vector<int> used(chains.size(), 0);
    for (size_t first = 0; first < chains.size(); first++) {
        if (used[first]) continue;
        Loop loop;
        for (size_t p = first; !used[p]; p = (size_t)next[p]) {
            used[p] = 1;
            loop.insert(loop.end(), chains[p].begin(), chains[p].end());
        }
        out->push_back(loop);
    }
    return true;
}

// The signed area of a loop, its arcs' segments included.
double Loop_Area(const Loop& loop)
{
    double area = 0;
    for (size_t k = 0; k < loop.size(); k++) {
        const Vertex& a = loop[k];
        const Vertex& b = loop[(k + 1) % loop.size()];
        area += (a.y * b.z - b.y * a.z) / 2;
        if (a.s != 0) area += Circular_Segment_Area(a.y, a.z, b.y, b.z, a.s);
    }
    return area;
}

// (y, z) inside the polygon of the loop's vertices and arc apexes.
bool Inside(const Loop& loop, double y, double z)
{
    std::vector<Vertex> polygon;
    for (size_t k = 0; k < loop.size(); k++) {
        const Vertex& a = loop[k];
        polygon.push_back(a);
        if (a.s != 0) polygon.push_back(Arc_Point(Arc_of(a, loop[(k + 1) % loop.size()]),
                                                  fabs(Arc_of(a, loop[(k + 1) % loop.size()]).sweep) / 2));
    }
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vertex& p = polygon[i];
        const Vertex& q = polygon[j];
        if ((p.z > z) != (q.z > z) && y < (q.y - p.y) * (z - p.z) / (q.z - p.z) + p.y) inside = !inside;
    }
    return inside;
}

const char* Source(void)
{
    static std::string source;
    if (source.empty()) source = std::string(program_invocation_short_name) + ": Netzgenerierung";
    return source.c_str();
}

bool Write_Text(const char* path, const std::string& text)
{
    FILE* file = QUBOpenFile(path, "w");
    if (!file) {
        Profile_Report(Source(), path, "Netzdatei kann nicht geschrieben werden: %s", QUBErrorText(errno));
        return false;
    }
    const bool whole = fwrite(text.data(), 1, text.size(), file) == text.size() && !ferror(file);
    if (fclose(file) != 0 || !whole) {
        Profile_Report(Source(), path, "Netzdatei unvollständig geschrieben");
        return false;
    }
    return true;
}

// The mesh generator's input of the loops: each outer loop (positive area)
// an area with the holes (negative area) that lie in it, the smallest such
// outer loop taking a hole.
bool Write_Input(const char* path, const std::vector<Loop>& loops)
{
    std::vector<size_t> outer;
    std::vector<std::vector<size_t>> holes;
    for (size_t i = 0; i < loops.size(); i++)
        if (Loop_Area(loops[i]) > 0) outer.push_back(i);
    holes.resize(outer.size());
    for (size_t i = 0; i < loops.size(); i++) {
        if (Loop_Area(loops[i]) > 0) continue;
        int best = -1;
        for (size_t o = 0; o < outer.size(); o++)
            if (Inside(loops[outer[o]], loops[i][0].y, loops[i][0].z) &&
                (best < 0 || Loop_Area(loops[outer[o]]) < Loop_Area(loops[outer[(size_t)best]])))
                best = (int)o;
        if (best < 0) return false;
        holes[(size_t)best].push_back(i);
    }
    std::vector<size_t> order;
    for (size_t o = 0; o < outer.size(); o++) {
        order.push_back(outer[o]);
        order.insert(order.end(), holes[o].begin(), holes[o].end());
    }
    size_t count = 0;
    for (size_t i : order) count += loops[i].size();
    std::string points = "\nPOINTS " + std::to_string(count) + "\n", lines = "\nLINES " + std::to_string(count) + "\n";
    std::string areas = "\nAREAS " + std::to_string(outer.size()) + "\n";
    char text[200];
    size_t base = 0, point = 0, line = 0, area = 0, at = 0;
    for (size_t o = 0; o < outer.size(); o++) {
        snprintf(text, sizeof text, " %zu %zu %zu 0 0 0\n", ++area, loops[outer[o]].size(), holes[o].size());
        areas += text;
        for (size_t h = 0; h <= holes[o].size(); h++, at++) {
            const Loop& loop = loops[order[at]];
            if (h > 0) areas += " " + std::to_string(loop.size()) + "\n";
            for (size_t k = 0; k < loop.size(); k++) {
                const Vertex& a = loop[k];
                const Vertex& b = loop[(k + 1) % loop.size()];
                const double chord = hypot(b.y - a.y, b.z - a.z);
                snprintf(text, sizeof text, " %zu %f %f\n", ++point, a.y, a.z);
                points += text;
                snprintf(text, sizeof text, " %zu %zu %zu %f\n", ++line, base + k, base + (k + 1) % loop.size(),
                         chord > 0 && a.s != 0 ? a.s / chord : 0.0);
                lines += text;
                areas += " " + std::to_string(base + k) + " 0\n";
            }
            base += loop.size();
        }
    }
    return Write_Text(path, points + lines + areas);
}

struct Net {
    std::vector<double> y, z;
    std::vector<int> corners;   // three 0-based nodes and the part, per triangle
};

bool Read_Net(const char* path, Net* net)
{
    FILE* file = QUBOpenFile(path, "r");
    if (!file) return false;
    int nodes = 0, elements = 0;
    bool ok = fscanf(file, " NODES %d", &nodes) == 1 && nodes > 0;
    for (int i = 0; ok && i < nodes; i++) {
        int id;
        double y, z;
        ok = fscanf(file, "%d %lf %lf", &id, &y, &z) == 3 && id == i + 1;
        net->y.push_back(y);
        net->z.push_back(z);
    }
    ok = ok && fscanf(file, " ELEMENTS %d", &elements) == 1 && elements > 0;
    for (int e = 0; ok && e < elements; e++) {
        int id, c[4];
        ok = fscanf(file, "%d %d %d %d %d", &id, &c[0], &c[1], &c[2], &c[3]) == 5;
        for (int k = 0; ok && k < 3; k++) ok = c[k] >= 1 && c[k] <= nodes;
        for (int k = 0; ok && k < 4; k++) net->corners.push_back(k < 3 ? c[k] - 1 : c[k]);
    }
    fclose(file);
    return ok;
}

// The net and its mirror image across the axis; its nodes on the axis (u =
// 0) once. 0 when a node lies on the far side.
bool Mirror_Net(Net* net, int axis)
{
    std::vector<double>& u = axis == 0 ? net->y : net->z;
    const size_t nodes = u.size();
    std::vector<size_t> image(nodes);
    for (size_t i = 0; i < nodes; i++) {
        if (u[i] < 0) return false;
        if (u[i] == 0) {
            u[i] = 0.0;   // no -0 written
            image[i] = i;
            continue;
        }
        image[i] = net->y.size();
        net->y.push_back(axis == 0 ? -net->y[i] : net->y[i]);
        net->z.push_back(axis == 0 ? net->z[i] : -net->z[i]);
    }
    const size_t corners = net->corners.size();
    for (size_t e = 0; e < corners; e += 4) {
        const int* c = &net->corners[e];
        const int mirrored[4] = { (int)image[(size_t)c[0]], (int)image[(size_t)c[2]], (int)image[(size_t)c[1]], c[3] };
        net->corners.insert(net->corners.end(), mirrored, mirrored + 4);
    }
    return true;
}

int Root(std::vector<int>& parent, int i)
{
    while (parent[(size_t)i] != i) i = parent[(size_t)i] = parent[(size_t)parent[(size_t)i]];
    return i;
}

// The parts anew: the triangles that share nodes, numbered from 1 in the
// order of their first triangle.
void Number_Parts(Net* net)
{
    std::vector<int> parent(net->y.size());
    for (size_t i = 0; i < parent.size(); i++) parent[i] = (int)i;
    for (size_t e = 0; e < net->corners.size(); e += 4)
        for (int k = 1; k < 3; k++) {
            const int a = Root(parent, net->corners[e]), b = Root(parent, net->corners[e + (size_t)k]);
            if (a != b) parent[(size_t)std::max(a, b)] = std::min(a, b);
        }
    std::vector<int> number(parent.size(), 0);
    int parts = 0;
    for (size_t e = 0; e < net->corners.size(); e += 4) {
        int& part = number[(size_t)Root(parent, net->corners[e])];
        if (part == 0) part = ++parts;
        net->corners[e + 3] = part;
    }
}

// As the mesh generator writes a net (Write_Net).
bool Write_Net_File(const char* path, const Net& net)
{
    std::string text = "NODES " + std::to_string(net.y.size()) + "\n";
    char number[400];
    for (size_t i = 0; i < net.y.size(); i++) {
        text += std::to_string(i + 1) + " ";
        text.append(number, (size_t)Mesh_Format_Fixed6(number, net.y[i]));
        text += " ";
        text.append(number, (size_t)Mesh_Format_Fixed6(number, net.z[i]));
        text += "\n";
    }
    text += "\nELEMENTS " + std::to_string(net.corners.size() / 4) + "\n";
    for (size_t e = 0; e < net.corners.size(); e += 4) {
        const int* c = &net.corners[e];
        snprintf(number, sizeof number, "%zu   %d %d %d   %d\n", e / 4 + 1, c[0] + 1, c[1] + 1, c[2] + 1, c[3]);
        text += number;
    }
    return Write_Text(path, text);
}

}  // namespace

int Net_Contour_Symmetry(void)
{
    double extent = 0;
    const std::vector<Loop> loops = Contour_Loops(&extent);
    const double tolerance = TOLERANCE * extent;
    int axes = 0;
    if (Symmetric(loops, 0, tolerance)) axes |= NET_MIRROR_Y;
    if (Symmetric(loops, 1, tolerance)) axes |= NET_MIRROR_Z;
    return axes;
}

int Net_Mirror_Mesh_Contours(const char* path, double size_factor, int debug)
{
    const int axes = Net_Contour_Symmetry();
    double extent = 0;
    std::vector<Loop> loops = Contour_Loops(&extent);
    const double tolerance = TOLERANCE * extent;
    std::vector<int> cut;
    for (int axis = 0; axis < 2; axis++) {
        if (!(axes & (axis == 0 ? NET_MIRROR_Y : NET_MIRROR_Z))) continue;
        std::vector<Loop> part;
        if (!Cut_Loops(loops, axis, tolerance, &part) || part.empty()) break;
        loops.swap(part);
        cut.push_back(axis);
    }
    if (cut.empty() || !path) return Generate_Net_from_Contours(path, size_factor, debug);
    // The part takes the element sizes of the whole (Generate_Net_Sized): a
    // cut along a plate's midline (the web of an I) would halve the width its
    // own sizes measure there, and the net would be twice as fine.
    const std::string whole = std::string(path) + ".ganz";
    const bool meshed = Write_Net_Contours_File(whole.c_str()) && Write_Input(path, loops) &&
                        Generate_Net_Sized(path, size_factor, debug, whole.c_str());
    remove(whole.c_str());
    if (!meshed) return 0;
    Net net;
    bool mirrored = Read_Net(path, &net);
    for (size_t k = cut.size(); mirrored && k-- > 0;) mirrored = Mirror_Net(&net, cut[k]);
    if (!mirrored) return Generate_Net_from_Contours(path, size_factor, debug);
    Number_Parts(&net);
    return Write_Net_File(path, net) ? 1 : 0;
}
