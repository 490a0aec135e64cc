// Plastic moduli of the eight directions against the stress-block oracle of
// sections made of rectangles: f_y on one side of the neutral axis, -f_y on
// the other, no normal force. The first kind of limit state keeps the neutral
// axis parallel to the moment axis (W_pl = integral |d - a| dA, a the
// equal-area line); the second also holds the moment about the other axis at
// 0, so the neutral axis turns until it vanishes. Then the line-model
// transfer of an unsymmetric section against Navier in its principal axes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "dwqb/dwqb_calc.h"
#include "dwqb/dwqb_linevalues.h"
#include "dwqb/dwqb_lmtables.h"
#include "dwqb/dwqb_plastic.h"
#include "dwqb/dwqb_shapes.h"
#include "dwqb/dwqb_tsg.h"
#include "dwqb_fixture.h"

namespace {

const double PI = 3.14159265358979323846;

struct Rect {
    double y0, y1, z0, z1;   // mm, plate-model axes
};

// The rectangles as cells of about 0.5 mm (midpoint rule), in cm.
struct Cells {
    std::vector<double> y, z, a;
};

Cells Cells_Of(const std::vector<Rect>& rects)
{
    Cells c;
    for (const Rect& r : rects) {
        const int ny = std::max(1, int((r.y1 - r.y0) / 0.5 + 0.5));
        const int nz = std::max(1, int((r.z1 - r.z0) / 0.5 + 0.5));
        const double dy = (r.y1 - r.y0) / ny, dz = (r.z1 - r.z0) / nz;
        for (int i = 0; i < ny; ++i)
            for (int j = 0; j < nz; ++j) {
                c.y.push_back(0.1 * (r.y0 + (i + 0.5) * dy));
                c.z.push_back(0.1 * (r.z0 + (j + 0.5) * dz));
                c.a.push_back(0.01 * dy * dz);
            }
    }
    return c;
}

// Stress block with the neutral axis at direction psi through the equal-area
// line: the moments about the axis at theta and about the axis normal to it.
void Stress_Block(const Cells& c, double psi, double theta, double* m_theta, double* m_normal)
{
    const size_t n = c.a.size();
    std::vector<double> d(n);
    std::vector<size_t> order(n);
    double total = 0;
    for (size_t i = 0; i < n; ++i) {
        d[i] = -c.y[i] * std::sin(psi) + c.z[i] * std::cos(psi);
        order[i] = i;
        total += c.a[i];
    }
    std::sort(order.begin(), order.end(), [&](size_t p, size_t q) { return d[p] < d[q]; });
    std::vector<double> sign(n, 1.0);
    double below = 0;
    for (size_t k = 0; k < n && below + c.a[order[k]] <= total / 2 + 1e-12; ++k) {
        below += c.a[order[k]];
        sign[order[k]] = -1.0;
    }
    double mt = 0, mn = 0;
    for (size_t i = 0; i < n; ++i) {
        mt += sign[i] * c.a[i] * (-c.y[i] * std::sin(theta) + c.z[i] * std::cos(theta));
        mn += sign[i] * c.a[i] * (c.y[i] * std::cos(theta) + c.z[i] * std::sin(theta));
    }
    *m_theta = std::fabs(mt);
    *m_normal = mn;
}

double Oracle_First_Kind(const Cells& c, double theta)
{
    double mt, mn;
    Stress_Block(c, theta, theta, &mt, &mn);
    return mt;
}

// The neutral axis nearest to theta whose stress block has no moment about
// the normal axis.
double Oracle_Second_Kind(const Cells& c, double theta)
{
    const int steps = 36;
    double best = -1, best_distance = 1e9;
    double prev_psi = theta - PI / 2 + 1e-3, mt, prev_mn;
    Stress_Block(c, prev_psi, theta, &mt, &prev_mn);
    for (int i = 1; i <= steps; ++i) {
        const double psi = theta - PI / 2 + 1e-3 + i * (PI - 2e-3) / steps;
        double mn;
        Stress_Block(c, psi, theta, &mt, &mn);
        if ((mn <= 0) != (prev_mn <= 0)) {
            double lo = prev_psi, hi = psi, mlo = prev_mn;
            for (int k = 0; k < 30; ++k) {
                const double mid = 0.5 * (lo + hi);
                double mm;
                Stress_Block(c, mid, theta, &mt, &mm);
                if ((mm <= 0) == (mlo <= 0)) {
                    lo = mid;
                    mlo = mm;
                } else {
                    hi = mid;
                }
            }
            double at, an;
            Stress_Block(c, 0.5 * (lo + hi), theta, &at, &an);
            if (std::fabs(0.5 * (lo + hi) - theta) < best_distance) {
                best_distance = std::fabs(0.5 * (lo + hi) - theta);
                best = at;
            }
        }
        prev_psi = psi;
        prev_mn = mn;
    }
    return best;
}

DWQB_Shape Welded(int type, double h, double t_w, double b, double t_f)
{
    DWQB_Shape s = {};
    s.type = type;
    s.h = h;
    s.t_w = t_w;
    s.b_fo = b;
    s.t_fo = t_f;
    s.b_fu = type == 4 ? b : 0;
    s.t_fu = type == 4 ? t_f : 0;
    return s;
}

struct Plastic_Case {
    const char*       name;
    DWQB_Shape        shape;
    std::vector<Rect> rects;
};

std::vector<Plastic_Case> Cases()
{
    const double h = 300, b = 200, tw = 10, tf = 20;
    const double hu = 200, bu = 80, twu = 6, tfu = 11;
    const double a = 100, t = 10;
    const double hr = 200, br = 100, twr = 8, tfr = 10;
    return {
        {"welded I", Welded(4, h, tw, b, tf),
         {{-b / 2, b / 2, 0, tf}, {-tw / 2, tw / 2, tf, h - tf}, {-b / 2, b / 2, h - tf, h}}},
        {"channel", Welded(12, hu, twu, bu, tfu),
         {{-bu / 2, bu / 2, 0, tfu},
          {bu / 2 - twu, bu / 2, tfu, hu - tfu},
          {-bu / 2, bu / 2, hu - tfu, hu}}},
        // Equal angle, sharp corners: the vertical leg at the largest y.
        {"angle", Welded(3, a, t, a, t), {{a / 2 - t, a / 2, 0, a - t}, {-a / 2, a / 2, a - t, a}}},
        {"rectangular hollow", Welded(8, hr, twr, br, tfr),
         {{-br / 2, br / 2, 0, tfr},
          {-br / 2, -br / 2 + twr, tfr, hr - tfr},
          {br / 2 - twr, br / 2, tfr, hr - tfr},
          {-br / 2, br / 2, hr - tfr, hr}}},
        // A flat bar beyond the aspect limit: W_pl = b h^2/4 about both axes.
        {"rectangle", Welded(1, 120, 20, 0, 0), {{-10, 10, 0, 120}}},
    };
}

// Blocks 0..3: axes 0, pi/2, alpha, alpha + pi/2 with the first kind of limit
// state; 4..7 the same axes with the second kind.
TEST(DirectionResults, EightDirectionsMatchTheStressBlock)
{
    for (const Plastic_Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Build_Section_Plate_Model(&c.shape, nullptr, nullptr, 0, 0, nullptr);
        ASSERT_EQ(DWQB_Calculate(), 0);
        const Cells cells = Cells_Of(c.rects);
        double A = 0;
        for (double x : cells.a) A += x;
        ASSERT_NEAR(DWQB_Section_Values.A, A, 1e-9 * A);
        DWQB_Direction_Result r[8];
        ASSERT_EQ(DWQB_Direction_Results(r), 1);
        const double alpha = DWQB_Section_Values.alpha;
        const double axes[4] = {0, PI / 2, alpha, alpha + PI / 2};
        for (int i = 0; i < 8; ++i) {
            const double theta = axes[i % 4];
            const double w = i < 4 ? Oracle_First_Kind(cells, theta)
                                   : Oracle_Second_Kind(cells, theta);
            EXPECT_NEAR(r[i].angle, theta, 1e-12) << i;
            EXPECT_NEAR(r[i].y0, DWQB_Section_Values.y_s, 1e-9) << i;
            EXPECT_NEAR(r[i].z0, DWQB_Section_Values.z_s, 1e-9) << i;
            EXPECT_NEAR(r[i].w_pl, w, 0.005 * w) << "block " << i;
        }
    }
}

// W_pl of the rectangle b h^2/4 through the section values of the plate
// model, with the switch on.
TEST(DirectionResults, RectangleThroughTheSectionValues)
{
    const DWQB_Shape bar = Welded(1, 120, 20, 0, 0);
    Build_Section_Plate_Model(&bar, nullptr, nullptr, 0, 0, nullptr);
    DWQB_Shape_Values v;
    ASSERT_EQ(DWQB_Plate_Model_Values(&bar, 0, DWQB_Calculate(), 1, &v), 0);
    EXPECT_NEAR(v.W_pl_y, 20.0 * 120 * 120 / 4, 0.005 * 20.0 * 120 * 120 / 4);
    EXPECT_NEAR(v.W_pl_z, 120.0 * 20 * 20 / 4, 0.005 * 120.0 * 20 * 20 / 4);
}

// The line model of the equal angle: every point's coefficients are those of
// sigma = N/A + M1 zeta/I_1 - M2 eta/I_2 in the principal axes the tables
// carry, with A and the moments integrated here from the two rectangles.
TEST(LineModelTransfer, AngleCoefficientsInItsPrincipalAxes)
{
    const Plastic_Case c = Cases()[2];
    Build_Section_Plate_Model(&c.shape, nullptr, nullptr, 0, 0, nullptr);
    ASSERT_EQ(DWQB_Calculate(), 0);
    ASSERT_EQ(DWQB_Store_Model_Line_Values(), 0);
    ASSERT_EQ(DWQB_Store_Model_Plate_Data(), 0);
    const Line_Model_Tables& m = Line_Model;
    ASSERT_EQ(m.line_count, 2);
    EXPECT_EQ(m.station_count, 22);
    EXPECT_EQ(m.point_count, 66);
    EXPECT_NEAR(std::fabs(m.alpha), PI / 4, 1e-9);
    EXPECT_NEAR(m.cos_alpha, std::cos(m.alpha), 1e-15);
    EXPECT_NEAR(m.sin_alpha, std::sin(m.alpha), 1e-15);
    // Exact integrals of the rectangles about the centroid (cm).
    double A = 0, Sy = 0, Sz = 0;
    for (const Rect& r : c.rects) {
        const double a = 0.01 * (r.y1 - r.y0) * (r.z1 - r.z0);
        A += a;
        Sy += a * 0.05 * (r.y0 + r.y1);
        Sz += a * 0.05 * (r.z0 + r.z1);
    }
    const double ys = Sy / A, zs = Sz / A;
    EXPECT_NEAR(m.y_s, ys, 1e-9);
    EXPECT_NEAR(m.z_s, zs, 1e-9);
    double Iyy = 0, Izz = 0, Iyz = 0;   // integrals of y'^2, z'^2, y'z'
    for (const Rect& r : c.rects) {
        const double y0 = 0.1 * r.y0 - ys, y1 = 0.1 * r.y1 - ys;
        const double z0 = 0.1 * r.z0 - zs, z1 = 0.1 * r.z1 - zs;
        Iyy += (y1 * y1 * y1 - y0 * y0 * y0) / 3 * (z1 - z0);
        Izz += (z1 * z1 * z1 - z0 * z0 * z0) / 3 * (y1 - y0);
        Iyz += (y1 * y1 - y0 * y0) / 2 * (z1 * z1 - z0 * z0) / 2;
    }
    const double ca = m.cos_alpha, sa = m.sin_alpha;
    // eta = y' cos + z' sin, zeta = z' cos - y' sin: the axes are principal.
    const double I_1 = Izz * ca * ca - 2 * Iyz * ca * sa + Iyy * sa * sa;   // int zeta^2
    const double I_2 = Iyy * ca * ca + 2 * Iyz * ca * sa + Izz * sa * sa;   // int eta^2
    const double I_12 = (Izz - Iyy) * ca * sa + Iyz * (ca * ca - sa * sa);
    EXPECT_NEAR(I_12, 0, 1e-9 * I_1);
    for (int i = 0; i < m.line_count; ++i)
        for (int k = 0; k < 11; ++k)
            for (int p = 0; p < 3; ++p) {
                const int j = 33 * i + 3 * k + p;
                const double y = m.point_y[j] - ys, z = m.point_z[j] - zs;
                const double eta = y * ca + z * sa, zeta = z * ca - y * sa;
                EXPECT_NEAR(m.coef_N[j], 1 / A, 1e-9 / A) << j;
                EXPECT_NEAR(m.coef_M1[j], zeta / I_1, 1e-9) << j;
                EXPECT_NEAR(m.coef_M2[j], -eta / I_2, 1e-9) << j;
                EXPECT_GT(m.point_thickness[j], 0.99) << j;
                EXPECT_LT(m.point_thickness[j], 1.01) << j;
            }
    // Stations at equal steps: the midline points advance evenly along the
    // chord; the face points lie t/2 either side of the midline (the faces
    // may run over a range of their own: at the heel one face ends at the
    // other leg, the other runs round it).
    for (int i = 0; i < 2; ++i) {
        const int j0 = 33 * i, j10 = 33 * i + 30;
        const double L = std::hypot(m.point_y[j10] - m.point_y[j0], m.point_z[j10] - m.point_z[j0]);
        ASSERT_GT(L, 0);
        const double e_y = (m.point_y[j10] - m.point_y[j0]) / L;
        const double e_z = (m.point_z[j10] - m.point_z[j0]) / L;
        for (int k = 0; k < 11; ++k) {
            const int j = 33 * i + 3 * k;
            EXPECT_NEAR(m.point_y[j], m.point_y[j0] + 0.1 * k * L * e_y, 1e-9) << j;
            EXPECT_NEAR(m.point_z[j], m.point_z[j0] + 0.1 * k * L * e_z, 1e-9) << j;
            for (int p = 1; p < 3; ++p) {
                const double across = (m.point_z[j + p] - m.point_z[j]) * e_y -
                                      (m.point_y[j + p] - m.point_y[j]) * e_z;
                EXPECT_NEAR(across, p == 1 ? 0.5 : -0.5, 1e-9) << j << " " << p;
            }
        }
    }
    // Both legs are outstands supported at the heel, where each line ends:
    // plate type 0, and the chain's far end is station 10 of the line.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(m.plate_type[i], PLATE_OUTSTAND_FREE_START) << i;
        EXPECT_GT(m.ct_ratio[i], 8.0) << i;
        EXPECT_LE(m.ct_ratio[i], 10.0) << i;
    }
}

// An arc of half opening angle 0.3 rad is split into
// floor(0.3 * 16/pi + 0.5) = 2 pieces; a straight line gets none. The pieces
// share the row's area and flows equally and their centroids average to the
// row's.
TEST(PartialForceTable, ArcPiecesOfAnOpenArc)
{
    const double phi = 0.3, R = 5.0 / std::sin(phi);
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}, {3, 10, 6}},
                    {{1, 1, 2, 0.4, R * (1 - std::cos(phi))}, {2, 2, 3, 0.4, 0}});
    DWQB_Model.header.flags = DWQB_FLAG_OUTLINE;
    ASSERT_EQ(DWQB_Calculate(), 0);
    ASSERT_NEAR(std::fabs(DWQB_Find_Line(1)->geometry.half_angle), phi, 1e-9);
    DWQB_TSG_Table* t = nullptr;
    ASSERT_EQ(DWQB_Build_TSG_Lines(&t, 0), 1);
    ASSERT_EQ(t->row_count, 2);
    DWQB_Sort_TSG_Lines(t);
    const DWQB_TSG_Line& arc = t->rows[0];
    EXPECT_EQ(t->rows[1].pieces, nullptr);
    ASSERT_NE(arc.pieces, nullptr);
    ASSERT_EQ(arc.pieces->row_count, 2);
    double a = 0, ay = 0, az = 0;
    for (int j = 0; j < 2; ++j) {
        const DWQB_TSG_Line& p = arc.pieces->rows[j];
        EXPECT_EQ(p.line_id, 1);
        EXPECT_NEAR(p.area, arc.area / 2, 1e-12);
        EXPECT_NEAR(p.length, arc.length / 2, 1e-12);
        EXPECT_NEAR(p.v_zz, arc.v_zz / 2, 1e-12);
        EXPECT_NEAR(p.inv_area, 2 * arc.inv_area, 1e-12);
        EXPECT_EQ(p.t_share, 0);
        EXPECT_NEAR(std::fabs(p.direction - arc.direction), phi / 2, 1e-12);
        a += p.area;
        ay += p.area * p.y_c;
        az += p.area * p.z_c;
    }
    // The pieces' centroids come from the midline: together they give the
    // centroid of a circular arc, R sin(phi)/phi from its centre, which lies
    // R cos(phi) beyond the chord.
    EXPECT_NEAR(ay / a, 5.0, 1e-9);
    EXPECT_NEAR(std::fabs(az / a), R * std::sin(phi) / phi - R * std::cos(phi), 1e-6);
    // The shear parts add up to the unit forces (a residual up to 1e-5 is
    // left uncorrected).
    EXPECT_NEAR(t->sum_v_yy, 1.0, 1e-5);
    EXPECT_NEAR(t->sum_v_zz, 1.0, 1e-5);
    EXPECT_NEAR(t->sum_v_yz, 0.0, 1e-5);
    EXPECT_NEAR(t->sum_v_zy, 0.0, 1e-5);
    DWQB_Free_TSG_Lines(t);
}

}  // namespace

namespace {

// A dimension that is not a number never yields section values reported as
// a success.
TEST(DirectionResults, NotANumberIsAFailure)
{
    DWQB_Shape s = Welded(8, 200, 8, 100, 10);
    s.h = std::nan("");
    Build_Section_Plate_Model(&s, nullptr, nullptr, 0, 0, nullptr);
    const int code = DWQB_Calculate();
    DWQB_Shape_Values v;
    EXPECT_NE(DWQB_Plate_Model_Values(&s, 0, code, 1, &v), 0);
    EXPECT_EQ(v.W_pl_y, 0);
}

}  // namespace
