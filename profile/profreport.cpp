// profreport.cpp - the report line of the profile modules.
#include "profile/profreport.h"

#include "platform/qeltwin.h"

#include <cstdarg>
#include <cstdio>

void Profile_Report(const char* source, const char* file, const char* format, ...)
{
    char reason[512];
    va_list args;
    va_start(args, format);
    vsnprintf(reason, sizeof reason, format, args);
    va_end(args);
    QUBConsoleWrite(stderr, source);
    fputs(": ", stderr);
    if (file) fprintf(stderr, "%s: ", file);
    QUBConsoleWrite(stderr, reason);
    fputc('\n', stderr);
    fflush(stderr);
}
