// message_channel.cpp - the message channel: one per process, routing formatted
// messages by mode to standard output, a message list, nowhere, the message
// panel or the GUI library's message box.
// Owns the on/off switch, the mode, the console fallback flag, the ten message
// lists and the panel pen. A list holds its entries in one counted block of
// capacity x 500 bytes, entry i at byte 500 * i, each at most 499 bytes and
// terminated. The message panel is drawn by the dialog kit through a hook;
// without it a panel line goes to standard output as it would with the console
// fallback, and the pen still advances by the line step.
#include "lib/message_channel.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "lib/counted_alloc.h"
#include "platform/qeltwin.h"

#define MESSAGE_CHARS 500
#define LIST_GROWTH 10
#define TITLE_BYTES 200
#define PANEL_PEN_X 15
#define PANEL_PEN_Y 20
#define PANEL_LINE_STEP 16
#define PANEL_HALF_STEP 8

struct Message_List {
    int   in_use;
    int   count;
    int   capacity;
    char* entries;
    char  title[TITLE_BYTES];
    int   symbol;
};

static int s_channel_on = 1;
static int s_mode = 0;
static int s_console_fallback = 0;
static Message_List s_lists[MESSAGE_LISTS];
static int s_current_list = 0;
static int s_pen_x = PANEL_PEN_X;
static int s_pen_y = PANEL_PEN_Y;
static Message_Panel_Drawer s_panel_drawer = nullptr;

// ---------------------------------------------------------------------------
// Mode and switch
// ---------------------------------------------------------------------------

static void _Reset_Pen(void)
{
    s_pen_x = PANEL_PEN_X;
    s_pen_y = PANEL_PEN_Y;
}

int Set_Message_Mode(int mode)
{
    s_mode = mode;
    if (mode == 4) _Reset_Pen();
    return mode;
}

int Inquire_Message_Mode(void)
{
    return s_mode;
}

void Messages_Off(void)
{
    s_channel_on = 0;
}

void Messages_On(void)
{
    s_channel_on = 1;
}

void Set_Message_Console_Fallback(int flag)
{
    s_console_fallback = flag;
}

// ---------------------------------------------------------------------------
// Routing
// ---------------------------------------------------------------------------

// The text behind its leading layout codes (a caret and one character each).
static const char* _Skip_Codes(const char* text)
{
    while (*text == '^') {
        text++;
        if (*text != '\0') text++;
    }
    return text;
}

// Style and line step of a panel line from its leading codes: "^b" bold,
// "^p" toggles the normal-font bit, "^2" halves the step.
static int _Panel_Codes(const char* text, int* style)
{
    int step = PANEL_LINE_STEP;
    *style = 0x1000;
    while (*text == '^') {
        text++;
        if (*text == '\0') break;
        if (*text == 'b') *style |= 0x10000;
        else if (*text == 'p') *style ^= 0x1000;
        else if (*text == '2') step = PANEL_HALF_STEP;
        text++;
    }
    return step;
}

// The index of an entry of the list that begins with text, or -1.
static int _Find_Prefix_Entry(const Message_List* list, const char* text)
{
    size_t length = strlen(text);
    for (int i = 0; i < list->count; i++) {
        if (strncmp(list->entries + (size_t)i * MESSAGE_ENTRY_BYTES, text, length) == 0) return i;
    }
    return -1;
}

// Mode 2: a text of more than 2 characters that begins an entry already
// collected is collected once.
static void _Collect(const char* text)
{
    Message_List* list = &s_lists[s_current_list];
    if (!list->in_use) return;
    if (strlen(text) > 2 && _Find_Prefix_Entry(list, text) >= 0) return;
    if (list->count >= list->capacity) {
        list->capacity += LIST_GROWTH;
        list->entries = (char*)Counted_Realloc(list->entries,
                                               list->capacity * MESSAGE_ENTRY_BYTES, 0);
    }
    snprintf(list->entries + (size_t)list->count * MESSAGE_ENTRY_BYTES, MESSAGE_ENTRY_BYTES,
             "%.*s\n", MESSAGE_ENTRY_BYTES - 2, text);
    list->count++;
}

// Mode 4: one panel line without its trailing line feed and its codes, drawn
// at the pen; the pen then steps down.
static void _Panel_Line(const char* text)
{
    size_t length = strlen(text);
    if (length > 0 && text[length - 1] == '\n') length--;
    int style = 0;
    int step = _Panel_Codes(text, &style);
    const char* shown = _Skip_Codes(text);
    int skipped = (int)(shown - text);
    int visible = (int)length > skipped ? (int)length - skipped : 0;
    if (s_panel_drawer != nullptr) {
        char line[MESSAGE_CHARS + 1];
        snprintf(line, sizeof line, "%.*s", visible, shown);
        s_panel_drawer(line, style, s_pen_x, s_pen_y);
    } else {
        printf("%.*s\n", visible, shown);
        fflush(stdout);
    }
    s_pen_y += step;
}

static void _Route(const char* text)
{
    if (s_console_fallback && (s_mode == 0 || s_mode == 4)) s_mode = 1;
    switch (s_mode) {
    case 1:
        printf("%s\n", _Skip_Codes(text));
        fflush(stdout);
        break;
    case 2: _Collect(text); break;
    case 3: break;
    case 4: _Panel_Line(text); break;
    default: PrintMessage("%s", _Skip_Codes(text)); break;
    }
}

// Writes the frame ("^bFEHLER: %s!") with the text in place of its %s, cut to
// the 500 bytes of out. The text is placed as it stands, never read as a format.
static void _Frame_Text(char* out, const char* frame, const char* text)
{
    const char* hole = strstr(frame, "%s");
    snprintf(out, MESSAGE_CHARS, "%.*s%s%s", (int)(hole - frame), frame, text, hole + 2);
}

// Formats into a counted buffer of 501 bytes (output beyond 500 characters is
// cut) and routes the text in the mode *mode, restoring the channel's mode
// afterwards, or in the current mode when mode is null. wrap, when given, is a
// frame around the text ("^bFEHLER: %s!").
static void _Format_And_Route(const int* mode, const char* wrap, const char* format,
                              va_list args)
{
    if (!s_channel_on || format == nullptr || format[0] == '\0') return;
    char* text = (char*)Counted_Realloc(nullptr, MESSAGE_CHARS + 1, 0);
    vsnprintf(text, MESSAGE_CHARS + 1, format, args);
    if (wrap != nullptr) {
        char* framed = (char*)Counted_Realloc(nullptr, MESSAGE_CHARS, 0);
        _Frame_Text(framed, wrap, text);
        Counted_Free((void**)&text);
        text = framed;
    }
    if (mode == nullptr) {
        _Route(text);
    } else {
        int previous = s_mode;
        Set_Message_Mode(*mode);
        _Route(text);
        Set_Message_Mode(previous);
    }
    Counted_Free((void**)&text);
}

// The mode forms of the error, warning and hint messages take a negative mode
// as the current one; Message_Printf_In_Mode itself routes in any mode it is
// given (a negative one is the message box).
static void _Route_Wrapped_In_Mode(int mode, const char* wrap, const char* format, va_list args)
{
    if (mode < 0) mode = s_mode;
    _Format_And_Route(&mode, wrap, format, args);
}

int Message_Printf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Format_And_Route(nullptr, nullptr, format, args);
    va_end(args);
    return 0;
}

// The shortage stop of the counted allocation reports on this channel. The
// channel takes its own buffers from that allocation, which therefore offers the
// report as a hook rather than calling up here; it is installed before main, so
// every program that holds the channel has it from the start.
static void _Report_Shortage(const char* text)
{
    Message_Printf("%s", text);
}

__attribute__((constructor)) static void _Install_Shortage_Report(void)
{
    Set_Shortage_Report(_Report_Shortage);
}

int Message_Printf_In_Mode(int mode, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Format_And_Route(&mode, nullptr, format, args);
    va_end(args);
    return 0;
}

int Collect_Message(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int collect = 2;
    _Format_And_Route(&collect, nullptr, format, args);
    va_end(args);
    return 0;
}

int Error_Message(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Format_And_Route(nullptr, "^bFEHLER: %s!", format, args);
    va_end(args);
    return 0;
}

int Warning_Message(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Format_And_Route(nullptr, "^bWARNUNG: %s!", format, args);
    va_end(args);
    return 0;
}

int Hint_Message(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Format_And_Route(nullptr, "^bHINWEIS: %s.", format, args);
    va_end(args);
    return 0;
}

int Error_Message_In_Mode(int mode, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Route_Wrapped_In_Mode(mode, "^bFEHLER: %s!", format, args);
    va_end(args);
    return 0;
}

int Warning_Message_In_Mode(int mode, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Route_Wrapped_In_Mode(mode, "^bWARNUNG: %s!", format, args);
    va_end(args);
    return 0;
}

int Hint_Message_In_Mode(int mode, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Route_Wrapped_In_Mode(mode, "^bHINWEIS: %s.", format, args);
    va_end(args);
    return 0;
}

// ---------------------------------------------------------------------------
// Message lists
// ---------------------------------------------------------------------------

// 2 for an index outside 0 to 9, 1 for a list not in use, else 0.
static int _Check_List(int index)
{
    if (index < 0 || index >= MESSAGE_LISTS) return 2;
    return s_lists[index].in_use ? 0 : 1;
}

int Open_Message_List(void)
{
    for (int i = 0; i < MESSAGE_LISTS; i++) {
        Message_List* list = &s_lists[i];
        if (list->in_use) continue;
        list->in_use = 1;
        list->count = 0;
        list->capacity = 0;
        list->symbol = -1;
        s_current_list = i;
        return i;
    }
    return -1;
}

int Select_Message_List(int index)
{
    int state = _Check_List(index);
    if (state == 0) s_current_list = index;
    return state;
}

int Set_Message_List_Title(int index, const char* text)
{
    int state = _Check_List(index);
    if (state == 0) snprintf(s_lists[index].title, TITLE_BYTES, "%s", text ? text : "");
    return state;
}

int Set_Message_List_Symbol(int index, int symbol)
{
    int state = _Check_List(index);
    if (state == 0) s_lists[index].symbol = symbol;
    return state;
}

int Message_List_Count(int index)
{
    return _Check_List(index) == 0 ? s_lists[index].count : 0;
}

int Current_Message_List_Count(void)
{
    return Message_List_Count(s_current_list);
}

int Close_Message_List(int index)
{
    int state = _Check_List(index);
    if (state != 0) return state;
    Message_List* list = &s_lists[index];
    list->title[0] = '\0';
    Counted_Free((void**)&list->entries);
    list->count = 0;
    list->capacity = 0;
    list->in_use = 0;
    return 0;
}

const char* Message_List_Entry(int index, int i)
{
    if (_Check_List(index) != 0 || i < 0 || i >= s_lists[index].count) return nullptr;
    return s_lists[index].entries + (size_t)i * MESSAGE_ENTRY_BYTES;
}

void Cut_Message_List_Entry_Feed(int index, int i)
{
    if (_Check_List(index) != 0 || i < 0 || i >= s_lists[index].count) return;
    char* entry = s_lists[index].entries + (size_t)i * MESSAGE_ENTRY_BYTES;
    size_t length = strlen(entry);
    if (length > 0 && entry[length - 1] == '\n') entry[length - 1] = '\0';
}

int Messages_Are_On(void)
{
    return s_channel_on;
}

int Message_List_In_Use(int index)
{
    return _Check_List(index) == 0;
}

int Current_Message_List(void)
{
    return s_current_list;
}

const char* Message_List_Title(int index)
{
    return _Check_List(index) == 0 ? s_lists[index].title : "";
}

int Message_List_Symbol(int index)
{
    return _Check_List(index) == 0 ? s_lists[index].symbol : -1;
}

// ---------------------------------------------------------------------------
// Message panel
// ---------------------------------------------------------------------------

void Set_Message_Panel_Drawer(Message_Panel_Drawer drawer)
{
    s_panel_drawer = drawer;
}

void Message_Panel_Pen(int* x, int* y)
{
    if (x != nullptr) *x = s_pen_x;
    if (y != nullptr) *y = s_pen_y;
}

void Reset_Message_Panel_Pen(void)
{
    _Reset_Pen();
}
