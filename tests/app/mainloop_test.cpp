// The loop of the interactive program in this process: the frame on the
// headless screen with the shipped example 05, driven by event scripts.
// Which register changes verify the combinations, when the question before a
// long print list is asked, how many rows the results page shows, what the
// FEM page's "Max.U" names, and the end dialog cancelled.
#include "frame_fixture.h"

#include "app/lcresult.h"
#include "app/lcverify.h"
#include "app/loadpage.h"
#include "app/resultpages.h"
#include "app/services.h"
#include "app/verihooks.h"
#include "app/verirun.h"
#include "fem/femupdate.h"
#include "lib/draw_helpers.h"
#include "lib/sva_area.h"
#include "lib/sva_list.h"
#include "lib/sva_table.h"
#include "platform/qeltwin.h"
#include "platform/qub_screen.h"
#include "tests/platform/gfx_fixture.h"
#include "verify/veriopts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using kxframe::Script;

int s_runs_without_print;   // verification runs without a print list (first combination checked)
std::vector<int> s_printed;   // the combinations checked into a print list, from 0

int _Counting_Check(Position_Record* position, int index, FILE* print, int results_mode)
{
    if (index == 0 && !print) s_runs_without_print++;
    if (print) s_printed.push_back(index);
    return Verify_Load_Combination(position, index, print, results_mode);
}

// Nothing in these tests may end the process: a close request means the
// script ran out while the loop still waited.
int _No_Close(void)
{
    fprintf(stderr, "the script ran out inside the loop\n");
    _exit(99);
}

class MainLoop : public kxframe::FrameRun {
protected:
    void SetUp() override
    {
        FrameRun::SetUp();
        Put_Example(5);
        s_runs_without_print = 0;
        s_printed.clear();
        Set_Combination_Check(_Counting_Check);
        Reset_Main_Loop_State();
        Reset_Result_Pages();
    }
    void TearDown() override
    {
        Exit_Prop_Sheets();
        Undefine_All_Scrollable_View_Areas();
        Exit_Grafik_Mode();
        Set_Page_Transfer_Hooks(nullptr);
        Set_Combination_Check(nullptr);
        QUBSetCloseFct(nullptr);
        for (const char* v : {"QUB_EVENT_SCRIPT", "QUB_SCREEN", "QUB_BACKEND", "QUB_SCREENSHOT_DIR"}) unsetenv(v);
        FrameRun::TearDown();
    }
    // The frame with the position read, the script waiting.
    void Open(const Script& script)
    {
        ASSERT_TRUE(kxtest::Write_File(Path("events.txt"), script.text));
        setenv("QUB_EVENT_SCRIPT", Path("events.txt").c_str(), 1);
        setenv("QUB_BACKEND", "headless", 1);
        setenv("QUB_SCREEN", "1280x900", 1);
        setenv("QUB_SCREENSHOT_DIR", shots.c_str(), 1);
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_Prop_Sheets();
        QUBSetCloseFct(_No_Close);
        Install_Page_Transfers();
        ASSERT_EQ(Build_Main_Window(), 0);
        ASSERT_EQ(Read_Position_Input(), 0);
        position = The_Position();
        Activate_Prop_Sheet();
    }
    void Close()
    {
        // the forces page keeps its table until the next transfer: taken back
        // here, so that no table outlives its position
        Pages_to_Position(The_Position());
        Exit_Prop_Sheets();
        Undefine_All_Scrollable_View_Areas();
        Exit_Grafik_Mode();
        Position_Free(The_Position());
        Reset_Position_Files_State();
    }
    enum { SCREEN_W_LAST = kxframe::SCREEN_W - 1, SCREEN_H_LAST = kxframe::SCREEN_H - 1 };
    // The texts of an area's display list.
    static std::vector<std::string> Texts(int area)
    {
        std::vector<std::string> texts;
        for (const SVA_Item* item = SVA_Slot(area)->first_item; item; item = item->next)
            if (item->text && item->type == 1) texts.push_back(item->text);
        return texts;
    }
    static int Count(const std::vector<std::string>& texts, const std::string& text)
    {
        int n = 0;
        for (const std::string& t : texts) n += t == text;
        return n;
    }
    // n combinations of M_y = 10 kNm each with their results set: total and
    // elastic utilisation u, the governing one the combination governing
    // (from 1).
    void Set_Results(int n, double u, int governing)
    {
        Alloc_Load_Combinations(position, n);
        for (int i = 0; i < n; i++) position->combinations[i].M_y = 10.0e6;
        Reset_Results(position);
        for (int i = 0; i < n; i++) position->results[i].U = position->results[i].U_el = u;
        position->governing_utilisation = u;
        position->governing_combination = governing;
    }
};

// Entering the results or the FEM page verifies every combination once,
// without a print list; the member of the page already shown only draws it
// again; the end dialog cancelled leaves the loop on its page.
TEST_F(MainLoop, EnteringAResultPageVerifiesOnce)
{
    struct Case {
        const char* what;
        std::vector<int> members;
        bool cancel_first;   // an end dialog cancelled before the end
        int runs;            // verification runs without a print list
        int page;            // the page shown at the end
    };
    const Case cases[] = {
        {"forces, then results", {MEMBER_FORCES, MEMBER_RESULTS}, false, 1, PAGE_RESULTS},
        {"results twice", {MEMBER_RESULTS, MEMBER_RESULTS}, false, 1, PAGE_RESULTS},
        {"results, then the FEM page", {MEMBER_RESULTS, MEMBER_FEM}, false, 2, PAGE_FEM},
        {"the FEM page three times", {MEMBER_FEM, MEMBER_FEM, MEMBER_FEM}, false, 1, PAGE_FEM},
        {"input pages only", {MEMBER_FORCES, MEMBER_INPUT, MEMBER_FORCES}, false, 0, PAGE_FORCES},
        {"end cancelled on the forces page", {MEMBER_FORCES}, true, 0, PAGE_FORCES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s_runs_without_print = 0;
        Reset_Main_Loop_State();
        Script s;
        for (int member : c.members) s.Tab(member);
        if (c.cancel_first) s.End(Script::END_CHOICE_CANCEL);
        s.End(Script::END_CHOICE_DISCARD);
        Open(s);
        EXPECT_EQ(Run_Main_Loop(), EXIT_NOT_SAVED);
        EXPECT_EQ(s_runs_without_print, c.runs);
        EXPECT_EQ(Get_Page_State(), c.page);
        EXPECT_EQ(Get_Shown_Page(), c.page);
        Close();
    }
}

// Over the FEM page's picture the pointer shows the value under it; when it
// leaves the picture upwards the loop takes the events again (the register
// and the bar answer).
TEST_F(MainLoop, FEMPictureFollowsThePointerAndGivesTheLoopBack)
{
    Script s;
    s.Tab(MEMBER_FEM).Line("move 640 450").Wait().Line("move 650 460").Wait().Shot("fem_value.png");
    s.Line("move 640 80").Wait().Tab(MEMBER_RESULTS).End(Script::END_CHOICE_DISCARD);
    Open(s);
    EXPECT_EQ(Run_Main_Loop(), EXIT_NOT_SAVED);
    EXPECT_EQ(Get_Page_State(), PAGE_RESULTS);
    EXPECT_EQ(s_runs_without_print, 2);
    Close();
}

// The results page's button previews the governing combination alone: of
// example 05 the second (M_y = 150 kNm, U = 1.197 > 0.798 of the first,
// README of the examples), in results mode 5 with that combination in detail.
TEST_F(MainLoop, ResultsPageButtonPreviewsTheGoverningCombination)
{
    Script s;
    // the button stands beside the second combination's row: rows at y 80 (the
    // first), its two detail rows 17 apart, the second 20 below them (y 134),
    // the area's origin at (9, 55) of the screen
    s.Tab(MEMBER_RESULTS).Click(600, 55 + 134 - 3).End(Script::END_CHOICE_DISCARD);
    Open(s);
    EXPECT_EQ(Run_Main_Loop(), EXIT_NOT_SAVED);
    EXPECT_EQ(s_printed, std::vector<int>{1}) << "only the second combination is previewed";
    EXPECT_EQ(Quick_OLI_View_Last_Path(), File(".VAV"));
    // ended without saving: the preview of the thrown-away session does not stay
    EXPECT_FALSE(Exists(".VAV"));
    EXPECT_FALSE(Exists(".pdf"));
    EXPECT_EQ(position->print_control.results_mode, RESULTS_STANDARD) << "the print control is put back";
    Close();
}

// A preview whose print list cannot be written (a folder stands at its name)
// shows no earlier list as if it were this one: a box says that the list
// was not written, and the viewer is not called.
TEST_F(MainLoop, FailedPreviewWriteIsToldAndShowsNoOldList)
{
    ASSERT_EQ(mkdir(File(".VAV").c_str(), 0700), 0);
    Script s;
    s.Tab(MEMBER_RESULTS).Click(600, 55 + 134 - 3).Key("Enter").Wait().End(Script::END_CHOICE_DISCARD);
    Open(s);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Main_Loop(), EXIT_NOT_SAVED);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("Die Druckliste kann nicht geschrieben werden!\n" + File(".VAV")), std::string::npos) << told;
    EXPECT_NE(told.find("Die Vorschau unterbleibt"), std::string::npos) << told;
    EXPECT_NE(Quick_OLI_View_Last_Path(), File(".VAV"));
    Close();
}

// A print list that cannot be written (a folder stands at its name) leaves
// the print list, its PDF and the plan file of the saved position on disk:
// "speichern und beenden" then saves nothing and the session goes on (a new
// position file beside the old report would hold another state than its
// report), and "Plotten" does not open the plan tool on the old plan. Each
// box names the list and what follows; the user then ends without saving and
// the position file is the same byte for byte. A position file that cannot
// be replaced (a folder at its name) after the list was written is told in
// its own box, and the session goes on as well.
TEST_F(MainLoop, UnwrittenPrintListNeitherSavesNorPlots)
{
    struct Case {
        const char* what;
        bool plot;           // "Plotten", else "speichern und beenden"
        bool list_blocked;   // else the position file is blocked
        std::string told;    // the box's last line, up to its first umlaut
    } cases[] = {
        {"speichern und beenden", false, true, "Die Position ist nicht gespeichert; die Bearbeitung geht weiter."},
        {"Plotten", true, true, "Der Plan wird nicht ge"},
        {"position file blocked", false, false, "nicht gespeichert werden!\n" + File(".INP")},
    };
    const std::string before = kxtest::Read_All(File(".INP"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Main_Loop_State();
        Script s;
        if (c.plot)
            s.Bar(BAR_PLOT);
        else
            s.End(Script::END_CHOICE_SAVE);
        s.Key("Enter").Wait().End(Script::END_CHOICE_DISCARD);
        Open(s);
        if (c.list_blocked) {
            ASSERT_EQ(mkdir(File(".VAV").c_str(), 0700), 0);
        } else {
            ASSERT_EQ(rename(File(".INP").c_str(), File(".OLD").c_str()), 0);
            ASSERT_EQ(mkdir(File(".INP").c_str(), 0700), 0);
        }
        position->combinations[0].N -= 10.0;   // an edit the saved file does not hold
        Position_to_Pages(position);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run_Main_Loop(), EXIT_NOT_SAVED);
        const std::string told = testing::internal::GetCapturedStderr();
        if (c.list_blocked) {
            EXPECT_NE(told.find("Die Druckliste kann nicht geschrieben werden!\n" + File(".VAV")),
                      std::string::npos) << told;
        }
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        EXPECT_EQ(told.find("Sketra"), std::string::npos) << "the plan tool is not started: " << told;
        Close();
        if (c.list_blocked) {
            ASSERT_EQ(rmdir(File(".VAV").c_str()), 0);
        } else {
            ASSERT_EQ(rmdir(File(".INP").c_str()), 0);
            ASSERT_EQ(rename(File(".OLD").c_str(), File(".INP").c_str()), 0);
        }
        EXPECT_TRUE(kxtest::Read_All(File(".INP")) == before) << "the position file is not saved";
    }
}

// The question before a long print list: asked once a run, and only when
// more than ten combinations are printed each in detail (results modes 0 to
// 2); cancelled, no print list is written. The answer to the question is
// the script's key; a question asked where none is due finds no answer and
// is cancelled, so the print list would be missing.
TEST_F(MainLoop, LongPrintListIsQuestionedOnce)
{
    struct Case {
        const char* what;
        int mode, combinations;
        const char* answer;        // key for the question, "" none expected
        bool asked;
        bool first_written, second_written;
    };
    const Case cases[] = {
        {"11 in mode 1, cancelled", RESULTS_STANDARD, 11, "Esc", true, false, true},
        {"11 in mode 1, confirmed", RESULTS_STANDARD, 11, "Enter", true, true, true},
        {"11 in mode 0", RESULTS_MINIMAL, 11, "Esc", true, false, true},
        {"10 in mode 1", RESULTS_STANDARD, 10, "", false, true, true},
        {"11 in the table mode 3", RESULTS_TABLE, 11, "", false, true, true},
        {"11 in the governing mode 4", RESULTS_GOVERNING, 11, "", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Main_Loop_State();
        Script s;
        if (c.answer[0]) s.Key(c.answer);
        Open(s);
        Set_Results(c.combinations, 0.5, 1);
        position->print_control.results_mode = c.mode;
        Position_to_Pages(position);
        remove(File(".VAV").c_str());
        EXPECT_EQ(Run_Button_Command(BAR_PREVIEW), -1);
        EXPECT_EQ(Exists(".VAV"), c.first_written);
        EXPECT_EQ(Long_Print_Question_Pending(), c.asked ? 0 : 1);
        remove(File(".VAV").c_str());
        EXPECT_EQ(Run_Button_Command(BAR_PREVIEW), -1);
        EXPECT_EQ(Exists(".VAV"), c.second_written);
        Close();
    }
}

// "speichern und beenden" writes the print list and plan file first; when
// then only the position file cannot be replaced (a directory at its name),
// the box says so with the reason and that the editing goes on, and the print
// list and plan file on disk are again those of the saved state (which the
// position file on disk holds), never those of the state that was not saved.
TEST_F(MainLoop, SaveWhosePositionFileFailsLeavesTheSavedOutputs)
{
    const std::string plan = Path("ABCD00010012.SPF");
    ASSERT_TRUE(kxtest::Write_File(File(".VAV"), "gespeicherte Liste"));
    ASSERT_TRUE(kxtest::Write_File(plan, "gespeicherter Plan"));
    Script s;
    s.Bar(BAR_END).Click(546, 447).Click(738, 511);   // "speichern und beenden", OK
    s.Key("Enter").Wait();                            // the box
    Open(s);
    remove(File(".INP").c_str());
    ASSERT_EQ(mkdir(File(".INP").c_str(), 0700), 0);
    ASSERT_TRUE(kxtest::Write_File(File(".INP") + "/keep", "x"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Button_Command(BAR_END), -1);   // the session goes on
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Die Eingabedaten k"), std::string::npos) << err;
    EXPECT_NE(err.find("Grund: "), std::string::npos) << err;
    EXPECT_NE(err.find("die Bearbeitung geht weiter."), std::string::npos) << err;
    EXPECT_EQ(kxtest::Read_All(File(".VAV"), "<none>"), "gespeicherte Liste");
    EXPECT_EQ(kxtest::Read_All(plan, "<none>"), "gespeicherter Plan");
    Close();
}

// A discard that cannot put files back (the names of the section object file
// and of the exchange file now directories, so the renames of their backups
// over them fail) says so in a box, each file on its line with the reason and
// where its old contents stay (before, the box named the first file only),
// and ends the window with its own code (4), never 0; the backups stay.
TEST_F(MainLoop, DiscardThatCannotRestoreShowsABoxAndEndsWithItsCode)
{
    ASSERT_TRUE(kxtest::Write_File(File(".XPR"), "alt"));
    ASSERT_TRUE(kxtest::Write_File(File(".EXP"), "alter Austausch"));
    Script s;
    s.End(Script::END_CHOICE_DISCARD);
    s.Key("Enter").Wait();   // the box
    Open(s);
    for (const char* ending : {".XPR", ".EXP"}) {
        ASSERT_EQ(unlink(File(ending).c_str()), 0);
        ASSERT_EQ(mkdir(File(ending).c_str(), 0700), 0);
        ASSERT_TRUE(kxtest::Write_File(File(ending) + "/keep", "x"));
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Button_Command(BAR_END), EXIT_NOT_RESTORED);
    const std::string err = testing::internal::GetCapturedStderr();
    const size_t box = err.find("Nicht alle Dateien konnten wiederhergestellt werden:\n");
    ASSERT_NE(box, std::string::npos) << err;
    for (const char* ending : {".XPR (", ".EXP ("})
        EXPECT_NE(err.find("\n" + File(ending), box), std::string::npos) << ending << " in the box:\n" << err;
    EXPECT_EQ(kxtest::Read_All(File("_TMP.XPR"), "<none>"), "alt");
    EXPECT_EQ(kxtest::Read_All(File("_TMP.EXP"), "<none>"), "alter Austausch");
    Exit_Grafik_Mode();
    Position_Free(The_Position());
    Reset_Position_Files_State();
}

// The window's close button, answered yes, discards as the end dialog does:
// a file that cannot be put back is named in a box before the window goes,
// and the process ends with 4, not with the 0 of a clean discard.
TEST_F(MainLoop, CloseThatCannotRestoreEndsWithItsCode)
{
    ASSERT_TRUE(kxtest::Write_File(File(".XPR"), "alt"));
    Script s;
    s.Key("j").Wait();       // "Aktuelle Bearbeitung abbrechen?" yes
    s.Key("Enter").Wait();   // the box
    Open(s);
    ASSERT_EQ(unlink(File(".XPR").c_str()), 0);
    ASSERT_EQ(mkdir(File(".XPR").c_str(), 0700), 0);
    ASSERT_TRUE(kxtest::Write_File(File(".XPR") + "/keep", "x"));
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(Close_Request_Of_Session(), testing::ExitedWithCode(EXIT_NOT_RESTORED),
                "Nicht alle Dateien konnten wiederhergestellt werden");
    EXPECT_EQ(kxtest::Read_All(File("_TMP.XPR"), "<none>"), "alt");
    Close();
}

// The results page shows the detail rows (elastic utilisation, and its c/t
// ratio) under each combination only while the position has at most nine.
TEST_F(MainLoop, ResultsPageDetailRowsUpToNineCombinations)
{
    struct Case {
        int combinations;
        int detail_rows;   // "elastische Spannungen" rows
    };
    const Case cases[] = {{9, 9}, {10, 0}, {1, 1}};
    Open(Script{});
    const int area = Define_Scrollable_View_Area(9, 55, 1266, 886, 1, 1);
    ASSERT_GE(area, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combinations);
        Set_Results(c.combinations, 0.5, 1);
        Clear_Scrollable_View_Area(area);
        Draw_Results_Page(area, 0, 0, SCREEN_W_LAST, SCREEN_H_LAST);
        const std::vector<std::string> texts = Texts(area);
        EXPECT_EQ(Count(texts, "elastische Spannungen"), c.detail_rows);
        EXPECT_EQ(Count(texts, "Lastkombination " + std::to_string(c.combinations)), 1);
        // one button for the governing combination (the first with u = M)
        EXPECT_EQ(Count(texts, "maßgeb. Lk anzeigen"), 1);
        // u = 0.5: its row, its detail row, the maximum at the top and the total
        // (the sign apart from the number, ISO 80000-1, 7.2)
        EXPECT_EQ(Count(texts, "50 %"), c.combinations * (c.detail_rows ? 2 : 1) + 2);
    }
    Undefine_Scrollable_View_Area(area);
}

// The percentages of the results page read as number and sign: drawn on the
// screen, the ink of every bold and plain percentage falls apart into at
// least two runs of pixel columns with a blank column between them, so that
// "0 %" never melts into one glyph (a theta). Cases: a combination at 0 and
// one at 1.0, each bold in its row and plain in its detail row.
TEST_F(MainLoop, ResultsPagePercentSignStandsApartFromTheNumber)
{
    Open(Script{});
    const int area = Define_Scrollable_View_Area(9, 55, 1266, 886, 1, 1);
    ASSERT_GE(area, 0);
    Set_Results(2, 1.0, 2);
    position->results[0].U = position->results[0].U_el = 0.0;
    Clear_Scrollable_View_Area(area);
    Draw_Results_Page(area, 0, 0, SCREEN_W_LAST, SCREEN_H_LAST);
    Activate_Scrollable_View_Area(area);
    int ox = 0, oy = 0, sx = 0, sy = 0;
    Inquire_SVA_Screen_Origin(area, &ox, &oy);
    Inquire_SVA_Scroll_Position(area, &sx, &sy);
    const uint32_t* pixels = QUBGfx_Pixels();
    ASSERT_NE(pixels, nullptr);
    const uint32_t paper = pixels[(size_t)(oy + 5) * NPIXEL_X + ox + 5];
    int percentages = 0;
    for (const SVA_Item* item = SVA_Slot(area)->first_item; item; item = item->next) {
        if (item->type != 1 || !item->text || !strchr(item->text, '%')) continue;
        SCOPED_TRACE(item->text);
        percentages++;
        // the text's box: its left edge as stored, its width in its font,
        // from the ascent of a digit down to the baseline
        const int width =
            Text_Pixel_Width_In_Font(item->text, item->font | (item->x1 == SVA_STYLE_BOLD ? SVA_FONT_BOLD : 0));
        int runs = 0;
        bool ink_before = false;
        for (int x = item->x0; x <= item->x0 + width; x++) {
            bool ink = false;
            for (int y = item->y0 - 10; y <= item->y0 && !ink; y++)
                ink = pixels[(size_t)(oy + y - sy) * NPIXEL_X + ox + x - sx] != paper;
            if (ink && !ink_before) runs++;
            ink_before = ink;
        }
        EXPECT_GE(runs, 2);
    }
    // the two rows, their two detail rows and the total (the top says XXXXXX)
    EXPECT_EQ(percentages, 5);
    Undefine_Scrollable_View_Area(area);
}

// The colour of the text item at (x, y) of an area, -1 when there is none.
int Colour_Of_Text_At(int area, int x, int y, const std::string& text)
{
    for (const SVA_Item* item = SVA_Slot(area)->first_item; item; item = item->next)
        if (item->type == 1 && item->text && text == item->text && item->x0 == x && item->y0 == y) return item->colour;
    return -1;
}

// The results page states the print list's verdict: green maximum and no
// "Tragfähigkeit nicht gewährleistet" only where the print list states the
// proof, by the governing utilisation U and the tolerance t = 3 %: verified
// for U in (0.001, 1] and, by the tolerance, for 1 < U < 1.03 (an open
// bound: 1.03 is refused); U = 0 (no check gave a utilisation) and an error
// code are refused, the maximum shown as "XXXXXX".
TEST_F(MainLoop, ResultsPageStatesThePrintListsVerdict)
{
    struct Case {
        double U;
        bool verified;
        const char* maximum;
    };
    // A computed utilisation of 0 to 0.001 (a small real load) is a proof;
    // only a check that could not be computed (below -0.001) is none.
    const Case cases[] = {{0.5, true, "50 %"},    {1.0, true, "100 %"}, {1.02, true, "102 %"},
                          {1.03, false, "103 %"}, {0.0, true, "0 %"},   {0.0005, true, "0 %"},
                          {-5.0, false, "XXXXXX"}};
    Open(Script{});
    const int area = Define_Scrollable_View_Area(9, 55, 1266, 886, 1, 1);
    ASSERT_GE(area, 0);
    const int green = Nearest_Color_Index(0, 160, 0), red = Nearest_Color_Index(255, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.U);
        Set_Results(2, c.U, 1);
        position->print_control.tolerance = 3.0;
        Clear_Scrollable_View_Area(area);
        Draw_Results_Page(area, 0, 0, SCREEN_W_LAST, SCREEN_H_LAST);
        const std::vector<std::string> texts = Texts(area);
        // without "(s. Druckliste)": the run behind the page writes no print list
        EXPECT_EQ(Count(texts, "Tragfähigkeit nicht gewährleistet !!"), c.verified ? 0 : 1);
        EXPECT_EQ(Colour_Of_Text_At(area, 755, 50, c.maximum), c.verified ? green : red);
    }
    Undefine_Scrollable_View_Area(area);
}

// A check the run could not carry out leaves the position not verified; the
// run says why on standard error, and the page shows the same reasons under
// its verdict (four, then how many more), only while the verdict is not
// verified and only those of the run the page shows. Verified: U = 0.5 with
// t = 3 % (as above); not verified: U = 1.5 > 1.03.
TEST_F(MainLoop, ResultsPageShowsWhyTheRunDidNotVerify)
{
    struct Case {
        const char* what;
        double U;
        int reasons;
        int shown;   // reasons on the page
        const char* more;
    };
    const Case cases[] = {
        {"not verified, one reason", 1.5, 1, 1, nullptr},
        {"verified: the page says nothing more", 0.5, 1, 0, nullptr},
        {"not verified, no reason kept", 1.5, 0, 0, nullptr},
        {"not verified, six reasons", 1.5, 6, 4, "und 2 weitere (s. Standardfehlerausgabe)"},
    };
    Open(Script{});
    const int area = Define_Scrollable_View_Area(9, 55, 1266, 886, 1, 1);
    ASSERT_GE(area, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Results(2, c.U, 1);   // a new run: the reasons of the last one are gone
        position->print_control.tolerance = 3.0;
        for (int i = 0; i < c.reasons; i++) Note_Missing_Service(("Dienst " + std::to_string(i + 1)).c_str());
        Clear_Scrollable_View_Area(area);
        Draw_Results_Page(area, 0, 0, SCREEN_W_LAST, SCREEN_H_LAST);
        const std::vector<std::string> texts = Texts(area);
        for (int i = 0; i < 6; i++) {
            const std::string reason =
                "Nachweis: Dienst " + std::to_string(i + 1) + " ist in dieser Programmversion nicht verfügbar";
            EXPECT_EQ(Count(texts, reason), i < c.shown ? 1 : 0) << reason;
        }
        if (c.more) {
            EXPECT_EQ(Count(texts, c.more), 1);
        }
    }
    Undefine_Scrollable_View_Area(area);
}

// A combination without proof (its check failed or was not carried out: a
// refused force, a failed FE road) is never drawn as "0 %" with an empty bar,
// which reads as a passing check: it says "ohne Nachweis" over a crossed-out
// bar, and "Fehler, Lk anzeigen" stands at the first such combination, also
// when a later one governs by its number.
TEST_F(MainLoop, CombinationWithoutProofIsMarkedAndItsButtonShown)
{
    Open(Script{});
    const int area = Define_Scrollable_View_Area(9, 55, 1266, 886, 1, 1);
    ASSERT_GE(area, 0);
    Set_Results(3, 0.5, 3);
    position->results[1].U = position->results[1].U_el = 0.0;   // not carried out: no utilisation
    position->results[1].unverified = 1;
    position->results[2].U = position->results[2].U_el = 0.9;
    position->governing_utilisation = 0.9;
    position->calculation_error = 1;
    Draw_Results_Page(area, 0, 0, SCREEN_W_LAST, SCREEN_H_LAST);
    const std::vector<std::string> texts = Texts(area);
    EXPECT_EQ(Count(texts, "ohne Nachweis"), 1);
    EXPECT_EQ(Count(texts, "0 %"), 0);
    EXPECT_EQ(Count(texts, "50 %"), 2);   // the first combination and its elastic detail row
    EXPECT_EQ(Count(texts, "Tragfähigkeit nicht gewährleistet !!"), 1);
    const SVA_Item* button = nullptr;
    for (const SVA_Item* item = SVA_Slot(area)->first_item; item; item = item->next)
        if (item->text && std::string(item->text) == "Fehler, Lk anzeigen") button = item;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Count(texts, "maßgeb. Lk anzeigen"), 0);
    // on the row of the second combination
    const SVA_Item* row = nullptr;
    for (const SVA_Item* item = SVA_Slot(area)->first_item; item; item = item->next)
        if (item->text && std::string(item->text) == "Lastkombination 2") row = item;
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(button->y0, row->y0, 10);
    Undefine_Scrollable_View_Area(area);
}

// A position of which nothing was verified (no combination got a computed
// utilisation) shows its total "Gesamt" as it shows such a combination:
// "ohne Nachweis" over a crossed-out bar, never "0 %" with an empty bar,
// which reads as a passing total.
TEST_F(MainLoop, TotalOfAPositionWithNothingVerifiedSaysSo)
{
    Open(Script{});
    const int area = Define_Scrollable_View_Area(9, 55, 1266, 886, 1, 1);
    ASSERT_GE(area, 0);
    Set_Results(2, 0.0, 1);
    for (int i = 0; i < 2; i++) {
        position->results[i].U = position->results[i].U_el = 0.0;
        position->results[i].unverified = 1;
    }
    position->governing_utilisation = 0.0;
    Draw_Results_Page(area, 0, 0, SCREEN_W_LAST, SCREEN_H_LAST);
    const std::vector<std::string> texts = Texts(area);
    EXPECT_EQ(Count(texts, "0 %"), 0);
    EXPECT_EQ(Count(texts, "ohne Nachweis"), 3);   // the two combinations and the total
    EXPECT_EQ(Count(texts, "xxxxxxxxxxxx"), 3);    // their bars crossed out
    const SVA_Item* total = nullptr;
    const SVA_Item* said = nullptr;
    for (const SVA_Item* item = SVA_Slot(area)->first_item; item; item = item->next) {
        if (!item->text) continue;
        if (std::string(item->text) == "Gesamt") total = item;
        if (std::string(item->text) == "ohne Nachweis") said = item;   // the last one
    }
    ASSERT_NE(total, nullptr);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->y0, total->y0);
    Undefine_Scrollable_View_Area(area);
}

// No text of the results table crosses its column rule: "ohne Nachweis" and
// a utilisation of four digits ("1142 %", bold) stood over the rule between
// the labels and the percentages. Nine combinations (the most that show
// their detail rows, "elastische Spannungen" the longest label); the total
// "Gesamt" and the heading too.
TEST_F(MainLoop, ResultsTableKeepsItsTextsOffTheColumnRule)
{
    Open(Script{});
    const int area = Define_Scrollable_View_Area(9, 55, 1266, 886, 1, 1);
    ASSERT_GE(area, 0);
    const struct { const char* what; double u; bool unverified; } cases[] = {
        {"1142 %", 11.42, false}, {"ohne Nachweis", 0.0, true}, {"99999 %", 999.99, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Results(9, 0.5, 1);
        position->results[8].U = position->results[8].U_el = c.u;
        position->results[8].unverified = c.unverified;
        position->governing_utilisation = c.unverified ? 0.5 : c.u;
        position->governing_combination = 9;
        Clear_Scrollable_View_Area(area);
        Draw_Results_Page(area, 0, 0, SCREEN_W_LAST, SCREEN_H_LAST);
        std::vector<const SVA_Item*> rules;
        for (const SVA_Item* item = SVA_Slot(area)->first_item; item; item = item->next)
            if (item->type == SVA_LINE && item->x0 == item->x1 && item->y0 != item->y1) rules.push_back(item);
        ASSERT_FALSE(rules.empty());
        int texts = 0;
        bool found = false;
        for (const SVA_Item* item = SVA_Slot(area)->first_item; item; item = item->next) {
            if (item->type != SVA_TEXT || !item->text) continue;
            found = found || std::string(item->text) == c.what;
            const int width =
                Text_Pixel_Width_In_Font(item->text, item->font | (item->x1 == SVA_STYLE_BOLD ? SVA_FONT_BOLD : 0));
            for (const SVA_Item* rule : rules) {
                const int top = rule->y0 < rule->y1 ? rule->y0 : rule->y1, bottom = rule->y0 ^ rule->y1 ^ top;
                if (item->y0 - 10 > bottom || item->y0 < top) continue;
                texts++;
                // two pixels of paper on either side of the rule
                EXPECT_TRUE(item->x0 + width + 2 < rule->x0 || item->x0 > rule->x0 + 2)
                    << "\"" << item->text << "\" from x = " << item->x0 << " to " << item->x0 + width
                    << " crosses the rule at x = " << rule->x0;
            }
        }
        EXPECT_TRUE(found);
        EXPECT_GE(texts, 20);   // the rows, their detail rows, the total and the heading
    }
    Undefine_Scrollable_View_Area(area);
}

// A verified position states its verdict under the table as the print list
// does ("Nachweis erbracht", with the tolerance it took); before, only a
// position that was not verified had a verdict line. U = 0.5 and U = 1.02
// with t = 3 %, U = 1.5 not verified (DIN EN 1993-1-1 6.2.1(7): U <= 1).
TEST_F(MainLoop, ResultsPageStatesAVerifiedPositionsVerdict)
{
    Open(Script{});
    const int area = Define_Scrollable_View_Area(9, 55, 1266, 886, 1, 1);
    ASSERT_GE(area, 0);
    const int green = Nearest_Color_Index(0, 160, 0), red = Nearest_Color_Index(255, 0, 0);
    const struct { double U; const char* line; bool verified; } cases[] = {
        {0.5, "Nachweis erbracht", true},
        {1.02, "Nachweis erbracht  (3 % Toleranz)", true},
        {1.5, "Tragfähigkeit nicht gewährleistet !!", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Set_Results(2, c.U, 1);
        position->print_control.tolerance = 3.0;
        Clear_Scrollable_View_Area(area);
        Draw_Results_Page(area, 0, 0, SCREEN_W_LAST, SCREEN_H_LAST);
        const std::vector<std::string> texts = Texts(area);
        EXPECT_EQ(Count(texts, c.line), 1);
        EXPECT_EQ(Count(texts, "Nachweis erbracht") + Count(texts, "Nachweis erbracht  (3 % Toleranz)") +
                      Count(texts, "Tragfähigkeit nicht gewährleistet !!"),
                  1);
        int colour = -1;
        for (const SVA_Item* item = SVA_Slot(area)->first_item; item; item = item->next)
            if (item->type == SVA_TEXT && item->text && c.line == std::string(item->text)) colour = item->colour;
        EXPECT_EQ(colour, c.verified ? green : red);
    }
    Undefine_Scrollable_View_Area(area);
}

// The run of the position on the elastic FE road with a print list: what it
// said on standard error and the list.
static void Run_FEM_Road(Position_Record* position, std::string* err, std::string* list)
{
    position->check_kind = CHECK_ELASTIC;
    position->elastic_method = ELASTIC_FEM;
    FILE* print = tmpfile();
    ASSERT_NE(print, nullptr);
    testing::internal::CaptureStderr();
    Run_Verification(position, print);
    *err = testing::internal::GetCapturedStderr();
    *list = kxtest::Contents(print);
    fclose(print);
}

// The FE road failed (the window's position here has no section object file
// to run it on; the batch run's test has the solver missing): the print list
// and the results page name what the failing step said, and every
// combination is marked without proof, and so is the total.
TEST_F(MainLoop, FailedFemRoadIsNamedOnTheResultsPage)
{
    Open(Script{});
    Install_Verify_Services();   // the program's FE road, whose solver EXEC lacks
    Profile_Forget_FEM_Model();
    std::string err, list;
    Run_FEM_Road(position, &err, &list);
    EXPECT_NE(list.find("FE-Berechnung nicht möglich: "), std::string::npos) << list;
    EXPECT_NE(list.find("FE-Berechnung nicht möglich: die Position hat keine Querschnittsdatei"), std::string::npos)
        << list;
    const int area = Define_Scrollable_View_Area(9, 55, 1266, 886, 1, 1);
    ASSERT_GE(area, 0);
    Draw_Results_Page(area, 0, 0, SCREEN_W_LAST, SCREEN_H_LAST);
    const std::vector<std::string> texts = Texts(area);
    int reasons = 0;
    for (const std::string& t : texts)
        if (t.rfind("Nachweis: Lk 1: FE-Berechnung nicht möglich: die Position hat keine Querschnittsdatei", 0) == 0)
            reasons++;
    EXPECT_EQ(reasons, 1) << err;
    // every combination, and the total of a position with nothing verified
    EXPECT_EQ(Count(texts, "ohne Nachweis"), position->combination_count + 1);
    EXPECT_EQ(Count(texts, "Fehler, Lk anzeigen"), 1);
    Undefine_Scrollable_View_Area(area);
    Set_Verify_Services(nullptr);
}

// An FE road the environment stopped (here the solver not runnable, as the
// step says it) is no reason of the section's: the run keeps its outputs,
// and the results page names the fault under its verdict (before, it showed
// only "ohne Nachweis" and "XXXXXX").
static int Failing_Model(Profile_Record*, int) { return 1; }
static int No_Result_Sets(Position_Record*, int) { return 1; }
static const char* Solver_Not_Run(void) { return "Tiverk nicht ausführbar: keine Berechtigung"; }
static int Environment_Fault(void) { return 1; }

TEST_F(MainLoop, EnvironmentFaultOfTheFemRoadIsNamedOnTheResultsPage)
{
    Open(Script{});
    Verify_Services services = {};
    services.profile_update_fem_model = Failing_Model;
    services.fem_build_result_sets = No_Result_Sets;
    services.fem_model_failure = Solver_Not_Run;
    services.fem_model_environment_fault = Environment_Fault;
    Set_Verify_Services(&services);
    std::string err, list;
    Run_FEM_Road(position, &err, &list);
    const int area = Define_Scrollable_View_Area(9, 55, 1266, 886, 1, 1);
    ASSERT_GE(area, 0);
    Draw_Results_Page(area, 0, 0, SCREEN_W_LAST, SCREEN_H_LAST);
    const std::vector<std::string> texts = Texts(area);
    EXPECT_EQ(Count(texts, "FE-Berechnung nicht möglich: Tiverk nicht ausführbar: keine Berechtigung"), 1) << err;
    Undefine_Scrollable_View_Area(area);
    Set_Verify_Services(nullptr);
}

// A partial factor gamma_M0 = 0 held in the position (as the field took it
// before it refused such a value): sigma_v,Rd = f_y / 0 = inf and no
// combination gives a utilisation. The print list of the run says nothing is
// verified, and the page says the same, never a green "0%".
TEST_F(MainLoop, NoUtilisationComputedIsNoGreenZeroOnThePage)
{
    Open(Script{});
    position->gamma_m.genormt = 0;
    position->gamma_m.gamma_M0 = 0.0;
    FILE* print = tmpfile();
    ASSERT_NE(print, nullptr);
    Run_Verification(position, print);
    const std::string list = kxtest::Contents(print);
    fclose(print);
    EXPECT_NE(list.find("keine Ausnutzung berechnet"), std::string::npos);
    EXPECT_NE(list.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
    const int area = Define_Scrollable_View_Area(9, 55, 1266, 886, 1, 1);
    ASSERT_GE(area, 0);
    Draw_Results_Page(area, 0, 0, SCREEN_W_LAST, SCREEN_H_LAST);
    const std::vector<std::string> texts = Texts(area);
    EXPECT_EQ(Count(texts, "Tragfähigkeit nicht gewährleistet !!"), 1);   // no print list named: none may exist
    EXPECT_EQ(Count(texts, "keine Ausnutzung berechnet, Nachweise nicht geführt"), 1);
    EXPECT_EQ(Count(texts, "XXXXXX"), 1);
    EXPECT_EQ(Colour_Of_Text_At(area, 755, 50, "XXXXXX"), Nearest_Color_Index(255, 0, 0));
    // the page as the user sees it, for the screens run
    const char* screens = getenv("KX_SCREENS_DIR");
    if (screens && screens[0]) {
        Activate_Scrollable_View_Area(area);
        EXPECT_NE(QUBScreenshot((std::string(screens) + "/results_page_no_utilisation.png").c_str()), 0);
    }
    Undefine_Scrollable_View_Area(area);
}

// "Max.U" shows the governing values of every node: the files the FEM view
// reads for it are those of the governing combination (here the second),
// not those of the first.
TEST_F(MainLoop, MaxUOfTheFEMPageNamesTheGoverningCombination)
{
    struct Case {
        int choice;      // 0 .. 2 a combination, 3 "Max.U"
        int load_case;   // index handed to the verification core
    };
    const Case cases[] = {{0, 0}, {2, 2}, {3, 1}};
    Open(Script{});
    const int area = Define_Scrollable_View_Area(9, 55, 1266, 886, 1, 1);
    ASSERT_GE(area, 0);
    Set_Results(3, 0.7, 2);
    position->check_kind = CHECK_ELASTIC;
    position->elastic_method = ELASTIC_THIN_WALLED;
    ASSERT_EQ(FEM_View_Results_Exist(position), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        Set_Load_Case_Number(7);
        Set_FEM_View_Choice(c.choice);
        Clear_Scrollable_View_Area(area);
        Draw_Visualisation_Page(area, 0, 0, SCREEN_W_LAST, SCREEN_H_LAST);
        EXPECT_EQ(Get_FEM_View_Choice(), c.choice);
        EXPECT_EQ(Get_Load_Case_Number(), c.load_case);
    }
    Undefine_Scrollable_View_Area(area);
}

// "Tabelle löschen" asks at every press, at once: its question is on the
// screen after the press and its release, before anything else comes (in the
// window nothing else may come: the pointer rests on the button). The
// request the button set used to wait for the next event, which the question
// then took as its answer: the Enter meant for the first question answered a
// box not yet shown, and a press after it seemed lost. The first question
// answered with Enter keeps the table, the second with "j" clears it.
TEST_F(MainLoop, EveryPressOfTheClearButtonAsksAtOnce)
{
    // the page without the selection tool: the action button "Tabelle
    // löschen" at (750, 94 + 38) of the area, whose origin is (9, 55)
    const std::string clear = "click 770 149\n";
    Script s;
    s.Tab(MEMBER_FORCES).Line("move 770 149").Wait().Line("screenshot page.png");
    s.Line(clear + "screenshot first.png").Key("Enter");
    s.Line(clear + "screenshot second.png").Key("j").Wait();
    s.End(Script::END_CHOICE_DISCARD);
    Open(s);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Main_Loop(), EXIT_NOT_SAVED);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string question = "Alle Lastkombinationen der Tabelle";
    const size_t first = err.find(question);
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_NE(err.find("-> Nein", first), std::string::npos) << err;
    const size_t second = err.find(question, first + 1);
    ASSERT_NE(second, std::string::npos) << err;
    EXPECT_NE(err.find("-> Ja", second), std::string::npos) << err;
    // the box's title bar is navy (0, 0, 128): some thousand pixels more
    // than the page shows
    auto navy = [&](const char* shot) {
        Png png;
        EXPECT_TRUE(Read_Png(shots + "/" + shot, png)) << shot;
        return std::count(png.pixels.begin(), png.pixels.end(), 0x000080u);
    };
    const auto page = navy("page.png");
    for (const char* shot : {"first.png", "second.png"})
        EXPECT_GT(navy(shot), page + 1000) << shot << ": no question on the screen";
    Close();
}

}  // namespace
