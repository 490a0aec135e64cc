// sva_editor.cpp - the modal editing loop of the multi-line text editor item.
// While it runs, the item's state is the current editor (sva_edtext): its
// font is selected, the clip rectangle is the item within the view, and after
// every event the picture is brought in step with the text model: the text
// drawn again where it changed, the caret drawn at its character, the fill bar
// and, for long texts, the position bar drawn over the text's margin.
#include "lib/sva_editor.h"

#include "lib/sva_edtext.h"
#include "platform/qeltwin.h"

#include <cstdlib>

static const int KEY_ESC = 27;
static const int DRAG_THRESHOLD = 5;   // pixels the pointer moves before a press becomes a drag
static const int DRAG_PERIOD = 50;     // ms between steps of the automatic scrolling
static const int EDIT_EVENTS = QUB_MSG_DOWN | 0x8 | QUB_MSG_WHEEL | QUB_MSG_KEY;
static const int DRAG_EVENTS = QUB_MSG_MOVE | QUB_MSG_UP | QUB_MSG_TIMER;

static int s_fill_colour, s_position_colour;

static const QUB_Menu_Entry SPECIAL_ENTRIES[] = {
    {"Sonderzeichen", 1, nullptr, "_SPEC", 0, Insert_SVA_Special_Character},
};
static const QUB_Menu SPECIAL_MENU = {1, 13, {0, 0, 0}, SPECIAL_ENTRIES};

static int _Max(int a, int b) { return a > b ? a : b; }
static int _Min(int a, int b) { return a < b ? a : b; }

static void _Redraw(SVA_Editor_State* state)
{
    Draw_SVA_Editor_Text(state, state->left, state->top, state->right, state->bottom, state->text_colour,
                         state->background_colour);
}

// The picture after a change of the text or the caret: text, scrolled to the
// caret if need be, and the caret.
static void _Refresh(SVA_Editor_State* state)
{
    Erase_SVA_Editor_Caret(state);
    _Redraw(state);
    if (SVA_Editor_Keep_Caret_Visible(state)) _Redraw(state);
    Draw_SVA_Editor_Caret(state);
}

static void _Draw_Bars(SVA_Editor_State* state)
{
    int colour = 0, top = 0, bottom = 0;
    pxQFgc(&colour);
    pxFgc(s_fill_colour);
    pxRect(state->left + 2, state->bottom - 3, SVA_Editor_Fill_Bar_End(state), state->bottom - 2);
    if (SVA_Editor_Position_Bar(state, &top, &bottom)) {
        pxFgc(s_position_colour);
        pxRect(state->right - 3, top, state->right - 2, bottom);
    }
    pxFgc(colour);
}

static int _Inside(const SVA_Editor_State* state, int x, int y)
{
    return x >= state->left && x <= state->right && y >= state->top && y <= state->bottom;
}

static int _Can_Scroll_Down(const SVA_Editor_State* state)
{
    return state->first_visible_line + state->visible_lines < state->line_count - 2;
}

static void _Wheel(SVA_Editor_State* state)
{
    if (M_SCROLL < 0 && _Can_Scroll_Down(state)) {
        state->first_visible_line++;
        SVA_Editor_Move_Caret(state, 0, 1, SVA_Editor_Width);
    } else if (M_SCROLL > 0 && state->first_visible_line > 0) {
        state->first_visible_line--;
        SVA_Editor_Move_Caret(state, 0, -1, SVA_Editor_Width);
    }
    _Refresh(state);
    M_SCROLL = 0;
}

// A press inside the editor: the caret goes to the pointer; dragging selects
// from there, scrolling a line per step while the pointer stands on or beyond
// the top or bottom edge.
static void _Drag(SVA_Editor_State* state)
{
    Erase_SVA_Editor_Caret(state);
    state->selection_start = state->selection_end = nullptr;
    SVA_Editor_Place_Caret(state, M_XPOS, M_YPOS, SVA_Editor_Width);
    Draw_SVA_Editor_Caret(state);
    char* anchor = state->caret;
    int x0 = M_XPOS, y0 = M_YPOS, moved = 0;
    while (M_LEFT) {
        QUB_Message message;
        InitQUBMessage(&message);
        message.wakeup = DRAG_PERIOD;
        if (GetQUBMessage(DRAG_EVENTS, &message) == 0 || !M_LEFT) break;
        if (!moved && (abs(M_XPOS - x0) > DRAG_THRESHOLD || abs(M_YPOS - y0) > DRAG_THRESHOLD)) moved = 1;
        if (!moved) continue;
        int scrolled = 0;
        if (M_YPOS >= state->bottom && _Can_Scroll_Down(state)) {
            state->first_visible_line++;
            scrolled = 1;
        } else if (M_YPOS <= state->top && state->first_visible_line > 0) {
            state->first_visible_line--;
            scrolled = 1;
        }
        if (scrolled) {
            _Redraw(state);
            QUBSleep(DRAG_PERIOD);
        }
        Erase_SVA_Editor_Caret(state);
        SVA_Editor_Place_Caret(state, M_XPOS, M_YPOS, SVA_Editor_Width);
        if (state->caret != anchor) {
            state->selection_start = state->caret < anchor ? state->caret : anchor;
            state->selection_end = state->caret < anchor ? anchor : state->caret;
            _Redraw(state);
        }
        Draw_SVA_Editor_Caret(state);
    }
    if (!state->selection_start || state->selection_start == state->selection_end) {
        state->selection_start = state->selection_end = nullptr;
        Erase_SVA_Editor_Caret(state);
        _Redraw(state);
        Draw_SVA_Editor_Caret(state);
    }
}

void Insert_SVA_Special_Character(int a, int b)
{
    int c = Get_UserSelected_SpecialCharacter(a, b);
    SVA_Editor_State* state = SVA_Current_Editor();
    if (c >= 0 && state) SVA_Editor_Insert_Character(state, c);
}

// The editing loop of both entries: the caret at the pointer (a click) or
// where the last editing left it (taken up again after the dialog's question).
static int _Edit_Text(int L, int T, int R, int B, int X0, int Y0, int X1, int Y1, SVA_Item* item,
                      bool at_pointer)
{
    SVA_Editor_State* state = item ? item->editor : nullptr;
    if (!state || !item->text) return 0;
    int outer[4], inner[4];
    pxQVwp(&outer[0], &outer[1], &outer[2], &outer[3]);
    pxView(L, T, R, B);
    pxQVwp(&inner[0], &inner[1], &inner[2], &inner[3]);
    pxView(_Max(X0, inner[0]), _Max(Y0, inner[1]), _Min(X1, inner[2]), _Min(Y1, inner[3]));
    state->left = X0;
    state->top = Y0;
    state->right = X1;
    state->bottom = Y1;
    state->text_colour = item->colour;
    state->background_colour = item->extra;
    state->text = item->text;
    state->item = item;
    if (!state->caret || state->caret < state->text || state->caret > state->text + state->maximum_length)
        state->caret = state->text;
    SVA_Editor_Prepare_Text(state);
    Set_SVA_Current_Editor(state);
    Pop_RFont(state->font);
    // taken at each run: the palette starts afresh with each graphics mode
    s_fill_colour = Nearest_RGB_Color(255, 140, 140);
    s_position_colour = Nearest_RGB_Color(88, 199, 143);

    _Redraw(state);
    if (at_pointer) SVA_Editor_Place_Caret(state, M_XPOS, M_YPOS, SVA_Editor_Width);
    else if (SVA_Editor_Keep_Caret_Visible(state)) _Redraw(state);
    Draw_SVA_Editor_Caret(state);
    _Draw_Bars(state);
    int dialogs = 0;   // Esc or the window's close ended it: the dialog's
    for (;;) {
        // the window is to close (also a request that came while the
        // special-character menu or its grid was open): as a click outside,
        // at once, not at the next key or click, which would be eaten
        if (QUBSheet_Close_Pending()) {
            dialogs = 1;
            break;
        }
        QUB_Message message;
        InitQUBMessage(&message);
        int kind = GetQUBMessage(EDIT_EVENTS, &message);
        // nothing more can come, or the window is to close: as a click outside
        if (kind == 0) break;
        if (QUBSheet_Close_Pending()) {
            dialogs = 1;
            break;
        }
        if (kind == QUB_MSG_WHEEL || (M_SCROLL != 0 && kind != QUB_MSG_KEY)) {
            _Wheel(state);
        } else if (kind == QUB_MSG_DOWN && M_LEFT) {
            if (!_Inside(state, M_XPOS, M_YPOS)) {
                // the press ends the editing and then acts where it landed
                // ("bestätigen" confirms at the first click): it goes back
                // to the queue, the buttons up until it is taken again
                QUB_Event press = {QUB_EVENT_DOWN, M_XPOS, M_YPOS, 1, 0, 0, {0}};
                QUBGfx_Return_Event(press);
                M_LEFT = M_RIGHT = 0;
                break;
            }
            _Drag(state);
        } else if (kind == QUB_MSG_DOWN && M_RIGHT) {
            Menue_Manager(&SPECIAL_MENU);
            _Refresh(state);
        } else if (kind == QUB_MSG_KEY && hitkey() == KEY_ESC) {
            // Esc is the dialog's, whatever holds the caret: the editing
            // ends and the key goes back to the queue, where the dialog
            // takes it (and asks before it drops what was typed)
            getkey();
            QUB_Event escape = {QUB_EVENT_KEY, 0, 0, 0, KEY_ESC, 0, {0}};
            QUBGfx_Return_Event(escape);
            dialogs = 1;
            break;
        } else if (kind == QUB_MSG_KEY && hitkey() != -1) {
            if (SVA_Editor_Key(state, getkey(), SVA_Editor_Width) == SVA_EDITOR_KEY_REDRAW) _Refresh(state);
        }
        _Draw_Bars(state);
    }

    Erase_SVA_Editor_Caret(state);
    state->first_visible_line = 0;
    state->selection_start = state->selection_end = nullptr;
    _Redraw(state);
    Push_RFont();
    pxView(inner[0], inner[1], inner[2], inner[3]);
    _Redraw(state);
    pxView(outer[0], outer[1], outer[2], outer[3]);
    Set_SVA_Current_Editor(nullptr);
    return dialogs;
}

int Run_SVA_Text_Editor(int L, int T, int R, int B, int X0, int Y0, int X1, int Y1, SVA_Item* item)
{
    return _Edit_Text(L, T, R, B, X0, Y0, X1, Y1, item, true);
}

int Resume_SVA_Text_Editor(int L, int T, int R, int B, int X0, int Y0, int X1, int Y1, SVA_Item* item)
{
    return _Edit_Text(L, T, R, B, X0, Y0, X1, Y1, item, false);
}
