// checkprot.cpp - protocols of the cross-section check.
// Module state: the protocol stream and prefix, the check-output hook, the
// display switch, and the request, data and name the hook gave last (the
// three blocks Clear_Check_Output_State clears).
// Units of the texts: section values in cm, cm², cm^4, cm^6; the check data
// of a section of values only and of the interaction values in m units
// (areas x 1e4, lengths x 100, moduli x 1e6); strengths in MN/m².
#include "verify/checkprot.h"
#include "lib/ctools_num.h"

#include <cmath>
#include <cstring>

#include "dwqb/dwqb_model.h"
#include "lib/textfile.h"
#include "profile/alguete.h"
#include "profile/linemodel.h"
#include "profile/stguete.h"
#include "verify/plasticword.h"
#include "verify/plo.h"
#include "verify/tsv.h"
#include "verify/tsvplate.h"
#include "verify/tsvprint.h"

// Writes the German text protocol of a cross-section check to a stream and computes the elastic
// extreme stresses and utilisations. Functions that take a protocol number ask the hook first,
// which fills the module's request, data and name; the material step then builds the line model
// from these blocks, and the texts read the section values that the build leaves in
// DWQB_Section_Values. The hook must be set before such a call, and for printing the stream as
// well, otherwise the result is 0. As these blocks are shared, each request to the hook replaces
// the section of the one before.
static const double RAD_TO_DEG = 180.0 / PI;
static const double INV_SQRT_3 = 0.5773502691896258;
static const int DATA_FIRE_TEMPERATURE = 70;   // the word before the fire factors

static FILE* s_stream = nullptr;
static const char* s_prefix = "  ";
static Check_Output_Hook_Fn s_hook = nullptr;
static int s_display = 0;
static Section_Request s_request;
static Section_Check_Data s_data;
static char s_name[SECTION_NAME_TEXT_SIZE];

static const char* const TYPE_NAMES[15] = {
    "?????", "I-Querschnitt", "T-Querschnitt", "U-Querschnitt", "M-Querschnitt", "L-Querschnitt",
    "Z-Querschnitt", "Rohr", "doppeltsymm. Kasten", "Pi-Querschnitt", "einfachsymm. Kasten", "Flacheisen",
    "Rundstahl", "allg. I-Querschnitt", "gedrehter I-Querschnitt"};

void Set_Check_Output_Hook(Check_Output_Hook_Fn hook)
{
    s_hook = hook;
}

void Set_Check_Protocol_Stream(FILE* stream)
{
    s_stream = stream;
}

void Set_Check_Protocol_Prefix(const char* prefix)
{
    // The pointer is kept, not copied, so the text must live as long as protocols are written with
    // it. Null becomes an empty text because the prefix goes straight into %s and fputs.
    s_prefix = prefix ? prefix : "";
}

void Set_Check_Protocol_Display(int bits)
{
    s_display = bits;
}

int Check_Output_Hook(int protocol, Section_Request* request, Section_Check_Data* data, char* name)
{
    // Without a hook the answer is 0, which the protocol functions take as no section.
    return s_hook ? s_hook(protocol, request, data, name) : 0;
}

void Clear_Check_Output_State(void)
{
    s_request = Section_Request();
    s_data = Section_Check_Data();
    memset(s_name, 0, sizeof s_name);
}

double Copy_Sign(double a, double b)
{
    // The magnitude comes from a and the sign from b: (-3, 2) gives 3. The sign bit decides, so
    // (3, -0.0) gives -3.
    return std::copysign(std::fabs(a), b);
}

// The hook's section of the protocol number into the module's blocks.
static bool _Ask_Hook(int protocol)
{
    // Cleared before the request, so that a hook which fills only part of the blocks leaves zeros
    // there and not values of the previous section.
    Clear_Check_Output_State();
    return Check_Output_Hook(protocol, &s_request, &s_data, s_name) != 0;
}

static double _Word(const Section_Check_Data* data, int word)
{
    // A missing data block reads as zeros, which lets the texts go on. The index must lie within
    // words; callers pass the named constants plus an offset.
    return data ? (double)data->words[word] : 0.0;
}

static int _Family(const uint32_t* code_word)
{
    // -1 marks a missing code word. A given word cannot produce it, since its masked value lies in
    // 0..65535.
    return code_word ? (int)(*code_word & 0xFFFF) : -1;
}

// The first name of the limit values of the code family.
static const char* _Limit_Name(int family)
{
    // The EN families print c/t in any case; bit 0 of the display switch changes b/t to c/t for
    // the others.
    return family == CODE_EN_STEEL || family == CODE_ALUMINIUM || (s_display & 1) ? "c/t" : "b/t";
}

static const char* _Code_Text(int family)
{
    switch (family) {
    case CODE_EN_STEEL: return " (EN 1993)";
    case CODE_ALUMINIUM: return " (EN 1999)";
    case -1: return " (?????" ")";
    default: return " (DIN 18800)";
    }
}

static int _Line_Model_Type(int section_type, int two_axis, int option)
{
    // One-axis protocols use type 4 whatever the option says. With two axes the automatic choice
    // is 7 for section type 12, the round bar, and 1 for the rest; an explicit option passes
    // unchanged.
    if (!two_axis) return 4;
    if (option == LINE_MODEL_TYPE_AUTOMATIC) return section_type == 12 ? 7 : 1;
    return option;
}

// ---- extreme stresses ------------------------------------------------------------------------

static double _Over(double M, double W)
{
    // A modulus of 0 contributes no bending stress instead of dividing by zero. Its sign is
    // dropped, so the sign of the result is that of M and the callers decide on which side it
    // adds.
    return W != 0 ? M / std::fabs(W) : 0;
}

int Protocol_Extreme_Stresses(const int* kind, double N, double M_y, double M_z, const char* name,
                              const Section_Check_Data* data, double* out_1, double* out_2, double* out_3,
                              double* out_4, int two_axis, int section_key, int line_model_option)
{
    // Kinds other than 2, 5 and 8 end here with 0, and the outputs stay untouched.
    if (!kind || (*kind != 2 && *kind != 5 && *kind != 8)) return 0;
    double o[4];
    // A negative key means a section given by values only. No points are known for it, so each
    // side fills two outputs with one value and M_z is not used. With N = 100, A = 0.01, M_y = 10
    // and both moduli 0.001, the sides are 20000 and 0, handed out as 20 and 0 after the final
    // factor.
    if (section_key < 0) {
        const double A = _Word(data, SECTION_DATA_DIMENSIONS);
        const double sigma_N = A != 0 ? N / A : 0;
        o[0] = o[1] = sigma_N + _Over(M_y, _Word(data, SECTION_DATA_DIMENSIONS + 3));
        o[2] = o[3] = sigma_N - _Over(M_y, _Word(data, SECTION_DATA_DIMENSIONS + 2));
    } else {
        Section_Request request = {};
        request.words[REQUEST_SECTION_TYPE] = section_key;
        // The build has to come before the section values are read, as it is what fills them for
        // this section. A positive code means failure and leaves the outputs untouched.
        if (Line_Model_Build(&request, name, data, _Line_Model_Type(section_key, two_axis, line_model_option),
                             nullptr, nullptr) > 0)
            return 0;
        const DWQB_Section_Values_Record& v = DWQB_Section_Values;
        const double sigma_N = v.A != 0 ? N / v.A : 0;
        const double a = _Over(M_y, v.W_1_min), b = _Over(M_y, v.W_1_max);
        const double c = _Over(M_z, v.W_2_max), d = _Over(M_z, v.W_2_min);
        // M_y adds at the first two points and subtracts at the last two; M_z adds at the middle
        // two and subtracts at the outer two. With sigma_N = 10, a = b = 5 and c = d = 2 the
        // points get 13, 17, 7 and 3. Protocol_Extremes_Of_Grade reports points by these indices,
        // so the order must stay.
        o[0] = sigma_N + a - c, o[1] = sigma_N + a + d, o[2] = sigma_N - b + d, o[3] = sigma_N - b - c;
    }
    double* out[4] = {out_1, out_2, out_3, out_4};
    for (int i = 0; i < 4; ++i)
        if (out[i]) *out[i] = o[i] * 0.001;
    return 1;
}

// ---- section --------------------------------------------------------------------------------

static int _Shown_Type(int type, int two_axis)
{
    // The printed numbers differ from the types of the request and cannot be mapped back: with one
    // axis, types 2 and 4 both show 2, and 6 and 8 both show 6. With two axes only 11, 12 and 13
    // change, to 12, 13 and 11. Types outside 0..14 are printed as they are.
    if (two_axis) return type == 11 ? 12 : type == 12 ? 13 : type == 13 ? 11 : type;
    static const int SHOWN[15] = {0, 1, 2, 3, 2, 5, 6, 8, 6, 4, 5, 9, 10, 3, 7};
    return type >= 0 && type < 15 ? SHOWN[type] : type;
}

static void _Geometry(FILE* f, int type, const double* d)
{
    switch (type) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 14:
        fprintf(f, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm", d[0], d[2], d[1], d[3]);
        break;
    // Both radii follow from the diameter d[0] and the wall d[2]: 20 and 1 give 10.0 and 9.0 cm.
    case 7: fprintf(f, "r╬\\a╬r = %.1f cm,  r╬\\i╬r = %.1f cm", d[0] / 2, d[0] / 2 - d[2]); break;
    case 8:
        // For the box types 8, 9 and 10, s is half of d[6], so 2.4 prints as 1.2.
        fprintf(f, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b╬\\ü╬r = %.1f cm,  t = %.1f cm", d[7], d[6] / 2, d[4],
                d[2], d[5]);
        break;
    case 9:
        fprintf(f, "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n %s    "
                   "b╬\\u╬r = %.1f cm,  b╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm",
                d[7], d[6] / 2, d[4], d[2], d[5], s_prefix, d[0], d[3], d[1]);
        break;
    case 10:
        fprintf(f, "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n %s    "
                   "t╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm",
                d[7], d[6] / 2, d[4], d[2], d[5], s_prefix, d[3], d[1]);
        break;
    case 11: fprintf(f, "h = %.1f cm,  b = %.1f cm", d[0], d[1]); break;
    case 12: fprintf(f, "d = %.1f cm", d[0]); break;
    case 13:
        fprintf(f, "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  t╬\\o╬r = %.1f cm,  b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.1f cm",
                d[0], d[3], d[4], d[1], d[5], d[2]);
        break;
    default: fputs("?????", f); break;
    }
}

static int _Section_Values(FILE* f, int two_axis)
{
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    fprintf(f, " %sQuerschnittswerte:  ", s_prefix);
    if (!two_axis) return fprintf(f, "A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r\n", v.A, v.I_y);
    fprintf(f, "A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r,  I╬\\n╬r = %.1f cm╬/4╬r,  I╬\\mn╬r = %.1f cm╬/4╬r\n", v.A,
            v.I_y, v.I_z, v.I_yz);
    // The angle is in radians. Up to 0.001, about 0.06°, the principal axes practically coincide
    // with the section axes and the line would repeat the values above.
    if (std::fabs(v.alpha) > 0.001)
        fprintf(f, " %sQuerschnittswerte (Hauptachsen):  I╬\\%s╬r = %.1f cm╬/4╬r,  I╬\\%s╬r = %.1f cm╬/4╬r,  %s = %.2f °\n",
                s_prefix, "┴", v.I_1, "Ë", v.I_2, "║", v.alpha * RAD_TO_DEG);
    return fprintf(f, " %sQuerschnittswerte (Torsion):  I╬\\T╬r = %.2f cm╬/4╬r,  I╬\\w╬r = %.2f cm╬/6╬r\n", s_prefix,
                   v.I_T, v.I_w);
}

int Protocol_Section(const uint32_t*, int, const Section_Request* request, const Section_Check_Data* data,
                     const char* name, int two_axis)
{
    if (!request || !s_stream) return 0;
    FILE* f = s_stream;
    const int type = request->words[REQUEST_SECTION_TYPE];
    const int code = Line_Model_Build(request, name, data, _Line_Model_Type(type, two_axis, LINE_MODEL_TYPE_AUTOMATIC),
                                      nullptr, nullptr);
    // A positive code of the line model goes back to the caller before anything is printed, so a
    // failed build leaves no half-written section in the stream.
    if (code > 0) return code;
    const char* designation = Section_Name_Designation(name);
    // A leading minus in the name marks a profile turned by 90°. With one axis the text then names
    // bending about z, with two axes it adds a note.
    const bool turned = name && name[0] == '-';
    fputs(s_prefix, f);
    // A section of values only comes in m units, hence the factors: A = 0.005 m² prints as 50.0
    // cm². Moduli are printed by magnitude, since they may carry a sign. The section values line
    // is left out here.
    if (type < 0) {
        const double A = _Word(data, SECTION_DATA_DIMENSIONS);
        const double W_o = _Word(data, SECTION_DATA_DIMENSIONS + 2), W_u = _Word(data, SECTION_DATA_DIMENSIONS + 3);
        return fprintf(f, "Allgemeiner Querschnitt:  A = %.1f cm╬/2╬r,  W╬\\o╬r = %.1f cm╬/3╬r,  W╬\\u╬r = %.1f cm╬/3╬r\n",
                       A * 1e4, std::fabs(W_o) * 1e6, std::fabs(W_u) * 1e6);
    }
    if (type == SECTION_IMPORTED) {
        fprintf(f, "Benutzerdefinierter Querschnitt aus KX-SEKTA: %s\n", designation);
    } else if (request->words[REQUEST_NAME_OPTIONS] > 0) {
        char shown[36];
        Copy_Trim_Pad_String(designation, shown, sizeof shown, 3);
        fprintf(f, "Profil %s", shown);
        if (!two_axis) fprintf(f, ", Biegung um die %s-Achse", turned ? "z" : "y");
        else if (turned) fputs(" (90° gedreht)", f);
        fputs("\n", f);
    } else {
        fprintf(f, two_axis ? "Querschnitts-Typ S%d" : "Querschnitts-Typ %d", _Shown_Type(type, two_axis));
        fprintf(f, ":  %s\n %sQuerschnittsgeometrie:  ", type >= 0 && type < 15 ? TYPE_NAMES[type] : "?????", s_prefix);
        double d[SECTION_DATA_DIMENSION_COUNT];
        for (int i = 0; i < SECTION_DATA_DIMENSION_COUNT; ++i) d[i] = _Word(data, SECTION_DATA_DIMENSIONS + i);
        _Geometry(f, type, d);
        fputs("\n", f);
    }
    return _Section_Values(f, two_axis);
}

// ---- material and method ----------------------------------------------------------------------

struct Protocol_Material {
    // Stays -1 without a code word, in which case the grade name is unknown and f_yk is a fixed
    // 235.
    int family;
    uint32_t method;
    double f_yk;
    double t_max;      // mm
    const char* material;
    const char* grade;
};

// The material of the hook's section, its largest plate thickness taken from
// its line model (built here, so that t_max belongs to this section).
static Protocol_Material _Material(const uint32_t* code_word, int two_axis)
{
    const int type = s_request.words[REQUEST_SECTION_TYPE];
    Line_Model_Build(&s_request, s_name, &s_data, _Line_Model_Type(type, two_axis, LINE_MODEL_TYPE_AUTOMATIC), nullptr,
                     nullptr);
    Protocol_Material m = {};
    m.family = _Family(code_word);
    // The second word is 0 here. A missing code word is handed on as a null pair and not as zeros,
    // which keeps the two cases distinct.
    const uint32_t pair[2] = {code_word ? *code_word : 0, 0};
    m.method = Derive_Method_Word(code_word ? pair : nullptr, &s_request, s_name, &s_data, 0);
    // From cm to mm, the unit the steel table expects: 1.5 becomes 15. It has to be set before the
    // strength lookup, because f_y depends on the thickness.
    m.t_max = DWQB_Section_Values.t_max * 10;
    const int code = s_request.words[REQUEST_GRADE] & 0xFFFF;
    const bool aluminium = m.family == CODE_ALUMINIUM;
    m.material = aluminium ? "Aluminium" : "Stahl";
    if (!code_word) {
        m.f_yk = 235;
        m.grade = "?????";
    } else if (aluminium) {
        m.f_yk = Alu_Grade_f0(code);
        m.grade = Alu_Grade_Name(code);
    } else {
        // The upper half of the key selects the EN table. The grade code was masked to 16 bits
        // above, so it cannot spill into the table number.
        const int key = m.family == CODE_EN_STEEL ? code | STEEL_GRADE_EN_TABLE << 16 : code;
        m.f_yk = Steel_Grade_fy(key, m.t_max);
        m.grade = Steel_Grade_Name(key);
    }
    return m;
}

static void _Fire_Line(FILE* f, double f_yk)
{
    // The reduced strength is only printed, not stored in the material: 235 with a factor of 0.5
    // shows 117.50. Protocol_Method applies the same factor itself when it forms f_yd.
    const double k = _Word(&s_data, DATA_FIRE_FACTORS);
    fprintf(f, " %sBrandfall:  T╬\\fi╬r = %.2f °C,  f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = %.0f * %.4f MN/m╬/2╬r = %.2f MN/m╬/2╬r\n",
            s_prefix, _Word(&s_data, DATA_FIRE_TEMPERATURE), f_yk, k, f_yk * k);
}

static void _Interaction_Text(FILE* f)
{
    static const char* const TEXTS[6] = {"", "  Biegung um y-Achse - doppeltsymmetrische I-Profile",
                                         "  Biegung um y-Achse - einfachsymmetrisch",
                                         "  Biegung um y-Achse - doppeltsymmetrisch",
                                         "  Biegung um z-Achse - doppeltsymmetrisch",
                                         "  Biegung um y- und z-Achse - Kreisring"};
    const int shape = s_request.words[REQUEST_WORD_6];
    double q[6];
    // The meaning of the values depends on the shape: q[0] is an area for shapes 1 to 4 and a
    // diameter for 5. The scale factor in each print therefore follows the quantity and not the
    // index.
    for (int i = 0; i < 6; ++i) q[i] = _Word(&s_data, DATA_SHAPE_VALUES + i);
    // A shape outside 1..5 prints its number without a description; the range test also keeps the
    // index inside TEXTS. The switch below has no values for it, so only the strength at the end
    // follows.
    fprintf(f, " %sInteraktionsbedingung %d:%s\n %sInteraktionswerte:  ", s_prefix, shape,
            shape >= 1 && shape <= 5 ? TEXTS[shape] : "", s_prefix);
    switch (shape) {
    case 1:
        fprintf(f, "A = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm,  s = %.1f cm,  W╬\\pl╬r = %.1f cm╬/3╬r", q[0] * 1e4, q[1] * 100,
                q[2] * 100, q[3] * 1e6);
        break;
    case 2:
        fprintf(f, "A╬\\1╬r = %.1f cm╬/2╬r,  A╬\\2╬r = %.1f cm╬/2╬r,  A╬\\3╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm", q[0] * 1e4,
                q[1] * 1e4, q[2] * 1e4, q[3] * 100);
        break;
    case 3:
        fprintf(f, "A = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm", q[0] * 1e4, q[1] * 1e4, q[2] * 100);
        break;
    case 4:
        fprintf(f, "A╬\\G╬r = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  b = %.1f cm", q[0] * 1e4, q[1] * 1e4, q[2] * 100);
        break;
    case 5: fprintf(f, "d╬\\M╬r = %.1f cm,  t = %.1f cm", q[0] * 100, q[1] * 100); break;
    default: break;
    }
    // q[4] is read for all shapes and is in kN/m²: 240000 prints as 240.0 MN/m².
    fprintf(f, ",  %s╬\\S╬r = %.1f MN/m╬/2╬r\n", "╗", q[4] * 0.001);
}

static void _Plate_Model_Text(FILE* f, int kind, const TSV_Plate_Geometry& g, int two_axis)
{
    if (kind == TSV_ONE_FLANGE || kind == TSV_TWO_FLANGES) {
        // The kind itself is printed as the number of plates, so the enum values of these two
        // kinds are part of the text.
        fprintf(f, " %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel %s = %.2f °:\n",
                s_prefix, kind, "║", DWQB_Section_Values.alpha * RAD_TO_DEG);
        // A plate without width is left out. Positions are given relative to y0 and z0, the middle
        // of the web named in the heading.
        if (g.b_o > 0)
            fprintf(f, " %s b╬\\o╬r = %.2f cm,  t╬\\o╬r = %.2f cm,  y╬\\o╬r = %.2f cm,  z╬\\o╬r = %.2f cm\n", s_prefix, g.b_o,
                    g.t_o, g.y_o - g.y0, g.z_o - g.z0);
        if (g.h_w > 0) fprintf(f, " %s h╬\\s╬r = %.2f cm,  t╬\\s╬r = %.2f cm\n", s_prefix, g.h_w, g.t_w);
        if (g.b_u > 0)
            fprintf(f, " %s b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.2f cm,  y╬\\u╬r = %.2f cm,  z╬\\u╬r = %.2f cm\n", s_prefix, g.b_u,
                    g.t_u, g.y_u - g.y0, g.z_u - g.z0);
    } else if (kind == TSV_ROUND_BAR) {
        // Solid if the inner diameter is below 1/100000 of the outer one; a test against exactly 0
        // would let rounding turn a bar into a ring. With h_w = 10, t_w = 5 leaves 0 and prints a
        // bar, while t_w = 4 leaves 2 and prints a ring.
        if (0.00001 * g.h_w > g.h_w - 2 * g.t_w) fprintf(f, " %sRundstahl-Querschnitt:  d = %.2f cm\n", s_prefix, g.h_w);
        else
            fprintf(f, " %sKreisring-Querschnitt:  d╬\\a╬r = %.2f cm,  d╬\\i╬r = %.2f cm\n", s_prefix, g.h_w,
                    g.h_w - 2 * g.t_w);
    } else if (kind == TSV_RECTANGLE) {
        fprintf(f, " %sFlachstahl-Querschnitt:  h = %.2f cm,  b = %.2f cm\n", s_prefix, g.h_w, g.t_w);
    } else if (kind == TSV_TUBE) {
        fprintf(f, " %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", s_prefix, g.h_w, g.t_w);
    }
    if (two_axis)
        fprintf(f, " %sPlastische Formbeiwerte:  %s╬\\pl,%s╬r = %.3f,  %s╬\\pl,%s╬r = %.3f\n", s_prefix, "║", "┴",
                g.alpha_pl_y, "║", "Ë", g.alpha_pl_z);
    else
        fprintf(f, " %sPlastischer Formbeiwert:  %s╬\\pl╬r = %.3f\n", s_prefix, "║", g.alpha_pl_y);
}

int Protocol_Material_Section(const uint32_t* code_word, int protocol, int two_axis)
{
    // The stream is tested first, so without one the hook is not asked and the module's blocks
    // keep their contents.
    if (!s_stream || !_Ask_Hook(protocol)) return 0;
    FILE* f = s_stream;
    const Protocol_Material m = _Material(code_word, two_axis);
    fprintf(f, " %sMaterial%s:  %s %s,  t╬\\max╬r = %.0f mm", s_prefix, _Code_Text(m.family), m.material, m.grade,
            m.t_max);
    // In case of fire the line ends here and the strength moves to a line of its own, where it
    // stands beside its reduction; otherwise f_yk completes the line.
    if (m.method & CHK_FIRE) {
        fputs("\n", f);
        _Fire_Line(f, m.f_yk);
    } else {
        fprintf(f, ",  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n", m.f_yk);
    }
    int result = Protocol_Section(code_word, 0, &s_request, &s_data, s_name, two_axis);
    if (m.method & CHK_INTERACTION) {
        _Interaction_Text(f);
    } else if (m.method & CHK_TSV) {
        // The low four bits of this word are the plate kind that selects the text. Protocol_Method
        // splits the same word for its limit forces.
        const uint32_t word = Get_TSV_Method_Word(&s_request, &s_data);
        _Plate_Model_Text(f, (int)(word & 0xF), TSV_Plate_Geometry_Of(Get_TSV_Method_Block(&s_request, &s_data)),
                          two_axis);
    }
    return result;
}

// The limitation of the moments by 0.8 times a plastic shape factor above 1.25.
static void _Limitation_Block(FILE* f, uint32_t method, int family, double alpha_y, double alpha_z)
{
    if (method & CHK_NO_MOMENT_FACTORS) {
        fprintf(f, family == CODE_DIN_STEEL ? " %s Keine Begrenzung der Grenzbiegemomente nach Element 755.\n"
                                            : " %s Keine Begrenzung der Grenzbiegemomente.\n",
                s_prefix);
        return;
    }
    // The two numbers belong together: 0.8 * 1.25 = 1, so the factor rises without a jump. A shape
    // factor of 1.25 gives 1.000 and 1.5 gives 1.200. Callers without a plate model pass 1.0 and
    // thus print 1.000 for both axes.
    auto factor = [](double a) { return a > 1.25 ? 0.8 * a : 1.0; };
    fprintf(f, " %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:", s_prefix);
    fprintf(f, "  %s╬\\M%s╬r = %.3f,  %s╬\\M%s╬r = %.3f\n", "└", "┴", factor(alpha_y), "└", "Ë", factor(alpha_z));
}

static void _Strength_Line(FILE* f, double gamma_M, double f_yd)
{
    // Starts with the colon that closes the caller's heading, so the heading must be left without
    // a line end. The shear strength is f_yd / sqrt(3): 235 gives 135.68.
    fprintf(f, ":\n %s %s╬\\M╬r = %.2f,  f╬\\y,d╬r = %.2f MN/m╬/2╬r,  %s╬\\R,d╬r = %.2f MN/m╬/2╬r\n", s_prefix, "└",
            gamma_M, f_yd, "Í", f_yd * INV_SQRT_3);
}

// The limit forces of the plate model (kN, kNm from m and kN/m²).
static void _Limit_Forces(FILE* f, int kind, const TSV_Plate_Geometry& g, double f_yd)
{
    const double fk = f_yd * 1000, tau = fk * INV_SQRT_3;
    if (kind == TSV_TUBE || kind == TSV_ROUND_BAR) {
        // Dividing by 200 turns a diameter in cm into a radius in m. The lower bound of 0 keeps
        // rounding on a solid bar from giving a negative inner radius, whose cube would add to the
        // moments.
        const double ra = g.h_w / 200, ri = std::fmax(0.0, (g.h_w - 2 * g.t_w) / 200);
        // The constants are 2/3 pi for the torsional and 4/3 for the bending moment. A solid bar
        // with h_w = 10 cm, t_w = 5 cm and f_yd = 235 has ra = 0.05 and ri = 0, which gives N_pl =
        // 1845.7 kN and M_pl = 39.17 kNm.
        fprintf(f, " %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\pl╬r = %.2f kNm\n", s_prefix,
                2 * tau * (ra * ra - ri * ri), 2.0943951023931953 * tau * (ra * ra * ra - ri * ri * ri),
                PI * fk * (ra * ra - ri * ri), 1.3333333333333333 * fk * (ra * ra * ra - ri * ri * ri));
    } else if (kind == TSV_RECTANGLE) {
        // For 10 cm by 2 cm at f_yd = 235, N_pl = 0.1 * 0.02 * 235000 = 470 kN; the moments are
        // 470 * 0.1 / 4 = 11.75 and 470 * 0.02 / 4 = 2.35 kNm.
        const double a = g.h_w / 100, b = g.t_w / 100, N_pl = a * b * fk;
        fprintf(f, " %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\y,pl╬r = %.2f kNm,  M╬\\z,pl╬r = %.2f kNm\n",
                s_prefix, a * b * tau, tau * b * b * (2 * a - b) / 4, N_pl, N_pl * a / 4, N_pl * b / 4);
    } else if (kind == TSV_ONE_FLANGE || kind == TSV_TWO_FLANGES) {
        const double b[3] = {g.b_o / 100, g.h_w / 100, g.b_u / 100}, t[3] = {g.t_o / 100, g.t_w / 100, g.t_u / 100};
        double bt3 = 0;
        // The sum must be complete before the first plate is printed, since each plate's share of
        // I_T is its b * t³ over this sum. Flanges of 20 x 1 and a web of 20 x 0.5 weigh 20, 20
        // and 2.5, giving shares of 0.47, 0.47 and 0.06.
        for (int i = 0; i < 3; ++i) bt3 += b[i] * t[i] * t[i] * t[i];
        fprintf(f, " %s plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n", s_prefix);
        static const char* const INDEX[3] = {"o", "s", "u"};
        const double dy[3] = {g.y_o - g.y0, 0, g.y_u - g.y0};
        for (int i = 0; i < 3; ++i) {
            // Skips absent plates, which also protects the division by b[i] further down.
            if (!(b[i] > 0)) continue;
            const double N_pl = b[i] * t[i] * fk;
            const char* x = INDEX[i];
            fprintf(f, " %s  V╬\\pl,%s╬r = %.1f,  M╬\\pl,xp,%s╬r = %.2f,  N╬\\pl,%s╬r = %.1f,  M╬\\pl,%s╬r = %.2f,  I╬\\T,%s╬r/I╬\\T╬r = %.2f",
                    s_prefix, x, b[i] * t[i] * tau, x, tau * t[i] * t[i] * (2 * b[i] - t[i]) / 4, x, N_pl, x, N_pl * b[i] / 4,
                    x, bt3 > 0 ? b[i] * t[i] * t[i] * t[i] / bt3 : 0);
            // The flange's offset from the web relative to half its width: 5 cm on a 20 cm flange
            // gives 0.50, and 1 puts the web at the flange's edge. The web is the reference and
            // has no such value.
            if (i != 1) fprintf(f, ",  %s╬\\%s╬r = %.2f", "¢", x, 2 * dy[i] / 100 / b[i]);
            fputs("\n", f);
        }
    }
}

static void _Buckling_Lengths(FILE* f, uint32_t method, int two_axis)
{
    const uint32_t bits[2] = {CHK_BUCKLING_IN_PLANE, CHK_BUCKLING_OUT_OF_PLANE};
    const int words[2] = {DATA_BUCKLING_1, DATA_BUCKLING_2};
    for (int axis = 0; axis < 2; ++axis) {
        if (!(method & bits[axis])) continue;
        if (two_axis) fprintf(f, " %sKnicken um die %s-Achse", s_prefix, axis == 0 ? "┴" : "Ë");
        else fprintf(f, axis == 0 ? " %sKnicken in der Ebene" : " %sKnicken aus der Ebene heraus", s_prefix);
        // Each length follows its factor in the data block and is in m: a factor of 0.7 with 5 m
        // prints 0.70 * 500 cm = 350 cm.
        const double beta = _Word(&s_data, words[axis]), L = _Word(&s_data, words[axis] + 1) * 100;
        fprintf(f, ":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm\n", "╗", beta, L, beta * L);
    }
}

static void _Elastic_Line(FILE* f, uint32_t method, int family, double gamma_M)
{
    if (family == CODE_EN_STEEL) fprintf(f, " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f", s_prefix, "└", gamma_M);
    else if (family == CODE_ALUMINIUM)
        fprintf(f, " %sElastischer Nachweis (EN 1999-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f,  C = %.2f", s_prefix, "└", gamma_M,
                Get_Alu_Factor_C());
    else fprintf(f, " %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f", s_prefix, "└", gamma_M);
    if (method & CHK_ELASTIC_CHECKS) {
        fputs(",  Ausnutzung aus ", f);
        // The separator stays empty until a first entry is written, so the list has no leading
        // comma whichever bits are set. The comma operator keeps the print and the change of
        // separator under one condition.
        const char* sep = "";
        if (method & CHK_EL_NORMAL) fprintf(f, "%s%s", sep, "╠"), sep = ", ";
        if (method & CHK_EL_SHEAR) fprintf(f, "%s%s", sep, "Í"), sep = ", ";
        if (method & CHK_EL_COMPARISON) fprintf(f, "%s%s╬\\v╬r", sep, "╠");
    }
    if (method & CHK_EL_LOCAL_PLASTIC) {
        fprintf(f, "\n %sÖrtlich begrenzte Plastizierung nach ", s_prefix);
        const char* sep = "";
        if (method & CHK_EL_747) fprintf(f, "%sEl. 747", sep), sep = ", ";
        if (method & CHK_EL_749) fprintf(f, "%sEl. 749", sep), sep = ", ";
        if (method & CHK_EL_750) fprintf(f, "%sEl. 750", sep);
    }
    fputs("\n", f);
}

// gamma_M of a check record: its first factor, or the third of kind 214 when positive.
static double _Gamma_M(const Check_Object* record)
{
    // 1.0 leaves strengths unreduced, as callers divide by the result. For kind 214 the array must
    // hold at least three factors, because the third is read before the choice is made.
    if (!record || !record->factors) return 1.0;
    if (record->kind == CHECK_OBJECT_STEEL_LAST && record->factors[2] > 0) return record->factors[2];
    return record->factors[0];
}

int Protocol_Method(int protocol, const Check_Object* record, int, int, int, int two_axis)
{
    if (!s_stream || !_Ask_Hook(protocol)) return 0;
    FILE* f = s_stream;
    // The code word is built from the record and not taken from the caller. Its flags for leaving
    // out parts are looked at further down; the material is derived in any case.
    const Check_Option_Pair_Value pair = Check_Option_Pair(record);
    const uint32_t code_word = pair.word[0];
    const Protocol_Material m = _Material(&code_word, two_axis);
    const double gamma_M = _Gamma_M(record);
    const double k_fire = (m.method & CHK_FIRE) ? _Word(&s_data, DATA_FIRE_FACTORS) : 1.0;
    // f_yk = 235 with gamma_M = 1.1 and no fire gives 213.64. With fire the factor enters before
    // the division, so the strengths and limit forces below are already reduced.
    const double f_yd = m.f_yk * k_fire / gamma_M;
    if (m.method & CHK_FIRE) _Fire_Line(f, m.f_yk);
    if (!(code_word & OPTION_PAIR_NO_METHOD)) {
        const uint32_t method = m.method;
        // The method blocks are separate conditions, so each bit set prints its own block. The
        // elastic line follows only if no bit of the plastic group is set.
        if (method & CHK_INTERACTION) {
            fprintf(f, m.family == CODE_DIN_STEEL ? " %sPlastischer Nachweis (El. 757):  Interaktion %d"
                                                  : " %sPlastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion %d",
                    s_prefix, s_request.words[REQUEST_WORD_6]);
            fprintf(f, ",  %s╬\\M╬r = %.2f,  %s╬\\S,d╬r = %.1f MN/m╬/2╬r\n", "└", gamma_M, "╗",
                    _Word(&s_data, DATA_SHAPE_VALUES + 4) / gamma_M * 0.001);
        }
        if (method & CHK_PLO) {
            const uint32_t word = Get_PLO_Method_Word(&s_request, &s_data);
            fprintf(f, " %sPlastischer Querschnittsnachweis: Dehnungsiteration", s_prefix);
            // Bit 0x2 means no iteration of the shear utilisation, so the tolerance is printed
            // only without it.
            if (word & 0x2) fputs(", ohne Iteration der Schubausnutzung", f);
            else fprintf(f, ", Iteration der Schubausnutzung (tol = %.3g)", _Word(&s_data, DATA_METHOD_BLOCK + PLO_BLOCK_TOLERANCE));
            _Strength_Line(f, gamma_M, f_yd);
            _Limitation_Block(f, method, m.family, 1.0, 1.0);
        }
        if (method & CHK_LINE_FORCES) {
            fprintf(f, " %sPlastischer Querschnittsnachweis: erweitertes Teilschnittgrößenverfahren", s_prefix);
            _Strength_Line(f, gamma_M, f_yd);
            _Limitation_Block(f, method, m.family, 1.0, 1.0);
            TSV_Print_Lines(f, 0, s_prefix);
        }
        if (method & CHK_TSV) {
            const uint32_t word = Get_TSV_Method_Word(&s_request, &s_data);
            const TSV_Plate_Geometry g = TSV_Plate_Geometry_Of(Get_TSV_Method_Block(&s_request, &s_data));
            // Bits 4 to 23, above the plate kind: one set bit is enough for the text with
            // redistribution.
            fprintf(f, " %sPlastischer Querschnittsnachweis: Teilschnittgrößenverfahren%s", s_prefix,
                    ((word >> 4) & 0xFFFFF) ? " mit Umlagerung" : " ohne Umlagerung");
            _Strength_Line(f, gamma_M, f_yd);
            _Limitation_Block(f, method, m.family, g.alpha_pl_y, g.alpha_pl_z);
            _Limit_Forces(f, (int)(word & 0xF), g, f_yd);
        }
        if (!(method & CHK_PLASTIC_METHODS)) _Elastic_Line(f, method, m.family, gamma_M);
        fprintf(f, " %s%sGrenzwerte grenz (%s)\n", s_prefix, (method & CHK_CT) ? "" : "keine ", _Limit_Name(m.family));
    }
    // Controlled by its own flag, so the buckling lengths can appear although the method texts are
    // left out.
    if (!(code_word & OPTION_PAIR_NO_BUCKLING)) _Buckling_Lengths(f, m.method, two_axis);
    return 1;
}

int Protocol_Bar_Material(const uint32_t* code_word, int protocol)
{
    if (!s_stream || !_Ask_Hook(protocol)) return 0;
    const Protocol_Material m = _Material(code_word, 0);
    // The first dimension is the bar's diameter in cm, printed in mm: 2 becomes 20.0.
    return fprintf(s_stream, " %sMaterial%s:  %s %s,  d = %.1f mm,  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n", s_prefix,
                   _Code_Text(m.family), m.material, m.grade, _Word(&s_data, SECTION_DATA_DIMENSIONS) * 10, m.f_yk);
}

int Protocol_Elastic_Line(int protocol, const Check_Object* record)
{
    if (!s_stream || !_Ask_Hook(protocol)) return 0;
    const uint32_t code_word = Check_Option_Pair(record).word[0];
    const Protocol_Material m = _Material(&code_word, 0);
    // Printed without regard to plastic bits in the method word, unlike in Protocol_Method.
    _Elastic_Line(s_stream, m.method, m.family, _Gamma_M(record));
    return 1;
}

// ---- elastic utilisations -----------------------------------------------------------------------

int Protocol_Extremes_Of_Grade(const Protocol_Grade_Record* grade, int protocol, Protocol_Extremes* extremes)
{
    if (!grade || !extremes || !_Ask_Hook(protocol)) return 0;
    double o[4];
    if (!Protocol_Extreme_Stresses(&grade->kind, grade->N, grade->M_y, grade->M_z, s_name, &s_data, &o[0], &o[1],
                                   &o[2], &o[3], 0, s_request.words[REQUEST_SECTION_TYPE], LINE_MODEL_TYPE_AUTOMATIC))
        return 0;
    *extremes = Protocol_Extremes();
    // Both searches start at point 0 and compare strictly, so equal stresses keep the lowest
    // point.
    int lo = 0, hi = 0;
    for (int i = 1; i < 4; ++i) {
        if (o[i] < o[lo]) lo = i;
        if (o[i] > o[hi]) hi = i;
    }
    extremes->value[0] = o[lo], extremes->point[0] = lo;
    extremes->value[1] = o[hi], extremes->point[1] = hi;
    // Entry 3 takes the larger magnitude together with its point: -20 and 15 give 20 at the lowest
    // point. With equal magnitudes the highest point wins. Entry 2 keeps its reset value.
    const bool low = std::fabs(o[lo]) > std::fabs(o[hi]);
    extremes->value[3] = std::fabs(low ? o[lo] : o[hi]), extremes->point[3] = low ? lo : hi;
    return 1;
}

int Elastic_Utilisations(const uint32_t* option_word, const double* limits, const Protocol_Extremes* extremes,
                         Elastic_Utilisation_Block* out)
{
    if (!option_word || !limits || !extremes || !out) return 0;
    const uint32_t w = *option_word;
    const double* v = extremes->value;
    // An entry counts only if its bit is set, its limit is positive and its stress has the right
    // sign; otherwise it is 0. The first is compression, the second tension. Bit 0x4 switches both
    // on, 0x100 or 0x200 just one. A stress of -100 against a limit of 200 gives 0.5.
    const double u[4] = {(w & 0x104) && limits[0] > 0 && v[0] < 0 ? -v[0] / limits[0] : 0,
                         (w & 0x204) && limits[1] > 0 && v[1] > 0 ? v[1] / limits[1] : 0,
                         (w & 0x8) && limits[2] > 0 && v[2] > 0 ? v[2] / limits[2] : 0,
                         (w & 0x10) && limits[3] > 0 && v[3] > 0 ? v[3] / limits[3] : 0};
    *out = Elastic_Utilisation_Block();
    int best = 0;
    for (int i = 0; i < 4; ++i) {
        out->u[i] = u[i];
        // A tie keeps the lower entry. If all are 0, the reported point is that of entry 0, so
        // u_max should be looked at before the point.
        if (u[i] > u[best]) best = i;
    }
    out->u_max = u[best];
    out->point = extremes->point[best];
    out->u_normal = std::fmax(u[0], u[1]);
    return 1;
}

int Elastic_Utilisations_Of_Grade(const Protocol_Grade_Record* grade, int protocol, Protocol_Extremes* extremes,
                                  Elastic_Utilisation_Block* out)
{
    if (!grade || !extremes || !out) return 0;
    double design[4];
    // Looked up before the extremes, so that a failing grade ends the call without asking the hook
    // and the module's blocks stay as they were.
    if (!Steel_Grade_Design_Values(grade->grade_code, 10 * grade->thickness, grade->gamma_M, design)) return 0;
    if (!Protocol_Extremes_Of_Grade(grade, protocol, extremes)) return 0;
    const uint32_t all = CHK_ELASTIC_CHECKS;
    const double limits[4] = {design[0], design[1], design[2], design[3]};
    return Elastic_Utilisations(&all, limits, extremes, out);
}
