// kit_elements_test.cpp - the kit's text measuring, element widths and
// placement, the value colours and the value tables.
#include "tests/dlgkit/kit_fixture.h"

#include "lib/draw_helpers.h"
#include "platform/qub_font.h"

namespace {

// Width of a plain text in the normal raster font, as the form engine measures it.
int Plain(const char* text) { return Text_Pixel_Width_In_Font(text, KIT_STYLE_NORMAL); }

TEST_F(KitTest, LabelWidthIsMeasurePlusThreeAndTwoForEmphasis)
{
    Open_Area();
    // W = (m > 0 ? m + 3 : 0) + (emphasis ? 2 : 0), m measured without the bits.
    EXPECT_EQ(Kit_Label_Width("", KIT_STYLE_NORMAL), 0);
    EXPECT_EQ(Kit_Label_Width("", KIT_STYLE_NORMAL | KIT_STYLE_BOLD), 2);
    int m = Plain("Stahlgüte");
    ASSERT_GT(m, 0);
    EXPECT_EQ(Kit_Label_Width("Stahlgüte", KIT_STYLE_NORMAL), m + 3);
    EXPECT_EQ(Kit_Label_Width("Stahlgüte", KIT_STYLE_NORMAL | KIT_STYLE_SHADOW), m + 5);
}

TEST_F(KitTest, EscapedTextMeasuresOnlyWhatItShows)
{
    Open_Area();
    Pop_RFont(KIT_STYLE_NORMAL);
    // Colour section: the text after its first blank is shown, the colour word not.
    EXPECT_EQ(_Escaped_Text_Width("AB\xCE" "Cred Word\xCE" "r"), Text_Pixel_Width("AB") + Text_Pixel_Width("Word"));
    // Bold section of one character adds nothing; of two it adds its text.
    EXPECT_EQ(_Escaped_Text_Width("x\xCE" "BQ\xCE" "r"), Text_Pixel_Width("x"));
    EXPECT_EQ(_Escaped_Text_Width("x\xCE" "BQR\xCE" "rtail"), Text_Pixel_Width("x") + Text_Pixel_Width("QR") + Text_Pixel_Width("tail"));
    // Other letters (subscripts) add nothing.
    EXPECT_EQ(_Escaped_Text_Width("f\xCE\\yk\xCE" "r"), Text_Pixel_Width("f"));
    Push_RFont();
}

TEST_F(KitTest, PublicElementsAnswerZeroWithoutArea)
{
    Open();
    Select_Kit_Area(-1);
    int on = 1;
    char buffer[8] = "abc";
    EXPECT_EQ(Add_Kit_Label(0, 20, "Text", &on), 0);
    EXPECT_EQ(Add_Kit_Symbol(0, 20, "f", "y", &on), 0);
    EXPECT_EQ(Add_Kit_Text_Field(0, 20, buffer, &on), 0);
    // The internal forms still answer their width.
    EXPECT_EQ(_Kit_Label(0, 20, "Text", 1), Plain("Text") + 3);
    EXPECT_EQ(_Kit_Density_Field(0, 20, nullptr, &on), 79);
}

TEST_F(KitTest, SymbolWidthsWithAndWithoutIndex)
{
    Open_Area();
    int on = 1;
    int ms = Plain("f");
    int mi = Text_Pixel_Width_In_Font("yk", KIT_STYLE_SMALL);
    // Ws = ms + 3; an index adds mi + 4 (closed forms of the element).
    EXPECT_EQ(Add_Kit_Symbol(0, 20, "f", "", &on), ms + 3);
    EXPECT_EQ(Add_Kit_Symbol(0, 20, "f", "yk", &on), ms + 3 + mi + 4);
    // Bold: every text two pixels wider.
    EXPECT_EQ(Add_Kit_Bold_Symbol(0, 20, "f", "yk", &on), ms + 5 + mi + 6);
    EXPECT_EQ(Kit_Text_Style(), KIT_STYLE_NORMAL);
    // The index sits one pixel right of the symbol's width and one lower.
    std::vector<SVA_Item*> items = Items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[2]->x0, ms + 3 + 1);
    EXPECT_EQ(items[2]->y0, 21);
}

TEST_F(KitTest, AlignedLabelsMoveByTheirWidth)
{
    Open_Area();
    int on = 1;
    int w = Plain("Länge") + 3;
    struct Case { int vertical, horizontal, x, y; } cases[] = {
        {0, 1, 100 - w, 59}, {4, 4, 100 - (w + 1) / 2, 55}, {2, 0, 100, 50},
    };
    for (const Case& c : cases) {
        Clear_Scrollable_View_Area(area);
        EXPECT_EQ(Add_Kit_Label_Aligned(100, 50, "Länge", c.vertical, c.horizontal, &on), w);
        std::vector<SVA_Item*> items = Items();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]->x0, c.x) << c.vertical << " " << c.horizontal;
        EXPECT_EQ(items[0]->y0, c.y);
    }
}

TEST_F(KitTest, DisabledLabelIsGreyAndLinkOnlyWhenEnabled)
{
    Open_Area();
    int off = 0, on = 1, target = 0;
    Add_Kit_Label(0, 20, "aus", &off);
    EXPECT_EQ(Items()[0]->colour, Nearest_RGB_Color(198, 195, 198));
    Add_Kit_Link_Label(0, 40, "Link", 7, &target, &off);
    EXPECT_EQ(Items().size(), 2u);   // no hot area while disabled
    int w = Add_Kit_Link_Label(0, 60, "Link", 7, &target, &on);
    std::vector<SVA_Item*> items = Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3]->type, SVA_HOT_AREA);
    EXPECT_EQ(items[3]->x1, w);
    EXPECT_EQ(items[3]->y0, 50);
}

TEST_F(KitTest, FixedTextFieldPadsAndCutsToN)
{
    Open_Area();
    int on = 1;
    char shortText[16] = "ab";
    char longText[16] = "abcdefg";
    Add_Kit_Fixed_Text_Field(0, 20, shortText, 5, sizeof shortText, &on);
    Add_Kit_Fixed_Text_Field(0, 40, longText, 5, sizeof longText, &on);
    EXPECT_STREQ(shortText, "ab   ");
    EXPECT_STREQ(longText, "abcde");
}

// Mended fault: the field padded the caller's text to n characters whatever
// the buffer held; now it pads only as far as the buffer's size allows, and
// says so.
TEST_F(KitTest, FixedTextFieldNeverWritesBeyondTheBuffer)
{
    Open_Area();
    int on = 1;
    struct { char text[4]; char guard[12]; } record;
    memcpy(record.text, "ab", 3);
    memset(record.guard, 'G', sizeof record.guard);
    testing::internal::CaptureStderr();
    Add_Kit_Fixed_Text_Field(0, 20, record.text, 10, sizeof record.text, &on);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::string(record.text, 4), std::string("ab \0", 4));
    for (char g : record.guard) EXPECT_EQ(g, 'G');
    EXPECT_NE(message.find("Textfeld"), std::string::npos);
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
}

TEST_F(KitTest, TextFieldWidthAndBox)
{
    Open_Area();
    int on = 1, readonly = -1, off = 0;
    char text[16] = "S355";
    int m = Text_Pixel_Width_In_Font("S355", 0);
    EXPECT_EQ(Add_Kit_Text_Field(30, 40, text, &on), m + 16);
    int x0, y0, x1, y1;
    Kit_Last_Element_Box(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 30);
    EXPECT_EQ(y0, 27);
    EXPECT_EQ(x1, 30 + m + 16);
    EXPECT_EQ(y1, 45);
    Add_Kit_Text_Field(30, 60, text, &readonly);
    Add_Kit_Text_Field(30, 80, text, &off);
    std::vector<SVA_Item*> items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->x0, 37);
    EXPECT_EQ(*items[0]->enabled, 1);
    EXPECT_EQ(*items[1]->enabled, 0);   // read-only keeps the text colour
    EXPECT_EQ(items[1]->colour, Kit_Text_Colour());
    EXPECT_EQ(items[2]->colour, Kit_Disabled_Colour());
    char empty[4] = "";
    EXPECT_EQ(Add_Kit_Text_Field(0, 100, empty, &on), 13);
}

TEST_F(KitTest, RadioButtonBoldWhileSelected)
{
    Open_Area();
    int on = 1, choice = 2;
    int m = Plain("Knicken");
    EXPECT_EQ(Add_Kit_Radio_Button(0, 20, "Knicken", 1, &choice, &on), m + 23);
    EXPECT_EQ(Add_Kit_Radio_Button(0, 40, "Knicken", 2, &choice, &on), m + 25);
    EXPECT_EQ(Add_Kit_Radio_Button(0, 60, "", 3, &choice, &on), 13);
    EXPECT_EQ(Items()[0]->x0, 20);
    EXPECT_EQ(Kit_Last_Element_Enabled(), 1);
}

TEST_F(KitTest, ValueColoursByThresholds)
{
    Open_Area();
    Reset_Kit_Value_Steps();
    Init_Kit_Value_Colours();
    // base 10, step 20: slot 1 from 30, slot 2 from 50.
    int black = BLACK_CI, brown = Nearest_Color_Index(132, 97, 66), blue = Nearest_Color_Index(64, 128, 192);
    EXPECT_EQ(Kit_Value_Colour_A(29), black);
    EXPECT_EQ(Kit_Value_Colour_A(30), brown);
    EXPECT_EQ(Kit_Value_Colour_A(50), blue);
    EXPECT_EQ(Kit_Value_Level(2), 50);
    Set_Kit_Value_Colour_B(7, 5);
    EXPECT_EQ(Kit_Value_Colour_B(1000), 5);   // a slot above 2 sets slot 2
}

TEST_F(KitTest, DensityFieldClampsAndRegistersOnce)
{
    Open_Area();
    int on = 1;
    double rho = 7850.0;
    Set_Kit_Level(1);
    EXPECT_EQ(_Kit_Density_Field(0, 20, &rho, &on), 79);
    EXPECT_EQ(_Kit_Density_Field(0, 20, &rho, &on), 79);
    EXPECT_EQ(Kit_Values()->clamp_total, 1);
    EXPECT_EQ(Kit_Values()->clamp_count[1], 1);
    _Clamp_Kit_Value(&rho);
    EXPECT_EQ(rho, 2200.0);   // the clamp's range 500 .. 2200
    rho = 100.0;
    _Clamp_Kit_Value(&rho);
    EXPECT_EQ(rho, 500.0);
}

TEST_F(KitTest, IntShadowRoundsHalfAwayFromZero)
{
    Open_Area();
    Set_Kit_Level(1);
    int n = 3, m = -3;
    double* s = _Kit_Int_Shadow(&n);
    double* t = _Kit_Int_Shadow(&m);
    ASSERT_TRUE(s && t);
    *s = 2.5;
    *t = -2.5;
    EXPECT_EQ(_Kit_Int_Shadow(&n), s);
    EXPECT_EQ(_Kit_Int_Shadow(&m), t);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(m, -3);
    Set_Kit_Int_Shadow(&n, 9);
    EXPECT_EQ(n, 9);
    EXPECT_EQ(*s, 9.0);
    EXPECT_EQ(Kit_Int_Shadow_Value(&n), 9);
    int none = 4;
    EXPECT_EQ(Kit_Int_Shadow_Value(&none), KIT_NO_SHADOW);
}

TEST_F(KitTest, FullTableDropsTheRegistration)
{
    Open_Area();
    Set_Kit_Level(1);
    static int ints[KIT_VALUE_TABLE_SIZE + 1];
    for (int k = 0; k < KIT_VALUE_TABLE_SIZE; k++) ASSERT_NE(_Kit_Int_Shadow(&ints[k]), nullptr);
    EXPECT_EQ(_Kit_Int_Shadow(&ints[KIT_VALUE_TABLE_SIZE]), nullptr);
    EXPECT_EQ(Kit_Values()->shadow_total, KIT_VALUE_TABLE_SIZE);
}

}  // namespace
