// What the calling modules rely on beyond the primitives' main paths: the
// fixed-cell font 0, the environment's caption colours, palette entries named
// by number, views off the screen, far-off coordinates that must neither hang
// nor overflow, save/restore pairs that stay paired, hostile bitmap headers and
// message boxes whose text is wider than the screen.
#include "tests/platform/gfx_fixture.h"

#include <chrono>
#include <climits>

class GfxContract : public GfxTest {
protected:
    void SetUp() override
    {
        GfxTest::SetUp();
        Start();
        Clear();
    }

    static void Clear()
    {
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }

    static int Count(uint32_t rgb)
    {
        int n = 0;
        for (int y = 0; y < NPIXEL_Y; y++)
            for (int x = 0; x < NPIXEL_X; x++) n += Pixel(x, y) == rgb;
        return n;
    }
};

// The form engine's editors count font 0 as cells of 8 pixels (a line of 10
// characters is 8k - 3 = 77 pixels wide to the last ink; text cells of 8
// pixels are cleared before a text is drawn into them).
TEST_F(GfxContract, FontZeroHasCellsOfEightPixels)
{
    for (int font : {0, (int)QUB_FONT_BOLD}) {
        Pop_RFont(font);
        EXPECT_EQ(RFONT_WIDTH + RFONT_SPACE, 8) << font;
        int extent[4], x = 0, y = 0, height;
        for (const char* text : {"iiiiiiiiii", "WWWWWWWWWW", "0123456789"}) {
            pxQTxX(text, 10, &x, &y, extent, &height);
            EXPECT_EQ(extent[1] - extent[0], 80) << text << " font " << font;
        }
        Push_RFont();
    }
    Pop_RFont(QUB_FONT_NORMAL);
    int normal_i = pxQTxX("iiiiiiiiii", 10, nullptr, nullptr, nullptr, nullptr);
    int normal_w = pxQTxX("WWWWWWWWWW", 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_LT(normal_i, normal_w);   // the normal font stays proportional
    Push_RFont();
}

TEST_F(GfxContract, CaptionColoursAreVisibleAndSheetIndexesAreTheSheetColour)
{
    struct Case { int code; uint32_t rgb; } cases[] = {
        {-1, 0xD4D0C8}, {-9, 0x000000}, {-6, 0x808080}, {-15, 0x000000}, {-2, 0xFFFFFF}};
    for (const Case& c : cases) {
        int r, g, b;
        pxQCR(GetQUBColor(c.code), &r, &g, &b);
        EXPECT_EQ((uint32_t)(r << 16 | g << 8 | b), c.rgb) << c.code;
    }
    EXPECT_EQ(MENUE_CI, GetQUBColor(-1));
    EXPECT_EQ(BUTTON_CI, GetQUBColor(-1));
    pxBgc(MENUE_CI);
    pxCls();
    EXPECT_EQ(Pixel(0, 0), 0xD4D0C8u);
}

// The zoom animation draws its outline in colour 100 by exclusive or; an entry
// nobody has asked for yet must still change the screen, and drawing twice
// must remove it.
TEST_F(GfxContract, ExclusiveOrInAnEntryNotGivenOutShowsAndRemovesItself)
{
    pxFgc(100);
    pxSBop(3);
    pxLine(10, 10, 60, 10);
    EXPECT_NE(Pixel(30, 10), 0xFFFFFFu);
    pxLine(10, 10, 60, 10);
    pxSBop(0);
    EXPECT_EQ(Pixel(30, 10), 0xFFFFFFu);
}

TEST_F(GfxContract, ViewOffTheScreenClipsEverythingAndIsAnsweredAsGiven)
{
    pxView(-50, -40, -10, -5);
    pxFgc(BLACK_CI);
    pxRect(-1000, -1000, 1000, 1000);
    pxLine(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxBgc(BLACK_CI);
    pxCls();
    EXPECT_EQ(Count(0x000000), 0);
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, -50);
    EXPECT_EQ(y1, -40);
    EXPECT_EQ(x2, -10);
    EXPECT_EQ(y2, -5);
    pxView(x1, y1, x2, y2);   // the round trip of a caller keeps it empty
    pxRect(0, 0, 5, 5);
    EXPECT_EQ(Count(0x000000), 0);
}

// Far-off points come from world transforms of zoomed pictures; they must
// draw the part on the screen at once and without overflow.
TEST_F(GfxContract, FarOffCoordinatesDrawTheirVisiblePartQuickly)
{
    auto start = std::chrono::steady_clock::now();
    pxFgc(BLACK_CI);
    pxLine(INT_MIN, 75, INT_MAX, 75);
    EXPECT_EQ(Pixel(0, 75), 0u);
    EXPECT_EQ(Pixel(NPIXEL_X - 1, 75), 0u);
    Clear();
    pxFgc(BLACK_CI);
    pxLine(-1000000000, -1000000000, 1000000000, 1000000000);
    EXPECT_EQ(Pixel(50, 50), 0u);
    EXPECT_EQ(Pixel(51, 50), 0xFFFFFFu);
    Clear();
    pxFgc(BLACK_CI);
    pxTkLn(0, 20, NPIXEL_X - 1, 20, INT_MAX);
    EXPECT_EQ(Count(0x000000), NPIXEL_X * NPIXEL_Y);
    Clear();
    pxFgc(BLACK_CI);
    pxRect(10, INT_MIN, 19, INT_MAX);
    EXPECT_EQ(Count(0x000000), 10 * NPIXEL_Y);
    Clear();
    pxFgc(BLACK_CI);
    pxCrcl(100, 100 + 1000000000, 1000000000);   // its top touches (100, 100)
    EXPECT_EQ(Pixel(100, 100), 0u);
    EXPECT_EQ(Pixel(100, 99), 0xFFFFFFu);
    pxArc(-2000000000, -2000000000, 2000000000, 2000000000, 0, -2000000000, 0, 2000000000, 0);
    Clear();
    pxFgc(BLACK_CI);
    const int xs[3] = {-2000000000, 2000000000, 0}, ys[3] = {-2000000000, -2000000000, 2000000000};
    pxFill(3, xs, ys);
    EXPECT_EQ(Pixel(100, 75), 0u);
    const float bounds[1] = {0.5f};
    const int colours[2] = {BLACK_CI, WHITE_CI};
    pxSCnt4(0, 1, bounds, 2, colours, 0);
    pxCnt3(-2000000000, -2000000000, 2000000000, -2000000000, 0, 2000000000, 1, 1, 1);
    EXPECT_EQ(Pixel(100, 75), 0xFFFFFFu);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 5.0);
}

// Callers do not test what Save_Screen_Rectangle answers: a save that kept
// nothing must still be matched by its own restore, not by an older one.
TEST_F(GfxContract, SavesThatKeepNothingStayPairedWithTheirRestores)
{
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(10, 10, 20, 20);
    ASSERT_NE(Save_Screen_Rectangle(10, 10, 20, 20), 0);
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    pxRect(10, 10, 20, 20);
    EXPECT_EQ(Save_Screen_Rectangle(-50, -50, -10, -10), 0);   // off the screen
    Restore_Screen_Rectangle();                               // its own pair
    EXPECT_EQ(Pixel(15, 15), 0x0000FFu);
    Restore_Screen_Rectangle();
    EXPECT_EQ(Pixel(15, 15), 0xFF0000u);

    for (int i = 0; i < 256; i++) ASSERT_NE(Save_Screen_Rectangle(0, 0, 1, 1), 0);
    pxFgc(BLACK_CI);
    pxRect(0, 0, 1, 1);
    EXPECT_EQ(Save_Screen_Rectangle(0, 0, 1, 1), 0);   // the stack is full
    Restore_Screen_Rectangle();                       // pairs with the refused save
    EXPECT_EQ(Pixel(0, 0), 0u);
    Restore_Screen_Rectangle();
    EXPECT_EQ(Pixel(0, 0), 0xFFFFFFu);
}

static std::string Bmp_Header(int32_t width, int32_t height, int bits, size_t pixel_bytes)
{
    std::string d = Bmp_Head(62 + pixel_bytes, 62, width, height, bits);
    Put_Le(d, 58, 0xFFFFFF, 4);   // palette: 0 black, 1 white
    return d;
}

TEST_F(GfxContract, HostileBitmapHeadersAreRefused)
{
    struct Case { const char* name; int32_t width, height; size_t bytes; } cases[] = {
        {"most_negative_height.bmp", 8, INT32_MIN, 64},
        {"huge_one_bit.bmp", 16384, 8192, (size_t)2048 * 8192},   // 2^27 pixels from 16 MB
    };
    for (const Case& c : cases) {
        std::string path = Write(c.name, Bmp_Header(c.width, c.height, 1, c.bytes));
        EXPECT_EQ(pxDrawDIB(path.c_str(), 0, 0, 50, 50), 0) << c.name;
    }
    std::string ok = Write("ok.bmp", Bmp_Header(8, -2, 1, 8));
    EXPECT_EQ(pxDrawDIB(ok.c_str(), 0, 0, 50, 50), 1);
    EXPECT_EQ(Pixel(0, 0), 0u);   // top-down rows of palette entry 0
}

TEST_F(GfxContract, BitmapScaledIntoAFarOffBoxDrawsOnlyWhatShows)
{
    std::string path = Write("grey.bmp", Bmp24(2, 2, {0x808080, 0x808080, 0x808080, 0x808080}));
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(pxDrawTransparentDIB(path.c_str(), INT_MIN, INT_MIN, INT_MAX, INT_MAX, 210, -1, -1, -1, -1), 1);
    EXPECT_EQ(Count(0x808080), NPIXEL_X * NPIXEL_Y);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
}

TEST_F(GfxContract, MessageWiderThanTheScreenLeavesNothingBehind)
{
    Init_Message();
    Fill_Message(std::string(300, 'W').c_str());
    for (int i = 0; i < 30; i++) Fill_Message("Zeile");
    Show_Message();
    EXPECT_LT(Count(0xFFFFFF), NPIXEL_X * NPIXEL_Y);
    Quit_Message();
    EXPECT_EQ(Count(0xFFFFFF), NPIXEL_X * NPIXEL_Y);
}

TEST_F(GfxContract, WheelStepsOutOfRangeRefuseTheScript)
{
    Exit_Grafik_Mode();
    setenv("QUB_EVENT_SCRIPT", Write("wheel.txt", "wheel 2147483647\n").c_str(), 1);
    EXPECT_NE(Init_Grafik_Mode(), 0);
    setenv("QUB_EVENT_SCRIPT", Write("wheel2.txt", "wheel -1000\n").c_str(), 1);
    EXPECT_EQ(Init_Grafik_Mode(), 0);
}
