// qimport_print.cpp - print pages of imported sections (VAV print-list text).
// Lengths of the object text are cm; drawings are in mm of the section, with
// s = 10 w / page width the section's mm per cm of paper, so that labels keep
// their place on the paper whatever the section's size. Every page reads the
// blocks it needs first and writes nothing when one is missing or broken.
#include "profile/qimport_print.h"

#include "ktools/koliwrt.h"
#include "profile/qimport_text.h"
#include "profile/secmodel.h"
#include "profile/secmodel_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

// Writes imported sections as print-list text: a plain page from NODES and LINES, a model page
// drawn through a Section_Model, or a table of stored values. QImport_Print_Sections walks the
// object list and prints the marked objects, thin-walled ones as plain or model page according to
// the flags and the others as the table. The model page falls back to the plain page when no model
// can be built. Marks are set and cleared by separate calls and outlast a print run. The graphic
// factor is shared by the plain pages.
static const double DEG_PER_RAD = 57.29577951308232;
static const double WIDE_PLAIN = 0.7777777777777778;   // 7/9: the plain page is 7 cm wide above it
static const double WIDE_MODEL = 1.3333333333333333;   // 4/3: the model figure is 6 cm wide above it
static const char OMEGA[] = "\xD1";                    // ω of the print font
static const int GRAPHIC_FACTOR = 1710;

static int s_graphic_factor = GRAPHIC_FACTOR;

// Holds for the plain pages printed afterwards until it is set again; the model page and the value
// table do not use it.
void QImport_Set_Graphic_Factor(int factor) { s_graphic_factor = factor; }

void QImport_Clear_Print_Marks(void)
{
    for (QImport_Object* o = QImport_First_Object(); o; o = o->next) o->print_mark = 0;
}

// Hands the object back, null included, so the call can stand inside another expression.
QImport_Object* QImport_Mark_for_Print(QImport_Object* object)
{
    if (object) object->print_mark = 1;
    return object;
}

// The row of three numbers is written in either case, since it opens the block; only the two title
// lines depend on the flag.
static void _Head(FILE* f, const QImport_Object* o, int thin, int flags)
{
    if (flags & QIMPORT_PRINT_NO_HEAD) {
        fprintf(f, "0 0 0\n");
        return;
    }
    fprintf(f, "1 0 1\n");
    fprintf(f, " Sonderquerschnitt: %s\n", Oli_Typed_Text(o->name).c_str());
    fprintf(f, thin ? " importiert aus dem Programm ╬H╬_KX-SEKTA╬r,  Typ: dünnwandig\n"
                    : " importiert aus dem Programm ╬H╬_KX-SEKTA╬r,  Typ: dickwandig (ohne Abbildung)\n");
}

// ---------------------------------------------------------------------------
// Plain form from NODES and LINES
// ---------------------------------------------------------------------------

struct Print_Line {
    int    number, a, b;   // a, b: node indices
    double t;
};

static int _Read_Plain(const QImport_Object* o, std::vector<QImport_Node_Entry>* nodes,
                       std::vector<Print_Line>* lines)
{
    std::vector<QImport_Plain_Line> plain;
    if (!QImport_Read_Nodes(o, nodes) || !QImport_Read_Lines(o, &plain)) return 0;
    for (const QImport_Plain_Line& l : plain) {
        // Node numbers become indices here, so the later loops can index the nodes directly. A
        // line that names an unknown node refuses the whole section.
        const int a = QImport_Node_Position(*nodes, l.a), b = QImport_Node_Position(*nodes, l.b);
        if (a < 0 || b < 0) return 0;
        lines->push_back({l.number, a, b, l.t});
    }
    // The callers read nodes[0] without a test, so an empty node list must count as a failure.
    return !nodes->empty();
}

void QImport_Print_Axis_Arrow(FILE* f, double y0, double z0, double y1, double z1, const char* label,
                              double y_lo, double y_hi, double z_lo, double z_hi, double scale, double s)
{
    y0 *= scale;
    z0 *= scale;
    y1 *= scale;
    z1 *= scale;
    // The arrow's line covers half the distance to the nearest bound. With the origin at (4, 8) cm
    // in bounds 0 to 10 and 0 to 20 and scale 10, the distances are 40, 60, 80 and 120 mm, and
    // reach is 20 mm.
    const double reach = 0.5 * std::min({y0 - y_lo * scale, y_hi * scale - y0, z0 - z_lo * scale, z_hi * scale - z0});
    const double length = std::hypot(y1 - y0, z1 - z0);
    if (length <= 0) return;
    // The second point gives the direction only; how far away it lies has no effect on the arrow.
    const double dy = (y1 - y0) / length, dz = (z1 - z0) / length;
    const double ey = y0 + reach * dy, ez = z0 + reach * dz;
    fprintf(f, " 6 0.04\n");
    fprintf(f, " 1 %f %f %f %f\n", y0, z0, ey, ez);
    fprintf(f, " 6 0.01\n");
    fprintf(f, " 20 10\n");
    // The head is sized in paper units through s: 0.3 cm from base to tip and 0.1 cm to either
    // side, whatever the section's size.
    fprintf(f, "18 3 %f %f %f %f %f %f\n", ey + 0.3 * s * dy, ez + 0.3 * s * dz, ey + 0.1 * s * dz,
            ez - 0.1 * s * dy, ey - 0.1 * s * dz, ez + 0.1 * s * dy);
    fprintf(f, " 7 5\n");
    fprintf(f, " 23 0 0\n");
    const double ly = ey + 0.6 * s * dy, lz = ez + 0.6 * s * dz;
    fprintf(f, " 9 %f %f %f %f 210 «%s»\n", ly, lz, ly, lz, label ? label : "");
}

// The format is handed to fprintf and must hold exactly one conversion for an int.
static void _Text_At(FILE* f, double y, double z, const char* format, int number)
{
    fprintf(f, " 9 %f %f %f %f 210 ", y, z, y, z);
    fprintf(f, format, number);
    fprintf(f, "\n");
}

static void _Plain_Tables(FILE* f, const std::vector<QImport_Node_Entry>& nodes, const std::vector<Print_Line>& lines)
{
    fprintf(f, "#SHOWTABLE\n 0 1 0\n 1 1 -1 -1 1\n 5.4\n");
    fprintf(f, " ╬H╬_Punktkoordinaten╬r\n");
    fprintf(f, "   Nr.      y       z\n");
    fprintf(f, "    -      mm      mm\n");
    for (const QImport_Node_Entry& n : nodes) fprintf(f, " ╬b%4d╬r %8.1f%8.1f\n", n.number, n.y * 10, n.z * 10);
    fprintf(f, "#END_OF_TEXT\n");
    fprintf(f, "#SHOWTABLE\n 0 1 0\n 1 1 -1 -1 1\n 5.4\n");
    fprintf(f, " ╬H╬_Linienelemente╬r\n");
    fprintf(f, "   Nr.  PktA PktE Dicke\n");
    fprintf(f, "    -     -    -    mm\n");
    // The lines hold indices, so the node numbers of the text are fetched back for the table;
    // thickness goes from cm to mm.
    for (const Print_Line& l : lines)
        fprintf(f, " ╬b%4d╬r %5d%5d %6.1f\n", l.number, nodes[(size_t)l.a].number, nodes[(size_t)l.b].number, l.t * 10);
    fprintf(f, "#END_OF_TEXT\n");
}

int QImport_Print_Thin_Walled(FILE* f, const QImport_Object* o, int flags)
{
    std::vector<QImport_Node_Entry> nodes;
    std::vector<Print_Line> lines;
    if (!f || !o || !_Read_Plain(o, &nodes, &lines)) return 1;
    double y_lo = nodes[0].y, y_hi = y_lo, z_lo = nodes[0].z, z_hi = z_lo, t_max = 0;
    for (const QImport_Node_Entry& n : nodes) {
        y_lo = std::min(y_lo, n.y);
        y_hi = std::max(y_hi, n.y);
        z_lo = std::min(z_lo, n.z);
        z_hi = std::max(z_hi, n.z);
    }
    for (const Print_Line& l : lines) t_max = std::max(t_max, l.t);
    // The nodes of a straight plate along y share one z. Without the added thickness the height
    // would be 0, the margin d would come out as 0 too, and the page would be refused below.
    y_hi += t_max;
    z_hi += t_max;
    const double w0 = y_hi - y_lo, h0 = z_hi - z_lo;
    // A margin that grows with the section: d solves (w + d)(h + d) = 1.5 w h
    // for the widths w and h.
    const double d = std::sqrt((w0 + h0) * (w0 + h0) / 4 + w0 * h0 / 2) - (w0 + h0) / 2;
    // Half of d goes to each side. A flat plate of 20 cm with t = 1 has w = 21 and h = 1, so d =
    // sqrt(121 + 10.5) - 11 = 0.467, and 21.467 · 1.467 is 31.5 = 1.5 · 21.
    y_lo -= d / 2;
    y_hi += d / 2;
    z_lo -= d / 2;
    z_hi += d / 2;
    const double w = y_hi - y_lo, h = z_hi - z_lo;
    // The page gives its bounds in millimetres: they must stay numbers.
    const double reach = std::fabs(y_lo) + std::fabs(y_hi) + std::fabs(z_lo) + std::fabs(z_hi);
    // Written as a negated comparison so that NaN is refused as well. Nothing has been printed up
    // to here.
    if (!(w > 0) || !(h > 0) || !std::isfinite(10 * reach)) return 1;
    double width, height, margin;
    // The figure fits a frame of 7 by 9 cm with its proportions kept. A section of 20 by 10 cm
    // becomes 7 by 3.5 cm with s = 200/7 = 28.6 mm per cm of paper. At exactly 7/9 both branches
    // give 7 by 9.
    if (w / h > WIDE_PLAIN) {
        width = 7;
        height = 7 * h / w;
        margin = 8.5;
    } else {
        height = 9;
        width = 9 * w / h;
        // The tables start 1.5 cm beyond the figure, as 8.5 does for the width of 7.
        margin = width + 1.5;
    }
    const double s = 10 * w / width;

    fprintf(f, "#SETFLAGS\n %d\n\n", 4295);
    fprintf(f, "#SETYPOS\n%d 1\n", 768);
    fprintf(f, "#SHOWGRAFIC\n");
    _Head(f, o, 1, flags);
    fprintf(f, "0 0 0\n");
    fprintf(f, "%d\n", (int)(s_graphic_factor * width * height));
    // The bounds go out high value first, in mm like the coordinates that follow.
    fprintf(f, "%f %f %f %f\n", y_hi * 10, y_lo * 10, z_hi * 10, z_lo * 10);
    fprintf(f, "20 11\n");
    struct Plate {
        double ya, za, yb, zb, ny, nz;
    };
    std::vector<Plate> plates;
    for (const Print_Line& l : lines) {
        const QImport_Node_Entry &a = nodes[(size_t)l.a], &b = nodes[(size_t)l.b];
        const double length = std::hypot(b.y - a.y, b.z - a.z);
        Plate p = {a.y * 10, a.z * 10, b.y * 10, b.z * 10, 0, 0};
        if (length > 0) {
            // The factor 5 is half the thickness times 10 mm per cm: t = 0.8 cm puts each face 4
            // mm from the centre line.
            p.ny = (b.z - a.z) / length * l.t * 5;
            p.nz = -(b.y - a.y) / length * l.t * 5;
        }
        // Stored before the zero-length test, with a zero normal if need be, because the next loop
        // pairs plates[i] with lines[i].
        plates.push_back(p);
        if (length <= 0) continue;
        fprintf(f, "18 4\n");
        fprintf(f, "%.2f %.2f  %.2f %.2f  %.2f %.2f  %.2f %.2f\n", p.ya + p.ny, p.za + p.nz, p.yb + p.ny,
                p.zb + p.nz, p.yb - p.ny, p.zb - p.nz, p.ya - p.ny, p.za - p.nz);
    }
    fprintf(f, " 7 3\n 20 0\n 21 1\n 23 1 0\n");
    // Outlines, centre lines and numbers follow in a second pass, after the bodies of all plates
    // have been written.
    for (size_t i = 0; i < lines.size(); i++) {
        const Plate& p = plates[i];
        const double y[4] = {p.ya + p.ny, p.yb + p.ny, p.yb - p.ny, p.ya - p.ny};
        const double z[4] = {p.za + p.nz, p.zb + p.nz, p.zb - p.nz, p.za - p.nz};
        fprintf(f, " 6 0.01\n");
        for (int k = 0; k < 4; k++) fprintf(f, " 1 %f %f %f %f\n", y[k], z[k], y[(k + 1) % 4], z[(k + 1) % 4]);
        fprintf(f, " 6 0.03\n");
        fprintf(f, " 1 %f %f %f %f\n", p.ya, p.za, p.yb, p.zb);
        fprintf(f, " 4 1\n");
        _Text_At(f, (p.ya + p.yb) / 2, (p.za + p.zb) / 2, "«%d »", lines[i].number);
    }
    fprintf(f, " 7 2\n");
    for (const QImport_Node_Entry& n : nodes) {
        fprintf(f, " 34 %f %f Global_Node_Mask\n", n.y * 10, n.z * 10);
        // The offset is 2 mm and 1 mm on the paper, as s converts paper centimetres to section
        // millimetres.
        _Text_At(f, n.y * 10 + 0.2 * s, n.z * 10 + 0.1 * s, "« %d  »", n.number);
    }
    double ey, ez;
    // Axes and the centroid mark appear only if both values are stored. The arrows run along y and
    // z, not along the principal axes, and the 1 cm step only sets their direction.
    if (QImport_Find_Value(o, ".EY_", &ey) && QImport_Find_Value(o, ".EZ_", &ez)) {
        QImport_Print_Axis_Arrow(f, ey, ez, ey + 1, ez, "m", y_lo, y_hi, z_lo, z_hi, 10, s);
        QImport_Print_Axis_Arrow(f, ey, ez, ey, ez + 1, "n", y_lo, y_hi, z_lo, z_hi, 10, s);
        fprintf(f, " 34 %f %f Global_Node_Mask\n", ey * 10, ez * 10);
        const double ly = ey * 10 + 0.3 * s, lz = ez * 10 + 0.1 * s;
        fprintf(f, " 9 %f %f %f %f 210 «S»\n", ly, lz, ly, lz);
    }
    fprintf(f, "-1\n\n");
    fprintf(f, "#SETMARGINS\n%d %f 0\n", 257, margin);
    fprintf(f, "#SETYPOS\n%d 1\n", 1024);
    if (!(flags & QIMPORT_PRINT_NO_HEAD)) fprintf(f, "#SETYPOS\n%d 1.0\n", 256);
    _Plain_Tables(f, nodes, lines);
    // Takes back the left margin that placed the tables beside the figure, so it does not carry
    // over to what is printed next.
    fprintf(f, "#SETMARGINS\n%d 0 0\n", 257);
    fprintf(f, "#SETYPOS\n%d 0\n", 4);
    // The error state of a stream stays set, so a failure from earlier output to the same file is
    // reported here too.
    return ferror(f) ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Model form from NEWLINES
// ---------------------------------------------------------------------------

// The section model of the kind-0 NEWLINES records, nodes relative to the
// centroid; null without NODES or NEWLINES.
static Section_Model* _Build_Model(const QImport_Object* o)
{
    // The caller owns the returned model and frees it with Section_Model_Free. Null also comes
    // back when no kind-0 line is left or the model cannot be created.
    std::vector<QImport_Node_Entry> nodes;
    char text[QIMPORT_LINE_SIZE];
    if (!QImport_Read_Nodes(o, &nodes) || nodes.empty() || !QImport_Find_Block(o, "NEWLINES", nullptr))
        return nullptr;
    std::vector<QImport_Line_Record> lines;
    QImport_Line_Record l;
    // The block has no count to go by here: reading stops at the first record that does not parse
    // as a line.
    while (QImport_Next_Record(text, sizeof text) && QImport_Parse_Newline(text, &l) == 1) {
        if (l.kind != 0) continue;
        // A node number that is not found gives a negative position, which becomes index 0, the
        // first node; the plain page refuses such a section instead.
        l.a = std::max(QImport_Node_Position(nodes, l.a), 0);
        l.b = std::max(QImport_Node_Position(nodes, l.b), 0);
        lines.push_back(l);
    }
    if (lines.empty()) return nullptr;
    double ey = 0, ez = 0;
    QImport_Find_Value(o, ".EY_", &ey);
    QImport_Find_Value(o, ".EZ_", &ez);
    Section_Model* model = Section_Model_New((int)nodes.size(), (int)lines.size());
    if (!model) return nullptr;
    for (size_t i = 0; i < nodes.size(); i++) Section_Model_Set_Node(model, (int)i, nodes[i].y - ey, nodes[i].z - ez);
    for (size_t i = 0; i < lines.size(); i++) {
        const QImport_Line_Record& r = lines[i];
        Section_Model_Set_Line(model, (int)i, r.a, r.b, r.sagitta, r.t_a, r.t_b, r.rot_a, r.rot_b, r.r_al,
                               r.r_ar, r.r_el, r.r_er);
    }
    // Called after all nodes and lines are set, as the outlines depend on both.
    Section_Model_Outlines(model);
    return model;
}

// A missing key yields 0, so a caller that must tell it from a stored 0 has to look at present.
static double _Value(const QImport_Object* o, const char* key, int* present)
{
    double v = 0;
    *present = QImport_Find_Value(o, key, &v);
    return v;
}

static void _Model_Head(FILE* f, const QImport_Object* o, const Section_Model* m, int flags)
{
    int p;
    const int mm = flags & QIMPORT_PRINT_MM;
    const double k = mm ? 10 : 1;
    const char* unit = mm ? "%.1f mm" : "%.2f cm";
    // Returns a string of its own for each figure, so several can stand in one fprintf. Input is
    // cm: 12.34 gives 12.34 cm, or 123.4 mm with the flag.
    auto number = [&](double v) {
        char text[64];
        snprintf(text, sizeof text, unit, v * k);
        return std::string(text);
    };
    const double y_min = _Value(o, ".YMN", &p), y_max = _Value(o, ".YMX", &p);
    const double z_min = _Value(o, ".ZMN", &p), z_max = _Value(o, ".ZMX", &p);
    const double ey = _Value(o, ".EY_", &p), ez = _Value(o, ".EZ_", &p), alpha = _Value(o, ".ALF", &p);
    fprintf(f, "#SHOWTABLE\n");
    _Head(f, o, 1, flags);
    fprintf(f, " 0 0 -1 -1 0\n");
    fprintf(f, " Querschnittsabmessungen:  y╬\\min╬r = %s, y╬\\max╬r = %s, z╬\\min╬r = %s, z╬\\max╬r = %s\n",
            number(y_min).c_str(), number(y_max).c_str(), number(z_min).c_str(), number(z_max).c_str());
    // Width and height come from the rebuilt model, while the extreme coordinates above are the
    // stored values.
    fprintf(f, " Querschnittsbreite/höhe:  b = %s, h = %s\n", number(m->y_max - m->y_min).c_str(),
            number(m->z_max - m->z_min).c_str());
    fprintf(f, " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %s, e╬\\z╬r = %s, ║ = %.2f °\n",
            number(ey).c_str(), number(ez).c_str(), alpha * DEG_PER_RAD);
    if (flags & QIMPORT_PRINT_SHEAR) {
        const double ym = _Value(o, ".YM_", &p), zm = _Value(o, ".ZM_", &p);
        // Both points are stored from the same origin, so the distance is their difference: ym = 5
        // and ey = 2 print 3.
        fprintf(f, " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %s, z╬\\SM╬r = %s\n",
                number(ym - ey).c_str(), number(zm - ez).c_str());
    }
    fprintf(f, "#END_OF_TEXT\n");
}

// The format takes the value as a double, optionally after one %s, which _Value_Lines fills with
// OMEGA. A nonzero magnitude prints the value without its sign.
struct Value_Line {
    const char* key;
    const char* format;
    int         magnitude;
};

static void _Value_Lines(FILE* f, const QImport_Object* o, const Value_Line* lines, int count)
{
    for (int i = 0; i < count; i++) {
        int present;
        double v = _Value(o, lines[i].key, &present);
        if (!present) continue;
        if (lines[i].magnitude) v = std::fabs(v);
        if (strstr(lines[i].format, "%s")) fprintf(f, lines[i].format, OMEGA, v);
        else fprintf(f, lines[i].format, v);
    }
}

static const Value_Line MODEL_VALUES[] = {
    {".A__", " Querschnittsfläche         A   = %12.2f cm╬/2╬r\n", 0},
    {".I11", " Biegeträgheitsmoment       I╬\\┴╬r  = %12.2f cm╬/4╬r\n", 0},
    {".I22", " Biegeträgheitsmoment       I╬\\Ë╬r  = %12.2f cm╬/4╬r\n", 0},
    {".W1+", " Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n", 1},
    {".W1-", " Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n", 1},
    {".W2+", " Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n", 1},
    {".W2-", " Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n", 1},
    {".IT_", " Torsionsträgheitsmoment    I╬\\T╬r  = %12.2f cm╬/4╬r\n", 0},
};
static const Value_Line SHEAR_VALUES[] = {
    {".CM_", " Wölbträgheitsmoment        I╬\\%s╬r  = %12.2f cm╬/6╬r\n", 0},
    {".iM_", " Querschnittsstrecke        i╬\\M╬r  = %12.2f cm\n", 0},
    {".r1_", " Querschnittsstrecke        r╬\\┴╬r  = %12.2f cm\n", 0},
    {".r2_", " Querschnittsstrecke        r╬\\Ë╬r  = %12.2f cm\n", 0},
    {".rom", " Querschnittsstrecke        r╬\\%s╬r  = %12.2f\n", 0},
};
// QImport_Print_Values passes the number alone to these formats, so none of them may contain a %s.
static const Value_Line THICK_VALUES[] = {
    {".A__", "     Querschnittsfläche         A   = %12.2f cm╬/2╬r\n", 0},
    {".ALF", "     Hauptachsenwinkel          ║   = %12.2f °\n", 0},
    {".I11", "     Trägheitsmoment            I╬\\┴╬r  = %12.2f cm╬/4╬r\n", 0},
    {".I22", "     Trägheitsmoment            I╬\\Ë╬r  = %12.2f cm╬/4╬r\n", 0},
    {".W1+", "     Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n", 1},
    {".W1-", "     Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n", 1},
    {".W2+", "     Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n", 1},
    {".W2-", "     Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n", 1},
};

int QImport_Print_Thin_Walled_Model(FILE* f, const QImport_Object* o, int flags)
{
    if (!f || !o) return 1;
    Section_Model* model = _Build_Model(o);
    if (!model) return QImport_Print_Thin_Walled(f, o, flags);
    // The quotient is width over height, and the figure fits 6 by 4.5 cm: 20 by 10 gives q = 2 and
    // 6 by 3 cm, 10 by 20 gives q = 0.5 and 2.25 by 4.5. Both rules meet at 4/3. The test avoids a
    // division by zero height.
    const double q = model->z_max > model->z_min ? (model->y_max - model->y_min) / (model->z_max - model->z_min) : 0;
    double width = 4.5 * q, height = 4.5;
    if (q > WIDE_MODEL) {
        width = 6;
        height = 6 / q;
    }
    _Model_Head(f, o, model, flags);
    fprintf(f, "#SETFLAGS\n %d\n\n", 4231);
    fprintf(f, "#SETYPOS\n%d 1\n", 768);
    fprintf(f, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n");
    fprintf(f, "%f %f %f %f\n", 0.0, width, 0.0, height);
    Section_Model_Plot(f, model, 0, 0, width, height);
    fprintf(f, "-1\n");
    // The head and the plot are the last users of the model; the rows below come from the stored
    // values.
    Section_Model_Free(model);
    fprintf(f, "#SETMARGINS\n%d %f 0\n", 257, 8.5);
    fprintf(f, "#SETYPOS\n%d 1\n", 1024);
    fprintf(f, "#SETYPOS\n%d -0.25\n", 256);
    fprintf(f, "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n");
    _Value_Lines(f, o, MODEL_VALUES, (int)(sizeof MODEL_VALUES / sizeof MODEL_VALUES[0]));
    if (flags & QIMPORT_PRINT_SHEAR)
        _Value_Lines(f, o, SHEAR_VALUES, (int)(sizeof SHEAR_VALUES / sizeof SHEAR_VALUES[0]));
    fprintf(f, "#END_OF_TEXT\n");
    fprintf(f, "#SETMARGINS\n%d 0 0\n", 257);
    fprintf(f, "#SETYPOS\n%d 0\n", 4);
    return ferror(f) ? 1 : 0;
}

int QImport_Print_Values(FILE* f, const QImport_Object* o)
{
    if (!f || !o) return 1;
    fprintf(f, "#SHOWTABLE\n");
    _Head(f, o, 0, 0);
    fprintf(f, " 1 0 -1 -1 0\n");
    fprintf(f, " Kennwerte\n");
    int present;
    for (const Value_Line& line : THICK_VALUES) {
        double v = _Value(o, line.key, &present);
        if (!present) continue;
        if (line.magnitude) v = std::fabs(v);
        // The stored angle is in radians, and the table prints degrees. The other rows go out in
        // the unit they are stored in.
        if (strcmp(line.key, ".ALF") == 0) v *= DEG_PER_RAD;
        fprintf(f, line.format, v);
    }
    fprintf(f, "#END_OF_TEXT\n");
    return ferror(f) ? 1 : 0;
}

// Chooses by the flag alone and does not look at the object's kind; QImport_Print_Sections tests
// that beforehand.
int QImport_Print_Object(FILE* f, const QImport_Object* o, int flags)
{
    return flags & QIMPORT_PRINT_MODEL ? QImport_Print_Thin_Walled_Model(f, o, flags)
                                       : QImport_Print_Thin_Walled(f, o, flags);
}

int QImport_Print_Object_Plain(FILE* f, const QImport_Object* o)
{
    return QImport_Print_Thin_Walled(f, o, 0);
}

int QImport_Print_Sections(FILE* f, int flags)
{
    int result = 0;
    for (const QImport_Object* o = QImport_First_Object(); o; o = o->next) {
        // The mark is read and not cleared, so a second call prints the same objects again until
        // QImport_Clear_Print_Marks is called.
        if (!o->print_mark) continue;
        if (o->kind == QIMPORT_THIN_WALLED) QImport_Print_Object(f, o, flags);
        else result = QImport_Print_Values(f, o);
    }
    return result;
}

// Flags 0 mean the plain page with its title for each marked thin-walled section.
int QImport_Print_All_Marked(FILE* f)
{
    return QImport_Print_Sections(f, 0);
}
