// Stress integration: closed-form resultants of rectangles, discs, points and
// lines under constant and linear laws; the tangent against central
// differences of the resultants; group factors, base lines, resultant factors
// and the warping plane.
#include "xmasque/xm_integrate.h"

#include "tests/xmasque/xm_section_fixture.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;
const double E_MODULUS = 30000.0;

using IntegrateTest = SectionTest;

void Resultants(Querschnitt* q, XM_Strain_State s, double out[4], double sf = 1.0)
{
    EXPECT_EQ(XM_Calc_Resultants(q, &s, sf, out), 1);
}

TEST_F(IntegrateTest, UnitSquareWithConstantLawBothSenses)
{
    Spannungsdehnungslinie* a = AddLine(2);
    Spannungsdehnungslinie* b = AddLine(2);
    Querschnittsgruppe* ccw = Polygon(a, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    SetLaw(a, {Constant(XM_NO_LIMIT, 1.0)});
    SetLaw(b, {Constant(XM_NO_LIMIT, 1.0)});
    double r[4];
    Resultants(q, {0, 0, 0, 0}, r);
    EXPECT_NEAR(r[XM_N], 1.0, 1e-14);
    EXPECT_NEAR(r[XM_MY], 0.5, 1e-14);
    EXPECT_NEAR(r[XM_MZ], -0.5, 1e-14);
    ccw->factor = 0.0;
    Polygon(b, {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    Resultants(q, {0, 0, 0, 0}, r);
    EXPECT_NEAR(r[XM_N], -1.0, 1e-14);
    EXPECT_NEAR(r[XM_MY], -0.5, 1e-14);
    EXPECT_NEAR(r[XM_MZ], 0.5, 1e-14);
}

// N = E (eps0 A + ky Sy + kz Sz), My = E (eps0 Sz + ky Iyz + kz Iy),
// Mz = -E (eps0 Sy + ky Iz + kz Iyz) for a linear law over any shape.
struct Shape {
    double A, Sy, Sz, Iy, Iz, Iyz;   // Iy = int z^2, Iz = int y^2 about the origin
};

void ExpectElastic(Querschnitt* q, const Shape& g, XM_Strain_State s, double tol)
{
    XM_Strain_Cartesian c;
    XM_Strain_From_Polar(&s, &c);
    double r[4];
    Resultants(q, s, r);
    double scale = E_MODULUS * (std::fabs(c.strain) * g.A + std::hypot(c.curvature_y, c.curvature_z) * g.Iy);
    EXPECT_NEAR(r[XM_N], E_MODULUS * (c.strain * g.A + c.curvature_y * g.Sy + c.curvature_z * g.Sz), tol * scale);
    EXPECT_NEAR(r[XM_MY], E_MODULUS * (c.strain * g.Sz + c.curvature_y * g.Iyz + c.curvature_z * g.Iy), tol * scale);
    EXPECT_NEAR(r[XM_MZ], -E_MODULUS * (c.strain * g.Sy + c.curvature_y * g.Iz + c.curvature_z * g.Iyz), tol * scale);
}

const XM_Strain_State STATES[] = {
    {PI / 2, 0.0, 2.0, 0.0}, {0.0, 0.0, 2.0, 0.0}, {0.0, -1.5, 0.0, 0.0},
    {0.8, 0.5, 3.0, 0.0},     {4.0, -0.2, 1.0, 0.0},
};

TEST_F(IntegrateTest, ElasticRectangleGivesEAAndEI)
{
    const double b = 0.3, h = 0.5, yc = 0.1, zc = -0.2;
    Spannungsdehnungslinie* line = AddLine(2);
    Rectangle(line, b, h, yc, zc);
    SetLaw(line, {Linear(XM_NO_LIMIT, E_MODULUS)});
    double A = b * h;
    Shape g = {A, A * yc, A * zc, b * h * h * h / 12 + A * zc * zc, h * b * b * b / 12 + A * yc * yc,
               A * yc * zc};
    for (const XM_Strain_State& s : STATES) ExpectElastic(q, g, s, 1e-12);
}

TEST_F(IntegrateTest, RectangleWorkedValues)
{
    const double b = 0.2, h = 0.6, k = 1.5;
    Spannungsdehnungslinie* line = AddLine(2);
    Rectangle(line, b, h);
    SetLaw(line, {Linear(XM_NO_LIMIT, E_MODULUS)});
    double r[4];
    Resultants(q, {PI / 2, 0.0, k, 0.0}, r);
    EXPECT_NEAR(r[XM_N], 0.0, 1e-9);
    EXPECT_NEAR(r[XM_MY], E_MODULUS * k * b * h * h * h / 12, 1e-9);
    EXPECT_NEAR(r[XM_MZ], 0.0, 1e-9);
    Resultants(q, {0.0, 0.0, k, 0.0}, r);
    EXPECT_NEAR(r[XM_MY], 0.0, 1e-9);
    EXPECT_NEAR(r[XM_MZ], -E_MODULUS * k * h * b * b * b / 12, 1e-9);
}

TEST_F(IntegrateTest, ElasticDiscGivesPiR4Over4)
{
    const double r0 = 0.25, yc = -0.1, zc = 0.3;
    Spannungsdehnungslinie* line = AddLine(2);
    Disc(line, yc, zc, r0);
    SetLaw(line, {Linear(XM_NO_LIMIT, E_MODULUS)});
    double A = PI * r0 * r0, I = PI * r0 * r0 * r0 * r0 / 4;
    Shape g = {A, A * yc, A * zc, I + A * zc * zc, I + A * yc * yc, A * yc * zc};
    for (const XM_Strain_State& s : STATES) ExpectElastic(q, g, s, 1e-10);
}

TEST_F(IntegrateTest, DiscWithConstantLawAndNegativeRadius)
{
    const double s0 = 7.0;
    Spannungsdehnungslinie* line = AddLine(2);
    Querschnittsgruppe* hole = Disc(line, 0.0, 0.0, -0.1);
    SetLaw(line, {Constant(XM_NO_LIMIT, s0)});
    double r[4];
    Resultants(q, {0, 0, 0, 0}, r);
    EXPECT_NEAR(r[XM_N], -s0 * PI * 0.01, 1e-13);
    hole->radius = 0.1;
    Resultants(q, {0, 0, 0, 0}, r);
    EXPECT_NEAR(r[XM_N], s0 * PI * 0.01, 1e-13);
    hole->factor = 0.0;
    Disc(line, 0.0, 0.5, 0.1);
    Resultants(q, {0.3, 0.0, 0.0, 0.0}, r);
    EXPECT_NEAR(r[XM_MY], 0.5 * r[XM_N], 1e-13);
}

TEST_F(IntegrateTest, LineItemUnderLinearLawIsExact)
{
    const double ya = -0.2, yb = 0.5, t = 0.01, k = 2.0;
    Spannungsdehnungslinie* line = AddLine(2);
    Lines(line, {{ya, 0.0, yb, 0.0, t}});
    SetLaw(line, {Linear(XM_NO_LIMIT, E_MODULUS)});
    double r[4];
    Resultants(q, {0.0, 0.0, k, 0.0}, r);
    EXPECT_NEAR(r[XM_N], E_MODULUS * t * k * (yb * yb - ya * ya) / 2, 1e-10);
    EXPECT_NEAR(r[XM_MZ], -E_MODULUS * t * k * (yb * yb * yb - ya * ya * ya) / 3, 1e-10);
}

TEST_F(IntegrateTest, PointBeyondTheLastSegmentContributesNothing)
{
    Spannungsdehnungslinie* line = AddLine(2);
    Points(line, {{0.0, 0.0, 0.01}, {2.0, 0.0, 0.01}});
    SetLaw(line, {Linear(1.0, E_MODULUS)});
    double r[4];
    Resultants(q, {0.0, 0.0, 1.0, 0.0}, r);   // strains 0 and 2, the second beyond upper 1
    EXPECT_EQ(r[XM_N], 0.0);
    Resultants(q, {0.0, 0.5, 0.0, 0.0}, r);
    EXPECT_NEAR(r[XM_N], 2 * E_MODULUS * 0.5 * 0.01, 1e-12);
}

// Central differences of the resultants by the Cartesian unknowns.
void ExpectTangentMatchesDifferences(Querschnitt* q, XM_Strain_Cartesian x, double tol)
{
    XM_Strain_State s;
    XM_Strain_To_Polar(&x, &s);
    XM_Resultants t;
    ASSERT_EQ(XM_Calc_Resultants_Tangent(q, &s, 1.0, &t), 1);
    const double h = 1e-6;
    for (int i = 0; i < 4; ++i) {
        double rp[4], rm[4];
        XM_Strain_Cartesian xp = x, xm = x;
        (&xp.strain)[i] += h;
        (&xm.strain)[i] -= h;
        XM_Strain_State sp, sm;
        XM_Strain_To_Polar(&xp, &sp);
        XM_Strain_To_Polar(&xm, &sm);
        XM_Calc_Resultants(q, &sp, 1.0, rp);
        XM_Calc_Resultants(q, &sm, 1.0, rm);
        for (int j = 0; j < 4; ++j) {
            SCOPED_TRACE("T[" + std::to_string(i) + "][" + std::to_string(j) + "]");
            double fd = (rp[j] - rm[j]) / (2 * h);
            EXPECT_NEAR(t.tangent[i][j], fd, tol * (1.0 + std::fabs(fd)));
        }
    }
}

TEST_F(IntegrateTest, TangentIsTheDerivativeOfTheResultants)
{
    // A continuous law: plateau below -2, parabola to 0, linear to 0.1, plateau above.
    Spannungsdehnungslinie* c = AddLine(1);
    Spannungsdehnungslinie* s = AddLine(2);
    Rectangle(c, 0.3, 0.5, 0.05, 0.02);
    Disc(c, -0.4, 0.1, 0.12);
    Points(s, {{0.1, 0.2, 0.001}, {-0.1, -0.2, 0.002}});
    Lines(s, {{-0.1, 0.3, 0.2, 0.25, 0.01}});
    SetLaw(c, {Constant(-2.0, -20.0), Parabola(0.0, 20.0, -2.0), Linear(0.1, 10.0),
               Constant(XM_NO_LIMIT, 1.0)});
    SetLaw(s, {Linear(XM_NO_LIMIT, 200.0, 0.0, 0.0)});
    const XM_Strain_Cartesian states[] = {
        {-0.5, 3.0, 4.0, 0.0}, {-1.0, -2.0, 1.0, 0.0}, {0.02, 0.5, -6.0, 0.0}};
    for (const XM_Strain_Cartesian& x : states) ExpectTangentMatchesDifferences(q, x, 1e-5);
}

// A law of straight segments without law modification (the steel laws of the
// strain iteration) takes the area kernel that writes the segments' stress
// out; under a law modification whose factors are all 1 the general kernel
// runs the same operations through the law's functions. Both give the same
// resultants and tangent to the bit, for polygons of many short edges (a root
// fillet's tangents) cut by every segment bound, a constant segment, strains
// beyond the law, a turned placement and a group in a frame of its own (its
// pre-strain).
TEST_F(IntegrateTest, StraightLawKernelGivesTheGeneralKernelsSumsToTheBit)
{
    Spannungsdehnungslinie* steel = AddLine(2);
    Spannungsdehnungslinie* other = AddLine(2);
    // A flange with a root fillet of tangents below it, and a web.
    std::vector<std::pair<double, double>> flange = {{-0.075, 0.14}, {0.075, 0.14}, {0.075, 0.15},
                                                     {-0.075, 0.15}};
    std::vector<std::pair<double, double>> web = {{-0.0035, -0.13}, {0.0035, -0.13}};
    const double r = 0.015, yc = 0.0035 + r, zc = 0.13 - r;
    for (int i = 0; i <= 7; ++i) {
        const double phi = PI + PI / 2 * i / 7;   // the arc's side towards the web
        web.push_back({yc + r * std::cos(phi), zc - r * std::sin(phi)});
    }
    web.push_back({-0.0035, 0.13});
    Polygon(steel, flange);
    Polygon(other, web);
    const double E = 210000.0, fy = 235.0, ey = fy / E, eu = 0.15;
    SetLaw(steel, {Linear(-ey, E * 0.01, -ey, -fy), Linear(ey, E), Linear(eu, E * 0.01, ey, fy)});
    SetLaw(other, {Constant(-ey, -fy), Linear(ey, E), Linear(eu, E * 0.01, ey, fy),
                   {0.0, XM_NO_LIMIT, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, XM_SHAPE_NONE}});
    other->work.pre_strain = {0.7, 0.0005, 0.002, 0.0};
    XM_Set_Placement(q, 0.001, -0.002, 0.3, 0);
    const XM_Strain_Cartesian states[] = {
        {0.0005, 0.001, 0.002, 0.0},     // elastic
        {-0.002, 0.04, 0.01, 0.0},       // yielding through the web
        {0.01, -0.3, 0.5, 0.0},          // beyond the limit strain in parts
        {0.0, 0.0, 0.0, 0.0},            // no strain
    };
    const XM_Law_Modification off = {0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0};
    XM_Law_Modification ones = off;
    ones.flags = 3;   // on, every factor 1
    for (const XM_Strain_Cartesian& x : states) {
        SCOPED_TRACE(testing::Message() << x.strain << " " << x.curvature_y << " " << x.curvature_z);
        XM_Strain_State st;
        XM_Strain_To_Polar(&x, &st);
        XM_Resultants plain, general;
        XM_Set_Law_Modification(&off);
        ASSERT_EQ(XM_Calc_Resultants_Tangent(q, &st, 1.0, &plain), 1);
        XM_Set_Law_Modification(&ones);
        ASSERT_EQ(XM_Calc_Resultants_Tangent(q, &st, 1.0, &general), 1);
        XM_Set_Law_Modification(&off);
        EXPECT_EQ(std::memcmp(plain.force, general.force, sizeof plain.force), 0)
            << plain.force[0] << " " << general.force[0];
        EXPECT_EQ(std::memcmp(plain.tangent, general.tangent, sizeof plain.tangent), 0);
        EXPECT_NE(plain.force[XM_N], 0.0);   // the pre-strain strains the web in every state
    }
}

// A UPN 200's web from its foot to the top flange's underside (m), with the
// root fillet (r = 11.5 mm) as 6 tangent steps towards the flange: the
// polygon of many short edges the rolled outline hands the engine.
std::vector<std::pair<double, double>> Web_With_Root_Fillet()
{
    std::vector<std::pair<double, double>> nodes = {{0.0, -0.0885}, {0.0085, -0.0885}};
    const double r = 0.0115, yc = 0.0085 + r, zc = 0.0885 - r;
    for (int i = 0; i <= 6; ++i) {
        const double phi = PI + PI / 2 * i / 6;
        nodes.push_back({yc + r * std::cos(phi), zc - r * std::sin(phi)});
    }
    return nodes;
}

// The warping planes of the groups take part (the mode and the option).
unsigned int Warping_Planes_On(Querschnitt* q)
{
    const unsigned int saved = XM_Get_Mode_Flags();
    XM_Set_Mode_Flags(XM_MODE_STRAIN_PLANES);
    XM_Analysis_Options options = {XM_OPTION_WARPING, 0, 0.0};
    XM_Set_Analysis_Options(q, &options);
    return saved;
}

// A channel's parts under the strain iteration: each plate part an area
// group with its own warping plane, so that every trial state with a warping
// unknown tilts each part's strain gradient and integrates the part in a
// frame of its own. Under a plain law the kernel reads the nodes' turned
// coordinates in place; the general kernel (a law modification with every
// factor 1) turns the group's nodes there and back. Both give the same
// resultants, with and without the tangent, to the bit, and leave the
// nodes as the section's update places them where it is wanted.
TEST_F(IntegrateTest, OwnFrameKernelGivesTheTurnedNodesSumsToTheBit)
{
    const unsigned int saved = Warping_Planes_On(q);
    Spannungsdehnungslinie* flange = AddLine(2);
    Spannungsdehnungslinie* web = AddLine(2);
    // A flange and a web with a root fillet of tangents, in m.
    Querschnittsgruppe* g_flange = Polygon(flange, {{0.0, 0.0885}, {0.075, 0.0885}, {0.075, 0.1},
                                                    {0.0, 0.1}});
    std::vector<std::pair<double, double>> web_nodes = Web_With_Root_Fillet();
    web_nodes.push_back({0.0, 0.0885});
    Querschnittsgruppe* g_web = Polygon(web, web_nodes);
    const XM_Strain_Plane planes[2] = {{0.0012, -0.05, 0.02, XM_STRAIN_PLANE_ON},
                                       {-0.0004, 0.01, 0.03, XM_STRAIN_PLANE_ON}};
    XM_Set_Group_Strain_Plane(g_flange, &planes[0]);
    XM_Set_Group_Strain_Plane(g_web, &planes[1]);
    const double E = 210000.0, fy = 235.0, ey = fy / E, eu = 0.15;
    for (Spannungsdehnungslinie* line : {flange, web})
        SetLaw(line, {Constant(-ey, -fy), Linear(ey, E), Linear(eu, E * 0.01, ey, fy)});
    XM_Set_Placement(q, 0.02, -0.001, 0.2, 0);
    XM_Invalidate(q, XM_STATE_PLANES_SCANNED);
    const auto placed = [this]() {
        std::vector<double> v;
        for (int i = 0; i < XM_Count_Nodes(q); ++i)
            v.insert(v.end(), {XM_Get_Node(q, i)->placed_y, XM_Get_Node(q, i)->placed_z});
        return v;
    };
    XM_Update_Querschnitt(q, 0);
    const std::vector<double> at_wanted = placed();
    const XM_Strain_Cartesian states[] = {
        {0.0005, 0.001, 0.002, 0.01},     // elastic
        {-0.002, 0.04, 0.01, -0.05},      // yielding through the web
        {0.01, -0.3, 0.5, 0.2},           // beyond the limit strain in parts
    };
    const XM_Law_Modification off = {0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0};
    XM_Law_Modification ones = off;
    ones.flags = 3;
    for (const XM_Strain_Cartesian& x : states) {
        SCOPED_TRACE(testing::Message() << x.strain << " " << x.curvature_y << " " << x.warping);
        XM_Strain_State st;
        XM_Strain_To_Polar(&x, &st);
        XM_Resultants plain, general;
        double plain_R[4], general_R[4];
        XM_Set_Law_Modification(&off);
        ASSERT_EQ(XM_Calc_Resultants_Tangent(q, &st, 1.0, &plain), 1);
        ASSERT_EQ(XM_Calc_Resultants(q, &st, 1.0, plain_R), 1);
        XM_Update_Querschnitt(q, 0);
        EXPECT_EQ(placed(), at_wanted);
        XM_Set_Law_Modification(&ones);
        ASSERT_EQ(XM_Calc_Resultants_Tangent(q, &st, 1.0, &general), 1);
        ASSERT_EQ(XM_Calc_Resultants(q, &st, 1.0, general_R), 1);
        XM_Set_Law_Modification(&off);
        XM_Update_Querschnitt(q, 0);
        EXPECT_EQ(placed(), at_wanted);
        EXPECT_EQ(std::memcmp(plain.force, general.force, sizeof plain.force), 0)
            << plain.force[XM_N] << " " << general.force[XM_N] << " " << plain.force[XM_B] << " "
            << general.force[XM_B];
        EXPECT_EQ(std::memcmp(plain.tangent, general.tangent, sizeof plain.tangent), 0);
        EXPECT_EQ(std::memcmp(plain_R, general_R, sizeof plain_R), 0);
        EXPECT_NE(plain.force[XM_B], 0.0);
    }
    XM_Set_Mode_Flags(saved);
}

// A state at an angle turns the section, and the nodes are placed there only
// when a group reads them as placed: bars after a channel's part that reads
// its own frame's coordinates still take the turned placement. With the
// section at the origin, a bar of area A at (y, z) under a linear law adds
// N = E eps A, M_y = z N, M_z = -y N, eps = e0 + k (y cos a + z sin a).
TEST_F(IntegrateTest, BarsAfterAPartInItsOwnFrameTakeTheTurnedPlacement)
{
    const unsigned int saved = Warping_Planes_On(q);
    Spannungsdehnungslinie* steel = AddLine(2);
    Spannungsdehnungslinie* bars = AddLine(2);
    Querschnittsgruppe* part = Polygon(steel, Web_With_Root_Fillet());
    const XM_Strain_Plane plane = {-0.0004, 0.01, 0.03, XM_STRAIN_PLANE_ON};
    XM_Set_Group_Strain_Plane(part, &plane);
    const double E = 210000.0, fy = 235.0, ey = fy / E;
    SetLaw(steel, {Constant(-ey, -fy), Linear(ey, E), Linear(0.15, E * 0.01, ey, fy)});
    SetLaw(bars, {Linear(XM_NO_LIMIT, E)});
    const std::vector<std::vector<double>> points = {{0.03, -0.05, 0.0002}, {-0.02, 0.07, 0.0003}};
    Querschnittsgruppe* bar_group = Points(bars, points);
    XM_Invalidate(q, XM_STATE_PLANES_SCANNED);
    const XM_Strain_State states[] = {{0.6, -0.0005, 0.03, 0.02}, {2.5, 0.001, 0.05, -0.04}};
    for (const XM_Strain_State& st : states) {
        SCOPED_TRACE(st.angle);
        bar_group->factor = 0.0;
        double part_only[4], both[4];
        ASSERT_EQ(XM_Calc_Resultants(q, &st, 1.0, part_only), 1);
        bar_group->factor = 1.0;
        ASSERT_EQ(XM_Calc_Resultants(q, &st, 1.0, both), 1);
        double N = 0.0, M_y = 0.0, M_z = 0.0;
        for (const std::vector<double>& b : points) {
            const double eps = st.strain + st.curvature * (b[0] * std::cos(st.angle) + b[1] * std::sin(st.angle));
            N += E * eps * b[2];
            M_y += b[1] * E * eps * b[2];
            M_z -= b[0] * E * eps * b[2];
        }
        EXPECT_NEAR(both[XM_N] - part_only[XM_N], N, 1e-9 * std::fabs(N));
        EXPECT_NEAR(both[XM_MY] - part_only[XM_MY], M_y, 1e-9 * std::fabs(M_y));
        EXPECT_NEAR(both[XM_MZ] - part_only[XM_MZ], M_z, 1e-9 * std::fabs(M_z));
    }
    XM_Set_Mode_Flags(saved);
}

// The section values' passes integrate an area group with the unit, the
// linear and the warping plane's law (xm_props.cpp): every edge at once
// (XM_Integrate_Area_Edges) gives what the edges one by one give
// (XM_Integrate_Area_Edge), the plane's B included, to the bit, with an edge
// level with the axis (no sum) and a tangent asked for.
TEST_F(IntegrateTest, AreaEdgesGiveTheEdgeKernelsSumsToTheBit)
{
    unsigned int saved = XM_Get_Mode_Flags();
    XM_Set_Mode_Flags(XM_MODE_STRAIN_PLANES);
    Spannungsdehnungslinie* line = AddLine(2);
    std::vector<std::pair<double, double>> nodes = Web_With_Root_Fillet();
    nodes.push_back({0.075, 0.0885});
    nodes.push_back({0.075, 0.1});
    nodes.push_back({0.0, 0.1});
    Querschnittsgruppe* group = Polygon(line, nodes);
    const XM_Strain_Plane plane = {0.0012, -0.05, 0.02, XM_STRAIN_PLANE_ON};
    const XM_Strain_Plane off = {};
    XM_Set_Placement(q, 0.02, -0.001, 0.0, 0);   // the edges along z: no sum
    XM_Update_Querschnitt(q, 0);
    const double E = 210000.0, fy = 235.0, ey = fy / E;
    struct Case {
        const char* law;
        std::vector<XM_Law_Segment> segments;
        XM_Strain_State work;
        int flags;
    } cases[] = {
        {"unit stress", {Constant(XM_NO_LIMIT, 1.0)}, {0.0, 1.0, 0.0, 0.0}, XM_INTEGRATE_RESULTANTS},
        {"stress = y", {Linear(XM_NO_LIMIT, 1.0)}, {0.0, 0.0, 1.0, 0.0}, XM_INTEGRATE_RESULTANTS},
        {"steel, yielding", {Constant(-ey, -fy), Linear(ey, E), Linear(0.15, E * 0.01, ey, fy)},
         {0.0, -0.0005, 0.04, 0.0}, XM_INTEGRATE_RESULTANTS},
        {"steel, tangent", {Constant(-ey, -fy), Linear(ey, E), Linear(0.15, E * 0.01, ey, fy)},
         {0.0, -0.0005, 0.04, 0.0}, 255},
    };
    for (const Case& c : cases) {
        for (const XM_Strain_Plane* P : {&plane, &off}) {
            SCOPED_TRACE(testing::Message() << c.law << (P == &plane ? ", plane" : ", no plane"));
            SetLaw(line, c.segments);
            line->work.work_state = c.work;
            XM_Resultants all = {}, one_by_one = {};
            ASSERT_EQ(XM_Integrate_Area_Edges(P, &line->work, group->members, 0.7, &all, c.flags), 1);
            for (int i = 0; i < PtrArr_Count(group->members); ++i) {
                const Querschnittskante* e = static_cast<const Querschnittskante*>(PtrArr_Get(group->members, i));
                ASSERT_EQ(XM_Integrate_Area_Edge(P, &line->work, e->start, e->end, 0.7, &one_by_one, c.flags), 1);
            }
            EXPECT_EQ(std::memcmp(all.force, one_by_one.force, sizeof all.force), 0)
                << all.force[XM_N] << " " << one_by_one.force[XM_N] << " " << all.force[XM_B] << " "
                << one_by_one.force[XM_B];
            EXPECT_EQ(std::memcmp(all.tangent, one_by_one.tangent, sizeof all.tangent), 0);
            EXPECT_NE(all.force[XM_N], 0.0);
            if (P == &plane) {
                EXPECT_NE(all.force[XM_B], 0.0);
            }
        }
    }
    XM_Set_Mode_Flags(saved);
}

// A line's pre-strain is a strain field of the placement frame, like the
// state: an elastic rectangle under state + pre-strain gives the resultants of
// the summed Cartesian states, whatever the angle of the state.
TEST_F(IntegrateTest, PreStrainActsInThePlacementFrame)
{
    const double b = 0.3, h = 0.5, yc = 0.1, zc = -0.2;
    Spannungsdehnungslinie* line = AddLine(2);
    Rectangle(line, b, h, yc, zc);
    SetLaw(line, {Linear(XM_NO_LIMIT, E_MODULUS)});
    const XM_Strain_State pre = {2.0, 0.3, 1.5, 0.0};
    line->work.pre_strain = pre;
    double A = b * h;
    Shape g = {A, A * yc, A * zc, b * h * h * h / 12 + A * zc * zc, h * b * b * b / 12 + A * yc * yc,
               A * yc * zc};
    for (const XM_Strain_State& s : STATES) {
        XM_Strain_State sum;
        XM_Add_Polar_States(&s, &pre, &sum);
        XM_Strain_Cartesian c;
        XM_Strain_From_Polar(&sum, &c);
        double r[4];
        Resultants(q, s, r);
        double scale = E_MODULUS * (A + g.Iy) * 4.0;
        EXPECT_NEAR(r[XM_N], E_MODULUS * (c.strain * g.A + c.curvature_y * g.Sy + c.curvature_z * g.Sz), 1e-12 * scale);
        EXPECT_NEAR(r[XM_MY], E_MODULUS * (c.strain * g.Sz + c.curvature_y * g.Iyz + c.curvature_z * g.Iy), 1e-12 * scale);
        EXPECT_NEAR(r[XM_MZ], -E_MODULUS * (c.strain * g.Sy + c.curvature_y * g.Iz + c.curvature_z * g.Iyz), 1e-12 * scale);
    }
}

// The exact tangent against central differences on a placed section with
// every group kind, a curved pre-strain and warping planes on all groups.
TEST_F(IntegrateTest, TangentWithPlacementPreStrainAndPlanes)
{
    const unsigned int saved = Warping_Planes_On(q);
    Spannungsdehnungslinie* c = AddLine(1);
    Spannungsdehnungslinie* s = AddLine(2);
    Querschnittsgruppe* groups[4] = {
        Rectangle(c, 0.3, 0.5, 0.05, 0.02), Disc(c, -0.4, 0.1, 0.12),
        Points(s, {{0.1, 0.2, 0.001}, {-0.1, -0.2, 0.002}}),
        Lines(s, {{-0.1, 0.3, 0.2, 0.25, 0.01}})};
    const XM_Strain_Plane planes[4] = {{0.2, 1.0, -0.5, XM_STRAIN_PLANE_ON},
                                       {0.0, 0.3, 0.8, XM_STRAIN_PLANE_ON},
                                       {-0.1, 0.0, 2.0, XM_STRAIN_PLANE_ON},
                                       {0.4, -1.0, 0.0, XM_STRAIN_PLANE_ON}};
    for (int i = 0; i < 4; ++i) XM_Set_Group_Strain_Plane(groups[i], &planes[i]);
    XM_Set_Placement(q, 0.02, -0.03, 0.4, 0);
    SetLaw(c, {Constant(-2.0, -20.0), Parabola(0.0, 20.0, -2.0), Linear(0.1, 10.0),
               Constant(XM_NO_LIMIT, 1.0)});
    SetLaw(s, {Linear(XM_NO_LIMIT, 200.0, 0.0, 0.0)});
    s->work.pre_strain = {2.5, 0.1, 0.8, 0.0};
    XM_Invalidate(q, XM_STATE_PLANES_SCANNED);
    const XM_Strain_Cartesian states[] = {
        {-0.5, 3.0, 4.0, 0.2}, {-1.0, -2.0, 1.0, -0.3}, {0.02, 0.5, -6.0, 0.1}};
    for (const XM_Strain_Cartesian& x : states) ExpectTangentMatchesDifferences(q, x, 1e-5);
    XM_Set_Mode_Flags(saved);
}

TEST_F(IntegrateTest, FactorZeroAndResultantOnlyCalls)
{
    Spannungsdehnungslinie* line = AddLine(2);
    Querschnittsgruppe* g = Rectangle(line, 0.2, 0.2);
    SetLaw(line, {Linear(XM_NO_LIMIT, E_MODULUS)});
    XM_Resultants out = {};
    for (auto& row : out.tangent)
        for (double& v : row) v = 7.0;
    XM_Strain_State s = {0.3, 1.0, 2.0, 0.0};
    EXPECT_EQ(XM_Integrate_Querschnitt(q, &s, &out, 1.0, XM_INTEGRATE_RESULTANTS), 1);
    for (auto& row : out.tangent)
        for (double v : row) EXPECT_EQ(v, 7.0);
    XM_Resultants zero = {};
    EXPECT_EQ(XM_Integrate_Group(q, line, &s, g, 0.0, &zero, 255), 1);
    EXPECT_EQ(zero.force[XM_N], 0.0);
}

TEST_F(IntegrateTest, ResultantFactorsFreezeAnUnknown)
{
    Spannungsdehnungslinie* line = AddLine(2);
    Rectangle(line, 0.2, 0.4, 0.1, 0.05);
    SetLaw(line, {Linear(XM_NO_LIMIT, E_MODULUS)});
    const double factors[4] = {1.0, 1.0, 0.0, 1.0};
    XM_Set_Resultant_Factors(factors);
    XM_Strain_State s = {0.4, 1.0, 2.0, 0.0};
    XM_Resultants t;
    XM_Calc_Resultants_Tangent(q, &s, 1.0, &t);
    XM_Set_Resultant_Factors(nullptr);
    EXPECT_EQ(t.force[XM_MZ], 0.0);
    EXPECT_EQ(t.tangent[1][2], 1e-6);
    EXPECT_EQ(t.tangent[1][0], 0.0);
    EXPECT_EQ(t.tangent[1][1], 0.0);
    EXPECT_EQ(t.tangent[1][3], 0.0);
    EXPECT_EQ(t.tangent[0][2], 0.0);
    EXPECT_EQ(t.tangent[2][2], 0.0);
    EXPECT_EQ(t.tangent[3][2], 0.0);
    EXPECT_NE(t.force[XM_N], 0.0);
}

TEST_F(IntegrateTest, StrengthFactorScalesOnlyFactoredSteel)
{
    Spannungsdehnungslinie* steel = AddLine(2);
    Spannungsdehnungslinie* concrete = AddLine(1);
    Querschnittsgruppe* gs = Rectangle(steel, 0.1, 0.1);
    Querschnittsgruppe* gc = Rectangle(concrete, 0.1, 0.1, 1.0, 0.0);
    SetLaw(steel, {Constant(XM_NO_LIMIT, 100.0)});
    SetLaw(concrete, {Constant(XM_NO_LIMIT, -10.0)});
    gs->factor_flags = 1;
    gc->factor_flags = 1;
    double r[4];
    Resultants(q, {0, 0, 0, 0}, r, 0.9);
    EXPECT_NEAR(r[XM_N], 0.01 * (0.9 * 100.0 - 10.0), 1e-12);
    gs->factor_flags = 0;
    Resultants(q, {0, 0, 0, 0}, r, 0.9);
    EXPECT_NEAR(r[XM_N], 0.01 * (100.0 - 10.0), 1e-12);
}

TEST_F(IntegrateTest, BaseLineIsSuperposedWithItsFactor)
{
    Spannungsdehnungslinie* line = AddLine(2);
    Spannungsdehnungslinie* base = AddLine(2);
    Rectangle(line, 0.1, 0.1);
    SetLaw(line, {Constant(XM_NO_LIMIT, 100.0)});
    SetLaw(base, {Constant(XM_NO_LIMIT, 30.0)});
    double r[4];
    XM_Set_Base_Line(line, base, -1.0);
    Resultants(q, {0, 0, 0, 0}, r);
    EXPECT_NEAR(r[XM_N], 0.01 * 70.0, 1e-12);
    XM_Set_Base_Line(line, base, 0.0);
    Resultants(q, {0, 0, 0, 0}, r);
    EXPECT_NEAR(r[XM_N], 0.01 * 100.0, 1e-12);
    XM_Set_Base_Line(line, nullptr, 0.0);
    line->base = line;   // a base equal to the line adds nothing
    line->base_factor = 1.0;
    Resultants(q, {0, 0, 0, 0}, r);
    line->base = nullptr;
    EXPECT_NEAR(r[XM_N], 0.01 * 100.0, 1e-12);
}

TEST_F(IntegrateTest, UnknownGroupTypeFailsButOthersAreSummed)
{
    Spannungsdehnungslinie* line = AddLine(2);
    Rectangle(line, 0.1, 0.1);
    Querschnittsgruppe* bad = Points(line, {{0.0, 0.0, 1.0}});
    SetLaw(line, {Constant(XM_NO_LIMIT, 1.0)});
    bad->type = 7;
    double r[4];
    XM_Strain_State s = {0, 0, 0, 0};
    EXPECT_EQ(XM_Calc_Resultants(q, &s, 1.0, r), 0);
    bad->type = XM_GROUP_POINTS;
    EXPECT_NEAR(r[XM_N], 0.01, 1e-14);
}

TEST_F(IntegrateTest, EvaluationRestoresTheWantedPlacement)
{
    Spannungsdehnungslinie* line = AddLine(2);
    Rectangle(line, 0.1, 0.1);
    SetLaw(line, {Linear(XM_NO_LIMIT, E_MODULUS)});
    XM_Set_Placement(q, 0.01, 0.02, 0.3, 0);
    double r[4];
    Resultants(q, {0.0, 1.0, 1.0, 0.0}, r);
    EXPECT_EQ(q->placement.angle, 0.3);
    EXPECT_EQ(q->applied_placement.angle, 0.3);   // angle 0: nodes placed as wanted
    Resultants(q, {1.2, 1.0, 1.0, 0.0}, r);
    EXPECT_EQ(q->placement.y0, 0.01);
    EXPECT_EQ(q->placement.angle, 0.3);
}

TEST_F(IntegrateTest, NullArguments)
{
    double r[4] = {1, 1, 1, 1};
    XM_Strain_State s = {0, 0, 0, 0};
    EXPECT_EQ(XM_Calc_Resultants(nullptr, &s, 1.0, r), 0);
    EXPECT_EQ(r[0], 0.0);
    EXPECT_EQ(XM_Calc_Resultants(q, nullptr, 1.0, r), 0);
    EXPECT_EQ(XM_Calc_Resultants(q, &s, 1.0, nullptr), 0);
    XM_Resultants t;
    t.force[0] = 5.0;
    EXPECT_EQ(XM_Calc_Resultants_Tangent(q, nullptr, 1.0, &t), 0);
    EXPECT_EQ(t.force[0], 0.0);
}

TEST_F(IntegrateTest, PointStrainAndStress)
{
    Spannungsdehnungslinie* line = AddLine(2);
    Querschnittsgruppe* g = Points(line, {{0.0, 0.0, 1.0}});
    SetLaw(line, {Linear(XM_NO_LIMIT, E_MODULUS)});
    XM_Strain_State s = {0.5, 1.0, 2.0, 0.0};
    double eps = 0.0, sigma = 9.0;
    XM_Point_Strain_Stress(q, nullptr, &s, 0.3, -0.4, &eps, &sigma);
    EXPECT_NEAR(eps, 1.0 + 2.0 * (0.3 * std::cos(0.5) - 0.4 * std::sin(0.5)), 1e-14);
    EXPECT_EQ(sigma, 0.0);
    XM_Point_Strain_Stress(q, g, &s, 0.3, -0.4, &eps, &sigma);
    EXPECT_NEAR(sigma, E_MODULUS * eps, 1e-9);
    EXPECT_EQ(XM_Point_Strain_Stress(q, g, &s, 0.0, 0.0, nullptr, nullptr), 1);
}

// A group with a warping plane omega = z: the warping unknown adds the strain
// -w z, so My = -E w Iy and B = -E w Iy, and dB/dw = -E Iy.
TEST_F(IntegrateTest, WarpingPlaneAddsBimomentAndItsTangent)
{
    const double b = 0.2, h = 0.4, w = 0.5, Iy = b * h * h * h / 12;
    Spannungsdehnungslinie* line = AddLine(2);
    Querschnittsgruppe* g = Rectangle(line, b, h);
    SetLaw(line, {Linear(XM_NO_LIMIT, E_MODULUS)});
    XM_Strain_Plane plane = {0.0, 0.0, 1.0, XM_STRAIN_PLANE_ON};
    unsigned int saved = XM_Get_Mode_Flags();
    XM_Set_Mode_Flags(XM_MODE_STRAIN_PLANES);
    XM_Set_Group_Strain_Plane(g, &plane);
    XM_Analysis_Options options = {XM_OPTION_WARPING, 0, 0.0};
    XM_Set_Analysis_Options(q, &options);
    SetLaw(line, {Linear(XM_NO_LIMIT, E_MODULUS)});
    XM_Invalidate(q, XM_STATE_PLANES_SCANNED);

    XM_Strain_State s = {0.0, 0.0, 0.0, w};
    XM_Resultants t;
    XM_Calc_Resultants_Tangent(q, &s, 1.0, &t);
    EXPECT_NEAR(t.force[XM_N], 0.0, 1e-9);
    EXPECT_NEAR(t.force[XM_MY], -E_MODULUS * w * Iy, 1e-9);
    EXPECT_NEAR(t.force[XM_B], -E_MODULUS * w * Iy, 1e-9);
    EXPECT_NEAR(t.tangent[3][3], -E_MODULUS * Iy, 1e-9);
    ExpectTangentMatchesDifferences(q, {0.1, 1.0, -0.5, 0.3}, 1e-6);
    XM_Set_Mode_Flags(saved);
}

TEST_F(IntegrateTest, WrittenAndReadBackGivesTheSameResultants)
{
    // Values that six significant digits of the text form hold exactly (ey = 1.25).
    XM_Law_Parameters p;
    ASSERT_EQ(XM_Steel_Law_Parameters(200000.0, 250.0, 0.0, 0.0, &p), 1);
    Spannungsdehnungslinie* steel = XM_New_Stress_Strain_Line(++ids, 2, "S250", &p);
    ASSERT_EQ(XM_Add_Stress_Strain_Line(q, steel), 1);
    Rectangle(steel, 0.2, 0.01, 0.0, 0.15);
    Rectangle(steel, 0.01, 0.28);
    Disc(steel, 0.05, -0.05, 0.02);
    Points(steel, {{0.0, -0.14, 0.0005}});
    Lines(steel, {{-0.1, -0.145, 0.1, -0.145, 0.01}});
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(XM_Write_Querschnitt(f, q), 1);
    std::rewind(f);
    Querschnitt* copy = XM_Read_Querschnitt(f);
    std::fclose(f);
    ASSERT_NE(copy, nullptr);
    const XM_Strain_State states[] = {{0.3, -0.5, 20.0, 0.0}, {2.0, 1.0, 5.0, 0.0}};
    for (const XM_Strain_State& s : states) {
        double a[4], b[4];
        Resultants(q, s, a);
        Resultants(copy, s, b);
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(a[j], b[j], 1e-12 * (1.0 + std::fabs(a[j])));
        EXPECT_NE(a[XM_N], 0.0);
    }
    XM_Free_Querschnitt(copy);
}

// The bilinear steel law: at large curvature the rectangle is fully plastic,
// M = fy b h^2 / 4 (fy in kN/m2).
TEST_F(IntegrateTest, PlasticMomentOfASteelRectangle)
{
    XM_Law_Parameters p;
    XM_Steel_Law_Parameters(210000.0, 235.0, 0.0, 0.0, &p);
    Spannungsdehnungslinie* steel = XM_New_Stress_Strain_Line(++ids, 2, "S235", &p);
    ASSERT_EQ(XM_Add_Stress_Strain_Line(q, steel), 1);
    const double b = 0.1, h = 0.2;
    Rectangle(steel, b, h);
    double r[4];
    Resultants(q, {PI / 2, 0.0, 1000.0, 0.0}, r);   // yield zone |z| < 1.1e-3 m
    double mpl = 235000.0 * b * h * h / 4;
    EXPECT_NEAR(r[XM_MY], mpl, 1e-4 * mpl);
    EXPECT_NEAR(r[XM_N], 0.0, 1e-6);
}

}  // namespace
