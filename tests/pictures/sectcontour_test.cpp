// Outline points of the thin-walled engine's current model: a straight plate
// samples its rectangle, a curved plate samples its two faces on the circles
// of radius R -/+ t/2 with twice the arc's pieces, full arrays end the list,
// and without outline mode there are no points. The drawn outline: one brown
// group of pen 2 per plate whose lines close the scaled and moved outline.
#include "pictures/sectcontour.h"

#include "dwqb/dwqb_calc.h"
#include "dwqb/dwqb_model.h"
#include "dwqb/dwqb_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pictures/plotcol.h"
#include "pictures_fixture.h"
#include "support/kx_test_support.h"

namespace {

const int ROOM = 2000;

struct Plate {
    double y_b, z_b;   // second node; the first is the origin
    double t, sagitta;
};

// A model of plates from the origin (line i + 1 to node i + 2), calculated
// in outline mode.
void Build_Plates(const std::vector<Plate>& plates)
{
    DWQB_Reset();
    DWQB_Model.outline_switch = 1;
    DWQB_Add_Node(1, 0, 0);
    for (size_t i = 0; i < plates.size(); ++i) {
        const Plate& p = plates[i];
        DWQB_Add_Node((int)i + 2, p.y_b, p.z_b);
        DWQB_Line_Props props = {};
        props.t_a = props.t_b = p.t;
        props.sagitta = p.sagitta;
        DWQB_Add_Line((int)i + 1, 0, 1, (int)i + 2, &props);
    }
    ASSERT_EQ(DWQB_Calculate(), 0);
    ASSERT_EQ(DWQB_Model.header.line_count, (int)plates.size());
}

class ContourSampling : public ::testing::Test {
protected:
    void SetUp() override { switch_before = DWQB_Model.outline_switch; }
    void TearDown() override
    {
        DWQB_Reset();
        DWQB_Model.outline_switch = switch_before;
    }
    void Build(const Plate& p) { Build_Plates({p}); }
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

class ContourPlot : public pictures_test::PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        Init_Plot_Colours();
        switch_before = DWQB_Model.outline_switch;
    }
    void TearDown() override
    {
        DWQB_Reset();
        DWQB_Model.outline_switch = switch_before;
        PictureTest::TearDown();
    }
    int switch_before = 0;
};

// An angle of two plates 10 x 1 (along y and along z): two groups, each in
// brown with pen 2, whose lines run end to end round the plate's outline,
// scaled by 2 and moved by (100, 50). The two outlines tile the angle, whose
// area is 20 (the legs meet in a mitre), so their shoelace areas add up to
// 2^2 20.
TEST_F(ContourPlot, EachPlateIsAClosedBrownGroup)
{
    Build_Plates({{10, 0, 1, 0}, {0, 10, 1, 0}});
    Plot_Section_Contour(100, 50, 2);
    std::vector<std::string> l = Lines();
    std::vector<std::vector<std::vector<double>>> groups;
    for (size_t i = 0; i < l.size(); ++i) {
        if (l[i] != " 30") continue;
        ASSERT_LT(i + 3, l.size());
        EXPECT_EQ(l[i + 1], " 52");
        EXPECT_EQ(l[i + 2], pictures_test::Colour_Line(128, 64, 0));
        EXPECT_EQ(l[i + 3], " 4 2");
        groups.emplace_back();
        for (size_t j = i + 4; j < l.size() && l[j] != " 31"; ++j) {
            ASSERT_TRUE(pictures_test::Starts(l[j], " 1  ")) << l[j];
            groups.back().push_back(pictures_test::Numbers(l[j]));
        }
    }
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(l.back(), " 53");
    double area = 0;
    for (const auto& g : groups) {
        ASSERT_GE(g.size(), 4u);
        std::vector<double> y, z;
        for (size_t k = 0; k < g.size(); ++k) {
            const std::vector<double>& next = g[(k + 1) % g.size()];
            EXPECT_NEAR(g[k][2], next[0], 1e-9) << "segment " << k << " ends where the next begins";
            EXPECT_NEAR(g[k][3], next[1], 1e-9);
            y.push_back(g[k][0]);
            z.push_back(g[k][1]);
        }
        area += std::fabs(kxtest::Shoelace((int)y.size(), y.data(), z.data()));
    }
    EXPECT_NEAR(area, 80.0, 1e-9);
}

TEST_F(ContourPlot, NothingWithoutOutlineMode)
{
    Build_Plates({{10, 0, 1, 0}});
    DWQB_Model.outline_switch = 0;
    DWQB_Model.header.flags &= ~DWQB_FLAG_OUTLINE;
    Plot_Section_Contour(0, 0, 1);
    EXPECT_EQ(Text(), "");
}

}  // namespace
