// The registry of scrollable view areas on a headless sheet: slots, view
// geometry with sliders, activation of the sliders, scroll fractions and
// offsets, the animated scroll to a rectangle, clearing and reserving.
#include "tests/lib/sva_fixture.h"

#include <chrono>

// The settings every case of this suite writes: Break a number, Ok no number,
// Help one number after blanks, Jump missing.
static const char* SETTINGS =
    "UseSheetBreakShortKey=1\nUseSheetOkShortKey=ja\nUseSheetHelpShortKey= 4\n";

class SvaArea : public SvaTest {
protected:
    void SetUp() override
    {
        SvaTest::SetUp();
        Open("", SETTINGS);
    }
    static int Draw_Counter(int, int, int, int, void* user_data)
    {
        ++*(int*)user_data;
        return 0;
    }
};

TEST_F(SvaArea, ShortKeySwitchesComeFromTheUserSettings)
{
    ASSERT_GE(Define_Scrollable_View_Area(0, 0, 100, 100, 0, 0), 0);
    int brk = -1, ok = -1, help = -1, jump = -1;
    Inquire_SVA_Short_Key_Switches(&brk, &ok, &help, &jump);
    EXPECT_EQ(brk, 1);
    EXPECT_EQ(ok, 0);     // "ja" is no number: the switch stays 0
    EXPECT_EQ(help, 4);   // "%d" skips the blanks before the number
    EXPECT_EQ(jump, 0);   // not set
}

TEST_F(SvaArea, TwentyFirstDefinitionIsRefusedUntilASlotIsFreed)
{
    for (int i = 0; i < SVA_MAX_AREAS; i++) ASSERT_EQ(Define_Scrollable_View_Area(0, 0, 50, 50, 0, 0), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Define_Scrollable_View_Area(0, 0, 50, 50, 0, 0), -1);
    EXPECT_EQ(Reserve_Scrollable_View_Area(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "maximale Anzahl Scrollable_View_Areas erreicht\n"
              "maximale Anzahl Scrollable_View_Areas erreicht\n");
    Undefine_Scrollable_View_Area(7);
    Undefine_Scrollable_View_Area(3);
    EXPECT_EQ(Define_Scrollable_View_Area(0, 0, 50, 50, 0, 0), 3);   // the lowest free index
}

struct View_Case { int hslider, vslider, x1, y1; };

TEST_F(SvaArea, SlidersTakeSeventeenPixelsFromTheView)
{
    // a slider strip is 17 pixels wide beside the view
    const View_Case cases[] = {{1, 1, 283, 183}, {0, 1, 283, 200}, {1, 0, 300, 183}, {0, 0, 300, 200}};
    for (const View_Case& c : cases) {
        int i = Define_Scrollable_View_Area(10, 10, 300, 200, c.hslider, c.vslider);
        const Scrollable_View_Area* a = SVA_Area_Record(i);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->view_x0, 10);
        EXPECT_EQ(a->view_y0, 10);
        EXPECT_EQ(a->view_x1, c.x1);
        EXPECT_EQ(a->view_y1, c.y1);
        EXPECT_EQ(a->vertical_slider != 0, c.vslider != 0);
        EXPECT_EQ(a->horizontal_slider != 0, c.hslider != 0);
        EXPECT_EQ(a->state, 1);
        EXPECT_EQ(a->frame_flag, 1);
        EXPECT_EQ(Inquire_SVA_Background_Color(i), Nearest_Color_Index(255, 251, 240));
        int w = 0, h = 0;
        Inquire_SVA_View_Size(i, &w, &h);
        EXPECT_EQ(w, c.x1 - 10);
        EXPECT_EQ(h, c.y1 - 10);
        Undefine_Scrollable_View_Area(i);
    }
}

TEST_F(SvaArea, VerticalSliderOnlyWhenTheContentIsTaller)
{
    // view 400 high (no horizontal slider): 500 rows need the slider, 400 do not
    const int heights[] = {500, 401, 400};
    for (int height : heights) {
        int i = Define_Scrollable_View_Area(0, 0, 300, 400, 0, 1);
        Add_Box_to_SVA(i, 0, 0, 10, height, BLACK_CI);
        Activate_Scrollable_View_Area(i);
        EXPECT_EQ(ActivState_of_Button_PS(SVA_Area_Record(i)->vertical_slider), height > 400 ? 1 : -1)
            << height;
        Undefine_Scrollable_View_Area(i);
    }
}

TEST_F(SvaArea, ScrollFractionOfTheHorizontalRange)
{
    int i = Define_Scrollable_View_Area(0, 0, 400, 217, 1, 0);   // view 400 x 200
    Add_Box_to_SVA(i, 0, 0, 1000, 100, BLACK_CI);
    Scrollable_View_Area* a = SVA_Area_Record(i);
    a->scroll_y = 7;
    // range 1000 - 400 = 600: half of it is 300, a fraction of 2 acts as 1
    Set_SVA_Scroll_Fraction(i, 0.5, -1);
    EXPECT_EQ(a->scroll_x, 300);
    EXPECT_EQ(a->scroll_y, 7);
    Set_SVA_Scroll_Fraction(i, 2.0, 0.5);
    EXPECT_EQ(a->scroll_x, 600);
    EXPECT_EQ(a->scroll_y, 7);   // no vertical slider: the axis stays
    double fx = -1, fy = -1;
    a->scroll_x = 150;
    Inquire_SVA_Scroll_Fraction(i, &fx, &fy);
    EXPECT_DOUBLE_EQ(fx, 0.25);   // 150 / 600
    EXPECT_DOUBLE_EQ(fy, 0.0);
    // the library sees the position at the next activation
    int sx = -1, sy = -1;
    Inquire_SVA_Scroll_Position(i, &sx, &sy);
    EXPECT_EQ(sx, 0);
    Activate_Scrollable_View_Area(i);
    Inquire_SVA_Scroll_Position(i, &sx, &sy);
    EXPECT_EQ(sx, 150);
}

TEST_F(SvaArea, ScrollByIsClampedAndReportsWhatItApplied)
{
    int i = Define_Scrollable_View_Area(0, 0, 217, 217, 1, 1);   // view 200 x 200
    Add_Box_to_SVA(i, 0, 0, 500, 150, BLACK_CI);                 // x range 300, y range none
    int dx = 350, dy = 40;
    Scroll_SVA_by(i, &dx, &dy);
    EXPECT_EQ(SVA_Area_Record(i)->scroll_x, 300);
    EXPECT_EQ(dx, 300);   // 50 beyond the range were not applied
    EXPECT_EQ(SVA_Area_Record(i)->scroll_y, 0);   // content lower than the view: never below 0
    EXPECT_EQ(dy, 0);
    // the next call starts from the library's position, which the activation set
    Activate_Scrollable_View_Area(i);
    dx = -500;
    Scroll_SVA_by(i, &dx, &dy);
    EXPECT_EQ(SVA_Area_Record(i)->scroll_x, 0);
    EXPECT_EQ(dx, -300);
}

TEST_F(SvaArea, ScrollToRectangleEndsWithTheRectangleAtTheViewsEdge)
{
    int i = Define_Scrollable_View_Area(0, 0, 217, 217, 1, 1);   // view 200 x 200
    Add_Box_to_SVA(i, 0, 0, 1000, 1000, BLACK_CI);
    Activate_Scrollable_View_Area(i);
    Scroll_SVA_to_Rectangle(i, 500, 600, 550, 650);
    // the rectangle is narrower than the view and right of it: its right and
    // bottom edges come to the view's right and bottom edges, 550 - 200, 650 - 200
    int sx = -1, sy = -1;
    Inquire_SVA_Scroll_Position(i, &sx, &sy);
    EXPECT_EQ(sx, 350);
    EXPECT_EQ(sy, 450);
    EXPECT_EQ(SVA_Area_Record(i)->scroll_x, 350);
    // back up: a rectangle left of and above the view comes to its top left
    Scroll_SVA_to_Rectangle(i, 20, 30, 40, 50);
    Inquire_SVA_Scroll_Position(i, &sx, &sy);
    EXPECT_EQ(sx, 20);
    EXPECT_EQ(sy, 30);
}

TEST_F(SvaArea, ScrollToAVisibleRectangleNeitherWaitsNorCallsTheLibrary)
{
    int i = Define_Scrollable_View_Area(0, 0, 217, 217, 1, 1);
    Add_Box_to_SVA(i, 0, 0, 1000, 1000, BLACK_CI);
    Activate_Scrollable_View_Area(i);
    // the library's position differs from the record's: a call would show
    Set_Scrollable_Area_PS(SVA_Area_Record(i)->area_handle, 5, 6);
    auto start = std::chrono::steady_clock::now();
    Scroll_SVA_to_Rectangle(i, 10, 10, 100, 100);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_LT(ms.count(), 30);   // one step of the animation sleeps 30 ms
    int sx = -1, sy = -1;
    Inquire_SVA_Scroll_Position(i, &sx, &sy);
    EXPECT_EQ(sx, 5);
    EXPECT_EQ(sy, 6);
}

TEST_F(SvaArea, ClearingReadsTheScrollPositionOnlyOfAnActiveArea)
{
    int i = Define_Scrollable_View_Area(0, 0, 217, 217, 1, 1);
    Add_Box_to_SVA(i, 0, 0, 1000, 1000, BLACK_CI);
    Activate_Scrollable_View_Area(i);
    int handle = SVA_Area_Record(i)->area_handle;
    Set_Scrollable_Area_PS(handle, 40, 50);
    Set_SVA_Activity(i, 0);
    Clear_Scrollable_View_Area(i);
    Scrollable_View_Area* a = SVA_Area_Record(i);
    ASSERT_NE(a, nullptr);   // the slot stays
    EXPECT_EQ(a->scroll_x, 0);
    EXPECT_EQ(a->scroll_y, 0);
    EXPECT_EQ(a->first_item, nullptr);
    EXPECT_EQ(a->content_width, 0);
    // an active area keeps the library's position across a clear
    Set_SVA_Activity(i, 1);
    Clear_Scrollable_View_Area(i);
    EXPECT_EQ(a->scroll_x, 40);
    EXPECT_EQ(a->scroll_y, 50);
    Undefine_Scrollable_View_Area(i);
    EXPECT_EQ(SVA_Area_Record(i), nullptr);
}

TEST_F(SvaArea, ActivityChangeRepaintsOnlyWhenTheStateChanges)
{
    int i = Define_Scrollable_View_Area(0, 0, 200, 200, 0, 0);
    int draws = 0;
    Add_Draw_Function_to_SVA(i, 0, 0, 10, 10, &draws, Draw_Counter);
    Activate_Scrollable_View_Area(i);
    int before = draws;
    EXPECT_GT(before, 0);   // the library painted the active area
    Set_SVA_Activity(i, 1);   // the state it has: no library call, no repaint
    EXPECT_EQ(draws, before);
    Set_SVA_Activity(i, 0);   // the library repaints, the callback draws nothing now
    EXPECT_EQ(draws, before);
    EXPECT_EQ(ActivState_of_Button_PS(SVA_Area_Record(i)->area_handle), 0);
    Set_SVA_Activity(i, 1);
    EXPECT_GT(draws, before);
}

TEST_F(SvaArea, ReservedSlotForgetsThePointersOfItsFormerPage)
{
    int page_key = 0, page_stop = 0;
    int i = Define_Scrollable_View_Area(0, 0, 200, 200, 0, 0);
    Set_SVA_Frameflag(i, 0);
    Set_SVA_Hover_Right_Button_Stop(i, 1);
    Set_SVA_Break_Key_Target(i, 5, &page_key);
    Set_SVA_Ok_Key_Target(i, 6, &page_key);
    Set_SVA_Help_Key_Target(i, 7, &page_key);
    Set_SVA_Hover_Stop_Flag(i, &page_stop);
    Undefine_Scrollable_View_Area(i);
    ASSERT_EQ(Reserve_Scrollable_View_Area(), i);
    const Scrollable_View_Area* a = SVA_Slot(i);
    EXPECT_EQ(a->area_handle, SVA_AREA_RESERVED);
    EXPECT_EQ(a->state, 0);
    // the former page's variables are no longer reachable through the slot
    EXPECT_EQ(a->esc_target, nullptr);
    EXPECT_EQ(a->enter_target, nullptr);
    EXPECT_EQ(a->f1_target, nullptr);
    EXPECT_EQ(a->hover_stop_flag, nullptr);
    // the switches without pointers stay as they were
    EXPECT_EQ(a->frame_flag, 0);
    EXPECT_EQ(a->hover_stops_on_right_button, 1);
    Define_Reserved_Scrollable_View_Area(i, 10, 10, 200, 200, 1, 0);
    EXPECT_EQ(a->state, 1);
    EXPECT_EQ(a->view_y1, 183);
    EXPECT_GT(a->area_handle, 0);
    EXPECT_NE(a->horizontal_slider, 0);
    // defining a reserved slot a second time does nothing
    int handle = a->area_handle;
    Define_Reserved_Scrollable_View_Area(i, 0, 0, 50, 50, 0, 0);
    EXPECT_EQ(a->area_handle, handle);
}

TEST_F(SvaArea, BadIndexOrFreeSlotDoesNothing)
{
    int w = -7, h = -7;
    for (int index : {-1, 20, 5}) {
        EXPECT_EQ(Inquire_SVA_Background_Color(index), -1);
        Inquire_SVA_Extent(index, &w, &h);
        Inquire_SVA_View_Size(index, &w, &h);
        Inquire_SVA_Screen_Origin(index, &w, &h);
        Add_Text_to_SVA(index, 10, 10, "nichts", QUB_FONT_NORMAL, BLACK_CI, 0);
        Activate_Scrollable_View_Area(index);
        Clear_Scrollable_View_Area(index);
    }
    EXPECT_EQ(w, -7);
    EXPECT_EQ(h, -7);
    EXPECT_EQ(SVA_Slot(5)->first_item, nullptr);
    EXPECT_EQ(SVA_Slot(5)->content_width, 0);
}

TEST_F(SvaArea, ReshapeTakesScreenCoordinates)
{
    int i = Define_Scrollable_View_Area(10, 10, 100, 100, 0, 0);
    Reshape_Scrollable_View_Area(i, 20, 30, 220, 130);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const Scrollable_View_Area* a = SVA_Area_Record(i);
    EXPECT_EQ(a->view_x0, 20 - dx);
    EXPECT_EQ(a->view_y1, 130 - dy);
    int x = 0, y = 0;
    Inquire_SVA_Screen_Origin(i, &x, &y);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 30);
}
