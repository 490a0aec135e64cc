// The interactive program as the user meets it: the built kx-ec3k5 on the
// headless screen, driven by an event script, on a copy of the shipped
// example 05 (IPE 300, S 235, elastic thin-walled check; its README gives the
// hand calculation U = M_y / (W_el,y f_y) with the plates' W_el,y = 533.3 cm³).
// A session goes through every page, adds a load combination in the table,
// previews and saves; the crash backup of an interrupted session is offered
// at the next start; a failed read or save is told to the user and leaves
// the position file as it was.
#include "frame_fixture.h"

#include "platform/gfx_fixture.h"

#include "app/position.h"
#include "app/posrecord.h"
#include "lib/fieldclamp.h"
#include "profile/material.h"
#include "dlgkit/posbackup.h"
#include "platform/qeltwin.h"
#include "platform/qub_charset.h"
#include "profile/profdata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using kxframe::Script;

// The first line in which two plan files differ, with its number (from 1).
std::string Plan_Difference(const std::string& a, const std::string& b)
{
    std::istringstream in_a(a), in_b(b);
    std::string la, lb;
    for (int n = 1;; n++) {
        const bool more_a = (bool)std::getline(in_a, la), more_b = (bool)std::getline(in_b, lb);
        if (!more_a && !more_b) return "no line differs";
        if (!more_a || !more_b || la != lb)
            return "line " + std::to_string(n) + ":\n  " + (more_a ? la : "<end>") + "\n  " + (more_b ? lb : "<end>");
    }
}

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
    // the print list named with its folder, from the root (the user looks for
    // it outside the program; before, the name alone stood there)
    EXPECT_NE(err.find("Die Druckliste ist geschrieben:\n" + File(".VAV") + "\n"), std::string::npos) << err;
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

// The switch "Vorgabe" alone changes no strength and no verdict: the flat bar
// 100 x 50 mm of S 235 (example 06, 50 mm thick, N = 1100 kN in its second
// combination) keeps f_y = 215 N/mm² of EN 1993-1-1 Table 3.1 (40 < t <= 80
// mm), so N_pl,Rd = A f_y / gamma_M0 = 5000 mm² · 215 N/mm² = 1075 kN
// (EN 1993-1-1 6.2.3) and U = 1100 / 1075 = 1.023, "nicht ok", after the tick
// and the save as before. Before, the tick put the t <= 40 mm pair in force:
// f_y 235, U = 0.936, "ok".
TEST_F(FrameSession, VorgabeAloneKeepsTheThickPlatesStrengthAndVerdict)
{
    Put_Example(6);
    std::string text = kxtest::Read_All(File(".INP"));
    const struct { std::string from, to; } changes[] = {
        {" 0 1 100.000000 10.000000", " 0 1 100.000000 50.000000"},   // t = 50 mm
        {" 300000.000000 0.000000", " 1100000.000000 0.000000"},     // Lk 2: N = 1100 kN
    };
    for (const auto& change : changes) {
        const size_t at = text.find(change.from);
        ASSERT_NE(at, std::string::npos) << change.from;
        text.replace(at, change.from.size(), change.to);
    }
    ASSERT_TRUE(kxtest::Write_File(File(".INP"), text));
    Script s;
    s.Click(258, 105).Shot("vorgabe.png").End(Script::END_CHOICE_SAVE);
    EXPECT_EQ(Run(s), 1) << err;
    Read_Saved();
    EXPECT_EQ(position->material.user_defined, 1);
    EXPECT_DOUBLE_EQ(position->material.f_y1, 215.0);
    EXPECT_DOUBLE_EQ(position->material.f_u1, 360.0);
    Position_Free(position);
    const std::string vav = kxtest::Read_All(File(".VAV"), "<none>");   // code page 850, as the literals
    EXPECT_NE(vav.find("f╬\\y╬r = 215.0 N/mm²"), std::string::npos) << vav.substr(0, 6000);
    EXPECT_NE(vav.find("max U = 1.023  >  1"), std::string::npos) << vav.substr(0, 6000);
}

// A value that fails only together with another field is taken where it is
// typed, and the page names the rule it breaks, the same text the save's
// read-back then names: the flat bar of example 06 without height, the
// welded I of example 08 with a web wider than its flanges. Before, the page
// said only "Fehler bei der Querschnittsbeschreibung".
TEST_F(FrameSession, PageNamesTheRuleTheSaveNames)
{
    const struct { int example; int field_y; const char* typed; const char* rule; } cases[] = {
        {6, 357, "0", u8"h = 0 mm: das Maß fehlt, das Profil braucht h > 0"},   // standard error: UTF-8
        {8, 375, "500", u8"b_fo = 200 mm ist schmaler als der Steg t_w = 500 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        Put_Example(c.example);
        Script s;
        s.Click(253, c.field_y).Key("End");
        for (int i = 0; i < 8; i++) s.Key("Backspace");
        s.Line(std::string("type ") + c.typed).Click(400, 860).End(Script::END_CHOICE_SAVE).Key("Enter").Wait();
        EXPECT_EQ(Run(s), 3) << err;
        EXPECT_NE(err.find(std::string("Profileingabe: ") + c.rule + ", der Querschnitt kann nicht nachgewiesen werden"),
                  std::string::npos) << err;
        EXPECT_NE(err.find(std::string("Block Profil: ") + c.rule), std::string::npos) << err;
        for (const char* ending : {".bak", ".VAV", ".pdf", ".cmp", ".bak.lock"}) remove(File(ending).c_str());
    }
}

// The window's close button asks whether to throw the session away; only a
// clear yes does. Enter (the box's default) and Esc go on editing, and a
// second close request while the question is open adds no question of its
// own (a hidden one would take the next key). The change, M_y of the first
// combination typed from 100 to 77 kNm, then reaches the saved file; "j"
// ends the run and leaves the position file as it was.
TEST_F(FrameSession, CloseRequestKeepsTheEditUnlessAnsweredYes)
{
    struct Case {
        const char* what;
        Script answer;
        int exit_code;
        double M_y;   // N·mm, first combination in the file afterwards
    };
    Script enter, twice_then_esc, twice_then_enter, yes;
    enter.Line("close").Wait().Key("Enter").Wait().End(Script::END_CHOICE_SAVE);
    twice_then_esc.Line("close").Wait().Line("close").Wait().Key("Esc").Wait().End(Script::END_CHOICE_SAVE);
    twice_then_enter.Line("close").Line("close").Wait().Key("Enter").Wait().End(Script::END_CHOICE_SAVE);
    yes.Line("close").Wait().Key("j").Wait();
    const Case cases[] = {
        {"Enter goes on editing", enter, 1, 77.0e6},
        {"a second close, then Esc", twice_then_esc, 1, 77.0e6},
        {"a second close, then Enter", twice_then_enter, 1, 77.0e6},
        {"yes throws the session away", yes, 0, 100.0e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put_Example(5);
        Script s;
        s.Tab(MEMBER_FORCES).Cell(0, 1, "77");
        s.text += c.answer.text;
        EXPECT_EQ(Run(s), c.exit_code) << err;
        // one question for every close request the program took
        size_t asked = 0;
        for (size_t at = err.find("Aktuelle Bearbeitung abbrechen?"); at != std::string::npos;
             at = err.find("Aktuelle Bearbeitung abbrechen?", at + 1))
            asked++;
        EXPECT_EQ(asked, 1u) << err;
        Read_Saved();
        ASSERT_EQ(position->combination_count, 2);
        EXPECT_DOUBLE_EQ(position->combinations[0].M_y, c.M_y);
        Position_Free(position);
        EXPECT_EQ(Leftovers(), "");
        for (const char* ending : {".bak", ".VAV", ".pdf"}) remove(File(ending).c_str());
    }
}

// A write-protected position file (mode 0444 in a writable folder, where a
// rename would replace it) is never replaced by "speichern und beenden": a
// box and one line say so before anything is written, the editing goes on
// (the user then ends without saving), and the file keeps its bytes and its
// mode. A batch run only reads the position file: it writes the print list
// and leaves the protected file as it is.
TEST_F(FrameSession, WriteProtectedPositionFileIsNotReplaced)
{
    Put_Example(5);
    const std::string before = kxtest::Read_All(File(".INP"));
    ASSERT_EQ(chmod(File(".INP").c_str(), 0444), 0);
    Script s;
    s.Tab(MEMBER_FORCES).Cell(0, 1, "77").End(Script::END_CHOICE_SAVE).Key("Enter").Wait().End(
        Script::END_CHOICE_DISCARD);
    EXPECT_EQ(Run(s), 0) << err;   // ended without saving, after the refusal
    EXPECT_NE(err.find("Die Positionsdatei ist schreibgesch"), std::string::npos) << err;
    EXPECT_NE(err.find("die Bearbeitung geht weiter"), std::string::npos) << err;
    EXPECT_NE(err.find("kx-ec3k5: die Positionsdatei"), std::string::npos) << err;
    EXPECT_EQ(kxtest::Read_All(File(".INP")), before);
    EXPECT_FALSE(Exists(".VAV"));   // nothing of the unsaved state was written
    struct stat info;
    ASSERT_EQ(stat(File(".INP").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0444u);

    std::string batch_err;
    EXPECT_EQ(Run_Batch_Program(3, &batch_err), 1) << batch_err;
    EXPECT_TRUE(Exists(".VAV"));
    EXPECT_EQ(kxtest::Read_All(File(".INP")), before);
    ASSERT_EQ(stat(File(".INP").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0444u);
    chmod(File(".INP").c_str(), 0644);
}

// A symbolic link at the name of a file the window replaces whole (the print
// list, its PDF and the plan file of the preview, the export file, the
// position file of the save) is replaced, never followed, as in the batch
// run: the file goes to the link's own name, the link's target keeps its
// bytes, and the user is told so in a box ("Verknüpfung ersetzt": the link,
// its target, where the new file went) and a line on standard error each.
// Before, every link went without a word.
TEST_F(FrameSession, LinksAtTheWindowsOutputsAreReplacedAndToldInABox)
{
    Put_Example(5);
    const std::string private_dir = Path("TEMP/KX-EC3R7." + std::to_string(geteuid()));
    ASSERT_EQ(mkdir(private_dir.c_str(), 0700), 0);
    const std::string position = kxtest::Read_All(File(".INP"));
    const std::string names[] = {File(".VAV"), File(".pdf"), Path("ABCD00010012.SPF"),
                                 private_dir + "/KX-EC3R7#export.dat", File(".INP")};
    for (const std::string& name : names) {
        const std::string victim = Path("victim-" + std::to_string(&name - names));
        // the position file's link points to the position the window reads
        ASSERT_TRUE(kxtest::Write_File(victim, name == File(".INP") ? position : "not the program's"));
        remove(name.c_str());
        ASSERT_EQ(symlink(victim.c_str(), name.c_str()), 0) << name;
    }
    Script s;
    s.Bar(BAR_PREVIEW).Shot("preview_links.png").Key("Enter").Wait();   // the box of the preview's links
    s.Line("move 90 231").Wait().Click(90, 231).Wait();                // "Daten exportieren"
    s.Key("Enter").Wait().Shot("export_link.png").Key("Enter").Wait();  // exported; the box of its link
    s.End(Script::END_CHOICE_SAVE);
    EXPECT_EQ(Run(s), 1) << err;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string victim = Path("victim-" + std::to_string(&name - names));
        EXPECT_EQ(kxtest::Read_All(victim), name == File(".INP") ? position : "not the program's");
        EXPECT_TRUE(kxtest::Is_Regular_File(name));
        EXPECT_NE(err.find(name + u8" war eine symbolische Verknüpfung auf\n  " + victim + "\n"), std::string::npos)
            << err;
        EXPECT_NE(err.find(name + u8" war eine symbolische Verknüpfung auf " + victim + u8": die neue Datei steht jetzt unter " +
                           name + " selbst"),
                  std::string::npos)
            << err;
    }
    EXPECT_NE(err.find(u8"[Verknüpfung ersetzt]\n"), std::string::npos) << err;
    EXPECT_NE(kxtest::Read_All(File(".INP")).find("Biegung"), std::string::npos);
    EXPECT_NE(kxtest::Read_All(private_dir + "/KX-EC3R7#export.dat").find("Biegung"), std::string::npos);
}

// A session killed mid-save leaves its temporary output (".qubnew-<pid>-...")
// and a node stress file ("_03_1e.res"); the next window start removes them,
// as a batch run does, and a session that the script's end finishes (exit
// code 3) leaves neither its lock file nor its comparison file: only its
// crash backup stays, for the next start.
TEST_F(FrameSession, WindowStartRemovesWhatAKilledSessionLeft)
{
    Put_Example(5);
    // the pid of a child that has ended: a writer that no longer exists (a
    // number beyond any pid is no temporary name of a process at all)
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    int status = 0;
    ASSERT_EQ(waitpid(gone, &status, 0), gone);
    const std::string left = Path(".qubnew-" + std::to_string(gone) + "-abcDEF");
    ASSERT_TRUE(kxtest::Write_File(left, "halb"));
    ASSERT_TRUE(kxtest::Write_File(File("_1e.res"), "PARAMS 0\n"));
    Script s;
    s.Tab(MEMBER_FORCES).Cell(0, 1, "77");   // the script ends with the edit unsaved
    EXPECT_EQ(Run(s), 3) << err;
    EXPECT_FALSE(kxtest::Is_Regular_File(left));
    EXPECT_FALSE(Exists("_1e.res"));
    EXPECT_FALSE(Exists(".bak.lock"));
    EXPECT_FALSE(Exists(".cmp"));
    EXPECT_TRUE(Exists(".bak"));   // the edit, for the next start to offer
}

// Ending without saving leaves the outputs of the saved position, not those
// of the thrown-away edits: the example saved with its outputs (print list,
// its PDF, plan file), then "Biegung überlastet" typed from 150 to 50 kNm,
// previewed (the print list then says the check is met: U = 50 / 125.3 =
// 0.399 by the README's hand calculation) and discarded. With no outputs
// before the session, none stay.
TEST_F(FrameSession, DiscardLeavesTheSavedPositionsOutputs)
{
    const std::string plan = Path("ABCD00010012.SPF");
    for (bool outputs_before : {true, false}) {
        SCOPED_TRACE(outputs_before ? "outputs of the saved position" : "no outputs before");
        Put_Example(5);
        for (const std::string& f : {File(".VAV"), File(".pdf"), plan}) remove(f.c_str());
        if (outputs_before) {
            Script saved;
            saved.Bar(BAR_PREVIEW).End(Script::END_CHOICE_SAVE);
            ASSERT_EQ(Run(saved), 1) << err;
        }
        const std::string vav = kxtest::Read_All(File(".VAV"), "<none>");
        const std::string pdf = kxtest::Read_All(File(".pdf"), "<none>");
        const std::string spf = kxtest::Read_All(plan, "<none>");
        EXPECT_EQ(vav != "<none>" && pdf != "<none>", outputs_before);

        Script s;
        s.Tab(MEMBER_FORCES).Cell(1, 1, "50").Bar(BAR_PREVIEW).End(Script::END_CHOICE_DISCARD);
        EXPECT_EQ(Run(s), 0) << err;
        EXPECT_NE(err.find("Druckliste als PDF"), std::string::npos) << "the preview was written" << err;
        EXPECT_EQ(kxtest::Read_All(File(".VAV"), "<none>"), vav);
        EXPECT_EQ(kxtest::Read_All(File(".pdf"), "<none>"), pdf);
        EXPECT_EQ(kxtest::Read_All(plan, "<none>"), spf);
        EXPECT_EQ(Leftovers(), "");
    }
}

// The tab of the page shown is marked by its caption in bold, as the annex
// editor marks its own: its caption has more black pixels than the same
// caption on the screens where another page is shown, and a caption bold
// before goes back to the normal font.
TEST_F(FrameSession, ShownPageHasItsTabCaptionInBold)
{
    Put_Example(5);
    const int members[4] = {MEMBER_INPUT, MEMBER_FORCES, MEMBER_RESULTS, MEMBER_FEM};
    Script s;
    s.Line("move 2 2").Shot("tab_0.png");
    for (int k = 1; k < 4; k++) s.Tab(members[k]).Line("move 2 2").Shot("tab_" + std::to_string(k) + ".png");
    s.Tab(MEMBER_INPUT).Line("move 2 2").Shot("tab_4.png");
    s.End(Script::END_CHOICE_DISCARD);
    EXPECT_EQ(Run(s), 0) << err;
    // black pixels of each tab's caption (tab k from x 4 + 71 k, 69 wide;
    // captions on the baselines 28 and 43)
    int ink[5][4] = {};
    for (int shot = 0; shot < 5; shot++) {
        Png png;
        ASSERT_TRUE(Read_Png(shots + "/tab_" + std::to_string(shot) + ".png", png)) << shot;
        for (int k = 0; k < 4; k++)
            for (int y = 15; y <= 48; y++)
                for (int x = 4 + 71 * k + 3; x <= 4 + 71 * k + 67; x++) ink[shot][k] += png.pixels[(size_t)y * png.width + x] == 0;
    }
    for (int k = 0; k < 4; k++) {
        int normal = ink[0][k];
        for (int shot = 0; shot < 5; shot++) normal = std::min(normal, ink[shot][k]);
        for (int shot = 0; shot < 5; shot++) {
            if (shot % 4 == k)
                EXPECT_GT(ink[shot][k], normal + 10) << "tab " << k << " shown in shot " << shot;
            else
                EXPECT_EQ(ink[shot][k], normal) << "tab " << k << " not shown in shot " << shot;
        }
    }
}

// The FEM page's relief of the thin-walled example 03 (HE 280 A) and of
// example 05: the view switched to the relief, its "Ergebnis" list opened
// and closed by clicks. The list keeps its selection for as long as the page
// is drawn (the program ends without a fault), and the lifted net, scaled by
// the largest magnitude of the stresses, stays inside its picture: no black
// pixel in the 3 pixels inside the picture's frame.
TEST_F(FrameSession, ReliefStaysInItsPictureAndItsListWorks)
{
    for (int example : {3, 5}) {
        SCOPED_TRACE("example " + std::to_string(example));
        Put_Example(example);
        Script s;
        s.Line("move 2 2").Tab(MEMBER_FEM).Line("move 2 2").Wait();
        // the picture choice (its list at 657, 86), the relief its second entry
        s.Click(657, 86).Click(632, 145).Line("move 2 2").Shot("relief.png");
        // the result list of the relief, opened and closed
        s.Click(716, 94).Shot("relief_list.png").Key("Esc").Wait();
        s.End(Script::END_CHOICE_DISCARD);
        EXPECT_EQ(Run(s), 0) << err;
        EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
        Png png;
        ASSERT_TRUE(Read_Png(shots + "/relief.png", png));
        auto Black = [&png](int x, int y) { return png.pixels[(size_t)y * png.width + x] == 0; };
        // the picture's frame: the draw function's rectangle (10, 55) to
        // (w - 10, h - 10) of the page's area at (9, 55)
        const int left = 19, top = 110, right = 1239, bottom = 859;
        ASSERT_TRUE(Black(left, (top + bottom) / 2) && Black(right, (top + bottom) / 2) &&
                    Black((left + right) / 2, top) && Black((left + right) / 2, bottom));
        int near_frame = 0;
        for (int y = top + 1; y < bottom; y++)
            for (int x = left + 1; x < right; x++) {
                const bool inner = x > left + 3 && x < right - 3 && y > top + 3 && y < bottom - 3;
                if (!inner && Black(x, y)) near_frame++;
            }
        EXPECT_EQ(near_frame, 0);
        int net = 0;
        for (int y = top + 4; y < bottom - 60; y++)
            for (int x = left + 4; x < right - 160; x++) net += Black(x, y);
        EXPECT_GT(net, 1000) << "the lifted net is drawn";
        std::filesystem::remove_all(shots);
        ASSERT_EQ(mkdir(shots.c_str(), 0700), 0);
    }
}

// The help button of the bar on every page shows the page's help text from
// the shipped help file (data/KRBT_508.HLP, found in DATA when the private
// data path holds none), never "no help available".
TEST_F(FrameSession, HelpButtonShowsEachPagesHelpText)
{
    Put_Example(5);
    Script s;
    for (int member : {MEMBER_INPUT, MEMBER_FORCES, MEMBER_RESULTS, MEMBER_FEM})
        s.Tab(member).Line("move 2 2").Bar(BAR_HELP).Key("Enter").Wait();
    s.End(Script::END_CHOICE_DISCARD);
    EXPECT_EQ(Run(s), 0) << err;
    for (const char* first_line : {"Seite \"Querschnitt\"", "Seite \"Schnittgr", "Seite \"Ergebnisse\"",
                                   "Seite \"FEM-Ansicht\""})
        EXPECT_NE(err.find(first_line), std::string::npos) << first_line << "\n" << err;
    EXPECT_EQ(err.find("keine Hilfe"), std::string::npos) << err;
}

// Every topic the program asks for has its section in the shipped help file:
// the pages' keys, the print control, the remarks, the annex selection and
// the column fill of the table (whose key is empty). A section shows at most
// 40 lines; the file is in the program's code page (CP850: "ü" is 0x81, no
// UTF-8 sequence such as 0xC3 0xBC).
TEST(HelpFile, EveryTopicTheProgramAsksForIsShipped)
{
    const std::string path = kxapp::Source_File("data/KRBT_508.HLP");
    const std::string text = kxtest::Read_All(path, "<none>");
    ASSERT_NE(text, "<none>");
    EXPECT_NE(text.find('\x81'), std::string::npos);
    EXPECT_EQ(text.find("\xC3\xBC"), std::string::npos);
    std::vector<std::string> topics = {"ec3k0_ausdruck", "USER_COMMENT", "NAD_SELECTION_SHEET", ""};
    for (int state = 1; state <= PAGE_STATES; state++) topics.push_back(Page_Of_State(state)->help_key);
    const std::string directory = kxapp::Source_File("data");
    ASSERT_TRUE(Init_Helpview(directory.c_str(), "KRBT_508.HLP"));
    for (const std::string& topic : topics) {
        const size_t at = text.find("\n[" + topic + "]\n");
        ASSERT_NE(at, std::string::npos) << "[" << topic << "]";
        const size_t end = text.find("\n[", at + 1);
        const std::string section = text.substr(at + topic.size() + 4, end == std::string::npos ? std::string::npos : end - at - topic.size() - 3);
        EXPECT_LE(std::count(section.begin(), section.end(), '\n'), 40) << topic;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Helpview(topic.c_str()), 1) << topic;
        testing::internal::GetCapturedStderr();
    }
}

// The help of the cross-section page states the ranges its fields take, as
// the functions the fields and the run call judge them: a partial factor
// 1.0 to 2.0 (it said "muss größer als 0 sein", where 0.5 is refused), the
// user's strengths and moduli of each family, the mesh density factor and
// the ultimate strain. Each stated bound is taken, a step beyond it refused.
TEST_F(FrameSession, CrossSectionHelpStatesTheRangesTheFieldsTake)
{
    const std::string text = kxtest::Read_All(kxapp::Source_File("data/KRBT_508.HLP"), "<none>");
    const size_t at = text.find("\n[ec3k5_register1]\n");
    ASSERT_NE(at, std::string::npos);
    std::string section = text.substr(at, text.find("\n[", at + 1) - at);
    for (char& c : section)
        if (c == '\n') c = ' ';   // a stated range may run over a line's end
    EXPECT_EQ(section.find("größer als 0"), std::string::npos);

    Material_Record steel, aluminium;
    Material_Set_Defaults(&steel);
    Material_Set_Defaults(&aluminium);
    steel.family = MATERIAL_STEEL;
    aluminium.family = MATERIAL_ALUMINIUM;
    const double step = 0.01;
    const struct { const char* said; const Material_Record* m; int quantity; double low, high; } materials[] = {
        {"f_y 150 bis 750", &steel, MATERIAL_VALUE_YIELD, 150, 750},
        {"f_u bis 1000", &steel, MATERIAL_VALUE_TENSILE, 150, 1000},
        {"E 180000 bis 230000 N/mm²", &steel, MATERIAL_VALUE_MODULUS, 180000, 230000},
        {"f_o 20 bis 400", &aluminium, MATERIAL_VALUE_YIELD, 20, 400},
        {"f_u bis 600", &aluminium, MATERIAL_VALUE_TENSILE, 20, 600},
        {"E 60000 bis 80000 N/mm²", &aluminium, MATERIAL_VALUE_MODULUS, 60000, 80000},
    };
    for (const auto& c : materials) {
        SCOPED_TRACE(c.said);
        EXPECT_NE(section.find(c.said), std::string::npos) << section;
        EXPECT_TRUE(Material_User_Value_Within(c.m, c.quantity, c.low, "", nullptr, 0));
        EXPECT_TRUE(Material_User_Value_Within(c.m, c.quantity, c.high, "", nullptr, 0));
        EXPECT_FALSE(Material_User_Value_Within(c.m, c.quantity, c.low - step, "", nullptr, 0));
        EXPECT_FALSE(Material_User_Value_Within(c.m, c.quantity, c.high + step, "", nullptr, 0));
    }
    EXPECT_NE(section.find("Teilsicherheitsbeiwert liegt zwischen 1.0 und 2.0"), std::string::npos) << section;
    for (double gamma : {1.0, 2.0}) EXPECT_TRUE(Resistance_Factor_Usable(gamma)) << gamma;
    for (double gamma : {1.0 - step, 2.0 + step, 0.5}) EXPECT_FALSE(Resistance_Factor_Usable(gamma)) << gamma;
    EXPECT_NE(section.find("bis 25 Zeichen"), std::string::npos);
    EXPECT_EQ(MATERIAL_LABEL_WIDTH, 25);

    // the expert settings as the run takes them: a density factor above 0 is
    // held within 1.5 .. 6.0; the ultimate strain ends at 1000 mm/m
    EXPECT_NE(section.find("0: angepasst, sonst 1.5 bis 6.0"), std::string::npos) << section;
    EXPECT_NE(section.find("höchstens 1000 mm/m"), std::string::npos) << section;
    Put_Example(5);
    Reset_Position_Files_State();
    ASSERT_EQ(Read_Position_Input(), 0);
    position = The_Position();
    position->expert = 1;
    const struct { double given, taken; } densities[] = {{1.0, 1.5}, {1.5, 1.5}, {6.0, 6.0}, {7.0, 6.0}};
    for (const auto& d : densities) {
        position->mesh_density = d.given;
        Prepare_Position_Data(position, nullptr, 0);
        EXPECT_DOUBLE_EQ(position->mesh_density, d.taken) << d.given;
    }
    EXPECT_TRUE(Position_Ultimate_Strain_Within(position, 1000.0, nullptr, 0));
    EXPECT_FALSE(Position_Ultimate_Strain_Within(position, 1000.0 + step, nullptr, 0));
    Position_Free(position);
}

// A save on a full disk (no file may grow beyond 512 bytes, the position file
// has 1118): the print list cannot be written, which the message box tells
// with the position left unsaved (a new position file beside the previous
// report would hold another state than its report), the session goes on and
// the position file stays byte for byte; the user then ends without saving.
TEST_F(FrameSession, FailedSaveIsToldAndTheSessionGoesOn)
{
    Put_Example(5);
    const std::string before = kxtest::Read_All(File(".INP"));
    Script s;
    // the crash backup cannot be written either: its box comes after the change
    s.Tab(MEMBER_FORCES).Cell(0, 1, "77").Key("Esc").Wait().End(Script::END_CHOICE_SAVE);
    s.Key("Enter").Wait().Key("Enter").Wait().End(Script::END_CHOICE_DISCARD);
    EXPECT_EQ(Run(s, "", 1), 0) << err;
    EXPECT_NE(err.find("Die Sicherung der Bearbeitung kann nicht geschrieben werden:"), std::string::npos) << err;
    EXPECT_NE(err.find("Die Druckliste kann nicht geschrieben werden!"), std::string::npos) << err;
    // with the reason of the write that failed (before, the box gave none)
    EXPECT_NE(err.find(u8"Grund: Datei zu groß"), std::string::npos) << err;
    // the save is not tried once the print list failed: the box says so
    EXPECT_NE(err.find("Die Position ist nicht gespeichert; die Bearbeitung geht weiter."), std::string::npos) << err;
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
    EXPECT_NE(err.find("kann nicht gelesen werden"), std::string::npos) << err;
    EXPECT_EQ(kxtest::Read_All(File(".INP")), text);
}

// A position file the reader refuses, answered with the default on every
// question (Enter on the message box, "Ende", Enter in the end dialog): the
// end dialog then stands on "beenden ohne zu speichern", so the start values
// the session shows never replace the user's file, which stays byte for
// byte. Only "speichern und beenden" chosen by hand writes, and the refused
// bytes are first copied beside the file under the name the message box
// told, an older such copy never replaced. The refusals: gamma_M0 = 0.5 by
// hand (EN 1993-1-1 6.1(1), the factors are never below 1.0: the reader
// refuses them, partial_factor_batch_test) and the name IPE300 on the plates
// of an HE 300 B (EN 10365: h = b = 300 mm, not the file's 300 x 150 of
// IPE 300), which the reader refuses (catalogue_name_test).
TEST_F(FrameSession, RefusedPositionStaysUnlessSavedByHand)
{
    // line of example 05 (from 1) and what replaces it
    struct Refusal { const char* what; int line; const char* text; };
    const Refusal refusals[] = {
        {"gamma_M0 0.5", 3,
         " 0 0.500000 1.100000 1.250000 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000 0.000000 0.000000"},
        {"name and plates disagree", 9,
         " 1 4 300.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 27.000000 0.000000 0.000000"},
    };
    enum Answer { ENTER_EVERYWHERE, CANCEL_THEN_ENTER, SAVE_BY_HAND, SAVE_BESIDE_OLDER_COPY };
    for (const Refusal& r : refusals) {
        for (Answer answer : {ENTER_EVERYWHERE, CANCEL_THEN_ENTER, SAVE_BY_HAND, SAVE_BESIDE_OLDER_COPY}) {
            SCOPED_TRACE(std::string(r.what) + ", answer " + std::to_string(answer));
            for (const char* stale : {".INP.abgelehnt", ".INP.abgelehnt2"}) remove(File(stale).c_str());
            Put_Example(5);
            std::string text = kxtest::Read_All(File(".INP"));
            size_t start = 0;
            for (int k = 1; k < r.line; k++) start = text.find('\n', start) + 1;
            text.replace(start, text.find('\n', start) - start, r.text);
            ASSERT_TRUE(kxtest::Write_File(File(".INP"), text));
            const bool save = answer == SAVE_BY_HAND || answer == SAVE_BESIDE_OLDER_COPY;
            const std::string copy = answer == SAVE_BESIDE_OLDER_COPY ? ".INP.abgelehnt2" : ".INP.abgelehnt";
            if (answer == SAVE_BESIDE_OLDER_COPY) {
                ASSERT_TRUE(kxtest::Write_File(File(".INP.abgelehnt"), "older"));
            }
            Script s;
            s.Key("Enter").Wait();   // the message box of the refusal
            if (answer == CANCEL_THEN_ENTER) s.Bar(BAR_END).Key("Esc").Wait();
            if (save)
                s.Bar(BAR_END).Click(546, 447).Click(738, 511);   // "speichern und beenden", OK
            else
                s.Bar(BAR_END).Key("Enter").Wait();
            EXPECT_EQ(Run(s), save ? 1 : 0) << err;
            EXPECT_NE(err.find("nicht gelesen werden!"), std::string::npos) << err;
            EXPECT_NE(err.find("solange nicht gespeichert wird."), std::string::npos) << err;
            // the box names the line of the refused field
            EXPECT_NE(err.find("Zeile " + std::to_string(r.line)), std::string::npos) << err;
            EXPECT_NE(err.find("ABCD0001_03" + copy + "\n"), std::string::npos) << "the box names the copy: " << err;
            if (!save) {
                EXPECT_EQ(kxtest::Read_All(File(".INP")), text);
                EXPECT_FALSE(Exists(".INP.abgelehnt"));
                continue;
            }
            EXPECT_EQ(kxtest::Read_All(File(copy), "<none>"), text);
            EXPECT_NE(kxtest::Read_All(File(".INP")), text);
            if (answer == SAVE_BESIDE_OLDER_COPY) {
                EXPECT_EQ(kxtest::Read_All(File(".INP.abgelehnt")), "older");
            }
            Read_Saved();   // the saved file is the start values, read without refusal
            Position_Free(position);
        }
    }
    for (const char* stale : {".INP.abgelehnt", ".INP.abgelehnt2"}) remove(File(stale).c_str());
}

// A window save of each shipped example ("Ende", "speichern und beenden")
// writes a position file that the batch run reads back to the same print
// list as the shipped file: the save loses and adds nothing the list shows.
// The plan file that the save writes and the one the batch run writes from
// the saved file are byte for byte the same: before, the window computed a
// catalogue section with the catalogue's floats (t_f 10.7000007629 of IPE
// 300) and the batch run with the file's six decimals (10.700001), and the
// fillets' tangent points differed in their last digit (62.190252 against
// 62.190251; examples 05 and 07).
TEST_F(FrameSession, WindowSaveOfEachExampleReadsBackToTheSameList)
{
    // example 08 checks with the FE net of the section: the built solver
    std::filesystem::create_directories(Path("EXEC"));
    ASSERT_EQ(symlink(KX_TIVERK_PROGRAM, Path("EXEC/tiverk").c_str()), 0);
    for (int example = 3; example <= 8; example++) {
        SCOPED_TRACE("example " + std::to_string(example));
        Put_Example(example);
        std::string batch_err;
        const int code = Run_Batch_Program(3, &batch_err);
        ASSERT_EQ(code, 1) << batch_err;   // the print list is written
        const std::string list = kxtest::Read_All(File(".VAV"), "<none>");
        Script s;
        s.End(Script::END_CHOICE_SAVE);
        EXPECT_EQ(Run(s), 1) << err;
        const std::string window_plan = kxtest::Read_All(Path("ABCD00010012.SPF"), "<none>");
        EXPECT_EQ(Run_Batch_Program(3, &batch_err), code) << batch_err;
        EXPECT_EQ(kxtest::Read_All(File(".VAV"), "<none>"), list);
        // the plan file of the section picture, written by the window's save
        // and by the batch run from the saved file
        const std::string plan = kxtest::Read_All(Path("ABCD00010012.SPF"), "<none>");
        EXPECT_NE(plan, "<none>");
        EXPECT_TRUE(plan == window_plan) << Plan_Difference(window_plan, plan);
    }
}

// A position file as an editor on Linux saves it (UTF-8, "Biegung
// überlastet", the annex's «Deutschland») holding the catalogue IPE 500 with
// its root radius r = 21 mm as the file writes it, "21.000000" (EN 10365: h
// 500, b 200, t_w 10.2, t_f 16, r 21). The window's save ("Ende",
// "speichern und beenden") keeps the file UTF-8 and the radius as read:
// before, it wrote code page 850 and the radius of the catalogue's single
// precision, 2.1f cm = 20.999999 mm.
TEST_F(FrameSession, WindowSaveKeepsAUtf8FileUtf8AndTheRadiusAsRead)
{
    Put_Example(5);
    std::string cp850 = kxtest::Read_All(File(".INP"));
    const std::string ipe300 = " 1 4 300.000000 7.100000 150.000000 10.700001 150.000000 10.700001 1 15.000000 0.000000 0.000000\n IPE300";
    const size_t at = cp850.find(ipe300);
    ASSERT_NE(at, std::string::npos);
    cp850.replace(at, ipe300.size(),
                  " 1 4 500.000000 10.200000 200.000000 16.000000 200.000000 16.000000 1 21.000000 0.000000 0.000000\n IPE500");
    std::string utf8;
    for (unsigned char c : cp850) {
        char bytes[4];
        const int n = QUBGfx_Encode_UTF8(QUBGfx_Unicode_of_CP850(c), bytes);
        utf8.append(bytes, (size_t)n);
    }
    ASSERT_NE(utf8.find(u8"Biegung~überlastet"), std::string::npos);
    ASSERT_TRUE(kxtest::Write_File(File(".INP"), utf8));
    Script s;
    s.End(Script::END_CHOICE_SAVE);
    EXPECT_EQ(Run(s), 1) << err;
    const std::string saved = kxtest::Read_All(File(".INP"), "<none>");
    EXPECT_NE(saved.find(u8"Biegung~überlastet"), std::string::npos) << saved;
    EXPECT_NE(saved.find(u8"«Deutschland»"), std::string::npos) << saved;
    for (unsigned char c : saved) EXPECT_FALSE(c == 0x81 || c == 0xAE || c == 0xAF) << "a code page 850 byte";
    EXPECT_NE(saved.find(" 1 4 500.000000 10.200000 200.000000 16.000000 200.000000 16.000000 1 21.000000 "),
              std::string::npos)
        << saved;
    // and it reads back: the name in the program's code page, r as read
    Read_Saved();
    EXPECT_EQ(position->profile.r, 21.0);
    EXPECT_STREQ(position->combinations[1].name, "Biegung überlastet");
    Position_Free(position);
}

// Example 05's IPE 300 with its record removed from ProfilData.bin (PROFIL
// still lists it): the window's verification, on the way to the results
// page, says in its box that the catalogue section is not computed and why,
// and verifies nothing; before, it built the plates without the radii and
// showed their utilisation without a word (U 1.146 -> 1.197).
TEST_F(FrameSession, DamagedCatalogueRecordIsSaidInTheWindow)
{
    Put_Example(5);
    const std::string database = Path("DATA/ProfilData.bin");
    const std::string bytes = kxtest::Read_All(database, "<none>");
    ASSERT_EQ(bytes.size() % PROFILDATA_RECORD_SIZE, 0u);
    std::string damaged;
    for (size_t r = 0; r < bytes.size(); r += PROFILDATA_RECORD_SIZE) {
        std::string record = bytes.substr(r, PROFILDATA_RECORD_SIZE);
        FILE* f = fmemopen(&record[0], record.size(), "rb");
        ASSERT_NE(f, nullptr);
        ProfilData_Entry e = {};
        const bool ipe300 = ProfilData_Read_Entry(f, &e) && e.alt_name && strcmp(e.alt_name, "IPE300") == 0;
        fclose(f);
        free(e.name);
        free(e.alt_name);
        if (!ipe300) damaged += record;
    }
    ASSERT_EQ(damaged.size() + PROFILDATA_RECORD_SIZE, bytes.size());
    ASSERT_TRUE(kxtest::Write_File(database, damaged));
    Script s;
    s.Tab(MEMBER_RESULTS).Shot("results_damaged_record.png").Key("Enter").Wait();
    s.End(Script::END_CHOICE_DISCARD);
    EXPECT_EQ(Run(s), 0) << err;
    EXPECT_NE(err.find(u8"Katalogprofil IPE300 nicht berechenbar: Profildatenbank ProfilData.bin beschädigt (kein "
                       u8"eindeutiger Datensatz des Katalogprofils IPE300, das PROFIL führt)\n"),
              std::string::npos)
        << err;
}

// A crash backup beside the position is offered at start-up. Yes takes it
// (the saved file holds its third combination); no keeps the file's state
// and puts back the section object file as it was before the crashed session;
// both set the crashed backup aside byte for byte as _03.bak.alt. A backup
// that cannot be read, Esc on the question and a script that ends at it keep
// the backup in its place and every file as the crashed session left it
// (one key must not drop every crashed edit, as at the close question).
TEST_F(FrameSession, CrashBackupIsOfferedAtStartUp)
{
    struct Case {
        const char* what;
        const char* answer;      // key answering the question; null: the script ends there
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
        {"Esc keeps the backup", "Esc", true, Script::END_CHOICE_DISCARD, 2, true, "crashed session"},
        {"a script that ends keeps the backup", nullptr, true, Script::END_CHOICE_DISCARD, 2, true,
         "crashed session"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put_Example(5);
        if (c.readable) {
            Put_Crash_Backup("aus der Sicherung");
        } else {
            ASSERT_TRUE(kxtest::Write_File(File(".bak"), " 5\n kaputt\n"));
        }
        const std::string crashed = kxtest::Read_All(File(".bak"));
        // the crashed session had changed the section object file
        ASSERT_TRUE(kxtest::Write_File(File(".XPR"), "crashed session"));
        ASSERT_TRUE(kxtest::Write_File(File("_TMP.XPR"), "before the session"));
        Script s;
        if (c.answer) {
            s.Key(c.answer).Wait();
            if (c.backups_stay) s.Key("Enter").Wait();   // the box that says so
            s.End(c.end);
        }
        // a script at its end answers the close question "Nein": the run ends with 3
        EXPECT_EQ(Run(s), !c.answer ? 3 : c.end == Script::END_CHOICE_SAVE ? 1 : 0) << err;
        EXPECT_NE(err.find("Sicherung"), std::string::npos) << err;
        EXPECT_EQ(Exists(".bak"), c.backups_stay);
        if (c.backups_stay) {
            EXPECT_EQ(kxtest::Read_All(File(".bak"), "<none>"), crashed);
        }
        EXPECT_EQ(kxtest::Read_All(File(".bak.alt"), "<none>"), c.backups_stay ? "<none>" : crashed);
        EXPECT_EQ(Exists("_TMP.XPR"), c.backups_stay);
        EXPECT_EQ(kxtest::Read_All(File(".XPR"), "<none>"), c.xpr);
        Read_Saved();
        EXPECT_EQ(position->combination_count, c.combinations);
        if (c.combinations == 3 && position->combination_count == 3) {
            EXPECT_STREQ(position->combinations[2].name, "aus der Sicherung");
        }
        Position_Free(position);
        for (const char* ending : {".bak", ".bak.alt", ".bak.lock", "_TMP.XPR", ".XPR", ".VAV"})
            remove(File(ending).c_str());
    }
}

// A second window on a position that a running session edits: the backup
// beside it is that session's, not a crashed run's. The second window says
// so and ends with 2 before it reads or writes anything; the running
// session's backup and the position file stay byte for byte (before, the
// backup was offered as a crash leftover and "Nein" deleted it). This test's
// process is the running session: it holds the claim on the backup.
TEST_F(FrameSession, ASecondWindowLeavesTheRunningSessionsBackup)
{
    Put_Example(5);
    Put_Crash_Backup("der laufenden Sitzung");
    const std::string live = kxtest::Read_All(File(".bak"));
    const std::string saved = kxtest::Read_All(File(".INP"));
    ASSERT_EQ(Init_Position_Backup_In_Dir(nullptr, nullptr, dir.c_str(), "ABCD0001_03", nullptr, nullptr), 0);
    ASSERT_EQ(Claim_Position_Backup(nullptr), BACKUP_CLAIMED);
    Script s;
    s.Key("n").Wait().Key("Enter").Wait().End(Script::END_CHOICE_SAVE);
    EXPECT_EQ(Run(s), 2) << err;
    EXPECT_NE(err.find(u8"ist bereits in einem Fenster geöffnet"), std::string::npos) << err;
    EXPECT_NE(err.find("(Prozess " + std::to_string(getpid()) + ")"), std::string::npos) << err;
    EXPECT_EQ(err.find("Es existiert noch eine tempor"), std::string::npos) << err;
    EXPECT_EQ(kxtest::Read_All(File(".bak"), "<none>"), live);
    EXPECT_FALSE(Exists(".bak.alt"));
    EXPECT_EQ(kxtest::Read_All(File(".INP"), "<none>"), saved);
    Release_Position_Backup();
    EXPECT_FALSE(Exists(".bak.lock"));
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
    deleted.Tab(MEMBER_FORCES).Click(58, kxframe::Row_Y(0));
    duplicated.Tab(MEMBER_FORCES).Click(79, kxframe::Row_Y(0));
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
