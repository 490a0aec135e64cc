// Extents of the section in plain and outline mode against the plate
// rectangles and the true outline, the stored extents of a calculation, and
// the rigid motion of the model: moved nodes, rebuilt geometries and outlines
// that move with them.
#include "dwqb/dwqb_extents.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_fixture.h"

using dwqbtest::PI;

namespace {

struct Box {
    double y_min, z_min, y_max, z_max;
};

int Extents(Box* box)
{
    return DWQB_Section_Extents(&box->y_min, &box->z_min, &box->y_max, &box->z_max);
}

void Expect_Box(const Box& box, double y_min, double z_min, double y_max, double z_max)
{
    EXPECT_NEAR(box.y_min, y_min, 1e-9);
    EXPECT_NEAR(box.z_min, z_min, 1e-9);
    EXPECT_NEAR(box.y_max, y_max, 1e-9);
    EXPECT_NEAR(box.z_max, z_max, 1e-9);
}

TEST(SectionExtents, EmptyModelComputesZeros)
{
    DWQB_Reset();
    Box box = {1, 1, 1, 1};
    EXPECT_EQ(Extents(&box), 1);
    Expect_Box(box, 0, 0, 0, 0);
}

TEST(SectionExtents, PlainModeTakesThePlateRectangles)
{
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0, 0}});
    Box box;
    EXPECT_EQ(Extents(&box), 1);
    Expect_Box(box, 0, -0.5, 10, 0.5);
    dwqbtest::Build({{1, 0, 0}, {2, 0, 10}}, {{1, 1, 2, 2.0, 0}});
    EXPECT_EQ(Extents(&box), 1);
    Expect_Box(box, -1, 0, 1, 10);
    // An inclined plate: the corners move by t/2 along its normal.
    dwqbtest::Build({{1, 0, 0}, {2, 6, 8}}, {{1, 1, 2, 2.0, 0}});
    Extents(&box);
    Expect_Box(box, -0.8, -0.6, 6.8, 8.6);
}

TEST(SectionExtents, OutlineModeTakesTheOutlines)
{
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0, 0}});
    DWQB_Model.header.flags = DWQB_FLAG_OUTLINE;
    Box box;
    EXPECT_EQ(Extents(&box), 1);
    Expect_Box(box, 0, -0.5, 10, 0.5);
    // A tube of two arcs, with the outline switch instead of the flag.
    dwqbtest::Build({{1, -5, 0}, {2, 5, 0}}, {{1, 1, 2, 0.5, -5.0}, {2, 2, 1, 0.5, -5.0}});
    DWQB_Model.outline_switch = 1;
    EXPECT_EQ(Extents(&box), 1);
    Expect_Box(box, -5.25, -5.25, 5.25, 5.25);
    // The I-section: the outer faces of its flanges.
    dwqbtest::Build({{1, -5, 0}, {2, 0, 0}, {3, 5, 0}, {4, -5, 20}, {5, 0, 20}, {6, 5, 20}},
                    {{1, 1, 2, 1.0, 0}, {2, 2, 3, 1.0, 0}, {3, 2, 5, 0.6, 0}, {4, 4, 5, 1.0, 0},
                     {5, 5, 6, 1.0, 0}});
    Extents(&box);
    Expect_Box(box, -5, -0.5, 5, 20.5);
    DWQB_Model.outline_switch = 0;
}

TEST(SectionExtents, StoredExtentsOfACalculationAreHandedOut)
{
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0, 0}});
    DWQB_Section_Values.y_min = -1;
    DWQB_Section_Values.y_max = 2;
    DWQB_Section_Values.z_min = -3;
    DWQB_Section_Values.z_max = 4;
    Box box;
    EXPECT_EQ(Extents(&box), 0);
    Expect_Box(box, -1, -3, 2, 4);
    DWQB_Section_Values.z_max = -3;   // empty in z: not valid, computed instead
    EXPECT_EQ(Extents(&box), 1);
    Expect_Box(box, 0, -0.5, 10, 0.5);
    EXPECT_EQ(DWQB_Section_Values.y_min, -1);   // computed extents are not stored
}

TEST(MoveRotate, ShiftsFirstThenTurnsAboutTheOrigin)
{
    dwqbtest::Build({{1, 1, 0}, {2, 4, 4}}, {{1, 1, 2, 1.0, 0.5}});
    const DWQB_Line* line = dwqbtest::Line(1);
    double angle = line->geometry.chord_angle;
    double length = line->geometry.length;
    const double p[3] = {1.0, 0.0, PI / 2};
    EXPECT_EQ(DWQB_Move_Rotate(p), 1);
    const DWQB_Node* a = DWQB_Model.first_node;
    EXPECT_NEAR(a->y, 0.0, 1e-12);
    EXPECT_NEAR(a->z, 2.0, 1e-12);
    EXPECT_EQ(line->geometry.sagitta, 0.5);
    EXPECT_NEAR(std::remainder(line->geometry.chord_angle - angle - PI / 2, 2 * PI), 0.0, 1e-12);
    EXPECT_NEAR(line->geometry.length, length, 1e-12);
    EXPECT_NEAR(2 * (line->geometry.h_0 - line->geometry.h_slope), 1.0, 1e-15);
    EXPECT_EQ(line->geometry.y_a, a->y);
}

TEST(MoveRotate, OutlinesMoveWithTheModel)
{
    // An angle with a tapered leg, an arc leg, a rotated free end and a fillet.
    dwqbtest::Build_Angle({1, 2, 0, 0, 0.2, {1, 0, 0, 0}}, {1, 1, 3.0, 0, 0, {0, 1, 0, 0}});
    dwqbtest::Build_Outlines();
    double area = dwqbtest::Section_Area();
    dwqbtest::Point before = dwqbtest::Outline_Polygon(dwqbtest::Line(1))[3];
    const double p[3] = {-2.0, 3.0, 0.7};
    DWQB_Move_Rotate(p);
    dwqbtest::Build_Outlines();
    EXPECT_NEAR(dwqbtest::Section_Area(), area, 1e-9);
    dwqbtest::Point after = dwqbtest::Outline_Polygon(dwqbtest::Line(1))[3];
    double y = before.y - 2.0, z = before.z + 3.0;
    EXPECT_NEAR(after.y, std::cos(0.7) * y - std::sin(0.7) * z, 1e-9);
    EXPECT_NEAR(after.z, std::sin(0.7) * y + std::cos(0.7) * z, 1e-9);
}

}  // namespace
