// The imported section inside the profile record and the edit of a profile's
// section through a fake KX-SEKTA.
#include "profile/profimport.h"
#include "profile/qimport.h"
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

// A line section with n nodes on a row and n - 1 lines between them.
std::string Row_Text(int n)
{
    std::string text = "\nOBJECT\n1 0 1\n«Reihe                   »\n\nNODES " + std::to_string(n) + "\n";
    for (int i = 1; i <= n; i++) text += std::to_string(i) + " " + std::to_string(i) + " 0\n";
    text += "\nLINES " + std::to_string(n - 1) + "\n";
    for (int i = 1; i < n; i++) text += std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + " 1\n";
    text += "\nNEWLINES\n";
    for (int i = 1; i < n; i++)
        text += std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + " 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n";
    return text + " -1\n" + kxqimport::Import_Values();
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
    EXPECT_DOUBLE_EQ(profile.A_imp, 1500);
    EXPECT_DOUBLE_EQ(profile.I_11, 214.6e4);
    EXPECT_DOUBLE_EQ(profile.I_w_imp, 12e6);
    EXPECT_DOUBLE_EQ(profile.width_imp, 100);
    EXPECT_DOUBLE_EQ(profile.height_imp, 105);
    EXPECT_DOUBLE_EQ(profile.shift_y, 50);
    EXPECT_DOUBLE_EQ(profile.shift_z, -5);
    EXPECT_NEAR(profile.e_z, 16.6667 + 5, 1e-9);
    EXPECT_DOUBLE_EQ(profile.e_y, -50);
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
    EXPECT_NEAR(profile.alpha_imp, 0.5 * 57.29577951308232, 1e-12);
    EXPECT_DOUBLE_EQ(profile.y_M_imp, 0) << "with .IT_ 0 (no torsion constant) the shear centre stays";
}

TEST_F(ProfileImport, ValuesBlockGivesTheExtentsAndTheMove)
{
    Hold("\nOBJECT\n2 0 1\n«W                       »\n\nNEWPOLYS\n1 3\n1 0 0 0 0\n2 10 0 0 0\n3 10 8 0 0\n-1 0\n"
         "\nVALUES\n.YMX 10\n.YMN -2\n.ZMX 8\n.ZMN 0\n.YM_ 3\n.A__ 40\n.EY_ 7\n.EZ_ 2.7\n.I11 100\n"
         ".I22 200\n.ALF 0\n.IT_ 0\n.CM_ 0\n.ZM_ 0\n", 2);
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
