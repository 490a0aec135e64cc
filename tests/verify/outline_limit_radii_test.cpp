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
// rounding (the hollow section's outer radius takes, its inner one adds).
// Beside the limits, sections of the catalogue families' sizes (IPE 80,
// IPE 300, HEA 300, HEB 100, UPE 200, L 100 x 10, RHS 100 x 50 x 5), each
// against the same closed form (IPE 300: 5381 mm², the published table's
// 53.81 cm²). The outline takes every arc as a polygon on the material's
// side (a root fillet's tangents, a salient corner's inscribed chords): its
// area never exceeds the closed form, and falls short of it by at most
// 0.02 % of the plates' area per full turn of arc (two turns at most here,
// 0.04 %); at the limits, where a hollow section's corner becomes a curved
// wall whose faces take their own inscribed chords, within 0.1 %.
TEST(OutlineLimitRadii, OutlineHoldsTheClosedFormArea)
{
    struct Case {
        const char* what;
        int type;
        double h, t_w, b, t_f, r, r2;
        double A;   // mm²
        double short_of = 0.001;   // the outline's area at least A (1 - short_of)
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
        {"IPE 80", PROFILE_I, 80, 3.8, 46, 5.2, 5, 0, 2 * 46 * 5.2 + 69.6 * 3.8 + 4 * K * 5 * 5, 0.0004},
        {"IPE 300", PROFILE_I, 300, 7.1, 150, 10.7, 15, 0, 2 * 150 * 10.7 + 278.6 * 7.1 + 4 * K * 15 * 15, 0.0004},
        {"HEA 300", PROFILE_I, 290, 8.5, 300, 14, 27, 0, 2 * 300 * 14 + 262 * 8.5 + 4 * K * 27 * 27, 0.0004},
        {"HEB 100", PROFILE_I, 100, 6, 100, 10, 12, 0, 2 * 100 * 10 + 80 * 6 + 4 * K * 12 * 12, 0.0004},
        {"UPE 200", PROFILE_U, 200, 6, 80, 11, 13, 0, 2 * 80 * 11 + 178 * 6 + 2 * K * 13 * 13, 0.0004},
        {"L 100 x 10", PROFILE_ANGLE, 100, 10, 100, 10, 12, 6, 1900 + K * (12 * 12 - 2 * 6 * 6), 0.0004},
        {"RHS 100 x 50 x 5, r = 2 t", PROFILE_RECT_HOLLOW, 100, 5, 50, 5, 10, 5, 1400 - 4 * K * (10 * 10 - 5 * 5), 0.0004},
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
        EXPECT_LE(o.A * 100, c.A * (1 + 1e-9)) << "more material than the rolled section";
        EXPECT_GE(o.A * 100, c.A * (1 - c.short_of));
        Profile_Clear(&p);
    }
}

}  // namespace
