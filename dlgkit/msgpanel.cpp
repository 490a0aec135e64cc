// msgpanel.cpp - the message lists shown by mode, the panel dialog of the
// kit with its optional check box, and the drawer of panel lines.
// Owns the panel state: the list shown, the panel width, the switch-off
// request, the custom check-box label and the box's value, the background.
// Entries are routed as text ("%s"), never as a format: an entry may carry
// any "%" of its message.
#include "dlgkit/msgpanel.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "dlgkit/kit_dialog.h"
#include "dlgkit/kit_elements.h"
#include "dlgkit/kit_fields.h"
#include "dlgkit/msgbox.h"
#include "lib/message_channel.h"
#include "lib/sva_area.h"
#include "platform/qeltwin.h"

static const int PANEL_MAX_WIDTH = 800;
static const char* const SWITCH_OFF_LABEL = "Diesen Hinweis nicht nochmal anzeigen";

static Kit_Dialog s_dialog;
static Kit_Page s_pages[1];
static int s_pages_ready = 0;
static int s_panel_list = 0;
static int s_panel_width = 40;
static int s_panel_height = 0;
static int s_switch_off = 0;
static const char* s_check_label = nullptr;
static int s_check_value = 0;
static int s_check_answer = 0;
static int s_check_state = 1;
static int s_background = -1;
static int s_enabled = 1;

// ---------------------------------------------------------------------------
// Panel lines
// ---------------------------------------------------------------------------

// One segment of a panel line opened by 0xCE: C colour ("number text"), B the
// kit's shadow style, any other letter skipped. Answers the width drawn.
static int _Panel_Segment(int x, int y, char letter, char* content)
{
    if (letter == 'C' || letter == 'c') {
        char* rest = nullptr;
        long colour = strtol(content, &rest, 10);
        int previous = Kit_Text_Colour();
        if (rest != content) Set_Kit_Text_Colour((int)colour);
        char* blank = strchr(content, ' ');
        int width = 0;
        if (blank != nullptr && blank[1] != '\0') width = Add_Kit_Label(x, y, blank + 1, &s_enabled);
        Set_Kit_Text_Colour(previous);
        return width;
    }
    if ((letter == 'B' || letter == 'b') && content[0] != '\0')
        return Add_Kit_Shadow_Label(x, y, content, &s_enabled);
    return 0;
}

// The channel's drawer: plain text as labels, escape segments as above; a
// segment without its closing 0xCE and letter ends the line.
static void _Draw_Panel_Line(const char* text, int style, int x, int y)
{
    Set_Kit_Text_Style(style);
    char line[MESSAGE_ENTRY_BYTES + 1];
    snprintf(line, sizeof line, "%s", text);
    char* p = line;
    for (;;) {
        char* open = strchr(p, '\xCE');
        if (open == nullptr) break;
        *open = '\0';
        if (p[0] != '\0') x += Add_Kit_Label(x, y, p, &s_enabled);
        char letter = open[1];
        if (letter == '\0') return;
        char* content = open + 2;
        char* close = strchr(content, '\xCE');
        if (close != nullptr) *close = '\0';
        x += _Panel_Segment(x, y, letter, content);
        if (close == nullptr || close[1] == '\0' || close[2] == '\0') return;
        p = close + 2;
    }
    if (p[0] != '\0') Add_Kit_Label(x, y, p, &s_enabled);
}

void Install_Message_Panel_Drawer(void)
{
    Set_Message_Panel_Drawer(_Draw_Panel_Line);
}

// ---------------------------------------------------------------------------
// Panel dialog
// ---------------------------------------------------------------------------

static void _Panel_Drawer(int area, int table)
{
    (void)table;
    Select_Kit_Area(area);
    int fill = s_background < 0 ? Nearest_RGB_Color(255, 245, 220) : s_background;
    Set_Kit_Fill_Colour(fill);
    Set_SVA_Background_Color(area, fill);
    int black = Nearest_Color_Index(0, 0, 0);
    Set_Kit_Text_Colour(black);
    Set_Message_Mode(4);
    int count = Message_List_Count(s_panel_list);
    for (int i = 0; i < count; i++) Message_Printf("%s", Message_List_Entry(s_panel_list, i));
    if (s_switch_off || s_check_label != nullptr) {
        int pen_y = 0;
        Message_Panel_Pen(nullptr, &pen_y);
        pen_y += 25;
        double half = (s_panel_width - 245) / 2.0;
        int x = (int)(half >= 0 ? half + 0.5 : half - 0.5);
        Set_Kit_Text_Style(0x1000);
        if (s_check_label != nullptr) {
            Add_Kit_Check_Box(x, pen_y, s_check_label, &s_check_value, &s_check_state);
        } else {
            Set_Kit_Text_Colour(Nearest_RGB_Color(130, 130, 130));
            Add_Kit_Check_Box(x, pen_y, SWITCH_OFF_LABEL, &s_check_value, &s_check_state);
        }
    }
    Set_Kit_Text_Colour(black);
}

// The widest entry (its text behind the layout codes) in the normal style.
static int _Panel_Width(int index)
{
    int widest = 0, count = Message_List_Count(index);
    for (int i = 0; i < count; i++) {
        const char* entry = Message_List_Entry(index, i);
        while (*entry == '^' && entry[1] != '\0') entry += 2;
        int w = Kit_Label_Width(entry, 0x1000);
        if (w > widest) widest = w;
    }
    return widest + 40;
}

// The panel's one button, "Weiter", leaves the dialog as a cancel, and the
// runner puts back the values of a cancelled dialog, the check box's among
// them. So the answer is taken when the user leaves, before that; no veto.
static int _Keep_Check_Answer(void)
{
    s_check_answer = s_check_value;
    return 0;
}

static int _Show_Panel(int index)
{
    Install_Message_Panel_Drawer();
    Set_Message_Mode(4);
    Init_Kit_Dialog(&s_dialog);
    if (!s_pages_ready) {
        Init_Kit_Pages(1, s_pages);
        s_pages_ready = 1;
    }
    snprintf(s_dialog.title, sizeof s_dialog.title, "%.99s", Message_List_Title(index));
    s_panel_list = index;
    int count = Message_List_Count(index);
    int with_box = s_switch_off || s_check_label != nullptr;
    s_panel_height = 16 * count + (with_box ? 70 : 50);
    s_panel_width = count > 0 ? _Panel_Width(index) : 40;
    s_pages[0].horizontal_slider = 0;
    if (s_panel_width > PANEL_MAX_WIDTH) {
        s_panel_width = PANEL_MAX_WIDTH;
        s_pages[0].horizontal_slider = 1;
    }
    s_pages[0].vertical_slider = 1;
    s_dialog.content_height = s_panel_height;
    s_dialog.content_width = s_panel_width;
    s_dialog.kind = KIT_KIND_CONTINUE_CANCELS;
    s_dialog.cancel_check = _Keep_Check_Answer;
    s_dialog.accept_check = _Keep_Check_Answer;
    s_check_answer = s_check_value;
    s_pages[0].build = _Panel_Drawer;
    while (M_LEFT) Get_Mouse_Event();
    return Run_Kit_Register_Dialog(&s_dialog, 1, s_pages);
}

int Show_Message_List(int index, int mode)
{
    if (!Messages_Are_On() || !Message_List_In_Use(index)) return 0;
    Set_Message_Mode(mode);
    if (mode == 1) {
        Show_Message_List_On_Console(index);
        return 0;
    }
    if (mode == 4) return _Show_Panel(index);
    Show_Message_List_In_Box(index);
    return 0;
}

int Show_Current_Message_List(int mode)
{
    return Show_Message_List(Current_Message_List(), mode);
}

static int _Current_List_Shown(void)
{
    return Messages_Are_On() && Message_List_In_Use(Current_Message_List());
}

int Show_Hint_With_Switch_Off(void)
{
    if (!_Current_List_Shown()) return 1;
    s_switch_off = 1;
    s_check_value = 0;
    Show_Message_List(Current_Message_List(), 4);
    s_switch_off = 0;
    return s_check_answer ? 0 : 1;
}

int Show_Message_List_With_Checkbox(const char* label)
{
    if (!_Current_List_Shown()) return 0;
    s_check_label = label;
    s_check_value = 0;
    Show_Message_List(Current_Message_List(), 4);
    s_check_label = nullptr;
    return s_check_answer ? 1 : 0;
}

int Show_Named_Hint(const char* name)
{
    if (Hint_Switched_Off(name)) return 0;
    if (!_Current_List_Shown()) return 0;
    if (Show_Hint_With_Switch_Off() == 0) Set_Hint_Switched_Off(name, 1);
    return 1;
}

void Set_Message_Panel_Background(int colour)
{
    s_background = colour;
}

void Message_Panel_Layout(int* height, int* width, int* horizontal_slider)
{
    if (height) *height = s_panel_height;
    if (width) *width = s_panel_width;
    if (horizontal_slider) *horizontal_slider = s_pages[0].horizontal_slider;
}
