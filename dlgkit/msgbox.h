// msgbox.h - the displays of the message channel that need no dialog: a list
// in the GUI library's message box or on standard output, yes/no questions,
// the list as notes of the print list, the progress box, and the user's
// switched-off hints kept in the user settings file.
#ifndef KX_DLGKIT_MSGBOX_H
#define KX_DLGKIT_MSGBOX_H

#include <cstdio>

// The list's entries as messages of the channel in mode 1 (standard output).
// Each entry is passed as text: a "%" in it is printed as it stands.
void Show_Message_List_On_Console(int index);
// The list in the message box: each entry without its line feed (the stored
// entry loses it) and its leading codes, the list's symbol when above 0.
void Show_Message_List_In_Box(int index);

// The current list as a yes/no question with the default answer yes or no;
// non-zero for yes. 0 without asking while the channel is off, the current
// list is not in use or the mode is 1.
int Ask_Message_List_Yes(void);
int Ask_Message_List_No(void);

// The current list as a block of bold notes of the print list (notes channel 4).
void Write_Message_List_To_Print_List(FILE* file);

// The progress box: a text line under "Bitte etwas Geduld" with the busy
// animation; Progress_Update_Printf only while the box is shown.
void Progress_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Progress_Update_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void End_Progress(void);
int  Progress_Shown(void);

// A hint the user switched off ("Diesen Hinweis nicht nochmal anzeigen") stays
// off across runs: the user setting "Hint.<name>" holds "aus". Non-zero when
// the hint is switched off.
int  Hint_Switched_Off(const char* name);
// Stores the user's choice; non-zero when it was stored.
int  Set_Hint_Switched_Off(const char* name, int off);

#endif
