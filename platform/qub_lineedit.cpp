// qub_lineedit.cpp - one-line editors over a field of the screen.
// One editing loop serves texts and numbers: the text lives in a work string,
// the caret and the first character shown are byte offsets into it, and the
// field shows the characters from the first one on that fit into its width
// (the caret always among them). Keys come through getkey, clicks through
// GetQUBMessage; a click outside the field ends the editing like a move to
// another field would, and is then given back to the queue, so that it also
// acts where it landed (before, the first click after Enter, which opens the
// next field, only ended that field's editing). The field is painted in the
// caller's current font into a kept copy of the screen, which is put back at
// the end; the caller redraws its value. A close request of the window that
// the current sheet took (a dialog with a break code) ends the editing as a
// click outside does: the typed text is stored, and the dialog, which hears
// the request at its next edit, asks as at its close button, so that its
// default answer keeps what was typed. Going on instead left the window's
// close unanswered until the field ended by itself.
#include "platform/qub_lineedit.h"
#include "platform/qub_bitmap.h"
#include "platform/qub_console.h"
#include "platform/qub_font.h"
#include "platform/qub_gfx.h"
#include "platform/qub_input.h"
#include "platform/qub_message.h"
#include "platform/qub_mouse.h"
#include "platform/qub_screen.h"
#include "platform/qub_sheet_edit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static int s_scroll_length;   // Set_Short_Edit_Text_Scrollmode for the next text

enum { KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_ENTER = 13, KEY_ESC = 27, KEY_HOME = 327,
       KEY_UP = 328, KEY_LEFT = 331, KEY_RIGHT = 333, KEY_END = 335, KEY_DOWN = 336, KEY_DEL = 339 };
static const int END_CLICK = -1;   // an ending of _Edit: the click outside, or a close request

struct Field {
    int x1, y1, x2, y2;     // the box
    std::string text;
    size_t capacity;        // characters the text may hold
    size_t caret, first;    // byte offsets: caret, first character shown
};

static int _Width(const std::string& text, size_t from, size_t to)
{
    return to > from ? QUBGfx_Text_Width(text.c_str() + from, (int)(to - from)) : 0;
}

static int _Inside(const Field& f, int x, int y) { return x >= f.x1 && x <= f.x2 && y >= f.y1 && y <= f.y2; }

// The first character shown moves so that the caret stays within the field.
static void _Scroll_to_Caret(Field& f)
{
    int room = f.x2 - f.x1 - 14;
    if (f.caret < f.first) f.first = f.caret;
    while (f.first < f.caret && _Width(f.text, f.first, f.caret) > room) f.first++;
}

static void _Paint(const Field& f)
{
    pxFgc(WHITE_CI);
    pxRect(f.x1, f.y1, f.x2, f.y2);
    Draw_Funny_Area_to_PS(2, f.x1, f.y1, f.x2, f.y2, 0);
    pxView(f.x1 + 2, f.y1 + 2, f.x2 - 2, f.y2 - 2);
    pxFgc(BLACK_CI);
    pxText(f.x1 + 8, f.y1 + 14, f.text.c_str() + f.first, -1);
    int caret_x = f.x1 + 8 + _Width(f.text, f.first, f.caret);
    pxLine(caret_x, f.y1 + 3, caret_x, f.y2 - 3);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFlsh();
}

// The caret goes to the character boundary nearest to the pointer.
static void _Caret_from_Pointer(Field& f, int x)
{
    size_t best = f.first;
    int best_distance = abs(f.x1 + 8 - x);
    for (size_t i = f.first + 1; i <= f.text.size(); i++) {
        int distance = abs(f.x1 + 8 + _Width(f.text, f.first, i) - x);
        if (distance < best_distance) best = i, best_distance = distance;
    }
    f.caret = best;
}

// Applies one key; answers the key when it ends the editing, else 0.
static int _Key(Field& f, int key)
{
    switch (key) {
    case KEY_ENTER: case KEY_TAB: case KEY_DOWN: case KEY_UP: case KEY_ESC: return key;
    case KEY_BACKSPACE:
        if (f.caret > 0) f.text.erase(--f.caret, 1);
        return 0;
    case KEY_DEL:
        if (f.caret < f.text.size()) f.text.erase(f.caret, 1);
        return 0;
    case KEY_HOME: f.caret = 0; return 0;
    case KEY_END: f.caret = f.text.size(); return 0;
    case KEY_LEFT: if (f.caret > 0) f.caret--; return 0;
    case KEY_RIGHT: if (f.caret < f.text.size()) f.caret++; return 0;
    default:
        if (key >= 32 && key <= 255 && key != 127 && f.text.size() < f.capacity)
            f.text.insert(f.caret++, 1, (char)key);
        return 0;
    }
}

// The editing loop; answers the key that ended it or END_CLICK.
static int _Loop(Field& f)
{
    for (;;) {
        if (QUBSheet_Close_Pending()) return END_CLICK;
        _Scroll_to_Caret(f);
        _Paint(f);
        if (QUBGfx_Key_Pending()) {
            int end = _Key(f, getkey());
            if (end) return end;
            continue;
        }
        if (QUBGfx_Input_Exhausted()) return KEY_ESC;
        QUB_Message message;
        InitQUBMessage(&message);
        if (GetQUBMessage(QUB_MSG_KEY | QUB_MSG_DOWN, &message) != QUB_MSG_DOWN) continue;
        if (!_Inside(f, M_XPOS, M_YPOS)) {
            // the press ends the editing and then acts where it landed (a
            // button, another field): it is given back to the queue, and the
            // caller finds the buttons up until it takes it again
            QUB_Event press = {QUB_EVENT_DOWN, M_XPOS, M_YPOS, M_LEFT ? 1 : 2, 0, 0, {0}};
            QUBGfx_Return_Event(press);
            M_LEFT = M_RIGHT = 0;
            return END_CLICK;
        }
        if (M_LEFT) _Caret_from_Pointer(f, M_XPOS);
    }
}

// Runs the editor over the box for visible characters of the current font;
// answers the ending and leaves the edited text in f.text.
static int _Edit(int x, int y, int visible, Field& f)
{
    int cell = QUBGfx_Text_Width("X", 1) + 1;
    f.x1 = x;
    f.y1 = y;
    f.x2 = x + 16 + std::max(1, visible) * cell;
    f.y2 = y + 19;
    f.caret = f.text.size();
    f.first = 0;
    QUBGfx_Drawing_State kept;
    QUBGfx_Keep_Drawing_State(&kept);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);   // the caller may clip to a small area
    std::vector<unsigned char> under((size_t)std::max(0, pxQSvR(f.x1, f.y1, f.x2, f.y2)));
    bool saved = !under.empty() && pxSvRc(f.x1, f.y1, f.x2, f.y2, under.data());
    int end = _Loop(f);
    LAST_SHEET_EDIT_KEY = end == END_CLICK ? 0 : end;
    if (saved) pxStRc(f.x1, f.y1, f.x2, f.y2, under.data());
    QUBGfx_Restore_Drawing_State(&kept);
    pxFlsh();
    return end;
}

// The answer of an editor that stored its text: the go-on key, else 0 (a
// click, or Up, which a table takes as a move to the field one row higher,
// not to the next field).
static int _Answer(int end)
{
    return end == END_CLICK || end == KEY_UP ? 0 : end;
}

void Set_Short_Edit_Text_Scrollmode(int length) { s_scroll_length = std::max(0, length); }

int Short_Edit_Text(int x, int y, char* buffer, int visible, int)
{
    size_t capacity = (size_t)std::max({visible, s_scroll_length, 0});
    s_scroll_length = 0;
    if (!buffer || !QUBGfx_Active()) return 0;
    Field f;
    f.text = buffer;
    f.capacity = std::max(capacity, f.text.size());
    int end = _Edit(x, y, visible, f);
    if (end == KEY_ESC) return 0;
    memcpy(buffer, f.text.c_str(), f.text.size() + 1);
    return _Answer(end);
}

int Short_Edit_Float(int x, int y, const char* format, double* value)
{
    if (!value || !QUBGfx_Active()) return 0;
    char shown[128];
    snprintf(shown, sizeof shown, format && *format ? format : "%g", *value);
    Field f;
    f.text = shown + strspn(shown, " ");
    f.capacity = 60;
    int visible = std::max(4, (int)strlen(shown));
    std::string before = f.text;
    int end = _Edit(x, y, visible, f);
    if (end == KEY_ESC) return 0;
    if (f.text == before) return _Answer(end);
    double v;
    if (!QUB_Parse_Field_Number(f.text.c_str(), &v)) {
        const char* kept = shown + strspn(shown, " ");
        // where the user looks: the field shows the old value again
        if (f.text.find_first_not_of(' ') == std::string::npos) {
            QUBReport("das Feld ist leer: der Wert bleibt %s", kept);
            PrintMessage("Das Feld ist leer.\nDer Wert bleibt %s.", kept);
        } else {
            const char* fault = QUB_Field_Number_Fault(f.text.c_str());
            QUBReport("die Eingabe \"%s\" %s: der Wert bleibt %s", f.text.c_str(), fault, kept);
            PrintMessage("Die Eingabe \"%s\" %s.\nDer Wert bleibt %s.", f.text.c_str(), fault, kept);
        }
        return 0;
    }
    *value = v;
    return _Answer(end);
}
