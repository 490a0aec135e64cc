// The window drawing services against their closed forms, pixel by pixel on a
// 200 x 150 screen: a ring polygon keeps its hole, a triangle covers what the
// barycentric test puts inside, circle and arc pixels lie within half a pixel
// of the radius, the mask paints exactly its set bits, the line styles and the
// wide line, the window background colour, and bold boxed text.
#include "tests/platform/gfx_fixture.h"

#include <cmath>
#include <vector>

namespace {

const uint32_t WHITE = 0xFFFFFF, RED = 0xFF0000;

class GfxPrimitives : public GfxTest {
protected:
    int red = 0;
    void SetUp() override
    {
        GfxTest::SetUp();
        Start();
        red = Nearest_RGB_Color(255, 0, 0);
        Clear();
    }
    void Clear()
    {
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(red);
    }
    static std::vector<std::pair<int, int>> Painted(uint32_t rgb = RED)
    {
        std::vector<std::pair<int, int>> out;
        for (int y = 0; y < NPIXEL_Y; y++)
            for (int x = 0; x < NPIXEL_X; x++)
                if (Pixel(x, y) == rgb) out.push_back({x, y});
        return out;
    }
};

// The ring of the window pictures: n outer points, across to the inner circle
// along the ray of angle 0, the inner points the other way round, back out.
TEST_F(GfxPrimitives, RingPolygonFillsTheBandAndLeavesTheHoleOpen)
{
    const int cx = 100, cy = 75, outer = 40, inner = 20, n = 32;
    std::vector<int> xs, ys;
    for (int i = 0; i < n; i++) {
        double a = 2 * M_PI * i / n;
        xs.push_back(cx + (int)(outer * std::cos(a)));
        ys.push_back(cy - (int)(outer * std::sin(a)));
    }
    xs.push_back(cx + outer); ys.push_back(cy);
    xs.push_back(cx + inner); ys.push_back(cy);
    for (int i = n - 1; i >= 1; i--) {
        double a = 2 * M_PI * i / n;
        xs.push_back(cx + (int)(inner * std::cos(a)));
        ys.push_back(cy - (int)(inner * std::sin(a)));
    }
    xs.push_back(cx + inner); ys.push_back(cy);
    pxFill((int)xs.size(), xs.data(), ys.data());
    EXPECT_EQ(Pixel(cx, cy), WHITE);   // the hole's centre stays background
    // Closed form: the 32-gon's edges lie within r (1 - cos(pi/32)) < 0.2 px of
    // their circles, and truncation moves a corner by less than 1.5 px.
    for (int y = cy - outer - 3; y <= cy + outer + 3; y++)
        for (int x = cx - outer - 3; x <= cx + outer + 3; x++) {
            double r = std::hypot(x - cx, y - cy);
            if (r < inner - 2.5) { EXPECT_EQ(Pixel(x, y), WHITE) << x << "," << y; }
            if (r > inner + 2.5 && r < outer - 2.5) { EXPECT_EQ(Pixel(x, y), RED) << x << "," << y; }
            if (r > outer + 2.5) { EXPECT_EQ(Pixel(x, y), WHITE) << x << "," << y; }
        }
}

// Barycentric coordinates of the pixel point; a pixel whose point lies more
// than one pixel inside every edge is filled, more than one pixel outside
// some edge is not.
TEST_F(GfxPrimitives, TriangleCoversWhatTheBarycentricTestPutsInside)
{
    struct Tri { int x1, y1, x2, y2, x3, y3; } cases[] = {
        {20, 20, 120, 40, 50, 130}, {190, 10, 100, 140, 180, 100}, {10, 140, 60, 5, 61, 140}};
    for (const Tri& t : cases) {
        Clear();
        pxTri(t.x1, t.y1, t.x2, t.y2, t.x3, t.y3);
        double area2 = (double)(t.x2 - t.x1) * (t.y3 - t.y1) - (double)(t.x3 - t.x1) * (t.y2 - t.y1);
        const int px[3] = {t.x1, t.x2, t.x3}, py[3] = {t.y1, t.y2, t.y3};
        for (int y = 0; y < NPIXEL_Y; y++)
            for (int x = 0; x < NPIXEL_X; x++) {
                double least = 1e9;   // signed distance to the nearest edge, inside positive
                for (int k = 0; k < 3; k++) {
                    int a = k, b = (k + 1) % 3;
                    double cross = (double)(px[b] - px[a]) * (y - py[a]) - (double)(py[b] - py[a]) * (x - px[a]);
                    double d = cross / std::hypot(px[b] - px[a], py[b] - py[a]);
                    least = std::min(least, area2 > 0 ? d : -d);
                }
                if (least > 1) { EXPECT_EQ(Pixel(x, y), RED) << x << "," << y; }
                if (least < -1) { EXPECT_EQ(Pixel(x, y), WHITE) << x << "," << y; }
            }
    }
}

// Every pixel of a circle lies within half a pixel of the radius, and the
// outline is closed: every pixel on the true circle has a painted neighbour.
TEST_F(GfxPrimitives, CirclePixelsLieWithinHalfAPixelOfTheRadius)
{
    for (int r : {2, 5, 6, 13, 40, 70}) {
        Clear();
        pxCrcl(100, 75, r);
        auto painted = Painted();
        ASSERT_FALSE(painted.empty()) << r;
        for (auto [x, y] : painted) EXPECT_LE(std::fabs(std::hypot(x - 100, y - 75) - r), 0.5) << r;
        for (int deg = 0; deg < 360; deg++) {
            int x = (int)std::lround(100 + r * std::cos(deg * M_PI / 180));
            int y = (int)std::lround(75 + r * std::sin(deg * M_PI / 180));
            bool near = false;
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++) near = near || Pixel(x + dx, y + dy) == RED;
            EXPECT_TRUE(near) << r << " at " << deg;
        }
    }
}

// The curved arrow's arc: a circle's box, from the ray to the start point to
// the ray to the end point. Its pixels lie within half a pixel of the radius
// and within the swept angle (counter-clockwise with dir 0, clockwise else),
// and both ends are reached.
TEST_F(GfxPrimitives, ArcPixelsLieOnTheCircleWithinTheSweptAngle)
{
    struct Case { int xs, ys, xe, ye, dir; double from, to; } cases[] = {
        {140, 75, 100, 35, 0, 0, 90},      // east to north, counter-clockwise
        {140, 75, 100, 35, 1, -270, 0},    // the same rays clockwise: the other three quarters
        {60, 75, 140, 75, 0, 180, 360}};   // west over the south to the east
    const int cx = 100, cy = 75, r = 40;
    for (const Case& c : cases) {
        Clear();
        pxArc(cx - r, cy - r, cx + r, cy + r, c.xs, c.ys, c.xe, c.ye, c.dir);
        auto painted = Painted();
        ASSERT_FALSE(painted.empty());
        for (auto [x, y] : painted) {
            EXPECT_LE(std::fabs(std::hypot(x - cx, y - cy) - r), 0.5) << x << "," << y;
            double a = std::atan2(-(y - cy), x - cx) * 180 / M_PI;   // counter-clockwise, screen y down
            while (a < c.from - 2) a += 360;
            while (a > c.to + 2) a -= 360;
            EXPECT_TRUE(a >= c.from - 2 && a <= c.to + 2) << x << "," << y << " dir " << c.dir;
        }
        int x0 = cx + (int)std::lround(r * std::cos(c.from * M_PI / 180)), y0 = cy - (int)std::lround(r * std::sin(c.from * M_PI / 180));
        int x1 = cx + (int)std::lround(r * std::cos(c.to * M_PI / 180)), y1 = cy - (int)std::lround(r * std::sin(c.to * M_PI / 180));
        EXPECT_EQ(Pixel(x0, y0), RED);
        EXPECT_EQ(Pixel(x1, y1), RED);
        // the middle of the sweep is drawn, the middle of the rest is not
        auto near = [&](double deg) {
            int x = cx + (int)std::lround(r * std::cos(deg * M_PI / 180));
            int y = cy - (int)std::lround(r * std::sin(deg * M_PI / 180));
            int hits = 0;
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++) hits += Pixel(x + dx, y + dy) == RED;
            return hits;
        };
        double mid = 0.5 * (c.from + c.to);
        EXPECT_GT(near(mid), 0) << c.dir;
        EXPECT_EQ(near(mid + 180), 0) << c.dir;
    }
}

// Exactly the set bits of the 5 x 5 disc are painted; the clear bits keep
// what was there, and a wider pattern reads its second byte.
TEST_F(GfxPrimitives, MaskPaintsExactlyItsSetBits)
{
    const unsigned char disc[] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxFgc(BLACK_CI);
    pxRect(50, 50, 60, 60);
    pxFgc(red);
    pxMask(52, 52, 56, 56, disc, 1);
    for (int r = 0; r < 5; r++)
        for (int c = 0; c < 5; c++) {
            bool set = disc[r] & (0x80 >> c);
            EXPECT_EQ(Pixel(52 + c, 52 + r), set ? RED : 0u) << r << "," << c;
        }
    const unsigned char wide[] = {0x80, 0x01};   // one row of 16 bits: first and last
    pxMask(10, 10, 25, 10, wide, 2);
    EXPECT_EQ(Pixel(10, 10), RED);
    EXPECT_EQ(Pixel(25, 10), RED);
    EXPECT_EQ(Painted().size(), 21u + 2u);   // 21 set bits of the disc
}

// Line styles (docs/platform.md): 0 solid paints every pixel, 4 fine dots
// every other one, 1 to 3 break the line with gaps and repeat every 16
// pixels; a user pattern is painted bit by bit, high bit first. Setting a
// style answers the one before, so that a caller can put it back.
TEST_F(GfxPrimitives, LineStylesPaintTheirPatternAndAnswerThePreviousStyle)
{
    for (int style = 0; style <= 4; style++) {
        Clear();
        int previous = pxSLn(style);
        pxLine(0, 10, 63, 10);
        EXPECT_EQ(pxSLn(previous), style);
        int painted = 0;
        for (int x = 0; x < 64; x++) {
            painted += Pixel(x, 10) == RED;
            if (x >= 16) { EXPECT_EQ(Pixel(x, 10), Pixel(x - 16, 10)) << style << " at " << x; }
            if (style == 4) { EXPECT_EQ(Pixel(x, 10), x % 2 == 0 ? RED : WHITE) << x; }
        }
        if (style == 0) {
            EXPECT_EQ(painted, 64);
        } else {
            EXPECT_TRUE(painted > 0 && painted < 64) << style;
        }
    }
    Clear();
    pxSULn(0xF0C8);
    pxLine(0, 20, 31, 20);
    for (int x = 0; x < 32; x++)
        EXPECT_EQ(Pixel(x, 20), (0xF0C8u & (0x8000u >> (x & 15))) ? RED : WHITE) << x;
    EXPECT_EQ(pxSLn(0), 5);
}

// Wide lines of the window pictures: width 1 is the plain line, width 2 adds
// the neighbour across the minor axis; a zero-length line is one dot or two.
TEST_F(GfxPrimitives, WideLinesAreOneOrTwoPixelsAcrossAndZeroLengthShows)
{
    pxTkLn(10, 20, 60, 20, 1);
    EXPECT_EQ(Painted().size(), 51u);
    Clear();
    pxTkLn(10, 20, 60, 20, 2);
    EXPECT_EQ(Painted().size(), 102u);
    Clear();
    pxTkLn(30, 10, 30, 40, 2);   // steep: the neighbour column
    EXPECT_EQ(Painted().size(), 62u);
    Clear();
    pxTkLn(70, 70, 70, 70, 1);
    EXPECT_EQ(Painted().size(), 1u);
    EXPECT_EQ(Pixel(70, 70), RED);
    Clear();
    pxTkLn(70, 70, 70, 70, 2);
    EXPECT_EQ(Painted().size(), 2u);
}

// The fitting box of the cross-section page is painted in the window
// background; the colour query answers the colour made current, so that a
// drawing can put the caller's colour back.
TEST_F(GfxPrimitives, WindowBackgroundAndTheColourQuery)
{
    int background = GetQUBColor(-21);
    int r = 0, g = 0, b = 0;
    pxQCR(background, &r, &g, &b);
    EXPECT_EQ(r, 236);   // docs/platform.md, colour table: -21 window background
    EXPECT_EQ(g, 233);
    EXPECT_EQ(b, 216);
    EXPECT_EQ(GetQUBColor(-21), background);   // the same index every time
    pxFgc(background);
    int kept = -99;
    pxQFgc(&kept);
    EXPECT_EQ(kept, background);
    pxRect(0, 0, 9, 9);
    EXPECT_EQ(Pixel(5, 5), 0xECE9D8u);
    pxFgc(-21);   // a negative code is accepted by the drawing calls themselves
    pxQFgc(&kept);
    EXPECT_EQ(kept, -21);
    pxDot(20, 20);
    EXPECT_EQ(Pixel(20, 20), 0xECE9D8u);
}

// Boxed text of the window pictures: flags 192 centres the leg number in its
// 12 x 12 square, 17 starts at x1 with the baseline on y2, 18 starts at x1
// centred vertically; the bold font (pxSFnt with the bold bit) inks more.
TEST_F(GfxPrimitives, BoxedTextFlagsAndBoldInk)
{
    pxSFnt(0x1000);
    auto ink = [](int& x1, int& y1, int& x2, int& y2) {
        x1 = y1 = 1 << 30;
        x2 = y2 = -1;
        for (auto [x, y] : Painted(0)) {
            x1 = std::min(x1, x); y1 = std::min(y1, y);
            x2 = std::max(x2, x); y2 = std::max(y2, y);
        }
        return x2 >= 0;
    };
    int x1, y1, x2, y2;
    Clear();
    pxFgc(BLACK_CI);
    pxBTxt(94, 69, 106, 81, "2", 1, 192);
    ASSERT_TRUE(ink(x1, y1, x2, y2));
    EXPECT_NEAR(0.5 * (x1 + x2), 100, 1.5);
    EXPECT_NEAR(0.5 * (y1 + y2), 75, 1.5);
    Clear();
    pxFgc(BLACK_CI);
    pxBTxt(40, 40, 160, 80, "Mx", 2, 17);
    ASSERT_TRUE(ink(x1, y1, x2, y2));
    EXPECT_NEAR(x1, 40, 2);
    EXPECT_LE(y2, 82);   // baseline on y2 (a descender-free text ends there)
    EXPECT_GE(y2, 78);
    Clear();
    pxFgc(BLACK_CI);
    pxBTxt(40, 40, 160, 80, "Mx", 2, 18);
    ASSERT_TRUE(ink(x1, y1, x2, y2));
    EXPECT_NEAR(x1, 40, 2);
    EXPECT_NEAR(0.5 * (y1 + y2), 60, 3);
    Clear();
    pxFgc(BLACK_CI);
    pxBTxt(40, 40, 160, 80, "Stahl", 5, 18);
    size_t normal = Painted(0).size();
    pxSFnt(0x1000 | QUB_FONT_BOLD);
    Clear();
    pxFgc(BLACK_CI);
    pxBTxt(40, 40, 160, 80, "Stahl", 5, 18);
    EXPECT_GT(Painted(0).size(), normal);
    pxSFnt(0x1000);
}

}   // namespace
