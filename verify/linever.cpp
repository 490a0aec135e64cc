// linever.cpp - line-model verification of one load combination.
// The keep switch of the verification core is on for the whole call, so that
// the check leaves the part list of its strain iteration for the node values;
// the triangulations are built and freed here. A section whose request cannot
// be built, or whose line model cannot, is reported as not verified (result 0),
// never as verified with U = 0. The elastic check compares the line model
// with the triangulated outline whose node stresses the run plots and
// tabulates, and rests on the less favourable of the two. The outline nets
// are built where a method reads them and kept for the following
// combinations of the same section (see Line_Model_Forget_Nets).
#include "verify/linever.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "dwqb/dwqb_model.h"
#include "dwqb/dwqb_outline.h"
#include "dwqb/dwqb_tri.h"
#include "ktools/koliwrt.h"
#include "lib/ctools_num.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "platform/qeltwin.h"
#include "verify/crosscheck.h"
#include "verify/ctclass.h"
#include "verify/nodefile.h"
#include "verify/plo.h"
#include "verify/plonodes.h"
#include "verify/tsvplate.h"
#include "verify/verifyprot.h"
#include "verify/veriopts.h"

static const double RAD_TO_DEG = 57.29577951308232;
static const double SHOWN = 0.001;        // smallest value written
static const double SHOWN_CT = 0.01;      // smallest c/t utilisation written
static const double SHOWN_FORCE = 0.01;   // smallest force in the heading
static const double INDENT = 0.3;         // cm
static const unsigned TAB_UNIT_CM = 2;
static const uint32_t PAIR_EN_STEEL[2] = {CODE_EN_STEEL, 0};
static const DWQB_Tri_Options NODE_TRIANGULATION = {10, 20, 1, 10, 2, 0};

// The request words preset before the section is described.
enum { REQUEST_PRESET_WORD_7 = 4, REQUEST_LINE_MODEL_BUILT = 2 };

// What the steps of one call share.
struct LMV_Call {
    int mode;            // 0 elastic, 1 partial internal forces, 2 strain iteration
    int verification;
    int tube;
    int level;
    FILE* file;
    const Profile_Description* section;
    Verify_Forces f;
    Section_Request request;
    Section_Check_Data data;
    char name[SECTION_NAME_TEXT_SIZE];
    Section_Check_Result r;
    uint32_t result;
    double sigma_o, sigma_u, tau, sigma_v, sigma_eq, M_pl, U_ct_int, U_ct_out, U;
    double U_ct_max, U_max;
    double U_unrounded;   // U before the 1.001 rule, handed back in the record
    Road_Result* out;     // the record of the call (never null)
    int model;           // LMV_MODEL_*: the model whose stresses the record holds
    Section_Request asked_request;   // the section as asked for, before the check
    Section_Check_Data asked_data;
};

// The models of a section whose elastic stresses the check compares.
enum {
    LMV_MODEL_LINES,    // the line model, on the section values the net has as well
    LMV_MODEL_GIVEN,    // the line model on the given section values (profile table)
    LMV_MODEL_NET       // the triangulated outline on the plates' own section values
};

static void _Set(double* p, double value)
{
    if (p) *p = value;
}

// A refusal of the call: its reason in the record and on standard error.
static void _Refuse(const LMV_Call& c, const char* reason)
{
    Road_Result_Refuse(c.out, "%s", reason);
    QUBReport("Nachweis: %s", reason);
}

static bool _Shown(double value)
{
    return std::fabs(value) > SHOWN;
}

// Tab stops of the check lines (cm). A failed check, "max |σx| = 281.29 N/mm²
// > σx,Rd = 235.00 N/mm² ⇒ Uσx = 1.197 > 1 nicht ok !!", holds about 78
// characters, 0.115 cm each between a tab at 8 cm and the 17 cm line end: no
// sans print font is that narrow (about 0.14 cm a character at the size of
// normal text), so the result went onto the next line. From 6 cm (10 cm for
// a c/t line's 62 characters: from 8 cm) it fits; "Nachweis:" and
// "c/t-Verhältnis:" stay well left of their tabs.
static const double CHECK_TAB = 6.0;
static const double CT_TAB = 8.0;
// The lines of the partial internal forces: the label of the part
// ("Untergurt:", "Hauptbieg.:", 11 characters, about 1.6 cm) left of the tab,
// the items of a group after it; a flange's first group (about 95 characters,
// 13.3 cm) fits between 2.5 cm and the line end, not after a tab at 10 cm,
// where its values broke over two lines.
static const double PART_TAB = 2.5;

static void _Tabs(double position)
{
    Para_SetTabs(TAB_UNIT_CM, nullptr, &position, 1);
}

static const char* _Sign(double a, double b)
{
    return Compare_Sign((float)a, (float)b);
}

// "  <sign>  1  <mark>" of a utilisation.
static void _Verdict(FILE* file, double U, const char* end)
{
    Para_Printf(file, "  %s  1  %s%s", _Sign(U, 1), Protocol_Verdict_Mark(U), end);
}

const char* Line_Model_Net_Caption(void)
{
    return "Dreiecksnetz des Querschnittsumrisses mit den Querschnittswerten der Bleche";
}

// ---- preparation ---------------------------------------------------------------------------

static void _Write_Code_Words(LMV_Call& c, const Line_Model_Options* o)
{
    const int method = 2 + c.mode;
    const int elastic = 4 + (o->word[LMV_NORMAL_STRESS] ? 1 : 0) + (o->word[LMV_SHEAR_STRESS] ? 2 : 0);
    Set_Section_Data_Code_Word(&c.data, DATA_METHOD_CODE, method, method);
    Set_Section_Data_Code_Word(&c.data, DATA_CT_CODE, o->word[LMV_CT], o->word[LMV_CT]);
    Set_Section_Data_Code_Word(&c.data, DATA_ELASTIC_CODE, elastic, elastic);
    // A tube's line model may be a polygon of straight walls (a parametric
    // tube's): the flag lets its c/t check take the ring as a whole.
    const int flags = DATA_FLAG_NO_MOMENT_FACTORS | (c.tube ? DATA_FLAG_CIRCULAR_TUBE : 0);
    Set_Section_Data_Code_Word(&c.data, DATA_FLAGS_CODE, flags, flags);
}

// The plastic method marks the section data; false when it cannot be applied.
static bool _Prepare_Method(LMV_Call& c)
{
    int answer = 0, prepared = 0;
    if (c.mode == 1) {
        answer = TSV_Verify_Line_Model(1, &c.request, &c.data, c.name, 0);
        prepared = TSV_PREPARED;
    } else if (c.mode == 2) {
        const PLO_Options o = {Get_PLO_Option_Word() ? 1 : 0, 0.001, Get_PLO_Strain_Limit(), 0.001, 1.0};
        answer = PLO_Prepare_Section(&o, &c.request, &c.data, c.name);
        prepared = PLO_PREPARED;
    } else {
        return true;
    }
    if (answer == prepared) return true;
    Set_Section_Data_Code_Word(&c.data, DATA_METHOD_CODE, answer, answer);
    if (c.file)
        Para_Printf(c.file, "%sDer Querschnitt kann mit diesem Verfahren nicht nachgewiesen werden %s\n",
                    Protocol_Line_Prefix, Oli_Mark_Error());
    _Refuse(c, "Querschnitt mit diesem Verfahren nicht nachweisbar");
    return false;
}

// ---- heading -------------------------------------------------------------------------------

static void _Heading(const LMV_Call& c)
{
    FILE* file = c.file;
    _Tabs(1.5);
    Para_Printf(file, "%s%s%s%s", Protocol_Line_Prefix, c.mode > 0 ? "p" : "e", "lastische",
                c.verification ? "r Spannungsnachweis" : " Spannungen");
    Para_Printf(file, " für  ");
    struct Item {
        const char* format;
        const char* index;
        double value;
    };
    const Verify_Forces& f = c.f;
    const Item items[8] = {{"%sN = %s kN", nullptr, f.N},
                           {"%sM╬\\%s╬r = %s kNm", "y", f.M_y},
                           {"%sV╬\\%s╬r = %s kN", "z", f.V_z},
                           {"%sM╬\\%s╬r = %s kNm", "z", f.M_z},
                           {"%sV╬\\%s╬r = %s kN", "y", f.V_y},
                           {"%sT╬\\t╬r = %s kNm", nullptr, f.T_t},
                           {"%sT╬\\ð╬r = %s kNm", nullptr, f.T_w},
                           {"%sB = %s kNm²", nullptr, f.B}};
    const char* separator = "";
    int written = 0;
    bool line_ended = false;
    for (const Item& item : items) {
        if (!(std::fabs(item.value) > SHOWN_FORCE)) continue;
        const char* value = Oli_Force_Text(item.value);
        if (item.index) Para_Printf(file, item.format, separator, item.index, value);
        else Para_Printf(file, item.format, separator, value);
        separator = ", ";
        line_ended = false;
        if (++written == 4) {
            Para_Printf(file, "\n");
            separator = "╬t";
            line_ended = true;
        }
    }
    if (!line_ended) Para_Printf(file, "\n");
}

// ---- kept outline nets ---------------------------------------------------------------------

// The outline nets of the section last checked. A net holds nothing but the
// outline's geometry and the unit stress coefficients of DWQB_Eval_Point at
// its nodes (no forces), so every combination of a position reads the same
// net: the node net of the node values and stress files, and the limit-state
// net of the strain iteration's text. A net is built at the first
// combination that reads it and kept while its key stays the same: the
// section as asked for (request, name and section data before the check),
// the evaluation's axes, and the model the engine holds after the check (its
// header, section values and calculation switches), so that a model that
// another check built in between is triangulated anew, as before.
enum { NET_NODES, NET_LIMITS, NET_KINDS };

struct Net_Key {
    int axis_kind;
    Section_Request request;
    char name[SECTION_NAME_TEXT_SIZE];
    Section_Check_Data data;
    DWQB_Section_Header header;
    DWQB_Section_Values_Record values;
    int calc_flags, thick_terms, outline_mode;
};

static struct {
    Net_Key key;   // zeroed before filling, so that its padding compares too
    DWQB_Triangulation* net;
} s_kept[NET_KINDS];

void Line_Model_Forget_Nets(void)
{
    for (auto& kept : s_kept) {
        DWQB_Free_Triangulation(kept.net);
        kept.net = nullptr;
    }
}

static void _Net_Key(const LMV_Call& c, int axis_kind, Net_Key* key)
{
    memset(key, 0, sizeof *key);
    key->axis_kind = axis_kind;
    key->request = c.asked_request;
    memcpy(key->name, c.name, sizeof key->name);
    key->data = c.asked_data;
    key->header = DWQB_Model.header;
    key->values = DWQB_Section_Values;
    key->calc_flags = DWQB_Model.calc_flags;
    key->thick_terms = DWQB_Model.thick_terms;
    key->outline_mode = DWQB_Model.outline_mode;
}

// The net of the kind about the centroid (axes of axis_kind, the warping
// pole at the shear centre), kept or built; null when the engine cannot
// triangulate its model (tried again at the next combination).
static const DWQB_Triangulation* _Net(const LMV_Call& c, int kind, int axis_kind, const DWQB_Tri_Options* options)
{
    Net_Key key;
    _Net_Key(c, axis_kind, &key);
    auto& kept = s_kept[kind];
    if (kept.net && memcmp(&kept.key, &key, sizeof key) == 0) return kept.net;
    DWQB_Free_Triangulation(kept.net);
    kept.net = DWQB_Outline_Triangulation(1, 0, 0, axis_kind, 0, 2, 0, 0, options);
    kept.key = key;
    return kept.net;
}

// ---- node values ---------------------------------------------------------------------------

struct Plastic_Node_Context {
    const PLO_Result* result;
    const PLO_Line_Table* table;
    PLO_Node_Walk walk;   // the file's nodes, one walk
};

static void _Elastic_Node_Values(const DWQB_Tri_Node* n, void*, double v[NODE_FILE_VALUES])
{
    const double values[NODE_FILE_VALUES] = {n->omega_pole, n->c_N, n->c_My, n->c_Mz, n->c_Vy,
                                             n->c_Vz, n->c_Tt, n->c_B, n->c_Tw};
    memcpy(v, values, sizeof values);
}

// A node whose limit state cannot be computed keeps zeros after its omega, so
// that the file still holds one line per counted node.
static void _Plastic_Node_Values(const DWQB_Tri_Node* n, void* context, double v[NODE_FILE_VALUES])
{
    Plastic_Node_Context* p = (Plastic_Node_Context*)context;
    double strain = 0, stresses[3] = {0, 0, 0};
    std::fill(v, v + NODE_FILE_VALUES, 0.0);
    v[0] = n->omega_pole * 100;
    if (!PLO_Walk_Node_Result(&p->walk, n, p->result, p->table, &strain, stresses)) return;
    v[1] = strain;
    v[2] = stresses[0] * 10, v[3] = stresses[1] * 10, v[4] = stresses[2] * 10;
}

// The extreme lines of a stress-only run (stresses in kN/cm²).
static void _Extreme_Lines(const LMV_Call& c, const double min[3], const double max[3])
{
    Para_Printf(c.file, "%s", Protocol_Line_Prefix);
    Para_Printf(c.file, "╠╬\\x,min╬r = %.2lf N/mm²,  ╠╬\\x,max╬r = %.2lf N/mm²", min[0] * 10, max[0] * 10);
    Para_Printf(c.file, ",  Í╬\\min╬r = %.2lf N/mm²,  Í╬\\max╬r = %.2lf N/mm²", min[1] * 10, max[1] * 10);
    Para_Printf(c.file, "\n");
    if (c.level != 1) Para_Printf(c.file, "%s╠╬\\v,max╬r = %.2lf N/mm²\n", Protocol_Line_Prefix, max[2] * 10);
}

static bool _Stress_Text(const LMV_Call& c)
{
    return !c.verification && c.file && c.level > 0;
}

static void _Plastic_Text(LMV_Call& c, const PLO_Line_Table* table);
static void _Judge(LMV_Call& c);

static void _Plastic_Node_Values_Step(LMV_Call& c, const DWQB_Triangulation* tri, const PLO_Line_Table* table)
{
    double eps_min = 0, eps_max = 0, min[3] = {0, 0, 0}, max[3] = {0, 0, 0};
    // The extremes are text only: a run without text forms none.
    if (_Stress_Text(c) &&
        Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(tri, &c.r.plo, table, &eps_min, &eps_max, min, max))
        _Extreme_Lines(c, min, max);
    if (c.file && c.level >= 2) {
        Para_Printf(c.file, "%sQuerschnittslinien:\n", Protocol_Line_Prefix);
        for (int i = 0; i < table->count; ++i) {
            const int id = table->rows[i].line_id;
            const DWQB_Outline_Segment* seg = DWQB_Line_Outline(id);
            if (!seg) continue;
            Para_Printf(c.file, "%s  %d:  y╬\\a╬r = %.1lf mm,  z╬\\a╬r = %.1lf mm,  y╬\\e╬r = %.1lf mm,  z╬\\e╬r = %.1lf mm\n",
                        Protocol_Line_Prefix, id, seg->y1 * 10, seg->z1 * 10, seg->y2 * 10, seg->z2 * 10);
        }
    }
    if (!c.verification) c.r.plo.flags &= ~PLO_VALID;
    if (c.file && c.level != 0) _Plastic_Text(c, table);
    if (Get_Res_File_Output()) {
        Plastic_Node_Context context = {&c.r.plo, table, {}};
        Write_Node_Stress_File(tri, "p.res", _Plastic_Node_Values, &context);
    }
}

// The nodes of the net where the stresses take the extremes of the record's
// rows (EXTREME_*), as the line model's points do: y, z about the centroid
// (cm) and sigma, tau, sigma_v (kN/cm²).
static void _Net_Extremes(const DWQB_Triangulation* tri, const DWQB_Forces& forces,
                          double extremes[EXTREME_POINTS][EXTREME_VALUES])
{
    double best[EXTREME_POINTS] = {};
    for (int i = 0; i < tri->node_count; ++i) {
        const DWQB_Tri_Node& n = tri->nodes[i];
        double v[3];
        Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(&n, &forces, v);
        const double key[EXTREME_POINTS] = {-v[0], v[0], std::fabs(v[0]), -v[1], v[1], std::fabs(v[1]), v[2]};
        for (int k = 0; k < EXTREME_POINTS; ++k) {
            if (i > 0 && !(key[k] > best[k])) continue;
            best[k] = key[k];
            double* e = extremes[k];
            e[EXTREME_Y] = n.y - DWQB_Section_Values.y_s;
            e[EXTREME_Z] = n.z - DWQB_Section_Values.z_s;
            e[EXTREME_SIGMA] = v[0], e[EXTREME_TAU] = v[1], e[EXTREME_SIGMA_V_VALUE] = v[2];
        }
    }
}

// The line model's stress points and the nodes of the outline net (whose
// stresses the contour plots and point tables show) may rest on different
// section values: a rolled profile's line model takes the profile table's
// (fillets included), the net its plates' own. The elastic check rests on the
// less favourable of the two: each utilisation the check formed (EN 1993-1-1
// 6.2.1(5): |sigma|/f_y,d, tau/(f_y,d/sqrt 3), sigma_v/sigma_v,Rd) is formed
// on the net with the same design strengths, and when the net's largest one
// exceeds the line model's, the record takes the net's extremes and
// utilisations, so the check line, the verdict and the tables agree.
static void _Take_Less_Favourable_Model(LMV_Call& c, const DWQB_Triangulation* tri, const DWQB_Forces& forces)
{
    Section_Check_Result& r = c.r;
    if (DWQB_Model.calc_flags & DWQB_FLAG_GIVEN_VALUES) c.model = LMV_MODEL_GIVEN;
    if (tri->node_count <= 0 || !(c.result & CHECK_UTILISATION)) return;
    double e[EXTREME_POINTS][EXTREME_VALUES];
    _Net_Extremes(tri, forces, e);
    const uint32_t m = r.final_method;
    const bool comparison = (m & CHK_EL_COMPARISON) && !(m & CHK_EL_747);   // El. 747 waived it
    // A design strength that cannot hold marks the check as not computable
    // (Resistance_Ratio), which outweighs every computed value. The ratios
    // are judged with the record's others (_Judge); the unrounded U takes
    // the net's, the less favourable model's, before that.
    const double U_sigma = (m & CHK_EL_NORMAL) ? Resistance_Ratio(std::fabs(e[EXTREME_SIGMA_ABS][EXTREME_SIGMA]), r.f_yd) : 0;
    const double U_tau = (m & CHK_EL_SHEAR) ? Resistance_Ratio(std::fabs(e[EXTREME_TAU_ABS][EXTREME_TAU]), r.tau_Rd) : 0;
    const double U_v = comparison ? Resistance_Ratio(e[EXTREME_SIGMA_V][EXTREME_SIGMA_V_VALUE], r.sigma_v_Rd) : 0;
    const bool computed = U_sigma >= 0 && U_tau >= 0 && U_v >= 0;
    const double U_el = computed ? std::max({U_sigma, U_tau, U_v}) : -1.0;
    if (computed && U_el > c.U_unrounded) c.U_unrounded = U_el;
    if (!(Judged_Utilisation(U_el) > r.U_el) && computed) return;
    memcpy(r.extremes, e, sizeof e);
    r.U_sigma = U_sigma, r.U_tau = U_tau, r.U_v = U_v, r.U_el = U_el;
    c.U = computed ? std::max(c.U, U_el) : U_el;
    c.U_max = computed ? std::max(c.U_max, U_el) : U_el;
    if (!computed) c.U_unrounded = U_el;
    c.sigma_o = e[EXTREME_SIGMA_MAX][EXTREME_SIGMA] * 10, c.sigma_u = e[EXTREME_SIGMA_MIN][EXTREME_SIGMA] * 10;
    c.tau = std::fabs(e[EXTREME_TAU_ABS][EXTREME_TAU]) * 10;
    c.sigma_v = e[EXTREME_SIGMA_V][EXTREME_SIGMA_V_VALUE] * 10;
    c.model = LMV_MODEL_NET;
}

// The node values of the net: the strain iteration's limit state at its
// nodes, or the elastic stresses of a check that did not end plastic. A
// plastic check by partial internal forces reads no net.
static void _Node_Values(LMV_Call& c)
{
    PLO_Line_Table** kept = Get_Kept_Part_List();
    const bool limit_state = kept && *kept;
    if (!limit_state && (c.result & CHECK_PLASTIC)) return;
    const int flag = Line_Model_Type_For(c.request.words[REQUEST_SECTION_TYPE], 1) != 2 ? 1 : 0;
    const DWQB_Triangulation* tri = _Net(c, NET_NODES, flag, &NODE_TRIANGULATION);
    if (!tri) return;
    if (limit_state) {
        _Plastic_Node_Values_Step(c, tri, *kept);
    } else {
        const Verify_Forces& f = c.f;
        const DWQB_Forces forces = {{f.N, f.M_y * 100, f.M_z * 100, f.V_y, f.V_z, f.T_t * 100, f.B * 1e4, f.T_w * 100}};
        double min[3] = {0, 0, 0}, max[3] = {0, 0, 0};
        if (DWQB_Triangulation_Stresses_MinMax(tri, &forces, min, max) && _Stress_Text(c)) _Extreme_Lines(c, min, max);
        if (c.verification) _Take_Less_Favourable_Model(c, tri, forces);
        if (Get_Res_File_Output()) Write_Node_Stress_File(tri, "e.res", _Elastic_Node_Values, nullptr);
    }
}

// ---- strain-iteration text -------------------------------------------------------------------

static void _Line_Limit_Table(const LMV_Call& c, const DWQB_Triangulation* tri, const PLO_Line_Table* table)
{
    FILE* file = c.file;
    Para_Printf(file, "%sGrenzspannungen der Querschnittslinien (plast.) in N/mm╬/2╬r:\n", Protocol_Line_Prefix);
    for (int i = 0; i < table->count; ++i) {
        const int id = table->rows[i].line_id;
        double e0 = 0, e1 = 0, lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
        if (!Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(tri, id, &c.r.plo, table, &e0, &e1, lo, hi)) {
            Oli_Line_Calculation_Error(file, "");
            continue;
        }
        Para_Printf(file, "%s  %d:  ", Protocol_Line_Prefix, id);
        Para_Printf(file, "%s╬\\min╬r = %.2f,  %s╬\\max╬r = %.2f", "╠", lo[0] * 10, "╠", hi[0] * 10);
        Para_Printf(file, ",  %s = %.2f", "Í", hi[1] * 10);
        Para_Printf(file, ",  %s╬\\V,min╬r = %.2f,  %s╬\\V,max╬r = %.2f\n", "╠", lo[2] * 10, "╠", hi[2] * 10);
    }
}

static void _Limit_Extremes(const LMV_Call& c, uint32_t flags, double eps_min, double eps_max, const double lo[3],
                            const double hi[3])
{
    FILE* file = c.file;
    const char* p = Protocol_Line_Prefix;
    const char* stresses = "  %s╬\\min╬r = %.2f N/mm╬/2╬r,  %s╬\\max╬r = %.2f N/mm╬/2╬r\n";
    if (!(flags & PLO_NO_NORMAL_STRESSES)) {
        Para_Printf(file, "%sGrenzdehnungen des Querschnitts (plast.):", p);
        Para_Printf(file, "  %s╬\\min╬r = %.2f %s,  %s╬\\max╬r = %.2f %s\n", "¥", eps_min, "ë", "¥", eps_max, "ë");
        Para_Printf(file, "%sGrenznormalspannungen des Querschnitts (plast.):", p);
        Para_Printf(file, stresses, "╠", lo[0] * 10, "╠", hi[0] * 10);
    }
    if (!(flags & PLO_NO_SHEAR_STRESSES)) {
        Para_Printf(file, "%sGrenzschubspannungen des Querschnitts (plast.):", p);
        Para_Printf(file, stresses, "Í", lo[1] * 10, "Í", hi[1] * 10);
    }
    Para_Printf(file, "%sGrenzvergleichsspannungen des Querschnitts (plast.):", p);
    Para_Printf(file, "  %s╬\\V,min╬r = %.2f N/mm╬/2╬r,  %s╬\\V,max╬r = %.2f N/mm╬/2╬r\n", "╠", lo[2] * 10, "╠",
                hi[2] * 10);
}

static void _Load_Factor_Lines(const LMV_Call& c)
{
    FILE* file = c.file;
    const PLO_Result& r = c.r.plo;
    const char* p = Protocol_Line_Prefix;
    if (!(r.flags & PLO_NO_SHEAR_STRESSES)) {
        Para_Printf(file,
                    (r.flags & PLO_NO_NORMAL_STRESSES) ? "%smax. Lastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f"
                                                       : "%sLastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f",
                    p, "Í", r.f_tau);
        if (r.f_tau > 0) Para_Printf(file, "  ê  U╬\\%s,pl╬r = %.3f", "Í", Judged_Utilisation(1 / r.f_tau));
        Para_Printf(file, "\n");
    }
    if (!(r.flags & PLO_NO_NORMAL_STRESSES)) {
        Para_Printf(file, "%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f", p, "╠", r.f_pl);
        if (r.f_pl > 0) Para_Printf(file, "  ê  U╬\\%s,pl╬r = %.3f", "╠", Judged_Utilisation(1 / r.f_pl));
        Para_Printf(file, "\n");
    }
    if (!(r.flags & PLO_WITHOUT_WARPING)) {
        Para_Printf(file, "%sNachweis", p);
        if (r.flags & PLO_WITHOUT_SHEAR_ITERATION)
            Para_Printf(file, ": Ausnutzung (%s)", "ohne Iteration der Schubausnutzung");
    } else {
        // The bimoment the limit state leaves unbalanced, kNcm² to kNm². A
        // section free of warping has none to hold unless one is given.
        // An imbalance that rounds to 0 prints as 0.000, not -0.000.
        const bool free = (r.flags & PLO_WARPING_FREE) != 0;
        const double imbalance = (c.f.B * 1e4 * r.f_pl - r.B_R) * 0.0001;
        if (!free || std::fabs(c.f.B) > SHOWN_FORCE)
            Para_Printf(file, "%sVerwölbungsungleichgewicht: %sB = %.3f kNm╬/2╬r\n", p, "ú",
                        std::fabs(imbalance) < 0.0005 ? 0.0 : imbalance);
        Para_Printf(file, "%sNachweis: Ausnutzung (%s", p,
                    free ? "wölbfreier Querschnitt" : "ohne Verwölbungsgleichgewicht");
        if (r.flags & PLO_WITHOUT_SHEAR_ITERATION) Para_Printf(file, ", %s", "ohne Iteration der Schubausnutzung");
        Para_Printf(file, ")");
    }
    Para_Printf(file, ": U╬\\pl╬r = %.3f", r.U_pl);
    _Verdict(file, r.U_pl, "\n");
}

static void _Plastic_Text(LMV_Call& c, const PLO_Line_Table* table)
{
    const PLO_Result& r = c.r.plo;
    if (r.flags & PLO_RUN) {
        if (!(r.flags & PLO_NO_NORMAL_STRESSES) && c.level >= 2) {
            Para_Printf(c.file, "%sNulllinie der Grenzdehnungen (plast.):", Protocol_Line_Prefix);
            Para_Printf(c.file, "  y╬\\0╬r = %.2f cm,  z╬\\0╬r = %.2f cm,  %s = %.3f°\n", r.y0, r.z0, "║",
                        Degrees_Within_Turn(r.alpha_na, 3));
        }
        const DWQB_Triangulation* tri = _Net(c, NET_LIMITS, 1, nullptr);
        if (tri) {
            double eps_min = 0, eps_max = 0, lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
            if (!Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(tri, &r, table, &eps_min, &eps_max, lo, hi)) {
                Oli_Line_Calculation_Error(c.file, "");
            } else if (c.level >= 2) {
                _Limit_Extremes(c, r.flags, eps_min, eps_max, lo, hi);
            }
            if (c.level >= 2) _Line_Limit_Table(c, tri, table);
        }
    }
    if (r.flags & PLO_VALID) _Load_Factor_Lines(c);
}

// ---- partial-forces text ---------------------------------------------------------------------

// Items of one line, joined by ", " within a group; a new group opens with a
// line break and a tab.
struct Text_Line {
    FILE* file;
    bool any;        // something written on the part's line
    bool in_group;   // something written in the current group
};

static void _Item(Text_Line& t)
{
    if (t.in_group) Para_Printf(t.file, ", ");
    t.in_group = t.any = true;
}

static void _New_Group(Text_Line& t)
{
    if (t.any) Para_Printf(t.file, "\n%s ╬t", Protocol_Line_Prefix);
    t.in_group = false;
}

struct Flange_Values {
    const char* title;   // "Obergurt", "Untergurt"
    const char* index;   // "O", "U"
    double V, Mxp, MSa, N_max, N_min, U_tau, U_MS, rho;
};

static void _Flange_Text(FILE* file, const TSV_Result& t, const Flange_Values& g)
{
    if (!(_Shown(g.V) || _Shown(g.Mxp) || _Shown(g.MSa) || _Shown(g.N_max) || _Shown(g.N_min))) return;
    Para_Printf(file, "%s%s: ╬t", Protocol_Line_Prefix, g.title);
    Text_Line line = {file, false, false};
    if (_Shown(g.V)) _Item(line), Para_Printf(file, "Querkraft V╬\\%s╬r = %.2lf kN", g.index, g.V);
    if (_Shown(g.Mxp)) _Item(line), Para_Printf(file, "Torsion T╬\\p%s╬r = %.2lf kNm", g.index, g.Mxp * 0.01);
    if (g.U_tau > SHOWN) {
        _Item(line);
        Para_Printf(file, "Schubspg. Í╬\\%s╬r = %.2lf N/mm²", g.index, g.U_tau * t.tau_R * 10);
        Para_Printf(file, "  ê  U╬\\Í,%s╬r = %.3lf", g.index, g.U_tau);
    }
    if (_Shown(g.MSa)) {
        _New_Group(line);
        _Item(line);
        Para_Printf(file, "Gurtbiegung M╬\\╠,%s╬r = %.2lf kNm, ", g.index, g.MSa * 0.01);
        if (g.U_MS > SHOWN) {
            Para_Printf(file, "Biegespannung ╠╬\\%s╬r = %.2lf N/mm²", g.index, g.rho * g.U_MS * t.fy * 10);
            Para_Printf(file, "  ê  U╬\\╠,%s╬r = %.3lf", g.index, g.U_MS);
        } else {
            Para_Printf(file, "keine weitere Lastaufnahme möglich %s", Oli_Mark_Error());
        }
    }
    if (_Shown(g.N_max) || _Shown(g.N_min)) {
        _New_Group(line);
        _Item(line);
        Para_Printf(file, "Grenznormalkräfte N╬\\max,%s╬r = %.2lf kN, N╬\\min,%s╬r = %.2lf kN", g.index, g.N_max,
                    g.index, g.N_min);
    }
    Para_Printf(file, "\n");
}

static void _Web_Text(FILE* file, const TSV_Result& t)
{
    if (!(_Shown(t.V_s) || _Shown(t.Mxp_s) || _Shown(t.Ns_max) || _Shown(t.Ns_min))) return;
    Para_Printf(file, "%sSteg: ╬t", Protocol_Line_Prefix);
    Text_Line line = {file, false, false};
    if (_Shown(t.V_s)) _Item(line), Para_Printf(file, "Querkraft V╬\\S╬r = %.2lf kN", t.V_s);
    if (_Shown(t.Mxp_s)) _Item(line), Para_Printf(file, "Torsion T╬\\pS╬r = %.2lf kNm", t.Mxp_s * 0.01);
    if (t.U_tau_s > SHOWN) {
        _Item(line);
        Para_Printf(file, "Schubspg. Í╬\\S╬r = %.2lf N/mm²  ê  U╬\\Í,S╬r = %.3lf", t.U_tau_s * t.tau_R * 10, t.U_tau_s);
    }
    if (_Shown(t.Ns_max) || _Shown(t.Ns_min)) {
        _New_Group(line);
        _Item(line);
        Para_Printf(file, "Grenznormalkräfte N╬\\max,S╬r = %.2lf kN, N╬\\min,S╬r = %.2lf kN", t.Ns_max, t.Ns_min);
    }
    Para_Printf(file, "\n");
}

// M_z is carried by the flanges' lateral bending (the plate lines above,
// which the shortest list leaves out): the line of its utilisation.
static void _Lateral_Bending_Text(FILE* file, const TSV_Result& t)
{
    if (!(_Shown(t.MSa_o) || _Shown(t.MSa_u))) return;
    Para_Printf(file, "%sGurtbiegung: ╬tM╬\\z╬r = %.2lf kNm", Protocol_Line_Prefix, (t.MSa_o + t.MSa_u) * 0.01);
    Para_Printf(file, "  ê  U╬\\MS╬r = %.3lf\n", t.U_MS);
}

static void _Main_Bending_Text(FILE* file, const TSV_Result& t)
{
    if (!(_Shown(t.N) || _Shown(t.My_s))) return;
    Para_Printf(file, "%sHauptbieg.: ╬t", Protocol_Line_Prefix);
    // the limits stand in a line of their own below the force, as the limits
    // of the flanges and the web do: one line of the force and its limits
    // with its utilisation does not fit between the tab and the line end
    if (_Shown(t.N)) {
        Para_Printf(file, "N = %.2lf kN", t.N);
        if (_Shown(t.N_max) || _Shown(t.N_min))
            Para_Printf(file, "\n%s ╬tGrenznormalkräfte N╬\\max╬r = %.2lf kN, N╬\\min╬r = %.2lf kN", Protocol_Line_Prefix,
                        t.N_max, t.N_min);
        if (t.U_N > SHOWN) Para_Printf(file, "  ê  U╬\\N╬r = %.3lf", t.U_N);
    }
    if (_Shown(t.My_s)) {
        if (_Shown(t.N)) Para_Printf(file, "\n%s ╬t", Protocol_Line_Prefix);
        Para_Printf(file, "M╬\\y╬r = %.2lf kNm", t.My_s * 0.01);
        if (_Shown(t.Ms_max) || _Shown(t.Ms_min)) {
            Para_Printf(file, "\n%s ╬tGrenzmomente M╬\\y,max╬r = %.2lf kNm, M╬\\y,min╬r = %.2lf kNm",
                        Protocol_Line_Prefix, t.Ms_max * 0.01, t.Ms_min * 0.01);
            if (t.U_My > SHOWN) Para_Printf(file, "  ê  U╬\\My╬r = %.3lf", t.U_My);
        } else {
            Para_Printf(file, ", keine weitere Lastaufnahme möglich %s", Oli_Mark_Error());
        }
    }
    Para_Printf(file, "\n");
}

static void _Partial_Forces_Text(const LMV_Call& c)
{
    FILE* file = c.file;
    const TSV_Result& t = c.r.tsv;
    _Tabs(PART_TAB);
    if (c.level != 1) {
        Para_Printf(file, "%szul. Normal-/Schubspannung: ╠╬\\x,Rd╬r = %.1lf N/mm²,  Í╬\\Rd╬r = %.1lf N/mm²\n",
                    Protocol_Line_Prefix, t.fy * 10, t.tau_R * 10);
        _Flange_Text(file, t, {"Obergurt", "O", t.V_o, t.Mxp_o, t.MSa_o, t.No_max, t.No_min, t.U_tau_o, t.U_MS_o, t.rho_o});
        _Flange_Text(file, t, {"Untergurt", "U", t.V_u, t.Mxp_u, t.MSa_u, t.Nu_max, t.Nu_min, t.U_tau_u, t.U_MS_u, t.rho_u});
        _Web_Text(file, t);
    }
    if (c.level == 1) _Lateral_Bending_Text(file, t);
    _Main_Bending_Text(file, t);
    Para_Printf(file, "%sGesamt (ggf. aus Laststeigerung): max U = %.3lf", Protocol_Line_Prefix, t.U);
    _Verdict(file, t.U, "\n");
    Para_ClearTabs();
}

// ---- elastic text ------------------------------------------------------------------------------

static void _Point_Line(FILE* file, const char* what, const double* e, double tau_sign)
{
    Para_Printf(file,
                "%s%s ╬tbei y = %.1lf mm, z = %.1lf mm: ╬t╠╬\\x╬r = %.2lf N/mm², Í = %.2lf N/mm², ╠╬\\v╬r = %.2lf N/mm²\n",
                Protocol_Line_Prefix, what, e[EXTREME_Y] * 10, e[EXTREME_Z] * 10, e[EXTREME_SIGMA] * 10,
                tau_sign * e[EXTREME_TAU] * 10, e[EXTREME_SIGMA_V_VALUE] * 10);
}

static void _Extreme_Point_Lines(const LMV_Call& c)
{
    FILE* file = c.file;
    const double(*e)[EXTREME_VALUES] = c.r.extremes;
    Para_SetIndent(Para_GetIndent() + INDENT);
    const double tabs[2] = {9.0, 35.0};
    Para_SetTabs(TAB_UNIT_CM, nullptr, tabs, 2);
    if (c.section->type != 1 && c.section->type != 10) {
        if (_Shown(e[EXTREME_SIGMA_MAX][EXTREME_SIGMA] * 10)) _Point_Line(file, "max ╠╬\\x╬r", e[EXTREME_SIGMA_MAX], 1);
        if (_Shown(e[EXTREME_SIGMA_MIN][EXTREME_SIGMA] * 10)) _Point_Line(file, "min ╠╬\\x╬r", e[EXTREME_SIGMA_MIN], 1);
        const double t_max = std::fabs(e[EXTREME_TAU_MAX][EXTREME_TAU]), t_min = std::fabs(e[EXTREME_TAU_MIN][EXTREME_TAU]);
        if (t_max >= t_min) {
            if (_Shown(t_max * 10)) _Point_Line(file, "max Í", e[EXTREME_TAU_MAX], 1);
        } else if (_Shown(t_min * 10)) {
            _Point_Line(file, "max Í", e[EXTREME_TAU_MIN], -1);
        }
        _Point_Line(file, "max ╠╬\\v╬r", e[EXTREME_SIGMA_V], 1);
    }
    Para_SetIndent(Para_GetIndent() - INDENT);
}

static void _Elastic_Text(const LMV_Call& c)
{
    FILE* file = c.file;
    const Section_Check_Result& r = c.r;
    const bool sigma = r.U_sigma > SHOWN, tau = r.U_tau > SHOWN, detail = c.level != 1;
    const double f_yd = r.f_yd * 10, tau_Rd = r.tau_Rd * 10, sigma_v_Rd = r.sigma_v_Rd * 10;
    if (detail) {
        _Extreme_Point_Lines(c);
        Para_Printf(file, "%szul. %s%sVergleichsspannung: ", Protocol_Line_Prefix, sigma ? "Normal-, " : "",
                    tau ? "Schub-, " : "");
        if (sigma) Para_Printf(file, "╠╬\\x,Rd╬r = %.1lf N/mm²,  ", f_yd);
        if (tau) Para_Printf(file, "Í╬\\Rd╬r = %.1lf N/mm²,  ", tau_Rd);
        Para_Printf(file, "╠╬\\v,Rd╬r = %.1lf N/mm²\n", sigma_v_Rd);
    }
    _Tabs(CHECK_TAB);
    Para_Printf(file, "%sNachweis: ", Protocol_Line_Prefix);
    if (detail && sigma) {
        const double s = std::fabs(r.extremes[EXTREME_SIGMA_ABS][EXTREME_SIGMA]) * 10;
        Para_Printf(file, "╬tmax |╠╬\\x╬r| = %.2lf N/mm²  %s  ╠╬\\x,Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r = %.3lf", s,
                    Judged_Compare_Sign(s, f_yd), f_yd, r.U_sigma);
        _Verdict(file, r.U_sigma, "\n");
    }
    if (detail && tau) {
        const double t = std::fabs(r.extremes[EXTREME_TAU_ABS][EXTREME_TAU]) * 10;
        Para_Printf(file, "╬tmax Í = %.2lf N/mm²  %s  Í╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\Í╬r = %.3lf", t, Judged_Compare_Sign(t, tau_Rd),
                    tau_Rd, r.U_tau);
        _Verdict(file, r.U_tau, "\n");
    }
    const double sv = r.extremes[EXTREME_SIGMA_V][EXTREME_SIGMA_V_VALUE] * 10;
    Para_Printf(file, "╬t╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U╬\\╠%s╬r = %.3lf", sv,
                Judged_Compare_Sign(sv, sigma_v_Rd), sigma_v_Rd, (sigma || tau) && detail ? "v" : "", r.U_v);
    _Verdict(file, r.U_v, "\n");
    if ((sigma || tau) && detail) {
        Para_Printf(file, "╬tGesamt: U╬\\╠╬r = %.3lf", r.U_el);
        _Verdict(file, r.U_el, "\n");
    }
    // Where the section has two models, the one whose stresses the lines show.
    if (c.model == LMV_MODEL_GIVEN)
        Para_Printf(file, "%smaßgebende Spannungen: Linienmodell mit den vorgegebenen Querschnittswerten\n",
                    Protocol_Line_Prefix);
    else if (c.model == LMV_MODEL_NET)
        Para_Printf(file, "%smaßgebende Spannungen: %s\n", Protocol_Line_Prefix, Line_Model_Net_Caption());
    Para_ClearTabs();
}

// ---- end of the check ---------------------------------------------------------------------------

static void _Method_Text(const LMV_Call& c)
{
    const uint32_t method = c.r.final_method;
    if (!(c.result & CHECK_PLASTIC) && c.level != 1) {
        const double(*e)[EXTREME_VALUES] = c.r.extremes;
        const double s = std::max(std::fabs(e[EXTREME_SIGMA_MIN][EXTREME_SIGMA]), std::fabs(e[EXTREME_SIGMA_MAX][EXTREME_SIGMA]));
        const double t = std::max(std::fabs(e[EXTREME_TAU_MIN][EXTREME_TAU]), std::fabs(e[EXTREME_TAU_MAX][EXTREME_TAU]));
        Para_Printf(c.file, "%selastische Spannungen: ", Protocol_Line_Prefix);
        Para_Printf(c.file, "max |╠╬\\x╬r| = %.2lf N/mm²,  max Í = %.2lf N/mm²", s * 10, t * 10);
        Para_Printf(c.file, ",  max ╠╬\\v╬r = %.2lf N/mm²\n", e[EXTREME_SIGMA_V][EXTREME_SIGMA_V_VALUE] * 10);
    }
    Para_ClearTabs();
    if (method & CHK_TSV) _Partial_Forces_Text(c);
    else if (!(method & CHK_PLO)) _Elastic_Text(c);
}

static void _CT_Line(FILE* file, const char* label, double U, int tube)
{
    Para_Printf(file, "╬t%s%s", tube ? "" : label, "Ausnutzung U╬\\c/t╬r");
    Para_Printf(file, " = %.3lf", U);
    Para_Printf(file, "  %s  1  %s╬r\n", _Sign(U, 1), Protocol_Verdict_Mark(U));
}

static void _CT_Text(const LMV_Call& c)
{
    if (!(c.U_ct_out > SHOWN_CT || c.U_ct_int > SHOWN_CT)) return;
    FILE* file = c.file;
    if (c.level >= 2) CT_Print_Line_Model_Parts(file, &c.r.classification);
    _Tabs(CT_TAB);
    if (c.level == 1) {
        // The class whose limits the figures take, named in the short list too.
        Para_Printf(file, "%sc/t-Verhältnis", Protocol_Line_Prefix);
        if (c.r.class_code >= 0) Para_Printf(file, " bzgl. Q-Klasse %d", c.r.class_code + 1);
        Para_Printf(file, ": ");
    } else {
        Para_AddSpace(INDENT);
        Para_Printf(file, "%sc/t-Verhältnis", Protocol_Line_Prefix);
        if (c.r.class_code >= 0) Para_Printf(file, " bzgl. Q-Klasse %d:\n", c.r.class_code + 1);
        else Para_Printf(file, ": ");
    }
    if (c.U_ct_out > SHOWN_CT) _CT_Line(file, "einseitig gestützt: ", c.U_ct_out, c.tube);
    if (c.U_ct_int > SHOWN_CT) _CT_Line(file, "beidseitig gestützt: ", c.U_ct_int, c.tube);
    if (c.U_ct_out > SHOWN_CT && c.U_ct_int > SHOWN_CT && c.U_ct_max > SHOWN_CT && c.level != 1)
        _CT_Line(file, "gesamt: ", c.U_ct_max, c.tube);
    Para_ClearTabs();
}

// The text after the check; false on the early returns (no plastic bit added).
static bool _End_Text(const LMV_Call& c)
{
    FILE* file = c.file;
    const char* p = Protocol_Line_Prefix;
    const uint32_t method = c.r.final_method;
    if (c.result & CHECK_FAILURE) {
        Para_Printf(file, "%sDer Querschnitt kann nicht nachgewiesen werden %s\n", p, Oli_Mark_Error());
        return false;
    }
    if (c.mode > 0 && !(method & CHK_PLASTIC_METHODS)) {
        Para_Printf(file, "%sDer Querschnitt kann plastisch nicht nachgewiesen werden", p);
        if (method & CHK_ELASTIC_CHECKS) Para_Printf(file, " %s", Oli_Mark_Error());
        Para_Printf(file, "\n");
        if (!(method & CHK_ELASTIC_CHECKS)) return false;
    }
    if (!c.verification) {
        Para_Printf(file, "%s", p);
        if (c.result & CHECK_PLASTIC) {
            if (c.level > 0) Para_Printf(file, "plastisches Grenzmoment: ");
            Para_Printf(file, "M╬\\pl,N,Q╬r = %.2lf kNm\n", c.M_pl);
        }
        return false;
    }
    if (c.level == 0 && (c.U > SHOWN || c.U_ct_max > SHOWN)) {
        Para_Printf(file, "%s", p);
        if (c.U > SHOWN) {
            Para_Printf(file, "U╬\\╠╬r = %.3lf", c.U);
            Para_Printf(file, "  %s  1  %s╬r", _Sign(c.U, 1), Protocol_Verdict_Mark(c.U));
        }
        if (c.U_ct_max > SHOWN) {
            Para_Printf(file, "%sU╬\\c/t╬r = %.3lf", c.U > SHOWN ? ",  " : "", c.U_ct_max);
            Para_Printf(file, "  %s  1  %s╬r", _Sign(c.U_ct_max, 1), Protocol_Verdict_Mark(c.U_ct_max));
        }
        Para_Printf(file, "\n");
    } else if (c.level > 0) {
        _Method_Text(c);
        _CT_Text(c);
    }
    return true;
}

// ---- completion -----------------------------------------------------------------------------

static void _Round_Down(double* U)
{
    *U = Judged_Utilisation(*U);
}

// Every utilisation of the call judged by the one rule (Judged_Utilisation):
// once the check has formed them, before a line prints one, and again for
// those the net's model or the halving of c/t replaced. U_unrounded keeps U
// before it for the call's record.
static void _Judge(LMV_Call& c)
{
    const uint32_t method = c.r.final_method;
    if (method & CHK_TSV) {
        TSV_Result& t = c.r.tsv;
        for (double* U : {&t.U_tau, &t.U_tau_o, &t.U_tau_u, &t.U_tau_s, &t.U_MS, &t.U_MS_o, &t.U_MS_u, &t.U_N, &t.U_My, &t.U})
            _Round_Down(U);
    } else if (method & CHK_PLO) {
        _Round_Down(&c.r.plo.U_pl);
    } else {
        for (double* U : {&c.r.U_sigma, &c.r.U_tau, &c.r.U_v, &c.r.U_el}) _Round_Down(U);
    }
    for (double* U : {&c.U_ct_int, &c.U_ct_out, &c.U, &c.U_ct_max, &c.U_max}) _Round_Down(U);
}

static void _Complete(LMV_Call& c)
{
    const double* d = c.section->start;
    Halve_CT_Utilisations(c.section->type, d[0], d[1], d[6], &c.U_ct_int, &c.U_ct_out, &c.U_ct_max);
    if (c.section->type == 9 && 10 * d[2] < 10 * d[1] + 5 * d[6] - 0.001) c.U_ct_out = 0;
    _Judge(c);
}

static void _Outputs(LMV_Call& c, double* U_max, double* U, double* U_ct, double* sigma_1, double* sigma_2,
                     double* tau, double* sigma_v, double* M_pl)
{
    const bool v = c.verification != 0;
    _Set(U_max, v ? c.U_max : 0);
    _Set(U, v ? c.U : 0);
    c.out->U = v && U ? c.U : 0;
    c.out->U_unrounded = v && U ? Unrounded_Utilisation(c.U, c.U_unrounded) : 0;
    _Set(U_ct, v ? c.U_ct_max : 0);
    _Set(sigma_1, v ? std::max(c.sigma_o, c.sigma_u) : 0);
    _Set(sigma_2, v ? std::min(c.sigma_o, c.sigma_u) : 0);
    _Set(tau, v ? c.tau : 0);
    _Set(sigma_v, v ? c.sigma_v : 0);
    _Set(M_pl, c.M_pl);
    // What the caller did not ask for counts as 0 in the print list.
    if (!U) c.U = 0;
    if (!U_ct) c.U_ct_int = c.U_ct_out = c.U_ct_max = 0;
}

// Ends the call: the kept lists are freed when the keep switch was off before.
static int _Leave(int previous_keep, int result)
{
    if (!previous_keep) Forget_Kept_Results();
    Set_Keep_Results(previous_keep);
    return result;
}

// A line model free of warping (Line_Model_Warping_Free: I_omega = 0 of a box
// whose walls have b_m/t_f = h_m/t_w, of an angle or a tee) has no warping
// stress for a given T_omega or B: sigma_w = B omega/I_omega and tau_w =
// T_omega S_omega/(I_omega t) vanish with omega, and the check would pass
// them at the utilisation of the other forces. Such a combination is not
// verified on the model: the line says which forces were left out, standard
// error once. True when refused.
static bool _Warping_Not_Carried(const LMV_Call& c)
{
    const bool T_w = c.f.T_w != 0, B = c.f.B != 0;
    if (!c.verification || !(T_w || B)) return false;
    if (Model_Warping_Rule(WARPING_TEST_LENGTH_CM) == WARPING_CARRIED) return false;
    const char* forces = T_w && B ? "T╬\\ð╬r, B" : T_w ? "T╬\\ð╬r" : "B";
    if (c.file)
        Para_Printf(c.file, "%snicht berücksichtigt: %s (Linienmodell ohne Wölbwiderstand)  ê  kein Nachweis %s\n",
                    Protocol_Line_Prefix, forces, Oli_Mark_Error());
    Road_Result_Refuse(c.out, "nicht berücksichtigt: %s (Linienmodell ohne Wölbwiderstand, I_omega = 0), kein Nachweis",
                       T_w && B ? "T_omega, B" : T_w ? "T_omega" : "B");
    QUBReport("Nachweis: %s", c.out->refusal);
    return true;
}

static void _Not_Described(const LMV_Call& c)
{
    if (c.file)
        Para_Printf(c.file, "%sDer Querschnitt kann nicht nachgewiesen werden %s\n", Protocol_Line_Prefix,
                    Oli_Mark_Error());
    _Refuse(c, "Querschnitt nicht beschreibbar, nicht nachgewiesen");
}

int Verify_Line_Model_Section(Profile_Description* section, const Line_Model_Options* options,
                              int verification, double gamma_M, int tube, double N, double M_y,
                              double M_z, double V_y, double V_z, double T_t, double T_w, double B,
                              double* U_max, double* U, double* U_ct, double* sigma_1,
                              double* sigma_2, double* tau, double* sigma_v, double* M_pl,
                              FILE* file, int level, Road_Result* record)
{
    static const Line_Model_Options NO_OPTIONS = {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    const Line_Model_Options* o = options ? options : &NO_OPTIONS;
    Road_Result own{};
    LMV_Call c = {};
    c.out = record ? record : &own;
    *c.out = Road_Result{};
    c.mode = o->word[LMV_MODE] <= 0 ? 0 : (o->word[LMV_MODE] == 1 ? 1 : 2);
    c.verification = verification, c.tube = tube, c.level = level, c.file = file, c.section = section;
    c.f = {N, M_y, M_z, V_y, V_z, T_t, T_w, B};
    for (double* p : {U_max, U, U_ct, sigma_1, sigma_2, tau, sigma_v, M_pl}) _Set(p, 0);

    const int previous_keep = Set_Keep_Results(1);
    c.request.words[REQUEST_MODE] = -1;
    c.request.words[REQUEST_SECTION_TYPE] = -1;
    c.request.words[7] = REQUEST_PRESET_WORD_7;
    if (!section || !ProfDesc_Section_Request(section, 0.5, &c.request, &c.data, c.name)) {
        _Not_Described(c);
        return _Leave(previous_keep, 0);
    }
    c.request.words[REQUEST_MODE] = REQUEST_LINE_MODEL_BUILT;
    _Write_Code_Words(c, o);
    if (!_Prepare_Method(c)) return _Leave(previous_keep, 0);
    c.asked_request = c.request;
    c.asked_data = c.data;
    if (file && level > 0) _Heading(c);

    c.result = Check_Cross_Section_Entry(PAIR_EN_STEEL, N, V_y, V_z, T_t, M_y, M_z, T_w, B, &c.request, c.name,
                                         &c.data, gamma_M, &c.sigma_o, &c.sigma_u, &c.tau, &c.sigma_v, &c.sigma_eq,
                                         &c.M_pl, &c.U_ct_int, &c.U_ct_out, &c.U, 0, 1, nullptr, nullptr, &c.r);
    if (!(c.result & CHECK_MADE)) {
        if (file) Para_Printf(file, "%sNachweis wurde nicht geführt\n", Protocol_Line_Prefix);
        _Refuse(c, "Linienmodell des Querschnitts nicht erstellt, nicht nachgewiesen");
        return _Leave(previous_keep, 0);
    }
    if (_Warping_Not_Carried(c)) return _Leave(previous_keep, 0);
    c.U_ct_max = c.r.U_ct_max;
    c.U_max = c.r.U_max;
    c.U_unrounded = c.U;
    _Judge(c);
    _Node_Values(c);

    const int result = (int)c.result;
    const bool fallback = c.mode > 0 && !(c.result & CHECK_PLASTIC) && (c.r.final_method & CHK_ELASTIC_CHECKS);
    const int plastic_fallback = fallback ? (int)CHECK_PLASTIC : 0;
    _Leave(previous_keep, 0);
    _Complete(c);
    _Outputs(c, U_max, U, U_ct, sigma_1, sigma_2, tau, sigma_v, M_pl);
    if (file && !_End_Text(c)) return result;
    return result | plastic_fallback;
}
