// Raster fonts and text: CP850 bytes reach their Unicode glyphs, the font
// codes select sizes and bold, the font stack pairs Pop_RFont with
// Push_RFont, and boxed text lands where its flags say.
#include "tests/platform/gfx_fixture.h"
#include "platform/qub_charset.h"

#include <climits>
#include <string>
#include <cmath>

class GfxText : public GfxTest {
protected:
    void SetUp() override
    {
        GfxTest::SetUp();
        Start();
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(BLACK_CI);
    }

    // Bounding box of the non-white pixels; false when there are none.
    static bool Ink(int& x1, int& y1, int& x2, int& y2, uint32_t* other_colour = nullptr)
    {
        x1 = y1 = INT_MAX;
        x2 = y2 = -1;
        for (int y = 0; y < NPIXEL_Y; y++)
            for (int x = 0; x < NPIXEL_X; x++) {
                uint32_t p = Pixel(x, y);
                if (p == 0xFFFFFF) continue;
                if (other_colour && p != 0) *other_colour = p;
                x1 = std::min(x1, x);
                y1 = std::min(y1, y);
                x2 = std::max(x2, x);
                y2 = std::max(y2, y);
            }
        return x2 >= 0;
    }

    void Clear()
    {
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(BLACK_CI);
    }
};

TEST_F(GfxText, TextSitsOnItsBaselineInTheDrawingColourOnly)
{
    uint32_t other = 0;
    pxText(10, 50, "Hallo", -1);
    int x1, y1, x2, y2;
    ASSERT_TRUE(Ink(x1, y1, x2, y2, &other));
    EXPECT_EQ(other, 0u) << "monochrome glyphs have no grey edge";
    EXPECT_GE(x1, 10);
    EXPECT_LE(y2, 50);   // no descender in "Hallo"
    EXPECT_GE(y2, 48);
    int extent[4], ox = 10, oy = 50, height = 0;
    int width = pxQTxX("Hallo", 5, &ox, &oy, extent, &height);
    EXPECT_EQ(extent[1] - extent[0], width);
    EXPECT_LE(x2, 10 + width);
    EXPECT_LE(extent[2], y1);
    EXPECT_EQ(height, RFONT_HEIGHT);
}

TEST_F(GfxText, CountLimitsTheCharactersDrawn)
{
    EXPECT_EQ(QUBGfx_Text_Width("Hallo", 2), QUBGfx_Text_Width("Ha", -1));
    EXPECT_EQ(QUBGfx_Text_Width("Hallo", 99), QUBGfx_Text_Width("Hallo", -1));
    EXPECT_EQ(QUBGfx_Text_Width(nullptr, 3), 0);
}

TEST_F(GfxText, UmlautByteDrawsTheUmlautNotAnotherSign)
{
    pxText(10, 50, "a", 1);
    int ax1, ay1, ax2, ay2;
    ASSERT_TRUE(Ink(ax1, ay1, ax2, ay2));
    Clear();
    pxText(10, 50, "ä", 1);   // CP850 0x84
    int ux1, uy1, ux2, uy2;
    ASSERT_TRUE(Ink(ux1, uy1, ux2, uy2));
    EXPECT_LT(uy1, ay1) << "the dots stand above the a";
    EXPECT_EQ(uy2, ay2);
}

// A typed text (QUB_FONT_TYPED: a combination's name, a label) draws every
// byte as its CP850 character: 0x88 is ê, the circumflex above an e on the
// e's baseline, where the technical font draws the arrow of its note sign.
TEST_F(GfxText, TypedFontDrawsTheCharacterAsTyped)
{
    EXPECT_EQ(QUBGfx_Font_Character(0x88), 0x21D2);   // ⇒, the print font's sign
    Pop_RFont(QUB_FONT_NORMAL | QUB_FONT_TYPED);
    EXPECT_EQ(QUBGfx_Font_Character(0x88), 0x00EA);   // ê, CP850
    EXPECT_EQ(QUBGfx_Font_Character(0xFA), 0x00B7);   // ·, not ³
    pxText(10, 50, "e", 1);
    int ex1, ey1, ex2, ey2;
    ASSERT_TRUE(Ink(ex1, ey1, ex2, ey2));
    Clear();
    pxText(10, 50, "\x88", 1);
    int cx1, cy1, cx2, cy2;
    ASSERT_TRUE(Ink(cx1, cy1, cx2, cy2));
    EXPECT_LT(cy1, ey1) << "the circumflex stands above the e";
    EXPECT_EQ(cy2, ey2);
    Push_RFont();
    EXPECT_EQ(QUBGfx_Font_Character(0x88), 0x21D2);
}

TEST_F(GfxText, CodePageTableMapsBothWays)
{
    EXPECT_EQ(QUBGfx_Unicode_of_CP850(0xAE), 0x00AB);   // «
    EXPECT_EQ(QUBGfx_Unicode_of_CP850(0xCE), 0x256C);   // ╬
    EXPECT_EQ(QUBGfx_Unicode_of_CP850(0xE1), 0x00DF);   // ß
    EXPECT_EQ(QUBGfx_Unicode_of_CP850('A'), 'A');
    for (int b = 0x80; b < 0x100; b++)
        EXPECT_EQ(QUBGfx_CP850_of_Unicode(QUBGfx_Unicode_of_CP850((unsigned char)b)), b);
    EXPECT_EQ(QUBGfx_CP850_of_Unicode(0x2264), -1);     // ≤ is not in CP850
}

// A character CP850 lacks is taken as its nearest CP850 text, never longer
// than its UTF-8: the base letter of Latin Extended-A without its mark
// (Unicode charts U+0100..U+017F: ł = U+0142 LATIN SMALL LETTER L WITH
// STROKE), ő as ö, the ligature œ as its letters, punctuation as a typewriter
// writes it; a combining mark adds nothing, a letter far from CP850 nothing.
TEST_F(GfxText, NearestLetterOfACharacterCP850Lacks)
{
    const struct {
        long        code;
        int         count;
        const char* text;   // CP850
    } cases[] = {
        {0x00FC, 1, "\x81"},   // ü, CP850 holds it
        {0x0142, 1, "l"},     {0x0141, 1, "L"}, {0x0105, 1, "a"}, {0x017C, 1, "z"}, {0x0144, 1, "n"},
        {0x0151, 1, "\x94"},   // ő as ö
        {0x0153, 2, "oe"},    {0x0132, 2, "IJ"},
        {0x2013, 1, "-"},     {0x201E, 1, "\""}, {0x2026, 3, "..."}, {0x20AC, 3, "EUR"},
        {0x2264, 2, "<="},
        {0x0301, 0, ""},      // combining acute accent
        {0x03A3, -1, ""},     // Σ
        {0x4E2D, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        char out[4] = {0, 0, 0, 0};
        ASSERT_EQ(QUBGfx_CP850_Nearest(c.code, out), c.count);
        if (c.count > 0) {
            EXPECT_EQ(std::string(out, (size_t)c.count), c.text);
            char utf8[4];
            EXPECT_LE(c.count, QUBGfx_Encode_UTF8(c.code, utf8));
        }
    }
    // Over the whole basic plane: never longer than the character's UTF-8,
    // so that a text converted in place never grows.
    for (long code = 0; code < 0x10000; code++) {
        char out[4], utf8[4];
        const int count = QUBGfx_CP850_Nearest(code, out);
        if (count > 0) {
            ASSERT_LE(count, QUBGfx_Encode_UTF8(code, utf8)) << code;
        }
    }
}

// A letter written in decomposed form, its base letter followed by a
// combining mark, reads as the letter the pair composes to: the canonical
// decompositions of UnicodeData.txt (U+00E9 = 0065 0301, U+00FC = 0075 0308,
// U+00C5 = 0041 030A, U+00F1 = 006E 0303, U+0151 = 006F 030B, U+010D =
// 0063 030C, U+0119 = 0065 0328). A mark that composes with nothing stays
// for the next call; a letter with no mark after it reads as itself.
TEST_F(GfxText, ABaseLetterAndItsCombiningMarkReadAsTheirLetter)
{
    const struct {
        const char* utf8;
        long        first, second;   // the characters read, -2 none
    } cases[] = {
        {"e\xCC\x81", 0x00E9, -2},         // é
        {"u\xCC\x88t", 0x00FC, 't'},      // ü of "Stu\u0308tze"
        {"A\xCC\x8A", 0x00C5, -2},         // Å
        {"n\xCC\x83", 0x00F1, -2},         // ñ
        {"o\xCC\x8B", 0x0151, -2},         // ő, which CP850 lacks
        {"c\xCC\x8C", 0x010D, -2},         // č
        {"e\xCC\xA8", 0x0119, -2},         // ę
        {"x\xCC\x81", 'x', 0x0301},        // no letter x with acute
        {"\xC3\xA9\xCC\x81", 0x00E9, 0x0301},   // é takes no second acute
        {"\xCC\x81" "e", 0x0301, 'e'},        // a mark before its letter stays a mark
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        const char* p = c.utf8;
        EXPECT_EQ(QUBGfx_Decode_Composed(&p), c.first);
        if (c.second == -2) {
            EXPECT_EQ(*p, 0);
        } else {
            EXPECT_EQ(QUBGfx_Decode_Composed(&p), c.second);
        }
    }
    EXPECT_EQ(QUBGfx_Compose('e', 0x0301), 0x00E9);
    EXPECT_EQ(QUBGfx_Compose('e', 'e'), -1);
    EXPECT_EQ(QUBGfx_Compose(0x00E9, 0x0301), -1);
}

TEST_F(GfxText, FontCodesOrderTheSizesAndStackInPairs)
{
    struct Case { int font; int width; } cases[] = {
        {QUB_FONT_SMALL, 0}, {QUB_FONT_NORMAL, 0}, {QUB_FONT_LARGE, 0},
        {QUB_FONT_NORMAL | QUB_FONT_BOLD, 0}};
    int normal_height = RFONT_HEIGHT;
    for (Case& c : cases) {
        Pop_RFont(c.font);
        c.width = QUBGfx_Text_Width("Stahlbau", -1);
        Push_RFont();
        EXPECT_EQ(RFONT_HEIGHT, normal_height);
    }
    EXPECT_LT(cases[0].width, cases[1].width);
    EXPECT_LT(cases[1].width, cases[2].width);
    EXPECT_GT(cases[3].width, cases[1].width);
    Pop_RFont(QUB_FONT_FIXED);
    EXPECT_EQ(QUBGfx_Text_Width("iiii", -1), QUBGfx_Text_Width("MMMM", -1));
    Pop_RFont(QUB_FONT_LARGE);
    int large_height = RFONT_HEIGHT;
    Push_RFont();
    Push_RFont();
    Push_RFont();   // one too many: stays
    EXPECT_EQ(RFONT_HEIGHT, normal_height);
    EXPECT_GT(large_height, normal_height);
    EXPECT_GT(RFONT_WIDTH, 3);
}

TEST_F(GfxText, BoxedTextIsPlacedByItsFlags)
{
    struct Case { int flags; int where; } cases[] = {   // where: 0 left, 1 centre, 2 right
        {0xD2, 1}, {0xC0, 1}, {0xCA, 0}, {0xE2, 2}, {17, 0}};
    for (const Case& c : cases) {
        Clear();
        pxBTxt(40, 40, 160, 80, "OK", 2, c.flags);
        int x1, y1, x2, y2;
        ASSERT_TRUE(Ink(x1, y1, x2, y2)) << c.flags;
        int centre = (x1 + x2) / 2;
        if (c.where == 0) {
            EXPECT_LT(x1, 45) << c.flags;
        } else if (c.where == 1) {
            EXPECT_NEAR(centre, 100, 3) << c.flags;
        } else {
            EXPECT_GT(x2, 155) << c.flags;
        }
        if (c.flags == 0xD2) {
            EXPECT_NEAR((y1 + y2) / 2, 60, 3);
        }
    }
}

TEST_F(GfxText, RotatedAndGraphicTextTurnWithTheirAngle)
{
    pxBTxt(100, 120, 100, 120, "Stahlbau", -1, 256);   // 90 degrees: reads upwards
    int x1, y1, x2, y2;
    ASSERT_TRUE(Ink(x1, y1, x2, y2));
    EXPECT_GT(y2 - y1, 2 * (x2 - x1));
    EXPECT_LE(y2, 121);
    Clear();
    pxChH(20);
    pxExpF(1);
    pxSpac(0);
    pxOrnt(0, 0);
    int extent[4];
    int width = pxQGTX("Stahl", -1, extent);
    pxGBTt(100, 75, 100, 75, "Stahl", -1, 210);
    ASSERT_TRUE(Ink(x1, y1, x2, y2));
    EXPECT_NEAR((x1 + x2) / 2, 100, 4);
    EXPECT_NEAR(x2 - x1, width, 4);
    EXPECT_GT(y2 - y1, 12);
}

// Spacing and angle come from drawing scripts; a value that is no number (or
// an absurd spacing) is refused, so that no NaN reaches the glyph positions.
TEST_F(GfxText, GraphicTextRefusesSpacingAndAngleThatAreNoNumbers)
{
    pxChH(20);
    pxExpF(1);
    pxSpac(0.1);
    pxOrnt(0, 0);
    int extent[4];
    int width = pxQGTX("Stahl", -1, extent);
    pxSpac(std::nan(""));
    pxSpac(1e300);
    pxOrnt(std::nan(""), 0);
    pxOrnt(HUGE_VAL, 0);
    EXPECT_EQ(pxQGTX("Stahl", -1, extent), width);
    pxGBTt(100, 75, 100, 75, "Stahl", -1, 210);
    int x1, y1, x2, y2;
    ASSERT_TRUE(Ink(x1, y1, x2, y2));
    EXPECT_LT(y2 - y1, x2 - x1) << "the text stays unturned";
}

TEST_F(GfxText, SheetTextAndFramesDrawAtScreenPoints)
{
    Draw_Funny_Text_to_PS(10, 30, "SPEICHERBEDARF", QUB_FONT_SMALL, 2);
    int x1, y1, x2, y2;
    ASSERT_TRUE(Ink(x1, y1, x2, y2));
    EXPECT_GE(x1, 10);
    EXPECT_LE(y2, 30);
    Clear();
    Draw_Funny_Area_to_PS(2, 20, 20, 60, 40, 0);
    EXPECT_NE(Pixel(20, 20), 0xFFFFFFu);
    EXPECT_EQ(Pixel(40, 30), 0xFFFFFFu);
    EXPECT_EQ(Pixel(60, 40), 0xFFFFFFu) << "the light edge of a sunken frame is white";
}

TEST_F(GfxText, MissingFontFileRefusesTheGraphicsMode)
{
    Exit_Grafik_Mode();
    setenv("QUB_FONT", (dir + "/none.ttf").c_str(), 1);
    EXPECT_NE(Init_Grafik_Mode(), 0);
    unsetenv("QUB_FONT");
    EXPECT_EQ(Init_Grafik_Mode(), 0);
}
