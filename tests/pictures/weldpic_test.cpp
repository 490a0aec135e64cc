// Pictures of welds and bolts: the callout geometry of a weld at d = s/10,
// the extents of a bolt in side view along its axis (washers, head, shank,
// nut, bolt end with its chamfer), the chamfer insets of the hexagon side
// views, and the symbols of a bolt seen along its axis.
#include "pictures/plotcol.h"
#include "pictures/weldpic.h"
#include "ktools/koliplot_text.h"

#include "pictures_fixture.h"

#include <algorithm>

using namespace pictures_test;

namespace {

const double PI = 3.141592653589793;

class WeldPicTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        Init_Plot_Colours();
    }
    std::vector<std::vector<Pt>> Fills()
    {
        std::vector<std::vector<Pt>> v;
        for (const std::string& l : Lines_With(" 18 ")) v.push_back(Polygon_Points(l));
        return v;
    }
};

void Expect_Points(const std::vector<Pt>& got, const std::vector<Pt>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); i++) {
        EXPECT_NEAR(got[i].y, want[i].y, 1e-6) << "point " << i;
        EXPECT_NEAR(got[i].z, want[i].z, 1e-6) << "point " << i;
    }
}

bool Has_Segment(const std::vector<std::vector<double>>& segs, double y1, double z1, double y2,
                 double z2)
{
    for (const std::vector<double>& s : segs)
        if (s.size() == 4 && std::fabs(s[0] - y1) < 1e-6 && std::fabs(s[1] - z1) < 1e-6 &&
            std::fabs(s[2] - y2) < 1e-6 && std::fabs(s[3] - z2) < 1e-6)
            return true;
    return false;
}

// The range of one coordinate over a polygon.
void Range(const std::vector<Pt>& p, bool along_z, double* lo, double* hi)
{
    *lo = 1e300;
    *hi = -1e300;
    for (const Pt& q : p) {
        double v = along_z ? q.z : q.y;
        *lo = std::min(*lo, v);
        *hi = std::max(*hi, v);
    }
}

// Callout of a weld at (100, 50), s = 10 (d = 1): knee, reference line end,
// label and the fillet symbol; a throat above 9.45 lengthens the line to 6d.
TEST_F(WeldPicTest, FilletCalloutGeometryFollowsTheKneeAndTheThroat)
{
    struct Case {
        int orientation;
        double a;
        double knee_y, knee_z, end_y;
        const char* label;
    } cases[] = {
        {0, 5.0, 101.0, 49.0, 106.0, "a5"},  {0, 12.0, 101.0, 49.0, 107.0, "a12"},
        {1, 5.0, 99.0, 49.0, 94.0, "a5"},    {2, 5.0, 99.0, 53.0, 94.0, "a5"},
        {3, 4.0, 101.0, 53.0, 106.0, "a4"},
    };
    for (const Case& c : cases) {
        Clear();
        Plot_Fillet_Weld_Label(100.0, 50.0, c.a, c.orientation, 10.0, 3, 1, 0);
        SCOPED_TRACE(c.orientation);
        std::vector<std::vector<double>> segs = Segments();
        EXPECT_TRUE(Has_Segment(segs, 100.0, 50.0, c.knee_y, c.knee_z));
        EXPECT_TRUE(Has_Segment(segs, c.knee_y, c.knee_z, c.end_y, c.knee_z));
        std::vector<std::string> texts = Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], c.label);
        // Top-aligned at the knee: left-aligned when the line runs towards +x.
        std::vector<std::string> text_lines = Lines_With(" 9 ");
        ASSERT_EQ(text_lines.size(), 1u);
        std::vector<double> at = Numbers(text_lines[0].substr(0, text_lines[0].find("«")));
        ASSERT_EQ(at.size(), 5u);
        EXPECT_NEAR(at[0], c.knee_y, 1e-6);
        EXPECT_NEAR(at[1], c.knee_z, 1e-6);
        EXPECT_EQ((int)at[4], Grafic_Block_Alignment(2, c.end_y > c.knee_y ? 3 : 1));
        double dir = c.end_y > c.knee_y ? 1.0 : -1.0;
        std::vector<std::vector<Pt>> fills = Fills();
        ASSERT_EQ(fills.size(), 1u);
        Expect_Points(fills[0], {{c.end_y, c.knee_z},
                                 {c.end_y - 2.0 * dir, c.knee_z - 2.0},
                                 {c.end_y - 2.0 * dir, c.knee_z}});
    }
}

TEST_F(WeldPicTest, DoubleFilletCalloutAddsTheUpperSymbol)
{
    Plot_Double_Fillet_Weld_Label(100.0, 50.0, 5.0, 2, 10.0, 3, 1, 0);
    EXPECT_TRUE(Has_Segment(Segments(), 100.0, 50.0, 99.0, 53.0));
    std::vector<std::vector<Pt>> fills = Fills();
    ASSERT_EQ(fills.size(), 2u);
    Expect_Points(fills[1], {{94.0, 53.0}, {96.0, 51.0}, {96.0, 55.0}});
    Clear();
    // Orientation 0 puts the knee 3d below the weld point.
    Plot_Double_Fillet_Weld_Label(100.0, 50.0, 5.0, 0, 10.0, 3, 1, 0);
    EXPECT_TRUE(Has_Segment(Segments(), 100.0, 50.0, 101.0, 47.0));
}

TEST_F(WeldPicTest, CalloutLimitsAndNegativePen)
{
    Plot_Fillet_Weld_Label(100.0, 50.0, 0.0005, 0, 10.0, 3, 1, 0);
    EXPECT_EQ(Text(), "");
    // A negative pen keeps the label only: no lines, no symbol.
    Plot_Fillet_Weld_Label(100.0, 50.0, 5.0, 0, 10.0, 3, -1, 0);
    EXPECT_TRUE(Segments().empty());
    EXPECT_TRUE(Fills().empty());
    EXPECT_EQ(Texts(), std::vector<std::string>{"a5"});
    Clear();
    Plot_Radius_Label(100.0, 50.0, 8.0, 1, 10.0, 0, 0, 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"r8"});
    EXPECT_TRUE(Segments().empty());
    Clear();
    Plot_Radius_Label(100.0, 50.0, 0.0, 1, 10.0, 0, 0, 0);
    EXPECT_EQ(Text(), "");
}

// A bolt in orientation 1 between the surfaces y = 0 and y = 40: t1 = 2,
// t2 = 4, k = 10, m = 13, r = 8. Along y: washer 0 .. -2, head -2 .. -12,
// shank -2 .. 44, washer 40 .. 44, nut 44 .. 57, bolt end 57 .. 63.5 with its
// tip 0.15 * 16 = 2.4 further at 65.9.
TEST_F(WeldPicTest, BoltSideViewExtentsAlongItsAxis)
{
    struct Case {
        int orientation;
        double x1, y1, x2, y2;
    } cases[] = {
        {1, 0.0, 0.0, 0.0, 40.0},
        {2, 40.0, 0.0, 0.0, 0.0},   // head at x2 = 0 towards -x: the same numbers
        {3, 0.0, -40.0, 0.0, 0.0},  // head at y2 = 0 upwards: mirrored
        {0, 0.0, 0.0, -40.0, 0.0},  // head at x1 = 0 towards +x: mirrored
    };
    for (const Case& c : cases) {
        Clear();
        SCOPED_TRACE(c.orientation);
        Plot_Bolt_Side_View(c.x1, c.y1, c.x2, c.y2, 8.0, 12.0, 10.0, 13.0, 2.0, 4.0, 15.0,
                            c.orientation, 5, 1, 0);
        bool vertical = c.orientation == 1 || c.orientation == 3;
        std::vector<std::vector<Pt>> fills = Fills();
        // washer, head, washer, bolt end, nut; the shank is a filled rectangle
        ASSERT_EQ(fills.size(), 5u);
        std::vector<std::string> boxes = Lines_With(" 24 ");
        ASSERT_EQ(boxes.size(), 1u);
        std::vector<double> b = Numbers(boxes[0]);
        ASSERT_EQ(b.size(), 4u);
        fills.insert(fills.begin(), std::vector<Pt>{{b[0], b[1]}, {b[2], b[3]}});
        // Expected ranges in the frame of orientation 1 (head at 0, towards -).
        struct Span {
            double lo, hi;
        } want[] = {{-2, 44}, {-2, 0}, {-12, -2}, {40, 44}, {57, 65.9}, {44, 57}};
        for (size_t i = 0; i < 6; i++) {
            double lo, hi;
            Range(fills[i], vertical, &lo, &hi);
            double wl = want[i].lo, wh = want[i].hi;
            if (c.orientation == 0 || c.orientation == 3) {
                wl = -want[i].hi;
                wh = -want[i].lo;
            }
            EXPECT_NEAR(lo, wl, 1e-9) << "element " << i;
            EXPECT_NEAR(hi, wh, 1e-9) << "element " << i;
        }
    }
}

// The turned bolt: axis from the head-side surface (0, 0) towards -y over
// l = 40; t1 = 2, t2 = 4, head 0.8k + 0.4k, nut 13, bolt end 6.5 + 2.4. A
// quarter turn carries -y into +z, so the extents along z read as in the
// bolt of orientation 1 (head 1.2k = 12 long).
TEST_F(WeldPicTest, TurnedBoltSideViewExtents)
{
    struct Span {
        double lo, hi;
    } want[] = {{-2, 0}, {40, 44}, {-2, 44}, {-14, -2}, {44, 57}, {57, 65.9}};
    for (double angle : {0.0, PI / 2}) {
        Clear();
        SCOPED_TRACE(angle);
        Plot_Bolt_Side_View_Rotated(0.0, 0.0, 40.0, 8.0, 12.0, 10.0, 13.0, 2.0, 4.0, 15.0, angle,
                                    5, 1, 0);
        std::vector<std::vector<Pt>> fills = Fills();
        ASSERT_EQ(fills.size(), 6u);
        for (size_t i = 0; i < 6; i++) {
            double lo, hi;
            Range(fills[i], angle != 0.0, &lo, &hi);
            // Unturned, the bolt lies along y with the head towards +y.
            double wl = angle != 0.0 ? want[i].lo : -want[i].hi;
            double wh = angle != 0.0 ? want[i].hi : -want[i].lo;
            EXPECT_NEAR(lo, wl, 1e-9) << "element " << i;
            EXPECT_NEAR(hi, wh, 1e-9) << "element " << i;
        }
    }
}

// Chamfer insets: w/12 exactly in the plain view, whole millimetres in the
// turned one (w = 25: 2.0833 and 2).
TEST_F(WeldPicTest, HexagonChamferInsets)
{
    Plot_Hex_Side_View(0, 4, 1, 0.0, 0.0, 10.0, 3.0, 0.0, 25.0, 0);
    std::vector<std::vector<Pt>> fills = Fills();
    ASSERT_EQ(fills.size(), 1u);
    Expect_Points(fills[0], {{0, -12.5},
                             {10, -12.5},
                             {13, -12.5 + 25.0 / 12.0},
                             {13, 12.5 - 25.0 / 12.0},
                             {10, 12.5},
                             {0, 12.5},
                             {0, 12.5 - 25.0 / 12.0},
                             {0, -12.5 + 25.0 / 12.0}});
    Clear();
    Plot_Hex_Side_View_Rotated(4, 1, 0, 0.0, 0.0, 10.0, 3.0, 0.0, 25.0, 0.0);
    fills = Fills();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_NEAR(fills[0][2].z, -10.5, 1e-9);
    // A quarter turn gives the form running downwards from y.
    Clear();
    Plot_Hex_Side_View_Rotated(4, 1, 0, 0.0, 0.0, 10.0, 3.0, 0.0, 25.0, PI / 2);
    fills = Fills();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_NEAR(fills[0][2].y, -10.5, 1e-9);
    EXPECT_NEAR(fills[0][2].z, -13.0, 1e-9);
}

// The bolt end: d = 10, L = 5, chamfer 1.5, both forms and both signs.
TEST_F(WeldPicTest, BoltEndPointsFollowTheSignOfItsLength)
{
    struct Case {
        int orientation;
        double length;
        std::vector<Pt> want;
    } cases[] = {
        {1, 5.0, {{-5, 0}, {-5, 5}, {-3.5, 6.5}, {3.5, 6.5}, {5, 5}, {5, 0}}},
        {3, -5.0, {{-5, 0}, {-5, -5}, {-3.5, -6.5}, {3.5, -6.5}, {5, -5}, {5, 0}}},
        {0, 5.0, {{0, -5}, {-5, -5}, {-6.5, -3.5}, {-6.5, 3.5}, {-5, 5}, {0, 5}}},
        {2, -5.0, {{0, -5}, {5, -5}, {6.5, -3.5}, {6.5, 3.5}, {5, 5}, {0, 5}}},
    };
    for (const Case& c : cases) {
        Clear();
        SCOPED_TRACE(c.orientation);
        Plot_Bolt_End(c.orientation, 5, 1, 0.0, 0.0, 10.0, c.length, 0);
        std::vector<std::vector<Pt>> fills = Fills();
        ASSERT_EQ(fills.size(), 1u);
        Expect_Points(fills[0], c.want);
    }
}

// Along its axis: washer (16 points, filling 59), hexagon (6 points), and the
// bolt circle dashed; limits of 0.1 on every radius.
TEST_F(WeldPicTest, BoltTopViewSymbolsAndDashes)
{
    Plot_Bolt_Top_View(0.0, 0.0, 8.0, 12.0, 15.0, 5, 1, 3, 1);
    std::vector<std::vector<Pt>> fills = Fills();
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].size(), 16u);
    EXPECT_NEAR(fills[0][0].z, 15.0, 1e-9);
    EXPECT_EQ(fills[1].size(), 6u);
    EXPECT_NEAR(fills[1][0].z, 12.0, 1e-9);
    std::string t = Text();
    size_t dash = t.find(" 38 2 0.03 0.05 0");
    size_t solid = t.find(" 38 0   0", dash == std::string::npos ? 0 : dash);
    EXPECT_NE(dash, std::string::npos);
    EXPECT_NE(solid, std::string::npos);
    Clear();
    Plot_Bolt_Top_View(0.0, 0.0, 0.05, 0.05, 0.05, 5, 1, 3, 1);
    EXPECT_EQ(Text(), "");
    Plot_Bolt_Top_View_Outline(0.0, 0.0, 8.0, 12.0, 15.0, 1, 0);
    EXPECT_TRUE(Fills().empty());
}

}  // namespace
