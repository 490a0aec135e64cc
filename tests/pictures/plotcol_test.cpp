// Plot colours: the table after the set-up, selection and lookup of usable
// and unusable indices, and the coloured line and circle as written into the
// graphic block.
#include "pictures/plotcol.h"

#include "pictures_fixture.h"

#include "ktools/koliplot.h"

using namespace pictures_test;

namespace {

class PlotColourTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        Init_Plot_Colours();
    }
};

// Index, the colour line its selection writes ("" for none).
struct Selection_Case {
    int index;
    const char* line;
};

TEST_F(PlotColourTest, SelectWritesTheTableColourOrNothingForUnusableIndexes)
{
    const Selection_Case cases[] = {
        {0, "50 0 0 0"},        {1, "50 255 255 255"}, {2, "50 110 110 110"},
        {5, "50 125 125 255"},  {9, "50 0 98 0"},      {10, "50 30 150 30"},
        {13, "50 128 64 0"},    {16, "50 72 69 126"},  {20, "50 171 12 36"},
        {29, "50 0 0 0"},       {21, ""},              {28, ""},
        {30, ""},               {-1, ""},
    };
    for (const Selection_Case& c : cases) {
        SCOPED_TRACE(c.index);
        Clear();
        Select_Plot_Colour((unsigned)c.index);
        std::string expected = c.line[0] ? std::string(c.line) + "\n" : "";
        EXPECT_EQ(Text(), expected);
    }
}

TEST_F(PlotColourTest, LookupAnswersOneAndZerosForUnusableIndexes)
{
    const struct {
        int index, rc, r, g, b;
    } cases[] = {
        {4, 0, 255, 50, 50}, {19, 0, 165, 75, 165}, {29, 0, 0, 0, 0},
        {25, 1, 0, 0, 0},    {30, 1, 0, 0, 0},      {-1, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        int r = 7, g = 7, b = 7;
        EXPECT_EQ(Get_Plot_Colour_RGB((unsigned)c.index, &r, &g, &b), c.rc);
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);
    }
}

TEST_F(PlotColourTest, SetUpNamesEveryColourByItsIndexAndIsRepeatable)
{
    const int* named[] = {&Plot_Black,       &Plot_White,      &Plot_Dark_Grey,  &Plot_Light_Red,
                          &Plot_Red,         &Plot_Light_Blue, &Plot_Blue,       &Plot_Dark_Blue,
                          &Plot_Light_Green, &Plot_Dark_Green, &Plot_Green,      &Plot_Light_Yellow,
                          &Plot_Yellow,      &Plot_Brown,      &Plot_Olive,      &Plot_Light_Grey,
                          &Plot_Slate_Blue,  &Plot_Pale_Grey,  &Plot_Near_White, &Plot_Purple,
                          &Plot_Dark_Red};
    for (int i = 0; i <= 20; i++) EXPECT_EQ(*named[i], i);
    EXPECT_EQ(Plot_Section_Filling, 34);
    EXPECT_EQ(Plot_Bolt_Filling, 59);
    EXPECT_EQ(Plot_Spare_Filling_A, 26);
    EXPECT_EQ(Plot_Spare_Filling_B, 43);

    // Entry 29 is the run's own: the set-up leaves it as it finds it.
    Plot_Colour_Table[29] = {1, 2, 3};
    EXPECT_EQ(Set_Plot_Hole_Style(6, 12), 12);
    EXPECT_EQ(Plot_Hole_Colour, 6);
    Init_Plot_Colours();
    EXPECT_EQ(Plot_Hole_Colour, 1);
    EXPECT_EQ(Plot_Hole_Filling, 0);
    int r, g, b;
    EXPECT_EQ(Get_Plot_Colour_RGB(29, &r, &g, &b), 0);
    EXPECT_EQ(r + g + b, 6);
    Plot_Colour_Table[29] = {0, 0, 0};
}

TEST_F(PlotColourTest, ColouredLineIsOneGroupInColourAndPen)
{
    Select_Plot_Colour(6);
    Clear();
    Plot_Coloured_Line(1, 2, 30, 40, 4, 3);
    std::vector<std::string> expected = {" 30", " 52", "50 255 50 50", " 4 3",
                                         Line_Line(1, 2, 30, 40), " 31", " 53"};
    EXPECT_EQ(Lines(), expected);

    // An empty entry keeps the colour in force; the pen is still written.
    Clear();
    Plot_Coloured_Line(1, 2, 30, 40, 25, 2);
    expected = {" 30", " 52", " 4 2", Line_Line(1, 2, 30, 40), " 31", " 53"};
    EXPECT_EQ(Lines(), expected);
}

TEST_F(PlotColourTest, ColouredLineWithNegativeColourOrPenWritesNothing)
{
    const int cases[][2] = {{-1, 2}, {3, -1}, {-1, -1}};
    for (const auto& c : cases) {
        Clear();
        Plot_Coloured_Line(1, 2, 3, 4, c[0], c[1]);
        EXPECT_EQ(Text(), "") << c[0] << " " << c[1];
    }
}

// Points of the filled circle lie on the radius about the centre; the outline
// is a closed chain of lines on the same circle.
TEST_F(PlotColourTest, ColouredCircleFillsAndOutlinesAboutItsCentre)
{
    Plot_Coloured_Circle(100, 50, 20, 5, 34, 2, 0);
    std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], " 30");
    EXPECT_EQ(lines[2], "50 125 125 255");
    EXPECT_EQ(lines[3], " 20  34");
    std::vector<Pt> fill = Polygon_Points(lines[4]);
    ASSERT_FALSE(fill.empty());
    for (const Pt& p : fill) EXPECT_NEAR(std::hypot(p.y - 100, p.z - 50), 20.0, 1e-5);
    EXPECT_EQ(lines[5], " 4 2");
    EXPECT_EQ(lines[6], "50 0 0 0");
    std::vector<std::vector<double>> segs = Segments();
    ASSERT_FALSE(segs.empty());
    for (const auto& s : segs) {
        EXPECT_NEAR(std::hypot(s[0] - 100, s[1] - 50), 20.0, 1e-5);
        EXPECT_NEAR(std::hypot(s[2] - 100, s[3] - 50), 20.0, 1e-5);
    }
    EXPECT_NEAR(segs.front()[0], segs.back()[2], 1e-5);
    EXPECT_NEAR(segs.front()[1], segs.back()[3], 1e-5);
    EXPECT_EQ(lines.back(), " 53");
}

TEST_F(PlotColourTest, ColouredCircleWithoutFillOrPenStillOutlines)
{
    // Fill colour -1: no filled polygon; pen -1: no pen line, no colour change.
    Plot_Coloured_Circle(0, 0, 5, -1, 34, -1, 4);
    EXPECT_TRUE(Lines_With(" 18").empty());
    EXPECT_TRUE(Lines_With(" 4 ").empty());
    EXPECT_TRUE(Lines_With("50 ").empty());
    EXPECT_FALSE(Segments().empty());
}

// Before the set-up every index selects black and the section filling is 0:
// a suite of its own, so that no case has run the set-up before.
TEST(PlotColourBeforeSetUp, EveryIndexSelectsBlack)
{
    if (Plot_Colour_Table[5].blue != 0) GTEST_SKIP() << "set up by an earlier case";
    EXPECT_EQ(Plot_Section_Filling, 0);
    for (unsigned i : {0u, 5u, 21u, 29u}) {
        int r = 1, g = 1, b = 1;
        EXPECT_EQ(Get_Plot_Colour_RGB(i, &r, &g, &b), 0);
        EXPECT_EQ(r + g + b, 0);
    }
}

}  // namespace
