// The model and its building interface: reset state, node and line records,
// the pending error of an unknown node, the find-line cache, outline points of
// straight segments, the conversions to model coordinates, section keys, the
// header arrays with their bound of 100 and the bounded section name.
#include "dwqb/dwqb_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dwqb/dwqb_key.h"
#include "dwqb/dwqb_outline.h"
#include "dwqb_fixture.h"
#include "xmasque/xmasque.h"

namespace {

// The fields are filled with other values first, so that the checks see the work of the reset and
// not a model that was empty already.
TEST(Model, ResetLeavesAnEmptyHeaderAndZeroValues)
{
    dwqbtest::Build({{1, 0, 0}, {2, 1, 0}}, {{1, 1, 2, 1.0, 0.0}});
    strcpy(DWQB_Model.header.name, "HEB 200");
    DWQB_Model.header.number = 7;
    DWQB_Model.header.flags = DWQB_FLAG_GIVEN_VALUES;
    DWQB_Model.cell_count = 3;
    DWQB_Section_Values.A = 12.0;
    DWQB_Section_Values.t_max = 1.0;
    DWQB_Reset();
    // The empty name is a single blank, not a string of length 0.
    EXPECT_STREQ(DWQB_Model.header.name, " ");
    EXPECT_EQ(DWQB_Model.header.number, -1);
    EXPECT_EQ(DWQB_Model.header.index_1, -1);
    EXPECT_EQ(DWQB_Model.header.index_2, -1);
    EXPECT_EQ(DWQB_Model.header.flags, 0);
    EXPECT_EQ(DWQB_Model.header.line_count, 0);
    EXPECT_EQ(DWQB_Model.header.node_count, 0);
    EXPECT_EQ(DWQB_Model.cell_count, 0);
    // Walks the record as 49 consecutive doubles starting at A, so it depends on A being the first
    // of an unbroken run of doubles. Members added, moved or given another type need this loop
    // adjusted.
    const double* values = &DWQB_Section_Values.A;
    for (int i = 0; i < 49; ++i) EXPECT_EQ(values[i], 0.0) << "value " << i;
    EXPECT_EQ(DWQB_Model.first_node, nullptr);
    EXPECT_EQ(DWQB_Model.first_line, nullptr);
}

TEST(Model, AddLineStoresPropertiesCountsLineEndsAndBuildsTheGeometry)
{
    DWQB_Reset();
    DWQB_Node* a = DWQB_Add_Node(10, 0.0, 0.0);
    // From (0, 0) to (3, 4) the chord is 5 long, and the thicknesses 1 and 2 below have the mean
    // 1.5.
    DWQB_Node* b = DWQB_Add_Node(20, 3.0, 4.0);
    ASSERT_NE(a, nullptr);
    DWQB_Line_Props props = {1.0, 2.0, 0.0, 0.1, -0.2, {0.5, 0.6, 0.7, 0.8}};
    DWQB_Add_Line(5, 1, 10, 20, &props);
    DWQB_Line* line = DWQB_Find_Line(5);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->a, a);
    EXPECT_EQ(line->b, b);
    EXPECT_EQ(line->kind, 1);
    EXPECT_EQ(line->t_mean, 1.5);
    EXPECT_EQ(line->rot_b, -0.2);
    EXPECT_EQ(line->fillet[DWQB_FILLET_B_RIGHT], 0.8);
    EXPECT_EQ(line->geometry.length, 5.0);
    EXPECT_EQ(line->result, nullptr);
    for (const DWQB_Outline_Segment& seg : line->outline) EXPECT_EQ(seg.flags, DWQB_SEG_HIDDEN);
    EXPECT_EQ(a->line_count, 1);
    EXPECT_EQ(b->line_count, 1);
    EXPECT_EQ(DWQB_Model.error_code, 0);

    // A line without properties has no thickness; one with both ends at the
    // same node counts it twice and has no length.
    DWQB_Add_Line(6, 0, 10, 10, nullptr);
    line = DWQB_Find_Line(6);
    EXPECT_EQ(line->t_mean, 0.0);
    EXPECT_EQ(a->line_count, 3);
    EXPECT_EQ(line->geometry.length, 0.0);
    // A chord of length 0 has no direction, and dividing by its length would give 0/0. The cosine
    // is set to 1 instead.
    EXPECT_EQ(line->geometry.cos_chord, 1.0);
}

TEST(Model, UnknownNodeIsAPendingErrorUntilTheReset)
{
    DWQB_Reset();
    DWQB_Add_Node(1, 0.0, 0.0);
    DWQB_Add_Plate_Line(1, 1, 99, 1.0);
    DWQB_Line* line = DWQB_Find_Line(1);
    ASSERT_NE(line, nullptr);   // the line stays in the model, without geometry
    EXPECT_EQ(line->a, DWQB_Model.first_node);
    EXPECT_EQ(line->b, nullptr);
    EXPECT_EQ(line->geometry.length, 0.0);
    EXPECT_EQ(DWQB_Model.error_code, DWQB_ERROR_UNKNOWN_NODE);
    // A valid node and a valid line added afterwards do not clear the error: one bad line spoils
    // the section until it is reset.
    DWQB_Add_Node(2, 1.0, 0.0);
    DWQB_Add_Plate_Line(2, 1, 2, 1.0);
    EXPECT_EQ(DWQB_Model.error_code, DWQB_ERROR_UNKNOWN_NODE);
    DWQB_Reset();
    EXPECT_EQ(DWQB_Model.error_code, 0);
}

TEST(Model, DuplicateNodeIdsTakeTheLastMatch)
{
    DWQB_Reset();
    DWQB_Node* first = DWQB_Add_Node(1, 0.0, 0.0);
    DWQB_Node* second = DWQB_Add_Node(1, 5.0, 0.0);
    DWQB_Add_Node(2, 5.0, 5.0);
    DWQB_Add_Plate_Line(1, 1, 2, 1.0);
    // The search for an end node does not stop at the first match. Both nodes with id 1 have their
    // line ends counted, and the later one replaces the earlier as end a.
    EXPECT_EQ(DWQB_Find_Line(1)->a, second);
    EXPECT_EQ(first->line_count, 1);   // each match counts
    EXPECT_EQ(second->line_count, 1);
}

TEST(Model, FindLineUsesItsCacheUntilTheGeometryIsFreed)
{
    dwqbtest::Build({{1, 0, 0}, {2, 1, 0}, {3, 2, 0}}, {{1, 1, 2, 1.0, 0.0}, {2, 2, 3, 1.0, 0.0}});
    DWQB_Line* line = DWQB_Find_Line(2);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(DWQB_Model.cache_line, line);
    EXPECT_EQ(DWQB_Find_Line(2), line);
    EXPECT_EQ(DWQB_Line_Outline(2), line->outline);
    // A search that finds nothing leaves the cached line in place, as the check after the next
    // call shows.
    EXPECT_EQ(DWQB_Find_Line(77), nullptr);
    EXPECT_EQ(DWQB_Line_Outline(77), nullptr);
    EXPECT_EQ(DWQB_Model.cache_line, line);
    DWQB_Free_Geometry();
    // A cache that outlived the geometry would hand out a line whose record has been given up for
    // reuse.
    EXPECT_EQ(DWQB_Model.cache_line, nullptr);
    EXPECT_EQ(DWQB_Find_Line(2), nullptr);
}

TEST(Model, LineEndWarpingReadsThePlainModeOrdinates)
{
    dwqbtest::Build({{1, 0, 0}, {2, 1, 0}}, {{4, 1, 2, 1.0, 0.0}});
    // The ordinates are written by hand, so this checks the reader alone, without a calculation.
    DWQB_Find_Line(4)->omega_a = -2.5;
    DWQB_Find_Line(4)->omega_b = 3.5;
    double a = 0.0, b = 0.0;
    EXPECT_EQ(DWQB_Line_End_Warping(4, &a, &b), 1);
    EXPECT_EQ(a, -2.5);
    EXPECT_EQ(b, 3.5);
    EXPECT_EQ(DWQB_Line_End_Warping(5, &a, &b), 0);
}

TEST(Model, StraightOutlinePointRunsFromFirstToSecondEnd)
{
    // The parameter runs from -1 at the first point (1, 2) to 1 at the second (5, -4). At 0 it
    // gives the midpoint: y = (1 + 5)/2 = 3, z = (2 - 4)/2 = -1.
    DWQB_Outline_Segment seg = {DWQB_SEG_USED, 0, 1.0, 2.0, 5.0, -4.0, 0.0, -1, 1, 0, 0, nullptr};
    double y, z;
    DWQB_Outline_Point(-1.0, &seg, &y, &z);
    EXPECT_EQ(y, 1.0);
    EXPECT_EQ(z, 2.0);
    DWQB_Outline_Point(1.0, &seg, &y, &z);
    EXPECT_EQ(y, 5.0);
    EXPECT_EQ(z, -4.0);
    DWQB_Outline_Point(0.0, &seg, &y, &z);
    EXPECT_EQ(y, 3.0);
    EXPECT_EQ(z, -1.0);
    // Without a segment the outputs are set to 0, not left as they were.
    DWQB_Outline_Point(0.0, nullptr, &y, &z);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
    // Nothing is checked here beyond the call returning: a null output must be skipped.
    DWQB_Outline_Point(0.5, &seg, nullptr, &z);
}

TEST(Model, ArcOutlinePointWithoutLineFollowsItsOwnCircle)
{
    // Quarter circle of radius 2 about (0, 0) from (2, 0) to (0, 2): it bulges
    // to the right of its chord, so its sagitta is negative.
    double s = 2.0 - std::sqrt(2.0);
    // The chord's midpoint (1, 1) lies 1.414 from the centre and the arc 2, so the sagitta has the
    // size 0.586.
    DWQB_Outline_Segment seg = {DWQB_SEG_USED | DWQB_SEG_ARC, 20, 2.0, 0.0, 0.0, 2.0, -s,
                                -1, 1, 0, 0, nullptr};
    for (double t : {-1.0, -0.5, 0.0, 0.3, 1.0}) {
        double y, z;
        DWQB_Outline_Point(t, &seg, &y, &z);
        EXPECT_NEAR(std::hypot(y, z), 2.0, 1e-12) << "t " << t;
        // The angle grows evenly with t: -1 gives 0, 0 gives 45 degrees and 0.3 gives 1.3 * 45 =
        // 58.5 degrees.
        EXPECT_NEAR(std::atan2(z, y), dwqbtest::PI / 4 * (1.0 + t), 1e-12) << "t " << t;
    }
}

TEST(Model, PointsAndAnglesAreTurnedIntoModelCoordinates)
{
    DWQB_Reset();
    DWQB_Model.properties_block.y_s = 1.0;
    DWQB_Model.properties_block.z_s = 2.0;
    DWQB_Model.properties_block.alpha = 0.25;
    DWQB_Model.warping_block.y_M = -3.0;
    DWQB_Model.warping_block.z_M = 4.0;
    // The conversions read through these pointers, which are set by hand here because no
    // calculation has run.
    DWQB_Model.properties = &DWQB_Model.properties_block;
    DWQB_Model.warping = &DWQB_Model.warping_block;
    struct Case {
        int kind, result;
        double y, z;
    } cases[] = {{0, 1, 0.5, 0.5}, {1, 1, 1.5, 2.5}, {2, 1, -2.5, 4.5}, {3, 0, 0.5, 0.5}};
    // Kind 0 takes the point as it is. Kind 1 adds (1, 2) and gives (1.5, 2.5), kind 2 adds (-3,
    // 4) and gives (-2.5, 4.5). Kind 3 is unknown: the result is 0, yet the point is still passed
    // through. Alpha does not enter, so points are shifted and not rotated.
    for (const Case& c : cases) {
        double y = 0, z = 0;
        EXPECT_EQ(DWQB_Point_To_Model(c.kind, 0.5, 0.5, &y, &z), c.result) << "kind " << c.kind;
        EXPECT_EQ(y, c.y) << "kind " << c.kind;
        EXPECT_EQ(z, c.z) << "kind " << c.kind;
    }
    double angle = 0.0;
    EXPECT_EQ(DWQB_Angle_To_Model(1, 0.5, &angle), 1);
    // Kind 1 adds alpha: 0.25 + 0.5. These numbers are exact in binary, so they can be compared
    // without a tolerance.
    EXPECT_EQ(angle, 0.75);
    EXPECT_EQ(DWQB_Angle_To_Model(0, 0.5, &angle), 1);
    EXPECT_EQ(angle, 0.5);
    EXPECT_EQ(DWQB_Angle_To_Model(2, 0.5, nullptr), 0);
    // Takes the pointers back, so that the next test does not find results nobody calculated.
    DWQB_Model.properties = nullptr;
    DWQB_Model.warping = nullptr;
}

// Nodes and lines in a row: node i at (i, 0), line i from node i to i + 1.
void Build_Row(int nodes)
{
    DWQB_Reset();
    // Ids start at 101 so that they differ from the array indices: node 101 has index 0. A row of
    // n nodes has n - 1 lines.
    for (int i = 1; i <= nodes; ++i) DWQB_Add_Node(100 + i, i, 0.0);
    for (int i = 1; i < nodes; ++i) DWQB_Add_Plate_Line(i, 100 + i, 101 + i, 0.1 * i);
}

TEST(Model, StoreModelArraysKeepsAtMostOneHundredOfEach)
{
    Build_Row(100);   // 100 nodes, 99 lines
    // Runs from the first node to the last and brings the lines to exactly 100, the largest model
    // that still fits whole.
    DWQB_Add_Plate_Line(100, 101, 200, 1.0);
    EXPECT_EQ(_Store_Model_Arrays(), 0);
    EXPECT_EQ(DWQB_Model.header.node_count, 100);
    EXPECT_EQ(DWQB_Model.header.line_count, 100);
    EXPECT_EQ(DWQB_Model.header.node_id[99], 200);
    // The line arrays hold indices into the node arrays, counted from 0, not node ids.
    EXPECT_EQ(DWQB_Model.header.line_a[0], 0);
    EXPECT_EQ(DWQB_Model.header.line_b[0], 1);
    EXPECT_FLOAT_EQ(DWQB_Model.header.line_t[2], 0.3f);
    EXPECT_FLOAT_EQ(DWQB_Model.header.node_y[4], 5.0f);

    Build_Row(101);
    // Result 1 says that something was cut off: here the 101st node, while the 100 lines just fit.
    EXPECT_EQ(_Store_Model_Arrays(), 1);
    EXPECT_EQ(DWQB_Model.header.node_count, 100);
    EXPECT_EQ(DWQB_Model.header.line_count, 100);
    EXPECT_EQ(DWQB_Model.header.line_a[99], 99);
    // The 101st node is not in the arrays: a line ending there names no node.
    EXPECT_EQ(DWQB_Model.header.line_b[99], -1);
}

TEST(Model, StoreModelArraysMarksAMissingNode)
{
    DWQB_Reset();
    DWQB_Add_Node(1, 0.0, 0.0);
    DWQB_Add_Plate_Line(1, 7, 1, 1.0);
    // A missing node is not a cut-off, so the result stays 0 and the -1 in the line's entry is the
    // sign of it.
    EXPECT_EQ(_Store_Model_Arrays(), 0);
    EXPECT_EQ(DWQB_Model.header.line_a[0], -1);
    EXPECT_EQ(DWQB_Model.header.line_b[0], 0);
}

TEST(Model, SectionNameLongerThanTheHeaderIsRefused)
{
    DWQB_Reset();
    // The longest name that is accepted. With its terminating zero it takes 28 characters.
    std::string fits(27, 'x');
    EXPECT_EQ(DWQB_Set_Section_Name(fits.c_str()), 0);
    EXPECT_EQ(std::string(DWQB_Model.header.name), fits);
    testing::internal::CaptureStderr();
    EXPECT_EQ(DWQB_Set_Section_Name((fits + "y").c_str()), DWQB_ERROR_NAME_LENGTH);
    EXPECT_EQ(DWQB_Set_Section_Name(nullptr), DWQB_ERROR_NAME_LENGTH);
    std::string said = testing::internal::GetCapturedStderr();
    // One line each, in the terminal's character set.
    EXPECT_EQ(said, std::string(u8"DWQB: Querschnittsname nicht übernommen: mehr als 27 Zeichen\n"
                                u8"DWQB: Querschnittsname fehlt\n"));
    // A refused name changes nothing: the earlier one stays whole and is not overwritten by a
    // shortened version.
    EXPECT_EQ(std::string(DWQB_Model.header.name), fits);
    EXPECT_EQ(DWQB_Model.header.number, -1);   // the field after the name is untouched
}

// A hook table that counts its releases.
int s_releases = 0;
// The test installs the same address as object and as user pointer, so their equality here shows
// that both arguments arrive.
void Count_Release(void* object, void* user)
{
    EXPECT_EQ(object, user);
    ++s_releases;
}

TEST(Model, FreeGeometryReleasesTheSectionsObjectsOnce)
{
    dwqbtest::Build({{1, 0, 0}, {2, 1, 0}}, {{1, 1, 2, 1.0, 0.0}});
    int token = 0;
    // The last two entries are the release function and the pointer handed back to it as user. The
    // first two stay null because the test needs just the release.
    DWQB_Hooks hooks = {nullptr, nullptr, Count_Release, &token};
    DWQB_Model.hooks = &hooks;
    DWQB_Model.hook_object = &token;
    DWQB_Model.hook_key = 3.0;
    DWQB_Model.plastic_model[0] = XM_New_Querschnitt(1, 0);
    DWQB_Model.plastic_failed[1] = 1;
    DWQB_Model.error_code = DWQB_ERROR_SINGULAR;
    s_releases = 0;
    DWQB_Free_Geometry();
    EXPECT_EQ(s_releases, 1);
    EXPECT_EQ(DWQB_Model.hook_object, nullptr);
    EXPECT_EQ(DWQB_Model.hook_key, 0.0);
    EXPECT_EQ(DWQB_Model.plastic_model[0], nullptr);
    EXPECT_EQ(DWQB_Model.plastic_failed[1], 0);
    // Freeing the geometry also clears the pending error, so a section can be rebuilt without a
    // full reset.
    EXPECT_EQ(DWQB_Model.error_code, 0);
    EXPECT_EQ(DWQB_Model.hooks, &hooks);   // the table stays installed
    // The object pointer was cleared by the first call, so the second finds nothing to release and
    // the count stays 1.
    DWQB_Free_Geometry();
    EXPECT_EQ(s_releases, 1);
    // The table is a local variable and must be uninstalled before it goes out of scope, or the
    // next release would follow a dangling pointer.
    DWQB_Model.hooks = nullptr;
}

// The key borrows its data, usually a string literal, so such a key must not be given to
// DWQB_Free_Section_Key.
DWQB_Section_Key Key(int type, int length, const char* data)
{
    DWQB_Section_Key key = {};
    key.description[0] = type;
    key.data_length = length;
    key.data = (void*)data;
    return key;
}

TEST(SectionKey, ComparesFixedPartThenData)
{
    DWQB_Section_Key k1 = Key(4, 3, "abc");
    DWQB_Section_Key k2 = Key(4, 3, "abd");
    DWQB_Section_Key k3 = Key(4, 3, nullptr);
    EXPECT_EQ(DWQB_Compare_Section_Key(&k1, &k1), 0);
    EXPECT_LT(DWQB_Compare_Section_Key(&k1, &k2), 0);
    EXPECT_GT(DWQB_Compare_Section_Key(&k2, &k1), 0);
    // Both keys state the length 3, but the one without data sorts first, and its null pointer is
    // not read.
    EXPECT_LT(DWQB_Compare_Section_Key(&k3, &k1), 0);
    EXPECT_LT(DWQB_Compare_Section_Key(nullptr, &k1), 0);
    EXPECT_GT(DWQB_Compare_Section_Key(&k1, nullptr), 0);
    // Null sorts before a key and equals null, so missing keys have a fixed place in the order.
    EXPECT_EQ(DWQB_Compare_Section_Key(nullptr, nullptr), 0);
    DWQB_Section_Key k4 = Key(5, 3, "abc");
    EXPECT_NE(DWQB_Compare_Section_Key(&k1, &k4), 0);
    // With length 0 the data does not count, so the different bytes behind the pointers make no
    // difference.
    DWQB_Section_Key empty1 = Key(4, 0, "x"), empty2 = Key(4, 0, "y");
    EXPECT_EQ(DWQB_Compare_Section_Key(&empty1, &empty2), 0);
}

TEST(SectionKey, CopyGrowsTheBufferAndSurvivesAFree)
{
    DWQB_Section_Key src = Key(9, 5, "hello");
    // The target must start zeroed, since the copy goes by its buffer and capacity to decide
    // whether to allocate.
    DWQB_Section_Key dst = {};
    ASSERT_EQ(DWQB_Copy_Section_Key(&dst, &src), 1);
    EXPECT_EQ(dst.data_capacity, 5);
    EXPECT_NE(dst.data, src.data);
    EXPECT_EQ(DWQB_Compare_Section_Key(&dst, &src), 0);
    DWQB_Section_Key shorter = Key(9, 2, "hi");
    ASSERT_EQ(DWQB_Copy_Section_Key(&dst, &shorter), 1);
    EXPECT_EQ(dst.data_capacity, 5);   // big enough: kept
    // Three bytes of the longer text may still lie behind the new two. The comparison stops at the
    // length and does not see them.
    EXPECT_EQ(DWQB_Compare_Section_Key(&dst, &shorter), 0);
    // Freed and copied into again: a new buffer, never the freed one.
    DWQB_Free_Section_Key(&dst);
    EXPECT_EQ(dst.data, nullptr);
    // This works because freeing also ends the claim to 5 bytes: with the old capacity still
    // standing, the copy would take the buffer for big enough and write through null.
    ASSERT_EQ(DWQB_Copy_Section_Key(&dst, &src), 1);
    EXPECT_EQ(DWQB_Compare_Section_Key(&dst, &src), 0);
    DWQB_Free_Section_Key(&dst);
    EXPECT_EQ(DWQB_Copy_Section_Key(nullptr, &src), 0);
    EXPECT_EQ(DWQB_Copy_Section_Key(&dst, nullptr), 0);
    DWQB_Free_Section_Key(nullptr);
}

}  // namespace
