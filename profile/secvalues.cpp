// secvalues.cpp - the section values of a parametrised or rolled profile.
// The flat bar of moderate aspect (the longer side below 5.001 times the
// shorter) and the solid round bar have closed forms. Every other profile
// needs its plate model in the thin-walled engine, which this module does not
// build: such a profile gets its derived values 0 and the result 1, the answer
// for a section without area.
#include "profile/secvalues.h"

#include "profile/profgeom.h"
#include "profile/profil.h"

static const double PI = 3.14159265358979323846;
static const double FLAT_ASPECT_LIMIT = 5.001;
static const int NO_AREA = 1;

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

int Calc_Section_Values(Profile_Record* profile, Stiffener_Row* stiffeners, double* openings,
                        int /*l_mirrored*/, int /*point_count*/, Stress_Point* /*points*/)
{
    if (!profile || profile->kind == PROFILE_IMPORTED) return 0;
    _Clear_Values(profile);
    if (profile->type == PROFILE_FLAT && !stiffeners && !openings && _Compact_Flat_Bar(profile)) {
        _Flat_Bar(profile);
        return 0;
    }
    if (profile->type == PROFILE_ROUND) {
        _Round_Bar(profile);
        return 0;
    }
    return NO_AREA;
}
