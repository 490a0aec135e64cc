// The print-list picture of imported sections: the graphic lines of a square
// with a square hole against its corner coordinates, the drawing order of
// solids and holes, the options that hide hole outlines and numbers, the
// refusals, the principal axes, sections with more than a hundred polygons,
// the picture's own block and the line form with its straight and curved
// plate lines.
#include "pictures/polysection.h"

#include "pictures/plotcol.h"
#include "pictures/profplot.h"
#include "profile/profil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pictures_fixture.h"

namespace {

using pictures_test::Colour_Line;
using pictures_test::Line_Line;
using pictures_test::Numbers;
using pictures_test::Polygon_Line;
using pictures_test::Polygon_Points;
using pictures_test::Pt;
using pictures_test::Starts;

struct Node_Given {
    int    number;
    double y, z, a;
    int    polygon;
};

// A closed square of side s with its corner of largest y at (y, z), numbered from first.
std::vector<Node_Given> Square_Nodes(double y, double z, double s, int polygon, int first)
{
    return {{first, y, z, 0, polygon}, {first + 1, y - s, z, 0, polygon},
            {first + 2, y - s, z + s, 0, polygon}, {first + 3, y, z + s, 0, polygon}};
}

class PolygonPicture : public pictures_test::PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        Init_Plot_Colours();
        Init_Section_Plot_Desc(&desc);
        desc.scale = 10;
        desc.fill_colour = Plot_Light_Blue;
        desc.pen = 2;
        desc.outline_colour = Plot_Black;
        desc.profile = &rec;
        rec = Profile_Record{};
        rec.kind = PROFILE_IMPORTED;
        rec.import_kind = 1;
    }
    void Set_Nodes(const std::vector<Node_Given>& given)
    {
        nodes.clear();
        for (const Node_Given& s : given) nodes.push_back({s.number, s.y, s.z, s.a, s.polygon});
        rec.node_count = (int)nodes.size();
        rec.nodes = nodes.data();
    }
    double Plot(int options, int axes, int annotations)
    {
        return Plot_Polygon_Section(&desc, out, options, axes, annotations);
    }
    // The polygon lines of what was written, as point lists.
    std::vector<std::vector<Pt>> Polygons()
    {
        std::vector<std::vector<Pt>> v;
        for (const std::string& l : Lines_With(" 18 ")) v.push_back(Polygon_Points(l));
        return v;
    }
    Section_Plot_Desc         desc;
    Profile_Record            rec;
    std::vector<Import_Node>  nodes;
    std::vector<Import_Line>  lines;
};

// A square 20 x 20 with a centred square hole of 10, origin (5, 7): every
// line of the picture, from the corner coordinates (u, w) = (-y, z) moved by
// the origin.
TEST_F(PolygonPicture, SquareWithHoleWritesItsCornersAndEdges)
{
    std::vector<Node_Given> given = Square_Nodes(0, 0, 20, -1, 1);
    for (const Node_Given& s : Square_Nodes(-5, 5, 10, 1, 5)) given.push_back(s);
    Set_Nodes(given);
    desc.origin_y = 5;
    desc.origin_z = 7;
    EXPECT_EQ(Plot(1, 0, 0), 10.0);
    const std::vector<Pt> solid = {{5, 7}, {25, 7}, {25, 27}, {5, 27}};
    const std::vector<Pt> hole = {{10, 12}, {20, 12}, {20, 22}, {10, 22}};
    std::vector<std::string> expected = {" 30", " 52", Colour_Line(125, 125, 255), " 20  34",
                                         Polygon_Line(solid), Colour_Line(255, 255, 255), " 20  0",
                                         Polygon_Line(hole), Colour_Line(0, 0, 0)};
    for (const std::vector<Pt>* p : {&solid, &hole}) {
        for (int i = 0; i < 4; ++i) {
            const Pt& a = (*p)[i];
            const Pt& b = (*p)[(i + 1) % 4];
            for (const std::string& l : {std::string(" 30"), std::string(" 52"), Colour_Line(0, 0, 0),
                                         std::string(" 4 2"), Line_Line(a.y, a.z, b.y, b.z),
                                         std::string(" 31"), std::string(" 53")})
                expected.push_back(l);
        }
    }
    expected.push_back(" 31");
    expected.push_back(" 53");
    EXPECT_EQ(Lines(), expected);
}

// Solid, hole, solid: both solids are filled before the hole, so the hole is
// not covered; each node number stands at its own node.
TEST_F(PolygonPicture, HolesAreFilledAfterAllSolidsAndNumbersStandAtTheirNodes)
{
    std::vector<Node_Given> given = Square_Nodes(0, 0, 20, -1, 1);
    for (const Node_Given& s : Square_Nodes(-5, 5, 10, 1, 5)) given.push_back(s);
    for (const Node_Given& s : Square_Nodes(-30, 0, 20, -2, 9)) given.push_back(s);
    Set_Nodes(given);
    Plot(1, 0, 1);
    std::vector<std::vector<Pt>> polygons = Polygons();
    ASSERT_GE(polygons.size(), 3u);
    EXPECT_EQ(polygons[0][0].y, 0.0);
    EXPECT_EQ(polygons[1][0].y, 30.0) << "the second solid";
    EXPECT_EQ(polygons[2][0].y, 5.0) << "then the hole";
    std::vector<std::string> l = Lines();
    size_t hole_fill = 0;
    for (size_t i = 0; i < l.size(); ++i)
        if (Starts(l[i], " 18 ") && Polygon_Points(l[i])[0].y == 5.0) hole_fill = i;
    ASSERT_GE(hole_fill, 2u);
    EXPECT_EQ(l[hole_fill - 2], Colour_Line(255, 255, 255));
    EXPECT_EQ(l[hole_fill - 1], " 20  0");
    // Node numbers 1 to 12 and the hole's sequence number at the mean of its corners.
    for (const std::string& line : l) {
        const size_t q = line.find("«");
        if (q == std::string::npos) continue;
        const std::string text = line.substr(q + 1, line.rfind("»") - q - 1);
        const std::vector<double> v = Numbers(line.substr(0, q));
        // The axis labels, and the dimension texts outside the section.
        if (text == "zp" || text == "yp" || v[0] < 0 || v[1] < 0) continue;
        const int n = std::stoi(text);
        ASSERT_TRUE(n >= 1 && n <= 12) << line;
        const bool hole_number = n == 1 && std::fabs(v[0] - 10) < 1e-9;
        const Import_Node& node = nodes[n - 1];
        if (hole_number) {
            EXPECT_NEAR(v[1], 10, 1e-9);
        } else {
            EXPECT_NEAR(v[0], -node.y, 1e-9) << line;
            EXPECT_NEAR(v[1], node.z, 1e-9) << line;
        }
    }
}

// Option 2 leaves out the outlines and numbers of holes, never their fill.
TEST_F(PolygonPicture, OptionTwoHidesHoleOutlinesButStillFillsHoles)
{
    std::vector<Node_Given> given = Square_Nodes(0, 0, 20, -1, 1);
    for (const Node_Given& s : Square_Nodes(-5, 5, 10, 1, 5)) given.push_back(s);
    Set_Nodes(given);
    struct Case {
        int    options;
        size_t edges;
    } cases[] = {{1, 8}, {3, 4}};
    for (const Case& c : cases) {
        Clear();
        Plot(c.options, 0, 0);
        EXPECT_EQ(Lines_With(" 1  ").size(), c.edges) << c.options;
        EXPECT_EQ(Polygons().size(), 2u) << c.options;
    }
}

// Nothing drawn, and the scale passed in returned.
TEST_F(PolygonPicture, UndrawableSectionsWriteNothing)
{
    struct Case {
        const char* name;
        int         kind, form, node_count, line_count;
        double      width;   // of the square
        double      scale;
        bool        file;
    } cases[] = {
        {"a section 0.5 mm wide", PROFILE_IMPORTED, 1, 4, 0, 0.5, 10, true},
        {"not an imported section", PROFILE_PARAMETRIC, 1, 4, 0, 20, 10, true},
        {"polygon form with lines", PROFILE_IMPORTED, 1, 4, 1, 20, 10, true},
        {"line form without lines", PROFILE_IMPORTED, 0, 4, 0, 20, 10, true},
        {"negative node count", PROFILE_IMPORTED, 1, -1, 0, 20, 10, true},
        {"own scale without a file", PROFILE_IMPORTED, 1, 4, 0, 20, 0, false},
    };
    Import_Line line = {1, 1, 2, 5, 5, 0, 0, 0, 0, 0};
    for (const Case& c : cases) {
        Clear();
        std::vector<Node_Given> given = {{1, 0, 0, 0, -1}, {2, -c.width, 0, 0, -1},
                                       {3, -c.width, 20, 0, -1}, {4, 0, 20, 0, -1}};
        Set_Nodes(given);
        rec.kind = c.kind;
        rec.import_kind = c.form;
        rec.node_count = c.node_count;
        rec.line_count = c.line_count;
        rec.lines = c.line_count ? &line : nullptr;
        desc.scale = c.scale;
        EXPECT_EQ(Plot_Polygon_Section(&desc, c.file ? out : nullptr, 1, 1, 1), c.scale) << c.name;
        EXPECT_EQ(Text(), "") << c.name;
    }
}

// The principal axes are drawn for an angle beyond 0.1 degrees only.
TEST_F(PolygonPicture, PrincipalAxesBeyondATenthOfADegree)
{
    Set_Nodes(Square_Nodes(0, 0, 20, -1, 1));
    rec.y_s = -10;
    rec.z_s = 10;
    struct Case {
        double alpha;
        bool   principal;
    } cases[] = {{0.05, false}, {-0.05, false}, {0.2, true}, {-30, true}};
    for (const Case& c : cases) {
        Clear();
        rec.alpha = c.alpha;
        Plot(1, 1, 0);
        std::vector<std::string> texts = Texts();
        int principal = 0, plain = 0;
        for (const std::string& t : texts) {
            principal += t == "Ë" || t == "┴";
            plain += t == "z" || t == "y";
        }
        EXPECT_EQ(principal, c.principal ? 2 : 0) << c.alpha;
        EXPECT_EQ(plain, 2) << c.alpha;
    }
}

// The centroid marker S at (y0 - y_s, z0 + z_s) and the shear centre M
// beside it when it lies more than 0.1 mm off.
TEST_F(PolygonPicture, CentroidAndShearCentreMarkers)
{
    Set_Nodes(Square_Nodes(0, 0, 20, -1, 1));
    rec.y_s = -10;
    rec.z_s = 8;
    struct Case {
        double y_M, z_M;
        bool   m;
    } cases[] = {{0.05, -0.05, false}, {3, 0, true}, {0, -4, true}};
    for (const Case& c : cases) {
        Clear();
        rec.y_M = c.y_M;
        rec.z_M = c.z_M;
        Plot(1, 4, 0);
        std::vector<std::string> texts = Texts();
        ASSERT_EQ(texts.size(), c.m ? 2u : 1u);
        for (const std::string& l : Lines()) {
            const size_t q = l.find("«");
            if (q == std::string::npos) continue;
            const std::vector<double> v = Numbers(l.substr(0, q));
            const bool m = l.find("«M»") != std::string::npos;
            EXPECT_NEAR(v[0], 10 + 1.5 - (m ? c.y_M : 0), 1e-9) << l;
            EXPECT_NEAR(v[1], 8 + (m ? c.z_M : 0), 1e-9) << l;
        }
    }
}

// More than a hundred solids and holes: every one is filled and outlined,
// and the last hole gets its sequence number.
TEST_F(PolygonPicture, SectionsWithMoreThanAHundredPolygonsAreDrawnWhole)
{
    const int SOLIDS = 120, HOLES = 150;
    std::vector<Node_Given> given;
    for (int k = 0; k < SOLIDS; ++k) {
        const double y = -40.0 * k;
        given.push_back({1 + 3 * k, y, 0, 0, -(k + 1)});
        given.push_back({2 + 3 * k, y - 30, 0, 0, -(k + 1)});
        given.push_back({3 + 3 * k, y - 30, 30, 0, -(k + 1)});
    }
    for (int k = 0; k < HOLES; ++k) {
        const double y = -40.0 * (k % SOLIDS) - 5 - 10 * (k / SOLIDS);
        given.push_back({1000 + 3 * k, y, 2, 0, k + 1});
        given.push_back({1001 + 3 * k, y - 5, 2, 0, k + 1});
        given.push_back({1002 + 3 * k, y - 5, 7, 0, k + 1});
    }
    Set_Nodes(given);
    Plot(1, 0, 0);
    EXPECT_EQ(Polygons().size(), (size_t)(SOLIDS + HOLES));
    EXPECT_EQ(Lines_With(" 1  ").size(), (size_t)(3 * (SOLIDS + HOLES)));
    Clear();
    Plot(1, 0, 1);
    std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "150"), texts.end());
}

// Scale 0: the picture fits the text column (15.2 cm less 0.6) and the
// picture height (5 - 0.8 - 0.6 cm) with a whole divisor: for 20 x 20 mm the
// height governs, n = trunc(20 / 3.6 100 + 0.999) = 556, S = 5.56 mm per cm.
TEST_F(PolygonPicture, OwnBlockChoosesTheScaleAndClosesTheBlock)
{
    Set_Nodes(Square_Nodes(0, 0, 20, -1, 1));
    desc.scale = 0;
    EXPECT_NEAR(Plot(1, 1, 1), 5.56, 1e-12);
    std::vector<std::string> l = Lines();
    ASSERT_GE(l.size(), 10u);
    EXPECT_EQ(l[0], "#SHOWGRAFIC");
    const std::vector<std::string> head = {" 8 6", " 7 9", " 4 1", " 38 0   0"};
    auto at = std::search(l.begin(), l.end(), head.begin(), head.end());
    EXPECT_NE(at, l.end()) << "the head lines of an own block";
    EXPECT_EQ(l[l.size() - 2], " -1");
    EXPECT_TRUE(Starts(l.back(), "@OLI")) << l.back();
}

// Line form: a straight plate and a curved one (rise 20 over the chord 100,
// R = (20^2 + 100^2 / 4) / 40 = 72.5); a line with an unknown node is left out.
TEST_F(PolygonPicture, LineFormDrawsPlatesArcsAndTheirNumbers)
{
    rec.import_kind = 0;
    Set_Nodes({{1, 0, 0, 0, 0}, {2, -100, 0, 0, 0}, {3, 0, 100, 0, 0}});
    lines = {{1, 1, 2, 10, 10, 0, 0, 0, 0, 0}, {2, 1, 3, 10, 10, 20, 0, 0, 0, 0},
             {3, 2, 9, 10, 10, 0, 0, 0, 0, 0}};
    rec.line_count = (int)lines.size();
    rec.lines = lines.data();
    rec.width_imp = 105;
    rec.height_imp = 105;
    Plot(1, 0, 1);
    std::vector<std::string> l = Lines();
    EXPECT_NE(std::find(l.begin(), l.end(), Line_Line(0, 0, 100, 0)), l.end())
        << "the straight plate from node 1 to node 2";
    // The arc: its centre lies left of the chord from (0, 0) to (0, 100) for
    // f > 0, at (-52.5, 50); every arc point is 72.5 from it.
    int arc_points = 0;
    for (const std::vector<double>& s : Segments()) {
        const double r1 = std::hypot(s[0] + 52.5, s[1] - 50), r2 = std::hypot(s[2] + 52.5, s[3] - 50);
        if (std::fabs(r1 - 72.5) < 1e-6 && std::fabs(r2 - 72.5) < 1e-6) ++arc_points;
    }
    EXPECT_GT(arc_points, 2);
    // Numbers: lines at the chord's middle, or at the apex 20 right of it.
    std::vector<std::string> numbers;
    for (const std::string& line : l) {
        const size_t q = line.find("«");
        if (q == std::string::npos) continue;
        const std::string text = line.substr(q + 1, line.rfind("»") - q - 1);
        const std::vector<double> v = Numbers(line.substr(0, q));
        numbers.push_back(text + "@" + std::to_string((int)std::lround(v[0])) + "," +
                          std::to_string((int)std::lround(v[1])));
    }
    for (const char* want : {"1@50,0", "2@20,50", "1@0,0", "2@100,0", "3@0,100"})
        EXPECT_NE(std::find(numbers.begin(), numbers.end(), want), numbers.end()) << want;
    for (const std::string& n : numbers) EXPECT_NE(n.substr(0, 2), "3@5") << "line 3 is left out";
}

// The input protocol's call: the block's scale (1 here), light-blue fill,
// options 5 without node numbers and axes of the node coordinates, the
// dimension lines; options 1 with them. A parametric profile goes to the
// picture of parametric profiles.
TEST_F(PolygonPicture, InputProtocolPictureTakesTheBlockScale)
{
    Set_Nodes(Square_Nodes(0, 0, 20, -1, 1));
    struct Case {
        int  options;
        bool numbers;
    } cases[] = {{5, false}, {1, true}};
    for (const Case& c : cases) {
        Clear();
        EXPECT_EQ(Plot_Polygon_In_Block(&rec, 0, 0, out, c.options, 1, 1), 1.0);
        std::vector<std::string> texts = Texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "zp"), c.numbers ? 1 : 0) << c.options;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "4"), c.numbers ? 1 : 0) << c.options;
        EXPECT_NE(std::find(texts.begin(), texts.end(), "S"), texts.end());
        EXPECT_EQ(Lines()[2], Colour_Line(125, 125, 255));
    }
    Clear();
    Plot_Section_In_Block(&rec, 0, 0, out, 1, 5, 1, 1);
    std::vector<std::vector<Pt>> square = Polygons();
    ASSERT_FALSE(square.empty());
    EXPECT_EQ(pictures_test::Polygon_Line(square[0]),
              pictures_test::Polygon_Line({{0, 0}, {20, 0}, {20, 20}, {0, 20}}));
    Clear();
    Profile_Record flat{};
    flat.kind = PROFILE_PARAMETRIC;
    flat.type = PROFILE_FLAT;
    flat.h = 100;
    flat.t_w = 20;
    Plot_Section_In_Block(&flat, 10, 0, out, 0, 1, 1, 1);
    std::vector<std::vector<Pt>> p = Polygons();
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p[0].size(), 4u) << "the flat bar's rectangle";
}

}  // namespace
