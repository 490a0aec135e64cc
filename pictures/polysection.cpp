// polysection.cpp - the outline points and the print-list picture of imported
// sections.
// An arc value a of a node is the rise of the arc towards the next node of its
// polygon divided by the chord d; with tan(theta/4) = 2 rise / d the arc spans
// theta = 4 arctan(2 |a|) on a circle of radius R = (d/2) / sin(theta/2),
// whose centre lies to the left of the chord for a > 0 and to its right for
// a < 0. The points live in fixed module buffers: a picture allocates nothing
// for them.
#include "pictures/polysection.h"

#include "ktools/koliplot.h"
#include "ktools/koliplot_arc.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_text.h"
#include "ktools/ravo.h"
#include "lib/ctools_geo.h"
#include "lib/ctools_num.h"
#include "pictures/plotcol.h"
#include "pictures/plotgeom.h"
#include "pictures/profplot.h"
#include "pictures/sectframe.h"
#include "platform/qeltgrft.h"
#include "profile/profil.h"
#include "profile/secmodel.h"
#include "profile/secmodel_draw.h"

#include <climits>
#include <cmath>
#include <cstring>

static const double STRAIGHT_ARC_VALUE = 0.001;   // |a| up to this: a straight edge
static const double SHORTEST_ARC_CHORD = 0.001;   // mm
static const double SMALLEST_ARC_ANGLE = 0.001;   // rad

// The run of nodes being walked: its first node and whether ids tell runs apart.
struct Node_Run {
    const Profile_Record* rec;
    bool by_id;   // an id array was given
    int  first;   // node index of the run's first node
};

// Node i belongs to the run that began at run.first.
static bool _In_Run(const Node_Run& run, int i)
{
    if (i == run.first || !run.by_id) return true;
    const Import_Node* nodes = run.rec->nodes;
    return run.rec->import_kind == 1 && nodes[i].polygon == nodes[run.first].polygon;
}

// Stores one point; false once the buffers are full.
struct Point_Sink {
    double* u;
    double* w;
    int*    id;
    int     n;
    int     room;   // points the buffers hold
};

static bool _Store(Point_Sink& sink, double u, double w, int id)
{
    if (sink.u) sink.u[sink.n] = u;
    if (sink.w) sink.w[sink.n] = w;
    if (sink.id) sink.id[sink.n] = id;
    return ++sink.n < sink.room;
}

// The intermediate points of the arc with value a from node s to node e;
// false once the buffers are full. An arc too short, too flat or without a
// centre leaves the edge straight.
static bool _Store_Arc(Point_Sink& sink, const Import_Node& s, const Import_Node& e, double a, int id)
{
    const double us = Section_Across(s.y), ws = s.z, ue = Section_Across(e.y), we = e.z;
    const double d = hypot(ue - us, we - ws);
    if (d <= SHORTEST_ARC_CHORD) return true;
    const double theta = 4.0 * atan(2.0 * fabs(a));
    if (theta <= SMALLEST_ARC_ANGLE) return true;
    const double R = (d / 2.0) / sin(theta / 2.0);
    double cu, cw;
    if (Intersect_Circles(us, ws, R, ue, we, R, a > 0 ? 1 : 0, &cu, &cw) != 0) return true;
    const int k = Round_To_Int(theta * 15.0 / PI);
    const double delta = (a < 0 ? -theta : theta) / (k + 1);
    const double phi0 = atan2(ws - cw, us - cu);
    for (int m = 1; m <= k; ++m) {
        if (!_Store(sink, cu + R * cos(phi0 + m * delta), cw + R * sin(phi0 + m * delta), id))
            return false;
    }
    return true;
}

// The walk of the nodes and arcs that stores at most room points; room once
// the buffers are full.
static int _Collect(const Profile_Record* rec, double u[], double w[], int id[], int number[], int room)
{
    if (!rec || !rec->nodes || rec->node_count <= 0) return 0;
    const Import_Node* nodes = rec->nodes;
    const int count = rec->node_count;
    const bool polygons = rec->import_kind == 1;
    Node_Run run = {rec, id != nullptr, 0};
    Point_Sink sink = {u, w, id, 0, room};
    for (int i = 0; i < count; ++i) {
        if (!_In_Run(run, i)) run.first = i;
        const int point_id = polygons ? nodes[i].polygon : 0;
        if (number) number[sink.n] = nodes[i].number;
        if (!_Store(sink, Section_Across(nodes[i].y), nodes[i].z, point_id)) return room;
        const double a = nodes[i].r;
        if (fabs(a) <= STRAIGHT_ARC_VALUE) continue;
        // The edge runs to the next node of the polygon, or closes it.
        const int end = i + 1 < count && _In_Run(run, i + 1) ? i + 1 : run.first;
        if (!_Store_Arc(sink, nodes[i], nodes[end], a, point_id)) return room;
    }
    return sink.n;
}

int Collect_Polygon_Section_Points(const Profile_Record* rec, double u[], double w[], int id[],
                                   int number[])
{
    return _Collect(rec, u, w, id, number, POLYGON_SECTION_MAX_POINTS);
}

int Count_Polygon_Section_Points(const Profile_Record* rec)
{
    return _Collect(rec, nullptr, nullptr, nullptr, nullptr, INT_MAX);
}

int Get_Polygon_Section_Points(const Profile_Record* rec, double u[], double w[], int id[],
                               int number[])
{
    if (!rec) return 0;
    return Collect_Polygon_Section_Points(rec, u, w, id, number);
}

// ---- the picture ----------------------------------------------------------------

static const int MARKER_FILLING = 64;
static const double STRAIGHT_LINE_RISE = 0.1;   // mm: a plate line with |f| up to this is straight
static const double SMALLEST_SCALE = 1e-8;
static const double SMALLEST_EXTENT = 1.0;      // mm
static const double SMALLEST_AXIS_ANGLE = 0.1;  // degrees: principal axes drawn beyond it
static const double DEG_TO_RAD = 0.017453292519943295;

// The point list of a picture and its split into solids and holes. A polygon
// has at least one point, so the count lists have a slot for every point and
// no number of polygons can run past them.
struct Point_List {
    double u[POLYGON_SECTION_MAX_POINTS];
    double w[POLYGON_SECTION_MAX_POINTS];
    int    id[POLYGON_SECTION_MAX_POINTS];
    int    number[POLYGON_SECTION_MAX_POINTS];
};
struct Polygon_Set {
    double y[POLYGON_SECTION_MAX_POINTS];
    double z[POLYGON_SECTION_MAX_POINTS];
    int    number[POLYGON_SECTION_MAX_POINTS];
    int    counts[POLYGON_SECTION_MAX_POINTS];   // points of each polygon, in order
    int    polygons;
    int    points;
};

static Point_List  s_points;
static Polygon_Set s_solids;
static Polygon_Set s_holes;

// What one picture works with.
struct Picture {
    const Section_Plot_Desc* desc;
    const Profile_Record*    rec;
    FILE*  file;
    int    options;
    double S;          // mm of section per cm of paper
    double y0, z0;     // origin in picture coordinates
    double angle;      // rotation, degrees
    double ext_u, ext_w;
    int    count;      // points collected
    int    filling;    // of the section areas
};

static void _Clear_Buffers(void)
{
    memset(&s_points, 0, sizeof s_points);
    memset(&s_solids, 0, sizeof s_solids);
    memset(&s_holes, 0, sizeof s_holes);
}

// A node or line number on a filled square of 2 mm of paper in the hole
// colour, so that it stays readable over the section's fill.
static void _Number_Square(const Picture& p, double y, double z, int number, int colour)
{
    char text[16];
    snprintf(text, sizeof text, "%d", number);
    Select_Plot_Colour(Plot_Hole_Colour);
    Grafic_Filled_Rectangle_Centred(y, z, 0.2 * p.S, 0.2 * p.S);
    Select_Plot_Colour(colour);
    Grafic_Text_Centred(y, z, text);
}

// Extents of the section (mm): the line form gives them, the polygon form
// takes the largest coordinates of its points.
static void _Polygon_Extents(Picture& p)
{
    p.ext_u = p.ext_w = 0;
    for (int i = 0; i < p.count; ++i) {
        if (s_points.u[i] > p.ext_u) p.ext_u = s_points.u[i];
        if (s_points.w[i] > p.ext_w) p.ext_w = s_points.w[i];
    }
}

// Opens the picture's own block when the description leaves the scale to it:
// the section fits the room of a text column and the picture height.
static void _Open_Own_Block(Picture& p, double margin, double reduction)
{
    const double s = Choose_Drawing_Scale(p.ext_u, p.ext_w, 15.2 - reduction,
                                          Plot_Max_Height - 0.8 - reduction, 1);
    p.S = 1.0 / s;
    Grafic_Open_Block(p.file, -margin * p.S, p.ext_w + 0.4 * p.S, p.ext_u + 0.4 * p.S,
                      -margin * p.S, s, s, p.angle * DEG_TO_RAD, nullptr);
    Grafic_Set_Colour_Mode(1);
    Grafic_Code_8(6);
    Grafic_Code_7(9);
    Grafic_Set_Pen(1);
    Grafic_Set_Dash_Pattern(0);
    Grafic_Set_Dimension_Style(8);
    Select_Plot_Colour(Plot_Black);
    p.y0 = p.z0 = 0;
    p.angle = 0;
}

// ---- line form ----

// Index of the node with this number (the last one counts), or -1.
static int _Node_Index(const Profile_Record* rec, int number)
{
    for (int i = rec->node_count - 1; i >= 0; --i)
        if (rec->nodes[i].number == number) return i;
    return -1;
}

// Both node indices of a plate line, or false.
static bool _Line_Nodes(const Picture& p, const Import_Line& line, int* a, int* e)
{
    *a = _Node_Index(p.rec, line.a);
    *e = _Node_Index(p.rec, line.b);
    return *a >= 0 && *e >= 0;
}

// The plates through the section model, written into the block in paper cm
// at the block's scale 1/S. Lines with an unknown node are not handed on.
static bool _Plot_Section_Model(const Picture& p)
{
    const Profile_Record* rec = p.rec;
    int known = 0, a, e;
    for (int j = 0; j < rec->line_count; ++j)
        if (_Line_Nodes(p, rec->lines[j], &a, &e)) ++known;
    Section_Model* model = Section_Model_New(rec->node_count, known);
    if (!model) return false;
    for (int i = 0; i < rec->node_count; ++i)
        Section_Model_Set_Node(model, i, rec->nodes[i].y, -rec->nodes[i].z);
    int k = 0;
    for (int j = 0; j < rec->line_count; ++j) {
        const Import_Line& l = rec->lines[j];
        if (!_Line_Nodes(p, l, &a, &e)) continue;
        Section_Model_Set_Line(model, k++, a, e, -l.sagitta, l.t_a, l.t_b, 0, 0, l.r_ar, l.r_er,
                               l.r_al, l.r_el);
    }
    Section_Model_Outlines(model);
    int fr, fg, fb, orr, og, ob;
    Get_Plot_Colour_RGB(p.desc->fill_colour, &fr, &fg, &fb);
    Get_Plot_Colour_RGB(p.desc->outline_colour, &orr, &og, &ob);
    Section_Model_Set_Plot_Style(fr, fg, fb, orr, og, ob, 1, p.filling);
    Section_Model_Plot(Grafic_Get_Stream(), model, 0, 0, (model->y_max - model->y_min) / p.S,
                       (model->z_max - model->z_min) / p.S);
    Section_Model_Free(model);
    return true;
}

// A plate line with the arc rise f as a circle arc: its radius from the chord c
// and the rise, R = (f^2 + c^2/4) / (2|f|), the centre left of the chord for f > 0.
static void _Plate_Arc(const Picture& p, double ya, double za, double ye, double ze, double f)
{
    const double c = hypot(ye - ya, ze - za);
    const double R = (f * f + c * c / 4) / (2 * fabs(f));
    double cy, cz;
    if (Intersect_Circles(ya, za, R, ye, ze, R, f > 0 ? 1 : 0, &cy, &cz) != 0) return;
    const double start = f > 0 ? atan2(za - cz, ya - cy) : atan2(ze - cz, ye - cy);
    const double half = fmin(1.0, c / (2 * R));
    Grafic_Begin_Group();
    Select_Plot_Colour(Plot_Black);
    Grafic_Set_Pen(p.desc->pen);
    Grafic_Arc(cy, cz, 2 * R, start / DEG_TO_RAD, 2 * asin(half) / DEG_TO_RAD);
    Grafic_End_Group();
}

static void _Plot_Line_Form(const Picture& p, bool annotations)
{
    if (!_Plot_Section_Model(p) || p.count <= 0) return;
    const Profile_Record* rec = p.rec;
    for (int j = 0; j < rec->line_count; ++j) {
        const Import_Line& l = rec->lines[j];
        int a, e;
        if (!_Line_Nodes(p, l, &a, &e) || a >= p.count || e >= p.count) continue;
        const double ya = s_points.u[a] + p.y0, za = s_points.w[a] + p.z0;
        const double ye = s_points.u[e] + p.y0, ze = s_points.w[e] + p.z0;
        const double f = l.sagitta;
        const bool arc = fabs(f) > STRAIGHT_LINE_RISE;
        if (p.desc->pen >= 0) {
            if (arc) _Plate_Arc(p, ya, za, ye, ze, f);
            else Plot_Coloured_Line(ya, za, ye, ze, Plot_Black, p.desc->pen);
        }
        if (!annotations || (p.options & POLYGON_NO_NUMBERS)) continue;
        // The number at the chord's middle, or at the arc's apex f to the right of it.
        double ym = (ya + ye) / 2, zm = (za + ze) / 2;
        const double c = hypot(ye - ya, ze - za);
        if (arc && c > 0) {
            ym += f * (ze - za) / c;
            zm -= f * (ye - ya) / c;
        }
        _Number_Square(p, ym, zm, l.number, Plot_Brown);
    }
}

// ---- polygon form ----

static void _Add_Point(Polygon_Set& set, double y, double z, int number, bool starts)
{
    if (starts) set.counts[set.polygons++] = 0;
    set.y[set.points] = y;
    set.z[set.points] = z;
    set.number[set.points] = number;
    ++set.points;
    ++set.counts[set.polygons - 1];
}

// Solid polygons carry falling negative ids, holes rising positive ones; a
// point with the id of the polygon before it continues that polygon.
static void _Split_Polygons(const Picture& p)
{
    int solid_id = 0, hole_id = 0;
    for (int i = 0; i < p.count; ++i) {
        const int id = s_points.id[i];
        const double y = s_points.u[i] + p.y0, z = s_points.w[i] + p.z0;
        if (id < solid_id || (id < 0 && id == solid_id)) {
            _Add_Point(s_solids, y, z, s_points.number[i], id < solid_id);
            solid_id = id;
        } else if (id > hole_id || (id > 0 && id == hole_id)) {
            _Add_Point(s_holes, y, z, s_points.number[i], id > hole_id);
            hole_id = id;
        }
    }
}

static void _Fill_Polygons(const Polygon_Set& set)
{
    for (int k = 0, first = 0; k < set.polygons; first += set.counts[k++])
        Grafic_Filled_Polygon(set.counts[k], &set.y[first], &set.z[first]);
}

static void _Outline_Polygons(const Polygon_Set& set, int colour, int pen)
{
    for (int k = 0, first = 0; k < set.polygons; first += set.counts[k++]) {
        const int n = set.counts[k];
        for (int i = 0; i < n; ++i) {
            const int a = first + i, b = first + (i + 1) % n;
            Plot_Coloured_Line(set.y[a], set.z[a], set.y[b], set.z[b], colour, pen);
        }
    }
}

static void _Plot_Polygon_Form(const Picture& p)
{
    _Split_Polygons(p);
    const double theta = p.angle * DEG_TO_RAD;
    Rotate_Plot_Points(s_solids.points, s_solids.y, s_solids.z, p.y0, p.z0, theta);
    Rotate_Plot_Points(s_holes.points, s_holes.y, s_holes.z, p.y0, p.z0, theta);
    const Section_Plot_Desc* d = p.desc;
    if (d->fill_colour >= 0) {
        Select_Plot_Colour(d->fill_colour);
        Grafic_Set_Filling(p.filling);
        _Fill_Polygons(s_solids);
        Select_Plot_Colour(Plot_Hole_Colour);
        Grafic_Set_Filling(Plot_Hole_Filling);
        _Fill_Polygons(s_holes);
    }
    Select_Plot_Colour(d->outline_colour);
    _Outline_Polygons(s_solids, d->outline_colour, d->pen);
    if (!(p.options & POLYGON_NO_HOLE_LINES)) _Outline_Polygons(s_holes, d->outline_colour, d->pen);
}

// ---- annotations and axes ----

// Numbers of the numbered points of a set; with holes, each hole's sequence
// number at the mean of its numbered points.
static void _Number_Points(const Picture& p, const Polygon_Set& set, bool holes)
{
    for (int k = 0, first = 0; k < set.polygons; first += set.counts[k++]) {
        double sy = 0, sz = 0;
        int numbered = 0;
        for (int i = first; i < first + set.counts[k]; ++i) {
            if (set.number[i] <= 0) continue;
            _Number_Square(p, set.y[i], set.z[i], set.number[i], Plot_Blue);
            sy += set.y[i];
            sz += set.z[i];
            ++numbered;
        }
        if (!holes || numbered == 0) continue;
        char text[16];
        snprintf(text, sizeof text, "%d", k + 1);
        Select_Plot_Colour(Plot_Brown);
        Grafic_Text_Centred(sy / numbered, sz / numbered, text);
    }
}

static void _Annotate(const Picture& p, bool line_form)
{
    if (!(p.options & POLYGON_NO_NUMBERS)) {
        Select_Plot_Colour(Plot_Blue);
        Grafic_Axis_Cross(p.y0, p.z0, "zp", "yp", 0.5, PI / 2);
        if (line_form) {
            for (int i = 0; i < p.count; ++i)
                if (s_points.number[i] > 0)
                    _Number_Square(p, s_points.u[i] + p.y0, s_points.w[i] + p.z0,
                                   s_points.number[i], Plot_Blue);
        } else {
            _Number_Points(p, s_solids, false);
            if (!(p.options & POLYGON_NO_HOLE_LINES)) _Number_Points(p, s_holes, true);
        }
    }
    Select_Plot_Colour(Plot_Black);
    const double offset = 0.3 * p.S;
    Grafic_Dimension_Line(p.y0 - offset, p.z0, p.y0 - offset, p.z0 + p.ext_w, 0.1, -2);
    Grafic_Dimension_Line(p.y0 + p.ext_u, p.z0 - offset, p.y0, p.z0 - offset, 0.1, -2);
}

// A marker dot with its circle and letter.
static void _Marker(const Picture& p, double y, double z, const char* letter)
{
    Grafic_Set_Filling(MARKER_FILLING);
    Select_Plot_Colour(Plot_Green);
    Grafic_Filled_Circle(y, z, 0.1 * p.S);
    Grafic_Arc(y, z, 0.1 * p.S, 0, 360);
    Grafic_Printf(y + 0.15 * p.S, z, 4, 3, "%s", letter);
}

// The axes at the centroid and the markers of the centroid S and the shear centre M.
static void _Axes(const Picture& p, int mode)
{
    const Profile_Record* rec = p.rec;
    const double Py = p.y0 - rec->y_s, Pz = p.z0 + rec->z_s;
    const double alpha = rec->alpha;
    const bool turned = fabs(alpha) > SMALLEST_AXIS_ANGLE;
    Select_Plot_Colour(Plot_Green);
    if (mode == 1) {
        if (turned) {
            Select_Plot_Colour(Plot_Brown);
            Grafic_Axis_Cross(Py, Pz, "Ë", "┴", 0.5, PI / 2 - alpha * DEG_TO_RAD);
        }
        Select_Plot_Colour(Plot_Green);
        Grafic_Axis_Cross(Py, Pz, "z", "y", 0.5, PI / 2);
    } else if (mode == 2) {
        Grafic_Axis_Cross(Py, Pz, "", "", 1.0, turned ? PI / 2 - alpha * DEG_TO_RAD : PI / 2);
    } else if (mode == 3) {
        Grafic_Filled_Circle(Py, Pz, 0.1 * p.S);
    }
    _Marker(p, Py, Pz, "S");
    if (fabs(rec->y_M) > 0.1 || fabs(rec->z_M) > 0.1) _Marker(p, Py - rec->y_M, Pz + rec->z_M, "M");
}

// Collects the points and the extents; false when there is nothing to draw.
static bool _Prepare(Picture& p)
{
    const Profile_Record* rec = p.rec;
    if (!rec || rec->kind != PROFILE_IMPORTED || rec->node_count < 0 || !rec->nodes) return false;
    _Clear_Buffers();
    if (rec->import_kind != 1) {
        if (rec->line_count < 1 || !rec->lines) return false;
        p.count = Collect_Polygon_Section_Points(rec, s_points.u, s_points.w, s_points.id,
                                                 s_points.number);
        p.ext_u = rec->width_imp;
        p.ext_w = rec->height_imp;
    } else {
        if (rec->line_count != 0) return false;
        p.count = Collect_Polygon_Section_Points(rec, s_points.u, s_points.w, s_points.id,
                                                 s_points.number);
        if (p.count <= 0) return false;
        _Polygon_Extents(p);
    }
    return p.ext_u >= SMALLEST_EXTENT && p.ext_w >= SMALLEST_EXTENT;
}

double Plot_Polygon_Section(const Section_Plot_Desc* desc, FILE* file, int options, int axes,
                            int annotations)
{
    if (!desc) return 0.0;
    const double margin = annotations ? 1.0 : 0.4;
    const double reduction = annotations ? 0.6 : 0.0;
    Picture p = {};
    p.desc = desc;
    p.rec = desc->profile;
    p.file = file;
    p.options = options;
    p.S = desc->scale;
    p.y0 = desc->origin_y;
    p.z0 = desc->origin_z;
    p.angle = desc->rotation;
    if (!_Prepare(p)) return desc->scale;
    const bool own_block = p.S < SMALLEST_SCALE;
    if (own_block) {
        if (!file) return desc->scale;
        _Open_Own_Block(p, margin, reduction);
    } else if (axes > 0 || annotations) {
        p.angle = 0;
    }
    Grafic_Begin_Group();
    p.filling = desc->fill_colour != 0 ? Plot_Section_Filling : 0;
    const bool line_form = p.rec->import_kind != 1;
    if (line_form) _Plot_Line_Form(p, annotations != 0);
    else _Plot_Polygon_Form(p);
    if (annotations) _Annotate(p, line_form);
    if (axes > 0) _Axes(p, axes);
    Grafic_End_Group();
    if (own_block) {
        Grafic_End_Block();
        OLI_setYPositionCM(file, 1, -0.5);
    }
    return p.S;
}

double Plot_Polygon_In_Block(const Profile_Record* profile, double ref_y, double ref_z, FILE* print,
                             int options, int axes, int annotations)
{
    Section_Plot_Desc desc;
    if (!Init_Block_Plot_Desc(&desc, profile, ref_y, ref_z)) return 0.0;
    return Plot_Polygon_Section(&desc, print, options, axes, annotations);
}

void Plot_Section_In_Block(const Profile_Record* profile, double ref_y, double ref_z, FILE* print,
                           int polygon, int options, int axes, int annotations)
{
    if (polygon) Plot_Polygon_In_Block(profile, ref_y, ref_z, print, options, axes, annotations);
    else Plot_Profile_In_Block(profile, ref_y, ref_z, print, options, axes, annotations);
}
