// Section properties from integral records, the edge kernels, the walkers of
// the result tree, the cell-equation solvers and the section summary.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "dwqb/dwqb_calc.h"
#include "dwqb/dwqb_props.h"
#include "dwqb/dwqb_summary.h"
#include "dwqb/dwqb_tree.h"
#include "dwqb_sections.h"

namespace {

using namespace dwqbtest;

// Nothing has been calculated in outline mode yet: the check runs in a
// process of its own (the threadsafe style starts the program anew), since the
// engine keeps the last section's results for the whole run and the cases run
// in any order. The exit code names the first check that fails.
static int _Empty_Summary_Code(void)
{
    DWQB_Section_Summary s;
    s.A = 5.0;
    if (DWQB_Get_Section_Summary(&s) != 0) return 1;
    if (s.A != 0.0 || s.part_count != 0) return 2;
    if (DWQB_Get_Section_Summary(nullptr) != 0) return 3;
    return 0;
}

TEST(Summary, IsEmptyBeforeTheFirstOutlineCalculation)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(_Empty_Summary_Code()), testing::ExitedWithCode(0), "");
}

TEST(EdgeKernels, IntegrateTheTriangleWithTheOrigin)
{
    // Over the triangle (0,0), (1,0), (0,1): int y3 = 1/20, y2 z = 1/60, y2 = 1/12.
    EXPECT_NEAR(_Edge_Moment_Y3(1, 0, 0, 1), 1.0 / 20, 1e-15);
    EXPECT_NEAR(_Edge_Moment_Y2Z(1, 1, 0, 0, 1), 1.0 / 60, 1e-15);
    EXPECT_NEAR(_Edge_Moment_Y2Z(0, 1, 0, 0, 1), 1.0 / 12, 1e-15);
    // Reversed, the edge runs clockwise about the origin.
    EXPECT_NEAR(_Edge_Moment_Y3(0, 1, 1, 0), -1.0 / 20, 1e-15);
    // The closed form of the description: int y3 = 0.4 A y_m (y_m^2 + f^2).
    double y1 = 2, z1 = -1, y2 = 5, z2 = 3;
    double A = (y1 * z2 - y2 * z1) / 2, ym = (y1 + y2) / 2, f = (y2 - y1) / 2;
    EXPECT_NEAR(_Edge_Moment_Y3(y1, z1, y2, z2), 0.4 * A * ym * (ym * ym + f * f), 1e-12);
}

// An integral record of a polygon, edge by edge.
DWQB_Part Polygon_Record(const std::vector<Point>& p)
{
    DWQB_Part rec = {};
    int started = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        _Add_Outline_Edge_Integrals(&rec, &started, a.y, a.z, b.y, b.z);
    }
    return rec;
}

TEST(SectionProperties, TeeHasItsWagnerTerm)
{
    // A tee: flange 12 x 2 on top of a web 2 x 10, counter-clockwise.
    std::vector<Point> tee = {{-1, 0}, {1, 0},   {1, 10},  {6, 10},
                              {6, 12},  {-6, 12}, {-6, 10}, {-1, 10}};
    DWQB_Part rec = Polygon_Record(tee);
    DWQB_Section_Properties p;
    _Calc_Section_Properties(nullptr, &rec, &p);
    EXPECT_NEAR(p.A, 44.0, 1e-12);
    EXPECT_NEAR(p.y_s, 0.0, 1e-12);
    double z_s = (20 * 5 + 24 * 11) / 44.0;
    EXPECT_NEAR(p.z_s, z_s, 1e-12);
    // int zeta (eta^2 + zeta^2) dA of the two rectangles about the centroid.
    auto rect = [&](double y0, double y1, double z0, double z1) {
        double a = z0 - z_s, b = z1 - z_s;
        double dz = (b * b - a * a) / 2, dz3 = (std::pow(b, 4) - std::pow(a, 4)) / 4;
        double y2 = (y1 * y1 * y1 - y0 * y0 * y0) / 3;
        return y2 * dz + (y1 - y0) * dz3;
    };
    double T_z = rect(-1, 1, 0, 10) + rect(-6, 6, 10, 12);
    EXPECT_NEAR(p.r_2, T_z / p.I_1, 1e-9);
    EXPECT_NEAR(p.r_1, 0.0, 1e-9);
    EXPECT_NEAR(p.e_z_max, 12 - z_s, 1e-12);
    EXPECT_NEAR(p.W_y_max, p.I_y / (12 - z_s), 1e-9);
    EXPECT_EQ(p.W_My_max, 0.0);   // no part: no outline walk
    // Clockwise, the integrals change sign: the area is negative, the moments
    // are those about the origin.
    std::vector<Point> cw(tee.rbegin(), tee.rend());
    DWQB_Part back = Polygon_Record(cw);
    _Calc_Section_Properties(nullptr, &back, &p);
    EXPECT_NEAR(p.A, -44.0, 1e-12);
    EXPECT_EQ(p.y_s, 0.0);
    EXPECT_NEAR(p.I_y, back.outline_int[5], 1e-12);
    _Calc_Section_Properties(nullptr, &rec, nullptr);
}

TEST(SectionProperties, PrincipalAnglesStayWithinAQuarter)
{
    struct Case {
        double I_y, I_z, I_yz;
    } cases[] = {{1, 3, 0.5}, {3, 1, 0.5}, {2, 2, 1}, {2, 2, -1}, {1, 3, -0.5}, {5, 1, 0}};
    for (const Case& c : cases) {
        double alpha, I_1, I_2;
        DWQB_Principal_Axes(c.I_y, c.I_z, c.I_yz, &alpha, &I_1, &I_2);
        EXPECT_LE(std::fabs(alpha), PI / 4 + 1e-15) << c.I_y << " " << c.I_z << " " << c.I_yz;
        double co = std::cos(alpha), s = std::sin(alpha);
        EXPECT_NEAR(I_1, c.I_y * co * co + c.I_z * s * s - 2 * c.I_yz * s * co, 1e-12);
        EXPECT_NEAR(I_2, c.I_y * s * s + c.I_z * co * co + 2 * c.I_yz * s * co, 1e-12);
        EXPECT_NEAR(c.I_yz * (co * co - s * s) + (c.I_y - c.I_z) * s * co, 0.0, 1e-12);
    }
    // A product within 1e-6 of the sum gives alpha = 0 without turning.
    double alpha = 1, I_1, I_2;
    DWQB_Principal_Axes(1, 5, 1e-9, &alpha, &I_1, &I_2);
    EXPECT_EQ(alpha, 0.0);
    EXPECT_EQ(I_1, 1.0);
    // Equal moments: exactly a quarter, with the sign of the product.
    DWQB_Principal_Axes(2, 2, 1, &alpha, &I_1, &I_2);
    EXPECT_NEAR(alpha, -PI / 4, 1e-15);
    EXPECT_NEAR(I_1, 3.0, 1e-12);
}

TEST(SectionProperties, OutlineWalkGivesTheExtremeFibres)
{
    ASSERT_EQ(Calculate(Rectangle(10, 2)), 0);
    const DWQB_Section_Properties* p = DWQB_Model.properties;
    EXPECT_NEAR(p->W_My_max, 10 * 4 / 6.0, 1e-9);
    EXPECT_NEAR(p->W_My_min, -10 * 4 / 6.0, 1e-9);
    EXPECT_NEAR(p->W_Mz_max, 2 * 100 / 6.0, 1e-9);
    EXPECT_NEAR(p->zeta_max, 1.0, 1e-12);
    EXPECT_NEAR(p->eta_min, -5.0, 1e-12);
    // The principal block of the midline: the chord without its thickness.
    EXPECT_NEAR(DWQB_Model.principal->I_z, 2 * 1000 / 12.0, 1e-9);
    EXPECT_NEAR(DWQB_Model.principal->I_y, 0.0, 1e-12);
}

TEST(SectionProperties, ShearConstantsRecordReportsItsEdges)
{
    DWQB_Shear_Constants_Record rec = {};
    const double sq[5][2] = {{0, 0}, {2, 0}, {2, 3}, {0, 3}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Apply_Init_Line_Shear_Constants(sq[i][0], sq[i][1], sq[i + 1][0], sq[i + 1][1],
                                                  0, 1, &rec), 1);
    EXPECT_EQ(rec.started, 1);
    EXPECT_NEAR(rec.sums[0], 6.0, 1e-12);
    EXPECT_NEAR(rec.sums[1], 6.0, 1e-12);
    EXPECT_NEAR(rec.sums[2], 9.0, 1e-12);
}

// ---- walkers and solvers --------------------------------------------------------

struct Trace {
    std::vector<int> events;   // 1 enter part, 2 child, 3 entry, 4 leave, 5 root in, 6 root out
    int stop_at = -1;
    int leave_result = 1;
};

int Enter(DWQB_Part*, void* u)
{
    Trace* t = (Trace*)u;
    t->events.push_back(1);
    return (int)t->events.size() != t->stop_at;
}
int Child(void* object, int type, void* u)
{
    Trace* t = (Trace*)u;
    t->events.push_back(object && type == DWQB_RESULT_LINE ? 2 : -2);
    return (int)t->events.size() != t->stop_at;
}
int Entry(DWQB_Shear_Entry* e, void* u)
{
    Trace* t = (Trace*)u;
    t->events.push_back(e && e->line ? 3 : -3);
    return (int)t->events.size() != t->stop_at;
}
int Leave(DWQB_Part*, void* u)
{
    Trace* t = (Trace*)u;
    t->events.push_back(4);
    return t->leave_result;
}
int Root_In(DWQB_Part*, void* u)
{
    ((Trace*)u)->events.push_back(5);
    return 1;
}
int Root_Out(DWQB_Part*, void* u)
{
    ((Trace*)u)->events.push_back(6);
    return 7;
}

DWQB_Walk Full_Walk(Trace* t)
{
    DWQB_Walk w = {Root_In, Enter, Child, Entry, Leave, Root_Out, t, t, t, t};
    return w;
}

TEST(Walkers, VisitInOrderAndStopAtAZero)
{
    ASSERT_EQ(Calculate(Channel(8, 20, 0.5, 0.5)), 0);
    DWQB_Part* part = DWQB_Model.root->children[0];
    Trace t;
    DWQB_Walk w = Full_Walk(&t);
    EXPECT_EQ(_Walk_Part(part, &w), 1);
    EXPECT_EQ(t.events, (std::vector<int>{1, 2, 2, 2, 3, 3, 3, 4}));
    t = Trace();
    t.leave_result = 5;
    EXPECT_EQ(_Walk_Part(part, &w), 1);   // made 0/1
    t = Trace();
    t.stop_at = 3;
    EXPECT_EQ(_Walk_Part(part, &w), 0);
    EXPECT_EQ(t.events.size(), 3u);
    EXPECT_EQ(_Walk_Part(nullptr, &w), 0);
    EXPECT_EQ(_Walk_Part(DWQB_Model.root->children[0]->children[0], &w), 0);
    t = Trace();
    EXPECT_EQ(_Walk_Result_Tree(&w), 7);
    EXPECT_EQ(t.events.front(), 5);
    EXPECT_EQ(t.events.back(), 6);
    // Only root operations: the parts are not walked.
    t = Trace();
    DWQB_Walk roots = {Root_In, nullptr, nullptr, nullptr, nullptr, nullptr, &t, &t, &t, &t};
    EXPECT_EQ(_Walk_Result_Tree(&roots), 1);
    EXPECT_EQ(t.events, (std::vector<int>{5}));
    // A root child that is no part stops the walk.
    DWQB_Part* saved = DWQB_Model.root->children[0];
    DWQB_Model.root->children[0] = saved->children[0];
    t = Trace();
    EXPECT_EQ(_Walk_Result_Tree(&w), 0);
    DWQB_Model.root->children[0] = saved;
}

int Count_Cell(DWQB_Line*, int, void* u)
{
    ++*(int*)u;
    return 1;
}

TEST(Walkers, EveryClosedCellIsVisitedOnce)
{
    // A tube with a fin inside its cell: the fin faces the same cell on both sides.
    Section s = {{{1, 0, 0}, {2, 10, 0}, {3, 10, 10}, {4, 0, 10}, {5, 5, 5}},
                 {{1, 1, 2, 0.5, 0}, {2, 2, 3, 0.5, 0}, {3, 3, 4, 0.5, 0}, {4, 4, 1, 0.5, 0},
                  {5, 1, 5, 0.5, 0}}};
    ASSERT_EQ(Calculate(s), 0);
    int cells = 0;
    DWQB_Cell_Walk w = {Count_Cell, nullptr, nullptr, &cells};
    EXPECT_EQ(_Walk_Part_Cells(DWQB_Model.root->children[0], &w), 1);
    EXPECT_EQ(cells, 1);
    // The fin carries no St. Venant flow; the cell has Bredt's.
    EXPECT_NEAR(DWQB_Find_Line(5)->result->psi, 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(DWQB_Find_Line(1)->result->psi), 2 * 100 / (40 / 0.5), 1e-9);
    EXPECT_EQ(_Walk_Part_Cells(nullptr, &w), 0);
}

TEST(Solvers, EliminateWithoutPivoting)
{
    // A symmetric positive definite system with a known solution.
    double M[9] = {4, 1, 0, 1, 3, -1, 0, -1, 2};
    const double x[3] = {1, -2, 3};
    double V1[3], V2[3], V3[3];
    for (int i = 0; i < 3; ++i) {
        V1[i] = M[3 * i] * x[0] + M[3 * i + 1] * x[1] + M[3 * i + 2] * x[2];
        V2[i] = 2 * V1[i];
        V3[i] = -V1[i];
    }
    double Mc[9];
    std::copy(M, M + 9, Mc);
    _Solve_Cell_Equations_3(Mc, V1, V2, V3, 3, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(V1[i], x[i], 1e-14);
        EXPECT_NEAR(V2[i], 2 * x[i], 1e-14);
        EXPECT_NEAR(V3[i], -x[i], 1e-14);
    }
    // Any other count of columns solves the first only.
    double V[3] = {4, 1, 2}, W[3] = {9, 9, 9};
    std::copy(M, M + 9, Mc);
    _Solve_Cell_Equations_3(Mc, V, W, W, 3, 1);
    EXPECT_EQ(W[0], 9.0);
    // A zero diagonal leaves its unknown 0 and the others solved.
    double Z[4] = {2, 0, 0, 0}, R[2] = {4, 5};
    _Solve_Cell_Equations(Z, R, 2);
    EXPECT_EQ(R[0], 2.0);
    EXPECT_EQ(R[1], 0.0);
}

// ---- summary ----------------------------------------------------------------------

TEST(Summary, CollectsTheValuesOfTheSection)
{
    const double b = 20.0, h = 30.0, t_f = 1.2, t_w = 0.8;
    ASSERT_EQ(Calculate(I_Section(b, h, t_f, t_w)), 0);
    DWQB_Section_Summary s;
    ASSERT_EQ(DWQB_Get_Section_Summary(&s), 1);
    EXPECT_EQ(s.part_count, 1);
    EXPECT_EQ(s.cell_count, 0);
    EXPECT_EQ(s.A, DWQB_Section_Values.A);
    EXPECT_EQ(s.I_T, DWQB_Section_Values.I_T);
    EXPECT_NEAR(s.width_y, b, 1e-9);
    EXPECT_NEAR(s.width_z, h + t_f, 1e-9);
    EXPECT_NEAR(s.i_y, std::sqrt(s.I_y / s.A), 1e-12);
    EXPECT_EQ(s.W_y, std::fmin(s.W_y_max, s.W_y_min));
    // Shear centre at the centroid: I_M = I_p and the Wagner terms are r.
    EXPECT_NEAR(s.I_M, s.I_p, 1e-9 * s.I_p);
    EXPECT_NEAR(s.beta_1, DWQB_Model.properties->r_1, 1e-9);
    EXPECT_NEAR(s.beta_2, DWQB_Model.properties->r_2, 1e-9);
    EXPECT_NEAR(s.W_w, s.I_w / (b * h / 4), 1e-9 * s.W_w);
    EXPECT_NEAR(s.total_length, s.outer_length + s.inner_length, 1e-12);
    EXPECT_EQ(s.inner_length, 0.0);
    // Shear areas: A over the shear-deformation integrals.
    EXPECT_NEAR(s.A_v1, s.A / s.k_1, 1e-12);
    EXPECT_GT(s.k_1, 1.0);
    // A tube has its outline inside the cell.
    ASSERT_EQ(Calculate(Square_Tube(10, 0.5)), 0);
    ASSERT_EQ(DWQB_Get_Section_Summary(&s), 1);
    EXPECT_NEAR(s.inner_length, 4 * 9.5, 1e-9);
    EXPECT_NEAR(s.outer_length, 4 * 10.5, 1e-9);
    // A warping extreme of 0 is copied into its modulus.
    ASSERT_EQ(Calculate(Angle(10, 1)), 0);
    ASSERT_EQ(DWQB_Get_Section_Summary(&s), 1);
    EXPECT_EQ(s.W_w_min, s.omega_min == 0.0 ? 0.0 : std::fabs(s.I_w / s.omega_min));
}

TEST(Summary, TinyAreaHasNoRadiiOfGyration)
{
    ASSERT_EQ(Calculate(Rectangle(0.02, 0.04)), 0);
    DWQB_Section_Summary s;
    ASSERT_EQ(DWQB_Get_Section_Summary(&s), 1);
    EXPECT_LE(s.A, 0.001);
    EXPECT_EQ(s.i_y, 0.0);
    EXPECT_EQ(s.i_1, 0.0);
    EXPECT_EQ(s.i_M, 0.0);
}

}  // namespace
