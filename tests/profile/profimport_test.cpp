// The imported section inside the profile record and the edit of a profile's
// section through a fake KX-SEKTA.
#include "profile/profimport.h"
#include "profile/qimport.h"
#include "profile/qimport_check.h"
#include "qimport_fixture.h"

#include <unistd.h>

using kxqimport::Plate_Text;
using kxqimport::QImportTest;
using kxqimport::Tee_Text;

namespace {

class ProfileImport : public QImportTest {
protected:
    void SetUp() override
    {
        QImportTest::SetUp();
        QImport_Install();
        ASSERT_NE(QImport_Set_Section_Object_File("_01.XPR"), nullptr);
        QImport_Set_Record_File("_01.QIN");
        profile.kind = PROFILE_IMPORTED;
    }
    void TearDown() override
    {
        Profile_Clear(&profile);
        Set_Profile_Import_Link(nullptr);
        QImportTest::TearDown();
    }
    void Hold(const std::string& text, int kind = 1)
    {
        profile.object = QImport_Add_Reference(Object(text, kind), 1);
    }
    int Import(int show = 0)
    {
        testing::internal::CaptureStderr();
        int result = Profile_Import_Section(&profile, show);
        err = testing::internal::GetCapturedStderr();
        return result;
    }
    std::string Xpr() { return Path("ABCD0001_01.XPR"); }

    Profile_Record profile{};
    std::string err;
};

// A line section with n nodes on a row and n - 1 lines between them: a strip
// 1 cm thick from y = 1 to n, whose values are those of the rectangle
// (n - 1) x 1: A = n - 1, centroid (n + 1)/2, 0, I_11 = (n - 1)/12 about y,
// I_22 = (n - 1)^3/12, the shear centre at the centroid.
std::string Row_Values(int n)
{
    char text[400];
    const double L = n - 1;
    snprintf(text, sizeof text,
             "\nVALUES\n.A__ %.10g\n.EY_ %.10g\n.EZ_ 0\n.I11 %.10g\n.I22 %.10g\n.ALF 0\n.IT_ %.10g\n.CM_ 0\n"
             ".YM_ %.10g\n.ZM_ 0\n.YMN 1\n.YMX %d\n.ZMN -0.5\n.ZMX 0.5\n",
             L, (n + 1) / 2.0, L / 12, L * L * L / 12, L / 3, (n + 1) / 2.0, n);
    return text;
}

std::string Row_Text(int n)
{
    std::string text = "\nOBJECT\n1 0 1\n«Reihe                   »\n\nNODES " + std::to_string(n) + "\n";
    for (int i = 1; i <= n; i++) text += std::to_string(i) + " " + std::to_string(i) + " 0\n";
    text += "\nLINES " + std::to_string(n - 1) + "\n";
    for (int i = 1; i < n; i++) text += std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + " 1\n";
    text += "\nNEWLINES\n";
    for (int i = 1; i < n; i++)
        text += std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + " 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n";
    return text + " -1\n" + Row_Values(n);
}

// A tube of D = 10 cm and d = 8 cm about (5, 5) as two polygons of two
// semicircular sides each (relative arc height 1/2), the hole of kind 0:
// A = pi (5² - 4²) = 28.27433388 cm², I_11 = I_22 = pi (5^4 - 4^4)/4 =
// 289.8119223 cm4 (closed form of the annulus).
const char TUBE_VALUES[] = "\nVALUES\n.A__ 28.27433388\n.EY_ 5\n.EZ_ 5\n.I11 289.8119223\n.I22 289.8119223\n.ALF 0\n"
                           ".IT_ 0\n.CM_ 0\n.YM_ 0\n.ZM_ 0\n.YMN 0\n.YMX 10\n.ZMN 0\n.ZMX 10\n";
std::string Tube_Text(const std::string& values)
{
    return "\nOBJECT\n2 0 1\n«Rohr                    »\n\nNEWPOLYS\n1 2\n1 0 5 -0.5 0\n2 10 5 -0.5 0\n"
           "0 2\n3 1 5 -0.5 0\n4 9 5 -0.5 0\n-1 0\n" + values;
}

// An imported thin-walled I: flanges 20 x 1.2 cm, web 0.8 cm, 40 cm between
// the flange midlines, integrated over the plates: A = 2·20·1.2 + 38.8·0.8 =
// 79.04 cm², I_11 = (20·41.2³ - 19.2·38.8³)/12 = 23099.83 cm4, I_22 =
// 2·1.2·20³/12 + 38.8·0.8³/12 = 1601.6555 cm4, centroid and shear centre at
// mid-height z = 20 (double symmetry).
const char I_VALUES[] = "\nVALUES\n.A__ 79.04\n.EY_ 0\n.EZ_ 20\n.I11 23099.832\n.I22 1601.6555\n.ALF 0\n"
                        ".IT_ 29.866667\n.CM_ 640000\n.YM_ 0\n.ZM_ 20\n.YMN -10\n.YMX 10\n.ZMN -0.6\n.ZMX 40.6\n";
std::string I_Text(const std::string& values)
{
    return "\nOBJECT\n1 1 2\n«Import I                »\n\nNODES 6\n1 -10 0\n2 10 0\n3 0 0\n4 0 40\n5 -10 40\n"
           "6 10 40\n\nLINES 5\n1 1 3 1.2\n2 3 2 1.2\n3 3 4 0.8\n4 5 4 1.2\n5 4 6 1.2\n\nNEWLINES\n"
           "1 1 3 0 0 1.2 1.2 0 0 0 0 0 0 1 0 0 0\n2 3 2 0 0 1.2 1.2 0 0 0 0 0 0 1 0 0 0\n"
           "3 3 4 0 0 0.8 0.8 0 0 0 0 0 0 1 0 0 0\n4 5 4 0 0 1.2 1.2 0 0 0 0 0 0 1 0 0 0\n"
           "5 4 6 0 0 1.2 1.2 0 0 0 0 0 0 1 0 0 0\n -1\n" + values;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The I of I_Text with root fillets of r = 1 cm on the left of its web (the
// web runs up from node 3: its -y side) at both flanges, each given by both
// plates that meet there: the web's start and end left (r_al = r_el = 1),
// the lower left flange's end left (it runs to +y: its top face), the upper
// left flange's end right (its lower face).
// Each spandrel adds (1 - pi/4) r² = 0.2146018 cm² with its centroid
// (10 - 3 pi)/(12 - 3 pi) r = 0.2233679 cm from both faces and its own
// moment (1/3 - pi/16 - 1/(3 (12 - 3 pi))) r⁴ = 0.0075451 cm⁴ about that
// centroid parallel to a face (EN 10210-2 Annex B): A = 79.04 + 2 · 0.2146018
// = 79.46920 cm², e_y = -2 · 0.2146018 · 0.6233679 / A, e_z = 20 (symmetry),
// I_11 = I_y, I_22 = I_z by Steiner's rule, alpha = 0 (mirror about z = 20).
const char I_FILLET_VALUES[] = "\nVALUES\n.A__ 79.4692036732051\n.EY_ -0.00336673575155029\n.EZ_ 20\n"
                               ".I11 23257.6832965186\n.I22 1601.83643934154\n.ALF 0\n.IT_ 30\n.CM_ 640000\n"
                               ".YM_ 0\n.ZM_ 20\n.YMN -10\n.YMX 10\n.ZMN -0.6\n.ZMX 40.6\n";
std::string I_Fillet_Text(const std::string& values)
{
    std::string text = Replaced(I_Text(values), "3 3 4 0 0 0.8 0.8 0 0 0 0 0 0 1 0 0 0\n",
                                "3 3 4 0 0 0.8 0.8 0 0 1 0 1 0 1 0 0 0\n");
    text = Replaced(text, "1 1 3 0 0 1.2 1.2 0 0 0 0 0 0 1 0 0 0\n", "1 1 3 0 0 1.2 1.2 0 0 0 0 1 0 1 0 0 0\n");
    return Replaced(text, "4 5 4 0 0 1.2 1.2 0 0 0 0 0 0 1 0 0 0\n", "4 5 4 0 0 1.2 1.2 0 0 0 0 0 1 1 0 0 0\n");
}

// A tube of plates: the two half circles of the midline of D = 10 cm, t =
// 1 cm (arc height -4.5 cm each), the annulus of TUBE_VALUES, its shear
// centre at its centre.
std::string Plate_Tube_Text(const std::string& values)
{
    return "\nOBJECT\n1 1 2\n«Rohr aus Blechen        »\n\nNODES 2\n1 9.5 5\n2 0.5 5\n\nLINES 2\n1 1 2 1\n2 2 1 1\n"
           "\nNEWLINES\n1 1 2 0 0 1 1 -4.5 0 0 0 0 0 1 0 0 0\n2 2 1 0 0 1 1 -4.5 0 0 0 0 0 1 0 0 0\n -1\n" +
           Replaced(values, ".YM_ 0\n.ZM_ 0\n", ".YM_ 5\n.ZM_ 5\n");
}

}  // namespace

TEST_F(ProfileImport, LineSectionTakesItsPlateLinesInMillimetres)
{
    Hold(Tee_Text());
    ASSERT_EQ(Import(), 0) << err;
    EXPECT_EQ(profile.import_kind, 0);
    EXPECT_EQ(profile.object_no_a, 1000);
    EXPECT_EQ(profile.object_no_b, 1001);
    ASSERT_EQ(profile.node_count, 4);
    // Moved to the corner of the extents: y - 50 mm, z + 5 mm.
    EXPECT_DOUBLE_EQ(profile.nodes[0].y, 0);
    EXPECT_DOUBLE_EQ(profile.nodes[1].y, -100);
    EXPECT_DOUBLE_EQ(profile.nodes[3].z, 105);
    ASSERT_EQ(profile.line_count, 2) << "the record of kind 1 is skipped";
    EXPECT_EQ(profile.lines[0].number, 1);
    EXPECT_EQ(profile.lines[1].number, 2);
    EXPECT_EQ(profile.lines[1].a, 3);
    EXPECT_DOUBLE_EQ(profile.lines[1].t_a, 5);
    EXPECT_DOUBLE_EQ(profile.lines[1].r_er, 4);
    EXPECT_DOUBLE_EQ(profile.A_imp, 1487.631);
    EXPECT_DOUBLE_EQ(profile.I_11, 118.023e4);
    EXPECT_DOUBLE_EQ(profile.I_w_imp, 12e6);
    EXPECT_DOUBLE_EQ(profile.width_imp, 100);
    EXPECT_DOUBLE_EQ(profile.height_imp, 105);
    EXPECT_DOUBLE_EQ(profile.shift_y, 50);
    EXPECT_DOUBLE_EQ(profile.shift_z, -5);
    EXPECT_NEAR(profile.e_z, 16.04272 + 5, 1e-9);
    EXPECT_NEAR(profile.e_y, -0.002189495 - 50, 1e-9);
    EXPECT_DOUBLE_EQ(profile.y_M_imp, -50) << "I_T given: the shear centre moves too";
}

TEST_F(ProfileImport, PolygonSectionNumbersSolidsAndHoles)
{
    Hold(Plate_Text(), 2);
    ASSERT_EQ(Import(), 0) << err;
    EXPECT_EQ(profile.import_kind, 1);
    ASSERT_EQ(profile.node_count, 7);
    for (int i = 0; i < 4; i++) EXPECT_EQ(profile.nodes[i].polygon, -1) << i;
    for (int i = 4; i < 7; i++) EXPECT_EQ(profile.nodes[i].polygon, 1) << i;
    EXPECT_DOUBLE_EQ(profile.nodes[1].y, 0) << "40 mm less the shift of 40 mm";
    EXPECT_DOUBLE_EQ(profile.nodes[0].y, -40);
    EXPECT_DOUBLE_EQ(profile.width_imp, 40);
    EXPECT_DOUBLE_EQ(profile.height_imp, 20);
    EXPECT_NEAR(profile.alpha_imp, -0.005833 * 57.29577951308232, 1e-12);
    EXPECT_DOUBLE_EQ(profile.y_M_imp, 0) << "with .IT_ 0 (no torsion constant) the shear centre stays";
}

// The right triangle 10 x 8 cm (right angle at (10, 0)): A = 40 cm²,
// centroid (20/3, 8/3), I_y = 10·8³/36, I_z = 8·10³/36, I_yz = 10²·8²/72
// about it: principal I_11 = 84.74795 cm4 at alpha = 0.5739712 rad, I_22 =
// 279.6965 cm4. Its extents are given wider than the polygon.
TEST_F(ProfileImport, ValuesBlockGivesTheExtentsAndTheMove)
{
    Hold("\nOBJECT\n2 0 1\n«W                       »\n\nNEWPOLYS\n1 3\n1 0 0 0 0\n2 10 0 0 0\n3 10 8 0 0\n-1 0\n"
         "\nVALUES\n.YMX 10\n.YMN -2\n.ZMX 8\n.ZMN 0\n.YM_ 3\n.A__ 40\n.EY_ 6.666667\n.EZ_ 2.666667\n"
         ".I11 84.74795\n.I22 279.6965\n.ALF 0.5739712\n.IT_ 0\n.CM_ 0\n.ZM_ 0\n", 2);
    ASSERT_EQ(Import(), 0) << err;
    EXPECT_DOUBLE_EQ(profile.width_imp, 120);
    EXPECT_DOUBLE_EQ(profile.height_imp, 80);
    EXPECT_DOUBLE_EQ(profile.nodes[0].y, -100);
    EXPECT_DOUBLE_EQ(profile.nodes[2].z, 80);
    EXPECT_DOUBLE_EQ(profile.I_T_imp, 0);
    EXPECT_DOUBLE_EQ(profile.y_M_imp, 30) << ".IT_ 0: the shear centre is not moved";
}

TEST_F(ProfileImport, LimitsAndRefusals)
{
    struct Case {
        std::string text;
        int kind, result;
        const char* says;
    } cases[] = {
        {Row_Text(100), 1, 0, ""},
        {Row_Text(101), 1, 1, u8"mehr als 100 Knoten"},
        {"\nOBJECT\n1 0 1\n«X                       »\n\nLINES 1\n", 1, 1, u8"allgemeiner Fehler"},
        {"\nOBJECT\n1 0 1\n«X                       »\n\nNODES 1\n1 0 0\n\nLINES 0\n" + kxqimport::Import_Values(), 1, 1,
         u8"keine Linien"},
        {"\nOBJECT\n1 0 1\n«X                       »\n\nNODES 1\n1 0 0\n\nLINES 1\n1 1 9 1\n\nNEWLINES\n"
         "1 1 9 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n" + kxqimport::Import_Values(), 1, 1, u8"allgemeiner Fehler"},
        {"\nOBJECT\n1 0 1\n«X                       »\n\nNODES 2\n1 0 0\n", 1, 1, u8"allgemeiner Fehler"},
        {"\nOBJECT\n2 0 1\n«X                       »\n\nNEWPOLYS\n1 20000\n", 2, 1, u8"mehr als 10000 Knoten"},
        {"\nOBJECT\n2 0 1\n«X                       »\n\nNEWPOLYS\n1 -4\n", 2, 1, u8"allgemeiner Fehler"},
        {"\nOBJECT\n2 0 1\n«X                       »\n\nPOLYS 0\n", 2, 1, u8"allgemeiner Fehler"},
        // A section file without a model: a line section of no node, a
        // polygon section of no point. Its values block alone was imported,
        // and the stress plane verified it over an outline of no point.
        {"\nOBJECT\n1 0 1\n«X                       »\n\nNODES 0\n" + kxqimport::Import_Values(), 1, 1,
         u8"Querschnitt ohne Modell (keine Knoten im Block NODES) kann nicht importiert werden"},
        {"\nOBJECT\n2 0 1\n«X                       »\n\nNEWPOLYS\n-1 0\n\nPOLYS 0\n0\n" + kxqimport::Import_Values(),
         2, 1, u8"Querschnitt ohne Modell (kein Punkt im Block NEWPOLYS) kann nicht importiert werden"},
        {"OBJECT\n1 0 1\n", 1, 1, u8"kein OBJECT"},
        {"\nOBJECT\n-2147483648 0 1\n«X                       »\n", 1, 1, u8"allgemeiner Fehler"},
    };
    for (const Case& c : cases) {
        Profile_Clear(&profile);
        QImport_Reset();
        Hold(c.text, c.kind);
        QImport_Object* object = profile.object;
        EXPECT_EQ(Import(1), c.result) << c.says;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        if (c.result) {
            EXPECT_EQ(profile.object, nullptr);
            EXPECT_EQ(object->reference_count, 0) << "the dropped object's reference goes back";
            EXPECT_EQ(profile.node_count, 0);
            EXPECT_EQ(profile.nodes, nullptr);
            EXPECT_EQ(profile.line_count, 0);
        } else {
            EXPECT_EQ(profile.node_count, 100);
            EXPECT_EQ(profile.line_count, 99);
        }
    }
    Profile_Clear(&profile);
    EXPECT_EQ(Import(), 0) << "a profile without object imports nothing";
}

// The values of the VALUES block that every road takes (area, centroid,
// principal axes, of a plate model the shear centre) are those of the
// object's own model within the digits the file writes them with, or the
// import refuses the section naming the line, the key and both figures.
// Before, .I11 twice halved the FE and stress-plane utilisation (0.379 to
// 0.190) while the thin-walled road kept 0.379, and .ZM_ + 5 cm moved the
// lever of the torsion on every road (0.115 to 0.855), without a word.
TEST_F(ProfileImport, ValuesThatAreNotThoseOfTheModelAreRefused)
{
    const struct {
        const char* what;
        std::string text;
        int kind;
        const char* said;   // "" imports
    } cases[] = {
        {"tube", Tube_Text(TUBE_VALUES), 2, ""},
        {"tube I_11 twice", Tube_Text(Replaced(TUBE_VALUES, ".I11 289.8119223", ".I11 579.6238446")), 2,
         "Zeile 19, Block VALUES: .I11 = 579.6238 cm^4 gespeichert, aus dem Modell des Querschnitts folgen 289.8119 cm^4"},
        {"tube area of the disc", Tube_Text(Replaced(TUBE_VALUES, ".A__ 28.27433388", ".A__ 78.53981634")), 2,
         ".A__ = 78.53982 cm^2 gespeichert, aus dem Modell des Querschnitts folgen 28.27433 cm^2"},
        {"tube centroid moved", Tube_Text(Replaced(TUBE_VALUES, ".EY_ 5", ".EY_ 5.5")), 2, ".EY_ = 5.5 cm gespeichert"},
        {"I", I_Text(I_VALUES), 1, ""},
        {"I with I_11 twice", I_Text(Replaced(I_VALUES, ".I11 23099.832", ".I11 46199.664")), 1,
         ".I11 = 46199.66 cm^4 gespeichert, aus dem Modell des Querschnitts folgen 23099.83 cm^4"},
        {"I with z_M + 5 cm", I_Text(Replaced(I_VALUES, ".ZM_ 20", ".ZM_ 25")), 1,
         ".ZM_ = 25 cm gespeichert, aus dem Modell des Querschnitts folgen 20 cm"},
        {"I with alpha", I_Text(Replaced(I_VALUES, ".ALF 0", ".ALF 0.1")), 1, ".ALF = 0.1 rad gespeichert"},
        // within the digits written: 23099.8 for 23099.832 holds
        {"I written short", I_Text(Replaced(I_VALUES, ".I11 23099.832", ".I11 23099.8")), 1, ""},
        // fillets and curved plates are arcs of the outline, integrated
        // exactly: before, the radii of each plate's start right and end
        // left went to each other's corner, and the chords of the thin-walled
        // engine's outline put these fillets' area 0.006 cm² and the tube's
        // area 0.1 %, its I 0.2 % below the closed forms; each was refused
        {"I with fillets", I_Fillet_Text(I_FILLET_VALUES), 1, ""},
        {"I with fillets on the other side", I_Fillet_Text(Replaced(I_FILLET_VALUES, ".EY_ -0.0033667", ".EY_ 0.0033667")),
         1, ".EY_ = 0.003366736 cm gespeichert"},
        {"tube of plates", Plate_Tube_Text(TUBE_VALUES), 1, ""},
        {"tube of plates with the I of its chords",
         Plate_Tube_Text(Replaced(TUBE_VALUES, ".I11 289.8119223", ".I11 289.2")), 1, ".I11 = 289.2 cm^4 gespeichert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Clear(&profile);
        QImport_Reset();
        Hold(c.text, c.kind);
        const int result = Import(1);
        if (!c.said[0]) {
            EXPECT_EQ(result, 0) << err;
            continue;
        }
        EXPECT_EQ(result, 1);
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_NE(std::string(QImport_Check_Refusal()).find(c.said), std::string::npos) << QImport_Check_Refusal();
        EXPECT_EQ(profile.object, nullptr);
    }
}

TEST_F(ProfileImport, EditTakesAnAnswerThatImports)
{
    Fake_Sekta();
    Answer(Tee_Text("Neu"));
    ASSERT_EQ(Profile_Edit_with_Sekta(&profile, 1), 0);
    ASSERT_NE(profile.object, nullptr);
    EXPECT_EQ(profile.object->reference_count, 1);
    EXPECT_EQ(profile.line_count, 2);
    EXPECT_EQ(kxtest::Read_All(temp + "/args"), exec + "/KX-SEKTA/SEKTA.EXE\n1\n" + Xpr() + "\nKX-BELKO\n0\n")
        << "KX-SEKTA works on the position's section object file";
    EXPECT_EQ(kxtest::Read_All(Xpr()), Tee_Text("Neu"));
    EXPECT_NE(kxtest::Read_All(Path("ABCD0001_01.QIN")).find("#Q000001"), std::string::npos)
        << "the record file is rewritten for a thin-walled section";
}

TEST_F(ProfileImport, FailedEditsKeepTheUsersSection)
{
    Hold(Tee_Text());
    ASSERT_EQ(Import(), 0);
    QImport_Object* old = profile.object;
    ASSERT_TRUE(kxtest::Write_File(Xpr(), Tee_Text()));

    // KX-SEKTA is not installed.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Profile_Edit_with_Sekta(&profile, 1), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("INSTALLATIONSFEHLER"), std::string::npos);
    EXPECT_EQ(profile.object, old);
    EXPECT_EQ(old->reference_count, 1);
    EXPECT_EQ(profile.line_count, 2);

    // KX-SEKTA answers nothing: the section object file comes back.
    Fake_Sekta();
    EXPECT_EQ(Profile_Edit_with_Sekta(&profile, 1), 0);
    EXPECT_EQ(profile.object, old);
    EXPECT_EQ(kxtest::Read_All(Xpr()), Tee_Text());
    EXPECT_EQ(QImport_Object_Count(), 1);

    // KX-SEKTA answers with a section that does not import.
    Answer(Row_Text(150));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Profile_Edit_with_Sekta(&profile, 1), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(u8"mehr als 100 Knoten"), std::string::npos);
    EXPECT_EQ(profile.object, old);
    EXPECT_EQ(profile.node_count, 4);
    EXPECT_EQ(kxtest::Read_All(Xpr()), Tee_Text());
    EXPECT_EQ(QImport_Object_Count(), 1);
}

TEST_F(ProfileImport, ReadPositionRebuildsTheSectionFromItsFile)
{
    Hold(Tee_Text());
    ASSERT_EQ(Import(), 0);
    FILE* f = tmpfile();
    ASSERT_EQ(Profile_Write(f, &profile), 0);
    ASSERT_TRUE(kxtest::Write_File(Xpr(), Tee_Text("Aus Datei")));
    Profile_Record read{};
    rewind(f);
    ASSERT_EQ(Profile_Read(f, &read), 0);
    ASSERT_NE(read.object, nullptr);
    EXPECT_STREQ(read.object->name, "Aus Datei               ");
    EXPECT_EQ(read.object->reference_count, 1);
    EXPECT_EQ(read.line_count, 2);

    // A broken section object file leaves what the position file holds.
    ASSERT_TRUE(kxtest::Write_File(Xpr(), Row_Text(120)));
    Profile_Record kept{};
    rewind(f);
    testing::internal::CaptureStderr();
    ASSERT_EQ(Profile_Read(f, &kept), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(kept.object, nullptr);
    EXPECT_EQ(kept.node_count, 4);
    EXPECT_EQ(kept.line_count, 2);
    fclose(f);
    Profile_Clear(&read);
    Profile_Clear(&kept);
}
