// viewer_console.cpp - the writer of the viewer's messages: the installed
// one, or without one the text converted from CP850 to UTF-8.
#include "viewer/viewer_console.h"

#include "viewer/viewer_text.h"

#include <cerrno>
#include <cstdarg>
#include <string>

static void (*s_console_writer)(FILE*, const char*) = nullptr;

void Viewer_Set_Console_Writer(void (*writer)(FILE* stream, const char* cp850))
{
    s_console_writer = writer;
}

static const char* (*s_error_text)(int error) = nullptr;

void Viewer_Set_Error_Text(const char* (*text)(int error)) { s_error_text = text; }

const char* Viewer_Error_Text(int error)
{
    if (s_error_text) return s_error_text(error);
    // Static, so the returned pointer stays valid after the return, but the next fallback call
    // overwrites the text. 32 bytes suffice: 13 for the word and space, at most 11 for the number,
    // one for the end.
    static char text[32];
    snprintf(text, sizeof text, "Systemfehler %d", error);
    return text;
}

void Viewer_Console_Write(FILE* stream, const char* cp850)
{
    if (s_console_writer) {
        s_console_writer(stream, cp850);
        return;
    }
    std::string utf8;
    // Without the cast a byte above 127 could turn negative where char is signed: 0x81 would
    // arrive as -127, not 129.
    for (const char* p = cp850; *p; p++) Viewer_Append_Utf8(&utf8, Viewer_Codepoint((unsigned char)*p));
    fputs(utf8.c_str(), stream);
}

void Viewer_Report(const char* format, ...)
{
    // Bypasses Viewer_Console_Write, which would convert each byte of a UTF-8 file name as a CP850
    // character.
    fprintf(stderr, "%s: ", program_invocation_short_name);
    va_list arguments;
    va_start(arguments, format);
    vfprintf(stderr, format, arguments);
    va_end(arguments);
    fputc('\n', stderr);
}
