// The remark dialog driven by event scripts on a headless 800 x 600 screen:
// typing and confirming, breaking off, the window's close button, and the
// picture dialog. The sheet is 550 x 400 pixels (600 less than the screen's
// height less 49 gives the height less 50) about the centre (400, 300):
// (125, 100) to (674, 499); its view area (130, 134) to (669, 494), 539 wide.
#include "lib/usercomment.h"

#include "lib/sva_area.h"
#include "tests/lib/lib_pictures.h"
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

// The program's question before the whole editing is abandoned: it must not
// come while the dialog is open.
static int s_program_asked = 0;
static int Program_Close_Question(void)
{
    s_program_asked++;
    return 0;   // "Nein": the session goes on
}

// A close request while the text is typed, or while the pointer rests on
// the dialog, cancels the dialog (the old text stays) and nothing else.
TEST_F(Comment, CloseRequestWhileTypingOrHoveringCancelsTheDialog)
{
    const struct { const char* what; const char* script; } cases[] = {
        // typed lines: the dialog's own question, which "j" answers
        {"typing", "move 300 300\nclick 300 300\nmove 301 300\ntype neu\nclose\nkey j\nwait 100\n"},
        {"hovering", "move 300 300\nwait 100\nmove 301 300\nwait 100\nclose\nwait 100\n"},
        {"on a button", "move 567 167\nwait 100\nmove 568 167\nwait 100\nclose\nwait 100\n"},
    };
    QUBSetCloseFct(Program_Close_Question);
    for (const auto& c : cases) {
        s_program_asked = 0;
        Open(c.script);
        char* old = strdup("alt\n");
        EXPECT_EQ(Edit_User_Comment(old, "Anmerkungen"), old) << c.what;
        EXPECT_STREQ(old, "alt\n") << c.what;
        EXPECT_EQ(s_program_asked, 0) << c.what;
        EXPECT_EQ(Prop_Sheet_Count(), 0) << c.what;
        free(old);
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

// A close request never drops typed lines without the question "Aktuelle
// Bearbeitung abbrechen?": its default (Enter) and "n" keep the dialog open
// with the lines, which "bestätigen" then takes; "j" drops them. Nothing is
// asked when nothing was typed, nor on the dialog's own "abbrechen". A close
// while the special-character menu (right button) or its grid is open asks
// at once: the question is on the screen before the next event is read (the
// screenshots before the menu and after the close differ by its box). Before,
// the editor waited for the next key or click, ended on it and ate it.
TEST_F(Comment, CloseRequestAsksBeforeTypedLinesAreDropped)
{
    const std::string type = "move 300 300\nclick 300 300\nmove 301 300\ntype neu\n";
    const std::string confirm = std::string("move 640 160\n") + CONFIRM;
    const std::string menu = "screenshot before.png\ndown 300 300 right\nup 300 300 right\n";
    const struct { const char* what; std::string script; bool asked; bool typed_kept; bool at_once; } cases[] = {
        {"close, no", type + "close\nkey n\n" + confirm, true, true, false},
        {"close, Enter", type + "close\nkey Enter\n" + confirm, true, true, false},
        {"close, yes", type + "close\nkey j\n", true, false, false},
        {"close, nothing typed", "move 300 300\nwait 100\nclose\n", false, false, false},
        {"abbrechen", type + "click 300 160\nmove 560 160\n" + BREAK_OFF, false, false, false},
        {"close in the menu, yes", type + menu + "close\nscreenshot after.png\nkey j\n", true, false, true},
        {"close in the grid, yes", type + menu + "key Down\nkey Enter\nclose\nscreenshot after.png\nkey j\n", true,
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.script);
        char* old = strdup("alt\n");
        testing::internal::CaptureStderr();
        char* result = Edit_User_Comment(old, "Vorbemerkungen");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("Aktuelle Bearbeitung abbrechen?") != std::string::npos, c.asked) << err;
        ASSERT_NE(result, nullptr);
        if (c.typed_kept) EXPECT_NE(strstr(result, "neu"), nullptr) << result;
        else EXPECT_STREQ(result, "alt\n");
        EXPECT_EQ(Prop_Sheet_Count(), 0);
        if (c.at_once) {
            Png before, after;
            ASSERT_TRUE(Read_Png(dir + "/before.png", before));
            ASSERT_TRUE(Read_Png(dir + "/after.png", after));
            EXPECT_NE(before.pixels, after.pixels) << "the question's box is not on the screen after the close";
        }
        free(result);
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

// While the editor holds the caret, Esc is the dialog's: it asks "Aktuelle
// Bearbeitung abbrechen?" as the close button does, and one click on
// "bestätigen" confirms, "abbrechen" breaks off. The dialog ends at the
// script's last event: when the events run out, the close that follows
// would ask as well, and a close no sheet takes would end the test program
// with code 0, as a passed test.
static int Close_Not_Taken(void)
{
    ADD_FAILURE() << "a close request with no dialog to take it: the dialog ended too late or not at all";
    return 0;
}

TEST_F(Comment, EscAsksAndOneClickConfirmsWhileTheEditorHoldsTheCaret)
{
    QUBSetCloseFct(Close_Not_Taken);
    struct Handler_Reset { ~Handler_Reset() { QUBSetCloseFct(nullptr); } } reset;
    const std::string type = "move 300 300\nclick 300 300\nmove 301 300\ntype neu\n";
    const struct { const char* what; std::string script; bool asked; bool typed_kept; } cases[] = {
        {"Esc, yes", type + "key Esc\nkey j\n", true, false},
        {"Esc, no, then one click on bestätigen", type + "key Esc\nkey n\n" + CONFIRM, true, true},
        {"one click on bestätigen", type + CONFIRM, false, true},
        {"one click on abbrechen", type + BREAK_OFF, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.script);
        char* old = strdup("alt\n");
        testing::internal::CaptureStderr();
        char* result = Edit_User_Comment(old, "Vorbemerkungen");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("Aktuelle Bearbeitung abbrechen?") != std::string::npos, c.asked) << err;
        EXPECT_EQ(err.find("keine Eingabeereignisse mehr"), std::string::npos) << err;
        ASSERT_NE(result, nullptr);
        if (c.typed_kept) EXPECT_NE(strstr(result, "neu"), nullptr) << result;
        else EXPECT_STREQ(result, "alt\n");
        EXPECT_EQ(Prop_Sheet_Count(), 0);
        free(result);
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

// After "Nein" to the question that Esc or the window's close button asks,
// the caret is back in the text where it stood: the next keys land there,
// with no click first ("neu" typed after "alt", then "XYZ" after the
// question and "-" three places left of its end: "altneu-XYZ").
// Before, the dialog waited on its sheet and dropped every key until a click.
TEST_F(Comment, KeysAfterNoToTheQuestionLandInTheText)
{
    const std::string type = "move 300 300\nclick 300 300\nmove 301 300\ntype neu\n";
    const struct { const char* what; std::string ask; } cases[] = {
        {"Esc", "key Esc\n"},
        {"close button", "close\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(type + c.ask + "key n\ntype XYZ\nkey Left\nkey Left\nkey Left\ntype -\n" + CONFIRM);
        char* old = strdup("alt\n");
        testing::internal::CaptureStderr();
        char* result = Edit_User_Comment(old, "Vorbemerkungen");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos) << err;
        ASSERT_NE(result, nullptr);
        EXPECT_STREQ(result, "altneu-XYZ\n");
        free(result);
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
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

// The shipped pictures of lib/ are the ones lib_pictures.h draws;
// KX_UPDATE_GOLDEN=1 writes them anew.
TEST(LibPictures, ShippedFilesAreTheDrawnPictures)
{
    const char* data = getenv("KX_TEST_DATA");
    const std::string shipped = std::string(data ? data : "tests/lib/data") + "/../../../data/";
    for (const lib_pictures::Shipped& s : lib_pictures::Pictures())
        EXPECT_TRUE(kxtest::Shipped_Picture_Is(shipped + s.name, s.picture)) << s.name;
}

// The dialog as the user sees it, from the shipped pictures: its emblem and
// the three buttons (the normal tiles of Glory3.bmp, column 36 to 71) stand
// at their places of the view area (130, 134), each pixel as drawn wherever
// it is not the paper left out. Without the pictures the dialog has no
// button to be seen.
TEST_F(Comment, ButtonsAndEmblemShowTheShippedPictures)
{
    const char* data = getenv("KX_TEST_DATA");
    setenv("DATA", (std::string(data ? data : "tests/lib/data") + "/../../../data").c_str(), 1);
    Open("move 10 10\nwait 100\nscreenshot remarks.png\n" + std::string(BREAK_OFF));
    EXPECT_EQ(Edit_User_Comment(nullptr, "Anmerkungen"), nullptr);
    unsetenv("DATA");
    Png shot;
    ASSERT_TRUE(Read_Png(dir + "/remarks.png", shot));
    const lib_pictures::Picture glory = lib_pictures::Glory3(), emblem = lib_pictures::UComment();
    const struct { const char* what; const lib_pictures::Picture* p; int sx, sy, w, h, x, y; } parts[] = {
        {"abbrechen", &glory, 36, 0, 36, 36, 130 + 539 - 120, 134 + 15},
        {"Hilfe", &glory, 36, 36, 36, 36, 130 + 539 - 80, 134 + 15},
        {"bestätigen", &glory, 36, 72, 36, 36, 130 + 539 - 40, 134 + 15},
        // the whole emblem, 62 x 66 (the editor from y 60 covered its last 11 rows)
        {"emblem", &emblem, 0, 0, 62, 66, 130 + 14, 134 + 5},
    };
    for (const auto& part : parts) {
        int differ = 0, drawn = 0;
        std::string first;
        for (int y = 0; y < part.h; y++)
            for (int x = 0; x < part.w; x++) {
                const uint32_t want = part.p->At(part.sx + x, part.sy + y);
                if (want == lib_pictures::PAPER) continue;
                drawn++;
                const uint32_t got = shot.pixels[(size_t)(part.y + y) * 800 + part.x + x];
                if (got != want && differ++ == 0)
                    first = std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(got) + " for " +
                            std::to_string(want);
            }
        EXPECT_GT(drawn, 100) << part.what;
        EXPECT_EQ(differ, 0) << part.what << ", first at " << first;
    }
}
