// Tests of the line model of a profile record: the nodes and lines exported
// per type (radii of rolled and welded sections, tubes, boxes with and
// without overhangs, types without lines), the values block of the section
// object file with its angle in radians, a values block that cannot be
// appended, the solid round bar as a ring, and the section of a profile:
// extreme stresses of I-sections and tubes against hand values, the rolled
// I-section by name with the engine's c/t widths, and the engine's mode on
// the road of a position.
#include "profile/profsection.h"

#include "catalogue_fixture.h"
#include "lib/comppath.h"
#include "dwqb/dwqb_calc.h"
#include "dwqb/dwqb_hooks.h"
#include "dwqb/dwqb_model.h"
#include "dwqb/dwqb_tri.h"
#include "profile/linestress.h"
#include "profile/netcontour.h"
#include "profile/profgeom.h"
#include "profile/profimport.h"
#include "profile/qimport_check.h"
#include "profile/qimport_formed.h"
#include "profile/secmodel.h"
#include "profile/stguete.h"
#include "profile_fixture.h"
#include "qimport_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include <utility>
#include <vector>

namespace {

class ProfileSection : public kxqimport::QImportTest {
protected:
    void SetUp() override
    {
        QImportTest::SetUp();
        QImport_Set_Section_Object_File("_01.XPR");
        QImport_Set_Record_File("_01.QIN");
        QImport_Set_Store_File("_01.GRQ");
        xpr = Path("ABCD0001_01.XPR");
    }
    void TearDown() override
    {
        // The one global description keeps a reference to the object of the
        // last export, and QImport_Reset deletes every object: the
        // description first becomes parametric, which holds no object.
        Profile_Record p = kxprofile::Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0);
        Profile_Build_Section(&p, 0, 0);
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
    // Welded, its corners keep their radii (a cold-formed hollow section is
    // rounded whatever its switch); without radii they are sharp.
    p.rolled = 0;
    ASSERT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, &p), 0);
    for (int i = 0; i < 4; ++i) {
        const Line_Model_Line_Entry l = Line(i);
        EXPECT_NEAR(l.r_al, radii[i][0], 1e-12) << i;
        EXPECT_NEAR(l.r_ar, radii[i][1], 1e-12) << i;
        EXPECT_NEAR(l.r_el, radii[i][2], 1e-12) << i;
        EXPECT_NEAR(l.r_er, radii[i][3], 1e-12) << i;
    }
    p.r = p.r2 = 0;
    ASSERT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, &p), 0);
    for (int i = 0; i < 4; ++i) {
        const Line_Model_Line_Entry l = Line(i);
        EXPECT_EQ(l.r_al + l.r_ar + l.r_el + l.r_er, 0) << i;
    }
}

// The exported model of a tube, the FE road's, is the round model of every
// tube's net (Tube_Net_Arcs), the catalogue tube's: two half circles of the
// wall's mid-line R = (D - t)/2 = 4.195 cm, from (R, 0) to (-R, 0) and back,
// each of arc height -R, of the wall t = 0.5 cm.
TEST_F(ProfileSection, TubeIsExportedAsTheRoundModelOfItsNet)
{
    Profile_Record p = Checked(Parametric(PROFILE_TUBE, 88.9, 5, 0, 0, 0, 0, 0, 0, 0));
    ASSERT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, &p), 0);
    EXPECT_EQ(Count("NODES"), 2);
    EXPECT_EQ(Count("LINES"), 2);
    EXPECT_NEAR(Node(0).y, 4.195, 1e-12);
    EXPECT_NEAR(Node(1).y, -4.195, 1e-12);
    EXPECT_NEAR(Node(0).z, 0, 1e-12);
    EXPECT_NEAR(Node(1).z, 0, 1e-12);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Line(i).a, 1 + i);
        EXPECT_EQ(Line(i).b, 2 - i);
        EXPECT_NEAR(Line(i).t_a, 0.5, 1e-12);
        EXPECT_NEAR(Line(i).sagitta, -4.195, 1e-12);
    }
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
// exported and imported again, the angle comes back in degrees. The unequal
// angle 150 x 100 x 10 mm has turned principal axes; the file's principal
// moments are those of the record's I_y, I_z, I_yz (cm4): (I_y + I_z)/2 +-
// sqrt(((I_y - I_z)/2)^2 + I_yz^2), at alpha = 1/2 atan(-2 I_yz / (I_y - I_z)).
TEST_F(ProfileSection, AngleOfTheValuesBlockIsInRadians)
{
    Profile_Record p = Checked(Parametric(PROFILE_ANGLE, 150, 10, 100, 10, 0, 0, 0, 0, 0));
    ASSERT_GT(fabs(p.alpha), 1.0);
    ASSERT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, &p), 0);
    EXPECT_NEAR(Value(".ALF"), p.alpha * M_PI / 180, 1e-6);
    EXPECT_NEAR(Value(".ALF"), 0.5 * atan(-2 * p.I_yz / (p.I_y - p.I_z)), 1e-6);
    const double m = (p.I_y + p.I_z) / 2e4, r = hypot((p.I_y - p.I_z) / 2e4, p.I_yz / 1e4);
    EXPECT_NEAR(Value(".I11"), m + r, 1e-4);
    EXPECT_NEAR(Value(".I22"), m - r, 1e-4);

    // The export holds the five values the FE road reads; imported, the
    // section needs the import's others too (area, torsion, shear centre,
    // extents), given here before the block's closing empty line: area,
    // centroid and shear centre those of its model, as the import checks
    // them. (The export writes the centroid as 0: the FE road of a line
    // model takes the centroid of its net, and the file's nodes stand
    // where the model's plates were drawn.)
    std::string text = kxtest::Read_All(xpr);
    ASSERT_EQ(text.substr(text.size() - 2), "\n\n");
    QImport_Object model = {};
    model.text = &text[0];
    model.text_length = (int)text.size() + 1;
    QImport_Formed_Values formed;
    ASSERT_EQ(QImport_Form_Values(&model, &formed), 1);
    EXPECT_NEAR(formed.A, p.A / 100, 1e-6 * formed.A);
    const std::string centroid_as_written = "\n.EY_ 0.000000\n.EZ_ 0.000000\n";
    const size_t centroid = text.find(centroid_as_written);
    ASSERT_NE(centroid, std::string::npos);
    char centroid_formed[100];
    snprintf(centroid_formed, sizeof centroid_formed, "\n.EY_ %.10g\n.EZ_ %.10g\n", formed.e_y, formed.e_z);
    text.replace(centroid, centroid_as_written.size(), centroid_formed);
    char values[200];
    snprintf(values, sizeof values, ".A__ %.10g\n.IT_ 9\n.CM_ 0\n.YM_ %.10g\n.ZM_ %.10g\n.YMN -5\n.YMX 10\n.ZMN 0\n.ZMX 15\n",
             formed.A, formed.y_M, formed.z_M);
    text.insert(text.size() - 1, values);
    QImport_Object* object = QImport_Append_Object(1, "DWQB_QImport", text.c_str(), (int)text.size() + 1);
    Profile_Record q = {};
    Profile_Clear(&q);
    q.kind = PROFILE_IMPORTED;
    q.object = QImport_Add_Reference(object, 1);
    ASSERT_EQ(Profile_Import_Section(&q, 0), 0);
    EXPECT_NEAR(q.alpha_imp, p.alpha, 1e-3);
    Profile_Clear(&q);
}

// The line model goes into the section object file without a file of a
// fixed name beside the component: the exchange file XPRT.TMP of another
// position's export, there at the same time in the same folder, is neither
// read back nor replaced nor removed (before, the export wrote XPRT.TMP,
// read it back by name and removed it, so two positions verified at once
// could swap their sections).
TEST_F(ProfileSection, ExportSharesNoFileWithAnotherPosition)
{
    const std::string other = Path("XPRT.TMP");
    const std::string foreign = "\nOBJECT\n1 13 14\n\xAE" "DWQB_QImport            \xAF\n\nNODES 2\n1 0 0\n2 0 10\n"
                                "\nLINES 1\n1 1 2 1\n";
    ASSERT_TRUE(kxtest::Write_File(other, foreign));
    Profile_Record p = Checked(Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0));
    ASSERT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, &p), 0);
    EXPECT_EQ(Count("NODES"), 6) << "the I's own model";
    EXPECT_EQ(kxtest::Read_All(other), foreign);
}

// Two positions of one folder exported at the same time by two processes,
// a flat bar (2 nodes) as _08 and an I (6 nodes) as _09, many times over:
// each section object file holds its own model every time.
TEST_F(ProfileSection, TwoPositionsExportedAtOnceKeepTheirModels)
{
    const int ROUNDS = 60;
    pid_t children[2];
    for (int k = 0; k < 2; k++) {
        children[k] = fork();
        ASSERT_GE(children[k], 0);
        if (children[k] != 0) continue;
        const char* suffix = k == 0 ? "_08.XPR" : "_09.XPR";
        QImport_Set_Section_Object_File(suffix);
        Profile_Record p = k == 0 ? Parametric(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 0, 0, 0)
                                  : Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0);
        Profile_Check_Geometry(&p, nullptr, 0, "");
        const std::string path = Path(std::string("ABCD0001") + suffix);
        const std::string nodes = k == 0 ? "\nNODES 2\n" : "\nNODES 6\n";
        int wrong = 0;
        for (int round = 0; round < ROUNDS; round++) {
            if (Profile_Export_Line_Model(nullptr, 5, 100, &p) != 0) wrong++;
            else if (kxtest::Read_All(path).find(nodes) == std::string::npos) wrong++;
            QImport_Free_Unreferenced();
        }
        _exit(wrong == 0 ? 0 : 1);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a position got another's model";
    }
}

// Every section object file the line-model export writes reads back through
// the strict reading of the import, radii, rings and values block included,
// with the values the FE road takes (its only reader: a parametric profile is
// never imported).
TEST_F(ProfileSection, ExportedLineModelsReadBackStrictly)
{
    const Profile_Record profiles[] = {
        Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0),
        Parametric(PROFILE_RECT_HOLLOW, 200, 8, 100, 8, 100, 8, 1, 4, 2),
        Parametric(PROFILE_TUBE, 88.9, 5, 0, 0, 0, 0, 0, 0, 0),
        Parametric(PROFILE_BOX, 400, 10, 200, 15, 200, 15, 0, 0, 0),
        Parametric(PROFILE_ANGLE, 150, 10, 100, 10, 0, 0, 0, 0, 0),
    };
    const QImport_Check_Limits limits = {PROFIMPORT_LINE_LIMIT, PROFIMPORT_POLYGON_LIMIT};
    for (const Profile_Record& given : profiles) {
        Profile_Record p = Checked(given);
        ASSERT_EQ(Profile_Export_Line_Model(nullptr, 5, 100, &p), 0) << p.type;
        QImport_Object* object = QImport_New_Object();
        ASSERT_EQ(QImport_Read_Object_File(object, xpr.c_str()), 0);
        ASSERT_NE(object->text, nullptr) << p.type;
        EXPECT_EQ(QImport_Check_Text(object, "ABCD0001_01.XPR", &limits, QIMPORT_FEM_KEYS), 1)
            << p.type << ": " << QImport_Check_Refusal() << "\n" << Text(object);
        QImport_Delete_Object(object);
    }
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

// The net of the FE road is meshed from the contours of the exported line
// model. Its area is the section's and it has a hole only where the section
// has a bore: the solid round bar's ring runs its inner faces past each other
// at the centre (a pin-hole of 0.07 mm radius, at whose rim the shear of V
// doubled): it is solid. A tube keeps its bore, however small: its model is
// the round one of its net, two half circles of its mid-line. The flat bar
// is one plate, one contour.
TEST_F(ProfileSection, NetOfASolidBarIsSolidAndATubeKeepsItsBore)
{
    struct Case {
        const char* what;
        int type;
        double h, t;   // mm
        int holes;
        double area;   // cm², the closed form of the outline
    };
    const double PI = M_PI;
    const Case cases[] = {
        {"round bar 60", PROFILE_ROUND, 60, 0, 0, PI * 36 / 4},
        {"round bar 20", PROFILE_ROUND, 20, 0, 0, PI * 4 / 4},
        {"tube 60 x 29.99, bore 0.02 mm", PROFILE_TUBE, 60, 29.99, 1, PI * (36 - 0.000004) / 4},
        {"tube 60 x 29.9, bore 0.2 mm", PROFILE_TUBE, 60, 29.9, 1, PI * (36 - 0.0004) / 4},
        {"tube 60 x 25, bore 10 mm", PROFILE_TUBE, 60, 25, 1, PI * (36 - 1) / 4},
        {"flat bar 100 x 12", PROFILE_FLAT, 100, 12, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record p = Parametric(c.type, c.h, c.t, 0, 0, 0, 0, 0, 0, 0);
        const int lines = Profile_Line_Model_Tables(&p);
        ASSERT_GT(lines, 0);
        int nodes = 0;
        for (int i = 0; i < lines; ++i) nodes = std::max({nodes, Line(i).a, Line(i).b});
        Section_Model* model = Section_Model_New(nodes, lines);
        for (int i = 0; i < nodes; ++i) Section_Model_Set_Node(model, i, Node(i).y, Node(i).z);
        for (int i = 0; i < lines; ++i) {
            const Line_Model_Line_Entry l = Line(i);
            Section_Model_Set_Line(model, i, l.a - 1, l.b - 1, l.sagitta, l.t_a, l.t_b, 0, 0, 0, 0, 0, 0);
        }
        DWQB_Reset();
        const int outline = DWQB_Model.outline_switch;
        DWQB_Model.outline_switch = 1;
        EXPECT_EQ(Build_Net_Contours(model, 2), 1);
        Section_Model_Free(model);
        EXPECT_EQ(Net_Area_Hole_Count(0), c.holes);
        // The bar's ring of 32 chords: within 0.5 % of the circle's area;
        // the tube's arcs hold it.
        EXPECT_NEAR(Net_Total_Area() / c.area, 1, 0.005) << Net_Total_Area();
        Free_Net_Contours();
        DWQB_Model.outline_switch = outline;
        DWQB_Reset();
    }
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

// Welded I-sections 300 x 7.1 with equal flanges (the parametric shape 0) and
// unequal ones (shape 12) under N = 100 kN and M_y = 50 kNm: the extreme
// fibres carry sigma = N/A +- M_y z/I_y with A, the centroid and I_y from the
// three rectangles, z to the outer faces; the web's c/t as the shapes give it.
// What the engine holds of a built section: its values and the plate
// elements' c/t widths.
struct Section_Snapshot {
    double A, y_s, z_s, I_y, I_z, I_T, W_1_max, W_2_max;
    int lines;
    double ct[5];
    bool operator==(const Section_Snapshot& o) const
    {
        bool same = A == o.A && y_s == o.y_s && z_s == o.z_s && I_y == o.I_y && I_z == o.I_z &&
                    I_T == o.I_T && W_1_max == o.W_1_max && W_2_max == o.W_2_max && lines == o.lines;
        for (int i = 0; i < 5; ++i) same = same && ct[i] == o.ct[i];
        return same;
    }
};
Section_Snapshot Snapshot()
{
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    Section_Snapshot s = {};
    s.A = v.A, s.y_s = v.y_s, s.z_s = v.z_s, s.I_y = v.I_y, s.I_z = v.I_z, s.I_T = v.I_T;
    s.W_1_max = v.W_1_max, s.W_2_max = v.W_2_max;
    s.lines = Line_Model.line_count;
    for (int i = 0; i < 5; ++i) s.ct[i] = Line_Model.ct_ratio[i];
    return s;
}

// The verification run asks for the section of its position at every load
// combination: the same record with the same switches keeps the engine's
// model (its generation stays: nothing is built again), and every input
// changed, another section built between, or the engine's own invalidation
// builds anew, to the model a build from scratch gives (the oracle: the same
// record built after Line_Model_Invalidate). The inputs include a height
// that the line model's key, which holds the dimensions as float, does not
// tell from 300 mm, the fillet welds that set the c/t widths, the radius
// of a rolled section, the material and the export switch.
TEST_F(ProfileSection, SameInputsKeepTheModelAndEveryChangedInputBuildsAnew)
{
    const Profile_Record base = Checked(Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0));
    struct Case {
        const char* label;
        void (*change)(Profile_Record*);
        int line_model;
    } cases[] = {
        {"same record", [](Profile_Record*) {}, 0},
        {"web thickness", [](Profile_Record* p) { p->t_w = 7.6; }, 0},
        {"height below the float key's step", [](Profile_Record* p) { p->h = 300.00001; }, 0},
        {"bottom flange", [](Profile_Record* p) { p->b_fu = 160, p->t_fu = 12; }, 0},
        {"fillet welds", [](Profile_Record* p) { p->a_o = p->a_u = 4; }, 0},
        {"rolled with root radius", [](Profile_Record* p) { p->rolled = 1, p->r = 15; }, 0},
        {"material", [](Profile_Record* p) { p->material.E = 200000; }, 0},
        {"export switch", [](Profile_Record*) {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Profile_Record first = base, changed = base;
        c.change(&changed);
        ASSERT_NE(Profile_Build_Section(&first, 0, 0), nullptr);
        const unsigned kept = Line_Model_Generation();
        ASSERT_NE(Profile_Build_Section(&first, 0, 0), nullptr);
        EXPECT_EQ(Line_Model_Generation(), kept) << "the same inputs built again";
        ASSERT_NE(Profile_Build_Section(&changed, c.line_model, 0), nullptr);
        const bool same = !strcmp(c.label, "same record");
        EXPECT_EQ(Line_Model_Generation() == kept, same);
        const Section_Snapshot after_change = Snapshot();
        Line_Model_Invalidate();
        ASSERT_NE(Profile_Build_Section(&changed, c.line_model, 0), nullptr);
        EXPECT_TRUE(after_change == Snapshot());
        // Another section between: the first one's model again, not the other's.
        const Section_Snapshot fresh_changed = Snapshot();
        ASSERT_NE(Profile_Build_Section(&first, 0, 0), nullptr);
        const Section_Snapshot first_again = Snapshot();
        Line_Model_Invalidate();
        ASSERT_NE(Profile_Build_Section(&first, 0, 0), nullptr);
        EXPECT_TRUE(first_again == Snapshot());
        if (!same && c.line_model == 0 && strcmp(c.label, "material") != 0 &&
            strcmp(c.label, "height below the float key's step") != 0) {
            EXPECT_FALSE(fresh_changed == first_again) << "the change shows in the model";
        }
    }
}

// The run asks for its section at every load combination, on the partial
// internal forces by turns with and without the line model's export: a
// section whose inputs did not change is exported once and its three files
// (store, record file, section object file) are written once, whatever the
// builds between and the FE road's export of the same section. A changed
// section writes them anew with its own values, and the first one again
// its own; a file gone since its write (the end of a session removes the
// store and the record file) is written again, whole, before the engine
// reads it. Oracles: I_y of the welded I from its three rectangles,
// I_y = [b h³ - (b - t_w)(h - 2 t_f)³] / 12, for the file's .I11 (cm⁴);
// for the engine's model, the same record's first build.
TEST_F(ProfileSection, UnchangedSectionIsExportedAndWrittenOnce)
{
    const std::string files[] = {Path("_01.GRQ"), Path("ABCD0001_01.QIN"), xpr};
    // Which file stands at each name: a replacement is a new inode.
    auto stamps = [&files] {
        std::vector<std::pair<long long, long long>> s;
        for (const std::string& f : files) {
            struct stat st;
            if (stat(f.c_str(), &st) != 0) s.push_back({0, -1});
            else s.push_back({(long long)st.st_ino, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec});
        }
        return s;
    };
    auto texts = [&files] {
        std::vector<std::string> t;
        for (const std::string& f : files) t.push_back(kxtest::Read_All(f));
        return t;
    };
    auto I_y = [](double t_w) {   // h 300, b 150, t_f 10.7 mm; cm⁴
        return (150 * pow(300, 3) - (150 - t_w) * pow(300 - 2 * 10.7, 3)) / 12 * 1e-4;
    };
    Profile_Record p = Checked(Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0));
    Profile_Record changed = Checked(Parametric(PROFILE_I, 300, 7.6, 150, 10.7, 150, 10.7, 0, 0, 0));

    ASSERT_NE(Profile_Build_Section(&p, 1, 0), nullptr);
    const Section_Snapshot model = Snapshot();
    const auto written = stamps();
    const std::vector<std::string> first = texts();
    for (const auto& s : written) ASSERT_NE(s.first, 0);
    EXPECT_NEAR(Value(".I11"), I_y(7.1), 1e-5);
    for (int combination = 0; combination < 3; ++combination) {
        ASSERT_NE(Profile_Build_Section(&p, 1, 0), nullptr);
        ASSERT_NE(Profile_Build_Section(&p, 0, 0), nullptr);
        ASSERT_NE(Profile_Build_Section(&p, 1, 0), nullptr);
        EXPECT_TRUE(model == Snapshot());
    }
    ASSERT_EQ(Profile_Export_Line_Model(nullptr, 0, 0, &p), 0);
    EXPECT_EQ(stamps(), written) << "an unchanged section's files written again";

    ASSERT_NE(Profile_Build_Section(&changed, 1, 0), nullptr);
    const auto other = stamps();
    for (int k = 0; k < 3; ++k) EXPECT_NE(other[k].first, written[k].first) << files[k];
    EXPECT_NEAR(Value(".I11"), I_y(7.6), 1e-5);
    EXPECT_EQ(kxtest::Read_All(files[0]).find("@SYNC2@"), std::string::npos) << "one object stored";
    ASSERT_NE(Profile_Build_Section(&p, 1, 0), nullptr);
    EXPECT_EQ(texts(), first);
    EXPECT_TRUE(model == Snapshot());

    const auto before_removal = stamps();
    ASSERT_EQ(remove(files[0].c_str()), 0);
    ASSERT_EQ(remove(files[1].c_str()), 0);
    ASSERT_NE(Profile_Build_Section(&p, 1, 0), nullptr);
    EXPECT_EQ(texts(), first);
    EXPECT_EQ(stamps()[2], before_removal[2]) << "the section object file was still in place";
    Line_Model_Invalidate();
    ASSERT_NE(Profile_Build_Section(&p, 1, 0), nullptr);
    EXPECT_TRUE(model == Snapshot()) << "the engine's model from the record file written again";
}

TEST_F(ProfileSection, ISectionsUnderNormalForceAndBending)
{
    struct Case {
        double b_o, t_o, b_u, t_u;
        int shape;
        // No weld given: the web's c is the clear height between the flanges,
        // (h - t_o - t_u) / t_w (EN 1993-1-1 Table 5.2).
        double web_ct;
    };
    const double h = 300, t_w = 7.1, N = 100, M = 50;
    const Case cases[] = {
        {150, 10.7, 150, 10.7, PROFDESC_DOUBLE_T, (h - 2 * 10.7) / t_w},
        {200, 12, 150, 10, PROFDESC_I_UNEQUAL, (h - 12 - 10) / t_w},
    };
    for (const Case& c : cases) {
        Profile_Record p = Checked(Parametric(PROFILE_I, h, t_w, c.b_o, c.t_o, c.b_u, c.t_u, 0, 0, 0));
        const Profile_Description* d = Profile_Build_Section(&p, 0, 0);
        ASSERT_NE(d, nullptr) << c.shape;
        EXPECT_EQ(d->type, c.shape);
        EXPECT_EQ(d->parametric, 1);
        ASSERT_EQ(Line_Model.line_count, 5) << c.shape;
        EXPECT_NEAR(Line_Model.ct_ratio[2], c.web_ct, 1e-4) << c.shape;
        // mm: the three rectangles from the top edge.
        const double h_w = h - c.t_o - c.t_u;
        const double a[3] = {c.b_o * c.t_o, h_w * t_w, c.b_u * c.t_u};
        const double z[3] = {c.t_o / 2, c.t_o + h_w / 2, h - c.t_u / 2};
        const double own[3] = {c.b_o * pow(c.t_o, 3) / 12, t_w * pow(h_w, 3) / 12, c.b_u * pow(c.t_u, 3) / 12};
        const double A = a[0] + a[1] + a[2];
        const double z_s = (a[0] * z[0] + a[1] * z[1] + a[2] * z[2]) / A;
        double I = 0;
        for (int i = 0; i < 3; ++i) I += own[i] + a[i] * (z[i] - z_s) * (z[i] - z_s);
        double s_max = 0, s_min = 0, t_max = 1, alpha = 1;
        ASSERT_EQ(Profile_Max_Stresses(&p, N, M, 0, 0, 0, 0, 0, 0, &s_max, &s_min, &t_max, &alpha), 0);
        const double n = N * 1e3 / A, m = M * 1e6 / I;   // N/mm², N/mm³
        EXPECT_NEAR(s_max, n + m * (h - z_s), 1e-3) << c.shape;
        EXPECT_NEAR(s_min, n - m * z_s, 1e-3) << c.shape;
        EXPECT_EQ(t_max, 0);
        EXPECT_EQ(alpha, 0);
    }
}

// A tube 88.9 x 5 is the catalogue tube's line model: the ring of 16 plates
// on the mid-line radius R = 41.95 mm, enclosing A_m = 8 R² sin(pi/8), with
// the ring's closed-form values given, A = pi (D - t) t and I_T = pi (D⁴ -
// d⁴)/32, d = D - 2t. Under N = 100 kN and T = 1 kNm: sigma = N / A; the
// cell carries Bredt's tau = T / (2 A_m t) on the mid-line and the faces add
// +- T t / I_T; sigma_v = sqrt(sigma² + 3 tau²).
TEST_F(ProfileSection, TubeUnderNormalForceAndTorsion)
{
    Profile_Record p = Checked(Parametric(PROFILE_TUBE, 88.9, 5, 0, 0, 0, 0, 0, 0, 0));
    const double D = 88.9, d = 78.9, R = 41.95, t = 5, N = 100e3, T = 1e6;   // mm, N
    const double A = M_PI * (D - t) * t, A_m = 8 * R * R * sin(M_PI / 8);
    const double I_T = M_PI * (pow(D, 4) - pow(d, 4)) / 32;
    const double sigma = N / A, tau_cell = T / (2 * A_m * t), tau = tau_cell + T * t / I_T;
    double s_max = 0, s_min = 0, t_max = 0;
    ASSERT_EQ(Profile_Max_Stresses(&p, N / 1e3, 0, 0, 0, 0, T / 1e6, 0, 0, &s_max, &s_min, &t_max,
                                   nullptr),
              0);
    // The given values are single precision: 1e-6 of each.
    EXPECT_NEAR(DWQB_Section_Values.I_T, I_T * 1e-4, 1e-6 * I_T * 1e-4);
    EXPECT_NEAR(s_max, sigma, 1e-5 * sigma);
    EXPECT_NEAR(s_min, sigma, 1e-5 * sigma);
    EXPECT_NEAR(t_max, tau, 1e-5 * tau);
    EXPECT_NEAR(Line_Model_Stress.max_abs_sigma_v * 10, sqrt(sigma * sigma + 3 * tau * tau), 1e-3);
    // The mid-line points carry the cell's flow alone.
    EXPECT_NEAR(fabs(Line_Model_Stress.tau[0]) * 10, tau_cell, 1e-5 * tau_cell);
    // The largest shear stress is a magnitude: the torsion turned the other
    // way gives the same.
    double t_back = 0;
    ASSERT_EQ(Profile_Max_Stresses(&p, 0, 0, 0, 0, 0, -T / 1e6, 0, 0, nullptr, nullptr, &t_back,
                                   nullptr),
              0);
    EXPECT_NEAR(t_back, tau, 1e-3);
}

// The solid round bar d = 40 mm as its ring (R = d/4, t = d/2) under T = 1 kNm
// against the solid bar's tau = 16 T / (pi d³) = 79.58 N/mm²: the cell's
// Bredt flow on the mid-line gives 80.09 (the 32-gon's A_m is 0.64 % below
// the circle's), the faces add T t / I_T = 68.60 with the ring's I_T of
// 29.15 cm⁴, so the largest shear stress of the line model is 148.69, 1.87
// times the solid bar's.
TEST_F(ProfileSection, SolidRoundBarTorsionAgainstTheSolidBar)
{
    Profile_Record p = Checked(Parametric(PROFILE_ROUND, 40, 0, 0, 0, 0, 0, 0, 0, 0));
    const double d = 40, R = d / 4, t = d / 2, T = 1e6;
    const double s = 64 * R * sin(M_PI / 32), A_m = 16 * R * R * sin(M_PI / 16);
    const double I_T = 4 * A_m * A_m * t / s + s * t * t * t / 3;
    const double solid = 16 * T / (M_PI * d * d * d);
    double t_max = 0;
    ASSERT_EQ(Profile_Max_Stresses(&p, 0, 0, 0, 0, 0, T / 1e6, 0, 0, nullptr, nullptr, &t_max, nullptr),
              0);
    EXPECT_NEAR(solid, 79.577, 1e-3);
    EXPECT_NEAR(fabs(Line_Model_Stress.tau[0]) * 10, T / (2 * A_m * t), 1e-3);
    EXPECT_NEAR(fabs(Line_Model_Stress.tau[0]) * 10 / solid, 1.0065, 1e-4);
    EXPECT_NEAR(t_max, T / (2 * A_m * t) + T * t / I_T, 1e-2);
    EXPECT_NEAR(t_max / solid, 1.8685, 1e-4);
}

// The road of a position: the first Profile_Clear of the run initialises the
// profile library, which switches the thin-walled engine into outline mode,
// before any section is built. The line model of the profile, the outline
// triangulation and the hook object then all stand, also after the start-up
// check of the profile has rebuilt the engine with its plate model.
TEST_F(ProfileSection, RoadOfAPositionComputesInOutlineMode)
{
    static int object;
    DWQB_Hooks hooks = {[](const double*, void*) -> void* { return &object; }, nullptr, nullptr,
                        nullptr};
    DWQB_Model.outline_switch = 0;
    Profile_Library_Reset();
    Profile_Record p = Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0);
    EXPECT_EQ(DWQB_Model.outline_switch, 1);
    DWQB_Hooks* previous = DWQB_Set_Hooks(&hooks);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
        ASSERT_NE(Profile_Build_Section(&p, 0, 0), nullptr) << pass;
        EXPECT_EQ(DWQB_Model.outline_mode, 1) << pass;
        EXPECT_EQ(Line_Model.point_count, 5 * LINE_MODEL_LINE_POINTS) << pass;
        EXPECT_NEAR(DWQB_Section_Values.A, p.A / 100, 1e-4) << pass;
        DWQB_Triangulation* tri = DWQB_Outline_Triangulation(0, 0, 0, 0, 0, 0, 0, 0, nullptr);
        ASSERT_NE(tri, nullptr) << pass;
        EXPECT_GT(tri->node_count, 0) << pass;
        DWQB_Free_Triangulation(tri);
        const double key = 1 + pass;
        EXPECT_EQ(DWQB_Hook_Object(&key), &object) << pass;
    }
    DWQB_Set_Hooks(previous);
    DWQB_Reset();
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

namespace {

// HE 280 A (h 270, b 280, t_w 10.5, t_f 18, r 24 mm) in the profile database
// with the profile manager installed: the record built by its name gets the
// database's section model, and its plate elements come from the engine's
// plate chains, cut at the fillets. Their widths are EN 1993-1-1 Table 5.2's
// c: web h - 2 t_f - 2 r, flange (b - t_w - 2 r) / 2; the end parameters are
// the fillet shares cut from the chains.
class ProfileSectionCatalogue : public kxcatalogue::CatalogueTest {};

TEST_F(ProfileSectionCatalogue, RolledISectionByNameHasTheEnginesWidthsOfTable52)
{
    // the section values those of the dimensions (every reader refuses others)
    Write_Database({kxcatalogue::Section_Record(
        "HE 280 A", "HE280A", 0, 1,
        kxcatalogue::Section_Values(0, 1, {{0, 27}, {1, 28}, {2, 1.05f}, {3, 1.8f}, {26, 2.4f}}))});
    Use_Database();
    Profile_Record p = {};
    Profile_Clear(&p);
    Material_Init(&p.material);
    p.kind = PROFILE_ROLLED;
    p.type = PROFILE_H;
    snprintf(p.name, sizeof p.name, "%s", "HE280A");
    ASSERT_NE(Profile_Build_Section(&p, 0, 0), nullptr);
    EXPECT_EQ(DWQB_Model.outline_mode, 1);
    ASSERT_EQ(Line_Model.line_count, 5);
    const double h = 27, b = 28, t_w = 1.05, t_f = 1.8, r = 2.4;   // cm
    const double web = (h - 2 * t_f - 2 * r) / t_w, flange = (b - t_w - 2 * r) / 2 / t_f;
    for (int i = 0; i < 5; ++i) {
        double ct = 0;
        const int plate = Line_Model_Element(i, &ct, nullptr, nullptr);
        EXPECT_EQ(plate, i == 2 ? PLATE_INTERNAL : PLATE_OUTSTAND_FREE_START) << i;
        EXPECT_NEAR(ct, i == 2 ? web : flange, 1e-6) << i;
        EXPECT_EQ(Line_Model.plate_start_point[i], LINE_MODEL_LINE_POINTS * i) << i;
        EXPECT_EQ(Line_Model.plate_end_point[i], LINE_MODEL_LINE_POINTS * i + 30) << i;
        if (i == 2) {
            EXPECT_NEAR(Line_Model.plate_end_params[i][0], (t_f / 2 + r) / (h - t_f), 1e-6);
            EXPECT_NEAR(Line_Model.plate_end_params[i][1], (t_f / 2 + r) / (h - t_f), 1e-6);
        } else {
            EXPECT_EQ(Line_Model.plate_end_params[i][0], 0) << i;
            EXPECT_NEAR(Line_Model.plate_end_params[i][1], (t_w / 2 + r) / (b / 2), 1e-6) << i;
        }
    }
    Profile_Clear(&p);
    DWQB_Reset();
}

// The section of the catalogue row of the name, a record of the type as the
// verification hands it over: true when built.
bool Build_Catalogue_Section(const char* name, int type)
{
    Profile_Record p = {};
    Profile_Clear(&p);
    Material_Init(&p.material);
    p.kind = PROFILE_ROLLED;
    p.type = type;
    snprintf(p.name, sizeof p.name, "%s", name);
    const bool built = Profile_Build_Section(&p, 0, 0) != nullptr;
    Profile_Clear(&p);
    return built;
}

// One tube, one line model: a circular hollow section of EN 10210-2 from the
// catalogue and the same tube given by its diameter and wall build the same
// line model, the catalogue's ring of 16 walls on the mid-line, on the road
// that asks for the line model and on the others, so that the roads and
// their contour plots have one net whichever way the tube is given. The
// values both carry are the ring's closed forms, d = D - 2t: A = pi (D² -
// d²)/4, I = pi (D⁴ - d⁴)/64, W_el = 2 I/D and I_t = 2 I, in single
// precision (1e-5 with the cancellation in D² - d² of a thin wall), not those
// of the 16 straight walls (A 0.64 %, I 3.2 % below) nor the catalogue row's,
// which the catalogue formed by integrating the outline (R219.1X8.0 holds A
// 53.0007 cm², I 2953.553 cm⁴ and I_t 5922.095 cm⁴ against 53.0552,
// 2959.633 and 5919.266; the records here lie as far off). Thick, medium and
// thin walls: D/t = 6.7, 27.4 and 80.6.
TEST_F(ProfileSectionCatalogue, CatalogueAndParametricTubeBuildOneLineModel)
{
    struct Tube {
        const char* name;
        const char* designation;
        double D, t;   // mm
    } const tubes[] = {{"R21.3X3.2", "R 21.3 x 3.2(w)", 21.3, 3.2},
                       {"R219.1X8.0", "R 219.1 x 8.0(w)", 219.1, 8},
                       {"R508.0X6.3", "R 508.0 x 6.3(w)", 508, 6.3}};
    std::vector<kxcatalogue::Record> records;
    for (const Tube& c : tubes) {
        // shape K, series 24, with the section values the catalogue forms
        // of its dimensions (the readers refuse others)
        const double D = c.D / 10;   // cm
        records.push_back(kxcatalogue::Section_Record(
            c.designation, c.name, 5, 24,
            kxcatalogue::Section_Values(5, 24, {{0, (float)D}, {1, (float)D}, {2, (float)(c.t / 10)},
                                                {3, (float)(c.t / 10)}})));
    }
    Write_Database(records);
    Use_Database();
    struct Point {
        double y, z;
    };
    for (const Tube& c : tubes) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Build_Catalogue_Section(c.name, PROFILE_TUBE));
        ASSERT_EQ(Line_Model.line_count, 16);
        std::vector<Point> ring;
        for (int j = 0; j < 16; ++j)
            for (int end : {Line_Model.plate_start_point[j], Line_Model.plate_end_point[j]})
                ring.push_back({Line_Model.point_y[end], Line_Model.point_z[end]});

        const double D = c.D / 10, t = c.t / 10, d = D - 2 * t;   // cm
        const double A = M_PI * (D * D - d * d) / 4, I = M_PI * (pow(D, 4) - pow(d, 4)) / 64;
        // The engine's values of the last build are the ring's closed forms.
        const auto ring_values = [&]() {
            const DWQB_Section_Values_Record& v = DWQB_Section_Values;
            EXPECT_NEAR(v.A, A, 1e-5 * A);
            EXPECT_NEAR(v.I_1, I, 1e-5 * I);
            EXPECT_NEAR(v.I_2, I, 1e-5 * I);
            EXPECT_NEAR(v.W_1_max, 2 * I / D, 1e-5 * 2 * I / D);
            EXPECT_NEAR(v.I_T, 2 * I, 1e-5 * 2 * I);
        };
        ring_values();
        for (int line_model : {0, 1}) {
            SCOPED_TRACE(line_model);
            Profile_Record q = kxprofile::Parametric(PROFILE_TUBE, c.D, c.t, 0, 0, 0, 0, 0, 0, 0);
            ASSERT_NE(Profile_Build_Section(&q, line_model, 0), nullptr);
            ASSERT_EQ(Line_Model.line_count, 16);
            for (int j = 0; j < 16; ++j) {
                const int ends[2] = {Line_Model.plate_start_point[j], Line_Model.plate_end_point[j]};
                for (int k = 0; k < 2; ++k) {
                    EXPECT_NEAR(Line_Model.point_y[ends[k]], ring[2 * j + k].y, 1e-9) << j;
                    EXPECT_NEAR(Line_Model.point_z[ends[k]], ring[2 * j + k].z, 1e-9) << j;
                }
            }
            ring_values();
            // The record's own values are the closed forms too.
            EXPECT_EQ(Profile_Check_Geometry(&q, nullptr, 0, ""), 0);
            EXPECT_NEAR(q.A, A * 100, 1e-5 * A * 100);
            EXPECT_NEAR(q.I_y, I * 1e4, 1e-5 * I * 1e4);
            Profile_Clear(&q);
        }
    }
    DWQB_Reset();
}

// A b x h rectangle with corners rounded to the radius r about its centre,
// integrated exactly over its outline (a polygon of 4000 points on each
// quarter circle: the chords' error (1 - cos(pi/16000)) r is below 1e-8 r):
// A, and I_y about the horizontal and I_z about the vertical axis.
void Rounded_Rectangle(double b, double h, double r, double* A, double* I_y, double* I_z)
{
    std::vector<std::pair<double, double>> outline;
    const double centres[4][3] = {{b / 2 - r, h / 2 - r, 0}, {r - b / 2, h / 2 - r, 90},
                                  {r - b / 2, r - h / 2, 180}, {b / 2 - r, r - h / 2, 270}};
    const int n = 4000;
    for (const auto& c : centres)
        for (int k = 0; k <= n; ++k) {
            const double phi = (c[2] + 90.0 * k / n) * M_PI / 180;
            outline.push_back({c[0] + r * cos(phi), c[1] + r * sin(phi)});
        }
    *A = *I_y = *I_z = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto& [y1, z1] = outline[i];
        const auto& [y2, z2] = outline[(i + 1) % outline.size()];
        const double cross = y1 * z2 - y2 * z1;
        *A += cross / 2;
        *I_y += cross * (z1 * z1 + z1 * z2 + z2 * z2) / 12;
        *I_z += cross * (y1 * y1 + y1 * y2 + y2 * y2) / 12;
    }
}

// One rectangular hollow section, one line model: an SHS and an RHS of EN
// 10210-2 from the catalogue (outer corner radius 1.5 t, inner t) and the
// same sections given by their dimensions and radii build the same line
// model, the catalogue's four walls with their corner radii, on the road
// that asks for the line model and on the others: the same stress points
// with the same coefficients and the same c/t ratios, so that every road
// and its contour plots have one model whichever way the section is given.
// Both carry the closed forms of the rounded outline (EN 10210-2 Annex B),
// integrated exactly here: A, I_y, I_z and W_el = I/(h/2), I_z/(b/2); not
// the catalogue row's, which the catalogue formed by integrating the
// outline (MSH200X200X8.0 holds A 60.7322 cm² and I 3707.227 cm⁴ against
// 60.7533 and 3709.015; the records here lie as far off). The section given
// by its dimensions was exported as a line model of its own, another model
// whose lists differed in every contour record.
TEST_F(ProfileSectionCatalogue, CatalogueAndParametricRectHollowBuildOneLineModel)
{
    struct Section {
        const char* name;
        const char* designation;
        int series;
        double h, b, t;   // mm
    } const sections[] = {{"MSH200X200X8.0", "QR 200 x 8.0(w)", 26, 200, 200, 8},
                          {"MSH200X100X8.0", "RR 200 x 100 x 8.0(w)", 27, 200, 100, 8}};
    struct Values {
        double A, I_y, I_z;
    };
    std::vector<kxcatalogue::Record> records;
    std::vector<Values> exact;
    for (const Section& c : sections) {
        const double h = c.h / 10, b = c.b / 10, t = c.t / 10, r_o = 1.5 * t, r_i = t;   // cm
        Values outer, inner;
        Rounded_Rectangle(b, h, r_o, &outer.A, &outer.I_y, &outer.I_z);
        Rounded_Rectangle(b - 2 * t, h - 2 * t, r_i, &inner.A, &inner.I_y, &inner.I_z);
        const Values v = {outer.A - inner.A, outer.I_y - inner.I_y, outer.I_z - inner.I_z};
        exact.push_back(v);
        // shape R, with the section values the catalogue forms of its
        // dimensions and radii (the readers refuse others)
        records.push_back(kxcatalogue::Section_Record(
            c.designation, c.name, 4, c.series,
            kxcatalogue::Section_Values(4, c.series, {{0, (float)h}, {1, (float)b}, {2, (float)t}, {3, (float)t},
                                                      {26, (float)r_o}, {27, (float)r_i}})));
    }
    Write_Database(records);
    Use_Database();
    Set_Component_Path(Path("ABCD0001").c_str());
    ASSERT_NE(QImport_Set_Section_Object_File("_01.XPR"), nullptr);
    for (size_t n = 0; n < 2; ++n) {
        const Section& c = sections[n];
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Build_Catalogue_Section(c.name, PROFILE_RECT_HOLLOW));
        static Line_Model_Tables catalogue;
        catalogue = Line_Model;
        ASSERT_EQ(catalogue.line_count, 4);
        const DWQB_Section_Values_Record values = DWQB_Section_Values;
        const double h = c.h / 10, b = c.b / 10;
        EXPECT_NEAR(values.A, exact[n].A, 1e-6 * exact[n].A);
        EXPECT_NEAR(values.I_1, exact[n].I_y, 1e-6 * exact[n].I_y);
        EXPECT_NEAR(values.I_2, exact[n].I_z, 1e-6 * exact[n].I_z);
        EXPECT_NEAR(values.W_1_max, exact[n].I_y / (h / 2), 1e-6 * exact[n].I_y / (h / 2));
        EXPECT_NEAR(values.W_2_max, exact[n].I_z / (b / 2), 1e-6 * exact[n].I_z / (b / 2));
        for (int line_model : {0, 1}) {
            SCOPED_TRACE(line_model);
            Profile_Record q = kxprofile::Parametric(PROFILE_RECT_HOLLOW, c.h, c.t, c.b, c.t, c.b, c.t, 0,
                                                     1.5 * c.t, c.t);
            q.hot_finished = 1;
            ASSERT_EQ(Profile_Check_Geometry(&q, nullptr, 0, ""), 0);
            ASSERT_NE(Profile_Build_Section(&q, line_model, 0), nullptr);
            Profile_Clear(&q);
            const Line_Model_Tables& m = Line_Model;
            ASSERT_EQ(m.line_count, catalogue.line_count);
            ASSERT_EQ(m.point_count, catalogue.point_count);
            for (int i = 0; i < m.point_count; ++i) {
                ASSERT_NEAR(m.point_y[i], catalogue.point_y[i], 1e-9) << i;
                ASSERT_NEAR(m.point_z[i], catalogue.point_z[i], 1e-9) << i;
                ASSERT_NEAR(m.point_thickness[i], catalogue.point_thickness[i], 1e-9) << i;
                const std::pair<const double*, const double*> coefs[] = {{m.coef_N, catalogue.coef_N},
                                                                           {m.coef_M1, catalogue.coef_M1},
                                                                           {m.coef_M2, catalogue.coef_M2},
                                                                           {m.coef_Tt, catalogue.coef_Tt}};
                for (const auto& [mine, theirs] : coefs)
                    ASSERT_NEAR(mine[i], theirs[i], 1e-9 * fabs(theirs[i]) + 1e-12) << i;
            }
            for (int j = 0; j < m.line_count; ++j) {
                EXPECT_EQ(m.plate_type[j], catalogue.plate_type[j]) << j;
                EXPECT_NEAR(m.ct_ratio[j], catalogue.ct_ratio[j], 1e-9) << j;
            }
            const DWQB_Section_Values_Record& v = DWQB_Section_Values;
            EXPECT_NEAR(v.A, values.A, 1e-9 * values.A);
            EXPECT_NEAR(v.I_1, values.I_1, 1e-9 * values.I_1);
            EXPECT_NEAR(v.I_2, values.I_2, 1e-9 * values.I_2);
            EXPECT_NEAR(v.I_T, values.I_T, 1e-9 * values.I_T);
        }
    }
    QImport_Set_Section_Object_File("");
    Set_Component_Path("");
    DWQB_Reset();
}

}  // namespace

// The user's strengths by thickness band reach the grade row: a section of
// 45 mm plates (f_y 335 of its band, 40 < t <= 80) registers 335 for the
// thick range and the user's 355 of t <= 40 for the thin one, so that the
// line model's thin plates are classified with their own strength (EN
// 1993-1-1 Table 5.2, epsilon of the part considered).
TEST_F(ProfileSection, UserBandsAreRegisteredByThickness)
{
    Steel_Grade_Clear_User();
    Profile_Reset_Run_State();
    Profile_Record p = Parametric(PROFILE_I, 912, 12, 300, 45, 300, 45, 0, 0, 0);
    p.material.user_defined = 1;
    p.material.f_y1 = 355, p.material.f_u1 = 490;
    p.material.f_y2 = 335, p.material.f_u2 = 470;
    p.material.f_y3 = 315, p.material.f_u3 = 450;
    Material_Values_for_Thickness(&p.material, 45, nullptr, 0, "");
    ASSERT_EQ(p.material.f_y, 335);
    Profile_Build_Section(&p, 0, 0);
    const Steel_Grade_Record* row = Steel_Grade_Row(Material_Grade_Code(&p.material));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->t_limit, 40);
    EXPECT_EQ(row->f_y_thin, 355);
    EXPECT_EQ(row->f_y_thick, 335);
    Steel_Grade_Clear_User();
}

namespace {

// The c/t ratios of welded and rolled parametric sections in the line model
// equal those the profile's own classification takes: EN 1993-1-1 Table 5.2
// measures c as the flat width between the root radii or the weld toes, so
// each root deducts the real corner leg, the root radius r of a rolled
// section, a·√2 of a fillet weld, nothing where the joint is through-welded
// or no weld is given (a welded channel's or a box's welds are not taken).
// Outstands from the face of the plate they stand on, webs between the
// flanges' faces. Every c below is that closed form (mm). An angle's legs are
// classified by their whole length from the heel (Table 5.2 sheet 3 measures
// them by h and b, the safe one of the two readings of an angle's c): its
// elements carry h/t and b/t, where the record keeps the clear widths
// without the fillet as geometry.
struct Leg_Case {
    const char* what;
    int type;
    double h, t_w, b_o, t_o, b_u, t_u;
    int rolled;
    double r, a_o, a_u;
    int through_o;
    int shape;              // the description's kind the section is built as
    double c_top, c_web, c_bottom;   // flange outstands (the angle's short leg) and web (long leg)
};

const double A5 = 5 * M_SQRT2, A4 = 4 * M_SQRT2, A6 = 6 * M_SQRT2, A7 = 7 * M_SQRT2;

const Leg_Case LEG_CASES[] = {
    {"welded I 912, no welds", PROFILE_I, 912, 12, 300, 45, 300, 45, 0, 0, 0, 0, 0,
     PROFDESC_DOUBLE_T, (300 - 12) / 2.0, 912 - 2 * 45, (300 - 12) / 2.0},
    {"welded I 912, fillet welds a = 6 and 4", PROFILE_I, 912, 12, 300, 45, 300, 45, 0, 0, 6, 4, 0,
     PROFDESC_DOUBLE_T, (300 - 12) / 2.0 - A6, 912 - 2 * 45 - A6 - A4, (300 - 12) / 2.0 - A4},
    {"welded I 912, top through-welded", PROFILE_I, 912, 12, 300, 45, 300, 45, 0, 0, 6, 4, 1,
     PROFDESC_DOUBLE_T, (300 - 12) / 2.0, 912 - 2 * 45 - A4, (300 - 12) / 2.0 - A4},
    {"rolled parametric I, r = 27", PROFILE_I, 300, 11, 300, 19, 300, 19, 1, 27, 0, 0, 0,
     PROFDESC_DOUBLE_T, (300 - 11) / 2.0 - 27, 300 - 2 * 19 - 2 * 27, (300 - 11) / 2.0 - 27},
    {"welded I of unequal flanges, no welds", PROFILE_I, 800, 10, 300, 40, 200, 25, 0, 0, 0, 0, 0,
     PROFDESC_I_UNEQUAL, (300 - 10) / 2.0, 800 - 40 - 25, (200 - 10) / 2.0},
    {"welded I of unequal flanges, a = 5 and 7", PROFILE_I, 800, 10, 300, 40, 200, 25, 0, 0, 5, 7, 0,
     PROFDESC_I_UNEQUAL, (300 - 10) / 2.0 - A5, 800 - 40 - 25 - A5 - A7, (200 - 10) / 2.0 - A7},
    {"welded I of unequal flanges, top through-welded", PROFILE_I, 800, 10, 300, 40, 200, 25, 0, 0,
     5, 7, 1, PROFDESC_I_UNEQUAL, (300 - 10) / 2.0, 800 - 40 - 25 - A7, (200 - 10) / 2.0 - A7},
    {"welded tee, no weld", PROFILE_T, 300, 12, 250, 20, 0, 0, 0, 0, 0, 0, 0, PROFDESC_TEE,
     (250 - 12) / 2.0, 300 - 20, -1},
    {"welded tee, a = 5", PROFILE_T, 300, 12, 250, 20, 0, 0, 0, 0, 5, 0, 0, PROFDESC_TEE,
     (250 - 12) / 2.0 - A5, 300 - 20 - A5, -1},
    {"welded tee, through-welded", PROFILE_T, 300, 12, 250, 20, 0, 0, 0, 0, 5, 0, 1, PROFDESC_TEE,
     (250 - 12) / 2.0, 300 - 20, -1},
    {"welded channel, a = 5 not taken", PROFILE_C, 400, 10, 120, 15, 0, 0, 0, 0, 5, 0, 0,
     PROFDESC_CHANNEL, 120 - 10, 400 - 2 * 15, 120 - 10},
    {"rolled parametric channel, r = 13", PROFILE_C, 400, 14, 110, 18, 0, 0, 1, 13, 0, 0, 0,
     PROFDESC_CHANNEL, 110 - 14 - 13, 400 - 2 * 18 - 2 * 13, 110 - 14 - 13},
    {"welded Z, a = 4", PROFILE_Z, 300, 8, 200, 12, 0, 0, 0, 0, 4, 0, 0, PROFDESC_ZED,
     (200 - 8) / 2.0 - A4, 300 - 2 * 12 - 2 * A4, (200 - 8) / 2.0 - A4},
    {"rolled parametric angle 200 x 100 x 10, r = 15", PROFILE_ANGLE, 200, 10, 100, 10, 0, 0, 1, 15,
     0, 0, 0, PROFDESC_ANGLE, 100 - 10 - 15, 200 - 10 - 15, -1},
};

// The line-model elements of each part, by the order in which the shape
// adds them: the top flange, the web, the bottom flange.
struct Shape_Lines {
    int shape;
    int top[2], web, bottom[2];
};
const Shape_Lines SHAPE_LINES[] = {
    {PROFDESC_DOUBLE_T, {0, 1}, 2, {3, 4}}, {PROFDESC_I_UNEQUAL, {0, 1}, 2, {3, 4}},
    {PROFDESC_TEE, {0, 1}, 2, {-1, -1}},    {PROFDESC_CHANNEL, {0, 0}, 1, {2, 2}},
    {PROFDESC_ZED, {0, 0}, 1, {2, 2}},      {PROFDESC_ANGLE, {1, 1}, 0, {-1, -1}},
};

TEST_F(ProfileSection, LineModelWidthsDeductTheRealCornerLegs)
{
    for (const Leg_Case& c : LEG_CASES) {
        SCOPED_TRACE(c.what);
        Profile_Record p =
            kxprofile::Parametric(c.type, c.h, c.t_w, c.b_o, c.t_o, c.b_u, c.t_u, c.rolled, c.r, 0);
        p.a_o = c.a_o;
        p.a_u = c.a_u;
        p.through_o = c.through_o;
        p = Checked(p);
        const Profile_Description* d = Profile_Build_Section(&p, 0, 0);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->type, c.shape);
        const Shape_Lines* lines = nullptr;
        for (const Shape_Lines& l : SHAPE_LINES)
            if (l.shape == c.shape) lines = &l;
        ASSERT_NE(lines, nullptr);
        const double t_top = c.t_o;
        // The profile's classification takes the same c (its own c_fo, d_w, c_fu).
        EXPECT_NEAR(p.c_fo, c.c_top, 1e-9);
        EXPECT_NEAR(p.d_w, c.c_web, 1e-9);
        const bool angle = c.type == PROFILE_ANGLE;
        for (int i : lines->top)
            EXPECT_NEAR(Line_Model.ct_ratio[i], (angle ? c.b_o : c.c_top) / t_top, 1e-4) << i;
        EXPECT_NEAR(Line_Model.ct_ratio[lines->web], (angle ? c.h : c.c_web) / c.t_w, 1e-4);
        if (c.c_bottom < 0) continue;
        const double t_bottom = c.shape == PROFDESC_I_UNEQUAL ? c.t_u : c.t_o;
        if (Profile_Is_I_Like(c.type)) {
            EXPECT_NEAR(p.c_fu, c.c_bottom, 1e-9);
        }
        for (int i : lines->bottom)
            EXPECT_NEAR(Line_Model.ct_ratio[i], c.c_bottom / t_bottom, 1e-4) << i;
    }
}

// A welded box reaches the line model through its exported model, whose
// chains measure the flanges between the webs' faces, b - 2 t_w, and the
// webs between the flanges' faces, h - t_o - t_u (Table 5.2, internal
// parts; the box's welds are not taken), as its profile classification does.
TEST_F(ProfileSection, WeldedBoxWidthsAsItsClassification)
{
    for (double a : {0.0, 5.0}) {
        SCOPED_TRACE(a);
        Profile_Record p = kxprofile::Parametric(PROFILE_BOX, 500, 12, 300, 20, 300, 20, 0, 0, 0);
        p.a_o = p.a_u = a;
        p = Checked(p);
        ASSERT_NE(Profile_Build_Section(&p, 0, 0), nullptr);
        ASSERT_EQ(Line_Model.line_count, 4);
        int flanges = 0, webs = 0;
        for (int i = 0; i < 4; ++i) {
            const double ct = Line_Model.ct_ratio[i];
            if (fabs(ct - (300 - 2 * 12) / 20.0) < 1e-4) ++flanges;
            if (fabs(ct - (500 - 2 * 20) / 12.0) < 1e-4) ++webs;
        }
        EXPECT_EQ(flanges, 2);
        EXPECT_EQ(webs, 2);
        EXPECT_NEAR(p.c_fo / p.t_fo, (300 - 2 * 12) / 20.0, 1e-9);
        EXPECT_NEAR(p.d_w / p.t_w, (500 - 2 * 20) / 12.0, 1e-9);
    }
}

}  // namespace

// The checks of one load combination ask for the section with and without
// the line model's switch (the line-model road with it, the largest
// stresses without): for a rolled catalogue section the switch decides
// nothing, so the model built for the first stands for the others (its
// generation stays). Before, each change of the switch rebuilt the angle's
// model, about 1.6 times a combination on the partial internal forces.
// EN 10056-1 L 150 x 90 x 10. (A parametric section the switch exports is
// built anew: SameInputsKeepTheModelAndEveryChangedInputBuildsAnew.)
TEST_F(ProfileSectionCatalogue, RolledSectionKeepsItsModelWhateverTheLineModelSwitch)
{
    Write_Database({kxcatalogue::Section_Record(
        "L 150 X 90 X 10", "L150X90X10", 3, 33,
        kxcatalogue::Section_Values(3, 33, {{0, 15}, {1, 9}, {2, 1}, {3, 1}, {26, 1.2f}, {27, 0.6f}}))});
    Use_Database();
    Profile_Record p = {};
    Profile_Clear(&p);
    Material_Init(&p.material);
    p.kind = PROFILE_ROLLED;
    p.type = PROFILE_ANGLE;
    snprintf(p.name, sizeof p.name, "%s", "L150X90X10");
    ASSERT_NE(Profile_Build_Section(&p, 1, 0), nullptr);
    const unsigned built = Line_Model_Generation();
    for (int line_model : {0, 1, 0}) {
        ASSERT_NE(Profile_Build_Section(&p, line_model, 0), nullptr);
        EXPECT_EQ(Line_Model_Generation(), built) << "switch " << line_model;
    }
}
