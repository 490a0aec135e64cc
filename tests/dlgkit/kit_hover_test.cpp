// Hover help of the dialog kit: tooltip records, the tooltip box drawn by the
// idle hook and taken away again, rollover buttons that stay lit while the
// mouse moves to a neighbour, text buttons and the ready-made buttons. The
// mouse is moved by the event script; each wait for a mouse event runs the
// idle hook once before it takes the next event (headless).
#include "dlgkit/kit_hover.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_button_pictures.h"
#include "kit_fixture.h"
#include "platform/qeltwin.h"

namespace {

class KitHover : public KitTest {
protected:
    int button = 0;
    int dx = 0, dy = 0;

    // The area at (10, 10) registered as the runner would register it.
    void Open_Registered(const std::string& script = "")
    {
        Open_Area(script);
        button = Add_Escape_Area_to_PS(10, 10, 389, 289, 1, 77);
        ASSERT_GT(button, 0);
        Register_Kit_Area(button, area, 10, 10, 389, 289, &dx, &dy);
        Select_Kit_Area(area);
    }

    void TearDown() override
    {
        while (Kit_Hover_Active()) Unregister_Kit_Area();
        KitTest::TearDown();
    }

    int Grey() { return (int)Rgb(Nearest_Color_Index(64, 64, 64)); }
};

TEST_F(KitHover, TooltipTextIsCutToFiveLinesOf99Characters)
{
    Open_Registered();
    Set_Kit_Last_Element(10, 10, 50, 30, 1);
    Add_Kit_Tooltip("a\nb\nc\nd\ne\nf", 0, 0);
    std::string long_line(150, 'x');
    Add_Kit_Tooltip(long_line.c_str(), 1, 3);
    ASSERT_EQ(Kit_Tooltip_Count(), 2);
    const Kit_Tooltip* six = Kit_Tooltip_Record(0);
    EXPECT_EQ(six->line_count, 5);
    EXPECT_STREQ(six->lines[4], "e");
    EXPECT_EQ(six->height, 5 * 12 + 6);
    const Kit_Tooltip* wrapped = Kit_Tooltip_Record(1);
    EXPECT_EQ(wrapped->line_count, 2);
    EXPECT_EQ(strlen(wrapped->lines[0]), 99u);
    EXPECT_EQ(strlen(wrapped->lines[1]), 51u);
    EXPECT_EQ(wrapped->x1, 50);
    // A disabled element gets no tooltip; a new page starts with none.
    Set_Kit_Last_Element(10, 10, 50, 30, 0);
    Add_Kit_Tooltip("aus", 0, 0);
    EXPECT_EQ(Kit_Tooltip_Count(), 2);
    Select_Kit_Area(area);
    EXPECT_EQ(Kit_Tooltip_Count(), 0);
}

TEST_F(KitHover, NothingIsKeptWhileNoAreaIsRegistered)
{
    Open_Area();
    Set_Kit_Last_Element(10, 10, 50, 30, 1);
    Add_Kit_Tooltip("Hilfe", 0, 0);
    EXPECT_EQ(Kit_Tooltip_Count(), 0);
    EXPECT_EQ(Add_Kit_Text_Button(area, 20, 20, 80, 0, 0, "OK", 5, nullptr, 1), nullptr);
    EXPECT_EQ(Kit_Rollover_Count(), 0);
}

// The element (100, 100)-(160, 120) of the area at (10, 10): alignment 3 ends
// the box at the element's centre x 140 on the screen, below = 0 puts its
// bottom 5 px above the element's top (screen y 110 - 5).
TEST_F(KitHover, TooltipAppearsOverTheElementAndGoes)
{
    Open_Registered("move 140 120\nmove 141 121\nmove 5 5\nmove 6 6\n");
    Set_Kit_Last_Element(100, 100, 160, 120, 1);
    Add_Kit_Tooltip("Hilfe\nzweite Zeile", 0, 3);
    const Kit_Tooltip* tip = Kit_Tooltip_Record(0);
    ASSERT_NE(tip, nullptr);
    uint32_t white = Pixel(300, 250);   // the area's background
    std::vector<uint32_t> before(QUBGfx_Pixels(), QUBGfx_Pixels() + NPIXEL_X * NPIXEL_Y);
    Get_Mouse_Event();
    EXPECT_FALSE(Kit_Tooltip_Shown());
    Get_Mouse_Event();
    ASSERT_TRUE(Kit_Tooltip_Shown());
    int right = 140, bottom = 105, top = bottom - tip->height, left = right - tip->width;
    EXPECT_EQ(Pixel(right, bottom - 3), (uint32_t)Grey());
    EXPECT_EQ(Pixel(left, bottom - 3), (uint32_t)Grey());
    EXPECT_EQ(Pixel(right - 3, top), (uint32_t)Grey());
    EXPECT_EQ(Pixel(right + 1, bottom - 3), white);
    EXPECT_EQ(Pixel(right - 3, bottom + 1), white);
    EXPECT_GT(Count(left + 1, top + 1, right - 1, bottom - 1, Grey()), 20);   // the text
    Get_Mouse_Event();
    EXPECT_TRUE(Kit_Tooltip_Shown());
    Get_Mouse_Event();
    EXPECT_FALSE(Kit_Tooltip_Shown());
    std::vector<uint32_t> after(QUBGfx_Pixels(), QUBGfx_Pixels() + NPIXEL_X * NPIXEL_Y);
    EXPECT_TRUE(before == after);
}

// Two adjacent rollover buttons: A (50, 50)-(80, 70) and B (80, 50)-(110, 70)
// of the area at (10, 10). The mouse goes into A, straight on into B, then
// out: A stays lit until the mouse has left both, then A's normal picture is
// drawn; B was never lit.
TEST_F(KitHover, RolloverStaysOnTheFirstButtonUntilTheMouseLeavesBoth)
{
    Open_Registered("move 75 70\nmove 76 70\nmove 105 70\nmove 106 70\nmove 5 5\nmove 6 6\n");
    std::string lit = Write("lit.bmp", Bmp24(31, 21, std::vector<uint32_t>(31 * 21, 0xFF0000)));
    std::string normal = Write("normal.bmp", Bmp24(31, 21, std::vector<uint32_t>(31 * 21, 0x0000FF)));
    uint32_t background = Pixel(300, 250);
    int key = Nearest_RGB_Color(0, 255, 0);
    int code = 0;
    Add_Kit_Rollover_Picture(area, 50, 50, 20, 30, 0, 0, normal.c_str(), nullptr, lit.c_str(), nullptr,
                             key, 1, &code, 1);
    Add_Kit_Rollover_Picture(area, 80, 50, 20, 30, 0, 0, normal.c_str(), nullptr, lit.c_str(), nullptr,
                             key, 2, &code, 1);
    ASSERT_EQ(Kit_Rollover_Count(), 2);
    int record = -1;
    Get_Mouse_Event();
    Get_Mouse_Event();
    ASSERT_TRUE(Kit_Rollover_Shown(&record));
    EXPECT_EQ(record, 0);
    EXPECT_EQ(Pixel(75, 70), 0xFF0000u);
    Get_Mouse_Event();
    Get_Mouse_Event();   // now over B
    ASSERT_TRUE(Kit_Rollover_Shown(&record));
    EXPECT_EQ(record, 0);
    EXPECT_EQ(Pixel(105, 70), background);
    Get_Mouse_Event();
    Get_Mouse_Event();   // out of both
    EXPECT_FALSE(Kit_Rollover_Shown(&record));
    EXPECT_EQ(Pixel(75, 70), 0x0000FFu);
    EXPECT_EQ(Pixel(105, 70), background);
}

TEST_F(KitHover, DisabledTextButtonHasTheInactivePictureAndNoHotArea)
{
    Open_Registered();
    int code = 0;
    const Kit_Rollover_Button* off = Add_Kit_Text_Button(area, 20, 40, 80, 0, 0, "Weiter", 5, &code, 0);
    ASSERT_NE(off, nullptr);
    EXPECT_STREQ(off->normal_picture, "TextButtonBgInaktive.bmp");
    EXPECT_STREQ(off->rollover_picture, "TextButtonBgInaktive_ro.bmp");
    EXPECT_EQ(off->label_style, 0);
    int bitmaps = 0, hot = 0, lines = 0;
    for (SVA_Item* item : Items()) {
        if (item->type == SVA_BITMAP) bitmaps += std::string(item->text) == "TextButtonBgInaktive.bmp";
        hot += item->type == SVA_HOT_AREA;
        lines += item->type == SVA_LINE;
    }
    EXPECT_EQ(bitmaps, 1);
    EXPECT_EQ(hot, 0);
    EXPECT_EQ(lines, 4);
    const Kit_Rollover_Button* on = Add_Kit_Text_Button(area, 20, 80, 80, 0, 0, "Weiter", 6, &code, 1);
    ASSERT_NE(on, nullptr);
    EXPECT_STREQ(on->rollover_picture, "TextButtonBg_ro.bmp");
    EXPECT_EQ(on->label_style, 0x10000);
    EXPECT_EQ(on->x1, 20 + 80 - 2);   // the record's box ends 2 px inside the outline
    hot = 0;
    for (SVA_Item* item : Items()) hot += item->type == SVA_HOT_AREA;
    EXPECT_EQ(hot, 1);
}

TEST_F(KitHover, ReadyMadeButtonsReturnTheirWidths)
{
    int on = 1, code = 0;
    Select_Kit_Area(-1);
    EXPECT_EQ(Add_Delete_All_Button(10, 10, "weg", 1, &code, &on), -1);
    Open_Area();
    int W = Kit_Label_Width("Lastkollektive importieren aus Datei ...", Kit_Text_Style());
    EXPECT_EQ(Add_ASCII_Import_Button(10, 40, nullptr, 2, &code, &on), W + 54);
    EXPECT_EQ(Add_Explorer_Button(10, 80, 3, &code, &on), 38);
    int buttons = 0;
    for (SVA_Item* item : Items()) buttons += item->type == SVA_BITMAP_BUTTON;
    EXPECT_EQ(buttons, 2);
}

// The shipped pictures of the kit's buttons are the ones
// kit_button_pictures.h draws; KX_UPDATE_GOLDEN=1 writes them anew.
TEST(KitButtonPictures, ShippedFilesAreTheDrawnPictures)
{
    const char* data = getenv("KX_TEST_DATA");
    const std::string shipped = std::string(data ? data : "tests/dlgkit/data") + "/../../../data/";
    for (const kit_button_pictures::Shipped& s : kit_button_pictures::Pictures())
        EXPECT_TRUE(kxtest::Shipped_Picture_Is(shipped + s.name, s.picture)) << s.name;
}

}  // namespace
