// Tests of the line model of a profile record: the nodes and lines exported
// per type (radii of rolled and welded sections, tubes, boxes with and
// without overhangs, types without lines), the values block of the section
// object file with its angle in radians, a values block that cannot be
// appended, the solid round bar as a ring, and the section of a profile.
#include "profile/profsection.h"

#include "dwqb/dwqb_calc.h"
#include "dwqb/dwqb_model.h"
#include "profile/profgeom.h"
#include "profile/profimport.h"
#include "profile/stguete.h"
#include "profile_fixture.h"
#include "qimport_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <string>

namespace {

class ProfileSection : public kxqimport::QImportTest {
protected:
    void SetUp() override
    {
        QImportTest::SetUp();
        QImport_Set_Section_Object_File("_01.XPR");
        xpr = Path("ABCD0001_01.XPR");
    }
    void TearDown() override
    {
        QImport_Set_Section_Object_File("");
        QImportTest::TearDown();
    }
    static Profile_Record Checked(Profile_Record p)
    {
        EXPECT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
        return p;
    }
    static Line_Model_Line_Entry Line(int index)
    {
        Line_Model_Line_Entry l = {};
        EXPECT_EQ(Line_Model_Line(index, &l), 1);
        return l;
    }
    static Line_Model_Node_Entry Node(int index)
    {
        Line_Model_Node_Entry n = {};
        EXPECT_EQ(Line_Model_Node(index, &n), 1);
        return n;
    }
    // Nodes and lines of the exported object.
    int Count(const char* block)
    {
        const std::string text = kxtest::Read_All(xpr);
        const size_t at = text.find(std::string("\n") + block + " ");
        return at == std::string::npos ? -1 : atoi(text.c_str() + at + strlen(block) + 2);
    }
    double Value(const char* key)
    {
        const std::string text = kxtest::Read_All(xpr);
        const size_t values = text.rfind("\nVALUES\n");
        const size_t at = text.find(std::string("\n") + key + " ", values);
        return at == std::string::npos ? NAN : atof(text.c_str() + at + strlen(key) + 2);
    }
    std::string xpr;
};

using kxprofile::Parametric;

TEST_F(ProfileSection, RectangularHollowSectionRadiiRolledAndWelded)
{
    Profile_Record p = Checked(Parametric(PROFILE_RECT_HOLLOW, 200, 8, 100, 8, 100, 8, 1, 4, 2));
    ASSERT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, &p), 0);
    EXPECT_EQ(Count("NODES"), 4);
    EXPECT_EQ(Count("LINES"), 4);
    const double R = 0.4, r = 0.2;   // cm
    const double radii[4][4] = {{R, r, R, r}, {r, R, r, R}, {r, R, r, R}, {R, r, R, r}};
    for (int i = 0; i < 4; ++i) {
        const Line_Model_Line_Entry l = Line(i);
        EXPECT_EQ(l.number, i + 1);
        EXPECT_NEAR(l.r_al, radii[i][0], 1e-12) << i;
        EXPECT_NEAR(l.r_ar, radii[i][1], 1e-12) << i;
        EXPECT_NEAR(l.r_el, radii[i][2], 1e-12) << i;
        EXPECT_NEAR(l.r_er, radii[i][3], 1e-12) << i;
        EXPECT_EQ(l.t_a, l.t_b);
        EXPECT_EQ(l.sagitta, 0);
    }
    p.rolled = 0;
    ASSERT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, &p), 0);
    for (int i = 0; i < 4; ++i) {
        const Line_Model_Line_Entry l = Line(i);
        EXPECT_EQ(l.r_al + l.r_ar + l.r_el + l.r_er, 0) << i;
    }
}

TEST_F(ProfileSection, TubeIsARingOf32Lines)
{
    Profile_Record p = Checked(Parametric(PROFILE_TUBE, 88.9, 5, 0, 0, 0, 0, 0, 0, 0));
    ASSERT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, &p), 0);
    EXPECT_EQ(Count("NODES"), 32);
    EXPECT_EQ(Count("LINES"), 32);
    for (int i = 0; i < 32; ++i) {
        const Line_Model_Node_Entry n = Node(i);
        EXPECT_NEAR(hypot(n.y, n.z), 4.195, 1e-9) << i;
        EXPECT_NEAR(Line(i).t_a, 0.5, 1e-12);
    }
    EXPECT_EQ(Line(31).a, 32);
    EXPECT_EQ(Line(31).b, 1);
}

TEST_F(ProfileSection, BoxGirderWithOneOverhang)
{
    Profile_Record p = Parametric(PROFILE_BOX, 400, 10, 200, 15, 200, 15, 0, 0, 0);
    p.b_uu = 20;
    ASSERT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, &p), 0);
    EXPECT_EQ(Count("NODES"), 6);
    EXPECT_EQ(Count("LINES"), 6);
    // Top flange 1-2, bottom 3-4-5-6, right web 1-4, left web 2-5.
    const int ends[6][2] = {{1, 2}, {3, 4}, {4, 5}, {5, 6}, {1, 4}, {2, 5}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Line(i).a, ends[i][0]) << i;
        EXPECT_EQ(Line(i).b, ends[i][1]) << i;
    }
    EXPECT_NEAR(Node(2).y, 2 + 10, 1e-12);   // b_uu + b_fu / 2, cm
}

TEST_F(ProfileSection, TypesWithoutLinesAndOtherKindsAreNotExported)
{
    Profile_Record trapezoid = Parametric(PROFILE_TRAPEZOID, 100, 10, 50, 10, 80, 10, 0, 0, 0);
    EXPECT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, &trapezoid), 1);
    Profile_Record none = Parametric(PROFILE_NONE, 100, 10, 50, 10, 80, 10, 0, 0, 0);
    EXPECT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, &none), 1);
    Profile_Record rolled = Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15, 0);
    rolled.kind = PROFILE_ROLLED;
    EXPECT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, &rolled), 1);
    EXPECT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, nullptr), 1);
}

TEST_F(ProfileSection, ValuesBlockOfAnISection)
{
    Profile_Record p = Checked(Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0));
    ASSERT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, &p), 0);
    EXPECT_EQ(Count("NODES"), 6);
    EXPECT_EQ(Count("LINES"), 5);
    EXPECT_EQ(Value(".EY_"), 0);
    EXPECT_EQ(Value(".EZ_"), 0);
    EXPECT_EQ(Value(".ALF"), 0);
    EXPECT_NEAR(Value(".I11"), p.I_y * 1e-4, 1e-5);
    EXPECT_NEAR(Value(".I22"), p.I_z * 1e-4, 1e-5);
}

// The record keeps its angle in degrees, the section object file in radians:
// exported and imported again, the angle comes back in degrees.
TEST_F(ProfileSection, AngleOfTheValuesBlockIsInRadians)
{
    Profile_Record p = Checked(Parametric(PROFILE_ANGLE, 150, 10, 100, 10, 0, 0, 0, 0, 0));
    // Second moments (mm⁴) whose principal axes lie at 1/2 atan(2/3) = 16.845 degrees.
    p.I_y = 500e4;
    p.I_z = 200e4;
    p.I_yz = -100e4;
    p.alpha = 0.5 * atan(200.0 / 300.0) * 180 / M_PI;
    ASSERT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, &p), 0);
    EXPECT_NEAR(Value(".ALF"), 0.5 * atan(200.0 / 300.0), 1e-6);
    const double m = 350, r = sqrt(150.0 * 150 + 100.0 * 100);
    EXPECT_NEAR(Value(".I11"), m + r, 1e-4);
    EXPECT_NEAR(Value(".I22"), m - r, 1e-4);

    QImport_Object* object = QImport_New_Object();
    ASSERT_EQ(QImport_Read_Object_File(object, xpr.c_str()), 0);
    Profile_Record q = {};
    Profile_Clear(&q);
    q.kind = PROFILE_IMPORTED;
    q.object = QImport_Add_Reference(object, 1);
    ASSERT_EQ(Profile_Import_Section(&q, 0), 0);
    EXPECT_NEAR(q.alpha_imp, p.alpha, 1e-3);
    Profile_Clear(&q);
}

TEST_F(ProfileSection, ValuesBlockThatCannotBeAppendedIsAFailure)
{
    // The section object file's name is taken by a directory that stays.
    ASSERT_EQ(mkdir(xpr.c_str(), 0700), 0);
    ASSERT_TRUE(kxtest::Write_File(xpr + "/keep", "x"));
    Profile_Record p = Checked(Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, &p), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Linienmodell"), std::string::npos);
}

// A solid round bar is exported as the ring from its centre to its surface
// (radius d/4, thickness d/2). Against the closed forms of the solid bar the
// ring gives its area and, through the true outlines, its I; its torsion
// constant, the cell's Bredt value plus the wall's own St. Venant part, lies
// about 16 % above pi d^4 / 32.
TEST_F(ProfileSection, SolidRoundBarAsARing)
{
    Profile_Record p = Checked(Parametric(PROFILE_ROUND, 40, 0, 0, 0, 0, 0, 0, 0, 0));
    ASSERT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, &p), 0);
    DWQB_Reset();
    const int outline = DWQB_Model.outline_switch;
    DWQB_Model.outline_switch = 1;
    for (int i = 0; i < 32; ++i) DWQB_Add_Node(Node(i).number, Node(i).y, Node(i).z);
    for (int i = 0; i < 32; ++i) DWQB_Add_Plate_Line(Line(i).number, Line(i).a, Line(i).b, Line(i).t_a);
    ASSERT_EQ(DWQB_Calculate(), 0);
    DWQB_Model.outline_switch = outline;
    const double d = 4;   // cm
    EXPECT_NEAR(DWQB_Section_Values.A / (M_PI * d * d / 4), 1, 0.005);
    EXPECT_NEAR(DWQB_Section_Values.I_y / (M_PI * pow(d, 4) / 64), 1, 0.005);
    const double ratio = DWQB_Section_Values.I_T / (M_PI * pow(d, 4) / 32);
    EXPECT_GT(ratio, 1.14);
    EXPECT_LT(ratio, 1.18);
    DWQB_Reset();
}

// ---- the section of a profile ------------------------------------------------------

TEST_F(ProfileSection, WithoutLoadNothingIsBuilt)
{
    Profile_Record p = Checked(Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0));
    double s_max = 1, s_min = 1, t_max = 1, alpha = 1;
    EXPECT_EQ(Profile_Max_Stresses(&p, 0.0005, 0, 0, 0, 0, 0, 0, -0.0009, &s_max, &s_min, &t_max,
                                   &alpha),
              0);
    EXPECT_EQ(s_max + s_min + t_max + alpha, 0);
}

TEST_F(ProfileSection, SectionsThatCannotBeBuilt)
{
    Profile_Record polygon = {};
    Profile_Clear(&polygon);
    polygon.kind = PROFILE_IMPORTED;
    polygon.import_kind = 1;
    EXPECT_EQ(Profile_Build_Section(&polygon, 0, 0), nullptr);
    double s_max = 1;
    EXPECT_EQ(Profile_Max_Stresses(&polygon, 10, 0, 0, 0, 0, 0, 0, 0, &s_max, nullptr, nullptr,
                                   nullptr),
              1);
    EXPECT_EQ(s_max, 0);
    Profile_Record imported = {};
    Profile_Clear(&imported);
    imported.kind = PROFILE_IMPORTED;   // a line section without object
    EXPECT_EQ(Profile_Build_Section(&imported, 0, 0), nullptr);
    Profile_Record trapezoid = Parametric(PROFILE_TRAPEZOID, 100, 10, 50, 10, 80, 10, 0, 0, 0);
    EXPECT_EQ(Profile_Build_Section(&trapezoid, 0, 0), nullptr);
    Profile_Record unknown = {};
    Profile_Clear(&unknown);
    unknown.kind = PROFILE_ROLLED;
    unknown.type = PROFILE_I;
    snprintf(unknown.name, sizeof unknown.name, "%s", "IPE999");
    EXPECT_EQ(Profile_Build_Section(&unknown, 0, 0), nullptr);
}

TEST_F(ProfileSection, UserValuesAreRegisteredAsAGradeRow)
{
    Steel_Grade_Clear_User();
    Profile_Reset_Run_State();
    Profile_Record p = Parametric(PROFILE_TRAPEZOID, 100, 10, 50, 10, 80, 10, 0, 0, 0);
    p.material.user_defined = 1;
    p.material.f_y = 275;
    p.material.f_u = 430;
    Profile_Build_Section(&p, 0, 0);
    const int code = Material_Grade_Code(&p.material);
    const Steel_Grade_Record* row = Steel_Grade_Row(code);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->name, "frei");
    EXPECT_EQ(row->f_y_thin, 275);
    EXPECT_EQ(row->f_y_thick, 275);
    EXPECT_EQ(row->t_limit, 40);
    EXPECT_EQ(row->f_u, 430);

    // Aluminium registers nothing and has no grade code.
    Steel_Grade_Clear_User();
    Profile_Record alu = Parametric(PROFILE_TRAPEZOID, 100, 10, 50, 10, 80, 10, 0, 0, 0);
    alu.material.family = MATERIAL_ALUMINIUM;
    Profile_Build_Section(&alu, 0, 0);
    EXPECT_EQ(Material_Grade_Code(&alu.material), -1);
    EXPECT_EQ(Steel_Grade_User_Count(), 0);
    Steel_Grade_Clear_User();
}

}  // namespace
