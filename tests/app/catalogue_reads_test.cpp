// The catalogue read once a run: a rolled catalogue section verified at
// every load combination on the plastic roads that build its section anew
// (the partial internal forces, the strain iteration, where the check after
// EN 1993-1-1 6.2 of an angle, channel or tee goes on) asks
// the catalogue for it again and again, and the files do not change while
// the run goes on. The opens of ProfilData.bin and PROFIL and the listings
// of DATA for left replacements of the catalogue are the same for one
// combination and for fifty; before, each look-up listed DATA and opened
// both files (169 opens of ProfilData.bin in a partial run of 100
// combinations of L 150 x 90 x 10). The section's line model is built as
// often for fifty combinations as for one: the checks of a combination ask
// for the section with and without the line-model switch, which decides
// nothing for a rolled section; before, each took it for another section
// and the model was built anew about 1.6 times a combination (163 builds
// for 100 combinations of the angle on the partial internal forces).
#include "verify_fixture.h"

#include "app/services.h"
#include "platform/qub_outputs.h"
#include "profile/linemodel.h"
#include "profile/profdata.h"
#include "profile/proftable.h"
#include "verify/outlineplastic.h"

#include <gtest/gtest.h>

namespace {

using kxverifyapp::VerifyTest;

struct Reads {
    long database, table, listings, models;
};

Reads Now()
{
    return {ProfilData_Opens(), Profil_Table_Opens(), QUBLeftReplacementListings(), (long)Line_Model_Generation()};
}

class CatalogueReads : public VerifyTest {
protected:
    void SetUp() override
    {
        VerifyTest::SetUp();
        Install_Verify_Services();
        line_model_type = Set_Line_Model_Type(2);
    }
    void TearDown() override
    {
        Set_Line_Model_Type(line_model_type);
        VerifyTest::TearDown();
    }
    // The reads of a run of n combinations of the catalogue section on the
    // road, begun as a run begins: nothing of the catalogue formed yet.
    Reads Run(const char* name, int road, int n)
    {
        ProfilData_Clear_Cache();
        Profile_Values_Clear_Cache();
        Line_Model_Invalidate();
        Outline_Forget_Section_Values();
        const Reads before = Now();
        Catalogue(name, kxverifyapp::GRADE_S235, n);
        Methods(CHECK_PLASTIC, 0, road);
        // Combinations that differ: N and M_y with M_z rising (N, N·mm),
        // well inside the angle's plastic limit (N_pl = 21.6 cm2 x 235 MPa
        // = 508 kN).
        for (int k = 0; k < n; ++k) Forces(k, -50e3, 2e6, (1 + k % 7) * 0.5e6);
        for (int k = 0; k < n; ++k) EXPECT_EQ(Verify(k, RESULTS_DETAILED), CHECK_DONE) << Text();
        const Reads after = Now();
        Clear();
        return {after.database - before.database, after.table - before.table, after.listings - before.listings,
                after.models - before.models};
    }
    int line_model_type = 0;
};

TEST_F(CatalogueReads, OpensListingsAndModelsDoNotGrowWithTheCombinations)
{
    struct Road {
        const char* what;
        int road;
    };
    // (the check after 6.2 of these sections goes on to the strain iteration)
    const Road roads[] = {{"partial internal forces", PLASTIC_PARTIAL_FORCES},
                          {"strain iteration", PLASTIC_STRAIN_ITERATION}};
    // The engine's hook that invalidates the line model is installed at its
    // first build: a run before the counted ones.
    Run("IPE300", PLASTIC_PARTIAL_FORCES, 1);
    for (const char* name : {"L150X90X10", "UPE200", "T100"}) {
        for (const Road& r : roads) {
            SCOPED_TRACE(testing::Message() << name << ", " << r.what);
            const Reads one = Run(name, r.road, 1), fifty = Run(name, r.road, 50);
            EXPECT_EQ(fifty.database, one.database);
            EXPECT_EQ(fifty.table, one.table);
            EXPECT_EQ(fifty.listings, one.listings);
            EXPECT_EQ(fifty.models, one.models);
            // DATA is listed once, before the first read of the catalogue
            EXPECT_EQ(one.listings, 1);
        }
    }
}

}  // namespace
