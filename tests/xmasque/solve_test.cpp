// Solver context: the direction basis, the domain start, the limit-state and
// limit-parameter solvers and the work counters.
#include "xmasque/xm_limit.h"

#include "tests/xmasque/xm_limit_fixture.h"

#include <cmath>

namespace {

const double PI = 3.14159265358979323846;

double Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

// P1..P3 orthonormal and perpendicular to the direction.
void ExpectBasis(const XM_Solver_Context* c)
{
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Dot(c->basis[i], c->direction), 0.0, 1e-15);
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(Dot(c->basis[i], c->basis[j]), i == j ? 1.0 : 0.0, 1e-15);
    }
}

TEST(DirectionBasis, DroppedAxisAndOrder)
{
    const XM_Solver_Context* c = XM_Get_Solver_Context();
    const double along_n[4] = {-5.0, 0.0, 0.0, 0.0};
    XM_Direction_Basis(along_n);
    EXPECT_EQ(c->direction[0], -1.0);
    const double axes[3][4] = {{0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(c->basis[i][k], axes[i][k]);

    const double equal[4] = {2.0, -2.0, 2.0, 2.0};   // ties: the later axis (B) is dropped
    XM_Direction_Basis(equal);
    ExpectBasis(c);
    const double q_n[4] = {0.75, 0.25, -0.25, -0.25};   // e_N - t_N t
    const double len = std::sqrt(Dot(q_n, q_n));
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(c->basis[0][k], q_n[k] / len, 1e-15);

    const double zero[4] = {0, 0, 0, 0};
    XM_Direction_Basis(zero);
    EXPECT_EQ(c->direction[0], 1.0);
    ExpectBasis(c);

    const double general[4] = {3.0, -1.0, 0.5, 0.0};
    XM_Direction_Basis(general);
    ExpectBasis(c);
}

// A reinforced-concrete beam: two bars near the bottom (z = -0.2).
class BeamTest : public LimitTest {
protected:
    void SetUp() override
    {
        LimitTest::SetUp();
        Beam(false);
    }
};

// Sagging (My < 0: tension at the bars), moments about the line of action of
// the uniform compression limit: the start puts the gradient along -z, and the
// search in d only improves the direction of the resultant.
TEST_F(BeamTest, DomainStartForBending)
{
    const double F[4] = {-100.0, -100.0, 0.0, 0.0};
    double S[4], y_r, z_r;
    ASSERT_EQ(XM_Limit_Reference(q, F, 1.0, S, &y_r, &z_r), 1);
    EXPECT_NEAR(y_r, 0.0, 1e-12);
    EXPECT_LT(z_r, 0.0);   // the bars lie below the centre of the concrete
    XM_Domain_Parameter p;
    ASSERT_EQ(XM_Domain_Start(q, F, 1.0, y_r, z_r, &p), 1);
    EXPECT_NEAR(std::cos(p.angle), 0.0, 1e-9);
    EXPECT_NEAR(std::sin(p.angle), -1.0, 1e-9);
    // d = 16 + (30/pi) atan2(N, m) before the search, m the transferred moment.
    const double m = std::fabs(F[1] - z_r * F[0]);
    const double d0 = 16.0 + 9.549296585513721 * std::atan2(F[0], m);
    auto cosine = [&](double d) {
        const XM_Domain_Parameter at = {p.angle, d};
        double R[4];
        EXPECT_EQ(XM_Domain_Resultants(q, &at, 1.0, R), 1);
        return (F[0] * R[0] + F[1] * R[1]) / std::sqrt((F[0] * F[0] + F[1] * F[1]) * Dot(R, R));
    };
    EXPECT_GE(cosine(p.d), cosine(d0));
    EXPECT_EQ(XM_Domain_Start(nullptr, F, 1.0, 0.0, 0.0, &p), 0);
}

// The limit-parameter solver: the domain resultant points along F, the angle
// comes back in [0, 2 pi), and the load factor is the projection on F; the
// limit-state solver and the iteration find the same limit.
TEST_F(BeamTest, LimitParametersPointAlongTheForces)
{
    const double cases[][4] = {{0.0, -100.0, 0.0, 0.0}, {-300.0, -100.0, 30.0, 0.0},
                               {-3000.0, -100.0, 0.0, 0.0}, {200.0, -100.0, 0.0, 0.0}};
    for (const auto& F : cases) {
        double S[4], y_r, z_r;
        XM_Limit_Reference(q, F, 1.0, S, &y_r, &z_r);
        XM_Limit_Parameter_Result r = {};
        ASSERT_EQ(XM_Solve_Limit_Parameters(q, F, nullptr, 1.0, y_r, z_r, &r, 0), 1) << F[0];
        EXPECT_EQ(r.status, XM_SOLVE_CONVERGED);
        EXPECT_GE(r.parameters.angle, 0.0);
        EXPECT_LT(r.parameters.angle, 2.0 * PI);
        EXPECT_GE(r.parameters.d, 0.0);
        EXPECT_LE(r.parameters.d, 33.0);
        const double cosine = Dot(F, r.resultants) / std::sqrt(Dot(F, F) * Dot(r.resultants, r.resultants));
        EXPECT_NEAR(cosine, 1.0, 1e-6);
        EXPECT_NEAR(r.load_factor, Dot(F, r.resultants) / Dot(F, F), 1e-9);
        XM_Limit_Parameter_Result scaled = {};
        ASSERT_EQ(XM_Calc_Limit_Parameters(q, F, 1.0, nullptr, &scaled, 0), 1);
        EXPECT_NEAR(scaled.load_factor / r.load_factor, 1.0, 1e-3);
        // The limit-state solver from its own start need not converge everywhere
        // (the iteration then goes on); where it does, it finds the same limit.
        XM_Limit_Result l = {};
        if (XM_Solve_Limit_State(q, F, nullptr, 1.0, y_r, z_r, &l, 0, 1.0)) {
            EXPECT_EQ(l.utilisation, 1.0);
            EXPECT_NEAR(l.load_factor / r.load_factor, 1.0, 1e-3);
        } else {
            EXPECT_NE(l.status, XM_SOLVE_CONVERGED);
        }
        ASSERT_EQ(XM_Calc_Limit_State(q, F, 1.0, nullptr, &l, 0), 1);
        EXPECT_NEAR(l.load_factor / r.load_factor, 1.0, 1e-3);
    }
    EXPECT_EQ(XM_Get_Solver_Context()->target_utilisation, 1.0);
    EXPECT_EQ(XM_Get_Solver_Context()->section, nullptr);
}

// A solution just below the y axis comes back as angle 0, not 2 pi: a tiny
// negative angle plus 2 pi rounds to 2 pi itself.
TEST_F(BeamTest, AnglesComeBackBelowTwoPi)
{
    const double x[3] = {0.0, 1.0, -1e-300};
    XM_Strain_State s;
    XM_State_From_Variables(x, 3, 1, &s);
    EXPECT_EQ(s.angle, 0.0);
    // Uniform tension (d = 33) loads the bars alone: N at z = -0.2, the start
    // is the solution.
    const double F[4] = {100.0, -20.0, 0.0, 0.0};
    XM_Limit_Parameter_Result r = {};
    r.parameters = {-1e-300, 33.0};
    ASSERT_EQ(XM_Solve_Limit_Parameters(q, F, nullptr, 1.0, 0.0, -0.2, &r, 1), 1);
    EXPECT_EQ(r.evaluations, 1);
    EXPECT_EQ(r.parameters.angle, 0.0);
}

// The step of the limit-parameter solver stays within |dd| <= L, L = 2 inside
// (3, 30) and d/2 (0.5 below 1) near d = 0: with one trial step allowed, a
// start far from the solution (d = 6.77 for sagging) moves by exactly L.
TEST_F(BeamTest, LimitParameterStepsAreCut)
{
    const double F[4] = {0.0, -100.0, 0.0, 0.0};
    double S[4], y_r, z_r;
    XM_Limit_Reference(q, F, 1.0, S, &y_r, &z_r);
    struct Row { double d0, d; };
    const Row rows[] = {{10.0, 8.0}, {5.0, 7.0}, {2.0, 3.0}, {1.0, 1.5}, {0.5, 1.0}};
    const XM_Solver_Options one_step = {1e-4, 2};
    for (const Row& row : rows) {
        XM_Limit_Parameter_Result r = {};
        r.parameters = {1.5 * PI, row.d0};   // the direction of the solution
        EXPECT_EQ(XM_Solve_Limit_Parameters(q, F, &one_step, 1.0, y_r, z_r, &r, 1), 0);
        EXPECT_NEAR(r.parameters.d, row.d, 1e-6) << row.d0;
        EXPECT_NEAR(r.parameters.angle, 1.5 * PI, 1e-3) << row.d0;
    }
}

// Convergence is the callback's residual stop alone: a run cut off by its
// evaluation limit fails with status 3 and a negative option tolerance is
// refused (status 1).
TEST_F(BeamTest, LimitStateStatusFollowsTheSolverCode)
{
    const double F[4] = {0.0, -100.0, 0.0, 0.0};
    const XM_Solver_Options one = {1e-4, 1};
    XM_Limit_Result r = {};
    EXPECT_EQ(XM_Solve_Limit_State(q, F, &one, 1.0, 0.0, 0.0, &r, 0, 1.0), 0);
    EXPECT_EQ(r.status, XM_SOLVE_EVALUATION_LIMIT);
    const XM_Solver_Options refused = {-1.0, 100};
    EXPECT_EQ(XM_Solve_Limit_State(q, F, &refused, 1.0, 0.0, 0.0, &r, 0, 1.0), 0);
    EXPECT_EQ(r.status, XM_SOLVE_REFUSED);
    XM_Limit_Parameter_Result p = {};
    EXPECT_EQ(XM_Solve_Limit_Parameters(q, F, &one, 1.0, 0.0, 0.0, &p, 0), 0);
    EXPECT_EQ(p.status, XM_SOLVE_EVALUATION_LIMIT);
    EXPECT_EQ(XM_Solve_Limit_State(nullptr, F, nullptr, 1.0, 0.0, 0.0, &r, 0, 1.0), 0);
    EXPECT_EQ(r.status, XM_SOLVE_REFUSED);
    // Null options: tolerance 1e-4 (squared 1e-8) and 100 evaluations.
    XM_Begin_Solve(q, 1.0, nullptr, 0.0, 0.0);
    EXPECT_EQ(XM_Get_Solver_Context()->tolerance_sq, 1e-4 * 1e-4);
    EXPECT_EQ(XM_Get_Solver_Context()->max_evaluations, 100);
    XM_End_Solve();
}

TEST_F(BeamTest, CountersGrowOnlyWhileCounting)
{
    const double F[4] = {0.0, -100.0, 0.0, 0.0};
    XM_Reset_Solver_Counts();
    EXPECT_EQ(XM_Set_Solver_Counting(1), 0);
    XM_Limit_Result r = {};
    XM_Solve_Limit_State(q, F, nullptr, 1.0, 0.0, 0.0, &r, 0, 1.0);
    int evaluations = 0, jacobians = 0;
    XM_Get_Solver_Counts(&evaluations, &jacobians);
    EXPECT_GT(evaluations, jacobians);
    EXPECT_GT(jacobians, 0);
    EXPECT_EQ(XM_Set_Solver_Counting(0), 1);
    XM_Solve_Limit_State(q, F, nullptr, 1.0, 0.0, 0.0, &r, 0, 1.0);
    int again = 0;
    XM_Get_Solver_Counts(&again, nullptr);
    EXPECT_EQ(again, evaluations);
    XM_Reset_Solver_Counts();
    XM_Get_Solver_Counts(&again, &jacobians);
    EXPECT_EQ(again + jacobians, 0);
}

}  // namespace
