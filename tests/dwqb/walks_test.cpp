// Walks over an outline segment and over the part of a plate's outline before
// a cut (their pieces measured by the area kernel), the plate-chain reader,
// and the line codes of the ordered line lists of a result tree.
#include "dwqb/dwqb_walks.h"

#include <gtest/gtest.h>

#include <vector>

#include "dwqb_fixture.h"

namespace {

// Tests the outline walks through a callback: the walk hands each edge to Collect, which stores it
// as a Piece in the vector passed as user pointer, and Area sums the stored edges. Walks over a
// line's outline need the model built first and its outlines after it. The reader tests at the end
// need no outlines; they set chain fields or a small result tree by hand and read them back by
// line id.
struct Piece {
    // The u values give the position along the plate, from -1 at end a to 1 at end b.
    double y0, z0, y1, z1, u0, u1;
};

// The return value 1 tells the walk to go on; 0 would end it.
int Collect(double y0, double z0, double y1, double z1, double u0, double u1, void* user)
{
    ((std::vector<Piece>*)user)->push_back({y0, z0, y1, z1, u0, u1});
    return 1;
}

// The area comes from a boundary integral, so a single edge's share means nothing by itself. The
// sum is the area when the pieces run round the region; no pieces give 0.
double Area(const std::vector<Piece>& pieces)
{
    double area = 0.0;
    for (const Piece& p : pieces) area += _Edge_Moment_Z(0, p.y0, p.z0, p.y1, p.z1);
    return area;
}

TEST(OutlineWalks, StraightSegmentInOnePiece)
{
    DWQB_Outline_Segment seg = {DWQB_SEG_USED, 0, 1, 2, 3, 4, 0, -0.5, 0.5, 0, 0, nullptr};
    std::vector<Piece> pieces;
    EXPECT_EQ(_Walk_Outline_Segment(&seg, 0, Collect, &pieces), 1);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].y0, 1);
    EXPECT_EQ(pieces[0].z1, 4);
    EXPECT_EQ(pieces[0].u0, -0.5);
    EXPECT_EQ(pieces[0].u1, 0.5);
    // A null segment or a null callback gives 0, the same value as a walk stopped by its callback.
    EXPECT_EQ(_Walk_Outline_Segment(nullptr, 0, Collect, &pieces), 0);
    EXPECT_EQ(_Walk_Outline_Segment(&seg, 0, nullptr, nullptr), 0);
}

TEST(OutlineWalks, ArcSegmentInItsSubdivisions)
{
    // The left face of a semicircular plate, walked from b to a.
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0, 5.0}});
    dwqbtest::Build_Outlines();
    const DWQB_Outline_Segment* face = &dwqbtest::Line(1)->outline[7];
    ASSERT_TRUE(face->flags & DWQB_SEG_ARC);
    std::vector<Piece> pieces;
    _Walk_Outline_Segment(face, -1, Collect, &pieces);
    ASSERT_EQ((int)pieces.size(), 2 * face->subdiv);   // a curved plate's face: inscribed chords
    // Compared exactly: the last piece has to end on the stored end point itself, since a point
    // recomputed from the angle could miss it by rounding.
    EXPECT_EQ(pieces.back().y1, face->y2);
    EXPECT_EQ(pieces.back().z1, face->z2);
    // The face is walked from b to a, so u falls from 1 to -1.
    EXPECT_NEAR(pieces.front().u0, 1.0, 1e-7);
    EXPECT_NEAR(pieces.back().u1, -1.0, 1e-7);
    // A rise of 5 on a chord of 10 is a semicircle of radius 5 about (5, 0). Half the thickness of
    // 1 puts this face at radius 5.5, and the chords have their ends on it.
    for (const Piece& p : pieces) EXPECT_NEAR(std::hypot(p.y1 - 5.0, p.z1), 5.5, 1e-9);
}

// The plate is 10 long and 1 thick, so the area before the cut is 10 * (u_cut + 1) / 2, for u_cut
// = -0.5 that is 2.5. Cuts beyond the ends act as the whole plate or as nothing.
TEST(OutlineWalks, CutKeepsThePlateBeforeTheCut)
{
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0, 0}});
    dwqbtest::Build_Outlines();
    DWQB_Line* line = dwqbtest::Line(1);
    struct Case {
        double u_cut, area;
    } cases[] = {{1.0, 10.0}, {2.0, 10.0}, {0.0, 5.0}, {-0.5, 2.5}, {-2.0, 0.0}};
    for (const Case& c : cases) {
        std::vector<Piece> pieces;
        EXPECT_EQ(_Walk_Line_Outline_Cut(line, c.u_cut, Collect, &pieces), 1);
        EXPECT_NEAR(Area(pieces), c.area, 1e-12) << "cut at " << c.u_cut;
        for (const Piece& p : pieces) {
            EXPECT_LE(p.u0, c.u_cut);
            EXPECT_LE(p.u1, c.u_cut);
        }
        // A cut before end a delivers no piece, yet the walk still returns 1, so an empty result
        // is not a failure.
        if (c.u_cut < -1) {
            EXPECT_TRUE(pieces.empty());
        }
    }
    EXPECT_EQ(_Walk_Line_Outline_Cut(nullptr, 0.0, Collect, nullptr), 0);
}

// Counts its calls in the int behind user: the first returns 1, the second 0.
int Stop_At_Second(double, double, double, double, double, double, void* user)
{
    return ++*(int*)user < 2;
}

TEST(OutlineWalks, CallbackZeroStopsTheWalk)
{
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0, 0}});
    dwqbtest::Build_Outlines();
    int calls = 0;
    EXPECT_EQ(_Walk_Line_Outline_Cut(dwqbtest::Line(1), 0.0, Stop_At_Second, &calls), 0);
    // Exactly two calls show that no further edge is delivered once the callback has returned 0.
    EXPECT_EQ(calls, 2);
}

TEST(LineReaders, ChainValuesOfALine)
{
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}}, {{3, 1, 2, 1.0, 0}});
    DWQB_Line* line = dwqbtest::Line(3);
    line->support = -3;
    line->chain_first = 4;
    line->chain_last = 6;
    line->chain_dir_a = 1;
    line->cut_b = 0.25;
    line->chain_width = 30.0;
    line->chain_t = 0.8;
    // cut_a and dir_b start at 9 and 7 because the line's own values are left at 0: the reader has
    // to write the zeros for the checks to pass.
    int support = 0, first = 0, dir_a = 0, last = 0, dir_b = 7;
    double cut_a = 9, cut_b = 0, width = 0, t = 0;
    ASSERT_EQ(DWQB_Get_Line_Chain(3, &support, &first, &dir_a, &cut_a, &last, &dir_b, &cut_b,
                                  &width, &t), 1);
    EXPECT_EQ(support, -3);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(dir_a, 1);
    EXPECT_EQ(cut_a, 0.0);
    EXPECT_EQ(last, 6);
    EXPECT_EQ(dir_b, 0);
    EXPECT_EQ(cut_b, 0.25);
    EXPECT_EQ(width, 30.0);
    EXPECT_EQ(t, 0.8);
    // An unknown id returns 0 and must leave the caller's value alone, which the 99 makes visible.
    support = 99;
    EXPECT_EQ(DWQB_Get_Line_Chain(4, &support, &first, &dir_a, &cut_a, &last, &dir_b, &cut_b,
                                  &width, &t), 0);
    EXPECT_EQ(support, 99);
}

TEST(LineReaders, LineCodeCountsTheEntriesOfAllParts)
{
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 0, 5}, {5, 10, 5}},
                    {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0}, {3, 4, 5, 1, 0}, {4, 1, 3, 1, 0},
                     {5, 1, 5, 1, 0}});
    // Two parts: entries (line 1, 0x20001), (line 4, 0x1), (line 2, 0x10002) and
    // (line 3, 0x30001); line 5 is in no list.
    DWQB_Shear_Entry entries[4] = {{0x20001, dwqbtest::Line(1)},
                                   {0x1, dwqbtest::Line(4)},
                                   {0x10002, dwqbtest::Line(2)},
                                   {0x30001, dwqbtest::Line(3)}};
    DWQB_Part parts[2] = {};
    DWQB_Part* children[2] = {&parts[0], &parts[1]};
    DWQB_Part root = {};
    root.type = parts[0].type = parts[1].type = DWQB_RESULT_GROUP;
    root.count = 2;
    root.children = children;
    parts[0].entry_count = 3;
    parts[0].entries = entries;
    parts[1].entry_count = 1;
    parts[1].entries = entries + 3;
    DWQB_Model.root = &root;
    struct Case {
        int id, code, sign;
    } cases[] = {{1, 1001, 1}, {4, 2, 1}, {2, -10003, -1}, {3, 11004, 1}, {5, 4, 1}, {9, 0, 0}};
    for (const Case& c : cases) {
        int sign = 7;
        EXPECT_EQ(DWQB_Line_Code(c.id, &sign), c.code) << "line " << c.id;
        EXPECT_EQ(sign, c.sign) << "line " << c.id;
    }
    // A root child that is no part ends the walk.
    parts[0].type = DWQB_RESULT_LINE;
    int sign = 0;
    EXPECT_EQ(DWQB_Line_Code(3, &sign), 0);
    EXPECT_EQ(sign, 1);
    // The tree consists of locals of this test, so the global model must let go of it before they
    // vanish. Without a root the code is 0, and the sign pointer may be null.
    DWQB_Model.root = nullptr;
    EXPECT_EQ(DWQB_Line_Code(3, nullptr), 0);
}

}  // namespace
