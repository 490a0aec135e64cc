// scrcolor_test.cpp - the screen colour scheme and the ring of field-enable slots.
#include "pictures/scrcolor.h"

#include "tests/pictures/window_fixture.h"

using namespace window_test;

namespace {

TEST(FieldEnableSlots, RingStartsAtSlotZeroAfterAResetAndWrapsAfter1000)
{
    Reset_Field_Enable_Slots();
    int* first = Next_Field_Enable_Slot(1);
    EXPECT_EQ(*first, 1);
    int* second = Next_Field_Enable_Slot(0);
    EXPECT_EQ(second, first + 1);
    // Two slots are already taken, so counting from 2 hands out the remaining 998 of the 1000 and
    // leaves the ring exactly full; another start value would shift the wrap and break the pointer
    // comparison below.
    for (int i = 2; i < FIELD_ENABLE_SLOTS; i++) Next_Field_Enable_Slot(1);
    int* wrapped = Next_Field_Enable_Slot(0);   // the 1001st field after the reset
    EXPECT_EQ(wrapped, first);
    EXPECT_EQ(*first, 0);
    Reset_Field_Enable_Slots();
    EXPECT_EQ(*second, 0);   // the reset empties every slot
    // Without the reset the next slot would be the one after first, so getting first back shows
    // that the ring position was rewound too.
    EXPECT_EQ(Next_Field_Enable_Slot(1), first);
}

class ScreenScheme : public WindowPictureTest {};

TEST_F(ScreenScheme, ColoursOfTheWindowPicturesAndTheEnvironment)
{
    Open(64, 64);
    const Screen_Color_Scheme& s = Screen_Colors;
    // Rgb packs red into the highest byte, so 213, 213, 255 reads as D5, D5, FF.
    EXPECT_EQ(Rgb(s.colour[SCREEN_SECTION_FILL]), 0xD5D5FFu);   // 213, 213, 255
    EXPECT_EQ(Rgb(s.colour[SCREEN_AXES]), 0x008000u);           // 0, 128, 0
    EXPECT_EQ(Rgb(s.colour[SCREEN_GREY]), 0x828282u);           // 130, 130, 130
    EXPECT_EQ(Rgb(s.colour[SCREEN_BLACK]), 0x000000u);
    EXPECT_EQ(s.colour[SCREEN_BACKGROUND], GetQUBColor(-21));
    EXPECT_EQ(s.colour[18], GetQUBColor(-1));
    EXPECT_EQ(s.colour[19], s.colour[27]);   // the same RGB 128, 64, 0
    EXPECT_EQ(s.disabled, 0);
    EXPECT_EQ(s.enabled, 1);
    EXPECT_EQ(s.text_style[2], 0x11000);
    // s is a reference, so the new background shows through it without fetching the scheme again.
    Set_Screen_Background_Color(s.colour[30]);
    EXPECT_EQ(s.colour[SCREEN_BACKGROUND], s.colour[30]);
}

}   // namespace
