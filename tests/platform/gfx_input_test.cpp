// The event queue with the headless back end: the event script's commands,
// the mouse state that every wait keeps current, the key queue, the message
// masks, the move restriction, close requests and the end of the script.
#include "tests/platform/gfx_fixture.h"

#include <algorithm>

class GfxInput : public GfxTest {};

// Script lines as an editor writes them (UTF-8); the test's own literals are CP850.
static const char UTF8_SHARP_S_A_UMLAUT[] = "\xC3\x9F\xC3\xA4";   // "ßä"
static const char UTF8_LESS_EQUAL[] = "\xE2\x89\xA4";              // "≤", not in CP850

TEST_F(GfxInput, ClicksMoveThePointerAndHoldTheButton)
{
    Start("# a click and a right press\nclick 30 40\nmove 50 60\ndown 70 80 right\nup 70 80 right\n");
    EXPECT_EQ(Get_Mouse_Event(), QUB_MSG_DOWN);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(M_XPOS, 30);
    EXPECT_EQ(M_YPOS, 40);
    EXPECT_EQ(Get_Mouse_Event(), QUB_MSG_UP);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(Get_Mouse_Event(), QUB_MSG_MOVE);
    EXPECT_EQ(M_XPOS, 50);
    EXPECT_EQ(Get_Mouse_Event(), QUB_MSG_DOWN);
    EXPECT_EQ(M_RIGHT, 1);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(Get_Mouse_Event(), QUB_MSG_UP);
    EXPECT_EQ(M_RIGHT, 0);
}

// The extended keys the sheets and editors act on, by their script names:
// 256 + the PC keyboard's scan code (Ctrl+Home 0x77, Ctrl+End 0x75).
TEST_F(GfxInput, ExtendedKeysArriveAsScanCodes)
{
    struct Named { const char* name; int code; };
    const Named keys[] = {{"Home", 327}, {"End", 335}, {"PgUp", 329}, {"PgDn", 337}, {"Ins", 338},
                          {"Del", 339}, {"Left", 331}, {"Right", 333}, {"F10", 324}, {"F11", 389},
                          {"CtrlHome", 375}, {"CtrlEnd", 373}};
    std::string script;
    for (const Named& k : keys) script += std::string("key ") + k.name + "\n";
    Start(script);
    for (const Named& k : keys) EXPECT_EQ(getkey(), k.code) << k.name;
}

TEST_F(GfxInput, KeysAndTypedTextArriveAsCodePageBytes)
{
    Start(std::string("type Maß ä\ntype ") + UTF8_SHARP_S_A_UMLAUT +
          "\nkey Up\nkey F1\nkey Esc\nkey 13\nkey x\n");
    const int expected[] = {'M', 'a', 0xE1, ' ', 0x84, 0xE1, 0x84, 328, 315, 27, 13, 'x'};
    EXPECT_EQ(hitkey(), 'M');
    for (int code : expected) EXPECT_EQ(getkey(), code);
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(getkey(), 27) << "nothing more comes: Esc";
}

TEST_F(GfxInput, ModifiersAreHeldUntilChanged)
{
    Start("modifiers ctrl\nkey a\nmodifiers shift alt\nkey b\nmodifiers none\nkey c\n");
    EXPECT_EQ(getkey(), 'a');
    EXPECT_EQ(getkeymask(), 2);
    EXPECT_EQ(getkey(), 'b');
    EXPECT_EQ(getkeymask(), 5);
    EXPECT_EQ(getkey(), 'c');
    EXPECT_EQ(getkeymask(), 0);
}

TEST_F(GfxInput, MessageMaskSkipsOtherKindsButKeepsTheirState)
{
    Start("move 10 10\nkey Down\nwheel 3\nclick 5 6\nwheel -2\n");
    QUB_Message message;
    InitQUBMessage(&message);
    EXPECT_EQ(GetQUBMessage(0x14022, &message), QUB_MSG_KEY);
    EXPECT_EQ(message.key, 336);
    EXPECT_EQ(M_XPOS, 10) << "the move outside the mask still moved the pointer";
    EXPECT_EQ(hitkey(), 336) << "the key waits for getkey";
    EXPECT_EQ(getkey(), 336);
    Set_MouseWheel_Activity(0);
    EXPECT_EQ(GetQUBMessage(0x14022, &message), QUB_MSG_DOWN) << "the wheel is off";
    EXPECT_EQ(M_SCROLL, 0);
    EXPECT_EQ(message.buttons, 1);
    EXPECT_EQ(GetQUBMessage(0x14022, &message), QUB_MSG_UP);
    Set_MouseWheel_Activity(1);
    EXPECT_EQ(GetQUBMessage(0x14022, &message), QUB_MSG_WHEEL);
    EXPECT_EQ(M_SCROLL, -2);
    message.wakeup = 100;
    EXPECT_EQ(GetQUBMessage(0x14022, &message), QUB_MSG_TIMER);
    Set_MouseWheel_Activity(0);
}

TEST_F(GfxInput, WaitCommandRunsOutAsTimer)
{
    Start("wait 10\nkey q\n");
    QUB_Message message;
    InitQUBMessage(&message);
    EXPECT_EQ(GetQUBMessage(QUB_MSG_KEY, &message), QUB_MSG_TIMER);
    EXPECT_EQ(GetQUBMessage(QUB_MSG_KEY, &message), QUB_MSG_KEY);
}

TEST_F(GfxInput, RestrictionConfinesThePointerAndIsReleased)
{
    Start("move 190 140\nmove 190 140\n");
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Pop_Mouse_Move_Restriction(10, 10, 50, 50);
    Get_Mouse_Event();
    EXPECT_EQ(M_XPOS, 50);
    EXPECT_EQ(M_YPOS, 50);
    Push_Mouse_Move_Restriction();
    Get_Mouse_Event();
    EXPECT_EQ(M_XPOS, 190);
    Save_Mouse_Position();
    msStCu(5, 5);
    EXPECT_EQ(M_XPOS, 5);
    Restore_Mouse_Position();
    EXPECT_EQ(M_XPOS, 190);
}

TEST_F(GfxInput, EndOfScriptReleasesTheButtons)
{
    Start("down 20 20\n");
    EXPECT_EQ(Get_Mouse_Event(), QUB_MSG_DOWN);
    EXPECT_EQ(M_LEFT, 1);
    while (M_LEFT) Get_Mouse_Event();   // a caller's wait for the release ends
    EXPECT_EQ(Get_Mouse_Event(), 0);
}

static int s_close_calls;
static int Refuse_Close(void) { return ++s_close_calls, 0; }

TEST_F(GfxInput, CloseRequestAsksTheHandler)
{
    s_close_calls = 0;
    QUBSetCloseFct(Refuse_Close);
    Start("close\nkey z\n");
    EXPECT_EQ(getkey(), 'z');
    EXPECT_EQ(s_close_calls, 1);
    QUBSetCloseFct(nullptr);
}

// A handler that asks, as a program's close question does: the box waits
// for its answer while more events come.
static int Ask_Close(void)
{
    ++s_close_calls;
    Init_Message();
    Fill_Message("beenden?");
    return Answer_is_Yes(0) ? 0x8000 : 0;
}

// A close request while a box waits for its answer does nothing: no second
// question stacks on the first (it would hide it and take the next key), and
// none on any other box. The key after it answers the box that is shown.
TEST_F(GfxInput, CloseRequestWhileABoxIsOpenDoesNothing)
{
    s_close_calls = 0;
    QUBSetCloseFct(Ask_Close);
    Start("close\nclose\nkey n\nclose\nkey n\nkey z\n");
    EXPECT_EQ(getkey(), 'z');
    EXPECT_EQ(s_close_calls, 2) << "the second request came while the first question was open";

    s_close_calls = 0;
    Exit_Grafik_Mode();
    Start("close\nkey Enter\nkey z\n");
    Init_Message();
    Fill_Message("eine andere Frage");
    EXPECT_EQ(Answer_is_Yes(1), 1) << "Enter answers the box shown, with its default";
    EXPECT_EQ(s_close_calls, 0);
    EXPECT_EQ(getkey(), 'z');
    QUBSetCloseFct(nullptr);
}

static int Allow_Close(void)
{
    fprintf(stderr, "close handler ran\n");
    return 0x8000;
}

TEST_F(GfxInput, CloseRequestAnsweredWith8000EndsTheRun)
{
    for (const char* script : {"close\nkey z\n", "key z\nclose\n"}) {
        QUBSetCloseFct(Allow_Close);
        Start(script);
        EXPECT_EXIT(
            {
                for (int i = 0; i < 3; i++) getkey();
                exit(7);   // not reached: the close request ends the run first
            },
            ::testing::ExitedWithCode(0), "close handler ran") << script;
        QUBSetCloseFct(nullptr);
        Exit_Grafik_Mode();
    }
}

TEST_F(GfxInput, EndlessWaitingEndsTheRunHeadless)
{
    setenv("QUB_IDLE_LIMIT", "50", 1);
    Start();
    QUBSetCloseFct(Refuse_Close);
    EXPECT_EXIT(
        {
            QUB_Message message;
            InitQUBMessage(&message);
            for (;;) GetQUBMessage(QUB_MSG_DOWN, &message);
        },
        ::testing::ExitedWithCode(3), "keine Eingabeereignisse mehr");
    QUBSetCloseFct(nullptr);
}

// A screenshot the script cannot write ends the run with exit code 3 and a
// line naming it, before the events after it; one that is written lets the
// run go on (before, the failed one was said and the run ended as if done).
TEST_F(GfxInput, ScreenshotNotWrittenEndsTheRun)
{
    Start("screenshot " + dir + "/no/such/folder/shot.png\nkey z\n");
    EXPECT_EXIT(
        {
            getkey();
            exit(0);   // not reached: the failed screenshot ends the run first
        },
        ::testing::ExitedWithCode(3), "Bildschirmfoto \".*shot.png\" nicht geschrieben");
    Exit_Grafik_Mode();
    Start("screenshot " + dir + "/shot.png\nkey z\n");
    EXPECT_EQ(getkey(), 'z');
    Exit_Grafik_Mode();
}

// Without a graphics mode the clipboard lives in the process: what is set is
// got back byte for byte (CP850), cut to the buffer.
TEST(Clipboard, WithoutGraphicsModeRoundTripsInTheProcess)
{
    const char text[] = "M\xE1\xE1 3\xAB \"a;b\"";   // "Maß 3½ "a;b"" in CP850
    EXPECT_EQ(QUBSetClipboardText(text), 1);
    EXPECT_EQ(QUBSetClipboardText(nullptr), 0);   // refused, the text stays
    struct Case { int size; int copied; };
    const Case cases[] = {{64, (int)sizeof text - 1}, {5, 4}, {1, 0}};
    for (const Case& c : cases) {
        char buffer[64] = "unchanged";
        EXPECT_EQ(QUBGetClipboardText(buffer, c.size), c.copied) << c.size;
        EXPECT_EQ(std::string(buffer), std::string(text, (size_t)c.copied)) << c.size;
    }
    EXPECT_EQ(QUBGetClipboardText(nullptr, 10), 0);
    EXPECT_EQ(QUBSetClipboardText(""), 1);
    char buffer[8] = "x";
    EXPECT_EQ(QUBGetClipboardText(buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}

// A line refused is named with its number and what in it was not
// understood: an unknown word by itself, else the command and its arguments.
TEST_F(GfxInput, BadScriptLinesRefuseTheGraphicsMode)
{
    struct Case { std::string line; const char* said; };
    const Case cases[] = {{"jump 1 2\n", "Zeile 2: unbekanntes Wort \"jump\"\n"},
                          {"clik 1 2\n", "Zeile 2: unbekanntes Wort \"clik\"\n"},
                          {"click 1\n", "Zeile 2: \"click 1\" nicht verstanden\n"},
                          {"click 1 2 middle\n", "Zeile 2: \"click 1 2 middle\" nicht verstanden\n"},
                          {"key NoSuchKey\n", "Zeile 2: \"key NoSuchKey\" nicht verstanden\n"},
                          {"wheel up\n", "Zeile 2: \"wheel up\" nicht verstanden\n"},
                          {std::string("type ") + UTF8_LESS_EQUAL + "\n", "Zeile 2: \"type "},
                          {"screenshot\n", "Zeile 2: \"screenshot\" nicht verstanden\n"},
                          {"wait -5\n", "Zeile 2: \"wait -5\" nicht verstanden\n"}};
    for (const Case& c : cases) {
        setenv("QUB_EVENT_SCRIPT", Write("bad.txt", "# one line skipped\n" + c.line).c_str(), 1);
        testing::internal::CaptureStderr();
        EXPECT_NE(Init_Grafik_Mode(), 0) << c.line;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        Exit_Grafik_Mode();
    }
    setenv("QUB_EVENT_SCRIPT", (dir + "/missing.txt").c_str(), 1);
    EXPECT_NE(Init_Grafik_Mode(), 0);
}

TEST_F(GfxInput, WindowAndClipboardWorkHeadless)
{
    Start();
    QUB_Frame* frame = QUBFrameHandle();
    ASSERT_NE(frame, nullptr);
    ShowQUBWindow(frame, 1);
    int x, y, w, h, cx, cy, cw, ch;
    QUBGetCreateWindowPos(&cx, &cy, &cw, &ch);
    QUBGetWorkArea(&x, &y, &w, &h);
    EXPECT_EQ(cw, NPIXEL_X);
    EXPECT_GE(w, NPIXEL_X);
    QUBSetWindowPos(12, 34, 300, 320);
    QUBGetWindowPos(&x, &y, &w, &h);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(h, 320);
    QUBSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
    QUBSetFrameTitle("Position 1: Träger");
    EXPECT_EQ(QUBSetTimer(100), 0);
    EXPECT_EQ(QUBSetTimer(0), 100);
    EXPECT_TRUE(QUBSetClipboardText("Länge «L»"));
    char buffer[8];
    EXPECT_EQ(QUBGetClipboardText(buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "Länge «");
    EXPECT_EQ(setMouseCursor(6), 0);
    EXPECT_EQ(setMouseCursor(0), 6);
    Exit_Grafik_Mode();
    EXPECT_EQ(QUBFrameHandle(), nullptr);
}

// The idle hook runs while a wait goes on: headless once before each event the
// wait takes (three moves and a key: four), never while switched off or
// undefined, and never from inside itself, so a hook that waits for a key
// cannot recurse without end.
static int s_idle_calls;
static int s_idle_depth, s_idle_deepest;
static void _Count_Idle(void) { s_idle_calls++; }
static void _Idle_That_Waits(void)
{
    s_idle_depth++;
    s_idle_deepest = std::max(s_idle_deepest, s_idle_depth);
    s_idle_calls++;
    if (hitkey() >= 0) getkey();
    s_idle_depth--;
}

TEST_F(GfxInput, IdleHookRunsWhileWaitingOnlyWhenSwitchedOn)
{
    struct Case { void (*hook)(void); int on; int calls_min, calls_max; };
    const Case cases[] = {
        {_Count_Idle, 1, 4, 4},      // move, move, move, key: one call before each
        {_Count_Idle, 0, 0, 0},      // defined but off
        {nullptr, 1, 0, 0},          // on but none defined
        {_Idle_That_Waits, 1, 1, 4}, // takes the key itself: the wait then runs out
    };
    for (const Case& c : cases) {
        Exit_Grafik_Mode();
        Start("move 5 5\nmove 6 6\nmove 7 7\nkey a\n");
        s_idle_calls = s_idle_depth = s_idle_deepest = 0;
        Define_Call_Allways_Function(c.hook);
        Activate_Call_Allways_Function(c.on);
        int key = getkey();
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        EXPECT_GE(s_idle_calls, c.calls_min) << c.on;
        EXPECT_LE(s_idle_calls, c.calls_max) << c.on;
        EXPECT_LE(s_idle_deepest, 1);
        if (c.hook != _Idle_That_Waits) {
            EXPECT_EQ(key, 'a');
        }
    }
}

TEST_F(GfxInput, MouseStatusAnswersPositionAndButtons)
{
    Start("down 12 34\nmove 40 50 \nup 40 50\n");
    const int expected[][3] = {{12, 34, 1}, {40, 50, 1}, {40, 50, 0}};
    for (const auto& e : expected) {
        Get_Mouse_Event();
        int x = -1, y = -1;
        EXPECT_EQ(msStat(&x, &y), e[2]);
        EXPECT_EQ(x, e[0]);
        EXPECT_EQ(y, e[1]);
    }
    EXPECT_EQ(msStat(nullptr, nullptr), 0);
}
