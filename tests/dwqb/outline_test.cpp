// Plate outlines: every loop closed and counter-clockwise, the outlines of a
// section tiling it exactly (their areas add up to the hand-computed section
// area), and corners against hand geometry: square and rotated free ends,
// face intersections, mitres of collinear plates, fillets at junctions and at
// free ends, lines of kind 1 and the face intersection solver itself.
#include "dwqb/dwqb_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "dwqb_fixture.h"

using dwqbtest::Line_Row;
using dwqbtest::Node_Row;
using dwqbtest::PI;

namespace {

const double TOL = 1e-7;

void Expect_Point(double y, double z, double ey, double ez, const std::string& what)
{
    EXPECT_NEAR(y, ey, TOL) << what;
    EXPECT_NEAR(z, ez, TOL) << what;
}

void Expect_From(const DWQB_Outline_Segment& seg, double y, double z, const std::string& what)
{
    Expect_Point(seg.y1, seg.z1, y, z, what + " first end");
}

void Expect_To(const DWQB_Outline_Segment& seg, double y, double z, const std::string& what)
{
    Expect_Point(seg.y2, seg.z2, y, z, what + " second end");
}

// Every line's ten segments are used and run end to end through both nodes.
void Expect_Closed_Loops()
{
    for (const DWQB_Line* l = DWQB_Model.first_line; l; l = l->next) {
        const DWQB_Outline_Segment* s = l->outline;
        for (int i = 0; i < DWQB_OUTLINE_SEGMENTS; ++i) {
            EXPECT_TRUE(s[i].flags & DWQB_SEG_USED) << "line " << l->id << " segment " << i;
            EXPECT_EQ(s[i].flags & DWQB_SEG_INDEX, (unsigned)i);
            const DWQB_Outline_Segment& n = s[(i + 1) % DWQB_OUTLINE_SEGMENTS];
            EXPECT_NEAR(s[i].y2, n.y1, TOL) << "line " << l->id << " after segment " << i;
            EXPECT_NEAR(s[i].z2, n.z1, TOL) << "line " << l->id << " after segment " << i;
        }
        Expect_Point(s[0].y1, s[0].z1, l->a->y, l->a->z, "loop starts at node a");
        Expect_Point(s[5].y1, s[5].z1, l->b->y, l->b->z, "loop passes node b");
        EXPECT_GT(dwqbtest::Outline_Area(l), 0.0) << "line " << l->id;
    }
}

struct Area_Case {
    const char*           name;
    std::vector<Node_Row> nodes;
    std::vector<Line_Row> lines;
    double                area;   // of the section, by hand
};

// Tube of mean radius 5 and wall 0.5 from two semicircles: its faces are
// drawn as inscribed polygons of 80 chords around the full circle.
const double TUBE_AREA = 40.0 * std::sin(2.0 * PI / 80) * (5.25 * 5.25 - 4.75 * 4.75);

const Area_Case AREAS[] = {
    {"single plate", {{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0, 0}}, 10.0},
    {"I section", {{1, -5, 0}, {2, 0, 0}, {3, 5, 0}, {4, -5, 20}, {5, 0, 20}, {6, 5, 20}},
     {{1, 1, 2, 1.0, 0}, {2, 2, 3, 1.0, 0}, {3, 2, 5, 0.6, 0}, {4, 4, 5, 1.0, 0},
      {5, 5, 6, 1.0, 0}}, 20.0 + 19.0 * 0.6},
    {"channel", {{1, 8, 0}, {2, 0, 0}, {3, 0, 20}, {4, 8, 20}},
     {{1, 1, 2, 1.0, 0}, {2, 2, 3, 0.6, 0}, {3, 3, 4, 1.0, 0}}, 2 * 8.3 + 19.0 * 0.6},
    {"angle", {{1, 10, 0}, {2, 0, 0}, {3, 0, 10}}, {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0}}, 20.0},
    {"box", {{1, 0, 0}, {2, 10, 0}, {3, 10, 20}, {4, 0, 20}},
     {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0}, {3, 3, 4, 1, 0}, {4, 4, 1, 1, 0}}, 11.0 * 21 - 9.0 * 19},
    {"box with overhangs", {{1, -3, 0}, {2, 0, 0}, {3, 10, 0}, {4, 13, 0}, {5, 10, 20},
                            {6, 0, 20}},
     {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0}, {3, 3, 4, 1, 0}, {4, 3, 5, 1, 0}, {5, 5, 6, 1, 0},
      {6, 6, 2, 1, 0}}, 16.0 + 11.0 + 2 * 19.0},
    {"two-cell box", {{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 20, 10}, {5, 10, 10}, {6, 0, 10}},
     {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0}, {3, 3, 4, 1, 0}, {4, 4, 5, 1, 0}, {5, 5, 6, 1, 0},
      {6, 6, 1, 1, 0}, {7, 2, 5, 1, 0}}, 21.0 * 11 - 2 * 81.0},
    {"collinear plates of two thicknesses", {{1, 0, 0}, {2, 10, 0}, {3, 20, 0}},
     {{1, 1, 2, 2.0, 0}, {2, 2, 3, 1.0, 0}}, 30.0},
    {"tube of two arcs", {{1, -5, 0}, {2, 5, 0}},
     {{1, 1, 2, 0.5, -5.0}, {2, 2, 1, 0.5, -5.0}}, TUBE_AREA},
};

// Cases print as their names.
void PrintTo(const Area_Case& c, std::ostream* os)
{
    *os << c.name;
}

// Area between an arc of radius r over the given angle and the polygon of its
// equal chords, as the outline polygons draw a fillet.
double Chord_Segments(double r, double angle, int chords)
{
    double theta = angle / chords;
    return chords * r * r / 2 * (theta - std::sin(theta));
}

// Area between an arc of radius r over the given angle and the polygon of
// its tangents at the ends and at steps - 1 points of equal steps between
// (a root fillet's polygon): steps r^2 (tan(phi/2) - phi/2), phi = angle/steps.
double Tangent_Segments(double r, double angle, int steps)
{
    double phi = angle / steps;
    return steps * r * r * (std::tan(phi / 2) - phi / 2);
}

class Outline_Area : public testing::TestWithParam<Area_Case> {};

TEST_P(Outline_Area, OutlinesTileTheSection)
{
    const Area_Case& c = GetParam();
    dwqbtest::Build(c.nodes, c.lines);
    testing::internal::CaptureStdout();
    dwqbtest::Build_Outlines();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    Expect_Closed_Loops();
    EXPECT_NEAR(dwqbtest::Section_Area(), c.area, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Sections, Outline_Area, testing::ValuesIn(AREAS),
                         [](const testing::TestParamInfo<Area_Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += isalnum((unsigned char)*p) ? *p : '_';
                             return name;
                         });

TEST(OutlineCorners, SinglePlateIsItsRectangle)
{
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0, 0}});
    dwqbtest::Build_Outlines();
    const DWQB_Outline_Segment* s = dwqbtest::Line(1)->outline;
    Expect_From(s[2], 0, -0.5, "right face");
    Expect_To(s[2], 10, -0.5, "right face");
    EXPECT_EQ(s[2].flags, DWQB_SEG_USED | 2u);
    EXPECT_EQ(s[2].line, dwqbtest::Line(1));
    for (int i : {1, 3, 6, 8}) {
        EXPECT_EQ(s[i].flags & (DWQB_SEG_USED | DWQB_SEG_HIDDEN), DWQB_SEG_USED | DWQB_SEG_HIDDEN);
        EXPECT_EQ(s[i].y1, s[i].y2);
        EXPECT_EQ(s[i].z1, s[i].z2);
    }
    Expect_From(s[0], 0, 0, "end piece 0");
    Expect_To(s[0], 0, -0.5, "end piece 0");
    Expect_From(s[9], 0, 0.5, "end piece 9");
    Expect_To(s[9], 0, 0, "end piece 9");
    for (int i : {0, 4, 5, 9}) EXPECT_FALSE(s[i].flags & DWQB_SEG_END_PIECE);
    EXPECT_NEAR(dwqbtest::Outline_Area(dwqbtest::Line(1)), 10.0, 1e-12);
    // The face runs from (u, v) = (-1, -1) to (1, -1).
    EXPECT_EQ(s[2].u_1, -1.0);
    EXPECT_EQ(s[2].u_2, 1.0);
    EXPECT_EQ(s[2].v_1, -1.0);
    EXPECT_EQ(s[7].v_2, 1.0);
}

TEST(OutlineCorners, RightAngleFacesMeetInTheirCorners)
{
    // Horizontal leg H from the corner node to the right, vertical leg V up.
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}, {3, 0, 10}}, {{1, 1, 2, 1, 0}, {2, 1, 3, 1, 0}});
    dwqbtest::Build_Outlines();
    const DWQB_Outline_Segment* h = dwqbtest::Line(1)->outline;
    const DWQB_Outline_Segment* v = dwqbtest::Line(2)->outline;
    // Inner corner (0.5, 0.5): H's left face and V's right face.
    Expect_From(h[9], 0.5, 0.5, "H inner end piece");
    Expect_To(h[9], 0, 0, "H inner end piece");
    Expect_From(v[0], 0, 0, "V inner end piece");
    Expect_To(v[0], 0.5, 0.5, "V inner end piece");
    // Outer corner (-0.5, -0.5): V's left face and H's right face.
    Expect_To(h[0], -0.5, -0.5, "H outer end piece");
    Expect_From(v[9], -0.5, -0.5, "V outer end piece");
    // End pieces at the shared node run inside the material; the free far ends have none.
    for (int i : {0, 9}) {
        EXPECT_TRUE(h[i].flags & DWQB_SEG_END_PIECE);
        EXPECT_TRUE(v[i].flags & DWQB_SEG_END_PIECE);
    }
    for (int i : {4, 5}) {
        EXPECT_FALSE(h[i].flags & DWQB_SEG_END_PIECE);
        EXPECT_FALSE(v[i].flags & DWQB_SEG_END_PIECE);
    }
    Expect_From(h[7], 10, 0.5, "H left face");
    Expect_To(h[7], 0.5, 0.5, "H left face");
}

TEST(OutlineCorners, CollinearPlatesAreCutSquareAtTheNode)
{
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}, {3, 20, 0}}, {{1, 1, 2, 2.0, 0}, {2, 2, 3, 1.0, 0}});
    dwqbtest::Build_Outlines();
    const DWQB_Outline_Segment* thick = dwqbtest::Line(1)->outline;
    const DWQB_Outline_Segment* thin = dwqbtest::Line(2)->outline;
    Expect_From(thick[4], 10, -1.0, "thick right corner");
    Expect_To(thick[5], 10, 1.0, "thick left corner");
    Expect_To(thin[0], 10, -0.5, "thin right corner");
    Expect_From(thin[9], 10, 0.5, "thin left corner");
}

TEST(OutlineCorners, RotatedFreeEndCutsBothFacesOnTheTurnedLine)
{
    DWQB_Reset();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Line_Props props = {1.0, 1.0, 0.0, 0.0, 0.3, {0, 0, 0, 0}};
    DWQB_Add_Line(1, 0, 1, 2, &props);
    dwqbtest::Build_Outlines();
    const DWQB_Outline_Segment* s = dwqbtest::Line(1)->outline;
    double shift = 0.5 * std::tan(0.3);
    Expect_From(s[4], 10 + shift, -0.5, "right face on the end face");
    Expect_To(s[5], 10 - shift, 0.5, "left face on the end face");
    EXPECT_NEAR(dwqbtest::Outline_Area(dwqbtest::Line(1)), 10.0, 1e-9);
}

TEST(OutlineCorners, FreeEndFilletRoundsTheCornerOutwards)
{
    DWQB_Reset();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    const double r = 0.5;
    DWQB_Line_Props props = {2.0, 2.0, 0.0, 0.0, 0.0, {0, 0, r, r}};
    DWQB_Add_Line(1, 0, 1, 2, &props);
    dwqbtest::Build_Outlines();
    const DWQB_Outline_Segment* s = dwqbtest::Line(1)->outline;
    // Right corner: quarter circle about (9.5, -0.5) from the face to the end face.
    EXPECT_EQ(s[3].flags & (DWQB_SEG_ARC | DWQB_SEG_HIDDEN), DWQB_SEG_ARC);
    Expect_From(s[3], 9.5, -1.0, "fillet on the face");
    Expect_To(s[3], 10.0, -0.5, "fillet on the end face");
    EXPECT_LT(s[3].sagitta, 0.0);
    // A salient corner: inscribed chords, the least number whose segments
    // (Chord_Segments) stay within 0.02 % of the plates' area (20) per full
    // turn, 0.001 for a quarter circle: 8 chords cut 0.00126, 9 cut 0.00100.
    EXPECT_EQ(s[3].subdiv, 9);
    EXPECT_EQ(DWQB_Outline_Chords(&s[3]), 9);
    EXPECT_EQ(DWQB_Outline_Tangents(&s[3]), 0);
    for (double t : {-0.5, 0.0, 0.5}) {
        double y, z;
        DWQB_Outline_Point(t, &s[3], &y, &z);
        EXPECT_NEAR(std::hypot(y - 9.5, z + 0.5), r, 1e-12);
        EXPECT_GT(y, 9.5);
        EXPECT_LT(z, -0.5);
    }
    Expect_From(s[4], 10.0, -0.5, "end piece");
    Expect_To(s[4], 10.0, 0.0, "end piece");
    Expect_From(s[5], 10.0, 0.0, "end piece");
    Expect_To(s[5], 10.0, 0.5, "end piece");
    Expect_From(s[6], 10.0, 0.5, "left fillet");
    Expect_To(s[6], 9.5, 1.0, "left fillet");
    // Each quarter circle is one piece of 9 inscribed chords.
    double quarter = (1.0 - PI / 4) * r * r + Chord_Segments(r, PI / 2, 9);
    EXPECT_NEAR(dwqbtest::Outline_Area(dwqbtest::Line(1)), 20.0 - 2 * quarter, 1e-9);
}

// Angle section with legs of 10 and thickness 1 meeting at the origin; the
// inner corner (0.5, 0.5) rounded with the given radii of both legs.
void Build_Angle(double r_h, double r_v)
{
    DWQB_Line_Props h = {1, 1, 0, 0, 0, {0, 0, 0, 0}};
    DWQB_Line_Props v = h;
    h.fillet[DWQB_FILLET_A_LEFT] = r_h;
    v.fillet[DWQB_FILLET_A_RIGHT] = r_v;
    dwqbtest::Build_Angle(h, v);
}

TEST(OutlineCorners, AngleFilletIsSplitOnTheBisector)
{
    Build_Angle(1.0, 1.0);
    testing::internal::CaptureStdout();
    dwqbtest::Build_Outlines();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    Expect_Closed_Loops();
    const DWQB_Outline_Segment* h = dwqbtest::Line(1)->outline;
    const DWQB_Outline_Segment* v = dwqbtest::Line(2)->outline;
    const double m = 1.5 - std::sqrt(0.5);   // midpoint of the fillet on the bisector
    Expect_From(h[8], 1.5, 0.5, "tangent point on H");
    Expect_To(h[8], m, m, "fillet midpoint");
    Expect_From(h[9], m, m, "H end piece");
    Expect_To(v[0], m, m, "V end piece");
    Expect_To(v[1], 0.5, 1.5, "tangent point on V");
    for (const DWQB_Outline_Segment* f : {&h[8], &v[1]}) {
        EXPECT_EQ(f->flags & (DWQB_SEG_ARC | DWQB_SEG_HIDDEN), DWQB_SEG_ARC);
        // A root fillet: its tangents, the least number of steps whose
        // segments (Tangent_Segments) stay within 0.02 % of the plates' area
        // (20) per full turn, 0.0005 for 45 degrees: 6 steps leave 0.00056,
        // 7 leave 0.00041; 7 steps are 8 edges.
        EXPECT_EQ(f->subdiv, 7);
        EXPECT_EQ(DWQB_Outline_Chords(f), 8);
        EXPECT_EQ(DWQB_Outline_Tangents(f), 1);
        EXPECT_GT(f->sagitta, 0.0);   // a re-entrant corner: the arc bulges towards it
        double y, z;
        DWQB_Outline_Point(0.0, f, &y, &z);
        EXPECT_NEAR(std::hypot(y - 1.5, z - 1.5), 1.0, 1e-12);
    }
    // Two pieces of 45 degrees, each its tangents in 7 steps: the polygon
    // lies on the material's side, the section holds less than the rolled one.
    EXPECT_NEAR(dwqbtest::Section_Area(), 20.0 + (1.0 - PI / 4) - 2 * Tangent_Segments(1.0, PI / 4, 7),
                1e-9);
}

// A root fillet's polygon is the arc's tangents, at every radius: its first
// and last corners are the tangent points on the faces and the fillet's
// midpoint, every corner between lies at r / cos(phi/2) from the centre
// (phi = 45 degrees / steps, where the tangents of a step's ends meet) and
// every edge touches the circle (distance r from the centre, its foot on the
// edge), so that no point of the polygon lies in the void. Its steps are the
// least that keep the tangent segments (closed form, Tangent_Segments)
// within 0.02 % of the plates' area per full turn: the section holds
// 20 + (1 - pi/4) r^2 less those segments, never more than the rolled one.
TEST(OutlineCorners, RootFilletPolygonIsItsTangentsAtEveryRadius)
{
    for (double r : {0.2, 1.0, 3.0}) {
        SCOPED_TRACE(r);
        Build_Angle(r, r);
        dwqbtest::Build_Outlines();
        const double c = 0.5 + r;   // the fillet's centre (c, c)
        const double budget = 0.0002 * 20 / 8;
        for (const DWQB_Outline_Segment* f : {&dwqbtest::Line(1)->outline[8], &dwqbtest::Line(2)->outline[1]}) {
            const int m = f->subdiv;
            ASSERT_GE(m, 1);
            ASSERT_EQ(DWQB_Outline_Chords(f), m + 1);
            EXPECT_LE(Tangent_Segments(r, PI / 4, m), budget);
            if (m > 1) {
                EXPECT_GT(Tangent_Segments(r, PI / 4, m - 1), budget);
            }
            const double phi = PI / 4 / m;
            double y0, z0;
            DWQB_Outline_Chord_Point(-1.0, f, &y0, &z0);
            EXPECT_NEAR(std::hypot(y0 - c, z0 - c), r, 1e-9);
            for (int i = 1; i <= m + 1; ++i) {
                double y1, z1;
                DWQB_Outline_Chord_Point(-1.0 + 2.0 * i / (m + 1), f, &y1, &z1);
                EXPECT_NEAR(std::hypot(y1 - c, z1 - c), i == m + 1 ? r : r / std::cos(phi / 2), 1e-9) << i;
                const double ey = y1 - y0, ez = z1 - z0, len2 = ey * ey + ez * ez;
                const double foot = ((c - y0) * ey + (c - z0) * ez) / len2;
                EXPECT_NEAR(std::fabs((c - y0) * ez - (c - z0) * ey) / std::sqrt(len2), r, 1e-9) << i;
                EXPECT_GE(foot, -1e-9) << i;
                EXPECT_LE(foot, 1 + 1e-9) << i;
                y0 = y1, z0 = z1;
            }
            if (f == &dwqbtest::Line(2)->outline[1]) {
                EXPECT_NEAR(dwqbtest::Section_Area(),
                            20.0 + (1.0 - PI / 4) * r * r - 2 * Tangent_Segments(r, PI / 4, m), 1e-9);
            }
        }
    }
}

TEST(OutlineCorners, DifferentFilletRadiiAreAveragedWithAMessage)
{
    Build_Angle(1.0, 0.5);
    testing::internal::CaptureStdout();
    dwqbtest::Build_Outlines();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "_Line_Outline(1->2): rad_l = 1.000 != rad_r = 0.500\n");
    Expect_From(dwqbtest::Line(1)->outline[8], 1.25, 0.5, "tangent point of radius 0.75");
}

TEST(OutlineCorners, SalientFilletBulgesOutwards)
{
    // The outer corner of the angle (-0.5, -0.5) rounded with radius 0.5.
    dwqbtest::Build_Angle({1, 1, 0, 0, 0, {0, 0.5, 0, 0}}, {1, 1, 0, 0, 0, {0.5, 0, 0, 0}});
    dwqbtest::Build_Outlines();
    const DWQB_Outline_Segment* f = &dwqbtest::Line(1)->outline[1];
    Expect_To(*f, 0.0, -0.5, "tangent point on H's right face");
    EXPECT_LT(f->sagitta, 0.0);
    // Two pieces of 45 degrees in 5 inscribed chords each (4 would cut
    // 0.00063, above 0.02 % of 20 per full turn, 0.0005; 5 cut 0.00040).
    EXPECT_EQ(f->subdiv, 5);
    EXPECT_NEAR(dwqbtest::Section_Area(),
                20.0 - (1.0 - PI / 4) * 0.25 - 2 * Chord_Segments(0.5, PI / 4, 5), 1e-9);
}

TEST(OutlineCorners, LineOfKindOneHasSquareEndsAndLeavesItsNeighbourFree)
{
    DWQB_Reset();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 10, 10);
    DWQB_Add_Plate_Line(1, 1, 2, 1.0);
    DWQB_Line_Props props = {1, 1, 0, 0.4, 0.4, {1, 1, 1, 1}};
    DWQB_Add_Line(2, 1, 2, 3, &props);
    testing::internal::CaptureStdout();
    dwqbtest::Build_Outlines();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    Expect_Closed_Loops();
    const DWQB_Outline_Segment* plate = dwqbtest::Line(1)->outline;
    Expect_From(plate[4], 10, -0.5, "plate's square end");
    Expect_To(plate[5], 10, 0.5, "plate's square end");
    const DWQB_Outline_Segment* aux = dwqbtest::Line(2)->outline;
    Expect_To(aux[0], 10.5, 0, "kind 1: square end at a");
    Expect_From(aux[4], 10.5, 10, "kind 1: square end at b");
    for (int i : {1, 3, 6, 8}) EXPECT_TRUE(aux[i].flags & DWQB_SEG_HIDDEN) << "no fillet " << i;
}

TEST(OutlineCorners, PartnerOfKindOneIsSkippedAtAJunction)
{
    // The angle again, with a line of kind 1 between its legs at the corner.
    Build_Angle(0.0, 0.0);
    DWQB_Add_Node(4, 5, 5);
    DWQB_Line_Props props = {0.2, 0.2, 0, 0, 0, {0, 0, 0, 0}};
    DWQB_Add_Line(3, 1, 1, 4, &props);
    dwqbtest::Build_Outlines();
    Expect_From(dwqbtest::Line(1)->outline[9], 0.5, 0.5, "legs still meet");
    Expect_To(dwqbtest::Line(2)->outline[0], 0.5, 0.5, "legs still meet");
}

// Area of the band z0 <= z <= z1 inside the circle of radius R about the origin.
double Band_In_Circle(double R, double z0, double z1)
{
    auto F = [R](double z) { return z * std::sqrt(R * R - z * z) + R * R * std::asin(z / R); };
    return F(z1) - F(z0);
}

TEST(OutlineCorners, ArcFacesMeetTheStraightFacesOfItsDiameter)
{
    // A D-shaped cell: the lower half circle of radius 5 closed by its
    // diameter, both of thickness 0.5. Its material is the lower half ring
    // and the band |z| <= 0.25 inside the outer circle above the axis and
    // inside the inner circle below it.
    dwqbtest::Build({{1, -5, 0}, {2, 5, 0}}, {{1, 1, 2, 0.5, -5.0}, {2, 1, 2, 0.5, 0.0}});
    testing::internal::CaptureStdout();
    dwqbtest::Build_Outlines();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    Expect_Closed_Loops();
    double area = PI * (5.25 * 5.25 - 4.75 * 4.75) / 2 + Band_In_Circle(5.25, 0.0, 0.25) +
                  Band_In_Circle(4.75, -0.25, 0.0);
    // The arc faces are drawn as chords: about 0.01 less.
    EXPECT_NEAR(dwqbtest::Section_Area(), area, 0.02);
    // The corners at node b: inside the cell on the inner circle, outside on the outer one.
    const DWQB_Outline_Segment* flat = dwqbtest::Line(2)->outline;
    Expect_To(flat[2], std::sqrt(4.75 * 4.75 - 0.0625), -0.25, "inner corner");
    Expect_From(flat[7], std::sqrt(5.25 * 5.25 - 0.0625), 0.25, "outer corner");
    const DWQB_Outline_Segment* arc = dwqbtest::Line(1)->outline;
    Expect_From(arc[5], 5, 0, "the arc's end pieces reach the node");
    Expect_To(arc[5], std::sqrt(4.75 * 4.75 - 0.0625), -0.25, "inner corner");
}

TEST(OutlineCorners, EndPiecesThatCrossTheAxisAreJoined)
{
    DWQB_Outline_Segment s1 = {DWQB_SEG_USED, 0, 1.0, -0.2, 0.0, 0.0, 0, -1, 1, 0, 0, nullptr};
    DWQB_Outline_Segment s2 = {DWQB_SEG_USED, 0, 0.0, 0.0, 1.0, -0.5, 0, -1, 1, 0, 0, nullptr};
    // The line's other node is at (10, 0): s1 should start above the axis but lies below.
    _Check_Line_End_Pieces(&s1, &s2, 10.0, 0.0);
    Expect_To(s1, 1.0, -0.2, "joined at s1's first point");
    Expect_From(s2, 1.0, -0.2, "joined at s1's first point");
    DWQB_Outline_Segment ok1 = {DWQB_SEG_USED, 0, 1.0, 0.5, 0.0, 0.0, 0, -1, 1, 0, 0, nullptr};
    DWQB_Outline_Segment ok2 = {DWQB_SEG_USED, 0, 0.0, 0.0, 1.0, -0.5, 0, -1, 1, 0, 0, nullptr};
    _Check_Line_End_Pieces(&ok1, &ok2, 10.0, 0.0);
    Expect_To(ok1, 0, 0, "untouched");
    Expect_From(ok2, 0, 0, "untouched");
}

TEST(FaceIntersection, RightAngleFacesMeetAtTheirCorner)
{
    DWQB_Line_Geometry h, v;
    _Set_Line_Geometry(0, 0, 10, 0, 0, 1, 1, DWQB_ARC_TOL, &h);
    _Set_Line_Geometry(0, 0, 0, 10, 0, 1, 1, DWQB_ARC_TOL, &v);
    DWQB_Set_Intersection_Curves(&h, 1.0, &v, -1.0, 1e-10);
    double u1 = 0, u2 = 0;
    EXPECT_EQ(_Intersect_Line_Curves(&u1, &u2, -1.0, -1.0), 1);
    EXPECT_NEAR(u1, -0.9, 1e-7);
    EXPECT_NEAR(u2, -0.9, 1e-7);
    // Parallel faces never meet: the last iterate is still handed out.
    DWQB_Line_Geometry h2;
    _Set_Line_Geometry(0, 5, 10, 5, 0, 1, 1, DWQB_ARC_TOL, &h2);
    DWQB_Set_Intersection_Curves(&h, 1.0, &h2, -1.0, 1e-10);
    u1 = u2 = 7.0;
    EXPECT_EQ(_Intersect_Line_Curves(&u1, &u2, -1.0, -1.0), 0);
    EXPECT_TRUE(std::isfinite(u1));
}

TEST(FaceIntersection, ArcFaceMeetsAStraightFace)
{
    // Circle of radius 5 about the origin (left face of an arc, radius 5.5)
    // against the line z = 2 (left face of a horizontal plate at z = 1.5).
    DWQB_Line_Geometry arc, flat;
    _Set_Line_Geometry(5, 0, -5, 0, 5, 1, 1, DWQB_ARC_TOL, &arc);
    _Set_Line_Geometry(-10, 1.5, 10, 1.5, 0, 1, 1, DWQB_ARC_TOL, &flat);
    DWQB_Set_Intersection_Curves(&arc, 1.0, &flat, 1.0, 1e-10);
    double u1, u2;
    ASSERT_EQ(_Intersect_Line_Curves(&u1, &u2, -0.8, 0.5), 1);
    double y, z;
    _Line_Point(u1, 1.0, &arc, &y, &z);
    EXPECT_NEAR(z, 2.0, 1e-6);
    EXPECT_NEAR(y, std::sqrt(5.5 * 5.5 - 4.0), 1e-6);
}

TEST(FaceIntersection, RotatedCutOfAFace)
{
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0, 0}});
    DWQB_Line* line = dwqbtest::Line(1);
    double u = 1.0;
    // The line through node b at 45 degrees from the vertical meets the right face at y = 10.5.
    ASSERT_EQ(_Calc_Line_Node_Rot_Outline(line->b, line, &u, PI / 4, -1.0), 1);
    EXPECT_NEAR(u, 1.1, 1e-7);
    u = 0.25;
    testing::internal::CaptureStdout();
    EXPECT_EQ(_Calc_Line_Node_Rot_Outline(line->b, line, &u, 0.0 + PI / 2, -1.0), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Schnittpunkt nicht gefunden"),
              std::string::npos);
    EXPECT_EQ(u, 0.25);
}

}  // namespace
