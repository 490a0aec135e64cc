// profpic.cpp - the parts of the profile weld report that show the connection
// itself: the cross-section picture with the seams, their numbers and end
// points drawn over the profile ("Berechnungsquerschnitt") with the list of
// the seams beside or below it, the plain seam list of a report without the
// picture, and the list of the end-point coordinates.
// Picture coordinates are mm of the section: the abscissa of a point is
// x_ref - y (the section's y axis points to the left), the ordinate its z'
// downwards from the top edge; an angle is drawn lying on its long leg, so
// its points are exchanged first. The picture scale S is that of
// Plot_Cross_Section, mm of the section per cm of paper: margins, point
// circles and text offsets are fractions of one cm of paper, S times them.
// Only seams that entered the table (exists) with a number are shown; the
// lists run in the order of the seam numbers.
#include "connections/profpic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "connections/weldrec.h"
#include "ktools/koliplot.h"
#include "ktools/koliplot_arc.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_text.h"
#include "ktools/koliwrt.h"
#include "lib/ctools_poly.h"
#include "pictures/plotcol.h"
#include "pictures/profoutl.h"
#include "pictures/profplot.h"
#include "platform/qeltgrft.h"

static const double INDENT = 0.3;          // cm, the indent of a detailed block
static const double TAB_UNIT = 0.3;        // cm, the step of the end-point list's tabs
static const double PICTURE_ROOM = 7.0;    // cm kept free on the page for the picture
static const int    PICTURE_HEIGHT = 7;    // cm at least for the picture's height
static const double LIST_GAP = 1.2;        // cm between the picture and the list beside it
static const double LIST_LIMIT = 13.0;     // cm: a list starting further right goes below
static const double MARGIN = 0.4;          // cm of paper around the picture
static const double POINT_RADIUS = 0.05;   // cm of paper
static const double TEXT_GAP = 0.05;       // cm of paper between a text and its line or point
static const double CLEARANCE = 0.02;      // cm of paper a text keeps from anything else
// A digit of the picture's texts (body text, 96 characters on 17 cm): its
// width with some room and its height over the baseline, cm of paper.
static const double DIGIT_WIDTH = 0.19;
static const double DIGIT_HEIGHT = 0.22;
// Reach of the centroid's axis cross and its labels about the centroid, cm
// of paper: arrows of 0.5 cm to the left (y) and downwards (z), "S" right.
static const double AXES_LEFT = 0.8, AXES_RIGHT = 0.45, AXES_UP = 0.35, AXES_DOWN = 0.8;
static const int    SEAM_FILLING = 64;
static const int    SEAM_TEXT_SIZE = 10;   // size code of the texts in the seam block
static const int    PEN_MIN = 2, PEN_MAX = 5;
// Half the width of the widest seam pen (5: 1 mm), cm of paper: what a
// seam line takes beside its axis when texts are laid out.
static const double HALF_PEN_WIDTH = 0.05;
static const unsigned TAB_CM = 1;          // tab unit flag of the seam lists
static const unsigned TAB_STEPS = 2;       // tab unit flag of the end-point list
static const double SMALL = 0.001;

static const char* _Label(const Profile_Weld_Connection* connection, const Profile_Weld_Table* table)
{
    if (table->label) return table->label;
    return connection->task < 0 ? "Linie" : "Naht";
}

// A seam the report shows: in the table, and numbered (the ring always is).
static bool _Shown(const Profile_Weld_Table* table, int slot, int type)
{
    const Profile_Weld_Seam& s = table->seam[slot];
    return s.exists && s.l > SMALL && (s.number > 0 || Profile_Weld_Ring(type));
}

static int _Shown_Number(const Profile_Weld_Table* table, int slot, int type)
{
    return Profile_Weld_Ring(type) ? 1 : table->seam[slot].number;
}

static bool _Point_Used(const Profile_Weld_Seam& s, int j) { return s.point_z[j] > -SMALL; }

// The partner's slot of a seam that half symmetry refers to it, else -1.
static int _Mirror_Partner(const Profile_Weld_Table* table, int slot)
{
    const int m = table->seam[slot].mirror_of;
    if (!table->half_symmetry || m < 0 || m >= PROFWELD_SLOTS || m == slot) return -1;
    return m;
}

// The shown seams in the order of their numbers (equal numbers by slot).
static int _Seams_By_Number(const Profile_Weld_Table* table, int type, int slots[PROFWELD_SLOTS])
{
    int n = 0;
    for (int k = 0; k < PROFWELD_SLOTS; k++)
        if (_Shown(table, k, type)) slots[n++] = k;
    std::stable_sort(slots, slots + n, [table, type](int a, int b) {
        return _Shown_Number(table, a, type) < _Shown_Number(table, b, type);
    });
    return n;
}

// The rest of a seam's list line after its label: the partner under half
// symmetry, else throat and effective length.
static void _Seam_Values(FILE* file, const Profile_Weld_Table* table, int slot, int type,
                         const char* label)
{
    const int partner = _Mirror_Partner(table, slot);
    if (partner >= 0) {
        Para_Printf(file, "╬tsiehe %s %d\n", label, _Shown_Number(table, partner, type));
        return;
    }
    const Profile_Weld_Seam& s = table->seam[slot];
    Para_Printf(file, "╬ta╬\\w╬r = %.1lf mm", s.a);
    Para_Printf(file, "╬tl╬\\w╬r = %.1lf mm", s.l);
    Para_Printf(file, "\n");
}

// One line per shown seam in number order: label and number (after a tab
// when the list stands beside the picture), then its values.
static void _Seam_Lines(const Profile_Weld_Connection* connection, const Profile_Weld_Table* table,
                        FILE* file, bool beside_picture)
{
    const int type = connection->profile.type;
    const char* label = _Label(connection, table);
    int slots[PROFWELD_SLOTS];
    const int n = _Seams_By_Number(table, type, slots);
    for (int k = 0; k < n; k++) {
        Para_Printf(file, beside_picture ? "%s╬t%s %d: " : "%s%s %d: ", Print_Line_Prefix, label,
                    _Shown_Number(table, slots[k], type));
        _Seam_Values(file, table, slots[k], type, label);
    }
}

// ---------------------------------------------------------------------------
// Picture geometry
// ---------------------------------------------------------------------------

// The abscissa of the seams' y = 0 in the picture (the web axis of I-like
// profiles, the centre of bars and tubes, the back of channels).
static double _X_Ref(const Profile_Record* p)
{
    if (Profile_Is_I_Like(p->type)) return std::max(p->b_fo, p->b_fu) / 2;
    switch (p->type) {
    case PROFILE_FLAT: return p->t_w / 2;
    case PROFILE_ROUND:
    case PROFILE_TUBE: return p->h / 2;
    case PROFILE_ANGLE: return -p->z_s;
    case PROFILE_C:
    case PROFILE_U: return -p->y_s;
    case PROFILE_RECT_HOLLOW:
    case PROFILE_T:
    case PROFILE_Z:
    case PROFILE_HALF_I: return p->b_fo / 2;
    default: return 0.0;
    }
}

// The point (y, z') of the table as drawn: y after the exchange of an angle's
// coordinates, and its picture abscissa x and ordinate z.
struct Picture_Point {
    double y, x, z;
};

static Picture_Point _Picture_Of(const Profile_Record* p, double y, double z_prime)
{
    if (p->type == PROFILE_ANGLE) {
        const double y_new = z_prime - (p->h + p->z_s);
        z_prime = p->b_fo + p->y_s + y;
        y = y_new;
    }
    return {y, _X_Ref(p) - y, z_prime};
}

// Pen of a seam line: the throat as drawn in mm of paper, a·10/S, cut to
// whole numbers within 2 .. 5 (pen 2 is 0.35 mm, pen 5 1.0 mm wide), so that
// a thick seam of a large picture is drawn thicker than a thin one, and the
// seams of an ordinary picture (a = 10 mm at 1:10: 1 mm of paper) leave the
// profile's outline visible beside them.
static int _Seam_Pen(double S, double a)
{
    const double pen = std::floor(10.0 * a / S);
    if (!(pen >= PEN_MIN)) return PEN_MIN;
    return pen > PEN_MAX ? PEN_MAX : (int)pen;
}

// The slots drawn in the first pass (the lines along z of flanged profiles),
// so that the seams along y lie over them.
static bool _First_Pass_Slot(int slot)
{
    return slot == 2 || slot == 6 || (slot >= 8 && slot <= 11);
}

// ---------------------------------------------------------------------------
// Placing the texts
// ---------------------------------------------------------------------------
// Every number and point index is a box of digits that must stand clear of
// every seam line, every point and every other text, and of the centroid's
// axis cross. A seam's number stands on the outward side of its line (away
// from the steel it welds: the side where a probe beside the line's middle
// lies outside the profile's outline), at the middle or, when that place is
// taken, further along the line; a point index stands on the same side just
// inside the seam's end or, where the seam is too short for it beside its
// number, just beyond the end. The first free place of such a list wins;
// with none free the one that covers least. All lengths are mm of the section (the
// block's unit), the paper's cm times S.

struct Text_Box {
    double x0, z0, x1, z1;
};

static bool _Boxes_Overlap(const Text_Box& a, const Text_Box& b)
{
    return a.x0 < b.x1 && b.x0 < a.x1 && a.z0 < b.z1 && b.z0 < a.z1;
}

static Text_Box _Box_Around(double x, double z, double w, double h)
{
    return {x - w / 2, z - h / 2, x + w / 2, z + h / 2};
}

// A seam as drawn: its used points and, with two of them, its line from
// point line[0] to point line[1] with the unit vector u along it and the
// unit normal n pointing away from the steel.
struct Seam_Shape {
    int           slot;
    int           used[PROFWELD_POINTS];
    Picture_Point point[PROFWELD_POINTS];
    int           line[2];   // indices of the line's points; -1: no line
    Picture_Point anchor;    // the seam's place, for a seam without its line
    double        ux, uz, nx, nz, half_pen;
    double        number_x, number_z;   // centre of the number's box
    double        index_x[PROFWELD_POINTS], index_z[PROFWELD_POINTS];
};

struct Picture_Layout {
    double                S;
    std::vector<Text_Box> taken;   // lines, points, axes and placed texts
    int                   n_outline;
    double                outline_x[PROFILE_OUTLINE_MAX], outline_z[PROFILE_OUTLINE_MAX];
    double                centre_x, centre_z;
};

// The area of everything taken that the box (kept CLEARANCE off) covers.
static double _Covered(const Picture_Layout& L, const Text_Box& b)
{
    const double c = CLEARANCE * L.S;
    const Text_Box grown = {b.x0 - c, b.z0 - c, b.x1 + c, b.z1 + c};
    double area = 0.0;
    for (const Text_Box& t : L.taken)
        if (_Boxes_Overlap(grown, t))
            area += (std::min(grown.x1, t.x1) - std::max(grown.x0, t.x0)) *
                    (std::min(grown.z1, t.z1) - std::max(grown.z0, t.z0));
    return area;
}

// The first free box of the candidates' centres (w by h), else the one that
// covers least; the box chosen is taken.
static void _Place(Picture_Layout* L, const double cx[], const double cz[], int n, double w,
                   double h, double* x, double* z)
{
    int chosen = 0;
    double least = -1.0;
    for (int k = 0; k < n; k++) {
        const double covered = _Covered(*L, _Box_Around(cx[k], cz[k], w, h));
        if (least < 0.0 || covered < least) least = covered, chosen = k;
        if (covered <= 0.0) break;
    }
    *x = cx[chosen];
    *z = cz[chosen];
    L->taken.push_back(_Box_Around(*x, *z, w, h));
}

static bool _Inside_Steel(const Picture_Layout& L, double x, double z)
{
    return L.n_outline > 2 && Point_In_Polygon(L.n_outline, L.outline_x, L.outline_z, x, z) == 1;
}

// The normal of the line pointing away from the steel: towards the side
// whose probe lies outside the outline, else away from the picture's centre.
static void _Outward_Normal(const Picture_Layout& L, Seam_Shape* g)
{
    const Picture_Point& a = g->point[g->line[0]];
    const Picture_Point& b = g->point[g->line[1]];
    const double mx = (a.x + b.x) / 2, mz = (a.z + b.z) / 2, probe = 0.5;
    g->nx = -g->uz;
    g->nz = g->ux;
    const bool here = _Inside_Steel(L, mx + probe * g->nx, mz + probe * g->nz);
    const bool there = _Inside_Steel(L, mx - probe * g->nx, mz - probe * g->nz);
    bool flip = here && !there;
    if (here == there) flip = (mx - L.centre_x) * g->nx + (mz - L.centre_z) * g->nz < 0;
    if (flip) g->nx = -g->nx, g->nz = -g->nz;
}

// Extent of a w by h box along the unit vector (vx, vz).
static double _Extent(double vx, double vz, double w, double h)
{
    return std::fabs(vx) * w + std::fabs(vz) * h;
}

static void _Place_Number(Picture_Layout* L, Seam_Shape* g, int number)
{
    const double S = L->S;
    const double w = (number > 9 ? 2 : 1) * DIGIT_WIDTH * S, h = DIGIT_HEIGHT * S;
    double cx[16], cz[16];
    int n = 0;
    if (g->line[0] < 0) {   // a seam without its line: around its point
        const Picture_Point& q = g->anchor;
        const double r = POINT_RADIUS * S + TEXT_GAP * S;
        const double d[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& v : d)
            cx[n] = q.x + v[0] * (r + w / 2), cz[n++] = q.z + v[1] * (r + h / 2);
    } else {
        const Picture_Point& a = g->point[g->line[0]];
        const Picture_Point& b = g->point[g->line[1]];
        const double off = std::max(POINT_RADIUS * S, g->half_pen) + TEXT_GAP * S +
                           _Extent(g->nx, g->nz, w, h) / 2;
        const double along[5] = {0.5, 0.35, 0.65, 0.2, 0.8};
        for (int side = 1; side >= -1; side -= 2)
            for (double t : along) {
                cx[n] = a.x + t * (b.x - a.x) + side * off * g->nx;
                cz[n++] = a.z + t * (b.z - a.z) + side * off * g->nz;
            }
    }
    _Place(L, cx, cz, n, w, h, &g->number_x, &g->number_z);
}

// The index of point j: beside the line's end on the outward side, inside
// the seam or beyond its end; points off the line (and those of the ring)
// around themselves, the first place away from (ox, oz).
static void _Place_Index(Picture_Layout* L, Seam_Shape* g, int j, double ox, double oz)
{
    const double S = L->S;
    const double w = DIGIT_WIDTH * S, h = DIGIT_HEIGHT * S;
    const double r = POINT_RADIUS * S + TEXT_GAP * S;
    const Picture_Point& q = g->point[j];
    double cx[16], cz[16];
    int n = 0;
    const int end = g->line[0] == j ? 0 : g->line[1] == j ? 1 : -1;
    if (end >= 0) {
        const double ux = end == 0 ? g->ux : -g->ux, uz = end == 0 ? g->uz : -g->uz;
        const double a = r + _Extent(ux, uz, w, h) / 2;
        const double off = std::max(POINT_RADIUS * S, g->half_pen) + TEXT_GAP * S +
                           _Extent(g->nx, g->nz, w, h) / 2;
        const double steps[4][2] = {{1, 1}, {-1, 1}, {-1, 0}, {1, -1}};
        for (const auto& k : steps) {
            cx[n] = q.x + k[0] * a * ux + k[1] * off * g->nx;
            cz[n++] = q.z + k[0] * a * uz + k[1] * off * g->nz;
        }
    }
    // Around the point: first away from (ox, oz), then the eight directions.
    double vx = q.x - ox, vz = q.z - oz;
    const double len = std::hypot(vx, vz);
    if (len > SMALL) {
        vx /= len, vz /= len;
        const double a = r + _Extent(vx, vz, w, h) / 2;
        cx[n] = q.x + a * vx, cz[n++] = q.z + a * vz;
    }
    for (int k = 0; k < 8; k++) {
        const double dx = std::cos(k * M_PI / 4), dz = std::sin(k * M_PI / 4);
        const double a = r + _Extent(dx, dz, w, h) / 2;
        cx[n] = q.x + a * dx, cz[n++] = q.z + a * dz;
    }
    _Place(L, cx, cz, n, w, h, &g->index_x[j], &g->index_z[j]);
}

static void _Shape_Of(const Profile_Record* p, const Profile_Weld_Table* table, int slot, double S,
                      Seam_Shape* g)
{
    const Profile_Weld_Seam& s = table->seam[slot];
    *g = Seam_Shape{};
    g->slot = slot;
    g->line[0] = g->line[1] = -1;
    int count = 0;
    for (int j = 0; j < PROFWELD_POINTS; j++) {
        g->used[j] = _Point_Used(s, j);
        if (!g->used[j]) continue;
        g->point[j] = _Picture_Of(p, s.point_y[j], s.point_z[j]);
        if (count < 2) g->line[count] = j;
        count++;
    }
    if (count < 2 || Profile_Weld_Ring(p->type)) {
        g->line[0] = g->line[1] = -1;
    } else {
        const Picture_Point& a = g->point[g->line[0]];
        const Picture_Point& b = g->point[g->line[1]];
        const double l = std::hypot(b.x - a.x, b.z - a.z);
        if (l > SMALL) g->ux = (b.x - a.x) / l, g->uz = (b.z - a.z) / l;
        else g->ux = 1, g->uz = 0;
        g->half_pen = HALF_PEN_WIDTH * S;
    }
    // The number of a seam without its line stands at the seam's place.
    g->anchor = _Picture_Of(p, s.y, s.z + p->z_s);
}

// Lays out the numbers and indices of every shown seam; the lines, points
// and the axis cross are taken first.
static void _Lay_Out(const Profile_Weld_Connection* connection, const Profile_Weld_Table* table,
                     double S, Seam_Shape shapes[], int* n_shapes)
{
    const Profile_Record* p = &connection->profile;
    Picture_Layout L;
    L.S = S;
    Profile_Corners corners;
    Profile_Plot_Corners(p, &corners);
    double y0, z0, width, height;
    Profile_Own_Block_Origin(p, 0, 0, &y0, &z0);
    L.n_outline = Profile_Outline_Points(p, &corners, y0, z0, L.outline_x, L.outline_z);
    Profile_Plot_Extents(p, &width, &height);
    L.centre_x = width / 2, L.centre_z = height / 2;
    const bool ring = Profile_Weld_Ring(p->type);
    *n_shapes = 0;
    for (int slot = 0; slot < PROFWELD_SLOTS; slot++) {
        if (!_Shown(table, slot, p->type)) continue;
        Seam_Shape* g = &shapes[(*n_shapes)++];
        _Shape_Of(p, table, slot, S, g);
        if (g->line[0] >= 0) {
            const Picture_Point& a = g->point[g->line[0]];
            const Picture_Point& b = g->point[g->line[1]];
            const double e = g->half_pen;
            L.taken.push_back({std::min(a.x, b.x) - e, std::min(a.z, b.z) - e,
                               std::max(a.x, b.x) + e, std::max(a.z, b.z) + e});
            _Outward_Normal(L, g);
        }
        for (int j = 0; j < PROFWELD_POINTS; j++)
            if (g->used[j]) {
                const double r = POINT_RADIUS * S;
                L.taken.push_back({g->point[j].x - r, g->point[j].z - r, g->point[j].x + r,
                                   g->point[j].z + r});
            }
    }
    if (ring) {   // the ring itself: its points lie on it, the indices outside
        const double x = _X_Ref(p), z = p->h / 2;
        for (int k = 0; k < *n_shapes; k++)
            for (int j = 0; j < PROFWELD_POINTS; j++)
                if (shapes[k].used[j]) _Place_Index(&L, &shapes[k], j, x, z);
        return;
    }
    const Picture_Point c = _Picture_Of(p, 0.0, p->z_s);
    L.taken.push_back({c.x - AXES_LEFT * S, c.z - AXES_UP * S, c.x + AXES_RIGHT * S,
                       c.z + AXES_DOWN * S});
    int slots[PROFWELD_SLOTS];
    const int n = _Seams_By_Number(table, p->type, slots);
    for (int k = 0; k < n; k++)
        for (int m = 0; m < *n_shapes; m++)
            if (shapes[m].slot == slots[k]) _Place_Number(&L, &shapes[m], table->seam[slots[k]].number);
    for (int k = 0; k < n; k++)
        for (int m = 0; m < *n_shapes; m++) {
            Seam_Shape* g = &shapes[m];
            if (g->slot != slots[k]) continue;
            for (int j = 0; j < PROFWELD_POINTS; j++)
                if (g->used[j]) _Place_Index(&L, g, j, g->number_x, g->number_z);
        }
}

// One seam: its number in red, its end points with their indices and the
// line between the first two of them in the seam colour; for the ring the
// points and the ring. Texts are centred on the boxes laid out for them.
static void _Draw_Seam(const Profile_Weld_Connection* connection, const Profile_Weld_Table* table,
                       const Seam_Shape& g, double S, int colour)
{
    const Profile_Record* p = &connection->profile;
    const Profile_Weld_Seam& s = table->seam[g.slot];
    const bool ring = Profile_Weld_Ring(p->type);
    if (!ring) {
        Select_Plot_Colour((unsigned)Plot_Red);
        Grafic_Printf(g.number_x, g.number_z, 4, 4, "%d", s.number);
    }
    Select_Plot_Colour((unsigned)colour);
    const double d = 2 * POINT_RADIUS * S;
    for (int j = 0; j < PROFWELD_POINTS; j++) {
        if (!g.used[j]) continue;
        Grafic_Filled_Circle(g.point[j].x, g.point[j].z, d);
        Grafic_Arc(g.point[j].x, g.point[j].z, d, 0.0, 360.0);
        Grafic_Printf(g.index_x[j], g.index_z[j], 4, 4, "%d", j);
    }
    if (ring) {
        Plot_Coloured_Circle(_X_Ref(p), p->h / 2, p->h / 2, -1, 0, 2, colour);
    } else if (g.line[0] >= 0) {
        const Picture_Point& a = g.point[g.line[0]];
        const Picture_Point& b = g.point[g.line[1]];
        Plot_Coloured_Line(a.x, a.z, b.x, b.z, colour, _Seam_Pen(S, s.a));
    }
}

// The seam list beside the picture (x_0 < 13 cm) or below it.
static void _Picture_Seam_List(const Profile_Weld_Connection* connection,
                               const Profile_Weld_Table* table, FILE* file, double S, double width)
{
    double x_0 = S > SMALL ? width / S + LIST_GAP : LIST_LIMIT;
    const bool beside = x_0 < LIST_LIMIT;
    if (beside) {
        OLI_restoreYPosition(file, 1);
    } else {
        x_0 = MARGIN;
        OLI_setYPositionCM(file, 1, -0.7);
    }
    const bool all_round_i = Profile_Is_I_Like(connection->profile.type) && connection->one_throat;
    OLI_setYPositionCM(file, 1, all_round_i ? 0.2 : 0.5);
    const double tabs[3] = {x_0, x_0 + 1.5, x_0 + 4.0};
    Para_SetTabs(TAB_CM, nullptr, tabs, 3);
    _Seam_Lines(connection, table, file, true);
    Para_EndText(file);
    if (beside) {
        OLI_setYPositionCM(file, 4, 0.0);
        OLI_setYPositionCM(file, 1, -0.5);
    } else {
        OLI_setYPositionCM(file, 1, 0.2);
    }
}

// The picture: the profile in its own block as Plot_Cross_Section draws it,
// then a second block over the same window (the y position taken back) with
// the seams, so that both share the scale S.
void Profile_Weld_Print_Picture(const Profile_Weld_Connection* connection,
                                const Profile_Weld_Table* table, FILE* file, int level)
{
    if (!connection || !table || !file) return;
    const Profile_Record* p = &connection->profile;
    if (level >= 1) {
        Para_EndText(file);
        OLI_reserveSpaceCM(file, PICTURE_ROOM);
        Para_Printf(file, "%s╬HBerechnungsquerschnitt:\n", Print_Line_Prefix);
    }
    Init_Plot_Colours();
    Para_EndText(file);
    OLI_storeYPosition(file, 1);

    Section_Plot_Desc desc;
    Init_Section_Plot_Desc(&desc);
    desc.outline_colour = Plot_Black;
    desc.fill_colour = Plot_Light_Blue;
    desc.pen = 1;
    desc.profile = p;
    desc.scale = 0.0;
    desc.rotation = 0.0;
    // The picture is drawn at least 7 cm high, so that the numbers of a
    // dozen seams and their end points find room beside short seams (the
    // flange ends of an HE 400 A, 19 mm, are 0.3 cm of paper at 1:6.3).
    const int max_height = Plot_Max_Height;
    if (max_height < PICTURE_HEIGHT) Set_Max_Plot_Height(PICTURE_HEIGHT);
    const double S = Plot_Cross_Section(&desc, file, 0, 1, 0);
    Set_Max_Plot_Height(max_height);

    double width, height;
    Profile_Plot_Extents(p, &width, &height);
    if (S > SMALL) {
        Seam_Shape shapes[PROFWELD_SLOTS];
        int n_shapes = 0;
        _Lay_Out(connection, table, S, shapes, &n_shapes);
        OLI_restoreYPosition(file, 1);
        Grafic_Open_Block(file, -MARGIN * S, height + MARGIN * S, width + MARGIN * S,
                          -MARGIN * S, 1 / S, 1 / S, 0.0, nullptr);
        Grafic_Set_Colour_Mode(1);
        Grafic_Begin_Group();
        Grafic_Set_Filling(SEAM_FILLING);
        Grafic_Code_7(SEAM_TEXT_SIZE);
        const int colour = connection->weld_kind == WELD_FILLET ? Plot_Blue : Plot_Brown;
        for (int pass = 0; pass < 2; pass++)
            for (int k = 0; k < n_shapes; k++)
                if (_First_Pass_Slot(shapes[k].slot) == (pass == 0))
                    _Draw_Seam(connection, table, shapes[k], S, colour);
        Grafic_End_Group();
        Grafic_End_Block();
    }
    _Picture_Seam_List(connection, table, file, S, width);
}

void Profile_Weld_Print_Seam_List(const Profile_Weld_Connection* connection,
                                  const Profile_Weld_Table* table, FILE* file, int level)
{
    if (!connection || !table || !file || level < 1) return;
    const double tabs[2] = {1.5, 4.0};
    Para_SetTabs(TAB_CM, nullptr, tabs, 2);
    Para_Printf(file, connection->task < 0 ? "%s╬HQuerschnittslinien:\n" : "%s╬HSchweißnähte:\n",
                Print_Line_Prefix);
    if (level >= 2) Para_SetIndent(Para_GetIndent() + INDENT);
    _Seam_Lines(connection, table, file, false);
    if (level >= 2) {
        Para_SetIndent(Para_GetIndent() - INDENT);
        Para_AddSpace(INDENT);
    }
}

// Under half symmetry the seams referred to their partners are left out and
// the seams across the web (slots 0, 1, 3, 4) show only their first point.
void Profile_Weld_Print_End_Points(const Profile_Weld_Connection* connection,
                                   const Profile_Weld_Table* table, FILE* file, int)
{
    if (!connection || !table || !file) return;
    const int type = connection->profile.type;
    if (Profile_Weld_Ring(type)) return;
    const double b = (Para_GetIndent() + INDENT) / TAB_UNIT;
    const double tabs[3] = {TAB_UNIT * (b + 7), TAB_UNIT * (b + 13), TAB_UNIT * (b + 27)};
    Para_SetTabs(TAB_STEPS, nullptr, tabs, 3);
    Para_AddSpace(INDENT);
    Para_Printf(file, "%s╬HEndpunkte der %s:\n", Print_Line_Prefix,
                connection->task < 0 ? "Linien" : "Nähte");
    Para_SetIndent(Para_GetIndent() + INDENT);
    const char* label = _Label(connection, table);
    int slots[PROFWELD_SLOTS];
    const int n = _Seams_By_Number(table, type, slots);
    for (int k = 0; k < n; k++) {
        const int slot = slots[k];
        if (_Mirror_Partner(table, slot) >= 0) continue;
        const bool first_only = table->half_symmetry && (slot == 0 || slot == 1 || slot == 3 ||
                                                         slot == 4);
        const Profile_Weld_Seam& s = table->seam[slot];
        bool first = true;
        for (int j = 0; j < PROFWELD_POINTS; j++) {
            if (!_Point_Used(s, j)) continue;
            if (first) Para_Printf(file, "%s%s %d, ", Print_Line_Prefix, label, s.number);
            Para_Printf(file, "%s╬tPkt. %d: ╬ty' = %.1lf mm ╬tz' = %.1lf mm\n",
                        first ? "" : Print_Line_Prefix, j, s.point_y[j], s.point_z[j]);
            first = false;
            if (first_only) break;
        }
    }
    Para_SetIndent(Para_GetIndent() - INDENT);
}
