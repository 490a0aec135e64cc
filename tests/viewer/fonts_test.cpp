// The print font's families: the viewer finds those it asks for on a machine
// set up by the project's scripts, and says so in one line when fontconfig
// hands over another family (a wider face breaks the check lines of the
// print list before their tab stops).
#include "viewer/viewer.h"
#include "viewer/viewer_fonts.h"

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>
#include <string>

#include "support/kx_test_support.h"
#include "tests/viewer/viewer_fixture.h"

namespace {

class FontsTest : public kxtest::TempDirTest {
protected:
    void TearDown() override
    {
        FcFini();
        kxtest::TempDirTest::TearDown();
    }
};

// Rendering a report of the writer (it uses the fixed and the proportional
// face) names no family as missing: the set-up scripts install every family
// the viewer asks for.
TEST_F(FontsTest, FamiliesTheViewerAsksForAreInstalled)
{
    Viewer_Result r = {-1, -1};
    testing::internal::CaptureStderr();
    int rc = Viewer_Render_File(viewer_test::Data("report.VAV").c_str(), (dir + "/r.pdf").c_str(),
                                "Pos. 1", &r);
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(err.find("Schriftart"), std::string::npos) << err;
}

TEST_F(FontsTest, StandInFamilyIsNamedOnceOnStandardError)
{
    // A name of its own for each run of the case: the viewer says it once
    // per process, and a process may run the case again.
    static int run = 0;
    const std::string name = "KX Keine Solche Schriftfamilie " + std::to_string(++run);
    const char* family = name.c_str();
    std::string matched;
    ASSERT_EQ(Viewer_Font_Family_Found(family, &matched), 0);
    EXPECT_FALSE(matched.empty());

    testing::internal::CaptureStderr();
    EXPECT_EQ(Viewer_Check_Font_Family(family), 0);
    EXPECT_EQ(Viewer_Check_Font_Family(family), 1);   // said once per process
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(kxtest::Lines(err).size(), 1u) << err;
    EXPECT_NE(err.find("\"" + name + "\" nicht installiert, statt ihrer \"" + matched), std::string::npos)
        << err;
}

TEST_F(FontsTest, FamilyFoundUnderAnyOfItsNames)
{
    // DejaVu's condensed face carries the names "DejaVu Sans" and "DejaVu
    // Sans Condensed"; either is the family, in any case of letters.
    EXPECT_EQ(Viewer_Font_Family_Found("DejaVu Sans Condensed", nullptr), 1);
    EXPECT_EQ(Viewer_Font_Family_Found("dejavu sans mono", nullptr), 1);
    EXPECT_EQ(Viewer_Font_Family_Found("", nullptr), -1);
}

}  // namespace
