// The program kx-ec3k5 as the environment starts it: the command line, the
// environment, and the batch run "-refresh" that rewrites the print list.
#include "app_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A position file whose other texts are UTF-8 already with the annex's
// quotes « » of code page 850 turned into UTF-8 too, as an editor saves it.
std::string Annex_Quotes_In_UTF8(const std::string& text)
{
    std::string converted;
    for (char b : text)
        converted += b == '\xAE' ? std::string("\xC2\xAB") : b == '\xAF' ? std::string("\xC2\xBB") : std::string(1, b);
    return converted;
}

// The plan file of position 12 of component ABCD0001.
const char PLAN_FILE_12[] = "ABCD00010012.SPF";

class ProgramTest : public kxapp::AppTest {
protected:
    std::string out, err;

    // Runs the program in the component's directory with the fixture's
    // environment less the variables named in unset; returns its exit code.
    int Run(const std::string& arguments, const std::string& unset = "")
    {
        int status = system(Command(arguments, unset).c_str());
        Read_Outputs();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The same with the files the program writes limited to bytes each.
    int Run_Limited(const std::string& arguments, long bytes)
    {
        const std::string command = Command(arguments, "");
        const int code = kxtest::Run_With_File_Size_Limit(bytes, [&] {
            execl("/bin/sh", "sh", "-c", command.c_str(), (char*)nullptr);
            return 127;
        });
        Read_Outputs();
        return code;
    }
    void Read_Outputs()
    {
        out = kxtest::Read_All(Path("out.txt"));
        err = kxtest::Read_All(Path("err.txt"));
    }
    std::string Command(const std::string& arguments, const std::string& unset)
    {
        std::string command = "cd '" + dir + "' && env";
        for (const char* v : {"DATA", "DRAM", "EXEC", "TEMP", "QUB_PRIVAT_DATAPATH"})
            if (unset.find(v) == std::string::npos)
                command += std::string(" ") + v + "='" + getenv(v) + "'";
        command += " QUB_BACKEND=headless ASAN_OPTIONS=detect_leaks=0 '" KX_APP_PROGRAM "' " +
                   arguments + " >'" + Path("out.txt") + "' 2>'" + Path("err.txt") + "'";
        if (!unset.empty()) command = "unset " + unset + "; " + command;
        return command;
    }
    void Prepare(int combinations = 2)
    {
        Position_Set_Defaults(position);
        position->print_control.results_mode = RESULTS_STANDARD;   // the table mode has no echo
        Alloc_Load_Combinations(position, combinations);
        for (int i = 0; i < combinations; i++) {
            snprintf(position->combinations[i].name, LOAD_COMBINATION_NAME_SIZE, "Lk Nr %d", i + 1);
            position->combinations[i].N = -100000.0 * (i + 1);
            position->combinations[i].M_y = 4.0e7;
        }
        ASSERT_EQ(Save_Position_Input(), 0);
        Position_Free(position);
        ASSERT_TRUE(kxtest::Write_File(Path("ABCD_03.TXT"), "12:Stütze A\n"));
    }
    std::string Print_List() { return kxtest::Read_All(File(".VAV"), "<none>"); }
};

// An incomplete command line ran nothing: the usage goes to standard error,
// its first line the system's usage text under the program's name (not the
// path it was started by), then one line for each argument and for -refresh,
// the environment the run needs and the window's variables; exit code 2.
TEST_F(ProgramTest, IncompleteCommandLinePrintsTheUsageAndFails)
{
    for (const char* arguments : {"ABCD0001 7 3", ""}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(Run(arguments), 2);
        EXPECT_EQ(out, "");
        EXPECT_EQ(err.substr(0, err.find('\n') + 1),
                  "Aufruf: kx-ec3k5 Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]\n");
        for (const char* line : {"\n  Bauteilkennung ", "\n  Icon-Id ", "\n  File-Id ", "\n  Pos-Id ",
                                 "\n  -refresh "})
            EXPECT_NE(err.find(line), std::string::npos) << line;
        for (const char* variable : {"EXEC", "DATA", "DRAM", "TEMP", "QUB_PRIVAT_DATAPATH", "QUB_BACKEND",
                                     "DISPLAY", "QUB_SCREEN", "QUB_EVENT_SCRIPT"})
            EXPECT_NE(err.find(variable), std::string::npos) << variable;
    }
}

TEST_F(ProgramTest, BatchRunWritesTheHeadAndTheInputEcho)
{
    Prepare();
    ASSERT_EQ(mkdir(Path("EXEC/KX-EC3K5").c_str(), 0700), 0);
    ASSERT_TRUE(kxtest::Write_File(Path("EXEC/KX-EC3K5/VERSION"), "KX-EC3K5 Version 1.0\n"));
    ASSERT_TRUE(kxtest::Write_File(File(".XPR"), "Schnitt"));
    EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 1) << err;
    const std::string vav = Print_List();
    EXPECT_NE(vav.find("#CONTENTS\n POS. 12: Stütze A\n"), std::string::npos) << vav;
    EXPECT_NE(vav.find(" ╬SKX-EC3R7 Version 1.0\n"), std::string::npos);
    EXPECT_NE(vav.find("Eingabeprotokoll"), std::string::npos);
    EXPECT_NE(vav.find("Lk 2: ╬t"), std::string::npos);
    EXPECT_NE(vav.find("Lk Nr 2"), std::string::npos);
    EXPECT_NE(vav.find("N╬\\Ed╬r = -200.00 kN"), std::string::npos);
    // the backups of the run are gone, the section object file stays
    EXPECT_FALSE(Exists("_TMP.XPR"));
    EXPECT_EQ(kxtest::Read_All(File(".XPR")), "Schnitt");
    EXPECT_EQ(err, "");
}

// A title and a combination's name typed with characters the print font
// draws as signs of its own (ê the arrow, ú Delta, ë per mille, î the bar
// diameter) print as their nearest plain letters; ü as typed. So in every
// place they reach: the contents entry (the page head), the combination's
// heading and input echo, the row of the result table, and the plan file's
// title line.
TEST_F(ProgramTest, BatchRunPrintsTheTitleAndTheCombinationNameAsTyped)
{
    const struct {
        int         mode;
        const char* row;   // the combination's name as its line shows it
    } cases[] = {
        {RESULTS_STANDARD, ": ╬t╬{C 1 110 110 110}Fenetre u e i"},
        {RESULTS_TABLE, "  Fenetre u e i\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Position_Set_Defaults(position);
        position->print_control.results_mode = c.mode;
        Alloc_Load_Combinations(position, 1);
        snprintf(position->combinations[0].name, LOAD_COMBINATION_NAME_SIZE, "Fenêtre ú ë î");
        position->combinations[0].N = -100000.0;
        position->combinations[0].M_y = 4.0e7;
        ASSERT_EQ(Save_Position_Input(), 0);
        Position_Free(position);
        ASSERT_TRUE(kxtest::Write_File(Path("ABCD_03.TXT"), "12:Poutre fenêtre, Stütze\n"));
        remove(Path(PLAN_FILE_12).c_str());
        EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 1) << err;
        const std::string vav = Print_List();
        EXPECT_NE(vav.find("#CONTENTS\n POS. 12: Poutre fenetre, Stütze\n"), std::string::npos) << vav;
        EXPECT_NE(vav.find(c.row), std::string::npos) << vav;
        EXPECT_EQ(vav.find("Fenêtre"), std::string::npos);
        EXPECT_EQ(vav.find("fenêtre"), std::string::npos);
        const std::vector<std::string> plan = kxtest::Lines(kxtest::Read_All(Path(PLAN_FILE_12)));
        ASSERT_GE(plan.size(), 2u);
        EXPECT_EQ(plan[1], "12: Poutre fenetre, Stütze");
    }
}

// Every text a user types, in every place the print list or the plan file
// prints it, in the lines of up to four combinations and in the table of more
// (LINE_FORM_LIMIT), in every results mode: the title and number, the
// combination names, the material label, the remarks and a user's annex
// name, each holding letters CP850 has but the print font draws as signs of
// its own (ê the arrow, ú Delta, ý infinity; ã mu, Ê psi, ð omega, Ó alpha,
// Í tau: the font's table of signs, viewer_text), print as their nearest
// letters and never raw. The table of the input protocol printed the names
// raw ("fen⇒tre Δltimo ∞∞"), and the annex tables the annex name.
TEST_F(ProgramTest, EveryTypedTextPrintsAsTypedInEveryPlaceLineAndTableForm)
{
    const char* const RAW[] = {"fenêtre", "último", "ýý", "ãÊ", "ÓÍ"};
    std::string annex = kxtest::Read_All(Path("DATA/NAD/Standard.NAD"));
    const std::string header = " 19 \xAE" "EC-Standard\xAF 0";
    ASSERT_NE(annex.find(header), std::string::npos);
    annex.replace(annex.find(header), header.size(), " 31 \xAE" "Anhang ãÊ ýý\xAF 0");
    mkdir(Path("DRAM/NADS").c_str(), 0700);
    ASSERT_TRUE(kxtest::Write_File(Path("DRAM/NADS/1.NAD"), annex));
    for (int count : {2, 5}) {
        for (int mode = RESULTS_MINIMAL; mode <= RESULTS_GOVERNING; mode++) {
            SCOPED_TRACE(std::to_string(count) + " combinations, results mode " + std::to_string(mode));
            Prepare(count);
            ASSERT_EQ(Read_Position_Input(), 0);
            position->print_control.results_mode = mode;
            position->print_control.nad_parameters = 1;
            for (int i = 0; i < count; i++)
                snprintf(position->combinations[i].name, LOAD_COMBINATION_NAME_SIZE, "Lk%d fenêtre último ýý", i + 1);
            snprintf(position->material.label, MATERIAL_LABEL_SIZE, "%-24s", "Mat ãÊ ð ÓÍ");
            char remarks[] = "Vor fenêtre último ýý";
            Print_Control_Record typed = position->print_control;
            typed.remarks = remarks;
            Print_Control_Copy(&typed, &position->print_control);
            ASSERT_EQ(Save_Position_Input(), 0);
            Position_Free(position);
            std::string text = kxtest::Read_All(File(".INP"));
            const std::string germany = "\xAE" "Deutschland\xAF";
            ASSERT_NE(text.find(germany), std::string::npos);
            text.replace(text.find(germany), germany.size(), "\xAE" "Anhang ãÊ ýý\xAF");
            ASSERT_TRUE(kxtest::Write_File(File(".INP"), text));
            ASSERT_TRUE(kxtest::Write_File(Path("ABCD_03.TXT"), "P\nNr ý\nTitel fenêtre último ýý\n"));
            remove(Path(PLAN_FILE_12).c_str());
            EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 1) << err;
            const std::string vav = Print_List();
            const std::string plan = kxtest::Read_All(Path(PLAN_FILE_12));
            for (const char* raw : RAW) {
                EXPECT_EQ(vav.find(raw), std::string::npos) << raw << "\n" << vav;
                EXPECT_EQ(plan.find(raw), std::string::npos) << raw << "\n" << plan;
            }
            EXPECT_NE(vav.find("#CONTENTS\n POS. Nr y: Titel fenetre ultimo yy\n"), std::string::npos) << vav;
            EXPECT_NE(plan.find("Nr y: Titel fenetre ultimo yy"), std::string::npos) << plan;
            EXPECT_NE(vav.find("Anhang aE yy"), std::string::npos);   // the heading and the annex tables
            EXPECT_NE(vav.find("Mat aE d OI"), std::string::npos);
            EXPECT_NE(vav.find("Vor fenetre ultimo yy"), std::string::npos);
            // Every combination's name in the echo of the input protocol, the
            // lines or the table, and in the results table of mode 3.
            for (int i = 0; i < count; i++) {
                const std::string name = "Lk" + std::to_string(i + 1) + " fenetre ultimo yy";
                EXPECT_NE(vav.find(name), std::string::npos) << name;
            }
        }
    }
}

// Every text a user types reaches the print list through the one writer of
// typed text: in each, ê (0x88, which the print font draws as an arrow) prints
// as e and the escape byte ╬ (0xCE) as "+", so that "╬H" typed in a text
// neither opens a heading nor "╬\\" a subscript running to the paragraph's
// end. The remarks went out raw ("fen⇒tre", and the typed escape taken).
TEST_F(ProgramTest, EveryTypedTextPrintsAsTypedAndNeverAsAnEscape)
{
    Position_Set_Defaults(position);
    position->print_control.results_mode = RESULTS_STANDARD;
    Alloc_Load_Combinations(position, 1);
    snprintf(position->combinations[0].name, LOAD_COMBINATION_NAME_SIZE, "Lk╬Hfenêtre");
    position->combinations[0].N = -100000.0;
    position->combinations[0].M_y = 4.0e7;
    snprintf(position->material.label, MATERIAL_LABEL_SIZE, "%-24s", "Mat╬\\fenêtre");
    char remarks[] = "Vor╬Hfenêtre\nzweite╬Bfenêtre";
    Print_Control_Record typed = position->print_control;
    typed.remarks = remarks;
    Print_Control_Copy(&typed, &position->print_control);
    ASSERT_EQ(Save_Position_Input(), 0);
    Position_Free(position);
    ASSERT_TRUE(kxtest::Write_File(Path("ABCD_03.TXT"), "12:Pos╬Sfenêtre\n"));
    EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 1) << err;
    const std::string vav = Print_List();
    const struct {
        const char* what;
        const char* printed;
        const char* raw;
    } cases[] = {
        {"title", "Pos+Sfenetre", "Pos╬S"},
        {"combination name", "Lk+Hfenetre", "Lk╬H"},
        {"material label", "Mat+\\fenetre", "Mat╬\\"},
        {"remarks", "Vor+Hfenetre", "Vor╬H"},
        {"remarks, second line", "zweite+Bfenetre", "zweite╬B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(vav.find(c.printed), std::string::npos) << vav;
        EXPECT_EQ(vav.find(c.raw), std::string::npos);
    }
    EXPECT_EQ(vav.find("fenêtre"), std::string::npos);
}

// A combination whose forces all lie below the negligible limits gets no
// check; its echo among the combinations says so, in the lines of a few
// combinations and in the table of more than four, instead of leaving it out
// (its line was simply missing, and Lk 2 of three vanished from the echo).
TEST_F(ProgramTest, CombinationWithoutForcesIsSaidInTheEcho)
{
    const struct {
        int         count;
        const char* head;   // where combination 2's line of the echo begins
    } cases[] = {
        {3, "Lk 2: ╬t"},
        {6, "\n 2    "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Prepare(c.count);
        ASSERT_EQ(Read_Position_Input(), 0);
        position->combinations[1].N = position->combinations[1].M_y = 0.0;
        ASSERT_EQ(Save_Position_Input(), 0);
        Position_Free(position);
        EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 1) << err;
        const std::string vav = Print_List();
        const size_t head = vav.find(c.head), result = vav.find("Endergebnis");
        ASSERT_NE(head, std::string::npos) << vav;
        const size_t said =
            vav.find("ohne Belastung (Schnittgrößen unter den Grenzen vernachlässigbarer Kräfte)", head);
        EXPECT_LT(said, head + 80) << vav.substr(head, 200);
        EXPECT_LT(said, result);
    }
}

// The final result and its verdict are one block at a page break: a reserve
// stands before the heading "Endergebnis" that holds every text line up to the
// verdict (the viewer breaks the page when less is left), at 0.5 cm a line.
TEST_F(ProgramTest, BatchRunReservesTheFinalResultWithItsVerdict)
{
    Prepare();
    EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 1) << err;
    const std::string vav = Print_List();
    const size_t heading = vav.find("Endergebnis");
    ASSERT_NE(heading, std::string::npos);
    const size_t verdict = vav.find("Nachweis", heading);
    ASSERT_NE(verdict, std::string::npos);
    // the largest reserve among the records directly before the heading
    double asked = 0.0;
    const size_t previous_block = vav.rfind("#END_OF_TEXT", heading);
    ASSERT_NE(previous_block, std::string::npos);
    for (size_t at = vav.find("@OLI RESERVE ", previous_block); at < heading;
         at = vav.find("@OLI RESERVE ", at + 1))
        asked = std::max(asked, atof(vav.c_str() + at + 13));
    int lines = 0;
    for (size_t at = vav.find("\n ", heading); at < verdict; at = vav.find("\n ", at + 1)) lines++;
    EXPECT_GE(asked, 0.5 * (lines + 1)) << vav.substr(previous_block, verdict - previous_block + 40);
    EXPECT_GT(asked, 3.0);
}

TEST_F(ProgramTest, BatchRunOfEveryVersionOfTheExample)
{
    // the shipped example position
    const std::string example = kxtest::Read_All(kxapp::Source_File("examples/kx-ec3k5/ABCD0001_03.INP"),
                                                 "<none>");
    ASSERT_NE(example, "<none>");
    ASSERT_TRUE(kxtest::Write_File(File(".INP"), example));
    ASSERT_TRUE(kxtest::Write_File(Path("ABCD_03.TXT"),
                                   kxtest::Read_All(kxapp::Source_File("examples/kx-ec3k5/ABCD_03.TXT"))));
    EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 1) << err;
    EXPECT_NE(Print_List().find("#CONTENTS"), std::string::npos);
    EXPECT_NE(Print_List().find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n4.5\n"), std::string::npos);
    // the same position stored in each older record version, its annex block behind it
    FILE* f = kxapp::Text_Stream(example);
    ASSERT_EQ(Read_Position_Record(f, position), 0);
    const std::string annex = example.substr((size_t)ftell(f));
    fclose(f);
    for (int version = 0; version < POSITION_VERSION; version++) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(kxtest::Write_File(File(".INP"),
                                       kxapp::Position_File_Of_Version(position, version) + annex));
        EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 1) << err;
        EXPECT_EQ(err, "");
        EXPECT_NE(Print_List().find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n4.5\n"), std::string::npos);
    }
}

TEST_F(ProgramTest, UnreadablePositionFileEndsTheBatchRunWithAFailure)
{
    ASSERT_TRUE(kxtest::Write_File(File(".INP"), " 5\n unlesbar\n"));
    EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 2);
    EXPECT_NE(err.find("kann nicht gelesen werden"), std::string::npos) << err;
    EXPECT_FALSE(Exists(".VAV"));
    ASSERT_TRUE(kxtest::Write_File(File(".INP"), " 9\n"));   // newer than the program
    EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 2);
}

// Wrong calls and set-ups: each ends with exit code 2 (README.md: bad usage)
// after one line on standard error that begins with the program's name and
// names what is wrong, and writes nothing. The file id names the files
// "_NN" (two digits), the position id the plan file (four digits).
TEST_F(ProgramTest, WrongCallsEndWithOneLineAndExitCodeTwo)
{
    Prepare();
    struct Case {
        std::string arguments;
        const char* unset;
        std::string words;
    } cases[] = {
        {"ABCD0001 7 3 12 -refresh", "EXEC", "EXEC"},
        {"ABCD0001 7 3 12 -refresh", "QUB_PRIVAT_DATAPATH", "QUB_PRIVAT_DATAPATH"},
        // The line names the argument with the token typed, so that the
        // user sees which of the four was taken for it (before: "die
        // File-Id ist keine ganze Zahl von 0 bis 99" for "ABCD0001 0 123 7").
        {"ABCD0001 7 x 12 -refresh", "", "die File-Id \"x\" ist keine ganze Zahl von 0 bis 99"},
        {"ABCD0001 7 3x 12 -refresh", "", "die File-Id \"3x\" ist"},
        {"ABCD0001 7 100 12 -refresh", "", "die File-Id \"100\" ist"},
        {"ABCD0001 0 123 7 -refresh", "", "die File-Id \"123\" ist keine ganze Zahl von 0 bis 99"},
        {"ABCD0001 7 -1 12 -refresh", "", "die File-Id \"-1\" ist"},
        {"ABCD0001 x 3 12 -refresh", "", "die Icon-Id \"x\" ist keine ganze Zahl"},
        {"ABCD0001 7 3 99999 -refresh", "", "die Pos-Id \"99999\" ist keine ganze Zahl von 0 bis 9999"},
        {"ABCD0001 7 3 -5 -refresh", "", "die Pos-Id \"-5\" ist"},
        {"ABCD0001 7 3 12.5 -refresh", "", "die Pos-Id \"12.5\" ist"},
        {std::string(36, 'A') + " 7 3 12 -refresh", "", "die Bauteilkennung \"" + std::string(36, 'A') + "\" hat nicht 1 bis 31 Zeichen"},
        {"ABCD0001 7 3 12 -refreshX", "", "\"-refreshX\""},
        // "-refresh" is compared with its case
        {"ABCD0001 7 3 12 -Refresh", "", "\"-Refresh\""},
        {"ABCD0001 7 3 12 -refresh weiter", "", "\"weiter\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments + " without " + c.unset);
        EXPECT_EQ(Run(c.arguments, c.unset), 2);
        const std::vector<std::string> lines = kxtest::Lines(err);
        ASSERT_EQ(lines.size(), 1u) << err;
        EXPECT_EQ(lines[0].rfind("kx-ec3k5: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.words), std::string::npos) << lines[0];
        EXPECT_EQ(out, "");
        EXPECT_FALSE(Exists(".VAV"));
    }
}

// A results mode outside 0 to 5 in the print control of the position file is
// refused like any field no check can use: one line naming it, exit code 2.
TEST_F(ProgramTest, ResultsModeOutOfRangeIsRefused)
{
    Position_Set_Defaults(position);
    Alloc_Load_Combinations(position, 1);
    position->combinations[0].N = -100000.0;
    position->print_control.results_mode = 9;
    // Written by the record's writer: the window's save reads its file back
    // and refuses a results mode its reader refuses.
    FILE* f = fopen(File(".INP").c_str(), "w");
    ASSERT_NE(f, nullptr);
    const bool written = Write_Position_Record(f, position) == 0 && fputs(kxapp::ANNEX_BLOCK, f) >= 0;
    fclose(f);
    ASSERT_TRUE(written);
    Position_Free(position);
    ASSERT_TRUE(kxtest::Write_File(Path("ABCD_03.TXT"), "12:Stütze A\n"));
    EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 2);
    const std::vector<std::string> lines = kxtest::Lines(err);
    ASSERT_EQ(lines.size(), 1u) << err;
    EXPECT_NE(lines[0].find("Ergebnisumfang 9"), std::string::npos) << lines[0];
    EXPECT_FALSE(Exists(".VAV"));
}

// The shipped example 03 (its print control asks for the picture, so the run
// writes the plan file ABCD00010012.SPF beside the print list).
static const char EXAMPLE_03[] = "examples/kx-ec3k5/ABCD0001_03.INP";
static const char PLAN_FILE[] = "ABCD00010012.SPF";
// Example 04: plastic check of an IPE 300 with its picture, no node stress files.
static const char EXAMPLE_04[] = "examples/kx-ec3k5/ABCD0001_04.INP";

// A symbolic link named like an output is replaced by the output; what it
// pointed to stays as it was, and the user is told so, one line a link
// naming it, its target and where the new file went (README: "a symbolic
// link named like an output is replaced, not followed ... and said").
// Before, the link went without a word.
TEST_F(ProgramTest, BatchRunReplacesLinksAtItsOutputsAndLeavesTheirTargets)
{
    ASSERT_TRUE(kxtest::Write_File(File(".INP"), kxtest::Read_All(kxapp::Source_File(EXAMPLE_03))));
    ASSERT_TRUE(kxtest::Write_File(Path("ABCD_03.TXT"), kxtest::Read_All(kxapp::Source_File("examples/kx-ec3k5/ABCD_03.TXT"))));
    for (const std::string& name : {std::string("ABCD0001_03.VAV"), std::string(PLAN_FILE)}) {
        ASSERT_TRUE(kxtest::Write_File(Path("victim-" + name), "not the program's"));
        ASSERT_EQ(symlink(Path("victim-" + name).c_str(), Path(name).c_str()), 0);
    }
    EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 1) << err;
    EXPECT_EQ(kxtest::Lines(err).size(), 2u) << err;
    for (const std::string& name : {std::string("ABCD0001_03.VAV"), std::string(PLAN_FILE)}) {
        SCOPED_TRACE(name);
        EXPECT_NE(err.find(u8" war eine symbolische Verknüpfung auf " + Path("victim-" + name) +
                           u8": die neue Datei steht jetzt unter "),
                  std::string::npos) << err;
        EXPECT_TRUE(kxtest::Is_Regular_File(Path(name)));
        EXPECT_EQ(kxtest::Read_All(Path("victim-" + name)), "not the program's");
    }
    EXPECT_NE(Print_List().find("#CONTENTS"), std::string::npos);
    EXPECT_NE(kxtest::Read_All(Path(PLAN_FILE)).find("*EOI"), std::string::npos);
}

// A run that cannot write its outputs whole (a file size limit of 8 KB stands
// for a full disk; example 04 writes a print list and a plan file of some
// 22 KB each) keeps the previous print list and plan file byte for byte, says
// so in one line naming both files and the reason, and ends with exit code 2
// (README.md: the print list could not be written).
TEST_F(ProgramTest, FailedWriteKeepsThePreviousPrintList)
{
    ASSERT_TRUE(kxtest::Write_File(File(".INP"), kxtest::Read_All(kxapp::Source_File(EXAMPLE_04))));
    ASSERT_TRUE(kxtest::Write_File(Path("ABCD_03.TXT"), "12:Riegel\n"));
    ASSERT_EQ(Run("ABCD0001 7 3 12 -refresh"), 1) << err;
    const std::string previous = Print_List(), previous_plan = kxtest::Read_All(Path(PLAN_FILE));
    ASSERT_GT(previous.size(), 8192u);
    ASSERT_GT(previous_plan.size(), 8192u);
    const std::vector<std::string> names = kxtest::Directory_Names(dir);
    EXPECT_EQ(Run_Limited("ABCD0001 7 3 12 -refresh", 8192), 2);
    EXPECT_TRUE(Print_List() == previous) << "the previous print list is kept byte for byte";
    EXPECT_TRUE(kxtest::Read_All(Path(PLAN_FILE)) == previous_plan) << "so is the plan file";
    const std::vector<std::string> lines = kxtest::Lines(err);
    ASSERT_EQ(lines.size(), 1u) << err;
    EXPECT_NE(lines[0].find("ABCD0001_03.VAV"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(std::string("; ebenso Plandatei: ")), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(PLAN_FILE), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(u8"Datei zu groß"), std::string::npos) << lines[0];
    EXPECT_EQ(kxtest::Directory_Names(dir), names) << "no temporary file is left behind";
}

// A batch run without its position file has nothing to verify: it ends with
// one line on standard error naming the file and writes no print list; the
// title file is not looked at (its missing one was a second line before).
TEST_F(ProgramTest, MissingPositionFileWritesNoPrintList)
{
    for (bool title : {true, false}) {
        SCOPED_TRACE(title ? "with its title file" : "without a title file");
        if (title) ASSERT_TRUE(kxtest::Write_File(Path("ABCD_03.TXT"), "Kopf\n\nDach\n"));
        else std::remove(Path("ABCD_03.TXT").c_str());
        EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 2) << err;
        EXPECT_EQ(err, std::string("kx-ec3k5: die Positionsdatei ABCD0001_03.INP") +
                           " kann nicht gelesen werden: Datei oder Verzeichnis nicht vorhanden\n");
        EXPECT_EQ(Print_List(), "<none>");
    }
}

TEST_F(ProgramTest, TitleWithoutNumberIsTheContentsLine)
{
    Prepare();
    ASSERT_TRUE(kxtest::Write_File(Path("ABCD_03.TXT"), "Kopf\n\nDach\n"));
    EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 1) << err;
    EXPECT_NE(Print_List().find("#CONTENTS\n Dach\n"), std::string::npos) << Print_List();
}

// The title file as a Linux editor writes it (UTF-8) gives the same head as
// the environment's code page 850 file; characters code page 850 lacks
// become their nearest letters (ł as l, € as EUR) with a line on standard error; a file that is neither (UTF-16,
// with its NUL bytes) and a missing one are named in one line each; the
// run goes on (exit code 1).
TEST_F(ProgramTest, TitleFileEncodings)
{
    Prepare();
    struct Case {
        std::string title_file;
        const char* contents_line;   // of the print list, code page 850
        const char* says;            // on standard error, "" for nothing
    } cases[] = {
        {"Projekt\n12\nSt\xC3\xBCtze A, Au\xC3\x9F" "enwand\n", " POS. 12: St\x81tze A, Au\xE1" "enwand", ""},
        {"Projekt\n12\nSt\x81tze A\n", " POS. 12: St\x81tze A", ""},
        // a byte-order mark before the text is no character: no line
        {"\xEF\xBB\xBFProjekt\n12\nSt\xC3\xBCtze A\n", " POS. 12: St\x81tze A", ""},
        {"Projekt\n12\nTr\xC3\xA4ger 5 \xE2\x82\xAC\n", " POS. 12: Tr\x84ger 5 EUR", "1 Zeichen ohne Entsprechung"},
        {"Projekt\n12\nS\xC5\x82up \xC5\x81\xC3\xB3" "d\xC5\xBA\n", " POS. 12: Slup L\xA2" "dz", "3 Zeichen ohne Entsprechung"},
        {std::string("P\0r\0\n\0" "1\0" "2\0\n\0", 12), "", "weder UTF-8 noch Codepage 850"},
        {"", "", "nicht lesbar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        remove(Path("ABCD_03.TXT").c_str());
        if (!c.title_file.empty()) {
            ASSERT_TRUE(kxtest::Write_File(Path("ABCD_03.TXT"), c.title_file));
        }
        EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 1) << err;
        if (c.contents_line[0]) {
            EXPECT_NE(Print_List().find(std::string("#CONTENTS\n") + c.contents_line + "\n"), std::string::npos);
        }
        const std::vector<std::string> lines = kxtest::Lines(err);
        if (!c.says[0]) {
            EXPECT_EQ(err, "");
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << err;
        EXPECT_EQ(lines[0].rfind("kx-ec3k5: Titeldatei ABCD_03.TXT", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    }
}

// The position file as a Linux editor saves it (UTF-8, « and » two bytes
// each) reads as the environment's code page 850 file: the annex it names is
// the annex whose values are used (gamma_M0 = 1.05 as the annex file written
// here holds it; "Deutschland" has 1.0, DIN EN 1993-1-1/NA, NDP 6.1(1)), and
// the combination names print as written (ü is 0x81 in code page 850). A name
// the program does not list gives "Deutschland", said on standard error and
// in the print list's notes and final result; a character code page 850 lacks
// (the euro sign, ł) reads as its nearest letters (EUR, l) with one line on
// standard error and a note in the notes and the final result, for a save
// writes them so.
TEST_F(ProgramTest, PositionFileInUtf8ReadsAsInCodePage850)
{
    Prepare();
    std::string annex = kxtest::Read_All(Path("DATA/NAD/Standard.NAD"));
    const auto swap = [](std::string& text, const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return at != std::string::npos;
    };
    ASSERT_TRUE(swap(annex, " 19 \xAE" "EC-Standard\xAF 0", " 31 \xAE\x99sterreich\xAF 0"));
    ASSERT_TRUE(swap(annex, "\n 4 1.000000 1.000000 1.250000", "\n 4 1.050000 1.000000 1.250000"));
    mkdir(Path("DRAM/NADS").c_str(), 0700);   // the fixture may have made it
    ASSERT_TRUE(kxtest::Write_File(Path("DRAM/NADS/1.NAD"), annex));
    const std::string saved = kxtest::Read_All(File(".INP"));
    for (unsigned char c : saved) ASSERT_TRUE(c < 0x80 || c == 0xAE || c == 0xAF) << (int)c;
    const struct {
        const char* what;
        bool utf8;
        const char* annex;        // as the file holds it, between « and »
        const char* name;         // of combination 1, blanks as '~'
        const char* printed;      // the name in the print list, code page 850
        const char* gamma_m0;     // in the print list
        const char* says;         // on standard error, "" for nothing
        const char* noted;        // in the notes, "" for nothing
        bool        final_too;    // the note stands in the final result too
    } cases[] = {
        {"code page 850", false, "\x99sterreich", "St\x81tze~1", "St\x81tze 1", "M0╬r = 1.05", "", "", false},
        {"UTF-8", true, "\xC3\x96sterreich", "St\xC3\xBCtze~1", "St\x81tze 1", "M0╬r = 1.05", "", "", false},
        {"UTF-8, euro sign", true, "\xC3\x96sterreich", "St\xC3\xBCtze~\xE2\x82\xAC", "St\x81tze EUR",
         "M0╬r = 1.05", "1 Zeichen ohne Entsprechung in Codepage 850",
         "Positionsdatei: 1 Zeichen ohne Entsprechung in Codepage 850 oder in der Druckschrift, als ihr nächstes "
         "Zeichen gedruckt",
         false},
        {"UTF-8, Polish letters", true, "\xC3\x96sterreich", "S\xC5\x82up~\xC5\x81\xC3\xB3" "d\xC5\xBA", "Slup L\xA2" "dz",
         "M0╬r = 1.05", "3 Zeichen ohne Entsprechung in Codepage 850",
         "Positionsdatei: 3 Zeichen ohne Entsprechung in Codepage 850 oder in der Druckschrift, als ihr nächstes "
         "Zeichen gedruckt",
         false},
        {"UTF-8, not listed", true, "Schweiz", "St\xC3\xBCtze~1", "St\x81tze 1", "M0╬r = 1.00",
         "Anhang \"Schweiz\" nicht gefunden; es gilt \"Deutschland\"",
         "Nationaler Anhang \"Schweiz\" der Positionsdatei nicht gefunden (keine Anhangsdatei in DRAM/NADS trägt diesen Namen), \"Deutschland\" angenommen", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = saved;
        ASSERT_TRUE(swap(text, "Lk~Nr~1~", std::string(c.name) + "~"));
        ASSERT_TRUE(swap(text, "\xAE" "Deutschland\xAF", std::string("\xAE") + c.annex + "\xAF"));
        if (c.utf8) text = Annex_Quotes_In_UTF8(text);
        ASSERT_TRUE(kxtest::Write_File(File(".INP"), text));
        EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 1) << err;
        const std::string vav = Print_List();
        EXPECT_NE(vav.find(c.printed), std::string::npos) << vav;
        EXPECT_NE(vav.find(c.gamma_m0), std::string::npos);
        if (c.says[0])
            EXPECT_NE(err.find(c.says), std::string::npos) << err;
        else
            EXPECT_EQ(err, "");
        if (!c.noted[0]) {
            EXPECT_EQ(vav.find("angenommen"), std::string::npos);
            continue;
        }
        const size_t note = vav.find(c.noted), final_result = vav.find("Endergebnis");
        ASSERT_NE(note, std::string::npos);
        ASSERT_NE(final_result, std::string::npos);
        EXPECT_LT(note, final_result);   // in the notes
        if (c.final_too) {
            EXPECT_NE(vav.find(c.noted, final_result), std::string::npos);   // and in the final result
        }
    }
}

// Every letter that prints as another is counted and said once for each
// file it came from, in one line on standard error and in the notes of the
// list, in one wording: letters CP850 lacks (ř, ł of a file in UTF-8, read
// as r, l) and letters CP850 holds that the print font draws as signs of its
// own (ý infinity, ê the arrow; printed y, e). A title "Uzavřený" counted ř
// alone and only on standard error, a title of ý alone said nothing, and a
// position file in UTF-8 was said in two lines worded twice.
TEST_F(ProgramTest, LettersThatPrintAsOthersAreSaidOnceForEachFile)
{
    Prepare();
    const std::string saved = kxtest::Read_All(File(".INP"));
    const struct {
        const char* what;
        const char* name;          // of combination 1 as the file holds it
        bool        utf8;          // the position file
        const char* title_file;
        int         position_letters, title_letters;   // 0: no line
    } cases[] = {
        {"title in UTF-8, name in CP850", "Lk~ý", false, "Projekt\n12\nUzav\xC5\x99" "en\xC3\xBD\n", 1, 2},
        {"title of ý alone", "Lk~1", false, "Projekt\n12\nDach ý\n", 0, 1},
        {"position file in UTF-8", "S\xC5\x82up~\xC3\xAA", true, "12:Dach\n", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = saved;
        const size_t at = text.find("Lk~Nr~1~");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, strlen("Lk~Nr~1~"), std::string(c.name) + "~");
        if (c.utf8) text = Annex_Quotes_In_UTF8(text);
        ASSERT_TRUE(kxtest::Write_File(File(".INP"), text));
        ASSERT_TRUE(kxtest::Write_File(Path("ABCD_03.TXT"), c.title_file));
        EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 1) << err;
        const std::vector<std::string> lines = kxtest::Lines(err);
        const std::string vav = Print_List();
        const size_t final_result = vav.find("Endergebnis");
        ASSERT_NE(final_result, std::string::npos);
        EXPECT_EQ(lines.size(), (size_t)(c.position_letters > 0) + (c.title_letters > 0)) << err;
        const struct { int count; const char* said; const char* noted; } files[] = {
            {c.position_letters, "kx-ec3k5: Positionsdatei ", "Positionsdatei: "},
            {c.title_letters, "kx-ec3k5: Titeldatei ABCD_03.TXT: ", "Titeldatei ABCD_03.TXT: "},
        };
        for (const auto& f : files) {
            const std::string fact = std::to_string(f.count) +
                                     " Zeichen ohne Entsprechung in Codepage 850 oder in der Druckschrift, als ihr "
                                     "nächstes Zeichen gedruckt (der Buchstabe ohne sein Zeichen)";
            const size_t noted = vav.find(f.noted + fact);
            if (f.count == 0) {
                EXPECT_EQ(vav.find(f.noted), std::string::npos);
                continue;
            }
            EXPECT_LT(noted, final_result) << vav;
            // standard error is UTF-8: its line is matched on the ASCII part
            const std::string count = ": " + std::to_string(f.count) + " Zeichen ohne Entsprechung in Codepage 850";
            int said = 0;
            for (const std::string& line : lines) said += line.rfind(f.said, 0) == 0 && line.find(count) != std::string::npos;
            EXPECT_EQ(said, 1) << err;
        }
        EXPECT_EQ(vav.find("ý"), std::string::npos);
    }
}

// A position file in UTF-8 whose combination name holds letters code page
// 850 lacks (Polish ł, ź): the window says so in a box on opening, before
// anything can be saved, and a save writes the nearest letters the window
// showed (l, z), never '?' (a save without an edit turned "Słup" into "S?up").
TEST_F(ProgramTest, WindowOpeningAPositionWithLettersOutsideCodePage850SaysSoAndSavesTheNearest)
{
    Prepare(1);
    std::string text = kxtest::Read_All(File(".INP"));
    const size_t name = text.find("Lk~Nr~1~");
    ASSERT_NE(name, std::string::npos);
    text.replace(name, strlen("Lk~Nr~1~"), "S\xC5\x82up~\xC5\xBA~");
    std::string utf8;   // « and » of the annex name as a Linux editor writes them
    for (char b : text)
        utf8 += b == '\xAE' ? std::string("\xC2\xAB") : b == '\xAF' ? std::string("\xC2\xBB") : std::string(1, b);
    ASSERT_TRUE(kxtest::Write_File(File(".INP"), utf8));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Position_Input(), 0);
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find("2 Zeichen ohne Entsprechung in Codepage 850"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Speichern"), std::string::npos) << shown;
    EXPECT_EQ(std::string(position->combinations[0].name).rfind("Slup z", 0), 0u) << position->combinations[0].name;
    ASSERT_EQ(Save_Position_Input(), 0);
    const std::string saved = kxtest::Read_All(File(".INP"));
    EXPECT_NE(saved.find("Slup~z~"), std::string::npos) << saved;
    EXPECT_EQ(saved.find('?'), std::string::npos);
}

// The version file's line beside the program head, typed with a character
// the print font draws as a sign of its own (ê the arrow), prints as typed.
TEST_F(ProgramTest, VersionLinePrintsAsTyped)
{
    Prepare();
    ASSERT_EQ(mkdir(Path("EXEC/KX-EC3K5").c_str(), 0700), 0);
    ASSERT_TRUE(kxtest::Write_File(Path("EXEC/KX-EC3K5/VERSION"), "KX-EC3K5 Version 1.0 fenêtre\n"));
    EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 1) << err;
    const std::string vav = Print_List();
    EXPECT_NE(vav.find(" ╬SKX-EC3R7 Version 1.0 fenetre\n"), std::string::npos) << vav;
    EXPECT_EQ(vav.find("fenêtre"), std::string::npos);
}

// An annex named with a character the print font draws as a sign of its own
// (ê, 0x88 the arrow) prints as typed: in the list's title line where the
// annex is loaded, in the notes and the final result where it is not listed.
TEST_F(ProgramTest, AnnexNamePrintsAsTyped)
{
    Prepare();
    std::string annex = kxtest::Read_All(Path("DATA/NAD/Standard.NAD"));
    const size_t head = annex.find(" 19 \xAE" "EC-Standard\xAF 0");
    ASSERT_NE(head, std::string::npos);
    annex.replace(head, strlen(" 19 \xAE" "EC-Standard\xAF 0"), " 31 \xAE" "Fen\x88tre\xAF 0");
    const std::string saved = kxtest::Read_All(File(".INP"));
    const size_t named = saved.find("\xAE" "Deutschland\xAF");
    ASSERT_NE(named, std::string::npos);
    std::string text = saved;
    text.replace(named, strlen("\xAE" "Deutschland\xAF"), "\xAE" "Fen\x88tre\xAF");
    ASSERT_TRUE(kxtest::Write_File(File(".INP"), text));
    const struct {
        const char* what;
        bool        listed;     // the annex file is there
        const char* printed;    // in the print list, code page 850
    } cases[] = {
        {"loaded", true, "NA: Fenetre (benutzerdefiniert)"},
        {"not listed", false, "Nationaler Anhang \"Fenetre\" der Positionsdatei nicht gefunden (keine Anhangsdatei in DRAM/NADS trägt diesen Namen), \"Deutschland\" angenommen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mkdir(Path("DRAM/NADS").c_str(), 0700);   // the fixture may have made it
        if (c.listed) ASSERT_TRUE(kxtest::Write_File(Path("DRAM/NADS/1.NAD"), annex));
        else remove(Path("DRAM/NADS/1.NAD").c_str());
        EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 1) << err;
        const std::string vav = Print_List();
        EXPECT_NE(vav.find(c.printed), std::string::npos) << vav;
        EXPECT_EQ(vav.find("Fen\x88tre"), std::string::npos);
    }
}

// A title file with a line deleted or cut short moves the lines that remain
// into the fields before them: with the project line gone the title was read
// as the number and the head showed "POS. Riegel". The form is three lines,
// or one line "number:title"; a shorter file is named on standard error and
// the run goes on (exit code 1).
TEST_F(ProgramTest, TitleFileShorterThanItsFormIsNamed)
{
    Prepare();
    struct Case {
        const char* title_file;
        const char* says;   // on standard error after the file name, "" nothing
    } const cases[] = {
        {"12\nRiegel IPE 300, elastisch\n", "hat 2 Zeilen statt drei"},
        {"Projekt Beispielhalle\n12", "hat 2 Zeilen statt drei"},
        {"Projekt Beispielhalle\n", "hat 1 Zeile statt drei"},
        {"\n", "hat 1 Zeile statt drei"},
        {"Projekt Beispielhalle\n12\nRiegel IPE 300, elastisch\n", ""},
        {"Projekt Beispielhalle\n12\nRiegel", ""},   // the last line cut, not lost
        {"12:Riegel\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title_file);
        ASSERT_TRUE(kxtest::Write_File(Path("ABCD_03.TXT"), c.title_file));
        EXPECT_EQ(Run("ABCD0001 7 3 12 -refresh"), 1) << err;
        if (!c.says[0]) {
            EXPECT_EQ(err, "");
            continue;
        }
        const std::vector<std::string> lines = kxtest::Lines(err);
        ASSERT_EQ(lines.size(), 1u) << err;
        EXPECT_EQ(lines[0].rfind(std::string("kx-ec3k5: Titeldatei ABCD_03.TXT ") + c.says, 0), 0u) << lines[0];
    }
}

}  // namespace
