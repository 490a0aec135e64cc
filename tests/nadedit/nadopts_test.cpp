// The display options of the annex editor, run headless on a 400 x 300
// screen with two registered applications: the sheet (320 x 166) stands at
// (40, 67)-(359, 232); its list view starts at (50, 106), its button view at
// (50, 204): "abbrechen" at (290, 205), "ok" at (312, 205).
#include "nadedit/nadopts.h"

#include "nad/nadapp.h"
#include "tests/lib/sva_fixture.h"

#include <gtest/gtest.h>

namespace {

char s_name0[] = "KX-EC3K5", s_name1[] = "BRUECKE", s_group[] = "Bauteil";

class NadOptions : public SvaTest {
protected:
    NAD_App_Selection* s = nullptr;
    void SetUp() override
    {
        SvaTest::SetUp();
        NAD_App_Reset();
        NAD_Display_Options_Reset();
        s = NAD_App_Get_Selection();
        s->entries[0].name = s_name0;
        s->entries[0].group = s_group;
        s->entries[0].code_set = 0x0D;
        s->entries[0].app_number = 180;
        s->entries[1].name = s_name1;
        s->entries[1].group = s_group;
        s->entries[1].code_set = 0x03;
        s->entries[1].app_number = 205;
        s->count = 2;
        // optimised for the first application, as NAD_App_Current leaves it
        s->current = 0;
        s->optimise = 1;
        s->app_number = 180;
        s->code_set = 0x0D;
        s->show_all = 0;
    }
    void TearDown() override
    {
        for (int i = 0; i < 2; i++) s->entries[i] = NAD_App_Entry{};
        s->count = 0;
        NAD_App_Reset();
        SvaTest::TearDown();
    }
    // "alle Regeln darstellen" at list (30, 20); the second entry at (50, 76).
    static std::string Choose_All() { return "move 100 122\nclick 100 122\nmove 101 122\n"; }
    static std::string Choose_Second() { return "move 120 178\nclick 120 178\nmove 121 178\n"; }
};

TEST_F(NadOptions, OkWithTheSecondApplicationTakesItsCodesAndNumber)
{
    Open(Choose_Second() + "move 322 214\nclick 322 214\n");
    EXPECT_EQ(NAD_Display_Options(), 1);
    EXPECT_EQ(s->current, 1);
    EXPECT_EQ(s->optimise, 1);
    EXPECT_EQ(s->code_set, 0x03);
    EXPECT_EQ(s->app_number, 205);
    EXPECT_EQ(s->show_all, 0);
}

TEST_F(NadOptions, OkWithAllRulesTakesEveryCode)
{
    Open(Choose_All() + "move 322 214\nclick 322 214\n");
    EXPECT_EQ(NAD_Display_Options(), 1);
    EXPECT_EQ(s->optimise, 0);
    EXPECT_EQ(s->code_set, 623);   // codes 0, 1, 2, 3, 5, 6 and 9
    EXPECT_EQ(s->app_number, 0);
    EXPECT_EQ(s->show_all, 1);
}

// Cancel, by "abbrechen" or by the window's close button, after radio choices
// leaves the whole selection as it was: also the optimise flag and the current
// entry, which the radio buttons change in place (kept as the user left them,
// the next page build would hide rules by a choice the user withdrew).
void Expect_Unchanged(const NAD_App_Selection* s)
{
    EXPECT_EQ(s->current, 0);
    EXPECT_EQ(s->optimise, 1);
    EXPECT_EQ(s->code_set, 0x0D);
    EXPECT_EQ(s->app_number, 180);
    EXPECT_EQ(s->show_all, 0);
}

const char* const CANCEL = "move 300 214\nclick 300 214\n";
const char* const CLOSE = "move 200 20\nclose\n";

TEST_F(NadOptions, CancelAfterChoosingAnotherApplicationRestoresTheSelection)
{
    Open(Choose_Second() + CANCEL);
    EXPECT_EQ(NAD_Display_Options(), 0);
    Expect_Unchanged(s);
}

TEST_F(NadOptions, CancelAfterChoosingAllRulesRestoresTheSelection)
{
    Open(Choose_All() + CANCEL);
    EXPECT_EQ(NAD_Display_Options(), 0);
    Expect_Unchanged(s);
}

TEST_F(NadOptions, ClosingTheWindowAfterAChoiceRestoresTheSelection)
{
    // a changed choice: the question first, "j" gives it up
    Open(Choose_All() + CLOSE + "key j\n");
    EXPECT_EQ(NAD_Display_Options(), 0);
    Expect_Unchanged(s);
}

// The window's close button never drops a changed choice without the
// question "Aktuelle Bearbeitung abbrechen?": its default ("n", Enter) keeps
// the sheet open with the choice, which "ok" then takes (all rules shown).
TEST_F(NadOptions, ClosingAfterAChoiceAsksAndTheDefaultKeepsIt)
{
    for (const char* answer : {"key n\n", "key Enter\n"}) {
        SCOPED_TRACE(answer);
        Open(Choose_All() + CLOSE + answer + "move 322 214\nclick 322 214\n");
        testing::internal::CaptureStderr();
        EXPECT_EQ(NAD_Display_Options(), 1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos) << err;
        EXPECT_EQ(s->optimise, 0);
        EXPECT_EQ(s->show_all, 1);
        TearDown();
        SetUp();
    }
}

TEST_F(NadOptions, WithoutApplicationsAllRulesIsSelected)
{
    s->count = 0;
    s->optimise = 1;
    // the sheet is 130 px high: (40, 85)-(359, 214); "ok" at (312, 187)
    Open("move 322 196\nclick 322 196\n");
    EXPECT_EQ(NAD_Display_Options(), 1);
    EXPECT_EQ(s->optimise, 0);
    EXPECT_EQ(s->show_all, 1);
    EXPECT_EQ(s->code_set, 623);
}

}  // namespace
