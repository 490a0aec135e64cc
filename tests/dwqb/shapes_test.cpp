// Section values of the profile types through their plate models, against
// published tables of rolled sections and the closed forms of thin-walled
// theory; point stresses against Navier; the triangulated outline against
// the section area.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dwqb/dwqb_calc.h"
#include "dwqb/dwqb_hooks.h"
#include "dwqb/dwqb_linevalues.h"
#include "dwqb/dwqb_lmtables.h"
#include "dwqb/dwqb_tsg.h"
#include "dwqb/dwqb_plastic.h"
#include "dwqb/dwqb_point.h"
#include "dwqb/dwqb_shapes.h"
#include "dwqb/dwqb_tri.h"
#include "dwqb_sections.h"

namespace {

const double PI = 3.14159265358979323846;

// A rolled I or H section: fillets r at the four web-flange corners.
DWQB_Shape Rolled_I(int type, double h, double b, double t_w, double t_f, double r)
{
    DWQB_Shape s = {};
    s.kind = 1;
    s.type = type;
    s.h = h;
    s.b_fo = s.b_fu = b;
    s.t_w = t_w;
    s.t_fo = s.t_fu = t_f;
    s.rolled = 1;
    s.r = s.r_top = s.r_bot = r;
    return s;
}

DWQB_Shape Tube(double d, double t)
{
    DWQB_Shape s = {};
    s.type = 9;
    s.h = d;
    s.t_w = t;
    return s;
}

DWQB_Shape Angle(double a, double t, double r, double r2)
{
    DWQB_Shape s = {};
    s.kind = 1;
    s.type = 3;
    s.h = s.b_fo = a;
    s.t_w = s.t_fo = t;
    s.rolled = 1;
    s.r = s.r_top = r;
    s.r2 = s.r_toe = r2;
    return s;
}

int Values(const DWQB_Shape& s, int with_wpl, DWQB_Shape_Values* v)
{
    Build_Section_Plate_Model(&s, nullptr, nullptr, 0, 0, nullptr);
    return DWQB_Plate_Model_Values(&s, 0, DWQB_Calculate(), with_wpl, v);
}

void Expect_Within(double value, double expected, double relative, const char* what)
{
    EXPECT_NEAR(value, expected, std::fabs(expected) * relative) << what;
}

// Published values (cm units) of two rolled sections.
struct Rolled_Case {
    const char* name;
    int    type;
    double h, b, t_w, t_f, r;
    double A, I_y, I_z, W_pl_y, W_pl_z, I_T;
};

const Rolled_Case ROLLED[] = {
    {"IPE 300", 4, 300, 150, 7.1, 10.7, 15, 53.81, 8356, 603.8, 628.4, 125.2, 20.12},
    {"HEB 200", 5, 200, 200, 9.0, 15.0, 18, 78.08, 5696, 2003, 642.5, 305.8, 59.28},
};

TEST(ShapeValues, RolledSectionsMatchPublishedTables)
{
    for (const Rolled_Case& c : ROLLED) {
        SCOPED_TRACE(c.name);
        DWQB_Shape_Values v;
        ASSERT_EQ(Values(Rolled_I(c.type, c.h, c.b, c.t_w, c.t_f, c.r), 1, &v), 0);
        Expect_Within(v.A / 100, c.A, 0.005, "A");
        Expect_Within(v.I_y / 1e4, c.I_y, 0.005, "I_y");
        Expect_Within(v.I_z / 1e4, c.I_z, 0.005, "I_z");
        Expect_Within(v.W_pl_y / 1000, c.W_pl_y, 0.005, "W_pl,y");
        Expect_Within(v.W_pl_z / 1000, c.W_pl_z, 0.005, "W_pl,z");
        // Doubly symmetric: centroid and shear centre at mid-height, no product.
        EXPECT_NEAR(v.y_S, -c.b / 2, 1e-6);
        EXPECT_NEAR(v.z_S, c.h / 2, 1e-6);
        EXPECT_NEAR(v.y_M, 0, 1e-3);
        EXPECT_NEAR(v.z_M, 0, 1e-3);
        EXPECT_EQ(v.I_yz, 0);
        // I_w of an I-section: t_f b^3 (h - t_f)^2 / 24 (the flanges' warping).
        const double I_w = c.t_f * c.b * c.b * c.b * (c.h - c.t_f) * (c.h - c.t_f) / 24;
        Expect_Within(v.I_omega, I_w, 0.01, "I_w");
        // I_T: the catalogue value only as a loose bound.
        Expect_Within(v.I_T / 1e4, c.I_T, 0.25, "I_T");
    }
}

// I_T of a rolled section whose fillet exceeds its plates is 1.3 times the
// engine's; a fillet equal to the largest plate gets no factor.
TEST(ShapeValues, RolledFilletFactorOnTorsionConstant)
{
    DWQB_Shape_Values v;
    DWQB_Shape s = Rolled_I(4, 300, 150, 7.1, 10.7, 15);
    ASSERT_EQ(Values(s, 0, &v), 0);
    EXPECT_NEAR(v.I_T, 1.3 * 1e4 * DWQB_Section_Values.I_T, 1e-6 * v.I_T);
    s.r = s.r_top = s.r_bot = 10.7;
    ASSERT_EQ(Values(s, 0, &v), 0);
    EXPECT_NEAR(v.I_T, 1e4 * DWQB_Section_Values.I_T, 1e-6 * v.I_T);
    EXPECT_EQ(v.W_pl_y, 0);   // W_pl switched off
}

// Circular hollow section: A = pi (D^2 - d^2)/4, I = pi (D^4 - d^4)/64,
// W_pl = (D^3 - d^3)/6 and I_T = 2 I, within 0.5 %.
TEST(ShapeValues, TubeMatchesClosedForms)
{
    const double D = 219.1, t = 8.0, d = D - 2 * t;
    DWQB_Shape_Values v;
    ASSERT_EQ(Values(Tube(D, t), 1, &v), 0);
    const double I = PI * (std::pow(D, 4) - std::pow(d, 4)) / 64;
    Expect_Within(v.A, PI * (D * D - d * d) / 4, 0.005, "A");
    Expect_Within(v.I_y, I, 0.005, "I_y");
    Expect_Within(v.I_z, I, 0.005, "I_z");
    Expect_Within(v.I_T, 2 * I, 0.005, "I_T");
    Expect_Within(v.W_pl_y, (D * D * D - d * d * d) / 6, 0.005, "W_pl,y");
    Expect_Within(v.W_pl_z, (D * D * D - d * d * d) / 6, 0.005, "W_pl,z");
    EXPECT_EQ(v.y_S, -D / 2);
    EXPECT_EQ(v.z_S, D / 2);
    EXPECT_EQ(v.I_omega, 0);
}

// An equal angle has its principal axes at 45 degrees and I_y = I_z.
TEST(ShapeValues, EqualAngleHasPrincipalAxesAt45Degrees)
{
    DWQB_Shape_Values v;
    ASSERT_EQ(Values(Angle(100, 10, 12, 6), 0, &v), 0);
    EXPECT_NEAR(std::fabs(v.alpha), 45.0, 1e-6);
    EXPECT_NEAR(v.I_y, v.I_z, 1e-6 * v.I_y);
    EXPECT_NE(v.I_yz, 0);
    Expect_Within(v.A / 100, 19.15, 0.005, "A of L 100 x 10");
    Expect_Within(v.I_y / 1e4, 176.7, 0.005, "I_y of L 100 x 10");
}

TEST(ShapeValues, FailuresAreResultsNotValues)
{
    DWQB_Shape none = {};
    DWQB_Shape_Values v;
    EXPECT_EQ(Values(none, 0, &v), 1);   // no plates: no area
    EXPECT_EQ(v.A, 0);
    // A web of zero length: the calculation fails, so the section has no
    // area; every value 0.
    DWQB_Shape flat = Rolled_I(4, 10, 100, 5, 10, 0);
    Build_Section_Plate_Model(&flat, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_EQ(DWQB_Calculate(), DWQB_ERROR_ZERO_LENGTH);
    EXPECT_EQ(Values(flat, 0, &v), 1);
    EXPECT_EQ(v.I_y, 0);
}

// Without limit states (here: outline mode switched off after the
// calculation) the plastic moduli are a failure with W_pl 0, never -1000 mm3.
TEST(ShapeValues, MissingLimitStateIsAnError)
{
    const DWQB_Shape s = Rolled_I(4, 300, 150, 7.1, 10.7, 15);
    Build_Section_Plate_Model(&s, nullptr, nullptr, 0, 0, nullptr);
    const int code = DWQB_Calculate();
    DWQB_Model.header.flags &= ~DWQB_FLAG_OUTLINE;
    DWQB_Shape_Values v;
    EXPECT_EQ(DWQB_Plate_Model_Values(&s, 0, code, 1, &v), 1);
    EXPECT_EQ(v.W_pl_y, 0);
    EXPECT_EQ(v.W_pl_z, 0);
    EXPECT_GT(v.I_y, 0);
    DWQB_Direction_Result blocks[8];
    EXPECT_EQ(DWQB_Direction_Results(blocks), 0);
    for (const DWQB_Direction_Result& b : blocks) EXPECT_EQ(b.w_pl, DWQB_NO_LIMIT_STATE);
}

// sigma = N/A + My (z - z_s)/I_y - Mz (y - y_s)/I_z at points of a welded I
// (forces about the centroid, model axes), sigma_v = sqrt(3)|tau| without sigma.
TEST(PointStresses, NavierOnSymmetricI)
{
    DWQB_Shape s = Rolled_I(4, 300, 200, 10, 20, 0);
    s.rolled = 0;
    DWQB_Shape_Values v;
    ASSERT_EQ(Values(s, 0, &v), 0);
    const DWQB_Section_Values_Record& S = DWQB_Section_Values;
    struct Case { int line; double y, z; } cases[] = {
        {5, 0.0, 5.0}, {5, 0.0, 25.0}, {1, 8.0, 1.0}, {3, -6.0, 29.0}};
    const DWQB_Forces F = {{100.0, 2000.0, -500.0, 0, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        DWQB_Point_Values p;
        ASSERT_EQ(DWQB_Eval_Point(c.line, c.y, c.z, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
        double out[3];
        ASSERT_EQ(DWQB_Point_Stresses(&p, &F, out), 1);
        const double sigma = 100.0 / S.A + 2000.0 * (c.z - S.z_s) / S.I_y +
                             500.0 * (c.y - S.y_s) / S.I_z;
        EXPECT_NEAR(out[0], sigma, 1e-9 * std::fabs(sigma)) << c.line << " " << c.z;
        EXPECT_NEAR(p.c_N, 1.0 / S.A, 1e-12);
    }
    DWQB_Point_Values p;
    DWQB_Eval_Point(5, 0.0, 15.0, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p);
    const DWQB_Forces shear = {{0, 0, 0, 0, 50.0, 0, 0, 0}};
    double out[3];
    DWQB_Point_Stresses(&p, &shear, out);
    EXPECT_EQ(out[0], 0);
    EXPECT_NEAR(out[2], std::sqrt(3.0) * std::fabs(out[1]), 1e-12);
    // At the web's mid-height tau = V S / (I t) of the flange and half web.
    const double S_stat = 20.0 * 2.0 * 14.0 + 1.0 * 13.0 * 6.5;
    EXPECT_NEAR(std::fabs(out[1]), 50.0 * S_stat / (S.I_y * 1.0), 0.03 * std::fabs(out[1]));
}

TEST(PointStresses, FlagsAndNullArguments)
{
    DWQB_Shape s = Rolled_I(4, 300, 200, 10, 20, 0);
    DWQB_Shape_Values v;
    ASSERT_EQ(Values(s, 0, &v), 0);
    DWQB_Point_Values p;
    ASSERT_EQ(DWQB_Eval_Point(5, 0.0, 5.0, 6, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    EXPECT_NE(p.c_N, 0);
    EXPECT_EQ(p.thickness, 0);
    EXPECT_EQ(p.s, 0);
    EXPECT_EQ(DWQB_Eval_Point(99, 0.0, 5.0, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 0);
    EXPECT_EQ(DWQB_Eval_Point(99, 0.0, 5.0, 7, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    EXPECT_EQ(DWQB_Eval_Point(5, 0.0, 5.0, 0, 1, 0, 0, 0, 0, 2, 0, 0, nullptr), 0);
    // A point beyond the face is clamped across, not along.
    ASSERT_EQ(DWQB_Eval_Point(5, 3.0, 40.0, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    EXPECT_EQ(p.t, -1.0);
    EXPECT_GT(p.s, 1.0);
    double out[3] = {1, 1, 1};
    const DWQB_Forces F = {{1, 1, 1, 1, 1, 1, 1, 1}};
    p.flags = 7;
    EXPECT_EQ(DWQB_Point_Stresses(&p, &F, out), 1);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(DWQB_Point_Stresses(nullptr, &F, out), 0);
    EXPECT_EQ(DWQB_Point_Stresses(&p, &F, nullptr), 0);
}

double Triangle_Area(const DWQB_Triangulation* t, const DWQB_Tri_Element& e, bool absolute)
{
    const DWQB_Tri_Node& a = t->nodes[e.node[0]];
    const DWQB_Tri_Node& b = t->nodes[e.node[1]];
    const DWQB_Tri_Node& c = t->nodes[e.node[2]];
    const double A = 0.5 * ((b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z));
    return absolute ? std::fabs(A) : A;
}

// The triangles fill the outline: their areas (unsigned, so that overlaps
// count twice) add up to the section area.
TEST(OutlineTriangulation, AreaEqualsSectionArea)
{
    struct Case { const char* name; DWQB_Shape s; int refinement; double tolerance; };
    DWQB_Shape welded = Rolled_I(4, 300, 200, 10, 20, 0);
    welded.rolled = 0;
    const Case cases[] = {{"welded I", welded, 1, 1e-9},
                          {"IPE 300", Rolled_I(4, 300, 150, 7.1, 10.7, 15), 1, 0.002},
                          {"IPE 300 refined", Rolled_I(4, 300, 150, 7.1, 10.7, 15), 2, 0.002},
                          {"L 100 x 10", Angle(100, 10, 12, 6), 1, 0.002},
                          {"tube", Tube(219.1, 8), 3, 0.002}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DWQB_Shape_Values v;
        ASSERT_EQ(Values(c.s, 0, &v), 0);
        DWQB_Tri_Options opt = {10, 20, 1, 10, c.refinement, 0};
        DWQB_Triangulation* t = DWQB_Outline_Triangulation(1, 0, 0, 1, 0, 2, 0, 0, &opt);
        ASSERT_NE(t, nullptr);
        double sum = 0, signed_sum = 0;
        for (int i = 0; i < t->element_count; ++i) {
            sum += Triangle_Area(t, t->elements[i], true);
            signed_sum += Triangle_Area(t, t->elements[i], false);
        }
        EXPECT_NEAR(sum, DWQB_Section_Values.A, c.tolerance * DWQB_Section_Values.A);
        EXPECT_NEAR(std::fabs(signed_sum), sum, 1e-9 * sum);
        DWQB_Free_Triangulation(t);
    }
}

// The refinement splits the triangles of the faces' strips (ten steps a
// line) into four, not those of the fillets' strips, whose steps are the
// fillet polygon's edges already: a net of refinement 2 has four times the
// face triangles of the net of refinement 1 and the same fillet triangles.
// A welded section has no fillet strip (its corners are sharp): every
// triangle is refined, 4 x 40 a line.
TEST(OutlineTriangulation, FilletStripsAreNotRefined)
{
    struct Case { const char* name; DWQB_Shape s; int lines; bool fillets; };
    DWQB_Shape welded = Rolled_I(4, 300, 200, 10, 20, 0);
    welded.rolled = 0;
    const Case cases[] = {{"welded I", welded, 5, false},
                          {"IPE 300", Rolled_I(4, 300, 150, 7.1, 10.7, 15), 5, true},
                          {"L 100 x 10", Angle(100, 10, 12, 6), 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DWQB_Shape_Values v;
        ASSERT_EQ(Values(c.s, 0, &v), 0);
        int elements[2] = {0, 0}, nodes[2] = {0, 0};
        for (int refinement = 1; refinement <= 2; ++refinement) {
            DWQB_Tri_Options opt = {10, 20, 1, 10, refinement, 0};
            DWQB_Triangulation* t = DWQB_Outline_Triangulation(1, 0, 0, 1, 0, 2, 0, 0, &opt);
            ASSERT_NE(t, nullptr);
            elements[refinement - 1] = t->element_count;
            nodes[refinement - 1] = t->node_count;
            DWQB_Free_Triangulation(t);
        }
        // Face strips: 10 steps of 4 triangles a line (the flanges of an I
        // are two lines each, either side of the web).
        const int faces = 40 * c.lines;
        const int fillet_triangles = elements[0] - faces;
        EXPECT_EQ(fillet_triangles > 0, c.fillets);
        EXPECT_EQ(elements[1], 4 * faces + fillet_triangles);
        // Refinement 2 makes 6 nodes of each face triangle (its corners again).
        EXPECT_EQ(nodes[1], nodes[0] + 6 * faces);
    }
}

TEST(OutlineTriangulation, StraightPlateCountsAndStresses)
{
    DWQB_Shape bar = {};
    bar.type = 1;
    bar.h = 200;
    bar.t_w = 10;
    DWQB_Shape_Values v;
    ASSERT_EQ(Values(bar, 0, &v), 0);
    DWQB_Triangulation* t = DWQB_Outline_Triangulation(1, 0, 0, 0, 0, 2, 0, 0, nullptr);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->element_count, 40);
    EXPECT_EQ(t->node_count, 33);
    // Pure N: sigma = N/A at every node.
    const DWQB_Forces N = {{20.0, 0, 0, 0, 0, 0, 0, 0}};
    double lo[3], hi[3];
    ASSERT_EQ(DWQB_Triangulation_Stresses_MinMax(t, &N, lo, hi), 1);
    EXPECT_NEAR(lo[0], 1.0, 1e-12);
    EXPECT_NEAR(hi[0], 1.0, 1e-12);
    ASSERT_EQ(DWQB_Triangulation_Line_Stresses_MinMax(t, 77, &N, lo, hi), 1);
    EXPECT_EQ(hi[0], 0);
    EXPECT_EQ(DWQB_Triangulation_Stresses_MinMax(nullptr, &N, lo, hi), 0);
    DWQB_Free_Triangulation(t);
    DWQB_Model.header.flags = 0;
    EXPECT_EQ(DWQB_Outline_Triangulation(1, 0, 0, 0, 0, 2, 0, 0, nullptr), nullptr);
}

}  // namespace

namespace {

// The partial shear forces of the lines add up to the unit forces; the table
// is reused when large enough and sorted by line id.
TEST(PartialForceTable, SharesAddUpToUnitForces)
{
    DWQB_Shape_Values v;
    ASSERT_EQ(Values(Rolled_I(4, 300, 150, 7.1, 10.7, 15), 0, &v), 0);
    DWQB_TSG_Table* t = nullptr;
    ASSERT_EQ(DWQB_Build_TSG_Lines(&t, 8), 1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->row_count, 5);
    EXPECT_EQ(t->capacity, 8);
    EXPECT_NEAR(t->sum_v_yy, 1.0, 1e-9);
    EXPECT_NEAR(t->sum_v_zz, 1.0, 1e-9);
    EXPECT_NEAR(t->sum_v_yz, 0.0, 1e-9);
    EXPECT_NEAR(t->sum_v_zy, 0.0, 1e-9);
    // The web carries nearly all of Vz, the flanges all of Vy.
    DWQB_Sort_TSG_Lines(t);
    for (int i = 0; i + 1 < t->row_count; ++i) EXPECT_LT(t->rows[i].line_id, t->rows[i + 1].line_id);
    EXPECT_GT(t->rows[4].v_zz, 0.9);
    EXPECT_NEAR(t->rows[0].v_yy + t->rows[1].v_yy + t->rows[2].v_yy + t->rows[3].v_yy, 1.0, 0.02);
    double t_sum = 0;
    for (int i = 0; i < t->row_count; ++i) t_sum += t->rows[i].t_share;
    EXPECT_NEAR(t_sum, 1.0, 1e-9);
    EXPECT_EQ(t->rows[5].line_id, 0);
    DWQB_TSG_Table* kept = t;
    ASSERT_EQ(DWQB_Build_TSG_Lines(&t, 0), 1);
    EXPECT_EQ(t, kept);
    EXPECT_EQ(DWQB_Sort_TSG_Lines(nullptr), 0);
    DWQB_Free_TSG_Lines(t);
    EXPECT_EQ(DWQB_Build_TSG_Lines(nullptr, 0), 0);
}

// An arc row carries its pieces (one per pi/8 of its opening, the row's area
// shared out evenly); freeing one row gives back its piece table alone, and the
// table's own release then frees the rest without touching it again.
TEST(PartialForceTable, FreeingARowGivesBackItsPieces)
{
    // A round tube of midline radius 10 cm as two half circles (8 pieces each).
    ASSERT_EQ(dwqbtest::Calculate({{1, -10, 0}, {2, 10, 0}},
                                  {{1, 1, 2, 0.5, 10}, {2, 2, 1, 0.5, 10}}),
              0);
    DWQB_TSG_Table* t = nullptr;
    ASSERT_EQ(DWQB_Build_TSG_Lines(&t, 0), 1);
    std::vector<DWQB_TSG_Line*> arcs;
    for (int i = 0; i < t->row_count; ++i)
        if (t->rows[i].pieces) arcs.push_back(&t->rows[i]);
    ASSERT_EQ(arcs.size(), 2u);
    DWQB_TSG_Line* row = arcs[0];
    EXPECT_EQ(row->pieces->row_count, 8);
    double area = 0;
    for (int i = 0; i < row->pieces->row_count; ++i) area += row->pieces->rows[i].area;
    EXPECT_NEAR(area, row->area, 1e-12 * row->area);
    const int line_id = row->line_id;
    DWQB_Free_TSG_Row(row);
    EXPECT_EQ(row->pieces, nullptr);
    EXPECT_EQ(row->line_id, line_id);
    EXPECT_NE(arcs[1]->pieces, nullptr);
    DWQB_Free_TSG_Row(row);
    DWQB_Free_TSG_Row(nullptr);
    DWQB_Free_TSG_Lines(t);
}

// Without a table installed every hook request is answered with 0; a table
// whose create fails is not asked again for the same key.
int s_creates = 0, s_releases = 0;
int s_object = 7;

TEST(HookTable, ObjectsPerKey)
{
    DWQB_Shape_Values v;
    ASSERT_EQ(Values(Tube(100, 5), 0, &v), 0);
    const double key = 3.0, other = 4.0;
    EXPECT_EQ(DWQB_Hook_Object(&key), nullptr);
    EXPECT_EQ(DWQB_Hook_Call(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    DWQB_Hooks failing = {[](const double*, void*) -> void* { ++s_creates; return nullptr; },
                          nullptr, nullptr, nullptr};
    DWQB_Set_Hooks(&failing);
    s_creates = 0;
    EXPECT_EQ(DWQB_Hook_Object(&other), nullptr);
    EXPECT_EQ(DWQB_Hook_Object(&other), nullptr);
    EXPECT_EQ(s_creates, 1);
    EXPECT_EQ(DWQB_Hook_Object(&key), nullptr);
    EXPECT_EQ(s_creates, 2);
    DWQB_Hooks good = {[](const double*, void*) -> void* { return &s_object; },
                       [](void*, void*, void*, void*, void*, void*, void*) { return 5; },
                       [](void*, void*) { ++s_releases; }, nullptr};
    DWQB_Set_Hooks(&good);
    s_releases = 0;
    EXPECT_EQ(DWQB_Hook_Object(&other), &s_object);
    EXPECT_EQ(DWQB_Hook_Current_Object(), &s_object);
    EXPECT_EQ(DWQB_Hook_Call(&s_object, nullptr, nullptr, nullptr, nullptr, nullptr), 5);
    DWQB_Free_Geometry();
    EXPECT_EQ(s_releases, 1);
    EXPECT_EQ(DWQB_Set_Hooks(nullptr), &good);
}

}  // namespace

namespace {

// The transfer into the line model: a straight plate gives stations at equal
// steps along the line, face points t/2 off the midline and the principal
// coefficients of Navier's formula at each point, in either mode.
TEST(LineModelTransfer, StraightPlateInBothModes)
{
    DWQB_Shape bar = {};
    bar.type = 1;
    bar.h = 200;
    bar.t_w = 10;
    for (int outline = 1; outline >= 0; --outline) {
        SCOPED_TRACE(outline ? "outline" : "plain");
        Build_Section_Plate_Model(&bar, nullptr, nullptr, 0, 0, nullptr);
        if (!outline) DWQB_Model.header.flags = DWQB_FLAG_THICK_TERMS;
        ASSERT_EQ(DWQB_Calculate(), 0);
        ASSERT_EQ(DWQB_Store_Model_Line_Values(), 0);
        const Line_Model_Tables& m = Line_Model;
        ASSERT_EQ(m.line_count, 1);
        EXPECT_EQ(m.point_count, 33);
        const double A = 20.0, I = 1.0 * 20 * 20 * 20 / 12;
        for (int k = 0; k < 11; ++k) {
            const int j = 3 * k;
            EXPECT_NEAR(m.point_z[j], 2.0 * k, 1e-9) << k;
            EXPECT_NEAR(m.point_y[j], 0.0, 1e-12);
            EXPECT_NEAR(std::fabs(m.point_y[j + 1] - m.point_y[j + 2]), 1.0, 1e-9);
            EXPECT_NEAR(m.point_z[j + 1], m.point_z[j], 1e-9);
            EXPECT_NEAR(m.coef_N[j], 1.0 / A, 1e-6 / A);
            // The first principal axis of the bar is the model y axis or the z axis.
            EXPECT_NEAR(std::fabs(m.coef_M1[j]) + std::fabs(m.coef_M2[j]),
                        std::fabs(m.point_z[j] - 10.0) / I, 1e-9);
        }
        ASSERT_EQ(DWQB_Store_Model_Plate_Data(), 0);
    }
}

}  // namespace

namespace {

DWQB_Shape Welded(int type, double h, double t_w, double b_fo, double t_fo, double b_fu,
                  double t_fu)
{
    DWQB_Shape s = {};
    s.type = type;
    s.h = h;
    s.t_w = t_w;
    s.b_fo = b_fo;
    s.t_fo = t_fo;
    s.b_fu = b_fu;
    s.t_fu = t_fu;
    return s;
}

// Sharp-cornered plate models fill exactly the section's polygon: their
// areas are those of the rectangles the profile is made of.
TEST(ShapeValues, SharpCorneredTypesHaveTheirPolygonArea)
{
    struct Case { const char* name; DWQB_Shape s; double A; double y_S; };
    DWQB_Shape box = Welded(16, 500, 10, 300, 20, 300, 25);
    DWQB_Shape trapezoid = Welded(17, 200, 8, 150, 10, 150, 0);
    DWQB_Shape rhs = Welded(8, 200, 8, 100, 10, 0, 0);
    const Case cases[] = {
        {"T", Welded(11, 100, 10, 80, 12, 0, 0), 80 * 12 + 10 * 88, -40},
        {"channel", Welded(12, 200, 6, 80, 11, 0, 0), 2 * 80 * 11 + 6 * 178, 0},
        // The Z's width b_fo spans both flanges, each reaching past the web's midline.
        {"Z", Welded(14, 200, 10, 150, 12, 0, 0), 2 * 80 * 12 + 10 * 176, -75},
        {"box girder", box, 300 * 20 + 300 * 25 + 2 * 10 * 455, -150},
        {"rectangular hollow", rhs, 2 * 100 * 10 + 2 * 8 * 180, -50},
        // Open at its foot, vertical webs: the flange and two webs.
        {"trapezoid", trapezoid, 150 * 10 + 2 * 8 * 190, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DWQB_Shape_Values v;
        ASSERT_EQ(Values(c.s, 0, &v), 0);
        EXPECT_NEAR(v.A, c.A, 1e-6 * c.A);
        if (c.y_S != 0) {
            EXPECT_NEAR(v.y_S, c.y_S, 1e-6);
        }
    }
}

}  // namespace
