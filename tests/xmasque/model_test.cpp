// Section model of the nonlinear engine: numbering, containers, references,
// lifetime, placement, strain limits, options and the lazy update.
#include <gtest/gtest.h>

#include <cmath>

#include "xmasque/xmasque.h"

namespace {

// These values come back in later expectations: epsu and epsD as the strain limits -3.5 and -2,
// exponent 2 as a law of three segments. Changing them here moves those numbers too.
XM_Law_Parameters Concrete_Parameters()
{
    XM_Law_Parameters p = {};
    p.betaD = 30000;
    p.epsD = -2;
    p.epsu = -3.5;
    p.exponent = 2;
    return p;
}

// The two zeros still lead to a two-sided law whose strain limits the tests expect at -150 and
// 150. A test that needs another limit overwrites epsu in its own copy.
XM_Law_Parameters Steel_Parameters()
{
    XM_Law_Parameters p = {};
    XM_Steel_Law_Parameters(210000, 235, 0, 0, &p);
    return p;
}

// Each test gets a fresh section with no extra bytes. Whatever is added to it is freed with it, so
// tests free by hand only items that were removed or never added.
class SectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        section = XM_New_Querschnitt(1, 0);
        ASSERT_NE(section, nullptr);
    }
    // Accepts a null section, which lets a test free the section itself and then set the pointer
    // to nullptr to avoid a second free.
    void TearDown() override { XM_Free_Querschnitt(section); }

    // The returned pointer is borrowed: the section owns the node after XM_Add_Node. The check is
    // an EXPECT because the fatal ASSERT macros only compile in functions returning void.
    Querschnittsknoten* Node(int id, double y, double z)
    {
        Querschnittsknoten* node = XM_New_Node(id, y, z);
        EXPECT_EQ(XM_Add_Node(section, node), 1);
        return node;
    }
    // Ownership is as for Node. The type decides how the strain limits are read: the tests use 1
    // for one-sided lines, 2 for two-sided ones and 0 where the sign of epsu decides.
    Spannungsdehnungslinie* Line(int id, unsigned int type, const XM_Law_Parameters& p)
    {
        Spannungsdehnungslinie* line = XM_New_Stress_Strain_Line(id, type, "L", &p);
        EXPECT_EQ(XM_Add_Stress_Strain_Line(section, line), 1);
        return line;
    }

    // Starts as null, so TearDown has a defined pointer even when SetUp could not create the
    // section.
    Querschnitt* section = nullptr;
};

// Null is an ordinary argument for the header functions: getters answer 0 or nullptr, and changing
// calls report failure with 0.
TEST(ItemHeader, NullItemsGiveZero)
{
    EXPECT_EQ(XM_Get_Item_Id(nullptr), 0);
    EXPECT_EQ(XM_Get_Item_Number(nullptr), 0);
    EXPECT_EQ(XM_Get_Reference_Count(nullptr), 0);
    EXPECT_EQ(XM_Get_Item_Kind(nullptr), nullptr);
    EXPECT_EQ(XM_Add_Reference(nullptr), 0);
    EXPECT_EQ(XM_Set_Item_Number(nullptr, 3), 0);
    EXPECT_EQ(XM_Init_Item_Header(nullptr, &XM_Kind_Querschnitt, 1, 0), nullptr);
}

// The codes run from 0 to 4 in an order of their own, with the stress-strain line at 0 and the
// section at 4, so they must not be derived from the order of these rows.
TEST(ItemHeader, KindsCarryNameLetterAndCode)
{
    struct Row { const XM_Item_Kind* kind; const char* name; const char* letter; int code; };
    const Row rows[] = {
        {&XM_Kind_Querschnitt, "Querschnitt", "Q", 4},
        {&XM_Kind_Querschnittsknoten, "Querschnittsknoten", "N", 1},
        {&XM_Kind_Querschnittskante, "Querschnittskante", "E", 2},
        {&XM_Kind_Spannungsdehnungslinie, "Spannungsdehnungslinie", "M", 0},
        {&XM_Kind_Querschnittsgruppe, "Querschnittsgruppe", "G", 3},
    };
    for (const Row& r : rows) {
        EXPECT_STREQ(r.kind->name, r.name);
        EXPECT_STREQ(r.kind->letter, r.letter);
        EXPECT_EQ(r.kind->code, r.code);
    }
}

// Numbers are unique across nodes and lines because both draw on largest_number. The first node
// gets 1, the preset 7 is kept and lifts the counter to 7, and the line therefore gets 8. The
// caller's id plays no part in this.
TEST_F(SectionTest, OneCounterNumbersAllContainers)
{
    Querschnittsknoten* a = Node(10, 0, 0);
    EXPECT_EQ(a->header.number, 1);
    Querschnittsknoten* b = XM_New_Node(11, 1, 0);
    // The number has to be set before the node is added, since adding gives a number to an item
    // that has none.
    XM_Set_Item_Number(b, 7);
    ASSERT_EQ(XM_Add_Node(section, b), 1);
    EXPECT_EQ(b->header.number, 7);
    EXPECT_EQ(section->largest_number, 7);
    Spannungsdehnungslinie* line = Line(5, 1, Concrete_Parameters());
    EXPECT_EQ(line->header.number, 8);
    EXPECT_EQ(line->header.id, 5);
}

// Ids may repeat, so a search by id is only unambiguous if the caller keeps them distinct. Numbers
// start at 1 and indices at 0: here number 2 is the node at index 1, and index 2 is already out of
// range.
TEST_F(SectionTest, FindByIdReturnsFirstInContainerOrder)
{
    Querschnittsknoten* a = Node(3, 0, 0);
    Node(3, 1, 1);
    EXPECT_EQ(XM_Find_Node(section, 3), a);
    EXPECT_EQ(XM_Find_Node(section, 4), nullptr);
    EXPECT_EQ(XM_Find_Node_By_Number(section, 2), XM_Get_Node(section, 1));
    EXPECT_EQ(XM_Index_Of_Node(section, a), 0);
    EXPECT_EQ(XM_Get_Node(section, 2), nullptr);
    EXPECT_EQ(XM_Get_Node(section, -1), nullptr);
}

// Removing a node hands it back to the caller while an edge may still refer to it. The edge's
// reference keeps the count at 1 until the edge itself is freed with the section.
TEST_F(SectionTest, RemoveNeitherFreesNorChangesReferences)
{
    Querschnittsknoten* a = Node(1, 0, 0);
    Querschnittsknoten* b = Node(2, 1, 0);
    Querschnittskante* edge = XM_New_Edge(1, a, b, 0);
    ASSERT_EQ(XM_Add_Edge(section, edge), 1);
    Querschnittsknoten* removed = XM_Remove_Node(section, 0);
    EXPECT_EQ(removed, a);
    EXPECT_EQ(a->header.references, 1);
    EXPECT_EQ(XM_Count_Nodes(section), 1);
    EXPECT_EQ(XM_Index_Of_Node(section, a), -1);
    EXPECT_EQ(XM_Remove_Node(section, 5), nullptr);
    XM_Free_Querschnitt(section);   // releases a's reference through the edge, frees b
    // Keeps TearDown from freeing the section again. Node a may still be read below because it had
    // left the container before the section was freed.
    section = nullptr;
    EXPECT_EQ(a->header.references, 0);
    XM_Free_Node(a);
}

// Counts follow the users of an item. Node a ends at 2, one from the edge and one from the point,
// because the refused XM_Add_Point on the area group adds nothing. The line has 2 from its two
// groups, and freeing the area group takes back one from the line and one from the edge.
TEST_F(SectionTest, EdgesAndGroupsHoldReferences)
{
    Querschnittsknoten* a = Node(1, 0, 0);
    Querschnittsknoten* b = Node(2, 1, 0);
    Querschnittskante* edge = XM_New_Edge(1, a, b, 0.1);
    ASSERT_EQ(XM_Add_Edge(section, edge), 1);
    EXPECT_EQ(edge->arc, 1);
    // The arc flag follows the sagitta: 0.1 made the edge an arc, and 0 turns it back into a
    // straight edge.
    XM_Set_Edge_Sagitta(edge, 0.0);
    EXPECT_EQ(edge->arc, 0);
    Spannungsdehnungslinie* line = Line(1, 1, Concrete_Parameters());
    Querschnittsgruppe* points = XM_New_Point_Group(1, line);
    ASSERT_NE(points, nullptr);
    ASSERT_NE(XM_Add_Point(points, a, 0.5), nullptr);
    Querschnittsgruppe* area = XM_New_Area_Group(2, line);
    EXPECT_EQ(XM_Add_Edge_To_Area(area, edge), 1);
    EXPECT_EQ(XM_Add_Point(area, a, 1.0), nullptr);   // wrong group type
    EXPECT_EQ(a->header.references, 2);
    EXPECT_EQ(edge->header.references, 1);
    EXPECT_EQ(line->header.references, 2);
    // This group was never added to the section, so the test must free it. The point group is
    // added below and then goes with the section.
    XM_Free_Group(area);
    EXPECT_EQ(edge->header.references, 0);
    EXPECT_EQ(line->header.references, 1);
    ASSERT_EQ(XM_Add_Group(section, points), 1);
    EXPECT_EQ(XM_Count_Points(points), 1);
    EXPECT_EQ(XM_Get_Point(points, 0)->area, 0.5);
    // Asking for the contents of another group type gives a count of 0, not an error.
    EXPECT_EQ(XM_Count_Area_Edges(points), 0);
}

TEST_F(SectionTest, GroupLineChangeMovesReferences)
{
    Spannungsdehnungslinie* first = Line(1, 1, Concrete_Parameters());
    Spannungsdehnungslinie* second = Line(2, 2, Steel_Parameters());
    Querschnittsgruppe* group = XM_New_Line_Group(1, first);
    ASSERT_EQ(XM_Add_Group(section, group), 1);
    // Setting the line the group already has must leave its count at 1, with no reference gained
    // or lost.
    EXPECT_EQ(XM_Set_Group_Line(group, first), 1);
    EXPECT_EQ(first->header.references, 1);
    EXPECT_EQ(XM_Set_Group_Line(group, second), 1);
    EXPECT_EQ(first->header.references, 0);
    EXPECT_EQ(second->header.references, 1);
}

// A circle is defined by its centre node and radius. It therefore cannot be made without a centre,
// it holds a reference to that node, and it takes no line items.
TEST_F(SectionTest, CircleGroupTakesCentreAndRadiusOnly)
{
    Querschnittsknoten* centre = Node(1, 0, 0);
    Spannungsdehnungslinie* line = Line(1, 2, Steel_Parameters());
    EXPECT_EQ(XM_New_Circle_Group(1, line, nullptr, 0.1), nullptr);
    Querschnittsgruppe* circle = XM_New_Circle_Group(1, line, centre, 0.1);
    ASSERT_NE(circle, nullptr);
    ASSERT_EQ(XM_Add_Group(section, circle), 1);
    EXPECT_EQ(centre->header.references, 1);
    EXPECT_EQ(XM_Set_Circle_Radius(circle, 0.2), 1);
    EXPECT_EQ(circle->radius, 0.2);
    EXPECT_EQ(XM_Add_Line_Item(circle, nullptr, 0.1), nullptr);
    EXPECT_EQ(XM_Count_Line_Items(circle), 0);
    Querschnittsgruppe* points = XM_New_Point_Group(2, line);
    EXPECT_EQ(XM_Set_Circle_Radius(points, 0.2), 0);
    XM_Free_Group(points);
}

// Setting a factor hands the former block back through out, so a caller can restore it later. A
// group starts with flags 0 and factor 1, which is also the factor read from a null group.
TEST_F(SectionTest, GroupFactorSwapsBlocks)
{
    Spannungsdehnungslinie* line = Line(1, 2, Steel_Parameters());
    Querschnittsgruppe* group = XM_New_Point_Group(1, line);
    ASSERT_EQ(XM_Add_Group(section, group), 1);
    // Filled with nines so that a call that failed to write out would show up in the checks.
    XM_Group_Factor out = {9, 9, 9.0};
    const XM_Group_Factor block = {1, 0, 0.5};
    XM_Set_Group_Factor(&out, group, &block);
    EXPECT_EQ(out.flags, 0);
    EXPECT_EQ(out.factor, 1.0);
    XM_Get_Group_Factor(&out, group);
    EXPECT_EQ(out.flags, 1);
    EXPECT_EQ(out.factor, 0.5);
    XM_Get_Group_Factor(&out, nullptr);
    EXPECT_EQ(out.factor, 1.0);
    const XM_Group_Factor other = {0, 0, 2.0};
    XM_Set_Group_Factor(nullptr, group, &other);   // without out nothing changes
    EXPECT_EQ(group->factor, 0.5);
}

// A size of 0 gives a section whose extra pointer is null, so callers have to test it before use.
// A negative size gives no section at all.
TEST(Section, ExtraBytesAreZeroedAndOptional)
{
    Querschnitt* plain = XM_New_Querschnitt(1, 0);
    EXPECT_EQ(XM_Get_Extra(plain), nullptr);
    XM_Free_Querschnitt(plain);
    Querschnitt* extra = XM_New_Querschnitt(2, 64);
    ASSERT_NE(extra, nullptr);
    const unsigned char* bytes = static_cast<const unsigned char*>(XM_Get_Extra(extra));
    ASSERT_NE(bytes, nullptr);
    for (int i = 0; i < 64; i++) EXPECT_EQ(bytes[i], 0);
    EXPECT_EQ(extra->state, 0u);
    XM_Free_Querschnitt(extra);
    EXPECT_EQ(XM_New_Querschnitt(3, -1), nullptr);
}

// The return value is the mode before the call, 0 and then 1, which lets a caller switch the mode
// and put it back.
TEST(Section, LimitModeReturnsPreviousBitAndMakesHullStale)
{
    Querschnitt* section = XM_New_Querschnitt(1, 0);
    // Sets the bit by hand to stand for a computed hull, as no hull is calculated here.
    section->state |= XM_STATE_HULL;
    EXPECT_EQ(XM_Set_Limit_Mode(section, 1), 0);
    EXPECT_EQ(section->state & XM_STATE_HULL, 0u);
    EXPECT_EQ(XM_Set_Limit_Mode(section, 0), 1);
    EXPECT_EQ(section->state & XM_STATE_LIMIT_MODE, 0u);
    XM_Free_Querschnitt(section);
}

// ---- placement ---------------------------------------------------------------

TEST(Placement, InverseOfTriples)
{
    struct Row { XM_Placement in, out; };
    const Row rows[] = {
        {{0, 0, 0.3}, {0, 0, -0.3}},
        {{1, 2, 0}, {-1, -2, 0}},
    };
    for (const Row& r : rows) {
        XM_Placement t;
        ASSERT_EQ(XM_Invert_Placement(&r.in, &t, 1), 1);
        EXPECT_NEAR(t.y0, r.out.y0, 1e-15);
        EXPECT_NEAR(t.z0, r.out.z0, 1e-15);
        EXPECT_NEAR(t.angle, r.out.angle, 1e-15);
    }
}

TEST_F(SectionTest, PlacingWithTheInverseUndoesThePlacement)
{
    Querschnittsknoten* node = Node(1, 0.7, -0.4);
    XM_Set_Placement(section, 0.2, 0.5, 0.8, 0);
    XM_Place_Nodes(section);
    // Copied now because the second XM_Place_Nodes writes the placed coordinates of the section's
    // nodes anew.
    const double y1 = node->placed_y, z1 = node->placed_z;
    // Placing the placed coordinates again with the inverse triple returns the original.
    Querschnittsknoten* moved = Node(2, y1, z1);
    // The same triple is passed again; the last argument 1 selects its inverse.
    XM_Set_Placement(section, 0.2, 0.5, 0.8, 1);
    XM_Place_Nodes(section);
    EXPECT_NEAR(moved->placed_y, 0.7, 1e-14);
    EXPECT_NEAR(moved->placed_z, -0.4, 1e-14);
}

// The shift is subtracted before the turn: (1, 0) less (0.25, -0.5) gives (0.75, 0.5). A quarter
// turn then uses y' = cos y + sin z and z' = cos z - sin y, which takes (1, 0) to (0, -1). The
// node's own y and z stay as they were.
TEST_F(SectionTest, PlacementMovesAndTurnsNodes)
{
    Querschnittsknoten* node = Node(1, 1, 0);
    XM_Set_Placement(section, 0.25, -0.5, 0, 0);
    XM_Place_Nodes(section);
    EXPECT_DOUBLE_EQ(node->placed_y, 0.75);
    EXPECT_DOUBLE_EQ(node->placed_z, 0.5);
    XM_Set_Placement(section, 0, 0, M_PI / 2, 0);
    XM_Place_Nodes(section);
    EXPECT_NEAR(node->placed_y, 0.0, 1e-15);
    EXPECT_NEAR(node->placed_z, -1.0, 1e-15);
    EXPECT_EQ(node->y, 1.0);
    EXPECT_TRUE(section->state & XM_STATE_PLACED);
}

// Strain is a property of the material point, so it must come out equal in both frames. At (1.1,
// 0.9) it is 0.3 + 1.5 * 1.1 - 0.7 * 0.9 = 1.32, and the transformed plane must give the same at
// the turned and shifted point.
TEST(Placement, StrainPlaneKeepsItsValuesInThePlacedFrame)
{
    const XM_Strain_Plane plane = {0.3, 1.5, -0.7, XM_STRAIN_PLANE_ON};
    const double y0 = 0.4, z0 = -0.2, a = 0.6;
    XM_Strain_Plane placed;
    ASSERT_EQ(XM_Transform_Strain_Plane(&plane, y0, z0, a, &placed), 1);
    EXPECT_EQ(placed.flags, XM_STRAIN_PLANE_ON);
    const double y = 1.1, z = 0.9;
    const double dy = y - y0, dz = z - z0;
    const double py = cos(a) * dy + sin(a) * dz, pz = cos(a) * dz - sin(a) * dy;
    const double before = plane.strain + plane.curvature_y * y + plane.curvature_z * z;
    EXPECT_NEAR(placed.strain + placed.curvature_y * py + placed.curvature_z * pz, before, 1e-14);
    // A missing input plane fails, yet the output is still written and its strain is reset to 0.
    EXPECT_EQ(XM_Transform_Strain_Plane(nullptr, 0, 0, 0, &placed), 0);
    EXPECT_EQ(placed.strain, 0.0);
}

// ---- lazy update ----------------------------------------------------------------

TEST_F(SectionTest, UpdatePlacesOnlyWhenStaleOrMoved)
{
    Querschnittsknoten* node = Node(1, 1, 2);
    Line(1, 1, Concrete_Parameters());
    ASSERT_EQ(XM_Update_Querschnitt(section, 0), 1);
    EXPECT_EQ(node->placed_y, 1.0);
    // All four bits are set after a successful update, even though this section has no groups
    // whose strain planes could be scanned.
    const unsigned int all = XM_STATE_PLACED | XM_STATE_LIMITS | XM_STATE_LAWS |
                             XM_STATE_PLANES_SCANNED;
    EXPECT_EQ(section->state & all, all);
    XM_Set_Node(node, 5, 5);
    ASSERT_EQ(XM_Update_Querschnitt(section, 0), 1);
    EXPECT_EQ(node->placed_y, 1.0);   // nothing stale: not placed again
    XM_Set_Placement(section, 1, 0, 0, 0);
    ASSERT_EQ(XM_Update_Querschnitt(section, 0), 1);
    EXPECT_EQ(node->placed_y, 4.0);   // a moved placement places again
    XM_Set_Node(node, 6, 6);
    ASSERT_EQ(XM_Update_Querschnitt(section, XM_STATE_PLACED), 1);
    EXPECT_EQ(node->placed_y, 5.0);
}

// New line parameters clear only the validity bit at once; the segments are rebuilt by the next
// update. The exponent 2 gives three segments and 10000 gives two, so the count shows that the
// rebuild took place.
TEST_F(SectionTest, UpdateRebuildsLawsAndMakesHullStale)
{
    Spannungsdehnungslinie* line = Line(1, 1, Concrete_Parameters());
    ASSERT_EQ(XM_Update_Querschnitt(section, 0), 1);
    EXPECT_EQ(line->work.segment_count, 3);
    // Set after the first update, so that the cleared bit at the end is due to the parameter
    // change and the update that follows it.
    section->state |= XM_STATE_HULL;
    XM_Law_Parameters p = Concrete_Parameters();
    p.exponent = 10000;
    XM_Set_Line_Parameters(section, line, &p);
    EXPECT_EQ(section->state & XM_STATE_LAWS, 0u);
    ASSERT_EQ(XM_Update_Querschnitt(section, 0), 1);
    EXPECT_EQ(line->work.segment_count, 2);
    EXPECT_EQ(section->state & XM_STATE_HULL, 0u);
}

// Options are compared by value, and null counts as the default of all zeros. Only a real change
// makes the laws stale, which spares a rebuild when a caller sets the same options repeatedly.
TEST_F(SectionTest, EqualOptionsKeepTheLawsCurrent)
{
    Line(1, 1, Concrete_Parameters());
    ASSERT_EQ(XM_Update_Querschnitt(section, 0), 1);
    XM_Analysis_Options options = {0, 0, 0.0};
    XM_Set_Analysis_Options(section, &options);
    EXPECT_TRUE(section->state & XM_STATE_LAWS);
    XM_Set_Analysis_Options(section, nullptr);
    EXPECT_TRUE(section->state & XM_STATE_LAWS);
    options.flags = XM_OPTION_RESIDUAL;
    options.value = 0.001;
    XM_Set_Analysis_Options(section, &options);
    EXPECT_FALSE(section->state & XM_STATE_LAWS);
    XM_Analysis_Options back;
    ASSERT_EQ(XM_Get_Analysis_Options(section, &back), 1);
    EXPECT_EQ(back.value, 0.001);
}

// A group takes a strain plane only while XM_MODE_STRAIN_PLANES is on. The update must find the
// active plane even with the mode off, and leave the mode word at 0 as it found it.
TEST_F(SectionTest, StrainPlaneScanRestoresTheModeWord)
{
    Spannungsdehnungslinie* line = Line(1, 2, Steel_Parameters());
    Querschnittsgruppe* group = XM_New_Point_Group(1, line);
    ASSERT_EQ(XM_Add_Group(section, group), 1);
    const XM_Strain_Plane plane = {0, 1, 0, XM_STRAIN_PLANE_ON};
    // The mode word is not tied to a section, so it outlives this test and has to be put back at
    // the end.
    const unsigned int saved = XM_Get_Mode_Flags();
    XM_Set_Mode_Flags(0);
    XM_Set_Group_Strain_Plane(group, &plane);   // not active while the mode is off
    EXPECT_EQ(group->strain_plane.flags, 0);
    XM_Set_Mode_Flags(XM_MODE_STRAIN_PLANES);
    XM_Set_Group_Strain_Plane(group, &plane);
    EXPECT_EQ(group->strain_plane.curvature_y, 1.0);
    // A null plane is refused and does not clear the stored one, as the unchanged curvature shows.
    EXPECT_EQ(XM_Set_Group_Strain_Plane(group, nullptr), 0);
    EXPECT_EQ(group->strain_plane.curvature_y, 1.0);
    XM_Set_Mode_Flags(0);
    ASSERT_EQ(XM_Update_Querschnitt(section, 0), 1);
    EXPECT_TRUE(section->state & XM_STATE_ACTIVE_PLANES);
    EXPECT_EQ(XM_Get_Mode_Flags(), 0u);
    XM_Set_Mode_Flags(saved);
}

// ---- strain limits ----------------------------------------------------------------

TEST_F(SectionTest, StrainLimitsWithoutLinesAreZero)
{
    ASSERT_EQ(XM_Calc_Strain_Limits(section), 1);
    for (double v : section->strain_limits) EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(section->state & XM_STATE_LIMITS);
}

// Entries 0 and 1 hold epsu and epsD of the one-sided lines, entries 2 and 3 the two-sided range.
// With only one kind of line present, its pair fills both places.
TEST_F(SectionTest, StrainLimitsOfOneSidedLines)
{
    Line(1, 1, Concrete_Parameters());
    ASSERT_EQ(XM_Calc_Strain_Limits(section), 1);
    EXPECT_EQ(section->strain_limits[0], -3.5);
    EXPECT_EQ(section->strain_limits[1], -2.0);
    EXPECT_EQ(section->strain_limits[2], -3.5);   // borrowed from the one-sided pair
    EXPECT_EQ(section->strain_limits[3], -2.0);
}

// The same borrowing in the other direction. A two-sided line has a symmetric range, here -150 to
// 150.
TEST_F(SectionTest, StrainLimitsOfTwoSidedLinesServeBothPairs)
{
    Line(1, 2, Steel_Parameters());
    ASSERT_EQ(XM_Calc_Strain_Limits(section), 1);
    EXPECT_EQ(section->strain_limits[0], -150.0);
    EXPECT_EQ(section->strain_limits[1], 150.0);
    EXPECT_EQ(section->strain_limits[2], -150.0);
    EXPECT_EQ(section->strain_limits[3], 150.0);
}

TEST_F(SectionTest, StrainLimitsOfMixedLines)
{
    Line(1, 1, Concrete_Parameters());
    XM_Law_Parameters weak = Concrete_Parameters();
    weak.epsu = -2.6;
    weak.epsD = -2.6;
    Line(2, 0, weak);   // typ 0 with negative epsu: one-sided
    XM_Law_Parameters steel = Steel_Parameters();
    steel.epsu = 25;
    Line(3, 0, steel);  // typ 0 with positive epsu: two-sided
    ASSERT_EQ(XM_Calc_Strain_Limits(section), 1);
    EXPECT_EQ(section->strain_limits[0], -3.5);
    EXPECT_EQ(section->strain_limits[1], -2.0);
    EXPECT_EQ(section->strain_limits[2], -25.0);
    EXPECT_EQ(section->strain_limits[3], 25.0);
}

TEST(Section, NullArgumentsFailWithoutEffect)
{
    EXPECT_EQ(XM_Add_Node(nullptr, nullptr), 0);
    EXPECT_EQ(XM_Count_Groups(nullptr), 0);
    // With a null section the index is 0, not the -1 given for a node that a valid section does
    // not contain, so 0 alone does not prove a hit.
    EXPECT_EQ(XM_Index_Of_Edge(nullptr, nullptr), 0);
    EXPECT_EQ(XM_Update_Querschnitt(nullptr, 0), 0);
    EXPECT_EQ(XM_Place_Nodes(nullptr), 0);
    EXPECT_EQ(XM_Set_Placement(nullptr, 0, 0, 0, 0), 0);
    EXPECT_EQ(XM_Calc_Strain_Limits(nullptr), 0);
    EXPECT_EQ(XM_New_Edge(1, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(XM_New_Point_Group(1, nullptr), nullptr);
    XM_Free_Querschnitt(nullptr);
    XM_Free_Group(nullptr);
    Querschnitt* section = XM_New_Querschnitt(1, 0);
    Querschnittsknoten* node = XM_New_Node(1, 0, 0);
    EXPECT_EQ(XM_Add_Node(section, nullptr), 0);
    EXPECT_EQ(XM_Add_Group(section, nullptr), 0);
    // A refused add uses up no number, so the counter is still at its start value.
    EXPECT_EQ(section->largest_number, 0);
    // The node never entered the section and has to be freed separately.
    XM_Free_Node(node);
    XM_Free_Querschnitt(section);
}

}  // namespace
