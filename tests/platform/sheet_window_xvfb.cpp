// The sheet of sheet_fixture.h in the SDL window (run under a virtual X
// server of scripts/xvfb-test.sh): the same event scripts give the same codes, values
// and pixels as headless, since everything above the back end is one path.
#include "tests/platform/sheet_fixture.h"

namespace {

class SheetWindowXvfb : public GfxWindowTest {
protected:
    void TearDown() override
    {
        Init_Prop_Sheets();
        GfxTest::TearDown();
    }
};

TEST_F(SheetWindowXvfb, ScriptedCasesAnswerAsHeadless)
{
    for (const Sheet_Case& c : Sheet_Cases()) {
        SCOPED_TRACE(c.name);
        Start(c.script);
        ASSERT_NE(QUBFrameHandle(), nullptr) << "the window did not open";
        Sheet_Scene scene;
        scene.Write_Bitmap(dir);
        EXPECT_EQ(Run_Sheet_Case(c, scene), c.codes);
        Exit_Grafik_Mode();
    }
}

// A program that opens and closes its window again and again (one window a
// case here, one a dialog run in the program) finds the display each time: the
// X server must not be in the middle of a reset when its last client has just
// left. Each pass closes the display completely before the next one opens it.
TEST_F(SheetWindowXvfb, WindowOpensAgainRightAfterItClosed)
{
    for (int pass = 0; pass < 40; ++pass) {
        SCOPED_TRACE(pass);
        Start();
        ASSERT_NE(QUBFrameHandle(), nullptr) << "the window did not open";
        Exit_Grafik_Mode();
    }
}

TEST_F(SheetWindowXvfb, EscapeAreaHandsOverToTheLineEditorAndTheMenu)
{
    Start(LINE_EDITOR_AND_MENU_SCRIPT);
    ASSERT_NE(QUBFrameHandle(), nullptr) << "the window did not open";
    Run_Line_Editor_And_Menu_Case(dir);
}

TEST_F(SheetWindowXvfb, SheetLooksLikeItsHeadlessReference)
{
    Start(CLICK_OK);
    Sheet_Scene scene;
    scene.Write_Bitmap(dir);
    scene.Build();
    Expect_Screen_Is_Reference(dir, "sheet_elements.png");
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_OK);
    Exit_Prop_Sheets();
}

}
