// One c per plate on every road: Table 5.2 measures a welded flange's
// outstand from the weld toe, c = (b - t_w)/2 - a·√2, and the input protocol
// prints that c. The elastic thin-walled road drew its model without the
// welds and measured the flange from the web's face, so the weld leg changed
// nothing there (a = 0, 4, 7 gave one U_c/t) while the 6.2 road deducted it.
// Welded I 300 x 300 x 10 x 12 in S235 under N = -0.8 A f_y: the flange
// outstand in compression against 14 eps (class 3, sheet 2) governs, so
// under one stress state U_c/t goes with c: ((300 - 10)/2 - a·√2)/145 of
// its value without welds (0.961 at a = 4, 0.932 at a = 7). The stress plane
// (c/t check "für Stabilität", no raised limit) shows c/t/14 itself: 0.863,
// 0.830, 0.804.
#include "verify_fixture.h"

#include "app/services.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using kxverifyapp::Has;
using kxverifyapp::LineModelVerifyTest;

using WeldLegCtTest = LineModelVerifyTest;

TEST_F(WeldLegCtTest, FlangeOutstandIsMeasuredFromTheWeldToeOnEveryRoad)
{
    struct Road {
        const char* what;
        int kind, elastic, plastic;
    };
    const Road roads[] = {
        {"thin-walled", CHECK_ELASTIC, ELASTIC_THIN_WALLED, PLASTIC_PARTIAL_FORCES},
        {"stress plane", CHECK_ELASTIC, ELASTIC_STRESS_PLANE, PLASTIC_PARTIAL_FORCES},
        {"partial internal forces", CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_PARTIAL_FORCES},
        {"strain iteration", CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_STRAIN_ITERATION},
    };
    for (const Road& road : roads) {
        double U_0 = 0;
        for (double a : {0.0, 4.0, 7.0}) {
            SCOPED_TRACE(std::string(road.what) + ", a = " + std::to_string(a));
            Profile_Record p = kxprofile::Parametric(PROFILE_I, 300, 10, 300, 12, 300, 12, 0, 0, 0);
            p.a_o = p.a_u = a;
            Profile_Copy(&p, &position->profile);
            Profile_Clear(&p);
            Prepare(kxverifyapp::GRADE_S235, 1);
            const double c = (300 - 10) / 2.0 - a * sqrt(2.0);
            ASSERT_NEAR(position->profile.c_fo, c, 1e-9);
            Methods(road.kind, road.elastic, road.plastic, 1);
            position->ct_stability = 1;
            const double A = 2 * 300 * 12 + 276 * 10;
            Forces(0, -0.8 * A * 235, 0);
            Verify(0, RESULTS_DETAILED);
            const std::string text = Text();
            if (a == 0) U_0 = R().U_ct;
            ASSERT_GT(U_0, 0) << text;
            EXPECT_NEAR(R().U_ct / U_0, c / 145, 0.002) << text;
            if (road.elastic == ELASTIC_STRESS_PLANE) {
                char line[64];
                snprintf(line, sizeof line, "U╬\\c/t╬r = %.3lf", c / 12 / 14);
                EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
            }
            Clear();
        }
    }
}

}  // namespace
