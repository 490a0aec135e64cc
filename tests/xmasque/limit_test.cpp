// Limit states against the classic plastic results: the rectangle's N_pl =
// f_y b h and M_pl = f_y b h^2/4, its N-M interaction M/M_pl = 1 - (N/N_pl)^2,
// and the plastic neutral axis of an I-section under N + M. The steel's limit
// strain lies far beyond yield (200 per mille against 1.12), so the elastic
// core changes the moments by less than 1e-5.
#include "xmasque/xm_limit.h"

#include "tests/xmasque/xm_limit_fixture.h"

#include <cmath>

namespace {

const double FY = 235000.0;   // kN/m2
const double E_STEEL = 210000.0;
const double EU = 200.0;      // mm/m
const XM_Solver_Options TIGHT = {1e-8, 200};

using LimitLoadTest = LimitTest;

// The limit state of F, which must be found and reach the limit strains.
XM_Limit_Result AtLimit(Querschnitt* q, const double* F)
{
    XM_Limit_Result res = {};
    EXPECT_EQ(XM_Calc_Limit_State(q, F, 1.0, &TIGHT, &res, 0), 1);
    EXPECT_EQ(res.status, XM_SOLVE_CONVERGED);
    XM_Utilisation u;
    EXPECT_EQ(XM_Strain_Utilisation(q, &res.state, &u), 1);
    EXPECT_NEAR(u.decisive_ratio, 1.0, 1e-3);
    return res;
}

TEST_F(LimitLoadTest, RectangleSquashLoadAndPlasticMoment)
{
    const double b = 0.2, h = 0.4;
    Rectangle(Steel(E_STEEL, FY / 1000.0, EU), b, h);
    const double Npl = FY * b * h, Mpl = FY * b * h * h / 4.0;
    struct Row { double F[4]; double capacity; };
    const Row rows[] = {
        {{-1000.0, 0, 0, 0}, Npl}, {{1000.0, 0, 0, 0}, Npl},
        {{0, 100.0, 0, 0}, Mpl},   {{0, -100.0, 0, 0}, Mpl},
        {{0, 0, 50.0, 0}, FY * h * b * b / 4.0},
    };
    for (const Row& r : rows) {
        const XM_Limit_Result res = AtLimit(q, r.F);
        const double f = std::sqrt(r.F[0] * r.F[0] + r.F[1] * r.F[1] + r.F[2] * r.F[2]);
        EXPECT_NEAR(res.load_factor * f / r.capacity, 1.0, 2e-4) << r.F[0] << " " << r.F[1];
    }
}

// The N-M interaction of a rectangle traced by load directions from pure
// compression to pure tension: every limit point lies on M/M_pl = 1 - (N/N_pl)^2.
TEST_F(LimitLoadTest, RectangleInteractionIsTheParabola)
{
    const double b = 0.15, h = 0.5;
    Rectangle(Steel(E_STEEL, FY / 1000.0, EU), b, h);
    const double Npl = FY * b * h, Mpl = FY * b * h * h / 4.0;
    for (double deg : {-80.0, -60.0, -30.0, -10.0, 10.0, 45.0, 70.0, 85.0}) {
        const double a = deg * 3.14159265358979323846 / 180.0;
        const double F[4] = {0.3 * Npl * std::sin(a), 0.3 * Mpl * std::cos(a), 0.0, 0.0};
        const XM_Limit_Result res = AtLimit(q, F);
        const double n = res.load_factor * F[0] / Npl, m = res.load_factor * F[1] / Mpl;
        EXPECT_NEAR(m, 1.0 - n * n, 1e-4) << deg;
        EXPECT_NEAR(res.resultants[XM_N] / Npl, n, 1e-6);
        EXPECT_NEAR(res.resultants[XM_MY] / Mpl, m, 1e-6);
    }
}

// I-section under N + My with the plastic neutral axis in the web: the web
// strip 2 z_n carries N, so z_n = N/(2 f_y t_w) and M = M_pl - N^2/(4 f_y t_w).
TEST_F(LimitLoadTest, ISectionPlasticNeutralAxisInTheWeb)
{
    const double h = 0.3, b = 0.15, tf = 0.0107, tw = 0.0071;
    ISection(Steel(E_STEEL, FY / 1000.0, EU), h, b, tf, tw);
    const double Mpl = FY * (b * tf * (h - tf) + tw * (h - 2 * tf) * (h - 2 * tf) / 4.0);
    const double N_web = FY * tw * (h - 2 * tf);
    struct Row { double N0, M0; };
    const Row rows[] = {{-0.3 * N_web, 0.5 * Mpl}, {0.2 * N_web, 0.8 * Mpl}, {-0.25 * N_web, -0.6 * Mpl}};
    for (const Row& r : rows) {
        // lambda M0 = M_pl - (lambda N0)^2 / (4 f_y t_w)
        const double a = r.N0 * r.N0 / (4.0 * FY * tw), M0 = std::fabs(r.M0);
        const double lambda = (-M0 + std::sqrt(M0 * M0 + 4.0 * a * Mpl)) / (2.0 * a);
        ASSERT_LT(lambda * std::fabs(r.N0), N_web);
        const double F[4] = {r.N0, r.M0, 0.0, 0.0};
        const XM_Limit_Result res = AtLimit(q, F);
        EXPECT_NEAR(res.load_factor / lambda, 1.0, 1e-4) << r.N0;
        double axis[3];
        ASSERT_EQ(XM_Neutral_Axis(q, &res.state, axis), 1);
        const double z_n = std::fabs(lambda * r.N0) / (2.0 * FY * tw);
        EXPECT_NEAR(axis[1], 0.0, 1e-9);
        // Compression pushes the zero line to the tension side of the centroid.
        const double tension_side = r.M0 > 0.0 ? 1.0 : -1.0;
        const double side = r.N0 < 0.0 ? tension_side : -tension_side;
        EXPECT_NEAR(axis[2], side * z_n, 1e-5) << r.N0;
    }
}

// The plastic bimoment of an I-section: each flange carries its plastic moment
// f_y t_f b^2/4 about its own axis, opposite in the two flanges, so that
// B_pl = h_m f_y t_f b^2/4; with N or My the iteration finds the limit along F.
TEST_F(LimitLoadTest, ISectionPlasticBimoment)
{
    const double h = 0.3, b = 0.15, tf = 0.0107, tw = 0.0071, hm = h - tf;
    ISection(Steel(E_STEEL, FY / 1000.0, EU), h, b, tf, tw, true);
    const double Bpl = hm * FY * tf * b * b / 4.0;
    for (double sign : {1.0, -1.0}) {
        const double F[4] = {0.0, 0.0, 0.0, sign * 2.0};
        const XM_Limit_Result res = AtLimit(q, F);
        EXPECT_NEAR(res.load_factor * 2.0 / Bpl, 1.0, 2e-4);
        EXPECT_NE(res.state.warping, 0.0);
    }
    const double combined[4] = {-200.0, 30.0, 0.0, 5.0};
    const XM_Limit_Result res = AtLimit(q, combined);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(res.resultants[i], res.load_factor * combined[i], 1e-4 * 200.0) << i;
}

// An axial force through the reference point is carried by the uniform
// limit state: every fibre at the limit strain, where a hardening law gives
// its full strength f, so N_R = A f (EN 1993-1-1 6.2.4: N_pl = A f_y) for
// any slope of the hardening branch. The law of the strain iteration rises
// from 0.999 f at the yield strain to f at the limit strain; the solvers
// stopped where one fibre reached the limit and the rest lay on that branch,
// up to 0.1 % below A f. An I-section 300 x 150 x 7.1 x 10.7, rectangles and
// a rectangle off the origin (reference point at its centre).
TEST_F(LimitLoadTest, AxialForceAloneReachesTheSquashLoadOnAHardeningLaw)
{
    const double h = 0.3, b = 0.15, tf = 0.0107, tw = 0.0071;
    const double f = FY / 1000.0;   // N/mm2
    for (double hardening : {0.0, 0.001, 0.01}) {
        for (double N : {-1000.0, 1000.0}) {
            SCOPED_TRACE(testing::Message() << "hardening " << hardening << ", N " << N);
            XM_Free_Querschnitt(q);
            q = XM_New_Querschnitt(1, 0);
            ISection(Steel(E_STEEL, f, 150.0, hardening * f * 1000.0 / 150.0), h, b, tf, tw);
            const double A = 2 * b * tf + (h - 2 * tf) * tw;
            const double F[4] = {N, 0.0, 0.0, 0.0};
            XM_Limit_Result res = {};
            ASSERT_EQ(XM_Limit_Load_Iteration(q, F, 1.0, nullptr, &res, 0, 1.0), 1);
            EXPECT_NEAR(res.load_factor * std::fabs(N) / (FY * A), 1.0, 1e-9);
            XM_Free_Querschnitt(q);
            q = XM_New_Querschnitt(1, 0);
            Rectangle(Steel(E_STEEL, f, 150.0, hardening * f * 1000.0 / 150.0), 0.2, 0.4, 0.05, -0.1);
            const double F_off[4] = {N, -0.1 * N, -0.05 * N, 0.0};   // N at the rectangle's centre
            ASSERT_EQ(XM_Limit_Load_Iteration(q, F_off, 1.0, nullptr, &res, 0, 1.0), 1);
            EXPECT_NEAR(res.load_factor * std::fabs(N) / (FY * 0.08), 1.0, 1e-9);
        }
    }
}

// Forces so small that 0.001 |S| exceeds 1e6 |F| are scaled by exactly 1e6; the
// factor handed back still belongs to the caller's forces.
TEST_F(LimitLoadTest, TinyForcesAreScaledAndTheFactorIsTheCallers)
{
    const double b = 0.2, h = 0.4;
    Rectangle(Steel(E_STEEL, FY / 1000.0, EU), b, h);
    const double F[4] = {-1e-9, 0.0, 0.0, 0.0};
    XM_Limit_Result res = {};
    ASSERT_EQ(XM_Calc_Limit_State(q, F, 1.0, &TIGHT, &res, 0), 1);
    EXPECT_NEAR(res.load_factor * 1e-9 / (FY * b * h), 1.0, 1e-6);
}

// A first run that converges against F gives a negative factor; with "first
// run only" that is the answer (1), otherwise the search goes on to a positive one.
TEST_F(LimitLoadTest, FirstRunAgainstTheForcesGivesANegativeFactor)
{
    Rectangle(Steel(E_STEEL, FY / 1000.0, EU), 0.2, 0.4);
    const double F[4] = {-1000.0, 0.0, 0.0, 0.0};
    XM_Limit_Result res = {};
    res.state = {0.0, EU, 0.0, 0.0};   // uniform tension at the limit
    ASSERT_EQ(XM_Limit_Load_Iteration(q, F, 1.0, &TIGHT, &res, XM_LIMIT_FROM_STATE | XM_LIMIT_FIRST_RUN_ONLY, 1.0), 1);
    EXPECT_EQ(res.status, 0);
    EXPECT_NEAR(res.load_factor, -FY * 0.08 / 1000.0, 1e-6);
    res.state = {0.0, EU, 0.0, 0.0};
    ASSERT_EQ(XM_Limit_Load_Iteration(q, F, 1.0, &TIGHT, &res, XM_LIMIT_FROM_STATE, 1.0), 1);
    EXPECT_NEAR(res.load_factor, FY * 0.08 / 1000.0, 1e-3);
}

// A target utilisation other than 1 scales the limit strains: half the limit
// strain in uniform compression still yields the whole section.
TEST_F(LimitLoadTest, TargetUtilisationBelowOne)
{
    Rectangle(Steel(E_STEEL, FY / 1000.0, EU), 0.2, 0.4);
    const double F[4] = {-1000.0, 0.0, 0.0, 0.0};
    XM_Limit_Result res = {};
    ASSERT_EQ(XM_Limit_Load_Iteration(q, F, 1.0, &TIGHT, &res, 0, 0.5), 1);
    EXPECT_NEAR(res.load_factor * 1000.0 / (FY * 0.08), 1.0, 1e-6);
    XM_Utilisation u;
    ASSERT_EQ(XM_Strain_Utilisation(q, &res.state, &u), 1);
    EXPECT_NEAR(u.decisive_ratio, 0.5, 1e-4);
}

// Plain concrete carries no tension: no trial load of the stepping loop is
// solved, the loop ends after its passes without a lower record and the call
// fails; the factor left is that of a limit state pointing against F.
TEST_F(LimitLoadTest, ConcreteUnderTensionHasNoLimitState)
{
    Rectangle(Builtin("B25"), 0.3, 0.5);
    const double F[4] = {100.0, 0.0, 0.0, 0.0};
    XM_Limit_Result res = {};
    EXPECT_EQ(XM_Calc_Limit_State(q, F, 1.0, nullptr, &res, 0), 0);
    EXPECT_LT(res.load_factor, 0.0);
    EXPECT_GT(res.evaluations, 100);
}

TEST_F(LimitLoadTest, NullArgumentsLeaveTheResultAlone)
{
    Rectangle(Steel(E_STEEL, FY / 1000.0, EU), 0.2, 0.4);
    const double F[4] = {-1.0, 0.0, 0.0, 0.0};
    XM_Limit_Result res = {};
    res.load_factor = 7.0;
    EXPECT_EQ(XM_Calc_Limit_State(nullptr, F, 1.0, nullptr, &res, 0), 0);
    EXPECT_EQ(XM_Calc_Limit_State(q, nullptr, 1.0, nullptr, &res, 0), 0);
    EXPECT_EQ(res.load_factor, 7.0);
    EXPECT_EQ(XM_Calc_Limit_State(q, F, 1.0, nullptr, nullptr, 0), 0);
}

}  // namespace
