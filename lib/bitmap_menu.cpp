// bitmap_menu.cpp - the bar of picture buttons and its modal loop.
//
// The loop runs while the pointer is inside the bar's box. An item is entered
// only when the pointer lies strictly inside its box; once it is hovered its
// border still counts as over it, so that a pointer resting on the edge does
// not flicker between hover and rest. A press chooses the item at once; the
// loop then waits for the release wherever it happens, so dragging off a
// pressed button does not cancel it.
//
// Two saved-background slots (tooltip and submenu) are shared by every bar
// and every level of submenus: whatever a hover showed is put back by every
// road out of that hover.
#include "lib/bitmap_menu.h"

#include "lib/progress.h"
#include "platform/qeltwin.h"

#include <cstring>

// The input the loop waits for: button down, button up and the timer.
static const int RUN_EVENT_MASK = 0x40000022;
// The wake-up of each wait in milliseconds, so that the loop sees moves.
static const int RUN_WAKEUP_MS = 100;
// The key colour of the bitmap: pixels of this RGB are not drawn.
static const int KEY_R = 192, KEY_G = 192, KEY_B = 192;

// A kept screen rectangle with the colour the slot paints in.
struct Saved_Slot {
    int left, top, right, bottom;
    int saved;
    int colour;          // -1 until fetched
};

static int s_backfill = 0;
static Saved_Slot s_tooltip = {0, 0, 0, 0, 0, -1};
static Saved_Slot s_submenu = {0, 0, 0, 0, 0, -1};

// --- drawing ------------------------------------------------------------------

static void _Draw_Tile(int x, int y, const Bitmap_Menu_Item* item, const Bitmap_Menu* menu, int tx, int ty)
{
    int left = x + item->dx, top = y + item->dy;
    int right = left + item->width - 1, bottom = top + item->height - 1;
    if (s_backfill) {
        pxFgc(GetQUBColor(-1));
        pxRect(left, top, right, bottom);
    }
    pxDrawPartialTransparentDIB(menu->bitmap, tx, ty, tx + item->width - 1, ty + item->height - 1, left, top,
                                right, bottom, 201, -1, KEY_R, KEY_G, KEY_B);
}

void Draw_Bitmap_Menu_Item_State(int x, int y, const Bitmap_Menu_Item* item, const Bitmap_Menu* menu, int state)
{
    if (!item || !menu) return;
    if (item->state <= 0) state = BITMAP_MENU_DISABLED;
    switch (state) {
    case BITMAP_MENU_HOVER: _Draw_Tile(x, y, item, menu, item->hover_x, item->hover_y); break;
    case BITMAP_MENU_DISABLED: _Draw_Tile(x, y, item, menu, item->disabled_x, item->disabled_y); break;
    case BITMAP_MENU_PRESSED: _Draw_Tile(x, y, item, menu, item->pressed_x, item->pressed_y); break;
    default: _Draw_Tile(x, y, item, menu, item->normal_x, item->normal_y); break;
    }
}

void Draw_Bitmap_Menu_Item(int x, int y, const Bitmap_Menu_Item* item, const Bitmap_Menu* menu)
{
    Draw_Bitmap_Menu_Item_State(x, y, item, menu, BITMAP_MENU_NORMAL);
}

void Draw_Bitmap_Menu(const Bitmap_Menu* menu)
{
    if (!menu || !menu->items) return;
    for (int i = 0; i < menu->item_count; i++) Draw_Bitmap_Menu_Item(menu->x0, menu->y0, &menu->items[i], menu);
}

void Set_Bitmap_Menu_Backfill(int flag) { s_backfill = flag; }

// --- the saved backgrounds ------------------------------------------------------

static void _Restore_Slot(Saved_Slot* slot)
{
    if (slot->saved) Restore_Screen_Rectangle();
    slot->saved = 0;
}

static void _Ensure_Colour(Saved_Slot* slot, int r, int g, int b)
{
    if (slot->colour < 0) slot->colour = Nearest_RGB_Color(r, g, b);
}

// The tooltip box of the item's text below and right of the pointer, moved
// left or up so that it ends 5 pixels before the screen's right or bottom edge.
static void _Show_Tooltip(const Bitmap_Menu_Item* item)
{
    _Ensure_Colour(&s_tooltip, 255, 255, 255);
    _Restore_Slot(&s_tooltip);
    if (!item->tooltip) return;
    Pop_RFont(4096);
    const char* text = item->tooltip;
    int lines = 1, widest = 0;
    for (const char* p = text;; p++) {
        const char* end = strchr(p, '\n');
        int length = end ? (int)(end - p) : (int)strlen(p);
        int ox = 0, oy = 0, extent[4] = {0, 0, 0, 0}, height = 0;
        pxQTxX(p, length, &ox, &oy, extent, &height);
        if (extent[1] - extent[0] > widest) widest = extent[1] - extent[0];
        if (!end) break;
        lines++;
        p = end;
    }
    int left = M_XPOS, right = left + widest + 10;
    int top = M_YPOS + 20, bottom = top + lines * RFONT_HEIGHT + 5;
    if (right >= NPIXEL_X - 4) {
        right = NPIXEL_X - 5;
        left = right - (widest + 10);
    }
    if (bottom >= NPIXEL_Y - 4) {
        bottom = NPIXEL_Y - 5;
        top = bottom - (lines * RFONT_HEIGHT + 5);
    }
    int colour = 0;
    pxQFgc(&colour);
    s_tooltip.left = left;
    s_tooltip.top = top;
    s_tooltip.right = right;
    s_tooltip.bottom = bottom;
    Save_Screen_Rectangle(left, top, right, bottom);
    pxFgc(s_tooltip.colour);
    pxRect(left, top, right, bottom);
    pxFgc(BLACK_CI);
    pxLine(left, top, left, bottom);
    pxLine(right, top, right, bottom);
    pxLine(left, top, right, top);
    pxLine(left, bottom, right, bottom);
    int k = 1;
    for (const char* p = text;; p++, k++) {
        const char* end = strchr(p, '\n');
        int length = end ? (int)(end - p) : (int)strlen(p);
        if (length > 0) pxText(left + 5, top + k * RFONT_HEIGHT, p, length);
        if (!end) break;
        p = end;
    }
    pxFgc(colour);
    Push_RFont();
    s_tooltip.saved = 1;
}

// Drops the submenu: its box widened by 7 pixels left and right and 2 above
// and below unrolls downwards in four steps of 50 ms, then the items are drawn
// and the submenu's one-second deadline starts.
static void _Drop_Submenu(const Bitmap_Menu* submenu)
{
    _Ensure_Colour(&s_submenu, 158, 158, 158);
    _Restore_Slot(&s_submenu);
    int left = submenu->x0 - 7, top = submenu->y0 - 2, right = submenu->x1 + 7, bottom = submenu->y1 + 2;
    s_submenu.left = left;
    s_submenu.top = top;
    s_submenu.right = right;
    s_submenu.bottom = bottom;
    s_submenu.saved = 1;
    Save_Screen_Rectangle(left, top, right, bottom);
    for (int i = 1; i <= 4; i++) {
        int yb = top + (bottom - top) * i / 4;
        pxFgc(GetQUBColor(-1));
        pxRect(left, top + 1, right, yb);
        pxFgc(-15);
        pxLine(left + 1, yb - 1, right - 1, yb - 1);
        pxLine(right - 1, top + 1, right - 1, yb - 1);
        pxLine(left, top, right, top);
        pxFgc(-3);
        pxLine(left, yb, right, yb);
        pxLine(right, top, right, yb);
        pxFgc(-2);
        pxLine(left + 1, top + 1, left + 1, bottom - 1);
        pxFgc(s_submenu.colour);
        pxLine(left + 1, top + 1, right - 2, top + 1);
        pxLine(left + 1, top + 2, right - 2, top + 2);
        pxFlsh();
        Wait_Seconds(0.05);
    }
    if (submenu->items)
        for (int i = 0; i < submenu->item_count; i++)
            Draw_Bitmap_Menu_Item(submenu->x0, submenu->y0, &submenu->items[i], submenu);
    Set_Timeout(1.0);
}

// --- the loop -------------------------------------------------------------------

static bool _Over_Bar(const Bitmap_Menu* menu, int x, int y)
{
    return x >= menu->x0 && x <= menu->x1 && y >= menu->y0 && y <= menu->y1;
}

static void _Item_Box(const Bitmap_Menu* menu, const Bitmap_Menu_Item* item, int* l, int* t, int* r, int* b)
{
    *l = menu->x0 + item->dx;
    *t = menu->y0 + item->dy;
    *r = *l + item->width - 1;
    *b = *t + item->height - 1;
}

// The first enabled item whose box holds the point strictly inside.
static const Bitmap_Menu_Item* _Item_At(const Bitmap_Menu* menu, int x, int y)
{
    if (!menu->items) return nullptr;
    for (int i = 0; i < menu->item_count; i++) {
        const Bitmap_Menu_Item* item = &menu->items[i];
        if (item->state <= 0) continue;
        int l, t, r, b;
        _Item_Box(menu, item, &l, &t, &r, &b);
        if (l < x && x < r && t < y && y < b) return item;
    }
    return nullptr;
}

static void _Wait_Release(void)
{
    while (M_LEFT)
        if (!Get_Mouse_Event()) break;   // nothing more can come
}

// One run's outcome.
struct Run_State {
    int result;
    const Bitmap_Menu_Item* pressed;   // the item pressed, null while none
};

// Hovers the item until the pointer leaves it (or its submenu), it is
// pressed, or its submenu answers a choice. Answers whether the submenu was
// dropped (its slot is then the one to put back, else the tooltip's).
static bool _Hover(const Bitmap_Menu* menu, const Bitmap_Menu_Item* item, QUB_Message* message, Run_State* run)
{
    int l, t, r, b;
    _Item_Box(menu, item, &l, &t, &r, &b);
    const Bitmap_Menu* sub = item->submenu;
    int lx = M_XPOS, ly = M_YPOS;
    bool open = false, clicked = false;
    int still = 0;
    for (;;) {
        if (sub && open && sub->x0 < lx && lx < sub->x1 && sub->y0 < ly && ly < sub->y1) {
            int chosen = Run_Bitmap_Menu(sub);
            if (chosen != 0) {
                run->result = chosen;
                return true;
            }
        }
        GetQUBMessage(RUN_EVENT_MASK, message);
        if (QUBSheet_Close_Pending()) return open;   // the dialog's sheet took the window's close request
        int x = M_XPOS, y = M_YPOS;
        bool over = l <= x && x <= r && t <= y && y <= b;
        if (!over && !open) return false;
        if (!over && !clicked) {   // the submenu is open
            if (y < ly || x < sub->x0 - 7 || x > sub->x1 + 7 || Timeout_Reached()) return true;
        }
        if (!sub) {
            if (x == lx && y == ly) {
                if (still == 0) _Show_Tooltip(item);
                if (M_LEFT) break;
                still++;
            } else if (M_LEFT) {
                break;
            }
            lx = x;
            ly = y;
            continue;
        }
        if (still == 0) {
            _Drop_Submenu(sub);
            still = 1;
            open = true;
            if (M_LEFT) {
                _Wait_Release();
                clicked = true;
            }
        } else if (M_LEFT) {
            if (clicked && !over) return true;   // a second click away from the item: no choice
            _Wait_Release();
            clicked = true;
        }
        lx = M_XPOS;
        ly = M_YPOS;
    }
    run->pressed = item;
    run->result = item->result_code;
    return open;
}

int Run_Bitmap_Menu(const Bitmap_Menu* menu)
{
    if (!menu) return 0;
    int timer = QUBSetTimer(1);
    QUB_Message message;
    InitQUBMessage(&message);
    message.wakeup = RUN_WAKEUP_MS;
    Run_State run = {0, nullptr};
    // The press that brought the run here (a click on the bar with no move
    // before it: the pointer came to rest there before the window showed, or
    // the move was taken by the caller) is the press of the item under it.
    const Bitmap_Menu_Item* at_start = M_LEFT ? _Item_At(menu, M_XPOS, M_YPOS) : nullptr;
    if (at_start && !at_start->submenu) {
        Draw_Bitmap_Menu_Item_State(menu->x0, menu->y0, at_start, menu, BITMAP_MENU_PRESSED);
        run = {at_start->result_code, at_start};
    }
    while (!run.pressed && _Over_Bar(menu, M_XPOS, M_YPOS) && !QUBSheet_Close_Pending()) {
        GetQUBMessage(RUN_EVENT_MASK, &message);
        const Bitmap_Menu_Item* item = _Item_At(menu, M_XPOS, M_YPOS);
        if (!item) {
            if (M_LEFT) break;   // a click on empty space or a disabled item ends the run
            continue;
        }
        Draw_Bitmap_Menu_Item_State(menu->x0, menu->y0, item, menu, BITMAP_MENU_HOVER);
        bool opened = _Hover(menu, item, &message, &run);
        _Restore_Slot(opened ? &s_submenu : &s_tooltip);
        if (run.pressed == item) Draw_Bitmap_Menu_Item_State(menu->x0, menu->y0, item, menu, BITMAP_MENU_PRESSED);
        else Draw_Bitmap_Menu_Item(menu->x0, menu->y0, item, menu);
        if (M_LEFT) break;
    }
    _Wait_Release();
    if (run.pressed) Draw_Bitmap_Menu_Item(menu->x0, menu->y0, run.pressed, menu);
    QUBSetTimer(timer);
    return run.result;
}

// --- the main program's button bar ------------------------------------------------

static Bitmap_Menu_Item _Main_Item(int dx, int tile_x, int code, const char* tooltip)
{
    Bitmap_Menu_Item item = {42, 37, tile_x, 51, tile_x, 89, tile_x, 127, tile_x, 165, dx, 6, 1, code, tooltip, nullptr};
    return item;
}

static Bitmap_Menu_Item s_main_items[7] = {
    _Main_Item(-10, 302, 8, "nationaler Anhang zum EC"),
    _Main_Item(45, 259, 1, "Druckeinstellung"),
    _Main_Item(90, 216, 2, "Vorschau"),
    _Main_Item(135, 1, 3, "drucken"),
    _Main_Item(180, 44, 4, "plotten"),
    _Main_Item(225, 130, 6, "Hilfe"),
    _Main_Item(270, 173, 7, "Ende"),
};
static Bitmap_Menu s_main_bar = {7, 300, 3, 525, 42, "Buttons.bmp", s_main_items};

Bitmap_Menu* Main_Button_Bar(const char* bitmap_path)
{
    s_main_bar.x0 = NPIXEL_X - 321;
    s_main_bar.x1 = NPIXEL_X - 6;
    if (bitmap_path) s_main_bar.bitmap = bitmap_path;
    return &s_main_bar;
}
