// The pointer's services: the stacks of restrictions and saved positions,
// the shapes shown (busy, hidden, the cross-hair over its rectangle), and a
// fresh state with each graphics mode.
#include "tests/platform/gfx_fixture.h"

// These tests feed scripted moves, clicks and wheel turns through Get_Mouse_Event, which takes the
// next event and updates M_XPOS, M_YPOS and M_SCROLL, or they place the pointer directly with
// msStCu. The names of the restriction calls run against the usual stack terms:
// Pop_Mouse_Move_Restriction adds a box and Push_Mouse_Move_Restriction releases the latest one.
// Restrictions, saved positions and cursor shape belong to the running graphics mode, so Start has
// to come before they are set.
class GfxMouse : public GfxTest {
protected:
    static std::vector<int> Restriction()
    {
        int x1, y1, x2, y2;
        QUBMouse_Restriction(&x1, &y1, &x2, &y2);
        return {x1, y1, x2, y2};
    }
};

TEST_F(GfxMouse, RestrictionsNestAndUnwindInOrder)
{
    // The last three moves have the same target, so the differing stops at 40, 100 and 190 come
    // from the box in force alone.
    Start("move 5 5\nmove 190 140\nmove 190 140\nmove 190 140\n");
    // The base box is not counted in the depth: two further boxes give 2, and the base is still
    // there at depth 0.
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Pop_Mouse_Move_Restriction(100, 100, 20, 20);   // corners in any order
    EXPECT_EQ(Restriction(), (std::vector<int>{20, 20, 100, 100}));
    Get_Mouse_Event();
    EXPECT_EQ(M_XPOS, 20) << "a move to (5, 5) stops at the box";
    Pop_Mouse_Move_Restriction(30, 30, 40, 40);
    EXPECT_EQ(QUBMouse_Restriction_Depth(), 2);
    // No event was taken since the pointer stood at 20, so adding the box itself moved it.
    EXPECT_EQ(M_XPOS, 30) << "a narrower box moves the pointer into it";
    Get_Mouse_Event();
    EXPECT_EQ(M_XPOS, 40);
    EXPECT_EQ(M_YPOS, 40);
    Push_Mouse_Move_Restriction();
    Get_Mouse_Event();
    EXPECT_EQ(M_XPOS, 100) << "back to the box before";
    Push_Mouse_Move_Restriction();
    Get_Mouse_Event();
    EXPECT_EQ(M_XPOS, 190) << "back to the base";
    Push_Mouse_Move_Restriction();
    EXPECT_EQ(QUBMouse_Restriction_Depth(), 0) << "a release too many does nothing";
    EXPECT_EQ(Restriction(), (std::vector<int>{0, 0, NPIXEL_X - 1, NPIXEL_Y - 1}));
}

TEST_F(GfxMouse, StacksHoldSixtyFourAndDropTheRest)
{
    Start();
    for (int i = 0; i < 70; i++) {
        msStCu(i, i);
        Save_Mouse_Position();
        // The box spans the whole screen, so it fills the stack without moving the pointer from
        // (i, i).
        Pop_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    EXPECT_EQ(QUBMouse_Saved_Positions(), 64);
    EXPECT_EQ(QUBMouse_Restriction_Depth(), 64);
    Restore_Mouse_Position();
    EXPECT_EQ(M_XPOS, 63) << "the 65th and later saves were dropped";
    // Positions 0 to 63 were kept and 63 is already back. The next 63 calls lead down to 0 and the
    // last 7 find an empty stack.
    for (int i = 0; i < 70; i++) Restore_Mouse_Position();
    EXPECT_EQ(M_XPOS, 0);
    EXPECT_EQ(QUBMouse_Saved_Positions(), 0);
}

TEST_F(GfxMouse, SavedPositionsComeBackLastFirst)
{
    Start();
    msStCu(10, 20);
    Save_Mouse_Position();
    msStCu(30, 40);
    Save_Mouse_Position();
    msStCu(50, 60);
    Restore_Mouse_Position();
    EXPECT_EQ(M_XPOS, 30);
    EXPECT_EQ(M_YPOS, 40);
    Restore_Mouse_Position();
    EXPECT_EQ(M_XPOS, 10);
    EXPECT_EQ(M_YPOS, 20);
    Restore_Mouse_Position();
    EXPECT_EQ(M_XPOS, 10) << "nothing saved: the pointer stays";
}

TEST_F(GfxMouse, ShapeShownFollowsBusyHiddenAndTheCrossHair)
{
    Start("move 10 10\nmove 60 60\nmove 150 60\n");
    EXPECT_EQ(QUBMouse_Shown_Cursor(), QUB_CURSOR_ARROW);
    EXPECT_EQ(setMouseCursor(QUB_CURSOR_BUSY), QUB_CURSOR_ARROW);
    EXPECT_EQ(QUBMouse_Shown_Cursor(), QUB_CURSOR_BUSY);
    msVisi(-1);
    EXPECT_EQ(QUBMouse_Shown_Cursor(), QUB_CURSOR_HIDDEN);
    msVisi(0);
    // The answer is still the busy shape: hiding the pointer covered the chosen shape without
    // replacing it.
    EXPECT_EQ(setMouseCursor(QUB_CURSOR_ARROW), QUB_CURSOR_BUSY);

    // The corners are given in reverse and come back sorted, x from 50 to 100. Of the scripted
    // stops at 10, 60 and 150 only 60 lies inside.
    SetCrossCursorRectangle(100, 100, 50, 50);
    SetCrossCursorColor(12);
    SetCrossCursorActivity(1);
    int x1, y1, x2, y2;
    QUBMouse_Cross_Rectangle(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 50);
    EXPECT_EQ(y2, 100);
    EXPECT_EQ(QUBMouse_Cross_Color(), 12);
    struct { int x; int shape; } steps[] = {{10, QUB_CURSOR_ARROW}, {60, QUB_CURSOR_CROSS}, {150, QUB_CURSOR_ARROW}};
    for (const auto& s : steps) {
        Get_Mouse_Event();
        EXPECT_EQ(M_XPOS, s.x);
        EXPECT_EQ(QUBMouse_Shown_Cursor(), s.shape) << "pointer at x " << s.x;
    }
    // Moving the pointer by call, without an event, must update the shape too. It then stays
    // inside the rectangle, so the arrow returns only because the cross-hair is switched off.
    msStCu(75, 75);
    EXPECT_EQ(QUBMouse_Shown_Cursor(), QUB_CURSOR_CROSS);
    SetCrossCursorActivity(0);
    EXPECT_EQ(QUBMouse_Cross_Activity(), 0);
    EXPECT_EQ(QUBMouse_Shown_Cursor(), QUB_CURSOR_ARROW);
}

TEST_F(GfxMouse, NewGraphicsModeStartsAfresh)
{
    Start();
    // This box would hold the pointer at x 2 or less; finding it at 100 after the second Start
    // shows that the restriction is gone.
    Pop_Mouse_Move_Restriction(1, 1, 2, 2);
    Save_Mouse_Position();
    setMouseCursor(QUB_CURSOR_BUSY);
    SetCrossCursorActivity(1);
    Exit_Grafik_Mode();
    Start();
    EXPECT_EQ(QUBMouse_Restriction_Depth(), 0);
    EXPECT_EQ(QUBMouse_Saved_Positions(), 0);
    EXPECT_EQ(QUBMouse_Shown_Cursor(), QUB_CURSOR_ARROW);
    EXPECT_EQ(QUBMouse_Cross_Activity(), 0);
    EXPECT_EQ(M_XPOS, NPIXEL_X / 2);
}

TEST_F(GfxMouse, WheelCountsOnlyWhileSwitchedOn)
{
    Start("wheel 2\nclick 1 1\nwheel -3\nclick 2 2\n");
    Set_MouseWheel_Activity(0);
    EXPECT_EQ(Get_Mouse_Event(), QUB_MSG_DOWN) << "the wheel is off: its event is skipped";
    EXPECT_EQ(M_SCROLL, 0);
    // Takes the rest of the first click, which gives a second event after the press, so that the
    // wheel turn of -3 comes next. The wheel must be switched on before that event is reached, or
    // it would be skipped like the first.
    Get_Mouse_Event();
    Set_MouseWheel_Activity(1);
    EXPECT_EQ(Get_MouseWheel_Activity(), 1);
    EXPECT_EQ(Get_Mouse_Event(), QUB_MSG_WHEEL);
    EXPECT_EQ(M_SCROLL, -3) << "negative downwards";
    Set_MouseWheel_Activity(0);
}
