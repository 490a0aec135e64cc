// nadsheet.cpp - the selection sheet of the national annexes, its list with
// the flags, and the warning about an annex that no longer exists.
// The sheet changes only the active name of the annex set: a click on a row
// makes that row's name active at once (the list shows it framed), cancel
// puts the name of the opening back, and every way out activates the active
// name, so that the values in force always match it.
#include "nad/nadsheet.h"

#include "lib/draw_helpers.h"
#include "lib/memhelp.h"
#include "lib/sva_area.h"
#include "lib/sva_events.h"
#include "lib/sva_items.h"
#include "lib/toollaunch.h"
#include "lib/wraptext.h"
#include "nad/nadfile.h"
#include "nad/nadio.h"
#include "nad/nadsel.h"
#include "nad/nadset.h"
#include "platform/qeltwin.h"

#include <cstring>
#include <string>

enum { EV_LIST = 1, EV_OK = 2, EV_CANCEL = 3, EV_EDITOR = 4, EV_CLOSE = 5 };
enum { ROW_TOP = 5, ROW_STEP = 25, NAME_WIDTH = 180, UNLISTED_STEP = 12 };

static const char* const FLAGS_FILE   = "NAD\\EuroFlags.bmp";
static const char* const BUTTONS_FILE = "NAD\\Buttons.bmp";
// The transparent colour of the flag tiles: the default background of a
// scroll-view area, so that a tile's margin is the list's own background.
static const int FLAG_KEY_R = 255, FLAG_KEY_G = 251, FLAG_KEY_B = 240;

static int s_sheet_placed, s_sheet_x, s_sheet_y;        // selection-sheet centre
static int s_warning_placed, s_warning_x, s_warning_y;  // warning-sheet centre
static int s_clicked_row = -1;   // the row clicked since the last drawing, -1 none
static int s_white, s_blue, s_marker = -1;               // list colours
static int s_editor_request;     // 1: open the editor
static int s_choose_request;     // warning: 1 choose another annex
static int s_passive;            // the enabled flag of the header's decoration (always 0)
static int s_enabled = 1;

// ---------------------------------------------------------------------------
// The flags
// ---------------------------------------------------------------------------

static int _Draw_Tile(const char* file, int id, int x0, int y0, int x1, int y1, int mode)
{
    return pxDrawPartialTransparentDIB(file, 0, NAD_FLAG_H * id, NAD_FLAG_W - 1, NAD_FLAG_H * id + 18,
                                       x0, y0, x1, y1, mode, -1, FLAG_KEY_R, FLAG_KEY_G, FLAG_KEY_B);
}

// The list sets no upper limit on the id: a picture with more tiles shows
// them. An id whose tile the picture lacks shows the neutral tile.
static int _Draw_Id(int id, int x, int y)
{
    const char* data = QUBGetEnv("DATA");
    if (!data || !data[0]) return 0;
    std::string file = std::string(data) + "/NAD/EuroFlags.bmp";
    if (id >= 0 && _Draw_Tile(file.c_str(), id, x, y, x + 24, y + 18, 201)) return 1;
    return _Draw_Tile(file.c_str(), NAD_FLAG_NEUTRAL, x, y, x + 24, y + 18, 201);
}

int NAD_Draw_List_Flag(int x, int y, int, int, void* id)
{
    return id ? _Draw_Id(*(const int*)id, x, y) : 0;
}

int NAD_Draw_Active_Flag(int x, int y)
{
    return _Draw_Id(NAD_Get_Id(), x, y);
}

int NAD_Draw_Flag(int x0, int y0, int x1, int y1, int mode, int id)
{
    if (id < 0 || id >= NAD_FLAG_COUNT) id = NAD_FLAG_NEUTRAL;
    return _Draw_Tile(FLAGS_FILE, id, x0, y0, x1, y1, mode);
}

// ---------------------------------------------------------------------------
// The list
// ---------------------------------------------------------------------------

// The colours are asked again when a new graphics mode gave their indexes
// other colours.
static void _Take_List_Colours(void)
{
    if (s_marker >= 0 && QUBColor_Holds(s_marker, 150, 0, 0)) return;
    s_white = Nearest_RGB_Color(255, 255, 255);
    s_blue = Nearest_RGB_Color(0, 100, 150);
    s_marker = Nearest_RGB_Color(150, 0, 0);
}

// The name cut with "..." to NAME_WIDTH pixels of the normal font.
static std::string _Fitted_Name(const char* name)
{
    std::string text = name ? name : "";
    bool cut = false;
    while (!text.empty() && Text_Pixel_Width_In_Font((text + (cut ? "..." : "")).c_str(), 0x1000) > NAME_WIDTH) {
        text.pop_back();
        cut = true;
    }
    return cut ? text + "..." : text;
}

int NAD_Draw_List(int area)
{
    if (!SVA_Area_Record(area)) return 0;
    _Take_List_Colours();
    int count = 0;
    const NAD_List_Entry* list = NAD_Get_List(&count);
    if (s_clicked_row >= 0 && s_clicked_row < count) NAD_Set_Active_Name(list[s_clicked_row].name);
    s_clicked_row = -1;
    Clear_Scrollable_View_Area(area);
    const char* active = NAD_Get_Active_Name();
    int s = 0;
    for (int i = 0; i < count; i++) {
        int y = ROW_TOP + ROW_STEP * i;
        if (active && strcmp(list[i].name, active) == 0) {
            Add_Box_to_SVA(area, 2, y - 1, 240, y + 23, s_white);
            Add_Line_to_SVA(area, 2, y - 1, 240, y - 1, BLACK_CI);
            Add_Line_to_SVA(area, 240, y - 1, 240, y + 23, BLACK_CI);
            Add_Line_to_SVA(area, 240, y + 23, 2, y + 23, BLACK_CI);
            Add_Line_to_SVA(area, 2, y + 23, 2, y - 1, BLACK_CI);
            s = y + 25;
        }
    }
    for (int i = 0; i < count; i++) {
        int y = ROW_TOP + ROW_STEP * i;
        Add_Draw_Function_to_SVA(area, 5, y + 2, 220, y + 27, (void*)&list[i].list_id, NAD_Draw_List_Flag);
        Add_Text_to_SVA(area, 37, y + 14, _Fitted_Name(list[i].name).c_str(), 0x11000,
                        i < 2 ? s_blue : BLACK_CI, 0);
        Add_Hot_Area_to_SVA(area, 2, y - 1, 220, y + 23, i, &s_clicked_row);
    }
    // The user's annex files the list could not take, each named with why
    // under the entries (no row to choose: none names an annex).
    int unlisted_count = 0;
    const NAD_Unlisted_Annex* unlisted = NAD_Get_Unlisted(&unlisted_count);
    int y = ROW_TOP + ROW_STEP * count + 9;
    for (int k = 0; k < unlisted_count; k++) {
        const std::string file = std::to_string(unlisted[k].user_number) + ".NAD nicht in der Auswahl:";
        Add_Text_to_SVA(area, 37, y, file.c_str(), 0x1000, s_marker, 0);
        y += UNLISTED_STEP;
        Add_Wrapped_Text_to_SVA(area, 37, NAME_WIDTH + 20, &y, unlisted[k].why, 0x1002, s_marker, UNLISTED_STEP);
        y += UNLISTED_STEP / 2;
    }
    Scroll_SVA_to_Rectangle(area, 0, s - 35, 100, s + 35);
    Activate_Scrollable_View_Area(area);
    return 1;
}

// ---------------------------------------------------------------------------
// The annex editor
// ---------------------------------------------------------------------------

// The file of the active annex: a user annex n is DRAM/NADS/n.NAD and opens
// for editing; the built-in annexes are shipped data and open to be read.
static std::string _Active_Annex_File(int* read_only)
{
    int count = 0;
    const NAD_List_Entry* list = NAD_Get_List(&count);
    const char* active = NAD_Get_Active_Name();
    *read_only = 1;
    for (int i = 0; active && i < count; i++) {
        if (strcmp(list[i].name, active) != 0) continue;
        if (list[i].user_number > 0) {
            const char* dram = QUBGetEnv("DRAM");
            *read_only = 0;
            return dram ? std::string(dram) + "/NADS/" + std::to_string(list[i].user_number) + ".NAD" : "";
        }
        const char* data = QUBGetEnv("DATA");
        const char* name = i == 0 ? "Standard" : NAD_NAME_GERMANY;
        return data ? std::string(data) + "/NAD/" + name + ".NAD" : "";
    }
    return "";
}

static void _Open_Editor(int list_area)
{
    int read_only = 1;
    std::string file = _Active_Annex_File(&read_only);
    Run_Annex_Editor(file.c_str(), read_only);
    NAD_Load_List();
    NAD_Draw_List(list_area);
}

// ---------------------------------------------------------------------------
// The selection sheet
// ---------------------------------------------------------------------------

static int _Run_Selection_Sheet(void)
{
    if (!s_sheet_placed) {
        s_sheet_placed = 1;
        s_sheet_x = NPIXEL_X / 2;
        s_sheet_y = NPIXEL_Y / 2;
    }
    NAD_Load_List();
    const std::string kept = NAD_Get_Active_Name() ? NAD_Get_Active_Name() : NAD_NAME_GERMANY;
    const int button_key = Nearest_RGB_Color(212, 208, 200);
    const int buffer = pxBuff(-1);

    int x0 = s_sheet_x - 145, y0 = s_sheet_y - 145, x1 = s_sheet_x + 145, y1 = s_sheet_y + 144;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    s_sheet_x = x0 + 145;
    s_sheet_y = y0 + 145;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Nationale Anwendungsdokumente", 16, 1);
    const int cancel = Add_Single_Button_to_PS(x0 + 16, y0 + 261, 1, EV_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + 250, y0 + 261, 1, EV_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + 237, y0 + 113, 0, EV_EDITOR, nullptr, SYMBOLIC_MORE_RASTER, 0);
    Add_Help_to_PS(x0 + 133, y0 + 261, 1, 0, nullptr, "NAD_SELECTION_SHEET");

    Add_Escape_Area_to_PS(x0 + 12, y0 + 60, x0 + 260, y1 - 37, 1, EV_LIST);
    const int list = Define_Scrollable_View_Area(x0 + 12, y0 + 60, x0 + 275, y1 - 37, 0, 1);

    const int header_escape = Add_Escape_Area_to_PS(x0 + 12, y0 + 35, x0 + 275, y0 + 50, 1, EV_EDITOR);
    Set_Escape_Area_to_MouseMoveEvent(header_escape, 1);
    const int header = Define_Scrollable_View_Area(x0 + 12, y0 + 35, x0 + 275, y0 + 50, 0, 0);
    Set_SVA_Background_Color(header, GetQUBColor(-1));
    Set_SVA_Frameflag(header, 0);
    s_editor_request = 0;
    s_passive = 0;
    Add_Text_to_SVA(header, 3, 13, "Auswahl:", 0x1000, BLACK_CI, 0);
    Add_Bitmap_Button_to_SVA(header, 206, 6, 42, 8, BUTTONS_FILE, 577, button_key, 0, nullptr, 0,
                             &s_editor_request, &s_passive);
    Add_Bitmap_Button_to_SVA(header, 251, 7, 9, 7, BUTTONS_FILE, 587, button_key, 0,
                             "Anwendungs-\ndokumente\nbearbeiten", 1, &s_editor_request, &s_enabled);
    Activate_Scrollable_View_Area(header);

    NAD_Draw_List(list);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Set_Windows_Break_Button(EV_CLOSE);   // the close button and Esc: asked first when another annex is chosen
    Activate_Prop_Sheet();
    pxBuff(buffer);
    int dx0 = 0, dy0 = 0;
    Prop_Sheet_Displacement(&dx0, &dy0);

    int event = 0;
    while (event != EV_OK && event != EV_CANCEL) {
        event = Edit_Prop_Sheet();
        if (event == EV_CLOSE) {
            const char* chosen = NAD_Get_Active_Name();
            const bool changed = kept != (chosen ? chosen : NAD_NAME_GERMANY);
            event = !changed || Ask_Drop_Edits("Nationale Anwendungsdokumente") ? EV_CANCEL : 0;
            if (event == 0) Resume_SVA_Editing();
        } else if (event == EV_LIST) {
            if (Edit_Scrollable_View_Area(list)) NAD_Draw_List(list);
        } else if (event == EV_EDITOR) {
            if (Edit_Scrollable_View_Area(header) && s_editor_request == 1) {
                _Open_Editor(list);
                s_editor_request = 0;
            }
        }
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    s_sheet_x += dx - dx0;
    s_sheet_y += dy - dy0;
    Undefine_Scrollable_View_Area(list);
    Undefine_Scrollable_View_Area(header);
    Undefine_Prop_Sheet();
    if (event == EV_CANCEL) NAD_Set_Active_Name(kept.c_str());
    NAD_Trace("\nSELECT: Preparing %s ...\n", NAD_Get_Active_Name());
    return NAD_Activate();
}

// ---------------------------------------------------------------------------
// The warning sheet
// ---------------------------------------------------------------------------

static int _Run_Warning_Sheet(const char* requested, const char* active)
{
    if (!s_warning_placed) {
        s_warning_placed = 1;
        s_warning_x = NPIXEL_X / 2;
        s_warning_y = NPIXEL_Y / 2;
    }
    const int buffer = pxBuff(-1);
    int x0 = s_warning_x - 130, y0 = s_warning_y - 112, x1 = s_warning_x + 130, y1 = s_warning_y + 112;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    s_warning_x = x0 + 130;
    s_warning_y = y0 + 112;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Warnung", 16, 1);
    const int escape = Add_Escape_Area_to_PS(x0 + 10, y0 + 40, x1 - 10, y1 - 10, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int area = Define_Scrollable_View_Area(x0 + 10, y0 + 40, x1 - 10, y1 - 10, 0, 0);
    const int highlight = Nearest_RGB_Color(232, 232, 0);
    const int key = Inquire_SVA_Background_Color(area);
    const int text = 0x41003, bold = 0x11003;
    Add_Text_to_SVA(area, 10, 20, "Das mit dem Programm verknüpfte NAD", text, BLACK_CI, 0);
    Add_Box_to_SVA(area, 10, 27, 230, 42, highlight);
    Add_Text_to_SVA(area, 14, 38, requested ? requested : "", bold, BLACK_CI, 0);
    Add_Text_to_SVA(area, 10, 56, "kann nicht gefunden werden.", text, BLACK_CI, 0);
    Add_Text_to_SVA(area, 10, 79, "Um die Stabilität des Programms zu", text, BLACK_CI, 0);
    Add_Text_to_SVA(area, 10, 95, "gewährleisten, wird auf das NAD", text, BLACK_CI, 0);
    Add_Box_to_SVA(area, 10, 102, 230, 117, highlight);
    Add_Text_to_SVA(area, 14, 113, active ? active : "", bold, BLACK_CI, 0);
    Add_Text_to_SVA(area, 10, 131, "umgeschaltet. Wenn Sie dies", text, BLACK_CI, 0);
    Add_Text_to_SVA(area, 10, 147, "nicht wünschen, wählen Sie", text, BLACK_CI, 0);
    Add_Text_to_SVA(area, 10, 163, "bitte ein anderes NAD aus.", text, BLACK_CI, 0);
    s_choose_request = 0;
    Add_Bitmap_Button_to_SVA(area, 173, 124, 40, 41, BUTTONS_FILE, 598, key, 0,
                             "Anwendungs-\ndokument\nauswählen", 1, &s_choose_request, &s_enabled);
    Activate_Scrollable_View_Area(area);
    Set_Windows_OK_Button(2);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    for (;;) {
        const int event = Edit_Prop_Sheet();
        if (event == 2) break;
        if (event == 1 && Edit_Scrollable_View_Area(area) && s_choose_request) break;
    }
    Undefine_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    const int choose = s_choose_request;
    s_choose_request = 0;
    return choose ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Installation and state
// ---------------------------------------------------------------------------

void NAD_Install_Sheets(void)
{
    NAD_Install_Selection_Sheet(_Run_Selection_Sheet);
    NAD_Install_Warning_Sheet(_Run_Warning_Sheet);
}

void NAD_Sheet_Centre(int* x, int* y)
{
    if (x) *x = s_sheet_x;
    if (y) *y = s_sheet_y;
}

void NAD_Reset_Sheets(void)
{
    s_sheet_placed = s_warning_placed = 0;
    s_sheet_x = s_sheet_y = s_warning_x = s_warning_y = 0;
    s_clicked_row = -1;
    s_marker = -1;
    s_editor_request = s_choose_request = 0;
}
