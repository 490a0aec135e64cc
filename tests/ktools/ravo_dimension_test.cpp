// Dimensions in units and metres, metre chains and chains from point lists:
// labels and raised suffixes of the worked lengths, the unit switch, the order
// of a chain along its line, gaps, the consumed lists and degenerate input.
#include "ktools/ravo.h"
#include "ktools/ravo_points.h"
#include "ktools/ravo_units.h"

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
using ravo_test::Count;
using ravo_test::Numbers;
using ravo_test::Quoted;
using ravo_test::With_Prefix;

// The tests draw a dimension into the stream `out` and read the written lines back: a line
// starting with " 10 " holds a label, one starting with " 3 " a raised suffix. The helpers search
// all that has been written since the last Clear(), so a test that draws several dimensions clears
// in between; otherwise Suffix() would find the suffix of an earlier dimension when the last one
// has none.
class Dimensions : public ktools_test::PlotTest {
protected:
    // The base comes first because it provides the stream that Open draws to. Style and stagger
    // are settings outside the fixture, so they are put into a known state before the block is
    // opened.
    void SetUp() override
    {
        PlotTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before the block is opened.
        if (HasFatalFailure()) return;
        Grafic_Set_Dimension_Style(0);
        Dimension_Stagger_On();
        Open(-50, -50, 200, 200, 1, 1, 0);
    }
    void TearDown() override
    {
        // Several tests switch to style 16; without this it would stay in force for whatever runs
        // next in the same program.
        Grafic_Set_Dimension_Style(0);
        PlotTest::TearDown();
    }
    // Label and raised suffix of the last dimension ("" when it has none).
    std::string Label() { return Last_Text(" 10 "); }
    std::string Suffix() { return Last_Text(" 3 "); }
    // Takes the last matching line, so after two dimensions the later one is reported. No matching
    // line at all gives "", which the tests use to say "no suffix".
    std::string Last_Text(const std::string& prefix)
    {
        std::vector<std::string> lines = With_Prefix(out, prefix);
        return lines.empty() ? "" : Quoted(lines.back());
    }
    // Centres (x) of the labels in the order written.
    std::vector<double> Label_Xs()
    {
        std::vector<double> xs;
        // The first value Numbers gives for a label line is taken as its x, not the 10 the line
        // starts with.
        for (const std::string& line : With_Prefix(out, " 10 ")) xs.push_back(Numbers(line)[0]);
        return xs;
    }
};

// ---------------------------------------------------------------------------
// Units and metres
// ---------------------------------------------------------------------------

TEST_F(Dimensions, UnitsRoundToHalvesOrWriteTenths)
{
    // The length is divided by the size of the unit. A positive unit rounds to halves: 12.3
    // becomes 12.5, written "12" with a raised 5, and 12.8 becomes 13. A negative unit writes
    // tenths: 6.15 / 0.5 = 12.3, so "12" with a raised 3. A count of 150 is written "1.50" in
    // style 0 and "150" in style 16.
    struct {
        double length, unit;
        int    style;
        const char *label, *suffix;
    } cases[] = {
        {12.3, 1, 0, "12", "5"},   {12.8, 1, 0, "13", ""},     {12.2, 1, 0, "12", ""},
        {150, 1, 0, "1.50", ""},   {150, 1, 16, "150", ""},    {12.3, -1, 0, "12", "3"},
        {6.15, -0.5, 0, "12", "3"}, {7.5, 2.5, 0, "3", ""},     {13.75, 2.5, 0, "5", "5"},
    };
    for (auto& c : cases) {
        Clear();
        Grafic_Set_Dimension_Style(c.style);
        Grafic_Dimension_Units(0, 0, c.length, 0, 0.1, c.unit, 0);
        EXPECT_EQ(Label(), c.label) << c.length << " " << c.unit;
        EXPECT_EQ(Suffix(), c.suffix) << c.length << " " << c.unit;
    }
}

// The limit applies to the size of the unit whatever its sign, because a negative unit is a valid
// request for tenths. This case is silent in the stream, unlike the units that are no number in
// the next test.
TEST_F(Dimensions, AUnitOfAlmostZeroDrawsNothing)
{
    EXPECT_EQ(Grafic_Dimension_Units(0, 0, 10, 0, 0.1, 0.000005, 0), 0.0);
    EXPECT_EQ(Grafic_Dimension_Units(0, 0, 10, 0, 0.1, -0.000005, 0), 0.0);
    EXPECT_EQ(Contents(out), "");
}

TEST_F(Dimensions, AUnitOrPointOfNoNumberDrawsNothingAndSaysSo)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(Grafic_Dimension_Units(0, 0, 10, 0, 0.1, std::nan(""), 0), 0.0);
    EXPECT_EQ(Grafic_Dimension_Units(0, 0, 10, 0, 0.1, INFINITY, 0), 0.0);
    EXPECT_EQ(Grafic_Dimension_Units(0, std::nan(""), 10, 0, 0.1, 1, 0), 0.0);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Contents(out), "");
    // One message for each of the three calls: an infinite unit is refused like NaN, and a single
    // bad coordinate is enough to drop the dimension.
    EXPECT_EQ(Count(said, std::string(program_invocation_short_name) +
                                u8": Druckliste: Maßlinie: Wert ist keine Zahl, nicht gezeichnet\n"), 3u);
}

TEST_F(Dimensions, UnitsPlaceAndStaggerTheLabelInCountedUnits)
{
    // Counted in units of 0.01, a label of 2 characters is 0.4 block units,
    // 40 units, wide: side 0 staggers it on lines shorter than 0.4.
    EXPECT_EQ(Grafic_Dimension_Units(0, 0, 0.5, 0, 0.1, -0.01, 0), 0.0);    // "50" on 0.5
    EXPECT_EQ(Grafic_Dimension_Units(0, 0, 0.3, 0, 0.1, -0.01, 0), 2.0);    // "30" on 0.3
    // The order of these calls matters: the first staggered label in a row returns 2.0, the one
    // directly after it 3.2. Drawn on its own, this line would not give 3.2.
    EXPECT_EQ(Grafic_Dimension_Units(0, 0, 0.03, 0, 0.1, -0.01, 0), 3.2);   // "3" on 0.03
    // Side -2 puts a label wider than its value before the first point.
    Clear();
    // The line starts at x = 0, so a label centre below 0 means the label stands before the first
    // point.
    Grafic_Dimension_Units(0, 0, 0.03, 0, 0.1, -0.01, -2);
    EXPECT_LT(Numbers(With_Prefix(out, " 10 ").back())[0], 0.0);
}

TEST_F(Dimensions, MetresInCentimetresBelowOneMetre)
{
    // Style 0 writes lengths below one metre in centimetres, rounded to halves: 0.355 is 35.5, so
    // "35" with a raised 5, and 0.358 is 35.8, so "36". From one metre on the same rounding shows
    // in metres: 1.2576 is 125.76 cm, so "1.26". Style 16 keeps metres below one metre too, so
    // 0.355 reads "0.35" with a raised 5.
    struct {
        double length;
        int    style;
        const char *label, *suffix;
    } cases[] = {
        {0.08, 0, "8", ""},       {0.355, 0, "35", "5"},  {0.358, 0, "36", ""},
        {1.255, 0, "1.25", "5"},  {1.2576, 0, "1.26", ""}, {0.40, 16, "0.40", ""},
        {2.0, 0, "2.00", ""},     {0.355, 16, "0.35", "5"},
    };
    for (auto& c : cases) {
        Clear();
        Grafic_Set_Dimension_Style(c.style);
        Grafic_Dimension_Metres(0, 0, c.length, 0, 0.1);
        EXPECT_EQ(Label(), c.label) << c.length;
        EXPECT_EQ(Suffix(), c.suffix) << c.length;
    }
    Clear();
    // Half a centimetre is too short for a dimension: nothing is written, not even a lone raised
    // 5.
    EXPECT_EQ(Grafic_Dimension_Metres(0, 0, 0.005, 0, 0.1), 0.0);
    EXPECT_EQ(Contents(out), "");
}

TEST_F(Dimensions, MetreLabelsWiderThanTheLineAreStaggered)
{
    // "1.00" is 4 * 1.68 * 0.1 = 0.672 wide, less than a metre; "30" is
    // 0.336 wide, more than 0.3 m.
    EXPECT_EQ(Grafic_Dimension_Metres(0, 0, 1, 0, 0.1), 0.0);
    EXPECT_EQ(Grafic_Dimension_Metres(0, 0, 0.3, 0, 0.1), 2.0);
    EXPECT_EQ(Label(), "30");
    // In a block of scale 2 the same label is 0.168 world units wide.
    Grafic_Open_Block(out, -50, -50, 200, 200, 2, 2, 0, nullptr);
    // The call before this one was staggered, so 0.0 also shows that a label which fits goes back
    // to its normal place.
    EXPECT_EQ(Grafic_Dimension_Metres(0, 0, 0.3, 0, 0.1), 0.0);
}

// ---------------------------------------------------------------------------
// Metre chains
// ---------------------------------------------------------------------------

TEST_F(Dimensions, ChainRunsFromTheFirstLinePointTowardTheSecond)
{
    // Only the projections onto the line y = 1 count, so the y values are chosen to differ. The x
    // values 3, 0, 1.5 sort to 0, 1.5, 3 and give two pieces with centres at 0.75 and 2.25. The
    // written piece runs from -0.1 to 1.6 because the line overshoots each end by 0.1.
    double x[3] = {3, 0, 1.5}, y[3] = {0, 7, -2};
    Grafic_Dimension_Chain(3, x, y, 0, 1, 5, 1, 0.1);
    std::vector<double> forward = Label_Xs();
    ASSERT_EQ(forward.size(), 2u);
    EXPECT_NEAR(forward[0], 0.75, 1e-6);
    EXPECT_NEAR(forward[1], 2.25, 1e-6);
    // Every piece lies on the line y = 1.
    EXPECT_NE(Contents(out).find(" 1  -0.100000 1.000000 1.600000 1.000000\n"),
              std::string::npos);
    Clear();
    // Same points with the ends of the line swapped: the places stay, the order of writing turns
    // round.
    Grafic_Dimension_Chain(3, x, y, 5, 1, 0, 1, 0.1);
    std::vector<double> backward = Label_Xs();
    ASSERT_EQ(backward.size(), 2u);
    EXPECT_NEAR(backward[0], 2.25, 1e-6);
    EXPECT_NEAR(backward[1], 0.75, 1e-6);
}

TEST_F(Dimensions, VerticalChainSortsByY)
{
    // The line x = 10 is given from y = 6 down to y = -1, so the points are taken in the order y =
    // 5, 2, 0.
    double x[3] = {4, -1, 2}, y[3] = {2, 0, 5};
    Grafic_Dimension_Chain(3, x, y, 10, 6, 10, -1, 0.1);
    std::vector<std::string> labels = With_Prefix(out, " 10 ");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(Quoted(labels[0]), "3.00");   // 5 -> 2
    EXPECT_EQ(Quoted(labels[1]), "2.00");   // 2 -> 0
}

TEST_F(Dimensions, CoincidingProjectionsLeaveAGapAndTheBuffersGo)
{
    // Read before the call, so that any working buffer the chain fails to give back shows as a
    // difference afterwards.
    int blocks = Inquire_Counted_Blocks();
    // The first two points fall together at x = 1. That pair gets no dimension, and the chain goes
    // on with 1 to 3, so the record " 30" appears once.
    double x[3] = {1, 1, 3}, y[3] = {0, 2, 0};
    Grafic_Dimension_Chain(3, x, y, 0, 0, 5, 0, 0.1);
    EXPECT_EQ(Count(Contents(out), " 30\n"), 1u);
    EXPECT_EQ(Label(), "2.00");
    EXPECT_EQ(Inquire_Counted_Blocks(), blocks);
}

TEST_F(Dimensions, ChainOfFewerThanTwoPointsSaysSo)
{
    double x[1] = {1}, y[1] = {1};
    testing::internal::CaptureStderr();
    Grafic_Dimension_Chain(1, x, y, 0, 0, 5, 0, 0.1);
    // With a count of 0 the arrays may be null: the count is checked before they are read.
    Grafic_Dimension_Chain(0, nullptr, nullptr, 0, 0, 5, 0, 0.1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Contents(out), "");
    // The terminal reads the line in its own character set.
    const std::string line = std::string(program_invocation_short_name) +
                             u8": Druckliste: Maßkette: weniger als zwei Punkte, nicht gezeichnet\n";
    // Equality rather than a search: each call writes this one line to stderr and nothing else.
    EXPECT_EQ(said, line + line);
}

TEST_F(Dimensions, ScaleZeroDrawsNoDimensionAndSaysSo)
{
    Grafic_Open_Block(out, 0, 0, 10, 10, 0, 1, 0, nullptr);
    // Opening the block has written to the stream already; clearing it lets the empty check below
    // speak for the dimensions alone.
    Clear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Grafic_Dimension_Line(0, 0, 5, 0, 0.1, -2), 0.0);
    EXPECT_EQ(Grafic_Dimension_Metres(0, 0, 5, 0, 0.1), 0.0);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Contents(out), "");
    EXPECT_NE(said.find(u8"Maßlinie: Maßstab des Grafikblocks nicht positiv"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Chains from point lists
// ---------------------------------------------------------------------------

class Point_Lists : public Dimensions {
protected:
    // The list belongs to the test until a chain function consumes it. Each point is a heap block
    // of its own, held through the pointer array.
    PtrArr list = {nullptr, 0, 0};
    void Add(std::initializer_list<std::pair<double, double>> points)
    {
        // A failed ASSERT leaves only this function, not the test that called it.
        for (auto& p : points) ASSERT_EQ(Dimension_Point_Add(&list, p.first, p.second), 1);
    }
    void TearDown() override
    {
        // Frees the points of tests that end with a list not consumed. After a consumed list the
        // count is 0 and the loop does nothing. The points go before the array that holds their
        // addresses.
        for (int i = 0; i < list.count; i++) free(list.items[i]);
        PtrArr_Release(&list);
        Dimensions::TearDown();
    }
};

TEST_F(Point_Lists, AxisChainSortsMovesAndEmptiesTheList)
{
    // Code 2 runs up the x axis, code 0 down it, and both move y to the given 5. For x = 0, 3, 1
    // the first piece is 0 to 1 upward or 3 to 1 downward, each with 0.1 added beyond both ends.
    struct {
        int         code;
        const char* order;   // the dimension lines' starts and ends, as written
    } cases[] = {
        {2, " 1  -0.100000 5.000000 1.100000 5.000000\n"},
        {0, " 1  3.100000 5.000000 0.900000 5.000000\n"},
    };
    for (auto& c : cases) {
        Clear();
        Add({{0, 0}, {3, 0}, {1, 0}});
        Grafic_Dimension_List_Axis(&list, nullptr, c.code, 5, 0.1, 0, 0);
        std::string s = Contents(out);
        EXPECT_NE(s.find(c.order), std::string::npos) << c.code;
        EXPECT_EQ(Count(s, " 30\n"), 2u);
        EXPECT_EQ(list.count, 0);
        EXPECT_EQ(list.items, nullptr);
    }
    // Each round starts with Clear(), so the stream now holds only the last case, code 0.
    std::vector<std::string> labels = With_Prefix(out, " 10 ");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(Quoted(labels[0]), "2.00");   // code 0: 3 -> 1, then 1 -> 0
    EXPECT_EQ(Quoted(labels[1]), "1.00");
}

TEST_F(Point_Lists, VerticalAxisChainsMoveTheirXToA)
{
    // Code 3 sorts by y, here 0, 1, 4, and replaces the x of each point by -2; the original x
    // values 7, 1, 3 leave no trace.
    Add({{7, 4}, {1, 0}, {3, 1}});
    Grafic_Dimension_List_Axis(&list, nullptr, 3, -2, 0.1, 0, 0);
    std::vector<std::string> lines = With_Prefix(out, " 1  ");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], " 1  -2.000000 -0.100000 -2.000000 1.100000");
}

TEST_F(Point_Lists, EqualCoordinatesAlongTheChainGetNoDimension)
{
    // The first two points share x = 1. Their distance of 4 in y does not count, since y is
    // replaced by 0, so only 1 to 2 is drawn.
    Add({{1, 0}, {1, 4}, {2, 0}});
    Grafic_Dimension_List_Axis(&list, nullptr, 2, 0, 0.1, 0, 0);
    EXPECT_EQ(Count(Contents(out), " 30\n"), 1u);
    EXPECT_EQ(list.count, 0);
}

TEST_F(Point_Lists, UnitTextSelectsTheDimension)
{
    // The text has to match exactly. "cm" divides by the unit argument, 15 / 0.1 = 150; "mm"
    // writes the plain length 15; null and all other spellings here fall back to metres. Style 16
    // is what keeps 150 from being written as "1.50".
    struct {
        const char* unit;
        const char* label;
    } cases[] = {{"cm", "150"}, {"mm", "15"}, {"m", "15.00"}, {nullptr, "15.00"},
                 {"cm ", "15.00"}, {"CM", "15.00"}};
    for (auto& c : cases) {
        Clear();
        Add({{0, 0}, {15, 0}});
        Grafic_Set_Dimension_Style(16);
        Grafic_Dimension_List_Axis(&list, c.unit, 2, 0, 0.1, 0.1, 0);
        EXPECT_EQ(Label(), c.label) << (c.unit ? c.unit : "null");
    }
}

TEST_F(Point_Lists, UnitCentimetresWithoutAUnitDrawsNothingAndFreesThePoints)
{
    Add({{0, 0}, {2, 0}, {5, 0}});
    // The unit argument is 0 here, which draws nothing, yet the list is consumed as after a drawn
    // chain.
    EXPECT_EQ(Grafic_Dimension_List_Axis(&list, "cm", 2, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(Contents(out), "");
    EXPECT_EQ(list.count, 0);
}

TEST_F(Point_Lists, ResultIsTheLargestOfTheDimensions)
{
    // Labels wider than lines of 0.1 are staggered: 2.0, then 3.2.
    Add({{0, 0}, {0.1, 0}, {0.2, 0}, {10, 0}});
    // The third piece, 9.8 long, has room for its label, so the result is the maximum over the
    // chain and not the value of the last dimension.
    EXPECT_EQ(Grafic_Dimension_List_Axis(&list, "mm", 2, 0, 0.1, 0, 0), 3.2);
}

TEST_F(Point_Lists, ChainAcrossAnyAngleProjectsOntoItsLine)
{
    Add({{5, 3}, {0, 1}, {7, 2}});
    // The line passes through (2, 0) at an angle in radians, here straight up, so only the y
    // values 3, 1, 2 decide the order.
    Grafic_Dimension_List_Chain(&list, nullptr, 2, 0, M_PI / 2, 0.1, 0, 0);
    std::vector<std::string> lines = With_Prefix(out, " 1  ");
    std::vector<std::string> labels = With_Prefix(out, " 10 ");
    ASSERT_EQ(labels.size(), 2u);
    // Ascending y: 1 -> 2, then 2 -> 3, both on x = 2.
    EXPECT_EQ(lines[0], " 1  2.000000 0.900000 2.000000 2.100000");
    EXPECT_EQ(list.count, 0);
    Clear();
    Add({{0, 0}, {4, 4}});
    Grafic_Dimension_List_Chain(&list, nullptr, 0, 1, M_PI / 4, 0.1, 0, 0);
    // Projected onto y = x + 1: (-0.5, 0.5) and (3.5, 4.5), 4 sqrt 2 = 5.657
    // apart: 5.65 with a raised half centimetre.
    EXPECT_EQ(Label(), "5.65");
    EXPECT_EQ(Suffix(), "5");
}

// Requests refused for too few points or an unknown code leave the points with the caller, who
// must still free them; here TearDown does. That differs from the zero unit above, where the list
// is emptied although nothing is drawn.
TEST_F(Point_Lists, ShortListsAndBadCodesLeaveTheListAlone)
{
    EXPECT_EQ(Grafic_Dimension_List_Chain(nullptr, nullptr, 0, 0, 0, 0.1, 0, 0), 0.0);
    Add({{1, 1}});
    EXPECT_EQ(Grafic_Dimension_List_Chain(&list, nullptr, 0, 0, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(Grafic_Dimension_List_Axis(&list, nullptr, 2, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(list.count, 1);
    Add({{2, 2}});
    EXPECT_EQ(Grafic_Dimension_List_Axis(&list, nullptr, 4, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(Contents(out), "");
    EXPECT_EQ(Dimension_Point_Add(nullptr, 0, 0), 0);
}

}  // namespace
