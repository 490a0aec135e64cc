// Graphic block, drawing state and straight primitives: the block head and
// its window, text angles, fillings, marks, scales, groups, lines, polygons,
// rectangles, arrows and areas with holes, with their plan entities.
#include "ktools/koliplot.h"

#include "ktools/koliplan.h"
#include "ktools/koliplot_line.h"
#include "lib/message_channel.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/kx_test_support.h"
#include "tests/ktools/ktools_fixture.h"

namespace {

using kxtest::Contents;
using kxtest::Lines;

// A block with its stream and, on request, a plan file in memory.
class Block : public ktools_test::PlotTest {
protected:
    // Only turns the output to the test's stream and opens no block, so that the head can be
    // tested too. The extent is emptied because it is shared by all tests.
    void SetUp() override
    {
        PlotTest::SetUp();
        if (HasFatalFailure()) return;
        Grafic_Reset_Extent();
        Grafic_Redirect_Stream(out);
    }
    std::vector<std::string> Block_Lines() { return Lines(Contents(out)); }
};

// ---------------------------------------------------------------------------
// Block head and state
// ---------------------------------------------------------------------------

TEST_F(Block, HeadOfAFlippedWindowWithoutCaption)
{
    Grafic_Open_Block(out, 0, 26, 15, 0, 1, 1, 0, nullptr);
    // The last line lists both x values of the window and then both y values, in the order given,
    // so a flipped window shows as 26 before 0.
    EXPECT_EQ(Contents(out), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                             "0.000000 15.000000 26.000000 0.000000\n");
    EXPECT_EQ(Grafic_Y_Flipped(), 1);
    // The sum of the two y limits, 26 + 0. The plan mirrors a height y as this sum minus y.
    EXPECT_EQ(Grafic_Flip_Sum, 26.0);
    EXPECT_EQ(Grafic_Axis_Sign, -1.0);
    EXPECT_EQ(Grafic_Get_X_Order(), 1);
}

TEST_F(Block, CaptionGroupsListPresentLines)
{
    Grafic_Caption caption;
    // An empty caption line counts as absent, so the whole struct is cleared before one line is
    // set.
    memset(&caption, 0, sizeof caption);
    strcpy(caption.line[1], "Querschnitt");
    Grafic_Open_Block(out, 0, 0, 10, 5, 2, 2, 0, &caption);
    // The caption has two groups of three lines. Each group writes three flags and then the lines
    // that are present: line[1] sets the middle flag of the first group. The window is written
    // scaled, 10 * 2 by 5 * 2.
    EXPECT_EQ(Contents(out), "#SHOWGRAFIC\n 0 1 0\n Querschnitt\n 0 0 0\n-1\n"
                             "0.000000 20.000000 0.000000 10.000000\n");
}

// A caption line is not a quoted text: only its line ends become blanks.
TEST_F(Block, CaptionWithLineEndStaysOneLine)
{
    Grafic_Caption caption;
    memset(&caption, 0, sizeof caption);
    strcpy(caption.line[3], "«a»\nb\r");
    Grafic_Open_Block(out, 0, 0, 10, 5, 1, 1, 0, &caption);
    // line[3] is the first line of the second group, so its flag stands in the second row of
    // flags.
    EXPECT_EQ(Lines(Contents(out))[2], " 1 0 0");
    EXPECT_EQ(Lines(Contents(out))[3], " «a» b ");
}

// The corners are turned first and then scaled. A quarter turn takes (x, y) to (y, -x), and scales
// 2 and 1 give (2y, -x), so 10 by 5 becomes 0..10 by -10..0.
TEST_F(Block, TurnedWindowIsTheBoxOfTheTurnedCorners)
{
    Grafic_Open_Block(out, 0, 0, 10, 5, 2, 1, M_PI / 2, nullptr);
    std::vector<std::string> l = Lines(Contents(out));
    EXPECT_EQ(l[4], "0.000000 10.000000 -10.000000 0.000000");
    // An angle this small counts as none: turning by it would put the lower limit at -0.004.
    Grafic_Open_Block(out, 0, 0, 10, 5, 1, 1, 0.0004, nullptr);
    // The second head follows the first in the same stream, so its window is at 5 + 4 = 9.
    EXPECT_EQ(Lines(Contents(out))[9], "0.000000 10.000000 0.000000 5.000000");
}

TEST_F(Block, AxisSignFollowsTheDirectionsOfTheWindow)
{
    // The sign is 1 when both axes run upwards or both downwards, and -1 when only one is
    // reversed. The order is 1 for x running upwards and 3 for x running downwards, whatever y
    // does.
    struct { double x1, y1, x2, y2, sign; int order; } cases[] = {
        {0, 0, 10, 5, 1, 1}, {10, 5, 0, 0, 1, 3}, {0, 5, 10, 0, -1, 1}, {10, 0, 0, 5, -1, 3}};
    for (auto& c : cases) {
        Grafic_Open_Block(nullptr, c.x1, c.y1, c.x2, c.y2, 1, 1, 0, nullptr);
        EXPECT_EQ(Grafic_Axis_Sign, c.sign);
        EXPECT_EQ(Grafic_Get_X_Order(), c.order);
    }
}

TEST_F(Block, WorldToBlockTurnsThenScales)
{
    Grafic_Open_Block(nullptr, 0, 0, 10, 10, 2, 3, M_PI / 2, nullptr);
    double bx, by;
    // The turn takes (1, 0) to (0, -1), and the scales 2 and 3 then make it (0, -3). Scaling first
    // would give -2.
    Grafic_World_to_Block(1, 0, &bx, &by);
    EXPECT_NEAR(bx, 0.0, 1e-12);
    EXPECT_NEAR(by, -3.0, 1e-12);
    Grafic_World_to_Block(1, 0, nullptr, nullptr);
    double wx, wy;
    // A length is only divided by each scale, 6 / 2 and 6 / 3; the turn of the block plays no
    // part.
    Grafic_Block_Length_To_World(6, &wx, &wy);
    EXPECT_EQ(wx, 3.0);
    EXPECT_EQ(wy, 2.0);
}

TEST_F(Block, TextAngleFollowsAxisSignAndIsReduced)
{
    Grafic_Open_Block(nullptr, 0, 0, 10, 10, 1, 1, 0, nullptr);
    // Positive angles are reduced to above 0 and up to 2 pi inclusive, so 4 pi gives 2 pi and not
    // 0.
    Grafic_Set_Text_Angle(7.0);
    EXPECT_DOUBLE_EQ(Grafic_Get_Text_Angle(), 7.0 - 2 * M_PI);
    Grafic_Set_Text_Angle(4 * M_PI);
    EXPECT_DOUBLE_EQ(Grafic_Get_Text_Angle(), 2 * M_PI);
    // The range has to hold for a huge angle too, where taking off 2 pi step by step would make no
    // progress.
    Grafic_Set_Text_Angle(1e300);
    EXPECT_GT(Grafic_Get_Text_Angle(), 0.0);
    EXPECT_LE(Grafic_Get_Text_Angle(), 2 * M_PI);
    Grafic_Open_Block(nullptr, 0, 10, 10, 0, 1, 1, 0, nullptr);
    Grafic_Set_Text_Angle(7.0);
    // In a flipped window the angle is negated, and the negative value is kept as it is, not
    // reduced.
    EXPECT_EQ(Grafic_Get_Text_Angle(), -7.0);
}

TEST_F(Block, FillingMarksAndDashPatterns)
{
    Open(0, 0, 10, 10, 1, 1);
    Grafic_Set_Filling(5);
    Grafic_Set_Fill_Mode(0);
    // With fill mode off, any filling is written as 0.
    Grafic_Set_Filling(5);
    Grafic_Marked_Filling(7, 3);   // outside colour mode: nothing
    Grafic_Set_Colour_Mode(1);
    Grafic_Marked_Filling(8, 3);   // fill mode off
    Grafic_Set_Fill_Mode(1);
    Grafic_Marked_Filling(9, 4);
    Grafic_Mark_61();
    // The first number of a pattern counts its dash and gap lengths. Kind 5 is past the last
    // pattern and writes the same solid line as kind 0.
    for (int kind = 0; kind <= 5; kind++) Grafic_Set_Dash_Pattern(kind);
    Grafic_Set_Colour_Mode(0);
    // Writes nothing, since colour mode has just been switched off; the output ends with the dash
    // patterns.
    Grafic_Mark_59();
    EXPECT_EQ(Contents(out), " 20  5\n 20  0\n20 0\n61\n62 9\n59\n 20  4\n60\n61\n"
                             " 38 0   0\n 38 2 0.1 0.1 0\n 38 2 0.03 0.05 0\n"
                             " 38 4 0.28 0.05 0.04 0.05 0\n 38 2 0.01 0.28 0\n 38 0   0\n");
    // The value of the last marked filling; the 7 passed outside colour mode was not kept.
    EXPECT_EQ(Grafic_Get_Mark_Value(), 9);
}

TEST_F(Block, MarkedFillingOutsideColourModeKeepsTheMarkValue)
{
    Grafic_Set_Colour_Mode(1);
    Grafic_Marked_Filling(3, 1);
    Grafic_Set_Colour_Mode(0);
    Grafic_Marked_Filling(4, 1);
    EXPECT_EQ(Grafic_Get_Mark_Value(), 3);
}

// There is a single remembered stream. The second redirect puts a in the place of the earlier one,
// so restoring leads back to a, and restoring again stays there.
TEST_F(Block, RedirectRemembersOneStream)
{
    FILE* a = tmpfile();
    FILE* b = tmpfile();
    Grafic_Redirect_Stream(a);
    Grafic_Redirect_Stream(b);
    Grafic_Restore_Stream();
    EXPECT_EQ(Grafic_Get_Stream(), a);
    Grafic_Restore_Stream();
    EXPECT_EQ(Grafic_Get_Stream(), a);
    fclose(a);
    fclose(b);
}

TEST_F(Block, ChooseScaleTakesTheFirstFittingDenominator)
{
    // The result is an index into the list, not the denominator itself, which is why 0 is a
    // success and -1 means that nothing was chosen.
    EXPECT_EQ(Grafic_Choose_Scale(15, 20, 150, 100, GRAFIC_SCALE_LIST_COUNT, Grafic_Scale_List), 4);
    EXPECT_EQ(Grafic_Choose_Scale(15, 20, 1, 1, GRAFIC_SCALE_LIST_FROM_5_COUNT,
                                  Grafic_Scale_List_From_5), 0);
    Set_Message_Mode(3);
    // Messages stay off during the three calls that choose nothing: a size too large for the whole
    // list, an empty list and a null list.
    Messages_Off();
    EXPECT_EQ(Grafic_Choose_Scale(1, 1, 1e6, 1e6, GRAFIC_SCALE_LIST_COUNT, Grafic_Scale_List), -1);
    EXPECT_EQ(Grafic_Choose_Scale(1, 1, 1, 1, 0, Grafic_Scale_List), -1);
    EXPECT_EQ(Grafic_Choose_Scale(1, 1, 1, 1, 3, nullptr), -1);
    Messages_On();
    // The mode reads 0 after Messages_On, not the 3 set above.
    EXPECT_EQ(Inquire_Message_Mode(), 0);
}

TEST_F(Block, ExtentStartsEmptyAndGrowsWithWorldPoints)
{
    double e[4];
    Grafic_Get_Extent(&e[0], &e[1], &e[2], &e[3]);
    // Empty means the lower limits at 1e100 and the upper ones at -1e100, so the first point
    // replaces them all.
    EXPECT_EQ(e[0], 1e100);
    EXPECT_EQ(e[3], -1e100);
    Grafic_Open_Block(nullptr, 0, 0, 10, 10, 1, 1, M_PI / 2, nullptr);
    // The extent takes world coordinates, before the quarter turn of the block, and grows even
    // though the block has no stream. The limits come out as least x, least y, greatest x and
    // greatest y.
    Grafic_Line(1, 2, -3, 4);
    Grafic_Get_Extent(&e[0], &e[1], &e[2], &e[3]);
    EXPECT_EQ(e[0], -3);
    EXPECT_EQ(e[1], 2);
    EXPECT_EQ(e[2], 1);
    EXPECT_EQ(e[3], 4);
    Grafic_Get_Extent(nullptr, nullptr, nullptr, nullptr);
}

TEST_F(Block, VersionValueStartsAt338)
{
    EXPECT_EQ(Oli_Get_Version_Value(), 338);
    Oli_Set_Version_Value(334);
    EXPECT_EQ(Oli_Get_Version_Value(), 334);
    // The value is shared by the whole program, so it is put back for later tests.
    Oli_Set_Version_Value(338);
}

// ---------------------------------------------------------------------------
// Groups and lines
// ---------------------------------------------------------------------------

TEST_F(Block, NestedGroupsRestoreWhatTheInnerBeginSaved)
{
    // There is one place for the saved pen and text angle. The outer begin saves pen 3, the inner
    // one overwrites it with pen 5 and angle 1.0, and both ends restore those, so pen 3 does not
    // come back.
    Open(0, 0, 10, 10, 1, 1);
    Open_Plan(0, 0, 10, 10, 1);
    Grafic_Set_Colour_Mode(1);
    Plan_Set_Pen(3);
    Grafic_Begin_Group();
    Plan_Set_Pen(5);
    Grafic_Set_Text_Angle(1.0);
    Grafic_Begin_Group();
    Plan_Set_Pen(7);
    Grafic_Set_Text_Angle(2.0);
    Grafic_End_Group();
    Grafic_End_Group();
    EXPECT_EQ(Contents(out), " 30\n 52\n 30\n 52\n 31\n 53\n 31\n 53\n");
    EXPECT_EQ(Plan_Get_Pen(), 5);
    EXPECT_EQ(Grafic_Get_Text_Angle(), 1.0);
}

TEST_F(Block, LineWritesBlockAndPlan)
{
    Open(0, 0, 20, 10, 0.5, 0.5);
    Open_Plan(0, 0, 20, 10, 0.5);
    Plan_Set_Pen(1);
    Grafic_Line(0, 0, 10, 5);
    // The block gets scaled coordinates, 10 * 0.5 and 5 * 0.5, while the plan entities below keep
    // the world values.
    EXPECT_EQ(Contents(out), " 1  0.000000 0.000000 5.000000 2.500000\n");
    // The counters hold the next free ids, after one line and two points. The number behind the
    // end point #2 is the pen.
    EXPECT_EQ(Plan_Line_Id, 2);
    EXPECT_EQ(Plan_Point_Id, 3);
    std::vector<std::string> e = Entities();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0], "-line @1 ( @1 0.000000 0.000000 ) #2 1 0 1 0.0");
    EXPECT_EQ(e[1], "-point @2 10.000000 5.000000");
}

TEST_F(Block, PlanYIsMirroredInAFlippedBlock)
{
    Open(0, 26, 15, 0, 1, 1);
    Open_Plan(0, 26, 15, 0, 1);
    Grafic_Line(1, 4, 2, 4);
    std::vector<std::string> e = Entities();
    // The plan has no flipped window, so y = 4 becomes 26 - 4 = 22.
    EXPECT_EQ(e[0], "-line @1 ( @1 1.000000 22.000000 ) #2 0 0 1 0.0");
    EXPECT_EQ(e[1], "-point @2 2.000000 22.000000");
}

TEST_F(Block, LineRelativeScalesOffsetsBySx)
{
    Open(0, 0, 10, 10, 2, 1);
    Open_Plan(0, 0, 10, 10, 1);
    // The last two arguments are the base point (3, 4), scaled by sx and sy to (6, 4). The offsets
    // (1, 1) and (-1, 2) are both scaled by sx = 2 in x and in y, which gives (8, 6) and (4, 8).
    // Nothing goes to the plan.
    Grafic_Line_Relative(1, 1, -1, 2, 3, 4);
    EXPECT_EQ(Contents(out), " 1  8.000000 6.000000 4.000000 8.000000\n");
    EXPECT_TRUE(Entities().empty());
}

TEST_F(Block, PolygonOutlineOpenAndClosed)
{
    double x[3] = {0, 1, 2}, y[3] = {0, 1, 0};
    Open(0, 0, 10, 10, 1, 1);
    // A negative count leaves the outline open: three points, two lines.
    Grafic_Polygon_Outline(-3, x, y);
    EXPECT_EQ(Block_Lines().size(), 2u);
    Open(0, 0, 10, 10, 1, 1);
    Grafic_Polygon_Outline(3, x, y);
    std::vector<std::string> l = Block_Lines();
    ASSERT_EQ(l.size(), 3u);
    // The closing line is drawn from the first point to the last, not the other way round.
    EXPECT_EQ(l[2], " 1  0.000000 0.000000 2.000000 0.000000");
    Open(0, 0, 10, 10, 1, 1);
    Grafic_Polygon_Outline(1, x, y);
    Grafic_Polygon_Outline(-1, x, y);
    Grafic_Polygon_Outline(3, nullptr, y);
    // INT_MIN has no positive counterpart in an int, so it cannot simply be negated like other
    // open counts. It draws nothing, as do a single point and a null array.
    Grafic_Polygon_Outline(INT_MIN, x, y);
    EXPECT_TRUE(Block_Lines().empty());
}

TEST_F(Block, FilledPolygonDependsOnFillModeNGonDoesNot)
{
    double x[3] = {0, 4, 0}, y[3] = {0, 0, 3};
    Open(0, 0, 10, 10, 1, 1);
    Grafic_Set_Fill_Mode(0);
    Grafic_Filled_Polygon(3, x, y);
    double e[4];
    Grafic_Get_Extent(&e[0], &e[1], &e[2], &e[3]);
    // With filling off, not even the extent grows.
    EXPECT_EQ(e[0], 1e100);
    EXPECT_EQ(Contents(out), "");
    // The n-gon is written whatever the fill mode, and its record ends with a blank after the last
    // number.
    Grafic_Filled_NGon(3, x, y);
    EXPECT_EQ(Contents(out), " 18 3 0.000000 0.000000 4.000000 0.000000 0.000000 3.000000 \n");
}

TEST_F(Block, FilledNGonPlanAreaHasEdgesWithFlag1)
{
    double x[3] = {0, 4, 0}, y[3] = {0, 0, 3};
    Open(0, 0, 10, 10, 1, 1);
    Open_Plan(0, 0, 10, 10, 1);
    Plan_Set_Filling(2);
    Grafic_Filled_NGon(3, x, y);
    std::vector<std::string> e = Entities();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0], "-area / 0 2");
    // The first edge carries the edge count. Each edge names its start and the id of the next
    // point, and the last one leads back to #1. The 1 before 0.0 distinguishes these edges from
    // those of a rectangle, which have 0 there.
    EXPECT_EQ(e[1], " 3 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0 )");
    EXPECT_EQ(e[2], " 0 ( @2 ( @2 4.000000 0.000000 ) #3 0 0 1 0.0 )");
    EXPECT_EQ(e[3], " 0 ( @3 ( @3 0.000000 3.000000 ) #1 0 0 1 0.0 )");
}

TEST_F(Block, NoAreasWithFillingMinusOneAndNoneForAnEmptyPolygon)
{
    double x[3] = {0, 4, 0}, y[3] = {0, 0, 3};
    Open(0, 0, 10, 10, 1, 1);
    Open_Plan(0, 0, 10, 10, 1);
    // Areas disappear from the plan, but lines are still written, as the single line below shows.
    Plan_Set_Filling(-1);
    Grafic_Filled_NGon(3, x, y);
    Grafic_Filled_Rectangle(0, 0, 1, 1);
    Grafic_Line(0, 0, 1, 1);
    Plan_Set_Filling(0);
    // In the plan an empty polygon gives no area even with a valid filling. The block still gets a
    // record, and a negative count is written there as 0.
    Grafic_Filled_NGon(0, x, y);
    Grafic_Filled_NGon(-2, x, y);
    std::vector<std::string> e = Entities();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].substr(0, 5), "-line");
    EXPECT_EQ(Block_Lines().back(), " 18 0 ");
}

TEST_F(Block, PolygonArraysComeBackUnchanged)
{
    double x[4] = {0.1, 4.3, 3.7, 0.2}, y[4] = {0.3, 0.1, 2.9, 3.3};
    Open(0, 0, 10, 10, 1.5, 0.5, 0.7);
    Open_Plan(0, 0, 10, 10, 1);
    Grafic_Filled_NGon(4, x, y);
    // Compared exactly with uneven scales and a turn, so even the rounding of converting the
    // arrays and back would show.
    EXPECT_EQ(x[1], 4.3);
    EXPECT_EQ(y[2], 2.9);
}

// Record 24 starts with the corner seen at the upper left of the window and ends with the opposite
// one. With y upwards that is the larger y, in a flipped window the smaller; with x reversed the
// larger x comes first.
TEST_F(Block, FilledRectangleCornersFollowWindowDirections)
{
    Open(0, 0, 10, 10, 2, 2);
    Grafic_Filled_Rectangle(0, 0, 4, 2);
    EXPECT_EQ(Contents(out), " 24  0.000000 4.000000 8.000000 0.000000\n");
    Open(0, 26, 15, 0, 1, 1);
    Grafic_Filled_Rectangle(0, 0, 4, 2);
    EXPECT_EQ(Contents(out), " 24  0.000000 0.000000 4.000000 2.000000\n");
    Open(15, 0, 0, 26, 1, 1);
    Grafic_Filled_Rectangle(0, 0, 4, 2);
    EXPECT_EQ(Contents(out), " 24  4.000000 2.000000 0.000000 0.000000\n");
}

TEST_F(Block, FilledRectanglePlanLastEdgeHasFourDecimals)
{
    Open(0, 0, 10, 10, 1, 1);
    Open_Plan(0, 0, 10, 10, 1);
    Grafic_Filled_Rectangle(0, 0, 4, 2);
    std::vector<std::string> e = Entities();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0], "-area / 0 0");
    EXPECT_EQ(e[1], " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )");
    EXPECT_EQ(e[2], " 0 ( @2 ( @2 0.000000 2.000000 ) #3 0 0 0 0.0 )");
    EXPECT_EQ(e[3], " 0 ( @3 ( @3 4.000000 2.000000 ) #4 0 0 0 0.0 )");
    // The last corner is written with four decimals, unlike the others, and the comparison is
    // exact.
    EXPECT_EQ(e[4], " 0 ( @4 ( @4 4.0000 0.0000 ) #1 0 0 0 0.0 )");
}

TEST_F(Block, RectangleWithHoleInsideAndTouching)
{
    Open(0, 0, 10, 10, 1, 1);
    Open_Plan(0, 0, 10, 10, 1);
    // The corners of the hole are given in reverse and put in order. The block cannot cut a hole,
    // so it draws the outer rectangle, switches to filling 0 and draws the hole on top.
    Grafic_Filled_Rectangle_With_Hole(0, 0, 4, 4, 3, 3, 1, 1);
    EXPECT_EQ(Contents(out), " 24  0.000000 4.000000 4.000000 0.000000\n 20  0\n"
                             " 24  1.000000 3.000000 3.000000 1.000000\n");
    // This hole touches the left side, so it is not drawn: the block gains only the rectangle and
    // the filling line, 3 + 2 = 5 lines.
    Grafic_Filled_Rectangle_With_Hole(0, 0, 4, 4, 0, 1, 3, 3);
    std::vector<std::string> l = Block_Lines();
    EXPECT_EQ(l.size(), 5u);
    EXPECT_EQ(l.back(), " 20  0");
    std::vector<std::string> e = Entities();
    // One area with a hole is 1 + 4 + 4 entities, and the area without one is 1 + 4, so 14 in all.
    ASSERT_EQ(e.size(), 14u);
    EXPECT_EQ(e[0], "-area / 1 0");
    EXPECT_EQ(e[5], " 4 0 ( @5 ( @5 1.000000 1.000000 ) #6 0 0 0 0.0 )");
    EXPECT_EQ(e[8], " 0 ( @8 ( @8 3.000000 1.000000 ) #5 0 0 0 0.0 )");
    EXPECT_EQ(e[9], "-area / 0 0");
}

TEST_F(Block, RectangleOutlinesAndCentredRectangles)
{
    Open(0, 0, 10, 10, 1, 1);
    // Centre (2, 2), width 2 and height 1 give the corners (1, 1.5) and (3, 2.5).
    Grafic_Rectangle_Outline_Centred(2, 2, 2, 1);
    Grafic_Filled_Rectangle_Centred(2, 2, 2, 1);
    std::vector<std::string> l = Block_Lines();
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0], " 1  1.000000 1.500000 1.000000 2.500000");
    EXPECT_EQ(l[3], " 1  3.000000 1.500000 1.000000 1.500000");
    EXPECT_EQ(l[4], " 24  1.000000 2.500000 3.000000 1.500000");
}

TEST_F(Block, ThickLineIsABandAroundTheSegment)
{
    Open(0, 0, 10, 10, 1, 1);
    // Width 2 puts the long sides 1 to each side of the segment. The last argument 1 adds an
    // outline of four lines to the filled band; with 0 and fill mode off nothing is left to draw.
    Grafic_Thick_Line(0, 0, 4, 0, 2, 1);
    std::vector<std::string> l = Block_Lines();
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0], " 18 4 0.000000 -1.000000 4.000000 -1.000000 4.000000 1.000000"
                    " 0.000000 1.000000 ");
    Open(0, 0, 10, 10, 1, 1);
    Grafic_Set_Fill_Mode(0);
    Grafic_Thick_Line(0, 0, 4, 0, 2, 0);
    EXPECT_TRUE(Block_Lines().empty());
}

TEST_F(Block, ArrowIsAGroupOfShaftAndTwoBarbs)
{
    Open(0, 0, 10, 10, 1, 1);
    // The tip is the first point. The barbs reach back 1 along the shaft and 0.25 to each side,
    // half of the width 0.5.
    Grafic_Arrow(0, 0, 10, 0, 1, 0.5);
    std::vector<std::string> l = Block_Lines();
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0], " 30");
    // The shaft's end prints a negative zero, which the exact comparison includes.
    EXPECT_EQ(l[1], " 1  0.000000 0.000000 10.000000 -0.000000");
    EXPECT_EQ(l[2], " 1  0.000000 0.000000 1.000000 0.250000");
    EXPECT_EQ(l[3], " 1  0.000000 0.000000 1.000000 -0.250000");
    EXPECT_EQ(l[4], " 31");
}

TEST_F(Block, AreaWithPolygonalAndCircularHoles)
{
    double x[4] = {0, 10, 10, 0}, y[4] = {0, 0, 10, 10};
    int counts[1] = {3};
    double hx[3] = {1, 2, 1}, hy[3] = {1, 1, 2};
    // A circular hole is given by its centre and area: an area of pi means radius 1, so its
    // polygon starts at (6, 5).
    double cx[1] = {5}, cy[1] = {5}, area[1] = {M_PI};
    Open(0, 0, 10, 10, 1, 1);
    Open_Plan(0, 0, 10, 10, 1);
    Grafic_Filled_Area_With_Holes(4, x, y, 1, counts, hx, hy, 1, cx, cy, area);
    std::vector<std::string> l = Block_Lines();
    // The outer polygon, filling 0, then the triangle and the circle drawn over it as holes.
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[1], " 20  0");
    EXPECT_EQ(l[2], " 18 3 1.000000 1.000000 2.000000 1.000000 1.000000 2.000000 ");
    EXPECT_EQ(l[3].substr(0, 25), " 18 32 6.000000 5.000000 ");
    EXPECT_EQ(l[3].back(), '0');
    std::vector<std::string> e = Entities();
    // The area line, four outer edges, three of the triangle and two for the circle. The ids run
    // on through all of them, so the triangle starts at 5 and the circle at 8.
    ASSERT_EQ(e.size(), 1u + 4 + 3 + 2);
    EXPECT_EQ(e[0], "-area / 2 0");
    EXPECT_EQ(e[1], " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )");
    EXPECT_EQ(e[5], " 3 0 ( @5 ( @5 1.000000 1.000000 ) #6 0 0 0 0.0 )");
    EXPECT_EQ(e[8], " 2 0 ( @8 ( @8 5.000000 6.000000 ) #9 0 0 0 1.000000 )");
    EXPECT_EQ(e[9], " 0 ( @9 ( @9 5.000000 4.000000 ) #8 0 0 0 1.000000 )");
}

TEST_F(Block, ComparatorsSortBothWays)
{
    double v[4] = {2, 5, 1, 5};
    qsort(v, 4, sizeof(double), Compare_Doubles_Descending);
    EXPECT_EQ(v[0], 5);
    EXPECT_EQ(v[3], 1);
    qsort(v, 4, sizeof(double), Compare_Doubles_Ascending);
    EXPECT_EQ(v[0], 1);
    double pairs[3][2] = {{1, 9}, {2, 3}, {3, 6}};
    // Whole rows of two values are moved but compared by the second alone: 3 is the smallest, so
    // {2, 3} comes first; descending, 9 brings {1, 9} to the front.
    qsort(pairs, 3, sizeof pairs[0], Compare_Second_Ascending);
    EXPECT_EQ(pairs[0][0], 2);
    qsort(pairs, 3, sizeof pairs[0], Compare_Second_Descending);
    EXPECT_EQ(pairs[0][0], 1);
}

}  // namespace
