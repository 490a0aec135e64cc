// sva_popup.cpp - the popups of the choice lists (texts and bitmap tiles).
// One run: the layout places the popup below the field if it fits there with
// 30 pixels to spare, else above it, else on the larger side with as many
// rows as fit and a scroll bar; the screen under the popup is kept and put
// back, the pointer is confined to the popup and put back where it was. The
// two kinds differ only in their layout and in how a row is drawn; the loop
// over the events is theirs in common. The current entry is the highlighted
// one; *selected changes only on Enter and on a click inside the popup.
#include "lib/sva_popup.h"

#include "lib/sva_paint.h"
#include "platform/qeltwin.h"

static const int TEXT_PITCH = 13;
static const int BAR_ARROW = 14;      // the arrows take this much at each end of the bar
static const int STEP_PERIOD = 100;   // ms between steps while an arrow is held
// Keys, buttons and the wheel; and the pointer's moves, which the highlight follows.
static const int POPUP_EVENTS = QUB_MSG_KEY | QUB_MSG_WHEEL | QUB_MSG_UP | QUB_MSG_DOWN | QUB_MSG_MOVE;

static const unsigned char ARROW_UP[26] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x82, 0x08,
                                           0x87, 0x08, 0x8F, 0x88, 0x9F, 0xC8, 0xBF, 0xE8, 0x80, 0x08,
                                           0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
static const unsigned char ARROW_DOWN[26] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08,
                                             0xBF, 0xE8, 0x9F, 0xC8, 0x8F, 0x88, 0x87, 0x08, 0x82, 0x08,
                                             0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
// The field marker, a dot, with a blank row more for the bitmap popup's box.
static const unsigned char MARKER[24] = {0x00, 0x00, 0x1F, 0x00, 0x3F, 0x80, 0x7F, 0xC0, 0x7F, 0xC0, 0x7F, 0xC0,
                                         0x7F, 0xC0, 0x7F, 0xC0, 0x3F, 0x80, 0x1F, 0x00, 0x00, 0x00, 0x00, 0x00};

static int s_black, s_background, s_highlight, s_track, s_white, s_red;

// Taken anew at each opening: the palette starts afresh with each graphics mode.
static void _Colours(void)
{
    s_black = Nearest_Color_Index(0, 0, 0);
    s_background = Nearest_RGB_Color(235, 255, 255);
    s_highlight = Nearest_Color_Index(0, 80, 150);
    s_track = Nearest_RGB_Color(201, 237, 237);
    s_white = Nearest_RGB_Color(255, 255, 255);
    s_red = Nearest_Color_Index(255, 0, 0);
}

static int _Even(int w) { return w + (w & 1); }
static int _Odd(int h) { return h | 1; }
static int _Clamp(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

// ---------------------------------------------------------------- layout

void SVA_Popup_Set_First(SVA_Popup_Layout* layout, int entries, int first)
{
    layout->first = _Clamp(first, 0, entries - layout->rows > 0 ? entries - layout->rows : 0);
    layout->offset = layout->bar ? (int)(layout->scale * layout->first + 0.5) : 0;
}

// The scroll bar when not all entries fit: a thumb of the rows' share of the
// track (6 pixels at least), the window centred on the current entry.
static void _Bar(SVA_Popup_Layout* layout, int entries, int current)
{
    layout->bar = 0;
    layout->first = 0;
    layout->track = layout->thumb = layout->offset = 0;
    layout->scale = 0.0;
    if (layout->rows >= entries) return;
    layout->bar = 1;
    layout->track = layout->bottom - layout->top - 32;
    layout->thumb = layout->rows * layout->track / entries;
    if (layout->thumb < 6) layout->thumb = 6;
    layout->scale = (double)(layout->track - layout->thumb) / (entries - layout->rows);
    int first = current - layout->rows / 2;
    if (first < 0) first = 0;
    if (first > entries - layout->rows) first = entries - layout->rows;
    SVA_Popup_Set_First(layout, entries, first);
}

static void _Rows(SVA_Popup_Layout* layout, int rows, int entries)
{
    layout->rows = _Clamp(rows, 1, entries);
}

void SVA_Text_Popup_Layout(int X, int Y, int popup_width, int entries, int current,
                           int screen_height, SVA_Popup_Layout* layout)
{
    layout->pitch = TEXT_PITCH;
    int width = _Even(popup_width) + 32;
    layout->left = X - 7;
    layout->right = layout->left + width;
    int height = entries * TEXT_PITCH + 6, below = screen_height - Y;
    layout->rows = entries;
    if (height < below - 30) {
        layout->top = Y + 5;
    } else if (height < Y - 30) {
        layout->top = Y - height - 13;
    } else if (Y > below) {
        _Rows(layout, (Y - 48) / TEXT_PITCH, entries);
        height = layout->rows * TEXT_PITCH + 6;
        layout->top = Y - height - 13;
    } else {
        _Rows(layout, (below - 48) / TEXT_PITCH, entries);
        height = layout->rows * TEXT_PITCH + 6;
        layout->top = Y + 5;
    }
    layout->bottom = layout->top + height;
    _Bar(layout, entries, current);
}

void SVA_Bitmap_Popup_Layout(int area_top, int area_bottom, int X, int Y, int tile_width,
                             int tile_height, int entries, int current, int screen_height,
                             SVA_Popup_Layout* layout)
{
    int pitch = tile_height + 4;
    layout->pitch = pitch;
    int width = _Even(tile_width) + 20;
    layout->left = X;
    layout->right = X + width;
    int g = _Odd(tile_height) + 5, below = area_bottom - (Y + g), above = Y - area_top;
    int height = entries * pitch + 6;
    layout->rows = entries;
    if (height < below - 7) {
        layout->top = Y + g;
    } else if (height < above - 15) {
        layout->top = Y - height;
    } else if (below < above - 8) {
        _Rows(layout, (above - 33) / pitch, entries);
        height = layout->rows * pitch + 6;
        layout->top = Y - height;
    } else {
        _Rows(layout, (below - 25) / pitch, entries);
        height = layout->rows * pitch + 6;
        layout->top = Y + g;
    }
    // Very few rows while the screen below has room for more: open below
    // after all, leaving the area but not the screen.
    int screen_rows = (screen_height - Y - pitch - 10) / pitch;
    if (layout->rows * 3 < entries && layout->rows < screen_rows) {
        _Rows(layout, screen_rows < entries / 2 ? screen_rows : entries / 2, entries);
        height = layout->rows * pitch + 6;
        layout->top = Y + g;
    }
    layout->bottom = layout->top + height;
    _Bar(layout, entries, current);
}

// ---------------------------------------------------------------- drawing

struct Popup {
    SVA_Item*        item;
    int              bitmap;      // 1: tiles (type 17), 0: texts (type 16)
    int              entries;
    int              current;
    int              X, Y;
    SVA_Popup_Layout l;
};

static void _Draw_Text_Rows(const Popup& p, int highlight)
{
    Pop_RFont(p.item->font);
    for (int i = 0; i < p.l.rows && p.l.first + i < p.entries; i++) {
        int e = p.l.first + i, baseline = p.l.top + 13 + TEXT_PITCH * i;
        const SVA_Choice_Entry& entry = p.item->entries[e];
        if (e == highlight) {
            pxFgc(s_highlight);
            pxRect(p.l.left + 2, baseline - 11, p.l.right - 2, baseline + 3);
            pxFgc(s_background);
        } else {
            pxFgc(entry.colour);
        }
        if (entry.text) pxText(p.X, baseline, entry.text, -1);
    }
    Push_RFont();
}

static void _Draw_Tile_Rows(const Popup& p, int highlight)
{
    int tw = p.item->x1, th = p.item->y1, left = p.l.left;
    for (int i = 0; i < p.l.rows && p.l.first + i < p.entries; i++) {
        int e = p.l.first + i, r = p.l.top + i * p.l.pitch;
        if (e == highlight) {
            pxFgc(s_white);
            pxRect(left + 3, r + 3, left + tw + 2, r + th + 2);
            pxFgc(s_highlight);
            const int ys[4] = {r + 1, r + 2, r + th + 3, r + th + 4};
            const int xs[4] = {left + 1, left + 2, left + tw + 3, left + tw + 4};
            for (int k = 0; k < 4; k++) pxLine(left + 1, ys[k], left + tw + 4, ys[k]);
            for (int k = 0; k < 4; k++) pxLine(xs[k], r + 1, xs[k], r + th + 4);
        }
        pxDrawPartialTransparentDIB(p.item->text, 0, e * th, tw - 1, e * th + th - 1, left + 3, r + 3,
                                    left + tw + 2, r + th + 2, 201, -1, 255, 255, 255);
    }
}

static void _Draw_Bar(const Popup& p)
{
    int right = p.l.right, top = p.l.top, bottom = p.l.bottom;
    pxFgc(s_background);
    pxRect(right - 15, top + 1, right - 1, bottom - 1);
    pxFgc(s_black);
    pxMask(right - 15, top + 3, right - 3, top + 15, ARROW_UP, 2);
    pxMask(right - 15, bottom - 15, right - 3, bottom - 3, ARROW_DOWN, 2);
    pxFgc(s_track);
    pxRect(right - 13, top + 16, right - 5, bottom - 16);
    int t = top + 16 + p.l.offset;
    pxFgc(s_background);
    pxRect(right - 15, t, right - 3, t + p.l.thumb);
    pxFgc(s_black);
    pxLine(right - 15, t, right - 3, t);
    pxLine(right - 3, t, right - 3, t + p.l.thumb);
    pxLine(right - 3, t + p.l.thumb, right - 15, t + p.l.thumb);
    pxLine(right - 15, t + p.l.thumb, right - 15, t);
}

// The list with the entry highlight (-1: none) highlighted.
static void _Draw(const Popup& p, int highlight)
{
    int mode = pxBuff(-1);
    pxFgc(s_background);
    pxRect(p.l.left, p.l.top, p.l.right, p.l.bottom);
    pxFgc(s_black);
    Draw_SVA_Dotted_Frame(p.l.left, p.l.top, p.l.right, p.l.bottom);
    if (p.bitmap) _Draw_Tile_Rows(p, highlight);
    else _Draw_Text_Rows(p, highlight);
    if (p.l.bar) _Draw_Bar(p);
    pxBuff(mode);
    pxFlsh();
}

// ---------------------------------------------------------------- events

static void _Wait_Release(void)
{
    while (M_LEFT)
        if (Get_Mouse_Event() == 0) break;
}

// Moves the window to first, the current entry keeping its place in it.
static void _Scroll_To(Popup& p, int first)
{
    int old = p.l.first;
    SVA_Popup_Set_First(&p.l, p.entries, first);
    p.current = _Clamp(p.current + p.l.first - old, 0, p.entries - 1);
}

// Waits up to the step period while the left button is held; 0 when released.
static int _Hold(void)
{
    QUB_Message message;
    InitQUBMessage(&message);
    message.wakeup = STEP_PERIOD;
    if (GetQUBMessage(QUB_MSG_TIMER | QUB_MSG_UP | QUB_MSG_MOVE, &message) == 0) return 0;
    return M_LEFT;
}

// A press on the scroll bar. Answers 1 when it ends the popup as a click.
static int _Bar_Press(Popup& p)
{
    int x = M_XPOS, y = M_YPOS, t = p.l.top + 16 + p.l.offset, last = p.entries - p.l.rows;
    if (x >= p.l.right - 3) return 1;
    if (y <= p.l.top + BAR_ARROW) {
        do {
            if (p.l.first > 0) _Scroll_To(p, p.l.first - 1);
            _Draw(p, p.current);
        } while (_Hold());
    } else if (y >= p.l.bottom - BAR_ARROW && y <= p.l.bottom - 4) {
        do {
            if (p.l.first < last) _Scroll_To(p, p.l.first + 1);
            _Draw(p, p.current);
        } while (_Hold());
    } else if (y < t) {
        _Scroll_To(p, 0);
        _Draw(p, p.current);
        _Wait_Release();
    } else if (y > t + p.l.thumb) {
        _Scroll_To(p, last);
        _Draw(p, p.current);
        _Wait_Release();
    } else if (p.l.scale > 0.0) {
        int start_y = y, start_offset = p.l.offset;
        while (M_LEFT) {
            if (Get_Mouse_Event() == 0) break;
            int first = (int)((M_YPOS + start_offset - start_y - 0.5) / p.l.scale);
            _Scroll_To(p, first);
            _Draw(p, p.current);
        }
    } else {
        _Wait_Release();
    }
    return 0;
}

static int _Strictly_Inside(const Popup& p, int x, int y)
{
    return x > p.l.left && x < p.l.right && y > p.l.top && y < p.l.bottom;
}

// The loop over the events; answers 1 for Enter, 0 otherwise, and stores the
// current entry on Enter and on a click inside.
static int _Run(Popup& p)
{
    for (;;) {
        QUB_Message message;
        InitQUBMessage(&message);
        int kind = GetQUBMessage(POPUP_EVENTS, &message);
        // nothing more can come, or the dialog's sheet took the window's
        // close request (it asks at its next edit): as Esc
        if (kind == 0 || QUBSheet_Close_Pending()) return 0;
        if (kind & QUB_MSG_KEY) {
            int key = getkey();
            if (key == 13) {
                *p.item->value = p.current;
                return 1;
            }
            if (key != 328 && key != 336) return 0;
            p.current = _Clamp(p.current + (key == 336 ? 1 : -1), 0, p.entries - 1);
            if (p.current < p.l.first) SVA_Popup_Set_First(&p.l, p.entries, p.l.first - 1);
            if (p.current >= p.l.first + p.l.rows) SVA_Popup_Set_First(&p.l, p.entries, p.l.first + 1);
            _Draw(p, p.current);
            continue;
        }
        int inside = _Strictly_Inside(p, M_XPOS, M_YPOS), click = M_LEFT;
        if (inside && M_SCROLL != 0) {
            if (p.l.bar && M_SCROLL < 0 && p.l.first < p.entries - p.l.rows) _Scroll_To(p, p.l.first + 1);
            else if (p.l.bar && M_SCROLL > 0 && p.l.first > 0) _Scroll_To(p, p.l.first - 1);
            _Draw(p, p.current);
            M_SCROLL = 0;
        } else if (inside && p.l.bar && M_LEFT && M_XPOS >= p.l.right - BAR_ARROW) {
            click = _Bar_Press(p);
        } else if (inside) {
            p.current = _Clamp(p.l.first + (M_YPOS - p.l.top - 2) / p.l.pitch, 0, p.entries - 1);
            _Draw(p, p.current);
        } else {
            _Draw(p, -1);
        }
        if (click && M_LEFT) {
            _Wait_Release();
            if (inside) *p.item->value = p.current;
            return 0;
        }
    }
}

static int _Open(Popup& p, int marker_x, int marker_y0, int marker_y1, int pointer_y)
{
    _Colours();
    int colour = 0;
    pxQFgc(&colour);
    pxFgc(s_red);
    pxMask(marker_x, marker_y0, marker_x + 10, marker_y1, MARKER, 2);
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(p.l.left, p.l.top, p.l.right, p.l.bottom);
    Save_Screen_Rectangle(p.l.left, p.l.top, p.l.right, p.l.bottom);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(p.l.left, p.l.top, p.l.right, p.l.bottom);
    msStCu(p.l.left + (p.l.right - p.l.left) / 2, pointer_y);
    _Draw(p, p.current);
    int result = _Run(p);
    Restore_Screen_Rectangle();
    pxView(v[0], v[1], v[2], v[3]);
    pxFgc(colour);
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    pxFlsh();
    return result;
}

int Run_SVA_Text_Popup(int X, int Y, SVA_Item* item)
{
    if (!item || item->type != SVA_CHOICE_LIST || !item->entries || !item->value || item->extra < 1) return 0;
    Popup p{};
    p.item = item;
    p.entries = item->extra;
    p.current = _Clamp(*item->value, 0, p.entries - 1);
    p.X = X;
    p.Y = Y;
    SVA_Text_Popup_Layout(X, Y, item->aux, p.entries, p.current, NPIXEL_Y, &p.l);
    return _Open(p, p.l.right - 14, Y - 9, Y + 1, p.l.top + (p.current - p.l.first) * TEXT_PITCH + 6);
}

int Run_SVA_Bitmap_Popup(int area_top, int area_bottom, int X, int Y, SVA_Item* item)
{
    if (!item || item->type != SVA_BITMAP_CHOICE || !item->text || !item->value || item->extra < 1) return 0;
    Popup p{};
    p.item = item;
    p.bitmap = 1;
    p.entries = item->extra;
    p.current = _Clamp(*item->value, 0, p.entries - 1);
    p.X = X;
    p.Y = Y;
    SVA_Bitmap_Popup_Layout(area_top, area_bottom, X, Y, item->x1, item->y1, p.entries, p.current, NPIXEL_Y,
                            &p.l);
    int width = p.l.right - p.l.left;
    return _Open(p, X + width - 14, Y + 4, Y + 15,
                 p.l.top + (p.current - p.l.first) * p.l.pitch + p.l.pitch / 2);
}
