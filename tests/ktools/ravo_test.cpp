// Dimension lines and the axis cross: the complete element sequence of a
// dimension with dot marks, labels and suffixes of measured lengths, label
// placement and staggering, end-mark styles, and the axis cross.
#include "ktools/ravo.h"

#include "ktools/koliplan.h"
#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "support/kx_test_support.h"
#include "tests/ktools/ktools_fixture.h"

namespace {

using kxtest::Contents;

// The printf attribute lets the compiler check arguments against the format. It stands on a
// separate declaration because GCC does not accept an attribute after the declarator of a
// definition.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...)
{
    char buffer[2048];
    va_list args;
    va_start(args, format);
    // vsnprintf cuts text beyond 2047 characters instead of overrunning the buffer; the calls here
    // format at most four numbers.
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// The viewer's dot mark: a 32-point polygon and a 32-segment circle line.
std::string Dot(double cx, double cy, double d)
{
    // d is the diameter: 0.075 gives the radius 0.0375.
    double r = d / 2;
    std::string s = " 18 32";
    for (int k = 0; k < 32; k++)
        s += Format(" %lf %lf", cx + r * cos(k * M_PI / 16), cy + r * sin(k * M_PI / 16));
    s += "\n";
    for (int k = 0; k < 32; k++) {
        // The last segment ends at angle 2 pi and not at 0. sin(2 pi) comes out slightly negative
        // in floating point, so with cy = 0 that end prints as -0.000000. Taking k modulo 32 would
        // print 0.000000 and break the byte comparison.
        double a = k * M_PI / 16, b = (k + 1) * M_PI / 16;
        s += Format(" 1  %lf %lf %lf %lf\n", cx + r * cos(a), cy + r * sin(a), cx + r * cos(b),
                    cy + r * sin(b));
    }
    return s;
}

class Picture : public ktools_test::PlotTest {
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so the failure has to be
        // asked for here before drawing starts.
        if (HasFatalFailure()) return;
        Grafic_Set_Colour_Mode(1);
        Grafic_Set_Dimension_Style(8);
        Dimension_Stagger_On();
        Open(0, 0, 20, 20, 1, 1, 0);
    }
    // The " 10" label line of the last dimension.
    std::string Label_Line()
    {
        std::string s = Contents(out);
        // The leading newline ties the match to the start of a line. Without a label line, npos +
        // 1 wraps to 0 and the first output line is returned, which then fails the comparison.
        size_t at = s.rfind("\n 10 ");
        return s.substr(at + 1, s.find('\n', at + 1) - at - 1);
    }
};

TEST_F(Picture, DimensionWithDotsWritesTheCompleteSequence)
{
    EXPECT_EQ(Grafic_Dimension_Line(0, 0, 10, 0, 0.1, -2), 0.0);
    std::string expected = " 30\n 52\n 4 1\n 38 0   0\n"
                           " 1  -0.100000 0.000000 10.100000 0.000000\n"
                           " 1  0.000000 0.400000 0.000000 -0.200000\n"
                           " 1  10.000000 0.400000 10.000000 -0.200000\n"
                           " 20  0\n" +
                           Dot(0, 0, 0.075) + Dot(10, 0, 0.075) +
                           " 13 0.210000\n 8 6\n"
                           " 14 0.000000 0\n"
                           " 10 5.000000 0.160000 5.000000 0.160000 210 «10»\n"
                           " 13 0.157500\n"
                           " 14 0.000000 0\n"
                           " 3 5.168000 0.212500 « »\n"
                           " 31\n 53\n";
    EXPECT_EQ(Contents(out), expected);
}

TEST_F(Picture, LabelIsTheWholePartAndTheSuffixTheTenths)
{
    // The length is rounded to one decimal before it is split: 3.96 becomes 4.0, so the label is 4
    // and the suffix blank, while 12.05 becomes 12.1. The quotes belong to the search text, so «1»
    // cannot match inside «12».
    struct { double length; const char* label; const char* suffix; } cases[] = {
        {12.04, "«12»", "« »"}, {12.05, "«12»", "«1»"}, {7.0, "«7»", "« »"}, {3.96, "«4»", "« »"}};
    for (auto& c : cases) {
        // Without clearing, the blank suffix of the first case would satisfy the later cases that
        // look for one.
        Clear();
        Grafic_Dimension_Line(0, 0, c.length, 0, 0.1, -2);
        std::string s = Contents(out);
        EXPECT_NE(s.find(c.label), std::string::npos) << c.length;
        EXPECT_NE(s.find(c.suffix), std::string::npos) << c.length;
    }
}

TEST_F(Picture, ZeroLengthDrawsNothingAndKeepsTheAngles)
{
    // The angle 0.5 differs from the 0 of the fixture's block, so a dimension that reset the angle
    // would show.
    Grafic_Open_Block(out, 0, 0, 20, 20, 1, 1, 0.5, nullptr);
    Clear();
    EXPECT_EQ(Grafic_Dimension_Line(3, 3, 3, 3, 0.1, -2), 0.0);
    // Only the opening and closing lines that frame each dimension in colour mode remain.
    EXPECT_EQ(Contents(out), " 30\n 52\n 31\n 53\n");
    EXPECT_EQ(Grafic_Get_Block_Angle(), 0.5);
    // A dimension that does draw has to leave the block angle alone as well.
    Grafic_Dimension_Line(0, 0, 5, 0, 0.1, -2);
    EXPECT_EQ(Grafic_Get_Block_Angle(), 0.5);
}

TEST_F(Picture, ShortMiddleLabelsAreStaggered)
{
    // A label of 1 character is 0.2 wide: lines of 0.1 are short with side 0.
    EXPECT_EQ(Grafic_Dimension_Line(0, 0, 0.1, 0, 0.1, 0), 2.0);
    EXPECT_EQ(Grafic_Dimension_Line(0, 0, 0.1, 0, 0.1, 0), 3.2);
    EXPECT_EQ(Grafic_Dimension_Line(0, 0, 0.1, 0, 0.1, 0), 2.0);
    EXPECT_EQ(Label_Line(), " 10 0.050000 0.560000 0.050000 0.560000 210 «0»");
    // A long line in between restarts the alternation; otherwise the next short one, following a
    // 2.0, would return 3.2.
    Grafic_Dimension_Line(0, 0, 5, 0, 0.1, 0);
    EXPECT_EQ(Grafic_Dimension_Line(0, 0, 0.1, 0, 0.1, 0), 2.0);
    Dimension_Stagger_Off();
    EXPECT_EQ(Grafic_Dimension_Line(0, 0, 0.1, 0, 0.1, 0), 2.0);
    EXPECT_EQ(Grafic_Dimension_Line(0, 0, 0.1, 0, 0.1, 0), 2.0);
    Dimension_Stagger_On();
    // Opening a block also starts at the lower level.
    Grafic_Open_Block(out, 0, 0, 20, 20, 1, 1, 0, nullptr);
    EXPECT_EQ(Grafic_Dimension_Line(0, 0, 0.1, 0, 0.1, 0), 2.0);
}

TEST_F(Picture, SideMinusTwoPutsAWideLabelBeforeTheFirstPoint)
{
    // Label "0" is 0.2 wide against the whole part 0.
    EXPECT_EQ(Grafic_Dimension_Line(0, 0, 0.3, 0, 0.1, -2), 0.0);
    EXPECT_EQ(Label_Line(), " 10 -0.100000 0.160000 -0.100000 0.160000 210 «0»");
    Grafic_Dimension_Line(0, 0, 10, 0, 0.1, -2);
    EXPECT_EQ(Label_Line(), " 10 5.000000 0.160000 5.000000 0.160000 210 «10»");
    // Side 1 puts the label behind the second point: 10.2 is 10 plus half the width of two
    // characters, 0.4.
    Grafic_Dimension_Line(0, 0, 10, 0, 0.1, 1);
    EXPECT_EQ(Label_Line(), " 10 10.200000 0.160000 10.200000 0.160000 210 «10»");
}

TEST_F(Picture, EndMarkStyles)
{
    // Adding 1 to the style drops the dot at the first point only. A dot's polygon starts at its
    // centre plus the radius, hence 0.0375 and 10.0375.
    Grafic_Set_Dimension_Style(8 + 1);
    Grafic_Dimension_Line(0, 0, 10, 0, 0.1, -2);
    std::string s = Contents(out);
    EXPECT_EQ(s.find(" 18 32 0.037500 0.000000"), std::string::npos);
    EXPECT_NE(s.find(" 18 32 10.037500 0.000000"), std::string::npos);
    Clear();
    // Style 3 writes neither the cross strokes nor the dots.
    Grafic_Set_Dimension_Style(3);
    Grafic_Dimension_Line(0, 0, 10, 0, 0.1, -2);
    s = Contents(out);
    EXPECT_EQ(s.find(" 1  0.000000 0.400000"), std::string::npos);
    EXPECT_EQ(s.find(" 18 "), std::string::npos);
    Clear();
    Grafic_Set_Dimension_Style(0);
    Grafic_Dimension_Line(0, 0, 10, 0, 0.1, -2);
    s = Contents(out);
    // Slash: half length 0.6 sqrt(2) h at 45 degrees.
    EXPECT_NE(s.find(" 1  -0.060000 -0.060000 0.060000 0.060000\n"), std::string::npos);
}

TEST_F(Picture, FlippedBlockTurnsTheLabelAndMirrorsTheSlashes)
{
    Grafic_Set_Dimension_Style(0);
    // The y limits are given as 20 to 0, so y runs downward. The slash changes the sign of its y
    // values and the label is turned by -180 degrees.
    Grafic_Open_Block(out, 0, 20, 20, 0, 1, 1, 0, nullptr);
    Clear();
    Grafic_Dimension_Line(0, 0, 10, 0, 0.1, -2);
    std::string s = Contents(out);
    EXPECT_NE(s.find(" 1  -0.060000 0.060000 0.060000 -0.060000\n"), std::string::npos);
    EXPECT_NE(s.find(" 14 -180.000000 0\n"), std::string::npos);
}

TEST_F(Picture, OffsetMovesTheDimensionToTheLeft)
{
    // Left is seen from the first point towards the second: for a line along +x the offset 1 moves
    // it to y = 1.
    Grafic_Dimension_Line_Offset(0, 0, 10, 0, 1, 0.1, -2);
    EXPECT_NE(Contents(out).find(" 1  -0.100000 1.000000 10.100000 1.000000\n"), std::string::npos);
}

TEST_F(Picture, AxisCrossArrowsHeadsAndLabels)
{
    Grafic_Set_Colour_Mode(0);
    // For length 1.0 the shaft stops at 0.9, inside the head that reaches from 0.8 to 1.0. The
    // second arrow is the first turned by 90 degrees, but its label is not: both labels lie 0.3
    // outside the quadrant between the arrows.
    Grafic_Axis_Cross(0, 0, "y", "z", 1.0, 0);
    EXPECT_EQ(Contents(out), " 30\n 4 4\n 38 0   0\n 20  55\n 13 0.250000\n 8 6\n"
                             " 1  0.000000 0.000000 0.900000 0.000000\n"
                             " 18 3 1.000000 0.000000 0.800000 0.100000 0.800000 -0.100000 \n"
                             " 9 1.000000 -0.300000 1.000000 -0.300000 210 «y»\n"
                             " 1  0.000000 0.000000 0.000000 0.900000\n"
                             " 18 3 0.000000 1.000000 -0.100000 0.800000 0.100000 0.800000 \n"
                             " 9 -0.300000 1.000000 -0.300000 1.000000 210 «z»\n"
                             " 31\n");
}

TEST_F(Picture, AxisCrossWithoutFillModeAndItsTextHeights)
{
    Grafic_Set_Colour_Mode(0);
    Grafic_Set_Fill_Mode(0);
    // The text height is 0.25 for length 1.0 and 0.5 for 2.0, but 0.1875 for 0.5, more than the
    // proportional 0.125. Empty labels are still written, as empty quotes.
    Grafic_Axis_Cross(0, 0, "", "", 0.5, 0);
    std::string s = Contents(out);
    EXPECT_EQ(s.find(" 18 "), std::string::npos);
    EXPECT_NE(s.find(" 20  0\n 13 0.187500\n"), std::string::npos);
    EXPECT_NE(s.find("«»"), std::string::npos);
    Clear();
    Grafic_Axis_Cross(0, 0, "y", "z", 2.0, M_PI / 2);
    s = Contents(out);
    EXPECT_NE(s.find(" 13 0.500000\n"), std::string::npos);
    // The first arrow points along +y.
    EXPECT_NE(s.find(" 1  0.000000 0.000000 0.000000 1.800000\n"), std::string::npos);
    // The SetUp above does not set the fill mode, so it is put back here.
    Grafic_Set_Fill_Mode(1);
}

}  // namespace
