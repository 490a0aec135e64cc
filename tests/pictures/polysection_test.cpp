// Outline points of imported sections: the node frame (u, w) = (-y, z), the
// chords of arcs against the circle they approximate (centre, radius, the 12
// degree step and its rounding), the edge that closes a polygon, runs without
// ids, the line form, and the full point buffer.
#include "pictures/polysection.h"

#include "profile/profil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;
const double QUARTER = std::tan(PI / 8) / 2;   // arc value of a quarter circle

struct Node_Given {
    int    number;
    double y, z, a;
    int    polygon;
};

// An imported record over the given nodes (the vector outlives the record's use).
Profile_Record Imported(std::vector<Import_Node>& nodes, const std::vector<Node_Given>& given,
                        int form)
{
    nodes.clear();
    for (const Node_Given& s : given) nodes.push_back({s.number, s.y, s.z, s.a, s.polygon});
    Profile_Record rec{};
    rec.kind = PROFILE_IMPORTED;
    rec.import_kind = form;
    rec.node_count = (int)nodes.size();
    rec.nodes = nodes.data();
    return rec;
}

struct Points {
    std::vector<double> u, w;
    std::vector<int>    id, number;
    int                 n = 0;
    Points() : u(POLYGON_SECTION_MAX_POINTS), w(POLYGON_SECTION_MAX_POINTS),
               id(POLYGON_SECTION_MAX_POINTS, 99), number(POLYGON_SECTION_MAX_POINTS, 0) {}
    void Collect(const Profile_Record& rec, bool with_ids = true)
    {
        n = Collect_Polygon_Section_Points(&rec, u.data(), w.data(), with_ids ? id.data() : nullptr,
                                           number.data());
    }
};

// A square 10 x 10 mm in node coordinates (y <= 0, z >= 0), counter-clockwise in (u, w).
std::vector<Node_Given> Square(double a0, int polygon)
{
    return {{1, 0, 0, a0, polygon}, {2, -10, 0, 0, polygon}, {3, -10, 10, 0, polygon},
            {4, 0, 10, 0, polygon}};
}

TEST(PolygonPoints, StraightSquareGivesItsFourCornersInTheNodeFrame)
{
    std::vector<Import_Node> nodes;
    Profile_Record rec = Imported(nodes, Square(0, -1), 1);
    Points p;
    p.Collect(rec);
    ASSERT_EQ(p.n, 4);
    const double u[] = {0, 10, 10, 0}, w[] = {0, 0, 10, 10};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.u[i], u[i]);
        EXPECT_EQ(p.w[i], w[i]);
        EXPECT_EQ(p.id[i], -1);
        EXPECT_EQ(p.number[i], i + 1);
    }
    EXPECT_EQ(Get_Polygon_Section_Points(nullptr, p.u.data(), p.w.data(), nullptr, nullptr), 0);
    EXPECT_EQ(Get_Polygon_Section_Points(&rec, p.u.data(), p.w.data(), nullptr, nullptr), 4);
}

// The edge from node 1 (0, 0) to node 2 (10, 0) in (u, w) as an arc: chord 10.
// A positive value puts the centre left of the chord (w > 0), so the arc
// bulges to w < 0; a negative one mirrors it. theta = 4 arctan(2|a|), one chord
// per 12 degrees with k = Round_To_Int(theta 15 / pi) intermediate points.
struct Arc_Case {
    const char* name;
    double      a;
    int         k;         // intermediate points
    double      theta;     // rad
};

const Arc_Case ARCS[] = {
    {"quarter circle, left centre", QUARTER, 8, PI / 2},
    {"quarter circle, right centre", -QUARTER, 8, PI / 2},
    {"half circle", 0.5, 15, PI},
    {"flat arc of 6 degrees: one point", std::tan(6 * PI / 180 / 4) / 2, 1, 6 * PI / 180},
    {"flat arc of 5 degrees: none", std::tan(5 * PI / 180 / 4) / 2, 0, 5 * PI / 180},
};

TEST(PolygonPoints, ArcPointsLieOnTheirCircleAtEqualSteps)
{
    for (const Arc_Case& c : ARCS) {
        SCOPED_TRACE(c.name);
        std::vector<Import_Node> nodes;
        Profile_Record rec = Imported(nodes, Square(c.a, -1), 1);
        Points p;
        p.Collect(rec);
        ASSERT_EQ(p.n, 4 + c.k);
        const double R = 5 / std::sin(c.theta / 2);
        const double cu = 5, cw = (c.a > 0 ? 1 : -1) * std::sqrt(R * R - 25);
        const double phi0 = std::atan2(-cw, -cu), step = (c.a > 0 ? 1 : -1) * c.theta / (c.k + 1);
        for (int m = 1; m <= c.k; ++m) {
            EXPECT_NEAR(p.u[m], cu + R * std::cos(phi0 + m * step), 1e-9) << m;
            EXPECT_NEAR(p.w[m], cw + R * std::sin(phi0 + m * step), 1e-9) << m;
            EXPECT_NEAR(std::hypot(p.u[m] - cu, p.w[m] - cw), R, 1e-9) << m;
            EXPECT_EQ(p.id[m], -1);
            EXPECT_EQ(p.number[m], 0) << "arc points keep the number buffer's value";
            EXPECT_EQ(p.w[m] < 0, c.a > 0) << "the arc bulges away from its centre";
        }
        EXPECT_EQ(p.u[c.k + 1], 10.0) << "the arc ends at the next node, stored once";
        EXPECT_EQ(p.number[c.k + 1], 2);
    }
}

TEST(PolygonPoints, QuarterCircleStepsTenDegrees)
{
    std::vector<Import_Node> nodes;
    Profile_Record rec = Imported(nodes, Square(QUARTER, -1), 1);
    Points p;
    p.Collect(rec);
    ASSERT_EQ(p.n, 12);
    // Centre (5, 5), start at -135 degrees.
    for (int m = 1; m <= 8; ++m) {
        const double deg = std::atan2(p.w[m] - 5, p.u[m] - 5) * 180 / PI;
        EXPECT_NEAR(deg, -135 + 10 * m, 1e-9);
    }
}

// The last node of a polygon bends the edge back to the polygon's first node,
// not towards the first node of the next polygon; without ids all nodes are
// one polygon, and in the line form every node stands alone.
TEST(PolygonPoints, ClosingArcRunsToTheFirstNodeOfItsOwnPolygon)
{
    std::vector<Node_Given> given = {{1, 0, 0, 0, -1}, {2, -10, 0, 0, -1}, {3, -10, 10, QUARTER, -1},
                                   {4, -20, 20, 0, -2}, {5, -30, 20, 0, -2}, {6, -30, 30, 0, -2}};
    std::vector<Import_Node> nodes;
    Profile_Record rec = Imported(nodes, given, 1);
    Points p;
    p.Collect(rec);
    ASSERT_EQ(p.n, 6 + 8);
    // Chord from (10, 10) to (0, 0): its centre lies left of that direction, at (10, 0).
    for (int m = 3; m < 11; ++m) {
        EXPECT_NEAR(std::hypot(p.u[m] - 10, p.w[m]), 10, 1e-9) << m;
        EXPECT_EQ(p.id[m], -1);
    }
    EXPECT_EQ(p.number[11], 4);
    EXPECT_EQ(p.id[11], -2);

    // Without ids the run is the whole node list: node 3's arc goes to node 4
    // at (20, 20), about the centre (10, 20) left of that chord.
    Points q;
    q.Collect(rec, false);
    ASSERT_EQ(q.n, 6 + 8);
    for (int m = 3; m < 11; ++m) EXPECT_NEAR(std::hypot(q.u[m] - 10, q.w[m] - 20), 10, 1e-9) << m;
}

TEST(PolygonPoints, LineFormStoresNodesOnlyWithIdZero)
{
    std::vector<Import_Node> nodes;
    Profile_Record rec = Imported(nodes, Square(QUARTER, 0), 0);
    Points p;
    p.Collect(rec);
    ASSERT_EQ(p.n, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p.id[i], 0);
}

// Buffers of exactly the documented size: a list that would run over ends
// there, also in the middle of an arc (ASan guards the last slot).
TEST(PolygonPoints, FullBufferEndsTheListAtItsSize)
{
    for (double a : {0.0, QUARTER}) {
        std::vector<Node_Given> given;
        for (int i = 0; i < 3000; ++i) {
            const int k = -(i + 1);
            given.push_back({4 * i + 1, 0, 0, a, k});
            given.push_back({4 * i + 2, -10, 0, 0, k});
            given.push_back({4 * i + 3, -10, 10, 0, k});
            given.push_back({4 * i + 4, 0, 10, 0, k});
        }
        std::vector<Import_Node> nodes;
        Profile_Record rec = Imported(nodes, given, 1);
        std::vector<double> u(POLYGON_SECTION_MAX_POINTS), w(POLYGON_SECTION_MAX_POINTS);
        std::vector<int> id(POLYGON_SECTION_MAX_POINTS), number(POLYGON_SECTION_MAX_POINTS);
        EXPECT_EQ(Collect_Polygon_Section_Points(&rec, u.data(), w.data(), id.data(), number.data()),
                  POLYGON_SECTION_MAX_POINTS);
    }
}

TEST(PolygonPoints, NoNodesNoPoints)
{
    Profile_Record rec{};
    rec.kind = PROFILE_IMPORTED;
    rec.node_count = 3;   // but no array
    double u[4], w[4];
    EXPECT_EQ(Collect_Polygon_Section_Points(&rec, u, w, nullptr, nullptr), 0);
}

}  // namespace
