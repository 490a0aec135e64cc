// profsection.cpp - the line model of a profile record and its export.
// Profile_Build_Section always works on the one global description, so each
// call replaces the section of the previous one. The export writes the
// profile's own nodes and plate lines (mm in, cm in the tables) per type,
// hands them to the imported-section module as the object "DWQB_QImport" and
// appends the principal values to the position's section object file.
// Fillet radii: the root radius r and the toe radius r2 of rolled profiles;
// welds do not enter the line model.
// A verification run asks for its section at every load combination: a
// section whose inputs did not change since its build is not exported again
// (_Same_Section), and an export writes a file only when it would change it
// (_Still_Written): the store, the record file and the section object file
// are written once a run, each whole by replacement.
#include "profile/profsection.h"

#include "lib/comppath.h"
#include "lib/outfile.h"
#include "lib/textfile.h"
#include "platform/qeltwin.h"
#include "platform/qub_console.h"
#include "profile/linestress.h"
#include "profile/material.h"
#include "profile/platestrength.h"
#include "profile/profgeom.h"
#include "profile/profimport.h"
#include "profile/qimport.h"
#include "profile/secmodel.h"
#include "profile/stguete.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

static const char OBJECT_NAME[] = "DWQB_QImport";
static const int OBJECT_NUMBER = 14;
static const int DESCRIPTION_CODE = 100;
static const double MM_TO_CM = 0.1;
static const double MM4_TO_CM4 = 0.00010000000000000003;
static const double RAD_PER_DEG = 0.017453292519943295;
static const double ANGLE_MIN = 0.001;       // radians
static const double PRESENT = 0.001;         // mm: a smaller width or thickness is none
static const double FORCE_MIN = 0.001;
static const int RING_NODES = 32;

static Line_Model_Node_Entry s_nodes[LINE_MODEL_TABLE_SLOTS];
static Line_Model_Line_Entry s_lines[LINE_MODEL_TABLE_SLOTS];
static int s_node_count, s_line_count;
static double s_scale = MM_TO_CM;

static Profile_Description s_description;
static int s_description_ready;

// The files of an export: the position's store and record file, written
// when the description takes the exported object (Sekta_Records_Save), and
// its section object file. A stamp tells a file from any other that came to
// its name: a replacement by rename is a new inode, an edit in place moves
// the size or the modification time.
enum { SECTION_STORE, SECTION_RECORDS, SECTION_OBJECT, SECTION_FILES };
struct Section_File_Stamp {
    bool present;
    dev_t device;
    ino_t inode;
    off_t size;
    long seconds, nanoseconds;
};
// What this module last wrote to each file (its path and stamp, an empty
// path when unknown), and the content: the store's objects as the store and
// the record file were written from them, the section object file's text.
struct Written_File {
    std::string path;
    Section_File_Stamp stamp;
};
static Written_File s_written[SECTION_FILES];
static std::string s_written_store, s_written_object;

// The inputs of the description's last build and the line model's generation
// after it (Profile_Build_Section); with an export, the stamps of its files
// after it.
static std::string s_built_inputs;
static unsigned s_built_generation;
static bool s_built, s_built_exported;
static Section_File_Stamp s_built_files[SECTION_FILES];

// ---- the tables -------------------------------------------------------------

static void _Clear_Tables(void)
{
    s_scale = MM_TO_CM;
    memset(s_nodes, 0, sizeof s_nodes);
    memset(s_lines, 0, sizeof s_lines);
    for (int k = 0; k < LINE_MODEL_TABLE_SLOTS; ++k) s_nodes[k].number = k + 1;
    s_node_count = s_line_count = 0;
}

static void _Set_Node(int number, double y, double z)
{
    if (number < 1 || number > LINE_MODEL_TABLE_SLOTS) return;
    s_nodes[number - 1] = {number, y * s_scale, z * s_scale};
    if (number > s_node_count) s_node_count = number;
}

void Line_Model_Set_Line(int number, int a, int b, const Line_Model_Line_Props* p)
{
    if (number > LINE_MODEL_TABLE_SLOTS) return;
    const int slot = number <= 0 ? 0 : number - 1;
    Line_Model_Line_Entry& l = s_lines[slot];
    if (!p) {
        l = Line_Model_Line_Entry{};
        return;
    }
    l = {number, a, b, 0, p->t * s_scale, p->t * s_scale, p->sagitta * s_scale, 0, 0,
         p->r_al * s_scale, p->r_ar * s_scale, p->r_el * s_scale, p->r_er * s_scale};
    if (slot + 1 > s_line_count) s_line_count = slot + 1;
}

int Line_Model_Node(int index, Line_Model_Node_Entry* node)
{
    if (index < 0 || index >= LINE_MODEL_TABLE_SLOTS || !node) return 0;
    *node = s_nodes[index];
    return 1;
}

int Line_Model_Line(int index, Line_Model_Line_Entry* line)
{
    if (index < 0 || index >= LINE_MODEL_TABLE_SLOTS || !line) return 0;
    *line = s_lines[index];
    return 1;
}

// ---- line models by type ------------------------------------------------------

static void _Line(int number, int a, int b, double t, double r_al = 0, double r_ar = 0,
                  double r_el = 0, double r_er = 0)
{
    const Line_Model_Line_Props p = {t, 0, r_al, r_ar, r_el, r_er};
    Line_Model_Set_Line(number, a, b, &p);
}

static bool _Present(double width, double thickness)
{
    return width > PRESENT && thickness > PRESENT;
}

// A solid round bar is modelled as the ring from its centre to its surface:
// radius h/4, thickness h/2. Its area and bending values are those of the bar;
// see the tests for what this ring gives of the torsion.
static void _Ring(double R, double t)
{
    for (int k = 1; k <= RING_NODES; ++k) {
        const double phi = (k - 1) * M_PI / 16;
        _Set_Node(k, R * sin(phi), R * cos(phi));
    }
    for (int k = 1; k <= RING_NODES; ++k) _Line(k, k, k == RING_NODES ? 1 : k + 1, t);
}

// The exported model of a tube is the round one of every tube's net
// (Tube_Net_Arcs): two half circles of the wall's midline about the origin,
// the model the FE road meshes for the catalogue tube. The line model of the
// verification takes the catalogue's ring (the description of the tube,
// Profile_Build_Section).
static void _Tube_Arcs(double D, double t)
{
    double y[2], z[2], sagitta;
    Tube_Net_Arcs(D, t, y, z, &sagitta);
    _Set_Node(1, y[0] - D / 2, z[0] - D / 2);
    _Set_Node(2, y[1] - D / 2, z[1] - D / 2);
    const Line_Model_Line_Props arc = {t, sagitta, 0, 0, 0, 0};
    Line_Model_Set_Line(1, 1, 2, &arc);
    Line_Model_Set_Line(2, 2, 1, &arc);
}

// Types 4, 5, 7, 10, 13: flanges as two halves meeting the web.
static void _I_Shape(const Profile_Record* p, double top, double bottom)
{
    int next = 1, line = 1, top_middle = 0, bottom_middle = 0;
    if (_Present(p->b_fo, p->t_fo)) {
        _Set_Node(next, p->b_fo / 2, p->t_fo / 2);
        _Set_Node(next + 1, 0, p->t_fo / 2);
        _Set_Node(next + 2, -p->b_fo / 2, p->t_fo / 2);
        _Line(line++, next, next + 1, p->t_fo, 0, 0, 0, top);
        _Line(line++, next + 2, next + 1, p->t_fo, 0, 0, top, 0);
        top_middle = next + 1;
        next += 3;
    } else {
        _Set_Node(next, 0, p->t_fo / 2);
        top_middle = next++;
    }
    if (_Present(p->b_fu, p->t_fu)) {
        _Set_Node(next, p->b_fu / 2, p->h - p->t_fu / 2);
        _Set_Node(next + 1, 0, p->h - p->t_fu / 2);
        _Set_Node(next + 2, -p->b_fu / 2, p->h - p->t_fu / 2);
        _Line(line++, next, next + 1, p->t_fu, 0, 0, bottom, 0);
        _Line(line++, next + 2, next + 1, p->t_fu, 0, 0, 0, bottom);
        bottom_middle = next + 1;
    } else {
        _Set_Node(next, 0, p->h - p->t_fu / 2);
        bottom_middle = next;
    }
    _Line(line, top_middle, bottom_middle, p->t_w, top, top, bottom, bottom);
}

// Type 16: flanges with or without overhangs beyond the webs.
static void _Box(const Profile_Record* p)
{
    const double w_o = (p->b_fo - p->t_w) / 2, w_u = (p->b_fu - p->t_w) / 2;
    int next = 1, line = 1;
    int right[2] = {0, 0}, left[2] = {0, 0};
    const double z[2] = {p->t_fo / 2, p->h - p->t_fu / 2};
    const double w[2] = {w_o, w_u}, b[2] = {p->b_fo, p->b_fu}, u[2] = {p->b_uo, p->b_uu};
    const double t[2] = {p->t_fo, p->t_fu};
    for (int f = 0; f < 2; ++f) {
        const int first = next;
        if (u[f] > PRESENT) {
            _Set_Node(next++, u[f] + b[f] / 2, z[f]);
            _Set_Node(next++, w[f], z[f]);
            _Set_Node(next++, -w[f], z[f]);
            _Set_Node(next++, -(u[f] + b[f] / 2), z[f]);
            right[f] = first + 1;
            left[f] = first + 2;
        } else {
            _Set_Node(next++, w[f], z[f]);
            _Set_Node(next++, -w[f], z[f]);
            right[f] = first;
            left[f] = first + 1;
        }
        for (int n = first; n + 1 < next; ++n) _Line(line++, n, n + 1, t[f]);
    }
    _Line(line++, right[0], right[1], p->t_w);
    _Line(line, left[0], left[1], p->t_w);
}

// Writes the nodes and lines of the profile's type; 0 when the type has none.
static int _Type_Model(const Profile_Record* p, double top, double bottom, double r, double r2)
{
    const double h = p->h, t_w = p->t_w, b = p->b_fo, t_f = p->t_fo;
    switch (p->type) {
    case PROFILE_FLAT:
        _Set_Node(1, 0, 0);
        _Set_Node(2, 0, h);
        _Line(1, 1, 2, t_w);
        break;
    case PROFILE_ROUND: _Ring(h / 4, h / 2); break;
    case PROFILE_TUBE: _Tube_Arcs(h, t_w); break;
    case PROFILE_ANGLE:
        if (_Present(b, t_f)) {
            _Set_Node(1, (b - t_w) / 2, 0);
            _Set_Node(2, -b / 2, h - t_f / 2);
            _Set_Node(3, (b - t_w) / 2, h - t_f / 2);
            _Line(1, 2, 3, t_f, 0, r2, 0, r);
            _Line(2, 1, 3, t_w, r2, 0, r, 0);
        } else {
            _Set_Node(1, (b - t_w) / 2, 0);
            _Set_Node(2, (b - t_w) / 2, h - t_f / 2);
            _Line(1, 1, 2, t_w, r2, 0, r, 0);
        }
        break;
    case PROFILE_C:
    case PROFILE_U:
        if (_Present(b, t_f)) {
            _Set_Node(1, -b / 2, t_f / 2);
            _Set_Node(2, (b - t_w) / 2, t_f / 2);
            _Set_Node(3, -b / 2, h - t_f / 2);
            _Set_Node(4, (b - t_w) / 2, h - t_f / 2);
            _Line(1, 1, 2, t_f, r2, 0, r, 0);
            _Line(2, 3, 4, t_f, 0, r2, 0, r);
            _Line(3, 2, 4, t_w, r, 0, r, 0);
        } else {
            _Set_Node(1, (b - t_w) / 2, t_f / 2);
            _Set_Node(2, (b - t_w) / 2, h - t_f / 2);
            _Line(1, 1, 2, t_w, r, 0, r, 0);
        }
        break;
    case PROFILE_RECT_HOLLOW: {
        const double y = (b - t_w) / 2;
        _Set_Node(1, y, t_f / 2);
        _Set_Node(2, -y, t_f / 2);
        _Set_Node(3, y, h - t_f / 2);
        _Set_Node(4, -y, h - t_f / 2);
        _Line(1, 1, 2, t_f, r, r2, r, r2);
        _Line(2, 3, 4, t_f, r2, r, r2, r);
        _Line(3, 1, 3, t_w, r2, r, r2, r);
        _Line(4, 2, 4, t_w, r, r2, r, r2);
        break;
    }
    case PROFILE_T:
    case PROFILE_HALF_I:
        if (_Present(b, t_f)) {
            _Set_Node(1, b / 2, t_f / 2);
            _Set_Node(2, 0, t_f / 2);
            _Set_Node(3, -b / 2, t_f / 2);
            _Set_Node(4, 0, h);
            _Line(1, 1, 2, t_f, 0, r2, 0, r);
            _Line(2, 2, 3, t_f, 0, r, 0, r2);
            _Line(3, 2, 4, t_w, r, r, 0, 0);
        } else {
            _Set_Node(1, 0, t_f / 2);
            _Set_Node(2, 0, h);
            _Line(1, 1, 2, t_w, r, r, 0, 0);
        }
        break;
    case PROFILE_Z:
        if (_Present(b, t_f)) {
            _Set_Node(1, b / 2, t_f / 2);
            _Set_Node(2, 0, t_f / 2);
            _Set_Node(3, -b / 2, h - t_f / 2);
            _Set_Node(4, 0, h - t_f / 2);
            _Line(1, 1, 2, t_f, 0, r2, 0, top);
            _Line(2, 3, 4, t_f, 0, r2, 0, bottom);
            _Line(3, 2, 4, t_w, 0, top, bottom, 0);
        } else {
            _Set_Node(1, 0, t_f / 2);
            _Set_Node(2, 0, h - t_f / 2);
            _Line(1, 1, 2, t_w, 0, top, bottom, 0);
        }
        break;
    case PROFILE_BOX: _Box(p); break;
    case PROFILE_TRAPEZOID:
        _Set_Node(1, p->b_fu / 2, h);
        _Set_Node(2, -p->b_fu / 2, h);
        break;
    default:
        if (Profile_Is_I_Like(p->type)) _I_Shape(p, top, bottom);
        break;
    }
    return s_line_count;
}

// ---- the files of an export ----------------------------------------------------

// The paths of the files, "" for one that has no name.
static void _Section_File_Paths(std::string paths[SECTION_FILES])
{
    char path[COMP_PATH_SIZE];
    paths[SECTION_STORE] = QImport_Store_Path(-1, path, sizeof path) ? path : "";
    paths[SECTION_RECORDS] = QImport_Record_Path(path, sizeof path) ? path : "";
    const char* suffix = QImport_Section_Object_File();
    const char* object = suffix ? Component_File_Path(suffix) : nullptr;
    paths[SECTION_OBJECT] = object ? object : "";
}

static Section_File_Stamp _Stamp(const std::string& path)
{
    struct stat info;
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    return {true, info.st_dev, info.st_ino, info.st_size, (long)info.st_mtim.tv_sec,
            (long)info.st_mtim.tv_nsec};
}

static bool _Same_Stamp(const Section_File_Stamp& a, const Section_File_Stamp& b)
{
    return a.present && b.present && a.device == b.device && a.inode == b.inode &&
           a.size == b.size && a.seconds == b.seconds && a.nanoseconds == b.nanoseconds;
}

// 1 when the file at path is the one this module last wrote there: not
// removed, replaced or edited since.
static bool _Still_Written(int file, const std::string& path)
{
    return !path.empty() && s_written[file].path == path &&
           _Same_Stamp(s_written[file].stamp, _Stamp(path));
}

// Notes the file after a write of it: written when a new file stands at its
// name (before: its stamp before the write; a write that failed left the old
// file, the same inode, or none).
static void _Note_Written(int file, const std::string& path, const Section_File_Stamp& before)
{
    const Section_File_Stamp after = _Stamp(path);
    const bool written = after.present && !(before.present && before.device == after.device &&
                                            before.inode == after.inode);
    s_written[file] = written ? Written_File{path, after} : Written_File{};
}

// What the store and the record file are written from: every object of the
// store with its kind, name and text, in the store's order.
static std::string _Store_Content(void)
{
    std::string content;
    for (const QImport_Object* o = QImport_First_Object(); o; o = o->next) {
        const int head[2] = {o->kind, o->text_length};
        content.append((const char*)head, sizeof head);
        content.append(o->name, strnlen(o->name, sizeof o->name)).push_back('\0');
        if (o->text && o->text_length > 0) content.append(o->text, (size_t)o->text_length);
    }
    return content;
}

// The store and the record file of the store as it is now, unreferenced
// objects dropped: written (Sekta_Records_Save) unless both still hold it.
static void _Save_Store(const std::string paths[SECTION_FILES])
{
    QImport_Free_Unreferenced();
    std::string content = _Store_Content();
    if (content == s_written_store && _Still_Written(SECTION_STORE, paths[SECTION_STORE]) &&
        _Still_Written(SECTION_RECORDS, paths[SECTION_RECORDS]))
        return;
    const Section_File_Stamp store = _Stamp(paths[SECTION_STORE]);
    const Section_File_Stamp records = _Stamp(paths[SECTION_RECORDS]);
    Sekta_Records_Save();
    _Note_Written(SECTION_STORE, paths[SECTION_STORE], store);
    _Note_Written(SECTION_RECORDS, paths[SECTION_RECORDS], records);
    s_written_store.swap(content);
}

// ---- export -----------------------------------------------------------------

static int _Export_Node(void*, int index, int* number, double* y, double* z)
{
    Line_Model_Node_Entry n;
    if (!Line_Model_Node(index, &n)) return 0;
    *number = n.number;
    *y = n.y;
    *z = n.z;
    return 1;
}

static int _Export_Line(void*, int index, QImport_Line_Record* out)
{
    Line_Model_Line_Entry l;
    if (!Line_Model_Line(index, &l)) return 0;
    *out = {l.number, l.a, l.b, l.flag, l.t_a, l.t_b, l.sagitta, l.rot_a, l.rot_b,
            l.r_al, l.r_ar, l.r_el, l.r_er};
    return 1;
}

// The principal values of the record in cm⁴ and the principal angle in
// radians: the record keeps alpha in degrees, the section object file the
// angle in radians, and this is the one place that converts between them.
static void _Principal_Values(const Profile_Record* p, double* I_11, double* I_22, double* alpha)
{
    double a = p->alpha * RAD_PER_DEG;
    double I1 = p->I_y, I2 = p->I_z;
    if (fabs(a) > ANGLE_MIN) {
        const double d = p->I_y - p->I_z;
        a = d != 0 ? 0.5 * atan(-2 * p->I_yz / d) : (p->I_yz > 0 ? -M_PI / 4 : M_PI / 4);
        const double m = (p->I_y + p->I_z) / 2, c = cos(2 * a), s = sin(2 * a);
        I1 = m + d / 2 * c - p->I_yz * s;
        I2 = m - d / 2 * c + p->I_yz * s;
    }
    *I_11 = I1 * MM4_TO_CM4;
    *I_22 = I2 * MM4_TO_CM4;
    *alpha = a;
}

// The text of the section object file: the line model as the exchange file
// holds it, then the principal values.
static std::string _Section_File_Text(const std::string& model, const Profile_Record* p)
{
    double I_11 = 0, I_22 = 0, alpha = 0;
    _Principal_Values(p, &I_11, &I_22, &alpha);
    static const char VALUES[] = "\nVALUES\n.EY_ %lf\n.EZ_ %lf\n.I11 %lf\n.I22 %lf\n.ALF %lf\n\n";
    const int size = snprintf(nullptr, 0, VALUES, 0.0, 0.0, I_11, I_22, alpha);
    std::string values(size > 0 ? (size_t)size : 0, '\0');
    if (size > 0) snprintf(&values[0], values.size() + 1, VALUES, 0.0, 0.0, I_11, I_22, alpha);
    return model + values;
}

// The section object file is written whole as a new file and renamed over
// the old one (lib/outfile.h), unless it still holds the text; 0 when in
// place, else the old file stays and the reason is on standard error.
static int _Write_Section_File(const std::string& path, const std::string& text)
{
    if (text == s_written_object && _Still_Written(SECTION_OBJECT, path)) return 0;
    const Section_File_Stamp before = _Stamp(path);
    s_written[SECTION_OBJECT] = {};
    FILE* f = Output_File_Open(path.c_str(), "Linienmodell");
    if (!f) return 1;
    fwrite(text.data(), 1, text.size(), f);
    if (Output_File_Commit(f)) return 1;
    _Note_Written(SECTION_OBJECT, path, before);
    s_written_object = text;
    return 0;
}

int Profile_Line_Model_Tables(const Profile_Record* p)
{
    _Clear_Tables();
    if (!p || p->kind != PROFILE_PARAMETRIC) return 0;
    double top = 0, bottom = 0, third = 0;
    Profile_Corner_Legs(p, &top, &bottom, &third);
    const int rounded = Profile_Corners_Rounded(p);
    if (!rounded) top = bottom = 0;
    const double r = rounded ? p->r : 0, r2 = rounded ? p->r2 : 0;
    return _Type_Model(p, top, bottom, r, r2);
}

int Profile_Export_Line_Model(Profile_Description* desc, int grade, int code,
                              const Profile_Record* p)
{
    if (!p || p->kind != PROFILE_PARAMETRIC) return 1;
    std::string paths[SECTION_FILES];
    _Section_File_Paths(paths);
    const std::string& path = paths[SECTION_OBJECT];
    if (Profile_Line_Model_Tables(p) == 0) return 1;
    const QImport_Export record = {OBJECT_NAME, OBJECT_NUMBER, s_node_count, s_line_count,
                                   _Export_Node, _Export_Line, nullptr, nullptr};
    QImport_Object* object = QImport_Write_Exchange_File(&record);
    if (!object) return 1;
    const std::string model = object->text && object->text_length > 1
                                  ? std::string(object->text, (size_t)object->text_length - 1)
                                  : std::string();
    if (!desc) {
        Profile_Description local = {};
        ProfDesc_Init(&local);
        ProfDesc_Set_Imported(&local, grade, code, object);
        ProfDesc_Release(&local);
        QImport_Free_Unreferenced();
    } else {
        ProfDesc_Set_Imported(desc, grade, code, object);
        if (!desc->object) return 1;
        _Save_Store(paths);
    }
    if (path.empty()) {
        QUBReport("Linienmodell: keine Querschnittsdatei der Position");
        return 1;
    }
    // The section object file takes the model's text (made in memory, no
    // exchange file: QImport_Write_Exchange_File) and the principal values.
    return _Write_Section_File(path, _Section_File_Text(model, p));
}

// ---- the section of a profile ---------------------------------------------------

// User values and the stainless steels (EN 1993-1-4, none of which has a row
// in the grade tables) go to the grade tables as the user row, with the
// material's own strengths, so that the grade code finds them.
static void _Register_User_Grade(const Material_Record* m)
{
    const bool steel = m->family == MATERIAL_STEEL || m->family == MATERIAL_STEEL_TABLES;
    if (!m->user_defined && !Material_Is_Stainless(m)) return;
    const int number = Profile_User_Grade_Number(m->family);
    const Steel_Grade_Record* existing = Steel_Grade_Row((number & 0x7FFF) | STEEL_GRADE_USER_BIT);
    Steel_Grade_Record row = {};
    if (existing && existing->code == ((number & 0x7FFF) | STEEL_GRADE_USER_BIT)) {
        row = *existing;
    } else if (steel || m->family == MATERIAL_ALUMINIUM) {
        row.name = "frei";
        row.t_limit = 40;
        row.t_max = 80;
    }
    row.code = number;
    row.E = m->E;
    row.G = m->G;
    row.nu = m->nu;
    row.alpha_T = m->alpha_T * 0.00001;
    // The thick range is the section's own strength (that of its thickest
    // plate, which the resistances take); the thin range the material's up to
    // the row's limit, not below the section's, so that each plate of the line
    // model is classified with the strength of its own thickness band as with
    // the built-in grades.
    row.f_y_thick = m->f_y;
    row.f_y_thin = row.t_limit > 0 ? fmax(Plate_Yield_Strength(m, row.t_limit), m->f_y) : m->f_y;
    row.f_u = m->f_u;
    row.weld_factor = m->beta_w;
    row.stainless = Material_Is_Stainless(m);
    Steel_Grade_Add_User(&row);
}

// A rectangular hollow section of one wall thickness with rounded outer
// corners: the catalogue's family (every row of EN 10210-2 and EN 10219-2
// has its corner radii), of which the line model builds the catalogue's
// model of its walls and corners, whichever way the section is given. A box
// of four plates with square corners, a welded box, is no row of the
// catalogue and stays its own line model of plates (the plastic line-model
// roads take no such box).
static bool _One_Wall_Rect_Hollow(const Profile_Record* p)
{
    if (p->type != PROFILE_RECT_HOLLOW || p->t_w != p->t_fo || p->t_fo != p->t_fu || p->b_fo != p->b_fu)
        return false;
    double outer = 0, bottom = 0, inner = 0;
    Profile_Corner_Legs(p, &outer, &bottom, &inner);
    return outer > 0;
}

// Parametric description of the usual shapes (cm): 1 when set.
static int _Set_Parametric(Profile_Description* d, int grade, const Profile_Record* p)
{
    Profile_Dimensions c = {};
    int shape = -1;
    const double h = p->h * MM_TO_CM, b = p->b_fo * MM_TO_CM, t_w = p->t_w * MM_TO_CM,
                 t_f = p->t_fo * MM_TO_CM;
    if (Profile_Is_I_Like(p->type)) {
        if (p->b_fo == p->b_fu && p->t_fo == p->t_fu) {
            shape = PROFDESC_DOUBLE_T;
            c.c[0] = h, c.c[1] = b, c.c[2] = t_w, c.c[3] = t_f;
        } else {
            shape = PROFDESC_I_UNEQUAL;
            c.c[0] = h, c.c[2] = t_w, c.c[4] = b, c.c[5] = p->b_fu * MM_TO_CM;
            c.c[8] = t_f, c.c[9] = p->t_fu * MM_TO_CM;
        }
    } else if (p->type == PROFILE_ANGLE) {
        shape = PROFDESC_ANGLE;
    } else if (Profile_Is_Channel(p->type)) {
        shape = PROFDESC_CHANNEL;
    } else if (Profile_Is_Tee(p->type)) {
        shape = PROFDESC_TEE;
    } else if (p->type == PROFILE_Z) {
        shape = PROFDESC_ZED;
    } else if (p->type == PROFILE_TUBE) {
        shape = PROFDESC_CIRC_HOLLOW;
    } else if (_One_Wall_Rect_Hollow(p)) {
        shape = PROFDESC_RECT_HOLLOW;
    } else {
        return 0;
    }
    if (shape == PROFDESC_CIRC_HOLLOW) {
        c.c[0] = c.c[1] = h, c.c[2] = c.c[3] = t_w;
    } else if (shape == PROFDESC_RECT_HOLLOW) {
        c.c[0] = h, c.c[1] = b, c.c[2] = c.c[3] = t_w;
    } else if (shape != PROFDESC_DOUBLE_T && shape != PROFDESC_I_UNEQUAL) {
        c.c[0] = h, c.c[1] = p->type == PROFILE_Z ? (p->t_w + p->b_fo) / 2 * MM_TO_CM : b;
        c.c[2] = t_w, c.c[3] = t_f;
    }
    ProfDesc_Set_Parametric(d, grade, DESCRIPTION_CODE, shape, 0, &c, &c);
    // The c/t widths of the line model deduct the legs the profile's own
    // classification deducts: an I-like section those of its two flanges, the
    // other shapes the leg of the top corner at every root. A rectangular
    // hollow section's legs are its outer and inner corner radii, of which
    // the line model builds the catalogue's model of its walls.
    double top = 0, bottom = 0, third = 0;
    Profile_Corner_Legs(p, &top, &bottom, &third);
    d->legs[0] = top * MM_TO_CM;
    d->legs[1] = (Profile_Is_I_Like(p->type) ? bottom : shape == PROFDESC_RECT_HOLLOW ? third : top) * MM_TO_CM;
    return 1;
}

static bool _Exported_Type(int type)
{
    return type == PROFILE_NONE || type == PROFILE_FLAT || type == PROFILE_ROUND ||
           Profile_Is_Hollow(type) || type == PROFILE_BOX ||
           type == PROFILE_TRAPEZOID;
}

// Whether the build exports the record's own line model. A tube and a
// rectangular hollow section of one wall never do (unless all is asked): each
// takes the catalogue's description of its family, the tube the ring of
// sixteen walls, the rectangular one its four walls with the corner radii,
// with the closed-form values, also where the road asks for the line model,
// so that a section given by its dimensions is the same line model, with the
// same net, as the catalogue row.
static bool _Exports_Line_Model(const Profile_Record* p, int line_model, int export_all)
{
    if (export_all) return true;
    if (p->type == PROFILE_TUBE || _One_Wall_Rect_Hollow(p)) return false;
    return line_model || _Exported_Type(p->type);
}

// The exported model of a welded I or tee is drawn without its welds (they
// would add area the section does not count), so the engine's c/t widths run
// between the plates' faces. Table 5.2 measures c to the weld toe: each
// element takes the ratio of its plate as the record gives it (the c the
// input protocol prints, a·√2 deducted at each root), the same on every
// road. A flange element lies across the section (more y than z), a web or
// stem element along it; the top flange is the one of the smaller z.
static void _Record_Widths(const Profile_Record* p)
{
    double top = 0, bottom = 0;
    Profile_Corner_Legs(p, &top, &bottom, nullptr);
    const bool welded_roots = p->kind == PROFILE_PARAMETRIC && !p->rolled &&
                              (Profile_Is_I_Like(p->type) || Profile_Is_Tee(p->type));
    if (!welded_roots || (top <= 0 && bottom <= 0)) return;
    Line_Model_Tables& m = Line_Model;
    const int n = m.line_count < LINE_MODEL_MAX_LINES ? m.line_count : LINE_MODEL_MAX_LINES;
    auto valid = [](int i) { return i >= 0 && i < LINE_MODEL_MAX_POINTS; };
    double z_web = 0;
    int webs = 0;
    for (int j = 0; j < n; ++j) {
        const int a = m.plate_start_point[j], b = m.plate_end_point[j];
        if (m.plate_type[j] == PLATE_NONE || !valid(a) || !valid(b)) continue;
        if (fabs(m.point_z[b] - m.point_z[a]) > fabs(m.point_y[b] - m.point_y[a])) {
            z_web += (m.point_z[a] + m.point_z[b]) / 2;
            ++webs;
        }
    }
    if (webs == 0) return;
    z_web /= webs;
    for (int j = 0; j < n; ++j) {
        const int a = m.plate_start_point[j], b = m.plate_end_point[j];
        if (m.plate_type[j] == PLATE_NONE || !valid(a) || !valid(b)) continue;
        const bool along = fabs(m.point_z[b] - m.point_z[a]) > fabs(m.point_y[b] - m.point_y[a]);
        const bool upper = (m.point_z[a] + m.point_z[b]) / 2 < z_web;
        double ratio;
        if (along) ratio = p->t_w > 0 ? p->d_w / p->t_w : 0;
        else if (upper || !Profile_Is_I_Like(p->type)) ratio = p->t_fo > 0 ? p->c_fo / p->t_fo : 0;
        else ratio = p->t_fu > 0 ? p->c_fu / p->t_fu : 0;
        if (ratio > 0) m.ct_ratio[j] = ratio;
    }
}

// Every input of a build as bytes: the whole record (dimensions, radii,
// kind, type, name, the material with its grade and strengths, the derived
// values) with its imported nodes and lines in place of their addresses,
// what the two switches decide and the paths of the files an export writes.
// The same bytes describe the same section, material, options and files.
// The switches decide only whether a parametric section exports its own
// line model (_Exports_Line_Model): a rolled or imported section is the same
// section whichever the caller passes, so that the checks of a combination,
// which ask with and without the line-model switch, keep one model.
static void _Build_Inputs(const Profile_Record* p, int line_model, int export_all, std::string* inputs)
{
    Profile_Record record = *p;
    record.nodes = nullptr;
    record.lines = nullptr;
    record.object = nullptr;
    inputs->assign((const char*)&record, sizeof record);
    if (p->nodes && p->node_count > 0)
        inputs->append((const char*)p->nodes, sizeof *p->nodes * (size_t)p->node_count);
    if (p->lines && p->line_count > 0)
        inputs->append((const char*)p->lines, sizeof *p->lines * (size_t)p->line_count);
    const int exports = p->kind == PROFILE_PARAMETRIC && _Exports_Line_Model(p, line_model, export_all);
    inputs->append((const char*)&exports, sizeof exports);
    std::string paths[SECTION_FILES];
    _Section_File_Paths(paths);
    for (const std::string& path : paths) inputs->append(path.c_str(), path.size() + 1);
}

// The one test whether a build asks for the section the description holds:
// the last build had the same inputs and finished, no build began since
// (each clears s_built), and every file of its export is still the one that
// export left. An imported section's object is held by reference and can be
// edited in place, so an imported record never counts as built before.
static bool _Same_Section(const Profile_Record* p, const std::string& inputs)
{
    if (!s_description_ready || !s_built || p->kind == PROFILE_IMPORTED || inputs != s_built_inputs)
        return false;
    if (!s_built_exported) return true;
    std::string paths[SECTION_FILES];
    _Section_File_Paths(paths);
    for (int k = 0; k < SECTION_FILES; ++k)
        if (!_Same_Stamp(s_built_files[k], _Stamp(paths[k]))) return false;
    return true;
}

Profile_Description* Profile_Build_Section(Profile_Record* p, int line_model, int export_all)
{
    if (!p) return nullptr;
    if (p->kind == PROFILE_IMPORTED && p->import_kind != 0) return nullptr;
    _Register_User_Grade(&p->material);
    // The verification run asks for the same section at every load
    // combination: the description and the files of its export stay while
    // the section is the same, and the engine keeps its model (the line
    // model's key returns at once) while the line model's generation is that
    // of the last build too, i.e. no other model was built between; else the
    // engine builds anew.
    static std::string inputs;
    _Build_Inputs(p, line_model, export_all, &inputs);
    const bool same = _Same_Section(p, inputs);
    const bool kept = same && Line_Model_Generation() == s_built_generation;
    s_built = false;
    if (!s_description_ready) {
        ProfDesc_Init(&s_description);
        s_description_ready = 1;
    } else if (!kept) {
        Line_Model_Invalidate();
    }
    Line_Model_Set_Options(LINE_MODEL_OPTIONS_PROFILE);
    const int grade = Material_Grade_Code(&p->material);
    Profile_Description* d = &s_description;
    bool exported = false;
    if (p->kind == PROFILE_ROLLED) {
        char name[PROFILE_NAME_SIZE];
        snprintf(name, sizeof name, "%s", p->name);
        Trim_String(name, 1 | 2);
        ProfDesc_Set_Rolled(d, grade, DESCRIPTION_CODE, name);
        if (d->row < 1) return nullptr;
    } else if (p->kind == PROFILE_PARAMETRIC) {
        d->name[0] = '\0';
        if (_Exports_Line_Model(p, line_model, export_all)) {
            // The same section's description holds its exported object.
            exported = true;
            if (!same && Profile_Export_Line_Model(d, grade, DESCRIPTION_CODE, p)) return nullptr;
        } else if (!_Set_Parametric(d, grade, p)) {
            return nullptr;
        }
    } else {
        ProfDesc_Set_Imported(d, grade, DESCRIPTION_CODE, p->object);
        if (!d->object) return nullptr;
    }
    if (!ProfDesc_Build_Section(d, 0.5, nullptr, FORCES_PRINCIPAL)) return nullptr;
    if (p->kind == PROFILE_PARAMETRIC && d->object) _Record_Widths(p);
    if (exported && !same) {
        std::string paths[SECTION_FILES];
        _Section_File_Paths(paths);
        for (int k = 0; k < SECTION_FILES; ++k) s_built_files[k] = _Stamp(paths[k]);
    }
    s_built_inputs.swap(inputs);
    s_built_generation = Line_Model_Generation();
    s_built_exported = exported;
    s_built = true;
    return d;
}

int Profile_Max_Stresses(Profile_Record* p, double N, double M_y, double M_z, double V_y,
                         double V_z, double T_t, double T_w, double B, double* sigma_max,
                         double* sigma_min, double* tau_max, double* alpha)
{
    for (double* out : {sigma_max, sigma_min, tau_max, alpha})
        if (out) *out = 0;
    bool loaded = false;
    for (double f : {N, M_y, M_z, V_y, V_z, T_t, T_w, B}) loaded = loaded || fabs(f) >= FORCE_MIN;
    if (!loaded) return 0;
    if (!Profile_Build_Section(p, 0, 0)) return 1;
    Line_Model_Stresses(N, V_y, V_z, T_t * 100, M_y * 100, M_z * 100, T_w * 100, B * 10000);
    if (sigma_max) *sigma_max = Line_Model_Stress.sigma_max * 10;
    if (sigma_min) *sigma_min = Line_Model_Stress.sigma_min * 10;
    // The sign of a shear stress only says which way it runs along its
    // line; the largest shear stress is the largest magnitude.
    if (tau_max) *tau_max = Line_Model_Stress.max_abs_tau * 10;
    if (alpha) *alpha = Line_Model.alpha;
    return 0;
}
