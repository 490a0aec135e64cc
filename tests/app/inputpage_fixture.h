// inputpage_fixture.h - the cross-section page on the headless screen, run as
// the main loop runs it: the page drawn into a view area of a sheet, the
// sheet edited, a click handed to the area, and after a change the page drawn
// once more, the pending export or import run and the page refreshed. A
// script of clicks is written from where the items stand on the page drawn
// from the present state (the event script is read when the graphics mode
// starts, so each script runs in a graphics mode of its own).
#ifndef KX_TESTS_APP_INPUTPAGE_FIXTURE_H
#define KX_TESTS_APP_INPUTPAGE_FIXTURE_H

#include "app/inputpage.h"
#include "app_fixture.h"
#include "lib/sva_area.h"
#include "lib/sva_events.h"
#include "lib/sva_list.h"
#include "pictures/scrcolor.h"
#include "platform/qeltwin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace kxapp {

class InputPageTest : public AppTest {
protected:
    enum { CODE_ESCAPE = 100, CODE_BREAK = 2, CODE_END = 3, END_STRIP = 20 };
    // A screen as tall as the whole page, so that no item lies below the view.
    static constexpr const char* SCREEN = "1024x1150";
    int area = -1;
    bool open = false;

    void SetUp() override
    {
        AppTest::SetUp();
        setenv("QUB_BACKEND", "headless", 1);
        setenv("QUB_SCREEN", SCREEN, 1);
        setenv("QUB_SETTINGS", Path("settings.txt").c_str(), 1);
        unsetenv("QUB_EVENT_SCRIPT");
        unsetenv("QUB_IDLE_LIMIT");
        Reset_Input_Page_State();
        Position_Set_Defaults(position);
    }

    void TearDown() override
    {
        Close();
        Reset_Input_Page_State();
        unsetenv("QUB_EVENT_SCRIPT");
        unsetenv("QUB_SETTINGS");
        AppTest::TearDown();
    }

    // The graphics mode with the script (empty: none), the sheet and its area.
    void Open(const std::string& script = "")
    {
        if (!script.empty()) {
            ASSERT_TRUE(kxtest::Write_File(Path("events.txt"), script));
            setenv("QUB_EVENT_SCRIPT", Path("events.txt").c_str(), 1);
        } else {
            unsetenv("QUB_EVENT_SCRIPT");
        }
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        open = true;
        Init_Screen_Colors();
        Init_Prop_Sheets();
        ASSERT_EQ(Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 40, 1), 1);
        Set_Windows_Break_Button(CODE_BREAK);
        // A close request (the idle limit of a script that ran dry) ends the
        // edit, not the test's process.
        QUBSetCloseFct(Keep_Running);
        area = Define_Scrollable_View_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1 - END_STRIP, 0, 1);
        ASSERT_GE(area, 0);
        const int escape = Add_Escape_Area_to_PS(0, 0, NPIXEL_X - 18, NPIXEL_Y - 1 - END_STRIP, 1, CODE_ESCAPE);
        Set_Escape_Area_to_MouseMoveEvent(escape, 1);
        // The strip below the page ends the page's loop when clicked.
        Add_Escape_Area_to_PS(0, NPIXEL_Y - END_STRIP, NPIXEL_X - 1, NPIXEL_Y - 1, 1, CODE_END);
        Draw();
        Activate_Prop_Sheet();
    }

    static int Keep_Running(void) { return 0; }

    void Close()
    {
        if (!open) return;
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        open = false;
    }

    void Draw()
    {
        Clear_Scrollable_View_Area(area);
        Draw_Input_Page(area, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Activate_Scrollable_View_Area(area);
    }

    // The main loop's part for this page, until the script closes the window.
    void Loop()
    {
        for (;;) {
            Draw();
            const int code = Edit_Prop_Sheet();
            if (code != CODE_ESCAPE) return;
            if (!Edit_Scrollable_View_Area(area)) continue;
            Draw();
            Run_Pending_Export_Import();
            Refresh_Input_Page(position);
        }
    }

    // Writes the script from the page as the present state draws it, then
    // runs it on the page in a graphics mode of its own.
    template <typename Script_Writer>
    void Act(Script_Writer write)
    {
        Open();
        const std::string end = std::to_string(NPIXEL_X / 2) + " " + std::to_string(NPIXEL_Y - END_STRIP / 2);
        const std::string script = write() + "move " + end + "\nclick " + end + "\n";
        Close();
        Open(script);
        Loop();
        Close();
    }

    // The first item of the type whose text (CP850) is the one given; null
    // when the page has none.
    const SVA_Item* Item(int type, const char* text) const
    {
        const Scrollable_View_Area* a = SVA_Area_Record(area);
        for (const SVA_Item* item = a ? a->first_item : nullptr; item; item = item->next)
            if (item->type == type && item->text && strcmp(item->text, text) == 0) return item;
        return nullptr;
    }
    // The item of the type that edits the variable given.
    const SVA_Item* Item_On(int type, const void* variable) const
    {
        const Scrollable_View_Area* a = SVA_Area_Record(area);
        for (const SVA_Item* item = a ? a->first_item : nullptr; item; item = item->next) {
            if (item->type != type) continue;
            if (item->value == variable || item->number == variable) return item;
            if (type == SVA_STRING_FIELD && (const void*)item->text == variable) return item;
        }
        return nullptr;
    }
    bool Has_Text(const char* text) const { return Item(SVA_TEXT, text) != nullptr; }
    static bool Enabled(const SVA_Item* item) { return item && item->enabled && *item->enabled != 0; }

    // Screen point of a content point (the view has its origin on the screen's).
    std::string Point(int x, int y) const
    {
        const Scrollable_View_Area* a = SVA_Area_Record(area);
        return std::to_string(a->view_x0 + x - a->scroll_x) + " " + std::to_string(a->view_y0 + y - a->scroll_y);
    }
    std::string Click_At(int x, int y) const
    {
        const std::string at = Point(x, y);
        return "move " + at + "\nclick " + at + "\n";
    }
    // A click on the box of a check box or radio button (left of its label).
    std::string Click(const SVA_Item* item) const
    {
        EXPECT_NE(item, nullptr);
        return item ? Click_At(item->x0 - 12, item->y0 - 4) : "";
    }
    // A click that opens a field or list, and a move after it, so that the
    // keys that follow are not taken as keys pending before it opened.
    std::string Open_Field(const SVA_Item* field) const
    {
        const std::string at = Point(field->x0 + 3, field->y0 - 4);
        return "move " + at + "\nclick " + at + "\nmove " + at + "\n";
    }
    // The entry of a choice list whose text is the one given: the keys that
    // move its popup there from the current entry and choose it.
    std::string Choose(const SVA_Item* list, const char* entry) const
    {
        EXPECT_NE(list, nullptr);
        if (!list) return "";
        int target = -1;
        for (int i = 0; i < list->extra; i++)
            if (list->entries[i].text && strcmp(list->entries[i].text, entry) == 0) target = i;
        EXPECT_GE(target, 0) << entry;
        std::string keys = Open_Field(list);
        for (int i = *list->value; i < target; i++) keys += "key Down\n";
        for (int i = target; i < *list->value; i++) keys += "key Up\n";
        return keys + "key Enter\n";
    }
    // The field's text replaced by the one typed; a click on an empty spot
    // of the page stores it.
    std::string Type_Into(const SVA_Item* field, const std::string& text) const
    {
        EXPECT_NE(field, nullptr);
        if (!field) return "";
        std::string s = Open_Field(field) + "key End\n";
        for (int i = 0; i < 40; i++) s += "key Backspace\n";
        return s + "type " + text + "\n" + Click_At(2, NPIXEL_Y - END_STRIP - 4);
    }
};

}  // namespace kxapp

#endif
