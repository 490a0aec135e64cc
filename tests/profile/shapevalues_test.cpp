// Closed-form section values of simple shapes: St. Venant's series for the
// rectangle against its classical values, the value list of the basic shapes
// and the record of the parametric section types against the integrals of
// their outlines (lib/polygon_props as the oracle), Bredt's cell and the thin-
// walled limit of the torsion constants, the principal axes of angles and Zs.
#include "lib/polygon_props.h"
#include "profile/shapevalues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;

// Centroidal values of a polygon (y to the right, z downwards) less its holes.
struct Outline_Values {
    double A = 0, y_s = 0, z_s = 0, I_y = 0, I_z = 0, I_yz = 0;
};

// Each inner list holds y and z in turn, so its length must be even. The first polygon is the
// outer boundary and later ones are holes. The first needs a non-zero area that the holes do not
// use up, because the centroid divides by A.
Outline_Values Integrate(const std::vector<std::vector<double>>& polygons)
{
    double A = 0, Sy = 0, Sz = 0, yy = 0, zz = 0, yz = 0;
    for (size_t k = 0; k < polygons.size(); k++) {
        std::vector<double> y, z;
        for (size_t i = 0; i < polygons[k].size(); i += 2) {
            y.push_back(polygons[k][i]);
            z.push_back(polygons[k][i + 1]);
        }
        const int n = (int)y.size();
        double signed_area = 0;
        for (int i = 0; i < n; i++) signed_area += y[i] * z[(i + 1) % n] - y[(i + 1) % n] * z[i];
        // The moments carry the sign of the traversal direction, so dividing that sign out lets an
        // outline be listed either way round. The factor for k then subtracts holes. signed_area
        // is twice the area, but only its sign matters.
        const double s = (k == 0 ? 1 : -1) * (signed_area > 0 ? 1.0 : -1.0);
        // The area takes the hole sign alone, without the direction sign that the moments need.
        A += (k == 0 ? 1 : -1) * Polygon_Area(n, y.data(), z.data());
        // The suffix names the axis the moment is taken about, so the Z function yields the
        // integral of y and the Y function that of z. Swapping them would exchange y_s with z_s
        // and I_y with I_z.
        Sy += s * Polygon_First_Moment_Z(n, y.data(), z.data());
        Sz += s * Polygon_First_Moment_Y(n, y.data(), z.data());
        yy += s * Polygon_Second_Moment_Z(n, y.data(), z.data());
        zz += s * Polygon_Second_Moment_Y(n, y.data(), z.data());
        yz += s * Polygon_Product_Moment(n, y.data(), z.data());
    }
    Outline_Values v;
    v.A = A;
    v.y_s = Sy / A;
    v.z_s = Sz / A;
    // Parallel-axis shift from the origin of the coordinates to the centroid. I_y is the integral
    // of z², so it starts from zz and not from yy.
    v.I_y = zz - A * v.z_s * v.z_s;
    v.I_z = yy - A * v.y_s * v.y_s;
    v.I_yz = yz - A * v.y_s * v.z_s;
    return v;
}

TEST(RectangleTorsionSeries, ClassicalValues)
{
    double I_T = 0;
    EXPECT_NEAR(Rectangle_Torsion_Series(&I_T, 10, 10), 208.17, 0.01);
    EXPECT_NEAR(I_T, 1405.8, 0.05);
    Rectangle_Torsion_Series(&I_T, 10, 1);
    EXPECT_NEAR(I_T, 3.1233, 0.0001);
    // Timoshenko and Goodier, Table 109.1: k1 for b/a = 1.5, 2, 3, 5, 10, infinity.
    struct Case {
        double n, k1, k2;
    };
    for (const Case& c : {Case{1.5, 0.196, 0.231}, Case{2, 0.229, 0.246}, Case{3, 0.263, 0.267},
                          Case{5, 0.291, 0.291}, Case{10, 0.312, 0.312}, Case{1e4, 1 / 3.0, 1 / 3.0}}) {
        // The short side stays 10, so I_T = k1 n 10⁴ and W_T = k2 n 10³. For n = 2 that is about
        // 4580 and 2460. Dividing by the powers of ten and n leaves the table's factors.
        const double W_T = Rectangle_Torsion_Series(&I_T, c.n * 10, 10);
        EXPECT_NEAR(I_T / (c.n * 1e4), c.k1, 0.0006) << c.n;
        EXPECT_NEAR(W_T / (c.n * 1e3), c.k2, 0.0006) << c.n;
        double swapped = 0;
        // Exact equality is intended: the order of the two sides must not change even the last bit
        // of either result.
        EXPECT_EQ(Rectangle_Torsion_Series(&swapped, 10, c.n * 10), W_T);
        EXPECT_EQ(swapped, I_T);
    }
    // The 5 is a marker: a side of zero has to overwrite the output with 0, not leave the old
    // value. The two calls after it show that the output pointer may be null when a side is
    // negative or NaN.
    I_T = 5;
    EXPECT_EQ(Rectangle_Torsion_Series(&I_T, 0, 10), 0.0);
    EXPECT_EQ(I_T, 0.0);
    EXPECT_EQ(Rectangle_Torsion_Series(nullptr, 10, -1), 0.0);
    EXPECT_EQ(Rectangle_Torsion_Series(nullptr, NAN, 1), 0.0);
}

TEST(BasicShapeValues, Rectangle)
{
    // Width along y first, then depth along z: I_y = 10 · 2³ / 12 = 20/3 and I_z = 2 · 10³ / 12 =
    // 500/3.
    const float d[2] = {10, 2};
    double v[BASIC_SHAPE_VALUE_COUNT];
    ASSERT_EQ(Calc_Basic_Shape_Values(BASIC_SHAPE_RECTANGLE, d, v, BASIC_SHAPE_VALUE_COUNT), 0);
    double I_T = 0;
    const double W_T = Rectangle_Torsion_Series(&I_T, 10, 2);
    // Slot order: area, torsion modulus, bending moduli about y (bottom, then top as a negative)
    // and about z (positive, negative), two shear areas of 2A/3, I_y, I_z, I_T. Slot 12 is the
    // centroid's depth below the top edge, 13 and 14 are the side edges measured from the
    // centroid, and 16 is the full depth.
    const double expected[BASIC_SHAPE_VALUE_COUNT] = {
        20, W_T, 20 / 3.0, -20 / 3.0, 500 / 15.0, -500 / 15.0, 40 / 3.0, 40 / 3.0, 20 / 3.0,
        500 / 3.0, I_T, 0, 1, -5, 5, 0, 2};
    for (int i = 0; i < BASIC_SHAPE_VALUE_COUNT; i++) EXPECT_NEAR(v[i], expected[i], 1e-9) << i;
}

TEST(BasicShapeValues, RoundBarAndTube)
{
    // Outer and inner diameter, not radii: the fourth powers 625 and 256 below are those of 5 and
    // 4.
    const float tube[2] = {10, 8};
    double v[BASIC_SHAPE_VALUE_COUNT];
    Calc_Basic_Shape_Values(BASIC_SHAPE_ROUND, tube, v, BASIC_SHAPE_VALUE_COUNT);
    const double I = PI / 4 * (625 - 256);
    EXPECT_NEAR(v[0], 28.274, 0.001);
    EXPECT_NEAR(v[8], 289.81, 0.01);
    EXPECT_NEAR(v[9], I, 1e-9);
    EXPECT_NEAR(v[10], 579.62, 0.01);
    EXPECT_NEAR(v[1], 2 * I / 5, 1e-9);
    EXPECT_NEAR(v[2], I / 5, 1e-9);
    EXPECT_NEAR(v[5], -I / 5, 1e-9);
    // The tube's shear area is half its area, 28.274 / 2, whereas the solid bar below gets three
    // quarters.
    EXPECT_NEAR(v[6], 14.137, 0.001);
    EXPECT_NEAR(v[7], 14.137, 0.001);
    EXPECT_EQ(v[12], 5);
    EXPECT_EQ(v[13], -5);
    EXPECT_EQ(v[16], 10);
    // An inner diameter of 0 selects the solid bar.
    const float bar[2] = {10, 0};
    Calc_Basic_Shape_Values(BASIC_SHAPE_ROUND, bar, v, BASIC_SHAPE_VALUE_COUNT);
    EXPECT_NEAR(v[6], 0.75 * PI * 25, 1e-9);
}

// The tee and the I of the basic list against their outlines.
TEST(BasicShapeValues, TeeAndIShape)
{
    const float tee[4] = {100, 90, 10, 10};   // b, h_w, t_w, t_f
    double v[BASIC_SHAPE_VALUE_COUNT];
    Calc_Basic_Shape_Values(BASIC_SHAPE_TEE, tee, v, BASIC_SHAPE_VALUE_COUNT);
    Outline_Values o = Integrate({{-50, 0, 50, 0, 50, 10, 5, 10, 5, 100, -5, 100, -5, 10, -50, 10}});
    EXPECT_NEAR(v[0], o.A, 1e-9);
    EXPECT_NEAR(v[12], o.z_s, 1e-9);
    EXPECT_NEAR(v[8], o.I_y, 1e-6);
    EXPECT_NEAR(v[9], o.I_z, 1e-6);
    // The depth counts from the flange's outer face. With A = 1900 the centroid lies at 54500 /
    // 1900 = 28.68, so the bottom modulus divides by 71.32 and the top one by 28.68.
    EXPECT_NEAR(v[2], o.I_y / (100 - o.z_s), 1e-6);
    EXPECT_NEAR(v[3], -o.I_y / o.z_s, 1e-6);
    EXPECT_NEAR(v[4], o.I_z / 50, 1e-6);
    EXPECT_NEAR(v[7], 2 * o.A / 3, 1e-9);

    // Top flange 12 x 200, web 300 x 8, bottom flange 15 x 300, built from the bottom.
    const float i_shape[6] = {12, 200, 300, 8, 15, 300};
    Calc_Basic_Shape_Values(BASIC_SHAPE_I, i_shape, v, BASIC_SHAPE_VALUE_COUNT);
    // The 200 wide flange is at z = 0 and the 300 wide one ends at 12 + 300 + 15 = 327. The
    // centroid comes out at about 197.95, nearer the heavier flange, and the wider flange's half
    // width of 150 governs the modulus about z.
    o = Integrate({{-100, 0, 100, 0, 100, 12, 4, 12, 4, 312, 150, 312, 150, 327, -150, 327, -150, 312,
                    -4, 312, -4, 12, -100, 12}});
    EXPECT_NEAR(v[0], o.A, 1e-9);
    EXPECT_NEAR(v[12], o.z_s, 1e-9);
    EXPECT_NEAR(v[8], o.I_y, 1e-4);
    EXPECT_NEAR(v[9], o.I_z, 1e-4);
    EXPECT_NEAR(v[2], o.I_y / (327 - o.z_s), 1e-4);
    EXPECT_NEAR(v[4], o.I_z / 150, 1e-4);
}

TEST(BasicShapeValues, GivenValues)
{
    // Input is in metres and output in centimetres: 0.01 m² becomes 100 cm², 2e-5 m⁴ becomes 2000
    // cm⁴ and 2e-4 m³ becomes 200 cm³. A modulus left at 0 is derived from the moment of inertia
    // and half the matching dimension.
    float d[13] = {0.01f, 2e-5f, 1e-6f, 3e-7f, 0.3f, 0.2f, 0, 0, 0, 2e-4f, 0, 0, 1e-5f};
    double v[BASIC_SHAPE_VALUE_COUNT];
    Calc_Basic_Shape_Values(BASIC_SHAPE_GIVEN, d, v, BASIC_SHAPE_VALUE_COUNT);
    EXPECT_NEAR(v[0], 100, 1e-4);
    EXPECT_NEAR(v[8], 2000, 1e-3);
    EXPECT_NEAR(v[10], 30, 1e-4);
    // Modulus 200 cm³ at the bottom: 10 cm; none at the top: half the height.
    EXPECT_NEAR(v[2], 200, 1e-3);
    EXPECT_NEAR(v[3], -200, 1e-3);
    // No modulus is given on this side, so it is I_z over half the width, 100 / 15. The opposite
    // side has its own value of 10 cm³, which is why the two differ.
    EXPECT_NEAR(v[4], 100 / 15.0, 1e-4);
    EXPECT_NEAR(v[5], -10, 1e-3);
    EXPECT_EQ(v[1], 0.0);
    EXPECT_NEAR(v[6], 200 / 3.0, 1e-4);
}

// The count decides what is written: nothing below 1, zeros beyond 17, and
// for a code of given area and moduli nothing past the count either.
TEST(BasicShapeValues, CountBoundsTheWrites)
{
    const float d[4] = {10, 2, 3, 4};
    std::vector<double> v(20, 99.0);
    Calc_Basic_Shape_Values(BASIC_SHAPE_RECTANGLE, d, v.data(), 0);
    for (double x : v) EXPECT_EQ(x, 99.0);
    // A count of 5 fills slots 0 to 4 only, so the marker 99 must survive in slot 5.
    Calc_Basic_Shape_Values(BASIC_SHAPE_RECTANGLE, d, v.data(), 5);
    EXPECT_NEAR(v[4], 500 / 15.0, 1e-9);
    EXPECT_EQ(v[5], 99.0);
    Calc_Basic_Shape_Values(BASIC_SHAPE_RECTANGLE, d, v.data(), 20);
    EXPECT_EQ(v[16], 2.0);
    EXPECT_EQ(v[17], 0.0);
    EXPECT_EQ(v[19], 0.0);
    std::vector<double> w(8, 99.0);
    // Code 7 takes another path than the rectangle, one that reads d as area and moduli in metres,
    // so the bound on writes is checked separately here. The first value, 10 m², gives 1e5 cm².
    Calc_Basic_Shape_Values(7, d, w.data(), 2);
    EXPECT_NEAR(w[0], 1e5, 1e-6);
    EXPECT_EQ(w[1], 0.0);
    EXPECT_EQ(w[2], 99.0);
    Calc_Basic_Shape_Values(7, d, w.data(), 6);
    // The two moduli change places: d[3] = 4 lands in slot 2 and d[2] = 3 in slot 3, each scaled
    // by 1e6 from m³ to cm³.
    EXPECT_NEAR(w[2], 4e6, 1e-6);
    EXPECT_NEAR(w[3], 3e6, 1e-6);
    EXPECT_EQ(w[4] + w[5], 0.0);
    EXPECT_EQ(w[6], 99.0);
    // Null dimensions also return 0, the same value as a successful call, so the return code does
    // not tell the two apart.
    EXPECT_EQ(Calc_Basic_Shape_Values(BASIC_SHAPE_RECTANGLE, nullptr, w.data(), 6), 0);
}

// ---------------------------------------------------------------------------
// Parametric section types
// ---------------------------------------------------------------------------

struct Parametric_Case {
    const char* what;
    int type;
    std::vector<float> d;
    std::vector<std::vector<double>> outline;   // origin at the centre of the bounding box
};

TEST(ParametricShapeValues, AgreeWithTheirOutlines)
{
    // The dimensions start with height and width, then web and flange thickness. Type 13 differs:
    // height, top and bottom flange thickness, web thickness, top and bottom width. Each outline
    // must be kept in step with its dimensions by hand.
    const std::vector<Parametric_Case> cases = {
        {"I", 1, {300, 150, 7.1f, 10.7f},
         {{-75, -150, 75, -150, 75, -139.3, 3.55, -139.3, 3.55, 139.3, 75, 139.3, 75, 150, -75, 150,
           -75, 139.3, -3.55, 139.3, -3.55, -139.3, -75, -139.3}}},
        {"T", 2, {100, 120, 8, 12},
         {{-60, -50, 60, -50, 60, -38, 4, -38, 4, 50, -4, 50, -4, -38, -60, -38}}},
        {"channel", 3, {200, 80, 6, 11},
         {{-40, -100, 40, -100, 40, 100, -40, 100, -40, 89, 34, 89, 34, -89, -40, -89}}},
        {"unequal angle", 5, {150, 100, 10, 12},
         {{50, -75, 50, 75, -50, 75, -50, 63, 40, 63, 40, -75}}},
        {"Z", 6, {200, 150, 10, 12},
         {{75, -100, 75, -88, 5, -88, 5, 100, -75, 100, -75, 88, -5, 88, -5, -100}}},
        {"unequal I", 13, {400, 15, 20, 10, 200, 300},
         {{-100, -200, 100, -200, 100, -185, 5, -185, 5, 180, 150, 180, 150, 200, -150, 200, -150,
           180, -5, 180, -5, -185, -100, -185}}},
    };
    for (const Parametric_Case& c : cases) {
        Parametric_Shape_Values v;
        ASSERT_EQ(Calc_Parametric_Shape_Values(c.type, c.d.data(), SHAPE_VALUES_BASIC, &v), 1) << c.what;
        EXPECT_EQ(v.flags, SHAPE_VALUES_BASIC) << c.what;
        const Outline_Values o = Integrate(c.outline);
        EXPECT_NEAR(v.A, o.A, 1e-6 * o.A) << c.what;
        EXPECT_NEAR(v.y_s, o.y_s, 1e-6) << c.what;
        // Measured from the centre of the bounding box, positive downwards. For the T this is
        // (1440 · (-44) + 704 · 6) / 2144 = -27.58, towards the flange at the top.
        EXPECT_NEAR(v.z_s, o.z_s, 1e-6) << c.what;
        // Principal moments: invariants of I_y, I_z, I_yz.
        const double m = (o.I_y + o.I_z) / 2;
        // Radius of Mohr's circle. Half the difference of the principal moments equals it, and the
        // comparison uses the absolute difference because I_1 need not be the larger one.
        const double r = sqrt((o.I_y - o.I_z) * (o.I_y - o.I_z) / 4 + o.I_yz * o.I_yz);
        EXPECT_NEAR(v.I_1 + v.I_2, 2 * m, 1e-6 * m) << c.what;
        EXPECT_NEAR(fabs(v.I_1 - v.I_2), 2 * r, 1e-6 * m) << c.what;
        // I_1 belongs to the axis at alpha from y: I_y cos² + I_z sin² - I_yz sin 2alpha
        // (zeta = cos alpha dz - sin alpha dy).
        const double ca = cos(v.alpha), sa = sin(v.alpha);
        EXPECT_NEAR(v.I_1, o.I_y * ca * ca + o.I_z * sa * sa - o.I_yz * 2 * sa * ca, 1e-6 * m)
            << c.what;
        // I_1 belongs to the principal axis within 45 degrees of y, whichever moment is greater.
        // Code that wants the strong axis has to compare I_1 with I_2.
        EXPECT_LE(fabs(v.alpha), PI / 4 + 1e-12) << c.what;
        EXPECT_GT(v.W_1_max, 0) << c.what;
        EXPECT_LT(v.W_1_min, 0) << c.what;
        EXPECT_GT(v.W_2_max, 0) << c.what;
        EXPECT_LT(v.W_2_min, 0) << c.what;
    }
}

// For the symmetric shapes the moduli are I over the edge distances.
TEST(ParametricShapeValues, ModuliOfTheI)
{
    const float d[4] = {300, 150, 7.1f, 10.7f};
    Parametric_Shape_Values v;
    Calc_Parametric_Shape_Values(1, d, SHAPE_VALUES_BASIC, &v);
    EXPECT_EQ(v.alpha, 0.0);
    EXPECT_NEAR(v.W_1_max, v.I_1 / 150, 1e-6);
    EXPECT_NEAR(v.W_1_min, -v.I_1 / 150, 1e-6);
    EXPECT_NEAR(v.W_2_max, v.I_2 / 75, 1e-6);
    EXPECT_EQ(v.width, (double)150);
    EXPECT_EQ(v.height, (double)300);
}

TEST(ParametricShapeValues, EqualAngleAtFortyFiveDegrees)
{
    const float d[4] = {10, 10, 1, 1};
    Parametric_Shape_Values v;
    ASSERT_EQ(Calc_Parametric_Shape_Values(5, d, SHAPE_VALUES_BASIC, &v), 1);
    // With equal legs I_y = I_z, so the axes lie exactly at the 45 degree limit and either sign is
    // acceptable. The moments still differ by 2 |I_yz|, about 213 here, which rules out a result
    // that treats the section as having no preferred axis.
    EXPECT_NEAR(fabs(v.alpha), PI / 4, 1e-12);
    EXPECT_GT(fabs(v.I_1 - v.I_2), 10);
}

TEST(ParametricShapeValues, HollowSectionAndTube)
{
    // Height, width, then the thickness of the upright walls and of the top and bottom walls. The
    // hole is therefore 100 - 16 = 84 wide and 200 - 20 = 180 high.
    const float rhs[4] = {200, 100, 8, 10};
    Parametric_Shape_Values v;
    ASSERT_EQ(Calc_Parametric_Shape_Values(4, rhs, SHAPE_VALUES_BASIC | SHAPE_VALUES_TORSION, &v), 1);
    EXPECT_EQ(v.flags, SHAPE_VALUES_BASIC | SHAPE_VALUES_TORSION);
    const Outline_Values o =
        Integrate({{-50, -100, 50, -100, 50, 100, -50, 100}, {-42, -90, 42, -90, 42, 90, -42, 90}});
    EXPECT_NEAR(v.A, o.A, 1e-6 * o.A);
    EXPECT_NEAR(v.I_1, o.I_y, 1e-6 * o.I_y);
    EXPECT_NEAR(v.I_2, o.I_z, 1e-6 * o.I_z);
    EXPECT_NEAR(v.W_1_max, o.I_y / 100, 1e-6 * o.I_y);
    // Bredt over the mid-line cell 190 x 92: 4 A_m² / sum(s / t).
    const double A_m = 190.0 * 92;
    // The 92 long sides are 10 thick and the 190 long ones 8, so the sum is 18.4 + 47.5 = 65.9 and
    // I_T is about 1.855e7.
    EXPECT_NEAR(v.I_T, 4 * A_m * A_m / (2 * 92 / 10.0 + 2 * 190 / 8.0), 1e-6 * v.I_T);

    // For the tube the diameter is the first value and the wall thickness the third; the second is
    // 0 here. The inner radius is 44.45 - 5 = 39.45.
    const float tube[3] = {88.9f, 0, 5};
    ASSERT_EQ(Calc_Parametric_Shape_Values(7, tube, SHAPE_VALUES_BASIC | SHAPE_VALUES_TORSION, &v), 1);
    const double R = 44.45, r = 39.45;
    EXPECT_NEAR(v.A, PI * (R * R - r * r), 1e-5 * v.A);
    EXPECT_NEAR(v.I_1, PI / 4 * (pow(R, 4) - pow(r, 4)), 1e-5 * v.I_1);
    EXPECT_NEAR(v.I_T, 2 * v.I_1, 1e-5 * v.I_T);
    EXPECT_NEAR(v.W_2_max, v.I_2 / R, 1e-5 * v.W_2_max);
    EXPECT_EQ(v.width, v.height);
}

// Thin-walled limit: I_T tends to the plate sums b t³/3.
TEST(ParametricShapeValues, TorsionConstantsOfOpenShapes)
{
    struct Case {
        int type;
        std::vector<float> d;
        double plates;   // sum of b t³ / 3 over the mid-line lengths
    };
    for (const Case& c : {Case{1, {1000, 1000, 1, 1}, (2 * 1000 + 998) / 3.0},
                          Case{2, {1000, 1000, 1, 1}, (1000 + 999) / 3.0},
                          Case{3, {1000, 1000, 1, 1}, (2 * 1000 + 998) / 3.0},
                          Case{5, {1000, 1000, 1, 1}, (1000 + 999) / 3.0},
                          Case{6, {1000, 1000, 1, 1}, (1001 + 998) / 3.0},
                          Case{13, {1000, 1, 1, 1, 1000, 1000}, (2 * 1000 + 998) / 3.0}}) {
        Parametric_Shape_Values v;
        ASSERT_EQ(Calc_Parametric_Shape_Values(c.type, c.d.data(), SHAPE_VALUES_TORSION, &v), 1);
        EXPECT_EQ(v.flags, SHAPE_VALUES_TORSION);
        EXPECT_NEAR(v.I_T, c.plates, 0.005 * c.plates) << c.type;
        // v was never initialised, so a zero area shows that the call clears the record and fills
        // in only the groups asked for.
        EXPECT_EQ(v.A, 0.0);
    }
}

TEST(ParametricShapeValues, TypesWithoutFormulas)
{
    const float d[6] = {100, 50, 5, 5, 50, 50};
    Parametric_Shape_Values v;
    // Markers that the failing call must wipe: an unsupported type returns 0 and leaves a cleared
    // record, not the previous results.
    v.flags = 7;
    v.A = 3;
    EXPECT_EQ(Calc_Parametric_Shape_Values(9, d, SHAPE_VALUES_BASIC, &v), 0);
    EXPECT_EQ(v.flags, 0);
    EXPECT_EQ(v.A, 0.0);
    EXPECT_EQ(Calc_Parametric_Shape_Values(0, d, SHAPE_VALUES_BASIC, &v), 0);
    EXPECT_EQ(Calc_Parametric_Shape_Values(1, nullptr, SHAPE_VALUES_BASIC, &v), 0);
    EXPECT_EQ(Calc_Parametric_Shape_Values(1, d, SHAPE_VALUES_BASIC, nullptr), 0);
    // Other bits are accepted and ignored.
    EXPECT_EQ(Calc_Parametric_Shape_Values(1, d, 8 | 16, &v), 1);
    // The call reports success, yet flags names only the groups computed, so callers should test
    // flags before reading values.
    EXPECT_EQ(v.flags, 0);
}

}  // namespace
