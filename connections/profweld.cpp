// profweld.cpp - the profile weld connection record: its reset, the built-in
// example, the default layout of the seams of each profile type and the rule
// that cuts given seam lengths to that layout (see profweld.h).
//
// The seams run along the faces of the profile's outline. Their default
// lengths are the clear lengths of the faces: a face ends where the corner
// fillet (root radius r of a rolled profile, the weld leg a*sqrt(2) of a
// welded one) or the toe radius r_2 of a flange begins.
#include "connections/profweld.h"

#include "profile/profgeom.h"

#include <algorithm>
#include <cmath>

namespace {

const double PI = 3.14159265358979323846;

// Slots that Profile_Weld_Limit_Seam_Lengths looks at (the default layout).
const int LAYOUT_SLOTS = 12;

void Put_Seam(double* lengths, int* numbers, int slot, int number, double length)
{
    lengths[slot] = length;
    if (numbers) numbers[slot] = number;
}

int I_Family(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S ||
           type == PROFILE_W;
}

}  // namespace

int Clear_Profile_Weld_Connection(Profile_Weld_Connection* connection)
{
    if (!connection) return 0;
    Profile_Weld_Connection& c = *connection;
    // The profile record owns its imported arrays: Profile_Clear gives them
    // back, so the connection must have started zeroed ({}) or cleared.
    Profile_Clear(&c.profile);
    Plate_Init(&c.plate);
    c.gamma_M2 = 0;
    c.opening_angle = 90;
    c.weld_kind = 0;
    c.full_penetration = 0;
    c.deduct_end_craters = 0;
    c.through_welded = 0;
    for (int k = 0; k < PROFWELD_SLOTS; ++k) {
        c.a[k] = c.l[k] = 0;
        c.number[k] = 0;
        c.seam_utilisation[k] = 0;
        for (auto& stress : c.line_stress) stress[k] = 0;
    }
    c.one_throat = 0;
    c.distribution_mode = PROFWELD_SPLIT_CONVENTIONAL;
    c.skip_length_check = 0;
    c.skip_construction_check = 0;
    c.no_half_symmetry = 0;
    c.contact_share = 0;
    c.task = 0;
    c.directional_method = 0;
    c.N = c.M_y = c.M_z = c.V_y = c.V_z = c.M_x = 0;
    c.utilisation = 0;
    for (double& value : c.decisive) value = 0;
    return 0;
}

int Init_Example_Profile_Weld(Profile_Weld_Connection* connection)
{
    return Clear_Profile_Weld_Connection(connection);
}

int Profile_Weld_Default_Seams(const Profile_Record* profile, double* lengths, int* numbers)
{
    if (!lengths) return 0;
    for (int k = 0; k < PROFWELD_SLOTS; ++k) {
        lengths[k] = 0;
        if (numbers) numbers[k] = 0;
    }
    if (!profile) return -1;
    const Profile_Record& p = *profile;
    double leg_top = 0, leg_bottom = 0, r_2 = 0;
    Profile_Corner_Legs(&p, &leg_top, &leg_bottom, &r_2);
    const double c_w = p.d_w;   // clear web between the corner fillets
    auto put = [&](int slot, int number, double length) { Put_Seam(lengths, numbers, slot, number, length); };

    if (I_Family(p.type)) {
        put(0, 1, p.b_fo);
        put(1, 2, p.c_fo - r_2);
        put(2, 4, c_w);
        put(3, 8, p.b_fu);
        put(4, 6, p.c_fu - r_2);
        put(5, 3, p.c_fo - r_2);
        put(6, 5, c_w);
        put(7, 7, p.c_fu - r_2);
        put(8, 9, p.t_fo - r_2);
        put(9, 11, p.t_fu - r_2);
        put(10, 10, p.t_fo - r_2);
        put(11, 12, p.t_fu - r_2);
        return 12;
    }
    switch (p.type) {
    case PROFILE_FLAT:
        put(0, 1, p.t_w);
        put(1, 2, p.h);
        put(2, 3, p.h);
        put(3, 4, p.t_w);
        return 4;
    case PROFILE_ROUND:
    case PROFILE_TUBE:
        put(0, 1, PI * p.h);
        return 1;
    case PROFILE_ANGLE:
        put(0, 4, p.b_fo);
        put(1, 3, p.c_fo - r_2);
        put(2, 1, p.h);
        put(6, 2, c_w - r_2);
        put(8, 5, p.t_fo - r_2);
        put(9, 6, p.t_w - r_2);
        return 10;
    case PROFILE_C:
    case PROFILE_U:
        // Both flanges of a channel take the top flange's values.
        put(0, 1, p.b_fo);
        put(1, 2, p.c_fo - r_2);
        put(2, 3, p.h);
        put(3, 6, p.b_fo);
        put(4, 5, p.c_fo - r_2);
        put(6, 4, c_w);
        put(8, 7, p.t_fo - r_2);
        put(9, 8, p.t_fo - r_2);
        return 10;
    case PROFILE_RECT_HOLLOW:
        // The outer faces between the corner radii.
        put(0, 1, p.b_fo - 2 * leg_top);
        put(1, 2, p.h - 2 * leg_top);
        put(2, 3, p.h - 2 * leg_top);
        put(3, 4, p.b_fo - 2 * leg_top);
        return 4;
    case PROFILE_T:
    case PROFILE_HALF_I:
        put(0, 1, p.b_fo);
        put(1, 2, p.c_fo - r_2);
        put(2, 4, c_w);
        put(5, 3, p.c_fo - r_2);
        put(6, 5, c_w);
        put(8, 6, p.t_fo - r_2);
        put(9, 8, p.t_w);
        put(10, 7, p.t_fo - r_2);
        return 11;
    case PROFILE_Z:
        put(0, 1, (p.b_fo + p.t_w) / 2);
        put(1, 2, p.c_fo - r_2);
        put(2, 3, p.h - leg_top - p.t_fo);
        put(3, 6, (p.b_fo + p.t_w) / 2);
        put(4, 5, p.c_fo - r_2);
        put(6, 4, p.h - leg_top - p.t_fo);
        put(8, 7, p.t_fo - r_2);
        put(9, 8, p.t_fo - r_2);
        return 10;
    default: return -1;   // no profile, box girder, trapezoid
    }
}

void Profile_Weld_Limit_Seam_Lengths(const Profile_Record* profile, double* lengths)
{
    if (!profile || !lengths) return;
    if (profile->type == PROFILE_ROUND || profile->type == PROFILE_TUBE) return;
    double defaults[PROFWELD_SLOTS];
    int numbers[PROFWELD_SLOTS];
    if (Profile_Weld_Default_Seams(profile, defaults, numbers) <= 0) return;
    for (int k = 0; k < LAYOUT_SLOTS; ++k)
        if (numbers[k] != 0) lengths[k] = std::min(lengths[k], defaults[k]);
}

int Write_Profile_Weld_Connection(FILE*, const Profile_Weld_Connection*) { return 1; }
int Read_Profile_Weld_Connection(FILE*, Profile_Weld_Connection*) { return 1; }
