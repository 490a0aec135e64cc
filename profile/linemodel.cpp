// linemodel.cpp - the line-model builder: from a section request to the
// thin-walled engine's model of the section and the tables of its stress
// points, coefficients and plate elements.
// The builder describes every request by a section key (type, name options,
// placement, the 36 dimension values with a parametric type's corner legs,
// name and prefix) and keeps the key of the model it built and the engine's
// mode (plain or outline) it was built in: the same key in the same mode
// returns at once. The engine's own
// calculation with invalidation (and a change of the line-model type) forget
// the key through Line_Model_Invalidate.
// Coordinates of the built-in shapes: cm, y across, z downwards, the model
// then centred on the middle of its extents; a name prefixed "-" is turned by a
// quarter turn about that middle.
#include "profile/linemodel.h"

#include "dwqb/dwqb_calc.h"
#include "dwqb/dwqb_extents.h"
#include "dwqb/dwqb_key.h"
#include "dwqb/dwqb_linevalues.h"
#include "dwqb/dwqb_model.h"
#include "lib/textfile.h"
#include "profile/profdata.h"
#include "profile/proftable.h"
#include "profile/qimport_record.h"
#include "profile/secmodel.h"
#include "profile/shapevalues.h"

#include <cmath>
#include <cstdint>
#include <cstring>

enum { KEY_VALUES = 36, KEY_NAME_SIZE = 36, HEADER_NAME_MAX = 27 };

// The fixed description of a section key.
struct Key_Layout {
    int32_t section_type;
    int32_t name_options;
    int32_t placed;
    float   values[KEY_VALUES];
    int32_t reserved;
    double  placement[3];
    char    name[KEY_NAME_SIZE];
    char    prefix;
    char    spare[3];
};
static_assert(sizeof(Key_Layout) == DWQB_KEY_DESCRIPTION, "the key fills the description");

static const double QUARTER_TURN = 1.5707963267948966;
static const double RADIUS_MIN = 0.01;
static const int CATALOGUE_ROOT_RADIUS = 25;   // position of r among the 35 catalogue values   // cm: a smaller root radius counts as none
// Position of a parametric type's two corner legs (top, bottom) among the key values.
static const int KEY_LEGS = 8;
static const char UNKNOWN_PROFILE[] = "Profil nicht bekannt.";

static DWQB_Section_Key s_current;   // the key of the model the engine holds
static int s_current_set;
static int s_current_outline;        // the engine's mode when that model was built
static int s_options = LINE_MODEL_OPTIONS_INITIAL;
static int s_hook_installed;
static unsigned s_generation;        // Line_Model_Generation

// ---- keys ---------------------------------------------------------------------

static Key_Layout* _Layout(DWQB_Section_Key* key)
{
    return reinterpret_cast<Key_Layout*>(key->description);
}

static void _Template(DWQB_Section_Key* key)
{
    memset(key->description, 0, sizeof key->description);
    key->data_length = 0;
    Key_Layout* k = _Layout(key);
    k->section_type = SECTION_NONE;
    k->prefix = ' ';
}

static DWQB_Section_Key* _Current(void)
{
    if (!s_current_set) {
        _Template(&s_current);
        s_current_set = 1;
    }
    return &s_current;
}

void Line_Model_Invalidate(void)
{
    _Layout(_Current())->section_type = SECTION_NONE;
    ++s_generation;
}

unsigned Line_Model_Generation(void)
{
    return s_generation;
}

int Line_Model_Set_Options(int options)
{
    const int previous = s_options;
    s_options = options;
    return previous;
}

int Line_Model_Reset(void)
{
    memset(&Line_Model, 0, sizeof Line_Model);
    Line_Model.cos_alpha = 1;
    return 0;
}

// ---- parametric types -------------------------------------------------------------

struct Parametric_Name {
    int type;
    const char* name;
    int count;
};
static const Parametric_Name PARAMETRIC_NAMES[] = {
    {1, "I-Querschnitt  ", 4}, {14, "I-Querschnitt  ", 4}, {2, "T-Querschnitt  ", 4},
    {3, "U-Querschnitt  ", 4}, {4, "M-Querschnitt  ", 4},  {5, "L-Querschnitt  ", 4},
    {7, "R-Querschnitt  ", 4}, {6, "Z-Querschnitt  ", 4},  {8, "Q31", 8},
    {9, "Q23", 8},             {10, "Q24", 8},             {13, "Q22", 6}};

int Parametric_Section_Dims(int type, float* out, const float* in, char* name)
{
    if (name) name[0] = '\0';
    for (const Parametric_Name& p : PARAMETRIC_NAMES) {
        if (p.type != type) continue;
        if (name) strcpy(name, p.name);
        if (out && in) {
            for (int i = 0; i < p.count; ++i) out[i] = in[i];
            // The Z's width runs over both flanges, which share the web.
            if (type == 6) out[1] = 2 * in[1] - in[2];
        }
        return p.count;
    }
    return 4;
}

// ---- the key ------------------------------------------------------------------------

// The 17 key values of a bar from the closed forms: A, I_y, the two moduli of
// the first axis, the shear area for Vz, I_z, the moduli of the second axis,
// the shear area for Vy, the torsional modulus, I_T, the centroid (0, 0) and
// the extents about the centroid.
static void _Bar_Values(int shape, float a, float b, float* key)
{
    const float dims[2] = {a, b};
    double v[BASIC_SHAPE_VALUE_COUNT];
    Calc_Basic_Shape_Values(shape, dims, v, BASIC_SHAPE_VALUE_COUNT);
    const double list[17] = {v[0], v[8], v[2],  v[3], v[6], v[9],          v[4],          v[5],
                             v[7], v[1], v[10], 0,    0,    v[13] - v[11], v[14] - v[11],
                             v[15] - v[12], v[16] - v[12]};
    for (int i = 0; i < 17; ++i) key[i] = (float)list[i];
}

// Bars become sections of values only; their transformation types follow.
static int _Bar_Type(int type)
{
    switch (type) {
    case 1: return 5;
    case 2: return 6;
    default: return type;
    }
}

static const float* _Dimensions(const Section_Check_Data* data)
{
    static const float NONE[SECTION_DATA_DIMENSION_COUNT + 2] = {};
    return data ? data->words + SECTION_DATA_DIMENSIONS : NONE;
}

// The catalogue part of the key; returns the transformation type.
static int _Catalogue_Key(Key_Layout* k, const Section_Check_Data*, int type, FILE* log)
{
    const int family = Profile_Family_Code(k->name);
    if (family == FAMILY_FLAT || family == FAMILY_ROUND) {
        float values[PROFIL_VALUE_COUNT] = {};
        char text[PROFIL_FAMILY_SIZE];
        if (Get_Profile_Values(k->name, values, text) < 1 && log)
            fprintf(log, " %s\n", UNKNOWN_PROFILE);
        if (family == FAMILY_FLAT) {
            if (k->prefix == '-') _Bar_Values(BASIC_SHAPE_RECTANGLE, values[0], values[1], k->values);
            else _Bar_Values(BASIC_SHAPE_RECTANGLE, values[1], values[0], k->values);
        } else {
            _Bar_Values(BASIC_SHAPE_ROUND, values[0], 0, k->values);
        }
        k->section_type = SECTION_VALUES_ONLY;
        k->name_options = 0;
        return _Bar_Type(type);
    }
    const Key_Layout* current = _Layout(_Current());
    if (current->section_type == SECTION_CATALOGUE && current->name_options == k->name_options &&
        strcmp(current->name, k->name) == 0) {
        memcpy(k->values, current->values, sizeof k->values);
    } else {
        float values[PROFIL_VALUE_COUNT] = {};
        char text[PROFIL_FAMILY_SIZE];
        if (Get_Profile_Values(k->name, values, text) < 1 && log)
            fprintf(log, " %s\n", UNKNOWN_PROFILE);
        memcpy(k->values, values, sizeof values);
    }
    k->section_type = SECTION_CATALOGUE;
    return type;
}

static int _Build_Key(DWQB_Section_Key* key, const double* placement, const Section_Request* request,
                      const char* name, const Section_Check_Data* data, int type, FILE* log)
{
    _Template(key);
    Key_Layout* k = _Layout(key);
    k->section_type = request->words[REQUEST_SECTION_TYPE];
    k->name_options = request->words[REQUEST_NAME_OPTIONS];
    if (name && name[0]) {
        k->prefix = name[0];
        const int length = (int)strnlen(name, SECTION_NAME_TEXT_SIZE);
        char text[SECTION_NAME_TEXT_SIZE + 1] = {};
        if (length > SECTION_NAME_PREFIX) memcpy(text, name + SECTION_NAME_PREFIX, length - SECTION_NAME_PREFIX);
        Trim_String(text, 1 | 2);
        memcpy(k->name, text, strnlen(text, KEY_NAME_SIZE - 1));
    }
    if (placement && (placement[0] != 0 || placement[1] != 0 || placement[2] != 0)) {
        k->placed = 1;
        memcpy(k->placement, placement, sizeof k->placement);
    }
    const float* d = _Dimensions(data);
    if (k->section_type < 0) {
        k->values[0] = d[0] * 1e4f;
        k->values[1] = d[1] * 1e8f;
        k->values[2] = fabsf(d[2]) * 1e6f;
        k->values[3] = -fabsf(d[3]) * 1e6f;
    } else if (k->section_type == SECTION_IMPORTED) {
    } else if (k->name_options > 0) {
        type = _Catalogue_Key(k, data, type, log);
    } else if (k->section_type == 11 || k->section_type == 12) {
        if (k->section_type == 11) _Bar_Values(BASIC_SHAPE_RECTANGLE, d[1], d[0], k->values);
        else _Bar_Values(BASIC_SHAPE_ROUND, d[0], d[1], k->values);
        k->section_type = SECTION_VALUES_ONLY;
        k->name_options = 0;
        type = _Bar_Type(type);
    } else {
        Parametric_Section_Dims(k->section_type, k->values, d, nullptr);
        // The legs are part of the key: the same dimensions with other welds
        // are another section for the c/t widths.
        k->values[KEY_LEGS] = d[SECTION_DATA_LEGS - SECTION_DATA_DIMENSIONS];
        k->values[KEY_LEGS + 1] = d[SECTION_DATA_LEGS - SECTION_DATA_DIMENSIONS + 1];
        if (k->section_type == 14) k->prefix = '-';
    }
    return type;
}

// ---- sections of values only ---------------------------------------------------------

static double _Inverse(double v)
{
    return v != 0 ? 1 / v : 0;
}

static void _Turn_Point(const double p[3], double* y, double* z)
{
    const double c = cos(p[2]), s = sin(p[2]);
    const double yy = *y + p[0], zz = *z + p[1];
    *y = c * yy - s * zz;
    *z = s * yy + c * zz;
}

static int _Values_Only(const Key_Layout* k, int type)
{
    const float* v = k->values;   // v[i] is key value i + 1
    DWQB_Section_Values_Record& s = DWQB_Section_Values;
    Line_Model_Tables& m = Line_Model;
    s.A = v[0];
    s.I_y = s.I_1 = v[1];
    s.I_z = s.I_2 = v[5];
    s.W_1_max = v[2];
    s.W_1_min = v[3];
    s.W_2_max = v[6];
    s.W_2_min = v[7];
    s.y_min = v[13];
    s.y_max = v[14];
    s.z_min = v[15];
    s.z_max = v[16];
    s.t_max = fmin(s.y_max - s.y_min, s.z_max - s.z_min);
    m.values_only = 1;
    const double inv_A = _Inverse(v[0]);
    if (type == 1 || type == 2 || type == 5 || type == 6 || type == 7) {
        s.I_T = v[10];
        s.y_s = v[11];
        s.z_s = v[12];
        const double y[4] = {s.y_max, s.y_min, s.y_max, s.y_min};
        const double z[4] = {s.z_max, s.z_max, s.z_min, s.z_min};
        const bool round = type >= 5;
        for (int i = 0; i < 4; ++i) {
            m.point_y[i] = y[i];
            m.point_z[i] = z[i];
            m.point_thickness[i] = s.t_max;
            m.coef_N[i] = inv_A;
            m.coef_M1[i] = _Inverse(i == 0 || i == 2 ? v[2] : v[3]);
            m.coef_M2[i] = _Inverse(i < 2 ? v[6] : v[7]);
            m.coef_V1[i] = round ? 1.5 * inv_A : _Inverse(v[8]);
            m.coef_V2[i] = round ? 1.5 * inv_A : _Inverse(v[4]);
            m.coef_Tt[i] = _Inverse(v[9]);
        }
        m.point_count = 4;
    } else {
        for (int i = 0; i < 2; ++i) {
            m.point_y[i] = 0;
            m.point_z[i] = i == 0 ? s.z_max : s.z_min;
            m.point_thickness[i] = s.t_max;
            m.coef_N[i] = inv_A;
            m.coef_M1[i] = _Inverse(v[2 + i]);
            m.coef_V2[i] = _Inverse(v[4]);
        }
        m.point_count = 2;
    }
    m.y_s = s.y_s;
    m.z_s = s.z_s;
    if (k->placed) {
        _Turn_Point(k->placement, &s.y_s, &s.z_s);
        _Turn_Point(k->placement, &s.y_M, &s.z_M);
        for (int i = 0; i < m.point_count; ++i) {
            _Turn_Point(k->placement, &m.point_y[i], &m.point_z[i]);
            if (i == 0 || m.point_y[i] < s.y_min) s.y_min = m.point_y[i];
            if (i == 0 || m.point_y[i] > s.y_max) s.y_max = m.point_y[i];
            if (i == 0 || m.point_z[i] < s.z_min) s.z_min = m.point_z[i];
            if (i == 0 || m.point_z[i] > s.z_max) s.z_max = m.point_z[i];
        }
        DWQB_Move_Rotate(k->placement);
        m.y_s = s.y_s;
        m.z_s = s.z_s;
    }
    m.type = type;
    return 0;
}

// ---- "#Q" records -----------------------------------------------------------------

// The record's nodes and lines into the engine; the model stays where the
// record puts it.
static int _Imported_Record(const Key_Layout* k, FILE* record_file, FILE* log)
{
    if (!record_file || Seek_Key_Line(record_file, k->name, 1) != 1)
        return LINE_MODEL_RECORD_UNREADABLE;
    static int kinds[LINE_MODEL_MAX_LINES];
    static DWQB_Line_Props props[LINE_MODEL_MAX_LINES];
    int counter = 0;
    if (Read_Sekta_Record(record_file, log, kinds, props, &counter) != 0)
        return LINE_MODEL_RECORD_UNREADABLE;
    const DWQB_Section_Header& h = DWQB_Model.header;
    const int nodes = h.node_count < DWQB_HEADER_MAX ? h.node_count : DWQB_HEADER_MAX;
    const int lines = h.line_count < DWQB_HEADER_MAX ? h.line_count : DWQB_HEADER_MAX;
    for (int i = 0; i < nodes; ++i) DWQB_Add_Node(h.node_id[i], h.node_y[i], h.node_z[i]);
    for (int i = 0; i < lines; ++i) {
        const int a = h.line_a[i], b = h.line_b[i];
        if (a < 0 || a >= nodes || b < 0 || b >= nodes) return LINE_MODEL_RECORD_UNREADABLE;
        DWQB_Add_Line(h.line_id[i], kinds[i], h.node_id[a], h.node_id[b], &props[i]);
    }
    return 0;
}

// ---- catalogue profiles from the profile database --------------------------------

struct Shape_Template {
    int letter;
    int node_count, line_count;
    int nodes[6];
    int lines[5];
    int reversed[5];
};
static const Shape_Template TEMPLATES[] = {
    {'D', 6, 5, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}},
    {'L', 3, 2, {0, 1, 2}, {0, 1}, {0, 1}},
    {'R', 4, 4, {2, 3, 0, 1}, {3, 2, 0, 1}, {1, 1, 0, 0}},
    {'T', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {0, 0, 1}},
    {'U', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {0, 0, 0}},
    {'Z', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {0, 0, 1}},
};

static const double DEGREE = 0.017453292519943295;

// The database's section model in the engine, nodes and lines in the order of
// the letter's template; 1 when built, 0 when the profile has no template,
// -1 when the catalogue holds the section but its record is damaged
// (Profil_Catalogue_Entry): such a section is never built of its plates.
static int _Database_Model(const Key_Layout* k)
{
    int state = PROFILDATA_PRESENT;
    const ProfilData_Entry* entry = Profil_Catalogue_Entry(k->name, &state, nullptr, 0);
    if (state == PROFILDATA_DAMAGED) return -1;
    if (!entry) return 0;
    const Shape_Template* t = nullptr;
    for (const Shape_Template& candidate : TEMPLATES)
        if (candidate.letter == entry->shape) t = &candidate;
    if (!t) return 0;
    Section_Model* model = Section_Model_from_ProfilData(entry);
    if (!model) return 0;
    if (model->node_count != t->node_count || model->line_count != t->line_count) {
        Section_Model_Free(model);
        return 0;
    }
    // Engine node i + 1 is the template's model node; node_of maps model to engine.
    int node_of[6] = {};
    for (int i = 0; i < t->node_count; ++i) {
        const Section_Model_Node* n = model->nodes[t->nodes[i]];
        DWQB_Add_Node(i + 1, n->y - k->values[1], n->z - k->values[0]);
        node_of[t->nodes[i]] = i + 1;
    }
    for (int i = 0; i < t->line_count; ++i) {
        const Section_Model_Line* l = model->lines[t->lines[i]];
        DWQB_Line_Props p = {};
        int a = node_of[l->a], b = node_of[l->b];
        if (!t->reversed[i]) {
            p = {l->t_a, l->t_b, l->sagitta, l->rot_a * DEGREE, l->rot_b * DEGREE,
                 {l->R1, l->R3, l->R2, l->R4}};
        } else {
            p = {l->t_b, l->t_a, -l->sagitta, l->rot_b * DEGREE, l->rot_a * DEGREE,
                 {l->R4, l->R2, l->R3, l->R1}};
            const int swap = a;
            a = b;
            b = swap;
        }
        DWQB_Add_Line(i + 1, 0, a, b, &p);
    }
    Section_Model_Free(model);
    return 1;
}

// ---- built-in shapes ---------------------------------------------------------------

enum {
    SHAPE_NONE = 0, SHAPE_I = 1, SHAPE_TEE = 2, SHAPE_CHANNEL = 3, SHAPE_BOX = 4, SHAPE_ANGLE = 5,
    SHAPE_ZED = 6, SHAPE_TUBE = 7, SHAPE_Q31 = 8, SHAPE_Q23 = 9, SHAPE_Q24 = 10, SHAPE_Q22 = 13
};

// Shapes of names outside the catalogue's families, by their first letters;
// longer prefixes first.
struct Letter_Shape {
    const char* letters;
    int shape;
};
static const Letter_Shape LETTER_SHAPES[] = {
    {"1/2I", SHAPE_TEE}, {"MSH", SHAPE_BOX}, {"Q31", SHAPE_Q31}, {"Q23", SHAPE_Q23},
    {"Q24", SHAPE_Q24},  {"Q22", SHAPE_Q22}, {"QR", SHAPE_BOX},  {"RR", SHAPE_BOX},
    {"TB", SHAPE_TEE},   {"C", SHAPE_CHANNEL}, {"U", SHAPE_CHANNEL}, {"L", SHAPE_ANGLE},
    {"W", SHAPE_I},      {"Z", SHAPE_ZED},   {"T", SHAPE_TEE},   {"«", SHAPE_TEE},
    {"M", SHAPE_BOX},    {"R", SHAPE_TUBE}};

static int _Shape_of_Key(const Key_Layout* k)
{
    if (k->name_options <= 0) return k->section_type == 14 ? SHAPE_I : k->section_type;
    const int family = Profile_Family_Code(k->name);
    if (family != FAMILY_NONE) return family >= 14 || family == FAMILY_FLAT || family == FAMILY_ROUND
                                          ? SHAPE_NONE
                                          : family;
    for (const Letter_Shape& l : LETTER_SHAPES)
        if (strncmp(k->name, l.letters, strlen(l.letters)) == 0) return l.shape;
    return SHAPE_NONE;
}

// Adds the element of line `line` (from 1) with its plate type and c/t ratio.
static void _Element(int line, int plate, double ct)
{
    Line_Model_Tables& m = Line_Model;
    const int i = line - 1;
    m.plate_type[i] = plate;
    m.ct_ratio[i] = ct;
    m.plate_start_point[i] = LINE_MODEL_LINE_POINTS * i;
    m.plate_end_point[i] = LINE_MODEL_LINE_POINTS * i + LINE_MODEL_LAST_STATION_POINT;
    if (line > m.line_count) m.line_count = line;
}

static void _Line(int id, int a, int b, double t, int plate, double ct)
{
    DWQB_Add_Plate_Line(id, a, b, t);
    _Element(id, plate, ct);
}

static void _Nodes(const double (*yz)[2], int count)
{
    for (int i = 0; i < count; ++i) DWQB_Add_Node(i + 1, yz[i][0], yz[i][1]);
}

static double _Ratio(double c, double t)
{
    return t != 0 ? c / t : 0;
}

// What the c/t widths deduct at the roots of a shape's plates: the legs at
// the top and the bottom flange. A parametric section takes its real legs and
// measures its outstands from the face of the plate they stand on, as EN
// 1993-1-1 Table 5.2 does (clear); a catalogue row without a template keeps
// its own widths: r, or min(t_f, t_w) where it has none, from the midline of
// a channel's web. An angle's legs deduct none.
struct Root_Legs {
    double top, bottom;
    bool clear;
};

// The legs of the key: a parametric type's own, a catalogue row's r (an I)
// or min(t_f, t_w).
static Root_Legs _Root_Legs(const Key_Layout* k, int shape)
{
    if (k->name_options <= 0) return {k->values[KEY_LEGS], k->values[KEY_LEGS + 1], true};
    const float* v = k->values;
    const double r = shape == SHAPE_I ? v[CATALOGUE_ROOT_RADIUS] : 0;
    const double m = r > RADIUS_MIN ? r : fmin(v[3], v[2]);
    return {m, m, false};
}

// The I, T, channel, box, angle and Z from h, b, t_w, t_f; the c/t widths
// deduct the legs at the roots (a channel's, tee's and Z's bottom leg is that
// of its top), an angle's legs none (their whole length from the heel).
static void _Open_Shape(int shape, const float* v, const Root_Legs& legs)
{
    const double h = v[0], b = v[1], t_w = v[2], t_f = v[3];
    const double top = legs.top, bottom = legs.bottom, both = top + bottom;
    switch (shape) {
    case SHAPE_I: {
        const double n[6][2] = {{0, t_f / 2 - h},  {-b / 2, t_f / 2 - h}, {-b, t_f / 2 - h},
                                {0, -t_f / 2},     {-b / 2, -t_f / 2},    {-b, -t_f / 2}};
        _Nodes(n, 6);
        const double flange_top = _Ratio(b / 2 - t_w / 2 - top, t_f);
        const double flange_bottom = _Ratio(b / 2 - t_w / 2 - bottom, t_f);
        _Line(1, 1, 2, t_f, 0, flange_top);
        _Line(2, 3, 2, t_f, 0, flange_top);
        _Line(3, 2, 5, t_w, 2, _Ratio(h - 2 * t_f - both, t_w));
        _Line(4, 4, 5, t_f, 0, flange_bottom);
        _Line(5, 6, 5, t_f, 0, flange_bottom);
        break;
    }
    case SHAPE_TEE: {
        const double n[4][2] = {{0, t_f / 2 - h}, {-b / 2, t_f / 2 - h}, {-b, t_f / 2 - h}, {-b / 2, 0}};
        _Nodes(n, 4);
        const double flange = _Ratio((b - t_w) / 2 - top, t_f);
        _Line(1, 1, 2, t_f, 0, flange);
        _Line(2, 3, 2, t_f, 0, flange);
        _Line(3, 4, 2, t_w, 0, _Ratio(h - t_f - top, t_w));
        break;
    }
    case SHAPE_CHANNEL: {
        const double n[4][2] = {{-b, t_f / 2 - h}, {-t_w / 2, t_f / 2 - h}, {-t_w / 2, -t_f / 2},
                                {-b, -t_f / 2}};
        _Nodes(n, 4);
        const double flange =
            legs.clear ? _Ratio(b - t_w - top, t_f) : _Ratio(b - top - t_w / 2, t_f);
        _Line(1, 1, 2, t_f, 0, flange);
        _Line(2, 2, 3, t_w, 2, _Ratio(h - 2 * t_f - both, t_w));
        _Line(3, 3, 4, t_f, 1, flange);
        break;
    }
    case SHAPE_BOX: {
        const double n[4][2] = {{-t_w / 2, -t_f / 2}, {t_w / 2 - b, -t_f / 2},
                                {-t_w / 2, t_f / 2 - h}, {t_w / 2 - b, t_f / 2 - h}};
        _Nodes(n, 4);
        const double flange = _Ratio(b - 2 * t_w - both, t_f);
        const double side = _Ratio(h - 2 * t_f - both, t_w);
        _Line(1, 1, 2, t_f, 2, flange);
        _Line(2, 2, 4, t_w, 2, side);
        _Line(3, 4, 3, t_f, 2, flange);
        _Line(4, 3, 1, t_w, 2, side);
        break;
    }
    case SHAPE_ANGLE: {
        // Each leg is measured by its whole length from the heel (EN 1993-1-1
        // Table 5.2 sheet 3, h and b), the safe one of the two readings of an
        // angle's c, for a parametric angle and a catalogue row alike, as
        // the engine's model of a rolled angle and every road measure it.
        const double t = t_w, t_2 = t_f < 0.01 ? t_w : t_f;
        const double n[3][2] = {{-t / 2, -h}, {-t / 2, -t_2 / 2}, {-b, -t_2 / 2}};
        _Nodes(n, 3);
        _Line(1, 1, 2, t, 0, _Ratio(h, t));
        _Line(2, 3, 2, t_2, 0, _Ratio(b, t_2));
        break;
    }
    case SHAPE_ZED: {
        const double n[4][2] = {{0, t_f / 2 - h}, {-b / 2, t_f / 2 - h}, {-b / 2, -t_f / 2},
                                {-b, -t_f / 2}};
        _Nodes(n, 4);
        const double flange = _Ratio((b - t_w) / 2 - top, t_f);
        _Line(1, 1, 2, t_f, 0, flange);
        _Line(2, 2, 3, t_w, 2, _Ratio(h - 2 * t_f - both, t_w));
        _Line(3, 4, 3, t_f, 0, flange);
        break;
    }
    default: break;
    }
}

// Sixteen points on the wall's midline, the first at the lowest point; the
// lines run from the top point 9 down both sides to point 1.
static void _Tube(const float* v)
{
    const double D = v[0], t = v[2], r = (D - t) / 2;
    for (int k = 0; k < 16; ++k) {
        const double phi = k * QUARTER_TURN / 4;
        DWQB_Add_Node(k + 1, -D / 2 - r * sin(phi), -D / 2 - r * cos(phi));
    }
    int id = 1;
    for (int a = 9; a >= 2; --a) _Line(id++, a, a - 1, t, PLATE_TUBE, _Ratio(D, t));
    for (int a = 9; a <= 16; ++a) _Line(id++, a, a == 16 ? 1 : a + 1, t, PLATE_TUBE, _Ratio(D, t));
}

// The welded sections of six or eight values d1 .. d8 (v[0] .. v[7]). A
// parametric one deducts its own legs at the web's roots (none where no weld
// is given); a catalogue row keeps min of the plates meeting there.
static void _Q_Shape(int shape, const float* v, bool catalogue, const Root_Legs& legs)
{
    const double d1 = v[0], d2 = v[1], d3 = v[2], d4 = v[3], d5 = v[4], d6 = v[5], d7 = v[6],
                 d8 = v[7];
    if (shape == SHAPE_Q22) {
        const double n[6][2] = {{d5 / 2, d2 / 2 - d1}, {0, d2 / 2 - d1}, {-d5 / 2, d2 / 2 - d1},
                                {d6 / 2, -d3 / 2},     {0, -d3 / 2},     {-d6 / 2, -d3 / 2}};
        _Nodes(n, 6);
        const double top = catalogue ? fmin(d4, d2) : legs.top;
        const double bottom = catalogue ? fmin(d4, d3) : legs.bottom;
        const double web_legs = catalogue ? 2 * fmin(d4, fmin(d2, d3)) : legs.top + legs.bottom;
        const double lower = _Ratio(d5 / 2 - d4 / 2 - top, d2);
        const double upper = _Ratio(d6 / 2 - d4 / 2 - bottom, d3);
        _Line(1, 1, 2, d2, 0, lower);
        _Line(2, 3, 2, d2, 0, lower);
        _Line(3, 2, 5, d4, 2, _Ratio(d1 - web_legs - d2 - d3, d4));
        _Line(4, 4, 5, d3, 0, upper);
        _Line(5, 6, 5, d3, 0, upper);
        return;
    }
    const double w = d5 / 2 - d3, z_l = d6 / 2 - d8, z_u = -d2 / 2, t_w = d7 / 2;
    const double lower[5][2] = {{d5 / 2, z_l}, {w, z_l}, {0, z_l}, {-w, z_l}, {-d5 / 2, z_l}};
    _Nodes(lower, 5);
    const double web_legs = catalogue ? 2 * fmin(d2, fmin(d6, t_w)) : legs.top + legs.bottom;
    const double web = _Ratio(d8 - d6 - d2 - web_legs, t_w);
    const double out_l = _Ratio(d3 - t_w / 2, d6);
    if (shape == SHAPE_Q31) {
        const double y[5] = {d5 / 2, w, 0, -w, -d5 / 2};
        for (int i = 0; i < 5; ++i) DWQB_Add_Node(6 + i, y[i], z_u);
        const double out_u = _Ratio(d3 - t_w / 2, d2), in_u = _Ratio(d5 - 2 * d3 - t_w, d2);
        const double in_l = _Ratio(d5 - 2 * d3 - t_w, d6);
        _Line(1, 6, 7, d2, 0, out_u);
        _Line(2, 8, 7, d2, 2, in_u);
        _Line(3, 7, 2, t_w, 2, web);
        _Line(4, 1, 2, d6, 0, out_l);
        _Line(5, 2, 3, d6, 2, in_l);
        _Line(6, 10, 9, d2, 0, out_u);
        _Line(7, 8, 9, d2, 2, in_u);
        _Line(8, 9, 4, t_w, 2, web);
        _Line(9, 5, 4, d6, 0, out_l);
        _Line(10, 4, 3, d6, 2, in_l);
    } else if (shape == SHAPE_Q23) {
        const double y[6] = {w + d4, w, -(d1 - w - d4), d1 - w - d4, -w, -w - d4};
        for (int i = 0; i < 6; ++i) DWQB_Add_Node(6 + i, y[i], z_u);
        const double top = _Ratio(d4 - t_w / 2, d2), in_l = _Ratio(d5 - t_w, d6);
        _Line(1, 6, 7, d2, 0, top);
        _Line(2, 8, 7, d2, 0, top);
        _Line(3, 7, 2, t_w, 2, web);
        _Line(4, 1, 2, d6, 0, out_l);
        _Line(5, 2, 3, d6, 2, in_l);
        _Line(6, 11, 10, d2, 0, top);
        _Line(7, 9, 10, d2, 0, top);
        _Line(8, 10, 4, t_w, 2, web);
        _Line(9, 5, 4, d6, 0, out_l);
        _Line(10, 4, 3, d6, 2, in_l);
    } else {
        const double n[5][2] = {{w, -d4}, {0, -d4}, {-w, -d4}, {w, 0}, {-w, 0}};
        for (int i = 0; i < 5; ++i) DWQB_Add_Node(6 + i, n[i][0], n[i][1]);
        const double end = _Ratio(d4 - d2 / 2, t_w), plate = _Ratio(d1 - t_w, d2);
        const double web_24 = _Ratio(d8 - d4 - d2 - d6, t_w), in_l = _Ratio(d5 - t_w, d6);
        _Line(1, 9, 6, t_w, 0, end);
        _Line(2, 7, 6, d2, 2, plate);
        _Line(3, 6, 2, t_w, 2, web_24);
        _Line(4, 1, 2, d6, 0, out_l);
        _Line(5, 2, 3, d6, 2, in_l);
        _Line(6, 10, 8, t_w, 0, end);
        _Line(7, 7, 8, d2, 2, plate);
        _Line(8, 8, 4, t_w, 2, web_24);
        _Line(9, 5, 4, d6, 0, out_l);
        _Line(10, 4, 3, d6, 2, in_l);
    }
}

// 1 when a shape was built.
static int _Built_In_Shape(const Key_Layout* k)
{
    const int shape = _Shape_of_Key(k);
    const bool catalogue = k->name_options > 0;
    const Root_Legs legs = _Root_Legs(k, shape);
    switch (shape) {
    case SHAPE_I:
    case SHAPE_TEE:
    case SHAPE_CHANNEL:
    case SHAPE_BOX:
    case SHAPE_ANGLE:
    case SHAPE_ZED: _Open_Shape(shape, k->values, legs); return 1;
    case SHAPE_TUBE: _Tube(k->values); return 1;
    case SHAPE_Q31:
    case SHAPE_Q23:
    case SHAPE_Q24:
    case SHAPE_Q22: _Q_Shape(shape, k->values, catalogue, legs); return 1;
    default: return 0;
    }
}

// ---- name, centring and placement --------------------------------------------------

static void _Place_Model(const Key_Layout* k, double* y_c, double* z_c)
{
    char name[HEADER_NAME_MAX + 1] = {};
    memcpy(name, k->name, HEADER_NAME_MAX);
    DWQB_Set_Section_Name(name);
    *y_c = *z_c = 0;
    if (k->section_type != SECTION_IMPORTED) {
        double y_min = 0, z_min = 0, y_max = 0, z_max = 0;
        DWQB_Section_Extents(&y_min, &z_min, &y_max, &z_max);
        *y_c = (y_min + y_max) / 2;
        *z_c = (z_min + z_max) / 2;
        const double move[3] = {-*y_c, -*z_c, k->prefix == '-' ? QUARTER_TURN : 0.0};
        if (move[0] != 0 || move[1] != 0 || move[2] != 0) DWQB_Move_Rotate(move);
    }
    if (k->placed) DWQB_Move_Rotate(k->placement);
}

// ---- given section values ----------------------------------------------------------

static double _Abs(float v)
{
    return fabs((double)v);
}

// Values of the catalogue row (1-based numbers as the row lists them).
static void _Catalogue_Values(const Key_Layout* k, double y_c, double z_c)
{
    // V(n): value n of the row; a pointer one before the array would be
    // undefined behaviour, which clang's bounds check reports.
    const auto V = [k](int n) { return k->values[n - 1]; };
    DWQB_Section_Values_Record& s = DWQB_Section_Values;
    int& flags = DWQB_Model.header.flags;
    const bool turned = k->prefix == '-';
    if (s_options & 0x2) {
        s.A = V(5);
        s.y_s = -V(8) - y_c;
        s.z_s = -V(7) - z_c;
        s.alpha = atan(V(9));
        s.I_1 = V(14);
        s.I_2 = V(19);
        s.W_1_max = _Abs(V(16));
        s.W_1_min = -_Abs(V(15));
        s.W_2_max = _Abs(V(21));
        s.W_2_min = -_Abs(V(20));
        flags |= DWQB_FLAG_GIVEN_VALUES;
    }
    // W_pl,y and W_pl,z are values 17 and 22; 18 and 23 are the radii of gyration.
    if ((s_options & 0x10) && V(17) > 0 && V(22) > 0) {
        s.W_pl_y = V(17);
        s.W_pl_z = V(22);
        flags |= DWQB_FLAG_GIVEN_WPL;
    }
    if ((s_options & 0x4) && V(24) > 0) {
        s.I_T = V(24);
        flags |= DWQB_FLAG_GIVEN_IT;
    }
    if ((s_options & 0x8) && V(25) > 0) {
        s.I_w = V(25);
        flags |= DWQB_FLAG_GIVEN_IW;
    }
    if (turned && (flags & DWQB_FLAG_GIVEN_VALUES)) {
        const double y_s = s.y_s, z_s = s.z_s, I_1 = s.I_1;
        const double W[4] = {s.W_1_max, s.W_1_min, s.W_2_max, s.W_2_min};
        s.y_s = -z_s;
        s.z_s = y_s;
        s.I_1 = s.I_2;
        s.I_2 = I_1;
        s.W_1_max = -W[3];
        s.W_1_min = -W[2];
        s.W_2_max = W[0];
        s.W_2_min = W[1];
    }
    if (turned && (flags & DWQB_FLAG_GIVEN_WPL) && !(k->placed && k->placement[2] != 0)) {
        const double w = s.W_pl_y;
        s.W_pl_y = s.W_pl_z;
        s.W_pl_z = w;
    }
}

static void _Parametric_Values(const Key_Layout* k)
{
    const int requested = (s_options >> 12) & 0x1E;
    if (!requested) return;
    Parametric_Shape_Values p = {};
    if (!Calc_Parametric_Shape_Values(k->section_type, k->values, requested, &p)) return;
    DWQB_Section_Values_Record& s = DWQB_Section_Values;
    int& flags = DWQB_Model.header.flags;
    if (p.flags & SHAPE_VALUES_BASIC & requested) {
        s.y_pl = p.width;
        s.z_pl = p.height;
        s.A = p.A;
        s.y_s = p.y_s;
        s.z_s = p.z_s;
        s.alpha = p.alpha;
        s.I_1 = p.I_1;
        s.I_2 = p.I_2;
        s.W_1_max = p.W_1_max;
        s.W_1_min = p.W_1_min;
        s.W_2_max = p.W_2_max;
        s.W_2_min = p.W_2_min;
        flags |= DWQB_FLAG_GIVEN_VALUES;
    }
    if (p.flags & SHAPE_VALUES_TORSION & requested) {
        s.I_T = p.I_T;
        flags |= DWQB_FLAG_GIVEN_IT;
    }
}

// Given values turn with the placement of the model.
static void _Place_Given_Values(const Key_Layout* k)
{
    if (!k->placed) return;
    DWQB_Section_Values_Record& s = DWQB_Section_Values;
    const int flags = DWQB_Model.header.flags;
    if (flags & DWQB_FLAG_GIVEN_VALUES) {
        s.alpha += k->placement[2];
        _Turn_Point(k->placement, &s.y_s, &s.z_s);
    }
    if (flags & DWQB_FLAG_GIVEN_SHEAR) _Turn_Point(k->placement, &s.y_M, &s.z_M);
}

// ---- the builder ---------------------------------------------------------------------

// A section with an engine model: its "#Q" record, catalogue profile or built-in
// shape, then name, placement and given values; the result code.
static int _Engine_Model(const Key_Layout* k, int type, FILE* record_file, FILE* log)
{
    int engine_plates = 0;
    if (k->section_type == SECTION_IMPORTED) {
        const int code = _Imported_Record(k, record_file, log);
        if (code) return code;
        engine_plates = 1;
    } else if (int database = k->name_options > 0 ? _Database_Model(k) : 0) {
        if (database < 0) return LINE_MODEL_CATALOGUE_DAMAGED;
        // A catalogue row found in the profile database is the real rolled
        // section, root and toe radii included, on every installation: its
        // area, centroid and moduli are the published table's, so N alone
        // acts at the model's centroid and reaches A f_y. The plain plates
        // below would lack the fillets (2 to 4 % of A) and, for an angle or
        // channel, shift the centroid off the line N acts on.
        engine_plates = 1;
    } else if (!_Built_In_Shape(k)) {
        return DWQB_Calculate();
    }
    double y_c = 0, z_c = 0;
    _Place_Model(k, &y_c, &z_c);
    if (k->section_type == SECTION_CATALOGUE) _Catalogue_Values(k, y_c, z_c);
    else if (k->section_type >= 1 && k->section_type <= 98) _Parametric_Values(k);
    _Place_Given_Values(k);
    int code = DWQB_Calculate();
    if (code > 0) return code;
    code = DWQB_Store_Model_Line_Values();
    if (code > 0) return code;
    if (engine_plates) {
        code = DWQB_Store_Model_Plate_Data();
        if (code > 0) return code;
    }
    Line_Model.type = type;
    return 0;
}

int Line_Model_Build_Placed(const double* placement, const Section_Request* request,
                            const char* name, const Section_Check_Data* data, int type,
                            FILE* record_file, FILE* log)
{
    if (!s_hook_installed) {
        DWQB_Set_Invalidate_Hook(Line_Model_Invalidate);
        s_hook_installed = 1;
    }
    if (!request) return LINE_MODEL_NOTHING;
    static DWQB_Section_Key key;
    type = _Build_Key(&key, placement, request, name, data, type, log);
    DWQB_Section_Key* current = _Current();
    // A model of the other mode is another model: once the outline switch is
    // on, a model kept from plain mode has neither outlines nor their values.
    const int outline = DWQB_Model.outline_switch != 0;
    if (DWQB_Compare_Section_Key(&key, current) == 0 && s_current_outline == outline) {
        if (Line_Model.type == 0) return LINE_MODEL_NOTHING;
        Line_Model.type = type;
        return 0;
    }
    ++s_generation;
    if (!DWQB_Copy_Section_Key(current, &key)) {
        Line_Model_Invalidate();
        return LINE_MODEL_NOTHING;
    }
    s_current_outline = outline;
    DWQB_Reset();
    Line_Model_Reset();
    const Key_Layout* k = _Layout(current);
    if (k->section_type == SECTION_VALUES_ONLY) return _Values_Only(k, type);
    const int code = _Engine_Model(k, type, record_file, log);
    if (code > 0) Line_Model.type = 0;
    return code;
}

int Line_Model_Build(const Section_Request* request, const char* name,
                     const Section_Check_Data* data, int type, FILE* record_file, FILE* log)
{
    return Line_Model_Build_Placed(nullptr, request, name, data, type, record_file, log);
}
