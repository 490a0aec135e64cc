// Shape primitives and the shared geometry of the print-list pictures: what
// each shape writes into the graphic block, checked against the closed-form
// points of the shape, and the limits below which a shape writes nothing.
#include "pictures/plotgeom.h"
#include "pictures/plotshape.h"
#include "pictures/plotcol.h"

#include "pictures_fixture.h"

using namespace pictures_test;

namespace {

const double PI = 3.141592653589793;

class ShapeTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        Init_Plot_Colours();
    }
    // The points of the only filled polygon written.
    std::vector<Pt> Only_Fill()
    {
        std::vector<std::string> fills = Lines_With(" 18 ");
        EXPECT_EQ(fills.size(), 1u);
        return fills.empty() ? std::vector<Pt>() : Polygon_Points(fills[0]);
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

// Sizes and colours below the limits write nothing, not even a group.
TEST_F(ShapeTest, ShapesBelowTheirLimitsWriteNothing)
{
    const struct {
        const char* what;
        void (*draw)(void);
    } cases[] = {
        {"ring of 65 points", [] { Plot_Ring(0, 0, 10, 5, 65, 5, 34, 1, 0); }},
        {"ring without fill", [] { Plot_Ring(0, 0, 10, 5, 8, -1, 34, 1, 0); }},
        {"ring without pen and outline", [] { Plot_Ring(0, 0, 10, 5, 8, 5, 34, -1, -1); }},
        {"circle polygon r 0.05", [] { Plot_Circle_Polygon(5, 34, 1, 0, 0, 0.05, 0); }},
        {"hexagon r 0.09", [] { Plot_Hexagon(5, 34, 1, 0, 0, 0.09, 0); }},
        {"circle symbol r 0.1", [] { Plot_Circle_Symbol(0, 0, 0.1, 5, 34, 1, 0); }},
        {"slot L 5 below r 10", [] { Plot_Slot(100, 50, 10, 5, 0, 5, 34, 1, 0); }},
        {"slot r 0.05", [] { Plot_Slot(100, 50, 0.05, 5, 0, 5, 34, 1, 0); }},
        {"quadrant r 0.0005", [] { Plot_Fillet_Quadrant(0, 0, 0.0005, 0, 2, 1, 0); }},
        {"quadrant 4", [] { Plot_Fillet_Quadrant(0, 0, 10, 4, 2, 1, 0); }},
        {"quadrant -1", [] { Plot_Fillet_Quadrant(0, 0, 10, -1, 2, 1, 0); }},
        {"wedge r 0.0005", [] { Plot_Fillet_Wedge(0, 0, 0.0005, 0, PI / 2, 2, 1, 0); }},
    };
    for (const auto& c : cases) {
        Clear();
        c.draw();
        EXPECT_EQ(Text(), "") << c.what;
    }
}

TEST_F(ShapeTest, RingOfFourPointsFillsTenPointsWithASeamAndOutlinesNineEdges)
{
    Plot_Ring(0, 0, 10, 5, 4, 5, 34, 1, 0);
    Expect_Points(Only_Fill(), {{10, 0}, {0, 10}, {-10, 0}, {0, -10}, {10, 0}, {5, 0},
                                {0, -5}, {-5, 0}, {0, 5}, {5, 0}});
    // Four outer edges closed, four inner edges and the closing one of length 0.
    std::vector<std::vector<double>> segs = Segments();
    ASSERT_EQ(segs.size(), 9u);
    for (int i = 0; i < 4; i++) EXPECT_NEAR(std::hypot(segs[i][0], segs[i][1]), 10, 1e-9);
    for (int i = 4; i < 9; i++) EXPECT_NEAR(std::hypot(segs[i][2], segs[i][3]), 5, 1e-9);
    EXPECT_NEAR(std::hypot(segs[8][2] - segs[8][0], segs[8][3] - segs[8][1]), 0, 1e-9);
    // The pen argument only switches the outline on: the pen written is 2.
    EXPECT_EQ(Lines_With(" 4 "), std::vector<std::string>{" 4 2"});
}

TEST_F(ShapeTest, RingWithoutInnerRadiusFillsADisc)
{
    const double inner[] = {0.0, 12.0, -3.0};
    for (double r_i : inner) {
        Clear();
        Plot_Ring(1, 2, 10, r_i, 6, 5, 34, 1, 0);
        EXPECT_EQ(Only_Fill().size(), 6u) << r_i;
        EXPECT_EQ(Segments().size(), 6u) << r_i;
    }
    // A negative pair with the inner radius between is a ring again.
    Clear();
    Plot_Ring(0, 0, -10, -5, 6, 5, 34, 1, 0);
    EXPECT_EQ(Only_Fill().size(), 14u);
}

TEST_F(ShapeTest, ThickLineIsABandAcrossTheSegment)
{
    Plot_Thick_Line(0, 0, 10, 0, 4, 1);
    std::vector<std::string> lines = Lines();
    std::vector<std::string> expected = {Line_Line(0, 0, 10, 0),
                                         Polygon_Line({{0, 2}, {10, 2}, {10, -2}, {0, -2}})};
    EXPECT_EQ(lines, expected);

    // A vertical band without centre line.
    Clear();
    Plot_Thick_Line(5, 0, 5, 10, 2, 0);
    ASSERT_TRUE(Segments().empty());
    Expect_Points(Only_Fill(), {{4, 0}, {4, 10}, {6, 10}, {6, 0}});

    // Below 0.01 only the line; no group of its own.
    Clear();
    Plot_Thick_Line(0, 0, 10, 0, 0.005, 1);
    EXPECT_EQ(Lines(), std::vector<std::string>{Line_Line(0, 0, 10, 0)});
}

TEST_F(ShapeTest, BoxBandAndPolygonFillAndEdgeTheirCorners)
{
    Plot_Coloured_Box(1, 2, 11, 7, 5, 34, 1, 0);
    std::vector<Pt> box = {{1, 2}, {1, 7}, {11, 7}, {11, 2}};
    Expect_Points(Only_Fill(), box);
    std::vector<std::vector<double>> segs = Segments();
    ASSERT_EQ(segs.size(), 4u);
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(segs[i][0], box[i].y, 1e-9);
        EXPECT_NEAR(segs[i][3], box[(i + 1) % 4].z, 1e-9);
    }
    EXPECT_EQ(Lines().front(), " 30");
    EXPECT_EQ(Lines().back(), " 53");

    Clear();
    Plot_Coloured_Band(0, 0, 10, 0, 0, 4, 5, 34, 1, 0);
    Expect_Points(Only_Fill(), {{0, -2}, {10, -2}, {10, 2}, {0, 2}});

    // Without an outline colour only the fill; without fill colour only edges.
    Clear();
    Plot_Coloured_Box(0, 0, 1, 1, 5, 34, 1, -1);
    EXPECT_TRUE(Segments().empty());
    Clear();
    double x[3] = {0, 4, 0}, y[3] = {0, 0, 3};
    Plot_Coloured_Polygon(3, x, y, -1, 34, 1, 0);
    EXPECT_TRUE(Lines_With(" 18").empty());
    EXPECT_EQ(Segments().size(), 3u);
}

// k, its closed-form point on the circle of radius 10 about (100, 50), from
// the top towards +y.
TEST_F(ShapeTest, CirclePolygonAndHexagonStartAtTheTop)
{
    Plot_Circle_Polygon(5, 34, 3, 100, 50, 10, 0);
    std::vector<Pt> p = Only_Fill();
    ASSERT_EQ(p.size(), 16u);
    const struct {
        int k;
        Pt at;
    } cases[] = {{0, {100, 60}}, {4, {110, 50}}, {8, {100, 40}}, {12, {90, 50}},
                 {2, {100 + 10 * std::sqrt(0.5), 50 + 10 * std::sqrt(0.5)}}};
    for (const auto& c : cases) {
        EXPECT_NEAR(p[c.k].y, c.at.y, 1e-6) << c.k;
        EXPECT_NEAR(p[c.k].z, c.at.z, 1e-6) << c.k;
    }
    // Fill, pen 1 after it, then the outline's pen and colour.
    std::vector<std::string> pens = Lines_With(" 4 ");
    EXPECT_EQ(pens, (std::vector<std::string>{" 4 1", " 4 3"}));
    EXPECT_EQ(Segments().size(), 16u);

    Clear();
    Plot_Hexagon(5, 34, 3, 0, 0, 10, 0);
    Expect_Points(Only_Fill(), {{0, 10},
                                {10 * std::sin(PI / 3), 5},
                                {10 * std::sin(2 * PI / 3), -5},
                                {0, -10},
                                {-10 * std::sin(PI / 3), -5},
                                {-10 * std::sin(PI / 3), 5}});
}

TEST_F(ShapeTest, SymbolOutlineWithoutPenKeepsThePenAndColourInForce)
{
    Plot_Hexagon(-1, 34, -1, 0, 0, 10, 4);
    EXPECT_TRUE(Lines_With(" 18").empty());
    EXPECT_TRUE(Lines_With(" 4 ").empty());
    EXPECT_TRUE(Lines_With("50 ").empty());
    EXPECT_EQ(Segments().size(), 6u);
}

TEST_F(ShapeTest, SlotRunsRoundBothHalfCircles)
{
    Plot_Slot(100, 50, 10, 40, 0, 5, 34, 1, 0);
    std::vector<Pt> p = Only_Fill();
    ASSERT_EQ(p.size(), 18u);
    const struct {
        int k;
        Pt at;
    } cases[] = {{0, {120, 60}}, {4, {130, 50}}, {8, {120, 40}},
                 {9, {80, 40}},  {13, {70, 50}}, {17, {80, 60}}};
    for (const auto& c : cases) {
        EXPECT_NEAR(p[c.k].y, c.at.y, 1e-6) << c.k;
        EXPECT_NEAR(p[c.k].z, c.at.z, 1e-6) << c.k;
    }
    // Turned by 90 degrees: (u, v) -> (v, -u).
    Clear();
    Plot_Slot(0, 0, 10, 40, 90, 5, 34, 1, 0);
    p = Only_Fill();
    ASSERT_EQ(p.size(), 18u);
    EXPECT_NEAR(p[0].y, 10, 1e-6);
    EXPECT_NEAR(p[0].z, -20, 1e-6);
    EXPECT_NEAR(p[13].y, 0, 1e-6);
    EXPECT_NEAR(p[13].z, 30, 1e-6);
}

TEST_F(ShapeTest, RotatedRectangleTurnsItsCornersAboutItsCentre)
{
    Plot_Rotated_Rectangle(10, 20, 8, 2, PI / 2, 5, 34, 1, 0);
    // (y + dy, z + dz) -> (y + dz, z - dy) for a quarter turn.
    Expect_Points(Only_Fill(), {{11, 16}, {9, 16}, {9, 24}, {11, 24}});
    EXPECT_EQ(Segments().size(), 4u);
    EXPECT_TRUE(Lines_With(" 4 ").empty());
}

TEST_F(ShapeTest, FilletQuadrantsFillTheirQuarterCorner)
{
    const struct {
        int quadrant;
        Pt second, third;
    } cases[] = {{0, {10, 0}, {0, -10}},
                 {1, {0, -10}, {-10, 0}},
                 {2, {-10, 0}, {0, 10}},
                 {3, {0, 10}, {10, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quadrant);
        Clear();
        Plot_Fillet_Quadrant(0, 0, 10, c.quadrant, 2, 1, 0);
        // The snapped unit values put the corners exactly on the axes.
        EXPECT_EQ(Lines_With(" 18"),
                  std::vector<std::string>{Polygon_Line({{0, 0}, c.second, c.third})});
        EXPECT_EQ(Lines_With(" 20 "), std::vector<std::string>{" 20  64"});
        EXPECT_EQ(Segments().size(), 3u);
    }
}

TEST_F(ShapeTest, WeldSymbolOrientationsChooseTheQuadrant)
{
    const struct {
        int orientation;
        Pt p1, p2;
    } cases[] = {{0, {-3, 0}, {-3, 4}},
                 {1, {3, 0}, {3, 4}},
                 {2, {3, 0}, {3, -4}},
                 {3, {-3, 0}, {-3, -4}},
                 {7, {-3, 0}, {-3, -4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        Clear();
        Plot_Weld_Symbol(c.orientation, 2, 0, 0, 0, 3, 4, 0);
        EXPECT_EQ(Lines_With(" 18"), std::vector<std::string>{Polygon_Line({{0, 0}, c.p1, c.p2})});
        EXPECT_EQ(Lines_With(" 4 "), (std::vector<std::string>{" 4 1", " 4 1", " 4 1"}));
    }
    // A quarter turn about P0: (dy, dz) -> (dz, -dy).
    Clear();
    Plot_Weld_Symbol(1, 2, 0, 10, 10, 3, 4, PI / 2);
    Expect_Points(Only_Fill(), {{10, 10}, {10, 7}, {14, 7}});
}

TEST(PlotGeometry, SnapUnitAndQuarterTurns)
{
    const double snaps[][2] = {{0.0009, 0}, {-0.0009, 0}, {1.0009, 1}, {0.9991, 1},
                               {-1.0005, -1}, {0.5, 0.5}, {0.0011, 0.0011}};
    for (const auto& s : snaps) EXPECT_EQ(Snap_Unit(s[0]), s[1]) << s[0];

    // An angle within 0.001 of a quarter turn turns by exactly a quarter.
    const double near_quarters[][3] = {{PI / 2 + 0.0005, 1, 6.123233995736766e-17},
                                       {PI - 0.0009, 1.2246467991473532e-16, -1},
                                       {1.5 * PI + 0.0002, -1, -1.8369701987210297e-16},
                                       {0.0008, 0, 1}};
    for (const auto& q : near_quarters) {
        double s, c;
        Plot_Sine_Cosine(q[0], &s, &c);
        EXPECT_EQ(s, q[1]) << q[0];
        EXPECT_EQ(c, q[2]) << q[0];
    }
    double y[2] = {20, 10}, z[2] = {0, 5};
    Rotate_Plot_Points(2, y, z, 10, 0, PI / 2 + 0.0005);
    EXPECT_NEAR(y[0], 10, 1e-12);
    EXPECT_NEAR(z[0], -10, 1e-12);
    EXPECT_NEAR(y[1], 15, 1e-12);
    EXPECT_NEAR(z[1], 0, 1e-12);
    // Off the quarters the turn is computed: 30 degrees.
    double py = 10, pz = 0;
    Rotate_Plot_Point(&py, &pz, 0, 0, PI / 6);
    EXPECT_NEAR(py, 10 * std::cos(PI / 6), 1e-12);
    EXPECT_NEAR(pz, -5, 1e-12);
    // n < 1 leaves the points alone.
    Rotate_Plot_Points(0, y, z, 0, 0, 1.0);
    EXPECT_NEAR(y[0], 10, 1e-12);
}

TEST(PlotGeometry, QuarterArcPointsLieOnTheEllipseAtEqualSteps)
{
    // n = 3 is the fillet: 22.5, 45 and 67.5 degrees about the centre.
    double y[3], z[3];
    Fillet_Arc_Points(y, z, 0, 0, 0, 10, 10, 1);
    const double deg[3] = {22.5, 45, 67.5};
    for (int j = 0; j < 3; j++) {
        EXPECT_NEAR(y[j], 10 * std::sin(deg[j] * PI / 180), 1e-12);
        EXPECT_NEAR(z[j], -10 * std::cos(deg[j] * PI / 180), 1e-12);
    }
    double ry[3], rz[3];
    Fillet_Arc_Points(ry, rz, 0, 0, 0, 10, 10, -1);
    EXPECT_EQ(ry[0], y[2]);
    EXPECT_EQ(ry[2], y[0]);
    EXPECT_EQ(rz[1], z[1]);

    // n = 1 with k = 0 is the 45-degree point; order does not reverse one point.
    double qy[5], qz[5];
    Quarter_Arc_Points(1, 2, 4, 8, qy, qz, 0, 1, -1);
    EXPECT_NEAR(qy[0], 1 + 4 * std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(qz[0], 2 - 8 * std::sqrt(0.5), 1e-12);
    // n = 5 with k = 6 starts past the quarter: theta = (6 + j) pi/12.
    Quarter_Arc_Points(0, 0, 1, 1, qy, qz, 6, 5, -1);
    EXPECT_NEAR(qy[4], std::sin(7 * PI / 12), 1e-12);
    EXPECT_NEAR(qz[0], -std::cos(11 * PI / 12), 1e-12);
}

}  // namespace
