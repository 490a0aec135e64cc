// Outline points of the thin-walled engine's current model: a straight plate
// samples its rectangle, a curved plate samples its two faces on the circles
// of radius R -/+ t/2 with twice the arc's pieces, full arrays end the list,
// and without outline mode there are no points.
#include "pictures/sectcontour.h"

#include "dwqb/dwqb_calc.h"
#include "dwqb/dwqb_model.h"
#include "dwqb/dwqb_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/kx_test_support.h"

namespace {

const int ROOM = 2000;

struct Plate {
    double y_b, z_b;   // second node; the first is the origin
    double t, sagitta;
};

class ContourSampling : public ::testing::Test {
protected:
    void SetUp() override
    {
        switch_before = DWQB_Model.outline_switch;
        DWQB_Reset();
        DWQB_Model.outline_switch = 1;
    }
    void TearDown() override
    {
        DWQB_Reset();
        DWQB_Model.outline_switch = switch_before;
    }
    // A model of one plate from the origin, calculated in outline mode.
    void Build(const Plate& p)
    {
        DWQB_Add_Node(1, 0, 0);
        DWQB_Add_Node(2, p.y_b, p.z_b);
        DWQB_Line_Props props = {};
        props.t_a = props.t_b = p.t;
        props.sagitta = p.sagitta;
        DWQB_Add_Line(1, 0, 1, 2, &props);
        ASSERT_EQ(DWQB_Calculate(), 0);
        ASSERT_EQ(DWQB_Model.header.line_count, 1);
    }
    int Sample(int max_points)
    {
        y.assign(ROOM, 0.0);
        z.assign(ROOM, 0.0);
        return Sample_Section_Contour(y.data(), z.data(), max_points);
    }
    int switch_before = 0;
    std::vector<double> y, z;
};

// A plate of 10 x 1 cm: the points run round its rectangle, which the
// shoelace formula gives back as the area.
TEST_F(ContourSampling, StraightPlateSamplesItsRectangle)
{
    Build({10, 0, 1, 0});
    const int n = Sample(ROOM);
    ASSERT_GE(n, 4);
    for (int i = 0; i < n; ++i) {
        const bool on_face = std::fabs(std::fabs(z[i]) - 0.5) < 1e-9;
        const bool on_end = std::fabs(y[i]) < 1e-9 || std::fabs(y[i] - 10) < 1e-9;
        EXPECT_TRUE(on_face || on_end) << i << ": " << y[i] << ", " << z[i];
        EXPECT_FALSE(y[i] == y[(i + 1) % n] && z[i] == z[(i + 1) % n]) << "point repeated at " << i;
    }
    EXPECT_NEAR(std::fabs(kxtest::Shoelace(n, y.data(), z.data())), 10.0, 1e-9);
}

// A half circle over the chord 10 (sagitta 5): centre (5, 0), radius 5, wall
// 0.5. Each face is an arc of c pieces sampled as 2 c points on its circle.
TEST_F(ContourSampling, CurvedPlateSamplesBothFacesTwiceAsFine)
{
    Build({10, 0, 0.5, 5});
    const DWQB_Outline_Segment* seg = DWQB_Line_Outline(1);
    ASSERT_NE(seg, nullptr);
    ASSERT_TRUE(seg[2].flags & DWQB_SEG_ARC);
    ASSERT_TRUE(seg[7].flags & DWQB_SEG_ARC);
    ASSERT_GT(seg[2].subdiv, 1);
    const int n = Sample(ROOM);
    int outer = 0, inner = 0;
    for (int i = 0; i < n; ++i) {
        const double r = std::hypot(y[i] - 5, z[i]);
        if (std::fabs(r - 5.25) < 1e-9) ++outer;
        else if (std::fabs(r - 4.75) < 1e-9) ++inner;
        else EXPECT_NEAR(r, 5.0, 1e-9) << "only the nodes lie off the faces";
    }
    // Each face gives 2 c points; the end pieces leaving the nodes a and b end
    // on the first corner of the face that follows them.
    EXPECT_EQ(outer + inner, 2 * seg[2].subdiv + 2 * seg[7].subdiv + 2);
    EXPECT_EQ(outer, inner);
}

TEST_F(ContourSampling, FullArraysEndTheListInsideALine)
{
    Build({10, 0, 0.5, 5});
    const int all = Sample(ROOM);
    ASSERT_GT(all, 10);
    const std::vector<double> y_all = y, z_all = z;
    for (int max : {all - 1, 7, 1, 0, -3}) {
        const int n = Sample(max);
        EXPECT_EQ(n, max < 0 ? 0 : max);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(y[i], y_all[i]);
            EXPECT_EQ(z[i], z_all[i]);
        }
        if (max >= 0) {
            EXPECT_EQ(y[max], 0.0) << "nothing written past max_points";
        }
    }
}

// Outlines count only in outline mode: the engine's switch or the model's flag.
TEST_F(ContourSampling, WithoutOutlineModeThereAreNoPoints)
{
    Build({10, 0, 1, 0});
    const int n = Sample(ROOM);
    ASSERT_GT(n, 0);
    DWQB_Model.outline_switch = 0;
    DWQB_Model.header.flags &= ~DWQB_FLAG_OUTLINE;
    EXPECT_EQ(Sample(ROOM), 0);
    DWQB_Model.header.flags |= DWQB_FLAG_OUTLINE;
    EXPECT_EQ(Sample(ROOM), n);
    DWQB_Reset();
    DWQB_Model.outline_switch = 1;
    EXPECT_EQ(Sample(ROOM), 0) << "no lines";
}

}  // namespace
