// sva_hover.cpp - hover tracking over a view area and the tooltip box.
// The loop waits for events and walks the display list: the first reacting
// item under the pointer (an enabled bitmap button, a hot area with a pointer
// shape or a tooltip) shows its feedback, then the loop waits until the
// pointer leaves that item and takes the feedback back. One tooltip box
// exists at a time; the screen under it is kept and put back when it goes.
#include "lib/sva_hover.h"

#include "lib/sva_area.h"
#include "platform/qeltwin.h"

#include <cstring>

static const int STOP_FLAG_PERIOD = 100;   // ms between looks at the caller's stop flag
static const int TOOLTIP_FONT = 4096;
static const int SCREEN_MARGIN = 8;        // a tooltip keeps this far from the right and bottom edges

static int s_tooltip_saved;
static int s_tooltip_box[4];
static int s_white, s_black;

// ---------------------------------------------------------------- tooltip

void SVA_Tooltip_Box(int x, int y, int w, int n, int line_height, int screen_width, int screen_height,
                     int box[4])
{
    box[0] = x;
    box[1] = y + 20;
    box[2] = box[0] + w + 10;
    box[3] = box[1] + n * line_height + 5;
    if (box[2] >= screen_width - SCREEN_MARGIN) {
        box[2] = screen_width - SCREEN_MARGIN - 1;
        box[0] = box[2] - (w + 10);
    }
    if (box[3] >= screen_height - SCREEN_MARGIN) {
        box[3] = screen_height - SCREEN_MARGIN - 1;
        box[1] = box[3] - (n * line_height + 5);
    }
}

static void _Remove_Tooltip(void)
{
    if (s_tooltip_saved) Restore_Screen_Rectangle();
    s_tooltip_saved = 0;
}

static int _Line_Width(const char* line, int count)
{
    int x = 0, y = 0, extent[4] = {0, 0, 0, 0}, height = 0;
    pxQTxX(line, count, &x, &y, extent, &height);
    return extent[1] - extent[0];
}

void Show_SVA_Tooltip(const char* text, int show)
{
    // The box still shown goes first: a new box saved over it would keep the
    // old box as its background and leave it on the screen when removed.
    _Remove_Tooltip();
    if (!text || !show) return;
    // taken at each box: the palette starts afresh with each graphics mode
    s_white = Nearest_RGB_Color(255, 255, 255);
    s_black = Nearest_RGB_Color(0, 0, 0);
    Pop_RFont(TOOLTIP_FONT);
    int w = 0, n = 0;
    for (const char* line = text;; n++) {
        const char* end = strchr(line, '\n');
        int count = end ? (int)(end - line) : (int)strlen(line);
        int width = _Line_Width(line, count);
        if (width > w) w = width;
        if (!end) {
            n++;
            break;
        }
        line = end + 1;
    }
    int* b = s_tooltip_box;
    SVA_Tooltip_Box(M_XPOS, M_YPOS, w, n, RFONT_HEIGHT, NPIXEL_X, NPIXEL_Y, b);
    int colour = 0, v[4];
    pxQFgc(&colour);
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Save_Screen_Rectangle(b[0], b[1], b[2], b[3]);
    pxFgc(s_white);
    pxRect(b[0], b[1], b[2], b[3]);
    pxFgc(s_black);
    pxLine(b[0], b[1], b[0], b[3]);
    pxLine(b[2], b[1], b[2], b[3]);
    pxLine(b[0], b[1], b[2], b[1]);
    pxLine(b[0], b[3], b[2], b[3]);
    const char* line = text;
    for (int k = 1; k <= n; k++) {
        const char* end = strchr(line, '\n');
        int count = end ? (int)(end - line) : (int)strlen(line);
        if (count > 0) pxText(b[0] + 5, b[1] + k * RFONT_HEIGHT, line, count);
        if (!end) break;
        line = end + 1;
    }
    pxView(v[0], v[1], v[2], v[3]);
    pxFgc(colour);
    Push_RFont();
    pxFlsh();
    s_tooltip_saved = 1;
}

// ---------------------------------------------------------------- tracking

struct Hover {
    Scrollable_View_Area* area;
    int L, T, R, B, sx, sy;
    int region[4];
    int mask;
    int break_key, ok_key, help_key;   // the short-key switches of the settings
};

static int s_clip[4];

static int _In(int x, int y, int x0, int y0, int x1, int y1)
{
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// The page's stop flag, or the window's close request waiting for the sheet.
static int _Stop_Flag(const Hover& h)
{
    return (h.area->hover_stop_flag && *h.area->hover_stop_flag) || QUBSheet_Close_Pending();
}

// A key that ends the tracking: any key already taken in when the area
// stops on keys (the default), else only a short key whose switch is set
// (Esc with Break, Enter with Ok, F1 with Help). Ended, the key goes on
// pending: the area takes its short keys, and any other (Esc without the
// area's break key above all) goes on to the sheet at once, which asks
// before edits are dropped. Only keys already taken in are looked at:
// peeking would take in the input that waits behind them.
static int _Key_Stops(const Hover& h)
{
    if (!QUBGfx_Key_Pending()) return 0;
    if (h.area->hover_stops_on_key) return 1;
    const int key = hitkey();
    return (h.break_key && key == SVA_KEY_ESC) || (h.ok_key && key == SVA_KEY_ENTER) ||
           (h.help_key && key == SVA_KEY_F1);
}

// A key, a button or the wheel that the page or the event handling must see.
static int _Input_Stops(const Hover& h)
{
    if (M_LEFT || M_SCROLL != 0 || getkeymask() == 1 || _Key_Stops(h)) return 1;
    return h.area->hover_stops_on_right_button && M_RIGHT;
}

static int _Loop_Ends(const Hover& h)
{
    return !_In(M_XPOS, M_YPOS, h.region[0], h.region[1], h.region[2], h.region[3]) || _Input_Stops(h);
}

// Tile k of a bitmap button (2 hover, 1 normal) over its box, clipped to the view.
static void _Draw_Tile(const Hover& h, const SVA_Item* item, int k, int X0, int Y0, int X1, int Y1)
{
    int w = item->x1 - item->x0, hh = item->y1 - item->y0, r = 0, g = 0, b = 0;
    pxQVwp(&s_clip[0], &s_clip[1], &s_clip[2], &s_clip[3]);
    pxView(h.L, h.T, h.R, h.B);
    pxQCR(item->extra, &r, &g, &b);
    pxDrawPartialTransparentDIB(item->text, k * w, item->aux, (k + 1) * w - 1, item->aux + hh - 1, X0, Y0, X1 - 1,
                                Y1 - 1, 201, -1, r, g, b);
    pxView(s_clip[0], s_clip[1], s_clip[2], s_clip[3]);
    pxFlsh();
}

static int _Reacts(const SVA_Item* item)
{
    if (item->type == SVA_BITMAP_BUTTON) return item->enabled && *item->enabled;
    return item->type == SVA_HOT_AREA && (item->aux || item->text);
}

// Feedback of one item while the pointer rests on it; answers non-zero when
// the tracking must return.
static int _Hover_Item(Hover& h, const SVA_Item* item, QUB_Message* message)
{
    int X0 = h.L + item->x0 - h.sx, Y0 = h.T + item->y0 - h.sy;
    int X1 = h.L + item->x1 - h.sx, Y1 = h.T + item->y1 - h.sy;
    if (!_In(M_XPOS, M_YPOS, X0, Y0, X1, Y1)) return 0;
    int button = item->type == SVA_BITMAP_BUTTON;
    int cursor = button ? item->colour : item->aux;
    const char* tooltip = button ? item->text2 : item->text;
    if (button) _Draw_Tile(h, item, 2, X0, Y0, X1, Y1);
    if (cursor) setMouseCursor(cursor);
    if (tooltip) Show_SVA_Tooltip(tooltip, 1);
    int kind = 1;
    while (!_Stop_Flag(h)) {
        kind = GetQUBMessage(h.mask, message);
        if (kind == 0 || !_In(M_XPOS, M_YPOS, X0, Y0, X1, Y1) || !_In(M_XPOS, M_YPOS, h.L, h.T, h.R, h.B) ||
            _Input_Stops(h))
            break;
    }
    if (tooltip) Show_SVA_Tooltip(nullptr, 0);
    if (button) _Draw_Tile(h, item, 1, X0, Y0, X1, Y1);
    if (cursor) setMouseCursor(0);
    // A press or a key that ended the wait is the caller's: the tracking
    // returns at once rather than wait for the next event and lose it.
    return kind == 0 || _Input_Stops(h);
}

void Run_SVA_Hover_Loop(int index)
{
    Scrollable_View_Area* area = SVA_Area_Record(index);
    if (!area) return;
    QUB_Message message;
    InitQUBMessage(&message);
    if (area->hover_stop_flag) message.wakeup = STOP_FLAG_PERIOD;
    Hover h{};
    h.area = area;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    h.L = dx + area->view_x0;
    h.T = dy + area->view_y0;
    h.R = dx + area->view_x1;
    h.B = dy + area->view_y1;
    Inquire_Scrollable_Area_PS(area->area_handle, &h.sx, &h.sy);
    if (area->hover_region_set) {
        h.region[0] = h.L + area->hover_x0 - h.sx;
        h.region[1] = h.T + area->hover_y0 - h.sy;
        h.region[2] = h.L + area->hover_x1 - h.sx;
        h.region[3] = h.T + area->hover_y1 - h.sy;
    } else {
        h.region[0] = h.L;
        h.region[1] = h.T;
        h.region[2] = h.R;
        h.region[3] = h.B;
    }
    int jump_key = 0;
    Inquire_SVA_Short_Key_Switches(&h.break_key, &h.ok_key, &h.help_key, &jump_key);
    // Moves, buttons and the wheel always; keys when one may end the
    // tracking; the timer when a stop flag is to be polled.
    h.mask = QUB_MSG_MOVE | QUB_MSG_DOWN | QUB_MSG_UP | QUB_MSG_WHEEL;
    if (h.break_key || h.ok_key || h.help_key || jump_key || area->hover_stops_on_key) h.mask |= QUB_MSG_KEY;
    if (area->hover_stop_flag) h.mask |= QUB_MSG_TIMER;
    for (;;) {
        // a key taken in before (one the sheet handed back to the area) ends
        // the tracking before it waits for the next event
        if (_Stop_Flag(h) || _Key_Stops(h)) return;
        const int kind = GetQUBMessage(h.mask, &message);
        if (kind == 0) return;   // nothing more can come
        if (_Loop_Ends(h)) return;
        for (const SVA_Item* item = area->first_item; item; item = item->next) {
            if (!_Reacts(item)) continue;
            if (_Hover_Item(h, item, &message)) return;
            if (_Stop_Flag(h)) return;
        }
    }
}

void Track_SVA_Hover(int index)
{
    if (index < 0 || index >= SVA_MAX_AREAS || !SVA_Area_Record(index)) return;
    Run_SVA_Hover_Loop(index);
}
