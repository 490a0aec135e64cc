// The governing combination where two tie after the 1.001 rule, on every
// road the verification runs: the elastic thin-walled road, the FE net, the
// stress plane, the given section values, the formulas of EN 1993-1-1 6.2,
// the partial internal forces and the strain iteration.
//
// A welded I 300 x 150 x 8 x 12 in S235 under tension alone: every road's
// utilisation grows with N (sigma = N/A on the elastic roads, N/N_pl on the
// plastic ones, EN 1993-1-1 6.2.3), so a probe at N_1 with U_1 just below 1
// gives forces of U between 1 and 1.001 (1.0004 and 1.0008, say). Both are
// stored as 1 and met; the larger governs in either order (the rule of the
// final result: of combinations stored alike at 1 the larger value before
// the rule names the governing one).
#include "roads_fixture.h"

#include "app/verirun.h"

#include <string>

namespace {

using namespace kxverifyapp;

struct Road {
    const char* label;
    int kind, elastic, plastic;
};

const Road ROADS[] = {
    {"thin-walled", CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0},
    {"FE net", CHECK_ELASTIC, ELASTIC_FEM, 0},
    {"stress plane", CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0},
    {"given section values", CHECK_ELASTIC, ELASTIC_GIVEN, 0},
    {"EN 1993-1-1 6.2", CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_EC3_6_2},
    {"partial internal forces", CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_PARTIAL_FORCES},
    {"strain iteration", CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_STRAIN_ITERATION},
};

const double N_PROBE = 600e3;   // N, well below N_pl = A f_y (about 1365 kN)

class GoverningTie : public InProcessRoadsTest {
protected:
    void Section(const Road& r)
    {
        Profile_Record p = kxprofile::Parametric(PROFILE_I, 300, 8, 150, 12, 150, 12, 0, 0, 0);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        Prepare(GRADE_S235, 2);
        Methods(r.kind, r.elastic, r.plastic);
        position->with_torsion = 0;
        position->given_A = position->profile.A;
    }
    void Run(double N_1, double N_2)
    {
        position->combinations[0] = Load_Combination{};
        position->combinations[1] = Load_Combination{};
        position->combinations[0].N = N_1;
        position->combinations[1].N = N_2;
        Clear();
        Run_Verification(position, print);
    }
};

TEST_F(GoverningTie, LargerUtilisationBeforeTheRuleGovernsOnEveryRoad)
{
    for (const Road& r : ROADS) {
        SCOPED_TRACE(r.label);
        Section(r);
        Run(N_PROBE, N_PROBE / 2);
        ASSERT_FALSE(R(0).unverified) << Text();
        ASSERT_GT(R(0).U, 0.3);
        ASSERT_LT(R(0).U, 0.6);
        // The probe taken again just below 1, where the plastic roads'
        // distribution of N over the plates is that of the limit state.
        const double N_1 = N_PROBE * 0.999 / R(0).U;
        Run(N_1, N_1 / 2);
        const double U_1 = R(0).U;
        ASSERT_GT(U_1, 0.99);
        ASSERT_LE(U_1, 1.0);
        // The forces of U = 1.00005 .. 1.00095 by N; the least and the
        // largest of those the road stores as 1 (the partial internal
        // forces' limit-state search lands on N/N_pl beyond 1 only now and
        // then), the larger the second.
        double N_low = 0, N_high = 0;
        for (int k = 1; k <= 19; k++) {
            const double N = N_1 * (1 + 0.00005 * k) / U_1;
            Run(N, N_1 / 2);
            if (R(0).U != 1.0) continue;
            if (N_low == 0) N_low = N;
            N_high = N;
        }
        ASSERT_GT(N_high, N_low * 1.0001) << N_low;
        const struct {
            double first, second;
            int governing;
        } orders[] = {{N_low, N_high, 2}, {N_high, N_low, 1}};
        for (const auto& o : orders) {
            SCOPED_TRACE(o.governing);
            Run(o.first, o.second);
            ASSERT_FALSE(R(0).unverified || R(1).unverified) << Text();
            // Both stored as 1 and met (the 1.001 rule) ...
            EXPECT_EQ(R(0).U, 1.0);
            EXPECT_EQ(R(1).U, 1.0);
            // ... and the larger before it names the governing combination.
            EXPECT_EQ(position->governing_combination, o.governing);
            EXPECT_NE(Text().find("Maximale Ausnutzung [Lk " + std::to_string(o.governing) + "]"),
                      std::string::npos)
                << Text();
        }
    }
}

}  // namespace
