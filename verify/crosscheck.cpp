// crosscheck.cpp - the cross-section check and its choice of method.
// Elastic check after EN 1993-1-1 6.2.1(5) on the stresses of the line model:
// U_sigma = |sigma|max/f_y,d, U_tau = tau_max/(f_y,d/sqrt 3), U_v =
// sigma_v,max/sigma_v,Rd; with the DIN 18800-1 elements 747 (comparison stress
// waived for small sigma or tau), 749 (limit 1.1 f_y,d where sigma <= 0.8 f_y,d)
// and 750 (the plastic reserve of rolled I profiles, sigma from moduli limited
// to 1.25 W_el). Flexural buckling after EN 1993-1-1 6.3.1.2:
// phi = 0.5 (1 + alpha (lambda - 0.2) + lambda²), chi = 1/(phi + sqrt(phi² -
// lambda²)) <= 1, lambda = L_cr/(i lambda_1), lambda_1 = pi sqrt(E/f_y).
// A plastic method that cannot be applied or fails is replaced by the elastic
// bits of the code family (Fallback_Mask); the check then still counts as made.
#include "verify/crosscheck.h"
#include "lib/ctools_num.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "dwqb/dwqb_model.h"
#include "ktools/koliwrt_verdict.h"
#include "profile/alguete.h"
#include "profile/linestress.h"
#include "profile/material.h"
#include "profile/proftable.h"
#include "profile/stguete.h"
#include "verify/checkopts.h"
#include "verify/interact.h"
#include "verify/nchw.h"

static const double INV_SQRT_3 = 0.5773502691896258;
static const double FIRE_CT_FACTOR = 0.85;
static const double SHAPE_FACTOR_LIMIT = 1.25;    // plastic shape factor that enlarges moments
static const double MIN_SECOND_MOMENT = 1e-8;     // cm^4
static const double IMPERFECTION[5] = {0.13, 0.21, 0.34, 0.49, 0.76};   // curves a0, a, b, c, d

// What the steps of one check share.
struct Check_State {
    const uint32_t* pair;
    uint32_t pair0;
    int family;          // CODE_*
    int aluminium;
    uint32_t mask;       // fallback bits
    int grade_key;
    uint32_t method;
    uint32_t result;
    int class_index;     // 0 class 3, 1 class 2, 2 class 1
    int class_1;
    int spatial;
    double gamma_M, gamma_M1;
    double f_y, f_y_grade, E, f_yd, ct_factor;
    double sigma_min, sigma_max, sigma_abs, tau_abs, sigma_v;
    double U;
    double k_N, k_y, k_z, k_B;   // moduli factors of the plastic reserve (El. 750)
    const Section_Request* request;
    const char* name;
    Section_Check_Data* data;
    Section_Check_Result* record;
};

struct Check_Outputs {
    double *sigma_o, *sigma_u, *tau_max, *sigma_v_max, *sigma_eq, *M_pl, *U_ct_internal,
        *U_ct_outstand, *U, *U_b;
};

void Forget_Kept_Results(void)
{
    PLO_Line_Table** parts = Get_Kept_Part_List();
    Line_Forces_Table** lines = Get_Kept_Line_List();
    if (parts) {
        PLO_Line_Table_Free(*parts);
        *parts = nullptr;
    }
    if (lines) {
        TSV_Line_Table_Free(*lines);
        *lines = nullptr;
    }
}

static double _Data(const Section_Check_Data* data, int word)
{
    return data ? (double)data->words[word] : 0.0;
}

static int _By_Name(const Check_State& s)
{
    return s.request && s.request->words[REQUEST_NAME_OPTIONS] > 0;
}

// Class index after a plastic utilisation.
static void _Plastic_Class(Check_State& s, double U)
{
    if (U > 0.999) s.class_index = std::max(s.class_index, (s.class_1 & CHECK_CLASS_1) ? 2 : 1);
    else if (s.sigma_v > 1.001 * s.f_yd) s.class_index = std::max(s.class_index, 1);
}

// A plastic method is dropped: the elastic bits of the family replace it. Its
// switch of the moment enlargement goes with it (it means nothing without a
// plastic method), so the word is that of the elastic road.
static void _Drop_Method(Check_State& s, uint32_t bit)
{
    s.result |= CHECK_METHOD_FAILED;
    s.method = (s.method & ~(bit | CHK_EL_750 | CHK_NO_MOMENT_FACTORS)) | s.mask;
}

static void _Zero_Outputs(const Check_Outputs& o)
{
    for (double* p : {o.sigma_o, o.sigma_u, o.tau_max, o.sigma_v_max, o.sigma_eq, o.M_pl, o.U_ct_internal,
                      o.U_ct_outstand, o.U, o.U_b})
        if (p) *p = 0;
}

static void _Set(double* p, double value)
{
    if (p) *p = value;
}

// ---- start ---------------------------------------------------------------------------------

static void _Start(Check_State& s, const uint32_t* pair, Section_Check_Result* record)
{
    s.pair = pair;
    s.pair0 = pair ? pair[0] : 0;
    const int family = (int)(s.pair0 & 0xFFFF);
    s.family = family == CODE_EN_STEEL || family == CODE_ALUMINIUM ? family : CODE_DIN_STEEL;
    s.aluminium = s.family == CODE_ALUMINIUM;
    s.mask = Fallback_Mask(s.family);
    if (record) {
        memset(record, 0, sizeof *record);
        record->class_code = -1;
        record->option_pair[0] = s.pair0;
        record->option_pair[1] = pair ? pair[1] : 0;
    }
    s.record = record;
    if (Get_Keep_Results()) Forget_Kept_Results();
    const int code = s.request ? (s.request->words[REQUEST_GRADE] & 0xFFFF) : 0;
    s.grade_key = !s.aluminium && s.family == CODE_EN_STEEL ? code | STEEL_GRADE_EN_TABLE << 16 : code;
    s.method = Derive_Method_Word(pair, s.request, s.name, s.data, s.spatial);
}

// The kind word of the grade dispatchers: 2 aluminium, 1 steel.
static int _Grade_Kind(const Check_State& s)
{
    return s.aluminium ? 2 : 1;
}

// f_y at the thickness (mm), E; G (may be null) preset to 81000.
static double _Grade_Strength(const Check_State& s, int key, double t, double* E, double* G)
{
    const int kind = _Grade_Kind(s);
    *E = Grade_Moduli(&kind, key, G);
    return Grade_Yield_Strength(&kind, key, t);
}

// ---- section without line model -------------------------------------------------------------

// sigma = 0.001 (N/A -+ M_y/|W|) with A, W_o, W_u in m units; a zero value drops its term.
static void _Without_Line_Model(Check_State& s, double N, double M_y, const Check_Outputs& o)
{
    const double A = _Data(s.data, SECTION_DATA_DIMENSIONS);
    const double W_o = _Data(s.data, SECTION_DATA_DIMENSIONS + 2), W_u = _Data(s.data, SECTION_DATA_DIMENSIONS + 3);
    if (!(A > 0)) {
        // No section values: nothing can be checked, and U = 0 must not read as verified.
        s.result = CHECK_NO_LINE_MODEL;
        return;
    }
    const double sigma_N = N / A;
    const double sigma_o = 0.001 * (sigma_N - (W_o != 0 ? M_y / std::fabs(W_o) : 0));
    const double sigma_u = 0.001 * (sigma_N + (W_u != 0 ? M_y / std::fabs(W_u) : 0));
    _Set(o.sigma_o, sigma_o);
    _Set(o.sigma_u, sigma_u);
    s.result = CHECK_MADE;
    if (!(s.method & CHK_ELASTIC_GROUP)) return;
    const int kind = _Grade_Kind(s);
    double f_y = Grade_Yield_Strength(&kind, s.grade_key, 0);
    if (s.method & CHK_FIRE) f_y *= _Data(s.data, DATA_FIRE_FACTORS);
    const double sigma_eq = std::max(std::fabs(sigma_o), std::fabs(sigma_u));
    _Set(o.sigma_eq, sigma_eq);
    s.U = sigma_eq / (f_y / s.gamma_M);
    _Set(o.U, s.U);
    s.result = CHECK_WITHOUT_LINE_MODEL;
}

// ---- line-model road ---------------------------------------------------------------------------

static void _Extreme_Point(Check_State& s, int row, int point)
{
    if (!s.record || point < 0 || point >= LINE_MODEL_MAX_POINTS) return;
    double* e = s.record->extremes[row];
    e[EXTREME_Y] = Line_Model.point_y[point] - DWQB_Section_Values.y_s;
    e[EXTREME_Z] = Line_Model.point_z[point] - DWQB_Section_Values.z_s;
    e[EXTREME_SIGMA] = Line_Model_Stress.sigma[point];
    e[EXTREME_TAU] = Line_Model_Stress.tau[point];
    e[EXTREME_SIGMA_V_VALUE] = Line_Model_Stress.sigma_v[point];
}

// Elastic stresses of the line model (N/mm²) and the extreme points.
static void _Elastic_Stresses(Check_State& s, double N, double V_y, double V_z, double T_t, double M_y,
                              double M_z, double T_w, double B)
{
    Line_Model_Stresses(N, V_y, V_z, T_t * 100, M_y * 100, M_z * 100, T_w * 100, B * 1e4);
    const Line_Model_Stress_Result& r = Line_Model_Stress;
    s.sigma_min = r.sigma_min * 10, s.sigma_max = r.sigma_max * 10;
    s.sigma_abs = r.max_abs_sigma * 10, s.tau_abs = r.max_abs_tau * 10, s.sigma_v = r.max_abs_sigma_v * 10;
    _Extreme_Point(s, EXTREME_SIGMA_MIN, r.i_sigma_min);
    _Extreme_Point(s, EXTREME_SIGMA_MAX, r.i_sigma_max);
    _Extreme_Point(s, EXTREME_SIGMA_ABS, r.i_max_abs_sigma);
    _Extreme_Point(s, EXTREME_TAU_MIN, r.i_tau_min);
    _Extreme_Point(s, EXTREME_TAU_MAX, r.i_tau_max);
    _Extreme_Point(s, EXTREME_TAU_ABS, r.i_max_abs_tau);
    _Extreme_Point(s, EXTREME_SIGMA_V, r.i_max_abs_sigma_v);
}

// Moduli factors of the plastic reserve of a rolled I (El. 750).
static void _Plastic_Moduli(Check_State& s)
{
    s.k_N = s.k_y = s.k_z = s.k_B = 0;
    if (!_By_Name(s)) {
        s.method &= ~CHK_EL_750;
        return;
    }
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    auto modulus = [&](double W_pl, double W_a, double W_b) {
        return s.aluminium ? W_pl : std::min(W_pl, SHAPE_FACTOR_LIMIT * std::min(std::fabs(W_a), std::fabs(W_b)));
    };
    auto factor = [](double W) { return W > 0 ? 1e6 / W : W * 1e6; };
    const double W_y = modulus(v.W_pl_y, v.W_1_max, v.W_1_min);
    const double W_z = modulus(v.W_pl_z, v.W_2_max, v.W_2_min);
    s.k_N = v.A > 0 ? 1e4 / v.A : v.A * 1e6;
    s.k_y = factor(W_y);
    if (s.spatial) s.k_z = factor(W_z);
    const double omega = std::min(std::fabs(v.omega_min), std::fabs(v.omega_max));
    if (v.I_w > 0 && omega > 0) s.k_B = 1e8 * omega / v.I_w;
    const bool positive = v.A > 0 && W_y > 0 && (!s.spatial || W_z > 0);
    if (!positive || Profile_Family_Code(Section_Name_Designation(s.name)) != FAMILY_DOUBLE_T) s.method &= ~CHK_EL_750;
}

// Interaction formulas of a standard shape (plane case).
static void _Interaction(Check_State& s, double N, double M_y, double V_z, double* M_pl)
{
    double q[6];
    for (int i = 0; i < 6; ++i) q[i] = _Data(s.data, DATA_SHAPE_VALUES + i);
    q[4] /= s.gamma_M;
    double M_Rd = 0, U = 0, error[2] = {0, 0};
    int flag = 0;
    const int shape = s.request ? s.request->words[REQUEST_WORD_6] : 0;
    if (Check_Interaction_Standard_Shape(s.pair, N, M_y, V_z, q, shape, &M_Rd, &flag, &U, error, 0) == 0) {
        s.U = U;
        if (U > 0.999) s.class_index = (s.class_1 & CHECK_CLASS_1) ? 2 : 1;
        else s.class_index = s.sigma_v > 1.001 * s.f_yd ? 1 : 0;
        _Set(M_pl, M_Rd);
        s.result = CHECK_INTERACTION_DONE;
        return;
    }
    s.method = ((s.method & ~CHK_INTERACTION) | s.mask) & ~CHK_EL_750;
    s.result = CHECK_INTERACTION_FAILED;
    s.U = 0;
}

static Section_Check_Forces _Method_Forces(double N, double V_y, double V_z, double T_t, double M_y,
                                           double M_z, double T_w, double B)
{
    Section_Check_Forces f = {N, V_y, V_z, T_t * 100, M_y * 100, M_z * 100, T_w * 100, B * 1e4};
    if (Line_Model.type != FORCES_UNCHANGED)
        Transform_Section_Forces(&f.N, &f.V_y, &f.V_z, &f.T_t, &f.M_y, &f.M_z, &f.T_w, &f.B, Line_Model.alpha,
                                 Line_Model.type);
    return f;
}

// Strain iteration.
static void _Strain_Iteration(Check_State& s, const Section_Check_Forces& f, double* M_pl)
{
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    const PLO_Params params = {(int)Section_Data_Int_Word(s.data, DATA_PLASTIC_METHOD), 0, v.alpha, v.y_s, v.z_s,
                               v.y_M, v.z_M, _Data(s.data, 44), 100.0, 0};
    const Steel_Grade_Record* row = s.aluminium ? nullptr : Steel_Grade_Row(s.grade_key);
    const double E = row ? row->E : s.E;
    const PLO_Law_Params law = {s.f_y / 10, s.f_yd / 10, E / 10, _Data(s.data, 45), _Data(s.data, 46), 0.0,
                                _Data(s.data, 47)};
    PLO_Result plo = {};
    const int answer = PLO_Verify(&f, &law, &params, &plo, Get_Kept_Part_List());
    if (answer) {
        if (s.record) s.record->plo = plo;
        if (plo.flags & PLO_VALID) {
            s.U = plo.U_pl;
            _Plastic_Class(s, s.U);
            _Set(M_pl, std::fabs(plo.My_R) * 0.01);
            s.result |= CHECK_PLASTIC | CHECK_UTILISATION;
        }
    } else {
        _Drop_Method(s, CHK_PLO);
    }
    if (plo.U_pl > PLO_FAILURE_U) fputs("  pl: U > 0.99e6\n", stdout);
}

// Line partial forces (an external evaluation; without it the method fails).
static void _Line_Forces(Check_State& s, const Section_Check_Forces& f, double* M_pl)
{
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    const double material[2] = {s.f_y / 10, s.f_yd / 10};
    Line_Forces_Params params = {};
    params.option = (int32_t)Section_Data_Int_Word(s.data, DATA_PLASTIC_METHOD);
    params.alpha = v.alpha, params.y_s = v.y_s, params.z_s = v.z_s, params.y_M = v.y_M, params.z_M = v.z_M;
    params.e = 100.0;
    Line_Forces_Result lf = {};
    if (TSV_Line_Forces(&f, material, &params, &lf, Get_Kept_Line_List())) {
        if (s.record) s.record->line_forces = lf;
        if (lf.flags & LINE_FORCES_FACTOR_VALID) {
            s.U = lf.U_pl;
            _Plastic_Class(s, s.U);
            _Set(M_pl, std::fabs(lf.M_z) * 0.01);   // the fifth value after U_pl
            s.result |= CHECK_PLASTIC | CHECK_UTILISATION;
        }
    } else {
        _Drop_Method(s, CHK_LINE_FORCES);
    }
    if (lf.U_pl > TSV_FAILURE_U) fputs("  pl: U > 0.99e6\n", stdout);
}

// Partial internal forces of the plate model, the moments enlarged by
// 0.8 times a plastic shape factor above 1.25 (the plate model has no reserve
// beyond its plates).
static void _Partial_Forces(Check_State& s, Section_Check_Forces f, double* M_pl)
{
    if (!(s.method & CHK_NO_MOMENT_FACTORS)) {
        const double a_y = _Data(s.data, 56), a_z = _Data(s.data, 57);
        if (a_y > SHAPE_FACTOR_LIMIT) f.M_y *= 0.8 * a_y;
        if (a_z > SHAPE_FACTOR_LIMIT) f.M_z *= 0.8 * a_z, f.B *= 0.8 * a_z;
    }
    const double material[2] = {s.f_y / 10, s.f_yd / 10};
    TSV_Result tsv = {};
    if (TSV_Verify(&f, material, s.request, s.data, s.name, &tsv)) {
        if (s.record) s.record->tsv = tsv;
        if (tsv.flags & TSV_U_VALID) {
            s.U = tsv.U;
            _Plastic_Class(s, s.U);
            _Set(M_pl, std::fabs(f.M_y < 0 ? tsv.Ms_min : tsv.Ms_max) * 0.01);
            s.result |= CHECK_PLASTIC | CHECK_UTILISATION;
            return;
        }
    }
    _Drop_Method(s, CHK_TSV);
}

// El. 749: the raised limit holds only where the normal stresses stay below 0.8 f_y,d.
static bool _Normal_Stresses_Moderate(const Check_State& s, double N, double M_y, double M_z)
{
    const double limit = 0.8 * s.f_yd;
    if (!s.spatial) return s.sigma_abs <= limit;
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    if (v.W_1_max == 0 || v.W_1_min == 0 || v.W_2_max == 0 || v.W_2_min == 0) return true;
    const double sigma_N = 0.001 * s.k_N * N;
    return std::fabs(sigma_N + 1000 * M_y / v.W_1_max) <= limit && std::fabs(sigma_N + 1000 * M_y / v.W_1_min) <= limit &&
           std::fabs(sigma_N - 1000 * M_z / v.W_2_max) <= limit && std::fabs(sigma_N - 1000 * M_z / v.W_2_min) <= limit;
}

// The elastic part.
static void _Elastic(Check_State& s, double N, double M_y, double M_z, double B)
{
    const double U_sigma_el = (s.method & CHK_EL_NORMAL) ? s.sigma_abs / s.f_yd : 0;
    double U_sigma = U_sigma_el;
    bool plastic_values = false;
    double U_sigma_pl = 0, U_v_pl = 0;
    if ((s.method & CHK_EL_750) && (s.method & CHK_EL_NORMAL)) {
        double sigma_pl = 0.001 * (std::fabs(s.k_y * M_y) + (s.spatial ? std::fabs(s.k_z * M_z) : 0) +
                                   std::fabs(s.k_N * N));
        if (B != 0) sigma_pl += 0.001 * std::fabs(s.k_B * B);
        U_sigma_pl = sigma_pl / s.f_yd;
        U_v_pl = std::sqrt(sigma_pl * sigma_pl + 3 * s.tau_abs * s.tau_abs) / s.f_yd;
        plastic_values = true;
    }
    s.method &= ~CHK_EL_750;
    const double tau_Rd = s.f_yd * INV_SQRT_3;
    const double U_tau = (s.method & CHK_EL_SHEAR) ? s.tau_abs / tau_Rd : 0;
    double sigma_v_Rd = s.f_yd, U_v = 0;
    if (s.method & CHK_EL_COMPARISON) {
        if ((s.method & CHK_EL_747) && (s.sigma_abs <= 0.5 * s.f_yd || s.tau_abs <= 0.5 * tau_Rd)) {
            s.method &= ~CHK_EL_749;
        } else {
            if (s.method & CHK_EL_749) {
                s.method &= ~CHK_EL_749;
                if (_Normal_Stresses_Moderate(s, N, M_y, M_z)) {
                    sigma_v_Rd = 1.1 * s.f_yd;
                    s.method |= CHK_EL_749;
                }
            }
            // An alloy's yield criterion (EN 1999-1-1 (6.15)) without a
            // transverse normal stress is this one: its factor C raises nothing.
            if (s.aluminium) sigma_v_Rd = Equivalent_Design_Strength(sigma_v_Rd, 1.0, 1);
            U_v = s.sigma_v / sigma_v_Rd;
            s.method &= ~CHK_EL_747;
        }
    }
    if (plastic_values && ((U_sigma > 1 && U_sigma_pl < U_sigma) || (U_v > 1 && U_v_pl < U_v))) {
        U_sigma = U_sigma_pl, U_v = U_v_pl, sigma_v_Rd = s.f_yd;
        s.method = (s.method | CHK_EL_750) & ~CHK_EL_747;
        if (s.class_index == 0) s.class_index = 1;
    }
    // A design strength that cannot hold (a partial factor of 0, an alloy's C
    // of 0) proves nothing: the check is marked as not computable, never U = 0.
    const bool holds = Resistance_Holds(s.f_yd) && Resistance_Holds(sigma_v_Rd);
    s.U = holds ? std::max({s.U, U_tau, U_v, U_sigma}) : -1.0;
    s.result |= CHECK_UTILISATION;
    if (s.record) {
        Section_Check_Result& r = *s.record;
        r.f_yd = s.f_yd / 10, r.tau_Rd = tau_Rd / 10, r.sigma_v_Rd = sigma_v_Rd / 10;
        r.U_sigma = U_sigma, r.U_tau = U_tau, r.U_v = U_v, r.U_el = s.U;
    }
}

// A part meets the limits of a class while its c/t utilisation rounds to 1
// at most, as the printed verdict does (Judged_Utilisation, as NCHW_Part_Class).
static bool _Meets_Class_Limits(double U)
{
    return !Judged_Utilisation_Fails(U);
}

// A plastic utilisation stands for a section of class 1 or 2 only. A section
// whose most unfavourable part misses the class-2 limits and meets the
// class-3 ones is class 3 (EN 1993-1-1 5.5.2(6), Table 5.2): its resistance
// is the elastic one (6.2.1(5) to (7)), and the result word marks the
// plastic utilisation as not its own. Its c/t check takes the class-3
// limits, those of the check that stands (_CT_Classification). A class-4 section (class-3
// limits missed) is not marked; its c/t utilisation exceeds 1.
static void _Mark_Class_3(Check_State& s, const NCHW_Classify_Result& r)
{
    if (!(s.result & CHECK_PLASTIC)) return;
    if (_Meets_Class_Limits(r.all[1]) || !_Meets_Class_Limits(r.all[2])) return;
    s.result |= CHECK_CLASS_3;
}

// The section data mark a circular hollow section, whose line model the
// classification then takes as one ring of D/t (EN 1993-1-1 Table 5.2 sheet
// 3): a parametric tube comes as a polygon whose straight walls would
// otherwise count as internal plates of a few times their thickness.
static bool _Circular_Tube(const Check_State& s)
{
    const uint32_t word = Section_Data_Code_Word(s.data, DATA_FLAGS_CODE);
    const uint32_t flags = s.family == CODE_DIN_STEEL ? word & 0xFFFF : word >> 16;
    return (flags & DATA_FLAG_CIRCULAR_TUBE) != 0;
}

// The grade's yield strength of a plate of the line model (thickness in cm):
// each element is classified with the strength of its own thickness band
// (EN 1993-1-1 Table 3.1, epsilon of the part considered in Table 5.2), as
// the section's strength is the grade's at its thickest plate.
static double _Plate_Grade_Strength(double t, const void* context)
{
    const Check_State& s = *static_cast<const Check_State*>(context);
    double E;
    return _Grade_Strength(s, s.grade_key, t * 10, &E, nullptr);
}

// The c/t classification for the class the method needs.
static void _CT_Classification(Check_State& s, const Check_Outputs& o)
{
    int flags = NCHW_RAISE_EPSILON;
    if (_Circular_Tube(s)) flags |= NCHW_CIRCULAR_TUBE;
    if (s.aluminium) {
        if (Alu_Grade_is_Class_B(s.grade_key)) flags |= NCHW_ALU_CLASS_B;
        if (!_By_Name(s)) flags |= NCHW_ALU_WELDED;
    } else if (const Steel_Grade_Record* row = Steel_Grade_Row(s.grade_key)) {
        // A stainless steel (EN 1993-1-4) comes as the user row of its grade.
        if (row->stainless) flags |= NCHW_STAINLESS;
    }
    if (s.ct_factor != 1.0) flags |= NCHW_EPSILON_FACTOR;
    const NCHW_Classify_Input input = {(int)s.pair0, flags, s.f_y_grade, s.E, s.f_yd, s.ct_factor, &Line_Model};
    NCHW_Classify_Result r;
    double U_int = 0, U_out = 0;
    // The class whose limits the c/t utilisation takes: that of the method
    // (class_index), but class 3 for a section marked class 3, which the
    // run verifies elastically (6.2.1(5)): its figure is against the limits
    // of the check that stands, the class its line names.
    int limits = 2 - s.class_index;
    if (NCHW_Classify_Line_Model_by_Plates(&input, _Plate_Grade_Strength, &s, &r)) {
        _Mark_Class_3(s, r);
        if (s.result & CHECK_CLASS_3) limits = 2;
        U_int = r.internal[limits];
        U_out = r.outstand[limits];
    }
    _Set(o.U_ct_internal, U_int);
    _Set(o.U_ct_outstand, U_out);
    s.result |= CHECK_CT_DONE;
    if (s.record) {
        s.record->U_ct_internal = U_int, s.record->U_ct_outstand = U_out;
        s.record->class_code = limits;
        s.record->U_ct_max = std::max(U_int, U_out);
        s.record->classification = r;
    }
}

// Flexural buckling about the requested axes. A in cm², I in cm^4.
static double _Buckling(Check_State& s, double N, double A, const double I[2], double extent_ratio)
{
    const uint32_t requested = s.method & (CHK_BUCKLING_IN_PLANE | CHK_BUCKLING_OUT_OF_PLANE);
    if (N >= 0) {
        s.result |= requested;
        return 0;
    }
    const int key = Request_Grade_Key(s.request, s.request ? s.request->words[REQUEST_GRADE] & 0xFFFF : 0);
    const double t_max = DWQB_Section_Values.t_max * 10;
    double E, G;
    double f_y = _Grade_Strength(s, key, t_max, &E, &G);
    if (s.method & CHK_FIRE) {
        f_y *= _Data(s.data, DATA_FIRE_FACTORS);
        E *= _Data(s.data, DATA_FIRE_FACTORS + 1);
    }
    const double N_pld = A * 0.1 * f_y / s.gamma_M1;
    const double lambda_1 = PI * std::sqrt(E / f_y);
    const bool by_name = _By_Name(s);
    const bool turned = by_name && s.name && s.name[0] == '-';
    const int type = by_name ? Profile_Family_Code(Section_Name_Designation(s.name))
                             : (s.request ? s.request->words[REQUEST_SECTION_TYPE] : 0);
    const double ratio = turned ? (extent_ratio != 0 ? 1 / extent_ratio : 0) : extent_ratio;
    const uint32_t bits[2] = {CHK_BUCKLING_IN_PLANE, CHK_BUCKLING_OUT_OF_PLANE};
    const int words[2] = {DATA_BUCKLING_1, DATA_BUCKLING_2};
    double U_b = 0;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(requested & bits[axis]) || I[axis] <= MIN_SECOND_MOMENT) continue;
        const double L_cr = _Data(s.data, words[axis]) * _Data(s.data, words[axis] + 1) * 100;
        const double lambda = L_cr / (std::sqrt(I[axis] / A) * lambda_1);
        const int first = turned ? 1 : 0;
        const int curve = Buckling_Curve_Index(axis == 0 ? first : 1 - first, key, type, ratio, t_max,
                                               s.request ? s.request->words[REQUEST_NAME_OPTIONS] : 0);
        const double alpha = curve >= 0 && curve <= 3 ? IMPERFECTION[curve] : IMPERFECTION[4];
        const double phi = 0.5 * (1 + alpha * (lambda - 0.2) + lambda * lambda);
        const double chi = phi < lambda ? 1.0 : std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda)));
        U_b = std::max(U_b, std::max(0.0, -N / (chi * N_pld)));
        s.result |= bits[axis];
    }
    return U_b;
}

// The second moments of the two buckling axes of the line model.
static void _Buckling_Moments(const Check_State& s, double I[2])
{
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    const double smaller = std::min(v.I_1, v.I_2);
    const bool principal = std::fabs(v.alpha) <= 0.001;
    I[0] = s.spatial ? v.I_1 : (principal ? v.I_y : smaller);
    I[1] = s.spatial ? v.I_2 : (principal ? v.I_z : smaller);
}

static double _Extent_Ratio(void)
{
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    const double width = v.y_max - v.y_min;
    return width != 0 ? (v.z_max - v.z_min) / width : 0;
}

// The line-model road of Check_Cross_Section; false when the line model cannot be built.
static bool _Line_Model_Road(Check_State& s, double N, double V_y, double V_z, double T_t, double M_y,
                             double M_z, double T_w, double B, FILE* record_file, FILE* log,
                             const Check_Outputs& o)
{
    const int section_type = s.request ? s.request->words[REQUEST_SECTION_TYPE] : 0;
    if (Line_Model_Build(s.request, s.name, s.data, Line_Model_Type_For(section_type, s.spatial), record_file,
                         log) > 0) {
        s.result = CHECK_NO_LINE_MODEL;
        return false;
    }
    _Elastic_Stresses(s, N, V_y, V_z, T_t, M_y, M_z, T_w, B);
    s.f_y = _Grade_Strength(s, s.grade_key, DWQB_Section_Values.t_max * 10, &s.E, nullptr);
    s.f_y_grade = s.f_y;
    s.ct_factor = 1.0;
    if (s.method & CHK_FIRE) {
        s.f_y *= _Data(s.data, DATA_FIRE_FACTORS);
        s.ct_factor = FIRE_CT_FACTOR;
    }
    s.f_yd = s.f_y / s.gamma_M;
    if (s.record) s.record->derived_method = s.method;
    _Plastic_Moduli(s);

    const bool lower_first = s.spatial || (s.sigma_min - s.sigma_max) * M_y >= 0;
    _Set(o.sigma_o, s.spatial ? s.sigma_max : (lower_first ? s.sigma_max : s.sigma_min));
    _Set(o.sigma_u, s.spatial ? s.sigma_min : (lower_first ? s.sigma_min : s.sigma_max));
    _Set(o.tau_max, s.tau_abs);
    _Set(o.sigma_v_max, s.sigma_v);
    s.result = CHECK_LINE_MODEL_ROAD;
    s.class_index = 0;

    if ((s.method & CHK_INTERACTION) && !s.spatial) _Interaction(s, N, M_y, V_z, o.M_pl);
    const Section_Check_Forces f = _Method_Forces(N, V_y, V_z, T_t, M_y, M_z, T_w, B);
    if (s.method & CHK_PLO) _Strain_Iteration(s, f, o.M_pl);
    if (s.method & CHK_LINE_FORCES) _Line_Forces(s, f, o.M_pl);
    if (s.method & CHK_TSV) _Partial_Forces(s, f, o.M_pl);
    if (s.method & CHK_ELASTIC_GROUP) _Elastic(s, N, M_y, M_z, B);
    if (s.result & CHECK_UTILISATION) _Set(o.U, s.U);
    if (!(s.method & CHK_PLASTIC_METHODS)) {
        s.result |= CHECK_ELASTIC_ONLY;
        _Set(o.sigma_eq, s.U * s.f_yd);
    }
    if (s.method & CHK_CT) _CT_Classification(s, o);
    return true;
}

uint32_t Check_Cross_Section(const uint32_t* option_pair, double N, double V_y, double V_z, double T_t,
                             double M_y, double M_z, double T_w, double B, const Section_Request* request,
                             const char* name, Section_Check_Data* data, double gamma_M,
                             double* sigma_o, double* sigma_u, double* tau_max, double* sigma_v_max,
                             double* sigma_eq, double* M_pl, double* U_ct_internal,
                             double* U_ct_outstand, double* U, double gamma_M1, double* U_b,
                             int class_1, int spatial, FILE* record_file, FILE* log,
                             Section_Check_Result* result)
{
    const Check_Outputs o = {sigma_o, sigma_u, tau_max, sigma_v_max, sigma_eq, M_pl, U_ct_internal,
                             U_ct_outstand, U, U_b};
    Check_State s = {};
    s.request = request, s.name = name, s.data = data;
    s.gamma_M = gamma_M, s.gamma_M1 = gamma_M1, s.class_1 = class_1, s.spatial = spatial;
    _Start(s, option_pair, result);
    _Zero_Outputs(o);

    double U_buckling = 0;
    const int section_type = request ? request->words[REQUEST_SECTION_TYPE] : 0;
    if (section_type < 0) {
        _Without_Line_Model(s, N, M_y, o);
        const double I[2] = {0, 0};
        if (s.result != CHECK_NO_LINE_MODEL && (s.method & CHK_BUCKLING_ANY))
            U_buckling = _Buckling(s, N, _Data(data, SECTION_DATA_DIMENSIONS) * 1e4, I, 0);
    } else if (_Line_Model_Road(s, N, V_y, V_z, T_t, M_y, M_z, T_w, B, record_file, log, o) &&
               (s.method & CHK_BUCKLING_ANY)) {
        double I[2];
        _Buckling_Moments(s, I);
        U_buckling = _Buckling(s, N, DWQB_Section_Values.A, I, _Extent_Ratio());
    }
    _Set(U_b, U_buckling);
    if (result) {
        result->final_method = s.method;
        if (s.result == CHECK_NO_LINE_MODEL) result->derived_method = s.method;
        result->result = s.result;
        result->U = s.U;
        result->U_b = U_buckling;
        result->U_max = std::max({result->U, result->U_ct_max, U_buckling});
    }
    return s.result;
}

uint32_t Check_Cross_Section_Entry(const uint32_t* option_pair, double N, double V_y, double V_z,
                                   double T_t, double M_y, double M_z, double T_w, double B,
                                   const Section_Request* request, const char* name,
                                   Section_Check_Data* data, double gamma_M, double* sigma_o,
                                   double* sigma_u, double* tau_max, double* sigma_v_max,
                                   double* sigma_eq, double* M_pl, double* U_ct_internal,
                                   double* U_ct_outstand, double* U, int class_1, int spatial,
                                   FILE* record_file, FILE* log, Section_Check_Result* result)
{
    return Check_Cross_Section(option_pair, N, V_y, V_z, T_t, M_y, M_z, T_w, B, request, name, data, gamma_M,
                               sigma_o, sigma_u, tau_max, sigma_v_max, sigma_eq, M_pl, U_ct_internal,
                               U_ct_outstand, U, gamma_M, nullptr, class_1, spatial, record_file, log, result);
}

uint32_t Check_Cross_Section_7(const uint32_t* option_pair, double N, double V_y, double V_z, double T_t,
                               double M_y, double M_z, double B, const Section_Request* request,
                               const char* name, Section_Check_Data* data, double gamma_M,
                               double* sigma_o, double* sigma_u, double* tau_max, double* sigma_v_max,
                               double* sigma_eq, double* M_pl, double* U_ct_internal,
                               double* U_ct_outstand, double* U, int class_1, int spatial,
                               FILE* record_file, FILE* log)
{
    return Check_Cross_Section(option_pair, N, V_y, V_z, T_t, M_y, M_z, 0, B, request, name, data, gamma_M,
                               sigma_o, sigma_u, tau_max, sigma_v_max, sigma_eq, M_pl, U_ct_internal,
                               U_ct_outstand, U, gamma_M, nullptr, class_1, spatial, record_file, log, nullptr);
}

uint32_t Check_Cross_Section_8(const uint32_t* option_pair, double N, double V_y, double V_z, double T_t,
                               double M_y, double M_z, double T_w, double B, const Section_Request* request,
                               const char* name, Section_Check_Data* data, double gamma_M,
                               double* sigma_o, double* sigma_u, double* tau_max, double* sigma_v_max,
                               double* sigma_eq, double* M_pl, double* U_ct_internal,
                               double* U_ct_outstand, double* U, int class_1, int spatial,
                               FILE* record_file, FILE* log)
{
    return Check_Cross_Section(option_pair, N, V_y, V_z, T_t, M_y, M_z, T_w, B, request, name, data, gamma_M,
                               sigma_o, sigma_u, tau_max, sigma_v_max, sigma_eq, M_pl, U_ct_internal,
                               U_ct_outstand, U, gamma_M, nullptr, class_1, spatial, record_file, log, nullptr);
}
