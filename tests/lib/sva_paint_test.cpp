// Drawing of a view area, checked on the headless framebuffer: the callback
// of an inactive area, text visibility, disabled items, field widths, tiles of
// bitmap buttons, shadows, clipping of choice texts and the order of items.
#include "tests/lib/sva_fixture.h"

#include <cstring>

// The view: (20, 40) to (220, 190) on the screen, no sliders, no frame.
enum { L = 20, T = 40, R = 220, B = 190 };

class SvaPaint : public SvaTest {
protected:
    int area = -1, red = 0, blue = 0, yellow = 0, grey = 0;
    Scrollable_View_Area* a = nullptr;
    void SetUp() override
    {
        SvaTest::SetUp();
        Open();
        area = Define_Scrollable_View_Area(L, T, R, B, 0, 0);
        a = SVA_Area_Record(area);
        Set_SVA_Frameflag(area, 0);
        red = Nearest_RGB_Color(255, 0, 0);
        blue = Nearest_RGB_Color(0, 0, 255);
        yellow = Nearest_RGB_Color(255, 255, 0);
        grey = Nearest_Color_Index(190, 190, 190);
    }
    void Paint(int sx = 0, int sy = 0) { Draw_SVA_Items(sx, sy, L, T, R, B, a); }
    static int Draw_Recorder(int x0, int y0, int x1, int y1, void* user_data)
    {
        int* r = (int*)user_data;
        r[0] = x0, r[1] = y0, r[2] = x1, r[3] = y1;
        return 0;
    }
};

TEST_F(SvaPaint, CallbackPaintsOnlyAnActiveArea)
{
    Set_SVA_Background_Color(area, yellow);
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    a->state = 0;
    SVA_Draw_Callback(0, 0, L, T, R, B, a);
    EXPECT_EQ(Pixel(100, 100), 0xFFFFFFu);
    a->state = 1;
    SVA_Draw_Callback(0, 0, L, T, R, B, a);
    EXPECT_EQ(Pixel(100, 100), 0xFFFF00u);
    EXPECT_EQ(Pixel(L, T), 0xFFFF00u);
    EXPECT_EQ(Pixel(R, B), 0xFFFF00u);   // edges included
    EXPECT_EQ(Pixel(R + 1, B), 0xFFFFFFu);
}

TEST_F(SvaPaint, TextWithItsBaselineAboveTheViewIsNotDrawn)
{
    // descenders reach below the baseline: drawn at the view's top row they show
    Add_Text_to_SVA(area, 10, 0, "gjpqy", QUB_FONT_NORMAL, red, 0);
    Paint();
    EXPECT_GT(Count(L, T, R, T + 6, 0xFF0000u), 0);
    // one pixel higher the whole text is skipped, though its lower part would be visible
    Paint(0, 1);
    EXPECT_EQ(Count(L, T, R, B, 0xFF0000u), 0);
}

TEST_F(SvaPaint, DisabledCheckBoxIsGrey)
{
    int value = 1, enabled = 0;
    Add_Check_Box_to_SVA(area, 40, 30, "Knick", QUB_FONT_NORMAL, blue, &value, &enabled);
    Paint();
    // the label right of X and the box from X - 20 to X - 8
    int X = L + 40, Y = T + 30;
    EXPECT_GT(Count(X, Y - 12, X + 40, Y + 3, 0xBEBEBEu), 0);
    EXPECT_GT(Count(X - 20, Y - 10, X - 8, Y + 2, 0xBEBEBEu), 0);
    EXPECT_EQ(Count(X - 20, Y - 12, X + 40, Y + 3, 0x0000FFu), 0);
    enabled = 1;
    Paint();
    EXPECT_GT(Count(X, Y - 12, X + 40, Y + 3, 0x0000FFu), 0);
    // the ticked glyph: its top two rows are full from X - 20 to X - 8
    for (int x = X - 20; x <= X - 8; x++) EXPECT_EQ(Pixel(x, Y - 10), 0x0000FFu) << x;
    EXPECT_EQ(Count(X - 20, Y - 10, X - 8, Y + 2, 0xBEBEBEu), 0);
}

TEST_F(SvaPaint, DisabledNumberFieldHasNoWhiteAndAGreyFrame)
{
    Set_SVA_Background_Color(area, yellow);
    double number = 2.5;
    int enabled = 0;
    Add_Float_Field_to_SVA(area, 40, 30, &number, "%6.2f", QUB_FONT_NORMAL, blue, &enabled);
    Paint();
    int X = L + 40, Y = T + 30;
    EXPECT_GT(Count(X, Y - 12, X + 60, Y + 4, 0x0000FFu), 0);   // text in the item's colour
    EXPECT_EQ(Count(X - 6, Y - 13, X + 60, Y + 5, 0xFFFFFFu), 0);
    EXPECT_GT(Count(X - 7, Y - 13, X - 7, Y + 5, 0xBEBEBEu), 0);   // the frame's left line
    EXPECT_EQ(Count(X - 7, Y - 13, X - 7, Y + 5, 0x000000u), 0);
    enabled = 1;
    Paint();
    EXPECT_EQ(Pixel(X - 6, Y - 13), 0xFFFFFFu);
    EXPECT_GT(Count(X - 7, Y - 13, X - 7, Y + 5, 0x000000u), 0);
}

TEST_F(SvaPaint, NumberFieldShowsNoMoreCharactersThanItsFormatGivesZero)
{
    // "%8.3f" prints 0.0 as "   0.000": eight characters, so 123456.789 shows as "123456.7"
    double number = 123456.789;
    int enabled = 1;
    Add_Float_Field_to_SVA(area, 40, 30, &number, "%8.3f", QUB_FONT_NORMAL, blue, &enabled);
    Paint();
    // the field's font: 0x1000 dropped from the normal font leaves the fixed cells of font 0
    EXPECT_EQ(a->last_item->font, QUB_FONT_CELLS);
    int w = Text_Pixel_Width_In_Font("123456.7", QUB_FONT_CELLS);
    w += w & 1;
    int X = L + 40, Y = T + 30;
    // the frame's right line stands at X + w + 7, the white reaches X + w + 6
    EXPECT_GT(Count(X + w + 7, Y - 13, X + w + 7, Y + 5, 0x000000u), 0);
    EXPECT_EQ(Pixel(X + w + 6, Y), 0xFFFFFFu);
    EXPECT_EQ(Count(X + w + 8, Y - 13, X + w + 12, Y + 5, 0x000000u), 0);
}

TEST_F(SvaPaint, DisabledNumberFieldShowsItsInactiveText)
{
    double number = 2.5;
    int enabled = 0;
    Add_Float_Field_to_SVA(area, 40, 30, &number, "%6.2f", QUB_FONT_NORMAL, blue, &enabled);
    Set_SVA_Field_Inactive_Text(area, "----");
    Paint();
    // the text is drawn in the field's font 0x1000 set by Set_RFont: compare with
    // the same text drawn there into a clean screen
    std::vector<uint32_t> shown;
    int X = L + 40, Y = T + 30;
    for (int x = X; x < X + 40; x++) shown.push_back(Pixel(x, Y - 4));
    pxFgc(Nearest_Color_Index(255, 251, 240));
    pxRect(L, T, R, B);
    Pop_RFont(0x1000);
    pxFgc(blue);
    pxText(X, Y, "----", -1);
    Push_RFont();
    for (int x = X; x < X + 40; x++) EXPECT_EQ(Pixel(x, Y - 4), shown[(size_t)(x - X)]) << x;
}

class SvaPaintBitmaps : public SvaPaint {
protected:
    std::string tiles;
    void SetUp() override
    {
        SvaPaint::SetUp();
        // four tiles of 10 x 10 in one row: red, green, blue, yellow
        const uint32_t colours[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
        std::vector<uint32_t> pixels(40 * 10);
        for (int y = 0; y < 10; y++)
            for (int x = 0; x < 40; x++) pixels[(size_t)y * 40 + x] = colours[x / 10];
        tiles = Write("tiles.bmp", Bmp24(40, 10, pixels));
    }
};

TEST_F(SvaPaintBitmaps, BitmapButtonShowsTheDisabledOrTheNormalTile)
{
    int enabled = 0, target = 0;
    Add_Bitmap_Button_to_SVA(area, 50, 50, 10, 10, tiles.c_str(), 0, Nearest_RGB_Color(1, 2, 3), 0, nullptr, 1,
                             &target, &enabled);
    Paint();
    EXPECT_EQ(Pixel(L + 55, T + 55), 0xFF0000u);   // tile 0
    enabled = 1;
    Paint();
    EXPECT_EQ(Pixel(L + 55, T + 55), 0x00FF00u);   // tile 1
    EXPECT_EQ(Pixel(L + 50, T + 50), 0x00FF00u);
    EXPECT_EQ(Pixel(L + 59, T + 59), 0x00FF00u);   // to X1 - 1, Y1 - 1
    EXPECT_NE(Pixel(L + 60, T + 60), 0x00FF00u);
}

TEST_F(SvaPaintBitmaps, PinnedBitmapIgnoresTheScroll)
{
    Add_Bitmap_to_SVA(area, tiles.c_str(), 0, 0, 39, 9, Nearest_RGB_Color(1, 2, 3));
    Pin_SVA_Bitmap(area);
    Add_Box_to_SVA(area, 0, 0, 400, 400, -1);   // room to scroll
    Clear_Scrollable_View_Area(area);
    Add_Box_to_SVA(area, 0, 0, 400, 400, yellow);
    Add_Bitmap_to_SVA(area, tiles.c_str(), 0, 0, 39, 9, Nearest_RGB_Color(1, 2, 3));
    Pin_SVA_Bitmap(area);
    Add_Bitmap_to_SVA(area, tiles.c_str(), 0, 20, 39, 29, Nearest_RGB_Color(1, 2, 3));
    Paint(5, 5);
    EXPECT_EQ(Pixel(L + 0, T + 0), 0xFF0000u);    // pinned: at the view's corner
    EXPECT_EQ(Pixel(L + 35, T + 5), 0xFFFF00u);   // its last tile
    EXPECT_EQ(Pixel(L + 0, T + 15), 0xFF0000u);   // the other moved by the scroll: 20 - 5
    EXPECT_EQ(Pixel(L + 0, T + 14), 0xFFFF00u);
}

struct Shadow_Case { int style_bit; uint32_t shadow; const char* why; };

TEST_F(SvaPaint, ShadowIsABlendOfBackgroundAndText)
{
    // black on white: 0.65 * 255 = 165.75 and 0.9 * 255 = 229.5, both truncated
    const Shadow_Case cases[] = {{SVA_FONT_SHADOW, 0xA5A5A5, "shadow"},
                                 {SVA_FONT_LIGHT_SHADOW, 0xE5E5E5, "light shadow"}};
    for (const Shadow_Case& c : cases) {
        Clear_Scrollable_View_Area(area);
        Set_SVA_Background_Color(area, WHITE_CI);
        Add_Text_to_SVA(area, 20, 30, "Il", QUB_FONT_NORMAL | c.style_bit, BLACK_CI, 0);
        Paint();
        EXPECT_GT(Count(L, T, R, T + 40, c.shadow), 0) << c.why;
        EXPECT_GT(Count(L, T, R, T + 40, 0x000000u), 0) << c.why;
    }
}

TEST_F(SvaPaint, BoldDrawsTheTextASecondTimeOnePixelRight)
{
    Set_SVA_Background_Color(area, WHITE_CI);
    Add_Text_to_SVA(area, 20, 30, "I", QUB_FONT_NORMAL, BLACK_CI, 0);
    Paint();
    int plain = Count(L, T, R, T + 40, 0x000000u);
    Clear_Scrollable_View_Area(area);
    Add_Text_to_SVA(area, 20, 30, "I", QUB_FONT_NORMAL | SVA_FONT_BOLD, BLACK_CI, 0);
    Paint();
    EXPECT_GT(Count(L, T, R, T + 40, 0x000000u), plain);
}

TEST_F(SvaPaint, SelectedTextStandsOnItsHighlight)
{
    int target = 0;
    Add_Select_Text_to_SVA(area, 30, 30, "S235", QUB_FONT_NORMAL, BLACK_CI, 0, yellow, 2, &target);
    Paint();
    int X = L + 30, Y = T + 30;
    EXPECT_EQ(Count(X - 2, Y - 10, X + 20, Y + 2, 0xFFFF00u), 0);
    target = 2;
    Paint();
    EXPECT_EQ(Pixel(X - 2, Y - 10), 0xFFFF00u);
    EXPECT_EQ(Pixel(X - 2, Y + 2), 0xFFFF00u);
    EXPECT_NE(Pixel(X - 3, Y), 0xFFFF00u);
}

TEST_F(SvaPaint, ChoiceTextIsClippedAtItsField)
{
    static const SVA_Choice_Entry entries[] = {{0, "Sehr langer Eintrag der Liste"}};
    int selected = 0, enabled = 1;
    Add_Choice_List_to_SVA(area, 30, 30, entries, QUB_FONT_NORMAL, 2, 1, &selected, &enabled);
    SVA_Choice_Entry red_entry[] = {{red, entries[0].text}};
    a->last_item->entries = red_entry;
    Paint();
    int w = a->last_item->aux;
    w += w & 1;
    int X = L + 30, Y = T + 30;
    EXPECT_GT(Count(X, Y - 12, X + w + 6, Y + 4, 0xFF0000u), 0);
    EXPECT_EQ(Count(X + w + 7, Y - 14, R, Y + 6, 0xFF0000u), 0);
    // the arrow beside the field in black
    EXPECT_EQ(Pixel(X + w + 10, Y - 10), 0x000000u);
    EXPECT_EQ(Pixel(X + w + 22, Y - 10), 0x000000u);
}

TEST_F(SvaPaint, LaterItemsPaintOverEarlierOnesAndStateIsRestored)
{
    int rect[4] = {0, 0, 0, 0};
    Add_Box_to_SVA(area, 10, 10, 60, 40, yellow);
    Add_Box_to_SVA(area, 30, 20, 80, 50, blue);
    Add_Draw_Function_to_SVA(area, 100, 20, 150, 60, rect, Draw_Recorder);
    pxFgc(red);
    pxView(5, 6, 300, 250);
    Paint(3, 4);
    EXPECT_EQ(Pixel(L + 10 - 3, T + 10 - 4), 0xFFFF00u);
    EXPECT_EQ(Pixel(L + 30 - 3, T + 20 - 4), 0x0000FFu);   // the later box on top
    // the draw function gets the screen rectangle
    EXPECT_EQ(rect[0], L + 100 - 3);
    EXPECT_EQ(rect[1], T + 20 - 4);
    EXPECT_EQ(rect[2], L + 150 - 3);
    EXPECT_EQ(rect[3], T + 60 - 4);
    int colour = -1, x1, y1, x2, y2;
    pxQFgc(&colour);
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(colour, red);
    EXPECT_EQ(x1, 5);
    EXPECT_EQ(y2, 250);
}

TEST_F(SvaPaint, FrameFlagFramesTheView)
{
    Set_SVA_Frameflag(area, 1);
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Paint();
    // the raised frame lies in the two pixels around the view
    EXPECT_LT(Count(L - 2, T - 2, R + 2, T - 1, 0xFFFFFFu), (R - L + 5) * 2);
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Set_SVA_Frameflag(area, 0);
    Paint();
    EXPECT_EQ(Count(L - 2, T - 2, R + 2, T - 1, 0xFFFFFFu), (R - L + 5) * 2);
}

TEST_F(SvaPaint, KeptColoursFollowANewGraphicsMode)
{
    // the palette starts afresh with each graphics mode: indexes kept from the
    // mode before must not paint the grey of disabled items, or the default
    // background, in whatever colour the new palette gives them
    int value = 1, enabled = 0;
    Add_Check_Box_to_SVA(area, 40, 30, "Knick", QUB_FONT_NORMAL, BLACK_CI, &value, &enabled);
    Paint();   // grey and the background are known now
    Undefine_All_Scrollable_View_Areas();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Start();
    Init_Prop_Sheets();
    ASSERT_EQ(Define_Prop_Sheet(0, 0, 399, 299, 0, 0, "", 40, 1), 1);
    for (int k = 0; k < 8; k++) Nearest_RGB_Color(10 + k, 20, 30);   // the free entries go elsewhere now
    area = Define_Scrollable_View_Area(L, T, R, B, 0, 0);
    a = SVA_Area_Record(area);
    Set_SVA_Frameflag(area, 0);
    Add_Check_Box_to_SVA(area, 40, 30, "Knick", QUB_FONT_NORMAL, BLACK_CI, &value, &enabled);
    Paint();
    int X = L + 40, Y = T + 30;
    EXPECT_GT(Count(X - 20, Y - 10, X - 8, Y + 2, 0xBEBEBEu), 0);
    EXPECT_EQ(Pixel(R - 1, B - 1), 0xFFFBF0u);   // RGB 255, 251, 240
}
