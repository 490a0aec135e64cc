// The profile weld connection record: the default seam layout of every
// profile type with its clear face lengths computed here from the dimensions,
// the rule that cuts given lengths to it, the reset and the example.
#include "connections/profweld.h"

#include "profile/profgeom.h"
#include "profile/profile_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;

using kxprofile::Parametric;

// A parametrised profile with its derived values completed.
Profile_Record Checked(Profile_Record p)
{
    Profile_Check_Geometry(&p, nullptr, 0, "");
    return p;
}

// An HE400A as the catalogue gives it: h 390, t_w 11, b 300, t_f 19, r 27.
Profile_Record HE400A()
{
    return Checked(Parametric(PROFILE_H, 390, 11, 300, 19, 300, 19, 1, 27, 0));
}

struct Slot {
    int    slot;
    int    number;
    double length;
};

struct Layout_Case {
    const char*       what;
    Profile_Record    profile;
    int               count;
    std::vector<Slot> slots;   // every other slot is 0
};

void Expect_Layout(const Layout_Case& c)
{
    double lengths[PROFWELD_SLOTS];
    int numbers[PROFWELD_SLOTS];
    for (int k = 0; k < PROFWELD_SLOTS; ++k) {
        lengths[k] = -7;
        numbers[k] = -7;
    }
    EXPECT_EQ(Profile_Weld_Default_Seams(&c.profile, lengths, numbers), c.count) << c.what;
    std::vector<int> used(PROFWELD_SLOTS, 0);
    for (const Slot& s : c.slots) {
        used[s.slot] = 1;
        EXPECT_EQ(numbers[s.slot], s.number) << c.what << " slot " << s.slot;
        EXPECT_NEAR(lengths[s.slot], s.length, 1e-3) << c.what << " slot " << s.slot;
    }
    for (int k = 0; k < PROFWELD_SLOTS; ++k) {
        if (used[k]) continue;
        EXPECT_EQ(numbers[k], 0) << c.what << " slot " << k;
        EXPECT_EQ(lengths[k], 0) << c.what << " slot " << k;
    }
}

TEST(ProfileWeldDefaultSeams, LayoutOfEveryTypeWithItsClearFaceLengths)
{
    // HE400A: outstand (300 - 11)/2 - 27 = 117.5, clear web 390 - 2 (19 + 27) = 298.
    // I 200 welded with a = 5 at the top and 4 at the bottom: corner legs
    // 5 sqrt2 and 4 sqrt2, unequal flanges 200 x 12 over 160 x 10.
    Profile_Record welded_i = Parametric(PROFILE_I, 300, 8, 200, 12, 160, 10, 0, 0, 0);
    welded_i.a_o = 5;
    welded_i.a_u = 4;
    welded_i = Checked(welded_i);
    const double s2 = std::sqrt(2.0);
    const double top = (200 - 8) / 2.0 - 5 * s2, bottom = (160 - 8) / 2.0 - 4 * s2;
    const double web = 300 - 22 - 9 * s2;
    // Rolled channel with root 12 and toe 6; the bottom flange's own values
    // (100 x 20) are ignored: both flanges take the top flange's 80 x 12.
    Profile_Record channel = Parametric(PROFILE_U, 200, 8, 80, 12, 100, 20, 1, 12, 6);
    channel = Checked(channel);
    const double ch_out = channel.c_fo - 6;
    // Angle 120 x 80 x 10 x 8 (legs h, b; thicknesses t_w, t_fo), root 12, toe 6.
    Profile_Record angle = Checked(Parametric(PROFILE_ANGLE, 120, 10, 80, 8, 0, 0, 1, 12, 6));
    // T 100 x 100 x 11, root 11, toe 5.5.
    Profile_Record tee = Checked(Parametric(PROFILE_T, 100, 11, 100, 11, 0, 0, 1, 11, 5.5));
    // Z welded, 200 x 8, flanges 100 x 10, top weld a = 4.
    Profile_Record zed = Parametric(PROFILE_Z, 200, 8, 100, 10, 100, 10, 0, 0, 0);
    zed.a_o = 4;
    zed = Checked(zed);

    const std::vector<Layout_Case> cases = {
        {"HE400A", HE400A(), 12,
         {{0, 1, 300}, {1, 2, 117.5}, {5, 3, 117.5}, {2, 4, 298}, {6, 5, 298}, {4, 6, 117.5},
          {7, 7, 117.5}, {3, 8, 300}, {8, 9, 19}, {10, 10, 19}, {9, 11, 19}, {11, 12, 19}}},
        {"welded I, unequal flanges", welded_i, 12,
         {{0, 1, 200}, {1, 2, top}, {5, 3, top}, {2, 4, web}, {6, 5, web}, {4, 6, bottom},
          {7, 7, bottom}, {3, 8, 160}, {8, 9, 12}, {10, 10, 12}, {9, 11, 10}, {11, 12, 10}}},
        {"flat bar 100 x 10", Checked(Parametric(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 0, 0, 0)), 4,
         {{0, 1, 10}, {1, 2, 100}, {2, 3, 100}, {3, 4, 10}}},
        {"rolled RHS 300 x 200, r 10",
         Checked(Parametric(PROFILE_RECT_HOLLOW, 300, 10, 200, 10, 200, 10, 1, 10, 0)), 4,
         {{0, 1, 180}, {1, 2, 280}, {2, 3, 280}, {3, 4, 180}}},
        {"welded RHS 300 x 200", Checked(Parametric(PROFILE_RECT_HOLLOW, 300, 10, 200, 10, 200, 10, 0, 0, 0)),
         4, {{0, 1, 200}, {1, 2, 300}, {2, 3, 300}, {3, 4, 200}}},
        {"tube 100", Checked(Parametric(PROFILE_TUBE, 100, 5, 0, 0, 0, 0, 0, 0, 0)), 1, {{0, 1, 314.159}}},
        {"round bar 40", Checked(Parametric(PROFILE_ROUND, 40, 0, 0, 0, 0, 0, 0, 0, 0)), 1,
         {{0, 1, 40 * PI}}},
        {"channel", channel, 10,
         {{0, 1, 80}, {1, 2, ch_out}, {2, 3, 200}, {6, 4, channel.d_w}, {4, 5, ch_out}, {3, 6, 80},
          {8, 7, 6}, {9, 8, 6}}},
        {"angle", angle, 10,
         {{2, 1, 120}, {6, 2, angle.d_w - 6}, {1, 3, angle.c_fo - 6}, {0, 4, 80}, {8, 5, 2}, {9, 6, 4}}},
        {"tee", tee, 11,
         {{0, 1, 100}, {1, 2, tee.c_fo - 5.5}, {5, 3, tee.c_fo - 5.5}, {2, 4, tee.d_w}, {6, 5, tee.d_w},
          {8, 6, 5.5}, {10, 7, 5.5}, {9, 8, 11}}},
        {"Z welded", zed, 10,
         {{0, 1, 54}, {1, 2, zed.c_fo}, {2, 3, 200 - 4 * s2 - 10}, {6, 4, 200 - 4 * s2 - 10},
          {4, 5, zed.c_fo}, {3, 6, 54}, {8, 7, 10}, {9, 8, 10}}},
    };
    for (const Layout_Case& c : cases) Expect_Layout(c);

    // The derived clear lengths the cases rely on, by hand.
    EXPECT_NEAR(channel.c_fo, 80 - 8 - 12, 1e-9);
    EXPECT_NEAR(angle.c_fo, 80 - 10 - 12, 1e-9);
    EXPECT_NEAR(tee.d_w, 100 - 11 - 11, 1e-9);
    EXPECT_NEAR(zed.c_fo, (100 - 8) / 2.0 - 4 * s2, 1e-9);
}

TEST(ProfileWeldDefaultSeams, TypesWithoutLayoutGiveMinusOneAndClearedArrays)
{
    for (int type : {(int)PROFILE_NONE, (int)PROFILE_BOX, (int)PROFILE_TRAPEZOID, 18, -1}) {
        Profile_Record p = Parametric(type, 300, 10, 200, 10, 200, 10, 0, 0, 0);
        Layout_Case c{"no layout", p, -1, {}};
        Expect_Layout(c);
        Profile_Clear(&p);
    }
    double lengths[PROFWELD_SLOTS] = {5};
    EXPECT_EQ(Profile_Weld_Default_Seams(nullptr, lengths, nullptr), -1);
    EXPECT_EQ(lengths[0], 0);
    Profile_Record he = HE400A();
    EXPECT_EQ(Profile_Weld_Default_Seams(&he, nullptr, nullptr), 0);
    // The numbers are optional.
    EXPECT_EQ(Profile_Weld_Default_Seams(&he, lengths, nullptr), 12);
    EXPECT_DOUBLE_EQ(lengths[0], 300);
}

TEST(ProfileWeldLimitSeamLengths, CutsUsedSlotsToTheirDefaultLengths)
{
    Profile_Record he = HE400A();
    double lengths[PROFWELD_SLOTS] = {};
    lengths[0] = 500;   // more than b_fo = 300
    lengths[1] = 50;    // less than the outstand
    lengths[2] = 298;   // exactly the clear web
    lengths[12] = 900;  // a split half, beyond the layout: left alone
    Profile_Weld_Limit_Seam_Lengths(&he, lengths);
    EXPECT_DOUBLE_EQ(lengths[0], 300);
    EXPECT_DOUBLE_EQ(lengths[1], 50);
    EXPECT_NEAR(lengths[2], 298, 1e-9);
    EXPECT_DOUBLE_EQ(lengths[12], 900);

    // Slots the type does not use keep what they hold: a flat bar uses 0 to 3.
    Profile_Record flat = Checked(Parametric(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 0, 0, 0));
    double flat_lengths[PROFWELD_SLOTS] = {20, 150, 80, 20, 77};
    Profile_Weld_Limit_Seam_Lengths(&flat, flat_lengths);
    EXPECT_DOUBLE_EQ(flat_lengths[0], 10);
    EXPECT_DOUBLE_EQ(flat_lengths[1], 100);
    EXPECT_DOUBLE_EQ(flat_lengths[2], 80);
    EXPECT_DOUBLE_EQ(flat_lengths[3], 10);
    EXPECT_DOUBLE_EQ(flat_lengths[4], 77);

    // Ring seams and types without a layout are left as they are.
    Profile_Record tube = Checked(Parametric(PROFILE_TUBE, 100, 5, 0, 0, 0, 0, 0, 0, 0));
    double ring[PROFWELD_SLOTS] = {1000};
    Profile_Weld_Limit_Seam_Lengths(&tube, ring);
    EXPECT_DOUBLE_EQ(ring[0], 1000);
    Profile_Weld_Limit_Seam_Lengths(&he, nullptr);
    Profile_Weld_Limit_Seam_Lengths(nullptr, ring);
    EXPECT_DOUBLE_EQ(ring[0], 1000);
}

}  // namespace
