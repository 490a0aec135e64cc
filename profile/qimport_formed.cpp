// qimport_formed.cpp - the values of an imported section's model and their
// comparison with its VALUES block.
// A polygon side from P to Q with relative arc height r is the chord and the
// circular segment of sagitta h = r c over it (c the chord), bulging to the
// chord's left (h > 0) or right: the segment's area and moments come in
// closed form about the circle's centre (the sector of half-angle theta
// less the triangle of the centre and the chord), then turned and moved to
// the section's axes. Polygons of kind 1 are solids, of kind 0 holes.
#include "profile/qimport_formed.h"

#include "dwqb/dwqb_model.h"
#include "dwqb/dwqb_props.h"
#include "dwqb/dwqb_summary.h"
#include "profile/netcontour.h"
#include "profile/qimport_check.h"
#include "profile/qimport_text.h"
#include "profile/secform.h"
#include "profile/secmodel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// ---- polygons ---------------------------------------------------------------

// The integrals of a region about the origin: A, S_y = int y, S_z = int z,
// int y^2, int z^2, int y z.
struct Region_Sums {
    double A = 0, y = 0, z = 0, yy = 0, zz = 0, yz = 0;
    void Add(const Region_Sums& o, double f)
    {
        A += f * o.A, y += f * o.y, z += f * o.z, yy += f * o.yy, zz += f * o.zz, yz += f * o.yz;
    }
};

struct Polygon_Point {
    double y, z, r;
};

static bool _Finite(const Region_Sums& s)
{
    return std::isfinite(s.A) && std::isfinite(s.y) && std::isfinite(s.z) && std::isfinite(s.yy) &&
           std::isfinite(s.zz) && std::isfinite(s.yz);
}

// The triangle of the origin and the side (Green's theorem), positive for a
// side walked counter-clockwise about the origin.
static void _Add_Chord(Region_Sums* s, double y1, double z1, double y2, double z2)
{
    const double cross = y1 * z2 - y2 * z1;
    s->A += cross / 2;
    s->y += (y1 + y2) * cross / 6;
    s->z += (z1 + z2) * cross / 6;
    s->yy += (y1 * y1 + y1 * y2 + y2 * y2) * cross / 12;
    s->zz += (z1 * z1 + z1 * z2 + z2 * z2) * cross / 12;
    s->yz += (2 * y1 * z1 + y1 * z2 + y2 * z1 + 2 * y2 * z2) * cross / 24;
}

// The circular segment of sagitta h over the side (h > 0 bulging to the
// left of the walk), signed as the chord's sums count it: a bulge to the
// right of the walk adds, one to the left takes away.
static void _Add_Segment(Region_Sums* s, double y1, double z1, double y2, double z2, double h)
{
    const double dy = y2 - y1, dz = z2 - z1, c = std::hypot(dy, dz);
    if (c <= 0 || h == 0) return;
    const double R_signed = (c * c + 4 * h * h) / (8 * h);
    const double ny = -dz / c, nz = dy / c;   // the chord's left normal
    const double Cy = (y1 + y2) / 2 + (h - R_signed) * ny, Cz = (z1 + z2) / 2 + (h - R_signed) * nz;
    const double R = std::fabs(R_signed);
    const double theta = std::atan2(c / 2, R - std::fabs(h));   // half the opening, 0 to pi
    const double a = R * std::cos(theta), b = R * std::sin(theta);
    // about the centre, u towards the arc's middle, v along the chord
    const double A = R * R * theta - a * b;
    const double Su = 2.0 / 3.0 * R * R * R * std::sin(theta) - 2.0 / 3.0 * a * a * b;
    const double Suu = R * R * R * R / 8 * (2 * theta + std::sin(2 * theta)) - a * a * a * b / 2;
    const double Svv = R * R * R * R / 8 * (2 * theta - std::sin(2 * theta)) - a * b * b * b / 6;
    const double uy = h > 0 ? ny : -ny, uz = h > 0 ? nz : -nz;   // towards the bulge
    const double vy = -uz, vz = uy;
    Region_Sums g;
    g.A = A;
    g.y = Cy * A + uy * Su;
    g.z = Cz * A + uz * Su;
    g.yy = Cy * Cy * A + 2 * Cy * uy * Su + uy * uy * Suu + vy * vy * Svv;
    g.zz = Cz * Cz * A + 2 * Cz * uz * Su + uz * uz * Suu + vz * vz * Svv;
    g.yz = Cy * Cz * A + (Cy * uz + Cz * uy) * Su + uy * uz * Suu + vy * vz * Svv;
    s->Add(g, h > 0 ? -1.0 : 1.0);
}

// The NEWPOLYS block: each polygon's sums, solids added and holes taken
// away whichever way round they are walked; the extents of the corners.
static int _Polygon_Sums(const QImport_Object* o, Region_Sums* total, double* length)
{
    char line[QIMPORT_LINE_SIZE];
    if (!QImport_Find_Block(o, "NEWPOLYS", nullptr)) return 0;
    double y_min = HUGE_VAL, y_max = -HUGE_VAL, z_min = HUGE_VAL, z_max = -HUGE_VAL;
    int polygons = 0;
    for (;;) {
        int kind = -1, count = 0;
        if (!QImport_Next_Record(line, sizeof line) || sscanf(line, "%d%d", &kind, &count) < 1) return 0;
        if (kind < 0) break;
        if (sscanf(line, "%d%d", &kind, &count) != 2 || count < 0 || kind > 1) return 0;
        std::vector<Polygon_Point> points;
        for (int i = 0; i < count; i++) {
            int number;
            Polygon_Point p;
            if (!QImport_Next_Record(line, sizeof line) || sscanf(line, "%d%lf%lf%lf", &number, &p.y, &p.z, &p.r) != 4 ||
                !std::isfinite(p.y) || !std::isfinite(p.z) || !std::isfinite(p.r))
                return 0;
            points.push_back(p);
            y_min = std::min(y_min, p.y), y_max = std::max(y_max, p.y);
            z_min = std::min(z_min, p.z), z_max = std::max(z_max, p.z);
        }
        Region_Sums s;
        for (size_t i = 0; i < points.size(); i++) {
            const Polygon_Point& p = points[i];
            const Polygon_Point& q = points[(i + 1) % points.size()];
            _Add_Chord(&s, p.y, p.z, q.y, q.z);
            _Add_Segment(&s, p.y, p.z, q.y, q.z, p.r * std::hypot(q.y - p.y, q.z - p.z));
        }
        const double walk = s.A < 0 ? -1.0 : 1.0;
        total->Add(s, kind == 1 ? walk : -walk);
        ++polygons;
    }
    *length = std::max(y_max - y_min, z_max - z_min);
    return polygons > 0 && total->A > 0 && _Finite(*total) && std::isfinite(*length);
}

// Area, centroid and principal axes of the sums (about the origin at y0,
// z0 of the file's coordinates): 1, or 0 when they describe no section (a
// principal moment that is not positive, as of a hole outside its solid,
// which the road's own readers refuse with why).
static int _Region_Values(const Region_Sums& s, double y0, double z0, QImport_Formed_Values* f)
{
    const double e_y = s.y / s.A, e_z = s.z / s.A;
    f->A = s.A;
    f->e_y = y0 + e_y;
    f->e_z = z0 + e_z;
    const double I_y = s.zz - s.A * e_z * e_z;
    const double I_z = s.yy - s.A * e_y * e_y;
    const double I_yz = s.yz - s.A * e_y * e_z;
    DWQB_Principal_Axes(I_y, I_z, I_yz, &f->alpha, &f->I_11, &f->I_22);
    return f->I_11 > 0 && f->I_22 > 0 && std::isfinite(f->I_11) && std::isfinite(f->I_22) && std::isfinite(f->alpha);
}

static int _Polygon_Values(const QImport_Object* o, QImport_Formed_Values* f)
{
    Region_Sums s;
    double length = 0;
    if (!_Polygon_Sums(o, &s, &length) || !_Region_Values(s, 0.0, 0.0, f)) return 0;
    f->shear_centre = 0;
    f->length = length;
    return 1;
}

// ---- plate models -------------------------------------------------------------

// The net contours of the plates (Build_Net_Contours, arcs kept as arcs:
// the outline the FE road meshes) integrated exactly, each side its chord
// and its circular segment; outer contours count positive, holes negative
// (their walk). About the centroid the contours stand on. 0 when there is
// no area.
static int _Contour_Sums(Section_Model* model, Region_Sums* total)
{
    if (Build_Net_Contours(model, 2) <= 0) {
        Free_Net_Contours();
        return 0;
    }
    for (int a = 0; a < Net_Area_Count(); ++a)
        for (int c = 0; c <= Net_Area_Hole_Count(a); ++c) {
            const int n = Net_Contour_Point_Count(a, c);
            for (int k = 0; k < n; ++k) {
                double y1, z1, s1, y2, z2, s2;
                Net_Contour_Point(a, c, k, &y1, &z1, &s1);
                Net_Contour_Point(a, c, (k + 1) % n, &y2, &z2, &s2);
                _Add_Chord(total, y1, z1, y2, z2);
                _Add_Segment(total, y1, z1, y2, z2, s1);
            }
        }
    Free_Net_Contours();
    return total->A > 0 && _Finite(*total);
}

// The plates of the NEWLINES block (kind 0) on the nodes, in the file's
// coordinates: area, centroid and principal axes of their outline with its
// arcs and fillets exact (_Contour_Sums; the thin-walled engine's own sums
// take the arcs as chords, within 0.02 % of the area per turn of a fillet
// and 0.2 % of a tube's I), the shear centre of the thin-walled engine.
static int _Plate_Values(const QImport_Object* o, QImport_Formed_Values* f)
{
    std::vector<QImport_Node_Entry> nodes;
    char text[QIMPORT_LINE_SIZE];
    if (!QImport_Read_Nodes(o, &nodes) || nodes.empty() || !QImport_Find_Block(o, "NEWLINES", nullptr)) return 0;
    std::vector<QImport_Line_Record> lines;
    QImport_Line_Record l;
    while (QImport_Next_Record(text, sizeof text) && QImport_Parse_Newline(text, &l) == 1) {
        if (l.kind != 0) continue;
        l.a = QImport_Node_Position(nodes, l.a);
        l.b = QImport_Node_Position(nodes, l.b);
        if (l.a < 0 || l.b < 0) return 0;
        lines.push_back(l);
    }
    if (lines.empty()) return 0;
    Section_Model* model = Section_Model_New((int)nodes.size(), (int)lines.size());
    if (!model) return 0;
    for (size_t i = 0; i < nodes.size(); i++) Section_Model_Set_Node(model, (int)i, nodes[i].y, nodes[i].z);
    // The model's radii R1 to R4 are those at the start left, the end left,
    // the start right and the end right (the engine's order of
    // DWQB_FILLET_A_LEFT .. B_RIGHT is R1, R3, R2, R4), as the FE road's
    // reader of the same records places them (FEM_Write_Line_Net).
    for (size_t i = 0; i < lines.size(); i++) {
        const QImport_Line_Record& r = lines[i];
        Section_Model_Set_Line(model, (int)i, r.a, r.b, r.sagitta, r.t_a, r.t_b, r.rot_a, r.rot_b, r.r_al, r.r_el,
                               r.r_ar, r.r_er);
    }
    const int outline_switch = DWQB_Model.outline_switch;
    DWQB_Reset();
    DWQB_Model.outline_switch = 1;
    Section_Model_Outlines(model);
    DWQB_Section_Summary summary;
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    int ok = DWQB_Model.error_code == 0 && DWQB_Get_Section_Summary(&summary) && v.A > 0.0;
    if (ok) {
        // the contours stand about the engine's centroid
        const double y_s = summary.y_s, z_s = summary.z_s;
        f->shear_centre = 1;
        f->y_M = v.y_s + summary.e_y_M;
        f->z_M = v.z_s + summary.e_z_M;
        f->length = std::max(model->y_max - model->y_min, model->z_max - model->z_min);
        Region_Sums sums;
        ok = _Contour_Sums(model, &sums) && _Region_Values(sums, y_s, z_s, f);
    }
    Section_Model_Free(model);
    DWQB_Reset();
    DWQB_Model.outline_switch = outline_switch;
    return ok;
}

static int _Object_Kind(const QImport_Object* o)
{
    char line[QIMPORT_LINE_SIZE];
    int kind = 0;
    if (!QImport_Find_Block(o, "OBJECT", nullptr) || !QImport_Next_Record(line, sizeof line) ||
        sscanf(line, "%d", &kind) != 1)
        return 0;
    return kind;
}

int QImport_Form_Values(const QImport_Object* object, QImport_Formed_Values* formed)
{
    if (!object || !object->text || object->text_length < 2 || !formed) return 0;
    *formed = QImport_Formed_Values{};
    const int kind = _Object_Kind(object);
    if (kind == QIMPORT_THIN_WALLED) return _Plate_Values(object, formed);
    if (kind == QIMPORT_THICK_WALLED) return _Polygon_Values(object, formed);
    return 0;
}

// ---- the comparison -----------------------------------------------------------

// A key of the VALUES block as the file writes it: its token and its line
// (from 1); 0 when the block lacks it (the strict reading has said so).
static int _Value_Token(const QImport_Object* o, const char* key, std::string* token, int* line_number)
{
    const std::string text(o->text, (size_t)(o->text_length - 1));
    size_t at = 0;
    int number = 1;
    bool in_values = false;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        if (line.compare(0, 6, "VALUES") == 0) in_values = true;
        else if (in_values && (line.empty() || line[0] != '.')) in_values = false;   // the block's end
        else if (in_values && line.compare(0, 4, key) == 0) {
            char word[64];
            if (sscanf(line.c_str() + 4, "%63s", word) != 1) return 0;
            *token = word;
            *line_number = number;
            return 1;
        }
        if (end == text.size()) break;
        at = end + 1;
        ++number;
    }
    return 0;
}

const char* const QIMPORT_FEM_PLATE_FORMED_KEYS[] = {".I11", ".I22", ".ALF", nullptr};
const char* const QIMPORT_FEM_POLYGON_FORMED_KEYS[] = {".EY_", ".EZ_", ".I11", ".I22", ".ALF", nullptr};

static bool _Asked(const char* const* keys, const char* key)
{
    if (!keys) return true;
    for (; *keys; ++keys)
        if (strcmp(*keys, key) == 0) return true;
    return false;
}

int QImport_Check_Formed_Values(const QImport_Object* object, const char* file_name, const char* const* keys)
{
    QImport_Formed_Values f;
    if (!QImport_Form_Values(object, &f)) return 1;
    const double moment = std::max(std::fabs(f.I_11), std::fabs(f.I_22));
    const struct {
        const char* key;
        const char* unit;
        double formed, floor;
        bool formed_here;
    } VALUES[] = {
        {".A__", "cm^2", f.A, 0.0, true},
        {".EY_", "cm", f.e_y, 1e-9 * f.length, true},
        {".EZ_", "cm", f.e_z, 1e-9 * f.length, true},
        {".I11", "cm^4", f.I_11, 1e-9 * moment, true},
        {".I22", "cm^4", f.I_22, 1e-9 * moment, true},
        {".ALF", "rad", f.alpha, 1e-9, true},
        {".YM_", "cm", f.y_M, 1e-9 * f.length, f.shear_centre != 0},
        {".ZM_", "cm", f.z_M, 1e-9 * f.length, f.shear_centre != 0},
    };
    for (const auto& v : VALUES) {
        std::string token;
        int line = 0;
        if (!v.formed_here || !_Asked(keys, v.key) || !_Value_Token(object, v.key, &token, &line)) continue;
        const double stored = atof(token.c_str());
        if (Section_Value_Agrees(stored, v.formed, Stored_Text_Half_Unit(token.c_str()), v.floor)) continue;
        char said[300], why[400];
        Section_Value_Refusal(said, sizeof said, v.key, stored, v.formed, v.unit, "dem Modell des Querschnitts");
        snprintf(why, sizeof why, "Zeile %d, Block VALUES: %s", line, said);
        QImport_Set_Refusal(file_name, why);
        return 0;
    }
    return 1;
}
