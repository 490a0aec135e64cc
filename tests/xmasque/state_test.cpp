// Strain states and resultant records: polar and Cartesian forms, sums of
// states, the resultant factors and the moves of resultants between frames.
#include "xmasque/xm_state.h"
#include "xmasque/xmasque.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

const double PI = 3.14159265358979323846;

// The solvers hand the tangent to the hybrid solver as its Jacobian with
// leading dimension 4: N, My, Mz, B, then T[i][j] = dR_j/dx_i with i slowest.
static_assert(sizeof(XM_Resultants) == 20 * sizeof(double), "20 doubles");
static_assert(offsetof(XM_Resultants, tangent) == 4 * sizeof(double), "tangent after B");

void ExpectState(const XM_Strain_State& s, double angle, double strain, double curvature,
                 double warping)
{
    EXPECT_NEAR(s.angle, angle, 1e-12);
    EXPECT_NEAR(s.strain, strain, 1e-12);
    EXPECT_NEAR(s.curvature, curvature, 1e-12);
    EXPECT_NEAR(s.warping, warping, 1e-12);
}

TEST(StrainState, PolarFormOfCartesianStates)
{
    XM_Strain_State p;
    XM_Strain_Cartesian c = {1.0, 0.0, -2.0, 0.5};
    ASSERT_EQ(XM_Strain_To_Polar(&c, &p), 1);
    ExpectState(p, 3.0 * PI / 2.0, 1.0, 2.0, 0.5);
    c = {1.0, 0.0, 0.0, 0.0};
    XM_Strain_To_Polar(&c, &p);
    ExpectState(p, 0.0, 1.0, 0.0, 0.0);
    // A gradient a hair below the y axis: its angle -1e-17 plus 2 pi rounds
    // to 2 pi itself, which must come back as 0, inside [0, 2 pi).
    c = {0.0, 1.0, -1e-17, 0.0};
    XM_Strain_To_Polar(&c, &p);
    EXPECT_GE(p.angle, 0.0);
    EXPECT_LT(p.angle, 2.0 * PI);
    EXPECT_EQ(XM_Strain_To_Polar(nullptr, &p), 0);
}

TEST(StrainState, CartesianRoundTrip)
{
    XM_Strain_State p = {2.5, -1.0, 3.0, 0.25}, back;
    XM_Strain_Cartesian c;
    XM_Strain_From_Polar(&p, &c);
    EXPECT_NEAR(c.curvature_y, 3.0 * std::cos(2.5), 1e-15);
    EXPECT_NEAR(c.curvature_z, 3.0 * std::sin(2.5), 1e-15);
    XM_Strain_To_Polar(&c, &back);
    ExpectState(back, 2.5, -1.0, 3.0, 0.25);
}

TEST(StrainState, SumsOfPolarStates)
{
    XM_Strain_State out;
    XM_Strain_State a = {PI, 0.0, 1.0, 0.0};
    EXPECT_EQ(XM_Add_Polar_States(&a, nullptr, &out), 1);
    ExpectState(out, PI, 0.0, 1.0, 0.0);   // pi, not -pi
    XM_Strain_State b = {0.0, 1.0, 2.0, 0.0}, c = {0.0, 0.5, 0.0, 0.0};
    XM_Add_Polar_States(&b, &c, &out);
    ExpectState(out, 0.0, 1.5, 2.0, 0.0);
    XM_Strain_State d = {3.0 * PI / 2.0, 0.0, 1.0, 0.0};
    XM_Sum_Polar_States(nullptr, &d, &out);
    EXPECT_NEAR(out.angle, -PI / 2.0, 1e-12);   // the sum is not shifted into [0, 2 pi)
    XM_Add_Polar_States(nullptr, nullptr, &out);
    ExpectState(out, 0.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(XM_Sum_Polar_States(&a, &b, nullptr), 0);
}

// The sum of two polar states as the conversion of each operand by cos and
// sin, summed from +0, and atan2 and the root of the sums give it: the sum
// takes a state without curvature or at angle 0 without the trigonometry and
// must give these sums to the bit, zeros' signs included (a group's
// pre-strain of zero and the state at angle 0 meet every group's warping
// term at every trial state of the strain iteration).
XM_Strain_State Summed_By_Cos_And_Sin(const XM_Strain_State& a, const XM_Strain_State& b)
{
    double e = 0.0, y = 0.0, z = 0.0, w = 0.0;
    for (const XM_Strain_State* p : {&a, &b}) {
        e += p->strain;
        y += p->curvature * std::cos(p->angle);
        z += p->curvature * std::sin(p->angle);
        w += p->warping;
    }
    const double s = y * y + z * z;
    if (s > 0.0) return {std::atan2(z, y), e, std::sqrt(s), w};
    return {0.0, e, 0.0, w};
}

TEST(StrainState, SumsWithoutCurvatureOrAngleGiveTheConvertedSumsToTheBit)
{
    const double inf = HUGE_VAL;
    const XM_Strain_State states[] = {
        {0.0, 1e-3, 2e-2, 0.0},       // angle 0
        {-0.0, 1e-3, 2e-2, 0.1},      // angle -0: sin gives -0
        {0.0, 0.0, -0.0, 0.0},        // nothing
        {-2.7, 0.0, 0.0, 0.0},        // a pre-strain of zero turned against the state
        {4.0, -1e-3, -0.0, 0.0},      // no curvature, its sign negative
        {1.3, 2e-3, 5e-3, 0.2},       // a general state
        {PI, 0.0, 1e-2, 0.0},         // cos -1, sin a little above 0
        {-1.3, 0.0, 5e-3, 0.0},       // its mirror: the sum cancels the gradient to +0
        {0.0, 0.0, inf, 0.0},         // an infinite curvature at angle 0: its sin term NaN
        {inf, 0.0, 0.0, 0.0},         // no curvature at an infinite angle: cos and sin NaN
    };
    for (const XM_Strain_State& a : states) {
        for (const XM_Strain_State& b : states) {
            SCOPED_TRACE(testing::Message() << a.angle << "/" << a.curvature << " + " << b.angle << "/"
                                            << b.curvature);
            XM_Strain_State out;
            ASSERT_EQ(XM_Add_Polar_States(&a, &b, &out), 1);
            const XM_Strain_State want = Summed_By_Cos_And_Sin(a, b);
            if (std::isnan(want.angle) || std::isnan(want.curvature)) {
                EXPECT_TRUE(std::isnan(out.angle) || std::isnan(out.curvature));
                continue;
            }
            EXPECT_EQ(std::memcmp(&out, &want, sizeof out), 0)
                << out.angle << " " << want.angle << " " << out.curvature << " " << want.curvature;
        }
    }
}

TEST(StrainState, PlaneToPolarAndPlaneStrain)
{
    XM_Strain_Plane plane = {1.0, 0.0, 2.0, XM_STRAIN_PLANE_ON};
    XM_Strain_State out;
    XM_Plane_To_Polar(&plane, 0.5, &out);
    // a = 0, b = -1: gradient towards -z
    ExpectState(out, 3.0 * PI / 2.0, -0.5, 1.0, 0.0);

    unsigned int saved = XM_Get_Mode_Flags();
    XM_Set_Mode_Flags(0);
    EXPECT_EQ(XM_Strain_Plane_Active(&plane), 0);
    EXPECT_EQ(XM_Plane_Strain_At(&plane, 1.0, 1.0), 0.0);
    XM_Set_Mode_Flags(XM_MODE_STRAIN_PLANES);
    EXPECT_EQ(XM_Strain_Plane_Active(&plane), 1);
    EXPECT_EQ(XM_Plane_Strain_At(&plane, 1.0, 2.0), 5.0);
    XM_Strain_Plane off = plane;
    off.flags = 0;
    EXPECT_EQ(XM_Strain_Plane_Active(&off), 0);
    XM_Strain_Plane zero = {0.0, 0.0, 0.0, XM_STRAIN_PLANE_ON};
    EXPECT_EQ(XM_Strain_Plane_Active(&zero), 0);
    EXPECT_EQ(XM_Strain_Plane_Active(nullptr), 0);
    XM_Set_Mode_Flags(saved);
}

TEST(StrainState, ShiftDescribesTheSameStrainField)
{
    XM_Strain_State s = {0.7, 1.0, 2.0, 0.0}, shifted;
    const double y0 = 0.3, z0 = -0.2, alpha = 0.4;
    XM_Shift_Polar_State(&s, y0, z0, alpha, &shifted, 0);
    // A point given in the shifted frame (u, v) is (y0, z0) + rotation(alpha) (u, v).
    const double u = 0.5, v = 0.8;
    double y = y0 + std::cos(alpha) * u - std::sin(alpha) * v;
    double z = z0 + std::sin(alpha) * u + std::cos(alpha) * v;
    double e1, e2;
    XM_Strain_At_Point(&s, y, z, &e1);
    XM_Strain_At_Point(&shifted, u, v, &e2);
    EXPECT_NEAR(e1, e2, 1e-12);
    // In place, and undone by the inverted triple.
    XM_Strain_State back = shifted;
    XM_Shift_Polar_State(&back, y0, z0, alpha, &back, 1);
    XM_Strain_At_Point(&back, y, z, &e2);
    EXPECT_NEAR(e1, e2, 1e-12);
}

// The kept cos and sin of an angle are the library's values bit for bit,
// whatever angles came before: -0 and +0 apart (sin(-0) = -0, C99 F.9.4.6),
// a NaN stays NaN, and an angle asked again after more new angles than are
// kept, or in between them, gives the same bits as the first time.
TEST(StrainState, KeptCosSinAreTheLibraryValues)
{
    const double angles[] = {0.0, -0.0, PI, -PI / 2.0, 1e-300, 2.0 * PI, 0.3, -0.0, 0.0,
                             1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 0.3, 1e-300, -0.0,
                             std::nextafter(0.3, 1.0), 0.3, std::nextafter(0.3, 0.0)};
    for (int pass = 0; pass < 2; ++pass)
        for (double a : angles) {
            double c = 7.0, s = 7.0;
            XM_Cos_Sin(a, &c, &s);
            const double want_c = std::cos(a), want_s = std::sin(a);
            EXPECT_EQ(std::memcmp(&c, &want_c, sizeof c), 0) << "cos of " << a;
            EXPECT_EQ(std::memcmp(&s, &want_s, sizeof s), 0) << "sin of " << a;
        }
    double c = 0.0, s = 0.0;
    XM_Cos_Sin(std::nan(""), &c, &s);
    EXPECT_TRUE(std::isnan(c) && std::isnan(s));
    XM_Cos_Sin(-0.0, &c, &s);
    EXPECT_TRUE(std::signbit(s));
    XM_Cos_Sin(0.0, &c, &s);
    EXPECT_FALSE(std::signbit(s));
}

TEST(ResultantFactors, SwitchOnAndOff)
{
    double out[4] = {9, 9, 9, 9};
    XM_Set_Resultant_Factors(nullptr);
    EXPECT_EQ(XM_Get_Resultant_Factors(out), nullptr);
    for (double f : out) EXPECT_EQ(f, 1.0);
    EXPECT_EQ(XM_Get_Resultant_Factors(nullptr), nullptr);

    const double factors[4] = {1.0, 2.0, 0.0, 0.5};
    XM_Set_Resultant_Factors(factors);
    EXPECT_EQ(XM_Get_Resultant_Factors(out), out);
    const double* own = XM_Get_Resultant_Factors(nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own[1], 2.0);
    double r[4] = {1.0, 1.0, 1.0, 1.0};
    XM_Apply_Resultant_Factors(r);
    EXPECT_EQ(r[1], 2.0);
    EXPECT_EQ(r[2], 0.0);
    XM_Set_Resultant_Factors(nullptr);
    XM_Apply_Resultant_Factors(r);
    EXPECT_EQ(r[1], 2.0);
    EXPECT_EQ(XM_Apply_Resultant_Factors(nullptr), 0);
}

TEST(ResultantRecords, VectorSums)
{
    double a[4] = {1, 2, 3, 4}, b[4] = {10, 20, 30, 40}, out[4];
    XM_Add_Vector4(a, b, out);
    EXPECT_EQ(out[3], 44.0);
    XM_Add_Vector4(nullptr, b, out);
    EXPECT_EQ(out[2], 30.0);
    XM_Add_Vector4(nullptr, nullptr, out);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(XM_Add_Vector4(a, b, nullptr), 0);
    XM_Multiply_Vector4(a, b);
    EXPECT_EQ(a[1], 40.0);

    XM_Resultants ra = {}, rb = {};
    ra.force[XM_B] = 1.0;
    ra.tangent[3][2] = 2.0;
    rb.tangent[3][2] = 3.0;
    XM_Add_Resultants(&ra, &rb, &ra);   // out may be an operand
    EXPECT_EQ(ra.tangent[3][2], 5.0);
    EXPECT_EQ(ra.force[XM_B], 1.0);
}

TEST(ResultantRecords, MoveAndUnmoveAreInverse)
{
    // A normal force N at the origin is the moment pair My = -z0 N, Mz = y0 N about (y0, z0).
    double r[4] = {10.0, 0.0, 0.0, 3.0}, moved[4], back[4];
    XM_Move_Resultants(r, 0.2, 0.5, 0.0, moved, 0);
    EXPECT_NEAR(moved[XM_MY], -5.0, 1e-12);
    EXPECT_NEAR(moved[XM_MZ], 2.0, 1e-12);
    EXPECT_EQ(moved[XM_B], 3.0);

    double s[4] = {10.0, 1.5, -2.5, 3.0};
    XM_Placement t = {0.2, -0.4, 0.6};
    XM_Move_Resultants_By(s, &t, moved, 0);
    XM_Unmove_Resultants_By(moved, &t, back, 0);
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(back[j], s[j], 1e-12);
    // The turn alone keeps the length of the moment vector.
    XM_Move_Resultants(s, 0.0, 0.0, 1.1, moved, 0);
    EXPECT_NEAR(std::hypot(moved[1], moved[2]), std::hypot(s[1], s[2]), 1e-12);
    EXPECT_EQ(XM_Move_Resultants(nullptr, 0, 0, 0, moved, 0), 0);
}

}  // namespace
