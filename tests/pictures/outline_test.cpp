// Outline points of parametric profiles: the corner coordinates of each type,
// the turn about the type's pivot, and what comes back through the origin and
// the extra point.
#include "pictures/outline.h"

#include "profile/profil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Profile_Record Rolled_I()
{
    Profile_Record p = {};
    p.kind = PROFILE_PARAMETRIC;
    p.type = PROFILE_I;
    p.h = 300;
    p.t_w = 11;
    p.b_fo = 160;
    p.t_fo = 17;
    p.b_fu = 140;
    p.t_fu = 13;
    p.rolled = 1;
    p.r = 21;
    p.r2 = 5;
    return p;
}

struct Outline {
    int    n = -1;
    double y[PROFILE_OUTLINE_POINTS] = {};
    double z[PROFILE_OUTLINE_POINTS] = {};
};

void Expect_Point(const Outline& o, int i, double y, double z)
{
    ASSERT_LT(i, o.n);
    EXPECT_NEAR(o.y[i], y, 1e-9) << "point " << i;
    EXPECT_NEAR(o.z[i], z, 1e-9) << "point " << i;
}

TEST(ProfileOutline, RolledIFromTheOrigin)
{
    Profile_Record p = Rolled_I();
    Outline o;
    Build_Profile_Outline(&p, 0, 0, 0, nullptr, nullptr, 0, &o.n, o.y, o.z, nullptr, nullptr);
    ASSERT_EQ(o.n, 44);
    const double corners[][3] = {{0, 0, 0},      {1, 0, 12},      {6, 53.5, 17},
                                 {10, 74.5, 38}, {11, 74.5, 266}, {21, 10, 300},
                                 {22, 150, 300}, {42, 160, 12},   {43, 160, 0}};
    for (const auto& c : corners) Expect_Point(o, (int)c[0], c[1], c[2]);
    // The right half mirrors the left about y = 80.
    for (int i = 0; i < 22; i++) {
        EXPECT_NEAR(o.y[i] + o.y[43 - i], 160, 1e-9) << i;
        EXPECT_NEAR(o.z[i], o.z[43 - i], 1e-9) << i;
    }
}

// Which origin and extra point are given; where the outline starts; what
// comes back through the pointers.
TEST(ProfileOutline, TurnAboutThePivotWithOriginAndExtraPoint)
{
    Profile_Record p = Rolled_I();
    const struct {
        bool origin_y, origin_z;
        double start_y, start_z;
        double back_y, back_z;      // the origin after the call
        double extra_y, extra_z;    // the extra point (0, 0) after the call
    } cases[] = {
        {true, true, 90, 100, 90, 100, 70, 110},
        {true, false, 80, 80, 10, 20, 80, 80},
        {false, true, 80, 80, 10, 20, 80, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.origin_y) + std::to_string(c.origin_z));
        double oy = 10, oz = 20, ey = 0, ez = 0;
        Outline o;
        Build_Profile_Outline(&p, 0, 0, 0, c.origin_y ? &oy : nullptr, c.origin_z ? &oz : nullptr,
                              90, &o.n, o.y, o.z, &ey, &ez);
        ASSERT_EQ(o.n, 44);
        Expect_Point(o, 0, c.start_y, c.start_z);
        EXPECT_NEAR(oy, c.back_y, 1e-9);
        EXPECT_NEAR(oz, c.back_z, 1e-9);
        EXPECT_NEAR(ey, c.extra_y, 1e-9);
        EXPECT_NEAR(ez, c.extra_z, 1e-9);
    }
}

TEST(ProfileOutline, CornersOfTheOtherTypes)
{
    Profile_Record p = {};
    p.kind = PROFILE_PARAMETRIC;
    p.rolled = 1;
    Outline o;
    const auto build = [&](int type, int flip_y = 0, int flip_z = 0, int inner = 0) {
        p.type = type;
        o = Outline();
        Build_Profile_Outline(&p, flip_y, flip_z, inner, nullptr, nullptr, 0, &o.n, o.y, o.z,
                              nullptr, nullptr);
    };

    // Flat bar of thickness 10 and height 100.
    p.h = 100;
    p.t_w = 10;
    build(PROFILE_FLAT);
    ASSERT_EQ(o.n, 4);
    Expect_Point(o, 0, 0, 0);
    Expect_Point(o, 1, 0, 100);
    Expect_Point(o, 2, 10, 100);
    Expect_Point(o, 3, 10, 0);

    // Types 0 and 2 give nothing.
    build(PROFILE_NONE);
    EXPECT_EQ(o.n, 0);
    build(PROFILE_ROUND);
    EXPECT_EQ(o.n, 0);

    // Channel: sharp outer corners at (b_f, 0), (0, 0), (0, h), (b_f, h).
    p.h = 200;
    p.t_w = 8;
    p.b_fo = 75;
    p.t_fo = 11;
    p.r = 12;
    p.r2 = 6;
    build(PROFILE_U);
    ASSERT_EQ(o.n, 24);
    Expect_Point(o, 0, 8, 23);
    Expect_Point(o, 4, 20, 11);
    Expect_Point(o, 10, 75, 0);
    Expect_Point(o, 11, 0, 0);
    Expect_Point(o, 12, 0, 200);
    Expect_Point(o, 13, 75, 200);
    Expect_Point(o, 23, 8, 177);

    // Tube: 32 points on the circle about (d/2, d/2).
    p.h = 100;
    build(PROFILE_TUBE);
    ASSERT_EQ(o.n, 32);
    for (int k = 0; k < 32; k++) EXPECT_NEAR(std::hypot(o.y[k] - 50, o.z[k] - 50), 50, 1e-9);
    Expect_Point(o, 0, 100, 50);
    Expect_Point(o, 8, 50, 100);

    // Rectangular hollow section, rolled: starts at (b - r, 0).
    p.h = 200;
    p.t_w = 8;
    p.b_fo = 100;
    p.t_fo = 8;
    p.r = 12;
    build(PROFILE_RECT_HOLLOW);
    ASSERT_EQ(o.n, 20);
    Expect_Point(o, 0, 88, 0);
    Expect_Point(o, 4, 100, 12);
    Expect_Point(o, 19, 12, 0);
    // Welded: every corner sharp.
    p.rolled = 0;
    build(PROFILE_RECT_HOLLOW);
    for (int i = 0; i < 5; i++) Expect_Point(o, i, 100, 0);
    p.rolled = 1;

    // Box with equal flanges and overhangs of 20: 12 outer points, or the 4
    // inner web faces.
    p.h = 400;
    p.t_w = 10;
    p.b_fo = p.b_fu = 300;
    p.t_fo = p.t_fu = 20;
    p.b_uo = p.b_uu = 20;
    build(PROFILE_BOX);
    ASSERT_EQ(o.n, 12);
    Expect_Point(o, 0, 0, 0);
    Expect_Point(o, 2, 20, 20);
    Expect_Point(o, 11, 340, 0);
    build(PROFILE_BOX, 0, 0, 1);
    ASSERT_EQ(o.n, 4);
    Expect_Point(o, 0, 30, 20);
    Expect_Point(o, 1, 30, 380);
    Expect_Point(o, 2, 310, 380);
    Expect_Point(o, 3, 310, 20);

    // Trapezoid with vertical webs: flange and two webs, open at the foot.
    p.h = 100;
    p.t_w = 5;
    p.b_fo = p.b_fu = 80;
    p.t_fo = 6;
    build(PROFILE_TRAPEZOID);
    ASSERT_EQ(o.n, 8);
    Expect_Point(o, 2, 5, 100);
    Expect_Point(o, 3, 5, 6);
    Expect_Point(o, 5, 75, 100);
}

// The angle is turned by 90 degrees more: the leg l_2 ends at (0, -l_2) and
// the leg l_1 at (-l_1, 0); a flip mirrors before the turn.
TEST(ProfileOutline, AngleIsTurnedAQuarterMore)
{
    Profile_Record p = {};
    p.kind = PROFILE_PARAMETRIC;
    p.type = PROFILE_ANGLE;
    p.h = 100;   // l_1
    p.t_w = 10;  // t_1
    p.b_fo = 60; // l_2
    p.t_fo = 8;  // t_2
    p.rolled = 1;
    p.r = 12;
    p.r2 = 0;
    const struct {
        int flip_y, flip_z;
        double y0, z0, y2, z2;   // points 0 and 2
    } cases[] = {{0, 0, 0, -60, -100, 0}, {1, 0, 0, 60, -100, 0}, {0, 1, 0, -60, 100, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.flip_y) + std::to_string(c.flip_z));
        Outline o;
        Build_Profile_Outline(&p, c.flip_y, c.flip_z, 0, nullptr, nullptr, 0, &o.n, o.y, o.z,
                              nullptr, nullptr);
        ASSERT_EQ(o.n, 18);
        Expect_Point(o, 0, c.y0, c.z0);
        Expect_Point(o, 1, 0, 0);
        Expect_Point(o, 2, c.y2, c.z2);
        // A toe radius of 0 keeps the toe sharp: points 3 to 7 coincide.
        for (int i = 4; i <= 7; i++) Expect_Point(o, i, o.y[3], o.z[3]);
    }
}

}  // namespace
