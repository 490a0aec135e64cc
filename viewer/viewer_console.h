// viewer_console.h - how the viewer's messages reach standard error: one
// writer of CP850 text lines, installed by whoever knows the terminal.
#ifndef KX_VIEWER_VIEWER_CONSOLE_H
#define KX_VIEWER_VIEWER_CONSOLE_H

#include <cstdio>

// How the viewer's messages reach standard error: the writer gets the stream
// and a line of text in CP850 (the platform installs QUBConsoleWrite, which
// converts it to the terminal's character set). Null, the default, writes the
// text as UTF-8. File names in the messages are written as they are.
void Viewer_Set_Console_Writer(void (*writer)(FILE* stream, const char* cp850));
// How the viewer names the reason of a failed system call (an errno value) in
// its messages: the installed function's text (UTF-8, as the messages are
// written), else "Systemfehler N"; German, like every message of the system.
void Viewer_Set_Error_Text(const char* (*text)(int error));
const char* Viewer_Error_Text(int error);
// The text (CP850) written to the stream through the installed writer.
void Viewer_Console_Write(FILE* stream, const char* cp850);
// One line on standard error, the program's name first, then the message
// (printf format) and a newline, written byte for byte: for messages in
// plain ASCII around file names, which keep the bytes they have on disk.
void Viewer_Report(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif
