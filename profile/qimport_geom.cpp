// qimport_geom.cpp - plate and polygon queries and the thumbnail of an
// imported section. Owns the plate cache and the polygon cache (one object
// each). Counts in the text are never trusted: records are taken while lines
// last, and a value that is not a finite number fails the record.
#include "profile/qimport_geom.h"

#include "platform/qeltwin.h"
#include "profile/qimport_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

// Turns section text into centroid-relative nodes, plates and chord polygons and answers
// direction, normal and corner queries from them. Apart from QImport_Plate_Sides, a query passes
// through a Load function, which parses the text only when the object pointer differs from the
// cached one. Either load empties both caches first, so alternating plate and polygon queries on
// one object parse at every switch. Text changed in place under the same pointer gives the old
// answers until QImport_Forget_Geometry is called. The thumbnail uses neither cache and draws
// straight from the PICTURE block.
static const double TURN = 0.7071067811865475;     // cos 45° = sin 45°
static const double MIN_SAGITTA = 0.00001;         // of the chord
static const double STRAIGHT_CORNER = 0.04;        // |e1 + e2|² at or below it
static const int    PIXEL_LIMIT = 1000000;         // thumbnail coordinates are clamped to it

// The node indices point into s_plate_nodes and are not the node numbers of the text, so both
// vectors must be filled and emptied together.
struct Plate_Line {
    int    number;
    double t;
    int    a, b;   // node indices
};
struct Poly_Point {
    double y, z, c;
};

// A null object pointer marks its cache as empty. It is set only after a build has succeeded, so a
// half-filled vector is never taken for an answer.
static const QImport_Object*   s_plate_object;
static std::vector<QImport_Node_Entry> s_plate_nodes;
static std::vector<Plate_Line> s_plate_lines;
static const QImport_Object*   s_poly_object;
static std::vector<std::vector<Poly_Point>> s_polygons;

void QImport_Forget_Geometry(const QImport_Object* object)
{
    if (!object || object == s_plate_object) {
        s_plate_object = nullptr;
        s_plate_nodes.clear();
        s_plate_lines.clear();
    }
    if (!object || object == s_poly_object) {
        s_poly_object = nullptr;
        s_polygons.clear();
    }
}

static void _Centroid(const QImport_Object* object, double* y, double* z)
{
    *y = *z = 0;
    QImport_Find_Value(object, ".EY_", y);
    QImport_Find_Value(object, ".EZ_", z);
}

// sscanf accepts nan and inf as numbers, so a record that parsed can still hold values that would
// spoil every length formed from them.
static int _Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v)) return 0;
    return 1;
}

// ---------------------------------------------------------------------------
// Plates
// ---------------------------------------------------------------------------

static int _Build_Plates(const QImport_Object* object)
{
    // Appends to the file-level vectors directly and may stop half way, so the caller must empty
    // them before the call and again after a 0.
    double ey, ez;
    _Centroid(object, &ey, &ez);
    std::vector<QImport_Node_Entry> nodes;
    std::vector<QImport_Plain_Line> lines;
    if (!QImport_Read_Nodes(object, &nodes) || !QImport_Read_Lines(object, &lines)) return 0;
    for (const QImport_Node_Entry& node : nodes) {
        if (!_Finite({node.y, node.z})) return 0;
        s_plate_nodes.push_back({node.number, node.y - ey, node.z - ez});
    }
    for (const QImport_Plain_Line& l : lines) {
        const int a = QImport_Node_Position(s_plate_nodes, l.a), b = QImport_Node_Position(s_plate_nodes, l.b);
        if (!_Finite({l.t}) || a < 0 || b < 0) return 0;
        s_plate_lines.push_back({l.number, l.t, a, b});
    }
    return (int)s_plate_lines.size();
}

// A failed build is not remembered, nor is a model without lines: the next query parses the text
// again.
int QImport_Load_Plates(const QImport_Object* object)
{
    if (object && object == s_plate_object) return (int)s_plate_lines.size();
    QImport_Forget_Geometry(nullptr);
    if (!object) return 0;
    if (!_Build_Plates(object)) {
        s_plate_nodes.clear();
        s_plate_lines.clear();
        return 0;
    }
    s_plate_object = object;
    return (int)s_plate_lines.size();
}

// Loads nothing: the answer is 4 only if an earlier call has already cached this very object and
// the line is in range.
int QImport_Plate_Sides(const QImport_Object* object, int line)
{
    return object && object == s_plate_object && line >= 0 && line < (int)s_plate_lines.size() ? 4 : 0;
}

// The unit vector from a to b of the line, its thickness and its two ends.
static int _Plate_Frame(const QImport_Object* object, int line, int kind, double d[2], double* t,
                        const QImport_Node_Entry** a, const QImport_Node_Entry** b)
{
    // The last test loads the plates and checks the upper bound in one go; a bad kind or negative
    // line returns before the text is touched.
    if (kind < 0 || kind > 4 || line < 0 || line >= QImport_Load_Plates(object)) return 0;
    const Plate_Line& l = s_plate_lines[(size_t)line];
    *a = &s_plate_nodes[(size_t)l.a];
    *b = &s_plate_nodes[(size_t)l.b];
    const double dy = (*b)->y - (*a)->y, dz = (*b)->z - (*a)->z;
    const double length = std::sqrt(dy * dy + dz * dz);
    if (length <= 0) return 0;
    d[0] = dy / length;
    d[1] = dz / length;
    *t = l.t;
    return 1;
}

int QImport_Plate_Direction(const QImport_Object* object, int line, int kind, int, double v[3])
{
    double d[2], t;
    const QImport_Node_Entry *a, *b;
    if (!v || !_Plate_Frame(object, line, kind, d, &t, &a, &b)) return 0;
    // For a plate along +y, d = (1, 0): kind 0 gives (0, -1), kind 1 (1, 0), kind 2 (0, 1) and
    // kind 3 (-1, 0).
    const double out[5][2] = {{d[1], -d[0]}, {d[0], d[1]}, {-d[1], d[0]}, {-d[0], -d[1]}, {d[1], -d[0]}};
    v[0] = 0;
    v[1] = out[kind][0];
    v[2] = out[kind][1];
    return 1;
}

// Corner kinds 0 to 3 run round the plate's rectangle; the diagonal is the
// direction turned by -135°, -45°, +45° and +135° (kind 4 as 0).
int QImport_Plate_Corner(const QImport_Object* object, int line, int kind, int, int* flag,
                         double p[3], double dir[3])
{
    double d[2], t;
    const QImport_Node_Entry *a, *b;
    if (!p || !dir || !_Plate_Frame(object, line, kind, d, &t, &a, &b)) return 0;
    const double h = t / 2;
    // With a = (0, 0), b = (10, 0) and t = 2 the normal is (0, -1). Kind 0 gives the point (0, -1)
    // and diagonal (-0.707, -0.707), kind 2 the point (10, 1) and (0.707, 0.707).
    const double n[2] = {d[1], -d[0]};
    const int k = kind == 4 ? 0 : kind;
    const QImport_Node_Entry* end = k == 0 || k == 3 ? a : b;
    const double side = k < 2 ? 1.0 : -1.0;
    const double cosine[4] = {-TURN, TURN, TURN, -TURN};
    const double sine[4] = {-TURN, -TURN, TURN, TURN};
    p[0] = 0;
    p[1] = end->y + side * h * n[0];
    p[2] = end->z + side * h * n[1];
    dir[0] = 0;
    dir[1] = d[0] * cosine[k] - d[1] * sine[k];
    dir[2] = d[0] * sine[k] + d[1] * cosine[k];
    if (flag) *flag = 1;
    return 1;
}

// ---------------------------------------------------------------------------
// Polygons
// ---------------------------------------------------------------------------

// The arc from p to q with sagitta c·L as chords: the centre lies on the
// chord's normal through its middle at (L²/8)/s - s/2; k = max(3, int(5 θ))
// points at equal angle steps θ/(k + 1) on the circle.
static void _Expand_Arc(const Poly_Point& p, const Poly_Point& q, std::vector<Poly_Point>* out)
{
    // Worked case: p = (0, 0), q = (2, 0), c = 0.5. Then s = 1, the normal is (0, -1), distance =
    // 4/8/1 - 1/2 = 0, the centre (1, 0) and the radius 1. The start angle is pi, total is pi, and
    // k = 15 points run through (1, -1).
    const double dy = q.y - p.y, dz = q.z - p.z;
    const double length = std::sqrt(dy * dy + dz * dz);
    if (length <= 0) return;
    double s = p.c * length;
    // A very flat arc is raised to this least sagitta because distance divides by s; the radius is
    // then about 12500 chords.
    if (std::fabs(s) < MIN_SAGITTA * length) s = MIN_SAGITTA * length;
    const double ny = dz / length, nz = -dy / length;
    const double my = (p.y + q.y) / 2, mz = (p.z + q.z) / 2;
    const double distance = length * length / 8 / s - s / 2;
    const double cy = my - distance * ny, cz = mz - distance * nz;
    const double radius = std::hypot(p.y - cy, p.z - cz);
    const double start = std::atan2(p.z - cz, p.y - cy);
    // The arc's middle point, s along the normal from the chord's middle, decides which way round
    // to go. Doubling the angle to it also covers arcs of more than half a circle.
    double half = std::atan2(mz + s * nz - cz, my + s * ny - cy) - start;
    while (half > M_PI) half -= 2 * M_PI;
    while (half <= -M_PI) half += 2 * M_PI;
    const double total = 2 * half;
    // A chord or sagitta too long for a double leaves no circle: the chord stays.
    if (!std::isfinite(radius) || !std::isfinite(total)) return;
    // total is at most a full turn, so k stays between 3 and 31 (5 · 2 pi = 31.4).
    const int k = std::max(3, (int)(5 * std::fabs(total)));
    for (int j = 1; j <= k; j++) {
        const double angle = start + total * j / (k + 1);
        out->push_back({cy + radius * std::cos(angle), cz + radius * std::sin(angle), 0});
    }
}

static int _Build_Polygons(const QImport_Object* object)
{
    double ey, ez;
    _Centroid(object, &ey, &ez);
    int m = -1;
    if (!QImport_Find_Block(object, "POLYS", &m)) return 0;
    // m is the highest polygon index, so m = 2 announces three polygons. A negative m is a valid
    // empty model.
    if (m < 0) return 1;
    // The limit is tested before 1 is added, so the largest int cannot overflow.
    const int count = m >= QIMPORT_POLYGON_MAX ? QIMPORT_POLYGON_MAX : m + 1;
    char line[QIMPORT_LINE_SIZE];
    std::vector<std::vector<Poly_Point>> read;
    for (int k = 0; k < count; k++) {
        int points = 0;
        if (!QImport_Next_Record(line, sizeof line) || sscanf(line, "%d", &points) != 1) return 0;
        std::vector<Poly_Point> polygon;
        for (int i = 0; i < points; i++) {
            int number;
            Poly_Point pt;
            if (!QImport_Next_Record(line, sizeof line) ||
                sscanf(line, "%d%lf%lf%lf", &number, &pt.y, &pt.z, &pt.c) != 4 ||
                !_Finite({pt.y, pt.z, pt.c})) {
                return 0;
            }
            pt.y -= ey;
            pt.z -= ez;
            polygon.push_back(pt);
        }
        read.push_back(polygon);
    }
    for (const std::vector<Poly_Point>& polygon : read) {
        std::vector<Poly_Point> chords;
        for (size_t i = 0; i < polygon.size(); i++) {
            chords.push_back({polygon[i].y, polygon[i].z, polygon[i].c});
            // The last point's side closes at the first, hence the wrap. Arc points follow their
            // start point, so point indices in the queries count the expanded list, not the text's
            // records.
            if (polygon[i].c != 0) _Expand_Arc(polygon[i], polygon[(i + 1) % polygon.size()], &chords);
        }
        s_polygons.push_back(chords);
    }
    return 1;
}

// 0 stands for a failure and for a model without polygons alike, but only the latter is cached.
int QImport_Load_Polygons(const QImport_Object* object)
{
    if (object && object == s_poly_object) return (int)s_polygons.size();
    QImport_Forget_Geometry(nullptr);
    if (!object) return 0;
    if (!_Build_Polygons(object)) {
        s_polygons.clear();
        return 0;
    }
    s_poly_object = object;
    return (int)s_polygons.size();
}

static const std::vector<Poly_Point>* _Polygon(const QImport_Object* object, int polygon)
{
    if (polygon < 0 || polygon >= QImport_Load_Polygons(object)) return nullptr;
    return &s_polygons[(size_t)polygon];
}

int QImport_Polygon_Points(const QImport_Object* object, int polygon)
{
    const std::vector<Poly_Point>* p = _Polygon(object, polygon);
    return p ? (int)p->size() : 0;
}

int QImport_Polygon_Edge_Normal(const QImport_Object* object, int polygon, int point, int, double v[3])
{
    const std::vector<Poly_Point>* p = _Polygon(object, polygon);
    if (!v || !p || point < 0 || point >= (int)p->size()) return 0;
    const Poly_Point& a = (*p)[(size_t)point];
    const Poly_Point& b = (*p)[(size_t)(point + 1) % p->size()];
    const double dy = b.y - a.y, dz = b.z - a.z;
    const double length = std::sqrt(dy * dy + dz * dz);
    if (length <= 0) return 0;
    v[0] = 0;
    v[1] = dz / length;
    v[2] = -dy / length;
    return 1;
}

static int _Unit_From(const Poly_Point& from, const Poly_Point& to, double e[2])
{
    const double dy = to.y - from.y, dz = to.z - from.z;
    const double length = std::sqrt(dy * dy + dz * dz);
    if (length <= 0) return 0;
    e[0] = dy / length;
    e[1] = dz / length;
    return 1;
}

int QImport_Polygon_Corner(const QImport_Object* object, int polygon, int point, int, int* flag,
                           double out[3], double dir[3])
{
    const std::vector<Poly_Point>* p = _Polygon(object, polygon);
    const int n = p ? (int)p->size() : 0;
    if (!out || !dir || n < 1 || point < 0 || point > n) return 0;
    const int i = point % n;
    const Poly_Point& here = (*p)[(size_t)i];
    double e1[2], e2[2];
    // Both unit vectors point from a neighbour to this corner, so their sum points out of the bend
    // along its bisector. A neighbour at the same place fails the query.
    if (!_Unit_From((*p)[(size_t)((i + n - 1) % n)], here, e1) ||
        !_Unit_From((*p)[(size_t)((i + 1) % n)], here, e2)) {
        return 0;
    }
    out[0] = 0;
    out[1] = here.y;
    out[2] = here.z;
    dir[0] = dir[1] = dir[2] = 0;
    const double s[2] = {e1[0] + e2[0], e1[1] + e2[1]};
    const double square = s[0] * s[0] + s[1] * s[1];
    int sign = 0;
    // |e1 + e2| is 2 sin(bend/2), so a length up to 0.2 means a bend up to about 11.5°. Points
    // inside an arc from _Expand_Arc bend by θ/(k + 1), which is below 0.2 rad (11.46°), and so
    // count as straight.
    if (square > STRAIGHT_CORNER) {
        // The sign puts the direction on the side of the edge normals. At (1, 0) of the square (0,
        // 0), (1, 0), (1, 1), (0, 1) it is 1 with (0.707, -0.707); in reverse point order it is -1
        // and the direction turns inward.
        sign = s[1] * (e1[0] - e2[0]) - s[0] * (e1[1] - e2[1]) > 0 ? -1 : 1;
        const double length = sign * std::sqrt(square);
        dir[1] = s[0] / length;
        dir[2] = s[1] / length;
    }
    if (flag) *flag = sign;
    return 1;
}

// ---------------------------------------------------------------------------
// Thumbnail
// ---------------------------------------------------------------------------

struct Picture_Box {
    double centre_x, centre_y, scale;
};

static int _Pixel(double v)
{
    if (!std::isfinite(v)) return 0;
    return (int)std::max<double>(-PIXEL_LIMIT, std::min<double>(PIXEL_LIMIT, std::lround(v)));
}

static void _Fill_Outline(const std::vector<int>& xs, const std::vector<int>& ys, int fill, int outline)
{
    const int n = (int)xs.size();
    if (n < 2) return;
    pxFgc(fill);
    pxFill(n, xs.data(), ys.data());
    // The outline comes after the fill, which would otherwise cover it, and its last side returns
    // to the first point.
    pxFgc(outline);
    for (int i = 0; i < n; i++) pxLine(xs[(size_t)i], ys[(size_t)i], xs[(size_t)(i + 1) % n], ys[(size_t)(i + 1) % n]);
}

// Kind 1: n plates y_a z_a y_b z_b t, each a quadrilateral ±t/2 across its line.
static void _Draw_Plates(int n, const Picture_Box& box)
{
    const int fill = Nearest_Color_Index(128, 192, 192), outline = Nearest_Color_Index(64, 96, 128);
    char line[QIMPORT_LINE_SIZE];
    for (int i = 0; i < n && QImport_Next_Record(line, sizeof line); i++) {
        double ya, za, yb, zb, t;
        // One record is one plate, so a bad one is skipped without losing the place of the next.
        if (sscanf(line, "%lf%lf%lf%lf%lf", &ya, &za, &yb, &zb, &t) != 5 || !_Finite({ya, za, yb, zb, t})) continue;
        const double length = std::hypot(yb - ya, zb - za);
        if (length <= 0) continue;
        const double ny = (zb - za) / length * t / 2, nz = -(yb - ya) / length * t / 2;
        const double corner_y[4] = {ya + ny, yb + ny, yb - ny, ya - ny};
        const double corner_z[4] = {za + nz, zb + nz, zb - nz, za - nz};
        std::vector<int> xs, ys;
        for (int k = 0; k < 4; k++) {
            xs.push_back(_Pixel(box.centre_x + corner_y[k] * box.scale));
            ys.push_back(_Pixel(box.centre_y + corner_z[k] * box.scale));
        }
        _Fill_Outline(xs, ys, fill, outline);
    }
}

// Kind 2: n + 1 polygons, the first solid, the others holes.
static void _Draw_Polygons(int n, const Picture_Box& box, int background)
{
    const int solid = Nearest_Color_Index(200, 200, 170);
    char line[QIMPORT_LINE_SIZE];
    for (int k = 0; k <= n; k++) {
        int points = 0;
        // Without a point count the start of the next polygon is unknown, so drawing ends. Holes
        // are painted over the solid and must follow it.
        if (!QImport_Next_Record(line, sizeof line) || sscanf(line, "%d", &points) != 1) return;
        std::vector<int> xs, ys;
        for (int i = 0; i < points; i++) {
            double y, z;
            if (!QImport_Next_Record(line, sizeof line)) return;
            if (sscanf(line, "%lf%lf", &y, &z) != 2) continue;
            xs.push_back(_Pixel(box.centre_x + y * box.scale));
            ys.push_back(_Pixel(box.centre_y + z * box.scale));
        }
        _Fill_Outline(xs, ys, k == 0 ? solid : background, BLACK_CI);
    }
}

void QImport_Draw_Picture(const QImport_Object* object, int x0, int y0, int x1, int y1, int margin,
                          int filter)
{
    // The background is painted ahead of the tests, so the rectangle is cleared even when nothing
    // can be drawn.
    const int background = Nearest_Color_Index(255, 251, 240);
    pxFgc(background);
    pxRect(x0, y0, x1, y1);
    if (!object || !object->text) return;
    if (filter != 3 && filter != object->kind) return;
    int n = 0;
    if (!QImport_Find_Block(object, "PICTURE", &n)) return;
    const double width = x1 - x0 - 2.0 * margin, height = y1 - y0 - 2.0 * margin;
    // The scale is the shorter free side, so a coordinate of 0.5 lands on the margin: a 100 by 60
    // window with margin 5 gives min(90, 50) = 50, and 30 + 25 = 55.
    const Picture_Box box = {(x0 + x1) / 2.0, (y0 + y1) / 2.0, std::max(0.0, std::min(width, height))};
    int vx0, vy0, vx1, vy1;
    // The caller's viewport is saved here and put back at the end, so no return may come between.
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(x0, y0, x1, y1);
    // The draw functions read on from where QImport_Find_Block stopped, so no other block may be
    // looked up before them.
    if (object->kind == QIMPORT_THIN_WALLED) _Draw_Plates(n, box);
    else if (object->kind == QIMPORT_THICK_WALLED) _Draw_Polygons(n, box, background);
    pxView(vx0, vy0, vx1, vy1);
}
