// progpanel.cpp - the progress panel of the dialog kit.
#include "dlgkit/progpanel.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "dlgkit/gfxtools.h"
#include "dlgkit/kit_elements.h"
#include "dlgkit/kit_fields.h"
#include "ktools/ktools_text.h"
#include "lib/busyanim.h"
#include "lib/sva_area.h"
#include "platform/qeltwin.h"

enum { ROW_STATUS_BYTES = 100, ROW_PITCH = 47, ROW_TOP = 30, BAR_SHADES = 7 };

struct Panel_Row_State {
    char status[ROW_STATUS_BYTES];
    int maximum;   // <= 0: inactive
    int count;
};

static int s_enabled = 1;
static Progress_Panel_Desc* s_desc = nullptr;
static Panel_Row_State s_rows[PROGRESS_PANEL_ROWS];
static int s_area = -1;
static int s_width = 200;   // the panel's width as clamped at the open; the rows are laid out on it
static int s_bar, s_background, s_inactive_caption, s_bar_background, s_inactive_frame,
    s_inactive_fill;
static int s_centre_known = 0, s_centre_x = 0, s_centre_y = 0;
static int s_dx = 0, s_dy = 0;   // the sheet's displacement at its opening

void Enable_Progress_Panel(void) { s_enabled = 1; }
void Disable_Progress_Panel(void) { s_enabled = 0; }

void Init_Progress_Panel_Desc(Progress_Panel_Desc* desc, int n)
{
    if (!desc) return;
    desc->title[0] = 0;
    desc->second[0] = 0;
    desc->width = -1;
    desc->count = n;
    for (int i = 0; i < n && i < PROGRESS_PANEL_ROWS; i++) {
        desc->rows[i].text[0] = 0;
        desc->rows[i].maximum = 0;
        desc->rows[i].at_most = 0;
    }
}

int Progress_Panel_Is_Open(void) { return s_desc != nullptr && s_enabled; }
int Progress_Panel_Area(void) { return Progress_Panel_Is_Open() ? s_area : -1; }

static int _Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

static void _Draw_Row(int i, int w)
{
    const Progress_Panel_Row& item = s_desc->rows[i];
    const Panel_Row_State& r = s_rows[i];
    int y = ROW_TOP + ROW_PITCH * i;
    Set_Kit_Text_Colour(r.maximum > 0 ? BLACK_CI : s_inactive_caption);
    Set_Kit_Text_Style(KIT_STYLE_NORMAL);
    Add_Kit_Label(20, y, item.text, nullptr);
    if (r.maximum <= 0) {
        Set_Kit_Text_Colour(s_inactive_frame);
        Add_Kit_Rectangle(20, y + 7, w - 40, y + 22);
        Set_Kit_Fill_Colour(s_inactive_fill);
        Add_Kit_Filled_Box(22, y + 9, w - 42, y + 20);
        return;
    }
    Set_Kit_Text_Style(KIT_STYLE_SMALL);
    if (r.status[0])
        Add_Kit_Label_Aligned((int)std::lround((w - 60) / 2.0) + 20, y, r.status, 2, 4, nullptr);
    Set_Kit_Text_Style(0);
    char counter[64];
    if (item.at_most == 1)
        snprintf(counter, sizeof counter, "%d von maximal %d", r.count, r.maximum);
    else
        snprintf(counter, sizeof counter, "%d von %d", r.count, r.maximum);
    Add_Kit_Label_Aligned(w - 40, y, counter, 2, 1, nullptr);
    Set_Kit_Fill_Colour(s_bar_background);
    Add_Kit_Filled_Box(20, y + 7, w - 40, y + 22);
    Set_Kit_Text_Colour(BLACK_CI);
    Add_Kit_Rectangle(20, y + 7, w - 40, y + 22);
    int length = (int)std::lround((double)r.count / r.maximum * (w - 64)) + 22;
    for (int k = 0; k < BAR_SHADES; k++) {
        // Lighter towards the bar's middle line.
        Set_Kit_Fill_Colour(k == 0 ? s_bar : Shade_Colour(s_bar, 10.0 * k));
        Add_Kit_Filled_Box(22, y + 9 + k, length, y + 20 - k);
    }
}

static void _Draw_Panel(void)
{
    if (!Progress_Panel_Is_Open() || s_area < 0) return;
    Lock_Busy_Animation_Screen();
    Clear_Scrollable_View_Area(s_area);
    Select_Kit_Area(s_area);
    Set_SVA_Background_Color(s_area, s_background);
    int colour = Kit_Text_Colour(), style = Kit_Text_Style(), fill = Kit_Fill_Colour();
    // The rows are laid out on the panel's width: the descriptor's, clamped to
    // the screen as the sheet is (its default -1 takes the narrowest panel).
    int n = _Clamp(s_desc->count, 0, PROGRESS_PANEL_ROWS);
    for (int i = 0; i < n; i++) _Draw_Row(i, s_width);
    Set_Kit_Text_Colour(colour);
    Set_Kit_Text_Style(style);
    Set_Kit_Fill_Colour(fill);
    Set_SVA_Activity(s_area, 1);
    Activate_Scrollable_View_Area(s_area);
    Unlock_Busy_Animation_Screen();
}

int Open_Progress_Panel(Progress_Panel_Desc* desc)
{
    if (!s_enabled) return 0;
    if (!desc) {
        QUBReport("Fortschrittsanzeige nicht geöffnet: keine Beschreibung");
        return 0;
    }
    if (desc->count < 0 || desc->count > PROGRESS_PANEL_ROWS) {
        QUBReport("Fortschrittsanzeige nicht geöffnet: %d Zeilen, sie zeigt höchstens %d", desc->count,
                  PROGRESS_PANEL_ROWS);
        return 0;
    }
    if (s_desc) Close_Progress_Panel();
    s_desc = desc;
    s_bar = Nearest_RGB_Color(0, 88, 176);
    s_background = Nearest_RGB_Color(233, 240, 245);
    s_inactive_caption = Nearest_RGB_Color(120, 120, 120);
    s_bar_background = Nearest_RGB_Color(255, 255, 225);
    s_inactive_frame = Nearest_RGB_Color(80, 80, 80);
    s_inactive_fill = Nearest_RGB_Color(225, 225, 225);
    for (int i = 0; i < PROGRESS_PANEL_ROWS; i++) {
        s_rows[i].status[0] = 0;
        s_rows[i].count = 0;
        s_rows[i].maximum = i < desc->count ? desc->rows[i].maximum : 0;
    }
    int W = _Clamp(desc->width, 200, NPIXEL_X - 44);
    s_width = W;
    int H = desc->count * 48 + 31;
    if (H > NPIXEL_Y - 87) H = NPIXEL_Y - 87;
    if (!s_centre_known) {
        s_centre_x = NPIXEL_X / 2;
        s_centre_y = NPIXEL_Y / 2;
        s_centre_known = 1;
    }
    int sw = W + 14, sh = H + 42;
    int x0 = s_centre_x - sw / 2, y0 = s_centre_y - sh / 2;
    int x1 = x0 + sw - 1, y1 = y0 + sh - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    s_centre_x = (x0 + x1 + 1) / 2;
    s_centre_y = (y0 + y1 + 1) / 2;
    int buffer = pxBuff(1);
    pxBuff(buffer);
    Lock_Busy_Animation_Screen();
    int defined = Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, desc->title, 40, 1);
    if (defined) s_area = Define_Scrollable_View_Area(x0 + 14, y0 + 42, x1 - 14, y1 - 14, 0, 0);
    if (defined) Activate_Prop_Sheet();
    pxBuff(buffer);
    Prop_Sheet_Displacement(&s_dx, &s_dy);
    Unlock_Busy_Animation_Screen();
    if (!defined || s_area < 0) {
        QUBReport("Fortschrittsanzeige nicht geöffnet: kein Platz für ein weiteres Fenster oder eine weitere "
                  "Ansichtsfläche");
        if (defined) Undefine_Prop_Sheet();
        s_desc = nullptr;
        s_area = -1;
        return 0;
    }
    _Draw_Panel();
    return 1;
}

void Close_Progress_Panel(void)
{
    if (Progress_Panel_Is_Open()) {
        Lock_Busy_Animation_Screen();
        if (s_area >= 0) Undefine_Scrollable_View_Area(s_area);
        Undefine_Prop_Sheet();
        Unlock_Busy_Animation_Screen();
    }
    s_area = -1;
    s_desc = nullptr;
}

static int _Row_Ok(int row) { return row >= 0 && row < PROGRESS_PANEL_ROWS; }

void Set_Progress_Row_Text(int row, const char* text)
{
    if (!_Row_Ok(row) || !text) return;
    Copy_Bounded(s_rows[row].status, text, ROW_STATUS_BYTES);
    _Draw_Panel();
}

void Set_Progress_Row_Maximum(int row, int maximum)
{
    if (!_Row_Ok(row)) return;
    s_rows[row].maximum = maximum;
    s_rows[row].count = 0;
    _Draw_Panel();
}

void Step_Progress_Row(int row)
{
    if (!_Row_Ok(row)) return;
    if (s_rows[row].maximum > 0) s_rows[row].count++;
    _Draw_Panel();
}

void Step_Progress_Row_Text(int row, const char* text)
{
    if (!_Row_Ok(row)) return;
    if (text) Copy_Bounded(s_rows[row].status, text, ROW_STATUS_BYTES);
    if (s_rows[row].maximum > 0) {
        s_rows[row].count++;
        _Draw_Panel();
    }
}

void Set_Progress_Row_Value(int row, int value)
{
    if (!_Row_Ok(row)) return;
    if (s_rows[row].maximum > 0) s_rows[row].count = value;
    _Draw_Panel();
}

int Progress_Row_Value(int row) { return _Row_Ok(row) ? s_rows[row].count : -1; }

void Clear_Progress_Row(int row)
{
    if (!_Row_Ok(row)) return;
    s_rows[row].count = 0;
    s_rows[row].maximum = -1;
    _Draw_Panel();
}
