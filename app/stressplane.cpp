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
// A polygon section's extremes are at its vertices.
// Given section values: σx at the one given point, τ from the shear areas
// and the torsion modulus, σv = (σx² + 3 τ²)^½ (EN 1993-1-1 6.2.1(5)).
// The outline buffers are refilled for every check.
#include "app/stressplane.h"

#include "app/lcparts.h"
#include "app/lcresult.h"
#include "app/position.h"
#include "app/verihooks.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "lib/ctools_geo.h"
#include "lib/ctools_num.h"
#include "pictures/polysection.h"
#include "platform/qeltgrft.h"
#include "profile/alhaz.h"
#include "profile/material.h"
#include "verify/verifyprot.h"

#include <algorithm>
#include <cmath>
#include <vector>

static double s_outline_y[STRESS_PLANE_POINTS];
static double s_outline_z[STRESS_PLANE_POINTS];

// The arcs of the outline, three points each: first end, a point between,
// second end (the same coordinates as the outline points).
enum { OUTLINE_ARCS = 2000 };
struct Outline_Arcs {
    double y[3 * OUTLINE_ARCS], z[3 * OUTLINE_ARCS];
    int    count;
};
static Outline_Arcs s_arcs;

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
static const double MIN_SAGITTA = 0.001;   // mm
static const double MIN_CHORD = 0.001;     // mm
static const double MIN_ANGLE = 0.001;     // rad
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

static void _Add_Arc(Outline_Arcs* arcs, const double y[3], const double z[3])
{
    if (!arcs || arcs->count >= OUTLINE_ARCS) return;
    for (int j = 0; j < 3; j++) {
        arcs->y[3 * arcs->count + j] = y[j];
        arcs->z[3 * arcs->count + j] = z[j];
    }
    arcs->count++;
}

// Moves the points (and the arcs with them) so that the points' largest y and
// smallest z become 0 and turns cm into mm.
static void _Place_Outline(double* y, double* z, int n, Outline_Arcs* arcs)
{
    if (n <= 0) return;
    const double y_max = Max_Value(n, y), z_min = Min_Value(n, z);
    for (int i = 0; i < n; i++) {
        y[i] = (y[i] - y_max) * 10;
        z[i] = (z[i] - z_min) * 10;
    }
    for (int i = 0; arcs && i < 3 * arcs->count; i++) {
        arcs->y[i] = (arcs->y[i] - y_max) * 10;
        arcs->z[i] = (arcs->z[i] - z_min) * 10;
    }
}

// The outer circle of a round bar or a tube (radius R about the centroid,
// mm) as arcs of equal angles.
static void _Circle_Arcs(const Profile_Record* p, Outline_Arcs* arcs)
{
    const double R = p->h / 2;
    for (int k = 0; k < CIRCLE_ARCS; k++) {
        double y[3], z[3];
        for (int j = 0; j < 3; j++) {
            const double phi = M_PI * (2 * k + j) / CIRCLE_ARCS;
            y[j] = p->y_s + R * cos(phi);
            z[j] = p->z_s + R * sin(phi);
        }
        _Add_Arc(arcs, y, z);
    }
}

static const Import_Node* _Node_Numbered(const Profile_Record* p, int number)
{
    for (int i = 0; i < p->node_count; i++)
        if (p->nodes[i].number == number) return &p->nodes[i];
    return nullptr;
}

// The points inside the arc of a line with a sagitta s over its chord c:
// the central angle θ = 4 atan(|s| / (c/2)), the radius R = (c/2) / sin(θ/2),
// the centre where the circles of radius R about both ends meet on the side
// of the sagitta, and Round_To_Int(θ 15/π) points in steps of θ/(n + 1)
// from the end a; the arc itself into arcs (may be null).
static int _Arc_Points(const Profile_Record* p, const Import_Line& l, double* y, double* z, int n,
                       int max_points, Outline_Arcs* arcs)
{
    const Import_Node* a = _Node_Numbered(p, l.a);
    const Import_Node* b = _Node_Numbered(p, l.b);
    if (!a || !b) return n;
    const double chord = hypot(b->y - a->y, b->z - a->z);
    if (chord < MIN_CHORD) return n;
    const double theta = 4 * atan(fabs(l.sagitta) / (chord / 2));
    if (theta < MIN_ANGLE) return n;
    const double R = (chord / 2) / sin(theta / 2);
    double y_c, z_c;
    if (Intersect_Circles(a->y, a->z, R, b->y, b->z, R, l.sagitta < 0 ? 1 : 0, &y_c, &z_c) != 0)
        return n;
    const int count = Round_To_Int(theta * 15 / M_PI);
    const double start = atan2(a->z - z_c, a->y - y_c);
    const double step = (l.sagitta > 0 ? -theta : theta) / (count + 1);
    const double mid = start + step * (count + 1) / 2;
    const double arc_y[3] = {a->y, y_c + R * cos(mid), b->y}, arc_z[3] = {a->z, z_c + R * sin(mid), b->z};
    _Add_Arc(arcs, arc_y, arc_z);
    for (int k = 1; k <= count && n < max_points; k++) {
        y[n] = y_c + R * cos(start + k * step);
        z[n] = z_c + R * sin(start + k * step);
        n++;
    }
    return n;
}

// The outline points and, where arcs is not null, its arcs.
static int _Collect_Outline(const Position_Record* position, double* y, double* z, int max_points,
                            Outline_Arcs* arcs)
{
    const Profile_Record* p = &position->profile;
    const Verify_Services* s = Get_Verify_Services();
    int n = 0;
    if (arcs) arcs->count = 0;
    if (p->kind == PROFILE_PARAMETRIC && p->type == PROFILE_ROUND) {
        const double r = 0.05 * p->h;   // cm
        for (int k = 0; k < ROUND_BAR_POINTS && n < max_points; k++, n++) {
            y[n] = r * sin(k * M_PI / 16);
            z[n] = r * cos(k * M_PI / 16);
        }
        _Place_Outline(y, z, n, nullptr);
        if (arcs) _Circle_Arcs(p, arcs);
    } else if (p->kind != PROFILE_IMPORTED) {
        if (!s->sample_section_contour) return -1;
        n = s->sample_section_contour(y, z, max_points);
        if (n < 0) n = 0;
        if (n > max_points) n = max_points;
        if (arcs && s->sample_section_arcs)
            arcs->count = std::max(0, std::min((int)OUTLINE_ARCS, s->sample_section_arcs(arcs->y, arcs->z, OUTLINE_ARCS)));
        _Place_Outline(y, z, n, arcs);
        // A tube's outline is its exact circle (the engine's ring is a polygon).
        if (arcs && p->type == PROFILE_TUBE) _Circle_Arcs(p, arcs);
    } else if (p->import_kind == 0 || p->line_count > 0) {
        for (int i = 0; i < p->node_count && n < max_points; i++, n++) {
            y[n] = p->nodes[i].y;
            z[n] = p->nodes[i].z;
        }
        for (int i = 0; p->import_kind == 0 && i < p->line_count; i++) {
            if (fabs(p->lines[i].sagitta) > MIN_SAGITTA)
                n = _Arc_Points(p, p->lines[i], y, z, n, max_points, arcs);
        }
    } else {
        if (!s->get_polygon_section_points) return -1;
        // The polygons' nodes with their arcs broken into chords: room for as
        // many points as the collection writes, of which the first max_points
        // are kept. The picture library's y grows to the right.
        const size_t room = (size_t)std::max((int)POLYGON_SECTION_MAX_POINTS, max_points);
        std::vector<double> all_y(room), all_z(room);
        n = s->get_polygon_section_points(p, all_y.data(), all_z.data(), nullptr, nullptr);
        n = std::max(0, std::min(n, max_points));
        for (int i = 0; i < n; i++) {
            y[i] = -all_y[(size_t)i];
            z[i] = all_z[(size_t)i];
        }
    }
    return n;
}

int Stress_Plane_Outline(const Position_Record* position, double* y, double* z, int max_points)
{
    return _Collect_Outline(position, y, z, max_points, nullptr);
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
        const double y = s_outline_y[i], z = s_outline_z[i];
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
    const int n = _Collect_Outline(position, s_outline_y, s_outline_z, STRESS_PLANE_POINTS, &s_arcs);
    if (n < 0) {
        if (print)
            Para_Printf(print,
                        "%sDer Umriss des Querschnitts ist in dieser Programmversion nicht "
                        "verfügbar  ê  Nachweis nicht geführt %s\n",
                        Print_Line_Prefix, Oli_Mark_Error());
        Note_Missing_Service("der Umriss des Querschnitts");
        return Merged_Check_Code(code, CHECK_NOT_DONE);
    }
    const Plane s = _Stress_Plane(p, r);
    Plane_Extremes e = {};
    for (int i = 0; i < n; i++) _Take_Point(s, s_outline_y[i], s_outline_z[i], &e);
    for (int i = 0; e.found && i < s_arcs.count; i++) _Take_Arc(s, &s_arcs.y[3 * i], &s_arcs.z[3 * i], &e);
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
