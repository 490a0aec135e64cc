// The plain mode (midline chords) against the outline mode and closed forms:
// both modes are midline theories of torsion and warping, so shear centre,
// warping constant and torsion constant agree; connectivity, the singular
// principal moment, the plates' own thickness terms and given values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dwqb_sections.h"

namespace {

using namespace dwqbtest;

DWQB_Section_Values_Record& V = DWQB_Section_Values;

struct Named_Section {
    std::string name;
    Section section;
};

TEST(Plain, TorsionAndWarpingAgreeWithTheOutlineMode)
{
    Section fin = {{{1, 0, 0}, {2, 20, 0}, {3, 20, 10}, {4, 0, 10}, {5, 26, 10}},
                   {{1, 1, 2, 0.5, 0}, {2, 2, 3, 0.8, 0}, {3, 3, 4, 0.5, 0}, {4, 4, 1, 0.8, 0},
                    {5, 3, 5, 0.6, 0}}};
    Section two_cells = {{{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 20, 12}, {5, 10, 12}, {6, 0, 12}},
                         {{1, 1, 2, 0.5, 0}, {2, 2, 3, 0.4, 0}, {3, 3, 4, 0.6, 0},
                          {4, 4, 5, 0.5, 0}, {5, 5, 6, 0.5, 0}, {6, 6, 1, 0.7, 0},
                          {7, 2, 5, 0.3, 0}}};
    const Named_Section cases[] = {{"channel", Channel(10, 30, 1.0, 0.6)},
                                   {"I", I_Section(20, 30, 1.2, 0.8)},
                                   {"tube", Square_Tube(20, 0.4)},
                                   {"tube with fin", fin},
                                   {"two cells", two_cells}};
    for (const Named_Section& c : cases) {
        ASSERT_EQ(Calculate(c.section), 0) << c.name;
        DWQB_Section_Values_Record outline = V;
        ASSERT_EQ(Calculate(c.section, true), 0) << c.name;
        double size = V.y_max - V.y_min + V.z_max - V.z_min;
        EXPECT_NEAR(V.y_M, outline.y_M, 1e-9 * size) << c.name;
        EXPECT_NEAR(V.z_M, outline.z_M, 1e-9 * size) << c.name;
        EXPECT_NEAR(V.I_T, outline.I_T, 1e-9 * outline.I_T) << c.name;
        EXPECT_NEAR(V.I_w, outline.I_w, 1e-7 * outline.I_w + 1e-9) << c.name;
        EXPECT_NEAR(V.omega_max - V.omega_min, outline.omega_max - outline.omega_min,
                    1e-7 * (outline.omega_max - outline.omega_min) + 1e-9)
            << c.name;
        EXPECT_EQ(DWQB_Model.cell_count, c.name == "two cells" ? 2 : (c.name[0] == 't' ? 1 : 0));
    }
}

TEST(Plain, SingleCellGivesBredtsFlow)
{
    const double a = 20.0, t = 0.4;
    ASSERT_EQ(Calculate(Square_Tube(a, t), true), 0);
    EXPECT_NEAR(V.I_T, a * a * a * t + 4 * a * t * t * t / 3, 1e-9 * V.I_T);
    // The unit cell flow of each wall: psi / I_T with psi = 2 A / (sum L/t).
    double psi = 2 * a * a / (4 * a / t);
    for (const DWQB_Line* line = DWQB_Model.first_line; line; line = line->next)
        EXPECT_NEAR(std::fabs(line->cell_flow), psi / V.I_T, 1e-12) << line->id;
    EXPECT_NEAR(V.y_M, a / 2, 1e-9);
    EXPECT_EQ(V.I_w, 0.0);
    // The cell chains are working data of the calculation: given back after it,
    // the number of cells stays.
    EXPECT_EQ(DWQB_Model.cell_count, 1);
    EXPECT_EQ(DWQB_Model.cell_search.last_cell, -1);
    EXPECT_EQ(DWQB_Model.cell_search.queue_fill, 0);
    EXPECT_NE(DWQB_Model.cell_search.free_edges, nullptr);
}

TEST(Plain, DoublySymmetricSectionKeepsItsAxes)
{
    ASSERT_EQ(Calculate(I_Section(20, 30, 1.2, 0.8), true), 0);
    EXPECT_EQ(V.alpha, 0.0);
    EXPECT_EQ(V.I_1, V.I_y);
    EXPECT_EQ(V.I_2, V.I_z);
    EXPECT_NEAR(V.y_M, V.y_s, 1e-12);
    EXPECT_NEAR(V.z_M, V.z_s, 1e-9);
    double flange = 1.2 * 20 * 20 * 20 / 12;
    EXPECT_NEAR(V.I_w, flange * 30 * 30 / 2, 1e-9 * V.I_w);
    // The midline model: I_y of the chords without their own thickness terms.
    EXPECT_NEAR(V.I_y, 2 * 20 * 1.2 * 15 * 15 + 0.8 * 30 * 30 * 30 / 12, 1e-9 * V.I_y);
    EXPECT_NEAR(V.A, 2 * 20 * 1.2 + 30 * 0.8, 1e-12);
    EXPECT_NEAR(V.W_1_max, V.I_1 / 15.0, 1e-9 * V.W_1_max);
}

TEST(Plain, SeparatePlatesAreNotConnected)
{
    Section two = {{{1, 0, 0}, {2, 10, 0}, {3, 0, 5}, {4, 10, 5}},
                   {{1, 1, 2, 1, 0}, {2, 3, 4, 1, 0}}};
    EXPECT_EQ(Calculate(two, true), DWQB_ERROR_DISCONNECTED);
    EXPECT_EQ(Calculate(two), 0);
    EXPECT_EQ(DWQB_Model.root->count, 2);
}

TEST(Plain, SingularMomentIsReportedByTheCallThatFindsIt)
{
    // A single thin plate has no second moment across it.
    ASSERT_EQ(Calculate(Rectangle(10, 2), true), DWQB_ERROR_SINGULAR);
    EXPECT_EQ(DWQB_Calculate(), DWQB_ERROR_SINGULAR);
    // With the plates' own thickness terms it is the rectangle.
    ASSERT_EQ(Calculate(Rectangle(10, 2), true, DWQB_FLAG_THICK_TERMS), 0);
    EXPECT_NEAR(V.I_y, 10 * 8 / 12.0, 1e-12);
    EXPECT_NEAR(V.I_z, 2 * 1000 / 12.0, 1e-9);
    EXPECT_NEAR(V.W_1_max, 10 * 4 / 6.0, 1e-9);
    DWQB_Model.thick_plate_switch = 1;
    EXPECT_EQ(Calculate(Rectangle(10, 2), true), 0);
    DWQB_Model.thick_plate_switch = 0;
}

TEST(Plain, GivenTorsionAndWarpingConstants)
{
    Section s = Channel(10, 30, 1.0, 0.6);
    ASSERT_EQ(Calculate(s, true), 0);
    double I_w = V.I_w, omega_max = V.omega_max;
    Build(s.nodes, s.lines);
    DWQB_Model.header.flags = DWQB_FLAG_GIVEN_IT | DWQB_FLAG_GIVEN_IW;
    V.I_T = 3.0;
    V.I_w = 4 * I_w;
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_EQ(V.I_T, 3.0);
    EXPECT_EQ(V.I_w, 4 * I_w);
    // omega scales with the square root of the warping constant.
    EXPECT_NEAR(V.omega_max, 2 * omega_max, 1e-9 * omega_max);
}

// Values the caller gives (flag 0x2) stand for area, centroid and principal
// values in both modes alike; the second moments follow from them, about the
// centroid by turning the principal moments back and about the origin by
// Steiner. A section given on its own principal axes keeps them exactly.
TEST(Plain, GivenValuesGiveTheSecondMomentsOfTheOutlineMode)
{
    const Section s = Channel(8, 20, 0.5, 0.5);
    struct Given {
        double y_s, z_s, alpha;
    } const cases[] = {{2.0, 10.0, 0.1}, {0.0, 0.0, 0.0}};
    for (bool plain : {false, true}) {
        for (const Given& g : cases) {
            SCOPED_TRACE(std::string(plain ? "plain" : "outline") + (g.alpha ? ", turned" : ""));
            Build(s.nodes, s.lines);
            DWQB_Model.header.flags = DWQB_FLAG_GIVEN_VALUES | (plain ? 0 : DWQB_FLAG_OUTLINE);
            V.A = 20.0;
            V.y_s = g.y_s;
            V.z_s = g.z_s;
            V.alpha = g.alpha;
            V.I_1 = 1000.0;
            V.I_2 = 100.0;
            ASSERT_EQ(DWQB_Calculate(), 0);
            const double c = std::cos(g.alpha), sn = std::sin(g.alpha);
            EXPECT_NEAR(V.I_y, 100.0 * sn * sn + 1000.0 * c * c, 1e-9);
            EXPECT_NEAR(V.I_z, 1000.0 * sn * sn + 100.0 * c * c, 1e-9);
            EXPECT_NEAR(V.I_yz, c * sn * (100.0 - 1000.0), 1e-9);
            EXPECT_NEAR(V.I_y0, V.I_y + 20.0 * g.z_s * g.z_s, 1e-9);
            EXPECT_NEAR(V.I_z0, V.I_z + 20.0 * g.y_s * g.y_s, 1e-9);
            EXPECT_NEAR(V.I_yz0, V.I_yz + 20.0 * g.y_s * g.z_s, 1e-9);
            EXPECT_EQ(V.I_1, 1000.0);
            EXPECT_EQ(V.I_2, 100.0);
            if (g.alpha == 0.0) {
                EXPECT_EQ(V.I_y, 1000.0);
                EXPECT_EQ(V.I_z, 100.0);
                EXPECT_FALSE(std::signbit(V.I_yz)) << "a product of -0 prints as -0.00";
            }
        }
    }
}

TEST(Plain, LeavesNoValueOfAnEarlierSection)
{
    // An outline calculation fills the Wagner terms, shear factors and shear
    // extremes; the plain mode computes none of them and clears them.
    ASSERT_EQ(Calculate(Channel(10, 30, 1.0, 0.6)), 0);
    ASSERT_NE(V.k_1, 0.0);
    ASSERT_NE(V.r_1, 0.0);
    DWQB_Free_Geometry();
    for (const Node_Row& n : Square_Tube(10, 0.5).nodes) DWQB_Add_Node(n.id, n.y, n.z);
    for (const Line_Row& l : Square_Tube(10, 0.5).lines) DWQB_Add_Plate_Line(l.id, l.a, l.b, l.t);
    DWQB_Model.header.flags = 0;
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_EQ(V.k_1, 0.0);
    EXPECT_EQ(V.k_2, 0.0);
    EXPECT_EQ(V.r_1, 0.0);
    EXPECT_EQ(V.r_2, 0.0);
    for (double e : V.shear_extremes) EXPECT_EQ(e, 0.0);
}

}  // namespace
