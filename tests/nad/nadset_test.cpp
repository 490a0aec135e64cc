// The annex in force: the first getter, the list of annexes, activation by
// name, the annex that cannot be loaded, the names for the print list, the
// position block and the hooks of the selection and warning sheets.
#include "nad_fixture.h"

#include "nad/nadfile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using kxnad::Text_Stream;
using kxnad::Written;

class AnnexInForce : public kxnad::NadTest {
protected:
    void SetUp() override
    {
        NadTest::SetUp();
        s_warnings.clear();
        s_selections = 0;
    }

    // A user annex n.NAD with the name, the id and gamma_M1 of EN 1993-1-1.
    void User_Annex(int n, const std::string& name, int id, double gamma_m1, int number = 0)
    {
        struct stat info;
        if (stat(Path("DRAM/NADS").c_str(), &info) != 0) Make_Dir("DRAM/NADS");
        NAD_Set* set = new NAD_Set();
        NAD_Set_Defaults(set);
        set->id = id;
        set->number = number;
        NAD_Copy_Name(set->name, NAD_NAME_SIZE, name.c_str());
        set->ec3.ec3_1.gamma_m1 = gamma_m1;
        std::string text = Written([&](FILE* f) { NAD_Write_File(f, set); });
        delete set;
        // The header may hold a longer name than the set's field.
        size_t open = text.find("«"), close = text.find("»");
        text = text.substr(0, open + 1) + name + text.substr(close);
        Write("DRAM/NADS/" + std::to_string(n) + ".NAD", text);
    }

    static std::vector<std::pair<std::string, std::string>> s_warnings;
    static int s_selections;

    static int Warn_And_Choose(const char* requested, const char* active)
    {
        s_warnings.push_back({requested, active});
        return 1;
    }
    static int Warn_Only(const char* requested, const char* active)
    {
        s_warnings.push_back({requested, active});
        return 0;
    }
    static int Choose_Standard(void)
    {
        s_selections++;
        NAD_Set_Active_Name(NAD_NAME_STANDARD);
        return NAD_Activate();
    }

    int Read_Position(const std::string& text)
    {
        auto f = Text_Stream(text);
        return NAD_Read_Position(f.get());
    }
};

std::vector<std::pair<std::string, std::string>> AnnexInForce::s_warnings;
int AnnexInForce::s_selections;

TEST_F(AnnexInForce, FirstGetterActivatesTheGermanAnnex)
{
    const NAD_EC3_Param* ec3 = NAD_Get_EC3();
    ASSERT_NE(ec3, nullptr);
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_m1, 1.1);   // DIN EN 1993-1-1/NA
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_m0, 1.0);
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_m2, 1.25);
    EXPECT_EQ(ec3->number, 1);
    EXPECT_DOUBLE_EQ(NAD_Get_EC9()->gamma_m_member, 1.1);   // EN 1999-1-1
    EXPECT_DOUBLE_EQ(NAD_Get_EC9()->gamma_m2, 1.25);
    EXPECT_EQ(NAD_Get_EC9()->number, 1);
    EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
    EXPECT_STREQ(NAD_Get_Display_Name(), "Deutschland");
    EXPECT_EQ(NAD_Get_Id(), NAD_ID_GERMANY);
    EXPECT_EQ(NAD_Get_Number(), 1);
    EXPECT_EQ(NAD_Get_EC2()->number, 1);
    EXPECT_EQ(NAD_Get_EC1()->variant, 2);
    ASSERT_NE(NAD_Get_EC1()->table[0], nullptr);
    EXPECT_EQ(NAD_Get_EC1()->table[0]->loaded, 1);
    EXPECT_EQ(NAD_Get_EC0(), NAD_Get_EC0());   // one set for the run
    EXPECT_EQ(Complaints(), "");
}

// The newest records of EC3, EC6 and EC9 are read by their lines; the EC1
// tables (snow and wind) read after them are a stream of fields, also when
// the program reads them anew after an annex file (a release of every set).
TEST_F(AnnexInForce, TablesReadAfterAnAnnexFileAreReadWhole)
{
    ASSERT_NE(NAD_Get_EC3(), nullptr);   // reads Deutschland.NAD, EC9 its last record
    NAD_Release_All();
    ASSERT_NE(NAD_Get_EC1()->table[0], nullptr);
    EXPECT_EQ(NAD_Get_EC1()->table[0]->loaded, 1);
    EXPECT_EQ(Complaints(), "");
}

TEST_F(AnnexInForce, RecommendedValuesAreNamedAsSuch)
{
    // DATA missing: the recommended values, named "EC-Standardparameter" in the
    // print list, and the user is told; the position keeps its choice.
    unsetenv("DATA");
    const NAD_EC3_Param* ec3 = NAD_Get_EC3();
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_m1, 1.0);   // EN 1993-1-1 6.1 Note 2B
    EXPECT_EQ(NAD_Get_Number(), 0);
    EXPECT_STREQ(NAD_Get_Name(), "EC-Standardparameter");
    EXPECT_STREQ(NAD_Get_Display_Name(), "EC-Standardparameter");
    std::vector<std::string> lines = kxtest::Lines(Complaints());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"Deutschland\""), std::string::npos);
    EXPECT_NE(lines[0].find("DATA nicht gesetzt"), std::string::npos);
    EXPECT_EQ(Written([](FILE* f) { NAD_Write_Position(f, 0); }),
              "\n\nACTIV_NADNAME\n«Deutschland»\n");
}

TEST_F(AnnexInForce, AnUnreadableAnnexFileGivesTheRecommendedValues)
{
    struct Case {
        const char* name;
        const char* file;
    };
    const Case cases[] = {
        {"not an annex file", "Deutschland\n"},
        {"negative id", "NAD/Version 1\n -3 «Deutschland» 1\n\n#EC3\n EC3-1 Parameter\n"
                        " 4 1 1.2 1.25 1 1 1.15 1 1\n 0.4 0.75 0 1 1 1\n"},
        // read up to a refused field: the values before it do not stay
        {"truncated", "NAD/Version 1\n 18 «Deutschland» 1\n\n#EC3\n EC3-1 Parameter\n 4 1 1.2 1.25\n"},
    };
    for (const Case& c : cases) {
        kxnad::Reset_Annex_State();
        Write("DATA/NAD/Deutschland.NAD", c.file);
        EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_m1, 1.0) << c.name;
        EXPECT_EQ(NAD_Get_Number(), 0) << c.name;
        EXPECT_STREQ(NAD_Get_Name(), "EC-Standardparameter") << c.name;
        EXPECT_EQ(NAD_Get_Id(), NAD_ID_GERMANY) << c.name;   // the choice stays marked
    }
    const std::vector<std::string> lines = kxtest::Lines(Complaints());
    ASSERT_EQ(lines.size(), 3u);
    // the refusal names the file, the line, the block and the field (the
    // line where the newest record's line ends short of its fields)
    EXPECT_NE(lines[2].find("Deutschland.NAD: Zeile 6, Block EC3-1: die Zeile endet nach gamma_M2, es fehlt gamma_M0,acc"),
              std::string::npos) << lines[2];
}

TEST_F(AnnexInForce, ListEndsAtTheFirstMissingFile)
{
    User_Annex(1, "Eins", 1, 1.2);
    User_Annex(2, "Zwei", 2, 1.2);
    User_Annex(4, "Vier", 4, 1.2);
    EXPECT_STREQ(NAD_Load_List(), "Deutschland");
    int count = 0;
    const NAD_List_Entry* list = NAD_Get_List(&count);
    ASSERT_EQ(count, 4);
    EXPECT_STREQ(list[0].name, "EC-Standardparameter");
    EXPECT_EQ(list[0].list_id, 19);
    EXPECT_STREQ(list[1].name, "Deutschland");
    EXPECT_EQ(list[1].list_id, 18);
    EXPECT_STREQ(list[3].name, "Zwei");
    EXPECT_EQ(list[3].list_id, 2);
    EXPECT_EQ(list[3].user_number, 2);

    // Rebuilt as the files are now; without DRAM the built-in annexes only.
    User_Annex(3, "Drei", 3, 1.2);
    NAD_Load_List();
    NAD_Get_List(&count);
    EXPECT_EQ(count, 6);
    unsetenv("DRAM");
    testing::internal::CaptureStdout();
    const char* active = NAD_Load_List();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(active, nullptr);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");   // the active name stays
    NAD_Get_List(&count);
    EXPECT_EQ(count, 2);
}

TEST_F(AnnexInForce, MoreAnnexesThanTheListHolds)
{
    Make_Dir("DRAM/NADS");
    for (int n = 1; n <= NAD_LIST_MAX; n++) {
        Write("DRAM/NADS/" + std::to_string(n) + ".NAD", "NAD/Version 1\n " + std::to_string(n) + " «A»\n");
    }
    NAD_Load_List();
    int count = 0;
    NAD_Get_List(&count);
    EXPECT_EQ(count, NAD_LIST_MAX);
    NAD_Load_List();
    std::vector<std::string> lines = kxtest::Lines(Complaints());
    ASSERT_EQ(lines.size(), 1u);   // told once
    EXPECT_NE(lines[0].find("299.NAD"), std::string::npos);
}

TEST_F(AnnexInForce, ComplaintsReachTheTerminalInItsCharacterSet)
{
    // Deleting an annex file that is not there is refused with "nicht
    // gelöscht": in UTF-8 on a UTF-8 terminal, not as the byte of code page 850.
    Make_Dir("DRAM/NADS");
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(NAD_Write_User_File(7, nullptr), 0);
    unsetenv("LC_ALL");
    const std::string said = Complaints();
    EXPECT_NE(said.find(u8"7.NAD nicht gelöscht"), std::string::npos) << said;
    EXPECT_EQ(said.find('\x94'), std::string::npos);
    // The program's name leads the line, as on every line of standard error.
    EXPECT_EQ(said.rfind(std::string(program_invocation_short_name) + ": NAD: ", 0), 0u) << said;
}

TEST_F(AnnexInForce, ActivationByNameResetsEveryValue)
{
    User_Annex(1, "Meins", 25, 1.2, 3);
    EXPECT_EQ(NAD_Set_By_Name("Meins"), 0);
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_m1, 1.2);
    EXPECT_EQ(NAD_Get_EC3()->number, 3);
    EXPECT_EQ(NAD_Get_Id(), 25);
    EXPECT_STREQ(NAD_Get_Display_Name(), "Meins (benutzerdefiniert)");
    EXPECT_EQ(NAD_Set_By_Name("EC-Standardparameter"), 0);
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_m1, 1.0);
    EXPECT_EQ(NAD_Get_Number(), 0);
    EXPECT_EQ(NAD_Get_Id(), 19);
    EXPECT_STREQ(NAD_Get_Display_Name(), "EC-Standardparameter");
    EXPECT_EQ(Complaints(), "");
}

TEST_F(AnnexInForce, LongNamesAreCutSafely)
{
    std::string name(90, 'x');
    name.replace(40, 3, "ABC");
    User_Annex(1, name, 7, 1.3);
    EXPECT_EQ(NAD_Set_By_Name(name.c_str()), 0);
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_m1, 1.3);
    EXPECT_EQ(NAD_Get_Display_Name(), name.substr(0, 43) + " (benutzerdefiniert)");
    EXPECT_STREQ(NAD_Get_Name(), name.c_str());
    EXPECT_EQ(Written([](FILE* f) { NAD_Write_Position(f, 0); }),
              "\n\nACTIV_NADNAME\n«" + name + "»\n");
}

TEST_F(AnnexInForce, ListBuiltBeforeTheFirstGetterStillActivates)
{
    NAD_Load_List();   // makes "Deutschland" active without loading it
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_m1, 1.1);
    EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
}

TEST_F(AnnexInForce, PositionBlocks)
{
    User_Annex(1, "Meins", 25, 1.2);
    NAD_Install_Warning_Sheet(Warn_Only);
    EXPECT_EQ(Read_Position("INPUT\n\n\nACTIV_NADNAME\n«Meins»\n"), 0);
    EXPECT_STREQ(NAD_Get_Name(), "Meins");
    EXPECT_EQ(Written([](FILE* f) { NAD_Write_Position(f, 0); }), "\n\nACTIV_NADNAME\n«Meins»\n");

    // No block, or an empty name: "Deutschland".
    EXPECT_EQ(Read_Position("INPUT 5\n"), 1);
    EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
    NAD_Set_By_Name("Meins");
    EXPECT_EQ(Read_Position("ACTIV_NADNAME\n«»\n"), 1);
    EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
    EXPECT_TRUE(s_warnings.empty());

    // An annex embedded in an old position: "Deutschland", the user is told.
    EXPECT_EQ(Read_Position("ACTIV_NADNAME\n«lokale Definitionen»\n"), 0);
    EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
    EXPECT_TRUE(s_warnings.empty());
    EXPECT_NE(Complaints().find("eigenen Anhang"), std::string::npos);

    // An annex that no longer exists: the warning with both names.
    EXPECT_EQ(Read_Position("ACTIV_NADNAME\n«Weg»\n"), 0);
    ASSERT_EQ(s_warnings.size(), 1u);
    EXPECT_EQ(s_warnings[0].first, "Weg");
    EXPECT_EQ(s_warnings[0].second, "Deutschland");
    EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_m1, 1.1);
}

// The block as the program writes it (code page 850) and as a Linux editor
// saves it when it is copied from docs/position-file.md (UTF-8: « is C2 AB,
// » C2 BB, Ö C3 96): both name the same annex, and the values in force are
// that annex's (gamma_M1 = 1.25 as its file below holds it, where
// "Deutschland" has 1.1, DIN EN 1993-1-1/NA, NDP 6.1(1)). A name the list does
// not hold, or a line without « », gives "Deutschland", said on standard
// error and kept for the print list's notes and final result.
TEST_F(AnnexInForce, TheAnnexNamedInEitherCodePageIsTheAnnexUsed)
{
    User_Annex(1, "Österreich", 31, 1.25);
    const std::string utf8_name = "\xC2\xAB\xC3\x96sterreich\xC2\xBB";
    const struct {
        const char* what;
        std::string block;
        const char* in_force;
        double gamma_m1;
        const char* said;   // on standard error, "" for nothing
        const char* note;   // the print list's note, "" for none
    } cases[] = {
        {"code page 850", "INPUT\n\nACTIV_NADNAME\n«Österreich»\n", "Österreich", 1.25, "", ""},
        {"UTF-8", "INPUT\n\nACTIV_NADNAME\n" + utf8_name + "\n", "Österreich", 1.25, "", ""},
        {"UTF-8, CR LF", "INPUT\r\n\r\nACTIV_NADNAME\r\n" + utf8_name + "\r\n", "Österreich", 1.25, "", ""},
        {"UTF-8, not listed", "ACTIV_NADNAME\n\xC2\xAB" "Schweiz\xC2\xBB\n", "Deutschland", 1.1,
         "Anhang \"Schweiz\" nicht gefunden; es gilt \"Deutschland\"",
         "Nationaler Anhang \"Schweiz\" der Positionsdatei nicht gefunden (keine Anhangsdatei in DRAM/NADS trägt diesen Namen), \"Deutschland\" angenommen"},
        {"not listed", "ACTIV_NADNAME\n«EC-Standard»\n", "Deutschland", 1.1,
         "Anhang \"EC-Standard\" nicht gefunden; es gilt \"Deutschland\"",
         "Nationaler Anhang \"EC-Standard\" der Positionsdatei nicht gefunden (keine Anhangsdatei in DRAM/NADS trägt diesen Namen), \"Deutschland\" angenommen"},
        {"no name in quotes", "ACTIV_NADNAME\nÖsterreich\n", "Deutschland", 1.1,
         "nach ACTIV_NADNAME steht kein Name in ",
         "Name des nationalen Anhangs in der Positionsdatei nicht lesbar, \"Deutschland\" angenommen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NAD_Set_By_Name("EC-Standardparameter");
        const size_t before = Complaints().size();
        Read_Position(c.block);
        EXPECT_STREQ(NAD_Get_Name(), c.in_force);
        EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_m1, c.gamma_m1);
        const std::string said = Complaints().substr(before);
        if (c.said[0])
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        else
            EXPECT_EQ(said, "");
        EXPECT_STREQ(NAD_Replaced_Annex_Note(), c.note);
    }
    // The annex the user then chooses is no replacement any more.
    NAD_Set_By_Name("Schweiz");
    EXPECT_STRNE(NAD_Replaced_Annex_Note(), "");
    NAD_Install_Selection_Sheet(Choose_Standard);
    NAD_Select();
    EXPECT_STREQ(NAD_Replaced_Annex_Note(), "");
}

// A user annex whose header a text editor on Linux saved in UTF-8 (« » and
// the umlaut two bytes each) is listed under its name and used: before, the
// list read an empty name and the run took "Deutschland". An empty name in
// the position's block is said, not taken silently for "Deutschland"; an
// annex no file holds names the folder searched.
TEST_F(AnnexInForce, UserAnnexHeaderInUtf8AndEmptyOrUnknownNames)
{
    User_Annex(1, "Österreich", 31, 1.25);
    std::string text = kxtest::Read_All(Path("DRAM/NADS/1.NAD"));
    const std::string cp850 = "«Österreich»";
    ASSERT_NE(text.find(cp850), std::string::npos);
    text.replace(text.find(cp850), cp850.size(), "\xC2\xAB\xC3\x96sterreich\xC2\xBB");
    Write("DRAM/NADS/1.NAD", text);
    NAD_Load_List();
    int count = 0;
    const NAD_List_Entry* list = NAD_Get_List(&count);
    ASSERT_EQ(count, 3);
    EXPECT_STREQ(list[2].name, "Österreich");
    const size_t before = Complaints().size();
    Read_Position("ACTIV_NADNAME\n«Österreich»\n");
    EXPECT_STREQ(NAD_Get_Name(), "Österreich");
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_m1, 1.25);   // the user's value, not Germany's 1.1
    EXPECT_EQ(Complaints().substr(before), "");

    const size_t empty = Complaints().size();
    Read_Position("ACTIV_NADNAME\n«»\n");
    EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
    EXPECT_NE(Complaints().substr(empty).find(u8"nach ACTIV_NADNAME steht ein leerer Name in « »"), std::string::npos)
        << Complaints().substr(empty);
    EXPECT_STREQ(NAD_Replaced_Annex_Note(),
                 "Name des nationalen Anhangs in der Positionsdatei nicht lesbar, \"Deutschland\" angenommen");

    const size_t unknown = Complaints().size();
    Read_Position("ACTIV_NADNAME\n«Schweiz»\n");
    EXPECT_NE(Complaints().substr(unknown).find(u8"(keine Anhangsdatei in " + Path("DRAM/NADS") + u8" trägt diesen Namen)"),
              std::string::npos) << Complaints().substr(unknown);
}

// A user annex whose header holds no whole number as its id (a token
// shifted into its place) is said with the file, its line and the token, as
// the strict readers say a refusal; the list leaves it out (it kept a blank
// entry) and names it among the files it could not take.
// The list takes the id in the grammar the annex's own reader does: a real
// written as a whole number and an id beyond an int are refused alike.
TEST_F(AnnexInForce, UserAnnexHeaderIdThatIsNoWholeNumberIsSaid)
{
    for (const char* token : {"3x1", "31.0", "2147483648"}) {
        SCOPED_TRACE(token);
        User_Annex(1, "Österreich", 31, 1.25);
        std::string text = kxtest::Read_All(Path("DRAM/NADS/1.NAD"));
        // the id after the version line and a blank one
        const size_t id = text.find(" 31 ") + 1;
        ASSERT_EQ(id, text.find("\n\n") + 3) << text.substr(0, 80);
        text.replace(id, 2, token);
        Write("DRAM/NADS/1.NAD", text);
        const size_t before = Complaints().size();
        NAD_Load_List();
        int count = 0;
        const NAD_List_Entry* list = NAD_Get_List(&count);
        ASSERT_EQ(count, 2);
        EXPECT_STREQ(list[1].name, "Deutschland");
        EXPECT_NE(Complaints().substr(before).find(Path("DRAM/NADS/1.NAD") + " nicht in der Auswahl: Zeile 3: Kennung \"" +
                                                   token + "\" ist keine ganze Zahl"),
                  std::string::npos)
            << Complaints().substr(before);
        int unlisted = 0;
        NAD_Get_Unlisted(&unlisted);
        EXPECT_EQ(unlisted, 1);
    }
}

// A user annex file that cannot be listed is said with its name and why: on
// standard error (once a run), in the print list's note under the annex's
// heading, and in the note of a position whose annex is not found; the list
// goes on after it. Before, an empty name «» stood as a blank entry, and a
// FIFO (or a folder, or a header without a name) at 1.NAD ended the list
// without a word, so that "Zwei" of 2.NAD was "nicht gefunden (keine
// Anhangsdatei in DRAM/NADS trägt diesen Namen)", naming neither.
TEST_F(AnnexInForce, UserAnnexFilesThatCannotBeListedAreNamed)
{
    const struct {
        const char* what;
        std::string text;   // the file 1.NAD, "" for a FIFO, "/" for a folder
        const char* why;
    } cases[] = {
        {"empty name", "NAD/Version 1\n\n 31 «» 0\n", "ein leerer Name in « »"},
        {"no name in « »", "NAD/Version 1\n\n 31 Eins 0\n", "kein Name in « » nach der Kennung"},
        {"no id", "NAD/Version 1\n", "keine Kopfzeile mit Kennung und Namen in « »"},
        {"a FIFO", "", "nicht lesbar: ist ein Ger"},
        {"a folder", "/", "nicht lesbar: ist ein Verzeichnis"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NAD_Release_All();
        User_Annex(2, "Zwei", 32, 1.2);
        const std::string one = Path("DRAM/NADS/1.NAD");
        remove(one.c_str());
        rmdir(one.c_str());
        if (c.text.empty()) ASSERT_EQ(mkfifo(one.c_str(), 0600), 0);
        else if (c.text == "/") ASSERT_EQ(mkdir(one.c_str(), 0700), 0);
        else Write("DRAM/NADS/1.NAD", c.text);
        const size_t before = Complaints().size();
        NAD_Load_List();
        NAD_Load_List();   // said once a run
        int count = 0;
        const NAD_List_Entry* list = NAD_Get_List(&count);
        ASSERT_EQ(count, 3);
        EXPECT_STREQ(list[2].name, "Zwei");
        EXPECT_EQ(list[2].user_number, 2);
        const std::string said = Complaints().substr(before);
        EXPECT_EQ(kxtest::Lines(said).size(), 1u) << said;
        // (standard error is UTF-8: the reason's words before « are matched)
        const std::string why(c.why);
        EXPECT_NE(said.find(Path("DRAM/NADS/1.NAD") + " nicht in der Auswahl: " + why.substr(0, why.find("«"))),
                  std::string::npos)
            << said;
        int unlisted = 0;
        const NAD_Unlisted_Annex* u = NAD_Get_Unlisted(&unlisted);
        ASSERT_EQ(unlisted, 1);
        EXPECT_EQ(u[0].user_number, 1);
        EXPECT_EQ(std::string(u[0].why).rfind(c.why, 0), 0u) << u[0].why;
        EXPECT_EQ(std::string(NAD_Unlisted_Annexes_Note()).rfind(std::string("Anhangsdatei nicht in der Auswahl: "
                                                                              "DRAM/NADS/1.NAD (") + c.why, 0),
                  0u)
            << NAD_Unlisted_Annexes_Note();
        // the annex of 2.NAD is in force by its name; one no file lists
        // names the file that could not be listed
        Read_Position("ACTIV_NADNAME\n«Zwei»\n");
        EXPECT_STREQ(NAD_Get_Name(), "Zwei");
        Read_Position("ACTIV_NADNAME\n«Eins»\n");
        EXPECT_NE(std::string(NAD_Replaced_Annex_Note())
                      .find(std::string("nicht gefunden (keine lesbare Anhangsdatei in DRAM/NADS trägt diesen Namen; "
                                        "nicht in der Auswahl: DRAM/NADS/1.NAD (") + c.why),
                  std::string::npos)
            << NAD_Replaced_Annex_Note();
        remove(one.c_str());
        rmdir(one.c_str());
    }
    // Every file listed: no note.
    NAD_Release_All();
    User_Annex(1, "Eins", 31, 1.2);
    NAD_Load_List();
    EXPECT_STREQ(NAD_Unlisted_Annexes_Note(), "");
}

// The annex in force cannot be loaded (its folder gone): the recommended
// values apply. Standard error says so once, however often the run activates
// the annex (a batch run does so twice: it was said twice), and the print
// list's note names the annex the position asked for and the reason; an
// unknown name whose stand-in cannot be loaded either gets both notes. Once
// an annex is loaded there is no note, and a later failure is said again.
TEST_F(AnnexInForce, AnAnnexNotLoadedIsSaidOnceAndNoted)
{
    ASSERT_EQ(rename(Path("DATA/NAD").c_str(), Path("DATA/weg").c_str()), 0);
    const size_t before = Complaints().size();
    NAD_Set_By_Name("Deutschland");
    NAD_Set_By_Name("Deutschland");
    EXPECT_STREQ(NAD_Get_Name(), "EC-Standardparameter");
    const std::string said = Complaints().substr(before);
    EXPECT_EQ(kxtest::Lines(said).size(), 1u) << said;
    EXPECT_NE(said.find("Anhang \"Deutschland\" nicht geladen"), std::string::npos) << said;
    const std::string note = NAD_Replaced_Annex_Note();
    EXPECT_EQ(note.rfind("Nationaler Anhang \"Deutschland\" nicht geladen (", 0), 0u) << note;
    EXPECT_NE(note.find("), es gelten die empfohlenen Werte (\"EC-Standardparameter\")"), std::string::npos) << note;
    NAD_Set_By_Name("Schweiz");
    const std::string both = NAD_Replaced_Annex_Note();
    EXPECT_EQ(both.rfind("Nationaler Anhang \"Schweiz\" der Positionsdatei nicht gefunden (keine Anhangsdatei in DRAM/NADS trägt diesen Namen), \"Deutschland\" "
                         "angenommen; Nationaler Anhang \"Deutschland\" nicht geladen (", 0), 0u) << both;
    ASSERT_EQ(rename(Path("DATA/weg").c_str(), Path("DATA/NAD").c_str()), 0);
    NAD_Set_By_Name("Deutschland");
    EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
    EXPECT_STREQ(NAD_Replaced_Annex_Note(), "");
    ASSERT_EQ(rename(Path("DATA/NAD").c_str(), Path("DATA/weg").c_str()), 0);
    const size_t again = Complaints().size();
    NAD_Set_By_Name("Deutschland");
    EXPECT_EQ(kxtest::Lines(Complaints().substr(again)).size(), 1u);
}

TEST_F(AnnexInForce, WarningLeadsToTheSelection)
{
    NAD_Install_Warning_Sheet(Warn_And_Choose);
    NAD_Install_Selection_Sheet(Choose_Standard);
    EXPECT_EQ(NAD_Set_By_Name("Weg"), 1);
    EXPECT_EQ(s_selections, 1);
    EXPECT_STREQ(NAD_Get_Name(), "EC-Standardparameter");
    EXPECT_EQ(NAD_Select(), 1);
    EXPECT_EQ(s_selections, 2);
}

TEST_F(AnnexInForce, DefaultSheetsKeepTheAnnexAndTellTheUser)
{
    EXPECT_EQ(NAD_Set_By_Name("Weg"), 0);
    EXPECT_NE(Complaints().find("\"Weg\" nicht gefunden; es gilt \"Deutschland\""), std::string::npos);
    NAD_Set_Active_Name(NAD_NAME_STANDARD);
    EXPECT_EQ(NAD_Select(), 1);
    EXPECT_STREQ(NAD_Get_Name(), "EC-Standardparameter");
    EXPECT_EQ(NAD_Set_By_Name(nullptr), 1);
    EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
}

TEST_F(AnnexInForce, ExportOfTheWholeSet)
{
    EXPECT_EQ(NAD_Export_EC2_File(Path("pos").c_str()), 1);
    NAD_Set* read = new NAD_Set();
    NAD_Set_Defaults(read);
    FILE* f = fopen(Path("pos_EC2.NAD").c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(NAD_Read_File(f, read), 1);
    fclose(f);
    EXPECT_EQ(read->number, 1);
    EXPECT_DOUBLE_EQ(read->ec3.ec3_1.gamma_m1, 1.1);
    delete read;
    EXPECT_EQ(NAD_Export_EC2_File(Path("none/pos").c_str()), 0);
    EXPECT_NE(Complaints().find("nicht geschrieben"), std::string::npos);
    EXPECT_EQ(NAD_Load_EC1_DIN_1055(), 1);   // the value file has no such block

    // A name that the list made active is exported with its values, never as
    // the empty set of program start.
    kxnad::Reset_Annex_State();
    NAD_Load_List();
    EXPECT_EQ(NAD_Export_EC2_File(Path("list").c_str()), 1);
    read = new NAD_Set();
    NAD_Set_Defaults(read);
    f = fopen(Path("list_EC2.NAD").c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(NAD_Read_File(f, read), 1);
    fclose(f);
    EXPECT_EQ(read->id, NAD_ID_GERMANY);
    EXPECT_STREQ(read->name, "Deutschland");
    EXPECT_DOUBLE_EQ(read->ec3.ec3_1.gamma_m1, 1.1);
    EXPECT_DOUBLE_EQ(read->ec9.gamma_m2, 1.25);
    delete read;
}

}  // namespace
