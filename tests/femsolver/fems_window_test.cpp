// The fit of the net to the window, the screen points of far points and the
// memory meter of the open window.
#include "femsolver/fems_memory.h"
#include "femsolver/fems_net.h"
#include "femsolver/fems_window.h"
#include "platform/qeltwin.h"
#include "platform/qub_gfx.h"
#include "support/kx_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(WindowFitTest, ScaleFollowsTheLongerExtent)
{
    NPIXEL_X = 250;
    NPIXEL_Y = 280;
    struct Case { double dy, dz, scale; };
    const Case cases[] = {
        { 1000, 1000, 0.22 },   // dy not larger than dz: (280 - 60) / 1000
        { 1000, 500, 0.19 },    // (250 - 60) / 1000
        { 0, 10, 22.0 },        // all nodes on one y: extent 0.01, the scale follows dz
    };
    for (const Case& c : cases) {
        FEMS_Y_Min = 0;
        FEMS_Y_Max = c.dy;
        FEMS_Z_Min = 0;
        FEMS_Z_Max = c.dz;
        FEMS_Fit_Net_to_Window();
        int x0, y0, x1, y1;
        FEMS_World_to_Screen(0, 0, &x0, &y0);
        FEMS_World_to_Screen(100, 0, &x1, &y1);
        EXPECT_NEAR(c.scale * 100, x0 - x1, 1.0) << c.dy << " x " << c.dz;   // y grows to the left
        FEMS_World_to_Screen(0.5 * c.dy, 0.5 * c.dz, &x0, &y0);
        EXPECT_EQ(125, x0);
        EXPECT_EQ(125, y0);
    }
}

// A reference node far outside a small net lies beyond the int range of the
// screen; it must stay off screen on its own side.
TEST(WindowFitTest, FarPointStaysOffScreenOnItsSide)
{
    NPIXEL_X = 250;
    NPIXEL_Y = 280;
    FEMS_Y_Min = FEMS_Z_Min = 0;
    FEMS_Y_Max = FEMS_Z_Max = 0.01;
    FEMS_Fit_Net_to_Window();
    int x, y;
    FEMS_World_to_Screen(-1e300, 1e300, &x, &y);
    EXPECT_GT(x, NPIXEL_X);   // y grows to the left
    EXPECT_GT(y, NPIXEL_Y);
    FEMS_World_to_Screen(1e300, -1e300, &x, &y);
    EXPECT_LT(x, 0);
    EXPECT_LT(y, 0);
}

// A headless window in a private directory, closed after each case.
class WindowMeterTest : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        setenv("QUB_BACKEND", "headless", 1);
        setenv("QUB_SCREENSHOT_DIR", dir.c_str(), 1);
        setenv("QUB_SETTINGS", Path("settings.txt").c_str(), 1);
        unsetenv("QUB_EVENT_SCRIPT");
    }
    void TearDown() override
    {
        FEMS_Close_Window(0);
        kxtest::TempDirTest::TearDown();
    }
    static uint32_t Pixel(int x, int y) { return QUBGfx_Pixels()[(size_t)y * NPIXEL_X + x]; }
};

// While the window is open the bar along its bottom edge (1 MB at first)
// turns red from the left in proportion to the counted memory and green again
// when the memory is given back.
TEST_F(WindowMeterTest, BarFollowsTheCountedMemory)
{
    ASSERT_EQ(1, FEMS_Open_Window());
    ASSERT_EQ(0, FEMS_Memory_Total());
    const int left = 5, right = NPIXEL_X - 6, y = NPIXEL_Y - 9;
    const int half = left + (right - left) / 2;
    const uint32_t red = QUBGfx_RGB_of(Nearest_RGB_Color(255, 0, 0));
    const uint32_t green = QUBGfx_RGB_of(Nearest_RGB_Color(0, 150, 0));
    void* block = FEMS_Alloc(1048576 / 2);
    EXPECT_EQ(red, Pixel(left + 2, y));
    EXPECT_EQ(red, Pixel(half - 2, y));
    EXPECT_EQ(green, Pixel(half + 2, y));
    EXPECT_EQ(green, Pixel(right - 2, y));
    FEMS_Free(block, 1048576 / 2);
    EXPECT_EQ(green, Pixel(left + 2, y));
    EXPECT_EQ(green, Pixel(half - 2, y));
}

// The scale grows with the memory of one window only: after a window whose
// run needed 4 MB, the next window starts at 1 MB again, so that half a
// megabyte fills half of its bar (the same proportion as in the first window).
TEST_F(WindowMeterTest, NextWindowStartsTheScaleAtOneMegabyte)
{
    ASSERT_EQ(1, FEMS_Open_Window());
    void* big = FEMS_Alloc(3 * 1048576);   // capacity 4 MB
    FEMS_Free(big, 3 * 1048576);
    FEMS_Close_Window(0);
    ASSERT_EQ(1, FEMS_Open_Window());
    const int left = 5, right = NPIXEL_X - 6, y = NPIXEL_Y - 9;
    const int half = left + (right - left) / 2;
    const uint32_t red = QUBGfx_RGB_of(Nearest_RGB_Color(255, 0, 0));
    const uint32_t green = QUBGfx_RGB_of(Nearest_RGB_Color(0, 150, 0));
    void* block = FEMS_Alloc(1048576 / 2);
    EXPECT_EQ(red, Pixel(half - 2, y));
    EXPECT_EQ(green, Pixel(half + 2, y));
    FEMS_Free(block, 1048576 / 2);
}

// When the capacity doubles, the old label ("1 MB", whose B reaches beyond the
// clearing box of the design) is cleared whole: right of the new, shorter
// placed label the label rows are sheet colour again.
TEST_F(WindowMeterTest, DoubledCapacityLeavesNoPieceOfTheOldLabel)
{
    ASSERT_EQ(1, FEMS_Open_Window());
    const int right = NPIXEL_X - 6, top = NPIXEL_Y - 12;
    const uint32_t sheet = QUBGfx_RGB_of(GetQUBColor(-1));
    void* small = FEMS_Alloc(1000);
    int old_label = 0;
    for (int y = top - 14; y <= top - 4; y++)
        for (int x = right - 2; x <= right + 4; x++) old_label += Pixel(x, y) != sheet;
    ASSERT_GT(old_label, 0) << "the 1 MB label reaches this far";
    void* big = FEMS_Alloc(3 * 1048576);   // capacity 4 MB, its label from right - 30
    for (int y = top - 14; y <= top - 4; y++)
        for (int x = right - 2; x <= right + 4; x++) EXPECT_EQ(sheet, Pixel(x, y)) << x << ", " << y;
    FEMS_Free(big, 3 * 1048576);
    FEMS_Free(small, 1000);
}

}
