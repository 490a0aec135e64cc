// Section properties: closed-form area, first and second moments of
// rectangles, discs and points, the centroid and principal axes of the
// section values, the warping integral and the stress of a single line.
#include "xmasque/xm_props.h"

#include "tests/xmasque/xm_section_fixture.h"

#include <cmath>
#include <cstddef>
#include <functional>

namespace {

const double PI = 3.14159265358979323846;

// Ten doubles: A, y_c, z_c, I_y, I_z, I_yz, I_1, I_2, alpha, I_w.
static_assert(sizeof(XM_Section_Values_Record) == 10 * sizeof(double), "ten doubles");
static_assert(offsetof(XM_Section_Values_Record, I_y) == 3 * sizeof(double), "I_y is int z^2");
static_assert(offsetof(XM_Section_Values_Record, I_w) == 9 * sizeof(double), "I_w last");

using PropsTest = SectionTest;

TEST_F(PropsTest, RectangleFromTheOriginBothSenses)
{
    const double b = 0.3, h = 0.5;
    Spannungsdehnungslinie* line = AddLine(2);
    Querschnittsgruppe* ccw = Polygon(line, {{0, 0}, {b, 0}, {b, h}, {0, h}});
    Querschnittsgruppe* cw = Polygon(line, {{0, h}, {b, h}, {b, 0}, {0, 0}});
    XM_Update_Querschnitt(q, 0);
    const double expected[6] = {b * h, b * b * h / 2, b * h * h / 2, b * h * h * h / 3,
                                b * b * b * h / 3, b * b * h * h / 4};
    double p[XM_PROPERTY_COUNT] = {}, m[XM_PROPERTY_COUNT] = {};
    EXPECT_EQ(XM_Group_Properties(q, ccw, 1000, p, 0), 1);
    EXPECT_EQ(XM_Group_Properties(q, cw, 1000, m, 1), 1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(p[i], expected[i], 1e-14) << i;
        EXPECT_NEAR(m[i], -expected[i], 1e-14) << i;
    }
    EXPECT_EQ(p[9], 0.0);
}

TEST_F(PropsTest, PointGroupAndLevels)
{
    const double a = 0.002, y = 0.3, z = -0.4;
    Spannungsdehnungslinie* line = AddLine(2);
    Querschnittsgruppe* g = Points(line, {{y, z, a}});
    XM_Update_Querschnitt(q, 0);
    double p[XM_PROPERTY_COUNT] = {};
    XM_Group_Properties(q, g, 0, p, 0);
    const double expected[6] = {a, a * y, a * z, a * z * z, a * y * y, a * y * z};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(p[i], expected[i], 1e-15) << i;

    double l1[XM_PROPERTY_COUNT] = {};
    XM_Group_Properties(q, g, 1, l1, 0);
    EXPECT_EQ(l1[3], 0.0);
    EXPECT_EQ(l1[4], 0.0);
    EXPECT_EQ(l1[5], 0.0);
    EXPECT_NEAR(l1[0], a, 1e-15);

    g->factor = 2.0;
    double p2[XM_PROPERTY_COUNT] = {};
    XM_Group_Properties(q, g, 2, p2, 0);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(p2[i], 2 * expected[i], 1e-15) << i;
    g->factor = 0.0;
    double p0[XM_PROPERTY_COUNT] = {};
    EXPECT_EQ(XM_Group_Properties(q, g, 2, p0, 0), 1);
    EXPECT_EQ(p0[0], 0.0);
    g->type = 9;
    g->factor = 1.0;
    EXPECT_EQ(XM_Group_Properties(q, g, 2, p0, 0), 0);
    g->type = XM_GROUP_POINTS;
}

TEST_F(PropsTest, SectionValuesOfRectangleDiscAndLines)
{
    const double b = 0.2, h = 0.6, r = 0.1, t = 0.01, L = 0.4;
    Spannungsdehnungslinie* line = AddLine(2);
    Rectangle(line, b, h, 1.0, 2.0);
    Disc(line, -1.0, 0.0, r);
    Lines(line, {{0.0, -1.0 - L / 2, 0.0, -1.0 + L / 2, t}});
    XM_Section_Values_Record v;
    ASSERT_EQ(XM_Section_Values(q, XM_TAKE_ALL, 0, &v), 1);
    double Ar = b * h, Ad = PI * r * r, Al = t * L, A = Ar + Ad + Al;
    EXPECT_NEAR(v.area, A, 1e-14);
    double yc = (Ar * 1.0 + Ad * -1.0) / A, zc = (Ar * 2.0 + Al * -1.0) / A;
    EXPECT_NEAR(v.y_c, yc, 1e-13);
    EXPECT_NEAR(v.z_c, zc, 1e-13);
    double Id = PI * r * r * r * r / 4;
    double Iy = b * h * h * h / 12 + Ar * 4.0 + Id + t * L * L * L / 12 + Al * 1.0 - A * zc * zc;
    double Iz = h * b * b * b / 12 + Ar * 1.0 + Id + Ad * 1.0 - A * yc * yc;
    double Iyz = Ar * 2.0 - A * yc * zc;
    EXPECT_NEAR(v.I_y, Iy, 1e-10 * Iy);
    EXPECT_NEAR(v.I_z, Iz, 1e-10 * Iz);
    EXPECT_NEAR(v.I_yz, Iyz, 1e-10 * std::fabs(Iyz));
    EXPECT_NEAR(v.I_1 + v.I_2, Iy + Iz, 1e-10 * (Iy + Iz));
    EXPECT_NEAR(v.I_1 * v.I_2, Iy * Iz - Iyz * Iyz, 1e-9 * Iy * Iz);
}

TEST_F(PropsTest, EmptySectionAndLevelOne)
{
    XM_Section_Values_Record v;
    EXPECT_EQ(XM_Section_Values(q, XM_TAKE_ALL, 0, &v), 1);
    EXPECT_EQ(v.area, 0.0);
    EXPECT_EQ(v.I_1, 0.0);
    Spannungsdehnungslinie* line = AddLine(2);
    Rectangle(line, 0.2, 0.4, 0.5, 0.0);
    EXPECT_EQ(XM_Section_Values(q, XM_TAKE_ALL, 1, &v), 1);
    EXPECT_NEAR(v.area, 0.08, 1e-15);
    EXPECT_NEAR(v.y_c, 0.5, 1e-14);
    EXPECT_EQ(v.I_y, 0.0);
    EXPECT_EQ(v.I_z, 0.0);
    EXPECT_EQ(v.I_yz, 0.0);
    EXPECT_EQ(XM_Section_Values(nullptr, XM_TAKE_ALL, 0, &v), 0);
    EXPECT_EQ(XM_Section_Values(q, XM_TAKE_ALL, 0, nullptr), 0);
}

// Principal axes: a rectangle with I_y > I_z and no product moment keeps
// alpha 0; a turned rectangle gives its turning angle back within +-45 deg.
TEST_F(PropsTest, PrincipalAxes)
{
    Spannungsdehnungslinie* line = AddLine(2);
    Rectangle(line, 0.2, 0.6);
    XM_Section_Values_Record v;
    XM_Section_Values(q, XM_TAKE_ALL, 0, &v);
    EXPECT_EQ(v.alpha, 0.0);
    EXPECT_EQ(v.I_1, v.I_y);
    EXPECT_EQ(v.I_2, v.I_z);

    struct Case { double turn, alpha; bool strong_first; };
    // Corners of a tall rectangle turned by `turn`: beta = turn for |turn| <= 45 deg;
    // at 60 deg beta leaves the range and alpha = -30 deg with I_1 = I_min.
    const Case cases[] = {{0.3, 0.3, true}, {-0.5, -0.5, true}, {PI / 3, -PI / 6, false}};
    for (const Case& c : cases) {
        Querschnitt* saved = q;
        q = XM_New_Querschnitt(2, 0);
        Spannungsdehnungslinie* l = AddLine(2);
        double co = std::cos(c.turn), si = std::sin(c.turn);
        std::vector<std::pair<double, double>> corners;
        for (auto& p : std::vector<std::pair<double, double>>{{-0.1, -0.3}, {0.1, -0.3}, {0.1, 0.3}, {-0.1, 0.3}})
            corners.push_back({co * p.first - si * p.second, si * p.first + co * p.second});
        Polygon(l, corners);
        XM_Section_Values(q, XM_TAKE_ALL, 0, &v);
        double imax = 0.2 * 0.6 * 0.6 * 0.6 / 12, imin = 0.6 * 0.2 * 0.2 * 0.2 / 12;
        EXPECT_NEAR(v.alpha, c.alpha, 1e-12);
        EXPECT_NEAR(v.I_1, c.strong_first ? imax : imin, 1e-14);
        EXPECT_NEAR(v.I_2, c.strong_first ? imin : imax, 1e-14);
        XM_Free_Querschnitt(q);
        q = saved;
    }
}

TEST_F(PropsTest, GroupChoiceByLineTyp)
{
    Spannungsdehnungslinie* concrete = AddLine(1);
    Spannungsdehnungslinie* steel = AddLine(2);
    Spannungsdehnungslinie* other = AddLine(5);
    Points(concrete, {{0, 0, 1.0}});
    Querschnittsgruppe* factored = Points(steel, {{0, 0, 2.0}});
    Points(steel, {{0, 0, 4.0}});
    Points(other, {{0, 0, 8.0}});
    factored->factor_flags = 1;
    struct Case { int flags; double area; };
    const Case cases[] = {{XM_TAKE_CONCRETE, 1}, {XM_TAKE_STEEL_FACTORED, 2}, {XM_TAKE_STEEL_PLAIN, 4},
                          {XM_TAKE_STEEL_FACTORED | XM_TAKE_STEEL_PLAIN, 6}, {XM_TAKE_OTHER, 8},
                          {XM_TAKE_ALL, 15}};
    for (const Case& c : cases) {
        XM_Section_Values_Record v;
        XM_Section_Values(q, c.flags, 1, &v);
        EXPECT_EQ(v.area, c.area) << c.flags;
    }
}

// int omega^2 dA of a plane omega = 1 + 2 z over a centred rectangle:
// A + 4 Iy.
TEST_F(PropsTest, WarpingIntegralOfAnActivePlane)
{
    const double b = 0.2, h = 0.4;
    Spannungsdehnungslinie* line = AddLine(2);
    Querschnittsgruppe* g = Rectangle(line, b, h);
    Querschnittsgruppe* pts = Points(line, {{0.5, 0.5, 0.01}});
    unsigned int saved = XM_Get_Mode_Flags();
    XM_Set_Mode_Flags(XM_MODE_STRAIN_PLANES);
    XM_Strain_Plane plane = {1.0, 0.0, 2.0, XM_STRAIN_PLANE_ON};
    XM_Set_Group_Strain_Plane(g, &plane);
    XM_Strain_Plane plane2 = {0.0, 3.0, 0.0, XM_STRAIN_PLANE_ON};
    XM_Set_Group_Strain_Plane(pts, &plane2);
    XM_Section_Values_Record v;
    XM_Section_Values(q, XM_TAKE_ALL, 0, &v);
    double expected = b * h + 4 * b * h * h * h / 12 + 0.01 * 1.5 * 1.5;
    EXPECT_NEAR(v.I_w, expected, 1e-12);
    XM_Section_Values(q, XM_TAKE_ALL, 2, &v);
    EXPECT_EQ(v.I_w, 0.0);
    XM_Set_Mode_Flags(0);
    XM_Section_Values(q, XM_TAKE_ALL, 0, &v);
    EXPECT_EQ(v.I_w, 0.0);
    XM_Set_Mode_Flags(saved);
    EXPECT_EQ(q->placement.angle, 0.0);
}

// The section's values are kept for the same inputs: after each change of
// one input between two calls the values are those of the changed section.
// A rectangle b x h: A = b h, I_y = b h^3/12 about its centroid; times the
// group's factor; the unit law's stress times a law modification's stress
// factor; the plane omega = k y gives I_w = k^2 int y^2 dA
// = k^2 (h b^3/12 + A y_c^2) with y_c the centroid's y as given.
TEST_F(PropsTest, SectionValuesFollowEveryChangeOfTheirInputs)
{
    const double b = 0.2, h = 0.4, yc = 0.1, zc = -0.05, A = b * h, Iy = b * h * h * h / 12;
    const unsigned int saved = XM_Get_Mode_Flags();
    XM_Set_Mode_Flags(XM_MODE_STRAIN_PLANES);
    Querschnittsgruppe* g = Rectangle(AddLine(2), b, h, yc, zc);
    XM_Law_Modification off;
    XM_Get_Law_Modification(&off);
    XM_Law_Modification doubled = off;
    doubled.threshold = 0.0;
    doubled.tension_strain_factor = doubled.tension_tangent_factor = 1.0;
    doubled.tension_stress_factor = 2.0;
    doubled.flags = 2;
    const auto plane = [&](double k, unsigned int mode) {
        XM_Set_Mode_Flags(mode);
        const XM_Strain_Plane p = {0.0, k, 0.0, XM_STRAIN_PLANE_ON};
        XM_Set_Group_Strain_Plane(g, &p);
    };
    const auto Iw = [&](double k, double f, double y) { return f * k * k * (h * b * b * b / 12 + A * y * y); };
    struct Step {
        const char* what;
        std::function<void()> change;
        double area, y_c, I_y, I_w;
    } steps[] = {
        {"as built", [] {}, A, yc, Iy, 0.0},
        {"the nodes moved by 0.05 along y",
         [&] {
             for (int i = 0; i < XM_Count_Nodes(q); ++i) XM_Get_Node(q, i)->y += 0.05;
             XM_Invalidate(q, XM_STATE_PLACED);
         },
         A, yc + 0.05, Iy, 0.0},
        {"the group's factor 3", [&] { g->factor = 3.0; }, 3 * A, yc + 0.05, 3 * Iy, 0.0},
        {"placed from y0 = 0.1", [&] { XM_Set_Placement(q, 0.1, 0.0, 0.0, 0); }, 3 * A, yc - 0.05,
         3 * Iy, 0.0},
        {"tension stresses doubled", [&] { XM_Set_Law_Modification(&doubled); }, 6 * A, yc - 0.05,
         -1.0, -1.0},
        {"the law modification off", [&] { XM_Set_Law_Modification(&off); }, 3 * A, yc - 0.05,
         3 * Iy, 0.0},
        {"the plane omega = 2 y", [&] { plane(2.0, XM_MODE_STRAIN_PLANES); }, 3 * A, yc - 0.05,
         3 * Iy, Iw(2.0, 3.0, yc + 0.05)},
        {"the planes off", [&] { XM_Set_Mode_Flags(0); }, 3 * A, yc - 0.05, 3 * Iy, 0.0},
        {"the plane omega = 3 y", [&] { plane(3.0, XM_MODE_STRAIN_PLANES); }, 3 * A, yc - 0.05,
         3 * Iy, Iw(3.0, 3.0, yc + 0.05)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        XM_Section_Values_Record v;
        XM_Section_Values(q, XM_TAKE_ALL, 0, &v);
        EXPECT_NEAR(v.area, step.area, 1e-14);
        if (step.I_y < 0) continue;   // the linear pass under the modification: not a plain moment
        EXPECT_NEAR(v.y_c, step.y_c, 1e-14);
        EXPECT_NEAR(v.z_c, zc, 1e-14);
        EXPECT_NEAR(v.I_y, step.I_y, 1e-14);
        EXPECT_NEAR(v.I_w, step.I_w, 1e-12);
    }
    XM_Set_Law_Modification(&off);
    XM_Set_Mode_Flags(saved);
}

// Mean pre-strain: the area-weighted mean of the lines' pre-strain fields as
// the kernels see them (strain along the placed y axis): for a rectangle
// centred at (yc, 0), strain = e0 + k yc, and -Mz / A = (e0 A yc + k Iz) / A
// with Iz about the origin gives the curvature along y.
TEST_F(PropsTest, PrestrainMeanOfARectangle)
{
    const double b = 0.2, h = 0.4, yc = 0.1, e0 = 0.5, k = 2.0;
    Spannungsdehnungslinie* line = AddLine(2);
    Spannungsdehnungslinie* other = AddLine(1);
    Rectangle(line, b, h, yc, 0.0);
    Querschnittsgruppe* skipped = Rectangle(other, b, h);
    XM_Update_Querschnitt(q, 0);
    line->work.pre_strain = {0.0, e0, k, 0.0};
    other->work.pre_strain = {0.0, 9.0, 9.0, 0.0};
    XM_Strain_State out;
    ASSERT_EQ(XM_Prestrain_Mean(q, XM_TAKE_STEEL_FACTORED | XM_TAKE_STEEL_PLAIN, &out), 1);
    const double A = b * h, Iz = h * b * b * b / 12 + A * yc * yc;
    EXPECT_NEAR(out.strain, e0 + k * yc, 1e-12);
    EXPECT_NEAR(out.curvature, e0 * yc + k * Iz / A, 1e-12);
    EXPECT_NEAR(out.angle, 0.0, 1e-12);
    EXPECT_EQ(out.warping, 0.0);
    // A falling pre-strain turns the moment sum -Mz negative: angle pi.
    line->work.pre_strain = {0.0, 0.0, -k, 0.0};
    XM_Prestrain_Mean(q, XM_TAKE_STEEL_FACTORED | XM_TAKE_STEEL_PLAIN, &out);
    EXPECT_NEAR(out.angle, PI, 1e-12);
    skipped->type = 9;   // a failing group that is taken gives 0
    EXPECT_EQ(XM_Prestrain_Mean(q, XM_TAKE_ALL, &out), 0);
    skipped->type = XM_GROUP_AREA;
    EXPECT_EQ(XM_Prestrain_Mean(q, XM_TAKE_ALL, nullptr), 0);
    EXPECT_EQ(XM_Prestrain_Mean(nullptr, XM_TAKE_ALL, &out), 0);
}

TEST(LineStress, BilinearSteelLaw)
{
    XM_Law_Parameters p;
    XM_Steel_Law_Parameters(210000.0, 235.0, 0.0, 0.0, &p);
    Spannungsdehnungslinie* line = XM_New_Stress_Strain_Line(1, 2, "S235", &p);
    ASSERT_NE(line, nullptr);
    double s = 0.0;
    EXPECT_EQ(XM_Line_Stress(line, 5.0, &s), 1);
    EXPECT_NEAR(s, 235000.0, 1e-6);
    XM_Line_Stress(line, 0.5, &s);
    EXPECT_NEAR(s, 105000.0, 1e-6);
    XM_Line_Stress(line, -5.0, &s);
    EXPECT_NEAR(s, -235000.0, 1e-6);
    EXPECT_EQ(line->work.segment_count, 0);   // the caller's line stays unprepared
    XM_Free_Stress_Strain_Line(line);
    EXPECT_EQ(XM_Line_Stress(nullptr, 1.0, &s), 0);
    EXPECT_EQ(s, 0.0);
}

}  // namespace
