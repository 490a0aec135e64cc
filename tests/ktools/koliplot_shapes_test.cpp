// Circular primitives, texts and labels, colours and the fill-pattern sheet:
// the worked values of arcs, circles, rings, sectors, slots, alignment codes,
// turned texts, label sizes and lightness-adjusted colours.
#include "ktools/koliplot.h"

#include "ktools/koliplan.h"
#include "ktools/koliplot_arc.h"
#include "ktools/koliplot_colour.h"
#include "ktools/koliplot_fill.h"
#include "ktools/koliplot_text.h"
#include "lib/comppath.h"
#include "platform/qeltwin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/kx_test_support.h"
#include "tests/ktools/ktools_fixture.h"

namespace {

using kxtest::Contents;
using kxtest::Lines;

// Reads until strtod makes no progress. Callers first cut off the record code, substr(3) for a
// one-digit and substr(4) for a two-digit code; for record 18 the first value is then the point
// count and the coordinates follow in pairs.
std::vector<double> Numbers(const std::string& line)
{
    std::vector<double> v;
    const char* p = line.c_str();
    char* end;
    for (;;) {
        double d = strtod(p, &end);
        if (end == p) break;
        v.push_back(d);
        p = end;
    }
    return v;
}

// Every test starts with a 10 by 10 window at scale 1, unturned. The plan file is opened only by
// tests that look at plan entities.
class Shapes : public ktools_test::PlotTest {
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be asked for
        // here before drawing.
        if (HasFatalFailure()) return;
        Open(0, 0, 10, 10, 1, 1, 0);
    }
    void Open_Plan() { PlotTest::Open_Plan(0, 0, 10, 10, 1); }
};

// ---------------------------------------------------------------------------
// Arcs, circles, rings, sectors, slots
// ---------------------------------------------------------------------------

TEST_F(Shapes, ArcPointsLieOnAGridFixedToTheAngleZero)
{
    // The third argument is the diameter, so the radius is 1; the arc runs from 10 degrees over 20
    // to 30.
    Open_Plan();
    Grafic_Arc(0, 0, 2, 10, 20);
    std::vector<std::string> l = Lines(Contents(out));
    // The inner points are multiples of 5.625 degrees, counted from angle zero and not from the
    // start: 2 * 5.625 = 11.25 up to 5 * 5.625 = 28.125. Start and end are added as they are,
    // which gives five segments.
    double deg[6] = {10, 11.25, 16.875, 22.5, 28.125, 30};
    ASSERT_EQ(l.size(), 5u);
    for (int i = 0; i < 5; i++) {
        std::vector<double> v = Numbers(l[i].substr(3));
        EXPECT_NEAR(v[0], cos(deg[i] * M_PI / 180), 1e-6);
        EXPECT_NEAR(v[3], sin(deg[i + 1] * M_PI / 180), 1e-6);
    }
    std::vector<std::string> e = Entities();
    // Two group lines around five lines of two entities each.
    ASSERT_EQ(e.size(), 12u);
    EXPECT_EQ(e.front(), "-opengroup");
    EXPECT_EQ(e.back(), "-closegroup");
}

TEST_F(Shapes, FullArcHas32SegmentsAndNegativeStartsWrap)
{
    // A full turn takes 32 steps of 11.25 degrees, a partial arc steps of 5.625, so 180 degrees
    // also gives 32 lines. A start of -90 becomes 270, and a sweep of -90 becomes 270 degrees,
    // which is 48 lines.
    struct { double start, sweep; size_t lines; double first_deg; } cases[] = {
        {0, 360, 32, 0}, {90, 360, 32, 90}, {-90, 180, 32, 270}, {270, 360, 32, 270},
        {0, -90, 48, 0}};
    for (auto& c : cases) {
        // Starts the block output afresh, so that the count and l[0] belong to this case alone.
        Open(0, 0, 10, 10, 1, 1, 0);
        Grafic_Arc(0, 0, 2, c.start, c.sweep);
        std::vector<std::string> l = Lines(Contents(out));
        EXPECT_EQ(l.size(), c.lines) << c.start << " " << c.sweep;
        std::vector<double> v = Numbers(l[0].substr(3));
        EXPECT_NEAR(v[0], cos(c.first_deg * M_PI / 180), 1e-6);
        EXPECT_NEAR(v[1], sin(c.first_deg * M_PI / 180), 1e-6);
    }
}

TEST_F(Shapes, UndistortedArcWritesOnlyAnEmptyPlanGroup)
{
    Open_Plan();
    // The scales differ, 2 in x and 1 in y: an ordinary arc would end at y = 1, while this one
    // uses sx for both directions.
    Open(0, 0, 10, 10, 2, 1, 0);
    Grafic_Arc_Undistorted(0, 0, 2, 0, 90);
    std::vector<std::string> l = Lines(Contents(out));
    EXPECT_EQ(Numbers(l.back().substr(3))[3], 2.0);   // r sin 90 scaled by sx
    std::vector<std::string> e = Entities();
    // Only the opening and the closing group line; the segments reach the block alone.
    ASSERT_EQ(e.size(), 2u);
}

TEST_F(Shapes, FilledCircleIsA32GonWithTwoArcEdgesInThePlan)
{
    Open_Plan();
    Plan_Set_Filling(3);
    Grafic_Filled_Circle(0, 0, 2);
    std::string line = Lines(Contents(out))[0];
    // 32 points at steps of 11.25 degrees starting at angle zero; with the count in front that
    // makes 65 numbers.
    EXPECT_EQ(line.substr(0, 24), " 18 32 1.000000 0.000000");
    EXPECT_EQ(Numbers(line.substr(4)).size(), 65u);
    // The circle's record ends without the blank that the polygon record leaves behind its last
    // number.
    EXPECT_NE(line.back(), ' ');
    std::vector<std::string> e = Entities();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[1], "-area / 0 3");
    // The plan keeps the circle as two edges, from the top point to the bottom point and back to
    // #1, instead of 32 corners.
    EXPECT_EQ(e[2], " 2 0 ( @1 ( @1 0.000000 1.000000 ) #2 0 0 0 1.000000 )");
    EXPECT_EQ(e[3], " 0 ( @2 ( @2 0.000000 -1.000000 ) #1 0 0 0 1.000000 )");
    // The next free id: the two edges used points 1 and 2.
    EXPECT_EQ(Plan_Point_Id, 3);
}

TEST_F(Shapes, UndistortedCircleScalesTheRadiusBySx)
{
    Open(0, 0, 10, 10, 2, 1, 0);
    Grafic_Filled_Circle_Undistorted(0, 0, 2);
    std::vector<double> v = Numbers(Lines(Contents(out))[0].substr(4));
    // Point 8 lies at 8 * 11.25 = 90 degrees. Its y stands behind the count and eight pairs and is
    // radius 1 times sx 2, although sy is 1.
    EXPECT_NEAR(v[1 + 2 * 8 + 1], 2.0, 1e-12);   // the point at 90 degrees
}

// Diameters 4 and 2 give radii 2 and 1. Each circle has 33 points because its first is repeated at
// the end, so there are 66 points and 1 + 2 * 66 = 133 numbers.
TEST_F(Shapes, RingRunsAroundBothCircles)
{
    Open_Plan();
    Grafic_Filled_Ring(0, 0, 4, 2);
    std::vector<double> v = Numbers(Lines(Contents(out))[0].substr(4));
    ASSERT_EQ(v.size(), 133u);
    EXPECT_EQ(v[0], 66);
    // Point 32 closes the outer circle at angle zero, and point 33 starts the inner one there.
    EXPECT_NEAR(v[1 + 2 * 32], 2.0, 1e-12);
    EXPECT_NEAR(v[1 + 2 * 33], 1.0, 1e-12);
    std::vector<std::string> e = Entities();
    ASSERT_EQ(e.size(), 7u);
    // The first number counts the holes, here the inner circle, whose edges continue with point
    // ids 3 and 4.
    EXPECT_EQ(e[1], "-area / 1 0");
    EXPECT_EQ(e[4], " 2 0 ( @3 ( @3 0.000000 1.000000 ) #4 0 0 0 1.000000 )");
}

// The polygon is the centre and nine points from 0 to 90 degrees at steps of 11.25, ten in all.
// v[1] and v[2] are the centre, v[3] the x at 0 degrees, v[5] the x at 11.25 and v[20] the y at
// 90.
TEST_F(Shapes, SectorCountsItsGridPoints)
{
    Open_Plan();
    Grafic_Filled_Sector(0, 0, 2, 0, 90);
    std::vector<double> v = Numbers(Lines(Contents(out))[0].substr(4));
    ASSERT_EQ(v.size(), 21u);
    EXPECT_EQ(v[0], 10);
    EXPECT_EQ(v[3], 1.0);
    EXPECT_NEAR(v[5], cos(M_PI / 16), 1e-6);
    EXPECT_NEAR(v[20], 1.0, 1e-12);
    // Only the group lines; the sector leaves no area in the plan.
    EXPECT_EQ(Entities().size(), 2u);
}

TEST_F(Shapes, SlotOutlinesLyingAndUpright)
{
    // The lying slot counts its round ends within the length 6: the straight sides run from -2 to
    // 2, and each end adds 16 segments, so 2 + 32 = 34 lines.
    Grafic_Slot_Outline(0, 0, 6, 2);
    std::vector<std::string> l = Lines(Contents(out));
    ASSERT_EQ(l.size(), 34u);
    EXPECT_EQ(l[0], " 1  -2.000000 1.000000 2.000000 1.000000");
    EXPECT_EQ(l[1], " 1  2.000000 -1.000000 -2.000000 -1.000000");
    Open(0, 0, 10, 10, 1, 1, 0);
    Grafic_Slot_Outline(0, 0, 2, 6);
    l = Lines(Contents(out));
    // Upright, the straight sides run the full 6, from -3 to 3. The outline opens with a line of
    // zero length, then follow 16 segments, a side, 16 segments and the other side: 35 lines.
    ASSERT_EQ(l.size(), 35u);
    EXPECT_EQ(l[0], " 1  1.000000 3.000000 1.000000 3.000000");
    EXPECT_EQ(l[17], " 1  -1.000000 3.000000 -1.000000 -3.000000");
    EXPECT_EQ(l[34], " 1  1.000000 -3.000000 1.000000 3.000000");
}

TEST_F(Shapes, FilledSlotHas34PointsAndItsOwnExtent)
{
    // The extent outlives a block, so it is emptied first; otherwise earlier drawing could widen
    // it.
    Grafic_Reset_Extent();
    Grafic_Filled_Slot(0, 0, 6, 2);
    Grafic_Filled_Slot(0, 0, 2, 6);
    std::vector<std::string> l = Lines(Contents(out));
    // Two half circles of 17 points each, which makes 1 + 2 * 34 = 69 numbers.
    EXPECT_EQ(Numbers(l[0].substr(4))[0], 34);
    EXPECT_EQ(Numbers(l[1].substr(4)).size(), 69u);
    double e[4];
    Grafic_Get_Extent(&e[0], &e[1], &e[2], &e[3]);
    // The left limit comes from the lying slot, the lower one from the upright slot.
    EXPECT_EQ(e[0], -3);
    EXPECT_EQ(e[1], -4);
}

// ---------------------------------------------------------------------------
// Texts and labels
// ---------------------------------------------------------------------------

TEST_F(Shapes, AlignmentCodes)
{
    // The vertical code 7 gives the same block code as 2, but the plan code 5 that the centred
    // pair 4, 4 has.
    struct { int v, h, block, plan; } cases[] = {
        {4, 4, 210, 5}, {2, 3, 225, 7}, {0, 1, 204, 3}, {7, 3, 225, 5}, {4, 1, 212, 6},
        {2, 4, 226, 8}, {0, 4, 202, 2}};
    for (auto& c : cases) {
        EXPECT_EQ(Grafic_Block_Alignment(c.v, c.h), c.block);
        EXPECT_EQ(Grafic_Plan_Alignment(c.v, c.h), c.plan);
    }
}

TEST_F(Shapes, PlainTextsAndTheirPlanEntities)
{
    // The window runs from 26 down to 0. The block keeps y = 4, while the plan mirrors it to 26 -
    // 4 = 22.
    Open(0, 26, 15, 0, 1, 1, 0);
    Open_Plan();
    Grafic_Text(1, 4, "ab");
    Grafic_Text_Vertical(1, 4, "ab");
    Grafic_Printf(1, 4, 2, 3, "%d", 42);
    EXPECT_EQ(Contents(out), " 2 1.000000 4.000000 «ab»\n"
                             " 9 1.000000 4.000000 1.000000 4.000000 466 «ab»\n"
                             " 9 1.000000 4.000000 1.000000 4.000000 225 «42»\n");
    std::vector<std::string> e = Entities();
    // Each text takes two entities, the data line and the quoted line, so the texts stand at 0, 2
    // and 4.
    EXPECT_EQ(e[0], "-text / 1 3 0 2 1 7 1.000000 22.000000 0. 1.2 0. 0.");
    EXPECT_EQ(e[2], "-text / 1 3 0 2 1 5 1.000000 22.000000 90. 1.2 0. 0.");
    EXPECT_EQ(e[4], "-text / 1 3 0 2 1 7 1.000000 22.000000 0.000000 1.2 0. 0.");
}

TEST_F(Shapes, TurnedTextsCarryTheAngleLine)
{
    Open_Plan();
    Grafic_Set_Text_Angle(M_PI / 2);
    Grafic_Text_Rotated(1, 2, "x");
    // Opening again restarts the block output but not the plan, so the block shows only the second
    // text and the plan holds both.
    Open(0, 0, 10, 10, 1, 1, M_PI / 6);
    Grafic_Text_Centred_Rotated(0, 0, "x");
    // The text angle of the first text no longer counts here. The turn of the block alone gives
    // -30 degrees in the block and 30 in the plan.
    EXPECT_EQ(Contents(out),
              " 14 -30.000000 0\n 10 0.000000 0.000000 0.000000 0.000000 210 «x»\n");
    std::vector<std::string> e = Entities();
    EXPECT_EQ(e[0], "-text / 1 2 0 2 1 7 1.000000 2.000000 90.000000 1.2 0. 0.");
    EXPECT_EQ(e[2], "-text / 1 2 0 2 1 5 0.000000 0.000000 30.000000 1.2 0. 0.");
}

TEST_F(Shapes, FormattedTextsAreCut)
{
    std::string long_text(300, 'x');
    Grafic_Printf_Rotated(0, 0, 4, 4, "%s", long_text.c_str());
    std::string line = Lines(Contents(out))[1];
    // One byte each for the two quote marks, with 255 of the 300 characters between them.
    EXPECT_EQ(line.size(), line.find("«") + 1 + 255 + 1);
}

// At size 0.3 the box is 0.48 high, 1.6 times the size, and for "ab" 0.768 wide. The box of a
// single digit is as wide as it is high.
TEST_F(Shapes, TextBoxSizes)
{
    Grafic_Text_Box("ab", 0, 0, 0.3, 1);
    std::vector<std::string> l = Lines(Contents(out));
    EXPECT_EQ(l[0], " 30");
    EXPECT_EQ(l[1], " 20  0");
    EXPECT_EQ(l[2], " 24  -0.384000 0.240000 0.384000 -0.240000");
    EXPECT_EQ(l.back(), " 31");
    Open(0, 0, 10, 10, 1, 1, 0);
    Grafic_Number_Box(0, 0, 0.3, 7);
    l = Lines(Contents(out));
    EXPECT_EQ(l[0], " 13 0.300000");
    EXPECT_EQ(l[3], " 24  -0.240000 0.240000 0.240000 -0.240000");
}

// The first point of the filled circle lies at angle zero, so its x is the radius: 1.14 * 0.3 =
// 0.342 for one digit and 1.52 * 0.3 = 0.456 for two.
TEST_F(Shapes, CircledNumbersDiameters)
{
    Grafic_Circled_Number(0, 0, 0.3, 1, 5);
    std::vector<std::string> l = Lines(Contents(out));
    EXPECT_EQ(l[1], " 38 0   0");
    EXPECT_EQ(l[2], " 20  0");
    EXPECT_EQ(l[3], " 4 2");
    EXPECT_NEAR(Numbers(l[4].substr(4))[1], 0.342, 1e-6);
    // One opening line, three settings, the filled circle, 32 outline segments and three lines
    // after them.
    EXPECT_EQ(l.size(), 1u + 3 + 1 + 32 + 2 + 1);
    Open(0, 0, 10, 10, 1, 1, 0);
    Grafic_Circled_Number(0, 0, 0.3, 1, 12);
    EXPECT_NEAR(Numbers(Lines(Contents(out))[4].substr(4))[1], 0.456, 1e-6);
}

// ---------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------

TEST_F(Shapes, LightnessAdjustment)
{
    // The percentage changes the lightness, the mean of the largest and smallest channel, and
    // keeps hue and saturation. For 0, 0, 194 up 50 it goes from 97 to 145.5, giving 36 and 255.
    // Results may exceed 255, as grey 200 becomes 300, and black stays black because its lightness
    // is zero.
    struct { int r, g, b; double p; int er, eg, eb; } cases[] = {
        {0, 0, 194, 0, 0, 0, 194},        {0, 0, 194, 50, 36, 36, 255},
        {0, 0, 194, -50, 0, 0, 97},       {255, 0, 0, 50, 255, 128, 128},
        {255, 0, 0, -50, 128, 0, 0},      {200, 200, 200, 50, 300, 300, 300},
        {255, 101, 255, 50, 255, 279, 255}, {100, 150, 200, 50, 211, 225, 239},
        {0, 0, 0, 50, 0, 0, 0}};
    for (auto& c : cases) {
        int r, g, b;
        Colour_Adjust_Lightness(c.r, c.g, c.b, c.p, &r, &g, &b);
        EXPECT_EQ(r, c.er) << c.r << " " << c.g << " " << c.b << " " << c.p;
        EXPECT_EQ(g, c.eg) << c.r << " " << c.g << " " << c.b << " " << c.p;
        EXPECT_EQ(b, c.eb) << c.r << " " << c.g << " " << c.b << " " << c.p;
    }
}

TEST_F(Shapes, ColourRegistersWriteOnlyInColourMode)
{
    // The stored 50 takes effect with the first colour set in colour mode. Each later change
    // writes the first colour again, worked out from the 194 that was set and not from the last
    // result. The second colour, code 51, is written without the adjustment.
    Grafic_Set_Colour_Brightness(50);   // outside colour mode: stored only
    Grafic_Set_Colour_Mode(1);
    Grafic_Set_Colour_RGB(0, 0, 194);
    Grafic_Set_Colour_Brightness(-50);
    Grafic_Set_Colour2_Packed(Colour_Pack(255, 0, 0));
    Grafic_Set_Colour_Brightness(0);
    Grafic_Set_Colour_Mode(0);
    Grafic_Set_Colour_RGB(1, 2, 3);
    EXPECT_EQ(Contents(out), "50 36 36 255\n50 0 0 97\n51 255 0 0\n50 0 0 194\n");
}

TEST_F(Shapes, PackAndUnpack)
{
    // Channels are limited to 0 to 255 before packing, so 300 becomes 255 and -5 becomes 0. Red is
    // the lowest byte and blue the third.
    EXPECT_EQ(Colour_Pack(300, -5, 128), 255 + 128 * 65536);
    int r, g, b;
    Colour_Unpack(0x123456, &r, &g, &b);
    EXPECT_EQ(r, 86);
    EXPECT_EQ(g, 52);
    EXPECT_EQ(b, 18);
    // A caller may pass null for a channel it does not need.
    Colour_Unpack(0x123456, nullptr, nullptr, nullptr);
}

// ---------------------------------------------------------------------------
// Fill-pattern sheet
// ---------------------------------------------------------------------------

TEST_F(Shapes, FillPatternSheetHas65Cells)
{
    FILE* f = tmpfile();
    Grafic_Fill_Pattern_Sheet(f);
    std::string s = Contents(f);
    fclose(f);
    // The sheet has turned the output to its own file, which is now closed, so the stream goes
    // back to out.
    Grafic_Redirect_Stream(out);
    size_t at = s.find("#SHOWGRAFIC\n");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(s.find("╬bAuswahl an Füllmustern"), std::string::npos);
    // Counting starts at the block, since other text stands before it. Five head lines come first,
    // so cell n begins at 5 + 9 * n.
    std::vector<std::string> l = Lines(s.substr(at));
    EXPECT_EQ(l[4], "0.000000 15.000000 26.000000 0.000000");
    EXPECT_EQ(l[5], " 20  0");
    EXPECT_EQ(l[6], " 24  0.000000 0.000000 2.500000 2.000000");
    // A cell: its filling, box, four frame lines, filling 0, number field, number.
    EXPECT_EQ(l[5 + 6 * 9], " 20  6");
    // Six cells of 2.5 by 2 fill a row of the 15 wide window. Cell 6 therefore starts the second
    // row, and cell 64 = 10 * 6 + 4 sits at x = 10, y = 20.
    EXPECT_EQ(l[5 + 6 * 9 + 1], " 24  0.000000 2.000000 2.500000 4.000000");
    EXPECT_EQ(l[5 + 64 * 9 + 1], " 24  10.000000 20.000000 12.500000 22.000000");
    EXPECT_EQ(l[5 + 64 * 9 + 6], " 20  0");
    EXPECT_EQ(l[5 + 64 * 9 + 8], " 9 11.250000 21.000000 11.250000 21.000000 210 «64»");
    EXPECT_EQ(l.back(), " -1");
    EXPECT_EQ(l.size(), 5u + 65 * 9 + 1);
}

TEST_F(Shapes, ShowFillPatternSheetHandsThePathToTheViewer)
{
    // mkdtemp replaces the X letters in place, so this has to be a writable array.
    char dir[] = "/tmp/kx_fill_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string component = std::string(dir) + "/POS01";
    Set_Component_Path(component.c_str());
    Show_Fill_Pattern_Sheet();
    EXPECT_EQ(std::string(Quick_OLI_View_Last_Path()), component + ".TMP");
    EXPECT_EQ(std::string(Quick_OLI_View_Last_Title()), component);
    // rmdir removes only an empty directory, so both files go first.
    remove((component + ".TMP").c_str());
    remove((component + ".pdf").c_str());   // the viewer's PDF beside the sheet
    rmdir(dir);
}

}  // namespace
