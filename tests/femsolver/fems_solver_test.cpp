// Closed-form oracles of the solver on generated nets: solid circle, rectangles
// against the Saint-Venant series and Saint-Venant's flexure with Poisson's
// term (shear factors, edge and centre), the circle's flexure, a thin-walled
// channel against the thin-walled shear-centre formula, two separate
// rectangles, convergence with refinement, the paged solution and the
// support of the singular Neumann systems.
#include "femsolver/fems_memory.h"
#include "femsolver/fems_net.h"
#include "femsolver/fems_number.h"
#include "femsolver/fems_profile.h"
#include "femsolver/fems_run.h"
#include "femsolver/fems_section.h"
#include "tests/femsolver/fems_nets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>

namespace {

const double PI = 4 * atan(1.0);

struct Solution {
    double params[FEMS_PARAM_COUNT];
    FEMS_Pass1_Part whole1;
    FEMS_Pass2_Part whole2;
    std::vector<std::vector<double>> results;
    long paged_rows;
};

class SolverTest : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        FEMS_Set_Temp_Directory(dir.c_str());
    }
    void TearDown() override
    {
        FEMS_Release_Run();
        FEMS_Set_Memory_Budget(FEMS_MEMORY_BUDGET);
        kxtest::TempDirTest::TearDown();
    }

    Solution Solve(const Test_Net& net)
    {
        std::string path = Path("Profil.net");
        EXPECT_TRUE(kxtest::Write_File(path, Test_Net_Text(net)));
        long paged_before = FEMS_Paged_Row_Count();
        Solution s {};
        // No reference file lies beside the net: solved, but nothing delivered.
        EXPECT_EQ(FEMS_RUN_NOT_DELIVERED, FEMS_Run(path.c_str()));
        for (int i = 0; i < FEMS_PARAM_COUNT; i++) s.params[i] = FEMS_Params[i];
        if (FEMS_Pass1_Record(0)) s.whole1 = *FEMS_Pass1_Record(0);
        if (FEMS_Pass2_Record(0)) s.whole2 = *FEMS_Pass2_Record(0);
        for (int i = 0; i < FEMS_Node_Count; i++)
            s.results.emplace_back(FEMS_Nodes[i].results, FEMS_Nodes[i].results + FEMS_RESULT_COUNT);
        s.paged_rows = FEMS_Paged_Row_Count() - paged_before;
        FEMS_Release_Run();
        return s;
    }
};

// Torsion constant of a b x h rectangle (b <= h) by the Saint-Venant series.
double Rectangle_It(double b, double h)
{
    if (b > h) std::swap(b, h);
    double sum = 0;
    for (int n = 1; n < 200; n += 2) sum += tanh(n * PI * h / (2 * b)) / pow(n, 5);
    return b * b * b * h / 3 * (1 - 192 / pow(PI, 5) * b / h * sum);
}

TEST_F(SolverTest, SolidCircleTwistsWithoutWarpingAboutItsCentre)
{
    const double r = 5, yc = 3, zc = -2;
    double previous_error = 1;
    for (int rings : { 6, 12, 24 }) {
        Test_Net net;
        Test_Add_Circle(net, yc, zc, r, rings, 1);
        Solution s = Solve(net);
        double polar = s.whole1.Iyy + s.whole1.Izz;   // of the polygon that was meshed
        EXPECT_NEAR(1.0, s.params[FEMS_P_IT] / polar, 0.03 / rings) << rings;
        double error = fabs(s.params[FEMS_P_IT] / (PI * pow(r, 4) / 2) - 1);
        EXPECT_LT(error, previous_error) << rings;
        previous_error = error;
        EXPECT_NEAR(yc, s.params[FEMS_P_YM], 1e-6);
        EXPECT_NEAR(zc, s.params[FEMS_P_ZM], 1e-6);
        double w = std::max(fabs(s.params[FEMS_P_OMIN]), fabs(s.params[FEMS_P_OMAX]));
        EXPECT_LT(w, 1e-3 * r * r) << rings;
        EXPECT_NEAR(0.0, s.whole1.alpha, 1e-9);
    }
    EXPECT_LT(previous_error, 0.01);
}

// Saint-Venant's flexure of the rectangle |y| <= b/2, |z| <= h/2 under a unit V_z
// with Poisson's ratio nu (Timoshenko & Goodier, Theory of Elasticity, 3rd ed.,
// §124): tau = grad w + nu/(1+nu) (0, y^2/2)/I with the series of the cosine
// terms for the faces z = +-h/2. tau[0] = tau_xy, tau[1] = tau_xz.
void Rectangle_Flexure(double b, double h, double nu, double y, double z, double tau[2])
{
    double c = nu / (1 + nu), I = b * h * h * h / 12;
    double sy = 0, sz = 0;
    for (int n = 1; n <= 80; n++) {
        double k = 2 * n * PI / b;
        double a = b * b * (n % 2 ? -1 : 1) / (2 * n * n * PI * PI);
        // cosh(k z)/cosh(k h/2) and sinh(k z)/cosh(k h/2) without overflow
        double e = exp(k * (fabs(z) - h / 2)), q = exp(-2 * k * fabs(z)), r = 1 + exp(-k * h);
        sz += a * cos(k * y) * e * (1 + q) / r;
        sy += a * sin(k * y) * (z < 0 ? -1 : 1) * e * (1 - q) / r;
    }
    tau[0] = c * sy / I;
    tau[1] = ((h * h / 4 - z * z) / 2 + c * (y * y / 2 - b * b / 24 - sz)) / I;
}

// kappa = A Int |tau|^2 of the series solution (Gauss points of 2 x 2 on a fine grid).
double Rectangle_Kappa(double b, double h, double nu)
{
    const int n = 120;
    const double g = 0.5 / sqrt(3.0);
    double sum = 0, dy = b / n, dz = h / n;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++)
            for (double gy : { -g, g })
                for (double gz : { -g, g }) {
                    double tau[2];
                    Rectangle_Flexure(b, h, nu, -b / 2 + (i + 0.5 + gy) * dy, -h / 2 + (j + 0.5 + gz) * dz, tau);
                    sum += (tau[0] * tau[0] + tau[1] * tau[1]) * dy * dz / 4;
                }
    return b * h * sum;
}

TEST_F(SolverTest, RectangleFlexureSeriesMeetsTimoshenkosTable)
{
    // Timoshenko & Goodier §124, the table for nu = 1/4: tau at the centre and at
    // the edge of the neutral axis over 3V/(2A), b/h = 1/2, 1, 2, 4.
    struct Row { double b_over_h, centre, edge; };
    const Row rows[] = { { 0.5, 0.983, 1.033 }, { 1, 0.940, 1.126 }, { 2, 0.856, 1.396 }, { 4, 0.805, 1.988 } };
    for (const Row& r : rows) {
        double b = r.b_over_h, h = 1, mean = 1.5 / (b * h), tau[2];
        Rectangle_Flexure(b, h, 0.25, 0, 0, tau);
        EXPECT_NEAR(r.centre, tau[1] / mean, 0.002) << r.b_over_h;
        Rectangle_Flexure(b, h, 0.25, b / 2, 0, tau);
        EXPECT_NEAR(r.edge, tau[1] / mean, 0.002) << r.b_over_h;
    }
    // Without Poisson's term the series is Jourawski's 3V/(2A) across the width, kappa 6/5.
    double tau[2];
    Rectangle_Flexure(2, 1, 0, 1, 0, tau);
    EXPECT_NEAR(1.5 / 2, tau[1], 1e-12);
    EXPECT_NEAR(1.2, Rectangle_Kappa(2, 1, 0), 1e-6);
}

TEST_F(SolverTest, RectanglesMatchSaintVenantSeriesAndShearFactor)
{
    // kappa of V_z from the flexure series with nu = 0.3 (b across, h along V_z);
    // that of V_y with the sides exchanged. 6/5 only where the term vanishes.
    struct Case { double b, h; int nb; double it_tolerance; };
    const Case cases[] = { { 2, 2, 16, 0.01 }, { 1, 2, 10, 0.01 }, { 1, 5, 8, 0.02 }, { 0.5, 5, 6, 0.02 } };
    for (const Case& c : cases) {
        double previous_it = 1, previous_kappa = 1;
        double kappa_z = Rectangle_Kappa(c.b, c.h, 0.3), kappa_y = Rectangle_Kappa(c.h, c.b, 0.3);
        for (int level = 0; level < 3; level++) {
            int nb = c.nb << level;
            int nh = (int)std::lround(nb * c.h / c.b);
            Test_Net net;
            Test_Add_Rectangle(net, 1, 2, c.b, c.h, nb, nh, 1);
            Solution s = Solve(net);
            double it_error = fabs(s.params[FEMS_P_IT] / Rectangle_It(c.b, c.h) - 1);
            double kappa_error = std::max(fabs(s.params[FEMS_P_KY] / kappa_y - 1), fabs(s.params[FEMS_P_KZ] / kappa_z - 1));
            EXPECT_LT(it_error, previous_it) << c.b << " x " << c.h << " level " << level;
            EXPECT_LT(kappa_error, previous_kappa) << c.b << " x " << c.h << " level " << level;
            previous_it = it_error;
            previous_kappa = kappa_error;
            EXPECT_NEAR(1 + c.b / 2, s.params[FEMS_P_YM], 1e-6);
            EXPECT_NEAR(2 + c.h / 2, s.params[FEMS_P_ZM], 1e-6);
            EXPECT_NEAR(0.0, s.params[FEMS_P_KYZ], 1e-6);
            EXPECT_NEAR(0.0, s.params[FEMS_P_RETA], 1e-6);
            EXPECT_NEAR(0.0, s.params[FEMS_P_RZETA], 1e-6);
        }
        EXPECT_LT(previous_it, c.it_tolerance) << c.b << " x " << c.h;
        EXPECT_LT(previous_kappa, 0.01) << c.b << " x " << c.h;
    }
}

// The shear stresses of V carry Poisson's term of Saint-Venant's flexure
// (nu = 0.3, the program's): a square and a wide rectangle against the series
// at the centre and the edge of the neutral axis, the solid circle against
// Timoshenko & Goodier §122: tau_xz = (3+2nu)/(8(1+nu)) V/I (r^2 - z^2 -
// (1-2nu)/(3+2nu) y^2), tau_xy = -(1+2nu)/(4(1+nu)) V/I y z; centre
// (3+2nu)/(2(1+nu)) V/A = 1.385 V/A, rim of the neutral axis (1+2nu)/(1+nu) V/A
// = 1.231 V/A (1.5 and 1.0 V/A without the term).
TEST_F(SolverTest, ShearOfVCarriesPoissonsTermOfSaintVenantsFlexure)
{
    const double nu = 0.3;
    struct Case { double b, h; int nb, nh; };
    const Case cases[] = { { 2, 2, 32, 32 }, { 4, 2, 64, 32 } };
    for (const Case& c : cases) {
        Test_Net net;
        Test_Add_Rectangle(net, 0, 0, c.b, c.h, c.nb, c.nh, 1);   // V_z across the width b
        Solution s = Solve(net);
        double tau[2];
        auto node_at = [&](double y, double z) {
            for (size_t i = 0; i < net.nodes.size(); i++)
                if (fabs(net.nodes[i].first - y) < 1e-9 && fabs(net.nodes[i].second - z) < 1e-9) return i;
            return net.nodes.size();
        };
        size_t mid = node_at(c.b / 2, c.h / 2), side = node_at(0, c.h / 2);
        ASSERT_LT(mid, s.results.size());
        ASSERT_LT(side, s.results.size());
        Rectangle_Flexure(c.b, c.h, nu, 0, 0, tau);
        double centre = tau[1];
        Rectangle_Flexure(c.b, c.h, nu, -c.b / 2, 0, tau);
        double edge = tau[1];
        const std::vector<double>& at_centre = s.results[mid];
        const std::vector<double>& at_edge = s.results[side];
        EXPECT_NEAR(1.0, at_centre[FEMS_VZ_TAUXZ] / centre, 0.01) << c.b;
        EXPECT_NEAR(1.0, at_edge[FEMS_VZ_TAUXZ] / edge, 0.03) << c.b;
    }
    const double r = 3;
    Test_Net net;
    Test_Add_Circle(net, 0, 0, r, 24, 1);
    Solution s = Solve(net);
    double A = s.whole1.A;
    double centre = (3 + 2 * nu) / (2 * (1 + nu)), rim = (1 + 2 * nu) / (1 + nu);
    size_t last = s.results.size() - 6 * 24;                      // (r, 0), then counter-clockwise
    size_t top = last + 6 * 24 / 4;                                // (0, r)
    EXPECT_NEAR(centre, s.results[0][FEMS_VZ_TAUXZ] * A, 0.01 * centre);
    EXPECT_NEAR(centre, s.results[0][FEMS_VY_TAUXY] * A, 0.01 * centre);
    EXPECT_NEAR(rim, s.results[last][FEMS_VZ_TAUXZ] * A, 0.02 * rim);
    EXPECT_NEAR(rim, s.results[top][FEMS_VY_TAUXY] * A, 0.02 * rim);
    // kappa = A Int |tau|^2 of the same stresses: 16 (a^2 (5/8 + b^2/8 - 5b/12) + d^2/24)
    double a = (3 + 2 * nu) / (8 * (1 + nu)), bb = (1 - 2 * nu) / (3 + 2 * nu), d = (1 + 2 * nu) / (4 * (1 + nu));
    double kappa = 16 * (a * a * (5.0 / 8 + bb * bb / 8 - 5 * bb / 12) + d * d / 24);
    EXPECT_NEAR(kappa, s.params[FEMS_P_KY], 0.01 * kappa);
    EXPECT_NEAR(kappa, s.params[FEMS_P_KZ], 0.01 * kappa);
}

// Saint-Venant's torsion of a rectangle a x b, a >= b (Timoshenko and
// Goodier, Theory of Elasticity, 3rd ed., section 109): tau_max = T/(k_2 a
// b^2) in the middle of the long side, k_1 = (1 - 192/pi^5 b/a sum
// tanh(n pi a/2b)/n^5)/3, k_2 = k_1/(1 - 8/pi^2 sum 1/(n^2 cosh(n pi a/2b))),
// n odd.
double Rectangle_Torsion_Stress(double a, double b, double T)
{
    if (a < b) std::swap(a, b);
    double sum_1 = 0, sum_2 = 0;
    for (int n = 1; n < 200; n += 2) {
        sum_1 += tanh(n * PI * a / (2 * b)) / pow(n, 5);
        sum_2 += 1 / (n * n * cosh(n * PI * a / (2 * b)));
    }
    double k_1 = (1 - 192 / pow(PI, 5) * b / a * sum_1) / 3;
    double k_2 = k_1 / (1 - 8 / (PI * PI) * sum_2);
    return T / (k_2 * a * b * b);
}

// A free face's node reads the stress along the face from the face itself:
// the torsion of a flat bar 1 x 6 (16 cells across) meets Saint-Venant's
// tau_max in the middle of the long side within 0.6 %, within 0.1 % once the
// net's own stiffness is taken off (its I_t 0.4 % above the series'), where
// the mean of the node's element gradients, which the node values keep for
// their area sums, reads 3.5 % low; and so does the shear of V_z at the edge
// of the neutral axis against Saint-Venant's flexure (nu = 0.3). A corner
// node has no face to read along: at the convex corner and at the re-entrant
// corner of an L its face stresses are its averaged ones.
TEST_F(SolverTest, FreeFaceReadsTheStressAlongTheFace)
{
    const double b = 1, h = 6;
    Test_Net net;
    Test_Add_Rectangle(net, 0, 0, b, h, 16, 96, 1);
    Solution s = Solve(net);
    auto node_at = [&](const Test_Net& n, double y, double z) {
        for (size_t i = 0; i < n.nodes.size(); i++)
            if (fabs(n.nodes[i].first - y) < 1e-9 && fabs(n.nodes[i].second - z) < 1e-9) return i;
        return n.nodes.size();
    };
    const size_t face = node_at(net, b, h / 2), corner = node_at(net, 0, 0);
    ASSERT_LT(face, s.results.size());
    ASSERT_LT(corner, s.results.size());
    const double tau = Rectangle_Torsion_Stress(h, b, 1);
    EXPECT_NEAR(1.0, s.results[face][FEMS_TP_FACE_TAU] / tau, 0.006);
    // The rest is the net's stiffness: its I_t lies above the series' (the
    // stress of a unit torque is G theta times the field, theta = T/(G I_t)).
    const double stiffness = s.params[FEMS_P_IT] / Rectangle_It(b, h);
    EXPECT_NEAR(1.0, s.results[face][FEMS_TP_FACE_TAU] * stiffness / tau, 0.001);
    EXPECT_NEAR(0.0, s.results[face][FEMS_TP_FACE_TAUXY], 1e-9 * tau);
    EXPECT_LT(s.results[face][FEMS_TP_TAU], 0.97 * tau) << "the node's averaged stress stays";
    double flexure[2];
    Rectangle_Flexure(b, h, 0.3, b / 2, 0, flexure);   // V_z along the long side: the face y = b is the edge
    const std::vector<double>& r = s.results[face];
    EXPECT_NEAR(1.0, r[FEMS_VZ_FACE_TAUXZ] / flexure[1], 0.006) << r[FEMS_VZ_TAUXZ] / flexure[1];
    const int averaged[4][3] = { { FEMS_TP_TAUXY, FEMS_TP_TAUXZ, FEMS_TP_TAU },
                                 { FEMS_VY_TAUXY, FEMS_VY_TAUXZ, FEMS_VY_TAU },
                                 { FEMS_VZ_TAUXY, FEMS_VZ_TAUXZ, FEMS_VZ_TAU },
                                 { FEMS_TW_TAUXY, FEMS_TW_TAUXZ, FEMS_TW_TAU } };
    auto keeps_averaged = [&](const std::vector<double>& node) {
        for (int f = 0; f < 4; f++)
            for (int c = 0; c < 3; c++)
                if (node[averaged[f][c]] != node[FEMS_TP_FACE_TAUXY + 3 * f + c]) return false;
        return true;
    };
    EXPECT_TRUE(keeps_averaged(s.results[corner]));
    EXPECT_FALSE(keeps_averaged(s.results[face]));
    // The reference file carries the face stresses: its node in the middle of
    // the long side (a coarse net of 2 x 12 cells) reads tau_max there.
    Test_Net ref;
    Test_Add_Rectangle(ref, 0, 0, b, h, 2, 12, 1);
    ASSERT_TRUE(kxtest::Write_File(Path("Profil.net"), Test_Net_Text(net)));
    ASSERT_TRUE(kxtest::Write_File(Path("Profil.ref"), Test_Net_Text(ref)));
    ASSERT_EQ(FEMS_RUN_DELIVERED, FEMS_Run(Path("Profil.net").c_str()));
    FEMS_Release_Run();
    const std::string text = kxtest::Read_All(Path("Profil.ref"));
    const size_t line = text.find("\n " + std::to_string(node_at(ref, b, h / 2) + 1) + " 1.000000 3.000000 ");
    ASSERT_NE(std::string::npos, line);
    std::istringstream fields(text.substr(line, text.find('\n', line + 1) - line));
    double id, y, z, w, tau_xy, tau_xz, written;
    fields >> id >> y >> z >> w >> tau_xy >> tau_xz >> written;
    EXPECT_NEAR(1.0, written / tau, 0.006);
    // An L of two legs 1 x 3: the re-entrant corner at (1, 1).
    Test_Net angle;
    Test_Add_Grid(angle, 0, 0, 0.125, 0.125, 24, 24, 1, [](int i, int j) { return i < 8 || j < 8; });
    Solution l = Solve(angle);
    const size_t inner = node_at(angle, 1, 1);
    ASSERT_LT(inner, l.results.size());
    EXPECT_TRUE(keeps_averaged(l.results[inner]));
}

TEST_F(SolverTest, ThinChannelShearCentreFollowsThinWalledFormula)
{
    const double b = 8, h = 20, t = 0.5;
    double bc = b - t / 2, hc = h - t;
    double e = 3 * bc * bc / (6 * bc + hc);   // behind the web's midline
    double iw = t * pow(bc, 3) * hc * hc / 12 * (3 * bc + 2 * hc) / (6 * bc + hc);
    double previous = 1;
    for (int per_t : { 1, 2, 4 }) {
        Test_Net net;
        Test_Add_Channel(net, b, h, t, per_t);
        Solution s = Solve(net);
        double error = fabs((t / 2 - s.params[FEMS_P_YM]) / e - 1);
        EXPECT_LT(error, previous) << per_t;
        previous = error;
        EXPECT_NEAR(h / 2, s.params[FEMS_P_ZM], 1e-6);
        EXPECT_NEAR(1.0, s.params[FEMS_P_IW] / iw, 0.01) << per_t;
        // Trefftz: the shear stresses of V (with Poisson's term) have no torque
        // about the shear centre of the warping ordinate.
        EXPECT_NEAR(s.params[FEMS_P_YM], s.whole2.ym, 1e-9 * e);
        EXPECT_NEAR(s.params[FEMS_P_ZM], s.whole2.zm, 1e-9 * e);
    }
    EXPECT_LT(previous, 0.03);
}

// Thin walls: Poisson's term lives across a wall's thickness and leaves the
// shear flow of V as it was, Jourawski's V S/(I t): the web centre of an I and
// of a channel, and the upper flange a quarter of the width from its tip
// (V (b/4) (h - t)/2 / I), within the net's 2 %.
TEST_F(SolverTest, ThinWallsKeepJourawskisShearFlow)
{
    const double b = 10, h = 20, t = 0.5;
    const int per_t = 2;
    const double cell = t / per_t;
    const int ny = (int)std::lround(b / cell), nz = (int)std::lround(h / cell);
    const int web0 = (int)std::lround((b - t) / 2 / cell);
    struct Case { const char* name; double web_y; std::function<bool(int, int)> keep; };
    const Case cases[] = {
        { "I", b / 2, [=](int i, int j) { return (i >= web0 && i < web0 + per_t) || j < per_t || j >= nz - per_t; } },
        { "channel", t / 2, [=](int i, int j) { return i < per_t || j < per_t || j >= nz - per_t; } },
    };
    for (const Case& c : cases) {
        Test_Net net;
        Test_Add_Grid(net, 0, 0, cell, cell, ny, nz, 1, c.keep);
        Solution s = Solve(net);
        auto node_at = [&](double y, double z) {
            for (size_t i = 0; i < net.nodes.size(); i++)
                if (fabs(net.nodes[i].first - y) < 1e-9 && fabs(net.nodes[i].second - z) < 1e-9) return i;
            return net.nodes.size();
        };
        // I_y and the static moment at the neutral axis of the exact outline.
        double I = b * h * h * h / 12 - (b - t) * pow(h - 2 * t, 3) / 12;
        double S = b * t * (h - t) / 2 + t * (h / 2 - t) * (h / 2 - t) / 2;
        size_t web = node_at(c.web_y, h / 2);
        double flange_y = c.web_y == t / 2 ? b - b / 4 : b / 4;
        size_t flange = node_at(flange_y, h - t / 2);
        ASSERT_LT(web, s.results.size());
        ASSERT_LT(flange, s.results.size());
        EXPECT_NEAR(1.0, s.results[web][FEMS_VZ_TAUXZ] / (S / (I * t)), 0.02) << c.name;
        EXPECT_NEAR(1.0, fabs(s.results[flange][FEMS_VZ_TAUXY]) / (b / 4 * (h - t) / 2 / I), 0.02) << c.name;
    }
}

TEST_F(SolverTest, TwoSeparateRectanglesTwistTogether)
{
    Test_Net one;
    Test_Add_Rectangle(one, 0, 0, 1, 3, 8, 24, 1);
    Solution single = Solve(one);
    Test_Net two;
    Test_Add_Rectangle(two, 0, 0, 1, 3, 8, 24, 1);
    Test_Add_Rectangle(two, 4, 0, 1, 3, 8, 24, 2);
    Solution pair = Solve(two);
    EXPECT_NEAR(2 * single.params[FEMS_P_IT], pair.params[FEMS_P_IT], 1e-9 * single.params[FEMS_P_IT]);
    EXPECT_NEAR(2.5, pair.params[FEMS_P_YM], 1e-9);
    EXPECT_NEAR(1.5, pair.params[FEMS_P_ZM], 1e-9);
    // Both parts share a unit shear force: the shear factors are those of one part.
    EXPECT_NEAR(single.params[FEMS_P_KY], pair.params[FEMS_P_KY], 1e-6);
    EXPECT_NEAR(single.params[FEMS_P_KZ], pair.params[FEMS_P_KZ], 1e-6);
    // Each part carries half the torque: its stresses are half those of the single part.
    double single_tau = 0, pair_tau = 0;
    for (size_t i = 0; i < single.results.size(); i++) {
        single_tau = std::max(single_tau, single.results[i][FEMS_TP_TAU]);
        pair_tau = std::max(pair_tau, pair.results[i][FEMS_TP_TAU]);
    }
    EXPECT_NEAR(0.5 * single_tau, pair_tau, 1e-9 * single_tau);
}

// Separate parts share a unit shear force by their second moments about the
// whole centroid: the shear stresses of each part integrate to its share
// (the node values times their area shares sum the element gradients exactly).
TEST_F(SolverTest, SeparatePartsCarryTheirStiffnessShareOfTheShearForce)
{
    Test_Net net;
    Test_Add_Rectangle(net, 0, 0, 1, 2, 4, 8, 1);    // centroid (0.5, 1)
    Test_Add_Rectangle(net, 3, -1, 1, 4, 4, 16, 2);  // centroid (3.5, 1)
    Solution s = Solve(net);
    std::string path = Path("Profil.net");
    ASSERT_EQ(1, FEMS_Read_Net(path.c_str()));
    double vz[3] = { 0, 0, 0 }, vy[3] = { 0, 0, 0 };
    for (size_t i = 0; i < s.results.size(); i++) {
        const std::vector<double>& r = s.results[i];
        vz[FEMS_Nodes[i].part] += r[FEMS_VZ_TAUXZ] * r[FEMS_VZ_AREA];
        vy[FEMS_Nodes[i].part] += r[FEMS_VY_TAUXY] * r[FEMS_VY_AREA];
    }
    // Int (z - z_S)^2: 2^3 / 12 and 4^3 / 12; Int (y - y_S)^2 about y_S = 2.5: 2 * 4 + 2 / 12 and 4 * 1 + 4 / 12.
    EXPECT_NEAR(8.0 / 72, vz[1], 1e-9);
    EXPECT_NEAR(64.0 / 72, vz[2], 1e-9);
    EXPECT_NEAR((8 + 2.0 / 12) / 12.5, vy[1], 1e-9);
    EXPECT_NEAR((4 + 4.0 / 12) / 12.5, vy[2], 1e-9);
}

TEST_F(SolverTest, PagedSolutionEqualsInMemorySolution)
{
    Test_Net net;
    Test_Add_Channel(net, 6, 12, 1, 3);
    Solution memory = Solve(net);
    EXPECT_EQ(0, memory.paged_rows);
    // A name planted in TEMP by someone else is neither followed nor removed.
    std::string victim = Path("victim.txt");
    ASSERT_TRUE(kxtest::Write_File(victim, "keep"));
    std::filesystem::create_symlink(victim, Path("FEM.OOC"));
    FEMS_Set_Memory_Budget(FEMS_Memory_Total() + 20000);
    Solution paged = Solve(net);
    EXPECT_EQ("keep", kxtest::Read_All(victim));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("FEM.OOC")));
    std::filesystem::remove(Path("FEM.OOC"));
    EXPECT_GT(paged.paged_rows, 100);
    for (int i = 0; i < FEMS_PARAM_COUNT; i++) EXPECT_EQ(memory.params[i], paged.params[i]) << i;
    ASSERT_EQ(memory.results.size(), paged.results.size());
    for (size_t i = 0; i < memory.results.size(); i++) ASSERT_EQ(memory.results[i], paged.results[i]) << i;
    // The scratch file lives in a private directory below TEMP and is gone afterwards.
    for (auto& entry : std::filesystem::recursive_directory_iterator(dir))
        EXPECT_EQ(std::string::npos, entry.path().string().find("FEM.OOC")) << entry.path();
    EXPECT_EQ(0, FEMS_Memory_Total());
}

TEST_F(SolverTest, EveryPartsOrdinateHasZeroMean)
{
    Test_Net net;
    Test_Add_Rectangle(net, 0, 0, 2, 1, 6, 3, 1);
    Test_Add_Circle(net, 10, 0, 1, 3, 2);
    Solution s = Solve(net);
    double mean_w[3] = { 0, 0, 0 }, area[3] = { 0, 0, 0 };
    std::string path = Path("Profil.net");
    ASSERT_EQ(1, FEMS_Read_Net(path.c_str()));
    for (size_t i = 0; i < s.results.size(); i++) {
        int part = FEMS_Nodes[i].part;
        mean_w[part] += s.results[i][FEMS_TP_W] * s.results[i][FEMS_TP_AREA];
        area[part] += s.results[i][FEMS_TP_AREA];
    }
    for (int part = 1; part <= 2; part++) EXPECT_NEAR(0.0, mean_w[part] / area[part], 1e-9) << part;
}

TEST_F(SolverTest, LastEquationOfEveryPartIsSupported)
{
    Test_Net net;
    Test_Add_Rectangle(net, 0, 0, 2, 1, 4, 2, 1);
    Test_Add_Rectangle(net, 5, 0, 1, 1, 3, 3, 2);
    std::string path = Path("Profil.net");
    ASSERT_TRUE(kxtest::Write_File(path, Test_Net_Text(net)));
    ASSERT_EQ(1, FEMS_Read_Net(path.c_str()));
    ASSERT_EQ(1, FEMS_Renumber());
    FEMS_Solve_Pass(1);
    int part1_nodes = 15, n = FEMS_Node_Count;
    const int supported[] = { part1_nodes - 1, n - 1 };
    for (int e : supported) EXPECT_EQ(0.0, FEMS_COMVEC[e]->rhs_row[0][0]) << e;
    int zeros = 0;
    for (int e = 0; e < n; e++) zeros += FEMS_COMVEC[e]->rhs_row[0][0] == 0.0;
    EXPECT_LE(zeros, 4);   // the supported ones and any on a symmetry line of the ordinate
    for (int i = 0; i < n; i++) EXPECT_EQ(0, FEMS_Nodes[i].row_state);
}

}
