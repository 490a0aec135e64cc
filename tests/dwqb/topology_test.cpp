// Winged-edge topology: parts, closed cells and the Euler check on the usual
// open, closed and multi-cell sections, the angular order at a node, the
// classification of each side, and the bounds of the node links.
#include "dwqb/dwqb_topology.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dwqb_fixture.h"

using dwqbtest::Line_Row;
using dwqbtest::Node_Row;

namespace {

// Fills the global DWQB_Model with small sections, lets _Winged_Edge_Structure link their lines
// and reads the result back from the model. The rows of SECTIONS drive the parameterised test,
// which compares the counts of parts and cells. The tests after it look up lines by id and check
// side flags, face representatives, part leaders and the prev/next links at end a or b. Because
// the model is shared state, each test fills it anew, and the links are read after the structure
// call.
struct Section_Case {
    const char*           name;
    std::vector<Node_Row> nodes;
    std::vector<Line_Row> lines;
    int                   parts;
    // Both counts have to fit nodes + cells - lines - parts = 0, for the two-cell box 6 + 2 - 7 -
    // 1. A row that breaks this also fails the check for empty output.
    int                   cells;
};

// I-section 20 x 10: flanges split at the web, web from the bottom to the top.
const Section_Case I_SECTION = {
    "I", {{1, -5, 0}, {2, 0, 0}, {3, 5, 0}, {4, -5, 20}, {5, 0, 20}, {6, 5, 20}},
    {{1, 1, 2, 1.0, 0}, {2, 2, 3, 1.0, 0}, {3, 2, 5, 0.6, 0}, {4, 4, 5, 1.0, 0},
     {5, 5, 6, 1.0, 0}}, 1, 0};

// BoxInnerSidesFaceTheCell and TwoCellBoxSharesItsWeb pick rows 3 and 6 by index, so a new row
// belongs at the end. I_SECTION is copied in here and therefore has to be defined above the table.
// The last number of a line is the signed rise of an arc over its chord, 0 for a straight plate.
const Section_Case SECTIONS[] = {
    {"single plate", {{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0, 0}}, 1, 0},
    I_SECTION,
    {"channel", {{1, 8, 0}, {2, 0, 0}, {3, 0, 20}, {4, 8, 20}},
     {{1, 1, 2, 1.0, 0}, {2, 2, 3, 0.6, 0}, {3, 3, 4, 1.0, 0}}, 1, 0},
    {"box counter-clockwise", {{1, 0, 0}, {2, 10, 0}, {3, 10, 20}, {4, 0, 20}},
     {{1, 1, 2, 1.0, 0}, {2, 2, 3, 0.8, 0}, {3, 3, 4, 1.0, 0}, {4, 4, 1, 0.8, 0}}, 1, 1},
    {"box clockwise", {{1, 0, 0}, {2, 0, 20}, {3, 10, 20}, {4, 10, 0}},
     {{1, 1, 2, 0.8, 0}, {2, 2, 3, 1.0, 0}, {3, 3, 4, 0.8, 0}, {4, 4, 1, 1.0, 0}}, 1, 1},
    {"box with overhangs", {{1, -3, 0}, {2, 0, 0}, {3, 10, 0}, {4, 13, 0}, {5, 10, 20},
                            {6, 0, 20}},
     {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0}, {3, 3, 4, 1, 0}, {4, 3, 5, 1, 0}, {5, 5, 6, 1, 0},
      {6, 6, 2, 1, 0}}, 1, 1},
    {"two-cell box", {{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 20, 10}, {5, 10, 10}, {6, 0, 10}},
     {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0}, {3, 3, 4, 1, 0}, {4, 4, 5, 1, 0}, {5, 5, 6, 1, 0},
      {6, 6, 1, 1, 0}, {7, 2, 5, 1, 0}}, 1, 2},
    {"angle", {{1, 10, 0}, {2, 0, 0}, {3, 0, 10}}, {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0}}, 1, 0},
    {"two separate plates", {{1, 0, 0}, {2, 10, 0}, {3, 0, 5}, {4, 10, 5}},
     {{1, 1, 2, 1, 0}, {2, 3, 4, 1, 0}}, 2, 0},
    {"tube of two arcs", {{1, -5, 0}, {2, 5, 0}},
     {{1, 1, 2, 0.5, -5.0}, {2, 2, 1, 0.5, -5.0}}, 1, 1},
    {"tube run the other way", {{1, -5, 0}, {2, 5, 0}},
     {{1, 1, 2, 0.5, 5.0}, {2, 2, 1, 0.5, 5.0}}, 1, 1},
    {"half tube closed by its diameter", {{1, -5, 0}, {2, 5, 0}},
     {{1, 1, 2, 0.5, -5.0}, {2, 1, 2, 0.5, 0.0}}, 1, 1},
    {"open arc", {{1, -5, 0}, {2, 5, 0}}, {{1, 1, 2, 0.5, 3.0}}, 1, 0},
};

// Cases print as their names.
void PrintTo(const Section_Case& c, std::ostream* os)
{
    *os << c.name;
}

class Topology : public testing::TestWithParam<Section_Case> {};

// The Euler check reports an imbalance by printing it, so an empty capture is the proof that the
// counts balance. The capture starts after Build and thus holds the output of the structure call
// alone.
TEST_P(Topology, PartsAndCellsSatisfyEuler)
{
    const Section_Case& c = GetParam();
    dwqbtest::Build(c.nodes, c.lines);
    testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    dwqbtest::Topology_Counts counts = dwqbtest::Count_Topology();
    EXPECT_EQ(counts.parts, c.parts);
    EXPECT_EQ(dwqbtest::Count_Cells(), c.cells);
    for (const DWQB_Line* l = DWQB_Model.first_line; l; l = l->next) {
        EXPECT_NE(l->left_rep, nullptr);
        EXPECT_NE(l->right_rep, nullptr);
        // every side is either a cell side or an outside side
        EXPECT_NE(!(l->left_flags & DWQB_SIDE_CELL), !(l->left_flags & DWQB_SIDE_OUTSIDE));
        // The negations reduce each masked flag to a bool, so the two differ exactly when one of
        // the flags is set. Comparing the bare masks would also pass with both set, since they are
        // different bits.
        EXPECT_NE(!(l->right_flags & DWQB_SIDE_CELL), !(l->right_flags & DWQB_SIDE_OUTSIDE));
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so "box
// counter-clockwise" becomes box_counter_clockwise. Names must also stay unique after the
// replacement: two rows differing just in a space and a hyphen would collide.
INSTANTIATE_TEST_SUITE_P(Sections, Topology, testing::ValuesIn(SECTIONS),
                         [](const testing::TestParamInfo<Section_Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += isalnum((unsigned char)*p) ? *p : '_';
                             return name;
                         });

// A lone plate has one face that runs along its left side, round the free end and back along the
// right, so both sides name the line itself as representative.
TEST(TopologySides, SinglePlateIsWalkedOnBothSidesOnce)
{
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0, 0}});
    _Winged_Edge_Structure();
    const DWQB_Line* l = dwqbtest::Line(1);
    EXPECT_EQ(l->left_flags, DWQB_WALK_LEFT | DWQB_SIDE_OUTSIDE);
    // The right side is reached by the walk that began on the left: it keeps the remaining bits of
    // DWQB_WALK_LEFT and swaps the two left bits for the right ones. Plain subtraction and
    // addition work as this swap as long as DWQB_WALK_LEFT contains both left bits and neither
    // right bit.
    EXPECT_EQ(l->right_flags, DWQB_WALK_LEFT - DWQB_SIDE_LEFT - DWQB_SIDE_RULE_LEFT +
                                  DWQB_SIDE_RIGHT + DWQB_SIDE_RULE_RIGHT + DWQB_SIDE_OUTSIDE);
    EXPECT_EQ(l->left_rep, l);
    EXPECT_EQ(l->right_rep, l);
    // At a free end there is no other line to link to, so the neighbour pointers stay null instead
    // of pointing back to the line.
    EXPECT_EQ(l->next_a, nullptr);
    EXPECT_EQ(l->prev_b, nullptr);
}

// The box runs counter-clockwise, which puts the interior on the left of all four lines. One walk
// covers these left sides, and the first line of the model stands for both the cell and the part.
TEST(TopologySides, BoxInnerSidesFaceTheCell)
{
    const Section_Case& box = SECTIONS[3];
    dwqbtest::Build(box.nodes, box.lines);
    _Winged_Edge_Structure();
    for (const DWQB_Line* l = DWQB_Model.first_line; l; l = l->next) {
        EXPECT_TRUE(l->left_flags & DWQB_SIDE_CELL) << "line " << l->id;
        EXPECT_TRUE(l->right_flags & DWQB_SIDE_OUTSIDE) << "line " << l->id;
        EXPECT_EQ(l->left_rep, DWQB_Model.first_line);
        EXPECT_EQ(l->part_leader, DWQB_Model.first_line);
    }
    // Each corner joins the two lines in angular order.
    const DWQB_Line* bottom = dwqbtest::Line(1);
    const DWQB_Line* right = dwqbtest::Line(2);
    // Just two lines meet at node 2, so in the cyclic order the same line is both the next and the
    // preceding neighbour. The bottom ends there and uses its _b links, while the right wall
    // starts there and uses its _a links.
    EXPECT_EQ(bottom->next_b, right);
    EXPECT_EQ(bottom->prev_b, right);
    EXPECT_EQ(right->prev_a, bottom);
}

TEST(TopologySides, TwoCellBoxSharesItsWeb)
{
    const Section_Case& two = SECTIONS[6];
    dwqbtest::Build(two.nodes, two.lines);
    _Winged_Edge_Structure();
    const DWQB_Line* web = dwqbtest::Line(7);   // runs up from (10, 0)
    EXPECT_TRUE(web->left_flags & DWQB_SIDE_CELL);
    EXPECT_TRUE(web->right_flags & DWQB_SIDE_CELL);
    // Its two sides bound different cells.
    bool same_face = web->left_rep == web->right_rep &&
                     (web->left_flags & DWQB_SIDE_START_BITS) ==
                         (web->right_flags & DWQB_SIDE_START_BITS);
    // A face is identified by its representative line together with the start bits, because one
    // line can begin a walk on either of its sides. Equal representatives alone would not prove
    // that the faces are the same.
    EXPECT_FALSE(same_face);
    // The left cell (x < 10) is the face of the web's left side, together with line 6.
    const DWQB_Line* left_wall = dwqbtest::Line(6);
    EXPECT_EQ(left_wall->right_rep == web->left_rep || left_wall->left_rep == web->left_rep,
              true);
}

// An open section encloses nothing, so even the web, with flanges at both ends, has the outside on
// both sides: 6 + 0 - 5 - 1 = 0.
TEST(TopologySides, ISectionHasNoCellAndOnePart)
{
    dwqbtest::Build(I_SECTION.nodes, I_SECTION.lines);
    _Winged_Edge_Structure();
    for (const DWQB_Line* l = DWQB_Model.first_line; l; l = l->next) {
        EXPECT_TRUE(l->left_flags & DWQB_SIDE_OUTSIDE);
        EXPECT_TRUE(l->right_flags & DWQB_SIDE_OUTSIDE);
        EXPECT_EQ(l->part_leader, DWQB_Model.first_line);
    }
}

TEST(TopologySides, SeparatePlatesLeadTheirOwnParts)
{
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}, {3, 0, 5}, {4, 10, 5}, {5, 20, 5}},
                    {{1, 1, 2, 1, 0}, {2, 3, 4, 1, 0}, {3, 4, 5, 1, 0}});
    _Winged_Edge_Structure();
    EXPECT_EQ(dwqbtest::Line(1)->part_leader, dwqbtest::Line(1));
    EXPECT_EQ(dwqbtest::Line(2)->part_leader, dwqbtest::Line(2));
    EXPECT_EQ(dwqbtest::Line(3)->part_leader, dwqbtest::Line(2));
}

// The line ids are the outgoing angles in degrees, entered unsorted as 350, 10, 180. The expected
// ring is 10, 180, 350 and back to 10, so the links also have to cross the jump from 360 to 0. For
// a line ending at the node the angle counts away from the node, hence 180 for the line that comes
// in from (-10, 0).
TEST(TopologyOrder, LinesAtANodeAreSortedByOutgoingAngle)
{
    const double deg = dwqbtest::PI / 180;
    dwqbtest::Build({{0, 0, 0},
                     {1, 10 * std::cos(350 * deg), 10 * std::sin(350 * deg)},
                     {2, 10 * std::cos(10 * deg), 10 * std::sin(10 * deg)},
                     {3, -10, 0}},
                    {{350, 0, 1, 1, 0}, {10, 0, 2, 1, 0}, {180, 3, 0, 1, 0}});
    _Winged_Edge_Structure();
    const DWQB_Line* l350 = dwqbtest::Line(350);
    const DWQB_Line* l10 = dwqbtest::Line(10);
    const DWQB_Line* l180 = dwqbtest::Line(180);   // ends at the node: its end b is there
    EXPECT_EQ(l10->prev_a, l350);
    EXPECT_EQ(l10->next_a, l180);
    EXPECT_EQ(l180->prev_b, l10);
    EXPECT_EQ(l180->next_b, l350);
    EXPECT_EQ(l350->prev_a, l180);
    EXPECT_EQ(l350->next_a, l10);
}

TEST(TopologyOrder, AnArcLeavesAlongItsTangent)
{
    // Both lines leave node 0 towards +y; the arc bulging to the right leaves
    // at -45 degrees (315), the straight line at 0, so the arc precedes it...
    // cyclically: the straight line's preceding neighbour is the arc.
    dwqbtest::Build({{0, 0, 0}, {1, 10, 0}, {2, 10, 1}},
                    {{1, 0, 1, 1, -5.0 * (1 - std::cos(dwqbtest::PI / 4)) /
                                        std::sin(dwqbtest::PI / 4)},
                     {2, 0, 2, 1, 0}});
    _Winged_Edge_Structure();
    const DWQB_Line* arc = dwqbtest::Line(1);
    EXPECT_EQ(arc->geometry.subdiv >= 1, true);
    // The rise is 5 * (1 - cos 45) / sin 45 = 2.07 on a half chord of 5. The half angle is 2 *
    // atan(2.07 / 5) = 45 degrees, and the negative rise gives it its sign.
    EXPECT_NEAR(arc->geometry.half_angle, -dwqbtest::PI / 4, 1e-12);
    EXPECT_EQ(dwqbtest::Line(2)->prev_a, arc);
}

TEST(TopologyOrder, EqualAnglesKeepTheLineOrder)
{
    // Two overlapping lines from the same node in the same direction.
    dwqbtest::Build({{0, 0, 0}, {1, 10, 0}, {2, 5, 0}, {3, 0, 10}},
                    {{1, 0, 1, 1, 0}, {2, 0, 2, 1, 0}, {3, 0, 3, 1, 0}});
    testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    testing::internal::GetCapturedStdout();
    // Sorted: line 1 (0 deg), line 2 (0 deg), line 3 (90 deg).
    EXPECT_EQ(dwqbtest::Line(1)->next_a, dwqbtest::Line(2));
    EXPECT_EQ(dwqbtest::Line(2)->next_a, dwqbtest::Line(3));
    EXPECT_EQ(dwqbtest::Line(3)->next_a, dwqbtest::Line(1));
}

TEST(TopologyBounds, TheHundredAndFirstLineAtANodeStaysUnlinked)
{
    DWQB_Reset();
    DWQB_Add_Node(0, 0.0, 0.0);
    for (int i = 1; i <= 101; ++i) {
        double angle = 2.0 * dwqbtest::PI * i / 101;
        DWQB_Add_Node(i, 10 * std::cos(angle), 10 * std::sin(angle));
        DWQB_Add_Plate_Line(i, 0, i, 0.1);
    }
    _Winged_Edge_Structure();
    const DWQB_Line* last = dwqbtest::Line(101);
    EXPECT_EQ(last->prev_a, nullptr);
    EXPECT_EQ(last->next_a, nullptr);
    EXPECT_NE(dwqbtest::Line(100)->prev_a, nullptr);
    // The 100 linked lines make a fan; nothing is written past any table.
    EXPECT_EQ(dwqbtest::Line(1)->prev_a, dwqbtest::Line(100));
}

// Node 3 belongs to no line, so it raises the node count without adding a part, which leaves 1
// over. The message is compared in full, including the line break.
TEST(TopologyBounds, ALooseNodeFailsTheEulerCheck)
{
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}, {3, 50, 50}}, {{1, 1, 2, 1.0, 0}});
    testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = "
              "3 + 0 - 1 - 1 = 1 != 0\n");
}

TEST(TopologyBounds, ALineWithoutNodesIsItsOwnPart)
{
    DWQB_Reset();
    DWQB_Add_Node(1, 0.0, 0.0);
    DWQB_Add_Node(2, 10.0, 0.0);
    DWQB_Add_Plate_Line(1, 1, 2, 1.0);
    DWQB_Add_Plate_Line(2, 8, 9, 1.0);
    testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(dwqbtest::Line(2)->part_leader, dwqbtest::Line(2));
    EXPECT_TRUE(dwqbtest::Line(2)->left_flags & DWQB_SIDE_OUTSIDE);
}

}  // namespace
