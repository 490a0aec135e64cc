// Values along a line: the quintic of the flows, the shear and warping
// evaluators with their forms and axes, omega and the midline integrals of
// straight and arc lines of tapered thickness against numerical quadrature,
// the extreme walks and the fixed-form readers.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqb/dwqb_lineval.h"
#include "dwqb/dwqb_readers.h"
#include "dwqb/dwqb_sums.h"
#include "dwqb_sections.h"

namespace {

using namespace dwqbtest;

TEST(LineValues, QuinticPassesThroughItsSixValues)
{
    const double dev[4] = {0.3, -1.2, 2.5, 0.7};
    const double xs[4] = {-0.6, -0.2, 0.2, 0.6};
    const double v_a = 2.0, v_b = -4.0;
    for (int i = 0; i < 4; ++i) {
        double straight = ((1 - xs[i]) * v_a + (1 + xs[i]) * v_b) / 2;
        EXPECT_NEAR(_Line_Quintic_Value(dev, v_a, v_b, xs[i]), straight + dev[i], 1e-14) << i;
    }
    EXPECT_EQ(_Line_Quintic_Value(dev, v_a, v_b, -1.0), v_a);
    EXPECT_EQ(_Line_Quintic_Value(dev, v_a, v_b, 1.0), v_b);
    const double zero[4] = {0, 0, 0, 0};
    EXPECT_NEAR(_Line_Quintic_Value(zero, v_a, v_b, 0.37), v_a + (v_b - v_a) * 1.37 / 2, 1e-14);
    // A quintic is reproduced exactly.
    auto f = [](double x) { return 1 + x - 2 * x * x + 0.5 * x * x * x * x * x; };
    double d[4];
    for (int i = 0; i < 4; ++i) d[i] = f(xs[i]) - ((1 - xs[i]) * f(-1) + (1 + xs[i]) * f(1)) / 2;
    EXPECT_NEAR(_Line_Quintic_Value(d, f(-1), f(1), 0.83), f(0.83), 1e-12);
}

TEST(LineValues, FormsAxesAndTheInverseThickness)
{
    ASSERT_EQ(Calculate(Angle(10, 1)), 0);
    DWQB_Line* line = DWQB_Find_Line(1);
    double flow[5], stress[5], principal[5];
    _Line_Shear_Values(line, 0, flow, 0.3, 0.0, 0);
    _Line_Shear_Values(line, 0, stress, 0.3, 0.0, 1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(stress[i], flow[i] / 1.0, 1e-15) << i;
    EXPECT_EQ(flow[4], 1.0);
    EXPECT_NEAR(stress[3], 1.0 / DWQB_Section_Values.I_T, 1e-15);
    // Axis kind 1 measures the angle from the first principal axis; kind 2 too.
    double a = DWQB_Section_Values.alpha;
    for (int kind : {1, 2}) {
        _Line_Shear_Values(line, kind, principal, 0.3, 0.0, 0);
        EXPECT_NEAR(principal[0], flow[0] * std::cos(a) + flow[1] * std::sin(a), 1e-15) << kind;
        EXPECT_NEAR(principal[1], -flow[0] * std::sin(a) + flow[1] * std::cos(a), 1e-15) << kind;
    }
    // Without a torsion constant the open-wall coefficient is 0.
    DWQB_Model.root->I_T_open = 0.0;
    _Line_Shear_Values(line, 0, flow, 0.3, 0.0, 0);
    EXPECT_EQ(flow[3], 0.0);
}

TEST(LineValues, AnEndOfNoThicknessHasNoStress)
{
    // A tapered plate whose end a has thickness 0.
    Build({{1, 0, 0}, {2, 10, 0}, {3, 10, 10}}, {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0}});
    DWQB_Find_Line(1)->t_a = 0.0;
    DWQB_Find_Line(1)->t_mean = 0.5;
    DWQB_Model.header.flags = DWQB_FLAG_OUTLINE;
    ASSERT_EQ(DWQB_Calculate(), 0);
    double out[5] = {9, 9, 9, 9, 9};
    _Line_Shear_Values(DWQB_Find_Line(1), 0, out, -1.0, 0.3, 1);
    EXPECT_EQ(out[4], 0.0);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 0.0);
    double w[5] = {9, 9, 9, 9, 9};
    _Line_Warping_Values(DWQB_Find_Line(1), 0, w, -1.0, 0.0, 0.0, 1);
    EXPECT_EQ(w[4], 0.0);
    EXPECT_EQ(w[3], 0.0);
}

// Numerical int of r ds = y dz - z dy along the midline from -1 to xi.
double Sector_Area(const DWQB_Line* line, double xi)
{
    const int n = 20000;
    double sum = 0.0, y0, z0;
    _Line_Point(-1.0, 0.0, &line->geometry, &y0, &z0);
    for (int i = 1; i <= n; ++i) {
        double y1, z1;
        _Line_Point(-1.0 + (xi + 1.0) * i / n, 0.0, &line->geometry, &y1, &z1);
        sum += y0 * z1 - y1 * z0;
        y0 = y1;
        z0 = z1;
    }
    return sum;
}

TEST(LineValues, OmegaFollowsTheSectorialArea)
{
    // A half circle of radius 5 (sagitta 5) and a straight plate off the origin.
    Build({{1, 2, 1}, {2, 12, 1}, {3, 12, 9}}, {{1, 1, 2, 0.4, 5.0}, {2, 2, 3, 0.4, 0.0}});
    DWQB_Model.header.flags = DWQB_FLAG_OUTLINE;
    ASSERT_EQ(DWQB_Calculate(), 0);
    for (int id : {1, 2}) {
        DWQB_Line* line = DWQB_Find_Line(id);
        double w0 = _Line_Omega(line, -1.0);
        for (double xi : {-0.5, 0.1, 1.0})
            EXPECT_NEAR(_Line_Omega(line, xi) - w0, Sector_Area(line, xi), 1e-6) << id << " " << xi;
    }
}

// int t f ds from a to e by the midpoint rule.
void Band_Numerically(const DWQB_Line* line, double e, double out[6])
{
    const int n = 20000;
    for (int i = 0; i < 6; ++i) out[i] = 0.0;
    double length = line->geometry.length * (e + 1) / 2;
    for (int i = 0; i < n; ++i) {
        double xi = -1 + (e + 1) * (i + 0.5) / n, y, z;
        _Line_Point(xi, 0.0, &line->geometry, &y, &z);
        double w = DWQB_Line_Thickness(line, xi) * length / n;
        const double f[6] = {1, y, z, y * y, z * z, y * z};
        for (int k = 0; k < 6; ++k) out[k] += w * f[k];
    }
}

TEST(LineValues, MidlineIntegralsAreThoseOfTheTaperedBand)
{
    DWQB_Reset();
    DWQB_Add_Node(1, 1, 2);
    DWQB_Add_Node(2, 9, -3);
    DWQB_Line_Props arc = {0.5, 1.5, 2.5, 0, 0, {0, 0, 0, 0}};
    DWQB_Line_Props straight = {0.5, 1.5, 0.0, 0, 0, {0, 0, 0, 0}};
    DWQB_Add_Line(1, 0, 1, 2, &arc);
    DWQB_Add_Line(2, 0, 1, 2, &straight);
    for (int id : {1, 2}) {
        const DWQB_Line* line = DWQB_Find_Line(id);
        for (double e : {1.0, 0.2, -0.7, -1.0 + 1e-7}) {
            double exact[6], numeric[6];
            _Line_Midline_Integrals(line, e, &exact[0], &exact[1], &exact[2], &exact[3],
                                    &exact[4], &exact[5]);
            Band_Numerically(line, e, numeric);
            for (int k = 0; k < 6; ++k)
                EXPECT_NEAR(exact[k], numeric[k], 1e-6 * (1 + std::fabs(numeric[k])))
                    << id << " e " << e << " integral " << k;
        }
    }
    double area = 7;
    _Line_Midline_Integrals(nullptr, 1.0, &area, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(area, 0.0);
}

TEST(LineValues, ExtremeWalksSampleElevenPointsByDefault)
{
    ASSERT_EQ(Calculate(I_Section(20, 30, 1.2, 0.8)), 0);
    double min1[5], max1[5], min11[5], max11[5], min2[5], max2[5];
    EXPECT_EQ(DWQB_Shear_Flow_Extremes(0, 0.0, 1, min1, max1), 1);
    DWQB_Shear_Flow_Extremes(0, 0.0, 11, min11, max11);
    DWQB_Shear_Flow_Extremes(0, 0.0, 2, min2, max2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(min1[i], min11[i]) << i;
        EXPECT_EQ(max1[i], max11[i]) << i;
    }
    // Two samples see only the line ends, not the middle of the web.
    EXPECT_GT(max11[1], max2[1]);
    EXPECT_EQ(DWQB_Shear_Flow_Extremes(0, 0.0, 11, nullptr, nullptr), 1);
    // The warping ordinate about the shear centre spans +-b h/4.
    DWQB_Warping_Flow_Extremes(2, 0.0, 0.0, 1, min1, max1);
    EXPECT_NEAR(max1[0], 20.0 * 30.0 / 4, 1e-9);
    EXPECT_NEAR(min1[0], -20.0 * 30.0 / 4, 1e-9);
    DWQB_Warping_Stress_Extremes(0, 0.0, 0.0, 1, min1, max1);
    EXPECT_NEAR(max1[0], 150.0 / DWQB_Section_Values.I_w, 1e-15);
    // The section's stored extremes come from the same walks, negated.
    DWQB_Shear_Flow_Extremes(2, 0.0, 11, min11, max11);
    EXPECT_EQ(DWQB_Section_Values.shear_extremes[2], -std::fmax(max11[0], max11[1]));
    EXPECT_EQ(DWQB_Section_Values.shear_extremes[3], -std::fmin(min11[0], min11[1]));
}

// Navier's sigma = N/A + M_1 zeta/I_1 - M_2 eta/I_2 is linear over the section,
// so the coefficients c_N, c_1, c_2 take their extremes at the outer fibres.
// I section b = 20, midline depth 30, t_f = 1.2, t_w = 0.8 (cm) in outline mode:
// A = 2 b t_f + (h - t_f) t_w, I_y = 2 (b t_f³/12 + b t_f (h/2)²) + t_w (h - t_f)³/12,
// I_z = 2 t_f b³/12 + (h - t_f) t_w³/12; outer fibres at zeta = +-(h + t_f)/2 =
// +-15.6 and eta = +-b/2 about the centroid (0, 15).
TEST(LineValues, OutlineExtremesLieOnTheOuterFibres)
{
    const double b = 20, h = 30, t_f = 1.2, t_w = 0.8;
    ASSERT_EQ(Calculate(I_Section(b, h, t_f, t_w)), 0);
    const double A = 2 * b * t_f + (h - t_f) * t_w;
    const double I_y = 2 * (b * t_f * t_f * t_f / 12 + b * t_f * h * h / 4) +
                       t_w * std::pow(h - t_f, 3) / 12;
    const double I_z = 2 * t_f * b * b * b / 12 + (h - t_f) * t_w * t_w * t_w / 12;
    ASSERT_NEAR(DWQB_Section_Values.A, A, 1e-9 * A);
    const double c1 = (h + t_f) / 2 / I_y, c2 = b / 2 / I_z;
    struct Case {
        const char* what;
        int ref_kind;
        double y_r, z_r;
        int axis_kind;
        double angle;
        double c_N, c_N_spread, c_1, c_2;   // c_N +- spread, +-c_1, +-c_2
    } cases[] = {
        {"centroid, principal axes", 1, 0, 0, 1, 0, 1 / A, 0, c1, c2},
        // N 5 cm above the centroid adds M_1 = -5 N: c_N = 1/A - 5 zeta/I_1.
        {"5 cm above the centroid", 1, 0, 5, 1, 0, 1 / A, 5 * c1, c1, c2},
        // Model origin, the bottom flange's midline: zeta_r = -15.
        {"model origin", 0, 0, 0, 0, 0, 1 / A, 15 * c1, c1, c2},
        // Axes turned by 90 degrees: c_1 and c_2 trade places.
        {"axes turned 90 degrees", 1, 0, 0, 1, PI / 2, 1 / A, 0, c2, c1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double lo[3], hi[3];
        EXPECT_EQ(DWQB_Outline_Value_Extremes(c.ref_kind, c.y_r, c.z_r, c.axis_kind, c.angle, lo,
                                              hi), 1);
        const double expected_lo[3] = {c.c_N - c.c_N_spread, -c.c_1, -c.c_2};
        const double expected_hi[3] = {c.c_N + c.c_N_spread, c.c_1, c.c_2};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(lo[i], expected_lo[i], 1e-9 * std::fabs(c.c_N + c.c_1)) << i;
            EXPECT_NEAR(hi[i], expected_hi[i], 1e-9 * std::fabs(c.c_N + c.c_1)) << i;
        }
    }
    EXPECT_EQ(DWQB_Outline_Value_Extremes(1, 0, 0, 1, 0, nullptr, nullptr), 1);
}

TEST(LineValues, ReadersRefuseMissingOutputs)
{
    ASSERT_EQ(Calculate(Channel(8, 20, 0.5, 0.5)), 0);
    DWQB_Line* line = DWQB_Find_Line(2);
    EXPECT_EQ(DWQB_Line_Shear_Flows(line, 0.0, 0, 0.0, nullptr), 0);
    EXPECT_EQ(DWQB_Line_Shear_Stresses(nullptr, 0.0, 0, 0.0, nullptr), 0);
    double out[5] = {7, 7, 7, 7, 7};
    EXPECT_EQ(DWQB_Line_Warping_Flow(nullptr, 0.0, 0, 0.0, 0.0, out), 0);
    EXPECT_EQ(DWQB_Line_Warping_Stress(nullptr, 0.0, out), 0);
    for (double v : out) EXPECT_EQ(v, 7.0);
    EXPECT_EQ(DWQB_Line_Shear_Stresses(line, 0.0, 0, 0.0, out), 1);
    // The stress of the web middle is the flow over the thickness.
    double flow[5];
    DWQB_Line_Shear_Flows(line, 0.0, 0, 0.0, flow);
    EXPECT_NEAR(out[1], flow[1] / 0.5, 1e-15);
    // Without a warping constant the warping stress is 0 everywhere.
    ASSERT_EQ(Calculate(Angle(10, 1)), 0);
    EXPECT_EQ(DWQB_Line_Warping_Stress(DWQB_Find_Line(1), 0.5, out), 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], 0.0) << i;
}

}  // namespace
