// Windows BMP files on the screen (tiles, key colour, scaling, damaged files)
// and screenshots as PNG files read back pixel by pixel.
#include "tests/platform/gfx_fixture.h"

class GfxBitmap : public GfxTest {
protected:
    std::string tiles;   // 8 x 4: left tile red with a grey (key) corner, right tile blue
    void SetUp() override
    {
        GfxTest::SetUp();
        Start();
        std::vector<uint32_t> p(32);
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 8; x++) p[y * 8 + x] = x < 4 ? 0xFF0000 : 0x0000FF;
        p[0] = 0xC0C0C0;
        tiles = Write("tiles.bmp", Bmp24(8, 4, p));
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
};

TEST_F(GfxBitmap, WholeBitmapAtNaturalSizeFromTheBoxCorner)
{
    ASSERT_TRUE(pxDrawDIB(tiles.c_str(), 10, 10, 100, 100));
    EXPECT_EQ(Pixel(10, 10), 0xC0C0C0u);
    EXPECT_EQ(Pixel(11, 13), 0xFF0000u);   // bottom row: the file stores it first
    EXPECT_EQ(Pixel(17, 10), 0x0000FFu);
    EXPECT_EQ(Pixel(18, 10), 0xFFFFFFu);
    EXPECT_EQ(Pixel(10, 14), 0xFFFFFFu);
}

TEST_F(GfxBitmap, PartialTileLeavesTheKeyColourOut)
{
    ASSERT_TRUE(pxDrawPartialTransparentDIB(tiles.c_str(), 0, 0, 3, 3, 20, 20, 23, 23, 201, -1,
                                            192, 192, 192));
    EXPECT_EQ(Pixel(20, 20), 0xFFFFFFu);
    EXPECT_EQ(Pixel(21, 20), 0xFF0000u);
    EXPECT_EQ(Pixel(24, 20), 0xFFFFFFu) << "the tile ends at its source edge";
    ASSERT_TRUE(pxDrawPartialTransparentDIB(tiles.c_str(), 4, 0, -1, -1, 40, 40, 60, 60, 201, -1,
                                            -1, -1, -1));
    EXPECT_EQ(Pixel(40, 40), 0x0000FFu);
    EXPECT_EQ(Pixel(43, 43), 0x0000FFu);
    EXPECT_EQ(Pixel(44, 40), 0xFFFFFFu);
}

TEST_F(GfxBitmap, ModeTwoHundredTenScalesToTheBox)
{
    ASSERT_TRUE(pxDrawTransparentDIB(tiles.c_str(), 0, 0, 79, 39, 210, -1, -1, -1, -1));
    EXPECT_EQ(Pixel(5, 5), 0xC0C0C0u);
    EXPECT_EQ(Pixel(30, 30), 0xFF0000u);
    EXPECT_EQ(Pixel(70, 30), 0x0000FFu);
}

TEST_F(GfxBitmap, DamagedFilesAreRefusedAndDrawNothing)
{
    std::string good = Bmp24(8, 4, std::vector<uint32_t>(32, 0xFF0000));
    std::string huge = good;
    huge[19] = 0x7F;   // width far beyond any screen
    std::string eight_bit = good;
    eight_bit[28] = 8;   // palette and rows now outside the file
    const struct { const char* name; std::string data; } cases[] = {
        {"cut.bmp", good.substr(0, good.size() - 10)},
        {"head.bmp", good.substr(0, 30)},
        {"huge.bmp", huge},
        {"pal.bmp", eight_bit},
        {"text.bmp", "no bitmap at all"}};
    for (const auto& c : cases) {
        std::string path = Write(c.name, c.data);
        EXPECT_FALSE(pxDrawDIB(path.c_str(), 0, 0, 50, 50)) << c.name;
    }
    EXPECT_FALSE(pxDrawDIB((dir + "/missing.bmp").c_str(), 0, 0, 50, 50));
    EXPECT_FALSE(pxDrawDIB(nullptr, 0, 0, 50, 50));
    EXPECT_EQ(Pixel(2, 2), 0xFFFFFFu);
}

TEST_F(GfxBitmap, EightBitPaletteAndTopDownRows)
{
    // 2 x 2, 8 bits, top-down (negative height), palette: 0 green, 1 yellow
    std::string d = Bmp_Head(54 + 8 + 8, 62, 2, -2, 8);
    Put_Le(d, 46, 2, 4);
    Put_Le(d, 54, 0x00FF00, 4);
    Put_Le(d, 58, 0xFFFF00, 4);
    d[62] = 0;
    d[63] = 1;
    d[66] = 1;
    d[67] = 0;
    std::string path = Write("pal8.bmp", d);
    ASSERT_TRUE(pxDrawDIB(path.c_str(), 0, 0, 10, 10));
    EXPECT_EQ(Pixel(0, 0), 0x00FF00u);
    EXPECT_EQ(Pixel(1, 0), 0xFFFF00u);
    EXPECT_EQ(Pixel(0, 1), 0xFFFF00u);
}

TEST_F(GfxBitmap, ScreenshotHoldsTheFramebuffer)
{
    pxFgc(Nearest_RGB_Color(0, 128, 0));
    pxRect(10, 20, 30, 40);
    std::string path = dir + "/shot.png";
    ASSERT_TRUE(QUBScreenshot(path.c_str()));
    Png png;
    ASSERT_TRUE(Read_Png(path, png));
    EXPECT_EQ(png.width, 200);
    EXPECT_EQ(png.height, 150);
    EXPECT_EQ(png.pixels[20 * 200 + 10], 0x008000u);
    EXPECT_EQ(png.pixels[40 * 200 + 30], 0x008000u);
    EXPECT_EQ(png.pixels[41 * 200 + 30], 0xFFFFFFu);
    EXPECT_FALSE(QUBScreenshot((dir + "/no/such/folder/x.png").c_str()));
}

// The pages name their pictures relative and with backslashes, as the
// environment stored them; they are found beside the program or in DATA.
TEST_F(GfxBitmap, StoredNamesAreFoundInTheDataDirectory)
{
    std::filesystem::create_directories(dir + "/data/FEM");
    std::filesystem::copy_file(tiles, dir + "/data/FEM/tiles.bmp");
    const char* kept = getenv("DATA");
    std::string old = kept ? kept : "";
    setenv("DATA", (dir + "/data").c_str(), 1);
    const int drawn = pxDrawDIB("FEM\\tiles.bmp", 30, 30, 100, 100);
    const int absent = pxDrawDIB("FEM\\none.bmp", 50, 50, 100, 100);
    if (kept) setenv("DATA", old.c_str(), 1); else unsetenv("DATA");
    EXPECT_TRUE(drawn);
    EXPECT_FALSE(absent);
    EXPECT_EQ(Pixel(31, 33), 0xFF0000u);
}
