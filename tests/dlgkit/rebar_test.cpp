// Reinforcing bars: areas pi d^2/4, counts and spacings by hand, the refused
// inputs that would divide by zero or take a root of a negative number, and
// the data of the bar-area sheet behind a stand-in for the interactive sheet.
#include "dlgkit/rebar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/qeltwin.h"

namespace {

double Area(double d)
{
    return M_PI * d * d / 4;
}

}  // namespace

TEST(BarDiameters, TheStandardTable)
{
    const double mm[BAR_DIAMETERS] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32};
    for (int i = 0; i < BAR_DIAMETERS; i++) EXPECT_DOUBLE_EQ(Bar_Diameter(i) * 1000, mm[i]);
    EXPECT_DOUBLE_EQ(Bar_Diameter(10), 0.0);
    EXPECT_DOUBLE_EQ(Bar_Diameter(-1), 0.0);
}

TEST(BarDiameters, LargestStandardDiameterBelow)
{
    struct Case {
        double d, below;
    };
    const Case cases[] = {{0.030, 0.028}, {0.032, 0.028}, {0.05, 0.032}, {0.006, -1},
                          {0.003, -1},    {0.0061, 0.006}, {0.020, 0.016}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Bar_Diameter_Below(c.d), c.below) << c.d;
}

TEST(BarLayout, CentreDistanceFromTheEdge)
{
    EXPECT_DOUBLE_EQ(Bar_Centre_Distance(0.03, 0.01, 0, 0.02), 0.05);
    EXPECT_DOUBLE_EQ(Bar_Centre_Distance(0.03, 0.01, 1, 0.02), 0.05);
    EXPECT_DOUBLE_EQ(Bar_Centre_Distance(0.03, 0.01, 2, 0.02), 0.06);
}

TEST(BarCounts, BarsAndGroupsForARequiredArea)
{
    EXPECT_EQ(Bars_For_Area(0.0004, 0.016), 2);                    // 2.01 cm² a bar
    EXPECT_EQ(Bars_For_Area(0.0002, 0.016), 1);
    EXPECT_EQ(Bars_For_Area(0.001, 0.012), 9);                     // 10 / 1.131 = 8.8
    EXPECT_EQ(Bars_For_Area(0, 0.012), 0);
    EXPECT_EQ(Bar_Groups_For_Area(0.001, 0.012, 2, 0.0002), 4);    // 8 / (2 x 1.131) = 3.5
    EXPECT_EQ(Bar_Groups_For_Area(0.001, 0.012, -2, 0.0002), 4);
    EXPECT_EQ(Bar_Groups_For_Area(0.001, 0.012, 2, 0.002), 0);     // already covered
}

TEST(BarCounts, CountsThatCannotBeFormedAreRefused)
{
    EXPECT_EQ(Bar_Groups_For_Area(0.001, 0.012, 0, 0), -1);
    EXPECT_EQ(Bar_Groups_For_Area(0.001, 0, 2, 0), -1);
    EXPECT_EQ(Bars_For_Area(0.001, 0), -1);
    EXPECT_EQ(Bars_For_Area(1e10, 0.006), -1);   // beyond int
    EXPECT_EQ(Bars_For_Area(NAN, 0.006), -1);
    EXPECT_EQ(Bars_Over_Length(1.0, 0), -1);
    EXPECT_EQ(Bars_Over_Length(1.0, 1e-12), -1);
    EXPECT_EQ(Bars_On_Circle(0.5, 0.2), -1);     // chord longer than the diameter
    EXPECT_EQ(Bars_On_Circle(0, 0.2), -1);
    EXPECT_EQ(Bars_On_Circle(0.1, 0), -1);
    EXPECT_EQ(Bar_Gaps_In_Width(0.3, 0.03, 0, 0), -1);
}

TEST(BarCounts, SmallestDiameterForAnArea)
{
    // 4 bars in 2 layers for 9 cm²: 12 mm gives 2 x 4.52 cm².
    EXPECT_EQ(Smallest_Diameter_For_Area(0.0009, 4, 2), 3);
    EXPECT_EQ(Smallest_Diameter_For_Area(0.0009, 1, 1), -1);
    EXPECT_EQ(Smallest_Diameter_For_Area(0, 1, 1), 0);
}

TEST(BarCounts, BarsAndDiameterForAnArea)
{
    struct Case {
        double as;
        int    first_count, first_index, last_index, layers;
        int    n, index;
    };
    const Case cases[] = {
        {0.0009, 2, 0, 9, 1, 2, 7},   // 2 x 25 mm = 9.82 cm²
        {0.0009, 2, 0, 3, 1, 8, 3},   // 12 mm at most: 8 x 1.131 cm²
        {0.0009, 2, 0, 3, 2, 4, 3},   // in two layers
        {0.0009, 10, 0, 9, 1, 10, 3}, // 10 x 12 mm = 11.3 cm² (10 mm: 7.9 cm²)
        {1.0, 0, 0, 0, 1, 35368, 0},  // one square metre of 6 mm bars
        {0, 0, 0, 9, 1, 0, 0},
    };
    for (const Case& c : cases) {
        int n = -5, index = -5;
        EXPECT_EQ(Bars_And_Diameter_For_Area(c.as, c.first_count, c.first_index, c.last_index,
                                             c.layers, &n, &index),
                  c.n)
            << c.as << " " << c.last_index;
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(index, c.index);
        EXPECT_GE(c.layers * Area_Of_Bars(n, Bar_Diameter(index)), c.as);
    }
}

TEST(BarCounts, BarsAndDiameterRefusesWhatWouldNeverEnd)
{
    struct Case {
        double as;
        int    first_count, first_index, last_index, layers;
    };
    const Case cases[] = {{0.001, 1, 5, 4, 1},  {0.001, 1, 0, 10, 1}, {0.001, 1, -1, 3, 1},
                          {0.001, 1, 0, 9, 0},  {NAN, 1, 0, 9, 1},    {INFINITY, 1, 0, 9, 1},
                          {0.001, -3, 0, 9, 1}, {1e12, 1, 0, 0, 1}};
    for (const Case& c : cases) {
        int n = -5, index = -5;
        EXPECT_EQ(Bars_And_Diameter_For_Area(c.as, c.first_count, c.first_index, c.last_index,
                                             c.layers, &n, &index),
                  -1);
        EXPECT_EQ(n, -5);
        EXPECT_EQ(index, -5);
    }
}

TEST(BarAreas, AreasOfBarsAndBundles)
{
    EXPECT_DOUBLE_EQ(Area_Of_Bars(4, 0.012), 0.000452);
    EXPECT_DOUBLE_EQ(Area_Of_Bars(2, 0.020), 0.000628);
    EXPECT_NEAR(Area_Of_Bundles(2, 2, 0.020), 4 * Area(0.020), 1e-15);   // two pairs
    EXPECT_NEAR(Area_Of_Bundles(1, 3, 0.025), 3 * Area(0.025), 1e-15);
    EXPECT_DOUBLE_EQ(Area_Of_Bundles(-2, 2, 0.020), 0.0);
    EXPECT_DOUBLE_EQ(Area_Of_Bundles(2, 0, 0.020), 0.0);
    EXPECT_DOUBLE_EQ(Area_Of_Bundles(2, -1, 0.020), 0.0);
}

TEST(BarAreas, AreasPerLength)
{
    EXPECT_DOUBLE_EQ(Area_Per_Length(0.15, 0.012), 0.000754);   // 1.131 / 0.15 = 7.54 cm²/m
    EXPECT_DOUBLE_EQ(Area_Per_Length(0, 0.012), 0.0);
    EXPECT_DOUBLE_EQ(Area_Per_Length_Rounded(0.15, 1.0), 5.235);   // 523.6 -> 523.5
    EXPECT_DOUBLE_EQ(Area_Per_Length_Rounded(0.1, 0.3), 0.705);    // 70.69 -> 70.5
    EXPECT_DOUBLE_EQ(Area_Per_Length_Rounded(0.2, 0.3), 0.35);     // 35.34 -> 35
    EXPECT_DOUBLE_EQ(Area_Per_Length_Rounded(5e-9, 0.3), 0.0);
}

TEST(BarSpacing, BarsAlongALengthAndInAWidth)
{
    EXPECT_EQ(Bars_Over_Length(1.0, 0.3), 4);
    EXPECT_EQ(Bars_Over_Length(0.1, 0.3), 2);
    EXPECT_EQ(Bars_Over_Length(1.0, -0.3), 2);
    EXPECT_DOUBLE_EQ(Spacing_Of_Bars(5, 1.0), 0.25);
    EXPECT_DOUBLE_EQ(Spacing_Of_Bars(1, 1.0), 1e100);
    // 300 mm wide, 30 mm cover, 20 mm bars 20 mm apart: 220 / 40 = 5.5 gaps.
    EXPECT_EQ(Bar_Gaps_In_Width(0.3, 0.03, 0.02, 0.02), 5);
    EXPECT_EQ(Bar_Gaps_In_Width(0.1, 0.03, 0.02, 0.02), 0);
}

TEST(BarSpacing, BarsOnACircle)
{
    EXPECT_EQ(Bars_On_Circle(0.1, 0.2), 12);   // pi / asin(0.25) = 12.4
    EXPECT_EQ(Bars_On_Circle(0.1, 0.05), 2);   // chord = diameter
    EXPECT_NEAR(Spacing_On_Circle(6, 0.1), 0.1, 1e-15);   // hexagon
    EXPECT_NEAR(Spacing_On_Circle(2, 0.1), 0.2, 1e-15);
    EXPECT_DOUBLE_EQ(Spacing_On_Circle(0, 0.1), 1e100);
}

// ---------------------------------------------------------------------------
// The bar-area sheet
// ---------------------------------------------------------------------------

namespace {

// A stand-in for the interactive sheet: records what it was shown, enters
// the planned counts, moves the sheet and answers the planned result.
struct Sheet_Plan {
    int    calls = 0;
    double seen[BAR_SHEET_ROWS] = {};
    int    seen_x = 0, seen_y = 0;
    double enter[BAR_SHEET_ROWS] = {};
    bool   change = false;
    int    result = BAR_SHEET_CANCEL;
};
Sheet_Plan s_plan;

int Fake_Sheet(double counts[BAR_SHEET_ROWS], int* centre_x, int* centre_y)
{
    s_plan.calls++;
    for (int i = 0; i < BAR_SHEET_ROWS; i++) {
        s_plan.seen[i] = counts[i];
        if (s_plan.change) counts[i] = s_plan.enter[i];
    }
    s_plan.seen_x = *centre_x;
    s_plan.seen_y = *centre_y;
    *centre_x += 10;
    *centre_y -= 5;
    return s_plan.result;
}

std::string Text(double area)
{
    char text[20];
    return Bar_Sheet_Area_Text(area, text, sizeof text) ? text : "(none)";
}

}  // namespace

TEST(BarAreaSheet, ShowsRowAreasAndReturnsTheSumOnAccept)
{
    EXPECT_DOUBLE_EQ(Reinforcement_Area_Sheet(), -1.0);   // no interactive sheet yet
    Install_Bar_Area_Sheet(Fake_Sheet);

    s_plan = Sheet_Plan();
    s_plan.change = true;
    s_plan.enter[3] = 4;   // 12 mm
    s_plan.enter[6] = 2;   // 20 mm
    s_plan.result = BAR_SHEET_ACCEPT;
    EXPECT_DOUBLE_EQ(Reinforcement_Area_Sheet(), 0.00108);
    EXPECT_EQ(s_plan.seen_x, NPIXEL_X / 2);
    EXPECT_EQ(s_plan.seen_y, NPIXEL_Y / 2);
    EXPECT_EQ(Text(Bar_Sheet_Row_Area(3)), "  4.52 cm\xFD");
    EXPECT_EQ(Text(Bar_Sheet_Row_Area(6)), "  6.28 cm\xFD");
    EXPECT_EQ(Text(Bar_Sheet_Total_Area()), " 10.80 cm\xFD");
    EXPECT_DOUBLE_EQ(Bar_Sheet_Row_Area(9), 0.0);

    // Cancelled: -1; the counts and the place stay for the next opening.
    s_plan.change = false;
    s_plan.result = BAR_SHEET_CANCEL;
    EXPECT_DOUBLE_EQ(Reinforcement_Area_Sheet(), -1.0);
    EXPECT_DOUBLE_EQ(s_plan.seen[3], 4);
    EXPECT_DOUBLE_EQ(s_plan.seen[6], 2);
    EXPECT_EQ(s_plan.seen_x, NPIXEL_X / 2 + 10);
    EXPECT_EQ(s_plan.seen_y, NPIXEL_Y / 2 - 5);
    EXPECT_EQ(s_plan.calls, 2);
    Install_Bar_Area_Sheet(nullptr);
}

// Installing the sheet starts it afresh: a repeated run of the program part
// that installs it sees neither the bars nor the place of the earlier run.
TEST(BarAreaSheet, InstallingTheSheetForgetsCountsAndPlace)
{
    Install_Bar_Area_Sheet(Fake_Sheet);
    s_plan = Sheet_Plan();
    s_plan.change = true;
    s_plan.enter[3] = 4;
    s_plan.result = BAR_SHEET_ACCEPT;
    EXPECT_DOUBLE_EQ(Reinforcement_Area_Sheet(), 0.000452);   // 4 x 1.131 cm² (12 mm)
    Install_Bar_Area_Sheet(Fake_Sheet);
    s_plan = Sheet_Plan();
    EXPECT_DOUBLE_EQ(Reinforcement_Area_Sheet(), -1.0);
    EXPECT_DOUBLE_EQ(s_plan.seen[3], 0);
    EXPECT_EQ(s_plan.seen_x, NPIXEL_X / 2);
    EXPECT_EQ(s_plan.seen_y, NPIXEL_Y / 2);
    Install_Bar_Area_Sheet(nullptr);
}

TEST(BarAreaSheet, RowsCountWholeBars)
{
    Install_Bar_Area_Sheet(Fake_Sheet);
    s_plan = Sheet_Plan();
    s_plan.change = true;
    s_plan.enter[0] = 2.7;   // 6 mm
    s_plan.result = BAR_SHEET_ACCEPT;
    EXPECT_DOUBLE_EQ(Reinforcement_Area_Sheet(), 0.000057);   // 2 x 0.283 cm²
    Install_Bar_Area_Sheet(nullptr);
    char tiny[4];
    EXPECT_EQ(Bar_Sheet_Area_Text(0.001, tiny, sizeof tiny), nullptr);
}
