// profrecord.cpp - the questions a profile record answers by itself: the
// type families, the plate thicknesses, the corner legs and the web
// inclination (no catalogue, no check, no engine).
#include "profile/profrecord.h"

#include <cmath>

static const double MIN_SIZE = 0.001;
static const double SQRT2 = 1.4142135623730951;
static const double RAD_PER_DEG = 0.017453292519943295;

static double _Thickness(const Profile_Record* p, int largest)
{
    if (!p || p->kind == PROFILE_IMPORTED) return 0;
    const double w = p->t_w, o = p->t_fo, u = p->t_fu;
    switch (p->type) {
    case PROFILE_FLAT: return fmin(p->h, w);
    case PROFILE_ROUND: return p->h;
    case PROFILE_TUBE: return w;
    case PROFILE_ANGLE:
    case PROFILE_C:
    case PROFILE_RECT_HOLLOW:
    case PROFILE_T:
    case PROFILE_U:
    case PROFILE_Z:
    case PROFILE_HALF_I:
    case PROFILE_TRAPEZOID: return largest ? fmax(w, o) : fmin(w, o);
    case PROFILE_BOX: return largest ? fmax(w, fmax(o, u)) : fmin(w, fmin(o, u));
    default:
        if (!Profile_Is_I_Like(p->type)) return 0;
        return largest ? fmax(w, fmax(o, u)) : fmin(w, fmin(o, u));
    }
}

double Profile_Max_Thickness(const Profile_Record* p)
{
    return _Thickness(p, 1);
}

double Profile_Min_Thickness(const Profile_Record* p)
{
    return _Thickness(p, 0);
}

int Profile_Type_in_Family(int family, int type)
{
    int of_type = type;
    switch (type) {
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W: of_type = PROFILE_I; break;
    case PROFILE_C:
    case PROFILE_U: of_type = PROFILE_U; break;
    case PROFILE_RECT_HOLLOW:
    case PROFILE_TUBE: of_type = PROFILE_TUBE; break;
    case PROFILE_T:
    case PROFILE_HALF_I: of_type = PROFILE_T; break;
    default: break;
    }
    return of_type == family;
}

int Profile_Is_I_Like(int type)
{
    return Profile_Type_in_Family(PROFILE_I, type);
}

int Profile_Is_Channel(int type)
{
    return Profile_Type_in_Family(PROFILE_U, type);
}

int Profile_Is_Tee(int type)
{
    return Profile_Type_in_Family(PROFILE_T, type);
}

int Profile_Is_Hollow(int type)
{
    return Profile_Type_in_Family(PROFILE_TUBE, type);
}

int Profile_Is_Circular(int type)
{
    return type == PROFILE_ROUND || type == PROFILE_TUBE;
}

int Profile_Corners_Rounded(const Profile_Record* p)
{
    if (!p || p->kind == PROFILE_IMPORTED) return 0;
    return p->rolled || p->type == PROFILE_RECT_HOLLOW;
}

void Profile_Corner_Legs(const Profile_Record* p, double* top, double* bottom, double* third)
{
    double t = 0, b = 0, x = 0;
    if (p && p->kind != PROFILE_IMPORTED) {
        if (Profile_Corners_Rounded(p)) {
            t = b = p->r;
            x = p->r2;
        } else {
            t = p->through_o ? 0 : p->a_o * SQRT2;
            b = p->through_u ? 0 : p->a_u * SQRT2;
        }
        switch (p->type) {
        case PROFILE_FLAT:
        case PROFILE_ROUND:
        case PROFILE_TUBE:
        case PROFILE_BOX:
        case PROFILE_TRAPEZOID: t = b = x = 0; break;
        case PROFILE_ANGLE:
        case PROFILE_C:
        case PROFILE_U:
            b = 0;
            if (!p->rolled) t = 0;
            break;
        case PROFILE_T:
        case PROFILE_HALF_I: b = 0; break;
        default:
            if (Profile_Is_I_Like(p->type)) {
                if (p->b_fo < p->t_w + 2 * t) t = 0;
                if (p->b_fu < p->t_w + 2 * b) b = 0;
            }
            break;
        }
    }
    if (top) *top = t;
    if (bottom) *bottom = b;
    if (third) *third = x;
}

// The inclination from the half difference of the widths over the height;
// a height of 0 gives +-pi/2.
static double _Inclination(double half_difference, double height)
{
    return height != 0 ? atan(half_difference / height) : atan2(half_difference, 0.0);
}

double Profile_Web_Inclination(const Profile_Record* p)
{
    if (!p || fabs(p->b_fu - p->b_fo) <= MIN_SIZE) return 0;
    if (p->type == PROFILE_TRAPEZOID) return _Inclination((p->b_fu - p->b_fo) / 2, p->h);
    if (p->type == PROFILE_BOX) {
        return _Inclination((p->b_fu - p->b_fo) / 2, p->h - p->t_fo - p->t_fu);
    }
    return 0;
}

void Profile_Principal_Axes(const Profile_Record* p, double* I_eta, double* I_zeta,
                            double* alpha_degrees)
{
    double I_1 = 0, I_2 = 0, alpha = 0;
    if (p && p->kind == PROFILE_IMPORTED) {
        I_1 = p->I_11;
        I_2 = p->I_22;
        alpha = p->alpha;
    } else if (p) {
        alpha = p->alpha;
        const double two = 2 * alpha * RAD_PER_DEG;
        const double mean = (p->I_y + p->I_z) / 2;
        const double half = (p->I_y - p->I_z) / 2 * cos(two) - p->I_yz * sin(two);
        I_1 = mean + half;
        I_2 = mean - half;
    }
    if (I_eta) *I_eta = I_1;
    if (I_zeta) *I_zeta = I_2;
    if (alpha_degrees) *alpha_degrees = alpha;
}
