// The message box: drawn modally into the framebuffer while the graphics
// mode runs (answered from the event script, the default when the script has
// nothing more), written to standard error without it; help topics.
#include "tests/platform/gfx_fixture.h"

#include <sys/stat.h>

class GfxMessage : public GfxTest {
protected:
    void Question(const char* title)
    {
        Init_Message();
        Set_Message_Title(title);
        Fill_Message("Die Eingabedaten können nicht gelesen werden!");
        Fill_Message("Weiter?");
    }

    static int Count(const Png& png, uint32_t rgb)
    {
        int n = 0;
        for (uint32_t p : png.pixels) n += p == rgb;
        return n;
    }

    void Paint_Green()
    {
        pxFgc(Nearest_RGB_Color(0, 200, 0));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
};

TEST_F(GfxMessage, ScriptedRunAnswersTheBoxAndItsScreenshotShowsIt)
{
    Start("screenshot box.png\nkey n\n");
    Paint_Green();
    Question("Lesefehler");
    EXPECT_EQ(Answer_is_Yes(1), 0);
    Png png;
    ASSERT_TRUE(Read_Png(dir + "/box.png", png));
    ASSERT_EQ(png.width, 200);
    EXPECT_GT(Count(png, 0x000080), 200) << "the title bar";
    EXPECT_GT(Count(png, 0x000000), 20) << "the lines and the button texts";
    EXPECT_EQ(png.pixels[0], 0x00C800u) << "the screen around the box";
    EXPECT_EQ(png.pixels[75 * 200 + 100], 0xD4D0C8u) << "the box in the sheet colour";
    EXPECT_EQ(Pixel(100, 75), 0x00C800u) << "the screen is back after the answer";
}

// A message without a title names the program in its bar: white text on
// the dark blue bar, as a titled one has (before, the bar stood empty).
TEST_F(GfxMessage, BoxWithoutTitleNamesTheProgramInItsBar)
{
    for (const char* title : {"Lesefehler", ""}) {
        SCOPED_TRACE(title);
        Start("screenshot box.png\nkey n\n");
        Paint_Green();
        Question(title);
        EXPECT_EQ(Answer_is_Yes(1), 0);
        Png png;
        ASSERT_TRUE(Read_Png(dir + "/box.png", png));
        int white_in_bar = 0;
        for (int y = 0; y < png.height; y++)
            for (int x = 1; x + 1 < png.width; x++)
                white_in_bar += png.pixels[y * png.width + x] == 0xFFFFFFu &&
                                png.pixels[y * png.width + x - 1] == 0x000080u;
        EXPECT_GT(white_in_bar, 5) << "text in the title bar";
        Exit_Grafik_Mode();
        unsetenv("QUB_EVENT_SCRIPT");
    }
}

TEST_F(GfxMessage, KeysAndClicksGiveTheAnswer)
{
    struct Case { const char* script; int default_answer; int expected; } cases[] = {
        {"key j\n", 0, 1}, {"key Enter\n", 1, 1}, {"key Enter\n", 0, 0}, {"key Esc\n", 1, 0},
        {"key x\nkey y\n", 0, 1}, {"", 1, 1}, {"", 0, 0}};
    for (const Case& c : cases) {
        Start(c.script);
        Question("Frage");
        EXPECT_EQ(Answer_is_Yes(c.default_answer), c.expected) << c.script;
        Exit_Grafik_Mode();
        unsetenv("QUB_EVENT_SCRIPT");
    }
}

// The question where closing the box is no answer: only j/n, Enter (the
// default) and the buttons answer; Esc and a script at its end leave it
// unanswered (-1), where Answer_is_Yes says no and the default.
TEST_F(GfxMessage, EscAndAnEndedScriptLeaveTheQuestionUnanswered)
{
    struct Case { const char* script; int default_answer; int expected; } cases[] = {
        {"key j\n", 0, 1}, {"key n\n", 1, 0}, {"key Enter\n", 1, 1}, {"key Enter\n", 0, 0},
        {"key Esc\n", 1, -1}, {"key x\nkey Esc\n", 0, -1}, {"", 1, -1}, {"", 0, -1}};
    for (const Case& c : cases) {
        Start(c.script);
        Question("Frage");
        EXPECT_EQ(Answer_of_Question(c.default_answer), c.expected) << c.script;
        Exit_Grafik_Mode();
        unsetenv("QUB_EVENT_SCRIPT");
    }
}

TEST_F(GfxMessage, ClickOnTheNoButtonFoundInTheScreenshot)
{
    // First run: find the buttons in a screenshot of the box.
    Start("screenshot find.png\nkey Esc\n");
    Paint_Green();
    Question("Frage");
    Answer_is_Yes(1);
    Png png;
    ASSERT_TRUE(Read_Png(dir + "/find.png", png));
    int bottom = 0, right = 0;
    for (int y = 0; y < png.height; y++)
        for (int x = 0; x < png.width; x++)
            if (png.pixels[(size_t)y * png.width + x] != 0x00C800) {
                bottom = std::max(bottom, y);
                right = std::max(right, x);
            }
    Exit_Grafik_Mode();
    // The "Nein" button is the right one of the two, 16 pixels above the box's bottom.
    int x = NPIXEL_X / 2 + 20, y = bottom - 16 - 10;
    Start("click " + std::to_string(x + 30) + " " + std::to_string(y) + "\n");
    Question("Frage");
    EXPECT_EQ(Answer_is_Yes(1), 0);
    EXPECT_GT(right, 100);
}

TEST_F(GfxMessage, DrawMessageReturnsWhenClosedAndShowMessageStays)
{
    Start("key Enter\n");
    Paint_Green();
    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    KX-SEKTA");
    Set_Message_Symbol(4, 1, 10, 10);
    Show_Message();
    EXPECT_NE(Pixel(100, 75), 0x00C800u);
    EXPECT_EQ(hitkey(), 13) << "Show_Message does not wait: the Enter is still there";
    Quit_Message();
    EXPECT_EQ(Pixel(100, 75), 0x00C800u);
    PrintMessage("Zeile %d\nZeile %d", 1, 2);
    EXPECT_EQ(Pixel(100, 75), 0x00C800u);
    EXPECT_EQ(hitkey(), -1) << "the box took the Enter";
}

TEST_F(GfxMessage, ConsoleFormAnswersFromTheUserSetting)
{
    Write("settings.txt", "ConsoleAnswer=yes\n");
    Question("Frage");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Answer_is_Yes(0), 1);
    EXPECT_EQ(Draw_Message(), 1);
    std::string text = testing::internal::GetCapturedStderr();
    EXPECT_NE(text.find("[Frage]"), std::string::npos);
    EXPECT_NE(text.find("-> Ja"), std::string::npos);
}

// On a screen narrower than the text (Tiverk's 250 pixels) the box wraps its
// lines: every glyph of the text is drawn inside the box and the screen,
// none is cut at the edge.
TEST_F(GfxMessage, BoxWrapsLinesWiderThanTheScreen)
{
    setenv("QUB_SCREEN", "250x280", 1);
    Start();
    Paint_Green();
    const char* const lines[] = {"Die Aktion erfordert eine Speicherkapazität, die",
                                 "vom Rechner zur Zeit nicht zur Verfügung gestellt",
                                 "wird. Die Sitzung muß leider abgebrochen werden.",
                                 "Ein_Wort_das_allein_breiter_ist_als_der_ganze_Bildschirm_des_Programms"};
    // The oracle: the black pixels of every word drawn on its own.
    long expected = 0;
    Pop_RFont(QUB_FONT_NORMAL);
    for (const char* line : lines) {
        std::string text = line;
        for (size_t from = 0; from < text.size();) {
            size_t blank = text.find(' ', from);
            std::string word = text.substr(from, blank == std::string::npos ? std::string::npos : blank - from);
            from = blank == std::string::npos ? text.size() : blank + 1;
            for (size_t piece = 0; piece < word.size(); piece += 20) {   // pieces fit the screen
                Paint_Green();
                pxFgc(BLACK_CI);
                pxText(2, 100, word.substr(piece, 20).c_str(), -1);
                for (int y = 0; y < NPIXEL_Y; y++)
                    for (int x = 0; x < NPIXEL_X; x++) expected += Pixel(x, y) == 0;
            }
        }
    }
    Push_RFont();
    Paint_Green();
    Init_Message();
    Set_Message_Title("Speicher");
    for (const char* line : lines) Fill_Message(line);
    Show_Message();
    long black = 0;
    int top = NPIXEL_Y, bottom = 0, right = 0, left = NPIXEL_X;
    for (int y = 0; y < NPIXEL_Y; y++)
        for (int x = 0; x < NPIXEL_X; x++) {
            if (Pixel(x, y) == 0) black++;
            if (Pixel(x, y) != 0x00C800) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    EXPECT_EQ(expected, black) << "every glyph is drawn once";
    EXPECT_GE(left, 2);
    EXPECT_LE(right, NPIXEL_X - 3);
    EXPECT_GT(bottom - top, 8 * RFONT_HEIGHT) << "the box grew with the wrapped lines";
    Quit_Message();
}

// Headless no one sees the framebuffer: the box also goes to standard error,
// in the terminal's character set.
TEST_F(GfxMessage, HeadlessBoxAlsoReachesStandardError)
{
    setenv("LC_ALL", "C.UTF-8", 1);
    Start();
    Question("Lesefehler");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Answer_is_Yes(1), 1);
    Init_Message();
    Fill_Message("Speicherkapazität");
    EXPECT_EQ(Draw_Message(), 1);
    std::string text = testing::internal::GetCapturedStderr();
    unsetenv("LC_ALL");
    EXPECT_EQ(text, u8"[Lesefehler]\nDie Eingabedaten können nicht gelesen werden!\nWeiter?\n-> Ja\n"
                    u8"Speicherkapazität\n");
}

// A topic the named help file lacks (here the file is of another kind) is
// read from the file of the same name in the shipped data directory; a topic
// the named file has is its own.
TEST_F(GfxMessage, HelpFallsBackToTheShippedFileOfTheSameName)
{
    ASSERT_EQ(mkdir((dir + "/private").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((dir + "/data").c_str(), 0700), 0);
    Write("private/KRBT_508.HLP", std::string("\x3F\x5F\x03\x01[USER_COMMENT]binary") + "\n[Eigenes]\nvon hier\n");
    Write("data/KRBT_508.HLP", "[USER_COMMENT]\nVorbemerkungen: ein freier Text\n[Eigenes]\nvon dort\n");
    setenv("DATA", (dir + "/data").c_str(), 1);
    EXPECT_TRUE(Init_Helpview((dir + "/private").c_str(), "KRBT_508.HLP"));
    Start("key Enter\nkey Enter\nkey Enter\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Helpview("USER_COMMENT"), 1);
    EXPECT_EQ(Helpview("Eigenes"), 1);
    EXPECT_EQ(Helpview("unknown"), 0);
    const std::string text = testing::internal::GetCapturedStderr();
    unsetenv("DATA");
    EXPECT_NE(text.find("Vorbemerkungen: ein freier Text"), std::string::npos) << text;
    EXPECT_NE(text.find("von hier"), std::string::npos) << text;
    EXPECT_EQ(text.find("von dort"), std::string::npos) << text;
}

TEST_F(GfxMessage, HelpShowsTheTopicOfATextHelpFile)
{
    Write("help.txt", "[ec3k5_register1]\nErste Seite\n[USER_COMMENT]\nKommentar\n");
    EXPECT_TRUE(Init_Helpview(dir.c_str(), "help.txt"));
    Start("screenshot help.png\nkey Enter\nkey Enter\n");
    EXPECT_EQ(Helpview("USER_COMMENT"), 1);
    EXPECT_EQ(Helpview("unknown"), 0);
    Png png;
    EXPECT_TRUE(Read_Png(dir + "/help.png", png));
    EXPECT_FALSE(Init_Helpview(dir.c_str(), "KRBT_508.HLP"));
    EXPECT_EQ(Helpview("USER_COMMENT"), 0);
}
