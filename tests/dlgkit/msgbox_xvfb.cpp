// The message channel's box route in the SDL window (run under a virtual X
// server of scripts/xvfb-test.sh): a collected list shown in the message box and a
// message routed in mode 0 each open a box that the script photographs and
// closes with Enter; the screen below comes back.
#include "dlgkit/msgbox.h"

#include "lib/message_channel.h"
#include "tests/platform/gfx_fixture.h"

#include <vector>

namespace {

class MessageBoxXvfb : public GfxWindowTest {
protected:
    void TearDown() override
    {
        for (int i = 0; i < MESSAGE_LISTS; i++) Close_Message_List(i);
        Set_Message_Mode(0);
        GfxTest::TearDown();
    }

    // Pixels of the sheet colour (212, 208, 200) and of black text in the shot.
    static void Count_Box(const Png& png, int* sheet, int* black)
    {
        *sheet = *black = 0;
        for (uint32_t p : png.pixels) {
            *sheet += p == 0xD4D0C8;
            *black += p == 0x000000;
        }
    }
};

TEST_F(MessageBoxXvfb, ListAndModeZeroMessageOpenTheBoxInTheWindow)
{
    Start("screenshot list.png\nkey Enter\nscreenshot message.png\nkey Enter\n");
    ASSERT_NE(QUBFrameHandle(), nullptr) << "the window did not open";
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFlsh();
    std::vector<uint32_t> before(QUBGfx_Pixels(), QUBGfx_Pixels() + NPIXEL_X * NPIXEL_Y);

    Messages_On();
    int list = Open_Message_List();
    ASSERT_GE(list, 0);
    Collect_Message("^bHINWEIS: Nachweis mit 95 %% Ausnutzung.");
    Collect_Message("Zweite Zeile");
    Show_Message_List_In_Box(list);
    Set_Message_Mode(0);
    Warning_Message("Grenzwert %d überschritten", 3);

    std::vector<uint32_t> after(QUBGfx_Pixels(), QUBGfx_Pixels() + NPIXEL_X * NPIXEL_Y);
    EXPECT_TRUE(before == after);   // each box put the screen back
    for (const char* shot : {"list.png", "message.png"}) {
        Png png;
        ASSERT_TRUE(Read_Png(dir + "/" + shot, png)) << shot;
        int sheet = 0, black = 0;
        Count_Box(png, &sheet, &black);
        EXPECT_GT(sheet, 2000) << shot;   // the box's face
        EXPECT_GT(black, 50) << shot;     // its lines of text
    }
}

}  // namespace
