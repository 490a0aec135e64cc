// Diagrams: the member diagram (values, turning points, sides, records), the
// chart frame with its ticks and a plotted curve checked point by point
// against its data, the quick curve, the value distribution diagram with its
// polygon checked against the values and positions, and the member load
// diagrams; degenerate input throughout.
#include "ktools/ravo_chart.h"
#include "ktools/ravo_distrib.h"
#include "ktools/ravo_loaddiag.h"
#include "ktools/ravo_member.h"

#include "ktools/koliplan.h"
#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"
#include "lib/counted_alloc.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <string>
#include <vector>

#include "support/kx_test_support.h"
#include "tests/ktools/ktools_fixture.h"
#include "tests/ktools/ravo_checks.h"

namespace {

using kxtest::Contents;
using kxtest::Lines;
using ravo_test::Count;
using ravo_test::Has_Segment;
using ravo_test::Numbers;
using ravo_test::Polygon;
using ravo_test::Quoted;
using ravo_test::Segment;
using ravo_test::Segments;
using ravo_test::Texts;
using ravo_test::With_Prefix;

class Diagrams : public ktools_test::PlotTest {
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        // A failed ASSERT in the base set-up returns only from that function, so it has to be
        // asked for here before anything is opened.
        if (HasFatalFailure()) return;
        // Opened this way, coordinates are written as they are handed in, so the load diagram
        // tests can compare with their arguments directly.
        Open(-20, -20, 2000, 2000, 1, 1, 0);
    }
};

// ---------------------------------------------------------------------------
// Member diagram
// ---------------------------------------------------------------------------

class Member : public Diagrams {
protected:
    Member_Diagram r;
    void SetUp() override
    {
        Diagrams::SetUp();
        // A record without stations is still initialised, so that TearDown can free it even when a
        // test never calls Fill.
        Member_Diagram_Init(&r, 0);
    }
    void TearDown() override
    {
        Member_Diagram_Free(&r);
        Diagrams::TearDown();
    }
    // A member from (0, 0) to (8, 0) with the values at stations 2 apart.
    void Fill(std::vector<double> values)
    {
        // The old arrays go first, because initialising overwrites their pointers. It also puts
        // the style fields back to their defaults, so a test must set flip, digits or filling
        // after Fill, not before.
        Member_Diagram_Free(&r);
        Member_Diagram_Init(&r, (int)values.size());
        // The list must not be empty: size() - 1 is unsigned and would wrap round. One value gives
        // a length of 0, so the caller then has to set x2 itself.
        r.x2 = 2.0 * (values.size() - 1);
        for (size_t i = 0; i < values.size(); i++) {
            r.stations[i] = 2.0 * i;
            r.values[i] = values[i];
        }
    }
};

TEST_F(Member, ValuesAtTheEndsAndTheTurningPoints)
{
    // The two 5s lie on the way to the 8 and back and get no text; only the ends and the turning
    // point are labelled.
    Fill({0, 5, 8, 5, 0});
    Grafic_Member_Diagram(&r);
    EXPECT_EQ(Texts(out), (std::vector<std::string>{"0.00", "8.00", "+", "0.00"}));
    EXPECT_EQ(Count(Contents(out), " 18 32 "), 1u);
    Clear();
    Fill({0, -4, -6, -2});
    Grafic_Member_Diagram(&r);
    EXPECT_EQ(Texts(out), (std::vector<std::string>{"0.00", "+", "-6.00", "-", "-2.00"}));
    Clear();
    Fill({3});
    // Fill left x2 at 0 for the single value, and a member without length would not be drawn.
    r.x2 = 4;
    Grafic_Member_Diagram(&r);
    EXPECT_EQ(Texts(out), std::vector<std::string>{"3.00"});
}

TEST_F(Member, PositiveValuesLieRightOfTheMemberUnlessFlipIsCleared)
{
    Fill({1, 2, 1});
    Grafic_Member_Diagram(&r);
    std::vector<std::pair<double, double>> area = Polygon(With_Prefix(out, " 18 ")[0]);
    // Three ordinates and two closing points on the member. Point 1 is the value 2 at station 2,
    // drawn downward, which is to the right when walking in +x.
    ASSERT_EQ(area.size(), 5u);
    EXPECT_EQ(area[1], std::make_pair(2.0, -2.0));
    // Value texts 0.3 block units beyond the value line.
    EXPECT_NEAR(Numbers(With_Prefix(out, " 9 ")[1])[1], -2.3, 1e-6);
    std::vector<Segment> lines = Segments(out);
    EXPECT_TRUE(Has_Segment({lines.back()}, 0, -0.1, 4, -0.1));   // the dashed reference
    Clear();
    r.flip = 0;
    Grafic_Member_Diagram(&r);
    area = Polygon(With_Prefix(out, " 18 ")[0]);
    EXPECT_EQ(area[1], std::make_pair(2.0, 2.0));
    // Clearing flip turns the ordinates over but not the dashed line, which stays at y = -0.1.
    EXPECT_TRUE(Has_Segment({Segments(out).back()}, 0, -0.1, 4, -0.1));
}

TEST_F(Member, AMemberAtAnAngleTurnsItsOrdinates)
{
    Fill({1, 1});
    r.x2 = 0;
    r.y2 = 4;   // upward: its right is +x
    r.stations[1] = 9;   // beyond the end: drawn at the end
    Grafic_Member_Diagram(&r);
    // The polygon runs (1, 0), (1, 4), (0, 4), (0, 0): out along the values and back along the
    // member.
    std::vector<std::pair<double, double>> area = Polygon(With_Prefix(out, " 18 ")[0]);
    ASSERT_EQ(area.size(), 4u);
    EXPECT_NEAR(area[0].first, 1, 1e-6);
    EXPECT_NEAR(area[1].first, 1, 1e-6);
    EXPECT_NEAR(area[1].second, 4, 1e-6);
    EXPECT_NEAR(area[2].second, 4, 1e-6);   // the end, then the start
}

TEST_F(Member, StyleLinesAndTheMemberOnTop)
{
    Fill({1, 1});
    r.filling = -1;
    r.reference_line = 0;
    r.digits = 1;
    Grafic_Member_Diagram(&r);
    std::string s = Contents(out);
    EXPECT_EQ(s.substr(0, 15), " 38 0   0\n 4 1\n");
    EXPECT_EQ(Count(s, " 20  "), 0u);
    EXPECT_EQ(Texts(out), (std::vector<std::string>{"1.0", "1.0"}));
    // The member's own line must be the last thing written, so that it lies over the value lines.
    const std::string member = " 38 0   0\n 4 3\n 1  0.000000 0.000000 2.000000 0.000000\n";
    EXPECT_EQ(s.substr(s.size() - member.size()), member);
}

TEST_F(Member, DegenerateMembersDrawNothingAndSaySo)
{
    testing::internal::CaptureStderr();
    Fill({1, 2});
    // The stations are valid, but a length of 0.05 is too short to draw.
    r.x2 = 0.05;
    Grafic_Member_Diagram(&r);
    Fill({1, std::nan("")});
    Grafic_Member_Diagram(&r);
    // Fill cannot make a member without stations, since its length is computed from size() - 1, so
    // the record is set up by hand.
    Member_Diagram_Free(&r);
    Member_Diagram_Init(&r, 0);
    r.x2 = 5;
    Grafic_Member_Diagram(&r);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Contents(out), "");
    EXPECT_EQ(Count(said, "Stabdiagramm"), 3u);
}

TEST_F(Member, RecordsOwnTheirArrays)
{
    // The count is compared with this starting value, not with 0, so blocks held elsewhere do not
    // matter.
    int blocks = Inquire_Counted_Blocks();
    Member_Diagram a, b;
    Member_Diagram_Init(&a, 3);
    EXPECT_EQ(a.filling, 11);
    EXPECT_EQ(a.option, 2);
    EXPECT_EQ(a.values[2], 0.0);
    a.values[1] = 7;
    snprintf(a.name, sizeof a.name, "My");
    // The target already owns arrays of one value. The copy has to release them before it takes
    // its own, or the final block count would be too high.
    Member_Diagram_Init(&b, 1);
    Member_Diagram_Copy(&b, &a);
    EXPECT_EQ(b.n, 3);
    EXPECT_NE(b.values, a.values);
    EXPECT_EQ(b.values[1], 7.0);
    EXPECT_STREQ(b.name, "My");
    // The arrays of a stay allocated although n says 0. Copying must empty b, and freeing a must
    // go by the pointers and not by n.
    a.n = 0;
    Member_Diagram_Copy(&b, &a);
    EXPECT_EQ(b.values, nullptr);
    EXPECT_EQ(b.stations, nullptr);
    Member_Diagram_Free(&a);
    Member_Diagram_Free(&b);
    EXPECT_EQ(Inquire_Counted_Blocks(), blocks);
}

// ---------------------------------------------------------------------------
// Chart
// ---------------------------------------------------------------------------

class Chart : public Diagrams {
protected:
    Chart_Frame f;
    void SetUp() override
    {
        Diagrams::SetUp();
        Chart_Frame_Defaults(&f);
        // Chart_Valid is global and outlives a test. A refused frame in an earlier test would
        // otherwise silence this one.
        Chart_Valid = 1;
        // Output from the set-up is dropped, so that line numbers in the tests count from the
        // chart's own first line.
        Clear();
    }
    // The tick values of the x axis as written: the texts 0.2 block units
    // below it.
    std::vector<std::string> Tick_Texts()
    {
        std::vector<std::string> texts;
        for (const std::string& line : With_Prefix(out, " 10 "))
            if (std::fabs(Numbers(line)[1] + 0.2) < 1e-9) texts.push_back(Quoted(line));
        return texts;
    }
};

TEST_F(Chart, FrameHeadScalesAndAxes)
{
    f.x_step = 25;
    // snprintf turns %% into a single percent sign. The title then holds "x [%]", which the
    // drawing must write as text and not take for a format.
    snprintf(f.x_title, sizeof f.x_title, "x [%%]");
    ASSERT_EQ(Chart_Open(out, &f), 0);
    std::vector<std::string> lines = Lines(Contents(out));
    ASSERT_GT(lines.size(), 8u);
    // Scales 4 / 100; the window 0.5 / 0.04 = 12.5 beyond each end.
    EXPECT_EQ(lines[4], "-0.500000 4.500000 -0.500000 4.500000");
    EXPECT_EQ(lines[5], " 13 0.250000");
    EXPECT_EQ(lines[6], " 16 2.000000");
    EXPECT_EQ(lines[8], " 1  0.000000 0.000000 4.000000 0.000000");
    EXPECT_NE(Contents(out).find("«x [%]»"), std::string::npos);
    Chart_Close();
    // Closing adds exactly one line, the end mark.
    EXPECT_EQ(lines.size() + 1, Lines(Contents(out)).size());
    EXPECT_EQ(Lines(Contents(out)).back(), " -1");
}

TEST_F(Chart, TicksStandBetweenTheEndsWithDecimalsOfTheirStep)
{
    // Ticks are multiples of the step, counted outward from zero: -20, -40, then 20, 40. Zero and
    // the ends are left out, so 0 to 100 stops at 75, while 0 to 1.6 keeps 1.5. The decimals
    // follow the step: none for 25, one for 0.5, two for 0.05.
    struct {
        double lo, hi, step;
        std::vector<std::string> ticks;
    } cases[] = {
        {0, 100, 25, {"25", "50", "75"}},
        {-50, 50, 20, {"-20", "-40", "20", "40"}},
        {0, 0.2, 0.05, {"0.05", "0.10", "0.15"}},
        {0, 1.6, 0.5, {"0.5", "1.0", "1.5"}},
        {0, 12, 5, {"5", "10"}},
    };
    for (auto& c : cases) {
        Clear();
        f.x_min = c.lo;
        f.x_max = c.hi;
        f.x_step = c.step;
        ASSERT_EQ(Chart_Open(out, &f), 0);
        EXPECT_EQ(Tick_Texts(), c.ticks) << c.lo << " " << c.hi << " " << c.step;
    }
}

TEST_F(Chart, ReversedXPutsTheYValuesOnTheRight)
{
    f.x_direction = 2;
    f.y_step = 50;
    ASSERT_EQ(Chart_Open(out, &f), 0);
    std::vector<std::string> lines = Lines(Contents(out));
    // The x window is written from high to low, which mirrors the drawing and puts x = 0 at the
    // right. The y window keeps its order.
    EXPECT_EQ(lines[4], "4.500000 -0.500000 -0.500000 4.500000");
    std::vector<std::string> texts = With_Prefix(out, " 10 ");
    ASSERT_FALSE(texts.empty());
    // At +1.5 ax = 0.15 block units, aligned middle and left (209).
    EXPECT_EQ(texts.back(), " 10 0.150000 2.000000 0.150000 2.000000 209 «50»");
}

TEST_F(Chart, GridAndHeadsFollowTheirSwitches)
{
    // Over 0 to 100 this leaves a single tick at 50, so the grid line stands at 2.0, halfway along
    // the 4 units of the axis.
    f.x_step = 50;
    f.grid = 1;
    ASSERT_EQ(Chart_Open(out, &f), 0);
    std::string s = Contents(out);
    EXPECT_NE(s.find(" 4 1\n 38 2 0.03 0.05 0\n 1  2.000000 0.000000 2.000000 4.000000\n"),
              std::string::npos);
    EXPECT_EQ(Count(s, " 18 3 "), 2u);
    Clear();
    Grafic_Set_Fill_Mode(0);
    ASSERT_EQ(Chart_Open(out, &f), 0);
    EXPECT_EQ(Count(Contents(out), " 18 "), 0u);
}

TEST_F(Chart, PlottedCurveLandsOnItsData)
{
    // A curve drawn in value units lands at value * (room / range) in the
    // block: x room 4 over 0 to 10, y room 4 over -1 to 1.
    f.x_min = 0;
    f.x_max = 10;
    f.y_min = -1;
    f.y_max = 1;
    f.x_step = 2;
    f.y_step = 0.5;
    ASSERT_EQ(Chart_Open(out, &f), 0);
    // The frame's own lines are dropped here, so that the segments read back later are the curve
    // alone.
    Clear();
    const int n = 21;
    double x[n], y[n];
    for (int i = 0; i < n; i++) {
        x[i] = 0.5 * i;
        y[i] = sin(x[i]) * exp(-0.1 * x[i]);
    }
    // Lines are given in value units, which works only between opening and closing the chart.
    for (int i = 0; i + 1 < n; i++) Grafic_Line(x[i], y[i], x[i + 1], y[i + 1]);
    Chart_Close();
    std::vector<Segment> curve = Segments(out);
    ASSERT_EQ(curve.size(), (size_t)(n - 1));
    for (int i = 0; i + 1 < n; i++) {
        // 0.4 is 4 / 10 and 2.0 is 4 / 2. Six printed decimals are off by up to 5e-7, so dividing
        // leaves about 1.25e-6 in x and 2.5e-7 in y, both within the tolerances.
        EXPECT_NEAR(curve[i].x1 / 0.4, x[i], 1e-5) << i;
        EXPECT_NEAR(curve[i].y1 / 2.0, y[i], 1e-6) << i;
        EXPECT_NEAR(curve[i].x2 / 0.4, x[i + 1], 1e-5) << i;
        EXPECT_NEAR(curve[i].y2 / 2.0, y[i + 1], 1e-6) << i;
    }
}

TEST_F(Chart, RefusedFramesSilenceTheChart)
{
    // The range 0 to 0.0004 is too narrow to scale. The refusal is remembered beyond the close,
    // which is why the quick curve below is refused as well although its data are good.
    f.x_max = 0.0004;
    EXPECT_EQ(Chart_Open(out, &f), 1);
    Chart_Close();
    double x[2] = {1, 2}, y[2] = {1, 2};
    EXPECT_EQ(Chart_Quick_Curve(out, 2, x, y, 1, 0, 4, 4), 1);
    EXPECT_EQ(Contents(out), "");
    // This restores the frame record only.
    Chart_Frame_Defaults(&f);
    f.width = 1;   // no room left between the margins
    testing::internal::CaptureStderr();
    EXPECT_EQ(Chart_Open(out, &f), 1);
    f.width = 5;
    f.y_max = std::nan("");
    EXPECT_EQ(Chart_Open(out, &f), 1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(said, "Diagramm"), 2u);
    EXPECT_EQ(Contents(out), "");
}

TEST_F(Chart, TooFineATickStepLeavesTheTicksOut)
{
    // Over the default range of 0 to 100 this would be 1e11 ticks. The frame is still drawn and
    // counts as opened; just the ticks are missing.
    f.x_step = 1e-9;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Chart_Open(out, &f), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Teilung"), std::string::npos);
    EXPECT_EQ(Tick_Texts().size(), 0u);
}

TEST_F(Chart, QuickCurveRangesTakeInZero)
{
    f.x_max = 10;
    ASSERT_EQ(Chart_Open(out, &f), 0);
    Clear();
    double x[4] = {1, 2, 3, 4}, y[4] = {2, 3, 4, 5};
    EXPECT_EQ(Chart_Quick_Curve(out, 4, x, y, 1, 0, 4, 5), 0);
    std::vector<std::string> lines = Lines(Contents(out));
    // Five head lines, two axes, three pieces between four points and the end mark make 11.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "#SHOWGRAFIC");
    // Ranges 0 to 4 and 0 to 5: scales 1 and 1, a margin of 1 around.
    EXPECT_EQ(lines[4], "-1.000000 5.000000 -1.000000 6.000000");
    EXPECT_EQ(lines[5], " 1  0.000000 0.000000 4.000000 0.000000");
    EXPECT_EQ(lines[6], " 1  0.000000 0.000000 0.000000 5.000000");
    EXPECT_EQ(lines[7], " 1  1.000000 2.000000 2.000000 3.000000");
    EXPECT_EQ(lines[10], " -1");
    Clear();
    EXPECT_EQ(Chart_Quick_Curve(out, 4, x, y, 3, 1, 8, 5), 0);
    // With 3 and 1 in place of 1 and 0 both windows run downward, from 8 + 1 and 5 + 1 to -1.
    EXPECT_EQ(Lines(Contents(out))[4], "9.000000 -1.000000 6.000000 -1.000000");
}

TEST_F(Chart, QuickCurveOfAnEmptyRangeIsLeftOut)
{
    double x[3] = {0, 0, 0}, y[3] = {1, 2, 3};
    // All abscissae are 0, and taking in zero does not widen the range, so there is nothing to
    // scale by.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Chart_Quick_Curve(out, 3, x, y, 1, 0, 4, 4), 1);
    EXPECT_EQ(Chart_Quick_Curve(out, 0, x, y, 1, 0, 4, 4), 1);
    EXPECT_EQ(Chart_Quick_Curve(out, 3, y, y, 1, 0, 0, 4), 1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Contents(out), "");
    // Three messages show that each call was refused for its own data and not silenced by an
    // earlier refused frame.
    EXPECT_EQ(Count(said, "Diagramm"), 3u);
}

TEST_F(Chart, BoldTextIsFourOffsetCopiesInOnePlanGroup)
{
    Open_Plan(-20, -20, 2000, 2000, 1);
    Grafic_Bold_Text(1, 2, "B");
    std::vector<std::string> texts = With_Prefix(out, " 2 ");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3], " 2 1.010000 2.010000 «B»");
    std::vector<std::string> plan = Entities();
    // Two group marks and eight entities, two for each of the four copies.
    ASSERT_EQ(plan.size(), 10u);
    EXPECT_EQ(plan.front(), "-opengroup");
    EXPECT_EQ(plan.back(), "-closegroup");
}

// ---------------------------------------------------------------------------
// Value distribution diagram
// ---------------------------------------------------------------------------

class Distribution : public Diagrams {
protected:
    // The box (0, 0) to (4, 6) with h = 0.2: values from x0 = 0.16, over the
    // width W = 4.04 - 0.2 = 3.84.
    static constexpr double X0 = 0.16, W = 3.84;
    // This suits only diagrams with an empty caption: a caption is written after the title and
    // would be dropped in its place.
    std::vector<std::string> Tick_Texts()
    {
        std::vector<std::string> t = Texts(out);
        if (!t.empty()) t.pop_back();   // the title
        return t;
    }
};

TEST_F(Distribution, PlottedPointsLieOnTheValuesAndPositions)
{
    const int n = 7;
    double p[n], v[n];
    for (int i = 0; i < n; i++) {
        p[i] = 2.0 * i;            // positions 0 to 12
        v[i] = 3 * i - 0.25 * i * i - 4;   // -4 to 5 and back, mixed signs
    }
    double vmin = -4, vmax = 5;
    for (int i = 0; i < n; i++) vmax = std::max(vmax, v[i]);
    ASSERT_EQ(Grafic_Distribution_Diagram(0, 0, 4, 6, p, v, n, "sigma", "", 0.2), 1);
    std::vector<std::pair<double, double>> area = Polygon(With_Prefix(out, " 18 ")[0]);
    // One point on the zero line stands before the values and one after them, so value i is point
    // i + 1.
    ASSERT_EQ(area.size(), (size_t)(n + 2));
    // The values span 9, so one unit is 3.84 / 9 = 0.4267 wide. Positions 0 to 12 share a height
    // of 6, giving 0.5 each. The zero line then stands at 0.16 + 4 * 0.4267 = 1.8667.
    double vs = W / (vmax - vmin), ys = 6.0 / 12.0;
    for (int i = 0; i < n; i++) {
        EXPECT_NEAR((area[i + 1].first - X0) / vs + vmin, v[i], 1e-5) << i;
        EXPECT_NEAR(area[i + 1].second / ys, p[i], 1e-5) << i;
    }
    // The polygon closes on the zero line, at the x of the value 0.
    EXPECT_NEAR(area[0].first, X0 + 4 * vs, 1e-6);
    EXPECT_NEAR(area[n + 1].first, X0 + 4 * vs, 1e-6);
}

TEST_F(Distribution, TicksOfTheWorkedRanges)
{
    double p[3] = {0, 10, 20};
    // The tick step follows the range: 5 for 0 to 10, 4 for -3 to 6, 0.1 for 0 to 0.3, 200 for 0
    // to 500 and 2 for -5 to -1. The labels are multiples of that step, not fractions of the
    // width.
    double rising[3] = {0, 5, 10};
    ASSERT_EQ(Grafic_Distribution_Diagram(0, 0, 4, 6, p, rising, 3, "s", "", 0.2), 1);
    EXPECT_EQ(Tick_Texts(), (std::vector<std::string>{"5", "10"}));
    Clear();
    double mixed[3] = {-3, 6, 0};
    ASSERT_EQ(Grafic_Distribution_Diagram(0, 0, 4, 6, p, mixed, 3, "s", "", 0.2), 1);
    EXPECT_EQ(Tick_Texts(), (std::vector<std::string>{"0", "4"}));
    // The zero line at x0 + 3 vs.
    EXPECT_TRUE(Has_Segment(Segments(out), X0 + 3 * W / 9, 0, X0 + 3 * W / 9, 6));
    Clear();
    double small[3] = {0, 0.3, 0.1};
    ASSERT_EQ(Grafic_Distribution_Diagram(0, 0, 4, 6, p, small, 3, "s", "", 0.2), 1);
    // Three steps of 0.1 pass 0.3 by a last bit: the end tick is left out.
    EXPECT_EQ(Tick_Texts(), (std::vector<std::string>{"0.1", "0.2"}));
    Clear();
    double large[3] = {0, 500, 100};
    ASSERT_EQ(Grafic_Distribution_Diagram(0, 0, 4, 6, p, large, 3, "s", "", 0.2), 1);
    EXPECT_EQ(Tick_Texts(), (std::vector<std::string>{"200", "400"}));
    Clear();
    double negative[3] = {-5, -1, -2};
    ASSERT_EQ(Grafic_Distribution_Diagram(0, 0, 4, 6, p, negative, 3, "s", "", 0.2), 1);
    // Ticks run away from zero, so -2 is written before -4.
    EXPECT_EQ(Tick_Texts(), (std::vector<std::string>{"-2", "-4"}));
}

TEST_F(Distribution, EqualValuesStartAndEndOnTheZeroLine)
{
    double p[3] = {0, 1, 2};
    double v[3] = {5, 5, 5};
    ASSERT_EQ(Grafic_Distribution_Diagram(0, 0, 4, 6, p, v, 3, "s", "", 0.2), 1);
    // The call writes into the caller's array: the first and last value become 0 and the middle
    // one stays. The range is then 0 to 5, and the 5 reaches the far side at x0 + W = 4.
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(v[1], 5.0);
    EXPECT_EQ(v[2], 0.0);
    std::vector<std::pair<double, double>> area = Polygon(With_Prefix(out, " 18 ")[0]);
    EXPECT_NEAR(area[2].first, X0 + W, 1e-6);
    Clear();
    double zero[3] = {0, 0, 0};
    ASSERT_EQ(Grafic_Distribution_Diagram(0, 0, 4, 6, p, zero, 3, "s", "", 0.2), 1);
    EXPECT_EQ(With_Prefix(out, " 18 ").size(), 0u);
    EXPECT_EQ(Texts(out), std::vector<std::string>{"s"});
    EXPECT_TRUE(Has_Segment(Segments(out), X0, 0, X0, 6));
    // The line of the end value still gets written, as a segment from a point to itself.
    EXPECT_TRUE(Has_Segment(Segments(out), X0, 6, X0, 6));
}

TEST_F(Distribution, TitleAndCaption)
{
    double p[2] = {0, 1};
    double v[2] = {1, 2};
    // With the box raised to 0.26 the title stands at the middle of its height, (0.26 + 6) / 2 =
    // 3.13.
    ASSERT_EQ(Grafic_Distribution_Diagram(0, 0, 4, 6, p, v, 2, "t", "c", 0.2), 1);
    std::string s = Contents(out);
    EXPECT_NE(s.find(" 7 7\n 20  0\n 23 1 0\n 13 0.200000\n 14 90.000000 0\n"
                     " 10 -0.040000 3.130000 -0.040000 3.130000 210 «t»\n"),
              std::string::npos);
    // Box raised by 1.3 h for the caption, which stands 0.95 h below it.
    EXPECT_NE(s.find("«c»"), std::string::npos);
    EXPECT_NEAR(Numbers(With_Prefix(out, " 10 ").back())[1], 0.26 - 0.19, 1e-6);
}

TEST_F(Distribution, EvenStationsSpanTheBox)
{
    double v[5] = {1, 2, 3, 2, 1};
    // Instead of a position array this variant takes the first and last position, here 0 and 1,
    // and spaces the values evenly. Five values make four gaps of (6 - 0.26) / 4 = 1.435.
    ASSERT_EQ(Grafic_Distribution_Diagram_Even(0, 0, 4, 6, 0, 1, v, 5, "t", "c", 0.2), 1);
    std::vector<std::pair<double, double>> area = Polygon(With_Prefix(out, " 18 ")[0]);
    ASSERT_EQ(area.size(), 7u);
    for (int k = 0; k < 5; k++) EXPECT_NEAR(area[k + 1].second, 0.26 + k * (6 - 0.26) / 4, 1e-6);
    std::string s = Contents(out);
    // The title upright by its code, the caption plain, both unturned.
    EXPECT_NE(s.find(" 9 -0.040000 3.130000 -0.040000 3.130000 466 «t»\n"), std::string::npos);
    // The caption is centred over the value width: (0.16 + 4) / 2 = 2.08.
    EXPECT_NE(s.find(" 9 2.080000 0.070000 2.080000 0.070000 210 «c»\n"), std::string::npos);
    EXPECT_EQ(Count(s, " 13 0.200000\n"), 0u);
}

TEST_F(Distribution, RefusalsWriteNothing)
{
    double p[101], v[101];
    for (int i = 0; i < 101; i++) p[i] = i, v[i] = i;
    EXPECT_EQ(Grafic_Distribution_Diagram(0, 0, 4, 6, p, v, 101, "t", "", 0.2), 0);
    EXPECT_EQ(Grafic_Distribution_Diagram(0, 0, 4, 6, p, v, 1, "t", "", 0.2), 0);
    double close[2] = {0, 0.05};
    EXPECT_EQ(Grafic_Distribution_Diagram(0, 0, 4, 6, close, v, 2, "t", "", 0.2), 0);
    // With a text height of 0.2 a box 0.2 wide has no room for values, and in the next call the
    // height of 0.05 is too small.
    EXPECT_EQ(Grafic_Distribution_Diagram(0, 0, 0.2, 6, p, v, 2, "t", "", 0.2), 0);
    EXPECT_EQ(Grafic_Distribution_Diagram(0, 0, 4, 0.05, p, v, 2, "t", "", 0.2), 0);
    EXPECT_EQ(Grafic_Distribution_Diagram_Even(0, 0, 4, 6, 0, 0.05, v, 2, "t", "", 0.2), 0);
    // Values that are no numbers are refused with a message, which is counted here. The output
    // must stay empty for these as for the other refusals.
    double bad[2] = {1, std::nan("")};
    testing::internal::CaptureStderr();
    EXPECT_EQ(Grafic_Distribution_Diagram(0, 0, 4, 6, p, bad, 2, "t", "", 0.2), 0);
    EXPECT_EQ(Grafic_Distribution_Diagram_Even(0, 0, 4, 6, 0, 1, bad, 2, "t", "", 0.2), 0);
    EXPECT_EQ(Count(testing::internal::GetCapturedStderr(), "Werteverteilung"), 2u);
    EXPECT_EQ(Contents(out), "");
}

TEST_F(Distribution, ARangeFarFromZeroCostsNoWalkFromZero)
{
    double p[2] = {0, 1};
    // Doubles near 1e15 lie 0.125 apart, so multiples of the tick step 0.5 are still exact.
    // Walking there from zero would take 2e15 steps.
    double v[2] = {1e15, 1e15 + 1};
    ASSERT_EQ(Grafic_Distribution_Diagram(0, 0, 4, 6, p, v, 2, "t", "", 0.2), 1);
    EXPECT_EQ(Count(Contents(out), " 10 "), 3u);   // ticks at +0.5 and +1, the title
}

TEST_F(Distribution, ValuesBeyondTheResolutionOfTheStepGetNoTicks)
{
    // Two neighbouring doubles near 1e30 differ by more than 0.00001, yet the
    // multiples of their tick step there are no longer one apart: a walk
    // from one multiple to the next would never move.
    double p[2] = {0, 1};
    double high[2] = {1e30, std::nextafter(1e30, 2e30)};
    double low[2] = {-1e30, std::nextafter(-1e30, 0.0)};
    for (double* v : {high, low}) {
        Clear();
        testing::internal::CaptureStderr();
        ASSERT_EQ(Grafic_Distribution_Diagram(0, 0, 4, 6, p, v, 2, "t", "", 0.2), 1);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Texts(out), std::vector<std::string>{"t"});
        // The u8 prefix fixes the expected bytes as UTF-8, whatever narrow literals are compiled
        // to. Joining it to a std::string relies on u8 literals being plain char, as they are
        // before C++20.
        EXPECT_EQ(said, std::string(program_invocation_short_name) +
                        u8": Druckliste: Werteverteilung: Werte zu weit von 0 für die Teilung, "
                        u8"Skala ohne Teilstriche\n");
    }
}

TEST_F(Distribution, ARangeBeyondTheDoublesIsRefused)
{
    double p[2] = {0, 1};
    // Both values are finite, but their difference of 2e308 exceeds the largest double, about
    // 1.8e308, and becomes infinite. Checking the values one by one would not catch it.
    double v[2] = {-1e308, 1e308};
    testing::internal::CaptureStderr();
    EXPECT_EQ(Grafic_Distribution_Diagram(0, 0, 4, 6, p, v, 2, "t", "", 0.2), 0);
    EXPECT_EQ(Grafic_Distribution_Diagram_Even(0, 0, 4, 6, 0, 1, v, 2, "t", "", 0.2), 0);
    EXPECT_EQ(Count(testing::internal::GetCapturedStderr(), "Werteverteilung"), 2u);
    EXPECT_EQ(Contents(out), "");
}

// ---------------------------------------------------------------------------
// Member load diagrams
// ---------------------------------------------------------------------------

// The arrows of a load diagram as (tip, tail, head length, head width), read
// from their three lines.
struct Load_Arrow {
    double tip_x, tip_y, tail_x, tail_y;
};

std::vector<Load_Arrow> Arrows(const std::vector<Segment>& lines, size_t first)
{
    std::vector<Load_Arrow> out;
    // The caller passes the number of leading lines that are no arrows: 2 for member and load
    // line, 1 for the axial diagram. Then come three lines per arrow, the shaft first and drawn
    // from tip to tail.
    for (size_t i = first; i + 2 < lines.size(); i += 3)
        out.push_back({lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2});
    return out;
}

TEST_F(Diagrams, LoadInXAlongAnUprightMember)
{
    Grafic_Load_Diagram_X(0, 0, 0, 900, 2, 1);
    std::vector<Segment> lines = Segments(out);
    ASSERT_EQ(lines.size(), 2u + 5 * 3);
    EXPECT_TRUE(Has_Segment({lines[0]}, 0, 0, 0, 900));
    EXPECT_TRUE(Has_Segment({lines[1]}, -2, 0, -1, 900));
    std::vector<Load_Arrow> arrows = Arrows(lines, 2);
    // Five arrows stand 900 / 4 = 225 apart, and the load falls by 0.25 from one to the next. The
    // tails lie at minus the load, so a positive load points in +x.
    double tails[5] = {-2, -1.75, -1.5, -1.25, -1};
    for (int i = 0; i < 5; i++) {
        EXPECT_NEAR(arrows[i].tip_y, 225 * i, 1e-6);
        EXPECT_NEAR(arrows[i].tail_x, tails[i], 1e-6);
        // The barb: 0.35 |q| back along the shaft, 45 / 2 aside.
        const Segment& barb = lines[2 + 3 * i + 1];
        EXPECT_NEAR(barb.x2, -0.35 * -tails[i], 1e-6) << i;
        EXPECT_NEAR(std::fabs(barb.y2 - 225 * i), 22.5, 1e-6) << i;
    }
}

TEST_F(Diagrams, LoadInYChangesSignAlongTheMember)
{
    Grafic_Load_Diagram_Y(0, 0, 900, 0, -2, 1);
    std::vector<Load_Arrow> arrows = Arrows(Segments(out), 2);
    ASSERT_EQ(arrows.size(), 5u);
    // The tail lies at y = q, so a positive load points down and a negative one up. Along the
    // member the load is -2, -1.25, -0.5, 0.25 and 1, changing sign between the third and fourth
    // arrow.
    EXPECT_NEAR(arrows[0].tail_y, -2, 1e-6);
    EXPECT_NEAR(arrows[0].tip_y, 0, 1e-6);
    EXPECT_NEAR(arrows[2].tail_y, -0.5, 1e-6);
    EXPECT_NEAR(arrows[3].tail_y, 0.25, 1e-6);
}

TEST_F(Diagrams, NormalLoadLiesLeftOfTheMember)
{
    Grafic_Load_Diagram_Normal(0, 0, 0, 900, 1, 2);
    std::vector<Segment> lines = Segments(out);
    // Left of a member running upward is -x, so loads of 1 and 2 give ordinates at -1 and -2.
    EXPECT_TRUE(Has_Segment({lines[1]}, -1, 0, -2, 900));
    EXPECT_NEAR(Arrows(lines, 2)[4].tail_x, -2, 1e-6);
}

TEST_F(Diagrams, AxialLoadArrowsRunHeadToTail)
{
    // Arrows start at 0, 300, 600 and 900 and are one part of 300 long whatever the load, so the
    // last one reaches beyond the member. A load of 0 at the end gets no arrow. From 2 to -2 the
    // load is 0.67 at 300 and -0.67 at 600, so the last two arrows run backward.
    struct {
        double q2;
        std::vector<double> from, to;   // x of tail and tip of every arrow
    } cases[] = {
        {1, {0, 300, 600, 900}, {300, 600, 900, 1200}},
        {0, {0, 300, 600}, {300, 600, 900}},
        {-2, {0, 300, 900, 1200}, {300, 600, 600, 900}},
    };
    for (auto& c : cases) {
        Clear();
        Grafic_Load_Diagram_Along(0, 0, 900, 0, 2, c.q2);
        std::vector<Load_Arrow> arrows = Arrows(Segments(out), 1);
        ASSERT_EQ(arrows.size(), c.from.size()) << c.q2;
        for (size_t i = 0; i < arrows.size(); i++) {
            EXPECT_NEAR(arrows[i].tail_x, c.from[i], 1e-6) << c.q2 << " " << i;
            EXPECT_NEAR(arrows[i].tip_x, c.to[i], 1e-6) << c.q2 << " " << i;
        }
    }
    // Heads 0.35 and 0.22 of a part long and wide.
    Clear();
    Grafic_Load_Diagram_Along(0, 0, 900, 0, 2, 1);
    // The head of the first arrow: 300 - 0.35 * 300 = 195 along the member, and half of 0.22 *
    // 300, which is 33, to the side.
    EXPECT_TRUE(Has_Segment(Segments(out), 300, 0, 195, -33));
}

TEST_F(Diagrams, ShortAndZeroLengthMembers)
{
    Grafic_Load_Diagram_Y(0, 0, 150, 0, 1, 1);
    // A member this short keeps only the arrows at its two ends.
    EXPECT_EQ(Arrows(Segments(out), 2).size(), 2u);
    Clear();
    testing::internal::CaptureStderr();
    Grafic_Load_Diagram_X(5, 5, 5, 5, 1, 2);
    std::string said = testing::internal::GetCapturedStderr();
    std::vector<Load_Arrow> arrows = Arrows(Segments(out), 2);
    // Without length the diagram is still drawn, and the message comes in addition. The second
    // arrow's tail lies at 5 - 2 = 3, so the load at the end is used as given.
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_NEAR(arrows[1].tail_x, 3, 1e-6);
    EXPECT_NE(said.find("Stablastbild"), std::string::npos);
}

TEST_F(Diagrams, LoadDiagramsOfNoNumberOrEndlessLengthAreLeftOut)
{
    testing::internal::CaptureStderr();
    Grafic_Load_Diagram_Y(0, 0, 900, 0, std::nan(""), 1);
    // The length of 1e300 is a finite number, but its square no longer fits a double, so testing
    // the coordinates alone would not be enough.
    Grafic_Load_Diagram_Along(0, 0, 1e300, 0, 1, 1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Contents(out), "");
    EXPECT_EQ(Count(said, "Stablastbild"), 2u);
}

}  // namespace
