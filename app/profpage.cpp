// profpage.cpp - the "Profil" block of the cross-section page. The block is
// rebuilt from the profile record at every drawing: radio buttons, the type
// list and the number and text fields point into the record, so the form
// engine changes it directly; the profile-manager and KX-SEKTA buttons only
// set hit flags, and the drawing that follows the click acts upon them.
// Ten instances of the block may stand on one page, each with its own
// catalogue reference, manager hit flag and type list.
#include "app/profpage.h"

#include "app/matpage.h"
#include "app/pagewidgets.h"
#include "app/position.h"
#include "app/printhead.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "lib/fieldclamp.h"
#include "lib/sva_area.h"
#include "lib/sva_items.h"
#include "lib/texttools.h"
#include "lib/wraptext.h"
#include "pictures/scrcolor.h"
#include "pictures/winprofile.h"
#include "platform/qub_console.h"
#include "platform/qub_font.h"
#include "platform/qub_message.h"
#include "platform/qub_screen.h"
#include "profile/profgeom.h"
#include "profile/profil.h"
#include "profile/profimport.h"
#include "profile/proflib.h"
#include "profile/profmanager.h"
#include "profile/qimport.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

enum { STYLE_NORMAL = 0x1000, STYLE_SMALL = 0x1002 };
enum { TYPE_TEXT = 13, ALLOWED_MAX = PROFILE_PAGE_TYPES, NAME_WIDTH = PROFILE_NAME_SIZE - 1 };
enum { MESSAGE_LINE = 200, PICTURE_HEIGHT = 48 };

// The type list offers only the types the block takes: its entries are the
// offered types in the order of their codes, the list edits the entry's
// index, and the drawing that follows a choice turns the index back into the
// type code of the record (the codes of the files stay as they are).
struct Instance {
    Profile_Name_Ref ref;
    int              manager_hit;
    SVA_Choice_Entry entries[PROFILE_PAGE_TYPES];
    char             type_names[PROFILE_PAGE_TYPES][TYPE_TEXT];
    int              codes[PROFILE_PAGE_TYPES];   // the type code of each entry
    int              offered;                     // entries in the list
    int              choice, listed_choice;       // the list's index now and as drawn (-1: no list)
    Profile_Record*  listed;                      // the record whose type the list shows
};

static Instance s_instances[PROFILE_PAGE_INSTANCES];
static int s_initialised;
static int s_manager_available;
static int s_message_shown;
static int s_sekta_hit;
static int s_offer_sekta = 1;
static char s_message_letters[MESSAGE_LINE];
static char s_check_message[PROFILE_PAGE_MESSAGE_SIZE];
static char s_last_complaint[PROFILE_PAGE_MESSAGE_SIZE];   // said on standard error

static int _Rgb(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }
static int _Slot(int enabled)
{
    return enabled ? Screen_Colors.enabled : Screen_Colors.disabled;
}
static void _Text(int area, int x, int y, const char* text, int style, int colour)
{
    Add_Text_to_SVA(area, x, y, text, style, colour, 0);
}

// ---------------------------------------------------------------------------
// The allowed types
// ---------------------------------------------------------------------------

struct Allowed {
    int type[ALLOWED_MAX];
    int count;
    int any;   // the value 0 is in the list: every type
};

static Allowed _Read_Allowed(const int* list)
{
    Allowed a = {};
    if (!list) {
        a.type[a.count++] = 0;
    } else {
        for (int i = 0; i < ALLOWED_MAX && list[i] >= 0; i++) a.type[a.count++] = list[i];
    }
    for (int i = 0; i < a.count; i++)
        if (a.type[i] == 0) a.any = 1;
    return a;
}

static int _Is_Allowed(const Allowed& a, int type)
{
    if (a.any) return 1;
    for (int i = 0; i < a.count; i++)
        if (a.type[i] == type) return 1;
    return 0;
}

// A type the list may offer: every allowed type; "Default" (no type yet)
// only where the allowed list holds 0, every type, since elsewhere the block
// refuses it (Show_Profile_Type_Message) and takes the first allowed type.
// Offering it, or a type not allowed, only to refuse it when chosen, sent the
// user round in a circle.
// A type no check verifies (Position_Profile_Type_Verified: the reader
// refuses it) is not offered either.
static int _Offered(const Allowed& a, int type)
{
    if (!Position_Profile_Type_Verified(PROFILE_PARAMETRIC, type)) return 0;
    return type == 0 ? a.any : _Is_Allowed(a, type);
}

// The entries of the offered types, coloured by family group.
static void _Build_Type_Entries(Instance* in, const Allowed& a, int enabled)
{
    const int light_grey = _Rgb(192, 192, 192);
    in->offered = 0;
    for (int t = 0; t < PROFILE_PAGE_TYPES; t++) {
        if (!_Offered(a, t)) continue;
        const int k = in->offered++;
        in->codes[k] = t;
        snprintf(in->type_names[k], TYPE_TEXT, "%s", Profile_Type_Name(t));
        in->entries[k].text = in->type_names[k];
        int colour;
        if (!enabled) {
            colour = light_grey;
        } else if (t == 0) {
            colour = _Rgb(4, 2, 252);
        } else if (t == 1 || t == 2 || t == 16 || t == 17) {
            colour = _Rgb(0, 128, 0);
        } else if (t == 4 || t == 5 || t == 7 || t == 10 || t == 13) {
            colour = BLACK_CI;
        } else {
            colour = _Rgb(128, 64, 0);
        }
        in->entries[k].colour = colour;
    }
}

// A choice made in a type list goes into its record as the type's code (the
// list's change function; it hears only the index, so every shown list is
// looked at).
static void _Take_Type_Choice(int)
{
    for (Instance& in : s_instances)
        if (in.listed && in.listed_choice >= 0 && in.choice != in.listed_choice && in.choice >= 0 &&
            in.choice < in.offered) {
            in.listed->type = in.codes[in.choice];
            in.listed_choice = in.choice;
        }
}

// The list's index of a type; 0 when it is not offered.
static int _Entry_of_Type(const Instance* in, int type)
{
    for (int k = 0; k < in->offered; k++)
        if (in->codes[k] == type) return k;
    return 0;
}

// ---------------------------------------------------------------------------
// The type message
// ---------------------------------------------------------------------------

void Show_Profile_Type_Message(int count, const int* allowed_types, int mode,
                               const char* first_line)
{
    struct Letter {
        int         type;
        const char* text;
    };
    static const Letter NAMED[] = {
        {1, " 'Flachstahl' "}, {2, " 'Rundstahl' "}, {16, " 'Hohlkasten' "}, {17, " 'Trapezprofil' "}};
    static const Letter LETTERS[] = {{4, "I"},  {5, "H"},   {7, "D"},          {10, "S"}, {13, "W"},
                                     {3, "L"},  {12, "U"},  {6, "C"},          {11, "T"}, {15, "I/2"},
                                     {9, "Kreisrohr"}, {8, "Rechteckrohr"}, {14, "Z"}};
    if (count < 0) count = 0;
    if (count > ALLOWED_MAX) count = ALLOWED_MAX;
    Init_Message();
    if (first_line && *first_line) Fill_Message(first_line);
    Fill_Message(mode == 0 ? "Gewählter Profiltyp kann nicht berechnet werden"
                           : "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden.");
    Fill_Message("Bitte wählen Sie ein Profil des Typs");
    s_message_letters[0] = 0;
    for (int i = 0; allowed_types && i < count; i++) {
        const int t = allowed_types[i];
        if (mode == 0)
            for (const Letter& n : NAMED)
                if (t == 0 || t == n.type) Fill_Message(n.text);
        for (const Letter& l : LETTERS) {
            if (t != 0 && t != l.type) continue;
            const size_t used = strlen(s_message_letters);
            snprintf(s_message_letters + used, sizeof s_message_letters - used, " '%s' ", l.text);
        }
    }
    Fill_Message(s_message_letters);
    QUBReport("Profileingabe: der Profiltyp ist nicht zugelassen, erlaubt:%s", s_message_letters);
    Draw_Message();
    s_message_shown = 1;
}

void Set_Offer_Sekta_Source(int value) { s_offer_sekta = value; }

void Profile_Input_Page_Reset(void)
{
    memset(s_instances, 0, sizeof s_instances);
    s_initialised = 0;
    s_manager_available = 0;
    s_message_shown = 0;
    s_sekta_hit = 0;
    s_offer_sekta = 1;
    s_last_complaint[0] = 0;
}

// ---------------------------------------------------------------------------
// The geometry check and the picture
// ---------------------------------------------------------------------------

// The complaint of the check's print list: the line that carries the error
// mark, up to the mark. The print list's paragraph codes are left out.
static void _Complaint_of_Print(const char* text, char* message)
{
    // A dimension the check refuses carries the error mark, a material value
    // it refuses the "not ok" mark.
    const char* at = nullptr;
    for (const char* mark : {Oli_Mark_Error(), Oli_Mark_Not_Ok()})
        if (!at && *mark) at = strstr(text, mark);
    if (!at) {
        snprintf(message, PROFILE_PAGE_MESSAGE_SIZE, "%s", "Fehler bei der Querschnittsbeschreibung");
        return;
    }
    const char* start = at;
    while (start > text && start[-1] != '\n') start--;
    while (start < at && (*start == ' ' || (unsigned char)*start < ' ')) start++;
    size_t n = 0;
    for (const char* p = start; p < at && n + 1 < PROFILE_PAGE_MESSAGE_SIZE; p++)
        if ((unsigned char)*p >= ' ') message[n++] = *p;
    // the blanks before the mark, the no-break space the writer joins it with included
    while (n > 0 && (message[n - 1] == ' ' || message[n - 1] == OLI_NO_BREAK_SPACE[0])) n--;
    message[n] = 0;
}

int Profile_Geometry_Message(const Profile_Record* profile, char* message)
{
    if (message) message[0] = 0;
    if (!profile) return 0;
    Profile_Record copy;
    memset(&copy, 0, sizeof copy);
    Profile_Copy(profile, &copy);
    FILE* print = message ? tmpfile() : nullptr;
    const int result = Profile_Check_Geometry(&copy, print, 0, "");
    Profile_Clear(&copy);
    if (!print) return result;
    // The check writes its complaint as a print-list paragraph; closing it
    // resets the writer, which is idle while a page is drawn (the
    // verification run writes its print list from start to end without
    // drawing). A stream the check left empty has no paragraph to close.
    fflush(print);
    if (ftell(print) > 0) Para_EndText(print);
    if (result) {
        static char text[8192];
        fflush(print);
        rewind(print);
        const size_t got = fread(text, 1, sizeof text - 1, print);
        text[got] = 0;
        _Complaint_of_Print(text, message);
    }
    fclose(print);
    return result;
}

// The draw function of the picture item: the section fitted into the box.
static int _Draw_Picture(int x0, int y0, int x1, int y1, void* user_data)
{
    Profile_Record* profile = (Profile_Record*)user_data;
    Section_Draw_Desc desc;
    Init_Section_Draw_Desc(&desc);
    desc.x0 = x0, desc.y0 = y0, desc.x1 = x1, desc.y1 = y1;
    desc.scale = 0;   // fitted into the box
    desc.fill_colour = Screen_Colors.colour[SCREEN_SECTION_FILL];
    desc.outline_width = 1;
    desc.outline_colour = BLACK_CI;
    desc.axes = 1;
    desc.profile = profile;
    return Draw_Cross_Section(&desc, SECTION_DRAW_LEG_NUMBERS);
}

int Add_Profile_Picture_to_SVA(Profile_Record* profile, int area, int x0, int y0, int x1, int y1)
{
    if (!profile) return 0;
    const int result = Profile_Geometry_Message(profile, s_check_message);
    if (result) {
        // The section cannot be drawn: the reason instead of the picture,
        // wrapped within the box (a long one ran past the window's edge).
        Add_Box_to_SVA(area, x0, y0, x1, y1, _Rgb(255, 231, 231));
        int line = y0 + 15;
        Add_Wrapped_Text_to_SVA(area, x0 + 5, x1 - x0 - 10, &line, s_check_message, STYLE_NORMAL, _Rgb(255, 0, 0),
                                15);
        return result;
    }
    if (profile->kind == PROFILE_IMPORTED || profile->type <= 0 || profile->type >= PROFILE_TYPE_COUNT)
        return 0;
    Add_Draw_Function_to_SVA(area, x0, y0, x1, y1, profile, _Draw_Picture);
    return 0;
}

// ---------------------------------------------------------------------------
// The dimension rows
// ---------------------------------------------------------------------------

typedef double Profile_Record::*Dimension;

enum { ROW_ALWAYS = 0, ROW_DETAILED = 1, ROW_SIMPLE = 2 };

struct Dimension_Row {
    int         when;
    const char* label;
    const char* symbol;
    const char* index;
    Dimension   field;
};

// A value that the simple input does not show, taken from the one it shows.
struct Dimension_Copy {
    Dimension to, from;
};

struct Type_Rows {
    const char*          heading;
    const Dimension_Row* rows;
    int                  count;
    const Dimension_Copy* copies;   // applied when not detailed
    int                  copy_count;
    int                  finish;    // hollow sections: cold-formed or hot-finished
};

#define ROWS(a) a, (int)(sizeof a / sizeof *a)
#define P &Profile_Record::

static const Dimension_Row FLAT[] = {{ROW_ALWAYS, "Höhe", "h", "", P h},
                                     {ROW_ALWAYS, "Dicke", "t", "", P t_w}};
static const Dimension_Row ROUND[] = {{ROW_ALWAYS, "Durchmesser", "d", "", P h}};
static const Dimension_Row ANGLE[] = {
    {ROW_ALWAYS, "Schenkellänge 1", "l", "1", P h},
    {ROW_DETAILED, "Schenkeldicke 1", "t", "1", P t_w},
    {ROW_SIMPLE, "Schenkeldicke", "t", "", P t_w},
    {ROW_ALWAYS, "Schenkellänge 2", "l", "2", P b_fo},
    {ROW_DETAILED, "Schenkeldicke 2", "t", "2", P t_fo}};
static const Dimension_Copy ANGLE_COPY[] = {{P t_fo, P t_w}};
static const Dimension_Row CHANNEL[] = {
    {ROW_ALWAYS, "Steghöhe", "h", "", P h},
    {ROW_DETAILED, "Stegdicke", "t", "w", P t_w},
    {ROW_ALWAYS, "Schenkellängen", "l", "", P b_fo},
    {ROW_DETAILED, "Schenkeldicken", "t", "f", P t_fo},
    {ROW_SIMPLE, "Blechdicke", "t", "", P t_fo}};
static const Dimension_Copy WEB_FROM_FLANGE[] = {{P t_w, P t_fo}};
static const Dimension_Row RHS[] = {
    {ROW_ALWAYS, "Profilhöhe", "h", "", P h},
    {ROW_ALWAYS, "Profilbreite", "b", "", P b_fo},
    {ROW_DETAILED, "Flanschdicke", "t", "f", P t_fo},
    {ROW_DETAILED, "Stegdicke", "t", "w", P t_w},
    {ROW_SIMPLE, "Blechdicke", "t", "", P t_fo}};
static const Dimension_Row TUBE[] = {{ROW_ALWAYS, "Durchmesser", "d", "", P h},
                                     {ROW_ALWAYS, "Wanddicke", "t", "", P t_w}};
static const Dimension_Row TEE[] = {
    {ROW_ALWAYS, "Profilhöhe", "h", "", P h},
    {ROW_ALWAYS, "Stegdicke", "t", "w", P t_w},
    {ROW_ALWAYS, "Flanschbreite", "b", "f", P b_fo},
    {ROW_ALWAYS, "Flanschdicke", "t", "f", P t_fo}};
static const Dimension_Row ZED[] = {
    {ROW_ALWAYS, "Steghöhe", "h", "", P h},
    {ROW_ALWAYS, "Stegdicke", "t", "w", P t_w},
    {ROW_ALWAYS, "Flanschbreite", "b", "", P b_fo},
    {ROW_ALWAYS, "Flanschdicken", "t", "f", P t_fo}};
static const Dimension_Row BOX[] = {
    {ROW_ALWAYS, "Profilhöhe", "h", "", P h},
    {ROW_ALWAYS, "Stegdicke", "t", "w", P t_w},
    // b_fo and b_fu are the widths over the outer faces of the webs; a flange
    // is b_f + 2 b_ü wide, the overhang standing out beyond each web.
    {ROW_ALWAYS, "Breite ü. Stege oben", "b", "fo", P b_fo},
    {ROW_DETAILED, "Überstand oben", "b", "o", P b_uo},
    {ROW_DETAILED, "Flanschdicke oben", "t", "fo", P t_fo},
    {ROW_ALWAYS, "Breite ü. Stege unten", "b", "fu", P b_fu},
    {ROW_DETAILED, "Überstand unten", "b", "u", P b_uu},
    {ROW_DETAILED, "Flanschdicke unten", "t", "fu", P t_fu},
    {ROW_SIMPLE, "Überstand", "b", "ü", P b_uo},
    {ROW_SIMPLE, "Flanschdicke", "t", "f", P t_fo}};
static const Dimension_Copy BOX_COPY[] = {{P b_uu, P b_uo}, {P t_fu, P t_fo}};
static const Dimension_Row TRAPEZOID[] = {
    {ROW_ALWAYS, "Profilhöhe", "h", "", P h},
    {ROW_DETAILED, "Stegdicke", "t", "w", P t_w},
    {ROW_ALWAYS, "Flanschbreite", "b", "f", P b_fo},
    {ROW_ALWAYS, "Fußbreite", "b", "", P b_fu},
    {ROW_DETAILED, "Flanschdicke", "t", "f", P t_fo},
    {ROW_SIMPLE, "Blechdicke", "t", "", P t_fo}};
static const Dimension_Row I_SECTION[] = {
    {ROW_ALWAYS, "Profilhöhe", "h", "", P h},
    {ROW_ALWAYS, "Stegdicke", "t", "w", P t_w},
    {ROW_DETAILED, "Flanschbreite oben", "b", "fo", P b_fo},
    {ROW_DETAILED, "Flanschdicke oben", "t", "fo", P t_fo},
    {ROW_DETAILED, "Flanschbreite unten", "b", "fu", P b_fu},
    {ROW_DETAILED, "Flanschdicke unten", "t", "fu", P t_fu},
    {ROW_SIMPLE, "Flanschbreite", "b", "f", P b_fo},
    {ROW_SIMPLE, "Flanschdicke", "t", "f", P t_fo}};
static const Dimension_Copy I_COPY[] = {{P b_fu, P b_fo}, {P t_fu, P t_fo}};

#undef P

static Type_Rows _Rows_of_Type(int type)
{
    switch (type) {
    case PROFILE_FLAT: return {"Flachstahl", ROWS(FLAT), nullptr, 0, 0};
    case PROFILE_ROUND: return {"Rundeisen", ROWS(ROUND), nullptr, 0, 0};
    case PROFILE_ANGLE: return {"L-Profil", ROWS(ANGLE), ROWS(ANGLE_COPY), 0};
    case PROFILE_C: return {"C-Profil", ROWS(CHANNEL), ROWS(WEB_FROM_FLANGE), 0};
    case PROFILE_U: return {"U-Profil", ROWS(CHANNEL), ROWS(WEB_FROM_FLANGE), 0};
    case PROFILE_RECT_HOLLOW: return {"Rechteckhohlprofil", ROWS(RHS), ROWS(WEB_FROM_FLANGE), 1};
    case PROFILE_TUBE: return {"Rohrprofil", ROWS(TUBE), nullptr, 0, 1};
    case PROFILE_T:
    case PROFILE_HALF_I: return {"T-Profil", ROWS(TEE), nullptr, 0, 0};
    case PROFILE_Z: return {"Z-Profil", ROWS(ZED), nullptr, 0, 0};
    case PROFILE_BOX: return {"Hohlkasten", ROWS(BOX), ROWS(BOX_COPY), 0};
    case PROFILE_TRAPEZOID: return {"Trapezprofil", ROWS(TRAPEZOID), ROWS(WEB_FROM_FLANGE), 0};
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W: return {"I-Profil", ROWS(I_SECTION), ROWS(I_COPY), 0};
    default: return {nullptr, nullptr, 0, nullptr, 0, 0};
    }
}

#undef ROWS

struct Page_Style {
    int area, x, b, c;
    int label, unit;   // colours
};

// The index column: narrow letters (t, l, r) leave less room than wide ones.
static int _Index_Column(const char* symbol)
{
    return strchr("tlr", symbol[0]) ? 171 : 173;
}

// The profile whose page was drawn last, and the names of its dimension
// fields as the reader names them (t_w, r2, a_o): a value typed into one is
// judged by the reader's own bounds (Profile_Dimension_Within). A value beyond
// them is refused where it is typed, said with the rule it breaks, and the
// field keeps the value it held; before, the field took 1e308 and 0 without a
// word, made -1 into 0, and only the save refused the file it wrote.
static const Profile_Record* s_page_profile;
enum { DIMENSION_FIELDS = 64 };
static struct {
    const double* value;
    double        kept;   // the value the field held before the typing
    char          name[8];
} s_dimension_fields[DIMENSION_FIELDS];

static void _Note_Dimension_Field(const double* value, const char* symbol, const char* index)
{
    int slot = 0;
    while (slot < DIMENSION_FIELDS - 1 && s_dimension_fields[slot].value && s_dimension_fields[slot].value != value)
        slot++;
    s_dimension_fields[slot].value = value;
    s_dimension_fields[slot].kept = *value;
    const bool plain = !index || !*index || strcmp(symbol, "r") == 0;   // r, r2 as the reader names them
    snprintf(s_dimension_fields[slot].name, sizeof s_dimension_fields[slot].name, plain ? "%s%s" : "%s_%s", symbol,
             index ? index : "");
}

static void _Refuse_Dimension(double* value)
{
    if (!value) return;
    auto* field = &s_dimension_fields[0];
    while (field < s_dimension_fields + DIMENSION_FIELDS - 1 && field->value != value) field++;
    if (field->value != value) return;
    char reason[256];
    if (Profile_Dimension_Within(s_page_profile, *value, field->name, reason, sizeof reason)) {
        field->kept = *value;
        return;
    }
    Refuse_Typed_Value(value, "Profilmaß", reason);
    *value = field->kept;   // the field keeps the dimension it held
}

// One dimension row at label column dx: label, symbol, index, field, unit.
static void _Dimension_Row(const Page_Style& s, int dx, int y, const char* label,
                           const char* symbol, const char* index, double* value, int* slot)
{
    if (label && *label) _Text(s.area, s.x + dx, y, label, STYLE_NORMAL, s.label);
    _Text(s.area, s.x + 165, y, symbol, STYLE_NORMAL, s.label);
    if (index && *index) _Text(s.area, s.x + _Index_Column(symbol), y + 2, index, STYLE_SMALL, s.label);
    Add_Float_Field_to_SVA(s.area, s.x + 200, y, value, "%6.1f", STYLE_NORMAL, BLACK_CI, slot);
    _Note_Dimension_Field(value, symbol, index);
    Set_SVA_Change_Callback(s.area, _Refuse_Dimension);
    _Text(s.area, s.x + 265, y, "mm", STYLE_NORMAL, s.unit);
}

static int _Is_One_Of(int type, std::initializer_list<int> set)
{
    for (int t : set)
        if (t == type) return 1;
    return 0;
}

static int _Is_I_Type(int type) { return _Is_One_Of(type, {4, 5, 7, 10, 13}); }

// The fillet welds of a welded flange, or its through-welding (butt weld).
static int _Weld_Pair(const Page_Style& s, int y, int* through, double* a, const char* index,
                      const char* butt_text, int* slot)
{
    Add_Radio_Button_to_SVA(s.area, s.x + 60, y, "Kehlnaht", STYLE_NORMAL, s.label, 0, through, slot);
    if (*through == 0) {
        _Text(s.area, s.x + 111, y, ": Dicke", STYLE_NORMAL, s.label);
        _Dimension_Row(s, 0, y, nullptr, "a", index, a, slot);
    }
    y += s.c;
    Add_Radio_Button_to_SVA(s.area, s.x + 60, y, "Stumpfnaht", STYLE_NORMAL, s.label, 2, through, slot);
    if (*through == 2) _Text(s.area, s.x + 126, y, butt_text, STYLE_NORMAL, s.label);
    return y + s.b;
}

// The rows of the radius r and, where the type has it, r2.
static int _Radius_Rows(const Page_Style& s, Profile_Record* p, int y, int* slot)
{
    _Dimension_Row(s, 40, y, "Ausrundungsradius", "r", "", &p->r, slot);
    y += s.b;
    if (_Is_One_Of(p->type, {3, 6, 8, 11, 12, 14})) {
        _Dimension_Row(s, 40, y, nullptr, "r", "2", &p->r2, slot);
        y += s.b;
    } else {
        p->r2 = 0;
    }
    return y;
}

// Rolled corners with their radii, or welded ones with their welds. A
// rectangular hollow section keeps its corner radii when welded: its corners
// are rounded however it is made (Profile_Corners_Rounded).
static int _Corner_Rows(const Page_Style& s, Profile_Record* p, int y, int detailed, int enabled)
{
    const int type = p->type;
    int* slot = Next_Field_Enable_Slot(_Slot(enabled));
    Add_Radio_Button_to_SVA(s.area, s.x + 40, y, "gewalztes Profil", STYLE_NORMAL, s.label, 1, &p->rolled,
                            slot);
    y += s.c;
    if (p->rolled) y = _Radius_Rows(s, p, y, slot);
    Add_Radio_Button_to_SVA(s.area, s.x + 40, y, "geschweißtes Profil", STYLE_NORMAL, s.label, 0,
                            &p->rolled, slot);
    y += s.c;
    if (!p->rolled && type == PROFILE_RECT_HOLLOW) return _Radius_Rows(s, p, y, slot);
    if (p->rolled || _Is_One_Of(type, {3, 6, 8, 12, 14})) return y;
    if (_Is_One_Of(type, {4, 5, 7, 10, 11, 13, 15})) {
        const int both = detailed && _Is_I_Type(type);
        y = _Weld_Pair(s, y, &p->through_o, &p->a_o, both ? "o" : "",
                       both ? " (oben durchgeschweißt)" : " (durchgeschweißt)", slot);
        if (_Is_I_Type(type)) {
            if (detailed) {
                y = _Weld_Pair(s, y, &p->through_u, &p->a_u, "u", " (unten durchgeschweißt)", slot);
            } else {
                p->through_u = p->through_o;
                p->a_u = p->a_o;
            }
        }
    } else if (type == PROFILE_NONE) {
        _Dimension_Row(s, 40, y, "Schweißnahtdicke", "a", "", &p->a_o, slot);
        y += s.b;
    }
    return y;
}

// The heading of a single allowed type: a pale green band with its name.
static int _Type_Heading(const Page_Style& s, int y, const char* text)
{
    y -= s.b - 14;
    Add_Box_to_SVA(s.area, s.x + 20, y - 8, s.x + 175, y + 2, _Rgb(196, 217, 196));
    _Text(s.area, s.x + 25, y, text, STYLE_SMALL, s.label);
    return y + s.c;
}

static int _Parametric_Part(const Page_Style& s, Profile_Record* p, int y, int enabled,
                            Instance* in, const Allowed& a, int detailed, const char* first_line)
{
    int* slot = Next_Field_Enable_Slot(_Slot(enabled));
    const int single = a.count == 1 && a.type[0] > 0;
    if (a.count > 1 || (a.count == 1 && a.type[0] == 0)) {
        _Text(s.area, s.x + 20, y, "Profilklasse", STYLE_NORMAL, s.label);
        // a type the record brought (a file, a catalogue profile) that the
        // block does not take: refused, and the first allowed type taken
        if (a.type[0] != 0 && !_Is_Allowed(a, p->type)) {
            s_message_shown = 0;
            Show_Profile_Type_Message(a.count, a.type, p->kind, first_line);
            p->type = a.type[0];
        }
        in->choice = in->listed_choice = _Entry_of_Type(in, p->type);
        in->listed = p;
        Add_Choice_List_to_SVA(s.area, s.x + 165, y, in->entries, STYLE_NORMAL, 10, in->offered, &in->choice,
                               slot);
        Set_SVA_Change_Callback(s.area, _Take_Type_Choice);
        y += s.b;
    } else if (single) {
        p->type = a.type[0];
    }
    // a parametrised profile has no catalogue name
    memset(p->name, ' ', NAME_WIDTH);
    p->name[NAME_WIDTH] = 0;
    const Type_Rows rows = _Rows_of_Type(p->type);
    if (single && rows.heading) y = _Type_Heading(s, y, rows.heading);
    if (!rows.rows) {
        // no type: the band alone
        Add_Box_to_SVA(s.area, s.x + 20, y - 8, s.x + 175, y + 2, _Rgb(196, 217, 196));
        y += s.b;
    }
    for (int i = 0; i < rows.count; i++) {
        const Dimension_Row& row = rows.rows[i];
        if (row.when == ROW_DETAILED && !detailed) continue;
        if (row.when == ROW_SIMPLE && detailed) continue;
        _Dimension_Row(s, 20, y, row.label, row.symbol, row.index, &(p->*row.field), slot);
        y += s.b;
    }
    if (!detailed)
        for (int i = 0; i < rows.copy_count; i++) p->*rows.copies[i].to = p->*rows.copies[i].from;
    if (rows.finish) {
        Add_Radio_Button_to_SVA(s.area, s.x + 40, y, "kaltgefertigt", STYLE_NORMAL, s.label, 0,
                                &p->hot_finished, slot);
        Add_Radio_Button_to_SVA(s.area, s.x + 160, y, "warmgefertigt", STYLE_NORMAL, s.label, 1,
                                &p->hot_finished, slot);
        y += s.b;
    }
    if (!_Is_One_Of(p->type, {1, 2, 9, 16, 17}) && p->type >= 0 && p->type < PROFILE_TYPE_COUNT)
        y = _Corner_Rows(s, p, y, detailed, enabled);
    return y;
}

// The family letters of the manager's filter, distinct, in the order of the list.
static void _Manager_Filter(const Allowed& a, char* filter, int size)
{
    if (a.any) {
        snprintf(filter, (size_t)size, "%s", "ZKULTDR");
        return;
    }
    int n = 0;
    for (int i = 0; i < a.count && n + 1 < size; i++) {
        const int t = a.type[i];
        char letter = 0;
        if (t == 3) letter = 'L';
        else if (_Is_I_Type(t) || t > 17) letter = 'D';
        else if (t == 6 || t == 12) letter = 'U';
        else if (t == 8) letter = 'R';
        else if (t == 9) letter = 'K';
        else if (t == 11 || t == 15) letter = 'T';
        else if (t == 14) letter = 'Z';
        if (letter && !memchr(filter, letter, (size_t)n)) filter[n++] = letter;
    }
    filter[n] = 0;
}

// A name the manager answers becomes a catalogue lookup: it must be a
// printable profile name, never something like a path.
static int _Acceptable_Name(const char* name)
{
    if (!name || !*name || strlen(name) > NAME_WIDTH) return 0;
    for (const unsigned char* p = (const unsigned char*)name; *p; p++)
        if (*p < ' ' || *p == '/' || *p == '\\' || *p == ':') return 0;
    return 1;
}

// The page loads the catalogue profile anew at every draw: the plates and
// radii the record holds as read stay where they agree with the row.
static void _Load_Keeping_Read_Dimensions(Instance* in, Profile_Record* p)
{
    Profile_Record read = *p;
    read.kind = PROFILE_ROLLED;
    Load_Library_Profile(&in->ref, p);
    Profile_Keep_Agreeing_Dimensions(p, &read);
}

// The catalogue row fills the profile in the profile's own type when its
// family takes it and it is allowed (a position read and written back keeps
// its type code: HEB 300 stays an H section, 5, where the I section, 4, would
// take the row as well), else in the type the name gives (HE...: 5, IPE...:
// 4, U...: 12, docs/position-file.md), else in the first allowed type its
// family takes; 0 when none does.
static int _Load_Allowed(Instance* in, Profile_Record* p, const Allowed& a)
{
    for (int type : {p->type, 0}) {
        if (type < 0 || !Profile_Type_from_Family(&in->ref, &type) || type == 0 || !_Is_Allowed(a, type))
            continue;
        p->type = type;
        _Load_Keeping_Read_Dimensions(in, p);
        return 1;
    }
    for (int i = 0; i < a.count; i++) {
        int type = a.type[i];
        if (!Profile_Type_from_Family(&in->ref, &type)) continue;
        p->type = type;
        _Load_Keeping_Read_Dimensions(in, p);
        return 1;
    }
    return 0;
}

static void _Refuse_Catalogue_Name(Instance* in, Profile_Record* p, const Allowed& a, int* shown,
                                   const char* first_line)
{
    if (!*shown) Show_Profile_Type_Message(a.count, a.type, p->kind, first_line);
    memset(in->ref.name, ' ', NAME_WIDTH);
    in->ref.name[NAME_WIDTH] = 0;
    in->ref.row = nullptr;
}

// A name the catalogue does not hold, typed or answered by the manager: the
// lookup keeps the reference's previous name, whose profile is loaded again,
// so the box says that the name was not taken and which profile stays.
static void _Tell_Unknown_Name(const char* typed, const Profile_Name_Ref& kept)
{
    char name[PROFILE_NAME_SIZE], previous[PROFILE_NAME_SIZE];
    snprintf(name, sizeof name, "%s", typed);
    Trim_Blanks_In_Place(name);
    snprintf(previous, sizeof previous, "%s", kept.name);
    Trim_Blanks_In_Place(previous);
    QUBReport("Profileingabe: \"%s\" ist im Profilkatalog nicht vorhanden, das Profil %s bleibt", name,
              previous);
    Init_Message();
    Set_Message_Title("Profil");
    Fill_Message("Das Profil");
    Fill_Message(name);
    Fill_Message("ist im Profilkatalog nicht vorhanden.");
    Fill_Message(std::string("Das Profil ").append(previous).append(" bleibt.").c_str());
    Draw_Message();
}

// The manager's button without a manager: the name is typed into the field.
static void _Tell_No_Manager(void)
{
    QUBReport("Profilmanager: nicht installiert, die Profilauswahl bleibt wie sie war");
    Init_Message();
    Set_Message_Title("Profilmanager");
    Fill_Message("Der Profilmanager ist nicht installiert.");
    Fill_Message("Die Profilauswahl bleibt, wie sie war; den Namen eines Katalogprofils");
    Fill_Message("bitte in das Feld \"Profilname\" eingeben.");
    Draw_Message();
}

// The lookup of a typed or answered name; a miss with a previous profile in
// the reference is told (the previous profile stays).
static void _Look_Up(Instance* in, const char* name)
{
    Profile_Name_Ref before = in->ref;
    Find_Library_Profile(&in->ref, name);
    char kept[PROFILE_NAME_SIZE];
    snprintf(kept, sizeof kept, "%s", before.name);
    if (!in->ref.row && Trim_Blanks_In_Place(kept)) _Tell_Unknown_Name(name, before);
}

static int _Catalogue_Part(const Page_Style& s, Profile_Record* p, int y, int first_row,
                           int source_end, int enabled, Instance* in, const Allowed& a, int name_width,
                           int layout, const char* first_line)
{
    const int picture_x = layout == 1 ? s.x + 220 : s.x + 20;
    const int button_x = layout == 1 ? s.x + 200 : s.x;
    int top = layout == 1 ? first_row - s.b : y;
    int* slot = Next_Field_Enable_Slot(_Slot(enabled));
    if (a.count == 1) {
        const char* heading = nullptr;
        switch (a.type[0]) {
        case 3: heading = "L-Profil"; break;
        case 4: heading = "I-Profil"; break;
        case 8: heading = "Rechteckrohr"; break;
        case 9: heading = "Kreisrohr"; break;
        case 11: heading = "T-Profil"; break;
        }
        if (heading) _Text(s.area, picture_x, top + 8, heading, STYLE_SMALL, s.label);
        top += 5;
    }
    const int background = Inquire_SVA_Background_Color(s.area);
    Add_Bitmap_to_SVA(s.area, "bmp_t\\Prof_ManagerS.bmp", picture_x, top, button_x + 75,
                      top + PICTURE_HEIGHT - 1,
                      background >= 0 ? background : Screen_Colors.colour[SCREEN_BACKGROUND]);
    Add_Bitmap_Button_to_SVA(s.area, button_x + 80, top + 12, 50, 24, "bmp_t\\but_options.bmp", 0,
                             WHITE_CI, PAGE_BUTTON_CURSOR, "Profilmanager aufrufen", 1, &in->manager_hit, slot);
    if (in->manager_hit) {
        s_message_shown = 0;
        const char* answer = nullptr;
        if (s_manager_available) {
            char name[PROFILE_NAME_SIZE];
            snprintf(name, sizeof name, "%s", in->ref.name);
            Trim_Blanks_In_Place(name);
            Set_Profile_Manager_Default(name);
            char filter[ALLOWED_MAX + 1];
            _Manager_Filter(a, filter, (int)sizeof filter);
            Set_Profile_Manager_Filter(filter);
            answer = Start_Profile_Manager(1);
            if (answer && !_Acceptable_Name(answer)) {
                QUBReport("Profilmanager: die Antwort \"%.60s\" ist kein Profilname, sie wird nicht verwendet",
                        answer);
                answer = nullptr;
            }
        } else {
            _Tell_No_Manager();
        }
        in->manager_hit = 0;
        if (answer) {
            _Look_Up(in, answer);
            if (!_Load_Allowed(in, p, a)) _Refuse_Catalogue_Name(in, p, a, &s_message_shown, first_line);
        }
    } else {
        // The lookup takes the name in the catalogue's form (HEA200 as
        // HE200A, UPN 200 as U200), and the loaded profile the catalogue's name.
        char name[PROFILE_NAME_SIZE];
        snprintf(name, sizeof name, "%s", p->name);
        if (Trim_Blanks_In_Place(name)) {
            _Look_Up(in, p->name);
            if (!_Load_Allowed(in, p, a)) {
                _Refuse_Catalogue_Name(in, p, a, &s_message_shown, first_line);
                Remove_All_Blanks(p->name);
                Pad_to_Width(p->name, PROFILE_NAME_SIZE);
            }
        }
    }
    const int row = top + (layout == 1 ? s.c : s.b) + PICTURE_HEIGHT;
    y = row > source_end ? row : source_end;
    _Text(s.area, s.x, y, "Profilname", STYLE_NORMAL, s.label);
    Pad_to_Width(p->name, PROFILE_NAME_SIZE);
    static int s_never = 0;   // display only: the manager chooses the name
    s_never = Screen_Colors.disabled;
    Add_String_Field_to_SVA(s.area, s.x + 80, y, p->name, STYLE_NORMAL | QUB_FONT_TYPED, BLACK_CI,
                            s_manager_available ? &s_never : slot);
    if (name_width >= 1 && name_width <= NAME_WIDTH) Set_SVA_String_Field_Width(s.area, name_width);
    return y + s.b;
}

static void _Sekta_Cycle(Profile_Record* p)
{
    if (!s_sekta_hit) return;
    const int mode = p->import_kind == 0 ? 1 : 2;
    char code[3] = "";
    Get_Application_Letter_Code(code);
    char caller[16];
    snprintf(caller, sizeof caller, "KX-EC3%s", code);
    QImport_Set_Caller_Name(caller);
    // The exchange through the position's section object file; a section
    // that does not import leaves the profile as it was.
    Profile_Edit_with_Sekta(p, mode);
    s_sekta_hit = 0;
}

int Profile_Input_Page(Profile_Record* profile, int area, int x, int* y, int b, int c, int d,
                       int enabled, const int* allowed_types, int flags, int instance,
                       int detailed, int name_width, int layout, const char* first_line)
{
    if (!y) return 0;
    s_page_profile = profile;
    if (!profile || instance < 0 || instance >= PROFILE_PAGE_INSTANCES) {
        QUBReport("Profileingabe: kein Profil oder Eingabe %d ausserhalb 0 bis %d", instance,
                  PROFILE_PAGE_INSTANCES - 1);
        return *y;
    }
    // once per run
    if (!s_initialised) {
        for (Instance& each : s_instances) {
            s_manager_available = Init_Profile_Library(&each.ref);
            each.manager_hit = 0;
        }
        s_initialised = 1;
    }
    profile->manager_available = s_manager_available;
    Instance* in = &s_instances[instance];
    const Allowed a = _Read_Allowed(allowed_types);
    // the type list (none until the parametrised part shows it)
    in->listed = nullptr;
    in->listed_choice = -1;
    _Build_Type_Entries(in, a, enabled);
    const int light_grey = _Rgb(192, 192, 192);
    const Page_Style s = {area, x, b, c, enabled ? BLACK_CI : light_grey,
                          enabled ? _Rgb(160, 160, 160) : light_grey};
    // the sources
    int* slot = Next_Field_Enable_Slot(_Slot(enabled));
    const int first_row = *y;
    Add_Radio_Button_to_SVA(area, x + 20, first_row, "Profil aus Profilmanager", STYLE_NORMAL, s.label,
                            PROFILE_ROLLED, &profile->kind, slot);
    Add_Radio_Button_to_SVA(area, x + 20, first_row + c, "parametrisiertes Stahlprofil", STYLE_NORMAL,
                            s.label, PROFILE_PARAMETRIC, &profile->kind, slot);
    int last_row = first_row + c;
    // KX-SEKTA, when its modeller is installed
    if (s_offer_sekta && Sekta_Modeller_Available() == 1) {
        last_row = first_row + 2 * c;
        Add_Radio_Button_to_SVA(area, x + 20, last_row, "Profil aus KX-SEKTA", STYLE_NORMAL, s.label,
                                PROFILE_IMPORTED, &profile->kind, slot);
        Add_Bitmap_to_SVA(area, "SniKX.bmp", x + 80, last_row - 12, x + 135, last_row + 2,
                          Screen_Colors.colour[SCREEN_BACKGROUND]);
        if (profile->kind == PROFILE_IMPORTED) {
            Add_Box_to_SVA(area, x + 135, last_row - 14, x + 155, last_row + 5, _Rgb(255, 255, 196));
            Add_Action_Button_to_SVA(area, x + 160, last_row, &s_sekta_hit, "KX-SEKTA aufrufen", 1);
            _Text(area, x + 180, last_row, "Typ:", STYLE_NORMAL, s.label);
            Add_Radio_Button_to_SVA(area, x + 240, last_row, "dünnwandig", STYLE_NORMAL, s.label, 0,
                                    &profile->import_kind, slot);
            Add_Radio_Button_to_SVA(area, x + 350, last_row, "dickwandig", STYLE_NORMAL, s.label, 1,
                                    &profile->import_kind, slot);
        }
    }
    // the part of the source
    int row = last_row + b;
    switch (profile->kind) {
    case PROFILE_PARAMETRIC:
        row = _Parametric_Part(s, profile, row, enabled, in, a, detailed, first_line);
        break;
    case PROFILE_ROLLED:
        row = _Catalogue_Part(s, profile, row, first_row, last_row + b, enabled, in, a, name_width,
                              layout, first_line);
        break;
    case PROFILE_IMPORTED:
        _Sekta_Cycle(profile);
        break;
    default:
        break;
    }
    // A section that the geometry check refuses cannot be verified: said
    // once on standard error (the page says why beside the section's
    // picture, Add_Profile_Picture_to_SVA).
    if (profile->kind >= PROFILE_PARAMETRIC && profile->kind <= PROFILE_IMPORTED &&
        Profile_Geometry_Message(profile, s_check_message)) {
        if (strcmp(s_check_message, s_last_complaint) != 0)
            QUBReport("Profileingabe: %s, der Querschnitt kann nicht nachgewiesen werden",
                      s_check_message);
        snprintf(s_last_complaint, sizeof s_last_complaint, "%s", s_check_message);
    } else {
        s_last_complaint[0] = 0;
    }
    // the material of the profile
    if (flags & PROFILE_PAGE_WITH_MATERIAL) {
        Next_Field_Enable_Slot(_Slot(enabled));
        if (profile->kind == PROFILE_PARAMETRIC) row -= b - c;
        Material_Input_Page(&profile->material, area, x, &row, b, d, enabled, BLACK_CI,
                            (flags & 6) | 0x40);
    }
    Next_Field_Enable_Slot(_Slot(enabled));
    Profile_Check_Geometry(profile, nullptr, 0, "");
    *y = row;
    return row;
}
