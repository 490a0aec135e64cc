// sva_events.cpp - one event of a view area: hover tracking while no button
// is pressed, then the left button or a short key.
// A click is tested against the items in list order and the first item hit
// takes it. A field (number, text, choice list, bitmap choice) is edited in
// the library's line editors or the popups; leaving it with a key that moves
// on opens the next enabled number or text field of the list, scrolled into
// view, so that a form can be filled in with the keyboard alone (a list drops
// down only when clicked). Every action ends by waiting
// for the button's release, so that the click reaches nothing after it;
// only the text editor returns with the button still held.
#include "lib/sva_events.h"

#include "lib/draw_helpers.h"
#include "lib/sva_area.h"
#include "lib/sva_editor.h"
#include "lib/sva_hover.h"
#include "lib/sva_paint.h"
#include "lib/sva_popup.h"
#include "platform/qeltwin.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// The view on the screen (edges included) and the library's scroll position.
struct Event_View {
    int index;
    Scrollable_View_Area* area;
    int L, T, R, B;
    int sx, sy;
};

static void _Read_View(int index, Scrollable_View_Area* a, Event_View* v)
{
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    v->index = index;
    v->area = a;
    v->L = dx + a->view_x0;
    v->T = dy + a->view_y0;
    v->R = dx + a->view_x1;
    v->B = dy + a->view_y1;
    Inquire_Scrollable_Area_PS(a->area_handle, &v->sx, &v->sy);
}

static void _Redraw(const Event_View& v)
{
    if (v.area->state == 1) Draw_SVA_Items(v.sx, v.sy, v.L, v.T, v.R, v.B, v.area);
}

static void _Wait_Release(void)
{
    while (M_LEFT)
        if (!Get_Mouse_Event()) break;   // nothing more can come
}

// Waits for the button's release and answers result.
static int _Finish(int result)
{
    _Wait_Release();
    return result;
}

static bool _Enabled(const SVA_Item* item) { return !item->enabled || *item->enabled; }

static bool _Inside(int x, int y, int x0, int y0, int x1, int y1)
{
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

static int _Width_In(int font, const char* text)
{
    return Text_Pixel_Width_In_Font(text, font);
}

// The number of a number field as its format prints it.
static void _Format_Number(const SVA_Item* item, char text[SVA_WORK_BUFFER])
{
    text[0] = '\0';
    if (item->text && item->number) snprintf(text, SVA_WORK_BUFFER, item->text, *item->number);
}

// Width of a text field: its visible characters in cells of "X" plus one.
static int _String_Field_Width(const SVA_Item* item)
{
    return item->y1 * (_Width_In(item->font, "X") + 1);
}

// --- short keys ---------------------------------------------------------------

static int _Take_Key(int value, int* target)
{
    if (!target) return 0;
    *target = value;
    getkey();
    return 1;
}

static int _Short_Key(const Scrollable_View_Area* a)
{
    int brk = 0, ok = 0, help = 0, jump = 0;
    Inquire_SVA_Short_Key_Switches(&brk, &ok, &help, &jump);
    if (!brk && !ok && !help && !jump) return 0;
    int k = hitkey();
    if (k == -1) return 0;
    if (brk && k == SVA_KEY_ESC) return _Take_Key(a->esc_value, a->esc_target);
    if (ok && k == SVA_KEY_ENTER) return _Take_Key(a->enter_value, a->enter_target);
    if (help && k == SVA_KEY_F1) return _Take_Key(a->f1_value, a->f1_target);
    return 0;
}

// --- the editing a close ended -------------------------------------------------

// The editing that the dialog's close ended (the window's close request in a
// field's editor, Esc or the close request in the text editor): its area
// and, to find its item again in a list built anew, its type and what it
// edits. The dialog asks before it drops its edits; on "Nein" the editing is
// taken up again (Resume_SVA_Editing). The next press in an area forgets it;
// a key does not, since the Esc that ended the text editor reaches the area
// once more on its way to the dialog.
static struct {
    int           index = -1;
    int           type = 0;
    const void*   edited = nullptr;
} s_ended;

static const void* _Edited(const SVA_Item* item)
{
    return item->type == SVA_FLOAT_FIELD ? (const void*)item->number : (const void*)item->text;
}

static void _Note_Ended(int index, const SVA_Item* item)
{
    s_ended.index = index;
    s_ended.type = item->type;
    s_ended.edited = _Edited(item);
}

// --- fields -------------------------------------------------------------------

// Opens the editor of a field at its screen point and hands the result back:
// a text field's work copy goes back into the caller's buffer (never beyond
// its capacity, the length at construction), the callbacks hear the value.
// Answers non-zero when the user moved on to the next field.
static int _Edit_Field(const Event_View& v, SVA_Item* item)
{
    int X = v.L + item->x0 - v.sx, Y = v.T + item->y0 - v.sy;
    int go_on = 0;
    switch (item->type) {
    case SVA_BITMAP_CHOICE:
        go_on = Run_SVA_Bitmap_Popup(v.T, v.B, X, Y, item);
        if (item->change_callback && item->value) item->change_callback(*item->value);
        break;
    case SVA_CHOICE_LIST:
        go_on = Run_SVA_Text_Popup(X, Y, item);
        if (item->change_callback && item->value) item->change_callback(*item->value);
        break;
    case SVA_FLOAT_FIELD: {
        const double before = item->number ? *item->number : 0.0;
        go_on = Short_Edit_Float(X - 8, Y - 14, item->text, item->number);
        if (item->number_callback) item->number_callback(item->number);
        // the field never stores NaN: a change function that leaves it
        // refuses the value, and the old one stays
        if (item->number && std::isnan(*item->number)) {
            *item->number = before;
            go_on = 0;
        }
        break;
    }
    case SVA_STRING_FIELD: {
        // A text blank-filled to its field (a name of a table row) is edited
        // without its trailing blanks, so that the caret stands behind the
        // last character and typing lengthens the text; the blanks are put
        // back afterwards, so that the buffer keeps its length (the field's
        // capacity at the next drawing).
        char work[SVA_WORK_BUFFER];
        int length = item->aux < SVA_WORK_BUFFER - 1 ? item->aux : SVA_WORK_BUFFER - 1;
        snprintf(work, sizeof work, "%.*s", length, item->text);
        const bool padded = length > 0 && work[length - 1] == ' ';
        for (int n = (int)strlen(work); n > 0 && work[n - 1] == ' '; n--) work[n - 1] = '\0';
        if (item->y1 < item->aux) Set_Short_Edit_Text_Scrollmode(item->aux);
        // a field of a typed text (a name, a label) is edited as it is drawn
        const bool typed = (item->font & QUB_FONT_TYPED) != 0;
        if (typed) Pop_RFont(item->font);
        go_on = Short_Edit_Text(X - 8, Y - 14, work, item->y1, 0);
        if (typed) Push_RFont();
        if (padded)
            snprintf(item->text, (size_t)item->aux + 1, "%-*s", item->aux, work);
        else
            snprintf(item->text, (size_t)item->aux + 1, "%s", work);
        break;
    }
    default:
        break;
    }
    // the window's close ended the field's editor: the dialog's question comes next
    if ((item->type == SVA_FLOAT_FIELD || item->type == SVA_STRING_FIELD) && QUBSheet_Close_Pending())
        _Note_Ended(v.index, item);
    M_XPOS = X;
    M_YPOS = Y - 8;
    return go_on;
}

// Width of a field for scrolling it into view.
static int _Field_Span(const SVA_Item* item)
{
    switch (item->type) {
    case SVA_STRING_FIELD: return _String_Field_Width(item);
    case SVA_FLOAT_FIELD: {
        char text[SVA_WORK_BUFFER];
        _Format_Number(item, text);
        int w = _Width_In(item->font, text);
        return w + (w & 1) + 2;
    }
    case SVA_CHOICE_LIST: return item->aux + 18;
    default: return item->x1 + 20;   // bitmap choice: tile width
    }
}

// The scroll position that shows the field at (x, y) of width w with 9
// pixels of room on its left and 13 above its baseline, and inside the view
// on the right and below.
static void _Field_Scroll(const Event_View& v, const SVA_Item* item, int* nx, int* ny)
{
    int x = item->x0, y = item->y0, w = _Field_Span(item);
    *nx = x - v.sx < 9 ? x - 9 : v.sx;
    if (v.L + x - *nx + w + 5 >= v.R) *nx = v.L + x + w + 6 - v.R;
    *ny = y - v.sy < 13 ? y - 13 : v.sy;
    if (v.T + y - *ny + 4 >= v.B) *ny = v.T + y + 5 - v.B;
    if (*nx < 0) *nx = 0;
    if (*ny < 0) *ny = 0;
}

// A field the go-on chain opens: a number or a text field. A list (a choice
// list, a bitmap choice) drops down only when clicked, so that the user's
// next click is not spent on closing a list that opened by itself.
static bool _Opens_On_Going_On(const SVA_Item* item)
{
    return (item->type == SVA_FLOAT_FIELD || item->type == SVA_STRING_FIELD) && _Enabled(item);
}

// After a field left with a go-on key: the next enabled number and text
// fields, each scrolled into view and edited, until one is left otherwise or
// the list ends.
static int _Go_On(Event_View& v, SVA_Item* from)
{
    _Redraw(v);
    for (;;) {
        SVA_Item* next = from->next;
        while (next && !_Opens_On_Going_On(next)) next = next->next;
        if (!next) break;
        int nx = 0, ny = 0;
        _Field_Scroll(v, next, &nx, &ny);
        if (nx != v.sx || ny != v.sy) {
            v.area->scroll_x = v.sx = nx;
            v.area->scroll_y = v.sy = ny;
            Set_Scrollable_Area_PS(v.area->area_handle, nx, ny);
            Switch_SVA_Sliders(v.index);
        }
        _Redraw(v);
        if (!_Edit_Field(v, next)) break;
        from = next;
    }
    _Redraw(v);
    return 1;
}

// A click on a field: the button released and pending keys dropped, the
// field edited, and on a go-on key the chain.
static int _Click_Field(Event_View& v, SVA_Item* item)
{
    _Wait_Release();
    while (hitkey() != -1) getkey();
    if (!_Edit_Field(v, item)) {
        _Redraw(v);
        return 1;
    }
    return _Go_On(v, item);
}

// --- the click ----------------------------------------------------------------

// Pressed and normal tiles of a bitmap button, clipped to the view.
static void _Button_Tile(const Event_View& v, const SVA_Item* item, int tile)
{
    int w = item->x1 - item->x0, h = item->y1 - item->y0, row = item->aux;
    int X0 = v.L + item->x0 - v.sx, Y0 = v.T + item->y0 - v.sy;
    int X1 = v.L + item->x1 - v.sx, Y1 = v.T + item->y1 - v.sy;
    int r = 0, g = 0, b = 0;
    pxQCR(item->extra, &r, &g, &b);
    if (item->text)
        pxDrawPartialTransparentDIB(item->text, tile * w, row, (tile + 1) * w - 1, row + h - 1, X0, Y0,
                                    X1 - 1, Y1 - 1, 201, -1, r, g, b);
    pxFlsh();
}

static int _Press_Button(const Event_View& v, SVA_Item* item)
{
    int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxView(v.L, v.T, v.R, v.B);
    _Button_Tile(v, item, 3);
    _Wait_Release();
    _Button_Tile(v, item, 1);
    pxView(cx1, cy1, cx2, cy2);
    if (item->value) *item->value = item->font;   // wherever the button was released
    _Redraw(v);
    return 1;
}

static int _Toggle(const Event_View& v, SVA_Item* item)
{
    if (item->value) {
        if (item->type == SVA_CHECK_BOX) *item->value = *item->value == 0 ? 1 : 0;
        else *item->value = item->aux;
        if (item->change_callback) item->change_callback(*item->value);
    }
    _Redraw(v);
    return _Finish(1);
}

// What the item does with the click at (mx, my): -1 not hit, else the answer.
static int _Hit(Event_View& v, SVA_Item* item, int mx, int my)
{
    int X = v.L + item->x0 - v.sx, Y = v.T + item->y0 - v.sy;
    int X1 = v.L + item->x1 - v.sx, Y1 = v.T + item->y1 - v.sy;
    switch (item->type) {
    case SVA_CHECK_BOX:
    case SVA_RADIO_BUTTON: {
        int w = _Width_In(item->font, item->text);
        if (w == 0) w = -9;   // no label: the box alone
        return _Inside(mx, my, X - 20, Y - 10, X + w, Y + 2) ? _Toggle(v, item) : -1;
    }
    case SVA_SELECT_TEXT: {
        int w = _Width_In(item->font, item->text);
        if (!_Inside(mx, my, X - 2, Y - 9, X + w + 2, Y + 2)) return -1;
        if (item->target) *item->target = item->click_value;
        _Redraw(v);
        return _Finish(1);
    }
    case SVA_HOT_AREA:
        if (!_Inside(mx, my, X, Y, X1, Y1)) return -1;
        if (item->target) *item->target = item->click_value;
        _Redraw(v);
        return _Finish(1);
    case SVA_BITMAP_BUTTON:
        return _Inside(mx, my, X, Y, X1, Y1) ? _Press_Button(v, item) : -1;
    case SVA_FLOAT_FIELD:
    case SVA_STRING_FIELD:
    case SVA_CHOICE_LIST: {
        int w = 0;
        if (item->type == SVA_FLOAT_FIELD) {
            char text[SVA_WORK_BUFFER];
            _Format_Number(item, text);
            w = _Width_In(item->font, text);
        } else if (item->type == SVA_STRING_FIELD) {
            w = _String_Field_Width(item);
        } else {
            w = item->aux + 18;
        }
        // the field must lie wholly in the view vertically
        bool shown = item->y0 - v.sy >= 12 && Y + 2 < v.B;
        if (!shown || !_Inside(mx, my, X - 6, Y - 13, X + w + 6, Y + 5)) return -1;
        return _Click_Field(v, item);
    }
    case SVA_BITMAP_CHOICE:
        if (!_Inside(mx, my, X, Y, X + item->x1 + 20, Y + item->y1 + 5)) return -1;
        return _Click_Field(v, item);
    case SVA_TEXT_EDITOR:
        if (!_Inside(mx, my, X, Y, X1, Y1)) return -1;
        if (Run_SVA_Text_Editor(v.L, v.T, v.R, v.B, X, Y, X1, Y1, item)) _Note_Ended(v.index, item);
        return 0;   // at once: the click that ended the editor belongs to the page
    default:
        return -1;   // texts, lines, bitmaps, images, boxes and marks take no click
    }
}

static int _Click(int index, Scrollable_View_Area* a)
{
    s_ended.index = -1;   // a new press: what a close ended before is over
    Event_View v;
    _Read_View(index, a, &v);
    bool reset = false;
    for (SVA_Item* item = a->first_item; item; item = item->next)
        if (item->type == SVA_SELECT_TEXT && item->target && *item->target != 0) {
            *item->target = 0;
            reset = true;
        }
    int mx = M_XPOS, my = M_YPOS;
    for (SVA_Item* item = a->first_item; item; item = item->next) {
        if (item->type != SVA_TEXT_EDITOR && !_Enabled(item)) continue;
        int answer = _Hit(v, item, mx, my);
        if (answer >= 0) return answer;
    }
    if (reset) _Redraw(v);
    return _Finish(reset ? 1 : 0);
}

int Edit_Scrollable_View_Area(int index)
{
    Scrollable_View_Area* a = SVA_Area_Record(index);
    if (!a) return 0;
    if (!M_LEFT) Run_SVA_Hover_Loop(index);
    if (getkeymask() == 1) return 0;
    if (M_LEFT) return _Click(index, a);
    return _Short_Key(a);
}

int Resume_SVA_Editing(void)
{
    const int index = s_ended.index;
    s_ended.index = -1;
    Scrollable_View_Area* a = index >= 0 ? SVA_Area_Record(index) : nullptr;
    if (!a || a->state != 1) return 0;
    SVA_Item* item = a->first_item;
    while (item && !(item->type == s_ended.type && _Edited(item) == s_ended.edited)) item = item->next;
    if (!item || (item->type != SVA_TEXT_EDITOR && !_Opens_On_Going_On(item))) return 0;
    Event_View v;
    _Read_View(index, a, &v);
    if (item->type == SVA_TEXT_EDITOR) {
        const int X = v.L + item->x0 - v.sx, Y = v.T + item->y0 - v.sy;
        const int X1 = v.L + item->x1 - v.sx, Y1 = v.T + item->y1 - v.sy;
        if (Resume_SVA_Text_Editor(v.L, v.T, v.R, v.B, X, Y, X1, Y1, item)) _Note_Ended(index, item);
        return 1;
    }
    // the field scrolled into view, as the go-on chain shows it, and edited
    int nx = 0, ny = 0;
    _Field_Scroll(v, item, &nx, &ny);
    if (nx != v.sx || ny != v.sy) {
        a->scroll_x = v.sx = nx;
        a->scroll_y = v.sy = ny;
        Set_Scrollable_Area_PS(a->area_handle, nx, ny);
        Switch_SVA_Sliders(index);
    }
    _Redraw(v);
    if (_Edit_Field(v, item)) return _Go_On(v, item);
    _Redraw(v);
    return 1;
}
