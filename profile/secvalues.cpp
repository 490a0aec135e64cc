// secvalues.cpp - the section values of a parametrised or rolled profile.
// The flat bar of moderate aspect (the longer side below 5.001 times the
// shorter) and the solid round bar have closed forms. Every profile is built
// as its plate model in the thin-walled engine (dwqb/dwqb_shapes.h) and
// calculated there, also where a closed form replaces the engine's values:
// later readers of the engine find the profile's model.
#include "profile/secvalues.h"

#include "dwqb/dwqb_calc.h"
#include "dwqb/dwqb_plastic.h"
#include "dwqb/dwqb_shapes.h"
#include "profile/profgeom.h"
#include "profile/profil.h"
#include "profile/stguete.h"

static const double PI = 3.14159265358979323846;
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
    s.rolled = p->rolled;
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
        result = DWQB_Plate_Model_Values(&shape, l_mirrored, code, s_wpl_on, &v);
        _Store_Values(profile, v);
    }
    if (DWQB_Unlocated_Points(point_count, points)) result = 1;
    return result;
}
