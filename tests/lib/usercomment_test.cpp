// The remark dialog driven by event scripts on a headless 800 x 600 screen:
// typing and confirming, breaking off, the window's close button, and the
// picture dialog. The sheet is 550 x 400 pixels (600 less than the screen's
// height less 49 gives the height less 50) about the centre (400, 300):
// (125, 100) to (674, 499); its view area (130, 134) to (669, 494), 539 wide.
#include "lib/usercomment.h"

#include "lib/sva_area.h"
#include "tests/platform/gfx_fixture.h"

#include <cstdlib>
#include <cstring>

class Comment : public GfxTest {
protected:
    void Open(const std::string& script)
    {
        setenv("QUB_SCREEN", "800x600", 1);
        Write("settings.txt", "");
        Start(script);
        Init_Prop_Sheets();
    }
    void TearDown() override
    {
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        GfxTest::TearDown();
    }
};

// The buttons stand at x = 539 - 120, - 80, - 40 and y = 15 of the view area,
// 36 pixels square: "bestätigen" from (130 + 499, 134 + 15).
static const char* CONFIRM = "click 647 167\n";
static const char* BREAK_OFF = "click 567 167\n";

TEST_F(Comment, TypedTextIsConfirmedAsANewHeapText)
{
    Open(std::string("move 300 300\nclick 300 300\nmove 301 300\ntype Hallo Welt\nclick 300 160\nmove 640 160\n") +
         CONFIRM);
    char* result = Edit_User_Comment(nullptr, "Anmerkungen");
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result, "Hallo Welt\n");
    free(result);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}

TEST_F(Comment, BreakingOffOrClosingTheWindowKeepsTheOldText)
{
    Open(std::string("move 300 300\nclick 300 300\nmove 301 300\ntype neu\nclick 300 160\nmove 560 160\n") +
         BREAK_OFF + "close\n");
    char* old = strdup("alt\n");
    EXPECT_EQ(Edit_User_Comment(old, "Anmerkungen"), old);
    EXPECT_STREQ(old, "alt\n");
    EXPECT_EQ(Edit_User_Comment(old, "Anmerkungen"), old);   // the window's close button
    EXPECT_STREQ(old, "alt\n");
    free(old);
}

// A confirmed text whose copy cannot be made (no memory) leaves the old
// remarks as they were, and says so; they are never freed and lost.
TEST_F(Comment, FailedCopyOfTheConfirmedTextKeepsTheOldText)
{
    Open(std::string("move 300 300\nclick 300 300\nmove 301 300\ntype neu\nclick 300 160\nmove 640 160\n") +
         CONFIRM);
    Set_User_Comment_Copy([](const char*) -> char* { return nullptr; });
    char* old = strdup("alt\n");
    testing::internal::CaptureStderr();
    char* result = Edit_User_Comment(old, "Anmerkungen");
    std::string err = testing::internal::GetCapturedStderr();
    Set_User_Comment_Copy(nullptr);
    ASSERT_EQ(result, old);
    EXPECT_STREQ(result, "alt\n");
    EXPECT_NE(err.find("Vorbemerkungen"), std::string::npos) << err;
    free(result);
}

TEST_F(Comment, BufferHoldsFourTimesALongText)
{
    EXPECT_EQ(User_Comment_Buffer_Size(nullptr), 5000);
    EXPECT_EQ(User_Comment_Buffer_Size(std::string(1000, 'a').c_str()), 5000);
    EXPECT_EQ(User_Comment_Buffer_Size(std::string(2000, 'a').c_str()), 8000);
}

TEST_F(Comment, PictureDialogShowsThePictureUntilOk)
{
    std::vector<uint32_t> pixels(40 * 30, 0x3366CC);
    std::string bmp = Write("bild.bmp", Bmp24(40, 30, pixels));
    // sheet 44 x 96 centred: (378, 252); the picture from (380, 284); OK at (382, 319)
    Open("screenshot picture.png\nclick 392 329\n");
    Show_Picture_Dialog("Bild", bmp.c_str(), 40, 30);
    Png shot;
    ASSERT_TRUE(Read_Png(dir + "/picture.png", shot));
    EXPECT_EQ(shot.pixels[(size_t)284 * 800 + 380], 0x3366CCu);
    EXPECT_EQ(shot.pixels[(size_t)313 * 800 + 419], 0x3366CCu);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}
