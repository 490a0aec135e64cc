// message_channel.h - the program's message channel. A message is formatted like
// printf (at most 500 characters) and routed by the channel's mode:
//   1 standard output, 2 collect into the current message list, 3 drop,
//   4 message panel, any other value the message box of the GUI library.
// Texts may begin with layout codes, a caret and one character ("^b" bold,
// "^p" plain font, "^2" half line step); they are stripped on every route but
// the collected list. The channel starts on, in mode 0, console fallback off.
#ifndef KX_LIB_MESSAGE_CHANNEL_H
#define KX_LIB_MESSAGE_CHANNEL_H

#define MESSAGE_LISTS 10
#define MESSAGE_ENTRY_BYTES 500

// Mode and switch.
int  Set_Message_Mode(int mode);
int  Inquire_Message_Mode(void);
void Messages_Off(void);
void Messages_On(void);
void Set_Message_Console_Fallback(int flag);

// Messages.
int Message_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Message_Printf_In_Mode(int mode, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
int Collect_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Error_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Warning_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Hint_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Error_Message_In_Mode(int mode, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
int Warning_Message_In_Mode(int mode, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
int Hint_Message_In_Mode(int mode, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Message lists 0 to 9: bookkeeping of the collected messages. Results: 2 for
// an index above 9, 1 for a list not in use, 0 for done.
int         Open_Message_List(void);
int         Select_Message_List(int index);
int         Set_Message_List_Title(int index, const char* text);
int         Set_Message_List_Symbol(int index, int symbol);
int         Message_List_Count(int index);
int         Current_Message_List_Count(void);
int         Close_Message_List(int index);
// Entry i of a list (the collected text with its line feed), or null.
const char* Message_List_Entry(int index, int i);
// Removes the trailing line feed of the stored entry i (the message box shows
// entries without it).
void        Cut_Message_List_Entry_Feed(int index, int i);
// The state the displays of the dialog kit read: whether the channel is on,
// the current list, a list's title and symbol (empty and -1 when not in use).
int         Messages_Are_On(void);
int         Message_List_In_Use(int index);
int         Current_Message_List(void);
const char* Message_List_Title(int index);
int         Message_List_Symbol(int index);

// The message panel (mode 4). The channel reads a line's leading codes and
// hands the drawer the text behind them with its style (0x1000 the normal
// label font; "^b" adds the bold bit 0x10000, "^p" toggles 0x1000) and the pen;
// then the pen's y advances by 16, or by 8 after "^2". The drawer is a hook of
// the dialog kit; without one a panel line goes to standard output.
typedef void (*Message_Panel_Drawer)(const char* text, int style, int x, int y);
void Set_Message_Panel_Drawer(Message_Panel_Drawer drawer);
void Message_Panel_Pen(int* x, int* y);
void Reset_Message_Panel_Pen(void);

#endif
