// Hover tracking and tooltips on a headless 400 x 300 screen: the hover tile
// and the pointer shape of a bitmap button, hot areas with a pointer shape or
// a tooltip, the end conditions of the loop, and the tooltip box placed below
// the pointer and kept 8 pixels inside the screen's right and bottom edges.
#include "lib/sva_hover.h"

#include "tests/lib/sva_fixture.h"

// ---------------------------------------------------------------- placement

// Box = (x, y + 20) .. (x + w + 10, y + 20 + n h + 5); a right edge at or
// beyond screen width - 8 becomes screen width - 9, a bottom edge likewise.
TEST(TooltipBox, BelowThePointerAndClampedToTheScreen)
{
    struct Case { int x, y, w, n; int box[4]; };
    const Case cases[] = {
        {100, 50, 40, 1, {100, 70, 150, 70 + 13 + 5}},
        {100, 50, 40, 2, {100, 70, 150, 70 + 26 + 5}},           // one line feed: two lines high
        {370, 50, 40, 1, {391 - 50, 70, 391, 88}},               // right edge 420: 400 - 9
        {100, 280, 40, 1, {100, 291 - 18, 150, 291}},            // bottom 318: 300 - 9
        {341, 272, 40, 1, {341, 292 - 18, 391, 291 + 0}},        // right 391 is already inside; bottom 310 clamped
    };
    for (const Case& c : cases) {
        int box[4];
        SVA_Tooltip_Box(c.x, c.y, c.w, c.n, 13, 400, 300, box);
        EXPECT_EQ(box[0], c.box[0]) << c.x << "," << c.y;
        EXPECT_EQ(box[2], c.box[2]) << c.x << "," << c.y;
        EXPECT_EQ(box[3], c.box[3]) << c.x << "," << c.y;
        EXPECT_EQ(box[3] - box[1], c.n * 13 + 5) << c.x << "," << c.y;
    }
}

// ---------------------------------------------------------------- screen

static const uint32_t DISABLED = 0x808080, NORMAL = 0x0000FF, HOVER = 0x00FF00, PRESSED = 0xFF0000;

// A view at (10, 10) .. (390, 290) holding a bitmap button of 20 x 20 at
// content (50, 50), screen (60, 60) .. (80, 80), with the tooltip "Tipp" and
// the hand pointer, and a hot area at content (150, 50) .. (200, 100).
class Hover : public SvaTest {
protected:
    int area = -1, enabled = 1, target = 0, code = 0;
    std::vector<uint32_t> before;

    void Page(const std::string& script)
    {
        Open(script);
        Set_MouseWheel_Activity(1);
        area = Define_Scrollable_View_Area(10, 10, 390, 290, 0, 0);
        ASSERT_GE(area, 0);
        std::vector<uint32_t> tiles(80 * 20);
        const uint32_t colours[4] = {DISABLED, NORMAL, HOVER, PRESSED};
        for (int y = 0; y < 20; y++)
            for (int x = 0; x < 80; x++) tiles[(size_t)y * 80 + x] = colours[x / 20];
        std::string file = Write("button.bmp", Bmp24(80, 20, tiles));
        Add_Bitmap_Button_to_SVA(area, 50, 50, 20, 20, file.c_str(), 0, WHITE_CI, QUB_CURSOR_HAND, "Tipp", 7,
                                 &target, &enabled);
        Add_Hot_Area_to_SVA(area, 150, 50, 200, 100, 3, &code);
        Activate_Scrollable_View_Area(area);
        M_XPOS = 200;
        M_YPOS = 200;
        before.assign(QUBGfx_Pixels(), QUBGfx_Pixels() + (size_t)NPIXEL_X * NPIXEL_Y);
    }
    Png Shot(const char* name)
    {
        Png png;
        EXPECT_TRUE(Read_Png(dir + "/" + name, png));
        return png;
    }
    static uint32_t At(const Png& png, int x, int y) { return png.pixels[(size_t)y * png.width + x]; }
    // Pixels of the screen that differ from those before the run.
    int Changed() const
    {
        int n = 0;
        for (size_t i = 0; i < before.size(); i++) n += QUBGfx_Pixels()[i] != before[i];
        return n;
    }
    static int Tooltip_Height(int lines)
    {
        Pop_RFont(4096);
        int h = lines * RFONT_HEIGHT + 5;
        Push_RFont();
        return h;
    }
};

TEST_F(Hover, ButtonShowsItsHoverTileCursorAndTooltipAndTakesThemBack)
{
    Page("move 70 70\nscreenshot hover.png\nmove 200 200\nscreenshot left.png\nclick 200 200\n");
    EXPECT_EQ(Pixel(65, 65), NORMAL);
    Run_SVA_Hover_Loop(area);
    EXPECT_EQ(M_LEFT, 1);   // the press ends the tracking and is left to the event handling
    Png hover = Shot("hover.png"), left = Shot("left.png");
    EXPECT_EQ(At(hover, 65, 65), HOVER);
    // the tooltip at (70, 90) .. (70 + w + 10, 90 + h): white, framed in black
    EXPECT_EQ(At(hover, 70, 95), 0x000000u);
    EXPECT_EQ(At(hover, 72, 90 + Tooltip_Height(1)), 0x000000u);
    EXPECT_EQ(At(hover, 72, 92), 0xFFFFFFu);
    EXPECT_EQ(At(left, 65, 65), NORMAL);
    EXPECT_EQ(QUBMouse_Shown_Cursor(), QUB_CURSOR_ARROW);
    EXPECT_EQ(Changed(), 0);   // the screen under the tooltip is back
    EXPECT_EQ(target, 0);      // hovering stores nothing
}

TEST_F(Hover, AKeyOnTheButtonEndsTheTrackingAndTakesTheFeedbackBack)
{
    Page("move 70 70\nkey a\n");
    Run_SVA_Hover_Loop(area);
    // the key ended the tracking on the button: its feedback is taken back first
    EXPECT_EQ(hitkey(), 'a');
    EXPECT_EQ(QUBMouse_Shown_Cursor(), QUB_CURSOR_ARROW);
    EXPECT_EQ(Pixel(65, 65), NORMAL);
}

TEST_F(Hover, ADisabledButtonShowsNeitherHoverTileNorTooltip)
{
    Page("move 70 70\nscreenshot hover.png\nclick 200 200\n");
    enabled = 0;
    Run_SVA_Hover_Loop(area);
    Png hover = Shot("hover.png");
    EXPECT_EQ(At(hover, 65, 65), NORMAL);   // drawn while enabled, not changed since
    EXPECT_EQ(At(hover, 70, 95), before[(size_t)95 * NPIXEL_X + 70]);
}

TEST_F(Hover, AHotAreaWithoutCursorOrTooltipIsIgnored)
{
    Page("move 170 70\nscreenshot hover.png\nclick 200 200\n");
    Run_SVA_Hover_Loop(area);
    EXPECT_EQ(Shot("hover.png").pixels, std::vector<uint32_t>(before.begin(), before.end()));
}

TEST_F(Hover, AHotAreaShowsItsCursorAndTwoLineTooltip)
{
    Page("move 170 70\nscreenshot hover.png\nmove 300 250\nclick 300 250\n");
    Set_SVA_Hot_Area_Cursor(area, QUB_CURSOR_HAND);
    Set_SVA_Hot_Area_Tooltip(area, "Zeile 1\nZeile 2", 4096, BLACK_CI, 0);
    Run_SVA_Hover_Loop(area);
    Png hover = Shot("hover.png");
    int bottom = 90 + Tooltip_Height(2);   // a line feed inside: two lines
    EXPECT_EQ(At(hover, 172, bottom), 0x000000u);
    EXPECT_EQ(At(hover, 172, bottom - 1), 0xFFFFFFu);
    EXPECT_NE(At(hover, 172, bottom + 1), 0x000000u);
    EXPECT_EQ(QUBMouse_Shown_Cursor(), QUB_CURSOR_ARROW);
    EXPECT_EQ(Changed(), 0);
}

// Every key ends the tracking by default, so that the sheet sees it at once:
// before, a key the area had no short key for (Esc over a dialog's list, text
// or page area) waited unread and fired at the next click. A key taken in
// before the tracking (one the sheet hands back to the area) ends it before
// it waits for the next event. An area set not to stop on keys
// (Set_SVA_Hover_Key_Stop 0) lets them wait and tracks on.
TEST_F(Hover, EndConditions)
{
    enum { NONE, RIGHT_STOP, NO_KEY_STOP, KEY_TAKEN_IN };
    struct Case { const char* script; int setting; int region; bool ends; };
    const Case cases[] = {
        {"move 100 100\nwheel -1\n", NONE, 0, true},           // the wheel
        {"move 100 100\nkey a\n", NONE, 0, true},              // a key
        {"move 100 100\nkey Esc\n", NONE, 0, true},            // Esc, without the area's break key
        {"move 100 100\nmove 150 150\n", NONE, 1, true},       // out of the hover region (content 0 .. 100)
        {"move 100 100\ndown 100 100 right\n", RIGHT_STOP, 0, true},   // the right button while the area stops on it
        {"key Esc\n", KEY_TAKEN_IN, 0, true},                   // Esc waiting before the tracking began
        {"move 100 100\nkey a\n", NO_KEY_STOP, 0, false},      // keys left waiting
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // A loop that the script's keys do not end takes the last move and
        // ends at the wheel after it (with the script run out and a key
        // waiting, the idle close would end the program instead)
        Page(std::string(c.script) + "move 120 120\n" + (c.ends ? "" : "wheel -1\n"));
        if (c.setting == RIGHT_STOP) Set_SVA_Hover_Right_Button_Stop(area, 1);
        if (c.setting == NO_KEY_STOP) Set_SVA_Hover_Key_Stop(area, 0);
        if (c.setting == KEY_TAKEN_IN) {
            EXPECT_EQ(hitkey(), 27);
        }
        if (c.region) Set_SVA_Hover_Region(area, 0, 0, 100, 100);
        Run_SVA_Hover_Loop(area);
        // ended: the last move of the script is still to come
        EXPECT_EQ(M_XPOS != 120, c.ends);
        if (c.setting == NO_KEY_STOP) {
            EXPECT_EQ(hitkey(), 'a');   // the key still waits
        }
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

TEST_F(Hover, ARaisedStopFlagReturnsWithoutWaiting)
{
    Page("move 70 70\n");
    int stop = 1;
    Set_SVA_Hover_Stop_Flag(area, &stop);
    Run_SVA_Hover_Loop(area);
    EXPECT_EQ(M_XPOS, 200);
    Track_SVA_Hover(area);
    EXPECT_EQ(M_XPOS, 200);
    Track_SVA_Hover(-1);
    Track_SVA_Hover(SVA_MAX_AREAS);
    EXPECT_EQ(Get_Mouse_Event(), QUB_MSG_MOVE);   // the move was left for later
    EXPECT_EQ(M_XPOS, 70);
}

TEST_F(Hover, TooltipNearTheScreensCornerIsShiftedInside)
{
    Page("");
    M_XPOS = 395;
    M_YPOS = 295;
    Show_SVA_Tooltip("Tipp", 1);
    // right edge and bottom edge at 400 - 9 and 300 - 9
    EXPECT_EQ(Pixel(391, 291), 0x000000u);
    EXPECT_EQ(Pixel(392, 291), before[(size_t)291 * NPIXEL_X + 392]);
    EXPECT_EQ(Pixel(391, 292), before[(size_t)292 * NPIXEL_X + 391]);
    Show_SVA_Tooltip(nullptr, 0);
    EXPECT_EQ(Changed(), 0);
}

// A second tooltip while the first is shown puts the screen under the first
// back before it keeps its own; taken literally, the first box would stay on
// the screen when the second is removed.
TEST_F(Hover, ANewTooltipRemovesTheOneShown)
{
    Page("");
    M_XPOS = 100;
    M_YPOS = 100;
    Show_SVA_Tooltip("Erster", 1);
    M_XPOS = 200;
    M_YPOS = 150;
    Show_SVA_Tooltip("Zweiter", 1);
    EXPECT_EQ(Pixel(100, 125), before[(size_t)125 * NPIXEL_X + 100]);   // the first box is gone
    EXPECT_EQ(Pixel(200, 175), 0x000000u);                              // the second is shown
    Show_SVA_Tooltip(nullptr, 0);
    EXPECT_EQ(Changed(), 0);
    Show_SVA_Tooltip(nullptr, 0);   // nothing shown: nothing to put back
    EXPECT_EQ(Changed(), 0);
}
