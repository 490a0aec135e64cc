// plo.cpp - strain iteration (Dehnungsiteration).
// For a shear factor f every line's yield strength is reduced by
// sqrt(1 - (f U_tau)^2), U_tau the line's shear utilisation under the actual
// forces; lambda(f) is the limit load factor of the normal-stress forces on
// the reduced model. The common load factor is the root of g(f) = f - lambda(f):
// lambda falls as f grows, so g rises from -lambda(0) and the root is the
// largest factor that both shear and normal stresses allow.
// The limit load factor scales N, M_y, M_z and the bimoment B together. With
// warping equilibrium the warping is a fourth freedom of the strain and the
// limit stresses keep the given B, an internal force of the member like the
// others (EN 1993-1-1 6.2.7(2), (4)); without it the strain stays plane and
// the bimoment of the limit stresses is free (printed as the warping
// imbalance). Under N, M_y and M_z together the plane-section optimum of an I
// bends its two flanges about z unequally, which is a bimoment: holding B = 0
// makes both flanges share M_z, and the factor is the lower one.
#include "verify/plo.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "dwqb/dwqb_model.h"
#include "dwqb/dwqb_tsg.h"
#include "lib/memhelp.h"
#include "lib/ptrarr.h"
#include "platform/qeltwin.h"
#include "profile/proftable.h"
#include "verify/brent.h"
#include "verify/plasticword.h"
#include "verify/tsvplate.h"
#include "xmasque/xm_curve.h"
#include "xmasque/xm_integrate.h"
#include "xmasque/xm_limit.h"
#include "xmasque/xm_model.h"
#include "xmasque/xm_state.h"
#include "xmasque/xmasque.h"

static const double H_MAX = 0.9999995;
static const int MAX_SHEAR_TRIALS = 30;

// ---- preparation ---------------------------------------------------------------------------

int PLO_Prepare_Section(const PLO_Options* options, const Section_Request* request,
                        Section_Check_Data* data, const char* name)
{
    if (!Line_Model_Outline_Mode() || !request || !data || !name) return PLASTIC_PREPARE_REFUSED;
    float* block = Get_PLO_Method_Block(request, data);
    memset(block, 0, PLO_BLOCK_WORDS * sizeof(float));
    const int type = request->words[REQUEST_SECTION_TYPE];
    if (type != SECTION_IMPORTED) {
        const int family = request->words[REQUEST_NAME_OPTIONS] > 0
                               ? Profile_Family_Code(Section_Name_Designation(name))
                               : type;
        if (family == 11 || family == 12) return PLASTIC_PREPARE_REFUSED;
    }
    const PLO_Options none = {0, 0, 0, 0, 0};
    const PLO_Options* o = options ? options : &none;
    const float values[PLO_BLOCK_WORDS] = {1.0f, 1.0f, (float)o->tolerance, (float)o->eps_u, (float)o->hardening,
                             (float)o->start};
    memcpy(block, values, sizeof values);
    Set_PLO_Method_Word(request, data, ((uint32_t)o->option & 0xFFFFF) | PLASTIC_METHOD_PREPARED);
    return PLO_PREPARED;
}

// ---- model and limit state -----------------------------------------------------------------

Querschnitt* Get_DWQB_PLO_TSG_Querschnitt(const DWQB_Plastic_Law* law,
                                          const TSG_Part_Forces_Result* part_forces, double factor)
{
    Querschnitt* model = DWQB_Get_Plastic_Section(law);
    if (!model) return nullptr;
    if (part_forces) {
        const double eps_u = law->eps_u > 0 ? law->eps_u : 150.0;
        for (int i = 0; i < part_forces->count; ++i) {
            const TSG_Line_Result& row = part_forces->rows[i];
            Spannungsdehnungslinie* line = XM_Find_Stress_Strain_Line(model, row.line_id);
            if (!line) {
                QUBConsolePrintf(stderr, "*** Get_DWQB_PLO_TSG_Querschnitt: Linie %d nicht gefunden !!!\n",
                                 row.line_id);
                continue;
            }
            const double h = std::fmin(std::fmax(factor * row.U, 0.0), H_MAX);
            XM_Law_Parameters params;
            if (!XM_Steel_Law_Parameters(10 * law->E, 10 * law->f_y * std::sqrt(1 - h * h), eps_u,
                                         law->hardening * 10 * law->f_y * 1000 / eps_u, &params) ||
                !XM_Set_Line_Parameters(model, line, &params))
                return model;
        }
    }
    XM_Analysis_Options options;
    if (XM_Get_Analysis_Options(model, &options)) {
        options.value = law->option_value;
        if (law->option_value > 0) options.flags |= XM_OPTION_RESIDUAL;
        else options.flags &= ~XM_OPTION_RESIDUAL;
        XM_Set_Analysis_Options(model, &options);
    }
    return model;
}

// ---- the zero trial kept ---------------------------------------------------------------------

// The limit state of a trial without shear reduction and without start state
// (the shear iteration's first, lambda_0), kept while the caller asks: the
// quiet check of the outline's probe under the normal forces alone and the
// check itself begin with the same trial, on the same engine model. It is
// taken again only where everything the engine reads for it is the same to
// the bit: the target and options of the call, the engine's module switches,
// and the model itself (its placement and options, every node, every group
// with its edges, plane and factors, every law). The engine is deterministic
// in these, so the kept state is the one it would compute again.
static bool s_keep_zero_trials = false;
static bool s_zero_kept = false;
static std::vector<unsigned char> s_zero_key;
static XM_Limit_Result s_zero_result;
static int s_zero_return = 0;
static int s_zero_reused = 0;

void PLO_Keep_Zero_Trials(int on)
{
    s_keep_zero_trials = on != 0;
    s_zero_kept = false;
    s_zero_key.clear();
}

int PLO_Zero_Trials_Reused(void)
{
    return s_zero_reused;
}

static void _Put(std::vector<unsigned char>* key, const void* data, size_t size)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    key->insert(key->end(), bytes, bytes + size);
}

template <typename T>
static void _Put_Value(std::vector<unsigned char>* key, const T& value)
{
    _Put(key, &value, sizeof value);
}

static void _Put_Node(std::vector<unsigned char>* key, const Querschnittsknoten* node)
{
    _Put_Value(key, node != nullptr);
    if (!node) return;
    _Put_Value(key, node->y);
    _Put_Value(key, node->z);
}

// A line's law: its parameters and pre-strain and (one level, as the
// integration takes it) its base line's. Not its prepared segments: the
// engine prepares them from the parameters where they changed, and what an
// earlier preparation left there is no input.
static void _Put_Law(std::vector<unsigned char>* key, const Spannungsdehnungslinie* line,
                     bool with_base = true)
{
    _Put_Value(key, line != nullptr);
    if (!line) return;
    const XM_Law_Parameters& p = line->params;
    for (double v : {p.betaD, p.betaZ, p.epsD, p.epsZ, p.epsu, p.epsV, p.exponent, p.steigung,
                     p.pre_curvature, p.pre_angle, p.residual_ratio, p.softening_ratio})
        _Put_Value(key, v);
    _Put_Value(key, line->type);
    _Put_Value(key, line->base_factor);
    const XM_Law_Work_Area& w = line->work;
    for (double v : {w.pre_strain.angle, w.pre_strain.strain, w.pre_strain.curvature, w.pre_strain.warping})
        _Put_Value(key, v);
    _Put_Value(key, with_base && line->base != nullptr && line->base != line);
    if (with_base && line->base && line->base != line) _Put_Law(key, line->base, false);
}

// Everything XM_Limit_Load_Iteration reads for a call, as bytes.
static void _Engine_Key(const Querschnitt* model, const double target[4], double start,
                        const XM_Solver_Options* options, const XM_Limit_Result* out, int flags,
                        std::vector<unsigned char>* key)
{
    key->clear();
    for (int i = 0; i < 4; ++i) _Put_Value(key, target[i]);
    _Put_Value(key, start);
    _Put_Value(key, flags);
    _Put_Value(key, options != nullptr);
    if (options) {
        _Put_Value(key, options->tolerance);
        _Put_Value(key, options->max_evaluations);
    }
    for (double v : {out->state.angle, out->state.strain, out->state.curvature, out->state.warping,
                     out->resultants[0], out->resultants[1], out->resultants[2], out->resultants[3],
                     out->residual, out->load_factor, out->utilisation})
        _Put_Value(key, v);
    _Put_Value(key, out->evaluations);
    _Put_Value(key, out->status);
    // The engine's switches.
    _Put_Value(key, XM_Get_Mode_Flags());
    _Put_Value(key, XM_Get_Pre_Strain_Scale());
    double factors[4] = {0, 0, 0, 0};
    _Put_Value(key, XM_Get_Resultant_Factors(factors) != nullptr);
    for (double v : factors) _Put_Value(key, v);
    XM_Law_Modification m;
    XM_Get_Law_Modification(&m);
    for (double v : {m.threshold, m.compression_strain_factor, m.compression_stress_factor,
                     m.compression_tangent_factor, m.tension_strain_factor, m.tension_stress_factor,
                     m.tension_tangent_factor})
        _Put_Value(key, v);
    _Put_Value(key, m.flags);
    // The model.
    const XM_Placement& pl = model->placement;
    for (double v : {pl.y0, pl.z0, pl.angle}) _Put_Value(key, v);
    _Put_Value(key, model->options.flags);
    _Put_Value(key, model->options.reserved);
    _Put_Value(key, model->options.value);
    _Put_Value(key, model->reserved_limit);
    for (double v : model->limit_spare) _Put_Value(key, v);
    const int nodes = XM_Count_Nodes(model);
    _Put_Value(key, nodes);
    for (int i = 0; i < nodes; ++i) _Put_Node(key, XM_Get_Node(model, i));
    const int lines = XM_Count_Stress_Strain_Lines(model);
    _Put_Value(key, lines);
    for (int i = 0; i < lines; ++i) _Put_Law(key, XM_Get_Stress_Strain_Line(model, i));
    const int groups = XM_Count_Groups(model);
    _Put_Value(key, groups);
    for (int i = 0; i < groups; ++i) {
        const Querschnittsgruppe* g = XM_Get_Group(model, i);
        _Put_Value(key, g != nullptr);
        if (!g) continue;
        _Put_Value(key, g->type);
        _Put_Law(key, g->line);
        _Put_Node(key, g->centre);
        _Put_Value(key, g->radius);
        _Put_Value(key, g->factor_flags);
        _Put_Value(key, g->factor);
        const XM_Strain_Plane& sp = g->strain_plane;
        for (double v : {sp.strain, sp.curvature_y, sp.curvature_z}) _Put_Value(key, v);
        _Put_Value(key, sp.flags);
        const int members = g->members ? PtrArr_Count(g->members) : 0;
        _Put_Value(key, members);
        for (int k = 0; k < members; ++k) {
            const void* member = PtrArr_Get(g->members, k);
            _Put_Value(key, member != nullptr);
            if (!member) continue;
            if (g->type == XM_GROUP_POINTS) {
                const XM_Point_Item* item = static_cast<const XM_Point_Item*>(member);
                _Put_Node(key, item->node);
                _Put_Value(key, item->area);
                continue;
            }
            const Querschnittskante* edge = static_cast<const Querschnittskante*>(member);
            if (g->type == XM_GROUP_LINES) {
                const XM_Line_Item* item = static_cast<const XM_Line_Item*>(member);
                edge = item->edge;
                _Put_Value(key, item->thickness);
            }
            _Put_Value(key, edge != nullptr);
            if (!edge) continue;
            _Put_Node(key, edge->start);
            _Put_Node(key, edge->end);
            _Put_Value(key, edge->arc);
            _Put_Value(key, edge->sagitta);
        }
    }
}

// XM_Limit_Load_Iteration, or the zero trial kept for the same bytes.
static int _Limit_Load_Iteration(Querschnitt* model, const double target[4], double factor,
                                 const XM_Solver_Options* options, XM_Limit_Result* out,
                                 int limit_flags, double start)
{
    const bool zero = s_keep_zero_trials && factor == 0 && !(limit_flags & XM_LIMIT_FROM_STATE);
    if (!zero) return XM_Limit_Load_Iteration(model, target, 1.0, options, out, limit_flags, start);
    static std::vector<unsigned char> key;
    _Engine_Key(model, target, start, options, out, limit_flags, &key);
    if (s_zero_kept && key == s_zero_key) {
        *out = s_zero_result;
        s_zero_reused++;
        return s_zero_return;
    }
    s_zero_return = XM_Limit_Load_Iteration(model, target, 1.0, options, out, limit_flags, start);
    s_zero_result = *out;
    s_zero_key.swap(key);
    s_zero_kept = true;
    return s_zero_return;
}

int PLO_Limit_State(const Section_Check_Forces* f, const DWQB_Plastic_Law* law,
                    const XM_Solver_Options* options, double factor, int warping,
                    const TSG_Part_Forces_Result* part_forces, double start, XM_Limit_Result* out,
                    int limit_flags, uint32_t* state_flags)
{
    *state_flags = 0;
    Querschnitt* model = Get_DWQB_PLO_TSG_Querschnitt(law, part_forces, factor);
    if (!model || !f || !out) return 0;
    const double target[4] = {f->N, f->M_y * 0.01, f->M_z * 0.01, warping ? f->B * 0.0001 : 0.0};
    const double sum = target[0] * target[0] + target[1] * target[1] + target[2] * target[2] +
                       target[3] * target[3];
    if (sum < 1e-12) {
        *out = XM_Limit_Result();
        memcpy(out->resultants, target, sizeof target);
        out->load_factor = PLO_NO_LIMIT;
        out->utilisation = 1.0;
        *state_flags = 0x1001001;
        return 1;
    }
    if (!_Limit_Load_Iteration(model, target, factor, options, out, limit_flags, start)) return 0;
    *state_flags |= 0x1000001;
    return 1;
}

// ---- the check -----------------------------------------------------------------------------

// A trial of the shear iteration: the factor, g = f - lambda(f), the limit state.
struct Shear_Trial {
    double f, g;
    XM_Limit_Result limit;
    uint32_t state;
};

// What one run of PLO_Verify works with, and what it must give back.
struct PLO_Run {
    const Section_Check_Forces* input;
    Section_Check_Forces turned;
    DWQB_Plastic_Law key;
    XM_Solver_Options options;
    Querschnitt* model;
    DWQB_TSG_Table* tsg;
    TSG_Part_Forces_Result* part_forces;
    PLO_Params p;
    double tol, tol_s, U_max;
    int warping, limit_flags;
    int warping_free;   // warping off by the section's test, not by the option
    unsigned int saved_mode;
    XM_Analysis_Options saved_options;
    double saved_factors[4];
    int factors_were_on;
};

static int _Lambda(PLO_Run* run, double f, Shear_Trial* t, const XM_Strain_State* start)
{
    t->f = f;
    t->limit = XM_Limit_Result();
    int flags = run->limit_flags;
    if (start) {
        t->limit.state = *start;
        flags |= XM_LIMIT_FROM_STATE;
    }
    if (!PLO_Limit_State(&run->turned, &run->key, &run->options, f, run->warping, run->part_forces,
                         1.0, &t->limit, flags, &t->state))
        return 0;
    t->g = f - t->limit.load_factor;
    return 1;
}

// Start state between the limit states of the bracket, weighted by the factor.
static XM_Strain_State _Interpolated_Start(const Shear_Trial& lo, const Shear_Trial& hi, double f)
{
    XM_Strain_Cartesian a, b, m;
    XM_Strain_From_Polar(&lo.limit.state, &a);
    XM_Strain_From_Polar(&hi.limit.state, &b);
    const double w = hi.f != lo.f ? (f - lo.f) / (hi.f - lo.f) : 0.5;
    m.strain = a.strain + w * (b.strain - a.strain);
    m.curvature_y = a.curvature_y + w * (b.curvature_y - a.curvature_y);
    m.curvature_z = a.curvature_z + w * (b.curvature_z - a.curvature_z);
    m.warping = a.warping + w * (b.warping - a.warping);
    XM_Strain_State s;
    XM_Strain_To_Polar(&m, &s);
    return s;
}

// Bisection between lo (g <= 0) and hi (g > 0) to the width tol.
static int _Bisection(PLO_Run* run, Shear_Trial lo, Shear_Trial hi, Shear_Trial* accepted)
{
    while (hi.f - lo.f > run->tol) {
        Shear_Trial t;
        if (!_Lambda(run, (lo.f + hi.f) / 2, &t, nullptr)) break;
        if (std::fabs(t.g) <= run->tol) {
            *accepted = t;
            return 1;
        }
        if (t.g > 0) hi = t;
        else lo = t;
    }
    *accepted = lo;
    return 1;
}

// Brent's phase on the bracket; each trial starts from the interpolated state.
static int _Brent_Phase(PLO_Run* run, Shear_Trial lo, Shear_Trial hi, Shear_Trial* accepted)
{
    Brent_Search b;
    Brent_Start(&b, lo.f, lo.g, hi.f, hi.g);
    for (int i = 0; i < MAX_SHEAR_TRIALS; ++i) {
        const double half = Brent_Half_Bracket(&b);
        const double tol1 = 2e-12 * std::fabs(b.b) + 0.5 * run->tol_s;
        if (std::fabs(b.fb) <= run->tol || std::fabs(half) <= tol1) {
            if (std::fabs(lo.f - b.b) <= run->tol_s) *accepted = lo;
            else if (std::fabs(hi.f - b.b) <= run->tol_s) *accepted = hi;
            else break;
            return 1;
        }
        const double f = Brent_Next(&b, tol1);
        const XM_Strain_State start = _Interpolated_Start(lo, hi, f);
        Shear_Trial t;
        if (!_Lambda(run, f, &t, &start) && !_Lambda(run, f, &t, nullptr)) break;
        if (t.f > lo.f && t.f < hi.f) {
            if (t.g <= 0) lo = t;
            else hi = t;
        }
        Brent_Update(&b, t.f, t.g);
    }
    return _Bisection(run, lo, hi, accepted);
}

// The shear iteration from lambda0's limit state.
static int _Shear_Iteration(PLO_Run* run, const Shear_Trial& zero, Shear_Trial* accepted)
{
    const double lambda0 = zero.limit.load_factor;
    double f = std::fmin(0.9 / run->U_max, lambda0);
    if (f > 1) run->tol *= f;
    Shear_Trial lower = zero;
    lower.f = 0, lower.g = -lambda0;
    for (int i = 0; i < MAX_SHEAR_TRIALS; ++i) {
        Shear_Trial t;
        if (!_Lambda(run, f, &t, nullptr)) return 0;
        if (std::fabs(t.g) <= run->tol) {
            *accepted = t;
            return 1;
        }
        if (t.g > 0) return _Brent_Phase(run, lower, t, accepted);
        const double step = 1 / run->U_max - f;
        if (step <= run->tol) {
            *accepted = t;
            return 1;
        }
        lower = t;
        f += 0.9 * step;
    }
    *accepted = lower;
    return 1;
}

static double _Combined_Utilisation(double f_tau, double f_pl)
{
    if (f_tau <= 0 || f_pl <= 0) {
        const double other = f_tau <= 0 ? (f_pl > 0 ? 1 / f_pl : 0) : 1 / f_tau;
        return std::fmax(PLO_NO_LIMIT, other);
    }
    const double u_s = 1 / f_tau, u_n = 1 / f_pl;
    if (u_s < 1 && u_n < 1) return std::sqrt(u_s * u_s + (1 - u_s * u_s) * u_n * u_n);
    return std::fmax(u_s, u_n);
}

// Resultants of the limit state with warping, when it was solved without.
static void _Warping_Resultants(PLO_Run* run, const XM_Strain_State* state, double* R)
{
    XM_Analysis_Options options;
    XM_Get_Analysis_Options(run->model, &options);
    XM_Analysis_Options with = options;
    with.flags |= XM_OPTION_WARPING;
    double factors[4];
    const int on = XM_Get_Resultant_Factors(factors) != nullptr;
    const unsigned int mode = XM_Get_Mode_Flags();
    XM_Set_Analysis_Options(run->model, &with);
    XM_Set_Mode_Flags(mode | XM_MODE_STRAIN_PLANES);
    XM_Set_Resultant_Factors(nullptr);
    XM_Calc_Resultants(run->model, state, 1.0, R);
    XM_Set_Resultant_Factors(on ? factors : nullptr);
    XM_Set_Mode_Flags(mode);
    XM_Set_Analysis_Options(run->model, &options);
}

static int _Fill_Table(PLO_Run* run, PLO_Line_Table* old, PLO_Line_Table** out)
{
    const int n = run->part_forces->count;
    PLO_Line_Table* t = old;
    if (!t) {
        t = (PLO_Line_Table*)Mem_Malloc(__FILE__, __LINE__, "null", sizeof(PLO_Line_Table));
        if (!t) return 0;
        *t = PLO_Line_Table();
    }
    if (t->capacity < n) {
        void* grown = Mem_Realloc(__FILE__, __LINE__, "null", t->rows, n * (int)sizeof(PLO_Line_Row));
        if (!grown) {
            PLO_Line_Table_Free(t);
            return 0;
        }
        t->rows = (PLO_Line_Row*)grown;
        t->capacity = n;
    }
    t->count = n;
    for (int i = 0; i < n; ++i) {
        const DWQB_TSG_Line* row = TSG_Get_Row(run->tsg, i, 0, nullptr, nullptr);
        PLO_Line_Row& r = t->rows[i];
        r = PLO_Line_Row();
        r.line_id = row ? row->line_id : run->part_forces->rows[i].line_id;
        r.kind = row ? row->kind : 0;
        r.line = run->part_forces->rows[i];
        r.area = row ? row->area : 0;
    }
    *out = t;
    return 1;
}

// The result of the accepted limit state.
static int _Result(PLO_Run* run, const Shear_Trial& t, double f_tau, double factor, int combined,
                   PLO_Result* result, PLO_Line_Table* old, PLO_Line_Table** table)
{
    if (!Get_DWQB_PLO_TSG_Querschnitt(&run->key, run->part_forces, factor)) return 0;
    *result = PLO_Result();
    result->flags = t.state | PLO_RUN | (run->warping ? 0u : (uint32_t)PLO_WITHOUT_WARPING);
    if (run->warping_free) result->flags |= PLO_WARPING_FREE;
    result->f_tau = f_tau;
    result->f_pl = t.limit.load_factor;
    result->f_min = std::fmin(f_tau, result->f_pl);
    result->U_pl = result->f_min > 0 ? 1 / result->f_min : PLO_NO_LIMIT;
    if (combined) {
        result->U_pl = _Combined_Utilisation(f_tau, result->f_pl);
        result->flags |= PLO_WITHOUT_SHEAR_ITERATION;
    }
    if (!(result->flags & PLO_NO_NORMAL_STRESSES)) {
        const XM_Strain_State& s = t.limit.state;
        result->angle = s.angle, result->eps0 = s.strain, result->kappa = s.curvature, result->w = s.warping;
        double axis[3] = {0, 0, 0};
        XM_Neutral_Axis(run->model, &s, axis);
        result->alpha_na = axis[0], result->y0 = 100 * axis[1], result->z0 = 100 * axis[2];
        double R[4];
        memcpy(R, t.limit.resultants, sizeof R);
        if (!run->warping) _Warping_Resultants(run, &s, R);
        const double a = run->p.alpha, c = std::cos(a), sn = std::sin(a);
        const double M_y = 100 * R[1] - run->p.z_s * R[0], M_z = 100 * R[2] + run->p.y_s * R[0];
        result->N_R = R[0];
        result->B_R = 10000 * R[3];
        result->My_R = M_y * c + M_z * sn;
        result->Mz_R = M_z * c - M_y * sn;
    }
    if (factor != 0) {
        result->Vy_R = run->input->V_y * f_tau, result->Vz_R = run->input->V_z * f_tau;
        result->Tt_R = run->input->T_t * f_tau, result->Tw_R = run->input->T_w * f_tau;
    }
    if (table) {
        PLO_Line_Table* t_out = nullptr;
        if (!_Fill_Table(run, old, &t_out)) return -1;
        *table = t_out;
    }
    return 1;
}

// Warping decision, engine state, forces in the model's frame.
static void _Borrow_Engine(PLO_Run* run)
{
    const int option = run->p.option;
    run->warping_free = !(option & (PLO_NO_WARPING | PLO_WARPING)) &&
                        Model_Warping_Rule(run->p.e) != WARPING_CARRIED;
    run->warping = !((option & PLO_NO_WARPING) || run->warping_free);
    XM_Analysis_Options options = run->saved_options;
    unsigned int mode = run->saved_mode;
    if (!run->warping) {
        options.flags &= ~XM_OPTION_WARPING;
        mode &= ~XM_MODE_STRAIN_PLANES;
        run->factors_were_on = XM_Get_Resultant_Factors(run->saved_factors) != nullptr;
        const double factors[4] = {1, 1, 1, 0};
        XM_Set_Resultant_Factors(factors);
        run->limit_flags = 0;
    } else {
        options.flags |= XM_OPTION_WARPING;
        mode |= XM_MODE_STRAIN_PLANES;
        run->limit_flags = XM_LIMIT_NO_PARAMETERS;
    }
    XM_Set_Mode_Flags(mode);
    XM_Set_Analysis_Options(run->model, &options);

    const Section_Check_Forces& f = *run->input;
    Section_Check_Forces t = f;
    if (run->p.alpha != 0) {
        const double c = std::cos(run->p.alpha), s = std::sin(run->p.alpha);
        t.V_y = f.V_y * c - f.V_z * s, t.V_z = f.V_z * c + f.V_y * s;
        t.M_y = f.M_y * c - f.M_z * s, t.M_z = f.M_y * s + f.M_z * c;
    }
    t.M_y += run->p.z_s * f.N;
    t.M_z -= run->p.y_s * f.N;
    run->turned = t;
}

static void _Give_Back(PLO_Run* run)
{
    XM_Set_Mode_Flags(run->saved_mode);
    XM_Set_Analysis_Options(run->model, &run->saved_options);
    if (!run->warping) XM_Set_Resultant_Factors(run->factors_were_on ? run->saved_factors : nullptr);
}

// The accepted limit state, its shear factor and f_tau.
static int _Solve(PLO_Run* run, Shear_Trial* accepted, double* f_tau, double* factor, int* combined)
{
    const double no_limit = 100 / run->tol;
    *combined = 0;
    if (run->p.option & PLO_NO_SHEAR_ITERATION) {
        Shear_Trial t;
        if (run->U_max >= run->tol_s) {
            double f = 1 / run->U_max;
            if (f > 1) f = (std::sqrt(f) - 1) / 2 + 1;
            if (_Lambda(run, f, &t, nullptr) && t.limit.load_factor >= 1) {
                *accepted = t;
                *f_tau = (t.state & PLO_NO_NORMAL_STRESSES) ? 1 / run->U_max : f;
                *factor = f;
                *combined = 1;
                return 1;
            }
        } else if (_Lambda(run, 0, &t, nullptr)) {
            t.state |= PLO_NO_SHEAR_STRESSES;
            *accepted = t, *f_tau = no_limit, *factor = 0, *combined = 1;
            return 1;
        }
    }
    Shear_Trial zero;
    if (!_Lambda(run, 0, &zero, nullptr)) return 0;
    const double lambda0 = zero.limit.load_factor;
    *accepted = zero, *factor = 0;
    if ((zero.state & PLO_NO_NORMAL_STRESSES) || lambda0 > no_limit) {
        if (run->U_max >= run->tol_s) {
            accepted->state |= PLO_NO_NORMAL_STRESSES;
            *f_tau = 1 / run->U_max;
        } else {
            accepted->state |= PLO_NO_NORMAL_STRESSES | PLO_NO_SHEAR_STRESSES;
            *f_tau = no_limit;
        }
        return 1;
    }
    if (run->U_max < run->tol_s) {
        accepted->state |= PLO_NO_SHEAR_STRESSES;
        *f_tau = no_limit;
        return 1;
    }
    if (!_Shear_Iteration(run, zero, accepted)) return 0;
    *f_tau = accepted->f;
    *factor = (accepted->state & PLO_NO_SHEAR_STRESSES) ? 0 : accepted->f;
    return 1;
}

// One run; the caller's old table (*old) is taken over, reused or freed, once
// a result with its table is written.
static int _Verify(const Section_Check_Forces* forces, const PLO_Law_Params* law, const PLO_Params* params,
                   PLO_Result* result, PLO_Line_Table** old, PLO_Line_Table** table)
{
    *result = PLO_Result();
    result->U_pl = -1.0;
    if (!forces || !law) return 0;
    PLO_Run run = {};
    run.input = forces;
    run.key = {law->f_y, law->E, law->eps_u, law->hardening, law->option_value};
    run.model = DWQB_Get_Plastic_Section(&run.key);
    if (!run.model) return 0;
    run.options = {1e-4, 100};
    run.saved_mode = XM_Get_Mode_Flags();
    if (!DWQB_Build_TSG_Lines(&run.tsg, 0)) {
        DWQB_Free_TSG_Lines(run.tsg);
        return 0;
    }
    DWQB_Sort_TSG_Lines(run.tsg);
    XM_Get_Analysis_Options(run.model, &run.saved_options);
    result->flags = PLO_RUN;
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    if (params) run.p = *params;
    else run.p = {0, 0, v.alpha, v.y_s, v.z_s, v.y_M, v.z_M, 0.001, 100.0, 0};
    _Borrow_Engine(&run);

    int done = 0;
    if (TSG_Part_Forces(&run.turned, run.tsg, law->f_y, &run.part_forces, 0, 0)) {
        run.tol = std::fmax(run.p.tolerance, 1e-6);
        run.tol_s = 0.01 * run.tol;
        run.U_max = run.part_forces->U_max;
        Shear_Trial accepted;
        double f_tau = 0, factor = 0;
        int combined = 0;
        if (_Solve(&run, &accepted, &f_tau, &factor, &combined)) {
            const int r = _Result(&run, accepted, f_tau, factor, combined, result, *old, table);
            done = r == 1;
            if (r != 0) *old = nullptr;   // reused or freed with the table
        }
    }
    _Give_Back(&run);
    DWQB_Free_TSG_Lines(run.tsg);
    TSG_Free_Part_Forces(run.part_forces);
    return done;
}

int PLO_Verify(const Section_Check_Forces* forces, const PLO_Law_Params* law, const PLO_Params* params,
               PLO_Result* result, PLO_Line_Table** table)
{
    PLO_Line_Table* old = table ? *table : nullptr;
    if (table) *table = nullptr;
    const int done = result ? _Verify(forces, law, params, result, &old, table) : 0;
    PLO_Line_Table_Free(old);
    return done;
}

int PLO_Verify_Section(const Section_Check_Forces* forces, const PLO_Law_Params* law,
                       const Section_Request* request, const Section_Check_Data* data, int,
                       PLO_Result* result, PLO_Line_Table** table)
{
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    const float* block = Get_PLO_Method_Block(request, data);
    PLO_Params p = {(int)Get_PLO_Method_Word(request, data), 0, v.alpha, v.y_s, v.z_s, v.y_M, v.z_M,
                    block ? block[PLO_BLOCK_TOLERANCE] : 0.001, 100.0, 0};
    return PLO_Verify(forces, law, &p, result, table);
}

void PLO_Line_Table_Free(PLO_Line_Table* table)
{
    if (!table) return;
    Mem_Free(__FILE__, __LINE__, "null", table->rows);
    Mem_Free(__FILE__, __LINE__, "null", table);
}
