// A catalogue profile is the section of its name on every road: the line
// models and the FE net take the catalogue's outline by the name, the
// geometry check, the stress plane and EN 1993-1-1 6.2 the plates of the
// profile record. A position whose plates or type are not those of its name
// describes no section: the batch run refuses it (exit code 2, one line on
// standard error naming the name, the field and both values, no print list)
// and the interactive program shows the refusal instead of verifying the
// name's section in silence. Radii that differ are the catalogue's, noted;
// a name the catalogue lacks is named as the file writes it; a name as people
// write it (HEA200, HE 200 A, UPN 200, U 200) is the catalogue's (HE200A,
// U200), on every road, noted. No record the program writes from its
// catalogue is ever refused.
#include "app_fixture.h"
#include "profile/profdata.h"
#include "profile/proflib.h"
#include "profile/profmanager.h"
#include "profile/proftable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

const int FILE_ID = 4;
const double F_Y = 235.0;   // S 235, t <= 40 mm, gamma_M0 = 1.0 (example 04)
const double M_Y = 100e6;   // N mm, the one combination of the cases
// HE 200 A, EN 10365: h 190, b 200, t_w 6.5, t_f 10, r 18 mm; W_pl,y = 429.5 cm³.
const char* const HE200A_PLATES = " 1 5 190.000000 6.500000 200.000000 10.000000 200.000000 10.000000 1 18.000000";
const double HE200A_U = M_Y / (429.5e3 * F_Y);   // EN 1993-1-1 6.2.5(2): M_pl,Rd = W_pl f_y / gamma_M0
// RHS 200 x 100 x 8, EN 10210-2: outer corner radius 1.5 t = 12 mm, inner t = 8 mm.
const char* const RHS_200_100_8 = " 1 8 200.000000 8.000000 100.000000 8.000000 100.000000 8.000000 1 12.000000";

// The lines of example 04 (IPE 300, plastic check after EN 1993-1-1 6.2) the cases replace.
enum { LINE_PROFILE = 9, LINE_NAME = 10, LINE_RADIUS_2 = 14, LINE_METHODS = 17, LINE_COUNT = 21,
       LINE_FORCES_1 = 23, LINE_NAME_2 = 24, LINE_FORCES_2 = 25 };

struct Name_Case {
    const char* what;
    std::string plates;     // kind .. r of the profile line; a_o, a_u follow as 0
    const char* name;
    const char* r2;         // r2 as the file writes it
    int exit_code;
    const char* error;      // the line on standard error after the file name, "" none
    double U;               // the plastic utilisation printed, < 0 when no list is written
};

// HE 200 A with one plate changed.
std::string HE200A_With(const char* h, const char* type = "5", const char* rolled = "1")
{
    return std::string(" 1 ") + type + " " + h + " 6.500000 200.000000 10.000000 200.000000 10.000000 " + rolled +
           " 18.000000";
}

// A refusal names the line of the profile's type and plates (line 9), as
// every refusal of the reader names its line, the block and the field.
const Name_Case CASES[] = {
    {"HE 200 A named HE 200 B (h 200 mm)", HE200A_PLATES, "HE200B", "0", 2,
     ": die Positionsdatei ABCD0001_04.INP kann nicht gelesen werden: Zeile 9, Block Profil: Katalogprofil \"HE200B\" passt nicht zu "
     "seinen Abmessungen: h = 190 mm in der Positionsdatei, 200 mm im Katalog",
     -1},
    {"RHS 200 x 100 x 8 named RHS 200 x 100 x 10", RHS_200_100_8, "MSH200X100X10.0", "8", 2,
     ": die Positionsdatei ABCD0001_04.INP kann nicht gelesen werden: Zeile 9, Block Profil: Katalogprofil \"MSH200X100X10.0\" passt "
     "nicht zu seinen Abmessungen: t_w = 8 mm in der Positionsdatei, 10 mm im Katalog",
     -1},
    {"HE 200 A by its name", HE200A_PLATES, "HE200A", "0", 1, "", HE200A_U},
    {"HE 200 A 0.004 mm deeper, within 0.01 mm", HE200A_With("190.004000"), "HE200A", "0", 1, "", HE200A_U},
    {"HE 200 A 0.02 mm deeper, beyond 0.01 mm", HE200A_With("190.020000"), "HE200A", "0", 2,
     ": die Positionsdatei ABCD0001_04.INP kann nicht gelesen werden: Zeile 9, Block Profil: Katalogprofil \"HE200A\" passt nicht zu "
     "seinen Abmessungen: h = 190.02 mm in der Positionsdatei, 190 mm im Katalog",
     -1},
    {"HE 200 A as a rectangular hollow section", HE200A_With("190.000000", "8"), "HE200A", "0", 2,
     ": die Positionsdatei ABCD0001_04.INP kann nicht gelesen werden: Zeile 9, Block Profil: Katalogprofil \"HE200A\" ist ein H-Profil, "
     "die Positionsdatei nennt Profiltyp 8 (Rechteck)",
     -1},
    {"HE 200 A welded", HE200A_With("190.000000", "5", "0"), "HE200A", "0", 2,
     ": die Positionsdatei ABCD0001_04.INP kann nicht gelesen werden: Zeile 9, Block Profil: Katalogprofil \"HE200A\" passt nicht zu "
     "seinen Abmessungen: gewalzt = 0 in der Positionsdatei, 1 im Katalog",
     -1},
};

class CatalogueNameTest : public kxapp::AppTest {
protected:
    std::string err;

    // Example 04 with the profile lines, r2 and one combination M_y = 100 kNm;
    // its methods line (the plastic check after EN 1993-1-1 6.2) or another.
    static std::string Position(const std::string& plates, const std::string& name, const std::string& r2,
                                const std::string& methods = " 1 0 1 0 0 1")
    {
        const std::string example =
            kxtest::Read_All(kxapp::Source_File("examples/kx-ec3k5/ABCD0001_04.INP"));
        const std::map<int, std::string> lines = {
            {LINE_PROFILE, plates + " 0.000000 0.000000"}, {LINE_NAME, " " + name},
            {LINE_RADIUS_2, " " + r2 + " 0"}, {LINE_METHODS, methods}, {LINE_COUNT, " 1"},
            {LINE_FORCES_1, " 0.000000 100000000.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"},
            {LINE_NAME_2, ""}, {LINE_FORCES_2, ""}};
        std::string text;
        size_t start = 0;
        for (int number = 1; start < example.size(); number++) {
            size_t end = example.find('\n', start);
            if (end == std::string::npos) end = example.size();
            const auto replaced = lines.find(number);
            if (replaced == lines.end()) text += example.substr(start, end - start) + "\n";
            else if (!replaced->second.empty()) text += replaced->second + "\n";
            start = end + 1;
        }
        return text;
    }
    int Run_Batch(const std::string& position)
    {
        remove(Path(Position_File_Name(FILE_ID, ".VAV")).c_str());
        if (!kxtest::Write_File(Path(Position_File_Name(FILE_ID, ".INP")), position) ||
            !kxtest::Write_File(Path("ABCD_04.TXT"), "Projekt\n12\nKatalogname\n"))
            return -1;
        return Run_Batch_Program(FILE_ID, &err);
    }
    std::string List() { return kxtest::Read_All(Path(Position_File_Name(FILE_ID, ".VAV")), "<none>"); }
    // The largest utilisation of the final result.
    static double Final_U(const std::string& list)
    {
        const std::string mark = "Tragfähigkeit  ╬tmax U = ";
        const size_t at = list.rfind(mark);
        return at == std::string::npos ? -1.0 : strtod(list.c_str() + at + mark.size(), nullptr);
    }
    static int Count(const std::string& text, const std::string& part)
    {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
        return n;
    }
};

TEST_F(CatalogueNameTest, PlatesOtherThanTheNamesAreRefusedAndTheNamesOwnAreVerified)
{
    for (const Name_Case& c : CASES) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run_Batch(Position(c.plates, c.name, c.r2)), c.exit_code) << err;
        const std::string list = List();
        if (c.U < 0) {
            EXPECT_EQ(err, std::string("kx-ec3k5") + c.error + "\n");
            EXPECT_EQ(list, "<none>");
            continue;
        }
        EXPECT_EQ(err, "");
        EXPECT_NEAR(Final_U(list), c.U, 0.0005) << "printed to three decimals";
        EXPECT_EQ(Count(list, "Katalogprofil"), 0);
    }
}

// A hand-written rectangular hollow section that leaves r2 at 0: the plate
// model rounds its inner corners as the catalogue's outline does (r2 = t),
// so the run verifies the catalogue section and says so once.
TEST_F(CatalogueNameTest, RadiiOfTheFileAreTheCataloguesWithANote)
{
    const std::string note = "Katalogprofil \"MSH200X100X8.0\": Radien des Katalogs angenommen, r2 (Randausrundung) "
                             "= 8 mm statt 0 mm";
    ASSERT_EQ(Run_Batch(Position(RHS_200_100_8, "MSH200X100X8.0", "0")), 1) << err;
    EXPECT_EQ(err, "kx-ec3k5: ABCD0001_04.INP: " + note + "\n");
    const std::string noted = List();
    EXPECT_EQ(Count(noted, note), 1);
    ASSERT_EQ(Run_Batch(Position(RHS_200_100_8, "MSH200X100X8.0", "8")), 1) << err;
    EXPECT_EQ(err, "");
    EXPECT_GT(Final_U(noted), 0.0);
    EXPECT_EQ(Final_U(noted), Final_U(List()));
}

// The note of a name the catalogue lacks names it once on standard error and
// once in the print list, as the file writes it (not as HE999A).
TEST_F(CatalogueNameTest, UnknownNameIsNamedAsTheFileWritesIt)
{
    ASSERT_EQ(Run_Batch(Position(HE200A_PLATES, "HEA999", "0")), 1) << err;
    const std::string note = "Katalogprofil \"HEA999\" nicht gefunden, die Abmessungen der Positionsdatei bleiben; "
                             "Verfahren mit dem Querschnitt des Katalogs rechnen nicht";
    EXPECT_EQ(err, "kx-ec3k5: ABCD0001_04.INP: " + note + "\n");
    const std::string list = List();
    EXPECT_EQ(Count(list, note), 1);
    EXPECT_EQ(Count(list, "nicht gefunden"), 1);
}

// A name as people write it (blanks as the file keeps them, '~') is the
// catalogue's on the road that takes the record's plates (EN 1993-1-1 6.2)
// and on the one that takes the section by its name (the thin-walled
// elastic road's line model, which once computed nothing for "HE 200 A",
// "UPN200" or "U 200": not in the catalogue). The note names both names once
// on standard error and once in the print list; a name in the catalogue's
// form has none.
TEST_F(CatalogueNameTest, NamesAsPeopleWriteThemAreTheCataloguesOnEveryRoad)
{
    // UPN 200, DIN 1026-1: h 200, b 75, t_w 8.5, t_f 11.5, r 11.5, r2 6 mm;
    // W_el,y = 191 cm³ (the catalogue's values integrate the sloped flanges).
    // Elastic: U = M_y / (W_el,y f_y), EN 1993-1-1 6.2.1(5).
    const std::string UPN200 = " 1 12 200.000000 8.500000 75.000000 11.500000 75.000000 11.500000 1 11.500000";
    const double U200_ELASTIC = M_Y / (191e3 * F_Y);
    // HE 200 A on the thin-walled road: its line model is the rolled section
    // with its root radii (r = 18 mm), on the catalogue's values, EN 10365:
    // W_el,y = 388.6 cm³, U = M_y / (W_el,y f_y) = 1.095, the published
    // table's check (the plates without fillets, I_y = 35.09e6 mm⁴, gave 1.152).
    const double HE200A_ELASTIC = M_Y / (388.6e3 * F_Y);
    const char* const PLASTIC = " 1 0 1 0 0 1";
    const char* const ELASTIC = " 0 0 1 0 0 1";
    struct Spelling { const char* file; const char* written; const char* name; const std::string* plates;
                      const char* r2; const char* methods; double U; };
    const std::string he200a = HE200A_PLATES;
    const Spelling spellings[] = {
        {"HEA200", "HEA200", "HE200A", &he200a, "0", PLASTIC, HE200A_U},
        {"HE~200~A", "HE 200 A", "HE200A", &he200a, "0", PLASTIC, HE200A_U},
        {"HE~200~A", "HE 200 A", "HE200A", &he200a, "0", ELASTIC, HE200A_ELASTIC},
        {"hea~200", "hea 200", "HE200A", &he200a, "0", ELASTIC, HE200A_ELASTIC},
        {"HE200A", "HE200A", "HE200A", &he200a, "0", ELASTIC, HE200A_ELASTIC},
        {"UPN200", "UPN200", "U200", &UPN200, "6", ELASTIC, U200_ELASTIC},
        {"U~200", "U 200", "U200", &UPN200, "6", ELASTIC, U200_ELASTIC},
        {"U200", "U200", "U200", &UPN200, "6", ELASTIC, U200_ELASTIC}};
    for (const Spelling& c : spellings) {
        SCOPED_TRACE(std::string(c.written) + c.methods);
        ASSERT_EQ(Run_Batch(Position(*c.plates, c.file, c.r2, c.methods)), 1) << err;
        const std::string list = List();
        const std::string note = std::string("Profilname \"") + c.written + "\" der Positionsdatei als Katalogprofil \"" +
                                 c.name + "\" gelesen";
        if (strcmp(c.written, c.name) == 0) {
            EXPECT_EQ(err, "");
            EXPECT_EQ(Count(list, "Profilname \""), 0);
        } else {
            EXPECT_EQ(err, "kx-ec3k5: ABCD0001_04.INP: " + note + "\n");
            EXPECT_EQ(Count(list, note), 1);
        }
        EXPECT_EQ(Count(list, "nicht gefunden"), 0);
        EXPECT_NEAR(Final_U(list), c.U, 0.005 * c.U) << "the published modulus to three digits";
    }
}

// The interactive program reads the same file with the same refusal (the
// message box, headless on standard error) and starts from the defaults;
// the import of such a file keeps the user's input and names the reason.
TEST_F(CatalogueNameTest, InteractiveLoadAndImportShowTheRefusal)
{
    const std::string why = "Katalogprofil \"HE200B\" passt nicht zu seinen Abmessungen: h = 190 mm in der "
                            "Positionsdatei, 200 mm im Katalog";
    const std::string position_text = Position(HE200A_PLATES, "HE200B", "0");
    ASSERT_TRUE(kxtest::Write_File(File(".INP"), position_text));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Position_Input(), 1);
    std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find("Lesefehler"), std::string::npos) << shown;
    EXPECT_NE(shown.find(why), std::string::npos) << shown;
    Trim_Blanks_In_Place(position->profile.name);
    EXPECT_STREQ(position->profile.name, "HE280A") << "the defaults, not HE 200 B";

    const char* path = Export_File_Path();
    ASSERT_NE(path, nullptr);
    ASSERT_TRUE(kxtest::Write_File(path, position_text));
    testing::internal::CaptureStderr();
    Import_Position_Input();
    shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find(why), std::string::npos) << shown;
    Trim_Blanks_In_Place(position->profile.name);
    EXPECT_STREQ(position->profile.name, "HE280A");
}

// Every name of the catalogue tables, chosen as the profile page chooses it
// and written as the program writes the profile block of a position, reads
// back unrefused and unchanged, from the older profile table and from the
// profile database.
TEST_F(CatalogueNameTest, NoRecordTheProgramWritesIsRefused)
{
    std::vector<std::string> names;
    for (const char* table : {"angles_equal", "angles_unequal", "chs", "hea", "heaa", "heb", "hem", "ipe", "ipea",
                              "ipeo", "rhs", "shs", "tees", "upe", "upn"}) {
        std::ifstream csv(kxapp::Source_File(std::string("data/profiles/") + table + ".csv"));
        for (std::string line; std::getline(csv, line);)
            if (!line.empty() && line[0] != '#' && line.compare(0, 5, "name,") != 0)
                names.push_back(line.substr(0, line.find(',')));
    }
    ASSERT_EQ(names.size(), 484u);
    for (bool database : {false, true}) {
        SCOPED_TRACE(database ? "profile database" : "profile table");
        const std::string manager = Path("EXEC/Hadrun");
        if (database) {
            ASSERT_TRUE(kxtest::Write_File(manager, "#!/bin/sh\n"));
            chmod(manager.c_str(), 0700);
        }
        ProfilData_Clear_Cache();
        Profile_Values_Clear_Cache();
        Profile_Manager_Reset();
        Profile_Library_Reset();
        ASSERT_EQ(Init_Profile_Library(nullptr), database ? 1 : 0);
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            Profile_Record chosen{}, read{};
            ASSERT_EQ(Profile_Set_from_Manager(&chosen, name.c_str()), 0);
            const std::string written = kxapp::Written([&](FILE* f) { Profile_Write(f, &chosen); });
            FILE* stream = kxapp::Text_Stream(written);
            EXPECT_EQ(Profile_Read(stream, &read), 0);
            fclose(stream);
            Catalogue_Difference d;
            EXPECT_EQ(Profile_Agree_with_Catalogue(&read, &d), CATALOGUE_AGREES) << (d.field ? d.field : "radii");
            EXPECT_EQ(Profile_Equal(&read, &chosen), 1);
            Profile_Clear(&chosen);
            Profile_Clear(&read);
        }
        remove(manager.c_str());
    }
    ProfilData_Clear_Cache();
    Profile_Values_Clear_Cache();
    Profile_Manager_Reset();
    Profile_Library_Reset();
}

}  // namespace
