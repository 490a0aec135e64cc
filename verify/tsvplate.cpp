// tsvplate.cpp - plate models of the partial-internal-forces method.
// A parametric section takes its plates from its eight dimensions d1..d8, a
// catalogue profile from h, b, s, t of its catalogue row (a rolled I with its
// web between the flange centre lines). The plastic shape factors come from the
// check itself: the elastic moment fy W_el checked by the method gives
// U = M_el / M_pl, so alpha_pl = 1/U.
#include "verify/tsvplate.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "dwqb/dwqb_lmtables.h"
#include "dwqb/dwqb_model.h"
#include "lib/textfile.h"
#include "profile/linemodel.h"
#include "profile/proftable.h"
#include "profile/stguete.h"
#include "verify/plasticword.h"
#include "verify/tsv.h"

// ---- plate models --------------------------------------------------------------------------

// Plates of a parametric section (d = d1..d8); the kind, 0 when there is none.
static int _Parametric_Plates(int type, const float* d, int two_webs, TSV_Plate_Geometry* g)
{
    auto i_shape = [&]() {
        g->z_o = -(d[0] - d[3]) / 2, g->z_u = (d[0] - d[3]) / 2;
        g->b_o = g->b_u = d[1], g->t_o = g->t_u = d[3];
        g->h_w = d[0] - 2 * d[3], g->t_w = d[2];
    };
    auto box = [&]() {
        g->z_o = (d[5] - d[7]) / 2, g->z_u = (d[7] - d[1]) / 2, g->z_w = (d[5] - d[1]) / 2;
        g->b_o = d[4], g->t_o = d[5], g->b_u = d[0], g->t_u = d[1];
        g->h_w = d[7] - d[1] - d[5], g->t_w = d[6];
        g->z0 = (d[5] - d[1]) / 2;
    };
    switch (type) {
    case 1: i_shape(); return TSV_TWO_FLANGES;
    case 2:
        if (two_webs) return 0;
        g->z_o = (d[3] - d[0]) / 2, g->z_w = d[3] / 2;
        g->b_o = d[1], g->t_o = d[3], g->h_w = d[0] - d[3], g->t_w = d[2];
        g->z0 = d[3] / 2;
        return TSV_ONE_FLANGE;
    case 3:
        i_shape();
        g->y_w = g->y0 = (d[1] - d[2]) / 2;
        return TSV_TWO_FLANGES;
    case 4:
        if (!two_webs) return 0;
        i_shape();
        g->t_w = 2 * d[2];
        return TSV_TWO_FLANGES;
    case 5:
        if (two_webs) return 0;
        g->z_u = (d[0] - d[3]) / 2, g->y_w = (d[1] - d[2]) / 2, g->z_w = -d[3] / 2;
        g->b_u = d[1], g->t_u = d[3], g->h_w = d[0] - d[3], g->t_w = d[2];
        g->y0 = g->y_w, g->z0 = g->z_w;
        return TSV_ONE_FLANGE;
    case 6:
        if (two_webs) return 0;
        i_shape();
        g->y_o = (2 * d[1] - d[3]) / 4, g->y_u = -g->y_o;
        g->b_o = g->b_u = (2 * d[1] - d[3]) / 2;
        return TSV_TWO_FLANGES;
    case 7: g->h_w = d[0], g->t_w = d[2]; return TSV_TUBE;
    case 8:
    case 9:
        if (!two_webs) return 0;
        box();
        if (type == 9) g->b_u = 2 * d[0];
        return TSV_TWO_FLANGES;
    case 10:
        if (!two_webs) return 0;
        g->z_o = (d[5] - d[7]) / 2, g->z_u = d[7] / 2 - d[3], g->z_w = d[5] / 2;
        g->b_o = d[4], g->t_o = d[5], g->b_u = d[4] - 2 * d[2] - d[6] / 2, g->t_u = d[1];
        g->h_w = d[7] - d[5], g->t_w = d[6];
        g->z0 = d[5] / 2;
        return TSV_TWO_FLANGES;
    case 11: g->h_w = d[0], g->t_w = d[1]; return TSV_RECTANGLE;
    case 12: g->h_w = d[0], g->t_w = (d[0] - d[2]) / 2; return TSV_ROUND_BAR;
    case 13:
        g->z_o = (d[1] - d[0]) / 2, g->z_u = (d[0] - d[2]) / 2, g->z_w = (d[1] - d[2]) / 2;
        g->b_o = d[4], g->t_o = d[1], g->b_u = d[5], g->t_u = d[2];
        g->h_w = d[0] - d[2] - d[1], g->t_w = d[3];
        g->z0 = (d[1] - d[2]) / 2;
        return TSV_TWO_FLANGES;
    case 14:
        if (!two_webs) return 0;
        g->b_u = d[0] - 2 * d[3], g->t_u = d[2], g->h_w = d[1], g->t_w = 2 * d[3];
        return TSV_ONE_FLANGE;
    default: return 0;
    }
}

// The refined plate model of a rolled I: web and flanges with the area, the
// plastic static moment and the weak-axis stiffness of the catalogue
// (fillets included); 0 when the catalogue values do not fit.
static int _Refined_I(const float* v, TSV_Plate_Geometry* g)
{
    const double h = v[0], b = v[1], s = v[2], t = v[3];
    const double A = v[4], S = v[16], J = v[21], r = v[25];
    if (!(A > 0 && S > 0 && J > 0 && r >= 0)) return 0;
    const double A_f = 2 * b * t - t * (s + 2 * r);
    const double A_w = A + t * (s + 2 * r) - 2 * b * t;
    const double S_w = (h - 1.5 * t) * t * (s + 2 * r) / 2 + S + (t - h) * b * t;
    if (!(A_w > 0 && A_w < A && S_w > 0 && S_w < S && A_f > 0)) return 0;
    g->h_w = (float)(4 * S_w / A_w), g->t_w = (float)(A_w * A_w / (4 * S_w));
    g->b_o = g->b_u = (float)(4 * J / A_f), g->t_o = g->t_u = (float)(A_f * A_f / (8 * J));
    g->z_u = (float)((S - S_w) / A_f), g->z_o = -g->z_u;
    return TSV_TWO_FLANGES;
}

// Plates of a catalogue profile of the family (v: the catalogue row).
static int _Rolled_Plates(int family, const float* v, int turned, int flags, TSV_Plate_Geometry* g)
{
    const int two_webs = (flags & TSV_TWO_WEBS) != 0;
    float h = v[0], b = v[1], s = v[2], t = v[3];
    switch (family) {
    case FAMILY_DOUBLE_T:
        if (turned && two_webs) {
            g->b_u = h - t, g->t_u = s, g->h_w = b, g->t_w = 2 * t;
            return TSV_ONE_FLANGE;
        }
        if ((flags & TSV_REFINED_I) && _Refined_I(v, g)) return TSV_TWO_FLANGES;
        g->z_o = -(h - t) / 2, g->z_u = (h - t) / 2;
        g->b_o = g->b_u = b, g->t_o = g->t_u = t, g->t_w = s, g->h_w = h - t;
        return TSV_TWO_FLANGES;
    case FAMILY_TEE:
        if (turned && two_webs) return 0;
        g->z_o = (t - h) / 2, g->z_w = t / 2;
        g->b_o = b, g->t_o = t, g->h_w = h - t, g->t_w = s;
        return TSV_ONE_FLANGE;
    case FAMILY_CHANNEL:
        if (two_webs) {
            if (!turned) return 0;
            g->z_u = (b - s) / 2, g->b_u = h - 2 * t, g->t_u = s, g->h_w = b, g->t_w = 2 * t;
            return TSV_ONE_FLANGE;
        }
        g->z_o = -(h - t) / 2, g->z_u = (h - t) / 2, g->y_w = (b - s) / 2;
        g->b_o = g->b_u = b, g->t_o = g->t_u = t, g->h_w = h - 2 * t, g->t_w = s;
        return TSV_TWO_FLANGES;
    case FAMILY_RECT_HOLLOW:
        if (!two_webs) return 0;
        if (turned) std::swap(h, b), std::swap(s, t);
        g->z_o = -(h - t) / 2, g->z_u = (h - t) / 2;
        g->b_o = g->b_u = b, g->t_o = g->t_u = t, g->h_w = h - 2 * t, g->t_w = 2 * s;
        return TSV_TWO_FLANGES;
    case FAMILY_ANGLE:
        if (two_webs) return 0;
        g->z_u = (h - t) / 2, g->y_w = (b - s) / 2, g->z_w = -t / 2;
        g->b_u = b, g->t_u = t, g->h_w = h - t, g->t_w = s;
        return TSV_ONE_FLANGE;
    case FAMILY_ZED:
        if (two_webs) return 0;
        g->y_o = (b - s / 2) / 2, g->y_u = -g->y_o, g->z_o = -(h - t) / 2, g->z_u = (h - t) / 2;
        g->b_o = g->b_u = (s + b) / 2, g->t_o = g->t_u = t, g->h_w = h - 2 * t, g->t_w = s;
        return TSV_TWO_FLANGES;
    case FAMILY_CIRC_HOLLOW: g->h_w = h, g->t_w = s; return TSV_TUBE;
    case FAMILY_FLAT:
        g->h_w = turned ? b : h, g->t_w = turned ? h : b;
        return TSV_RECTANGLE;
    case FAMILY_ROUND: g->h_w = h, g->t_w = h / 2; return TSV_ROUND_BAR;
    default: return 0;
    }
}

// The designation of a name text, trimmed (the catalogue's key).
static void _Designation(const char* name, char* out, int size)
{
    Copy_Trim_Pad_String(Section_Name_Designation(name), out, size, 1 | 2);
}

// Shape factor of one axis: the check of the elastic limit moment.
static float _Shape_Factor(const Section_Request* request, const Section_Check_Data* data,
                           const char* name, const double* material, int axis)
{
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    const double W = axis == 0 ? std::fmin(std::fabs(v.W_1_max), std::fabs(v.W_1_min))
                               : std::fmin(std::fabs(v.W_2_max), std::fabs(v.W_2_min));
    Section_Check_Forces f = {};
    (axis == 0 ? f.M_y : f.M_z) = material[1] * W;
    TSV_Result r;
    TSV_Verify(&f, material, request, data, name, &r);
    return (r.flags & TSV_CHECKED) && r.U > 0 ? (float)(1 / r.U) : 0.0f;
}

// The shape factors of the last plates checked. They are the check's own
// under f_y W_el on the engine's model: the same model (its generation and
// root, which Line_Model_Build_Placed keeps while the section stays), method
// word, plates, strength and section values give the same factors. Every
// check prepares its section anew (a rolled channel or angle twice a
// combination, under all its forces and under the normal forces alone), so a
// section's factors are formed once and kept while all of those stay.
static const int SHAPE_KEY_SIZE = 28;
static struct {
    bool valid;
    const void* root;
    double key[SHAPE_KEY_SIZE];
    float alpha_y, alpha_z;
} s_shape;

static void _Shape_Key(uint32_t word, const TSV_Plate_Geometry& g, double f_y,
                       double key[SHAPE_KEY_SIZE])
{
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    const double k[SHAPE_KEY_SIZE] = {
        (double)Line_Model_Generation(), (double)Line_Model.type, (double)word, f_y,
        g.y0, g.z0, g.y_o, g.z_o, g.y_w, g.z_w, g.y_u, g.z_u, g.b_o, g.t_o, g.h_w, g.t_w, g.b_u, g.t_u,
        v.alpha, v.y_s, v.z_s, v.y_M, v.z_M, v.W_1_max, v.W_1_min, v.W_2_max, v.W_2_min, v.I_T};
    memcpy(key, k, sizeof k);
}

// The kept factors where the key is the kept one; else the key is kept for
// _Keep_Shape_Factors.
static bool _Kept_Shape_Factors(uint32_t word, const TSV_Plate_Geometry& g, double f_y,
                                float* alpha_y, float* alpha_z)
{
    double key[SHAPE_KEY_SIZE];
    _Shape_Key(word, g, f_y, key);
    if (s_shape.valid && s_shape.root == DWQB_Model.root &&
        memcmp(s_shape.key, key, sizeof key) == 0) {
        *alpha_y = s_shape.alpha_y, *alpha_z = s_shape.alpha_z;
        return true;
    }
    s_shape.valid = false;
    s_shape.root = DWQB_Model.root;
    memcpy(s_shape.key, key, sizeof key);
    return false;
}

static void _Keep_Shape_Factors(float alpha_y, float alpha_z)
{
    s_shape.alpha_y = alpha_y, s_shape.alpha_z = alpha_z;
    s_shape.valid = true;
}

int TSV_Verify_Line_Model(int option_bits, const Section_Request* request, Section_Check_Data* data,
                          const char* name, int flags)
{
    if (!request || !data || !name) return PLASTIC_PREPARE_REFUSED;
    Set_TSV_Method_Word(request, data, 0);
    float* block = Get_TSV_Method_Block(request, data);
    memset(block, 0, DATA_METHOD_BLOCK_SIZE * sizeof(float));
    const int type = request->words[REQUEST_SECTION_TYPE];
    if (type == SECTION_IMPORTED) return PLASTIC_PREPARE_REFUSED;

    TSV_Plate_Geometry g = {};
    int kind;
    const int n = request->words[REQUEST_NAME_OPTIONS];
    if (n > 0) {
        char designation[SECTION_NAME_TEXT_SIZE];
        _Designation(name, designation, sizeof designation);
        const int family = Profile_Family_Code(designation);
        if (family > 12) return PLASTIC_PREPARE_REFUSED;
        float values[PROFIL_VALUE_COUNT] = {};
        char text[PROFIL_FAMILY_SIZE];
        if (Get_Profile_Values(designation, values, text) != n) return PLASTIC_PREPARE_REFUSED;
        kind = _Rolled_Plates(family, values, name[0] == '-', flags, &g);
        g.y0 = g.y_w, g.z0 = g.z_w;
    } else {
        kind = _Parametric_Plates(type, data->words + SECTION_DATA_DIMENSIONS, flags & TSV_TWO_WEBS, &g);
    }
    if (!kind) return PLASTIC_PREPARE_REFUSED;
    memcpy(block, &g, sizeof g);
    Set_TSV_Method_Word(request, data,
                        (uint32_t)kind | ((uint32_t)option_bits & 0xFFFFF) << 4 | PLASTIC_METHOD_PREPARED);

    if (Line_Model_Build_Placed(nullptr, request, name, data, Line_Model_Type_For(type, 1), nullptr,
                                nullptr) != 0)
        return TSV_PREPARED;
    const int key = Request_Grade_Key(nullptr, request->words[REQUEST_GRADE] & 0xFFFF);
    const double material[2] = {0, 0.1 * Steel_Grade_fy(key, 10 * DWQB_Section_Values.t_max)};
    float alpha_y = 0, alpha_z = 0;
    if (!_Kept_Shape_Factors(Get_TSV_Method_Word(request, data), g, material[1], &alpha_y, &alpha_z)) {
        alpha_y = _Shape_Factor(request, data, name, material, 0);
        alpha_z = _Shape_Factor(request, data, name, material, 1);
        _Keep_Shape_Factors(alpha_y, alpha_z);
    }
    block = Get_TSV_Method_Block(request, data);
    block[14] = alpha_y;
    block[15] = alpha_z;
    return TSV_PREPARED;
}

int TSV_Verify_Line_Model_Plain(int option_bits, const Section_Request* request,
                                Section_Check_Data* data, const char* name)
{
    return TSV_Verify_Line_Model(option_bits, request, data, name, 0);
}

int TSV_Applicable(const Section_Request* request, int, const char* name, int two_webs)
{
    if (!request || request->words[REQUEST_SECTION_TYPE] == SECTION_IMPORTED) return 0;
    if (request->words[REQUEST_NAME_OPTIONS] > 0) {
        char designation[SECTION_NAME_TEXT_SIZE];
        _Designation(name, designation, sizeof designation);
        const int turned = name && name[0] == '-';
        switch (Profile_Family_Code(designation)) {
        case 1:
        case 7:
        case 11:
        case 12: return 1;
        case 2: return !(turned && two_webs);
        case 3: return !(!turned && two_webs);
        case 4: return two_webs ? 1 : 0;
        case 5:
        case 6: return !two_webs;
        default: return 0;
        }
    }
    // As the parametric plate models: the Z has none in the two-web variant.
    switch (request->words[REQUEST_SECTION_TYPE]) {
    case 1:
    case 3:
    case 7:
    case 11:
    case 12:
    case 13: return 1;
    case 4:
    case 8:
    case 9:
    case 10:
    case 14: return two_webs ? 1 : 0;
    case 2:
    case 5:
    case 6: return !two_webs;
    default: return 0;
    }
}

int TSV_Type_Supported(const Section_Request* request, int, const char* name)
{
    if (!request || request->words[REQUEST_SECTION_TYPE] == SECTION_IMPORTED) return 0;
    if (request->words[REQUEST_NAME_OPTIONS] > 0) {
        char designation[SECTION_NAME_TEXT_SIZE];
        _Designation(name, designation, sizeof designation);
        const int family = Profile_Family_Code(designation);
        return (family >= 1 && family <= 7 && family != 4) || family == 11 || family == 12;
    }
    const int type = request->words[REQUEST_SECTION_TYPE];
    return (type >= 1 && type <= 3) || (type >= 5 && type <= 7) || (type >= 11 && type <= 13);
}
