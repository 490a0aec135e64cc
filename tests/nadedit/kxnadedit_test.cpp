// The annex editor kx-nadedit run headless with event scripts on a 400 x 300
// screen: the sheet covers the screen, the register of the codes has its tabs
// at y 26 .. 48 (64 pixels apart from x 6: EN 1990, 1992, 1993, 1995, 1996,
// 1999), the page's view starts at (8, 52), so the first building pair
// (gamma_G,sup, gamma_G,inf of the persistent and transient situation, content
// (262, 124) and (321, 124)) stands at screen (265 .. 318, 164 .. 182) and
// (324 .. 377, 164 .. 182); "Speichern" at (8, 267), "Abbrechen" or
// "Schließen" at (110, 267).
#include "lib/codepage.h"
#include "nad/nadfile.h"
#include "tests/platform/gfx_fixture.h"
#include "tests/support/doc_script.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

class KxNadedit : public GfxTest {
protected:
    std::string annex;
    void SetUp() override
    {
        GfxTest::SetUp();
        setenv("QUB_SCREEN", "400x300", 1);
        setenv("DATA", KX_SOURCE_DATA, 1);
        annex = dir + "/Mein.NAD";
    }
    // Runs the editor on the annex file with the script; its exit code.
    int Run(const std::string& script, const std::string& options = "")
    {
        setenv("QUB_EVENT_SCRIPT", Write("events.txt", script).c_str(), 1);
        std::string command = std::string(KX_NADEDIT_PROGRAM) + " " + options + " '" + annex + "' 2>'" + dir +
                              "/stderr.txt'";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Slurp(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int Read_Annex(NAD_Set* set)
    {
        FILE* file = fopen(annex.c_str(), "r");
        if (!file) return 0;
        NAD_Set_Defaults(set);
        int read = NAD_Read_File(file, set);
        fclose(file);
        return read;
    }
    // The shipped template written as the user's annex file.
    void Write_Template()
    {
        ASSERT_EQ(Run("move 40 278\nclick 40 278\n"), 0) << Slurp(dir + "/stderr.txt");
    }
    static std::string Edit_First_Value(const std::string& text)
    {
        // a click on the page's empty part ends the field, keeping the typed value
        return "move 290 173\nclick 290 173\nmove 291 174\n"
               "key End\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
               "type " + text + "\nmove 100 216\nclick 100 216\nmove 101 217\n";
    }
};

// A changed value comes back from the file through the annex reader, and
// nothing else of the set changed (template: the shipped "Standard" annex,
// gamma_G,sup = 1.35 of EN 1990 Table A1.2(B)).
TEST_F(KxNadedit, SavedValueComesBackThroughTheReader)
{
    NAD_Set* before = new NAD_Set;
    NAD_Set* after = new NAD_Set;
    Write_Template();
    ASSERT_EQ(Read_Annex(before), 1);
    EXPECT_DOUBLE_EQ(before->ec0.building_gamma[0][0][0], 1.35);
    ASSERT_EQ(Run(Edit_First_Value("1.50") + "move 40 278\nclick 40 278\n"), 0) << Slurp(dir + "/stderr.txt");
    ASSERT_EQ(Read_Annex(after), 1);
    EXPECT_DOUBLE_EQ(after->ec0.building_gamma[0][0][0], 1.50);
    after->ec0.building_gamma[0][0][0] = 1.35;
    EXPECT_EQ(NAD_EC0_Differs(&before->ec0, &after->ec0), 0);
    delete before;
    delete after;
}

// Cancel, the window's close button and a read-only view leave the file
// byte for byte as it was.
TEST_F(KxNadedit, CancelCloseAndReadOnlyLeaveTheFileAlone)
{
    Write_Template();
    const std::string original = Slurp(annex);
    ASSERT_FALSE(original.empty());
    struct Case {
        const char* what;
        std::string script, options;
    } cases[] = {
        {"cancel", Edit_First_Value("1.50") + "move 130 278\nclick 130 278\n", ""},
        // with an edit the close asks first: "j" gives the edit up
        {"close", Edit_First_Value("1.50") + "close\nkey j\n", ""},
        {"read-only", Edit_First_Value("1.50") + "move 40 278\nclick 40 278\nmove 130 278\nclick 130 278\n", "-r"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script, c.options), 0) << c.what;
        EXPECT_EQ(Slurp(annex), original) << c.what;
    }
}

// A save killed before its rename (the stop point of the tests, as kill -9
// there) leaves its new file ".qubnew-<pid>-XXXXXX" beside the annex, which
// stays as it was; the editor's next start removes it, also when it only
// shows the file (-r) (before, neither a view nor a save removed it).
TEST_F(KxNadedit, WhatAKilledSaveLeftGoesWithTheNextStartOrSave)
{
    Write_Template();
    const std::string original = Slurp(annex);
    auto left = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().filename().string().rfind(".qubnew-", 0) == 0) names.push_back(entry.path().filename());
        return names;
    };
    const struct { const char* what; std::string script, options; } next[] = {
        {"read-only view", "move 130 278\nclick 130 278\n", "-r"},
        {"save", Edit_First_Value("1.50") + "move 40 278\nclick 40 278\n", ""},
    };
    for (const auto& c : next) {
        SCOPED_TRACE(c.what);
        setenv("QUB_TEST_KILL_AT", "before-rename", 1);
        const std::string command = std::string(KX_NADEDIT_PROGRAM) + " '" + annex + "' 2>/dev/null";
        setenv("QUB_EVENT_SCRIPT", Write("events.txt", Edit_First_Value("1.45") + "move 40 278\nclick 40 278\n").c_str(), 1);
        const int status = std::system(command.c_str());
        unsetenv("QUB_TEST_KILL_AT");
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL)) << status;
        EXPECT_EQ(Slurp(annex), original);
        ASSERT_EQ(left().size(), 1u) << "the killed save's new file";
        EXPECT_EQ(Run(c.script, c.options), 0) << Slurp(dir + "/stderr.txt");
        EXPECT_TRUE(left().empty());
    }
}

// The window's close button and Esc never drop an edit without the question
// "Aktuelle Bearbeitung abbrechen?": "j" ends without writing (exit 0), its
// default (Enter, "n") keeps the session with the edit, which "Speichern" then
// writes; a script that runs out after keeping it ends with 3 as the main
// program does ("keine Eingabeereignisse mehr"), the file untouched. Without
// an edit nothing is asked.
TEST_F(KxNadedit, CloseWithUnsavedEditsAsksAndTheDefaultKeepsThem)
{
    Write_Template();
    const std::string original = Slurp(annex);
    const std::string save = "move 40 278\nclick 40 278\n";
    const struct { const char* what; std::string script; int code; bool asked; bool saved; } cases[] = {
        {"close, yes", Edit_First_Value("1.50") + "close\nkey j\n", 0, true, false},
        {"close, no, save", Edit_First_Value("1.50") + "close\nkey n\n" + save, 0, true, true},
        {"Esc, Enter, save", Edit_First_Value("1.50") + "key Esc\nkey Enter\n" + save, 0, true, true},
        {"close, script ends", Edit_First_Value("1.50") + "close\n", 3, true, false},
        {"close without an edit", "move 100 216\nwait 100\nclose\n", 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write("Mein.NAD", original);
        EXPECT_EQ(Run(c.script), c.code);
        const std::string err = Slurp(dir + "/stderr.txt");
        EXPECT_EQ(err.find("Aktuelle Bearbeitung abbrechen?") != std::string::npos, c.asked) << err;
        if (c.saved) {
            NAD_Set* after = new NAD_Set;
            ASSERT_EQ(Read_Annex(after), 1);
            EXPECT_DOUBLE_EQ(after->ec0.building_gamma[0][0][0], 1.50);   // the typed value
            delete after;
        } else {
            EXPECT_EQ(Slurp(annex), original);
        }
    }
}

// A close request while a value is typed asks first; after "Nein" the field's
// editor is open again and the next keys land in it: "1.40" typed, the
// question answered, four Backspaces and "1.45", which "Speichern" writes.
// Before, the editor waited on its sheet and dropped the keys (1.40 saved).
TEST_F(KxNadedit, KeysAfterNoToTheQuestionLandInTheFieldTyped)
{
    Write_Template();
    const std::string script = "move 290 173\nclick 290 173\nmove 291 174\n"
                               "key End\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
                               "type 1.40\nclose\nkey n\n"
                               "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\ntype 1.45\n"
                               "move 40 278\nclick 40 278\n";
    EXPECT_EQ(Run(script), 0);
    const std::string err = Slurp(dir + "/stderr.txt");
    EXPECT_NE(err.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos) << err;
    NAD_Set* after = new NAD_Set;
    ASSERT_EQ(Read_Annex(after), 1);
    EXPECT_DOUBLE_EQ(after->ec0.building_gamma[0][0][0], 1.45);
    delete after;
}

// A save that fails or is refused is told in a box with its reason, the file
// stays as it was and the editing goes on with the edits (a close then asks
// before giving them up): a write-protected file (mode 0444 in a writable
// folder, which a rename would replace), a folder that does not exist.
TEST_F(KxNadedit, FailedSaveIsToldAndTheEditingGoesOn)
{
    Write_Template();
    const std::string original = Slurp(annex);
    const std::string save = "move 40 278\nclick 40 278\nkey Enter\n";   // Enter closes the box
    // write-protected: the session goes on after the box, and the script's end finds the edit kept
    ASSERT_EQ(chmod(annex.c_str(), 0444), 0);
    EXPECT_EQ(Run(Edit_First_Value("1.50") + save), 3);
    std::string err = Slurp(dir + "/stderr.txt");
    EXPECT_NE(err.find("Die Annexdatei kann nicht gespeichert werden:"), std::string::npos) << err;
    EXPECT_NE(err.find("die Bearbeitung geht weiter"), std::string::npos) << err;
    EXPECT_NE(err.find("Mein.NAD nicht gespeichert, die Datei bleibt: die Datei ist schreibgesch"), std::string::npos)
        << err;
    EXPECT_EQ(Slurp(annex), original);
    struct stat info;
    ASSERT_EQ(stat(annex.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0444u);
    chmod(annex.c_str(), 0644);
    // a folder that is not there: the reason of the system (ENOENT), and the close asks
    annex = dir + "/fehlt/Mein.NAD";
    EXPECT_EQ(Run(Edit_First_Value("1.50") + save + "close\nkey j\n"), 0);
    err = Slurp(dir + "/stderr.txt");
    EXPECT_NE(err.find("Datei oder Verzeichnis nicht vorhanden"), std::string::npos) << err;
    EXPECT_NE(err.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dir + "/fehlt"));
}

// A symbolic link at FILE: the editor reads the annex through it, and the
// save replaces the link by the saved file (written whole and renamed, as
// every output), never writes through it: the link's target keeps its bytes,
// and the user is told where the file went, in a box and a line on standard
// error. Before, the link went without a word.
TEST_F(KxNadedit, LinkAtTheAnnexFileIsReplacedAndTold)
{
    Write_Template();
    const std::string victim = dir + "/Ziel.NAD";
    ASSERT_EQ(rename(annex.c_str(), victim.c_str()), 0);
    const std::string original = Slurp(victim);
    ASSERT_EQ(symlink(victim.c_str(), annex.c_str()), 0);
    EXPECT_EQ(Run(Edit_First_Value("1.50") + "move 40 278\nclick 40 278\n"), 0);
    const std::string err = Slurp(dir + "/stderr.txt");
    EXPECT_EQ(Slurp(victim), original);
    struct stat info;
    ASSERT_EQ(lstat(annex.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    NAD_Set* saved = new NAD_Set;
    EXPECT_EQ(Read_Annex(saved), 1);
    EXPECT_DOUBLE_EQ(saved->ec0.building_gamma[0][0][0], 1.50);
    delete saved;
    EXPECT_NE(err.find("kx-nadedit: " + annex + u8" war eine symbolische Verknüpfung auf " + victim +
                       u8": die neue Datei steht jetzt unter " + annex + u8" selbst, das Ziel bleibt unverändert\n"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find(u8"[Verknüpfung ersetzt]\n" + annex + u8" war eine symbolische Verknüpfung auf\n  " + victim),
              std::string::npos)
        << err;
}

// No display and no event script: nothing would be seen and nothing played,
// so the editor refuses at once with one line and exit code 2, as the main
// program does; so too a window asked for (QUB_BACKEND=sdl) where no display
// is named, with the window's one line only.
TEST_F(KxNadedit, NoWindowIsOneLineAndExitTwo)
{
    Write_Template();
    const struct { const char* environment; const char* said; } cases[] = {
        {"QUB_BACKEND= QUB_EVENT_SCRIPT= DISPLAY= WAYLAND_DISPLAY=",
         "kx-nadedit: kein Fenster: keine Anzeige (DISPLAY ist nicht gesetzt) und kein Ereignisskript (QUB_EVENT_SCRIPT)\n"},
        {"QUB_BACKEND=sdl DISPLAY= WAYLAND_DISPLAY=",
         "kx-nadedit: kein Fenster: keine Anzeige (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        const std::string command = std::string("env ") + c.environment + " timeout -s KILL 60 " + KX_NADEDIT_PROGRAM +
                                    " '" + annex + "' 2>'" + dir + "/stderr.txt'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_EQ(Slurp(dir + "/stderr.txt"), c.said);   // one line, nothing more
    }
}

// A refused value leaves the file as it was: a text the number field does
// not take keeps the old value, so saving writes the same bytes; a file with
// a value that is no finite number is not even opened (the annex reader
// refuses it naming line, block and field), with one line on standard error
// and exit code 1.
TEST_F(KxNadedit, RefusedValuesLeaveTheFileAsItWas)
{
    Write_Template();
    const std::string original = Slurp(annex);
    EXPECT_EQ(Run(Edit_First_Value("abc") + "move 40 278\nclick 40 278\n"), 0);
    EXPECT_EQ(Slurp(annex), original);

    std::string damaged = original;
    size_t at = damaged.find("#EC0\n 1.35");
    ASSERT_NE(at, std::string::npos);
    damaged.replace(at + 6, 4, "nan");
    Write("Mein.NAD", damaged);
    EXPECT_EQ(Run("move 40 278\nclick 40 278\n"), 1);
    EXPECT_EQ(Slurp(annex), damaged);
    std::string err = Slurp(dir + "/stderr.txt");
    EXPECT_NE(err.find("Mein.NAD kann nicht gelesen werden: Zeile 7, Block EC0: gamma = nan ist keine endliche Zahl"),
              std::string::npos) << err;
    // a load factor beyond its range is refused with its line, read-only too
    // (before, 1e308 was read and shown as 10000)
    damaged = original;
    damaged.replace(at + 6, 4, "1e308");
    Write("Mein.NAD", damaged);
    EXPECT_EQ(Run("move 130 278\nclick 130 278\n", "-r"), 1);
    err = Slurp(dir + "/stderr.txt");
    EXPECT_NE(err.find("Zeile 7, Block EC0: gamma = 1e+308 liegt nicht zwischen 0.00 und 99.99"), std::string::npos) << err;
}

// A damaged file with "nan" in place of a value of any code's block: the
// annex reader refuses it (one line naming the block and the field, exit
// code 1) and the file stays as it was, whichever page is asked for.
// The damaged value is the decimal number of the block that "decimal" counts
// from 0 (EN 1995: its first three, and two more of the next line, are read
// and dropped as the block's reader keeps the copies it reads later).
TEST_F(KxNadedit, NanInAnyBlockIsRefusedAndTheFileStays)
{
    Write_Template();
    const std::string original = Slurp(annex);
    const struct {
        const char* key;
        int decimal;
        const char* page;
        const char* message;
    } blocks[] = {
        {"#EC0", 2, "-c 0", "Zeile 8, Block EC0: gamma = nan"},   // gamma_sup of the 2nd building action
        {"#EC2", 0, "-c 2", "Block EC2: Wert 10 = nan"},
        {"#EC3", 0, "-c 3", "Block EC3-1: gamma_M0 = nan"},
        {"#EC5", 5, "-c 5", "Block EC5: gamma_M,LVL = nan"},   // gamma_M of LVL, plywood and OSB
        {"#EC6", 0, "-c 6", "Block EC6: gamma_M = nan"},
        {"#EC9", 0, "-c 9", "Block EC9: gamma_M0 = nan"},
        {"#EC9", 0, "-c 0", "Block EC9: gamma_M0 = nan"},   // another code's page is asked for
    };
    for (const auto& b : blocks) {
        SCOPED_TRACE(std::string(b.key) + " " + b.page);
        std::string damaged = original;
        size_t at = damaged.find(std::string("\n") + b.key + "\n");
        ASSERT_NE(at, std::string::npos);
        at = damaged.find('\n', at + 1);   // the end of the key's line
        for (int k = 0; k <= b.decimal; k++) at = damaged.find('.', at + 1);
        ASSERT_NE(at, std::string::npos);
        const size_t begin = damaged.find_last_of(" \n", at) + 1, end = damaged.find_first_of(" \n", at);
        damaged.replace(begin, end - begin, "nan");
        Write("Mein.NAD", damaged);
        EXPECT_EQ(Run("move 40 278\nclick 40 278\n", b.page), 1);
        EXPECT_EQ(Slurp(annex), damaged);
        const std::string err = Slurp(dir + "/stderr.txt");
        EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
        EXPECT_NE(err.find("Mein.NAD kann nicht gelesen werden: Zeile "), std::string::npos) << err;
        EXPECT_NE(err.find(b.message), std::string::npos) << err;
    }
}

// The page of each Eurocode (-c CODE), one value per page: a field's content
// place (x0, y0) of the page tests stands at screen (x0 + 3, y0 + 58) as its
// lower left corner, so it is clicked at (x0 + 10, y0 + 49). The typed value
// comes back from the saved file through the annex reader, every other value
// of the set is as the template had it (the comparison helpers of each
// block), and cancel and a read-only view leave the file byte for byte.
struct CodePage {
    const char* code;
    int x0, y0;                        // the field's place on the page
    double* (*value)(NAD_Set*);        // the value the field edits
    double shipped;                    // its value in the shipped "Standard" annex
};

const CodePage kCodePages[] = {
    // EN 1990 Table A1.2(B): gamma_G,sup = 1.35
    {"0", 262, 124, [](NAD_Set* s) { return &s->ec0.building_gamma[0][0][0]; }, 1.35},
    // EN 1992-1-1 2.4.2.4 Table 2.1N: gamma_c = 1.5 (persistent and transient)
    {"2", 76, 127, [](NAD_Set* s) { return &s->ec2.gamma_c_a[0]; }, 1.5},
    // EN 1993-1-1 6.1 (1): gamma_M0 = 1.0
    {"3", 136, 132, [](NAD_Set* s) { return &s->ec3.ec3_1.gamma_m0; }, 1.0},
    // EN 1995-1-1 2.4.1 Table 2.3: gamma_M = 1.3 of solid timber
    {"5", 201, 94, [](NAD_Set* s) { return &s->ec5.gamma_m_solid; }, 1.3},
    // EN 1996-1-1 2.4.3 (1): gamma_M of the persistent and transient situation,
    // 1.5 in the shipped "Standard" annex (the class of the recommended range)
    {"6", 106, 127, [](NAD_Set* s) { return &s->ec6.gamma_m_persistent; }, 1.5},
    // EN 1999-1-1 6.1.3 (1): gamma_M1 = 1.10
    {"9", 136, 130, [](NAD_Set* s) { return &s->ec9.gamma_m_member; }, 1.10},
};

// Every block of the two sets alike (the value under test put back first).
void Expect_Sets_Alike(const NAD_Set* a, const NAD_Set* b)
{
    EXPECT_EQ(NAD_EC0_Differs(&a->ec0, &b->ec0), 0);
    EXPECT_EQ(NAD_EC2_Differs(&a->ec2, &b->ec2), 0);
    EXPECT_EQ(NAD_EC3_Differs(&a->ec3, &b->ec3), 0);
    EXPECT_EQ(NAD_EC5_Differs(&a->ec5, &b->ec5), 0);
    EXPECT_TRUE(NAD_EC6_Equal(&a->ec6, &b->ec6));
    EXPECT_TRUE(NAD_EC9_Equal(&a->ec9, &b->ec9));
}

std::string Type_At(const CodePage& c, const char* text)
{
    std::string x = std::to_string(c.x0 + 10), y = std::to_string(c.y0 + 49);
    std::string s = "move " + x + " " + y + "\nclick " + x + " " + y + "\nmove " + x + " " + y + "\nkey End\n";
    for (int i = 0; i < 6; i++) s += "key Backspace\n";
    // a click on the page's empty part (no page has an input there) ends the field
    return s + "type " + text + "\nmove 100 126\nclick 100 126\nmove 101 127\n";
}

// A value the field refuses is told in a message box (headless: on standard
// error) and the field keeps its value, so saving writes the shipped one: a
// text that is no number, and a partial factor of a resistance below 1.0
// (EN 1990 6.3.5: gamma_M divides the characteristic resistance, and no part
// of EN 1993 or EN 1999 nor any annex recommends less than 1.0), shown with
// the digits typed.
TEST_F(KxNadedit, RefusedValueIsToldAndTheShippedValueIsSaved)
{
    Write_Template();
    std::unique_ptr<NAD_Set> after_set(new NAD_Set());
    const struct { const CodePage* page; const char* typed; const char* told; } cases[] = {
        // the line names its program, as every refusal on standard error does
        {&kCodePages[2], "0", "kx-nadedit: Teilsicherheitsbeiwert 0.00 abgelehnt"},
        {&kCodePages[2], "-1", "Teilsicherheitsbeiwert -1.00 abgelehnt"},
        {&kCodePages[2], "0.001", "Teilsicherheitsbeiwert 0.001 abgelehnt"},
        {&kCodePages[2], "0.999", "Teilsicherheitsbeiwert 0.999 abgelehnt"},
        {&kCodePages[5], "0", "Teilsicherheitsbeiwert 0.00 abgelehnt"},
        {&kCodePages[5], "0.5", "ist mindestens 1.0"},
        // Nor above 2.0 (docs/data.md: no part uses more than about 1.5, and
        // a slip such as 1e6 divided every resistance to nothing); masonry's
        // factors up to 4.0 (EN 1996-1-1 2.4.3 recommends up to 3.0).
        {&kCodePages[2], "2.5", "Teilsicherheitsbeiwert 2.50 abgelehnt"},
        {&kCodePages[1], "2.01", "Teilsicherheitsbeiwert 2.01 abgelehnt"},
        {&kCodePages[5], "999", "Teilsicherheitsbeiwert 999.00 abgelehnt"},
        {&kCodePages[4], "4.5", "Teilsicherheitsbeiwert 4.50 abgelehnt"},
        {&kCodePages[2], "abc", "ist keine endliche Zahl"},
        {&kCodePages[0], "abc", "ist keine endliche Zahl"},
        // a number in another notation: 16 read by strtod, refused as no decimal number
        {&kCodePages[2], "0x10", "kx-nadedit: die Eingabe \"0x10\" ist keine Dezimalzahl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("-c ") + c.page->code + " " + c.typed);
        ASSERT_EQ(Run(Type_At(*c.page, c.typed) + "key Enter\nmove 40 278\nclick 40 278\n",
                      std::string("-c ") + c.page->code),
                  0);
        const std::string err = Slurp(dir + "/stderr.txt");
        EXPECT_NE(err.find(c.told), std::string::npos) << err;
        ASSERT_EQ(Read_Annex(after_set.get()), 1);
        EXPECT_DOUBLE_EQ(*c.page->value(after_set.get()), c.page->shipped);
    }
}

// A value of the EN 1992 page (alpha_ct of 3.1.6(2)P) is bounded where it is
// typed by its own rule, the one the annex reader takes it by: a value beyond
// is said naming the field and the rule, and the file keeps the shipped
// value. Before, every field took -9999 to 99999 and a refusal named "Wert".
TEST_F(KxNadedit, Ec2ValueTheReaderRefusesIsRefusedWhereTyped)
{
    Write_Template();
    // a screen high enough for clause 3.1.6 (the buttons 22 above its foot)
    setenv("QUB_SCREEN", "400x600", 1);
    std::unique_ptr<NAD_Set> before_set(new NAD_Set()), after_set(new NAD_Set());
    ASSERT_EQ(Read_Annex(before_set.get()), 1);
    const double shipped = before_set->ec2.alpha_ct;
    const std::string save = "move 40 578\nclick 40 578\n";
    const std::string field = "move 146 343\nclick 146 343\nmove 146 343\nkey End\nkey Backspace\nkey Backspace\n"
                              "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n";
    // 2: within the -9999 .. 99999 every field took before, outside the 0 .. 1
    // of a reduction factor (alpha_ct reduces f_ctk, EN 1992-1-1 3.1.6(2)P)
    ASSERT_EQ(Run(field + "type 2\nkey Enter\nkey Enter\n" + save, "-c 2"), 0);
    const std::string err = Slurp(dir + "/stderr.txt");
    EXPECT_NE(err.find("kx-nadedit: alpha_ct = 2.00 liegt nicht zwischen 0.00 und 1.00 (EN 1992-1-1 3.1.6(2)P, "
                       "Abminderung) abgelehnt"),
              std::string::npos) << err;
    EXPECT_EQ(err.find("keine Zahl"), std::string::npos) << err;
    ASSERT_EQ(Read_Annex(after_set.get()), 1) << err;
    EXPECT_DOUBLE_EQ(after_set->ec2.alpha_ct, shipped);
    EXPECT_EQ(NAD_EC2_Differs(&before_set->ec2, &after_set->ec2), 0);
    // a value within is taken and saved
    ASSERT_EQ(Run(field + "type 0.9\nkey Enter\n" + save, "-c 2"), 0) << Slurp(dir + "/stderr.txt");
    ASSERT_EQ(Read_Annex(after_set.get()), 1);
    EXPECT_DOUBLE_EQ(after_set->ec2.alpha_ct, 0.9);
}

// The largest factor of each bound is taken and saved: 2.0 of steel (EN 1993)
// and 3.0, masonry's largest recommended factor (EN 1996-1-1 2.4.3), beside
// the bound of 4.0.
TEST_F(KxNadedit, LargestFactorsAreTakenOnTheirPages)
{
    Write_Template();
    std::unique_ptr<NAD_Set> after_set(new NAD_Set());
    const struct { const CodePage* page; const char* typed; double saved; } cases[] = {
        {&kCodePages[2], "2", 2.0},
        {&kCodePages[4], "3", 3.0},
        {&kCodePages[4], "4", 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("-c ") + c.page->code + " " + c.typed);
        ASSERT_EQ(Run(Type_At(*c.page, c.typed) + "move 40 278\nclick 40 278\n", std::string("-c ") + c.page->code), 0);
        EXPECT_EQ(Slurp(dir + "/stderr.txt").find("abgelehnt"), std::string::npos);
        ASSERT_EQ(Read_Annex(after_set.get()), 1);
        EXPECT_DOUBLE_EQ(*c.page->value(after_set.get()), c.saved);
    }
}

TEST_F(KxNadedit, EveryCodesPageSavesItsValueAndCancelLeavesTheFile)
{
    Write_Template();
    const std::string original = Slurp(annex);
    std::unique_ptr<NAD_Set> before_set(new NAD_Set()), after_set(new NAD_Set());
    NAD_Set* before = before_set.get();
    NAD_Set* after = after_set.get();
    ASSERT_EQ(Read_Annex(before), 1);
    for (const CodePage& c : kCodePages) {
        SCOPED_TRACE(std::string("-c ") + c.code);
        const std::string option = std::string("-c ") + c.code;
        const double shipped = *c.value(before);
        EXPECT_DOUBLE_EQ(shipped, c.shipped);
        ASSERT_NE(shipped, 1.23);
        // cancel and read-only: the file stays byte for byte
        EXPECT_EQ(Run(Type_At(c, "1,23") + "move 130 278\nclick 130 278\n", option), 0);
        EXPECT_EQ(Slurp(annex), original);
        EXPECT_EQ(Run(Type_At(c, "1,23") + "move 40 278\nclick 40 278\nmove 130 278\nclick 130 278\n",
                      option + " -r"), 0);
        EXPECT_EQ(Slurp(annex), original);
        // save: the typed value, the rest as before
        ASSERT_EQ(Run(Type_At(c, "1,23") + "move 40 278\nclick 40 278\n", option), 0) << Slurp(dir + "/stderr.txt");
        ASSERT_EQ(Read_Annex(after), 1);
        EXPECT_DOUBLE_EQ(*c.value(after), 1.23);
        *c.value(after) = shipped;
        Expect_Sets_Alike(before, after);
        Write("Mein.NAD", original);
    }
}

// Every page's partial factor of a resistance (gamma_c of EN 1992, gamma_M of
// EN 1993, 1995, 1996 and 1999) refuses 0.9, and the file keeps the shipped
// value; the EN 1990 page's factor of an action keeps its own range and takes
// 0.9, gamma_G,inf of EN 1990 Table A1.2(A) (EQU). A factor with three
// decimals is saved with them: 1.005, not 1.00 or 1.01 (the EN 1995 page's
// fields are four characters wide and take two decimals only).
TEST_F(KxNadedit, ResistanceFactorsBelowOneAreRefusedOnEveryPage)
{
    Write_Template();
    const std::string original = Slurp(annex);
    std::unique_ptr<NAD_Set> after_set(new NAD_Set());
    NAD_Set* after = after_set.get();
    for (const CodePage& c : kCodePages) {
        SCOPED_TRACE(std::string("-c ") + c.code);
        const bool action = std::string(c.code) == "0";
        ASSERT_EQ(Run(Type_At(c, "0.9") + "move 40 278\nclick 40 278\n", std::string("-c ") + c.code), 0);
        const std::string err = Slurp(dir + "/stderr.txt");
        EXPECT_EQ(err.find("Teilsicherheitsbeiwert 0.90 abgelehnt") != std::string::npos, !action) << err;
        ASSERT_EQ(Read_Annex(after), 1);
        EXPECT_DOUBLE_EQ(*c.value(after), action ? 0.9 : c.shipped);
        Write("Mein.NAD", original);
        if (action || std::string(c.code) == "5") continue;
        ASSERT_EQ(Run(Type_At(c, "1.005") + "move 40 278\nclick 40 278\n", std::string("-c ") + c.code), 0);
        ASSERT_EQ(Read_Annex(after), 1);
        EXPECT_DOUBLE_EQ(*c.value(after), 1.005);
        Write("Mein.NAD", original);
    }
}

// The register turns to another code's page without losing an edit: the
// EN 1990 value typed first and the other code's value typed after the tab
// was chosen both come back from the saved file, the rest as the template.
// The other code's value is 1.34, a factor of a resistance every page takes
// (1.0 to 2.0, docs/data.md; 2.34 is refused since factors are bounded).
TEST_F(KxNadedit, RegisterTurnsThePageAndKeepsEveryEdit)
{
    Write_Template();
    const std::string original = Slurp(annex);
    std::unique_ptr<NAD_Set> before_set(new NAD_Set()), after_set(new NAD_Set());
    NAD_Set* before = before_set.get();
    NAD_Set* after = after_set.get();
    ASSERT_EQ(Read_Annex(before), 1);
    const CodePage& ec0 = kCodePages[0];
    for (int k = 1; k < 6; k++) {
        const CodePage& c = kCodePages[k];
        SCOPED_TRACE(std::string("tab of ") + c.code);
        const std::string tab = std::to_string(6 + 64 * k + 30);   // the middle of the code's tab
        ASSERT_EQ(Run(Type_At(ec0, "1,23") + "move " + tab + " 37\nclick " + tab + " 37\n" + Type_At(c, "1,34") +
                          "move 40 278\nclick 40 278\n",
                      "-c 0"),
                  0)
            << Slurp(dir + "/stderr.txt");
        ASSERT_EQ(Read_Annex(after), 1);
        EXPECT_DOUBLE_EQ(*ec0.value(after), 1.23);
        EXPECT_DOUBLE_EQ(*c.value(after), 1.34);
        *ec0.value(after) = *ec0.value(before);
        *c.value(after) = *c.value(before);
        Expect_Sets_Alike(before, after);
        Write("Mein.NAD", original);
    }
}

// A code the editor has no page for is bad usage: one line, exit code 2.
TEST_F(KxNadedit, UnknownCodeIsOneLineAndExitTwo)
{
    for (const char* code : {"1", "4", "7", "x", "10", ""}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Run("", std::string("-c '") + code + "'"), 2);
        std::string err = Slurp(dir + "/stderr.txt");
        EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    }
}

// The EN 1990 page as the editor shows it, against its reference picture.
TEST_F(KxNadedit, Ec0PageLooksAsItsReference)
{
    setenv("KX_TEST_DATA", KX_NADEDIT_DATA, 1);
    ASSERT_EQ(Run("move 200 20\nscreenshot ec0_page.png\nmove 130 278\nclick 130 278\n"), 0);
    const char* update = getenv("KX_UPDATE_GOLDEN");
    std::string shot = dir + "/ec0_page.png", reference = std::string(KX_NADEDIT_DATA) + "/kx_nadedit_ec0.png";
    if (update && std::string(update) == "1") std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
    Png want, got;
    ASSERT_TRUE(Read_Png(reference, want)) << reference;
    ASSERT_TRUE(Read_Png(shot, got));
    ASSERT_EQ(want.width, got.width);
    ASSERT_EQ(want.height, got.height);
    EXPECT_TRUE(want.pixels == got.pixels);
}

// Only a name that is not there opens as a new file on the template: a file
// the editor cannot read is refused with its reason, one line and exit code 1,
// and stays as it was (before, each opened as the template, and a save would
// have replaced the user's annex with it). No read permission is tried as a
// user the file does not belong to, since root reads every file.
TEST_F(KxNadedit, UnreadableFileIsRefusedNotOpenedAsNew)
{
    Write_Template();
    const std::string saved = Slurp(annex);
    const struct { const char* what; const char* reason; } cases[] = {
        {"keine Leseberechtigung", "keine Berechtigung"},
        {"FIFO", "FIFO"},
        {"Ordner", "ist ein Verzeichnis"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        annex = dir + "/" + c.what + ".NAD";
        if (std::string(c.what) == "FIFO") ASSERT_EQ(mkfifo(annex.c_str(), 0644), 0);
        else if (std::string(c.what) == "Ordner") ASSERT_EQ(mkdir(annex.c_str(), 0755), 0);
        else {
            Write((std::string(c.what) + ".NAD").c_str(), saved);
            ASSERT_EQ(chmod(annex.c_str(), 0), 0);
        }
        const std::string err = dir + "/stderr.txt";
        Write("stderr.txt", "");
        ASSERT_EQ(chmod(err.c_str(), 0666), 0);
        ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
        const std::string command = std::string(KX_NADEDIT_PROGRAM) + " '" + annex + "' 2>'" + err + "'";
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
            execl("/bin/sh", "sh", "-c", command.c_str(), (char*)nullptr);
            _exit(98);
        }
        int status = -1;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::string said = Slurp(err);
        EXPECT_NE(said.find("kann nicht gelesen werden"), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    }
    ASSERT_EQ(chmod((dir + "/keine Leseberechtigung.NAD").c_str(), 0644), 0);
    annex = dir + "/keine Leseberechtigung.NAD";
    EXPECT_EQ(Slurp(annex), saved);
}

// An annex file whose section key is cut, misspelt or doubled is refused
// (one line naming the file, line and token; exit code 1) and stays as it
// was: before, the editor opened it with the section's recommended values and
// a save wrote them over the user's. A file lacking a whole section opens,
// and the line says which values stand in its place.
TEST_F(KxNadedit, DamagedSectionKeyIsRefusedMissingSectionIsSaid)
{
    Write_Template();
    const std::string saved = Slurp(annex);
    const size_t ec3 = saved.find("\n#EC3\n") + 1;
    const size_t ec6 = saved.find("\n\n\n#EC6\n");
    const size_t ec9 = saved.find("\n\n\n#EC9\n");
    ASSERT_TRUE(ec3 != 0 && ec6 != std::string::npos && ec9 != std::string::npos);
    const struct { const char* what; std::string text; const char* told; } cases[] = {
        {"cut inside #EC3", saved.substr(0, ec3 + 3), "Block Abschnitte: die Datei endet ohne Zeilenende, sie ist abgeschnitten (zuletzt \"#EC\")"},
        {"#ECX", saved.substr(0, ec3 + 3) + "X" + saved.substr(ec3 + 4), "Zeile 197, Block Abschnitte: \"#ECX\" ist kein Abschnitt"},
        {"#EC3 twice", saved + saved.substr(ec3 - 3, ec6 - ec3 + 3), "Block Abschnitte: der Abschnitt \"#EC3\" steht zweimal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write("Mein.NAD", c.text);
        EXPECT_EQ(Run("move 40 278\nclick 40 278\n"), 1);
        EXPECT_EQ(Slurp(annex), c.text);
        const std::string err = Slurp(dir + "/stderr.txt");
        EXPECT_NE(err.find("Mein.NAD kann nicht gelesen werden: "), std::string::npos) << err;
        EXPECT_NE(err.find(c.told), std::string::npos) << err;
    }
    // said in the window too: a box before the page, which Enter closes
    // (before, only standard error said it)
    Write("Mein.NAD", saved.substr(0, ec6) + saved.substr(ec9));
    EXPECT_EQ(Run("key Enter\nmove 130 278\nclick 130 278\n"), 0);
    const std::string err = Slurp(dir + "/stderr.txt");
    EXPECT_NE(err.find("Mein.NAD ohne #EC6: daf"), std::string::npos) << err;
    EXPECT_NE(err.find("Der Annexdatei fehlen Abschnitte:"), std::string::npos) << err;
    EXPECT_NE(err.find(u8"ohne #EC6: dafür stehen die empfohlenen Werte."), std::string::npos) << err;
}

// Read-only on a name that is not there: refused naming the file, exit code
// 2, nothing written (before, the standard template was shown as if it were
// the file, exit code 0).
TEST_F(KxNadedit, ReadOnlyOnAMissingFileIsRefused)
{
    annex = dir + "/Fehlt.NAD";
    EXPECT_EQ(Run("move 130 278\nclick 130 278\n", "-r"), 2);
    const std::string err = Slurp(dir + "/stderr.txt");
    EXPECT_NE(err.find("Fehlt.NAD ist nicht vorhanden"), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_FALSE(std::filesystem::exists(annex));
}

TEST_F(KxNadedit, UnreadableTemplateIsOneLineAndExitOne)
{
    EXPECT_EQ(Run("", "-t Nirgendwo"), 1);
    std::string err = Slurp(dir + "/stderr.txt");
    EXPECT_NE(err.find("Vorlage \"Nirgendwo\" nicht geladen"), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1);
}

}  // namespace

// The event script docs/platform.md shows for kx-nadedit, run as it stands
// there: it sets gamma_G,sup (EN 1990 Table A1.2(B), 1.35 in the shipped
// "Standard" annex) to 1.50 and saves; every other value stays the template's.
TEST_F(KxNadedit, DocumentedScriptSaves)
{
    const std::string script = kxtest::Documented_Script(KX_SOURCE_DATA "/../docs/platform.md", "kx-nadedit");
    ASSERT_NE(script, "") << "docs/platform.md shows no script kx-nadedit";
    std::unique_ptr<NAD_Set> before(new NAD_Set), after(new NAD_Set);
    Write_Template();
    ASSERT_EQ(Read_Annex(before.get()), 1);
    ASSERT_EQ(remove(annex.c_str()), 0);   // the script starts on a new file
    ASSERT_EQ(Run(script), 0) << Slurp(dir + "/stderr.txt");
    ASSERT_EQ(Read_Annex(after.get()), 1);
    EXPECT_DOUBLE_EQ(after->ec0.building_gamma[0][0][0], 1.50);
    after->ec0.building_gamma[0][0][0] = 1.35;
    Expect_Sets_Alike(before.get(), after.get());
}

// The line on standard error of a refused field is German and names the
// program, as every refusal the user meets (before: "\"abc\" is not a number:
// the value stays 1.35").
TEST_F(KxNadedit, RefusedFieldIsOneGermanLine)
{
    Write_Template();
    const std::string x = std::to_string(kCodePages[0].x0 + 10), y = std::to_string(kCodePages[0].y0 + 49);
    const std::string clear = "click " + x + " " + y + "\nwait 100\nkey End\n" + std::string(
        "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n");
    const struct { const char* what; std::string typed; const char* told; } cases[] = {
        {"letters", "type abc\n", "kx-nadedit: die Eingabe \"abc\" ist keine endliche Zahl: der Wert bleibt 1.35\n"},
        {"empty", "", "kx-nadedit: das Feld ist leer: der Wert bleibt 1.35\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Run(clear + c.typed + "click 100 126\nwait 100\nclick 130 278\n"), 0);
        const std::string err = Slurp(dir + "/stderr.txt");
        EXPECT_NE(err.find(c.told), std::string::npos) << err;
        EXPECT_EQ(err.find("is not a number"), std::string::npos) << err;
    }
}

// A value ended with Enter, then one click on "Speichern": the file is
// written with the value (Enter opens the next field; the click that ends it
// used to press nothing, so a second click was needed).
TEST_F(KxNadedit, OneClickAfterEnterSaves)
{
    std::unique_ptr<NAD_Set> after(new NAD_Set);
    ASSERT_EQ(Run("click 290 173\nwait 100\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
                  "type 1.50\nkey Enter\nwait 100\nclick 40 278\n"),
              0)
        << Slurp(dir + "/stderr.txt");
    ASSERT_EQ(Read_Annex(after.get()), 1) << Slurp(dir + "/stderr.txt");
    EXPECT_DOUBLE_EQ(after->ec0.building_gamma[0][0][0], 1.50);   // EN 1990 Table A1.2(B) field, typed
}

namespace {

// An annex whose name in « » is empty (or only blanks) would be a blank entry
// of the main program's annex list that no position can name: said when it
// is opened (a line on standard error and a box, which Enter closes) and
// refused at the save naming the field, the file as it was (before: opened
// and saved without a word, exit code 0).
TEST_F(KxNadedit, EmptyAnnexNameIsSaidAndRefusedAtTheSave)
{
    Write_Template();
    const std::string saved = Slurp(annex);
    const size_t open = saved.find('\xAE'), close = saved.find('\xAF');
    ASSERT_NE(open, std::string::npos);
    ASSERT_NE(close, std::string::npos);
    for (const char* name : {"", "   "}) {
        SCOPED_TRACE(std::string("name \"") + name + "\"");
        const std::string text = saved.substr(0, open + 1) + name + saved.substr(close);
        Write("Mein.NAD", text);
        const std::string save = "move 40 278\nclick 40 278\nkey Enter\n";   // Enter closes the refusal's box
        EXPECT_EQ(Run("key Enter\n" + Edit_First_Value("1.50") + save), 3);
        const std::string err = Slurp(dir + "/stderr.txt");
        EXPECT_NE(err.find(u8"Mein.NAD: der Name der Annexdatei (Kopfzeile, in « ») ist leer, Speichern wird abgelehnt"),
                  std::string::npos) << err;
        EXPECT_NE(err.find(u8"Mein.NAD nicht gespeichert, die Datei bleibt: der Name der Annexdatei (Kopfzeile, in « ») "
                           "ist leer"),
                  std::string::npos) << err;
        EXPECT_NE(err.find("Eine Annexdatei ohne Namen wird nicht gespeichert."), std::string::npos) << err;
        EXPECT_EQ(Slurp(annex), text);
    }
}

// A letter of the annex's name that stands as another once read is said when
// the file is opened, in the one wording of the fact, on standard error and
// in a box (Enter closes it): UTF-8 "Łódź" is read in code page 850, which
// lacks Ł and ź, as "Lódz" (2 letters); "ý" is in code page 850 but the
// print font draws it as a sign of its own (Oli_Typed_Text), and "ř" is
// lacking (2). A name of letters that stay says nothing. Before, the save
// wrote "Lódz" without a word.
TEST_F(KxNadedit, ChangedLetterOfTheAnnexNameIsSaid)
{
    Write_Template();
    const std::string saved = Text_850_To_UTF8(Slurp(annex));
    const size_t open = saved.find(u8"«"), close = saved.find(u8"»");
    ASSERT_NE(open, std::string::npos);
    ASSERT_NE(close, std::string::npos);
    const struct { const char* name; int said; const char* read; } cases[] = {
        {u8"Mein Anhang Łódź", 2, "Mein Anhang L\xA2" "dz"},
        {u8"Uzavřený", 2, nullptr},
        {u8"Mein Anhang Lódz", 0, "Mein Anhang L\xA2" "dz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("Mein.NAD", saved.substr(0, open + std::string(u8"«").size()) + c.name + saved.substr(close));
        EXPECT_EQ(Run(std::string(c.said ? "key Enter\n" : "") + "move 40 278\nclick 40 278\n"), 0);
        const std::string err = Slurp(dir + "/stderr.txt");
        const std::string line = "Mein.NAD: " + std::to_string(c.said) + " Zeichen ohne Entsprechung in Codepage 850 "
                                 "oder in der Druckschrift, als ihr n";
        if (c.said) {
            EXPECT_NE(err.find("kx-nadedit: Name der Annexdatei "), std::string::npos) << err;
            EXPECT_NE(err.find(line), std::string::npos) << err;
            EXPECT_NE(err.find("So schreibt das Speichern den Namen."), std::string::npos) << err;
        } else {
            EXPECT_EQ(err.find("Zeichen ohne Entsprechung"), std::string::npos) << err;
        }
        std::unique_ptr<NAD_Set> back(new NAD_Set());
        ASSERT_EQ(Read_Annex(back.get()), 1);
        if (c.read) {
            EXPECT_STREQ(back->name, c.read);
        }
    }
}

}  // namespace
