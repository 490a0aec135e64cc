// profpage_fixture.h - the position's directories of AppTest with a headless
// 640 x 480 screen: one property sheet at the origin and one form area over
// the whole screen, the screen colours and the enable ring of the pages, and
// a page loop that rebuilds the area after every event of an event script,
// as the page handler does. Items are found in the display list by what they
// point to, so that a script clicks where the block put them.
#ifndef KX_TESTS_APP_PROFPAGE_FIXTURE_H
#define KX_TESTS_APP_PROFPAGE_FIXTURE_H

#include "app/matpage.h"
#include "app/pagewidgets.h"
#include "app/profpage.h"
#include "lib/sva_area.h"
#include "lib/sva_events.h"
#include "lib/sva_items.h"
#include "pictures/scrcolor.h"
#include "platform/qub_script.h"
#include "platform/qub_sheet.h"
#include "platform/qub_sheet_edit.h"
#include "platform/qub_window.h"
#include "profile/proflib.h"
#include "profile/profmanager.h"
#include "tests/app/app_fixture.h"
#include "tests/platform/gfx_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace kxpage {

class PageTest : public kxapp::AppTest {
protected:
    static const int CODE_AREA = 50;   // the sheet's code of the page's escape area
    int area = -1;
    std::function<void()> build;

    void SetUp() override
    {
        AppTest::SetUp();
        setenv("QUB_BACKEND", "headless", 1);
        setenv("QUB_SCREEN", "640x480", 1);
        setenv("QUB_SCREENSHOT_DIR", dir.c_str(), 1);
        ASSERT_TRUE(kxtest::Write_File(Path("settings.txt"), ""));
        setenv("QUB_SETTINGS", Path("settings.txt").c_str(), 1);
        unsetenv("QUB_EVENT_SCRIPT");
        unsetenv("QUB_IDLE_LIMIT");
        unsetenv("QUB_FONT");
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_Prop_Sheets();
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        ASSERT_EQ(Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "", 40, 1), 1);
        Init_Screen_Colors();
        area = Define_Scrollable_View_Area(0, 0, 639, 479, 0, 0);
        ASSERT_EQ(area, 0);
        // as every page: an escape area over the view that reports moves, so
        // that the sheet hands the area its presses, moves and the keys typed
        // over it, and takes the keys the area leaves
        const int escape = Add_Escape_Area_to_PS(0, 0, 639, 479, 1, CODE_AREA);
        Set_Escape_Area_to_MouseMoveEvent(escape, 1);
        Activate_Prop_Sheet();
        Set_SVA_Background_Color(area, WHITE_CI);
        Set_Screen_Background_Color(WHITE_CI);
        Reset_Page_Widgets();
        Profile_Input_Page_Reset();
        Profile_Manager_Reset();
        Profile_Library_Reset();
    }

    void TearDown() override
    {
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Profile_Input_Page_Reset();
        Profile_Manager_Reset();
        Profile_Library_Reset();
        for (const char* v : {"QUB_SCREEN", "QUB_SCREENSHOT_DIR", "QUB_SETTINGS"}) unsetenv(v);
        AppTest::TearDown();
    }

    // The page drawn anew from the records, as after every event.
    void Draw()
    {
        Clear_Scrollable_View_Area(area);
        Reset_Field_Enable_Slots();
        build();
        Activate_Scrollable_View_Area(area);
    }

    // Runs the script as the page handler does: the sheet waits for the
    // event, the area handles what the sheet hands it, then the page is drawn
    // again, until the script is used up. A key left after the last field
    // (no short key of the area) goes to the sheet, as in the window.
    void Run(const std::string& script)
    {
        ASSERT_TRUE(kxtest::Write_File(Path("events.txt"), script));
        ASSERT_EQ(QUBGfx_Script_Load(Path("events.txt").c_str()), 1);
        Draw();
        for (int guard = 0; QUBGfx_Script_Remaining() > 0 && guard < 400; guard++) {
            if (Edit_Prop_Sheet() == CODE_AREA) Edit_Scrollable_View_Area(area);
            Draw();
        }
    }

    static SVA_Item* First() { return SVA_Area_Record(0)->first_item; }

    // The item of the type that points to the value (number fields: number).
    static SVA_Item* Item_On(int type, const void* value, int own_value = -1)
    {
        for (SVA_Item* i = First(); i; i = i->next) {
            if (i->type != type) continue;
            const void* target = type == SVA_FLOAT_FIELD ? (const void*)i->number
                                 : type == SVA_STRING_FIELD ? (const void*)i->text
                                                            : (const void*)i->value;
            if (target == value && (own_value < 0 || i->aux == own_value)) return i;
        }
        return nullptr;
    }

    static SVA_Item* Text_Item(const std::string& text)
    {
        for (SVA_Item* i = First(); i; i = i->next)
            if ((i->type == SVA_TEXT || i->type == SVA_RADIO_BUTTON || i->type == SVA_CHECK_BOX) &&
                i->text && text == i->text)
                return i;
        return nullptr;
    }

    static int Count_Items(int type)
    {
        int n = 0;
        for (SVA_Item* i = First(); i; i = i->next) n += i->type == type;
        return n;
    }

    static bool Enabled(const SVA_Item* i) { return i && i->enabled && *i->enabled; }

    // Script lines that open the field at content (x, y) and type the text
    // over its old contents, then Enter.
    static std::string Type_Into(const SVA_Item* field, const std::string& text, int width = 8)
    {
        if (!field) return "";
        const int x = field->x0 + 2, y = field->y0 - 2;
        std::string s = "click " + std::to_string(x) + " " + std::to_string(y) + "\nmove " +
                        std::to_string(x) + " " + std::to_string(y) + "\nkey End\n";
        for (int k = 0; k < width; k++) s += "key Backspace\n";
        return s + "type " + text + "\nkey Enter\n";
    }

    // A click on a radio button or check box: the box left of its label.
    static std::string Click_Box(const SVA_Item* item)
    {
        if (!item) return "";
        const int x = item->x0 - 8, y = item->y0 - 4;
        return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }

    static uint32_t Pixel(int x, int y)
    {
        const uint32_t* pixels = QUBGfx_Pixels();
        if (!pixels || x < 0 || y < 0 || x >= NPIXEL_X || y >= NPIXEL_Y) return 0xFF000000;
        return pixels[(size_t)y * NPIXEL_X + x] & 0xFFFFFF;
    }

    // Pixels of the colour in the box (edges included).
    static int Count(int x0, int y0, int x1, int y1, uint32_t rgb)
    {
        int n = 0;
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) n += Pixel(x, y) == rgb;
        return n;
    }

    // The colour index as the screen shows it, for comparing with a scheme colour.
    static uint32_t Rgb(int colour)
    {
        int r = 0, g = 0, b = 0;
        pxQCR(colour, &r, &g, &b);
        return (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b;
    }
};

}  // namespace kxpage

#endif
