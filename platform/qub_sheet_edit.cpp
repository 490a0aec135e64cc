// qub_sheet_edit.cpp - the editing of the current property sheet: the event
// loop of Edit_Prop_Sheet over the one event queue of qub_input, so that the
// event script and the SDL window drive it alike. Elements are hit in the
// order buttons and fields before registers, sliders and areas, and escape
// areas last (the latest on top), so that an escape area may cover a whole
// sheet and its buttons still answer. Number and text fields are edited in
// place: the typed text lives here until Enter, Tab, Up or Down store it
// into the caller's variable. A sheet with a break or OK code takes the
// window's close request (a hook of qub_gfx, installed from the first edit
// on): during an edit at once, between two edits (while the dialog's page
// edits its own items or shows a tooltip) at its next edit, so that the
// request ends the dialog it arrived in and never reaches the program's
// question.
#include "platform/qub_sheet_edit.h"
#include "platform/qub_console.h"
#include "platform/qub_font.h"
#include "platform/qub_gfx.h"
#include "platform/qub_help.h"
#include "platform/qub_input.h"
#include "platform/qub_screen.h"
#include "platform/qub_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int LAST_SHEET_EDIT_KEY;

static void (*s_sometimes)(void);
static int  s_close_taken;      // a close request waits for the sheet of s_close_serial
static int  s_close_serial;
static int  s_idle_serial;      // the sheet that took the idle limit's close request
static int  s_key_offered;      // the last edit ended for a key over an escape area
static int  s_last_scroll;      // M_SCROLL seen last
static int  s_press_pending;    // a press that ended a field edit, still to be handled
static const int SOMETIMES_MS = 100;
enum { KEY_ESC = 27, KEY_ENTER = 13, KEY_TAB = 9, KEY_BACKSPACE = 8, KEY_F1 = 315, KEY_UP = 328,
       KEY_DOWN = 336, KEY_LEFT = 331, KEY_RIGHT = 333, KEY_HOME = 327, KEY_END = 335, KEY_DEL = 339 };

// The comment of a button, shown below the pointer over a kept screen.
static std::vector<unsigned char> s_tip_under;
static int s_tip_owner, s_tip_x1, s_tip_y1, s_tip_x2, s_tip_y2;

void Set_CallSometimesFunc_to_PS(QUB_Sometimes_Fct function) { s_sometimes = function; }
QUB_Sometimes_Fct QUBSheet_Sometimes_Function(void) { return s_sometimes; }

static int _Break_or_Ok(void)
{
    int code = QUBGfx_Sheet_Setting(QUB_PS_BREAK_CODE);
    return code ? code : QUBGfx_Sheet_Setting(QUB_PS_OK_CODE);
}

int QUBSheet_Close_Pending(void)
{
    return s_close_taken && s_close_serial == QUBGfx_Sheet_Setting(QUB_PS_SERIAL);
}

// A second request while the first still waits goes on to the program's
// handler: a page that never edits its sheet again cannot hold the window.
// The idle limit's request (headless, the script spent) is taken once by a
// sheet: a sheet still edited at the next one kept its edits on the question
// of its dialog, and since nothing more can come the program's handler
// decides, instead of the same question again without end.
static int _Take_Close(void)
{
    if (!QUBGfx_Sheet_Defined() || !_Break_or_Ok() || QUBSheet_Close_Pending()) return 0;
    const int serial = QUBGfx_Sheet_Setting(QUB_PS_SERIAL);
    if (QUBGfx_Idle_Close()) {
        if (s_idle_serial == serial) return 0;
        s_idle_serial = serial;
    }
    s_close_taken = 1;
    s_close_serial = serial;
    return 1;
}

static int _Inside(const QUB_PS_Element* e, int x, int y)
{
    return x >= e->x1 && x <= e->x2 && y >= e->y1 && y <= e->y2;
}

static void _Hide_Tip(void)
{
    if (!s_tip_owner) return;
    if (!s_tip_under.empty()) {
        pxStRc(s_tip_x1, s_tip_y1, s_tip_x2, s_tip_y2, s_tip_under.data());
        QUBGfx_Present_If_Direct();
    }
    s_tip_under.clear();
    s_tip_owner = 0;
}

static void _Show_Tip(int handle, const std::string& text)
{
    Pop_RFont(QUB_FONT_SMALL);
    int width = QUBGfx_Text_Width(text.c_str(), -1) + 8, height = RFONT_HEIGHT + 6;
    int x1 = std::min(M_XPOS, NPIXEL_X - width), y1 = M_YPOS + 20;
    if (y1 + height > NPIXEL_Y) y1 = M_YPOS - 8 - height;
    s_tip_x1 = std::max(x1, 0);
    s_tip_y1 = std::max(y1, 0);
    s_tip_x2 = s_tip_x1 + width - 1;
    s_tip_y2 = s_tip_y1 + height - 1;
    s_tip_under.assign((size_t)std::max(0, pxQSvR(s_tip_x1, s_tip_y1, s_tip_x2, s_tip_y2)), 0);
    if (s_tip_under.empty() || !pxSvRc(s_tip_x1, s_tip_y1, s_tip_x2, s_tip_y2, s_tip_under.data())) {
        s_tip_under.clear();
        Push_RFont();
        return;
    }
    s_tip_owner = handle;
    QUBGfx_Drawing_State kept;
    QUBGfx_Keep_Drawing_State(&kept);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(Nearest_RGB_Color(255, 255, 225));
    pxRect(s_tip_x1, s_tip_y1, s_tip_x2, s_tip_y2);
    pxFgc(BLACK_CI);
    pxLine(s_tip_x1, s_tip_y1, s_tip_x2, s_tip_y1);
    pxLine(s_tip_x1, s_tip_y2, s_tip_x2, s_tip_y2);
    pxLine(s_tip_x1, s_tip_y1, s_tip_x1, s_tip_y2);
    pxLine(s_tip_x2, s_tip_y1, s_tip_x2, s_tip_y2);
    QUBGfx_Draw_Text(s_tip_x1 + 4, s_tip_y1 + 3 + QUBGfx_Font_Ascent(), text.c_str(), -1, 0);
    QUBGfx_Restore_Drawing_State(&kept);
    Push_RFont();
    QUBGfx_Present_If_Direct();
}

// The pointer moved: the comment of the button under it is shown.
static void _Track_Tip(void)
{
    int found = 0;
    for (int i = QUBGfx_Sheet_Elements() - 1; i >= 0 && !found; i--) {
        int h = QUBGfx_Sheet_Handle(i);
        const QUB_PS_Element* e = QUBGfx_Sheet_Element(h);
        if ((e->kind == QUB_PS_BUTTON || e->kind == QUB_PS_HELP || e->kind == QUB_PS_RADIO) &&
            !e->comment.empty() && e->state == 1 && _Inside(e, M_XPOS, M_YPOS))
            found = h;
    }
    if (found == s_tip_owner) return;
    _Hide_Tip();
    if (found) _Show_Tip(found, QUBGfx_Sheet_Element(found)->comment);
}

// Waits until the left button is up; with a handle, the element shows
// pressed while the pointer is over it. Answers whether the release was on it.
static int _Release(int handle)
{
    const QUB_PS_Element* e = QUBGfx_Sheet_Element(handle);
    int shown = 1;
    while (M_LEFT) {
        if (!Get_Mouse_Event() && !M_LEFT) break;
        e = QUBGfx_Sheet_Element(handle);
        if (!e) continue;
        int over = _Inside(e, M_XPOS, M_YPOS);
        if (over != shown && e->action) QUBGfx_Paint_Pressed(handle, over);
        shown = over;
    }
    e = QUBGfx_Sheet_Element(handle);
    if (e) QUBGfx_Paint_Element(handle);
    return e && _Inside(e, M_XPOS, M_YPOS);
}

// The text with the decimal comma as a point and without leading blanks.
static std::string _Decimal_Text(const char* text)
{
    std::string t = text ? text : "";
    std::replace(t.begin(), t.end(), ',', '.');
    return t.substr(std::min(t.size(), t.find_first_not_of(' ')));
}

// strtod's reading of the whole text between blanks: 1 with *value.
static int _Read_Whole(const std::string& t, double* value)
{
    const char* start = t.c_str();
    char* stop = nullptr;
    const double v = strtod(start, &stop);
    if (stop == start) return 0;
    while (*stop == ' ') stop++;
    if (*stop || !std::isfinite(v)) return 0;
    *value = v;
    return 1;
}

int QUB_Parse_Field_Number(const char* text, double* value)
{
    const std::string t = _Decimal_Text(text);
    double v;
    if (strpbrk(t.c_str(), "xX") || !_Read_Whole(t, &v)) return 0;
    *value = v;
    return 1;
}

const char* QUB_Field_Number_Fault(const char* text)
{
    const std::string t = _Decimal_Text(text);
    double v;
    return strpbrk(t.c_str(), "xX") && _Read_Whole(t, &v) ? "ist keine Dezimalzahl" : "ist keine endliche Zahl";
}

static void _Store_Number(QUB_PS_Element* e, double v)
{
    if (e->stepped) v = std::clamp(v, e->minimum, e->maximum);
    *e->number = v;
}

static int _Number_Key(int key)
{
    return (key >= '0' && key <= '9') || key == '-' || key == '+' || key == '.' || key == ',';
}

// Edits a number or text field in place. The shown text is selected at
// first: a typed character replaces it, a cursor key or Backspace keeps it.
// first: a key that starts the edit (-1: none). Answers 1 when a value was
// stored, 0 when the field was left unchanged (Esc, or a number that cannot
// be read). A press outside the field ends the edit as Enter does and stays
// for the sheet (*click 1). The window's close request ends it as Enter
// does too, so that the typed text stays in the field and the dialog sees
// it changed and asks before it drops it; it then answers 0 and the sheet
// gives the close to its dialog.
static int _Edit_Field(int handle, int first, int* click)
{
    QUB_PS_Element* e = QUBGfx_Sheet_Element(handle);
    int is_number = e->kind == QUB_PS_FLOAT;
    std::string text = QUBGfx_Field_Text(handle);
    if (is_number) text.erase(0, std::min(text.find_first_not_of(' '), text.size()));   // the format's padding
    size_t limit = is_number ? 64 : (size_t)(e->scroll ? e->length - 1 : std::min(e->width, e->length - 1));
    int replace = 1;
    size_t cursor = text.size();
    int key = first, ended = 0;
    *click = 0;
    LAST_SHEET_EDIT_KEY = 0;
    for (;;) {
        if (key < 0) {
            QUBGfx_Paint_Field_Text(handle, text.c_str(), (int)cursor);
            QUB_Message m;
            InitQUBMessage(&m);
            int bit = GetQUBMessage(QUB_MSG_KEY | QUB_MSG_DOWN, &m);
            e = QUBGfx_Sheet_Element(handle);
            if (s_close_taken) {
                key = KEY_ENTER;
                ended = 1;
            } else if (bit == QUB_MSG_DOWN) {
                if (_Inside(e, M_XPOS, M_YPOS)) {
                    _Release(0);
                    replace = 0;
                    continue;
                }
                *click = 1;
                key = KEY_ENTER;
                ended = 1;
            } else if (bit == QUB_MSG_KEY || QUBGfx_Key_Pending()) {
                key = getkey();
            } else {
                continue;
            }
        }
        e = QUBGfx_Sheet_Element(handle);
        if (key == KEY_ESC) {
            LAST_SHEET_EDIT_KEY = KEY_ESC;
            QUBGfx_Paint_Element(handle);
            return 0;
        }
        if (key == KEY_ENTER || key == KEY_TAB || key == KEY_UP || key == KEY_DOWN) {
            if (!ended) LAST_SHEET_EDIT_KEY = key;
            if (!is_number) {
                if (e->buffer) snprintf(e->buffer, (size_t)e->length, "%s", text.c_str());
                QUBGfx_Paint_Element(handle);
                return !s_close_taken;
            }
            double v = 0.0;
            int read = e->number && QUB_Parse_Field_Number(text.c_str(), &v);
            if (!read && e->number)
                QUBReport("\"%s\" %s; der Wert bleibt", text.c_str(), QUB_Field_Number_Fault(text.c_str()));
            if (read && e->stepped && (key == KEY_UP || key == KEY_DOWN)) v += key == KEY_UP ? e->step : -e->step;
            if (read) _Store_Number(e, v);
            QUBGfx_Paint_Element(handle);
            return read && !s_close_taken;
        }
        if (key == KEY_BACKSPACE && cursor > 0) text.erase(--cursor, 1);
        else if (key == KEY_DEL && cursor < text.size()) text.erase(cursor, 1);
        else if (key == KEY_LEFT && cursor > 0) cursor--;
        else if (key == KEY_RIGHT && cursor < text.size()) cursor++;
        else if (key == KEY_HOME) cursor = 0;
        else if (key == KEY_END) cursor = text.size();
        else if (key >= 32 && key < 256 && key != 127 && (!is_number || _Number_Key(key) || key == 'e' || key == 'E')) {
            if (replace) text.clear(), cursor = 0;
            if (text.size() < limit) text.insert(cursor++, 1, (char)key);
        }
        replace = 0;
        key = -1;
    }
}

// The element under the pointer that takes a press, in the order of the
// hit test; 0 when none. which: HIT_ELEMENTS all but escape areas,
// HIT_ESCAPES escape areas only, HIT_ALL both.
enum { HIT_ELEMENTS = 1, HIT_ESCAPES = 2, HIT_ALL = 3 };
static int _Hit(int x, int y, int which)
{
    static const int ORDER[] = {QUB_PS_BUTTON, QUB_PS_HELP, QUB_PS_RADIO, QUB_PS_TEXT, QUB_PS_FLOAT,
                                QUB_PS_FIELD, QUB_PS_VSLIDER, QUB_PS_HSLIDER, QUB_PS_REGISTER};
    int n = QUBGfx_Sheet_Elements();
    if (which & HIT_ELEMENTS) {
        for (int kind : ORDER)
            for (int i = n - 1; i >= 0; i--) {
                int h = QUBGfx_Sheet_Handle(i);
                const QUB_PS_Element* e = QUBGfx_Sheet_Element(h);
                if (e->kind != kind || e->state != 1) continue;
                if (kind == QUB_PS_REGISTER) {
                    if (y < e->y1 || y > e->y1 + e->tab_height) continue;
                    for (const QUB_PS_Member& m : e->members)
                        if (m.state == 1 && m.x2 > m.x1 && x >= m.x1 && x <= m.x2) return h;
                    continue;
                }
                if (kind == QUB_PS_TEXT) {
                    const QUB_PS_Element* owner = QUBGfx_Sheet_Element(e->owner);
                    if (!owner || owner->state != 1) continue;
                }
                if (_Inside(e, x, y)) return h;
            }
    }
    if (!(which & HIT_ESCAPES)) return 0;
    for (int i = n - 1; i >= 0; i--) {
        int h = QUBGfx_Sheet_Handle(i);
        const QUB_PS_Element* e = QUBGfx_Sheet_Element(h);
        if (e->kind == QUB_PS_ESCAPE && e->state == 1 && _Inside(e, x, y)) return h;
    }
    return 0;
}

// Scroll step of a slider: speed times the view, at least its step.
static int _Slider_Step(const QUB_PS_Element* s, const QUB_PS_Element* a)
{
    int view = s->kind == QUB_PS_VSLIDER ? a->y2 - a->y1 : a->x2 - a->x1;
    return std::max((int)s->step, (int)std::lround(s->speed * view));
}

static void _Scroll_By(int area, int vertical, int amount)
{
    const QUB_PS_Element* a = QUBGfx_Sheet_Element(area);
    if (!a) return;
    QUBGfx_Scroll_Area_To(area, a->sx + (vertical ? 0 : amount), a->sy + (vertical ? amount : 0));
}

// A press on a slider: the arrows step, the track beside the thumb pages,
// the thumb is dragged until the button is released.
static void _Press_Slider(int handle)
{
    const QUB_PS_Element* s = QUBGfx_Sheet_Element(handle);
    const QUB_PS_Element* a = QUBGfx_Sheet_Element(s->owner);
    int area = s->owner, vertical = s->kind == QUB_PS_VSLIDER;
    int t1, t2, h1, h2;
    int range = QUBGfx_Slider_Geometry(handle, &t1, &t2, &h1, &h2);
    int at = vertical ? M_YPOS : M_XPOS;
    int view = vertical ? a->y2 - a->y1 : a->x2 - a->x1;
    if (range <= 0) {
        _Release(0);
        return;
    }
    if (at < t1) _Scroll_By(area, vertical, -_Slider_Step(s, a));
    else if (at > t2) _Scroll_By(area, vertical, _Slider_Step(s, a));
    else if (at < h1) _Scroll_By(area, vertical, -view);
    else if (at > h2) _Scroll_By(area, vertical, view);
    else {
        int grip = at - h1, free = (t2 - t1 + 1) - (h2 - h1 + 1);
        while (M_LEFT) {
            if (!Get_Mouse_Event() && !M_LEFT) break;
            int p = (vertical ? M_YPOS : M_XPOS) - grip - t1;
            int target = free > 0 ? (int)std::lround((double)std::clamp(p, 0, free) * range / free) : 0;
            const QUB_PS_Element* area_now = QUBGfx_Sheet_Element(area);
            QUBGfx_Scroll_Area_To(area, vertical ? area_now->sx : target, vertical ? target : area_now->sy);
        }
        return;
    }
    _Release(0);
}

// A press on the title bar drags the sheet until the button is released.
static void _Drag_Sheet(void)
{
    // the grip: the pointer's place on the sheet, kept while the sheet can
    // follow (at the screen's edge it stops until the pointer comes back)
    int x = M_XPOS, y = M_YPOS;
    while (M_LEFT) {
        if (!Get_Mouse_Event() && !M_LEFT) break;
        int dx0, dy0, dx1, dy1;
        Prop_Sheet_Displacement(&dx0, &dy0);
        QUBGfx_Move_Sheet(M_XPOS - x, M_YPOS - y);
        Prop_Sheet_Displacement(&dx1, &dy1);
        x += dx1 - dx0;
        y += dy1 - dy0;
    }
}

// A press of the left button on element h; answers the code that ends the
// edit, 0 to go on.
static int _Press(int h)
{
    QUB_PS_Element* e = QUBGfx_Sheet_Element(h);
    switch (e->kind) {
    case QUB_PS_TEXT: {
        int owner = e->owner;
        const QUB_PS_Element* o = QUBGfx_Sheet_Element(owner);
        if (o->kind == QUB_PS_RADIO) {
            if (o->target) *o->target = o->value;
            QUBGfx_Paint_Element(owner);
            Change_Activity_PS(owner, o->state);   // paints the group again
            _Release(0);
            return o->code;
        }
        _Release(0);
        return _Inside(e, M_XPOS, M_YPOS) ? o->code : 0;
    }
    case QUB_PS_BUTTON:
    case QUB_PS_HELP:
        if (e->action) QUBGfx_Paint_Pressed(h, 1);
        if (!_Release(h)) return 0;
        e = QUBGfx_Sheet_Element(h);
        if (e->kind == QUB_PS_HELP) Helpview(e->topic.c_str());
        return e->code;
    case QUB_PS_RADIO:
        if (e->target) *e->target = e->value;
        Change_Activity_PS(h, e->state);
        _Release(0);
        return QUBGfx_Sheet_Element(h)->code;
    case QUB_PS_FLOAT:
    case QUB_PS_FIELD: {
        _Release(0);
        int click = 0;
        int stored = _Edit_Field(h, -1, &click);
        s_press_pending = click;
        return stored ? QUBGfx_Sheet_Element(h)->code : 0;
    }
    case QUB_PS_VSLIDER:
    case QUB_PS_HSLIDER: _Press_Slider(h); return 0;
    case QUB_PS_REGISTER:
        for (size_t m = 0; m < e->members.size(); m++) {
            const QUB_PS_Member& member = e->members[m];
            if (member.state == 1 && member.x2 > member.x1 && M_XPOS >= member.x1 && M_XPOS <= member.x2) {
                int code = member.code;
                QUBGfx_Select_Member(h, (int)m);
                _Release(0);
                return code;
            }
        }
        return 0;
    case QUB_PS_ESCAPE: return e->code;
    default: return 0;
    }
}

// The first active element of a kind whose raster or key matches.
static int _Find_Button(const QUB_Raster* raster, int hotkey)
{
    for (int i = 0; i < QUBGfx_Sheet_Elements(); i++) {
        int h = QUBGfx_Sheet_Handle(i);
        const QUB_PS_Element* e = QUBGfx_Sheet_Element(h);
        if ((e->kind != QUB_PS_BUTTON && e->kind != QUB_PS_HELP) || e->state != 1) continue;
        if ((raster && e->raster == raster) || (hotkey && e->hotkey == hotkey)) return h;
    }
    return 0;
}

static int _Number_Field_for_Typing(void)
{
    int first = 0;
    for (int i = 0; i < QUBGfx_Sheet_Elements(); i++) {
        int h = QUBGfx_Sheet_Handle(i);
        const QUB_PS_Element* e = QUBGfx_Sheet_Element(h);
        if (e->kind != QUB_PS_FLOAT || e->state != 1) continue;
        if (_Inside(e, M_XPOS, M_YPOS)) return h;
        if (!first) first = h;
    }
    return first;
}

// A key taken from the queue; answers the code that ends the edit, 0 to go on.
static int _Sheet_Key(int key)
{
    int h = _Find_Button(nullptr, key);
    if (h) {
        const QUB_PS_Element* e = QUBGfx_Sheet_Element(h);
        if (e->kind == QUB_PS_HELP) Helpview(e->topic.c_str());
        return QUBGfx_Sheet_Element(h)->code;
    }
    if (key == KEY_ESC) {
        if (QUBGfx_Sheet_Setting(QUB_PS_BREAK_CODE)) return QUBGfx_Sheet_Setting(QUB_PS_BREAK_CODE);
        h = _Find_Button(SYMBOLIC_BREAK_RASTER, 0);
        return h ? QUBGfx_Sheet_Element(h)->code : 0;
    }
    if (key == KEY_ENTER) {
        if (QUBGfx_Sheet_Setting(QUB_PS_OK_CODE)) return QUBGfx_Sheet_Setting(QUB_PS_OK_CODE);
        h = _Find_Button(SYMBOLIC_OK_RASTER, 0);
        return h ? QUBGfx_Sheet_Element(h)->code : 0;
    }
    if (QUBGfx_Sheet_Setting(QUB_PS_AUTO_MODE) && _Number_Key(key) && (h = _Number_Field_for_Typing())) {
        int click = 0;
        int stored = _Edit_Field(h, key, &click);
        s_press_pending = click;
        return stored ? QUBGfx_Sheet_Element(h)->code : 0;
    }
    return 0;
}

static int _Outside_Sheet(int x, int y)
{
    int x1, y1, x2, y2;
    QUBGfx_Sheet_Box(&x1, &y1, &x2, &y2);
    return x < x1 || x > x2 || y < y1 || y > y2;
}

// Wheel steps over an area with a vertical slider scroll it; over a number
// field with steps they step its value.
static int _Wheel(void)
{
    int steps = M_SCROLL - s_last_scroll;
    s_last_scroll = M_SCROLL;
    if (!steps) return 0;
    for (int i = QUBGfx_Sheet_Elements() - 1; i >= 0; i--) {
        int h = QUBGfx_Sheet_Handle(i);
        QUB_PS_Element* e = QUBGfx_Sheet_Element(h);
        if (e->state != 1 || !_Inside(e, M_XPOS, M_YPOS)) continue;
        if (e->kind == QUB_PS_FLOAT && e->stepped && e->number) {
            _Store_Number(e, *e->number + steps * e->step);
            QUBGfx_Paint_Element(h);
            return e->code;
        }
        if (e->kind == QUB_PS_AREA && e->vslider) {
            const QUB_PS_Element* s = QUBGfx_Sheet_Element(e->vslider);
            if (s && s->state == 1) _Scroll_By(h, 1, -steps * _Slider_Step(s, e));
            return 0;
        }
    }
    return 0;
}

static int _Run(void)
{
    int offered = s_key_offered;
    s_key_offered = 0;
    s_last_scroll = M_SCROLL;
    for (;;) {
        if (s_close_taken) return _Break_or_Ok();
        if (s_press_pending) {
            // the press that left a field goes to what it hit (also after
            // the field's code ended the edit before)
            s_press_pending = 0;
            int h = M_LEFT ? _Hit(M_XPOS, M_YPOS, HIT_ALL) : 0;
            int code = h ? _Press(h) : 0;
            if (code) return code;
            continue;
        }
        if (QUBGfx_Key_Pending()) {
            int escape = offered ? 0 : _Hit(M_XPOS, M_YPOS, HIT_ESCAPES);
            offered = 0;
            _Hide_Tip();
            if (escape) {
                s_key_offered = 1;
                return QUBGfx_Sheet_Element(escape)->code;
            }
            int code = _Sheet_Key(getkey());
            if (code) return code;
            continue;
        }
        QUB_Message m;
        InitQUBMessage(&m);
        if (s_sometimes) m.wakeup = SOMETIMES_MS;
        int bit = GetQUBMessage(QUB_MSG_MOVE | QUB_MSG_DOWN | QUB_MSG_UP | QUB_MSG_WHEEL | QUB_MSG_KEY, &m);
        if (s_close_taken) return _Break_or_Ok();
        if (bit == QUB_MSG_TIMER) {
            if (s_sometimes) s_sometimes();
            continue;
        }
        if (bit == QUB_MSG_MOVE) {
            _Track_Tip();
            int h = _Hit(M_XPOS, M_YPOS, HIT_ESCAPES);
            const QUB_PS_Element* e = h ? QUBGfx_Sheet_Element(h) : nullptr;
            if (e && e->on_move && !_Hit(M_XPOS, M_YPOS, HIT_ELEMENTS)) {
                _Hide_Tip();
                return e->code;
            }
            continue;
        }
        if (bit == QUB_MSG_WHEEL) {
            int code = _Wheel();
            if (code) return code;
            continue;
        }
        if (bit != QUB_MSG_DOWN) continue;
        _Hide_Tip();
        int outside = QUBGfx_Sheet_Setting(QUB_PS_OUTSIDE_CODE);
        if (outside && _Outside_Sheet(M_XPOS, M_YPOS)) return outside;
        int h = _Hit(M_XPOS, M_YPOS, M_LEFT ? HIT_ALL : HIT_ESCAPES);   // the right button: escape areas
        if (!h && M_LEFT && QUBGfx_In_Title_Bar(M_XPOS, M_YPOS)) _Drag_Sheet();
        if (!h) continue;
        int code = _Press(h);
        if (code) return code;
    }
}

int Edit_Prop_Sheet(void)
{
    if (!QUBGfx_Sheet_Defined()) return 0;
    if (!QUBGfx_Active()) {
        int code = QUBGfx_Sheet_Setting(QUB_PS_BREAK_CODE);
        int h = code ? 0 : _Find_Button(SYMBOLIC_BREAK_RASTER, 0);
        return h ? QUBGfx_Sheet_Element(h)->code : code;
    }
    const int closed = QUBSheet_Close_Pending();
    s_close_taken = 0;
    QUBGfx_Set_Close_Taker(_Take_Close);
    if (closed) return _Break_or_Ok();
    pxFlsh();
    int code = _Run();
    _Hide_Tip();
    s_close_taken = 0;
    return code;
}
