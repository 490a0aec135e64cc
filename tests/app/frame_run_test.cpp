// The interactive program as the user meets it: the built kx-ec3k5 on the
// headless screen, driven by an event script, on a copy of the shipped
// example 05 (IPE 300, S 235, elastic thin-walled check; its README gives the
// hand calculation U = M_y / (W_el,y f_y) with the plates' W_el,y = 533.3 cm³).
// A session goes through every page, adds a load combination in the table,
// previews and saves; the crash backup of an interrupted session is offered
// at the next start; a failed read or save is told to the user and leaves
// the position file as it was.
#include "frame_fixture.h"

#include "app/posrecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <sys/stat.h>

namespace {

using kxframe::Script;

class FrameSession : public kxframe::FrameRun {
protected:
    // The position file as the program left it, read back into the record.
    void Read_Saved()
    {
        Reset_Position_Files_State();
        ASSERT_EQ(Read_Position_Input(), 0);
        position = The_Position();
    }
    // A crash backup beside the position: the example with one combination
    // more, written as the program writes its backup (record and annex block).
    void Put_Crash_Backup(const std::string& name_of_third)
    {
        Read_Saved();
        Alloc_Load_Combinations(position, 3);
        snprintf(position->combinations[2].name, LOAD_COMBINATION_NAME_SIZE, "%s", name_of_third.c_str());
        position->combinations[2].M_y = 120.0e6;   // N·mm
        FILE* f = fopen(File(".bak").c_str(), "w");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(Write_Position_Record(f, position), 0);
        ASSERT_EQ(NAD_Write_Position(f, 0), 0);
        fclose(f);
        Position_Free(position);
        Reset_Position_Files_State();
    }
};

// Every page, a new combination typed into the table, the verification of
// the results and FEM pages, the preview and the save: the position file
// holds the new row, the print list its result, nothing temporary stays.
TEST_F(FrameSession, SessionAddsACombinationPreviewsAndSaves)
{
    Put_Example(5);
    Script s;
    s.Shot("cross_section_page.png")
        .Tab(MEMBER_FORCES)
        .Append_Row(2)
        .Cell(2, 1, "50")
        .Cell(2, 8, "Neue Lk")
        .Shot("forces_page.png")
        .Tab(MEMBER_RESULTS)
        .Shot("results_page.png")
        .Tab(MEMBER_FEM)
        .Shot("fem_page.png")
        .Tab(MEMBER_INPUT)
        .Bar(BAR_PREVIEW)
        .End(Script::END_CHOICE_SAVE);
    EXPECT_EQ(Run(s), 1) << err;
    // the viewer (headless: the PDF beside the print list) was handed the list
    EXPECT_NE(err.find("Druckliste als PDF"), std::string::npos) << err;

    Read_Saved();
    ASSERT_EQ(position->combination_count, 3);
    EXPECT_STREQ(position->combinations[2].name, "Neue Lk");
    EXPECT_DOUBLE_EQ(position->combinations[2].M_y, 50.0e6);   // 50 kNm typed, N·mm stored
    for (int i = 0; i < 2; i++) EXPECT_NE(position->combinations[i].M_y, 0.0) << i;

    // U = 50 kNm / (533.3 cm³ · 23.5 kN/cm²) = 0.399 (README of the examples,
    // half of the 0.798 of 100 kNm)
    const std::string vav = kxtest::Read_All(File(".VAV"), "<none>");
    EXPECT_NE(vav.find("Neue Lk"), std::string::npos);
    EXPECT_NE(vav.find("0.399"), std::string::npos) << vav.substr(0, 4000);
    EXPECT_EQ(Leftovers(), "");
}

// "drucken" without a print service and "plotten" without the plan editor
// open nothing: each says so in a message box with the reason and the
// written file (the PDF of the print list, the print list), and the session
// goes on to its end.
TEST_F(FrameSession, PrintAndPlotWithoutTheirToolsAreTold)
{
    Put_Example(5);
    ASSERT_EQ(mkdir(Path("empty").c_str(), 0700), 0);
    Script s;
    s.Bar(BAR_PRINT).Shot("print_told.png").Key("Enter").Wait();
    s.Bar(BAR_PLOT).Shot("plot_told.png").Key("Enter").Wait();
    s.End(Script::END_CHOICE_DISCARD);
    EXPECT_EQ(Run(s, "PATH='" + Path("empty") + "'"), 0) << err;
    EXPECT_NE(err.find("Es ist kein Druckdienst (lp) eingerichtet: nichts wurde gedruckt."), std::string::npos) << err;
    EXPECT_NE(err.find("Die Druckliste ist als PDF geschrieben:\n" + File(".pdf")), std::string::npos) << err;
    EXPECT_NE(err.find("Das Programm zur Planbearbeitung kann nicht gestartet werden:\n" + Path("EXEC") + "/Sketra"),
              std::string::npos)
        << err;
    // the print list as the program names its files (relative to the component's directory)
    const size_t told = err.find("Die Druckliste ist geschrieben:\n");
    ASSERT_NE(told, std::string::npos) << err;
    EXPECT_EQ(err.compare(told + 32, 16, "ABCD0001_03.VAV\n"), 0) << err;
}

// The end dialog cancelled goes back to the page; ending without saving
// leaves the position file byte for byte and writes no print list.
TEST_F(FrameSession, DiscardKeepsThePositionFile)
{
    Put_Example(5);
    const std::string before = kxtest::Read_All(File(".INP"));
    Script s;
    s.Tab(MEMBER_FORCES).Cell(0, 1, "77").End(Script::END_CHOICE_CANCEL).Shot("after_cancel.png");
    s.End(Script::END_CHOICE_DISCARD);
    EXPECT_EQ(Run(s), 0) << err;
    EXPECT_EQ(kxtest::Read_All(File(".INP")), before);
    EXPECT_FALSE(Exists(".VAV"));
    EXPECT_EQ(Leftovers(), "");
}

// A save that fails (the disk is full: no file may grow beyond 512 bytes, the
// position file has 1118) is told in the message box together with the print
// list that could not be written, the session goes on and the position file
// stays byte for byte; the user then ends without saving.
TEST_F(FrameSession, FailedSaveIsToldAndTheSessionGoesOn)
{
    Put_Example(5);
    const std::string before = kxtest::Read_All(File(".INP"));
    Script s;
    s.Tab(MEMBER_FORCES).Cell(0, 1, "77").End(Script::END_CHOICE_SAVE);
    s.Key("Enter").Wait().Key("Enter").Wait().End(Script::END_CHOICE_DISCARD);
    EXPECT_EQ(Run(s, "", 1), 0) << err;
    EXPECT_NE(err.find("Die Druckliste kann nicht geschrieben werden!"), std::string::npos) << err;
    EXPECT_NE(err.find("nicht gespeichert werden!"), std::string::npos) << err;
    EXPECT_NE(err.find("is not saved"), std::string::npos) << err;
    EXPECT_EQ(kxtest::Read_All(File(".INP")), before);
}

// A position file the reader refuses: the message box names the reason
// beside the start values, and the file stays as it was when the user ends
// without saving.
TEST_F(FrameSession, UnreadablePositionIsToldAndKept)
{
    Put_Example(5);
    std::string text = kxtest::Read_All(File(".INP"));
    text.replace(text.find('\n') + 1, std::string::npos, " not a record\n");
    ASSERT_TRUE(kxtest::Write_File(File(".INP"), text));
    Script s;
    s.Key("Enter").End(Script::END_CHOICE_DISCARD);
    EXPECT_EQ(Run(s), 0) << err;
    EXPECT_NE(err.find("nicht gelesen werden!"), std::string::npos) << err;
    EXPECT_NE(err.find("cannot be read"), std::string::npos) << err;
    EXPECT_EQ(kxtest::Read_All(File(".INP")), text);
}

// A crash backup beside the position is offered at start-up. Yes takes it
// (the saved file holds its third combination); no keeps the file's state
// and puts back the section object file as it was before the crashed session;
// a backup that cannot be read keeps every backup file and every file as the
// crashed session left it.
TEST_F(FrameSession, CrashBackupIsOfferedAtStartUp)
{
    struct Case {
        const char* what;
        const char* answer;      // key answering the question
        bool        readable;    // the backup holds a record
        int         end;         // the end dialog's choice
        int         combinations;   // in the position file afterwards
        bool        backups_stay;   // .bak and _TMP.XPR after the run
        const char* xpr;            // the section object file afterwards
    };
    const Case cases[] = {
        {"yes loads the backup", "j", true, Script::END_CHOICE_SAVE, 3, false, "crashed session"},
        {"no keeps the file", "n", true, Script::END_CHOICE_SAVE, 2, false, "before the session"},
        {"an unreadable backup stays", "j", false, Script::END_CHOICE_DISCARD, 2, true, "crashed session"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put_Example(5);
        if (c.readable) {
            Put_Crash_Backup("aus der Sicherung");
        } else {
            ASSERT_TRUE(kxtest::Write_File(File(".bak"), " 5\n kaputt\n"));
        }
        // the crashed session had changed the section object file
        ASSERT_TRUE(kxtest::Write_File(File(".XPR"), "crashed session"));
        ASSERT_TRUE(kxtest::Write_File(File("_TMP.XPR"), "before the session"));
        Script s;
        s.Key(c.answer).Wait().End(c.end);
        EXPECT_EQ(Run(s), c.end == Script::END_CHOICE_SAVE ? 1 : 0) << err;
        EXPECT_NE(err.find("Sicherung"), std::string::npos) << err;
        EXPECT_EQ(Exists(".bak"), c.backups_stay);
        EXPECT_EQ(Exists("_TMP.XPR"), c.backups_stay);
        EXPECT_EQ(kxtest::Read_All(File(".XPR"), "<none>"), c.xpr);
        Read_Saved();
        EXPECT_EQ(position->combination_count, c.combinations);
        if (c.combinations == 3 && position->combination_count == 3) {
            EXPECT_STREQ(position->combinations[2].name, "aus der Sicherung");
        }
        Position_Free(position);
        for (const char* ending : {".bak", "_TMP.XPR", ".XPR", ".VAV"}) remove(File(ending).c_str());
    }
}

// Every change of the table reaches the crash backup at once: the program
// killed (SIGKILL, nothing of it runs) right after the change leaves the
// backup, the next start offers it, and "j" brings the change back into the
// saved position. The example holds "Biegung" with M_y = 100 kNm and
// "Biegung überlastet" with 150 kNm; the table's delete and duplicate
// buttons of a row are at x 24 to 38 and 43 to 61.
TEST_F(FrameSession, EveryTableChangeSurvivesAKill)
{
    struct Case {
        const char* what;
        Script change;
        int combinations;      // after the recovery
        double first_M_y;      // N·mm, row 1
        double last_M_y;       // N·mm, last row
    };
    Script typed, deleted, duplicated, appended;
    typed.Tab(MEMBER_FORCES).Cell(0, 1, "130");
    deleted.Tab(MEMBER_FORCES).Click(31, kxframe::Row_Y(0));
    duplicated.Tab(MEMBER_FORCES).Click(52, kxframe::Row_Y(0));
    appended.Tab(MEMBER_FORCES).Append_Row(2);
    const Case cases[] = {
        {"M_y typed from 100 to 130 kNm", typed, 2, 130.0e6, 150.0e6},
        {"the first row deleted", deleted, 1, 150.0e6, 150.0e6},
        {"the first row duplicated", duplicated, 3, 100.0e6, 150.0e6},
        {"a row appended", appended, 3, 100.0e6, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put_Example(5);
        Script change = c.change;
        ASSERT_TRUE(Run_And_Kill(change.Shot("changed.png"), "changed.png")) << err;
        EXPECT_TRUE(Exists(".bak"));
        Script recover;
        recover.Key("j").Wait().End(Script::END_CHOICE_SAVE);
        EXPECT_EQ(Run(recover), 1) << err;
        EXPECT_FALSE(Exists(".bak"));
        Read_Saved();
        ASSERT_EQ(position->combination_count, c.combinations);
        EXPECT_DOUBLE_EQ(position->combinations[0].M_y, c.first_M_y);
        EXPECT_DOUBLE_EQ(position->combinations[c.combinations - 1].M_y, c.last_M_y);
        Position_Free(position);
        for (const char* ending : {".bak", "_TMP.XPR", ".XPR", ".VAV"}) remove(File(ending).c_str());
    }
}

}  // namespace
