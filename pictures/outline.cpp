// outline.cpp - outline points of the parametric profiles, shared with the
// print-list picture where the frames agree (flat bar, I family, channel, tee,
// Z, rectangular hollow section, box, trapezoid); the angle and the tube have
// outlines of their own here. Points are built in arrays of 50 and at most 44
// are handed out.
#include "pictures/outline.h"
#include "lib/ctools_num.h"

#include "pictures/plotgeom.h"
#include "pictures/profoutl.h"
#include "profile/profil.h"

#include <algorithm>
#include <cmath>


// The angle with its leg l_2 along y and l_1 upwards, each mirrored about the
// origin on request: the print-list picture's angle (l_1 along y, l_2
// upwards) reflected in the line y = -z, (y, z) -> (-z, -y).
static int _Angle_Outline(const Profile_Record* p, const Profile_Corners* c, int flip_y,
                          int flip_z, double y0, double z0, double y[], double z[])
{
    const int n = Profile_Outline_Points(p, c, 0.0, 0.0, y, z);
    for (int i = 0; i < n; i++) {
        const double ry = -z[i], rz = -y[i];
        y[i] = y0 + (flip_y ? -ry : ry);
        z[i] = z0 + (flip_z ? -rz : rz);
    }
    return n;
}

static int _Tube_Outline(double d, double y0, double z0, double y[], double z[])
{
    const int n = 32;
    for (int k = 0; k < n; k++) {
        y[k] = y0 + d / 2 + d / 2 * std::cos(k * PI / 16);
        z[k] = z0 + d / 2 + d / 2 * std::sin(k * PI / 16);
    }
    return n;
}

// The box's outer ring of 12 points, or the 4 inner web faces.
static int _Box_Outline(const Profile_Record* p, int inner, double yc, double z0, double y[],
                        double z[])
{
    double by[PROFILE_BOX_POINTS], bz[PROFILE_BOX_POINTS], alpha, th;
    Profile_Box_Points(p, yc, z0, by, bz, &alpha, &th);
    if (!inner) {
        std::copy(by, by + 12, y);
        std::copy(bz, bz + 12, z);
        return 12;
    }
    const int order[4] = {13, 16, 15, 14};
    for (int i = 0; i < 4; i++) {
        y[i] = by[order[i]];
        z[i] = bz[order[i]];
    }
    return 4;
}

// The points of the type from the origin; the pivot of the turn.
static int _Outline_Points(const Profile_Record* p, int flip_y, int flip_z, int inner, double y0,
                           double z0, double y[], double z[], double* py, double* pz)
{
    Profile_Corners c;
    Profile_Plot_Corners(p, &c);
    double w, h;
    Profile_Plot_Extents(p, &w, &h);
    *py = y0 + w / 2;
    *pz = z0;
    switch (p->type) {
    case PROFILE_FLAT:
        *py = y0;
        return Profile_Outline_Points(p, &c, y0, z0, y, z);
    case PROFILE_ANGLE:
        *py = y0;
        return _Angle_Outline(p, &c, flip_y, flip_z, y0, z0, y, z);
    case PROFILE_C:
    case PROFILE_U:
        *py = y0;
        *pz = z0 + p->h / 2;
        return Profile_Outline_Points(p, &c, *py, *pz, y, z);
    case PROFILE_RECT_HOLLOW: {
        double iy[PROFILE_RING_POINTS], iz[PROFILE_RING_POINTS];
        Profile_Hollow_Rings(p, c.r_o, c.r_2, *py, z0, y, z, iy, iz);
        return PROFILE_RING_POINTS;
    }
    case PROFILE_TUBE:
        *pz = z0 + p->h / 2;
        return _Tube_Outline(p->h, y0, z0, y, z);
    case PROFILE_BOX: return _Box_Outline(p, inner, *py, z0, y, z);
    default:
        // I family, tee, Z and trapezoid about the middle of the width.
        return Profile_Outline_Points(p, &c, *py, z0, y, z);
    }
}

void Build_Profile_Outline(const Profile_Record* profile, int flip_y, int flip_z,
                           int inner_contour, double* origin_y, double* origin_z,
                           double angle_degrees, int* count, double y[], double z[],
                           double* point_y, double* point_z)
{
    const bool origin = origin_y && origin_z;
    const double y0 = origin ? *origin_y : 0.0, z0 = origin ? *origin_z : 0.0;
    double by[PROFILE_OUTLINE_MAX], bz[PROFILE_OUTLINE_MAX], py = y0, pz = z0;
    int n = 0;
    if (profile && profile->type > PROFILE_NONE && profile->type != PROFILE_ROUND &&
        profile->type <= PROFILE_TRAPEZOID)
        n = _Outline_Points(profile, flip_y, flip_z, inner_contour, y0, z0, by, bz, &py, &pz);
    double a = angle_degrees * PI / 180.0;
    if (profile && profile->type == PROFILE_ANGLE) a += PI / 2;
    Rotate_Plot_Points(n, by, bz, py, pz, a);
    n = std::min(n, PROFILE_OUTLINE_POINTS);
    std::copy(by, by + n, y);
    std::copy(bz, bz + n, z);
    *count = n;
    if (origin) Rotate_Plot_Point(origin_y, origin_z, py, pz, a);
    if (point_y && point_z) Rotate_Plot_Point(point_y, point_z, py, pz, a);
}
