// Design by strength factor: the safety factor of the steel strain, the design
// codes and the secant search with its pass limit.
#include "xmasque/xm_design.h"

#include "tests/xmasque/xm_limit_fixture.h"

#include <cmath>

namespace {

const double F[4] = {-100.0, -150.0, 0.0, 0.0};

// The beam of the front-end tests built directly, its bars flagged.
class DesignTest : public LimitTest {
protected:
    void SetUp() override
    {
        LimitTest::SetUp();
        Beam(true);
    }
    double LoadFactor(double sf)
    {
        XM_Limit_Result r = {};
        EXPECT_EQ(XM_Calc_Limit_State(q, F, sf, nullptr, &r, 0), 1);
        return r.load_factor;
    }
    XM_Design_Result Design(double lowest, double highest, double gamma, int expect_return = 1)
    {
        const XM_Design_Limits limits = {lowest, highest, 0.0032, gamma};
        XM_Design_Result r = {};
        EXPECT_EQ(XM_Design_Strength_Factor(q, F, &limits, nullptr, &r), expect_return);
        return r;
    }
};

TEST_F(DesignTest, SafetyFactorOfTheSteelStrain)
{
    struct Row { double eps_s, gamma; };
    const Row rows[] = {{-1.0, 2.1}, {0.0, 2.1}, {1.5, 1.925}, {3.0, 1.75}, {5.0, 1.75}};
    for (const Row& r : rows) {
        // Uniform strain: the largest steel strain is the strain itself.
        const XM_Strain_State s = {0.0, r.eps_s, 0.0, 0.0};
        double gamma = 0.0;
        struct XM_Strain_Extremes x;
        ASSERT_EQ(XM_Safety_Factor(q, &s, 0.0, &gamma, &x), 1);
        EXPECT_NEAR(gamma, r.gamma, 1e-12) << r.eps_s;
        EXPECT_EQ(x.two_sided_max, r.eps_s);
        ASSERT_EQ(XM_Safety_Factor(q, &s, 1.3, &gamma, nullptr), 1);
        EXPECT_EQ(gamma, 1.3);
    }
    // Without a state to measure: the given factor, or the rule's upper end.
    double gamma = 0.0;
    EXPECT_EQ(XM_Safety_Factor(nullptr, nullptr, 1.4, &gamma, nullptr), 0);
    EXPECT_EQ(gamma, 1.4);
    EXPECT_EQ(XM_Safety_Factor(q, nullptr, -1.0, &gamma, nullptr), 0);
    EXPECT_EQ(gamma, XM_GAMMA_MAX);
}

TEST_F(DesignTest, HighestFactorTooSmallOrJustRight)
{
    const double lambda = LoadFactor(2.0);
    XM_Design_Result r = Design(0.5, 2.0, lambda / 0.9);
    EXPECT_EQ(r.design_code, XM_DESIGN_HIGHEST_TOO_SMALL);
    EXPECT_EQ(r.strength_factor, 2.0);
    r = Design(0.5, 2.0, lambda / 1.0005);
    EXPECT_EQ(r.design_code, XM_DESIGN_SOLVED);
    EXPECT_EQ(r.strength_factor, 2.0);
    // A highest factor below the lowest counts as the lowest.
    r = Design(2.0, 1.0, lambda / 0.9);
    EXPECT_EQ(r.strength_factor, 2.0);
}

// The search finds the factor at which lambda = gamma; checked by a limit
// state of its own at that factor.
TEST_F(DesignTest, SearchFindsTheFactorOfTheRequiredSafety)
{
    const XM_Design_Result r = Design(0.0, 5.0, 1.5);
    EXPECT_EQ(r.design_code, XM_DESIGN_SOLVED);
    EXPECT_EQ(r.limit.status, XM_SOLVE_CONVERGED);
    ASSERT_GT(r.strength_factor, 0.0);
    ASSERT_LT(r.strength_factor, 5.0);
    EXPECT_NEAR(LoadFactor(r.strength_factor) / 1.5, 1.0, 2e-3);
    EXPECT_NEAR(r.limit.load_factor / 1.5, 1.0, 2e-3);
}

// With gamma from the steel strain the factor found satisfies lambda = gamma(eps_s).
TEST_F(DesignTest, SafetyFactorFromTheLimitState)
{
    const XM_Design_Result r = Design(0.0, 5.0, 0.0);
    ASSERT_EQ(r.design_code, XM_DESIGN_SOLVED);
    double gamma;
    XM_Safety_Factor(q, &r.limit.state, 0.0, &gamma, nullptr);
    EXPECT_GE(gamma, 1.75);
    EXPECT_LE(gamma, 2.1);
    EXPECT_NEAR(r.limit.load_factor / gamma, 1.0, 2e-3);
}

TEST_F(DesignTest, LowestFactorSuffices)
{
    const double lambda = LoadFactor(1.0);
    const XM_Design_Result r = Design(1.0, 4.0, 0.5 * lambda);
    EXPECT_EQ(r.design_code, XM_DESIGN_LOWEST_SUFFICES);
    EXPECT_EQ(r.strength_factor, 1.0);
    EXPECT_NEAR(r.limit.load_factor, lambda, 1e-3 * lambda);
}

// A search that does not settle within its passes gives no design: code
// 0x1000, status 3 and the result 0.
TEST_F(DesignTest, SearchEndsAtItsPassLimit)
{
    const int previous = XM_Set_Design_Pass_Limit(1);
    const XM_Design_Result r = Design(0.0, 5.0, 1.5, 0);
    EXPECT_EQ(r.design_code, XM_DESIGN_NO_LIMIT_STATE);
    EXPECT_EQ(r.limit.status, XM_SOLVE_EVALUATION_LIMIT);
    EXPECT_GT(r.strength_factor, 0.0);
    EXPECT_EQ(XM_Set_Design_Pass_Limit(previous), 1);
    EXPECT_EQ(XM_Set_Design_Pass_Limit(0), previous);   // 0 restores the default
}

TEST_F(DesignTest, NullArguments)
{
    const XM_Design_Limits limits = {0.0, 1.0, 0.0, 1.5};
    XM_Design_Result r = {};
    EXPECT_EQ(XM_Design_Strength_Factor(q, F, &limits, nullptr, nullptr), 0);
    EXPECT_EQ(XM_Design_Strength_Factor(nullptr, F, &limits, nullptr, &r), 0);
    EXPECT_EQ(r.limit.status, XM_SOLVE_REFUSED);
    EXPECT_EQ(XM_Design_Strength_Factor(q, F, nullptr, nullptr, &r), 0);
}

}  // namespace
