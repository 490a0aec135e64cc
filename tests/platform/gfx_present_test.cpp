// Presenting the framebuffer at the frame rate: however often a program
// flushes, the back end shows at most about 60 frames a second, and the last
// picture of a burst is shown all the same (at the next wait, or when the
// graphics mode ends). Screenshots keep showing the framebuffer as it stands.
#include "tests/platform/gfx_fixture.h"

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds_Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class GfxPresent : public GfxTest {};

TEST_F(GfxPresent, BurstOfFlushesIsShownAtTheFrameRate)
{
    Start();
    long frames = QUBFramesPresented(), flushes = QUBFlushesRequested();
    Clock::time_point start = Clock::now();
    for (int i = 0; i < 20000; i++) {
        pxFgc(i % 2 ? BLACK_CI : WHITE_CI);
        pxDot(i % NPIXEL_X, 0);
        pxFlsh();
    }
    double seconds = Seconds_Since(start);
    EXPECT_EQ(QUBFlushesRequested() - flushes, 20000);
    long shown = QUBFramesPresented() - frames;
    EXPECT_GE(shown, 1) << "the first flush is shown at once";
    EXPECT_LE(shown, 2 + (long)(seconds * 60)) << "in " << seconds << " s";
}

TEST_F(GfxPresent, LastPictureOfABurstIsShownAtTheNextWaitAndAtTheEnd)
{
    Start();
    pxBuff(-1);   // buffered: only flushes ask for frames
    pxFlsh();
    pxFlsh();     // within the same frame: held back
    long frames = QUBFramesPresented();
    QUB_Message message;
    InitQUBMessage(&message);
    message.wakeup = 1;
    GetQUBMessage(QUB_MSG_KEY, &message);
    EXPECT_EQ(QUBFramesPresented(), frames + 1) << "the wait shows the held picture";
    GetQUBMessage(QUB_MSG_KEY, &message);
    EXPECT_EQ(QUBFramesPresented(), frames + 1) << "nothing was held for the second wait";

    pxFlsh();
    pxFlsh();
    frames = QUBFramesPresented();
    Exit_Grafik_Mode();
    EXPECT_EQ(QUBFramesPresented(), frames + 1) << "the end of the graphics mode shows it";
}

TEST_F(GfxPresent, FlushesAFrameApartAreEachShown)
{
    Start();
    long frames = QUBFramesPresented();
    for (int i = 0; i < 3; i++) {
        pxFlsh();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(QUBFramesPresented(), frames + 3);
}

// The script's screenshot takes the framebuffer as drawn, whether or not the
// frame rate let the last flush through.
TEST_F(GfxPresent, ScreenshotShowsTheFramebufferNotTheLastFrame)
{
    Start("screenshot now.png\n");
    pxFlsh();
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFlsh();   // held back
    hitkey();   // takes in the screenshot event
    Png png;
    ASSERT_TRUE(Read_Png(dir + "/now.png", png));
    EXPECT_EQ(png.pixels[0], 0xFF0000u);
}

}
