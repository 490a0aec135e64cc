// inputpage.cpp - the cross-section page and the transfer of the method
// settings between the position record and the page.
// The page is rebuilt from the record and the page state at every drawing;
// the form engine writes what the user changes straight into the record (or
// into the page's own variables: the check boxes, the output switches), and
// the refresh after every change turns the page state back into the record.
// The given section values are the one place where record and page use other
// units (record mm², mm³, mm⁴; page cm², cm³, cm⁴). The page keeps its cm
// copies beside the values it took, and a transfer back writes a value into
// the record only when its copy was changed since it was taken: converting a
// stored value to cm and back is never written, so neither repeated nor
// unpaired transfers can scale a stored value.
#include "app/inputpage.h"

#include "app/matpage.h"
#include "app/pagewidgets.h"
#include "app/posfiles.h"
#include "app/position.h"
#include "app/profpage.h"
#include "app/startup.h"
#include "fem/femupdate.h"
#include "lib/ctools_num.h"
#include "lib/draw_helpers.h"
#include "lib/fieldclamp.h"
#include "lib/sva_items.h"
#include "lib/wraptext.h"
#include "pictures/scrcolor.h"
#include "pictures/winpoly.h"
#include "pictures/winprofile.h"
#include "platform/qub_screen.h"
#include "profile/profgeom.h"
#include "profile/profmanager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Text styles of the page.
enum { STYLE_TEXT = 0x1000, STYLE_NOTE = 0x1002, STYLE_BOLD = 0x11000 };

// The selection bits in the order of the page's switches.
static const int OUTPUT_BITS[OUTPUT_SWITCH_COUNT] = {0x10, 0x20, 0x40, 0x80, 0x100};
// mm² -> cm² (A, A_vy, A_vz), mm³ -> cm³ (W_T), mm⁴ -> cm⁴ (I_y, I_z).
static const double GIVEN_FACTORS[GIVEN_VALUE_COUNT] = {100.0, 100.0, 100.0, 1000.0, 10000.0, 10000.0};
// A mesh factor that moved by no more than this keeps the FEM model.
static const double MESH_FACTOR_TOLERANCE = 0.001;
// Sketch box: the right half less this room beside the picture; from this
// half width on the picture's height is fixed.
static const int SKETCH_ROOM = 60, SKETCH_WIDE_HALF = 441, SKETCH_FIXED_HEIGHT = 380;
static const int SKETCH_MIN_BOX_WIDTH = 100;
// A thin-walled imported section is drawn at this share of the page scale.
static const double LINE_SECTION_SHARE = 0.9;
// The margin that a picture fitting itself into its box keeps on each side.
static const int FITTING_MARGIN = 10;

// The partial-factor block of the page shows gamma_M0 only.
static const int PAGE_GAMMA_SELECTION = 0x004;

static Input_Page_State _Fresh_State(void)
{
    Input_Page_State fresh{};
    fresh.sketch_margin = SKETCH_MARGIN;
    fresh.fem_built_method = -1;
    return fresh;
}

static Input_Page_State s_page = _Fresh_State();
// The palette list's copy and the position it belongs to (the page drawn last).
static int              s_palette_choice;
static Position_Record* s_palette_position;

static const SVA_Choice_Entry PALETTE_ENTRIES[2] = {{0, "1"}, {0, "2"}};
// Every profile type but none (0) may be entered on the page.
static const int PAGE_PROFILE_TYPES[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, -1};

Input_Page_State* Input_Page_State_Now(void) { return &s_page; }

void Reset_Input_Page_State(void)
{
    Profile_Clear(&s_page.profile_copy);   // gives back what the copy owns
    s_page = _Fresh_State();
    s_palette_choice = 0;
    s_palette_position = nullptr;
}

double* Given_Section_Value_Field(int index)
{
    return index >= 0 && index < GIVEN_VALUE_COUNT ? &s_page.given_page[index] : nullptr;
}

// ---------------------------------------------------------------------------
// Transfers
// ---------------------------------------------------------------------------

static double* _Given_Value(Position_Record* p, int index)
{
    double* values[GIVEN_VALUE_COUNT] = {&p->given_A,   &p->given_A_vy, &p->given_A_vz,
                                         &p->given_W_T, &p->given_I_y,  &p->given_I_z};
    return values[index];
}

// Page copies in cm units of the values the record holds in mm units.
static void _Take_Given_Values(Position_Record* p)
{
    for (int i = 0; i < GIVEN_VALUE_COUNT; i++) {
        s_page.given_page[i] = s_page.given_taken[i] = *_Given_Value(p, i) / GIVEN_FACTORS[i];
    }
    s_page.holds_record = 1;
}

// A copy the user changed goes back in mm units; an unchanged one leaves the
// record's value exactly as it is.
static void _Return_Given_Values(Position_Record* p)
{
    if (!s_page.holds_record) return;
    for (int i = 0; i < GIVEN_VALUE_COUNT; i++) {
        if (s_page.given_page[i] == s_page.given_taken[i]) continue;
        *_Given_Value(p, i) = s_page.given_page[i] * GIVEN_FACTORS[i];
        s_page.given_taken[i] = s_page.given_page[i];
    }
}

static int _Pack(const int switches[OUTPUT_SWITCH_COUNT])
{
    int word = 0;
    for (int i = 0; i < OUTPUT_SWITCH_COUNT; i++)
        if (switches[i]) word |= OUTPUT_BITS[i];
    return word;
}

static void _Unpack(int word, int switches[OUTPUT_SWITCH_COUNT])
{
    for (int i = 0; i < OUTPUT_SWITCH_COUNT; i++) switches[i] = (word & OUTPUT_BITS[i]) != 0;
}

// The switches into the selection words and the boxes into the check kind
// (none set counts as the elastic check).
static void _Pack_Page(Position_Record* p)
{
    p->output_selection = _Pack(s_page.row_switch);
    p->contour_selection = _Pack(s_page.contour_switch);
    p->table_selection = _Pack(s_page.table_switch);
    if (s_page.elastic_box && s_page.plastic_box)
        p->check_kind = CHECK_BOTH;
    else if (s_page.plastic_box)
        p->check_kind = CHECK_PLASTIC;
    else
        p->check_kind = CHECK_ELASTIC;
}

void Position_to_Dialog_Units(Position_Record* p)
{
    if (!p) return;
    Profile_Copy(&p->profile, &s_page.profile_copy);
    s_page.copy_current = 1;
    _Unpack(p->output_selection, s_page.row_switch);
    _Unpack(p->contour_selection, s_page.contour_switch);
    _Unpack(p->table_selection, s_page.table_switch);
    _Take_Given_Values(p);
    s_page.elastic_box = p->check_kind == CHECK_ELASTIC || p->check_kind == CHECK_BOTH;
    s_page.plastic_box = p->check_kind == CHECK_PLASTIC || p->check_kind == CHECK_BOTH;
}

void Dialog_to_Position_Units(Position_Record* p)
{
    // A page that never held a record has nothing to give back.
    if (!p || !s_page.holds_record) return;
    _Pack_Page(p);
    _Return_Given_Values(p);
}

// Aluminium has no plastic check here; otherwise one of the two checks stays
// on: the one the user did not just switch off.
static void _Keep_One_Check(const Position_Record* p)
{
    if (!Position_Material_Takes_Plastic_Check(p)) {
        s_page.plastic_box = 0;
        s_page.elastic_box = 1;
    } else if (!s_page.elastic_box && !s_page.plastic_box) {
        if (s_page.elastic_box_at_refresh)
            s_page.plastic_box = 1;
        else
            s_page.elastic_box = 1;
    }
}

// The position's profile follows the page: a catalogue profile is loaded
// anew by the name chosen on the page.
static void _Follow_Profile(Position_Record* p)
{
    if (Profile_Equal(&p->profile, &s_page.profile_copy) || s_page.profile_copy.kind == PROFILE_IMPORTED) return;
    Profile_Copy(&p->profile, &s_page.profile_copy);
    if (s_page.profile_copy.kind != PROFILE_ROLLED) return;
    char name[PROFILE_NAME_SIZE];
    memcpy(name, p->profile.name, sizeof name);
    name[PROFILE_NAME_SIZE - 1] = 0;
    if (Profile_Set_from_Manager(&s_page.profile_copy, name) == 0) Profile_Copy(&s_page.profile_copy, &p->profile);
}

// The section's FEM model is built again only when the elastic FEM method is
// newly chosen or the mesh factor moved.
static void _Keep_FEM_Model(Position_Record* p)
{
    const int elastic = p->check_kind == CHECK_ELASTIC || p->check_kind == CHECK_BOTH;
    if (elastic && p->elastic_method == ELASTIC_FEM &&
        !(s_page.fem_built_method == p->elastic_method &&
          fabs(p->mesh_density - s_page.fem_built_mesh) <= MESH_FACTOR_TOLERANCE)) {
        Profile_Update_FEM_Model(&p->profile, 1);
        s_page.fem_build_count++;
    }
    s_page.fem_built_method = p->elastic_method;
    s_page.fem_built_mesh = p->mesh_density;
}

void Refresh_Input_Page(Position_Record* p)
{
    if (!p) return;
    // The page state is formed from the record first, so that a refresh
    // before any transfer keeps the record's checks and selection words.
    if (!s_page.holds_record) Position_to_Dialog_Units(p);
    _Keep_One_Check(p);
    s_page.elastic_box_at_refresh = s_page.elastic_box;
    _Pack_Page(p);
    _Return_Given_Values(p);
    Prepare_Position_Data(p, nullptr, 0);
    if (!s_page.copy_current) Profile_Symmetrize_Flanges(&p->profile);
    _Follow_Profile(p);
    Check_Profile_Methods(p, nullptr, 0);
    _Keep_FEM_Model(p);
    Position_to_Dialog_Units(p);
}

// ---------------------------------------------------------------------------
// Sketch
// ---------------------------------------------------------------------------

// Extent of the profile in mm across (t) and down (u); 0 when it has no
// sketch at a scale of its own.
static int _Profile_Extent(const Profile_Record* pr, double* t, double* u)
{
    *t = *u = 0;
    if (pr->kind == PROFILE_IMPORTED) {
        if (pr->node_count < 1 || !pr->nodes) return 0;
        double y0 = pr->nodes[0].y, y1 = y0, z0 = pr->nodes[0].z, z1 = z0;
        for (int i = 1; i < pr->node_count; i++) {
            y0 = fmin(y0, pr->nodes[i].y);
            y1 = fmax(y1, pr->nodes[i].y);
            z0 = fmin(z0, pr->nodes[i].z);
            z1 = fmax(z1, pr->nodes[i].z);
        }
        *t = y1 - y0;
        *u = z1 - z0;
        return 1;
    }
    *u = pr->h;
    switch (pr->type) {
    case PROFILE_FLAT: *t = pr->t_w; break;
    case PROFILE_ROUND:
    case PROFILE_TUBE:
        if (!(pr->h >= 1)) return 0;
        *t = pr->h;
        break;
    case PROFILE_ANGLE: *t = pr->b_fo; break;
    case PROFILE_C:
    case PROFILE_U:
        *t = pr->b_fo;
        // the shear centre lies behind the web, y_M + y_s beyond its back
        if (fabs(pr->y_M) > 0.1) *t += pr->y_M + pr->y_s;
        break;
    case PROFILE_RECT_HOLLOW:
    case PROFILE_T:
    case PROFILE_Z:
    case PROFILE_HALF_I: *t = pr->b_fo; break;
    case PROFILE_BOX: *t = fmax(2 * pr->b_uo + pr->b_fo, 2 * pr->b_uu + pr->b_fu); break;
    default: *t = fmax(pr->b_fo, pr->b_fu); break;
    }
    return pr->type >= PROFILE_FLAT && pr->type <= PROFILE_HALF_I;
}

// The page's picture of the profile at the scale (0: fitted into its box),
// its anchor still to be set: filled, outlined, with its axes; an angle
// stands on its heel, leg 1 upwards.
static void _Sketch_Desc(Profile_Record* profile, double scale, Section_Draw_Desc* desc)
{
    Init_Section_Draw_Desc(desc);
    desc->scale = scale;
    desc->fill_colour = Nearest_Color_Index(213, 213, 255);
    desc->outline_width = 1;
    desc->outline_colour = Nearest_Color_Index(0, 0, 0);
    desc->axes = 1;
    desc->profile = profile;
    if (profile->type == PROFILE_ANGLE) {
        desc->orientation = 1;
        desc->angle = 90.0;
    }
}

// The picture's box at the scale with its axes (e) and of its outline alone
// (o), in pixels from its anchor; 0 when nothing is drawn.
static int _Sketch_Extents(const Section_Draw_Desc* desc, double scale, int e[4], int o[4])
{
    Section_Draw_Desc bare = *desc;
    bare.axes = 0;
    return Section_Window_Extent(desc, scale, e) && Section_Window_Extent(&bare, scale, o);
}

void Compute_Sketch_Scale(int margin, int width, int height, const Profile_Record* profile)
{
    s_page.sketch_margin = margin;
    s_page.sketch_scale = 0;
    s_page.sketch_width = SKETCH_MIN_BOX_WIDTH;
    s_page.sketch_height = 0;
    if (!profile || profile->type < 0 || profile->type >= PROFILE_TYPE_COUNT) return;
    const double room_w = width - 2 * margin, room_h = height - 2 * margin;
    double t = 0, u = 0;
    const int own_scale = _Profile_Extent(profile, &t, &u);
    if (t < 1 && u < 1) return;
    if (t < 1) t = u;
    if (u < 1) u = t;
    const double scale = fmin(room_w / t, room_h / u);
    if (!(scale > 0)) return;
    if (!own_scale) {
        // Box girder and trapezoid fit themselves into a box of their shape,
        // which holds the picture's own margin around it.
        if (profile->kind == PROFILE_IMPORTED || profile->type == PROFILE_NONE) return;
        const double fit = fmin((room_w - 2 * FITTING_MARGIN) / t, (room_h - 2 * FITTING_MARGIN) / u);
        if (!(fit > 0)) return;
        s_page.sketch_width = (int)fmax(SKETCH_MIN_BOX_WIDTH, t * fit + 2 * FITTING_MARGIN);
        s_page.sketch_height = (int)(u * fit) + 2 * FITTING_MARGIN;
        // the box of the picture with its axes at that scale (a trapezoid's
        // M stands above it), in which the picture fits itself
        Section_Draw_Desc desc;
        _Sketch_Desc(const_cast<Profile_Record*>(profile), fit, &desc);
        int e[4], o[4];
        if (!_Sketch_Extents(&desc, fit, e, o)) return;
        s_page.sketch_width = (int)fmax(SKETCH_MIN_BOX_WIDTH, e[2] - e[0] + 2 * FITTING_MARGIN);
        s_page.sketch_height = e[3] - e[1] + 2 * FITTING_MARGIN;
        return;
    }
    if (profile->kind == PROFILE_IMPORTED) {
        s_page.sketch_scale = scale;
        s_page.sketch_width = (int)fmax(SKETCH_MIN_BOX_WIDTH, t * scale);
        s_page.sketch_height = (int)(u * scale);
        if (profile->import_kind != 1) s_page.sketch_scale *= LINE_SECTION_SHARE;
        return;
    }
    // The box holds the picture with its axis cross, its labels and the
    // letters S and M, which reach beyond the outline (the flat bar's y
    // arrow far to its left, an angle's arrows past its legs, a channel's M
    // behind its web): the section stands centred across it, its top or
    // what stands above it at the box's top, so that nothing stands beyond
    // the box, over the column divider or the method labels.
    s_page.sketch_scale = scale;
    s_page.sketch_width = (int)fmax(SKETCH_MIN_BOX_WIDTH, t * scale);
    s_page.sketch_height = (int)(u * scale);
    Section_Draw_Desc desc;
    _Sketch_Desc(const_cast<Profile_Record*>(profile), scale, &desc);
    int e[4], o[4];
    if (!_Sketch_Extents(&desc, scale, e, o)) return;
    const int centre = (o[0] + o[2]) / 2;
    s_page.sketch_width = (int)fmax(s_page.sketch_width, 2 * std::max(centre - e[0], e[2] - centre));
    s_page.sketch_height = std::max(s_page.sketch_height, e[3] - e[1]);
}

int Draw_Profile_Sketch(int x0, int y0, int x1, int y1, void* data)
{
    Profile_Record* pr = (Profile_Record*)data;
    if (!pr) return 0;
    const double scale = s_page.sketch_scale;
    if (pr->kind == PROFILE_IMPORTED) return Draw_Polygon_Section(x0, y0, x1, y1, scale, pr);
    Section_Draw_Desc desc;
    _Sketch_Desc(pr, scale, &desc);
    desc.x0 = x0;
    desc.y0 = y0;
    desc.x1 = x1;
    desc.y1 = y1;
    int e[4], o[4];
    if (scale > 0.001 && _Sketch_Extents(&desc, scale, e, o)) {
        // the section centred across the box, the top of the picture with
        // its axes on the box's top
        desc.x0 = (x0 + x1) / 2 - (o[0] + o[2]) / 2;
        desc.y0 = y0 - e[1];
        desc.x1 = desc.y1 = 0;
    }
    return Draw_Cross_Section(&desc, SECTION_DRAW_LEG_NUMBERS);
}

// ---------------------------------------------------------------------------
// The page
// ---------------------------------------------------------------------------

struct Page_Colours {
    int black, grey, light_grey, brown, green, yellow;
};

static Page_Colours _Colours(void)
{
    return {Nearest_Color_Index(0, 0, 0),       Nearest_Color_Index(130, 130, 130),
            Nearest_Color_Index(192, 192, 192), Nearest_Color_Index(128, 64, 0),
            Nearest_Color_Index(0, 128, 0),     Nearest_Color_Index(255, 255, 196)};
}

struct Page_Frame {
    Position_Record* p;
    int area, x, w, b, c, width, enabled;
    int aluminium, sekta;
    Page_Colours col;
};

static int* _Slot(int enabled) { return Next_Field_Enable_Slot(enabled ? 1 : 0); }

static void _Note(const Page_Frame& f, int x, int y, const char* text, int enabled)
{
    Add_Text_to_SVA(f.area, x, y, text, STYLE_NOTE, enabled ? f.col.brown : f.col.light_grey, 0);
}

// A note continued on its line by a second text, which starts where the first ends.
static void _Notes(const Page_Frame& f, int x, int y, const char* first, const char* second, int enabled)
{
    _Note(f, x, y, first, enabled);
    _Note(f, x + Text_Pixel_Width_In_Font(first, STYLE_NOTE), y, second, enabled);
}

static int _Sekta_Available(void)
{
    if (!s_page.sekta_asked) {
        s_page.sekta_available = Sekta_Modeller_Available();
        s_page.sekta_asked = 1;
    }
    return s_page.sekta_available;
}

// Material kind, the material and partial-factor blocks, export and import;
// the bottom of the column.
static int _Left_Column(const Page_Frame& f, int y)
{
    Position_Record* p = f.p;
    y += f.b;
    int* slot = _Slot(f.enabled);
    Add_Radio_Button_to_SVA(f.area, f.x + 20, y, "Stahl", p->material_kind == 0 ? STYLE_BOLD : STYLE_TEXT,
                            f.col.black, MATERIAL_KIND_STEEL, &p->material_kind, slot);
    Add_Radio_Button_to_SVA(f.area, f.x + 100, y, "Aluminium", p->material_kind == 1 ? STYLE_BOLD : STYLE_TEXT,
                            f.col.black, MATERIAL_KIND_ALUMINIUM, &p->material_kind, slot);
    y += f.b;
    Material_Input_Page(&p->material, f.area, f.x, &y, f.b, f.c, f.enabled, f.col.black, MATPAGE_E);
    // The strength that the run takes: the grade's value for the governing
    // plate thickness of the profile (EN 1993-1-1 Table 3.1 bands); an
    // alloy's lowest f_o of the rows its plates take (EN 1999-1-1 Table 3.2b).
    const int note_colour = f.enabled ? f.col.brown : f.col.light_grey;
    char text[96];
    const double t = Profile_Max_Thickness(&p->profile);
    if (t > 0 && p->material.thickness_refused)
        snprintf(text, sizeof text, ": keine Zeile der Güte für max t = %.1lf mm", t);   // no strength in force
    else if (t > 0 && f.aluminium && !p->material.user_defined)
        snprintf(text, sizeof text, "= %.1lf N/mm²  kleinster Wert der Bleche", p->material.f_y);
    else if (t > 0)
        snprintf(text, sizeof text, "= %.1lf N/mm²  für max t = %.1lf mm", p->material.f_y, t);
    else
        snprintf(text, sizeof text, "= %.1lf N/mm²", p->material.f_y);
    Add_Text_to_SVA(f.area, f.x + 20, y, "f", STYLE_TEXT, note_colour, 0);
    Add_Text_to_SVA(f.area, f.x + 25, y + 2, f.aluminium ? "o" : "y", STYLE_NOTE, note_colour, 0);
    Add_Text_to_SVA(f.area, f.x + (text[0] == ':' ? 31 : 33), y, text, STYLE_TEXT, note_colour, 0);
    y += f.c + 5;
    GammaM_Input_Page(&p->gamma_m, f.area, f.x, &y, f.b, f.enabled, PAGE_GAMMA_SELECTION, 1);
    y += 15;
    Add_Box_to_SVA(f.area, f.x - 5, y - 14, f.x + 130, y + 6, f.col.yellow);
    Add_Box_to_SVA(f.area, f.x + 185, y - 14, f.x + 320, y + 6, f.col.yellow);
    // A click reaches the page at the drawing after it, and goes on to the
    // position files, which run it after the refresh.
    Add_Action_Button_to_SVA(f.area, f.x + 20, y, &s_page.export_request, "Daten exportieren", 0);
    Add_Action_Button_to_SVA(f.area, f.x + 210, y, &s_page.import_request, "Daten importieren", 0);
    if (s_page.export_request) Request_Position_Export();
    if (s_page.import_request) Request_Position_Import();
    s_page.export_request = s_page.import_request = 0;
    return y + 6;
}

// The plastic check's column, right of the elastic one's notes (the widest,
// "nicht Flach-, Rundstahl, nicht Aluminium", ends about 200 pixels right of
// the elastic methods' notes at 40).
static const int PLASTIC_COLUMN = 270;
// A row whose note stands below it is followed by this much more room, so
// that the next row's box starts below the note's descent.
static const int NOTE_ROOM = 6;

// The two checks and their methods; the bottom of the column.
static int _Right_Column(const Page_Frame& f, int y)
{
    Position_Record* p = f.p;
    const int w = f.w, c = f.c, pw = w + PLASTIC_COLUMN;
    Add_Text_to_SVA(f.area, w, y, "Spannungsnachweis", STYLE_BOLD, f.col.black, 0);
    const int ct_enabled = f.enabled && !f.aluminium &&
                           !(p->profile.kind == PROFILE_IMPORTED && p->profile.type != PROFILE_NONE);
    Add_Check_Box_to_SVA(f.area, w + 160, y, "einschl. c/t-Nachweis", STYLE_TEXT, f.col.black, &p->with_ct,
                         _Slot(ct_enabled));
    if (f.sekta)
        _Notes(f, w + 160, y + 12, "nicht KX-SEKTA", ", Flach-, Rundstahl, Aluminium", ct_enabled);
    else
        _Note(f, w + 160, y + 12, "nicht Flach-, Rundstahl, Aluminium", ct_enabled);
    y += f.b + NOTE_ROOM;
    Add_Check_Box_to_SVA(f.area, w + 20, y, "'Elastisch-Elastisch'", STYLE_TEXT, f.col.black, &s_page.elastic_box,
                         _Slot(f.enabled));
    const int plastic_enabled = f.enabled && Position_Material_Takes_Plastic_Check(p);
    Add_Check_Box_to_SVA(f.area, pw, y, "'Elastisch-Plastisch'", STYLE_TEXT, f.col.black, &s_page.plastic_box,
                         _Slot(plastic_enabled));
    if (f.sekta)
        _Notes(f, pw + 5, y + 12, "nicht KX-SEKTA-dickwandig", ", Aluminium", plastic_enabled);
    else
        _Note(f, pw + 5, y + 12, "nicht Aluminium", plastic_enabled);
    y += f.b + NOTE_ROOM;
    int bottom = y;
    if (s_page.elastic_box) {
        int ey = y;
        const int thin_enabled = f.enabled && !f.aluminium;
        Add_Radio_Button_to_SVA(f.area, w + 20, ey, "dünnwandiger Querschnitt", STYLE_TEXT, f.col.black,
                                ELASTIC_THIN_WALLED, &p->elastic_method, _Slot(thin_enabled));
        _Note(f, w + 40, ey + 12, f.sekta ? "nicht Flach-, Rundstahl," : "nicht Flach-, Rundstahl, nicht Aluminium",
              thin_enabled);
        if (f.sekta) {
            ey += 10;
            _Note(f, w + 40, ey + 12, "KX-SEKTA-dickwandig, nicht Aluminium", thin_enabled);
        }
        _Note(f, w + 40, ey + 22, "Ergebnisdarstellung im Konturenplot", thin_enabled);
        ey += 22 + c;
        int* slot = _Slot(f.enabled);
        Add_Radio_Button_to_SVA(f.area, w + 20, ey, "Finite-Elemente-Methode (FEM)", STYLE_TEXT, f.col.black,
                                ELASTIC_FEM, &p->elastic_method, slot);
        _Note(f, w + 40, ey + 12, "Ergebnisdarstellung im Konturenplot", f.enabled);
        ey += 12 + c;
        Add_Radio_Button_to_SVA(f.area, w + 20, ey, "Spannungsebene", STYLE_TEXT, f.col.black,
                                ELASTIC_STRESS_PLANE, &p->elastic_method, slot);
        _Note(f, w + 40, ey + 12, "ohne Querkraft/Torsion", f.enabled);
        bottom = ey + 12;
    }
    if (s_page.plastic_box) {
        int py = y;
        int* slot = _Slot(f.enabled);
        Add_Radio_Button_to_SVA(f.area, pw, py, "Methode mit Teilschnittgrößen (TSV)", STYLE_TEXT,
                                f.col.black, PLASTIC_PARTIAL_FORCES, &p->plastic_method, slot);
        if (f.sekta)
            _Notes(f, pw + 20, py + 12, "nur 3-Blech-Querschnitte", ", nicht KX-SEKTA", f.enabled);
        else
            _Note(f, pw + 20, py + 12, "nur 3-Blech-Querschnitte", f.enabled);
        py += 12 + c;
        Add_Radio_Button_to_SVA(f.area, pw, py, "Methode mit Dehnungsiteration (DIV)", STYLE_TEXT,
                                f.col.black, PLASTIC_STRAIN_ITERATION, &p->plastic_method, slot);
        _Note(f, pw + 20, py + 12, "nicht Flach-, Rundstahl", f.enabled);
        _Note(f, pw + 20, py + 22, "Ergebnisdarstellung im Konturenplot", f.enabled);
        py += 22 + c;
        Add_Radio_Button_to_SVA(f.area, pw, py, "EC 3-1-1, 6.2", STYLE_TEXT, f.col.black, PLASTIC_EC3_6_2,
                                &p->plastic_method, slot);
        if (f.sekta)
            _Notes(f, pw + 20, py + 12, "nur 2T-, Hohlprofile, Flachstahl", ", nicht KX-SEKTA", f.enabled);
        else
            _Note(f, pw + 20, py + 12, "nur 2T-, Hohlprofile, Flachstahl", f.enabled);
        _Note(f, pw + 20, py + 22, "ohne Wölbkraft", f.enabled);
        bottom = bottom > py + 22 ? bottom : py + 22;
    }
    return bottom;
}

// One row of the output block: the row switch with its label, the contour
// and table switches enabled only while the row is switched on.
static void _Output_Row(const Page_Frame& f, int y, int bit_index, const char* label)
{
    Add_Check_Box_to_SVA(f.area, f.x + 20, y, label, STYLE_TEXT, f.col.black, &s_page.row_switch[bit_index],
                         _Slot(f.enabled));
    int* slot = _Slot(f.enabled && s_page.row_switch[bit_index]);
    Add_Check_Box_to_SVA(f.area, f.x + 265, y, nullptr, STYLE_TEXT, f.col.black, &s_page.contour_switch[bit_index], slot);
    Add_Check_Box_to_SVA(f.area, f.x + 355, y, nullptr, STYLE_TEXT, f.col.black, &s_page.table_switch[bit_index], slot);
}

static void _Palette_Chosen(int value)
{
    if (s_palette_position) s_palette_position->palette = value;
}

static int _Output_Block(const Page_Frame& f, int y)
{
    const int x = f.x, b = f.b;
    Add_Line_to_SVA(f.area, 10, y + 8, f.width / 2 - 10, y + 8, f.col.grey);
    y += b;
    Add_Text_to_SVA(f.area, x, y, "Ausgabe der Ergebnisse als", STYLE_BOLD, f.col.black, 0);
    Add_Text_to_SVA(f.area, x + 200, y, "... Konturenplot", STYLE_BOLD, f.col.black, 0);
    Add_Text_to_SVA(f.area, x + 300, y, "... Tabelle", STYLE_BOLD, f.col.black, 0);
    y += b;
    _Output_Row(f, y, 0, "Querschnittsdehnungen ¥");
    y += b;
    _Output_Row(f, y, 2, "Spannungen ╠ , Í, ╠");
    Add_Text_to_SVA(f.area, x + 101, y + 2, "x", STYLE_NOTE, f.col.black, 0);
    Add_Text_to_SVA(f.area, x + 135, y + 2, "v", STYLE_NOTE, f.col.black, 0);
    y += b;
    _Output_Row(f, y, 3, "Ausnutzungen U");
    Add_Text_to_SVA(f.area, x + 115, y + 2, "╠", STYLE_NOTE, f.col.black, 0);
    y += b;
    _Output_Row(f, y, 4, "Endergebnis: max U");
    Add_Text_to_SVA(f.area, x + 133, y + 2, "╠", STYLE_NOTE, f.col.black, 0);
    y += 14;
    _Note(f, x + 20, y, "einzig Finite-Elemente-Methode", f.enabled);
    y += b + 10;
    Add_Check_Box_to_SVA(f.area, x + 20, y, "Konturenplot im Großformat", STYLE_TEXT, f.col.black,
                         &f.p->large_plots, _Slot(f.enabled));
    y += b;
    Add_Text_to_SVA(f.area, x, y, "Farbpalette f. d. Konturenplot", STYLE_TEXT, f.col.black, 0);
    // The list offers palettes 0 and 1; it edits a copy, so that drawing the
    // page never changes a palette 2 read from the file.
    s_palette_position = f.p;
    s_palette_choice = f.p->palette == 1 ? 1 : 0;
    Add_Choice_List_to_SVA(f.area, x + 182, y, PALETTE_ENTRIES, STYLE_TEXT, 3, 2, &s_palette_choice,
                           _Slot(f.enabled));
    Set_SVA_Change_Callback(f.area, _Palette_Chosen);
    const char* bitmap = f.p->palette == 2 ? "FEM\\palette2.bmp"
                         : f.p->palette == 1 ? "FEM\\palette1.bmp"
                                             : "FEM\\palette0.bmp";
    Add_Bitmap_to_SVA(f.area, bitmap, x + 225, y - 13, x + 445, y + 5, -1);
    return y;
}

// The position of the expert block drawn last, whose material bounds the
// ultimate strain typed into its field as the reader bounds it
// (Position_Ultimate_Strain_Within): a strain beyond them is said and the
// field keeps its value (the next open would refuse the saved file).
static const Position_Record* s_strain_position;

static void _Refuse_Ultimate_Strain(double* value)
{
    if (!value || !s_strain_position || std::isnan(*value)) return;
    char reason[200];
    if (Position_Ultimate_Strain_Within(s_strain_position, *value, reason, sizeof reason)) return;
    Refuse_Typed_Value(value, "Bruchdehnung", reason);
}

// The mesh density factor typed into the expert block is bounded where it is
// typed as the position reader bounds it (Position_Mesh_Density_Within): 0
// or 1.5 to 6. A factor beyond is said and the field keeps its value; it was
// clamped without a word (9 and 1e308 became 6, -1 became 0).
static void _Refuse_Mesh_Density(double* value)
{
    if (!value || std::isnan(*value)) return;
    char reason[300];
    if (Position_Mesh_Density_Within(*value, reason, sizeof reason)) return;
    Refuse_Typed_Value(value, "Netzdichtefaktor", reason);
}

// The expert block's switches stand right of its longest text, "Dehnungen
// nach EC 9-1-1, Anhang E" (about 215 pixels from 20).
static const int EXPERT_SWITCHES = 270;

static int _Expert_Block(const Page_Frame& f, int y)
{
    Position_Record* p = f.p;
    const int x = f.x, b = f.b, c = f.c;
    Add_Line_to_SVA(f.area, 10, y + 8, f.width / 2 - 10, y + 8, f.col.grey);
    y += b;
    Add_Check_Box_to_SVA(f.area, x + 20, y, "für den Profi", STYLE_BOLD, f.col.green, &p->expert, _Slot(f.enabled));
    if (!p->expert) return y;
    int* slot = _Slot(f.enabled);
    y += b;
    Add_Text_to_SVA(f.area, x + 20, y, "Aluminium:", STYLE_TEXT, f.col.black, 0);
    y += c;
    Add_Text_to_SVA(f.area, x + 20, y, "Dehnungen", STYLE_TEXT, f.col.black, 0);
    Add_Text_to_SVA(f.area, x + 20 + Text_Pixel_Width_In_Font("Dehnungen ", STYLE_TEXT), y,
                    p->alu_strains_en1999 ? "nach EC 9-1-1, Anhang E" : "mit Hookeschem Gesetz", STYLE_TEXT,
                    f.col.black, 0);
    Add_Check_Box_to_SVA(f.area, x + EXPERT_SWITCHES, y, "berechnen", STYLE_TEXT, f.col.black, &p->alu_strains_en1999,
                         slot);
    y += c + 5;
    Add_Text_to_SVA(f.area, x + 20, y, "Spannungsnachweise:", STYLE_TEXT, f.col.black, 0);
    y += c;
    Add_Text_to_SVA(f.area, x + 20, y, "FEM:", STYLE_TEXT, f.col.black, 0);
    Add_Text_to_SVA(f.area, x + 70, y, "Netzdichtefaktor", STYLE_TEXT, f.col.black, 0);
    Add_Text_to_SVA(f.area, x + 230, y, "f", STYLE_TEXT, f.col.black, 0);
    Add_Float_Field_to_SVA(f.area, x + 260, y, &p->mesh_density, "%4.2lf", STYLE_TEXT, f.col.black, slot);
    Set_SVA_Change_Callback(f.area, _Refuse_Mesh_Density);
    Add_Text_to_SVA(f.area, x + 315, y, "= 0  ê  angepasst", STYLE_TEXT, f.col.black, 0);
    y += c;
    Add_Text_to_SVA(f.area, x + 20, y, "DIV:", STYLE_TEXT, f.col.black, 0);
    Add_Text_to_SVA(f.area, x + 70, y, "Bruchdehnung", STYLE_TEXT, f.col.black, 0);
    Add_Text_to_SVA(f.area, x + 230, y, "¥", STYLE_TEXT, f.col.black, 0);
    Add_Text_to_SVA(f.area, x + 238, y + 2, "u", STYLE_NOTE, f.col.black, 0);
    Add_Float_Field_to_SVA(f.area, x + 260, y, &p->eps_u, "%5.1lf", STYLE_TEXT, f.col.black, slot);
    s_strain_position = p;
    Set_SVA_Change_Callback(f.area, _Refuse_Ultimate_Strain);
    Add_Text_to_SVA(f.area, x + 315, y, "ë", STYLE_TEXT, f.col.black, 0);
    y += c;
    Add_Text_to_SVA(f.area, x + 20, y, "DIV:", STYLE_TEXT, f.col.black, 0);
    Add_Text_to_SVA(f.area, x + 70, y, "Wölbgleichgewicht", STYLE_TEXT, f.col.black, 0);
    if (!p->warping_equilibrium)
        Add_Text_to_SVA(f.area, x + 70 + Text_Pixel_Width_In_Font("Wölbgleichgewicht ", STYLE_TEXT), y, "nicht",
                        STYLE_TEXT, f.col.black, 0);
    Add_Check_Box_to_SVA(f.area, x + EXPERT_SWITCHES, y, "einhalten", STYLE_TEXT, f.col.black, &p->warping_equilibrium,
                         slot);
    return y;
}

// The sketch of the profile in the right column, or why the profile cannot
// be used; the bottom of the picture.
static int _Sketch(const Page_Frame& f, int y)
{
    const int x0 = f.w + 15;
    char message[PROFILE_PAGE_MESSAGE_SIZE];
    if (Profile_Geometry_Message(&f.p->profile, message)) {
        // wrapped within the right column: a long reason (a plate of an
        // alloy beyond its rows) ran past the window's edge on one line
        int line = y + f.b;
        Add_Wrapped_Text_to_SVA(f.area, x0, f.x + f.width - x0, &line, message, STYLE_TEXT,
                                Nearest_Color_Index(255, 0, 0), 16);
        Add_Text_to_SVA(f.area, x0, line, "Der Querschnitt kann so nicht berechnet werden.", STYLE_NOTE,
                        f.col.brown, 0);
        return line;
    }
    if (s_page.sketch_height <= 0) return y;
    Add_Draw_Function_to_SVA(f.area, x0, y, x0 + s_page.sketch_width, y + s_page.sketch_height, &f.p->profile,
                             Draw_Profile_Sketch);
    return y + s_page.sketch_height;
}

void Draw_Method_Settings(Position_Record* p, int area, int x, int* y, int b, int c, int width, int enabled)
{
    if (!p || !y) return;
    Page_Frame f = {p, area, x, x + width / 2, b, c, width, enabled,
                    p->material_kind == MATERIAL_KIND_ALUMINIUM, _Sekta_Available(), _Colours()};
    const int top = *y;
    const int left = _Left_Column(f, top);
    const int right = _Right_Column(f, top + b + 10);
    int block = (left > right ? left : right) + 10;
    Add_Line_to_SVA(area, f.w - 20, top, f.w - 20, block, f.col.grey);
    Add_Line_to_SVA(area, x - 10, block, width - 10, block, f.col.grey);

    int ly = block + b;
    Add_Text_to_SVA(area, x, ly, "Querschnitt", STYLE_BOLD, f.col.black, 0);
    ly += c + 4;   // the block's first row below the heading
    Profile_Input_Page(&p->profile, area, x, &ly, b, c, width, enabled, PAGE_PROFILE_TYPES, 0, 0,
                       s_page.copy_current, 0, 1, nullptr);
    Add_Line_to_SVA(area, 10, ly + 8, width / 2 - 10, ly + 8, f.col.grey);
    ly += b;
    Add_Text_to_SVA(area, x, ly, "Schnittgrößen", STYLE_BOLD, f.col.black, 0);
    Add_Check_Box_to_SVA(area, x + 265, ly, "einschl. Torsion", STYLE_TEXT, f.col.black, &p->with_torsion,
                         _Slot(enabled));
    if (p->with_torsion) {
        ly += c;
        Add_Check_Box_to_SVA(area, x + 265, ly, "einschl. Wölbkraft", STYLE_TEXT, f.col.black, &p->with_warping,
                             _Slot(enabled));
    }
    if ((s_page.elastic_box && (p->elastic_method == ELASTIC_THIN_WALLED || p->elastic_method == ELASTIC_FEM)) ||
        (s_page.plastic_box && p->plastic_method == PLASTIC_STRAIN_ITERATION))
        ly = _Output_Block(f, ly);
    ly = _Expert_Block(f, ly) + 10;

    // The sketch's scale and box from the profile as the profile block has
    // just left it (its check may have changed the shear centre).
    const int half = width - width / 2;
    Compute_Sketch_Scale(SKETCH_MARGIN, half - SKETCH_ROOM, half < SKETCH_WIDE_HALF ? half - SKETCH_ROOM
                                                                                     : SKETCH_FIXED_HEIGHT,
                         &p->profile);
    const int sketch_bottom = _Sketch(f, block + 10);
    const int bottom = sketch_bottom > ly ? sketch_bottom : ly;
    Add_Line_to_SVA(area, f.w - 20, block, f.w - 20, bottom, f.col.grey);
    *y = bottom;
}

void Draw_Input_Page(int area, int dx, int dy, int right, int bottom)
{
    (void)bottom;
    Reset_Field_Enable_Slots();
    Add_Text_to_SVA(area, right - 90, dy + 10, "KX-EC3K5", STYLE_NOTE, Nearest_Color_Index(130, 130, 130), 0);
    int y = dy + 10;
    Draw_Method_Settings(The_Position(), area, dx + 20, &y, 22, 18, right - dx - 40, 1);
}
