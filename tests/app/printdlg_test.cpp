// The print-control dialog driven by headless event scripts on a 1024 x 768
// screen: its switches, the detail choices of the results table, the clamps
// of its number fields, the remarks editor, OK and cancel; and the wrapping
// of the remarks at 110 characters.
#include "app/printdlg.h"

#include "app/pagewidgets.h"
#include "lib/sva_area.h"
#include "tests/platform/gfx_fixture.h"

#include <climits>
#include <cstring>
#include <string>

namespace {

// The dialog is 370 x 585 about the screen's centre (512, 384): (327, 92) to
// (696, 676); its page from (337, 134), so content (x, y) is on the screen at
// (337 + x, 134 + y). Cancel at (341, 647), OK at (656, 647).
std::string At(int x, int y) { return std::to_string(337 + x) + " " + std::to_string(134 + y); }

// A click on a check box or radio button whose label starts at content
// (x, y) (baseline y): on its label.
std::string Toggle(int x, int y) { return "move " + At(x + 5, y - 4) + "\nclick " + At(x + 5, y - 4) + "\n"; }

// Types a value into the number field at content (x, y); Enter stores it and
// opens the next field, which Esc leaves as it was (the tolerance is the last
// field: nothing opens after it, and an Esc would cancel the dialog).
std::string Field(int x, int y, const char* value, bool last = false)
{
    std::string s = "move " + At(x + 5, y - 4) + "\nclick " + At(x + 5, y - 4) + "\nmove " + At(x + 5, y - 4) +
                    "\nkey End\n";
    // enough to clear the widest text a field shows: the detail number keeps
    // the last dialog's value, which may be the 13 digits of 1e12
    for (int i = 0; i < 16; i++) s += "key Backspace\n";
    return s + "type " + value + "\nkey Enter\n" + (last ? "" : "key Esc\n");
}

const char* OK = "move 664 655\nclick 664 655\n";
const char* CANCEL = "move 349 655\nclick 349 655\n";

// The button "Vorbemerkungen" (content 55, 47: its picture 35 .. 48), then the
// remarks editor (600 x 400 about the centre: its page from (217, 218), the
// text from (222, 290), "bestätigen" at (766, 233)): the text typed and confirmed.
std::string Remarks(const char* typed)
{
    return "move " + At(42, 44) + "\nclick " + At(42, 44) + "\n" + "move 500 400\nclick 500 400\nmove 501 400\ntype " +
           typed + "\nclick 500 240\nmove 780 240\nclick 784 251\n";
}

class PrintDialog : public GfxTest {
protected:
    Print_Control_Record record{};
    void SetUp() override
    {
        GfxTest::SetUp();
        Print_Control_Defaults(&record);
    }
    void Run(const std::string& script)
    {
        setenv("QUB_SCREEN", "1024x768", 1);
        Write("settings.txt", "");
        Start(script);
        Init_Prop_Sheets();
        EXPECT_EQ(Print_Control_Dialog(&record), 0);
        EXPECT_EQ(Prop_Sheet_Count(), 0);
    }
    void TearDown() override
    {
        Print_Control_Free(&record);
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        GfxTest::TearDown();
    }
    // A value typed into the field at (x, y) of the page (tab: the field is
    // reached by the tab key) that the print-control reader refuses: standard
    // error says the rule (told), the field keeps the value it held.
    void Expect_Refused_Where_Typed(double* field, double held, int x, int y, bool tab, const char* typed,
                                    const char* told)
    {
        SCOPED_TRACE(typed);
        *field = held;
        testing::internal::CaptureStderr();
        Run(Field(x, y, typed, tab) + OK);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(*field, held);
        EXPECT_NE(err.find(told), std::string::npos) << err;
        EXPECT_EQ(err.find("keine Zahl"), std::string::npos) << err;
        TearDown();
        SetUp();
    }
};

// Content rows of the page (baselines): the input switches from 69 in steps
// of 22; the results modes at 238, 256, 274, 292; with the results table the
// detail choices at 310, 328, 346 and the further rows from 364, else from
// 310; the tolerance 27 below the last switch (479 with the table, 425 without).
TEST_F(PrintDialog, SwitchesAndModeChangedThenOkAreKept)
{
    Run(Toggle(55, 69) + Toggle(55, 135) + Toggle(55, 238) + OK);
    EXPECT_EQ(record.graphic, 0);
    EXPECT_EQ(record.additional, 1);
    EXPECT_EQ(record.results_mode, RESULTS_DETAILED);
    EXPECT_EQ(record.detail, 1);   // the detail choices were hidden: the stored detail stays
    EXPECT_EQ(record.input_parameters, 1);
}

struct Detail_Case {
    const char* name;
    int detail_before;
    std::string actions;
    int detail_after;
};

// The record keeps combination n shown in detail as -n; a number field below
// 1 is clamped to 1 (the first combination).
const Detail_Case DETAIL_CASES[] = {
    {"number 3", 1, Toggle(75, 328) + Field(265, 328, "3"), -3},
    {"number 0 clamped to 1", 1, Toggle(75, 328) + Field(265, 328, "0"), -1},
    {"number 12", 0, Toggle(75, 328) + Field(265, 328, "12"), -12},
    {"none in detail", 1, Toggle(75, 346), 0},
    {"governing again", -3, Toggle(75, 310), 1},
    {"number kept", -3, "", -3},
    // a typed number beyond what the record's int holds: the largest it holds
    {"number 1e12 held at INT_MAX", 1, Toggle(75, 328) + Field(265, 328, "1e12"), -INT_MAX},
};

TEST_F(PrintDialog, ResultsTableDetailChoices)
{
    for (const Detail_Case& c : DETAIL_CASES) {
        record.detail = c.detail_before;
        Run(c.actions + OK);
        EXPECT_EQ(record.results_mode, RESULTS_TABLE) << c.name;
        EXPECT_EQ(record.detail, c.detail_after) << c.name;
        TearDown();
        SetUp();
    }
}

struct Clamp_Case {
    const char* name;
    std::string actions;
    double scale, tolerance;
};

// The scale is a denominator 1 : n, 0 to 1000; the tolerance 0 to 10 %.
const Clamp_Case CLAMP_CASES[] = {
    {"tolerance 2.5", Field(190, 479, "2.5", true), 0.0, 2.5},
    {"tolerance 10", Field(190, 479, "10", true), 0.0, 10.0},
    {"scale 50", Field(195, 69, "50"), 50.0, 0.0},
    // at most 1 : 1000 (app/printctl.h: the largest section, 100 m, 10 cm on
    // the paper); 1e308 left no number in the picture's window
    {"scale 1000", Field(195, 69, "1000"), 1000.0, 0.0},
};

TEST_F(PrintDialog, NumberFieldsAreClamped)
{
    for (const Clamp_Case& c : CLAMP_CASES) {
        Run(c.actions + OK);
        EXPECT_EQ(record.graphic_scale, c.scale) << c.name;
        EXPECT_EQ(record.tolerance, c.tolerance) << c.name;
        TearDown();
        SetUp();
    }
}

// A scale the print-control reader refuses (below 0, above 1 : 1000) is
// refused where it is typed with that rule, and the field keeps its value.
// Before, -5 became 0 and 5000 became 1000 without a word.
TEST_F(PrintDialog, ScaleTheReaderRefusesIsRefusedWhereTyped)
{
    const struct {
        const char* typed;
        const char* told;   // after "Maß" (standard error is UTF-8)
    } cases[] = {
        {"-5", "stab = -5 liegt nicht zwischen 0 und 1000"},
        {"5000", "stab = 5000 liegt nicht zwischen 0 und 1000"},
        {"1e308", "stab = 1e+308 liegt nicht zwischen 0 und 1000"},
    };
    for (const auto& c : cases) Expect_Refused_Where_Typed(&record.graphic_scale, 20.0, 195, 69, false, c.typed, c.told);
}

// A tolerance the print-control reader refuses (below 0, above 10 %) is
// refused where it is typed with that rule, and the field keeps its value.
// Before, 10.1 became 10 and -1 became 0 without a word; 1e308 became 10 %,
// the most permissive tolerance of all.
TEST_F(PrintDialog, ToleranceTheReaderRefusesIsRefusedWhereTyped)
{
    const struct {
        const char* typed;
        const char* told;
    } cases[] = {
        {"10.1", "Toleranz im Endergebnis = 10.1 % liegt nicht zwischen 0 und 10 %"},
        {"-1", "Toleranz im Endergebnis = -1 % liegt nicht zwischen 0 und 10 %"},
        {"1e308", "Toleranz im Endergebnis = 1e+308 % liegt nicht zwischen 0 und 10 %"},
    };
    for (const auto& c : cases) Expect_Refused_Where_Typed(&record.tolerance, 3.0, 190, 479, true, c.typed, c.told);
}

struct Remarks_Case {
    const char* typed;
    const char* kept;   // null: no remarks
};

// The editor ends the text with a line end: "abc" is 4 characters and is
// dropped, "abcd" (5) is kept.
const Remarks_Case REMARKS_CASES[] = {{"abc", nullptr}, {"abcd", "abcd\n"}, {"Mein Text", "Mein Text\n"}};

TEST_F(PrintDialog, RemarksOfFourCharactersOrFewerAreDropped)
{
    for (const Remarks_Case& c : REMARKS_CASES) {
        Run(Remarks(c.typed) + OK);
        if (c.kept) {
            ASSERT_NE(record.remarks, nullptr) << c.typed;
            EXPECT_STREQ(record.remarks, c.kept);
        } else {
            EXPECT_EQ(record.remarks, nullptr) << c.typed;
        }
        TearDown();
        SetUp();
    }
}

// A line of 130 characters: 104 'a', a blank, 10 'b', a blank, 14 'c'. Its
// last blank at or before the 110th character is the 105th.
std::string Long_Line()
{
    return std::string(104, 'a') + " " + std::string(10, 'b') + " " + std::string(14, 'c') + "\n";
}

// Cancel gives the record back exactly as it was: switches, numbers, detail
// and the remarks (not even wrapped), whatever was changed in the dialog.
TEST_F(PrintDialog, CancelRestoresTheRecordExactly)
{
    std::string remarks = "Vorbemerkung\n" + Long_Line();
    record.remarks = strdup(remarks.c_str());
    record.detail = -3;
    record.tolerance = 1.5;
    Print_Control_Record before{};
    Print_Control_Copy(&record, &before);

    Run(Toggle(55, 69) + Toggle(55, 91) + Toggle(55, 256) + Field(190, 425, "7", true) + Remarks("neue Zeilen") + CANCEL);
    EXPECT_EQ(record.graphic, before.graphic);
    EXPECT_EQ(record.input_parameters, before.input_parameters);
    EXPECT_EQ(record.results_mode, before.results_mode);
    EXPECT_EQ(record.detail, -3);
    EXPECT_EQ(record.tolerance, 1.5);
    ASSERT_NE(record.remarks, nullptr);
    EXPECT_EQ(std::string(record.remarks), remarks);
    EXPECT_EQ(memcmp(&record, &before, offsetof(Print_Control_Record, remarks)), 0);
    Print_Control_Free(&before);
}

// The program's question before the whole editing is abandoned: it must not
// come while a dialog is open.
int s_program_asked = 0;
int Program_Close_Question(void)
{
    s_program_asked++;
    return 0;   // "Nein": the session goes on
}

// Esc with the pointer resting on the page's content reaches the dialog at
// once: its question is on the screen before the next event is read. Before,
// the key waited in the page's hover tracking for the next move, key or
// click, so that in a still window nothing happened.
TEST_F(PrintDialog, EscOverThePageAsksAtOnce)
{
    Print_Control_Free(&record);
    Print_Control_Defaults(&record);
    const int graphic = record.graphic;
    testing::internal::CaptureStderr();
    Run(Toggle(55, 69) + "move " + At(150, 200) + "\nwait 100\nmove " + At(151, 200) +
        "\nwait 100\nscreenshot before.png\nkey Esc\nscreenshot after.png\nkey n\n" + OK);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos) << err;
    EXPECT_NE(record.graphic, graphic);   // "n" kept the change, OK took it
    Png before, after;
    ASSERT_TRUE(Read_Png(dir + "/before.png", before));
    ASSERT_TRUE(Read_Png(dir + "/after.png", after));
    EXPECT_NE(before.pixels, after.pixels) << "the question's box is not on the screen after Esc";
}

// The window's close request cancels the dialog it arrives in, wherever the
// pointer or the keys are: over the dialog's page, while a number is typed,
// while the remarks are typed (then only the remarks dialog ends, the print
// control stays open and its OK keeps the switch). The program's own
// question never comes. With a choice changed (or lines typed) the dialog
// first asks "Aktuelle Bearbeitung abbrechen?", which "j" answers here.
TEST_F(PrintDialog, CloseRequestCancelsOnlyTheDialog)
{
    const struct { const char* what; std::string script; bool graphic_changed; } cases[] = {
        {"pointer over the page", Toggle(55, 69) + "move " + At(150, 200) + "\nwait 100\nmove " + At(151, 200) +
                                      "\nwait 100\nclose\nkey j\n", false},
        {"typing a number", Toggle(55, 69) + "move " + At(195, 421) + "\nclick " + At(195, 421) + "\nmove " +
                                At(195, 421) + "\nkey End\ntype 7\nclose\nkey j\n", false},
        {"typing the remarks", Toggle(55, 69) + "move " + At(42, 44) + "\nclick " + At(42, 44) +
                                   "\nmove 500 400\nclick 500 400\nmove 501 400\ntype neue Zeilen\nclose\nkey j\nwait 100\n" +
                                   OK, true},
    };
    QUBSetCloseFct(Program_Close_Question);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Print_Control_Free(&record);
        Print_Control_Defaults(&record);
        const int graphic = record.graphic;
        s_program_asked = 0;
        Run(c.script);
        EXPECT_EQ(s_program_asked, 0);
        EXPECT_EQ(record.graphic != graphic, c.graphic_changed);
        EXPECT_EQ(record.remarks, nullptr);
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
    QUBSetCloseFct(nullptr);
}

// A close request (the window's close button, Esc) never drops a changed
// choice without the question "Aktuelle Bearbeitung abbrechen?": its default
// and "n" keep the dialog open with the change, which OK then keeps; "j"
// cancels. Without a change, and on the cancel button, nothing is asked.
TEST_F(PrintDialog, CloseRequestAsksBeforeAChangedChoiceIsDropped)
{
    const std::string question = "Aktuelle Bearbeitung abbrechen?";
    const struct { const char* what; std::string script; bool asked; bool graphic_changed; } cases[] = {
        {"close, no", Toggle(55, 69) + "close\nkey n\n" + OK, true, true},
        {"close, Enter (the default)", Toggle(55, 69) + "close\nkey Enter\n" + OK, true, true},
        {"Esc, no", Toggle(55, 69) + "move 500 100\nwait 100\nkey Esc\nkey n\n" + OK, true, true},
        {"close, yes", Toggle(55, 69) + "close\nkey j\n", true, false},
        {"close unchanged", "close\n", false, false},
        {"changed back", Toggle(55, 69) + Toggle(55, 69) + "close\n", false, false},
        {"cancel button", Toggle(55, 69) + CANCEL, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Print_Control_Free(&record);
        Print_Control_Defaults(&record);
        const int graphic = record.graphic;
        testing::internal::CaptureStderr();
        Run(c.script);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find(question) != std::string::npos, c.asked) << err;
        EXPECT_EQ(record.graphic != graphic, c.graphic_changed);
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

// A close request while the tolerance is typed asks first; after "Nein" the
// field's editor is open again, so that the next keys land in it (the
// tolerance typed "1" becomes "7" by three Backspaces and the 7, which OK
// keeps). Before, the dialog waited on its sheet and dropped the keys.
TEST_F(PrintDialog, KeysAfterNoToTheQuestionLandInTheFieldTyped)
{
    std::string script = "move " + At(195, 475) + "\nclick " + At(195, 475) + "\nmove " + At(195, 475) + "\nkey End\n";
    for (int i = 0; i < 6; i++) script += "key Backspace\n";
    script += "type 1\nclose\nkey n\nkey Backspace\nkey Backspace\nkey Backspace\ntype 7\n";
    testing::internal::CaptureStderr();
    Run(script + OK);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos) << err;
    EXPECT_DOUBLE_EQ(record.tolerance, 7.0);
}

// OK after the same kind of edits keeps them; the remarks come back wrapped.
TEST_F(PrintDialog, OkKeepsTheEditsAndTheWrappedRemarks)
{
    record.remarks = strdup(("Vorbemerkung\n" + Long_Line()).c_str());
    Run(Toggle(55, 69) + Toggle(55, 91) + Toggle(55, 256) + Field(190, 425, "7", true) + OK);
    EXPECT_EQ(record.graphic, 0);
    EXPECT_EQ(record.input_parameters, 0);
    EXPECT_EQ(record.results_mode, RESULTS_STANDARD);
    EXPECT_EQ(record.tolerance, 7.0);
    ASSERT_NE(record.remarks, nullptr);
    EXPECT_EQ(std::string(record.remarks), "Vorbemerkung\n" + std::string(104, 'a') + "\n" + std::string(10, 'b') +
                                               " " + std::string(14, 'c') + "\n");
}

// --- Wrapping of the remarks -------------------------------------------------

struct Wrap_Case {
    const char* name;
    std::string text, wrapped;
    int lines;
};

std::string Words(int count, int length)
{
    std::string s;
    for (int i = 0; i < count; i++) s += (i ? " " : "") + std::string(length, 'w');
    return s;
}

// A line longer than 110 characters breaks at its last blank within the first
// 110; the rest is checked again; a line without such a blank, and a last line
// without a line end, stay whole. The count is the lines the print list
// prints: a last line without its line end counts (it counted 0, and two
// lines showed as "(1 Zeilen)").
const Wrap_Case WRAP_CASES[] = {
    {"130 with blanks", Long_Line(),
     std::string(104, 'a') + "\n" + std::string(10, 'b') + " " + std::string(14, 'c') + "\n", 2},
    {"130 without blank", std::string(130, 'x') + "\n", std::string(130, 'x') + "\n", 1},
    {"110 exactly", std::string(100, 'a') + " " + std::string(9, 'b') + "\n",
     std::string(100, 'a') + " " + std::string(9, 'b') + "\n", 1},
    {"blank as 110th character", std::string(109, 'a') + " " + std::string(5, 'b') + "\n",
     std::string(109, 'a') + "\n" + std::string(5, 'b') + "\n", 2},
    {"blank as 111th character", std::string(110, 'a') + " " + std::string(5, 'b') + "\n",
     std::string(110, 'a') + " " + std::string(5, 'b') + "\n", 1},
    {"broken twice", Words(5, 49) + "\n",
     Words(2, 49) + "\n" + Words(2, 49) + "\n" + Words(1, 49) + "\n", 3},
    {"last line without line end", "kurz\n" + Long_Line().substr(0, 130), "kurz\n" + Long_Line().substr(0, 130), 2},
    {"empty lines", "\n\n\n", "\n\n\n", 3},
    {"two lines, the last without line end", "Zeile 1\nZeile 2", "Zeile 1\nZeile 2", 2},
    {"one line without line end", "Zeile", "Zeile", 1},
    {"empty", "", "", 0},
};

TEST(RemarksWrap, LongLinesBreakAtTheirLastBlankWithin110)
{
    for (const Wrap_Case& c : WRAP_CASES) {
        std::string text = c.text;
        EXPECT_EQ(Wrap_Preliminary_Remarks(&text[0]), c.lines) << c.name;
        EXPECT_EQ(text, c.wrapped) << c.name;
    }
    EXPECT_EQ(Wrap_Preliminary_Remarks(nullptr), 0);
}

// Without the button's request the remarks are only wrapped and counted.
TEST(RemarksWrap, EditWithoutRequestWrapsAndCounts)
{
    Print_Control_Record record{};
    Print_Control_Defaults(&record);
    record.remarks = strdup(("Zeile\n" + Long_Line()).c_str());
    EXPECT_EQ(Edit_Preliminary_Remarks(&record), 0);
    EXPECT_EQ(Print_Control_Remark_Lines(), 3);
    EXPECT_EQ(std::string(record.remarks).find('\n', 6), 6u + 104u);
    Print_Control_Free(&record);
    EXPECT_EQ(Edit_Preliminary_Remarks(&record), 0);
    EXPECT_EQ(Print_Control_Remark_Lines(), 0);
}

}   // namespace
