// qub_console.h - texts for a terminal (qub_console.cpp).
#ifndef KX_PLATFORM_QUB_CONSOLE_H
#define KX_PLATFORM_QUB_CONSOLE_H

#include <cstdio>
#include <string>

// Texts for a terminal: the CP850 text in the character set of the locale
// that the environment names (LC_ALL, LC_CTYPE, LANG): UTF-8 under a UTF-8
// locale. Files and the framebuffer stay CP850.

// The converted text into out, cut to size - 1 bytes at a character's end;
// answers its length (0 and nothing written when out is null or size below 1).
int  QUBConsoleText(const char* cp850, char* out, int size);
// Writes the converted text to the stream.
void QUBConsoleWrite(FILE* stream, const char* cp850);
// Formats like fprintf, then writes the converted text: the one way a module
// reports a refusal or failure on standard error.
void QUBConsolePrintf(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A file name as the file system holds it (UTF-8) as CP850 text, the one
// conversion a name takes where it enters a message, a box or the print list;
// the text then reaches a terminal through the conversions above like every
// other. A character CP850 lacks becomes '?'; a name that is no valid UTF-8
// keeps its bytes. Null gives "".
std::string QUBFileNameText(const char* name);
// A file name for a terminal, as the file system holds it: its bytes on a
// UTF-8 terminal (Łódź stays Łódź, where the CP850 text has "?ód?"), else
// the terminal's text of QUBFileNameText. Written byte for byte, not through
// QUBConsoleWrite. Null gives "".
std::string QUBConsoleFileName(const char* name);
// The reason of a failed system call (an errno value) in German, as the
// programs' messages are: "Datei oder Verzeichnis nicht vorhanden" for ENOENT;
// a rare one as "Systemfehler N", so that no reason is English. CP850.
const char* QUBErrorText(int error);
// The name of a signal in German, as the reasons are ("Beendet" for SIGTERM,
// "Unterbrechung" for SIGINT); a rare one "Signal N". CP850.
const char* QUBSignalText(int signal);
// QUBErrorText in the terminal's character set, for a writer that passes its
// text to the terminal byte for byte (the print-list viewer's messages).
const char* QUBErrorTextConsole(int error);
// One line on standard error led by the program's name ("kx-ec3k5: "), the
// formatted text converted, its line end added: a refusal or failure of a
// layer that does not know which program it serves.
void QUBReport(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif
