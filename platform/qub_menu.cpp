// qub_menu.cpp - the pull-down menu with submenus.
// Each open menu is one level of a recursion: it keeps the screen below its
// box, paints itself, and runs its own wait for keys and clicks until an entry
// is chosen, the menu is left (back to the menu it opened from), or a click
// falls outside it. Such a click is handed outwards: the menu below it takes
// the click when it lies on it, and outside every menu it cancels. So a
// submenu never outlives the menu it opened from, and each level puts back its
// screen before the level below goes on. The chosen handler runs only after
// every menu is gone and the button is up, in the caller's drawing state.
#include "platform/qub_menu.h"
#include "platform/qub_bitmap.h"
#include "platform/qub_font.h"
#include "platform/qub_gfx.h"
#include "platform/qub_input.h"
#include "platform/qub_mouse.h"
#include "platform/qub_screen.h"
#include "platform/qub_sheet_edit.h"

#include <algorithm>
#include <vector>

static const int ROW_H = 18, SEPARATOR_H = 7, PAD_X = 10, ARROW_W = 14;

// How an open menu ends: cancelled, an entry chosen, closed back to the menu
// it was opened from, or a click outside it; RUN_NONE while it runs.
enum Run { RUN_CANCEL = 0, RUN_CHOSEN = 1, RUN_BACK = -1, RUN_OUTSIDE = -2, RUN_NONE = -3 };

struct Layout {
    const QUB_Menu* menu;
    int x1, y1, x2, y2;
    std::vector<int> tops;   // top of each row
};

struct Choice { const QUB_Menu_Entry* entry; int number, x, y; };

static int _Enabled(const QUB_Menu_Entry& e) { return e.text && e.state != 0; }

static int _Row_Height(const QUB_Menu_Entry& e) { return e.text ? ROW_H : SEPARATOR_H; }

// Box of the menu with its top left at (x, y), moved onto the screen.
static Layout _Layout(const QUB_Menu* menu, int x, int y)
{
    Layout l;
    l.menu = menu;
    int text_width = 40, arrow = 0, height = 4;
    for (int i = 0; i < menu->count; i++) {
        const QUB_Menu_Entry& e = menu->entries[i];
        if (e.text) text_width = std::max(text_width, QUBGfx_Text_Width(e.text, -1));
        if (e.submenu) arrow = ARROW_W;
        height += _Row_Height(e);
    }
    int width = text_width + 2 * PAD_X + arrow + 4;
    l.x1 = std::max(0, std::min(x, NPIXEL_X - width));
    l.y1 = std::max(0, std::min(y, NPIXEL_Y - height));
    l.x2 = l.x1 + width - 1;
    l.y2 = l.y1 + height - 1;
    int top = l.y1 + 2;
    for (int i = 0; i < menu->count; i++) {
        l.tops.push_back(top);
        top += _Row_Height(menu->entries[i]);
    }
    return l;
}

static int _Inside(const Layout& l, int x, int y) { return x >= l.x1 && x <= l.x2 && y >= l.y1 && y <= l.y2; }

// The row under the point, -1 for none.
static int _Row_at(const Layout& l, int x, int y)
{
    if (!_Inside(l, x, y)) return -1;
    for (int i = 0; i < l.menu->count; i++)
        if (y >= l.tops[i] && y < l.tops[i] + _Row_Height(l.menu->entries[i])) return i;
    return -1;
}

static void _Paint(const Layout& l, int highlight)
{
    pxFgc(GetQUBColor(-1));
    pxRect(l.x1, l.y1, l.x2, l.y2);
    Draw_Funny_Area_to_PS(4, l.x1, l.y1, l.x2, l.y2, 0);
    for (int i = 0; i < l.menu->count; i++) {
        const QUB_Menu_Entry& e = l.menu->entries[i];
        int top = l.tops[i];
        if (!e.text) {
            pxFgc(GetQUBColor(-3));
            pxLine(l.x1 + 4, top + 3, l.x2 - 4, top + 3);
            pxFgc(GetQUBColor(-2));
            pxLine(l.x1 + 4, top + 4, l.x2 - 4, top + 4);
            continue;
        }
        int text_colour = !_Enabled(e) ? GetQUBColor(-6) : BLACK_CI;
        if (i == highlight) {
            pxFgc(Nearest_RGB_Color(0, 0, 128));
            pxRect(l.x1 + 3, top, l.x2 - 3, top + ROW_H - 1);
            text_colour = WHITE_CI;
        }
        pxFgc(text_colour);
        pxText(l.x1 + 2 + PAD_X, top + 13, e.text, -1);
        if (e.submenu) {
            int mid = top + ROW_H / 2;
            pxTri(l.x2 - 12, mid - 4, l.x2 - 12, mid + 4, l.x2 - 8, mid);
        }
    }
    pxFlsh();
}

// The next enabled row from row in direction step (+1, -1), cycling; -1 for none.
static int _Step(const QUB_Menu* menu, int row, int step)
{
    for (int n = 0; n < menu->count; n++) {
        row = row < 0 ? (step > 0 ? 0 : menu->count - 1) : (row + step + menu->count) % menu->count;
        if (_Enabled(menu->entries[row])) return row;
    }
    return -1;
}

static int _Run_Menu(const QUB_Menu* menu, int x, int y, int level, int from_keys, Choice* choice);

// The user took row: a submenu opens beside it, a plain entry is chosen.
// Answers RUN_CHOSEN, RUN_CANCEL, RUN_OUTSIDE, or RUN_BACK when this menu
// goes on (its submenu was closed, or is empty).
static int _Take(const Layout& l, int row, int level, int from_keys, Choice* choice)
{
    const QUB_Menu_Entry& e = l.menu->entries[row];
    if (e.submenu && e.submenu->count > 0 && e.submenu->entries)
        return _Run_Menu(e.submenu, l.x2 - 2, l.tops[row] - 2, level + 1, from_keys, choice);
    if (e.submenu) return RUN_BACK;
    *choice = {&e, row + 1, l.x2 + 2, l.tops[row]};
    return RUN_CHOSEN;
}

// One open menu; level 0 is the caller's. A menu opened from the keyboard
// starts with its first enabled entry highlighted, else with the one under
// the pointer.
static int _Run_Menu(const QUB_Menu* menu, int x, int y, int level, int from_keys, Choice* choice)
{
    Layout l = _Layout(menu, x, y);
    std::vector<unsigned char> under((size_t)std::max(0, pxQSvR(l.x1, l.y1, l.x2, l.y2)));
    bool saved = !under.empty() && pxSvRc(l.x1, l.y1, l.x2, l.y2, under.data());
    int highlight = from_keys ? _Step(menu, -1, 1) : _Row_at(l, M_XPOS, M_YPOS);
    if (highlight >= 0 && !_Enabled(menu->entries[highlight])) highlight = -1;
    int result = RUN_NONE;
    while (result == RUN_NONE) {
        _Paint(l, highlight);
        int taken = -1, keys = 0;
        if (QUBSheet_Close_Pending()) {
            result = RUN_CANCEL;   // the dialog's sheet took the window's close request
        } else if (QUBGfx_Key_Pending()) {
            int key = getkey();
            keys = 1;
            if (key == 328 || key == 336) highlight = _Step(menu, highlight, key == 328 ? -1 : 1);
            else if (key == 327) highlight = _Step(menu, -1, 1);
            else if (key == 335) highlight = _Step(menu, -1, -1);
            else if (key == 13 && highlight >= 0) taken = highlight;
            else if (key == 333 && highlight >= 0 && menu->entries[highlight].submenu) taken = highlight;
            else if (key == 27 || (key == 331 && level > 0)) result = level > 0 ? RUN_BACK : RUN_CANCEL;
        } else if (QUBGfx_Input_Exhausted()) {
            result = RUN_CANCEL;
        } else {
            QUB_Message message;
            InitQUBMessage(&message);
            int bit = GetQUBMessage(QUB_MSG_KEY | QUB_MSG_DOWN | QUB_MSG_MOVE, &message);
            int row = _Row_at(l, M_XPOS, M_YPOS);
            if (bit == QUB_MSG_MOVE && row >= 0 && _Enabled(menu->entries[row])) highlight = row;
            if (bit == QUB_MSG_DOWN && !_Inside(l, M_XPOS, M_YPOS)) result = RUN_OUTSIDE;
            else if (bit == QUB_MSG_DOWN && row >= 0 && _Enabled(menu->entries[row])) taken = highlight = row;
        }
        while (taken >= 0) {
            _Paint(l, highlight);
            int r = _Take(l, taken, level, keys, choice);
            taken = -1;
            if (r == RUN_BACK) break;
            if (r != RUN_OUTSIDE || !_Inside(l, M_XPOS, M_YPOS)) {
                result = r;
                break;
            }
            // a click on this menu while its submenu was open
            int row = _Row_at(l, M_XPOS, M_YPOS);
            if (row >= 0 && _Enabled(menu->entries[row])) taken = highlight = row;
            keys = 0;
        }
    }
    if (saved) pxStRc(l.x1, l.y1, l.x2, l.y2, under.data());
    return result;
}

int Menue_Manager(const QUB_Menu* menu)
{
    if (!menu || menu->count <= 0 || !menu->entries || !QUBGfx_Active()) return 0;
    QUBGfx_Drawing_State kept;
    QUBGfx_Keep_Drawing_State(&kept);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);   // the caller may clip to a small area
    Pop_RFont(QUB_FONT_NORMAL);
    Choice choice = {nullptr, 0, 0, 0};
    int result = _Run_Menu(menu, M_XPOS, M_YPOS, 0, 0, &choice);
    Push_RFont();
    QUBGfx_Restore_Drawing_State(&kept);
    pxFlsh();
    QUBGfx_Wait_Buttons_Released();
    if (result != RUN_CHOSEN || !choice.entry) return 0;
    if (choice.entry->handler) choice.entry->handler(choice.x, choice.y);
    return choice.number;
}
