// Strain extremes, the strain domains of EN 1992-1-1 Fig. 6.1, the strain
// utilisation (with the pivot-C limit of a fully compressed section), the
// neutral axis and the tension and compression resultants.
#include "xmasque/xm_domain.h"

#include "tests/xmasque/xm_limit_fixture.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "xmasque/xm_integrate.h"

namespace {

const double PI = 3.14159265358979323846;

// Concrete (typ 1, cu -3.5, c2 -2) from y = 0 to 0.5 and a bar (typ 2, su 25)
// at y = 0.45; z from -0.15 to 0.15.
class ConcreteStripTest : public LimitTest {
protected:
    void SetUp() override
    {
        LimitTest::SetUp();
        concrete = Rectangle(Builtin("B25"), 0.5, 0.3, 0.25, 0.0);
        bar = Bar(Builtin("BSt 500 SA"), 0.45, 0.0, 0.001);
    }
    XM_Strain_State Domain(double d, double angle = 0.0)
    {
        const XM_Domain_Parameter p = {angle, d};
        XM_Strain_State s = {9, 9, 9, 9};
        EXPECT_EQ(XM_Domain_Strain_State(q, &p, &s), 1);
        return s;
    }
    static double At(const XM_Strain_State& s, double y) { return s.strain + s.curvature * y; }
    Querschnittsgruppe* concrete = nullptr;
    Querschnittsgruppe* bar = nullptr;
};

TEST_F(ConcreteStripTest, DomainStatesOfTheWorkedExample)
{
    struct Row { double d, strain, curvature; };
    const Row rows[] = {{0, -2, 0}, {-1, -2, 0}, {5, -3.5, 7}, {33, 25, 0}, {40, 25, 0}};
    for (const Row& r : rows) {
        const XM_Strain_State s = Domain(r.d);
        EXPECT_NEAR(s.strain, r.strain, 1e-12) << r.d;
        EXPECT_NEAR(s.curvature, r.curvature, 1e-12) << r.d;
        EXPECT_EQ(s.angle, 0.0);
        EXPECT_EQ(s.warping, 0.0);
    }
    EXPECT_NEAR(At(Domain(6), 0.45), 0.0, 1e-12);
    EXPECT_NEAR(At(Domain(16), 0.45), 25.0, 1e-12);
    EXPECT_NEAR(At(Domain(16), 0.0), -3.5, 1e-12);
}

// The three pivots: C (strain c2 at 3/7 of the depth) for 0 <= d <= 5, B (cu at
// the compressed edge) for 5 <= d <= 16, A (su at the steel) for 16 <= d <= 33.
TEST_F(ConcreteStripTest, DomainsTurnAboutThePivotsOfEN1992)
{
    for (double d = 0.0; d <= 33.0; d += 0.25) {
        const XM_Strain_State s = Domain(d);
        if (d <= 5.0) {
            EXPECT_NEAR(At(s, 0.5 * 3.0 / 7.0), -2.0, 1e-12) << d;
        }
        if (d >= 5.0 && d <= 16.0) {
            EXPECT_NEAR(At(s, 0.0), -3.5, 1e-12) << d;
        }
        if (d >= 16.0) {
            EXPECT_NEAR(At(s, 0.45), 25.0, 1e-12) << d;
        }
        if (d >= 6.0 && d <= 16.0) {
            EXPECT_NEAR(At(s, 0.45), 2.5 * (d - 6.0), 1e-12) << d;
        }
        XM_Utilisation u;
        ASSERT_EQ(XM_Strain_Utilisation(q, &s, &u), 1);
        EXPECT_NEAR(u.decisive_ratio, 1.0, 1e-12) << d;
    }
}

// A turned direction measures in the turned frame and leaves the placement.
TEST_F(ConcreteStripTest, TurnedDomainAndExtremes)
{
    const XM_Strain_State s = Domain(5, PI);   // compression on the side of the bar
    EXPECT_EQ(s.angle, PI);
    struct XM_Strain_Extremes x;
    ASSERT_EQ(XM_Strain_Extremes(q, &s, &x), 1);
    EXPECT_NEAR(x.one_sided_min, -3.5, 1e-12);
    EXPECT_NEAR(x.one_sided_max, 0.0, 1e-12);
    EXPECT_NEAR(x.y_one_sided_min, -0.5, 1e-12);   // y = 0.5 turned by pi
    EXPECT_NEAR(x.two_sided_min, -3.5 * 0.45 / 0.5, 1e-12);   // the bar lies near the edge now
    EXPECT_EQ(q->placement.angle, 0.0);
}

TEST_F(ConcreteStripTest, ExtremesFillInAndExtents)
{
    const XM_Strain_State s = {0.0, -1.0, 2.0, 0.0};
    struct XM_Strain_Extremes x;
    ASSERT_EQ(XM_Get_Strain_Extremes(q, &s, &x), 1);
    EXPECT_DOUBLE_EQ(x.one_sided_min, -1.0);
    EXPECT_DOUBLE_EQ(x.one_sided_max, 0.0);
    EXPECT_DOUBLE_EQ(x.two_sided_min, -0.1);
    EXPECT_DOUBLE_EQ(x.two_sided_max, -0.1);
    EXPECT_EQ(XM_Get_Strain_Extremes(q, nullptr, &x), 0);

    XM_Free_Group(XM_Remove_Group(q, XM_Index_Of_Group(q, concrete)));
    ASSERT_EQ(XM_Strain_Extremes(q, &s, &x), 1);   // steel only: both pairs alike
    EXPECT_DOUBLE_EQ(x.one_sided_min, x.two_sided_min);
    EXPECT_DOUBLE_EQ(x.one_sided_max, x.two_sided_max);
    EXPECT_DOUBLE_EQ(x.y_one_sided_max, 0.45);

    double lo, hi;
    Querschnittsgruppe* disc = XM_New_Circle_Group(99, bar->line, Node(0.0, 0.0), -0.1);
    ASSERT_EQ(XM_Add_Group(q, disc), 1);
    XM_Update_Querschnitt(q, 0);
    EXPECT_EQ(XM_Group_Extent(disc, &lo, &hi), 0);   // negative radius: no extent
    ASSERT_EQ(XM_Strain_Extremes(q, &s, &x), 1);
    EXPECT_DOUBLE_EQ(x.two_sided_min, -0.1);
    XM_Set_Circle_Radius(disc, 0.1);
    ASSERT_EQ(XM_Group_Extent(disc, &lo, &hi), 1);
    EXPECT_DOUBLE_EQ(lo, -0.1);
    EXPECT_DOUBLE_EQ(hi, 0.1);
}

TEST(DomainEmpty, SectionWithoutGroupsGivesZeros)
{
    Querschnitt* q = XM_New_Querschnitt(1, 0);
    const XM_Strain_State s = {0.3, 1.0, 2.0, 0.0};
    struct XM_Strain_Extremes x;
    ASSERT_EQ(XM_Strain_Extremes(q, &s, &x), 1);
    EXPECT_EQ(x.one_sided_min, 0.0);
    EXPECT_EQ(x.two_sided_max, 0.0);
    const XM_Domain_Parameter p = {0.0, 10.0};
    XM_Strain_State d;
    ASSERT_EQ(XM_Domain_Strain_State(q, &p, &d), 1);
    EXPECT_EQ(d.strain, 0.0);
    EXPECT_EQ(d.curvature, 0.0);
    double e[4] = {7, 7, 7, 7};
    ASSERT_EQ(XM_Node_Extents(q, e, 1), 1);
    EXPECT_EQ(e[0], 7.0);
    XM_Free_Querschnitt(q);
}

// Fibre strains: the state with the wanted strains at the chosen fibres; a
// lower strain above the upper one turns the direction instead of giving a
// negative curvature.
TEST_F(ConcreteStripTest, StateFromFibreStrains)
{
    struct Row { int flags; double low, high, y_low, y_high; };
    const Row rows[] = {
        {XM_FIBRE_HIGH_ONE_SIDED, -3.5, 1.0, 0.0, 0.5},
        {0x20, -3.5, 10.0, 0.0, 0.45},
        {XM_FIBRE_LOW_TWO_SIDED, 2.0, 10.0, 0.45, 0.45},
    };
    for (const Row& r : rows) {
        const XM_Fibre_Strains f = {0.0, r.low, r.high};
        XM_Strain_State s;
        const int ok = XM_State_From_Fibre_Strains(q, &f, r.flags, &s);
        if (r.y_low == r.y_high) {
            EXPECT_EQ(ok, 0);   // one fibre cannot carry two strains
            continue;
        }
        ASSERT_EQ(ok, 1);
        EXPECT_NEAR(At(s, r.y_low), r.low, 1e-12);
        EXPECT_NEAR(At(s, r.y_high), r.high, 1e-12);
    }
    const XM_Fibre_Strains reversed = {0.0, 1.0, -3.5};
    XM_Strain_State s;
    ASSERT_EQ(XM_State_From_Fibre_Strains(q, &reversed, XM_FIBRE_HIGH_ONE_SIDED, &s), 1);
    EXPECT_GT(s.curvature, 0.0);
    EXPECT_NEAR(s.angle, PI, 1e-15);
    double eps;
    XM_Strain_At_Point(&s, 0.0, 0.0, &eps);
    EXPECT_NEAR(eps, 1.0, 1e-12);
    XM_Strain_At_Point(&s, 0.5, 0.0, &eps);
    EXPECT_NEAR(eps, -3.5, 1e-12);
}

// Utilisation of a fully compressed concrete section: proportional scaling up
// to the pivot-C line, on which the strain at 3/7 of the depth is c2.
TEST(DomainUtilisation, FullyCompressedConcreteScalesToPivotC)
{
    Querschnitt* q = XM_New_Querschnitt(1, 0);
    Spannungsdehnungslinie* c = XM_Duplicate_Stress_Strain_Line(XM_Find_Builtin_Line("B25"));
    ASSERT_EQ(XM_Add_Stress_Strain_Line(q, c), 1);
    Querschnittsgruppe* g = XM_New_Area_Group(1, c);
    Querschnittsknoten* n[4] = {XM_New_Node(1, 0, -0.5), XM_New_Node(2, 1, -0.5), XM_New_Node(3, 1, 0.5),
                                XM_New_Node(4, 0, 0.5)};
    for (int i = 0; i < 4; ++i) ASSERT_EQ(XM_Add_Node(q, n[i]), 1);
    for (int i = 0; i < 4; ++i) {
        Querschnittskante* e = XM_New_Edge(i + 1, n[i], n[(i + 1) % 4], 0.0);
        ASSERT_EQ(XM_Add_Edge(q, e), 1);
        ASSERT_EQ(XM_Add_Edge_To_Area(g, e), 1);
    }
    ASSERT_EQ(XM_Add_Group(q, g), 1);
    struct Row { double lo, hi, ratio; };
    const Row rows[] = {
        {-1.0, -1.0, 0.5},                  // uniform: -1 / c2
        {-2.0, -2.0, 1.0},
        {-2.75, -1.0, 1.0},                 // on the limit line
        {-3.5, 0.0, 1.0},                   // pivot B meets pivot C
        {-1.375, -0.5, 0.5},                // half of the limit state above
        {-3.0, -1.0, (4.0 * 3.0 + 3.0 * 1.0) / 14.0},   // strain at 3/7 over c2
    };
    for (const Row& r : rows) {
        const XM_Strain_State s = {0.0, r.lo, r.hi - r.lo, 0.0};   // y from 0 to 1
        XM_Utilisation u;
        ASSERT_EQ(XM_Strain_Utilisation(q, &s, &u), 1);
        EXPECT_NEAR(u.highest_ratio, r.ratio, 1e-12) << r.lo << " " << r.hi;
        EXPECT_EQ(u.decisive_ratio, u.highest_ratio);
        EXPECT_EQ(u.lowest_ratio, 0.0);
    }
    XM_Free_Querschnitt(q);
}

TEST_F(ConcreteStripTest, UtilisationOfPartlyTensionedStates)
{
    const XM_Strain_State s = {0.0, -1.75, 10.0, 0.0};   // -1.75 at 0, 3.25 at 0.5, 2.75 at the bar
    XM_Utilisation u;
    ASSERT_EQ(XM_Strain_Utilisation(q, &s, &u), 1);
    EXPECT_NEAR(u.highest_ratio, 0.5, 1e-12);             // concrete -1.75 / -3.5
    EXPECT_NEAR(u.lowest_ratio, -3.25 / 3.5, 1e-12);      // tension strain of concrete over cu
    const XM_Strain_State steel = {0.0, -1.0, 20.0, 0.0}; // the bar at 8: 8/25
    ASSERT_EQ(XM_Strain_Utilisation(q, &steel, &u), 1);
    EXPECT_NEAR(u.highest_ratio, 0.32, 1e-12);
    EXPECT_EQ(XM_Strain_Utilisation(q, nullptr, &u), 0);
}

TEST(NeutralAxis, DirectionAndNearestPoint)
{
    Querschnitt* q = XM_New_Querschnitt(1, 0);
    struct Row { XM_Strain_State s; double a, y, z; };
    const Row rows[] = {
        {{0.0, -1.0, 2.0, 0.0}, PI / 2, 0.5, 0.0},
        {{-PI, 1.0, 0.0, 0.0}, 1.5 * PI, -1e10, 1e10 * std::sin(-PI)},
        {{PI / 2, 2.0, 4.0, 0.0}, PI, 0.0, -0.5},
        {{0.0, 1.0, 1e-12, 0.0}, PI / 2, -1e10, 0.0},
        {{0.3, 0.0, 0.0, 0.0}, 0.3 + PI / 2, 0.0, 0.0},   // zero state: the origin
    };
    for (const Row& r : rows) {
        double out[3];
        ASSERT_EQ(XM_Neutral_Axis(q, &r.s, out), 1);
        EXPECT_NEAR(out[0], r.a, 1e-12);
        EXPECT_NEAR(out[1], r.y, 1e-6);
        EXPECT_NEAR(out[2], r.z, 1e-6);
        EXPECT_TRUE(std::isfinite(out[1]) && std::isfinite(out[2]));
    }
    double out[3];
    EXPECT_EQ(XM_Neutral_Axis(nullptr, &rows[0].s, out), 0);
    XM_Free_Querschnitt(q);
}

// Tension and compression resultants add up to the resultant of the state,
// also where the elastic branch of the steel spans zero strain.
TEST_F(ConcreteStripTest, PartialResultantsAddUpToTheWhole)
{
    const XM_Strain_State states[] = {{0.0, -1.0, 4.0, 0.0}, {0.0, -0.5, 0.5, 0.0},
                                      {PI, 0.2, 3.0, 0.0}};
    for (const XM_Strain_State& s : states) {
        XM_Partial_Forces p;
        ASSERT_EQ(XM_Partial_Resultants(q, &s, 1.0, &p), 1);
        double R[4];
        ASSERT_EQ(XM_Calc_Resultants(q, &s, 1.0, R), 1);
        EXPECT_NEAR(p.tension + p.compression, R[XM_N], 1e-9);
        EXPECT_NEAR(p.tension * p.tension_z + p.compression * p.compression_z, R[XM_MY], 1e-9);
        EXPECT_NEAR(-(p.tension * p.tension_y + p.compression * p.compression_y), R[XM_MZ], 1e-9);
        EXPECT_GE(p.tension, 0.0);
        EXPECT_LE(p.compression, 0.0);
    }
    // The laws are whole again afterwards.
    double R[4];
    const XM_Strain_State bar_only = {0.0, -1.0, 0.0, 0.0};
    XM_Calc_Resultants(q, &bar_only, 1.0, R);
    EXPECT_NEAR(R[XM_N], -17500.0 * (1.0 - 0.25) * 0.15 - 200000.0 * 0.001, 1e-6);
}

TEST_F(ConcreteStripTest, DomainDerivativesInvertTheParameterMap)
{
    const XM_Domain_Parameter p = {0.2, 10.0};
    double out[4];
    ASSERT_EQ(XM_Domain_State_Derivatives(q, &p, 0.0, out), 1);
    // In domain 6..16 the edge strain is fixed and the bar strain grows with d:
    // d = 6 + (e0 + 0.45 k cos...) / 2.5 in the turned frame; check by a step.
    const XM_Domain_Parameter p2 = {0.2, 10.1};
    XM_Strain_State a, b;
    XM_Domain_Strain_State(q, &p, &a);
    XM_Domain_Strain_State(q, &p2, &b);
    const double dd = out[1] * (b.strain - a.strain) + out[2] * (b.curvature - a.curvature);
    EXPECT_NEAR(dd, 0.1, 1e-3);
    EXPECT_EQ(XM_Domain_State_Derivatives(q, nullptr, 0.0, out), 0);
}

}  // namespace

namespace {

// A group's extent is its nodes' placed y, each edge's ends: the walk takes a
// start once where the edge before ended on it, and every node where the
// edges do not chain (an edge's start met first, edges out of their order).
TEST_F(LimitTest, GroupExtentTakesEveryEdgesEnds)
{
    Spannungsdehnungslinie* line = Steel(210000, 235, 150);
    struct Case {
        const char* what;
        std::vector<std::vector<double>> edges;   // y_start, z_start, y_end, z_end
        double lo, hi;
    } cases[] = {
        {"a closed loop in order", {{0, 0, 1, 0}, {1, 0, 1, 2}, {1, 2, -3, 1}, {-3, 1, 0, 0}}, -3, 1},
        {"the lowest node only a start", {{-3, 1, 0, 0}, {0, 0, 1, 0}}, -3, 1},
        {"the highest node only a start, after an edge elsewhere", {{0, 0, 0.5, 1}, {4, 1, 0.5, 1}}, 0, 4},
        {"a single edge", {{2, 0, -1, 0}}, -1, 2},
    };
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Querschnittsgruppe* g = XM_New_Area_Group(++id, line);
        ASSERT_EQ(XM_Add_Group(q, g), 1);
        Querschnittsknoten* last = nullptr;
        for (const std::vector<double>& e : c.edges) {
            // an edge's start is the node the edge before ended on where it lies there
            Querschnittsknoten* a = last && last->y == e[0] && last->z == e[1] ? last : XM_New_Node(++id, e[0], e[1]);
            if (a != last) {
                ASSERT_EQ(XM_Add_Node(q, a), 1);
            }
            Querschnittsknoten* b = XM_New_Node(++id, e[2], e[3]);
            ASSERT_EQ(XM_Add_Node(q, b), 1);
            Querschnittskante* k = XM_New_Edge(++id, a, b, 0.0);
            ASSERT_EQ(XM_Add_Edge(q, k), 1);
            ASSERT_EQ(XM_Add_Edge_To_Area(g, k), 1);
            last = b;
        }
        XM_Update_Querschnitt(q, 0);
        double lo = 0.0, hi = 0.0;
        ASSERT_EQ(XM_Group_Extent(g, &lo, &hi), 1);
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
    }
}

// The lowest and highest strain at the nodes of every group of q placed at
// p: e0 + k y - w omega, y the node's coordinate turned by the placement's
// and the state's angle, omega the group's active plane.
void CornerStrains(const Querschnitt* q, const XM_Placement& p, const XM_Strain_State& s,
                   double* lo, double* hi)
{
    const double turned = p.angle + s.angle;
    *lo = XM_NO_LIMIT;
    *hi = -XM_NO_LIMIT;
    for (int i = 0; i < XM_Count_Groups(q); ++i) {
        const Querschnittsgruppe* g = XM_Get_Group(q, i);
        const XM_Strain_Plane& w = g->strain_plane;
        const bool warps = XM_Strain_Plane_Active(&w);
        for (int k = 0; k < XM_Group_Node_Count(g); ++k) {
            const Querschnittsknoten* n = XM_Group_Node(g, k);
            const double y = cos(turned) * (n->y - p.y0) + sin(turned) * (n->z - p.z0);
            const double omega = warps ? w.strain + w.curvature_y * n->y + w.curvature_z * n->z : 0.0;
            const double eps = s.strain + s.curvature * y - s.warping * omega;
            *lo = std::fmin(*lo, eps);
            *hi = std::fmax(*hi, eps);
        }
    }
}

// Under warping a flange strains by the state's plane minus w times its own
// plane (omega = +-h_m/2 y): a linear field over each flange, so its extremes
// lie at the corners. The engine finds them in a frame turned to the field's
// gradient; wherever the section stands and whatever the state, they are the
// corners' own strains, and the section is wanted where it was before.
TEST_F(LimitTest, WarpedFlangeExtremesAreTheirCornerStrains)
{
    ISection(Steel(210000, 235, 150), 0.3, 0.15, 0.0107, 0.0071, true);
    struct Case {
        XM_Placement placement;
        XM_Strain_State state;   // angle, strain, curvature, warping
    } cases[] = {
        {{0.0, 0.0, 0.0}, {0.0, -0.5, 10.0, 40.0}},
        {{0.0, 0.0, 0.0}, {0.7, 0.3, 8.0, -25.0}},
        {{0.02, -0.05, 0.4}, {2.1, 1.0, 12.0, 60.0}},
        {{-0.01, 0.03, -1.2}, {-0.3, -2.0, 3.0, -90.0}},
    };
    for (const Case& c : cases) {
        XM_Set_Placement_From(q, &c.placement, 0);
        XM_Update_Querschnitt(q, 0);
        double lo, hi;
        CornerStrains(q, c.placement, c.state, &lo, &hi);
        struct XM_Strain_Extremes x;
        ASSERT_EQ(XM_Strain_Extremes(q, &c.state, &x), 1);
        EXPECT_NEAR(x.two_sided_min, lo, 1e-12 * (1 + std::fabs(lo))) << c.state.angle;
        EXPECT_NEAR(x.two_sided_max, hi, 1e-12 * (1 + std::fabs(hi))) << c.state.angle;
        EXPECT_EQ(memcmp(&q->placement, &c.placement, sizeof c.placement), 0);
    }
}

// A measurement places the nodes in its turned frame only when a group reads
// them as placed (the web here; the warped flanges take their own frame).
// Left placed far off before each measurement, the nodes give every group
// the strains of its corners all the same: e0 + k y - w omega with y the
// node's coordinate turned by the placement's and the state's angle. The
// utilisation of a steel of limit strains -+150 is the largest |eps| / 150.
TEST_F(LimitTest, MeasurementPlacesTheNodesAGroupReadsWhereverTheyStoodBefore)
{
    ISection(Steel(210000, 235, 150), 0.3, 0.15, 0.0107, 0.0071, true);
    const XM_Placement far = {5.0, -7.0, 2.5};
    struct Case {
        XM_Placement placement;
        XM_Strain_State state;   // angle, strain, curvature, warping
    } cases[] = {
        {{0.0, 0.0, 0.0}, {0.0, -0.5, 10.0, 40.0}},      // flanges turned, the web placed
        {{0.0, 0.0, 0.0}, {0.0, 0.4, 6.0, 0.0}},         // no warping: every group placed
        {{0.02, -0.05, 0.4}, {2.1, 1.0, 12.0, 60.0}},
        {{-0.01, 0.03, -1.2}, {-0.3, -2.0, 3.0, -90.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state.angle);
        const XM_Placement& p = c.placement;
        double lo, hi;
        CornerStrains(q, p, c.state, &lo, &hi);
        for (int measure = 0; measure < 2; ++measure) {
            XM_Set_Placement_From(q, &far, 0);
            XM_Update_Querschnitt(q, 0);
            XM_Set_Placement_From(q, &p, 0);
            if (measure == 0) {
                struct XM_Strain_Extremes x;
                ASSERT_EQ(XM_Strain_Extremes(q, &c.state, &x), 1);
                EXPECT_NEAR(x.two_sided_min, lo, 1e-12 * (1 + std::fabs(lo)));
                EXPECT_NEAR(x.two_sided_max, hi, 1e-12 * (1 + std::fabs(hi)));
            } else {
                XM_Utilisation u;
                ASSERT_EQ(XM_Strain_Utilisation(q, &c.state, &u), 1);
                EXPECT_NEAR(u.decisive_ratio, std::fmax(-lo, hi) / 150.0, 1e-12);
            }
            // Wanted where it was, the nodes placed there by the next update.
            EXPECT_EQ(memcmp(&q->placement, &p, sizeof p), 0);
            XM_Update_Querschnitt(q, 0);
            const Querschnittsknoten* n = XM_Get_Node(q, 0);
            EXPECT_EQ(n->placed_y, cos(p.angle) * (n->y - p.y0) + sin(p.angle) * (n->z - p.z0));
        }
    }
}

}  // namespace
