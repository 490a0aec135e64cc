// The linear triangle: worked matrix, loads, gradients and exact integrals.
#include "femsolver/fems_element.h"
#include "femsolver/fems_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The right triangle (0,0), (1,0), (0,1), with the y values first and then the z values. It runs
// counterclockwise and has area 0.5, so 2A = 1 and the expected values below can be worked by
// hand.
const FEMS_Triangle UNIT = { { 0, 1, 0 }, { 0, 0, 1 } };

TEST(ElementTest, UnitTriangleMatrixAndGradients)
{
    FEMS_Gradients g;
    ASSERT_EQ(1, FEMS_Triangle_Gradients(&UNIT, &g));
    EXPECT_DOUBLE_EQ(0.5, g.A);
    const double b[3] = { -1, 1, 0 }, c[3] = { -1, 0, 1 };
    for (int k = 0; k < 3; k++) {
        EXPECT_DOUBLE_EQ(b[k], g.b[k]);
        EXPECT_DOUBLE_EQ(c[k], g.c[k]);
    }
    double k[3][3], f[3];
    FEMS_Pass1_Element_Matrix(&UNIT, k, f);
    // With 2A = 1 an entry is A (b_i b_j + c_i c_j): the first is 0.5 (1 + 1) = 1, written here as
    // 0.5 times 2.
    const double expected[3][3] = { { 2, -1, -1 }, { -1, 1, 0 }, { -1, 0, 1 } };
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) EXPECT_DOUBLE_EQ(0.5 * expected[i][j], k[i][j]);
    // The corner loads cancel, as each matrix row does: 2 - 1 - 1 = 0.
    EXPECT_NEAR(0.0, f[0] + f[1] + f[2], 1e-15);
}

TEST(ElementTest, ClockwiseTriangleChangesSignAndDegenerateGivesZeros)
{
    // The unit triangle with its last two corners exchanged: same size, opposite sense, hence
    // -0.5.
    const FEMS_Triangle clockwise = { { 0, 0, 1 }, { 0, 1, 0 } };
    EXPECT_DOUBLE_EQ(-0.5, FEMS_Triangle_Area(&clockwise));
    // All three corners lie on the line y = z, so the area is 0 and a division by it would have no
    // finite result.
    const FEMS_Triangle flat = { { 0, 1, 2 }, { 0, 1, 2 } };
    // Left unset on purpose of the check: the zeros expected below have to be written by the call
    // itself.
    double k[3][3], f[3][3];
    const double omega[3] = { 1, 2, 3 };
    FEMS_Pass2_Element_Matrix(&flat, 0.5, 0.5, omega, k, f);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            EXPECT_EQ(0.0, k[i][j]);
            EXPECT_EQ(0.0, f[i][j]);
        }
}

TEST(ElementTest, Pass2LoadsAreExactIntegralsOfTheSources)
{
    double k[3][3], f[3][3];
    const double omega[3] = { 1, 2, 3 };
    FEMS_Pass2_Element_Matrix(&UNIT, 0.25, 0.5, omega, k, f);
    // Int N_1 (y - y_S) over the unit triangle: (A/12)(sum + own) with y = 0, 1, 0.
    EXPECT_DOUBLE_EQ(0.5 / 12 * ((1 - 0.75) + (0 - 0.25)), f[0][0]);
    // The shape functions sum to 1, so adding a column over the corners leaves the plain integral
    // of its source.
    double sum_vy = f[0][0] + f[1][0] + f[2][0];
    EXPECT_DOUBLE_EQ(0.5 * (1.0 / 3 - 0.25), sum_vy);     // Int (y - y_S)
    EXPECT_DOUBLE_EQ(0.5 * 2, f[0][2] + f[1][2] + f[2][2]);   // Int omega, mean 2
}

TEST(ElementTest, AreaSumsAreExactOverTheUnitTriangle)
{
    double s[FEMS_AREA_SUMS];
    FEMS_Triangle_Moments(&UNIT, 0.5, 1.0 / 3, 1.0 / 3, s);
    // Ordered by degree: area, first, second and third moments. Over this triangle Int y^p z^q =
    // p! q! / (p + q + 2)!, so y^2 gives 2/24 = 1/12 and y^2 z gives 2/120 = 1/60.
    const double exact[FEMS_AREA_SUMS] = { 0.5, 1.0 / 6, 1.0 / 6, 1.0 / 12, 1.0 / 24, 1.0 / 12,
                                           1.0 / 20, 1.0 / 60, 1.0 / 60, 1.0 / 20 };
    for (int i = 0; i < FEMS_AREA_SUMS; i++) EXPECT_NEAR(exact[i], s[i], 1e-15) << i;
    // The field v = y has the same moments as the area sums one degree up.
    FEMS_Gradients g;
    FEMS_Triangle_Gradients(&UNIT, &g);
    const double v[3] = { 0, 1, 0 };
    double m[FEMS_FIELD_MOMENTS];
    FEMS_Triangle_Field_Moments(&UNIT, &g, 1.0 / 3, 1.0 / 3, v, m);
    EXPECT_NEAR(1.0 / 6, m[FEMS_M_V], 1e-15);
    EXPECT_NEAR(1.0 / 12, m[FEMS_M_VY], 1e-15);
    EXPECT_NEAR(1.0 / 24, m[FEMS_M_VZ], 1e-15);
    EXPECT_NEAR(1.0 / 12, m[FEMS_M_VV], 1e-15);
    EXPECT_NEAR(1.0 / 20, m[FEMS_M_VYY], 1e-15);
    EXPECT_NEAR(1.0 / 60, m[FEMS_M_VYZ], 1e-15);
    EXPECT_NEAR(1.0 / 60, m[FEMS_M_VZZ], 1e-15);
    // The slope of v = y is 1 along y and 0 along z, so its integrals are the area 0.5 and 0.
    EXPECT_DOUBLE_EQ(0.5, m[FEMS_M_GY]);
    EXPECT_DOUBLE_EQ(0.0, m[FEMS_M_GZ]);
}

TEST(ElementTest, CornerSharesAreAThirdEach)
{
    const FEMS_Triangle t = { { 1, 4, 2 }, { 1, 2, 5 } };
    FEMS_Gradients g;
    FEMS_Triangle_Gradients(&t, &g);
    // A constant field has no gradient, whatever the triangle's shape; the area here is 11/2, so
    // each share is 11/6.
    const double v[3] = { 1, 1, 1 };
    double out[3][2], share[3];
    FEMS_Element_Gradient(&t, &g, v, out, share);
    for (int k = 0; k < 3; k++) {
        EXPECT_NEAR(g.A / 3, share[k], 1e-12);
        EXPECT_NEAR(0.0, out[k][0], 1e-12);
        EXPECT_NEAR(0.0, out[k][1], 1e-12);
    }
}

TEST(ElementTest, ShiftedSumsScaleLinearMomentsAndSquaresApart)
{
    double source[FEMS_FIELD_MOMENTS], target[FEMS_FIELD_MOMENTS] = {};
    for (int i = 0; i < FEMS_FIELD_MOMENTS; i++) source[i] = 1;
    FEMS_Add_Shifted_Sums(target, source, 3, 1);
    // These moments are products of two field quantities, so a factor of 3 on the field enters
    // them as 9.
    const int squares[] = { FEMS_M_VV, FEMS_M_GYGY, FEMS_M_GYGZ, FEMS_M_GZGZ };
    for (int i = 0; i < FEMS_FIELD_MOMENTS; i++) {
        bool square = std::find(std::begin(squares), std::end(squares), i) != std::end(squares);
        EXPECT_EQ(square ? 9.0 : 3.0, target[i]) << i;
    }
    // A last argument of 0 leaves the squares alone: VV stays 9, while V grows from 3 to 3 + 3 =
    // 6.
    FEMS_Add_Shifted_Sums(target, source, 3, 0);
    EXPECT_EQ(9.0, target[FEMS_M_VV]);
    EXPECT_EQ(6.0, target[FEMS_M_V]);
}

TEST(ElementTest, PrincipalAxesWorkedCases)
{
    struct Case { double a, x, b, first, second, angle; };
    const double pi = 4 * atan(1.0);
    // The moments are (a + b)/2 ± sqrt(((a - b)/2)^2 + x^2), 4 ± 1 in all three cases. For a = b
    // the sign of x alone decides the angle, in radians.
    const Case cases[] = {
        { 5, 0, 3, 5, 3, 0 },                    // I_yz = 0: angle 0, I_eta = I_zz
        { 4, 1, 4, 5, 3, -pi / 4 },              // I_zz = I_yy, I_yz > 0
        { 4, -1, 4, 5, 3, pi / 4 },
    };
    for (const Case& c : cases) {
        double first, second, angle;
        FEMS_Principal_Axes(c.a, c.x, c.b, &first, &second, &angle);
        EXPECT_NEAR(c.first, first, 1e-12);
        EXPECT_NEAR(c.second, second, 1e-12);
        EXPECT_NEAR(c.angle, angle, 1e-12);
    }
}

}
