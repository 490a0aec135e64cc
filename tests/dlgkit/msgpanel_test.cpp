// The message lists shown by mode and the panel route of the channel: lines
// drawn as kit labels with their styles, colour and shadow segments; the
// panel dialog's size; the hint switch-off; and the range hint of the kit's
// ranged number field, whose caller's name is text.
#include "dlgkit/msgpanel.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "dlgkit/kit_fields.h"
#include "dlgkit/msgbox.h"
#include "kit_fixture.h"
#include "lib/message_channel.h"

namespace {

class MessagePanel : public KitTest {
protected:
    int list = -1;
    void SetUp() override
    {
        KitTest::SetUp();
        Messages_On();
        Set_Message_Console_Fallback(0);
        for (int i = 0; i < MESSAGE_LISTS; i++) Close_Message_List(i);
        list = Open_Message_List();
    }
    void TearDown() override
    {
        Set_Message_Panel_Drawer(nullptr);
        for (int i = 0; i < MESSAGE_LISTS; i++) Close_Message_List(i);
        Set_Message_Mode(0);
        KitTest::TearDown();
    }
    // A script that runs out would close the window and end the process with
    // 0, hiding the failure: the panel tests fail loudly instead.
    static int Script_Ran_Out(void)
    {
        fprintf(stderr, "the panel dialog outlived its script\n");
        _exit(3);
    }
    void Open(const std::string& script = "")
    {
        KitTest::Open(script);
        QUBSetCloseFct(Script_Ran_Out);
    }
    std::vector<SVA_Item*> Texts()
    {
        std::vector<SVA_Item*> texts;
        for (SVA_Item* i : Items())
            if (i->type == SVA_TEXT) texts.push_back(i);
        return texts;
    }
};

// Mode 4 draws into the kit's current area: each line at the pen (15, 20),
// stepping 16 down (8 after "^2"); the text is drawn as it stands, "%" and all.
TEST_F(MessagePanel, PanelRouteDrawsEachLineAsKitLabelsAtThePen)
{
    Open_Area();
    Install_Message_Panel_Drawer();
    Set_Message_Mode(4);
    int colour = Nearest_RGB_Color(200, 0, 0);
    Message_Printf("^b^2Wort");
    Message_Printf("%s", "Ausnutzung 95 %d");
    Message_Printf("ab\xCE" "C%d Farbe\xCE" "rXY", colour);
    Message_Printf("vor\xCE" "Bschatten\xCE" "r");
    std::vector<SVA_Item*> texts = Texts();
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_STREQ(texts[0]->text, "Wort");
    EXPECT_EQ(texts[0]->x0, 15);
    EXPECT_EQ(texts[0]->y0, 20);
    EXPECT_STREQ(texts[1]->text, "Ausnutzung 95 %d");
    EXPECT_EQ(texts[1]->y0, 28);   // after the half step
    EXPECT_STREQ(texts[2]->text, "ab");
    EXPECT_STREQ(texts[3]->text, "Farbe");
    EXPECT_EQ(texts[3]->colour, colour);
    EXPECT_EQ(texts[3]->x0, 15 + Kit_Label_Width("ab", 0x1000));
    EXPECT_STREQ(texts[4]->text, "XY");
    EXPECT_NE(texts[4]->colour, colour);   // the colour ends with its segment
    EXPECT_EQ(texts[4]->y0, 44);
    EXPECT_STREQ(texts[5]->text, "vor");
    EXPECT_STREQ(texts[6]->text, "schatten");
    EXPECT_EQ(texts[6]->y0, 60);
}

TEST_F(MessagePanel, NothingIsShownWhileTheChannelIsOffOrTheListClosed)
{
    Collect_Message("Hinweis");
    Messages_Off();
    EXPECT_EQ(Show_Hint_With_Switch_Off(), 1);
    EXPECT_EQ(Show_Message_List_With_Checkbox("ja"), 0);
    EXPECT_EQ(Show_Message_List(list, 4), 0);
    Messages_On();
    EXPECT_EQ(Show_Message_List(7, 1), 0);
    EXPECT_EQ(Inquire_Message_Mode(), 0);   // nothing shown: the mode stays
}

// All four routes of a list by mode: standard output (1) and the box (0) here,
// the panel below; showing leaves the channel in the mode of the display.
TEST_F(MessagePanel, ListShownOnStandardOutputAndInTheBoxByMode)
{
    Collect_Message("%s", "Zeile 100 %");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Show_Message_List(list, 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Zeile 100 %\n\n");
    EXPECT_EQ(Inquire_Message_Mode(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Show_Current_Message_List(0), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Zeile 100 %"), std::string::npos);
    EXPECT_EQ(Inquire_Message_Mode(), 0);
}

// The range hint names the caller's value: a "%s" in that name is part of the
// name (built once, never read as a format a second time).
TEST_F(MessagePanel, RangeHintKeepsThePercentOfTheCallersName)
{
    Open_Area();
    Set_Kit_Level(1);
    int state = 1;
    double value = 10.006;
    testing::internal::CaptureStderr();
    Add_Kit_Ranged_Number_Field(10, 30, &value, 1.0, 8, 2, 0.0, 10.0, "Wert%s", &state);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Wert%s darf den Wert 10.00 nicht"), std::string::npos) << err;
    EXPECT_DOUBLE_EQ(value, 10.0);
    // 10.004 is 10.00 to two decimals: no hint, but the clamp.
    value = 10.004;
    testing::internal::CaptureStderr();
    Add_Kit_Ranged_Number_Field(10, 60, &value, 1.0, 8, 2, 0.0, 10.0, "Wert", &state);
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("darf den Wert"), std::string::npos);
    EXPECT_DOUBLE_EQ(value, 10.0);
    Forget_Kit_Remembered(1);   // the fields remembered this frame's values
    Set_Kit_Level(0);
}

// The panel dialog in the 400 x 300 screen: the script ticks the switch-off
// (its label at 120, 175) and leaves with "Weiter" (187, 219). The tick is kept
// in the user settings: the next run (a child process) does not show the hint.
TEST_F(MessagePanel, HintTickedInThePanelStaysOffAcrossARestart)
{
    Open("screenshot panel.png\nmove 120 175\nclick 120 175\nscreenshot ticked.png\nclick 187 219\n");
    Collect_Message("^bHINWEIS: Querschnitt ist schlank.");
    Collect_Message("%s", "Ausnutzung 100 %");
    EXPECT_EQ(Show_Named_Hint("Schlankheit"), 1);
    EXPECT_TRUE(Hint_Switched_Off("Schlankheit"));
    int height = 0, width = 0, slider = -1;
    Message_Panel_Layout(&height, &width, &slider);
    EXPECT_EQ(height, 2 * 16 + 70);   // two lines and the check box
    EXPECT_EQ(slider, 0);
    EXPECT_EQ(Inquire_Message_Mode(), 4);
    Png png;
    ASSERT_TRUE(Read_Png(dir + "/panel.png", png));
    int cream = 0, black = 0;
    for (uint32_t p : png.pixels) {
        cream += p == 0xFFF5DC;   // the panel's background (255, 245, 220)
        black += p == 0x000000;
    }
    EXPECT_GT(cream, 5000);
    EXPECT_GT(black, 100);
    fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(Show_Named_Hint("Schlankheit") == 0 ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(MessagePanel, HintNotTickedIsShownAgain)
{
    Open("click 187 219\nclick 187 219\n");
    Collect_Message("^bHINWEIS: Querschnitt ist schlank.");
    Collect_Message("Zweite Zeile");
    EXPECT_EQ(Show_Hint_With_Switch_Off(), 1);
    EXPECT_EQ(Show_Named_Hint("Schlankheit"), 1);   // the script is spent: Weiter not needed
}

// A list whose widest entry is wider than 760 px: the panel is 800 px wide
// (the cap) with a horizontal slider; a list without entries is 40 px wide.
TEST_F(MessagePanel, WideListGivesTheCappedPanelWithASlider)
{
    Open("click 187 201\nclick 187 201\n");
    Collect_Message("%s", std::string(120, 'W').c_str());
    ASSERT_GT(Kit_Label_Width(Message_List_Entry(list, 0), 0x1000), 760);
    EXPECT_EQ(Show_Message_List(list, 4), 0);   // "Weiter" leaves as a cancel
    int height = 0, width = 0, slider = -1;
    Message_Panel_Layout(&height, &width, &slider);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(slider, 1);
    EXPECT_EQ(height, 16 + 50);
}

}  // namespace
