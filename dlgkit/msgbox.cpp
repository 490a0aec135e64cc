// msgbox.cpp - the message box, the questions, the print-list notes and the
// progress box of the message channel, and the switched-off hints.
// Entries are always handed on as text, never as a format: a stored entry may
// hold any "%" its message carried (a utilisation of "95 %", a file name).
// The progress box owns its shown flag and the two text buffers of its entry
// points; the animation beside it runs from the first text to End_Progress.
#include "dlgkit/msgbox.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "ktools/koliwrt_notes.h"
#include "lib/busyanim.h"
#include "lib/message_channel.h"
#include "platform/qeltwin.h"

#define PRINT_NOTES_CHANNEL 4
#define PROGRESS_CHARS 256
#define HINT_SETTING_BYTES 160

static int  s_progress_shown = 0;
static char s_progress_text[PROGRESS_CHARS];
static char s_progress_update_text[PROGRESS_CHARS];

// The text behind the leading layout codes of a message.
static const char* _Skip_Codes(const char* text)
{
    while (*text == '^') {
        text++;
        if (*text != '\0') text++;
    }
    return text;
}

// ---------------------------------------------------------------------------
// Console and message box
// ---------------------------------------------------------------------------

void Show_Message_List_On_Console(int index)
{
    Set_Message_Mode(1);
    int count = Message_List_Count(index);
    for (int i = 0; i < count; i++) Message_Printf("%s", Message_List_Entry(index, i));
}

// The entries of the list as lines of the box being built.
static void _Fill_Box(int index)
{
    int count = Message_List_Count(index);
    for (int i = 0; i < count; i++) {
        Cut_Message_List_Entry_Feed(index, i);
        Fill_Message(_Skip_Codes(Message_List_Entry(index, i)));
    }
}

void Show_Message_List_In_Box(int index)
{
    Init_Message();
    _Fill_Box(index);
    int symbol = Message_List_Symbol(index);
    if (symbol > 0) Set_Message_Symbol(symbol, 1, 0, 0);
    Draw_Message();
}

static int _Ask(int default_answer)
{
    int index = Current_Message_List();
    if (!Messages_Are_On() || !Message_List_In_Use(index) || Inquire_Message_Mode() == 1)
        return 0;
    Init_Message();
    _Fill_Box(index);
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(default_answer);
}

int Ask_Message_List_Yes(void)
{
    return _Ask(1);
}

int Ask_Message_List_No(void)
{
    return _Ask(0);
}

// ---------------------------------------------------------------------------
// Print list
// ---------------------------------------------------------------------------

void Write_Message_List_To_Print_List(FILE* file)
{
    int index = Current_Message_List();
    Oli_Notes_Reset(PRINT_NOTES_CHANNEL);
    int count = Message_List_Count(index);
    for (int i = 0; i < count; i++) {
        const char* entry = Message_List_Entry(index, i);
        size_t length = strlen(entry);
        if (length > 0 && entry[length - 1] == '\n') length--;
        Oli_Notes_Add(PRINT_NOTES_CHANNEL, "\xCE" "b%.*s", (int)length, entry);
    }
    Oli_Notes_Write(file, PRINT_NOTES_CHANNEL, -1.0);
}

// ---------------------------------------------------------------------------
// Progress box
// ---------------------------------------------------------------------------

// Opens the box (six blank lines, the line of patience, one more) with the
// animation above the text line, then puts the text centred on its line.
static void _Progress_Show(const char* text)
{
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    if (!s_progress_shown) {
        Init_Message();
        for (int i = 0; i < 6; i++) Fill_Message(" ");
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message();
        Start_Busy_Animation(cx - 48, cy - 62);
    }
    // The animation's thread draws meanwhile: the text is drawn under its lock.
    Lock_Busy_Animation_Screen();
    int colour = 0;
    pxQFgc(&colour);
    pxFgc(GetQUBColor(-1));
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    Pop_RFont(0x1002);
    pxBTxt(cx, cy + 53, cx, cy + 53, text, -1, 210);
    Push_RFont();
    pxFgc(colour);
    pxFlsh();
    Unlock_Busy_Animation_Screen();
    s_progress_shown = 1;
}

void Progress_Printf(const char* format, ...)
{
    if (!Messages_Are_On()) return;
    va_list args;
    va_start(args, format);
    vsnprintf(s_progress_text, PROGRESS_CHARS, format, args);
    va_end(args);
    _Progress_Show(s_progress_text);
}

void Progress_Update_Printf(const char* format, ...)
{
    if (!Messages_Are_On() || !s_progress_shown) return;
    va_list args;
    va_start(args, format);
    vsnprintf(s_progress_update_text, PROGRESS_CHARS, format, args);
    va_end(args);
    _Progress_Show(s_progress_update_text);
}

void End_Progress(void)
{
    if (!s_progress_shown) return;
    Stop_Busy_Animation();
    Quit_Message();
    s_progress_shown = 0;
}

int Progress_Shown(void)
{
    return s_progress_shown;
}

// ---------------------------------------------------------------------------
// Switched-off hints
// ---------------------------------------------------------------------------

static int _Hint_Setting(const char* name, char* setting)
{
    if (name == nullptr || name[0] == '\0' || strchr(name, '=') != nullptr) return 0;
    return snprintf(setting, HINT_SETTING_BYTES, "Hint.%s", name) < HINT_SETTING_BYTES;
}

int Hint_Switched_Off(const char* name)
{
    char setting[HINT_SETTING_BYTES], value[16];
    if (!_Hint_Setting(name, setting)) return 0;
    if (!QUBGetUserString(setting, value, sizeof value)) return 0;
    return strcmp(value, "aus") == 0;
}

int Set_Hint_Switched_Off(const char* name, int off)
{
    char setting[HINT_SETTING_BYTES];
    if (!_Hint_Setting(name, setting)) {
        QUBReport("Hinweisschalter nicht gespeichert: der Hinweis hat keinen brauchbaren Namen");
        return 0;
    }
    return QUBPutUserString(setting, off ? "aus" : "an");
}
