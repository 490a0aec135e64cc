// qub_message.h - the message box (qub_message.cpp).
#ifndef KX_PLATFORM_QUB_MESSAGE_H
#define KX_PLATFORM_QUB_MESSAGE_H

// A message is built line by line and then shown. Without a graphics mode the
// box is written to standard error, one line each, and questions are answered
// from the user setting "ConsoleAnswer" (yes/no; default no). While the
// graphics mode runs it is a modal box in the framebuffer (docs/platform.md);
// headless, it also goes to standard error. The text reaches the terminal in
// its character set (QUBConsoleWrite).

void Init_Message(void);
void Set_Message_Title(const char* title);
void Set_Message_Symbol(int symbol, int a, int b, int c);
void Fill_Message(const char* line);   // "\n" in it separates lines
int  Draw_Message(void);        // shows the box; returns when it is closed
void Show_Message(void);        // shows the box and returns at once
void Quit_Message(void);        // removes a box shown by Show_Message
int  Answer_is_Yes(int default_answer);   // non-zero for yes
// The same question where closing the box is no answer: 1 yes, 0 no, -1
// when it was closed without one (Esc; headless, the script at its end; on
// the console, no "ConsoleAnswer" setting). Enter gives the default.
int  Answer_of_Question(int default_answer);
// The one question before edits are given up for a close request (the
// window's close button, Esc, a script at its end) while a dialog or the
// program holds edits: "Aktuelle Bearbeitung abbrechen?" (title of the box:
// what is edited, null: none). Non-zero only on a clear yes: the default,
// Enter, Esc and a script at its end keep the edits, since a slip of one key
// must not drop them.
int  Ask_Drop_Edits(const char* title);
// Message from a printf format; "\n" in the text separates the lines.
void PrintMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The symbolic links that replacements took the place of since the last call
// (QUBTakeReplacedLinks, qub_outputs.h) in one box "Verknüpfung ersetzt"
// while a graphics mode runs: each link with its target, where the new file
// went (the link's name) and that the target stays as it was. Without a
// graphics mode their lines on standard error have said it: nothing more.
// A window calls it after each of its actions that write files.
void Tell_Replaced_Links(void);

// Inner face for the layer's own modules.
void QUBGfx_Message_Reset(void);

#endif
