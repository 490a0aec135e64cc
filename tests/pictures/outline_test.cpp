// Outline points of parametric profiles: the corner coordinates of each type,
// the turn about the type's pivot, and what comes back through the origin and
// the extra point.
#include "pictures/outline.h"

#include "profile/profil.h"

#include "pictures_fixture.h"

using pictures_test::Parametric;

namespace {

Profile_Record Rolled_I()
{
    Profile_Record p = Parametric(PROFILE_I, {300, 11, 160, 17, 140, 13});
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

// Type, dimensions, radii, rolled flag, inner-contour flag; the point count
// and corner points of the outline from the origin (0, 0).
TEST(ProfileOutline, CornersOfTheOtherTypes)
{
    struct Corner {
        int i;
        double y, z;
    };
    const struct {
        const char* what;
        Profile_Record p;
        double r, r2;
        int rolled, inner, n;
        std::vector<Corner> corners;
    } cases[] = {
        {"flat bar 10 x 100", Parametric(PROFILE_FLAT, {100, 10}), 0, 0, 1, 0, 4,
         {{0, 0, 0}, {1, 0, 100}, {2, 10, 100}, {3, 10, 0}}},
        {"type 0", Parametric(PROFILE_NONE, {100, 10}), 0, 0, 1, 0, 0, {}},
        {"round bar", Parametric(PROFILE_ROUND, {100}), 0, 0, 1, 0, 0, {}},
        {"channel: sharp outer corners at (b_f, 0), (0, 0), (0, h), (b_f, h)",
         Parametric(PROFILE_U, {200, 8, 75, 11}), 12, 6, 1, 0, 24,
         {{0, 8, 23}, {4, 20, 11}, {10, 75, 0}, {11, 0, 0}, {12, 0, 200}, {13, 75, 200},
          {23, 8, 177}}},
        {"tube about (d/2, d/2)", Parametric(PROFILE_TUBE, {100, 10}), 0, 0, 1, 0, 32,
         {{0, 100, 50}, {8, 50, 100}, {16, 0, 50}}},
        {"rolled hollow section from (b - r, 0)", Parametric(PROFILE_RECT_HOLLOW, {200, 8, 100, 8}),
         12, 0, 1, 0, 20, {{0, 88, 0}, {4, 100, 12}, {19, 12, 0}}},
        // A hollow section's corners are rounded however it is made.
        {"welded hollow section keeps its radius", Parametric(PROFILE_RECT_HOLLOW, {200, 8, 100, 8}),
         12, 0, 0, 0, 20, {{0, 88, 0}, {4, 100, 12}, {19, 12, 0}}},
        {"hollow section without radii: sharp corners", Parametric(PROFILE_RECT_HOLLOW, {200, 8, 100, 8}),
         0, 0, 0, 0, 20, {{0, 100, 0}, {2, 100, 0}, {4, 100, 0}, {5, 100, 200}}},
        {"box: outer ring", Parametric(PROFILE_BOX, {400, 10, 300, 20, 300, 20, 20, 20}), 0, 0, 1,
         0, 12, {{0, 0, 0}, {2, 20, 20}, {11, 340, 0}}},
        {"box: inner web faces", Parametric(PROFILE_BOX, {400, 10, 300, 20, 300, 20, 20, 20}), 0, 0,
         1, 1, 4, {{0, 30, 20}, {1, 30, 380}, {2, 310, 380}, {3, 310, 20}}},
        {"trapezoid with vertical webs, open at the foot",
         Parametric(PROFILE_TRAPEZOID, {100, 5, 80, 6, 80}), 0, 0, 1, 0, 8,
         {{2, 5, 100}, {3, 5, 6}, {5, 75, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record p = c.p;
        p.r = c.r;
        p.r2 = c.r2;
        p.rolled = c.rolled;
        Outline o;
        Build_Profile_Outline(&p, 0, 0, c.inner, nullptr, nullptr, 0, &o.n, o.y, o.z, nullptr,
                              nullptr);
        ASSERT_EQ(o.n, c.n);
        for (const Corner& k : c.corners) Expect_Point(o, k.i, k.y, k.z);
        if (p.type == PROFILE_TUBE) {
            for (int k = 0; k < o.n; k++)
                EXPECT_NEAR(std::hypot(o.y[k] - 50, o.z[k] - 50), 50, 1e-9);
        }
    }
}

// The angle is turned by 90 degrees more: the leg l_2 ends at (0, -l_2) and
// the leg l_1 at (-l_1, 0); a flip mirrors before the turn.
TEST(ProfileOutline, AngleIsTurnedAQuarterMore)
{
    // l_1 100, t_1 10, l_2 60, t_2 8.
    Profile_Record p = Parametric(PROFILE_ANGLE, {100, 10, 60, 8});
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
