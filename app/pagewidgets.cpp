// pagewidgets.cpp - bitmap buttons with click latches, the utilisation bar,
// the end dialog, the question box and the preview picture.
//
// A page is rebuilt from its records at every drawing, so a button cannot
// change the caller's flag from inside the event loop of the area: the hot
// area stores the button's code into the latch of its kind, and the next
// drawing of the same button turns the latch into the caller's flag. The code
// names the caller's target by a small number (a pointer does not fit an int
// item code) and carries the value the click gives (1, or 2 for the lower
// half of the up/down button).
#include "app/pagewidgets.h"

#include "lib/ctools_num.h"
#include "lib/sva_area.h"
#include "lib/sva_events.h"
#include "lib/sva_items.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"

#include <cstdio>
#include <cstring>
#include <string>

// ---------------------------------------------------------------------------
// Change functions of number fields
// ---------------------------------------------------------------------------

static void _Field_NonNegative(double* value) { Clamp_Float_NonNegative(value); }
static void _Field_Min_One(double* value) { Clamp_Float_Min_One(value); }
static void _Field_0_1(double* value) { Clamp_Float_0_1(value); }
static void _Field_0_10(double* value) { Clamp_Float_0_10(value); }
static void _Field_Absolute(double* value) { Float_Absolute(value); }

void Set_SVA_Field_Clamp(int area, Field_Clamp clamp)
{
    static const struct {
        Field_Clamp clamp;
        SVA_Number_Callback callback;
    } TABLE[] = {{Clamp_Float_NonNegative, _Field_NonNegative},
                 {Clamp_Float_Min_One, _Field_Min_One},
                 {Clamp_Float_0_1, _Field_0_1},
                 {Clamp_Float_0_10, _Field_0_10},
                 {Float_Absolute, _Field_Absolute}};
    for (const auto& entry : TABLE)
        if (entry.clamp == clamp) {
            Set_SVA_Change_Callback(area, entry.callback);
            return;
        }
    if (clamp) fprintf(stderr, "Set_SVA_Field_Clamp: unknown change function, the field keeps none\n");
}

// ---------------------------------------------------------------------------
// Click latches
// ---------------------------------------------------------------------------

enum { LATCH_CLICK, LATCH_ACTION, LATCH_UPDOWN, LATCH_WORK, LATCH_KINDS };
enum { LATCH_TARGETS = 64 };
static const int TEXT_FONT = 0x1000;
static const int CHARACTER_WIDTH = 6;   // pixels a character of the text adds to a hot area

static int* s_targets[LATCH_TARGETS];   // targets met so far; the number is slot + 1
static int s_next_slot = 0;
static int s_latched[LATCH_KINDS];      // code of the last click of each kind, 0 none

static void _Forget_Dialog_Centres(void);

void Reset_Page_Widget_Latches(void)
{
    memset(s_targets, 0, sizeof s_targets);
    memset(s_latched, 0, sizeof s_latched);
    s_next_slot = 0;
}

void Reset_Page_Widgets(void)
{
    Reset_Page_Widget_Latches();
    _Forget_Dialog_Centres();
}

// The number of a target (1 .. LATCH_TARGETS); a new target takes the next
// slot, the oldest being given up when all are taken.
static int _Target_Number(int* target)
{
    for (int i = 0; i < LATCH_TARGETS; i++)
        if (s_targets[i] == target) return i + 1;
    int slot = s_next_slot;
    s_next_slot = (s_next_slot + 1) % LATCH_TARGETS;
    for (int k = 0; k < LATCH_KINDS; k++)
        if ((s_latched[k] >> 2) == slot + 1) s_latched[k] = 0;
    s_targets[slot] = target;
    return slot + 1;
}

static int _Code(int number, int value) { return number << 2 | value; }

// Hands a latched click of this kind and target to the caller and forgets it;
// answers the number of the target for the new hot areas.
static int _Deliver(int kind, int* target)
{
    int number = _Target_Number(target);
    int latched = s_latched[kind];
    if (latched && (latched >> 2) == number) {
        *target = latched & 3;
        s_latched[kind] = 0;
    }
    return number;
}

static void _Hot_Area(int area, int kind, int x0, int y0, int x1, int y1, int code, const char* tooltip)
{
    Add_Hot_Area_to_SVA(area, x0, y0, x1, y1, code, &s_latched[kind]);
    if (tooltip && tooltip[0]) {
        Set_SVA_Hot_Area_Cursor(area, PAGE_BUTTON_CURSOR);
        Set_SVA_Hot_Area_Tooltip(area, tooltip, TEXT_FONT, BLACK_CI, 0);
    }
}

void Add_Click_Area_to_SVA(int area, int x0, int y0, int x1, int y1, int* target, const char* tooltip)
{
    if (!target) return;
    int number = _Deliver(LATCH_CLICK, target);
    _Hot_Area(area, LATCH_CLICK, x0, y0, x1, y1, _Code(number, 1), tooltip);
}

// The picture 13 x 13 pixels ending 7 pixels left of the text, white
// transparent; the text; the hot area over both.
static void _Text_Button(int area, int kind, const char* picture, int x, int y, int* target,
                         const char* text, int show_text)
{
    if (!target) return;
    int number = _Deliver(kind, target);
    if (!text) text = "";
    Add_Bitmap_to_SVA(area, picture, x - 20, y - 9, x - 7, y + 4, WHITE_CI);
    if (show_text && text[0]) Add_Text_to_SVA(area, x, y, text, TEXT_FONT, BLACK_CI, 0);
    int length = show_text ? (int)strlen(text) : 0;
    _Hot_Area(area, kind, x - 20, y - 9, x - 7 + CHARACTER_WIDTH * length, y + 4, _Code(number, 1), text);
}

void Add_Action_Button_to_SVA(int area, int x, int y, int* target, const char* text, int tooltip_only)
{
    _Text_Button(area, LATCH_ACTION, ACTION_BUTTON_PICTURE, x, y, target, text, !tooltip_only);
}

void Add_Work_Button_to_SVA(int area, int x, int y, int* target, const char* text)
{
    _Text_Button(area, LATCH_WORK, WORK_BUTTON_PICTURE, x, y, target, text, 1);
}

// The up/down picture has no transparent colour: drawn by a function item.
static int _Draw_Opaque_Picture(int x0, int y0, int x1, int y1, void* file)
{
    return pxDrawTransparentDIB((const char*)file, x0, y0, x1, y1, 201, -1, -1, 0, 0);
}

void Add_UpDown_Button_to_SVA(int area, int x, int y, int* target)
{
    if (!target) return;
    static char picture[] = UPDOWN_BUTTON_PICTURE;
    int number = _Deliver(LATCH_UPDOWN, target);
    Add_Draw_Function_to_SVA(area, x, y - 12, x + 15, y + 5, picture, _Draw_Opaque_Picture);
    _Hot_Area(area, LATCH_UPDOWN, x, y - 12, x + 15, y - 3, _Code(number, 1), nullptr);
    _Hot_Area(area, LATCH_UPDOWN, x, y - 3, x + 15, y + 5, _Code(number, 2), nullptr);
}

// ---------------------------------------------------------------------------
// Utilisation bar
// ---------------------------------------------------------------------------

static const int BAR_GREENS[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
static int s_bar_background = -1, s_bar_frame = -1, s_bar_error = -1;
static int s_bar_green[10];

// The colours are taken once per graphics mode (each mode starts a new palette).
static void _Bar_Colours(void)
{
    if (s_bar_background >= 0 && QUBColor_Holds(s_bar_background, 220, 220, 220) &&
        QUBColor_Holds(s_bar_frame, 120, 120, 120) && QUBColor_Holds(s_bar_error, 255, 0, 0) &&
        QUBColor_Holds(s_bar_green[5], 0, BAR_GREENS[5], 0))
        return;
    s_bar_background = Nearest_RGB_Color(220, 220, 220);
    s_bar_frame = Nearest_RGB_Color(120, 120, 120);
    s_bar_error = Nearest_RGB_Color(255, 0, 0);
    for (int i = 0; i < 10; i++) s_bar_green[i] = Nearest_RGB_Color(0, BAR_GREENS[i], 0);
}

void Draw_Utilisation_Bar(int area, int x, int y, double u)
{
    _Bar_Colours();
    Add_Box_to_SVA(area, x, y - 9, x + 100, y, s_bar_background);
    Add_Line_to_SVA(area, x, y - 9, x + 100, y - 9, s_bar_frame);
    Add_Line_to_SVA(area, x, y, x + 100, y, s_bar_frame);
    Add_Line_to_SVA(area, x + 101, y - 9, x + 101, y, s_bar_frame);
    Add_Line_to_SVA(area, x - 1, y - 9, x - 1, y, s_bar_frame);
    if (u >= 0.0 && u <= 1.0) {
        int length = Round_To_Int(100.0 * u);
        for (int i = 0; i < 10; i++) Add_Line_to_SVA(area, x, y - 9 + i, x + length, y - 9 + i, s_bar_green[i]);
        return;
    }
    // Not a utilisation (negative, above 1 or not a number): crossed out in red.
    Add_Box_to_SVA(area, x, y - 8, x + 100, y - 1, s_bar_error);
    Add_Text_to_SVA(area, x + 2, y - 2, "xxxxxxxxxxxx", TEXT_FONT, WHITE_CI, 0);
}

// ---------------------------------------------------------------------------
// The modal dialogs
// ---------------------------------------------------------------------------

enum { CODE_BREAK = 1, CODE_OK = 2, CODE_AREA = 20 };
static const int SLIDER = 17;
static int s_dialog_background = -1;

static int _Dialog_Background(void)
{
    if (s_dialog_background < 0 || !QUBColor_Holds(s_dialog_background, 252, 250, 236))
        s_dialog_background = Nearest_RGB_Color(252, 250, 236);
    return s_dialog_background;
}

// A remembered centre: the screen's centre at first.
struct Dialog_Centre {
    int x = -1, y = -1;
};

static void _Start_Centre(Dialog_Centre* centre)
{
    if (centre->x < 0) {
        centre->x = NPIXEL_X / 2;
        centre->y = NPIXEL_Y / 2;
    }
}

// The centre follows the user's displacement of the sheet; area and sheet go.
static void _Close_Dialog(Dialog_Centre* centre, int area)
{
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    centre->x += dx;
    centre->y += dy;
    if (area >= 0) Undefine_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
}

// The escape area over the content and the view area on it; a slider stands
// right of the content (the engine takes it from the box it is given).
static int _Content_Area(int x0, int y0, int x1, int y1, int slider)
{
    int escape = Add_Escape_Area_to_PS(x0, y0, x1, y1, 1, CODE_AREA);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    int area = Define_Scrollable_View_Area(x0, y0, x1 + slider, y1, 0, slider ? 1 : 0);
    if (area >= 0) Set_SVA_Background_Color(area, _Dialog_Background());
    return area;
}

static Dialog_Centre s_end_centre;

int End_Of_Editing_Dialog(int initial)
{
    _Start_Centre(&s_end_centre);
    int buffering = pxBuff(-1);
    int list_height = 70, height = 155, slider = 0;
    int width = (NPIXEL_X < 280 ? NPIXEL_X : 280) - 40;
    int y0;
    if (list_height >= NPIXEL_Y - 104) {
        slider = SLIDER;
        height = NPIXEL_Y - 20;
        width -= 57;
        list_height = NPIXEL_Y - 105;
    }
    int x0 = s_end_centre.x - (width + 20 + slider) / 2;
    y0 = slider ? s_end_centre.y - height / 2 : s_end_centre.y - 77;
    int x1 = x0 + width + 19 + slider, y1 = y0 + height - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);

    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "BEARBEITUNG BEENDEN", 10, 1);
    Add_Single_Button_to_PS(x0 + 30, y1 - 28, 1, CODE_BREAK, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    int ok = Add_Single_Button_to_PS(x1 - 50, y1 - 28, 1, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);
    Set_Windows_Break_Button(CODE_BREAK);   // the window's close button cancels
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    int area = _Content_Area(x0 + 10, y0 + 40, x0 + 10 + width, y0 + 40 + list_height, slider);
    Activate_Prop_Sheet();
    pxBuff(buffering);

    int choice = initial == END_DIALOG_DISCARD ? END_DIALOG_DISCARD : END_DIALOG_SAVE;
    int result = END_DIALOG_CANCEL;
    for (;;) {
        if (area >= 0) {
            Clear_Scrollable_View_Area(area);
            Add_Text_to_SVA(area, 20, 20, "Bearbeitungszustand", 0x11000, BLACK_CI, 0);
            Add_Radio_Button_to_SVA(area, 40, 38, "speichern und beenden", TEXT_FONT, BLACK_CI, END_DIALOG_SAVE,
                                    &choice, nullptr);
            Add_Radio_Button_to_SVA(area, 40, 56, "beenden ohne zu speichern", TEXT_FONT, BLACK_CI,
                                    END_DIALOG_DISCARD, &choice, nullptr);
            Activate_Scrollable_View_Area(area);
        }
        int event = Edit_Prop_Sheet();
        if (event == CODE_OK) {
            result = choice;
            break;
        }
        if (event == CODE_BREAK || (event == 0 && !QUBGfx_Sheet_Defined())) break;
        if (event == CODE_AREA && area >= 0) Edit_Scrollable_View_Area(area);
    }
    _Close_Dialog(&s_end_centre, area);
    return result;
}

static Dialog_Centre s_question_centre;

bool Question_Box(int kind, int width, int height, const char* help, void* data, Question_Content content)
{
    _Start_Centre(&s_question_centre);
    int slider = 0;
    if (width > NPIXEL_X - 40) width = NPIXEL_X - 40;
    if (height >= NPIXEL_Y - 104) {
        slider = SLIDER;
        width -= SLIDER;
        height = NPIXEL_Y - 105;
    }
    int x0 = s_question_centre.x - (width + slider + 20) / 2, x1 = x0 + width + slider + 19;
    int y0 = s_question_centre.y - (height + 85) / 2, y1 = y0 + height + 84;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);

    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, kind < 0 ? "Info" : "Nachfrage", 10, 1);
    int cancel = Add_Single_Button_to_PS(x0 + 30, y1 - 28, 1, CODE_BREAK, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    int ok = 0;
    if (kind == QUESTION_ASK_CANCEL || kind == QUESTION_ASK_OK)
        ok = Add_Single_Button_to_PS(x1 - 50, y1 - 28, 1, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    if (help) Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 28, 1, 0, nullptr, help);
    Move_Mouse_Cursor_to_Button_of_PS(kind == QUESTION_ASK_OK ? ok : cancel, 0, 0);
    Set_Windows_Break_Button(CODE_BREAK);   // the window's close button cancels
    int area = _Content_Area(x0 + 10, y0 + 40, x0 + 10 + width, y0 + 40 + height, slider);
    Activate_Prop_Sheet();

    bool answer = false;
    for (;;) {
        if (area >= 0) {
            Clear_Scrollable_View_Area(area);
            int y = 20;
            if (content) content(area, 20, &y, data);
            Activate_Scrollable_View_Area(area);
        }
        int event = Edit_Prop_Sheet();
        if (event == CODE_OK) {
            answer = true;
            break;
        }
        if (event == CODE_BREAK || (event == 0 && !QUBGfx_Sheet_Defined())) break;
        if (event == CODE_AREA && area >= 0) Edit_Scrollable_View_Area(area);
    }
    _Close_Dialog(&s_question_centre, area);
    return answer;
}

static void _Forget_Dialog_Centres(void)
{
    s_end_centre = Dialog_Centre();
    s_question_centre = Dialog_Centre();
}

// ---------------------------------------------------------------------------
// Preview picture
// ---------------------------------------------------------------------------

void Show_Preview_Picture(const char* name, double a, double b)
{
    (void)a;
    (void)b;
    if (!name) return;
    pxFgc(Nearest_RGB_Color(235, 245, 225));
    pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
    const char* folder = CurOb_Privat_Datapath();
    if (!folder || !*folder) {
        QUBReport("Vorschaubild %s nicht angezeigt: der private Datenpfad (QUB_PRIVAT_DATAPATH) ist nicht gesetzt",
                  name);
        return;
    }
    std::string path = std::string(folder) + "/" + name + ".BMP";
    FILE* picture = QUBOpenFile(path.c_str(), "rb");
    if (picture) fclose(picture);
    if (!picture ||
        !pxDrawTransparentDIB(path.c_str(), 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, 0, 0))
        QUBReport("Vorschaubild %s nicht angezeigt: kein Bild %s (Plotdateien %s.RPC werden hier nicht "
                  "gezeichnet)", name, QUBFileNameText(path.c_str()).c_str(), name);
    pxFgc(Nearest_RGB_Color(170, 170, 170));
    pxText(NPIXEL_X - 71, NPIXEL_Y - 10, name, -1);
}
