// stdiobridge.cpp - the table of the program's C-runtime stream functions.
// The four formatted entries are forwarders to the runtime's v* functions (a
// variadic function cannot be pointed at portably through another signature);
// the other entries are the runtime's functions themselves. The table is
// constant and lives as long as the process, so the library may keep its address.
#include "lib/stdiobridge.h"

#include <cstdarg>

static int _Bridge_Fscanf(FILE* stream, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int result = vfscanf(stream, format, args);
    va_end(args);
    return result;
}

static int _Bridge_Fprintf(FILE* stream, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int result = vfprintf(stream, format, args);
    va_end(args);
    return result;
}

static int _Bridge_Sscanf(const char* text, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int result = vsscanf(text, format, args);
    va_end(args);
    return result;
}

// The entry has sprintf's contract: the caller's buffer must hold the text.
static int _Bridge_Sprintf(char* buffer, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int result = vsprintf(buffer, format, args);
    va_end(args);
    return result;
}

const QUB_Stdio_Functions Stdio_Bridge_Table = {
    18,
    fopen,  fclose, fread,  fwrite, ferror, _Bridge_Fscanf, _Bridge_Fprintf, fseek, ftell,
    fsetpos, fgetpos, fgets, fgetc, fputs, fputc, ungetc, _Bridge_Sscanf, _Bridge_Sprintf,
};

void Set_Stdio_Bridge_Table(void) { QUBSetStdioFctPtr(&Stdio_Bridge_Table); }

void Init_Stdio_Bridge(void)
{
    Set_Stdio_Bridge_Table();
    Set_MouseWheel_Activity(1);
}
