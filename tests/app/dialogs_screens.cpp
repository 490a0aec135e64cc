// Screenshots of the frame's dialogs drawn headless: end_dialog.png,
// question_box.png, print_control.png, remarks.png (the "Vorbemerkungen" of
// the print control, with its shipped buttons) and error_table.png, copied into
// $KX_SCREENS_DIR when it is set. The print-control dialog is compared with
// its reference picture (tests/app/data/print_control.png; KX_UPDATE_GOLDEN=1
// writes it anew).
#include "app/apptext.h"
#include "app/pagewidgets.h"
#include "app/printdlg.h"
#include "lib/comppath.h"
#include "lib/sva_area.h"
#include "lib/sva_items.h"
#include "lib/usercomment.h"
#include "tests/platform/gfx_fixture.h"

#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Each test calls Screen first, then the dialog, then Keep: the input script has to be waiting
// before the dialog call, which gives the test no chance to act until it returns.
class DialogScreens : public GfxTest {
protected:
    // The script takes the shot while the dialog is open and then sends Esc, which ends it. The
    // environment and the empty settings file are set up before Start.
    void Screen(const char* size, const char* shot)
    {
        setenv("QUB_SCREEN", size, 1);
        setenv("DATA", (std::string(KX_SOURCE_DIR) + "/data").c_str(), 1);
        Write("settings.txt", "");
        // The pointer rests outside the dialogs, so that no tooltip covers them.
        Start(std::string("move 2 2\nwait 100\nscreenshot ") + shot + "\nkey Esc\n");
        Init_Prop_Sheets();
        Reset_Page_Widgets();
    }
    // Undoes Screen in reverse, the fixture's own teardown last.
    void TearDown() override
    {
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        GfxTest::TearDown();
    }
    // The shot taken, copied to KX_SCREENS_DIR when set.
    std::string Keep(const char* name)
    {
        std::string shot = dir + "/" + name;
        // A missing shot is a non-fatal failure, since a function returning a string cannot use
        // ASSERT; the path is returned regardless.
        EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
        const char* screens = getenv("KX_SCREENS_DIR");
        // An empty KX_SCREENS_DIR counts as unset.
        if (screens && screens[0]) {
            std::error_code error;
            // With the error code passed in, a failed copy becomes a test failure instead of an
            // exception.
            std::filesystem::copy_file(shot, std::string(screens) + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing, error);
            EXPECT_FALSE(error) << error.message();
        }
        return shot;
    }
};

TEST_F(DialogScreens, EndDialog)
{
    Screen("800x600", "end_dialog.png");
    // The script's Esc arrives here as the cancel answer.
    EXPECT_EQ(End_Of_Editing_Dialog(), END_DIALOG_CANCEL);
    Keep("end_dialog.png");
}

// Moves *y down 22 between lines but not after the last: from 100 the lines stand at 100, 122 and
// 144, and *y returns as 144.
void Question_Lines(int area, int x, int* y, void*)
{
    const int brown = Nearest_RGB_Color(128, 64, 0);
    Add_Text_to_SVA(area, x, *y, "Es sind mehr als 10 Lastkollektive zu berechnen.", 0x1000, brown, 0);
    *y += 22;
    Add_Text_to_SVA(area, x, *y, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?", 0x11000, brown, 0);
    *y += 22;
    Add_Text_to_SVA(area, x, *y, "Wenn nicht, brechen Sie hier bitte ab.", 0x1000, brown, 0);
}

TEST_F(DialogScreens, QuestionBox)
{
    Screen("800x600", "question_box.png");
    EXPECT_FALSE(Question_Box(QUESTION_ASK_OK, 390, 115, nullptr, nullptr, Question_Lines));
    Keep("question_box.png");
}

TEST_F(DialogScreens, PrintControl)
{
    Screen("1024x768", "print_control.png");
    Print_Control_Record record{};
    Print_Control_Defaults(&record);
    record.remarks = strdup("Vorbemerkung zur Position\nzweite Zeile\n");
    record.tolerance = 2.5;
    Print_Control_Dialog(&record);
    Print_Control_Free(&record);
    Expect_Shot_Is_Reference(Keep("print_control.png"), "print_control.png");
}

TEST_F(DialogScreens, Remarks)
{
    Screen("1024x768", "remarks.png");
    char* text = strdup("Vorbemerkung zur Position\n");
    // The returned pointer replaces the one passed in, and only that one is freed.
    text = Edit_User_Comment(text, "Vorbemerkungen");
    free(text);
    Keep("remarks.png");
}

TEST_F(DialogScreens, ErrorTable)
{
    Screen("800x600", "error_table.png");
    Set_Component_Path((dir + "/POS").c_str());
    FILE* table = Open_Error_Table("_ERR.VAV");
    // Fatal, because the calls below write through this pointer.
    ASSERT_NE(table, nullptr);
    Add_Error_Line(table, 101, "Lesefehler in der Positionsdatei");
    Add_Error_Line(table, 103, "Lastkollektiv 3: Datenfehler");
    Show_Error_Table(table);
    // The table stays open while it is shown; closing it is left to the test.
    fclose(table);
    Keep("error_table.png");
}

}   // namespace
