// secvalues.cpp - the section values of a parametrised or rolled profile.
// The flat bar of moderate aspect (the longer side below 5.001 times the
// shorter) and the solid round bar have closed forms. Every profile is built
// as its plate model in the thin-walled engine (dwqb/dwqb_shapes.h) and
// calculated there, also where a closed form replaces the engine's values:
// later readers of the engine find the profile's model.
// Module state: the W_pl switch and the plastic moduli of the last shapes.
#include "profile/secvalues.h"
#include "lib/ctools_num.h"

#include "dwqb/dwqb_calc.h"
#include "dwqb/dwqb_plastic.h"
#include "dwqb/dwqb_shapes.h"
#include "profile/profrecord.h"
#include "profile/shapevalues.h"
#include "profile/stguete.h"

static const double FLAT_ASPECT_LIMIT = 5.001;
static const int DEFAULT_LAW_GRADE = 5;   // grade of the default law of the plastic moduli

static int s_wpl_on = 0;

void Set_Wpl_Calculation(int on)
{
    s_wpl_on = on;
}

static void _Clear_Values(Profile_Record* p)
{
    p->A = p->y_s = p->z_s = p->y_M = p->z_M = 0;
    p->I_y = p->I_z = p->I_yz = p->I_T = p->I_w = p->alpha = 0;
    p->W_pl_y = p->W_pl_z = 0;
}

// Flat bar h x t: A = h t, I_y = h³ t/12, I_z = h t³/12, W_pl = h² t/4 and h t²/4.
static void _Flat_Bar(Profile_Record* p)
{
    const double h = p->h, t = p->t_w;
    p->A = h * t;
    p->z_s = h / 2;
    p->y_s = -t / 2;
    p->I_y = h * h * h * t / 12;
    p->I_z = h * t * t * t / 12;
    if (s_wpl_on) {
        p->W_pl_y = h * h * t / 4;
        p->W_pl_z = h * t * t / 4;
    }
    p->I_T = Rectangle_Torsion_Values(t, h, nullptr);
}

// Round bar of radius r: A = pi r², I = pi r^4/4, I_T = pi r^4/2, W_pl = 4 r³/3.
static void _Round_Bar(Profile_Record* p)
{
    const double r = p->h / 2;
    p->A = PI * r * r;
    p->z_s = r;
    p->y_s = -r;
    p->I_y = p->I_z = PI / 4 * r * r * r * r;
    if (s_wpl_on) p->W_pl_y = p->W_pl_z = 4.0 / 3.0 * r * r * r;
    p->I_T = PI / 2 * r * r * r * r;
}

static int _Compact_Flat_Bar(const Profile_Record* p)
{
    const double h = p->h, t = p->t_w;
    if (!(h > 0) || !(t > 0)) return 0;
    const double ratio = h >= t ? h / t : t / h;
    return ratio < FLAT_ASPECT_LIMIT;
}

// The grade whose law gives the plastic moduli their limit stress.
static void _Default_Steel(double t_mm, double* E, double* f_y)
{
    *E = Steel_Grade_Row(DEFAULT_LAW_GRADE)->E;
    *f_y = Steel_Grade_fy(DEFAULT_LAW_GRADE, t_mm);
}

static DWQB_Shape _Shape_Of(const Profile_Record* p)
{
    DWQB_Shape s = {};
    s.kind = p->kind;
    s.type = p->type;
    s.h = p->h;
    s.t_w = p->t_w;
    s.b_fo = p->b_fo;
    s.t_fo = p->t_fo;
    s.b_fu = p->b_fu;
    s.t_fu = p->t_fu;
    s.ue_o = p->b_uo;
    s.ue_u = p->b_uu;
    // The engine rounds the corners of a shape marked rolled: a hollow
    // section's are rounded however it is made.
    s.rolled = Profile_Corners_Rounded(p);
    s.r = p->r;
    s.r2 = p->r2;
    s.a_o = p->a_o;
    s.a_u = p->a_u;
    Profile_Corner_Legs(p, &s.r_top, &s.r_bot, &s.r_toe);
    s.web_angle = Profile_Web_Inclination(p);
    return s;
}

static void _Store_Values(Profile_Record* p, const DWQB_Shape_Values& v)
{
    p->A = v.A;
    p->y_s = v.y_S;
    p->z_s = v.z_S;
    p->y_M = v.y_M;
    p->z_M = v.z_M;
    p->I_y = v.I_y;
    p->I_z = v.I_z;
    p->I_yz = v.I_yz;
    p->I_T = v.I_T;
    p->I_w = v.I_omega;
    p->alpha = v.alpha;
    p->W_pl_y = v.W_pl_y;
    p->W_pl_z = v.W_pl_z;
}

// The plastic moduli of plain plate models (no stiffeners, openings or
// stress points) by shape: the limit states of the nonlinear engine take most
// of the time of a plastic check, and every combination of a position checks
// the same profile. The key is every value of the shape the plate model is
// built from and the mirroring; the law of the moduli is made once per run. A
// changed profile has another key and is computed; the oldest entry gives way.
enum { WPL_CACHE_SIZE = 8 };
struct Plastic_Moduli_Entry {
    bool       used;
    DWQB_Shape shape;
    int        l_mirrored;
    int        result;
    double     W_pl_y, W_pl_z;
};
static Plastic_Moduli_Entry s_wpl_cache[WPL_CACHE_SIZE];
static int s_wpl_next = 0;

static bool _Same_Shape(const DWQB_Shape& a, const DWQB_Shape& b)
{
    return a.kind == b.kind && a.type == b.type && a.h == b.h && a.t_w == b.t_w &&
           a.b_fo == b.b_fo && a.t_fo == b.t_fo && a.b_fu == b.b_fu && a.t_fu == b.t_fu &&
           a.ue_o == b.ue_o && a.ue_u == b.ue_u && a.rolled == b.rolled && a.r == b.r &&
           a.r2 == b.r2 && a.a_o == b.a_o && a.a_u == b.a_u && a.r_top == b.r_top &&
           a.r_bot == b.r_bot && a.r_toe == b.r_toe && a.web_angle == b.web_angle;
}

// The section values with the plastic moduli of the model just calculated:
// the engine's, or those computed before for the same shape.
static int _Plastic_Moduli(const DWQB_Shape* shape, int l_mirrored, int code, DWQB_Shape_Values* v)
{
    for (const Plastic_Moduli_Entry& e : s_wpl_cache) {
        if (!e.used || e.l_mirrored != l_mirrored || !_Same_Shape(e.shape, *shape)) continue;
        v->W_pl_y = e.W_pl_y;
        v->W_pl_z = e.W_pl_z;
        return e.result;
    }
    const int result = DWQB_Plate_Model_Values(shape, l_mirrored, code, 1, v);
    s_wpl_cache[s_wpl_next] = {true, *shape, l_mirrored, result, v->W_pl_y, v->W_pl_z};
    s_wpl_next = (s_wpl_next + 1) % WPL_CACHE_SIZE;
    return result;
}

int Calc_Section_Values(Profile_Record* profile, Stiffener_Row* stiffeners, double* openings,
                        int l_mirrored, int point_count, Stress_Point* points)
{
    if (!profile || profile->kind == PROFILE_IMPORTED) return 0;
    _Clear_Values(profile);
    if (!points) point_count = 0;
    DWQB_Set_Default_Steel(_Default_Steel);
    const DWQB_Shape shape = _Shape_Of(profile);
    Build_Section_Plate_Model(&shape, stiffeners, openings, l_mirrored, point_count, points);
    const int code = DWQB_Calculate_Invalidate_Key();
    int result = code;
    if (profile->type == PROFILE_FLAT && !stiffeners && !openings && _Compact_Flat_Bar(profile)) {
        _Flat_Bar(profile);
    } else if (profile->type == PROFILE_ROUND) {
        _Round_Bar(profile);
    } else {
        DWQB_Shape_Values v;
        const bool plain = !stiffeners && !openings && point_count == 0;
        result = DWQB_Plate_Model_Values(&shape, l_mirrored, code, s_wpl_on && !plain, &v);
        if (s_wpl_on && plain && result == 0) result = _Plastic_Moduli(&shape, l_mirrored, code, &v);
        _Store_Values(profile, v);
    }
    if (DWQB_Unlocated_Points(point_count, points)) result = 1;
    return result;
}
