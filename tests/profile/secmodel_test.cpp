// The section model: construction and its index checks, the models of the
// catalogue shapes (nodes, lines, thicknesses of sloped flanges, radii by
// series), outlines through the thin-walled engine against closed-form areas,
// the shear areas by series code, the four-arc joint of an ellipse and the
// parametric models.
#include "profile/secmodel.h"
#include "section_fixture.h"

#include "dwqb/dwqb_model.h"
#include "support/kx_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;

using kxsection::Entry;

// The model's geometry in the engine's outline mode.
class SectionModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        DWQB_Reset();
        DWQB_Model.outline_switch = 1;
    }
    void TearDown() override
    {
        for (Section_Model* m : models) Section_Model_Free(m);
        DWQB_Reset();
    }
    Section_Model* Keep(Section_Model* m)
    {
        models.push_back(m);
        return m;
    }
    // Sum of the shoelace areas of every line's outline polyline.
    static double Outline_Area(const Section_Model* m)
    {
        double a = 0.0;
        for (int i = 0; i < m->line_count; ++i)
            a += kxtest::Shoelace(m->lines[i]->outline_count, m->lines[i]->outline_y, m->lines[i]->outline_z);
        return fabs(a);
    }
    std::vector<Section_Model*> models;
};

TEST_F(SectionModel, ConstructionChecksItsIndexes)
{
    Section_Model* m = Keep(Section_Model_New(3, 2));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->y_min, 0.0);
    EXPECT_EQ(m->nodes[2]->use_count, 0);
    EXPECT_EQ(Section_Model_Set_Node(m, 3, 1, 1), 0);
    EXPECT_EQ(Section_Model_Set_Node(m, -1, 1, 1), 0);
    EXPECT_EQ(Section_Model_Set_Node(nullptr, 0, 1, 1), 0);
    EXPECT_EQ(Section_Model_Set_Node(m, 2, 4.0, 5.0), 1);
    EXPECT_EQ(m->nodes[2]->y, 4.0);
    EXPECT_EQ(Section_Model_Set_Line(m, 0, 0, 3, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Section_Model_Set_Line(m, 0, -1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Section_Model_Set_Line(m, 2, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Section_Model_Set_Line(nullptr, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(m->nodes[0]->use_count + m->nodes[1]->use_count, 0);
    EXPECT_EQ(Section_Model_Set_Line(m, 0, 0, 1, 0.5, 1, 2, 3, 4, 5, 6, 7, 8), 1);
    EXPECT_EQ(Section_Model_Set_Line(m, 1, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(m->nodes[1]->use_count, 2);
    const Section_Model_Line* l = m->lines[0];
    EXPECT_EQ(l->sagitta, 0.5);
    EXPECT_EQ(l->t_b, 2.0);
    EXPECT_EQ(l->rot_b, 4.0);
    EXPECT_EQ(l->R4, 8.0);
    EXPECT_EQ(Section_Model_New(-1, 0), nullptr);
    Section_Model_Free(nullptr);
}

// A double-T without flange slope: six nodes, five straight lines of constant
// thickness, the root radius at the web's corners.
TEST_F(SectionModel, DoubleTWithoutSlope)
{
    ProfilData_Entry e = Entry('D', 1, {{0, 30}, {1, 15}, {2, 0.71f}, {3, 1.07f}, {26, 1.5f}});
    Section_Model* m = Keep(Section_Model_from_ProfilData(&e));
    ASSERT_EQ(m->node_count, 6);
    ASSERT_EQ(m->line_count, 5);
    const int uses[] = {1, 3, 1, 1, 3, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m->nodes[i]->use_count, uses[i]) << i;
    EXPECT_NEAR(m->nodes[0]->y, 15.0, 1e-6);
    EXPECT_NEAR(m->nodes[0]->z, 0.535, 1e-6);
    EXPECT_NEAR(m->nodes[4]->z, 30 - 0.535, 1e-6);
    for (int i = 0; i < 5; ++i) {
        const Section_Model_Line* l = m->lines[i];
        EXPECT_EQ(l->t_a, l->t_b) << i;
        EXPECT_EQ(l->rot_a, 0.0) << i;
        EXPECT_EQ(l->sagitta, 0.0) << i;
    }
    EXPECT_NEAR(m->lines[2]->R1 + m->lines[2]->R2 + m->lines[2]->R3 + m->lines[2]->R4, 6.0, 1e-6);
    // The rolled outline: 2 b t_f + (h - 2 t_f) t_w + (4 - pi) r^2 (IPE 300:
    // 53.81 cm², the published table). Each root radius is two pieces of 45
    // degrees, each taken as its tangents in 6 steps on the material's side:
    // 8 x 6 r^2 (tan(pi/48) - pi/48) = 0.0101 cm² (0.02 % of A) less, never
    // more. The outline the plastic bound and the drawing take is the same
    // polygon.
    Section_Model_Outlines(m);
    double A = 2 * 15 * 1.07 + (30 - 2 * 1.07) * 0.71 + (4 - PI) * 1.5 * 1.5;
    EXPECT_NEAR(A, 53.81, 0.005);
    const double tangents = 8 * 6 * 1.5 * 1.5 * (std::tan(PI / 48) - PI / 48);
    EXPECT_NEAR(DWQB_Section_Values.A, A - tangents, 2e-4);
    EXPECT_LT(DWQB_Section_Values.A, A);
    EXPECT_NEAR(Outline_Area(m), DWQB_Section_Values.A, 1e-6);
    EXPECT_NEAR(m->y_min, 0.0, 1e-9);
    EXPECT_NEAR(m->y_max, 15.0, 1e-9);
    EXPECT_NEAR(m->z_max, 30.0, 1e-9);
}

// With a flange slope p the flange halves taper from t_tip to t_web and their
// tips turn by +-atan(p/100)/2; the nominal thickness lies halfway.
TEST_F(SectionModel, DoubleTWithSlopedFlanges)
{
    const double h = 30, b = 12.5, tf = 1.62, p = 14;
    ProfilData_Entry e = Entry('D', 8, {{0, h}, {1, b}, {2, 1.08f}, {3, tf}, {26, 1.08f}, {27, 0.65f}, {37, p}});
    Section_Model* m = Keep(Section_Model_from_ProfilData(&e));
    double phi = 0.5 * atan(p / 100.0);
    double z_tip = tf / 2 - 0.5 * (b / 2) * tan(phi), z_web = tf / 2 + 0.5 * (b / 2) * tan(phi);
    EXPECT_NEAR(m->nodes[0]->z, z_tip, 1e-6);
    EXPECT_NEAR(m->nodes[1]->z, z_web, 1e-6);
    const Section_Model_Line* top = m->lines[0];
    EXPECT_NEAR(top->t_a, 2 * z_tip / cos(phi), 1e-6);
    EXPECT_NEAR(top->t_b, 2 * z_web / cos(phi), 1e-6);
    EXPECT_NEAR(top->rot_a, phi * 180 / PI, 1e-9);
    EXPECT_NEAR(m->lines[1]->rot_a, -phi * 180 / PI, 1e-9);
    EXPECT_NEAR(m->lines[3]->rot_a, -phi * 180 / PI, 1e-9);
    EXPECT_NEAR(m->lines[4]->rot_a, phi * 180 / PI, 1e-9);
    EXPECT_NEAR(top->R3, 0.65, 1e-6);   // toe radius at the tip
    EXPECT_NEAR(top->R4, 1.08, 1e-6);   // root radius at the web
}

// Channels put the nominal flange thickness at half the width from the tip
// (split (b/2)/lever) or, after DIN 1026-1 for the deeper channels, in the
// middle of the flange's free width, (b - t_w)/2 from the tip: series 16, and
// series 15 and 54 taller than 300 (in cm, the catalogue's unit).
TEST_F(SectionModel, ChannelSplitBySeries)
{
    struct Case { int series; float h; bool half; };
    const Case cases[] = {{15, 30, false}, {16, 30, true}, {54, 30, false}, {15, 301, true}, {54, 301, true},
                          {17, 301, false}};
    const double b = 10, tw = 1, tf = 1.6, p = 8;
    double phi = 0.5 * atan(p / 100.0), lever = b - tw / 2;
    for (const Case& c : cases) {
        ProfilData_Entry e = Entry('U', c.series, {{0, c.h}, {1, b}, {2, tw}, {3, tf}, {37, p}});
        Section_Model* m = Keep(Section_Model_from_ProfilData(&e));
        double split = c.half ? (b - tw) / 2 / lever : (b / 2) / lever;
        EXPECT_NEAR(m->nodes[0]->z, tf / 2 - split * lever * tan(phi), 1e-6) << c.series << " " << c.h;
        EXPECT_NEAR(m->nodes[1]->y, lever, 1e-6);
        EXPECT_NEAR(m->lines[2]->rot_b, phi * 180 / PI, 1e-9);
    }
}

TEST_F(SectionModel, AngleRadiiBySeries)
{
    for (int series : {32, 60}) {
        ProfilData_Entry e = Entry('L', series, {{0, 10}, {1, 8}, {2, 1}, {26, 1.2f}, {27, 0.6f}, {28, 0.3f}});
        Section_Model* m = Keep(Section_Model_from_ProfilData(&e));
        ASSERT_EQ(m->line_count, 2);
        const Section_Model_Line* leg = m->lines[0];
        EXPECT_NEAR(leg->R1, 0.6, 1e-6);
        EXPECT_NEAR(leg->R2, 1.2, 1e-6);
        EXPECT_NEAR(leg->R3, series == 60 ? 0.6 : 0.0, 1e-6) << series;
        EXPECT_NEAR(leg->R4, series == 60 ? 0.3 : 0.0, 1e-6) << series;
        EXPECT_NEAR(m->lines[1]->R3, series == 60 ? 0.3 : 0.0, 1e-6) << series;
        EXPECT_NEAR(m->nodes[0]->y, 8 - 0.5, 1e-9);
        EXPECT_NEAR(m->nodes[2]->z, 10 - 0.5, 1e-9);
    }
}

// A circular hollow section is two half circles of arc height -(D - t)/2 whose
// outline is the annulus; a rectangular one has rounded corners, the outer
// radius r1 and the inner r2.
TEST_F(SectionModel, HollowSectionsAndTheirAreas)
{
    const double D = 8.89, t = 0.5;
    ProfilData_Entry tube = Entry('K', 24, {{0, D}, {2, t}});
    Section_Model* m = Keep(Section_Model_from_ProfilData(&tube));
    ASSERT_EQ(m->line_count, 2);
    EXPECT_NEAR(m->lines[0]->sagitta, -(D - t) / 2, 1e-6);
    EXPECT_NEAR(m->lines[1]->sagitta, -(D - t) / 2, 1e-6);
    EXPECT_EQ(m->lines[1]->a, m->lines[0]->b);
    Section_Model_Outlines(m);
    EXPECT_NEAR(DWQB_Section_Values.A, PI * t * (D - t), 2e-3 * PI * t * D);
    EXPECT_NEAR(m->z_max - m->z_min, D, 1e-3);

    ProfilData_Entry rect = Entry('R', 26, {{0, 10}, {1, 10}, {2, 0.5f}, {26, 0.75f}, {27, 0.5f}});
    m = Keep(Section_Model_from_ProfilData(&rect));
    Section_Model_Outlines(m);
    // 2t(b + h - 2t) - (4 - pi)(r_o^2 - r_i^2): SHS 100 x 5, 18.73 cm².
    double A = 2 * 0.5 * (20 - 1) - (4 - PI) * (0.75 * 0.75 - 0.25);
    EXPECT_NEAR(DWQB_Section_Values.A, A, 1e-3 * A);
}

// The outline points of a plate: its rectangle, the nodes included; the box is
// that of all points. A line of zero length has no outline and no box.
TEST_F(SectionModel, OutlineOfAPlateAndOfAFailedModel)
{
    Section_Model* m = Keep(kxsection::Plate_Model(0, 0, 10, 0, 1));
    Section_Model_Outlines(m);
    EXPECT_GE(m->lines[0]->outline_count, 4);
    EXPECT_NEAR(Outline_Area(m), 10.0, 1e-9);
    EXPECT_NEAR(m->y_max - m->y_min, 10.0, 1e-9);
    EXPECT_NEAR(m->z_max - m->z_min, 1.0, 1e-9);
    Section_Model_Outlines(m);   // again: replaced, not added
    EXPECT_NEAR(Outline_Area(m), 10.0, 1e-9);

    Section_Model* bad = Keep(kxsection::Plate_Model(3, 3, 3, 3, 1));
    Section_Model_Outlines(bad);
    EXPECT_EQ(bad->lines[0]->outline_count, 0);
    EXPECT_EQ(bad->y_min, 0.0);
    EXPECT_EQ(bad->y_max, 0.0);
}

TEST_F(SectionModel, TeeZedFlatAndLettersWithoutModel)
{
    ProfilData_Entry tee = Entry('T', 19, {{0, 10}, {1, 10}, {2, 1.1f}, {3, 1.1f}, {26, 1.1f}, {28, 0.3f}, {38, 2}});
    Section_Model* m = Keep(Section_Model_from_ProfilData(&tee));
    ASSERT_EQ(m->line_count, 3);
    double taper = (10 - 0.55) * 0.02;
    EXPECT_NEAR(m->lines[2]->t_a, 1.1 + taper, 1e-6);
    EXPECT_NEAR(m->lines[2]->t_b, 1.1 - taper, 1e-6);
    EXPECT_NEAR(m->lines[2]->R2, 0.3, 1e-6);

    // The zed's width is the corrected width of the database record.
    ProfilData_Entry zed = Entry('Z', 0, {{0, 16}, {1, 13}, {2, 0.75f}, {3, 1}});
    m = Keep(Section_Model_from_ProfilData(&zed));
    EXPECT_NEAR(m->nodes[0]->y, 13.0, 1e-6);
    EXPECT_NEAR(m->nodes[1]->y, 6.5, 1e-6);

    ProfilData_Entry flat = Entry('F', 0, {{0, 1}, {1, 10}});
    m = Keep(Section_Model_from_ProfilData(&flat));
    ASSERT_EQ(m->line_count, 1);
    EXPECT_NEAR(m->lines[0]->t_a, 1.0, 1e-6);
    EXPECT_NEAR(m->nodes[1]->y, 10.0, 1e-6);

    for (char letter : {'O', 'X', '\0'}) {
        ProfilData_Entry e = Entry(letter, 0, {{0, 1}, {1, 1}, {2, 1}});
        EXPECT_EQ(Section_Model_from_ProfilData(&e), nullptr) << letter;
    }
    EXPECT_EQ(Section_Model_from_ProfilData(nullptr), nullptr);
}

// The four-arc joint: the circle through the vertex (b, 0) centred on the y
// axis and the circle through (0, a) centred on the z axis both pass through
// the ellipse point (c, o) and touch there (their centres and P in a line).
TEST_F(SectionModel, EllipseFourArcJoint)
{
    struct Case { double a, b; };
    for (const Case& k : {Case{7.25, 3.5}, Case{3.5, 7.25}, Case{10, 9}, Case{20, 1}}) {
        double c, o, hy, hz;
        Ellipse_Four_Arc_Point(k.a, k.b, &c, &o, &hy, &hz);
        EXPECT_NEAR(o, k.a / k.b * sqrt(k.b * k.b - c * c), 1e-9);
        double R1 = ((k.b - c) * (k.b - c) + o * o) / (2 * (k.b - c));
        double R2 = (c * c + (k.a - o) * (k.a - o)) / (2 * (k.a - o));
        // Centres (b - R1, 0) and (0, a - R2): P lies on the line between them.
        double cross = (c - (k.b - R1)) * ((k.a - R2) - 0) - (o - 0) * (0 - (k.b - R1));
        EXPECT_NEAR(cross / (R1 * R2), 0.0, 1e-6) << k.a << " " << k.b;
        EXPECT_NEAR(hy, k.b - c, 1e-12);
        EXPECT_NEAR(hz, k.a - o, 1e-12);
        EXPECT_GT(c, 0.0);
        EXPECT_LT(c, k.b);
    }
    // Equal axes: the gap vanishes everywhere and the joint stays at 0.7 b.
    double c, o, hy, hz;
    Ellipse_Four_Arc_Point(5, 5, &c, &o, &hy, &hz);
    EXPECT_DOUBLE_EQ(c, 3.5);
    // Extreme and degenerate axes end with finite values.
    for (const Case& k : {Case{1e-9, 1}, Case{1e6, 1e-6}, Case{0, 1}, Case{1, 0}, Case{-1, 2}}) {
        Ellipse_Four_Arc_Point(k.a, k.b, &c, &o, &hy, &hz);
        EXPECT_TRUE(std::isfinite(c) && std::isfinite(o) && std::isfinite(hy) && std::isfinite(hz))
            << k.a << " " << k.b;
    }
    ProfilData_Entry e = Entry('E', 70, {{0, 15}, {1, 7.5f}, {3, 0.5f}});
    Section_Model* m = Keep(Section_Model_from_ProfilData(&e));
    ASSERT_EQ(m->line_count, 4);
    Section_Model_Outlines(m);
    EXPECT_NEAR(m->z_max - m->z_min, 15.0, 0.05);
    EXPECT_NEAR(m->y_max - m->y_min, 7.5, 0.05);
}

// The parametric models: node and line counts of each branch, and the area
// of the closed box through the engine.
TEST_F(SectionModel, ParametricModels)
{
    struct Case { const char* what; Section_Model* m; int nodes, lines; };
    const Case cases[] = {
        {"two webs inside", Section_Model_Box_Two_Webs(20, 30, 1, 1, 5), 8, 8},
        {"two webs at the edges", Section_Model_Box_Two_Webs(20, 30, 1, 1, 0.4), 4, 4},
        {"box", Section_Model_Box_Overhang(20, 30, 1, 1, 1, 0.5, 0.5), 4, 4},
        {"box with web ends", Section_Model_Box_Overhang(20, 30, 1, 1, 1, 0.5, 3), 6, 6},
        {"box with overhang", Section_Model_Box_Overhang(20, 30, 1, 1, 1, 4, 0.5), 6, 6},
        {"box with overhang and web ends", Section_Model_Box_Overhang(20, 30, 1, 1, 1, 4, 3), 8, 8},
        {"lips both ways", Section_Model_Box_Overhang_Lips(20, 30, 1, 1, 1, 5, 2, 6), 10, 9},
        {"lips outside", Section_Model_Box_Overhang_Lips(20, 30, 1, 1, 1, 5, 2, 2), 8, 7},
        {"lips inside", Section_Model_Box_Overhang_Lips(20, 30, 1, 1, 1, 0.5, 0.2, 4), 6, 5},
        {"open box", Section_Model_Box_Overhang_Lips(20, 30, 1, 1, 1, 0.5, 0.2, 0.5), 4, 3},
        {"I unequal", Section_Model_I_Unequal(30, 20, 10, 1.5, 1, 0.8), 6, 5},
        {"rectangular hollow", Section_Model_Rect_Hollow(20, 10, 1, 0.8), 4, 4},
        {"channel", Section_Model_Channel(20, 8, 1, 0.8), 4, 3},
        {"tee", Section_Model_Tee(10, 10, 1, 1), 4, 3},
        {"angle", Section_Model_Angle(10, 6, 1, 0.8), 3, 2},
        {"zed", Section_Model_Zed(16, 12, 1, 0.8), 4, 3},
        {"ellipse", Section_Model_Ellipse(15, 7.5, 0.5), 4, 4},
        {"circle", Section_Model_Ellipse(10, 10, 0.5), 2, 2},
        {"flat", Section_Model_Flat(10, 1), 2, 1}};
    for (const Case& c : cases) {
        Keep(c.m);
        ASSERT_NE(c.m, nullptr) << c.what;
        EXPECT_EQ(c.m->node_count, c.nodes) << c.what;
        EXPECT_EQ(c.m->line_count, c.lines) << c.what;
        for (int i = 0; i < c.m->node_count; ++i) EXPECT_GT(c.m->nodes[i]->use_count, 0) << c.what << " node " << i;
    }
    // The box with square corners: b h - (b - 2 t_w)(h - 2 t_f).
    Section_Model* box = Keep(Section_Model_Rect_Hollow(20, 10, 1, 0.8));
    Section_Model_Outlines(box);
    EXPECT_NEAR(DWQB_Section_Values.A, 10 * 20 - (10 - 1.6) * (20 - 2), 1e-9);
    Section_Model* lips = cases[6].m;
    EXPECT_NEAR(lips->nodes[4]->y, 25 + 2, 1e-9);      // outside the right web by g
    EXPECT_NEAR(lips->nodes[6]->y, 25 + 2 - 6, 1e-9);  // w - g inside it
}

}  // namespace
