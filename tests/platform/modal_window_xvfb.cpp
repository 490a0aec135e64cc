// The layer's modal loops in the SDL window (run under a virtual X server by
// scripts/xvfb-test.sh): the event script drives the menu, the line editor, the special
// characters, the file-name dialog and the pointer's shapes as headless, and
// the open menu is the same picture as the headless reference.
#include "tests/platform/gfx_fixture.h"

namespace {

class ModalWindowXvfb : public GfxTest {
protected:
    void SetUp() override
    {
        GfxTest::SetUp();
        setenv("QUB_BACKEND", "sdl", 1);
    }
};

static const QUB_Menu_Entry ENTRIES[] = {
    {"Spalte sortieren", 1, nullptr, " ", 0, nullptr},
    {nullptr, 0, nullptr, nullptr, 0, nullptr},
    {"Spalte belegen", 0, nullptr, " ", 0, nullptr},
    {"Drucken", 1, nullptr, " ", 0, nullptr},
};

TEST_F(ModalWindowXvfb, ModalLoopsAnswerTheScriptInTheWindow)
{
    if (!getenv("DISPLAY")) GTEST_SKIP() << "needs DISPLAY (ctest runs it on a virtual X server)";
    // The reference menu has a submenu mark on its first entry.
    static const QUB_Menu_Entry SUB[] = {{"aufsteigend", 1, nullptr, " ", 0, nullptr}};
    static const QUB_Menu SUB_MENU = {1, 11, {0, 0, 0}, SUB};
    QUB_Menu_Entry entries[4] = {ENTRIES[0], ENTRIES[1], ENTRIES[2], ENTRIES[3]};
    entries[0].submenu = &SUB_MENU;
    QUB_Menu menu = {4, 16, {0, 0, 0}, entries};
    Start("key Down\nscreenshot menu.png\nkey Esc\n"
          "key End\nkey Enter\n"
          "key Backspace\nkey Backspace\nkey Backspace\ntype 2,5\nkey Enter\n"
          "key Right\nkey Enter\n"
          "key Esc\n");
    pxFgc(Nearest_RGB_Color(0, 200, 0));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    msStCu(20, 20);
    EXPECT_EQ(Menue_Manager(&menu), 0);
    Png shot, reference;
    ASSERT_TRUE(Read_Png(dir + "/menu.png", shot));
    const char* data = getenv("KX_TEST_DATA");
    ASSERT_TRUE(Read_Png(std::string(data ? data : "tests/platform/data") + "/menu_open.png", reference));
    EXPECT_TRUE(shot.pixels == reference.pixels) << "the window's framebuffer is the headless one";
    msStCu(20, 20);
    EXPECT_EQ(Menue_Manager(&menu), 4);
    double value = 1.0;
    EXPECT_EQ(Short_Edit_Float(20, 40, "%4.1f", &value), 13);
    EXPECT_EQ(value, 2.5);
    msStCu(NPIXEL_X - 1, NPIXEL_Y - 1);   // off the grid: no cell highlighted
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(10, 10), 0x84);
    char name[261] = "";
    EXPECT_EQ(QUBGetFileName(QUB_FILE_MUST_EXIST, "Datei", dir.c_str(), "*.*", name, sizeof name), 0);

    setMouseCursor(QUB_CURSOR_HAND);
    EXPECT_EQ(QUBMouse_Shown_Cursor(), QUB_CURSOR_HAND);
    SetCrossCursorRectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    SetCrossCursorActivity(1);
    EXPECT_EQ(QUBMouse_Shown_Cursor(), QUB_CURSOR_CROSS);
    SetCrossCursorActivity(0);
    setMouseCursor(QUB_CURSOR_ARROW);
}

}  // namespace
