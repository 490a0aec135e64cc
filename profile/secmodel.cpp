// secmodel.cpp - the section model, its outlines through the thin-walled
// engine, the models of catalogue profiles by shape letter, the shear areas by
// series code and the four-arc joint of an ellipse.
// A model's nodes lie in one block and its lines in another; the pointer
// arrays address them in order, so the first pointer addresses each block.
#include "profile/secmodel.h"
#include "lib/ctools_num.h"

#include "dwqb/dwqb_calc.h"
#include "dwqb/dwqb_outline.h"
#include "lib/memhelp.h"

#include <cmath>
#include <initializer_list>
#include <vector>

static const double DEG_TO_RAD = 0.017453292519943295;
static const double RAD_TO_DEG = 57.29577951308232;
static const int    ELLIPSE_MAX_STEPS = 100;
static const double ELLIPSE_TOLERANCE = 1e-12;

static void* _Alloc(int count, int size)
{
    if (count <= 0) return nullptr;
    void* block = Mem_Calloc(__FILE__, __LINE__, "section model", count, size);
    if (!block) Memory_Shortage_Abort();
    return block;
}

static void _Free(void* block)
{
    if (block) Mem_Free(__FILE__, __LINE__, "section model", block);
}

// ---- construction -------------------------------------------------------------

Section_Model* Section_Model_New(int node_count, int line_count)
{
    if (node_count < 0 || line_count < 0) return nullptr;
    Section_Model* model = (Section_Model*)_Alloc(1, sizeof(Section_Model));
    model->node_count = node_count;
    model->line_count = line_count;
    Section_Model_Node* nodes = (Section_Model_Node*)_Alloc(node_count, sizeof(Section_Model_Node));
    Section_Model_Line* lines = (Section_Model_Line*)_Alloc(line_count, sizeof(Section_Model_Line));
    model->nodes = (Section_Model_Node**)_Alloc(node_count, sizeof(Section_Model_Node*));
    model->lines = (Section_Model_Line**)_Alloc(line_count, sizeof(Section_Model_Line*));
    for (int i = 0; i < node_count; ++i) model->nodes[i] = &nodes[i];
    for (int i = 0; i < line_count; ++i) model->lines[i] = &lines[i];
    return model;
}

int Section_Model_Set_Node(Section_Model* model, int index, double y, double z)
{
    if (!model || index < 0 || index >= model->node_count) return 0;
    model->nodes[index]->y = y;
    model->nodes[index]->z = z;
    return 1;
}

int Section_Model_Set_Line(Section_Model* model, int index, int a, int b, double sagitta,
                           double t_a, double t_b, double rot_a, double rot_b, double R1,
                           double R2, double R3, double R4)
{
    if (!model || index < 0 || index >= model->line_count) return 0;
    if (a < 0 || a >= model->node_count || b < 0 || b >= model->node_count) return 0;
    Section_Model_Line* line = model->lines[index];
    line->a = a;
    line->b = b;
    line->sagitta = sagitta;
    line->t_a = t_a;
    line->t_b = t_b;
    line->rot_a = rot_a;
    line->rot_b = rot_b;
    line->R1 = R1;
    line->R2 = R2;
    line->R3 = R3;
    line->R4 = R4;
    model->nodes[a]->use_count++;
    model->nodes[b]->use_count++;
    return 1;
}

static void _Free_Outline(Section_Model_Line* line)
{
    _Free(line->outline_y);
    _Free(line->outline_z);
    line->outline_y = line->outline_z = nullptr;
    line->outline_count = 0;
}

void Section_Model_Free(Section_Model* model)
{
    if (!model) return;
    for (int i = 0; i < model->line_count; ++i) _Free_Outline(model->lines[i]);
    if (model->node_count > 0) _Free(model->nodes[0]);
    if (model->line_count > 0) _Free(model->lines[0]);
    _Free(model->nodes);
    _Free(model->lines);
    _Free(model);
}

// ---- outlines ---------------------------------------------------------------

int Section_Model_To_Engine(const Section_Model* model)
{
    DWQB_Free_Geometry();
    for (int i = 0; i < model->node_count; ++i) {
        const Section_Model_Node* node = model->nodes[i];
        if (node->use_count > 0) DWQB_Add_Node(i, node->y, node->z);
    }
    for (int i = 0; i < model->line_count; ++i) {
        const Section_Model_Line* line = model->lines[i];
        DWQB_Line_Props props = {line->t_a, line->t_b, line->sagitta,
                                 line->rot_a * DEG_TO_RAD, line->rot_b * DEG_TO_RAD,
                                 {line->R1, line->R3, line->R2, line->R4}};
        DWQB_Add_Line(i, 0, line->a, line->b, &props);
    }
    return DWQB_Calculate_Invalidate_Key();
}

static bool _Segment_Counts(const DWQB_Outline_Segment* segment)
{
    return (segment->flags & DWQB_SEG_USED) && !(segment->flags & DWQB_SEG_HIDDEN);
}

// Points of one segment: the corners of its polygon but the last
// (DWQB_Outline_Chords), so that the outline the plastic bound and the
// drawing take is the one the section's values are integrated over.
static int _Segment_Points(const DWQB_Outline_Segment* segment)
{
    return DWQB_Outline_Chords(segment);
}

static void _Line_Outline_Points(Section_Model_Line* line, int id)
{
    _Free_Outline(line);
    const DWQB_Outline_Segment* segments = DWQB_Line_Outline(id);
    if (!segments) return;
    int count = 0;
    for (int j = 0; j < DWQB_OUTLINE_SEGMENTS; ++j)
        if (_Segment_Counts(&segments[j])) count += _Segment_Points(&segments[j]);
    if (count == 0) return;
    line->outline_y = (double*)_Alloc(count, sizeof(double));
    line->outline_z = (double*)_Alloc(count, sizeof(double));
    for (int j = 0; j < DWQB_OUTLINE_SEGMENTS; ++j) {
        if (!_Segment_Counts(&segments[j])) continue;
        int k = _Segment_Points(&segments[j]);
        for (int p = 0; p < k; ++p) {
            int n = line->outline_count++;
            DWQB_Outline_Chord_Point(-1.0 + p * 2.0 / k, &segments[j], &line->outline_y[n],
                               &line->outline_z[n]);
        }
    }
}

void Section_Model_Outlines(Section_Model* model)
{
    if (!model) return;
    Section_Model_To_Engine(model);
    bool first = true;
    for (int i = 0; i < model->line_count; ++i) {
        Section_Model_Line* line = model->lines[i];
        _Line_Outline_Points(line, i);
        for (int k = 0; k < line->outline_count; ++k) {
            double y = line->outline_y[k], z = line->outline_z[k];
            if (first) {
                model->y_min = model->y_max = y;
                model->z_min = model->z_max = z;
                first = false;
            }
            model->y_min = fmin(model->y_min, y);
            model->y_max = fmax(model->y_max, y);
            model->z_min = fmin(model->z_min, z);
            model->z_max = fmax(model->z_max, z);
        }
    }
}

// ---- catalogue profiles ---------------------------------------------------------

// One line of a model: node indices, thickness at both ends, end rotations,
// radii R1 to R4 and the arc height.
struct Plate_Line {
    int    a = 0, b = 0;
    double t_a = 0, t_b = 0;
    double rot_a = 0, rot_b = 0;
    double R1 = 0, R2 = 0, R3 = 0, R4 = 0;
    double sagitta = 0;
};

struct Plate_Node {
    double y, z;
};

static Section_Model* _Build(std::initializer_list<Plate_Node> nodes,
                             std::initializer_list<Plate_Line> lines)
{
    Section_Model* model = Section_Model_New((int)nodes.size(), (int)lines.size());
    int i = 0;
    for (const Plate_Node& n : nodes) Section_Model_Set_Node(model, i++, n.y, n.z);
    i = 0;
    for (const Plate_Line& l : lines)
        Section_Model_Set_Line(model, i++, l.a, l.b, l.sagitta, l.t_a, l.t_b, l.rot_a, l.rot_b,
                               l.R1, l.R2, l.R3, l.R4);
    return model;
}

// A sloped flange (slope p percent on its inner face) as a tapered plate whose
// midline turns by phi = atan(p/100)/2: the half thickness at the tip and at the
// web, measured so that the nominal thickness t_f lies at split * lever from
// the tip. Without slope the flange is a plate of constant thickness.
struct Flange_Taper {
    double z_tip, z_web;
    double t_tip, t_web;
    double rho;   // degrees
};

static Flange_Taper _Flange_Taper(double p, double t_f, double lever, double split)
{
    if (p <= 0.0) return {t_f / 2, t_f / 2, t_f, t_f, 0.0};
    double phi = 0.5 * atan(p / 100.0);
    Flange_Taper f;
    f.z_tip = t_f / 2 - split * lever * tan(phi);
    f.z_web = t_f / 2 + (1.0 - split) * lever * tan(phi);
    f.t_tip = 2.0 * f.z_tip / cos(phi);
    f.t_web = 2.0 * f.z_web / cos(phi);
    f.rho = phi * RAD_TO_DEG;
    return f;
}

struct Catalogue_Values {
    double h, b, t_w, t_f;
    double r1, r2, r3;
    double p, q;
    int    series;
};

static Section_Model* _Double_T(const Catalogue_Values& v)
{
    Flange_Taper f = _Flange_Taper(v.p, v.t_f, v.b / 2, 0.5);
    double h = v.h, b = v.b;
    return _Build({{b, f.z_tip}, {b / 2, f.z_web}, {0, f.z_tip},
                   {b, h - f.z_tip}, {b / 2, h - f.z_web}, {0, h - f.z_tip}},
                  {{0, 1, f.t_tip, f.t_web, f.rho, 0, 0, 0, v.r2, v.r1},
                   {2, 1, f.t_tip, f.t_web, -f.rho, 0, v.r2, v.r1},
                   {1, 4, v.t_w, v.t_w, 0, 0, v.r1, v.r1, v.r1, v.r1},
                   {3, 4, f.t_tip, f.t_web, -f.rho, 0, v.r2, v.r1},
                   {5, 4, f.t_tip, f.t_web, f.rho, 0, 0, 0, v.r2, v.r1}});
}

static Section_Model* _Tee(const Catalogue_Values& v)
{
    Flange_Taper f = _Flange_Taper(v.p, v.t_f, v.b / 2, 0.5);
    double h = v.h, b = v.b;
    double taper = v.q > 0.0 ? (h - f.z_web) * 0.01 * v.q : 0.0;
    // The stem tapers to t_w - taper at its tip, and both corners of the tip
    // take the toe radius. Two arcs wider together than the tip would cross
    // (EN 10055 gives r = t/2, and the taper leaves the tip narrower than t),
    // so each is at most half the tip: the tapered faces widen behind the
    // tip, and the arcs end short of its middle.
    double t_tip = v.t_w - taper;
    double r_tip = fmin(v.r3, t_tip / 2);
    return _Build({{b, f.z_tip}, {b / 2, f.z_web}, {0, f.z_tip}, {b / 2, h}},
                  {{0, 1, f.t_tip, f.t_web, f.rho, 0, 0, 0, v.r2, v.r1},
                   {2, 1, f.t_tip, f.t_web, -f.rho, 0, v.r2, v.r1},
                   {1, 3, v.t_w + taper, t_tip, 0, 0, v.r1, r_tip, v.r1, r_tip}});
}

// Series whose channels have the nominal flange thickness in the middle of
// the flange's free width.
static bool _Channel_Split_Half(const Catalogue_Values& v, double lever)
{
    if (lever == 0.0 || v.series == 16) return true;
    return (v.series == 15 || v.series == 54) && v.h > 300.0;
}

// The share of the lever (tip to web midline) at which a channel's flange has
// its nominal thickness: DIN 1026-1 gives it at b/2 from the tip (flanges
// sloped 8 %, h <= 300) and for the deeper channels (5 %) in the middle of the
// flange's free width, (b - t_w)/2 from the tip.
static double _Channel_Split(const Catalogue_Values& v, double lever)
{
    if (lever == 0.0) return 0.5;
    if (_Channel_Split_Half(v, lever)) return (v.b - v.t_w) / 2 / lever;
    return (v.b / 2) / lever;
}

static Section_Model* _Channel(const Catalogue_Values& v)
{
    double lever = v.b - v.t_w / 2;
    double split = _Channel_Split(v, lever);
    Flange_Taper f = _Flange_Taper(v.p, v.t_f, lever, split);
    double h = v.h;
    return _Build({{0, f.z_tip}, {lever, f.z_web}, {lever, h - f.z_web}, {0, h - f.z_tip}},
                  {{0, 1, f.t_tip, f.t_web, -f.rho, 0, v.r2, v.r1},
                   {1, 2, v.t_w, v.t_w, 0, 0, v.r1, v.r1},
                   {2, 3, f.t_web, f.t_tip, 0, f.rho, v.r1, v.r2}});
}

static Section_Model* _Angle(const Catalogue_Values& v)
{
    double t = v.t_w, h = v.h, b = v.b;
    double s2 = v.series == 60 ? v.r2 : 0.0, s3 = v.series == 60 ? v.r3 : 0.0;
    return _Build({{b - t / 2, 0}, {b - t / 2, h - t / 2}, {0, h - t / 2}},
                  {{0, 1, t, t, 0, 0, v.r2, v.r1, s2, s3},
                   {1, 2, t, t, 0, 0, v.r1, v.r2, s3, s2}});
}

static Section_Model* _Rect_Hollow(const Catalogue_Values& v)
{
    double t = v.t_w, h = v.h, b = v.b, ra = v.r2, rb = v.r1;
    return _Build({{b - t / 2, t / 2}, {t / 2, t / 2}, {b - t / 2, h - t / 2}, {t / 2, h - t / 2}},
                  {{1, 0, t, t, 0, 0, ra, ra, rb, rb},
                   {0, 2, t, t, 0, 0, ra, ra, rb, rb},
                   {1, 3, t, t, 0, 0, rb, rb, ra, ra},
                   {3, 2, t, t, 0, 0, rb, rb, ra, ra}});
}

static Section_Model* _Zed(const Catalogue_Values& v)
{
    double h = v.h, b = v.b, t_f = v.t_f;
    return _Build({{b, t_f / 2}, {b / 2, t_f / 2}, {b / 2, h - t_f / 2}, {0, h - t_f / 2}},
                  {{0, 1, t_f, t_f, 0, 0, 0, 0, v.r2, v.r1},
                   {1, 2, v.t_w, v.t_w, 0, 0, 0, v.r1, v.r1},
                   {2, 3, t_f, t_f, 0, 0, v.r1, v.r2}});
}

void Tube_Net_Arcs(double D, double t, double y[2], double z[2], double* sagitta)
{
    y[0] = D - t / 2, z[0] = D / 2;
    y[1] = t / 2, z[1] = D / 2;
    *sagitta = -(D - t) / 2;
}

static Section_Model* _Circle(double D, double t)
{
    double y[2], z[2], s;
    Tube_Net_Arcs(D, t, y, z, &s);
    return _Build({{y[0], z[0]}, {y[1], z[1]}},
                  {{0, 1, t, t, 0, 0, 0, 0, 0, 0, s}, {1, 0, t, t, 0, 0, 0, 0, 0, 0, s}});
}

static Section_Model* _Ellipse(double H, double B, double t)
{
    double a = (H - t) / 2, b = (B - t) / 2, c, o, arc_y, arc_z;
    Ellipse_Four_Arc_Point(a, b, &c, &o, &arc_y, &arc_z);
    return _Build({{B / 2 + c, H / 2 + o}, {B / 2 - c, H / 2 + o},
                   {B / 2 - c, H / 2 - o}, {B / 2 + c, H / 2 - o}},
                  {{0, 1, t, t, 0, 0, 0, 0, 0, 0, -arc_z}, {1, 2, t, t, 0, 0, 0, 0, 0, 0, -arc_y},
                   {2, 3, t, t, 0, 0, 0, 0, 0, 0, -arc_z}, {3, 0, t, t, 0, 0, 0, 0, 0, 0, -arc_y}});
}

Section_Model* Section_Model_from_ProfilData(const ProfilData_Entry* entry)
{
    if (!entry) return nullptr;
    const float* V = entry->values;
    Catalogue_Values v = {V[PV_H], V[PV_B], V[PV_TW], V[PV_TF],
                          fmax(V[PV_R1], 0.0), fmax(V[PV_R2], 0.0), fmax(V[PV_R3], 0.0),
                          V[PV_FLANGE_SLOPE], V[PV_WEB_SLOPE], entry->series};
    switch (entry->shape) {
    case 'D': return _Double_T(v);
    case 'E': return _Ellipse(V[PV_H], V[PV_B], V[PV_TF]);
    case 'F': return _Build({{0, V[PV_H] / 2}, {V[PV_B], V[PV_H] / 2}},
                            {{0, 1, V[PV_H], V[PV_H]}});
    case 'K': return _Circle(V[PV_H], V[PV_TW]);
    case 'L': return _Angle(v);
    case 'R': return _Rect_Hollow(v);
    case 'T': return _Tee(v);
    case 'U': return _Channel(v);
    case 'Z': return _Zed(v);
    default: return nullptr;
    }
}

// ---- ellipse --------------------------------------------------------------------

// F(c) of the four-arc joint: zero where the circle through (b, 0) and the
// circle through (0, a) touch in the ellipse point (c, o).
static double _Arc_Joint_Gap(double a, double b, double c)
{
    double o = a / b * sqrt(fmax(b * b - c * c, 0.0));
    double R1 = ((b - c) * (b - c) + o * o) / (2.0 * (b - c));
    double R2 = (c * c + (a - o) * (a - o)) / (2.0 * (a - o));
    return (c - b + R1) * (o - a + R2) - c * o;
}

// Secant iteration from c = 0.8 b and 0.7 b, each step through the newest
// point and whichever earlier point has the closer F. It stops when that F
// equals the newest one (for a circle F vanishes everywhere and the joint stays
// at 0.7 b), when F or the step is below a relative 1e-12, or after 100 steps;
// c stays inside (0, b), where both circles exist.
void Ellipse_Four_Arc_Point(double a, double b, double* c_out, double* o_out, double* height_y,
                            double* height_z)
{
    double c = 0.7 * b;
    if (a > 0.0 && b > 0.0) {
        const double lo = b * 1e-9, hi = b * (1.0 - 1e-9);
        double c_old = 0.8 * b, f_old = _Arc_Joint_Gap(a, b, c_old);
        double c_prev = c_old, f_prev = f_old;
        double f = _Arc_Joint_Gap(a, b, c);
        for (int step = 0; step < ELLIPSE_MAX_STEPS; ++step) {
            bool older_closer = fabs(f_prev - f) < fabs(f_old - f);
            double c_pair = older_closer ? c_prev : c_old, f_pair = older_closer ? f_prev : f_old;
            if (f_pair == f || fabs(f) <= ELLIPSE_TOLERANCE * a * b) break;
            double c_new = fmin(fmax(c - f * (c - c_pair) / (f - f_pair), lo), hi);
            if (fabs(c_new - c) <= ELLIPSE_TOLERANCE * b) {
                c = c_new;
                break;
            }
            c_prev = c_old;
            f_prev = f_old;
            c_old = c;
            f_old = f;
            c = c_new;
            f = _Arc_Joint_Gap(a, b, c);
        }
    }
    double o = b > 0.0 ? a / b * sqrt(fmax(b * b - c * c, 0.0)) : 0.0;
    if (c_out) *c_out = c;
    if (o_out) *o_out = o;
    if (height_y) *height_y = b - c;
    if (height_z) *height_z = a - o;
}

// ---- parametric models ------------------------------------------------------------

Section_Model* Section_Model_Box_Two_Webs(double h, double b, double t_f, double t_w, double e)
{
    double z1 = t_f / 2, z2 = h - t_f / 2;
    if (e > t_w / 2)
        return _Build({{b, z1}, {b - e, z1}, {e, z1}, {0, z1}, {b, z2}, {b - e, z2}, {e, z2}, {0, z2}},
                      {{0, 1, t_f, t_f}, {1, 2, t_f, t_f}, {2, 3, t_f, t_f},
                       {4, 5, t_f, t_f}, {5, 6, t_f, t_f}, {6, 7, t_f, t_f},
                       {1, 5, t_w, t_w}, {2, 6, t_w, t_w}});
    return _Build({{b, z1}, {0, z1}, {b, z2}, {0, z2}},
                  {{0, 1, t_f, t_f}, {0, 2, t_w, t_w}, {1, 3, t_w, t_w}, {2, 3, t_f, t_f}});
}

Section_Model* Section_Model_Box_Overhang(double h, double b, double t_o, double t_u, double t_w,
                                          double u_o, double u_u)
{
    bool web_ends = u_u > t_u / 2;
    double z_o = t_o / 2, z_u = web_ends ? h - u_u : h - t_u / 2;
    if (u_o <= t_w / 2) {
        double yr = b - t_w / 2, yl = t_w / 2;
        if (!web_ends)
            return _Build({{yr, z_o}, {yl, z_o}, {yr, z_u}, {yl, z_u}},
                          {{0, 1, t_o, t_o}, {0, 2, t_w, t_w}, {1, 3, t_w, t_w}, {2, 3, t_u, t_u}});
        return _Build({{yr, z_o}, {yl, z_o}, {yr, z_u}, {yl, z_u}, {yr, h}, {yl, h}},
                      {{0, 1, t_o, t_o}, {0, 2, t_w, t_w}, {1, 3, t_w, t_w}, {2, 3, t_u, t_u},
                       {2, 4, t_w, t_w}, {3, 5, t_w, t_w}});
    }
    double yr = b - u_o, yl = u_o;
    if (!web_ends)
        return _Build({{b, z_o}, {yr, z_o}, {yl, z_o}, {0, z_o}, {yr, z_u}, {yl, z_u}},
                      {{0, 1, t_o, t_o}, {1, 2, t_o, t_o}, {2, 3, t_o, t_o},
                       {1, 4, t_w, t_w}, {2, 5, t_w, t_w}, {4, 5, t_u, t_u}});
    return _Build({{b, z_o}, {yr, z_o}, {yl, z_o}, {0, z_o}, {yr, z_u}, {yl, z_u}, {yr, h}, {yl, h}},
                  {{0, 1, t_o, t_o}, {1, 2, t_o, t_o}, {2, 3, t_o, t_o},
                   {1, 4, t_w, t_w}, {2, 5, t_w, t_w}, {4, 5, t_u, t_u},
                   {4, 6, t_w, t_w}, {5, 7, t_w, t_w}});
}

// The bottom of one web of the lipped box: the y positions of the piece's
// points in order, with the web's own position among them (web_at), or only
// the web's end when the box has no bottom piece there.
struct Bottom_Piece {
    double y[3];
    int    count;
    int    web_at;
};

Section_Model* Section_Model_Box_Overhang_Lips(double h, double b, double t_o, double t_u,
                                               double t_w, double f, double g, double w)
{
    std::vector<Plate_Node> nodes;
    std::vector<Plate_Line> lines;
    double z_o = t_o / 2, z_u = h - t_u / 2;
    double yr, yl;
    int top_r, top_l;
    if (f > t_w / 2) {
        yr = b - f;
        yl = f;
        nodes = {{b, z_o}, {yr, z_o}, {yl, z_o}, {0, z_o}};
        lines = {{0, 1, t_o, t_o}, {1, 2, t_o, t_o}, {2, 3, t_o, t_o}};
        top_r = 1;
        top_l = 2;
    } else {
        yr = b - t_w / 2;
        yl = t_w / 2;
        nodes = {{yr, z_o}, {yl, z_o}};
        lines = {{0, 1, t_o, t_o}};
        top_r = 0;
        top_l = 1;
    }
    Bottom_Piece right, left;
    if (g > t_w / 2 && w > g + t_w / 2) {
        right = {{yr + g, yr, yr + g - w}, 3, 1};
        left = {{yl - g + w, yl, yl - g}, 3, 1};
    } else if (g > t_w / 2) {
        right = {{yr + g, yr, 0}, 2, 1};
        left = {{yl, yl - g, 0}, 2, 0};
    } else if (w > t_w) {
        right = {{yr, yr - w, 0}, 2, 0};
        left = {{yl + w, yl, 0}, 2, 1};
    } else {
        right = {{yr, 0, 0}, 1, 0};
        left = {{yl, 0, 0}, 1, 0};
    }
    bool open_ended = right.count == 1;
    double z_end = open_ended ? h : z_u;
    for (const Bottom_Piece* piece : {&right, &left}) {
        int first = (int)nodes.size();
        for (int k = 0; k < piece->count; ++k) nodes.push_back({piece->y[k], z_end});
        for (int k = 0; k + 1 < piece->count; ++k)
            lines.push_back({first + k, first + k + 1, t_u, t_u});
        int top = piece == &right ? top_r : top_l;
        lines.push_back({top, first + piece->web_at, t_w, t_w});
    }
    Section_Model* model = Section_Model_New((int)nodes.size(), (int)lines.size());
    for (int i = 0; i < (int)nodes.size(); ++i) Section_Model_Set_Node(model, i, nodes[i].y, nodes[i].z);
    for (int i = 0; i < (int)lines.size(); ++i) {
        const Plate_Line& l = lines[i];
        Section_Model_Set_Line(model, i, l.a, l.b, 0, l.t_a, l.t_b, 0, 0, 0, 0, 0, 0);
    }
    return model;
}

Section_Model* Section_Model_I_Unequal(double h, double b_top, double b_bottom, double t_top,
                                       double t_bottom, double t_w)
{
    double m = fmax(b_top, b_bottom) / 2, z1 = t_top / 2, z2 = h - t_bottom / 2;
    return _Build({{m + b_top / 2, z1}, {m, z1}, {m - b_top / 2, z1},
                   {m + b_bottom / 2, z2}, {m, z2}, {m - b_bottom / 2, z2}},
                  {{0, 1, t_top, t_top}, {1, 2, t_top, t_top}, {1, 4, t_w, t_w},
                   {3, 4, t_bottom, t_bottom}, {4, 5, t_bottom, t_bottom}});
}

Section_Model* Section_Model_Rect_Hollow(double h, double b, double t_f, double t_w)
{
    double yr = b - t_w / 2, yl = t_w / 2, z1 = t_f / 2, z2 = h - t_f / 2;
    return _Build({{yr, z1}, {yl, z1}, {yr, z2}, {yl, z2}},
                  {{0, 1, t_f, t_f}, {0, 2, t_w, t_w}, {1, 3, t_w, t_w}, {2, 3, t_f, t_f}});
}

Section_Model* Section_Model_Channel(double h, double b, double t_f, double t_w)
{
    double yr = b - t_w / 2, z1 = t_f / 2, z2 = h - t_f / 2;
    return _Build({{yr, z1}, {0, z1}, {yr, z2}, {0, z2}},
                  {{0, 1, t_f, t_f}, {0, 2, t_w, t_w}, {2, 3, t_f, t_f}});
}

Section_Model* Section_Model_Tee(double h, double b, double t_f, double t_w)
{
    return _Build({{b, t_f / 2}, {b / 2, t_f / 2}, {0, t_f / 2}, {b / 2, h}},
                  {{0, 1, t_f, t_f}, {1, 2, t_f, t_f}, {1, 3, t_w, t_w}});
}

Section_Model* Section_Model_Angle(double h, double b, double t_h, double t_v)
{
    return _Build({{b - t_v / 2, 0}, {b - t_v / 2, h - t_h / 2}, {0, h - t_h / 2}},
                  {{0, 1, t_v, t_v}, {1, 2, t_h, t_h}});
}

Section_Model* Section_Model_Zed(double h, double b, double t_f, double t_w)
{
    return _Build({{b, t_f / 2}, {b / 2, t_f / 2}, {b / 2, h - t_f / 2}, {0, h - t_f / 2}},
                  {{0, 1, t_f, t_f}, {1, 2, t_w, t_w}, {2, 3, t_f, t_f}});
}

Section_Model* Section_Model_Ellipse(double H, double B, double t)
{
    if (H != B) return _Ellipse(H, B, t);
    return _Circle(H, t);
}

Section_Model* Section_Model_Flat(double h, double b)
{
    return _Build({{b / 2, 0}, {b / 2, h}}, {{0, 1, b, b}});
}
