// Progress bars, the framed rectangle, the timeout, the sand clock and the
// zoom animation, checked pixel by pixel on a headless 200 x 150 screen.
#include "lib/progress.h"

#include "tests/platform/gfx_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>

// These are 0xRRGGBB values as Pixel() returns them, not the colour numbers that pxFgc() takes.
static const uint32_t EMPTY = 0xEBF5E1, BLACK = 0x000000, LIGHT_EDGE = 0xFFFBF0, SHEET = 0xD4D0C8;
// colours of the rows y .. y + 7 of the filled part
static const uint32_t ROW[8] = {0x2060C0, 0x007FCF, 0x71AFE5, 0xA6CAF0, 0x71AFE5, 0x007FCF, 0x2060C0, 0x204080};

// X and Y are the first column and row inside the edges. W is the pixel count at fraction 1, and
// the marker then stands at X + W, so the inside is W + 1 = 101 columns wide.
static const int X = 40, Y = 60, W = 100;

class Progress : public GfxTest {
protected:
    // Slots still open at the end of a test. A slot left behind would shift the numbers that later
    // tests in the same process expect, such as the 0 for the first bar.
    std::vector<int> opened;

    void SetUp() override
    {
        GfxTest::SetUp();
        Start();
        // Neighbouring pixels differ, so a picture restored one pixel off is noticed. The largest
        // value, 199 * 977 + 149 * 131 = 213942, is below SHEET, EMPTY and LIGHT_EDGE, so
        // untouched background cannot pass for one of them.
        for (int y = 0; y < NPIXEL_Y; y++)
            for (int x = 0; x < NPIXEL_X; x++) QUBGfx_Pixels()[(size_t)y * NPIXEL_X + x] = (uint32_t)(x * 977 + y * 131);
    }
    void TearDown() override
    {
        // Closing a bar draws, so it comes before the teardown of the base class.
        for (int slot : opened) Close_Progress_Bar(slot);
        GfxTest::TearDown();
    }
    int Open(int x, int y, int width, int framed)
    {
        int slot = Open_Progress_Bar(x, y, width, framed);
        // A refused bar gives -1 and owns no slot, so there is nothing to close later.
        if (slot >= 0) opened.push_back(slot);
        return slot;
    }
    void Close(int slot)
    {
        Close_Progress_Bar(slot);
        // The slot is forgotten here so that TearDown does not close it a second time.
        opened.erase(std::remove(opened.begin(), opened.end(), slot), opened.end());
    }
    static std::vector<uint32_t> Screen()
    {
        return std::vector<uint32_t>(QUBGfx_Pixels(), QUBGfx_Pixels() + (size_t)NPIXEL_X * NPIXEL_Y);
    }
    // Pixels filled: columns X .. X + n - 1 in the row colours, the black
    // marker at X + n (none for n = 0), empty beyond up to X + W.
    static void Expect_Filled(int n)
    {
        // A failing ASSERT leaves only this helper, and the calling test goes on with its next
        // statement.
        for (int k = 0; k < 8; k++) {
            for (int c = 0; c < n; c++) ASSERT_EQ(Pixel(X + c, Y + k), ROW[k]) << "column " << c << " row " << k;
            if (n > 0) {
                ASSERT_EQ(Pixel(X + n, Y + k), BLACK) << "marker row " << k;
            }
            // For n = W this loop is empty, as the marker already stands in the last column. For n
            // = 0 it starts at column 1, which is why column 0 gets its own check below.
            for (int c = n + 1; c <= W; c++) ASSERT_EQ(Pixel(X + c, Y + k), EMPTY) << "column " << c << " row " << k;
            if (n == 0) {
                ASSERT_EQ(Pixel(X, Y + k), EMPTY);
            }
        }
    }
};

TEST_F(Progress, NewBarIsEmptyWithBlackAndLightEdges)
{
    ASSERT_EQ(Open(X, Y, W, 0), 0);
    Expect_Filled(0);
    // The edges lie outside the inside area: black above and to the left, light below and to the
    // right. Together with them the bar covers rows Y - 1 to Y + 8 and columns X - 1 to X + W + 1.
    for (int c = -1; c <= W; c++) EXPECT_EQ(Pixel(X + c, Y - 1), BLACK);
    for (int k = -1; k <= 7; k++) EXPECT_EQ(Pixel(X - 1, Y + k), BLACK);
    for (int c = 0; c <= W + 1; c++) EXPECT_EQ(Pixel(X + c, Y + 8), LIGHT_EDGE);
    for (int k = 0; k <= 7; k++) EXPECT_EQ(Pixel(X + W + 1, Y + k), LIGHT_EDGE);
    EXPECT_NE(Pixel(X + W + 2, Y + 3), LIGHT_EDGE);
}

TEST_F(Progress, FractionGivesTruncatedClampedPixels)
{
    struct Case { double fraction; int pixels; };
    // Fractions are cut and not rounded: 0.339 * 100 = 33.9 gives 33. The limits must apply before
    // the conversion to int, since 1e300 * 100 does not fit in an int and converting it would be
    // undefined. NaN counts as 0. One bar runs through all cases, so it also jumps back and forth.
    const Case cases[] = {{0.5, 50}, {0.339, 33}, {1.0, 100}, {1.5, 100}, {0.001, 0},
                          {-0.2, 0}, {0.75, 75}, {1e300, 100}, {NAN, 0}, {0.01, 1}};
    int slot = Open(X, Y, W, 0);
    for (const Case& c : cases) {
        Set_Progress_Bar(slot, c.fraction);
        SCOPED_TRACE(c.fraction);
        Expect_Filled(c.pixels);
    }
}

TEST_F(Progress, GrowingAndShrinkingMoveTheMarkerToTheNewEnd)
{
    int slot = Open(X, Y, W, 0);
    Set_Progress_Bar(slot, 0.3);
    Set_Progress_Bar(slot, 0.6);   // the old marker becomes body
    Expect_Filled(60);
    Set_Progress_Bar(slot, 0.2);   // no marker is left at the old end
    Expect_Filled(20);
    Set_Progress_Bar(slot, 0.0);
    Expect_Filled(0);
}

TEST_F(Progress, SameStateDrawsNothing)
{
    int slot = Open(X, Y, W, 0);
    Set_Progress_Bar(slot, 0.5);
    // One red dot is put into the filled part and one into the empty part. Redrawing either part
    // would wipe out its dot.
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxDot(X + 10, Y + 3);
    pxDot(X + 70, Y + 3);
    Set_Progress_Bar(slot, 0.505);   // still 50 pixels
    EXPECT_EQ(Pixel(X + 10, Y + 3), 0xFF0000u);
    EXPECT_EQ(Pixel(X + 70, Y + 3), 0xFF0000u);
    // The foreground colour set by the caller must survive as well.
    int colour;
    pxQFgc(&colour);
    EXPECT_EQ(colour, Nearest_RGB_Color(255, 0, 0));
}

TEST_F(Progress, SixSlotsThenMinusOneAndAFreedSlotIsTakenAgain)
{
    // The lowest free slot is handed out first. A bar is ten rows high with its edges, so steps of
    // 12 rows keep the bars apart.
    for (int i = 0; i < PROGRESS_BAR_SLOTS; i++) EXPECT_EQ(Open(10, 10 + 12 * i, 50, 0), i);
    EXPECT_EQ(Open(10, 100, 50, 0), -1);
    Close(2);
    EXPECT_EQ(Open(10, 100, 50, 0), 2);
    EXPECT_EQ(Open(10, 100, -5, 0), -1);
}

TEST_F(Progress, CloseFillsTheBarInTheSheetColourAndFreesTheSlot)
{
    int slot = Open(X, Y, W, 0);
    Set_Progress_Bar(slot, 0.4);
    std::vector<uint32_t> before = Screen();
    Close(slot);
    for (int y = Y - 1; y <= Y + 8; y++)
        for (int x = X - 1; x <= X + W + 1; x++) ASSERT_EQ(Pixel(x, y), SHEET);
    // These two pixels touch the bar on the left and below, and show that the fill does not spill
    // over.
    EXPECT_EQ(Pixel(X - 2, Y), before[(size_t)Y * NPIXEL_X + X - 2]);
    EXPECT_EQ(Pixel(X, Y + 9), before[(size_t)(Y + 9) * NPIXEL_X + X]);
    std::vector<uint32_t> closed = Screen();
    Set_Progress_Bar(slot, 0.9);   // closed: nothing happens
    Close_Progress_Bar(slot);
    EXPECT_TRUE(Screen() == closed);
}

TEST_F(Progress, SlotsOutsideTheTableAreIgnored)
{
    int slot = Open(X, Y, W, 0);
    std::vector<uint32_t> before = Screen();
    // The cast gives the list one element type, which the range loop needs. The values cover both
    // sides of the table, including the first index behind it.
    for (int bad : {-1, (int)PROGRESS_BAR_SLOTS, 1000, -1000}) {
        Set_Progress_Bar(bad, 0.5);
        Set_Progress_Bar_Delay(bad, 1.0);
        Close_Progress_Bar(bad);
    }
    EXPECT_TRUE(Screen() == before);
    Set_Progress_Bar(slot, 0.5);
    Expect_Filled(50);
}

TEST_F(Progress, FramedBarSitsInABoxAndCloseRestoresTheScreen)
{
    std::vector<uint32_t> before = Screen();
    int slot = Open(X, Y, W, 1);
    EXPECT_EQ(Pixel(X + W + 15, Y + 25), SHEET);        // saved area, outside the box
    EXPECT_EQ(Pixel(X + W + 10, Y + 5), 0x404040u);     // the box's right edge
    EXPECT_EQ(Pixel(X - 9, Y), 0xFFFFFFu);              // its light inner ring
    EXPECT_NE(Pixel(X + W + 21, Y + 5), SHEET);         // beyond the saved area
    EXPECT_EQ(Pixel(X + W + 21, Y + 5), before[(size_t)(Y + 5) * NPIXEL_X + X + W + 21]);
    Set_Progress_Bar(slot, 0.25);
    Expect_Filled(25);
    // A bar without a frame leaves a patch in the sheet colour, whereas a framed one puts back the
    // pixels it covered.
    Close(slot);
    EXPECT_TRUE(Screen() == before);
}

TEST_F(Progress, FramedRectangleIsRestoredOnce)
{
    std::vector<uint32_t> before = Screen();
    // The call saves the area and paints it over in one step. Both corners are included, so column
    // 60 belongs to it and column 61 does not.
    Save_Framed_Rectangle(10, 10, 60, 40);
    EXPECT_EQ(Pixel(10, 10), SHEET);
    EXPECT_EQ(Pixel(60, 40), SHEET);
    EXPECT_NE(Pixel(61, 40), SHEET);
    Restore_Framed_Rectangle();
    EXPECT_TRUE(Screen() == before);
    // New drawing over the same area shows whether the saved picture is gone. A second restore
    // must not bring the old pixels back.
    pxFgc(BLACK_CI);
    pxRect(10, 10, 60, 40);
    std::vector<uint32_t> painted = Screen();
    Restore_Framed_Rectangle();
    EXPECT_TRUE(Screen() == painted);
}

TEST_F(Progress, StepDelayKeepsTheCallerOnlyWhenTheBarChanges)
{
    using namespace std::chrono;
    int slot = Open(X, Y, W, 0);
    // The delay is given in seconds, so 0.06 is the 60 ms expected below. The second call sets the
    // same fraction and has to return without waiting.
    Set_Progress_Bar_Delay(slot, 0.06);
    auto t0 = steady_clock::now();
    Set_Progress_Bar(slot, 0.5);
    auto t1 = steady_clock::now();
    Set_Progress_Bar(slot, 0.5);
    auto t2 = steady_clock::now();
    EXPECT_GE(duration_cast<milliseconds>(t1 - t0).count(), 60);
    EXPECT_LT(duration_cast<milliseconds>(t2 - t1).count(), 30);
}

TEST_F(Progress, TimeoutAndTheSandClockShareOneDeadline)
{
    // A timeout of zero or less has already passed when it is set.
    Set_Timeout(0.0);
    EXPECT_EQ(Timeout_Reached(), 1);
    Set_Timeout(-1.0);
    EXPECT_EQ(Timeout_Reached(), 1);
    Set_Timeout(10.0);
    EXPECT_EQ(Timeout_Reached(), 0);
    // Starting the sand clock replaces the 10 second deadline with one that has already passed, so
    // its first step draws at once. A caller therefore loses a running timeout by starting the
    // clock.
    Start_Sand_Clock(10, 10, BLACK_CI);
    EXPECT_EQ(Timeout_Reached(), 1);
}

// The deadline runs on the wall clock: a caller that sleeps (and spends no
// processor time) still reaches it. A clock of processor time would keep it
// from ever passing while the program waits for a tool or the user.
TEST_F(Progress, TimeoutRunsOnTheWallClockWhileTheCallerSleeps)
{
    Set_Timeout(0.05);
    EXPECT_EQ(Timeout_Reached(), 0);
    usleep(120000);
    EXPECT_EQ(Timeout_Reached(), 1);
}

TEST_F(Progress, SandClockDrawsTheNextFrameAtMostEvery50ms)
{
    // 12 frames 31 pixels apart, frame k in its own colour
    std::vector<uint32_t> frames(31 * 13 * 62);
    // Column x belongs to frame x / 31, so columns 0 to 30 hold 0x000040 and columns 31 to 61 hold
    // 0x100040.
    for (int y = 0; y < 62; y++)
        for (int x = 0; x < 31 * 13; x++) frames[(size_t)y * 31 * 13 + x] = 0x100000u * (x / 31) + 0x000040u;
    Write("animsandclock.bmp", Bmp24(31 * 13, 62, frames));
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // The bitmap is found through the working directory. That belongs to the whole process, so it
    // is set back at the end, and only EXPECT checks stand in between because a failing ASSERT
    // would skip that step.
    ASSERT_EQ(chdir(dir.c_str()), 0);

    int green = Nearest_RGB_Color(0, 255, 0);
    Start_Sand_Clock(20, 30, green);
    auto first = std::chrono::steady_clock::now();
    Step_Sand_Clock();
    Step_Sand_Clock();                     // within 50 ms: nothing
    // On a stalled machine the second step may rightly draw frame 1. The checks that depend on the
    // frame run only if both steps took less than 45 ms.
    bool within = std::chrono::steady_clock::now() - first < std::chrono::milliseconds(45);
    if (within) {
        EXPECT_EQ(Pixel(25, 40), 0x000040u);   // still frame 0
    }
    EXPECT_EQ(Pixel(20, 30), 0x000040u);
    // The last column of the box is 20 + 31 = 51 and shows bitmap column 31, where frame 1 begins.
    // Its last row is 30 + 61 = 91.
    EXPECT_EQ(Pixel(51, 91), 0x100040u);   // the box is 32 wide: frame 1's first column
    EXPECT_NE(Pixel(52, 40), 0x000040u);
    usleep(60000);
    Step_Sand_Clock();
    if (within) {
        EXPECT_EQ(Pixel(25, 40), 0x100040u);   // frame 1
    }

    ASSERT_EQ(chdir(cwd), 0);
}

TEST_F(Progress, ZoomLeavesTheScreenAsItWasAndTakesItsFrameTimes)
{
    using namespace std::chrono;
    std::vector<uint32_t> before = Screen();
    int red = Nearest_RGB_Color(255, 0, 0);
    pxFgc(red);
    Set_Zoom_Animation(-1, 99);   // the defaults: 11 frames of 15 ms
    auto t0 = steady_clock::now();
    Animate_Zoom_Rectangle(10, 10, 30, 30, 100, 80, 190, 140);
    long ms = (long)duration_cast<milliseconds>(steady_clock::now() - t0).count();
    // Eleven frames of 15 ms make at least 165 ms.
    EXPECT_GE(ms, 11 * 15);
    EXPECT_LT(ms, 5000);   // bounded, with room for a loaded machine
    EXPECT_TRUE(Screen() == before);
    int colour;
    pxQFgc(&colour);
    EXPECT_EQ(colour, red);
    EXPECT_EQ(pxSBop(0), 0);

    Set_Zoom_Animation(0, 0);   // one frame, at the start rectangle
    Animate_Zoom_Rectangle(10, 10, 30, 30, 100, 80, 190, 140);
    EXPECT_TRUE(Screen() == before);
    // The setting lasts beyond the call, so the single frame is not left behind for later
    // animations.
    Set_Zoom_Animation(-1, 0);
}

TEST_F(Progress, WithoutGraphicsModeBarsAreKeptButNothingIsDrawn)
{
    Exit_Grafik_Mode();
    int slot = Open(X, Y, W, 1);
    ASSERT_GE(slot, 0);
    Set_Progress_Bar(slot, 0.5);
    Close(slot);
    Restore_Framed_Rectangle();
    // Getting the same number again shows that closing freed the slot even without a screen.
    EXPECT_EQ(Open(X, Y, W, 0), slot);
}
