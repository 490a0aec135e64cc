// Eccentric bolt group: centroid and polar moment, bolt forces against hand
// calculation (shear share V/n plus M'·r/I_p), and the moment a group cannot carry.
#include "connections/boltgroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ktools/koliwrt.h"
#include "support/kx_test_support.h"

namespace {

using kxtest::Contents;

// 2 x 3 group: two columns y = ±50 mm, three rows z = -70, 0, 70 mm.
const double Y6[] = {-50, 50, -50, 50, -50, 50};
const double Z6[] = {-70, -70, 0, 0, 70, 70};
// Four bolts at (±40, ±40) mm.
const double Y4[] = {-40, 40, -40, 40};
const double Z4[] = {-40, -40, 40, 40};

TEST(BoltGroupPolarMoment, SumsOfSquaresAboutEachReference)
{
    double ys, zs, a, sz, sy, ip;
    Bolt_Group_Polar_Moment(6, Y6, Z6, nullptr, &ys, &zs, &a, &sz, &sy, &ip, 0, 0, 0);
    EXPECT_DOUBLE_EQ(a, 6.0);
    EXPECT_NEAR(ys, 0.0, 1e-12);
    EXPECT_NEAR(zs, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(sy, 6 * 50.0 * 50.0);            // 15 000 mm²
    EXPECT_DOUBLE_EQ(sz, 4 * 70.0 * 70.0);            // 19 600 mm²
    EXPECT_DOUBLE_EQ(ip, 15000.0 + 19600.0);

    // About (y_0, z_0) = (50, 0): parallel axes, S_y = Σ(y - 50)² = 3·100² = 30 000.
    Bolt_Group_Polar_Moment(6, Y6, Z6, nullptr, nullptr, nullptr, nullptr, &sz, &sy, &ip, 2,
                            50, 0);
    EXPECT_DOUBLE_EQ(sy, 30000.0);
    EXPECT_DOUBLE_EQ(sz, 19600.0);

    // Factors 0.5 and 1.0: centroid at 1/3 and 2/3 weights.
    const double y2[] = {0, 90}, z2[] = {0, 0}, f2[] = {0.5, 1.0};
    Bolt_Group_Polar_Moment(2, y2, z2, f2, &ys, &zs, &a, &sz, &sy, &ip, 0, 0, 0);
    EXPECT_DOUBLE_EQ(a, 1.5);
    EXPECT_DOUBLE_EQ(ys, 60.0);
    EXPECT_DOUBLE_EQ(sy, 0.5 * 60 * 60 + 1.0 * 30 * 30);

    // No bolt: all zero.
    ys = zs = a = sz = sy = ip = 7;
    Bolt_Group_Polar_Moment(0, Y6, Z6, nullptr, &ys, &zs, &a, &sz, &sy, &ip, 0, 0, 0);
    EXPECT_EQ(ys + zs + a + sz + sy + ip, 0.0);
}

struct Force_Case {
    const char* name;
    double v_y, v_z, m_x, y_0, z_0;
    int mode;
    double expected_max;   // N, by hand
};

// Hand values for the 2 x 3 group (I_p = 34 600 mm²); corner bolt r = (50, 70).
const Force_Case CASES[] = {
    {"pure shear", 0, 60000, 0, 0, 0, 0, 10000.0},
    // M = 10 kNm: corner T_y = M·70/I, T_z = M·50/I.
    {"pure moment", 0, 0, 1e7, 0, 0, 0, 1e7 * std::sqrt(70.0 * 70 + 50.0 * 50) / 34600.0},
    // V_z = 60 kN at e = 100 mm: M' = 6e6; worst corner on the far side y = +50:
    // T_z = 10 000 + 6e6·50/34 600, T_y = 6e6·70/34 600.
    {"eccentric shear", 0, 60000, 0, 100, 0, 0,
     std::hypot(10000.0 + 6e6 * 50 / 34600.0, 6e6 * 70 / 34600.0)},
    // mode 1: only S_y = 15 000, forces from the moment only in z.
    {"mode S_y", 0, 0, 1e7, 0, 0, 1, 1e7 * 50 / 15000.0},
    // mode 2: only S_z = 19 600, forces only in y.
    {"mode S_z", 0, 0, 1e7, 0, 0, 2, 1e7 * 70 / 19600.0},
};

TEST(BoltGroupForces, WorstBoltOfTwoByThreeGroupByHand)
{
    for (const Force_Case& c : CASES) {
        double rest = 1;
        const double t = Print_Bolt_Group_Forces(6, Y6, Z6, nullptr, c.v_y, c.v_z, c.m_x,
                                                 c.y_0, c.z_0, -1, c.mode, nullptr, nullptr,
                                                 &rest, nullptr, 2);
        EXPECT_NEAR(t, c.expected_max, 1e-6 * c.expected_max) << c.name;
        EXPECT_EQ(rest, 0.0) << c.name;
    }
}

TEST(BoltGroupForces, SingleBoltComponentsAndSigns)
{
    // M = +10 kNm about the centroid of the four-bolt group: bolt 4 at (40, 40)
    // gets T_y = -M·40/I, T_z = +M·40/I with I = 12 800 mm².
    double ty = 0, tz = 0, rest = 1;
    const double t = Print_Bolt_Group_Forces(4, Y4, Z4, nullptr, 0, 0, 1e7, 0, 0, 3, 0, &ty,
                                             &tz, &rest, nullptr, 2);
    EXPECT_DOUBLE_EQ(ty, -31250.0);
    EXPECT_DOUBLE_EQ(tz, 31250.0);
    EXPECT_DOUBLE_EQ(t, std::hypot(31250.0, 31250.0));
    // Without both outputs the bolt index is ignored: the largest force.
    EXPECT_DOUBLE_EQ(Print_Bolt_Group_Forces(4, Y4, Z4, nullptr, 0, 1e5, 0, 0, 0, 3, 0, &ty,
                                             nullptr, nullptr, nullptr, 0),
                     25000.0);
}

TEST(BoltGroupForces, NegligibleLoadsOrNoBoltsGiveZeroAndNoLine)
{
    FILE* out = tmpfile();
    ASSERT_NE(out, nullptr);
    Para_Reset();
    double ty = 5, tz = 5, rest = 5;
    EXPECT_EQ(Print_Bolt_Group_Forces(4, Y4, Z4, nullptr, 0.0005, 0, -0.0005, 0, 0, 0, 0, &ty,
                                      &tz, &rest, out, 2),
              0.0);
    EXPECT_EQ(ty + tz + rest, 0.0);
    EXPECT_EQ(Print_Bolt_Group_Forces(0, Y4, Z4, nullptr, 1e5, 0, 0, 0, 0, -1, 0, nullptr,
                                      nullptr, nullptr, out, 2),
              0.0);
    Para_EndText(out);
    EXPECT_EQ(Contents(out), "");
    fclose(out);
}

// The moment a group cannot carry is the moment about its centroid, with its
// sign, never the difference M_x - M' (which is zero when the whole applied
// moment is dropped).
TEST(BoltGroupForces, MomentNotCarriedIsReportedWithItsSign)
{
    const double y1[] = {0}, z1[] = {0};
    struct {
        const char* name;
        int n;
        const double* y;
        const double* z;
        double v_z, m_x, y_0;
        double rest;
    } rows[] = {
        {"applied moment on one bolt", 1, y1, z1, 0, 5e6, 0, 5e6},
        {"negative applied moment", 1, y1, z1, 0, -5e6, 0, -5e6},
        {"eccentric shear on one bolt", 1, y1, z1, 10000, 0, 100, 1e6},
        {"moment and eccentricity", 1, y1, z1, 10000, -3e6, 100, -2e6},
    };
    for (const auto& r : rows) {
        double rest = 0;
        const double t = Print_Bolt_Group_Forces(r.n, r.y, r.z, nullptr, 0, r.v_z, r.m_x, r.y_0,
                                                 0, -1, 0, nullptr, nullptr, &rest, nullptr, 2);
        EXPECT_DOUBLE_EQ(rest, r.rest) << r.name;
        EXPECT_DOUBLE_EQ(t, std::fabs(r.v_z)) << r.name;
    }
    // Bolts on one line in z, mode 1 (only S_y, which is zero): the moment is lost.
    const double yl[] = {0, 0, 0}, zl[] = {-50, 0, 50};
    double rest = 0;
    Print_Bolt_Group_Forces(3, yl, zl, nullptr, 0, 0, 4e6, 0, 0, -1, 1, nullptr, nullptr, &rest,
                            nullptr, 0);
    EXPECT_DOUBLE_EQ(rest, 4e6);
}

TEST(BoltGroupPrint, LinesOfTheGroupAndOfTheLostMoment)
{
    FILE* out = tmpfile();
    ASSERT_NE(out, nullptr);
    Para_Reset();
    Print_Bolt_Group_Forces(4, Y4, Z4, nullptr, 0, 100000, 0, 0, 0, -1, 0, nullptr, nullptr,
                            nullptr, out, 1);
    const double y1[] = {0}, z1[] = {0};
    Print_Bolt_Group_Forces(1, y1, z1, nullptr, 0, 10000, 0, 100, 0, 0, 0, nullptr, nullptr,
                            nullptr, out, 0);
    double ty, tz;
    Print_Bolt_Group_Forces(4, Y4, Z4, nullptr, 0, 0, 1e7, 0, 0, 1, 0, &ty, &tz, nullptr, out, 0);
    Para_EndText(out);
    const std::string text = Contents(out);
    fclose(out);
    for (const char* expected : {
             "polares Trägheitsmoment I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = 128.00 cm²",
             "Schnittgrößen im Schwerpunkt  V╬\\y╬r' = 0.0 kN,  V╬\\z╬r' = 100.0 kN,  M╬\\x╬r' = 0.00 kNm",
             "Maximale Beanspruchung  max T╬\\i╬r = T╬\\1╬r = 25.00 kN  bei 4 Schrauben",
             "Das Exzentrizitätsmoment M' = 1.00 kNm kann nicht aufgenommen werden",
             "Punkt 2: ╬ty╬\\2╬r' = 40.0 mm ╬tz╬\\2╬r' = -40.0 mm ╬tT╬\\y,2╬r = 31.25 kN ╬tT╬\\z,2╬r = 31.25 kN ╬tT╬\\2╬r = 44.19 kN",
         })
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// The record of the group without a print list: the values the head of the
// list shows (centroid, A', I_p', M' about the centroid) and the decisive
// bolt. 2 x 3 group, V_z = 60 kN acting 100 mm beside the centroid: I_p' =
// 6 50² + 4 70² = 34 600 mm², M' = 60 kN 100 mm = 6 kNm; the corner bolt
// (50, -70): T_z = 10 + 6000 50/34 600 = 18.67 kN, T_y = 6000 70/34 600 =
// 12.14 kN (polar moment method, hand calculation of examples/weldlist).
TEST(BoltGroupForces, RecordOfTheGroupWithoutAPrintList)
{
    Bolt_Group_Forces_Result r;
    const double t = Bolt_Group_Forces_of(6, Y6, Z6, nullptr, 0, 60e3, 0, 100, 0, -1, 0, &r);
    EXPECT_EQ(r.loaded, 1);
    EXPECT_NEAR(r.y_s, 0, 1e-12);
    EXPECT_NEAR(r.z_s, 0, 1e-12);
    EXPECT_DOUBLE_EQ(r.a_sum, 6);
    EXPECT_NEAR(r.inertia, 34600, 1e-9);
    EXPECT_NEAR(r.m_c, 6e6, 1e-6);
    const double t_z = 10e3 + 6e6 * 50 / 34600, t_y = 6e6 * 70 / 34600;
    EXPECT_EQ(r.i_max, 1);
    EXPECT_NEAR(r.t_max, std::hypot(t_y, t_z), 1e-6);   // 22.27 kN
    EXPECT_NEAR(t, r.t_max, 1e-12);
    EXPECT_EQ(r.moment_lost, 0);
    // Mode 1 takes S_y = 6 50² = 15 000 mm² alone; the moment gives forces in z only.
    Bolt_Group_Forces_of(6, Y6, Z6, nullptr, 0, 60e3, 0, 100, 0, 1, 1, &r);
    EXPECT_NEAR(r.inertia, 15000, 1e-9);
    EXPECT_EQ(r.found, 1);
    EXPECT_NEAR(r.ty_k, 0, 1e-9);
    EXPECT_NEAR(r.tz_k, 10e3 + 6e6 * 50 / 15000, 1e-6);
    // No load: nothing to share.
    EXPECT_EQ(Bolt_Group_Forces_of(6, Y6, Z6, nullptr, 0, 0, 0, 100, 0, -1, 0, &r), 0.0);
    EXPECT_EQ(r.loaded, 0);
}

}  // namespace
