// sva_area.cpp - the registry of scrollable view areas.
// A slot is free (handle SVA_AREA_FREE), reserved (SVA_AREA_RESERVED, no
// geometry, inactive) or defined (a handle of the library's scrollable area),
// and a defined area is active or not. The recorded scroll position survives
// clearing, so a rebuilt page keeps its place; only a new definition resets it.
// The short-key switches are read once per run, at the first definition.
#include "lib/sva_area.h"

#include "lib/sva_paint.h"
#include "platform/qeltwin.h"

#include <cstdio>

enum { SETTING_BUFFER = 21, SCROLL_STEPS = 10, SCROLL_STEP_MS = 30 };

static bool s_default_colour_ready = false;
static int s_default_colour = 0;
static bool s_settings_read = false;
static int s_break_key = 0, s_ok_key = 0, s_help_key = 0, s_jump_key = 0;

// The default background is computed once; it is computed again only when
// its index no longer holds the colour (a new graphics mode starts a new palette).
static void _Prepare_Default_Colour(void)
{
    if (s_default_colour_ready && QUBColor_Holds(s_default_colour, 255, 251, 240)) return;
    s_default_colour = Nearest_Color_Index(255, 251, 240);
    s_default_colour_ready = true;
}

// A user setting that holds one number switches its short key; anything else leaves 0.
static void _Read_Switch(const char* name, int* key)
{
    char text[SETTING_BUFFER] = {0};
    int number = 0;
    if (QUBGetUserString(name, text, SETTING_BUFFER) && sscanf(text, "%d", &number) == 1)
        *key = number;
}

static void _Read_Settings(void)
{
    if (s_settings_read) return;
    _Read_Switch("UseSheetBreakShortKey", &s_break_key);
    _Read_Switch("UseSheetOkShortKey", &s_ok_key);
    _Read_Switch("UseSheetHelpShortKey", &s_help_key);
    _Read_Switch("UseSheetJumpShortKey", &s_jump_key);
    s_settings_read = true;
}

void Inquire_SVA_Short_Key_Switches(int* break_key, int* ok_key, int* help_key, int* jump_key)
{
    if (break_key) *break_key = s_break_key;
    if (ok_key) *ok_key = s_ok_key;
    if (help_key) *help_key = s_help_key;
    if (jump_key) *jump_key = s_jump_key;
}

// The first free slot, or -1 with the line of a full table.
static int _Free_Slot(void)
{
    for (int i = 0; i < SVA_MAX_AREAS; i++)
        if (SVA_Slot(i)->area_handle < 0) return i;
    printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
    return -1;
}

// The view rectangle (a slider takes its width from the view) and the
// library's area and sliders.
static void _Place_Area(Scrollable_View_Area* a, int x0, int y0, int x1, int y1, int hslider,
                        int vslider)
{
    a->view_x0 = x0;
    a->view_y0 = y0;
    a->view_x1 = vslider ? x1 - SVA_SLIDER_WIDTH : x1;
    a->view_y1 = hslider ? y1 - SVA_SLIDER_WIDTH : y1;
    a->state = 1;
    a->area_handle = Add_Scrollable_Area_to_PS(a->view_x0, a->view_y0, a->view_x1, a->view_y1, 1,
                                               0, 10, 10, SVA_Draw_Callback, a, 1);
    a->vertical_slider = 0;
    a->horizontal_slider = 0;
    if (vslider) {
        a->vertical_slider = Add_VSlider_to_Scrollable_Area(a->area_handle, 5, 10, -1, 0);
        Set_VSlider_Speed(a->vertical_slider, 0.1, 0.0);
    }
    if (hslider) {
        a->horizontal_slider = Add_HSlider_to_Scrollable_Area(a->area_handle, 5, 10, -1, 0);
        Set_HSlider_Speed(a->horizontal_slider, 0.1, 0.0);
    }
}

int Define_Scrollable_View_Area(int x0, int y0, int x1, int y1, int hslider, int vslider)
{
    _Prepare_Default_Colour();
    _Read_Settings();
    int index = _Free_Slot();
    if (index < 0) return -1;
    Scrollable_View_Area* a = SVA_Slot(index);
    *a = Scrollable_View_Area();
    a->background_colour = s_default_colour;
    a->frame_flag = 1;
    _Place_Area(a, x0, y0, x1, y1, hslider, vslider);
    return index;
}

// A reserved slot keeps its frame flag and hover switches from before, but not
// the pointers into the variables of the page that held the slot last: the
// hover stop flag and the short-key targets would otherwise write into a page
// that is gone.
int Reserve_Scrollable_View_Area(void)
{
    _Prepare_Default_Colour();
    int index = _Free_Slot();
    if (index < 0) return -1;
    Scrollable_View_Area* a = SVA_Slot(index);
    a->background_colour = s_default_colour;
    a->content_width = a->content_height = 0;
    a->scroll_x = a->scroll_y = 0;
    a->first_item = a->last_item = nullptr;
    a->state = 0;
    a->area_handle = SVA_AREA_RESERVED;
    a->hover_stop_flag = nullptr;
    a->esc_value = a->enter_value = a->f1_value = 0;
    a->esc_target = a->enter_target = a->f1_target = nullptr;
    return index;
}

void Define_Reserved_Scrollable_View_Area(int index, int x0, int y0, int x1, int y1, int hslider,
                                          int vslider)
{
    Scrollable_View_Area* a = SVA_Slot(index);
    if (!a || a->area_handle != SVA_AREA_RESERVED) return;
    _Place_Area(a, x0, y0, x1, y1, hslider, vslider);
}

// Each slider on only where the content is strictly larger than the view.
static void _Switch_Sliders(const Scrollable_View_Area* a)
{
    if (a->vertical_slider)
        Change_Activity_PS(a->vertical_slider,
                           a->content_height > a->view_y1 - a->view_y0 ? 1 : -1);
    if (a->horizontal_slider)
        Change_Activity_PS(a->horizontal_slider,
                           a->content_width > a->view_x1 - a->view_x0 ? 1 : -1);
}

// Steps 1 to 4 of activation: content size and position to the library, the
// position it accepted back, the sliders, the area on.
static void _Activate(Scrollable_View_Area* a)
{
    Resize_Origin_of_Scrollable_Area_PS(a->area_handle, a->content_width, a->content_height);
    Set_Scrollable_Area_PS(a->area_handle, a->scroll_x, a->scroll_y);
    Inquire_Scrollable_Area_PS(a->area_handle, &a->scroll_x, &a->scroll_y);
    _Switch_Sliders(a);
    Change_Activity_PS(a->area_handle, 1);
}

void Switch_SVA_Sliders(int index)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (a) _Switch_Sliders(a);
}

void Activate_Scrollable_View_Area(int index)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (a) _Activate(a);
}

void Set_SVA_Activity(int index, int state)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (!a || a->state == state) return;
    a->state = state;
    if (a->vertical_slider) Change_Activity_PS(a->vertical_slider, state);
    if (a->horizontal_slider) Change_Activity_PS(a->horizontal_slider, state);
    Change_Activity_PS(a->area_handle, state);
}

void Clear_Scrollable_View_Area(int index)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (!a) return;
    if (a->state) Inquire_Scrollable_Area_PS(a->area_handle, &a->scroll_x, &a->scroll_y);
    Free_SVA_Items(index);
}

void Undefine_Scrollable_View_Area(int index)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (!a) return;
    Clear_Scrollable_View_Area(index);
    a->area_handle = SVA_AREA_FREE;
}

void Undefine_All_Scrollable_View_Areas(void)
{
    for (int i = 0; i < SVA_MAX_AREAS; i++) {
        Undefine_Scrollable_View_Area(i);
        SVA_Slot(i)->area_handle = SVA_AREA_FREE;
    }
}

void Reshape_Scrollable_View_Area(int index, int x0, int y0, int x1, int y1)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (!a) return;
    Reshape_Scrollable_Area_PS(a->area_handle, x0, y0, x1, y1, 5, 10, 5, 10);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    a->view_x0 = x0 - dx;
    a->view_y0 = y0 - dy;
    a->view_x1 = x1 - dx;
    a->view_y1 = y1 - dy;
}

void Set_SVA_Background_Color(int index, int colour)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (a) a->background_colour = colour;
}

int Inquire_SVA_Background_Color(int index)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    return a ? a->background_colour : -1;
}

void Set_SVA_Frameflag(int index, int flag)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (!a) return;
    a->frame_flag = flag;
    Set_Scrollable_Area_PS_Frameflag(a->area_handle, flag);
}

void Set_SVA_Hover_Key_Stop(int index, int flag)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (a) a->hover_stops_on_key = flag;
}

void Set_SVA_Hover_Right_Button_Stop(int index, int flag)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (a) a->hover_stops_on_right_button = flag;
}

void Set_SVA_Hover_Stop_Flag(int index, int* flag)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (a) a->hover_stop_flag = flag;
}

void Set_SVA_Hover_Region(int index, int x0, int y0, int x1, int y1)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (!a) return;
    a->hover_x0 = x0;
    a->hover_y0 = y0;
    a->hover_x1 = x1;
    a->hover_y1 = y1;
    a->hover_region_set = 1;
}

void Set_SVA_Break_Key_Target(int index, int value, int* target)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (!a) return;
    a->esc_value = value;
    a->esc_target = target;
}

void Set_SVA_Ok_Key_Target(int index, int value, int* target)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (!a) return;
    a->enter_value = value;
    a->enter_target = target;
}

void Set_SVA_Help_Key_Target(int index, int value, int* target)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (!a) return;
    a->f1_value = value;
    a->f1_target = target;
}

// Scrollable range of an axis: content minus view, never below 0.
static int _Range_X(const Scrollable_View_Area* a)
{
    int range = a->content_width - (a->view_x1 - a->view_x0);
    return range > 0 ? range : 0;
}

static int _Range_Y(const Scrollable_View_Area* a)
{
    int range = a->content_height - (a->view_y1 - a->view_y0);
    return range > 0 ? range : 0;
}

void Set_SVA_Scroll_Fraction(int index, double fx, double fy)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (!a) return;
    if (fx >= 0 && a->horizontal_slider) a->scroll_x = (int)(_Range_X(a) * (fx < 1 ? fx : 1));
    if (fy >= 0 && a->vertical_slider) a->scroll_y = (int)(_Range_Y(a) * (fy < 1 ? fy : 1));
}

void Inquire_SVA_Scroll_Fraction(int index, double* fx, double* fy)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (!a) return;
    int rx = a->content_width - (a->view_x1 - a->view_x0);
    int ry = a->content_height - (a->view_y1 - a->view_y0);
    *fx = a->horizontal_slider && rx > 0 ? (double)a->scroll_x / rx : 0.0;
    *fy = a->vertical_slider && ry > 0 ? (double)a->scroll_y / ry : 0.0;
}

// Moves one offset by *delta, kept within 0 .. range; *delta becomes what was applied.
static void _Scroll_Axis(int* offset, int* delta, int range)
{
    *offset += *delta;
    if (*offset < 0) {
        *delta -= *offset;
        *offset = 0;
    }
    if (*offset > range) {
        *delta -= *offset - range;
        *offset = range;
    }
}

void Scroll_SVA_by(int index, int* dx, int* dy)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (!a) return;
    Inquire_Scrollable_Area_PS(a->area_handle, &a->scroll_x, &a->scroll_y);
    if (a->horizontal_slider) _Scroll_Axis(&a->scroll_x, dx, _Range_X(a));
    if (a->vertical_slider) _Scroll_Axis(&a->scroll_y, dy, _Range_Y(a));
}

void Inquire_SVA_Scroll_Position(int index, int* x, int* y)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (a) Inquire_Scrollable_Area_PS(a->area_handle, x, y);
}

void Save_SVA_Scroll_Position(int index)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (a) Inquire_Scrollable_Area_PS(a->area_handle, &a->scroll_x, &a->scroll_y);
}

static int _Clamp(int value, int range)
{
    if (value < 0) value = 0;
    return value > range ? range : value;
}

// Scrolls in ten steps, position k = start + k (target - start) / 10 with the
// division truncating, so that the tenth step lands on the target exactly.
void Scroll_SVA_to_Rectangle(int index, int x0, int y0, int x1, int y1)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (!a) return;
    int left = x0 > 0 ? x0 : 0, top = y0 > 0 ? y0 : 0;
    int right = x1 < a->content_width ? x1 : a->content_width;
    int bottom = y1 < a->content_height ? y1 : a->content_height;
    int vw = a->view_x1 - a->view_x0, vh = a->view_y1 - a->view_y0;
    int sx = a->scroll_x, sy = a->scroll_y;
    if (sx <= left && right <= sx + vw && sy <= top && bottom <= sy + vh) return;
    int tx = sx > left ? left : (right - left >= vw ? left : right - vw);
    int ty = (bottom - top >= vh || top < sy) ? top : bottom - vh;
    tx = _Clamp(tx, _Range_X(a));
    ty = _Clamp(ty, _Range_Y(a));
    for (int k = 1; k <= SCROLL_STEPS; k++) {
        a->scroll_x = sx + (k * (tx - sx)) / SCROLL_STEPS;
        a->scroll_y = sy + (k * (ty - sy)) / SCROLL_STEPS;
        _Activate(a);
        QUBSleep(SCROLL_STEP_MS);
    }
}

void Inquire_SVA_Screen_Origin(int index, int* x, int* y)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (!a) return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    *x = dx + a->view_x0;
    *y = dy + a->view_y0;
}

void Inquire_SVA_View_Size(int index, int* width, int* height)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (!a) return;
    *width = a->view_x1 - a->view_x0;
    *height = a->view_y1 - a->view_y0;
}

void Inquire_SVA_Extent(int index, int* width, int* height)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (!a) return;
    *width = a->content_width;
    *height = a->content_height;
}
