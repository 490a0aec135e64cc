// stressplane.cpp - the stress plane and the check with given section values.
// Stress plane: for N, M_y, M_z about the centroid (y_s, z_s) with the
// second moments I_y, I_z, I_yz the normal stress is linear in y and z,
//   σx(y, z) = N/A + b (y - y_s) + c (z - z_s),
//   b = -(I_y M_z + I_yz M_y) / D,  c = (I_z M_y + I_yz M_z) / D,  D = I_y I_z - I_yz²,
// so its extremes lie on the outline of the section. The outline is checked
// at its points (the corners of its straight pieces, points on its arcs) and
// on each arc exactly: on a circle of radius R about (y_0, z_0) the plane has
// its extremes a + b (y_0 - y_s) + c (z_0 - z_s) +- R (b² + c²)^½ in the
// direction +-(b, c), taken where that point lies on the arc; so the
// governing stress is never below the section's between two sampled points.
// The outline of a parametric, catalogue or imported line section is the
// thin-walled engine's exact outline of its plates (faces, ends, the faces of
// plates meeting at a node cut at their intersection, fillets, arcs); that of
// a polygon section its vertices and its arcs.
// Given section values: σx at the one given point, τ from the shear areas
// and the torsion modulus, σv = (σx² + 3 τ²)^½ (EN 1993-1-1 6.2.1(5)).
// The outline buffers are refilled for every check; the engine's outline of
// an imported line section is kept while its plates stay the same.
#include "app/stressplane.h"

#include "app/lcparts.h"
#include "app/lcresult.h"
#include "app/position.h"
#include "app/verihooks.h"
#include "dwqb/dwqb_model.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "lib/ctools_num.h"
#include "pictures/polysection.h"
#include "platform/qeltgrft.h"
#include "profile/alhaz.h"
#include "profile/material.h"
#include "profile/secmodel.h"
#include "verify/verifyprot.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

// Coordinates refilled for every check: count of them in use, the storage
// kept from check to check and only grown, so that a run of many
// combinations neither allocates nor clears it each time.
struct Coordinates {
    std::vector<double> y, z;
    int count;
};

// An outline: its points, and its arcs as three points each (first end, a
// point between, second end, the same coordinates as the outline points).
struct Outline {
    Coordinates points, arcs;
};

enum { OUTLINE_ARCS = 2000 };   // arcs the engine hands out at most

// The outline of the check in hand.
static Outline s_outline;

// A force is checked by the one rule of negligible forces (Force_Counts,
// verify/verifyprot.h), which every decision about a combination takes.
static bool _Force(double value)
{
    return Force_Counts(value, FORCE_KIND_FORCE) != 0;
}

static bool _Moment(double value)
{
    return Force_Counts(value, FORCE_KIND_MOMENT) != 0;
}

// A printed force or a given section value counts above this.
static const double PRINTED = 0.01;
static const int ROUND_BAR_POINTS = 32;
static const int CIRCLE_ARCS = 16;

// "Nachweis  U = ... = 0.123  <  1  ok" with the formula given.
static void _Print_Check_Line(FILE* print, const char* formula, double U)
{
    Para_Printf(print, "%sNachweis", Print_Line_Prefix);
    Para_Printf(print, "  %s", formula);
    Para_Printf(print, " = %.3lf  %s  1  %s\n", U, Compare_Sign((float)U, 1), Oli_Mark_Utilisation(U));
}

// ---------------------------------------------------------------------------
// Outline
// ---------------------------------------------------------------------------

// Room for n coordinates from the start of the list.
static void _Room(Coordinates* c, int n)
{
    if (c->y.size() < (size_t)n) {
        c->y.resize((size_t)n);
        c->z.resize((size_t)n);
    }
}

static void _Append(Coordinates* c, double y, double z)
{
    _Room(c, c->count + 1);
    c->y[(size_t)c->count] = y;
    c->z[(size_t)c->count] = z;
    c->count++;
}

static void _Append_All(Coordinates* to, const Coordinates& from)
{
    for (size_t i = 0; i < (size_t)from.count; i++) _Append(to, from.y[i], from.z[i]);
}

static void _Add_Arc(Outline* o, const double y[3], const double z[3])
{
    for (int j = 0; j < 3; j++) _Append(&o->arcs, y[j], z[j]);
}

static void _Clear(Outline* o)
{
    o->points.count = o->arcs.count = 0;
}

// Moves the points and the arcs so that the points' largest y and smallest
// z become 0 and turns cm into mm.
static void _Place_Outline(Outline* o)
{
    const int n = o->points.count;
    if (n <= 0) return;
    const double y_max = Max_Value(n, o->points.y.data()), z_min = Min_Value(n, o->points.z.data());
    for (Coordinates* c : {&o->points, &o->arcs}) {
        for (size_t i = 0; i < (size_t)c->count; i++) {
            c->y[i] = (c->y[i] - y_max) * 10;
            c->z[i] = (c->z[i] - z_min) * 10;
        }
    }
}

// The outer circle of a round bar or a tube (radius R about the centroid,
// mm) as arcs of equal angles.
static void _Circle_Arcs(const Profile_Record* p, Outline* o)
{
    const double R = p->h / 2;
    for (int k = 0; k < CIRCLE_ARCS; k++) {
        double y[3], z[3];
        for (int j = 0; j < 3; j++) {
            const double phi = M_PI * (2 * k + j) / CIRCLE_ARCS;
            y[j] = p->y_s + R * cos(phi);
            z[j] = p->z_s + R * sin(phi);
        }
        _Add_Arc(o, y, z);
    }
}

static const Import_Node* _Node_Numbered(const Profile_Record* p, int number)
{
    for (int i = 0; i < p->node_count; i++)
        if (p->nodes[i].number == number) return &p->nodes[i];
    return nullptr;
}

// The plates of an imported line section as the section model (mm, in the
// frame of the record's nodes): each line between its nodes with its
// thicknesses, its sagitta and its fillets (start left, end left, start
// right, end right, as the FE net takes them from the section file). Lines
// with an unknown node are left out. Null without a line.
static Section_Model* _Imported_Section_Model(const Profile_Record* p)
{
    std::vector<int> a((size_t)p->line_count), b((size_t)p->line_count);
    int known = 0;
    for (int i = 0; i < p->line_count; i++) {
        const Import_Node* node_a = _Node_Numbered(p, p->lines[i].a);
        const Import_Node* node_b = _Node_Numbered(p, p->lines[i].b);
        a[(size_t)i] = node_a ? (int)(node_a - p->nodes) : -1;
        b[(size_t)i] = node_b ? (int)(node_b - p->nodes) : -1;
        if (node_a && node_b) known++;
    }
    if (known == 0) return nullptr;
    Section_Model* model = Section_Model_New(p->node_count, known);
    if (!model) return nullptr;
    for (int i = 0; i < p->node_count; i++) Section_Model_Set_Node(model, i, p->nodes[i].y, p->nodes[i].z);
    for (int i = 0, k = 0; i < p->line_count; i++) {
        const Import_Line& l = p->lines[i];
        if (a[(size_t)i] < 0 || b[(size_t)i] < 0) continue;
        Section_Model_Set_Line(model, k++, a[(size_t)i], b[(size_t)i], l.sagitta, l.t_a, l.t_b, 0, 0, l.r_al, l.r_el,
                               l.r_ar, l.r_er);
    }
    return model;
}

// The outline of the thin-walled engine's current model: its points and
// its arcs, as the services sample them (engine units).
static void _Sample_Engine_Outline(const Verify_Services* s, Outline* o)
{
    Coordinates& points = o->points;
    _Room(&points, STRESS_PLANE_POINTS);
    points.count = std::max(0, std::min((int)STRESS_PLANE_POINTS, s->sample_section_contour(points.y.data(), points.z.data(),
                                                                                            STRESS_PLANE_POINTS)));
    if (!s->sample_section_arcs) return;
    Coordinates& arcs = o->arcs;
    _Room(&arcs, 3 * OUTLINE_ARCS);
    arcs.count = 3 * std::max(0, std::min((int)OUTLINE_ARCS, s->sample_section_arcs(arcs.y.data(), arcs.z.data(),
                                                                                     OUTLINE_ARCS)));
}

// The outline the engine built last for an imported line section, with the
// nodes and lines it was built from: the engine's calculation of a model is
// the costly part of the check, and a run checks one section under every
// combination. A section that differs in any field is built anew.
struct Imported_Line_Outline {
    std::vector<Import_Node> nodes;
    std::vector<Import_Line> lines;
    Outline outline;
    bool built;
};
static Imported_Line_Outline s_imported;

static bool _Same_Node(const Import_Node& a, const Import_Node& b)
{
    return a.number == b.number && a.y == b.y && a.z == b.z && a.r == b.r && a.polygon == b.polygon;
}

static bool _Same_Line(const Import_Line& a, const Import_Line& b)
{
    return a.number == b.number && a.a == b.a && a.b == b.b && a.t_a == b.t_a && a.t_b == b.t_b &&
           a.sagitta == b.sagitta && a.r_al == b.r_al && a.r_ar == b.r_ar && a.r_el == b.r_el && a.r_er == b.r_er;
}

static bool _Imported_Outline_Held(const Profile_Record* p)
{
    const Imported_Line_Outline& held = s_imported;
    if (!held.built || held.nodes.size() != (size_t)p->node_count || held.lines.size() != (size_t)p->line_count)
        return false;
    for (int i = 0; i < p->node_count; i++)
        if (!_Same_Node(held.nodes[(size_t)i], p->nodes[i])) return false;
    for (int i = 0; i < p->line_count; i++)
        if (!_Same_Line(held.lines[(size_t)i], p->lines[i])) return false;
    return true;
}

// The outline of an imported line section: the exact outline of its plates
// as the thin-walled engine builds it in its outline mode (both faces of
// every plate, its ends, the faces of plates meeting at a node cut at their
// intersection, fillets and curved plates as arcs), the outline its FE net
// is meshed from. Its nodes lie on the plates' midlines, half a plate inside
// the faces that carry the extreme stresses.
static void _Imported_Line_Outline(const Profile_Record* p, const Verify_Services* s, Outline* o)
{
    if (!_Imported_Outline_Held(p)) {
        Imported_Line_Outline& held = s_imported;
        held.built = false;
        _Clear(&held.outline);
        Section_Model* model = _Imported_Section_Model(p);
        if (model) {
            const int outline_switch = DWQB_Model.outline_switch;
            DWQB_Model.outline_switch = 1;
            Section_Model_To_Engine(model);
            _Sample_Engine_Outline(s, &held.outline);
            DWQB_Model.outline_switch = outline_switch;
            Section_Model_Free(model);
        }
        held.nodes.assign(p->nodes, p->nodes + p->node_count);
        held.lines.assign(p->lines, p->lines + p->line_count);
        held.built = true;
    }
    _Append_All(&o->points, s_imported.outline.points);
    _Append_All(&o->arcs, s_imported.outline.arcs);
}

// The outline of an imported polygon section: its nodes with the points of
// its arcs between them (the picture library's collection, whose y grows to
// the right), and each arc whole, from its node through its middle point to
// the next node of its polygon (the first one closes it): the plane's extreme
// on an arc lies between the points as often as on them. False, with nothing
// collected, for an outline of more points than a collection holds: a check
// over the first of them only is no check.
static bool _Polygon_Outline(const Profile_Record* p, const Verify_Services* s, Outline* o)
{
    if (Count_Polygon_Section_Points(p) > POLYGON_SECTION_MAX_POINTS) return false;
    const size_t room = POLYGON_SECTION_MAX_POINTS;
    std::vector<double> all_y(room), all_z(room);
    std::vector<int> ids(room), numbers(room, INT_MIN);   // an arc's points leave their number alone
    const int n = std::max(0, std::min((int)room, s->get_polygon_section_points(p, all_y.data(), all_z.data(),
                                                                                 ids.data(), numbers.data())));
    for (int i = 0; i < n; i++) _Append(&o->points, -all_y[(size_t)i], all_z[(size_t)i]);
    for (int first = 0, end; first < n; first = end) {
        for (end = first + 1; end < n && ids[(size_t)end] == ids[(size_t)first];) end++;
        for (int i = first; i < end; i++) {
            if (numbers[(size_t)i] == INT_MIN) continue;
            int next = i + 1;
            while (next < end && numbers[(size_t)next] == INT_MIN) next++;
            if (next - i < 2) continue;
            const size_t at[3] = {(size_t)i, (size_t)(i + (next - i) / 2), (size_t)(next < end ? next : first)};
            double arc_y[3], arc_z[3];
            for (int j = 0; j < 3; j++) arc_y[j] = o->points.y[at[j]], arc_z[j] = o->points.z[at[j]];
            _Add_Arc(o, arc_y, arc_z);
        }
    }
    return true;
}

enum { OUTLINE_TOO_MANY_POINTS = -2 };

// The outline points and arcs; the number of points, -1 when the outline
// needs a service this version does not hold, OUTLINE_TOO_MANY_POINTS when it
// has more points than a collection holds.
static int _Collect_Outline(const Position_Record* position, Outline* o)
{
    const Profile_Record* p = &position->profile;
    const Verify_Services* s = Get_Verify_Services();
    _Clear(o);
    if (p->kind == PROFILE_PARAMETRIC && p->type == PROFILE_ROUND) {
        const double r = 0.05 * p->h;   // cm
        for (int k = 0; k < ROUND_BAR_POINTS; k++) _Append(&o->points, r * sin(k * M_PI / 16), r * cos(k * M_PI / 16));
        _Place_Outline(o);
        _Circle_Arcs(p, o);
    } else if (p->kind != PROFILE_IMPORTED) {
        if (!s->sample_section_contour) return -1;
        _Sample_Engine_Outline(s, o);
        _Place_Outline(o);
        // A tube's outline is its exact circle (the engine's ring is a polygon).
        if (p->type == PROFILE_TUBE) _Circle_Arcs(p, o);
    } else if (p->import_kind == 0) {
        if (!s->sample_section_contour) return -1;
        if (p->nodes && p->lines) _Imported_Line_Outline(p, s, o);
    } else if (p->line_count > 0) {
        for (int i = 0; p->nodes && i < p->node_count; i++) _Append(&o->points, p->nodes[i].y, p->nodes[i].z);
    } else {
        if (!s->get_polygon_section_points) return -1;
        if (!_Polygon_Outline(p, s, o)) return OUTLINE_TOO_MANY_POINTS;
    }
    return o->points.count;
}

int Stress_Plane_Outline(const Position_Record* position, double* y, double* z, int max_points)
{
    Outline o = {};
    const int n = _Collect_Outline(position, &o);
    if (n < 0) return -1;
    const int kept = std::min(n, std::max(0, max_points));
    std::copy(o.points.y.begin(), o.points.y.begin() + kept, y);
    std::copy(o.points.z.begin(), o.points.z.begin() + kept, z);
    return kept;
}

// ---------------------------------------------------------------------------
// Stress plane
// ---------------------------------------------------------------------------

struct Plane {
    double a, b, c;           // σx = a + b (y - y_s) + c (z - z_s)
    double y_s, z_s;
};

static Plane _Stress_Plane(const Profile_Record* p, const Load_Combination_Result* r)
{
    Plane s = {0, 0, 0, p->y_s, p->z_s};
    if (p->A != 0) s.a = r->N / p->A;
    const double D = p->I_y * p->I_z - p->I_yz * p->I_yz;
    if (D != 0) {
        s.b = -(p->I_y * r->M_z + r->M_y * p->I_yz) / D;
        s.c = (r->M_y * p->I_z + p->I_yz * r->M_z) / D;
    }
    return s;
}

static double _Sigma(const Plane& s, double y, double z)
{
    return s.a + s.b * (y - s.y_s) + s.c * (z - s.z_s);
}

// The outline values of an imported section, point by point.
static void _Print_Outline_Table(FILE* print, const Plane& s, int n)
{
    OLI_setFlags(print, 0x280);
    Para_EndText(print);
    fprintf(print, "#SHOWTABLE\n0 1 0\n");
    fprintf(print, " Spannungsverteilung:\n");
    fprintf(print, "1 1 -1 -1 4");
    fprintf(print, " 0 0 0 0 0 0 0 %d", 2);
    fprintf(print, "\n4.4 4.6 %.1lf %.1lf\n", 20.5, 30.5);
    fprintf(print, " Nr  %s%s%s\n", "     y╬\\p╬r ", "     z╬\\p╬r ", "      ╠╬\\x╬r  ");
    fprintf(print, " --  %s%s%s\n", "     mm ", "     mm ", "     N/mm²");
    for (int i = 0; i < n; i++) {
        const double y = s_outline.points.y[(size_t)i], z = s_outline.points.z[(size_t)i];
        fprintf(print, " %-4d", i + 1);
        fprintf(print, "%8.1lf%8.1lf", y - s.y_s, z - s.z_s);
        fprintf(print, "%10.2lf\n", _Sigma(s, y, z));
    }
    fprintf(print, "#END_OF_TEXT\n");
    OLI_setYPositionCM(print, 1, -0.5);
    OLI_setFlags(print, 0x380);
}

struct Plane_Extremes {
    double max, min;
    double y_max, z_max, y_min, z_min;   // where they are
    bool   found;
};

static void _Take_Point(const Plane& s, double y, double z, Plane_Extremes* e)
{
    const double sigma = _Sigma(s, y, z);
    if (!e->found || sigma > e->max) e->max = sigma, e->y_max = y, e->z_max = z;
    if (!e->found || sigma < e->min) e->min = sigma, e->y_min = y, e->z_min = z;
    e->found = true;
}

// The side of the line through (y_a, z_a) and (y_b, z_b) on which (y, z)
// lies: the sign of the cross product, 0 on the line.
static double _Side(double y_a, double z_a, double y_b, double z_b, double y, double z)
{
    return (y_b - y_a) * (z - z_a) - (z_b - z_a) * (y - y_a);
}

// The extremes of the plane on the arc through the points A, M, B (in that
// order): on its circle (centre C, radius R) they lie at C +- R (b, c)/|(b, c)|,
// and such a point lies on the arc when it is on the same side of the chord
// AB as M. Its ends are outline points already. An arc too flat to tell from
// its chord is left to them.
static void _Take_Arc(const Plane& s, const double* y, const double* z, Plane_Extremes* e)
{
    const double g = hypot(s.b, s.c);
    const double uy = y[1] - y[0], uz = z[1] - z[0], vy = y[2] - y[0], vz = z[2] - z[0];
    const double chord = hypot(vy, vz), d = 2 * (uy * vz - uz * vy);
    const double side_m = _Side(y[0], z[0], y[2], z[2], y[1], z[1]);
    if (!(g > 0) || !(chord > 0) || !(fabs(side_m) > 1e-9 * chord * chord)) return;
    // The circumcentre relative to A.
    const double u2 = uy * uy + uz * uz, v2 = vy * vy + vz * vz;
    const double cy = (vz * u2 - uz * v2) / d, cz = (uy * v2 - vy * u2) / d;
    const double R = hypot(cy, cz);
    for (int sign = -1; sign <= 1; sign += 2) {
        const double py = y[0] + cy + sign * R * s.b / g, pz = z[0] + cz + sign * R * s.c / g;
        if (_Side(y[0], z[0], y[2], z[2], py, pz) * side_m > 0) _Take_Point(s, py, pz, e);
    }
}

// " + 1.546·z" or " - 0.000·y": the sign of the term stands as the operator,
// so a sum never reads "+ -".
static void _Print_Term(FILE* print, double factor, const char* variable)
{
    Para_Printf(print, " %c %.3lf%s%s", factor < 0 ? '-' : '+', fabs(factor), Protocol_Mult_Dot, variable);
}

static void _Print_Plane(FILE* print, int mode, const Plane& s, const Plane_Extremes& e,
                         double sigma_Rd, bool haz)
{
    Para_Printf(print, "%sSpannungsebene  ", Print_Line_Prefix);
    Para_Printf(print, "╠╬\\x╬r = %.2lf", s.a);
    _Print_Term(print, s.b, "y");
    _Print_Term(print, s.c, "z");
    Para_Printf(print, "\n");
    if (mode == RESULTS_STANDARD) {
        Para_Printf(print,
                    "%smin./max. Normalspannung  ╠╬\\x,max╬r = %.2lf N/mm²,  ╠╬\\x,min╬r = %.2lf "
                    "N/mm²\n",
                    Print_Line_Prefix, e.max, e.min);
        return;
    }
    Para_Printf(print, "%sSpannungsnulllinie  ", Print_Line_Prefix);
    if (s.c != 0) {
        Para_Printf(print, "z = %.2lf", -s.a / s.c);
        _Print_Term(print, -s.b / s.c, "y");
        Para_Printf(print, "\n");
    } else if (s.b != 0) {
        Para_Printf(print, "y = %.2lf", -s.a / s.b);
        _Print_Term(print, 0.0, "z");
        Para_Printf(print, "\n");
    } else {
        Para_Printf(print, " nicht ermittelbar %s\n", Oli_Mark_Note());
    }
    if ((s.c != 0 || s.b != 0) && e.found) {
        const double y1 = e.y_max - s.y_s, z1 = e.z_max - s.z_s;
        const double y2 = e.y_min - s.y_s, z2 = e.z_min - s.z_s;
        Para_Printf(print,
                    "%smaximale Normalspannung bei ╬ty = %.1lf mm, z = %.1lf mm: ╬t╠╬\\x,max╬r = "
                    "%.2lf N/mm²\n",
                    Print_Line_Prefix, y1, z1, e.max);
        Para_Printf(print,
                    "%sminimale Normalspannung bei ╬ty = %.1lf mm, z = %.1lf mm: ╬t╠╬\\x,min╬r = "
                    "%.2lf N/mm²\n",
                    Print_Line_Prefix, y2, z2, e.min);
        Para_Printf(print,
                    "%sBemessungsnormalspannung ╬t╠╬\\Ed╬r = max(|╠╬\\x,max╬r|,|╠╬\\x,min╬r|) = "
                    "%.2lf N/mm²\n",
                    Print_Line_Prefix, std::max(fabs(e.max), fabs(e.min)));
    }
    if (haz)
        Para_Printf(print, "%szulässige Normalspannung  ╠╬\\Rd╬r = f╬\\d╬r (Wärmeeinflusszone) = %.1lf N/mm²\n",
                    Print_Line_Prefix, sigma_Rd);
    else
        Para_Printf(print, "%szulässige Normalspannung  ╠╬\\Rd╬r = f╬\\y╬r/└╬\\M0╬r = %.1lf N/mm²\n",
                    Print_Line_Prefix, sigma_Rd);
}

int Check_Stress_Plane(Position_Record* position, int index, FILE* print, int results_mode,
                       int print_flag)
{
    if (!position || !position->results || index < 0 || index >= position->result_count)
        return CHECK_DONE;
    if (!print_flag) print = nullptr;
    Load_Combination_Result* r = &position->results[index];
    const Profile_Record* p = &position->profile;
    const double sigma_Rd =
        Design_Strength(Section_Resistance_Strength(p, position->gamma_m.gamma_M0), position->gamma_m.gamma_M0);
    const bool detailed = print && results_mode > 0;
    if (detailed) Print_Design_Forces(print, r);
    // The plane holds the normal stresses only; a slender web under shear
    // is refused before them, whatever they are.
    if (Shear_Buckling_Gate(position, r, print, results_mode) != CHECK_DONE) return CHECK_NOT_DONE;
    // Shear forces, torsion and warping have no share in the plane: a
    // combination with them is not verified here.
    const int dropped = Refuse_Dropped_Forces(index, Find_Dropped_Forces(position, index),
                                              1u << DROP_STRESS_PLANE, print, r);
    if (dropped != CHECK_DONE) return dropped;
    if (!(_Force(r->N) || _Moment(r->M_y) || _Moment(r->M_z))) return CHECK_DONE;
    int code = CHECK_DONE;
    Elastic_CT_Check(position, r, print, results_mode, &code);
    const int n = _Collect_Outline(position, &s_outline);
    if (n == OUTLINE_TOO_MANY_POINTS) {
        if (print)
            Para_Printf(print,
                        "%sDer Umriss des Querschnitts hat mehr als %d Punkte  ê  Nachweis nicht geführt %s\n",
                        Print_Line_Prefix, (int)POLYGON_SECTION_MAX_POINTS, Oli_Mark_Error());
        if (First_Verify_Note("stress plane outline too long"))
            Report_Verify_Reason("Lk %d: Spannungsebene: der Umriss des Querschnitts hat mehr als %d Punkte, "
                                 "Nachweis nicht geführt",
                                 index + 1, (int)POLYGON_SECTION_MAX_POINTS);
        return Merged_Check_Code(code, CHECK_NOT_DONE);
    }
    if (n < 0) {
        if (print)
            Para_Printf(print,
                        "%sDer Umriss des Querschnitts ist in dieser Programmversion nicht "
                        "verfügbar  ê  Nachweis nicht geführt %s\n",
                        Print_Line_Prefix, Oli_Mark_Error());
        Note_Missing_Service("der Umriss des Querschnitts");
        return Merged_Check_Code(code, CHECK_NOT_DONE);
    }
    // An outline without a point (an engine that holds no outline of the
    // section) has no stress to find: its maximum is no 0.
    if (n == 0) {
        if (print)
            Para_Printf(print, "%sDer Umriss des Querschnitts hat keinen Punkt  ê  Nachweis nicht geführt %s\n",
                        Print_Line_Prefix, Oli_Mark_Error());
        if (First_Verify_Note("stress plane without outline"))
            Report_Verify_Reason("Lk %d: Spannungsebene: der Umriss des Querschnitts hat keinen Punkt, Nachweis "
                                 "nicht geführt",
                                 index + 1);
        return Merged_Check_Code(code, CHECK_NOT_DONE);
    }
    const Plane s = _Stress_Plane(p, r);
    Plane_Extremes e = {};
    const Coordinates &points = s_outline.points, &arcs = s_outline.arcs;
    for (size_t i = 0; i < (size_t)n; i++) _Take_Point(s, points.y[i], points.z[i], &e);
    for (size_t i = 0; e.found && i + 2 < (size_t)arcs.count; i += 3) _Take_Arc(s, &arcs.y[i], &arcs.z[i], &e);
    const double U_max = Resistance_Ratio(fabs(e.max), sigma_Rd);
    const double U_min = Resistance_Ratio(fabs(e.min), sigma_Rd);
    const double u_max = Stored_Result_Utilisation(r, U_max), u_min = Stored_Result_Utilisation(r, U_min);
    const double U = u_max < 0 || u_min < 0 ? -1.0 : std::max(u_max, u_min);
    if (U > r->U_el || U < 0) r->U_el = U;
    if (print && results_mode >= RESULTS_DETAILED && p->kind == PROFILE_IMPORTED)
        _Print_Outline_Table(print, s, n);
    if (detailed) {
        Alu_HAZ_Record haz;
        _Print_Plane(print, results_mode, s, e, sigma_Rd, Alu_HAZ_of(p, position->gamma_m.gamma_M0, &haz) != 0);
    }
    if (print) _Print_Check_Line(print, "U╬\\╠╬r = ╠╬\\Ed╬r/╠╬\\Rd╬r", r->U_el);
    return r->U_el < 0 ? CHECK_FAILED : code;
}

// ---------------------------------------------------------------------------
// Given section values
// ---------------------------------------------------------------------------

// The forces of the check about the given axes (N, N·mm) and the names of
// those axes.
struct Given_Forces {
    double N, M_eta, M_zeta, V_y, V_z, T_t, T_w, B;
    const char *eta, *zeta;
};

static Given_Forces _Given_Forces(const Position_Record* position, const Load_Combination_Result* r)
{
    const double alpha = position->given_alpha * M_PI / 180;
    const bool turned = fabs(position->given_alpha) > 0.01;
    return {r->N,
            r->M_y * cos(alpha) + r->M_z * sin(alpha),
            r->M_z * cos(alpha) - r->M_y * sin(alpha),
            r->V_y,
            r->V_z,
            r->T_t,
            r->T_w,
            r->B,
            turned ? "┴" : "y",
            turned ? "Ë" : "z"};
}

// The forces of the check above 0.01 (N, N·mm) in kN and kNm: all of them
// in the order of the force line, or (checked) those the check takes, with
// V_y before V_z.
static void _Given_Force_Items(Force_Line* line, const Given_Forces& f, bool checked)
{
    const double V[2] = {checked ? f.V_y : f.V_z, checked ? f.V_z : f.V_y};
    const char* V_name[2] = {checked ? "y" : "z", checked ? "z" : "y"};
    if (fabs(f.N) > PRINTED) Force_Line_Item(line, "N = %s kN", Oli_Force_Text(f.N * 0.001));
    if (fabs(f.M_eta) > PRINTED) Force_Line_Item(line, "M╬\\%s╬r = %s kNm", f.eta, Oli_Force_Text(f.M_eta * 1e-6));
    if (fabs(f.M_zeta) > PRINTED)
        Force_Line_Item(line, "M╬\\%s╬r = %s kNm", f.zeta, Oli_Force_Text(f.M_zeta * 1e-6));
    for (int k = 0; k < 2; k++)
        if (fabs(V[k]) > PRINTED) Force_Line_Item(line, "V╬\\%s╬r = %s kN", V_name[k], Oli_Force_Text(V[k] * 0.001));
    if (fabs(f.T_t) > PRINTED) Force_Line_Item(line, "T╬\\t╬r = %s kNm", Oli_Force_Text(f.T_t * 1e-6));
    if (checked) return;
    if (fabs(f.T_w) > PRINTED) Force_Line_Item(line, "T╬\\ð╬r = %s kNm", Oli_Force_Text(f.T_w * 1e-6));
    if (fabs(f.B) > PRINTED) Force_Line_Item(line, "B = %s kNm²", Oli_Force_Text(f.B * 1e-9));
}

// The forces of the check; with warping forces the note that warping
// torsion is not verified.
static void _Print_Given_Forces(FILE* print, const Given_Forces& f)
{
    Para_Printf(print, "%sSpannungsnachweis für  ", Print_Line_Prefix);
    Force_Line line = Force_Line_Begin(print, 1);
    _Given_Force_Items(&line, f, false);
    Para_Printf(print, "\n");
    if (fabs(f.T_w) > PRINTED || fabs(f.B) > PRINTED)
        Oli_Line_Red_Text(print, "Wölbkrafttorsion wird nicht nachgewiesen");
}

// A force whose section value is missing is not checked: the red note, and
// the force set to 0; the bit of the force when one that counts (above
// 10 N, N·mm) is left out, else 0.
static unsigned _Exclude_Missing(FILE* print, double* force, double value, const char* note,
                                 unsigned bit)
{
    if (!(fabs(*force) > PRINTED) || value >= PRINTED) return 0;
    if (print) Oli_Line_Red_Text(print, note);
    const bool counts = bit == DROP_N || bit == DROP_V_Y || bit == DROP_V_Z ? _Force(*force) : _Moment(*force);
    *force = 0;
    return counts ? bit : 0;
}

static void _Print_Checked_Forces(FILE* print, const Given_Forces& f)
{
    Para_Printf(print, "%sNachweisgrößen  ", Print_Line_Prefix);
    Force_Line line = Force_Line_Begin(print, 1);
    _Given_Force_Items(&line, f, true);
    if (line.items == 1) Para_Printf(print, "nicht vorhanden");
    Para_Printf(print, "\n");
    Para_ClearTabs();
}

// The utilisation u enters the elastic one when larger; one not computable
// is taken at once.
static void _Enter(Load_Combination_Result* r, double u)
{
    if (u < 0 || (r->U_el >= 0 && u > r->U_el)) r->U_el = u;
}

static double _Given_Normal_Stress(const Position_Record* position, const Given_Forces& f,
                                   FILE* print, bool* present)
{
    const double y_p = position->given_y, z_p = position->given_z;
    const bool n = _Force(f.N), m1 = _Moment(f.M_eta), m2 = _Moment(f.M_zeta);
    *present = n || m1 || m2;
    double sigma = 0;
    if (n) sigma += f.N / position->given_A;
    if (m1) sigma += f.M_eta / position->given_I_y * z_p;
    if (m2) sigma -= f.M_zeta / position->given_I_z * y_p;
    if (!print || !*present) return sigma;
    Para_Printf(print, "%sNormalspannung", Print_Line_Prefix);
    Para_Printf(print, " bei %s = %.1lf mm, %s = %.1lf mm", f.eta, y_p, f.zeta, z_p);
    Para_Printf(print, ":  ╠╬\\x╬r = ");
    if (n) Para_Printf(print, "N/A");
    if (m1) {
        if (n) Para_Printf(print, " + ");
        Para_Printf(print, "M╬\\%s╬r/W╬\\%s╬r", f.eta, f.eta);
    }
    if (m2) {
        Para_Printf(print, n || m1 ? " - " : "-");
        Para_Printf(print, "M╬\\%s╬r/W╬\\%s╬r", f.zeta, f.zeta);
    }
    Para_Printf(print, " = %.2lf N/mm²\n", sigma);
    return sigma;
}

// τ of the shear forces (the larger of V_y/A_vy and V_z/A_vz) and of the
// torsion (T_t/W_T). Their signs depend on the point of the section, which
// the given values do not fix: the magnitudes add up, on the safe side.
static double _Given_Shear_Stress(const Position_Record* position, const Given_Forces& f,
                                  FILE* print, bool* present)
{
    const bool vz = _Force(f.V_z), vy = _Force(f.V_y), t = _Moment(f.T_t);
    *present = vz || vy || t;
    const double tau_z = vz ? f.V_z / position->given_A_vz : 0;
    const double tau_y = vy ? f.V_y / position->given_A_vy : 0;
    const double tau_V = fabs(tau_y) > fabs(tau_z) ? tau_y : tau_z;
    const double tau_T = t ? f.T_t / position->given_W_T : 0;
    const double tau = fabs(tau_V) + fabs(tau_T);
    if (!print) return tau;
    if (vz || vy) {
        Para_Printf(print, "%sSchubspannung", Print_Line_Prefix);
        Para_Printf(print, " infolge V");
        Para_Printf(print, ":  ");
        if (vz) Para_Printf(print, "Í╬\\z╬r = V╬\\z╬r / A╬\\vz╬r = %.2lf N/mm²", tau_z);
        if (vz && vy) Para_Printf(print, ",  ");
        if (vy) Para_Printf(print, "Í╬\\y╬r = V╬\\y╬r / A╬\\vy╬r = %.2lf N/mm²", tau_y);
        if (vz && vy)
            Para_Printf(print, ",  Í%s = max(Í╬\\y╬r,Í╬\\z╬r) = %.2lf N/mm²", "╬\\V╬r", tau_V);
        Para_Printf(print, "\n");
    }
    if (t) {
        Para_Printf(print, "%sSchubspannung", Print_Line_Prefix);
        Para_Printf(print, " infolge M╬\\x╬r");
        Para_Printf(print, ":  Í╬\\T╬r = M╬\\x╬r / W╬\\t╬r = %.2lf N/mm²\n", tau_T);
    }
    if ((vz || vy) && t) {
        Para_Printf(print, "%sSchubspannung:", Print_Line_Prefix);
        Para_Printf(print, "  Í = |Í╬\\V╬r| + |Í╬\\T╬r| = %.2lf N/mm²\n", tau);
    }
    return tau;
}

int Check_Given_Section_Values(Position_Record* position, int index, FILE* print,
                               int results_mode, int print_flag)
{
    if (!position || !position->results || index < 0 || index >= position->result_count)
        return CHECK_DONE;
    if (!print_flag) print = nullptr;
    Load_Combination_Result* r = &position->results[index];
    const double gamma = position->gamma_m.gamma_M0;
    const double f_y = Section_Resistance_Strength(&position->profile, gamma);
    const double sigma_Rd = Design_Strength(f_y, gamma);
    const double tau_Rd = Design_Shear_Strength(f_y, gamma);
    const bool detailed = print && results_mode > 0;
    FILE* notes = detailed ? print : nullptr;
    Given_Forces f = _Given_Forces(position, r);
    if (detailed) _Print_Given_Forces(print, f);
    char note[2][120];
    snprintf(note[0], sizeof note[0], "I╬\\%s╬r = 0: Moment M╬\\%s╬r wird nicht nachgewiesen",
             f.eta, f.eta);
    snprintf(note[1], sizeof note[1], "I╬\\%s╬r = 0: Moment M╬\\%s╬r wird nicht nachgewiesen",
             f.zeta, f.zeta);
    // Warping torsion, and a force whose section value is missing, are not
    // checked: the combination is not verified.
    Dropped_Forces dropped = Find_Dropped_Forces(position, index);
    unsigned& missing = dropped.forces[DROP_GIVEN_VALUES];
    missing |= _Exclude_Missing(notes, &f.N, position->given_A, "A = 0: Normalkraft wird nicht nachgewiesen",
                                DROP_N);
    missing |= _Exclude_Missing(notes, &f.M_eta, position->given_I_y, note[0], DROP_M_Y);
    missing |= _Exclude_Missing(notes, &f.M_zeta, position->given_I_z, note[1], DROP_M_Z);
    missing |= _Exclude_Missing(notes, &f.V_y, position->given_A_vy,
                                "A╬\\vy╬r = 0: Querkraft V╬\\y╬r wird nicht nachgewiesen", DROP_V_Y);
    missing |= _Exclude_Missing(notes, &f.V_z, position->given_A_vz,
                                "A╬\\vz╬r = 0: Querkraft V╬\\z╬r wird nicht nachgewiesen", DROP_V_Z);
    missing |= _Exclude_Missing(notes, &f.T_t, position->given_W_T,
                                "W╬\\t╬r = 0: Torsionsmoment T╬\\t╬r wird nicht nachgewiesen", DROP_T_T);
    if (detailed && results_mode != RESULTS_STANDARD) _Print_Checked_Forces(print, f);
    const int refused = Refuse_Dropped_Forces(index, dropped, 1u << DROP_GIVEN_VALUES, print, r);
    if (refused != CHECK_DONE) return refused;

    bool normal = false, shear = false;
    const double sigma = _Given_Normal_Stress(position, f, notes, &normal);
    if (normal) {
        const double U = Stored_Result_Utilisation(r, Resistance_Ratio(fabs(sigma), sigma_Rd));
        _Enter(r, U);
        if (detailed) _Print_Check_Line(print, "U╬\\╠╬r = |╠╬\\x╬r| / ╠╬\\Rd╬r", U);
    }
    const double tau = _Given_Shear_Stress(position, f, notes, &shear);
    if (shear) {
        const double U = Stored_Result_Utilisation(r, Resistance_Ratio(tau, tau_Rd));
        _Enter(r, U);
        if (detailed) {
            Para_Printf(print, "%sNachweis der Schubspannungen", Print_Line_Prefix);
            Para_Printf(print, "  U╬\\Í╬r = |Í| / Í╬\\Rd╬r");
            Para_Printf(print, " = %.3lf  %s  1  %s\n", U, Compare_Sign((float)U, 1), Oli_Mark_Utilisation(U));
        }
    }
    // The equivalent stress wherever both a normal and a shear stress act:
    // sigma_v = (sigma² + 3 tau²)^½ exceeds both (EN 1993-1-1 6.2.1(5)).
    if (normal && shear) {
        const double sigma_v = sqrt(sigma * sigma + 3 * tau * tau);
        if (detailed) {
            Para_Printf(print, "%sVergleichsspannung:", Print_Line_Prefix);
            Para_Printf(print, "  ╠╬\\v╬r = (╠╬\\x╬r² + 3%sÍ²)╬/1/2╬r = %.2lf N/mm²\n", Protocol_Mult_Dot,
                        sigma_v);
        }
        _Enter(r, Stored_Result_Utilisation(r, Resistance_Ratio(sigma_v, sigma_Rd)));
        if (print) _Print_Check_Line(print, "U╬\\╠v╬r = ╠╬\\v,Ed╬r / ╠╬\\Rd╬r", r->U_el);
    }
    return r->U_el < 0 ? CHECK_FAILED : CHECK_DONE;
}
