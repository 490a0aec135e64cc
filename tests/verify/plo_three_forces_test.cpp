// Tests of the strain iteration under N, M_y and M_z together, on a welded I
// 300 x 150 x 8 x 12 (S235, no radii), against the rigid-plastic load factor
// of the same three plates, computed here by the kinematic theorem.
//
// The load factor of the iteration scales all four normal-stress resultants
// N : M_y : M_z : B together, B the bimoment. With warping equilibrium (the
// default, "Wölbgleichgewicht einhalten") the strain carries the warping
// omega as a fourth freedom and the limit stresses keep the given bimoment (0
// here): B is an internal force of the member like the others (EN 1993-1-1
// 6.2.7(2) and (4)), and a stress field with another bimoment is not in
// equilibrium with it. Without warping equilibrium the strain stays plane and
// the bimoment of the limit stresses is left free. Under any two of the three
// forces the plane-section optimum has no bimoment (symmetry), so both agree;
// under all three with N it bends the two flanges about z unequally (here one
// flange yields whole, the other is split), which is a bimoment: holding B = 0
// makes both flanges share M_z and gives the lower factor (U 0.850 against
// 0.744 for N 600 kN, M_y 60 kNm, M_z 10 kNm).
#include "verify/plo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "verify/tsvplate.h"
#include "welded_i_fixture.h"

namespace {

const double FY = kxverify::FY;                       // kN/cm², S235, t <= 40 mm
const double H = 30, B = 15, S = 0.8, T = 1.2;        // cm
const double HW = H - 2 * T;
// Closed forms of the three plates: N_pl = f_y A, M_pl,y = f_y W_pl,y,
// M_pl,z = f_y (t b² / 2 + h_w s² / 4), and the bimoment of the two flanges
// yielded in opposite senses, B_pl = f_y (t b² / 4) (h - t).
const double N_PL = FY * (2 * B * T + S * HW);
const double M_PL_Y = FY * (B * T * (H - T) + S * HW * HW / 4);
const double M_PL_Z = FY * (T * B * B / 2 + HW * S * S / 4);
const double B_PL = FY * T * B * B / 4 * (H - T);

// ---- the reference: rigid-plastic load factor by the kinematic theorem ----

// A rectangular plate: centre (y, z), sides b_y and b_z (cm), and the slope k
// of its sectorial coordinate omega = k y about the shear centre (cm).
struct Plate {
    double y, z, b_y, b_z, k;
};

// The welded I: flanges at z = -+(h - t)/2 with omega = -z y, the web between
// them through the shear centre (omega = 0).
std::vector<Plate> Welded_I_Plates(double h, double b, double s, double t)
{
    const double z_f = (h - t) / 2;
    return {{0, z_f, b, t, -z_f}, {0, -z_f, b, t, z_f}, {0, 0, s, h - 2 * t, 0}};
}

// Closed form of the integral of |u + r x| over [x0, x1].
double Abs_Linear_Integral(double u, double r, double x0, double x1)
{
    const double e0 = u + r * x0, e1 = u + r * x1;
    if (e0 * e1 >= 0) return 0.5 * std::fabs(e0 + e1) * (x1 - x0);
    return 0.5 * (e0 * e0 + e1 * e1) / std::fabs(r);
}

// Plastic dissipation f_y ∫|e| dA of the strain rate e = a + b z - c y + w omega
// of the mechanism d = (a, b, c, w). It is the support function of the
// interaction surface: the resultants (N, M_y, M_z, B) of f_y sign(e) dotted
// with d. Strips along the long side of each plate (midpoint rule), the closed
// form across.
double Dissipation(const std::vector<Plate>& plates, const double* d)
{
    const int strips = 200;
    double sum = 0;
    for (const Plate& p : plates) {
        const double q = -d[2] + d[3] * p.k;   // e = d0 + q y + d1 z
        const bool along_y = p.b_y >= p.b_z;
        const double length = along_y ? p.b_y : p.b_z, width = along_y ? p.b_z : p.b_y;
        const double step = length / strips;
        for (int i = 0; i < strips; ++i) {
            const double x = -length / 2 + (i + 0.5) * step;
            // e = u + r v across the plate, v its coordinate there (z or y).
            const double u = along_y ? d[0] + q * (p.y + x) : d[0] + d[1] * (p.z + x);
            const double r = along_y ? d[1] : q;
            const double v = along_y ? p.z : p.y;
            sum += step * Abs_Linear_Integral(u, r, v - width / 2, v + width / 2);
        }
    }
    return FY * sum;
}

// Minimum of a convex function of x[level..n-1] over the box |x_i| <= r by
// nested golden sections: the minimum over the inner variables of a convex
// function is convex in the outer one, so each section sees one valley.
double Nested_Golden_Minimum(const std::function<double(const double*)>& f, double* x, int level,
                             int n, double r)
{
    if (level == n) return f(x);
    const auto g = [&](double v) {
        x[level] = v;
        return Nested_Golden_Minimum(f, x, level + 1, n, r);
    };
    const double phi = (std::sqrt(5.0) - 1) / 2;
    double a = -r, b = r, c = b - phi * (b - a), d = a + phi * (b - a);
    double fc = g(c), fd = g(d);
    for (int i = 0; i < 28; ++i) {
        if (fc < fd) b = d, d = c, fd = fc, c = b - phi * (b - a), fc = g(c);
        else a = c, c = d, fc = fd, d = a + phi * (b - a), fd = g(d);
    }
    return g(fc < fd ? c : d);
}

// Rigid-plastic load factor of F = (N, M_y, M_z, B) (kN, kNcm, kNcm²) by the
// kinematic theorem: lambda = min over mechanisms d with d.F = 1 of D(d).
// Without warping the strain stays plane (w = 0) and the bimoment is free.
// The variables are scaled, x_i = d_i S_i with the uniaxial plastic values
// S_i = D(e_i) (N_pl, M_pl,y, M_pl,z, B_pl); the point S_i e_i lies on the
// surface of the doubly symmetric I, so D >= |x_i| and every minimiser lies in
// the box |x_i| <= 1 / |F_k / S_k| of the largest scaled force k, which is
// eliminated through d.F = 1. The welded I is symmetric about both axes, so
// the signs of M_z and omega in this model do not change lambda.
double Plastic_Load_Factor(const std::vector<Plate>& plates, const double* F, bool warping)
{
    const int count = warping ? 4 : 3;
    double S[4], Fs[4];
    int k = 0;
    for (int i = 0; i < count; ++i) {
        double e[4] = {0, 0, 0, 0};
        e[i] = 1;
        S[i] = Dissipation(plates, e);
        Fs[i] = F[i] / S[i];
        if (std::fabs(Fs[i]) > std::fabs(Fs[k])) k = i;
    }
    int free_index[3], n = 0;
    for (int i = 0; i < count; ++i)
        if (i != k) free_index[n++] = i;
    const auto D = [&](const double* x) {
        double d[4] = {0, 0, 0, 0}, rest = 1;
        for (int j = 0; j < n; ++j) {
            d[free_index[j]] = x[j] / S[free_index[j]];
            rest -= x[j] * Fs[free_index[j]];
        }
        d[k] = rest / Fs[k] / S[k];
        return Dissipation(plates, d);
    };
    double x[3] = {0, 0, 0};
    return Nested_Golden_Minimum(D, x, 0, n, 1 / std::fabs(Fs[k]));
}

// Exact plastic limit moment of the welded I under N with the neutral axis in
// the web (N <= f_y h_w s): M_N = M_pl,y - N² / (4 f_y s).
double Web_M_N(double N)
{
    return M_PL_Y - N * N / (4 * FY * S);
}

TEST(RigidPlasticReference, MeetsTheClosedFormUnderNAndMy)
{
    // (N, M_N(N)) lies on the interaction surface: its load factor is 1, with
    // or without the warping freedom (the optimum is symmetric, its bimoment 0).
    const std::vector<Plate> plates = Welded_I_Plates(H, B, S, T);
    const double N = 0.6 * FY * S * HW;
    const double F[4] = {N, Web_M_N(N), 0, 0};
    EXPECT_NEAR(Plastic_Load_Factor(plates, F, false), 1.0, 2e-4);
    EXPECT_NEAR(Plastic_Load_Factor(plates, F, true), 1.0, 2e-4);
    // Uniaxial: N_pl and M_pl,z.
    const double N_only[4] = {0.5 * N_PL, 0, 0, 0};
    EXPECT_NEAR(Plastic_Load_Factor(plates, N_only, false), 2.0, 1e-4);
    const double Mz_only[4] = {0, 0, 0.25 * M_PL_Z, 0};
    EXPECT_NEAR(Plastic_Load_Factor(plates, Mz_only, true), 4.0, 4e-4);
}

// ---- the strain iteration against the reference ----

class StrainIterationThreeForces : public kxverify::OutlineModeTest {
protected:
    void SetUp() override
    {
        OutlineModeTest::SetUp();
        kxverify::Welded_I_Section(request, data, name, H, B, S, T);
        ASSERT_EQ(TSV_Verify_Line_Model(1, &request, &data, name, 0), TSV_PREPARED);
        ASSERT_EQ(Line_Model_Build(&request, name, &data, 1, nullptr, nullptr), 0);
        const DWQB_Section_Values_Record& v = DWQB_Section_Values;
        params = {0, 0, v.alpha, v.y_s, v.z_s, v.y_M, v.z_M, 0.001, 100.0, 0};
    }
    PLO_Result Verify(const Section_Check_Forces& f, int option)
    {
        const PLO_Law_Params law = {0, FY, 21000, 0, 0, 0, 1.0};
        PLO_Params p = params;
        p.option = option;
        PLO_Result r;
        EXPECT_EQ(PLO_Verify(&f, &law, &p, &r, nullptr), 1);
        return r;
    }
    Section_Request request;
    Section_Check_Data data;
    char name[SECTION_NAME_TEXT_SIZE];
    PLO_Params params;
};

TEST_F(StrainIterationThreeForces, LimitFactorIsTheRigidPlasticOneWithAndWithoutWarpingEquilibrium)
{
    const std::vector<Plate> plates = Welded_I_Plates(H, B, S, T);
    // The limit state lies where the strains reach eps_u = 150 ‰, 134 times
    // the yield strain: its stresses are admissible (|sigma| <= f_y), so its
    // factor lies below the rigid-plastic one (static theorem), by the thin
    // elastic band around the neutral axis only.
    const double below = 0.995, above = 1.0005;
    struct Case {
        double N, M_y, M_z;   // kN, kNcm
    } cases[] = {
        {600, 6000, 1000},   {-600, 6000, 1000}, {600, -6000, 1000}, {600, 6000, -1000},
        {-600, -6000, -1000}, {250, 9000, 600},
        // two of the three: the plane-section optimum has no bimoment
        {600, 6000, 0},      {600, 0, 1000},     {0, 6000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "N " << c.N << ", M_y " << c.M_y << ", M_z " << c.M_z);
        const double F[4] = {c.N, c.M_y, c.M_z, 0};
        const Section_Check_Forces f = {c.N, 0, 0, 0, c.M_y, c.M_z, 0, 0};
        const double held = Plastic_Load_Factor(plates, F, true);
        const double free = Plastic_Load_Factor(plates, F, false);
        const PLO_Result with = Verify(f, 0), without = Verify(f, PLO_NO_WARPING);
        EXPECT_FALSE(with.flags & PLO_WITHOUT_WARPING);
        EXPECT_GE(with.f_pl, below * held);
        EXPECT_LE(with.f_pl, above * held);
        EXPECT_LT(std::fabs(with.B_R), 0.005 * B_PL);
        EXPECT_TRUE(without.flags & PLO_WITHOUT_WARPING);
        EXPECT_GE(without.f_pl, below * free);
        EXPECT_LE(without.f_pl, above * free);
        // The limit resultants keep the ratios of the forces.
        EXPECT_NEAR(with.N_R, c.N * with.f_pl, 0.002 * N_PL);
        EXPECT_NEAR(with.My_R, c.M_y * with.f_pl, 0.002 * M_PL_Y);
        EXPECT_NEAR(with.Mz_R, c.M_z * with.f_pl, 0.002 * M_PL_Z);
        if (c.N != 0 && c.M_y != 0 && c.M_z != 0) {
            // All three with N: the bimoment held at 0 costs capacity.
            EXPECT_LT(held, 0.98 * free);
            EXPECT_GT(std::fabs(without.B_R), 0.05 * B_PL);
        } else {
            EXPECT_NEAR(held, free, 2e-4 * free);
        }
    }
}

}  // namespace
