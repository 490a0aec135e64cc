// profimport.cpp - copying an imported section from its object into the
// profile record. The import works on a scratch record and moves its result
// into the profile only when it succeeded, so that a failed re-import or edit
// leaves the user's section as it was. The whole text is first read strictly
// (profile/qimport_check.h): a damaged text is refused with its line before a
// value is taken. Counts from the object text are checked against the limits
// before anything is allocated, and every record is parsed from a bounded copy
// of its line.
#include "profile/profimport.h"

#include "lib/comppath.h"
#include "lib/memhelp.h"
#include "lib/outfile.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"
#include "profile/proflib.h"
#include "profile/profreport.h"
#include "profile/qimport_check.h"
#include "profile/qimport_formed.h"
#include "profile/qimport.h"
#include "profile/qimport_record.h"
#include "profile/qimport_text.h"

#include <climits>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

static const char SOURCE[] = "KX-SEKTA";
static const char GENERAL[] = "KX-SEKTA - allgemeiner Fehler: Querschnitt kann nicht importiert werden";
static const char TOO_MANY_NODES[] = "KX-SEKTA: Querschnitte mit mehr als %d Knoten können nicht importiert werden";
static const char TOO_MANY_LINES[] = "KX-SEKTA: Querschnitte mit mehr als %d Linien können nicht importiert werden";
// A section file without a model holds no section: its values block alone
// would be verified over no outline at all.
static const char NO_NODES[] =
    "KX-SEKTA: Querschnitt ohne Modell (keine Knoten im Block NODES) kann nicht importiert werden";
static const char NO_POLYGONS[] =
    "KX-SEKTA: Querschnitt ohne Modell (kein Punkt im Block NEWPOLYS) kann nicht importiert werden";
static const double DEG_PER_RAD = 57.29577951308232;

static char s_section_file[QIMPORT_FILE_NAME_MAX + 1];

// The fields the import fills.
struct Import_Part {
    int    import_kind;
    int    node_count;
    Import_Node* nodes;
    int    line_count;
    Import_Line* lines;
    int    object_no_a, object_no_b;
    double A_imp, U_imp, e_y, e_z, y_M_imp, z_M_imp, I_11, I_22, alpha_imp, I_T_imp, I_w_imp;
    double width_imp, height_imp, shift_y, shift_z;
};

static void _Free_Part(Import_Part* p)
{
    Mem_Free(__FILE__, __LINE__, "profimport", p->nodes);
    Mem_Free(__FILE__, __LINE__, "profimport", p->lines);
    *p = Import_Part{};
}

// The import fields of the profile move into part (the profile's become 0).
static void _Take_From(Profile_Record* r, Import_Part* p)
{
    *p = {r->import_kind, r->node_count, r->nodes, r->line_count, r->lines, r->object_no_a, r->object_no_b,
          r->A_imp, r->U_imp, r->e_y, r->e_z, r->y_M_imp, r->z_M_imp, r->I_11, r->I_22, r->alpha_imp,
          r->I_T_imp, r->I_w_imp, r->width_imp, r->height_imp, r->shift_y, r->shift_z};
    r->nodes = nullptr;
    r->lines = nullptr;
}

static void _Give_To(Import_Part* p, Profile_Record* r)
{
    Mem_Free(__FILE__, __LINE__, "profimport", r->nodes);
    Mem_Free(__FILE__, __LINE__, "profimport", r->lines);
    r->import_kind = p->import_kind;
    r->node_count = p->node_count;
    r->nodes = p->nodes;
    r->line_count = p->line_count;
    r->lines = p->lines;
    r->object_no_a = p->object_no_a;
    r->object_no_b = p->object_no_b;
    r->A_imp = p->A_imp;
    r->U_imp = p->U_imp;
    r->e_y = p->e_y;
    r->e_z = p->e_z;
    r->y_M_imp = p->y_M_imp;
    r->z_M_imp = p->z_M_imp;
    r->I_11 = p->I_11;
    r->I_22 = p->I_22;
    r->alpha_imp = p->alpha_imp;
    r->I_T_imp = p->I_T_imp;
    r->I_w_imp = p->I_w_imp;
    r->width_imp = p->width_imp;
    r->height_imp = p->height_imp;
    r->shift_y = p->shift_y;
    r->shift_z = p->shift_z;
    *p = Import_Part{};
}

// A failure: the reason on standard error and, when asked, in the message box.
static int _Fail(int show, const char* format, int limit = 0)
{
    char text[256];
    snprintf(text, sizeof text, format, limit);
    Profile_Report("Profil", nullptr, "%s", text);
    if (show) PrintMessage("%s", text);
    return 1;
}

// Silent failures of the design still say why on standard error.
static int _Fail_Quietly(const char* why)
{
    Profile_Report(SOURCE, nullptr, "Querschnitt nicht importiert: %s", why);
    return 1;
}

static void* _Array(int count, int size)
{
    void* block = Mem_Calloc(__FILE__, __LINE__, "profimport", count, size);
    if (!block && count > 0) Memory_Shortage_Abort();
    return block;
}

static int _Node_Known(const Import_Part* p, int number)
{
    for (int i = 0; i < p->node_count; i++)
        if (p->nodes[i].number == number) return 1;
    return 0;
}

// A line section: NODES, LINES and the plate data of NEWLINES. The counts are
// checked against the limits before anything is read.
static int _Import_Lines(const QImport_Object* o, Import_Part* p, int show)
{
    char line[QIMPORT_LINE_SIZE];
    int n = 0, m = 0;
    if (!QImport_Find_Block(o, "NODES", &n) || n < 0) return _Fail(show, GENERAL);
    if (n > PROFIMPORT_LINE_LIMIT) return _Fail(show, TOO_MANY_NODES, PROFIMPORT_LINE_LIMIT);
    if (n == 0) return _Fail(show, NO_NODES);
    std::vector<QImport_Node_Entry> nodes;
    if (!QImport_Read_Nodes(o, &nodes)) return _Fail(show, GENERAL);
    p->nodes = static_cast<Import_Node*>(_Array(n, (int)sizeof(Import_Node)));
    p->node_count = n;
    for (int i = 0; i < n; i++) {
        const QImport_Node_Entry& node = nodes[(size_t)i];
        p->nodes[i] = {node.number, node.y * 10, node.z * 10, 0, 0};
    }
    if (!QImport_Find_Block(o, "LINES", &m) || m < 0) return _Fail(show, GENERAL);
    if (m > PROFIMPORT_LINE_LIMIT) return _Fail(show, TOO_MANY_LINES, PROFIMPORT_LINE_LIMIT);
    if (m == 0) return _Fail_Quietly("keine Linien");
    p->lines = static_cast<Import_Line*>(_Array(m, (int)sizeof(Import_Line)));
    if (!QImport_Find_Block(o, "NEWLINES", nullptr)) return _Fail(show, GENERAL);
    int filled = 0;
    while (filled < m && QImport_Next_Record(line, sizeof line)) {
        QImport_Line_Record r;
        const int parsed = QImport_Parse_Newline(line, &r);
        if (parsed == 0) break;
        if (parsed < 0) return _Fail(show, GENERAL);
        if (r.kind != 0) continue;
        if (!_Node_Known(p, r.a) || !_Node_Known(p, r.b)) return _Fail(show, GENERAL);
        p->lines[filled++] = {r.number,       r.a,         r.b,         r.t_a * 10,  r.t_b * 10,
                              r.sagitta * 10, r.r_al * 10, r.r_ar * 10, r.r_el * 10, r.r_er * 10};
    }
    // Only plate lines that were read count: a slot without its record would
    // name no nodes and make the section unreadable.
    if (filled == 0) return _Fail_Quietly("keine Plattenlinien");
    p->line_count = filled;
    return 0;
}

// A polygon header "kind count": 1 read, 0 the closing negative kind, -1 broken.
static int _Polygon_Header(char* line, int* kind, int* count)
{
    if (!QImport_Next_Record(line, QIMPORT_LINE_SIZE) || sscanf(line, "%d%d", kind, count) < 1) return -1;
    if (*kind < 0) return 0;
    if (sscanf(line, "%d%d", kind, count) != 2 || *count < 0 || *kind > 1) return -1;
    return 1;
}

// A polygon section: the points of NEWPOLYS, solids -k and holes +k.
static int _Import_Polygons(const QImport_Object* o, Import_Part* p, int show)
{
    char line[QIMPORT_LINE_SIZE];
    if (!QImport_Find_Block(o, "NEWPOLYS", nullptr)) return _Fail(show, GENERAL);
    int polygons = 0, total = 0, kind, count, header;
    while ((header = _Polygon_Header(line, &kind, &count)) == 1) {
        if (count > PROFIMPORT_POLYGON_LIMIT - total) return _Fail(show, TOO_MANY_NODES, PROFIMPORT_POLYGON_LIMIT);
        total += count;
        polygons++;
        for (int i = 0; i < count; i++)
            if (!QImport_Next_Record(line, sizeof line)) return _Fail(show, GENERAL);
    }
    if (header < 0) return _Fail(show, GENERAL);
    if (total == 0) return _Fail(show, NO_POLYGONS);
    p->nodes = static_cast<Import_Node*>(_Array(total, (int)sizeof(Import_Node)));
    p->node_count = total;
    QImport_Find_Block(o, "NEWPOLYS", nullptr);
    int solids = 0, holes = 0, at = 0;
    for (int k = 0; k < polygons && _Polygon_Header(line, &kind, &count) == 1; k++) {
        const int field = kind == 1 ? -(++solids) : ++holes;
        for (int i = 0; i < count; i++) {
            Import_Node& node = p->nodes[at++];
            int unused;
            if (!QImport_Next_Record(line, sizeof line) ||
                sscanf(line, "%d%lf%lf%lf%d", &node.number, &node.y, &node.z, &node.r, &unused) < 4) {
                return _Fail(show, GENERAL);
            }
            node.polygon = field;
            node.y *= 10;
            node.z *= 10;
        }
    }
    return 0;
}

// The value of a key times factor; a key that is missing counts in *missing
// (its value is no 0: the strict reading refuses a block without it).
static double _Key(const QImport_Object* o, const char* key, double factor, int* missing)
{
    double v = 0;
    if (QImport_Find_Value(o, key, &v)) return v * factor;
    if (missing) ++*missing;
    return 0;
}

// The values block and the move to the corner of the extents (.YMX, .ZMN):
// 0, or the count of values missing. The perimeter .U__ is optional: 0 is
// printed as no perimeter.
static int _Import_Values(const QImport_Object* o, Import_Part* p)
{
    int missing = 0;
    p->A_imp = _Key(o, ".A__", 100, &missing);
    p->U_imp = _Key(o, ".U__", 10, nullptr);
    p->e_y = _Key(o, ".EY_", 10, &missing);
    p->e_z = _Key(o, ".EZ_", 10, &missing);
    p->I_11 = _Key(o, ".I11", 1e4, &missing);
    p->I_22 = _Key(o, ".I22", 1e4, &missing);
    p->alpha_imp = _Key(o, ".ALF", DEG_PER_RAD, &missing);
    p->I_T_imp = _Key(o, ".IT_", 1e4, &missing);
    p->I_w_imp = _Key(o, ".CM_", 1e6, &missing);
    p->y_M_imp = _Key(o, ".YM_", 10, &missing);
    p->z_M_imp = _Key(o, ".ZM_", 10, &missing);
    const double y_max = _Key(o, ".YMX", 10, &missing), y_min = _Key(o, ".YMN", 10, &missing);
    const double z_max = _Key(o, ".ZMX", 10, &missing), z_min = _Key(o, ".ZMN", 10, &missing);
    if (missing) return missing;
    p->width_imp = y_max - y_min;
    p->height_imp = z_max - z_min;
    p->shift_y = y_max;
    p->shift_z = z_min;
    for (int i = 0; i < p->node_count; i++) {
        p->nodes[i].y -= p->shift_y;
        p->nodes[i].z -= p->shift_z;
    }
    p->e_y -= p->shift_y;
    p->e_z -= p->shift_z;
    if (p->I_T_imp > 0.001) {
        p->y_M_imp -= p->shift_y;
        p->z_M_imp -= p->shift_z;
    }
    return 0;
}

// A text that does not read soundly: the reason (file, line, block, field,
// token) in one line behind the general message, in the message box too
// when asked. 1.
static int _Refuse_Text(int show)
{
    char text[512];
    snprintf(text, sizeof text, "%s: %s", GENERAL, QImport_Check_Refusal());
    Profile_Report("Profil", nullptr, "%s", text);
    if (show) PrintMessage("%s", text);
    return 1;
}

// The object into part: 0 imported, 1 failed, 2 its text refused by the
// strict reading (QImport_Check_Refusal says why; nothing is printed); the
// part is then empty. The file name leads the reason of a refusal.
static int _Import(const QImport_Object* o, Import_Part* p, int show, const char* file_name)
{
    *p = Import_Part{};
    if (!o) return 0;
    char line[QIMPORT_LINE_SIZE];
    int kind, a, b;
    if (!QImport_Find_Block(o, "OBJECT", nullptr)) return _Fail_Quietly("kein OBJECT-Block");
    // Every field of the text is read strictly before any is taken: the
    // readers below take what they find and would build another section
    // from a damaged text.
    static const QImport_Check_Limits LIMITS = {PROFIMPORT_LINE_LIMIT, PROFIMPORT_POLYGON_LIMIT};
    if (!QImport_Check_Text(o, file_name, &LIMITS)) return 2;
    // The import kind is the object kind less one; the smallest int has none.
    if (!QImport_Next_Record(line, sizeof line) || sscanf(line, "%d%d%d", &kind, &a, &b) != 3 ||
        kind == INT_MIN) {
        return _Fail(show, GENERAL);
    }
    p->import_kind = kind - 1;
    p->object_no_a = a;
    p->object_no_b = b;
    int failed = p->import_kind == 0 ? _Import_Lines(o, p, show) : _Import_Polygons(o, p, show);
    if (!failed && _Import_Values(o, p)) failed = _Fail(show, GENERAL);
    if (failed) {
        _Free_Part(p);
        return 1;
    }
    // The values every road takes (area, centroid, principal axes, shear
    // centre) must be those of the model the thin-walled road and the FE net
    // take: one that is not is refused with the value, both figures and its
    // line, as a damaged text is.
    if (!QImport_Check_Formed_Values(o, file_name)) {
        _Free_Part(p);
        return 2;
    }
    return 0;
}

int Profile_Import_Section(Profile_Record* profile, int show_messages)
{
    if (!profile) return 1;
    Import_Part old;
    _Take_From(profile, &old);
    _Free_Part(&old);
    Import_Part part;
    Import_Part empty{};
    _Give_To(&empty, profile);
    const int failed = _Import(profile->object, &part, show_messages, nullptr);
    if (failed == 2) _Refuse_Text(show_messages);
    if (failed) {
        // The profile no longer holds the object, so its reference goes back.
        QImport_Add_Reference(profile->object, -1);
        profile->object = nullptr;
        return 1;
    }
    _Give_To(&part, profile);
    return 0;
}

// ---------------------------------------------------------------------------
// The section object file of the position
// ---------------------------------------------------------------------------

const char* QImport_Set_Section_Object_File(const char* suffix)
{
    if (!suffix || strlen(suffix) > QIMPORT_FILE_NAME_MAX) return nullptr;
    strcpy(s_section_file, suffix);
    return s_section_file;
}

const char* QImport_Section_Object_File(void)
{
    return s_section_file[0] ? s_section_file : nullptr;
}

// The section object file as a name beside the component path; 0 when unset
// or too long.
static int _Section_File_Name(std::string* path, std::string* name)
{
    if (!s_section_file[0]) return 0;
    const char* full = Component_File_Path(s_section_file);
    if (!full) return 0;
    *path = full;
    const size_t slash = path->rfind('/');
    *name = slash == std::string::npos ? *path : path->substr(slash + 1);
    return name->size() <= QIMPORT_FILE_NAME_MAX;
}

// The object takes the profile's place with its reference; the old one gives
// its reference back.
static void _Hold(Profile_Record* profile, QImport_Object* object)
{
    if (profile->object == object) return;
    QImport_Add_Reference(object, 1);
    QImport_Add_Reference(profile->object, -1);
    profile->object = object;
}

// A file that exists but gives no object (its OBJECT record or name is
// damaged, or it is empty): its text read strictly names the fault. 2 with
// the reason set, 1 when the check finds none or the file cannot be read.
static int _Refuse_Unread(const std::string& path, const std::string& name)
{
    const size_t TEXT_MAX = (size_t)64 << 20;   // bytes of a text the object reader takes
    FILE* f = QUBOpenFile(path.c_str(), "rb");
    if (!f) return 1;
    std::string text;
    char buffer[4096];
    size_t n;
    while (text.size() <= TEXT_MAX && (n = fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    fclose(f);
    if (text.size() > TEXT_MAX) return 1;
    QImport_Object probe{};
    probe.text = &text[0];
    probe.text_length = (int)text.size() + 1;
    static const QImport_Check_Limits LIMITS = {PROFIMPORT_LINE_LIMIT, PROFIMPORT_POLYGON_LIMIT};
    return QImport_Check_Text(&probe, name.c_str(), &LIMITS) ? 1 : 2;
}

int Profile_Reimport_Section(Profile_Record* profile)
{
    std::string path, name;
    if (!profile || !_Section_File_Name(&path, &name)) return 1;
    if (access(path.c_str(), F_OK) != 0) {
        Profile_Report(SOURCE, path.c_str(), "Querschnittsdatei fehlt");
        return 1;
    }
    QImport_Object* object = QImport_New_Object();
    QImport_Read_Object_File(object, path.c_str());
    if (!object->text) {
        QImport_Delete_Object(object);
        return _Refuse_Unread(path, name);
    }
    Import_Part part;
    const int failed = _Import(object, &part, 0, name.c_str());
    if (failed) {
        QImport_Delete_Object(object);
        return failed;
    }
    _Give_To(&part, profile);
    _Hold(profile, QImport_Merge_Duplicate(object));
    if (profile->import_kind == 0) QImport_Write_Record_File();
    return 0;
}

static void _Restore_Section_File(const std::string& path, const QImport_Object* old)
{
    if (!old || !old->text || old->text_length < 1) {
        remove(path.c_str());
        return;
    }
    FILE* f = Output_File_Open(path.c_str(), "Querschnittsdatei");   // a failure is on standard error
    if (!f) return;
    fwrite(old->text, 1, (size_t)old->text_length - 1, f);
    Output_File_Commit(f);
}

int Profile_Edit_with_Sekta(Profile_Record* profile, int mode)
{
    std::string path, name;
    if (!profile) return 1;
    if (!_Section_File_Name(&path, &name) || !QImport_Set_Exchange_File(name.c_str())) {
        Profile_Report(SOURCE, nullptr, "die Querschnittsdatei der Position ist nicht benannt");
        return 1;
    }
    // The cycle removes the file and has it rewritten: not before the
    // session could put it back (its guard has said why in one line).
    if (!Output_File_Allowed(path.c_str(), "Querschnittsdatei")) return 1;
    QImport_Object* old = profile->object;
    QImport_Object* work = QImport_Copy_Object(old);
    int answered;
    QImport_Object* answer = QImport_Edit_Cycle(mode, work, &answered);
    if (answered <= 0) {
        QImport_Delete_Object(work);
        // The cycle removed the section object file to hand it over.
        if (answered == 0) _Restore_Section_File(path, old);
        return answered < 0 ? 1 : 0;
    }
    Import_Part part;
    const int failed = _Import(answer, &part, 1, name.c_str());
    if (failed == 2) _Refuse_Text(1);
    if (failed) {
        QImport_Delete_Object(answer);
        _Restore_Section_File(path, old);
        return 1;
    }
    _Give_To(&part, profile);
    _Hold(profile, QImport_Merge_Duplicate(answer));
    if (profile->import_kind == 0) QImport_Write_Record_File();
    return 0;
}

void QImport_Install(void)
{
    static const Profile_Import_Link LINK = {QImport_Add_Reference, Profile_Reimport_Section};
    Set_Profile_Import_Link(&LINK);
    Set_Profile_Library_Import_Enabler(Enable_QImport);
}
