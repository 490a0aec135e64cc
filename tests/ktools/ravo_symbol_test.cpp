// Drawing symbols: level marks and supports, axis arrow, arrow dimension and
// section line, the bar label, arrows, load symbols, leader labels, detail
// symbols and the hatched band, with the worked values of their designs, the
// mirrored blocks, fill mode off and degenerate input.
#include "ktools/ravo_arrows.h"
#include "ktools/ravo_band.h"
#include "ktools/ravo_bar.h"
#include "ktools/ravo_detail.h"
#include "ktools/ravo_leader.h"
#include "ktools/ravo_loads.h"
#include "ktools/ravo_marks.h"
#include "ktools/ravo_section.h"

#include "ktools/koliplan.h"
#include "ktools/koliplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/kx_test_support.h"
#include "tests/ktools/ktools_fixture.h"
#include "tests/ktools/ravo_checks.h"

namespace {

using kxtest::Contents;
using ravo_test::Count;
using ravo_test::Has_Segment;
using ravo_test::Numbers;
using ravo_test::Polygon;
using ravo_test::Quoted;
using ravo_test::Segment;
using ravo_test::Segments;
using ravo_test::Texts;
using ravo_test::With_Prefix;

// Fixture shared by the symbol tests. Each test starts with an open, empty block with equal scales
// in x and y, whose lines the helpers read back from out. No plan file is opened here, so tests
// that look at plan entities call Open_Plan themselves.
class Symbols : public ktools_test::PlotTest {
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // Open would run on a fixture that was not set up.
        if (HasFatalFailure()) return;
        Open(-20, -20, 20, 20, 1, 1, 0);
    }
    // Opens a block whose y axis runs downward and drops its head.
    void Open_Flipped() { Open(-20, 20, 20, -20, 1, 1, 0); }
    // Gives the corners of the first filled polygon in drawing order, or an empty list when there
    // is none. Callers have to assert the size before they index the result.
    std::vector<std::pair<double, double>> First_Polygon()
    {
        std::vector<std::string> p = With_Prefix(out, " 18 ");
        return p.empty() ? std::vector<std::pair<double, double>>() : Polygon(p[0]);
    }
};

// Compares with a tolerance because the block file holds six decimals: rounding alone shifts a
// coordinate by up to 5e-7, which 2e-6 covers.
bool Near(std::pair<double, double> p, double x, double y)
{
    return std::fabs(p.first - x) < 2e-6 && std::fabs(p.second - y) < 2e-6;
}

// ---------------------------------------------------------------------------
// Level marks and supports
// ---------------------------------------------------------------------------

TEST_F(Symbols, LevelMarkTrianglePointsDownOnPaperInBothBlocks)
{
    // The tip stands on the level point and the base lies 0.22 above it, so the leg checked next
    // runs from (0, 0) to (0.16, 0.22).
    Grafic_Level_Mark(0, 0, 2, "+1.00", "OK", 7, 1);
    std::vector<Segment> up = Segments(out);
    EXPECT_TRUE(Has_Segment(up, 0, 0, 0.16, 0.22));
    EXPECT_TRUE(Has_Segment(up, -0.17, 0, 2, 0));   // the level line
    EXPECT_NE(Contents(out).find(" 20  7\n"), std::string::npos);
    std::vector<std::string> texts = With_Prefix(out, " 3 ");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], " 3 -0.140000 0.330000 «+1.00»");
    EXPECT_EQ(texts[1], " 3 0.250000 0.100000 «OK»");
    // Opening again starts the output afresh, so index 0 below is a text of the flipped block and
    // not one left from the upright one.
    Open_Flipped();
    Grafic_Level_Mark(0, 0, 2, "+1.00", "OK", 7, 1);
    std::vector<Segment> down = Segments(out);
    // The base lies at -0.22 in a block whose y runs downward: above on paper.
    EXPECT_TRUE(Has_Segment(down, 0, 0, 0.16, -0.22));
    // The offset from the level point changes its sign with the y axis, 0.33 becoming -0.33, while
    // the x offset stays -0.14.
    EXPECT_EQ(With_Prefix(out, " 3 ")[0], " 3 -0.140000 -0.330000 «+1.00»");
    EXPECT_EQ(With_Prefix(out, " 14 ")[0], " 14 0.000000 0");
}

TEST_F(Symbols, LevelMarkWritesItsStyleLinesInOrder)
{
    Grafic_Level_Mark(0, 0, 2, "a", "b", 7, 2);
    std::string s = Contents(out);
    // The three expected lines have 4, 12 and 7 characters, 23 in all. Comparing the start of the
    // file, not searching in it, also proves that nothing is written before them.
    EXPECT_EQ(s.substr(0, 23), " 30\n 6 0.070000\n 20  7\n");
    EXPECT_NE(s.find(" 13 0.400000\n 8 0\n 6 0.040000\n 16 0.100000\n"), std::string::npos);
}

TEST_F(Symbols, LevelTriangleFillingFollowsFlagAndMode)
{
    // Flag 0 gives filling 0 and flag 1 filling 64. The searched string spans two lines, so the
    // filling must stand directly before its polygon.
    Grafic_Level_Triangle(0, 0, "a", 0, 1);
    EXPECT_NE(Contents(out).find(" 20  0\n 18 3 "), std::string::npos);
    // Without clearing, the searches that follow could be satisfied by lines of the previous call.
    Clear();
    Grafic_Level_Triangle(0, 0, "a", 1, 1);
    EXPECT_NE(Contents(out).find(" 20  64\n 18 3 "), std::string::npos);
    Clear();
    // With fill mode off the polygon record disappears even though the flag is 1. The triangle is
    // then drawn as its three sides, with filling 0.
    Grafic_Set_Fill_Mode(0);
    Grafic_Level_Triangle(0, 0, "a", 1, 1);
    EXPECT_EQ(With_Prefix(out, " 18 ").size(), 0u);
    EXPECT_EQ(Segments(out).size(), 3u);
    EXPECT_NE(Contents(out).find(" 20  0\n"), std::string::npos);
}

TEST_F(Symbols, WaterLevelNestsTheTriangleAndDrawsTwoLinesBelow)
{
    Grafic_Water_Level(0, 0, "W", 1);
    std::string s = Contents(out);
    // Two group starts in a row: the symbol opens its own group and the level triangle opens
    // another one inside it.
    EXPECT_EQ(s.substr(0, 8), " 30\n 30\n");
    std::vector<Segment> lines = Segments(out);
    EXPECT_TRUE(Has_Segment(lines, -0.16, -0.08, 0.16, -0.08));
    EXPECT_TRUE(Has_Segment(lines, -0.1, -0.16, 0.1, -0.16));
}

TEST_F(Symbols, SupportTurnsClockwiseAndDrawsRollerBeforeHinge)
{
    // Unturned and without hinge or roller. The base corner lies 0.08 to the right of the support
    // point (1, 1) and 0.15 below it, hence (1.08, 0.85).
    Grafic_Support(1, 1, 0, 3, 0, 0, 1);
    std::vector<std::pair<double, double>> head = First_Polygon();
    ASSERT_EQ(head.size(), 3u);
    EXPECT_TRUE(Near(head[1], 1.08, 0.85));
    Clear();
    // The fifth argument switches the hinge on and the sixth the roller. The angle is in degrees,
    // unlike the radians of the arrows.
    Grafic_Support(1, 1, 90, 3, 1, 1, 1);
    head = First_Polygon();
    ASSERT_EQ(head.size(), 3u);
    EXPECT_TRUE(Near(head[0], 1, 1));
    // (0.08, -0.15) a quarter turn clockwise: (-0.15, -0.08).
    EXPECT_TRUE(Near(head[1], 0.85, 0.92));
    std::string s = Contents(out);
    size_t roller = s.find(" 1  0.810000 0.920000 0.810000 1.080000\n");
    size_t hinge = s.find(" 20  0\n");
    ASSERT_NE(roller, std::string::npos);
    ASSERT_NE(hinge, std::string::npos);
    // The position in the file is the drawing order, so comparing the two offsets tells which part
    // is drawn first. The asserts above keep a failed search from passing as a very large offset.
    EXPECT_LT(roller, hinge);
    EXPECT_EQ(Count(s, " 18 32 "), 1u);
}

TEST_F(Symbols, SupportRollerLineStaysBelowTheBaseOnPaper)
{
    Open_Flipped();
    Grafic_Support(0, 0, 0, 3, 0, 1, 1);
    // Base 0.15 below the point on paper (+0.15 in a downward block), the
    // roller line 0.04 further.
    std::vector<Segment> lines = Segments(out);
    EXPECT_TRUE(Has_Segment(lines, 0.08, 0.19, -0.08, 0.19));
}

TEST_F(Symbols, SupportHatchIsABaseAndSixStrokes)
{
    Grafic_Support_Hatch(0, 0, 0, 1);
    std::vector<Segment> lines = Segments(out);
    // One base line and six strokes. The base is 0.3 long, so the step d between strokes is 0.05
    // and six steps from -0.15 reach the other end at 0.15.
    ASSERT_EQ(lines.size(), 7u);
    // A list with a single segment pins the drawing order as well as the coordinates, where a
    // search in all lines would accept any position.
    EXPECT_TRUE(Has_Segment({lines[0]}, 0.15, 0, -0.15, 0));
    // The last stroke from p4 + 6 d = p1 to p3 + 5 d.
    EXPECT_TRUE(Has_Segment({lines[6]}, 0.15, 0, 0.1, 0.1));
    EXPECT_NE(Contents(out).find(" 6 0.015000\n 1  "), std::string::npos);
}

// ---------------------------------------------------------------------------
// Axis arrow, arrow dimension, section line
// ---------------------------------------------------------------------------

TEST_F(Symbols, AxisArrowLengthFollowsTheScaleOfItsDirection)
{
    // The y scale is twice the x scale, and a paper length is the block length divided by the
    // scale. At 45 degrees the length 1 is divided by the y scale: 0.5 on paper, or 0.353553 in
    // each direction. Back in block units x stays 0.353553 and y doubles to 0.707107.
    struct {
        double angle, tip_x, tip_y;   // tip in block units
    } cases[] = {{0, 1, 0}, {M_PI / 2, 0, 1}, {M_PI / 4, 0.353553, 0.707107}};
    for (auto& c : cases) {
        // The block is reopened in each pass so that First_Polygon finds the head of this case and
        // not that of the first one.
        Open(-20, -20, 20, 20, 1, 2, 0);
        Grafic_Axis_Arrow(0, 0, 1, c.angle, "x");
        std::vector<std::pair<double, double>> head = First_Polygon();
        ASSERT_EQ(head.size(), 3u);
        EXPECT_TRUE(Near(head[0], c.tip_x, c.tip_y)) << c.angle;
    }
}

TEST_F(Symbols, AxisArrowWithoutFillModeIsShaftLabelAndTick)
{
    Grafic_Set_Fill_Mode(0);
    Grafic_Axis_Arrow(0, 0, 1, 0, "x");
    EXPECT_EQ(With_Prefix(out, " 18 ").size(), 0u);
    std::vector<Segment> lines = Segments(out);
    ASSERT_EQ(lines.size(), 2u);
    // The shaft still stops at 0.9, short of the tip at 1, although the head that would fill the
    // rest is left out.
    EXPECT_TRUE(Has_Segment(lines, 0, 0, 0.9, 0));
    EXPECT_TRUE(Has_Segment(lines, 0, -0.1, 0, 0.1));
    // The label is centred 0.2 beyond the tip, at 1 + 0.2.
    EXPECT_EQ(With_Prefix(out, " 10 ")[0], " 10 1.200000 0.000000 1.200000 0.000000 210 «x»");
}

TEST_F(Symbols, ArrowDimensionBreaksItsLineForALoneSecondText)
{
    // With an empty first text the second one stands on the line itself. Two characters open a gap
    // of 0.125 to each side of the middle at 2, so the halves end at 1.875 and 2.125.
    Grafic_Arrow_Dimension(0, 0, 4, 0, "", "ab");
    std::vector<Segment> lines = Segments(out);
    EXPECT_TRUE(Has_Segment(lines, 0, 0, 1.875, 0));   // gap 2 * 0.0625
    EXPECT_TRUE(Has_Segment(lines, 2.125, 0, 4, 0));
    std::vector<std::string> texts = With_Prefix(out, " 10 ");
    ASSERT_EQ(texts.size(), 2u);
    // The empty first text is still written as a record, so the second text keeps index 1 in both
    // calls.
    EXPECT_EQ(texts[0], " 10 2.000000 0.200000 2.000000 0.200000 210 «»");
    EXPECT_EQ(texts[1], " 10 2.000000 0.000000 2.000000 0.000000 210 «ab»");
    Clear();
    Grafic_Arrow_Dimension(0, 0, 4, 0, "l", "ab");
    lines = Segments(out);
    // With both texts given the gap closes: the two halves meet at 2, and the second text moves
    // 0.2 below the line.
    EXPECT_TRUE(Has_Segment(lines, 0, 0, 2, 0));
    EXPECT_EQ(With_Prefix(out, " 10 ")[1], " 10 2.000000 -0.200000 2.000000 -0.200000 210 «ab»");
    // Open heads at 18 degrees, 0.35 long.
    EXPECT_TRUE(Has_Segment(lines, 0.35 * cos(M_PI / 10), 0.35 * sin(M_PI / 10), 0, 0));
}

TEST_F(Symbols, SectionLineWithOneLabelledEnd)
{
    // A null text leaves out the whole end, leg and head included, so only the section line and
    // one leg remain. The leg is twice the depth long, 2 * 0.5 = 1.
    Grafic_Section_Line(0, 0, 4, 0, 0.5, nullptr, "A");
    std::string s = Contents(out);
    EXPECT_NE(s.find(" 38 4 0.2 0.07 0.008 0.07 0\n"), std::string::npos);
    std::vector<Segment> lines = Segments(out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(Has_Segment(lines, 0, 0, 4, 0));
    EXPECT_TRUE(Has_Segment(lines, 4, 0, 4, 1));
    std::vector<std::pair<double, double>> head = First_Polygon();
    ASSERT_EQ(head.size(), 3u);
    EXPECT_TRUE(Near(head[0], 4, 1));
    // Equilateral, the base 0.26 * sin 60 below the tip, toward the line.
    EXPECT_NEAR(head[1].second, 1 - 0.26 * sin(M_PI / 3), 2e-6);
    EXPECT_EQ(Texts(out), std::vector<std::string>{"A"});
    // Numbers leaves out the record number, so index 1 is the y of the text. It stands 1.5 *
    // 0.0926 = 0.1389 beyond the tip at y = 1.
    EXPECT_NEAR(Numbers(With_Prefix(out, " 10 ")[0])[1], 1 + 1.5 * 0.09259259259259259, 2e-6);
}

TEST_F(Symbols, SectionLineWithNegativeDepthTurnsToTheRight)
{
    // Going from (0, 0) to (4, 0), negative y is the right-hand side. The first leg is drawn from
    // its tip to the line and the second from the line to its tip.
    Grafic_Section_Line(0, 0, 4, 0, -0.5, "A", "A");
    std::vector<Segment> lines = Segments(out);
    EXPECT_TRUE(Has_Segment(lines, 0, -1, 0, 0));
    EXPECT_TRUE(Has_Segment(lines, 4, 0, 4, -1));
    std::vector<std::string> heads = With_Prefix(out, " 18 ");
    ASSERT_EQ(heads.size(), 2u);
    // The heads still point away from the line: their bases lie above the tips.
    EXPECT_GT(Polygon(heads[0])[1].second, -1.0);
    // The text also moves to the far side of the tip, below -1.
    EXPECT_LT(Numbers(With_Prefix(out, " 10 ")[0])[1], -1.0);
}

// ---------------------------------------------------------------------------
// Bar label
// ---------------------------------------------------------------------------

TEST_F(Symbols, BarLabelNeedsFiveUnitsOfLength)
{
    // Below the limit nothing is written, not even an empty group, so the next call needs no Clear
    // before it.
    Grafic_Bar_Label(0, 0, 4.9, 0, 0.1, 2, 2, 15, 7.54, 0.03, 2, 0);
    EXPECT_EQ(Contents(out), "");
    // The base is sloping, with a length of exactly sqrt(9 + 16) = 5. This shows that the limit
    // itself is accepted and that the true length counts, not the extent in x.
    Grafic_Bar_Label(0, 0, 3, 4, 0.1, 2, 2, 15, 7.54, 0.03, 2, 0);
    EXPECT_NE(Contents(out), "");
}

TEST_F(Symbols, BarLabelTextsOfTheWorkedLayer)
{
    // The cover 0.03 is printed in centimetres as C=3cm and the spacing 15 with one decimal. The
    // last argument 0 means no position number, so the steel name stands alone.
    Grafic_Bar_Label(0, 0, 10, 0, 0.1, 2, 2, 15, 7.54, 0.03, 2, 0);
    std::vector<std::string> texts = Texts(out);
    EXPECT_EQ(texts,
              (std::vector<std::string>{" 7.54 cm²", "   12/15.0", "C=3cm V=2", "BSt 500S"}));
    std::string s = Contents(out);
    EXPECT_NE(s.find(" 27 4.2 0.6 %FONT%\\DURCHM.OCM\n"), std::string::npos);
    EXPECT_NE(s.find(" 13 0.210000\n 8 6\n"), std::string::npos);
    EXPECT_NE(s.find(" 13 0.180000\n"), std::string::npos);
    // Cross lines 6 h left and 4.4 h right of the direction.
    EXPECT_TRUE(Has_Segment(Segments(out), 0, 0.6, 0, -0.44));
    Clear();
    // A position number other than zero is appended to the steel name, which index 0 makes BSt
    // 220/340.
    Grafic_Bar_Label(0, 0, 10, 0, 0.1, 0, 9, 10, 1, 0.05, 1, 4);
    EXPECT_EQ(Texts(out).back(), "BSt 220/340 Nr. 4");
}

TEST_F(Symbols, BarLabelOutsideItsTablesSaysSo)
{
    // Google Test allows one capture of stderr at a time, so each start needs its
    // GetCapturedStderr before the next one.
    testing::internal::CaptureStderr();
    // The calls go one past the end of each index in turn, 3 in the sixth argument and 10 in the
    // seventh, then below zero in both. Two bad indices in one call still give a single message.
    Grafic_Bar_Label(0, 0, 10, 0, 0.1, 3, 2, 15, 7.54, 0.03, 2, 0);
    Grafic_Bar_Label(0, 0, 10, 0, 0.1, 2, 10, 15, 7.54, 0.03, 2, 0);
    Grafic_Bar_Label(0, 0, 10, 0, 0.1, -1, -1, 15, 7.54, 0.03, 2, 0);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Contents(out), "");
    EXPECT_EQ(Count(said, "Bewehrungsbeschriftung"), 3u);
}

// ---------------------------------------------------------------------------
// Arrows
// ---------------------------------------------------------------------------

TEST_F(Symbols, OpenArrowIsThreeLinesFromTheTip)
{
    // The tip is the given point and angle 0 points along +x, so the tail lies at 10 - 3 = 7. The
    // head is 1 long and 0.6 wide, which puts its ends at x = 9 and 0.3 to either side.
    Grafic_Arrow_At(10, 20, 0, 3, 1, 0.6, 0);
    std::vector<Segment> lines = Segments(out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(Has_Segment({lines[0]}, 10, 20, 7, 20));
    EXPECT_TRUE(Has_Segment({lines[1]}, 10, 20, 9, 19.7));
    EXPECT_TRUE(Has_Segment({lines[2]}, 10, 20, 9, 20.3));
}

TEST_F(Symbols, HeadTypes)
{
    // A closed head takes up the space from 10 to 9, so the shaft starts at the head's base and
    // not at the tip as with the open one.
    Grafic_Arrow_At(10, 20, 0, 3, 1, 0.6, 1);
    EXPECT_EQ(Segments(out).size(), 4u);   // shaft and the closed outline
    EXPECT_TRUE(Has_Segment(Segments(out), 9, 20, 7, 20));
    Clear();
    // A filled head vanishes without fill mode, while the shaft keeps the length it has with a
    // head.
    Grafic_Set_Fill_Mode(0);
    Grafic_Arrow_At(10, 20, 0, 3, 1, 0.6, 2);
    EXPECT_EQ(Contents(out), " 30\n 20  0\n 1  9.000000 20.000000 7.000000 20.000000\n 31\n");
    Clear();
    // An unknown head type draws neither shaft nor head but leaves a balanced, empty group.
    Grafic_Arrow_At(10, 20, 0, 3, 1, 0.6, 5);
    EXPECT_EQ(Contents(out), " 30\n 31\n");
    Clear();
    // The label does not depend on the head type: it is written at its place beyond the tail at 7
    // even when no arrow is drawn.
    Grafic_Arrow_Labelled(10, 20, 0, 3, 1, 0.6, 5, 0.2, "P");
    EXPECT_EQ(Contents(out), " 30\n 13 0.200000\n 8 6\n 14 0.000000 0\n"
                             " 10 6.400000 20.000000 6.400000 20.000000 212 «P»\n 31\n");
}

TEST_F(Symbols, BetweenTwoPointsPointsAtTheFirst)
{
    // The arrow points from the second point to the first, here downward. The head ends therefore
    // lie 0.5 above the tip and 0.1 to the side.
    Grafic_Arrow_Between(0, 0, 0, 2, 0.5, 0.2, 0);
    EXPECT_TRUE(Has_Segment(Segments(out), 0, 0, 0, 2));
    EXPECT_TRUE(Has_Segment(Segments(out), 0, 0, 0.1, 0.5));
}

TEST_F(Symbols, LabelStandsClearOfTheTail)
{
    // The code changes at the odd multiples of 45 degrees, and the boundary cases show that a
    // boundary belongs to the sector starting there: pi/4 gives 226 and 7 pi/4 gives 212. Angles
    // outside a full turn are reduced first: 7 is 0.717, just under pi/4, and -0.5 is 5.783, so
    // both give 212.
    struct {
        double angle;
        int    code;
    } cases[] = {{0, 212},         {-0.5, 212},        {7, 212},          {M_PI / 2, 226},
                 {M_PI, 209},      {3 * M_PI / 2, 202}, {M_PI / 4, 226},   {7 * M_PI / 4, 212}};
    for (auto& c : cases) {
        Clear();
        Grafic_Arrow_Labelled(0, 0, c.angle, 1, 0.2, 0.1, 0, 0.2, "P");
        std::vector<double> v = Numbers(With_Prefix(out, " 10 ")[0]);
        EXPECT_EQ((int)v[4], c.code) << c.angle;
    }
    // An arrow pointing up has its label below the tail.
    Clear();
    // The tip is at the origin and the arrow is 1 long, so the tail is at y = -1 and the label
    // another 0.1 lower.
    Grafic_Arrow_Labelled(0, 0, M_PI / 2, 1, 0.2, 0.1, 0, 0.2, "P");
    EXPECT_NEAR(Numbers(With_Prefix(out, " 10 ")[0])[1], -1.1, 2e-6);
}

TEST_F(Symbols, ArcArrowOfTheWorkedAngles)
{
    Grafic_Arc_Arrow(0, 0, 2, 0.5, 2.0, 0.4, 0.2, 0, 0.2, "M");
    std::vector<Segment> lines = Segments(out);
    ASSERT_FALSE(lines.empty());
    // The arc starts at 28.648 degrees on the radius 2 and runs to the grid
    // angle 6 pi / 32 (33.75 degrees).
    EXPECT_TRUE(Has_Segment({lines[0]}, 2 * cos(0.5), 2 * sin(0.5), 2 * cos(6 * M_PI / 32),
                            2 * sin(6 * M_PI / 32)));
    // The arrow's head base lies on the arc's end, its tip 0.4 further on the tangent.
    double ex = 2 * cos(2.0), ey = 2 * sin(2.0), t = 2.0 + M_PI / 2;
    EXPECT_TRUE(Has_Segment(lines, ex + 0.4 * cos(t), ey + 0.4 * sin(t), ex, ey));
    Clear();
    // A negative radius reflects the arc's end through the centre, giving (-ex, -ey), but the
    // tangent keeps its direction t. The head offset is therefore added with the same sign as
    // before.
    Grafic_Arc_Arrow(0, 0, -2, 0.5, 2.0, 0.4, 0.2, 0, 0.2, "M");
    EXPECT_TRUE(Has_Segment(Segments(out), -ex + 0.4 * cos(t), -ey + 0.4 * sin(t), -ex, -ey));
}

// ---------------------------------------------------------------------------
// Load symbols
// ---------------------------------------------------------------------------

TEST_F(Symbols, PointLoadVertical)
{
    Grafic_Point_Load_Vertical(0, 0, 1, "F");
    // The whole group is compared, so an added or reordered style line also fails here. The shaft
    // begins at 0.15, where the head ends, and the label stands 0.225 above the tail at 1.
    EXPECT_EQ(Contents(out),
              " 30\n 4 2\n 38 0   0\n 20  55\n"
              " 1  0.000000 0.150000 0.000000 1.000000\n"
              " 18 3 0.000000 0.000000 0.075000 0.150000 -0.075000 0.150000 \n"
              " 13 0.220000\n 8 6\n 14 0.000000 0\n"
              " 10 0.000000 1.225000 0.000000 1.225000 210 «F»\n 31\n");
    Clear();
    Grafic_Set_Fill_Mode(0);
    // The horizontal load comes from the right along x. Without fill mode the head is missing, but
    // the shaft keeps its start at 0.15.
    Grafic_Point_Load_Horizontal(0, 0, 1, "F");
    EXPECT_EQ(With_Prefix(out, " 18 ").size(), 0u);
    EXPECT_NE(Contents(out).find(" 20  0\n 1  0.150000 0.000000 1.000000 0.000000\n"),
              std::string::npos);
    EXPECT_EQ(Numbers(With_Prefix(out, " 10 ")[0])[4], 226);
}

TEST_F(Symbols, PointLoadInADownwardBlockStandsBelowThePoint)
{
    Open_Flipped();
    Grafic_Point_Load_Vertical(0, 0, 1, "F");
    // The y axis runs downward here, so the negative values lie higher on paper: the load still
    // comes from above, as in the upright block.
    EXPECT_TRUE(Has_Segment(Segments(out), 0, -0.15, 0, -1));
    EXPECT_NEAR(Numbers(With_Prefix(out, " 10 ")[0])[1], -1.225, 2e-6);
}

TEST_F(Symbols, UniformLineLoad)
{
    Grafic_Line_Load_Uniform(1, 0, 3, 0, 1, 0.2, "q");
    std::vector<std::string> heads = With_Prefix(out, " 18 ");
    ASSERT_EQ(heads.size(), 11u);
    // Eleven arrows divide the base of length 2 into ten steps of 0.2, with one arrow on each end.
    for (int i = 0; i <= 10; i++) EXPECT_TRUE(Near(Polygon(heads[i])[0], 1 + 0.2 * i, 0)) << i;
    std::vector<Segment> lines = Segments(out);
    EXPECT_TRUE(Has_Segment(lines, 1, 0, 3, 0));
    EXPECT_TRUE(Has_Segment(lines, 1, 1, 3, 1));
    // Label box 1.3 th high and 0.75 th per character wide about (2, 0.5).
    EXPECT_EQ(With_Prefix(out, " 24  ")[0], " 24  1.925000 0.630000 2.075000 0.370000");
    EXPECT_EQ(With_Prefix(out, " 10 ").back(), " 10 2.000000 0.500000 2.000000 0.500000 210 «q»");
    Clear();
    // Ends given from right to left are not exchanged: the same base then gets 3 arrows, not 11.
    Grafic_Line_Load_Uniform(3, 0, 1, 0, 1, 0.2, "q");
    EXPECT_EQ(With_Prefix(out, " 18 ").size(), 3u);
}

TEST_F(Symbols, TrapezoidLineLoad)
{
    // The height grows from 1 to 2 over five steps of 2, so arrow i stands at x = 2 i and is 1 +
    // 0.2 i high. The head takes 0.15 of that height, so it grows along the load from 0.15 to 0.3.
    Grafic_Line_Load_Trapezoid(0, 0, 10, 0, 1, 2, 0.2, "q");
    std::vector<std::string> heads = With_Prefix(out, " 18 ");
    ASSERT_EQ(heads.size(), 6u);
    std::vector<Segment> lines = Segments(out);
    for (int i = 0; i <= 5; i++) {
        EXPECT_TRUE(Near(Polygon(heads[i])[0], 2 * i, 0)) << i;
        EXPECT_TRUE(Has_Segment(lines, 2 * i, 0.15 * (1 + 0.2 * i), 2 * i, 1 + 0.2 * i)) << i;
    }
    EXPECT_TRUE(Has_Segment(lines, 0, 1, 10, 2));
    EXPECT_EQ(With_Prefix(out, " 10 ").back(), " 10 5.000000 1.100000 5.000000 1.100000 210 «q»");
}

TEST_F(Symbols, TrapezoidLoadOffTheAxisStandsOnItsLoadLine)
{
    // The load heights are added to the sloping base: 1 + 1 = 2 at the start and 3 + 2 = 5 at the
    // end. The third arrow, at x = 4, touches the base at 1 + 4 * 0.2 = 1.8.
    Grafic_Line_Load_Trapezoid(0, 1, 10, 3, 1, 2, 0.2, "q");
    std::vector<Segment> lines = Segments(out);
    EXPECT_TRUE(Has_Segment(lines, 0, 1, 10, 3));   // base
    EXPECT_TRUE(Has_Segment(lines, 0, 2, 10, 5));   // top through the tails
    std::vector<std::string> heads = With_Prefix(out, " 18 ");
    ASSERT_EQ(heads.size(), 6u);
    EXPECT_TRUE(Near(Polygon(heads[2])[0], 4, 1.8));
    EXPECT_EQ(With_Prefix(out, " 10 ").back(), " 10 5.000000 3.100000 5.000000 3.100000 210 «q»");
}

TEST_F(Symbols, LineLoadsWithoutXExtentOrOfNoNumberAreLeftOutAndTold)
{
    testing::internal::CaptureStderr();
    // An extent of 0.000005 in x counts as none, however long the base is in y. The later calls
    // cover a NaN height and a coordinate that is finite but far too large.
    Grafic_Line_Load_Uniform(0, 0, 0.000005, 3, 1, 0.2, "q");
    Grafic_Line_Load_Trapezoid(0, 0, 0, 3, 1, 2, 0.2, "q");
    Grafic_Line_Load_Trapezoid(0, 0, 10, 0, 1, std::nan(""), 0.2, "q");
    Grafic_Line_Load_Uniform(0, 0, 1e300, 0, 1, 0.2, "q");
    std::string said = testing::internal::GetCapturedStderr();
    // The refused loads leave no trace in the block, not even an empty group.
    EXPECT_EQ(Contents(out), "");
    EXPECT_EQ(Count(said, "Streckenlast"), 2u);
    EXPECT_EQ(Count(said, "Trapezlast"), 2u);
}

// ---------------------------------------------------------------------------
// Leader labels
// ---------------------------------------------------------------------------

TEST_F(Symbols, LeaderRunsToTheNearerEndOfItsShelf)
{
    // The shelf is one text height per character plus one more, (3 + 1) * 0.3 = 1.2, and so ends
    // at 6.2. The text stands 0.6 heights in from the end and 0.2 heights above the shelf.
    Grafic_Leader_Label(0, 0, 5, 3, 0.3, "%s", "abc");
    std::vector<Segment> lines = Segments(out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(Has_Segment({lines[0]}, 0, 0, 5, 3));
    EXPECT_TRUE(Has_Segment({lines[1]}, 5, 3, 6.2, 3));
    EXPECT_EQ(With_Prefix(out, " 10 ")[0], " 10 5.180000 3.060000 5.180000 3.060000 225 «abc»");
    Clear();
    // From x = 10 the right end of the shelf is nearer, so the leader goes to 6.2 and the text is
    // aligned there, at 6.2 - 0.18. The trailing blanks are dropped before the shelf is measured,
    // or it would be longer than 1.2.
    Grafic_Leader_Label(10, 0, 5, 3, 0.3, "abc   ");
    lines = Segments(out);
    EXPECT_TRUE(Has_Segment({lines[0]}, 10, 0, 6.2, 3));
    EXPECT_EQ(With_Prefix(out, " 10 ")[0], " 10 6.020000 3.060000 6.020000 3.060000 228 «abc»");
}

TEST_F(Symbols, LeaderTextOfBlanksOnlyAndTheDownwardBlock)
{
    Grafic_Leader_Label(0, 0, 5, 3, 0.3, "   ");
    // Nothing is left of the blanks, so the shelf has its minimum length of (0 + 1) * 0.3.
    EXPECT_TRUE(Has_Segment(Segments(out), 5, 3, 5.3, 3));
    Open_Flipped();
    Grafic_Leader_Label_Mark(0, 0, 5, 3, 0, 0.3, "abc");
    // Above the shelf on paper means a smaller y here: 3 - 0.2 * 0.3 = 2.94. The mark reaches one
    // text height further, to 2.64.
    EXPECT_NEAR(Numbers(With_Prefix(out, " 10 ")[0])[1], 2.94, 2e-6);
    std::vector<std::pair<double, double>> mark = First_Polygon();
    ASSERT_EQ(mark.size(), 3u);
    EXPECT_TRUE(Near(mark[0], 5 + 0.96 * 3 * 0.3, 2.94));
    EXPECT_TRUE(Near(mark[2], 5 + 0.96 * 3 * 0.3, 2.64));
}

TEST_F(Symbols, LeaderMarkCanBeLeftOut)
{
    // The fifth argument 1 suppresses the mark's polygon; 0 in the test above draws it.
    Grafic_Leader_Label_Mark(0, 0, 5, 3, 1, 0.3, "abc");
    std::string s = Contents(out);
    EXPECT_EQ(With_Prefix(out, " 18 ").size(), 0u);
    EXPECT_EQ(Segments(out).size(), 2u);
    EXPECT_NE(s.find(" 20  1\n 4 2\n 31\n"), std::string::npos);
    // Shelf (3 + 2) * 0.82 text heights long.
    EXPECT_TRUE(Has_Segment(Segments(out), 5, 3, 5 + 5 * 0.82 * 0.3, 3));
}

TEST_F(Symbols, LeaderPlanSettingsLastOnlyForItsGroup)
{
    Open_Plan(-20, -20, 20, 20, 1);
    Plan_Set_Pen(3);
    Plan_Set_Font(1);
    Grafic_Leader_Label(0, 0, 5, 3, 0.3, "abc");
    // The label changes the plan settings for its own entities, so the caller's pen and font must
    // read back unchanged afterwards.
    EXPECT_EQ(Plan_Get_Pen(), 3);
    EXPECT_EQ(Plan_Get_Font(), 1);
    std::vector<std::string> plan = Entities();
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan[0], "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0");
    // Leader and shelf each take two entities, a -line and its -point, so the text is the fifth
    // one.
    EXPECT_EQ(plan[4], "-text / 1 4 4 2 1 7 5.180000 3.060000 0.000000 1.2 0. 0.");
}

// ---------------------------------------------------------------------------
// Detail symbols
// ---------------------------------------------------------------------------

TEST_F(Symbols, SideViewOfCodeZero)
{
    Open(0, 0, 100, 200, 1, 1, 0);
    Grafic_Detail_Symbol(0, 10, 20, 100, 0);
    std::vector<std::string> quads = With_Prefix(out, " 18 ");
    ASSERT_EQ(quads.size(), 4u);
    // With size 10 the plate is 0.4 * 10 = 4 thick to the left of x = 20 and reaches 0.9 * 10 = 9
    // to each side of y = 100. Exact comparison works because both sides are read from the same
    // short decimals.
    EXPECT_EQ(Polygon(quads[0]),
              (std::vector<std::pair<double, double>>{{16, 91}, {20, 91}, {20, 109}, {16, 109}}));
    EXPECT_EQ(Polygon(quads[1])[0], std::make_pair(11.0, 95.0));
    EXPECT_EQ(Polygon(quads[1])[2], std::make_pair(16.0, 97.5));
    EXPECT_EQ(Polygon(quads[3])[2], std::make_pair(16.0, 105.0));
    std::string s = Contents(out);
    EXPECT_NE(s.find(" 20  1\n 18 4 16"), std::string::npos);
    EXPECT_NE(s.find(" 20  19\n 18 4 11.000000 95"), std::string::npos);
    EXPECT_NE(s.find(" 20  11\n"), std::string::npos);
    EXPECT_NE(s.find(" 6 0.015000\n 38 4 0.28 0.05 0.04 0.05 0\n"
                     " 1  1.000000 100.000000 26.000000 100.000000\n"),
              std::string::npos);
}

TEST_F(Symbols, SideViewOfCodeOneHasAnEndPiece)
{
    Open(0, 0, 100, 200, 1, 1, 0);
    Grafic_Detail_Symbol(1, 10, 20, 100, 0);
    std::vector<std::string> quads = With_Prefix(out, " 18 ");
    ASSERT_EQ(quads.size(), 5u);
    // The end piece is an additional fifth polygon on the other side, 0.34 * 10 = 3.4 to each side
    // of the axis. The axis line moves with it, from 14 to 39.
    EXPECT_EQ(Polygon(quads[4])[0], std::make_pair(29.0, 96.6));
    EXPECT_EQ(Polygon(quads[4])[2], std::make_pair(34.0, 103.4));
    EXPECT_NE(Contents(out).find(" 20  20\n"), std::string::npos);
    EXPECT_TRUE(Has_Segment(Segments(out), 14, 100, 39, 100));
}

TEST_F(Symbols, SideViewInADownwardBlockExchangesTheShankFillings)
{
    Open(0, 200, 100, 0, 1, 1, 0);
    Open_Plan(0, 200, 100, 0, 1);
    Grafic_Detail_Symbol(0, 10, 20, 100, 0);
    std::vector<std::string> fillings = With_Prefix(out, " 20  ");
    // In the upright block filling 19 belongs to the first strip of the shank; here it has moved
    // to the last one. The shading thus keeps its side on paper when y is mirrored.
    EXPECT_EQ(fillings, (std::vector<std::string>{" 20  1", " 20  1", " 20  11", " 20  19"}));
    std::string plan;
    for (const std::string& line : Entities()) plan += line + "\n";
    EXPECT_EQ(Count(plan, "-area / 0 4\n"), 2u);
    EXPECT_EQ(Count(plan, "-area / 0 1\n"), 1u);
    EXPECT_EQ(Count(plan, "-area / 0 3\n"), 1u);
}

TEST_F(Symbols, DetailSymbolsWithoutFillMode)
{
    // The mode is set before Open and still holds in the block opened after it.
    Grafic_Set_Fill_Mode(0);
    Open(0, 0, 100, 200, 1, 1, 0);
    Grafic_Detail_Symbol(0, 10, 20, 100, 0);
    std::string s = Contents(out);
    EXPECT_EQ(Count(s, " 18 "), 0u);
    // The four filling lines are still written although their polygons are not, and the axis is
    // the one line left.
    EXPECT_EQ(Count(s, " 20  0\n"), 4u);
    EXPECT_EQ(Segments(out).size(), 1u);
    Clear();
    Grafic_Detail_Symbol(6, 10, 20, 100, 0);
    s = Contents(out);
    // The circle of code 6 is not dropped like the side view's polygons: it is still drawn as a
    // polygon, with filling 0.
    EXPECT_NE(s.find(" 20  0\n 18 32 "), std::string::npos);
}

TEST_F(Symbols, TickedLineAndItsHook)
{
    Open(0, 0, 100, 200, 1, 1, 0);
    // The line reaches half a size beyond both ends of the length 50: 20 - 5 = 15 and 70 + 5 = 75.
    // The ticks stand a quarter size outside the ends, at 17.5 and 72.5, and are 5 high.
    Grafic_Detail_Symbol(4, 10, 20, 100, 50);
    std::vector<Segment> lines = Segments(out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(Has_Segment(lines, 15, 100, 75, 100));
    EXPECT_TRUE(Has_Segment(lines, 17.5, 97.5, 17.5, 102.5));
    EXPECT_TRUE(Has_Segment(lines, 72.5, 97.5, 72.5, 102.5));
    EXPECT_TRUE(Has_Segment(lines, 72.5, 102.5, 75, 105));
    EXPECT_TRUE(Has_Segment(lines, 75, 105, 76.2, 103.8));
    Open(0, 200, 100, 0, 1, 1, 0);
    Grafic_Detail_Symbol(4, 10, 20, 100, 50);
    lines = Segments(out);
    // The hook keeps its side on paper, so its y offsets from the axis change their sign: 105
    // becomes 95 and 103.8 becomes 96.2.
    EXPECT_TRUE(Has_Segment(lines, 72.5, 97.5, 75, 95));
    EXPECT_TRUE(Has_Segment(lines, 75, 95, 76.2, 96.2));
    Clear();
    // Code 5 is the same line without the two strokes of the hook.
    Grafic_Detail_Symbol(5, 10, 20, 100, 50);
    EXPECT_EQ(Segments(out).size(), 3u);
}

TEST_F(Symbols, HexagonsAndUnknownCodes)
{
    Grafic_Detail_Symbol(3, 10, 0, 0, 0);
    std::vector<std::string> hexagons = With_Prefix(out, " 18 6 ");
    ASSERT_EQ(hexagons.size(), 2u);
    // The corners come from factors rounded to three digits, 0.433 and 0.216 times the size. The
    // tolerance of Near would reject 2.165, the value from an exact cosine.
    EXPECT_TRUE(Near(Polygon(hexagons[0])[0], 4.33, -2.5));
    EXPECT_TRUE(Near(Polygon(hexagons[1])[0], 2.16, -1.25));
    EXPECT_TRUE(Has_Segment(Segments(out), -8, 0, 8, 0));
    Clear();
    // An unknown code still opens its group and sets the style, but draws nothing.
    Grafic_Detail_Symbol(8, 10, 0, 0, 0);
    EXPECT_EQ(Contents(out), " 30\n 6 0.020000\n 31\n");
}

// ---------------------------------------------------------------------------
// Hatched band
// ---------------------------------------------------------------------------

class Band : public Symbols {
protected:
    // The hatch strokes of the plan file as (start x, start y, end x, end y).
    std::vector<std::vector<double>> Strokes()
    {
        std::vector<std::string> lines = Entities();
        std::vector<std::vector<double>> strokes;
        // A stroke is spread over two entities, so the loop stops one before the last to keep
        // lines[i + 1] valid; an empty file gives no pass.
        for (size_t i = 0; i + 1 < lines.size(); i++) {
            if (lines[i].compare(0, 6, "-line ") != 0) continue;
            double sx, sy, ex, ey;
            int a, b, c;
            // The -line entity holds the start point and the -point entity after it the end. The
            // integers are read only to get past them.
            sscanf(lines[i].c_str(), "-line @%d ( @%d %lf %lf ) #%d", &a, &b, &sx, &sy, &c);
            sscanf(lines[i + 1].c_str(), "-point @%d %lf %lf", &a, &ex, &ey);
            strokes.push_back({sx, sy, ex, ey});
        }
        return strokes;
    }
};

TEST_F(Band, AboveAHorizontalBase)
{
    Open_Plan(-20, -20, 20, 20, 1);
    Grafic_Hatched_Band(0, 0, 10, 0, 2, 1);
    EXPECT_EQ(Polygon(With_Prefix(out, " 18 ")[0]),
              (std::vector<std::pair<double, double>>{{0, 0}, {10, 0}, {10, 2}, {0, 2}}));
    EXPECT_NE(Contents(out).find(" 6 0.000000\n 38 2 0.01 0.55 0\n 20  45\n"), std::string::npos);
    std::vector<std::vector<double>> strokes = Strokes();
    // The strokes start every 2 units from 0 to 10 with both ends included, and lean to the left.
    // The first one therefore runs out beyond the start of the base, to x = -1.994.
    ASSERT_EQ(strokes.size(), 6u);
    for (int i = 0; i < 6; i++) {
        EXPECT_NEAR(strokes[i][0], 2 * i, 1e-6);
        // The strokes end 0.005959 short of the band's far edge at 2.
        EXPECT_NEAR(strokes[i][2] - strokes[i][0], -1.994041, 1e-6);
        EXPECT_NEAR(strokes[i][3] - strokes[i][1], 1.994041, 1e-6);
    }
}

TEST_F(Band, BelowAHorizontalBaseLeavesOutTheStrokePastItsEnd)
{
    Open_Plan(-20, -20, 20, 20, 1);
    Grafic_Hatched_Band(0, 0, 10, 0, 2, 2);
    std::vector<std::vector<double>> strokes = Strokes();
    // Here the strokes start on the lower edge and lean to the right. The one at x = 10 would end
    // at 11.994, past the base, so the last starts at 8 and ends at 9.994.
    ASSERT_EQ(strokes.size(), 5u);
    EXPECT_NEAR(strokes[0][1], -2, 1e-6);
    EXPECT_NEAR(strokes[4][0], 8, 1e-6);
    EXPECT_NEAR(strokes[4][2], 9.994041, 1e-6);
}

TEST_F(Band, RightOfAVerticalBase)
{
    Open_Plan(-20, -20, 20, 20, 1);
    Grafic_Hatched_Band(0, 0, 0, 10, 2, 1);
    std::vector<std::vector<double>> strokes = Strokes();
    ASSERT_EQ(strokes.size(), 5u);
    for (int i = 0; i < 5; i++) {
        EXPECT_NEAR(strokes[i][1], 2 * i, 1e-6);
        EXPECT_NEAR(strokes[i][2], 1.994041, 1e-6);
    }
}

TEST_F(Band, CodeZeroStrokesLieOverTheBand)
{
    Open_Plan(-20, -20, 20, 20, 1);
    Grafic_Hatched_Band(0, 0, 10, 0, 2, 0);
    std::vector<std::vector<double>> strokes = Strokes();
    // Without this check the loop would pass when no stroke is drawn at all.
    ASSERT_FALSE(strokes.empty());
    for (const std::vector<double>& s : strokes) {
        EXPECT_GE(s[1], -2 - 1e-9);
        EXPECT_LE(s[3], 0.0);
        EXPECT_GE(s[0], 0.0);
        EXPECT_LT(s[2], 10.0);
    }
}

TEST_F(Band, ThePlanGetsStrokesButNoArea)
{
    Open_Plan(-20, -20, 20, 20, 1);
    // A plan filling is switched on deliberately: the band's polygon goes to the block, yet it
    // must not become an area in the plan.
    Plan_Set_Filling(3);
    Grafic_Hatched_Band(0, 0, 10, 0, 2, 1);
    for (const std::string& line : Entities())
        EXPECT_EQ(line.find("-area"), std::string::npos) << line;
    EXPECT_EQ(With_Prefix(out, " 18 ").size(), 1u);
}

TEST_F(Band, WithoutPlanFileOnlyTheBlockLines)
{
    Grafic_Hatched_Band(0, 0, 10, 0, 2, 1);
    // The six lines are the group's start and end, three style lines and the polygon. The strokes
    // go to the plan file alone, so the block never shows them.
    EXPECT_EQ(Count(Contents(out), "\n"), 6u);
    Clear();
    Grafic_Set_Fill_Mode(0);
    Grafic_Hatched_Band(0, 0, 10, 0, 2, 1);
    EXPECT_EQ(Contents(out), " 30\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  0\n 31\n");
}

TEST_F(Band, DegenerateBandsDrawNoStrokes)
{
    Open_Plan(-20, -20, 20, 20, 1);
    testing::internal::CaptureStderr();
    // The cases are a width of zero, an unknown code, a base that is neither horizontal nor
    // vertical, and a width too small to hatch. The counts below are totals over all four calls.
    Grafic_Hatched_Band(0, 0, 10, 0, 0, 1);
    Grafic_Hatched_Band(0, 0, 10, 0, 2, 7);
    Grafic_Hatched_Band(0, 0, 10, 10, 2, 1);
    Grafic_Hatched_Band(0, 0, 10, 0, 1e-12, 1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Strokes().empty());
    EXPECT_EQ(Count(said, "Schraffurband"), 3u);
    EXPECT_EQ(Count(Contents(out), " 30\n"), 3u);
}

}  // namespace
