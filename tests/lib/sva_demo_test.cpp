// The demo page of the form engine on the headless screen: its picture is
// the reference, and the page loop ticks a check box off and picks a radio
// button by the script.
#include "tests/lib/sva_demo.h"

class SvaDemo : public GfxTest {
protected:
    void TearDown() override
    {
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        GfxTest::TearDown();
    }
};

TEST_F(SvaDemo, PageLooksLikeItsReferenceAndAnswersTheScript)
{
    setenv("QUB_SCREEN", "400x300", 1);
    Start(DEMO_SCRIPT);
    Demo_Page page;
    page.Write_Files(dir);
    page.Build();
    Expect_Screen_Is_Reference(dir, "sva_demo.png");
    EXPECT_EQ(page.Run(), 2);
    EXPECT_EQ(page.knick, 0);
    EXPECT_EQ(page.steel, 1);
    EXPECT_EQ(page.chosen, 0);   // a click elsewhere resets the chosen text
}
