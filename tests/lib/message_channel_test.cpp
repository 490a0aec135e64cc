// The message channel: routing by mode, layout codes, collecting with
// de-duplication, the console fallback and the on/off switch.
#include "lib/message_channel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/counted_alloc.h"

namespace {

// Fixture for a channel whose on/off switch, mode, console fallback and lists are global state:
// each test begins with the channel on, the fallback off, mode 1 (standard output) and no list
// open.
class MessageChannel : public ::testing::Test {
protected:
    void SetUp() override
    {
        Messages_On();
        Set_Message_Console_Fallback(0);
        Set_Message_Mode(1);
        for (int i = 0; i < MESSAGE_LISTS; i++) Close_Message_List(i);
    }
    // Runs the same reset after the test, so that a mode or an open list does not leak into later
    // tests of the same process.
    void TearDown() override { SetUp(); }

    // Takes a plain function pointer, so the lambdas passed in must not capture anything.
    static std::string Stdout_Of(void (*action)(void))
    {
        testing::internal::CaptureStdout();
        action();
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(MessageChannel, StandardOutputDropsLeadingCodesAndKeepsPercent)
{
    std::string out = Stdout_Of([] {
        Message_Printf("^b^2Wort %d%%", 5);
        // The argument itself holds "%s"; it must come out literally, which fails if the finished
        // text is used as a format a second time.
        Message_Printf("%s", "100%s");
        Message_Printf("%s", "");
        Message_Printf("Mitte ^b bleibt");
        Error_Message("Wert %d zu gross", 7);
        Hint_Message("ok");
    });
    // Codes go only from the front, so the "^b" in the middle stays. An empty text still gives its
    // line feed, and the error and hint forms add their prefix and closing mark.
    EXPECT_EQ(out, "Wort 5%\n100%s\n\nMitte ^b bleibt\nFEHLER: Wert 7 zu gross!\nHINWEIS: ok.\n");
}

TEST_F(MessageChannel, EmptyFormatOffChannelAndDropModeDeliverNothing)
{
    std::string out = Stdout_Of([] {
        Message_Printf("%s", "");
        Messages_Off();
        Message_Printf("aus");
        Messages_On();
        Set_Message_Mode(3);
        Message_Printf("weg");
        Set_Message_Mode(1);
    });
    // The single line feed belongs to the empty text; "aus" (channel off) and "weg" (mode 3) leave
    // nothing.
    EXPECT_EQ(out, "\n");
}

TEST_F(MessageChannel, LongMessagesAreCutAt500Characters)
{
    std::string out = Stdout_Of([] { Message_Printf("%0600d", 1); });
    // Of the 600 digits 500 are kept, and the line feed is added after the cut: 500 + 1 = 501.
    EXPECT_EQ(out.size(), 501u);
}

TEST_F(MessageChannel, CollectsOnceWhatBeginsAnEarlierEntry)
{
    // Zeroing the counter here lets the last check show that closing the list gave back every
    // counted block.
    Reset_Counted_Blocks();
    int list = Open_Message_List();
    ASSERT_EQ(list, 0);
    Set_Message_Mode(2);
    Message_Printf("Achtung!");
    Message_Printf("Achtung!");
    Message_Printf("ok");
    Message_Printf("ok");
    Message_Printf("Achtun");
    Message_Printf("^bFett");
    Warning_Message("Blech");
    // Seven messages leave five entries. "Achtun" is dropped because entry 0 already begins with
    // it.
    ASSERT_EQ(Current_Message_List_Count(), 5);
    EXPECT_STREQ(Message_List_Entry(list, 0), "Achtung!\n");
    EXPECT_STREQ(Message_List_Entry(list, 2), "ok\n");
    // Unlike standard output, a list keeps the leading codes, and a warning is stored with a "^b"
    // of its own.
    EXPECT_STREQ(Message_List_Entry(list, 3), "^bFett\n");
    EXPECT_STREQ(Message_List_Entry(list, 4), "^bWARNUNG: Blech!\n");
    EXPECT_EQ(Message_List_Entry(list, 5), nullptr);
    Close_Message_List(list);
    EXPECT_EQ(Inquire_Counted_Blocks(), 0);
}

TEST_F(MessageChannel, ListGrowsByTenWithoutLosingEntries)
{
    int list = Open_Message_List();
    Set_Message_Mode(2);
    // Eleven entries are one more than a growth step of ten, so the list has to grow while it
    // holds text.
    for (int i = 0; i < 11; i++) Message_Printf("Meldung Nummer %02d", i);
    ASSERT_EQ(Message_List_Count(list), 11);
    for (int i = 0; i < 11; i++) {
        char expected[32];
        snprintf(expected, sizeof expected, "Meldung Nummer %02d\n", i);
        EXPECT_STREQ(Message_List_Entry(list, i), expected);
    }
    std::string long_text(600, 'x');
    Message_Printf("%s", long_text.c_str());
    // A collected text is cut shorter than one on standard output: 499 characters in all against
    // 501.
    EXPECT_EQ(strlen(Message_List_Entry(list, 11)), 499u);
}

TEST_F(MessageChannel, CollectingWithoutAnOpenListDropsTheText)
{
    Set_Message_Mode(2);
    Message_Printf("niemand");
    EXPECT_EQ(Current_Message_List_Count(), 0);
    Collect_Message("auch nicht");
    EXPECT_EQ(Message_List_Count(0), 0);
}

TEST_F(MessageChannel, ListBookkeeping)
{
    for (int i = 0; i < MESSAGE_LISTS; i++) EXPECT_EQ(Open_Message_List(), i);
    EXPECT_EQ(Open_Message_List(), -1);
    // An index out of range is answered with 2, an open list with 0 and, further down, a closed
    // one with 1.
    EXPECT_EQ(Select_Message_List(10), 2);
    EXPECT_EQ(Select_Message_List(-1), 2);
    EXPECT_EQ(Select_Message_List(3), 0);
    // Collect_Message fills the selected list even though the mode is still 1, and it goes to list
    // 3 rather than to the one opened last.
    Collect_Message("in Liste %d", 3);
    EXPECT_EQ(Message_List_Count(3), 1);
    EXPECT_EQ(Close_Message_List(3), 0);
    EXPECT_EQ(Select_Message_List(3), 1);
    EXPECT_EQ(Set_Message_List_Title(3, "Titel"), 1);
    EXPECT_EQ(Set_Message_List_Title(4, "Titel"), 0);
    EXPECT_EQ(Message_List_Count(3), 0);
    // The only free slot is handed out again, and it starts empty although it held an entry
    // before.
    EXPECT_EQ(Open_Message_List(), 3);
    EXPECT_EQ(Current_Message_List_Count(), 0);
}

TEST_F(MessageChannel, InModeRestoresThePreviousMode)
{
    Set_Message_Mode(3);
    std::string out = Stdout_Of([] {
        Message_Printf_In_Mode(1, "einmal");
        Message_Printf("nie");
        Error_Message_In_Mode(1, "x");
        // Here -1 means the current mode, which is 3 again after the calls above, so the warning
        // is dropped.
        Warning_Message_In_Mode(-1, "nie");
    });
    EXPECT_EQ(out, "einmal\nFEHLER: x!\n");
    EXPECT_EQ(Inquire_Message_Mode(), 3);
}

// A negative mode is the message box for Message_Printf_In_Mode, and the
// current mode only for the error, warning and hint forms.
TEST_F(MessageChannel, NegativeModeOfInModeIsTheMessageBox)
{
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    Message_Printf_In_Mode(-1, "Kasten");
    Hint_Message_In_Mode(-1, "Konsole");
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "HINWEIS: Konsole.\n");
    EXPECT_NE(err.find("Kasten"), std::string::npos);
    EXPECT_EQ(Inquire_Message_Mode(), 1);
}

TEST_F(MessageChannel, ConsoleFallbackSwitchesPanelAndBoxModesToStandardOutput)
{
    Set_Message_Console_Fallback(1);
    Set_Message_Mode(4);
    std::string out = Stdout_Of([] { Message_Printf("^bPanel"); });
    EXPECT_EQ(out, "Panel\n");
    EXPECT_EQ(Inquire_Message_Mode(), 1);
    Set_Message_Mode(0);
    out = Stdout_Of([] { Message_Printf("Box"); });
    EXPECT_EQ(out, "Box\n");
    EXPECT_EQ(Inquire_Message_Mode(), 1);
}

TEST_F(MessageChannel, PanelLinesGoToStandardOutputWithoutCodes)
{
    EXPECT_EQ(Set_Message_Mode(4), 4);
    std::string out = Stdout_Of([] {
        Message_Printf("^b^2Wort\n");
        Message_Printf("^");
    });
    // The line feed already in the text is not doubled, and a lone "^" counts as a code and leaves
    // an empty line.
    EXPECT_EQ(out, "Wort\n\n");
    EXPECT_EQ(Inquire_Message_Mode(), 4);
}

TEST_F(MessageChannel, MessageBoxModeHandsTheTextToTheBox)
{
    Set_Message_Mode(0);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    Message_Printf("^bBox %d", 1);
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("Box 1"), std::string::npos);
    EXPECT_EQ(err.find("^b"), std::string::npos);
}

}  // namespace

namespace {

struct Panel_Call { std::string text; int style, x, y; };
// The drawer is a plain function pointer without a context argument, so its calls are recorded in
// a global that the test clears first.
std::vector<Panel_Call> s_panel_calls;

void Record_Panel_Line(const char* text, int style, int x, int y)
{
    s_panel_calls.push_back({text, style, x, y});
}

// With a drawer installed (the dialog kit's), a panel line reaches it without
// its codes and line feed, in the style of its codes, at the pen; the pen
// steps 16 down, 8 after "^2".
TEST_F(MessageChannel, PanelLinesReachTheDrawerWithStyleAndPen)
{
    s_panel_calls.clear();
    Set_Message_Panel_Drawer(Record_Panel_Line);
    Set_Message_Mode(4);
    Message_Printf("^b^2Wort\n");
    Message_Printf("^p%s", "100 %d");
    Message_Printf("eben");
    // Removed before the first assertion: a failing ASSERT leaves the test at once, and TearDown
    // does not reset the drawer.
    Set_Message_Panel_Drawer(nullptr);
    ASSERT_EQ(s_panel_calls.size(), 3u);
    EXPECT_EQ(s_panel_calls[0].text, "Wort");
    // A line without codes has style 0x1000, as the third call shows; "^b^2" adds 0x10000 to it.
    EXPECT_EQ(s_panel_calls[0].style, 0x11000);
    EXPECT_EQ(s_panel_calls[0].x, 15);
    EXPECT_EQ(s_panel_calls[0].y, 20);
    EXPECT_EQ(s_panel_calls[1].text, "100 %d");
    EXPECT_EQ(s_panel_calls[1].style, 0);       // "^p" toggles the normal-font bit
    EXPECT_EQ(s_panel_calls[1].y, 28);          // after a half step
    EXPECT_EQ(s_panel_calls[2].style, 0x1000);
    // The pen went 20 + 8 = 28 after the "^2" line, then 28 + 16 = 44 after the ordinary one.
    EXPECT_EQ(s_panel_calls[2].y, 44);
}

}  // namespace
