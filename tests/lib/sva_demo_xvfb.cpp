// The demo page of the form engine in the SDL window (run under a virtual X
// server of scripts/xvfb-test.sh): the same picture as headless and the same answers to
// the script, since everything above the back end is one path.
#include "tests/lib/sva_demo.h"

namespace {

class SvaDemoXvfb : public GfxWindowTest {
protected:
    void TearDown() override
    {
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        GfxTest::TearDown();
    }
};

TEST_F(SvaDemoXvfb, PageLooksLikeItsHeadlessReferenceAndAnswersTheScript)
{
    Start(DEMO_SCRIPT);
    ASSERT_NE(QUBFrameHandle(), nullptr) << "the window did not open";
    Demo_Page page;
    page.Write_Files(dir);
    page.Build();
    Expect_Screen_Is_Reference(dir, "sva_demo.png");
    EXPECT_EQ(page.Run(), 2);
    EXPECT_EQ(page.knick, 0);
    EXPECT_EQ(page.steel, 1);
}

}
