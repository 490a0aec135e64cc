// Tests of what the verification protocols share: the bounds of negligible
// forces in kN and m and, a thousand times finer, in N and mm (10 N, 100 N·mm,
// 1000 N·mm²), and the note of a check without forces.
#include "verify/verifyprot.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "verify_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using kxverify::PrintTest;

// Every force just below and just at its bound: the first set vanishes, the
// second stays whole.
TEST(NegligibleForces, BoundsInBothUnitSystems)
{
    struct Case {
        double scale, force, moment, bimoment;
    };
    const Case cases[] = {{1, 0.01, 0.0001, 1e-6}, {1000, 10, 100, 1000}};
    for (const Case& c : cases) {
        const double below = 0.999;
        Verify_Forces f = {-below * c.force, below * c.moment, -below * c.moment, below * c.force,
                           -below * c.force, below * c.moment, -below * c.moment, below * c.bimoment};
        Zero_Negligible_Forces(&f, c.scale);
        EXPECT_TRUE(Forces_All_Zero(&f)) << c.scale;
        const Verify_Forces at = {c.force, -c.moment, c.moment, -c.force, c.force, -c.moment, c.moment,
                                  -c.bimoment};
        f = at;
        Zero_Negligible_Forces(&f, c.scale);
        EXPECT_EQ(f.N, at.N);
        EXPECT_EQ(f.M_y, at.M_y);
        EXPECT_EQ(f.M_z, at.M_z);
        EXPECT_EQ(f.V_y, at.V_y);
        EXPECT_EQ(f.V_z, at.V_z);
        EXPECT_EQ(f.T_t, at.T_t);
        EXPECT_EQ(f.T_w, at.T_w);
        EXPECT_EQ(f.B, at.B);
        EXPECT_FALSE(Forces_All_Zero(&f));
    }
    // A moment bound is not a force bound: 0.005 kNm stays, 0.005 kN goes.
    Verify_Forces f = {0.005, 0.005, 0, 0, 0, 0, 0, 0};
    Zero_Negligible_Forces(&f, 1);
    EXPECT_EQ(f.N, 0.0);
    EXPECT_EQ(f.M_y, 0.005);
}

// The one rule every decision about a force takes: a force counts exactly
// where Zero_Negligible_Forces keeps it (N, N·mm, N·mm²), a NaN counts.
TEST(NegligibleForces, ForceCountsWhereTheChecksKeepIt)
{
    struct Case {
        int kind;
        double bound;
    } cases[] = {{FORCE_KIND_FORCE, 10}, {FORCE_KIND_MOMENT, 100}, {FORCE_KIND_BIMOMENT, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        for (double value : {0.0, 0.001, 0.5 * c.bound, 0.999 * c.bound, c.bound, -c.bound, 2 * c.bound}) {
            Verify_Forces f = {};
            double* slot = c.kind == FORCE_KIND_FORCE ? &f.N : c.kind == FORCE_KIND_MOMENT ? &f.M_y : &f.B;
            *slot = value;
            Zero_Negligible_Forces(&f, 1000);
            EXPECT_EQ(Force_Counts(value, c.kind), *slot != 0) << value;
        }
        EXPECT_TRUE(Force_Counts(NAN, c.kind));
    }
}

class NoForcesNote : public PrintTest {};

TEST_F(NoForcesNote, OnlyFromLevelOne)
{
    Protocol_No_Forces_Note(print, 0);
    Protocol_No_Forces_Note(nullptr, 2);
    EXPECT_EQ(Text(), "");
    Protocol_No_Forces_Note(print, 1);
    EXPECT_EQ(Text(), "Schnittgrößen = 0: Nachweis nicht erforderlich" OLI_NO_BREAK_SPACE + std::string(Oli_Mark_Note()) + "\n");
}

}  // namespace
