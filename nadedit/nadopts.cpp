// nadopts.cpp - the display options of the annex editor.
#include "nadedit/nadopts.h"

#include <cstdio>

#include "lib/sva_area.h"
#include "lib/sva_events.h"
#include "lib/sva_items.h"
#include "nad/nadapp.h"
#include "platform/qub_message.h"
#include "platform/qub_screen.h"
#include "platform/qub_sheet.h"
#include "platform/qub_sheet_edit.h"

// Runs a modal sheet whose buttons write straight into the shared selection state, and on "ok"
// derives the code bits, application number and show-all flag from the two radio choices. A
// snapshot taken before the first write is put back on any other way out. The statics carry the
// sheet's centre and two looked-up colours from one run to the next, until a reset.
enum { CODE_LIST = 1, CODE_BUTTONS = 2, CODE_CLOSE = 9 };
enum { RESULT_CANCEL = 1, RESULT_OK = 2 };

static int s_placed;
// Where the sheet last stood, drags included; the height may differ next time, so the centre is
// kept and not a corner.
static int s_centre_x, s_centre_y;
static int s_text_grey;
static int s_button_key;

// What the sheet may change: a cancel puts all of it back, the radio choices
// (optimise flag and current entry) as well as the derived code bits,
// application number and show-all flag, so that a cancelled sheet leaves the
// next page build exactly as the last one.
struct Selection_Snapshot {
    int current, optimise, app_number, code_set, show_all;
};

static Selection_Snapshot _Take(const NAD_App_Selection* s)
{
    return Selection_Snapshot{s->current, s->optimise, s->app_number, s->code_set, s->show_all};
}

static void _Restore(NAD_App_Selection* s, const Selection_Snapshot& k)
{
    s->current = k.current;
    s->optimise = k.optimise;
    s->app_number = k.app_number;
    s->code_set = k.code_set;
    s->show_all = k.show_all;
}

// The entry buttons take the optimise flag itself as their enable flag, so an application can be
// picked only while "Darstellung optimieren für" (1) is chosen. With no entries the flag goes back
// to 0, as there is nothing to optimise for.
static void _Fill_List(int area, NAD_App_Selection* s)
{
    Add_Radio_Button_to_SVA(area, 30, 20, "alle Regeln darstellen", 0x41003, BLACK_CI, 0, &s->optimise,
                            &s->enabled);
    Add_Radio_Button_to_SVA(area, 30, 38, "Darstellung optimieren für", 0x41003, BLACK_CI, 1, &s->optimise,
                            &s->enabled);
    for (int i = 0; i < s->count; i++) {
        const NAD_App_Entry* e = &s->entries[i];
        int y = 58 + 18 * i;
        Add_Radio_Button_to_SVA(area, 50, y, e->name ? e->name : "", 0x11000, BLACK_CI, i, &s->current,
                                &s->optimise);
        char text[300];
        snprintf(text, sizeof text, "(%s)", e->group ? e->group : "");
        Add_Text_to_SVA(area, 120, y, text, 0x41003, s_text_grey, 0);
    }
    if (s->count == 0) s->optimise = 0;
}

int NAD_Display_Options(void)
{
    NAD_App_Selection* s = NAD_App_Get_Selection();
    const Selection_Snapshot before = _Take(s);
    s->enabled = 1;
    if (!s_placed) {
        s_placed = 1;
        s_centre_x = NPIXEL_X / 2;
        s_centre_y = NPIXEL_Y / 2;
        s_text_grey = Nearest_RGB_Color(150, 150, 150);
        s_button_key = Nearest_RGB_Color(255, 251, 240);
    }
    int n = s->count;
    // Each entry needs 18 pixels on top of 130 for the rest, so five entries give 220. A height
    // that is not below the screen height less 59 becomes the full screen height.
    int h = 18 * n + 130 < NPIXEL_Y - 59 ? 18 * n + 130 : NPIXEL_Y;
    int left = s_centre_x - 160, right = s_centre_x + 159;
    int top = s_centre_y - h / 2, bottom = top + h - 1;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    // The frame check gets the edges by address and may move them, so the centre is taken again
    // from the left and top edges.
    s_centre_x = left + 160;
    s_centre_y = top + h / 2;

    Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Darstellungsoptionen", 12, 1);
    int list_escape = Add_Escape_Area_to_PS(left + 10, top + 39, right - 30, bottom - 35, 1, CODE_LIST);
    Set_Escape_Area_to_MouseMoveEvent(list_escape, 1);
    int list = Define_Scrollable_View_Area(left + 10, top + 39, right - 10, bottom - 35, 0, 1);
    int button_escape = Add_Escape_Area_to_PS(left + 10, bottom - 29, right - 30, bottom - 5, 1, CODE_BUTTONS);
    Set_Escape_Area_to_MouseMoveEvent(button_escape, 1);
    int buttons = Define_Scrollable_View_Area(left + 10, bottom - 28, right - 25, bottom - 7, 0, 0);
    Set_SVA_Frameflag(buttons, 0);
    Set_Windows_Break_Button(CODE_CLOSE);
    Activate_Prop_Sheet();
    int dx0 = 0, dy0 = 0;
    Prop_Sheet_Displacement(&dx0, &dy0);

    _Fill_List(list, s);
    Activate_Scrollable_View_Area(list);
    int result = 0;
    Add_Bitmap_Button_to_SVA(buttons, 240, 1, 20, 20, "NAD\\Buttons.bmp", 435, s_button_key, 0,
                             "abbrechen", RESULT_CANCEL, &result, &s->enabled);
    Add_Bitmap_Button_to_SVA(buttons, 262, 1, 20, 21, "NAD\\Buttons.bmp", 458, s_button_key, 0, "ok",
                             RESULT_OK, &result, &s->enabled);
    Activate_Scrollable_View_Area(buttons);

    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == CODE_LIST) {
            Edit_Scrollable_View_Area(list);
        } else if (code == CODE_BUTTONS) {
            Edit_Scrollable_View_Area(buttons);
            // The buttons write RESULT_CANCEL or RESULT_OK into result; while it is 0 neither was
            // pressed and the sheet stays up.
            if (result != 0) break;
        } else if (code == CODE_CLOSE) {
            // the close button and Esc give a changed choice up only on a clear yes
            const bool changed = s->current != before.current || s->optimise != before.optimise;
            if (!changed || Ask_Drop_Edits("Darstellungsoptionen")) break;
            Resume_SVA_Editing();
        }
    }

    // Only the movement since the sheet opened counts: with 5 at the start and 25 now the centre
    // shifts by 20. This happens on a cancel too.
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    s_centre_x += dx - dx0;
    s_centre_y += dy - dy0;
    Undefine_Scrollable_View_Area(list);
    Undefine_Scrollable_View_Area(buttons);
    Undefine_Prop_Sheet();

    if (result != RESULT_OK) {
        _Restore(s, before);
        return 0;
    }
    // The index is checked because optimise can be chosen over an empty list: with count 0 no
    // index passes, and the choice counts as all codes.
    if (s->optimise && s->current >= 0 && s->current < s->count) {
        s->code_set = s->entries[s->current].code_set;
        s->app_number = s->entries[s->current].app_number;
    } else {
        s->code_set = NAD_APP_ALL_CODES;
        s->app_number = 0;
    }
    s->show_all = s->optimise == 0;
    return 1;
}

// Clearing the flag is enough: the next run computes the centre and both colours anew.
void NAD_Display_Options_Reset(void)
{
    s_placed = 0;
}
