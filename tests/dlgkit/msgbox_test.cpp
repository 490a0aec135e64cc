// The displays of the message channel without a dialog: a list on standard
// output and in the message box, the questions, the list as print-list notes,
// the progress box and the switched-off hints kept across a restart.
#include "dlgkit/msgbox.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "ktools/koliwrt_notes.h"
#include "lib/busyanim.h"
#include "lib/message_channel.h"
#include "platform/gfx_fixture.h"
#include "support/kx_test_support.h"

namespace {

class MessageDisplays : public GfxTest {
protected:
    int list = -1;
    void SetUp() override
    {
        GfxTest::SetUp();
        Messages_On();
        Set_Message_Console_Fallback(0);
        for (int i = 0; i < MESSAGE_LISTS; i++) Close_Message_List(i);
        list = Open_Message_List();
        ASSERT_EQ(list, 0);
    }
    void TearDown() override
    {
        End_Progress();
        for (int i = 0; i < MESSAGE_LISTS; i++) Close_Message_List(i);
        Set_Message_Mode(0);
        GfxTest::TearDown();
    }
    // Collects texts that carry a "%" of their own (a utilisation, a format-like word).
    void Collect_Percent_Texts()
    {
        Collect_Message("%s", "^bAusnutzung 95 %d");
        Collect_Message("%s", "Datei 100%s.txt");
    }
};

// A stored entry is text: shown on standard output its "%d" and "%s" stay as
// they are (read as a format they would print a number and a stray string).
TEST_F(MessageDisplays, ListOnStandardOutputPrintsEntriesAsText)
{
    Collect_Percent_Texts();
    testing::internal::CaptureStdout();
    Show_Message_List_On_Console(list);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Ausnutzung 95 %d\n\nDatei 100%s.txt\n\n");
    EXPECT_EQ(Inquire_Message_Mode(), 1);
}

TEST_F(MessageDisplays, ListInTheMessageBoxLosesLineFeedsAndCodes)
{
    Collect_Percent_Texts();
    Set_Message_List_Symbol(list, 3);
    testing::internal::CaptureStderr();
    Show_Message_List_In_Box(list);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Ausnutzung 95 %d\n"), std::string::npos) << err;
    EXPECT_NE(err.find("Datei 100%s.txt\n"), std::string::npos) << err;
    EXPECT_EQ(err.find("^b"), std::string::npos);
    EXPECT_STREQ(Message_List_Entry(list, 1), "Datei 100%s.txt");
}

TEST_F(MessageDisplays, QuestionsAnswerFromTheBoxAndNotInModeOne)
{
    Collect_Message("Weiter?");
    Write("settings.txt", "ConsoleAnswer=default\n");
    testing::internal::CaptureStderr();
    Set_Message_Mode(0);
    EXPECT_NE(Ask_Message_List_Yes(), 0);
    EXPECT_EQ(Ask_Message_List_No(), 0);
    Write("settings.txt", "ConsoleAnswer=yes\n");
    EXPECT_NE(Ask_Message_List_No(), 0);
    Set_Message_Mode(1);
    EXPECT_EQ(Ask_Message_List_Yes(), 0);   // mode 1 never asks
    Set_Message_Mode(0);
    Messages_Off();
    EXPECT_EQ(Ask_Message_List_Yes(), 0);
    Messages_On();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Weiter?"), std::string::npos);
}

TEST_F(MessageDisplays, ListBecomesBoldNotesOfThePrintList)
{
    Collect_Percent_Texts();
    FILE* file = tmpfile();
    ASSERT_NE(file, nullptr);
    Write_Message_List_To_Print_List(file);
    std::string text = kxtest::Contents(file);
    fclose(file);
    EXPECT_NE(text.find("\xCE" "b^bAusnutzung 95 %d"), std::string::npos) << text;
    EXPECT_NE(text.find("\xCE" "bDatei 100%s.txt"), std::string::npos) << text;
    EXPECT_EQ(text.find("txt\n\n"), std::string::npos);
}

TEST_F(MessageDisplays, ProgressBoxShowsItsTextUnderTheLineOfPatience)
{
    Start();
    Progress_Update_Printf("vorher");
    EXPECT_FALSE(Progress_Shown());
    EXPECT_FALSE(Busy_Animation_Running());
    testing::internal::CaptureStderr();
    Progress_Printf("Schritt %d von %d", 1, 3);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Bitte etwas Geduld"), std::string::npos);
    EXPECT_TRUE(Progress_Shown());
    EXPECT_TRUE(Busy_Animation_Running());
    // The text line (cx - 131 .. cx + 123, cy + 47 .. cy + 59) holds black
    // text; the animation's thread draws meanwhile, so the screen is read
    // under its lock.
    int black = 0;
    Lock_Busy_Animation_Screen();
    for (int y = 75 + 47; y <= 75 + 59; y++)
        for (int x = 0; x < 200; x++) black += (Pixel(x, y) & 0xFFFFFF) == 0;
    Unlock_Busy_Animation_Screen();
    EXPECT_GT(black, 10);
    Progress_Update_Printf("Schritt 2");
    End_Progress();
    EXPECT_FALSE(Progress_Shown());
    EXPECT_FALSE(Busy_Animation_Running());
}

// The switch lives in the user settings file only: a hint switched off by one
// run (a child process) is off for the next.
TEST_F(MessageDisplays, HintSwitchedOffStaysOffAcrossARestart)
{
    EXPECT_FALSE(Hint_Switched_Off("Querschnitt"));
    fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(Set_Hint_Switched_Off("Querschnitt", 1) ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(Hint_Switched_Off("Querschnitt"));
    EXPECT_FALSE(Hint_Switched_Off("Material"));
    EXPECT_TRUE(Set_Hint_Switched_Off("Querschnitt", 0));
    EXPECT_FALSE(Hint_Switched_Off("Querschnitt"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Set_Hint_Switched_Off("a=b", 1));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Hinweisschalter nicht gespeichert"), std::string::npos);
}

}  // namespace
