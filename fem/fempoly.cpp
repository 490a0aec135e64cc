// fempoly.cpp - the polygon writer of the FEM road: the closed polygons of a
// NEWPOLYS block (straight sides and circular arcs by relative arc height)
// become the POINTS/LINES/AREAS net input file, each outer polygon an area
// with the holes that lie in it, meshed as net and as reference net.
// Every hole must find its outer polygon: a hole that touches a corner of it
// or lies outside every outer polygon stops the road (meshed as solid it would
// give a section with too much area and stiffness).
#include "fem/fempoly.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fem/femrun_internal.h"
#include "fem/meshgen.h"
#include "lib/textfile.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"

// Points of one polygon record beyond which the file is refused before
// anything is allocated.
static const int POLYGON_POINT_LIMIT = 100000;
// Corner coordinates (cm) beyond which a record is refused: far beyond any
// section, and within what the hole test's 0.001 cm grid can hold.
static const double POLYGON_COORDINATE_LIMIT = 1.0e9;

// A corner of a polygon; the side to the next corner of the ring is straight
// or the arc.
struct FEM_Polygon_Point {
    int     number;
    int     position;    // 0-based, in the POINTS section of the file
    double  y, z;
    double  relative;    // relative arc height of the side to the next point; 0 straight
    FEM_Arc arc;         // arc.n == 0 for a straight side
};

// One closed polygon: kind 1 an outer boundary, any other kind a hole. The
// points form a ring in file order, the first one at index 0.
struct FEM_Polygon {
    int kind;
    std::vector<FEM_Polygon_Point> points;
    std::vector<int> holes;   // the polygons an outer one owns, in list order
};

// Constants of the arc discretisation as the net generator's counterpart has
// them (not the exact 2π and 180/π).
static const double FULL_TURN = 6.283185307178;
static const double DEGREES = 57.295779516178975;

// The circle through a, b with sagitta h = r·c over the chord c: signed radius
// R = (c² + 4h²)/(8h), centre m + (h − R)·n with the chord normal n. The inner
// points divide the opening angle into steps of at most about 5°; they sit
// slightly outside the circle (factor 1 + (δ/sin δ − 1)/2) so that the
// polygon's area lies close to the true segment's.
int FEM_Arc_Points(FEM_Arc* arc, double y_a, double z_a, double y_b, double z_b, double r)
{
    *arc = FEM_Arc{};
    const double c = hypot(y_b - y_a, z_b - z_a);
    if (c <= 0 || r == 0) return 0;
    arc->a[0] = y_a, arc->a[1] = z_a, arc->b[0] = y_b, arc->b[1] = z_b;
    arc->c = c;
    arc->relative = r;
    arc->mid[0] = (y_a + y_b) / 2, arc->mid[1] = (z_a + z_b) / 2;
    arc->normal[0] = (z_a - z_b) / c, arc->normal[1] = (y_b - y_a) / c;
    const double h = r * c;
    const double R = (c * c + 4 * h * h) / (8 * h);
    arc->h = h;
    arc->side = h > 0 ? 1 : 0;
    arc->radius = fabs(R);
    arc->centre[0] = arc->mid[0] + (h - R) * arc->normal[0];
    arc->centre[1] = arc->mid[1] + (h - R) * arc->normal[1];
    double phi = 2 * atan2(c / 2, R - h);
    if (h < 0) phi = FULL_TURN - phi;
    arc->phi = phi;
    arc->phi_degrees = phi * DEGREES;
    int k = (int)(arc->phi_degrees * 0.2 + 1);
    if (k < 1) k = 1;
    arc->n = k + 2;
    double delta = phi / (k + 1);
    if (h > 0) delta = -delta;
    const double f = 1 + (delta / sin(delta) - 1) / 2;
    arc->y = (double*)calloc((size_t)arc->n, sizeof(double));
    arc->z = (double*)calloc((size_t)arc->n, sizeof(double));
    if (!arc->y || !arc->z) {
        FEM_Free_Arc(arc);
        return 0;
    }
    const double ry = f * (y_a - arc->centre[0]), rz = f * (z_a - arc->centre[1]);
    arc->y[0] = y_a, arc->z[0] = z_a;
    for (int i = 1; i <= k; i++) {
        const double co = cos(i * delta), si = sin(i * delta);
        arc->y[i] = arc->centre[0] + co * ry - si * rz;
        arc->z[i] = arc->centre[1] + si * ry + co * rz;
    }
    arc->y[k + 1] = y_b, arc->z[k + 1] = z_b;
    return 1;
}

void FEM_Free_Arc(FEM_Arc* arc)
{
    free(arc->y);
    free(arc->z);
    arc->y = arc->z = nullptr;
    arc->n = 0;
}

static void _Free_Polygons(std::vector<FEM_Polygon>& polygons)
{
    for (FEM_Polygon& polygon : polygons)
        for (FEM_Polygon_Point& point : polygon.points) FEM_Free_Arc(&point.arc);
    polygons.clear();
}

// The ring with its arcs discretised: each straight side gives its start
// point, each arc its points without the last one.
static void FEM_Polygon_Points(const FEM_Polygon& polygon, std::vector<double>& y, std::vector<double>& z)
{
    y.clear();
    z.clear();
    for (const FEM_Polygon_Point& point : polygon.points) {
        if (point.arc.n == 0) {
            y.push_back(point.y);
            z.push_back(point.z);
            continue;
        }
        for (int i = 0; i < point.arc.n - 1; i++) {
            y.push_back(point.arc.y[i]);
            z.push_back(point.arc.z[i]);
        }
    }
}

// Twice the signed area of the discretised ring: positive counter-clockwise.
static double FEM_Polygon_Orientation(const FEM_Polygon& polygon)
{
    std::vector<double> y, z;
    FEM_Polygon_Points(polygon, y, z);
    double s = 0;
    for (size_t i = 0; i < y.size(); i++) {
        const size_t next = (i + 1) % y.size();
        s += y[i] * z[next] - y[next] * z[i];
    }
    return s;
}

// True when the header line ends after the point count: the modeller's
// exchange form of a polygon header holds the kind and the count alone.
static int _Header_Line_Ends(FILE* stream)
{
    int c;
    do c = fgetc(stream); while (c == ' ' || c == '\t' || c == '\r');
    if (c == '\n' || c == EOF) return 1;
    ungetc(c, stream);
    return 0;
}

// One polygon record: kind, point count, «name», an unused integer (name and
// integer absent when the header line ends after the count), then number, y,
// z, relative arc height, an unused integer per point. 1 read, 0 at the end
// of the block, -1 for a record that breaks off or holds a corner that is no
// finite number within the coordinate limit or an arc height that is none.
static int _Read_Polygon(FILE* stream, FEM_Polygon* polygon)
{
    int count = 0, unused = 0;
    if (fscanf(stream, "%d", &polygon->kind) != 1 || polygon->kind < 0) return 0;
    if (fscanf(stream, "%d", &count) != 1) return 0;
    if (count < 0 || count > POLYGON_POINT_LIMIT) return -1;
    if (!_Header_Line_Ends(stream)) {
        char name[100];
        Read_Short_Quoted_String(stream, name);
        if (fscanf(stream, "%d", &unused) != 1) return -1;
    }
    polygon->points.resize((size_t)count);
    for (FEM_Polygon_Point& point : polygon->points) {
        point = FEM_Polygon_Point{};
        if (fscanf(stream, "%d%lf%lf%lf%d", &point.number, &point.y, &point.z, &point.relative, &unused) != 5)
            return -1;
        if (!(fabs(point.y) <= POLYGON_COORDINATE_LIMIT) || !(fabs(point.z) <= POLYGON_COORDINATE_LIMIT) ||
            !std::isfinite(point.relative))
            return -1;
    }
    return 1;
}

// Corners closer than 0.01 to their successor go, in one pass along the ring
// (a closing point that repeats the first one among them); then the arcs of
// the remaining sides are discretised.
static void _Prepare_Ring(FEM_Polygon* polygon)
{
    std::vector<FEM_Polygon_Point>& ring = polygon->points;
    for (size_t i = 0; i < ring.size() && ring.size() > 1;) {
        const FEM_Polygon_Point& next = ring[(i + 1) % ring.size()];
        const double dy = next.y - ring[i].y, dz = next.z - ring[i].z;
        if (dy * dy + dz * dz < 0.0001) ring.erase(ring.begin() + (long)i);
        else i++;
    }
    for (size_t i = 0; i < ring.size(); i++) {
        const FEM_Polygon_Point& next = ring[(i + 1) % ring.size()];
        FEM_Arc_Points(&ring[i].arc, ring[i].y, ring[i].z, next.y, next.z, ring[i].relative);
    }
}

// A coordinate on the hole test's grid: scaled by 1000 and cut toward zero,
// kept as a double. The corners are bounded by the reader, the arc heights
// only by being numbers: the inner points of an arc 4e15 times as high as its
// chord lie on a circle of that size, far beyond the corners. On the grid
// they stay numbers, where an integer would overflow. Within the corners'
// bound the grid values are whole numbers far below 2^53, exact as doubles.
static double _Grid(double coordinate)
{
    return std::trunc(coordinate * 1000);
}

// Point in polygon by crossings of the horizontal line half a unit above the
// point, on the grid; a point within one unit of a corner of the outer
// polygon counts as outside, so a hole that touches the boundary never
// becomes a hole of that area.
static int _Contains(const FEM_Polygon& outer, const FEM_Polygon& candidate)
{
    std::vector<double> oy, oz, cy, cz;
    FEM_Polygon_Points(outer, oy, oz);
    FEM_Polygon_Points(candidate, cy, cz);
    if (oy.empty()) return 0;
    for (size_t q = 0; q < cy.size(); q++) {
        const double qy = _Grid(cy[q]), qz = _Grid(cz[q]);
        int crossings = 0;
        size_t prev = oy.size() - 1;
        for (size_t i = 0; i < oy.size(); prev = i++) {
            const double py = _Grid(oy[prev]), pz = _Grid(oz[prev]);
            const double iy = _Grid(oy[i]), iz = _Grid(oz[i]);
            if (fabs(qy - py) <= 1 && fabs(qz - pz) <= 1) return 0;
            const double line = qz + 0.5;
            if ((pz < line && line < iz) || (iz < line && line < pz)) {
                const double y_side = py + (iy - py) * (line - pz) / (iz - pz);
                if (qy > y_side) crossings++;
            }
        }
        if (crossings % 2 == 0) return 0;
    }
    return 1;
}

// Every hole goes to the last outer polygon that contains it; -1 when one
// finds none (its index in which_hole).
static int _Assign_Holes(std::vector<FEM_Polygon>& polygons, int* which_hole)
{
    for (size_t h = 0; h < polygons.size(); h++) {
        if (polygons[h].kind == 1) continue;
        int owner = -1;
        for (size_t o = 0; o < polygons.size(); o++)
            if (polygons[o].kind == 1 && _Contains(polygons[o], polygons[h])) owner = (int)o;
        if (owner < 0) {
            *which_hole = (int)h;
            return -1;
        }
        polygons[(size_t)owner].holes.push_back((int)h);
    }
    return 0;
}

// A loop along the ring with flag 0, or from the first point against it
// (sides of the points n−1, …, 0) with flag 1.
static void _Write_Loop(FILE* file, const FEM_Polygon& polygon, int along)
{
    const int n = (int)polygon.points.size();
    for (int k = 0; k < n; k++) {
        const FEM_Polygon_Point& point = polygon.points[(size_t)(along ? k : n - 1 - k)];
        fprintf(file, "  %d %d\n", point.position, along ? 0 : 1);
    }
}

// POINTS, LINES and AREAS; outer loops run counter-clockwise, holes clockwise.
static int _Write_Net_Input(const char* path, std::vector<FEM_Polygon>& polygons)
{
    FILE* file = QUBOpenFile(path, "w");
    if (!file) return 0;
    int count = 0, outer = 0;
    for (const FEM_Polygon& polygon : polygons) {
        count += (int)polygon.points.size();
        outer += polygon.kind == 1;
    }
    fprintf(file, "\nPOINTS %d\n", count);
    int position = 0;
    for (FEM_Polygon& polygon : polygons)
        for (FEM_Polygon_Point& point : polygon.points) {
            point.position = position++;
            fprintf(file, " %d %f %f\n", position, point.y, point.z);
        }
    fprintf(file, "\nLINES %d\n", count);
    for (const FEM_Polygon& polygon : polygons)
        for (size_t i = 0; i < polygon.points.size(); i++) {
            const FEM_Polygon_Point& point = polygon.points[i];
            const FEM_Polygon_Point& next = polygon.points[(i + 1) % polygon.points.size()];
            fprintf(file, " %d %d %d %f\n", point.position + 1, point.position, next.position,
                    point.arc.n ? point.relative : 0.0);
        }
    fprintf(file, "\nAREAS %d\n", outer);
    int area = 0;
    for (const FEM_Polygon& polygon : polygons) {
        if (polygon.kind != 1) continue;
        fprintf(file, " %d %d %d 0 0 0\n", ++area, (int)polygon.points.size(), (int)polygon.holes.size());
        _Write_Loop(file, polygon, FEM_Polygon_Orientation(polygon) > 0);
        for (int h : polygon.holes) {
            const FEM_Polygon& hole = polygons[(size_t)h];
            fprintf(file, " %d\n", (int)hole.points.size());
            _Write_Loop(file, hole, FEM_Polygon_Orientation(hole) < 0);
        }
    }
    return fclose(file) == 0;
}

static int _Read_Polygons(FILE* stream, std::vector<FEM_Polygon>& polygons)
{
    for (;;) {
        FEM_Polygon polygon;
        const int read = _Read_Polygon(stream, &polygon);
        if (read < 0) {
            for (FEM_Polygon_Point& point : polygon.points) FEM_Free_Arc(&point.arc);
            return FEM_POLY_BAD_RECORD;
        }
        if (read == 0) return 0;
        _Prepare_Ring(&polygon);
        polygons.push_back(std::move(polygon));
    }
}

int FEM_Write_Polygon_Net(FILE* stream)
{
    // Without the principal axes no bending stress could be given: no net.
    if (!FEM_Read_Values_Block(stream)) return FEM_RUN_NO_VALUES;
    if (!Find_Keyword_Line("NEWPOLYS", stream, nullptr)) return FEM_POLY_NO_BLOCK;
    std::vector<FEM_Polygon> polygons;
    int code = _Read_Polygons(stream, polygons);
    int loose = -1;
    if (code == 0 && _Assign_Holes(polygons, &loose) < 0) {
        Profile_Report(FEM_Report_Source(), nullptr,
                       "das Polygon %d ist ein Loch, das in keinem Außenpolygon liegt oder eine Ecke berührt",
                       loose + 1);
        code = FEM_POLY_LOOSE_HOLE;
    }
    const std::string net = FEM_Run_File("Profil.net"), reference = FEM_Run_File("Profil.ref");
    if (code == 0 && !_Write_Net_Input(net.c_str(), polygons)) code = FEM_POLY_NO_NET_FILE;
    _Free_Polygons(polygons);
    if (code) return code;
    if (!QUBCopyFile(net.c_str(), reference.c_str(), 0)) return FEM_POLY_NO_NET_FILE;
    // A net not written whole (the generator has said why) stops the road
    // before Tiverk.
    if (Generate_Net(reference.c_str(), 2.0, 0) == 0) return FEM_NO_MESH;
    if (Generate_Net(net.c_str(), FEM_Net_Density_Factor(0, 0.0), FEM_Get_Debug_Mode()) == 0)
        return FEM_NO_MESH;
    return FEM_Start_Solver();
}
