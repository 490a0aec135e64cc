// The window's close request while a modal loop of the layer runs over a
// dialog whose sheet takes it (the sheet has a break code): the line editor,
// the pull-down menu, the special characters and the file dialog each end at
// the request, and the dialog's sheet then answers its break code, so that
// the dialog asks as it asks at its close button. Before, each loop went on
// with the keys behind the request (a field took them as typed text) and the
// window did nothing until the loop ended by itself.
#include "tests/platform/gfx_fixture.h"

#include <functional>

namespace {

enum { CODE_BREAK = 2 };

// Keys behind the request: each loop would act on them if it went on.
const char* const AFTER = "type zz\nkey Enter\n";

struct Loop_Case {
    const char* what;
    const char* before;   // script lines that come before the close request
    std::function<int()> run;
    int answer;           // the loop's answer when it ends at the request
};

class GfxCloseInLoops : public GfxTest {
protected:
    // A dialog sheet with a break code, edited once (its first edit installs
    // the hook that takes the close request), then the script's loop.
    void Start_Dialog(const std::string& loop_script)
    {
        Start("key Esc\n" + loop_script);
        Init_Prop_Sheets();
        ASSERT_EQ(Define_Prop_Sheet(10, 10, 180, 130, 1, 1, "Dialog", 10, 1), 1);
        Set_Windows_Break_Button(CODE_BREAK);
        Activate_Prop_Sheet();
        ASSERT_EQ(Edit_Prop_Sheet(), CODE_BREAK);   // Esc: the first edit
    }

    void End_Dialog()
    {
        Undefine_Prop_Sheet();
        Exit_Prop_Sheets();
    }
};

TEST_F(GfxCloseInLoops, CloseRequestEndsTheLoopAndReachesTheDialog)
{
    char text[32] = "alt", name[256];
    double number = 1.25;
    static const QUB_Menu_Entry ENTRIES[] = {{"Eins", 1, nullptr, " ", 0, nullptr},
                                             {"Zwei", 1, nullptr, " ", 0, nullptr}};
    static const QUB_Menu MENU = {2, 4, {0, 0, 0}, ENTRIES};
    const Loop_Case cases[] = {
        {"text field", "type abc\n", [&] { return Short_Edit_Text(20, 40, text, 10, 0); }, 0},
        {"number field", "key End\ntype 5\n", [&] { return Short_Edit_Float(20, 40, "%5.2f", &number); }, 0},
        {"menu", "key Down\n", [&] { return Menue_Manager(&MENU); }, 0},
        {"special characters", "key Right\n", [&] { return Get_UserSelected_SpecialCharacter(20, 20); }, -1},
        {"file dialog", "key Down\nkey Down\n",
         [&] { return QUBGetFileName(4105, "Datei", dir.c_str(), "*.dat", name, sizeof name); }, 0},
    };
    ASSERT_TRUE(!Write("a.dat", "1\n").empty());
    for (const Loop_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start_Dialog(std::string(c.before) + "close\n" + AFTER);
        EXPECT_EQ(c.run(), c.answer);
        EXPECT_EQ(QUBSheet_Close_Pending(), 1);
        EXPECT_EQ(Edit_Prop_Sheet(), CODE_BREAK) << "the dialog hears the close request";
        End_Dialog();
        Exit_Grafik_Mode();
    }
    // what was typed before the request is kept (the dialog's question keeps
    // it on its default answer); the keys behind it were not taken as typing
    EXPECT_STREQ(text, "altabc");
    EXPECT_DOUBLE_EQ(number, 1.255);
}

}  // namespace
