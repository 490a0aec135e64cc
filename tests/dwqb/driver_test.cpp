// The calculation driver: its error codes (pending and immediate), values the
// caller marks as given, the ordered line lists of the result tree, separate
// parts, plate chains, plastic moduli and the invalidation hook.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "dwqb/dwqb_calc.h"
#include "dwqb/dwqb_props.h"
#include "dwqb/dwqb_sums.h"
#include "dwqb/dwqb_summary.h"
#include "dwqb_sections.h"

namespace {

using namespace dwqbtest;

DWQB_Section_Values_Record& V = DWQB_Section_Values;

TEST(Driver, ModelFaultsGiveTheirCodes)
{
    DWQB_Reset();
    EXPECT_EQ(DWQB_Calculate(), DWQB_ERROR_NO_GEOMETRY);
    DWQB_Reset();
    DWQB_Add_Node(1, 0, 0);
    EXPECT_EQ(DWQB_Calculate(), DWQB_ERROR_NO_GEOMETRY);
    // The first line's length is stored before the second is found to have none.
    Build({{1, 0, 0}, {2, 5, 0}, {3, 5, 0}}, {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0}});
    EXPECT_EQ(DWQB_Calculate(), DWQB_ERROR_ZERO_LENGTH);
    EXPECT_EQ(DWQB_Find_Line(1)->length, 5.0);
    EXPECT_EQ(DWQB_Calculate(), DWQB_ERROR_ZERO_LENGTH);
    Build({{1, 0, 0}, {2, 5, 0}}, {{1, 1, 2, 0.0, 0}});
    EXPECT_EQ(DWQB_Calculate(), DWQB_ERROR_THICKNESS);
}

// A thickness, coordinate or sagitta that is no number gives no section
// values of NaN reported as a success: the line has no positive thickness or
// no length. Both modes.
TEST(Driver, NonFiniteInputIsRefused)
{
    const double nan = std::nan(""), inf = INFINITY;
    struct Case {
        const char* what;
        double y_b, t, sagitta;
        int code;
    } cases[] = {{"thickness NaN", 5, nan, 0, DWQB_ERROR_THICKNESS},
                 {"thickness infinite", 5, inf, 0, DWQB_ERROR_THICKNESS},
                 {"coordinate NaN", nan, 1, 0, DWQB_ERROR_ZERO_LENGTH},
                 {"coordinate infinite", inf, 1, 0, DWQB_ERROR_ZERO_LENGTH},
                 {"sagitta NaN", 5, 1, nan, DWQB_ERROR_ZERO_LENGTH},
                 {"sagitta infinite", 5, 1, inf, DWQB_ERROR_ZERO_LENGTH}};
    for (const Case& c : cases) {
        for (bool plain : {false, true}) {
            Section s = {{{1, 0, 0}, {2, c.y_b, 0}, {3, 0, 4}},
                         {{1, 1, 2, c.t, c.sagitta}, {2, 1, 3, 1, 0}}};
            EXPECT_EQ(Calculate(s, plain), c.code) << c.what << (plain ? ", plain" : "");
        }
    }
}

TEST(Driver, PendingUnknownNodeLeavesTheValuesAlone)
{
    ASSERT_EQ(Calculate(Channel(8, 20, 0.5, 0.5)), 0);
    DWQB_Section_Values_Record before = V;
    DWQB_Free_Geometry();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Plate_Line(1, 1, 9, 1.0);
    DWQB_Model.header.flags = DWQB_FLAG_OUTLINE;
    EXPECT_EQ(DWQB_Calculate(), DWQB_ERROR_UNKNOWN_NODE);
    EXPECT_EQ(memcmp(&before, &V, sizeof V), 0);
    DWQB_Reset();
    EXPECT_EQ(DWQB_Model.error_code, 0);
}

TEST(Driver, ALineInNoListIsAnErrorNotAnEmptySuccess)
{
    // A node that claims fewer line ends than it has: the second walk cannot
    // enter its line, nothing is integrated.
    Build(Channel(8, 20, 0.5, 0.5).nodes, Channel(8, 20, 0.5, 0.5).lines);
    for (DWQB_Node* n = DWQB_Model.first_node; n; n = n->next)
        if (n->id == 2) n->line_count = 1;
    DWQB_Model.header.flags = DWQB_FLAG_OUTLINE;
    EXPECT_EQ(DWQB_Calculate(), DWQB_ERROR_SHEAR_GROUP);
    EXPECT_EQ(DWQB_Model.all_lines->count, 0);
    EXPECT_EQ(DWQB_Calculate(), DWQB_ERROR_SHEAR_GROUP);
}

TEST(Driver, AModelBeyondTheHeaderArraysIsReported)
{
    // A zigzag of 101 plates: all are calculated, the header holds 100.
    std::vector<Node_Row> nodes;
    std::vector<Line_Row> lines;
    for (int i = 0; i <= 101; ++i) nodes.push_back({i + 1, 2.0 * i, (i % 2) * 1.0});
    for (int i = 0; i < 101; ++i) lines.push_back({i + 1, i + 1, i + 2, 0.2, 0});
    EXPECT_EQ(Calculate(nodes, lines), DWQB_ERROR_HEADER_FULL);
    EXPECT_EQ(DWQB_Model.header.line_count, 100);
    double L = std::sqrt(5.0);
    EXPECT_NEAR(V.A, 101 * L * 0.2, 0.01 * V.A);
    // 100 lines still need 101 nodes; 99 lines fit.
    lines.pop_back();
    nodes.pop_back();
    EXPECT_EQ(Calculate(nodes, lines), DWQB_ERROR_HEADER_FULL);
    EXPECT_EQ(DWQB_Model.header.node_count, 100);
    lines.pop_back();
    nodes.pop_back();
    EXPECT_EQ(Calculate(nodes, lines), 0);
    EXPECT_EQ(DWQB_Model.header.line_count, 99);
}

TEST(Driver, GivenValuesSurviveTheCalculation)
{
    struct Case {
        int    flags;
        double given_I_T, given_W_pl_y, given_W_pl_z;
        bool   keeps_I_T, keeps_W_pl;
    } cases[] = {
        {DWQB_FLAG_GIVEN_IT, 0.0, 0.0, 0.0, false, false},
        {DWQB_FLAG_GIVEN_IT, 5.0, 0.0, 0.0, true, false},
        {DWQB_FLAG_GIVEN_WPL, 0.0, 7.0, 0.0, false, false},
        {DWQB_FLAG_GIVEN_WPL, 0.0, 7.0, 9.0, false, true},
    };
    ASSERT_EQ(Calculate(I_Section(20, 30, 1.2, 0.8)), 0);
    DWQB_Section_Values_Record computed = V;
    for (const Case& c : cases) {
        Build(I_Section(20, 30, 1.2, 0.8).nodes, I_Section(20, 30, 1.2, 0.8).lines);
        DWQB_Model.header.flags = DWQB_FLAG_OUTLINE | c.flags;
        V.I_T = c.given_I_T;
        V.W_pl_y = c.given_W_pl_y;
        V.W_pl_z = c.given_W_pl_z;
        ASSERT_EQ(DWQB_Calculate(), 0);
        EXPECT_EQ(V.I_T, c.keeps_I_T ? c.given_I_T : computed.I_T) << c.flags;
        EXPECT_EQ(V.W_pl_y, c.keeps_W_pl ? c.given_W_pl_y : computed.W_pl_y) << c.flags;
        EXPECT_EQ(V.W_pl_z, c.keeps_W_pl ? c.given_W_pl_z : computed.W_pl_z) << c.flags;
    }
}

TEST(Driver, GivenSectionValuesDeriveTheSecondMoments)
{
    Section s = Channel(8, 20, 0.5, 0.5);
    Build(s.nodes, s.lines);
    DWQB_Model.header.flags = DWQB_FLAG_OUTLINE | DWQB_FLAG_GIVEN_VALUES | DWQB_FLAG_GIVEN_SHEAR |
                              DWQB_FLAG_GIVEN_IW;
    V.A = 20.0;
    V.y_s = 2.0;
    V.z_s = 10.0;
    V.alpha = 0.1;
    V.I_1 = 1000.0;
    V.I_2 = 100.0;
    V.W_1_max = 11.0;
    V.y_pl = 1.5;
    V.z_pl = 9.5;
    V.y_M = -3.0;
    V.z_M = 10.0;
    V.I_w = 777.0;
    V.I_w0 = 888.0;
    V.r_w = 4.0;
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_EQ(V.A, 20.0);
    EXPECT_EQ(V.y_s, 2.0);
    EXPECT_EQ(V.alpha, 0.1);
    EXPECT_EQ(V.W_1_max, 11.0);
    EXPECT_EQ(V.y_pl, 1.5);
    EXPECT_EQ(V.z_pl, 9.5);
    EXPECT_EQ(V.y_M, -3.0);
    EXPECT_EQ(V.I_w, 777.0);
    EXPECT_EQ(V.I_w0, 888.0);
    EXPECT_EQ(V.r_w, 4.0);
    double c = std::cos(0.1), s2 = std::sin(0.1);
    EXPECT_NEAR(V.I_y, 100.0 * s2 * s2 + 1000.0 * c * c, 1e-9);
    EXPECT_NEAR(V.I_yz, c * s2 * (100.0 - 1000.0), 1e-9);
    EXPECT_NEAR(V.I_y0, V.I_y + 20.0 * 10.0 * 10.0, 1e-9);
    EXPECT_NEAR(V.S_z, 40.0, 1e-12);
    EXPECT_NEAR(V.I_p, 1100.0, 1e-12);
}

TEST(Driver, GivenWarpingConstantRaisesTheCentroidalOne)
{
    Section s = Channel(8, 20, 0.5, 0.5);
    ASSERT_EQ(Calculate(s), 0);
    double I_w0 = V.I_w0;
    Build(s.nodes, s.lines);
    DWQB_Model.header.flags = DWQB_FLAG_OUTLINE | DWQB_FLAG_GIVEN_IW;
    V.I_w = 10.0;
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_EQ(V.I_w, 10.0);
    // I_w0 = max(I_w, I_w + the shear-centre terms of the calculation).
    double shift = (V.y_M - V.y_s) * V.I_yw + (V.z_s - V.z_M) * V.I_zw;
    EXPECT_GT(shift, 0.0);
    EXPECT_NEAR(V.I_w0, 10.0 + shift, 1e-9 * I_w0);
}

TEST(Driver, WalksStartAtFreeEndsOrCutOneCell)
{
    ASSERT_EQ(Calculate(I_Section(20, 30, 1.2, 0.8)), 0);
    const DWQB_Part* part = DWQB_Model.root->children[0];
    ASSERT_EQ(part->entry_count, 5);
    int starts = 0;
    for (int i = 0; i < part->entry_count; ++i) {
        int f = part->entries[i].flags;
        EXPECT_FALSE(f & DWQB_ENTRY_CUT) << i;
        if (f & DWQB_ENTRY_FREE_START) ++starts;
        EXPECT_TRUE((f & DWQB_ENTRY_A_TO_B) || (f & DWQB_ENTRY_B_TO_A)) << i;
    }
    // Three walks: one from a flange tip to the junction, one on from the
    // other tip through the web, one from a tip of the other flange.
    EXPECT_EQ(starts, 3);
    ASSERT_EQ(Calculate(Square_Tube(10, 0.5)), 0);
    part = DWQB_Model.root->children[0];
    ASSERT_EQ(part->entry_count, 4);
    EXPECT_EQ(part->entries[0].flags & DWQB_ENTRY_CUT_START, DWQB_ENTRY_CUT_START);
    EXPECT_TRUE(part->entries[3].flags & DWQB_ENTRY_LAST);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(part->entries[i].flags & DWQB_ENTRY_CUT_START, 0) << i;
    EXPECT_EQ(DWQB_Model.all_lines->entry_count, 4);
}

TEST(Driver, SeparatePartsAreOneSection)
{
    const double d = 40.0;
    Section one = I_Section(20, 30, 1.2, 0.8);
    ASSERT_EQ(Calculate(one), 0);
    DWQB_Section_Values_Record single = V;
    double I_y_mid = 2 * 20 * 1.2 * 15 * 15 + 0.8 * 30 * 30 * 30 / 12.0;
    Section two = one;
    for (Node_Row n : one.nodes) two.nodes.push_back({n.id + 10, n.y + d, n.z});
    for (Line_Row l : one.lines) two.lines.push_back({l.id + 10, l.a + 10, l.b + 10, l.t, 0});
    ASSERT_EQ(Calculate(two), 0);
    EXPECT_EQ(DWQB_Model.root->count, 2);
    EXPECT_NEAR(V.A, 2 * single.A, 1e-9 * V.A);
    EXPECT_NEAR(V.I_T, 2 * single.I_T, 1e-9 * V.I_T);
    EXPECT_NEAR(V.I_y, 2 * single.I_y, 1e-9 * V.I_y);
    EXPECT_NEAR(V.I_z, 2 * (single.I_z + single.A * d * d / 4), 1e-9 * V.I_z);
    EXPECT_NEAR(V.y_M, d / 2, 1e-9 * d);
    EXPECT_NEAR(V.z_M, 15.0, 1e-9);
    // Both parts warp about the common shear centre.
    EXPECT_NEAR(V.I_w, 2 * (single.I_w + d * d / 4 * I_y_mid), 1e-9 * V.I_w);
}

TEST(Driver, PlateChainsRunBetweenTheirSupports)
{
    // A single plate between free ends.
    ASSERT_EQ(Calculate(Rectangle(10, 1)), 0);
    EXPECT_EQ(DWQB_Find_Line(1)->support, 0);
    // A web of three collinear lines between two flanges: one chain of support
    // 3 whose clear width runs between the flange faces.
    Section beam = {{{1, -5, 0}, {2, 0, 0}, {3, 5, 0}, {4, -5, 30}, {5, 0, 30}, {6, 5, 30},
                     {7, 0, 10}, {8, 0, 20}},
                    {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0}, {3, 4, 5, 1, 0}, {4, 5, 6, 1, 0},
                     {5, 2, 7, 0.5, 0}, {6, 7, 8, 0.5, 0}, {7, 8, 5, 0.5, 0}}};
    for (bool plain : {false, true}) {
        ASSERT_EQ(Calculate(beam, plain), 0);
        const DWQB_Line* web = DWQB_Find_Line(5);
        EXPECT_EQ(web->support, 3);
        EXPECT_EQ(DWQB_Find_Line(6)->support, -3);
        EXPECT_EQ(DWQB_Find_Line(7)->support, -3);
        EXPECT_NEAR(web->chain_width, plain ? 30.0 : 29.0, 1e-9) << plain;
        EXPECT_NEAR(web->chain_t, 0.5, 1e-12);
        EXPECT_EQ(DWQB_Find_Line(7)->chain_width, web->chain_width);
        EXPECT_EQ(web->chain_first, 4);
        EXPECT_EQ(web->chain_last, 6);
        // Flange outstands: supported at the web only.
        EXPECT_NE(DWQB_Find_Line(1)->support, 0);
        EXPECT_NE(DWQB_Find_Line(1)->support, 3);
    }
    // A kink of more than 0.1 rad at a two-line node ends the chain there.
    Section bent = {{{1, 0, 0}, {2, 10, 0}, {3, 20, 2}}, {{1, 1, 2, 0.5, 0}, {2, 2, 3, 0.5, 0}}};
    ASSERT_EQ(Calculate(bent), 0);
    EXPECT_EQ(_Set_Plate_Chains(1, 0), 2);
    EXPECT_EQ(DWQB_Find_Line(1)->support, 2);
    EXPECT_EQ(DWQB_Find_Line(2)->support, 1);
    // An angle is computed again with pass 1: its legs reach the outer face
    // of the other leg instead of ending at its inner face.
    ASSERT_EQ(Calculate(Angle(10, 1)), 0);
    EXPECT_NEAR(DWQB_Find_Line(1)->chain_width, 10.5, 1e-9);
    EXPECT_EQ(_Set_Plate_Chains(1, 0), 2);
    EXPECT_NEAR(DWQB_Find_Line(1)->chain_width, 9.5, 1e-9);
    EXPECT_NEAR(DWQB_Find_Line(2)->chain_width, 9.5, 1e-9);
}

TEST(Driver, PlasticModuliOfADoublySymmetricI)
{
    const double b = 20.0, h = 30.0, t_f = 1.2, t_w = 0.8;
    ASSERT_EQ(Calculate(I_Section(b, h, t_f, t_w)), 0);
    EXPECT_NEAR(V.z_pl, V.z_s, 1e-12);
    EXPECT_NEAR(V.y_pl, V.y_s, 1e-12);
    EXPECT_NEAR(V.W_pl_y, b * t_f * h + t_w * h * h / 4.0, 1e-9 * V.W_pl_y);
    EXPECT_NEAR(V.W_pl_z, t_f * b * b / 2.0, 1e-9 * V.W_pl_z);
    // An unsymmetric section: the equal-area axis splits the midline area.
    ASSERT_EQ(Calculate(Channel(10, 20, 1.0, 0.5)), 0);
    double flange = 10 * 1.0, web = 20 * 0.5;
    // Web at y = 0; the axis lies in the flanges where 2 (10 - y) = 2 y + web.
    double y_pl = (2 * flange - web) / 4.0;
    EXPECT_NEAR(V.y_pl, y_pl, 1e-3);
}

int s_hook_calls = 0;

void Count_Hook(void)
{
    ++s_hook_calls;
}

TEST(Driver, InvalidatingCalculationCallsTheHook)
{
    Build(Channel(8, 20, 0.5, 0.5).nodes, Channel(8, 20, 0.5, 0.5).lines);
    DWQB_Model.header.flags = DWQB_FLAG_OUTLINE;
    s_hook_calls = 0;
    EXPECT_EQ(DWQB_Calculate_Invalidate_Key(), 0);
    EXPECT_EQ(s_hook_calls, 0);
    DWQB_Set_Invalidate_Hook(Count_Hook);
    EXPECT_EQ(DWQB_Calculate_Invalidate_Key(), 0);
    EXPECT_EQ(s_hook_calls, 1);
    DWQB_Reset();
    EXPECT_EQ(DWQB_Calculate_Invalidate_Key(), DWQB_ERROR_NO_GEOMETRY);
    EXPECT_EQ(s_hook_calls, 2);
    DWQB_Set_Invalidate_Hook(nullptr);
}

TEST(Driver, LinesOfKindOneHaveNoAreaAndNoChain)
{
    // A channel whose web is a line of kind 1: it keeps its outline but adds
    // nothing to the outline integrals.
    Section s = Channel(10, 20, 1.0, 0.5);
    DWQB_Reset();
    for (const Node_Row& n : s.nodes) DWQB_Add_Node(n.id, n.y, n.z);
    for (const Line_Row& l : s.lines) {
        DWQB_Line_Props props = {};
        props.t_a = props.t_b = l.t;
        DWQB_Add_Line(l.id, l.id == 2 ? 1 : 0, l.a, l.b, &props);
    }
    DWQB_Model.header.flags = DWQB_FLAG_OUTLINE;
    ASSERT_EQ(DWQB_Calculate(), 0);
    const DWQB_Line* web = DWQB_Find_Line(2);
    EXPECT_EQ(web->result->part.type, DWQB_RESULT_LINE_KIND1);
    EXPECT_EQ(web->support, -2);
    EXPECT_GT(web->result->part.outline_int[0], 0.0);
    double flanges = DWQB_Find_Line(1)->result->part.outline_int[0] +
                     DWQB_Find_Line(3)->result->part.outline_int[0];
    EXPECT_NEAR(V.A, flanges, 1e-12);
    // The midline integrals still count it.
    EXPECT_NEAR(DWQB_Model.root->midline_int[0], 2 * 10 * 1.0 + 20 * 0.5, 1e-9);
    // A part of lines of kind 1 only has no outline integrals, extents or thickness.
    DWQB_Reset();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Line_Props props = {};
    props.t_a = props.t_b = 1.0;
    DWQB_Add_Line(1, 1, 1, 2, &props);
    DWQB_Model.header.flags = DWQB_FLAG_OUTLINE;
    ASSERT_EQ(DWQB_Calculate(), 0);
    const DWQB_Part* part = DWQB_Model.root->children[0];
    EXPECT_EQ(part->outline_int[0], 0.0);
    EXPECT_EQ(part->y_max, 0.0);
    EXPECT_EQ(part->t_max, 0.0);
    EXPECT_NEAR(part->midline_int[0], 10.0, 1e-12);
}

}  // namespace
