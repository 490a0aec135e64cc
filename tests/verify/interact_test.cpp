// Interaction formulas of standard shapes against independent plastic stress
// blocks: a thin-walled I with lumped flanges (shapes 2 and 3), two
// rectangular flanges about the weak axis (shape 4), a thin ring integrated
// numerically (shape 5), and the DIN 18800-1 Table 16 rows (shape 1).
#include "verify/interact.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double PI = 3.14159265358979323846;

struct Answer {
    int result;
    double M_Rd, U;
    int flag;
    double error[2];
};

Answer Check(int shape, double N, double M, double V, const double (&q)[6])
{
    Answer a = {};
    a.error[0] = a.error[1] = -7;
    a.result = Check_Interaction_Standard_Shape(nullptr, N, M, V, q, shape, &a.M_Rd, &a.flag, &a.U,
                                                a.error, 0);
    return a;
}

// The plastic moment about the centroid of a thin-walled I of depth 1 and
// area 1 (flange a at z = 0, flange b at z = 1, web w between), the
// compressed area (1 + n)/2 filled from the side of flange a; f_y = 1.
double Lumped_I_Moment(double a, double b, double w, double n)
{
    const double z_c = b + w / 2;
    double C = (1 + n) / 2;
    double M = 0;
    // Flange a.
    const double ca = std::min(C, a);
    M += ca * z_c - (a - ca) * z_c;
    C -= ca;
    // Web: compressed from 0 to z.
    const double z = w > 0 ? std::min(C / w, 1.0) : 0;
    M += w * (z_c * z - z * z / 2) - w * (z_c * (1 - z) - (1 - z * z) / 2);
    C -= w * z;
    // Flange b at z = 1.
    const double cb = std::max(C, 0.0);
    M += cb * (z_c - 1) - (b - cb) * (z_c - 1);
    return M;
}

TEST(InteractionShape1, DinTable16Rows)
{
    // A = 100, h_w = 10, t_w = 1, W_pl = 50, f_yd = 1: M_pl = 50, V_pl = 10/sqrt(3).
    const double q[6] = {100, 10, 1, 50, 1, 0};
    const double V_pl = 10 / sqrt(3.0);
    struct Row {
        double n, tau, factor;
    } rows[] = {
        {0.05, 0.2, 1.0},
        {0.05, 0.5, (1 - 0.37 * 0.5) / 0.88},   // 0.9261
        {0.5, 0.2, 0.5 / 0.9},
        {0.5, 0.6, (1 - 0.89 * 0.5 - 0.33 * 0.6) / 0.8},
        {0.05, 0.95, (1 - 0.37 * 0.95) / 0.88},  // evaluated up to V_pl
    };
    for (const Row& r : rows) {
        const Answer a = Check(SHAPE_I_SYMMETRIC, -100 * r.n, -20, r.tau * V_pl, q);
        ASSERT_EQ(a.result, 0) << r.n << " " << r.tau;
        EXPECT_NEAR(a.M_Rd, -50 * r.factor, 1e-9);
        EXPECT_NEAR(a.U, std::max(std::max(r.n, r.tau), 20 / (50 * r.factor)), 1e-9);
        EXPECT_EQ(a.flag, a.U >= 1);
    }
    EXPECT_NEAR((1 - 0.37 * 0.5) / 0.88, 0.9261, 1e-4);
    // tau 1.01: shear exceeded against the limit 0.9.
    Answer a = Check(SHAPE_I_SYMMETRIC, 5, 20, 1.01 * V_pl, q);
    EXPECT_EQ(a.result, INTERACTION_SHEAR);
    EXPECT_NEAR(a.U, 1.01 / 0.9, 1e-9);
    EXPECT_NEAR(a.U, 1.1222, 1e-4);
    EXPECT_NEAR(a.error[0], 1.01, 1e-9);
    EXPECT_EQ(a.error[1], 0.9);
    EXPECT_EQ(a.M_Rd, 20);
    EXPECT_EQ(a.flag, 0);
    a = Check(SHAPE_I_SYMMETRIC, 120, 20, 0, q);
    EXPECT_EQ(a.result, INTERACTION_AXIAL);
    EXPECT_NEAR(a.U, 1.2, 1e-12);
}

TEST(InteractionShape2, UnequalFlangesAgainstStressBlocks)
{
    // Flanges 30 and 20, web 50, lever 1, f_yd 1: a = 0.3, b = 0.2, w = 0.5.
    const double q[6] = {30, 20, 50, 1, 1, 0};
    for (double n : {-0.9, -0.7, -0.5, -0.2, 0.0, 0.1, 0.3, 0.55, 0.6, 0.8, 0.95}) {
        const Answer a = Check(SHAPE_I_UNEQUAL, -n * 100, 1, 0, q);
        ASSERT_EQ(a.result, 0) << n;
        EXPECT_NEAR(a.M_Rd, 100 * Lumped_I_Moment(0.3, 0.2, 0.5, n), 1e-9) << n;
    }
    // M < 0 takes the flanges the other way round.
    const Answer neg = Check(SHAPE_I_UNEQUAL, -30, -1, 0, q);
    EXPECT_NEAR(neg.M_Rd, -100 * Lumped_I_Moment(0.2, 0.3, 0.5, 0.3), 1e-9);
    EXPECT_NE(fabs(neg.M_Rd), fabs(Check(SHAPE_I_UNEQUAL, -30, 1, 0, q).M_Rd));
    // Shear above V_pl/3 reduces the web by (1 - tau²)^½.
    const double tau = 0.6, w = 50 * sqrt(1 - tau * tau), A = 50 + w;
    const Answer sheared = Check(SHAPE_I_UNEQUAL, 0, 1, tau * 50 / sqrt(3.0), q);
    EXPECT_NEAR(sheared.M_Rd, A * Lumped_I_Moment(30 / A, 20 / A, w / A, 0), 1e-9);
    EXPECT_NEAR(sheared.U, tau, 1e-9);
    // Tension beyond N_pl fails by the amount of the signed n.
    const Answer pulled = Check(SHAPE_I_UNEQUAL, 110, 1, 0, q);
    EXPECT_EQ(pulled.result, INTERACTION_AXIAL_SIGNED);
    EXPECT_NEAR(pulled.error[0], -1.1, 1e-12);
    EXPECT_NEAR(pulled.U, 1.1, 1e-12);
}

TEST(InteractionShape3, SymmetricIAgainstStressBlocksAndEn636)
{
    // A = 100, web 40, depth 1, f_yd 2: delta = 0.4, M_pl = 2 100 (2 - 0.4)/4.
    const double q[6] = {100, 40, 1, 0, 2, 0};
    for (double n : {0.0, 0.1, 0.3, 0.4, 0.5, 0.8, 1.0}) {
        const Answer a = Check(SHAPE_I_OR_BOX, -200 * n, 10, 0, q);
        ASSERT_EQ(a.result, 0) << n;
        EXPECT_NEAR(a.M_Rd, 200 * Lumped_I_Moment(0.3, 0.3, 0.4, n), 1e-9) << n;
        // Above n = delta: EN 1993-1-1 6.36 with a = delta.
        if (n > 0.4) {
            EXPECT_NEAR(a.M_Rd, 80 * (1 - n) / (1 - 0.2), 1e-9);
        }
    }
    EXPECT_EQ(Check(SHAPE_I_OR_BOX, -201, 10, 0, q).result, INTERACTION_AXIAL);
    // Shear at V_pl: the web carries no normal stress, the flanges all.
    const Answer full = Check(SHAPE_I_OR_BOX, 0, 10, 80 / sqrt(3.0), q);
    ASSERT_EQ(full.result, 0);
    EXPECT_NEAR(full.M_Rd, 2 * 60 * 0.5, 1e-6);
}

TEST(InteractionShape4, WeakAxisAgainstFlangeRectangles)
{
    // Flange area 20 each, web 10, width 10, f_yd 1, cap modulus huge.
    const double q[6] = {20, 10, 10, 0, 1, 1e12};
    for (double n : {0.0, 0.1, 0.2, 0.5, 0.9}) {
        const Answer a = Check(SHAPE_I_WEAK_AXIS, 50 * n, 1, 0, q);
        ASSERT_EQ(a.result, 0) << n;
        // The web first, then central strips x of both flanges.
        const double N_fl = std::max(50 * n - 10, 0.0);
        const double x = N_fl / 40 * 10;
        EXPECT_NEAR(a.M_Rd, 40 * (100 - x * x) / 40, 1e-9) << n;
    }
    // n = 0.9995 is refused although below 1.
    const Answer a = Check(SHAPE_I_WEAK_AXIS, 0.9995 * 50, 1, 0, q);
    EXPECT_EQ(a.result, INTERACTION_AXIAL);
    // The cap 1.25e-6 f_yd W_el.
    const double capped[6] = {20, 10, 10, 0, 1, 6e7};
    EXPECT_NEAR(Check(SHAPE_I_WEAK_AXIS, 0, 1, 0, capped).M_Rd, 75, 1e-9);
    const Answer over = Check(SHAPE_I_WEAK_AXIS, 0, 76, 0, capped);
    EXPECT_EQ(over.flag, 1);
}

// The plastic moment of a thin ring of mean diameter D and wall t (f_y = 1)
// under the axial force n N_pl, integrated over 200000 points.
double Ring_Moment(double D, double t, double n)
{
    const int K = 200000;
    // The compressed arc is symmetric about the top: it ends at the angle phi
    // from the top with (phi/pi) - (1 - phi/pi) = n.
    const double phi = PI * (1 + n) / 2;
    double M = 0;
    for (int k = 0; k < K; k++) {
        const double s = (k + 0.5) * 2 * PI / K;   // from the top
        const double angle = s <= PI ? s : 2 * PI - s;
        const double sigma = angle <= phi ? 1 : -1;
        M += sigma * (D / 2) * cos(s) * t * (D / 2) * (2 * PI / K);
    }
    return M;
}

TEST(InteractionShape5, TubeAgainstRing)
{
    const double D = 10, t = 0.2;
    const double q[6] = {D, t, 0, 0, 1, 1e12};
    const double N_pl = PI * D * t;
    for (double n : {0.0, 0.3, 0.5, 0.9}) {
        const Answer a = Check(SHAPE_TUBE, n * N_pl, 1, 0, q);
        ASSERT_EQ(a.result, 0);
        EXPECT_NEAR(a.M_Rd, Ring_Moment(D, t, n), 1e-4) << n;
    }
    // n = 0.5: M_pl cos(pi/4).
    EXPECT_NEAR(Check(SHAPE_TUBE, 0.5 * N_pl, 1, 0, q).M_Rd, D * D * t * 0.70710678, 1e-6);
    const Answer m = Check(SHAPE_TUBE, 0, 1.2 * D * D * t, 0, q);
    EXPECT_EQ(m.result, INTERACTION_TUBE_MOMENT);
    EXPECT_NEAR(m.U, 1.2, 1e-12);
    // Shear above V_pl/4 (shear area 2 D t) lowers the area by (1 - tau²)^½.
    const double V = 0.5 * 2 * D * t / sqrt(3.0);
    const Answer s = Check(SHAPE_TUBE, 0, 1, V, q);
    EXPECT_NEAR(s.M_Rd, D * D * t * sqrt(0.75), 1e-9);
}

TEST(InteractionShapes, UnknownShapeAndZeroValuesFail)
{
    const double q[6] = {1, 1, 1, 1, 1, 1};
    const Answer unknown = Check(6, 0, 1, 0, q);
    EXPECT_EQ(unknown.result, INTERACTION_UNKNOWN_SHAPE);
    EXPECT_EQ(unknown.U, 0);
    EXPECT_EQ(unknown.error[0], -7);
    // A divisor of 0 (area, shear area, f_yd) fails instead of giving a
    // ratio that is no number, also without any force.
    const double zero_A[6] = {0, 10, 1, 50, 1, 0};
    const double zero_f[6] = {20, 10, 10, 0, 0, 1};
    const double zero_t[6] = {10, 0, 0, 0, 1, 1};
    const double zero_web[6] = {30, 20, 0, 1, 1, 0};
    struct Case {
        int shape;
        const double* q;
    } cases[] = {{1, zero_A}, {4, zero_f}, {5, zero_t}, {2, zero_web}, {3, zero_A}};
    for (const Case& c : cases) {
        double M_Rd, U;
        int flag;
        const int r = Check_Interaction_Standard_Shape(nullptr, 0, 0, 0, c.q, c.shape, &M_Rd,
                                                       &flag, &U, nullptr, 0);
        EXPECT_EQ(r, INTERACTION_BAD_VALUES) << c.shape;
        EXPECT_EQ(U, 1000) << c.shape;
        EXPECT_EQ(flag, 1);
    }
    // A moment against a limit moment of 0 (n = 1) fails; no moment needs none.
    const double q3[6] = {100, 40, 1, 0, 1, 0};
    const Answer at_limit = Check(SHAPE_I_OR_BOX, 100, 1, 0, q3);
    EXPECT_EQ(at_limit.result, 0);
    EXPECT_EQ(at_limit.U, 1000);
    EXPECT_EQ(at_limit.flag, 1);
    const Answer no_moment = Check(SHAPE_I_OR_BOX, 100, 0, 0, q3);
    EXPECT_EQ(no_moment.U, 1);
}

}  // namespace
