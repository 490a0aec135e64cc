// sva_edtext.cpp - the text of the multi-line text editor item: model, layout, drawing.
// The text model works on the caller's buffer in place. Invariants: the text
// ends in a line feed that is never deleted, the caret lies between the text's
// start and that line feed, length is the text's length, and the line table
// holds the start of each display line after every layout (the last entry the
// empty remainder at the terminator). Display lines break at line feeds, and
// where a line would grow wider than the available width: after the last
// blank at or before the character that made it too wide, else right after
// that character. The drawing and the modal loop keep the picture in step
// with the model after each event.
#include "lib/sva_edtext.h"

#include "lib/memhelp.h"
#include "platform/qeltwin.h"

#include <cstdio>
#include <cstring>

static const int LAYOUT_MARGIN_X = 20;    // available width = width less this
static const int LAYOUT_MARGIN_Y = 22;    // visible lines from the height less this
static const int TEXT_INDENT = SVA_EDITOR_INDENT;
static const int ROW_OFFSET = 7;          // a pointer this far below the top lies on the first line

static SVA_Editor_State* s_current_editor;

// ---------------------------------------------------------------- text model

static int _Is_Line_End(char c) { return c == '\0' || c == '\n'; }

// Records a display line's start; the table grows fourfold when full. 0 when
// memory is short (the layout then ends there).
static int _Add_Line(SVA_Editor_State* state, char* start)
{
    if (state->line_count >= state->line_capacity || !state->line_table) {
        int capacity = state->line_table && state->line_capacity > 0 ? state->line_capacity * 4 : SVA_EDITOR_FIRST_LINES;
        char** table = (char**)Mem_Realloc(__FILE__, __LINE__, "null", state->line_table,
                                           capacity * (int)sizeof(char*));
        if (!table) {
            QUBReport("Texteditor: kein Speicher für %d Anzeigezeilen; der Text wird bis Zeile %d angezeigt",
                      capacity, state->line_count);
            return 0;
        }
        state->line_table = table;
        state->line_capacity = capacity;
    }
    state->line_table[state->line_count++] = start;
    return 1;
}

// Characters of the display line that starts at p, for the available width.
static int _Line_Length(const char* p, int available, SVA_Text_Measure measure)
{
    if (*p == '\n') return 1;
    int n = 1;
    for (;;) {
        int end = _Is_Line_End(p[n]);
        if (!(n == 1 && end) && measure(p, n) > available) break;
        if (end) return p[n] == '\n' ? n + 1 : n;
        n++;
    }
    // Too wide with n characters: wrap after the last blank at or before the
    // n-th character, the one that made the line too wide, else cut right
    // after it. A line feed that follows goes with the line.
    int from = n - 1;
    if (p[n] == '\n') n++;
    for (int k = from; k >= 1; k--)
        if (p[k] == ' ') return k + 1;
    return n;
}

int SVA_Editor_Layout(SVA_Editor_State* state, int left, int top, int right, int bottom,
                      SVA_Text_Measure measure)
{
    state->visible_lines = (bottom - top - LAYOUT_MARGIN_Y) / SVA_EDITOR_LINE_PITCH;
    int available = right - left - LAYOUT_MARGIN_X;
    state->line_count = 0;
    char* p = state->text;
    if (!p) return 0;
    for (;;) {
        if (!_Add_Line(state, p)) break;
        if (*p == '\0') break;
        p += _Line_Length(p, available, measure);
    }
    return state->line_count;
}

int SVA_Editor_Line_of(const SVA_Editor_State* state, const char* position)
{
    int line = 0;
    for (int i = 1; i < state->line_count; i++) {
        if (state->line_table[i] > position) break;
        line = i;
    }
    return line;
}

char* SVA_Editor_Last_Character(const SVA_Editor_State* state)
{
    size_t n = strlen(state->text);
    return n ? state->text + n - 1 : state->text;
}

// Characters of display line i (its line feed included); the remainder 0.
static int _Line_Chars(const SVA_Editor_State* state, int i)
{
    if (i + 1 < state->line_count) return (int)(state->line_table[i + 1] - state->line_table[i]);
    return (int)strlen(state->line_table[i]);
}

static void _Clamp_Caret(SVA_Editor_State* state)
{
    char* last = SVA_Editor_Last_Character(state);
    if (state->caret < state->text) state->caret = state->text;
    if (state->caret > last) state->caret = last;
}

static void _Clear_Selection(SVA_Editor_State* state)
{
    state->selection_start = state->selection_end = nullptr;
}

static int _Has_Selection(const SVA_Editor_State* state)
{
    return state->selection_start && state->selection_end && state->selection_start != state->selection_end;
}

// Boundary j of a line (after j characters) as offset from the text's x.
static int _Boundary(const char* line, int j, SVA_Text_Measure measure)
{
    return j == 0 ? 2 : measure(line, j) + 2;
}

void SVA_Editor_Place_Caret(SVA_Editor_State* state, int x, int y, SVA_Text_Measure measure)
{
    if (state->line_count < 1) return;
    int line = (y - state->top - ROW_OFFSET) / SVA_EDITOR_LINE_PITCH + state->first_visible_line;
    if (line < 0) line = 0;
    if (line >= state->line_count - 1) {
        state->caret = SVA_Editor_Last_Character(state);
        return;
    }
    char* start = state->line_table[line];
    int n = _Line_Chars(state, line), offset = x - (state->left + TEXT_INDENT);
    int caret = n - 1;
    if (offset < _Boundary(start, 0, measure)) caret = 0;
    else {
        for (int j = 1; j <= n; j++) {
            if (_Is_Line_End(start[j - 1])) {
                caret = j - 1;
                break;
            }
            int right = _Boundary(start, j, measure);
            if (right > offset) {
                int before = _Boundary(start, j - 1, measure);
                caret = offset - before < right - offset ? j - 1 : j;
                break;
            }
        }
    }
    if (caret > n - 1) caret = n - 1;
    if (caret < 0) caret = 0;
    state->caret = start + caret;
    _Clamp_Caret(state);
}

void SVA_Editor_Move_Caret(SVA_Editor_State* state, int dx, int dy, SVA_Text_Measure measure)
{
    _Clear_Selection(state);
    state->caret += dx;
    _Clamp_Caret(state);
    if (dy != 0 && state->line_count > 0) {
        int i = SVA_Editor_Line_of(state, state->caret);
        if ((i == 0 && dy < 0) || (i >= state->line_count - 2 && dy > 0)) return;
        char* line = state->line_table[i];
        int k = (int)(state->caret - line);
        int offset = k == 0 ? 0 : measure(line, k);
        int t = i + dy;
        if (t < 0) t = 0;
        if (t > state->line_count - 1) t = state->line_count - 1;
        char* target = state->line_table[t];
        int n = _Line_Chars(state, t), j = 0;
        if (!_Is_Line_End(*target)) {
            while (j < n - 1 && !_Is_Line_End(target[j]) && _Boundary(target, j, measure) < offset) j++;
        }
        state->caret = target + j;
        _Clamp_Caret(state);
    }
}

int SVA_Editor_Keep_Caret_Visible(SVA_Editor_State* state)
{
    int i = SVA_Editor_Line_of(state, state->caret), first = state->first_visible_line;
    if (i < first) first = i;
    else if (i > first + state->visible_lines) first = i - state->visible_lines;
    if (first < 0) first = 0;
    if (first == state->first_visible_line) return 0;
    state->first_visible_line = first;
    return 1;
}

int SVA_Editor_Delete_Selection(SVA_Editor_State* state)
{
    if (!_Has_Selection(state)) return 0;
    char* start = state->selection_start;
    char* end = state->selection_end;
    if (end < start) {
        char* swap = start;
        start = end;
        end = swap;
    }
    size_t tail = strlen(end) + 1, gone = (size_t)(end - start);
    memmove(start, end, tail);
    memset(start + tail, 0, gone);
    state->caret = start;
    _Clear_Selection(state);
    state->length = (int)strlen(state->text);
    _Clamp_Caret(state);
    return 1;
}

int SVA_Editor_Insert_Character(SVA_Editor_State* state, int c)
{
    SVA_Editor_Delete_Selection(state);
    if (state->length >= state->maximum_length) return 0;
    memmove(state->caret + 1, state->caret, strlen(state->caret) + 1);
    *state->caret = (char)(c == 13 ? 10 : c);
    state->caret++;
    state->length++;
    return 1;
}

void SVA_Editor_Paste_Text(SVA_Editor_State* state, const char* text)
{
    SVA_Editor_Delete_Selection(state);
    for (const char* p = text; *p && state->length < state->maximum_length; p++)
        SVA_Editor_Insert_Character(state, (unsigned char)*p);
}

int SVA_Editor_Copy_Selection(const SVA_Editor_State* state)
{
    if (!_Has_Selection(state)) return 0;
    const char* start = state->selection_start;
    const char* end = state->selection_end;
    if (end < start) {
        const char* swap = start;
        start = end;
        end = swap;
    }
    int n = (int)(end - start);
    char* copy = (char*)Mem_Malloc(__FILE__, __LINE__, "null", n + 1);
    if (!copy) {
        QUBReport("Texteditor: kein Speicher, um %d Zeichen zu kopieren; die Zwischenablage bleibt, wie sie war", n);
        return 0;
    }
    memcpy(copy, start, (size_t)n);
    copy[n] = '\0';
    QUBSetClipboardText(copy);
    Mem_Free(__FILE__, __LINE__, "null", copy);
    return 1;
}

void SVA_Editor_Prepare_Text(SVA_Editor_State* state)
{
    size_t n = strlen(state->text);
    if (n == 0 || state->text[n - 1] != '\n') {
        // A text handed over without its final line feed gets one, so that
        // the caret can stand after its last character and the text can be
        // emptied. A full buffer gives its last character for it.
        if ((int)n < state->maximum_length) {
            state->text[n] = '\n';
            state->text[n + 1] = '\0';
        } else if (n > 0) {
            QUBReport("Texteditor: der Puffer ist voll; sein letztes Zeichen weicht dem abschließenden "
                      "Zeilenvorschub");
            state->text[n - 1] = '\n';
        }
    }
    state->length = (int)strlen(state->text);
    _Clamp_Caret(state);
}

static void _Select_All(SVA_Editor_State* state)
{
    state->selection_start = state->text;
    state->selection_end = SVA_Editor_Last_Character(state);
    state->caret = state->selection_end;
}

static void _Line_Home_End(SVA_Editor_State* state, int end)
{
    _Clear_Selection(state);
    if (state->line_count < 1) return;
    int i = SVA_Editor_Line_of(state, state->caret);
    if (!end) state->caret = state->line_table[i];
    else state->caret = i + 1 < state->line_count ? state->line_table[i + 1] - 1 : state->line_table[i];
    _Clamp_Caret(state);
}

static void _Paste_Clipboard(SVA_Editor_State* state)
{
    SVA_Editor_Delete_Selection(state);
    char* buffer = (char*)Mem_Calloc(__FILE__, __LINE__, "null", SVA_EDITOR_PASTE_SIZE, 1);
    if (!buffer) {
        QUBReport("Texteditor: kein Speicher für den Text der Zwischenablage; nichts eingefügt");
        return;
    }
    QUBGetClipboardText(buffer, SVA_EDITOR_PASTE_SIZE);
    SVA_Editor_Paste_Text(state, buffer);
    Mem_Free(__FILE__, __LINE__, "null", buffer);
}

int SVA_Editor_Key(SVA_Editor_State* state, int key, SVA_Text_Measure measure)
{
    switch (key) {
    case 1: _Select_All(state); break;
    case 3: SVA_Editor_Copy_Selection(state); return SVA_EDITOR_KEY_NONE;
    case 24:
        if (SVA_Editor_Copy_Selection(state)) SVA_Editor_Delete_Selection(state);
        break;
    case 22: _Paste_Clipboard(state); break;
    case 8:
        if (!SVA_Editor_Delete_Selection(state) && state->caret > state->text) {
            memmove(state->caret - 1, state->caret, strlen(state->caret) + 1);
            state->caret--;
            state->length--;
        }
        break;
    case 339:
        if (!SVA_Editor_Delete_Selection(state) && state->caret < SVA_Editor_Last_Character(state)) {
            memmove(state->caret, state->caret + 1, strlen(state->caret + 1) + 1);
            state->length--;
        }
        break;
    case 327: _Line_Home_End(state, 0); break;
    case 335: _Line_Home_End(state, 1); break;
    case 375: _Clear_Selection(state); state->caret = state->text; break;
    case 373: _Clear_Selection(state); state->caret = SVA_Editor_Last_Character(state); break;
    case 328: SVA_Editor_Move_Caret(state, 0, -1, measure); break;
    case 336: SVA_Editor_Move_Caret(state, 0, 1, measure); break;
    case 331: SVA_Editor_Move_Caret(state, -1, 0, measure); break;
    case 333: SVA_Editor_Move_Caret(state, 1, 0, measure); break;
    case 329: SVA_Editor_Move_Caret(state, 0, -state->visible_lines, measure); break;
    case 337: SVA_Editor_Move_Caret(state, 0, state->visible_lines, measure); break;
    default:
        if (key == 13 || (key >= 32 && key <= 255)) SVA_Editor_Insert_Character(state, key);
        break;
    }
    return SVA_EDITOR_KEY_REDRAW;
}

int SVA_Editor_Fill_Bar_End(const SVA_Editor_State* state)
{
    // The share of the buffer in use, as a fraction: an integer quotient
    // would be 0 for every text shorter than the buffer.
    double share = state->maximum_length > 0 ? (double)state->length / state->maximum_length : 0.0;
    return state->left + 2 + (int)(share * (state->right - state->left - 7));
}

int SVA_Editor_Position_Bar(const SVA_Editor_State* state, int* top, int* bottom)
{
    if (state->line_count <= state->visible_lines || state->line_count < 2) return 0;
    int h = state->bottom - state->top - 4, last = state->line_count - 1;
    *top = state->top + 2 + (int)((double)h * state->first_visible_line / last);
    *bottom = state->top + 2 + (int)((double)h * (state->first_visible_line + state->visible_lines + 1) / last);
    return 1;
}

// ---------------------------------------------------------------- widths

SVA_Editor_State* SVA_Current_Editor(void) { return s_current_editor; }

void Set_SVA_Current_Editor(SVA_Editor_State* state) { s_current_editor = state; }

int SVA_Text_Width(const char* text, int count)
{
    int x = 0, y = 0, extent[4] = {0, 0, 0, 0}, height = 0;
    pxQTxX(text, count, &x, &y, extent, &height);
    return extent[1] - extent[0];
}

static int _Fixed_Cells(void) { return s_current_editor && s_current_editor->font == 0; }

int SVA_Editor_Text_Extent(const char* text, int count, int* x, int* y, int extent[4], int* height)
{
    if (!_Fixed_Cells()) return pxQTxX(text, count, x, y, extent, height);
    // Fixed cells of 8 pixels, the last one without its blank column.
    int width = count > 0 ? 8 * count - 3 : 0;
    extent[0] = *x;
    extent[1] = *x + width;
    extent[2] = *y - 10;
    extent[3] = *y + 4;
    *height = SVA_EDITOR_LINE_PITCH;
    return width;
}

int SVA_Editor_Width(const char* text, int count)
{
    int x = 0, y = 0, extent[4] = {0, 0, 0, 0}, height = 0;
    SVA_Editor_Text_Extent(text, count, &x, &y, extent, &height);
    return extent[1] - extent[0];
}

// ---------------------------------------------------------------- drawing

static int s_caret_colour, s_selection_colour;

// Taken at each drawing: the palette starts afresh with each graphics mode.
static void _Colours(void)
{
    s_caret_colour = Nearest_RGB_Color(0, 0, 255);
    s_selection_colour = Nearest_RGB_Color(153, 180, 209);
}

static int _Max(int a, int b) { return a > b ? a : b; }
static int _Min(int a, int b) { return a < b ? a : b; }

// The selection's part of display line i, behind its text.
static void _Draw_Selection(const SVA_Editor_State* state, int i, int x, int baseline)
{
    if (!state->selection_start || !state->selection_end || state->selection_start == state->selection_end) return;
    char* line = state->line_table[i];
    char* end = line + _Line_Chars(state, i);
    char* a = state->selection_start > line ? state->selection_start : line;
    char* b = state->selection_end < end ? state->selection_end : end;
    if (a >= b) return;
    int x0 = x + SVA_Editor_Width(line, (int)(a - line)) + 1;
    int x1 = b == line ? x + 1 : x + SVA_Editor_Width(line, (int)(b - line));
    pxFgc(s_selection_colour);
    pxRect(x0, baseline - 10, x1, baseline + 2);
}

void Draw_SVA_Editor_Text(SVA_Editor_State* state, int left, int top, int right, int bottom,
                          int text_colour, int background_colour)
{
    _Colours();
    int colour = 0, v0 = 0, v1 = 0, v2 = 0, v3 = 0;
    pxQFgc(&colour);
    pxQVwp(&v0, &v1, &v2, &v3);
    pxView(_Max(left + 1, v0), _Max(top + 1, v1), _Min(right - 1, v2), _Min(bottom - 1, v3));
    pxFgc(background_colour);
    pxRect(left + 1, top + 1, right - 1, bottom - 1);
    Pop_RFont(state->font);
    SVA_Editor_Layout(state, left, top, right, bottom, SVA_Editor_Width);
    int x = left + TEXT_INDENT;
    int last = state->first_visible_line + state->visible_lines;
    for (int i = state->first_visible_line; i < state->line_count && i <= last; i++) {
        int baseline = top + SVA_EDITOR_BASELINE + SVA_EDITOR_LINE_PITCH * (i - state->first_visible_line);
        _Draw_Selection(state, i, x, baseline);
        int n = _Line_Chars(state, i);
        if (n > 0 && state->line_table[i][n - 1] == '\n') n--;
        if (n > 0) {
            pxFgc(text_colour);
            pxText(x, baseline, state->line_table[i], n);
        }
    }
    state->caret_x = 0;
    Push_RFont();
    pxView(v0, v1, v2, v3);
    pxFgc(colour);
}

void Draw_SVA_Editor_Caret(SVA_Editor_State* state)
{
    _Colours();
    if (!state->caret || state->line_count < 1) return;
    int i = SVA_Editor_Line_of(state, state->caret);
    if (i < state->first_visible_line || i > state->first_visible_line + state->visible_lines) return;
    char* line = state->line_table[i];
    int k = (int)(state->caret - line);
    Pop_RFont(state->font);
    int x = state->left + TEXT_INDENT + (k == 0 ? 0 : SVA_Editor_Width(line, k) + 2);
    Push_RFont();
    int y = state->top + SVA_EDITOR_BASELINE + SVA_EDITOR_LINE_PITCH * (i - state->first_visible_line);
    int colour = 0;
    pxQFgc(&colour);
    pxFgc(s_caret_colour);
    pxLine(x, y - 10, x, y + 4);
    pxFgc(colour);
    state->caret_x = x;
    state->caret_y = y;
}

void Erase_SVA_Editor_Caret(SVA_Editor_State* state)
{
    if (state->caret_x == 0) return;
    int colour = 0;
    pxQFgc(&colour);
    pxFgc(state->background_colour);
    pxLine(state->caret_x, state->caret_y - 10, state->caret_x, state->caret_y + 4);
    pxFgc(colour);
    state->caret_x = 0;
}
