// Property-sheet elements and Edit_Prop_Sheet in the headless back end: the
// cases of sheet_fixture.h (codes answered, values stored in the caller's
// variables, scroll positions, pixels), the reference pictures, and what a
// sheet does without graphics mode and with handles it does not know.
#include "tests/platform/sheet_fixture.h"

class GfxSheetEdit : public GfxTest {
protected:
    void SetUp() override
    {
        GfxTest::SetUp();
        setenv("QUB_SCREEN", "400x300", 1);
    }
    void TearDown() override
    {
        Init_Prop_Sheets();
        GfxTest::TearDown();
    }
};

TEST_F(GfxSheetEdit, ScriptedCasesAnswerTheirCodesAndStoreTheirValues)
{
    for (const Sheet_Case& c : Sheet_Cases()) {
        SCOPED_TRACE(c.name);
        Start(c.script);
        Sheet_Scene scene;
        scene.Write_Bitmap(dir);
        EXPECT_EQ(Run_Sheet_Case(c, scene), c.codes);
        Exit_Grafik_Mode();
    }
}

TEST_F(GfxSheetEdit, SheetLooksLikeItsReferencePictures)
{
    Start("click 35 100\nclick 50 128\ntype 42\nkey Enter\nclick 200 52\nclick 349 198\nclick 333 214\n");
    Sheet_Scene scene;
    scene.Write_Bitmap(dir);
    scene.Build();
    Expect_Screen_Is_Reference(dir, "sheet_elements.png");
    Expect_Checker_At(0, 0);
    EXPECT_EQ(scene.record.left, AREA_X1);
    EXPECT_EQ(scene.record.bottom, AREA_Y2);
    const int codes[] = {CODE_RADIO, CODE_FLOAT, 1003};
    for (int i = 0; i < 3; i++) EXPECT_EQ(Edit_Prop_Sheet(), codes[i]);
    EXPECT_EQ(scene.number, 42.0);
    Set_Windows_Break_Button(9);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);   // both arrows, then the script ends: the idle close
    int sx, sy;
    Inquire_Scrollable_Area_PS(scene.area, &sx, &sy);
    EXPECT_EQ(sx, 14);
    EXPECT_EQ(sy, 13);
    Expect_Screen_Is_Reference(dir, "sheet_edited.png");
    Exit_Prop_Sheets();
}

TEST_F(GfxSheetEdit, EscapeAreaHandsOverToTheLineEditorAndTheMenu)
{
    Start(LINE_EDITOR_AND_MENU_SCRIPT);
    Run_Line_Editor_And_Menu_Case(dir);
}

TEST_F(GfxSheetEdit, UndefineGivesTheScreenBackAndDropsTheElements)
{
    Start();
    Sheet_Scene scene;
    scene.Write_Bitmap(dir);
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    std::vector<uint32_t> before(QUBGfx_Pixels(), QUBGfx_Pixels() + (size_t)NPIXEL_X * NPIXEL_Y);
    scene.Build();
    Undefine_Prop_Sheet();
    EXPECT_TRUE(std::equal(before.begin(), before.end(), QUBGfx_Pixels()));
    EXPECT_EQ(ActivState_of_Button_PS(scene.ok), 0);   // the handle is gone with its sheet
    EXPECT_EQ(Add_Single_Button_to_PS(1, 1, 1, 1, "x", nullptr, 0), 0);   // no sheet: refused
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
}

// A tile of a bitmap menu: a button of the tile's size that the library
// does not paint (action state 0, no frame); the caller's picture, taken
// as its face, comes back when the button is painted again.
TEST_F(GfxSheetEdit, SnappedTileKeepsTheCallersPicture)
{
    Start();
    Init_Prop_Sheets();
    Define_Prop_Sheet(10, 10, 200, 120, 0, 0, "", 4, 0);
    const QUB_Raster tile = {20, 20, nullptr, nullptr};
    int b = Add_Single_Button_to_PS(50, 50, 1, 11, nullptr, &tile, 0);
    Change_Action_State_PS(b, 0);
    Reset_Button_Frame(b);
    int red = Nearest_RGB_Color(255, 0, 0);
    pxFgc(red);
    pxRect(50, 50, 69, 69);
    Snap_Colored_Layout_of_Single_Button(b);
    pxFgc(WHITE_CI);
    pxRect(50, 50, 69, 69);
    Change_Activity_PS(b, 1);
    EXPECT_EQ(Pixel(50, 50), 0xFF0000u);
    EXPECT_EQ(Pixel(69, 69), 0xFF0000u);
    EXPECT_NE(Pixel(70, 70), 0xFF0000u);   // the tile is 20 x 20 pixels
    Move_Mouse_Cursor_to_Button_of_PS(b, 0, 0);
    EXPECT_EQ(M_XPOS, 59);
    EXPECT_EQ(M_YPOS, 59);
    EXPECT_EQ(Fill_Stringlist_of_PS(b, "S 235", BLACK_CI), 1);
    EXPECT_EQ(Fill_Stringlist_of_PS(b, "S 355", BLACK_CI), 2);
    EXPECT_EQ(Fill_Stringlist_of_PS(9999, "x", BLACK_CI), -1);
    Exit_Prop_Sheets();
}

TEST_F(GfxSheetEdit, NoFrameFlagAndFunnyLines)
{
    Start();
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Init_Prop_Sheets();
    Set_NoFrameFlag_to_Next_PropSheet();
    ASSERT_EQ(Define_Prop_Sheet(10, 10, 200, 120, 1, 0, "ohne Rahmen", 4, 1), 1);
    EXPECT_EQ(Pixel(100, 60), 0xFFFFFFu);   // framed 1, yet nothing painted
    Undefine_Prop_Sheet();
    ASSERT_EQ(Define_Prop_Sheet(10, 10, 200, 120, 1, 0, "mit Rahmen", 4, 1), 1);
    EXPECT_EQ(Pixel(100, 60), 0xD4D0C8u);   // the flag held for one sheet only
    Exit_Prop_Sheets();

    // style 2 sunken: dark (-3) with white below a flat line, right of a steep one;
    // 4 raised the other way round; others one black line
    struct Line_Case { int style, x1, y1, x2, y2; uint32_t first, second; int sx, sy; };
    const Line_Case cases[] = {
        {2, 20, 150, 120, 150, 0x808080, 0xFFFFFF, 0, 1},
        {4, 20, 160, 120, 160, 0xFFFFFF, 0x808080, 0, 1},
        {2, 150, 140, 150, 200, 0x808080, 0xFFFFFF, 1, 0},
        {0, 20, 180, 120, 180, 0x000000, 0xD4D0C8, 0, 1},
    };
    for (const Line_Case& c : cases) {
        pxFgc(GetQUBColor(-1));
        pxRect(c.x1 - 2, c.y1 - 2, c.x2 + 2, c.y2 + 2);
        Draw_Funny_Line_to_PS(c.style, c.x1, c.y1, c.x2, c.y2);
        int mx = (c.x1 + c.x2) / 2, my = (c.y1 + c.y2) / 2;
        EXPECT_EQ(Pixel(mx, my), c.first) << c.style;
        EXPECT_EQ(Pixel(mx + c.sx, my + c.sy), c.second) << c.style;
    }
}

TEST_F(GfxSheetEdit, WithoutGraphicsModeAnEditEndsWithTheBreakCode)
{
    Init_Prop_Sheets();
    Define_Prop_Sheet(10, 10, 100, 100, 1, 0, "ohne Grafik", 4, 1);
    Add_Single_Button_to_PS(20, 60, 1, 7, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    Set_Windows_Break_Button(9);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    Exit_Prop_Sheets();
}

// Check_Prop_Sheet_Frames keeps the size and moves the box into the base.
TEST_F(GfxSheetEdit, FramesAreMovedIntoTheScreenBase)
{
    Start();
    struct Frame_Case { int base[4]; int in[4]; int out[4]; int moved; };
    const Frame_Case cases[] = {
        {{0, 0, 399, 299}, {10, 10, 100, 80}, {10, 10, 100, 80}, 0},
        {{0, 0, 399, 299}, {-30, 250, 60, 340}, {0, 209, 90, 299}, 1},
        {{2, 2, 390, 290}, {350, -5, 450, 40}, {290, 2, 390, 47}, 1},
        {{2, 2, 390, 290}, {0, 0, 500, 100}, {2, 2, 502, 102}, 1},   // wider than the base: from its left
    };
    for (const Frame_Case& c : cases) {
        Set_Prop_Sheet_Screen_Base(c.base[0], c.base[1], c.base[2], c.base[3]);
        int x1 = c.in[0], y1 = c.in[1], x2 = c.in[2], y2 = c.in[3];
        EXPECT_EQ(Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2), c.moved);
        EXPECT_EQ(x1, c.out[0]);
        EXPECT_EQ(y1, c.out[1]);
        EXPECT_EQ(x2, c.out[2]);
        EXPECT_EQ(y2, c.out[3]);
    }
    Set_Prop_Sheet_Screen_Base(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    int dx = 5, dy = 5;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
}
