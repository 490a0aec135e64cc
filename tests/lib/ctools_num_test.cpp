// Rounding, sorts, extremes, transformations, angles and table interpolation.
#include "lib/ctools_num.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lib/counted_alloc.h"
#include "lib/ctools_sort.h"

namespace {

const double PI = 3.14159265358979323846;

struct RoundCase {
    double x;
    int n;
    double expected;
};

TEST(RoundDecimals, HalvesGoUpwardAtEveryPrecision)
{
    const RoundCase cases[] = {
        {2.5, 0, 3.0},     {-2.5, 0, -2.0},   {1.25, 1, 1.3},     {-1.25, 1, -1.2},
        {0.004, 2, 0.0},   {0.005, 2, 0.01},  {123.456, 2, 123.46}, {-0.00001, 4, 0.0},
        {1.0000000000004, 12, 1.0}, {0.12345678901236, 13, 0.1234567890124},
        {0.123456789012346, 14, 0.12345678901235}, {2.0, 15, 2.0},
        {-3.5, -1, -3.0},
    };
    for (const RoundCase& c : cases)
        EXPECT_DOUBLE_EQ(Round_Decimals(c.x, c.n), c.expected) << c.x << " at " << c.n;
}

TEST(RoundDecimals, HugeValuesWithManyDecimalsStayFinite)
{
    EXPECT_DOUBLE_EQ(Round_Decimals(1e250, 20), 1e250);
}

// The pixel rounding of the window pictures: sign(x) * floor(|x| + 5/9), the
// constant the double nearest to 5/9, so fractions from 4/9 on round away
// from zero: 0.44 -> 0, 0.45 -> 1, -2.44 -> -2, -0.45 -> -1, and 0.4444
// (below 4/9 = 0.44444...) -> 0, which the rounded constant 0.5556 made 1.
TEST(RoundToInt, FractionsFromFourNinthsRoundAwayFromZero)
{
    struct Case {
        double x;
        int expected;
    };
    const Case cases[] = {{0.0, 0},   {0.4443, 0},  {0.4445, 1}, {0.4444, 0}, {-0.4444, 0}, {0.44, 0}, {0.45, 1}, {-0.45, -1},       {2.5, 3},
                          {-0.4445, -1}, {-2.44, -2}, {3.75, 4},        {1e12, 2147483647},
                          {-1e12, -2147483647}, {std::nan(""), 0}};
    for (const Case& c : cases) EXPECT_EQ(Round_To_Int(c.x), c.expected) << c.x;
}

TEST(CountDigits, DecimalDigitsWithOneForSmallAndNegative)
{
    const int values[] = {0, -5, -1000, 9, 10, 99, 100, 999, 1000, 2147483647};
    const int digits[] = {1, 1, 1, 1, 2, 2, 3, 3, 4, 10};
    for (int i = 0; i < 10; i++) EXPECT_EQ(Count_Digits(values[i]), digits[i]) << values[i];
}

TEST(PowerOfPositive, ZeroForNonPositiveBase)
{
    EXPECT_EQ(Power_Of_Positive(0, 0.5), 0.0);
    EXPECT_EQ(Power_Of_Positive(-8, 3), 0.0);
    EXPECT_EQ(Power_Of_Positive(3, 2), 9.0);
    EXPECT_DOUBLE_EQ(Power_Of_Positive(8, 1.0 / 3.0), 2.0);
}

// Keys in steps just below the tolerance: every neighbour pair counts as
// equal, the ends do not. A tolerant comparison handed to a sort is not an
// ordering here; the result must still be in order.
TEST(Sorts, ChainOfNearlyEqualKeysEndsSorted)
{
    std::vector<double> values;
    for (int i = 0; i < 200; i++) values.push_back(((i * 37) % 200) * 0.000009);
    std::vector<int> index(values.size());
    Sort_Index(200, values.data(), index.data(), 1);
    for (int k = 1; k < 200; k++) EXPECT_LE(values[index[k - 1]], values[index[k]]);
    Sort_Index(200, values.data(), index.data(), 0);
    for (int k = 1; k < 200; k++) EXPECT_GE(values[index[k - 1]], values[index[k]]);
    Sort_Doubles(200, values.data(), 1);
    for (int k = 1; k < 200; k++) EXPECT_LE(values[k - 1], values[k]);
}

TEST(Sorts, IndexSortsLeaveKeysAndFillIndex)
{
    double values[] = {3.0, 1.0, 2.0, 1.000004};
    int index[4];
    Sort_Index_Ascending(values, index, 4);
    EXPECT_EQ(index[2], 2);
    EXPECT_EQ(index[3], 0);
    EXPECT_TRUE((index[0] == 1 && index[1] == 3) || (index[0] == 3 && index[1] == 1));
    EXPECT_EQ(values[0], 3.0);

    int keys[] = {5, -2, 9, 0};
    Sort_Index_Int(4, keys, index, 0);
    const int descending[] = {2, 0, 3, 1};
    for (int k = 0; k < 4; k++) EXPECT_EQ(index[k], descending[k]);
    Sort_Index_Int(0, keys, index, 1);
}

TEST(Sorts, NanKeysDoNotBreakTheOrder)
{
    double values[] = {2.0, std::nan(""), 1.0, 3.0};
    Sort_Doubles(4, values, 1);
    EXPECT_EQ(values[0], 1.0);
    EXPECT_EQ(values[1], 2.0);
    EXPECT_EQ(values[2], 3.0);
    EXPECT_TRUE(std::isnan(values[3]));
}

TEST(Sorts, DistinctDropsNearDuplicatesAndReturnsTheCount)
{
    Reset_Counted_Blocks();
    double values[] = {3.0, 1.0, 1.004, 2.0};
    ASSERT_EQ(Sort_Doubles_Distinct(4, values, 1, 2), 3);
    EXPECT_EQ(values[0], 1.0);
    EXPECT_EQ(values[1], 2.0);
    EXPECT_EQ(values[2], 3.0);
    EXPECT_EQ(values[3], 3.0);

    double single[] = {7.0};
    EXPECT_EQ(Sort_Doubles_Distinct(1, single, 1, 2), 1);
    EXPECT_EQ(Sort_Doubles_Distinct(0, single, 1, 2), 0);

    // 1.000, 1.004, 1.008: each step rounds to 0 at two decimals, so the chain
    // collapses onto its first member although its ends differ by 0.008.
    double chain[] = {1.008, 1.0, 1.004, 5.0};
    ASSERT_EQ(Sort_Doubles_Distinct(4, chain, 0, 2), 2);
    EXPECT_EQ(chain[0], 5.0);
    EXPECT_EQ(chain[1], 1.008);
    EXPECT_EQ(Inquire_Counted_Blocks(), 0);
}

TEST(Sorts, PairsOrderRunsBySecondValue)
{
    Reset_Counted_Blocks();
    double a[] = {2, 1, 2, 1};
    double b[] = {9, 8, 3, 7};
    Sort_Pairs(4, a, 1, b, 1, 3);
    const double a_expected[] = {1, 1, 2, 2}, b_expected[] = {7, 8, 3, 9};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(a[i], a_expected[i]);
        EXPECT_EQ(b[i], b_expected[i]);
    }
    double c[] = {1, 2, 2};
    double d[] = {5, 9, 4};
    Sort_Pairs(3, c, 0, d, 1, 3);
    EXPECT_EQ(c[0], 2);
    EXPECT_EQ(d[0], 4);
    EXPECT_EQ(d[1], 9);
    EXPECT_EQ(d[2], 5);
    EXPECT_EQ(Inquire_Counted_Blocks(), 0);
}

TEST(Extremes, FirstOfEqualExtremesAndEmptyResults)
{
    double v[] = {3, 5, 5};
    EXPECT_EQ(Index_Of_Extreme(3, v, 1), 1);
    EXPECT_EQ(Index_Of_Extreme(3, v, 0), 0);
    EXPECT_EQ(Index_Of_Extreme(1, v, 1), 0);
    EXPECT_EQ(Index_Of_Extreme(0, v, 1), 0);
    EXPECT_EQ(Max_Value(3, v), 5);
    EXPECT_EQ(Min_Value(3, v), 3);
    EXPECT_EQ(Max_Index(3, v), 1);
    EXPECT_EQ(Min_Index(3, v), 0);
    EXPECT_EQ(Max_Value(0, v), -1e100);
    EXPECT_EQ(Min_Value(0, v), 1e100);
    EXPECT_EQ(Max_Index(0, v), -1);

    double low[] = {-1e100, -2e100};
    EXPECT_EQ(Max_Index(2, low), -1);
    EXPECT_EQ(Max_Value(2, low), -1e100);
    double high[] = {1e100, 3e100};
    EXPECT_EQ(Min_Index(2, high), -1);
}

TEST(Transformations, WorkedValueRoundTripAndRotation)
{
    double x[] = {3.0}, y[] = {4.0};
    Points_To_Local(x, y, 1, 1.0, 1.0, 0.0, 2.0);
    EXPECT_DOUBLE_EQ(x[0], 4.0);
    EXPECT_DOUBLE_EQ(y[0], 6.0);

    // A frame turned by 90 degrees: the global point (0, 1) lies on the local x axis.
    double px[] = {0.0, 2.5, -7.0}, py[] = {1.0, -3.0, 0.5};
    Points_To_Local(px, py, 3, 0.0, 0.0, PI / 2, 1.0);
    EXPECT_NEAR(px[0], 1.0, 1e-12);
    EXPECT_NEAR(py[0], 0.0, 1e-12);

    Points_To_Global(px, py, 3, 0.0, 0.0, PI / 2, 1.0);
    const double gx[] = {0.0, 2.5, -7.0}, gy[] = {1.0, -3.0, 0.5};
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(px[i], gx[i], 1e-12);
        EXPECT_NEAR(py[i], gy[i], 1e-12);
    }
    double qx[] = {2.0, -1.0}, qy[] = {1.0, 4.0};
    Points_To_Local(qx, qy, 2, 3.0, -2.0, 0.7, 2.5);
    Points_To_Global(qx, qy, 2, 3.0, -2.0, 0.7, 2.5);
    EXPECT_NEAR(qx[0], 2.0, 1e-12);
    EXPECT_NEAR(qy[1], 4.0, 1e-12);

    Points_To_Global(qx, qy, 2, 3.0, -2.0, 0.7, 0.0);
    EXPECT_NEAR(qx[0], 2.0, 1e-12);
}

TEST(Transformations, IntegerResultsRoundHalfAwayFromZero)
{
    double x[] = {2.5, -2.5, 0.49}, y[] = {-0.5, 1.5, -1.49};
    int ix[3], iy[3];
    Points_To_Local_Int(x, y, 3, 0.0, 0.0, 0.0, 1.0, ix, iy);
    EXPECT_EQ(ix[0], 3);
    EXPECT_EQ(ix[1], -3);
    EXPECT_EQ(ix[2], 0);
    EXPECT_EQ(iy[0], -1);
    EXPECT_EQ(iy[1], 2);
    EXPECT_EQ(iy[2], -1);
}

struct AngleCase {
    double x1, y1, x2, y2;
    double line_angle;
    double angle_0_2pi;
};

TEST(Angles, DirectionRules)
{
    const AngleCase cases[] = {
        {0, 0, 0.000005, 1, PI / 2, PI / 2},
        {0, 0, 0, -1, 1.5 * PI, 1.5 * PI},
        {2, 3, 2, 3, 1.5 * PI, 1.5 * PI},
        {0, 0, -1, -1, 1.25 * PI, 1.25 * PI},
        {0, 0, 1, -1, -PI / 4, 1.75 * PI},
        {0, 0, -1, 0.000001, PI - 0.000001, PI},
        {1, 1, 2, 1 + std::sqrt(3.0), PI / 3, PI / 3},
    };
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(Line_Angle(c.x1, c.y1, c.x2, c.y2), c.line_angle, 1e-12);
        EXPECT_NEAR(Line_Angle_0_2Pi(c.x1, c.y1, c.x2, c.y2), c.angle_0_2pi, 1e-12);
    }
}

TEST(Angles, BetweenDirections)
{
    EXPECT_NEAR(Angle_Between_Directions(0, 0, 1, 0, 5, 5, 5, 9), PI / 2, 1e-12);
    EXPECT_NEAR(Angle_Between_Directions(0, 0, 1, 1, 0, 0, -2, -2), PI, 1e-12);
    // Parallel directions: rounding may push the cosine past 1, never to NaN.
    for (double t : {0.1, 0.3, 0.7, 1.1, 2.9, 1e-7, 3e5}) {
        double angle = Angle_Between_Directions(0, 0, t, 3 * t, 1, 1, 1 + 7 * t, 1 + 21 * t);
        EXPECT_NEAR(angle, 0.0, 1e-7) << t;
    }
    EXPECT_EQ(Angle_Between_Directions(1, 1, 1, 1, 0, 0, 1, 0), 0.0);
}

TEST(Angles, MeanAngleOnTheShorterArc)
{
    const double cases[][3] = {
        {350, 10, 0}, {10, 20, 15}, {-90, 90, 180}, {400, 10, 25}, {0, 180, 90},
    };
    for (const auto& c : cases) EXPECT_NEAR(Mean_Angle_Deg(c[0], c[1]), c[2], 1e-9) << c[0];
    EXPECT_NEAR(Mean_Angle_Rad(1.75 * PI, 0.25 * PI), 0.0, 1e-12);
    double far = Mean_Angle_Deg(-1e20, 0);
    EXPECT_GE(far, 0.0);
    EXPECT_LT(far, 360.0);
}

TEST(Angles, NormalizeRaisesByWholeTurns)
{
    EXPECT_EQ(Normalize_Angle_Rad(-0.00001), -0.00001);
    EXPECT_NEAR(Normalize_Angle_Rad(-1), 2 * PI - 1, 1e-12);
    EXPECT_EQ(Normalize_Angle_Rad(7.0), 7.0);
    double far = Normalize_Angle_Rad(-1e18);
    EXPECT_GE(far, 0.0);
    EXPECT_LE(far, 2 * PI);
}

// A direction printed in degrees: one turn, 0 <= a < 360 at the printed
// decimals (435.94 deg is the direction of 75.94 deg, -90 that of 270).
TEST(Angles, DegreesWithinOneTurnAsPrinted)
{
    const double cases[][2] = {
        {435.94, 75.94}, {-90.0, 270.0}, {720.0, 0.0}, {-0.0, 0.0}, {359.9999, 0.0},
        {-1e-9, 0.0}, {45.0, 45.0}, {-1e6, 80.0},  // 1e6 = 2777 turns + 280 deg
    };
    for (const auto& c : cases) {
        const double a = Degrees_Within_Turn(c[0] * PI / 180.0, 3);
        EXPECT_NEAR(a, c[1], 1e-6) << c[0];
        char text[32];
        snprintf(text, sizeof text, "%.3f", a);
        EXPECT_NE(text[0], '-') << c[0];
        EXPECT_STRNE(text, "360.000") << c[0];
    }
}

struct TableCase {
    double x;
    int extrapolate;
    double expected;
};

TEST(TableInterpolate, UpwardAndDownwardTablesAgree)
{
    const double upward[] = {0, 10, 1, 20, 2, 40};
    const double downward[] = {2, 40, 1, 20, 0, 10};
    const TableCase cases[] = {
        {1.5, 0, 30}, {3, 0, 40}, {3, 1, 60}, {-1, 0, 10}, {-1, 1, 0}, {2.000005, 0, 40.0001},
        {0, 0, 10}, {2, 0, 40},
    };
    for (const TableCase& c : cases) {
        EXPECT_NEAR(Table_Interpolate(upward, 3, 2, c.x, 0, 1, c.extrapolate), c.expected, 1e-9)
            << c.x << " extrapolate " << c.extrapolate;
        EXPECT_NEAR(Table_Interpolate(downward, 3, 2, c.x, 0, 1, c.extrapolate), c.expected, 1e-9)
            << c.x << " extrapolate " << c.extrapolate;
    }
}

TEST(TableInterpolate, VerticalStepAndShortTables)
{
    const double step[] = {1, 5, 1, 7};
    EXPECT_EQ(Table_Interpolate(step, 2, 2, 1, 0, 1, 0), 1e100);
    EXPECT_EQ(Table_Interpolate(step, 2, 2, -1, 0, 1, 1), -1e100);
    EXPECT_EQ(Table_Interpolate(step, 2, 2, -1, 0, 1, 0), 7);
    EXPECT_EQ(Table_Interpolate(step, 1, 2, 3, 0, 1, 1), 5);
    EXPECT_EQ(Table_Interpolate(step, 0, 2, 3, 0, 1, 1), 0);
}

// Two-way table of v = 10 * row + column argument: bilinear interpolation
// reproduces it exactly.
TEST(TableInterpolate, TwoWayTable)
{
    const double table[] = {
        0, 1, 2, 4,
        1, 11, 12, 14,
        2, 21, 22, 24,
    };
    EXPECT_NEAR(Table_Interpolate_2D(table, 2, 3, 1.5, 3, 0), 18, 1e-12);
    EXPECT_NEAR(Table_Interpolate_2D(table, 2, 3, 1.25, 1.5, 0), 14, 1e-12);
    EXPECT_NEAR(Table_Interpolate_2D(table, 2, 3, 2, 5, 0), 24, 1e-12);
    EXPECT_NEAR(Table_Interpolate_2D(table, 2, 3, 2, 5, 1), 25, 1e-12);
    EXPECT_NEAR(Table_Interpolate_2D(table, 2, 3, 1, 0, 0), 11, 1e-12);

    const double same_ends[] = {0, 1, 2, 1, 7, 7, 2, 9, 9};
    for (double x2 : {-5.0, 1.0, 1.7, 8.0})
        EXPECT_EQ(Table_Interpolate_2D(same_ends, 2, 2, 1, x2, 1), 7);

    const double one_column[] = {0, 3, 1, 8, 2, 10};
    EXPECT_NEAR(Table_Interpolate_2D(one_column, 2, 1, 1.5, 99, 0), 9, 1e-12);
}

TEST(IsOnLineAtX, JudgedAtDecimals)
{
    EXPECT_EQ(Is_On_Line_At_X(0, 0, 2, 2, 1, 1.004, 2), 1);
    EXPECT_EQ(Is_On_Line_At_X(0, 0, 2, 2, 1, 1.006, 2), 0);
    EXPECT_EQ(Is_On_Line_At_X(1, 3, 1, 3, 7, 3, 3), 1);
    EXPECT_EQ(Is_On_Line_At_X(1, 3, 1, 5, 1, 4, 3), 0);
}

}  // namespace
