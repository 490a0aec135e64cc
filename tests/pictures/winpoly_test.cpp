// winpoly_test.cpp - the window picture of imported sections: the polygon
// form drawn from a record's nodes, the line form through the thin-walled
// model of an imported object; reference pictures of both forms in
// tests/pictures/data (written anew with KX_UPDATE_GOLDEN=1, see
// tests/platform/gfx_fixture.h).
#include "pictures/winpoly.h"

#include "dwqb/dwqb_model.h"
#include "lib/comppath.h"
#include "lib/ctools_num.h"
#include "pictures/screenxf.h"
#include "profile/profil.h"
#include "profile/profimport.h"
#include "profile/profsection.h"
#include "profile/qimport.h"
#include "profile/qimport_formed.h"
#include "profile/qimport_record.h"
#include "tests/pictures/window_fixture.h"

#include <sys/stat.h>

#include <cmath>
#include <vector>

using namespace window_test;

namespace {

struct Node_Given {
    int    number;
    double y, z;
    int    polygon;
};

// A square of side s with its corner of largest y at (y, z).
std::vector<Node_Given> Square(double y, double z, double s, int polygon, int first)
{
    return {{first, y, z, polygon}, {first + 1, y - s, z, polygon},
            {first + 2, y - s, z + s, polygon}, {first + 3, y, z + s, polygon}};
}

class PolygonWindow : public WindowPictureTest {
protected:
    Profile_Record           rec{};
    std::vector<Import_Node> nodes;
    uint32_t fill = 0, background = 0, black = 0, green = 0;

    void SetUp() override
    {
        WindowPictureTest::SetUp();
        Open(200, 160);
        fill = Rgb(Screen_Colors.colour[SCREEN_SECTION_FILL]);
        background = Rgb(Screen_Colors.colour[SCREEN_BACKGROUND]);
        black = Rgb(Screen_Colors.colour[SCREEN_BLACK]);
        green = Rgb(Screen_Colors.colour[SCREEN_AXES]);
        rec.kind = PROFILE_IMPORTED;
        rec.import_kind = 1;
    }
    void Set_Nodes(const std::vector<Node_Given>& given)
    {
        nodes.clear();
        for (const Node_Given& g : given) nodes.push_back({g.number, g.y, g.z, 0.0, g.polygon});
        rec.node_count = (int)nodes.size();
        rec.nodes = nodes.data();
    }
    void Draw(double scale, int x1 = 199, int y1 = 159) { Draw_Polygon_Section(0, 0, x1, y1, scale, &rec); }
    std::vector<uint32_t> Screen()
    {
        return std::vector<uint32_t>(QUBGfx_Pixels(), QUBGfx_Pixels() + NPIXEL_X * NPIXEL_Y);
    }
};

// A square of 100 mm with a centred hole of 50 mm at 1 px/mm: the solid in
// the section fill with a black edge, the hole cut out in the background.
TEST_F(PolygonWindow, HoleIsCutOutOfTheSolidAndKeepsItsEdge)
{
    std::vector<Node_Given> given = Square(0, 0, 100, -1, 1);
    for (const Node_Given& g : Square(-25, 25, 50, 1, 5)) given.push_back(g);
    Set_Nodes(given);
    Draw(1.0);
    EXPECT_EQ(Pixel(10, 10), fill);
    EXPECT_EQ(Pixel(50, 50), background);   // the hole
    EXPECT_EQ(Pixel(0, 50), black);         // the solid's edge
    EXPECT_EQ(Pixel(25, 50), black);        // the hole's edge
    EXPECT_EQ(Pixel(150, 50), background);  // the box beside the section
}

TEST_F(PolygonWindow, SolidsFollowEachOtherWithFallingIds)
{
    // -1 then -2: two fills; -2 then -1: the points of -1 after -2 are skipped.
    struct Case {
        int first, second;
        bool second_filled;
    };
    for (const Case& c : {Case{-1, -2, true}, Case{-2, -1, false}}) {
        std::vector<Node_Given> given = Square(0, 0, 40, c.first, 1);
        for (const Node_Given& g : Square(-60, 0, 40, c.second, 5)) given.push_back(g);
        Set_Nodes(given);
        Draw(1.0);
        EXPECT_EQ(Pixel(20, 20), fill) << c.first;
        EXPECT_EQ(Pixel(80, 20) == fill, c.second_filled) << c.first;
    }
}

TEST_F(PolygonWindow, FittedSectionKeepsAMarginOfTenPixels)
{
    // 200 x 100 mm into (0, 0)-(199, 159): sx = 179/200, sz = 139/100 > sx,
    // s = 0.895; the section spans (10, 10) to (10 + 179, 10 + R(89.5)).
    Set_Nodes(Square(0, 0, 200, -1, 1));
    nodes[2].z = nodes[3].z = 100;
    rec.y_s = -100;
    rec.z_s = 50;
    Draw(0.0);
    EXPECT_EQ(Pixel(10, 10), black);
    EXPECT_EQ(Pixel(9, 10), background);
    EXPECT_EQ(Pixel(189, 100), black);
    EXPECT_EQ(Pixel(190, 60), background);
    EXPECT_EQ(Pixel(60, 100), black);
    EXPECT_EQ(Pixel(60, 101), background);   // away from the z axis's label below S at x 100
    // An extent below 1 mm leaves the box empty.
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Set_Nodes(Square(0, 0, 0.5, -1, 1));
    Draw(0.0);
    EXPECT_EQ(Find(background).count, NPIXEL_X * NPIXEL_Y);
}

TEST_F(PolygonWindow, PrincipalAxesFromOneThousandthOfARadian)
{
    Set_Nodes(Square(0, 0, 100, -1, 1));
    rec.y_s = -50;
    rec.z_s = 50;
    auto Drawn_With = [&](double alpha) {
        rec.alpha = alpha;
        Draw(1.0);
        return Screen();
    };
    const std::vector<uint32_t> plain = Drawn_With(0.0);
    EXPECT_EQ(Pixel(50 - 10, 50), green);   // y arrow from S to the left
    EXPECT_EQ(Drawn_With(0.05), plain);     // 0.05 degrees: still y and z
    EXPECT_NE(Drawn_With(0.06), plain);     // 0.06 degrees >= 0.001 rad: the principal axes' letters
}

TEST_F(PolygonWindow, ShearCentreApartBeyondOneTenthOfAMillimetre)
{
    Set_Nodes(Square(0, 0, 100, -1, 1));
    rec.y_s = -50;
    rec.z_s = 50;
    Draw(1.0);
    const std::vector<uint32_t> none = Screen();
    rec.y_M = 0.1;
    rec.z_M = 0.1;
    Draw(1.0);
    EXPECT_EQ(Screen(), none);
    rec.y_M = -30;   // 30 mm to the right of S
    rec.z_M = 0;
    Draw(1.0);
    for (int dx = -2; dx <= 2; dx++) EXPECT_EQ(Pixel(80 + dx, 50), green) << dx;
}

TEST_F(PolygonWindow, OnlyTheBoxForWhatIsNoImportedPolygonSection)
{
    Set_Nodes(Square(0, 0, 100, -1, 1));
    rec.line_count = 1;   // polygon form with lines: nothing
    Draw(1.0);
    EXPECT_EQ(Find(background).count, NPIXEL_X * NPIXEL_Y);
    rec.line_count = 0;
    rec.kind = PROFILE_PARAMETRIC;
    Draw(1.0);
    EXPECT_EQ(Find(background).count, NPIXEL_X * NPIXEL_Y);
    rec.kind = PROFILE_IMPORTED;
    rec.node_count = 0;
    Draw(1.0);
    EXPECT_EQ(Find(background).count, NPIXEL_X * NPIXEL_Y);
}

TEST_F(PolygonWindow, ReferencePictureOfThePolygonForm)
{
    // A channel-like solid with a round hole of 8 corners in its web beside a second
    // solid; centroid, a turned principal axis and the shear centre apart.
    std::vector<Node_Given> given = {{1, 0, 0, -1},     {2, -120, 0, -1},  {3, -120, 20, -1},
                                     {4, -50, 20, -1},  {5, -50, 100, -1}, {6, -120, 100, -1},
                                     {7, -120, 120, -1}, {8, 0, 120, -1}};
    for (int k = 0; k < 8; k++)
        given.push_back({20 + k, -25 + 12 * std::cos(k * M_PI / 4), 60 + 12 * std::sin(k * M_PI / 4), 1});
    for (const Node_Given& g : Square(-140, 40, 30, -2, 30)) given.push_back(g);
    Set_Nodes(given);
    rec.y_s = -48;
    rec.z_s = 60;
    rec.y_M = 40;
    rec.z_M = 0;
    rec.alpha = 12;
    Draw(0.0);
    Expect_Screen_Is_Reference(dir, "window_polygon_form.png");
}

// ---- the line form through the thin-walled model ------------------------------

class LineFormWindow : public WindowPictureTest {
protected:
    Profile_Record profile{};
    int outline_before = 0;

    void SetUp() override
    {
        WindowPictureTest::SetUp();
        const std::string exec = dir + "/exec", temp = dir + "/temp";
        mkdir(exec.c_str(), 0700);
        mkdir(temp.c_str(), 0700);
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
        Set_Component_Path((dir + "/ABCD0001").c_str());
        QImport_Reset();
        QImport_Set_Section_Object_File("_01.XPR");
        QImport_Set_Record_File("_01.QIN");
        QImport_Set_Store_File("_01.GRQ");
        outline_before = DWQB_Model.outline_switch;
        Open(200, 160);
    }
    void TearDown() override
    {
        Profile_Clear(&profile);
        // The one global description of the line models holds the object of
        // the last imported section, and QImport_Reset deletes every object:
        // a parametric flat bar takes its place first.
        Profile_Record i = {};
        Profile_Clear(&i);
        i.kind = PROFILE_PARAMETRIC;
        i.type = PROFILE_I;
        i.h = 300;
        i.t_w = 7.1;
        i.b_fo = i.b_fu = 150;
        i.t_fo = i.t_fu = 10.7;
        Profile_Build_Section(&i, 0, 0);
        QImport_Set_Section_Object_File("");
        DWQB_Model.outline_switch = outline_before;
        QImport_Reset();
        Set_Component_Path("");
        unsetenv("EXEC");
        unsetenv("TEMP");
        WindowPictureTest::TearDown();
    }
    // Imports the line section of the object text into the profile.
    void Import(const std::string& text)
    {
        Profile_Clear(&profile);
        Material_Init(&profile.material);
        profile.kind = PROFILE_IMPORTED;
        profile.object =
            QImport_Add_Reference(QImport_Append_Object(1, "Probe", text.c_str(), (int)text.size() + 1), 1);
        ASSERT_EQ(Profile_Import_Section(&profile, 0), 0);
        ASSERT_EQ(profile.import_kind, 0);
        ASSERT_GT(profile.line_count, 0);
        QImport_Write_Record_File();
    }
};

// Object text of a line section: nodes (cm), plates "a b t" and the
// extents of the nodes, by which the import moves them into the quadrant.
std::string Line_Section(const std::vector<std::vector<double>>& nodes,
                         const std::vector<std::vector<double>>& lines)
{
    double y_min = 1e9, y_max = -1e9, z_min = 1e9, z_max = -1e9;
    for (const std::vector<double>& n : nodes) {
        y_min = std::fmin(y_min, n[0]);
        y_max = std::fmax(y_max, n[0]);
        z_min = std::fmin(z_min, n[1]);
        z_max = std::fmax(z_max, n[1]);
    }
    std::string text = "\nOBJECT\n1 0 1\n«Probe                   »\n\nNODES " + std::to_string(nodes.size()) + "\n";
    char buf[160];
    for (size_t i = 0; i < nodes.size(); i++) {
        snprintf(buf, sizeof buf, "%zu %.6f %.6f\n", i + 1, nodes[i][0], nodes[i][1]);
        text += buf;
    }
    text += "\nLINES " + std::to_string(lines.size()) + "\n";
    for (size_t i = 0; i < lines.size(); i++) {
        snprintf(buf, sizeof buf, "%zu %d %d %.6f\n", i + 1, (int)lines[i][0], (int)lines[i][1], lines[i][2]);
        text += buf;
    }
    text += "\nNEWLINES\n";
    for (size_t i = 0; i < lines.size(); i++) {
        snprintf(buf, sizeof buf, "%zu %d %d 0 0 %.6f %.6f 0 0 0 0 0 0 1 0 0 0\n", i + 1, (int)lines[i][0],
                 (int)lines[i][1], lines[i][2], lines[i][2]);
        text += buf;
    }
    text += " -1\n";
    // The extents place the picture. The values the import requires are
    // those of the plates, integrated over their outline as the import
    // checks them (QImport_Check_Formed_Values; the channel below: A = 10 x
    // 0.6 + 2 x 5 x 0.8 = 14 cm2); the drawing computes its own.
    QImport_Object model = {};
    model.text = &text[0];
    model.text_length = (int)text.size() + 1;
    QImport_Formed_Values f;
    EXPECT_EQ(QImport_Form_Values(&model, &f), 1);
    snprintf(buf, sizeof buf, "\nVALUES\n.YMN %.6f\n.YMX %.6f\n.ZMN %.6f\n.ZMX %.6f\n", y_min, y_max,
             z_min, z_max);
    char values[300];
    snprintf(values, sizeof values,
             ".A__ %.10g\n.EY_ %.10g\n.EZ_ %.10g\n.I11 %.10g\n.I22 %.10g\n.ALF %.10g\n.IT_ 0\n.CM_ 0\n"
             ".YM_ %.10g\n.ZM_ %.10g\n",
             f.A, f.e_y, f.e_z, f.I_11, f.I_22, f.alpha, f.y_M, f.z_M);
    return text + buf + values;
}

// A channel of plates (cm) with its web's top at (y, z): web 1-2, flanges
// 1-3 and 2-4 of 5 cm to the right (-y).
std::string Channel(double y = 0, double z = 0)
{
    return Line_Section({{y, z}, {y, z + 10}, {y - 5, z}, {y - 5, z + 10}},
                        {{1, 2, 0.6}, {1, 3, 0.8}, {2, 4, 0.8}});
}

TEST_F(LineFormWindow, ReferencePicturesOfTheLineFormPlainAndOutlined)
{
    Import(Channel());
    for (int outline : {0, 1}) {
        DWQB_Model.outline_switch = outline;
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        EXPECT_EQ(Draw_Polygon_Section(20, 20, 180, 150, 1.0, &profile), 1);
        Expect_Screen_Is_Reference(dir, outline ? "window_line_form_outline.png" : "window_line_form.png");
    }
}

// The transform puts the corner of the largest y and the smallest z of the
// section as imported on the box's corner; the model is in cm at 10 x the
// page's px per mm.
TEST_F(LineFormWindow, TransformPutsTheSectionCornerOnTheBoxCorner)
{
    Import(Channel(3, 2));   // the import moves the nodes by 30 and -20 mm
    ASSERT_DOUBLE_EQ(profile.shift_y, 30);
    ASSERT_DOUBLE_EQ(profile.shift_z, 20);
    DWQB_Model.outline_switch = 0;   // the plates as bands
    Draw_Polygon_Section(20, 30, 180, 150, 0.8, &profile);
    const Screen_Transform t = Get_Screen_Transform();
    EXPECT_DOUBLE_EQ(t.scale, 8.0);
    EXPECT_EQ(t.x0, 20 + 24);
    EXPECT_EQ(t.y0, 30 - 16);
    // The web (largest y) runs down the box's left edge, the top flange
    // (smallest z) along its top edge, each band centred on its line.
    const uint32_t band = Rgb(Nearest_RGB_Color(149, 208, 190));
    EXPECT_EQ(Pixel(20, 30 + 20), band);
    EXPECT_EQ(Pixel(20 + 20, 30), band);
    EXPECT_EQ(Pixel(20 + 20, 30 + 80), band);   // the bottom flange 10 cm lower
}

// The marks of the channel's line model against thin-walled closed forms
// (cm): A = 10 x 0.6 + 2 x 5 x 0.8 = 14, y_S = 2 x 4 x (-2.5) / 14 = -10/7,
// z_S = 5; the shear centre behind the web at e = 3 b^2 t_f / (6 b t_f + h t_w)
// = 60 / 30 = 2.0. S carries the dot in the second axis' colour, M the dot
// in black.
TEST_F(LineFormWindow, CentroidAndShearCentreMarksOfAChannel)
{
    Import(Channel());
    DWQB_Model.outline_switch = 0;
    const uint32_t black = Rgb(BLACK_CI), axis_2 = Rgb(Nearest_RGB_Color(255, 102, 255));
    Draw_Polygon_Section(60, 20, 190, 150, 1.0, &profile);
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    EXPECT_NEAR(v.y_s, -10.0 / 7, 1e-3);
    EXPECT_NEAR(v.z_s, 5.0, 1e-3);
    EXPECT_NEAR(v.y_M, 2.0, 0.02);
    EXPECT_NEAR(v.z_M, 5.0, 1e-3);
    int sx, sy, mx, my;
    World_To_Screen((float)v.y_s, (float)v.z_s, &sx, &sy);
    World_To_Screen((float)v.y_M, (float)v.z_M, &mx, &my);
    EXPECT_EQ((std::vector<int>{sx, sy, mx, my}), (std::vector<int>{74, 70, 40, 70}));
    for (int dx = -2; dx <= 2; dx++) {
        EXPECT_EQ(Pixel(sx + dx, sy - 1), axis_2) << dx;
        EXPECT_EQ(Pixel(mx + dx, my), black) << dx;
    }
}

// Plates radiating from one node have their shear centre at that node
// (thin-walled theory); one arm of a cross 1e-4 cm thicker than the others
// moves the centroid by 5 x 1e-4 x 2.5 / 20.0005 = 6.2e-5 cm towards it, so
// that S and M lie between 1e-5 and 0.001 cm apart. The mark of M is drawn
// at M, in black over the dot of S, not left out.
TEST_F(LineFormWindow, ShearCentreMarkForAnOffsetBelowOneThousandth)
{
    Import(Line_Section({{0, 0}, {5, 0}, {-5, 0}, {0, 5}, {0, -5}},
                        {{1, 2, 1.0001}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}}));
    const uint32_t black = Rgb(BLACK_CI);
    Draw_Polygon_Section(40, 40, 199, 159, 1.0, &profile);   // the crossing at (90, 90)
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    const double apart = std::fmax(std::fabs(v.y_M - v.y_s), std::fabs(v.z_M - v.z_s));
    ASSERT_GT(apart, 1e-5);
    ASSERT_LT(apart, 0.001);
    int sx, sy;
    World_To_Screen((float)v.y_s, (float)v.z_s, &sx, &sy);
    EXPECT_EQ((std::vector<int>{sx, sy}), (std::vector<int>{90, 90}));
    EXPECT_EQ(Pixel(sx, sy), black);
}

}   // namespace
