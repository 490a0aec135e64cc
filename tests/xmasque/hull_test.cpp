// Convex hull of the strain limits and the limit strain states walked on it.
#include "xmasque/xm_hull.h"

#include "tests/xmasque/xm_limit_fixture.h"

#include <cmath>

#include "xmasque/xm_domain.h"

namespace {

using HullTest = LimitTest;

XM_Strain_State Limit(Querschnitt* q, double d, double angle = 0.0)
{
    const XM_Domain_Parameter p = {angle, d};
    XM_Strain_State s = {9, 9, 9, 9};
    EXPECT_EQ(XM_Limit_Strain_State(q, &p, &s), 1);
    return s;
}

TEST_F(HullTest, SectionWithoutGroups)
{
    ASSERT_EQ(Convex_Hull(q), 1);
    const XM_Convex_Hull* h = q->hull;
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->lower_top, -1);
    EXPECT_EQ(h->upper_top, -1);
    EXPECT_EQ(h->diagonal_lower, -1);
    EXPECT_EQ(h->diagonal_upper, -1);
    EXPECT_EQ(h->k_start, 0.0);
    EXPECT_EQ(h->k_end, 0.0);
    EXPECT_TRUE(q->state & XM_STATE_HULL);
    const XM_Strain_State s = Limit(q, 10.0);
    EXPECT_EQ(s.strain, 0.0);
    EXPECT_EQ(s.curvature, 0.0);
    EXPECT_EQ(Convex_Hull(nullptr), 0);
}

// Steel with limits +-10 between y = -0.1 and 0.1: the diagonal runs from -10 to
// +10, k = 100; d = 8 is half of it about the compressed edge, d = 33 uniform +10.
TEST_F(HullTest, SteelRectangleWalk)
{
    Rectangle(Steel(210000, 235, 10), 0.2, 0.1);
    XM_Update_Querschnitt(q, 0);
    ASSERT_EQ(Convex_Hull(q), 1);
    EXPECT_DOUBLE_EQ(q->hull->k_diagonal, 100.0);
    struct Row { double d, strain, curvature; };
    const Row rows[] = {{0, -10, 0}, {-3, -10, 0}, {8, -5, 50}, {16, 0, 100},
                        {24.5, 5, 50}, {33, 10, 0}, {50, 10, 0}};
    for (const Row& r : rows) {
        const XM_Strain_State s = Limit(q, r.d);
        EXPECT_NEAR(s.strain, r.strain, 1e-12) << r.d;
        EXPECT_NEAR(s.curvature, r.curvature, 1e-12) << r.d;
    }
}

// Each node once per group: the four corners of a rectangle (each referenced by
// two edges) give two chain vertices after the reduction but four visits; a
// second group on the same nodes visits them again.
TEST_F(HullTest, NodesOncePerGroupAndCirclesLeftOut)
{
    Spannungsdehnungslinie* steel = Steel(210000, 235, 10);
    Querschnittsgruppe* rect = Rectangle(steel, 0.2, 0.1);
    ASSERT_EQ(XM_Add_Group(q, XM_New_Circle_Group(++ids, steel, Node(5.0, 0.0), 1.0)), 1);
    Querschnittsgruppe* points = XM_New_Point_Group(++ids, steel);
    for (int i = 0; i < XM_Count_Area_Edges(rect); ++i)
        ASSERT_NE(XM_Add_Point(points, XM_Get_Area_Edge(rect, i)->start, 1e-4), nullptr);
    ASSERT_EQ(XM_Add_Group(q, points), 1);
    XM_Update_Querschnitt(q, 0);
    ASSERT_EQ(Convex_Hull(q), 1);
    // The disc at y = 4..6 would move the extent; it is not part of the hull.
    EXPECT_DOUBLE_EQ(q->hull->k_diagonal, 100.0);
    EXPECT_EQ(q->hull->lower_count, 2);
    EXPECT_GE(q->hull->capacity, 1 + 8 + 4);
}

// Concrete (cu -3.5, c2 -2) over y = 0 .. 0.7 gets the pivot {0.3, -2}; with a
// bar the walk meets the strain domains of EN 1992-1-1 at d = 0, 16 and 33.
TEST_F(HullTest, ConcretePivotAndTheDomainsOfEN1992)
{
    Rectangle(Builtin("B25"), 0.7, 0.3, 0.35, 0.0);
    XM_Update_Querschnitt(q, 0);
    ASSERT_EQ(Convex_Hull(q), 1);
    const XM_Convex_Hull* h = q->hull;
    ASSERT_EQ(h->lower_count, 3);
    EXPECT_NEAR(h->lower_chain[1].y, 0.3, 1e-12);
    EXPECT_EQ(h->lower_chain[1].value, -2.0);
    EXPECT_EQ(h->lower_chain[1].node, nullptr);
    EXPECT_EQ(h->lower_top, 1);
    EXPECT_EQ(h->upper_count, 0);
    EXPECT_EQ(Limit(q, 0).strain, -2.0);

    Bar(Builtin("BSt 500 SA"), 0.65, 0.0, 0.001);
    XM_Invalidate(q, XM_STATE_INVALIDATE_MASK);   // a new line: limits and laws
    ASSERT_EQ(XM_Set_Limit_Mode(q, 1), 0);
    for (double d : {0.0, 16.0, 33.0}) {
        XM_Set_Limit_Mode(q, 1);
        const XM_Domain_Parameter p = {0.0, d};
        XM_Strain_State hull_state, table_state;
        ASSERT_EQ(XM_Domain_Strain_State(q, &p, &hull_state), 1);
        XM_Set_Limit_Mode(q, 0);
        ASSERT_EQ(XM_Domain_Strain_State(q, &p, &table_state), 1);
        EXPECT_NEAR(hull_state.strain, table_state.strain, 1e-12) << d;
        EXPECT_NEAR(hull_state.curvature, table_state.curvature, 1e-12) << d;
    }
}

// Two steels of different limits: uniform tension stops at the smaller limit,
// and every state of the walk stays admissible.
TEST_F(HullTest, DifferentLimitsStayAdmissible)
{
    Bar(Steel(210000, 235, 25), -0.1, 0.0, 1e-3);
    Bar(Steel(210000, 235, 10), 0.0, 0.0, 1e-3);
    Bar(Steel(210000, 235, 25), 0.1, 0.0, 1e-3);
    XM_Update_Querschnitt(q, 0);
    ASSERT_EQ(Convex_Hull(q), 1);
    EXPECT_NEAR(Limit(q, 33).strain, 10.0, 1e-12);
    EXPECT_NEAR(Limit(q, 0).strain, -10.0, 1e-12);
    const double limit[3] = {25, 10, 25}, y[3] = {-0.1, 0.0, 0.1};
    for (double d = 0.0; d <= 33.0; d += 0.5) {
        const XM_Strain_State s = Limit(q, d);
        for (int i = 0; i < 3; ++i) {
            const double eps = s.strain + s.curvature * y[i];
            EXPECT_LE(std::fabs(eps), limit[i] + 1e-9) << d << " " << i;
        }
    }
    // The steepest state touches -25 at the left and +25 at the right.
    EXPECT_NEAR(q->hull->k_diagonal, 250.0, 1e-9);
}

// Two bars at one y with different limits: the larger lower limit (-5) stands
// for that y and hides the vertex before it, so the lower chain is the line
// from -10 at y = 0 to -5 at y = 2; uniform compression stops at -5.
TEST_F(HullTest, OneYWithTwoLimitsKeepsTheChainConvex)
{
    const double y[4] = {0.0, 1.0, 2.0, 2.0}, limit[4] = {10, 10, 25, 5};
    for (int i = 0; i < 4; ++i) Bar(Steel(210000, 235, limit[i]), y[i], 0.0, 1e-3);
    XM_Update_Querschnitt(q, 0);
    ASSERT_EQ(Convex_Hull(q), 1);
    const XM_Convex_Hull* h = q->hull;
    ASSERT_EQ(h->lower_count, 2);
    EXPECT_EQ(h->lower_chain[1].y, 2.0);
    EXPECT_EQ(h->lower_chain[1].value, -5.0);
    EXPECT_NEAR(Limit(q, 0).strain, -5.0, 1e-12);
    for (double d = 0.0; d <= 33.0; d += 0.5) {
        const XM_Strain_State s = Limit(q, d);
        for (int i = 0; i < 4; ++i)
            EXPECT_LE(std::fabs(s.strain + s.curvature * y[i]), limit[i] + 1e-9) << d << " " << i;
    }
}

// With the pre-strains in the hull (state bit 0x4000) a pre-curvature of 30
// per m shifts the limits +-10 of bars at y = -+1 by -+30: the compression
// limit at y = -1 (+20) lies above the tension limit at y = 1 (-20), which the
// build reports and goes on.
TEST_F(HullTest, PreStrainsBeyondTheLimitsAreReported)
{
    XM_Law_Parameters p;
    XM_Steel_Law_Parameters(210000, 235, 10, 0.0, &p);
    p.pre_curvature = 30.0;
    Spannungsdehnungslinie* line = XM_New_Stress_Strain_Line(++ids, XM_LINE_TWO_SIDED, "P", &p);
    ASSERT_EQ(XM_Add_Stress_Strain_Line(q, line), 1);
    Bar(line, -1.0, 0.0, 1e-3);
    Bar(line, 1.0, 0.0, 1e-3);
    XM_Update_Querschnitt(q, 0);
    q->state |= XM_STATE_HULL_PRESTRAIN;
    testing::internal::CaptureStdout();
    ASSERT_EQ(Convex_Hull(q), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Convex_Hull: Druck > Zug !!!\n");
    EXPECT_EQ(q->hull->lower_chain[q->hull->lower_top].value, 20.0);
    EXPECT_EQ(q->hull->upper_chain[q->hull->upper_top].value, -20.0);
}

// A walk in a turned direction builds the hull for that angle and leaves the
// nodes placed for it; ensuring the hull for the section's own placement
// places them back before building.
TEST_F(HullTest, RebuiltForAnotherAngleAndPlacementKept)
{
    Rectangle(Steel(210000, 235, 10), 0.2, 0.1);
    const XM_Strain_State s = Limit(q, 16.0, 3.14159265358979323846 / 2.0);
    EXPECT_NEAR(s.curvature, 200.0, 1e-9);   // depth 0.1 along z
    EXPECT_EQ(q->placement.angle, 0.0);
    EXPECT_EQ(XM_Ensure_Convex_Hull(q), 1);
    EXPECT_EQ(q->hull->angle, 0.0);
    EXPECT_NEAR(Limit(q, 16.0).curvature, 100.0, 1e-9);
}

// Groups sharing edges visit more nodes than the node references count: the
// chain is full, the build fails and no limit state comes from the block.
TEST_F(HullTest, SharedEdgesOverflowTheChain)
{
    Spannungsdehnungslinie* steel = Steel(210000, 235, 10);
    Querschnittsgruppe* first = Rectangle(steel, 0.2, 0.1);
    for (int k = 0; k < 2; ++k) {
        Querschnittsgruppe* again = XM_New_Area_Group(++ids, steel);
        for (int i = 0; i < XM_Count_Area_Edges(first); ++i)
            ASSERT_EQ(XM_Add_Edge_To_Area(again, XM_Get_Area_Edge(first, i)), 1);
        ASSERT_EQ(XM_Add_Group(q, again), 1);
    }
    XM_Update_Querschnitt(q, 0);
    EXPECT_EQ(Convex_Hull(q), 0);
    EXPECT_FALSE(q->state & XM_STATE_HULL);
    // Also a hull that was current before: the failed build leaves it stale.
    XM_Set_Placement(q, 0.0, 0.0, 0.0, 0);
    XM_Free_Group(XM_Remove_Group(q, 2));
    ASSERT_EQ(Convex_Hull(q), 1);
    ASSERT_TRUE(q->state & XM_STATE_HULL);
    Querschnittsgruppe* third = XM_New_Area_Group(++ids, steel);
    for (int i = 0; i < XM_Count_Area_Edges(first); ++i)
        ASSERT_EQ(XM_Add_Edge_To_Area(third, XM_Get_Area_Edge(first, i)), 1);
    ASSERT_EQ(XM_Add_Group(q, third), 1);
    EXPECT_EQ(Convex_Hull(q), 0);
    EXPECT_FALSE(q->state & XM_STATE_HULL);
    const XM_Domain_Parameter p = {0.0, 8.0};
    XM_Strain_State s = {9, 9, 9, 9};
    EXPECT_EQ(XM_Limit_Strain_State(q, &p, &s), 0);
    EXPECT_EQ(s.strain, 9.0);
}

}  // namespace
