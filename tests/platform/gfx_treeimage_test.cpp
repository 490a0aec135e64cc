// The programs' own small images (Draw_TreeViewImage): each plane paints its
// set bits in its palette colour, later planes over earlier ones, centred at
// the point given; the record is checked whole before anything is painted.
// The expected picture is built from the planes' bits alone, and compared
// with the framebuffer and with a PNG screenshot of it.
#include "tests/platform/gfx_fixture.h"

#include <vector>

namespace {

const uint32_t WHITE = 0xFFFFFF, RED = 0xFF0000, BLUE = 0x0000FF;

// A 13 x 16 image of two planes, rows of two bytes: plane 0 a frame, plane 1
// a diagonal that crosses the frame's corners (so the order of painting shows).
struct Two_Planes {
    unsigned char frame[16 * 2], diagonal[16 * 2];
    TreeView_Plane planes[2];
    const TreeView_Plane* plane_list[2];
    int palette[2];
    TreeView_Image image;

    Two_Planes(int first, int second)
    {
        for (int r = 0; r < 16; r++) {
            unsigned row = r == 0 || r == 15 ? 0xFFF8u : 0x8008u;   // bits 0 and 12 of 13
            frame[2 * r] = (unsigned char)(row >> 8);
            frame[2 * r + 1] = (unsigned char)row;
            unsigned d = r < 13 ? 0x8000u >> r : 0;
            diagonal[2 * r] = (unsigned char)(d >> 8);
            diagonal[2 * r + 1] = (unsigned char)d;
        }
        planes[0] = {13, 16, 2, frame, 0};
        planes[1] = {13, 16, 2, diagonal, 0};
        plane_list[0] = &planes[0];
        plane_list[1] = &planes[1];
        palette[0] = first;
        palette[1] = second;
        image = {2, palette, 0, plane_list};
    }
};

bool Bit(const TreeView_Plane& p, int c, int r)
{
    return p.bits[(size_t)r * p.bytes_per_row + c / 8] & (0x80 >> (c % 8));
}

// The screen expected after drawing the image at (x, y) on white: a plane of
// width w and height h starts at (x - w / 2, y - h / 2).
std::vector<uint32_t> Expected(const Two_Planes& t, const uint32_t rgb[2], int x, int y)
{
    std::vector<uint32_t> screen((size_t)NPIXEL_X * NPIXEL_Y, WHITE);
    for (int k = 0; k < 2; k++) {
        const TreeView_Plane& p = t.planes[k];
        for (int r = 0; r < p.height; r++)
            for (int c = 0; c < p.width; c++) {
                int sx = x - p.width / 2 + c, sy = y - p.height / 2 + r;
                if (Bit(p, c, r) && sx >= 0 && sy >= 0 && sx < NPIXEL_X && sy < NPIXEL_Y)
                    screen[(size_t)sy * NPIXEL_X + sx] = rgb[k];
            }
    }
    return screen;
}

class GfxTreeImage : public GfxWhiteScreen {
protected:
    static int Mismatches(const std::vector<uint32_t>& expected)
    {
        int bad = 0;
        for (int y = 0; y < NPIXEL_Y; y++)
            for (int x = 0; x < NPIXEL_X; x++) bad += Pixel(x, y) != expected[(size_t)y * NPIXEL_X + x];
        return bad;
    }
};

TEST_F(GfxTreeImage, PlanesPaintTheirBitsInTheirColoursCentredAtThePoint)
{
    Two_Planes t(red, blue);
    const uint32_t rgb[2] = {RED, BLUE};
    struct Case { int x, y; } cases[] = {{100, 75}, {7, 9}, {0, 0}, {199, 149}, {-6, 75}};
    for (const Case& c : cases) {
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(BLACK_CI);
        EXPECT_EQ(Draw_TreeViewImage(&t.image, c.x, c.y, -1), 1);
        EXPECT_EQ(Mismatches(Expected(t, rgb, c.x, c.y)), 0) << c.x << "," << c.y;
        int colour = -99;
        pxQFgc(&colour);
        EXPECT_EQ(colour, BLACK_CI);   // the caller's colour is put back
    }
    // the 13 x 16 image at (100, 75) spans x 94..106 and y 67..82
    Draw_TreeViewImage(&t.image, 100, 75, -1);
    EXPECT_EQ(Pixel(94, 67), BLUE);    // the diagonal's first bit covers the frame
    EXPECT_EQ(Pixel(106, 67), RED);
    EXPECT_EQ(Pixel(94, 82), RED);
    EXPECT_EQ(Pixel(100, 75), WHITE);  // row 8, column 6: neither plane
    EXPECT_EQ(Pixel(93, 67), WHITE);
    EXPECT_EQ(Pixel(107, 82), WHITE);
}

TEST_F(GfxTreeImage, EveryStateShowsTheImageAndEnvironmentColoursAreAccepted)
{
    Two_Planes t(GetQUBColor(-21), -21);
    const uint32_t rgb[2] = {0xECE9D8, 0xECE9D8};   // docs/platform.md: -21 window background
    for (int state : {-1, 0, 1, BLACK_CI, 255}) {
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        EXPECT_EQ(Draw_TreeViewImage(&t.image, 50, 40, state), 1);
        EXPECT_EQ(Mismatches(Expected(t, rgb, 50, 40)), 0) << state;
    }
}

TEST_F(GfxTreeImage, MalformedRecordsAreRefusedWholeAndDrawNothing)
{
    struct Case { const char* what; void (*spoil)(Two_Planes&); } cases[] = {
        {"no palette", [](Two_Planes& t) { t.image.palette = nullptr; }},
        {"no plane list", [](Two_Planes& t) { t.image.planes = nullptr; }},
        {"no planes", [](Two_Planes& t) { t.image.plane_count = 0; }},
        {"too many planes", [](Two_Planes& t) { t.image.plane_count = 257; }},
        {"second plane missing", [](Two_Planes& t) { t.plane_list[1] = nullptr; }},
        {"second plane without bits", [](Two_Planes& t) { t.planes[1].bits = nullptr; }},
        {"zero width", [](Two_Planes& t) { t.planes[1].width = 0; }},
        {"negative height", [](Two_Planes& t) { t.planes[1].height = -16; }},
        {"rows shorter than the width", [](Two_Planes& t) { t.planes[1].bytes_per_row = 1; }}};
    for (const Case& c : cases) {
        Two_Planes t(red, blue);
        c.spoil(t);
        EXPECT_EQ(Draw_TreeViewImage(&t.image, 100, 75, -1), 0) << c.what;
        for (int y = 60; y < 90; y++)
            for (int x = 85; x < 115; x++) ASSERT_EQ(Pixel(x, y), WHITE) << c.what;
    }
    EXPECT_EQ(Draw_TreeViewImage(nullptr, 100, 75, -1), 0);
}

// The screenshot shows the same picture: the PNG read back matches the
// picture built from the bits, pixel for pixel.
TEST_F(GfxTreeImage, ScreenshotMatchesThePictureBuiltFromTheBits)
{
    Two_Planes t(red, blue);
    const uint32_t rgb[2] = {RED, BLUE};
    ASSERT_EQ(Draw_TreeViewImage(&t.image, 20, 12, -1), 1);
    std::string path = dir + "/image.png";
    ASSERT_TRUE(QUBScreenshot(path.c_str()));
    Png png;
    ASSERT_TRUE(Read_Png(path, png));
    ASSERT_EQ(png.width, NPIXEL_X);
    ASSERT_EQ(png.height, NPIXEL_Y);
    EXPECT_TRUE(png.pixels == Expected(t, rgb, 20, 12));
}

}   // namespace
