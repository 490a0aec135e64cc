// profseam.cpp - the seams of a profile weld connection: the first stages of
// the verification turn the seams of the record into straight weld lines (or
// one ring) in the cross-section plane, each with throat, effective length,
// centre, end points and own second moments, after the construction rules of
// the weld module; then the sums of the weld line section and its torsion
// modulus.
// A seam lies on a face of the profile. Its place is worked out in the
// profile's own frame (u across from the reference edge, z' down from the top
// edge) and stored centroid-related: y = -(u + y_s), z = z' - z_s, so y
// points to the left of the picture and y = 0 is the web axis of I-like
// profiles. End points keep z' and carry -1 when unused.
#include "connections/profseam.h"
#include "lib/ctools_num.h"

#include "connections/weldrec.h"
#include "connections/weldrule.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_verdict.h"
#include "pictures/profoutl.h"
#include "platform/qeltgrft.h"
#include "profile/profgeom.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

// A throat or a given length of this much or less is no throat or no length.
static const double MIN_GIVEN = 0.1;
// A seam shorter than this does not enter the table.
static const double MIN_LENGTH = 0.001;
// Half symmetry: force limits in kN and kN m, agreement of the record in mm.
static const double SYMMETRY_FORCE = 0.01;
static const double SYMMETRY_MATCH = 0.01;
// End points this far beyond the top or bottom edge are moved onto it.
static const double EDGE_TOLERANCE = 0.1;
// Indent of the rule lines beside the seam label, cm.
static const double RULE_INDENT = 1.3;
static const int MAX_PLACES = 14;

// The profile's dimensions a layout needs (mm).
struct Seam_Geometry {
    double h, t_w, b_fo, t_fo, b_fu, t_fu;
    double c_w, c_fo, c_fu;
    double leg_top, leg_bot, r_2;
    double t_p;
    double top_v, bottom_v;   // z' of the outer flange seams (faces, or mid-flange)
};

// Where a seam of a slot lies: centred on (u, v), or starting at (u, v) and
// running by its length towards larger (sign +1) or smaller (-1) u or z'.
struct Seam_Place {
    int    slot;
    int    direction;   // PROFWELD_ALONG_Y or PROFWELD_ALONG_Z
    int    from_start;
    double u, v;
    int    sign;
    double t;           // part thickness in the table (plate 2 of the weld check)
    double t_rule;      // plate 2 of the construction rules
    int    side;        // 1 for the web seams: a one-sided weld
    int    end_seam;
};

struct Place_List {
    Seam_Place place[MAX_PLACES];
    int count;
};

// The shear class of a slot: the z class takes V_z, the y class V_y. It
// follows the direction of the seam except for the web end of tees (slot 9,
// along y), which stands in the web and counts with it.
static int _Z_Class(int type, int slot)
{
    switch (slot) {
    case 2:
    case 6:
    case 8:
    case 10:
    case 11: return 1;
    case 9: return type != PROFILE_ANGLE;
    case 1: return type == PROFILE_FLAT || type == PROFILE_RECT_HOLLOW;
    default: return 0;
    }
}

static void _Add(Place_List* list, int slot, int direction, int from_start, double u, double v,
                 int sign, double t, int side, int end_seam)
{
    list->place[list->count++] =
        Seam_Place{slot, direction, from_start, u, v, sign, t, t, side, end_seam};
}

static void _Centred(Place_List* list, int slot, int direction, double u, double v, double t,
                     int side = 0)
{
    _Add(list, slot, direction, 0, u, v, 0, t, side, 0);
}

static void _From(Place_List* list, int slot, int direction, double u, double v, int sign,
                  double t, int end_seam = 0)
{
    _Add(list, slot, direction, 1, u, v, sign, t, 0, end_seam);
}

// Top flange of the I family and the tees, the web axis at u = w: the outer
// seam (two halves from the web axis in distribution mode 2), the seams under
// the flange from the corner legs outwards, the flange ends from the top face
// downwards.
static void _Top_Flange(Place_List* list, const Seam_Geometry& g, double w, int split)
{
    if (split) {
        _From(list, 0, PROFWELD_ALONG_Y, w, g.top_v, -1, g.t_fo);
        _From(list, 12, PROFWELD_ALONG_Y, w, g.top_v, 1, g.t_fo);
    } else {
        _Centred(list, 0, PROFWELD_ALONG_Y, w, g.top_v, g.t_fo);
    }
    _From(list, 1, PROFWELD_ALONG_Y, w - g.t_w / 2 - g.leg_top, g.t_fo, -1, g.t_fo);
    _From(list, 5, PROFWELD_ALONG_Y, w + g.t_w / 2 + g.leg_top, g.t_fo, 1, g.t_fo);
}

static void _Web_Faces(Place_List* list, const Seam_Geometry& g, double w)
{
    const double v = g.t_fo + g.leg_top + g.c_w / 2;
    _Centred(list, 2, PROFWELD_ALONG_Z, w - g.t_w / 2, v, g.t_w, 1);
    _Centred(list, 6, PROFWELD_ALONG_Z, w + g.t_w / 2, v, g.t_w, 1);
}

static void _Layout_I(Place_List* list, const Seam_Geometry& g, int split)
{
    const double w = fmax(g.b_fo, g.b_fu) / 2;
    _Top_Flange(list, g, w, split);
    _Web_Faces(list, g, w);
    if (split) {
        _From(list, 3, PROFWELD_ALONG_Y, w, g.bottom_v, -1, g.t_fu);
        _From(list, 13, PROFWELD_ALONG_Y, w, g.bottom_v, 1, g.t_fu);
    } else {
        _Centred(list, 3, PROFWELD_ALONG_Y, w, g.bottom_v, g.t_fu);
    }
    _From(list, 4, PROFWELD_ALONG_Y, w - g.t_w / 2 - g.leg_bot, g.h - g.t_fu, -1, g.t_fu);
    _From(list, 7, PROFWELD_ALONG_Y, w + g.t_w / 2 + g.leg_bot, g.h - g.t_fu, 1, g.t_fu);
    _From(list, 8, PROFWELD_ALONG_Z, w - g.b_fo / 2, 0, 1, g.t_fo, 1);
    _From(list, 10, PROFWELD_ALONG_Z, w + g.b_fo / 2, 0, 1, g.t_fo, 1);
    _From(list, 9, PROFWELD_ALONG_Z, w - g.b_fu / 2, g.h, -1, g.t_fu, 1);
    _From(list, 11, PROFWELD_ALONG_Z, w + g.b_fu / 2, g.h, -1, g.t_fu, 1);
}

// Tees: the top flange and the web of the I family; the web end at the foot
// runs from the face of seam 4 across the web.
static void _Layout_Tee(Place_List* list, const Seam_Geometry& g, int split)
{
    const double w = g.b_fo / 2;
    _Top_Flange(list, g, w, split);
    _From(list, 8, PROFWELD_ALONG_Z, w - g.b_fo / 2, 0, 1, g.t_fo, 1);
    _From(list, 10, PROFWELD_ALONG_Z, w + g.b_fo / 2, 0, 1, g.t_fo, 1);
    _Web_Faces(list, g, w);
    _From(list, 9, PROFWELD_ALONG_Y, w - g.t_w / 2, g.h, 1, g.t_w, 1);
}

// Channels: the web at u = 0, both flanges to the right of it, the bottom
// flange with the top flange's values.
static void _Layout_Channel(Place_List* list, const Seam_Geometry& g)
{
    const double b = g.b_fo, outstand = b - (g.c_fo + g.r_2) / 2;
    _Centred(list, 0, PROFWELD_ALONG_Y, b / 2, 0, g.t_fo);
    _Centred(list, 1, PROFWELD_ALONG_Y, outstand, g.t_fo, g.t_fo);
    _From(list, 8, PROFWELD_ALONG_Z, b, g.t_fo - g.r_2, -1, g.t_fo, 1);
    _Centred(list, 2, PROFWELD_ALONG_Z, 0, g.h / 2, g.t_w, 1);
    _Centred(list, 6, PROFWELD_ALONG_Z, g.t_w, g.t_fo + g.leg_top + g.c_w / 2, g.t_w, 1);
    _Centred(list, 3, PROFWELD_ALONG_Y, b / 2, g.h, g.t_fo);
    _Centred(list, 4, PROFWELD_ALONG_Y, outstand, g.h - g.t_fo, g.t_fo);
    _From(list, 9, PROFWELD_ALONG_Z, b, g.h - g.t_fo + g.r_2, 1, g.t_fo, 1);
}

// Z profiles: the top flange to the left of the web, the bottom flange to its
// right, each (b + t_w)/2 wide with the top flange's values. Each web face is
// centred on its own clear part: the left one from under the top flange down
// to the foot, the right one from the top down to the bottom flange.
static void _Layout_Zed(Place_List* list, const Seam_Geometry& g)
{
    const double b = g.b_fo, f = (b + g.t_w) / 2, outstand = (g.c_fo + g.r_2) / 2;
    _Centred(list, 0, PROFWELD_ALONG_Y, f / 2, 0, g.t_fo);
    _Centred(list, 1, PROFWELD_ALONG_Y, outstand, g.t_fo, g.t_fo);
    _From(list, 8, PROFWELD_ALONG_Z, 0, g.t_fo - g.r_2, -1, g.t_fo, 1);
    _Centred(list, 2, PROFWELD_ALONG_Z, (b - g.t_w) / 2, (g.t_fo + g.leg_top + g.h) / 2, g.t_w, 1);
    _Centred(list, 6, PROFWELD_ALONG_Z, f, (g.h - g.t_fo - g.leg_bot) / 2, g.t_w, 1);
    _Centred(list, 3, PROFWELD_ALONG_Y, b - f / 2, g.h, g.t_fo);
    _Centred(list, 4, PROFWELD_ALONG_Y, b - outstand, g.h - g.t_fo, g.t_fo);
    _From(list, 9, PROFWELD_ALONG_Z, b, g.h - g.t_fo + g.r_2, 1, g.t_fo, 1);
}

// Angles: the vertical leg (height h, thickness t_w) at u = 0, the horizontal
// leg (width b_fo, thickness t_fo) along the foot.
static void _Layout_Angle(Place_List* list, const Seam_Geometry& g)
{
    _Centred(list, 2, PROFWELD_ALONG_Z, 0, g.h / 2, g.t_w);
    _Centred(list, 6, PROFWELD_ALONG_Z, g.t_w, (g.c_w + g.r_2) / 2, g.t_w);
    _Centred(list, 0, PROFWELD_ALONG_Y, g.b_fo / 2, g.h, g.t_fo);
    _Centred(list, 1, PROFWELD_ALONG_Y, g.b_fo - (g.c_fo + g.r_2) / 2, g.h - g.t_fo, g.t_fo);
    _From(list, 8, PROFWELD_ALONG_Z, g.b_fo, g.h, -1, g.t_fo, 1);
    _From(list, 9, PROFWELD_ALONG_Y, 0, 0, 1, g.t_w, 1);
}

// Flat bar and rectangular hollow section: top, both sides, bottom.
static void _Layout_Rectangle(Place_List* list, const Seam_Geometry& g, int flat)
{
    const double b = flat ? g.t_w : g.b_fo;
    const double t_y = flat ? g.t_p : g.t_fo, t_z = flat ? g.t_p : g.t_w;
    _Centred(list, 0, PROFWELD_ALONG_Y, b / 2, 0, t_y);
    _Centred(list, 1, PROFWELD_ALONG_Z, 0, g.h / 2, t_z);
    _Centred(list, 2, PROFWELD_ALONG_Z, b, g.h / 2, t_z);
    _Centred(list, 3, PROFWELD_ALONG_Y, b / 2, g.h, t_y);
    if (flat) {
        for (int k = 0; k < list->count; ++k) list->place[k].t_rule = fmin(g.h, g.t_w);
    }
}

// The slots of the type in the order they are built and printed; 0 places
// for the ring and the types without a layout.
static void _Layout(int type, const Seam_Geometry& g, int split, Place_List* list)
{
    list->count = 0;
    if (Profile_Is_I_Like(type)) {
        _Layout_I(list, g, split);
        return;
    }
    switch (type) {
    case PROFILE_FLAT: _Layout_Rectangle(list, g, 1); break;
    case PROFILE_RECT_HOLLOW: _Layout_Rectangle(list, g, 0); break;
    case PROFILE_ANGLE: _Layout_Angle(list, g); break;
    case PROFILE_C:
    case PROFILE_U: _Layout_Channel(list, g); break;
    case PROFILE_Z: _Layout_Zed(list, g); break;
    case PROFILE_T:
    case PROFILE_HALF_I: _Layout_Tee(list, g, split); break;
    default: break;
    }
}

static Seam_Geometry _Geometry(const Profile_Weld_Connection* c, const Profile_Weld_Table* table,
                               int through)
{
    const Profile_Record& p = c->profile;
    Seam_Geometry g;
    g.h = p.h;
    g.t_w = p.t_w;
    g.b_fo = p.b_fo;
    g.t_fo = p.t_fo;
    g.b_fu = p.b_fu;
    g.t_fu = p.t_fu;
    g.c_w = p.d_w;
    g.c_fo = p.c_fo;
    g.c_fu = p.c_fu;
    g.leg_top = table->leg_top;
    g.leg_bot = table->leg_bot;
    g.r_2 = table->r_2;
    g.t_p = c->plate.t;
    // A butt weld through the flanges is a line at their mid-thickness in the
    // line task, where the seams stand for the plates of the section.
    const int mid = through && c->task < 0;
    g.top_v = mid ? p.t_fo / 2 : 0;
    g.bottom_v = mid ? p.h - p.t_fu / 2 : p.h;
    return g;
}

// Splitting the outer flange seams in halves at the web: distribution mode 2
// on the I family and the tees.
static int _Split(const Profile_Weld_Connection* c)
{
    const int type = c->profile.type;
    return c->distribution_mode == PROFWELD_SPLIT_PARALLEL_AXIS && (Profile_Is_I_Like(type) || Profile_Is_Tee(type));
}

void Profile_Weld_Prepare(Profile_Weld_Connection* connection, Profile_Weld_Table* table)
{
    memset(table, 0, sizeof *table);
    for (Profile_Weld_Seam& s : table->seam) {
        s.mirror_of = -1;
        for (double& z : s.point_z) z = -1;
    }
    table->label = connection->task < 0 ? "Linie" : "Naht";
    Profile_Corner_Legs(&connection->profile, &table->leg_top, &table->leg_bot, &table->r_2);
    table->N = 0.001 * connection->N;
    table->M_y = 1e-6 * connection->M_y;
    table->M_z = 1e-6 * connection->M_z;
    table->V_y = 0.001 * connection->V_y;
    table->V_z = 0.001 * connection->V_z;
    table->M_x = 1e-6 * connection->M_x;

    // A symmetric I connection under N, M_y and V_z alone is verified on one
    // half: the seams of the other half mirror their partners.
    if (!Profile_Is_I_Like(connection->profile.type) || connection->no_half_symmetry ||
        connection->distribution_mode == PROFWELD_SPLIT_PARALLEL_AXIS)
        return;
    if (fabs(table->M_z) >= SYMMETRY_FORCE || fabs(table->V_y) >= SYMMETRY_FORCE ||
        fabs(table->M_x) >= SYMMETRY_FORCE)
        return;
    static const int PAIRS[][2] = {{1, 5}, {2, 6}, {4, 7}};
    for (const auto& pair : PAIRS) {
        if (fabs(connection->a[pair[0]] - connection->a[pair[1]]) > SYMMETRY_MATCH ||
            fabs(connection->l[pair[0]] - connection->l[pair[1]]) > SYMMETRY_MATCH)
            return;
    }
    table->half_symmetry = 1;
    table->M_z = table->V_y = table->M_x = 0;
    static const int MIRRORS[][2] = {{5, 1}, {6, 2}, {7, 4}, {10, 8}, {11, 9}};
    for (const auto& mirror : MIRRORS) table->seam[mirror[0]].mirror_of = mirror[1];
}

// The end points of a straight seam of length l (profile frame), stored
// centroid-related with its centre.
static void _Place_Line(const Profile_Record& p, const Seam_Place& place, double l,
                        Profile_Weld_Seam* s)
{
    double u[2], v[2];
    const int along_y = place.direction == PROFWELD_ALONG_Y;
    if (place.from_start) {
        u[0] = u[1] = place.u;
        v[0] = v[1] = place.v;
        (along_y ? u[1] : v[1]) += place.sign * l;
    } else {
        u[0] = u[1] = place.u;
        v[0] = v[1] = place.v;
        (along_y ? u[0] : v[0]) -= l / 2;
        (along_y ? u[1] : v[1]) += l / 2;
    }
    for (int k = 0; k < 2; ++k) {
        s->point_y[k] = -(u[k] + p.y_s);
        s->point_z[k] = v[k];
    }
    s->y = -((u[0] + u[1]) / 2 + p.y_s);
    s->z = (v[0] + v[1]) / 2 - p.z_s;
}

// The ring's four points where the stresses are extreme: along the resultant
// moment's normal-stress gradient (first pair) and along the resultant shear
// force (second pair); all at the centre when there is no such force.
static void _Place_Ring(const Profile_Weld_Connection* c, const Profile_Weld_Table* table,
                        double R, Profile_Weld_Seam* s)
{
    const double z_s = c->profile.z_s;
    for (int k = 0; k < 4; ++k) {
        s->point_y[k] = 0;
        s->point_z[k] = z_s;
    }
    const double M = hypot(table->M_y, table->M_z), V = hypot(table->V_y, table->V_z);
    if (M > 0.001) {
        s->point_y[0] = -R * table->M_z / M;
        s->point_z[0] = z_s + R * table->M_y / M;
        s->point_y[1] = R * table->M_z / M;
        s->point_z[1] = z_s - R * table->M_y / M;
    }
    if (V > 0.001) {
        s->point_y[2] = R * table->V_z / V;
        s->point_z[2] = z_s - R * table->V_y / V;
        s->point_y[3] = -R * table->V_z / V;
        s->point_z[3] = z_s + R * table->V_y / V;
    }
}

static void _Add_To_Sums(Profile_Weld_Table* table, const Profile_Weld_Seam& s)
{
    table->A_w += s.A;
    table->l_w += s.l;
    if (s.direction == PROFWELD_RING) {
        table->A_w_y += s.A / 2;
        table->A_w_z += s.A / 2;
    } else if (s.z_class) {
        table->A_w_z += s.A;
    } else {
        table->A_w_y += s.A;
    }
    table->sum_yA += s.y * s.A;
    table->sum_zA += s.z * s.A;
    table->sum_zzA += s.z * s.z * s.A + s.I_y_own;
    table->sum_yyA += s.y * s.y * s.A + s.I_z_own;
    table->sum_yzA += s.y * s.z * s.A;
    if (table->seam_count == 0 || s.a < table->a_min) table->a_min = s.a;
    table->seam_count++;
}

// Own second moments of a straight seam: a l^3/12 about the axis across it;
// about its own line l a^3/12 only in the line task, where a seam stands for
// a plate of the section.
static void _Own_Moments(Profile_Weld_Seam* s, int line_task)
{
    const double along = s->a * s->l * s->l * s->l / 12;
    const double across = line_task ? s->l * s->a * s->a * s->a / 12 : 0;
    s->I_y_own = s->direction == PROFWELD_ALONG_Z ? along : across;
    s->I_z_own = s->direction == PROFWELD_ALONG_Y ? along : across;
    s->I_yz_own = 0;
}

// The seam label as its own paragraph at the left, the rule lines beside it.
static void _Label_Paragraph(FILE* file, const char* label)
{
    Para_EndText(file);
    OLI_storeYPosition(file, 1);
    Para_Printf(file, "%s%s\n", Print_Line_Prefix, label);
    Para_EndText(file);
    OLI_restoreYPosition(file, 1);
    Para_SetIndent(Para_GetIndent() + RULE_INDENT);
}

struct Rule_Context {
    int hollow;
    Profile_Weld_Seams_Result* result;
};

// Construction rules, end craters and the effective-length rule of one seam
// into its entry of the rules; returns its effective length (0 when dropped)
// and sets *failed when a construction rule fails.
static double _Checked_Length(const Profile_Weld_Connection* c, const Seam_Place& place, double a,
                              double l, int craters, const char* label, const Rule_Context& rc,
                              int* failed)
{
    Profile_Weld_Seams_Result* result = rc.result;
    Profile_Weld_Seam_Rules* e = &result->seam[result->count++];
    *e = {};
    snprintf(e->label, sizeof e->label, "%s", label);
    e->rules = !place.end_seam && !c->skip_construction_check;
    // EN 1993-1-8 4.5.1(2), a seam shorter than 30 mm or 6 a carries nothing,
    // is a condition of the resistance as the joint's (the same rule
    // function): the connection's length-check flag does not lift it.
    const int length_rule = !place.end_seam;
    Weld_Record weld;
    Weld_Init(&weld);
    weld.kind = c->weld_kind;
    weld.full_penetration = c->full_penetration;
    weld.full_length = !c->deduct_end_craters;
    weld.opening_angle = c->opening_angle;
    weld.a = a;
    if (e->rules) {
        if (Weld_Throat_Limits_of(&weld, c->plate.t, place.t_rule, place.side, rc.hollow, &e->limits)) {
            l = 0;
            *failed = 1;
        }
        if (e->limits.condition) result->condition = 1;
    } else if (!place.end_seam && Weld_Scope_of(&weld, c->plate.t, place.t_rule, rc.hollow, &e->limits)) {
        // Without the construction rules the parts still lie within the
        // scope of EN 1993-1-8 4.1 and a fillet weld's fusion faces within
        // 60° to 120° (4.3.2.1), or no weld of them is verified.
        e->scope = 1;
        l = 0;
        *failed = 1;
    }
    if (e->limits.out_of_scope) result->out_of_scope = 1;
    if (craters && c->weld_kind == WELD_FILLET && c->deduct_end_craters && l > 0) l -= 2 * a;
    if (length_rule && l > MIN_LENGTH) {
        e->length_rule = 1;
        if (Weld_Check_Effective_Length_of(c->weld_kind, c->full_penetration, a, l, &e->length)) l = 0;
    }
    return l;
}

// The lines of one seam's rules: with detail its label as a paragraph of its
// own and the rule lines beside it, else the label in front of each line.
static void _Print_Seam_Rules(FILE* file, int level, int detail, const Profile_Weld_Seam_Rules& e)
{
    const int beside = e.rules && detail;
    if (beside) _Label_Paragraph(file, e.label);
    const char* line_label = beside ? "" : e.label;
    if (e.rules || e.scope) Print_Weld_Throat_Limits_Result(file, line_label, detail, &e.limits);
    if (e.length_rule && level >= 1) Print_Weld_Length_Check_Result(file, line_label, detail, &e.length);
    if (beside) Para_SetIndent(Para_GetIndent() - RULE_INDENT);
}

// The length a slot starts from: the record's, or the default of the slot
// when none is given or the weld runs all round; the split halves of the
// outer flange seams default to half the flange width.
static double _Start_Length(const Profile_Weld_Connection* c, int slot, const double* defaults,
                            int split)
{
    double fallback = defaults[slot];
    if (split && (slot == 0 || slot == 12)) fallback = c->profile.b_fo / 2;
    if (split && (slot == 3 || slot == 13)) fallback = c->profile.b_fu / 2;
    if (c->one_throat || c->l[slot] <= MIN_GIVEN) return fallback;
    return c->l[slot];
}

// A through-welded flat bar welded all round keeps the two seams along its
// longer side (the sides when h and t_w are equal).
static int _Flat_Bar_Drops(const Profile_Weld_Connection* c, const Seam_Place& place, int through)
{
    if (c->profile.type != PROFILE_FLAT || !through || !c->one_throat) return 0;
    const int sides_longer = c->profile.h >= c->profile.t_w;
    return (place.direction == PROFWELD_ALONG_Z) != sides_longer;
}

static void _Build_Ring(const Profile_Weld_Connection* c, Profile_Weld_Table* table,
                        const Rule_Context& rc, int* failed)
{
    const Profile_Record& p = c->profile;
    const double a = c->a[0];
    if (a <= MIN_GIVEN) return;
    const double R = p.h / 2;
    Seam_Place place = {};
    place.slot = 0;
    place.direction = PROFWELD_RING;
    place.t = p.type == PROFILE_TUBE ? p.t_w : c->plate.t;
    place.t_rule = p.type == PROFILE_TUBE ? p.t_w : p.h;
    // The ring is seam 1 unless the record numbers it.
    const int number = c->number[0] > 0 ? c->number[0] : 1;
    char label[32];
    snprintf(label, sizeof label, "%s %d: ", table->label, number);
    // The ring is closed: no end craters, its length is the circumference.
    const double l = _Checked_Length(c, place, a, 2 * PI * R, 0, label, rc, failed);
    if (l <= MIN_LENGTH) return;
    Profile_Weld_Seam* s = &table->seam[0];
    s->number = number;
    s->exists = 1;
    s->direction = PROFWELD_RING;
    s->z_class = 1;
    s->t = place.t;
    s->a = a;
    s->l = 2 * PI * R;
    s->A = s->a * s->l;
    s->y = -(R + p.y_s);
    s->z = R - p.z_s;
    s->I_y_own = s->I_z_own = PI * R * R * R * a;
    _Place_Ring(c, table, R, s);
    _Add_To_Sums(table, *s);
}

// Torsion modulus of the weld line section. The ring by Bredt, 2 pi R^2 a;
// the closed loop of the rectangular hollow section 2 b h a with its thinnest
// seam; else, when the weld runs all round, the loop along the outline:
// 2 A_m a_min with A_m the area it encloses.
static void _Torsion_Modulus(const Profile_Weld_Connection* c, Profile_Weld_Table* table,
                             int all_exist)
{
    const Profile_Record& p = c->profile;
    table->W_w_t = 0;
    if (table->seam_count == 0) return;
    if (Profile_Weld_Ring(p.type)) {
        const double R = p.h / 2;
        table->W_w_t = 2 * PI * R * R * table->seam[0].a;
        return;
    }
    if (p.type == PROFILE_RECT_HOLLOW && all_exist) table->W_w_t = 2 * p.h * p.b_fo * table->a_min;
    if (table->W_w_t >= 0.001 || !(c->one_throat || all_exist)) return;
    const double A_m = p.type == PROFILE_RECT_HOLLOW ? p.b_fo * p.h : p.A;
    table->W_w_t = 2 * A_m * table->a_min;
}

// End points beyond the top or the bottom edge: within the tolerance they
// are moved onto the edge, farther out they are dropped.
static void _Normalise_End_Points(Profile_Weld_Table* table, double h)
{
    for (Profile_Weld_Seam& s : table->seam) {
        for (double& z : s.point_z) {
            if (z == -1) continue;
            if (z < -EDGE_TOLERANCE || z > h + EDGE_TOLERANCE)
                z = -1;
            else if (z < 0)
                z = 0;
            else if (z > h)
                z = h;
        }
    }
}

// The number a seam shows: the record's, or, where the record holds none, the
// default layout's; the split halves of the outer flange seams follow the
// twelve seams of the layout as 13 (top) and 14 (bottom).
static int _Seam_Number(const Profile_Weld_Connection* c, int slot, const int* defaults)
{
    if (c->number[slot] > 0) return c->number[slot];
    if (slot == 12) return 13;
    if (slot == 13) return 14;
    return defaults[slot];
}

// The straight seam of one place: its throat, its length after the
// construction rules, its own moments and place, added to the sums. 0 when
// the seam does not exist (no throat, an end seam where it is not welded,
// a flat bar's dropped seam, or no length left).
static int _Build_Line_Seam(const Profile_Weld_Connection* c, Profile_Weld_Table* table, const Seam_Place& place,
                            int through, int split, const double* defaults, const int* numbers,
                            const Rule_Context& rc, int* failed)
{
    const Profile_Record& p = c->profile;
    const int slot = place.slot;
    const double a = c->one_throat ? c->a[0] : c->a[slot];
    if (a <= MIN_GIVEN || (place.end_seam && (!c->one_throat || through)) || _Flat_Bar_Drops(c, place, through))
        return 0;
    const int number = _Seam_Number(c, slot, numbers);
    char label[32];
    snprintf(label, sizeof label, "%s %d: ", table->label, number);
    const double l = _Checked_Length(c, place, a, _Start_Length(c, slot, defaults, split), 1, label, rc, failed);
    if (l <= MIN_LENGTH) return 0;
    Profile_Weld_Seam* s = &table->seam[slot];
    s->number = number;
    s->exists = 1;
    s->direction = place.direction;
    s->end_seam = place.end_seam;
    s->z_class = _Z_Class(p.type, slot);
    s->t = place.t;
    s->a = a;
    s->l = l;
    s->A = a * l;
    _Own_Moments(s, c->task < 0);
    _Place_Line(p, place, l, s);
    _Add_To_Sums(table, *s);
    return 1;
}

int Profile_Weld_Build_Seams_of(Profile_Weld_Connection* connection, Profile_Weld_Table* table,
                                Profile_Weld_Seams_Result* result)
{
    Profile_Weld_Connection* c = connection;
    const Profile_Record& p = c->profile;
    *result = {};
    double defaults[PROFWELD_SLOTS];
    int numbers[PROFWELD_SLOTS];
    const int slots = Profile_Weld_Default_Seams(&p, defaults, numbers);
    table->slot_count = slots > 0 ? slots : 0;
    if (slots <= 0) return 0;
    result->laid_out = 1;

    const int through = c->through_welded || (c->weld_kind == WELD_BUTT && c->full_penetration);
    const int split = _Split(c);
    Rule_Context rc;
    rc.hollow = Profile_Is_Hollow(p.type);
    rc.result = result;

    int failed = 0;
    int all_exist = 1;
    if (Profile_Weld_Ring(p.type)) {
        _Build_Ring(c, table, rc, &failed);
        all_exist = table->seam_count == 1;
    } else {
        Place_List list;
        _Layout(p.type, _Geometry(c, table, through), split, &list);
        for (int k = 0; k < list.count; ++k) {
            if (!_Build_Line_Seam(c, table, list.place[k], through, split, defaults, numbers, rc, &failed))
                all_exist = 0;
        }
    }
    _Torsion_Modulus(c, table, all_exist);
    _Normalise_End_Points(table, p.h);
    result->failed = failed;
    return failed;
}

void Print_Profile_Weld_Seams_Result(const Profile_Weld_Connection* connection, FILE* file, int level,
                                     int detail, const Profile_Weld_Seams_Result* result)
{
    const Profile_Weld_Connection* c = connection;
    if (!result->laid_out) return;
    // The construction rules, or the length rule that every seam but the
    // ends takes.
    int any_rule = !c->skip_construction_check;
    for (int k = 0; k < result->count; ++k) any_rule |= result->seam[k].length_rule;
    if (detail && level >= 1 && any_rule)
        Para_Printf(file, "%s╬HKonstruktive Grenzwerte der Schweißnähte:\n", Print_Line_Prefix);
    for (int k = 0; k < result->count; ++k) _Print_Seam_Rules(file, level, detail, result->seam[k]);
}

int Profile_Weld_Build_Seams(Profile_Weld_Connection* connection, Profile_Weld_Table* table,
                             FILE* file, int level, int detail)
{
    Profile_Weld_Seams_Result result;
    const int failed = Profile_Weld_Build_Seams_of(connection, table, &result);
    if (result.condition) Set_EC3_1_8_Condition(1);
    if (file) Print_Profile_Weld_Seams_Result(connection, file, level, detail, &result);
    return failed;
}

int Profile_Weld_Seam_Order(const Profile_Weld_Table* table, int* order)
{
    int n = 0;
    for (int k = 0; k < PROFWELD_SLOTS; ++k)
        if (table->seam[k].exists) order[n++] = k;
    auto key = [table](int k) { return table->seam[k].number >= 1 ? table->seam[k].number : INT_MAX; };
    std::stable_sort(order, order + n, [&key](int a, int b) { return key(a) < key(b); });
    return n;
}

int Profile_Weld_Slot_of_Number(const Profile_Weld_Table* table, int number)
{
    if (number <= 0) return -1;
    for (int k = 0; k < PROFWELD_SLOTS; ++k)
        if (table->seam[k].number == number && table->seam[k].exists) return k;
    return -1;
}
