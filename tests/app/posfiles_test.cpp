// Files of a position: number and title, reading with backups, the end
// without saving, clean-up, saving through a temporary file, export and
// import.
#include "app/posfiles.h"
#include "app/posrecord.h"
#include "app_fixture.h"
#include "fem/femrun.h"
#include "lib/codepage.h"
#include "lib/outfile.h"
#include "nad/nadfile.h"
#include "nad/nadset.h"
#include "profile/profil.h"
#include "profile/profimport.h"
#include "profile/profsection.h"
#include "profile/qimport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <algorithm>
#include <regex>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class PositionFilesTest : public kxapp::AppTest {
protected:
    void Put(const std::string& ending, const std::string& text)
    {
        ASSERT_TRUE(kxtest::Write_File(File(ending), text));
    }
    std::string Get(const std::string& ending) { return kxtest::Read_All(File(ending), "<none>"); }
    // A position file of the start values with one loaded combination.
    void Put_Position()
    {
        Position_Set_Defaults(position);
        position->combinations[0].N = -1000.0;
        ASSERT_EQ(Save_Position_Input(), 0);
        Position_Free(position);
    }
};

TEST_F(PositionFilesTest, TitleFileForms)
{
    struct Case {
        std::string text;
        int result;
        const char* number;
        const char* title;
    } cases[] = {
        {"12:Stütze A\n", 0, "12", "Stütze A"},
        {"Kopf\n1234567\nDach\n", 0, "123456", "Dach"},
        {"Kopf\n12\n" + std::string(60, 't') + "\n", 0, "12", nullptr},
        {"Kopf\n12345678901234\nTitel\n", 0, "123456", "Titel"},
        {"Kopf\n7\n", 1, "7", ""},
        {"ohne Doppelpunkt\n", 0, "ohne D", ""},
        {"", 1, "", ""},
        // CR LF line ends of a file written on another system.
        {"12:Stütze A\r\n", 0, "12", "Stütze A"},
        {"Kopf\r\n7\r\nDach\r\n", 0, "7", "Dach"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(kxtest::Write_File(Path("ABCD_03.TXT"), c.text));
        EXPECT_EQ(Read_Position_Title_File(Path("ABCD_03.TXT").c_str()), c.result) << c.text;
        EXPECT_STREQ(Get_Position_Number(), c.number) << c.text;
        if (c.title) {
            EXPECT_STREQ(Get_Position_Title(), c.title) << c.text;
        }
    }
    ASSERT_TRUE(kxtest::Write_File(Path("ABCD_03.TXT"), "Kopf\n12\n" + std::string(60, 't') + "\n"));
    Read_Position_Title_File(Path("ABCD_03.TXT").c_str());
    EXPECT_EQ(std::string(Get_Position_Title()), std::string(50, 't'));
    EXPECT_EQ(Read_Position_Title_File(Path("missing.TXT").c_str()), 1);
    EXPECT_STREQ(Get_Position_Number(), "");
}

TEST_F(PositionFilesTest, NoPositionFileGivesTheEmptyPositionAndNoBackups)
{
    Put(".XPR", "Schnitt");
    EXPECT_EQ(Read_Position_Input(), 0);
    EXPECT_EQ(position->combination_count, 1);
    EXPECT_FALSE(Exists("_TMP.XPR"));
    // Ending without saving never removes a file whose backup was not taken.
    EXPECT_EQ(End_Session(0), 0);
    EXPECT_EQ(Get(".XPR"), "Schnitt");
}

TEST_F(PositionFilesTest, EndWithoutSavingPutsTheBackupsBack)
{
    Put_Position();
    Put(".XPR", "alt");
    ASSERT_EQ(Read_Position_Input(), 0);
    EXPECT_EQ(Get("_TMP.XPR"), "alt");
    EXPECT_FALSE(Exists("_TMP.EXP"));
    Put(".XPR", "neu");
    Put(".EXP", "Protokoll der Sitzung");   // did not exist at the read
    EXPECT_EQ(End_Session(0), 0);
    EXPECT_EQ(Get(".XPR"), "alt");
    EXPECT_FALSE(Exists(".EXP"));
    EXPECT_FALSE(Exists("_TMP.XPR"));
}

// The outputs of the position (print list, its PDF, plan file) as the saved
// position left them come back when the session ends without saving: kept
// at the session's first print list, or taken from the backup a crashed
// session left (the outputs before that session), also when this session
// wrote none. A save keeps the new print list and drops every backup.
TEST_F(PositionFilesTest, EndWithoutSavingPutsTheOutputsBack)
{
    const std::string plan = Path("ABCD00010012.SPF"), plan_backup = Path("ABCD00010012_TMP.SPF");
    struct Case {
        const char* what;
        bool crashed;   // a crashed session left its backups of the outputs
        bool write;     // this session writes the print list
        int save;
    } cases[] = {
        {"written, then discarded", false, true, 0},
        {"a crashed session's outputs, nothing written", true, false, 0},
        {"a crashed session's outputs, written again", true, true, 0},
        {"written, then saved", false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Position_Files_State();
        Put_Position();
        Put(".VAV", c.crashed ? "Vorschau der Sitzung" : "gespeicherte Liste");
        Put(".pdf", c.crashed ? "PDF der Sitzung" : "gespeichertes PDF");
        ASSERT_TRUE(kxtest::Write_File(plan, c.crashed ? "Plan der Sitzung" : "gespeicherter Plan"));
        if (c.crashed) {
            Put("_TMP.VAV", "gespeicherte Liste");
            Put("_TMP.pdf", "gespeichertes PDF");
            ASSERT_TRUE(kxtest::Write_File(plan_backup, "gespeicherter Plan"));
        }
        ASSERT_EQ(Read_Position_Input(), 0);
        if (c.write) {
            ASSERT_EQ(Write_Print_List(), 0);
            EXPECT_NE(Get(".VAV").find("#CONTENTS"), std::string::npos);
            Put(".pdf", "PDF der Vorschau");   // the viewer's rendering
        }
        EXPECT_EQ(End_Session(c.save), c.save);
        if (c.save) {
            EXPECT_NE(Get(".VAV").find("#CONTENTS"), std::string::npos);
        } else {
            EXPECT_EQ(Get(".VAV"), "gespeicherte Liste");
            EXPECT_EQ(Get(".pdf"), "gespeichertes PDF");
            EXPECT_EQ(kxtest::Read_All(plan, "<none>"), "gespeicherter Plan");
        }
        for (const char* ending : {"_TMP.VAV", "_TMP.pdf"}) EXPECT_FALSE(Exists(ending)) << ending;
        EXPECT_NE(access(plan_backup.c_str(), F_OK), 0);
        Position_Free(position);
    }
}

// A session writes its print list and renders its PDF where no PDF was, adds
// an import protocol, and is killed; the next start answers "Nein" to the
// recovery question. Every file goes back to the saved state: the list to
// the saved one, and the PDF and the protocol, which did not exist before
// the crashed session, go (before, they stayed: a PDF of the state thrown
// away beside the saved state's list, also after the next discard). The
// markers of what did not exist go with the session's end.
TEST_F(PositionFilesTest, CrashedSessionsNewFilesGoAtTheDiscard)
{
    Put_Position();
    Put(".VAV", "gespeicherte Liste");
    ASSERT_EQ(Read_Position_Input(), 0);
    ASSERT_EQ(Write_Print_List(), 0);
    Put(".pdf", "PDF der Vorschau");   // the viewer's rendering
    FILE* protocol = Output_File_Open(File(".EXP").c_str(), "Importprotokoll");   // as the import writes it
    ASSERT_NE(protocol, nullptr);
    fputs("Protokoll der Sitzung", protocol);
    ASSERT_EQ(Output_File_Commit(protocol), 0);
    // killed here: what the module knew of the session is gone
    Position_Free(position);
    Reset_Position_Files_State();
    Adopt_Leftover_Backups(1);
    ASSERT_EQ(Read_Position_Input(), 0);
    Restore_And_Retake_Backups();   // "Nein"
    EXPECT_EQ(Get(".VAV"), "gespeicherte Liste");
    EXPECT_FALSE(Exists(".pdf"));
    EXPECT_FALSE(Exists(".EXP"));
    // this session writes again and discards: the saved state once more
    ASSERT_EQ(Write_Print_List(), 0);
    Put(".pdf", "PDF der zweiten Vorschau");
    EXPECT_EQ(End_Session(0), 0);
    EXPECT_EQ(Get(".VAV"), "gespeicherte Liste");
    EXPECT_FALSE(Exists(".pdf"));
    for (const char* left : {"_TMP.VAV", "_TMP.pdf", "_TMP.pdf.neu", "_TMP.EXP.neu", "_TMP.XPR.neu"})
        EXPECT_FALSE(Exists(left)) << left;
}

// An output whose old contents cannot be copied before the session's first
// write (a full disk: no file may grow beyond 1000 bytes, the saved print
// list and its PDF have 4000 each) is not written: the write is refused and
// says which file, and the copy is tried again at the next write. Once the
// disk has room again the session writes (the preview also renders its PDF
// over the saved one), and the end without saving puts back the saved
// position's print list and PDF byte for byte, whatever the first write
// left. Run in a child, since the limit is the process's own.
TEST_F(PositionFilesTest, OutputWhoseCopyFailsIsNotWritten)
{
    struct Case {
        const char* what;
        bool preview;   // the results page's preview of combination 1, else the whole print list
    } cases[] = {
        {"print list", false},
        {"preview", true},
    };
    const std::string saved_list = "gespeicherte Liste\n" + std::string(4000, 'x') + "\n";
    const std::string saved_pdf = "gespeichertes PDF\n" + std::string(4000, 'y') + "\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Position_Files_State();
        Put_Position();
        Put(".VAV", saved_list);
        Put(".pdf", saved_pdf);
        ASSERT_EQ(Read_Position_Input(), 0);
        struct rlimit before;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            unsetenv("DISPLAY");   // the preview's PDF is rendered, no viewer started
            signal(SIGXFSZ, SIG_IGN);
            struct rlimit full = {1000, before.rlim_max};
            if (setrlimit(RLIMIT_FSIZE, &full) != 0) _exit(126);
            auto write = [&c]() {
                if (!c.preview) return Write_Print_List();
                Preview_Load_Combination(1);
                return Output_Backup_Refusal()[0] ? 1 : 0;
            };
            int code = 0;
            if (write() != 1) code |= 1;                                                   // refused
            if (std::string(Output_Backup_Refusal()).find(File(".VAV")) != 0) code |= 2;   // and named
            if (setrlimit(RLIMIT_FSIZE, &before) != 0) _exit(127);
            if (write() != 0) code |= 4;   // the disk has room again
            if (Get(".VAV") == saved_list) code |= 8;
            if (End_Session(0) != 0) code |= 16;
            fflush(nullptr);
            _exit(code);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1 written, 2 not named, 4 second write, 8 not written, 16 end";
        EXPECT_TRUE(Get(".VAV") == saved_list) << Get(".VAV").substr(0, 40);
        EXPECT_TRUE(Get(".pdf") == saved_pdf) << Get(".pdf").substr(0, 40);
        for (const char* ending : {"_TMP.VAV", "_TMP.pdf"}) EXPECT_FALSE(Exists(ending)) << ending;
        Position_Free(position);
    }
}

// The FEM result file _NN.res, rewritten by every verification on the FEM
// road, follows the end of the session as the section object file does: the
// end without saving puts back the saved position's file, or removes the one
// the session made; a save keeps the session's.
TEST_F(PositionFilesTest, FemResultFileFollowsTheEnd)
{
    struct Case {
        const char* what;
        bool existed;   // a result file lay beside the position at the read
        int save;
        const char* after;   // the result file after the end, "<none>" for none
    } cases[] = {
        {"saved position's file, discarded", true, 0, "Ergebnis der gespeicherten Position"},
        {"made by the session, discarded", false, 0, "<none>"},
        {"saved position's file, saved", true, 1, "Ergebnis der Sitzung"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Position_Files_State();
        remove(File(".res").c_str());
        Put_Position();
        if (c.existed) Put(".res", "Ergebnis der gespeicherten Position");
        ASSERT_EQ(Read_Position_Input(), 0);
        Put(".res", "Ergebnis der Sitzung");   // the FEM solver's run
        EXPECT_EQ(End_Session(c.save), c.save);
        EXPECT_EQ(Get(".res"), c.after);
        EXPECT_FALSE(Exists("_TMP.RES"));
        Position_Free(position);
    }
}

// The FEM result file and the section object file whose copy the read could
// not make (a folder at _03_TMP.RES or _03_TMP.XPR) are not rewritten by the
// session's writers (the FE road's conversion, the line-model export): before,
// they were, and the end without saving left the discarded edit's files. The
// refusal is one line on standard error; once the copy can be made (the
// folder gone) the next write makes it and goes ahead, and the end without
// saving puts the saved position's file back.
TEST_F(PositionFilesTest, InputFileWithoutItsCopyIsNotRewritten)
{
    ASSERT_NE(QImport_Set_Section_Object_File("_03.XPR"), nullptr);
    const std::string reference = Path("Profil.ref");
    ASSERT_TRUE(kxtest::Write_File(reference, "RESULTS 16\nNODES 1\n 1 0 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n"));
    static const char VALUES[] = "VALUES\n.EY_ 0\n.EZ_ 0\n.I11 1\n.I22 1\n.ALF 0\n\n";
    FILE* values = fmemopen(const_cast<char*>(VALUES), sizeof VALUES - 1, "r");
    ASSERT_NE(values, nullptr);
    ASSERT_EQ(FEM_Read_Values_Block(values), 1);
    fclose(values);
    Profile_Record flat{};
    Profile_Clear(&flat);
    flat.kind = PROFILE_PARAMETRIC;
    flat.type = PROFILE_FLAT;
    flat.h = 100;
    flat.t_w = 10;
    struct Case {
        const char* ending;
        const char* backup;
        std::function<int()> write;   // the session's writer of the file: 0 written
    } cases[] = {
        {".res", "_TMP.RES", [&] { return FEM_Convert_Reference(reference.c_str(), File(".res").c_str()); }},
        {".XPR", "_TMP.XPR", [&] { return Profile_Export_Line_Model(nullptr, 5, 100, &flat); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        Reset_Position_Files_State();
        Put_Position();
        Put(c.ending, "gespeichert");
        ASSERT_EQ(mkdir(File(c.backup).c_str(), 0700), 0);
        testing::internal::CaptureStderr();
        ASSERT_EQ(Read_Position_Input(), 0);
        EXPECT_NE(c.write(), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Get(c.ending), "gespeichert");
        EXPECT_NE(said.find(File(c.ending) + " nicht geschrieben, die vorige Datei bleibt: von der vorigen Fassung "
                                             "ist keine Sicherungskopie"),
                  std::string::npos)
            << said;
        // The copy possible again: made before the write, put back at the end.
        ASSERT_EQ(rmdir(File(c.backup).c_str()), 0);
        EXPECT_EQ(c.write(), 0);
        EXPECT_NE(Get(c.ending), "gespeichert");
        EXPECT_EQ(Get(c.backup), "gespeichert");
        EXPECT_EQ(End_Session(0), 0);
        EXPECT_EQ(Get(c.ending), "gespeichert");
        EXPECT_FALSE(Exists(c.backup));
        Position_Free(position);
    }
}

TEST_F(PositionFilesTest, BackupThatCannotBePutBackStays)
{
    Put_Position();
    Put(".XPR", "alt");
    ASSERT_EQ(Read_Position_Input(), 0);
    // the section object file replaced by a directory: the rename over it fails
    ASSERT_EQ(unlink(File(".XPR").c_str()), 0);
    ASSERT_EQ(mkdir(File(".XPR").c_str(), 0700), 0);
    ASSERT_TRUE(kxtest::Write_File(File(".XPR") + "/keep", "x"));
    // not 0: a file not put back is a failure the window tells (Restore_Failure
    // names the file) and ends with its own code
    EXPECT_EQ(End_Session(0), -2);
    EXPECT_NE(std::string(Restore_Failure()).find("ABCD0001_03.XPR ("), std::string::npos) << Restore_Failure();
    EXPECT_EQ(Get("_TMP.XPR"), "alt");   // the only old contents
}

TEST_F(PositionFilesTest, SavingKeepsTheEditedFilesAndDropsTheBackups)
{
    Put_Position();
    Put(".XPR", "alt");
    Put(".EXP", "alt");
    ASSERT_EQ(Read_Position_Input(), 0);
    Put(".XPR", "neu");
    position->combinations[0].N = -2000.0;
    EXPECT_EQ(End_Session(1), 1);
    EXPECT_EQ(Get(".XPR"), "neu");
    EXPECT_FALSE(Exists("_TMP.XPR"));
    EXPECT_FALSE(Exists("_TMP.EXP"));
    Position_Free(position);
    ASSERT_EQ(Read_Position_Input(), 0);
    EXPECT_EQ(position->combinations[0].N, -2000.0);
}

TEST_F(PositionFilesTest, FailedSaveKeepsTheOldFileAndTheBackups)
{
    Put_Position();
    const std::string old = Get(".INP");
    Put(".XPR", "alt");
    ASSERT_EQ(Read_Position_Input(), 0);
    // the position file replaced by a directory: the rename over it fails
    ASSERT_EQ(rename(File(".INP").c_str(), File(".OLD").c_str()), 0);
    ASSERT_EQ(mkdir(File(".INP").c_str(), 0700), 0);
    ASSERT_TRUE(kxtest::Write_File(File(".INP") + "/keep", "x"));
    EXPECT_EQ(End_Session(1), -1);
    EXPECT_EQ(kxtest::Read_All(File(".INP") + "/keep"), "x");
    EXPECT_TRUE(Exists("_TMP.XPR"));
    // no temporary file is left beside it
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.find("_03.INP") != std::string::npos) {
            EXPECT_EQ(name, "ABCD0001_03.INP");
        }
    }
}

TEST_F(PositionFilesTest, UnreadablePositionFile)
{
    Put(".INP", " 5\n kaputt\n");
    Put(".XPR", "Schnitt");
    Set_Batch_Flag(1);
    EXPECT_EQ(Read_Position_Input(), 1);
    EXPECT_EQ(Get("_TMP.XPR"), "Schnitt");   // backups are still taken
    Set_Batch_Flag(0);
    EXPECT_EQ(Read_Position_Input(), 1);
    // interactive: the start values
    Trim_Blanks_In_Place(position->profile.name);
    EXPECT_STREQ(position->profile.name, "HE280A");
}

// The program ends every line of a position file and always writes the
// annex's block after the record. A current-version file that stops inside
// its last line was cut: right after the settings line's last field, inside
// the annex's keyword or inside its name; one without the block (cut after
// the settings line, or the keyword line deleted), with a token after the
// keyword or after the name, or with a line doubled before the block was read
// as "Deutschland" without a word (a file naming "EC-Standardparameter" whose
// keyword line was lost ran with the German annex). Each is refused naming
// the line, the block and the token; the whole file is read.
TEST_F(PositionFilesTest, PositionFileTailAsWrittenOrRefused)
{
    NAD_Set_By_Name(NAD_NAME_STANDARD);
    const std::string annex = NAD_Get_Name();
    ASSERT_EQ(annex, NAD_NAME_STANDARD);
    Put_Position();
    const std::string whole = Get(".INP");
    // The record's last line end, then the annex's block after a blank line.
    const size_t block = whole.find("\n\n\nACTIV_NADNAME\n");
    ASSERT_NE(block, std::string::npos);
    ASSERT_EQ(whole.back(), '\n');
    const size_t settings = whole.rfind('\n', block - 1) + 1;   // the settings line
    const int block_line = (int)std::count(whole.begin(), whole.begin() + (long)block, '\n') + 4;
    const auto line = [](int n) { return "Zeile " + std::to_string(n) + ", Block "; };
    const auto replaced = [&](const std::string& what, const std::string& by) {
        std::string text = whole;
        return text.replace(text.find(what), what.size(), by);
    };
    struct Cut {
        const char* what;
        std::string text;
        std::string refusal;   // "": read
    } cuts[] = {
        {"whole", whole, ""},
        {"right after the settings' last field", whole.substr(0, block),
         "Block Einstellungen: die Datei endet ohne Zeilenende, sie ist abgeschnitten"},
        {"inside the keyword", whole.substr(0, block + 3 + 8),
         "Block Nationaler Anhang: die Datei endet ohne Zeilenende, sie ist abgeschnitten"},
        {"inside the annex's name", whole.substr(0, whole.size() - 4),
         "Block Nationaler Anhang: die Datei endet ohne Zeilenende, sie ist abgeschnitten"},
        {"the record alone, ended", whole.substr(0, block + 1),
         line(block_line - 3) + "Nationaler Anhang: es fehlt der Block ACTIV_NADNAME"},
        {"the keyword line deleted", replaced("ACTIV_NADNAME\n", ""),
         line(block_line) + "Nationaler Anhang: \"«" NAD_NAME_STANDARD "»\" steht, wo der Block ACTIV_NADNAME beginnt"},
        {"a token after the keyword", replaced("ACTIV_NADNAME\n", "ACTIV_NADNAME x\n"),
         line(block_line) + "Nationaler Anhang: \"x\" steht nach ACTIV_NADNAME in seiner Zeile"},
        {"a token after the name", replaced("»\n", "» 7\n"),
         line(block_line + 1) + "Nationaler Anhang: \"7\" steht nach dem Namen des nationalen Anhangs"},
        {"the settings line doubled", whole.substr(0, block + 1) + whole.substr(settings, block + 1 - settings) +
                                          whole.substr(block + 1),
         line(block_line - 2) + "Nationaler Anhang: \"" + whole.substr(settings, whole.find(' ', settings + 1) - settings).substr(1) +
             "\" steht, wo der Block ACTIV_NADNAME beginnt"},
        {"a line after the block", whole + "x\n", line(block_line + 2) + "Nationaler Anhang: \"x\" steht nach dem Block"},
        // an empty name was taken for "Deutschland" without a word
        {"an empty name", replaced("«" NAD_NAME_STANDARD "»", "«»"),
         line(block_line + 1) + "Nationaler Anhang: nach ACTIV_NADNAME steht ein leerer Name in « »"},
        // the block in UTF-8 (« » two bytes each) behind a record in code page
        // 850, as docs/position-file.md says it is read: it was refused
        {"the block in UTF-8 behind a code-page-850 record",
         [&] {
             std::string text = replaced("«" NAD_NAME_STANDARD "»", "\xC2\xAB" NAD_NAME_STANDARD "\xC2\xBB");
             text[text.find("~~~~")] = '\x81';   // code page 850's ü in a text of the record: no UTF-8 file
             return text;
         }(),
         ""},
    };
    Set_Batch_Flag(1);
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.what);
        Put(".INP", c.text);
        NAD_Set_By_Name(NAD_NAME_GERMANY);
        const int r = Read_Position_Input();
        const std::string why = Position_Read_Refusal();
        if (c.refusal.empty()) {
            EXPECT_EQ(r, 0) << why;
            EXPECT_EQ(std::string(NAD_Get_Name()), annex);
            EXPECT_EQ(position->combinations[0].N, -1000.0);
        } else {
            EXPECT_EQ(r, 1);
            EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
        }
        Restore_Backup_Files();
    }
    Set_Batch_Flag(0);
}

TEST_F(PositionFilesTest, TempFilesAndNodeStressFilesAreRemoved)
{
    Alloc_Load_Combinations(position, 3);
    Reset_Results(position);
    for (const char* ending : {"_TMP.XPR", "_TMP.EXP", ".QIN", "_0e.res", "_0p.res",
                               "_1e.res", "_2p.res", "_3e.res"})
        Put(ending, "x");
    // the conversion store lies beside the component files as "_03.GRQ"
    ASSERT_NE(QImport_Set_Store_File("_03.GRQ"), nullptr);
    char store[4096];
    ASSERT_TRUE(QImport_Store_Path(-1, store, sizeof store));
    ASSERT_TRUE(kxtest::Write_File(store, "x"));
    Remove_Temp_Files();
    for (const char* ending : {"_TMP.XPR", "_TMP.EXP", ".QIN", "_0e.res", "_0p.res",
                               "_1e.res", "_2p.res"})
        EXPECT_FALSE(Exists(ending)) << ending;
    EXPECT_FALSE(std::filesystem::exists(store));
    EXPECT_TRUE(Exists("_3e.res"));   // no fourth combination
}

TEST_F(PositionFilesTest, ExportThenImportRestoresTheInputAndTheAnnex)
{
    Position_Set_Defaults(position);
    strcpy(position->combinations[0].name, "Export");
    position->combinations[0].M_y = 5e7;
    position->total_torsion = 1;
    position->print_control.remarks = strdup("Bemerkung");
    NAD_Set_By_Name("Standard");
    const std::string annex = NAD_Get_Name();
    Export_Position_Input();
    const char* path = Export_File_Path();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(std::string(path), Path("TEMP/KX-EC3R7.") + std::to_string(geteuid()) +
                                     "/KX-EC3R7#export.dat");
    const std::string exported = kxtest::Read_All(path);
    EXPECT_NE(exported.find("ACTIV_NADNAME"), std::string::npos);
    struct stat info;
    ASSERT_EQ(stat(Path("TEMP/KX-EC3R7." + std::to_string(geteuid())).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u);

    // An import gives the exported input, prepared; exporting that again gives
    // what the import of the first export reads.
    for (int round = 0; round < 2; round++) {
        Position_Clear(position);
        NAD_Set_By_Name("Deutschland");
        Request_Position_Import();
        Run_Pending_Export_Import();
        EXPECT_EQ(std::string(NAD_Get_Name()), annex);
        EXPECT_STREQ(position->combinations[0].name, "Export");
        EXPECT_EQ(position->combinations[0].M_y, 5e7);
        EXPECT_EQ(position->total_torsion, 1);
        EXPECT_STREQ(position->print_control.remarks, "Bemerkung");
        Request_Position_Export();
        Run_Pending_Export_Import();
    }
    const std::string again = kxtest::Read_All(path);
    Position_Clear(position);
    Import_Position_Input();
    Export_Position_Input();
    EXPECT_EQ(kxtest::Read_All(path), again);
}

TEST_F(PositionFilesTest, FailedOrResetImportKeepsTheUsersInput)
{
    Position_Set_Defaults(position);
    strcpy(position->combinations[0].name, "meins");
    position->combinations[0].N = 123.0;
    const std::string mine = kxapp::Written([&](FILE* f) { Write_Position_Record(f, position); });
    const char* path = Export_File_Path();
    ASSERT_NE(path, nullptr);
    for (const char* text : {" 5\n kaputt\n", " -1\n", ""}) {
        ASSERT_TRUE(kxtest::Write_File(path, text));
        Import_Position_Input();
        EXPECT_EQ(kxapp::Written([&](FILE* f) { Write_Position_Record(f, position); }), mine) << text;
    }
    unsetenv("TEMP");
    Import_Position_Input();
    Export_Position_Input();
    EXPECT_EQ(position->combinations[0].N, 123.0);
}

TEST_F(PositionFilesTest, ExportRefusesAForeignDirectory)
{
    const std::string private_dir = Path("TEMP/KX-EC3R7." + std::to_string(geteuid()));
    ASSERT_EQ(symlink(Path("DATA").c_str(), private_dir.c_str()), 0);
    EXPECT_EQ(Export_File_Path(), nullptr);
    Export_Position_Input();
    EXPECT_FALSE(kxtest::Read_All(Path("DATA/KX-EC3R7#export.dat"), "") != "");
}

// A save reads its file back with the batch run's reader before it replaces
// the old one: a state the reader refuses (the next open would drop it for
// the start values) is not saved, the old file stays byte for byte, no
// temporary file is left, and the refusal names line, field and token. The
// states: f_u below f_y of a user's steel (EN 1993-1-1 Table 3.1: f_u > f_y
// for every grade; the reader refuses the pair) and a trapezoid profile,
// which no check verifies.
// A file in UTF-8 whose texts a substitution makes longer than their fields
// (a 25-letter material label holding 4 €: 33 bytes "EUR"; a 32-character
// combination name of 20 €: 72 bytes) is read, its texts cut at a whole
// letter and named with their fields, in the notes of the list and on
// standard error (Position_Assumption), and in a box when the window opens
// it. The window's save then asks: without a clear yes the file stays as it
// was, the ends of its texts kept; after the yes it is written cut.
TEST_F(PositionFilesTest, TextsCutToTheirFieldsAreSaidAndSavedOnlyAfterAYes)
{
    Position_Set_Defaults(position);
    snprintf(position->material.label, sizeof position->material.label, "Sonderstahl");
    snprintf(position->combinations[0].name, sizeof position->combinations[0].name, "Kombi");
    position->combinations[0].N = -1000.0;
    ASSERT_EQ(Save_Position_Input(), 0);
    Position_Free(position);
    std::string euros;
    for (int i = 0; i < 20; i++) euros += u8"\u20AC";
    std::string text = Text_850_To_UTF8(Get(".INP"));
    text = std::regex_replace(text, std::regex("Sonderstahl~*"), u8"Sonderstahl~\u20AC\u20AC\u20AC\u20AC~geprueft");
    text = std::regex_replace(text, std::regex("Kombi~*"), "Kombi~" + euros + "~Ende!");
    ASSERT_NE(text.find("geprueft"), std::string::npos);
    ASSERT_NE(text.find("Ende!"), std::string::npos);
    Put(".INP", text);

    testing::internal::CaptureStderr();
    ASSERT_EQ(Read_Position_Input(), 0);
    const std::string opened = testing::internal::GetCapturedStderr();
    const char* const label_cut = "Bezeichnung (33 Zeichen in Codepage 850, 25 behalten)";
    const char* const name_cut = "Name der Lastkombination 1 (72 Zeichen in Codepage 850, 45 behalten)";
    // the box of the window, on the console in its character set
    EXPECT_NE(opened.find(u8"Texte gekürzt"), std::string::npos) << opened;
    EXPECT_NE(opened.find(label_cut), std::string::npos) << opened;
    EXPECT_STREQ(position->material.label, "Sonderstahl EUREUREUREUR ");
    EXPECT_EQ(std::string(position->combinations[0].name), "Kombi EUREUREUREUREUREUREUREUREUREUREUREUREUR");
    std::string notes;
    for (int n = 0; const char* note = Position_Assumption(position, n); n++) notes += note;
    EXPECT_NE(notes.find(label_cut), std::string::npos) << notes;
    EXPECT_NE(notes.find(name_cut), std::string::npos) << notes;

    const std::string settings = Path("settings.txt");
    setenv("QUB_SETTINGS", settings.c_str(), 1);
    for (const char* answer : {"", "ConsoleAnswer=nein\n"}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(kxtest::Write_File(settings, answer));
        testing::internal::CaptureStderr();
        EXPECT_EQ(Save_Position_Input(), 1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Get(".INP"), text);
        EXPECT_NE(err.find(u8"Gekürzt speichern?"), std::string::npos) << err;
        EXPECT_NE(err.find("ist nicht gespeichert"), std::string::npos) << err;
    }
    ASSERT_TRUE(kxtest::Write_File(settings, "ConsoleAnswer=ja\n"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Save_Position_Input(), 0);
    testing::internal::GetCapturedStderr();
    unsetenv("QUB_SETTINGS");
    const std::string saved = Get(".INP");
    EXPECT_NE(saved.find("Sonderstahl~EUREUREUREUR~"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("geprueft"), std::string::npos);
    EXPECT_EQ(position->texts_cut[0], 0);
    // the file as saved is read without a cut
    Position_Free(position);
    testing::internal::CaptureStderr();
    ASSERT_EQ(Read_Position_Input(), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(position->texts_cut, "");
}

TEST_F(PositionFilesTest, SaveTheReaderRefusesKeepsTheOldFile)
{
    const struct {
        const char* what;
        std::function<void(Position_Record*)> change;
        const char* named;
    } cases[] = {
        {"f_u below f_y",
         [](Position_Record* p) {
             p->material.user_defined = 1;
             p->material.f_y = p->material.f_y1 = p->material.f_y2 = p->material.f_y3 = 355.0;
             p->material.f_u = p->material.f_u1 = p->material.f_u2 = p->material.f_u3 = 300.0;
         },
         "Zugfestigkeit"},
        {"trapezoid", [](Position_Record* p) { p->profile.type = PROFILE_TRAPEZOID; }, "Trapezprofil"},
        // the annex's block behind the record, which the batch run reads
        // too: an empty name, which it refuses
        {"annex name empty", [](Position_Record*) { NAD_Set_Active_Name(""); }, "steht ein leerer Name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Put_Position();
        const std::string before = Get(".INP");
        ASSERT_EQ(Read_Position_Input(), 0);
        c.change(position);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Save_Position_Input(), 1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Get(".INP"), before);
        EXPECT_NE(std::string(Position_Save_Refusal()).find(c.named), std::string::npos) << Position_Save_Refusal();
        EXPECT_NE(err.find("wird beim Lesen abgelehnt"), std::string::npos) << err;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find(".qubnew"), std::string::npos) << entry.path();
        // the export, which the import reads with the same reader, neither
        testing::internal::CaptureStderr();
        Export_Position_Input();
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find("wird beim Lesen abgelehnt"), std::string::npos) << told;
        EXPECT_EQ(kxtest::Read_All(Export_File_Path(), "<none>"), "<none>");
        Remove_Temp_Files();
        Position_Free(position);
        NAD_Set_Active_Name(NAD_NAME_GERMANY);
    }
}

}  // namespace
