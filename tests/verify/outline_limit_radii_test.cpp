// The outline of a rolled parametric profile whose radii reach the limits
// its plates allow (the geometry check refuses any beyond them) holds the
// section's own area: the plastic bound over the outline takes the same
// section as the FEM road's net.
#include "verify/outlineplastic.h"
#include "profile/profgeom.h"
#include "profile/profil.h"

#include <gtest/gtest.h>

namespace {

const double K = 1 - 3.14159265358979323846 / 4;   // spandrel of a quarter circle: (1 - pi/4) r²

// The limits: toe radius the whole tip thickness, root fillet and toe
// rounding the whole clear outstand, two root fillets the whole clear web, a
// tee's root fillet the whole stem, a hollow section's outer radius half the
// side and its inner one half the clear side, the outer one just short of
// leaving no wall (r_o < r_i + (2 + sqrt 2) t = 17.07 mm). The area
// A = plates + (1 - pi/4) r² per root fillet - (1 - pi/4) r2² per toe
// rounding (the hollow section's outer radius takes, its inner one adds);
// the outline samples its arcs by chords, 0.1 %.
TEST(OutlineLimitRadii, OutlineHoldsTheClosedFormArea)
{
    struct Case {
        const char* what;
        int type;
        double h, t_w, b, t_f, r, r2;
        double A;   // mm²
    } const cases[] = {
        {"L 100 x 10, r2 = t", PROFILE_ANGLE, 100, 10, 100, 10, 12, 10, 1900 + K * (12 * 12 - 2 * 10 * 10)},
        {"L 100 x 10, r + r2 = b - t", PROFILE_ANGLE, 100, 10, 100, 10, 80, 10,
         1900 + K * (80 * 80 - 2 * 10 * 10)},
        {"T 100 x 11, r2 = t_f", PROFILE_T, 100, 11, 100, 11, 11, 11, 100 * 11 + 89 * 11},
        {"T 300 x 100 x 11, r = h - t_f", PROFILE_T, 100, 11, 300, 11, 89, 5,
         300 * 11 + 89 * 11 + 2 * K * (89 * 89 - 5 * 5)},
        {"U 200, r2 = t_f", PROFILE_U, 200, 8.5, 75, 11.5, 11.5, 11.5, 2 * 75 * 11.5 + 177 * 8.5},
        {"Z 160, r2 = t_f", PROFILE_Z, 160, 8.5, 70, 11, 8, 11,
         2 * 39.25 * 11 + 138 * 8.5 + 2 * K * (8 * 8 - 11 * 11)},
        {"I 200, r = (b - t_w)/2", PROFILE_I, 200, 6, 100, 8, 47, 0, 2 * 100 * 8 + 184 * 6 + 4 * K * 47 * 47},
        {"I 100 x 200, 2 r = h - 2 t_f", PROFILE_I, 100, 6, 200, 8, 42, 0, 2 * 200 * 8 + 84 * 6 + 4 * K * 42 * 42},
        {"RHS 100 x 50 x 5, r = 17", PROFILE_RECT_HOLLOW, 100, 5, 50, 5, 17, 0, 1400 - 4 * K * 17 * 17},
        {"RHS 100 x 50 x 5, r2 = (b - 2 t)/2", PROFILE_RECT_HOLLOW, 100, 5, 50, 5, 5, 20,
         1400 + 4 * K * (20 * 20 - 5 * 5)},
        {"RHS 100 x 50 x 5, r = b/2", PROFILE_RECT_HOLLOW, 100, 5, 50, 5, 25, 20, 1400 - 4 * K * (25 * 25 - 20 * 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record p = {};
        Profile_Clear(&p);
        p.kind = PROFILE_PARAMETRIC;
        p.type = c.type;
        p.h = c.h;
        p.t_w = c.t_w;
        p.b_fo = p.b_fu = c.b;
        p.t_fo = p.t_fu = c.t_f;
        p.rolled = 1;
        p.r = c.r;
        p.r2 = c.r2;
        EXPECT_EQ(Profile_Radii_Refusal(&p), nullptr);
        Outline_Region region;
        ASSERT_EQ(Outline_Region_of_Profile(&p, 0, &region), 1);
        Outline_Plastic o = {};
        ASSERT_EQ(Outline_Plastic_of_Region(&region, 235, 1, 0, 0, &o), 1);
        EXPECT_NEAR(o.A * 100, c.A, 0.001 * c.A);
        Profile_Clear(&p);
    }
}

}  // namespace
