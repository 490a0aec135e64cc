// The busy animation on a headless 200 x 150 screen: its frames, the screen
// put back when it stops, a stop that returns only when the thread has ended,
// and the GUI thread drawing beside it under the screen lock. The same suite
// runs under ThreadSanitizer (lib_busyanim_tsan), where a drawing of the two
// threads that is not serialised, or a plain run flag, is a reported race.
#include "lib/busyanim.h"

#include "tests/platform/gfx_fixture.h"

#include <unistd.h>

#include <chrono>
#include <thread>

// Frame k of the strip: 84 x 84 pixels at (1 + 85 k, 1), all in FRAME_RGB(k).
static uint32_t FRAME_RGB(int k) { return 0x204000u + 0x0C0000u * (uint32_t)k + 0x11u; }

class Busy : public GfxTest {
protected:
    char cwd[4096] = "";

    void SetUp() override
    {
        GfxTest::SetUp();
        Start();
        std::vector<uint32_t> strip((size_t)1021 * 86, 0x000000u);
        for (int y = 1; y < 85; y++)
            for (int k = 0; k < 12; k++)
                for (int x = 0; x < 84; x++) strip[(size_t)y * 1021 + 1 + 85 * k + x] = FRAME_RGB(k);
        Write("Anima2.bmp", Bmp24(1021, 86, strip));
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        for (int y = 0; y < NPIXEL_Y; y++)
            for (int x = 0; x < NPIXEL_X; x++) QUBGfx_Pixels()[(size_t)y * NPIXEL_X + x] = (uint32_t)(x * 977 + y * 131) & 0xFFFFFF;
    }
    void TearDown() override
    {
        Stop_Busy_Animation();
        if (cwd[0]) {
            EXPECT_EQ(chdir(cwd), 0);
        }
        GfxTest::TearDown();
    }
    static std::vector<uint32_t> Screen()
    {
        Lock_Busy_Animation_Screen();
        std::vector<uint32_t> s(QUBGfx_Pixels(), QUBGfx_Pixels() + (size_t)NPIXEL_X * NPIXEL_Y);
        Unlock_Busy_Animation_Screen();
        return s;
    }
    static uint32_t Locked_Pixel(int x, int y)
    {
        Lock_Busy_Animation_Screen();
        uint32_t p = Pixel(x, y);
        Unlock_Busy_Animation_Screen();
        return p;
    }
    // Waits up to 3 s for the pixel to show the frame's colour.
    static bool Shows(int x, int y, uint32_t rgb)
    {
        for (int i = 0; i < 300; i++) {
            if (Locked_Pixel(x, y) == rgb) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

TEST_F(Busy, StopWithoutAnimationAnswersZeroAtOnce)
{
    EXPECT_EQ(Busy_Animation_Running(), 0);
    EXPECT_EQ(Stop_Busy_Animation(), 0);
}

TEST_F(Busy, FramesFollowEachOtherAndTheScreenIsPutBack)
{
    std::vector<uint32_t> before = Screen();
    Start_Busy_Animation(10, 20);
    EXPECT_EQ(Busy_Animation_Running(), 1);
    EXPECT_TRUE(Shows(10, 20, FRAME_RGB(0)));
    EXPECT_TRUE(Shows(93, 103, FRAME_RGB(1)));   // 84 x 84: (10, 20) to (93, 103)
    EXPECT_EQ(Locked_Pixel(94, 104), before[(size_t)104 * NPIXEL_X + 94]);
    EXPECT_EQ(Stop_Busy_Animation(), 1);
    EXPECT_EQ(Busy_Animation_Running(), 0);
    EXPECT_TRUE(Screen() == before);
}

TEST_F(Busy, NegativePositionCentresTheAnimation)
{
    Start_Busy_Animation(-1, 5);
    // 200 x 150 screen: (100 - 41, 75 - 41)
    EXPECT_TRUE(Shows(59, 34, FRAME_RGB(0)));
    EXPECT_NE(Locked_Pixel(58, 33), FRAME_RGB(0));
    Stop_Busy_Animation();
}

// The stop joins the thread: it returns as soon as the thread has put the
// screen back, not after a pause guessed long enough for it (300 ms).
TEST_F(Busy, StopReturnsOnceTheThreadHasPutTheScreenBack)
{
    std::vector<uint32_t> before = Screen();
    Start_Busy_Animation(30, 30);
    ASSERT_TRUE(Shows(30, 30, FRAME_RGB(0)));
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Stop_Busy_Animation(), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    EXPECT_TRUE(Screen() == before);
}

TEST_F(Busy, SecondStartWhileRunningStartsNoSecondThread)
{
    Start_Busy_Animation(10, 10);
    Start_Busy_Animation(100, 50);
    ASSERT_TRUE(Shows(10, 10, FRAME_RGB(0)));
    EXPECT_EQ(Stop_Busy_Animation(), 1);
    EXPECT_EQ(Stop_Busy_Animation(), 0);
}

// The GUI thread draws beside the animation while it runs, each drawing
// under the screen lock; what it drew stays, and the animation's area is put
// back as it was.
TEST_F(Busy, GuiThreadDrawsBesideTheAnimationUnderTheLock)
{
    std::vector<uint32_t> before = Screen();
    Start_Busy_Animation(100, 40);
    int red = Nearest_RGB_Color(255, 0, 0);
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    int rounds = 0;
    // At least the rounds that reach the row checked below, however slowly a
    // loaded machine lets this thread run within the window.
    while (std::chrono::steady_clock::now() < until || rounds < 6) {
        Lock_Busy_Animation_Screen();
        pxFgc(red);
        pxRect(0, rounds % 100, 40, rounds % 100);
        pxFlsh();
        Unlock_Busy_Animation_Screen();
        rounds++;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(Stop_Busy_Animation(), 1);
    std::vector<uint32_t> after = Screen();
    EXPECT_EQ(after[(size_t)5 * NPIXEL_X + 20], 0xFF0000u);
    for (int y = 40; y < 124; y++)
        for (int x = 100; x < 184; x++)
            ASSERT_EQ(after[(size_t)y * NPIXEL_X + x], before[(size_t)y * NPIXEL_X + x]) << x << ", " << y;
}
