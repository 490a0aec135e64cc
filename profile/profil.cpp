// profil.cpp - the profile record: life cycle, file block and small queries.
// Ownership: the node and line arrays belong to the record and are freed by
// every clear (and so by a copy over it and a read into it); the imported-
// section object is shared and counted through the import link. Counts and
// node references of an imported section read from a file are checked before
// anything is allocated or kept.
#include "profile/profil.h"

#include "lib/fieldread.h"
#include "lib/memhelp.h"
#include "lib/texttools.h"
#include "nad/nadio.h"
#include "platform/qeltwin.h"
#include "profile/plate.h"
#include "profile/profgeom.h"
#include "profile/proflib.h"
#include "profile/profreport.h"
#include "profile/proftable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

static const char SOURCE[] = "Profil";
static const double TOLERANCE = 0.01 + 1e-9;   // a difference of 0.01 still counts as equal
static const double LEG_TOLERANCE = 0.1;
static const int USER_STEEL_FIRST = 101;
static const int USER_FAMILY1_FIRST = 100;
static const int USER_STEEL_BASE = 0x18000;
static const int LIST_STEEL_BASE = 0x10000;
static const int USER_FAMILY1_BASE = 0x8000;
static const int NODES_PER_LINE = 4;
static const int LINES_PER_LINE = 2;
static const int TYPE_NAME_SIZE = 13;

// The dimensions as the position file's messages name them.
static const char* const DIMENSION_NAMES[] = {"h", "t_w", "b_fo", "t_fo", "b_fu", "t_fu"};
static const char RADIUS_NAME[] = "r (Ausrundungsradius)";
static const char TOE_RADIUS_NAME[] = "r2 (Randausrundung)";

static const char TYPE_NAMES[PROFILE_TYPE_COUNT][TYPE_NAME_SIZE] = {
    "Default     ", "Flachstahl  ", "Rundstahl   ", "L-Profil    ", "I-Profil    ",
    "H-Profil    ", "C-Profil    ", "DIL-Profil  ", "Rechteck    ", "Rohr        ",
    "S-Profil    ", "T-Profil    ", "U-Profil    ", "W-Profil    ", "Z-Profil    ",
    "½I-Profil   ", "Hohlkasten  ", "Trapez      "};

static Profile_Import_Link s_import;
static int s_manager_present_shown = 0;
static int s_user_steel_number = USER_STEEL_FIRST;
static int s_user_family1_number = USER_FAMILY1_FIRST;

const char* Profile_Type_Name(int type)
{
    return type >= 0 && type < PROFILE_TYPE_COUNT ? TYPE_NAMES[type] : "";
}

void Set_Profile_Import_Link(const Profile_Import_Link* link)
{
    s_import = link ? *link : Profile_Import_Link{};
}

void Profile_Reset_Run_State(void)
{
    s_manager_present_shown = 0;
    s_user_steel_number = USER_STEEL_FIRST;
    s_user_family1_number = USER_FAMILY1_FIRST;
}

static void _Add_Reference(QImport_Object* object, int delta)
{
    if (object && s_import.add_reference) s_import.add_reference(object, delta);
}

// ---------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------

static void _Free_Import(Profile_Record* p)
{
    Mem_Free(__FILE__, __LINE__, "null", p->nodes);
    Mem_Free(__FILE__, __LINE__, "null", p->lines);
    _Add_Reference(p->object, -1);
    p->nodes = nullptr;
    p->lines = nullptr;
    p->object = nullptr;
}

int Profile_Clear(Profile_Record* p)
{
    if (!p) return 0;
    _Free_Import(p);
    *p = Profile_Record{};
    Material_Set_Defaults(&p->material);
    p->manager_available = Init_Profile_Library(nullptr);
    p->name[0] = 0;
    return Pad_to_Width(p->name, PROFILE_NAME_SIZE);
}

// A catalogue profile into a cleared record of the given kind and type. The
// name is looked up in the catalogue's form (HEA200 as HE200A, UPN 200 as
// U200), so a name that names a catalogue profile finds it, whichever way it
// is written, and the record takes the catalogue's name.
static void _Load_Catalogue(Profile_Record* p, const char* name, Profile_Name_Ref* ref)
{
    Init_Profile_Library(ref);
    Find_Library_Profile(ref, name ? name : "");
    Load_Library_Profile(ref, p);
}

// Without the profile manager a C-profile takes the larger of its two
// catalogue radii as its root radius.
static void _Channel_Radii(Profile_Record* p)
{
    if (p->manager_available || p->type != PROFILE_C || !(p->r2 > p->r)) return;
    const double r = p->r;
    p->r = p->r2;
    p->r2 = r;
}

int Profile_Set_Default(Profile_Record* p)
{
    if (!p) return 0;
    Profile_Clear(p);
    p->kind = PROFILE_ROLLED;
    p->type = PROFILE_H;
    Profile_Name_Ref ref;
    _Load_Catalogue(p, "HE280A", &ref);
    Trim_Blanks_In_Place(p->name);
    Material_Init(&p->material);
    return Profile_Check_Geometry(p, nullptr, 0, "");
}

int Profile_Set_from_Manager(Profile_Record* p, const char* name)
{
    if (!p) return 1;
    Material_Record material;
    Material_Copy(&p->material, &material);
    // the plates and radii as read (no arrays are looked at)
    Profile_Record read = *p;
    read.nodes = nullptr;
    read.lines = nullptr;
    Profile_Clear(p);
    p->kind = PROFILE_ROLLED;
    Profile_Name_Ref ref;
    _Load_Catalogue(p, name, &ref);
    Profile_Keep_Agreeing_Dimensions(p, &read);
    if (!Profile_Type_from_Family(&ref, &p->type)) return 1;
    Material_Copy(&material, &p->material);
    _Channel_Radii(p);
    Profile_Check_Geometry(p, nullptr, 0, "");
    return 0;
}

int Profile_Type_from_Family(const Profile_Name_Ref* ref, int* type)
{
    if (!ref || !type) return 0;
    char name[PROFILE_NAME_SIZE];
    memcpy(name, ref->name, sizeof name);
    name[PROFILE_NAME_SIZE - 1] = 0;
    Trim_Blanks_In_Place(name);
    const char first = name[0];
    switch (Profile_Family_Code(name)) {
    case FAMILY_DOUBLE_T:
        if (*type == 0) {
            *type = first == 'H' ? PROFILE_H : first == 'D' ? PROFILE_DIL : first == 'S' ? PROFILE_S
                    : first == 'W' ? PROFILE_W : PROFILE_I;
        }
        return Profile_Type_in_Family(PROFILE_I, *type);
    case FAMILY_RECT_HOLLOW:
        if (*type == 0) *type = PROFILE_RECT_HOLLOW;
        return *type == PROFILE_RECT_HOLLOW;
    case FAMILY_CHANNEL:
        if (*type == 0) *type = first == 'C' ? PROFILE_C : PROFILE_U;
        return Profile_Is_Channel(*type);
    case FAMILY_TEE:
        if (*type == 0) *type = first == 'T' ? PROFILE_T : PROFILE_HALF_I;
        return Profile_Is_Tee(*type);
    case FAMILY_ANGLE:
        if (*type == 0) *type = PROFILE_ANGLE;
        return *type == PROFILE_ANGLE;
    case FAMILY_ZED:
        if (*type == 0) *type = PROFILE_Z;
        return *type == PROFILE_Z;
    case FAMILY_CIRC_HOLLOW:
        if (*type == 0) *type = PROFILE_TUBE;
        return *type == PROFILE_TUBE;
    default: return 0;
    }
}

// New arrays of the source's counts, or none for a count of 0.
template <typename T> static T* _Copy_Array(const T* source, int count)
{
    if (!source || count < 1) return nullptr;
    T* copy = static_cast<T*>(Mem_Calloc(__FILE__, __LINE__, "null", count, (int)sizeof(T)));
    if (!copy) Memory_Shortage_Abort();
    memcpy(copy, source, sizeof(T) * (size_t)count);
    return copy;
}

void Profile_Copy(const Profile_Record* source, Profile_Record* destination)
{
    if (!destination || source == destination) return;
    Profile_Clear(destination);
    if (!source) return;
    const int manager_available = destination->manager_available;
    *destination = *source;
    destination->manager_available = manager_available;
    destination->nodes = _Copy_Array(source->nodes, source->node_count);
    destination->lines = _Copy_Array(source->lines, source->line_count);
    if (!destination->nodes) destination->node_count = 0;
    if (!destination->lines) destination->line_count = 0;
    _Add_Reference(destination->object, 1);
}

static int _Differ(double a, double b)
{
    return !(fabs(a - b) <= TOLERANCE);
}

static int _Any_Differ(std::initializer_list<double> a, std::initializer_list<double> b)
{
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (_Differ(*i, *j)) return 1;
    }
    return 0;
}

static int _Equal_Catalogue_Or_Parametric(const Profile_Record* a, const Profile_Record* b)
{
    if (a->type != b->type || strcmp(a->name, b->name) != 0) return 0;
    if (_Any_Differ({a->h, a->t_w, a->b_fo, a->b_uo, a->t_fo, a->b_fu, a->b_uu, a->t_fu},
                    {b->h, b->t_w, b->b_fo, b->b_uo, b->t_fo, b->b_fu, b->b_uu, b->t_fu})) {
        return 0;
    }
    if (a->rolled != b->rolled) return 0;
    // A welded hollow section's corners take its radii too.
    if (Profile_Corners_Rounded(a) && _Any_Differ({a->r, a->r2}, {b->r, b->r2})) return 0;
    if (!a->rolled && (a->through_o != b->through_o || a->through_u != b->through_u ||
                       _Any_Differ({a->a_o, a->a_u}, {b->a_o, b->a_u}))) {
        return 0;
    }
    return a->hot_finished == b->hot_finished;
}

static int _Equal_Imported(const Profile_Record* a, const Profile_Record* b)
{
    if (a->import_kind != b->import_kind || a->node_count != b->node_count ||
        a->line_count != b->line_count) {
        return 0;
    }
    for (int i = 0; i < a->node_count && a->nodes && b->nodes; i++) {
        const Import_Node &m = a->nodes[i], &n = b->nodes[i];
        if (m.number != n.number || m.polygon != n.polygon || _Any_Differ({m.y, m.z, m.r}, {n.y, n.z, n.r})) {
            return 0;
        }
    }
    for (int i = 0; i < a->line_count && a->lines && b->lines; i++) {
        const Import_Line &m = a->lines[i], &n = b->lines[i];
        if (m.number != n.number || m.a != n.a || m.b != n.b ||
            _Any_Differ({m.t_a, m.t_b, m.sagitta, m.r_al, m.r_ar, m.r_el, m.r_er},
                        {n.t_a, n.t_b, n.sagitta, n.r_al, n.r_ar, n.r_el, n.r_er})) {
            return 0;
        }
    }
    if (a->object_no_a != b->object_no_a || a->object_no_b != b->object_no_b) return 0;
    return !_Any_Differ({a->A_imp, a->U_imp, a->e_y, a->e_z, a->y_M_imp, a->z_M_imp, a->I_11,
                         a->I_22, a->I_T_imp, a->I_w_imp, a->alpha_imp, a->width_imp,
                         a->height_imp, a->shift_y, a->shift_z},
                        {b->A_imp, b->U_imp, b->e_y, b->e_z, b->y_M_imp, b->z_M_imp, b->I_11,
                         b->I_22, b->I_T_imp, b->I_w_imp, b->alpha_imp, b->width_imp,
                         b->height_imp, b->shift_y, b->shift_z});
}

int Profile_Equal(const Profile_Record* a, const Profile_Record* b)
{
    if (!a || !b || a->kind != b->kind) return 0;
    if ((a->kind == PROFILE_PARAMETRIC || a->kind == PROFILE_ROLLED) &&
        !_Equal_Catalogue_Or_Parametric(a, b)) {
        return 0;
    }
    if (!Material_Equal(&a->material, &b->material)) return 0;
    return a->kind == PROFILE_IMPORTED ? _Equal_Imported(a, b) : 1;
}

// ---------------------------------------------------------------------------
// Catalogue agreement
// ---------------------------------------------------------------------------

struct Catalogue_Field {
    const char* name;
    double Profile_Record::*value;
};
static const Catalogue_Field CATALOGUE_H = {DIMENSION_NAMES[0], &Profile_Record::h};
static const Catalogue_Field CATALOGUE_T_W = {DIMENSION_NAMES[1], &Profile_Record::t_w};
static const Catalogue_Field CATALOGUE_B_FO = {DIMENSION_NAMES[2], &Profile_Record::b_fo};
static const Catalogue_Field CATALOGUE_T_FO = {DIMENSION_NAMES[3], &Profile_Record::t_fo};
static const Catalogue_Field CATALOGUE_B_FU = {DIMENSION_NAMES[4], &Profile_Record::b_fu};
static const Catalogue_Field CATALOGUE_T_FU = {DIMENSION_NAMES[5], &Profile_Record::t_fu};

// The plates of a type's section that a catalogue row fixes: a tube its
// diameter and wall, the I family both flanges, the other shapes one flange
// (the geometry check copies or drops the second).
static std::vector<Catalogue_Field> _Catalogue_Plates(int type)
{
    if (type == PROFILE_TUBE) return {CATALOGUE_H, CATALOGUE_T_W};
    if (Profile_Is_I_Like(type))
        return {CATALOGUE_H, CATALOGUE_T_W, CATALOGUE_B_FO, CATALOGUE_T_FO, CATALOGUE_B_FU, CATALOGUE_T_FU};
    return {CATALOGUE_H, CATALOGUE_T_W, CATALOGUE_B_FO, CATALOGUE_T_FO};
}

static int _Catalogue_Differ(double a, double b)
{
    return !(fabs(a - b) < LIBRARY_DIMENSION_TOLERANCE_MM);
}

// The corner radii the plate model of the type rounds off: none for a tube,
// the root radius r, and r2 beside it for the shapes but the I family (the
// toe radius of angles, channels and tees, the inner corner of a
// rectangular hollow section). They are taken from the catalogue; those that
// differ from its values are flagged.
static int _Take_Catalogue_Radii(Profile_Record* p, const Profile_Record* catalogue, Catalogue_Difference* d)
{
    if (catalogue->type == PROFILE_TUBE) return 0;
    d->read_r = p->r;
    d->read_r2 = p->r2;
    if (_Catalogue_Differ(p->r, catalogue->r)) d->radii |= CATALOGUE_RADIUS_R;
    if (!Profile_Is_I_Like(catalogue->type) && _Catalogue_Differ(p->r2, catalogue->r2))
        d->radii |= CATALOGUE_RADIUS_R2;
    // Those that agree are taken as well, to the bit, as the plates are.
    p->r = catalogue->r;
    if (!Profile_Is_I_Like(catalogue->type)) p->r2 = catalogue->r2;
    return d->radii;
}

int Profile_Agree_with_Catalogue(Profile_Record* p, Catalogue_Difference* d)
{
    if (!d) return CATALOGUE_AGREES;
    *d = Catalogue_Difference{};
    if (!p || p->kind != PROFILE_ROLLED) return CATALOGUE_AGREES;
    // The catalogue's record as the choice of the name makes it, in the
    // type of the file: no arrays, so nothing to free.
    Profile_Record catalogue{};
    catalogue.manager_available = Init_Profile_Library(nullptr);
    Profile_Name_Ref ref;
    _Load_Catalogue(&catalogue, p->name, &ref);
    if (!ref.row) return CATALOGUE_NAME_UNKNOWN;
    Profile_Type_from_Family(&ref, &d->catalogue_type);
    // Type 0 names no section: a catalogue profile holds the type of its
    // family, and one without would lose its picture and type-bound notes.
    if (p->type == PROFILE_NONE) return CATALOGUE_TYPE_DIFFERS;
    catalogue.type = p->type;
    if (!Profile_Type_from_Family(&ref, &catalogue.type)) return CATALOGUE_TYPE_DIFFERS;
    _Channel_Radii(&catalogue);
    // A welded record has no fillets, and a tube is rolled whatever the
    // file says (the geometry check sets it).
    if (catalogue.type != PROFILE_TUBE && p->rolled != catalogue.rolled) {
        d->field = "gewalzt";
        d->unit = "";
        d->record_value = p->rolled;
        d->catalogue_value = catalogue.rolled;
        return CATALOGUE_PLATE_DIFFERS;
    }
    const std::vector<Catalogue_Field> plates = _Catalogue_Plates(catalogue.type);
    for (const Catalogue_Field& plate : plates) {
        if (!_Catalogue_Differ(p->*plate.value, catalogue.*plate.value)) continue;
        d->field = plate.name;
        d->unit = " mm";
        d->record_value = p->*plate.value;
        d->catalogue_value = catalogue.*plate.value;
        return CATALOGUE_PLATE_DIFFERS;
    }
    // Plates that agree are the catalogue's to the bit: a file written
    // before the rows were taken as their decimals holds 10.700001 where the
    // row means 10.7, and the window loads the section by its name. So a
    // section read from a file and the one the window chose give the same
    // outline to the last digit (the fillets' tangent points of the plan
    // file among them).
    for (const Catalogue_Field& plate : plates) p->*plate.value = catalogue.*plate.value;
    return _Take_Catalogue_Radii(p, &catalogue, d) ? CATALOGUE_RADII_TAKEN : CATALOGUE_AGREES;
}

void Profile_Keep_Agreeing_Dimensions(Profile_Record* loaded, const Profile_Record* read)
{
    if (!loaded || !read || loaded->kind != PROFILE_ROLLED || read->kind != PROFILE_ROLLED) return;
    char a[PROFILE_NAME_SIZE], b[PROFILE_NAME_SIZE];
    snprintf(a, sizeof a, "%s", loaded->name);
    snprintf(b, sizeof b, "%s", read->name);
    Trim_Blanks_In_Place(a);
    Trim_Blanks_In_Place(b);
    if (!a[0] || strcmp(a, b) != 0) return;
    for (double Profile_Record::*value : {&Profile_Record::h, &Profile_Record::t_w, &Profile_Record::b_fo,
                                          &Profile_Record::t_fo, &Profile_Record::b_fu, &Profile_Record::t_fu,
                                          &Profile_Record::r, &Profile_Record::r2})
        if (!_Catalogue_Differ(read->*value, loaded->*value)) loaded->*value = read->*value;
}

// ---------------------------------------------------------------------------
// File block
// ---------------------------------------------------------------------------

static int _Write_Imported(FILE* f, const Profile_Record* p)
{
    if (fprintf(f, " %d %d %d %d %d\n", p->import_kind, p->node_count, p->line_count,
                p->object_no_a, p->object_no_b) < 0) {
        return 1;
    }
    for (int i = 0; i < p->node_count && p->nodes; i++) {
        const Import_Node& n = p->nodes[i];
        if (fprintf(f, " %d %d %lf %lf %lf", n.number, n.polygon, n.y, n.z, n.r) < 0) return 1;
        if ((i + 1) % NODES_PER_LINE == 0 || i + 1 == p->node_count) fputc('\n', f);
    }
    for (int i = 0; i < p->line_count && p->lines; i++) {
        const Import_Line& l = p->lines[i];
        if (fprintf(f, " %d %d %d %lf", l.number, l.a, l.b, l.sagitta) < 0) return 1;
        if (fprintf(f, " %lf %lf %lf %lf %lf %lf", l.t_a, l.t_b, l.r_al, l.r_ar, l.r_el, l.r_er) < 0) {
            return 1;
        }
        if ((i + 1) % LINES_PER_LINE == 0 || i + 1 == p->line_count) fputc('\n', f);
    }
    const double values[] = {p->A_imp,   p->e_y,     p->e_z,     p->y_M_imp, p->z_M_imp,
                             p->I_11,    p->I_22,    p->alpha_imp, p->I_T_imp, p->I_w_imp,
                             p->width_imp, p->height_imp, p->shift_y, p->shift_z};
    for (double v : values) {
        if (fprintf(f, " %lf", v) < 0) return 1;
    }
    return fprintf(f, " %lf\n", p->U_imp) < 0;
}

int Profile_Write(FILE* f, const Profile_Record* p)
{
    if (!f || !p) return 1;
    if (fprintf(f, " %d\n", PROFILE_VERSION) < 0) return 1;
    // A parametric record without a type has no plates (the page keeps the
    // dimensions of a type chosen before): none are written.
    const bool plates = !(p->kind == PROFILE_PARAMETRIC && p->type == PROFILE_NONE);
    double sizes[6] = {p->h, p->t_w, p->b_fo, p->t_fo, p->b_fu, p->t_fu};
    if (!plates) std::fill(sizes, sizes + 6, 0.0);
    if (fprintf(f, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", p->kind, p->type, sizes[0], sizes[1],
                sizes[2], sizes[3], sizes[4], sizes[5], p->rolled, p->r, p->a_o, p->a_u) < 0) {
        return 1;
    }
    // One word, blanks as '~'; an empty name goes out padded like a cleared
    // record's, since an empty word would shift every field after it.
    char name[PROFILE_NAME_SIZE];
    memcpy(name, p->name, sizeof name);
    name[PROFILE_NAME_SIZE - 1] = 0;
    if (!name[0]) Pad_to_Width(name, PROFILE_NAME_SIZE);
    Blank_to_Tilde(name);
    if (fprintf(f, " %s\n", name) < 0) return 1;
    if (Material_Write(f, &p->material)) return 1;
    if (fprintf(f, " %lf %d\n", p->r2, p->manager_available) < 0) return 1;
    if (fprintf(f, " %lf %lf %d %d\n", p->b_uo, p->b_uu, p->through_o, p->through_u) < 0) return 1;
    if (p->kind == PROFILE_IMPORTED && _Write_Imported(f, p)) return 1;
    return fprintf(f, " %d\n", p->hot_finished) < 0;
}

static int _Count_In_Range(FILE* f, int count, const char* what)
{
    if (count >= 0 && count <= PROFILE_IMPORT_LIMIT) return 1;
    Profile_Report(SOURCE, nullptr, "%s %d außerhalb 0 bis %d, Profil nicht gelesen", what, count,
                   PROFILE_IMPORT_LIMIT);
    return Field_Refuse_Range(f, what, count, 0, PROFILE_IMPORT_LIMIT);
}

// Every line must join two nodes of the section.
static int _Lines_Join_Nodes(FILE* f, const Profile_Record* p)
{
    std::vector<int> numbers;
    numbers.reserve((size_t)p->node_count);
    for (int i = 0; i < p->node_count; i++) numbers.push_back(p->nodes[i].number);
    std::sort(numbers.begin(), numbers.end());
    for (int i = 0; i < p->line_count; i++) {
        const Import_Line& l = p->lines[i];
        if (!std::binary_search(numbers.begin(), numbers.end(), l.a) ||
            !std::binary_search(numbers.begin(), numbers.end(), l.b)) {
            Profile_Report(SOURCE, nullptr, "Linie %d verbindet Knoten %d und %d, die es nicht gibt",
                           l.number, l.a, l.b);
            return Field_Refuse(f, "Querschnittslinie %d verbindet die Knoten %d und %d, die nicht in "
                                   "der Knotenliste stehen", l.number, l.a, l.b);
        }
    }
    return 1;
}

// The nodes and lines of an imported section: four nodes or two lines to a
// line of the file, the last line of each list holding what remains.
static int _Read_Import_Lists(FILE* f, Profile_Record* p, int version)
{
    for (int i = 0; i < p->node_count; i++) {
        Import_Node& n = p->nodes[i];
        if (!Field_Int(f, &n.number, "Knotennummer") || !Field_Int(f, &n.polygon, "Knotenpolygon") ||
            !Field_Finite(f, &n.y, "Knoten y") || !Field_Finite(f, &n.z, "Knoten z")) {
            return 0;
        }
        if (version >= 8 && !Field_Finite(f, &n.r, "Knoten Stichmaß")) return 0;
        if (((i + 1) % NODES_PER_LINE == 0 || i + 1 == p->node_count) && !Field_Line_End(f)) return 0;
    }
    for (int i = 0; i < p->line_count; i++) {
        Import_Line& l = p->lines[i];
        if (!Field_Int(f, &l.number, "Liniennummer") || !Field_Int(f, &l.a, "erster Knoten der Linie") ||
            !Field_Int(f, &l.b, "zweiter Knoten der Linie")) {
            return 0;
        }
        if (version >= 8 && !Field_Finite(f, &l.sagitta, "Linie Stichmaß")) return 0;
        double* const values[] = {&l.t_a, &l.t_b, &l.r_al, &l.r_ar, &l.r_el, &l.r_er};
        static const char* const NAMES[] = {"Linie t_a", "Linie t_b", "Linie r_al", "Linie r_ar",
                                            "Linie r_el", "Linie r_er"};
        for (int k = 0; k < 6; k++)
            if (!Field_Finite(f, values[k], NAMES[k])) return 0;
        if (((i + 1) % LINES_PER_LINE == 0 || i + 1 == p->line_count) && !Field_Line_End(f)) return 0;
    }
    return 1;
}

static int _Read_Imported(FILE* f, Profile_Record* p, int version)
{
    int counts[5];
    static const char* const COUNT_NAMES[] = {"Importart", "Knotenanzahl", "Linienanzahl",
                                              "Objekt a", "Objekt b"};
    // import kind 0 a thin-walled line section, 1 a polygon section
    if (!Field_Code(f, &counts[0], COUNT_NAMES[0], 0, 1)) return 1;
    for (int i = 1; i < 5; i++)
        if (!Field_Int(f, &counts[i], COUNT_NAMES[i])) return 1;
    if (!_Count_In_Range(f, counts[1], "Knotenanzahl") || !_Count_In_Range(f, counts[2], "Linienanzahl") ||
        !Field_Line_End(f)) {
        return 1;
    }
    p->import_kind = counts[0];
    p->object_no_a = counts[3];
    p->object_no_b = counts[4];
    if (counts[1] > 0) {
        p->nodes = static_cast<Import_Node*>(
            Mem_Calloc(__FILE__, __LINE__, "null", counts[1], (int)sizeof(Import_Node)));
        if (!p->nodes) Memory_Shortage_Abort();
        p->node_count = counts[1];
    }
    if (counts[2] > 0) {
        p->lines = static_cast<Import_Line*>(
            Mem_Calloc(__FILE__, __LINE__, "null", counts[2], (int)sizeof(Import_Line)));
        if (!p->lines) Memory_Shortage_Abort();
        p->line_count = counts[2];
    }
    if (!_Read_Import_Lists(f, p, version) || !_Lines_Join_Nodes(f, p)) return 1;
    double* values[] = {&p->A_imp, &p->e_y,       &p->e_z,        &p->y_M_imp, &p->z_M_imp,
                        &p->I_11,  &p->I_22,      &p->alpha_imp,  &p->I_T_imp, &p->I_w_imp,
                        &p->width_imp, &p->height_imp, &p->shift_y, &p->shift_z};
    static const char* const NAMES[] = {"A", "e_y", "e_z", "y_M", "z_M", "I_1", "I_2", "alpha",
                                        "I_T", "I_omega", "Breite", "Höhe", "Verschiebung y",
                                        "Verschiebung z"};
    // The modeller's section values divide the forces of every check: one
    // that is no finite number would print "nan" or "inf" as a stress.
    for (int i = 0; i < 14; i++)
        if (!Field_Finite(f, values[i], NAMES[i])) return 1;
    if (version >= 9 && !Field_Finite(f, &p->U_imp, "U")) return 1;
    return Field_Line_End(f) ? 0 : 1;
}

// The section object file of the position holds the section itself; the
// import module rebuilds the record from it. A file that is missing or does
// not import keeps what was read; a damaged one refuses the position (1, the
// reason in QImport_Check_Refusal), as a damaged position file does. Called
// after the profile's last field: the import reads with lib/fieldread too.
static int _Reimport(Profile_Record* p)
{
    if (!s_import.reimport) return 0;
    const int failed = s_import.reimport(p);
    if (failed == 2) return 1;
    if (failed) {
        Profile_Report(SOURCE, nullptr, "importierter Querschnitt kann nicht neu eingelesen werden, "
                                        "die Werte der Positionsdatei bleiben");
    }
    return 0;
}

// The availability of the profile manager now against the stored one. A
// catalogue profile keeps its catalogue name and dimensions either way.
static void _Manager_Availability(Profile_Record* p, int version)
{
    const int available = Init_Profile_Library(nullptr);
    if (version <= 3 && available && p->kind == PROFILE_ROLLED && !s_manager_present_shown &&
        !Get_Batch_Flag()) {
        s_manager_present_shown = 1;
        PrintMessage("!! Der neue Profilmanager ist verfügbar !!\n"
                     "Bitte kontrollieren Sie die gewählten Profile.");
    }
    p->manager_available = available;
}

// No plate or section of steel or aluminium is larger than 100 m.
static const double DIMENSION_LIMIT = 1e5;   // mm

// The smallest plate the geometry check takes (mm): a dimension is 0 (no such
// plate or weld) or at least this. Below it, 1e-320 or a negative zero "-0"
// passed the range and was refused only in the print list, with no line.
static const double SMALLEST_DIMENSION = 0.001;

// A dimension of a parametric or catalogue profile: a length from 0 to the
// limit, 0 (no such plate or weld) or at least the smallest plate; a corner
// radius no larger than the section's largest outer size. The one judgement
// of the reader and of the profile page's fields.
static bool _Dimension_Fault(const Profile_Record* p, double value, const char* name, bool radius, char* reason,
                             size_t size)
{
    if (!std::isfinite(value))
        snprintf(reason, size, "%s = %g mm ist keine endliche Zahl", name, value);
    else if (!(value >= 0.0 && value <= DIMENSION_LIMIT))
        Range_Refusal(reason, size, name, value, " mm", 0.0, DIMENSION_LIMIT, RANGE_CLOSED);
    else if (value == 0.0 && std::signbit(value) && !Field_Subnormal(value))
        snprintf(reason, size, "%s = -0 mm ist eine negative Null, kein Maß", name);
    else if ((value > 0.0 && value < SMALLEST_DIMENSION) || Field_Subnormal(value))
        snprintf(reason, size, "%s = %g mm ist weder 0 noch mindestens %g mm", name, value, SMALLEST_DIMENSION);
    else if (radius && p && value > std::max(p->h, std::max(p->b_fo, p->b_fu)))
        snprintf(reason, size, "%s = %g mm ist größer als der Querschnitt (%g mm)", name, value,
                 std::max(p->h, std::max(p->b_fo, p->b_fu)));
    else
        return false;
    return true;
}

int Profile_Dimension_Within(const Profile_Record* profile, double value, const char* name, char* reason,
                             size_t size)
{
    char said[256];
    const bool radius = name && (strcmp(name, "r") == 0 || strcmp(name, "r2") == 0);
    const bool fault = _Dimension_Fault(profile, value, name ? name : "", radius, said, sizeof said);
    if (fault && reason && size > 0) snprintf(reason, size, "%s", said);
    return fault ? 0 : 1;
}

static int _Dimension_In_Range(FILE* f, double value, const char* name)
{
    char reason[256];
    if (_Dimension_Fault(nullptr, value, name, false, reason, sizeof reason)) return Field_Refuse(f, "%s", reason);
    return 1;
}

static int _Radius_In_Range(FILE* f, const Profile_Record* p, double r, const char* name)
{
    char reason[256];
    if (_Dimension_Fault(p, r, name, true, reason, sizeof reason)) return Field_Refuse(f, "%s", reason);
    return 1;
}

// Where the dimensions line of the profile read last stands: its type and
// dimensions are judged together only after the whole block is read.
static long s_dimension_mark = -1;

long Profile_Dimension_Mark(void)
{
    return s_dimension_mark;
}

// Dimensions that form no section of their type are refused on their line
// with the rule they break, as the page where they are typed says it
// (Profile_Dimensions_Misfit): the geometry check refused them only in the
// print list, and a flange narrower than its web was widened without a word.
static int _Dimensions_Form_Type(FILE* f, const Profile_Record* p)
{
    // A type out of range (the last type of versions 0 and 1, moved up) is
    // the geometry check's to refuse.
    if (p->type < 0 || p->type >= PROFILE_TYPE_COUNT) return 1;
    char what[200];
    if (!Profile_Dimensions_Misfit(p, what, sizeof what)) return 1;
    return Field_Refuse_At_Mark(f, s_dimension_mark, "Profil", "%s", what);
}

// A parametric record of type 0 is no profile: it has no plates, and its
// writer writes none (Profile_Write). A dimension there is the remnant of a
// profile the file no longer names, and no road could verify it; its field
// is refused.
static int _No_Type_Without_Plates(FILE* f, const Profile_Record* p, double value, const char* name)
{
    if (p->kind != PROFILE_PARAMETRIC || p->type != PROFILE_NONE || value == 0.0) return 1;
    return Field_Refuse(f, "Feld %s \"%s\": Profiltyp 0 (kein Profil) hat keine Bleche, %s muss 0 sein", name,
                        Field_Last_Token(), name);
}

// The kind, type and dimensions line. A non-finite dimension is refused for
// every kind, a dimension out of its range for the kinds that are built from
// their dimensions.
static int _Read_Dimensions(FILE* f, Profile_Record* p)
{
    if (!Field_Int(f, &p->kind, "Profilart")) return 0;
    s_dimension_mark = Field_Mark(f);
    if (p->kind < PROFILE_PARAMETRIC || p->kind > PROFILE_IMPORTED)
        return Field_Refuse_Range(f, "Profilart", p->kind, PROFILE_PARAMETRIC, PROFILE_IMPORTED);
    if (!Field_Code(f, &p->type, "Profiltyp", PROFILE_NONE, PROFILE_TYPE_COUNT - 1)) return 0;
    double* const sizes[] = {&p->h, &p->t_w, &p->b_fo, &p->t_fo, &p->b_fu, &p->t_fu};
    const bool built = p->kind != PROFILE_IMPORTED;
    for (int i = 0; i < 6; i++) {
        if (!Field_Finite(f, sizes[i], DIMENSION_NAMES[i])) return 0;
        if (built && !_Dimension_In_Range(f, *sizes[i], DIMENSION_NAMES[i])) return 0;
        if (!_No_Type_Without_Plates(f, p, *sizes[i], DIMENSION_NAMES[i])) return 0;
    }
    if (!Field_Switch(f, &p->rolled, "gewalzt") || !Field_Finite(f, &p->r, RADIUS_NAME)) return 0;
    if (built && !_Radius_In_Range(f, p, p->r, RADIUS_NAME)) return 0;
    if (!Field_Finite(f, &p->a_o, "a_o") || (built && !_Dimension_In_Range(f, p->a_o, "a_o")))
        return 0;
    if (!Field_Finite(f, &p->a_u, "a_u") || (built && !_Dimension_In_Range(f, p->a_u, "a_u")))
        return 0;
    return Field_Line_End(f);
}

// Versions 0 and 1 knew no round bar (type 2) and kept no catalogue values. A
// catalogue profile the catalogue does not give back (version 0 stored no name
// at all) keeps the dimensions and the material of the file instead of the
// empty record of the failed lookup.
static void _Renumber_Old_Types(Profile_Record* p)
{
    int renumber = p->kind != PROFILE_ROLLED;
    if (p->kind == PROFILE_ROLLED) {
        const Profile_Record as_read = *p;   // no arrays: kind 1, just cleared
        if (Profile_Set_from_Manager(p, as_read.name)) {
            *p = as_read;
            renumber = 1;
            char shown[PROFILE_NAME_SIZE];
            memcpy(shown, as_read.name, sizeof shown);
            shown[PROFILE_NAME_SIZE - 1] = 0;
            Trim_Blanks_In_Place(shown);
            Profile_Report(SOURCE, nullptr, "%s, die Abmessungen der Positionsdatei bleiben",
                           Profil_Catalogue_Not_Found(shown));
        }
    }
    // Only the types those versions knew move up; any other number stays out
    // of range, where the geometry check refuses it.
    if (renumber && p->type > 1 && p->type < PROFILE_TYPE_COUNT) p->type++;
}

// Each field is read strictly (lib/fieldread); version 10, the one this
// program writes, also line by line as the writer puts it.
int Profile_Read(FILE* f, Profile_Record* p)
{
    if (!f || !p) return 1;
    Profile_Clear(p);
    int version = 0;
    if (!Field_Block_Start(f, "Profil", nullptr, PROFILE_VERSION, DATA_VERSION_INPUT, &version)) return 1;
    const int by_lines = version == PROFILE_VERSION;
    if (!_Read_Dimensions(f, p)) return 1;
    if (version >= 1) {
        if (!Field_Text_Word(f, p->name, PROFILE_NAME_SIZE, PROFILE_NAME_SIZE - 1, TEXT_CUT_LONGER, "Profilname") ||
            !Field_Line_End(f))
            return 1;
        Tilde_to_Blank(p->name);
        Pad_to_Width(p->name, PROFILE_NAME_SIZE);
    }
    if (Material_Read(f, &p->material)) return 1;
    Field_Block("Profil");
    Field_By_Lines(by_lines);
    if (version <= 1) _Renumber_Old_Types(p);
    const bool built = p->kind != PROFILE_IMPORTED;
    if (built && !_Dimensions_Form_Type(f, p)) return 1;
    if (version >= 3) {
        if (!Field_Finite(f, &p->r2, TOE_RADIUS_NAME)) return 1;
        if (built && !_Radius_In_Range(f, p, p->r2, TOE_RADIUS_NAME)) return 1;
        // Radii that the plates of a rolled parametric profile cannot hold.
        const char* refusal = Profile_Radii_Refusal(p);
        if (refusal) {
            Field_Refuse(f, "%s", refusal);
            return 1;
        }
    }
    if (version >= 4) {
        int stored = 0;
        if (!Field_Switch(f, &stored, "Profilmanager")) return 1;
    }
    if (!Field_Line_End(f)) return 1;
    _Manager_Availability(p, version);
    if (version <= 4) return 0;
    if (!Field_Finite(f, &p->b_uo, "b_uo") || (built && !_Dimension_In_Range(f, p->b_uo, "b_uo")) ||
        !Field_Finite(f, &p->b_uu, "b_uu") || (built && !_Dimension_In_Range(f, p->b_uu, "b_uu"))) {
        return 1;
    }
    // 0 a fillet weld, else a butt weld through the flange: the profile page
    // writes 2, older files 1.
    if (version >= 6 && (!Field_Code(f, &p->through_o, "through_o", 0, 2) ||
                         !Field_Code(f, &p->through_u, "through_u", 0, 2))) {
        return 1;
    }
    if (!Field_Line_End(f)) return 1;
    if (version <= 6) return 0;
    const int imported = p->kind == PROFILE_IMPORTED;
    if (imported && _Read_Imported(f, p, version)) return 1;
    if (version > 9 && !(Field_Switch(f, &p->hot_finished, "warmgefertigt") && Field_Line_End(f))) return 1;
    return imported ? _Reimport(p) : 0;
}

// ---------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------

int Profile_User_Grade_Number(int family)
{
    return family == MATERIAL_STEEL_TABLES ? s_user_family1_number : s_user_steel_number;
}

void Profile_Set_User_Grade_Number(int family, int number)
{
    if (family == MATERIAL_STEEL_TABLES) {
        s_user_family1_number = number;
    } else {
        s_user_steel_number = number;
    }
}

// The stainless steels have no row in the grade tables: like user values
// they go through the user steel row.
int Material_Grade_Code(const Material_Record* m)
{
    if (!m) return -1;
    if (m->family == MATERIAL_STEEL) {
        if (m->user_defined || Grade_Is_Stainless(m->grade)) {
            return USER_STEEL_BASE + (s_user_steel_number & 0xFFFF);
        }
        const int code = Grade_List_Code(m->grade);
        return code < 0 ? -1 : LIST_STEEL_BASE + code;
    }
    if (m->family == MATERIAL_STEEL_TABLES) {
        if (m->user_defined) return USER_FAMILY1_BASE + (s_user_family1_number & 0xFFFF);
        return Material_Family1_Code(m->grade);
    }
    return -1;
}

int Profile_from_Plate(const Plate_Record* plate, Profile_Record* p)
{
    if (!p) return 0;
    Profile_Clear(p);
    p->kind = PROFILE_PARAMETRIC;
    p->type = PROFILE_FLAT;
    if (plate) {
        p->h = plate->b;
        p->t_w = plate->t;
        Material_Copy(&plate->material, &p->material);
    }
    return Profile_Check_Geometry(p, nullptr, 0, "");
}

double Angle_Net_Area(const Profile_Record* p, int leg, int n, double d, double t)
{
    if (!p) return 0;
    double A = p->A;
    const int short_second = leg != 0 && p->b_fo < p->h - LEG_TOLERANCE;
    const int short_first = leg == 0 && p->h < p->b_fo - LEG_TOLERANCE;
    if (p->type == PROFILE_ANGLE && (short_second || short_first)) {
        // The equal-legged angle of the chosen, shorter leg.
        Profile_Record copy = {};
        Profile_Copy(p, &copy);
        if (short_second) {
            copy.h = copy.b_fo;
            copy.t_w = copy.t_fo;
        } else {
            copy.b_fo = copy.h;
            copy.t_fo = copy.t_w;
        }
        Profile_Check_Geometry(&copy, nullptr, 0, "");
        A = copy.A;
        Profile_Clear(&copy);
    }
    return A - n * d * t;
}

// ---------------------------------------------------------------------------
// Examples
// ---------------------------------------------------------------------------

// A parametrised profile gets the dimensions h and t_w, a catalogue profile
// those of its name.
static int _Example(Profile_Record* p, int kind, int type, const char* name, double h, double t_w)
{
    if (!p) return 0;
    Profile_Clear(p);
    p->kind = kind;
    p->type = type;
    if (kind == PROFILE_ROLLED) {
        Profile_Name_Ref ref;
        _Load_Catalogue(p, name, &ref);
    } else {
        p->h = h;
        p->t_w = t_w;
    }
    Trim_Blanks_In_Place(p->name);
    Material_Init(&p->material);
    return Profile_Check_Geometry(p, nullptr, 0, "");
}

static int _Catalogue_Example(Profile_Record* p, int type, const char* name)
{
    return _Example(p, PROFILE_ROLLED, type, name, 0, 0);
}

static const char* _By_Manager(const char* with_manager, const char* without)
{
    return Init_Profile_Library(nullptr) ? with_manager : without;
}

int Profile_Example_L150x100x10(Profile_Record* p)
{
    return _Catalogue_Example(p, PROFILE_ANGLE, _By_Manager("L 150 X 100 X 10", "L150X100X10"));
}

int Profile_Example_L120x10(Profile_Record* p)
{
    return _Catalogue_Example(p, PROFILE_ANGLE, _By_Manager("L 120 X 10", "L120X10"));
}

int Profile_Example_L100x10(Profile_Record* p)
{
    return _Catalogue_Example(p, PROFILE_ANGLE, _By_Manager("L 100 X 10", "L100X10"));
}

int Profile_Example_Flat_100x10(Profile_Record* p)
{
    return _Example(p, PROFILE_PARAMETRIC, PROFILE_FLAT, nullptr, 100, 10);
}

int Profile_Example_T100(Profile_Record* p)
{
    return _Catalogue_Example(p, PROFILE_T, "T100");
}

int Profile_Example_Tube_88_9x5(Profile_Record* p)
{
    return _Catalogue_Example(p, PROFILE_TUBE, "R 88.9 x 5.0(w)");
}
