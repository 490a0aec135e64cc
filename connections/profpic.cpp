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
#include "connections/profseam.h"

#include <algorithm>
#include <cmath>

#include "connections/weldrec.h"
#include "ktools/koliplot.h"
#include "ktools/koliplot_arc.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_text.h"
#include "ktools/koliwrt.h"
#include "pictures/plotcol.h"
#include "pictures/profoutl.h"
#include "pictures/profplot.h"
#include "platform/qeltgrft.h"

static const double INDENT = 0.3;          // cm, the indent of a detailed block
static const double TAB_UNIT = 0.3;        // cm, the step of the end-point list's tabs
static const double PICTURE_ROOM = 6.0;    // cm kept free on the page for the picture
static const double LIST_GAP = 1.2;        // cm between the picture and the list beside it
static const double LIST_LIMIT = 13.0;     // cm: a list starting further right goes below
static const double MARGIN = 0.4;          // cm of paper around the picture
static const double POINT_RADIUS = 0.1;    // cm of paper
static const double TEXT_OFFSET = 0.05;    // cm of paper between a point and its index
static const int    SEAM_FILLING = 64;
static const int    SEAM_TEXT_SIZE = 10;   // size code of the texts in the seam block
static const int    PEN_MIN = 2, PEN_MAX = 5;
static const unsigned TAB_CM = 1;          // tab unit flag of the seam lists
static const unsigned TAB_STEPS = 2;       // tab unit flag of the end-point list
static const double SMALL = 0.001;

// Placement of a seam number: at the middle of the line; vertical and
// horizontal alignment codes of Grafic_Printf.
struct Number_Place {
    int v, h;
};

static bool _Is_Flat_Or_Box(int type) { return type == PROFILE_FLAT || type == PROFILE_RECT_HOLLOW; }

static bool _Is_Flanged(int type)
{
    return Profile_Is_I_Like(type) || Profile_Is_Channel(type) ||
           type == PROFILE_T || type == PROFILE_Z || type == PROFILE_HALF_I;
}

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

// Pen of a seam line: S a cut to whole numbers within 2 .. 5.
static int _Seam_Pen(double S, double a)
{
    const double pen = std::floor(S * a);
    if (!(pen >= PEN_MIN)) return PEN_MIN;
    return pen > PEN_MAX ? PEN_MAX : (int)pen;
}

// Where the number of the seam in a slot stands beside its line; false for a
// slot that carries no number in the picture.
static bool _Number_Placement(int type, int slot, Number_Place* place)
{
    if (_Is_Flat_Or_Box(type)) {
        switch (slot) {
        case 0: *place = {2, 4}; return true;
        case 3: *place = {0, 4}; return true;
        case 1: *place = {4, 1}; return true;
        case 2: *place = {4, 3}; return true;
        default: return false;
        }
    }
    if (type == PROFILE_ANGLE) {
        switch (slot) {
        case 0: *place = {4, 1}; return true;
        case 1:
        case 9: *place = {4, 3}; return true;
        case 2: *place = {0, 4}; return true;
        case 6:
        case 8: *place = {2, 4}; return true;
        default: return false;
        }
    }
    if (!_Is_Flanged(type)) return false;
    const bool tee = Profile_Is_Tee(type);
    const bool channel = Profile_Is_Channel(type) || type == PROFILE_Z;
    switch (slot) {
    case 9:
        if (tee) {   // the end of the web, a line along y
            *place = {0, 4};
            return true;
        }
        *place = {4, channel ? 3 : 1};
        return true;
    case 8: *place = {4, channel ? 3 : 1}; return true;
    case 2: *place = {4, 1}; return true;
    case 6:
    case 10:
    case 11: *place = {4, 3}; return true;
    case 0:
    case 4:
    case 7:
    case 12: *place = {2, 4}; return true;
    case 1:
    case 3:
    case 5:
    case 13: *place = {0, 4}; return true;
    default: return false;
    }
}

// The slots drawn in the first pass (the lines along z of flanged profiles),
// so that the seams along y lie over them.
static bool _First_Pass_Slot(int slot)
{
    return slot == 2 || slot == 6 || (slot >= 8 && slot <= 11);
}

// An end point: filled circle, its outline and the point index beside it,
// on the side away from the centroid's abscissa.
static void _Draw_Point(const Profile_Record* p, const Picture_Point& q, int index, double S)
{
    const double d = 2 * POINT_RADIUS * S;
    Grafic_Filled_Circle(q.x, q.z, d);
    Grafic_Arc(q.x, q.z, d, 0.0, 360.0);
    const double side = p->y_s - q.y;
    if (side > SMALL) Grafic_Printf(q.x + TEXT_OFFSET * S, q.z, 2, 3, "%d", index);
    else if (side < -SMALL) Grafic_Printf(q.x - TEXT_OFFSET * S, q.z, 2, 1, "%d", index);
    else Grafic_Printf(q.x, q.z, 2, 4, "%d", index);
}

// One seam: its number in red, its end points and the line between the first
// two of them in the seam colour; for the ring the points and the ring.
static void _Draw_Seam(const Profile_Weld_Connection* connection, const Profile_Weld_Table* table,
                       int slot, double S, int colour)
{
    const Profile_Record* p = &connection->profile;
    const Profile_Weld_Seam& s = table->seam[slot];
    const bool ring = Profile_Weld_Ring(p->type);
    Picture_Point drawn[2] = {};
    int count = 0;
    Number_Place place;
    if (!ring && _Number_Placement(p->type, slot, &place)) {
        Picture_Point a = _Picture_Of(p, s.point_y[0], s.point_z[0]);
        Picture_Point b = _Picture_Of(p, s.point_y[1], s.point_z[1]);
        if (!_Point_Used(s, 0) || !_Point_Used(s, 1)) a = b = _Picture_Of(p, s.y, s.z + p->z_s);
        Select_Plot_Colour((unsigned)Plot_Red);
        Grafic_Printf((a.x + b.x) / 2, (a.z + b.z) / 2, place.v, place.h, "%d", s.number);
    }
    Select_Plot_Colour((unsigned)colour);
    for (int j = 0; j < PROFWELD_POINTS; j++) {
        if (!_Point_Used(s, j)) continue;
        const Picture_Point q = _Picture_Of(p, s.point_y[j], s.point_z[j]);
        _Draw_Point(p, q, j, S);
        if (count < 2) drawn[count] = q;
        count++;
    }
    if (ring) {
        Plot_Coloured_Circle(_X_Ref(p), p->h / 2, p->h / 2, -1, 0, 2, colour);
    } else if (count >= 2) {
        Plot_Coloured_Line(drawn[0].x, drawn[0].z, drawn[1].x, drawn[1].z, colour,
                           _Seam_Pen(S, s.a));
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
    const double S = Plot_Cross_Section(&desc, file, 0, 1, 0);

    double width, height;
    Profile_Plot_Extents(p, &width, &height);
    if (S > SMALL) {
        OLI_restoreYPosition(file, 1);
        Grafic_Open_Block(file, -MARGIN * S, height + MARGIN * S, width + MARGIN * S,
                          -MARGIN * S, 1 / S, 1 / S, 0.0, nullptr);
        Grafic_Set_Colour_Mode(1);
        Grafic_Begin_Group();
        Grafic_Set_Filling(SEAM_FILLING);
        Grafic_Code_7(SEAM_TEXT_SIZE);
        const int colour = connection->weld_kind == WELD_FILLET ? Plot_Blue : Plot_Brown;
        for (int pass = 0; pass < 2; pass++)
            for (int slot = 0; slot < PROFWELD_SLOTS; slot++)
                if (_First_Pass_Slot(slot) == (pass == 0) && _Shown(table, slot, p->type))
                    _Draw_Seam(connection, table, slot, S, colour);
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
