// The ruler along a drawing: strips, ticks and numbers at the pixels a
// linear transform of 4 pixels per model unit puts them, the type bits, the
// caller's drawing state kept, and no drawing without what it needs.
#include "platform/qeltwin.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/platform/gfx_fixture.h"

namespace {

// x = 50 + 4 v, y = 30 + 4 v: the origin of the model at pixel (50, 30).
double X_Of(double v) { return 50.0 + 4.0 * v; }
double Y_Of(double v) { return 30.0 + 4.0 * v; }
double Model_X(double px) { return (px - 50.0) / 4.0; }
double Model_Y(double py) { return (py - 30.0) / 4.0; }

const uint32_t WHITE = 0xFFFFFFu;

// Frame (20, 10)-(180, 140), strips 17 pixels wide: the top strip covers rows
// 10..26 with its base line on row 26, the left strip columns 20..36 with its
// base line on column 36. Along the top strip the ticks run from column 37
// (right of the corner) to 180, model -3.25 .. 32.5: 40 pixels are 10 units,
// so numbered ticks stand every 10 units (40 px), short ones every 2 (8 px),
// 5 steps apart. Along the left strip rows 27..140 hold model -0.75 .. 27.5.
class RulerTest : public GfxTest {
protected:
    int band = 0, marks = 0;
    void Draw(int type)
    {
        Start();
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        band = Nearest_RGB_Color(237, 228, 203);
        marks = Nearest_RGB_Color(168, 137, 57);
        Set_Lineal_Type(type);
        Set_Lineal_Color(band, marks, 4);
        Set_Lineal_Viewport(17, 20, 10, 180, 140);
        Set_Lineal_Transform(X_Of, Y_Of, Model_X, Model_Y);
        ASSERT_EQ(Draw_Lineal(), 0);
    }
    uint32_t Band() const { return QUBGfx_RGB_of(band); }
    uint32_t Marks() const { return QUBGfx_RGB_of(marks); }
    // Pixels of the box that are neither strip nor paper: the ink of a number
    // (the boxes of the tests hold no tick).
    int Ink(int x1, int y1, int x2, int y2) const
    {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++) n += Pixel(x, y) != Band() && Pixel(x, y) != WHITE;
        return n;
    }
};

// Ticks of the top strip: {column, rows that are tick, first row above it
// that is strip}. Numbered ticks 8 px long, short ones 4 px, hanging from
// the base line on row 26.
TEST_F(RulerTest, TopStripTicksStandAtTheirModelValues)
{
    Draw(15);
    struct { double v; int length; } ticks[] = {
        {10.0, 8}, {20.0, 8}, {30.0, 8},   // numbered: 50 + 4 * v
        {2.0, 4}, {4.0, 4}, {-2.0, 4}, {12.0, 4}, {32.0, 4},
    };
    for (const auto& t : ticks) {
        int x = (int)X_Of(t.v);
        for (int y = 27 - t.length; y <= 26; y++) EXPECT_EQ(Pixel(x, y), Marks()) << t.v << " row " << y;
        EXPECT_EQ(Pixel(x, 26 - t.length), Band()) << t.v;
    }
    // model 0 at column 50: across the whole strip in the third colour
    for (int y = 10; y <= 26; y++) EXPECT_EQ(Pixel(50, y), QUBGfx_RGB_of(4)) << y;
    EXPECT_EQ(Pixel(60, 26), Marks());   // base line between ticks
    EXPECT_EQ(Pixel(60, 20), Band());
    EXPECT_EQ(Pixel(100, 27), WHITE);    // the drawing below is not touched
    EXPECT_EQ(Pixel(181, 20), WHITE);    // nor the window beyond the frame
}

TEST_F(RulerTest, LeftStripTicksStandAtTheirModelValues)
{
    Draw(15);
    struct { double v; int length; } ticks[] = {{10.0, 8}, {20.0, 8}, {2.0, 4}, {4.0, 4}, {26.0, 4}};
    for (const auto& t : ticks) {
        int y = (int)Y_Of(t.v);
        for (int x = 37 - t.length; x <= 36; x++) EXPECT_EQ(Pixel(x, y), Marks()) << t.v << " column " << x;
        EXPECT_EQ(Pixel(36 - t.length, y), Band()) << t.v;
    }
    for (int x = 20; x <= 36; x++) EXPECT_EQ(Pixel(x, 30), QUBGfx_RGB_of(4)) << x;
    EXPECT_EQ(Pixel(36, 45), Marks());
    EXPECT_EQ(Pixel(19, 60), WHITE);
    EXPECT_EQ(Pixel(37, 60), WHITE);
}

// The number of a numbered tick stands right of it along the top strip and
// above it, reading upward, along the left strip; none stands beside a short
// tick.
TEST_F(RulerTest, NumbersBesideTheNumberedTicks)
{
    Draw(15);
    EXPECT_GT(Ink(92, 11, 105, 21), 0);    // "10" right of column 90
    EXPECT_GT(Ink(132, 11, 145, 21), 0);   // "20" right of column 130
    EXPECT_EQ(Ink(60, 11, 65, 22), 0);     // between the short ticks of 2 and 4
    EXPECT_GT(Ink(21, 50, 31, 67), 0);     // "10" above row 70
    EXPECT_EQ(Ink(21, 39, 32, 45), 0);     // beside the short tick of 2
}

// Type bits: 1 top strip, 2 left strip, 4 short ticks, 8 numbers.
TEST_F(RulerTest, TypeChoosesStripsAndMarks)
{
    struct { int type; bool top, left, minor, numbers; } cases[] = {
        {0, false, false, false, false}, {1, true, false, false, false}, {2, false, true, false, false},
        {3, true, true, false, false},   {7, true, true, true, false},   {15, true, true, true, true},
    };
    for (const auto& c : cases) {
        Draw(c.type);
        EXPECT_EQ(Pixel(100, 15) == Band(), c.top) << c.type;
        EXPECT_EQ(Pixel(25, 85) == Band(), c.left) << c.type;
        if (c.top) {
            EXPECT_EQ(Pixel((int)X_Of(2.0), 25) == Marks(), c.minor) << c.type;
            EXPECT_EQ(Ink(92, 11, 105, 21) > 0, c.numbers) << c.type;
            // without the left strip the top strip takes the corner too
            EXPECT_EQ(Pixel(25, 15) == Band(), true) << c.type;
        }
        Exit_Grafik_Mode();
    }
}

TEST_F(RulerTest, CallersColourAndViewAreKept)
{
    Start();
    pxFgc(BLACK_CI);
    pxView(5, 5, 150, 120);
    Set_Lineal_Type(15);
    Set_Lineal_Color(WHITE_CI, BLACK_CI, 4);
    Set_Lineal_Viewport(17, 20, 10, 180, 140);
    Set_Lineal_Transform(X_Of, Y_Of, Model_X, Model_Y);
    ASSERT_EQ(Draw_Lineal(), 0);
    int colour, x1, y1, x2, y2;
    pxQFgc(&colour);
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(colour, BLACK_CI);
    EXPECT_EQ(x1, 5);
    EXPECT_EQ(y2, 120);
    // the strips are clipped to their frame, not to the caller's view
    EXPECT_EQ(Pixel(160, 13), QUBGfx_RGB_of(WHITE_CI));
}

TEST_F(RulerTest, NothingDrawnWithoutWhatItNeeds)
{
    Set_Lineal_Viewport(17, 20, 10, 180, 140);
    Set_Lineal_Transform(X_Of, Y_Of, Model_X, Model_Y);
    EXPECT_EQ(Draw_Lineal(), -1);   // no graphics mode
    Start();
    Set_Lineal_Transform(nullptr, Y_Of, Model_X, Model_Y);
    EXPECT_EQ(Draw_Lineal(), -1);
    Set_Lineal_Transform(X_Of, Y_Of, Model_X, Model_Y);
    Set_Lineal_Viewport(17, 20, 10, 30, 140);   // narrower than a strip
    EXPECT_EQ(Draw_Lineal(), -1);
    Set_Lineal_Viewport(0, 20, 10, 180, 140);
    EXPECT_EQ(Draw_Lineal(), -1);
}

}  // namespace
